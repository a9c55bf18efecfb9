// What a user feels of a grid frame on 100,000 rows: the first paint, one page scroll and
// the jump to the last row, each against a plain QTableView over the same select in the
// same loop. The plain view's model fetches on demand in the same batches, as Qt's own
// table models do, and keeps every row as a list of values.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "common/dataset/dataset_model.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/UfrGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 100000;
// Rows the plain model reads per request; 100,000 rows take 390 full batches and a last one of
// 160.
constexpr int kBatch = 256;
constexpr int kPageSteps = 50;
const QString kSql = QStringLiteral("select ID, NAME, AMOUNT, CREATED from T_FIXTURE");
const QSize kWindow(900, 1000);

tarvik::bench::FixtureDatabase& database()
{
    static tarvik::bench::FixtureDatabase db(kRows);
    return db;
}

// A flat, read-only table over an open cursor. The view asks for more rows as it needs them, and
// each request moves the cursor on by one batch; rows already read stay in memory.
class PlainModel : public QAbstractTableModel {
public:
    explicit PlainModel(fbsql::Connection& conn)
        : m_tr(conn, fbsql::TransactionSet::Read), m_st(conn, m_tr, kSql)
    {
        m_st.execute();
        // Loads the first batch at once, so the view has rows to paint as soon as it gets the
        // model.
        fetchMore({});
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent means a cell, and cells have no children in a table.
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_st.columnCount(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_rows[static_cast<std::size_t>(index.row())][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Columns are titled by their alias in the select; rows are numbered from 1, so section 0
        // shows 1.
        return o == Qt::Horizontal ? QVariant(m_st.column(section).alias) : QVariant(section + 1);
    }
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && !m_atEnd; }
    void fetchMore(const QModelIndex& parent) override
    {
        if (parent.isValid() || m_atEnd)
            return;
        // The batch is collected first because beginInsertRows has to be told the exact number of
        // rows before any is added.
        std::vector<QVariantList> batch;
        while (static_cast<int>(batch.size()) < kBatch) {
            if (!m_st.fetch()) {
                // The end is known only once a fetch fails. With 512 rows, two batches would fill
                // up without noticing it, and a third request would find nothing.
                m_atEnd = true;
                break;
            }
            batch.push_back(m_st.row());
        }
        // An empty batch would announce a range whose last row lies before its first, which Qt
        // does not allow.
        if (batch.empty())
            return;
        const int first = rowCount();
        // The range includes both ends: the second full batch is announced as rows 256 to 511.
        beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
        for (auto& r : batch)
            m_rows.push_back(std::move(r));
        endInsertRows();
    }

private:
    // The transaction must stay declared before the statement: it is constructed first, as the
    // statement needs it, and destroyed last.
    fbsql::Transaction m_tr;
    fbsql::Statement m_st;
    std::vector<QVariantList> m_rows;
    bool m_atEnd = false;
};

// A window with either the grid frame or the plain view, open on the select.
struct Screen {
    // Parent of the frame or the plain view, which are created with new and deleted along with it;
    // no other code here deletes them.
    QWidget form;
    QTableView* view = nullptr;
    std::unique_ptr<PlainModel> plain;

    explicit Screen(bool frame)
    {
        form.setObjectName(QStringLiteral("fBENCH"));
        form.resize(kWindow);
        if (frame) {
            auto* fr = new tarvik::UfrGrid::TfrGrid(&form);
            fr->setObjectName(QStringLiteral("frMaster"));
            fr->setisDebug(true);  // no stored layouts: the database has no layout tables to spare
            fr->setDataBase(database().conn.get());
            fr->qr()->setSql(kSql);
            fr->resize(form.size());
            fr->Open();
            view = fr->GridDB();
        } else {
            plain = std::make_unique<PlainModel>(*database().conn);
            view = new QTableView(&form);
            view->resize(form.size());
            view->setModel(plain.get());
        }
        // Showing the window only schedules its drawing. The paint that follows forces it, so the
        // constructor returns with the rows on screen, which is what the first-paint figure relies
        // on.
        form.show();
        paint();
    }
    void paint()
    {
        view->viewport()->repaint();
        QApplication::processEvents();
    }
    void pageDown()
    {
        QScrollBar* bar = view->verticalScrollBar();
        // The bar limits the value to its range. When it reaches its maximum, Qt's view asks the
        // model for more rows, so this fetching counts as part of the scroll.
        bar->setValue(bar->value() + bar->pageStep());
        paint();
    }
    bool atLast() const
    {
        // Both conditions matter: row 255 of 256 loaded rows is the last one present, but not the
        // last of the select while more can be fetched. An empty, finished model counts as being
        // at its end, since the current row is then -1.
        return !view->model()->canFetchMore({}) && view->currentIndex().row() == view->model()->rowCount() - 1;
    }
    void jumpToLast()
    {
        view->setFocus();
        // End reaches only the last row loaded so far, and arriving there can load more below it,
        // so the key is pressed until nothing is left to fetch.
        while (!atLast()) {
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            paint();
        }
    }
};

// One screen of each kind per iteration; `step` is what is measured on it.
template <class Step>
void paired(benchmark::State& state, Step step)
{
    auto once = [&](bool frame) {
        // The screen is built before the clock starts and destroyed after it stops, so only the
        // step is timed. It is gone before the other kind is created.
        auto screen = std::make_unique<Screen>(frame);
        const double s = tarvik::bench::secondsOf([&] { step(*screen); });
        screen.reset();
        return s;
    };
    tarvik::bench::runPaired(state, [&] { return once(false); }, [&] { return once(true); });
}

void firstPaint(benchmark::State& state)
{
    // Does not use the helper above, because here building the screen is itself the thing
    // measured.
    auto once = [](bool frame) {
        std::unique_ptr<Screen> screen;
        const double s = tarvik::bench::secondsOf([&] { screen = std::make_unique<Screen>(frame); });
        // A window without rows would paint quickly and spoil the comparison.
        if (screen->view->model()->rowCount() == 0)
            std::abort();
        screen.reset();
        return s;
    };
    tarvik::bench::runPaired(state, [&] { return once(false); }, [&] { return once(true); });
}

void pageScroll(benchmark::State& state)
{
    paired(state, [](Screen& s) {
        for (int i = 0; i < kPageSteps; ++i)
            s.pageDown();
    });
    state.counters["pages"] = kPageSteps;
}

void jumpToLast(benchmark::State& state)
{
    paired(state, [](Screen& s) {
        s.jumpToLast();
        // Confirms that the jump really read the whole table on either kind of screen.
        if (s.view->model()->rowCount() != kRows)
            std::abort();
    });
}

BENCHMARK(firstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(pageScroll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(jumpToLast)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Fills the 100,000-row table before the first measurement.
    database();
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // The second argument is the benchmark function's name, under which BENCHMARK registered it;
    // renaming the function means changing it here too.
    reporter.printPaired("grid frame, first paint of 100,000 rows", "firstPaint", "plain");
    reporter.printPaired("grid frame, 50 page scrolls", "pageScroll", "plain");
    reporter.printPaired("grid frame, jump to the last row", "jumpToLast", "plain");
    benchmark::Shutdown();
    return 0;
}
