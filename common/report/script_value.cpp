/*
 * Converts and combines the loosely typed values of report scripts. Operators first settle Null,
 * text and date operands, then try exact 64-bit arithmetic, and go over to floating numbers when
 * operands or result do not fit it. Dates become zone-free wall-clock values or day counts from
 * 30.12.1899, so they can be mixed with numbers. The conversions and operators keep no state;
 * operands that cannot be used raise ScriptError. The order of the type checks decides the result
 * for mixed operands, so moving one changes what scripts compute.
 */
#include "common/report/script_value.h"

#include "common/fbsql/sql_time.h"
#include "common/fbsql/statement.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <limits>

namespace report {

// what() carries the position just when the line is known, while m_message stays bare, so that
// text() can append the position without doubling it.
ScriptError::ScriptError(const QString& message, int line, int column)
    : std::runtime_error(
          (line > 0 ? message + QStringLiteral(" at %1:%2").arg(line).arg(column) : message).toStdString()),
      m_message(message), m_line(line), m_column(column)
{
}

QString ScriptError::position() const
{
    return QStringLiteral("%1:%2").arg(m_line).arg(m_column);
}

// Adds the position in every case; an error without a known place reads " at 0:0" here, unlike
// what().
QString ScriptError::text() const
{
    return m_message + QStringLiteral(" at ") + position();
}

namespace value {

namespace {

int typeOf(const QVariant& v)
{
    return v.metaType().id();
}

// An invalid variant has no type name, hence the fallback to "Null".
[[noreturn]] void incompatible(const char* op, const QVariant& a, const QVariant& b)
{
    throw ScriptError(QStringLiteral("Incompatible types for '%1': %2 and %3")
                          .arg(QLatin1String(op), QLatin1String(a.typeName() ? a.typeName() : "Null"),
                               QLatin1String(b.typeName() ? b.typeName() : "Null")));
}

bool readNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    out = t.toDouble(&ok);
    return ok;
}

QDateTime asDateTime(const QVariant& v)
{
    return toDateTime(v);
}

// A plain date moved by whole days stays a plain date. Any fraction makes it a date-time:
// 01.01.2024 plus 0.5 is 01.01.2024 12:00:00.
QVariant shiftDate(const QVariant& d, double days)
{
    if (typeOf(d) == QMetaType::QDate && days == std::floor(days))
        return d.toDate().addDays(static_cast<qint64>(days));
    return asDateTime(d).addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
}

bool bothWhole(const QVariant& a, const QVariant& b)
{
    return isWhole(a) && isWhole(b);
}

} // namespace

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

bool isWhole(const QVariant& v)
{
    // Booleans count as the whole numbers 0 and 1, as in the database.
    return fbsql::isWholeNumberType(typeOf(v)) || typeOf(v) == QMetaType::Bool;
}

bool isNumber(const QVariant& v)
{
    return isWhole(v) || typeOf(v) == QMetaType::Double || typeOf(v) == QMetaType::Float;
}

bool isText(const QVariant& v)
{
    return typeOf(v) == QMetaType::QString || typeOf(v) == QMetaType::QChar || typeOf(v) == QMetaType::QByteArray;
}

// SqlTimestamp is a registered type whose id is known only at run time, so it is compared here and
// cannot be a case label in toText.
bool isDate(const QVariant& v)
{
    return typeOf(v) == QMetaType::QDate || typeOf(v) == QMetaType::QDateTime ||
           typeOf(v) == qMetaTypeId<fbsql::SqlTimestamp>();
}

QDateTime toDateTime(const QVariant& v)
{
    // UTC stands for "no zone" here: every day then has 24 hours, and adding 86400000 ms moves
    // exactly one day, even over a clock change.
    if (typeOf(v) == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    if (typeOf(v) == qMetaTypeId<fbsql::SqlTimestamp>())
        return v.value<fbsql::SqlTimestamp>().toDateTime();
    return fbsql::wallClock(v.toDateTime());
}

QString toText(const QVariant& v)
{
    if (isNull(v))
        return {};
    switch (typeOf(v)) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Whole values print without exponent or "-0". The bound also keeps the cast to qint64
        // within range.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        // Fifteen digits hide the binary remainder: 0.1 + 0.2 shows as 0.3.
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = toDateTime(v);
        // A date-time at midnight looks the same as a plain date.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        // Converted to a date-time and sent through again, so that the midnight rule applies to it
        // too.
        if (typeOf(v) == qMetaTypeId<fbsql::SqlTimestamp>())
            return toText(QVariant(toDateTime(v)));
        return v.toString();
    }
}

double toDouble(const QVariant& v)
{
    // Null counts as 0 here, although multiply and divide return Null for it before they get this
    // far.
    if (isNull(v))
        return 0;
    if (isNumber(v))
        return v.toDouble();
    if (isText(v)) {
        double d = 0;
        if (readNumber(toText(v), d))
            return d;
        throw ScriptError(QStringLiteral("'%1' is not a valid number").arg(toText(v)));
    }
    if (isDate(v)) {
        const QDateTime dt = asDateTime(v);
        // Days plus the fraction of the day: 01.01.2024 18:00 is 45292.75.
        return static_cast<double>(QDate(1899, 12, 30).daysTo(dt.date())) +
               dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    throw ScriptError(QStringLiteral("Value of type %1 is not a number").arg(QLatin1String(v.typeName())));
}

qint64 toWhole(const QVariant& v)
{
    // Whole numbers skip the way through double, which cannot hold every value beyond 2^53.
    if (isWhole(v))
        return v.toLongLong();
    const double d = toDouble(v);
    // The bound lies just below the qint64 limit of about 9.223e18; casting a larger or non-finite
    // double would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        throw ScriptError(QStringLiteral("Number out of range"));
    return static_cast<qint64>(std::trunc(d));
}

bool toBool(const QVariant& v)
{
    if (isNull(v))
        return false;
    if (typeOf(v) == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return v.toDouble() != 0;
    if (isText(v)) {
        const QString t = toText(v).trimmed();
        // The text is not read as a number: "0" is false but "0.0" is true.
        return !t.isEmpty() && t.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0 && t != QLatin1String("0");
    }
    // Dates, lists and other remaining types are true, an empty list included.
    return true;
}

QVariant add(const QVariant& a, const QVariant& b)
{
    // Text comes before the Null check and the numbers: "1" + 2 gives "12", and text plus Null
    // gives the text.
    if (isText(a) || isText(b))
        return QVariant(toText(a) + toText(b));
    // Null is neutral in a sum: Null + 5 is 5, and two Nulls stay Null.
    if (isNull(a) || isNull(b))
        return isNull(a) ? b : a;
    if (isDate(a) && isNumber(b))
        return shiftDate(a, toDouble(b));
    if (isNumber(a) && isDate(b))
        return shiftDate(b, toDouble(a));
    if (!isNumber(a) || !isNumber(b))
        incompatible("+", a, b);
    if (bothWhole(a, b)) {
        qint64 r = 0;
        // A sum that overflows 64 bits is not wrapped but falls through to the floating sum, which
        // is less exact.
        if (!__builtin_add_overflow(a.toLongLong(), b.toLongLong(), &r))
            return QVariant::fromValue<qint64>(r);
    }
    return QVariant(a.toDouble() + b.toDouble());
}

QVariant subtract(const QVariant& a, const QVariant& b)
{
    if (isNull(b))
        return a;
    // Null minus b counts as 0 - b, so a date b gives its negative day number.
    if (isNull(a))
        return negate(b);
    if (isDate(a) && isNumber(b))
        return shiftDate(a, -toDouble(b));
    if (isDate(a) && isDate(b)) {
        // Two plain dates give whole days; with a time on either side the result is a fraction:
        // 02.01. 06:00 minus 01.01. is 1.25.
        if (typeOf(a) == QMetaType::QDate && typeOf(b) == QMetaType::QDate)
            return QVariant::fromValue<qint64>(b.toDate().daysTo(a.toDate()));
        return QVariant(asDateTime(b).msecsTo(asDateTime(a)) / 86400000.0);
    }
    if (!isNumber(a) || !isNumber(b))
        incompatible("-", a, b);
    if (bothWhole(a, b)) {
        qint64 r = 0;
        if (!__builtin_sub_overflow(a.toLongLong(), b.toLongLong(), &r))
            return QVariant::fromValue<qint64>(r);
    }
    return QVariant(a.toDouble() - b.toDouble());
}

// Unlike in add, a Null operand makes the product Null.
QVariant multiply(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return {};
    if (bothWhole(a, b)) {
        qint64 r = 0;
        if (!__builtin_mul_overflow(a.toLongLong(), b.toLongLong(), &r))
            return QVariant::fromValue<qint64>(r);
    }
    if ((!isNumber(a) && !isText(a)) || (!isNumber(b) && !isText(b)))
        incompatible("*", a, b);
    return QVariant(toDouble(a) * toDouble(b));
}

// The quotient is floating even for whole operands; toText still shows 6 / 3 as "2".
QVariant divide(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return {};
    const double d = toDouble(b);
    if (d == 0)
        throw ScriptError(QStringLiteral("Division by zero"));
    return QVariant(toDouble(a) / d);
}

QVariant intDivide(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return {};
    // Both operands are cut to whole numbers before dividing, so 7.9 by 2.9 gives 3, and a divisor
    // of 0.5 counts as zero.
    const qint64 d = toWhole(b);
    if (d == 0)
        throw ScriptError(QStringLiteral("Division by zero"));
    const qint64 n = toWhole(a);
    // The one quotient that does not fit 64 bits; the division itself would be undefined.
    if (n == std::numeric_limits<qint64>::min() && d == -1)
        throw ScriptError(QStringLiteral("Number out of range"));
    return QVariant::fromValue<qint64>(n / d);
}

QVariant modulo(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return {};
    const qint64 d = toWhole(b);
    if (d == 0)
        throw ScriptError(QStringLiteral("Division by zero"));
    const qint64 n = toWhole(a);
    // The remainder is 0 for any n, but the smallest qint64 % -1 is undefined in C++, so it is not
    // computed. Otherwise the sign follows n: -7 by 3 gives -1.
    if (d == -1)
        return QVariant::fromValue<qint64>(0);
    return QVariant::fromValue<qint64>(n % d);
}

QVariant negate(const QVariant& a)
{
    if (isNull(a))
        return {};
    // The smallest qint64 has no positive counterpart and is negated as a floating number below.
    if (isWhole(a) && a.toLongLong() != std::numeric_limits<qint64>::min())
        return QVariant::fromValue<qint64>(-a.toLongLong());
    return QVariant(-toDouble(a));
}

int compare(const QVariant& a, const QVariant& b)
{
    const bool na = isNull(a);
    const bool nb = isNull(b);
    // Two Nulls are equal; a single one sorts first.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (isDate(a) && isDate(b)) {
        const QDateTime x = asDateTime(a);
        const QDateTime y = asDateTime(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Compared as integers, so that large values differing by 1 are not made equal by double.
    if (bothWhole(a, b)) {
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isText(a) && isText(b)) {
        // Compares by character code, so "B" comes before "a" and "10" before "9".
        const int c = QString::compare(toText(a), toText(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Mixed operands compare as numbers: 10 against "9,5" gives 1. A text that is no number raises
    // an error, even against a date.
    if ((isNumber(a) || isDate(a)) && (isNumber(b) || isDate(b) || isText(b))) {
        const double x = toDouble(a);
        const double y = toDouble(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isText(a) && (isNumber(b) || isDate(b))) {
        const double x = toDouble(a);
        const double y = toDouble(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // What is left, such as lists or a Boolean-free mix of other types, is ordered by its shown
    // text.
    const int c = QString::compare(toText(a), toText(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool equals(const QVariant& a, const QVariant& b)
{
    return compare(a, b) == 0;
}

} // namespace value
} // namespace report
