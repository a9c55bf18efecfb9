#pragma once
// The database side of the job scheduler's commands: keeping JOR_JOB_SCHEDULER_LINKS in
// step with the links a job carries on the chart, rebuilding its TASK_LINKS record, and
// the work facts an employee records when he starts and finishes a job.
#include "tarvik/crm/task_links.h"

#include <QSet>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

// What one modification of a job wrote to its link rows.
enum class LinkChange { None, Inserted, Updated, Deleted };

// The stored links of a job in the order the database returns them.
std::vector<JobLink> StoredJobLinks(fbsql::Connection& db, std::int64_t eventId);

// Brings the stored links of job eventId one step towards the links it carries on the chart
// (taskLinks): the first link missing is inserted, else the first whose relation differs is
// updated, else the first stored row that the chart no longer carries is deleted, but only
// when the job it points to is among loadedJobs (a job the current filter left out keeps
// its links). Each statement commits on its own. TASK_LINKS is rebuilt afterwards in tr.
LinkChange SyncEventLinks(fbsql::Connection& db, fbsql::Transaction* tr, std::int64_t eventId,
                          const std::vector<JobLink>& taskLinks, const QSet<std::int64_t>& loadedJobs);

// The end of a link drawn on the chart from job startId to job finishId (-1: no job under
// the mouse): a link to the finish job, start-to-finish, is added to the start job's links
// when both ends are jobs and differ, and not already there. True when a link was added.
bool AddDrawnLink(std::vector<JobLink>& startJobLinks, std::int64_t startId, std::int64_t finishId);

// Writes TASK_LINKS of the job from its stored links: the record in tr, or Null in a
// transaction of its own when there are none.
void RebuildTaskLinks(fbsql::Connection& db, fbsql::Transaction* tr, std::int64_t eventId);

// True when a finish-to-start predecessor of the job is below 100 %.
bool HasIncompletePredecessor(fbsql::Connection& db, std::int64_t eventId);

// The employee's first open fact: its id and its job; both Null when he works on nothing.
struct OpenFact {
    QVariant id;
    QVariant eventId;
};
OpenFact FirstOpenFact(fbsql::Connection& db, std::int64_t employeeId);

// Whether the employee has an open work period on the job.
bool HasOpenFact(fbsql::Connection& db, std::int64_t eventId, std::int64_t employeeId);

// Records a fact (kind 0 opens, 1 closes) and returns the id of the fact row written.
QVariant RecordJobFact(fbsql::Connection& db, std::int64_t eventId, std::int64_t employeeId, int kind);

// Stores the message of a fact in tr.
void SetFactMessage(fbsql::Connection& db, fbsql::Transaction* tr, const QVariant& factId, const QString& message);

}  // namespace tarvik
