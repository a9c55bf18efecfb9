/*
 * Copies the current row of a scheduler statement into a TScheduleRow, looking each column up by
 * its name, so the column order of the select does not matter. A column the statement lacks reads
 * as an invalid value and ends as 0, an empty text or an invalid date.
 */
#include "mirellon/schedule_row.h"

#include "common/fbsql/statement.h"

namespace mirellon {

namespace {

QVariant col(const fbsql::Statement& st, const char* name)
{
    const int i = st.columnIndex(QLatin1String(name));
    return i < 0 ? QVariant() : st.value(i);
}

// The database keeps wall-clock times; they are compared with the local time of the tick.
QDateTime dateTime(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    // Keeps only the clock reading and drops any time zone the value carries, so 08:00 stays 08:00
    // in local time.
    const QDateTime stored = v.toDateTime();
    return QDateTime(stored.date(), stored.time());
}

} // namespace

TScheduleRow TScheduleRow::FromStatement(const fbsql::Statement& st)
{
    TScheduleRow r;
    r.ID = col(st, "ID").toLongLong();
    r.NAME = col(st, "NAME").toString();
    r.IS_ACTIVE = col(st, "IS_ACTIVE").toInt();
    r.SDL_TYPE = col(st, "SDL_TYPE").toInt();
    r.TASK_TYPE = col(st, "TASK_TYPE").toInt();
    // Null stays apart from 0: RunSQLRequestTask refuses a row without a task id.
    if (const QVariant t = col(st, "TASK_ID"); t.isValid() && !t.isNull())
        r.TASK_ID = t.toLongLong();
    r.USE_STARTDATE = col(st, "USE_STARTDATE").toInt();
    r.START_DATE = dateTime(col(st, "START_DATE"));
    const QVariant time = col(st, "SDL_TIME");
    r.SDL_TIME = time.typeId() == QMetaType::QDateTime ? time.toDateTime().time() : time.toTime();
    r.DAYSOFWEEK = col(st, "DAYSOFWEEK").toString();
    r.MONTHSOFYEAR = col(st, "MONTHSOFYEAR").toString();
    r.SDL_INTERVAL = col(st, "SDL_INTERVAL").toInt();
    r.LASTEXECUTE = dateTime(col(st, "LASTEXECUTE"));
    return r;
}

} // namespace mirellon
