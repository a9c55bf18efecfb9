// The order screen's table time: the light of a table switched through its relay board,
// the plain timers and count-downs of time lines with their buttons, the sweep of finished
// count-downs, and the clock, cheque age and refresh timers around them. The billing is
// the database's (START_BILLARD, RECALC_BILLARD, START_DOWN_BILLARD and the pause).
#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/sounds.h"
#include "tarvik/devices/serial/relay_board.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/button_flow.h"
#include "tarvik/front/uFRONT.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

namespace {

// The billiard log of one timer command: its begin line now, its end line and the closing
// blank line when the command returns, whichever way.
class BilliardLogScope {
public:
    // The scope is created before most checks of a command, so a refused command leaves its begin
    // and end lines in the log as well.
    BilliardLogScope(TfFRONT& screen, const QString& command, const QVariant& table, const QVariant& row,
                     const QVariant& group, const QVariant& cheque)
        : m_screen(screen), m_command(command), m_table(table), m_row(row), m_group(group), m_cheque(cheque)
    {
        m_screen.WriteBillardLog(m_table, m_group, true, m_command + QStringLiteral(" begin"), m_row, m_cheque);
    }
    ~BilliardLogScope()
    {
        m_screen.WriteBillardLog(m_table, m_group, true, m_command + QStringLiteral(" end"), m_row, m_cheque);
        m_screen.WriteBillardLog({}, {}, false, {}, {}, {});
    }
    // A copy would write the end lines a second time when it is destroyed.
    BilliardLogScope(const BilliardLogScope&) = delete;
    BilliardLogScope& operator=(const BilliardLogScope&) = delete;

private:
    TfFRONT& m_screen;
    QString m_command;
    // Held by value: a command reloads the cheque lines and may move the current one, yet the end
    // line must carry the same table and cheque as the begin line.
    QVariant m_table, m_row, m_group, m_cheque;
};

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

const char* operationText(int operation)
{
    // These names serve the log alone; the relay follows the off flag of SetChannelState. Resuming
    // a paused count-down also passes 2 and is logged as a count-down start.
    switch (operation) {
    case 0:
        return " acStartTimerExecute ";
    case 1:
        return " acStopTimerExecute ";
    case 2:
        return " acStartDownTimer ";
    default:
        return " acStopDownTimer ";
    }
}

std::int64_t currentCheque()
{
    // 0 stands for no cheque, and the sweep, the recalculation and the age display test for a
    // value above 0 before they go on.
    return FrontCheck() ? FrontCheck()->ID() : 0;
}

bool found(const char* sql, const TParams& params)
{
    // The statements passed in are of the form "select first 1 1", so a match gives a value and no
    // match gives none.
    return given(SqlExecValue(QString::fromLatin1(sql), params));
}

// Writes a visibility or enabled state only when it changes.
void setShown(QAction* a, bool visible)
{
    if (a->isVisible() != visible)
        a->setVisible(visible);
}
void setOn(QAction* a, bool enabled)
{
    if (a->isEnabled() != enabled)
        a->setEnabled(enabled);
}

}  // namespace

// The state is read before the body stops the timer. In nested pauses the inner one finds the
// timer idle and leaves it so, and the outer one starts it again.
TTimerPause::TTimerPause(QTimer* timer) : m_timer(timer), m_wasActive(timer && timer->isActive())
{
    if (m_timer)
        m_timer->stop();
}

TTimerPause::~TTimerPause()
{
    // A timer that was idle stays idle. A restarted one counts its full interval from here, not
    // the rest of the old one.
    if (m_timer && m_wasActive)
        m_timer->start();
}

bool TfFRONT::DatabaseConnected()
{
    fbsql::Connection* c = mainConnection();
    return c && c->isOpen();
}

