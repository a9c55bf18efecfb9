/*
 * Puts a row of buttons and a grid of cheque lines on the editor's services page and runs what the
 * buttons ask for. setUpFrames has to come first: it keeps the editor's write transaction, through
 * which cheques and table reservations are written, and ties the lower grid to the current cheque.
 * The cheque actions work on that current row and reopen the list on the row concerned. Around a
 * front window, shared settings are held in local objects whose destructors put them back, also
 * when an exception passes through.
 */
#include "tarvik/hotel/guest_services.h"

#include "common/fbsql/transaction.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/window_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uInputDate.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace tarvik {

using namespace front_values;
using reservation_line::guarded;

namespace {

// The session's employee, the front's subdivision and the order screen's or payment
// window's call settings come back after a front window, whatever way it ended.
struct FrontHandBack {
    // Both values are copied when the object is created, so it has to be declared before the
    // employee or the subdivision is changed.
    QVariant employee = CurrentSession().cachedEmployeeID();
    std::int64_t subdivision = FrontSubdivisionID();
    ~FrontHandBack()
    {
        CurrentSession().setEmployeeID(employee);
        FrontSubdivisionID() = subdivision;
    }
};

bool confirm(const char* key)
{
    return ShowConfirmMessage(QLatin1String(key));
}

std::int64_t wsSubdivision()
{
    return GetCashSubdivisionID();
}

} // namespace

// Only the widgets are made here; the grids get their transaction and hooks later, in setUpFrames.
// The cheque list belongs to the editor and is merely placed on the page.
GuestServices::GuestServices(TfJOR_HT_RESERVATION_DT_EDITOR* editor) : QObject(editor), m_editor(editor)
{
    QWidget* p = editor->tsServices;
    auto button = [this, p](QPushButton*& b, const char* name, const char* caption, int x,
                            void (GuestServices::*run)()) {
        b = new QPushButton(QString::fromUtf8(caption), p);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 4, 158, 30);
        // A click reaches its method through guarded, as do the add and edit commands of the list
        // further down.
        connect(b, &QPushButton::clicked, this, [this, run] { guarded([this, run] { (this->*run)(); }); });
    };
    button(bbtNew, "bbtNew", "New cheque", 4, &GuestServices::NewCheque);
    button(btFront, "btFront", "Order", 168, &GuestServices::FrontEdit);
    button(btPayFront, "btPayFront", "Payment", 332, &GuestServices::FrontPay);
    button(bbtTransfer, "bbtTransfer", "Transfer", 496, &GuestServices::Transfer);
    button(btShifts, "btShifts", "Shifts", 660, &GuestServices::Shifts);
    button(btAddReserv, "btAddReserv", "Book a table", 824, &GuestServices::AddReservation);
    button(bbtAddServise, "bbtAddServise", "Time booking", 988, &GuestServices::AddTimeSlotService);
    // The time booking window is supplied from elsewhere as a function. The button is enabled by
    // whether that function is set at this moment, so one set later does not enable it.
    bbtAddServise->setEnabled(static_cast<bool>(timeSlotBookingWindow()));
    uGeoGrid::TfrGrid* list = editor->frJOR_CHECKS;
    list->setGeometry(4, 40, p->width() - 8, 300);
    SetAnchors(list, akLeft | akTop | akRight);
    frJOR_CHECKS_DT = new uGeoGrid::TfrGrid(p);
    frJOR_CHECKS_DT->setObjectName(QStringLiteral("frJOR_CHECKS_DT"));
    // The upper list ends at 340 and a gap of 6 follows. The rest of the page less a margin of 4
    // goes to the lines: on a page 600 high they take 250 and end at 596.
    frJOR_CHECKS_DT->setGeometry(4, 346, p->width() - 8, p->height() - 350);
    frJOR_CHECKS_DT->setCaptionVisible(false);
    SetAnchors(frJOR_CHECKS_DT, akLeft | akTop | akRight | akBottom);
}

uGeoGrid::TfrGrid* GuestServices::cheques() const
{
    return m_editor->frJOR_CHECKS;
}

