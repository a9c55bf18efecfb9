/*
 * Tests AmountInWords mostly with made-up rules whose words are their own key and item number, so
 * the expected text shows exactly which item was looked up. A table of raw amounts covers the
 * groups, the teens, the rounding of kopecks and the upper limit. Further tests cover rules with
 * missing words, a set of English words and negative amounts. Raw values are ten-thousandths of a
 * unit, so 10000 is one unit and 100 is one kopeck.
 */
#include "common/amount_words/amount_words.h"

#include <gtest/gtest.h>

using tarvik::AmountInWords;
using tarvik::Money;

namespace {

// Every word names its key and item, so a case reads as the table of the rules.
QStringList symbolicRules(bool withCop = true)
{
    // Builds one rule line, for example "thou=thou1;thou2;thou3". The keys are in lower case while
    // the code asks for "Thou", so every case also relies on the lookup ignoring case.
    auto line = [](const char* key, int count) {
        QStringList items;
        for (int i = 1; i <= count; ++i)
            items << QStringLiteral("%1%2").arg(QLatin1String(key)).arg(i);
        return QStringLiteral("%1=%2").arg(QLatin1String(key), items.join(QLatin1Char(';')));
    };
    // "one" needs twelve items: 1 to 9 are the plain digits, 10 and 11 the special forms of one
    // and two, and 12 is zero.
    QStringList rules{line("hndr", 9), line("twen", 8), line("ten", 10), line("one", 12),
                      line("thou", 3), line("mill", 3), line("bill", 3), line("currency", 3)};
    if (withCop)
        rules << line("cop", 3);
    return rules;
}

} // namespace

TEST(AmountInWords, FollowsTheRuleItemsForEachGroup)
{
    struct Case {
        long long raw;
        const char* words;
    };
    // Take 210000, which is 21 units: the tens give twen1, the remaining 1 before the currency
    // gives one10 and form currency1. In 10000010020000 the billion uses one1, since only
    // thousands and the currency take the special forms, while the thousand uses one10.
    const Case cases[] = {
        {0, "One12 currency3 00 cop3"},
        {10000, "One10 currency1 00 cop3"},
        {20000, "One11 currency2 00 cop3"},
        {50000, "One5 currency3 00 cop3"},
        {110000, "Ten2 currency3 00 cop3"},
        {210000, "Twen1 one10 currency1 00 cop3"},
        {10000000, "One10 thou1 currency3 00 cop3"},
        {20000000000, "One2 mill2 currency3 00 cop3"},
        {10000010020000, "One1 bill1 one10 thou1 one11 currency2 00 cop3"},
        {10500, "One10 currency1 05 cop3"},
        {32100, "One3 currency2 21 cop1"},
        {9950, "One12 currency3 100 cop3"},
        {50, "One12 currency3 00 cop3"},  // 0.005: half a kopeck goes to the even 0
        {150, "One12 currency3 02 cop2"}, // 0.015 goes to 2
        {1120000, "Hndr1 ten3 currency3 00 cop3"},
        // A remainder of exactly ten, and kopecks of the teens, take the teen words and forms.
        {100000, "Ten1 currency3 00 cop3"},
        {1100000, "Hndr1 ten1 currency3 00 cop3"},
        {100000000, "Ten1 thou3 currency3 00 cop3"},
        {1100, "One12 currency3 11 cop3"},
        {1400, "One12 currency3 14 cop3"},
        {1900, "One12 currency3 19 cop3"},
        {2200, "One12 currency3 22 cop2"},
        {9999999999999900, "Hndr9 twen8 one9 bill3 hndr9 twen8 one9 mill3 hndr9 twen8 one9 thou3 hndr9 twen8 one9 "
                           "currency3 99 cop3"},
        {10000000000000000, "******************"},
        {9999999999999901, "******************"},
    };
    const QStringList rules = symbolicRules();
    for (const Case& c : cases)
        EXPECT_EQ(AmountInWords(rules, Money::fromRaw(c.raw)), QString::fromUtf8(c.words)) << c.raw;
}

