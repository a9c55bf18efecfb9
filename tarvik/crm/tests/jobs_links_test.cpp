// The scheduler's jobs in a database built from db/: link rows kept in step with the chart,
// the TASK_LINKS record rebuilt from them, the jobs select with its employee filter, and
// the work facts of starting and finishing.
#include "tarvik/crm/jobs_links.h"

#include "common/sql/sql_helpers.h"
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

namespace tarvik::test {
namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Each test gets its own database with three employees. Jobs are created per test through job(),
// and the other helpers read back what the calls under test wrote.
class JobsDb : public ::testing::Test {
protected:
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    static constexpr qlonglong kAnna = 913005, kBohdan = 913007, kOther = 913009;

    void SetUp() override
    {
        conn.open();
        for (auto [e, name] : {std::pair{kAnna, "Anna"}, {kBohdan, "Bohdan"}, {kOther, "Olena"}})
            run(conn, QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (?, ?)"), {id(e), QString::fromLatin1(name)});
    }
    // The percentage in complete is what marks a job as done, at 100. START_ is now and FINISH one
    // day later, since Firebird counts a number added to a timestamp in days. Returns the
    // generated ID.
    qlonglong job(qlonglong creator, int complete = 0, const char* caption = "job")
    {
        return run(conn,
                   QStringLiteral("insert into JOR_JOB_SCHEDULER (CREATER_ID, CAPTION, TASK_COMPLETE, START_, FINISH) "
                                  "values (?, ?, ?, current_timestamp, current_timestamp + 1) returning ID"),
                   {id(creator), QString::fromLatin1(caption), complete})[0][0]
            .toLongLong();
    }
    // EVENT_ID is the job a link starts from and LINK_ID the one it leads to. Sorting by LINK_ID
    // lets whole results be compared with literal rows.
    Rows linkRows(qlonglong ev)
    {
        return run(conn, QStringLiteral("select LINK_ID, RELATION_ID from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = ? "
                                        "order by LINK_ID"),
                   {id(ev)});
    }
    QVariant taskLinks(qlonglong ev)
    {
        return run(conn, QStringLiteral("select TASK_LINKS from JOR_JOB_SCHEDULER where ID = ?"), {id(ev)})[0][0];
    }
    // The flags work by leaving out: 1 in showComplete drops jobs at 100 percent, 1 in showChecked
    // drops those with IS_CHECKED set, and 0 keeps both kinds.
    std::vector<qlonglong> selected(qlonglong employee, const QString& filter, int showComplete = 0, int showChecked = 0)
    {
        std::vector<qlonglong> out;
        for (const auto& r : run(conn, QStringLiteral("select R_ID from Z$JOR_JOB_SCHEDULER_S(?, ?, ?, ?) order by R_ID"),
                                 {id(employee), filter, showComplete, showChecked}))
            out.push_back(r[0].toLongLong());
        return out;
    }
};

TEST_F(JobsDb, EachModificationWritesAtMostOneLinkChangeAndRebuildsTheRecord)
{
    const qlonglong a = job(kAnna), b = job(kAnna), c = job(kAnna), far = job(kOther);
    // The jobs the chart is showing, without far. SyncEventLinks needs this set to tell a link the
    // user removed from one the chart could not show: a row that leads outside the set is not
    // deleted for being absent from the chart.
    const QSet<std::int64_t> loaded{a, b, c};

    // A link drawn from a to b: the chart carries it start-to-finish, one row is added.
    // Drawn onto itself or onto empty space, nothing.
    std::vector<JobLink> drawn;
    EXPECT_FALSE(AddDrawnLink(drawn, a, a));
    EXPECT_FALSE(AddDrawnLink(drawn, a, -1));
    EXPECT_FALSE(AddDrawnLink(drawn, -1, b));
    EXPECT_TRUE(AddDrawnLink(drawn, a, b));
    // The same link a second time is refused, so the list keeps one entry for the pair and the
    // comparison below finds exactly {b, 3}.
    EXPECT_FALSE(AddDrawnLink(drawn, a, b));
    EXPECT_EQ(drawn, (std::vector<JobLink>{{b, 3}}));
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, drawn, loaded), LinkChange::Inserted);
    EXPECT_EQ(linkRows(a), (Rows{{id(b), 3}}));
    // The record was rewritten by the same SyncEventLinks call that added the row; no separate
    // rebuild is needed on this path.
    EXPECT_EQ(taskLinks(a).toByteArray(), EncodeTaskLinks({{b, 3}}));

