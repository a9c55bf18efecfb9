// The contact chronicle's filter, slot steps and right, the follow-up planned when a
// contact is closed, and the job editor's executors, on a database built from db/.
#include "tarvik/crm/contact_rules.h"
#include "tarvik/crm/jobs_filters.h"

#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

namespace tarvik::test {
namespace {

// Wraps a key as a 64-bit QVariant. A plain literal such as id(5) therefore has the same type as a
// database key, both as a bound parameter and as a list entry.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

TEST(EmployeeFilters, JobsAndContactsSendTheCheckedIdsJoinedByOneComma)
{
    // The entry with a null id stands for all employees. Checked, it outranks the others: the
    // filter text is empty, which selects without restriction, and the call also clears the check
    // on 5 in the list passed in.
    std::vector<CheckedItem> all{{QString(), true}, {id(5), true}, {id(7), false}};
    EXPECT_EQ(JobEmployeeFilter(all), QString());
    EXPECT_FALSE(all[1].checked);
    // With the null entry unchecked, the checked ids are joined in list order without blanks: 5
    // and 7 give "5,7", and the unchecked 6 is skipped.
    std::vector<CheckedItem> two{{QString(), false}, {id(5), true}, {id(6), false}, {id(7), true}};
    EXPECT_EQ(JobEmployeeFilter(two), QStringLiteral("5,7"));
    std::vector<CheckedItem> none{{QString(), false}, {id(5), false}};
    EXPECT_EQ(JobEmployeeFilter(none), QString());

    // The contact variant works on a const list, so unlike the job one it leaves the checks alone.
    // Its first argument decides whether the list counts at all: with false, just the own id 5 is
    // sent although 7 is checked too.
    const std::vector<CheckedItem> mine{{QVariant(), false}, {id(5), true}, {id(7), true}, {id(9), false}};
    EXPECT_EQ(ContactEmployeeFilter(true, 5, mine), QStringLiteral("5,7"));
    EXPECT_EQ(ContactEmployeeFilter(false, 5, mine), QStringLiteral("5"));
    EXPECT_EQ(ContactEmployeeFilter(true, 5, {{QVariant(), true}, {id(5), true}}), QString());
}

TEST(EmployeeFilters, ShiftWheelStepsThroughTheSlotSizes)
{
    struct Case {
        int minutes, delta, expected;
    };
    // A negative delta goes to the next larger size of 5, 6, 10, 15, 30, 60 and a positive one to
    // the next smaller. Both ends hold (60 stays 60, 5 stays 5), a delta of 0 changes nothing, and
    // 20, which is not one of the sizes, comes back as it was.
    for (const Case c : {Case{5, -120, 6}, {6, -120, 10}, {10, -120, 15}, {15, -120, 30}, {30, -120, 60}, {60, -120, 60},
                         {60, 120, 30}, {6, 120, 5}, {5, 120, 5}, {15, 0, 15}, {20, -120, 20}}) {
        SCOPED_TRACE(testing::Message() << c.minutes << ' ' << c.delta);
        EXPECT_EQ(NextSlotMinutes(c.minutes, c.delta), c.expected);
    }
}

TEST(EmployeeFilters, OnlyAMessageWithTextPlansAFollowUp)
{
    EXPECT_FALSE(MessageAllowsFollowUp(QString()));
    EXPECT_FALSE(MessageAllowsFollowUp(QStringLiteral("  \r\n \n")));
    EXPECT_TRUE(MessageAllowsFollowUp(QStringLiteral(" \nx")));
    // A tab counts as text, while spaces and line breaks alone do not. A check built on
    // QString::trimmed() would fail here, because it strips the tab as well.
    EXPECT_TRUE(MessageAllowsFollowUp(QStringLiteral("\t")));
}

class ContactsDb : public ::testing::Test {
protected:
    // Must stay declared before conn, whose initializer reads db.embeddedParams(). Members are
    // destroyed in reverse order, so the connection also goes before the database.
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    static constexpr qlonglong kOurs = 913101, kPerson = 913102, kColleague = 913103, kOrg = 913104;