void TfFRONT::buildBilliardButtons(QBoxLayout* column)
{
    auto* row = new TButtonFlow;
    // The action is the single place of state: SetTimerButtons changes only actions, and the
    // changed signal carries visibility, enabled state and text over to the button.
    auto make = [&](QAction*& action, QPushButton*& button, const char* actionName, const char* buttonName,
                    const char* caption) {
        action = addFormAction(QString::fromLatin1(actionName));
        action->setText(QString::fromLatin1(caption));
        action->setProperty("Category", QStringLiteral("Billard"));
        action->setVisible(false);
        button = new QPushButton(action->text(), this);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setMinimumHeight(40);
        button->setFocusPolicy(Qt::NoFocus);
        button->setVisible(false);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // The parameters are references to members, so the pointers themselves are captured by
        // value; a captured reference to the local names would not outlast this function.
        connect(action, &QAction::changed, button, [button, action] {
            button->setVisible(action->isVisible());
            button->setEnabled(action->isEnabled());
            button->setText(action->text());
        });
        row->addWidget(button);
    };
    make(acStartTimer, btStartTimer, "acStartTimer", "btStartTimer", "Start Timer");
    make(acStopTimer, btStopTimer, "acStopTimer", "btStopTimer", "Stop Timer");
    make(acStartCountDown, btStartCountDown, "acStartCountDown", "btStartCountDown", "Start Count Down Timer");
    make(acStopCountDown, btStopCountDown, "acStopCountDown", "btStopCountDown", "Stop Count Down");
    make(acStartPause, btStartPause, "acStartPause", "btStartPause", "Pause");
    make(acStopPause, btStopPause, "acStopPause", "btStopPause", "Resume");
    column->addLayout(row);
    connect(acStartTimer, &QAction::triggered, this, [this] { acStartTimerExecute(); });
    connect(acStopTimer, &QAction::triggered, this, [this] { acStopTimerExecute(); });
    connect(acStartCountDown, &QAction::triggered, this, [this] { acStartCountDownExecute(); });
    connect(acStopCountDown, &QAction::triggered, this, [this] { acStopCountDownExecute(); });
    connect(acStartPause, &QAction::triggered, this, [this] { acStartPauseExecute(); });
    connect(acStopPause, &QAction::triggered, this, [this] { acStopPauseExecute(); });

    pmCountDownModes = new QMenu(this);
    pmCountDownModes->setObjectName(QStringLiteral("pmCountDownModes"));
    // The position in this menu is the mode number handed to START_DOWN_BILLARD: "on time" is 0
    // and "on sum" is 1. An entry put before them would shift both.
    QAction* onTime = pmCountDownModes->addAction(QStringLiteral("on time"));
    onTime->setObjectName(QStringLiteral("miOnTime"));
    QAction* onSum = pmCountDownModes->addAction(QStringLiteral("on sum"));
    onSum->setObjectName(QStringLiteral("miOnSum"));
    // Held in a function object, so the choice can come from something other than a menu on
    // screen. A dismissed menu gives null.
    popupCountDownModes = [](QMenu* menu) { return menu->exec(QCursor::pos()); };

    tDownTimer = new QTimer(this);
    tDownTimer->setObjectName(QStringLiteral("tDownTimer"));
    tDownTimer->setInterval(30000);
    connect(tDownTimer, &QTimer::timeout, this, [this] { tDownTimerTimer(); });
    // No interval is set here; SetAutoRefresh takes it from the workstation's options.
    tAutoCheckrefresh = new QTimer(this);
    tAutoCheckrefresh->setObjectName(QStringLiteral("tAutoCheckrefresh"));
    connect(tAutoCheckrefresh, &QTimer::timeout, this, [this] { tAutoCheckrefreshTimer(); });
    tTime = new QTimer(this);
    tTime->setObjectName(QStringLiteral("tTime"));
    tTime->setInterval(60000);
    connect(tTime, &QTimer::timeout, this, [this] { tTimeTimer(); });
    // A double click on a line tells the time its count-down has left.
    connect(dbgCheck, &QAbstractItemView::doubleClicked, this, [this] { ShowBillardLeftTime(); });
}

void TfFRONT::startBilliardTimers()
{
    // The rights are read once here and used by SetTimerButtons from then on, so a changed right
    // shows after the next call of this method.
    CAN_TIMER_ON_OFF = HasFrontRight(QStringLiteral("CAN_TIMER_ON_OFF"));
    CAN_DOWN_TIMER = HasFrontRight(QStringLiteral("CAN_DOWN_TIMER"));
    // Called by hand first, so the clock does not stay blank for the first minute.
    tTimeTimer();
    tTime->start();
    SetAutoRefresh(true);
    tDownTimer->setInterval(30000);
    tDownTimer->stop();
    if (CAN_DOWN_TIMER) {
        // The timer is started before the first sweep, because tDownTimerTimer starts it again
        // only when it found it running.
        tDownTimer->start();
        tDownTimerTimer();
    }
}

// --- the light ---

