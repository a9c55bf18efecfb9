// The order screen's commands on the current cheque: new, delete, kitchen order,
// pre-cheque, pay, table, split and service charge. Each runs the screen's guards first;
// connectChequeCommands wires the actions.
#include "common/dataset/query.h"
#include "common/logging/logs.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/pay_check.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_DIV_CHEQUE.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace tarvik {

namespace {

using front_values::asId;
using front_values::given;
using front_values::id;

bool right(const char* name)
{
    return HasFrontRight(QString::fromLatin1(name));
}

// A field of the screen's current line; Null without a line or such a field.
QVariant lineValue(dataset::Query* l, const char* name)
{
    // The open and empty tests come first, so value() is asked only of a row that exists. In every
    // other case the caller gets an invalid QVariant instead of an exception.
    const QString field = QString::fromLatin1(name);
    if (!l || !l->isActive() || l->isEmpty() || !l->hasField(field))
        return {};
    return l->value(field);
}

// Zero when there is no cheque object. Callers test for <= 0, which covers this case and an object
// whose ID is not a saved cheque's.
std::int64_t currentCheque()
{
    return FrontCheck() ? FrontCheck()->ID() : 0;
}

// The lock test every cheque command makes: true (after the message) when another
// workstation holds the cheque.
bool heldElsewhere(const TfFRONT& screen)
{
    if (!screen.CheckBusy())
        return false;
    ShowErrorMessage(QStringLiteral("checkiswsbusy"));
    return true;
}

// Holds the screen's busy flag for one scope, so an early return or an exception clears it too.
// The destructor passes false without regard to the earlier state, so commands make one only after
// CheckFormBusy has let them through.
struct Busy {
    TfFRONT& screen;
    explicit Busy(TfFRONT& s) : screen(s) { screen.SetFormBusy(true); }
    ~Busy() { screen.SetFormBusy(false); }
};

}  // namespace

// A timer runs while it has no off time or one still ahead by the database's clock: with an off
// time of 21:00 it runs at 20:59 and is over at 21:00. The query gives one row or none, so only
// the presence of a value is tested.
bool ChequeHasRunningTimers(std::int64_t chequeId)
{
    return given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT CD, JOR_CHECKS_TIMERS CT where CD.HD_ID "
                                             "= :HD_ID and CD.ID = CT.CHECK_DT_ID and (CT.OFF_TIME is null or CT.OFF_TIME > "
                                             "current_timestamp)"),
                              {id(chequeId)}));
}

// Asked beside the running test before payment, because a line with a paused countdown must hold
// the cheque back whatever its OFF_TIME says.
bool ChequeHasPausedTimers(std::int64_t chequeId)
{
    return given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT CD, JOR_CHECKS_TIMERS CT where CD.HD_ID "
                                             "= :HD_ID and CD.ID = CT.CHECK_DT_ID and CT.COUNT_DOWN_PAUSE = 1"),
                              {id(chequeId)}));
}

// To be called once for a screen: a second call would connect the actions again and run each
// command twice a press. With this as the context object the connections end with the screen.
void TfFRONT::connectChequeCommands()
{
    connect(btNew, &QAction::triggered, this, [this] { btNewExecute(); });
    connect(btTable, &QAction::triggered, this, [this] { btTableExecute(); });
    connect(btPreCheck, &QAction::triggered, this, [this] { bbtPreCheckClick(); });
    connect(btPay, &QAction::triggered, this, [this] { btPayExecute(); });
    connect(btOrder, &QAction::triggered, this, [this] { btOrderExecute(); });
    connect(btService, &QAction::triggered, this, [this] { btServiceExecute(); });
    connect(btDelCheck, &QAction::triggered, this, [this] { btDelCheckClick(); });
    connect(btDiv, &QAction::triggered, this, [this] { btDivExecute(); });
}

