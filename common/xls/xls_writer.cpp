#include "common/xls/xls_writer.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>

namespace xls {

namespace {

void put16(QByteArray& b, std::uint32_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void set32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void record(QByteArray& stream, std::uint16_t type, const QByteArray& data)
{
    put16(stream, type);
    put16(stream, static_cast<std::uint32_t>(data.size()));
    stream += data;
}

// Characters as UTF-16LE, preceded by the flag byte that says so.
QByteArray wideChars(const QString& s)
{
    QByteArray b;
    b.append('\x01');
    for (const QChar c : s)
        put16(b, c.unicode());
    return b;
}

QByteArray bof(std::uint16_t kind)
{
    QByteArray d;
    put16(d, 0x0600); // BIFF8
    put16(d, kind);
    put16(d, 0x0DBB); // build
    put16(d, 0x07CC); // year
    put32(d, 0);
    put32(d, 0x00000006);
    return d;
}

QByteArray font()
{
    QByteArray d;
    put16(d, 200);    // height in twentieths of a point
    put16(d, 0);      // attributes
    put16(d, 0x7FFF); // automatic colour
    put16(d, 400);    // normal weight
    put16(d, 0);      // no escapement
    d.append('\0');   // no underline
    d.append('\0');   // family
    d.append('\0');   // character set
    d.append('\0');
    const QString name = QStringLiteral("Arial");
    d.append(static_cast<char>(name.size()));
    d += wideChars(name);
    return d;
}

QByteArray xf(bool style, int format = 0)
{
    QByteArray d;
    put16(d, 0);                                  // font
    put16(d, static_cast<std::uint32_t>(format)); // number format, 0 the general one
    put16(d, style ? 0xFFF5 : 0x0001); // a style, or a cell of the Normal style (locked)
    put16(d, 0x0020);                  // bottom aligned
    put16(d, 0);
    put16(d, 0);
    put32(d, 0);
    put32(d, 0);
    put16(d, 0x20C0); // automatic pattern colours
    return d;
}

// The stream in a compound document of 512-byte sectors: the stream's sectors first,
// then the directory and the allocation table. The stream is at least 4096 bytes long,
// so that it lives in ordinary sectors and not in the small-stream area.
QByteArray compoundDocument(QByteArray stream)
{
    constexpr std::uint32_t FreeSect = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSect = 0xFFFFFFFD, NoStream = 0xFFFFFFFF;
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    const auto streamSize = static_cast<std::uint32_t>(stream.size());
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const std::uint32_t dataSectors = static_cast<std::uint32_t>(stream.size() / 512);
    std::uint32_t fatSectors = 1;
    while ((dataSectors + 1 + fatSectors + 127) / 128 > fatSectors)
        ++fatSectors;
    if (fatSectors > 109)
        throw std::length_error("the workbook is too large");
    const std::uint32_t dirSector = dataSectors;

    QByteArray out;
    out += QByteArray::fromHex("D0CF11E0A1B11AE1");
    out.append(QByteArray(16, '\0'));
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9); // 512-byte sectors
    put16(out, 6); // 64-byte small sectors
    out.append(QByteArray(6, '\0'));
    put32(out, 0); // directory sectors (counted only by version 4)
    put32(out, fatSectors);
    put32(out, dirSector);
    put32(out, 0);
    put32(out, 4096);
    put32(out, EndOfChain); // no small-sector table
    put32(out, 0);
    put32(out, EndOfChain); // no further table of table sectors
    put32(out, 0);
    for (std::uint32_t i = 0; i < 109; ++i)
        put32(out, i < fatSectors ? dirSector + 1 + i : FreeSect);

    out += stream;

    QByteArray dir;
    auto entry = [&](const QString& name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                     std::uint32_t size) {
        QByteArray e;
        for (const QChar c : name)
            put16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        put16(e, name.isEmpty() ? 0 : static_cast<std::uint32_t>((name.size() + 1) * 2));
        e.append(static_cast<char>(type));
        e.append(static_cast<char>(name.isEmpty() ? 0 : 1)); // black
        put32(e, NoStream);
        put32(e, NoStream);
        put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0')); // class, state, times
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        dir += e;
    };
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, NoStream, 0, streamSize);
    entry(QString(), 0, NoStream, 0, 0);
    entry(QString(), 0, NoStream, 0, 0);
    out += dir;

    QByteArray fat;
    for (std::uint32_t i = 0; i < dataSectors; ++i)
        put32(fat, i + 1 == dataSectors ? EndOfChain : i + 1);
    put32(fat, EndOfChain); // the directory
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        put32(fat, FatSect);
    fat.append(QByteArray(static_cast<qsizetype>(fatSectors) * 512 - fat.size(), '\xFF'));
    out += fat;
    return out;
}

} // namespace

Workbook::Workbook(QString sheetName) : m_sheetName(std::move(sheetName))
{
    // Sheet names are at most 31 characters and do without a few that formulas use.
    for (QChar& c : m_sheetName)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    m_sheetName = m_sheetName.left(31).trimmed();
    if (m_sheetName.isEmpty())
        m_sheetName = QStringLiteral("Sheet1");
}

