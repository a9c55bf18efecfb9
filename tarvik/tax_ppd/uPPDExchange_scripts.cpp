// The statements of the import script for each kind of document. They only write text;
// the script library runs them and reports what the database refused.
#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include <stdexcept>

namespace tarvik::ppd {

namespace {

const QString kNl = QStringLiteral("\r\n");
// Statements end in kNl; kGap leaves a blank line between groups, which only helps whoever reads
// the script.
const QString kGap = QStringLiteral("\r\n\r\n");

QString D(std::int64_t v)
{
    return QString::number(v);
}

// An option in decimal, empty when it is null.
QString V(const QVariant& v)
{
    // The value goes through toLongLong, so an option holding text that is not a number is written
    // as 0. Only a null or invalid one gives empty text.
    return v.isNull() || !v.isValid() ? QString() : QString::number(v.toLongLong());
}

// The last procedure argument together with its leading comma. A null option has to become the
// word null, because V would write nothing and leave an empty argument in the call: null gives ",
// null", 15 gives ", 15".
QString Tail(const TPPDOptions& o)
{
    return o.DEF_UNDEF_GOODS_GRP_ID.isNull() ? QStringLiteral(", null")
                                             : QStringLiteral(", ") + V(o.DEF_UNDEF_GOODS_GRP_ID);
}

// A warning does not end a build: the builders below carry on after calling it. Only
// BuildReturnScript follows one with an exception.
void Warn(const QString& text)
{
    LogPPDError(text);
}

QString M(const QString& key)
{
    return PPDMessage(key);
}

// The goods of a line: by barcode, or by goods code when it has none.
QString GoodsSelect(const TCheckDT& l, const TPPDOptions& o)
{
    // Both procedures are called with the same argument list, so only the name and the first
    // argument change. With GoodBarcode "123" the barcode procedure is asked for 123; with an
    // empty one the other procedure is asked for GoodsArticle. The answer lands in GOODS_ID, which
    // the line insert written after it reads.
    const bool byBarcode = !l.GoodBarcode.isEmpty();
    return QStringLiteral("select ID from ") +
           (byBarcode ? QStringLiteral("Z$PPD_GET_GOOD_ID_BARCODE") : QStringLiteral("Z$PPD_GET_GOOD_ID")) +
           QLatin1Char('(') + PPDQuoted(byBarcode ? l.GoodBarcode : l.GoodsArticle) + QStringLiteral(", ") +
           V(o.PRICE_LIST_GRP_ID) + Tail(o) + QStringLiteral(", ") + PPDQuoted(l.GoodName) +
           QStringLiteral(") into :GOODS_ID;");
}

// Must come after the statement that sets GOODS_ID, because it passes that variable on, and before
// CheckLineInsert, which uses both results.
QString SubdivSelect(const TPPDOptions& o)
{
    // In Firebird a "select ... into" that finds no row leaves its variables as they were. The
    // script reuses these two for each line, so without the reset a line could take over the
    // subdivision and price group of the line before it.
    return QStringLiteral("SUBDIV_ID = null; PRICE_LIST_GRP_ID = null;") + kNl +
           QStringLiteral("select ID, PRICE_LIST_GRP_ID from Z$DDP_GET_SUBDIV_ID(:GOODS_ID, ") +
           V(o.PRICE_LIST_GRP_ID) + QStringLiteral(") into :SUBDIV_ID, :PRICE_LIST_GRP_ID;") + kNl;
}

QString CheckLineInsert(const TCheckDT& l, const TCheckHD& hd)
{
    // Values match the columns by position, so a column added to the list needs its value at the
    // same place. CHECK_ID, GOODS_ID, SUBDIV_ID and PRICE_LIST_GRP_ID are script variables that
    // earlier statements must have filled. RefuseTime and DateTime go in without quoting here, so
    // they must already hold text that is valid as an SQL value.
    return QStringLiteral("insert into JOR_CHECKS_DT (HD_ID, CNT, ORIG_PRICE, PRICE, ") +
           QStringLiteral(
               "GOODS_ID, SUM_, REFUSE_TIME, IS_UPOS, SUBDIVISION_ID, ADD_TIME, PRICE_GROUP_ID) values (:CHECK_ID, ") +
           PPDNumber(l.Cnt) + QStringLiteral(", ") + PPDNumber(l.PriceBase) + QStringLiteral(", ") +
           PPDNumber(l.Price) + QStringLiteral(", :GOODS_ID, ") + PPDNumber(l.Sum) + QStringLiteral(", ") +
           l.RefuseTime + QStringLiteral(", 2, :SUBDIV_ID, ") + hd.DateTime + QStringLiteral(", :PRICE_LIST_GRP_ID);");
}

// Takes the session's employee and workstation from the caller, not the employee in the document
// header. The callers write "SHIFT_ID = null;" in front of it, so that a select without a row
// leaves the shift null.
QString ShiftSelect(const TCheckHD& hd, const TPPDOptions& o, std::int64_t sessionEmployee, std::int64_t ws)
{
    return QStringLiteral("select SHIFT_ID from Z$PPD_GET_SHIFT_ID(") + hd.DateTime + QStringLiteral(", ") +
           D(hd.SubdivID) + QStringLiteral(", ") + D(sessionEmployee) + QStringLiteral(", ") + D(ws) +
           QStringLiteral(", ") + V(o.DEF_SHIFTS_GRP_ID) + QStringLiteral(") into :SHIFT_ID;");
}

// Draws a new document ID into the target variable and a document number into TEMP_NUM. One table
// name serves both: JOR_CHECKS reads generator GEN_JOR_CHECKS_ID and asks for the number of
// 'JOR_CHECKS'. TEMP_NUM is shared by all documents of a script, so the insert that uses it has to
// come before the next number is drawn. PREFIX is inserted as it stands, without quotes.
QString IdAndNumber(const QString& generatorTable, const QString& target, const TPPDOptions& o)
{
    return QStringLiteral("select ID from gen_id_ex('GEN_") + generatorTable + QStringLiteral("_ID', 1) into :") +
           target + QLatin1Char(';') + kNl + QStringLiteral("select NUMBER from  GET_NUMBER_FOR_PPD('") +
           generatorTable + QStringLiteral("', ") + o.PREFIX + QStringLiteral(") into :TEMP_NUM;") + kNl;
}

// Four values in the fixed order DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID; an insert
// using it must list its columns in that order. The JOR_BILL_IN inserts write these values out
// themselves, because there CONTRAGENT_TYPE stands between the subdivision and the client.
QString Who(const TCheckHD& hd)
{
    return hd.DateTime + QStringLiteral(", ") + D(hd.EmployeeID) + QStringLiteral(", ") + D(hd.SubdivID) +
           QStringLiteral(", ") + D(hd.ClientID);
}

QString ReturnLineInsert(const TCheckDT& l)
{
    // The line's sum is written twice, as SUM_WITH_TAX and as ROW_SUM. ROW_SUM is the column that
    // ReturnTotalAndCash adds up later, so it decides the amount of the cash document.
    return QStringLiteral("insert into JOR_BILL_IN_DT (HD_ID, CNT, GOODS_ID, PRICE_BASE, SUM_WITH_TAX, ROW_SUM) values "
                          "(:BILL_IN_ID, ") +
           PPDNumber(l.Cnt) + QStringLiteral(", :GOODS_ID, ") + PPDNumber(l.Price) + QStringLiteral(", ") +
           PPDNumber(l.Sum) + QStringLiteral(", ") + PPDNumber(l.Sum) + QStringLiteral(");");
}

// The sum of the return bill, the bill dropped when it is nothing, and its cash document.
QString ReturnTotalAndCash(const TCheckHD& hd, const TPPDOptions& o, const QString& lineStatement)
{
    // GetCashGrpID hands back the document group in g and the name of the cash table in t. Returns
    // use payment type "0" in every case.
    std::int64_t g = -1;
    QString t;
    o.GetCashGrpID(QStringLiteral("0"), g, t);
    // The total is taken by the database when the script runs, since a report may skip lines whose
    // goods are not found. With no lines the sum is null, with lines that cancel out it is 0; both
    // delete the bill and write no cash document. Otherwise the bill gets DOC_STATE 1 and TMP_SUM
    // becomes the amount of the cash document. The lineStatement argument starts with "_DT", so
    // that joined to t it names the detail table.
    return QStringLiteral("TMP_SUM = null;") + kNl +
           QStringLiteral("select sum(C.ROW_SUM) from JOR_BILL_IN_DT C where C.HD_ID = :BILL_IN_ID into :TMP_SUM;") +
           kGap + QStringLiteral("if ((TMP_SUM is null) or (TMP_SUM = 0)) then begin ") + kNl +
           QStringLiteral("delete from JOR_BILL_IN where ID = :BILL_IN_ID;") + kNl + QStringLiteral("end else begin") +
           kNl + QStringLiteral("update JOR_BILL_IN set DOC_STATE = 1 where ID = :BILL_IN_ID;") + kGap +
           IdAndNumber(t, QStringLiteral("CASH_ID"), o) + QStringLiteral("insert into ") + t +
           QStringLiteral(" (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, DOC_SUM, DOC_TYPE) "
                          "values (:CASH_ID, ") +
           D(g) + QStringLiteral(", :TEMP_NUM, ") + Who(hd) + QStringLiteral(", :TMP_SUM, 1);") + kGap +
           QStringLiteral("insert into ") + t + lineStatement + kGap + QStringLiteral("update ") + t +
           QStringLiteral(" set DOC_STATE = 1 where ID = :CASH_ID;") + kNl + QStringLiteral("end") + kGap;
}

// Looks up the goods and opens a branch: when none is found, the barcode goes to PPD_LOG_LOAD_DATA
// with the device ID, and the line is skipped. The text stops inside "else begin", so the caller
// must add the statements for known goods and then a closing "end"; without it the blocks of the
// whole script no longer match.
QString UnknownGoodsBranch(const TCheckDT& l, const TPPDOptions& o)
{
    return QStringLiteral("select ID from Z$PPD_GET_GOOD_ID_BARCODE(") + PPDQuoted(l.GoodBarcode) +
           QStringLiteral(", ") + V(o.PRICE_LIST_GRP_ID) + Tail(o) + QStringLiteral(") into :GOODS_ID;") + kNl +
           QStringLiteral("if (GOODS_ID is null) then begin ") + kNl +
           QStringLiteral("insert into PPD_LOG_LOAD_DATA (DEVICE_ID, ERROR_TYPE, TEXT) values (") + D(o.ID) +
           QStringLiteral(", 1, ") + PPDQuoted(l.GoodBarcode) + QStringLiteral(");") + kNl +
           QStringLiteral("end else begin ") + kNl;
}

} // namespace

// Writes one cash document that belongs to no check or return. The payment type selects table and
// group, while kind goes into DOC_TYPE unquoted and so has to be a number in text form.
void XML_Reader::BuildCashScript(const QString& kind, const TCheckHD& hd, QString& script, const TPPDOptions& options,
                                 const TPayment& payment)
{
    std::int64_t g = -1;
    QString t;
    // Must run before anything is written, because the table name t appears in each statement
    // below.
    options.GetCashGrpID(payment.PayType, g, t);
    if (options.CASS_SUBDIVISION_ID.isNull())
        Warn(M(QStringLiteral("ppdcasssubdivnull")) + options.CassName);
    // A g still negative means no group was found for this payment type; the table name t picks
    // the second half of the message.
    if (g < 0)
        Warn(M(QStringLiteral("ppdnotdefgrp")) + M(QStringLiteral("ppd") + t));
    // Kind "0" is described as cash in, any other value as cash out.
    const QString descr = kind == QLatin1String("0") ? fPPDCassIn : fPPDCassOut;
    // The row is inserted first and gets DOC_STATE 1 in an update of its own, the same order the
    // other builders keep.
    script = IdAndNumber(t, QStringLiteral("CASH_ID"), options) + QStringLiteral("insert into ") + t +
             QStringLiteral(
                 " (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, DOC_SUM, DOC_TYPE, DESCR) ") +
             QStringLiteral("values (:CASH_ID, ") + D(g) + QStringLiteral(", :TEMP_NUM, ") + Who(hd) +
             QStringLiteral(", ") + PPDNumber(payment.SumRow) + QStringLiteral(", ") + kind + QStringLiteral(", ") +
             PPDQuoted(descr) + QStringLiteral(");") + kGap + QStringLiteral("update ") + t +
             QStringLiteral(" set DOC_STATE = 1 where ID = :CASH_ID;") + kGap;
}

// The script runs in a fixed order: shift, check header, sold lines, refused lines, state of the
// check, then one cash document for each payment. Later statements refer to CHECK_ID, so the
// header has to stay in front of them.
void XML_Reader::BuildCheckScript(const TCheckHD& hd, const QList<TCheckDT>& lines, QString& script,
                                  const TPPDOptions& options, const QList<TPayment>& payments,
                                  const QList<TCheckDT>& refused)
{
    // The output is cleared first and assigned only at the end, so a check with neither sold nor
    // refused lines, or an exception on the way, leaves an empty script and never half of one.
    script.clear();
    if (lines.isEmpty() && refused.isEmpty())
        return;
    if (options.DEF_CHECK_GRP_ID.isNull())
        Warn(M(QStringLiteral("ppdcheckgrpnull")) + options.CassName);
    if (options.CASS_SUBDIVISION_ID.isNull())
        Warn(M(QStringLiteral("ppdcasssubdivnull")) + options.CassName);
    QString s = QStringLiteral("SHIFT_ID = null;") + kNl +
                ShiftSelect(hd, options, m_context.sessionEmployeeId, m_context.wsId) + kNl +
                IdAndNumber(QStringLiteral("JOR_CHECKS"), QStringLiteral("CHECK_ID"), options);
    // Only payments of type "0" count here. CASH_SUM is what the customer handed over, so the
    // change is added back: SumRow 80 with ChangeSum 20 gives CASH_SUM 100 and CHANGE_SUM 20,
    // while the cash document further down is written for 80.
    double cash = 0;
    double change = 0;
    for (const TPayment& p : payments)
        if (p.PayType == QLatin1String("0")) {
            cash += p.SumRow + p.ChangeSum;
            change += p.ChangeSum;
        }
    s += QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, "
                        "DESCR, CASH_SUM, CHANGE_SUM, ") +
         QStringLiteral("SHIFTS_ID) values (:CHECK_ID, ") + V(options.DEF_CHECK_GRP_ID) +
         QStringLiteral(", :TEMP_NUM, ") + Who(hd) + QStringLiteral(", ") + PPDQuoted(hd.Num) + QStringLiteral(", ") +
         PPDNumber(cash) + QStringLiteral(", ") + PPDNumber(change) + QStringLiteral(", :SHIFT_ID);") + kGap;
    // Each line repeats the same three steps, goods, subdivision and insert, because the insert
    // reads the variables set by the two selects before it.
    for (const TCheckDT& l : lines)
        s += GoodsSelect(l, options) + kNl + SubdivSelect(options) + CheckLineInsert(l, hd) + kGap;
    // Refused lines go into the same table as sold ones and differ by REFUSE_REASON_ID. That extra
    // column is why CheckLineInsert cannot be used for them; a change to the shared columns has to
    // be made in both places.
    for (const TCheckDT& l : refused)
        s += GoodsSelect(l, options) + kNl + SubdivSelect(options) +
             QStringLiteral("insert into JOR_CHECKS_DT (HD_ID, CNT, ORIG_PRICE, PRICE, ") +
             QStringLiteral("GOODS_ID, SUM_, REFUSE_TIME, IS_UPOS, SUBDIVISION_ID, REFUSE_REASON_ID, ADD_TIME, "
                            "PRICE_GROUP_ID) values (:CHECK_ID, ") +
             PPDNumber(l.Cnt) + QStringLiteral(", ") + PPDNumber(l.PriceBase) + QStringLiteral(", ") +
             PPDNumber(l.Price) + QStringLiteral(", :GOODS_ID, ") + PPDNumber(l.Sum) + QStringLiteral(", ") +
             l.RefuseTime + QStringLiteral(", 2, :SUBDIV_ID, ") + options.DEF_REFUSE_REASON_ID + QStringLiteral(", ") +
             hd.DateTime + QStringLiteral(", :PRICE_LIST_GRP_ID);") + kGap;
    // Written ahead of the DOC_STATE update, so the flag is already on the check when its state
    // changes.
    if (m_context.onlineWriteOff)
        s += QStringLiteral("update JOR_CHECKS set IS_WROFF_ONLINE = 1 where ID = :CHECK_ID;") + kNl;
    // Comes after all line inserts, so the check does not reach state 1 before its lines are
    // there.
    s += QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :CHECK_ID;") + kGap;
    for (const TPayment& p : payments) {
        // Declared inside the loop so that each payment starts from -1; a value kept from the
        // previous payment would hide a missing group.
        std::int64_t g = -1;
        QString t;
        options.GetCashGrpID(p.PayType, g, t);
        if (g < 0)
            Warn(M(QStringLiteral("ppdnotdefgrp")) + M(QStringLiteral("ppd") + t));
        // CASH_ID and TEMP_NUM are drawn anew for each payment, so two payments of 30 and 70 give
        // two cash documents. Each has one detail row that points back to the check through
        // DOC_ID, with the same sum as its header.
        s += QStringLiteral("select ID from gen_id_ex('GEN_") + t + QStringLiteral("_ID', 1) into :CASH_ID;") + kNl +
             QStringLiteral("select NUMBER from  GET_NUMBER_FOR_PPD") + QStringLiteral("('") + t +
             QStringLiteral("', ") + options.PREFIX + QStringLiteral(") into :TEMP_NUM;") + kNl +
             QStringLiteral("insert into ") + t + QLatin1Char(' ') +
             QStringLiteral(
                 "(ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, DOC_SUM) values (:CASH_ID, ") +
             D(g) + QStringLiteral(", :TEMP_NUM,  ") + Who(hd) + QStringLiteral(", ") + PPDNumber(p.SumRow) +
             QStringLiteral(");") + kGap + QStringLiteral("insert into ") + t +
             QStringLiteral("_DT (HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (:CASH_ID, 0, :CHECK_ID, ") +
             PPDNumber(p.SumRow) + QStringLiteral(");") + kGap + QStringLiteral("update ") + t +
             QStringLiteral(" set DOC_STATE = 1 where ID = :CASH_ID;") + kGap;
    }
    script = s + kNl;
}

