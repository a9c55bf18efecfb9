// The print utility's drivers of the models whose device protocols the fiscal link
// carries: each operation makes its own server object on the configured port.
#include "brastel/fiscal_drivers.h"

#include "common/fbexception/fbexception.h"
#include "common/fiscal_link/bridge_call.h"
#include "common/fiscal_link/exellio_automation.h"
#include "common/fiscal_link/mini500_automation.h"
#include "common/fiscal_link/mini_fp01_automation.h"
#include "common/fiscal_link/mini_fp6_automation.h"
#include "common/fiscal_link/mini_fp6_errors.h"

#include <QLocale>

namespace brastel {

using namespace tarvik::fiscal;

namespace {

// Shared by all drivers and read at each operation, so a new value from setBrastelFiscalPasswords
// also reaches drivers that already exist.
QString g_fp01Cashier = QStringLiteral("0");
QString g_fp01Report = QStringLiteral("284617");
QString g_exellio = QStringLiteral("731962");

// A speed of 0 or below means not configured and becomes 115200; 9600 stays 9600.
BridgeAddress serial(int port, int baud)
{
    BridgeAddress a;
    a.comNum = port;
    a.baud = baud > 0 ? baud : 115200;
    return a;
}

// 31 January 2024 becomes "310124".
QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

// Keeps one server object for its whole life and passes its answers on as true or false; the
// reason for a failure is then fetched through ErrorMsg.
class MiniFP6Driver final : public BrastelFiscalDriver {
public:
    explicit MiniFP6Driver(const FiscalPortSettings& s)
        : m_port(s.port), m_fp(CreateMiniFP6Automation(serial(s.port, s.baudRate)))
    {
    }
    // A zero cheque here is a comment line followed by a payment of 0. The result is that of the
    // payment.
    bool ZeroCheck(const QString& text) override
    {
        double sum = 0, remainder = 0;
        int kind = 3;
        m_fp->Comment_(m_port, text, 0);
        return m_fp->Pay_(m_port, sum, kind, true, remainder);
    }
    bool DayReport() override { return m_fp->DayReport_(m_port); }
    bool DayClrReport() override { return m_fp->DayClrReport_(m_port); }
    bool ArtReport() override { return m_fp->ArtReport_(m_port, QString(), QString()); }
    bool PrintCopy() override
    {
        m_fp->PrintCopy_(m_port);
        return true;
    }
    bool Avans(double sum) override { return m_fp->Avans_(m_port, sum); }
    bool Incass(double sum) override { return m_fp->Incass_(m_port, sum); }
    // In these drivers a plain false, given without touching the device, marks an operation the
    // driver does not offer.
    bool InOut(double) override { return false; }
    bool MoneyInOut(bool, qint64) override { return false; }
    bool PeriodicReport(const QDate& from, const QDate& to) override
    {
        return m_fp->PeriodicReport_(m_port, ddmmyy(from), ddmmyy(to));
    }
    bool PeriodicRepShort(const QDate& from, const QDate& to) override
    {
        return m_fp->PeriodicRepShort_(m_port, ddmmyy(from), ddmmyy(to));
    }
    QString ErrorMsg() const override { return MiniFP6ErrorText(m_fp->GetLastErr_()); }

private:
    mutable int m_port;
    std::unique_ptr<IMiniFP6Automation> m_fp;
};

class MiniFP01Driver final : public BrastelFiscalDriver {
public:
    explicit MiniFP01Driver(const FiscalPortSettings& s) : m_fp(CreateMiniFP01Automation(serial(s.port, s.baudRate)))
    {
        m_fp->setShowErr(0);
        // The register is looked for at once, and if it is not found the constructor raises, so a
        // driver of this model never exists without its device.
        if (m_fp->FindFP(1) != 0)
            RaiseFBError(QString(), QStringLiteral("minifp01err"));
    }
    // Only the closing EndChk decides the result; begin and the comment do not stop the sequence.
    bool ZeroCheck(const QString& text) override
    {
        begin();
        QString t = text;
        m_fp->PrintComment(t);
        return exec(QStringLiteral("EndChk"));
    }
    bool DayReport() override { return report(QStringLiteral("10")); }
    bool DayClrReport() override { return report(QStringLiteral("0")); }
    bool ArtReport() override { return report(QStringLiteral("21")); }
    bool PrintCopy() override { return exec(QStringLiteral("CopyChk")); }
    bool Avans(double) override { return false; }
    bool Incass(double) override { return false; }
    // Stricter than begin: the first command that fails ends the sequence, and the receipt is then
    // voided so that it does not stay open for the next operation.
    bool InOut(double sum) override
    {
        m_fp->InitFP(QStringLiteral("1"), g_fp01Cashier);
        bool ok = exec(QStringLiteral("SmenBegin")) && exec(QStringLiteral("BegChk"));
        if (ok) {
            m_fp->InOut(0, sum);
            // The result of InOut is not used here; the last error number tells whether it worked,
            // and the receipt is closed only if that is 0.
            ok = m_fp->IDLastErr() == 0 && exec(QStringLiteral("EndChk"));
        }
        if (!ok)
            exec(QStringLiteral("VoidChk"));
        return ok;
    }
    bool MoneyInOut(bool, qint64) override { return false; }
    bool PeriodicReport(const QDate& from, const QDate& to) override { return fmReport(QStringLiteral("3"), from, to); }
    bool PeriodicRepShort(const QDate& from, const QDate& to) override
    {
        return fmReport(QStringLiteral("1"), from, to);
    }
    QString ErrorMsg() const override
    {
        const int id = m_fp->IDLastErr();
        return QStringLiteral("%1 - %2").arg(id).arg(m_fp->TxtLastErr());
    }

private:
    // The register answers 0 for success. count is the number of values in params: 1 for the
    // single code of report, 5 for the list fmReport builds.
    bool exec(const QString& proc, int count = 0, const QString& params = QString())
    {
        return m_fp->ExecProcFP(proc, count, params, QString()) == 0;
    }
    // Opens the shift and then a receipt. Error 254 is answered by voiding the receipt and opening
    // the shift once more, a single time; the method returns nothing, so callers judge by their
    // own later commands.
    void begin()
    {
        m_fp->InitFP(QStringLiteral("1"), g_fp01Cashier);
        exec(QStringLiteral("SmenBegin"));
        if (m_fp->IDLastErr() == 254) {
            exec(QStringLiteral("VoidChk"));
            exec(QStringLiteral("SmenBegin"));
        }
        exec(QStringLiteral("BegChk"));
    }
    // Reports sign on with g_fp01Report, receipts with g_fp01Cashier. Each operation calls InitFP
    // anew, so neither kind depends on what ran before it.
    bool report(const QString& code)
    {
        m_fp->InitFP(QStringLiteral("14"), g_fp01Report);
        return exec(QStringLiteral("PrintReport"), 1, code);
    }
    bool fmReport(const QString& kind, const QDate& from, const QDate& to)
    {
        m_fp->InitFP(QStringLiteral("14"), g_fp01Report);
        const QLocale l = QLocale::system();
        // With kind "3" the list is 3, the two dates and two zeros: five values, which the count
        // of 5 must match. The dates go in the system's short format here, not as ddmmyy.
        return exec(QStringLiteral("FMReport"), 5,
                    QStringLiteral("%1, %2, %3, 0, 0")
                        .arg(kind, l.toString(from, QLocale::ShortFormat), l.toString(to, QLocale::ShortFormat)));
    }