// The transaction is kept as a plain pointer and is not owned here, so it has to outlive the use
// of this page.
void GuestServices::setUpFrames(fbsql::Transaction* work)
{
    m_work = work;
    uGeoGrid::TfrGrid* list = cheques();
    list->setCanInsert(true);
    list->setCanUpdate(true);
    list->setCanDelete(true);
    for (QAction* a : {list->acCopy})
        if (a)
            a->setVisible(false);
    if (list->tbCopy)
        list->tbCopy->setVisible(false);
    // The list's add makes a cheque and its edit opens the order screen; neither edits a row.
    list->GridOnBeforAction = [this](QObject*, TEditAction action, bool& allow) {
        // Actions other than add, edit and copy, deletion among them, go on to the grid's own
        // handling.
        if (action != eacAdd && action != eacEdit && action != eacCopy)
            return;
        // The grid's own action is refused for all three. Add and edit are then queued with a zero
        // timer, so the grid's handler has returned before NewCheque or FrontEdit closes and
        // reopens the same list. A copy has no replacement and simply does nothing.
        allow = false;
        if (action == eacAdd)
            QTimer::singleShot(0, this, [this] { guarded([this] { NewCheque(); }); });
        else if (action == eacEdit)
            QTimer::singleShot(0, this, [this] { guarded([this] { FrontEdit(); }); });
    };
    // The list is opened for the edited line and its client, both read again at each opening, so a
    // client changed in the editor counts from the next reopening.
    list->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), m_editor->DataSource()->value(QStringLiteral("ID")));
        q.setParam(QStringLiteral("CLIENT_ID"), id(m_editor->client_id()));
    };
    // The lower grid follows the upper one: the first call opens it, later calls refresh the query
    // already active. The same function serves opening, scrolling and deletion, since each can
    // change which cheque is current.
    auto lines = [this](dataset::Query&) {
        if (frJOR_CHECKS_DT->qr() && frJOR_CHECKS_DT->qr()->isActive())
            frJOR_CHECKS_DT->Refresh();
        else
            frJOR_CHECKS_DT->Open();
    };
    list->AfterOpen = lines;
    list->AfterScroll = lines;
    list->AfterDelete = lines;

    // Reading and writing in the editor's transaction shows cheque lines that are not committed
    // yet, and switching off automatic commit keeps the grid from ending that transaction.
    frJOR_CHECKS_DT->setTr(work);
    frJOR_CHECKS_DT->setTru(work);
    frJOR_CHECKS_DT->setAutoCommit(false);
    frJOR_CHECKS_DT->setCanInsert(false);
    frJOR_CHECKS_DT->setCanUpdate(false);
    frJOR_CHECKS_DT->setCanDelete(false);
    for (QAction* a :
         {frJOR_CHECKS_DT->acAdd, frJOR_CHECKS_DT->acCopy, frJOR_CHECKS_DT->acEdit, frJOR_CHECKS_DT->acDel})
        if (a) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    // With no cheque in the list the key 0 is sent in place of a row's value, so the lines of an
    // earlier cheque are not asked for again.
    frJOR_CHECKS_DT->BeforeOpen = [this](dataset::Query& q) {
        uGeoGrid::TfrGrid* list = cheques();
        q.setParam(QStringLiteral("ID"), id(list->hasRows() ? asId(list->qr()->value(QStringLiteral("ID"))) : 0));
        q.setParam(QStringLiteral("CURR_USER_ID"), userId());
        q.setParam(QStringLiteral("CURR_WS_ID"), wsId());
    };
}

// The query runs in the work transaction, so rooms added or moved but not yet committed count. An
// aggregate over no rows still returns one row, with nulls, and the callers test for that with
// given.
void GuestServices::stayRange(QVariant& from, QVariant& to) const
{
    TParams row;
    SqlSelectRow(QStringLiteral("select min(DATE_START), max(DATE_STOP) from JOR_HT_ACCOM where HD_ID = :JID"),
                 {id(asId(m_editor->DataSource()->value(QStringLiteral("ID"))))}, row, m_work);
    from = row.value(0);
    to = row.value(1);
}

