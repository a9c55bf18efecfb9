// Front documents printed by the workstation's print settings: the cheque, the
// pre-cheque, kitchen orders per print subdivision, refusal tickets, returns and shift
// closings, with the pre-cheque's rights, its choice of printer and the call-centre debt.
#include "common/fbexception/fbexception.h"
#include "common/logging/logs.h"
#include "common/report/page_output.h"
#include "common/report/raw_print.h"
#include "common/report/report.h"
#include "common/report/text_export.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_lock.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/pay_check.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QMenu>

namespace tarvik {

using namespace front_values;

namespace {

// These two values hold the print in progress. PrintCheck writes the document once and the
// subdivision again for each print setting, and the report hooks and the two accessors below read
// them. They are not cleared at the end of a print, so they keep the last document and the last
// setting's subdivision until the next one.
std::int64_t g_printedDocument = 0;
std::int64_t g_printedSubdivision = 0;

// Report scripts may spell a name in any case, so "ID" and "id" match the same value.
bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Nothing of the document is left to print for this setting.
bool nothingToPrint(int docType, std::int64_t subdivision, std::int64_t cheque, fbsql::Transaction* tr)
{
    auto count = [&](const char* sql, const TParams& params) {
        return SqlExecValue(QString::fromLatin1(sql), params, tr).toLongLong();
    };
    switch (docType) {
    case 0:
    case 1:
        // Cheque and pre-cheque need at least one line that was not refused: a cheque with three
        // lines, all of them refused, counts 0 and is skipped.
        return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null",
                     {id(cheque)}) == 0;
    case 2:
        // A setting with a subdivision looks only at that subdivision's lines which have no order
        // time yet.
        if (subdivision > 0)
            return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and PRINT_SUBDIVISION_ID = "
                         ":ID and ORDER_TIME is null",
                         {id(cheque), id(subdivision)}) == 0;
        // Without a subdivision the whole cheque counts, except the service good of the cheque's
        // own subdivision. A cheque whose only line without an order time is that service
        // therefore sends nothing to the kitchen.
        return count("select count(*) as CNT from JOR_CHECKS_DT JCD where HD_ID = :HD_ID and JCD.ORDER_TIME is null and "
                     "not exists(select first 1 1 from JOR_CHECKS JC, DIC_SUBDIVISION S where S.ID = JC.SUBDIVISION_ID "
                     "and S.FRONT_SERVICE_ID = JCD.GOODS_ID)",
                     {id(cheque)}) == 0;
    case 3:
        return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and PRINT_SUBDIVISION_ID = :ID",
                     {id(cheque), id(subdivision)}) == 0;
    case 4:
        // Type 4 stops here for every setting, before its report is prepared.
        return true;
    default:
        // Types without a rule of their own go on to the report, where data_cnt decides whether
        // there is anything to print.
        return false;
    }
}

// The kitchen lines of the setting went out with this print: they are ordered now, so
// the next order prints only what was added since.
void stampOrdered(std::int64_t subdivision, std::int64_t cheque, const QDateTime& at, fbsql::Transaction* tr)
{
    if (subdivision > 0)
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set ORDER_TIME = :T where HD_ID = :HD_ID and "
                                    "PRINT_SUBDIVISION_ID = :ID and ORDER_TIME is null"),
                     {at, id(cheque), id(subdivision)}, tr);
    else
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT JCD set ORDER_TIME = :T where HD_ID = :HD_ID and ORDER_TIME is "
                                    "null and not exists(select first 1 1 from JOR_CHECKS JC, DIC_SUBDIVISION S where "
                                    "S.ID = JC.SUBDIVISION_ID and S.FRONT_SERVICE_ID = JCD.GOODS_ID)"),
                     {at, id(cheque)}, tr);
}

// When there is no dialogs object the message is dropped and the print carries on.
void showText(const QString& text, const QString& detail = {})
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Error(text, detail);
}

void mailLog(const QString& text)
{
    WriteLogLine(text, QStringLiteral("SendCheckEmail"));
}

