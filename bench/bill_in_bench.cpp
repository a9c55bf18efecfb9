// Incoming bills at size: the journal over 100,000 bills (1,000 a day over 100 days) opened
// on one day against the bare select of the same rows with what was paid of each; a bill of
// 1,000 lines opened in the journal (its lines read into the line grid) and posted by Ctrl+S
// against the bare statements that do the same (its lines read, the dependent documents
// asked, its state set, its row read again), so that the database's posting work is the
// same on both sides; and the database's posting of that bill by its state against the
// bare statements that lay the same batches and stock down. Each pair runs in the same loop.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "bench/window_services.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/warehouse/bill_in_journal.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The fill and the row checks both use these sizes, so the two change together. Bills of a day
// stand one minute apart from midnight: 1,000 of them end at 16:39, and up to 1,440 would still
// fit into their own day.
constexpr int kDays = 100;
constexpr int kBillsPerDay = 1000;
// Counted from kFirstDay: 2026-03-01 plus 50 days is 2026-04-20, whose bills have the ids 1050001
// to 1051000. The big bill lies on the first day, so it does not add a row to this one.
constexpr int kDay = 50;
// The bare posting in postBigBill depends on this number through a literal: 1,000 lines alternate
// between two goods with a count of 2 each, so each good gains 500 * 2 = 1000. Another size here
// needs another literal there.
constexpr int kLines = 1000;
const QDate kFirstDay(2026, 3, 1);

// PAID adds up three payment tables. Each sum is wrapped in coalesce because a bill without
// payments in one table would give null there, and null plus anything is null. The period is half
// open, :T being the first moment left out, and H.ID settles the order of bills with equal times.
const QString kBare = QStringLiteral(
    "select H.ID, H.GRP_ID, H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, "
    "H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, O.NAME as CONTRAGENT, H.DOC_SUM, H.SUM_WITHOUT_TAX, H.SUM_TAX, "
    "H.POSTPONEMENT, H.IS_TAX_IN, H.IS_RETURN, H.DESCR, "
    "(select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) + "
    "(select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) + "
    "(select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) as PAID "
    "from JOR_BILL_IN H left join DIC_SUBDIVISION S on S.ID = "
    "H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.CONTRAGENT_ID where H.DATE_TIME >= :F and H.DATE_TIME < :T "
    "order by H.DATE_TIME, H.ID");

// The static local is filled on the first call, and later calls hand out the same database, so the
// benchmarks share one connection and see each other's committed changes. ID grows before each
// insert, so the ordinary bills run from 1000001 to 1100000; the big bill, 999, stays clear of
// them, and its lines are 5000001 to 5001000.
tarvik::bench::FilledDatabase& database()
{
    // Made by the server in one block; the sizes are the benchmark's own constants.
    static tarvik::bench::FilledDatabase db(QStringLiteral("bills.fdb"), QStringLiteral(
            "execute block as "
            "declare variable D0 timestamp = '%1 00:00'; declare variable D integer = 0; declare variable C integer; "
            "declare variable ID bigint = 1000000; declare variable L integer = 0; begin "
            "while (D < %2) do begin C = 0; while (C < %3) do begin ID = ID + 1; "
            "  insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID) "
            "    values (:ID, 0, :ID, dateadd(:C * 60 second to dateadd(:D day to :D0)), 5600, 0, 8990); "
            "  C = C + 1; end D = D + 1; end "
            "insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (999, 0, 'big', '%1', 5600); "
            "while (L < %4) do begin L = L + 1; "
            "  insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE_WITH_TAX, PRICE, SUM_WITH_TAX, ROW_SUM) "
            "    values (:L + 5000000, 999, iif(mod(:L, 2) = 0, 5601, 5602), 5600, 2, 10, 10, 20, 20); end end")
                                             .arg(kFirstDay.toString(QStringLiteral("yyyy-MM-dd")))
                                             .arg(kDays)
                                             .arg(kBillsPerDay)
                                             .arg(kLines));
    return db;
}

// Runs one statement without parameters in a write transaction of its own. Called inside a timed
// section, it puts the transaction's start, the preparing and the commit into the measured time.
void run(const QString& sql)
{
    fbsql::Connection& c = *database().conn;
    fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
    fbsql::Statement st(c, tr, sql, false);
    st.execute();
    // Only after the commit can the transactions of the window and of the bare reads see the
    // change.
    tr.commit();
}

