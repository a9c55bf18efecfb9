/*
 * Runs a journal of call-centre orders: a master grid of cheques with their lines below it,
 * filtered by group tree, dates and state. Orders are opened and paid in the shared front windows,
 * which are lent the journal's transaction, the order's subdivision and its employee, and get
 * their former values back afterwards. After such a window returns, the journal commits its
 * transaction and reads the data again. A timer meanwhile polls for prepared dishes and raises a
 * notice about them.
 */
#include "tarvik/crm/call_centre_journal.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/stored_color.h"
#include "tarvik/crm/call_centre_editor.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace tarvik {

namespace {

// An unset value becomes 0, so callers can't tell a null id from a stored 0.
std::int64_t asId64(const QVariant& v)
{
    return isSet(v) ? v.toLongLong() : 0;
}

// Without a dialogs object the key itself is returned, so the caller still has some text to show.
QString message(const QString& key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(key) : key;
}

// Returns an invalid QColor when the option is unset or empty. Drawing code tests isValid() and
// then leaves the grid's default colour in place.
QColor optionColor(const char* name)
{
    const QVariant v = WsOption(QLatin1String(name));
    return isSet(v) && !v.toString().isEmpty() ? ColorFromTColor(v.toLongLong()) : QColor();
}

// The session's employee and the front's subdivision come back after a front window,
// also when it raised.
struct FrontHandOver {
    // Both values are read when the object is built, so it must be declared before the caller
    // overwrites either of them.
    QVariant employee = CurrentSession().cachedEmployeeID();
    std::int64_t subdivision = FrontSubdivisionID();
    ~FrontHandOver()
    {
        CurrentSession().setEmployeeID(employee);
        FrontSubdivisionID() = subdivision;
    }
};

// Pairs of background and text, in the order of STATE_COLOR_ID 1 to 4. RowColors computes its
// index from this order, so entries can't be moved or inserted alone.
const char* const kColourOptions[8] = {"CACE_COL_CHEQUE_BK",     "CACE_COL_CHEQUE_FNT",     "CACE_COL_PRECHEQUE_BK",
                                       "CACE_COL_PRECHEQUE_FNT", "CACE_COL_PART_ORDER_BK",  "CACE_COL_PART_ORDER_FNT",
                                       "CACE_COL_FULL_ORDER_BK", "CACE_COL_FULL_ORDER_FNT"};

} // namespace

TfJOR_CALL_CENTER_FILTER_EDITOR::TfJOR_CALL_CENTER_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_CALL_CENTER_FILTER_EDITOR"));
}

