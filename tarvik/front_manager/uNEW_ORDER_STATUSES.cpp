/*
 * Lists order lines by cook status and records that the employee has seen them. One lazily made
 * instance is reused for each showing, so FormShow resets the filter and reads the statuses again.
 * The filter buttons and the pop-up choices all go through btStatuses, which sets
 * FSelectedCookStatus and then calls reopen to run the query with it. Acknowledging goes through
 * SqlExecValue, outside the transaction the list is read in.
 */
#include "tarvik/front_manager/uNEW_ORDER_STATUSES.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// std::int64_t may be long or long long depending on the platform; naming qlonglong keeps the type
// stored in the variant the same everywhere.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Returned by reference so that Instance() can fill the pointer and FreeInstance() can clear it.
// Nothing else deletes the view.
TfNEW_ORDER_STATUSES*& instance()
{
    static TfNEW_ORDER_STATUSES* view = nullptr;
    return view;
}

} // namespace

TfNEW_ORDER_STATUSES::TfNEW_ORDER_STATUSES(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fNEW_ORDER_STATUSES"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    btNewStatuses = touchButton(this, "btNewStatuses", QStringLiteral("Show new"));
    btOldStatuses = touchButton(this, "btOldStatuses", QStringLiteral("Show old"));
    root->addLayout(touchFilterRow(this, {btNewStatuses, btOldStatuses}, [this](QPushButton* b) { btStatuses(b); }));
    btNewStatuses->setChecked(true);
    auto* middle = new QHBoxLayout;
    frNewOrderStatuses = makeRowListGrid(this, "frNewOrderStatuses");
    frNewOrderStatuses->OnDblClick = [this] { frNewOrderStatusesGridOnDblClick(); };
    addSteppedList(middle, frNewOrderStatuses, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    root->addLayout(touchDoneRow(this, btOK, btCancel));
    // A Qt::Popup window closes by itself on a click outside it, so no button is needed to dismiss
    // it.
    fwpStatusFilter = new QWidget(this, Qt::Popup);
    fwpStatusFilter->setObjectName(QStringLiteral("fwpStatusFilter"));
    fwpStatusFilter->setFixedWidth(255);

    makeListQuery(frNewOrderStatuses, fbsql::TransactionSet::Read,
                  QStringLiteral("select * from FRONT_GET_PREPARED_CHECKS_EX(:USER_ID, :SHIFT_ID, :EMPLOYEE_ID, "
                                 ":COOK_STATUS_ID, :SHOW_OLD)"),
                  m_tr, m_query);
}

TfNEW_ORDER_STATUSES::~TfNEW_ORDER_STATUSES()
{
    // The grid outlives the members of this class, because child widgets go in the QWidget
    // destructor; it has to drop the query first.
    frNewOrderStatuses->setDataSet(nullptr);
    m_query.reset();
}

TfNEW_ORDER_STATUSES* TfNEW_ORDER_STATUSES::Instance()
{
    if (!instance())
        instance() = new TfNEW_ORDER_STATUSES(nullptr);
    return instance();
}

void TfNEW_ORDER_STATUSES::FreeInstance()
{
    delete instance();
    instance() = nullptr;
}

void TfNEW_ORDER_STATUSES::ShowNewOrderStatuses()
{
    TfNEW_ORDER_STATUSES* v = Instance();
    v->ensureCreated();
    // A double touch ends the dialog with 2, so the loop is skipped and only the touched line is
    // acknowledged.
    if (v->exec() == 1) {
        const int f = v->m_query->fieldIndex(QStringLiteral("DT_ID"));
        for (int r = 0; f >= 0 && r < v->m_query->rowCount(); ++r)
            v->acknowledge(v->m_query->cellValue(r, f));
    }
    if (TfFRONT* screen = ExistingOrderScreen())
        screen->tFrontCookCheckTimer();
}

void TfNEW_ORDER_STATUSES::acknowledge(const QVariant& historyId)
{
    SqlExecValue(QStringLiteral("execute procedure FRONT_SET_SAW_PREPARED_ORDERS(:CHECK_DT_STATUS_HISTORY_ID, "
                                ":EMPLOYEE_SAW_ID)"),
                 {historyId, CurrentSession().EmployeeID()});
}

void TfNEW_ORDER_STATUSES::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    FSelectedCookStatus = QVariant();
    FCookStatuses.clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_COOK_STATUSES"), {}, rows);
    for (const TParams& r : rows)
        FCookStatuses.push_back({r.value(0).toLongLong(), r.value(1).toString()});
    btNewStatuses->setChecked(true);
    btStatuses(btNewStatuses);
    setListColumns(frNewOrderStatuses,
                   {{"NUM", "Cheque", 0.2}, {"STATUS_NAME", "Status", 0.2}, {"GOODS_NAME", "Goods", 0.55}});
}

// Only direct children count, so widgets nested inside a choice are not searched.
QList<TStatusBitBtn*> TfNEW_ORDER_STATUSES::statusChoices() const
{
    return fwpStatusFilter->findChildren<TStatusBitBtn*>(QString(), Qt::FindDirectChildrenOnly);
}

