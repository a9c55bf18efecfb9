// The universal driver's class functions: one driver object per operation, made from the
// device row and freed with it.
#include "tarvik/fiscal/automation/uArtSoftUniversalDriver.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <functional>

namespace tarvik::fiscal {

namespace {

// Runs fiscal operations, each on a driver object that lives only for that call. Sales and returns
// share a pattern: read the device's last receipt number, mark the receipt as begun, send lines
// and payments, close. A failure goes to SettleAfterFailure, which has the number read again to
// decide whether the receipt is on the tape. Reports and other short operations go through plain
// or closing, which differ in whether the port is closed after an exception. The column helpers
// treat a missing field like a null.
QVariant column(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? QVariant(f->asString()) : QVariant();
}

QString text(dataset::Query& q, const char* name)
{
    return column(q, name).toString();
}

// A missing or null column reads as 0, so a line without TG is passed over just like one whose tax
// group is 0.
int number(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asInt() : 0;
}

// The device row; a device without a row reads every column as null.
std::unique_ptr<dataset::Query> deviceRow(std::int64_t deviceId)
{
    return SqlOpenQuery(QStringLiteral("select * from CFG_FISCALS where ID = :ID"),
                        {QVariant::fromValue<qlonglong>(deviceId)});
}

// Swallows std::exception only; anything else thrown still passes through.
template <class F> void ignoring(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        // Failures of the clean-up are not the operation's.
    }
}

// Create, Open, the operation, Close, free; an exception leaves without Close.
bool plain(dataset::Query& row, bool isCheckbox, const std::function<void(TArtSoftUniversalFiscalDriver&)>& op)
{
    TArtSoftUniversalFiscalDriver d(row, isCheckbox);
    d.Open();
    op(d);
    d.Close();
    return true;
}

// Create, Open, the operation, then Close with its errors ignored, also after a failure.
template <class R>
R closing(dataset::Query& row, bool isCheckbox, const std::function<R(TArtSoftUniversalFiscalDriver&)>& op)
{
    TArtSoftUniversalFiscalDriver d(row, isCheckbox);
    try {
        d.Open();
        // The result is taken before the port is closed, so a failing Close cannot lose it.
        R r = op(d);
        ignoring([&] { d.Close(); });
        return r;
    } catch (...) {
        ignoring([&] { d.Close(); });
        throw;
    }
}

} // namespace

bool TArtSoftUniversalFiscalDriver::SettleFailedReceipt(int lastNum, TCheckType type)
{
    if (FTest)
        return false;
    Log(QStringLiteral("LastReceiptNum after a failure"));
    bool read = false;
    int now = 0;
    // A false result, a value that is not an integer and an exception all leave read false, so a
    // now of 0 is not mistaken for the device's answer.
    try {
        if (FFiscal->call(QStringLiteral("LastReceiptNum"), {}))
            now = FFiscal->value().toInt(&read);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read)
        throw ReceiptOutcomeUnknown(QString::number(lastNum));
    Log(QStringLiteral("LastReceiptNum=%1").arg(now));
    // With lastNum 41, a reading of 42 means the receipt was registered, while 41 means it was not
    // and has to be voided below.
    if (now > lastNum)
        return true;
    // The two calls are guarded separately: when the receipt is already open the open is refused,
    // and the void must still be tried.
    ignoring([&] { OpenCheck(type, QString()); });
    ignoring([&] { RefuseCheck(); });
    return false;
}

// Must be called from inside a catch block, because the bare throw below re-raises the exception
// the caller is handling. With begun false no number is read, and the original failure goes on
// after the port is closed.
bool TArtSoftUniversalFiscalDriver::SettleAfterFailure(bool begun, int lastNum, TCheckType type, bool logPrinted)
{
    bool printed = false;
    try {
        printed = begun && SettleFailedReceipt(lastNum, type);
    } catch (const ReceiptOutcomeUnknown&) {
        // This path leaves by its own throw and would miss the Close below; the unknown outcome
        // replaces the original failure for the caller.
        ignoring([&] { Close(); });
        throw;
    }
    ignoring([&] { Close(); });
    if (!printed)
        throw;
    if (logPrinted)
        Log(QStringLiteral("The receipt number grew: the receipt is printed"));
    return true;
}

