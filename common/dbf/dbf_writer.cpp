/*
 * Builds a DBF table in memory and saves it in one go. The constructor fixes the field widths and
 * so the record length, append() adds records of exactly that length, and bytes() puts the header
 * and field list in front of them. save() writes that same image to disk.
 */
#include "common/dbf/dbf_writer.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace dbf {

namespace {

void putLe16(QByteArray& b, int at, int v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void putLe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

Writer::Writer(std::vector<FieldDef> fields, std::uint8_t languageByte, QDate updated)
    : m_fields(std::move(fields)), m_language(languageByte), m_updated(updated)
{
    if (m_fields.empty())
        throw std::invalid_argument("a table needs at least one field");
    for (FieldDef& f : m_fields) {
        if (f.width < 1 || f.width > 255)
            throw std::invalid_argument("field width must be 1 to 255");
        // The name's place in the header is 11 bytes, so ten leave room for a closing zero.
        f.name = f.name.left(10);
        m_recordLength += f.width;
    }
    // The header stores the record length in two bytes. The sum includes the deletion flag, as the
    // member starts at 1.
    if (m_recordLength > 0xFFFF)
        throw std::invalid_argument("record too long");
}

QByteArray Writer::number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

void Writer::append(const std::vector<QByteArray>& values)
{
    QByteArray rec;
    rec.reserve(m_recordLength);
    // A space as the deletion flag marks the record as live.
    rec.append(' ');
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& f = m_fields[i];
        // Fields without a value become blanks, and values beyond the last field are ignored.
        QByteArray v = i < values.size() ? values[i].trimmed() : QByteArray();
        if (f.type == FieldType::Character) {
            v = v.left(f.width);
            rec.append(v);
            rec.append(f.width - v.size(), ' ');
        } else {
            // A number too wide for its field is cut like text rather than shifting the record.
            v = v.right(f.width);
            rec.append(f.width - v.size(), ' ');
            rec.append(v);
        }
    }
    m_data.append(rec);
    ++m_records;
}

QByteArray Writer::bytes() const
{
    // Two fields give 32 + 64 + 1 = 97, the offset at which the first record starts.
    const int headerLength = 32 + 32 * static_cast<int>(m_fields.size()) + 1;
    // Filled with zeros, so name padding and the bytes not set below need no further work.
    QByteArray out(headerLength, '\0');
    out[0] = 0x03;
    // The year is kept as an offset from 1900: 2026 becomes 126, or 0x7E.
    out[1] = static_cast<char>(m_updated.year() - 1900);
    out[2] = static_cast<char>(m_updated.month());
    out[3] = static_cast<char>(m_updated.day());
    putLe32(out, 4, static_cast<std::uint32_t>(m_records));
    putLe16(out, 8, headerLength);
    putLe16(out, 10, m_recordLength);
    out[29] = static_cast<char>(m_language);
    int at = 32;
    for (const FieldDef& f : m_fields) {
        for (int i = 0; i < f.name.size(); ++i)
            out[at + i] = f.name[i];
        out[at + 11] = static_cast<char>(f.type);
        out[at + 16] = static_cast<char>(f.width);
        out[at + 17] = static_cast<char>(f.type == FieldType::Character ? 0 : f.decimals);
        at += 32;
    }
    out[at] = 0x0D;
    out.append(m_data);
    out.append('\x1A');
    return out;
}

bool Writer::save(const QString& path, QString* error) const
{
    const QByteArray data = bytes();
    QSaveFile f(path);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit()) {
        // Leaving without a successful commit discards the temporary file, so an existing table at
        // the path stays as it was.
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace dbf
