// A user import of 100,000 CSV lines (three columns into the demo catalogue) through the
// import window's row loop, against the same prepared insert bound with the same values
// in a loop of its own; both commit once.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/dataset/query.h"
#include "common/fbsql/statement.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/reports/user_exchange/user_imports.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Size of one import. csvLines makes this many lines, and each run must leave exactly this many
// rows in DIC_DEMO to count as good.
constexpr int kRows = 100000;
// Both sides run this one text, so they differ in how rows reach it and not in the work of the
// server. The bare loop binds by position, so its 0, 1, 2 must follow the order ID, NAME, PRICE.
const QString kInsert = QStringLiteral("insert into DIC_DEMO (ID, NAME, PRICE) values (:ID, :NAME, :PRICE)");

struct ImportDatabase {
    // Declared before conn, so it is destroyed after it: the connection closes before the
    // directory with its database file is removed.
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;
    ImportDatabase()
    {
        conn = std::make_unique<fbsql::Connection>(
            tarvik::bench::copyTemplateDatabase(dir.filePath(QStringLiteral("import.fdb"))));
        conn->open();
    }
};

// Made at the first call, which main places after the QApplication; every later call gets the same
// open connection.
ImportDatabase& database()
{
    static ImportDatabase db;
    return db;
}

// Line i = 1234 with firstId 10000000 is 10001234;"bench row 10001234";234.25. The one arg fills
// both %1 places, and the ids never repeat within a run.
QStringList csvLines(int firstId)
{
    QStringList lines;
    lines.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        lines << QStringLiteral("%1;\"bench row %1\";%2.25").arg(firstId + i).arg(i % 1000);
    return lines;
}

// Takes away the rows of the run before, known by their ids from 10000000 up, so the same ids can
// be inserted again. Both sides call it outside their timed part.
void clear(fbsql::Connection& conn)
{
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
    fbsql::Statement del(conn, tr, QStringLiteral("delete from DIC_DEMO where ID >= 10000000"));
    del.execute();
    tr.commit();
}

// Counts in a transaction of its own, so it sees the rows of a run only if that run has committed
// them.
int stored(fbsql::Connection& conn)
{
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    fbsql::Statement st(conn, tr, QStringLiteral("select count(*) from DIC_DEMO where ID >= 10000000"));
    st.execute();
    st.fetch();
    return st.value(0).toInt();
}

void importCsv(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    const QStringList lines = csvLines(10000000);
    std::vector<std::array<QString, 3>> split;
    // The bare side gets fields split beforehand, so its time has no parsing in it; split_ms shows
    // that cost separately.
    const double splitting = tarvik::bench::secondsOf([&] {
        for (const QString& l : lines) {
            const QStringList f = tarvik::reports::SplitCsvLine(l, QLatin1Char(';'), QLatin1Char('"'));
            split.push_back({f[0].trimmed(), f[1].trimmed(), f[2].trimmed()});
        }
    });
    state.counters["split_ms"] = splitting * 1e3;
    bool ok = true;
    auto ours = [&] {
        clear(conn);
        tarvik::reports::TfASK_USER_IMPORT_PARAMETERS dlg;
        dlg.temp_tr = CreateMainWriteTransaction();
        dlg.temp_tr->start();
        dlg.qrExec = std::make_unique<dataset::Query>(conn);
        dlg.qrExec->setSql(kInsert);
        // RDB$DATABASE has exactly one row, so this yields one record holding the insert text,
        // without a stored query in the database.
        dlg.qrSQL = SqlOpenQuery(
            QStringLiteral("select cast(:S as varchar(200)) as SQL, 2 as CODE_PAGE from RDB$DATABASE"), {kInsert});
        // One record for each insert parameter, pairing it with its CSV column: ID 1, NAME 2,
        // PRICE 3.
        dlg.qrParam = SqlOpenQuery(QStringLiteral(
            "select cast('ID' as varchar(31)) as NAME, cast('ID' as varchar(31)) as DISPLAY_NAME, 1 as COLUMN_NUM, "
            "cast('' as varchar(10)) as DEFAULT_SOURCE from RDB$DATABASE union all select 'NAME', 'NAME', 2, '' from "
            "RDB$DATABASE union all select 'PRICE', 'PRICE', 3, '' from RDB$DATABASE"));
        dlg.CreatePanels(1);
        dlg.edSEPARATOR->setText(QStringLiteral(";"));
        dlg.edQUOTECHAR->setText(QStringLiteral("\""));
        dlg.edSTART_ROW->setValue(1);
        dlg.edFINISH_ROW->setValue(10000000);
        // Only the row loop is timed; building the dialog and its queries stays outside.
        const double s = tarvik::bench::secondsOf([&] { dlg.RunExecQR(1, nullptr, &lines, nullptr, nullptr); });
        // Once a run has failed, ok stays false, and the error is raised after the paired runs.
        ok = ok && stored(conn) == kRows;
        return s;
    };
    auto bare = [&] {
        clear(conn);
        // Starting the transaction, preparing the insert and the commit all lie inside the timed
        // part.
        const double s = tarvik::bench::secondsOf([&] {
            fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
            fbsql::Statement st(conn, tr, kInsert);
            for (const auto& row : split) {
                st.bind(0, row[0]);
                st.bind(1, row[1]);
                st.bind(2, row[2]);
                st.execute();
            }
            tr.commit();
        });
        ok = ok && stored(conn) == kRows;
        return s;
    };
    tarvik::bench::runPaired(state, bare, ours);
    if (!ok)
        state.SkipWithError("a run did not store every row");
    state.counters["rows"] = kRows;
}

BENCHMARK(importCsv)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform variable has to be set before this, as Qt reads it while the application is
    // built; the 0 above keeps a value already set outside.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const tarvik::bench::WindowServices services(database().dir, QStringLiteral("import.fdb"), *database().conn);
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printPaired("user import of 100,000 CSV lines (asked: within 1.3)", "importCsv", "bare prepared inserts");
    benchmark::Shutdown();
    return 0;
}
