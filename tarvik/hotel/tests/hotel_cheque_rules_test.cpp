// The money rules of a hotel cheque's lines and payments.
#include "tarvik/hotel/hotel_cheque_rules.h"

#include <gtest/gtest.h>

using namespace tarvik::hotel_cheque;

namespace {
// Amounts are whole ten-thousandths: 150 becomes 1500000. The cast cuts towards zero, so half a
// unit is added away from zero first: -20 gives -200000.5 and then -200000. Without it a product
// just below a whole number would lose one unit.
constexpr std::int64_t units(double v)
{
    return static_cast<std::int64_t>(v * 10000 + (v < 0 ? -0.5 : 0.5));
}
} // namespace

TEST(HotelChequeRules, APartOfAServiceScalesItsBaseDiscountAndFeeToTheKopeck)
{
    // The sum to pay comes first, then base, discount and fee; 150 is the base 200 less the
    // discount 50. Half of the sum, 75, takes half of each of the others.
    const ServiceSums service{units(150), units(200), units(50), units(10)};
    EXPECT_EQ(PartOfService(service, units(75)), (ServiceSums{750000, 1000000, 250000, 50000}));
    // A third: 66.666... rounds to 66.67, 16.666... to 16.67, 3.333... to 3.33.
    EXPECT_EQ(PartOfService(service, units(50)), (ServiceSums{units(50), units(66.67), units(16.67), units(3.33)}));
    // The whole or more is taken as entered, the other sums whole.
    EXPECT_EQ(PartOfService(service, units(150)), service);
    // Paying 180 for a service of 150 must not scale the other sums by 1.2; they stop at their
    // full amounts.
    EXPECT_EQ(PartOfService(service, units(180)), (ServiceSums{units(180), units(200), units(50), units(10)}));
}

TEST(HotelChequeRules, AMoveOfAllTakesTheServicesOfTheFirstOnesSign)
{
    // The results are positions counted from 0. With 100 first, -20 has the other sign and 0 is
    // nothing to move, which leaves 0 and 3. A zero in front counts as not negative: it is not
    // taken itself, -5 is passed over, and 7 at position 2 is taken.
    const struct {
        std::vector<std::int64_t> sums;
        std::vector<int> taken;
    } cases[] = {
        {{units(100), units(-20), 0, units(30)}, {0, 3}},
        {{units(-20), units(100), 0, units(30)}, {0}},
        {{0, units(-5), units(7)}, {2}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServicesToMoveAll(c.sums), c.taken);
}

// An amount over items still to pay: whole items while it lasts, the rest on the next one;
// nothing for 0, and a negative amount makes no line at all.
TEST(HotelChequeRules, AnAmountIsSpreadOverTheItemsFromTheFirst)
{
    // 600 over 300 and 500 fills the first item and puts the remaining 300 on the second. 900 is
    // 100 more than both together, and that excess makes no line. 120 ends within the first item,
    // so the second gets no line, not even a zero one.
    const struct {
        std::vector<std::int64_t> sums;
        std::int64_t amount;
        std::vector<std::int64_t> lines;
    } cases[] = {
        {{units(300), units(500)}, units(600), {units(300), units(300)}},
        {{units(300), units(500)}, units(800), {units(300), units(500)}},
        {{units(300), units(500)}, units(900), {units(300), units(500)}},
        {{units(300), units(500)}, units(120), {units(120)}},
        {{units(300), units(500)}, 0, {}},
        {{units(300), units(500)}, units(-50), {}},
        {{}, units(10), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadOverItems(c.sums, c.amount), c.lines) << c.amount;
}

// The prepayment line: 30 % of 1000.00 less 10 % is base 300.00 and sum 270.00; without a
// percent the whole stay; the sum is rounded to the kopeck.
TEST(HotelChequeRules, TheReservationLineIsThePrepaymentPercentLessTheDiscount)
{
    EXPECT_EQ(ReservationPart(units(1000), 30.0, 10.0), (ServiceSums{units(270), units(300), 0, 0}));
    EXPECT_EQ(ReservationPart(units(1000), std::nullopt, 0.0), (ServiceSums{units(1000), units(1000), 0, 0}));
    // Half of 333.33 is 166.665, and less 7.5 % that is 154.165125, which rounds to 154.17.
    EXPECT_EQ(ReservationPart(units(333.33), 50.0, 7.5).sum, units(154.17));
}

TEST(HotelChequeRules, APayDocumentPaysAChequeOnlyInTheDirectionTheMoneyFlows)
{
    // Without rows on either side nothing can be paid. A cheque with 10 to pay takes direction 0
    // and not 1. One with -10 takes direction 1, and direction 0 just when the document's rest is
    // 0 and not 5. A cheque with a rest of 0 accepts both.
    const struct {
        bool chequeRows, documentRows;
        std::int64_t chequeRest;
        int direction;
        std::int64_t documentRest;
        bool can;
    } cases[] = {
        {false, true, units(10), 0, units(10), false}, {true, false, units(10), 0, units(10), false},
        {true, true, units(10), 0, units(10), true},   {true, true, units(10), 1, units(10), false},
        {true, true, units(-10), 0, units(5), false},  {true, true, units(-10), 0, 0, true},
        {true, true, units(-10), 1, units(10), true},  {true, true, 0, 1, units(10), true},
        {true, true, 0, 0, units(10), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanPayCheque(c.chequeRows, c.documentRows, c.chequeRest, c.direction, c.documentRest), c.can)
            << c.chequeRest << " " << c.direction << " " << c.documentRest;
}

TEST(HotelChequeRules, TheProposedAmountIsWhatBothTheChequeAndTheDocumentAllow)
{
    // The smaller of the two rests wins: 200 of the document against 300 due, then 150 due against
    // 200.
    EXPECT_EQ(ProposedPayAmount(units(300), 0, units(200)), units(200));
    EXPECT_EQ(ProposedPayAmount(units(150), 0, units(200)), units(150));
    // With both rests negative the one nearer to zero limits the amount, and the sign is kept.
    EXPECT_EQ(ProposedPayAmount(units(-50), 0, units(-80)), units(-50));
    // Direction 1 turns the sign of the cheque's rest: -50 is proposed as 50, within the
    // document's 80.
    EXPECT_EQ(ProposedPayAmount(units(-50), 1, units(80)), units(50));
    EXPECT_EQ(ProposedPayAmount(units(-50), 1, units(-80)), units(80));
}

TEST(HotelChequeRules, ADurationInDaysReadsAsDaysAndHours)
{
    // The fraction is turned into hours, 0.25 x 24 = 6. A part that is zero is left out, so 3 has
    // no hours and 0.25 no days. Zero and negative durations give an empty text, and the words
    // passed in are used unchanged for any number.
    const struct {
        double days;
        const char* text;
    } cases[] = {{2.5, "2 day 12 hours"}, {0.25, "6 hours"}, {3, "3 day"}, {0, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.days, QStringLiteral("day"), QStringLiteral("hours")), QString::fromLatin1(c.text))
            << c.days;
}