void logPrint(const char* text, int step)
{
    LogPayCheckStep(QStringLiteral("PRINT ") + QString::fromLatin1(text), step);
}

}  // namespace

std::int64_t PrintedDocumentID()
{
    return g_printedDocument;
}

std::int64_t PrintedSubdivisionID()
{
    return g_printedSubdivision;
}

// Value hook of the report. It returns true only for a name it has filled; on false the value is
// left untouched.
bool TfFRONT_TEMPLATE::ReportGetValue(const QString& name, QVariant& value)
{
    if (sameName(name, "id")) {
        value = id(g_printedDocument);
        return true;
    }
    if (sameName(name, "grp_id")) {
        value = WsOption(QStringLiteral("DEF_PATH_CHECKS"));
        return true;
    }
    if (sameName(name, "PRINT_SUBDIVISION_ID")) {
        value = id(g_printedSubdivision);
        return true;
    }
    return false;
}

// The shared report functions are asked first, so ID is answered here only when they do not know
// that name.
bool TfFRONT_TEMPLATE::ReportUserFunction(const QString& name, const QVariantList& args, QVariant& result)
{
    if (CallReportFunction(name, args, result))
        return true;
    if (sameName(name, "ID")) {
        result = id(g_printedDocument);
        return true;
    }
    return false;
}

