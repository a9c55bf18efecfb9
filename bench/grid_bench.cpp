// A grid frame opened on 100,000 rows and scrolled end to end, page by page with every
// page painted, against the bare statement loop fetching the same rows, in one run.
#include "bench/bare_fetch.h"
#include "bench/bench_database.h"
#include "bench/ratio_reporter.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/UfrGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 100000;
const QString kSql = QStringLiteral("select ID, NAME, AMOUNT, CREATED from T_FIXTURE");

tarvik::bench::FixtureDatabase& database()
{
    static tarvik::bench::FixtureDatabase db(kRows);
    return db;
}

void bareFetch(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        if (tarvik::bench::bareFixtureFetch(conn, kSql) != kRows)
            state.SkipWithError("wrong row count");
    }
    state.counters["rows"] = kRows;
}

void frameScroll(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        QWidget form;
        form.setObjectName(QStringLiteral("fBENCH"));
        form.resize(900, 1000);
        auto* fr = new tarvik::UfrGrid::TfrGrid(&form);
        fr->setObjectName(QStringLiteral("frMaster"));
        fr->setisDebug(true);  // no stored layouts: the database has no layout tables to spare
        fr->setDataBase(&conn);
        fr->qr()->setSql(kSql);
        fr->resize(form.size());
        form.show();
        fr->Open();
        tarvik::TUDBGrid* g = fr->GridDB();
        QScrollBar* bar = g->verticalScrollBar();
        while (g->model()->rowCount() < kRows || bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            g->viewport()->repaint();
            QApplication::processEvents();
        }
        if (fr->RecordCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

BENCHMARK(bareFetch)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(frameScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("grid frame, 100,000 rows scrolled end to end", "frameScroll", "bareFetch");
    benchmark::Shutdown();
    return 0;
}