// Counts the cheques without a single line among those the procedure gives for this user, shift
// and employee. It reads in the work transaction, so lines written there but not yet committed
// already make a cheque non-empty.
int TfFRONT::GetEmptyChecksCount()
{
    return SqlExecValue(QStringLiteral("select count(*) from Z$JOR_CHECKS_S_FF(:USER_ID, null, null, null, null, "
                                       ":SHIFTS_ID, :EMPLOYEE_ID) HD where not exists (select 1 from JOR_CHECKS_DT DT "
                                       "where DT.HD_ID = HD.ID)"),
                        {id(CurrentSession().UserID()), id(GetLastOpenShiftID(0, FrontSubdivisionID())),
                         CurrentSession().EmployeeID()},
                        workTransaction())
        .toInt();
}

void TfFRONT::btNewExecute()
{
    if (CheckFormBusy())
        return;
    RestartAutoClose();
    const int empty = GetEmptyChecksCount();
    if (!right("CAN_ADD_CHEQUE"))
        return;
    const int limit = WsOptionInt(QStringLiteral("MAX_EMPTY_CHEQUES"));
    TUDBDialogs* dlg = MainDialogs();
    // The limit counts the empty cheques that exist before the press: with a limit of 3, two empty
    // ones still allow a third, and three end in the message below. A limit of 0 refuses every new
    // cheque.
    if (empty < limit) {
        // The question comes only when an empty cheque already exists. Without a dialogs object
        // the answer counts as no.
        if (empty != 0 && WsOptionInt(QStringLiteral("CONFIRM_ON_TWO_EMPTY_CHEQUES")) != 0 &&
            !(dlg && dlg->WarningConfirm(FormatMessageArgs(dlg->GetMessage(QStringLiteral("emptyconfirm")), {empty}))))
            return;
        std::int64_t newId = 0;
        if (CreateCheque(newId))
            PaintChecks(newId);
        return;
    }
    if (dlg)
        dlg->Error(FormatMessageArgs(dlg->GetMessage(QStringLiteral("maxemptylimit")), {empty, limit}));
}

void TfFRONT::btDelCheckClick()
{
    if (CheckFormBusy() || heldElsewhere(*this) || !CanChangeCheck())
        return;
    RestartAutoClose();
    const std::int64_t cheque = currentCheque();
    // Any timer row on the cheque's lines blocks deletion, also one that has ended, so this test
    // is wider than ChequeHasRunningTimers. These refusals return before anything is logged or
    // changed.
    if (cheque <= 0 ||
        given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT JCD, JOR_CHECKS_TIMERS JCT where "
                                          "JCD.HD_ID = :HD_ID and JCT.CHECK_DT_ID = JCD.ID"),
                           {id(cheque)})) ||
        !right("CAN_DEL_CHEQUE") || !CanModifyCheque(cheque))
        return;
    const bool hasLines =
        given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where HD_ID = :ID"), {id(cheque)}));
    // The whole cheque goes unless DEL_CHEQUE_POS is 1 and lines exist. With the option at 1, a
    // cheque of two lines takes three presses: one for each line and a last one for the empty
    // cheque.
    if (WsOptionInt(QStringLiteral("DEL_CHEQUE_POS")) != 1 || !hasLines) {
        if (!HasCommandLineSwitch(QStringLiteral("debug")) && !ShowConfirmMessage(QStringLiteral("confirmdelcheque")))
            return;
        LogPayCheckStep(QStringLiteral("Delete check, id=") + QString::number(cheque), 2);
        try {
            // The procedure is not given the work transaction, so pending work is committed first
            // for it to find. The commit stands inside the try, so its failure is reported the
            // same way and the cheque is not deleted.
            commitWork();
            SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_D"), {id(cheque)});
        } catch (const std::exception& e) {
            const QString text = QString::fromUtf8(e.what());
            if (!ShowRaisedDBError(text, {}, &e))
                ShowErrorMessage(QStringLiteral("cantdndnode"), text);
            return;
        }
        // The current ID is cleared before the repaint, so nothing goes on working with the ID of
        // a deleted cheque.
        EnsureFrontCheck().SetCurrID(0);
        PaintChecks(0);
        return;
    }
    // Only the current line goes.
    if (!m_lines || m_lines->isEmpty())
        return;
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    const std::int64_t goods = asId(m_lines->value(QStringLiteral("GOODS_ID")));
    // Lines that are for information only, or that already have an ORDER_TIME, stay. The service
    // charge line can go only while btService is visible; goods > 0 keeps a line without goods
    // from matching an unset service ID.
    if (asId(m_lines->value(QStringLiteral("ONLY_INFO_ID"))) == 1 || given(m_lines->value(QStringLiteral("ORDER_TIME"))) ||
        !right("CAN_DEL_RECORD") || (goods > 0 && goods == FrontServiceGoodsID() && !btService->isVisible()))
        return;
    LogPayCheckStep(QStringLiteral("Delete check position, id=") + QString::number(line), 1);
    fbsql::Transaction* tr = workTransaction();
    try {
        SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(line)}, tr);
        commitWork();
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
        // The dataset is closed before its transaction ends, as in btServiceExecute. Under
        // NoCommit there is no rollback, since it would also undo whatever else that transaction
        // holds.
        if (!NoCommit && tr->isActive()) {
            if (m_lines)
                m_lines->close();
            tr->rollback();
        }
        PaintChecks(cheque);
        return;
    }
    RefreshCheckButton(cheque);
    // The deleted line cannot be selected again, so -1 is passed instead of an ID.
    reloadLines(-1);
}