// Builds the state filter, the stopped timer and the four actions before ensureCreated(), because
// FormCreate uses the combo and puts the actions into the grid's menu. The form deletes itself on
// close, so a pointer to it must not be kept past that.
TfJOR_CALL_CENTER::TfJOR_CALL_CENTER(QWidget* owner) : TfJorDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_CALL_CENTER"));
    setWindowTitle(QStringLiteral("Call centre"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 650);
    cbStateFilter = new TUComboBoxEx(pFilter);
    cbStateFilter->setObjectName(QStringLiteral("cbStateFilter"));
    cbStateFilter->setFixedWidth(140);
    // Each line pairs a caption with the value that GetJorDate reads; null stands for no
    // restriction on state.
    cbStateFilter->SetTextWithValues(QStringLiteral("All->null\nActive->0\nInactive->1"));
    // Goes in before the last item of the row: with 5 items the combo takes index 4 and the old
    // last item moves to 5.
    if (auto* row = qobject_cast<QHBoxLayout*>(pFilter->layout()))
        row->insertWidget(row->count() - 1, cbStateFilter);
    tCookCheck = new QTimer(this);
    tCookCheck->setObjectName(QStringLiteral("tCookCheck"));
    // Milliseconds, so a poll comes 10 seconds after the timer is started.
    tCookCheck->setInterval(10000);
    connect(tCookCheck, &QTimer::timeout, this, &TfJOR_CALL_CENTER::tCookCheckTimer);
    auto action = [this](const char* name, const char* text, void (TfJOR_CALL_CENTER::*handler)()) {
        QAction* a = addFormAction(QLatin1String(name));
        a->setText(QLatin1String(text));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    acShifts = action("acShifts", "Shifts", &TfJOR_CALL_CENTER::acShiftsExecute);
    acPays = action("acPays", "Front cash", &TfJOR_CALL_CENTER::acPaysExecute);
    acPay = action("acPay", "Pay", &TfJOR_CALL_CENTER::acPayExecute);
    acSetShippingAgent = action("acSetShippingAgent", "I deliver it", &TfJOR_CALL_CENTER::acSetShippingAgentExecute);
    ensureCreated();
}

void TfJOR_CALL_CENTER::FormCreate()
{
    frDetail->setDataTableName(QStringLiteral("JOR_CHECKS"));
    TfJorDetailEx::FormCreate();
    // The filter lies on the grid's panel, which the form's own translation passes by.
    if (const TDataComponent* e = FireData().GetDataComponent(CurrLng(), objectName(), cbStateFilter->objectName()))
        ApplyStoredTexts(cbStateFilter, e->Caption, e->Hint, e->Items);
    // Index 1 is "Active", value 0. It is selected before the signal is connected, so this first
    // choice doesn't trigger a refresh of the master grid.
    cbStateFilter->setCurrentIndex(1);
    connect(cbStateFilter, &QComboBox::currentIndexChanged, this, [this] { frMaster->Refresh(); });
    // The eight state colours are cached here, so a changed option shows only in a form created
    // later. The internet-order and all-prepared colours are read from the options on each draw
    // instead.
    for (int i = 0; i < 8; ++i)
        m_colors[i] = optionColor(kColourOptions[i]);
    frTree->setGenerator(QStringLiteral("GEN_JOR_CHECKS_GRP_ID"));
    frTree->FilterEditor = nullptr;
    // Tree groups can't be edited from this journal, so the actions are both hidden and disabled;
    // hiding alone need not stop a direct trigger.
    for (QAction* a : {frTree->acAdd, frTree->acAddSubNode, frTree->acEdit, frTree->acDel})
        if (a) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    frTree->setDataTableName(QStringLiteral("JOR_CHECKS"));
    frMaster->setGenerator(QStringLiteral("GEN_JOR_CHECKS_ID"));
    numerator = QStringLiteral("jor_checks");
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CALL_CENTER_EDITOR_EX(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_CALL_CENTER_FILTER_EDITOR(o); };
    // The lines open in the order screen; they are not added or removed here.
    frDetail->Editor = [this](QWidget*) -> QDialog* {
        // The order screen runs modally inside this call, so the work is finished by the time
        // nullptr is returned and there is no dialog left to show.
        OpenOrderInFront();
        return nullptr;
    };
    for (QAction* a : {frDetail->acAdd, frDetail->acCopy, frDetail->acDel}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    if (QMenu* pm = frMaster->pm) {
        const QList<QAction*> items = pm->actions();
        // Picks the second entry from the end, so the additions land above the last two: with 6
        // entries that is index 4. An empty menu yields a null pointer, and Qt then appends.
        QAction* before = items.value(qMax(0, items.size() - 2));
        pm->insertSeparator(before);
        for (QAction* a : {acShifts, acPays, acPay, acSetShippingAgent}) {
            a->setObjectName(a->objectName());
            pm->insertAction(before, a);
        }
    }
    // The handler already installed is copied first and called from the new one; otherwise
    // replacing it would drop the behaviour set up earlier.
    const TAfterActionExecutedEvent acted = frMaster->GridOnAction;
    frMaster->GridOnAction = [this, acted](QObject* s, TEditAction a) {
        if (acted)
            acted(s, a);
        frDetail->Refresh();
    };
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        // Selected rows keep the selection colours, so the current row stays recognisable whatever
        // its state.
        if (option.state & QStyle::State_Selected)
            return;
        QColor back, text;
        RowColors(index.row(), back, text);
        if (back.isValid())
            option.backgroundBrush = back;
        if (text.isValid())
            option.palette.setColor(QPalette::Text, text);
    };
    frDetail->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* q = frDetail->qr();
        if (!q || !q->isActive() || index.row() >= q->rowCount() || (option.state & QStyle::State_Selected))
            return;
        // A line counts as prepared once PREPARED_TIME holds a value. If the query has no such
        // field, fieldIndex is negative and the line is drawn white.
        const int f = q->fieldIndex(QStringLiteral("PREPARED_TIME"));
        const bool prepared = f >= 0 && isSet(q->cellValue(index.row(), f));
        option.backgroundBrush =
            prepared ? ColorFromTColor(WsOption(QStringLiteral("PREPARED_COLOR")).toLongLong()) : QColor(Qt::white);
    };
}