    // Two new links and a changed relation at once: one step a modification.
    run(conn, QStringLiteral("insert into JOR_JOB_SCHEDULER_LINKS (EVENT_ID, LINK_ID, RELATION_ID) values (?, ?, 0)"),
        {id(a), id(far)});
    // Compared with the rows, b changes from relation 3 to 0, c is missing and far already
    // matches. The first call updates b, the second inserts c, and the third finds no difference
    // and returns None. It takes one call per difference before the rows equal the chart.
    const std::vector<JobLink> chart{{b, 0}, {c, 1}, {far, 0}};
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, chart, loaded), LinkChange::Updated);
    EXPECT_EQ(linkRows(a), (Rows{{id(b), 0}, {id(far), 0}}));
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, chart, loaded), LinkChange::Inserted);
    EXPECT_EQ(linkRows(a).size(), 3u);
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, chart, loaded), LinkChange::None);
    EXPECT_EQ(DecodeTaskLinks(taskLinks(a).toByteArray())->size(), 3u);

    // Links removed on the chart go one a modification; the one to a job the filter left
    // out stays.
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, {}, loaded), LinkChange::Deleted);
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, {}, loaded), LinkChange::Deleted);
    EXPECT_EQ(SyncEventLinks(conn, nullptr, a, {}, loaded), LinkChange::None);
    // The two Deleted results were b and c. The row to far survives an empty chart, and the record
    // still lists it.
    EXPECT_EQ(linkRows(a), (Rows{{id(far), 0}}));
    EXPECT_EQ(taskLinks(a).toByteArray(), EncodeTaskLinks({{far, 0}}));

    // No rows left: the record is Null.
    run(conn, QStringLiteral("delete from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = ?"), {id(a)});
    // The rows were deleted here by plain SQL, past SyncEventLinks, so the rebuild is called
    // directly.
    RebuildTaskLinks(conn, nullptr, a);
    EXPECT_TRUE(taskLinks(a).isNull());
}

TEST_F(JobsDb, OnlyAnIncompleteFinishToStartPredecessorBlocksTheStart)
{
    // The link is stored with the predecessor: EVENT_ID is pre and LINK_ID is next. The check for
    // next therefore has to look for rows that lead to it, not for its own.
    const qlonglong pre = job(kAnna, 40), next = job(kAnna);
    EXPECT_FALSE(HasIncompletePredecessor(conn, next));
    run(conn, QStringLiteral("insert into JOR_JOB_SCHEDULER_LINKS (EVENT_ID, LINK_ID, RELATION_ID) values (?, ?, 3)"),
        {id(pre), id(next)});
    // Relation 3 does not block although pre stands at 40 percent. With relation 0 the same row
    // does, until pre reaches 100.
    EXPECT_FALSE(HasIncompletePredecessor(conn, next));
    run(conn, QStringLiteral("update JOR_JOB_SCHEDULER_LINKS set RELATION_ID = 0 where EVENT_ID = ?"), {id(pre)});
    EXPECT_TRUE(HasIncompletePredecessor(conn, next));
    run(conn, QStringLiteral("update JOR_JOB_SCHEDULER set TASK_COMPLETE = 100 where ID = ?"), {id(pre)});
    EXPECT_FALSE(HasIncompletePredecessor(conn, next));
}

