// The goods catalogue on 50,000 goods in 500 groups: a group is opened and scrolled to its
// end, against a plain QTableView over the same select in the same loop; and a barcode is
// looked up among 100,000 barcodes, against the bare prepared statement.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// 50,000 goods over 500 groups make 100 goods in each group.
constexpr int kGroups = 500;
constexpr int kGoods = 50000;
constexpr int kLookups = 1000;
// The group opened: one in the middle of the tree.
constexpr qlonglong kGroup = 100250;
// The catalogue's own stored select, stock column included.
const QString kSelect = QStringLiteral(
    "select S.R_ID as ID, S.GRP_ID, S.NAME, S.ARTICLE, S.UNIT_ID, S.UNIT_NAME, S.IS_MODEL, S.IS_SERVICE, "
    "S.IS_DIVISIBLE, "
    "S.IS_EXCISE, S.IS_WEIGHT, (select coalesce(sum(B.GOOD_CNT), 0) from REG_GOODS_BALANCE B where B.GOODS_ID = "
    "S.R_ID) "
    "as ACC_GOODS, S.MIN_REQUIRE, S.RAW_INCREASE, S.EXCISE, S.ROUND_TO, S.SHELF_LIFE_DAYS, S.AF1_ID, S.DESCR, "
    "S.TAX_SERVICE_UNIT_ID from Z$DIC_GOODS_S(:ID, :FILTER_) S where IS_MODEL <> -1 ");