// The sale receipt. Lines without a positive tax group, count and price are passed over, and the
// device is opened at the first line that remains. True means the receipt was confirmed by the
// device's counters or there was nothing to register; false means the counters did not confirm it;
// other failures are raised.
bool TArtSoftUniversalFiscalDriver::PrintCheck(dataset::Query& ds, double, double cash, double card, double credit,
                                               double bank, double cert, bool IsCheckbox, std::int64_t, const QString&,
                                               double Bonuses, std::int64_t DeviceID,
                                               const TTerminalTransaction* TerminalPayInfo, Money& ChangeSum,
                                               bool FitnessCheck)
{
    auto row = deviceRow(DeviceID);
    const bool rate = fiscalGlobalOptions().useCurrencyRate == 1;
    TArtSoftUniversalFiscalDriver d(*row, IsCheckbox);
    // The row is released before any printing, so the driver must not read it after its
    // constructor.
    row.reset();
    bool begun = false;
    int lastNum = 0;
    try {
        ds.first();
        const QString num = text(ds, "NUM");
        d.Log(QStringLiteral("Check num = ") + num);
        bool opened = false;
        Money prevCash, afterCash;
        for (ds.first(); !ds.eof(); ds.next()) {
            const Money price = fieldMoney(ds, rate ? QStringLiteral("PRICE_IN_RATE") : QStringLiteral("ORIGIN_PRICE"));
            const Money cnt = fieldMoney(ds, QStringLiteral("CNT"));
            const int tg = number(ds, "TG");
            if (tg <= 0 || cnt <= Money() || price <= Money())
                continue;
            if (!opened) {
                d.Open();
                // Fiscal cash is read before the receipt opens, because the final test compares it
                // with the reading taken after the close.
                if (cash > 0) {
                    prevCash = d.FiscalCash();
                    d.Check();
                }
                lastNum = d.GetLastReceiptNum();
                d.Check();
                // A lost answer from here on may have begun the receipt.
                begun = true;
                QString employee;
                if (fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1)
                    employee = text(ds, "EMPLOYEE_CODE_NAME");
                d.OpenCheck(TCheckType::ctCheck, employee);
                d.PrintComment(fiscalMessage(QStringLiteral("fpchecknum")) + QStringLiteral(": ") + num);
                opened = true;
            }
            if (!FitnessCheck)
                d.SetExcises(column(ds, "ID"), IsCheckbox, nullptr);
            d.SetBarcode(column(ds, "BARCODE"), IsCheckbox);
            d.SetUKTZED(column(ds, "UKTZED"), IsCheckbox);
            // The discount changes sign on its way to the driver: a DISCOUNT_SUMM of 5.00 is sent
            // as -5.00.
            d.SaleGood(text(ds, "GOODS_NAME"), price.toDouble(), cnt.toDouble(), tg,
                       -fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM")).toDouble(), 0, column(ds, "GOODS_NAME_CLEAR"));
        }
        // Nothing to register: no receipt is begun, so none is paid or closed.
        if (!opened)
            return true;
        if (Bonuses > 0)
            d.ApplyCheckSale(-Bonuses);
        // In currency-rate mode each payment is sent with the amount 0, while the tests below
        // still use the real sums to choose which payments are made.
        const auto sent = [rate](double v) { return rate ? 0.0 : v; };
        if (cert > 0)
            d.PayCheck(sent(cert), d.FCertPayId, false, nullptr);
        if (credit > 0)
            d.PayCheck(sent(credit), 1, false, nullptr);
        if (card > 0) {
            // The terminal's record is the dispatcher's: its commission is read from a copy.
            TTerminalTransaction info = TerminalPayInfo ? *TerminalPayInfo : TTerminalTransaction{};
            d.PayCheck(sent(card), 3, IsCheckbox, TerminalPayInfo ? &info : nullptr);
        }
        if (bank > 0)
            d.PayCheck(sent(bank), d.FBankPayId, false, nullptr);
        if (cash > 0) {
            if (rate)
                ChangeSum = Money();
            // The change is added back so that the device gets the money handed over: cash 80.00
            // with ChangeSum 20.00 is sent as 100.00. ChangeSum is then zeroed for the caller.
            d.PayCheck(sent(cash + ChangeSum.toDouble()), 0, false, nullptr);
            ChangeSum = Money();
        }
        d.CloseCheck();
        int code = 0, codeEx = 0;
        // The codes are logged here because the outer handler may turn this failure into a success
        // if the receipt number grew.
        try {
            d.CheckError(code, codeEx, true);
        } catch (const EUniversalFiscalError& e) {
            d.Log(QStringLiteral("fiscalPrinter.CloseCheck error=") + QString::fromStdString(e.what()) +
                  QStringLiteral("\r\n") + QString::number(code) + QStringLiteral("\r\n") + QString::number(codeEx));
            throw;
        }
        if (cash > 0) {
            afterCash = d.FiscalCash();
            d.Check();
        }
        const int newNum = d.GetLastReceiptNum();
        d.Check();
        if (!d.FTest) {
            d.Log(QStringLiteral("Check num. LastReceiptNum=%1 NewLastReceiptNum=%2").arg(lastNum).arg(newNum));
            d.Log(QStringLiteral("Check sum. prevCashSum=%1 afterCashSum=%2")
                      .arg(prevCash.toPlainString(), afterCash.toPlainString()));
        }
        // Number 41 growing to 42 with cash going from 500.00 to 580.00 gives true; without a cash
        // part the number alone decides. Test mode has no real counters to compare, so it passes.
        const bool result = d.FTest || (newNum > lastNum && (cash == 0 || afterCash > prevCash));
        d.Log(QStringLiteral("Finish result =") + (result ? QStringLiteral("True") : QStringLiteral("False")));
        if (!result)
            ignoring([&] { d.RefuseCheck(); });
        ignoring([&] { d.Close(); });
        return result;
    } catch (const ReceiptOutcomeUnknown&) {
        // An outcome already known to be undecided goes up as it is, without asking for the number
        // again.
        ignoring([&] { d.Close(); });
        throw;
    } catch (...) {
        // Even a failure after the close, such as in the cash reading, returns true here when the
        // number has grown.
        return d.SettleAfterFailure(begun, lastNum, TCheckType::ctCheck, true);
    }
}

// The return receipt. Unlike the sale, it is opened as soon as there is a row, before the tax
// groups are looked at, and it is judged by the error check after the close, with the receipt
// number consulted only on failure.
bool TArtSoftUniversalFiscalDriver::PrintReturnCheck(dataset::Query& ds, Money BonusDiscCsum, std::uint8_t PayType,
                                                     bool IsCheckbox, std::int64_t DeviceID, bool HotelCheck,
                                                     bool FitnessCheck, fbsql::Transaction* WorkTr)
{
    auto row = deviceRow(DeviceID);
    TArtSoftUniversalFiscalDriver d(*row, IsCheckbox);
    row.reset();
    const bool rate = fiscalGlobalOptions().useCurrencyRate == 1;
    ds.first();
    bool begun = false;
    int lastNum = 0;
    try {
    if (!ds.eof()) {
        d.Open();
        // Read before the open, since settling a failure needs the number from before this
        // receipt.
        lastNum = d.GetLastReceiptNum();
        d.Check();
        begun = true;
        d.OpenCheck(TCheckType::ctReturn, QString());
    }
    for (; !ds.eof(); ds.next()) {
        const int tg = number(ds, "TG");
        if (tg <= 0)
            continue;
        const Money price = fieldMoney(ds, rate ? QStringLiteral("PRICE_IN_RATE") : QStringLiteral("ORIGIN_PRICE"));
        const double discount = fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM")).toDouble();
        d.SetExcises(column(ds, "ID"), IsCheckbox, WorkTr);
        d.SetBarcode(column(ds, "BARCODE"), IsCheckbox);
        d.SetUKTZED(column(ds, "UKTZED"), IsCheckbox);
        // Hotel and fitness refunds keep the discount's sign and others reverse it as the sale
        // does: 10.00 is sent as 10.00 for the former and as -10.00 for the latter.
        d.SaleGood(text(ds, "GOODS_NAME"), price.toDouble(), fieldMoney(ds, QStringLiteral("CNT")).toDouble(), tg,
                   HotelCheck || FitnessCheck ? discount : -discount, 0, column(ds, "GOODS_NAME_CLEAR"));
    }
    // The bonus part goes in with its own sign, where the sale sends its bonuses negated.
    if (BonusDiscCsum != Money())
        d.ApplyCheckSale(BonusDiscCsum.toDouble());
    // Payments are sent with the amount 0. PayType 1 becomes 3, the type the sale uses for its
    // card part, and values other than 0 and 1 send no payment.
    if (PayType == 0)
        d.PayCheck(0, 0, false, nullptr);
    else if (PayType == 1)
        d.PayCheck(0, 3, false, nullptr);
    d.CloseCheck();
    // Checked inside the try, so an error reported for the close is still settled by the receipt
    // number.
    d.Check();
    } catch (const ReceiptOutcomeUnknown&) {
        ignoring([&] { d.Close(); });
        throw;
    } catch (...) {
        return d.SettleAfterFailure(begun, lastNum, TCheckType::ctReturn, false);
    }
    // The receipt is printed: the port's close cannot undo it.
    ignoring([&] { d.Close(); });
    return true;
}

bool TArtSoftUniversalFiscalDriver::PrintReportX(dataset::Query& QrOptions, bool IsCheckbox)
{
    // With plain, a failing Close also reaches the caller, so true means that both the report and
    // the close went through.
    return plain(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) { d.ReportX(); });
}

