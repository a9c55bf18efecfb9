#include "common/util/barcode.h"

#include <gtest/gtest.h>

using tarvik::MakeBarcode;

TEST(MakeBarcode, PrefixPaddingCutAndCheckDigit)
{
    const struct {
        const char* prefix;
        const char* code;
        int length;
        bool check;
        const char* expected;
    } cases[] = {
        {"48", "5551987", 12, true, "4800055519870"},
        {"48", "5551987", 12, false, "480005551987"},
        {"2", "123", 7, true, "20001238"},
        // A code longer than the room keeps its last characters.
        {"29", "123456789012345678901234567890", 8, false, "29567890"},
        {"", "1000000000001", 12, true, "0000000000017"},
        {"", "1000000000002", 12, true, "0000000000024"},
        {"", "", 4, true, "00000"},
        {"ABC", "12", 2, true, "ABC"}, // no room for the code, no digit for letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeBarcode(QString::fromLatin1(c.prefix), QString::fromLatin1(c.code), c.length, c.check),
                  QString::fromLatin1(c.expected))
            << c.prefix << "/" << c.code;
    EXPECT_EQ(tarvik::BarcodeCheckDigit(QStringLiteral("400638133393")), 1);
}

TEST(MakeBarcode, TheCallersCases)
{
    const struct {
        const char* prefix;
        const char* code;
        int length;
        bool check;
        const char* expected;
    } cases[] = {
        {"29", "57031", 12, true, "2900000570313"},
        {"", "3857291", 12, true, "0000038572913"},
        // Weights counted from the left: the GS1 digit of 7654321 would be 0.
        {"", "7654321", 7, true, "76543218"},
        {"20", "5", 6, false, "200005"},
        {"2000", "5", 3, false, "2000"},
        // A digit sum that is a multiple of ten gives 0.
        {"", "55", 2, true, "550"},
        // A gift certificate: number 57 in 12 characters and a check digit.
        {"", "57", 12, true, "0000000000574"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeBarcode(QString::fromLatin1(c.prefix), QString::fromLatin1(c.code), c.length, c.check),
                  QString::fromLatin1(c.expected))
            << c.prefix << "/" << c.code;
}