// Prints one document through each of the workstation's settings for its type, or through a single
// one when printId is positive; 0 and -1 both mean all of them. A setting that has no printer or
// no data is skipped and the loop goes on with the next. With workTr the reads and order stamps
// join the caller's transaction and it is left to the caller to commit; without it the method
// opens and commits its own.
void TfFRONT_TEMPLATE::PrintCheck(std::int64_t docId, int docType, bool withPreview, fbsql::Transaction* workTr,
                                  std::int64_t printId)
{
    if (docId == 0)
        return;
    // One time serves the whole run: it is handed to the report as orderTime and later stored as
    // ORDER_TIME, so the printed order and the database agree.
    const QDateTime t0 = GetServerDateTime();
    // In debug mode the preview takes over completely: nothing is printed, stamped, mailed or
    // committed here, and the printed document stays as it was.
    if (MainGridFrameSources().DebugMode && documentPrinting().previewCheck) {
        documentPrinting().previewCheck(this, docId, docType, CurrentSession().EmployeeID(), workTr);
        return;
    }
    g_printedDocument = docId;
    logPrint("start", 1);
    std::unique_ptr<fbsql::Transaction> ownRead;
    if (!workTr) {
        ownRead = CreateMainWriteTransaction();
        ownRead->start();
    }
    fbsql::Transaction* tr = workTr ? workTr : ownRead.get();
    MainDefaultTransaction reportsRead(tr);
    report::Report rep;
    PrepareMainReport(rep);
    // The hooks read the current document and subdivision at the moment the report asks, so both
    // must be set before prepare is called for a setting.
    rep.setValueHook([this](const QString& name, QVariant& value) { return ReportGetValue(name, value); });
    rep.setFunctionHook([this](const QString& name, const QVariantList& args, QVariant& result) {
        return ReportUserFunction(name, args, result);
    });
    const QStringList printers = report::printerNames();
    TResults rows;
    // The rows are read by position further down, from 0 for S.ID to 11 for R.BODY. A new column
    // belongs at the end of the list, or each later index has to move with it.
    QString sql = QStringLiteral("select S.ID, S.SUBDIVISION_ID, S.IS_MATRIX, S.PRINTER_NAME, S.USE_DEF_PRINTER, "
                                 "S.MTR_BIT_MASK, S.MTR_SCALE_X, S.MTR_SCALE_Y, S.FILE_NAME, S.RAW_DIRECT_PRINT, R.NAME, "
                                 "R.BODY from CFG_PRINT_SETTINGS S left join REP_REPORTS R on R.ID = S.REP_ID where "
                                 "S.WS_ID = :IN_WS_ID and S.REP_TYPE = :DOC_TYPE");
    TParams params{id(CurrentSession().WSID()), docType};
    if (printId > 0) {
        sql += QStringLiteral(" and S.ID = :ID");
        params << id(printId);
    }
    // The order by ID matters for kitchen orders. If setting 1 prints subdivision 5 and stamps its
    // lines, setting 2 without a subdivision then finds only the lines that still have no order
    // time.
    SqlSelectRows(sql + QStringLiteral(" order by S.ID"), params, rows, tr);
    logPrint("settings", 2);
    const QString folder = MissingPrinterFolder();
    for (const TParams& row : rows) {
        // An empty subdivision becomes 0, which the kitchen queries treat as the whole cheque.
        g_printedSubdivision = given(row.value(1)) ? row.value(1).toLongLong() : 0;
        const bool matrix = row.value(2).toInt() != 0;
        QString printer;
        bool toFolder = false;
        if (!matrix) {
            printer = row.value(4).toInt() == 1 ? report::defaultPrinterName() : row.value(3).toString();
            // With a folder configured, a missing or unnamed printer sends the pages there.
            // Without one, a named printer that is not installed is reported and its setting
            // skipped, while an empty name passes through to the branches below.
            toFolder = !folder.isEmpty() && (printer.isEmpty() || !printers.contains(printer, Qt::CaseInsensitive));
            if (!toFolder && !printer.isEmpty() && !printers.contains(printer, Qt::CaseInsensitive)) {
                logPrint("no printer", 88);
                showText(PrinterNotFoundText(printer));
                continue;
            }
        }
        const QString name = row.value(10).toString();
        rep.loadFromBytes(row.value(11).toByteArray());
        rep.setFileName(name);
        // This check comes before prepare, so a setting without lines costs one count instead of a
        // full report run.
        if (nothingToPrint(docType, g_printedSubdivision, docId, tr)) {
            logPrint("nothing to print", 3);
            continue;
        }
        rep.setVariableValue(QStringLiteral(" New Сategory1"), QString());
        // The same report object serves all settings, so the counter goes back to 0 each time. The
        // report has to raise it while being prepared: if it is still 0 afterwards, the document
        // is treated as empty and dropped.
        rep.setVariableValue(QStringLiteral("data_cnt"), QVariant::fromValue<qint64>(0));
        rep.setVariableValue(QStringLiteral("emp_id"), CurrentSession().EmployeeID());
        rep.setVariableValue(QStringLiteral("type_doc"), docType);
        rep.setVariableValue(QStringLiteral("orderTime"), t0);
        logPrint("prepare", 4);
        const bool prepared = rep.prepare(true);
        if (!prepared || rep.numberVariable(QStringLiteral("data_cnt")) <= 0) {
            logPrint("empty", 5);
            continue;
        }
        // Only the cheque itself, type 0, makes the call-centre debt. When no debtor is found the
        // result is false, and the folder and printer branches are passed over.
        const bool print = docType != 0 || MakeChequeDebt(docId);
        // Only lines whose order reached paper or the matrix file count as ordered.
        bool printed = false;
        if (matrix) {
            const QString file = row.value(8).toString();
            QString error;
            const auto options = report::TextExportOptions::fromBitMask(row.value(5).toInt(), row.value(6).toDouble(),
                                                                        row.value(7).toDouble());
            if (!report::exportTextToFile(rep.preparedPages(), options, file, &error)) {
                // The matrix form always goes to its text file first; the raw printing flag then
                // decides whether that file is also sent to the printer. With the flag off, the
                // written file alone counts as printed.
                ShowErrorMessage(QStringLiteral("cantexportcheck"), error);
            } else if (row.value(9).toInt() == 1) {
                const QString raw = row.value(3).toString();
                try {
                    report::PrintFileRaw(raw, file);
                    // The cut file follows the text to the same printer. The order counts as
                    // printed only when both calls return without an exception.
                    report::PrintFileRaw(raw, QDir(FrontProgramFolder()).filePath(QStringLiteral("cut.usep")));
                    printed = true;
                } catch (const std::exception& e) {
                    ShowErrorMessage(QStringLiteral("cantexportcheck"), QString::fromUtf8(e.what()));
                }
            } else {
                printed = true;
            }
            logPrint("matrix", 6);
        } else if (toFolder && print) {
            QString error;
            if (!PrintDocumentToFolder(rep.preparedPages(), folder, printer, docType, docId, name, &error))
                ShowErrorMessage(QStringLiteral("cantexportcheck"), error);
            else
                printed = true;
            logPrint("printed to a file", 7);
        } else if (!printer.isEmpty() && print) {
            QString error;
            if (!report::printPages(rep.preparedPages(), printer, name, &error))
                showText(PrinterNotFoundText(printer), error);
            else
                printed = true;
            // An empty printer name gets a message only for kitchen orders; other types pass on
            // without one.
            logPrint("printed", 7);
        } else if (printer.isEmpty() && docType == 2) {
            showText(PrinterNotFoundText(printer));
        }
        // Stamping happens inside the loop and only after a successful output, so lines of a
        // failed print keep an empty ORDER_TIME and come up again with the next order.
        if (docType == 2 && printed)
            stampOrdered(g_printedSubdivision, docId, t0, tr);
        // The -1 makes the mail go to the client of the cheque open in the front window, not to
        // one looked up by docId.
        if (docType == 0)
            SendChequeByEMail(rep, name, -1);
    }
    // The order stamps of a print without a caller's transaction become permanent here. An
    // exception before this point skips the commit.
    if (ownRead)
        ownRead->commit();
    CommitMainTransaction();
    RestartAutoClose();
    logPrint("finish", 32);
    (void)withPreview;
}