    std::unique_ptr<IMiniFP01Automation> m_fp;
};

// Holds no connection, just the port and speed: each operation goes through onPort with a new
// server object. It therefore returns true or raises, and false is left for what it does not
// offer.
class ExellioDriver final : public BrastelFiscalDriver {
public:
    explicit ExellioDriver(const FiscalPortSettings& s) : m_port(s.port), m_speed(s.baudRate) {}
    bool ZeroCheck(const QString&) override
    {
        return onPort([](IDatecs& fp) { fp.PrintNullCheck(); });
    }
    bool DayReport() override
    {
        return onPort([](IDatecs& fp) { fp.XReport(g_exellio); });
    }
    bool DayClrReport() override
    {
        return onPort([](IDatecs& fp) {
            // The order matters: a report that fails raises, so the articles are deleted only
            // after the day has been closed.
            fp.ZReport(g_exellio);
            fp.DelArticle(g_exellio, 0);
        });
    }
    bool ArtReport() override
    {
        return onPort([](IDatecs& fp) { fp.PrintRepByArt(g_exellio, 1); });
    }
    bool PrintCopy() override
    {
        return onPort([](IDatecs& fp) { fp.MakeReceiptCopy(1); });
    }
    bool Avans(double) override { return false; }
    bool Incass(double) override { return false; }
    bool InOut(double sum) override
    {
        return onPort([sum](IDatecs& fp) { fp.InOut(sum); });
    }
    bool MoneyInOut(bool, qint64) override { return false; }
    bool PeriodicReport(const QDate& from, const QDate& to) override
    {
        return onPort([&](IDatecs& fp) { fp.PrintRepByDateFull(g_exellio, ddmmyy(from), ddmmyy(to)); });
    }
    bool PeriodicRepShort(const QDate& from, const QDate& to) override
    {
        return onPort([&](IDatecs& fp) { fp.PrintRepByDate(g_exellio, ddmmyy(from), ddmmyy(to)); });
    }
    // A failing command raises with its result.
    QString ErrorMsg() const override { return QString(); }

private:
    // The temporary server object lives to the end of this statement, so it outlasts all the
    // commands run on it.
    bool onPort(const std::function<void(IDatecs&)>& commands)
    {
        RunOnPort(*CreateCoDatecs(), m_port, m_speed, commands);
        return true;
    }