void Workbook::setText(int column, int row, const QString& text)
{
    if (column < 0 || column >= MaxColumns || row < 0 || row >= MaxRows)
        throw std::out_of_range("no such cell");
    m_cells[{row, column}] = Cell{text.left(MaxText), false, 0, 0};
}

void Workbook::setNumber(int column, int row, double value, int decimals)
{
    if (column < 0 || column >= MaxColumns || row < 0 || row >= MaxRows)
        throw std::out_of_range("no such cell");
    decimals = std::clamp(decimals, 0, 15);
    m_cells[{row, column}] = Cell{QString::number(value, 'f', decimals), true, value, decimals};
}

QString Workbook::text(int column, int row) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? QString() : it->second.text;
}

QByteArray Workbook::workbookStream() const
{
    QByteArray s;
    record(s, 0x0809, bof(0x0005));
    QByteArray codepage;
    put16(codepage, 1200); // UTF-16
    record(s, 0x0042, codepage);
    QByteArray window1;
    for (std::uint32_t v : {0u, 0u, 0x3A5Cu, 0x23BEu, 0x0038u, 0u, 0u, 1u, 0x0258u})
        put16(window1, v);
    record(s, 0x003D, window1);
    // Font 4 does not exist in the format; five records give fonts 0-3 and 5.
    for (int i = 0; i < 5; ++i)
        record(s, 0x0031, font());
    // A number format for each count of decimals the number cells show ("0", "0.00" ...;
    // a workbook's own formats are numbered from 164), before the cell formats: XF 16
    // on uses them in that order.
    std::map<int, int> numberXf; // decimals -> XF index
    for (const auto& [pos, cell] : m_cells)
        if (cell.number)
            numberXf.emplace(cell.decimals, 0);
    int nextXf = 16;
    for (auto& [decimals, index] : numberXf) {
        index = nextXf++;
        QByteArray format;
        put16(format, static_cast<std::uint32_t>(164 + decimals));
        const QString code =
            decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
        put16(format, static_cast<std::uint32_t>(code.size()));
        format += wideChars(code);
        record(s, 0x041E, format);
    }
    for (int i = 0; i < 15; ++i)
        record(s, 0x00E0, xf(true));
    record(s, 0x00E0, xf(false)); // 15: the cells' format
    for (const auto& [decimals, index] : numberXf)
        record(s, 0x00E0, xf(false, 164 + decimals));
    QByteArray style;
    put16(style, 0x8000); // built-in style of XF 0
    style.append('\0');   // Normal
    style.append('\xFF');
    record(s, 0x0293, style);
    QByteArray sheet;
    const qsizetype offsetAt = s.size() + 4;
    put32(sheet, 0); // the sheet's offset, set below
    sheet.append('\0');
    sheet.append('\0');
    sheet.append(static_cast<char>(m_sheetName.size()));
    sheet += wideChars(m_sheetName);
    record(s, 0x0085, sheet);
    record(s, 0x000A, {});

    set32(s, offsetAt, static_cast<std::uint32_t>(s.size()));
    record(s, 0x0809, bof(0x0010));
    int rows = 0, columns = 0;
    for (const auto& [pos, cell] : m_cells) {
        rows = std::max(rows, pos.first + 1);
        columns = std::max(columns, pos.second + 1);
    }
    QByteArray dims;
    put32(dims, 0);
    put32(dims, static_cast<std::uint32_t>(rows));
    put16(dims, 0);
    put16(dims, static_cast<std::uint32_t>(columns));
    put16(dims, 0);
    record(s, 0x0200, dims);
    QByteArray window2;
    for (std::uint32_t v : {0x06B6u, 0u, 0u, 0x0040u, 0u, 0u, 0u, 0u, 0u})
        put16(window2, v);
    record(s, 0x023E, window2);
    for (const auto& [pos, cell] : m_cells) {
        QByteArray data;
        put16(data, static_cast<std::uint32_t>(pos.first));
        put16(data, static_cast<std::uint32_t>(pos.second));
        if (cell.number) {
            put16(data, static_cast<std::uint32_t>(numberXf.at(cell.decimals)));
            std::uint64_t bits = 0;
            std::memcpy(&bits, &cell.value, sizeof bits);
            put32(data, static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
            put32(data, static_cast<std::uint32_t>(bits >> 32));
            record(s, 0x0203, data);
            continue;
        }
        put16(data, 15);
        put16(data, static_cast<std::uint32_t>(cell.text.size()));
        data += wideChars(cell.text);
        record(s, 0x0204, data);
    }
    record(s, 0x000A, {});
    return s;
}

QByteArray Workbook::bytes() const
{
    return compoundDocument(workbookStream());
}

bool Workbook::save(const QString& path, QString* error) const
{
    QByteArray data;
    try {
        data = bytes();
    } catch (const std::length_error& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    QSaveFile f(path);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace xls
