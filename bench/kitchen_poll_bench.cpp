// The kitchen screen's poll with 100 and with 100,000 closed cheques in the journal: a
// waiter sends one line before each poll; ours is the screen's poll, the bare path the one
// indexed read of the history rows after the mark. Printed: the time ratio, the statements
// each poll sends and the records it reads, which must not grow with the journal.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front_manager/uCOOKS_FRONT.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Stands in for the program's sound output, so that news of a line costs a poll no playing time.
class SilentSink : public tarvik::TCookSoundSink {
public:
    void Play(const QString&) override {}
};

// One hall is made for each journal size and lives as long as its benchmark run, so the two sizes
// share neither database nor screen.
struct Kitchen {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;
    std::unique_ptr<tarvik::TOptionManager> options;
    tarvik::TUDBDialogs dlg;
    SilentSink sink;
    std::unique_ptr<tarvik::TfCOOKS_FRONT> screen;
    // The highest history ID the bare path has read. Both paths place orders, so its next read
    // also meets the rows the program's half has added since.
    qlonglong bareMark = 0;
    // Sums over the program's polls only; poll divides them by the count of polls at the end.
    double statements = 0, reads = 0;
    int polls = 0;

    explicit Kitchen(int closedCheques)
    {
        conn = std::make_unique<fbsql::Connection>(tarvik::bench::copyTemplateDatabase(dir.filePath("bench.fdb")));
        conn->open();
        ::setMainConnection(conn.get());
        // The journal: closed cheques of the hall, each with a line the kitchen saw.
        // Cheques and lines of their own ids, clear of the demo's.
        runText(QStringLiteral("alter sequence GEN_JOR_CHECKS_ID restart with 1000000"));
        // order() draws from the same two sequences, so new cheques and lines continue after those
        // of the journal and cannot collide with them.
        runText(QStringLiteral("alter sequence GEN_JOR_CHECKS_DT_ID restart with 1000000"));
        // The block's own variables are no parameters of the statement.
        runText(QStringLiteral(
                    "execute block as declare variable I integer = 0; declare variable C bigint; "
                    "declare variable D bigint; begin while (I < %1) do begin "
                    "C = gen_id(GEN_JOR_CHECKS_ID, 1); D = gen_id(GEN_JOR_CHECKS_DT_ID, 1); "
                    "insert into JOR_CHECKS (ID, GRP_ID, NUM, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID) "
                    "values (:C, 2400, :C, 2400, 1, 5101); "
                    "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRICE_LIST_ID, SUBDIVISION_ID, "
                    "ORDER_TIME) values (:D, :C, 2404, 1, 10, 10, 2404, 5101, dateadd(-1 day to current_timestamp)); "
                    "insert into JOR_CHECKS_DT_COOK_STATES (ID, CHECK_DT_ID, STATUS_ID, EMPLOYEE_ID, DATE_TIME) values "
                    "(gen_id(GEN_JOR_CHECKS_DT_COOK_ID, 1), :D, 4401, 1, dateadd(-1 day to current_timestamp)); "
                    "update JOR_CHECKS set DOC_STATE = 1 where ID = :C; I = I + 1; end end")
                    .arg(closedCheques));
        // The screen never stamps a journal row older than its start as news.
        run("update JOR_CHECKS_DT_COOK_STATES set DATE_TIME = dateadd(-1 day to current_timestamp)", {});
        tarvik::CurrentSession().setWSID(2);
        tarvik::CurrentSession().setUserID(2);
        tarvik::CurrentSession().setIsAdmin(false);
        // The same employee 1 whom the journal's cheques and those of order() name.
        tarvik::CurrentSession().setEmployeeID(id(1));
        options = std::make_unique<tarvik::TOptionManager>(*conn, 2, 2);
        tarvik::bench::useWindowGlobals(*conn, *options, dlg);
        dlg.setDataSource(conn.get());
        // Set before the screen is made, so that its first look at the journal is silent too.
        tarvik::SetCookSoundSink(&sink);
        screen = std::make_unique<tarvik::TfCOOKS_FRONT>(nullptr);
        screen->ensureCreated();
        screen->show();
        // From here on polls come only from direct calls of the handler. The stop is repeated
        // after each such call, so a timer the handler may have started again cannot add a poll of
        // its own.
        screen->tmrCheckNewOrders->stop();
        // Read once the journal is filled and before the first order, so the bare path starts past
        // all the journal's rows and its reads stay small at either size.
        bareMark = value("select max(ID) from JOR_CHECKS_DT_COOK_STATES").toLongLong();
        // The first look passes the journal by its time.
        screen->tmrCheckNewOrdersTimer(screen->tmrCheckNewOrders);
        screen->tmrCheckNewOrders->stop();
    }
    // The screen goes first, while the sink, dialogs, options and connection it works with are
    // alive. The sink and the window globals are then let go, since they refer to members about to
    // be destroyed.
    ~Kitchen()
    {
        screen.reset();
        tarvik::SetCookSoundSink(nullptr);
        tarvik::bench::releaseWindowGlobals();
    }
    // For texts with an execute block: the false keeps :C and :D from being taken as parameters to
    // bind. The commit makes the rows visible to the transactions that poll afterwards.
    void runText(const QString& sql)
    {
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        tr.start();
        fbsql::Statement st(*conn, tr, sql, false);
        st.execute();
        tr.commit();
    }
    // Unlike runText, this leaves the statement's named parameters to be recognised and bound from
    // params.
    void run(const char* sql, const QVariantList& params)
    {
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        tr.start();
        fbsql::Statement st(*conn, tr, QString::fromUtf8(sql));
        st.bindAll(params);
        st.execute();
        tr.commit();
    }
    QVariant value(const char* sql)
    {
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Read);
        tr.start();
        fbsql::Statement st(*conn, tr, QString::fromUtf8(sql));
        st.execute();
        return st.fetch() ? st.value(0) : QVariant();
    }
    // Records this attachment has read so far (sequential and indexed).
    double recordsRead()
    {
        // The counters run from the start of the attachment, so only a difference of two calls
        // tells what a poll read. Firebird freezes the monitoring tables for a transaction at
        // their first use; value() opens a new one each time, so the second call sees fresh
        // figures.
        return value(
                   "select R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS from MON$ATTACHMENTS A join "
                   "MON$RECORD_STATS R on R.MON$STAT_ID = A.MON$STAT_ID where A.MON$ATTACHMENT_ID = current_connection")
            .toDouble();
    }
    // A waiter's new open cheque with one line sent to the kitchen.
    void order()
    {
        // Each call makes a new cheque and, unlike the journal's, never sets its DOC_STATE to 1,
        // so it stays open. Everything is committed together, so a poll sees the whole order or
        // nothing of it.
        runText(QStringLiteral(
            "execute block as declare variable C bigint; declare variable D bigint; begin "
            "C = gen_id(GEN_JOR_CHECKS_ID, 1); D = gen_id(GEN_JOR_CHECKS_DT_ID, 1); "
            "insert into JOR_CHECKS (ID, GRP_ID, NUM, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID) values (:C, 2400, :C, "
            "2400, 1, 5101); "
            "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRICE_LIST_ID, SUBDIVISION_ID) "
            "values (:D, :C, 2404, 1, 10, 10, 2404, 5101); "
            "execute procedure FRONT_SET_DEFAULT_COOK_STATE(:C, 4401, 1, current_timestamp); "
            "update JOR_CHECKS_DT set ORDER_TIME = current_timestamp where ID = :D; end"));
    }
};

