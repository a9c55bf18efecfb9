/*
 * Works out the employee filter text, the day view's slot size, the filter right and what closing
 * a contact does, with values passed in instead of read from controls. The duration from
 * ContactDuration has to be taken before the start is moved, because CloseContact rebuilds the
 * finish from it. CloseContact changes the caller's row in place and writes only the follow-up, so
 * saving the row stays with the caller.
 */
#include "tarvik/crm/contact_rules.h"

#include "common/sql/sql_helpers.h"

#include <QStringList>

#include <array>

namespace tarvik {

QString ContactEmployeeFilter(bool filterVisible, std::int64_t sessionEmployeeId, const std::vector<CheckedItem>& items)
{
    if (!filterVisible)
        return QString::number(sessionEmployeeId);
    if (!items.empty() && items.front().checked)
        return {};
    QStringList ids;
    // Item 0 is "all" and has no id to add. With 5 and 7 checked the text is "5,7"; with nothing
    // checked it is empty, the same as for "all".
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].checked && !items[i].value.isNull())
            ids << QString::number(items[i].value.toLongLong());
    return ids.join(QLatin1Char(','));
}

int NextSlotMinutes(int minutes, int wheelDelta)
{
    static constexpr std::array<int, 6> steps{5, 6, 10, 15, 30, 60};
    if (wheelDelta == 0)
        return minutes;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != minutes)
            continue;
        // From 15, a negative delta gives 30 and a positive one 10; 60 and 5 are the ends and
        // stay.
        if (wheelDelta < 0)
            return i + 1 < steps.size() ? steps[i + 1] : minutes;
        return i > 0 ? steps[i - 1] : minutes;
    }
    return minutes;
}

bool CanCrmEmployeeFilter(fbsql::Connection& db, std::int64_t userId, std::int64_t wsId)
{
    return DBExecValue(db, QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
                       {QVariant::fromValue<qlonglong>(userId), QVariant::fromValue<qlonglong>(wsId),
                        QStringLiteral("CAN_CRM_EMPLOYEE_FILTER")})
               .toInt()
           == 1;
}

bool MessageAllowsFollowUp(const QString& message)
{
    for (const QChar c : message)
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char(' '))
            return true;
    return false;
}

std::int64_t ContactDuration(const ContactRow& row)
{
    if (row.finish.isNull() || !row.dateTime.isValid())
        return 0;
    return row.dateTime.msecsTo(row.finish.toDateTime());
}

bool CloseContact(fbsql::Connection& db, ContactRow& row, std::int64_t durationMs, const QVariant& nextTime)
{
    bool planned = false;
    const QDateTime next = nextTime.isNull() ? QDateTime() : nextTime.toDateTime();
    // The comparison is strict: a next time equal to the start plans nothing and leaves the state
    // alone.
    if (next.isValid() && next > row.dateTime) {
        const QVariant nextFinish = row.finish.isNull() ? QVariant() : QVariant(next.addMSecs(durationMs));
        DBExecValue(db,
                    QStringLiteral("execute procedure Z$JOR_ORG_CHRONICS_SCHEDULER_I(:ID, :GRP_ID, :ORG_ID, :CONTACT_ID, "
                                   ":EMPLOYEE_ID, :DATE_TIME, :FINISH_ID, :MESSAGE_, :STATE_ID, :PRIORITY_ID)"),
                    {QVariant(), row.grpId, row.orgId, row.contactId, row.employeeId, next, nextFinish, QVariant(), 0,
                     row.priority});
        row.state = 1;
        planned = true;
    }
    // Runs with or without a follow-up: 10:00 to 10:30 moved to 11:00 ends at 11:30.
    if (!row.finish.isNull())
        row.finish = row.dateTime.addMSecs(durationMs);
    return planned;
}

}  // namespace tarvik
