// The values of a fetched row: NULLs, decimals, blob ids, every column as a variant and
// the raw message the data sets copy.
#include "common/fbsql/statement.h"

#include "common/fbsql/blob.h"
#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/prepared.h"
#include "common/fbsql/sql_time.h"
#include "common/fbsql/sql_params.h"
#include "common/fbsql/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fbsql {

// The first match wins, so when two columns share an alias the later one can be reached by index
// alone. The scan runs on every call; a loop over many rows does better to look the index up once.
int Statement::columnIndex(const QString& alias) const
{
    const auto& columns = m_prep->columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].alias.compare(alias, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Without a current row every column counts as Null. value(), decimal(), blobId() and data() ask
// here before they touch the row buffer, so none of them reads it when no row has been fetched.
bool Statement::isNull(int i) const
{
    if (!m_haveRow)
        return true;
    const auto k = static_cast<std::size_t>(i);
    short flag = 0;
    // The flag is a 16-bit number at a byte offset in the message, so it is copied out rather than
    // read through a cast pointer. Any value but zero means Null.
    std::memcpy(&flag, &m_prep->outBuf[m_prep->nullOffsets.at(k)], sizeof flag);
    return flag != 0;
}

// Gives the stored integer without going through double: 12.3456 in a column of scale -4 comes
// back as raw 123456, scale -4. Floating-point and other non-integer types give nullopt, just as
// Null does.
std::optional<Decimal> Statement::decimal(int i) const
{
    if (isNull(i))
        return std::nullopt;
    const auto k = static_cast<std::size_t>(i);
    const Column& c = m_prep->columns[k];
    const unsigned char* p = &m_prep->outBuf[m_prep->offsets[k]];
    Decimal d{0, c.scale};
    // Clearing the low bit, which marks a nullable column in an SQL type code, lets one case label
    // match both forms.
    switch (c.type & ~1u) {
    case SQL_SHORT: {
        std::int16_t x;
        std::memcpy(&x, p, sizeof x);
        d.raw = x;
        return d;
    }
    case SQL_LONG: {
        std::int32_t x;
        std::memcpy(&x, p, sizeof x);
        d.raw = x;
        return d;
    }
    case SQL_INT64: {
        std::int64_t x;
        std::memcpy(&x, p, sizeof x);
        d.raw = x;
        return d;
    }
    default:
        return std::nullopt;
    }
}

std::optional<ISC_QUAD> Statement::blobId(int i) const
{
    if (isNull(i) || (m_prep->columns[static_cast<std::size_t>(i)].type & ~1u) != SQL_BLOB)
        return std::nullopt;
    ISC_QUAD q;
    std::memcpy(&q, &m_prep->outBuf[m_prep->offsets[static_cast<std::size_t>(i)]], sizeof q);
    return q;
}

QVariant Statement::value(int i) const
{
    if (i < 0 || i >= columnCount())
        raise(Error::client(QStringLiteral("Column index %1 out of range").arg(i)));
    if (isNull(i))
        return {};
    const auto k = static_cast<std::size_t>(i);
    const Column& c = m_prep->columns[k];
    const unsigned char* p = &m_prep->outBuf[m_prep->offsets[k]];
    switch (c.type & ~1u) {
    case SQL_TEXT: {
        const char* s = reinterpret_cast<const char*>(p);
        if (c.charSet == kCharsetOctets)
            return QByteArray(s, c.length);
        // A CHAR arrives padded with blanks to its full length, so "ab" in a longer column reads
        // as "ab" again; blanks stored on purpose at the end go too. Octets are returned above
        // this, whole, because there a 0x20 byte is data.
        unsigned len = c.length;
        while (len > 0 && s[len - 1] == ' ')
            --len;
        return QString::fromUtf8(s, len);
    }
    case SQL_VARYING: {
        unsigned short len;
        std::memcpy(&len, p, sizeof len);
        const char* s = reinterpret_cast<const char*>(p + sizeof len);
        if (c.charSet == kCharsetOctets)
            return QByteArray(s, len);
        return QString::fromUtf8(s, len);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // The optional holds a value here: Null has returned already, and decimal() handles
        // exactly these three types.
        const Decimal d = *decimal(i);
        if (d.scale == 0) {
            // The column's type picks the variant's type, not the size of the number, so a column
            // gives the same type in each row.
            if ((c.type & ~1u) == SQL_INT64)
                return QVariant::fromValue<qlonglong>(d.raw);
            return QVariant::fromValue<int>(static_cast<int>(d.raw));
        }
        // Raw 123456 with scale -4 is divided by pow10(4) = 10000 and gives 12.3456, rounded to
        // the nearest double.
        return static_cast<double>(d.raw) / static_cast<double>(pow10(-d.scale));
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, sizeof x);
        return static_cast<double>(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, sizeof x);
        return timestampVariant(x.timestamp_date, x.timestamp_time);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE x;
        std::memcpy(&x, p, sizeof x);
        return daysToDate(x);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, p, sizeof x);
        return timeVariant(x);
    }
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_BLOB: {
        // The row holds just the blob's id. Reading the content needs the statement's transaction,
        // so value() on a blob column does more than decode the buffer.
        const QByteArray bytes = blob::read(*m_tr, *blobId(i));
        if (c.subType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    // A type not listed above reads like Null here; isNull() still tells the two apart.
    default:
        return {};
    }
}

// The pointer leads into the statement's own row buffer and is no copy, so the caller must not
// keep it beyond the current row.
const unsigned char* Statement::data(int i) const
{
    if (isNull(i))
        return nullptr;
    return &m_prep->outBuf[m_prep->offsets[static_cast<std::size_t>(i)]];
}

const std::shared_ptr<const void>& Statement::derived() const
{
    return m_prep->derived;
}

void Statement::setDerived(std::shared_ptr<const void> d)
{
    m_prep->derived = std::move(d);
}

const unsigned char* Statement::rowMessage() const
{
    return m_haveRow ? m_prep->outBuf.data() : nullptr;
}

// Offsets belong to the prepared form, not to the row, so a reader can look them up once before
// its loop. The index must be that of an existing column.
unsigned Statement::columnOffset(int i) const
{
    return m_prep->offsets[static_cast<std::size_t>(i)];
}

unsigned Statement::columnNullOffset(int i) const
{
    return m_prep->nullOffsets[static_cast<std::size_t>(i)];
}

// An unknown alias raises, so an invalid QVariant from here never means a misspelt name.
QVariant Statement::value(const QString& alias) const
{
    const int i = columnIndex(alias);
    if (i < 0)
        raise(Error::client(QStringLiteral("Field '%1' not found").arg(alias)));
    return value(i);
}

QVariantList Statement::row() const
{
    QVariantList r;
    r.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i)
        r << value(i);
    return r;
}

}  // namespace fbsql
