#include "tarvik/fiscal/automation/uDatecsFP3141T.h"

#include "common/fiscal_link/datecs3141_automation.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <cmath>
#include <functional>

namespace tarvik::fiscal {

using fp3141t::IDatecs;

namespace {

QString text(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

// Opens the port, runs the commands and closes the port also when one fails.
void onPort(int port, int speed, const std::function<void(IDatecs&)>& commands)
{
    auto fp = fp3141t::CreateCoDatecs();
    fp->OpenPort(port, speed);
    try {
        commands(*fp);
    } catch (...) {
        try {
            fp->ClosePort();
        } catch (const std::exception&) {
            // The command's failure is the one to report.
        }
        throw;
    }
    fp->ClosePort();
}

// Writes the row's lines of text (separated by "|", else 38 characters a line) to the
// printer's lines first..last, and clears the line after them; an unchanged text is not
// written again. Without the note flag or a text the first line is cleared.
void syncLines(IDatecs& fp, int first, int readLast, int writeLast, const QString& rowText, bool note)
{
    QString joined;
    for (int line = first; line <= readLast; ++line) {
        fp.GetHeader(line);
        joined += fp.s1();
    }
    QString bare = rowText;
    bare.remove(QLatin1Char('|'));
    if (joined.compare(bare, Qt::CaseInsensitive) == 0)
        return;
    if (!note || rowText.isEmpty()) {
        fp.SetHeader(first, QString(), 0);
        return;
    }
    QString rest = rowText;
    int line = first;
    while (!rest.isEmpty() && line <= writeLast) {
        const qsizetype bar = rest.indexOf(QLatin1Char('|'));
        QString part;
        if (bar >= 0) {
            part = rest.left(bar).trimmed();
            rest = rest.mid(bar + 1);
        } else {
            part = rest.left(38);
            rest = rest.mid(38);
        }
        fp.SetHeader(line, part, 0);
        ++line;
    }
    fp.SetHeader(line, QString(), 0);
}

template <class F> void swallowing(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        // The failure before it is the one the operator is told.
    }
}

// CloseFiscalReceipt whose lost answer is settled by closing once more: the printer
// either closes the receipt still open, or answers that none is open, the first close
// having printed it.
void closeSettled(IDatecs& fp)
{
    try {
        fp.CloseFiscalReceipt();
        return;
    } catch (const fp3141t::Datecs3141Error& e) {
        if (!e.answerUnknown())
            throw;
    }
    try {
        fp.CloseFiscalReceipt();
    } catch (const fp3141t::Datecs3141Error& e) {
        if (e.answerUnknown())
            throw ReceiptOutcomeUnknown(QString());
        if (e.code() != fp3141t::kDatecsNoReceiptOpen)
            throw;
    }
}

// The receipt from its open to its close on an open port: whatever fails before the
// close is settled cancels the receipt (a lost answer to the open may have opened it),
// and the port is closed in any case; a port that will not close cannot undo a receipt.
template <class F> void receiptOnPort(IDatecs& fp, F&& commands)
{
    try {
        commands();
    } catch (const ReceiptOutcomeUnknown&) {
        swallowing([&] { fp.ClosePort(); });
        throw;
    } catch (...) {
        swallowing([&] { fp.CancelReceipt(0); });
        swallowing([&] { fp.ClosePort(); });
        throw;
    }
    swallowing([&] { fp.ClosePort(); });
}

} // namespace

bool DatecsPrintCheck(dataset::Query& lines, Money& ChangeSum, double discount, double cash, double card, double credit,
                      std::int64_t deviceId)
{
    const TFiscalParams device = GetFiscalParams(deviceId);
    const bool note = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    auto fp = fp3141t::CreateCoDatecs();
    fp->OpenPort(device.comNum, device.br);
    bool opened = false;
    int registered = 0, skipped = 0;
    try {
    syncLines(*fp, 1, 9, 8, device.header, note);
    syncLines(*fp, 10, 13, 12, device.footer, note);
    for (lines.first(); !lines.eof(); lines.next()) {
        QVariant subdivision;
        int additional = 0;
        int g = GetPriceGroupTaxGroup(lines, subdivision, additional);
        const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
        const Money price = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
        if (g <= 0 || cnt <= Money() || price <= Money()) {
            ++skipped;
            continue;
        }
        if (g == 9)
            g = 0;
        if (registered == 0) {
            opened = true;
            fp->OpenFiscalReceipt(1, 1, 0);
        }
        ++registered;
        const QString name = text(lines, "GOODS_NAME");
        const int code = GetFiscalCode(name, static_cast<std::uint8_t>(g), price, deviceId);
        fp->SetArticle(code, name, g, 1, 1, text(lines, "UNIT_NAME"));
        fp->RegistrItem(code, cnt.toDouble(), price.toDouble());
    }
    if (discount != 0)
        fp->AbsDiscSubTotal(discount);
    fp->SubTotal();
    if (registered > 0 && skipped > 0) {
        // The printer's total is not the cheque's: each part goes as it is, without change.
        if (cash > 0)
            fp->Total(0, cash);
    } else if (cash > 0) {
        fp->Total(0, cash + ChangeSum.toDouble());
        ChangeSum = Money();
    }
    if (credit > 0)
        fp->Total(3, credit);
    if (card > 0)
        fp->Total(1, card);
    closeSettled(*fp);
    } catch (const ReceiptOutcomeUnknown&) {
        swallowing([&] { fp->ClosePort(); });
        throw;
    } catch (...) {
        if (opened)
            swallowing([&] { fp->CancelReceipt(0); });
        swallowing([&] { fp->ClosePort(); });
        throw;
    }
    swallowing([&] { fp->ClosePort(); });
    return true;
}

bool DatecsReturnCheck(int PortNumber, int Speed, dataset::Query& lines, std::int64_t deviceId, double BonusDiscCsum)
{
    lines.first();
    if (lines.eof())
        return true;
    auto fp = fp3141t::CreateCoDatecs();
    fp->OpenPort(PortNumber, Speed);
    receiptOnPort(*fp, [&] {
    fp->OpenFiscalReceipt(1, 1, 1);
    qint64 kopecks = 0;
    for (; !lines.eof(); lines.next()) {
        const int tg = text(lines, "TG").toInt();
        if (tg <= 0)
            continue;
        const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
        const Money price = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
        const QString name = text(lines, "GOODS_NAME");
        const int code = GetFiscalCode(name, static_cast<std::uint8_t>(tg), price, deviceId);
        fp->SetArticle(code, name, tg, 1, 1, text(lines, "UNIT_NAME"));
        fp->RegistrItem(code, cnt.toDouble(), price.toDouble());
        kopecks += static_cast<qint64>(std::nearbyint(price.toDouble() * cnt.toDouble() * 100));
    }
    if (BonusDiscCsum != 0)
        fp->AbsDiscSubTotal(BonusDiscCsum);
    fp->SubTotal();
    // The whole of the lines is paid out, in cash, whatever the bonus part took off.
    fp->Total(0, static_cast<double>(kopecks) / 100);
    closeSettled(*fp);
    });
    return true;
}

void DatecsIndicate(int PortNumber, int Speed, const QString& t)
{
    const qsizetype bar = t.indexOf(QLatin1Char('|'));
    QString upper = bar < 0 ? t : t.left(bar);
    QString lower = bar < 0 ? QString() : t.mid(bar + 1);
    upper.remove(QLatin1Char('|'));
    lower.remove(QLatin1Char('|'));
    onPort(PortNumber, Speed, [&](IDatecs& fp) {
        fp.DisplayTextUL(upper);
        fp.DisplayTextLL(lower);
    });
}

void DatecsNullCheck(int PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.PrintNullCheck(); });
}

