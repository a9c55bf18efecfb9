/*
 * Converts field values between three forms: what callers hand in, what a query's buffer cell
 * stores, and what goes out as text, number or statement parameter. The column description of a
 * statement first becomes a FieldDef, whose type and scale steer each later conversion. Writes go
 * from Field through toStorage into Query::setCell; reads come back through the query's typed
 * shortcuts or, failing those, through stored() and the conversion functions. Scaled numerics stay
 * raw integers in the buffer, so 12.35 at scale -2 is 1235, and are turned into a double only
 * where a caller asks for one.
 */
#include "common/dataset/field.h"

#include "common/dataset/query.h"
#include "common/fbsql/error.h"
#include "common/fbsql/fb_api.h"
#include "common/fbsql/sql_time.h"

#include <cmath>
#include <limits>

namespace dataset {

namespace {

// A timestamp as "yyyy-MM-dd HH:mm:ss.zzz", written digit by digit: a grid asks this of every
// date cell it paints, and the general formatter parses its pattern at each call.
QString timestampText(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int year = d.year();
    // The fixed layout below has room for exactly four year digits; other years take the general
    // formatter.
    if (year < 1 || year > 9999)
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    char16_t text[23];
    // Fills the digits from the right and pads with zeros: put(20, 7, 3) writes "007" at positions
    // 20 to 22.
    auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            text[at + i] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        }
    };
    put(0, year, 4);
    text[4] = u'-';
    put(5, d.month(), 2);
    text[7] = u'-';
    put(8, d.day(), 2);
    text[10] = u' ';
    put(11, t.hour(), 2);
    text[13] = u':';
    put(14, t.minute(), 2);
    text[16] = u':';
    put(17, t.second(), 2);
    text[19] = u'.';
    put(20, t.msec(), 3);
    // The array has no terminator, so the length is passed: 10 characters of date, a space and 12
    // of time.
    return QString(reinterpret_cast<const QChar*>(text), 23);
}

// Columns of this character set hold raw bytes, not text: they become Bytes fields and their size
// counts bytes.
constexpr unsigned kCharsetOctets = 1;

// Does not return, so callers need no fallback value after it.
[[noreturn]] void conversionError(const FieldDef& def, const QVariant& value)
{
    fbsql::raise(fbsql::Error::client(
        QStringLiteral("'%1' is not a valid value for field %2").arg(value.toString(), def.name)));
}

// Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3. The caller must have checked the
// range first, because llround has no defined result for a value that does not fit.
std::int64_t roundToInt64(double x)
{
    return static_cast<std::int64_t>(std::llround(x));
}

// A value as a whole number: integers as they are, fractions rounded, numeric texts parsed.
std::optional<std::int64_t> toWhole(const QVariant& v)
{
    const int t = v.typeId();
    if (fbsql::isWholeNumberType(t))
        return v.toLongLong();
    if (t == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    if (t == QMetaType::Double || t == QMetaType::Float) {
        const double d = v.toDouble();
        // The limit lies a little under the largest int64 (about 9.223e18), so whatever passes can
        // be rounded without overflow. NaN and infinities are refused here too.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return std::nullopt;
        return roundToInt64(d);
    }
    // Scale 0 makes the parser round the fraction away: "12,5" gives 13.
    if (t == QMetaType::QString || t == QMetaType::QByteArray)
        return parseDecimal(v.toString(), 0);
    return std::nullopt;
}

}  // namespace

bool FieldDef::isNumber() const
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Numeric:
    case FieldType::Float:
        return true;
    default:
        return false;
    }
}

