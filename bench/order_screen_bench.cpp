// The order screen over a price list of 50,000 goods in 100 groups of 500: opening a group
// up to its page of buttons painted (the goods and category queries and the buttons) and a
// goods press up to the new line painted in the grid, each against the bare selects and
// the insert it runs, in the same loop (paired.h); the bare path prepares each statement
// once and runs it in a transaction of its own at every iteration. The press is shown by
// both: the bare path puts the line it read into a plain Qt table view of the lines grid's
// size, font and columns and lets it paint, and each path's time before its paint is also
// printed against the other's. Each figure is taken embedded (argument
// 0) and over a private server on 127.0.0.1 (argument 1), both paths through the same
// attachment. Over TCP each figure also counts the round trips of both paths: the messages
// the client library sends to the server (a counting hook on its `send`).
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/private_server.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uFRONT.h"

#include <QApplication>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/socket.h>

namespace {
std::atomic<long> g_sends{0};
}

// Every message of the client library to the server passes here; the library batches what
// needs no answer into the next message, so one message is one round trip.
extern "C" ssize_t send(int fd, const void* buf, size_t n, int flags)
{
    using Send = ssize_t (*)(int, const void*, size_t, int);
    static const Send real = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "send"));
    g_sends.fetch_add(1, std::memory_order_relaxed);
    return real(fd, buf, n, flags);
}

namespace {

constexpr int kGroups = 100;
constexpr int kPerGroup = 500;
constexpr std::int64_t kWs = 900, kRoot = 1, kCheque = 10;

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

tarvik::bench::PrivateServer* g_server = nullptr;

struct Hall {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    bool tcp;
    std::unique_ptr<fbsql::Connection> conn;
    std::unique_ptr<tarvik::TOptionManager> options;
    tarvik::TUDBDialogs dlg;
    std::unique_ptr<tarvik::TfFRONT> screen;

