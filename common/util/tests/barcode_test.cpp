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
        // A code longer than the room: the characters from position 30 - 8 - 2 - 1 = 19 on.
        {"29", "123456789012345678901234567890", 8, false, "29901234"},
        {"", "", 4, true, "00000"},
        {"ABC", "12", 2, true, "ABC"}, // no room for the code, no digit for letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeBarcode(QString::fromLatin1(c.prefix), QString::fromLatin1(c.code), c.length, c.check),
                  QString::fromLatin1(c.expected))
            << c.prefix << "/" << c.code;
    EXPECT_EQ(tarvik::BarcodeCheckDigit(QStringLiteral("400638133393")), 1);
}