// Times the journal's refresh for one day against countRows over kBare. Both lambdas write their
// row counts into locals, which are compared once the loop is over.
void billsDay(benchmark::State& state)
{
    const QDate day = kFirstDay.addDays(kDay);
    tarvik::TfJOR_BILL_IN form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    form.frTree->SelectNode(0);
    int ours = 0;
    int bare = 0;
    auto journal = [&] {
        // The events of the last opening run first, as they do between two of the user's.
        QApplication::processEvents();
        return tarvik::bench::secondsOf([&] {
            form.dtTO_DATE_TIME->setDate(day);
            form.dtFROM_DATE_TIME->setDate(day);
            form.frMaster->Refresh();
            // Reads to the last row, as countRows does on the other side; the count below is then
            // that of the whole day.
            form.frMaster->qr()->fetchAll();
            ours = form.frMaster->RecordCount();
        });
    };
    auto plain = [&] {
        return tarvik::bench::secondsOf([&] {
            // The upper bound is midnight of the next day and is itself excluded: from 2026-04-20
            // 00:00 up to, but without, 2026-04-21 00:00.
            bare = tarvik::bench::countRows(*database().conn, kBare,
                                            {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))});
        });
    };
    tarvik::bench::runPaired(state, plain, journal);
    // A time counts only if both sides read the full day. The counts are those of the last run of
    // each side, and a mismatch ends the program before a ratio is printed.
    if (ours != kBillsPerDay || bare != kBillsPerDay) {
        std::fprintf(stderr, "rows: journal %d, bare %d, %d asked\n", ours, bare, kBillsPerDay);
        std::abort();
    }
}

// The left joins keep a line whose goods or unit has no catalogue row, so the number of rows read
// equals the number of lines of the bill.
const QString kLinesSql = QStringLiteral(
    "select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE_WITH_TAX, "
    "D.PRICE, D.TAX, D.PRICE_BASE, D.SUM_WITH_TAX, D.ROW_SUM, D.SUM_TAX, D.SUM_BASE, D.SUM_DISC, D.OUT_PRICE, "
    "D.PERCENT, D.RECOMM_PERCENT, D.RECOMM_OUT_PRICE, D.IS_EDITED from JOR_BILL_IN_DT D left join DIC_GOODS G on "
    "G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID");
// One bill by its key. The name of the contragent comes from DIC_ORG for type 0 and from
// DIC_EMPLOYEE for type 1; the type stands in the join conditions, so an id present in both
// catalogues does not bring in the wrong name.
const QString kBill = QStringLiteral(
    "select H.ID, H.GRP_ID, H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, "
    "H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, iif(H.CONTRAGENT_TYPE_ID = 1, E.CODE_NAME, O.NAME) as CONTRAGENT, H.DOC_SUM, "
    "H.SUM_WITHOUT_TAX, H.SUM_TAX, (select REST_SUM from JOR_BILL_IN_PAY_STATE(H.ID)) as REST_SUM, (select PAY_TYPE "
    "from JOR_BILL_IN_PAY_STATE(H.ID)) as PAY_TYPE, H.POSTPONEMENT, H.IS_TAX_IN, H.IS_RETURN, H.CENTER_RESPONSIBLE_ID, "
    "H.RECV_EMPLOYEE_ID, H.AF1_ID, H.ADD_ORG_ID, H.INVENTORY_ACT_ID, H.AUTOCALC_DATE_TIME, H.DESCR from JOR_BILL_IN H "
    "left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.CONTRAGENT_ID and "
    "H.CONTRAGENT_TYPE_ID = 0 left join DIC_EMPLOYEE E on E.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 1 where "
    "H.ID = :ID");