// Turns a statement's column description into the field definition that the conversions below work
// from.
FieldDef fieldDefFromColumn(const fbsql::Column& c)
{
    FieldDef d;
    d.name = c.alias;
    d.origin = c.field;
    d.relation = c.relation;
    d.required = !c.nullable;
    d.scale = c.scale;
    // The lowest bit of a Firebird type code only flags that the column may be null; it is masked
    // off so that both variants meet the same case.
    switch (c.type & ~1u) {
    case SQL_TEXT:
    case SQL_VARYING:
        d.type = c.charSet == kCharsetOctets ? FieldType::Bytes : FieldType::String;
        // The length is in bytes; UTF-8 takes up to four per character.
        d.size = c.charSet == kCharsetOctets || c.charSet == 0 ? static_cast<int>(c.length)
                 : c.charSet == 4                              ? static_cast<int>(c.length / 4)
                                                               : static_cast<int>(c.length);
        break;
    case SQL_SHORT:
        // A negative scale marks an integer that carries decimals, whatever its width: a 32-bit
        // column with scale -2 holds 12.35 as 1235 and becomes Numeric, not Integer.
        d.type = c.scale < 0 ? FieldType::Numeric : FieldType::SmallInt;
        break;
    case SQL_LONG:
        d.type = c.scale < 0 ? FieldType::Numeric : FieldType::Integer;
        break;
    case SQL_INT64:
        d.type = c.scale < 0 ? FieldType::Numeric : FieldType::BigInt;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        d.type = FieldType::Float;
        break;
    case SQL_TYPE_DATE:
        d.type = FieldType::Date;
        break;
    case SQL_TYPE_TIME:
        d.type = FieldType::Time;
        break;
    case SQL_TIMESTAMP:
        d.type = FieldType::Timestamp;
        break;
    case SQL_BOOLEAN:
        d.type = FieldType::Boolean;
        break;
    case SQL_BLOB:
        // Blob subtype 1 is text; other subtypes are kept as bytes.
        d.type = c.subType == 1 ? FieldType::TextBlob : FieldType::Blob;
        break;
    default:
        d.type = FieldType::Unknown;
        break;
    }
    // Keeps the rule that a nonzero scale appears on Numeric fields alone.
    if (d.type != FieldType::Numeric)
        d.scale = 0;
    return d;
}

