/*
 * Turns prepared pages into HTML, XML, RTF, ODT, two spreadsheet formats and dBASE tables. HTML
 * places objects by their own coordinates, while the other formats work on the rows that
 * rowObjects gathers from a page's text view. RTF and ODT keep the columns in line with the stops
 * from tabStops; the table formats get plain strings from textRows, which exportTable hands to the
 * writer registered for the format. That register is shared by all threads and guarded by a mutex.
 * Functions that write files return false on failure and fill the error string if the caller gave
 * one.
 */
#include "common/report/office_export.h"

#include "common/dbf/dbf_writer.h"
#include "common/ods/ods_writer.h"
#include "common/util/text.h"
#include "common/xls/xls_writer.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace report {

namespace {

// The rows of a page's text view, which they point into and keep (a moved vector keeps
// its elements where they are).
struct Rows {
    // A moved Rows stays valid, but a copied one would still point into the objects of the
    // original.
    PreparedPage view;
    std::vector<std::vector<const PreparedObject*>> rows;
    // begin and end let a range-for run straight over the result of rowObjects, which then lives
    // until the loop ends and keeps the pointers valid.
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};

Rows rowObjects(const PreparedPage& page)
{
    // The view goes into out before any pointer is taken, so the pointers refer to the objects
    // that are returned along with them.
    Rows out{textView(page), {}};
    // Tops within a tenth of a millimetre are one row.
    std::map<long, std::vector<const PreparedObject*>> rows;
    // The key is the top in rounded tenths of a millimetre: 12.31 and 12.34 both give 123, 12.36
    // gives 124. A key is made only together with its first object, so no row is empty, and the
    // row.front() calls in the exports rely on that.
    for (const PreparedObject& o : out.view.objects)
        if ((o.kind == ObjectKind::Text || o.kind == ObjectKind::Memo) && !o.lines.isEmpty())
            rows[std::lround(o.y * 10)].push_back(&o);
    // The map runs through its keys in ascending order, which puts the rows in order from the top
    // of the page down.
    for (auto& [top, objects] : rows) {
        // Objects with the same left edge keep the order they have in the view.
        std::stable_sort(objects.begin(), objects.end(),
                         [](const PreparedObject* a, const PreparedObject* b) { return a->x < b->x; });
        out.rows.push_back(objects);
    }
    return out;
}

QString rtfText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // A backslash or a brace would otherwise start a control word or open or close a group.
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\line ");
        else if (u < 0x80)
            out += c;
        else // signed 16-bit, as the format counts; the fallback as an escape, which readers skip whole
            out += QStringLiteral("\\u%1\\'3f").arg(static_cast<short>(u));
    }
    return out;
}

int twips(double mm)
{
    // An inch is 1440 twips or 25.4 mm, so a width of 210 mm gives 11905.5 and is rounded to
    // 11906.
    return static_cast<int>(std::lround(mm * 1440 / 25.4));
}

enum class TabKind { Left, Right, Center };
struct TabStop {
    double mm;
    TabKind kind;
};

// Where each object of a row stands, as a tab stop: a left-aligned value's left edge, a
// right-aligned one's right edge, a centred one's middle, so that a reader lines the
// values up under their headings as the page does. The first object gets a stop only
// when it is not aligned left (it then starts after a tab). Stops are kept in order a
// little apart, as readers merge stops at one place.
std::vector<TabStop> tabStops(const std::vector<const PreparedObject*>& row, bool& leadingTab)
{
    std::vector<TabStop> out;
    // Tells the caller to write a tab before the first value too. The caller has to follow it, or
    // each value would land on the stop of its neighbour.
    leadingTab = !row.empty() && row.front()->align != Align::Left;
    // Starts below zero so that a first stop at 0 mm stays where it is.
    double last = -1;
    for (std::size_t i = leadingTab ? 0 : 1; i < row.size(); ++i) {
        const PreparedObject& o = *row[i];
        TabStop t{o.x, TabKind::Left};
        if (o.align == Align::Right)
            t = {o.x + o.width, TabKind::Right};
        else if (o.align == Align::Center)
            t = {o.x + o.width / 2, TabKind::Center};
        // Each stop lies at least 0.1 mm to the right of the one before. A column that ends at 50
        // mm followed by one that starts at 50 mm gives stops at 50 and 50.1, so the number of
        // stops still equals the number of tabs.
        t.mm = std::max(t.mm, last + 0.1);
        last = t.mm;
        out.push_back(t);
    }
    return out;
}

