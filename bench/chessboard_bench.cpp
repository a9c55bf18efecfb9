// The room chessboard at size: 200 rooms over a year with 20,000 stays. Its loading of the
// rooms and of the stays around the shown days, against the two bare selects of the same
// rows; and a scroll of the grid by a month, which stays within the loaded period.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/session.h"
#include "tarvik/hotel/chessboard_filters.h"
#include "tarvik/hotel/chessboard_form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRooms = 200;
constexpr int kStaysPerRoom = 100;

tarvik::bench::FilledDatabase& database()
{
    // Each room has a stay every 3 days and 15 hours from a year ago on, 2 days and 22 hours long.
    static tarvik::bench::FilledDatabase db(
        QStringLiteral("chessboard.fdb"),
        QStringLiteral(
            "execute block as "
            "declare variable D0 timestamp; declare variable R integer = 0; declare variable K integer; "
            "declare variable ID bigint = 1000000; declare variable S timestamp; begin "
            "D0 = dateadd(14 hour to cast(dateadd(-183 day to current_date) as timestamp)); "
            "insert into DIC_ROOMS_FUND_GRP (ID, PARENT_ID, NAME) values (9200, 0, 'bench'); "
            "while (R < %1) do begin R = R + 1; "
            "  insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT) "
            "    values (:R + 900000, 9200, 'R' || :R, 8460, 8460, 0); "
            "  K = 0; while (K < %2) do begin ID = ID + 1; "
            "    S = dateadd(:K * 87 hour to :D0); "
            "    insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID) "
            "      values (:ID, 0, :ID, 4690, 2, 4690); "
            "    insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, PLAN_START_DATE, "
            "      PLAN_STOP_DATE) values (:ID, :ID, mod(:K, 4), 4690, 4690, :S, dateadd(70 hour to :S)); "
            "    insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID, LABEL_COLOR) "
            "      values (:ID, :ID, :R + 900000, :S, dateadd(70 hour to :S), 0, 255 * mod(:K, 3)); "
            "    K = K + 1; end end end")
            .arg(kRooms)
            .arg(kStaysPerRoom));
    return db;
}

int bareRows(const QString& sql, const QVariantList& params)
{
    fbsql::Connection& c = *database().conn;
    fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
    fbsql::Statement st(c, tr, sql);
    st.bindAll(params);
    st.execute();
    // Every value of every row is read, as any reader of the rows would.
    int n = 0;
    const int columns = st.columnCount();
    QVariant v;
    while (st.fetch()) {
        for (int c = 0; c < columns; ++c)
            v = st.value(c);
        ++n;
    }
    return n;
}

tarvik::TfCHECKBOARD& board()
{
    static tarvik::TfCHECKBOARD* b = [] {
        // The demo administrator's employee, as the login finds it: the board is only for staff.
        tarvik::CurrentSession().setEmployeeID(QVariant::fromValue<qlonglong>(7600));
        auto* f = new tarvik::TfCHECKBOARD;
        f->resize(1366, 740);
        f->show();
        QApplication::processEvents();
        return f;
    }();
    return *b;
}

void boardLoad(benchmark::State& state)
{
    tarvik::TfCHECKBOARD& b = board();
    int rooms = 0, stays = 0, bareRooms = 0, bareStays = 0;
    auto ours = [&] {
        return tarvik::bench::secondsOf([&] {
            b.ReloadBoard();
            rooms = static_cast<int>(b.Scheduler->resources().size());
            stays = static_cast<int>(b.Scheduler->items().size());
        });
    };
    auto bare = [&] {
        const QString filter = b.BuildEventsFilter();
        return tarvik::bench::secondsOf([&] {
            bareRooms = bareRows(tarvik::BuildRoomsSelect(false), {QVariant::fromValue<qlonglong>(0), QString()});
            bareStays = bareRows(QStringLiteral("select * from Z$HT_CHESS_S(:filter_)"), {filter});
        });
    };
    tarvik::bench::runPaired(state, bare, ours);
    if (rooms != bareRooms || stays != bareStays || rooms < kRooms || stays < 1000) {
        std::fprintf(stderr, "rows: board %d rooms %d stays, bare %d rooms %d stays\n", rooms, stays, bareRooms,
                     bareStays);
        std::abort();
    }
    state.counters["stays"] = stays;
}

// A month on and back again, each drawn at once; no stay is read again inside the period.
void boardScrollMonth(benchmark::State& state)
{
    tarvik::TfCHECKBOARD& b = board();
    b.ReloadBoard();
    const QDate start = b.Scheduler->firstVisibleDate();
    const QDateTime loaded = b.DateFrom;
    for (auto _ : state) {
        const double t = tarvik::bench::secondsOf([&] {
            b.Scheduler->goToDate(start.addMonths(1));
            b.Scheduler->repaint();
        });
        state.SetIterationTime(t);
        b.Scheduler->goToDate(start);
        b.Scheduler->repaint();
    }
    if (b.DateFrom != loaded) {
        std::fprintf(stderr, "a month's scroll read the stays again\n");
        std::abort();
    }
}

BENCHMARK(boardLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(boardScrollMonth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return tarvik::bench::runWindowBenchmarks(argc, argv, database, [](tarvik::bench::RatioReporter& r) {
        r.printPaired("room chessboard over 200 rooms and 20,000 stays, its rooms and stays loaded", "boardLoad",
                      "bare selects");
        std::printf("asked: the board within 1.3 times the bare selects; a month's scroll (boardScrollMonth above) "
                    "under 30 ms\n");
    });
}
