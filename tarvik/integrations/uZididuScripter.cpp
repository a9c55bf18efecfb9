/*
 * Reads the change queue ZIDIDU_LOG_TABLE, builds the JSON for its rows and books the service's
 * payments. GetScripts hands each insert or update to the builder of its entity, and a builder
 * that finds no record turns the script into a deletion. SaveOrderPayment writes the booking mark,
 * a split cheque where needed and the payment documents in one transaction. The list from
 * programSplitChecks carries splits over to later payments. Statements run on FDB, the connection
 * the constructor opens.
 */
#include "tarvik/integrations/uZididuScripter.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"

#include <QHash>

namespace tarvik::integrations {

namespace {

// Names the 64-bit type outright, since std::int64_t is a different built-in type on different
// platforms and QVariant has no constructor for some of them.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Whole hundredths of a money value, the fraction cut off.
qlonglong hundredths(const QVariant& v)
{
    return Money::fromDouble(v.toDouble()).raw() / 100;
}

// The value is inserted as it stands, so text must go through QuoteJSONString first; member("id",
// "7") gives "id":7.
QString member(const char* name, const QString& value)
{
    return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\":") + value;
}

QString header(const QStringList& members)
{
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// A null column becomes the JSON word null, so a table without a group is sent with "areaId":null.
QString number(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("null") : QString::number(v.toLongLong());
}

} // namespace

TOldNewChecks& programSplitChecks()
{
    // One list for the whole program: it outlives any single TKelvoDb, but it is held in memory
    // only and starts empty with each run.
    static TOldNewChecks list;
    return list;
}

// Only the parameters of the given connection are used. The scripter opens its own, and a failure
// to open leaves the constructor as an exception.
TKelvoDb::TKelvoDb(const fbsql::Connection& DB, std::int64_t WSId, QString varSymbol, QVariant AlcoholCRID,
                   int DefPayType, TZididuLogProcedure LogProcedure)
    : FDB(std::make_unique<fbsql::Connection>(DB.params())), FWSId(WSId), FVarSymbol(std::move(varSymbol)),
      FAlcoholCRID(std::move(AlcoholCRID)), FDefPayType(DefPayType), FLogProcedure(std::move(LogProcedure))
{
    FDB->open();
}

TKelvoDb::~TKelvoDb() = default;

TEntityType TKelvoDb::EntityTypeByTable(const QString& tableName)
{
    static const QHash<QString, TEntityType> types{{QStringLiteral("DIC_TABLES_GRP"), TEntityType::etArea},
                                                   {QStringLiteral("DIC_TABLES"), TEntityType::etTable},
                                                   {QStringLiteral("DIC_PRICE_LIST_GRP"), TEntityType::etCategory},
                                                   {QStringLiteral("DIC_PRICE_LIST_DT"), TEntityType::etDish},
                                                   {QStringLiteral("JOR_CHECKS"), TEntityType::etOrder}};
    // Padding and letter case of the stored name do not matter. A name outside the table counts as
    // etArea.
    return types.value(tableName.trimmed().toUpper(), TEntityType::etArea);
}

QString TKelvoDb::QuoteJSONString(const QString& text)
{
    QString s = text;
    // Backslashes must be doubled first; done later, this would also double the ones added before
    // quotes and slashes.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('/'), QStringLiteral("\\/"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

std::vector<TScript> TKelvoDb::GetScripts()
{
    // At most 50 rows are taken per call, oldest ID first, so changes go out in the order they
    // were queued. The rest follow once the sent rows are deleted.
    TResults rows;
    DBSelectRows(*FDB,
                 QStringLiteral("select first 50 ID, OPERATION, TABLE_ID, TABLE_NAME, TRIG_NAME, CHECK_TABLE_ID "
                                "from ZIDIDU_LOG_TABLE order by ID"),
                 {}, rows);
    std::vector<TScript> scripts;
    for (const TParams& r : rows) {
        TScript s;
        s.ScriptId = r.value(0).toLongLong();
        const int op = r.value(1).toInt();
        // Operation 1 is an update and 2 a deletion; any other value, null included, is an insert.
        s.ScriptType = op == 1 ? TScriptType::stUpd : op == 2 ? TScriptType::stDel : TScriptType::stIns;
        s.EntityId = r.value(2).toLongLong();
        s.EntityType = EntityTypeByTable(r.value(3).toString());
        s.TriggerName = r.value(4).toString().trimmed();
        // A deletion needs only the id, so no record is read and Json stays empty.
        if (s.ScriptType != TScriptType::stDel) {
            switch (s.EntityType) {
            case TEntityType::etArea: GetAreaScript(s); break;
            case TEntityType::etTable: GetTableScript(s); break;
            case TEntityType::etCategory: GetCategoryScript(s); break;
            case TEntityType::etDish: GetDishScript(s, -1, -1); break;
            case TEntityType::etOrder: GetOrdersScript(s, r.value(5)); break;
            }
        }
        scripts.push_back(std::move(s));
    }
    return scripts;
}

void TKelvoDb::GetAreaScript(TScript& Script)
{
    TParams r;
    if (DBSelectRow(*FDB, QStringLiteral("select ID, NAME from DIC_TABLES_GRP where ID = :ID"), {id(Script.EntityId)},
                    r) == 0) {
        // The record went away after the change was queued, so there is nothing to describe. An
        // insert of area 5 is then sent as a deletion of area 5; the other builders do the same.
        Script.ScriptType = TScriptType::stDel;
        return;
    }
    Script.Json = header({member("id", number(r.value(0))), member("name", QuoteJSONString(r.value(1).toString()))});
}

void TKelvoDb::GetTableScript(TScript& Script)
{
    TParams r;
    if (DBSelectRow(*FDB, QStringLiteral("select ID, NAME, GRP_ID from DIC_TABLES where ID = :ID"),
                    {id(Script.EntityId)}, r) == 0) {
        Script.ScriptType = TScriptType::stDel;
        return;
    }
    Script.Json = header({member("id", number(r.value(0))), member("name", QuoteJSONString(r.value(1).toString())),
                          member("areaId", number(r.value(2)))});
}

void TKelvoDb::GetCategoryScript(TScript& Script)
{
    TParams r;
    if (DBSelectRow(*FDB, QStringLiteral("select ID, NAME from DIC_PRICE_LIST_GRP where ID = :ID"),
                    {id(Script.EntityId)}, r) == 0) {
        Script.ScriptType = TScriptType::stDel;
        return;
    }
    Script.Json = header({member("id", number(r.value(0))), member("name", QuoteJSONString(r.value(1).toString()))});
}

void TKelvoDb::GetDishScript(TScript& Script, std::int64_t GrpId, std::int64_t TypePriceId)
{
    TParams r;
    if (DBSelectRow(*FDB,
                    QStringLiteral("select ID, NAME, DESCR, GRP_ID, PRICE, IS_ACTIVE from "
                                   "ZIDIDU_GET_DISH_DATA(:ID, :GRP_ID, :TP_ID, :WS_ID)"),
                    {id(Script.EntityId), id(GrpId), id(TypePriceId), id(FWSId)}, r) == 0 ||
        r.value(0).isNull()) {
        // A row whose ID is null is treated like no row at all.
        Script.ScriptType = TScriptType::stDel;
        return;
    }
    const QVariant price = r.value(4);
    // A dish is active only with a non-zero IS_ACTIVE and a price. Without a price it is still
    // sent, as inactive with price 0, because the member must hold a number.
    const bool active = !(r.value(5).toInt() == 0 || price.isNull());
    Script.Json = header({member("id", number(r.value(0))), member("name", QuoteJSONString(r.value(1).toString())),
                          member("description", QuoteJSONString(r.value(2).toString())),
                          member("categoryId", number(r.value(3))),
                          member("active", active ? QStringLiteral("true") : QStringLiteral("false")),
                          member("price", QString::number(price.isNull() ? 0 : hundredths(price)))});
}

void TKelvoDb::GetOrdersScript(TScript& Script, const QVariant& CheckTableID)
{
    TParams r;
    if (DBSelectRow(*FDB, QStringLiteral("select ID, NUM, TABLE_ID from JOR_CHECKS where ID = :ID"),
                    {id(Script.EntityId)}, r) == 0) {
        Script.ScriptType = TScriptType::stDel;
        return;
    }
    TResults lines;
    // Only lines listed in ZIDIDU_LOG_TABLE_DT for this very queue row are sent: TABLE_ID is bound
    // to ScriptId, and the condition on it drops lines the left join found no partner for. Refused
    // lines are left out. With a null alcohol centre the comparison is never true, so no line is
    // marked as alcohol.
    DBSelectRows(*FDB,
                 QStringLiteral(
                     "select JCD.ID, G.ID as DISH_ID, G.NAME, JCD.CNT, JCD.PRICE, case when "
                     "PLG.CENTER_RESPONSIBLE_ID = :CR_ALCOHOL then 1 else 0 end as IS_ALCOHOL from JOR_CHECKS_DT JCD "
                     "left join DIC_GOODS G on G.ID = JCD.GOODS_ID left join DIC_PRICE_LIST_GRP PLG on PLG.ID = "
                     "JCD.PRICE_GROUP_ID left join ZIDIDU_LOG_TABLE_DT CCC on CCC.DT_ID = JCD.ID where JCD.HD_ID = :ID "
                     "and JCD.REFUSE_TIME is null and CCC.TABLE_ID = :TABLE_ID"),
                 {FAlcoholCRID, id(Script.EntityId), id(Script.ScriptId)}, lines);
    QStringList items;
    for (const TParams& l : lines) {
        // Three decimals, padded to eight characters: 1.5 becomes "   1.500". JSON allows blanks
        // before a number, but no decimal comma.
        const QString count = QString::asprintf("%8.3f", l.value(3).toDouble()).replace(QLatin1Char(','), QLatin1Char('.'));
        // The values go in with a single arg call, which fills all places in one pass; with
        // chained calls a "%1" inside a dish name would be taken for a place.
        items << QStringLiteral("{\"id\":%1,\"orderId\":%2,\"dishId\":%3,\"name\":%4,\"count\":%5,\"price\":%6,"
                                "\"alcohol\":%7}")
                     .arg(number(l.value(0)), QString::number(Script.EntityId), number(l.value(1)),
                          QuoteJSONString(l.value(2).toString()), count, QString::number(hundredths(l.value(4))),
                          l.value(5).toInt() == 1 ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // The table comes from the queue row, not from the cheque. The "items" member ends in an open
    // bracket that the last piece closes, so a cheque without lines gives an empty array.
    Script.Json = QLatin1Char('{') +
                  QStringList{member("id", number(r.value(0))), member("num", QuoteJSONString(r.value(1).toString())),
                              member("tableId", number(CheckTableID)), member("items", QStringLiteral("["))}
                      .join(QStringLiteral(", ")) +
                  items.join(QLatin1Char(',')) + QStringLiteral("]}");
}

void TKelvoDb::DelScript(std::int64_t ScriptId)
{
    DBExecValue(*FDB, QStringLiteral("delete from ZIDIDU_LOG_TABLE where ID = :ID"), {id(ScriptId)});
}

// Removes all queued rows of the cheque, whatever their operation, including ones queued after the
// last GetScripts.
void TKelvoDb::DelScriptByOrder(std::int64_t OrderId)
{
    DBExecValue(*FDB, QStringLiteral("delete from ZIDIDU_LOG_TABLE where TABLE_NAME = 'JOR_CHECKS' and TABLE_ID = :ID"),
                {id(OrderId)});
}

void TKelvoDb::SaveLastSend(const QString& Message, const QString& Result)
{
    // Only the result is cut to 1000 characters; the message is passed whole. Being a plain
    // update, it stores nothing if the row with ID 1 is absent.
    DBExecValue(*FDB,
                QStringLiteral("update ZIDIDU_LAST_RESULT set LAST_SEND_MESSAGE = :M, LAST_SEND_RESULT = :R "
                               "where ID = 1"),
                {Message, Result.left(1000)});
}

void TKelvoDb::SaveLastReceived(const QString& Message, const QString& Result)
{
    DBExecValue(*FDB,
                QStringLiteral("update ZIDIDU_LAST_RESULT set LAST_RECEIVED_MESSAGE = :M, "
                               "LAST_RECEIVED_RESULT = :R where ID = 1"),
                {Message, Result.left(1000)});
}

// Books one payment and splits the cheque when the payment does not cover it. True tells the
// caller to delete the payment and the order at the service; a database error raises instead, so
// both stay there and the payment is fetched again.
bool TKelvoDb::SaveOrderPayment(const TZididuPay& ZididuPay)
{
    TOldNewChecks& splits = programSplitChecks();
    // A payment booked before (the answer to its deletion was lost) counts as booked, so
    // that its deletion is asked again and nothing is booked twice.
    if (!DBExecValue(*FDB, QStringLiteral("select PAYMENT_ID from ZIDIDU_BOOKED_PAYMENTS where PAYMENT_ID = :ID"),
                     {id(ZididuPay.ID)})
             .isNull())
        return true;
    // A later payment still names the original order. With a split of 10 to 11 remembered, a
    // payment for order 10 is booked on cheque 11, where the unpaid lines went.
    const std::int64_t checkId = splits.GetCurrentID(ZididuPay.OrderId);
    if (DBExecValue(*FDB, QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :ID"), {id(checkId)}).toInt() == 1)
        return true;

    fbsql::Transaction tr(*FDB, fbsql::TransactionSet::Write);
    tr.start();
    // Booked with its documents or not at all; a second booking of the id fails here.
    DBExecValue(*FDB,
                QStringLiteral("insert into ZIDIDU_BOOKED_PAYMENTS (PAYMENT_ID, CHECK_ID) values (:PAYMENT_ID, :CHECK_ID)"),
                {id(ZididuPay.ID), id(checkId)}, &tr);
    // Asked of the original order; a split cheque copies the subdivision, so the answer holds for
    // it too.
    const QVariant service = DBExecValue(
        *FDB,
        QStringLiteral("select S.FRONT_SERVICE_ID from JOR_CHECKS JC left join DIC_SUBDIVISION S on S.ID = "
                       "JC.SUBDIVISION_ID where JC.ID = :ID"),
        {id(ZididuPay.OrderId)}, &tr);
    Money paidTotal;
    TCenterRespSumList centres;
    for (const TZididuPayDt& item : ZididuPay.Items) {
        // This adds up quantities, not money: items of 2 and 1.5 give 3.5, to be compared with the
        // cheque's summed CNT below.
        paidTotal = paidTotal + item.Count;
        TParams line;
        DBSelectRow(*FDB,
                    QStringLiteral("select JCD.GOODS_ID, JCD.CNT, JCD.PRICE, PLG.CENTER_RESPONSIBLE_ID from "
                                   "JOR_CHECKS_DT JCD left join DIC_PRICE_LIST_GRP PLG on PLG.ID = JCD.PRICE_GROUP_ID "
                                   "where JCD.ID = :ID"),
                    {id(item.OrderItemId)}, line, &tr);
        QVariant centre = line.value(3);
        // The subdivision's service goods take their centre from the workstation's option instead
        // of the price group. A blank option means no centre.
        if (!service.isNull() && !line.value(0).isNull() && line.value(0).toLongLong() == service.toLongLong()) {
            const QString c = DBSelectString(
                *FDB, QStringLiteral("select RESULT from WS_OPTION_GET('SERVICE_CENTER_RESP_ID', :WS_ID)"), {id(FWSId)},
                &tr);
            centre = c.trimmed().isEmpty() ? QVariant() : QVariant(c.trimmed().toLongLong());
        }
        // The share is the cheque line's price times the paid count, so 2 paid at 50 adds 100 to
        // the centre. A null centre passes 0 with the flag false.
        centres.AddCrSum(centre.toLongLong(), !centre.isNull(), Money::fromDouble(line.value(2).toDouble()) * item.Count);
    }
    const QString message = QStringLiteral(
        "update or insert into ZIDIDU_EMPLOYEE_MESSAGE (CHECK_ID, EMPLOYEE_ID, ALREADY_SEE) values (:CHECK_ID, null, 0) "
        "matching (CHECK_ID)");
    DBExecValue(*FDB, message, {id(checkId)}, &tr);

    const Money chequeCount = Money::fromDouble(
        DBExecValue(*FDB, QStringLiteral("select sum(CNT) from JOR_CHECKS_DT where HD_ID = :ID and REFUSE_TIME is null"),
                    {id(checkId)}, &tr)
            .toDouble());
    std::int64_t splitTo = 0;
    // Comparing raw values avoids floating-point equality. Any difference between the cheque's
    // quantity and the paid quantity leads to a split.
    if (chequeCount.raw() != paidTotal.raw()) {
        // Firebird generators stand outside transactions, so a booking that fails later merely
        // leaves a gap in the ids.
        const std::int64_t newId = DBGenID(*FDB, QStringLiteral("GEN_JOR_CHECKS_ID "), 1);
        const QString newNum =
            DBSelectString(*FDB, QStringLiteral("select NUMBER from GET_NUMBER(null, null, 'JOR_CHECKS')"));
        // The new cheque takes over group, shift, employee, subdivision, client and table, but
        // gets its own number, the current time and state 0.
        DBExecValue(*FDB,
                    QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, "
                                   "SUBDIVISION_ID, CLIENT_ID, TABLE_ID) select :NEW_ID, GRP_ID, :NEW_NUM, "
                                   "current_timestamp, 0, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, TABLE_ID "
                                   "from JOR_CHECKS where ID = :ID"),
                    {id(newId), newNum, id(checkId)}, &tr);
        DBExecValue(*FDB, message, {id(newId)}, &tr);
        TResults lines;
        DBSelectRows(*FDB, QStringLiteral("select ID, CNT from JOR_CHECKS_DT where HD_ID = :ID and REFUSE_TIME is null"),
                     {id(checkId)}, lines, &tr);
        for (const TParams& l : lines) {
            Money paid;
            // Several items may pay for the same line, so their counts are added up.
            for (const TZididuPayDt& item : ZididuPay.Items)
                if (item.OrderItemId == l.value(0).toLongLong())
                    paid = paid + item.Count;
            const Money cnt = Money::fromDouble(l.value(1).toDouble());
            // Only the unpaid rest moves: a line of 3 with 1 paid moves 2, an unpaid line moves
            // whole, and a fully paid one stays on the old cheque.
            if (cnt.raw() != paid.raw())
                DBExecValue(*FDB, QStringLiteral("execute procedure MOVE_GOODS(null, null, :NEW_ID, :OLD_DT_ID, :CNT)"),
                            {id(newId), l.value(0), Money::fromRaw(cnt.raw() - paid.raw()).toDouble()}, &tr);
        }
        splitTo = newId;
    }
    // One payment document per centre: 30 and 20 for centre 4 and 10 without a centre make two
    // calls, with 50 and 10. They go to checkId, which keeps the paid lines after a split.
    for (const TCenterRespSum& c : centres)
        DBExecValue(*FDB,
                    QStringLiteral("execute procedure ZIDIDU_CREATE_PAYMENT(:WS_ID, :DATE_TIME, :PAY_TYPE, :PAY_SUM, "
                                   ":ZIDIDU_ID, :CHECK_ID, :CR_ID, :MERCHANT_ID, :ACODE, :RRN, 0, '_', '_', "
                                   ":TERMINALID, :PAN, '')"),
                    {id(FWSId), ZididuPay.DateTime, FDefPayType, c.Sum.toDouble(), id(ZididuPay.ID), id(checkId),
                     c.HasID ? id(c.ID) : QVariant(), ZididuPay.MerchantId, ZididuPay.ApprovalCode, ZididuPay.Rrn,
                     ZididuPay.BankTerminalId, ZididuPay.Pan},
                    &tr);
    // An error in any step above skips this line and the split entry after it, so the list never
    // points to a cheque that was not stored.
    tr.commit();
    // Only a committed split sends later payments to the new cheque.
    if (splitTo != 0)
        splits.ReplaceNewID(checkId, splitTo);
    return true;
}

} // namespace tarvik::integrations
