// The MINI-FP6 behind the dispatcher: one TMiniFP6 per operation on the device row's
// port; the cheque and the zero cheque through the unit's procedures.
#include "tarvik/fiscal/automation/FiscalMINIFP6.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/automation/per_call_driver.h"

namespace tarvik::fiscal {

namespace {

// Each call through with() builds its own TMiniFP6, so nothing set on one object carries over to
// the next operation.
class MiniFP6Driver final : public PerCallDriver<TMiniFP6> {
public:
    explicit MiniFP6Driver(const TFiscalParams& d) : PerCallDriver(d) {}
    bool printCheck(const PrintChequeArgs& a) override
    {
        // Takes a bank sum between card and credit, which the MINI-FP01 procedure does not have;
        // all the sums are doubles, so the order has to be checked by hand.
        return MiniFP6PrintCheck(*a.lines, a.descr, *a.changeSum, a.discSum.toDouble(), a.cash.toDouble(),
                                 a.card.toDouble(), a.bank.toDouble(), a.credit.toDouble(), a.chequeId,
                                 a.bonus.toDouble(), m_id, a.fitnessCheck);
    }
    bool returnCheck(const ReturnChequeArgs& a) override
    {
        // The lines may have been read before and stand at their end, so they are put back on the
        // first row before the device object is made.
        a.lines->first();
        return with([&](TMiniFP6& fp) { return fp.Return(*a.lines, a.payType, m_id); });
    }
    bool xReport() override { return with([](TMiniFP6& fp) { return fp.DayReport(); }); }
    bool zReport() override { return with([](TMiniFP6& fp) { return fp.DayClrReport(); }); }
    bool articleReport() override { return with([](TMiniFP6& fp) { return fp.ArtReport(); }); }
    bool periodicReport(const QDate& from, const QDate& to, bool full) override
    {
        return with([&](TMiniFP6& fp) { return full ? fp.PeriodicReport(from, to) : fp.PeriodicRepShort(from, to); });
    }
    // Paying in and paying out are two different commands here, each given the sum with the sign
    // it came with.
    bool cashIn(double sum) override { return with([&](TMiniFP6& fp) { return fp.Avans(sum); }); }
    bool cashOut(double sum) override { return with([&](TMiniFP6& fp) { return fp.Incass(sum); }); }
    bool printCopy() override
    {
        // PrintCopy gives no result to pass on, so true stands for a call that did not raise, and
        // no error text is kept.
        return with([](TMiniFP6& fp) {
            fp.PrintCopy();
            return true;
        });
    }
    bool voidCheck() override { return with([](TMiniFP6& fp) { return fp.VoidCheck(); }); }
    bool zeroCheck() override
    {
        MiniFP6PrintZeroCheck(m_id, fiscalMessage(QStringLiteral("zerochk")));
        return true;
    }
    bool indicate(const QString& text, QThread*) override
    {
        // As with the copy, the true is supplied here so that with() does not take the call for a
        // failure.
        return with([&](TMiniFP6& fp) {
            fp.Indicator(text);
            return true;
        });
    }
};

} // namespace

std::unique_ptr<FiscalDriver> makeMiniFP6Driver(const TFiscalParams& device)
{
    return std::make_unique<MiniFP6Driver>(device);
}

} // namespace tarvik::fiscal
