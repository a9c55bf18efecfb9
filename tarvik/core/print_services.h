#pragma once
#include "common/fbsql/transaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>

class QWidget;

namespace report {
class Report;
}

namespace tarvik {

// Document printing by the workstation's print settings, offered by the report
// subsystem to the fronts and the other business subsystems (registered at start by
// the report layer; until then every entry answers false and shows nothing).
struct DocumentPrinting {
    // Prints a document (a cheque, pre-cheque, kitchen order ... by its type) with every
    // print-settings row of the type, inside the caller's work transaction; with email
    // set, a cheque also goes to its client by mail. The outcome of the last preparation.
    std::function<bool(std::int64_t id, int docType, fbsql::Transaction* workTr, bool email)> printCheck;
    // Shows one chosen report for a document; false for an id that is not positive.
    std::function<bool(std::int64_t repId, std::int64_t id, fbsql::Transaction* workTr)> printCustomRep;
    // True when the type has print settings and every printer they name is installed.
    std::function<bool(int docType)> havePrinter;
    // Shows the reports of the print settings of a type for a document in the preview
    // window instead of printing them (the "debug" switch and the call centre).
    std::function<void(QWidget* owner, std::int64_t id, int docType, const QVariant& employeeId,
                       fbsql::Transaction* tr)>
        previewCheck;
    // Opens the preview window of a stored report.
    std::function<void(QWidget* owner, std::int64_t reportId, const QString& reportName)> previewReport;
    // Opens the print dialog of a catalogue or journal form (none: the main window).
    std::function<void(QWidget* owner)> openPrintDialog;
    // Prints a stored report by its id with the report variables named set to the values
    // (in order), on the printer named, or shown in the preview without a printer name.
    std::function<bool(const QStringList& names, const QVariantList& values, fbsql::Transaction* tr,
                       const QString& printerName, std::int64_t repId)>
        printReportWithValues;
};
void setDocumentPrinting(DocumentPrinting printing);
const DocumentPrinting& documentPrinting();

// The main window's place for report windows: it takes the window as an MDI child and
// shows it (true); none registered or false: the window shows on its own.
using ReportWindowHost = std::function<bool(QWidget* window)>;
void setReportWindowHost(ReportWindowHost host);
const ReportWindowHost& reportWindowHost();

// The per-form report selection window (TfSELECT_REPORTS), shown modally over the print
// dialog and registered by the report catalogue; true when it ended with OK and its
// choice was committed.
using ReportSelectionWindow = std::function<bool(QWidget* printDialog, const QString& formName)>;
void setReportSelectionWindow(ReportSelectionWindow window);
const ReportSelectionWindow& reportSelectionWindow();

// The restaurant front's mailing of a printed cheque to its client (SendChequeByEMail),
// registered by the program's integration hooks; with none registered nothing is mailed.
using ChequeMailer = std::function<void(report::Report& prepared, const QString& reportName, std::int64_t chequeId)>;
void setChequeMailer(ChequeMailer mailer);
const ChequeMailer& chequeMailer();

} // namespace tarvik
