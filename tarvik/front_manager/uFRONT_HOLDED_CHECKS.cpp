/*
 * Lists held cheques under one of three shift filters and switches a cheque's shift flag when its
 * cell is clicked. ShowHoldedChecks builds the window, runs it modally and then commits or rolls
 * back the single transaction that both the list and the switches use. FormShow starts that
 * transaction and the clock, then loads the list without restriction. Filter buttons and cell
 * clicks both end in SetFilterAndRefresh, which reads the rows again and tries to keep the same
 * cheque selected.
 */
#include "tarvik/front_manager/uFRONT_HOLDED_CHECKS.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

TfFRONT_HOLDED_CHECKS::TfFRONT_HOLDED_CHECKS(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_HOLDED_CHECKS"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    root->addLayout(employeeClockRow(this, lDBEmployee_NTR, lTime_NTR, tTime));
    connect(tTime, &QTimer::timeout, this, [this] { tTimeTimer(); });
    btWithShift = touchButton(this, "btWithShift", QStringLiteral("With shift"));
    btWithoutShift = touchButton(this, "btWithoutShift", QStringLiteral("Without shift"));
    btAllChecks = touchButton(this, "btAllChecks", QStringLiteral("All checks"));
    root->addLayout(touchFilterRow(this, {btWithShift, btWithoutShift, btAllChecks},
                                   [this](QPushButton* b) { SetFilterAndRefresh(b); }));
    auto* middle = new QHBoxLayout;
    frHoldedChecks = makeRowListGrid(this, "frHoldedChecks");
    connect(frHoldedChecks, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        frHoldedChecksCellClick(index.row(), frHoldedChecks->fieldNameOfColumn(index.column()));
    });
    addSteppedList(middle, frHoldedChecks, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    root->addLayout(touchDoneRow(this, btOK, btCancel));

    // The list reads in its write transaction, so it shows the flags switched so far.
    makeListQuery(frHoldedChecks, fbsql::TransactionSet::Write,
                  QStringLiteral("select * from FRONT_HOLDED_CHECKS_S(:USER_ID, :EMPLOYEE_ID, :IS_SHIFT)"), m_tr,
                  m_query);
}

TfFRONT_HOLDED_CHECKS::~TfFRONT_HOLDED_CHECKS()
{
    // The grid is deleted later than m_query, by the base class, so it must drop its reference to
    // the query first.
    frHoldedChecks->setDataSet(nullptr);
    m_query.reset();
}

bool TfFRONT_HOLDED_CHECKS::ShowHoldedChecks()
{
    // The window lives on the stack for one showing, so the filter and the selection do not carry
    // over to the next.
    TfFRONT_HOLDED_CHECKS w(nullptr);
    w.ensureCreated();
    const bool ok = w.exec() == 1;
    // The cursor is closed before the transaction it reads in is committed or rolled back.
    w.m_query->close();
    if (w.m_tr->isActive()) {
        if (ok)
            w.m_tr->commit();
        else
            w.m_tr->rollback();
    }
    return ok;
}

void TfFRONT_HOLDED_CHECKS::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    // SetFilterAndRefresh opens the query but does not start a transaction itself, so one must be
    // running before the call at the end of this method.
    if (!m_tr->isActive())
        m_tr->start();
    showSessionEmployee(lDBEmployee_NTR);
    tTime->setInterval(1000);
    tTime->start();
    // setChecked changes the look of the button but emits no clicked signal, so the list is loaded
    // by an explicit call.
    btAllChecks->setChecked(true);
    SetFilterAndRefresh(btAllChecks);
}

void TfFRONT_HOLDED_CHECKS::hideEvent(QHideEvent* e)
{
    // The clock has no use while the window is hidden; FormShow starts it again.
    tTime->stop();
    TfFRONT_TEMPLATE::hideEvent(e);
}

void TfFRONT_HOLDED_CHECKS::tTimeTimer()
{
    tickEmployeeClock(lTime_NTR, tTime);
}

void TfFRONT_HOLDED_CHECKS::SetFilterAndRefresh(QObject* sender)
{
    // The chosen number is passed to the list procedure as IS_SHIFT. A sender that is none of the
    // three buttons, such as the null passed after a cell click, leaves FShiftStatus alone, so the
    // current filter stays in force.
    if (sender == btAllChecks)
        FShiftStatus = 2;
    else if (sender == btWithShift)
        FShiftStatus = 1;
    else if (sender == btWithoutShift)
        FShiftStatus = 0;
    // The selected cheque's ID must be read before the query is closed. At the first load the
    // query is not active, idField is -1 and remembered becomes 0, which means there is nothing to
    // select again.
    const int idField = m_query->isActive() ? m_query->fieldIndex(QStringLiteral("ID")) : -1;
    const int row = frHoldedChecks->currentIndex().row();
    const qlonglong remembered =
        idField >= 0 && row >= 0 && row < m_query->rowCount() ? m_query->cellValue(row, idField).toLongLong() : 0;
    m_query->close();
    m_query->setParam(QStringLiteral("USER_ID"), QVariant::fromValue<qlonglong>(CurrentSession().UserID()));
    m_query->setParam(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    m_query->setParam(QStringLiteral("IS_SHIFT"), FShiftStatus);
    m_query->open();
    m_query->fetchAll();
    setListColumns(frHoldedChecks, {{"NUM", "Cheque", 0.13},
                                    {"DOC_SUM", "Sum", 0.09},
                                    {"DATE_TIME", "Date", 0.14},
                                    {"TABLE_NAME", "Table", 0.08},
                                    {"SHIFT_NUM", "Shift", 0.08},
                                    {"IS_SHIFT", "In shift", 0.08},
                                    {"WAITER", "Waiter", 0.17},
                                    {"SUBDIVISION_NAME", "Subdivision", 0.17},
                                    {"ID", "Id", 0.05}});
    // The search goes by ID because a new filter or a switched flag can move rows. If cheque 512
    // was in row 3 and now comes back in row 1, row 1 is selected; if it has dropped out of the
    // list, no row is selected here.
    if (remembered > 0) {
        const int f = m_query->fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < m_query->rowCount(); ++r)
            if (m_query->cellValue(r, f).toLongLong() == remembered)
                frHoldedChecks->selectRow(r);
    }
}

void TfFRONT_HOLDED_CHECKS::frHoldedChecksCellClick(int row, const QString& field)
{
    // Clicks on other columns merely move the selection, so a flag is switched by touching its own
    // cell.
    if (field.trimmed().toUpper() != QLatin1String("IS_SHIFT") || m_query->rowCount() == 0 || row < 0 ||
        row >= m_query->rowCount())
        return;
    try {
        // The procedure is given the row's ID and the flag as the list shows it now, not the
        // wanted new value. It runs in m_tr, so the change waits for OK.
        SqlExecValue(QStringLiteral("execute procedure FRONT_HOLDED_CHECKS_U(:USER_ID, :CURR_IS_SHIFT)"),
                     {m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("ID"))),
                      m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("IS_SHIFT")))},
                     m_tr.get());
    } catch (const std::exception& e) {
        // A failed switch is reported without ending the transaction, so switches made earlier
        // remain pending.
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
    }
    // The list is read again after a failure too, so the grid shows what the database holds rather
    // than an assumed result.
    SetFilterAndRefresh(nullptr);
}

} // namespace tarvik