TfFRONT::TBillardChannel TfFRONT::GetBillardChannel(const QVariant& priceListRow, const QVariant& table)
{
    TBillardChannel ch;
    TParams row;
    // The lamp belongs to a pair of table and price list row, and only boards assigned to this
    // workstation count. Without a match the result keeps the defaults of TBillardChannel.
    if (SqlSelectRow(QStringLiteral("select DB.DEVICE_TYPE, DB.COM_PORT_NUM, BA.CHANEL_NO from CFG_BILLARD_DEVICES DB, "
                                    "CFG_BILLARD_ASSIGN BA where BA.TABLE_ID = :TABLE_ID and BA.PRICE_LIST_ID = "
                                    ":PRICE_LIST_ID and BA.DEVICE_ID = DB.ID and DB.WS_ID = :WS_ID"),
                     {table, priceListRow, id(CurrentSession().WSID())}, row) &&
        row.size() >= 3) {
        ch.deviceType = row[0].toInt();
        ch.port = given(row[1]) ? row[1].toInt() : -1;
        ch.channel = given(row[2]) ? row[2].toInt() : -1;
    }
    return ch;
}

bool TfFRONT::SetChannelState(bool off, int operation, const QVariant& priceListRow, const QVariant& table)
{
    const TBillardChannel ch = GetBillardChannel(priceListRow, table);
    // Logged before the board is touched, so the attempt is on record even when the call fails.
    // The state is the lamp's: off = false is written as State=True.
    WriteBillardLog(table, {}, false,
                    QStringLiteral("SetChannelState, sender=") + QString::fromLatin1(operationText(operation)) +
                        QStringLiteral("\nChanel=") + QString::number(ch.channel) + QStringLiteral(", State=") +
                        boolText(!off),
                    priceListRow, id(currentCheque()));
    switch (ch.deviceType) {
    case 0:
        // The relay calls report success as 0, which becomes true here. A false result makes the
        // start, stop and resume commands return before they change any billing.
        return devices::RelaySetChannelBinary(ch.port, static_cast<std::uint8_t>(ch.channel), !off) == 0;
    case 1:
        return devices::RelaySetChannelAT(ch.port, static_cast<std::uint8_t>(ch.channel), !off) == 0;
    default:
        // A device type without a relay call counts as switched, so the billing commands go on
        // without a lamp.
        return true;
    }
}

// --- guards and helpers ---

bool TfFRONT::billiardLine(QVariant& table, QVariant& priceListRow, QVariant& priceGroup) const
{
    dataset::Query* l = lines();
    if (!l || !l->isActive() || l->isEmpty())
        return false;
    // True means only that there is a current line. Its fields may still be null, for goods that
    // are not played by time, so callers test the values they need with given.
    table = l->value(QStringLiteral("B_TB_ID"));
    priceListRow = l->value(QStringLiteral("CODE"));
    priceGroup = l->value(QStringLiteral("PRICE_GROUP_ID"));
    return true;
}

bool TfFRONT::precheckGuard()
{
    // With the right to change after a pre-print the count is not read at all. Without it a count
    // of 0, or no value, lets the command pass and a count of 1 or more refuses it. The message is
    // shown here, so callers just return.
    if (HasFrontRight(QStringLiteral("CAN_MODIFY_AFTER_PREPRINT")) ||
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS JC where JC.ID = :ID"), {id(currentCheque())})
                .toInt() == 0)
        return true;
    ShowErrorMessage(QStringLiteral("precheckisprinted"));
    return false;
}

QString TfFRONT::tableBusyCheque(const QVariant& table)
{
    // An empty OFF_TIME is a running plain timer and a future one is a running count-down; a time
    // that has passed leaves the table free. Cheques of all kinds are searched, not just the
    // current one, and the result is the number of the cheque holding the table, or an empty
    // string.
    return SqlExecValue(QStringLiteral("select first 1 C.NUM from JOR_CHECKS_TIMERS CT, JOR_CHECKS_DT CD, JOR_CHECKS C "
                                       "where (CT.OFF_TIME is null or CT.OFF_TIME > current_timestamp) and "
                                       "CT.CHECK_DT_ID = CD.ID and CD.B_TB_ID = :B_TB_ID and CD.HD_ID = C.ID"),
                        {table})
        .toString();
}

