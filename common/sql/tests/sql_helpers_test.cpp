/*
 * Runs the DB helper functions against an embedded database and checks what they return, what they
 * do to the caller's transaction and how many statements and attachments they use. The fixture
 * opens the connection, adds the helper procedures where they are missing and commits two rows, so
 * row counts in the tests start from 2. A call that passes a transaction shows what the helper
 * leaves to its caller; a call without one shows how the helper's private transaction ends.
 * Counters such as the prepared statements and the connection's generation are compared as
 * differences, because the set-up has already moved them.
 */
#include "common/dataset/open_query.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/sql/sql_helpers.h"
#include "common/sql/tests/sql_fixture.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

using fbsql::Connection;
using fbsql::Transaction;

namespace {

class SqlHelpersTest : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    // Declared after db because its initializer asks db for the parameters; members are destroyed
    // in reverse, so the connection goes before the database does.
    Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        tarvik::test::ensureHelperProcedures(conn);
        // Row 1 has its text and number columns filled and PICTURE null. Row 2 sets only ID and
        // NAME, which gives the tests a null AMOUNT to read.
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, NOTE, PICTURE) "
                                         "values (1, 'one', 1.5, 'text note', null)"));
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (2, 'two')"));
    }
    // Runs in a transaction of its own and so counts committed rows only; work still pending in a
    // test's transaction is not included.
    int count() { return DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE")).toInt(); }
};

} // namespace

TEST_F(SqlHelpersTest, FewerValuesThanParametersAreRefusedBeforeRunning)
{
    // Row 3 with a null NAME would be a legal insert, as the next test shows, so a missing value
    // has to raise an error and not pass as null. The count of 2 at the end proves that no row
    // slipped in.
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"), {3}),
                 fbsql::Error);
    EXPECT_THROW(DBExecProcedure(conn, QStringLiteral("GEN_ID_EX"), {}), fbsql::Error);
    EXPECT_EQ(count(), 2);
}

TEST_F(SqlHelpersTest, AListValueLeavesItsParameterNullInExecValue)
{
    // The list is neither expanded nor turned into text: ID gets 3, NAME gets null, and the insert
    // still succeeds.
    DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"),
                {3, QVariantList{QStringLiteral("a"), QStringLiteral("b")}});
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE where ID = 3 and NAME is null")).toInt(),
              1);
}

TEST_F(SqlHelpersTest, CallersTransactionIsLeftActiveAndPrivateOnesRollBackOnError)
{
    auto tr = CreateWriteTransaction(conn);
    DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (3)"), {}, tr.get());
    // The repeated ID 3 fails, but only that statement is undone. The first insert still counts
    // inside the transaction, 2 + 1 = 3, and it is left to the caller to end it.
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (3)"), {}, tr.get()),
                 fbsql::Error);
    ASSERT_TRUE(tr->isActive());
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, tr.get()).toInt(), 3);
    tr->rollback();
    EXPECT_EQ(count(), 2);

    // A failing private call leaves nothing open that would hold its row.
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (1)")), fbsql::Error);
    DBExecValue(conn, QStringLiteral("update T_FIXTURE set NAME = 'x' where ID = 1"));
    EXPECT_EQ(DBSelectString(conn, QStringLiteral("select NAME from T_FIXTURE where ID = 1")), QStringLiteral("x"));
}

TEST_F(SqlHelpersTest, FactoriesGiveTheThreeParameterSetsAndCommitWhenDestroyed)
{
    {
        // Nothing in the block commits by hand, so row 3 can show up in count() only through the
        // commit made when tr is destroyed.
        auto tr = CreateDefaultTransaction(conn);
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (3)"), {}, tr.get());
    }
    EXPECT_EQ(count(), 3);

    // The factory hands over a transaction that has not started yet. It is read-only, so the
    // delete is refused and the 3 rows remain for the counts below.
    auto read = CreateReadTransaction(conn);
    EXPECT_FALSE(read->isActive());
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("delete from T_FIXTURE"), {}, read.get()), fbsql::Error);

    // A snapshot keeps its view; a read-committed one sees the new row.
    auto snap = CreateSnapshotTransaction(conn);
    auto committed = CreateReadTransaction(conn);
    // These first counts also make sure both transactions are running before the insert. Without
    // them the snapshot could take its view afterwards and show 4 rows where 3 are expected.
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, snap.get()).toInt(), 3);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, committed.get()).toInt(), 3);
    // Passes no transaction, so the row is committed when the call returns; that is why the
    // read-committed count rises to 4.
    DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (4)"));
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, snap.get()).toInt(), 3);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, committed.get()).toInt(), 4);
}