// The rules may lack words. Without kopeck words the fraction is dropped, so 12.34 is written as
// 12 units.
TEST(AmountInWords, MissingKopeckWordsAndShortLinesWriteNothing)
{
    EXPECT_EQ(AmountInWords(symbolicRules(false), Money::fromRaw(123400)), QStringLiteral("Ten3 currency3"));
    QStringList rules = symbolicRules(false);
    rules << QStringLiteral("Cop=;x;y"); // an empty first kopeck word switches kopecks off
    EXPECT_EQ(AmountInWords(rules, Money::fromRaw(123400)), QStringLiteral("Ten3 currency3"));
    // "One" with four items: 5 has no word, the currency word still follows.
    const QStringList shortOne{QStringLiteral("One=a;b;c;d"), QStringLiteral("Currency=u1;u2;u3")};
    EXPECT_EQ(AmountInWords(shortOne, Money::fromUnits(5)), QStringLiteral("U3"));
    // Three still has its word, "c", and takes the second currency form; the capital letter is
    // added at the end.
    EXPECT_EQ(AmountInWords(shortOne, Money::fromUnits(3)), QStringLiteral("C u2"));
}

// Items 10 and 11 repeat "one" and "two", because English has no separate forms for them, yet the
// lookup still asks for those items.
TEST(AmountInWords, WritesARealLanguage)
{
    const QStringList en{
        QStringLiteral("Hndr=one hundred;two hundred;three hundred;four hundred;five hundred;six hundred;seven "
                       "hundred;eight hundred;nine hundred"),
        QStringLiteral("Twen=twenty;thirty;forty;fifty;sixty;seventy;eighty;ninety"),
        QStringLiteral("Ten=ten;eleven;twelve;thirteen;fourteen;fifteen;sixteen;seventeen;eighteen;nineteen"),
        QStringLiteral("One=one;two;three;four;five;six;seven;eight;nine;one;two;zero"),
        QStringLiteral("Thou=thousand;thousand;thousand"),
        QStringLiteral("Mill=million;million;million"),
        QStringLiteral("Bill=billion;billion;billion"),
        QStringLiteral("Currency=hryvnia;hryvnias;hryvnias"),
        QStringLiteral("Cop=kopeck;kopecks;kopecks"),
    };
    // 1234.5678 has 56.78 kopecks, which round to 57; the last digit 7 selects the third form.
    EXPECT_EQ(AmountInWords(en, Money::fromRaw(12345678)),
              QStringLiteral("One thousand two hundred thirty four hryvnias 57 kopecks"));
}

TEST(AmountInWords, ANegativeAmountSaysSo)
{
    QStringList rules = symbolicRules();
    // Without a word for it the sign is written.
    EXPECT_EQ(AmountInWords(rules, Money::fromRaw(-52500)), QStringLiteral("-One5 currency3 25 cop3"));
    // Only the first item is used, so "minus2" must not appear in a result.
    rules << QStringLiteral("Minus=minus1;minus2");
    // The word for minus takes the capital letter, and the number after it starts in lower case.
    const struct {
        std::int64_t raw;
        const char* words;
    } cases[] = {
        {-52500, "Minus1 one5 currency3 25 cop3"},
        {-10000, "Minus1 one10 currency1 00 cop3"},
        {-100, "Minus1 one12 currency3 01 cop1"},        // one kopeck below zero
        {-40, "One12 currency3 00 cop3"},                // written as zero: no sign
        {-10'000'000'000'000'000, "******************"}, // too large either way
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountInWords(rules, Money::fromRaw(c.raw)), QString::fromUtf8(c.words)) << c.raw;
    // Whole units only: half a unit below zero is written as zero.
    QStringList noCop = symbolicRules(false);
    // Written in lower case, because the key "Minus" is also found without regard to case.
    noCop << QStringLiteral("minus=minus1");
    EXPECT_EQ(AmountInWords(noCop, Money::fromRaw(-5000)), QStringLiteral("One12 currency3"));
    // 2.5 units below zero keep the sign, because two whole units are still shown after the
    // fraction is dropped.
    EXPECT_EQ(AmountInWords(noCop, Money::fromRaw(-25000)), QStringLiteral("Minus1 one11 currency2"));
}