// Goes over the pages twice, as the format wants the automatic styles before the body: first for
// one paragraph style per row, then for the paragraphs that use them.
QByteArray odtContent(const std::vector<PreparedPage>& pages, const QString& title)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QString fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
    w.writeStartDocument();
    // Declared before the root element is started, so the declarations land on it and the whole
    // document uses these prefixes.
    w.writeNamespace(office, QStringLiteral("office"));
    w.writeNamespace(style, QStringLiteral("style"));
    w.writeNamespace(text, QStringLiteral("text"));
    w.writeNamespace(fo, QStringLiteral("fo"));
    w.writeStartElement(office, QStringLiteral("document-content"));
    w.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(office, QStringLiteral("automatic-styles"));
    // A paragraph style per row with the row's tab stops (and the page break before the
    // first row of a later page).
    int styleNo = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool first = true;
        for (const auto& row : rowObjects(pages[p])) {
            bool leading = false;
            const std::vector<TabStop> stops = tabStops(row, leading);
            w.writeStartElement(style, QStringLiteral("style"));
            w.writeAttribute(style, QStringLiteral("name"), QStringLiteral("Row%1").arg(++styleNo));
            w.writeAttribute(style, QStringLiteral("family"), QStringLiteral("paragraph"));
            w.writeStartElement(style, QStringLiteral("paragraph-properties"));
            // Only the first row of a page carries the break, and the first page needs none.
            if (first && p > 0)
                w.writeAttribute(fo, QStringLiteral("break-before"), QStringLiteral("page"));
            first = false;
            w.writeStartElement(style, QStringLiteral("tab-stops"));
            for (const TabStop& t : stops) {
                w.writeEmptyElement(style, QStringLiteral("tab-stop"));
                w.writeAttribute(style, QStringLiteral("position"),
                                 QString::number(t.mm, 'f', 2) + QStringLiteral("mm"));
                // Left is the format's default type for a tab stop, so it is not written.
                if (t.kind != TabKind::Left)
                    w.writeAttribute(style, QStringLiteral("type"),
                                     t.kind == TabKind::Right ? QStringLiteral("right") : QStringLiteral("center"));
            }
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        }
    }
    w.writeStartElement(style, QStringLiteral("style"));
    // The spans around bold values in the body refer to this name.
    w.writeAttribute(style, QStringLiteral("name"), QStringLiteral("Bold"));
    w.writeAttribute(style, QStringLiteral("family"), QStringLiteral("text"));
    w.writeEmptyElement(style, QStringLiteral("text-properties"));
    w.writeAttribute(fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(office, QStringLiteral("body"));
    w.writeStartElement(office, QStringLiteral("text"));
    w.writeStartElement(text, QStringLiteral("h"));
    w.writeAttribute(text, QStringLiteral("outline-level"), QStringLiteral("1"));
    w.writeCharacters(title);
    w.writeEndElement();
    // The count starts again, so the second pass gives each row the name its style got in the
    // first. Both passes must visit the same rows in the same order and count once per row.
    styleNo = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const auto& row : rowObjects(pages[p])) {
            bool leading = false;
            // Only the leading flag is wanted here; the stops were written with the style.
            tabStops(row, leading);
            w.writeStartElement(text, QStringLiteral("p"));
            w.writeAttribute(text, QStringLiteral("style-name"), QStringLiteral("Row%1").arg(++styleNo));
            for (std::size_t i = 0; i < row.size(); ++i) {
                // One tab for each stop: a row of three values has two tabs when the first is
                // aligned left, and three otherwise.
                if (i > 0 || leading)
                    w.writeEmptyElement(text, QStringLiteral("tab"));
                if (row[i]->bold) {
                    w.writeStartElement(text, QStringLiteral("span"));
                    w.writeAttribute(text, QStringLiteral("style-name"), QStringLiteral("Bold"));
                }
                for (qsizetype l = 0; l < row[i]->lines.size(); ++l) {
                    if (l > 0)
                        w.writeEmptyElement(text, QStringLiteral("line-break"));
                    w.writeCharacters(row[i]->lines[l]);
                }
                if (row[i]->bold)
                    w.writeEndElement();
            }
            w.writeEndElement();
        }
    }
    // Also closes the text, body and root elements, which are still open.
    w.writeEndDocument();
    return out;
}

