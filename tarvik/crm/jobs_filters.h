#pragma once
// The job scheduler's employee filter and the executors a job editor saves.
#include "tarvik/crm/contact_rules.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

// FILTER_ of the jobs select from the employee check list: item 0 ("all") checked unchecks
// every other item and gives the empty text; otherwise the checked values in list order
// joined by "," (empty when none is checked).
QString JobEmployeeFilter(std::vector<CheckedItem>& items);

// Rewrites the executors of the job whole in tr: every old row goes, one row per employee.
void SaveJobExecutors(fbsql::Connection& db, fbsql::Transaction* tr, std::int64_t eventId,
                      const std::vector<std::int64_t>& employeeIds);

}  // namespace tarvik