// The fixture: a copy of the template database filled with groups, goods and two barcodes per
// goods. The directory is declared first so that it outlives the connection to the file inside it.
struct GoodsDatabase {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;
    GoodsDatabase()
    {
        conn = std::make_unique<fbsql::Connection>(
            tarvik::bench::copyTemplateDatabase(dir.filePath(QStringLiteral("goods.fdb"))));
        conn->open();
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        fbsql::Statement grp(
            *conn, tr, QStringLiteral("insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (:ID, null, :NAME)"));
        for (int g = 0; g < kGroups; ++g) {
            // Groups get the IDs 100000 to 100499, all without a parent, so they stand side by
            // side at the top of the tree.
            grp.bindAll({100000 + g, QStringLiteral("group %1").arg(g, 3, 10, QLatin1Char('0'))});
            grp.execute();
        }
        fbsql::Statement goods(
            *conn, tr,
            QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE, IS_MODEL) values (:ID, :G, :N, :A, 0)"));
        fbsql::Statement code(
            *conn, tr, QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (:ID, :G, :B)"));
        for (int i = 0; i < kGoods; ++i) {
            const int id = 200000 + i;
            // Goods are dealt out to the groups in turn: goods 200250, 200750, 201250 and so on
            // fall into group 100250, the one that is opened.
            goods.bindAll({id, 100000 + i % kGroups, QStringLiteral("goods %1").arg(i), QString::number(i)});
            goods.execute();
            for (int k = 0; k < 2; ++k) {
                // Doubling the goods ID leaves room for two barcode IDs: 200001 takes 400002 and
                // 400003. The barcode is 48, the goods ID padded to nine digits, then 0 or 1, so
                // goods 200037 has 480002000370 and 480002000371. The lookups below rebuild the
                // same pattern, so the two must change together.
                code.bindAll({id * 2 + k, id, QStringLiteral("48%1%2").arg(id, 9, 10, QLatin1Char('0')).arg(k)});
                code.execute();
            }
        }
        tr.commit();
    }
};

GoodsDatabase& database()
{
    // Built on the first call and kept until the program ends, so it outlives everything that main
    // creates.
    static GoodsDatabase db;
    return db;
}

// The plain view: the rows of the same select, read whole into a standard model.
void plainGroup(QTableView& view, QStandardItemModel& model)
{
    fbsql::Connection& c = *database().conn;
    fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
    fbsql::Statement st(c, tr, kSelect);
    st.bindAll({kGroup, QString()});
    st.execute();
    // The model owns its items, so clearing it frees those of the round before; without this the
    // rows would pile up and the final count would fail.
    model.clear();
    while (st.fetch()) {
        QList<QStandardItem*> row;
        for (const QVariant& v : st.row())
            row << new QStandardItem(v.toString());
        model.appendRow(row);
    }
    view.setModel(&model);
}

void scrollToEnd(QTableView* view)
{
    view->setFocus();
    // Ctrl+End moves to the last cell. The repaint is done at once and the queued events are then
    // run, so the drawing falls inside the caller's measurement and not after it.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    view->viewport()->repaint();
    QApplication::processEvents();
}

void openGroup(benchmark::State& state)
{
    // Both windows are created and shown before any round, so their construction is not part of
    // the figure.
    tarvik::TfDIC_GOODS form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    QTableView plain;
    plain.resize(780, 640);
    plain.show();
    QStandardItemModel model;
    auto ours = [&] {
        // Another group first, outside the time: the group opened is then read afresh,
        // as the plain view reads its select afresh.
        form.frTree->SelectNode(100000);
        // Finishes the other group's reading and its pending events here, so that none of that
        // work leaks into the measured part.
        form.frMaster->qr()->fetchAll();
        QApplication::processEvents();
        return tarvik::bench::secondsOf([&] {
            form.frTree->SelectNode(kGroup);
            // All rows are loaded before the key press, so End goes to the group's real last row.
            // The plain path also loads everything before it scrolls.
            form.frMaster->qr()->fetchAll();
            scrollToEnd(form.frMaster->GridDB());
        });
    };
    auto bare = [&] {
        return tarvik::bench::secondsOf([&] {
            plainGroup(plain, model);
            scrollToEnd(&plain);
        });
    };
    tarvik::bench::runPaired(state, bare, ours);
    // Both sides must hold 50,000 / 500 = 100 rows after the last round; a ratio between unequal
    // amounts of work would mean nothing.
    if (form.frMaster->RecordCount() != kGoods / kGroups || model.rowCount() != kGoods / kGroups)
        std::abort();
}

void barcodeLookup(benchmark::State& state)
{
    fbsql::Connection& c = *database().conn;
    auto ours = [&] {
        return tarvik::bench::secondsOf([&] {
            // Steps of 37 spread the lookups over the goods, up to 200000 + 999 * 37 = 236963,
            // which is within the IDs inserted. The last digit alternates, so both barcodes of the
            // pattern are used. Each answer is checked against the goods that the barcode was made
            // from.
            for (int i = 0; i < kLookups; ++i)
                if (tarvik::FindGoodsByBarcode(
                        QStringLiteral("48%1%2").arg(200000 + i * 37, 9, 10, QLatin1Char('0')).arg(i % 2), false) !=
                    200000 + i * 37)
                    std::abort();
        });
    };
    auto bare = [&] {
        // The transaction and the statement are created before the clock starts, and the one
        // statement serves all 1,000 lookups of the round.
        fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
        fbsql::Statement st(c, tr, QStringLiteral("select ID from GET_GOODS_BY_BARCODE(:BARCODE)"));
        return tarvik::bench::secondsOf([&] {
            for (int i = 0; i < kLookups; ++i) {
                st.bindAll({QStringLiteral("48%1%2").arg(200000 + i * 37, 9, 10, QLatin1Char('0')).arg(i % 2)});
                st.execute();
                // The rows are read to the end and dropped; only the time to get them counts.
                while (st.fetch()) {
                }
            }
        });
    };
    tarvik::bench::runPaired(state, bare, ours);
    state.counters["lookups"] = kLookups;
}

BENCHMARK(openGroup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(barcodeLookup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt chooses its platform while this object is constructed, so the variable has to be set
    // before it. The 0 keeps a value already in the environment, which lets the benchmark run on a
    // real display.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The first call of database() builds the fixture here, before any benchmark runs. The
    // services stay alive until main returns, and the static fixture outlasts them.
    const tarvik::bench::WindowServices services(database().dir, QStringLiteral("goods.fdb"), *database().conn);
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printPaired("goods catalogue, a group of 100 among 50,000 goods opened and scrolled to its end",
                         "openGroup", "plain QTableView");
    reporter.printPaired("barcode lookup, 1,000 among 100,000 barcodes", "barcodeLookup", "bare statement");
    // A benchmark filter on the command line can leave this figure out, so the entry and its
    // counter are looked for before they are read.
    const auto it = reporter.counters.find("barcodeLookup");
    if (it != reporter.counters.end() && it->second.count("ours_ms"))
        std::printf("one barcode lookup: %.3f ms of program time (under 1 ms asked)\n",
                    it->second.at("ours_ms").value / kLookups);
    // The counter holds the time of a whole round, so it is divided by the 1,000 lookups: 250 ms
    // would print as 0.250 ms.
    benchmark::Shutdown();
    return 0;
}
