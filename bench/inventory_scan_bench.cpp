// The inventory counting window over an act of 50,000 goods in 100 groups, counted by
// 10,000 scans in increment mode: a barcode from the scanner up to its counted line shown
// in the grid, against the bare statements it runs (the goods of the barcode, its group,
// the count written, the group's lines read), in the same loop (paired.h). The program's own
// time of a scan is what it takes beyond those statements: the median over the scans of
// the scan's time less its pair's bare time.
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
#include "tarvik/warehouse/inventory_acts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The 50,000 goods are spread evenly over the 100 groups, 500 to a group, so each scan's read of a
// group's lines covers 500 of the act's lines.
constexpr int kGoods = 50000, kGroups = 100, kScans = 10000;
// The ids leave room between the ranges: groups take 900000 to 900099 and goods 1000000 to
// 1049999. The inserts in Counting write the act's id as the literal 800000, so a change of kAct
// has to be made there too.
constexpr std::int64_t kFirst = 1000000, kFirstGroup = 900000, kAct = 800000, kShift = 800000;

// On 64-bit Linux std::int64_t is long, which fits no QVariant constructor exactly; naming
// qlonglong settles the stored type.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }
// Goods 1000013 gets the barcode 481000013. The fixed prefix keeps barcodes as distinct as the
// ids, so a scan can match one goods only.
QString barcode(std::int64_t goods) { return QStringLiteral("48%1").arg(goods); }

// The members stand in the order they depend on each other. They are destroyed in reverse, so the
// windows go before the options and the connection, and the connection before its directory is
// removed.
struct Counting {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;
    std::unique_ptr<tarvik::TOptionManager> options;
    std::unique_ptr<tarvik::bench::WindowServices> services;
    std::unique_ptr<tarvik::TfJOR_INVENTORY_ACT> journal;
    std::unique_ptr<tarvik::TfINVENTORY_EDITOR> window;

    Counting()
    {
        conn = std::make_unique<fbsql::Connection>(tarvik::bench::copyTemplateDatabase(dir.filePath("bench.fdb")));
        conn->open();
        {
            // All rows go in by one transaction, committed before any window is made, so the
            // windows' own transactions can see them.
            fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
            fbsql::Statement group(*conn, tr, QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME, WRITE_OFF_KIND) values (:ID, :N, 1)"));
            for (int g = 0; g < kGroups; ++g) {
                group.bindAll({id(kFirstGroup + g), QStringLiteral("group %1").arg(g)});
                group.execute();
            }
            fbsql::Statement goods(*conn, tr, QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE) "
                                                             "values (:ID, :G, :N, 5600, 1)"));
            fbsql::Statement code(*conn, tr, QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (:ID, :G, :B)"));
            fbsql::Statement stock(*conn, tr, QStringLiteral("insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) "
                                                             "values (:G, 5600, 100)"));
            for (int i = 0; i < kGoods; ++i) {
                const std::int64_t n = kFirst + i;
                // Goods 1000123 (i = 123) lands in group 900023. scanToLine works the group out
                // again by the same remainder, so the two must stay alike.
                goods.bindAll({id(n), id(kFirstGroup + i % kGroups), QStringLiteral("goods %1").arg(n)});
                goods.execute();
                code.bindAll({id(n), id(n), barcode(n)});
                code.execute();
                stock.bindAll({id(n)});
                stock.execute();
            }
            fbsql::Statement(*conn, tr, QStringLiteral("insert into JOR_SHIFTS (ID, NUM, SUBDIVISION_ID, DT_START, DT_STOP) "
                                                       "values (800000, 'B', 5600, '2026-03-03 08:00:00', '2026-03-03 20:00:00')"))
                .execute();
            fbsql::Statement(*conn, tr, QStringLiteral("insert into JOR_INVENTORY_ACT (ID, GRP_ID, NUM, SHIFTS_ID) "
                                                       "values (800000, 0, 'B', 800000)"))
                .execute();
            // The procedure is given the act's id alone, so the goods, stock, shift and act rows
            // are all inserted before it runs.
            fbsql::Statement(*conn, tr, QStringLiteral("execute procedure FILL_INVENTORY_ACT(800000)")).execute();
            tr.commit();
        }
        // The stored SQL and texts of the windows, the grids' dialogs and the main connection.
        services = std::make_unique<tarvik::bench::WindowServices>(dir, QStringLiteral("bench.fdb"), *conn);
        tarvik::CurrentSession().setWSID(1);
        tarvik::CurrentSession().setUserID(1);
        tarvik::CurrentSession().setIsAdmin(true);
        options = std::make_unique<tarvik::TOptionManager>(*conn, 1, 1);
        // A bare pointer to a member of this object goes into a global, which is why main releases
        // the globals before it destroys the object.
        tarvik::MainGridFrameSources().wsOptions = options.get();
        tarvik::setMainDialogs(tarvik::MainGridFrameSources().dlg);
        journal = std::make_unique<tarvik::TfJOR_INVENTORY_ACT>();
        journal->resize(1000, 600);
        journal->show();
        // The range of dates takes in 2026-03-03, the day of the act's shift.
        journal->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        journal->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        journal->frTree->SelectNode(0);
        QApplication::processEvents();
        // The editor below receives the journal and no act id, so the journal has to stand on act
        // 800000 before the editor is made.
        journal->frMaster->qr()->locate(QStringLiteral("ID"), {id(kAct)});
        window = std::make_unique<tarvik::TfINVENTORY_EDITOR>(journal.get());
        window->show();
        QApplication::processEvents();
        window->acSetScanModeIns->trigger();
    }
};

