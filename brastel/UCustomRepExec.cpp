/*
 * Carries out one print job and reports it as a number. The caller fills the public fields first,
 * because the queries and the report hooks read them during the run; PrintExec then picks a report
 * path or the fiscal device. Documents go through PrintFrontRep, which takes each settings row
 * through a check for content, the preparing of the report, the debt check and the output. Reports
 * and most queries share the transaction m_tr, which the destructor commits, so changes made in it
 * become lasting when the executor goes away.
 */
#include "brastel/UCustomRepExec.h"

#include "brastel/brastel_log.h"
#include "brastel/fiscal_operations.h"
#include "brastel/report_functions.h"
#include "common/dataset/open_query.h"
#include "common/report/page_output.h"
#include "common/report/print_settings.h"
#include "common/report/text_export.h"
#include "common/sql/sql_helpers.h"

#include <QTextStream>

namespace brastel {

namespace {

const char* const SettingsSql = "select * from GET_PRINT_SETTINGS(:DOC_TYPE)";

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// An empty name never counts as installed; PrintFrontRep treats it apart from a printer that is
// missing.
bool installed(const QStringList& printers, const QString& name)
{
    return !name.isEmpty() && printers.contains(name, Qt::CaseInsensitive);
}

} // namespace

// The hooks capture this, which stays valid because the unique_ptr members keep the object from
// being copied. m_rep is declared after m_tr and m_link, so it is destroyed before the transaction
// and the link it works with.
TUCustomRepExec::TUCustomRepExec(fbsql::Connection& db) : m_db(db)
{
    m_tr = CreateWriteTransaction(m_db);
    m_link = std::make_unique<report::DatabaseLink>(m_db);
    // The executor's own transaction is also the work transaction of the bodies.
    m_link->setDefaultTransaction(m_tr.get());
    m_rep.setDatabase(m_link.get());
    m_rep.setValueHook([this](const QString& name, QVariant& value) { return valueHook(name, value); });
    m_rep.setFunctionHook([this](const QString& name, const QVariantList& args, QVariant& result) {
        return functionHook(name, args, result);
    });
    DeclareBrastelFunctions(m_rep);
}

TUCustomRepExec::~TUCustomRepExec()
{
    // What the run changed in its transaction (the empty-cheque close) is kept.
    try {
        // WorkTransaction() hands the transaction out, so it may have ended already. A failed
        // commit is swallowed because an exception leaving a destructor would end the program.
        if (m_tr && m_tr->isActive())
            m_tr->commit();
    } catch (const std::exception&) {
    }
}

// Answers the names a report body asks for, in any letter case; false means the name is not one of
// these three.
bool TUCustomRepExec::valueHook(const QString& name, QVariant& value)
{
    if (sameName(name, "id")) {
        value = QVariant::fromValue<qint64>(ID);
        return true;
    }
    if (sameName(name, "grp_id")) {
        value = DBExecValue(m_db, QStringLiteral("select RESULT from WS_OPTION_GET('DEF_PATH_CHECKS', :WSID)"), {WS_ID},
                            m_tr.get());
        return true;
    }
    if (sameName(name, "PRINT_SUBDIVISION_ID")) {
        // Changes during a run: PrintFrontRep sets it from each settings row, so one body can
        // print different lines for different subdivisions.
        value = QVariant::fromValue<qint64>(m_printSubdivision);
        return true;
    }
    return false;
}

// The shared functions are asked first, but the four names below overwrite whatever they answered,
// so the values of this job win.
bool TUCustomRepExec::functionHook(const QString& name, const QVariantList& args, QVariant& result)
{
    bool answered = CallBrastelFunction(m_db, m_rep, name, args, result);
    if (sameName(name, "ID")) {
        result = QVariant::fromValue<qint64>(ID);
        answered = true;
    } else if (sameName(name, "CurrentWSID")) {
        result = WS_ID;
        answered = true;
    } else if (sameName(name, "CurrentUserID")) {
        result = USER_ID;
        answered = true;
    } else if (sameName(name, "CurrentEmployeeID")) {
        result = EMPLOYEE_ID;
        answered = true;
    }
    return answered;
}

// PrintType is looked at before FDocType, so a chosen report prints even when FDocType is 9.
// PRINTER_NAME counts for types 0 and 1; a job of type 2 with a name still goes by all its
// settings rows.
int TUCustomRepExec::PrintExec(QTextStream& out)
{
    int code = Done;
    if (printerType == ptStandart) {
        if (PrintType == ptCustomRep)
            code = PrintCustomRep();
        else if (FDocType == 9)
            code = PrintPayOperation();
        else if ((FDocType == 0 || FDocType == 1) && !PRINTER_NAME.isEmpty())
            code = PrintFrontRep(true);
        else
            code = PrintFrontRep(false);
    } else if (printerType == ptFiscal) {
        // Leaves the code at Done. A failure that raises passes out of PrintExec before the code
        // line is written.
        RunFiscal();
    }
    // Qt::endl also flushes, so the code has left the stream's buffer by the time the method
    // returns.
    out << code << Qt::endl;
    return code;
}

// Prints one document once for each settings row. A row that is skipped for lack of content leaves
// the code as it was, so the result is the last code that a row set.
int TUCustomRepExec::PrintFrontRep(bool namedPrinter)
{
    const QStringList printers = report::printerNames();
    QVariant orderTime;
    // Read once before the loop, so all copies of the job carry the same server time. A job for a
    // named printer neither reads it nor passes it to the report.
    if (!namedPrinter)
        orderTime = DBServerDateTime(m_db);
    std::vector<report::PrintSetting> rows;
    try {
        std::unique_ptr<dataset::Query> q =
            namedPrinter
                ? DBOpenQuery(m_db,
                              QString::fromLatin1(SettingsSql) +
                                  QStringLiteral(" where upper(PRINTER_NAME)=upper(:PRINTER_NAME)"),
                              {static_cast<int>(FDocType), PRINTER_NAME}, m_tr.get())
                : DBOpenQuery(m_db, QString::fromLatin1(SettingsSql), {static_cast<int>(FDocType)}, m_tr.get());
        // The rows are read out here and the query ends with this block, before the first report
        // runs on the same transaction.
        rows = report::readPrintSettings(*q);
    } catch (const std::exception&) {
        StampedLog(QStringLiteral("cannotopenquery"));
        return QueryFailed;
    }
    if (rows.empty()) {
        StampedLog(QStringLiteral("noprintersettings"));
        return NoSettings;
    }
    int code = Done;
    for (const report::PrintSetting& s : rows) {
        QString printer;
        // Must come before the report is prepared, as valueHook gives this value to the body.
        m_printSubdivision = s.subdivision;
        if (!s.matrix) {
            printer = s.printerName;
            // A matrix row goes to a file and skips this test. A row with an empty printer name is
            // not reported as missing: it goes on, so an empty cheque can still be closed, but
            // nothing is printed for it.
            const bool found = installed(printers, printer) &&
                               (!namedPrinter || printer.compare(PRINTER_NAME, Qt::CaseInsensitive) == 0);
            if (!found && !printer.isEmpty()) {
                StampedLog(QStringLiteral("printernotfound \"") + printer + QLatin1Char('"'));
                code = PrinterMissing;
                continue;
            }
        }
        const bool loaded = m_rep.loadFromBytes(s.body);
        // Asked before the result of the load is looked at, so an empty cheque of type 0 is closed
        // even if its body could not be loaded.
        if (NothingToPrint(s.subdivision)) {
            if (FDocType == 0)
                CloseEmptyCheque();
            continue;
        }
        // One report object serves all rows, so the count is put back to 0 for each. After prepare
        // it must be above 0, or the row gives no output.
        m_rep.setVariableValue(QStringLiteral("data_cnt"), QVariant::fromValue<qint64>(0));
        m_rep.setVariable(QStringLiteral(" New Category"), report::Report::quoted(QString()));
        m_rep.setVariableValue(QStringLiteral("emp_id"), EMPLOYEE_ID);
        m_rep.setVariableValue(QStringLiteral("type_doc"), static_cast<int>(FDocType));
        if (!namedPrinter)
            m_rep.setVariableValue(QStringLiteral("orderTime"), orderTime);
        if (!loaded || !m_rep.prepare(true))
            continue;
        if (m_rep.numberVariable(QStringLiteral("data_cnt")) <= 0)
            continue;
        // DebtAllows can book a debt, so it is asked only after the report has proved to have
        // data, and for type 0 alone. Its answer holds back printer rows; a matrix row is exported
        // either way.
        const bool allow = FDocType != 0 || DebtAllows();
        if (s.matrix) {
            report::TextExportOptions options;
            // Each option is one bit of the mask: a bitMask of 5 (binary 101) turns on pageBreaks
            // and emptyLines and leaves the other four off.
            options.pageBreaks = IsBitSet(s.bitMask, 0);
            options.oemCodepage = IsBitSet(s.bitMask, 1);
            options.emptyLines = IsBitSet(s.bitMask, 2);
            options.leadSpaces = IsBitSet(s.bitMask, 3);
            options.borders = IsBitSet(s.bitMask, 4);
            options.pseudographic = IsBitSet(s.bitMask, 5);
            // A scale of 0 (or below) is unscaled, as the main program takes it.
            options.scaleX = s.scaleX > 0 ? s.scaleX : 1;
            options.scaleY = s.scaleY > 0 ? s.scaleY : 1;
            if (!report::exportTextToFile(m_rep.preparedPages(), options, s.fileName))
                code = ExportFailed;
        } else if (!printer.isEmpty() && allow) {
            code = report::printPages(m_rep.preparedPages(), printer, s.repName) ? Done : PrintFailed;
        }
    }
    return code;
}

// True when the document has no lines for this settings row. The subdivision matters for types 2
// and 3; type 4 is never printed, and types without a case are always printed.
bool TUCustomRepExec::NothingToPrint(std::int64_t subdivision)
{
    const QVariant hd = static_cast<int>(ID);
    const QVariant sub = QVariant::fromValue<qint64>(subdivision);
    auto count = [&](const char* sql, const TParams& params, fbsql::Transaction* tr) {
        return DBExecValue(m_db, QString::fromLatin1(sql), params, tr).toLongLong();
    };
    switch (FDocType) {
    case 0:
    case 1:
        return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null", {hd},
                     m_tr.get()) == 0;
    case 2:
        // With a subdivision, its own lines not yet ordered are counted. With 0 or below, all
        // lines of the cheque not yet ordered count, except goods that are the front service of a
        // subdivision some cheque belongs to.
        if (subdivision > 0)
            return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and PRINT_SUBDIVISION_ID = "
                         ":PRINT_SUBDIVISION_ID and ORDER_TIME is null",
                         {hd, sub}, m_tr.get()) == 0;
        return count("select count(*) as CNT from JOR_CHECKS_DT JCD where HD_ID = :HD_ID and ORDER_TIME is null and "
                     "not exists(select first 1 1 from JOR_CHECKS JC, DIC_SUBDIVISION S where S.ID = "
                     "JC.SUBDIVISION_ID and S.FRONT_SERVICE_ID = JCD.GOODS_ID)",
                     {hd}, nullptr) == 0;
    case 3:
        return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and PRINT_SUBDIVISION_ID = :ID",
                     {hd, sub}, m_tr.get()) == 0;
    case 4:
        return true;
    default:
        return false;
    }
}

