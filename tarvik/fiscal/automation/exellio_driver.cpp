// The Exellio FPU-550 behind the dispatcher: the unit's procedures on the device row's
// port and baud rate.
#include "tarvik/fiscal/automation/Exellio.h"
#include "tarvik/fiscal/fiscal_driver.h"

namespace tarvik::fiscal {

namespace {

// Keeps the device id beside the port and speed, because the cheque and the return are given the
// id of the row the driver was made from, not one from their arguments.
class ExellioDriver final : public FiscalDriver {
public:
    explicit ExellioDriver(const TFiscalParams& d) : m_id(d.deviceId), m_port(d.comNum), m_speed(d.br) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        // The port and speed are not passed on here, only m_id. The argument order belongs to this
        // procedure: the discount stands before the payments and the bonus after the cheque id,
        // all as doubles that the compiler cannot tell apart.
        return ExellioPrintCheck(*a.lines, a.descr, *a.changeSum, a.discSum.toDouble(), a.cash.toDouble(),
                                 a.card.toDouble(), a.credit.toDouble(), a.chequeId, a.bonus.toDouble(), m_id);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return ExellioReturnCheck(m_port, m_speed, *a.lines, a.bonusDiscCsum.toDouble(), m_id, a.hotelCheck);
    }
    // The unit's procedures report nothing back: a failure raises.
    bool xReport() override { return done([&] { ExellioXReport(m_port, m_speed); }); }
    bool zReport() override { return done([&] { ExellioZReport(m_port, m_speed); }); }
    bool articleReport() override { return done([&] { ExellioArtReport(m_port, m_speed); }); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return done([&] {
            full ? ExellioPeriodicReport(m_port, m_speed, from, to) : ExellioPeriodicRepShort(m_port, m_speed, from, to);
        });
    }
    // The sign carries the direction: 20 is paid in, -20 is paid out through the same procedure.
    bool cashIn(double sum) override { return ExellioInOut(m_port, m_speed, sum); }
    // The dispatcher hands a negative sum.
    bool cashOut(double sum) override { return ExellioInOut(m_port, m_speed, sum); }
    bool printCopy() override { return done([&] { ExellioPrintCopy(m_port, m_speed); }); }
    bool voidCheck() override { return done([&] { ExellioVoidCheck(m_port, m_speed); }); }
    bool zeroCheck() override { return done([&] { ExellioPrintZeroCheck(m_port, m_speed); }); }
    bool indicate(const QString& text, QThread*) override
    {
        return done([&] { ExellioIndicate(m_port, m_speed, text); });
    }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    QString errorMsg() const override { return QString(); }

private:
    // Reaching the return is the success: a procedure that raises leaves through here with its
    // exception, so the true is not given for a failed report.
    static bool done(const std::function<void()>& call)
    {
        call();
        return true;
    }

    std::int64_t m_id;
    // One byte wide: COM_NUM has to lie within 0 to 255 to arrive unchanged, as a larger number
    // keeps only its low eight bits.
    std::uint8_t m_port;
    int m_speed;
};

} // namespace

std::unique_ptr<FiscalDriver> makeExellioDriver(const TFiscalParams& device)
{
    return std::make_unique<ExellioDriver>(device);
}

} // namespace tarvik::fiscal