void TfFRONT::reopenLinesQuietly()
{
    // The line's ID is taken before the reload so that the same line can be made current again; -1
    // stands for no line.
    const std::int64_t line = m_lines && !m_lines->isEmpty() ? asId(m_lines->value(QStringLiteral("ID"))) : -1;
    dbgCheck->setUpdatesEnabled(false);
    // Painting is switched on again by the destructor, so an exception from the commit or the
    // reload cannot leave the grid frozen.
    struct Resume {
        QWidget* w;
        ~Resume() { w->setUpdatesEnabled(true); }
    } resume{dbgCheck};
    commitWork();
    RefreshCheckButton(currentCheque());
    reloadLines(line);
}

// --- the actions ---

void TfFRONT::acStartTimerExecute()
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group))
        return;
    const QVariant cheque = id(currentCheque());
    const BilliardLogScope logged(*this, QStringLiteral("acStartTimerExecute"), table, row, group, cheque);
    if (!given(table) || !given(row))
        return;
    // The check for a busy table applies only while the option is 0; any other value lets a second
    // timer start on the same table.
    if (WsOptionInt(QStringLiteral("CAN_START_BILLARD_TWICE")) == 0) {
        const QString busy = tableBusyCheque(table);
        if (!busy.isEmpty()) {
            if (TUDBDialogs* dlg = MainDialogs())
                dlg->Warning(dlg->GetMessage(QStringLiteral("tbisbusy")) + busy);
            return;
        }
    }
    if (!precheckGuard())
        return;
    WriteBillardLog(table, group, true, QStringLiteral("acStartTimerExecute BillardSetTableState"), row, cheque);
    try {
        // The lamp comes first: if the board refuses or throws, the method returns before
        // START_BILLARD and no time is billed for a dark table.
        if (!SetChannelState(false, 0, row, table))
            return;
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return;
    }
    WriteBillardLog(table, group, true, QStringLiteral("acStartTimerExecute BillardSetTableState true"), row, cheque);
    commitWork();
    SqlExecProcedure(QStringLiteral("START_BILLARD"), {cheque, table});
    WriteBillardLog(table, group, true, QStringLiteral("acStartTimerExecute START_BILLARD"), row, cheque);
    reopenLinesQuietly();
}

void TfFRONT::acStopTimerExecute()
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group))
        return;
    const QVariant cheque = id(currentCheque());
    const BilliardLogScope logged(*this, QStringLiteral("acStopTimerExecute"), table, row, group, cheque);
    if (!given(table) || !given(row) || !given(group))
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    WriteBillardLog(table, group, true, QStringLiteral("acStopTimerExecute BillardSetTableState"), row, cheque);
    try {
        // The lamp goes off before the final calculation. On a failure the timer runs on in the
        // database, so the user can try the stop again.
        if (!SetChannelState(true, 1, row, table))
            return;
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return;
    }
    WriteBillardLog(table, group, true, QStringLiteral("acStopTimerExecute BillardSetTableState true"), row, cheque);
    commitWork();
    // The trailing 1 is passed by this stop alone; the recalculations of a table still in play
    // leave that argument out.
    SqlExecProcedure(QStringLiteral("RECALC_BILLARD"), {cheque, table, group, 1});
    WriteBillardLog(table, group, true, QStringLiteral("acStopTimerExecute RECALC_BILLARD"), row, cheque);
    reopenLinesQuietly();
}

void TfFRONT::acStartCountDownExecute()
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group) || !given(table))
        return;
    // A count-down needs a free table whatever CAN_START_BILLARD_TWICE says; that option is read
    // just by the plain start.
    const QString busy = tableBusyCheque(table);
    if (!busy.isEmpty()) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("tbisbusy")) + busy);
        return;
    }
    // The menu runs its own event loop, in which timers may reload the lines. That is why
    // StartDownTimer reads the current line again instead of taking the values found above.
    QAction* chosen = popupCountDownModes ? popupCountDownModes(pmCountDownModes) : nullptr;
    if (!chosen)
        return;
    StartDownTimer(pmCountDownModes->actions().indexOf(chosen));
}

