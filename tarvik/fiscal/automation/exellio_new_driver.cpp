// The Exellio FPU-550 through its newer COM driver behind the dispatcher: the unit's
// procedures on the device row's COM_NUM and BR. A refused command raises the printer's
// error text.
#include "tarvik/fiscal/automation/uExellioNew.h"
#include "tarvik/fiscal/fiscal_driver.h"

namespace tarvik::fiscal {

namespace {

// Most procedures of this unit answer with a bool, which is passed on as it is. A caller therefore
// has to look at the result and also be ready for an exception.
class ExellioNewDriver final : public FiscalDriver {
public:
    explicit ExellioNewDriver(const TFiscalParams& d) : m_port(d.comNum), m_speed(d.br) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        // Here the device id comes from the arguments, and the payment terminal's data goes along
        // as the last one. The four sums are doubles in the order discount, cash, card, credit,
        // which has to be kept by hand.
        return ExellioNewPrintCheck(*a.lines, *a.changeSum, a.discSum.toDouble(), a.cash.toDouble(), a.card.toDouble(),
                                    a.credit.toDouble(), a.deviceId, a.terminalPayInfo);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return ExellioNewReturnCheck(m_port, m_speed, *a.lines, a.deviceId, a.bonusDiscCsum.toDouble());
    }
    bool xReport() override { return ExellioNewXReport(m_port, m_speed); }
    bool zReport() override { return ExellioNewZReport(m_port, m_speed); }
    bool articleReport() override { return ExellioNewArtReport(m_port, m_speed); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        // Both variants take the same port, speed and dates; full alone decides which one runs.
        return full ? ExellioNewPeriodicReport(m_port, m_speed, from, to)
                    : ExellioNewPeriodicReportShort(m_port, m_speed, from, to);
    }
    // Paying in and paying out differ only in the sign of the sum, so it must not be made absolute
    // on the way.
    bool cashIn(double sum) override { return ExellioNewCashInOut(m_port, m_speed, sum); }
    // The dispatcher hands a negative sum.
    bool cashOut(double sum) override { return ExellioNewCashInOut(m_port, m_speed, sum); }
    bool printCopy() override { return ExellioNewCopyCheck(m_port, m_speed); }
    bool voidCheck() override { return ExellioNewVoidCheck(m_port, m_speed); }
    bool zeroCheck() override { return ExellioNewNullCheck(m_port, m_speed); }
    bool indicate(const QString& text, QThread*) override
    {
        // The display call's result, if it has one, is not looked at: true follows unless it
        // raises.
        ExellioNewIndicate(m_port, m_speed, text);
        return true;
    }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    // Stays empty after a false result too, since no text is kept here.
    QString errorMsg() const override { return QString(); }

private:
    int m_port;
    int m_speed;
};

} // namespace

std::unique_ptr<FiscalDriver> makeExellioNewDriver(const TFiscalParams& device)
{
    return std::make_unique<ExellioNewDriver>(device);
}

} // namespace tarvik::fiscal