// The media type of the root entry is the same string that exportOdt stores as the mimetype entry;
// the two have to change together.
const char* const OdtManifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
)";

} // namespace

bool reportNumber(const QString& text, double& value, int& decimals)
{
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype intStart = i;
    while (i < t.size() && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9')
        ++i;
    const qsizetype intDigits = i - intStart;
    // No digits, or a leading zero that a number would lose.
    if (intDigits == 0 || intDigits > 15 || (intDigits > 1 && t.at(intStart) == QLatin1Char('0')))
        return false;
    decimals = 0;
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        const qsizetype fracStart = ++i;
        while (i < t.size() && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9')
            ++i;
        decimals = static_cast<int>(i - fracStart);
        // A point with nothing after it, as in 5., makes the value text.
        if (decimals == 0 || decimals > 15)
            return false;
    }
    // Whatever follows the number, as in 12 pcs or 1.2.3, makes the whole value text.
    if (i != t.size())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok;
}

namespace {

// One sheet with the rows one below the other: a value that is a number as the report
// writes it becomes a number cell with the report's decimals, any other a text cell.
bool writeSpreadsheet(const QString& path, const TableSheet& sheet, QString* error)
{
    ods::Spreadsheet doc;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        for (qsizetype c = 0; c < sheet.rows[r].size(); ++c) {
            const QString& v = sheet.rows[r][c];
            // The cell is left unset, but the indexes go on counting, so the neighbours keep their
            // places.
            if (v.isEmpty())
                continue;
            double number = 0;
            int decimals = 0;
            if (reportNumber(v, number, decimals))
                doc.setNumber(0, static_cast<int>(c), static_cast<int>(r), number, decimals, v.trimmed());
            else
                doc.setText(0, static_cast<int>(c), static_cast<int>(r), v);
        }
    return doc.save(path, error);
}

// The same in the spreadsheet program's binary format, the sheet named by the report;
// its sheets end at 65536 rows and 256 columns.
bool writeXls(const QString& path, const TableSheet& sheet, QString* error)
{
    xls::Workbook book(sheet.title);
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        for (qsizetype c = 0; c < sheet.rows[r].size(); ++c) {
            if (sheet.rows[r][c].isEmpty())
                continue;
            // Tested after the empty values are skipped, so only a filled cell beyond the limit
            // counts. The indexes start at 0, so an index equal to the limit is already outside.
            // tableFitsSheet makes the same test and must be kept in step.
            if (r >= xls::Workbook::MaxRows || c >= xls::Workbook::MaxColumns) {
                if (error)
                    *error = QStringLiteral("The report has more rows or columns than a sheet of this format holds");
                return false;
            }
            double number = 0;
            int decimals = 0;
            if (reportNumber(sheet.rows[r][c], number, decimals))
                book.setNumber(static_cast<int>(c), static_cast<int>(r), number, decimals);
            else
                book.setText(static_cast<int>(c), static_cast<int>(r), sheet.rows[r][c]);
        }
    return book.save(path, error);
}

// A dBASE III table of text fields COL1, COL2 ... as wide as their longest value (at
// most 254), one record per row, in the Windows code page; a value's line breaks
// become blanks, as a field holds one line.
bool writeDbf(const QString& path, const TableSheet& sheet, QString* error)
{
    // The values are converted before the widths are measured, because a field's width counts
    // bytes in the code page and not characters of the QString.
    std::vector<std::vector<QByteArray>> records;
    // A report without rows still gets a table with one field, COL1.
    std::size_t columns = 1;
    for (const QStringList& row : sheet.rows) {
        std::vector<QByteArray> values;
        // replace changes the string it is called on, so it works on a copy of the sheet's value.
        for (const QString& v : row)
            values.push_back(tarvik::ToCp1251(QString(v).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed()));
        columns = std::max(columns, values.size());
        records.push_back(std::move(values));
    }
    std::vector<dbf::FieldDef> fields;
    for (std::size_t c = 0; c < columns; ++c) {
        int width = 1;
        // Rows may have fewer values than the widest one, so each is checked before its column is
        // read. A field is at least 1 wide even when all its values are empty.
        for (const auto& values : records)
            if (c < values.size())
                width = std::max(width, static_cast<int>(values[c].size()));
        fields.push_back({"COL" + QByteArray::number(static_cast<qulonglong>(c + 1)), dbf::FieldType::Character,
                          std::min(width, 254), 0});
    }
    dbf::Writer w(std::move(fields), dbf::kLanguageAnsi);
    for (const auto& values : records)
        w.append(values);
    return w.save(path, error);
}

// Starts with the built-in writers; setTableFileWriter can replace them. The map is read and
// changed only with the mutex held.
struct Writers {
    std::mutex mutex;
    std::map<TableFormat, TableFileWriter> writers{{TableFormat::Spreadsheet, &writeSpreadsheet},
                                                   {TableFormat::LegacySpreadsheet, &writeXls},
                                                   {TableFormat::Dbf, &writeDbf}};
};
Writers& writers()
{
    // Created at the first call, and by one thread only even if several arrive together, so it
    // does not depend on the order in which static objects are set up.
    static Writers w;
    return w;
}

} // namespace

// A value's column is its rank in the row, not its place on the page: objects at 10 and 120 mm
// become columns 0 and 1. Rows can therefore differ in length.
std::vector<QStringList> textRows(const PreparedPage& page)
{
    std::vector<QStringList> rows;
    for (const auto& objects : rowObjects(page)) {
        QStringList values;
        for (const PreparedObject* o : objects)
            values << o->lines.join(QLatin1Char('\n'));
        rows.push_back(values);
    }
    return rows;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile f(path);
    // The conditions run from left to right, so nothing is written unless the file opened. A short
    // write counts as a failure, and flush brings out errors that QFile's buffer would still hide.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

QByteArray exportHtml(const std::vector<PreparedPage>& pages, const QString& title)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
                   title.toHtmlEscaped() + QStringLiteral("</title></head><body>\n");
    for (const PreparedPage& page : pages) {
        // The relative position makes this box the origin for the objects inside it, whose
        // coordinates are millimetres on their page.
        html += QStringLiteral("<div style=\"position:relative;width:%1mm;height:%2mm;border:1px solid #ccc;"
                               "margin-bottom:5mm\">\n")
                    .arg(page.width)
                    .arg(page.height);
        // Reads the page's own objects, not the text view the other formats use, so an object of
        // any kind that has lines is shown.
        for (const PreparedObject& o : page.objects) {
            if (o.lines.isEmpty())
                continue;
            // Any other alignment is written as left. In the string below, each arg fills the
            // lowest marker still open, so the args follow the numbers %1 to %8 and not the order
            // in which the markers stand.
            const char* align = o.align == Align::Right ? "right" : o.align == Align::Center ? "center" : "left";
            // Lines as the page breaks them, never wrapped again by the browser, in the
            // page's font and line height: a row cannot run into the row below.
            html += QStringLiteral("<div style=\"position:absolute;left:%1mm;top:%2mm;width:%3mm;font-size:%4pt;"
                                   "line-height:%8mm;white-space:nowrap;font-family:'DejaVu Sans',sans-serif;"
                                   "text-align:%5;%6%7\">")
                        .arg(o.x)
                        .arg(o.y)
                        .arg(o.width)
                        .arg(o.fontSize)
                        .arg(QLatin1String(align))
                        .arg(o.bold ? QStringLiteral("font-weight:bold;") : QString())
                        .arg(o.italic ? QStringLiteral("font-style:italic;") : QString())
                        .arg(lineHeightMm(o.fontSize));
            // Each line is escaped before the lines are joined, or the br tags would be escaped as
            // well.
            QStringList lines;
            for (const QString& l : o.lines)
                lines << l.toHtmlEscaped();
            html += lines.join(QStringLiteral("<br>")) + QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body></html>\n");
    return html.toUtf8();
}

QByteArray exportXml(const std::vector<PreparedPage>& pages, const QString& title)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("report"));
    w.writeAttribute(QStringLiteral("title"), title);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        w.writeStartElement(QStringLiteral("page"));
        w.writeAttribute(QStringLiteral("number"), QString::number(p + 1));
        for (const auto& row : rowObjects(pages[p])) {
            w.writeStartElement(QStringLiteral("row"));
            // The top of the leftmost object stands for the whole row; the others may differ from
            // it by less than the rounding step.
            w.writeAttribute(QStringLiteral("top"), QString::number(row.front()->y, 'f', 1));
            for (const PreparedObject* o : row) {
                w.writeStartElement(QStringLiteral("cell"));
                w.writeAttribute(QStringLiteral("left"), QString::number(o->x, 'f', 1));
                w.writeAttribute(QStringLiteral("width"), QString::number(o->width, 'f', 1));
                w.writeCharacters(o->lines.join(QLatin1Char('\n')));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    return out;
}

QByteArray exportRtf(const std::vector<PreparedPage>& pages, const QString& title)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n"
                                 "{\\info{\\title ") +
                  rtfText(title) + QStringLiteral("}}\n");
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PreparedPage& page = pages[p];
        if (p > 0)
            rtf += QStringLiteral("\\page\n");
        // With all margins at 0, tab positions count from the edge of the paper, as the objects'
        // coordinates do.
        rtf += QStringLiteral("\\paperw%1\\paperh%2\\margl0\\margr0\\margt0\\margb0\n")
                   .arg(twips(page.width))
                   .arg(twips(page.height));
        for (const auto& row : rowObjects(page)) {
            // \pard clears the tab stops of the paragraph before, which would otherwise add to
            // those of this row.
            rtf += QStringLiteral("\\pard\\plain\\f0");
            bool leading = false;
            // The word for the kind has to stand before the \tx it applies to; a left stop needs
            // none.
            for (const TabStop& t : tabStops(row, leading))
                rtf += (t.kind == TabKind::Right    ? QStringLiteral("\\tqr")
                        : t.kind == TabKind::Center ? QStringLiteral("\\tqc")
                                                    : QString()) +
                       QStringLiteral("\\tx%1").arg(twips(t.mm));
            // RTF counts font sizes in half points, so 9.5 pt becomes \fs19. The first object sets
            // the size for the whole row.
            rtf += QStringLiteral("\\fs%1 ").arg(static_cast<int>(std::lround(row.front()->fontSize * 2)));
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i > 0 || leading)
                    rtf += QStringLiteral("\\tab ");
                const PreparedObject& o = *row[i];
                // The braces make a group, so that bold or italic ends with its value and does not
                // reach the next one.
                rtf += QStringLiteral("{") + (o.bold ? QStringLiteral("\\b") : QString()) +
                       (o.italic ? QStringLiteral("\\i") : QString()) + QStringLiteral(" ") +
                       rtfText(o.lines.join(QLatin1Char('\n'))) + QStringLiteral("}");
            }
            rtf += QStringLiteral("\\par\n");
        }
    }
    rtf += QStringLiteral("}\n");
    // rtfText has turned everything beyond ASCII into escapes, so this conversion loses nothing.
    return rtf.toLatin1();
}