void TfFRONT::btOrderExecute()
{
    if (CheckFormBusy() || heldElsewhere(*this))
        return;
    Busy busy(*this);
    RestartAutoClose();
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || !right("CAN_PRINT_ORDER"))
        return;
    // The call centre, and a caller that keeps the lines in its own transaction (the hotel's
    // guest cheque), order in the screen's transaction: the lines are not committed yet.
    fbsql::Transaction* tr = callersWork();
    // Without a caller's transaction OrderToKitchen gets a null one, so the pending lines must be
    // committed for it to find them.
    if (!tr)
        commitWork();
    OrderToKitchen(cheque, tr);
    // The argument is worked out before the reload replaces the rows, so the same line can become
    // current again.
    reloadLines(m_lines && !m_lines->isEmpty() ? asId(m_lines->value(QStringLiteral("ID"))) : -1);
}

void TfFRONT::bbtPreCheckClick()
{
    if (CheckFormBusy() || heldElsewhere(*this) || !CheckIsExpeditor(0))
        return;
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0)
        return;
    // Without the reprint right only a first pre-cheque is allowed: a PREPRINT_CNT of 0 goes on, 1
    // or more gives the warning. A null count reads as 0.
    if (!right("CAN_REPRINT_PREPRINT") &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("cantreprintpreprint")));
        return;
    }
    // The menu is found again by its object name, so repeated presses share one child menu instead
    // of adding a new one each time.
    auto* models = findChild<QMenu*>(QStringLiteral("pmModels"));
    if (!models) {
        models = new QMenu(this);
        models->setObjectName(QStringLiteral("pmModels"));
    }
    // A true result ends the press here, before the screen is marked busy and before the counter
    // is raised.
    if (GetPrecheckPrintID(models))
        return;
    {
        Busy busy(*this);
        fbsql::Transaction* tr = callersWork();
        if (!tr)
            commitWork();
        // The counter rises only after PrintPreCheck reports success, and in the transaction the
        // print was given. After a failed first print it is still 0, so the reprint guard above
        // lets the user try again.
        if (PrintPreCheck(tr, -1)) {
            SqlExecValue(QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                        "current_timestamp where ID = :ID"),
                         {id(cheque)}, tr);
            reloadLines(-1);
        }
    }
    RefreshCheckButton(cheque);
}