    explicit Hall(bool tcp) : tcp(tcp)
    {
        const fbsql::ConnectParams params = tarvik::bench::copyTemplateDatabase(dir.filePath("bench.fdb"));
        conn = std::make_unique<fbsql::Connection>(params);
        conn->open();
        {
            fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
            auto run = [&](const QString& sql, const QVariantList& v) {
                fbsql::Statement st(*conn, tr, sql);
                st.bindAll(v);
                st.execute();
            };
            run(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, 'bench')"), {id(kWs)});
            run(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'root')"), {id(kRoot)});
            fbsql::Statement grp(*conn, tr, QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, :P, :N)"));
            fbsql::Statement goods(*conn, tr, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (:ID, :N)"));
            fbsql::Statement row(*conn, tr, QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :ID2)"));
            fbsql::Statement price(*conn, tr, QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) "
                                                             "values (:ID, :HD, '2026-01-01', :P, 1)"));
            for (int g = 0; g < kGroups; ++g) {
                const std::int64_t gid = 100 + g;
                grp.bindAll({id(gid), id(kRoot), QStringLiteral("group %1").arg(g, 3, 10, QLatin1Char('0'))});
                grp.execute();
                for (int i = 0; i < kPerGroup; ++i) {
                    const std::int64_t n = 100000 + g * kPerGroup + i;
                    goods.bindAll({id(n), QStringLiteral("goods %1").arg(n)});
                    goods.execute();
                    row.bindAll({id(n), id(gid), id(n)});
                    row.execute();
                    price.bindAll({id(n), id(n), QStringLiteral("%1.50").arg(i % 90 + 1)});
                    price.execute();
                }
            }
            run(QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (:ID, '1')"), {id(kCheque)});
            tr.commit();
        }
        // The price list is written embedded; the screen then works over the server.
        if (tcp) {
            conn->close();
            conn = std::make_unique<fbsql::Connection>(g_server->overTcp(params));
            conn->open();
        }
        ::setMainConnection(conn.get());
        tarvik::CurrentSession().setWSID(kWs);
        tarvik::CurrentSession().setUserID(1);
        tarvik::CurrentSession().setIsAdmin(true);
        options = std::make_unique<tarvik::TOptionManager>(*conn, kWs, 1);
        options->AddOption(QStringLiteral("PRICE_LIST_ID"), QString::number(kRoot));
        options->AddOption(QStringLiteral("FRONT_GOODS_COLS"), QStringLiteral("5"));
        options->AddOption(QStringLiteral("FRONT_GOODS_ROWS"), QStringLiteral("6"));
        tarvik::bench::useWindowGlobals(*conn, *options, dlg);
        screen = std::make_unique<tarvik::TfFRONT>();
        screen->pChecks->setFixedWidth(3 * 185);
        screen->show();
        QApplication::processEvents();
        screen->SelectCheck(kCheque);
    }
};

std::unique_ptr<Hall> g_hall;

void freeHall()
{
    if (!g_hall)
        return;
    g_hall->screen.reset();
    tarvik::bench::releaseWindowGlobals();
    g_hall.reset();
}

// The hall of the way the database is reached, made at its first benchmark (the embedded
// ones run first) and freed before the application ends.
Hall& hall(bool tcp)
{
    if (g_hall && g_hall->tcp != tcp)
        freeHall();
    if (!g_hall)
        g_hall = std::make_unique<Hall>(tcp);
    return *g_hall;
}

// The round trips one call of f makes, kept in `trips` (the last iteration's count: every
// iteration makes the same).
template <class F> double countingTrips(long& trips, F&& f)
{
    const long before = g_sends.load(std::memory_order_relaxed);
    const double seconds = f();
    trips = g_sends.load(std::memory_order_relaxed) - before;
    return seconds;
}

void reportTrips(benchmark::State& state, long bare, long ours)
{
    if (state.range(0) == 0)
        return;
    state.counters["bare_trips"] = static_cast<double>(bare);
    state.counters["ours_trips"] = static_cast<double>(ours);
}

bool skipWithoutServer(benchmark::State& state)
{
    if (state.range(0) == 0 || g_server)
        return false;
    state.SkipWithError("the private server did not start");
    return true;
}

// A statement of the bare path, prepared once on the hall's attachment and run in the
// transaction of each iteration.
class BareStatement {
public:
    BareStatement(fbsql::Connection& c, const QString& sql)
        : m_prepare(c, fbsql::TransactionSet::Read), m_st(c, m_prepare, sql)
    {
        if (m_prepare.isActive())
            m_prepare.commit();
    }
    fbsql::Statement& in(fbsql::Transaction& tr)
    {
        m_st.setTransaction(tr);
        return m_st;
    }

private:
    fbsql::Transaction m_prepare;
    fbsql::Statement m_st;
};

// A select read to its end in a read-only transaction of its own.
double bareSelect(BareStatement& select, const QVariantList& params)
{
    return tarvik::bench::secondsOf([&] {
        fbsql::Transaction tr(*g_hall->conn, fbsql::TransactionSet::Read);
        tr.start();
        fbsql::Statement& st = select.in(tr);
        st.bindAll(params);
        st.execute();
        while (st.fetch()) {
        }
        st.closeCursor();
        tr.commit();
    });
}

void openGroup(benchmark::State& state)
{
    if (skipWithoutServer(state))
        return;
    Hall& h = hall(state.range(0) != 0);
    BareStatement goods(*h.conn, QStringLiteral("select * from Z$DIC_PRICE_LIST_F_S(:U, :W, :P)"));
    BareStatement groups(*h.conn, QStringLiteral("select * from Z$DIC_PRICE_LIST_GRP_S_F(:U, :W, :P, :R, 1)"));
    int g = 0;
    long bareTrips = 0, oursTrips = 0;
    tarvik::bench::runPaired(
        state,
        [&] {
            const std::int64_t gid = 100 + g % kGroups;
            return countingTrips(bareTrips, [&] {
                return bareSelect(goods, {id(1), id(kWs), id(gid)}) +
                       bareSelect(groups, {id(1), id(kWs), id(gid), id(kRoot)});
            });
        },
        [&] {
            const std::int64_t gid = 100 + g++ % kGroups;
            return countingTrips(oursTrips, [&] {
                return tarvik::bench::secondsOf([&] {
                    h.screen->ShowCategory(gid);
                    QApplication::processEvents();
                });
            });
        });
    reportTrips(state, bareTrips, oursTrips);
}

// A plain table view standing where the order screen's lines grid stands: its size, font,
// row height and the widths of its columns, one item per cell.
struct PlainLines {
    QTableView view;
    QStandardItemModel model;
    QStringList fields;

    explicit PlainLines(tarvik::TUDBGrid& grid)
    {
        // The grid's shown columns in the order they stand.
        QList<int> shown;
        const int columns = grid.model() ? grid.model()->columnCount() : 0;
        for (int v = 0; v < columns; ++v) {
            const int c = grid.horizontalHeader()->logicalIndex(v);
            if (c >= 0 && !grid.isColumnHidden(c))
                shown << c;
        }
        model.setColumnCount(static_cast<int>(shown.size()));
        for (int i = 0; i < shown.size(); ++i) {
            fields << grid.fieldNameOfColumn(shown[i]);
            model.setHeaderData(i, Qt::Horizontal, grid.model()->headerData(shown[i], Qt::Horizontal));
        }
        view.setModel(&model);
        view.setFont(grid.font());
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.verticalHeader()->setVisible(grid.verticalHeader()->isVisible());
        view.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        view.horizontalHeader()->setVisible(grid.horizontalHeader()->isVisible());
        view.setHorizontalScrollBarPolicy(grid.horizontalScrollBarPolicy());
        view.setVerticalScrollBarPolicy(grid.verticalScrollBarPolicy());
        for (int i = 0; i < shown.size(); ++i)
            view.setColumnWidth(i, grid.columnWidth(shown[i]));
        view.resize(grid.size());
        view.show();
        QApplication::processEvents();
    }

