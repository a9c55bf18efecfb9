/*
 * Checks the conversions of TopValue without a database: what the typed getters make of text and
 * Null, and whether the text made from typed values reads back as the same value.
 */
#include "common/options/option_manager.h"

#include <gtest/gtest.h>

using tarvik::EConvertError;
using tarvik::TopValue;

TEST(TopValue, ReadsStoredTextAndNull)
{
    const TopValue one(QStringLiteral("X"), QStringLiteral("1"));
    const TopValue zero(QStringLiteral("X"), QStringLiteral("0"));
    const TopValue null(QStringLiteral("X"), QVariant());
    // Empty text is not Null, yet AsBoolean takes it as false.
    const TopValue empty(QStringLiteral("X"), QString(""));
    EXPECT_TRUE(one.AsBoolean());
    EXPECT_FALSE(zero.AsBoolean());
    EXPECT_FALSE(null.AsBoolean());
    EXPECT_FALSE(empty.AsBoolean());
    EXPECT_FALSE(TopValue(QStringLiteral("X"), QStringLiteral("2")).AsBoolean());
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(null.AsInteger(), 0);
    EXPECT_EQ(null.AsTFBID(), 0);
    EXPECT_EQ(null.AsString(), QString());
    EXPECT_EQ(null.AsFloat(), 0.0);
    EXPECT_FALSE(null.AsDateTime().isValid());
    // Larger than 2147483647, so it needs the 64-bit read.
    EXPECT_EQ(TopValue(QStringLiteral("X"), QStringLiteral("9000000000")).AsTFBID(), 9000000000LL);
    EXPECT_THROW(TopValue(QStringLiteral("X"), QStringLiteral("abc")).AsInteger(), EConvertError);
}

TEST(TopValue, ValidIdOnlyAboveZero)
{
    // Zero, negative numbers, Null and text that is no number must all give false without
    // throwing.
    struct Case {
        QVariant v;
        bool valid;
    } cases[] = {{QStringLiteral("0"), false}, {QStringLiteral("-1"), false}, {QVariant(), false},
                 {QStringLiteral("15"), true}, {QStringLiteral("x"), false}};
    for (const Case& c : cases)
        EXPECT_EQ(TopValue(QStringLiteral("X"), c.v).ValidID(), c.valid) << c.v.toString().toStdString();
}

TEST(TopValue, WrittenValuesStoreAsTextThatReadsBack)
{
    TopValue v(QStringLiteral("X"), QStringLiteral("0"));
    v.setAsInteger(12);
    EXPECT_EQ(v.storedText().toString(), QStringLiteral("12"));
    v.setAsBoolean(true);
    EXPECT_EQ(v.storedText().toString(), QStringLiteral("1"));
    v.setAsBoolean(false);
    EXPECT_EQ(v.storedText().toString(), QStringLiteral("0"));
    v.setAsFloat(2.5);
    // A new TopValue made from the text takes the parsing path, as after a reload; reading v
    // itself would return the double directly.
    EXPECT_EQ(TopValue(QStringLiteral("X"), v.storedText()).AsFloat(), 2.5);
    // The 400 milliseconds check that the stored form keeps fractions of a second.
    const QDateTime when(QDate(2024, 3, 1), QTime(10, 20, 30, 400));
    v.setAsDateTime(when);
    EXPECT_EQ(TopValue(QStringLiteral("X"), v.storedText()).AsDateTime(), when);
    v.setValue(QVariant());
    // Null must stay an invalid QVariant and not turn into empty text.
    EXPECT_FALSE(v.storedText().isValid());
}
