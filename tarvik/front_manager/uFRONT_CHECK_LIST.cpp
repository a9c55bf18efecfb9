/*
 * Lists the tasks of the subdivisions on a touch grid and marks them as done through a stored
 * procedure. The list and the ticks share one transaction, which reopen starts when it is not
 * running and SetCheckList ends after the modal loop. A click on the grid goes through
 * frCheckListCellClick to the procedure and then to reopen, which reads the list again with the
 * new tick in it. The window object outlives each showing, so the query is closed and the
 * transaction finished before SetCheckList returns.
 */
#include "tarvik/front_manager/uFRONT_CHECK_LIST.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// QPointer turns null when the window is destroyed, so a SetCheckList after FreeInstance builds a
// new window instead of using a dangling pointer.
QPointer<TfFRONT_CHECK_LIST> g_checkList;

} // namespace

TfFRONT_CHECK_LIST::TfFRONT_CHECK_LIST(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_CHECK_LIST"));
    setWindowTitle(QStringLiteral("Check list"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    frCheckList = makeRowListGrid(this, "frCheckList");
    connect(frCheckList, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        frCheckListCellClick(index.row(), frCheckList->fieldNameOfColumn(index.column()));
    });
    addSteppedList(middle, frCheckList, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    root->addLayout(touchDoneRow(this, btOK, btCancel));
    // Read in the write transaction, so the ticks not yet committed show.
    makeListQuery(frCheckList, fbsql::TransactionSet::Write,
                  QStringLiteral("select * from Z$FRONT_CHECK_LIST_S(:ROOT_ID) order by SUBDIV_NAME"), m_tr, m_query);
}

TfFRONT_CHECK_LIST::~TfFRONT_CHECK_LIST()
{
    // The grid is a child widget and is destroyed after the members of this class, so it must let
    // go of the query before the query is deleted.
    frCheckList->setDataSet(nullptr);
    m_query.reset();
}

void TfFRONT_CHECK_LIST::SetCheckList()
{
    if (!g_checkList) {
        g_checkList = new TfFRONT_CHECK_LIST(nullptr);
        g_checkList->ensureCreated();
    }
    TfFRONT_CHECK_LIST* w = g_checkList;
    const bool ok = w->exec() == 1;
    // The query is closed first because its cursor belongs to the transaction that is about to
    // end.
    w->m_query->close();
    if (w->m_tr->isActive()) {
        if (ok)
            w->m_tr->commit();
        else
            w->m_tr->rollback();
    }
}

void TfFRONT_CHECK_LIST::FreeInstance()
{
    delete g_checkList.data();
}

void TfFRONT_CHECK_LIST::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    setWindowState(Qt::WindowMaximized);
    reopen();
}

void TfFRONT_CHECK_LIST::reopen()
{
    // After a tick the transaction is already running and must go on: a new one would lose the
    // hold on earlier ticks that OK or Cancel still has to decide about.
    if (!m_tr->isActive())
        m_tr->start();
    // The position is kept by row number, not by task. With row 4 current and five rows read
    // again, row 4 is selected; with four rows left, the check below fails and no row is selected
    // here.
    const int row = frCheckList->currentIndex().row();
    m_query->close();
    m_query->setParam(QStringLiteral("ROOT_ID"), QVariant::fromValue<qlonglong>(GetPrice()));
    m_query->open();
    m_query->fetchAll();
    setListColumns(frCheckList, {{"SUBDIV_NAME", "Subdivision", 0.2},
                                 {"TASK_NAME", "Task", 0.2},
                                 {"IS_TASK_EXECUTED", "Done", 0.15},
                                 {"DONE_TIME", "When", 0.2}});
    if (row >= 0 && row < m_query->rowCount())
        frCheckList->selectRow(row);
}

void TfFRONT_CHECK_LIST::frCheckListCellClick(int row, const QString& field)
{
    if (m_query->rowCount() == 0 || row < 0 || row >= m_query->rowCount())
        return;
    // The folder is checked before the column, so a click on any cell of a valid row brings up the
    // message while the option is empty.
    const QVariant folder = WsOption(QStringLiteral("DEF_PATH_TASK"));
    if (folder.isNull() || folder.toString().trimmed().isEmpty()) {
        ShowErrorMessage(QStringLiteral("pathtaskgrpnull"));
        return;
    }
    // Only a cell of the done column that still holds 0 goes on. A null also converts to 0, while
    // a task already done is left as it is, so a click cannot take a tick back.
    if (field.trimmed().toUpper() != QLatin1String("IS_TASK_EXECUTED") ||
        m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("IS_TASK_EXECUTED"))).toInt() != 0)
        return;
    // Passing m_tr keeps the tick uncommitted, within reach of the rollback, and visible to the
    // reopen that follows.
    SqlExecValue(QStringLiteral("execute procedure Z$FRONT_CHECK_LIST_SET(:GRP_ID, :TASK_ID, :SUBDIV, :EMPLOYEE_ID)"),
                 {folder, m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("TASK_ID"))),
                  m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("SUBDIV_ID"))),
                  CurrentSession().EmployeeID()},
                 m_tr.get());
    reopen();
}

} // namespace tarvik
