#pragma once
// The rules of the contact chronicle and its editor that do not depend on a window: the
// employee filter text, the time-slot steps of the day view, the right that shows the
// filter, and planning a follow-up contact when a contact is closed.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

// One item of a check-list filter: its value and whether it is checked.
struct CheckedItem {
    QVariant value;
    bool checked = false;
};

// The chronicle's EMPLOYEE_IDS: without the filter the session's employee alone; item 0
// ("all") checked gives the empty text; otherwise the checked values from item 1 on,
// joined by ",".
QString ContactEmployeeFilter(bool filterVisible, std::int64_t sessionEmployeeId, const std::vector<CheckedItem>& items);

// The day view's minutes per slot after a wheel turn with Shift: down (delta < 0) one step
// coarser along 5, 6, 10, 15, 30, 60, up one step finer; other values and a zero delta stay.
int NextSlotMinutes(int minutes, int wheelDelta);

// Whether the user at the workstation holds CAN_CRM_EMPLOYEE_FILTER.
bool CanCrmEmployeeFilter(fbsql::Connection& db, std::int64_t userId, std::int64_t wsId);

// A message plans a follow-up only when it holds something besides spaces and line breaks.
bool MessageAllowsFollowUp(const QString& message);

// The contact being closed with OK, as its editor holds it.
struct ContactRow {
    QVariant id, grpId, orgId, contactId, employeeId;
    QDateTime dateTime;
    QVariant finish;  // QDateTime or Null
    int priority = 1;
    int state = 0;
};

// The contact's duration (finish minus start) in milliseconds, taken when the editor opens;
// 0 without a finish.
std::int64_t ContactDuration(const ContactRow& row);

// What closing with OK does to the contact: with a next-contact time later than the
// contact's start, a follow-up is written at once in a transaction of its own (same folder,
// employee, organisation, person and priority, open, no message, the duration kept when the
// contact has a finish) and the contact becomes done (state 1); a contact with a finish
// keeps its duration from its (possibly moved) start. Returns true when a follow-up was
// planned (the caller then hands back contact id 0).
bool CloseContact(fbsql::Connection& db, ContactRow& row, std::int64_t durationMs, const QVariant& nextTime);

}  // namespace tarvik