void TfFRONT::StartDownTimer(int mode)
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group))
        return;
    const QVariant cheque = id(currentCheque());
    const BilliardLogScope logged(*this, QStringLiteral("StartDownTimer"), table, row, group, cheque);
    if (!given(table) || !given(row) || !given(group) || !precheckGuard())
        return;
    WriteBillardLog(table, group, true, QStringLiteral("StartDownTimer GetNumPadValue"), row, cheque);
    double value = 0;
    // The amount is asked for before the lamp is switched, so a cancelled pad or a value of 0 or
    // less changes nothing. Mode 0 asks for a time and any other mode for a sum.
    if (!ShowFrontNumPad(value, false, true,
                         GetMessageText(mode == 0 ? QStringLiteral("dtmsinputcnt") : QStringLiteral("dtmsinputsum"))) ||
        value <= 0)
        return;
    try {
        if (!SetChannelState(false, 2, row, table))
            return;
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return;
    }
    commitWork();
    SqlExecProcedure(QStringLiteral("START_DOWN_BILLARD"), {cheque, table, group, mode, value});
    WriteBillardLog(table, group, true,
                    QStringLiteral("StartDownTimer START_DOWN_BILLARD, mode=") + QString::number(mode) +
                        QStringLiteral(",cntorsum=") + QString::number(value),
                    row, cheque);
    reopenLinesQuietly();
}

void TfFRONT::acStopCountDownExecute()
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group))
        return;
    const QVariant cheque = id(currentCheque());
    const BilliardLogScope logged(*this, QStringLiteral("acStopCountDownExecute"), table, row, group, cheque);
    if (!given(table) || !given(row) || !given(group))
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    if (!precheckGuard())
        return;
    commitWork();
    // The stop goes through the same procedure as the start, with mode 0 and value 0.
    // StartDownTimer refuses values of 0 or less, so a zero does not come from a start.
    SqlExecProcedure(QStringLiteral("START_DOWN_BILLARD"), {cheque, table, group, 0, 0});
    WriteBillardLog(table, group, true, QStringLiteral("acStopCountDownExecute START_DOWN_BILLARD"), row, cheque);
    try {
        // Here the database comes before the lamp: the count-down has ended even if the board
        // fails, and the failure is only shown. Both IDs must be above 0, or StopDownTimer would
        // run its general sweep instead.
        StopDownTimer(row, table);
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
    // Stands outside the try block, so the cheque's button is refreshed even when the board throws
    // and the reload inside StopDownTimer is skipped.
    RefreshCheckButton(currentCheque());
}

void TfFRONT::acStartPauseExecute()
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group) || !given(table) || !given(group))
        return;
    // The automatic refresh would recalculate the same table. It rests until the method returns,
    // after the lines have been reloaded.
    const TTimerPause paused(tAutoCheckrefresh);
    const QVariant cheque = id(currentCheque());
    commitWork();
    // The last argument selects the direction: 0 begins the pause, and acStopPauseExecute passes 1
    // to end it.
    SqlExecValue(QStringLiteral("execute procedure START_DOWN_BILLARD_PAUSE(:CHECK_ID, :TABLE_ID, :PRICE_GROUP_ID, 0)"),
                 {cheque, table, group});
    WriteBillardLog(table, group, true, QStringLiteral("acStartPauseExecute START_DOWN_BILLARD_PAUSE"), row, cheque);
    reopenLinesQuietly();
}

void TfFRONT::acStopPauseExecute()
{
    QVariant table, row, group;
    if (!billiardLine(table, row, group) || !given(table) || !given(group))
        return;
    const TTimerPause paused(tAutoCheckrefresh);
    const QVariant cheque = id(currentCheque());
    WriteBillardLog(table, group, true, QStringLiteral("acStopPauseExecute BillardSetTableState"), row, cheque);
    try {
        // The lamp has to be on before time counts again; if the board fails, the count-down stays
        // paused.
        if (!SetChannelState(false, 2, row, table))
            return;
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return;
    }
    commitWork();
    SqlExecValue(QStringLiteral("execute procedure START_DOWN_BILLARD_PAUSE(:CHECK_ID, :TABLE_ID, :PRICE_GROUP_ID, 1)"),
                 {cheque, table, group});
    WriteBillardLog(table, group, true, QStringLiteral("acStopPauseExecute START_DOWN_BILLARD_PAUSE"), row, cheque);
    reopenLinesQuietly();
}

// --- count-downs ---