TEST_F(SqlHelpersTest, ColumnAndRowsReadEveryRowInOrder)
{
    TParams column;
    // The return value is the number of rows. Descending order puts "two" first, so the list must
    // follow the query and not the order of insertion.
    EXPECT_EQ(DBSelectColumn(conn, QStringLiteral("select NAME from T_FIXTURE order by ID desc"), {}, column), 2);
    EXPECT_EQ(column, (TParams{QStringLiteral("two"), QStringLiteral("one")}));
    // Reuses the filled list on purpose: a select without rows has to empty it, or the two names
    // from the previous call would remain.
    EXPECT_EQ(DBSelectColumn(conn, QStringLiteral("select NAME from T_FIXTURE where ID < 0"), {}, column), 0);
    EXPECT_TRUE(column.isEmpty());

    TResults rows;
    // Asserted, not just expected, because the lines below index rows[0] and rows[1] and would run
    // past the end of a shorter result.
    ASSERT_EQ(DBSelectRows(conn, QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE where ID >= :ID order by ID"),
                           {1}, rows),
              2);
    EXPECT_EQ(rows[0], (TParams{1LL, QStringLiteral("one"), 1.5}));
    EXPECT_EQ(rows[1][1], QStringLiteral("two"));
    // AMOUNT was never set for row 2; the null keeps its place in the row, so column positions
    // stay the same for every row.
    EXPECT_TRUE(rows[1][2].isNull());
}

TEST_F(SqlHelpersTest, BlobWrittenFromBytesAndReadBackAsABuffer)
{
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. It is 3 control bytes plus the 6 letters of "binary", 9 in all.
    const QByteArray bytes("\0\1\2binary", 9);
    EXPECT_TRUE(
        DBExecWithBlob(conn, QStringLiteral("update T_FIXTURE set PICTURE = :P where ID = 2"), std::nullopt).isNull());
    // Not a select: nothing is fetched, so even a returning clause gives Null.
    EXPECT_TRUE(
        DBExecWithBlob(conn, QStringLiteral("update T_FIXTURE set PICTURE = :P where ID = 2 returning ID"), bytes)
            .isNull());
    // The update with the returning clause gave a null result but did run: its bytes are now in
    // row 2. The buffer comes back at position 0, so readAll needs no seek first.
    auto blob = DBSelectBlob(conn, QStringLiteral("select PICTURE from T_FIXTURE where ID = :ID"), {2});
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->pos(), 0);
    EXPECT_EQ(blob->readAll(), bytes);
    // A null blob (row 1) and a row that does not exist (99) both give an empty pointer, so a
    // caller cannot tell the two apart from the result.
    EXPECT_FALSE(DBSelectBlob(conn, QStringLiteral("select PICTURE from T_FIXTURE where ID = 1")));
    EXPECT_FALSE(DBSelectBlob(conn, QStringLiteral("select PICTURE from T_FIXTURE where ID = 99")));
}

TEST_F(SqlHelpersTest, ServerDateAndTimeComeFromTheServer)
{
    // The embedded engine reads this machine's clock, so the two times differ only by rounding and
    // by the time the calls take. Five seconds on either side leaves room for both.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    const QDateTime now = DBServerDateTime(conn);
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime().addSecs(5));
    EXPECT_EQ(DBServerDate(conn), now.date());
    EXPECT_TRUE(DBServerTime(conn).isValid());
}

TEST_F(SqlHelpersTest, CharsetProbeClosesTheConnectionItFoundOpen)
{
    ASSERT_TRUE(conn.isOpen());
    // The probe answers for a connection that is already open but leaves it closed, so a caller
    // that wants to go on working must open it again.
    EXPECT_EQ(DBGetCharset(conn), QStringLiteral("UTF8"));
    EXPECT_FALSE(conn.isOpen());
    // No database exists at this path, so it cannot be opened; the probe answers with its fallback
    // name and does not throw.
    Connection missing({db.dir() + QStringLiteral("/missing.fdb"), QStringLiteral("SYSDBA"), {}, {}});
    EXPECT_EQ(DBGetCharset(missing), QStringLiteral("UNICODE_FSS"));
    EXPECT_FALSE(missing.isOpen());
}

