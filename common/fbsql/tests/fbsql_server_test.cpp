#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

using namespace fbsql;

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
    Statement(a, ta, QStringLiteral("update T_FIXTURE set NAME = 'x' where ID = 1")).execute();
    try {
        Statement(b, tb, QStringLiteral("update T_FIXTURE set NAME = 'y' where ID = 1")).execute();
        FAIL() << "no lock conflict";
    } catch (const Error& e) {
        // Firebird 3 reports a row held by a live nowait transaction as an update conflict.
        EXPECT_EQ(e.sqlCode(), -913);
        EXPECT_EQ(e.engineCode(), 335544336u);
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
    EXPECT_FALSE(c.isOpen());
}
