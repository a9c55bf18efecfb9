/*
 * Builds a spreadsheet in memory and writes it as an OpenDocument zip package. Cells sit in a map
 * per sheet, ordered by row and then column, and the XML writer relies on that order to emit rows
 * in one pass and to turn gaps into repeated empty rows and cells. Saving generates the manifest
 * and the content, hands libzip a copy of each, and puts the archive on disk only when it is
 * closed.
 */
#include "common/ods/ods_writer.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>

namespace ods {

namespace {

// Used both as the content of the mimetype entry and as the type of the "/" entry in the manifest,
// so the two agree.
const char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";

QByteArray manifestXml()
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"), QStringLiteral("manifest"));
    const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    w.writeStartElement(ns, QStringLiteral("manifest"));
    w.writeAttribute(ns, QStringLiteral("version"), QStringLiteral("1.2"));
    auto entry = [&](const QString& path, const QString& type) {
        // Attributes written after writeEmptyElement still belong to that element, so no end call
        // follows.
        w.writeEmptyElement(ns, QStringLiteral("file-entry"));
        w.writeAttribute(ns, QStringLiteral("full-path"), path);
        w.writeAttribute(ns, QStringLiteral("media-type"), type);
    };
    entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
    entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Covers the early returns of save: zip_discard frees the archive without writing its pending
// changes.
struct ZipCloser {
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z);
    }
};

// Ownership moves in steps: the copy is ours until the source exists, the source is ours until
// zip_file_add succeeds, and then the archive holds both. That is why each failure branch frees
// something different, and the last one frees nothing.
bool addEntry(zip_t* z, const char* name, const QByteArray& data, bool stored, QString* error)
{
    // libzip copies nothing: the buffer must live until the archive is closed, so it is
    // handed over with its own copy that libzip frees.
    void* copy = std::malloc(static_cast<std::size_t>(data.size()) + 1);
    // The extra byte keeps the request above zero, since malloc(0) may return null and would look
    // like a lack of memory here.
    if (!copy)
        return false;
    std::memcpy(copy, data.constData(), static_cast<std::size_t>(data.size()));
    zip_source_t* src = zip_source_buffer(z, copy, static_cast<zip_uint64_t>(data.size()), 1);
    if (!src) {
        std::free(copy);
        if (error)
            *error = QString::fromUtf8(zip_strerror(z));
        return false;
    }
    const zip_int64_t index = zip_file_add(z, name, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        if (error)
            *error = QString::fromUtf8(zip_strerror(z));
        return false;
    }
    if (stored && zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
        if (error)
            *error = QString::fromUtf8(zip_strerror(z));
        return false;
    }
    return true;
}

}  // namespace

Spreadsheet::Spreadsheet() { addSheet(QStringLiteral("Sheet1")); }

// The new sheet gets index sheetCount() - 1, and sheets are written in the order they were added.
void Spreadsheet::addSheet(const QString& name) { m_sheets.push_back(Sheet{name, {}}); }

void Spreadsheet::setText(int sheet, int column, int row, const QString& text)
{
    if (sheet < 0 || sheet >= sheetCount() || column < 0 || row < 0)
        throw std::out_of_range("no such cell");
    // The key is (row, column), the reverse of the argument order. The whole cell is replaced, so
    // text set over a number leaves no value or decimals behind.
    m_sheets[static_cast<std::size_t>(sheet)].cells[{row, column}] = Cell{text, false, 0, 0};
}

void Spreadsheet::setNumber(int sheet, int column, int row, double value, int decimals, const QString& text)
{
    if (sheet < 0 || sheet >= sheetCount() || column < 0 || row < 0)
        throw std::out_of_range("no such cell");
    m_sheets[static_cast<std::size_t>(sheet)].cells[{row, column}] =
        Cell{text, true, value, std::clamp(decimals, 0, 15)};
}

QString Spreadsheet::text(int sheet, int column, int row) const
{
    if (sheet < 0 || sheet >= sheetCount())
        throw std::out_of_range("no such sheet");
    const auto& cells = m_sheets[static_cast<std::size_t>(sheet)].cells;
    const auto it = cells.find({row, column});
    // An unset or negative position yields a null string; just a wrong sheet index raises.
    return it == cells.end() ? QString() : it->second.text;
}