void TfJOR_CALL_CENTER::FormShow()
{
    TfJorDetailEx::FormShow();
    // Polling begins only if SHOW_PREPARED is 1 when the form is shown; switching the option on
    // later has no effect until the next show.
    if (WsOptionInt(QStringLiteral("SHOW_PREPARED")) == 1)
        tCookCheck->start();
}

void TfJOR_CALL_CENTER::hideEvent(QHideEvent* e)
{
    tCookCheck->stop();
    TfJorDetailEx::hideEvent(e);
}

void TfJOR_CALL_CENTER::GetTreeTableName(QString& tableName)
{
    tableName = QStringLiteral("JOR_CHECKS");
}

// Asks for at most one row, since only existence matters: a set result means that the current node
// has a child group.
bool TfJOR_CALL_CENTER::NodeHasSubNodes()
{
    return isSet(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_GRP where PARENT_ID = :ID"),
                              {treeCurrentId()}));
}

bool TfJOR_CALL_CENTER::NodeHasRecords()
{
    return isSet(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where GRP_ID = :ID"), {treeCurrentId()}));
}

// Adds the state condition to the base class's date condition. With "Active" chosen, a base text X
// becomes "X and (DOC_STATE = 0)"; a blank base text gives the condition alone, without a leading
// "and"; "All" leaves the text unchanged.
QString TfJOR_CALL_CENTER::GetJorDate()
{
    QString f = TfJorDetailEx::GetJorDate();
    const QVariant state = cbStateFilter ? cbStateFilter->Value() : QVariant();
    if (isSet(state)) {
        // The state is one of the list's own values, 0 or 1, never typed text.
        const QString cond = QStringLiteral("(DOC_STATE = %1)").arg(state.toInt() == 1 ? 1 : 0);
        f = f.trimmed().isEmpty() ? cond : f + QStringLiteral(" and ") + cond;
    }
    return f;
}

void TfJOR_CALL_CENTER::frMasterqrBeforeOpen(dataset::Query& q)
{
    TfJorDetailEx::frMasterqrBeforeOpen(q);
    q.setParam(QStringLiteral("DATE_FROM"), dtFROM_DATE_TIME->date());
    q.setParam(QStringLiteral("DATE_TO"), dtTO_DATE_TIME->date());
}

// Fills a new order with defaults: subdivision from the workstation options, that subdivision's
// last open shift, the first employee linked to the user, state 0 and the default client. A
// subdivision of 0 is stored as null, while the two lookups still run with 0.
void TfJOR_CALL_CENTER::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterInsert(q);
    const std::int64_t sub = MainGridFrameSources().wsOptions ? MainGridFrameSources().wsOptions->SUBDIVISION_ID() : 0;
    q.setValue(QStringLiteral("SUBDIVISION_ID"), sub > 0 ? id64(sub) : QVariant());
    q.setValue(QStringLiteral("SUBDIVISION_NAME"),
               SqlExecValue(QStringLiteral("select NAME from DIC_SUBDIVISION where ID = :ID"), {id64(sub)}));
    q.setValue(QStringLiteral("SHIFTS_ID"),
               SqlExecValue(QStringLiteral("select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIV_ID, 1)"), {id64(sub)}));
    q.setValue(QStringLiteral("EMPLOYEE_ID"), SqlExecValue(QStringLiteral("select first 1 ID from DIC_EMPLOYEE where "
                                                                          "USER_ID = :USER_ID order by ID"),
                                                           {id64(CurrentSession().UserID())}));
    q.setValue(QStringLiteral("DOC_STATE"), 0);
    const QVariant def = SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET"));
    q.setValue(QStringLiteral("CLIENT_ID"), def);
}

