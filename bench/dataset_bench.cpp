// The data set and the SQL helpers against the bare statement loop: a 100,000-row fetch
// and 10,000 single-row selects, all in one run, with the ratios printed at the end.
#include "bench/bare_fetch.h"
#include "bench/bench_database.h"
#include "bench/ratio_reporter.h"
#include "common/dataset/open_query.h"
#include "common/dataset/query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kSelects = 10000;

const QString kFetchSql = QStringLiteral("select ID, NAME, AMOUNT, CREATED from T_FIXTURE");
const QString kRowSql = QStringLiteral("select NAME from T_FIXTURE where ID = :ID");

tarvik::bench::FixtureDatabase& database()
{
    static tarvik::bench::FixtureDatabase db(kRows);
    return db;
}

void fetchBare(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        if (tarvik::bench::bareFixtureFetch(conn, kFetchSql) != kRows)
            state.SkipWithError("wrong row count");
    }
    state.counters["rows"] = kRows;
}

void fetchDataSet(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
        dataset::Query q(conn);
        q.setTransaction(&tr);
        q.setSql(kFetchSql);
        q.open();
        const dataset::Field id = q.field(QStringLiteral("ID"));
        const dataset::Field name = q.field(QStringLiteral("NAME"));
        const dataset::Field amount = q.field(QStringLiteral("AMOUNT"));
        const dataset::Field created = q.field(QStringLiteral("CREATED"));
        int rows = 0;
        for (; !q.eof(); q.next()) {
            benchmark::DoNotOptimize(id.asInt64());
            benchmark::DoNotOptimize(name.asVariant());
            benchmark::DoNotOptimize(amount.asDecimal());
            benchmark::DoNotOptimize(created.asVariant());
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        q.close();
        tr.commit();
    }
    state.counters["rows"] = kRows;
}

void fetchHelper(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
        TResults rows;
        if (DBSelectRows(conn, kFetchSql, {}, rows, &tr) != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
        tr.commit();
    }
    state.counters["rows"] = kRows;
}

// Each call prepares afresh, as the helpers do; all run in one read transaction.
void singleBare(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    for (auto _ : state) {
        for (int i = 1; i <= kSelects; ++i) {
            fbsql::Statement st(conn, tr, kRowSql);
            st.bind(0, i);
            st.execute();
            st.fetch();
            benchmark::DoNotOptimize(st.value(0));
        }
    }
    state.counters["selects"] = kSelects;
}

void singleDataSet(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    for (auto _ : state) {
        for (int i = 1; i <= kSelects; ++i) {
            auto q = DBOpenQuery(conn, kRowSql, {i}, &tr);
            benchmark::DoNotOptimize(q->field(0).asString());
        }
    }
    state.counters["selects"] = kSelects;
}

void singleHelper(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    for (auto _ : state) {
        for (int i = 1; i <= kSelects; ++i)
            benchmark::DoNotOptimize(DBExecValue(conn, kRowSql, {i}, &tr));
    }
    state.counters["selects"] = kSelects;
}

BENCHMARK(fetchBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(fetchDataSet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(fetchHelper)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleDataSet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleHelper)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("100,000-row fetch, data set", "fetchDataSet", "fetchBare");
    reporter.printRatio("100,000-row fetch, DBSelectRows", "fetchHelper", "fetchBare");
    reporter.printRatio("10,000 single-row selects, DBOpenQuery", "singleDataSet", "singleBare");
    reporter.printRatio("10,000 single-row selects, DBExecValue", "singleHelper", "singleBare");
    benchmark::Shutdown();
    return 0;
}