// Sets the default cook state for the cheque, prints the order, then takes back the states of
// lines that were not ordered. The steps must stay in this order, because the delete relies on the
// ORDER_TIME that the print leaves behind.
void TfFRONT_TEMPLATE::OrderToKitchen(std::int64_t chequeId, fbsql::Transaction* tr)
{
    const QVariant status = WsOption(QStringLiteral("DEFAULT_COOK_STATUS"));
    // This time marks the states of this call: the procedure receives it and the delete matches on
    // it, so states from earlier orders are left alone.
    const QDateTime at = GetServerDateTime();
    SqlExecValue(QStringLiteral("execute procedure FRONT_SET_DEFAULT_COOK_STATE(:CHECK_ID, :STATUS_ID, :EMPLOYEE_ID, "
                                ":DATE_TIME)"),
                 {id(chequeId), asId(status) > 0 ? id(asId(status)) : QVariant(), CurrentSession().EmployeeID(), at},
                 tr);
    PrintCheck(chequeId, 2, false, tr, -1);
    SqlExecValue(QStringLiteral("delete from JOR_CHECKS_DT_COOK_STATES K where K.DATE_TIME = :DATE_TIME and "
                                "K.IS_REFUSE = 0 and exists(select 1 from JOR_CHECKS_DT D where D.ID = K.CHECK_DT_ID "
                                "and D.HD_ID = :CHECK_ID and D.ORDER_TIME is null)"),
                 {at, id(chequeId)}, tr);
    if (!tr)
        CommitMainTransaction();
}

// Returns whether the cheque may go on to print. Outside the call centre, and for a CACE_DEBT
// other than 0 or 1, it agrees without making a debt. Mode 0 charges the shipping agent and mode 1
// the cheque's employee; if that person is not set, it shows a message and returns false.
bool TfFRONT_TEMPLATE::MakeChequeDebt(std::int64_t chequeId)
{
    if (CallType != TCallType::ctCallCenter)
        return true;
    const int mode = WsOptionInt(QStringLiteral("CACE_DEBT"));
    QVariant debtor;
    if (mode == 0) {
        debtor = SqlExecValue(QStringLiteral("select CC.SHIPPING_AGENT_ID from JOR_CHECKS C, JOR_CALL_CENTER CC where "
                                             "C.ID = :ID and C.CALL_CENTER_DOC_ID = CC.ID"),
                              {id(chequeId)});
        if (!given(debtor)) {
            ShowErrorMessage(QStringLiteral("shipempty"));
            return false;
        }
    } else if (mode == 1) {
        debtor = SqlExecValue(QStringLiteral("select EMPLOYEE_ID from JOR_CHECKS where ID = :ID"), {id(chequeId)});
        if (!given(debtor)) {
            ShowErrorMessage(QStringLiteral("emplempty"));
            return false;
        }
    } else {
        return true;
    }
    SqlExecProcedure(QStringLiteral("MAKE_DEBT"),
                     {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(chequeId), debtor});
    return true;
}

