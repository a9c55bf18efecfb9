// The cheques journal over 1,000,000 cheque lines (100,000 cheques of ten lines over 100
// days, one shift a day, a cheque a minute from midnight): one day opened, then the same
// day narrowed to its shift, each against the bare select of the same rows in the same loop;
// then a journal of 1,000,000 cheques opened over its 100 days, to its first rows. The bare
// selects are prepared once, as a program that opens them again keeps them.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kDays = 100;
constexpr int kChequesPerDay = 1000;
constexpr int kLines = 10;
// The day opened, counted from the first.
constexpr int kDay = 50;
const QDate kFirstDay(2026, 3, 1);

const QString kBare = QStringLiteral(
    "select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, C.SUBDIVISION_ID, "
    "S.NAME as SUBDIVISION, C.CLIENT_ID, K.CODE_NAME as CLIENT, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK "
    "from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = "
    "C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID where C.DATE_TIME >= :F and C.DATE_TIME < :T ");

tarvik::bench::FilledDatabase& database()
{
    // Made by the server in one block: a million rows through the client would take the
    // benchmark's time.
    // The sizes are the benchmark's own constants, written into the block.
    static tarvik::bench::FilledDatabase db(QStringLiteral("cheques.fdb"), QStringLiteral(
            "execute block as "
            "declare variable D0 timestamp = '%1 00:00'; declare variable S bigint; "
            "declare variable D integer = 0; declare variable C integer; declare variable L integer; "
            "declare variable ID bigint = 1000000; declare variable LID bigint = 1000000; begin "
            "select min(ID) from DIC_SUBDIVISION into :S; "
            "while (D < %2) do begin "
            "  insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, SUBDIVISION_ID) values (:D + 900000, 0, :D, dateadd(:D day to :D0), :S); "
            "  C = 0; while (C < %3) do begin "
            "    ID = ID + 1; insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, SUBDIVISION_ID, EMPLOYEE_ID) "
            "      values (:ID, :ID, dateadd(:C * 60 second to dateadd(:D day to :D0)), 1, :D + 900000, :S, 1); "
            "    L = 0; while (L < %4) do begin LID = LID + 1; "
            "      insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM) "
            "        values (:LID, :ID, 2404, 1, 10, 10, 10, 10); L = L + 1; end "
            "    C = C + 1; end "
            "  D = D + 1; end end")
                                             .arg(kFirstDay.toString(QStringLiteral("yyyy-MM-dd")))
                                             .arg(kDays)
                                             .arg(kChequesPerDay)
                                             .arg(kLines));
    return db;
}

int bareRows(const QString& extra, const TParams& params)
{
    return tarvik::bench::countRows(*database().conn, kBare + extra + QStringLiteral(" order by C.DATE_TIME, C.ID"),
                                    params);
}

void openDay(benchmark::State& state, bool withShift)
{
    const QDate day = kFirstDay.addDays(kDay);
    tarvik::TfJOR_CHECKS form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    form.frTree->SelectNode(0);
    int ours = 0;
    int bare = 0;
    auto run = [&] {
        // The events of the last opening run first, as they do between two of the user's.
        QApplication::processEvents();
        return tarvik::bench::secondsOf([&] {
            form.ShiftsID = withShift ? 900000 + kDay : -1;
            form.dtTO_DATE_TIME->setDate(day);
            form.dtFROM_DATE_TIME->setDate(day);
            form.frMaster->Refresh();
            form.frMaster->qr()->fetchAll();
            ours = form.frMaster->RecordCount();
        });
    };
    auto plain = [&] {
        return tarvik::bench::secondsOf([&] {
            TParams p{QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))};
            QString extra;
            if (withShift) {
                extra = QStringLiteral(" and C.SHIFTS_ID = :S");
                p << QVariant::fromValue<qlonglong>(900000 + kDay);
            }
            bare = bareRows(extra, p);
        });
    };
    tarvik::bench::runPaired(state, plain, run);
    if (ours != kChequesPerDay || bare != kChequesPerDay) {
        std::fprintf(stderr, "rows: journal %d, bare %d, %d asked\n", ours, bare, kChequesPerDay);
        std::abort();
    }
}

// A journal of 1,000,000 cheques over 100 days (10,000 a day, no lines), opened over the
// whole period: the time until its first rows are read (the grid reads a batch of them to
// fill its view), against the bare select of as many rows in the journal's order.
constexpr int kPeriodCheques = 1000000;
constexpr int kFirstRows = 40;

