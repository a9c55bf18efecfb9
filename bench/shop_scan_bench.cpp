// The shop cashier screen over 50,000 goods with 100,000 barcodes: a barcode entered up to
// its line shown in the grid, against the bare search, insert and lines select it runs,
// in the same loop (paired.h).
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Each goods gets one goods row, two barcodes, one price-list row, one price and one balance: six
// inserts, 300,000 rows in all.
constexpr int kGoods = 50000;
// 5600 and 5601 also stand as literals in the SQL texts below, so a change of these constants has
// to be made there too.
constexpr std::int64_t kShopWs = 5600, kRoot = 5600, kGroup = 5601, kFirst = 1000000;

// On platforms where std::int64_t is long, QVariant has no constructor that takes it
// unambiguously, hence the explicit qlonglong.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }
// Goods 1000000 with which = 1 gives "7710000001"; a one-digit `which` keeps the codes of
// different goods apart.
QString barcode(std::int64_t goods, int which) { return QStringLiteral("77%1%2").arg(goods).arg(which); }

// Members are destroyed in reverse order, so the screen goes before the options and the
// connection, and the directory with the database file goes last.
struct Shop {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;
    std::unique_ptr<tarvik::TOptionManager> options;
    tarvik::TUDBDialogs dlg;
    std::unique_ptr<tarvik::TfSHOP_FRONT> screen;

    Shop()
    {
        conn = std::make_unique<fbsql::Connection>(tarvik::bench::copyTemplateDatabase(dir.filePath("bench.fdb")));
        conn->open();
        {
            // One transaction holds all the rows, and its commit comes before the screen is built,
            // since other transactions cannot see uncommitted rows.
            fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
            fbsql::Statement goods(*conn, tr, QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME) values (:ID, 5600, :N)"));
            fbsql::Statement code(*conn, tr, QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (:ID, :G, :B)"));
            fbsql::Statement row(*conn, tr, QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :ID2)"));
            fbsql::Statement price(*conn, tr, QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) "
                                                             "values (:ID, :HD, '2026-01-01', :P, 1)"));
            fbsql::Statement stock(*conn, tr, QStringLiteral("insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) "
                                                             "values (:G, 5600, 1000000)"));
            for (int i = 0; i < kGoods; ++i) {
                const std::int64_t n = kFirst + i;
                goods.bindAll({id(n), QStringLiteral("goods %1").arg(n)});
                goods.execute();
                for (int b = 0; b < 2; ++b) {
                    // 2 * n + b keeps the barcode IDs unique: goods 1000000 takes 2000000 and
                    // 2000001, the next one starts at 2000002.
                    code.bindAll({id(2 * n + b), id(n), barcode(n, b)});
                    code.execute();
                }
                // The price-list row and its price reuse the goods' own ID, which lets the bare
                // insert pass the goods ID as :PL without a lookup.
                row.bindAll({id(n), id(kGroup), id(n)});
                row.execute();
                price.bindAll({id(n), id(n), QStringLiteral("%1.50").arg(i % 90 + 1)});
                price.execute();
                stock.bindAll({id(n)});
                stock.execute();
            }
            tr.commit();
        }
        ::setMainConnection(conn.get());
        // The session, the options and the window globals are set before the screen is
        // constructed.
        tarvik::CurrentSession().setWSID(kShopWs);
        tarvik::CurrentSession().setUserID(1);
        tarvik::CurrentSession().setIsAdmin(true);
        tarvik::CurrentSession().setEmployeeID(id(2));
        options = std::make_unique<tarvik::TOptionManager>(*conn, kShopWs, 1);
        tarvik::bench::useWindowGlobals(*conn, *options, dlg);
        screen = std::make_unique<tarvik::TfSHOP_FRONT>();
        screen->ensureCreated();
        screen->show();
        QApplication::processEvents();
    }
};

std::unique_ptr<Shop> g_shop;

