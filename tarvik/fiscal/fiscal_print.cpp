// Fiscal cheque printing: a cheque split by (responsibility centre, device), checked for
// its pay parts and tax groups, printed on each device and marked.
#include "common/dataset/open_query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

namespace tarvik::fiscal {

namespace {

// The cast to qlonglong gives the parameter a 64-bit integer type that Qt knows, whatever type
// std::int64_t aliases on the platform.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}
QVariant wsId()
{
    return id(CurrentSession().WSID());
}

} // namespace

// The discount and the bonus are folded into one signed amount: 12.50 of discount and 7.50 of
// bonus give -20.00. A negative discount, that is a surcharge of 3.00 with no bonus, comes out as
// +3.00. Rounding is applied to the sum and not to each part.
Money ReceiptDiscSum(Money discSumm, Money bonus)
{
    return -(discSumm + bonus).rounded(2);
}

// Whatever the pays leave uncovered becomes credit: 100.00 less 30.00 cash and 50.00 card gives
// 20.00. Pays above the fiscal sum, such as 100.00 cash against 80.00, would give -20.00 and are
// cut to zero, so callers can test for credit with a plain "greater than zero".
Money ReceiptCredit(Money fiscalSum, Money cash, Money card, Money bank, Money bonus, Money certificates)
{
    const Money credit = (fiscalSum - cash - card - bank - bonus - certificates).rounded(2);
    return credit < Money() ? Money() : credit;
}

// Walks the whole set and leaves the cursor on the first row again, so the caller can go on
// reading it. The previous content of out is replaced, and it ends up empty when no row has a
// zero, which is what FiscalPrintCheck tests.
void ListRowsWithZeroField(dataset::Query& q, const QString& intField, const QString& textField, QString& out)
{
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        if (q.field(intField).asInt64() == 0)
            names << q.field(textField).asString();
    q.first();
    out = names.join(QStringLiteral("\r\n"));
}

namespace {

// Leaves the cursor past the last row and neither starts nor commits anything: the caller decides
// what else belongs to the same transaction.
void markLines(dataset::Query& lines, fbsql::Transaction* tr)
{
    for (lines.first(); !lines.eof(); lines.next()) {
        const int tg = lines.field(QStringLiteral("TG")).asInt();
        const QVariant fsi = lines.value(QStringLiteral("FISCAL_SUBDIV_ID"));
        const QVariant line = id(lines.field(QStringLiteral("ID")).asInt64());
        // Lines without a tax group, quantity or price are passed over and keep their stored
        // state.
        if (tg <= 0 || lines.field(QStringLiteral("CNT")).asDouble() <= 0 ||
            fieldMoney(lines, QStringLiteral("ORIGIN_PRICE")) <= Money())
            continue;
        // CAN_EDIT is raised just around the update of this one line and lowered again below, so a
        // marked line ends with 0 whatever it held before. The three statements must stay in this
        // order and in the same transaction.
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 1 where ID = :ID"), {line}, tr);
        // A null FISCAL_SUBDIV_ID keeps the subdivision the line already has.
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set SUBDIVISION_ID = coalesce(:FSI, SUBDIVISION_ID), "
                                    "IS_NONAME = 1, FISCAL_GROUP = :FISCAL_GROUP where ID = :ID"),
                     {fsi, tg, line}, tr);
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 0 where ID = :ID"), {line}, tr);
    }
}

} // namespace

// Commits the caller's transaction if it is active, so nothing may be added to it afterwards. Code
// that has more to write in the same transaction, as FiscalPrintCheck does, calls markLines
// instead.
void MarkChequeLinesFiscal(dataset::Query& lines, fbsql::Transaction* tr)
{
    markLines(lines, tr);
    if (tr && tr->isActive())
        tr->commit();
}