void TfFRONT::btPayExecute()
{
    if (CheckFormBusy())
        return;
    CloseScanners(BComList);
    // Nothing of the screen's own refreshes the cheque while the payment works on it.
    const TTimerPause refreshPaused(tAutoCheckrefresh);
    tAutoWeight->stop();
    // Declared before the guards, so each return below opens the scanners again. Whether weighing
    // restarts depends on FAutoWeight, not on whether the timer was running before the stop.
    struct Reopen {
        TfFRONT& s;
        ~Reopen()
        {
            OpenScanners(s.BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
            if (s.FAutoWeight)
                s.tAutoWeight->start();
        }
    } reopen{*this};
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || heldElsewhere(*this))
        return;
    if (ChequeHasRunningTimers(cheque) || ChequeHasPausedTimers(cheque)) {
        ShowErrorMessage(QStringLiteral("cantpaybtable"));
        return;
    }
    // The current line for the billiard log, before the commit below closes the lines.
    const QVariant lineId = lineValue(lines(), "ID"), lineTable = lineValue(lines(), "B_TB_ID"),
                   lineGroup = lineValue(lines(), "PRICE_GROUP_ID"), linePriceRow = lineValue(lines(), "CODE");
    // The lines the payment window reads must be in the database, and the strip shows the
    // cheque as it stands afterwards, also when the payment failed.
    commitWork();
    struct Settle {
        TfFRONT& s;
        std::int64_t cheque;
        ~Settle()
        {
            s.setCheckBusy(false);
            s.SetFormBusy(false);
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program; a failed commit or repaint is shown instead.
            try {
                s.commitWork();
                s.PaintChecks(cheque);
            } catch (const std::exception& e) {
                ShowCaughtError(e);
            }
        }
    };
    SetFormBusy(true);
    // Settle is made only once the lock is held. On this failure just the form flag is cleared,
    // and no lock is released that this screen did not get.
    if (!setCheckBusy(true)) {
        SetFormBusy(false);
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    // Locals are destroyed in reverse order: Settle first frees the cheque, commits and repaints,
    // then Reopen starts the devices, and the refresh pause ends last.
    Settle settle{*this, cheque};
    // Read after the lock is taken, so a state set by another workstation in the meantime is
    // noticed. Settle still repaints the cheque on this return.
    if (SqlExecValue(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0)
        return;
    RestartAutoClose();
    if (right("IS_PAYMENT")) {
        WriteBillardLog(lineTable, lineGroup, true, QStringLiteral("pay check"), linePriceRow, id(cheque), lineId);
        // Empty text without details writes an empty line, which sets this entry apart from the
        // next.
        WriteBillardLog({}, {}, false, {}, {}, {});
    }
    if (WsOptionInt(QStringLiteral("FRONT_AUTO_PAY")) != 0) {
        // Fiscal needs both conditions: at least one unprinted goods row with a fiscal device, and
        // F_USE_DEFAULT at 1.
        const bool fiscal =
            given(SqlExecValue(QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) "
                                              "where ALREADY_PRINTED = 0 and FISCAL_DEVICE_ID is not null and "
                                              "FISCAL_DEVICE_ID > 0"),
                               {id(cheque), id(CurrentSession().WSID())})) &&
            WsOptionInt(QStringLiteral("F_USE_DEFAULT")) == 1;
        AutoPayCurrentCheque(fiscal);
        return;
    }
    TfFRONT_PAYMENT& payment = FrontPayment();
    payment.CallType = CallType;
    // The screen's own idle countdown stops while the payment window runs its own. If that window
    // timed out, closing this screen is queued, so it runs from the event loop after the guards of
    // this method have finished.
    StopAutoClose();
    payment.RestartAutoClose();
    payment.exec();
    // The idle chain: a payment window that closed itself by idleness closes this one too.
    if (payment.AutoCloseEnabled())
        RestartAutoClose();
    else
        QMetaObject::invokeMethod(this, [this] { acClose->trigger(); }, Qt::QueuedConnection);
}

