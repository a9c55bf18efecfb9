#include "tarvik/core/print_services.h"

namespace tarvik {

namespace {
DocumentPrinting g_printing;
ChequeMailer g_mailer;
} // namespace

void setDocumentPrinting(DocumentPrinting printing)
{
    g_printing = std::move(printing);
}

const DocumentPrinting& documentPrinting()
{
    return g_printing;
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
