// The data set and the SQL helpers against the bare client path (the client library's
// own calls on statements prepared once, values left in their wire form): a 100,000-row
// fetch, 10,000 single-row selects, and the memory a buffered row takes. Each figure is
// paired (paired.h): both paths run in every iteration, so the ratios hold on a loaded
// machine; the data set's fetch and the single-row selects take turns step by step.
//
// Under callgrind (valgrind --tool=callgrind --instr-atstart=no) each figure runs once
// after its warm-up and only the figures are instrumented, not the building of the
// fixture, so that the instructions of the two paths can be compared on a loaded machine:
// the inclusive counts of each figure's two step functions (the warm-up's calls among
// them).
#include "bench/bench_database.h"
#include "bench/paired.h"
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

#include <valgrind/callgrind.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using tarvik::bench::runPaired;
using tarvik::bench::secondsOf;

constexpr int kRows = 100000;
constexpr int kSelects = 10000;
constexpr int kOwnTransactionSelects = 400;
// Rounds of every figure run before its measured ones: the statements are prepared and
// the pages read by then.
constexpr int kWarmUpRounds = 1;

// The iterations of a figure: one when callgrind counts them.
int iterations(int n)
{
    return RUNNING_ON_VALGRIND ? 1 : n;
}

const QString kFetchSql = QStringLiteral("select ID, CODE, NAME, QTY, AMOUNT, CREATED from T_FIXTURE");
const QString kRowSql = QStringLiteral("select NAME from T_FIXTURE where ID = :ID");
const QString kRowSqlRaw = QStringLiteral("select NAME from T_FIXTURE where ID = ?");

tarvik::bench::FixtureDatabase& database()
{
    static tarvik::bench::FixtureDatabase db(kRows);
    return db;
}

fbsql::Connection& conn()
{
    return *database().conn;
}

double rawFetchOnce(tarvik::bench::RawSelect& sel)
{
    return secondsOf([&] {
        if (tarvik::bench::rawFetch(sel) != kRows)
            std::abort();
    });
}

// The whole select read raw against `ours`, which runs in a read-only transaction.
template <class Ours>
void againstRawFetch(benchmark::State& state, Ours ours)
{
    tarvik::bench::RawSelect sel(conn(), kFetchSql);
    runPaired(state, [&] { return rawFetchOnce(sel); },
              [&] {
                  return secondsOf([&] {
                      fbsql::Transaction tr(conn(), fbsql::TransactionSet::Read);
                      ours(tr);
                      tr.commit();
                  });
              },
              kWarmUpRounds);
}

// The data set's figure: both fetches read in turns, a slice of rows at a time, so that
// the machine's load in any moment weighs on both (paired.h).
void fetchDataSet(benchmark::State& state)
{
    constexpr int kSlice = 1000;
    constexpr int kSteps = kRows / kSlice + 1;  // the last reads the end and commits
    tarvik::bench::RawSelect sel(conn(), kFetchSql);
    fbsql::Status st;
    Firebird::ITransaction* rawTr = nullptr;
    int rawRows = 0;
    std::unique_ptr<fbsql::Transaction> tr;
    std::unique_ptr<dataset::Query> q;
    int rows = 0;
    // Both paths read every field of every row as a grid shows it (DataSetModel's display
    // role): the bare one decodes each column of the client library's row buffer.
    const auto touch = [&](const unsigned char* row) {
        for (std::size_t i = 0; i < 6; ++i)
            benchmark::DoNotOptimize(sel.display(row, i));
    };
    tarvik::bench::runInterleaved(
        state, kSteps, [] {},
        [&](int k) __attribute__((noinline)) {
            if (k == 0) {
                rawTr = tarvik::bench::rawReadTransaction(sel.attachment(), st.get());
                sel.open(rawTr, st.get());
                rawRows = 0;
            }
            const bool last = k == kSteps - 1;
            rawRows += sel.more(st.get(), last ? kRows + 1 : kSlice, touch);
            if (last) {
                rawTr->commit(st.get());
                if (rawRows != kRows)
                    std::abort();
            }
        },
        [&](int k) __attribute__((noinline)) {
            if (k == 0) {
                // Every row read field by field, as the grid shows its records.
                tr = std::make_unique<fbsql::Transaction>(conn(), fbsql::TransactionSet::Read);
                q = std::make_unique<dataset::Query>(conn());
                q->setTransaction(tr.get());
                q->setSql(kFetchSql);
                q->open();
                rows = 0;
            }
            const bool last = k == kSteps - 1;
            for (int n = 0; (last || n < kSlice) && !q->eof(); ++n, q->next()) {
                const int r = q->currentRow();
                for (int f = 0; f < 6; ++f)
                    benchmark::DoNotOptimize(q->fieldDef(f).type == dataset::FieldType::Numeric ? QVariant(q->cellText(r, f))
                                                                                                : q->cell(r, f));
                ++rows;
            }
            if (last) {
                if (rows != kRows)
                    std::abort();
                q.reset();
                tr->commit();
                tr.reset();
            }
        },
        [] {}, kWarmUpRounds);
}

