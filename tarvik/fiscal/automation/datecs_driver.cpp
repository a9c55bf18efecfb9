// The Datecs FP-3141T behind the dispatcher: the unit's procedures on the device row's
// COM_NUM and BR. The unit reports nothing back: a failure raises.
#include "tarvik/fiscal/automation/uDatecsFP3141T.h"
#include "tarvik/fiscal/fiscal_driver.h"

#include <functional>

namespace tarvik::fiscal {

namespace {

// Takes the port and speed out of the device row once, in the constructor, so a later change of
// the row reaches only a driver made after it.
class DatecsDriver final : public FiscalDriver {
public:
    explicit DatecsDriver(const TFiscalParams& d) : m_port(d.comNum), m_speed(d.br) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        // Discount, cash, card and credit are all plain doubles: two of them swapped would still
        // compile and give wrong sums. The procedure gets the device id and neither port nor
        // speed. Both lines and changeSum are dereferenced, so neither may be null.
        return DatecsPrintCheck(*a.lines, *a.changeSum, a.discSum.toDouble(), a.cash.toDouble(), a.card.toDouble(),
                                a.credit.toDouble(), a.deviceId);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return DatecsReturnCheck(m_port, m_speed, *a.lines, a.deviceId, a.bonusDiscCsum.toDouble());
    }
    bool xReport() override
    {
        return done([&] { DatecsXReport(m_port, m_speed); });
    }
    bool zReport() override
    {
        return done([&] { DatecsZReport(m_port, m_speed); });
    }
    bool articleReport() override
    {
        return done([&] { DatecsArtReport(m_port, m_speed); });
    }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return done([&] {
            full ? DatecsPeriodicReport(m_port, m_speed, from, to)
                 : DatecsPeriodicReportShort(m_port, m_speed, from, to);
        });
    }
    // One signed call serves both directions: 50 goes in as 50, and a payout of 50 arrives as -50.
    bool cashIn(double sum) override { return DatecsCashInOut(m_port, m_speed, sum); }
    // The dispatcher hands a negative sum.
    bool cashOut(double sum) override { return DatecsCashInOut(m_port, m_speed, sum); }
    bool printCopy() override
    {
        return done([&] { DatecsCopyCheck(m_port, m_speed); });
    }
    bool voidCheck() override
    {
        return done([&] { DatecsVoidCheck(m_port, m_speed); });
    }
    bool zeroCheck() override
    {
        return done([&] { DatecsNullCheck(m_port, m_speed); });
    }
    bool indicate(const QString& text, QThread*) override
    {
        return done([&] { DatecsIndicate(m_port, m_speed, text); });
    }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    // Nothing here stores an error text, so a caller learns the reason of a failure from the
    // exception.
    QString errorMsg() const override { return QString(); }

private:
    // Gives a procedure without a result the bool of the interface. True means that the call came
    // back without raising; an exception passes through, and false is not returned.
    static bool done(const std::function<void()>& call)
    {
        call();
        return true;
    }

    int m_port;
    int m_speed;
};

} // namespace

std::unique_ptr<FiscalDriver> makeDatecsDriver(const TFiscalParams& device)
{
    return std::make_unique<DatecsDriver>(device);
}

} // namespace tarvik::fiscal