bool TArtSoftUniversalFiscalDriver::PrintReportZ(dataset::Query& QrOptions, bool IsCheckbox)
{
    return plain(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) { d.ReportZ(); });
}

bool TArtSoftUniversalFiscalDriver::PrintArticule(dataset::Query& QrOptions, bool IsCheckbox)
{
    return plain(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) { d.ReportArticule(); });
}

bool TArtSoftUniversalFiscalDriver::PrintCopyCheck(dataset::Query& QrOptions, bool IsCheckbox)
{
    return plain(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) { d.CopyCheck(); });
}

bool TArtSoftUniversalFiscalDriver::PrintFullByDate(const QDate& DateFrom, const QDate& DateTo,
                                                    dataset::Query& QrOptions, bool IsCheckbox)
{
    return plain(QrOptions, IsCheckbox,
                 [&](TArtSoftUniversalFiscalDriver& d) { d.ReportFullByDate(DateFrom, DateTo); });
}

bool TArtSoftUniversalFiscalDriver::PrintShortByDate(const QDate& DateFrom, const QDate& DateTo,
                                                     dataset::Query& QrOptions, bool IsCheckbox)
{
    return plain(QrOptions, IsCheckbox,
                 [&](TArtSoftUniversalFiscalDriver& d) { d.ReportShortByDate(DateFrom, DateTo); });
}

