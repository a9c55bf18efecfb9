/*
 * Keeps one program-wide copy of each registered service; a setter replaces the whole object, and
 * a getter returns a reference to it, so references taken earlier show the replacement. Entries
 * not set are empty functions, to be tested before a call.
 */
#include "tarvik/core/print_services.h"

namespace tarvik {

namespace {
DocumentPrinting g_printing;
ChequeMailer g_mailer;
ReportWindowHost g_host;
ReportSelectionWindow g_selection;
} // namespace

void setDocumentPrinting(DocumentPrinting printing)
{
    g_printing = std::move(printing);
}

const DocumentPrinting& documentPrinting()
{
    return g_printing;
}

void setReportWindowHost(ReportWindowHost host)
{
    g_host = std::move(host);
}

const ReportWindowHost& reportWindowHost()
{
    return g_host;
}

void setReportSelectionWindow(ReportSelectionWindow window)
{
    g_selection = std::move(window);
}

const ReportSelectionWindow& reportSelectionWindow()
{
    return g_selection;
}

void setChequeMailer(ChequeMailer mailer)
{
    g_mailer = std::move(mailer);
}

const ChequeMailer& chequeMailer()
{
    return g_mailer;
}

} // namespace tarvik
