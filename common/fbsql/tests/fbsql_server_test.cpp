/*
 * Checks what two attachments to one server database do to each other, and that a login can be
 * refused. Each test makes its own temporary database and opens connections with its server
 * parameters. The helpers cover the two ways statements run here: rows() goes through the
 * connection's statement cache, while the DDL helpers bypass it. The first test depends on that
 * difference, since a select left in one attachment's cache is what could hold up DDL from the
 * other.
 */
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/prepared.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace fbsql;
using namespace std::chrono_literals;

namespace {

// Every row of a select run as the data layer runs it: a cached statement in a
// transaction of its own.
QList<QVariantList> rows(Connection& c, const QString& sql)
{
    // The transaction is declared first so that the statement is destroyed before it. A new
    // transaction per call also lets a later call see what another attachment has committed in
    // between.
    Transaction tr(c, TransactionSet::Read);
    Statement st(c, tr, sql, Statement::Prepare::Cached);
    st.execute();
    QList<QVariantList> out;
    while (st.fetch())
        out << st.row();
    return out;
}

void ddl(Connection& c, const QString& sql)
{
    Transaction tr(c, TransactionSet::Write);
    // The temporary statement is gone at the end of this line, before the commit.
    Statement(c, tr, sql).execute();
    tr.commit();
}

// DDL as an administrator's tool runs it: in a transaction that waits a while for the
// objects it changes to be let go.
void ddlWaiting(Connection& c, const QString& sql)
{
    guarded([&] {
        Status st;
        Firebird::IAttachment* att = c.handle();
        // "set transaction" runs without a transaction and returns the new one. With the lock
        // timeout, DDL waits up to three seconds for an object in use instead of failing at once.
        Firebird::ITransaction* tr = att->execute(st.get(), nullptr, 0, "set transaction read write wait lock timeout 3",
                                                  SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
        try {
            att->execute(st.get(), tr, 0, sql.toUtf8().constData(), SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                         nullptr);
            tr->commit(st.get());
        } catch (...) {
            // Ends the transaction before the error goes on, so a failed change leaves no locks
            // behind.
            tr->rollback(st.get());
            throw;
        }
    });
}

}  // namespace

TEST(FbsqlServer, AnotherAttachmentAltersWhatAnIdleOneRanAndTheIdleOneThenSeesTheChange)
{
    tarvik::test::TempDatabase db;
    Connection a(db.serverParams());
    Connection b(db.serverParams());
    a.open();
    b.open();
    ddl(b, QStringLiteral("create table T_IDLE (ID integer)"));
    ddl(b, QStringLiteral("create procedure P_IDLE returns (R integer) as begin R = 1; suspend; end"));
    {
        Transaction tr(b, TransactionSet::Write);
        Statement(b, tr, QStringLiteral("insert into T_IDLE (ID) values (7)")).execute();
        tr.commit();
    }
    const QString proc = QStringLiteral("select R from P_IDLE");
    const QString every = QStringLiteral("select * from T_IDLE");
    const QString alterProc =
        QStringLiteral("alter procedure P_IDLE returns (R integer) as begin R = 2; suspend; end");

    // Set before anything is kept, so the first kept statement is already timed with 300 ms.
    a.statementCache().setIdleTime(300ms);
    EXPECT_EQ(rows(a, proc), (QList<QVariantList>{{1}}));
    EXPECT_EQ(rows(a, every), (QList<QVariantList>{{7}}));
    EXPECT_EQ(a.statementCache().size(), 1u);  // the procedure's select; "*" is not kept

    // A stays idle (its event loop runs) past the idle time; then B changes both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.statementCache().size() == 0; }, 10000));
    // The wait above ended with an empty cache, so A no longer holds the procedure through a kept
    // select.
    ddlWaiting(b, alterProc);
    ddlWaiting(b, QStringLiteral("alter table T_IDLE add NOTE varchar(10)"));

    // The same text is prepared anew and runs the altered body: 2 instead of 1.
    EXPECT_EQ(rows(a, proc), (QList<QVariantList>{{2}}));
    // The row inserted before the change shows Null in the added column.
    EXPECT_EQ(rows(a, every), (QList<QVariantList>{{7, QVariant()}}));
}

TEST(FbsqlServer, TwoConnectionsConflictOnARowHeldByANowaitTransaction)
{
    tarvik::test::TempDatabase db;
    Connection a(db.serverParams());
    Connection b(db.serverParams());
    a.open();
    b.open();
    EXPECT_NE(a.connectionId(), b.connectionId());
    {
        Transaction tr(a, TransactionSet::Write);
        Statement(a, tr, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (1, 'a')")).execute();
        tr.commit();
    }
    Transaction ta(a, TransactionSet::Write);
    Transaction tb(b, TransactionSet::Write);
    // Left uncommitted on purpose: the change holds the row while the second connection tries to
    // update it.
    Statement(a, ta, QStringLiteral("update T_FIXTURE set NAME = 'x' where ID = 1")).execute();
    try {
        Statement(b, tb, QStringLiteral("update T_FIXTURE set NAME = 'y' where ID = 1")).execute();
        FAIL() << "no lock conflict";
    } catch (const Error& e) {
        // Firebird 3 reports a row held by a live nowait transaction as an update conflict.
        EXPECT_EQ(e.sqlCode(), -913);
        EXPECT_EQ(e.engineCode(), 335544336u);
        // The transaction number differs from run to run, so the last word of the actual text is
        // put into the expected one. Everything before it must match exactly.
        EXPECT_EQ(e.text(), QStringLiteral("deadlock\r\nupdate conflicts with concurrent update\r\n"
                                           "concurrent transaction number is %1").arg(e.text().section(' ', -1)));
    }
}

TEST(FbsqlServer, WrongPasswordIsRefused)
{
    tarvik::test::TempDatabase db;
    auto p = db.serverParams();
    p.password = QStringLiteral("wrong");
    Connection c(p);
    EXPECT_THROW(c.open(), Error);
    // A refused open must leave the connection closed, not half open.
    EXPECT_FALSE(c.isOpen());
}
