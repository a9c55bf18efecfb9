// The data set and the SQL helpers against the bare statement loop: a 100,000-row fetch
// and 10,000 single-row selects, all in one run, with the ratios printed at the end.
#include "bench/bench_database.h"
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

// A copy of the template database filled with the rows, alive for the whole run.
struct BenchDatabase {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;

    BenchDatabase()
    {
        conn = std::make_unique<fbsql::Connection>(
            tarvik::bench::copyTemplateDatabase(dir.filePath(QStringLiteral("bench.fdb"))));
        conn->open();
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        fbsql::Statement ins(*conn, tr,
                             QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, CREATED) "
                                            "values (:ID, :NAME, :AMOUNT, :CREATED)"));
        const QDateTime when(QDate(2024, 1, 31), QTime(9, 5, 7));
        for (int i = 1; i <= kRows; ++i) {
            ins.bindAll({i, QStringLiteral("goods %1").arg(i), QStringLiteral("%1.2500").arg(i % 1000), when});
            ins.execute();
        }
        tr.commit();
    }
};

BenchDatabase& database()
{
    static BenchDatabase db;
    return db;
}

void fetchBare(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    for (auto _ : state) {
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
        fbsql::Statement st(conn, tr, kFetchSql);
        st.execute();
        int rows = 0;
        while (st.fetch()) {
            benchmark::DoNotOptimize(st.value(0));
            benchmark::DoNotOptimize(st.value(1));
            benchmark::DoNotOptimize(st.decimal(2));
            benchmark::DoNotOptimize(st.value(3));
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        tr.commit();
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

// Passes every run on to the console and keeps the seconds per iteration by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0 || !r.aggregate_name.empty())
                continue;
            const std::string name = r.benchmark_name();
            seconds[name.substr(0, name.find('/'))] = r.real_accumulated_time / static_cast<double>(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* what, const std::string& ours, const std::string& bare) const
    {
        const auto a = seconds.find(ours), b = seconds.find(bare);
        if (a == seconds.end() || b == seconds.end() || b->second <= 0)
            return;
        std::printf("%-40s %8.3f ms vs %8.3f ms bare   ratio %.2f\n", what, a->second * 1e3, b->second * 1e3,
                    a->second / b->second);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("100,000-row fetch, data set", "fetchDataSet", "fetchBare");
    reporter.printRatio("100,000-row fetch, DBSelectRows", "fetchHelper", "fetchBare");
    reporter.printRatio("10,000 single-row selects, DBOpenQuery", "singleDataSet", "singleBare");
    reporter.printRatio("10,000 single-row selects, DBExecValue", "singleHelper", "singleBare");
    benchmark::Shutdown();
    return 0;
}
