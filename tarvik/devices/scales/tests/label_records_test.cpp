/*
 * Checks the functions that turn one item of goods into the bytes or text a label scale takes,
 * without a database or a device. The expected values are written out by position, so a field that
 * moves or grows is noticed even when the rest still looks right. Most cases aim at the edges of
 * the fixed layouts: names too long for their field, values out of range and fields left unset.
 */
#include "tarvik/devices/scales/label_export.h"

#include <gtest/gtest.h>

using namespace tarvik::devices::scales;

namespace {
TScaleGoods goods(int plu, const QVariant& code, const QString& name, double price)
{
    TScaleGoods g;
    g.PLU = plu;
    g.CODE = code;
    g.GOODS_NAME = name;
    g.PRICE = price;
    return g;
}
// mid() stops at the end of the data, so a record that is too short fails the comparison instead
// of being read past its end.
QByteArray bytes(const QByteArray& b, int from, int n) { return b.mid(from, n); }
} // namespace

TEST(LabelRecords, Lp15Record)
{
    const QByteArray r = Lp15Record(5, 123, QStringLiteral("АБВ"), 12.34, 0);
    ASSERT_EQ(r.size(), 84);
    // After the first byte comes the PLU in four bytes, lowest first: 5 is 05 00 00 00.
    EXPECT_EQ(bytes(r, 0, 5), QByteArray::fromHex("8205000000"));
    // The code is stored one decimal digit per byte, units first: 123 gives 03 02 01 and zeros up
    // to six.
    EXPECT_EQ(bytes(r, 5, 6), QByteArray::fromHex("030201000000"));
    EXPECT_EQ(bytes(r, 11, 4), QByteArray::fromHex("80818200"));
    // The price in hundredths, lowest byte first: 1234 is hex 04D2, hence D2 04 00 00.
    EXPECT_EQ(bytes(r, 67, 4), QByteArray::fromHex("D2040000"));
    EXPECT_EQ(static_cast<std::uint8_t>(r[76]), 2);
    // The byte is packed decimal: 1234 days are cut to 999, modulo 100 leaves 99, written as hex
    // 99 and not as the binary 63.
    EXPECT_EQ(static_cast<std::uint8_t>(Lp15Record(1, 1, QString(), 1, 1234)[73]), 0x99); // at most 999 days, modulo 100
    const QByteArray long60 = Lp15Record(1, 1, QString(60, QLatin1Char('x')), 1, 0);
    // The name field runs from byte 11 for 56 bytes, up to byte 67 where the price begins.
    EXPECT_EQ(long60.mid(11, 56), QByteArray(56, 'x'));
    EXPECT_EQ(long60[67], Lp15Record(1, 1, QString(), 1, 0)[67]); // the price is not overwritten
    // The letters the scale's font lacks.
    EXPECT_EQ(Lp15NameBytes(QStringLiteral("ЁёІіЄяр")), QByteArray("?nIio") + QByteArray::fromHex("EFE0"));
}

TEST(LabelRecords, ShtrihMDatagram)
{
    TScaleGoods g = goods(258, 70000, QString(60, QLatin1Char('y')), 1.5);
    g.SHELF_LIFE_DAYS = 7;
    g.TARE = 3;
    g.GROUP_CODE = 4;
    const QByteArray d = ShtrihMDatagram(QStringLiteral("3928"), g);
    ASSERT_EQ(d.size(), 86);
    EXPECT_EQ(d.left(7), QByteArray("\x02TP3928"));
    // Numbers go lowest byte first. PLU 258 is hex 0102, so 02 01; the code 70000 is hex 11170, so
    // 70 11 01 00.
    EXPECT_EQ(d.mid(7, 2), QByteArray::fromHex("0201"));
    EXPECT_EQ(d.mid(9, 4), QByteArray::fromHex("70110100"));
    EXPECT_EQ(d.mid(13, 28), QByteArray(28, 'y'));
    // The name fills two fields of 28, and the last four of its 60 letters are dropped.
    EXPECT_EQ(d.mid(41, 28), QByteArray(28, 'y'));
    // 1.5 is 150 hundredths, hex 96.
    EXPECT_EQ(d.mid(69, 4), QByteArray::fromHex("96000000"));
    // Shelf life 7, tare 3 and group 4, two bytes each.
    EXPECT_EQ(d.mid(73, 6), QByteArray::fromHex("070003000400"));
    EXPECT_EQ(d.mid(79), QByteArray(7, '\0'));
    EXPECT_EQ(MaskedPassword(QStringLiteral("3928")), QStringLiteral("****"));
}

