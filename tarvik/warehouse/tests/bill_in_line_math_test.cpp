// The arithmetic of an incoming-bill line, case by case: what one typed value does to the
// others, with sums to two decimals and prices with tax to six.
#include "tarvik/warehouse/bill_in_line_math.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvik;

namespace {

// One row of the table: the line as it stands with the typed value already in it, which value was
// typed, and the complete line expected afterwards. Fields the recalculation must leave alone are
// repeated in after, so an unwanted change fails too.
struct Case {
    const char* name;
    BillInLine before;
    BillInChanged changed;
    // With {} a new price leaves the markups as they were; the {true, false} row has them follow
    // it. A typed markup or out price is worked out under {} as well.
    BillInRecalcOptions options;
    BillInLine after;
};

// All ten arguments are doubles, so two swapped values still compile; keep the order of the
// assignments below. The out price and markup fields are left to withOut.
BillInLine line(double cnt, double pwt, double price, double tax, double base, double rowSum, double swt,
                double sumTax, double sumBase, double sumDisc)
{
    BillInLine l;
    l.CNT = cnt;
    l.PRICE_WITH_TAX = pwt;
    l.PRICE = price;
    l.TAX = tax;
    l.PRICE_BASE = base;
    l.ROW_SUM = rowSum;
    l.SUM_WITH_TAX = swt;
    l.SUM_TAX = sumTax;
    l.SUM_BASE = sumBase;
    l.SUM_DISC = sumDisc;
    return l;
}

// Takes the line by value and returns the changed copy, so it can wrap line() on both sides of a
// row. With a price with tax of 12, an out price of 15 is a markup of 25 %, and a recommended 30 %
// gives 15.6.
BillInLine withOut(BillInLine l, double out, double percent, double recommPercent, double recommOut)
{
    l.OUT_PRICE = out;
    l.PERCENT = percent;
    l.RECOMM_PERCENT = recommPercent;
    l.RECOMM_OUT_PRICE = recommOut;
    return l;
}

// The order of rounding shows in the uneven rows. A line sum of 10 over 7 pieces gives the price
// 1.43, but the price with tax comes from the taxed sum, 12 / 7 = 1.714286, not from 1.43 * 1.2 =
// 1.716. Price 3.33 at 7 % for 3 pieces: 9.99 * 1.07 = 10.6893, rounded to 10.69, and 10.69 / 3 =
// 3.563333. A base price of 15 against 12 makes the base sum 45 and the discount 45 - 36 = 9. A
// count of 0 leaves the old sums standing.
const Case kCases[] = {
    {"tax 20 %, price with tax 12, count 3", line(3, 12, 0, 20, 0, 0, 0, 0, 0, 0), BillInChanged::PriceWithTax, {},
     line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0)},
    {"a document without tax: the price is the price with tax", line(3, 12, 0, 0, 0, 0, 0, 0, 0, 0),
     BillInChanged::PriceWithTax, {}, line(3, 12, 12, 0, 12, 36, 36, 0, 36, 0)},
    {"a count follows the price with tax", line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), BillInChanged::Count, {},
     line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0)},
    {"a tax sum of 0 on a line of 30.00 takes the tax away", line(3, 12, 10, 20, 12, 30, 36, 0, 36, 0),
     BillInChanged::TaxSum, {}, line(3, 10, 10, 0, 10, 30, 30, 0, 30, 0)},
    {"a line sum: price to 2 decimals, price with tax to 6", line(7, 0, 0, 20, 0, 10, 0, 0, 0, 0),
     BillInChanged::LineSum, {}, line(7, 1.714286, 1.43, 20, 1.714286, 10, 12, 2, 12, 0)},
    {"a line sum without tax", line(4, 0, 0, 0, 0, 10, 0, 0, 0, 0), BillInChanged::LineSum, {},
     line(4, 2.5, 2.5, 0, 2.5, 10, 10, 0, 10, 0)},
    {"a price with tax 0 % leaves the price with tax at the price", line(4, 0, 2.5, 0, 0, 0, 0, 0, 0, 0),
     BillInChanged::Price, {}, line(4, 2.5, 2.5, 0, 2.5, 10, 10, 0, 10, 0)},
    {"a price with tax 7 %: the price with tax from the rounded sum", line(3, 0, 3.33, 7, 0, 0, 0, 0, 0, 0),
     BillInChanged::Price, {}, line(3, 3.563333, 3.33, 7, 3.563333, 9.99, 10.69, 0.7, 10.69, 0)},
    {"a tax percent", line(3, 10, 10, 20, 10, 30, 30, 0, 30, 0), BillInChanged::TaxPercent, {},
     line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0)},
    {"a sum with tax", line(3, 0, 0, 20, 0, 0, 36, 0, 0, 0), BillInChanged::SumWithTax, {},
     line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0)},
    {"a base price records a discount", line(3, 12, 10, 20, 15, 30, 36, 6, 36, 0), BillInChanged::BasePrice, {},
     line(3, 12, 10, 20, 15, 30, 36, 6, 45, 9)},
    {"a base price on an empty price with tax sets every price", line(2, 0, 0, 20, 15, 0, 0, 0, 0, 0),
     BillInChanged::BasePrice, {false, true}, line(2, 15, 12.5, 20, 15, 25, 30, 5, 30, 0)},
    {"a count changed to 0 changes nothing", line(0, 12, 10, 20, 12, 30, 36, 6, 36, 0), BillInChanged::Count, {},
     line(0, 12, 10, 20, 12, 30, 36, 6, 36, 0)},
    {"the markups follow the price when the out price is shown",
     withOut(line(3, 12, 0, 20, 0, 0, 0, 0, 0, 0), 15, 0, 30, 0), BillInChanged::PriceWithTax, {true, false},
     withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 15, 25, 30, 15.6)},
    {"hidden out price: markups stay", withOut(line(3, 12, 0, 20, 0, 0, 0, 0, 0, 0), 15, 7, 30, 1),
     BillInChanged::PriceWithTax, {}, withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 15, 7, 30, 1)},
    {"a markup percent gives the out price", withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 0, 12.5, 0, 0),
     BillInChanged::MarkupPercent, {}, withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 13.5, 12.5, 0, 0)},
    {"an out price gives the markup", withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 13, 0, 0, 0),
     BillInChanged::OutPrice, {}, withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 13, 8.33, 0, 0)},
    {"a recommended percent gives the recommended price",
     withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 0, 0, 10, 0), BillInChanged::RecommendedPercent, {},
     withOut(line(3, 12, 10, 20, 12, 30, 36, 6, 36, 0), 0, 0, 10, 13.2)},
};