// Closing and opening runs the BeforeOpen hook again, so the parameters are fresh. The list is
// then placed on the row whose keyField equals the key; an empty key leaves the position as the
// opening made it.
void GuestServices::reopen(const QVariant& key, const char* keyField)
{
    uGeoGrid::TfrGrid* list = cheques();
    list->Close();
    list->Open();
    if (given(key) && list->qr())
        list->qr()->locate(QLatin1String(keyField), {key});
}

void GuestServices::NewCheque()
{
    QVariant from, to;
    stayRange(from, to);
    const QDateTime now = GetServerDateTime();
    // The server's clock decides, not the workstation's. For a stay from the 1st at 14:00 to the
    // 3rd at 12:00, a cheque at 13:00 on the 3rd is refused, while one at exactly 12:00 is
    // accepted. A stay without dates is not refused here.
    if (given(from) && given(to) && (now < from.toDateTime() || now > to.toDateTime())) {
        ShowErrorMessage(QStringLiteral("chrangeerr"));
        return;
    }
    if (!HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
        return;
    uGeoGrid::TfrGrid* list = cheques();
    // Painting is held back while the list is closed, reopened and placed on its row, and let go
    // at the end of the method.
    list->setUpdatesEnabled(false);
    std::int64_t newId = 0;
    try {
        // New cheques go into the folder named by a workstation option. Without a positive key
        // there, the user gets a message and nothing is inserted.
        const std::int64_t folder = asId(WsOption(QStringLiteral("DEF_PATH_CHECKS")));
        if (folder <= 0) {
            ShowErrorMessage(QStringLiteral("defpathchequesnull"));
        } else {
            const std::int64_t subdivision = wsSubdivision();
            const std::int64_t shift = GetLastOpenShift(1, subdivision);
            const QString number =
                SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                             {userId(), wsId(), QStringLiteral("JOR_CHECKS")})
                    .toString();
            // The key is drawn before the insert so that the new row can be found afterwards.
            // Firebird generators stand outside transactions, so a key drawn for a failed insert
            // is not given back.
            const std::int64_t candidate = GenID(QStringLiteral("GEN_JOR_CHECKS_ID"));
            SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_I"),
                             {id(candidate), id(folder), now, number, 0, id(shift), CurrentSession().EmployeeID(),
                              id(subdivision), id(m_editor->client_id()), QVariant(), QVariant(),
                              m_editor->DataSource()->value(QStringLiteral("ID"))},
                             m_work);
            // Set only after the insert has succeeded. After an error it stays 0, and the list is
            // reopened without looking for a row.
            newId = candidate;
        }
    } catch (const std::exception& e) {
        // The failure is shown and goes no further, so the list is still reopened. The general
        // message is used when ShowRaisedDBError does not take the text.
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), text);
    }
    reopen(newId > 0 ? id(newId) : QVariant());
    list->setUpdatesEnabled(true);
}

// For a cheque of employee 12 opened by employee 7, the answer is 12 if the right is held and a
// refusal if not. A cheque with no employee, or with the current one, runs as the current
// employee. The caller must have made sure that the list has a row.
bool GuestServices::actingEmployee(QVariant& employee) const
{
    dataset::Query* q = cheques()->qr();
    employee = CurrentSession().EmployeeID();
    const std::int64_t owner = asId(q->value(QStringLiteral("EMPLOYEE_ID")));
    if (owner == 0 || owner == asId(employee))
        return true;
    if (!HasHotelRight(QStringLiteral("CAN_WATCH_OTHER_CHECK")))
        return false;
    employee = id(owner);
    return true;
}