void TfJOR_CALL_CENTER::frMasterAfterScroll(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterScroll(q);
    // Payment is offered only on an existing row in state 0; a null state also converts to 0.
    // acPayExecute tests the same again, as the state is checked here only when the cursor moves.
    acPay->setEnabled(frMaster->hasRows() && q.value(QStringLiteral("DOC_STATE")).toInt() == 0);
}

// Both colours start out invalid, meaning "leave the default". An internet order takes its own
// background and returns early, so it wins over the state colour when CALL_CENTER_USE_INET is 1.
void TfJOR_CALL_CENTER::RowColors(int row, QColor& background, QColor& text)
{
    background = QColor();
    text = QColor();
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || row < 0 || row >= q->rowCount())
        return;
    const auto cell = [q, row](const char* f) {
        const int i = q->fieldIndex(QLatin1String(f));
        return i >= 0 ? q->cellValue(row, i) : QVariant();
    };
    if (WsOptionInt(QStringLiteral("CALL_CENTER_USE_INET")) == 1 && cell("IS_INET").toInt() == 1) {
        background = optionColor("CALL_CENTER_INET_CHECK");
        return;
    }
    const int state = cell("STATE_COLOR_ID").toInt();
    // State 3, for example, reads m_colors[4] for the background and m_colors[5] for the text.
    // State 5 sets only a background, and other values leave the row uncoloured.
    if (state >= 1 && state <= 4) {
        background = m_colors[(state - 1) * 2];
        text = m_colors[(state - 1) * 2 + 1];
    } else if (state == 5) {
        background = optionColor("ALL_PREPARED_COLOR");
    }
}

// Opens the current order in the shared order screen, working in the master grid's transaction. If
// the screen raises, the guards restore the shared state, and the commit and refreshes below are
// skipped.
void TfJOR_CALL_CENTER::OpenOrderInFront()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !frMaster->hasRows())
        return;
    TfFRONT* screen = OrderScreen();
    // Lives until the function ends, so the screen gets its former transaction, flag and call type
    // back only after the commit and refreshes.
    struct ScreenBack {
        TfFRONT* s;
        fbsql::Transaction* tr = s->WorkTransaction;
        bool noCommit = s->NoCommit;
        TCallType type = s->CallType;
        ~ScreenBack()
        {
            s->WorkTransaction = tr;
            s->NoCommit = noCommit;
            s->CallType = type;
        }
    } screenBack{screen};
    {
        // The inner block ends this guard right after the screen closes, so employee and
        // subdivision are back before the commit.
        FrontHandOver handOver;
        screen->WorkTransaction = frMaster->tru();
        screen->CallType = TCallType::ctCallCenter;
        screen->NoCommit = true;
        TFrontCheck& check = EnsureFrontCheck();
        check.SetCurrID(frMaster->ID());
        check.RefreshCheckData();
        FrontSubdivisionID() = asId64(q->value(QStringLiteral("SUBDIVISION_ID")));
        // Pending edits of the row are posted before the screen opens, so it doesn't run over a
        // half-edited record.
        if (q->state() != dataset::State::Browse)
            q->post();
        CurrentSession().setEmployeeID(q->value(QStringLiteral("EMPLOYEE_ID")));
        screen->exec();
    }
    if (fbsql::Transaction* t = frMaster->tru(); t && t->isActive())
        t->commit();
    // Read again after the commit, since the order may have been changed in the screen.
    q->refreshRecord();
    frDetail->Refresh();
}

