// The sale and return receipts of the MINI-FP81 family.
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"

#include "common/dataset/open_query.h"
#include "common/fbexception/fbexception.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"

#include <cmath>
#include <stdexcept>

namespace tarvik::fiscal {

namespace {

// A failure of the receipt that is not the device's own error list.
class ReceiptError : public std::runtime_error {
public:
    // Keeps the QString beside the standard text, so a handler can show the message without
    // converting it back.
    explicit ReceiptError(const QString& text) : std::runtime_error(text.toStdString()), message(text) {}
    QString message;
};

QVariant id(std::int64_t v)
{
    // The explicit qlonglong avoids an ambiguous QVariant constructor on platforms where
    // std::int64_t is long.
    return QVariant::fromValue<qlonglong>(v);
}

std::int64_t barcodeOf(dataset::Query& ds)
{
    // Zero stands for "no barcode" and is returned when the option is off, the field is absent or
    // null, or its text is not a whole number. Leading zeros are lost in the conversion.
    if (!fiscalOptionBool(QStringLiteral("FP_PRINT_BARCODE")))
        return 0;
    const auto f = ds.findField(QStringLiteral("BARCODE"));
    if (!f || f->isNull())
        return 0;
    bool ok = false;
    const qlonglong v = f->asString().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

int taxGroupOf(dataset::Query& ds)
{
    const int tg = ds.field(QStringLiteral("TG")).asInt();
    // Lines with TG 0 are left out of the receipt, so 100 is the way to sell a line in the
    // device's group 0. GetFiscalCode must get this converted value, not the raw field.
    return tg == 100 ? 0 : tg;
}

QString first17(const QString& s)
{
    // The cut is made before Comment escapes the text, so added backslashes do not count towards
    // the 17 characters.
    return s.left(17);
}

QString text(dataset::Query& ds, const QString& name)
{
    const auto f = ds.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

// "salefailed" with the line's code, name, quantity and price, then the device errors.
QString saleFailedText(dataset::Query& ds, double price, const QString& errors)
{
    QString format = fiscalMessage(QStringLiteral("salefailed"));
    // A text without its places still names the line.
    if (!format.contains(QLatin1String("%4")))
        format += QStringLiteral(" %1 %2 %3 %4");
    // All four values are filled in by a single arg call, so a percent sign in a goods name is not
    // read as another place.
    return format.arg(text(ds, QStringLiteral("CODE")), text(ds, QStringLiteral("GOODS_NAME")),
                      QString::number(ds.field(QStringLiteral("CNT")).asDouble()), TMiniFP81::FormatAmount(2, price)) +
           QStringLiteral("\r\n\r\n") + errors;
}

double moneyUnits(Money m)
{
    return m.toDouble();
}

} // namespace

// Works in two passes over the lines: the first registers the goods, the second sells them inside
// the receipt, after which the payments are sent. The unnamed sum is not used; reductions come
// from each line's DISCOUNT_SUMM and from Bonuses. ChangeSum is read as the change due and set to
// zero where the cash payment has included it.
bool MiniFP81PrintCheck(std::uint8_t FiscalType, dataset::Query& ds, const QString& Descr, double, double Cash,
                        double Card, double Credit, double Bank, std::int64_t CheckID, double Bonuses,
                        std::int64_t DeviceID, const TTerminalTransaction* TerminalPayInfo, Money& ChangeSum,
                        bool FitnessCheck)
{
    auto row = LoadFiscalDeviceRow(DeviceID);
    // An empty result covers a missing row, a missing field and a null one alike, and each use
    // picks its own fallback: the credit type is mandatory, the bank type falls back to 1 and the
    // port to 0.
    const auto rowInt = [&](const char* name) -> std::optional<int> {
        if (!row || row->isEmpty())
            return std::nullopt;
        const auto f = row->findField(QString::fromLatin1(name));
        if (!f || f->isNull())
            return std::nullopt;
        return f->asInt();
    };
    const bool note = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    const FiscalGlobalOptions global = fiscalGlobalOptions();
    const bool rate = global.useCurrencyRate == 1;

    int creditType = 0;
    if (Credit > 0) {
        // Checked before the driver is created, so a missing credit type stops the cheque without
        // a command reaching the device.
        const auto c = rowInt("CREDIT_ID");
        if (!c || *c == 0)
            RaiseFBError(QString(), QStringLiteral("setcreditnvalue"));
        creditType = *c;
    }
    int bankType = 1;
    if (Bank > 0) {
        if (const auto b = rowInt("KFP_BANK_PAY_ID"); b && *b > 0)
            bankType = *b;
    }

    // The driver counts its types from 0, so fiscal type 8 becomes 0 and 12 becomes 4. This
    // function owns the driver; on an exception its destructor closes a port that is still open.
    auto fp = TMiniFP81::GetFP(rowInt("COM_NUM").value_or(0), static_cast<std::uint8_t>(FiscalType - 8), DeviceID);
    fp->ClearErrors();
    int printed = 0;
    int skipped = 0;
    if (!fp->OpenPort())
        RaiseFBError(fp->ErrorMsg());

    const auto priceOf = [&] {
        return rate ? fieldMoney(ds, QStringLiteral("PRICE_IN_RATE")) : fieldMoney(ds, QStringLiteral("ORIGIN_PRICE"));
    };
    // Both passes use this same test, so the lines sold are exactly those registered. The price
    // tested is ORIGIN_PRICE even when the line is sold at PRICE_IN_RATE.
    const auto sellable = [&] {
        return ds.field(QStringLiteral("TG")).asInt() > 0 && ds.field(QStringLiteral("CNT")).asDouble() > 0 &&
               fieldMoney(ds, QStringLiteral("ORIGIN_PRICE")) > Money();
    };

    // Goods registration before the cashier and the receipt: a failure here leaves no
    // open receipt behind.
    try {
        for (ds.first(); !ds.eof(); ds.next()) {
            if (!sellable())
                continue;
            const int tg = taxGroupOf(ds);
            const Money price = priceOf();
            const QString name = text(ds, QStringLiteral("GOODS_NAME"));
            // The receipt pass asks for the code again with the same name, tax group, price and
            // device. If the arguments differed between the two passes, the receipt could name a
            // good that was not registered.
            const int code = GetFiscalCode(name, static_cast<std::uint8_t>(tg), price, DeviceID);
            const qlonglong count =
                SqlExecValue(QStringLiteral("select count(*) from FISCAL_GOODS where DEVICE_ID = :DEVICE_ID"),
                             {id(DeviceID)})
                    .toLongLong();
            // Both limits are inclusive: 16384 goods and the code 999999 still pass. The first
            // limit exceeded ends the loop by throwing, before this line is registered.
            for (const auto& [tooMany, key] : {std::pair{count > 16384, QStringLiteral("fp54maxgoodscnt")},
                                               std::pair{code > 999999, QStringLiteral("fp54maxgoodcode")}}) {
                if (tooMany) {
                    const QString msg = fiscalMessage(key);
                    fp->SaveLogStr(QStringLiteral("Error=") + msg);
                    throw ReceiptError(msg);
                }
            }
            if (!fp->AddGood(code, moneyUnits(price), name, tg, barcodeOf(ds))) {
                // The message is taken before the port is closed, because a failing close command
                // would add its own code to the list.
                const QString msg = fp->ErrorMsg();
                fp->ClosePort();
                throw ReceiptError(msg);
            }
        }
    } catch (const ReceiptError&) {
        fp->ClosePort();
        throw;
    } catch (const std::exception& e) {
        fp->ClosePort();
        // Other exceptions become a ReceiptError too, so callers of this pass meet one type. The
        // text of a UFBException is taken from its own message rather than from what().
        const auto* fb = dynamic_cast<const UFBException*>(&e);
        throw ReceiptError(fb ? fb->message() : QString::fromUtf8(e.what()));
    }

    // Outside both try blocks: the receipt is not open yet, so nothing has to be cancelled and the
    // driver's destructor closes the port.
    if (!fp->AddCashier())
        RaiseFBError(fp->ErrorMsg());

    // Tells a refused payment from other failures. After a refused payment the receipt is not
    // cancelled and the port is just closed; after another failed command VoidCheck cancels it.
    bool payFail = false;
    bool result = false;
    try {
        if (!fp->OpenRecepient(0))
            RaiseFBError(fp->ErrorMsg());
        // The registration pass left the dataset at its end; the note takes its fields from the
        // first line.
        ds.first();
        // A refused comment does not stop the sale. Its code stays in FErrors, though, so the
        // operator sees it at the end even when the receipt itself succeeded.
        if (note) {
            fp->Comment(fiscalMessage(QStringLiteral("number")) + QLatin1Char(' ') + text(ds, QStringLiteral("NUM")));
            if (!Descr.isEmpty()) {
                fp->Comment(Descr);
            } else {
                const QString job = text(ds, QStringLiteral("EMPLOYEE_JOB_TITLE_NAME"));
                if (!job.isEmpty())
                    fp->Comment(first17(job));
                fp->Comment(first17(text(ds, QStringLiteral("EMPLOYEE_CODE_NAME"))));
            }
            fp->Comment(QStringLiteral("---------------"));
            const std::int64_t client = ds.field(QStringLiteral("CLIENT_ID")).asInt64();
            // The bonus part is printed for a saved cheque whose client is not the default one,
            // and only while automatic bonus calculation is on.
            if (CheckID > 0 && global.bonusAutoCalc == 1 && client != global.defClient) {
                fp->Comment(first17(text(ds, QStringLiteral("CLIENT_CODE_NAME"))));
                fp->Comment(first17(fiscalMessage(QStringLiteral("bonusresived"))));
                const int docType = FitnessCheck ? 3 : 0;
                const auto paid = [&](int type) {
                    const QVariant v = SqlExecValue(
                        QStringLiteral("select PAY_SUM from FRONT_PAYS_GET(:USER_ID, :WS_ID, :TYPE_, :ID, "
                                       ":NOT_RESERV, :DOC_TYPE)"),
                        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), type, id(CheckID), 0, docType});
                    return v.isNull() ? 0.0 : v.toDouble();
                };
                const double s0 = paid(0);
                const double s1 = paid(1);
                const double clientPercent = ds.field(QStringLiteral("CLIENT_BONUS_PERCENT")).asDouble();
                // The client's own percentage wins; zero means that none is set and the global one
                // applies.
                const double percent = clientPercent != 0 ? clientPercent : global.bonusPercent;
                // With sums of 80 and 20 and 5 percent, 5.00 is accrued.
                const double accrued = static_cast<double>(RoundToDecimals(2, (s0 + s1) * percent / 100));
                fp->Comment(QString::number(accrued));
                fp->Comment(first17(fiscalMessage(QStringLiteral("bonussaldo"))));
                const double saldo = ds.field(QStringLiteral("CLIENT_BONUS_SALDO")).asDouble();
                // Continuing that example, a previous balance of 50 with 10 returned by
                // GetFrontPaySum gives 50 - 10 + 5 = 45.
                const double balance = static_cast<double>(
                    RoundToDecimals(2, saldo - GetFrontPaySum(3, false, nullptr, CheckID) + accrued));
                fp->Comment(QString::number(balance));
                fp->Comment(QStringLiteral("---------------"));
            }
        }

        for (ds.first(); !ds.eof(); ds.next()) {
            if (!sellable()) {
                // One skipped line is enough to make the receipt "mixed": its total is then lower
                // than the cheque's, and the payment branch below must not send the cheque's sums.
                ++skipped;
                continue;
            }
            const int tg = taxGroupOf(ds);
            const Money price = priceOf();
            ++printed;
            const int code =
                GetFiscalCode(text(ds, QStringLiteral("GOODS_NAME")), static_cast<std::uint8_t>(tg), price, DeviceID);
            bool r = fp->Sale(code, ds.field(QStringLiteral("CNT")).asDouble(), moneyUnits(price));
            if (!FitnessCheck) {
                // Excise stamps are looked up by the line's ID and printed right after its sale.
                // The first one refused ends the receipt with the line named in the message.
                auto excises =
                    DBOpenQuery(*mainConnection(), QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                                {id(ds.field(QStringLiteral("ID")).asInt64())});
                for (excises->first(); !excises->eof(); excises->next()) {
                    r = fp->PrintExcise(excises->field(0).asString());
                    if (!r)
                        throw ReceiptError(saleFailedText(ds, moneyUnits(price), fp->ErrorMsg()));
                }
            }
            // DISCOUNT_SUMM is what the line was reduced by: the device takes a reduction
            // as a negative value, as the return does.
            const Money discount = fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"));
            if (discount != Money())
                fp->DiscountMarkUp(-moneyUnits(discount), QString(), true);
            if (!r)
                throw ReceiptError(saleFailedText(ds, moneyUnits(price), fp->ErrorMsg()));
        }

        if (printed > 0) {
            const bool mixed = skipped > 0;
            const auto pay = [&](std::uint8_t type, const TTerminalTransaction* info, double sum) {
                if (!fp->Pay(type, 2, sum, info)) {
                    // Must be set before the raise, since the catch block below reads it to choose
                    // between cancelling and closing.
                    payFail = true;
                    RaiseFBError(fp->ErrorMsg());
                }
            };
            // Taken off the whole receipt before the subtotal is read. With lines of 100 and
            // bonuses of 10 the device then reports 90, which is what the payment parts must add
            // up to.
            if (Bonuses > 0 && !fp->DiscountMarkUp(-Bonuses, QString(), false))
                RaiseFBError(fp->ErrorMsg());
            // Sum 0 asks the device to take whatever is unpaid. The subtotal is not compared in
            // this branch, because it does not cover the skipped lines.
            if (mixed) {
                // The device's total differs from the pay parts: it takes the rest.
                if (Card > 0)
                    pay(2, TerminalPayInfo, 0);
                if (Bank > 0)
                    pay(static_cast<std::uint8_t>(bankType), nullptr, 0);
                if (Cash > 0)
                    pay(0, nullptr, 0);
                if (Credit > 0)
                    pay(static_cast<std::uint8_t>(creditType), nullptr, 0);
            } else {
                // With the currency rate on, the lines were sold at PRICE_IN_RATE, so the subtotal
                // is not compared with the cheque's sums and the payments below are sent as 0.
                if (!rate) {
                    double checkSum = 0;
                    double inCass = 0;
                    if (!fp->GetCurrentCheckSum(checkSum) || !fp->GetCurrentCashInCass(inCass))
                        RaiseFBError(fp->ErrorMsg());
                    // A receipt that differs from the cheque is never paid: a line the
                    // device took twice or missed shows here.
                    const std::int64_t deviceSum = std::llround(checkSum * 100);
                    // Both sums are compared as whole kopecks, because doubles that print alike
                    // may differ: 0.1 + 0.2 is not exactly 0.3, but both round to 30.
                    const std::int64_t chequeSum = std::llround((Cash + Card + Bank + Credit) * 100);
                    if (deviceSum != chequeSum) {
                        // The last device command succeeded, so the failure is marked by hand.
                        // Otherwise the catch block would close the port and leave the receipt
                        // open on the device instead of cancelling it.
                        fp->m_lastResult = false;
                        const QString msg = fiscalMessage(QStringLiteral("fpsubtotaldiffers")) +
                                            QStringLiteral("\r\n%1 - %2")
                                                .arg(TMiniFP81::FormatAmount(2, checkSum),
                                                     TMiniFP81::FormatAmount(2, Cash + Card + Bank + Credit));
                        fp->SaveLogStr(QStringLiteral("Error=") + msg);
                        throw ReceiptError(msg);
                    }
                    // The drawer must hold the change before the payment is sent: change of 30
                    // with 20 in the drawer stops the cheque here. As above, clearing m_lastResult
                    // makes the catch block cancel the receipt.
                    if (ChangeSum > Money::fromDouble(inCass)) {
                        fp->m_lastResult = false;
                        throw ReceiptError(fiscalMessage(QStringLiteral("nomoneyforchange")) + QStringLiteral("\r\n") +
                                           (Money::fromDouble(Cash) + ChangeSum).rounded(2).toPlainString() +
                                           QLatin1Char('-') + QString::number(checkSum));
                    }
                }
                if (Card > 0)
                    pay(2, TerminalPayInfo, rate ? 0 : Card);
                if (Bank > 0)
                    pay(static_cast<std::uint8_t>(bankType), nullptr, rate ? 0 : Bank);
                if (Cash > 0) {
                    double cash = Cash;
                    if (rate) {
                        cash = 0;
                        ChangeSum = Money();
                    }
                    // Cash is what the cheque costs and ChangeSum what goes back, so the device is
                    // told what was handed over: 70 plus 30 of change is sent as 100. With a
                    // currency rate both are zero and the device takes the rest.
                    pay(0, nullptr, cash + ChangeSum.toDouble());
                    ChangeSum = Money();
                }
                // Credit goes last with sum 0, so it takes what the other payments left: of 100
                // with 40 by card and 30 in cash, the remaining 30.
                if (Credit > 0)
                    pay(static_cast<std::uint8_t>(creditType), nullptr, 0);
            }
        }
        // Read before the port is closed or the receipt cancelled, because both send commands that
        // overwrite the last result.
        result = fp->lastResult();
        // A payment the device refused and then took as the rest without its data: the
        // receipt is closed, and the operator reads the device's reason.
        if (result && !fp->errors().isEmpty())
            fiscalOperator().errorText(fp->ErrorMsg(), QString());
    } catch (...) {
        row.reset();
        // VoidCheck is for a receipt still open after a failed command or a failed check, and it
        // closes the port itself when the driver has a device ID. The exception is then passed on
        // unchanged.
        if (!fp->lastResult() && !payFail)
            fp->VoidCheck();
        else
            fp->ClosePort();
        throw;
    }
    row.reset();
    if (!fp->lastResult() && !payFail)
        fp->VoidCheck();
    else
        fp->ClosePort();
    return result;
}

bool TMiniFP81::Return(dataset::Query& ds, Money BonusDiscCsum, std::uint8_t PayType, std::int64_t DeviceID,
                       bool HotelCheck, bool, std::int64_t, fbsql::Transaction* WorkTr,
                       const TTerminalTransaction* TerminalPayInfo)
{
    ClearErrors();
    const bool rate = fiscalGlobalOptions().useCurrencyRate == 1;
    // A return without a single line in a tax group has nothing for the device: it succeeds
    // without opening the port.
    bool any = false;
    for (ds.first(); !ds.eof(); ds.next())
        any = any || ds.field(QStringLiteral("TG")).asInt() > 0;
    if (!any)
        return true;
    int count = 0;
    if (!OpenPort())
        return false;
    bool result = false;
    // Every way out after the port is opened must pass here once. A failed last command cancels
    // the receipt first; VoidCheck may already have closed the port, in which case ClosePort does
    // nothing. With DeviceID 0 and no failure, the connection stays open.
    const auto closing = [&] {
        if (!m_lastResult)
            VoidCheck();
        if (DeviceID > 0)
            ClosePort();
    };
    try {
        if (!AddCashier() || !SendStr(QStringLiteral("open_receipt;1;"))) {
            closing();
            return false;
        }
        for (ds.first(); !ds.eof(); ds.next()) {
            if (ds.field(QStringLiteral("TG")).asInt() <= 0)
                continue;
            const int tg = taxGroupOf(ds);
            ++count;
            // Cut once, so that the code lookup and the registration see the same name.
            const QString name = text(ds, QStringLiteral("GOODS_NAME")).left(49);
            Money price =
                rate ? fieldMoney(ds, QStringLiteral("PRICE_IN_RATE")) : fieldMoney(ds, QStringLiteral("ORIGIN_PRICE"));
            // A return line may carry a negative price; the device gets the positive amount, and
            // the receipt type opened above marks it as a return.
            if (price < Money())
                price = -price;
            const int code = GetFiscalCode(name, static_cast<std::uint8_t>(tg), price, DeviceID);
            // Unlike in the sale, goods are registered while the receipt is open, so a failure
            // must go through closing() to cancel it. The codes survive the cancelling, and the
            // caller can read them after the false.
            if (!AddGood(code, price.toDouble(), name, tg, barcodeOf(ds))) {
                closing();
                return false;
            }
            if (!Sale(code, ds.field(QStringLiteral("CNT")).asDouble(), price.toDouble()))
                throw ReceiptError(ErrorMsg());
            auto excises =
                DBOpenQuery(*mainConnection(), QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                            {id(ds.field(QStringLiteral("ID")).asInt64())}, WorkTr);
            for (excises->first(); !excises->eof(); excises->next())
                if (!PrintExcise(excises->field(0).asString()))
                    throw ReceiptError(saleFailedText(ds, price.toDouble(), ErrorMsg()));
            const Money discount = fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"));
            if (discount != Money())
                DiscountMarkUp(-discount.toDouble(), QString(), true);
        }
        // Passed with its sign unchanged, unlike the line discounts: a negative sum reduces the
        // receipt and a positive one raises it.
        if (BonusDiscCsum != Money() && !DiscountMarkUp(BonusDiscCsum.toDouble(), QString(), false))
            RaiseFBError(ErrorMsg());
        if (count > 0) {
            if (PayType == 0) {
                double checkSum = 0;
                double inCass = 0;
                if (!GetCurrentCheckSum(checkSum) || !GetCurrentCashInCass(inCass))
                    throw ReceiptError(ErrorMsg());
                SaveLogStr(QStringLiteral("CurrCheckSum(%1) > CurrCashInCass(%2)").arg(checkSum).arg(inCass));
                // A cash return is paid out of the drawer, so a receipt of 50 with 30 in the
                // drawer is refused. Clearing m_lastResult makes closing() cancel the open
                // receipt.
                if (Money::fromDouble(checkSum) > Money::fromDouble(inCass)) {
                    m_lastResult = false;
                    const QString msg = fiscalMessage(QStringLiteral("nomoneyforchange"));
                    SaveLogStr(QStringLiteral("Error=") + msg);
                    throw ReceiptError(msg);
                }
            }
            // Sum 0 settles the whole receipt in one payment. The result is not tested here
            // because Pay leaves it in m_lastResult, and there, unlike in the sale, a refused
            // payment also cancels the receipt.
            if (PayType == 1)
                Pay(2, HotelCheck ? 2 : 3, 0, HotelCheck ? nullptr : TerminalPayInfo);
            else
                Pay(0, 3, 0, nullptr);
        }
        result = m_lastResult;
    } catch (...) {
        closing();
        throw;
    }
    closing();
    return result;
}

} // namespace tarvik::fiscal