// A positive chequeId picks the client stored with that cheque; otherwise the client of the
// currently open cheque is used.
void TfFRONT_TEMPLATE::SendChequeByEMail(report::Report& rep, const QString& name, std::int64_t chequeId)
{
    if (chequeId > 0)
        MailChequeToItsClient(rep, name, chequeId);
    else
        MailChequeToClient(rep, name, id(EnsureFrontCheck().ClientID()));
}

void MailChequeToItsClient(report::Report& rep, const QString& name, std::int64_t chequeId)
{
    MailChequeToClient(rep, name, SqlExecValue(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"),
                                               {id(chequeId)}));
}

// Sends the prepared report if the client has asked for cheques by mail and has an address. An
// empty client matches no row, so nothing is sent.
void MailChequeToClient(report::Report& rep, const QString& name, const QVariant& client)
{
    // The default client of the global options is never mailed.
    auto q = SqlOpenQuery(QStringLiteral("SELECT DC.* from DIC_CLIENT DC, CFG_GLOBAL_OPTIONS GO "
                                         "where DC.ID = :ID and GO.DEF_CLIENT <> DC.ID"),
                          {client});
    if (!q || q->isEmpty())
        return;
    const QString send = q->value(QStringLiteral("SEND_CHEQUE_BY_EMAIL")).toString();
    const QString email = q->value(QStringLiteral("EMAIL")).toString();
    const bool log = WsOptionInt(QStringLiteral("LOG_SEND_EMAIL")) == 1;
    // The flag and the address are logged before the decision, so the log also shows why a client
    // got no mail.
    if (log) {
        mailLog(QStringLiteral("SEND_CHEQUE_BY_EMAIL send=") + send);
        mailLog(QStringLiteral("SEND_CHEQUE_BY_EMAIL email=") + email);
    }
    if (send != QStringLiteral("1") || email.isEmpty() || !frontWindows().sendReportByEMail)
        return;
    // The client's row fills the placeholders of the mail's subject and body.
    QList<QPair<QString, QString>> fields;
    for (int i = 0; i < q->fieldCount(); ++i) {
        const QString field = q->fieldDef(i).name;
        fields.append({field, q->value(field).toString()});
    }
    try {
        frontWindows().sendReportByEMail(rep, email, fields, name);
    } catch (const std::exception& e) {
        if (log)
            mailLog(QStringLiteral("send mail error = ") + QString::fromUtf8(e.what()));
    }
}

// Tells whether a call-centre cheque may be printed: either the option allows it without a
// shipping agent, or the agent is already set. Here printType 0 means the pre-cheque, unlike
// PrintCheck, where 0 is the cheque and 1 the pre-cheque.
bool TfFRONT_TEMPLATE::CheckIsExpeditor(int printType)
{
    if (CallType != TCallType::ctCallCenter)
        return true;
    // Type 0 gives CALLC_CAN_PRINT_PRECHECK_EX, any other type CALLC_CAN_PRINT_CHECK_EX.
    const QString option = QStringLiteral("CALLC_CAN_PRINT_") + (printType == 0 ? QStringLiteral("PRE") : QString()) +
                           QStringLiteral("CHECK_EX");
    if (WsOptionInt(option) == 1)
        return true;
    if (given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CALL_CENTER CC, JOR_CHECKS JC where JC.ID = :ID and "
                                          "JC.CALL_CENTER_DOC_ID = CC.ID and CC.SHIPPING_AGENT_ID is not null"),
                           {id(EnsureFrontCheck().ID())})))
        return true;
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Warning(dlg->GetMessage(printType == 0 ? QStringLiteral("canprintprewex") : QStringLiteral("canprintcheckwex")));
    return false;
}

