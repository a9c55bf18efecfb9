/*
 * Converts between the server's time values, day numbers counted from 1858-11-17 and ticks of
 * 1/10000 s, and Qt's dates, times and variants. Reading picks a Qt type when the ticks are whole
 * milliseconds and an exact type otherwise; binding goes back through timeTicksOf and timestampOf,
 * which accept both kinds. Date-times are labelled UTC on the Qt side, so no step here shifts the
 * clock digits. registerTimeTypes has to run before QVariant can convert the exact types by
 * itself.
 */
#include "common/fbsql/sql_time.h"

#include <mutex>

namespace fbsql {

namespace {
// Julian day of 1858-11-17, the server's day 0.
constexpr qint64 kDayZeroJulian = 2400001;
constexpr std::uint32_t kTicksPerMs = 10;

QString fourDigits(std::uint32_t ticks)
{
    return QStringLiteral("%1").arg(ticks % 10000, 4, 10, QLatin1Char('0'));
}

// The short form cuts the fourth digit, it does not round: 12345678 ticks are 1234 s and 5678
// ticks, so exact gives 00:20:34.5678 and the other form 00:20:34.567.
QString clock(std::uint32_t ticks, bool exact)
{
    const std::uint32_t secs = ticks / 10000;
    QString s = QStringLiteral("%1:%2:%3")
                    .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                    .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(secs % 60, 2, 10, QLatin1Char('0'));
    if (exact)
        return s + QLatin1Char('.') + fourDigits(ticks);
    return s + QLatin1Char('.') + fourDigits(ticks).left(3);
}
}  // namespace

std::int32_t dateToDays(const QDate& d)
{
    return static_cast<std::int32_t>(d.toJulianDay() - kDayZeroJulian);
}

QDate daysToDate(std::int32_t days)
{
    return QDate::fromJulianDay(days + kDayZeroJulian);
}

std::uint32_t timeToTicks(const QTime& t)
{
    return static_cast<std::uint32_t>(t.msecsSinceStartOfDay()) * kTicksPerMs;
}

QTime ticksToTime(std::uint32_t ticks)
{
    // Integer division drops a part below the millisecond: 12345678 ticks become 1234567 ms. Code
    // that must keep it tests the remainder first, as timeVariant does.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ticks / kTicksPerMs));
}

QTime SqlTime::toTime() const { return ticksToTime(ticks); }
QString SqlTime::toString() const { return clock(ticks, true); }

QDate SqlTimestamp::toDate() const { return daysToDate(date); }
QDateTime SqlTimestamp::toDateTime() const { return QDateTime(daysToDate(date), ticksToTime(ticks), Qt::UTC); }
QString SqlTimestamp::toString() const
{
    return daysToDate(date).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + clock(ticks, true);
}

QVariant timeVariant(std::uint32_t ticks)
{
    if (ticks % kTicksPerMs != 0)
        return QVariant::fromValue(SqlTime{ticks});
    return ticksToTime(ticks);
}

QVariant timestampVariant(std::int32_t date, std::uint32_t ticks)
{
    if (ticks % kTicksPerMs != 0)
        return QVariant::fromValue(SqlTimestamp{date, ticks});
    // Straight from the count of milliseconds: no calendar work, no zone.
    constexpr qint64 kUnixEpochDay = 2440588;
    // Date 40588 gives 40588 + 2400001 - 2440588 = 1 day after 1970-01-01. The 64-bit type
    // matters, as the day count times 86400000 soon exceeds 32 bits.
    const qint64 days = static_cast<qint64>(date) + kDayZeroJulian - kUnixEpochDay;
    return QDateTime::fromMSecsSinceEpoch(days * 86400000 + ticks / kTicksPerMs, Qt::UTC);
}

QDateTime wallClock(const QDateTime& dt)
{
    if (!dt.isValid() || dt.timeSpec() == Qt::UTC)
        return dt;
    // 14:30 at +02:00 becomes 14:30 UTC, not 12:30: the digits are relabelled, not converted.
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

QDateTime wallClockNow()
{
    return wallClock(QDateTime::currentDateTime());
}

bool timeTicksOf(const QVariant& v, std::uint32_t& ticks)
{
    const int t = v.typeId();
    if (t == qMetaTypeId<SqlTime>()) {
        ticks = v.value<SqlTime>().ticks;
        return true;
    }
    // The date is dropped, only the time of day goes out.
    if (t == qMetaTypeId<SqlTimestamp>()) {
        ticks = v.value<SqlTimestamp>().ticks;
        return true;
    }
    if (t == QMetaType::QTime) {
        // An invalid QTime still sets ticks, to 0; the false result is what tells it from
        // midnight.
        ticks = timeToTicks(v.toTime());
        return v.toTime().isValid();
    }
    if (t == QMetaType::QDateTime) {
        // The wall clock the value shows, whatever its time zone setting.
        ticks = timeToTicks(v.toDateTime().time());
        return v.toDateTime().isValid();
    }
    return false;
}

bool timestampOf(const QVariant& v, std::int32_t& date, std::uint32_t& ticks)
{
    const int t = v.typeId();
    if (t == qMetaTypeId<SqlTimestamp>()) {
        const auto x = v.value<SqlTimestamp>();
        date = x.date;
        ticks = x.ticks;
        return true;
    }
    if (t == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return false;
        date = dateToDays(dt.date());
        ticks = timeToTicks(dt.time());
        return true;
    }
    if (t == QMetaType::QDate) {
        if (!v.toDate().isValid())
            return false;
        date = dateToDays(v.toDate());
        // A plain date stands for its midnight.
        ticks = 0;
        return true;
    }
    return false;
}

QString timestampLiteral(std::int32_t date, std::uint32_t ticks)
{
    return daysToDate(date).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           clock(ticks, ticks % kTicksPerMs != 0);
}

QString timeLiteral(std::uint32_t ticks)
{
    return clock(ticks, ticks % kTicksPerMs != 0);
}

void registerTimeTypes()
{
    static std::once_flag once;
    // Several threads may prepare a first statement at once; call_once lets one of them register
    // and holds the others until the converters are in place.
    std::call_once(once, [] {
        QMetaType::registerConverter<SqlTime, QTime>(&SqlTime::toTime);
        QMetaType::registerConverter<SqlTime, QString>(&SqlTime::toString);
        QMetaType::registerConverter<SqlTimestamp, QDateTime>(&SqlTimestamp::toDateTime);
        QMetaType::registerConverter<SqlTimestamp, QDate>(&SqlTimestamp::toDate);
        QMetaType::registerConverter<SqlTimestamp, QTime>([](const SqlTimestamp& x) { return ticksToTime(x.ticks); });
        QMetaType::registerConverter<SqlTimestamp, QString>(&SqlTimestamp::toString);
    });
}

}  // namespace fbsql
