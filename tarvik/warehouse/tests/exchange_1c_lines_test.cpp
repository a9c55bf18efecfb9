// Reading the lines of the accounting program's exchange files: the encodings a file may
// come in, its line ends, and how a line is cut into fields.
#include "tarvik/warehouse/exchange_1c_lines.h"

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// The comma rule works on each field and does not ask whether it holds a number: "Smith, John"
// changes as "12,50" does, and a second comma stays. A line with n semicolons gives n + 1 fields,
// so the empty line gives one empty field.
TEST(Exchange1CLines, AFieldIsTrimmedAndItsFirstCommaBecomesAPoint)
{
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {" 12,50 ;x", {QStringLiteral("12.50"), QStringLiteral("x")}},
        {"Smith, John, Jr;1,000,5", {QStringLiteral("Smith. John, Jr"), QStringLiteral("1.000,5")}},
        {"a;b;", {QStringLiteral("a"), QStringLiteral("b"), QString()}},
        {"", {QString()}},
        {";;", {QString(), QString(), QString()}},
        {" , ", {QStringLiteral(".")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split1CLine(QString::fromUtf8(c.line)), c.fields) << c.line;
}

// Fields are counted from 0. With two fields, index 2 throws and index 3 returns false. The text
// still held "b" from the first call, so the last check shows that it does not keep an old value.
TEST(Exchange1CLines, TheFieldOnePastTheLastFailsTheLineAndFurtherOnesAreEmpty)
{
    const QStringList fields = Split1CLine(QStringLiteral("a;b"));
    QString text;
    EXPECT_TRUE(Get1CField(fields, 1, text));
    EXPECT_EQ(text, QStringLiteral("b"));
    EXPECT_THROW(Get1CField(fields, 2, text), E1CLineFields);
    EXPECT_FALSE(Get1CField(fields, 3, text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(Exchange1CLines, AByteOrderMarkChoosesTheEncodingAndOtherwiseTheAnsiCodePageIsRead)
{
    const QStringList expected{QStringLiteral("Хліб;1"), QStringLiteral("Сир;2")};
    // "Хліб" and "Сир" in Windows-1251.
    const QByteArray ansi("\xD5\xEB\xB3\xE1;1\r\n\xD1\xE8\xF0;2\r\n");
    EXPECT_EQ(Read1CFileLines(ansi), expected);
    EXPECT_EQ(Read1CFileLines("\xEF\xBB\xBF" + expected.join(QStringLiteral("\n")).toUtf8()), expected);
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // Each UTF-16 unit is written as two bytes: "Х" is U+0425, so 25 04 in le and 04 25 in be.
    // Appending single chars keeps the zero bytes that ";" and the digits bring.
    for (const QChar c : expected.join(QStringLiteral("\r\n"))) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    EXPECT_EQ(Read1CFileLines(le), expected);
    EXPECT_EQ(Read1CFileLines(be), expected);
}

// "\r\n" counts as one end, so two in a row give one empty line and not three. A line end closes
// its line without opening another, and a last line without an end still counts.
TEST(Exchange1CLines, LinesEndAtCrLfLfOrCrAndAnEmptyFileHasNone)
{
    EXPECT_EQ(Read1CFileLines("a\rb\nc\r\n\r\nd"),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
    EXPECT_TRUE(Read1CFileLines(QByteArray()).isEmpty());
    EXPECT_EQ(Read1CFileLines("\r\n"), QStringList{QString()});
}

// The euro sign has a place in Windows-1251, byte 88, while the check mark has none and becomes
// "?".
TEST(Exchange1CLines, ALineIsWrittenInTheAnsiCodePageWithCrLf)
{
    EXPECT_EQ(Encode1CLine(QStringLiteral("Хліб;€;✓;")), QByteArray("\xD5\xEB\xB3\xE1;\x88;?;\r\n"));
}

} // namespace

#include "tarvik/warehouse/tests/exchange_1c_check.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

TEST(Exchange1CLines, TheFuzzCorpusAndEveryCutOfItReadWithoutHarm)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("tarvik/warehouse/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    // A folder that cannot be found lists as empty, and without this check the loop would pass
    // having read nothing.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A file of n bytes gives n + 1 inputs, from nothing to the whole. The cuts also fall
        // inside a byte order mark, between "\r" and "\n" and in the middle of a two-byte
        // character.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            EXPECT_TRUE(tarvik::test::Exchange1CReaderHolds(bytes.left(cut))) << name.toStdString() << " cut " << cut;
    }
}
