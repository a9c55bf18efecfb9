// The Maria-301 MTM behind the dispatcher: the unit's procedures on the device row's
// COM_NUM, USE_TCP and IP. Failures raise with their texts.
#include "tarvik/fiscal/automation/Maria301mtm.h"
#include "tarvik/fiscal/fiscal_driver.h"

namespace tarvik::fiscal {

namespace {

class MariaDriver final : public FiscalDriver {
public:
    explicit MariaDriver(const TFiscalParams& d)
        : m_port(d.comNum), m_tcp(static_cast<std::uint8_t>(d.useTcp)), m_ip(d.ip)
    {
    }
    bool printCheck(const PrintChequeArgs& a) override
    {
        return MariaPrintCheck(*a.lines, a.terminalPayInfo, a.cash.toDouble(), a.card.toDouble(), a.credit.toDouble(),
                               a.chequeId, a.deviceId, *a.changeSum, a.fitnessCheck);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return MariaReturnCheck(m_port, m_tcp, m_ip, *a.lines, a.payType, a.deviceId, a.hotelCheck, a.fitnessCheck,
                                a.workTr);
    }
    bool xReport() override { return MariaXReport(m_port, m_tcp, m_ip); }
    bool zReport() override { return MariaZReport(m_port, m_tcp, m_ip); }
    bool articleReport() override { return MariaArtReport(m_port, m_tcp, m_ip); }
    // The printer has one periodic report: the short one prints it too.
    bool periodicReport(const QDate& from, const QDate& to, bool) override
    {
        return MariaPeriodicReport(m_port, m_tcp, m_ip, from, to);
    }
    bool cashIn(double sum) override { return MariaCashInOut(m_port, m_tcp, m_ip, 1, sum); }
    bool cashOut(double sum) override { return MariaCashInOut(m_port, m_tcp, m_ip, 0, sum); }
    bool printCopy() override { return MariaCopyCheck(m_port, m_tcp, m_ip); }
    bool zeroCheck() override { return MariaNullCheck(m_port, m_tcp, m_ip); }
    // Neither is offered for this type; the dispatcher does not send them.
    bool voidCheck() override { return false; }
    bool indicate(const QString&, QThread*) override { return false; }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    QString errorMsg() const override { return QString(); }

private:
    int m_port;
    std::uint8_t m_tcp;
    QString m_ip;
};

} // namespace

std::unique_ptr<FiscalDriver> makeMariaDriver(const TFiscalParams& device)
{
    return std::make_unique<MariaDriver>(device);
}

} // namespace tarvik::fiscal
