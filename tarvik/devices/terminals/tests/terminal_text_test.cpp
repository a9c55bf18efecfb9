// Reading terminal answers by text search, and the amounts the terminals are sent.
#include "tarvik/devices/terminals/json_session.h"
#include "tarvik/devices/terminals/terminal_support.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::terminals;

// The search takes the next quoted text after the key, whatever it belongs to: for an unquoted
// 987654 it returns "x", the name of the following field. Digits are tried when that text is empty
// and quotedOnly is false, and they too are the first ones found after the key, so "9" wins over
// the later 4455. A value cut off before its closing quote is returned up to the end.
TEST(TerminalText, ValuesAreFoundByKeyInEveryCaseAndRrnFallsBackToDigits)
{
    struct Case {
        const char* answer;
        const char* key;
        bool quotedOnly;
        const char* expected;
    } cases[] = {
        {R"({"rrn":"123","pan":"4*1"})", "rrn", true, "123"},
        {R"({"rrn": "123"})", "rrn", true, "123"},
        {R"({"RRN":"55"})", "rrn", true, "55"},
        {R"({"Rrn":"66"})", "rrn", true, "66"},
        {R"({"pan":"x"})", "rrn", true, ""},
        {R"({"rrn":""})", "rrn", true, ""},
        {R"({"rrn":""} 4455)", "rrn", false, "4455"},
        {R"({"rrn":"","x":"9"} rrn=4455)", "rrn", false, "9"},
        {R"({"rrn":"" ,"n":12})", "rrn", false, "12"},
        {R"({"rrn":987654,"x":"y"})", "rrn", false, "x"},
        {R"({"approvalCode":"Q1","method":"Purchase"})", "method", true, "Purchase"},
        {R"({"method":"Purchase","params":{"method":"Other"}})", "method", true, "Purchase"},
        {R"({"issuerName":"VISA)", "issuerName", true, "VISA"},
    };
    // EXPECT lets the loop go on after a failure, and the printed answer tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(text::StrValue(QString::fromUtf8(c.answer), QString::fromUtf8(c.key), c.quotedOnly),
                  QString::fromUtf8(c.expected))
            << c.answer;
}

// The two flags aren't opposites: an answer without an error field is neither error-free nor
// failed. The gap after the colon is limited for ErrorFree, with three spaces accepted and eight
// not, and errorDescription must not be taken for error.
TEST(TerminalText, ErrorFlagsAndMarkers)
{
    struct Case {
        const char* answer;
        bool errorFree;
        bool errorTrue;
    } cases[] = {
        {R"({"error":false})", true, false},
        {R"({"error":   false})", true, false},
        {R"({"error":        false})", false, false},
        {R"({"error":true,"errorDescription":"x"})", false, true},
        {R"({"error": TRUE })", false, true},
        {R"({"errorDescription":"false"})", false, false},
        {R"({})", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::ErrorFree(QString::fromUtf8(c.answer)), c.errorFree) << c.answer;
        EXPECT_EQ(text::BoolValue(QString::fromUtf8(c.answer), QStringLiteral("error")), c.errorTrue) << c.answer;
    }
    // The marker ignores case but must match the whole quoted value, so PurchaseX isn't a
    // purchase.
    EXPECT_TRUE(text::HasMarker(QStringLiteral(R"({"method":"Purchase"})"), QStringLiteral("PURCHASE")));
    EXPECT_FALSE(text::HasMarker(QStringLiteral(R"({"method":"PurchaseX"})"), QStringLiteral("PURCHASE")));
    EXPECT_TRUE(text::HasMarker(QStringLiteral(R"({"method":"DeviceBusy"})"), QStringLiteral("DEVICEBUSY")));
}

// Raw money holds 10000 per unit. For 256789, that is 25.6789, Amount rounds to 25.68 or 25.679,
// while MinorUnits drops the remainder and gives 2567, not 2568. Trailing zeros are cut too, so
// 10.005 with two decimals is sent as "10".
TEST(TerminalText, AmountsUseAPointWhateverTheLocaleAndMinorUnitsTruncate)
{
    // A default-constructed QLocale copies the current default, which is what gets restored below.
    const QLocale saved;
    // Ukrainian writes a decimal comma, so formatting that followed the default locale would yield
    // "12,5" and fail here.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    struct Case {
        std::int64_t raw;
        const char* two;
        const char* three;
        std::int64_t minor;
    } cases[] = {
        {1000000, "100", "100", 10000}, {5000, "0.5", "0.5", 50},      {125000, "12.5", "12.5", 1250},
        {123450, "12.34", "12.345", 1234}, {256789, "25.68", "25.679", 2567}, {456789, "45.68", "45.679", 4567},
        {100050, "10", "10.005", 1000}, {0, "0", "0", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::Amount(Money::fromRaw(c.raw), 2), QString::fromLatin1(c.two)) << c.raw;
        EXPECT_EQ(text::Amount(Money::fromRaw(c.raw), 3), QString::fromLatin1(c.three)) << c.raw;
        EXPECT_EQ(text::MinorUnits(Money::fromRaw(c.raw)), c.minor) << c.raw;
    }
    // The default locale is shared by the whole process; left changed, it would reach later tests.
    QLocale::setDefault(saved);
    // The whole text is compared, so field order matters as well as values. The last argument is
    // blank and adds no field to the request.
    EXPECT_EQ(requests::Operation(QStringLiteral("Purchase"), Money::fromRaw(125000), Money::fromRaw(5000),
                                  QStringLiteral("1"), QStringLiteral("  ")),
              QStringLiteral(R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"0.5","merchantId":"1"}})"));
}

// Entries are split at the line break and kept as raw "id":"name" text. The comma before msgType
// is dropped when present, and its absence is tolerated, as in the third row. An answer with no
// entries, or with no params at all, gives an empty list.
TEST(TerminalText, MerchantListIsTheTextBetweenParamsAndMsgType)
{
    struct Case {
        const char* answer;
        QStringList lines;
    } cases[] = {
        {"{\"params\":{\"1\":\"Shop\"\n\"2\":\"Bar\",\"msgType\":\"getMerchantList\"},\"error\":false}",
         {R"("1":"Shop")", R"("2":"Bar")"}},
        {R"({"params":{"msgType":"getMerchantList"},"error":false})", {}},
        {R"({"params":{"a":"b""msgType":"x"}})", {R"("a":"b")"}},
        {R"({"error":false})", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QStringList(JsonSession::ParseMerchantList(QString::fromUtf8(c.answer))), c.lines) << c.answer;
}
