#include "tarvik/app/early_attachment.h"

#include "common/fbsql/error.h"
#include "common/fbsql/prepared.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tarvik {
namespace {

using test::TempDatabase;

// The ids of the user attachments to the database, as the monitoring tables show them.
std::vector<qlonglong> attachments(fbsql::Connection& watcher)
{
    fbsql::Transaction tr(watcher, fbsql::TransactionSet::Read);
    fbsql::Statement st(watcher, tr,
                        QStringLiteral("select MON$ATTACHMENT_ID from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0 and "
                                       "MON$ATTACHMENT_ID <> current_connection order by 1"));
    st.execute();
    std::vector<qlonglong> ids;
    while (st.fetch())
        ids.push_back(st.value(0).toLongLong());
    return ids;
}

TEST(EarlyAttachment, IsTakenOnlyWithItsOwnParametersAndOtherwiseLeavesNothingAttached)
{
    TempDatabase db;
    fbsql::Connection watcher(db.embeddedParams());
    watcher.open();

    // Taken: the taker holds the attachment made on the other thread and works on it.
    StartEarlyAttachment(db.embeddedParams());
    fbsql::Connection taker(db.embeddedParams());
    ASSERT_TRUE(TakeEarlyAttachment(taker, taker.params()));
    ASSERT_TRUE(taker.isOpen());
    EXPECT_EQ(attachments(watcher), std::vector<qlonglong>{static_cast<qlonglong>(taker.connectionId())});
    {
        fbsql::Transaction tr(taker, fbsql::TransactionSet::Read);
        fbsql::Statement st(taker, tr, QStringLiteral("select current_connection from RDB$DATABASE"));
        st.execute();
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toLongLong(), taker.connectionId());
    }
    // Once only.
    fbsql::Connection second(db.embeddedParams());
    EXPECT_FALSE(TakeEarlyAttachment(second, second.params()));
    EXPECT_FALSE(second.isOpen());

    // Other parameters (another character set, say) are not this attachment: it goes.
    fbsql::ConnectParams other = db.embeddedParams();
    other.charset = QStringLiteral("WIN1251");
    StartEarlyAttachment(other);
    EXPECT_FALSE(TakeEarlyAttachment(second, second.params()));
    EXPECT_FALSE(second.isOpen());
    // An attachment nobody takes goes too.
    StartEarlyAttachment(db.embeddedParams());
    DropEarlyAttachment();
    EXPECT_EQ(attachments(watcher), std::vector<qlonglong>{static_cast<qlonglong>(taker.connectionId())});
}

// The statements asked for are prepared on the attaching thread and wait in the taker's
// statement cache; one that cannot be prepared leaves the attachment as good as any.
TEST(EarlyAttachment, PreparesTheStatementsItIsGivenIntoTheTakersCache)
{
    TempDatabase db;
    const QString good = QStringLiteral("select current_connection from RDB$DATABASE where 1 = :ONE");
    const QString bad = QStringLiteral("select NO_SUCH_COLUMN from RDB$DATABASE");
    StartEarlyAttachment(db.embeddedParams(), {bad, good});
    fbsql::Connection taker(db.embeddedParams());
    ASSERT_TRUE(TakeEarlyAttachment(taker, taker.params()));
    EXPECT_EQ(taker.statementCache().take(bad), nullptr);
    {
        fbsql::Transaction tr(taker, fbsql::TransactionSet::Read);
        fbsql::Statement st(taker, tr, QStringLiteral("select 1 from RDB$DATABASE"));
        st.execute();
        EXPECT_TRUE(st.fetch());
    }
    StartEarlyAttachment(db.embeddedParams(), {good, bad});
    fbsql::Connection second(db.embeddedParams());
    ASSERT_TRUE(TakeEarlyAttachment(second, second.params()));
    std::unique_ptr<fbsql::Prepared> prepared = second.statementCache().take(good);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->paramNames, QStringList{QStringLiteral("ONE")});
    second.statementCache().put(std::move(prepared));
    // It runs in the taker's own transaction.
    fbsql::Transaction tr(second, fbsql::TransactionSet::Read);
    fbsql::Statement st(second, tr, good, fbsql::Statement::Prepare::Cached);
    st.bindAll({1});
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toLongLong(), second.connectionId());
    DropEarlyAttachment();
}

// A taker that is attached already holds the new attachment at once; its own goes on a
// thread of its own, and is gone once DropEarlyAttachment has waited for it.
TEST(EarlyAttachment, AnAttachedTakersOwnAttachmentGoesAfterTheNewOneIsTaken)
{
    TempDatabase db;
    fbsql::Connection watcher(db.embeddedParams());
    watcher.open();
    fbsql::Connection taker(db.embeddedParams());
    taker.open();
    const std::int64_t own = taker.connectionId();
    StartEarlyAttachment(db.embeddedParams());
    ASSERT_TRUE(TakeEarlyAttachment(taker, taker.params()));
    ASSERT_TRUE(taker.isOpen());
    EXPECT_NE(taker.connectionId(), own);
    {
        fbsql::Transaction tr(taker, fbsql::TransactionSet::Read);
        fbsql::Statement st(taker, tr, QStringLiteral("select current_connection from RDB$DATABASE"));
        st.execute();
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toLongLong(), taker.connectionId());
    }
    // Kept until it is let go, so that its detach does not compete with the taker.
    const std::vector<qlonglong> both{static_cast<qlonglong>(own), static_cast<qlonglong>(taker.connectionId())};
    EXPECT_EQ(attachments(watcher), both);
    LetLeftAttachmentGo();
    DropEarlyAttachment();
    EXPECT_EQ(attachments(watcher), std::vector<qlonglong>{static_cast<qlonglong>(taker.connectionId())});
}

// A refused attach is raised where it is taken, through the error hook on that thread,
// as opening there would have raised it.
TEST(EarlyAttachment, ARefusalIsRaisedOnTheTakersThreadThroughTheHook)
{
    TempDatabase db;
    const fbsql::ErrorHook before = fbsql::errorHook();
    std::vector<std::thread::id> hooked;
    fbsql::setErrorHook([&hooked](const fbsql::Error&) { hooked.push_back(std::this_thread::get_id()); });
    fbsql::ConnectParams missing = db.embeddedParams();
    missing.database += QStringLiteral(".missing");
    StartEarlyAttachment(missing);
    fbsql::Connection taker(missing);
    bool raised = false, handled = false;
    try {
        TakeEarlyAttachment(taker, taker.params());
    } catch (const fbsql::Error& e) {
        raised = true;
        handled = e.handled();
    }
    fbsql::setErrorHook(before);
    EXPECT_TRUE(raised);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(taker.isOpen());
    EXPECT_EQ(hooked, std::vector<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
}  // namespace tarvik