// The detailed form puts the IDs before the text, as in
// EmployeeID=7,CheckID=120,dtid=null,BillardID=3,PriceGroupID=2,PriceListID=55==>pay check. Empty
// text gets no such prefix even when details are asked for.
void TfFRONT::WriteBillardLog(const QVariant& table, const QVariant& priceGroup, bool detailed, const QString& text,
                              const QVariant& priceListRow, const QVariant& cheque,
                              const std::optional<QVariant>& givenLine)
{
    if (WsOptionInt(QStringLiteral("BILLARD_LOG_BUTTONS")) == 0)
        return;
    QString line = text;
    if (detailed && !text.isEmpty()) {
        const auto shown = [](const QVariant& v) { return given(v) ? v.toString() : QStringLiteral("null"); };
        // An absent givenLine means the current line, while a given Null is logged as null.
        // btPayExecute passes the line it saved, because its commit has closed the lines by then.
        const QVariant lineId = givenLine ? *givenLine : lineValue(lines(), "ID");
        line = QStringLiteral("EmployeeID=") + shown(CurrentSession().EmployeeID()) + QStringLiteral(",CheckID=") +
               shown(cheque) + QStringLiteral(",dtid=") + shown(lineId) + QStringLiteral(",BillardID=") + shown(table) +
               QStringLiteral(",PriceGroupID=") + shown(priceGroup) + QStringLiteral(",PriceListID=") +
               shown(priceListRow) + QStringLiteral("==>") + text;
    }
    WriteLogLine(line, QStringLiteral("BillardEvents"));
}

void TfFRONT::btTableExecute()
{
    if (CheckFormBusy() || !CanChangeCheck() || heldElsewhere(*this))
        return;
    RestartAutoClose();
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || !right("CAN_CHANGE_TABLE"))
        return;
    const std::int64_t table = asId(GetTable(id(FrontCheck()->TableID()), QStringLiteral("null")));
    if (table <= 0)
        return;
    SetTable(table);
    // The label takes its name from the cheque object, so it must follow SetTable.
    lDBTable->setText(FrontCheck()->TableName());
    RefreshCheckButton(cheque);
    reloadLines(-1);
    if (WsOptionInt(QStringLiteral("FRONT_ASK_PERS_CNT")) == 1 && right("CAN_CHANGE_PERSON_CNT"))
        btChangePersCnt->trigger();
}

void TfFRONT::btDivExecute()
{
    if (CheckFormBusy())
        return;
    const std::int64_t cheque = currentCheque();
    if (!CanModifyCheque(cheque)) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("cantupdcheckafterpre")));
        return;
    }
    if (heldElsewhere(*this))
        return;
    RestartAutoClose();
    if (cheque <= 0 || !right("CAN_DIV_CHEQUE"))
        return;
    // The split window is handed no transaction, so pending lines are committed before it opens.
    commitWork();
    TfFRONT_DIV_CHEQUE::Create();
    TfFRONT_DIV_CHEQUE& split = *FrontDivCheque();
    split.CallType = CallType;
    StopAutoClose();
    split.exec();
    PaintChecks(cheque);
    // The idle chain: a split window that closed itself by idleness closes this one too.
    if (split.AutoCloseEnabled())
        RestartAutoClose();
    else
        QMetaObject::invokeMethod(this, [this] { acClose->trigger(); }, Qt::QueuedConnection);
}

void TfFRONT::btServiceExecute()
{
    if (heldElsewhere(*this))
        return;
    RestartAutoClose();
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0)
        return;
    fbsql::Transaction* tr = workTransaction();
    // The returned sum is not used: the call is made for its effect in the work transaction, which
    // the code below then commits.
    SqlExecValue(QStringLiteral("select SERVICE_SUM from CALC_SERVICE(:CHECK_ID, :SERVICE_PERCENT, :MODE_)"),
                 {id(cheque), QVariant(), 1}, tr);
    // Under NoCommit the charge stays pending in the transaction, except for a reservation, which
    // commits here. The lines are closed before the commit and SelectCheck reads them again.
    if ((!NoCommit || CallType == TCallType::ctReservation) && tr->isActive()) {
        if (m_lines)
            m_lines->close();
        tr->commit();
    }
    RefreshCheckButton(cheque);
    SelectCheck(cheque);
}

}  // namespace tarvik
