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
    Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        tarvik::test::ensureHelperProcedures(conn);
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, NOTE, PICTURE) "
                                         "values (1, 'one', 1.5, 'text note', null)"));
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (2, 'two')"));
    }
    int count() { return DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE")).toInt(); }
};

} // namespace

TEST_F(SqlHelpersTest, FewerValuesThanParametersAreRefusedBeforeRunning)
{
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"), {3}),
                 fbsql::Error);
    EXPECT_THROW(DBExecProcedure(conn, QStringLiteral("GEN_ID_EX"), {}), fbsql::Error);
    EXPECT_EQ(count(), 2);
}

TEST_F(SqlHelpersTest, AListValueLeavesItsParameterNullInExecValue)
{
    DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"),
                {3, QVariantList{QStringLiteral("a"), QStringLiteral("b")}});
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE where ID = 3 and NAME is null")).toInt(),
              1);
}

TEST_F(SqlHelpersTest, CallersTransactionIsLeftActiveAndPrivateOnesRollBackOnError)
{
    auto tr = CreateWriteTransaction(conn);
    DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (3)"), {}, tr.get());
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
        auto tr = CreateDefaultTransaction(conn);
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (3)"), {}, tr.get());
    }
    EXPECT_EQ(count(), 3);

    auto read = CreateReadTransaction(conn);
    EXPECT_FALSE(read->isActive());
    EXPECT_THROW(DBExecValue(conn, QStringLiteral("delete from T_FIXTURE"), {}, read.get()), fbsql::Error);

    // A snapshot keeps its view; a read-committed one sees the new row.
    auto snap = CreateSnapshotTransaction(conn);
    auto committed = CreateReadTransaction(conn);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, snap.get()).toInt(), 3);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, committed.get()).toInt(), 3);
    DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (4)"));
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, snap.get()).toInt(), 3);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, committed.get()).toInt(), 4);
}

TEST_F(SqlHelpersTest, ColumnAndRowsReadEveryRowInOrder)
{
    TParams column;
    EXPECT_EQ(DBSelectColumn(conn, QStringLiteral("select NAME from T_FIXTURE order by ID desc"), {}, column), 2);
    EXPECT_EQ(column, (TParams{QStringLiteral("two"), QStringLiteral("one")}));
    EXPECT_EQ(DBSelectColumn(conn, QStringLiteral("select NAME from T_FIXTURE where ID < 0"), {}, column), 0);
    EXPECT_TRUE(column.isEmpty());

    TResults rows;
    ASSERT_EQ(DBSelectRows(conn, QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE where ID >= :ID order by ID"),
                           {1}, rows),
              2);
    EXPECT_EQ(rows[0], (TParams{1LL, QStringLiteral("one"), 1.5}));
    EXPECT_EQ(rows[1][1], QStringLiteral("two"));
    EXPECT_TRUE(rows[1][2].isNull());
}

TEST_F(SqlHelpersTest, BlobWrittenFromBytesAndReadBackAsABuffer)
{
    const QByteArray bytes("\0\1\2binary", 9);
    EXPECT_TRUE(
        DBExecWithBlob(conn, QStringLiteral("update T_FIXTURE set PICTURE = :P where ID = 2"), std::nullopt).isNull());
    // Not a select: nothing is fetched, so even a returning clause gives Null.
    EXPECT_TRUE(
        DBExecWithBlob(conn, QStringLiteral("update T_FIXTURE set PICTURE = :P where ID = 2 returning ID"), bytes)
            .isNull());
    auto blob = DBSelectBlob(conn, QStringLiteral("select PICTURE from T_FIXTURE where ID = :ID"), {2});
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->pos(), 0);
    EXPECT_EQ(blob->readAll(), bytes);
    EXPECT_FALSE(DBSelectBlob(conn, QStringLiteral("select PICTURE from T_FIXTURE where ID = 1")));
    EXPECT_FALSE(DBSelectBlob(conn, QStringLiteral("select PICTURE from T_FIXTURE where ID = 99")));
}

TEST_F(SqlHelpersTest, ServerDateAndTimeComeFromTheServer)
{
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
    EXPECT_EQ(DBGetCharset(conn), QStringLiteral("UTF8"));
    EXPECT_FALSE(conn.isOpen());
    Connection missing({db.dir() + QStringLiteral("/missing.fdb"), QStringLiteral("SYSDBA"), {}, {}});
    EXPECT_EQ(DBGetCharset(missing), QStringLiteral("UNICODE_FSS"));
    EXPECT_FALSE(missing.isOpen());
}

TEST(CutNameIndex, CutsOnlyATrailingIndex)
{
    const std::pair<const char*, const char*> cases[] = {
        {"fDIC_GOODS_2", "fDIC_GOODS"}, {"fDIC_GOODS", "fDIC_GOODS"}, {"fJOR_2_CHECKS_2", "fJOR_2_CHECKS"},
        {"edName_", "edName_"},         {"frGrid_10", "frGrid"},      {"_1", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CutNameIndex(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}