// Where the data set's time goes: the statement layer alone, and the buffer without reads.
void fetchStatement(benchmark::State& state)
{
    againstRawFetch(state, [](fbsql::Transaction& tr) {
        fbsql::Statement st(conn(), tr, kFetchSql, fbsql::Statement::Prepare::Cached);
        st.execute();
        while (st.fetch()) {
            for (int i = 0; i < st.columnCount(); ++i)
                benchmark::DoNotOptimize(st.data(i));
        }
    });
}

void fetchBuffer(benchmark::State& state)
{
    againstRawFetch(state, [](fbsql::Transaction& tr) {
        dataset::Query q(conn());
        q.setTransaction(&tr);
        q.setSql(kFetchSql);
        q.open();
        q.fetchAll();
    });
}

void fetchHelper(benchmark::State& state)
{
    againstRawFetch(state, [](fbsql::Transaction& tr) {
        TResults rows;
        if (DBSelectRows(conn(), kFetchSql, {}, rows, &tr) != kRows)
            std::abort();
    });
}

// The selects of one iteration share one read transaction per path, started and
// committed outside the measurement; the raw statement is prepared once. The two paths
// take turns select by select (paired.h).
template <class Ours>
void singleSelects(benchmark::State& state, Ours ours)
{
    tarvik::bench::RawSelect sel(conn(), kRowSqlRaw);
    fbsql::Status st;
    Firebird::ITransaction* rawTr = nullptr;
    std::unique_ptr<fbsql::Transaction> tr;
    tarvik::bench::runInterleaved(
        state, kSelects,
        [&] {
            rawTr = tarvik::bench::rawReadTransaction(sel.attachment(), st.get());
            tr = std::make_unique<fbsql::Transaction>(conn(), fbsql::TransactionSet::Read);
            tr->start();
        },
        [&](int k) {
            sel.bindInt64(0, k + 1);
            sel.each(rawTr, st.get(), [&](const unsigned char* row) { benchmark::DoNotOptimize(sel.touch(row)); });
        },
        [&](int k) { ours(*tr, k + 1); },
        [&] {
            rawTr->commit(st.get());
            tr->commit();
            tr.reset();
        },
        kWarmUpRounds);
}

void singleHelper(benchmark::State& state)
{
    singleSelects(state, [](fbsql::Transaction& tr, int i) {
        benchmark::DoNotOptimize(DBExecValue(conn(), kRowSql, {i}, &tr));
    });
}

void singleDataSet(benchmark::State& state)
{
    singleSelects(state, [](fbsql::Transaction& tr, int i) {
        auto q = DBOpenQuery(conn(), kRowSql, {i}, &tr);
        benchmark::DoNotOptimize(q->field(0).asString());
    });
}

