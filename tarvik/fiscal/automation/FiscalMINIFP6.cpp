/*
 * Sends sales, returns, payments and reports to a cash register through one automation server
 * object that TMiniFP6 owns and reaches through sfp(). A sale runs in MiniFP6PrintCheck: optional
 * note lines, the goods with their discounts, the payments, then a look at the printer's last
 * error. A return runs in TMiniFP6::Return, which wraps returnCheque and annuls the cheque when it
 * fails. The wrapper reports a refusal as false, and the cheque procedure turns a refused sale,
 * discount or payment into an exception so that one catch block can annul. A payment whose answer
 * was lost ends in ReceiptOutcomeUnknown instead of an ordinary failure.
 */
#include "tarvik/fiscal/automation/FiscalMINIFP6.h"

#include "common/fbexception/fbexception.h"
#include "common/logging/event_viewer.h"
#include "common/util/text.h"
#include "tarvik/fiscal/automation/bridge_address.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <cmath>
#include <stdexcept>

namespace tarvik::fiscal {

namespace {

// One factory shared by the setter and the constructor. As a function-local static it is built on
// first use, so it does not depend on the order in which other globals are initialised.
MiniFP6Factory& factory()
{
    static MiniFP6Factory f;
    return f;
}

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

// A column that is absent and one that is NULL both read as 0, so a row without TG falls under the
// tax group checks below and is left off the cheque.
std::int64_t number(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asInt64() : 0;
}

QString text(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

QString cut17(const QString& s)
{
    return s.left(17);
}

// Default formatting drops trailing zeros: 12.50 is written as 12.5.
QString num(double v)
{
    return QString::number(v);
}

} // namespace

// Affects only wrappers constructed afterwards, because the constructor asks the factory once and
// keeps the server it got.
void setMiniFP6Factory(MiniFP6Factory f)
{
    factory() = std::move(f);
}

TMiniFP6::TMiniFP6(const TFiscalParams& device)
{
    const int n = device.comNum;
    // The constructor does not throw for a bad port: SFP stays null and ComPort 0, and the error
    // appears at the first call that goes through sfp().
    if (n < 1 || n > 8)
        return;
    SendToEventViewer(QStringLiteral("TMiniFP6.Create(%1)").arg(n));
    SFP = factory() ? factory()(device) : CreateMiniFP6Automation(bridgeAddressOf(device));
    ComPort = n;
}

TMiniFP6::~TMiniFP6() = default;

// Every server call goes through here, so a wrapper without a server throws instead of
// dereferencing null.
IMiniFP6Automation& TMiniFP6::sfp()
{
    if (!SFP)
        throw std::runtime_error("the MINI-FP6 has no port between 1 and 8");
    return *SFP;
}

bool TMiniFP6::Sale(const QString& Code, const QString& name, double Quantity, double Price, std::int32_t TaxGroup,
                    bool Show)
{
    // The arguments go in with one arg call, which substitutes them in a single pass; a goods name
    // containing "%1" is therefore logged as it stands.
    SendToEventViewer(QStringLiteral("TMiniFP6.Sale(%1,%2,%3,%4,%5,%6)")
                          .arg(Code, name, num(Quantity), num(Price), QString::number(TaxGroup), boolText(Show)));
    QString code = Code;
    double q = Quantity, p = Price;
    int tg = TaxGroup;
    return sfp().Sale_(ComPort, code, name.left(50), q, p, tg, true);
}

bool TMiniFP6::Disburse(const QString& Code, const QString& name, double Quantity, double Price,
                        std::int32_t TaxGroup, bool Show)
{
    SendToEventViewer(QStringLiteral("TMiniFP6.Disburse(%1,%2,%3,%4,%5,%6)")
                          .arg(Code, name, num(Quantity), num(Price), QString::number(TaxGroup), boolText(Show)));
    QString code = Code;
    double q = Quantity, p = Price;
    int tg = TaxGroup;
    bool show = Show;
    return sfp().Disburse_(ComPort, code, name.left(50), q, p, tg, show);
}

bool TMiniFP6::Pay(double Sum, std::int32_t Kind, double& Remainder)
{
    // Logged before the call, so the remainder shown is the caller's incoming value and not the
    // printer's answer.
    SendToEventViewer(
        QStringLiteral("SFP.Pay_(%1,%2,%3,true,%4)").arg(ComPort).arg(num(Sum)).arg(Kind).arg(num(Remainder)));
    double sum = Sum;
    int kind = Kind;
    return sfp().Pay_(ComPort, sum, kind, true, Remainder);
}

void TMiniFP6::Comment(const QString& msg)
{
    SendToEventViewer(QStringLiteral("TMiniFP6.Comment(") + msg + QLatin1Char(')'));
    sfp().Comment_(ComPort, msg, 0);
}

// The sign of Value picks the kind and the printer gets the absolute amount: -5.5 for a position
// goes out as D, S, G, 5.5, and 3 for the whole cheque as M, S, T, 3.
bool TMiniFP6::DiscountMarkUp(double Value, const QString& Comment, bool ApplyToPosition)
{
    // Nothing to send counts as success, since callers treat false as a refusal and raise an
    // error.
    if (Value == 0)
        return true;
    QString kind = Value < 0 ? QStringLiteral("D") : QStringLiteral("M");
    QString mode = QStringLiteral("S");
    QString scope = ApplyToPosition ? QStringLiteral("G") : QStringLiteral("T");
    double value = std::fabs(Value);
    QString comment = Comment;
    SendToEventViewer(QStringLiteral("SFP.DiscountMarkUp_(%1,%2,S,%3,%4,true,%5)")
                          .arg(ComPort)
                          .arg(kind, scope, num(value), comment));
    return sfp().DiscountMarkUp_(ComPort, kind, mode, scope, value, true, comment);
}

bool TMiniFP6::Avans(double Sum)
{
    return sfp().Avans_(ComPort, Sum);
}

bool TMiniFP6::Incass(double Sum)
{
    return sfp().Incass_(ComPort, Sum);
}

bool TMiniFP6::DayReport()
{
    return sfp().DayReport_(ComPort);
}

bool TMiniFP6::DayClrReport()
{
    return sfp().DayClrReport_(ComPort);
}

bool TMiniFP6::ArtReport()
{
    return sfp().ArtReport_(ComPort, QString(), QString());
}

bool TMiniFP6::PeriodicReport(const QDate& from, const QDate& to)
{
    // Dates travel as six digits, so 5 March 2024 is sent as 050324. An invalid QDate gives an
    // empty string.
    return sfp().PeriodicReport_(ComPort, ddmmyy(from), ddmmyy(to));
}

bool TMiniFP6::PeriodicRepShort(const QDate& from, const QDate& to)
{
    return sfp().PeriodicRepShort_(ComPort, ddmmyy(from), ddmmyy(to));
}

void TMiniFP6::PrintCopy()
{
    sfp().PrintCopy_(ComPort);
}

bool TMiniFP6::VoidCheck()
{
    SendToEventViewer(QStringLiteral("TMiniFP6.VoidCheck"));
    return sfp().AnnulCheck_(ComPort);
}

bool TMiniFP6::OpenBox()
{
    SendToEventViewer(QStringLiteral("SFP.OpenBox_(ComPort)"));
    return sfp().OpenBox_(ComPort);
}

// The first bar splits the text into the two display lines and later bars are dropped: "Sum|12|50"
// shows "Sum" and "1250". Both lines are sent on every call, the second one empty when there is no
// bar.
void TMiniFP6::Indicator(const QString& s)
{
    const qsizetype bar = s.indexOf(QLatin1Char('|'));
    QString line1 = bar < 0 ? s : s.left(bar);
    QString line2 = bar < 0 ? QString() : s.mid(bar + 1);
    line1.remove(QLatin1Char('|'));
    line2.remove(QLatin1Char('|'));
    sfp().Indicator_(ComPort, 0, line1);
    sfp().Indicator_(ComPort, 1, line2);
}

// An answer that is not a whole number becomes -1, so it cannot be mistaken for 0, which means no
// error to the cheque procedure.
std::int32_t TMiniFP6::LastError()
{
    bool ok = false;
    const int v = sfp().GetLastErr_().trimmed().toInt(&ok);
    return ok ? v : -1;
}

// Called while another failure is being reported, so an exception from the server, or from sfp()
// when there is none, is turned into an empty text and does not replace that failure.
QString TMiniFP6::ErrorMsg()
{
    QString t;
    try {
        t = MiniFP6ErrorText(sfp().GetLastErr_());
    } catch (const std::exception&) {
        t.clear();
    }
    SendToEventViewer(QStringLiteral("FP6 error = ") + t);
    return t;
}

bool TMiniFP6::Return(dataset::Query& ds, std::uint8_t PayType, std::int64_t DeviceID)
{
    bool payLost = false;
    try {
        const bool r = returnCheque(ds, PayType, DeviceID, payLost);
        // A refusal that came back as false leaves the cheque open just as an exception would, so
        // it is annulled here before the outcome is decided.
        if (!r)
            VoidCheck();
        if (!r && payLost)
            throw ReceiptOutcomeUnknown(QString());
        return r;
    } catch (const ReceiptOutcomeUnknown&) {
        // The one raised above comes after the annul, so it passes on without a second VoidCheck.
        throw;
    } catch (...) {
        // A failed call leaves no half cheque.
        try {
            VoidCheck();
        } catch (const std::exception&) {
            // The first failure is the one the operator must see.
        }
        throw;
    }
}

// Reads from the row the dataset stands on and does not rewind, so the caller must position it
// first. Refused goods or payments return false, a refused discount throws, and Return cleans up
// after both.
bool TMiniFP6::returnCheque(dataset::Query& ds, std::uint8_t PayType, std::int64_t DeviceID, bool& payLost)
{
    bool result = true;
    int counted = 0;
    double total = 0;
    for (; !ds.eof(); ds.next()) {
        const int tg = static_cast<int>(number(ds, QStringLiteral("TG")));
        if (tg <= 0)
            continue;
        ++counted;
        const double cnt = fieldMoney(ds, QStringLiteral("CNT")).toDouble();
        // Each line is rounded to kopecks before it is added: 12.34 x 0.333 = 4.10922 adds 4.11.
        // The sum is built from PRICE, while the line itself is sent with ORIGIN_PRICE and its
        // discount separately.
        total += std::round(fieldMoney(ds, QStringLiteral("PRICE")).toDouble() * cnt * 100) / 100;
        // After a refused line the loop only walks on; no further goods are sent.
        if (!result)
            continue;
        const QString name = text(ds, QStringLiteral("GOODS_NAME")).left(49);
        const Money price = fieldMoney(ds, QStringLiteral("ORIGIN_PRICE"));
        QString code = QString::number(GetFiscalCode(name, static_cast<std::uint8_t>(tg), price, DeviceID));
        double q = cnt, p = price.toDouble();
        int g = tg;
        bool flag = true;
        result = sfp().Disburse_(ComPort, code, name, q, p, g, flag);
        const Money disc = fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"));
        // DISCOUNT_SUMM is positive for a discount, while DiscountMarkUp expects a negative value
        // for one, hence the minus.
        if (disc != Money() && !DiscountMarkUp(-disc.toDouble(), QString(), true))
            RaiseFBError(ErrorMsg());
    }
    // With no fiscal line there is nothing to pay and the return succeeds; after a refusal no
    // payment is attempted.
    if (counted == 0 || !result)
        return result;
    // The same kinds MiniFP6PrintCheck uses for card (0) and cash (3).
    int kind = PayType == 1 ? 0 : 3;
    double remainder = 0;
    double sum = total;
    bool r = sfp().Pay_(ComPort, sum, kind, true, remainder);
    // A negative remainder is an amount still owed, so it is paid with a second call of the same
    // kind: -0.01 leads to a payment of 0.01.
    if (r && remainder < 0) {
        double rest = -remainder;
        r = sfp().Pay_(ComPort, rest, kind, true, remainder);
    }
    // Must be read right after the payment, because it describes the last call and the annul in
    // Return would be the next one.
    payLost = !r && sfp().answerUnknown();
    return r;
}

bool MiniFP6PrintCheck(dataset::Query& Lines, const QString& Descr, Money& ChangeSum, double, double Cash, double Card,
                       double Bank, double Credit, std::int64_t CheckID, double Bonus, std::int64_t DeviceID, bool)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    device.row.reset();
    TMiniFP6 fp(device);
    const bool note = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    const QString separator(15, QLatin1Char('-'));
    // The end of a cheque whose every call was answered: the printer's last error decides;
    // an error that cannot be read (its answer lost or refused) leaves the answered calls
    // standing.
    auto cleanUp = [&]() {
        // LastError has to run before lastErrorRead, which tells how that very reading went. An
        // error of 0 gives true, an error actually read from the printer annuls the cheque and
        // gives false.
        const int err = fp.LastError();
        if (err == 0 || !fp.lastErrorRead())
            return true;
        fp.VoidCheck();
        return false;
    };
    bool started = false, payLost = false;
    try {
        if (note) {
            // The note takes its number, employee and client from the first row.
            Lines.first();
            fp.Comment(fiscalMessage(QStringLiteral("number")) + QLatin1Char(' ') + text(Lines, QStringLiteral("NUM")));
            if (Descr.isEmpty()) {
                const QString job = text(Lines, QStringLiteral("EMPLOYEE_JOB_TITLE_NAME"));
                if (!job.isEmpty())
                    fp.Comment(cut17(job));
                fp.Comment(cut17(text(Lines, QStringLiteral("EMPLOYEE_CODE_NAME"))));
            } else {
                fp.Comment(Descr);
            }
            fp.Comment(separator);
            const FiscalGlobalOptions g = fiscalGlobalOptions();
            if (CheckID > 0 && g.bonusAutoCalc == 1 && number(Lines, QStringLiteral("CLIENT_ID")) != g.defClient) {
                fp.Comment(cut17(text(Lines, QStringLiteral("CLIENT_CODE_NAME"))));
                fp.Comment(cut17(fiscalMessage(QStringLiteral("bonusresived"))));
                double percent = fieldMoney(Lines, QStringLiteral("CLIENT_BONUS_PERCENT")).toDouble();
                if (percent == 0)
                    percent = g.bonusPercent;
                // Only cash and card earn a bonus. With Cash 80, Card 20 and 5 percent the accrual
                // is 5.00; an old balance of 50 with 10 spent is then printed as 50 - 10 + 5 = 45.
                const double accrued = (Cash + Card) * percent / 100;
                fp.Comment(num(static_cast<double>(RoundToDecimals(2, accrued))));
                fp.Comment(cut17(fiscalMessage(QStringLiteral("bonussaldo"))));
                const double saldo = fieldMoney(Lines, QStringLiteral("CLIENT_BONUS_SALDO")).toDouble();
                fp.Comment(num(static_cast<double>(RoundToDecimals(2, saldo - Bonus + accrued))));
                fp.Comment(separator);
            }
        }
        int sold = 0, skipped = 0;
        for (Lines.first(); !Lines.eof(); Lines.next()) {
            const int tg = static_cast<int>(number(Lines, QStringLiteral("TG")));
            const Money price = fieldMoney(Lines, QStringLiteral("ORIGIN_PRICE"));
            // Rows without a tax group, quantity or price cannot be sold on the printer. They are
            // counted, because the payments below depend on whether any were left out.
            if (tg < 1 || fieldMoney(Lines, QStringLiteral("CNT")) <= Money() || price <= Money()) {
                ++skipped;
                continue;
            }
            const int code =
                GetFiscalCode(text(Lines, QStringLiteral("GOODS_NAME")), static_cast<std::uint8_t>(tg), price, DeviceID);
            // Set before the call, so that a first sale which fails midway is annulled too.
            started = true;
            if (!fp.Sale(QString::number(code), text(Lines, QStringLiteral("GOODS_NAME")),
                         fieldMoney(Lines, QStringLiteral("CNT")).toDouble(), price.toDouble(), tg, true))
                RaiseFBError(fiscalMessage(QStringLiteral("salefailed"))
                                 .arg(text(Lines, QStringLiteral("CODE")), text(Lines, QStringLiteral("GOODS_NAME")),
                                      text(Lines, QStringLiteral("CNT")), text(Lines, QStringLiteral("ORIGIN_PRICE"))) +
                             QStringLiteral("\r\n\r\n") + fp.ErrorMsg());
            ++sold;
            // Sent straight after its own sale: the call names no line, so a later place would
            // attach the discount to other goods.
            const Money disc = fieldMoney(Lines, QStringLiteral("DISCOUNT_SUMM"));
            if (disc != Money() && !fp.DiscountMarkUp(-disc.toDouble(), QString(), true))
                RaiseFBError(fp.ErrorMsg());
        }
        if (sold > 0) {
            if (Bonus > 0 && !fp.DiscountMarkUp(-Bonus, QString(), false))
                RaiseFBError(fp.ErrorMsg());
            double remainder = 0;
            // With lines left out the printer's total is not ours: it takes the rest.
            const bool exact = skipped == 0;
            const auto pay = [&](double sum, int kind) {
                if (fp.Pay(sum, kind, remainder))
                    return;
                // Taken before ErrorMsg, which makes another server call and would change what
                // answerUnknown describes.
                payLost = fp.answerUnknown();
                RaiseFBError(fp.ErrorMsg());
            };
            if (Card > 0)
                pay(exact ? Card : 0, 0);
            if (Credit > 0)
                pay(exact ? Credit : 0, 1);
            if (Bank > 0)
                pay(exact ? Bank : 0, 2);
            remainder = std::fabs(remainder);
            if (Cash > 0) {
                // The printer is told what the customer handed over: Cash 47.50 with change 2.50
                // (raw 25000) gives (475000 + 25000) / 10000 = 50.00. Clearing ChangeSum also
                // keeps the drawer call below from running.
                pay((Cash * 10000 + static_cast<double>(ChangeSum.raw())) / 10000, 3);
                ChangeSum = Money();
            }
        }
        // Change still set here was not part of a cash payment, so the drawer has to be opened by
        // its own call.
        if (ChangeSum > Money())
            fp.OpenBox();
    } catch (...) {
        // A failed call leaves no half cheque, whatever the printer's last error says.
        if (started) {
            try {
                fp.VoidCheck();
            } catch (const std::exception&) {
                // The first failure is the one the operator must see.
            }
        }
        // A payment whose answer was lost may have closed the cheque: the printer cannot
        // be asked, so the operator reads the tape.
        if (payLost)
            throw ReceiptOutcomeUnknown(QString());
        throw;
    }
    // Stands outside the try, so a failing annul in it does not lead to a second one in the catch
    // block.
    return cleanUp();
}

void MiniFP6PrintZeroCheck(std::int64_t DeviceID, const QString& Text)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    TMiniFP6 fp(device);
    double remainder = 0;
    fp.Comment(Text);
    // A zero payment of the cash kind follows the text. Its result is not looked at, but an
    // exception reaches the caller.
    fp.Pay(0, 3, remainder);
}

} // namespace tarvik::fiscal