// True means that the rights allowed it and PrintCheck was run, not that paper came out: printer
// errors are shown inside PrintCheck and do not reach the caller.
bool TfFRONT_TEMPLATE::PrintPreCheck(fbsql::Transaction* tr, std::int64_t printId)
{
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")))
        return false;
    const std::int64_t cheque = EnsureFrontCheck().ID();
    if (!HasFrontRight(QStringLiteral("CAN_PREPRINT_WITHOUT_ORDER")) && ChequeHasNotOrdered(cheque)) {
        ShowErrorMessage(QStringLiteral("notorderedcheque"));
        return false;
    }
    PrintCheck(cheque, 1, false, tr, printId);
    return true;
}

// Offers a choice of pre-cheque printer when the option is on and the workstation has at least two
// such settings. True means the menu is open; popup does not wait, so the print itself starts
// later from PrecheckMenuClick.
bool TfFRONT_TEMPLATE::GetPrecheckPrintID(QMenu* menu)
{
    if (!menu || WsOptionInt(QStringLiteral("SELECT_PRECHECK_PRINT")) == 0)
        return false;
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, PRINTER_NAME, USE_DEF_PRINTER from CFG_PRINT_SETTINGS where WS_ID = :WS_ID "
                                 "and REP_TYPE = 1 order by ID"),
                  {id(CurrentSession().WSID())}, rows);
    if (rows.size() <= 1)
        return false;
    menu->clear();
    for (const TParams& r : rows) {
        const QString caption = r.value(2).toInt() == 1 ? report::defaultPrinterName() : r.value(1).toString();
        QAction* a = menu->addAction(caption);
        const std::int64_t setting = r.value(0).toLongLong();
        a->setData(id(setting));
        // The setting's ID is captured by value because the row is gone by the time the user
        // clicks.
        connect(a, &QAction::triggered, this, [this, setting] { PrecheckMenuClick(setting); });
    }
    menu->popup(QCursor::pos());
    return true;
}

// Checks come first, then the print, and the pre-cheque counter goes up only if PrintPreCheck
// returned true. That counter is what blocks a second pre-cheque for users without the reprint
// right: after one print it is 1, and the next click ends in the warning.
void TfFRONT_TEMPLATE::PrecheckMenuClick(std::int64_t settingId)
{
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    if (!CheckIsExpeditor(0))
        return;
    const std::int64_t cheque = EnsureFrontCheck().ID();
    if (!HasFrontRight(QStringLiteral("CAN_REPRINT_PREPRINT")) &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("cantreprintpreprint")));
        return;
    }
    const QString count = QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                         "current_timestamp where ID = :ID");
    // The call centre prints and counts in the window's WorkTransaction, without taking the lock
    // and without a commit here.
    if (CallType == TCallType::ctCallCenter) {
        if (PrintPreCheck(WorkTransaction, settingId))
            SqlExecValue(count, {id(cheque)}, WorkTransaction);
        return;
    }
    // The lock holds the cheque for this workstation for the print only; a lock this
    // workstation already held (the payment window's) stays when the print is done.
    fbsql::Connection* db = mainConnection();
    // This has to be read before setCheckBusy(true); afterwards the lock is held either way and
    // the two cases can no longer be told apart.
    const bool heldBefore = db && HoldsCheque(*db, cheque);
    if (!setCheckBusy(true)) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    // The destructor gives the lock back on each way out, including an exception. It stands
    // outside the try block, so the lock is still held while a caught error is being shown.
    struct Free {
        TfFRONT_TEMPLATE* w;
        bool keep;
        ~Free()
        {
            if (!keep)
                w->setCheckBusy(false);
        }
    } free{this, heldBefore};
    try {
        if (PrintPreCheck(nullptr, settingId)) {
            // The counter gets a short transaction of its own, opened only after the print has
            // finished.
            auto tr = CreateMainWriteTransaction();
            tr->start();
            SqlExecValue(count, {id(cheque)}, tr.get());
            tr->commit();
        }
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

}  // namespace tarvik