// Counts the lines again itself, so a cheque that still has a line without REFUSE_TIME is never
// closed, whoever calls this. The update stays in m_tr until that is committed.
void TUCustomRepExec::CloseEmptyCheque()
{
    const QVariant hd = static_cast<int>(ID);
    if (DBExecValue(m_db,
                    QStringLiteral("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is "
                                   "null"),
                    {hd}, m_tr.get())
            .toLongLong() != 0)
        return;
    DBExecValue(m_db,
                QStringLiteral("update JOR_CHECKS set PRINT_TIME = current_timestamp, DOC_STATE = 1 where ID = :ID"),
                {QVariant::fromValue<qint64>(ID)}, m_tr.get());
}

// Whether a cheque may go to the printer, booking its debt on the way. Option CACE_DEBT picks who
// owes: 0 the shipping agent of the call-centre order, 1 the employee of the cheque, any other
// value nobody.
bool TUCustomRepExec::DebtAllows()
{
    const QVariant id = QVariant::fromValue<qint64>(ID);
    // Only a call-centre cheque has someone who owes it; every other cheque prints.
    if (DBExecValue(
            m_db, QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and CALL_CENTER_DOC_ID is not null"),
            {id})
            .isNull())
        return true;
    const QVariant modeValue =
        DBExecValue(m_db, QStringLiteral("select result from WS_OPTION_GET('CACE_DEBT', :WSID)"), {WS_ID}, m_tr.get());
    // An option that is not set counts as 0, the shipping agent.
    const int mode = modeValue.isNull() ? 0 : modeValue.toInt();
    QVariant debtor;
    if (mode == 0) {
        debtor = DBExecValue(m_db,
                             QStringLiteral("select CC.SHIPPING_AGENT_ID from JOR_CHECKS C, JOR_CALL_CENTER CC where "
                                            "C.ID = :ID and C.CALL_CENTER_DOC_ID = CC.ID"),
                             {id});
        if (debtor.isNull())
            StampedLog(QStringLiteral("shipempty"));
    } else if (mode == 1) {
        debtor = DBExecValue(m_db, QStringLiteral("select EMPLOYEE_ID from JOR_CHECKS where ID = :ID"), {id});
        if (debtor.isNull())
            StampedLog(QStringLiteral("emplempty"));
    }
    // Under modes 0 and 1 a missing debtor was logged above; the cheque then falls through to the
    // last line and is refused.
    if (!debtor.isNull()) {
        DBExecProcedure(m_db, QStringLiteral("MAKE_DEBT"), {QVariant(), QVariant(), id, debtor});
        return true;
    }
    // As unsigned, a negative mode becomes a very large number: -1 gives 4294967295, so it prints
    // without a debt just as 2 does.
    return static_cast<unsigned>(mode) >= 2;
}

