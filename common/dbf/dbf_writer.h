#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace dbf {

// A table file in the dBASE III layout (version byte 3, no memo file): a 32-byte header,
// 32 bytes per field, the terminator 0x0D, fixed-length records that each start with the
// deletion flag, and the end-of-file byte 0x1A.
enum class FieldType : char { Character = 'C', Numeric = 'N', Float = 'F' };

struct FieldDef {
    QByteArray name;  // as stored: cut to 10 bytes by the writer
    FieldType type = FieldType::Character;
    int width = 1;     // 1-255 bytes
    int decimals = 0;  // numbers only
};

// The language byte of the header for Windows ANSI (1251) text and for OEM (866) text.
constexpr std::uint8_t kLanguageAnsi = 0x57;
constexpr std::uint8_t kLanguageOem = 0x26;

class Writer {
public:
    // Raises std::invalid_argument for no fields or a width outside 1-255.
    Writer(std::vector<FieldDef> fields, std::uint8_t languageByte = 0, QDate updated = QDate::currentDate());

    const std::vector<FieldDef>& fields() const { return m_fields; }
    int recordLength() const { return m_recordLength; }
    int recordCount() const { return m_records; }

    // One record of values already in the table's code page, by field position; missing
    // values are empty. Character values are trimmed, cut to the width and padded with
    // spaces on the right; numbers are right-aligned (see number()).
    void append(const std::vector<QByteArray>& values);
    // A number in fixed notation with the field's decimals and "." as the point.
    static QByteArray number(double value, int decimals);

    QByteArray bytes() const;
    // Replaces the file; false with the reason when it cannot be written.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    std::vector<FieldDef> m_fields;
    std::uint8_t m_language;
    QDate m_updated;
    int m_recordLength = 1;
    int m_records = 0;
    QByteArray m_data;
};

}  // namespace dbf
