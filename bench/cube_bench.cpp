// A report cube over 100,000 cheque lines of 200 goods: the pivot regroups the rows it
// has read by goods (sum of the line sums), against the database's own GROUP BY of the
// same rows, fetched to the end.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "common/dataset/query.h"
#include "tarvik/reports/user_exchange/cube_pivot.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The counts divide evenly: 100,000 lines give 20 to a cheque and 500 to a goods.
constexpr int kLines = 100000;
constexpr int kGoods = 200;
constexpr int kCheques = 5000;
// Both statements use the same join and the same filter, so the two paths group the same lines.
// The filter starts at 900000 because the fixture numbers its cheques from there.
const QString kSource = QStringLiteral(
    "select G.NAME as GOODS, D.CNT, D.SUM_ from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID "
    "where D.HD_ID >= 900000");
const QString kGroupBy = QStringLiteral(
    "select G.NAME as GOODS, sum(D.SUM_) from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID "
    "where D.HD_ID >= 900000 group by G.NAME");

struct CubeDatabase {
    // Declared before the connection, so it is destroyed after it: the connection goes first, then
    // the directory with the database file in it.
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;
    CubeDatabase()
    {
        conn = std::make_unique<fbsql::Connection>(tarvik::bench::copyTemplateDatabase(dir.filePath(QStringLiteral("cube.fdb"))));
        conn->open();
        // One transaction takes all the inserts, and each statement is prepared once and bound
        // anew per row. Goods and cheques go in before the lines that refer to them.
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        fbsql::Statement goods(*conn, tr, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (:ID, :N)"));
        for (int g = 0; g < kGoods; ++g) {
            // The number is padded to three digits, as in "bench goods 007". Names must stay
            // distinct, since both paths group by name and not by ID.
            goods.bindAll({900000 + g, QStringLiteral("bench goods %1").arg(g, 3, 10, QLatin1Char('0'))});
            goods.execute();
        }
        fbsql::Statement cheque(*conn, tr, QStringLiteral("insert into JOR_CHECKS (ID, DOC_STATE) values (:ID, 1)"));
        for (int c = 0; c < kCheques; ++c) {
            cheque.bindAll({900000 + c});
            cheque.execute();
        }
        fbsql::Statement line(*conn, tr,
                              QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) "
                                             "values (:ID, :HD, :G, 1, :P, :S)"));
        for (int i = 0; i < kLines; ++i) {
            const QString sum = QStringLiteral("%1.50").arg(i % 97);
            line.bindAll({900000 + i, 900000 + i % kCheques, 900000 + i % kGoods, sum, sum});
            line.execute();
        }
        tr.commit();
    }
};

CubeDatabase& database()
{
    static CubeDatabase db;
    return db;
}

void regroup(benchmark::State& state)
{
    fbsql::Connection& conn = *database().conn;
    // The cube window reads its statement once; a new layout regroups those rows.
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    dataset::Query q(conn);
    q.setTransaction(&tr);
    q.setSql(kSource);
    q.open();
    // Reading the rows stays outside the measurement; every round of the pivot works on this one
    // data object.
    const tarvik::reports::CubeData data = tarvik::reports::CubeData::fromQuery(q);
    tarvik::reports::CubeScheme scheme;
    scheme.rows << QStringLiteral("GOODS");
    scheme.measures.push_back({QStringLiteral("SUM_"), tarvik::reports::CubeAggregate::Sum});
    std::size_t groups = 0;
    auto ours = [&] {
        return tarvik::bench::secondsOf([&] { groups = tarvik::reports::BuildCubePivot(data, scheme).rowKeys.size(); });
    };
    std::size_t bareGroups = 0;
    auto bare = [&] {
        return tarvik::bench::secondsOf([&] {
            // The database's time covers the whole round trip: starting the transaction, the
            // statement, each fetched group and the commit.
            fbsql::Transaction t(conn, fbsql::TransactionSet::Read);
            fbsql::Statement st(conn, t, kGroupBy);
            st.execute();
            bareGroups = 0;
            while (st.fetch())
                ++bareGroups;
            t.commit();
        });
    };
    tarvik::bench::runPaired(state, bare, ours);
    // Both counts are left by the last round. Comparing them with 200 as well catches the case
    // where the two paths agree on a wrong number, such as 0.
    if (groups != bareGroups || groups != static_cast<std::size_t>(kGoods))
        state.SkipWithError("the pivot and the database disagree on the groups");
    state.counters["groups"] = static_cast<double>(groups);
}

BENCHMARK(regroup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the fixture now; otherwise the first use inside the benchmark would do it.
    database();
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printPaired("cube regrouped by goods over 100,000 cheque lines (asked: within 1.5)", "regroup",
                         "GROUP BY");
    return 0;
}
