// Fiscal returns: one return receipt per (responsibility centre, device) of the return
// cheque's lines.
#include "common/dataset/open_query.h"
#include "common/fbexception/fbexception.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <QDateTime>

namespace tarvik::fiscal {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

} // namespace

// Prints one return receipt through the device's driver. WorkTr is passed on to the driver and is
// neither committed nor rolled back here.
bool ReturnChequeOnDevice(dataset::Query& lines, std::uint8_t PayType, fbsql::Transaction* WorkTr, Money BonusDiscCsum,
                          std::int64_t CheckID, std::int64_t DeviceID, bool HotelCheck, bool FitnessCheck,
                          const TTerminalTransaction* TerminalPayInfo)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    ReturnChequeArgs a;
    a.header = device.header;
    a.footer = device.footer;
    device.row.reset();
    // Type 0 counts as a successful return with no receipt, so it does not spoil the caller's
    // result. The test has to come before the one for known types, whose refusal is false.
    if (device.fiscalType == 0)
        return true;
    if (!isKnownFiscalType(device.fiscalType))
        return false;
    if (!fiscalTypeServes(device.fiscalType, FiscalOp::Return)) {
        refuseOperation(device);
        return false;
    }
    auto driver = driverOrRefuse(device);
    if (!driver)
        return false;
    a.lines = &lines;
    a.payType = PayType;
    a.workTr = WorkTr;
    a.bonusDiscCsum = BonusDiscCsum;
    a.chequeId = CheckID;
    a.deviceId = DeviceID;
    a.hotelCheck = HotelCheck;
    a.fitnessCheck = FitnessCheck;
    a.terminalPayInfo = TerminalPayInfo;
    // The driver gets the set at its first row, wherever the caller left the cursor.
    lines.first();
    bool r = false;
    try {
        r = driver->returnCheck(a);
    } catch (const ReceiptOutcomeUnknown& e) {
        // Returns at once, so the driver's error text below is not shown on top of the question.
        return askReceiptPrinted(e);
    }
    // Only for this family is the driver's text shown here after a false answer; for other types
    // false is returned without a message from this function.
    if (!r && isMiniFP81Family(device.fiscalType))
        fiscalOperator().errorText(driver->errorMsg(), QString());
    return r;
}

// All reads go through WorkTr, so they see what the caller has changed in it but not yet
// committed. The transaction stays the caller's to finish, also after a false answer.
bool FiscalReturnCheck(std::uint8_t PayType, fbsql::Transaction* WorkTr, std::int64_t CheckID, Money OldCheckSum,
                       Money BonusPayment, std::int64_t SoldCheckID)
{
    const QVariant ws = id(CurrentSession().WSID());
    bool result = true;
    try {
        // The current time serves when no sold cheque is given. With a SoldCheckID above zero, the
        // goods query below gets that cheque's own date as DOC_DATE.
        QVariant docDate = QDateTime::currentDateTime();
        if (SoldCheckID > 0)
            docDate = SqlExecValue(QStringLiteral("select DATE_TIME from JOR_CHECKS where ID = :ID"), {id(SoldCheckID)},
                                   WorkTr);
        TResults pairs;
        // There is no ALREADY_PRINTED condition here, unlike in printing, so lines with that mark
        // are returned too.
        SqlSelectRows(QStringLiteral("select distinct CENTER_RESP_ID, FISCAL_DEVICE_ID from "
                                     "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID)  where FISCAL_DEVICE_ID is "
                                     "not null and FISCAL_DEVICE_ID > 0"),
                      {id(CheckID), ws}, pairs, WorkTr);
        for (const TParams& pair : pairs) {
            const QVariant centre = pair.value(0);
            const std::int64_t deviceId = pair.value(1).toLongLong();
            auto lines = DBOpenQuery(*mainConnection(),
                                     QStringLiteral("select * from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID, "
                                                    ":DOC_DATE, null, 0, 0) where FISCAL_DEVICE_ID = "
                                                    ":FISCAL_DEVICE_ID and CENTER_RESP_ID = :CENTER_RESP_ID"),
                                     {id(CheckID), ws, docDate, id(deviceId), centre}, WorkTr);
            lines->fetchAll();
            // The pairs were read without the date and the other arguments used for the lines, so
            // a pair may turn out empty; it is skipped and leaves the result as it is.
            if (lines->isEmpty())
                continue;
            // Takes this device's and centre's part of the bonus discount, worked out by the
            // procedure from the old cheque sum and the bonus payment. It is negated in the call
            // below: a part of 15.00 reaches the driver as -15.00, the same sign ReceiptDiscSum
            // gives when printing.
            const Money bonus = moneyValue(SqlExecValue(
                QStringLiteral("select sum(BONUS_DISCOUNT) as BONUS_SUM from GET_CHECK_F_GOODS_BY_DEVICE_EX(:ID, "
                               ":WS_ID,  null, :OLD_CHECK_SUM, :BONUS_PAYMENT, 0) where FISCAL_DEVICE_ID = "
                               ":FISCAL_DEVICE_ID  and CENTER_RESP_ID = :CENTER_RESP_ID"),
                {id(CheckID), ws, moneyParam(OldCheckSum), moneyParam(BonusPayment), id(deviceId), centre}, WorkTr));
            const auto terminal = GetBankTerminalTransaction(false, CheckID, centre);
            // A receipt that failed keeps the return from counting as done, whatever
            // later devices answer.
            if (!ReturnChequeOnDevice(*lines, PayType, WorkTr, -bonus, CheckID, deviceId, false, false,
                                      terminal ? &*terminal : nullptr))
                result = false;
        }
    } catch (const std::exception& e) {
        // An exception ends the whole return, so the remaining devices are not tried, whereas a
        // plain false from one device lets the loop go on.
        showFiscalException(e);
        return false;
    }
    return result;
}

} // namespace tarvik::fiscal