// Writes a return as a JOR_BILL_IN document marked IS_RETURN 1, with its lines and, through
// ReturnTotalAndCash, the cash document for their sum. The number of the register's document is
// kept in DESCR.
void XML_Reader::BuildReturnScript(const TCheckHD& hd, const QList<TCheckDT>& lines, QString& script,
                                   const TPPDOptions& options)
{
    script.clear();
    if (lines.isEmpty())
        return;
    // Unlike the check builder, which logs a missing group and goes on, this one throws. The
    // script has been cleared by then, so the caller is left with empty text.
    if (options.DEF_BILL_IN_GRP_ID.isNull()) {
        Warn(M(QStringLiteral("ppdnotdefreturngrp")));
        throw std::runtime_error("Could not convert variant of type (Null) into type (Int64)");
    }
    QString s = QStringLiteral("select ID from gen_id_ex('GEN_JOR_BILL_IN_ID', 1) into :BILL_IN_ID;") + kNl +
                QStringLiteral("select NUMBER from GET_NUMBER_FOR_PPD('JOR_BILL_IN', ") + options.PREFIX +
                QStringLiteral(") into :TEMP_NUM;") + kNl +
                QStringLiteral("insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, "
                               "CONTRAGENT_TYPE, ORG_ID, IS_RETURN, DESCR) values (:BILL_IN_ID, ") +
                V(options.DEF_BILL_IN_GRP_ID) + QStringLiteral(", :TEMP_NUM, ") + hd.DateTime + QStringLiteral(", ") +
                D(hd.EmployeeID) + QStringLiteral(", ") + D(hd.SubdivID) + QStringLiteral(", 0, ") + D(hd.ClientID) +
                QStringLiteral(", 1, ") + PPDQuoted(hd.Num) + QStringLiteral(");") + kGap;
    // Each goods select is directly followed by the insert that uses its GOODS_ID.
    for (const TCheckDT& l : lines)
        s += GoodsSelect(l, options) + kNl + ReturnLineInsert(l) + kGap;
    s += ReturnTotalAndCash(
        hd, options,
        QStringLiteral("_DT (HD_ID, DOC_TYPE, BILL_IN_ID, SUM_ROW) values (:CASH_ID, 2, :BILL_IN_ID, :TMP_SUM);"));
    script = s + kNl;
}

