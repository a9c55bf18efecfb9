// The MINI-FP01 behind the dispatcher: one TMiniFP01 per report, copy, void and cash
// operation; the cheque, the return, the zero cheque and the display through the unit's
// procedures.
#include "tarvik/fiscal/automation/FiscalMINIFP01.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/automation/per_call_driver.h"

namespace tarvik::fiscal {

namespace {

// The operations that go through with() get a new TMiniFP01 built from the row as it is at that
// moment, and leave its error text for errorMsg() when they answer false.
class MiniFP01Driver final : public PerCallDriver<TMiniFP01> {
public:
    explicit MiniFP01Driver(const TFiscalParams& d) : PerCallDriver(d) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        // The procedure gets m_id and no device object, so a false from it does not change what
        // errorMsg() returns.
        return MiniFP01PrintCheck(*a.lines, a.descr, *a.changeSum, a.discSum.toDouble(), a.cash.toDouble(),
                                  a.card.toDouble(), a.credit.toDouble(), a.chequeId, a.bonus.toDouble(), m_id,
                                  a.fitnessCheck);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        try {
            return MiniFP01ReturnCheck(*a.lines, a.hotelCheck, a.fitnessCheck, a.bonusDiscCsum.toDouble(), m_id);
        } catch (const ReceiptOutcomeUnknown&) {
            // This handler has to stand before the one for std::exception, as handlers are tried
            // in order. An unknown outcome must reach the caller as such: reported as a plain
            // false, it would read as a return that was not printed.
            throw;
        } catch (const std::exception& e) {
            // Other standard exceptions end here: the operator sees the text at once and the
            // caller gets false. The text is read as UTF-8.
            fiscalOperator().error(QStringLiteral("fp01cantreturn"), QString::fromUtf8(e.what()));
            return false;
        }
    }
    bool xReport() override { return with([](TMiniFP01& fp) { return fp.DayReport(); }); }
    bool zReport() override { return with([](TMiniFP01& fp) { return fp.DayClrReport(); }); }
    bool articleReport() override { return with([](TMiniFP01& fp) { return fp.ArtReport(); }); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        // The dates are captured by reference, which holds because with() runs the lambda before
        // it returns.
        return with([&](TMiniFP01& fp) { return full ? fp.PeriodicReport(from, to) : fp.PeriodicRepShort(from, to); });
    }
    bool cashIn(double sum) override { return with([&](TMiniFP01& fp) { return fp.InOut(sum); }); }
    // The dispatcher hands a negative sum: one signed call serves both.
    bool cashOut(double sum) override { return with([&](TMiniFP01& fp) { return fp.InOut(sum); }); }
    bool printCopy() override { return with([](TMiniFP01& fp) { return fp.PrintCopy(); }); }
    bool voidCheck() override { return with([](TMiniFP01& fp) { return fp.VoidCheck(); }); }
    bool zeroCheck() override
    {
        // The procedure's outcome is not looked at; a failure shows only if it raises.
        MiniFP01PrintZeroCheck(m_id, fiscalMessage(QStringLiteral("zerochk")));
        return true;
    }
    bool indicate(const QString& text, QThread*) override
    {
        MiniFP01Indicate(m_id, text);
        return true;
    }
};

} // namespace

std::unique_ptr<FiscalDriver> makeMiniFP01Driver(const TFiscalParams& device)
{
    return std::make_unique<MiniFP01Driver>(device);
}

} // namespace tarvik::fiscal
