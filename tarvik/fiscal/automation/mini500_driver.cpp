// The Mini500 behind the dispatcher: the settings slots are loaded from the device row
// before every operation; cheques and returns read the cheque's lines themselves.
#include "tarvik/fiscal/automation/Mini500.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_driver.h"

namespace tarvik::fiscal {

namespace {

class Mini500Driver final : public FiscalDriver {
public:
    explicit Mini500Driver(const TFiscalParams& d) : m_id(d.deviceId) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        return Mini500PrintChequeLines(false, *a.changeSum, a.chequeId, a.cash.toDouble(), a.card.toDouble(),
                                       a.credit.toDouble(), m_id);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        Money noChange;
        return Mini500PrintChequeLines(true, noChange, a.chequeId, 0, 0, 0, m_id);
    }
    // The unit's procedures report nothing back: a failure raises.
    bool xReport() override { return run(Mini500XReport); }
    bool zReport() override { return run(Mini500ZReport); }
    bool articleReport() override { return run(Mini500ArtReport); }
    bool periodicReport(const QDate&, const QDate&, bool) override { return false; }
    bool cashIn(double sum) override
    {
        LoadMini500Settings(m_id);
        return Mini500CashIn(sum);
    }
    bool cashOut(double sum) override
    {
        LoadMini500Settings(m_id);
        return Mini500CashOut(sum);
    }
    bool printCopy() override { return run(Mini500CopyCheck); }
    bool voidCheck() override { return run(Mini500VoidCheck); }
    bool zeroCheck() override { return run(Mini500ZeroCheck); }
    // No customer display on this type.
    bool indicate(const QString&, QThread*) override { return true; }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    QString errorMsg() const override { return QString(); }

private:
    bool run(void (*procedure)())
    {
        LoadMini500Settings(m_id);
        procedure();
        return true;
    }

    std::int64_t m_id;
};

} // namespace

std::unique_ptr<FiscalDriver> makeMini500Driver(const TFiscalParams& device)
{
    return std::make_unique<Mini500Driver>(device);
}

} // namespace tarvik::fiscal