// The result is read by position, counted from 0: column 1 is the report's name, column 2 its
// body. The order of columns in the procedure must stay so.
void TUCustomRepExec::loadReportOf(const char* sql)
{
    TParams row;
    DBSelectRow(m_db, QString::fromLatin1(sql), {USER_ID, WS_ID, QVariant::fromValue<qint64>(rep_id)}, row, m_tr.get());
    m_rep.loadFromBytes(row.value(2).toByteArray());
    m_rep.setFileName(row.value(1).toString());
}

int TUCustomRepExec::PrintPayOperation()
{
    loadReportOf("select * from GET_REPORT(:USER_ID, :WS_ID, :REP_ID)");
    // These two variables tell the body which operation to print, so they have to be set before
    // prepare.
    m_rep.setVariableValue(QStringLiteral("ID"), QVariant::fromValue<qint64>(ID));
    m_rep.setVariableValue(QStringLiteral("TYPE_ID"), QVariant::fromValue<qint64>(PAY_TYPE_ID));
    if (m_rep.prepare(true))
        report::printPages(m_rep.preparedPages(), report::defaultPrinterName(), m_rep.fileName());
    return Done;
}

// Unlike PrintPayOperation, this reports a missing default printer. The report is prepared before
// that test, so whatever the body does while preparing happens without a printer too.
int TUCustomRepExec::PrintCustomRep()
{
    loadReportOf("select * from GET_REPORT(:USER_ID, :WS_ID, :REP_ID)");
    const bool prepared = m_rep.prepare(true);
    const QString printer = report::defaultPrinterName();
    if (printer.isEmpty())
        return PrinterMissing;
    if (prepared)
        report::printPages(m_rep.preparedPages(), printer, m_rep.fileName());
    return Done;
}

// Types 11 to 19 each stand for one device operation, and another number does nothing. Summ is
// read for 16 and 17, DateFrom and DateTo for 18 and 19, so the caller needs to fill just those.
void TUCustomRepExec::RunFiscal()
{
    TFiscalOperations fiscal(m_db, WS_ID.toLongLong());
    switch (FDocType) {
    case 11:
        fiscal.PrintZeroCheck();
        break;
    case 12:
        fiscal.PrintDayReport();
        break;
    case 13:
        fiscal.PrintDayClrReport();
        break;
    case 14:
        fiscal.PrintArtReport();
        break;
    case 15:
        fiscal.PrintFiscalCopy();
        break;
    case 16:
        fiscal.MakeAvans(Summ);
        break;
    case 17:
        fiscal.MakeIncass(Summ);
        break;
    case 18:
        fiscal.PrintPeriodicReport(DateFrom, DateTo);
        break;
    case 19:
        fiscal.PrintPeriodicRepShort(DateFrom, DateTo);
        break;
    default:
        break;
    }
}

} // namespace brastel