void GuestServices::FrontEdit()
{
    uGeoGrid::TfrGrid* list = cheques();
    // A cheque whose state is 1 or more is not opened in the order screen.
    if (!list->hasRows() || list->qr()->value(QStringLiteral("DOC_STATE")).toInt() >= 1)
        return;
    dataset::Query* q = list->qr();
    const std::int64_t cheque = asId(q->value(QStringLiteral("ID")));
    // A table reservation without its cheque yet has nothing to continue.
    if (cheque <= 0)
        return;
    if (m_editor->client_id() == 0) {
        ShowErrorMessage(QStringLiteral("cliempty"));
        return;
    }
    // The order screen is set to the workstation's subdivision below, so a cheque of another
    // subdivision is turned away.
    if (asId(q->value(QStringLiteral("SUBDIVISION_ID"))) != wsSubdivision()) {
        ShowInfoMessage(QStringLiteral("subdivnoteval"));
        return;
    }
    QVariant acting;
    if (!actingEmployee(acting))
        return;
    if (!confirm("htfrontconf"))
        return;
    const bool reservation = q->value(QStringLiteral("IS_RESERV")).toInt() != 0;
    TfFRONT* screen = OrderScreen();
    {
        // Members are initialised in the order they are declared, so the pointer has to stay
        // first: the three values after it are read through it.
        struct ScreenBack {
            TfFRONT* s;
            TCallType type = s->CallType;
            bool noCommit = s->NoCommit;
            fbsql::Transaction* tr = s->WorkTransaction;
            ~ScreenBack()
            {
                s->CallType = type;
                s->NoCommit = noCommit;
                s->WorkTransaction = tr;
            }
        } screenBack{screen};
        // Locals are destroyed in reverse order. After the screen closes, the line is reloaded and
        // the list reopened first, then the employee and subdivision come back, and the screen's
        // settings last.
        FrontHandBack handBack;
        struct LineBack {
            GuestServices* g;
            std::int64_t cheque;
            ~LineBack()
            {
                // An exception leaving a destructor would end the program, so a failed reload is
                // swallowed here.
                try {
                    g->m_editor->ReloadEditedLine(true);
                    g->reopen(id(cheque));
                } catch (...) {
                    // The editor shows what it had.
                }
            }
        } lineBack{this, cheque};
        m_editor->ReloadEditedLine(true);
        // The call type tells the screen whether it continues a table reservation or a plain hotel
        // cheque; ScreenBack puts the former type back.
        screen->CallType = reservation ? TCallType::ctReservation : TCallType::ctHotel;
        TFrontCheck& check = EnsureFrontCheck();
        // The shared check object is pointed at the cheque and its data read before the screen is
        // shown.
        check.SetCurrID(cheque);
        check.RefreshCheckData();
        FrontSubdivisionID() = wsSubdivision();
        // The screen works in the editor's transaction, which is committed after it.
        screen->WorkTransaction = m_work;
        screen->NoCommit = true;
        // The employee is switched last, just before the screen runs, and exec returns when the
        // screen is closed.
        CurrentSession().setEmployeeID(acting);
        screen->exec();
    }
}

// Works like FrontEdit, with the payment window in place of the order screen. The question comes
// before the state check here, so a cheque with a state above 0 is dropped silently after the user
// has agreed.
void GuestServices::FrontPay()
{
    uGeoGrid::TfrGrid* list = cheques();
    if (!list->hasRows())
        return;
    if (!confirm("htfrontconf"))
        return;
    dataset::Query* q = list->qr();
    const std::int64_t cheque = asId(q->value(QStringLiteral("ID")));
    if (cheque <= 0 || q->value(QStringLiteral("DOC_STATE")).toInt() > 0)
        return;
    QVariant acting;
    if (!actingEmployee(acting))
        return;
    TfFRONT_PAYMENT& pay = FrontPayment();
    {
        // The window is held by reference, which must stay the first member because the saved
        // values are read through it.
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
        FrontHandBack handBack;
        struct LineBack {
            GuestServices* g;
            std::int64_t cheque;
            ~LineBack()
            {
                try {
                    g->m_editor->ReloadEditedLine(true);
                    g->reopen(id(cheque));
                } catch (...) {
                    // The editor shows what it had.
                }
            }
        } lineBack{this, cheque};
        // The payment runs under the cheque's own subdivision, where the order screen takes the
        // workstation's. It is read from the list before the line is reloaded.
        FrontSubdivisionID() = asId(q->value(QStringLiteral("SUBDIVISION_ID")));
        m_editor->ReloadEditedLine(true);
        pay.CallType = TCallType::ctHotel;
        pay.WorkTransaction = m_work;
        TFrontCheck& check = EnsureFrontCheck();
        check.SetCurrID(cheque);
        check.RefreshCheckData();
        CurrentSession().setEmployeeID(acting);
        ShowFrontPayment(m_editor);
    }
}