QByteArray Spreadsheet::contentXml() const
{
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(office, QStringLiteral("office"));
    w.writeNamespace(table, QStringLiteral("table"));
    w.writeNamespace(text, QStringLiteral("text"));
    const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString number = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
    w.writeNamespace(style, QStringLiteral("style"));
    w.writeNamespace(number, QStringLiteral("number"));
    w.writeStartElement(office, QStringLiteral("document-content"));
    w.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    // A number format and a cell style for each count of decimals the numbers show.
    std::set<int> decimals;
    // Gathered in a first pass because the styles stand before the body, and a cell may only refer
    // to a style by name. Two decimals produce the format N2 and the cell style ce2 that points to
    // it.
    for (const Sheet& s : m_sheets)
        for (const auto& [pos, cell] : s.cells)
            if (cell.number)
                decimals.insert(cell.decimals);
    w.writeStartElement(office, QStringLiteral("automatic-styles"));
    for (const int d : decimals) {
        w.writeStartElement(number, QStringLiteral("number-style"));
        w.writeAttribute(style, QStringLiteral("name"), QStringLiteral("N%1").arg(d));
        w.writeEmptyElement(number, QStringLiteral("number"));
        w.writeAttribute(number, QStringLiteral("decimal-places"), QString::number(d));
        w.writeAttribute(number, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
        w.writeEndElement();
        w.writeEmptyElement(style, QStringLiteral("style"));
        w.writeAttribute(style, QStringLiteral("name"), QStringLiteral("ce%1").arg(d));
        w.writeAttribute(style, QStringLiteral("family"), QStringLiteral("table-cell"));
        w.writeAttribute(style, QStringLiteral("data-style-name"), QStringLiteral("N%1").arg(d));
    }
    w.writeEndElement();
    w.writeStartElement(office, QStringLiteral("body"));
    w.writeStartElement(office, QStringLiteral("spreadsheet"));
    for (const Sheet& s : m_sheets) {
        w.writeStartElement(table, QStringLiteral("table"));
        w.writeAttribute(table, QStringLiteral("name"), s.name);
        // row is the last row opened, -1 before the first; column is the next column to fill in
        // it.
        int row = -1;
        int column = 0;
        auto closeRow = [&] {
            if (row >= 0)
                w.writeEndElement();
        };
        for (const auto& [pos, value] : s.cells) {
            if (pos.first != row) {
                closeRow();
                // Rows with no cell between two written ones are kept as empty rows.
                if (pos.first > row + 1) {
                    w.writeStartElement(table, QStringLiteral("table-row"));
                    // If row 1 was the last and the next cell is in row 4, one empty row with a
                    // repeat count of 2 stands for rows 2 and 3. A single missing row needs no
                    // count.
                    if (pos.first - row - 1 > 1)
                        w.writeAttribute(table, QStringLiteral("number-rows-repeated"), QString::number(pos.first - row - 1));
                    w.writeEmptyElement(table, QStringLiteral("table-cell"));
                    w.writeEndElement();
                }
                w.writeStartElement(table, QStringLiteral("table-row"));
                row = pos.first;
                column = 0;
            }
            // A first cell in column 2 finds column at 0, so one empty cell repeated twice goes
            // before it. Without this the cell would slide left.
            if (pos.second > column) {
                w.writeEmptyElement(table, QStringLiteral("table-cell"));
                if (pos.second - column > 1)
                    w.writeAttribute(table, QStringLiteral("number-columns-repeated"), QString::number(pos.second - column));
            }
            w.writeStartElement(table, QStringLiteral("table-cell"));
            if (value.number) {
                w.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("ce%1").arg(value.decimals));
                w.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("float"));
                // 17 significant digits bring back the same double on reading; the rounded form is
                // in the text.
                w.writeAttribute(office, QStringLiteral("value"), QString::number(value.value, 'g', 17));
            } else {
                w.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
            }
            // Each line becomes a paragraph of its own. Empty text still splits into one empty
            // part, so the cell gets one empty paragraph.
            for (const QString& line : value.text.split(QLatin1Char('\n')))
                w.writeTextElement(text, QStringLiteral("p"), line);
            w.writeEndElement();
            column = pos.second + 1;
        }
        closeRow();
        if (row < 0) {
            // A sheet needs at least one row to be valid.
            w.writeStartElement(table, QStringLiteral("table-row"));
            w.writeEmptyElement(table, QStringLiteral("table-cell"));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    // Also closes the elements still open: spreadsheet, body and document-content.
    w.writeEndDocument();
    return out;
}

bool Spreadsheet::save(const QString& path, QString* error) const
{
    QFile::remove(path);
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> z(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!z) {
        if (error) {
            zip_error_t e;
            // There is no archive to ask for an error text, so it is made from the code zip_open
            // stored.
            zip_error_init_with_code(&e, code);
            *error = QString::fromUtf8(zip_error_strerror(&e));
            zip_error_fini(&e);
        }
        return false;
    }
    // The order matters: the format wants mimetype first and uncompressed, so that the file type
    // can be read at a fixed offset. The first failure stops the chain.
    if (!addEntry(z.get(), "mimetype", QByteArray(kMimeType), true, error) ||
        !addEntry(z.get(), "META-INF/manifest.xml", manifestXml(), false, error) ||
        !addEntry(z.get(), "content.xml", contentXml(), false, error))
        return false;
    // The entries are written to disk here. On failure the archive stays open, so its error can
    // still be read and the deleter then discards it.
    if (zip_close(z.get()) != 0) {
        if (error)
            *error = QString::fromUtf8(zip_strerror(z.get()));
        return false;
    }
    // A successful zip_close has already freed the archive; without the release the deleter would
    // free it again.
    z.release();
    return true;
}

}  // namespace ods
