/*
 * Checks saved spreadsheets from outside the writer: one test has a Python OpenDocument library
 * read the cells back, the other looks at the raw zip bytes. Files go to temporary directories
 * that vanish with each test.
 */
#include "common/ods/ods_writer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the cells of the first sheet with an outside OpenDocument reader: one line per
// row, cells joined by "|".
QString readWithOdfpy(const QString& path)
{
    // Repeated columns are expanded, so column gaps show up as empty fields. Row repeat counts are
    // not, so a run of empty rows prints as one line.
    const char* script =
        "import sys\n"
        "from odf.opendocument import load\n"
        "from odf.table import Table, TableRow, TableCell\n"
        "from odf import teletype\n"
        "doc = load(sys.argv[1])\n"
        "t = doc.spreadsheet.getElementsByType(Table)[0]\n"
        "for r in t.getElementsByType(TableRow):\n"
        "    cells = []\n"
        "    for c in r.getElementsByType(TableCell):\n"
        "        n = int(c.getAttribute('numbercolumnsrepeated') or 1)\n"
        "        cells += [teletype.extractText(c)] * n\n"
        "    print('|'.join(cells))\n";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // The failure text is returned in place of the cells, so the caller's comparison fails and
    // shows the reader's own error.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("reader failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(OdsWriter, AnOutsideReaderSeesTheCellsTheirGapsAndTheirText)
{
    if (!QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/odf/opendocument.py")))
        GTEST_SKIP() << "the OpenDocument reader (Debian package python3-odf) is not installed";
    ods::Spreadsheet s;
    s.setText(0, 0, 0, QStringLiteral("NAME"));
    s.setText(0, 1, 0, QStringLiteral("PRICE"));
    // The angle brackets, ampersand and quotes show that XML escaping survives the round trip, and
    // the Cyrillic letters that the encoding does.
    s.setText(0, 0, 1, QStringLiteral("Борщ <гарячий> & \"свіжий\""));
    s.setText(0, 1, 1, QStringLiteral("12.50"));
    // Leaves row 2 empty and two columns free before the cell, which gives the blank line and the
    // leading "||" in the expected text.
    s.setText(0, 2, 3, QStringLiteral("after a gap"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ods"));
    QString error;
    ASSERT_TRUE(s.save(path, &error)) << error.toStdString();
    EXPECT_EQ(readWithOdfpy(path),
              QStringLiteral("NAME|PRICE\nБорщ <гарячий> & \"свіжий\"|12.50\n\n||after a gap\n"));
}

TEST(OdsWriter, TheMimetypeIsTheFirstEntryStoredUncompressed)
{
    ods::Spreadsheet s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.ods"));
    ASSERT_TRUE(s.save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 30 bytes of fixed header, 8 of the name "mimetype" and the 46 characters of the media type.
    const QByteArray head = f.read(38 + 46);
    // Local file header: signature, then the method at offset 8 (0 = stored), the name
    // at offset 30 and the data right after it.
    EXPECT_EQ(head.left(4), QByteArray("PK\x03\x04", 4));
    EXPECT_EQ(head[8], '\0');
    EXPECT_EQ(head.mid(30, 8), QByteArray("mimetype"));
    EXPECT_TRUE(head.mid(38).startsWith("application/vnd.oasis.opendocument.spreadsheet"));
    // The constructor makes one sheet, index 0, so 1 is the first index that doesn't exist.
    EXPECT_THROW(s.setText(1, 0, 0, QStringLiteral("x")), std::out_of_range);
    // save creates no directories, so a path under a missing one has to fail.
    EXPECT_FALSE(s.save(dir.filePath(QStringLiteral("no/dir/x.ods"))));
}

}  // namespace
