// The IKS-483LT behind the dispatcher: the unit's procedures on the device row's COM_NUM
// and BR, the tax groups from the price-list groups. The unit reports nothing back: a
// failure raises, a port that does not open is told by the unit.
#include "tarvik/fiscal/automation/IKS483LT.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_driver.h"

namespace tarvik::fiscal {

namespace {

// Holds the port and the baud rate as copies, so the device row is needed only while the driver is
// made. The rate is turned into an unsigned number, so BR must not be negative: -1 would become a
// huge rate.
class IksDriver final : public FiscalDriver {
public:
    explicit IksDriver(const TFiscalParams& d) : m_port(d.comNum), m_baud(static_cast<unsigned>(d.br)) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        // GetPriceGroupTaxGroup is handed over as a function, so the unit does the lookups itself
        // while it works through the lines. The sums stand in the order cash, card, bank, credit,
        // discount; the discount comes last, unlike in the other drivers, and a swap would
        // compile.
        return IKSPrintCheck(m_port, m_baud, *a.lines, GetPriceGroupTaxGroup, a.cash.toDouble(), a.card.toDouble(),
                             a.bank.toDouble(), a.credit.toDouble(), a.discSum.toDouble(), a.header, a.footer,
                             a.printNote, a.deviceId, *a.changeSum);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        // The return uses the same tax group function as the sale and also takes the working
        // transaction of the caller.
        return IKSReturnCheck(m_port, m_baud, *a.lines, GetPriceGroupTaxGroup, a.hotelCheck, a.workTr, a.header,
                              a.footer, a.deviceId, a.bonusDiscCsum.toDouble());
    }
    bool xReport() override
    {
        return done([&] { IKSXReport(m_port, m_baud); });
    }
    bool zReport() override
    {
        return done([&] { IKSZReport(m_port, m_baud); });
    }
    bool articleReport() override
    {
        return done([&] { IKSArtReport(m_port, m_baud); });
    }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return done([&] {
            full ? IKSPeriodicReport(m_port, m_baud, from, to) : IKSPeriodicReportShort(m_port, m_baud, from, to);
        });
    }
    // The unit's own bool is passed on here, so a refused cash operation can come back as false
    // without an exception.
    bool cashIn(double sum) override { return IKSCashInOut(m_port, m_baud, sum); }
    // The dispatcher hands a negative sum.
    bool cashOut(double sum) override { return IKSCashInOut(m_port, m_baud, sum); }
    bool printCopy() override
    {
        return done([&] { IKSCopyCheck(m_port, m_baud); });
    }
    bool voidCheck() override
    {
        return done([&] { IKSVoidCheck(m_port, m_baud); });
    }
    // The text for the zero cheque is fetched at each call under the key zerochk, not kept in the
    // driver.
    bool zeroCheck() override { return IKSNullCheck(m_port, m_baud, fiscalMessage(QStringLiteral("zerochk"))); }
    bool indicate(const QString& text, QThread*) override { return IKSIndicate(m_port, m_baud, text); }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    QString errorMsg() const override { return QString(); }

private:
    // Only for the procedures without a result; those that answer with a bool are returned
    // directly, since wrapping them would turn their false into true.
    static bool done(const std::function<void()>& call)
    {
        call();
        return true;
    }

    int m_port;
    unsigned m_baud;
};

} // namespace

std::unique_ptr<FiscalDriver> makeIksDriver(const TFiscalParams& device)
{
    return std::make_unique<IksDriver>(device);
}

} // namespace tarvik::fiscal
