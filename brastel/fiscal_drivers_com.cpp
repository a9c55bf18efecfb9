// The print utility's drivers of the Maria-301, the IKS-483LT and the Datecs FP-3141T,
// whose makers' COM objects the fiscal link carries: each operation makes its own object
// on the configured port.
#include "brastel/brastel_log.h"
#include "brastel/fiscal_drivers.h"

#include "common/fbexception/fbexception.h"
#include "common/fiscal_link/datecs3141_automation.h"
#include "common/fiscal_link/iks_automation.h"
#include "common/fiscal_link/maria_automation.h"

#include <functional>

namespace brastel {

using namespace tarvik::fiscal;

namespace {

// Read again at each Init and not copied into the drivers, so a password set through
// setBrastelMariaPassword counts from the next Maria operation, even for a driver made earlier.
QString g_mariaPassword = QStringLiteral("0000000000");

// The form in which both Datecs periodic reports get their dates: day, month and two-digit year
// without separators, so the fifth of March in a year ending in 31 gives "050331". The century is
// lost, and an invalid date gives an empty string.
QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

// The Maria through "M301Manager.Application", on its COM port only: every command inside
// Init with the cashier, LockPrinter and UnlockPrinter, its steps in "fiscal.log".
class MariaDriver final : public BrastelFiscalDriver {
public:
    explicit MariaDriver(const FiscalPortSettings& s) : m_port(s.port) {}
    bool ZeroCheck(const QString&) override { return run("NullCheck", {}); }
    bool DayReport() override { return run("XReport", {}); }
    bool DayClrReport() override { return run("ZReport", {}); }
    bool ArtReport() override { return run("ArticleReport", {}); }
    bool PrintCopy() override { return run("CheckCopy", {}); }
    // This model moves service money through MoneyInOut alone. serviceMoney picks that method for
    // model 3, so it does not come to these three refusals.
    bool Avans(double) override { return false; }
    bool Incass(double) override { return false; }
    bool InOut(double) override { return false; }
    bool MoneyInOut(bool in, qint64 hundredths) override
    {
        // The direction goes first, as the text 1 for in or 0 for out, then the whole number of
        // hundredths: 12.50 paid in is sent as "1" and "1250".
        return run("MoveCash", {in ? QStringLiteral("1") : QStringLiteral("0"), QString::number(hundredths)});
    }
    bool PeriodicReport(const QDate& from, const QDate& to) override
    {
        return run("PeriodicalFiscalReportDate", {from.toString(Qt::ISODate), to.toString(Qt::ISODate)});
    }
    bool PeriodicRepShort(const QDate& from, const QDate& to) override { return PeriodicReport(from, to); }
    // Failures raise with their texts.
    QString ErrorMsg() const override { return QString(); }

private:
    // A step gets its OK in the log only after it came back, so a step logged without one is where
    // the run stopped. The result is either true or an exception, never false.
    bool run(const char* member, const QStringList& args)
    {
        BrastelLogToFile(QStringLiteral("Maria - CreatingOleObject"));
        BridgeAddress a;
        a.comNum = m_port;
        // The speed is fixed for this model: the settings' baudRate is not used here, and
        // TFiscalOperations::driver does not load it for model 3.
        a.baud = 115200;
        auto m = CreateMariaAutomation(kProgIdM301Manager, a);
        BrastelLogAppend(QStringLiteral("OK"));
        BrastelLogToFile(QStringLiteral("Maria - Init"));
        // Any answer but 1 raises here, before the lock is asked for, so there is no lock to give
        // back yet.
        if (m->number(QStringLiteral("Init"), {QString::number(m_port), QStringLiteral("Кассир"), g_mariaPassword,
                                               QStringLiteral("0"), QStringLiteral("KELVO")}) != 1)
            RaiseFBError(QStringLiteral("Не удалось подключиться к OLE-серверу M301Manager"));
        BrastelLogAppend(QStringLiteral("OK"));
        BrastelLogToFile(QStringLiteral("Maria - LockPrinter"));
        // Stands outside the try block on purpose of order: UnlockPrinter is sent only by a run
        // that was given the lock.
        if (m->number(QStringLiteral("LockPrinter"), {QStringLiteral("3000")}) != 1)
            RaiseFBError(QStringLiteral("Принтер занят другим приложением. Попоробуйте позже"));
        BrastelLogAppend(QStringLiteral("OK"));
        BrastelLogToFile(QStringLiteral("Maria - ") + QLatin1String(member));
        try {
            m->call(QLatin1String(member), args);
        } catch (...) {
            // Gives the lock back before the error travels on, because the release further down is
            // skipped when the command raises.
            m->call(QStringLiteral("UnlockPrinter"), {});
            throw;
        }
        BrastelLogAppend(QStringLiteral("OK"));
        m->call(QStringLiteral("UnlockPrinter"), {});
        m->call(QStringLiteral("Done"), {});
        return true;
    }