void poll(benchmark::State& state)
{
    // The argument is the number of closed cheques. Filling the journal and the screen's first
    // look happen here, before any pair is timed.
    Kitchen k(static_cast<int>(state.range(0)));
    tarvik::bench::runPaired(
        state,
        [&] {
            // The order is placed outside the clock in both halves: only the finding of the new
            // line is compared, not the sending of it.
            k.order();
            return tarvik::bench::secondsOf([&] {
                // A new transaction at every iteration, so that its view of the data includes the
                // order just committed.
                fbsql::Transaction tr(*k.conn, fbsql::TransactionSet::Read);
                tr.start();
                fbsql::Statement st(
                    *k.conn, tr,
                    QStringLiteral("select ID, CHECK_DT_ID from JOR_CHECKS_DT_COOK_STATES where ID > :ID "
                                   "order by ID"));
                st.bindAll({id(k.bareMark)});
                st.execute();
                // The rows come in rising ID order, so the last one fetched becomes the mark: from
                // 1000, rows 1001 and 1002 leave 1002. With no rows the mark stays where it was.
                while (st.fetch())
                    k.bareMark = st.value(0).toLongLong();
            });
        },
        [&] {
            k.order();
            // The order of the readings matters. The statistics query is itself an executed
            // statement, so it runs before the statement count is first taken and again only after
            // the count is taken for the second time. Counts of 500 and 503 thus mean three
            // statements of the poll alone.
            const double readBefore = k.recordsRead();
            const std::uint64_t before = k.conn->executedCount();
            const double s = tarvik::bench::secondsOf([&] {
                k.screen->tmrCheckNewOrdersTimer(k.screen->tmrCheckNewOrders);
                k.screen->tmrCheckNewOrders->stop();
            });
            k.statements += static_cast<double>(k.conn->executedCount() - before);
            // The look at the statistics is itself one statement that reads its own rows.
            k.reads += k.recordsRead() - readBefore;
            ++k.polls;
            return s;
        });
    // An average over the program's polls; 0 stands in when none ran, which avoids a division by
    // zero.
    state.counters["statements"] = k.polls ? k.statements / k.polls : 0;
    state.counters["records"] = k.polls ? k.reads / k.polls : 0;
}

// The arguments become part of the run names poll/100 and poll/100000, by which main finds the
// results. The iteration count is fixed because every iteration adds cheques, and a count chosen
// by the library would let the journal grow differently from run to run.
BENCHMARK(poll)->Arg(100)->Arg(100000)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QApplication reads this while it is constructed, so it must be set first; the screen then
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"poll/100", "poll/100000"}) {
        const auto c = reporter.counters.find(name);
        // A size left out by a filter on the command line has no entry and is passed over; the
        // other is still printed.
        if (c == reporter.counters.end())
            continue;
        std::printf("%s: ours %.3f ms, bare read %.3f ms, ratio %.2f; statements per poll %.1f, records read per poll "
                    "%.1f\n",
                    name, c->second.at("ours_ms").value, c->second.at("bare_ms").value, c->second.at("ratio").value,
                    c->second.at("statements").value, c->second.at("records").value);
    }
    // Nothing is left to free: each Kitchen ended with its own run, while the application still
    // existed.
    return 0;
}
