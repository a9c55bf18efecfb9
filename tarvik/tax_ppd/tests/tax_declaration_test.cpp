// The tax-service declaration file and the name proposed for it.
#include "tarvik/tax_ppd/tax_declaration.h"

#include "test/support/temp_database.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tarvik::tax {
namespace {

// Checks the bytes of the declaration file and the name proposed for it, both built from the same
// header of field names and values. The header mixes plain values with awkward ones, such as
// quotes, an ampersand, blanks around a number and a character the encoding lacks. The first test
// adds goods lines and compares the result with a stored sample. The second changes single fields
// in a copy of the header and compares the names.
TaxHeader header()
{
    return {
        {QStringLiteral("C_REG"), QStringLiteral("26")},
        {QStringLiteral("C_RAJ"), QStringLiteral("5")},
        {QStringLiteral("HKBOS"), QStringLiteral("3141592653")},
        {QStringLiteral("C_DOC_CNT"), QStringLiteral("4305")},
        {QStringLiteral("C_STI_ORIG"), QStringLiteral("2650")},
        {QStringLiteral("HFILL"), QStringLiteral("05032024")},
        {QStringLiteral("HTINSEL"), QStringLiteral("1234567890")},
        {QStringLiteral("HNUM"), QStringLiteral("12'a")},
        {QStringLiteral("HNAMESEL"), QStringLiteral("ТОВ \"Кава & Чай\"")},
        // A character windows-1251 lacks.
        {QStringLiteral("HNAMEBUY"), QStringLiteral("Роздрібний покупець ✓")},
        {QStringLiteral("HKSEL"), QStringLiteral(" 123456789012 ")},
        // Blanks only: a nil element.
        {QStringLiteral("HKBUY"), QStringLiteral("   ")},
        // Shown on the form, yet always written empty.
        {QStringLiteral("R01G1"), QStringLiteral("1")},
        {QStringLiteral("R03G10S"), QStringLiteral("1")},
        {QStringLiteral("HORIG1"), QStringLiteral("1")},
        {QStringLiteral("HTYPR"), QStringLiteral("02")},
        {QStringLiteral("R04G11"), QStringLiteral("120.00")},
        {QStringLiteral("R03G11"), QStringLiteral("20.00")},
        {QStringLiteral("R03G7"), QStringLiteral("20.00")},
        {QStringLiteral("R01G7"), QStringLiteral("100.00")},
        {QStringLiteral("HBOS"), QStringLiteral("І. Петренко")},
    };
}

TEST(TaxDeclaration, TheFileIsTheDeclarationInWindows1251LineByLine)
{
    TaxDeclarationLine coffee;
    coffee.NN = QStringLiteral("3");
    coffee.GOODS_NAME = QStringLiteral("Кава <мелена>");
    coffee.RXXXXG4 = QStringLiteral("0901");
    coffee.RXXXXG4S = QStringLiteral("кг");
    coffee.RXXXXG105_2S = QStringLiteral("0301");
    // Here the decimals have a comma, in the second line a point, so both ways of writing them go
    // through one file.
    coffee.RXXXXG5 = QStringLiteral("12,75");
    coffee.RXXXXG6 = QStringLiteral("4,00");
    coffee.RXXXXG008 = QStringLiteral("20");
    coffee.RXXXXG010 = QStringLiteral("51,00");
    coffee.RXXXXG11_10 = QStringLiteral("10,20");
    TaxDeclarationLine tea;
    // Has a blank in front and is lower than the number of the line before it, so the lines are
    // handed over out of number order.
    tea.NN = QStringLiteral(" 1");
    tea.GOODS_NAME = QStringLiteral("Чай");
    tea.RXXXXG4 = QStringLiteral("0902");
    tea.RXXXXG4S = QStringLiteral("шт");
    tea.RXXXXG105_2S = QStringLiteral("2009");
    tea.RXXXXG5 = QStringLiteral("1");
    tea.RXXXXG6 = QStringLiteral("49.00");
    tea.RXXXXG008 = QStringLiteral("20");
    tea.RXXXXG010 = QStringLiteral("49.00");
    tea.RXXXXG11_10 = QStringLiteral("9.80");

    QFile golden(tarvik::test::sourcePath(QStringLiteral("tarvik/tax_ppd/tests/data/declaration_F1201015.xml")));
    // Opened without text mode, so the line ends stay as stored and take part in the comparison.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    const QByteArray written = DeclarationFileBytes(header(), {coffee, tea}, 0);
    EXPECT_EQ(written, expected) << written.toStdString();

    // Without lines: the whole head and body, no line table.
    const QByteArray empty = DeclarationFileBytes(header(), {}, 0);
    // ROWNUM is an attribute of the elements of a goods line, so its absence shows that no line
    // was written.
    EXPECT_FALSE(empty.contains("ROWNUM"));
    // HKBOS closes the body, and nothing may stand between it and the end tags when there are no
    // lines.
    EXPECT_TRUE(empty.contains("    <HKBOS>3141592653</HKBOS>\r\n  </DECLARBODY>\r\n</DECLAR>\r\n"));
    // Form J: its document code.
    EXPECT_TRUE(DeclarationFileBytes(header(), {}, 1).contains("    <C_DOC>J12</C_DOC>\r\n"));
}

TEST(TaxDeclaration, TheProposedNameJoinsThePaddedCodes)
{
    struct Case {
        const char* name;
        // Fields set over those of header() for this case; an empty map leaves the header as it
        // is.
        TaxHeader changes;
        int form;
        const char* file;
    };
    // The name begins with C_REG 26, C_RAJ 5 padded to 05, and HKBOS, followed by the letter of
    // the form. It ends with 03 and 2024 out of the date 05032024, then C_STI_ORIG 2650. Padding
    // only fills up: 265 keeps its three digits. A blank counts as a character, so " 5" already
    // has two and gets no zero.
    const Case cases[] = {
        {"form F", {}, 0, "26053141592653F1201015100000430510320242650.xml"},
        {"form J", {}, 1, "26053141592653J1201015100000430510320242650.xml"},
        {"longer values are used whole",
         {{QStringLiteral("C_REG"), QStringLiteral("265")}, {QStringLiteral("C_STI_ORIG"), QStringLiteral("26501")}},
         0, "265053141592653F12010151000004305103202426501.xml"},
        {"values untrimmed", {{QStringLiteral("C_RAJ"), QStringLiteral(" 5")}}, 0,
         "26 53141592653F1201015100000430510320242650.xml"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so the changes of one do not reach the next.
        TaxHeader h = header();
        for (auto it = c.changes.begin(); it != c.changes.end(); ++it)
            h[it.key()] = it.value();
        EXPECT_EQ(MakeDeclarationFileName(h, c.form), QString::fromLatin1(c.file)) << c.name;
    }
}

} // namespace
} // namespace tarvik::tax
