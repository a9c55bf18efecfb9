/*
 * Writes workbooks through xls::Workbook and checks them twice over: through the class's own
 * accessors, and by having Python's xlrd open the saved file. The helper turns what xlrd prints
 * into lines, the sheet header at index 0 and row r at index r + 1, which both tests rely on. The
 * tests need /usr/bin/python3 with xlrd installed.
 */
#include "common/xls/xls_writer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sheet as an outside reader of the format sees it: its name, then one line per
// row with the cells joined by "|".
QStringList readWithXlrd(const QString& path)
{
    const char* script = "import sys, xlrd\n"
                         "book = xlrd.open_workbook(sys.argv[1])\n"
                         "sheet = book.sheet_by_index(0)\n"
                         "print(book.nsheets, sheet.name)\n"
                         "for r in range(sheet.nrows):\n"
                         "    print('|'.join(str(v) for v in sheet.row_values(r)))\n";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // A timeout, a failed start or a non-zero exit yields a single line with the error text, so
    // the callers' comparisons fail and can show it.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromUtf8(p.readAllStandardError())};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Each print ends with a newline, so the split leaves an empty string at the end.
    lines.removeLast();
    return lines;
}

} // namespace

TEST(XlsWriter, AnOutsideReaderOpensTheSheetWithEveryText)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int rows;
        int columns;
    };
    // A sheet that fits the smallest stream, one whose allocation table needs two sectors.
    for (const Case& c : {Case{"small", 3, 2}, Case{"large", 3000, 3}}) {
        xls::Workbook book(QStringLiteral("Продажі: [квартал]"));
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col)
                if ((r + col) % 4 != 3) // some cells stay empty
                    book.setText(col, r, QStringLiteral("Кухня %1/%2 'x'").arg(r).arg(col));
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xls"));
        QString error;
        ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
        const QStringList shown = readWithXlrd(path);
        ASSERT_EQ(shown.size(), c.rows + 1) << shown.value(0).toStdString();
        EXPECT_EQ(shown[0], QStringLiteral("1 Продажі_ _квартал_"));
        for (int r = 0; r < c.rows; ++r) {
            QStringList cells;
            for (int col = 0; col < c.columns; ++col)
                cells << book.text(col, r);
            // An empty cell gives an empty string on both sides: row 2 of the small sheet has no
            // cell in column 1, as 2 + 1 = 3, and ends in "|".
            EXPECT_EQ(shown[r + 1], cells.join(QLatin1Char('|'))) << c.name << " row " << r;
        }
        if (c.rows > 100) {
            // One allocation sector holds 128 entries, each for one 512-byte sector; a smaller
            // file would leave the chain across several table sectors untested.
            EXPECT_GT(book.bytes().size(), 128 * 512);
        }
    }
}

TEST(XlsWriter, LongTextsAreCutAndCellsOutsideTheSheetRefused)
{
    xls::Workbook book;
    book.setText(0, 0, QString(300, QLatin1Char('a')));
    EXPECT_EQ(book.text(0, 0).size(), xls::Workbook::MaxText);
    // Indices count from 0, so the limit itself is the first one refused.
    EXPECT_THROW(book.setText(xls::Workbook::MaxColumns, 0, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(book.setText(0, xls::Workbook::MaxRows, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(book.setText(-1, 0, QStringLiteral("x")), std::out_of_range);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.xls"));
    ASSERT_TRUE(book.save(path));
    // Index 1 is the sheet's first row; value() gives an empty string instead of going out of
    // range when the reader failed.
    EXPECT_EQ(readWithXlrd(path).value(1), QString(255, QLatin1Char('a')));
    QString error;
    EXPECT_FALSE(book.save(dir.filePath(QStringLiteral("no/such/dir/x.xls")), &error));
    EXPECT_FALSE(error.isEmpty());
}