TEST(CutNameIndex, CutsOnlyATrailingIndex)
{
    // Only an underscore followed by digits up to the end is cut, and only once: "fJOR_2_CHECKS_2"
    // keeps its inner "_2", "edName_" has no digits and stays whole, and "_1" leaves an empty
    // string.
    const std::pair<const char*, const char*> cases[] = {
        {"fDIC_GOODS_2", "fDIC_GOODS"}, {"fDIC_GOODS", "fDIC_GOODS"}, {"fJOR_2_CHECKS_2", "fJOR_2_CHECKS"},
        {"edName_", "edName_"},         {"frGrid_10", "frGrid"},      {"_1", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CutNameIndex(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST_F(SqlHelpersTest, ATextRunsPreparedOnceInAnyTransactionUntilTheAttachmentCloses)
{
    const QString sql = QStringLiteral("select NAME from T_FIXTURE where ID = :ID");
    // The count runs on over the life of the connection object and already includes the set-up's
    // statements, hence the differences below.
    const auto before = conn.preparedCount();
    auto first = CreateWriteTransaction(conn);
    EXPECT_EQ(DBExecValue(conn, sql, {1}, first.get()).toString(), QStringLiteral("one"));
    DBExecValue(conn, QStringLiteral("update T_FIXTURE set NAME = 'uno' where ID = 1"), {}, first.get());
    first->commit();
    // Another transaction, a private one, a text of another length: still the one statement.
    auto second = CreateReadTransaction(conn);
    EXPECT_EQ(DBExecValue(conn, sql, {1}, second.get()).toString(), QStringLiteral("uno"));
    // The ID goes in as text here and as a number in the other calls; the same kept statement
    // serves both.
    EXPECT_EQ(DBSelectString(conn, sql, {QStringLiteral("2")}), QStringLiteral("two"));
    EXPECT_EQ(DBExecValue(conn, sql, {2}).toString(), QStringLiteral("two"));
    second->commit();
    // Five calls with two different texts: the select ran four times and the update once.
    EXPECT_EQ(conn.preparedCount() - before, 2u);  // the select and the update

    // Nested use of one text gets a statement of its own (one cursor each).
    TParams outer;
    EXPECT_EQ(DBSelectColumn(conn, QStringLiteral("select ID from T_FIXTURE order by ID"), {}, outer), 2);

    // Kept statements go with the attachment; the next call prepares again.
    conn.close();
    conn.open();
    EXPECT_EQ(DBExecValue(conn, sql, {1}).toString(), QStringLiteral("uno"));
    // The 2 from above, plus the select ordered by ID, plus the first select prepared again after
    // the reopening: 4. Closing does not reset the counter.
    EXPECT_EQ(conn.preparedCount() - before, 4u);
}

TEST_F(SqlHelpersTest, DdlIsNotKeptAndFreesTheStatementsThatHoldItsObjects)
{
    // Leaves a kept statement that refers to the table about to be dropped.
    DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE_LINE"));
    // A kept statement on the table would make the drop fail as "object in use".
    tarvik::test::runDdl(conn, {QStringLiteral("drop table T_FIXTURE_LINE")});
    // The text is the same as before the drop, so this would not throw if the old statement were
    // still being used.
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE_LINE")), fbsql::Error);
}

TEST_F(SqlHelpersTest, PrivateTransactionIsReadOnlyForReadsAndReadWriteForWriters)
{
    // current_transaction picks the row of the transaction the query itself runs in, so each
    // helper reports on the transaction it chose: 1 is read-only, 0 read-write.
    const QString readOnly =
        QStringLiteral("select MON$READ_ONLY from MON$TRANSACTIONS where MON$TRANSACTION_ID = current_transaction");
    EXPECT_EQ(DBExecValue(conn, readOnly).toInt(), 1);
    EXPECT_EQ(DBSelectString(conn, readOnly), QStringLiteral("1"));
    TParams row;
    ASSERT_EQ(DBSelectRow(conn, readOnly, {}, row), 1);
    EXPECT_EQ(row.value(0).toInt(), 1);
    auto tr = CreateWriteTransaction(conn);
    EXPECT_EQ(DBExecValue(conn, readOnly, {}, tr.get()).toInt(), 0);  // the caller's is used as it is
    tr->commit();

    // A selectable procedure that writes: refused read-only, run again read-write, with
    // nothing of the refusal shown.
    tarvik::test::runDdl(conn, {QStringLiteral("create procedure T_ADD_ROW (ID bigint) returns (N integer) as begin "
                                               "insert into T_FIXTURE (ID, NAME) values (:ID, 'added'); "
                                               "select count(*) from T_FIXTURE into :N; suspend; end")});
    int hookCalls = 0;
    // The hook refers to a local variable, so it must be cleared before the test ends; a later
    // error would otherwise write to a variable that is gone.
    fbsql::setErrorHook([&](const fbsql::Error&) { ++hookCalls; });
    // Starting from 2 rows, IDs 10, 11 and 12 bring the table to 3, 4 and 5. The refused read-only
    // attempt must add nothing, or the second run would repeat the ID and fail.
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select N from T_ADD_ROW(:ID)"), {10}).toInt(), 3);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select N from T_ADD_ROW(:ID)"), {11}).toInt(), 4);
    TResults rows;
    EXPECT_EQ(DBSelectRows(conn, QStringLiteral("select N from T_ADD_ROW(:ID)"), {12}, rows), 1);
    EXPECT_EQ(hookCalls, 0);
    // A real failure of such a select still reaches the hook once, and rolls back.
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("select N from T_ADD_ROW(:ID)"), {10}), fbsql::Error);
    EXPECT_EQ(hookCalls, 1);
    fbsql::setErrorHook({});
    // 2 rows from the set-up and 3 added; the repeated ID 10 left nothing behind.
    EXPECT_EQ(count(), 5);
}

