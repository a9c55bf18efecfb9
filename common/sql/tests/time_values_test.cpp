// Times and timestamps read back exactly as they were written, through the data set and
// through the helpers: the 1/10000 s survive, and a wall-clock time that the local zone
// skips (the spring gap of Europe/Kyiv) is neither moved nor refused.
#include "common/dataset/open_query.h"
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/sql_time.h"
#include "common/fbsql/statement.h"
#include "common/sql/sql_helpers.h"
#include "common/sql/tests/sql_fixture.h"
#include "test/support/temp_database.h"

#include <QDateTime>

#include "test/support/local_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using fbsql::Connection;

namespace {

using tarvik::test::LocalZone;

class TimeValues : public ::testing::Test {
protected:
    LocalZone zone{"Europe/Kyiv"};
    tarvik::test::TempDatabase db;
    Connection conn{db.embeddedParams()};

    void SetUp() override
    {
        conn.open();
        tarvik::test::runDdl(conn, {QStringLiteral("create table T_TIMES (ID integer not null primary key, "
                                                   "NAME varchar(20), T time, TS timestamp, T2 time, TS2 timestamp)")});
        DBExecValue(conn, QStringLiteral("insert into T_TIMES (ID, NAME, T, TS) values "
                                         "(1, 'a', '12:34:56.7891', '2024-03-31 03:30:00.0000')"));
        DBExecValue(conn, QStringLiteral("insert into T_TIMES (ID, NAME, T, TS) values "
                                         "(2, 'b', '08:00:00.5000', '2024-03-31 03:59:59.9999')"));
    }

    // Rows whose columns hold exactly the values written above.
    int unchanged(const QString& t, const QString& ts)
    {
        return DBExecValue(conn,
                           QStringLiteral("select count(*) from T_TIMES where (ID = 1 and %1 = '12:34:56.7891' and "
                                          "%2 = '2024-03-31 03:30:00.0000') or (ID = 2 and %1 = '08:00:00.5000' and "
                                          "%2 = '2024-03-31 03:59:59.9999')")
                               .arg(t, ts))
            .toInt();
    }
};

}  // namespace

TEST_F(TimeValues, TheZoneUnderTestReallyHasTheGap)
{
    // As a local time Qt refuses (or moves) a wall-clock time inside the gap: the reason
    // values must not pass through the local zone.
    const QDateTime local(QDate(2024, 3, 31), QTime(3, 30));
    EXPECT_FALSE(local.isValid() && local.time() == QTime(3, 30));
    EXPECT_EQ(QDateTime(QDate(2024, 1, 31), QTime(3, 30)).offsetFromUtc(), 2 * 3600);
}

TEST_F(TimeValues, HelpersGiveBackWhatTheyRead)
{
    struct Case {
        int id;
        std::uint32_t ticks;  // of T
        std::int32_t days;    // of TS
        std::uint32_t tsTicks;
    };
    const std::int32_t march31 = fbsql::dateToDays(QDate(2024, 3, 31));
    const Case cases[] = {{1, 452967891, march31, 126000000}, {2, 288005000, march31, 143999999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QVariant t = DBExecValue(conn, QStringLiteral("select T from T_TIMES where ID = :ID"), {c.id});
        const QVariant ts = DBExecValue(conn, QStringLiteral("select TS from T_TIMES where ID = :ID"), {c.id});
        std::uint32_t ticks = 0, tsTicks = 0;
        std::int32_t days = 0;
        ASSERT_TRUE(fbsql::timeTicksOf(t, ticks));
        ASSERT_TRUE(fbsql::timestampOf(ts, days, tsTicks));
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(tsTicks, c.tsTicks);
        DBExecValue(conn, QStringLiteral("update T_TIMES set T2 = :T, TS2 = :TS where ID = :ID"), {t, ts, c.id});
    }
    EXPECT_EQ(unchanged(QStringLiteral("T2"), QStringLiteral("TS2")), 2);
    // A value in whole milliseconds is a plain Qt value, still the wall clock as stored.
    const QVariant gap = DBExecValue(conn, QStringLiteral("select TS from T_TIMES where ID = 1"));
    ASSERT_EQ(gap.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(gap.toDateTime().time(), QTime(3, 30));
    EXPECT_EQ(gap.toDateTime().date(), QDate(2024, 3, 31));
    TResults rows;
    ASSERT_EQ(DBSelectRows(conn, QStringLiteral("select T, TS from T_TIMES order by ID"), {}, rows), 2);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("12:34:56.7891"));
    EXPECT_EQ(rows[1][1].toString(), QStringLiteral("2024-03-31 03:59:59.9999"));
}

TEST_F(TimeValues, ADataSetPostsAndCopiesThemUnchanged)
{
    auto tr = CreateWriteTransaction(conn);
    dataset::UpdateSql upd;
    // The old values find the row only when they are exact.
    upd.setModifySql(QStringLiteral("update T_TIMES set NAME = :NAME, T = :T, TS = :TS "
                                    "where ID = :OLD_ID and T = :OLD_T and TS = :OLD_TS"));
    upd.setInsertSql(QStringLiteral("insert into T_TIMES (ID, NAME, T, TS) values (:ID, :NAME, :T, :TS)"));
    dataset::Query q(conn);
    q.setTransaction(tr.get());
    q.setUpdateObject(&upd);
    q.setSql(QStringLiteral("select ID, NAME, T, TS from T_TIMES order by ID"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("T")).asString(), QStringLiteral("12:34:56.7891"));
    EXPECT_EQ(q.field(QStringLiteral("TS")).asDateTime(), QDateTime(QDate(2024, 3, 31), QTime(3, 30), Qt::UTC));
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(q.moveTo(row));
        q.edit();
        q.setValue(QStringLiteral("NAME"), QStringLiteral("edited"));
        q.post();
    }
    // A new record from another record's values.
    ASSERT_TRUE(q.moveTo(0));
    const QVariant t = q.value(QStringLiteral("T"));
    const QVariant ts = q.value(QStringLiteral("TS"));
    q.append();
    q.setValue(QStringLiteral("ID"), 3);
    q.setValue(QStringLiteral("T"), t);
    q.setValue(QStringLiteral("TS"), ts);
    q.post();
    tr->commit();
    EXPECT_EQ(unchanged(QStringLiteral("T"), QStringLiteral("TS")), 2);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_TIMES where NAME = 'edited'")).toInt(), 2);
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_TIMES where ID = 3 and T = '12:34:56.7891' "
                                               "and TS = '2024-03-31 03:30:00.0000'"))
                  .toInt(),
              1);
    // The open-query helper reads them the same way.
    auto open = DBOpenQuery(conn, QStringLiteral("select T, TS from T_TIMES where ID = :ID"), {2});
    EXPECT_EQ(open->field(0).asString(), QStringLiteral("08:00:00.500"));
    EXPECT_EQ(open->field(1).asString(), QStringLiteral("2024-03-31 03:59:59.9999"));
}