// Built on first use, so a run whose filter leaves the benchmark out does not fill a database. The
// first call must come after QApplication exists, because the constructor creates widgets.
Shop& shop()
{
    if (!g_shop)
        g_shop = std::make_unique<Shop>();
    return *g_shop;
}

double bareSelect(fbsql::Transaction& tr, const QString& sql, const QVariantList& params)
{
    fbsql::Statement st(*shop().conn, tr, sql);
    st.bindAll(params);
    st.execute();
    // The rows are read to the end, so that the time covers fetching the whole result and not just
    // its first row.
    while (st.fetch()) {
    }
    return 0;
}

void scanGoods(benchmark::State& state)
{
    Shop& s = shop();
    int n = 0;
    std::int64_t line = 900000000;
    // The first scan makes the cheque; the loop measures scans onto it.
    s.screen->edBarcode->setText(barcode(kFirst, 0));
    s.screen->acFindGoods->trigger();
    const std::int64_t cheque = s.screen->FCurrentCheck_ID;
    tarvik::bench::runPaired(
        state,
        [&] {
            // 7919 shares no factor with 50,000, so the goods do not repeat within 50,000 steps.
            // For the same n the two paths land 13 goods apart: n = 7 gives 1005433 here and
            // 1005446 on the screen, so neither scans the goods the other has just read.
            const std::int64_t goods = kFirst + (n * 7919) % kGoods;
            const std::int64_t lid = line++;
            return tarvik::bench::secondsOf([&] {
                fbsql::Transaction tr(*s.conn, fbsql::TransactionSet::Write);
                tr.start();
                bareSelect(tr, QStringLiteral("select distinct * from SHOP_FIND_GOOD_UNIVERSAL(:WS, :F, :R, 1, :BC)"),
                           {id(kShopWs), barcode(goods, 1), id(kRoot), barcode(goods, 1)});
                fbsql::Statement ins(*s.conn, tr,
                                     QStringLiteral("execute procedure Z$JOR_CHECKS_DT_I_F(1, :W, :ID, :HD, :G, 1, 1.5, 1.5, "
                                                    "5600, null, 5601, :PL, 0, null, 2, null, null)"));
                ins.bindAll({id(kShopWs), id(lid), id(cheque), id(goods), id(goods)});
                ins.execute();
                tr.commit();
                // The read transaction starts after the commit, so the select includes the line
                // just inserted into the cheque the screen has open.
                fbsql::Transaction rd(*s.conn, fbsql::TransactionSet::Read);
                rd.start();
                bareSelect(rd, QStringLiteral("select * from Z$JOR_CHECKS_DT_S_SHOP(:ID)"), {id(cheque)});
                rd.commit();
            });
        },
        [&] {
            // Only this path advances n; the bare one just reads it.
            const std::int64_t goods = kFirst + (n++ * 7919 + 13) % kGoods;
            return tarvik::bench::secondsOf([&] {
                s.screen->edBarcode->setText(barcode(goods, 1));
                s.screen->acFindGoods->trigger();
                // Events still queued after the scan, such as repaints, are handled inside the
                // timed part.
                QApplication::processEvents();
            });
        });
    state.counters["lines"] = static_cast<double>(s.screen->frSHOP->RecordCount());
}

// A fixed count keeps the library from calling scanGoods again with larger counts; another call
// would start `line` at 900000000 again in the same database.
BENCHMARK(scanGoods)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plug-in when QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto c = reporter.counters.find("scanGoods"); c != reporter.counters.end())
        std::printf("scanGoods   ours %.2f ms, bare selects %.2f ms, ratio %.2f (budget 16 ms)\n",
                    c->second.at("ours_ms").value, c->second.at("bare_ms").value, c->second.at("ratio").value);
    // The screen goes while the globals are still set, and the connection and options only after
    // those are released. All of it happens before `app` is destroyed, which a static g_shop would
    // otherwise outlive.
    if (g_shop) {
        g_shop->screen.reset();
        tarvik::bench::releaseWindowGlobals();
        g_shop.reset();
    }
    return 0;
}
