#pragma once
// The arithmetic of an incoming-bill line: prices with and without tax, tax percent, base
// price, the line's sums and the out price with its markups, kept consistent from the
// one value the user changed. Prices with tax keep six decimals, everything else two.
namespace tarvik {

struct BillInLine {
    double CNT = 0;
    double PRICE_WITH_TAX = 0;
    double PRICE = 0;
    double TAX = 0;
    double PRICE_BASE = 0;
    double ROW_SUM = 0;
    double SUM_WITH_TAX = 0;
    double SUM_TAX = 0;
    double SUM_BASE = 0;
    double SUM_DISC = 0;
    double OUT_PRICE = 0;
    double PERCENT = 0;
    double RECOMM_PERCENT = 0;
    double RECOMM_OUT_PRICE = 0;
};

enum class BillInChanged {
    Count,
    PriceWithTax,
    Price,
    TaxPercent,
    LineSum,
    SumWithTax,
    TaxSum,
    BasePrice,
    RecommendedPercent,
    MarkupPercent,
    OutPrice
};

struct BillInRecalcOptions {
    // The out-price group is shown: the markups follow the prices.
    bool outPriceShown = false;
    // The price with tax was 0 when the base-price field was entered.
    bool priceWasEmpty = false;
};

double R2(double x);
double R6(double x);

// Recalculates the line after one value changed; nothing happens when the count changed
// to 0. A line without goods is the caller's to skip.
void RecalcBillInLine(BillInLine& line, BillInChanged changed, const BillInRecalcOptions& options);

} // namespace tarvik
