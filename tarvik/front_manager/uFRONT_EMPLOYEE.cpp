/*
 * Keeps the list of additional employees attached to the current cheque and lets the user add or
 * remove them. The list and delete statements come from the SYS_SQL table when the window is
 * built, while the insert is written here. Each change runs outside the list's own transaction and
 * is followed by Reopen, which reads the rows again in a new one. Hiding the window closes the
 * query and ends that transaction, and the next FormShow starts over with whichever cheque is then
 * current.
 */
#include "tarvik/front_manager/uFRONT_EMPLOYEE.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// std::int64_t may be a plain long, for which the QVariant constructors are ambiguous, so the
// value is wrapped explicitly as qlonglong.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// An empty string counts as no value, just like an invalid or null variant.
bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !v.toString().isEmpty();
}

// A statement of this window's list, as the database stores it.
QString storedSql(int type)
{
    return SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = 'fFRONT_EMPLOYEE' and "
                                       "QUERY_NAME = 'frEmployee' and SQL_TYPE = :T"),
                        {type})
        .toString();
}

// 0 stands for no current cheque: acAddExecute stops on it, while Reopen passes it on as CHECK_ID.
std::int64_t currentCheque()
{
    return FrontCheck() ? FrontCheck()->ID() : 0;
}

} // namespace

TfFRONT_EMPLOYEE::TfFRONT_EMPLOYEE(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_EMPLOYEE"));
    setWindowTitle(QStringLiteral("Employees of the cheque"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    frEmployee = makeRowListGrid(this, "frEmployee");
    addSteppedList(middle, frEmployee, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    btAdd = touchButton(this, "btAdd", QStringLiteral("Add"));
    btRem = touchButton(this, "btRem", QStringLiteral("Remove"));
    btExit = touchButton(this, "btExit", QStringLiteral("Exit"));
    bottom->addWidget(btAdd);
    bottom->addWidget(btRem);
    bottom->addStretch(1);
    bottom->addWidget(btExit);
    root->addLayout(bottom);
    connect(btAdd, &QPushButton::clicked, this, [this] { acAddExecute(); });
    connect(btRem, &QPushButton::clicked, this, [this] { acRemoveExecute(); });
    connect(btExit, &QPushButton::clicked, this, [this] { acCloseExecute(); });
    // Type 1 is used as the list statement and type 4 as the delete statement. Both are read once
    // here, so a changed text in SYS_SQL takes effect only when the window is built anew.
    makeListQuery(frEmployee, fbsql::TransactionSet::Read, storedSql(1), m_tr, m_query);
    m_deleteSql = storedSql(4);
}

TfFRONT_EMPLOYEE::~TfFRONT_EMPLOYEE()
{
    // The grid outlives m_query as a child widget, so it is detached before the query goes.
    frEmployee->setDataSet(nullptr);
    m_query.reset();
}

TfFRONT_EMPLOYEE& TfFRONT_EMPLOYEE::Global()
{
    static QPointer<TfFRONT_EMPLOYEE> window;
    if (!window) {
        window = new TfFRONT_EMPLOYEE(nullptr);
        window->ensureCreated();
    }
    return *window;
}

void TfFRONT_EMPLOYEE::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    setWindowState(Qt::WindowMaximized);
    Reopen();
}

void TfFRONT_EMPLOYEE::Reopen()
{
    // The order matters: the query is closed before its transaction ends, and a new one is started
    // for the next read. Under snapshot isolation the old transaction would not show rows that
    // others committed after it began.
    m_query->close();
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_query->setParam(QStringLiteral("CHECK_ID"), id(currentCheque()));
    m_query->open();
    m_query->fetchAll();
    setListColumns(frEmployee, {{"CODE_NAME", "Employee", 1.0}});
}

void TfFRONT_EMPLOYEE::acAddExecute()
{
    // The cheque's ID is taken before the selection dialogue, and the row below is written for
    // that same ID.
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0)
        return;
    const QVariant chosen = FrontUniversalSelect(QVariant(), QStringLiteral("select * from FRONT_ACTIVE_EMPLOYEE_S"),
                                                 {}, QStringLiteral("ID"), QStringLiteral("EMPLOYEE"));
    if (!given(chosen) || chosen.toLongLong() == 0)
        return;
    if (chosen.toLongLong() == FrontCheck()->EmployeeID()) {
        ShowErrorMessage(QStringLiteral("thisinregemp"));
        return;
    }
    // Matching on both columns makes a repeated choice harmless: adding employee 7 to cheque 120 a
    // second time updates the existing row instead of inserting another.
    SqlExecValue(QStringLiteral("update or insert into JOR_RESERVATION_EMPLOYEE (EMPLOYEE_ID, CHECK_ID) "
                                "values (:EMPLOYEE_ID, :CHECK_ID) matching (EMPLOYEE_ID, CHECK_ID)"),
                 {chosen, id(cheque)});
    Reopen();
}

void TfFRONT_EMPLOYEE::acRemoveExecute()
{
    // Without a current cell the row is -1, which the range check below turns away.
    const int row = frEmployee->currentIndex().row();
    if (m_query->rowCount() == 0 || row < 0 || row >= m_query->rowCount())
        return;
    // The stored statement gets a single value, the ID column of the selected list row, so its
    // text must take exactly one parameter and the list statement must return ID.
    SqlExecValue(m_deleteSql, {m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("ID")))});
    Reopen();
}

void TfFRONT_EMPLOYEE::hideEvent(QHideEvent* e)
{
    // The window object is kept after hiding, so without this its read transaction would stay open
    // until the next showing.
    m_query->close();
    if (m_tr->isActive())
        m_tr->commit();
    TfFRONT_TEMPLATE::hideEvent(e);
}

} // namespace tarvik