// Builds the caption of the "old" button. With the single status "Ready" the name is appended
// whichever filter is on; with several it is appended only while the old filter is checked, taken
// from the current choice.
void TfNEW_ORDER_STATUSES::updateOldCaption()
{
    TUDBDialogs* d = MainDialogs();
    QString caption =
        (d ? d->GetMessage(QStringLiteral("allordersinstatus")) : QStringLiteral("All orders in status")).trimmed();
    if (btOldStatuses->isChecked() || FCookStatuses.size() == 1)
        caption += u' ' + (FCookStatuses.size() == 1 ? FCookStatuses.front().second
                                                     : FCookStatuses.NameOf(FSelectedCookStatus));
    if (btOldStatuses->text() != caption)
        btOldStatuses->setText(caption);
}

// A pop-up choice sets the status and reloads. The old button with several statuses only opens the
// pop-up and returns, so the reload waits for a choice; with one status it is taken at once, and
// with none the status stays null. The new button clears the status.
void TfNEW_ORDER_STATUSES::btStatuses(QObject* sender)
{
    if (auto* choice = qobject_cast<TStatusBitBtn*>(sender)) {
        fwpStatusFilter->hide();
        FSelectedCookStatus = id(choice->Tag);
        frNewOrderStatuses->setFocus();
    } else if (sender == btOldStatuses) {
        FSelectedCookStatus = QVariant();
        if (FCookStatuses.size() > 1) {
            updateOldCaption();
            // statusChoices() returns a separate list, so deleting the buttons does not disturb
            // the loop.
            for (TStatusBitBtn* b : statusChoices())
                delete b;
            int n = 0;
            for (const auto& [statusId, name] : FCookStatuses) {
                // The choices are stacked 50 apart from an offset of 3: three statuses sit at 3,
                // 53 and 103, and the pop-up becomes 3 * 50 + 7 = 157 high.
                auto* b = new TStatusBitBtn(statusId, name, fwpStatusFilter, 50, fwpStatusFilter->width() - 14,
                                            n * 50 + 3, 7, -1, -1, -1);
                // The zero timer lets the button finish handling its click before btStatuses hides
                // the pop-up it sits in.
                connect(b, &QPushButton::clicked, this,
                        [this, b] { QTimer::singleShot(0, this, [this, b] { btStatuses(b); }); });
                ++n;
            }
            fwpStatusFilter->setFixedHeight(n * 50 + 7);
            // The pop-up is a top-level window, so its position has to be in screen coordinates;
            // its left edge starts under the middle of the button.
            fwpStatusFilter->move(
                btOldStatuses->mapToGlobal(QPoint(btOldStatuses->width() / 2, btOldStatuses->height())));
            fwpStatusFilter->show();
            return;
        }
        if (FCookStatuses.size() == 1)
            FSelectedCookStatus = id(FCookStatuses.front().first);
    } else if (sender == btNewStatuses) {
        FSelectedCookStatus = QVariant();
    }
    updateOldCaption();
    reopen();
}

// Ends the previous read transaction and starts a new one for each load. FSelectedCookStatus is
// passed as it is, so a null variant means that no status was chosen.
void TfNEW_ORDER_STATUSES::reopen()
{
    m_query->close();
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_query->setParam(QStringLiteral("USER_ID"), id(CurrentSession().UserID()));
    m_query->setParam(QStringLiteral("SHIFT_ID"), id(GetLastOpenShift(0, FrontSubdivisionID())));
    m_query->setParam(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    m_query->setParam(QStringLiteral("COOK_STATUS_ID"), FSelectedCookStatus);
    m_query->setParam(QStringLiteral("SHOW_OLD"), btOldStatuses->isChecked() ? 1 : 0);
    m_query->open();
    m_query->fetchAll();
}

// Without an order screen there is nowhere to open the cheque, so the touch is ignored and nothing
// is acknowledged.
void TfNEW_ORDER_STATUSES::frNewOrderStatusesGridOnDblClick()
{
    TfFRONT* screen = ExistingOrderScreen();
    const int row = frNewOrderStatuses->currentIndex().row();
    if (!screen || m_query->rowCount() == 0 || row < 0 || row >= m_query->rowCount())
        return;
    const QVariant cheque = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("CHECK_ID")));
    if (!cheque.isValid() || cheque.isNull())
        return;
    const QVariant history = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("DT_ID")));
    // done() only ends the modal loop once this handler returns, so the lines below still run. The
    // acknowledgement comes before the timer call, so that the recount can take it into account.
    done(2);
    acknowledge(history);
    screen->tFrontCookCheckTimer();
    screen->PaintChecks(cheque.toLongLong());
}

void InstallNewOrderStatuses()
{
    // Only an empty slot is filled; a handler set earlier is kept.
    if (!frontWindows().showNewOrderStatuses)
        frontWindows().showNewOrderStatuses = [] { TfNEW_ORDER_STATUSES::ShowNewOrderStatuses(); };
}

} // namespace tarvik
