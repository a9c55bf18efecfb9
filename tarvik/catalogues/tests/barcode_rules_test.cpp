#include "tarvik/catalogues/barcode_lookup.h"

#include "common/fbexception/fbexception.h"

#include <gtest/gtest.h>

using tarvik::ParseWeightBarcode;

TEST(ParseWeightBarcode, ExpressionMaskAndGrams)
{
    const struct {
        const char* barcode;
        const char* expression;
        const char* mask;
        bool weighed;
        const char* code;
        double weight;
    } cases[] = {
        // Two skipped, five code, five weight characters and the check digit.
        {"2200123002504", "^22", "PPCCCCCWWWWWK", true, "00123", 0.25},
        {"2200123002504", "^22", "ppcccccwwwwwk", true, "00123", 0.25},
        {"2200123000004", "^22", "PPCCCCCWWWWWK", true, "00123", 0.0},
        // Digits, blanks and other letters only skip positions.
        {"2212345012344", "^22", "12CCCCC WWWWW", true, "12345", 12.344},
        // A match of a part of the barcode is enough.
        {"2212345012344", "22", "  CCCCCWWWWW ", true, "12345", 1.234},
        // No expression, no match, or a mask longer than the label: a plain barcode.
        {"2200123002504", "", "PPCCCCCWWWWWK", false, "2200123002504", 1.0},
        {"4820000000017", "^22", "PPCCCCCWWWWWK", false, "4820000000017", 1.0},
        {"22001230025", "^22", "PPCCCCCWWWWWK", false, "22001230025", 1.0},
    };
    for (const auto& c : cases) {
        QString code;
        double weight = -1;
        EXPECT_EQ(ParseWeightBarcode(QString::fromLatin1(c.barcode), QString::fromLatin1(c.expression),
                                     QString::fromLatin1(c.mask), code, weight),
                  c.weighed)
            << c.barcode << " " << c.mask;
        EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.barcode << " " << c.mask;
        EXPECT_DOUBLE_EQ(weight, c.weight) << c.barcode << " " << c.mask;
    }
}

TEST(ParseWeightBarcode, WeightCharactersThatAreNoNumberRaise)
{
    QString code;
    double weight = 0;
    // No "W" in the mask, or letters where the grams stand.
    EXPECT_THROW(ParseWeightBarcode(QStringLiteral("2200123002504"), QStringLiteral("^22"), QStringLiteral("PPCCCCC"), code,
                                    weight),
                 UFBException);
    EXPECT_THROW(ParseWeightBarcode(QStringLiteral("22001230A2504"), QStringLiteral("^22"), QStringLiteral("PPCCCCCWWWWW"),
                                    code, weight),
                 UFBException);
}