// Joins all sales of a report into one check and all its returns into one bill. Here goods that
// are not found are logged and left out, so which lines get written is known only when the script
// runs. That is why the totals are selected from the database and not added up in this method.
void XML_Reader::BuildReportScript(const TCheckHD& hd, const QList<TCheckDT>& sales, QString& script,
                                   const TPPDOptions& options, const QList<TCheckDT>& returns)
{
    script.clear();
    if (sales.isEmpty())
        return;
    if (options.DEF_CHECK_GRP_ID.isNull())
        Warn(M(QStringLiteral("ppdnotdefcheckgrp")));
    if (options.CASS_SUBDIVISION_ID.isNull())
        Warn(M(QStringLiteral("ppdcasssubdivnull")) + options.CassName);
    QString s = QStringLiteral("SHIFT_ID = null;") +
                ShiftSelect(hd, options, m_context.sessionEmployeeId, m_context.wsId) + kNl +
                IdAndNumber(QStringLiteral("JOR_CHECKS"), QStringLiteral("CHECK_ID"), options) +
                QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, "
                               "CLIENT_ID, SHIFTS_ID) values ") +
                QStringLiteral("(:CHECK_ID, ") + V(options.DEF_CHECK_GRP_ID) + QStringLiteral(", :TEMP_NUM, ") +
                Who(hd) + QStringLiteral(", :SHIFT_ID);") + kGap;
    // UnknownGoodsBranch leaves its "else begin" open; the "end" added here closes it after the
    // insert.
    for (const TCheckDT& l : sales)
        s += UnknownGoodsBranch(l, options) + SubdivSelect(options) + CheckLineInsert(l, hd) + kNl +
             QStringLiteral("end") + kGap;
    std::int64_t g = -1;
    QString t;
    options.GetCashGrpID(QStringLiteral("0"), g, t);
    // Takes the total of the lines that were really written. With sales of 40 and 60 where the
    // second barcode is unknown, TMP_SUM is 40 and so is the cash document. A null or zero total
    // deletes the check, and the state update and cash document in the else branch are not run.
    s += QStringLiteral("TMP_SUM = null;") + kNl +
         QStringLiteral("select sum(C.SUM_) from JOR_CHECKS_DT C where C.HD_ID = :CHECK_ID into :TMP_SUM;") + kGap +
         QStringLiteral("if ((TMP_SUM is null) or (TMP_SUM = 0)) then begin ") + kNl +
         QStringLiteral("delete from JOR_CHECKS where ID = :CHECK_ID;") + kNl + QStringLiteral("end else begin") + kNl;
    if (m_context.onlineWriteOff)
        s += QStringLiteral("update JOR_CHECKS set IS_WROFF_ONLINE = 1 where ID = :CHECK_ID;") + kNl;
    // The script writes tmp_sum here and TMP_SUM above; unquoted names ignore case in Firebird, so
    // both are the same variable.
    s += QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :CHECK_ID;") + kGap +
         IdAndNumber(t, QStringLiteral("CASH_ID"), options) + QStringLiteral("insert into ") + t + QLatin1Char(' ') +
         QStringLiteral("(ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, DOC_SUM) values ") +
         QStringLiteral("(:CASH_ID, ") + D(g) + QStringLiteral(", :TEMP_NUM, ") + Who(hd) +
         QStringLiteral(", :tmp_sum);") + kGap + QStringLiteral("insert into ") + t +
         QStringLiteral("_DT (HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (:CASH_ID, 0, :CHECK_ID, :tmp_sum);") + kGap +
         QStringLiteral("update ") + t + QStringLiteral(" set DOC_STATE = 1 where ID = :CASH_ID;") + kNl +
         QStringLiteral("end") + kGap;
    if (!returns.isEmpty()) {
        if (options.DEF_BILL_IN_GRP_ID.isNull())
            Warn(M(QStringLiteral("ppdnotdefreturngrp")));
        // The returns reuse TEMP_NUM, TMP_SUM and CASH_ID, so this part has to follow the finished
        // statements of the check.
        s += QStringLiteral("select ID from gen_id_ex('GEN_JOR_BILL_IN_ID', 1) into :BILL_IN_ID;") + kNl +
             QStringLiteral("select NUMBER from GET_NUMBER_FOR_PPD('JOR_BILL_IN', ") + options.PREFIX +
             QStringLiteral(") into :TEMP_NUM;") + kNl +
             QStringLiteral("insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, "
                            "CONTRAGENT_TYPE, ORG_ID, IS_RETURN) ") +
             QStringLiteral("values (:BILL_IN_ID, ") + V(options.DEF_BILL_IN_GRP_ID) + QStringLiteral(", :TEMP_NUM, ") +
             hd.DateTime + QStringLiteral(", ") + D(hd.EmployeeID) + QStringLiteral(", ") + D(hd.SubdivID) +
             QStringLiteral(", 0, ") + D(hd.ClientID) + QStringLiteral(", 1);") + kGap;
        // Same pattern as the sales loop: the "end" closes the branch for known goods.
        // SubdivSelect is not needed, since the bill line has no subdivision or price group
        // column.
        for (const TCheckDT& l : returns)
            s += UnknownGoodsBranch(l, options) + ReturnLineInsert(l) + kGap + QStringLiteral("end") + kGap;
        s += ReturnTotalAndCash(
            hd, options,
            QStringLiteral("_DT (HD_ID, DOC_TYPE, BILL_IN_ID, SUM_ROW) values (:CASH_ID, 2, :BILL_IN_ID, :tmp_sum);"));
    }
    script = s + kNl;
}

} // namespace tarvik::ppd