// A false answer has two meanings, told apart by messageShown: false means the centre has nothing
// to print, true means the operator was shown a refusal. The paid sums are filled in either case,
// but credit is set only once the goods and bank checks have passed. The bonus lowers the credit
// and is not handed back.
bool CheckCentreFiscalPayments(bool& messageShown, Money& bank, Money& cash, std::int64_t CheckID, Money& card,
                               Money& credit, Money& certificates, const QVariant& centre)
{
    messageShown = false;
    const ChequePaidSums paid = GetChequePaidSums(CheckID, centre, false);
    cash = paid.cash;
    card = paid.card;
    bank = paid.bank;
    certificates = paid.certificates;
    const Money bonus = paid.bonus;

    TParams row;
    // One row compares what is still to be printed with all the centre's lines. With lines of 50,
    // 30 and 20, the last already printed, it gives 2, 3, 80 and 100. For a centre without lines
    // the sums are null and the count reads as 0, which ends in the "nothing to print" answer
    // below.
    SqlSelectRow(
        QStringLiteral("select sum(case when (FISCAL_DEVICE_ID < 1) or (ALREADY_PRINTED = 1) then 0 else 1 end) as "
                       "FISCAL_GOODS_CNT,  count(*) as ALL_GOODS_CNT,  sum(case when (FISCAL_DEVICE_ID < 1) or "
                       "(ALREADY_PRINTED = 1) then 0 else ORIGIN_SUM - DISCOUNT_SUMM end) as FISCAL_SUM,  "
                       "sum(ORIGIN_SUM - DISCOUNT_SUMM) as ALL_SUM from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, "
                       ":WS_ID)  where CENTER_RESP_ID = :CENTER_RESP_ID"),
        {id(CheckID), wsId(), centre}, row);
    const qlonglong fiscalCount = row.value(0).toLongLong();
    const qlonglong allCount = row.value(1).toLongLong();
    const Money fiscalSum = moneyValue(row.value(2));
    if (fiscalCount == 0 || fiscalSum <= Money())
        return false;

    // Counts bank, cash, card and credit. Bonus and certificates are not kinds here, they just
    // reduce the credit: a fiscal sum of 100 with 60 in cash and 10 of bonus leaves 30 of credit,
    // hence two kinds.
    int kinds = 0;
    if (bank > Money()) {
        // The query is not limited to the centre: one unpaid line anywhere on the cheque, on a
        // device type outside these lists, refuses the bank pay. A line whose device has no
        // CFG_FISCALS row compares as null and does not match.
        const QVariant unpaid = SqlExecValue(
            QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) R  left join "
                           "CFG_FISCALS F on F.ID = R.FISCAL_DEVICE_ID where F.FISCAL_TYPE not in (1, 5, 8, 9, 11, 16) "
                           "and  not (F.FISCAL_TYPE = 99 and F.FISCAL_SUBTYPE in (2, 3, 4, 5)) and IS_PAYED = 0"),
            {id(CheckID), wsId()});
        if (unpaid.isValid() && !unpaid.isNull()) {
            fiscalOperator().error(QStringLiteral("cantprintfp"), QString());
            messageShown = true;
            return false;
        }
        ++kinds;
    }
    if (cash > Money())
        ++kinds;
    if (card > Money())
        ++kinds;
    credit = ReceiptCredit(fiscalSum, cash, card, bank, bonus, certificates);
    if (credit > Money())
        ++kinds;
    // The paid sums belong to the centre as a whole and are not split between its lines. A mixed
    // payment is therefore refused when some lines stay off the receipt, for example 2 printable
    // lines out of 3, while a single kind goes through.
    if (kinds >= 2) {
        if (fiscalGlobalOptions().useCurrencyRate != 0) {
            fiscalOperator().error(QStringLiteral("cantprintfewpaymentforcurrencyrate"), QString());
            messageShown = true;
            return false;
        }
        if (fiscalCount < allCount) {
            fiscalOperator().error(QStringLiteral("cantprintfp"), QString());
            messageShown = true;
            return false;
        }
    }
    return true;
}

