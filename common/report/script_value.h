#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace report {

// An error of the report language: what went wrong and where (line and column from 1;
// 0 when the place is not known). text() is the message, " at " and "line:column".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const QString& message, int line = 0, int column = 0);
    const QString& message() const { return m_message; }
    int line() const { return m_line; }
    int column() const { return m_column; }
    QString position() const;
    QString text() const;

private:
    QString m_message;
    int m_line;
    int m_column;
};

// Values of the language are QVariants: Null (invalid or null), Boolean, whole numbers
// (64-bit), floating numbers, text, dates and date-times, lists and maps.
namespace value {

bool isNull(const QVariant& v);
bool isWhole(const QVariant& v);
bool isNumber(const QVariant& v);
bool isText(const QVariant& v);
bool isDate(const QVariant& v); // a date or a date-time
// A date or date-time as a local wall-clock value (fbsql::wallClock): what the database
// gives, what Date and Now give and what the arithmetic works on, so that a stored time
// compares with today by the clock. A date is its midnight.
QDateTime toDateTime(const QVariant& v);

// Text as a report shows it: whole numbers plainly, floating numbers without trailing
// zeros, dates as dd.MM.yyyy, date-times with hh:mm:ss, Null as empty text.
QString toText(const QVariant& v);
// A number; texts are read with "." or "," as decimal separator. Raises for values that
// are no number.
double toDouble(const QVariant& v);
qint64 toWhole(const QVariant& v);
// Null, 0, False and empty text are false.
bool toBool(const QVariant& v);

// The operators of the language. Raise ScriptError for operands they do not take.
QVariant add(const QVariant& a, const QVariant& b);
QVariant subtract(const QVariant& a, const QVariant& b);
QVariant multiply(const QVariant& a, const QVariant& b);
QVariant divide(const QVariant& a, const QVariant& b);
QVariant intDivide(const QVariant& a, const QVariant& b);
QVariant modulo(const QVariant& a, const QVariant& b);
QVariant negate(const QVariant& a);
// -1, 0 or 1; Null sorts before everything.
int compare(const QVariant& a, const QVariant& b);
bool equals(const QVariant& a, const QVariant& b);

} // namespace value
} // namespace report