TEST_F(JobsDb, FactsOpenAndCloseWorkPeriodsOfTheEmployee)
{
    const qlonglong first = job(kAnna), second = job(kAnna);
    EXPECT_TRUE(FirstOpenFact(conn, kAnna).id.isNull());
    // The last argument is the action: 0 opens a period, 1 closes the open one. The result is the
    // ID of the fact concerned, or Null when there was none to close.
    const QVariant opened = RecordJobFact(conn, first, kAnna, 0);
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(HasOpenFact(conn, first, kAnna));
    EXPECT_FALSE(HasOpenFact(conn, first, kBohdan));
    const OpenFact running = FirstOpenFact(conn, kAnna);
    EXPECT_EQ(running.id.toLongLong(), opened.toLongLong());
    EXPECT_EQ(running.eventId.toLongLong(), first);
    // Opening a period also stamps the actual start on the job itself.
    EXPECT_FALSE(run(conn, QStringLiteral("select ACTUAL_START from JOR_JOB_SCHEDULER where ID = ?"), {id(first)})[0][0].isNull());

    // Switching to the second job closes the first period, keeps its message, opens the new one.
    EXPECT_EQ(RecordJobFact(conn, first, kAnna, 1).toLongLong(), opened.toLongLong());
    // Closing returned the ID that opening gave, so the message can still be put on the period
    // after it has ended.
    SetFactMessage(conn, nullptr, opened, QStringLiteral("half the wall painted"));
    RecordJobFact(conn, second, kAnna, 0);
    // The finish is reduced to a yes or no, because its exact time depends on when the test runs.
    // Ordering by ID puts the first job's period ahead of the second's.
    const Rows facts = run(conn, QStringLiteral("select EVENT_ID, FINISH is not null, MESSAGE_ from JOR_JOB_CHRONICS_FACT "
                                                "where EMPLOYEE_ID = ? order by ID"),
                           {id(kAnna)});
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0][0].toLongLong(), first);
    EXPECT_TRUE(facts[0][1].toBool());
    EXPECT_EQ(facts[0][2].toString(), QStringLiteral("half the wall painted"));
    EXPECT_EQ(facts[1][0].toLongLong(), second);
    EXPECT_FALSE(facts[1][1].toBool());
    // The closed period is passed over although it has the lower ID.
    EXPECT_EQ(FirstOpenFact(conn, kAnna).eventId.toLongLong(), second);

    // Closing with nothing open writes nothing and returns no fact.
    EXPECT_TRUE(RecordJobFact(conn, first, kAnna, 1).isNull());
    // An action of 7 raises an error in the procedure instead of being taken for an opening or a
    // closing.
    EXPECT_FALSE(errorOf(conn, QStringLiteral("select * from Z$JOR_JOB_FACT_I(?, ?, 7)"), {id(first), id(kAnna)}).isEmpty());
}

TEST_F(JobsDb, TheEmployeeFilterIsReadAsIntegersOnly)
{
    // Created in the order in which the cases list them; selected() sorts by R_ID, so the vectors
    // compare directly.
    const qlonglong ofAnna = job(kAnna), ofBohdan = job(kBohdan), ofOther = job(kOther);
    const qlonglong done = job(kAnna, 100);
    run(conn, QStringLiteral("update JOR_JOB_SCHEDULER set IS_CHECKED = 1 where ID = ?"), {id(ofBohdan)});
    // An executor makes a job his too.
    run(conn, QStringLiteral("insert into JOR_JOB_EMPLOYEE (EVENT_ID, EMPLOYEE_ID) values (?, ?)"), {id(ofOther), id(kBohdan)});
    const auto two = QStringLiteral("%1,%2").arg(kAnna).arg(kBohdan);
    struct Case {
        QString filter;
        int showComplete, showChecked;
        std::vector<qlonglong> jobs;
    };
    // ofOther turns up wherever Bohdan is in the filter, through the executor row and not its
    // creator. In " 913007 , x ," the blanks are ignored and both "x" and the empty last item are
    // dropped, which leaves Bohdan. A text without a single integer item gives an empty result.
    const Case cases[] = {
        {two, 0, 0, {ofAnna, ofBohdan, ofOther, done}},
        {QString::number(kAnna), 0, 0, {ofAnna, done}},
        {QString::number(kAnna), 1, 0, {ofAnna}},
        {two, 0, 1, {ofAnna, ofOther, done}},
        {QStringLiteral(" %1 , x ,").arg(kBohdan), 0, 0, {ofBohdan, ofOther}},
        {QStringLiteral("%1) or (1=1").arg(kAnna), 0, 0, {}},
        {QStringLiteral("%1,0 or 1=1").arg(kAnna), 0, 0, {ofAnna, done}},
        {QStringLiteral("';delete from JOR_JOB_SCHEDULER;--"), 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        // The employee argument stays kAnna throughout, even where the filter names Bohdan alone
        // and none of Anna's jobs come back. With a filter given, the filter decides.
        EXPECT_EQ(selected(kAnna, c.filter, c.showComplete, c.showChecked), c.jobs);
    }
    // No filter: every job of the test; the text that looked like a statement deleted nothing.
    std::vector<qlonglong> ours;
    // Without a filter the select is not limited to jobs made here, so these four are picked out
    // by id before counting.
    for (qlonglong j : selected(kAnna, QString()))
        if (j == ofAnna || j == ofBohdan || j == ofOther || j == done)
            ours.push_back(j);
    EXPECT_EQ(ours.size(), 4u);
    // Counted in the table itself and not through the select: two jobs by Anna and one each by the
    // other two make 4.
    EXPECT_EQ(run(conn, QStringLiteral("select count(*) from JOR_JOB_SCHEDULER where CREATER_ID in (?, ?, ?)"),
                  {id(kAnna), id(kBohdan), id(kOther)})[0][0]
                  .toInt(),
              4);
}

}  // namespace
}  // namespace tarvik::test