// Gathers the arguments and hands them to the device's driver, writing nothing to the database
// itself: marking the lines after a true answer is the caller's part. Exceptions other than
// ReceiptOutcomeUnknown pass through to the caller.
bool PrintChequeOnDevice(dataset::Query& lines, const QString& Descr, const TTerminalTransaction* TerminalPayInfo,
                         Money DiscSum, Money cash, Money card, Money bank, Money credit, Money certificates,
                         std::int64_t CheckID, Money bonus, std::int64_t DeviceID, Money& ChangeSum, bool FitnessCheck)
{
    lines.first();
    TFiscalParams device = GetFiscalParams(DeviceID);
    PrintChequeArgs a;
    a.header = device.header;
    a.footer = device.footer;
    device.row.reset();
    a.printNote = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    if (!isKnownFiscalType(device.fiscalType))
        return false;
    auto driver = driverOrRefuse(device);
    if (!driver)
        return false;
    a.lines = &lines;
    a.descr = Descr;
    a.terminalPayInfo = TerminalPayInfo;
    a.discSum = DiscSum;
    a.cash = cash;
    a.card = card;
    a.bank = bank;
    a.credit = credit;
    a.certificates = certificates;
    a.bonus = bonus;
    a.chequeId = CheckID;
    a.deviceId = DeviceID;
    // Points at the caller's variable, so the driver can hand the change back through it during
    // the call.
    a.changeSum = &ChangeSum;
    a.fitnessCheck = FitnessCheck;
    try {
        return driver->printCheck(a);
    } catch (const ReceiptOutcomeUnknown& e) {
        // The answer stands in for the driver's result, so true here makes FiscalPrintCheck mark
        // the lines and register the pays as for a normal receipt.
        return askReceiptPrinted(e);
    }
}