    void SetUp() override
    {
        conn.open();
        // CODE_NAME is the id written as text, so a caption built from it can be predicted from
        // the constant alone.
        for (auto e : {kOurs, kPerson, kColleague})
            run(conn, QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (?, ?)"), {id(e), QString::number(e)});
        run(conn, QStringLiteral("insert into DIC_ORG (ID, NAME) values (?, 'Vatra')"), {id(kOrg)});
    }
    // The tests address the columns by position, r[0][0] to r[0][8], so a change to the select
    // list has to be carried into them. Ordering by ID lets the second follow-up be read as row 1.
    Rows contacts()
    {
        return run(conn, QStringLiteral("select DATE_TIME, DATE_TIME_TO, STATE, PRIORITY_ID, ORG_ID, CONTACT_ID, "
                                        "EMPLOYEE_ID, GRP_ID, MESSAGE_ from JOR_ORG_CHRONICS where EMPLOYEE_ID = ? order by ID"),
                   {id(kOurs)});
    }
};

TEST_F(ContactsDb, AFollowUpKeepsTheDurationAndClosesTheCurrentContact)
{
    const QDateTime start(QDate(2026, 12, 1), QTime(10, 0));
    // This row lives in memory and is never inserted. That is why contacts() later finds a single
    // row, the follow-up.
    ContactRow row{id(1), id(77), id(kOrg), id(kPerson), id(kOurs), start, start.addSecs(45 * 60), 0, 0};
    // Measured before the start is moved. Taken afterwards, with the start at 11:00 and the old
    // finish still at 10:45, it would come out as minus 15 minutes.
    const auto duration = ContactDuration(row);
    EXPECT_EQ(duration, 45 * 60 * 1000);
    // The start moved in the editor: the finish follows it.
    row.dateTime = start.addSecs(3600);
    const QDateTime next(QDate(2026, 12, 8), QTime(15, 30));
    EXPECT_TRUE(CloseContact(conn, row, duration, next));
    EXPECT_EQ(row.state, 1);
    // The finish is the moved start plus the kept duration: 11:00 and 45 minutes give 11:45. The
    // follow-up gets the same length from its own start, 15:30 to 16:15.
    EXPECT_EQ(row.finish.toDateTime(), start.addSecs(3600 + 45 * 60));
    const Rows r = contacts();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toDateTime(), next);
    EXPECT_EQ(r[0][1].toDateTime(), next.addSecs(45 * 60));
    EXPECT_EQ(r[0][2].toInt(), 0);
    EXPECT_EQ(r[0][3].toInt(), 0);
    EXPECT_EQ(r[0][4].toLongLong(), kOrg);
    EXPECT_EQ(r[0][5].toLongLong(), kPerson);
    EXPECT_EQ(r[0][6].toLongLong(), kOurs);
    EXPECT_EQ(r[0][7].toLongLong(), 77);
    // The message belongs to the closed contact and is not carried into the follow-up.
    EXPECT_TRUE(r[0][8].isNull());