class BillInLineMath : public ::testing::TestWithParam<Case> {};

TEST_P(BillInLineMath, TheOtherValuesFollow)
{
    const Case& c = GetParam();
    // Works on a copy, since the recalculation writes its results into the line it is given and
    // the parameter is const.
    BillInLine l = c.before;
    RecalcBillInLine(l, c.changed, c.options);
    const BillInLine& e = c.after;
    // Each entry pairs the actual value with the expected one. The numbers are copied here, so the
    // table has to be built after the recalculation. A field added to BillInLine goes unchecked
    // until it gets an entry.
    const std::pair<const char*, std::pair<double, double>> values[] = {
        {"CNT", {l.CNT, e.CNT}},
        {"PRICE_WITH_TAX", {l.PRICE_WITH_TAX, e.PRICE_WITH_TAX}},
        {"PRICE", {l.PRICE, e.PRICE}},
        {"TAX", {l.TAX, e.TAX}},
        {"PRICE_BASE", {l.PRICE_BASE, e.PRICE_BASE}},
        {"ROW_SUM", {l.ROW_SUM, e.ROW_SUM}},
        {"SUM_WITH_TAX", {l.SUM_WITH_TAX, e.SUM_WITH_TAX}},
        {"SUM_TAX", {l.SUM_TAX, e.SUM_TAX}},
        {"SUM_BASE", {l.SUM_BASE, e.SUM_BASE}},
        {"SUM_DISC", {l.SUM_DISC, e.SUM_DISC}},
        {"OUT_PRICE", {l.OUT_PRICE, e.OUT_PRICE}},
        {"PERCENT", {l.PERCENT, e.PERCENT}},
        {"RECOMM_PERCENT", {l.RECOMM_PERCENT, e.RECOMM_PERCENT}},
        {"RECOMM_OUT_PRICE", {l.RECOMM_OUT_PRICE, e.RECOMM_OUT_PRICE}}};
    // Exact to a millionth: what the rounding gives, not an approximation of it.
    for (const auto& [name, v] : values)
        EXPECT_NEAR(v.first, v.second, 1e-9) << c.name << ": " << name;
}

// Tests are named by position from Case0, because the row names hold spaces and percent signs that
// GoogleTest doesn't accept. A row inserted in the middle renumbers those after it; the failure
// message still carries the descriptive name.
INSTANTIATE_TEST_SUITE_P(Cases, BillInLineMath, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(BillInRounding, SumsAreTwoDecimalsAndPricesWithTaxSix)
{
    // 12 / 7 = 1.7142857... and 10 / 7 = 1.4285714..., the same quotients as in the row with a
    // count of 7, so a failure here points to the rounding rather than the line arithmetic.
    EXPECT_DOUBLE_EQ(R6(12.0 / 7), 1.714286);
    EXPECT_DOUBLE_EQ(R2(10.0 / 7), 1.43);
}

} // namespace
