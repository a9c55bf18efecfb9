// Closing a paid cheque: the payment window's print press on a cheque of three lines whose
// cash is already entered (the pre-payment checks, the cash received, posting the pay
// documents, the cheque's state and print count, the change) against the four writes the
// closing needs at least, in the same loop (paired.h); and the statements each sends.
// Cash and no fiscal device: no emulated device takes a share of the time. Taken embedded
// (argument 0) and over a private server on 127.0.0.1 (argument 1).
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
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// kCentre does more than name the centre: the constructor also uses 501 as the ID of the price
// group and of the price list, and the cheque lines carry it as PRICE_GROUP_ID and FISCAL_CODE.
// Changing it moves all of these together.
constexpr std::int64_t kWs = 910, kCentre = 501, kGoods = 10;
// The writes a close needs at least: the cash received, the pay documents posted, the
// state and the print count.
constexpr int kBareStatements = 4;
// What a close may take: its time and its statements.
constexpr double kGoalMs = 20.0;
// The goals only choose between the words "within" and "OVER" in the printed lines; missing one
// does not change the exit code.
constexpr int kGoalStatements = 8;

// The explicit qlonglong matters where std::int64_t is a long, a type QVariant has no constructor
// of its own for.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Points at the server owned by main, and stays null when it did not start; closePaidCheque checks
// this before a TCP desk dereferences it.
tarvik::bench::PrivateServer* g_server = nullptr;

// One database copy with a connection, the window's surroundings and the window itself. Members
// are destroyed in reverse order, so the window goes before the options and the connection, and
// the directory with the database file goes last.
struct Desk {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    bool tcp;
    std::unique_ptr<fbsql::Connection> conn;
    std::unique_ptr<tarvik::TOptionManager> options;
    tarvik::TUDBDialogs dlg;
    std::unique_ptr<tarvik::TfFRONT_PAYMENT> window;
    // The first ID is also the lower bound of the count of cheques left open, so the two must
    // change together.
    std::int64_t nextCheque = 100000;
    // Summed over the desk's whole life, together with presses, so their quotient is an average
    // per press.
    double ourStatements = 0;
    int presses = 0;

    explicit Desk(bool tcp) : tcp(tcp)
    {
        const fbsql::ConnectParams params = tarvik::bench::copyTemplateDatabase(dir.filePath("bench.fdb"));
        // The file is copied the same way in both modes; over TCP only the address and the login
        // of the parameters change.
        conn = std::make_unique<fbsql::Connection>(tcp ? g_server->overTcp(params) : params);
        conn->open();
        ::setMainConnection(conn.get());
        run("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, 'bench')", {id(kWs)});
        run("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, IS_USE_BANK_TERMINAL, "
            "FITNESS) values (next value for GEN_CFG_WS_CR_RESP_MERCH, :WS, :CR, 1, 0, 0)",
            {id(kWs), id(kCentre)});
        run("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID, FISCAL_GROUP) values (:ID, 'hall', :CR, 0)",
            {id(kCentre), id(kCentre)});
        run("insert into DIC_PRICE_LIST (ID, GRP_ID) values (:ID, :G)", {id(kCentre), id(kCentre)});
        run("insert into DIC_GOODS (ID, NAME) values (:ID, 'soup')", {id(kGoods)});
        run("update or insert into JOR_CASH_GRP (ID, NAME) values (1, 'front')", {});
        tarvik::CurrentSession().setWSID(kWs);
        // A cashier whose cheques print without asking (the administrator is asked whether to print).
        tarvik::CurrentSession().setUserID(2);
        tarvik::CurrentSession().setIsAdmin(true);
        options = std::make_unique<tarvik::TOptionManager>(*conn, kWs, 1);
        options->AddOption(QStringLiteral("DEF_PAY_TYPE"), 0);
        options->AddOption(QStringLiteral("DEF_PATH_CASH"), 1);
        // Needs the connection and the options to exist already, and comes before the window is
        // made.
        tarvik::bench::useWindowGlobals(*conn, *options, dlg);
        window = std::make_unique<tarvik::TfFRONT_PAYMENT>();
        window->FormCreate();
    }
    void run(const char* sql, const QVariantList& params)
    {
        // Each call commits a transaction of its own, so the row is there for the next insert that
        // refers to it and for the window.
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        tr.start();
        fbsql::Statement st(*conn, tr, QString::fromUtf8(sql));
        st.bindAll(params);
        st.execute();
        tr.commit();
    }
    // A new cheque of three lines, current in the window, its whole sum entered as cash.
    std::int64_t paidCheque()
    {
        const std::int64_t cheque = nextCheque++;
        run("insert into JOR_CHECKS (ID, NUM) values (:ID, :NUM)", {id(cheque), QString::number(cheque)});
        // Three lines of 12.5 make 37.5, the sum the bare path writes as CASH_SUM. Line IDs are
        // the cheque's times ten plus i: cheque 100000 gets 1000001 to 1000003 and the next starts
        // at 1000011, so they do not collide.
        for (int i = 1; i <= 3; ++i)
            run("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, DISCOUNT_SUM, SUM_, "
                "PRICE_GROUP_ID, FISCAL_CODE) values (:ID, :HD, :G, 1, 12.5, 12.5, 12.5, 0, 12.5, :PG, :FC)",
                {id(cheque * 10 + i), id(cheque), id(kGoods), id(kCentre), id(kCentre)});
        tarvik::EnsureFrontCheck().SetCurrID(cheque);
        window->FormShow();
        return cheque;
    }
};

