/*
 * Fills two lists from stored procedures and moves reports between them, with one REPORT_SELECT
 * call per report. Reads and writes share the transaction m_tr, so the lists show choices that are
 * not yet committed. m_left and m_right hold the ids behind the two grids, row for row. A move
 * writes to the database and then reloads both lists through OpenLists, which also refreshes the
 * buttons. The function registered at the end runs the window: it opens the lists, shows them
 * modally and commits if OK closed it.
 */
#include "tarvik/reports/uSELECT_REPORTS.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/reports/window_place.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Cells cannot be edited and one whole row is selected at a time, since select works on the grid's
// current row alone.
QTableWidget* makeGrid(QWidget* parent, const char* name, const QString& title)
{
    auto* g = new QTableWidget(0, 1, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeaderLabels({title});
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

TfSELECT_REPORTS::TfSELECT_REPORTS(QWidget* owner, const QString& formName)
    : TfTemplate(owner), m_formName(formName), m_tr(CreateMainWriteTransaction())
{
    // Cancel leaves the choices to be undone.
    m_tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    setObjectName(QStringLiteral("fSELECT_REPORTS"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Select reports"));
    resize(640, 420);
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        addAction(a);
        return a;
    };
    acSelect = action("acSelect", QStringLiteral("Select"));
    acSelectAll = action("acSelectAll", QStringLiteral("Select All"));
    acUnSelect = action("acUnSelect", QStringLiteral("Unselect"));
    acUnSelectAll = action("acUnSelectAll", QStringLiteral("Unselect All"));

    const QString title = ReportWindowText("rpreport");
    dbgLeft = makeGrid(this, "dbgLeft", title);
    dbgRight = makeGrid(this, "dbgRight", title);
    // The action may be null: OK and Cancel have none and are connected to done below.
    auto button = [this](const char* name, const QString& text, QAction* a) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        if (a) {
            b->setToolTip(a->text());
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
        }
        return b;
    };
    btSelect = button("btSelect", QStringLiteral("<"), acSelect);
    btSelectAll = button("btSelectAll", QStringLiteral("<<"), acSelectAll);
    btUnSelect = button("btUnSelect", QStringLiteral(">"), acUnSelect);
    btUnSelectAll = button("btUnSelectAll", QStringLiteral(">>"), acUnSelectAll);
    btOK = button("btOK", QStringLiteral("&OK"), nullptr);
    btOK->setDefault(true);
    btCancel = button("btCancel", QStringLiteral("&Cancel"), nullptr);
    // 1 is the one result that RegisterReportSelectionWindow commits on; 2 is treated like any
    // other way of closing the window.
    connect(btOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btCancel, &QPushButton::clicked, this, [this] { done(2); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(dbgLeft, 0, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* b : {btSelect, btSelectAll, btUnSelect, btUnSelectAll})
        middle->addWidget(b);
    middle->addStretch();
    grid->addLayout(middle, 0, 1);
    grid->addWidget(dbgRight, 0, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btOK);
    bottom->addWidget(btCancel);
    grid->addLayout(bottom, 1, 0, 1, 3);

    connect(acSelect, &QAction::triggered, this, &TfSELECT_REPORTS::acSelectExecute);
    connect(acUnSelect, &QAction::triggered, this, &TfSELECT_REPORTS::acUnSelectExecute);
    connect(acSelectAll, &QAction::triggered, this, &TfSELECT_REPORTS::acSelectAllExecute);
    connect(acUnSelectAll, &QAction::triggered, this, &TfSELECT_REPORTS::acUnSelectAllExecute);
    // Double clicks go through the actions, so the state set by updateActions holds for them too:
    // a disabled action ignores trigger.
    connect(dbgLeft, &QTableWidget::cellDoubleClicked, acSelect, &QAction::trigger);
    connect(dbgRight, &QTableWidget::cellDoubleClicked, acUnSelect, &QAction::trigger);
    ensureCreated();
}

TfSELECT_REPORTS::~TfSELECT_REPORTS() = default;

// Reloads one list. Grid row i and rows[i] are the same report, and select relies on that to find
// the id, so both are emptied and filled together. The procedure's name is put into the text
// because a name cannot be a parameter; the user and the form are bound in the order of their
// placeholders.
void TfSELECT_REPORTS::fill(QTableWidget* grid, std::vector<Row>& rows, const QString& procedure)
{
    TResults result;
    SqlSelectRows(QStringLiteral("select REPORT_ID, REPORT_NAME from %1(:user_id, :form_name)").arg(procedure),
                  {QVariant::fromValue<qint64>(CurrentSession().UserID()), m_formName}, result, m_tr.get());
    rows.clear();
    grid->setRowCount(0);
    for (const QVariantList& r : result) {
        rows.push_back({r.value(0).toLongLong(), r.value(1).toString()});
        const int i = grid->rowCount();
        grid->insertRow(i);
        grid->setItem(i, 0, new QTableWidgetItem(rows.back().name));
    }
    // select does nothing without a current row, so the top row is made current after a reload.
    if (!rows.empty())
        grid->setCurrentCell(0, 0);
}

// A moved report leaves one list and enters the other, so both are read again. Painting is off
// meanwhile to keep half-filled grids from being drawn. updateActions comes last because it looks
// at the new rows.
void TfSELECT_REPORTS::OpenLists()
{
    setUpdatesEnabled(false);
    fill(dbgLeft, m_left, QStringLiteral("GET_AVALIBLE_UNSEL_REPORTS"));
    fill(dbgRight, m_right, QStringLiteral("GET_AVALIBLE_REPORTS"));
    setUpdatesEnabled(true);
    updateActions();
}

void TfSELECT_REPORTS::updateActions()
{
    acSelect->setEnabled(!m_left.empty());
    acSelectAll->setEnabled(!m_left.empty());
    acUnSelect->setEnabled(!m_right.empty());
    acUnSelectAll->setEnabled(!m_right.empty());
    btSelect->setEnabled(acSelect->isEnabled());
    btSelectAll->setEnabled(acSelectAll->isEnabled());
    btUnSelect->setEnabled(acUnSelect->isEnabled());
    btUnSelectAll->setEnabled(acUnSelectAll->isEnabled());
}

// operation is 1 to choose the report and 0 to drop it. rows is m_left or m_right, which OpenLists
// refills, so the row number and the reference must not be used after that call. An error is shown
// here and not passed on.
void TfSELECT_REPORTS::select(QTableWidget* grid, const std::vector<Row>& rows, int operation)
{
    const int row = grid->currentRow();
    // The current row is -1 in an empty grid.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure REPORT_SELECT(:USER_ID, :REPORT_ID, :OPERATION)"),
                 {QVariant::fromValue<qint64>(CurrentSession().UserID()),
                  QVariant::fromValue<qint64>(rows[static_cast<std::size_t>(row)].id), operation},
                 m_tr.get());
        OpenLists();
    } catch (const std::exception& e) {
        if (MainDialogs())
            MainDialogs()->Error(QString::fromUtf8(e.what()));
    }
}

void TfSELECT_REPORTS::acSelectExecute() { select(dbgLeft, m_left, 1); }

void TfSELECT_REPORTS::acUnSelectExecute() { select(dbgRight, m_right, 0); }

// After a successful move the list is reloaded and the next report stands at row 0, so three
// reports mean choosing row 0 three times. The count taken at the start ends the loop even if a
// report stays in the list after its call.
void TfSELECT_REPORTS::acSelectAllExecute()
{
    const std::size_t n = m_left.size();
    for (std::size_t i = 0; i < n && !m_left.empty(); ++i) {
        dbgLeft->setCurrentCell(0, 0);
        acSelectExecute();
    }
}

void TfSELECT_REPORTS::acUnSelectAllExecute()
{
    const std::size_t n = m_right.size();
    for (std::size_t i = 0; i < n && !m_right.empty(); ++i) {
        dbgRight->setCurrentCell(0, 0);
        acUnSelectExecute();
    }
}

void RegisterReportSelectionWindow()
{
    setReportSelectionWindow([](QWidget* printDialog, const QString& formName) {
        // Each call makes a new window and with it a new transaction, so no choices carry over
        // from an earlier, cancelled one.
        TfSELECT_REPORTS w(printDialog, formName);
        w.OpenLists();
        if (w.exec() != 1)
            return false;
        // The commit has to come before w is destroyed, because the transaction's end action is a
        // rollback.
        w.tr().commit();
        return true;
    });
}

} // namespace tarvik