    int m_port;
    int m_speed;
};

// The Mini500's four settings: port, cash register number, user and password.
class Mini500Driver final : public BrastelFiscalDriver {
public:
    explicit Mini500Driver(const FiscalPortSettings& s) : m_s(s) {}
    // The caller's text is not used; the receipt carries the fixed comment below, which is Russian
    // for "zero cheque".
    bool ZeroCheck(const QString&) override
    {
        return session([](IEQLProcedure& fp) {
            fp.SmenBegin();
            fp.BegChk();
            fp.TextComment(QStringLiteral("Нулевой чек"));
            fp.EndChk();
        });
    }
    bool DayReport() override
    {
        return session([](IEQLProcedure& fp) { fp.PrintReport(10); });
    }
    bool DayClrReport() override
    {
        return session([](IEQLProcedure& fp) { fp.PrintReport(0); });
    }
    bool ArtReport() override
    {
        return session([](IEQLProcedure& fp) { fp.PrintReport(20); });
    }
    bool PrintCopy() override
    {
        return session([](IEQLProcedure& fp) { fp.CopyChk(); });
    }
    bool Avans(double sum) override { return cash(sum); }
    // Money out is the same receipt as money in with the sign turned: Incass(150) books -150.
    bool Incass(double sum) override { return cash(-sum); }
    bool InOut(double) override { return false; }
    bool MoneyInOut(bool, qint64) override { return false; }
    bool PeriodicReport(const QDate&, const QDate&) override { return false; }
    bool PeriodicRepShort(const QDate&, const QDate&) override { return false; }
    // Failures raise with the register's text.
    QString ErrorMsg() const override { return QString(); }

private:
    // The cash movement has to stand inside an open shift and receipt. A command that raises skips
    // the rest, and session then disconnects.
    bool cash(double sum)
    {
        return session([sum](IEQLProcedure& fp) {
            fp.SmenBegin();
            fp.BegChk();
            fp.InOut(0, sum);
            fp.EndChk();
        });
    }
    // Runs the work between connecting and disconnecting, so no connection is held between
    // operations. Settings that are 0 raise before a server object is made.
    bool session(const std::function<void(IEQLProcedure&)>& work)
    {
        if (m_s.port == 0)
            RaiseFBError(QStringLiteral("Com port 0!"));
        if (m_s.baudRate == 0)
            RaiseFBError(QStringLiteral("Cash num 0!"));
        auto fp = CreateEQLProcedure();
        // For this model the baudRate field carries the cash register number, header the user and
        // footer the password. Port 3 with register 2 gives "3;2".
        fp->setNumber(QStringLiteral("%1;%2").arg(m_s.port).arg(m_s.baudRate));
        fp->setUser(m_s.header);
        fp->setPassword(m_s.footer);
        fp->setConnect(true);
        if (!fp->Connect())
            RaiseFBError(fp->errDescr());
        // The connection is dropped on failure as well, whatever the exception's type, and the
        // same exception then goes on to the caller.
        try {
            work(*fp);
        } catch (...) {
            fp->setConnect(false);
            throw;
        }
        fp->setConnect(false);
        return true;
    }

    // A copy, as every session reads the settings again long after the constructor has returned.
    FiscalPortSettings m_s;
};

} // namespace

// Maps a model number to a maker of its driver. Nothing is opened here: a driver is built when its
// maker is called, and for model 2 that call can already raise. Numbers 1, 2, 4 and 6 are filled
// in before the map is passed to addComObjectBrastelFiscalDrivers.
std::map<int, BrastelDriverFactory> builtInBrastelFiscalDrivers()
{
    std::map<int, BrastelDriverFactory> drivers{
        {1, [](const FiscalPortSettings& s) { return std::make_unique<MiniFP6Driver>(s); }},
        {2, [](const FiscalPortSettings& s) { return std::make_unique<MiniFP01Driver>(s); }},
        {4, [](const FiscalPortSettings& s) { return std::make_unique<ExellioDriver>(s); }},
        {6, [](const FiscalPortSettings& s) { return std::make_unique<Mini500Driver>(s); }},
    };
    addComObjectBrastelFiscalDrivers(drivers);
    return drivers;
}

// Replaces all three values together, so a caller changing one must pass the other two as well.
// Models 1 and 6 do not read them.
void setBrastelFiscalPasswords(const QString& miniFpCashier, const QString& miniFpReport, const QString& exellio)
{
    g_fp01Cashier = miniFpCashier;
    g_fp01Report = miniFpReport;
    g_exellio = exellio;
}

} // namespace brastel
