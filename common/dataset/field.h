#pragma once
#include "common/fbsql/statement.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace dataset {

class Query;

// What a field holds. Scaled numerics keep their exact value: the buffer stores the
// raw integer and the field's scale says where the point goes.
enum class FieldType {
    Unknown,
    String,
    Bytes,  // character set OCTETS
    SmallInt,
    Integer,
    BigInt,
    Numeric,  // NUMERIC/DECIMAL with a scale below 0
    Float,
    Date,
    Time,
    Timestamp,
    Boolean,
    TextBlob,
    Blob,
};

struct FieldDef {
    QString name;      // the select's alias
    QString origin;    // the table column behind it ("" for expressions)
    QString relation;  // its table ("" for expressions)
    FieldType type = FieldType::Unknown;
    int scale = 0;  // 0 or negative, Numeric only
    int size = 0;   // characters of a string field, bytes of an octets field
    bool required = false;

    bool isNumber() const;
    bool isBlob() const { return type == FieldType::TextBlob || type == FieldType::Blob; }
};

FieldDef fieldDefFromColumn(const fbsql::Column& column);

// Exact decimal text: "12.3456", "-0.5", "12" (no trailing zeros after the point).
QString decimalToString(const fbsql::Decimal& d);
// Parses "12.34", "-0,5", " 7 " into the given scale; rounds half away from zero when the
// text has more digits than the scale holds. Empty optional when it is not a number.
std::optional<std::int64_t> parseDecimal(const QString& text, int scale);

// The value a buffer cell holds for a field, converted from what a caller or a statement
// gives. An invalid QVariant is Null. Raises a client error when the value does not
// convert (text "abc" into a number field).
QVariant toStorage(const FieldDef& def, const QVariant& value);
// The same without raising: none when the value does not convert.
std::optional<QVariant> tryToStorage(const FieldDef& def, const QVariant& value);
// A buffer cell as callers see it: scaled numerics as double, everything else as stored.
QVariant fromStorage(const FieldDef& def, const QVariant& stored);
// A buffer cell as text (exact for scaled numerics, "" for Null).
QString storageToString(const FieldDef& def, const QVariant& stored);
// A buffer cell as a statement parameter (scaled numerics travel as exact text).
QVariant storageToParam(const FieldDef& def, const QVariant& stored);

// One field of a query's current record. A light handle: it reads and writes through the
// query, so it stays valid while the query keeps its field list (until it is closed).
class Field {
public:
    Field(Query* query, int index) : m_query(query), m_index(index) {}

    int index() const { return m_index; }
    const FieldDef& def() const;
    const QString& name() const { return def().name; }
    FieldType type() const { return def().type; }

    bool isNull() const;
    QVariant asVariant() const;
    QString asString() const;
    std::int64_t asInt64() const;  // Null is 0; fractions round half away from zero
    int asInt() const { return static_cast<int>(asInt64()); }
    double asDouble() const;  // Null is 0
    bool asBool() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // Exact value of a number field (integers have scale 0); none for Null or non-numbers.
    std::optional<fbsql::Decimal> asDecimal() const;

    // Writes into the current record; the query must be in edit or insert state.
    void setValue(const QVariant& value);
    void setDecimal(const fbsql::Decimal& value);
    void clear() { setValue(QVariant()); }

private:
    QVariant stored() const;
    Query* m_query;
    int m_index;
};

}  // namespace dataset
