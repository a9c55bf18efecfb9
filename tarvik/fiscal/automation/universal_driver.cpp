// The universal driver behind the dispatcher: FISCAL_TYPE 11 on the "ArtSoft" server, 16
// on the CheckBox server, each operation on the device row the dispatcher loaded.
#include "tarvik/fiscal/automation/uArtSoftUniversalDriver.h"
#include "tarvik/fiscal/fiscal_driver.h"

namespace tarvik::fiscal {

namespace {

class UniversalDriver final : public FiscalDriver {
public:
    explicit UniversalDriver(const TFiscalParams& d) : m_id(d.deviceId), m_checkbox(d.fiscalType == ftCheckBox) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        return TArtSoftUniversalFiscalDriver::PrintCheck(
            *a.lines, a.discSum.toDouble(), a.cash.toDouble(), a.card.toDouble(), a.credit.toDouble(),
            a.bank.toDouble(), a.certificates.toDouble(), m_checkbox, a.chequeId, a.descr, a.bonus.toDouble(),
            a.deviceId, a.terminalPayInfo, *a.changeSum, a.fitnessCheck);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return TArtSoftUniversalFiscalDriver::PrintReturnCheck(*a.lines, a.bonusDiscCsum, a.payType, m_checkbox,
                                                               a.deviceId, a.hotelCheck, a.fitnessCheck, a.workTr);
    }
    bool xReport() override { return onRow(&TArtSoftUniversalFiscalDriver::PrintReportX); }
    bool zReport() override { return onRow(&TArtSoftUniversalFiscalDriver::PrintReportZ); }
    bool articleReport() override { return onRow(&TArtSoftUniversalFiscalDriver::PrintArticule); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        const TFiscalParams d = GetFiscalParams(m_id);
        return full ? TArtSoftUniversalFiscalDriver::PrintFullByDate(from, to, *d.row, m_checkbox)
                    : TArtSoftUniversalFiscalDriver::PrintShortByDate(from, to, *d.row, m_checkbox);
    }
    bool cashIn(double sum) override { return cash(sum); }
    // The dispatcher hands a negative sum.
    bool cashOut(double sum) override { return cash(sum); }
    bool printCopy() override { return onRow(&TArtSoftUniversalFiscalDriver::PrintCopyCheck); }
    bool voidCheck() override
    {
        const TFiscalParams d = GetFiscalParams(m_id);
        return TArtSoftUniversalFiscalDriver::PrintRefuseCheck(m_checkbox, *d.row);
    }
    bool zeroCheck() override { return onRow(&TArtSoftUniversalFiscalDriver::PrintZeroCheck); }
    bool indicate(const QString& text, QThread*) override
    {
        const TFiscalParams d = GetFiscalParams(m_id);
        return TArtSoftUniversalFiscalDriver::IndicateStr(text, *d.row, m_checkbox);
    }
    bool openShift() override { return onRow(&TArtSoftUniversalFiscalDriver::OpenShift); }
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    // Failures raise with the server's codes and texts.
    QString errorMsg() const override { return QString(); }

private:
    bool onRow(bool (*op)(dataset::Query&, bool))
    {
        const TFiscalParams d = GetFiscalParams(m_id);
        return op(*d.row, m_checkbox);
    }
    bool cash(double sum)
    {
        const TFiscalParams d = GetFiscalParams(m_id);
        return TArtSoftUniversalFiscalDriver::PrintInOutSum(sum, m_checkbox, *d.row);
    }

    std::int64_t m_id;
    bool m_checkbox;
};

} // namespace

std::unique_ptr<FiscalDriver> makeUniversalDriver(const TFiscalParams& device)
{
    return std::make_unique<UniversalDriver>(device);
}

} // namespace tarvik::fiscal
