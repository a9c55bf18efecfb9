#include "tarvik/fiscal/automation/uExellioNew.h"

#include "common/fbsql/transaction.h"
#include "common/logging/logs.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <functional>

namespace tarvik::fiscal {

namespace {

QString g_password = QStringLiteral("731962");
const QString kMasked = QStringLiteral("******");

QString t(double v)
{
    return QString::number(v, 'g', 15);
}

QString text(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

template <class F> void swallowing(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        // The operation's own result or failure is what counts.
    }
}

// CloseFiscalReceipt whose lost answer is settled by closing once more: the printer
// either closes the receipt still open, or answers that none is open, the first close
// having printed it.
void closeSettled(TExellioFPU550New& fp)
{
    fp.Log(QStringLiteral("CloseFiscalReceipt"));
    const int first = fp.FP().CloseFiscalReceipt();
    if (first == 0 || !fp.FP().answerUnknown()) {
        fp.CheckError(first);
        return;
    }
    fp.Log(QStringLiteral("CloseFiscalReceipt: no answer, closing again"));
    const int again = fp.FP().CloseFiscalReceipt();
    if (again == 0 || again == kExellioNewNoReceiptOpen)
        return;
    if (fp.FP().answerUnknown())
        throw ReceiptOutcomeUnknown(QString());
    fp.CheckError(again);
}

// Cancels a receipt left open by a failure (errors swallowed).
void cancelOpen(TExellioFPU550New& fp)
{
    swallowing([&] {
        fp.Log(QStringLiteral("CancelReceipt"));
        fp.FP().CancelReceipt();
    });
}

// Opens the port, runs the operation and closes the port also after a failure.
bool onPort(int port, int speed, const std::function<int(TExellioFPU550New&)>& op)
{
    TExellioFPU550New fp;
    fp.OpenPort(port, speed);
    try {
        const int code = op(fp);
        fp.ClosePort();
        return code == 0;
    } catch (...) {
        swallowing([&] { fp.ClosePort(); });
        throw;
    }
}

// The article of a line, programmed when the printer does not know it.
int article(TExellioFPU550New& fp, const QString& name, int group, Money price, std::int64_t deviceId, bool quoteLog)
{
    const int n = GetFiscalCode(name, static_cast<std::uint8_t>(group), price, deviceId);
    fp.Log(QStringLiteral("GetArticle(%1)").arg(n));
    fp.FP().GetArticle(n);
    if (!quoteLog)
        fp.Log(QStringLiteral("s1=") + fp.FP().s1());
    if (fp.FP().s1() == QLatin1String("F")) {
        if (quoteLog)
            fp.Log(QStringLiteral("s1='F'"));
        fp.Log(
            QStringLiteral("SetArticle(%1,%2,1,%3,'%4',%5)").arg(n).arg(group).arg(t(price.toDouble()), kMasked, name));
        fp.CheckError(fp.FP().SetArticle(n, group, 1, price.toDouble(), g_password, name));
    } else if (quoteLog) {
        fp.Log(QStringLiteral("s1<>'F'"));
    }
    return n;
}

} // namespace

void setExellioNewPassword(const QString& password)
{
    g_password = password;
}

TExellioFPU550New::TExellioFPU550New() : FFP(CreateExellioFiscalPrinter())
{
    FLog = fiscalOptionInt(QStringLiteral("LOG_FPU550_NEW")) == 1;
}

TExellioFPU550New::~TExellioFPU550New() = default;

void TExellioFPU550New::Log(const QString& LogStr) const
{
    if (FLog)
        WriteLogLine(LogStr, QStringLiteral("ExellioFPU550New"));
}

void TExellioFPU550New::OpenPort(int ComPort, int BaudRate)
{
    Log(QStringLiteral("FP.OpenPort(COM%1,%2)").arg(ComPort).arg(BaudRate));
    const int r = FFP->OpenPort(QStringLiteral("COM") + QString::number(ComPort), BaudRate);
    Log(QStringLiteral("FP.OpenPort result=%1").arg(r));
}

void TExellioFPU550New::ClosePort()
{
    Log(QStringLiteral("FP.ClosePort"));
    FFP->ClosePort();
}

bool TExellioFPU550New::CheckError(int FiscalResultCode)
{
    Log(QStringLiteral("Result=%1").arg(FiscalResultCode));
    if (FiscalResultCode == 0)
        return true;
    const QString e = FiscalResultCode == 7 ? FFP->LastErrorText() : FFP->ErrorText(FiscalResultCode);
    Log(QStringLiteral("ErrorText=") + e);
    throw EExellioNewError(e);
}

void TExellioFPU550New::CheckStatusBit()
{
    swallowing([&] {
        Log(QStringLiteral("Check status bit"));
        if (FFP->StatusBit(2, 5) == 1) {
            Log(QStringLiteral("Status bit = 1. FP.CloseNonfiscalReceipt"));
            const int r = FFP->CloseNonfiscalReceipt();
            Log(QStringLiteral("FP.CloseNonfiscalReceipt=%1").arg(r));
        } else {
            Log(QStringLiteral("Status bit=0"));
        }
    });
}

bool ExellioNewPrintCheck(dataset::Query& lines, Money& ChangeSum, double discount, double cash, double card,
                          double credit, std::int64_t deviceId, const TTerminalTransaction* TerminalPayInfo)
{
    const TFiscalParams device = GetFiscalParams(deviceId);
    TExellioFPU550New fp;
    bool portOpen = false;
    try {
        int registered = 0, skipped = 0;
        for (lines.first(); !lines.eof(); lines.next()) {
            int tg = text(lines, "TG").toInt();
            const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
            const Money price = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
            if (tg < 1 || cnt <= Money() || price <= Money()) {
                ++skipped;
                continue;
            }
            if (tg == 9)
                tg = 0;
            if (registered == 0) {
                fp.OpenPort(device.comNum, device.br);
                portOpen = true;
                fp.CheckStatusBit();
                fp.Log(QStringLiteral("FP.OpenFiscalReceipt(1, '******', 1)"));
                fp.CheckError(fp.FP().OpenFiscalReceipt(1, g_password, 1));
            }
            ++registered;
            const int n = article(fp, text(lines, "GOODS_NAME"), tg, price, deviceId, true);
            fp.Log(QStringLiteral("RegistrAndDisplayItem(%1,%2,0,0)").arg(n).arg(t(cnt.toDouble())));
            fp.CheckError(fp.FP().RegistrAndDisplayItem(n, cnt.toDouble(), 0, 0));
        }
        if (discount != 0) {
            fp.Log(QStringLiteral("SubTotal(0,%1)").arg(t(discount)));
            fp.CheckError(fp.FP().SubTotal(0, discount));
        }
        const bool mixed = registered > 0 && skipped > 0;
        const auto total = [&](int mode, double sum) {
            fp.Log(QStringLiteral("Total('',%1,%2)").arg(mode).arg(t(sum)));
            fp.CheckError(fp.FP().Total(QString(), mode, sum));
        };
        const auto terminalData = [&] {
            if (!TerminalPayInfo)
                return;
            const TTerminalTransaction& i = *TerminalPayInfo;
            fp.Log(QStringLiteral("PayTerminalData := ") + i.RRN + QLatin1Char(',') + i.TerminalId + QLatin1Char(',') +
                   i.IssuerName + QStringLiteral(",Оплата,") + i.Pan + QLatin1Char(',') + i.ApprovalCode +
                   QLatin1Char(',') + i.Commission);
            fp.FP().setPayTerminalData(i.RRN + QStringLiteral(", ,") + i.TerminalId + QLatin1Char(',') + i.IssuerName +
                                       QStringLiteral(",Оплата,") + i.Pan + QLatin1Char(',') + i.ApprovalCode +
                                       QLatin1Char(',') + i.Commission);
        };
        // A mixed cheque pays each part with 0, so that the printer takes the rest.
        if (credit > 0)
            total(2, mixed ? 0 : credit);
        if (card > 0) {
            terminalData();
            total(4, mixed ? 0 : card);
        }
        if (cash > 0) {
            if (mixed) {
                total(1, 0);
            } else {
                total(1, cash + ChangeSum.toDouble());
                ChangeSum = Money();
            }
        }
        closeSettled(fp);
    } catch (const ReceiptOutcomeUnknown&) {
        swallowing([&] { fp.ClosePort(); });
        throw;
    } catch (...) {
        if (portOpen) {
            cancelOpen(fp);
            swallowing([&] { fp.ClosePort(); });
        }
        throw;
    }
    if (portOpen)
        swallowing([&] { fp.ClosePort(); });
    return true;
}

bool ExellioNewReturnCheck(int ComPort, int BaudRate, dataset::Query& lines, std::int64_t deviceId,
                           double BonusDiscCsum)
{
    TExellioFPU550New fp;
    lines.first();
    if (lines.eof())
        return true;
    fp.OpenPort(ComPort, BaudRate);
    try {
        fp.Log(QStringLiteral("OpenReturnReceipt(1, '******', 1)"));
        fp.CheckError(fp.FP().OpenReturnReceipt(1, g_password, 1));
        for (; !lines.eof(); lines.next()) {
            const int tg = text(lines, "TG").toInt();
            if (tg <= 0)
                continue;
            const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
            const int n = article(fp, text(lines, "GOODS_NAME"), tg, fieldMoney(lines, QStringLiteral("ORIGIN_PRICE")),
                                  deviceId, false);
            fp.Log(QStringLiteral("RegistrAndDisplayItem(%1,%2,0,0)").arg(n).arg(t(cnt.toDouble())));
            fp.CheckError(fp.FP().RegistrAndDisplayItem(n, cnt.toDouble(), 0, 0));
        }
        if (BonusDiscCsum != 0) {
            fp.Log(QStringLiteral("SubTotal(0, %1)").arg(t(BonusDiscCsum)));
            fp.CheckError(fp.FP().SubTotal(0, BonusDiscCsum));
        }
        fp.Log(QStringLiteral("Total('', 1, 0)"));
        fp.CheckError(fp.FP().Total(QString(), 1, 0));
        closeSettled(fp);
    } catch (const ReceiptOutcomeUnknown&) {
        swallowing([&] { fp.ClosePort(); });
        throw;
    } catch (...) {
        cancelOpen(fp);
        fp.Log(QStringLiteral("ClosePort"));
        swallowing([&] { fp.ClosePort(); });
        throw;
    }
    // The receipt is printed: the port's close cannot undo it.
    fp.Log(QStringLiteral("ClosePort"));
    swallowing([&] { fp.ClosePort(); });
    return true;
}

void ExellioNewIndicate(int ComPort, int BaudRate, const QString& s)
{
    const qsizetype bar = s.indexOf(QLatin1Char('|'));
    QString upper = bar < 0 ? s : s.left(bar);
    QString lower = bar < 0 ? QString() : s.mid(bar + 1);
    upper.remove(QLatin1Char('|'));
    lower.remove(QLatin1Char('|'));
    onPort(ComPort, BaudRate, [&](TExellioFPU550New& fp) {
        fp.Log(QStringLiteral("DisplayTextUL(") + upper + QStringLiteral(")"));
        fp.FP().DisplayTextUL(upper);
        fp.Log(QStringLiteral("DisplayTextLL(") + lower + QStringLiteral(")"));
        fp.FP().DisplayTextLL(lower);
        return 0;
    });
}

namespace {

// One checked command on the port.
bool command(int port, int speed, const QString& logLine, const std::function<int(IFiscalPrinter&)>& call)
{
    return onPort(port, speed, [&](TExellioFPU550New& fp) {
        fp.Log(logLine);
        fp.CheckError(call(fp.FP()));
        return 0;
    });
}

} // namespace

bool ExellioNewNullCheck(int ComPort, int BaudRate)
{
    return command(ComPort, BaudRate, QStringLiteral("PrintNullCheck"),
                   [](IFiscalPrinter& p) { return p.PrintNullCheck(); });
}

bool ExellioNewPeriodicReportShort(int ComPort, int BaudRate, const QDate& from, const QDate& to)
{
    return command(ComPort, BaudRate, QStringLiteral("PrintRepByDate('******',%1,%2)").arg(ddmmyy(from), ddmmyy(to)),
                   [&](IFiscalPrinter& p) { return p.PrintRepByDate(g_password, ddmmyy(from), ddmmyy(to)); });
}

bool ExellioNewPeriodicReport(int ComPort, int BaudRate, const QDate& from, const QDate& to)
{
    return command(ComPort, BaudRate,
                   QStringLiteral("PrintRepByDateFull('******',%1,%2)").arg(ddmmyy(from), ddmmyy(to)),
                   [&](IFiscalPrinter& p) { return p.PrintRepByDateFull(g_password, ddmmyy(from), ddmmyy(to)); });
}

bool ExellioNewCashInOut(int ComPort, int BaudRate, double sum)
{
    return command(ComPort, BaudRate, QStringLiteral("InOut(%1)").arg(t(sum)),
                   [sum](IFiscalPrinter& p) { return p.InOut(sum); });
}

bool ExellioNewCopyCheck(int ComPort, int BaudRate)
{
    return command(ComPort, BaudRate, QStringLiteral("MakeReceiptCopy(1)"),
                   [](IFiscalPrinter& p) { return p.MakeReceiptCopy(1); });
}

bool ExellioNewArtReport(int ComPort, int BaudRate)
{
    return command(ComPort, BaudRate, QStringLiteral("PrintRepByArt('******', 1)"),
                   [](IFiscalPrinter& p) { return p.PrintRepByArt(g_password, 1); });
}

bool ExellioNewXReport(int ComPort, int BaudRate)
{
    return command(ComPort, BaudRate, QStringLiteral("XReport('******')"),
                   [](IFiscalPrinter& p) { return p.XReport(g_password); });
}

bool ExellioNewZReport(int ComPort, int BaudRate)
{
    return onPort(ComPort, BaudRate, [](TExellioFPU550New& fp) {
        fp.Log(QStringLiteral("ZReport('******')"));
        fp.CheckError(fp.FP().ZReport(g_password));
        // The article numbers start afresh after the day close.
        fp.Log(QStringLiteral("DelArticle('******', 0)"));
        return fp.FP().DelArticle(g_password, 0);
    });
}

bool ExellioNewVoidCheck(int ComPort, int BaudRate)
{
    return command(ComPort, BaudRate, QStringLiteral("CancelReceipt"),
                   [](IFiscalPrinter& p) { return p.CancelReceipt(); });
}

bool ExellioNewPrintHotelCheck(int ComPort, const QString&, dataset::Query& lines, double cash, double card, double,
                               double credit, fbsql::Transaction* tr, std::int64_t deviceId)
{
    TExellioFPU550New fp;
    bool opened = false, isReturn = false;
    int code = 0;
    const auto checked = [&](int c) {
        code = c;
        fp.CheckError(c);
    };
    try {
        for (lines.first(); !lines.eof(); lines.next()) {
            const QString name = text(lines, "SERVICE_NAME");
            const int group = fiscalOptionInt(text(lines, "IS_TT").toInt() == 1 ? QStringLiteral("HT_TT_TAX_GROUP")
                                                                                : QStringLiteral("HT_TAX_GROUP"));
            const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
            if (group < 1 || base == Money())
                continue;
            if (!opened) {
                fp.OpenPort(ComPort, fiscalOptionInt(QStringLiteral("F_BR")));
                isReturn = base < Money();
                fp.Log(isReturn ? QStringLiteral("OpenReturnReceipt(1, '******', 1)")
                                : QStringLiteral("OpenFiscalReceipt(1, '******', 1)"));
                checked(isReturn ? fp.FP().OpenReturnReceipt(1, g_password, 1)
                                 : fp.FP().OpenFiscalReceipt(1, g_password, 1));
                opened = true;
            }
            const Money price = base < Money() ? -base : base;
            const int n = GetFiscalCode(name, static_cast<std::uint8_t>(group), price, deviceId);
            fp.Log(QStringLiteral("GetArticle(%1)").arg(n));
            fp.FP().GetArticle(n);
            if (fp.FP().s1() != QLatin1String("F")) {
                fp.Log(QStringLiteral("ChangeArticlePrice('******', %1, %2)").arg(n).arg(t(price.toDouble())));
                fp.FP().ChangeArticlePrice(g_password, n, price.toDouble());
            } else {
                fp.Log(QStringLiteral("s1 = F"));
                fp.Log(QStringLiteral("SetArticle(%1, %2, 1, %3, '******', %4)")
                           .arg(n)
                           .arg(group)
                           .arg(t(price.toDouble()), name));
                checked(fp.FP().SetArticle(n, group, 1, price.toDouble(), g_password, name));
            }
            fp.Log(QStringLiteral("RegistrAndDisplayItem(%1, 1, 0, 0)").arg(n));
            checked(fp.FP().RegistrAndDisplayItem(n, 1, 0, 0));
            fp.Log(QStringLiteral("PrintFiscalText(") + text(lines, "DESCR") + QStringLiteral(")"));
            checked(fp.FP().PrintFiscalText(text(lines, "CATEGORY_NAME")));
            const Money disc = fieldMoney(lines, QStringLiteral("DISC_SUM"));
            if (disc != Money()) {
                fp.Log(QStringLiteral("SubTotal(0, %1)").arg(t(disc.toDouble())));
                checked(fp.FP().SubTotal(0, disc.toDouble()));
            }
        }
        // Nothing registered: no port was opened, so nothing is paid or closed.
        if (!opened)
            return true;
        if (isReturn) {
            fp.Log(QStringLiteral("Total(', 1, 0)"));
            checked(fp.FP().Total(QString(), 1, 0));
        } else {
            for (const auto& [mode, sum] : {std::pair{2, credit}, std::pair{4, card}, std::pair{1, cash}})
                if (sum > 0) {
                    fp.Log(QStringLiteral("Total(', %1, %2)").arg(mode).arg(t(sum)));
                    checked(fp.FP().Total(QString(), mode, sum));
                }
        }
        fp.Log(QStringLiteral("CloseFiscalReceipt"));
        checked(fp.FP().CloseFiscalReceipt());
        fp.Log(QStringLiteral("ClosePort"));
        fp.ClosePort();
    } catch (...) {
        swallowing([&] { fp.ClosePort(); });
        throw;
    }
    if (tr && tr->isActive())
        swallowing([&] { tr->commit(); });
    return code == 0;
}

} // namespace tarvik::fiscal
