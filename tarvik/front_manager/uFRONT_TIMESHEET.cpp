/*
 * Lists the timesheet and marks the people who identify themselves. btMarkClick runs the
 * identification dialog, hands the person's id to the database procedure and calls refresh, which
 * rereads the grid in a new transaction; in the quick mode FormShow starts the same path by
 * itself. The transaction and the query are made once in the constructor and reused by each
 * refresh.
 */
#include "tarvik/front_manager/uFRONT_TIMESHEET.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tarvik {

TfFRONT_TIMESHEET::TfFRONT_TIMESHEET(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_TIMESHEET"));
    setWindowTitle(QStringLiteral("Timesheet"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    frTIMESHEET = makeRowListGrid(this, "frTIMESHEET");
    addSteppedList(middle, frTIMESHEET, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    btMark = touchButton(this, "btMark", QStringLiteral("Mark"));
    btExit = touchButton(this, "btExit", QStringLiteral("Exit"));
    bottom->addWidget(btMark);
    bottom->addStretch(1);
    bottom->addWidget(btExit);
    root->addLayout(bottom);
    connect(btMark, &QPushButton::clicked, this, [this] { btMarkClick(); });
    connect(btExit, &QPushButton::clicked, this, [this] { acCloseExecute(); });
    makeListQuery(frTIMESHEET, fbsql::TransactionSet::Read, QStringLiteral("select * from FRONT_SHOW_TIMESHEET"), m_tr,
                  m_query);
}

TfFRONT_TIMESHEET::~TfFRONT_TIMESHEET()
{
    // The grid is a child widget and outlives the members, so it has to let go of the query before
    // the query is freed.
    frTIMESHEET->setDataSet(nullptr);
    m_query.reset();
}

void TfFRONT_TIMESHEET::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    setWindowState(Qt::WindowMaximized);
    refresh();
    // The quick mode asks the first person as soon as the window is up.
    if (WsOptionInt(QStringLiteral("FAST_FR_TIMESHEET")) != 0)
        QTimer::singleShot(0, this, [this] { btMarkClick(); });
}

void TfFRONT_TIMESHEET::refresh()
{
    m_query->close();
    // A new transaction lets the list see marks committed since the last one began; the query is
    // closed before the old one ends.
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_query->open();
    m_query->fetchAll();
    setListColumns(frTIMESHEET,
                   {{"EMPLOYEE_NAME", "Employee", 0.4}, {"TIME_IN", "Came", 0.3}, {"TIME_OUT", "Left", 0.3}});
}

void TfFRONT_TIMESHEET::btMarkClick()
{
    // A second call while a dialog is open returns here. Done clears the flag on each way out,
    // exceptions included.
    if (std::exchange(m_marking, true))
        return;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_marking};
    const bool quick = WsOptionInt(QStringLiteral("FAST_FR_TIMESHEET")) != 0;
    bool again = true;
    while (again) {
        StopAutoClose();
        QVariant employee;
        bool ok = false;
        {
            TfIDENTIFY_FORM identify(this);
            identify.ensureCreated();
            ok = identify.exec() == QDialog::Accepted;
            employee = identify.ID;
        }
        // Auto-close is stopped while the dialog waits and restarted at the end of each pass, even
        // if the marking throws.
        struct Restart {
            TfFRONT_TIMESHEET* w;
            ~Restart() { w->RestartAutoClose(); }
        } restart{this};
        if (ok && employee.isValid() && !employee.isNull() && employee.toLongLong() > 0) {
            SqlExecValue(QStringLiteral("execute procedure FRONT_MARK_TIMESHEET(:EMPLOYEE_ID)"), {employee});
            refresh();
        }
        // Cancelling ends the series. An accepted dialog without a valid id marks nobody, but the
        // quick mode still asks again.
        again = ok && quick;
    }
}

} // namespace tarvik