void TfFRONT::StopDownTimer(const QVariant& priceListRow, const QVariant& table)
{
    // Two ways of working: with both IDs given, this one table is stopped at once; with empty
    // ones, the count-downs reported as finished for this workstation are swept.
    if (asId(priceListRow) > 0 && asId(table) > 0) {
        WriteBillardLog(table, {}, true, QStringLiteral("StopDownTimer BillardSetTableState(tbOff, 3)"), priceListRow,
                        id(currentCheque()));
        // A false result is just logged and the timer is still marked as stopped. An exception
        // leaves the method before the mark and is handled by the caller.
        const bool result = SetChannelState(true, 3, priceListRow, table);
        WriteBillardLog(table, {}, true, QStringLiteral("result =") + boolText(result), priceListRow, id(currentCheque()));
        // The mark is what ends the count-down for SetTimerButtons, whose query leaves out timers
        // with WAS_STOPED = 1. No time is compared here, because the user may stop before
        // OFF_TIME.
        SqlExecValue(QStringLiteral("update JOR_CHECKS_TIMERS CT set CT.WAS_STOPED = 1 where CT.IS_COUNT_DOWN = 1 and "
                                    "exists(select first 1 1 from JOR_CHECKS_DT CD where CD.ID = CT.CHECK_DT_ID and "
                                    "CD.B_TB_ID = :B_TB_ID)"),
                     {table});
        reopenLinesQuietly();
        return;
    }
    // Read in the work transaction when one runs (a line being added): no start and commit
    // of its own.
    TResults rows;
    SqlSelectRows(QStringLiteral("select B_TB_ID, FISCAL_CODE, NEED_STOP_TABLE from FRONT_GET_STOPED_BILLARD(:WS_ID)"),
                  {id(CurrentSession().WSID())}, rows, runningWorkTransaction());
    for (const auto& r : rows) {
        const QVariant t = r.value(0), code = r.value(1);
        // The lamp goes off only when the database asks for it. Another timer may still run on the
        // same table, and then this one is marked while the light stays on.
        if (r.value(2).toInt() == 1) {
            WriteBillardLog(t, {}, true, QStringLiteral("StopDownTimer BillardSetTableState2(tbOff, 3)"), code,
                            id(currentCheque()));
            bool result = false;
            try {
                result = SetChannelState(true, 3, code, t);
            } catch (const std::exception& e) {
                // The light of one table must not keep the others on: the stop is marked.
                WriteBillardLog(t, {}, true, QString::fromUtf8(e.what()), code, id(currentCheque()));
            }
            WriteBillardLog(t, {}, true, QStringLiteral("result =") + boolText(result), code, id(currentCheque()));
            PlayWaveResource(QStringLiteral("COOK_ORDER"));
        } else {
            WriteBillardLog(t, {}, true, QStringLiteral("table already started, dont off light another timer"), code,
                            id(currentCheque()));
        }
        // Limited to count-downs whose time has passed. At 18:30 a timer with OFF_TIME 18:00 is
        // marked, while one with 19:00 on the same table goes on.
        SqlExecValue(QStringLiteral("update JOR_CHECKS_TIMERS CT set CT.WAS_STOPED = 1 where CT.IS_COUNT_DOWN = 1 and "
                                    "CT.OFF_TIME < current_timestamp and ((CT.WAS_STOPED is Null) or (CT.WAS_STOPED = "
                                    "0)) and exists(select first 1 1 from JOR_CHECKS_DT CD where CD.ID = "
                                    "CT.CHECK_DT_ID and CD.B_TB_ID = :B_TB_ID)"),
                     {t});
    }
    // Without a finished count-down nothing is reloaded, so the regular ticks neither commit the
    // user's work nor redraw the lines for no reason.
    if (!rows.empty() && currentCheque() > 0)
        reopenLinesQuietly();
}

