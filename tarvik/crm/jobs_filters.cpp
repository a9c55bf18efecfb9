/*
 * Turns the checked items of the employee list into filter text, and replaces a job's executor
 * rows. The two functions share no state.
 */
#include "tarvik/crm/jobs_filters.h"

#include "common/sql/sql_helpers.h"

#include <QStringList>

namespace tarvik {

QString JobEmployeeFilter(std::vector<CheckedItem>& items)
{
    if (!items.empty() && items.front().checked) {
        for (std::size_t i = 1; i < items.size(); ++i)
            items[i].checked = false;
        return {};
    }
    QStringList ids;
    // Starts past the "all" item and skips a checked item with a Null value: 4 and 9 checked give
    // "4,9".
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].checked && !items[i].value.isNull())
            ids << QString::number(items[i].value.toLongLong());
    return ids.join(QLatin1Char(','));
}

void SaveJobExecutors(fbsql::Connection& db, fbsql::Transaction* tr, std::int64_t eventId,
                      const std::vector<std::int64_t>& employeeIds)
{
    const QVariant ev = QVariant::fromValue<qlonglong>(eventId);
    // The delete and the inserts run in tr, whose commit is left to the caller.
    DBExecValue(db, QStringLiteral("delete from JOR_JOB_EMPLOYEE where EVENT_ID = :EVENT_ID"), {ev}, tr);
    for (const std::int64_t e : employeeIds)
        DBExecValue(db, QStringLiteral("insert into JOR_JOB_EMPLOYEE(EVENT_ID, EMPLOYEE_ID) values (:EVENT_ID, :EMPLOYEE_ID)"),
                    {ev, QVariant::fromValue<qlonglong>(e)}, tr);
}

}  // namespace tarvik
