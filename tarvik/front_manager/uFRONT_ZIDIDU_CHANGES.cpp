/*
 * Shows a modal list of change messages and marks them seen. ShowZididuChanges builds the window
 * on the stack, gives it the employee and the kind of caller, and runs it; FormShow loads the list
 * through reopen, which the two filter buttons call as well. Reading uses the window's own
 * transaction, while markSeen writes separately through SqlExecValue. InstallZididuChanges puts
 * the window into frontWindows(), so callers there need not know this class.
 */
#include "tarvik/front_manager/uFRONT_ZIDIDU_CHANGES.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// A QPointer returns to null by itself when its window is destroyed, so Current() gives null again
// once ShowZididuChanges has returned.
QPointer<TfFRONT_ZIDIDU_CHANGES>& current()
{
    static QPointer<TfFRONT_ZIDIDU_CHANGES> w;
    return w;
}

} // namespace

TfFRONT_ZIDIDU_CHANGES::TfFRONT_ZIDIDU_CHANGES(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_ZIDIDU_CHANGES"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    btNewStatuses = touchButton(this, "btNewStatuses", QStringLiteral("Show new"));
    btOldStatuses = touchButton(this, "btOldStatuses", QStringLiteral("Show old"));
    root->addLayout(touchFilterRow(this, {btNewStatuses, btOldStatuses}, [this](QPushButton*) { reopen(); }));
    btNewStatuses->setChecked(true);
    auto* middle = new QHBoxLayout;
    frZididuChanges = makeRowListGrid(this, "frZididuChanges");
    frZididuChanges->OnDblClick = [this] { frZididuChangesDblClick(); };
    addSteppedList(middle, frZididuChanges, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    root->addLayout(touchDoneRow(this, btOK, btCancel));

    makeListQuery(frZididuChanges, fbsql::TransactionSet::Read,
                  QStringLiteral("select * from FRONT_GET_ZIDIDU_CHANGES(:EMPLOYEE_ID, :SHIFT_ID, :SEEN)"), m_tr,
                  m_query);
}

TfFRONT_ZIDIDU_CHANGES::~TfFRONT_ZIDIDU_CHANGES()
{
    // The grid is a child widget and is destroyed only after this body, so it must let go of the
    // query before the query is deleted.
    frZididuChanges->setDataSet(nullptr);
    m_query.reset();
}

TfFRONT_ZIDIDU_CHANGES* TfFRONT_ZIDIDU_CHANGES::Current()
{
    return current().data();
}

void TfFRONT_ZIDIDU_CHANGES::ShowZididuChanges(const QVariant& employeeId, TZididuCallType callType)
{
    TfFRONT_ZIDIDU_CHANGES w(nullptr);
    current() = &w;
    w.FEmployeeId = employeeId;
    w.FCallType = callType;
    w.ensureCreated();
    if (w.exec() == 1) {
        // The rows are those of the last reopen, so the filter in force at OK decides which
        // messages get marked. A missing ID column gives a negative index and the loop does
        // nothing.
        const int f = w.m_query->fieldIndex(QStringLiteral("ID"));
        for (int r = 0; f >= 0 && r < w.m_query->rowCount(); ++r)
            w.markSeen(w.m_query->cellValue(r, f));
    }
    // Done after a cancel too, since a double touch may already have marked messages.
    if (TfFRONT* screen = ExistingOrderScreen())
        screen->tZididuTimer();
}

void TfFRONT_ZIDIDU_CHANGES::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    btNewStatuses->setChecked(true);
    reopen();
    setListColumns(
        frZididuChanges,
        {{"NUM", "Cheque", 0.2}, {"DATE_TIME", "Date", 0.3}, {"WAITER", "Waiter", 0.25}, {"READER", "Seen by", 0.2}});
}

void TfFRONT_ZIDIDU_CHANGES::reopen()
{
    // The query is closed before its transaction ends, and each load gets a new transaction, so
    // the list is not tied to what the previous one could see.
    m_query->close();
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_query->setParam(QStringLiteral("EMPLOYEE_ID"), FEmployeeId);
    m_query->setParam(QStringLiteral("SHIFT_ID"),
                      QVariant::fromValue<qlonglong>(GetLastOpenShift(0, FrontSubdivisionID())));
    m_query->setParam(QStringLiteral("SEEN"), btOldStatuses->isChecked() ? 1 : 0);
    m_query->open();
    m_query->fetchAll();
}

// The values are bound in the order of the SQL: first the employee of the session, who is not
// necessarily FEmployeeId, then the message.
void TfFRONT_ZIDIDU_CHANGES::markSeen(const QVariant& messageId)
{
    SqlExecValue(QStringLiteral("update ZIDIDU_EMPLOYEE_MESSAGE set ALREADY_SEE = 1, EMPLOYEE_ID = :ENPLOYEE_ID where "
                                "ID = :ID"),
                 {CurrentSession().EmployeeID(), messageId});
}

void TfFRONT_ZIDIDU_CHANGES::frZididuChangesDblClick()
{
    const int row = frZididuChanges->currentIndex().row();
    if (m_query->rowCount() == 0 || row < 0 || row >= m_query->rowCount())
        return;
    markSeen(m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("ID"))));
    // Read before reopen() below, which closes the query and drops this row.
    const QVariant cheque = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("CHECK_ID")));
    // The panel that opens the cheque under its waiter is not part of this program yet;
    // from the order screen the cheque becomes the active one.
    if (FCallType == TZididuCallType::ctZididuFront)
        if (TfFRONT* screen = ExistingOrderScreen())
            screen->PaintChecks(cheque.toLongLong());
    reopen();
}

void InstallZididuChanges()
{
    // A handler that is already set stays, so a second call changes nothing.
    if (!frontWindows().showZididuChanges)
        frontWindows().showZididuChanges = [](const QVariant& employee, bool fromAdminPanel) {
            TfFRONT_ZIDIDU_CHANGES::ShowZididuChanges(employee, fromAdminPanel ? TZididuCallType::ctZididuFrontAdmin
                                                                               : TZididuCallType::ctZididuFront);
        };
}

} // namespace tarvik
