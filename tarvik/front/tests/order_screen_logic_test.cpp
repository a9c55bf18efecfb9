// Pages of the cheque strip and the goods panel, weight barcodes, the scanner buffer and
// the customer display texts of the order screen.
#include "tarvik/front/order_screen_logic.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvik;

TEST(OrderScreenPages, StripAndGoodsPagesArePulledBackToTheLastRows)
{
    EXPECT_EQ(ChequeButtonsPerPage(184), 0) << "too narrow: panelsmall";
    EXPECT_EQ(ChequeButtonsPerPage(185), 1);
    EXPECT_EQ(ChequeButtonsPerPage(555), 3);
    struct Case {
        int step, perPage, rows, expected;
    };
    for (const Case& c : {Case{5, 3, 7, 2}, Case{2, 3, 7, 2}, Case{2, 3, 6, 1}, Case{0, 3, 0, 0}, Case{3, 1, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.perPage << " " << c.rows);
        EXPECT_EQ(ClampChequeStep(c.step, c.perPage, c.rows), c.expected);
    }
    // 4 columns, 3 rows: 13 goods scroll at most one row, 12 not at all.
    for (const Case& c : {Case{3, 0, 13, 1}, Case{1, 0, 13, 1}, Case{0, 0, 13, 0}, Case{1, 0, 12, 0}, Case{9, 0, 20, 2}}) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.rows);
        EXPECT_EQ(ClampGoodsStep(c.step, 4, 3, c.rows), c.expected);
    }
}

TEST(OrderScreenBarcodes, AWeightMaskSplitsCodeAndThousandths)
{
    struct Case {
        const char* code;
        const char* pattern;
        const char* expectedCode;
        double count;
    };
    for (const Case& c : {Case{"2012345003168", "^20", "2012345", 0.316},
                          Case{"20123450A3168", "^20", "2012345", 1.0},  // weight digits that are no number
                          Case{"4820000000017", "^20", "4820000000017", 1.0},  // no weight barcode
                          Case{"2012345003168", "", "2012345003168", 1.0}}) {
        SCOPED_TRACE(c.code);
        const TWeightBarcode w = ParseWeightBarcode(QString::fromLatin1(c.code), QString::fromLatin1(c.pattern),
                                                    QStringLiteral("cccccccwwwwwx"));
        EXPECT_EQ(w.code, QString::fromLatin1(c.expectedCode));
        EXPECT_DOUBLE_EQ(w.count, c.count);
    }
}

TEST(OrderScreenBarcodes, AScannerWaitsForItsWholeCodeLength)
{
    TScannerBuffer buffer;
    QString code;
    EXPECT_FALSE(buffer.feed("48200000", 12, code));
    EXPECT_EQ(buffer.pending(), QStringLiteral("48200000"));
    EXPECT_TRUE(code.isEmpty());
    EXPECT_TRUE(buffer.feed("0017", 12, code));
    EXPECT_EQ(code, QStringLiteral("482000000017"));
    EXPECT_TRUE(buffer.pending().isEmpty());
    EXPECT_TRUE(buffer.feed("12345678901\r\n", 12, code));
    EXPECT_EQ(code, QStringLiteral("12345678901")) << "line breaks are not part of the code";
}

TEST(OrderScreenDisplay, TextsForTheDisplayTypes)
{
    const auto sp = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    struct Case {
        int type;
        const char* name;
        double count, price, total;
        std::string expected;
    };
    for (const Case& c : {
             // two lines of 20: the name left, the sum (count x price) and the total right
             Case{8, "Cola", 2, 12.5, 100, "Cola" + sp(11) + "25.00" + "Total" + sp(9) + "100.00"},
             // a name too long for the sum is cut to 16 less the sum's width
             Case{9, "Margherita pizza large", 1, 8052.5, 8052.5, "Margheri" + sp(5) + "8052.50" + "Total" + sp(8) + "8052.50"},
             // two lines of 16, the second behind a bar, the unit price with two to four decimals
             Case{7, "Cola", 1, 12.5, 0, "Cola" + sp(12) + "|" + sp(11) + "12.50"},
             Case{7, "Margherita pizza large", 1, 12.125, 0, "Margherita pizza|large" + sp(5) + "12.125"},
             Case{11, "Soup of the day with bread", 1, 4.5, 0, "Soup of the day with\n4.5"},
         }) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(GoodsDisplayText(c.type, QString::fromLatin1(c.name), c.count, c.price, c.total, QStringLiteral("Total"))
                      .toStdString(),
                  c.expected);
    }
    EXPECT_EQ(CountText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(CountText(3), QStringLiteral("3"));
    EXPECT_EQ(CountText(0.316), QStringLiteral("0.316"));
}

TEST(OrderScreenPages, AChequeSumStartsElevenPixelsADigitAndThirtyFromTheFacesEdge)
{
    struct Case {
        double sum;
        int left;
    };
    for (const Case& c : {Case{8052.5, 170 - 11 * 4 - 30}, Case{0.5, 170 - 11 - 30}, Case{99.99, 170 - 22 - 30},
                          Case{-12.5, 170 - 33 - 30}}) {
        SCOPED_TRACE(c.sum);
        EXPECT_EQ(ChequeSumLeft(170, c.sum), c.left);
    }
}