// Each pair is printed and committed on its own, so a later failure leaves earlier receipts and
// their marks in place. The result then says false for the cheque as a whole, although part of it
// may be printed.
bool FiscalPrintCheck(const QString& Descr, const QWidget* deviceChecks, std::int64_t CheckID, Money& ChangeSum)
{
    const QString lineSql = QStringLiteral(
        "select * from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID, null, null, 0, 0) where CENTER_RESP_ID = "
        ":CENTER_RESP_ID and FISCAL_DEVICE_ID = :FISCAL_DEVICE_ID and ALREADY_PRINTED = 0");
    bool result = true;
    try {
        const ChequePaidSums whole = GetChequePaidSums(CheckID, QVariant(), false);
        int kinds = 0;
        // Unlike the count per centre, this one includes bonus and certificates. Cash 50 with
        // bonus 10 makes two kinds, and with goods on devices 3 and 4 the cheque is refused before
        // the first receipt is printed.
        for (Money m : {whole.cash, whole.card, whole.bank, whole.bonus, whole.certificates})
            kinds += m > Money() ? 1 : 0;
        const qlonglong devices =
            SqlExecValue(QStringLiteral("select count(distinct FISCAL_DEVICE_ID) from "
                                        "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where ALREADY_PRINTED = 0"),
                         {id(CheckID), wsId()})
                .toLongLong();
        if (kinds >= 2 && devices >= 2) {
            fiscalOperator().error(QStringLiteral("cantprintfpfewpays"), QString());
            return false;
        }
        TResults pairs;
        // The pairs are read in full before any printing, so marking lines in the loop does not
        // disturb the walk. Centre 1 on devices 3 and 4 and centre 2 on device 3 make three
        // receipts.
        SqlSelectRows(QStringLiteral("select distinct CENTER_RESP_ID, FISCAL_DEVICE_ID from "
                                     "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID)  where ALREADY_PRINTED = 0 and "
                                     "FISCAL_DEVICE_ID is not null and FISCAL_DEVICE_ID > 0"),
                      {id(CheckID), wsId()}, pairs);
        for (const TParams& pair : pairs) {
            const QVariant centre = pair.value(0);
            const std::int64_t deviceId = pair.value(1).toLongLong();
            Money bank, cash, card, credit, certificates;
            bool shown = false;
            if (!CheckCentreFiscalPayments(shown, bank, cash, CheckID, card, credit, certificates, centre)) {
                // A refusal with a message keeps the cheque open, whatever later
                // receipts do; a centre with nothing to print does not.
                if (shown)
                    result = false;
                continue;
            }
            TParams sums;
            // These sums cover one device of the centre, whereas the pays checked above cover the
            // whole centre.
            SqlSelectRow(
                QStringLiteral("select sum(ORIGIN_SUM - DISCOUNT_SUMM) as FISC_SUM, sum(DISCOUNT_SUMM) as "
                               "DISC_SUMM  from GET_CHECK_F_GOODS_BY_DEVICE_EX(:ID, :WS_ID, null, null, 0, 0)  "
                               "where CENTER_RESP_ID = :CENTER_RESP_ID and FISCAL_DEVICE_ID = "
                               ":FISCAL_DEVICE_ID and ALREADY_PRINTED = 0"),
                {id(CheckID), wsId(), centre, id(deviceId)}, sums);
            const Money fiscSum = moneyValue(sums.value(0));
            const Money discSumm = moneyValue(sums.value(1));
            auto lines = DBOpenQuery(*mainConnection(), lineSql, {id(CheckID), wsId(), centre, id(deviceId)});
            const Money bonus = moneyValue(SqlExecValue(
                QStringLiteral("select sum(BD.SUM_ROW) from JOR_BONUS_DT BD left join JOR_BONUS B on B.ID = BD.HD_ID "
                               "where BD.DOC_ID = :CHECK_ID and BD.DOC_TYPE = 0 and B.CENTER_RESPONSIBLE_ID = :CR and "
                               "B.DOC_STATE = 0 and B.DOC_TYPE = 0"),
                {id(CheckID), centre}));
            // A device the operator left unticked is skipped without turning the result false.
            if (!IsFiscalDeviceChecked(deviceChecks, deviceId) || deviceId < 1)
                continue;
            // When the bonus equals the receipt's sum nothing is left to pay, so the operator is
            // warned. The break also drops the pairs not yet reached.
            if (bonus == fiscSum) {
                fiscalOperator().warning(QStringLiteral("fiscsum=fiscbonus"));
                result = false;
                break;
            }
            const Money discSum = ReceiptDiscSum(discSumm, bonus);
            lines->fetchAll();
            if (lines->isEmpty())
                continue;
            const auto terminal = GetBankTerminalTransaction(false, CheckID, centre);
            QString noGroup;
            ListRowsWithZeroField(*lines, QStringLiteral("TG"), QStringLiteral("GOODS_NAME_CLEAR"), noGroup);
            if (!noGroup.isEmpty()) {
                fiscalOperator().errorText(fiscalMessage(QStringLiteral("emptytaxgroupforgoods")) +
                                               QStringLiteral("\r\n") + noGroup,
                                           QString());
                result = false;
                // Goods without a tax group stop all remaining pairs, whereas a failed print below
                // lets the next device try.
                break;
            }
            const bool printed =
                PrintChequeOnDevice(*lines, Descr, terminal ? &*terminal : nullptr, discSum, cash, card, bank, credit,
                                    certificates, CheckID, bonus, deviceId, ChangeSum, false);
            if (!printed) {
                result = false;
                continue;
            }
            // The receipt is on the device: its lines and its centre's pays change
            // together, or the failure is told.
            fbsql::Transaction tr(*mainConnection(), fbsql::TransactionSet::Write);
            // Started only after the device has answered, so this transaction is not held open
            // while the receipt prints.
            tr.start();
            // markLines and not MarkChequeLinesFiscal, which would commit before the pays are
            // registered.
            markLines(*lines, &tr);
            RegisterChequePays(centre, CheckID, &tr);
            tr.commit();
        }
    } catch (const std::exception& e) {
        // Ends the loop: pairs not yet reached are not printed, and those already committed stay
        // so.
        showFiscalException(e);
        return false;
    }
    return result;
}

} // namespace tarvik::fiscal
