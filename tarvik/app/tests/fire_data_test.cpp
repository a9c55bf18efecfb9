/*
 * Checks the lookups that TFireData answers from data loaded out of the database: messages, stored
 * SQL, privileges and user entries. A typical test commits its rows through the fixture's sql(),
 * loads a cache from the settings file the fixture wrote, and compares the lookups with those
 * rows. Init loads before it returns, while Start loads on another thread and Finish ends that
 * load. Privilege answers depend on the current session as well, so the fixture resets it before
 * and after a test. The last tests cover the threaded load: reads that wait, an abandoned load,
 * and errors handed back to the starting thread.
 */
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/session.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

// GoogleTest builds a new fixture object for each test, so m_db and the rows a test adds do not
// carry over to the next one.
class Caches : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is closed when f goes out of scope at the end of SetUp, so its text is on disk
        // before a test hands the path to Init or Start.
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + m_db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // The session is not part of the fixture and outlives it; without this reset a user or
        // admin flag set elsewhere would change the privilege answers.
        CurrentSession().setUserID(0);
        CurrentSession().setIsAdmin(false);
    }
    void TearDown() override
    {
        // Reset again for tests in the same process that do not use this fixture.
        CurrentSession().setUserID(0);
        CurrentSession().setIsAdmin(false);
    }
    QString ini() const { return QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")); }

    // Runs the statements in order on a connection of its own, in one transaction. The commit
    // comes after the last of them, so a statement that throws leaves none of the batch committed.
    void sql(const QStringList& statements)
    {
        fbsql::Connection c(m_db.embeddedParams());
        c.open();
        fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
        for (const QString& s : statements) {
            fbsql::Statement st(c, tr, s);
            st.execute();
        }
        // Without the commit a cache loading over its own connection would not see the rows.
        tr.commit();
    }

    TempDatabase m_db;
};

}  // namespace

TEST_F(Caches, MessagesByLanguageAndKeyNeverCollide)
{
    // Language 1 with key '0x' and language 10 with key 'x' both read "10x" when number and key
    // are simply joined, so a cache keyed that way would mix up the two texts.
    sql({QStringLiteral("insert into LNG_LANGUAGES (ID, NAME, CODE) values (10, 'Ten', 'x10')"),
         QStringLiteral("insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'only1', 'one')"),
         QStringLiteral("insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, '0x', 'glued one')"),
         QStringLiteral("insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (10, 'x', 'glued ten')"),
         QStringLiteral("insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nulltext', null)")});
    TFireData cache;
    cache.Init(ini());
    EXPECT_EQ(cache.GetDataMessage(1, QStringLiteral("only1")).toString(), QStringLiteral("one"));
    // The text exists for language 1 alone; asked for in language 2, the lookup falls back to the
    // key itself and not to another language.
    EXPECT_EQ(cache.GetDataMessage(2, QStringLiteral("only1")).toString(), QStringLiteral("only1"));
    EXPECT_EQ(cache.GetDataMessage(1, QStringLiteral("0x")).toString(), QStringLiteral("glued one"));
    EXPECT_EQ(cache.GetDataMessage(10, QStringLiteral("x")).toString(), QStringLiteral("glued ten"));
    // A stored null is a found message and comes back as null, unlike a missing one, which comes
    // back as its key.
    EXPECT_TRUE(cache.GetDataMessage(1, QStringLiteral("nulltext")).isNull());
    EXPECT_EQ(cache.GetDataMessage(1, QStringLiteral("missing")).toString(), QStringLiteral("missing"));
    // The loading went on past the glued pair: later caches are filled too.
    EXPECT_NE(cache.GetDataMessage(2, QStringLiteral("connectedto")).toString(), QStringLiteral("connectedto"));
}

