#include "tarvik/fiscal/automation/FiscalMINIFP01.h"

#include "common/fbexception/fbexception.h"
#include "common/logging/logs.h"
#include "tarvik/fiscal/automation/bridge_address.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <QLocale>

namespace tarvik::fiscal {

namespace {

QString g_cashierPass = QStringLiteral("0");
QString g_reportPass = QStringLiteral("284617");

MiniFP01Factory& factory()
{
    static MiniFP01Factory f;
    return f;
}

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

QString shortDate(const QDate& d)
{
    return QLocale::system().toString(d, QLocale::ShortFormat);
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

bool sellable(dataset::Query& q)
{
    return number(q, QStringLiteral("TG")) >= 1 && fieldMoney(q, QStringLiteral("CNT")) > Money() &&
           fieldMoney(q, QStringLiteral("ORIGIN_PRICE")) > Money();
}

// Registers the current row; a refused sale raises "salefailed" with the device's text.
void sellRow(TMiniFP01& fp, dataset::Query& q, std::int64_t deviceId)
{
    int tg = static_cast<int>(number(q, QStringLiteral("TG")));
    if (tg == 6)
        tg = 0;
    const Money price = fieldMoney(q, QStringLiteral("ORIGIN_PRICE"));
    const int code = GetFiscalCode(text(q, QStringLiteral("GOODS_NAME")), static_cast<std::uint8_t>(tg), price, deviceId);
    if (!fp.Sale(QString::number(code), text(q, QStringLiteral("GOODS_NAME")),
                 fieldMoney(q, QStringLiteral("CNT")).toDouble(), price.toDouble(), tg, true))
        RaiseFBError(fiscalMessage(QStringLiteral("salefailed"))
                         .arg(text(q, QStringLiteral("CODE")), text(q, QStringLiteral("GOODS_NAME")),
                              text(q, QStringLiteral("CNT")), text(q, QStringLiteral("ORIGIN_PRICE"))) +
                     QStringLiteral("\r\n\r\n") + fp.ErrorMsg());
}

} // namespace

void setMiniFP01Factory(MiniFP01Factory f)
{
    factory() = std::move(f);
}

void TMiniFP01::setPasswords(const QString& cashier, const QString& report)
{
    g_cashierPass = cashier;
    g_reportPass = report;
}

TMiniFP01::TMiniFP01(const TFiscalParams& device)
{
    FLogOperations = fiscalOptionInt(QStringLiteral("LOG_MINI_FP_01")) == 1;
    SFP = factory() ? factory()(device) : CreateMiniFP01Automation(bridgeAddressOf(device));
    SFP->setShowErr(0);
    if (SFP->FindFP(1) != 0)
        RaiseFBError(fiscalMessage(QStringLiteral("minifp01err")));
}

TMiniFP01::~TMiniFP01() = default;

void TMiniFP01::Log(const QString& MsgStr) const
{
    if (FLogOperations)
        WriteLogLine(MsgStr, QStringLiteral("MiniFP01"), QString());
}

bool TMiniFP01::exec(const QString& procedure, int count, const QString& params)
{
    return SFP->ExecProcFP(procedure, count, params, QString()) == 0;
}

bool TMiniFP01::Sale(const QString& Code, const QString& name, double Quantity, double Price, std::int32_t TaxGroup,
                     bool)
{
    Log(QStringLiteral("Sale(%1,%2,%3,1,1,%4,%5)").arg(Code).arg(Price).arg(Quantity).arg(TaxGroup).arg(name));
    double price = Price, quantity = Quantity;
    int tg = TaxGroup;
    QString n = name;
    const bool r = SFP->FullProd(Code.toDouble(), price, quantity, 1, 1, tg, n) == 0;
    Log(QStringLiteral("Result=") + boolText(r));
    return r;
}

bool TMiniFP01::Pay(double Sum, std::int32_t Kind, double&)
{
    Log(QStringLiteral("Oplata(%1%2)").arg(Kind).arg(Sum));
    int kind = Kind;
    double sum = Sum;
    const bool r = SFP->Oplata(kind, sum) == 0;
    Log(QStringLiteral("Result=") + boolText(r));
    return r;
}

bool TMiniFP01::DiscountMarkUp(double Value, const QString&)
{
    if (Value == 0)
        return true;
    int kind = Value < 0 ? 4 : 5;
    double amount = Value < 0 ? -Value : Value;
    Log(QStringLiteral("Discount(%1,%2,0)").arg(kind).arg(amount));
    const bool r = SFP->NacSkd(kind, amount, 0) == 0;
    Log(QStringLiteral("Result=") + boolText(r));
    return r;
}

void TMiniFP01::BegCheck()
{
    Log(QStringLiteral("Begin check"));
    SFP->InitFP(QStringLiteral("1"), g_cashierPass);
    exec(QStringLiteral("SmenBegin"));
    // A cheque left unfinished keeps the shift from opening: annul it and open again.
    if (SFP->IDLastErr() == 254) {
        exec(QStringLiteral("VoidChk"));
        exec(QStringLiteral("SmenBegin"));
    }
    exec(QStringLiteral("BegChk"));
}

bool TMiniFP01::EndCheck()
{
    Log(QStringLiteral("End check"));
    const bool r = exec(QStringLiteral("EndChk"));
    Log(QStringLiteral("Result=") + boolText(r));
    return r;
}

bool TMiniFP01::ChequeOpen()
{
    Log(QStringLiteral("Cheque state"));
    SFP->InitFP(QStringLiteral("1"), g_cashierPass);
    const int code = SFP->ExecProcFP(QStringLiteral("SmenBegin"), 0, QString(), QString());
    if (SFP->answerUnknown() || (code != 0 && SFP->IDLastErr() == 301))
        throw ReceiptOutcomeUnknown(QString());
    return code != 0 && SFP->IDLastErr() == 254;
}

bool TMiniFP01::EndCheckSettled()
{
    if (EndCheck())
        return true;
    if (!SFP->answerUnknown())
        return false;
    Log(QStringLiteral("End check not answered"));
    if (!ChequeOpen())
        return true;
    VoidCheck();
    return false;
}

bool TMiniFP01::VoidCheck()
{
    Log(QStringLiteral("Void"));
    SFP->InitFP(QStringLiteral("1"), g_cashierPass);
    const bool r = exec(QStringLiteral("VoidChk"));
    Log(QStringLiteral("Result=") + boolText(r));
    return r;
}

void TMiniFP01::Comment(const QString& c)
{
    Log(QStringLiteral("Commect=") + c);
    exec(QStringLiteral("PrintComment"), 1, c);
}

bool TMiniFP01::InOut(double Sum)
{
    Log(QStringLiteral("InOut"));
    SFP->InitFP(QStringLiteral("1"), g_cashierPass);
    bool ok = exec(QStringLiteral("SmenBegin")) && exec(QStringLiteral("BegChk"));
    if (ok) {
        double sum = Sum;
        SFP->InOut(0, sum);
        ok = SFP->IDLastErr() == 0 && exec(QStringLiteral("EndChk"));
    }
    if (!ok) {
        Log(QStringLiteral("Error"));
        exec(QStringLiteral("VoidChk"));
    }
    Log(QStringLiteral("Result=") + boolText(ok));
    return ok;
}

bool TMiniFP01::reportLogin()
{
    SFP->InitFP(QStringLiteral("14"), g_reportPass);
    return true;
}

bool TMiniFP01::DayReport()
{
    Log(QStringLiteral("Day report"));
    reportLogin();
    return exec(QStringLiteral("PrintReport"), 1, QStringLiteral("10"));
}

bool TMiniFP01::DayClrReport()
{
    Log(QStringLiteral("Day clear report"));
    reportLogin();
    return exec(QStringLiteral("PrintReport"), 1, QStringLiteral("0"));
}

bool TMiniFP01::ArtReport()
{
    Log(QStringLiteral("Art report"));
    reportLogin();
    return exec(QStringLiteral("PrintReport"), 1, QStringLiteral("21"));
}

bool TMiniFP01::PeriodicReport(const QDate& from, const QDate& to)
{
    Log(QStringLiteral("Period report"));
    reportLogin();
    return exec(QStringLiteral("FMReport"), 5, QStringLiteral("3, %1, %2, 0, 0").arg(shortDate(from), shortDate(to)));
}

bool TMiniFP01::PeriodicRepShort(const QDate& from, const QDate& to)
{
    Log(QStringLiteral("Period short report"));
    reportLogin();
    return exec(QStringLiteral("FMReport"), 5, QStringLiteral("1, %1, %2, 0, 0").arg(shortDate(from), shortDate(to)));
}

bool TMiniFP01::PrintCopy()
{
    Log(QStringLiteral("Copy check"));
    return exec(QStringLiteral("CopyChk"));
}

void TMiniFP01::PrintNullCheque(const QString& msg)
{
    BegCheck();
    QString m = msg;
    SFP->PrintComment(m);
    Log(QStringLiteral("End check"));
    exec(QStringLiteral("EndChk"));
}

void TMiniFP01::Indicator(const QString& s)
{
    Log(QStringLiteral("Indicator"));
    SFP->InitFP(QStringLiteral("1"), g_cashierPass);
    const qsizetype bar = s.indexOf(QLatin1Char('|'));
    QString line1 = bar < 0 ? s : s.left(bar);
    QString line2 = bar < 0 ? QString() : s.mid(bar + 1);
    line1.remove(QLatin1Char('|'));
    line2.remove(QLatin1Char('|'));
    const QString blank(16, QLatin1Char(' '));
    QString upper = line1.isEmpty() ? blank : line1;
    QString lower = line2.isEmpty() ? blank : line2;
    SFP->OutScr(0, upper);
    SFP->OutScr(1, lower);
}

QString TMiniFP01::ErrorMsg()
{
    const int id = SFP->IDLastErr();
    const QString t = QStringLiteral("%1 - %2").arg(id).arg(SFP->TxtLastErr());
    Log(QStringLiteral("Error=") + t);
    return t;
}

bool MiniFP01PrintCheck(dataset::Query& Lines, const QString&, Money& ChangeSum, double DiscSum, double Cash,
                        double Card, double Credit, std::int64_t, double, std::int64_t DeviceID, bool)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    TMiniFP01 fp(device);
    const bool note = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    int sold = 0, rows = 0;
    try {
        for (Lines.first(); !Lines.eof(); Lines.next()) {
            ++rows;
            if (!sellable(Lines))
                continue;
            if (sold == 0) {
                fp.BegCheck();
                if (note) {
                    fp.Comment(fiscalMessage(QStringLiteral("number")) + QLatin1Char(' ') +
                               text(Lines, QStringLiteral("NUM")));
                    fp.Comment(QString(12, QLatin1Char('-')));
                }
            }
            ++sold;
            sellRow(fp, Lines, DeviceID);
        }
    } catch (...) {
        // A refused or unanswered line leaves no half cheque for the next one.
        if (sold > 0)
            fp.VoidCheck();
        throw;
    }
    if (sold == 0)
        return true;
    double rest = 0;
    const double tendered = (Cash * 10000 + static_cast<double>(ChangeSum.raw())) / 10000;
    bool ok = fp.DiscountMarkUp(DiscSum, QString());
    if (ok && sold == rows) {
        if (Cash > 0) {
            ok = fp.Pay(tendered, 0, rest);
            ChangeSum = Money();
        }
        if (ok && Card > 0)
            ok = fp.Pay(Card, 1, rest);
        if (ok && Credit > 0)
            ok = fp.Pay(Credit, 2, rest);
        if (Cash == 0 && Card == 0 && Credit == 0)
            fp.Pay(0, 0, rest);
    } else if (ok) {
        // Some lines are not on this receipt: the printer takes the rest of its own total.
        if (Cash > 0) {
            ok = fp.Pay(tendered, 0, rest);
            ChangeSum = Money();
        }
        if (ok && Card > 0)
            ok = fp.Pay(0, 1, rest);
        if (ok && Credit > 0)
            ok = fp.Pay(0, 2, rest);
    }
    if (ok && fp.EndCheckSettled())
        return true;
    const QString msg = fp.ErrorMsg();
    fp.VoidCheck();
    RaiseFBError(msg);
    return false;
}

bool MiniFP01ReturnCheck(dataset::Query& Lines, bool, bool, double BonusDiscCsum, std::int64_t DeviceID)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    TMiniFP01 fp(device);
    int counted = 0;
    try {
        for (Lines.first(); !Lines.eof(); Lines.next()) {
            if (!sellable(Lines))
                continue;
            if (counted == 0) {
                fp.BegCheck();
                fp.server().ExecProcFP(QStringLiteral("BegReturn"), 0, QString(), QString());
            }
            ++counted;
            sellRow(fp, Lines, DeviceID);
        }
    } catch (...) {
        if (counted > 0)
            fp.VoidCheck();
        throw;
    }
    if (counted == 0)
        return true;
    // A failed step annuls the cheque and ends the return: nothing after it can print it.
    const auto failed = [&](const char* key) {
        const QString msg = fp.ErrorMsg();
        fp.VoidCheck();
        fiscalOperator().error(QLatin1String(key), msg);
        return false;
    };
    double rest = 0;
    if (!fp.DiscountMarkUp(BonusDiscCsum, QString()))
        return failed("fp01cantdiscmark");
    if (!fp.Pay(0, 0, rest))
        return failed("fp01cantpay");
    if (!fp.EndCheckSettled())
        return failed("fp01cantclose");
    return true;
}

void MiniFP01PrintZeroCheck(std::int64_t DeviceID, const QString& Text)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    TMiniFP01(device).PrintNullCheque(Text);
}

void MiniFP01Indicate(std::int64_t DeviceID, const QString& Text)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    TMiniFP01(device).Indicator(Text);
}

} // namespace tarvik::fiscal