QString decimalToString(const fbsql::Decimal& d)
{
    // A scale of zero or above shifts the number left: raw 5 with scale 2 is "500".
    if (d.scale >= 0)
        return QString::number(d.raw * fbsql::pow10(d.scale));
    const bool negative = d.raw < 0;
    // Work on the unsigned magnitude so the smallest int64 has one too.
    const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(d.raw) : static_cast<std::uint64_t>(d.raw);
    // Splits the magnitude at the decimal point: raw 12005 with scale -3 is divided by 1000 into
    // 12 and 5.
    const auto div = static_cast<std::uint64_t>(fbsql::pow10(-d.scale));
    QString s = QString::number(mag / div);
    // The remainder has lost its leading zeros and needs them back: 5 becomes "005", giving
    // "12.005" where "12.5" would be another number.
    QString frac = QString::number(mag % div).rightJustified(-d.scale, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        s += QLatin1Char('.') + frac;
    // The sign is added last because an integer part of 0 cannot carry it: raw -5 with scale -1
    // gives "0.5" first and then "-0.5".
    if (negative && mag != 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

// Reads digit by digit, without going through a double, so that no digit is lost. "12.345" at
// scale -2 accumulates -1234, the surplus 5 sets roundUp, and the result is 1235. A second
// separator, any other character, a text without digits and an overflow all give an empty
// optional.
std::optional<std::int64_t> parseDecimal(const QString& text, int scale)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    // How many fraction digits the result keeps: 2 for scale -2, none for a scale of 0 or above.
    const int places = -std::min(scale, 0);
    // Accumulate the magnitude negatively: the negative range is the larger one.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t acc = 0;
    int digits = 0, fracDigits = 0;
    bool point = false, roundUp = false, sawRoundDigit = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        // Point and comma both count as the decimal separator, never as grouping: "1,234" at scale
        // -2 is 1.23, raw 123.
        if ((ch == QLatin1Char('.') || ch == QLatin1Char(',')) && !point) {
            point = true;
            continue;
        }
        if (!ch.isDigit())
            return std::nullopt;
        const int digit = ch.digitValue();
        ++digits;
        // The first surplus digit alone decides the rounding, so "0.49" at scale 0 gives 0. Later
        // ones are still checked to be digits, which is why the loop goes on.
        if (point && fracDigits >= places) {
            if (!sawRoundDigit) {
                roundUp = digit >= 5;
                sawRoundDigit = true;
            }
            continue;
        }
        if (point)
            ++fracDigits;
        // Tests before multiplying, since signed overflow is undefined. The division truncates
        // toward zero, which makes the bound exact: with acc at -922337203685477580 a digit 8
        // still fits and gives the smallest int64, while a 9 is refused.
        if (acc < (kMin + digit) / 10)
            return std::nullopt;
        acc = acc * 10 - digit;
    }
    if (digits == 0)
        return std::nullopt;
    // Fills up missing decimals: "7" at scale -2 goes from -7 to -700.
    for (; fracDigits < places; ++fracDigits) {
        if (acc < kMin / 10)
            return std::nullopt;
        acc *= 10;
    }
    // The magnitude is held negative, so rounding away from zero means subtracting one, for either
    // sign of the text.
    if (roundUp) {
        if (acc == kMin)
            return std::nullopt;
        --acc;
    }
    if (!negative) {
        // The smallest int64 has no positive counterpart; negating it would overflow.
        if (acc == kMin)
            return std::nullopt;
        return -acc;
    }
    return acc;
}

// Two empty results must be told apart: an optional holding an invalid QVariant means Null and is
// a success, while an empty optional means that the value does not convert.
std::optional<QVariant> tryToStorage(const FieldDef& def, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    const int t = v.typeId();
    switch (def.type) {
    case FieldType::String:
    case FieldType::TextBlob:
        return v.toString();
    case FieldType::Bytes:
    case FieldType::Blob:
        // Anything that is not already a byte array is stored as the UTF-8 bytes of its text.
        return t == QMetaType::QByteArray ? v : QVariant(v.toString().toUtf8());
    case FieldType::SmallInt:
    case FieldType::Integer: {
        const auto x = toWhole(v);
        if (!x || *x < std::numeric_limits<int>::min() || *x > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*x);
    }
    case FieldType::BigInt: {
        const auto x = toWhole(v);
        if (!x)
            return std::nullopt;
        return QVariant::fromValue<qlonglong>(*x);
    }
    // The incoming value is in whole units, not in raw form: at scale -1 the integer 12 is stored
    // as 120, and the double 12.25 and the text "12.25" both as 123. Passing an already stored raw
    // integer through here would scale it a second time.
    case FieldType::Numeric: {
        std::optional<std::int64_t> raw;
        if (fbsql::isWholeNumberType(t) || t == QMetaType::Bool) {
            const std::int64_t whole = t == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toLongLong();
            raw = whole * fbsql::pow10(-def.scale);
        } else if (t == QMetaType::Double || t == QMetaType::Float) {
            const double scaled = v.toDouble() * static_cast<double>(fbsql::pow10(-def.scale));
            if (std::isfinite(scaled) && std::fabs(scaled) < 9.2e18)
                raw = roundToInt64(scaled);
        } else {
            // Texts are parsed directly into the raw integer, which keeps digits that a double
            // would lose.
            raw = parseDecimal(v.toString(), def.scale);
        }
        if (!raw)
            return std::nullopt;
        return QVariant::fromValue<qlonglong>(*raw);
    }
    case FieldType::Float: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return d;
    }
    case FieldType::Date:
        // Only the day is kept; the time of day is dropped.
        if (t == QMetaType::QDateTime)
            return v.toDateTime().date();
        if (!v.canConvert<QDate>() || !v.toDate().isValid())
            return std::nullopt;
        return v.toDate();
    case FieldType::Time:
        // The exact types keep what lies below the millisecond.
        if (t == qMetaTypeId<fbsql::SqlTime>())
            return v;
        // Takes the time of day from the ticks, so the fine part of an exact timestamp survives as
        // well.
        if (t == qMetaTypeId<fbsql::SqlTimestamp>())
            return fbsql::timeVariant(v.value<fbsql::SqlTimestamp>().ticks);
        if (t == QMetaType::QDateTime)
            return v.toDateTime().time();
        if (!v.toTime().isValid())
            return std::nullopt;
        return v.toTime();
    case FieldType::Timestamp:
        // Must come before the general conversion below, since QDateTime resolves no finer than
        // milliseconds.
        if (t == qMetaTypeId<fbsql::SqlTimestamp>())
            return v;
        // A plain date becomes midnight UTC, the same reading that Field::asDateTime gives a Date
        // field.
        if (t == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
        if (!v.toDateTime().isValid())
            return std::nullopt;
        return v.toDateTime();
    case FieldType::Boolean:
        return v.toBool();
    case FieldType::Unknown:
        return v;
    }
    return v;
}

QVariant toStorage(const FieldDef& def, const QVariant& value)
{
    auto stored = tryToStorage(def, value);
    if (!stored)
        conversionError(def, value);
    return *std::move(stored);
}

// The double is for convenience: raw 1235 at scale -2 gives 12.35, but beyond about 15 digits it
// is no longer exact. Field::asDecimal and storageToString keep the full value.
QVariant fromStorage(const FieldDef& def, const QVariant& stored)
{
    if (def.type == FieldType::Numeric && stored.isValid())
        return static_cast<double>(stored.toLongLong()) / static_cast<double>(fbsql::pow10(-def.scale));
    return stored;
}

QString storageToString(const FieldDef& def, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    if (def.type == FieldType::Numeric)
        return decimalToString({stored.toLongLong(), def.scale});
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as "0.3".
    if (def.type == FieldType::Float)
        return QString::number(stored.toDouble(), 'g', 15);
    // The exact types write themselves; going through QDateTime below would cut them to
    // milliseconds.
    if (stored.typeId() == qMetaTypeId<fbsql::SqlTimestamp>() || stored.typeId() == qMetaTypeId<fbsql::SqlTime>())
        return stored.toString();
    if (def.type == FieldType::Timestamp)
        return timestampText(stored.toDateTime());
    return stored.toString();
}

// A raw integer sent as it is would lose its point, 1235 for 12.35, and a double could be inexact,
// so a scaled numeric is sent as text.
QVariant storageToParam(const FieldDef& def, const QVariant& stored)
{
    if (def.type == FieldType::Numeric && stored.isValid())
        return decimalToString({stored.toLongLong(), def.scale});
    return stored;
}

const FieldDef& Field::def() const
{
    return m_query->fieldDef(m_index);
}

// Goes through Query::cell, so a blob not yet read is loaded by this call. Without a current
// record the result is an invalid QVariant, which the callers below treat as Null.
QVariant Field::stored() const
{
    return m_query->cell(m_query->m_cur, m_index);
}

bool Field::isNull() const
{
    return m_query->currentIsNull(m_index);
}

QVariant Field::asVariant() const
{
    return m_query->currentValue(m_index);
}

QString Field::asString() const
{
    const FieldDef& d = def();
    QString text;
    // The query can hand out the text of a string field directly; when it declines, the general
    // path below answers.
    if (d.type == FieldType::String && m_query->currentText(m_index, text))
        return text;
    return storageToString(d, stored());
}

// Raises a client error for a value that is no number, such as a date or the text "abc".
std::int64_t Field::asInt64() const
{
    std::int64_t whole = 0;
    if (m_query->currentInteger(m_index, whole))
        return whole;
    const FieldDef& d = def();
    const QVariant s = stored();
    if (!s.isValid())
        return 0;
    if (d.type == FieldType::Numeric) {
        const std::int64_t div = fbsql::pow10(-d.scale);
        const std::int64_t raw = s.toLongLong();
        // Rounds in integers to stay exact: raw 1250 at scale -2 gives q 12 and r 50, and since 2
        // * 50 reaches 100 the result is 13; raw -1250 gives -13.
        const std::int64_t q = raw / div, r = raw % div;
        if (2 * (r < 0 ? -r : r) >= div)
            return raw < 0 ? q - 1 : q + 1;
        return q;
    }
    const auto x = toWhole(s);
    if (!x)
        conversionError(d, s);
    return *x;
}

// Raises a client error when the value does not read as a number.
double Field::asDouble() const
{
    const QVariant v = asVariant();
    if (!v.isValid())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        conversionError(def(), v);
    return d;
}

bool Field::asBool() const
{
    const QVariant s = stored();
    if (!s.isValid())
        return false;
    if (def().isNumber())
        return s.toLongLong() != 0;
    return s.toBool();
}

QDateTime Field::asDateTime() const
{
    const QVariant s = stored();
    if (s.typeId() == QMetaType::QDate)
        return QDateTime(s.toDate(), QTime(0, 0), Qt::UTC);
    // A time alone is placed on 1899-12-30, the day that toInt64Param also counts from. A Null
    // cell falls through and yields an invalid QDateTime.
    if (s.typeId() == QMetaType::QTime || s.typeId() == qMetaTypeId<fbsql::SqlTime>())
        return QDateTime(QDate(1899, 12, 30), s.toTime(), Qt::UTC);
    return s.toDateTime();
}

QByteArray Field::asBytes() const
{
    const QVariant s = stored();
    if (s.typeId() == QMetaType::QByteArray)
        return s.toByteArray();
    // Other types give the UTF-8 bytes of their text; Null gives an empty array.
    return asString().toUtf8();
}

// Asks the query for the raw integer and scale first and builds them from the stored cell
// otherwise.
std::optional<fbsql::Decimal> Field::asDecimal() const
{
    std::int64_t raw = 0;
    int scale = 0;
    if (m_query->currentScaled(m_index, raw, scale))
        return fbsql::Decimal{raw, scale};
    const FieldDef& d = def();
    const QVariant s = stored();
    if (!s.isValid())
        return std::nullopt;
    switch (d.type) {
    case FieldType::Numeric:
        return fbsql::Decimal{s.toLongLong(), d.scale};
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
        return fbsql::Decimal{s.toLongLong(), 0};
    default:
        return std::nullopt;
    }
}

// The conversion runs before setCell, so a value that does not convert raises and leaves the
// record untouched.
void Field::setValue(const QVariant& value)
{
    m_query->setCell(m_index, toStorage(def(), value));
}

void Field::setDecimal(const fbsql::Decimal& value)
{
    const FieldDef& d = def();
    // Fields of other types get the exact text and convert it by their own rules; an Integer field
    // rounds "12.5" to 13.
    if (d.type != FieldType::Numeric) {
        setValue(decimalToString(value));
        return;
    }
    // Bring the value to the field's scale, rounding half away from zero.
    std::int64_t raw = value.raw;
    // The value has more decimals than the field: 12345 at scale -3 into scale -2 gives q 1234 and
    // r 5, which rounds to 1235.
    if (value.scale < d.scale) {
        const std::int64_t div = fbsql::pow10(d.scale - value.scale);
        const std::int64_t q = raw / div, r = raw % div;
        raw = 2 * (r < 0 ? -r : r) >= div ? (raw < 0 ? q - 1 : q + 1) : q;
    } else {
        raw *= fbsql::pow10(value.scale - d.scale);
    }
    // The raw integer is written directly, because setValue would take it for whole units and
    // scale it again.
    m_query->setCell(m_index, QVariant::fromValue<qlonglong>(raw));
}

}  // namespace dataset