bool exportOdt(const std::vector<PreparedPage>& pages, const QString& path, const QString& title, QString* error)
{
    int code = 0;
    // An archive that already exists at the path is emptied and not added to.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!z)
        return fail(QStringLiteral("Cannot create %1").arg(path));
    // These three arrays must live until zip_close: libzip is given their addresses without a copy
    // and reads them only when it writes the archive.
    const QByteArray mimetype("application/vnd.oasis.opendocument.text");
    const QByteArray content = odtContent(pages, title);
    const QByteArray manifest(OdtManifest);
    bool ok = true;
    auto add = [&](const char* name, const QByteArray& bytes, bool stored) {
        zip_source_t* src = zip_source_buffer(z, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        // Once the file is added the archive owns the source; when adding fails it still belongs
        // to this function and has to be freed here.
        const zip_int64_t idx = src ? zip_file_add(z, name, src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            zip_source_free(src);
            ok = false;
            return;
        }
        // The type comes first and uncompressed, so that readers know the file by its start.
        if (stored)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    };
    // The order of these calls is the order of the entries in the archive, so mimetype has to stay
    // first.
    add("mimetype", mimetype, true);
    add("content.xml", content, false);
    add("META-INF/manifest.xml", manifest, false);
    if (!ok) {
        // Drops the archive without writing it and releases the handle.
        zip_discard(z);
        return fail(QStringLiteral("Cannot write %1").arg(path));
    }
    // The file is really written here, so a full disk shows up at this point. After a failure the
    // handle is still open, so the error text is taken first and the handle discarded after that.
    if (zip_close(z) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        return fail(why);
    }
    return true;
}

void setTableFileWriter(TableFormat format, TableFileWriter writer)
{
    std::lock_guard lock(writers().mutex);
    // Replaces the writer the format had, a built-in one included.
    writers().writers[format] = std::move(writer);
}

bool hasTableFileWriter(TableFormat format)
{
    std::lock_guard lock(writers().mutex);
    const auto it = writers().writers.find(format);
    // A format registered with an empty writer counts as having none, as it does in exportTable.
    return it != writers().writers.end() && it->second;
}

bool exportTable(TableFormat format, const std::vector<PreparedPage>& pages, const QString& path,
                 const QString& title, QString* error)
{
    // The writer is copied under the lock and called after it is released, so a long export does
    // not hold up other threads, and a writer may itself use the register without a deadlock.
    TableFileWriter writer;
    {
        std::lock_guard lock(writers().mutex);
        const auto it = writers().writers.find(format);
        if (it != writers().writers.end())
            writer = it->second;
    }
    if (!writer) {
        if (error)
            *error = QStringLiteral("No writer is installed for this file format");
        return false;
    }
    // The rows of all pages go into one sheet, one page below the other with no gap.
    TableSheet sheet{title, {}};
    for (const PreparedPage& p : pages)
        for (QStringList& row : textRows(p))
            sheet.rows.push_back(std::move(row));
    return writer(path, sheet, error);
}

bool tableFitsSheet(TableFormat format, const std::vector<PreparedPage>& pages)
{
    if (format != TableFormat::LegacySpreadsheet)
        return true;
    // Counts on across the pages, because exportTable puts them all into one sheet: two pages of
    // 40000 rows each pass the limit of 65536 only together. Rows with nothing but empty values
    // are counted too, though they never fail the test themselves.
    std::size_t r = 0;
    for (const PreparedPage& p : pages)
        for (const QStringList& row : textRows(p)) {
            for (qsizetype c = 0; c < row.size(); ++c)
                if (!row[c].isEmpty() && (r >= xls::Workbook::MaxRows || c >= xls::Workbook::MaxColumns))
                    return false;
            ++r;
        }
    return true;
}

} // namespace report