void DatecsVoidCheck(int PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.CancelReceipt(0); });
}

void DatecsZReport(int PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.ZReport(); });
}

void DatecsXReport(int PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { fp.XReport(); });
}

namespace {

// A report printed inside a non-fiscal receipt, which is closed whatever the report did.
void inNonfiscal(IDatecs& fp, const std::function<void()>& report)
{
    fp.OpenNonfiscalReceipt();
    try {
        report();
    } catch (...) {
        fp.CloseNonfiscalReceipt();
        throw;
    }
    fp.CloseNonfiscalReceipt();
}

} // namespace

void DatecsArtReport(int PortNumber, int Speed)
{
    onPort(PortNumber, Speed, [](IDatecs& fp) { inNonfiscal(fp, [&] { fp.PrintRepByArt(0, 999999999); }); });
}

void DatecsPeriodicReport(int PortNumber, int Speed, const QDate& from, const QDate& to)
{
    onPort(PortNumber, Speed,
           [&](IDatecs& fp) { inNonfiscal(fp, [&] { fp.PrintRepByDateFull(ddmmyy(from), ddmmyy(to)); }); });
}

void DatecsPeriodicReportShort(int PortNumber, int Speed, const QDate& from, const QDate& to)
{
    onPort(PortNumber, Speed,
           [&](IDatecs& fp) { inNonfiscal(fp, [&] { fp.PrintRepByDate(ddmmyy(from), ddmmyy(to)); }); });
}

bool DatecsCashInOut(int PortNumber, int Speed, double sum)
{
    onPort(PortNumber, Speed, [sum](IDatecs& fp) { fp.InOut(sum); });
    return true;
}

void DatecsCopyCheck(int, int)
{
}

} // namespace tarvik::fiscal