std::unique_ptr<Desk> g_desk;

// The window goes first, then the globals that were set from the desk's members, and only then the
// members themselves.
void freeDesk()
{
    if (!g_desk)
        return;
    g_desk->window.reset();
    tarvik::bench::releaseWindowGlobals();
    g_desk.reset();
}

Desk& desk(bool tcp)
{
    // The old desk is freed before the new one is built, because both set the same process-wide
    // connection and window globals. Assigning over it would construct the new one first.
    if (g_desk && g_desk->tcp != tcp)
        freeDesk();
    if (!g_desk)
        g_desk = std::make_unique<Desk>(tcp);
    return *g_desk;
}

void closePaidCheque(benchmark::State& state)
{
    // A skipped run is left out of the reporter's counters, so main prints no lines for it.
    if (state.range(0) != 0 && !g_server) {
        state.SkipWithError("the private server did not start");
        return;
    }
    Desk& d = desk(state.range(0) != 0);
    tarvik::bench::runPaired(
        state,
        [&] {
            // Made before the clock starts, and by the same call as in our path, so both close a
            // cheque in the same starting state. An iteration therefore uses two cheques.
            const std::int64_t cheque = d.paidCheque();
            return tarvik::bench::secondsOf([&] {
                fbsql::Transaction tr(*d.conn, fbsql::TransactionSet::Write);
                tr.start();
                // All four run in one transaction, so the bare time holds one start and one
                // commit.
                const QString writes[kBareStatements] = {
                    QStringLiteral("update JOR_CHECKS set CASH_SUM = 37.5, CHANGE_SUM = 0 where ID = :ID"),
                    QStringLiteral("update JOR_CASH set DOC_STATE = 1 where DOC_STATE = 0 and ID in (select HD_ID from "
                                   "JOR_CASH_DT where DOC_ID = :ID and DOC_TYPE = 0)"),
                    QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID and DOC_STATE = 0"),
                    QStringLiteral("update JOR_CHECKS set PRINT_CNT = PRINT_CNT + 1, PRINT_TIME = current_timestamp "
                                   "where ID = :ID")};
                for (const QString& sql : writes) {
                    fbsql::Statement st(*d.conn, tr, sql);
                    st.bindAll({id(cheque)});
                    st.execute();
                }
                tr.commit();
            });
        },
        [&] {
            d.paidCheque();
            // Read after paidCheque, so that the inserts preparing the cheque are not counted as
            // the press's statements.
            const std::uint64_t before = d.conn->executedCount();
            const double s = tarvik::bench::secondsOf([&] { d.window->bbtPrintCheckClick(); });
            d.ourStatements += static_cast<double>(d.conn->executedCount() - before);
            ++d.presses;
            return s;
        });
    // Counts the cheques of both paths once the loop is over, in a new transaction; a press that
    // did not close its cheque shows here as a number above 0.
    const QVariant open = [&] {
        fbsql::Transaction tr(*d.conn, fbsql::TransactionSet::Read);
        tr.start();
        fbsql::Statement st(*d.conn, tr, QStringLiteral("select count(*) from JOR_CHECKS where DOC_STATE = 0 and ID >= 100000"));
        st.execute();
        st.fetch();
        return st.row().value(0);
    }();
    // 240 statements over 30 presses would give 8.
    state.counters["statements"] = d.presses ? d.ourStatements / d.presses : 0;
    state.counters["left_open"] = open.toDouble();
}

BENCHMARK(closePaidCheque)->Arg(0)->Arg(1)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tarvik::bench::PrivateServer server;
    if (server.start())
        g_server = &server;
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter's keys hold only the function's name and its arguments, without the iteration
    // and manual time suffixes. A name that was filtered out or skipped is passed over.
    for (const char* name : {"closePaidCheque/0", "closePaidCheque/1"}) {
        const auto c = reporter.counters.find(name);
        if (c == reporter.counters.end())
            continue;
        const double ours = c->second.at("ours_ms").value;
        const double statements = c->second.at("statements").value;
        // The ratio is the median of the pairs' own ratios, so it need not equal the quotient of
        // the two times printed beside it.
        std::printf("closing a paid cheque %s: ours %.2f ms, bare writes %.2f ms, ratio %.2f (goal %.0f ms: %s)\n",
                    name[std::strlen(name) - 1] == '1' ? "over TCP" : "embedded", ours, c->second.at("bare_ms").value,
                    c->second.at("ratio").value, kGoalMs, ours <= kGoalMs ? "within" : "OVER");
        std::printf("statements per close: ours %.0f, the least the close needs %d, ratio %.1f (goal %d: %s); cheques "
                    "left open %.0f\n",
                    statements, kBareStatements, statements / kBareStatements, kGoalStatements,
                    statements <= kGoalStatements ? "within" : "OVER", c->second.at("left_open").value);
    }
    // The desk is global and would otherwise outlive main's locals; freed here, its window goes
    // while the application exists and its connection closes before the server stops.
    freeDesk();
    return 0;
}
