// The separate fiscal service behind the dispatcher: each operation is one class
// function of TKelvoFiscalService.
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/fiscal_driver.h"
#include "tarvik/fiscal/http/fiscal_http.h"
#include "tarvik/fiscal/http/uKelvoFiscalService.h"

namespace tarvik::fiscal {

namespace {

// A receipt whose request went out and whose answer was lost: the service tells nothing
// more, so the operator decides from the tape.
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

class FiscalServiceDriver final : public FiscalDriver {
public:
    explicit FiscalServiceDriver(const TFiscalParams& d) : m_id(d.deviceId) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        return receipt([&] {
            return TKelvoFiscalService::PrintCheck(*a.lines, a.discSum, a.cash, a.card, a.bank, a.credit, a.bonus,
                                                   a.chequeId, m_id, *a.changeSum, a.fitnessCheck);
        });
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return receipt([&] { return TKelvoFiscalService::PrintReturn(*a.lines, a.payType == 1, m_id); });
    }
    bool xReport() override { return TKelvoFiscalService::PrintXReport(m_id); }
    bool zReport() override { return TKelvoFiscalService::PrintZReport(m_id); }
    bool articleReport() override { return TKelvoFiscalService::PrintArticleRep(m_id); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return full ? TKelvoFiscalService::PrintPeriodRep(from, to, m_id)
                    : TKelvoFiscalService::PrintPeriodShortRep(from, to, m_id);
    }
    bool cashIn(double sum) override { return TKelvoFiscalService::PrintAvans(Money::fromDouble(sum), m_id); }
    bool cashOut(double sum) override { return TKelvoFiscalService::PrintIncass(Money::fromDouble(sum), m_id); }
    bool printCopy() override { return TKelvoFiscalService::PrintCopy(m_id); }
    bool voidCheck() override { return TKelvoFiscalService::PrintAnnul(m_id); }
    bool zeroCheck() override { return TKelvoFiscalService::PrintEmpty(m_id); }
    // The service drives no customer display.
    bool indicate(const QString&, QThread*) override { return true; }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    // The service's own texts are never read: only its status counts.
    QString errorMsg() const override { return QString(); }

private:
    std::int64_t m_id;
};

} // namespace

std::unique_ptr<FiscalDriver> makeFiscalServiceDriver(const TFiscalParams& device)
{
    return std::make_unique<FiscalServiceDriver>(device);
}

} // namespace tarvik::fiscal
