#pragma once
// Exported files as outside readers see them.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace report::test {

// A DBF table as a reader sees it: the version byte, field names and the records'
// values, trimmed.
struct DbfTable {
    int version = 0;
    QList<QByteArray> fields;
    QList<QList<QByteArray>> records;
};

inline DbfTable readDbf(const QByteArray& b)
{
    DbfTable t;
    if (b.size() < 33)
        return t;
    auto u16 = [&](int at) {
        return static_cast<int>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
    };
    t.version = static_cast<quint8>(b[0]);
    const int count = u16(4) | u16(6) << 16, headerLength = u16(8), recordLength = u16(10);
    QList<int> widths;
    for (int at = 32; at + 32 <= headerLength && b[at] != '\x0D'; at += 32) {
        t.fields << b.mid(at, 11).split('\0').value(0);
        widths << static_cast<quint8>(b[at + 16]);
    }
    for (int r = 0; r < count; ++r) {
        int at = headerLength + r * recordLength + 1;
        QList<QByteArray> values;
        for (int w : widths) {
            values << b.mid(at, w).trimmed();
            at += w;
        }
        t.records << values;
    }
    return t;
}

// The lines a Python script prints about the file, without the trailing empty ones;
// empty when the script fails.
inline QStringList pythonReads(const QString& script, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The media type of an OpenDocument spreadsheet and its rows, each row's cells joined
// by tabs without trailing empty cells, as odfpy reads them; empty when it cannot.
inline QStringList readSpreadsheet(const QString& path)
{
    return pythonReads(QStringLiteral("import sys, odf.opendocument as d, odf.table as t, odf.teletype as x\n"
                       "doc = d.load(sys.argv[1])\n"
                       "print(doc.getMediaType())\n"
                       "for row in doc.spreadsheet.getElementsByType(t.TableRow):\n"
                       "    cells = []\n"
                       "    for c in row.getElementsByType(t.TableCell):\n"
                       "        n = int(c.getAttribute('numbercolumnsrepeated') or 1)\n"
                       "        cells += [x.extractText(c)] * n\n"
                       "    for k in range(int(row.getAttribute('numberrowsrepeated') or 1)):\n"
                       "        print('\\t'.join(cells).rstrip('\\t'))\n"),
                       path);
}

// The sheet name and rows of a workbook of the spreadsheet program's binary format as
// xlrd reads them, rows as readSpreadsheet gives them; empty when it cannot.
inline QStringList readWorkbook(const QString& path)
{
    return pythonReads(QStringLiteral("import sys, xlrd\n"
                       "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                       "print(sheet.name)\n"
                       "for r in range(sheet.nrows):\n"
                       "    print('\\t'.join(str(v) for v in sheet.row_values(r)).rstrip('\\t'))\n"),
                       path);
}

} // namespace report::test
