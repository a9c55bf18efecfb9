#pragma once
#include "common/fbsql/transaction.h"
#include "common/report/report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

#include <functional>

namespace tarvik {

// The report link of the main connection (GUI thread). Its default transaction is the
// main database's default transaction: report hosts point it at their work transaction
// for a run; otherwise the link's own transaction stands in for the main window's.
report::DatabaseLink& MainReportLink();

// Makes a transaction the main database's default for a scope and puts the previous
// one back afterwards.
class MainDefaultTransaction {
public:
    explicit MainDefaultTransaction(fbsql::Transaction* tr);
    ~MainDefaultTransaction();
    MainDefaultTransaction(const MainDefaultTransaction&) = delete;
    MainDefaultTransaction& operator=(const MainDefaultTransaction&) = delete;

private:
    fbsql::Transaction* m_previous;
    bool m_wasOwn;
};

// Commits the main window's own transaction of the report link when it is active (the
// reports' changes made outside a caller's work transaction); errors are ignored.
void CommitMainTransaction();

// A report made ready for the main connection: the program's functions registered,
// their hook set and the main report link.
void PrepareMainReport(report::Report& rep);

// The report preview window (uPREVIEW_REPORT), shown modally for a loaded report (it
// prepares the report itself). Where none is registered, PrintReportByName prepares the
// report once and shows nothing.
using ReportPreviewWindow = std::function<void(report::Report& rep)>;
void setReportPreviewWindow(ReportPreviewWindow window);
// Shows a loaded report in the registered preview, which prepares it; without one the
// report is prepared once and nothing is shown.
void ShowReportModal(report::Report& rep);
// The preview of a report that is already prepared, shown modally (document printing
// under the "debug" switch). Without one registered nothing is shown.
void setPreparedReportWindow(ReportPreviewWindow window);
void ShowPreparedReportModal(report::Report& rep);

// The report of that name (ignoring case) with the variable params set to the text in
// quotes, shown in the preview again while it sets show_again to 1. With a transaction
// given, that is the main database's default transaction during the run. False, after
// the message "repnotfnd", when there is no such report.
bool PrintReportByName(const QString& name, const QString& params, fbsql::Transaction* tr = nullptr);

// The report of that id, as the session's user and workstation have it, with each value
// set to the report variable named at the same position (extra values without a name are
// left out). With a printer name it is printed there without a dialog (false, after the
// message, when that printer is not installed); with none it is shown once in the
// preview. Without a body nothing happens and the result is false.
bool PrintReportForWorkstation(const QStringList& names, const QVariantList& values, fbsql::Transaction* tr,
                               const QString& printerName, std::int64_t repId);

// The report of that id for one document: the report value "id" answers the document's
// id. Shown in the preview again while it sets show_again to 1; false without a body.
bool PrintReportByID(const QVariant& docId, fbsql::Transaction* tr, std::int64_t repId);

// Start of the program: the program folder (help pages live under it) and the hand-over
// of the report layer's interface texts of the user's language.
void InstallReportLayer(const QString& programFolder);
const QString& ReportProgramFolder();
// The interface texts loaded last (LNG_FAST_REPORT), for the preview and designer.
QByteArray ReportInterfaceTexts();

// The help page of a report: HELP/Reports/<name>.html of the program folder in the one
// help window; when it is missing HELP/error.html is shown and the result is false.
bool ShowReportHelp(const QString& reportFileName);

} // namespace tarvik
