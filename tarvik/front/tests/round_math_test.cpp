// The rounding arithmetic of a cheque, on money in ten-thousandths.
#include "tarvik/front/cheque_sums.h"

#include <gtest/gtest.h>

#include <stdexcept>

using tarvik::Money;

namespace {

// Values pass through double only on the way in. Money keeps whole ten-thousandths, so expected
// and computed amounts meet as exact numbers.
Money m(double v)
{
    return Money::fromDouble(v);
}

TEST(ChequeRounding, CalcRoundDiffLandsTheSumOnTheStep)
{
    struct Case {
        double sum, step, diff;
    };
    // The difference is what is subtracted from the sum to reach the step: 12.34 - 0.04 = 12.30,
    // while 12.36 + 0.04 = 12.40. A half goes up, so 12.35 gives -0.05. 12.345 is treated as
    // 12.34, not 12.35, hence 0.04.
    const Case cases[] = {
        {12.34, 0.10, 0.04},  {12.36, 0.10, -0.04}, {12.35, 0.10, -0.05}, {0.06, 0.10, -0.04},
        {-12.34, 0.10, -0.04}, {12.30, 0.10, 0.0},   {0.0, 0.10, 0.0},     {12.34, 0.50, -0.16},
        {12.74, 1.00, -0.26},  {12.49, 1.00, 0.49},  {12.345, 0.10, 0.04}, {0.10, 0.10, 0.0},
        // Sums beyond 32 bits of hundredths stay exact.
        {50000000.37, 0.10, -0.03}, {50000000.32, 0.10, 0.02},
        // A step below one hundredth rounds nothing.
        {12.34, 0.001, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tarvik::CalcRoundDiff(m(c.sum), m(c.step)).raw(), m(c.diff).raw()) << c.sum << " step " << c.step;
}

TEST(ChequeRounding, RoundUpToStepGivesTheSmallestMultipleNotBelow)
{
    struct Case {
        double value, step, result;
    };
    // "Not below" holds for negative values too: -12.34 rises to -12.30 and -0.2 to 0. A multiple
    // stays as it is, and a zero step returns the value unchanged.
    const Case cases[] = {{12.34, 0.10, 12.40}, {12.30, 0.10, 12.30}, {-12.34, 0.10, -12.30},
                          {0.01, 0.50, 0.50},   {7.0, 0.0, 7.0},      {-0.2, 0.5, 0.0}};
    for (const Case& c : cases)
        EXPECT_EQ(tarvik::RoundUpToStep(m(c.value), m(c.step)), m(c.result)) << c.value << " step " << c.step;
}

TEST(ChequeRounding, StepTextsWithCommaOrPointReadAlike)
{
    EXPECT_EQ(tarvik::ParseRoundStep(QStringLiteral("0,5")), m(0.5));
    EXPECT_EQ(tarvik::ParseRoundStep(QStringLiteral("0.5")), m(0.5));
    EXPECT_EQ(tarvik::ParseRoundStep(QStringLiteral(" 1 ")), m(1));
    // 0.12345 has five decimals, one more than ten-thousandths can hold, so it is refused, not
    // rounded.
    for (const char* bad : {"", "abc", "0,1,2", "-0.1", "0.12345"})
        EXPECT_THROW(tarvik::ParseRoundStep(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

}  // namespace
