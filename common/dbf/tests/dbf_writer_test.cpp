/*
 * Compares the writer's output with tables spelt out byte by byte, and checks its limits and its
 * saving to disk. Fixed dates are passed where header bytes matter, because the default is the
 * current day.
 */
#include "common/dbf/dbf_writer.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// A table of a 4-character text and a number of 8 with 2 decimals, two records, OEM
// language byte, written on 28 December 2026; the bytes below are the layout spelt out.
TEST(DbfWriter, HeaderFieldsAndRecordsFollowTheLayoutByteForByte)
{
    // The record length is 1 + 4 + 8 = 13 (0D) and the header length 32 + 2 * 32 + 1 = 97 (61).
    dbf::Writer w({{"NAME", dbf::FieldType::Character, 4, 0}, {"SUM", dbf::FieldType::Numeric, 8, 2}},
                  dbf::kLanguageOem, QDate(2026, 12, 28));
    w.append({"Ab", dbf::Writer::number(12.5, 2)});
    // Trimming comes before cutting, so " Wxyzq " is stored as "Wxyz". "-3.00" gets three spaces
    // in front to fill its 8 bytes.
    w.append({" Wxyzq ", dbf::Writer::number(-3, 2)});
    const QByteArray expected =
        hex("03 7E 0C 1C  02 00 00 00  61 00  0D 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  26  00 00") +
        hex("4E 41 4D 45 00 00 00 00 00 00 00  43  00 00 00 00  04 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00") +
        hex("53 55 4D 00 00 00 00 00 00 00 00  4E  00 00 00 00  08 02  00 00 00 00 00 00 00 00 00 00 00 00 00 00") +
        hex("0D") + QByteArray(" Ab     12.50") + QByteArray(" Wxyz   -3.00") + hex("1A");
    EXPECT_EQ(w.bytes().toHex(' '), expected.toHex(' '));
}

TEST(DbfWriter, AnEmptyTableKeepsItsFieldsAndNamesAreCutToTen)
{
    dbf::Writer w({{"ABCDEFGHIJKLMN", dbf::FieldType::Character, 50, 0}}, dbf::kLanguageAnsi, QDate(2000, 1, 2));
    const QByteArray b = w.bytes();
    // Header, one field, the terminator and the end mark, with no records between the last two.
    ASSERT_EQ(b.size(), 32 + 32 + 1 + 1);
    EXPECT_EQ(b.mid(4, 4), hex("00000000"));
    EXPECT_EQ(static_cast<unsigned char>(b[29]), 0x57);
    EXPECT_EQ(b.mid(32, 11), QByteArray("ABCDEFGHIJ") + '\0');
    EXPECT_EQ(b.right(2), hex("0D 1A"));
    // The field's 50 bytes plus the deletion flag.
    EXPECT_EQ(w.recordLength(), 51);
}

TEST(DbfWriter, BadWidthsAreRefusedAndSaveReplacesTheFile)
{
    EXPECT_THROW(dbf::Writer({{"A", dbf::FieldType::Character, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(dbf::Writer({{"A", dbf::FieldType::Character, 256, 0}}), std::invalid_argument);
    EXPECT_THROW(dbf::Writer({}), std::invalid_argument);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Longer than the new table, so leftover bytes would show if the old file were only
        // overwritten from its start.
        f.write(QByteArray(5000, 'x'));
    }
    dbf::Writer w({{"A", dbf::FieldType::Character, 3, 0}});
    w.append({"abcdef"});
    QString error;
    ASSERT_TRUE(w.save(path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), w.bytes());
    // The directory does not exist, so the save has to fail and give a reason.
    EXPECT_FALSE(w.save(dir.filePath(QStringLiteral("no/such/dir/t.dbf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