// Takes payment for the current order. A shift is required first: one is assigned from the
// subdivision's last open shift if CALL_AUTO_SHIFT_RESERV is 1, otherwise an error is shown and
// nothing is paid.
void TfJOR_CALL_CENTER::acPayExecute()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !frMaster->hasRows() || q->value(QStringLiteral("DOC_STATE")).toInt() >= 1)
        return;
    // Kept in a local because the refresh after assigning a shift can move the cursor; the id is
    // then used to find the row again and to select the cheque for payment.
    const std::int64_t cheque = frMaster->ID();
    if (!isSet(q->value(QStringLiteral("SHIFTS_ID")))) {
        if (WsOptionInt(QStringLiteral("CALL_AUTO_SHIFT_RESERV")) != 1) {
            ShowErrorMessage(QStringLiteral("erSHIFTS_ID"));
            return;
        }
        QVariant shift;
        try {
            shift = SqlExecValue(QStringLiteral("select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIV_ID, 1)"),
                                 {q->value(QStringLiteral("SUBDIVISION_ID"))});
        } catch (const std::exception&) {
            if (TUDBDialogs* d = MainDialogs())
                d->Error(message(QStringLiteral("shiftnotopened"))
                             .replace(QStringLiteral("%s"), q->value(QStringLiteral("SUBDIVISION_NAME")).toString()));
            return;
        }
        SqlExecValue(QStringLiteral("update JOR_CHECKS set SHIFTS_ID = :SHIFTS_ID where ID = :ID"), {shift, id64(cheque)});
        frMaster->Refresh();
        q->locate(QStringLiteral("ID"), {id64(cheque)});
    }
    {
        TfFRONT_PAYMENT& pay = FrontPayment();
        // Unlike the guard in OpenOrderInFront, this one sits in the inner block, so the payment
        // window has its former call type and transaction back before the commit below. It is
        // declared before handOver and therefore restored after it.
        struct PayBack {
            TfFRONT_PAYMENT& w;
            TCallType type = w.CallType;
            fbsql::Transaction* tr = w.WorkTransaction;
            ~PayBack()
            {
                w.CallType = type;
                w.WorkTransaction = tr;
            }
        } payBack{pay};
        FrontHandOver handOver;
        pay.WorkTransaction = frMaster->tru();
        pay.CallType = TCallType::ctCallCenter;
        TFrontCheck& check = EnsureFrontCheck();
        check.SetCurrID(cheque);
        check.RefreshCheckData();
        FrontSubdivisionID() = asId64(q->value(QStringLiteral("SUBDIVISION_ID")));
        if (q->state() != dataset::State::Browse)
            q->post();
        CurrentSession().setEmployeeID(q->value(QStringLiteral("EMPLOYEE_ID")));
        ShowFrontPayment(this);
    }
    if (fbsql::Transaction* t = frMaster->tru(); t && t->isActive())
        t->commit();
    frMaster->Refresh();
    frDetail->Refresh();
}

void TfJOR_CALL_CENTER::acPaysExecute()
{
    if (frontWindows().showFrontCash)
        frontWindows().showFrontCash();
}

// Makes the current order the front's current check and posts pending edits before the shifts
// window opens. The window is reached through a hook that may be unset, in which case nothing
// opens.
void TfJOR_CALL_CENTER::acShiftsExecute()
{
    if (frMaster->hasRows())
        EnsureFrontCheck().SetCurrID(frMaster->ID());
    if (dataset::Query* q = frMaster->qr(); q && q->state() != dataset::State::Browse)
        q->post();
    if (frontWindows().showFrontShifts)
        frontWindows().showFrontShifts();
}