void TfFRONT::tDownTimerTimer()
{
    // Leaves before the timer is stopped, so the ticks go on and the sweep resumes once the
    // connection is back.
    if (!DatabaseConnected())
        return;
    // Stopped while it works, so that a slow board or an open message does not pile ticks up.
    const bool wasActive = tDownTimer->isActive();
    tDownTimer->stop();
    try {
        StopDownTimer({}, {});
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
    if (wasActive)
        tDownTimer->start();
}

void TfFRONT::ShowBillardLeftTime()
{
    dataset::Query* l = lines();
    // The visible stop button serves as the sign that the current line has a count-down, as
    // SetTimerButtons last set it.
    if (!l || !l->isActive() || l->isEmpty() || l->value(QStringLiteral("ONLY_INFO_ID")).toInt() == 1 ||
        !given(l->value(QStringLiteral("ID"))) || !given(l->value(QStringLiteral("B_TB_ID"))) ||
        !btStopCountDown->isVisible())
        return;
    // The ID is read before the sweep, which may reload the lines and change the current one.
    const QVariant line = l->value(QStringLiteral("ID"));
    StopDownTimer({}, {});
    const double days = SqlExecValue(QStringLiteral("select CNT from GET_LEFT_BILLARD_TIME(:DT_ID)"), {line}).toDouble();
    // The database gives the rest as a fraction of a day: 0.0625 * 86400000 is 5400000 ms, shown
    // as 01:30:00.
    const QTime left = QTime(0, 0).addMSecs(static_cast<int>(days * 86400000.0));
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Information(dlg->GetMessage(QStringLiteral("billardlefttime")) + QLatin1Char(' ') +
                         left.toString(QStringLiteral("hh:mm:ss")));
}

void TfFRONT::SetTimerButtons()
{
    // The actions are null until buildBilliardButtons has run, so an early call does nothing.
    if (!acStartTimer || !DatabaseConnected())
        return;
    dataset::Query* l = lines();
    const bool has = l && l->isActive() && !l->isEmpty();
    const QVariant line = has ? l->value(QStringLiteral("ID")) : QVariant();
    const QVariant table = has ? l->value(QStringLiteral("B_TB_ID")) : QVariant();
    // Only a line with a table and a rounding value is played by time. For other lines all six
    // buttons are hidden and no timer query is sent.
    const bool timed = has && given(line) && given(table) && given(l->value(QStringLiteral("B_ROUND_TO")));
    bool running = false, counting = false, paused = false;
    if (timed) {
        const QVariant cheque = id(currentCheque());
        running = found("select first 1 1 from JOR_CHECKS_TIMERS CT, JOR_CHECKS_DT CD where CD.HD_ID = :CHECK_ID and "
                        "CD.B_TB_ID = :B_TB_ID and CD.ID = CT.CHECK_DT_ID and CT.OFF_TIME is null",
                        {cheque, table});
        // A running plain timer rules the other two states out, so they are not queried and stay
        // false.
        if (!running) {
            // "is distinct from 1" also lets null pass, so a timer that was not yet marked counts
            // as active. With "<> 1" the null would drop the row.
            counting = found("select first 1 1 from JOR_CHECKS_TIMERS CT, JOR_CHECKS_DT CD where CD.HD_ID = :HD_ID and "
                             "CD.B_TB_ID = :B_TB_ID and CD.ID = CT.CHECK_DT_ID and CT.OFF_TIME > current_timestamp and "
                             "CT.WAS_STOPED is distinct from 1 and CT.COUNT_DOWN_PAUSE is distinct from 1",
                             {cheque, table});
            paused = found("select first 1 1 from JOR_CHECKS_DT JCD, JOR_CHECKS_TIMERS T where JCD.HD_ID = :CHECK_ID "
                           "and JCD.B_TB_ID = :B_TB_ID and JCD.ID = T.CHECK_DT_ID and T.COUNT_DOWN_PAUSE = 1",
                           {cheque, table});
        }
    }
    // On an idle table both starts are shown and enabled. With a plain timer running, Stop Timer
    // replaces Start Timer and the count-down start is greyed. While a count-down runs, its stop
    // and Pause are shown and Start Timer is greyed. During a pause Resume is shown and the
    // count-down stop is greyed.
    setShown(acStartTimer, timed && !running && CAN_TIMER_ON_OFF);
    setOn(acStartTimer, timed && !counting && !paused && CAN_TIMER_ON_OFF);
    setShown(acStopTimer, timed && running && CAN_TIMER_ON_OFF);
    setShown(acStartCountDown, timed && !counting && !paused && CAN_DOWN_TIMER);
    setOn(acStartCountDown, timed && !running && !paused && CAN_DOWN_TIMER);
    setShown(acStopCountDown, timed && (counting || paused) && CAN_DOWN_TIMER);
    setOn(acStopCountDown, timed && counting);
    setShown(acStopPause, timed && paused);
    setShown(acStartPause, timed && counting && !paused);
    // The sweep of finished count-downs; it reloads the lines only when it stopped one.
    if (m_inTimerButtons || m_sweepHeld)
        return;
    // StopDownTimer may reload the lines, and a reload that refreshes these buttons would come
    // back here. The flag lets the inner call set the buttons without starting a second sweep.
    m_inTimerButtons = true;
    // The destructor clears the flag on each way out; left set, it would switch this sweep off for
    // good.
    struct Leave {
        bool& f;
        ~Leave() { f = false; }
    } leave{m_inTimerButtons};
    try {
        StopDownTimer({}, {});
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

void TfFRONT::RecalcBillardLines()
{
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || !m_lines || m_lines->isEmpty())
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select B_TB_ID, PRICE_GROUP_ID from FRONT_GET_BILLARD_DT_RECALC(:CHECK_ID)"), {id(cheque)},
                  rows);
    // Returns before commitWork, so a refresh with nothing to bill does not commit work that is
    // still in progress.
    if (rows.empty())
        return;
    commitWork();
    // The rows were read in full beforehand, so neither the commit nor the recalculation can
    // disturb the loop. Each row is one pair of table and price group.
    for (const auto& r : rows)
        SqlExecProcedure(QStringLiteral("RECALC_BILLARD"), {id(cheque), r.value(0), r.value(1)});
    reopenLinesQuietly();
}

void TfFRONT::billRunningTableNow()
{
    QVariant table, row, group;
    // Only the table is required here; the price group is passed on as the line has it.
    if (!billiardLine(table, row, group) || !given(table))
        return;
    const TTimerPause paused(tAutoCheckrefresh);
    try {
        commitWork();
        SqlExecProcedure(QStringLiteral("RECALC_BILLARD"), {id(currentCheque()), table, group});
        reopenLinesQuietly();
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

// --- the clock, the age and the refresh ---

void TfFRONT::tTimeTimer()
{
    if (!DatabaseConnected())
        return;
    // The server's clock is used, so the time agrees with that of other workstations and with the
    // cheque age below.
    lTime->setText(GetServerDateTime().toString(QStringLiteral("HH:mm")));
    tTime->setInterval(60000);
}

void TfFRONT::ShowCheckTimes()
{
    const std::int64_t cheque = currentCheque();
    // Fixed zeros replace the times of the cheque shown before, which would otherwise stay on
    // screen.
    if (cheque <= 0 || !FrontCheck()) {
        lDateTimeCreateCheck->setText(QStringLiteral("00.00.00 00:00:00"));
        lDateTimeExistenceTime->setText(QStringLiteral("00:00:00"));
        return;
    }
    const QDateTime created = FrontCheck()->DateTime();
    const QString createdText = created.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
    if (lDateTimeCreateCheck->text() != createdText)
        lDateTimeCreateCheck->setText(createdText);
    // Only the time of day of the age: it starts again after 24 hours.
    const qint64 ms = std::max<qint64>(0, created.msecsTo(GetServerDateTime())) % 86400000;
    lDateTimeExistenceTime->setText(QTime(0, 0).addMSecs(static_cast<int>(ms)).toString(QStringLiteral("hh:mm:ss")));
}

void TfFRONT::SetAutoRefresh(bool on)
{
    // Stopping first makes a call with false a plain switch-off and lets a call with true take up
    // changed options.
    tAutoCheckrefresh->stop();
    if (on && WsOptionInt(QStringLiteral("AUTO_REFRESH_CHECK")) == 1) {
        // The option is in seconds and the timer in milliseconds: 30 becomes 30000.
        tAutoCheckrefresh->setInterval(WsOptionInt(QStringLiteral("AUTO_REFRESH_CHECK_IDLE")) * 1000);
        // A window timer of interval 0 would fire at every idle turn of the event loop: an
        // interval of 0 means no refresh.
        if (tAutoCheckrefresh->interval() > 0)
            tAutoCheckrefresh->start();
    }
}

void TfFRONT::tAutoCheckrefreshTimer()
{
    if (!DatabaseConnected())
        return;
    // Stopped while it works, so a slow recalculation or an open error message does not meet the
    // next tick. The pause between two refreshes counts from the end of the work.
    tAutoCheckrefresh->stop();
    struct Again {
        QTimer* t;
        // Starts the timer again on each way out, also after an error, under the same rule for an
        // interval of 0 as in SetAutoRefresh.
        ~Again()
        {
            if (t->interval() > 0)
                t->start();
        }
    } again{tAutoCheckrefresh};
    try {
        ShowCheckTimes();
        RecalcBillardLines();
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

}  // namespace tarvik