TEST(LabelRecords, TigerLineAndCl5000jRecord)
{
    TScaleGoods t = goods(7, 1007, QStringLiteral("Cheese, hard"), 15.5);
    t.GROUP_CODE = 2;
    t.TARE = 0;
    EXPECT_EQ(TigerLine(t), QStringLiteral("7,1007,2,15.50,0,0,0,0,0,0,0,0,1,Cheese. hard,Cheese. hard"));
    t.SHELF_LIFE_DAYS = -3;
    // Field 8, counted from 0, is the shelf life; a negative one is sent as 0.
    EXPECT_EQ(TigerLine(t).section(QLatin1Char(','), 8, 8), QStringLiteral("0"));

    TScaleGoods c = goods(12, QStringLiteral(" 4820001 "), QStringLiteral("Ковбаса"), 123.45);
    c.TARE = 5;
    c.SHELF_LIFE_DAYS = 30;
    const QString rec = Cl5000jRecord(c);
    EXPECT_EQ(rec.size(), 283);
    // Numbers are padded with zeros on the left, the price 123.45 as 12345 hundredths, and the
    // blanks around the code are trimmed.
    EXPECT_TRUE(rec.startsWith(QStringLiteral("0001000012010000000123450000000000") + QStringLiteral("4820001")));
    EXPECT_EQ(rec.mid(167, 7), QStringLiteral("Ковбаса"));
    // The second part of the name starts at 167 + 54 = 221 and is all blanks when the first part
    // holds the whole name.
    EXPECT_EQ(rec.mid(221, 54), QString(54, QLatin1Char(' ')));
    const QString longName = QString(60, QLatin1Char('n')) + QStringLiteral("END");
    c.GOODS_NAME = longName;
    const QString rec2 = Cl5000jRecord(c);
    EXPECT_EQ(rec2.size(), 283);
    // Of 63 characters the first 54 fill the first part, so six letters n and END are left for the
    // second.
    EXPECT_EQ(rec2.mid(221, 9), QStringLiteral("nnnnnnEND"));
}

// The prefix is filled with zeros to the number of X in the mask, the code follows whole, and
// zeros complete 13 digits: prefix 2 with three X and code 123 gives 200, 123 and seven zeros. An
// empty mask leaves the prefix out.
TEST(LabelRecords, DigiSmBarcode)
{
    struct Case {
        const char* code;
        const char* mask;
        const char* prefix;
        const char* barcode;
    };
    const Case cases[] = {{"5678901", "XXCCCCCWWWWWK", "22", "2256789010000"},
                          {"123", "XXXCCCCWWWWWK", "2", "2001230000000"},
                          {"42", "", "22", "4200000000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(DigiSmBarcode(QString::fromLatin1(c.code), QString::fromLatin1(c.mask), QString::fromLatin1(c.prefix)),
                  QString::fromLatin1(c.barcode))
            << c.mask;
}

TEST(LabelRecords, Lp15EthernetLineSplitsLongNamesAfter28Characters)
{
    TScaleGoods g = goods(5, 123, QStringLiteral("Сир"), 12.34);
    g.SHELF_LIFE_DAYS = 7;
    g.TARE = 15;
    EXPECT_EQ(Lp15EthernetLine(g), QStringLiteral("5;Сир;;1234;7;15;123;;;;;;"));
    g.GOODS_NAME = QString(28, QLatin1Char('a')); // shorter than 29: one line
    EXPECT_EQ(Lp15EthernetLine(g).section(QLatin1Char(';'), 1, 2), QString(28, QLatin1Char('a')) + QStringLiteral(";"));
    g.GOODS_NAME = QString(29, QLatin1Char('a')) + QStringLiteral("bc");
    // Of 31 characters, 28 stay in the first name field and the remaining "abc" goes into the
    // second.
    EXPECT_EQ(Lp15EthernetLine(g).section(QLatin1Char(';'), 1, 2), QString(28, QLatin1Char('a')) + QStringLiteral(";abc"));
    g.SHELF_LIFE_DAYS = QVariant();
    g.TARE = QVariant();
    // An unset shelf life stays empty, but an unset tare is written as 0.
    EXPECT_EQ(Lp15EthernetLine(g).section(QLatin1Char(';'), 4, 5), QStringLiteral(";0"));
}