    // A next time equal to the start, or none, plans nothing; without a finish the
    // follow-up has none either.
    ContactRow same{id(2), id(77), id(kOrg), QVariant(), id(kOurs), start, QVariant(), 1, 0};
    EXPECT_FALSE(CloseContact(conn, same, 0, start));
    EXPECT_FALSE(CloseContact(conn, same, 0, QVariant()));
    // A refused close leaves the row untouched, state and finish included, so the same row can be
    // closed by the next call.
    EXPECT_EQ(same.state, 0);
    EXPECT_TRUE(same.finish.isNull());
    EXPECT_TRUE(CloseContact(conn, same, 0, next));
    ASSERT_EQ(contacts().size(), 2u);
    EXPECT_TRUE(contacts()[1][1].isNull());
}

TEST_F(ContactsDb, TheChronicleSelectReadsItsEmployeeListAsIntegersOnly)
{
    const QDateTime t(QDate(2026, 12, 2), QTime(9, 0));
    for (auto e : {kOurs, kColleague})
        run(conn, QStringLiteral("execute procedure Z$JOR_ORG_CHRONICS_SCHEDULER_I(null, null, ?, ?, ?, ?, null, null, 0, 1)"),
            {id(kOrg), id(kPerson), id(e), t});
    // The where clause narrows the result to the two employees of this test, so even the
    // unfiltered select can be compared with an exact list.
    auto employees = [&](const QString& filter) {
        std::vector<qlonglong> out;
        for (const auto& r : run(conn, QStringLiteral("select EMPLOYEE_ID, CAPTION from Z$JOR_ORG_CHRONICS_SCHEDULER_SS(?, ?) "
                                                      "where EMPLOYEE_ID in (?, ?) order by EMPLOYEE_ID"),
                                 {filter, id(kOurs), id(kOurs), id(kColleague)})) {
            EXPECT_EQ(r[1].toString(), QStringLiteral("Vatra: %1").arg(kPerson));
            out.push_back(r[0].toLongLong());
        }
        return out;
    };
    EXPECT_EQ(employees(QString()), (std::vector<qlonglong>{kOurs, kColleague}));
    EXPECT_EQ(employees(QString::number(kOurs)), (std::vector<qlonglong>{kOurs}));
    EXPECT_EQ(employees(QStringLiteral("%1,%2").arg(kOurs).arg(kColleague)), (std::vector<qlonglong>{kOurs, kColleague}));
    // Without a comma the whole text is one item, and it is not an integer. A filter with no
    // usable item selects nothing, while an empty filter selects everyone.
    EXPECT_EQ(employees(QStringLiteral("%1) or (1=1").arg(kOurs)), std::vector<qlonglong>{});
    // Items are judged one by one: the first is an integer and counts, "1 or 1=1" is dropped.
    EXPECT_EQ(employees(QStringLiteral("%1,1 or 1=1").arg(kColleague)), (std::vector<qlonglong>{kColleague}));
}

TEST_F(ContactsDb, TheEmployeeFilterRightIsReadForTheGivenUser)
{
    const qlonglong allowed = 913111, refused = 913112, group = 913113;
    for (auto u : {allowed, refused})
        run(conn, QStringLiteral("insert into SEC_USERS (ID, LOGIN) values (?, ?)"), {id(u), QString::number(u)});
    run(conn, QStringLiteral("insert into SEC_GROUPS (ID, NAME) values (?, 'sales')"), {id(group)});
    // Just one of the two users joins the group that holds the privilege. Both are asked about
    // over the same connection, so the answer has to come from the user id passed in.
    run(conn, QStringLiteral("insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (?, ?)"), {id(allowed), id(group)});
    run(conn, QStringLiteral("insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE) values "
                             "(?, 'CAN_CRM_EMPLOYEE_FILTER', 1)"),
        {id(group)});
    EXPECT_TRUE(CanCrmEmployeeFilter(conn, allowed, 1));
    EXPECT_FALSE(CanCrmEmployeeFilter(conn, refused, 1));
}

TEST_F(ContactsDb, SavingAJobRewritesItsExecutorsWhole)
{
    const qlonglong job = run(conn, QStringLiteral("insert into JOR_JOB_SCHEDULER (CREATER_ID, CAPTION) values (?, 'x') "
                                                   "returning ID"),
                              {id(kOurs)})[0][0]
                              .toLongLong();
    auto executors = [&] {
        std::vector<qlonglong> out;
        for (const auto& r : run(conn, QStringLiteral("select EMPLOYEE_ID from JOR_JOB_EMPLOYEE where EVENT_ID = ? "
                                                      "order by EMPLOYEE_ID"),
                                 {id(job)}))
            out.push_back(r[0].toLongLong());
        return out;
    };
    SaveJobExecutors(conn, nullptr, job, {kOurs, kColleague});
    EXPECT_EQ(executors(), (std::vector<qlonglong>{kOurs, kColleague}));
    // The list replaces the stored set: two executors go and one comes. Merging would leave three
    // rows here, and the empty list below would then remove nobody.
    SaveJobExecutors(conn, nullptr, job, {kPerson});
    EXPECT_EQ(executors(), (std::vector<qlonglong>{kPerson}));
    SaveJobExecutors(conn, nullptr, job, {});
    EXPECT_TRUE(executors().empty());
}

}  // namespace
}  // namespace tarvik::test
