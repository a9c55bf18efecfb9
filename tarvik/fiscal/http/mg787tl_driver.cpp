// The MG-T787TL behind the dispatcher: each operation is one class function of
// TMG_787TL_JSON. The registrar has no copy, void or customer display.
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/fiscal_driver.h"
#include "tarvik/fiscal/http/fiscal_http.h"
#include "tarvik/fiscal/http/uMG_787TL_JSON.h"

namespace tarvik::fiscal {

namespace {

// A receipt whose document went out and whose answer was lost or garbled may be on the
// tape: the registrar's interface has no request that says, so the operator decides from
// the tape instead of the receipt being reported failed and sent again.
template <class F> bool receipt(F&& post)
{
    try {
        return post();
    } catch (const FiscalHttpError& e) {
        if (e.requestSent())
            throw ReceiptOutcomeUnknown(QString());
        throw;
    }
}

class Mg787tlDriver final : public FiscalDriver {
public:
    explicit Mg787tlDriver(const TFiscalParams& d) : m_id(d.deviceId) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        return receipt([&] {
            return TMG_787TL_JSON::PrintCheck(*a.lines, a.discSum, a.cash, a.card, a.credit, a.bank, a.chequeId,
                                              a.descr, a.bonus, m_id, a.terminalPayInfo, *a.changeSum, a.fitnessCheck);
        });
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return receipt([&] {
            return TMG_787TL_JSON::PrintReturnCheck(*a.lines, a.bonusDiscCsum, a.chequeId, a.payType, a.workTr, m_id,
                                                    a.hotelCheck, a.fitnessCheck);
        });
    }
    bool xReport() override { return TMG_787TL_JSON::PrintXReport(m_id); }
    bool zReport() override { return TMG_787TL_JSON::PrintZReport(m_id); }
    bool articleReport() override { return TMG_787TL_JSON::PrintArtReport(m_id); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return TMG_787TL_JSON::PrintPeriodReport(m_id, from, to, full);
    }
    // Cash-out comes negated from the dispatcher: one signed document serves both.
    bool cashIn(double sum) override { return TMG_787TL_JSON::PrintIO(m_id, Money::fromDouble(sum)); }
    bool cashOut(double sum) override { return TMG_787TL_JSON::PrintIO(m_id, Money::fromDouble(sum)); }
    bool printCopy() override { return false; }
    bool voidCheck() override { return false; }
    bool zeroCheck() override { return TMG_787TL_JSON::PrintEmptyCheck(m_id); }
    bool indicate(const QString&, QThread*) override { return true; }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    // Failures are raised with their message.
    QString errorMsg() const override { return QString(); }

private:
    std::int64_t m_id;
};

} // namespace

std::unique_ptr<FiscalDriver> makeMg787tlDriver(const TFiscalParams& device)
{
    return std::make_unique<Mg787tlDriver>(device);
}

} // namespace tarvik::fiscal