TEST_F(Caches, StoredSqlOfAFrameWithOnlySelectAndRefresh)
{
    // Form 'fT' with query 'frA' and form 'fTf' with query 'rA' both join to "fTfrA", so the pair
    // must be told apart as two names. SQL_TYPE 1 fills Select and 5 fills Refresh.
    sql({QStringLiteral("insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT', 'frA', 1, 'select 1')"),
         QStringLiteral("insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT', 'frA', 5, 'select 5')"),
         QStringLiteral("insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTf', 'rA', 1, 'other')")});
    TFireData cache;
    cache.Init(ini());
    const TSQLQuery* q = cache.GetSQLQuery(QStringLiteral("fT"), QStringLiteral("frA"));
    // An unknown pair gives a null pointer, as the last check shows, so the pointer is tested
    // before its fields are read.
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Select, QStringLiteral("select 1"));
    EXPECT_EQ(q->Refresh, QStringLiteral("select 5"));
    EXPECT_TRUE(q->Insert.isEmpty() && q->Update.isEmpty() && q->Delete.isEmpty());
    EXPECT_EQ(cache.GetSQLQuery(QStringLiteral("fTf"), QStringLiteral("rA"))->Select, QStringLiteral("other"));
    EXPECT_EQ(cache.GetSQLQuery(QStringLiteral("fT"), QStringLiteral("none")), nullptr);
}

TEST_F(Caches, RightsMergeOverGroupsAndFollowTheLogin)
{
    // User 2 (waiter, group 2: no back office) also joins group 3 (back office allowed).
    sql({QStringLiteral("insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (2, 3)")});
    TFireData cache;
    cache.Init(ini());
    EXPECT_FALSE(cache.GetFrontPrivileges(QStringLiteral("IS_BACK_ALLOW")));  // before login
    // Changing the session's user is enough to change the answers; the cache is not loaded again
    // in this test.
    CurrentSession().setUserID(2);
    // The name is given in lower case here and in upper case elsewhere: case does not matter.
    EXPECT_TRUE(cache.GetFrontPrivileges(QStringLiteral("is_back_allow")));
    EXPECT_TRUE(cache.GetFrontPrivileges(QStringLiteral("IS_FRONT_OPERATOR")));
    EXPECT_FALSE(cache.GetFrontPrivileges(QStringLiteral("IS_FRONT_ADMIN")));
    // GROUP_ID is not a right, so it answers false even for a user who belongs to groups.
    EXPECT_FALSE(cache.GetFrontPrivileges(QStringLiteral("GROUP_ID")));
    EXPECT_TRUE(cache.GetShopPrivileges(QStringLiteral("IS_SHOP_CASHIER")));
    EXPECT_FALSE(cache.GetHotelPrivileges(QStringLiteral("IS_HOTEL_ADMIN")));
    CurrentSession().setUserID(3);
    EXPECT_FALSE(cache.GetFrontPrivileges(QStringLiteral("IS_FRONT_ADMIN")));
    // The admin flag overrides the stored rights: the right just refused to user 3 is granted, and
    // so is a name that matches no column.
    CurrentSession().setIsAdmin(true);
    EXPECT_TRUE(cache.GetFrontPrivileges(QStringLiteral("IS_FRONT_ADMIN")));
    EXPECT_TRUE(cache.GetHotelPrivileges(QStringLiteral("NO_COLUMN_HAS_THIS_NAME")));
}

