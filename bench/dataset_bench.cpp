// The data set and the SQL helpers against the bare client path (the client library's
// own calls on statements prepared once, values left in their wire form): a 100,000-row
// fetch, the memory a buffered row takes, and 10,000 single-row selects, all in one run,
// with the ratios printed at the end.
#include "bench/bench_database.h"
#include "bench/raw_client.h"
#include "bench/ratio_reporter.h"
#include "common/dataset/open_query.h"
#include "common/dataset/query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>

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

void fetchRaw(benchmark::State& state)
{
    tarvik::bench::RawSelect sel(*database().conn, kFetchSql);
    for (auto _ : state) {
        if (tarvik::bench::rawFetch(sel) != kRows)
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

// One read transaction for all selects, the statement prepared once.
void singleRaw(benchmark::State& state)
{
    tarvik::bench::RawSelect sel(*database().conn, kRowSql);
    fbsql::Status st;
    Firebird::ITransaction* tr = tarvik::bench::rawReadTransaction(sel.attachment(), st.get());
    for (auto _ : state) {
        for (int i = 1; i <= kSelects; ++i) {
            sel.bindInt64(0, i);
            sel.each(tr, st.get(), [&](const unsigned char* row) { benchmark::DoNotOptimize(sel.touch(row)); });
        }
    }
    tr->commit(st.get());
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

// Without a transaction of the caller's: each select in a read-only one of its own.
void singleRawOwnTransaction(benchmark::State& state)
{
    tarvik::bench::RawSelect sel(*database().conn, kRowSql);
    fbsql::Status st;
    for (auto _ : state) {
        for (int i = 1; i <= kSelects; ++i) {
            Firebird::ITransaction* tr = tarvik::bench::rawReadTransaction(sel.attachment(), st.get());
            sel.bindInt64(0, i);
            sel.each(tr, st.get(), [&](const unsigned char* row) { benchmark::DoNotOptimize(sel.touch(row)); });
            tr->commit(st.get());
        }
    }
    state.counters["selects"] = kSelects;
}

void singleHelperOwnTransaction(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        for (int i = 1; i <= kSelects; ++i)
            benchmark::DoNotOptimize(DBExecValue(conn, kRowSql, {i}));
    }
    state.counters["selects"] = kSelects;
}

// Heap bytes a data set holds per buffered row, against the row's bytes on the wire.
void printRowMemory()
{
    fbsql::Connection& conn = *database().conn;
    std::size_t wire = 0;
    {
        tarvik::bench::RawSelect sel(conn, kFetchSql);
        tarvik::bench::rawFetch(sel, &wire);
    }
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    auto q = std::make_unique<dataset::Query>(conn);
    q->setTransaction(&tr);
    q->setSql(kFetchSql);
    q->open();  // the statement and the first row
    const std::size_t before = mallinfo2().uordblks;
    q->fetchAll();
    const std::size_t after = mallinfo2().uordblks;
    const double perRow = static_cast<double>(after - before) / (q->rowCount() - 1);
    const double rawRow = static_cast<double>(wire) / kRows;
    std::printf("%-48s %9.1f B  vs %9.1f B raw     ratio %.2f\n", "memory per buffered row", perRow, rawRow,
                perRow / rawRow);
}

BENCHMARK(fetchRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(fetchDataSet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(fetchHelper)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleDataSet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleHelper)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleRawOwnTransaction)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(singleHelperOwnTransaction)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("100,000-row fetch, data set", "fetchDataSet", "fetchRaw");
    reporter.printRatio("100,000-row fetch, DBSelectRows", "fetchHelper", "fetchRaw");
    reporter.printRatio("10,000 single-row selects, DBOpenQuery", "singleDataSet", "singleRaw");
    reporter.printRatio("10,000 single-row selects, DBExecValue", "singleHelper", "singleRaw");
    reporter.printRatio("10,000 selects, DBExecValue, own transaction", "singleHelperOwnTransaction",
                        "singleRawOwnTransaction");
    printRowMemory();
    benchmark::Shutdown();
    return 0;
}
