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
// xlrd reads them, rows as readSpreadsheet gives them (a number cell written as its
// format "0.00" shows it); empty when it cannot.
inline QStringList readWorkbook(const QString& path)
{
    return pythonReads(QStringLiteral("import sys, xlrd\n"
                                      "book = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                                      "sheet = book.sheet_by_index(0)\n"
                                      "def shown(c):\n"
                                      "    if c.ctype != xlrd.XL_CELL_NUMBER:\n"
                                      "        return str(c.value)\n"
                                      "    f = book.format_map[book.xf_list[c.xf_index].format_key].format_str\n"
                                      "    return '%.*f' % (len(f.split('.')[1]) if '.' in f else 0, c.value)\n"
                                      "print(sheet.name)\n"
                                      "for r in range(sheet.nrows):\n"
                                      "    print('\\t'.join(shown(c) for c in sheet.row(r)).rstrip('\\t'))\n"),
                       path);
}

// Each cell of a spreadsheet file as an outside reader types it, a line per cell:
// "row column kind value format", kind "number" or "text", the value a number's own
// (not its text) and the format its decimals ("0.00"; "-" for text). OpenDocument files
// are read with odfpy, the binary workbooks with xlrd; empty when it cannot.
inline QStringList readTypedCells(const QString& path)
{
    if (path.endsWith(QLatin1String(".xls")))
        return pythonReads(
            QStringLiteral("import sys, xlrd\n"
                           "book = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                           "sheet = book.sheet_by_index(0)\n"
                           "for r in range(sheet.nrows):\n"
                           "    for k, c in enumerate(sheet.row(r)):\n"
                           "        if c.ctype == xlrd.XL_CELL_NUMBER:\n"
                           "            f = book.format_map[book.xf_list[c.xf_index].format_key].format_str\n"
                           "            print(r, k, 'number', repr(c.value), f)\n"
                           "        elif c.ctype == xlrd.XL_CELL_TEXT:\n"
                           "            print(r, k, 'text', c.value, '-')\n"),
            path);
    return pythonReads(
        QStringLiteral("import sys, odf.opendocument as d, odf.table as t, odf.teletype as x\n"
                       "from odf.namespaces import STYLENS, NUMBERNS\n"
                       "doc = d.load(sys.argv[1])\n"
                       "places = {}\n"
                       "for ns in doc.automaticstyles.childNodes:\n"
                       "    if ns.qname == (NUMBERNS, 'number-style'):\n"
                       "        n = [e for e in ns.childNodes if e.qname == (NUMBERNS, 'number')][0]\n"
                       "        places[ns.getAttribute('name')] = int(n.getAttribute('decimalplaces'))\n"
                       "cellstyle = {}\n"
                       "for s in doc.automaticstyles.childNodes:\n"
                       "    if s.qname == (STYLENS, 'style') and s.getAttribute('family') == 'table-cell':\n"
                       "        cellstyle[s.getAttribute('name')] = places.get(s.getAttribute('datastylename'))\n"
                       "for r, row in enumerate(doc.spreadsheet.getElementsByType(t.TableRow)):\n"
                       "    k = 0\n"
                       "    for c in row.getElementsByType(t.TableCell):\n"
                       "        n = int(c.getAttribute('numbercolumnsrepeated') or 1)\n"
                       "        kind = c.getAttribute('valuetype')\n"
                       "        if kind == 'float':\n"
                       "            p = cellstyle.get(c.getAttribute('stylename'))\n"
                       "            f = '0' + ('.' + '0' * p if p else '') if p is not None else '?'\n"
                       "            print(r, k, 'number', repr(float(c.getAttribute('value'))), f)\n"
                       "        elif kind == 'string':\n"
                       "            print(r, k, 'text', x.extractText(c), '-')\n"
                       "        k += n\n"),
        path);
}

} // namespace report::test
