/*
 * Keeps the link rows of a job in step with the chart, mirrors them into the job's TASK_LINKS, and
 * handles the work facts of an employee. A drawn link goes from AddDrawnLink, which changes just
 * the list in memory, to SyncEventLinks, which writes at most one link row per call, and on to
 * RebuildTaskLinks, which encodes what the table then holds. Nothing is remembered between calls.
 */
#include "tarvik/crm/jobs_links.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"

namespace tarvik {

namespace {

}  // namespace

std::vector<JobLink> StoredJobLinks(fbsql::Connection& db, std::int64_t eventId)
{
    TResults rows;
    DBSelectRows(db, QStringLiteral("select LINK_ID, RELATION_ID from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = :EVENT_ID"),
                 {id64(eventId)}, rows);
    std::vector<JobLink> out;
    out.reserve(rows.size());
    for (const auto& r : rows)
        out.push_back({r.value(0).toLongLong(), std::uint8_t(r.value(1).toInt())});
    return out;
}

LinkChange SyncEventLinks(fbsql::Connection& db, fbsql::Transaction* tr, std::int64_t eventId,
                          const std::vector<JobLink>& taskLinks, const QSet<std::int64_t>& loadedJobs)
{
    LinkChange change = LinkChange::None;
    // The first difference ends the step, so several changes take several calls. With links 5 and
    // 7 carried and 5 and 9 stored, the first call inserts 7 and the next deletes 9, provided job
    // 9 is loaded.
    for (const JobLink& l : taskLinks) {
        const QVariant rel = DBExecValue(
            db, QStringLiteral("select RELATION_ID from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = :EVENT_ID and LINK_ID = :LINK_ID"),
            {id64(eventId), id64(l.linkId)});
        // Null is read as "no such row". The write below leaves tr out because RebuildTaskLinks
        // reads the rows back without tr, and would miss a row still uncommitted in it.
        if (rel.isNull()) {
            DBExecValue(db,
                        QStringLiteral("insert into JOR_JOB_SCHEDULER_LINKS(EVENT_ID, LINK_ID, RELATION_ID) values "
                                       "(:EVENT_ID, :LINK_ID, :RELATION_ID)"),
                        {id64(eventId), id64(l.linkId), int(l.relation)});
            change = LinkChange::Inserted;
            break;
        }
        if (rel.toInt() != int(l.relation)) {
            DBExecValue(db,
                        QStringLiteral("update JOR_JOB_SCHEDULER_LINKS set RELATION_ID = :RELATION_ID where "
                                       "EVENT_ID = :EVENT_ID and LINK_ID = :LINK_ID"),
                        {int(l.relation), id64(eventId), id64(l.linkId)});
            change = LinkChange::Updated;
            break;
        }
    }
    // Stored rows are compared only when each carried link is already stored with the right
    // relation.
    if (change == LinkChange::None) {
        QSet<std::int64_t> carried;
        for (const JobLink& l : taskLinks)
            carried.insert(l.linkId);
        for (const JobLink& s : StoredJobLinks(db, eventId)) {
            if (carried.contains(s.linkId) || !loadedJobs.contains(s.linkId))
                continue;
            DBExecValue(db,
                        QStringLiteral("delete from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = :EVENT_ID and LINK_ID = :LINK_ID"),
                        {id64(eventId), id64(s.linkId)});
            change = LinkChange::Deleted;
            break;
        }
    }
    // Runs even when nothing changed. The record is built from the stored rows and not from
    // taskLinks, so between two steps it shows the table's state.
    RebuildTaskLinks(db, tr, eventId);
    return change;
}

bool AddDrawnLink(std::vector<JobLink>& startJobLinks, std::int64_t startId, std::int64_t finishId)
{
    if (startId < 0 || finishId < 0 || startId == finishId)
        return false;
    // The relation is not compared: a link already leading to finishId blocks the new one and
    // keeps its own relation.
    for (const JobLink& l : startJobLinks)
        if (l.linkId == finishId)
            return false;
    startJobLinks.push_back({finishId, std::uint8_t(JobRelation::StartToFinish)});
    return true;
}

void RebuildTaskLinks(fbsql::Connection& db, fbsql::Transaction* tr, std::int64_t eventId)
{
    const std::vector<JobLink> links = StoredJobLinks(db, eventId);
    if (links.empty()) {
        DBExecValue(db, QStringLiteral("update JOR_JOB_SCHEDULER set TASK_LINKS = null where ID = :ID"), {id64(eventId)});
        return;
    }
    // The blob binds to the statement's first parameter.
    DBExecValue(db, QStringLiteral("update JOR_JOB_SCHEDULER set TASK_LINKS = :TASK_LINKS where ID = :ID"),
                {EncodeTaskLinks(links), id64(eventId)}, tr);
}

bool HasIncompletePredecessor(fbsql::Connection& db, std::int64_t eventId)
{
    // The link is read from its far end: the job asked about is LINK_ID, and EVENT_ID is its
    // predecessor. A predecessor whose TASK_COMPLETE is Null does not count, since in SQL Null <
    // 100 is not true.
    return !DBExecValue(db,
                        QStringLiteral("select JSL.EVENT_ID FROM JOR_JOB_SCHEDULER_LINKS JSL, JOR_JOB_SCHEDULER JS where "
                                       "JSL.LINK_ID = :LINK_ID and JSL.RELATION_ID = :RELATION_ID and JSL.EVENT_ID = JS.ID "
                                       "and JS.TASK_COMPLETE < 100"),
                        {id64(eventId), 0})
                .isNull();
}

OpenFact FirstOpenFact(fbsql::Connection& db, std::int64_t employeeId)
{
    TResults rows;
    DBSelectRows(db,
                 QStringLiteral("select ID, EVENT_ID, EMPLOYEE_ID from JOR_JOB_CHRONICS_FACT where FINISH is NULL and "
                                "EMPLOYEE_ID = :EMPLOYEE_ID"),
                 {id64(employeeId)}, rows);
    if (rows.empty())
        return {};
    // The select has no order, so with several open facts the one taken is whichever the database
    // returns first.
    return {rows.front().value(0), rows.front().value(1)};
}

bool HasOpenFact(fbsql::Connection& db, std::int64_t eventId, std::int64_t employeeId)
{
    return !DBExecValue(db,
                        QStringLiteral("select START_ from JOR_JOB_CHRONICS_FACT where EVENT_ID = :EVENT_ID and "
                                       "EMPLOYEE_ID = :EMPLOYEE_ID and FINISH is NULL"),
                        {id64(eventId), id64(employeeId)})
                .isNull();
}

QVariant RecordJobFact(fbsql::Connection& db, std::int64_t eventId, std::int64_t employeeId, int kind)
{
    // Runs without the caller's transaction, unlike SetFactMessage, so rolling back the caller's
    // transaction does not take the fact back.
    return DBExecValue(db, QStringLiteral("select * from Z$JOR_JOB_FACT_I(:EVENT_ID, :EMPLOYEE_ID, :TYPE)"),
                       {id64(eventId), id64(employeeId), kind});
}

void SetFactMessage(fbsql::Connection& db, fbsql::Transaction* tr, const QVariant& factId, const QString& message)
{
    DBExecValue(db, QStringLiteral("update JOR_JOB_CHRONICS_FACT set MESSAGE_ = :MESSAGE_ where ID = :ID"),
                {message, factId}, tr);
}

}  // namespace tarvik
