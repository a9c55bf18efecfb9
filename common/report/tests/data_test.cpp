/*
 * Runs reports against a temporary database through a DatabaseLink and checks which transaction
 * their data sets work in. Rows are inserted in an uncommitted write transaction that is also the
 * link's default, so a report sees them only if it reads through that transaction. Data set
 * parameters take their values from expressions, the value hook or the body's variables, and a
 * script stores a record count in data_cnt for the test to read after preparation. The caller ends
 * the transaction, by rollback or commit.
 */
#include "common/fbsql/statement.h"
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"
#include "common/sql/sql_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <thread>

using namespace report;

namespace {

// Builds a one-page body whose band repeats over the cheque's lines. The parameter HD_ID is the
// expression id, which the body does not define: the report's value hook has to answer it. Without
// a script data_cnt keeps its initial expression, 0.
ReportBody chequeBody(const QString& script)
{
    ReportBody b;
    b.name = QStringLiteral("cheque");
    b.variables = {{QStringLiteral("data_cnt"), QStringLiteral("0")}};
    b.datasets = {{QStringLiteral("lines"),
                   QStringLiteral("select L.ID, L.CNT, L.SUM_ from JOR_CHECKS_DT L "
                                  "where L.HD_ID = :HD_ID and L.REFUSE_TIME is null order by L.ID"),
                   {{QStringLiteral("HD_ID"), QStringLiteral("id")}}}};
    b.script = script;
    PageTemplate p;
    p.height = 0;
    Band band;
    band.dataset = QStringLiteral("lines");
    ReportObject o;
    o.text = QStringLiteral("[lines.ID] [lines.SUM_]");
    band.objects.push_back(o);
    p.bands.push_back(band);
    b.pages.push_back(p);
    return b;
}

// Runs one statement in the given transaction and leaves the commit or rollback to the caller.
void exec(fbsql::Connection& c, fbsql::Transaction& tr, const QString& sql)
{
    fbsql::Statement st(c, tr, sql);
    st.execute();
}

} // namespace

TEST(ReportData, ChequeLinesDataSetSetsDataCountHeadless)
{
    tarvik::test::TempDatabase db;
    // The counts start at -1, a value no run produces, so a failed preparation cannot pass for a
    // count of 0.
    struct Outcome {
        double counted = -1;
        double neverSet = -1;
        std::size_t lines = 0;
        QString firstLine;
    } out;
    // The whole run happens on a worker thread with its own connection, as a daemon's does.
    const std::string error = report::test::onWorkerThread(db, [&](fbsql::Connection& c) {
        fbsql::Transaction work(c, fbsql::TransactionSet::Write);
        exec(c, work, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (77, '77')"));
        exec(c, work, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, SUM_) values (1, 77, 1, 10.5)"));
        exec(c, work, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, SUM_) values (2, 77, 2, 4)"));
        // This line has a REFUSE_TIME, so the data set's condition drops it: three rows are
        // inserted and two are reported.
        exec(c, work,
             QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, SUM_, REFUSE_TIME) "
                            "values (3, 77, 1, 9, current_timestamp)"));
        DatabaseLink link(c);
        link.setDefaultTransaction(&work);
        // Returning false hands the name back to the report; if the hook claimed every name,
        // data_cnt and the fields would get its answer too.
        const auto hook = [](const QString& name, QVariant& v) {
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                return false;
            v = QVariant::fromValue<qint64>(77);
            return true;
        };
        Report r;
        r.setDatabase(&link);
        r.setValueHook(hook);
        r.setBody(chequeBody(QStringLiteral("data_cnt := lines.RecordCount")));
        if (r.prepare(true)) {
            out.counted = r.numberVariable(QStringLiteral("data_cnt"));
            out.lines = r.preparedPages().at(0).objects.size();
            out.firstLine = r.preparedPages().at(0).objects.at(0).lines.value(0);
        }
        // The same body without its script shows that the count comes from the script: here
        // data_cnt must remain 0.
        Report silent;
        silent.setDatabase(&link);
        silent.setValueHook(hook);
        silent.setBody(chequeBody({}));
        if (silent.prepare(true))
            out.neverSet = silent.numberVariable(QStringLiteral("data_cnt"));
        work.rollback();
    });
    // A failure on the worker arrives as text and is checked first, since the values in out mean
    // nothing after one.
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(out.counted, 2); // the refused line is not counted
    EXPECT_EQ(out.lines, 2u);
    EXPECT_EQ(out.firstLine, QStringLiteral("1 10.5"));
    EXPECT_EQ(out.neverSet, 0);
}

// Checks that a data set which inserts does so in the caller's transaction and leaves its end to
// the caller, and then the same for the link's own transaction.
TEST(ReportData, ABodyWritesInsideTheCallersWorkTransaction)
{
    tarvik::test::TempDatabase db;
    fbsql::Connection c(db.embeddedParams());
    c.open();
    fbsql::Transaction work(c, fbsql::TransactionSet::Write);
    DatabaseLink link(c);
    link.setDefaultTransaction(&work);

    ReportBody b;
    b.name = QStringLiteral("writer");
    b.variables = {{QStringLiteral("data_cnt"), QStringLiteral("0")}, {QStringLiteral("num"), QStringLiteral("'R-1'")}};
    // ID is computed from its expression, 500 + 1 = 501. NUM is given no expression, and the row
    // is expected to hold R-1, the value of the variable num. The insert is listed before the
    // select that looks for its row.
    b.datasets = {{QStringLiteral("ins"),
                   QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (:ID, :NUM)"),
                   {{QStringLiteral("ID"), QStringLiteral("500 + 1")}, {QStringLiteral("NUM"), {}}}},
                  {QStringLiteral("seen"), QStringLiteral("select NUM from JOR_CHECKS where ID = 501"), {}}};
    b.script = QStringLiteral("data_cnt := seen.RecordCount");
    b.pages.push_back(PageTemplate{});
    Report r;
    r.setDatabase(&link);
    r.setBody(b);
    ASSERT_TRUE(r.prepare(true));
    EXPECT_EQ(r.numberVariable(QStringLiteral("data_cnt")), 1); // the body sees its own row

    EXPECT_EQ(DBSelectString(c, QStringLiteral("select NUM from JOR_CHECKS where ID = 501"), {}, &work),
              QStringLiteral("R-1"));
    // Not committed: another transaction does not see it.
    EXPECT_EQ(DBExecValue(c, QStringLiteral("select count(*) from JOR_CHECKS where ID = 501")).toInt(), 0);
    // Undoing the caller's transaction removes the report's row as well, which also frees ID 501
    // for the second run below.
    work.rollback();
    EXPECT_EQ(DBExecValue(c, QStringLiteral("select count(*) from JOR_CHECKS where ID = 501")).toInt(), 0);

    // Without a transaction of the caller the link's own one is used.
    link.setDefaultTransaction(nullptr);
    EXPECT_TRUE(link.usesOwnTransaction());
    Report alone;
    alone.setDatabase(&link);
    alone.setBody(b);
    ASSERT_TRUE(alone.prepare(true));
    // Preparation leaves the link's transaction open; the row becomes visible to others only after
    // the commit that follows.
    EXPECT_TRUE(link.defaultTransaction().isActive());
    link.defaultTransaction().commit();
    EXPECT_EQ(DBExecValue(c, QStringLiteral("select count(*) from JOR_CHECKS where ID = 501")).toInt(), 1);
}