    int m_port;
};

// Each method puts its commands in a lambda, which onPort runs between FPInit and FPClose on an
// object made for that one operation. The result of onPort tells whether FPInit succeeded; an
// error raised by a command goes through to the caller.
class IksDriver final : public BrastelFiscalDriver {
public:
    explicit IksDriver(const FiscalPortSettings& s) : m_port(s.port), m_baud(s.baudRate) {}
    bool ZeroCheck(const QString& text) override
    {
        // Both calls share one connection, and the text goes out before the payment. Of the three
        // drivers here only this one uses the text.
        return onPort([&](IICS_EP_01& fp) {
            fp.FPComment(text, false);
            fp.FPPayment(3, 0, false, true, QString());
        });
    }
    bool DayReport() override
    {
        return onPort([](IICS_EP_01& fp) { fp.FPDayReport(0); });
    }
    bool DayClrReport() override
    {
        return onPort([](IICS_EP_01& fp) { fp.FPDayClrReport(0); });
    }
    bool ArtReport() override
    {
        return onPort([](IICS_EP_01& fp) { fp.FPArtReport(0); });
    }
    bool PrintCopy() override
    {
        return onPort([](IICS_EP_01& fp) { fp.FPPrintCopy(); });
    }
    bool Avans(double) override { return false; }
    bool Incass(double) override { return false; }
    bool InOut(double) override { return false; }
    bool MoneyInOut(bool in, qint64 sum) override
    {
        // Expects a sum that is not negative, with the direction in the flag alone; serviceMoney
        // sees to that before it calls.
        return onPort([&](IICS_EP_01& fp) { in ? fp.FPAvans(sum) : fp.FPGive(sum); });
    }
    bool PeriodicReport(const QDate& from, const QDate& to) override
    {
        return onPort([&](IICS_EP_01& fp) { fp.FPPeriodicReport(0, from, to); });
    }
    bool PeriodicRepShort(const QDate& from, const QDate& to) override
    {
        return onPort([&](IICS_EP_01& fp) { fp.FPPeriodicReportShort(0, from, to); });
    }
    QString ErrorMsg() const override { return QString(); }

private:
    // A register that does not answer gets nothing; the utility has no window to say it
    // in, so the text goes to "fiscal.log".
    bool onPort(const std::function<void(IICS_EP_01&)>& work)
    {
        auto fp = CreateICS_EP_01();
        // When FPInit refuses, the lambda is not run and FPClose is not called; the caller sees
        // only false.
        if (!fp->FPInit(m_port, static_cast<unsigned>(m_baud), 100, 100)) {
            BrastelLogToFile(QStringLiteral("Не удалось подключиться к IKS-483LT через порт COM%1 на скорости %2")
                                 .arg(m_port)
                                 .arg(m_baud));
            return false;
        }
        work(*fp);
        fp->FPClose();
        return true;
    }

    int m_port;
    int m_baud;
};

// Holds the port open only while one operation's lambda runs. The article report and both periodic
// reports are further wrapped in a non-fiscal receipt, while the zero check, the X and Z reports
// and service money are sent without one.
class DatecsDriver final : public BrastelFiscalDriver {
public:
    explicit DatecsDriver(const FiscalPortSettings& s) : m_port(s.port), m_speed(s.baudRate) {}
    bool ZeroCheck(const QString&) override
    {
        return onPort([](fp3141t::IDatecs& fp) { fp.PrintNullCheck(); });
    }
    bool DayReport() override
    {
        return onPort([](fp3141t::IDatecs& fp) { fp.XReport(); });
    }
    bool DayClrReport() override
    {
        return onPort([](fp3141t::IDatecs& fp) { fp.ZReport(); });
    }
    bool ArtReport() override
    {
        // The wrappers nest: the port is opened first and closed last, and the non-fiscal receipt
        // opens and closes inside it.
        return onPort([](fp3141t::IDatecs& fp) { nonfiscal(fp, [&] { fp.PrintRepByArt(0, 999999999); }); });
    }
    // The FP-3141T has no copy command.
    bool PrintCopy() override { return true; }
    bool Avans(double) override { return false; }
    bool Incass(double) override { return false; }
    bool InOut(double sum) override
    {
        // The sign carries the direction: serviceMoney passes 20 for twenty paid in and -20 for
        // twenty paid out.
        return onPort([sum](fp3141t::IDatecs& fp) { fp.InOut(sum); });
    }
    bool MoneyInOut(bool, qint64) override { return false; }
    bool PeriodicReport(const QDate& from, const QDate& to) override
    {
        return onPort(
            [&](fp3141t::IDatecs& fp) { nonfiscal(fp, [&] { fp.PrintRepByDateFull(ddmmyy(from), ddmmyy(to)); }); });
    }
    bool PeriodicRepShort(const QDate& from, const QDate& to) override
    {
        return onPort(
            [&](fp3141t::IDatecs& fp) { nonfiscal(fp, [&] { fp.PrintRepByDate(ddmmyy(from), ddmmyy(to)); }); });
    }
    // A failing command raises with its result.
    QString ErrorMsg() const override { return QString(); }

private:
    // Closes the receipt on both ways out, so a report that raises does not leave it open. The
    // error is passed on unchanged, and onPort then closes the port.
    static void nonfiscal(fp3141t::IDatecs& fp, const std::function<void()>& report)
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
    // OpenPort stands before the try block, so a failure to open goes straight to the caller
    // without ClosePort. Once the port is open it is closed after success and after an error
    // alike. True means that nothing raised; there is no false result.
    bool onPort(const std::function<void(fp3141t::IDatecs&)>& commands)
    {
        auto fp = fp3141t::CreateCoDatecs();
        fp->OpenPort(m_port, m_speed);
        try {
            commands(*fp);
        } catch (...) {
            fp->ClosePort();
            throw;
        }
        fp->ClosePort();
        return true;
    }

    int m_port;
    int m_speed;
};

} // namespace

// Only factories are stored, so no device is touched until an operation runs. Assigning replaces
// whatever the map already held under these numbers.
void addComObjectBrastelFiscalDrivers(std::map<int, BrastelDriverFactory>& drivers)
{
    drivers[3] = [](const FiscalPortSettings& s) { return std::make_unique<MariaDriver>(s); };
    drivers[5] = [](const FiscalPortSettings& s) { return std::make_unique<IksDriver>(s); };
    drivers[7] = [](const FiscalPortSettings& s) { return std::make_unique<DatecsDriver>(s); };
}

void setBrastelMariaPassword(const QString& password)
{
    g_mariaPassword = password;
}

} // namespace brastel
