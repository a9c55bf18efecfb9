/*
 * Prints a document by its type and id, or shows a custom report. The static entry points build a
 * short-lived executor, give it the id and the caller's transaction, and run Execute. For a
 * document, the print settings give one row per output; each row's report is loaded, prepared and
 * sent to a printer, a text file, a PDF folder or a debug preview. The report's hooks read the id
 * and print subdivision from the executor, so these must be set before a report is prepared. While
 * an executor lives, its transaction is the main default one.
 */
#include "tarvik/reports/UCustomRepExec.h"

#include "common/report/page_output.h"
#include "common/report/print_settings.h"
#include "common/report/text_export.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/report_functions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvik {

namespace {

// Shared by the check for printers and the printing itself, so that both judge the same rows.
const QString SettingsSql = QStringLiteral("select * from GET_PRINT_SETTINGS(:DOC_TYPE)");

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// An empty name is not installed, even if the list held an empty entry; letter case is ignored.
bool installed(const QStringList& printers, const QString& name)
{
    return !name.isEmpty() && printers.contains(name, Qt::CaseInsensitive);
}

void showError(const QString& text)
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Error(text);
}

// A file name that cannot leave the folder, whatever the printer's name holds.
QString fileNamePart(const QString& text)
{
    // Letters of any alphabet, digits, "-" and "_" stay, the rest becomes "_": "Bar #1" gives
    // "Bar__1". An empty name becomes "default", and the length is cut to 60.
    QString out;
    for (const QChar c : text)
        out += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("default") : out.left(60);
}

} // namespace

// An empty result means that the option is not set, and callers then treat a missing printer as an
// error. A relative folder is resolved against the current directory.
QString MissingPrinterFolder()
{
    const QString folder = WsOption(QStringLiteral("PRINT_TO_PDF_FOLDER")).toString().trimmed();
    return folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

// Writes the pages as a PDF and returns false with the reason in error, which must not be null.
// The user is told about the folder once in the program's run, after the first document that was
// written.
bool PrintDocumentToFolder(const std::vector<report::PreparedPage>& pages, const QString& folder,
                           const QString& printer, quint8 docType, std::int64_t id, const QString& title,
                           QString* error)
{
    static bool told = false;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString path;
    // The empty path makes the first round run. Printer "Bar", type 0 and id 125 give
    // "Bar-0-125-", the stamp and ".pdf"; a name already taken gets "-1" after the stamp, then
    // "-2".
    for (int n = 0; path.isEmpty() || QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2-%3-%4%5.pdf")
                                         .arg(fileNamePart(printer))
                                         .arg(docType)
                                         .arg(id)
                                         .arg(stamp, n ? QStringLiteral("-%1").arg(n) : QString()));
    // A document may name guests and sums: readable by this user only. The file is made
    // with that mode before the document is written into it.
    {
        // NewOnly makes the opening fail if the file has appeared since the check above, instead
        // of writing over it. The block closes the file before the export opens the same path.
        QFile made(path);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            *error = made.errorString();
            return false;
        }
    }
    if (!report::exportPdf(pages, path, title, error))
        return false;
    if (!told) {
        told = true;
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Information(dlg->GetMessage(QStringLiteral("printtopdffolder")) + QStringLiteral(" \"") +
                             QDir::toNativeSeparators(folder) + QLatin1Char('"'));
    }
    return true;
}

// Without the main dialogs the message key itself stands in for the text, so the printer's name is
// still reported.
QString PrinterNotFoundText(const QString& printerName)
{
    TUDBDialogs* dlg = MainDialogs();
    const QString text = dlg ? dlg->GetMessage(QStringLiteral("printernotfound")) : QStringLiteral("printernotfound");
    return text + QStringLiteral(" \"") + printerName + QLatin1Char('"');
}

