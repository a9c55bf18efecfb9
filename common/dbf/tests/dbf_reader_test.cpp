#include "common/dbf/dbf_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The two-field table of the layout spelt out by hand: names, types, widths, the language
// byte and the values come back; a field or record past the table's is an error.
TEST(DbfReader, ReadsTheFieldsAndRecordsOfAHandWrittenTable)
{
    const QByteArray bytes =
        hex("03 7E 0C 1C  02 00 00 00  61 00  0D 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  26  00 00") +
        hex("4E 41 4D 45 00 00 00 00 00 00 00  43  00 00 00 00  04 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00") +
        hex("53 55 4D 00 00 00 00 00 00 00 00  4E  00 00 00 00  08 02  00 00 00 00 00 00 00 00 00 00 00 00 00 00") +
        hex("0D") + QByteArray(" Ab     12.50") + QByteArray("*\x8f\xe0 y   -3.00") + hex("1A");
    const dbf::Reader r(bytes);
    ASSERT_EQ(r.fields().size(), 2u);
    EXPECT_EQ(r.fields()[0].name, QByteArray("NAME"));
    EXPECT_EQ(r.fields()[1].type, dbf::FieldType::Numeric);
    EXPECT_EQ(r.fields()[1].width, 8);
    EXPECT_EQ(r.languageByte(), dbf::kLanguageOem);
    EXPECT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r.value(0, 0), QByteArray("Ab"));
    EXPECT_EQ(r.value(0, 1), QByteArray("12.50"));
    EXPECT_EQ(r.value(1, 0), QByteArray("\x8f\xe0 y"));
    EXPECT_EQ(r.value(1, 1), QByteArray("-3.00"));
    EXPECT_THROW(r.value(0, 2), std::out_of_range);
    EXPECT_THROW(r.value(2, 0), std::out_of_range);
    // Cut inside the second record: only the whole one is left.
    EXPECT_EQ(dbf::Reader(bytes.left(bytes.size() - 8)).recordCount(), 1);
    EXPECT_THROW(dbf::Reader(bytes.left(20)), std::runtime_error);
}

// What the writer makes, the reader gives back.
TEST(DbfReader, ReadsWhatTheWriterWrote)
{
    dbf::Writer w({{"CODE", dbf::FieldType::Character, 5, 0}, {"TEXT", dbf::FieldType::Character, 30, 0}},
                  dbf::kLanguageAnsi);
    for (int i = 0; i < 50; ++i)
        w.append({QByteArray::number(i), QByteArray("row ") + QByteArray::number(i * 7)});
    const dbf::Reader r(w.bytes());
    ASSERT_EQ(r.recordCount(), 50);
    EXPECT_EQ(r.value(49, 0), QByteArray("49"));
    EXPECT_EQ(r.value(49, 1), QByteArray("row 343"));
}

} // namespace