// Held outside the benchmark function, so a repeated run takes up the filled database and open
// windows again instead of building them anew.
std::unique_ptr<Counting> g_counting;

// Built at the first call and not as a static object, because widgets may be made only once
// QApplication exists.
Counting& counting()
{
    if (!g_counting)
        g_counting = std::make_unique<Counting>();
    return *g_counting;
}

// Fetches every row and drops it, so the time covers the full result set. The statement is made
// anew at each call, and that cost belongs to the bare time.
void readAll(fbsql::Transaction& tr, const QString& sql, const QVariantList& params)
{
    fbsql::Statement st(*counting().conn, tr, sql);
    st.bindAll(params);
    st.execute();
    while (st.fetch()) {
    }
}

void scanToLine(benchmark::State& state)
{
    // Taken before the pairs start, so that filling the database and opening the windows stay out
    // of the measured times.
    Counting& c = counting();
    int n = 0;
    const QString lines = QStringLiteral(
        "select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, G.ARTICLE, U.NAME as UNIT_NAME, D.CNT, D.CNT_FACT, "
        "D.CNT_FACT - D.CNT as CNT_DELTA, D.PRICE_INV, D.HAND_EDIT_ID from JOR_INVENTORY_ACT_DT D join DIC_GOODS G on "
        "G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = coalesce(D.UNIT_ID, G.UNIT_ID) where D.HD_ID = :HD_ID and "
        "G.GRP_ID = :ID order by G.NAME, D.ID");
    bool shown = true;
    std::vector<double> bare, ours;
    tarvik::bench::runPaired(
        state,
        [&] {
            // The 13 keeps the bare path on other goods than the program's: at n = 1 it takes
            // 1007932 and the window 1007919. Neither path then gains from rows the other has just
            // read.
            const std::int64_t goods = kFirst + (n * 7919 + 13) % kGoods;
            // emplace_back returns the element it added, so one expression both keeps the time for
            // the median and hands it to runPaired.
            return bare.emplace_back(tarvik::bench::secondsOf([&] {
                fbsql::Transaction tr(*c.conn, fbsql::TransactionSet::Write);
                tr.start();
                readAll(tr, QStringLiteral("select * from GET_GOODS_BY_BARCODE(:BARCODE)"), {barcode(goods)});
                readAll(tr, QStringLiteral("select GRP_ID from DIC_GOODS where ID = :ID"), {id(goods)});
                // A line not counted yet has a null CNT_FACT; coalesce makes its first scan 1
                // where null + 1 would stay null.
                fbsql::Statement up(*c.conn, tr, QStringLiteral("update JOR_INVENTORY_ACT_DT set CNT_FACT = "
                                                                "coalesce(CNT_FACT, 0) + 1 where HD_ID = :H and GOODS_ID = :G"));
                up.bindAll({id(kAct), id(goods)});
                up.execute();
                // The group follows from the goods by the rule of the fill: 1007932 is 7932 past
                // the first, and 7932 % 100 = 32 gives group 900032.
                readAll(tr, lines, {id(kAct), id(kFirstGroup + (goods - kFirst) % kGroups)});
                // Undoes the bare count, so the act keeps only what the window counted. The
                // rollback lies inside the measured time.
                tr.rollback();
            }));
        },
        [&] {
            // 7919 shares no factor with 50,000, so 10,000 scans meet 10,000 different goods. It
            // also moves the group by 19 each time (900000, 900019, 900038), so no scan finds its
            // group already shown by the one before. Only this path advances n.
            const std::int64_t goods = kFirst + (n++ * 7919) % kGoods;
            const double s = tarvik::bench::secondsOf([&] {
                c.window->ScannerReceived(barcode(goods).toLatin1());
                c.window->acEnter->trigger();
                // Runs the events the scan has queued, repaints among them, so the time ends with
                // the line shown and not merely with the count written.
                QApplication::processEvents();
            });
            // Checked after the clock has stopped. One scan that leaves the grid on other goods
            // turns the flag false for the rest of the run.
            shown = shown && c.window->frMaster->qr()->value(QStringLiteral("GOODS_ID")).toLongLong() == goods;
            return ours.emplace_back(s);
        });
    std::vector<double> program;
    // Times are subtracted pair by pair before the median is taken, so a slow spell that hits both
    // halves of a pair largely cancels out. The shorter list sets the end, which leaves out a time
    // without a partner.
    for (std::size_t i = 0; i < ours.size() && i < bare.size(); ++i)
        program.push_back(ours[i] - bare[i]);
    state.counters["program_ms"] = tarvik::bench::median(program) * 1e3;
    state.counters["line_shown"] = shown ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which loads its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The count of scans; a shorter run for a quick figure: TARVIK_BENCH_SCANS.
    const int scans = qEnvironmentVariableIsSet("TARVIK_BENCH_SCANS") ? qEnvironmentVariableIntValue("TARVIK_BENCH_SCANS")
                                                                       : kScans;
    // Registered here and not by the BENCHMARK macro, because the iteration count comes from the
    // environment at run time. A value that is no number reads as 0, and 0 or less falls back to
    // 10,000.
    benchmark::RegisterBenchmark("scanToLine", scanToLine)
        ->UseManualTime()
        ->Iterations(scans > 0 ? scans : kScans)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark filter on the command line can leave the run out; there is then no entry and
    // nothing is printed.
    if (const auto c = reporter.counters.find("scanToLine"); c != reporter.counters.end())
        std::printf("scanToLine   program time %.2f ms a scan (asked: within 16 ms), beside the bare statements "
                    "%.2f ms; the whole scan %.2f ms, ratio %.2f; every line shown %s\n",
                    c->second.at("program_ms").value, c->second.at("bare_ms").value, c->second.at("ours_ms").value,
                    c->second.at("ratio").value, c->second.at("line_shown").value > 0 ? "yes" : "no");
    // Null when the benchmark did not run. The editor goes before the journal it was made from,
    // then the globals are let go while the options and connection they refer to still exist. All
    // of it happens before QApplication ends, which static destruction would come too late for.
    if (g_counting) {
        g_counting->window.reset();
        g_counting->journal.reset();
        tarvik::bench::releaseWindowGlobals();
        g_counting.reset();
    }
    return 0;
}