// Starts with a transaction of its own as the default, which setWorkTransaction can replace. The
// printer names are read once here and serve all rows of the run.
TUCustomRepExec::TUCustomRepExec(QObject* owner) : QObject(owner)
{
    m_ownTr = CreateMainWriteTransaction();
    m_asDefault = std::make_unique<MainDefaultTransaction>(m_ownTr.get());
    PrepareMainReport(m_rep);
    const report::Report::FunctionHook programFunctions = ReportFunctionHook();
    m_rep.setFunctionHook([this, programFunctions](const QString& name, const QVariantList& args, QVariant& result) {
        // The program's functions are asked first and ID is set after them, so the executor's id
        // wins over a function of the same name.
        bool answered = programFunctions && programFunctions(name, args, result);
        if (sameName(name, "ID")) {
            result = QVariant::fromValue<qint64>(m_id);
            answered = true;
        }
        return answered;
    });
    m_rep.addFunction(QStringLiteral("function ID: Variant"), QStringLiteral("Tarvik"),
                      QStringLiteral("The id of the document being printed"));
    m_rep.setValueHook([this](const QString& name, QVariant& value) { return ValueHook(name, value); });
    m_printers = report::printerNames();
}

TUCustomRepExec::~TUCustomRepExec()
{
    // The main window's transaction is the default again once the executor is gone.
    m_asDefault.reset();
}

// Makes the caller's transaction the default, or the executor's own when tr is null. The pointer
// is not owned and must stay valid as long as the executor uses it. The old guard is released
// first: a plain assignment would build the new one before the old one is destroyed.
void TUCustomRepExec::setWorkTransaction(fbsql::Transaction* tr)
{
    m_asDefault.reset();
    m_workTr = tr;
    m_asDefault = std::make_unique<MainDefaultTransaction>(tr ? tr : m_ownTr.get());
}

// Answers the names that a report uses as values, in any letter case; id and the print subdivision
// are also known in angle brackets. False leaves the name to the report engine.
bool TUCustomRepExec::ValueHook(const QString& name, QVariant& value) const
{
    const QString key = name.trimmed().toUpper();
    if (sameName(name, "id") || key == QLatin1String("<ID>")) {
        value = QVariant::fromValue<qint64>(m_id);
        return true;
    }
    if (sameName(name, "grp_id")) {
        value = QVariant::fromValue<qint64>(WsOption(QStringLiteral("DEF_PATH_CHECKS")).toLongLong());
        return true;
    }
    if (sameName(name, "PRINT_SUBDIVISION_ID") || key == QLatin1String("<PRINT_SUBDIVISION_ID>")) {
        value = QVariant::fromValue<qint64>(m_printSubdivision);
        return true;
    }
    return false;
}

bool TUCustomRepExec::___PrintCheck(std::int64_t _id, quint8 _DocType, fbsql::Transaction* _workTr)
{
    return ___PrintCheck(_id, _DocType, _workTr, false);
}

// An id of zero or below prints nothing and returns false. The executor lives for this call only,
// so the default transaction is given back on return.
bool TUCustomRepExec::___PrintCheck(std::int64_t _id, quint8 _DocType, fbsql::Transaction* _workTr, bool email)
{
    if (_id <= 0)
        return false;
    TUCustomRepExec exec;
    exec.m_docType = _DocType;
    exec.setWorkTransaction(_workTr);
    exec.setWithPreview(false);
    exec.setID(_id);
    return exec.Execute(email);
}

// True says that the id was accepted and the report was run; PrintCustomRep itself reports no
// result.
bool TUCustomRepExec::___PrintCustomRep(std::int64_t rep_id, std::int64_t _id, fbsql::Transaction* _workTr)
{
    if (_id <= 0)
        return false;
    TUCustomRepExec exec;
    exec.setPrintType(ptCustomRep);
    exec.setWorkTransaction(_workTr);
    exec.setWithPreview(false);
    exec.setID(_id);
    exec.setrep_id(rep_id);
    exec.Execute();
    return true;
}

// Checks the settings before printing and stops at the first printer that is missing, with a
// message. Rows for a text file, rows without a printer name, and any row when a PDF folder is set
// need no installed printer.
bool TUCustomRepExec::___HavePrinter(quint8 docType)
{
    const QStringList printers = report::printerNames();
    std::unique_ptr<dataset::Query> q = SqlOpenQuery(SettingsSql, {static_cast<int>(docType)});
    const std::vector<report::PrintSetting> rows = report::readPrintSettings(*q);
    // The rows are already copied, so the query is closed before a message box can keep it open.
    q.reset();
    if (rows.empty()) {
        ShowErrorMessage(QStringLiteral("noprintersettings"));
        return false;
    }
    const bool toFolder = !MissingPrinterFolder().isEmpty();
    for (const report::PrintSetting& s : rows) {
        if (s.matrix || s.printerName.isEmpty() || installed(printers, s.printerName) || toFolder)
            continue;
        showError(PrinterNotFoundText(s.printerName));
        return false;
    }
    return true;
}

