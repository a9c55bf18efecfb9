#include "tarvik/fiscal/automation/Exellio.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <cmath>

namespace tarvik::fiscal {

namespace {

QString g_password = QStringLiteral("731962");

std::function<std::unique_ptr<IDatecs>()>& factory()
{
    static std::function<std::unique_ptr<IDatecs>()> f;
    return f;
}

std::unique_ptr<IDatecs> create()
{
    return factory() ? factory()() : CreateCoDatecs();
}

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

QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

void onPort(std::uint8_t port, int speed, const std::function<void(IDatecs&)>& commands)
{
    RunOnPort(*create(), port, speed, commands);
}

template <class F> void swallowing(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        // The failure before it is the one the operator is told.
    }
}

// The receipt's commands; whatever fails before the receipt is settled cancels it, so
// that no half receipt is left for the next one.
template <class F> void inReceipt(IDatecs& fp, F&& commands)
{
    try {
        commands();
    } catch (...) {
        swallowing([&] { fp.CancelReceipt(); });
        throw;
    }
}

// CloseFiscalReceipt whose lost answer is settled by closing once more: the printer
// either closes the receipt still open, or answers that none is open, the first close
// having printed it. Another refusal leaves it open and fails (the receipt is cancelled).
void closeSettled(IDatecs& fp)
{
    try {
        fp.CloseFiscalReceipt();
        return;
    } catch (const ExellioCallError& e) {
        if (!e.answerUnknown())
            throw;
    }
    try {
        fp.CloseFiscalReceipt();
    } catch (const ExellioCallError& e) {
        if (e.answerUnknown())
            throw ReceiptOutcomeUnknown(QString());
        if (e.code() != kExellioNoReceiptOpen)
            throw;
    }
}

// Sells the current row under its article code, programming the article when the
// printer does not know it.
void sellRow(IDatecs& fp, dataset::Query& q, int tg, std::int64_t deviceId)
{
    const Money price = fieldMoney(q, QStringLiteral("ORIGIN_PRICE"));
    const int code = GetFiscalCode(text(q, QStringLiteral("GOODS_NAME")), static_cast<std::uint8_t>(tg), price, deviceId);
    fp.GetArticle(code);
    if (fp.s1() == QLatin1String("F"))
        fp.SetArticle(code, tg, 1, price.toDouble(), g_password, text(q, QStringLiteral("GOODS_NAME")));
    fp.RegistrAndDisplayItem(code, fieldMoney(q, QStringLiteral("CNT")).toDouble(), 0, 0);
}

} // namespace

void setExellioPassword(const QString& password)
{
    g_password = password;
}

void setExellioFactory(std::function<std::unique_ptr<IDatecs>()> f)
{
    factory() = std::move(f);
}

bool ExellioPrintCheck(dataset::Query& Lines, const QString&, Money& ChangeSum, double DiscSum, double Cash,
                       double Card, double Credit, std::int64_t, double, std::int64_t DeviceID)
{
    const TFiscalParams device = GetFiscalParams(DeviceID);
    auto fp = create();
    int sold = 0, skipped = 0;
    bool opened = false;
    try {
    for (Lines.first(); !Lines.eof(); Lines.next()) {
        QVariant subdivision;
        int additional = 0;
        int tg = GetPriceGroupTaxGroup(Lines, subdivision, additional);
        if (tg <= 0 || fieldMoney(Lines, QStringLiteral("CNT")) <= Money() ||
            fieldMoney(Lines, QStringLiteral("ORIGIN_PRICE")) <= Money()) {
            ++skipped;
            continue;
        }
        if (tg == 9)
            tg = 0;
        if (sold == 0) {
            fp->OpenPort(device.comNum, device.br);
            // A lost answer may have opened it: from here a failure cancels it.
            opened = true;
            fp->OpenFiscalReceipt(1, g_password, 1);
        }
        ++sold;
        sellRow(*fp, Lines, tg, DeviceID);
    }
    // Nothing sold opened no port: there is no receipt to pay or close.
    if (sold == 0)
        return true;
    if (DiscSum != 0)
        fp->SubTotal(0, DiscSum);
    if (skipped > 0) {
        // The printer's total is not the cheque's: each part goes as it is, without change.
        if (Cash > 0)
            fp->Total(QString(), 1, Cash);
    } else if (Cash > 0) {
        fp->Total(QString(), 1, (Cash * 10000 + static_cast<double>(ChangeSum.raw())) / 10000);
        ChangeSum = Money();
    }
    if (Credit > 0)
        fp->Total(QString(), 2, Credit);
    if (Card > 0)
        fp->Total(QString(), 4, Card);
    closeSettled(*fp);
    } catch (const ReceiptOutcomeUnknown&) {
        swallowing([&] { fp->ClosePort(); });
        throw;
    } catch (...) {
        if (opened) {
            swallowing([&] { fp->CancelReceipt(); });
            swallowing([&] { fp->ClosePort(); });
        }
        throw;
    }
    // The receipt is printed: the port's close cannot undo it.
    swallowing([&] { fp->ClosePort(); });
    return true;
}

