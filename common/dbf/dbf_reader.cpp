/*
 * Parses a whole DBF table held in memory and hands out single values from it. Both constructors
 * go through parse(), which checks the header, builds the field list with each field's offset, and
 * keeps the bytes of the complete records. value() relies on those checks to cut its slice by
 * arithmetic alone.
 */
#include "common/dbf/dbf_reader.h"

#include <QFile>

#include <stdexcept>

namespace dbf {

namespace {

int le16(const QByteArray& b, int at)
{
    // Without the casts a byte above 0x7F would extend its sign: 0x80 would read as -128 instead
    // of 128.
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

int le32(const QByteArray& b, int at)
{
    // A value with the top bit set comes out negative, which parse() refuses as a record count.
    return static_cast<int>(static_cast<unsigned>(le16(b, at)) | (static_cast<unsigned>(le16(b, at + 2)) << 16));
}

} // namespace

Reader::Reader(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    parse(f.readAll());
}

Reader::Reader(const QByteArray& bytes)
{
    parse(bytes);
}

void Reader::parse(const QByteArray& bytes)
{
    // 33 is the 32-byte header plus the field list's terminator.
    if (bytes.size() < 33)
        throw std::runtime_error("the file is too short for a DBF table");
    m_records = le32(bytes, 4);
    m_headerLength = le16(bytes, 8);
    m_recordLength = le16(bytes, 10);
    m_language = static_cast<std::uint8_t>(bytes[29]);
    // A record length of at least 1 also keeps the division below from dividing by zero.
    if (m_records < 0 || m_headerLength < 33 || m_headerLength > bytes.size() || m_recordLength < 1)
        throw std::runtime_error("the DBF header is damaged");
    // Byte 0 of a record is the deletion flag. Widths 4 and 8 give offsets 1 and 5 and end at 13.
    int offset = 1;
    for (int at = 32; at + 32 <= m_headerLength && bytes[at] != '\x0D'; at += 32) {
        FieldDef def;
        def.name = bytes.mid(at, 11);
        const int nul = def.name.indexOf('\0');
        if (nul >= 0)
            def.name.truncate(nul);
        def.type = static_cast<FieldType>(bytes[at + 11]);
        def.width = static_cast<unsigned char>(bytes[at + 16]);
        def.decimals = static_cast<unsigned char>(bytes[at + 17]);
        m_fields.push_back(def);
        m_offsets.push_back(offset);
        offset += def.width;
    }
    if (m_fields.empty() || offset > m_recordLength)
        throw std::runtime_error("the DBF field list is damaged");
    // A file cut short keeps the records that are whole.
    const qsizetype whole = (bytes.size() - m_headerLength) / m_recordLength;
    // The count is only ever lowered, so trailing bytes such as the end mark add no record.
    if (whole < m_records)
        m_records = static_cast<int>(whole);
    m_data = bytes.mid(m_headerLength, static_cast<qsizetype>(m_records) * m_recordLength);
}

QByteArray Reader::value(int record, int field) const
{
    if (field < 0 || field >= static_cast<int>(m_fields.size()))
        throw std::out_of_range("field " + std::to_string(field + 1) + " is past the table's " +
                                std::to_string(m_fields.size()) + " fields");
    if (record < 0 || record >= m_records)
        throw std::out_of_range("record " + std::to_string(record + 1) + " is past the table's end");
    QByteArray v = m_data.mid(static_cast<qsizetype>(record) * m_recordLength + m_offsets[static_cast<size_t>(field)],
                              m_fields[static_cast<size_t>(field)].width);
    while (!v.isEmpty() && (v.endsWith(' ') || v.endsWith('\0')))
        v.chop(1);
    if (m_fields[static_cast<size_t>(field)].type != FieldType::Character)
        v = v.trimmed();
    return v;
}

} // namespace dbf
