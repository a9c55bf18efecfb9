// Stored times against the local time of the report language: a time read from the
// database compares with Date and Now, and subtracts from them, by the local clock in
// any zone, also across a daylight-saving change; shown in a grid and in a report it reads
// as stored, and written back it is unchanged to the 1/10000 s.
#include "common/dataset/dataset_model.h"
#include "common/dataset/query.h"
#include "common/fbsql/sql_time.h"
#include "common/report/report.h"
#include "common/sql/sql_helpers.h"
#include "common/sql/tests/sql_fixture.h"
#include "test/support/temp_database.h"

#include <QLocale>

#include "test/support/local_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace report;

namespace {

using tarvik::test::LocalZone;

// One line per stored time: the time itself, how it compares with Now and Date, and
// Now and Date minus it in days.
ReportBody timesBody()
{
    ReportBody b;
    b.name = QStringLiteral("times");
    b.datasets = {{QStringLiteral("t"), QStringLiteral("select ID, TS from T_TIMES order by ID"), {}}};
    PageTemplate p;
    p.height = 0;
    Band band;
    band.dataset = QStringLiteral("t");
    ReportObject o;
    o.width = 190;
    o.text = QStringLiteral("[t.TS]|[IIF(t.TS < Now, 'before now', 'after now')]|"
                            "[IIF(t.TS < Date, 'before today', 'today or later')]|"
                            "[FormatFloat('0.000000', Now - t.TS)]|[FormatFloat('0.00000', Date - t.TS)]");
    band.objects.push_back(o);
    p.bands.push_back(band);
    b.pages.push_back(p);
    return b;
}

QString days(double d, int decimals)
{
    return QString::number(d, 'f', decimals);
}

} // namespace

TEST(ReportTimes, StoredTimesCompareWithTodayByTheLocalClock)
{
    struct Zone {
        const char* name;
        QDate changeDay;  // the spring change: the clock jumps an hour ahead
        QTime beforeJump; // a time before the jump on that day
        QTime inGap;      // a time the jump skips
    };
    const Zone zones[] = {
        {"Europe/Kyiv", QDate(2024, 3, 31), QTime(2, 30), QTime(3, 30)},
        {"America/New_York", QDate(2024, 3, 10), QTime(1, 30), QTime(2, 30)},
    };
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.name);
        LocalZone zone(z.name);
        tarvik::test::TempDatabase db;
        fbsql::Connection conn(db.embeddedParams());
        conn.open();
        tarvik::test::runDdl(conn, {QStringLiteral("create table T_TIMES (ID integer not null primary key, "
                                                   "TS timestamp, TS2 timestamp)")});
        const QDate today = QDate::currentDate();
        const QDateTime now = fbsql::wallClockNow();
        const QDateTime halfHourAgo = now.addSecs(-30 * 60);
        const QDateTime lastNight = QDateTime(today.addDays(-1), QTime(23, 0), Qt::UTC);
        const QDateTime beforeJump = QDateTime(z.changeDay, z.beforeJump, Qt::UTC);
        struct Case {
            const char* name;
            QString stored; // as the database reads it
            QString shown;
            double sinceNow; // days, by the clock
            double sinceToday;
            bool beforeToday;
        };
        // Days from the time of day given to midnight daysLater days on.
        auto toMidnight = [](const QDateTime& t, QDate day) {
            return static_cast<double>(t.date().daysTo(day)) - t.time().msecsSinceStartOfDay() / 86400000.0;
        };
        auto clockDays = [&](const QDateTime& t) { return t.msecsTo(now) / 86400000.0; };
        const QDateTime inGap(z.changeDay, z.inGap, Qt::UTC);
        const Case cases[] = {
            {"half an hour ago", halfHourAgo.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
             halfHourAgo.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), 30.0 / 1440, toMidnight(halfHourAgo, today),
             halfHourAgo.date() < today},
            {"last night at 23:00", lastNight.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
             lastNight.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), clockDays(lastNight), 1.0 / 24, true},
            // By the clock: the hour the change skipped does not count, as in the database.
            {"before the spring change", beforeJump.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
             beforeJump.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), clockDays(beforeJump),
             toMidnight(beforeJump, today), true},
            {"in the hour the change skips",
             z.changeDay.toString(QStringLiteral("yyyy-MM-dd ")) + z.inGap.toString(QStringLiteral("hh:mm:ss")) +
                 QStringLiteral(".1234"),
             inGap.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), clockDays(inGap), toMidnight(inGap, today), true},
        };
        int id = 0;
        for (const Case& c : cases)
            DBExecValue(conn, QStringLiteral("insert into T_TIMES (ID, TS) values (:ID, :TS)"), {++id, c.stored});

        // In a report.
        fbsql::Transaction work(conn, fbsql::TransactionSet::Write);
        DatabaseLink link(conn);
        link.setDefaultTransaction(&work);
        Report r;
        r.setDatabase(&link);
        r.setBody(timesBody());
        ASSERT_TRUE(r.prepare(true));
        const PreparedPage& page = r.preparedPages().at(0);
        ASSERT_EQ(page.objects.size(), std::size(cases));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.name);
            const QStringList got = page.objects[i].lines.value(0).split(QLatin1Char('|'));
            ASSERT_EQ(got.size(), 5);
            EXPECT_EQ(got[0], c.shown);
            EXPECT_EQ(got[1], QStringLiteral("before now"));
            EXPECT_EQ(got[2], c.beforeToday ? QStringLiteral("before today") : QStringLiteral("today or later"));
            // Now moves on while the test runs: a minute's leeway, far below the hours of a zone.
            EXPECT_NEAR(got[3].toDouble(), c.sinceNow, 60.0 / 86400);
            EXPECT_EQ(got[4], days(c.sinceToday, 5));
        }
        work.rollback();

        // In a grid, and written back from it.
        auto tr = CreateWriteTransaction(conn);
        dataset::Query q(conn);
        q.setTransaction(tr.get());
        q.setSql(QStringLiteral("select ID, TS from T_TIMES order by ID"));
        q.open();
        dataset::DataSetModel model(&q);
        while (model.canFetchMore({}))
            model.fetchMore({});
        ASSERT_EQ(model.rowCount(), static_cast<int>(std::size(cases)));
        for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
            const Case& c = cases[row];
            SCOPED_TRACE(c.name);
            const QVariant shown = model.data(model.index(row, 1), Qt::DisplayRole);
            EXPECT_EQ(QLocale::c().toString(shown.toDateTime(), QStringLiteral("dd.MM.yyyy hh:mm:ss")), c.shown);
            DBExecValue(conn, QStringLiteral("update T_TIMES set TS2 = :TS where ID = :ID"),
                        {model.data(model.index(row, 1), Qt::EditRole), row + 1}, tr.get());
        }
        tr->commit();
        EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_TIMES where TS2 = TS")).toInt(),
                  static_cast<int>(std::size(cases)));
        EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from T_TIMES where TS2 = cast(:TS as timestamp)"),
                              {cases[3].stored})
                      .toInt(),
                  1);
    }
}