bool TUCustomRepExec::Execute(bool email)
{
    if (m_printType == ptCustomRep) {
        PrintCustomRep();
        return true;
    }
    return PrintFrontRep(email);
}

// Returns whether the last row that came as far as preparing was prepared. Rows skipped before
// that leave the result alone, and an error while printing is shown but does not turn it to false.
bool TUCustomRepExec::PrintFrontRep(bool email)
{
    std::unique_ptr<dataset::Query> q = SqlOpenQuery(SettingsSql, {static_cast<int>(m_docType)}, m_ownTr.get());
    const std::vector<report::PrintSetting> rows = report::readPrintSettings(*q);
    q.reset();
    if (rows.empty()) {
        ShowErrorMessage(QStringLiteral("noprintersettings"));
        return false;
    }
    bool lastPrepared = false;
    const QString folder = MissingPrinterFolder();
    for (const report::PrintSetting& s : rows) {
        QString printer;
        bool toFolder = false;
        // Set before the report is touched: NothingToPrint counts by it for types 2 and 3, and the
        // report's values read it.
        m_printSubdivision = s.subdivision;
        if (!s.matrix) {
            printer = s.printerName;
            if (s.useDefPrinter)
                printer = report::defaultPrinterName();
            // The folder stands in for a printer that is missing or not named. Without a folder, a
            // named but missing printer is an error and the row is skipped, while a row with no
            // name is prepared but not printed.
            toFolder = !folder.isEmpty() && (printer.isEmpty() || !installed(m_printers, printer));
            if (!toFolder && !installed(m_printers, printer) && !printer.isEmpty()) {
                showError(PrinterNotFoundText(printer));
                continue;
            }
        }
        const bool loaded = m_rep.loadFromBytes(s.body);
        m_rep.setFileName(s.repName);
        if (NothingToPrint()) {
            if (m_docType == 0)
                CloseEmptyCheque();
            continue;
        }
        // The report itself is expected to raise data_cnt while it is prepared. The reset keeps
        // the count of the row before from passing for this one; a count still at 0 means there is
        // nothing to send.
        m_rep.setVariableValue(QStringLiteral("data_cnt"), QVariant::fromValue<qint64>(0));
        lastPrepared = loaded && m_rep.prepare(true);
        if (!lastPrepared)
            continue;
        if (m_rep.numberVariable(QStringLiteral("data_cnt")) <= 0)
            continue;
        // More than a test: for a cheque the call may also enter a debt. The short circuit keeps
        // it away from other document types.
        const bool allowed = m_docType != 0 || CallCentreDebtAllows(m_id, QVariant(), QVariant());

        QString error;
        if (MainGridFrameSources().DebugMode) {
            ShowPreparedReportModal(m_rep);
        } else if (s.matrix) {
            const auto options = report::TextExportOptions::fromBitMask(s.bitMask, s.scaleX, s.scaleY);
            if (!report::exportTextToFile(m_rep.preparedPages(), options, s.fileName, &error))
                showError(error);
        } else if (toFolder && allowed) {
            if (!PrintDocumentToFolder(m_rep.preparedPages(), folder, printer, m_docType, m_id, s.repName, &error))
                showError(error);
        } else if (!printer.isEmpty() && allowed) {
            if (!report::printPages(m_rep.preparedPages(), printer, s.repName, &error))
                showError(error);
        }
        // Mailing depends neither on the debt check nor on the success of the printing above.
        if (email && m_docType == 0 && chequeMailer())
            chequeMailer()(m_rep, s.repName, m_id);
    }
    return lastPrepared;
}