    // The row of the statement's current record as the lines grid shows it, made current
    // and scrolled to.
    void append(const fbsql::Statement& st)
    {
        QList<QStandardItem*> items;
        for (const QString& f : fields) {
            const int c = st.columnIndex(f);
            const QVariant v = c >= 0 ? st.value(c) : QVariant();
            QString text;
            if (f == QLatin1String("PRICE") || f == QLatin1String("ROW_SUM"))
                text = QString::number(v.toDouble(), 'f', 2);
            else if (f != QLatin1String("ID"))
                text = v.toString();
            auto* item = new QStandardItem(text);
            if (v.typeId() != QMetaType::QString)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        model.appendRow(items);
        const QModelIndex last = model.index(model.rowCount() - 1, 0);
        view.setCurrentIndex(last);
        view.scrollTo(last);
    }
};

void pressGoods(benchmark::State& state)
{
    if (skipWithoutServer(state))
        return;
    Hall& h = hall(state.range(0) != 0);
    h.screen->ShowCategory(100);
    PlainLines plain(*h.screen->dbgCheck);
    BareStatement insert(*h.conn,
                         QStringLiteral("execute procedure Z$JOR_CHECKS_DT_I_F(1, :W, :ID, :HD, 100000, 1, 1.5, "
                                        "1.5, null, null, 100, 100000, 0, 1.5, null, null, null)"));
    BareStatement lines(*h.conn, QStringLiteral("select * from Z$JOR_CHECKS_DT_S_F(1, :W, :ID, 1, 1)"));
    std::int64_t line = 900000000;
    long bareTrips = 0, oursTrips = 0;
    std::vector<double> bareBefore, oursBefore;
    tarvik::bench::runPaired(
        state,
        [&] {
            const std::int64_t lid = line++;
            return countingTrips(bareTrips, [&] {
                const double selects = tarvik::bench::secondsOf([&] {
                    {
                        fbsql::Transaction tr(*h.conn, fbsql::TransactionSet::Write);
                        tr.start();
                        fbsql::Statement& ins = insert.in(tr);
                        ins.bindAll({id(kWs), id(lid), id(kCheque)});
                        ins.execute();
                        tr.commit();
                    }
                    fbsql::Transaction tr(*h.conn, fbsql::TransactionSet::Read);
                    tr.start();
                    fbsql::Statement& st = lines.in(tr);
                    st.bindAll({id(kWs), id(kCheque)});
                    st.execute();
                    const int idColumn = st.columnIndex(QStringLiteral("ID"));
                    while (st.fetch())
                        if (st.value(idColumn).toLongLong() == lid)
                            plain.append(st);
                    st.closeCursor();
                    tr.commit();
                });
                const double paint = tarvik::bench::secondsOf([] { QApplication::processEvents(); });
                bareBefore.push_back(selects);
                return selects + paint;
            });
        },
        [&] {
            return countingTrips(oursTrips, [&] {
                const double press = tarvik::bench::secondsOf([&] { h.screen->goodsButtons().first()->click(); });
                const double paint = tarvik::bench::secondsOf([] { QApplication::processEvents(); });
                oursBefore.push_back(press);
                return press + paint;
            });
        });
    reportTrips(state, bareTrips, oursTrips);
    state.counters["bare_db_ms"] = tarvik::bench::median(bareBefore) * 1e3;
    state.counters["ours_db_ms"] = tarvik::bench::median(oursBefore) * 1e3;
    state.counters["lines"] = static_cast<double>(h.screen->lines() ? h.screen->lines()->recordCount() : 0);
}

BENCHMARK(openGroup)->Arg(0)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(pressGoods)->Arg(0)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(openGroup)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(pressGoods)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The screen keeps the last open cheque in the user's settings: never in the real ones here.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    tarvik::bench::PrivateServer server;
    if (server.start())
        g_server = &server;
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"openGroup/0", "pressGoods/0", "openGroup/1", "pressGoods/1"}) {
        const auto c = reporter.counters.find(name);
        if (c == reporter.counters.end())
            continue;
        const std::string n(name);
        std::printf("%-12s %-8s ours %.2f ms, bare %.2f ms, ratio %.2f (frame budget 16 ms%s)",
                    n.substr(0, n.find('/')).c_str(), n.back() == '1' ? "over TCP" : "embedded",
                    c->second.at("ours_ms").value, c->second.at("bare_ms").value, c->second.at("ratio").value,
                    n.starts_with("openGroup") ? " x 2" : "");
        if (c->second.count("ours_db_ms"))
            std::printf(", before the paint ours %.2f ms, bare %.2f ms (ratio %.2f)", c->second.at("ours_db_ms").value,
                        c->second.at("bare_db_ms").value,
                        c->second.at("ours_db_ms").value / c->second.at("bare_db_ms").value);
        if (c->second.count("ours_trips"))
            std::printf(", round trips ours %.0f, bare %.0f", c->second.at("ours_trips").value,
                        c->second.at("bare_trips").value);
        std::printf("\n");
    }
    freeHall();
    return 0;
}