// Records the session's employee as the shipping agent. Orders in state 1 are refused with a
// warning, and without an employee nothing happens.
void TfJOR_CALL_CENTER::acSetShippingAgentExecute()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !frMaster->hasRows())
        return;
    if (q->value(QStringLiteral("DOC_STATE")).toInt() == 1) {
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(message(QStringLiteral("cantchangeentried")), {}, true);
        return;
    }
    const QVariant employee = CurrentSession().EmployeeID();
    if (!isSet(employee))
        return;
    // The id comes from CALL_CENTER_ID, not from the row's own ID, because the agent is stored in
    // JOR_CALL_CENTER and not in JOR_CHECKS.
    SqlExecValue(QStringLiteral("update JOR_CALL_CENTER C set C.SHIPPING_AGENT_ID = :EMPLOYEE_ID where C.ID = :ID"),
                 {employee, q->value(QStringLiteral("CALL_CENTER_ID"))});
    q->refreshRecord();
}

void TfJOR_CALL_CENTER::tCookCheckTimer()
{
    // Stopped while the handler runs, since the confirmation below keeps the event loop going and
    // another tick could stack a second dialog on it. The guard starts the timer again on each way
    // out, so the next interval counts from the end of this run.
    tCookCheck->stop();
    struct Restart {
        QTimer* t;
        ~Restart() { t->start(); }
    } restart{tCookCheck};
    if (WsOptionInt(QStringLiteral("SHOW_PREPARED")) == 0)
        return;
    try {
        TResults rows;
        // The column order matters: the code below reads the number at index 1, the line id at 2
        // and the dish name at 3.
        SqlSelectRows(QStringLiteral("select ID, CHECK_NUM, DT_ID, GOOD_NAME from FRONT_GET_PREPARED_CHECKS(:USER_ID, "
                                     ":SHIFT_ID, :EMPLOYEE_ID)"),
                      {id64(CurrentSession().UserID()), id64(GetLastOpenShift(0, FrontSubdivisionID())),
                       CurrentSession().EmployeeID()},
                      rows);
        QString notice;
        QString lastCheck;
        bool first = true;
        for (const TParams& r : rows) {
            const QString num = r.value(1).toString();
            // A heading is written only when the number changes, so rows of one check must arrive
            // together: 12, 12, 15 gives two headings and three dishes. The first flag is needed
            // because an empty number would equal the still empty lastCheck and get no heading.
            if (first || num != lastCheck)
                notice += message(QStringLiteral("check")) + u' ' + num + u'\n';
            first = false;
            lastCheck = num;
            notice += QStringLiteral("     ") + message(QStringLiteral("preparedposition")) + QStringLiteral(" \"") +
                      r.value(3).toString() + QStringLiteral("\"\n");
        }
        if (notice.isEmpty())
            return;
        TUDBDialogs* d = MainDialogs();
        if (!d)
            return;
        const QString text = message(QStringLiteral("preparedchecks")) + u'\n' + notice + u'\n' +
                             message(QStringLiteral("setseenposition"));
        if (d->Confirm(text))
            return;
        // One transaction covers all the rows; if an update raises, the commit is never reached
        // and the handler shows the error.
        auto tr = CreateMainWriteTransaction();
        tr->start();
        // Sets the lowest bit and keeps the others: null becomes 1, 2 becomes 3, and a value that
        // already has the bit stays as it is.
        for (const TParams& r : rows)
            SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set EMPLOYEE_SEEN_PREPARED = "
                                        "bin_or(coalesce(EMPLOYEE_SEEN_PREPARED, 0), 1) where ID = :ID"),
                         {r.value(2)}, tr.get());
        tr->commit();
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("error"), QString::fromUtf8(e.what()));
    }
}

// Must run before the journal can be opened by its table name, as it registers the factory under
// that name.
void RegisterCallCentreForms()
{
    RegisterTableForm(QStringLiteral("JOR_CALL_CENTER"), [](QWidget* o) { return new TfJOR_CALL_CENTER(o); });
}

} // namespace tarvik