TEST_F(Caches, ReloadDropsADeletedUserFunction)
{
    sql({QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (1, 'fDICfrGrid', 'First')"),
         QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (2, 'fDICfrGrid', 'Second')"),
         QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (3, 'fJORfrGrid', 'Third')")});
    TFireData cache;
    cache.Init(ini());
    auto list = cache.GetUserFunctions(QStringLiteral("fDICfrGrid"));
    // ASSERT and not EXPECT, because the lines below index the list and must not run on a shorter
    // one.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].ID, 1);
    EXPECT_EQ(list[1].Name, QStringLiteral("Second"));
    list.clear();  // the caller's list: the cache keeps its own
    EXPECT_EQ(cache.GetUserFunctions(QStringLiteral("fDICfrGrid")).size(), 2);
    EXPECT_TRUE(cache.GetUserFunctions(QStringLiteral("fNONE")).isEmpty());

    // Row 2 belongs to the form reloaded next and row 3 to another form. The single reload below
    // has to drop both, so it is not limited to the form it is given.
    sql({QStringLiteral("delete from FD_USER_FUNCTIONS where ID in (2, 3)")});
    cache.UpdateUserFunctions(QStringLiteral("fDICfrGrid"));
    ASSERT_EQ(cache.GetUserFunctions(QStringLiteral("fDICfrGrid")).size(), 1);
    EXPECT_TRUE(cache.GetUserFunctions(QStringLiteral("fJORfrGrid")).isEmpty());
}

TEST_F(Caches, MissingSettingsFileReportsTheConnectionErrorAndLeavesCachesEmpty)
{
    int errors = 0;
    TFireData cache;
    // The sink is set before Init so that it receives the failed connection; Init itself returns
    // normally and lookups fall back to their keys.
    cache.setErrorSink([&](const fbsql::Error&) { ++errors; });
    cache.Init(QDir(m_db.dir()).filePath(QStringLiteral("none.ini")));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(cache.GetDataMessage(2, QStringLiteral("connectedto")).toString(), QStringLiteral("connectedto"));
}

// Loaded on a thread of its own: a read made at once (the load has not even attached yet)
// waits for it and gets the loaded value, on the starting thread and on another one; what
// the load reports reaches the sinks on the starting thread only.
TEST_F(Caches, ReadsDuringALoadOnItsOwnThreadWaitForTheLoadedValues)
{
    // One row each for messages, stored SQL and user imports, so the reads below wait on different
    // steps of the load.
    sql({QStringLiteral("insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'early', 'loaded')"),
         QStringLiteral("insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT', 'frA', 1, 'select 1')"),
         QStringLiteral("insert into FD_USER_IMPORT (ID, FORM_NAME, NAME) values (9, 'fImp', 'An import')")});
    TFireData cache;
    std::vector<std::thread::id> reportedOn;
    QStringList statuses;
    // Both sinks and the variables they capture are in place before Start, since the load may
    // report from then on.
    cache.setStatusSink([&](const QString& s) {
        reportedOn.push_back(std::this_thread::get_id());
        statuses << s;
    });
    cache.Start(ini());
    QString elsewhere;
    // This thread writes elsewhere, and the test reads it only after join, so the two do not race.
    std::thread other([&] {
        const TSQLQuery* q = cache.GetSQLQuery(QStringLiteral("fT"), QStringLiteral("frA"));
        elsewhere = q ? q->Select : QStringLiteral("none");
    });
    // A message is there once the messages are read, while the later steps may still
    // load; the last step's lists wait for that step.
    EXPECT_EQ(cache.GetDataMessage(1, QStringLiteral("early")).toString(), QStringLiteral("loaded"));
    const QList<TUserImport> imports = cache.GetUserImports(QStringLiteral("fImp"));
    ASSERT_EQ(imports.size(), 1);
    EXPECT_EQ(imports[0].Name, QStringLiteral("An import"));
    other.join();
    EXPECT_EQ(elsewhere, QStringLiteral("select 1"));
    cache.Finish();
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.last(), QString());  // the status is cleared at the end, as by Init
    // The expected vector repeats this thread's id as many times as there were reports, so a
    // single report from another thread fails the comparison.
    EXPECT_EQ(reportedOn, std::vector<std::thread::id>(reportedOn.size(), std::this_thread::get_id()));
    // Once over, a reload and another start work as before.
    sql({QStringLiteral("update LNG_MESSAGES set MSG_VALUE = 'again' where LNG_ID = 1 and MSG_ID = 'early'")});
    cache.Start(ini());
    cache.Finish();
    EXPECT_EQ(cache.GetDataMessage(1, QStringLiteral("early")).toString(), QStringLiteral("again"));
}

// A stop abandons a load; the next load of the same cache reads every step again.
TEST_F(Caches, ALoadAfterAnAbandonedOneReadsEveryStep)
{
    sql({QStringLiteral("insert into FD_USER_IMPORT (ID, FORM_NAME, NAME) values (9, 'fImp', 'An import')")});
    TFireData cache;
    cache.Start(ini());
    // How far the first load got is left open. The checks after the second Start therefore read a
    // message and an entry of the last step, which must both be there.
    cache.Abandon();
    cache.Finish();
    cache.Start(ini());
    EXPECT_NE(cache.GetDataMessage(2, QStringLiteral("connectedto")).toString(), QStringLiteral("connectedto"));
    EXPECT_EQ(cache.GetUserImports(QStringLiteral("fImp")).size(), 1);
    cache.Finish();
    EXPECT_TRUE(cache.UserEntriesLoadedFrom(m_db.path()));
}

// A load whose account may read no cache table: every step's error reaches the error
// sink on the starting thread, after that step's status, without passing the error hook
// on the loading thread (whose windows would wait for a thread that waits for the load).
TEST_F(Caches, ErrorsOfALoadOnItsOwnThreadReachTheStartingThreadInOrder)
{
    // Replaces the settings file from SetUp with one that names the same database but another
    // login.
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[connection]\ndb=" + m_db.path().toUtf8() + "\nlogin=NOBODY_AT_ALL\n");
    // Closed here, not at the end of the test, so that the text is written out before Start reads
    // the file.
    f.close();
    const fbsql::ErrorHook before = fbsql::errorHook();
    std::vector<std::thread::id> hooked;
    fbsql::setErrorHook([&hooked](const fbsql::Error&) { hooked.push_back(std::this_thread::get_id()); });
    TFireData cache;
    QStringList seen;
    std::vector<std::thread::id> reportedOn;
    cache.setStatusSink([&](const QString& s) {
        seen << s;
        reportedOn.push_back(std::this_thread::get_id());
    });
    cache.setErrorSink([&](const fbsql::Error& e) {
        // An error already marked as handled is noted with a different word, which would break the
        // expected sequence below.
        seen << (e.handled() ? QStringLiteral("handled error") : QStringLiteral("error"));
        reportedOn.push_back(std::this_thread::get_id());
    });
    cache.Start(ini());
    cache.Finish();
    // The hook holds a reference to the local vector, so the former hook is put back before the
    // checks and before that vector goes away.
    fbsql::setErrorHook(before);
    EXPECT_TRUE(hooked.empty());
    const QStringList steps{QStringLiteral("Loading Messages..."),         QStringLiteral("Loading Report Messages..."),
                            QStringLiteral("Loading Components..."),       QStringLiteral("Loading Scrips..."),
                            QStringLiteral("Loading Front Privileges..."), QStringLiteral("Loading Hotel Privileges..."),
                            QStringLiteral("Loading Shop Privileges..."),  QStringLiteral("Loading User Functions..."),
                            QStringLiteral("Loading User Exports..."),     QStringLiteral("Loading User Imports...")};
    // Ten steps give a status and an error each, and the clearing empty status ends the list: 21
    // entries. A step skipped after an earlier failure, or an error ahead of its status, would
    // show up here.
    QStringList expected;
    for (const QString& step : steps)
        expected << step << QStringLiteral("error");
    expected << QString();
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(reportedOn, std::vector<std::thread::id>(reportedOn.size(), std::this_thread::get_id()));
    // A load whose steps failed does not count as having loaded the user entries, even though it
    // ran to its end.
    EXPECT_FALSE(cache.UserEntriesLoadedFrom(m_db.path()));
    EXPECT_EQ(cache.GetDataMessage(2, QStringLiteral("connectedto")).toString(), QStringLiteral("connectedto"));
}