void ExellioPrintHotelLine(std::uint8_t PortNumber, int Speed, int Article, int TaxGroup, const QString& Name,
                           double Sum, double Discount, double Cash, double Card, double Credit)
{
    onPort(PortNumber, Speed, [&](IDatecs& fp) {
        if (Sum < 0)
            fp.OpenReturnReceipt(1, g_password, 1);
        else
            fp.OpenFiscalReceipt(1, g_password, 1);
        const double price = std::fabs(Sum);
        fp.GetArticle(Article);
        if (fp.s1() == QLatin1String("F"))
            fp.SetArticle(Article, TaxGroup, 1, price, g_password, Name);
        fp.RegistrAndDisplayItem(Article, 1, 0, 0);
        if (Discount != 0)
            fp.SubTotal(0, Discount);
        bool paid = false;
        for (const auto& [kind, amount] : {std::pair{1, Cash}, std::pair{2, Credit}, std::pair{4, Card}})
            if (amount > 0) {
                fp.Total(QString(), kind, amount);
                paid = true;
            }
        if (!paid)
            fp.Total(QString(), 1, 0);
        fp.CloseFiscalReceipt();
    });
}

int ExellioGetFiscalGroup(dataset::Query& lines, QVariant& subdivision)
{
    TParams row;
    SqlSelectRow(QStringLiteral("select FISCAL_GROUP, FISCAL_SUBDIVISION_ID from DIC_PRICE_LIST_GRP where ID = :ID"),
                 {lines.value(QStringLiteral("PRICE_GROUP_ID"))}, row);
    subdivision = row.value(1);
    return row.value(0).isNull() ? 0 : row.value(0).toInt();
}

bool ExellioReturnCheck(std::uint8_t PortNumber, int Speed, dataset::Query& Lines, double BonusDiscCsum,
                        std::int64_t DeviceID, bool HotelCheck)
{
    Lines.first();
    if (Lines.eof())
        return true;
    auto fp = create();
    fp->OpenPort(PortNumber, Speed);
    try {
        inReceipt(*fp, [&] {
            fp->OpenReturnReceipt(1, g_password, 1);
            for (Lines.first(); !Lines.eof(); Lines.next()) {
                QVariant subdivision;
                const int tg = HotelCheck ? static_cast<int>(number(Lines, QStringLiteral("TG")))
                                          : ExellioGetFiscalGroup(Lines, subdivision);
                if (tg <= 0)
                    continue;
                sellRow(*fp, Lines, tg, DeviceID);
            }
            if (BonusDiscCsum != 0)
                fp->SubTotal(0, BonusDiscCsum);
            fp->Total(QString(), 1, 0);
            closeSettled(*fp);
        });
    } catch (...) {
        swallowing([&] { fp->ClosePort(); });
        throw;
    }
    // The receipt is printed: the port's close cannot undo it.
    swallowing([&] { fp->ClosePort(); });
    return true;
}

void ExellioXReport(std::uint8_t PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.XReport(g_password); });
}

void ExellioZReport(std::uint8_t PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) {
        fp.ZReport(g_password);
        // The article numbers start afresh after the day close.
        fp.DelArticle(g_password, 0);
    });
}

void ExellioArtReport(std::uint8_t PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.PrintRepByArt(g_password, 1); });
}

void ExellioPeriodicReport(std::uint8_t PortNumber, int Speed, const QDate& from, const QDate& to)
{
    onPort(PortNumber, Speed, [&](IDatecs& fp) { fp.PrintRepByDateFull(g_password, ddmmyy(from), ddmmyy(to)); });
}

void ExellioPeriodicRepShort(std::uint8_t PortNumber, int Speed, const QDate& from, const QDate& to)
{
    onPort(PortNumber, Speed, [&](IDatecs& fp) { fp.PrintRepByDate(g_password, ddmmyy(from), ddmmyy(to)); });
}

bool ExellioInOut(std::uint8_t PortNumber, int Speed, double Sum)
{
    onPort(PortNumber, Speed, [&](IDatecs& fp) { fp.InOut(Sum); });
    return true;
}

void ExellioPrintCopy(std::uint8_t PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.MakeReceiptCopy(1); });
}

void ExellioVoidCheck(std::uint8_t PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.CancelReceipt(); });
}

void ExellioPrintZeroCheck(std::uint8_t PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.PrintNullCheck(); });
}

void ExellioIndicate(std::uint8_t PortNumber, int Speed, const QString& Text)
{
    const qsizetype bar = Text.indexOf(QLatin1Char('|'));
    QString upper = bar < 0 ? Text : Text.left(bar);
    QString lower = bar < 0 ? QString() : Text.mid(bar + 1);
    upper.remove(QLatin1Char('|'));
    lower.remove(QLatin1Char('|'));
    onPort(PortNumber, Speed, [&](IDatecs& fp) {
        fp.DisplayTextUL(upper);
        fp.DisplayTextLL(lower);
    });
}

} // namespace tarvik::fiscal