TEST_F(SqlHelpersTest, OpeningReadsTheCharacterSetOnTheSameAttachment)
{
    // guess is the character set put into the parameters, attachments the expected rise of the
    // connection's generation, and within tells whether the caller's transaction is passed.
    struct Case {
        const char* guess;
        std::uint64_t attachments;
        bool within;
    };
    // The database is UTF8: a right guess costs one attachment, a wrong one a second. Read
    // in the caller's transaction, the set leaves it running on a right guess; a wrong one
    // rolls it back, and it starts anew on the new attachment.
    for (const Case c : {Case{"UTF8", 1, false}, Case{"utf8", 1, false}, Case{"UNICODE_FSS", 2, false},
                         Case{"UTF8", 1, true}, Case{"UNICODE_FSS", 2, true}}) {
        SCOPED_TRACE(std::string(c.guess) + (c.within ? " within" : ""));
        conn.close();
        fbsql::ConnectParams p = conn.params();
        p.charset = QString::fromLatin1(c.guess);
        conn.setParams(p);
        const auto before = conn.generation();
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
        EXPECT_EQ(DBOpenWithCharset(conn, c.within ? &tr : nullptr), QStringLiteral("UTF8"));
        EXPECT_TRUE(conn.isOpen());
        // Without within, tr is never handed over and stays inactive. With it, tr is still running
        // only if the first attachment was kept.
        EXPECT_EQ(tr.isActive(), c.within && c.attachments == 1);
        if (c.within) {
            // After a wrong guess this statement starts tr again, and the server's own connection
            // number shows that it runs on the new attachment.
            EXPECT_EQ(DBExecValue(conn, QStringLiteral("select current_connection from RDB$DATABASE"), {}, &tr).toLongLong(),
                      conn.connectionId());
            tr.commit();
        }
        EXPECT_EQ(conn.generation() - before, c.attachments);
        // Compared in upper case because one of the guesses is written "utf8".
        EXPECT_EQ(conn.params().charset.toUpper(), QStringLiteral("UTF8"));
        // Asks the server which set the attachment really uses, since the parameters only tell
        // what was requested.
        EXPECT_EQ(DBExecValue(conn, QStringLiteral("select trim(c.RDB$CHARACTER_SET_NAME) from MON$ATTACHMENTS a join "
                                                   "RDB$CHARACTER_SETS c on c.RDB$CHARACTER_SET_ID = a.MON$CHARACTER_SET_ID "
                                                   "where a.MON$ATTACHMENT_ID = current_connection"))
                      .toString(),
                  QStringLiteral("UTF8"));
    }
}

TEST_F(SqlHelpersTest, AClosedQueryMayOutliveItsConnection)
{
    // Declared outside the block so that the query object is destroyed after the connection it was
    // opened on.
    std::unique_ptr<dataset::Query> q;
    {
        Connection other(db.embeddedParams());
        other.open();
        q = DBOpenQuery(other, QStringLiteral("select ID from T_FIXTURE where ID = :ID"), {1});
        EXPECT_EQ(q->field(0).asInt64(), 1);
        // The cursor and the transaction both end while the connection is still alive; after the
        // block only the query object and its kept statement remain.
        q->close();
        q->transaction()->commit();
    }
    // Its kept statement asks only the cache's handle, which knows the connection is gone.
    q.reset();
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select ID from T_FIXTURE where ID = :ID"), {2}).toInt(), 2);
}