bool TArtSoftUniversalFiscalDriver::PrintInOutSum(double Sum, bool IsCheckbox, dataset::Query& QrOptions)
{
    // Sum is passed on with its sign unchanged.
    return plain(QrOptions, IsCheckbox, [Sum](TArtSoftUniversalFiscalDriver& d) { d.InOutSum(Sum); });
}

bool TArtSoftUniversalFiscalDriver::PrintRefuseCheck(bool IsCheckbox, dataset::Query& QrOptions)
{
    return plain(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) { d.RefuseCheck(); });
}

bool TArtSoftUniversalFiscalDriver::PrintZeroCheck(dataset::Query& QrOptions, bool IsCheckbox)
{
    // With closing, a port that fails to close after the operation does not turn it into a
    // failure.
    return closing<bool>(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) {
        d.ZeroCheck();
        return true;
    });
}

bool TArtSoftUniversalFiscalDriver::IndicateStr(const QString& IndicateStr, dataset::Query& QrOptions, bool IsCheckbox)
{
    // An empty text is replaced by a line holding a space and a second line holding 0, so Indicate
    // is not given an empty string.
    const QString s = IndicateStr.isEmpty() ? QStringLiteral(" \r\n0") : IndicateStr;
    return closing<bool>(QrOptions, IsCheckbox, [&](TArtSoftUniversalFiscalDriver& d) {
        d.Indicate(s);
        return true;
    });
}

bool TArtSoftUniversalFiscalDriver::OpenShift(dataset::Query& QrOptions, bool IsCheckbox)
{
    // The answer is ExecuteOpenShift's own, so false can come back without an exception.
    return closing<bool>(QrOptions, IsCheckbox, [](TArtSoftUniversalFiscalDriver& d) { return d.ExecuteOpenShift(); });
}

} // namespace tarvik::fiscal