// Shows the report again as long as it sets show_again to 1. The variable is cleared before each
// showing, or a report that set it once would reopen without end. A report that is missing or
// cannot be loaded ends the call quietly.
void TUCustomRepExec::PrintCustomRep()
{
    std::unique_ptr<QBuffer> body = SqlSelectBlob(
        QStringLiteral("select REP_BODY from GET_REPORT(null, null, :REP_ID)"), {QVariant::fromValue<qint64>(m_repId)});
    if (!body || !m_rep.loadFromBytes(body->readAll()))
        return;
    do {
        m_rep.setVariableValue(QStringLiteral("show_again"), QVariant::fromValue<qint64>(0));
        ShowReportModal(m_rep);
    } while (m_rep.numberVariable(QStringLiteral("show_again")) == 1);
}

// Counts in the caller's transaction when there is one, so changes not yet committed are seen.
// Three lines of which two are refused give 1.
std::int64_t TUCustomRepExec::UnrefusedLineCount()
{
    return SqlExecValue(
               QStringLiteral("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null"),
               {QVariant::fromValue<qint64>(m_id)}, m_workTr ? m_workTr : m_ownTr.get())
        .toLongLong();
}

// Types 0 and 1 need a line that is not refused; types 2 and 3 need a line for the current print
// subdivision, refused or not. Type 4 is not printed here, and other types go on to the report,
// which decides by data_cnt.
bool TUCustomRepExec::NothingToPrint()
{
    switch (m_docType) {
    case 0:
    case 1:
        return UnrefusedLineCount() == 0;
    case 2:
    case 3:
        return SqlExecValue(QStringLiteral("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and "
                                           "PRINT_SUBDIVISION_ID = :PRINT_SUBDIVISION_ID"),
                            {QVariant::fromValue<qint64>(m_id), QVariant::fromValue<qint64>(m_printSubdivision)},
                            m_workTr ? m_workTr : m_ownTr.get())
                   .toLongLong() == 0;
    case 4:
        return true;
    default:
        return false;
    }
}

// Stamps a cheque without unrefused lines as printed and sets its state to 1. Several settings
// rows may lead here, and the flag keeps a later one from moving the print time.
void TUCustomRepExec::CloseEmptyCheque()
{
    // Once a call, and in the work transaction: the caller may hold the cheque's row
    // there, and the stamp belongs with the caller's own changes of the cheque.
    if (m_emptyChequeClosed || UnrefusedLineCount() != 0)
        return;
    m_emptyChequeClosed = true;
    SqlExecValue(QStringLiteral("update JOR_CHECKS set PRINT_TIME = current_timestamp, DOC_STATE = 1 where ID = :ID"),
                 {QVariant::fromValue<qint64>(m_id)}, m_workTr);
}

// Decides whether a cheque may be printed and enters its debt on the way. A cheque without a call
// centre document passes with no debt. Mode 0 charges the shipping agent, mode 1 the employee of
// the cheque; if that person is missing, a message is shown and the answer is false.
bool CallCentreDebtAllows(std::int64_t chequeId, const QVariant& userId, const QVariant& wsId)
{
    const QVariant id = QVariant::fromValue<qint64>(chequeId);
    if (SqlExecValue(
            QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and CALL_CENTER_DOC_ID is not null"), {id})
            .isNull())
        return true;
    const int mode = WsOptionInt(QStringLiteral("CACE_DEBT"));
    QVariant debtor;
    if (mode == 0) {
        debtor = SqlExecValue(QStringLiteral("select CC.SHIPPING_AGENT_ID from JOR_CHECKS C, JOR_CALL_CENTER CC "
                                             "where C.ID = :ID and C.CALL_CENTER_DOC_ID = CC.ID"),
                              {id});
        if (debtor.isNull())
            ShowErrorMessage(QStringLiteral("shipempty"));
    } else if (mode == 1) {
        debtor = SqlExecValue(QStringLiteral("select EMPLOYEE_ID from JOR_CHECKS where ID = :ID"), {id});
        if (debtor.isNull())
            ShowErrorMessage(QStringLiteral("emplempty"));
    }
    if (!debtor.isNull())
        SqlExecProcedure(QStringLiteral("MAKE_DEBT"), {userId, wsId, id, debtor});
    // In mode 1 a found employee gives true and a missing one false. In mode 2 and above no debtor
    // is looked for, so the empty value is no obstacle and the answer is true.
    return !(debtor.isNull() && mode < 2);
}

} // namespace tarvik
