/*
 * Recalculates one incoming-bill line in place after a single value changed. RecalcBillInLine
 * picks a chain of steps by the changed value; the longer chains share the helpers above it, and
 * no state is kept outside the struct. Each step reads what earlier steps wrote, so their order is
 * part of the arithmetic. Divisions by the count or the price with tax are skipped when that is 0,
 * and the old value stays or, for one price, becomes 0.
 */
#include "tarvik/warehouse/bill_in_line_math.h"

#include "common/util/text.h"

namespace tarvik {

double R2(double x)
{
    return static_cast<double>(RoundToDecimals(2, x));
}

// Six decimals let a price give its sum back: 100 / 3 is 33.333333, and three of those round to
// 100.00, while 33.33 would give 99.99.
double R6(double x)
{
    return static_cast<double>(RoundToDecimals(6, x));
}

namespace {

// A sum made of sums: kept in ten-thousandths, as money is stored.
double M4(double x)
{
    return static_cast<double>(RoundToDecimals(4, x));
}

void outPriceUpdate(BillInLine& l, const BillInRecalcOptions& o)
{
    // The out price stands and its markup moves: 120 with OUT_PRICE 150 gives PERCENT 25. At price
    // 0 both results keep their old values.
    if (!o.outPriceShown || l.PRICE_WITH_TAX == 0)
        return;
    l.PERCENT = R2(l.OUT_PRICE * 100 / l.PRICE_WITH_TAX - 100);
    l.RECOMM_OUT_PRICE = R2(l.PRICE_WITH_TAX * (l.RECOMM_PERCENT + 100) / 100);
}

// The steps of a changed price with tax from the sum with tax on.
void fromPriceWithTax(BillInLine& l, const BillInRecalcOptions& o)
{
    l.SUM_WITH_TAX = R2(l.PRICE_WITH_TAX * l.CNT);
    // Takes the tax out of a sum that includes it: 360 at 20 percent leaves 300.
    l.ROW_SUM = R2(l.SUM_WITH_TAX * 100 / (l.TAX + 100));
    if (l.CNT != 0)
        l.PRICE = R2(l.ROW_SUM / l.CNT);
    l.PRICE_BASE = l.PRICE_WITH_TAX;
    l.SUM_BASE = R2(l.CNT * l.PRICE_BASE);
    // The base was just set to the price with tax, so a discount held before ends as 0.
    l.SUM_DISC = M4(l.SUM_BASE - l.SUM_WITH_TAX);
    l.SUM_TAX = M4(l.SUM_WITH_TAX - l.ROW_SUM);
    outPriceUpdate(l, o);
}

// The base price follows the price with tax and the base sums follow.
void baseFollows(BillInLine& l)
{
    l.PRICE_BASE = l.PRICE_WITH_TAX;
    l.SUM_BASE = R2(l.CNT * l.PRICE_BASE);
    l.SUM_DISC = M4(l.SUM_BASE - l.SUM_WITH_TAX);
}

// The steps of a new sum with tax from the line sum on: the price with tax (the price
// itself when the goods bear no tax), the base, the tax and the outgoing price.
void fromSumWithTax(BillInLine& l, const BillInRecalcOptions& o)
{
    if (l.TAX != 0) {
        if (l.CNT != 0)
            l.PRICE_WITH_TAX = R6(l.SUM_WITH_TAX / l.CNT);
    } else {
        l.PRICE_WITH_TAX = l.PRICE;
    }
    baseFollows(l);
    l.SUM_TAX = M4(l.SUM_WITH_TAX - l.ROW_SUM);
    outPriceUpdate(l, o);
}

} // namespace

void RecalcBillInLine(BillInLine& l, BillInChanged changed, const BillInRecalcOptions& o)
{
    // A count of 0 leaves even the sums as they were, and the division by CNT below relies on this
    // exit.
    if (changed == BillInChanged::Count && l.CNT == 0)
        return;
    const bool cnt = l.CNT != 0;
    switch (changed) {
    case BillInChanged::Count:
        l.SUM_WITH_TAX = R2(l.PRICE_WITH_TAX * l.CNT);
        l.ROW_SUM = R2(l.SUM_WITH_TAX * 100 / (l.TAX + 100));
        l.PRICE = R2(l.ROW_SUM / l.CNT);
        // The base price is kept, so the discount grows with the count: 4 at 90 with base 100
        // gives SUM_DISC 40.
        l.SUM_BASE = R2(l.CNT * l.PRICE_BASE);
        l.SUM_TAX = M4(l.SUM_WITH_TAX - l.ROW_SUM);
        l.SUM_DISC = M4(l.SUM_BASE - l.SUM_WITH_TAX);
        break;
    case BillInChanged::PriceWithTax:
        fromPriceWithTax(l, o);
        break;
    case BillInChanged::Price:
        l.ROW_SUM = R2(l.PRICE * l.CNT);
        l.SUM_WITH_TAX = R2(l.ROW_SUM * (l.TAX + 100) / 100);
        fromSumWithTax(l, o);
        break;
    case BillInChanged::TaxPercent:
        l.SUM_WITH_TAX = R2(l.ROW_SUM * (l.TAX + 100) / 100);
        if (cnt)
            l.PRICE_WITH_TAX = R6(l.SUM_WITH_TAX / l.CNT);
        baseFollows(l);
        l.SUM_TAX = M4(l.SUM_WITH_TAX - l.ROW_SUM);
        outPriceUpdate(l, o);
        break;
    case BillInChanged::LineSum:
        l.PRICE = cnt ? R2(l.ROW_SUM / l.CNT) : 0;
        l.SUM_WITH_TAX = l.TAX != 0 ? R2(l.ROW_SUM * (l.TAX + 100) / 100) : l.ROW_SUM;
        fromSumWithTax(l, o);
        break;
    case BillInChanged::SumWithTax:
        l.ROW_SUM = R2(l.SUM_WITH_TAX * 100 / (l.TAX + 100));
        if (cnt) {
            l.PRICE_WITH_TAX = R6(l.SUM_WITH_TAX / l.CNT);
            l.PRICE = R2(l.ROW_SUM / l.CNT);
        }
        l.PRICE_BASE = l.PRICE_WITH_TAX;
        l.SUM_BASE = R2(l.CNT * l.PRICE_BASE);
        l.SUM_TAX = M4(l.SUM_WITH_TAX - l.ROW_SUM);
        l.SUM_DISC = M4(l.SUM_BASE - l.SUM_WITH_TAX);
        outPriceUpdate(l, o);
        break;
    case BillInChanged::TaxSum:
        l.SUM_WITH_TAX = M4(l.SUM_TAX + l.ROW_SUM);
        if (cnt)
            l.PRICE_WITH_TAX = R6(l.SUM_WITH_TAX / l.CNT);
        // The difference is the sum without tax: 330 with tax 30 gives TAX 10. When it is 0, TAX
        // stays.
        if (l.SUM_WITH_TAX - l.SUM_TAX != 0)
            l.TAX = R2(l.SUM_WITH_TAX * 100 / (l.SUM_WITH_TAX - l.SUM_TAX) - 100);
        baseFollows(l);
        outPriceUpdate(l, o);
        break;
    case BillInChanged::BasePrice:
        l.SUM_BASE = R2(l.PRICE_BASE * l.CNT);
        l.SUM_DISC = M4(l.SUM_BASE - l.SUM_WITH_TAX);
        // Normally a new base price only changes the discount; with no price yet, it becomes the
        // price too and all sums follow.
        if (o.priceWasEmpty) {
            l.PRICE_WITH_TAX = l.PRICE_BASE;
            fromPriceWithTax(l, o);
        }
        break;
    case BillInChanged::RecommendedPercent:
        l.RECOMM_OUT_PRICE = R2((l.RECOMM_PERCENT + 100) * l.PRICE_WITH_TAX / 100);
        break;
    case BillInChanged::MarkupPercent:
        l.OUT_PRICE = R2((l.PERCENT + 100) * l.PRICE_WITH_TAX / 100);
        break;
    case BillInChanged::OutPrice:
        if (l.PRICE_WITH_TAX != 0)
            l.PERCENT = R2(l.OUT_PRICE * 100 / l.PRICE_WITH_TAX - 100);
        break;
    }
}

} // namespace tarvik
