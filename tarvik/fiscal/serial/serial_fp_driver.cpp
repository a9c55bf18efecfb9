// The EMAR Tempo 3 and the Posnet XL2 Online behind the dispatcher: their class
// functions on the device row's port and speed code. The drivers show their own failures.
#include "tarvik/fiscal/fiscal_driver.h"
#include "tarvik/fiscal/serial/uEMAR_TEMPO_3.h"

namespace tarvik::fiscal {

namespace {

template <class Printer> class SerialFpDriver final : public FiscalDriver {
public:
    explicit SerialFpDriver(const TFiscalParams& d) : m_port(d.comNum), m_speed(d.br) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        return Printer::PrintCheck(a.chequeId, *a.lines, a.cash.toDouble(), a.card.toDouble(), a.bank.toDouble(),
                                   a.credit.toDouble(), a.discSum.toDouble(), a.deviceId, *a.changeSum);
    }
    bool xReport() override { return Printer::DayReport(m_port, m_speed); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return Printer::PeriodicReport(from, to, full, m_port, m_speed);
    }
    bool cashIn(double sum) override { return Printer::Avans(sum, m_port, static_cast<std::uint8_t>(m_speed)); }
    bool cashOut(double sum) override { return Printer::Incass(sum, m_port, static_cast<std::uint8_t>(m_speed)); }
    bool voidCheck() override { return Printer::Void(m_port, m_speed); }
    // The printers have no command for these; the dispatcher does not send them.
    bool returnCheck(const ReturnChequeArgs&) override { return false; }
    bool zReport() override { return false; }
    bool articleReport() override { return false; }
    bool printCopy() override { return false; }
    bool zeroCheck() override { return false; }
    bool indicate(const QString&, QThread*) override { return false; }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    QString errorMsg() const override { return QString(); }

private:
    int m_port;
    int m_speed;
};

} // namespace

std::unique_ptr<FiscalDriver> makeEmarTempo3Driver(const TFiscalParams& device)
{
    return std::make_unique<SerialFpDriver<TEmarTempo3>>(device);
}

std::unique_ptr<FiscalDriver> makePosnetXL2Driver(const TFiscalParams& device)
{
    return std::make_unique<SerialFpDriver<TPosnetXL2Online>>(device);
}

} // namespace tarvik::fiscal