tarvik::bench::FilledDatabase& periodDatabase()
{
    // The sizes are the benchmark's own constants, written into the block.
    static tarvik::bench::FilledDatabase db(QStringLiteral("period.fdb"),
                                            QStringLiteral("execute block as "
                                             "declare variable D0 timestamp = '%1 00:00'; declare variable S bigint; "
                                             "declare variable I integer = 0; begin "
                                             "select min(ID) from DIC_SUBDIVISION into :S; "
                                             "while (I < %2) do begin "
                                             "  insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, "
                                             "EMPLOYEE_ID) values (:I + 3000000, :I, "
                                             "dateadd(:I * %3 millisecond to :D0), 1, :S, 1); "
                                             "  I = I + 1; end end")
                                  .arg(kFirstDay.toString(QStringLiteral("yyyy-MM-dd")))
                                  .arg(kPeriodCheques)
                                  .arg(static_cast<qint64>(kDays) * 86400000 / kPeriodCheques));
    return db;
}

void chequesPeriodFirstRows(benchmark::State& state)
{
    // The windows read this database from here on (the day's figures have run by now).
    static const tarvik::bench::WindowServices services(periodDatabase().dir, periodDatabase().file,
                                                        *periodDatabase().conn);
    tarvik::TfJOR_CHECKS form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    form.frTree->SelectNode(0);
    const QDate last = kFirstDay.addDays(kDays - 1);
    qlonglong oursFirst = 0, bareFirst = 0;
    int oursRows = 0, bareRows = 0;
    auto run = [&] {
        // The journal opened afresh: the refresh keeps the current row, the first one. The
        // events of the last opening run first, as they do between two of the user's.
        if (dataset::Query* open = form.frMaster->qr(); open && open->isActive())
            open->first();
        QApplication::processEvents();
        return tarvik::bench::secondsOf([&] {
            form.ShiftsID = -1;
            form.dtTO_DATE_TIME->setDate(last);
            form.dtFROM_DATE_TIME->setDate(kFirstDay);
            form.frMaster->Refresh();
            // The rows as the grid reads them: every field of each row as its text, the
            // current row staying where the refresh left it.
            dataset::Query& q = *form.frMaster->qr();
            oursFirst = q.value(QStringLiteral("ID")).toLongLong();
            if (q.rowCount() < kFirstRows)
                q.fetchMore(kFirstRows - q.rowCount());
            const int shown = std::min(kFirstRows, q.rowCount());
            for (int row = 0; row < shown; ++row)
                for (int f = 0; f < q.fieldCount(); ++f)
                    benchmark::DoNotOptimize(q.cellText(row, f));
            oursRows = shown;
        });
    };
    auto plain = [&] {
        return tarvik::bench::secondsOf([&] {
            fbsql::Connection& c = *periodDatabase().conn;
            fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
            fbsql::Statement st(c, tr, kBare + QStringLiteral(" order by C.DATE_TIME, C.ID"),
                                fbsql::Statement::Prepare::Cached);
            st.bindAll({QDateTime(kFirstDay, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))});
            st.execute();
            const int wanted = oursRows;
            for (bareRows = 0; bareRows < wanted && st.fetch(); ++bareRows) {
                if (bareRows == 0)
                    bareFirst = st.value(0).toLongLong();
                for (int f = 0; f < st.columnCount(); ++f)
                    benchmark::DoNotOptimize(st.value(f).toString());
            }
            st.closeCursor();
        });
    };
    // Once before the pairs: the bare select reads as many rows as the journal does.
    run();
    tarvik::bench::runPaired(state, plain, run);
    if (oursRows < kFirstRows || bareRows != oursRows || oursFirst != bareFirst) {
        std::fprintf(stderr, "first rows: journal %d from %lld, bare %d from %lld\n", oursRows, oursFirst, bareRows,
                     bareFirst);
        std::abort();
    }
}

void chequesDay(benchmark::State& state) { openDay(state, false); }
void chequesDayAndShift(benchmark::State& state) { openDay(state, true); }

BENCHMARK(chequesDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(chequesDayAndShift)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(chequesPeriodFirstRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    return tarvik::bench::runWindowBenchmarks(argc, argv, database, [](tarvik::bench::RatioReporter& r) {
        r.printPaired("cheques journal over 1,000,000 cheque lines, one day of 1,000 cheques", "chequesDay", "bare select");
        r.printPaired("cheques journal, the same day narrowed to its shift", "chequesDayAndShift", "bare select");
        r.printPaired("1,000,000 cheques over 100 days, its first rows", "chequesPeriodFirstRows", "bare select");
        std::printf("asked: within 1.2 times the bare select\n");
    });
}
