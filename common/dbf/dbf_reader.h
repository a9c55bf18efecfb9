#pragma once
#include "common/dbf/dbf_writer.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace dbf {

// A table file of the dBASE III family read whole: the field list from the header and
// the records' raw bytes (in the table's own code page), deleted records included, as
// a table component walks them.
class Reader {
public:
    // Raises std::runtime_error when the file cannot be read or its header is not a table's.
    explicit Reader(const QString& path);
    // The same from bytes already read.
    explicit Reader(const QByteArray& bytes);

    const std::vector<FieldDef>& fields() const { return m_fields; }
    int recordCount() const { return m_records; }
    std::uint8_t languageByte() const { return m_language; }
    // The bytes of field `field` (0-based) of record `record` (0-based), trailing spaces
    // removed (numbers also their leading ones). Raises std::out_of_range for a field or record past the table's.
    QByteArray value(int record, int field) const;

private:
    void parse(const QByteArray& bytes);
    std::vector<FieldDef> m_fields;
    std::vector<int> m_offsets;
    QByteArray m_data;
    int m_headerLength = 0;
    int m_recordLength = 0;
    int m_records = 0;
    std::uint8_t m_language = 0;
};

} // namespace dbf
