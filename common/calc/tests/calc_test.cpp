/*
 * Feeds expression texts to the calculator and compares the raw fixed-point integer it returns, so
 * a rounding slip of a single unit shows. One test asks for a chosen number of places; the others
 * use four-decimal values, where 10000 raw units make 1. The rest covers the choice of decimal
 * separator and the two error types.
 */
#include "common/calc/calc.h"

#include <gtest/gtest.h>

using tarvik::ArithmeticError;
using tarvik::CalcConversionError;
using tarvik::CalcExpression;

TEST(CalcExpressionScaled, EveryStepIsRoundedToTheAskedPlaces)
{
    const QChar point = QLatin1Char('.');
    EXPECT_EQ(tarvik::CalcExpressionScaled(QStringLiteral("1/3"), 6, point), 333333);
    // The quotient is already cut to 0.333333 before the multiplication, so the result is 0.999999
    // and not 1.
    EXPECT_EQ(tarvik::CalcExpressionScaled(QStringLiteral("1/3*3"), 6, point), 999999);
    EXPECT_EQ(tarvik::CalcExpressionScaled(QStringLiteral("0,0000005+0.0000015"), 6, point), 2);  // ties to even
    EXPECT_EQ(tarvik::CalcExpressionScaled(QStringLiteral("1/3"), 4, point), CalcExpression(QStringLiteral("1/3"), point).raw());
    EXPECT_THROW(tarvik::CalcExpressionScaled(QStringLiteral("1/0"), 6, point), ArithmeticError);
    // In millionths the left operand alone is 9999999999999000000, above the 64-bit limit of about
    // 9.22e18.
    EXPECT_THROW(tarvik::CalcExpressionScaled(QStringLiteral("9999999999999*1000000"), 6, point), ArithmeticError);
}

TEST(CalcExpression, EvaluatesInTenThousandthsWithTiesToEven)
{
    struct Case {
        const char* text;
        long long raw;
    };
    // Ties go to the even neighbour: 0.00005 lies between 0 and 1 units and gives 0, 0.00015 lies
    // between 1 and 2 and gives 2.
    const Case cases[] = {
        {"", 0},
        {"2+3*4", 140000},
        {"(2+3)*4", 200000},
        {"-2*3", -60000},
        {"2*-3", -60000},
        {"10/4", 25000},
        {"1/3", 3333},
        {"2/3", 6667},
        {"1.5+1,5", 30000},
        {"2+a", 20000},
        {"(2+3", 50000},
        {"2)+3", 20000},
        {" 2 + 3 ", 50000},
        {"12,5*3-(4/3)", 361667},
        {"0.00005", 0},
        {"0.00015", 2},
        {"1e3", 10000000},
        {"2,5e1", 250000},
        {"0.0001*0.5", 0},
        {"0.0003*0.5", 2},
        {"-(1/3)*3", -9999},
        {"+7", 70000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcExpression(QString::fromUtf8(c.text), QLatin1Char(',')).raw(), c.raw) << c.text;
}

TEST(CalcExpression, SeparatorFollowsTheWorkstation)
{
    EXPECT_EQ(CalcExpression(QStringLiteral("1.5+1,5"), QLatin1Char('.')).raw(), 30000);
    // With another separator neither "." nor "," is a decimal point.
    EXPECT_THROW(CalcExpression(QStringLiteral("1.5"), QLatin1Char('\'')), CalcConversionError);
}

TEST(CalcExpression, MalformedNumbersAndArithmeticFaultsRaise)
{
    // Blanks may surround a number but not split it, and one sign may precede an operand but not
    // two.
    for (const char* text : {"1,2,3", "1 2", "2a+1", "--2", "2*)", ",", "1e"})
        EXPECT_THROW(CalcExpression(QString::fromUtf8(text), QLatin1Char(',')), CalcConversionError) << text;
    EXPECT_THROW(CalcExpression(QStringLiteral("1/0"), QLatin1Char(',')), ArithmeticError);
    EXPECT_THROW(CalcExpression(QStringLiteral("1/(2-2)"), QLatin1Char(',')), ArithmeticError);
    EXPECT_THROW(CalcExpression(QStringLiteral("99999999999999*1000"), QLatin1Char(',')), ArithmeticError);
}