// Selects without a transaction of the caller's: the bare path starts one of the given kind
// for each select, reads the row's text and commits; ours makes one select, which does all
// of it. The two paths take turns select by select, each select timed with its transaction
// (mostly the commit's writes, whose time the disk's other users sway) and set against
// the other path's select beside it (paired.h, Pairs::Steps), after a warm-up round that
// prepares both statements. The step functions are kept out of line for callgrind.
template <class Ours>
void ownTransactionSelects(benchmark::State& state,
                           Firebird::ITransaction* (*start)(Firebird::IAttachment*, Firebird::ThrowStatusWrapper*),
                           Ours ours)
{
    tarvik::bench::RawSelect sel(conn(), kRowSqlRaw);
    fbsql::Status st;
    tarvik::bench::runInterleaved(
        state, kOwnTransactionSelects, [] {},
        [&](int k) __attribute__((noinline)) {
            Firebird::ITransaction* tr = start(sel.attachment(), st.get());
            sel.bindInt64(0, k + 1);
            if (!sel.first(tr, st.get(), [&](const unsigned char* row) { benchmark::DoNotOptimize(sel.display(row, 0)); }))
                std::abort();
            tr->commit(st.get());
        },
        [&](int k) __attribute__((noinline)) { ours(k + 1); }, [] {}, kWarmUpRounds, tarvik::bench::Pairs::Steps);
}

// Without a transaction of the caller's: each select in a read-only one of its own.
void singleOwnTransaction(benchmark::State& state)
{
    ownTransactionSelects(state, tarvik::bench::rawReadTransaction,
                          [](int i) { benchmark::DoNotOptimize(DBExecValue(conn(), kRowSql, {i})); });
}

// DBOpenQuery without a transaction of the caller's opens one of its own that may write,
// as a form's single-row read does: the bare path starts one of that kind for each select.
void singleDataSetOwnTransaction(benchmark::State& state)
{
    ownTransactionSelects(state, tarvik::bench::rawWriteTransaction, [](int i) {
        auto q = DBOpenQuery(conn(), kRowSql, {i});
        benchmark::DoNotOptimize(q->field(0).asString());
    });
}

// Heap bytes a data set holds per buffered row, against the row's bytes on the wire.
void printRowMemory()
{
    std::size_t wire = 0;
    {
        tarvik::bench::RawSelect sel(conn(), kFetchSql);
        tarvik::bench::rawFetch(sel, &wire);
    }
    fbsql::Transaction tr(conn(), fbsql::TransactionSet::Read);
    auto q = std::make_unique<dataset::Query>(conn());
    q->setTransaction(&tr);
    q->setSql(kFetchSql);
    q->open();  // the statement and the first row
    // The heap's blocks in use and those the allocator mapped on their own (large ones).
    const auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    const std::size_t before = inUse();
    q->fetchAll();
    const std::size_t after = inUse();
    const double perRow = static_cast<double>(after - before) / (q->rowCount() - 1);
    const double rawRow = static_cast<double>(wire) / kRows;
    std::printf("%-52s %9.1f B  vs %9.1f B  raw    ratio %.2f\n", "memory per buffered row", perRow, rawRow,
                perRow / rawRow);
}

BENCHMARK(fetchDataSet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(10));
BENCHMARK(fetchStatement)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(6));
BENCHMARK(fetchBuffer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(6));
BENCHMARK(fetchHelper)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(6));
BENCHMARK(singleHelper)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(10));
BENCHMARK(singleDataSet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(10));
BENCHMARK(singleOwnTransaction)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(15));
BENCHMARK(singleDataSetOwnTransaction)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations(15));

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    CALLGRIND_START_INSTRUMENTATION;
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printPaired("100,000-row fetch, data set", "fetchDataSet");
    reporter.printPaired("100,000-row fetch, DBSelectRows", "fetchHelper");
    reporter.printPaired("100,000-row fetch, the statement alone", "fetchStatement");
    reporter.printPaired("100,000-row fetch into the buffer, nothing read", "fetchBuffer");
    reporter.printPaired("10,000 single-row selects, DBExecValue", "singleHelper");
    reporter.printPaired("10,000 single-row selects, DBOpenQuery", "singleDataSet");
    reporter.printPaired("400 selects, DBExecValue in its own transaction", "singleOwnTransaction");
    reporter.printPaired("400 selects, DBOpenQuery in its own transaction", "singleDataSetOwnTransaction");
    printRowMemory();
    benchmark::Shutdown();
    return 0;
}
