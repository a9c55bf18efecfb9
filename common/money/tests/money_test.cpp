/*
 * Pins the rounding, overflow and text rules of the money type with small exact cases, mostly on
 * raw ten-thousandths so that no floating-point error can blur a result.
 */
#include "common/money/money.h"

#include <gtest/gtest.h>

#include <limits>

using tarvik::ArithmeticError;
using tarvik::divRoundHalfEven;
using tarvik::Money;

TEST(Money, DivisionRoundsHalfToEvenInBothSigns)
{
    struct Case {
        long long num, den, expected;
    };
    // Ties go to the even neighbour (5/2 to 2, 7/2 to 4), other values to the nearest. {5, -2, -2}
    // covers the move of the divisor's sign to the numerator.
    const Case cases[] = {
        {5, 2, 2},  {7, 2, 4},    {-5, 2, -2}, {-7, 2, -4}, {5, -2, -2}, {10, 4, 2},
        {11, 4, 3}, {-11, 4, -3}, {1, 3, 0},   {2, 3, 1},   {0, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(divRoundHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(Money, ProductsAndQuotientsKeepFourPlacesWithoutLosingHighBits)
{
    // 900 000 000 000 * 10 overflows a plain 64-bit product of the raw values.
    const Money big = Money::fromUnits(900'000'000'000);
    EXPECT_EQ((big * Money::fromUnits(10)).units(), 9'000'000'000'000);
    EXPECT_EQ((Money::fromUnits(1) / Money::fromUnits(3)).raw(), 3333);
    EXPECT_EQ((Money::fromUnits(2) / Money::fromUnits(3)).raw(), 6667);
    EXPECT_EQ((Money::fromRaw(5) * Money::fromRaw(5000)).raw(), 2); // 2.5 ten-thousandths: to even
    EXPECT_THROW(Money::fromUnits(1) / Money(), ArithmeticError);
    // The raw product 8.1e31 fits in 128 bits; it is the quotient after scaling, 8.1e27, that
    // leaves the 64-bit range and raises.
    EXPECT_THROW(big * big, ArithmeticError);
    EXPECT_THROW(Money::fromRaw(std::numeric_limits<std::int64_t>::max()) + Money::fromRaw(1), ArithmeticError);
}

TEST(Money, RoundingAndPlainText)
{
    // Three ties at a step of 100: 99.5 goes to 100, 0.5 to 0 and 1.5 to 2.
    EXPECT_EQ(Money::fromRaw(9950).rounded(2).raw(), 10000);
    EXPECT_EQ(Money::fromRaw(50).rounded(2).raw(), 0);
    EXPECT_EQ(Money::fromRaw(150).rounded(2).raw(), 200);
    EXPECT_EQ(Money::fromRaw(25000).toPlainString(QLatin1Char(',')), QStringLiteral("2,5"));
    EXPECT_EQ(Money::fromRaw(-3333).toPlainString(), QStringLiteral("-0.3333"));
    // Below a tenth the leading zeros of the fraction stay.
    EXPECT_EQ(Money::fromRaw(500).toPlainString(), QStringLiteral("0.05"));
    EXPECT_EQ(Money::fromRaw(-500).toPlainString(), QStringLiteral("-0.05"));
    EXPECT_EQ(Money::fromRaw(1).toPlainString(), QStringLiteral("0.0001"));
    EXPECT_EQ(Money::fromRaw(10500).toPlainString(), QStringLiteral("1.05"));
    EXPECT_EQ(Money::fromUnits(14).toPlainString(), QStringLiteral("14"));
    // 12.5 is exact in binary, so this checks the scaling alone.
    EXPECT_EQ(Money::fromDouble(12.5).raw(), 125000);
}
