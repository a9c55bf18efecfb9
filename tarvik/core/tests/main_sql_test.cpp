#include "common/fbsql/error.h"
#include "common/sql/tests/sql_fixture.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/report_language.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

class MainSqlTest : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        tarvik::test::ensureHelperProcedures(conn);
        tarvik::test::runDdl(
            conn, {QStringLiteral("create generator GEN_MAIN_TEST_ID"),
                   QStringLiteral("create procedure P_TWO (A integer, B varchar(10)) returns (R integer) as "
                                  "begin insert into T_FIXTURE (ID, NAME) values (:A, :B); R = 42; end"),
                   QStringLiteral("create procedure P_NONE as begin insert into T_FIXTURE (ID) values (77); end")});
        setMainConnection(&conn);
    }
    void TearDown() override { setMainConnection(nullptr); }
};

} // namespace

TEST(MainSqlUnset, ShortcutsWithoutAMainConnectionFail)
{
    setMainConnection(nullptr);
    EXPECT_THROW(SqlExecValue(QStringLiteral("select 1 from rdb$database")), fbsql::Error);
}

TEST_F(MainSqlTest, NoRowGivesNullEmptyTextAndARowOfNulls)
{
    const QString none = QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE where ID = :ID");
    const QVariant v = SqlExecValue(none, {1});
    EXPECT_FALSE(v.isValid());
    EXPECT_EQ(SqlSelectString(none, {1}), QString());
    TParams row{QStringLiteral("stale")};
    EXPECT_EQ(SqlSelectRow(none, {1}, row), 0);
    ASSERT_EQ(row.size(), 3);
    for (const QVariant& c : row)
        EXPECT_TRUE(c.isNull());
}

TEST_F(MainSqlTest, ValuesBeyondTheParametersAreIgnored)
{
    SqlExecValue(QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"),
                 {5, QStringLiteral("five"), QStringLiteral("extra")});
    TParams row;
    EXPECT_EQ(SqlSelectRow(QStringLiteral("select ID, NAME from T_FIXTURE"), {}, row), 1);
    EXPECT_EQ(row, (TParams{5LL, QStringLiteral("five")}));
    EXPECT_EQ(SqlSelectString(QStringLiteral("select ID from T_FIXTURE")), QStringLiteral("5"));
}

TEST_F(MainSqlTest, ProceduresRunByNameWithPositionalParametersAndGiveNull)
{
    EXPECT_TRUE(SqlExecProcedure(QStringLiteral("P_NONE")).isNull());
    EXPECT_TRUE(SqlExecProcedure(QStringLiteral("P_TWO"), {6, QStringLiteral("six")}).isNull());
    EXPECT_TRUE(SqlExecValue(QStringLiteral("execute procedure P_TWO(7, 'seven')")).isNull());
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from T_FIXTURE order by ID"), {}, rows);
    EXPECT_EQ(rows, (TResults{{6LL, QStringLiteral("six")}, {7LL, QStringLiteral("seven")}, {77LL, QVariant()}}));
}

TEST_F(MainSqlTest, OpenQueriesOnTheMainConnectionBindTextsAs64BitIntegersInTheirOwnForm)
{
    const QString sql = QStringLiteral("select cast(:V as bigint) * 1000000000 as N from RDB$DATABASE");
    auto q = SqlOpenQueryInt64(sql, {QStringLiteral("12")});
    ASSERT_TRUE(q->isActive());
    EXPECT_EQ(q->value(QStringLiteral("N")).toLongLong(), 12000000000LL);
    EXPECT_TRUE(SqlOpenQueryInt64(sql, {QVariant()})->value(QStringLiteral("N")).isNull());
    auto rows = SqlOpenQuery(QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$RELATION_NAME "
                                            "starting with :P"),
                             {QStringLiteral("RDB$")});
    rows->fetchAll();
    EXPECT_GT(rows->rowCount(), 10);
    EXPECT_THROW(SqlOpenQuery(QStringLiteral("select 1 from RDB$DATABASE where 1 = :A and 2 = :B"), {1}),
                 std::exception);  // fewer values than parameters
}

TEST_F(MainSqlTest, GenIdSurvivesTheCallersRollback)
{
    auto tr = CreateMainWriteTransaction();
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    const std::int64_t first = GenID(QStringLiteral("GEN_MAIN_TEST_ID"));
    SqlExecValue(QStringLiteral("insert into T_FIXTURE (ID) values (:ID)"), {QVariant::fromValue<qlonglong>(first)},
                 tr.get());
    tr->rollback();
    EXPECT_EQ(GenID(QStringLiteral("gen_main_test_id")), first + 1);
    EXPECT_EQ(SqlExecValue(QStringLiteral("select count(*) from T_FIXTURE")).toInt(), 0);
    // The name is a value, not SQL: text that would change a concatenated statement is only an unknown name.
    EXPECT_THROW(GenID(QStringLiteral("GEN_MAIN_TEST_ID', 1) union select 1 from rdb$database --")), fbsql::Error);
}

TEST_F(MainSqlTest, BlobIsNothingForNullAndABufferAtZeroOtherwise)
{
    SqlExecValue(QStringLiteral("insert into T_FIXTURE (ID, NOTE) values (1, null)"));
    SqlExecValue(QStringLiteral("insert into T_FIXTURE (ID, NOTE) values (2, :N)"), {QStringLiteral("нотатка")});
    EXPECT_FALSE(SqlSelectBlob(QStringLiteral("select NOTE from T_FIXTURE where ID = 1")));
    auto b = SqlSelectBlob(QStringLiteral("select NOTE from T_FIXTURE where ID = 2"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pos(), 0);
    EXPECT_EQ(QString::fromUtf8(b->readAll()), QStringLiteral("нотатка"));
    TParams column;
    EXPECT_EQ(SqlSelectColumn(QStringLiteral("select ID from T_FIXTURE order by ID"), {}, column).toInt(), 2);
    EXPECT_EQ(GetServerDate(), GetServerDateTime().date());
    EXPECT_EQ(GetDBCharset(), QStringLiteral("UTF8"));
}

TEST_F(MainSqlTest, ReportLanguageIsHandedToTheReportEngineWhenStored)
{
    QList<QByteArray> loaded;
    setReportLanguageSink([&](const QByteArray& b) { loaded << b; });
    {
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("update or insert into LNG_FAST_REPORT (LNG_ID, LNG) values (1, :LNG) "
                                    "matching (LNG_ID)"),
                     {QByteArray("<ua/>")}, tr.get());
        tr->commit();
    }
    EXPECT_TRUE(LoadReportLanguage(1));
    setCurrentInterfaceLanguage(1);
    EXPECT_TRUE(LoadReportLanguage(0));
    EXPECT_FALSE(LoadReportLanguage(2));
    EXPECT_EQ(loaded, (QList<QByteArray>{"<ua/>", "<ua/>"}));
    setReportLanguageSink(nullptr);
    setCurrentInterfaceLanguage(0);
}