void GuestServices::Transfer()
{
    if (!HasFrontRight(QStringLiteral("CAN_TRANSFER_CHEQUE")))
        return;
    uGeoGrid::TfrGrid* list = cheques();
    if (!list->hasRows())
        return;
    const std::int64_t cheque = asId(list->qr()->value(QStringLiteral("ID")));
    if (cheque <= 0)
        return;
    // The employee catalogue is opened as a picker. A result of 0 means that nobody was chosen,
    // and the cheque keeps its employee.
    const std::int64_t employee = asId(GetRecordEx(
        QVariant(), [] { return NewDicEmployee(); }, nullptr, QString(), true, nullptr, m_editor, false));
    if (employee == 0)
        return;
    // Written in the work transaction, so the change of employee is kept or dropped with the rest
    // of the edited line.
    SqlExecValue(QStringLiteral("update JOR_CHECKS set EMPLOYEE_ID = :EID where ID = :ID"), {id(employee), id(cheque)},
                 m_work);
    reopen(id(cheque));
}

void GuestServices::Shifts()
{
    if (!frontWindows().showFrontShiftsFor)
        return;
    // The subdivision is switched for the shifts window alone; the destructor restores it on
    // return.
    FrontHandBack handBack;
    FrontSubdivisionID() = wsSubdivision();
    frontWindows().showFrontShiftsFor(1);
}

void GuestServices::AddTimeSlotService()
{
    const TimeSlotBookingWindow& window = timeSlotBookingWindow();
    const std::int64_t client = m_editor->client_id();
    // The window needs a transaction to write in and a client to book for. If either is missing,
    // or no window is set, the click does nothing.
    if (!window || !m_work || client <= 0)
        return;
    window(m_editor, m_work, client);
    cheques()->Refresh();
}

void GuestServices::AddReservation()
{
    if (!HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
        return;
    const std::int64_t folder = asId(WsOption(QStringLiteral("DEF_PATH_CHECKS")));
    if (folder <= 0) {
        ShowErrorMessage(QStringLiteral("defpathchequesnull"));
        return;
    }
    QVariant from, to;
    stayRange(from, to);
    // Without a room the stay has no dates to book a table within.
    if (!given(from) || !given(to)) {
        ShowErrorMessage(QStringLiteral("htreservnoaccom"));
        return;
    }
    // The start of the stay is offered as the time of the table. Leaving the dialog without
    // accepting ends the method before a key or a number has been drawn.
    QDateTime at = from.toDateTime();
    if (!TfInputDateTime::InputDateTime(FormMessage(QStringLiteral("getcheckdate")), at, true))
        return;
    const std::int64_t reservation = GenID(QStringLiteral("GEN_JOR_RESERVATION_ID"));
    const QString number =
        SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                     {userId(), wsId(), QStringLiteral("JOR_RESERVATION")})
            .toString();
    // The chosen time goes in as DATE_TIME, while DATE_FROM and DATE_TO carry the whole span of
    // the stay. The last parameter ties the reservation to the edited line.
    SqlExecValue(QStringLiteral("execute procedure Z$JOR_RESERVATION_I(:ID, :GRP_ID, :NUM, :DATE_TIME, :DATE_FROM, "
                                ":DATE_TO, :SUBDIVISION_ID,  :CLIENT_ID, :EMPLOYEE_ID, null, null, null, "
                                ":JOR_HT_RESERV_DT_ID)"),
                 {id(reservation), id(folder), number, at, from, to, id(wsSubdivision()), id(m_editor->client_id()),
                  CurrentSession().EmployeeID(), m_editor->DataSource()->value(QStringLiteral("ID"))},
                 m_work);
    // The row is looked up by RESERV_ID because a table reservation can stand in the list before
    // it has a cheque, and then has no cheque key to find it by.
    reopen(id(reservation), "RESERV_ID");
}

} // namespace tarvik
