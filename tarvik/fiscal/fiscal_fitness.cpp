// Fitness cheques: printed and returned on the device of their first fiscal line, through
// the ordinary per-device print and return.
#include "tarvik/fiscal/FiscalHotelFitness.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/fiscal_hotel_fitness_support.h"

namespace tarvik::fiscal {

namespace {

QVariant id(std::int64_t v)
{
    // Ids are wrapped as qlonglong explicitly because std::int64_t can be plain long on some
    // platforms, a type QVariant has no constructor of its own for.
    return QVariant::fromValue<qlonglong>(v);
}

QVariant ws()
{
    return id(CurrentSession().WSID());
}

} // namespace

void MarkFitnessChequeFiscal(std::int64_t fitnessChequeId)
{
    SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set IS_NONAME = 1 where ID = :ID"), {id(fitnessChequeId)});
}

// Returns true when the receipt was printed and also when there was nothing left to print; false
// means a refusal, a bonus equal to the sum, or an exception already shown to the operator. The
// early returns here leave ChangeSum as the caller set it.
bool FiscalPrintFitnessCheck(std::int64_t fitnessChequeId, Money& ChangeSum)
{
    try {
        const QVariant cheque = id(fitnessChequeId);
        const QVariant noBonus = moneyParam(Money());
        const ChequePaidSums paid = GetChequePaidSums(fitnessChequeId, QVariant(), true);
        TParams pair;
        // The ALREADY_PRINTED filter makes a repeated call harmless for printed lines: once none
        // is left, no pair comes back and the function ends with true before any device is
        // involved.
        if (SqlSelectRow(QStringLiteral("select distinct CENTER_RESP_ID, FISCAL_DEVICE_ID from "
                                        "GET_FTCHECK_GOODS_BY_DEVICE(:CHECK_ID, :WS_ID, :BONUS_PAY_SUM)  where "
                                        "ALREADY_PRINTED = 0 and FISCAL_DEVICE_ID is not null and FISCAL_DEVICE_ID > 0"),
                         {cheque, ws(), noBonus}, pair) == 0)
            return true;
        // A fitness cheque is one receipt: lines of other devices are not printed.
        const QVariant centre = pair.value(0);
        const std::int64_t deviceId = pair.value(1).toLongLong();
        TParams sums;
        // The conditions must stay the same as in the line query below, so that the totals
        // describe exactly the lines sent. A line with ORIGIN_SUM 200 and DISCOUNT_SUMM 20 adds
        // 180 to the first sum and 20 to the second.
        SqlSelectRow(QStringLiteral("select sum(ORIGIN_SUM - DISCOUNT_SUMM) as FISC_SUM, sum(DISCOUNT_SUMM) as "
                                    "DISC_SUMM  from GET_FTCHECK_GOODS_BY_DEVICE(:ID, :WS_ID, :BONUS_PAY_SUM)  where "
                                    "CENTER_RESP_ID = :CENTER_RESP_ID and FISCAL_DEVICE_ID = :FISCAL_DEVICE_ID and "
                                    "ALREADY_PRINTED = 0"),
                     {cheque, ws(), noBonus, centre, id(deviceId)}, sums);
        const Money fiscSum = moneyValue(sums.value(0));
        const Money discSumm = moneyValue(sums.value(1));
        auto lines = SqlOpenQuery(QStringLiteral("select * from GET_FTCHECK_GOODS_BY_DEVICE(:CHECK_ID, :WS_ID, "
                                                 ":BONUS_PAY_SUM) where CENTER_RESP_ID = :CENTER_RESP_ID and "
                                                 "FISCAL_DEVICE_ID = :FISCAL_DEVICE_ID and ALREADY_PRINTED = 0"),
                                  {cheque, ws(), noBonus, centre, id(deviceId)});
        lines->fetchAll();
        // The bonus is limited to the centre being printed. Conditions on B in the where clause
        // drop rows without a header, so the left join acts as an inner one.
        const Money bonus = moneyValue(SqlExecValue(
            QStringLiteral("select sum(BD.SUM_ROW) from JOR_BONUS_DT BD left join JOR_BONUS B on B.ID = BD.HD_ID where "
                           "BD.FT_CHECK_ID = :FT_CHECK_ID and BD.DOC_TYPE = 3 and B.CENTER_RESPONSIBLE_ID = :CR and "
                           "B.DOC_STATE = 0 and B.DOC_TYPE = 0"),
            {cheque, centre}));
        // With 180 to pay and 180 covered by bonus the receipt is refused with a warning; with 170
        // of bonus it goes on.
        if (bonus == fiscSum) {
            fiscalOperator().warning(QStringLiteral("fiscsum=fiscbonus"));
            return false;
        }
        const Money discSum = ReceiptDiscSum(discSumm, bonus);
        if (lines->isEmpty())
            return true;
        const auto terminal = GetBankTerminalTransaction(true, fitnessChequeId, centre);
        lines->first();
        const bool result = PrintChequeOnDevice(*lines, QString(), terminal ? &*terminal : nullptr, discSum, paid.cash,
                                                paid.card, paid.bank, Money(), paid.certificates, fitnessChequeId,
                                                bonus, deviceId, ChangeSum, true);
        // The mark follows a confirmed print, so a refused receipt leaves the table as it was. The
        // print may have moved the cursor, hence the rewind before ID is read.
        if (result) {
            lines->first();
            MarkFitnessChequeFiscal(lines->value(QStringLiteral("ID")).toLongLong());
        }
        return result;
    } catch (const std::exception& e) {
        showFiscalException(e);
        return false;
    }
}

// Unlike the print, the search for the device does not filter on ALREADY_PRINTED, since the lines
// to be returned have normally been printed before.
bool FiscalReturnFitnessCheck(std::int64_t fitnessChequeId)
{
    try {
        const QVariant cheque = id(fitnessChequeId);
        TParams pair;
        if (SqlSelectRow(QStringLiteral("select distinct CENTER_RESP_ID, FISCAL_DEVICE_ID from "
                                        "GET_FTCHECK_GOODS_BY_DEVICE(:CHECK_ID, :WS_ID, :BONUS_PAY_SUM)  where "
                                        "FISCAL_DEVICE_ID is not null and FISCAL_DEVICE_ID > 0"),
                         {cheque, ws(), moneyParam(Money())}, pair) == 0)
            return true;
        const QVariant centre = pair.value(0);
        const std::int64_t deviceId = pair.value(1).toLongLong();
        // If part of the cheque was paid with bonus the operator has to agree first; a refusal
        // leaves before the device is used.
        if (!SqlExecValue(QStringLiteral("select first 1 1 from JOR_BONUS_DT where DOC_TYPE = 3 and FT_CHECK_ID = "
                                         ":DOC_ID"),
                          {cheque})
                 .isNull() &&
            !fiscalOperator().confirm(QStringLiteral("samepartpaybneedrer")))
            return false;
        auto lines = SqlOpenQuery(QStringLiteral("select * from GET_FTCHECK_GOODS_BY_DEVICE(:CHECK_ID, :WS_ID)"),
                                  {cheque, ws()});
        lines->fetchAll();
        if (lines->isEmpty())
            return true;
        const auto terminal = GetBankTerminalTransaction(true, fitnessChequeId, centre);
        const bool result = returnOrVoidOnMaria(deviceId, [&] {
            return ReturnChequeOnDevice(*lines, 0, nullptr, Money(), fitnessChequeId, deviceId, false, true,
                                        terminal ? &*terminal : nullptr);
        });
        // IS_FP_RETURN is set after the device has confirmed the return, so a failed attempt does
        // not count as returned.
        if (result)
            SqlExecValue(QStringLiteral("update JOR_FT_CHECKS F set F.IS_FP_RETURN = 1 where F.ID = :ID"), {cheque});
        return result;
    } catch (const std::exception& e) {
        showReturnException(e);
        return false;
    }
}

} // namespace tarvik::fiscal
