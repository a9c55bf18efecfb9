#pragma once
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>

namespace fbsql {

// Times of day and date-times exactly as the server keeps them, to the 1/10000 s, with
// no time zone. Statement values and buffered cells carry them only where a value has
// a part below the millisecond, which Qt's types cannot hold; every other value reads
// as QTime or QDateTime. Both convert to the Qt types (toTime, toDateTime, toString)
// and bind back to a parameter without losing anything.
struct SqlTime {
    std::uint32_t ticks = 0;  // 1/10000 s since midnight
    bool operator==(const SqlTime&) const = default;
    QTime toTime() const;
    QString toString() const;  // "HH:mm:ss.zzzz"
};

struct SqlTimestamp {
    std::int32_t date = 0;    // days since 1858-11-17, as the server counts them
    std::uint32_t ticks = 0;  // 1/10000 s since midnight
    bool operator==(const SqlTimestamp&) const = default;
    QDateTime toDateTime() const;
    QDate toDate() const;
    QString toString() const;  // "yyyy-MM-dd HH:mm:ss.zzzz"
};

// The server's day numbers and Qt dates, without the client library and without the
// local time zone.
std::int32_t dateToDays(const QDate& d);
QDate daysToDate(std::int32_t days);
std::uint32_t timeToTicks(const QTime& t);
QTime ticksToTime(std::uint32_t ticks);

// Qt values for wire values: QTime/QDateTime when nothing is below the millisecond,
// the exact types otherwise. A date-time is marked as UTC in Qt: the wall-clock digits as
// stored, never moved by the local zone (a time in a daylight-saving gap stays).
QVariant timeVariant(std::uint32_t ticks);
QVariant timestampVariant(std::int32_t date, std::uint32_t ticks);

// Date-times as the database keeps them are local wall-clock values without a zone; in Qt
// they travel labelled as UTC so that no zone moves them. wallClock gives any date-time
// that form (its own digits, whatever zone it is labelled with), so that values read from
// the database and values made here compare and subtract by the clock; wallClockNow is
// the local time now in that form.
QDateTime wallClock(const QDateTime& dt);
QDateTime wallClockNow();

// The wire form of a value for a time or timestamp parameter or cell; false when the
// value is none of the time types (or a date for the timestamp).
bool timeTicksOf(const QVariant& v, std::uint32_t& ticks);
bool timestampOf(const QVariant& v, std::int32_t& date, std::uint32_t& ticks);

// A literal the server reads back as the same value ("yyyy-MM-dd HH:mm:ss.zzzz" with the
// fourth digit only when it is not 0).
QString timestampLiteral(std::int32_t date, std::uint32_t ticks);
QString timeLiteral(std::uint32_t ticks);

// Makes the conversions of the exact types known to QVariant (done on first use of the
// layer; harmless to repeat).
void registerTimeTypes();

}  // namespace fbsql

Q_DECLARE_METATYPE(fbsql::SqlTime)
Q_DECLARE_METATYPE(fbsql::SqlTimestamp)