// Fetches all rows within the caller's transaction, unlike countRows, which opens its own; several
// reads can so share one transaction. Returns the number of rows.
int readAll(fbsql::Transaction& tr, const QString& sql, const QVariantList& params)
{
    fbsql::Statement st(*database().conn, tr, sql, fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
    int n = 0;
    while (st.fetch())
        ++n;
    return n;
}

// Asks the database itself rather than the journal's row: 1 after posting, 0 after the state is
// taken back. It is called outside the timed sections.
int stateOfBigBill()
{
    return ::DBExecValue(*database().conn, QStringLiteral("select DOC_STATE from JOR_BILL_IN where ID = 999"))
        .toInt();
}

// The big bill opened in the journal and posted there, against the statements it needs.
void openAndPostBigBill(benchmark::State& state)
{
    // The session of the connection is the administrator's, who may post.
    run(QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 1, 1) "
                       "matching (ID)"));
    tarvik::TfJOR_BILL_IN form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    // The big bill is dated the first day, so the list holds it together with that day's 1,000
    // ordinary bills, among them 1000001, the one stepped away to.
    form.dtTO_DATE_TIME->setDate(kFirstDay);
    form.dtFROM_DATE_TIME->setDate(kFirstDay);
    form.frTree->SelectNode(0);
    QApplication::processEvents();
    auto* bills = form.frMaster->qr();
    int lines = 0;
    int bareLines = 0;
    // Gathers the outcome of every run on both sides: once false, it stays false until the check
    // at the end.
    bool posted = true;
    auto ours = [&] {
        // Away from the bill first, untimed: opening it reads its lines anew.
        bills->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(1000001)});
        QApplication::processEvents();
        const double s = tarvik::bench::secondsOf([&] {
            bills->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(999)});
            form.frDetail->qr()->fetchAll();
            lines = form.frDetail->RecordCount();
            form.acStateUp->trigger();
            // Work that the posting leaves in the event queue still belongs to the measured time.
            QApplication::processEvents();
        });
        // Both must show the posted state: the database, and the journal's current row, which
        // proves that the row was read again.
        posted = posted && stateOfBigBill() == 1 && bills->value(QStringLiteral("DOC_STATE")).toInt() == 1;
        // Takes the posting back, untimed. Both sides work on the same bill, so whichever runs
        // next has to find it in state 0.
        form.acStateDown->trigger();
        QApplication::processEvents();
        return s;
    };
    auto plain = [&] {
        fbsql::Connection& c = *database().conn;
        const QVariant bill = QVariant::fromValue<qlonglong>(999);
        const double s = tarvik::bench::secondsOf([&] {
            {
                // The block ends this transaction before the writing one begins.
                fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
                bareLines = readAll(tr, kLinesSql, {bill});
                readAll(tr, QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(:DOC_ID, :DOC_TYPE)"),
                        {bill, 1});
            }
            {
                fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
                fbsql::Statement st(c, tr, QStringLiteral("execute procedure SET_DOC_STATE(:JOR_NAME, :ID, :STATE)"),
                                    fbsql::Statement::Prepare::Cached);
                st.bindAll({QStringLiteral("JOR_BILL_IN"), bill, 1});
                st.execute();
                tr.commit();
            }
            // A new transaction, begun after the commit, so that the row is read with its new
            // state.
            fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
            readAll(tr, kBill, {bill});
        });
        posted = posted && stateOfBigBill() == 1;
        // Untimed as well, and for the same reason as in the journal's run: the next posting
        // starts from state 0.
        run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_IN', 999, 0)"));
        return s;
    };
    tarvik::bench::runPaired(state, plain, ours);
    // Besides the line counts and the postings, the bill must have ended unposted, which shows
    // that the last run was undone too.
    if (lines != kLines || bareLines != kLines || !posted || stateOfBigBill() != 0) {
        std::fprintf(stderr, "lines: journal %d, bare %d, %d asked; posted every time: %s\n", lines, bareLines, kLines,
                     posted ? "yes" : "no");
        std::abort();
    }
}

// Posting and unposting the big bill by its state (the triggers lay the batches and stock
// down, set the goods' incoming prices, and take the batches and stock back) against the
// same rows written bare.
void postBigBill(benchmark::State& state)
{
    // Each side makes two calls of run, one to post and one to unpost, so both carry two
    // transactions and two commits.
    auto ours = [] {
        return tarvik::bench::secondsOf([] {
            run(QStringLiteral("update JOR_BILL_IN set DOC_STATE = 1 where ID = 999"));
            run(QStringLiteral("update JOR_BILL_IN set DOC_STATE = 0 where ID = 999"));
        });
    };
    auto plain = [] {
        return tarvik::bench::secondsOf([] {
            run(QStringLiteral(
                "execute block as begin "
                "insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, "
                "PRICE) select D.ID + 100000000, 2, 999, D.GOODS_ID, 5600, current_timestamp, D.CNT, D.PRICE_WITH_TAX "
                "from JOR_BILL_IN_DT D where D.HD_ID = 999; "
                "update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT + 1000 where GOODS_ID in (5601, 5602) and "
                "SUBDIVISION_ID = 5600; "
                "update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (5601, 10) matching (GOODS_ID); "
                "update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (5602, 10) matching (GOODS_ID); end"));
            // Removes the batches just written, so the next run can insert the same batch ids
            // again, and takes the 1000 off each balance. The prices stay, as they do when the
            // triggers unpost.
            run(QStringLiteral(
                "execute block as begin delete from REG_GOODS_BATCHES where DOC_TYPE = 2 and DOC_ID = 999; "
                "update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT - 1000 where GOODS_ID in (5601, 5602) and "
                "SUBDIVISION_ID = 5600; end"));
        });
    };
    tarvik::bench::runPaired(state, plain, ours);
}

// The reported time is the one handed over by hand, so the untimed steps between runs do not
// count. The number of iterations is fixed.
BENCHMARK(billsDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(openAndPostBigBill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(postBigBill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Passes database as a function, not its result. The second argument of each printPaired
    // repeats the name of a benchmark function registered above, so renaming one means changing
    // both.
    return tarvik::bench::runWindowBenchmarks(argc, argv, database, [](tarvik::bench::RatioReporter& r) {
        r.printPaired("incoming-bill journal over 100,000 bills, one day of 1,000", "billsDay", "bare select");
        r.printPaired("a bill of 1,000 lines opened in the journal and posted by Ctrl+S", "openAndPostBigBill",
                      "bare statements");
        r.printPaired("the database's posting and unposting of that bill", "postBigBill", "rows written bare");
        // The limits are only printed here for the reader to compare; a ratio above them does not
        // fail the program.
        std::printf("asked: the journal within 1.2 times the bare select, the bill opened and posted within 1.5 times\n");
    });
}
