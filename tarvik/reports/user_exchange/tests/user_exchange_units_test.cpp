/*
 * Checks the text helpers of the exports and imports with fixed inputs and expected results; the
 * tests here open no database and share no state, so they can run in any order. The first two
 * tests cover file names, spreadsheet column letters and the decoding of column names. The rest
 * feed the CSV splitter and the spreadsheet cell conversion, partly from corpus files read from
 * the source tree.
 */
#include "tarvik/reports/user_exchange/definition_editors.h"
#include "tarvik/reports/user_exchange/export_to_dbf.h"
#include "tarvik/reports/user_exchange/user_exports.h"
#include "tarvik/reports/user_exchange/user_imports.h"

#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

TEST(UserExchangeNames, FileNamesPlaceholdersAndColumns)
{
    // Month, day, hour, minute and second all have one digit, so a lost leading zero shows up in
    // the expected names.
    const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 4));
    // A placeholder matches in any letter case and may occur more than once; the time is written
    // with dots, 09.05.04.
    EXPECT_EQ(ExpandExportFileName(QStringLiteral("/x/goods_[date]_[TIME]_[Date].dbf"), at),
              QStringLiteral("/x/goods_2026.03.07_09.05.04_2026.03.07.dbf"));
    EXPECT_EQ(ExpandExportFileName(QStringLiteral("plain.dbf"), at), QStringLiteral("plain.dbf"));
    EXPECT_EQ(FormatDateDDMMYYYY(QDate(2026, 3, 7)), QStringLiteral("07032026"));

    EXPECT_EQ(ReplaceFileExtension(QStringLiteral("/tmp/report.txt"), QStringLiteral(".CSV")), QStringLiteral("/tmp/report.CSV"));
    EXPECT_EQ(ReplaceFileExtension(QStringLiteral("/tmp/report"), QStringLiteral(".DBF")), QStringLiteral("/tmp/report.DBF"));
    // The dot in the directory a.b must survive: the extension is looked for in the last path part
    // alone.
    EXPECT_EQ(ReplaceFileExtension(QStringLiteral("/tmp/a.b/report.odf"), QStringLiteral(".ODS")), QStringLiteral("/tmp/a.b/report.ODS"));

    // Column letters count from 1 and have no zero digit: 52 = 1*26 + 26 gives AZ, 53 = 2*26 + 1
    // gives BA, 256 = 9*26 + 22 gives IV.
    const std::pair<int, const char*> columns[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {256, "IV"}};
    for (const auto& [n, name] : columns)
        EXPECT_EQ(SpreadsheetColumnName(n), QString::fromLatin1(name)) << n;
}

TEST(UserExchangeNames, ColumnNamesAreDecodedOnlyWhenTheyArriveAsUtf8Bytes)
{
    const QString name = QStringLiteral("Назва");
    const QByteArray utf8 = name.toUtf8();
    // Widens each UTF-8 byte to one character, so the five Cyrillic letters become ten characters,
    // none above 0xFF.
    const QString asBytes = QString::fromLatin1(utf8);
    EXPECT_EQ(DecodeExportColumnName(asBytes, QStringLiteral("UNICODE_FSS")), name);
    EXPECT_EQ(DecodeExportColumnName(name, QStringLiteral("UNICODE_FSS")), name);
    EXPECT_EQ(DecodeExportColumnName(asBytes, QStringLiteral("WIN1251")), asBytes);
    EXPECT_EQ(DecodeExportColumnName(QStringLiteral("PRICE"), QStringLiteral("UNICODE_FSS")), QStringLiteral("PRICE"));
}

// Only the delimiter splits; a quoted field keeps delimiters and doubled quotes; without a
// quote character quotes are plain text.
TEST(UserImportText, CsvLinesSplitByTheDelimiterAlone)
{
    struct Case {
        const char* line;
        char quote;
        QStringList fields;
    };
    // Blanks around a field are kept, a trailing delimiter adds an empty field, and an empty line
    // is one empty field. A quote inside a field that did not start with one is plain text, as in
    // ab"c.
    const Case cases[] = {
        {"a; b ;c", '"', {"a", " b ", "c"}},
        {"1;\"x; y\";2", '"', {"1", "x; y", "2"}},
        {"\"say \"\"hi\"\"\";;", '"', {"say \"hi\"", "", ""}},
        {"\"a;b\"", 0, {"\"a", "b\""}},
        {"", '"', {""}},
        {"ab\"c;d", '"', {"ab\"c", "d"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCsvLine(QString::fromUtf8(c.line), QLatin1Char(';'), c.quote ? QChar(QLatin1Char(c.quote)) : QChar()),
                  c.fields)
            << c.line;
}

// The splitter's fuzz corpus, each line also cut at every length: a line without quotes
// gives one field more than it has delimiters, any line splits.
TEST(UserImportText, TheSplitterCorpusSplitsAtEveryLength)
{
    const QDir dir(test::sourcePath(QStringLiteral("tarvik/reports/user_exchange/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    // A missing directory would list no files and the loop would pass without checking anything.
    ASSERT_GE(files.size(), 3);
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(file.readAll());
        // Runs from the empty prefix to the whole line, so some cuts can end inside an open quote.
        for (qsizetype n = 0; n <= line.size(); ++n) {
            const QString part = line.left(n);
            const QStringList fields = SplitCsvLine(part, QLatin1Char(';'), QLatin1Char('"'));
            if (!part.contains(QLatin1Char('"'))) {
                EXPECT_EQ(fields.size(), part.count(QLatin1Char(';')) + 1) << part.toStdString();
            }
            EXPECT_FALSE(fields.isEmpty());
        }
    }
}

TEST(UserImportText, SpreadsheetTextsByCellKind)
{
    // For a numeric cell the blanks are trimmed and slashes become dots, but just the first comma
    // does: 1,234,5 gives 1.234,5. With false the text stays as it is.
    EXPECT_EQ(SpreadsheetImportText(QStringLiteral(" 1,5 "), true), QStringLiteral("1.5"));
    EXPECT_EQ(SpreadsheetImportText(QStringLiteral("31/12/2023"), true), QStringLiteral("31.12.2023"));
    EXPECT_EQ(SpreadsheetImportText(QStringLiteral("1,234,5"), true), QStringLiteral("1.234,5"));
    EXPECT_EQ(SpreadsheetImportText(QStringLiteral("a,b"), false), QStringLiteral("a,b"));
}

}  // namespace
}  // namespace tarvik::reports
