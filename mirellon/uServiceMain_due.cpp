// The due rules of the six schedule kinds.
#include "mirellon/uServiceMain.h"

#include <cstdlib>
#include <stdexcept>

namespace mirellon {

namespace {

// USE_STARTDATE = 1 and a start day after today: not due yet.
bool startPassed(const TScheduleRow& row, const QDateTime& now)
{
    return !(row.USE_STARTDATE == 1 && row.START_DATE.isValid() && row.START_DATE.date() > now.date());
}

bool notYetRunToday(const TScheduleRow& row, const QDateTime& now)
{
    return !row.LASTEXECUTE.isValid() || row.LASTEXECUTE.date() < now.date();
}

// A null SDL_TIME is midnight. Times are compared to the millisecond.
bool timeReached(const TScheduleRow& row, const QDateTime& now)
{
    const int at = row.SDL_TIME.isValid() ? row.SDL_TIME.msecsSinceStartOfDay() : 0;
    return at <= now.time().msecsSinceStartOfDay();
}

// Whole units of unitMs between the last start and now, in either direction.
bool intervalRunOut(const TScheduleRow& row, const QDateTime& now, qint64 unitMs)
{
    if (!row.LASTEXECUTE.isValid())
        return timeReached(row, now);
    // Wall-clock digits on both sides, whatever zone each value is labelled with.
    const auto wall = [](const QDateTime& t) { return QDateTime(t.date(), t.time(), Qt::UTC); };
    const qint64 whole = std::llabs(wall(row.LASTEXECUTE).msecsTo(wall(now))) / unitMs;
    return whole >= row.SDL_INTERVAL;
}

// The months of MONTHSOFYEAR, read from the left: "1"-"9" alone, "0" with the digit after it.
bool monthListed(const QString& codes, int month)
{
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar c = codes.at(i);
        if (!c.isDigit() || c.unicode() > '9')
            throw std::runtime_error(("'" + QString(c).toStdString() + "' is not a valid integer value"));
        int code = c.digitValue();
        if (code == 0) {
            if (i + 1 >= codes.size())
                return false; // a lone "0" at the end names no month
            const QChar next = codes.at(++i);
            if (!next.isDigit() || next.unicode() > '9')
                throw std::runtime_error(("'0" + QString(next).toStdString() + "' is not a valid integer value"));
            code = 10 + next.digitValue();
        }
        if (code == month)
            return true;
    }
    return false;
}

} // namespace

bool TfSdlService::IsDueAtTime(const TScheduleRow& row, const QDateTime& now)
{
    return startPassed(row, now) && notYetRunToday(row, now) && timeReached(row, now);
}

bool TfSdlService::IsDueDaysOfWeek(const TScheduleRow& row, const QDateTime& now)
{
    if (!startPassed(row, now))
        return false;
    const QChar today = QChar(u'0' + now.date().dayOfWeek()); // Qt counts Monday as 1 too
    return row.DAYSOFWEEK.contains(today) && IsDueAtTime(row, now);
}

bool TfSdlService::IsDueEveryXHour(const TScheduleRow& row, const QDateTime& now)
{
    return startPassed(row, now) && intervalRunOut(row, now, 3600 * 1000);
}

bool TfSdlService::IsDueMonth(const TScheduleRow& row, const QDateTime& now)
{
    return now.date().day() == row.SDL_INTERVAL && notYetRunToday(row, now) && timeReached(row, now) &&
           monthListed(row.MONTHSOFYEAR, now.date().month());
}

bool TfSdlService::IsDueOnce(const TScheduleRow& row, const QDateTime& now)
{
    return startPassed(row, now) && timeReached(row, now);
}

bool TfSdlService::IsDueEveryXMinute(const TScheduleRow& row, const QDateTime& now)
{
    return startPassed(row, now) && intervalRunOut(row, now, 60 * 1000);
}

bool TfSdlService::IsDue(const TScheduleRow& row, const QDateTime& now)
{
    switch (row.SDL_TYPE) {
    case sdlTime:
        return IsDueAtTime(row, now);
    case sdlDaysOfWeek:
        return IsDueDaysOfWeek(row, now);
    case sdlEveryXHour:
        return IsDueEveryXHour(row, now);
    case sdlMonth:
        return IsDueMonth(row, now);
    case sdlOnce:
        return IsDueOnce(row, now);
    case sdlEveryXMinute:
        return IsDueEveryXMinute(row, now);
    default:
        return false;
    }
}

} // namespace mirellon
