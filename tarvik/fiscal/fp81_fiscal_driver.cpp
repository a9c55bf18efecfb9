// The MINI-FP81 family behind the dispatcher: one TMiniFP81 per operation.
#include "tarvik/fiscal/fiscal_driver.h"
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"

namespace tarvik::fiscal {

namespace {

// Adapts the FiscalDriver interface to TMiniFP81. One device object is obtained at construction
// and serves the operations forwarded through m_fp; the sale receipt goes through a free function
// instead.
class Fp81FiscalDriver final : public FiscalDriver {
public:
    // The device object gets the type less 8, so type 9 is passed as 1. A type below 8 would wrap
    // in the cast, 7 becoming 255, so this driver expects 8 or more.
    explicit Fp81FiscalDriver(const TFiscalParams& d)
        : m_type(d.fiscalType),
          m_fp(TMiniFP81::GetFP(d.comNum, static_cast<std::uint8_t>(d.fiscalType - 8), d.deviceId))
    {
    }
    // lines and changeSum are dereferenced here and must be set. The type is passed on unshifted,
    // unlike in the constructor.
    bool printCheck(const PrintChequeArgs& a) override
    {
        // The sale receipt makes its own driver object for the cheque.
        return MiniFP81PrintCheck(m_type, *a.lines, a.descr, a.discSum.toDouble(), a.cash.toDouble(), a.card.toDouble(),
                                  a.credit.toDouble(), a.bank.toDouble(), a.chequeId, a.bonus.toDouble(), a.deviceId,
                                  a.terminalPayInfo, *a.changeSum, a.fitnessCheck);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        return m_fp->Return(*a.lines, a.bonusDiscCsum, a.payType, a.deviceId, a.hotelCheck, a.fitnessCheck, a.chequeId,
                            a.workTr, a.terminalPayInfo);
    }
    bool xReport() override { return m_fp->DayReport(); }
    bool zReport() override { return m_fp->DayClrReport(); }
    bool articleReport() override { return m_fp->ArtReport(); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return full ? m_fp->PeriodicReport(from, to) : m_fp->PeriodicRepShort(from, to);
    }
    bool cashIn(double sum) override { return m_fp->Avans(sum); }
    bool cashOut(double sum) override { return m_fp->Incass(sum); }
    bool printCopy() override { return m_fp->PrintCopy(); }
    bool voidCheck() override { return m_fp->VoidCheck(); }
    bool zeroCheck() override { return m_fp->ZeroCheck(); }
    bool indicate(const QString& text, QThread* workThread) override { return m_fp->Indicator(text, workThread); }
    bool blockingTime() override { return m_fp->BlockingTime(); }
    bool controlStrip() override { return m_fp->ControlStrip(); }
    // Reports success without contacting the device, so a caller that opens a shift first can
    // carry on.
    bool openShift() override { return true; }
    QString errorMsg() const override { return m_fp->ErrorMsg(); }

private:
    std::uint8_t m_type;
    // Sole owner of the device object, which is released together with this driver.
    std::unique_ptr<TMiniFP81> m_fp;
};

} // namespace

std::unique_ptr<FiscalDriver> makeFp81FiscalDriver(const TFiscalParams& device)
{
    return std::make_unique<Fp81FiscalDriver>(device);
}

} // namespace tarvik::fiscal
