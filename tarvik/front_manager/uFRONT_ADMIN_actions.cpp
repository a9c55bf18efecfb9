// The administrator panel's functions: the windows it opens and the actions on the
// selected cheque of any waiter of the shift.
#include "tarvik/front_manager/uFRONT_ADMIN.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_DIV_CHEQUE.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front_manager/uFRONT_ADD_RESERV.h"
#include "tarvik/front_manager/uFRONT_EMPLOYEE.h"
#include "tarvik/front_manager/uFRONT_HOLDED_CHECKS.h"
#include "tarvik/front_manager/uFRONT_REPORTS.h"
#include "tarvik/front_manager/uFRONT_SHIFTS.h"
#include "tarvik/front_manager/uFRONT_TIMESHEET.h"
#include "tarvik/front_manager/uFRONT_TOP_STOP_LIST_EDITOR.h"
#include "tarvik/front_manager/uFRONT_ZIDIDU_CHANGES.h"

#include <QAction>
#include <QDialog>
#include <QPointer>

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// fbusy held for an action's duration, cleared on every way out.
struct BusyScope {
    bool& flag;
    explicit BusyScope(bool& f) : flag(f) { flag = true; }
    ~BusyScope() { flag = false; }
};

void warn(const char* key)
{
    if (TUDBDialogs* d = MainDialogs())
        d->Warning(d->GetMessage(QString::fromLatin1(key)));
}

QPointer<TfFRONT_SHIFTS>& shiftsWindow()
{
    static QPointer<TfFRONT_SHIFTS> w;
    return w;
}

QPointer<TfFRONT_REPORTS>& reportsWindow()
{
    static QPointer<TfFRONT_REPORTS> w;
    return w;
}

} // namespace

bool TfFRONT_ADMIN::idleChain(TfFRONT_TEMPLATE& window, const std::function<void()>& show)
{
    RestartAutoClose();
    StopAutoClose();
    window.RestartAutoClose();
    show();
    if (window.AutoCloseEnabled()) {
        RestartAutoClose();
        return true;
    }
    QMetaObject::invokeMethod(
        this, [this] { acCloseExecute(); }, Qt::QueuedConnection);
    return false;
}

QVariant TfFRONT_ADMIN::chooseFrontEmployee(const QString& sql, const TParams& params, const QString& key)
{
    return FrontUniversalSelect(id(0), sql, params, key, QStringLiteral("employee"));
}

void TfFRONT_ADMIN::showOrderScreen(const QVariant& employeeId, std::int64_t fastCheque)
{
    TfFRONT* screen = OrderScreen();
    screen->ensureCreated();
    const QVariant saved = CurrentSession().EmployeeID();
    if (given(employeeId))
        CurrentSession().setEmployeeID(employeeId);
    screen->CallType = TCallType::ctFront;
    screen->FastOpenCheck = fastCheque > 0;
    if (fastCheque > 0)
        EnsureFrontCheck().SetCurrID(fastCheque);
    struct Restore {
        TfFRONT* s;
        QVariant employee;
        ~Restore()
        {
            s->FastOpenCheck = false;
            CurrentSession().setEmployeeID(employee);
        }
    } restore{screen, saved};
    StopAutoClose();
    screen->RestartAutoClose();
    screen->exec();
    RestartAutoClose();
    if (!screen->AutoCloseEnabled())
        StopAutoClose();
    RefreshAll();
}

void TfFRONT_ADMIN::btFrontClick()
{
    if (Busy(false))
        return;
    RestartAutoClose();
    if (FrontSubdivisionID() <= 0) {
        ShowErrorMessage(QString::fromLatin1(kCashSubdivisionMissing));
        return;
    }
    if (!HasFrontRight(QStringLiteral("IS_FRONT_OPERATOR"))) {
        refreshLines();
        return;
    }
    StopAutoClose();
    if (WsOptionInt(QStringLiteral("FRONT_ASK_EMPLOYEE")) != 0) {
        const QVariant chosen =
            chooseFrontEmployee(QStringLiteral("select * from FRONT_ACTIVE_EMPLOYEE_S"), {}, QStringLiteral("ID"));
        if (!given(chosen) || chosen.toLongLong() == 0) {
            RestartAutoClose();
            return;
        }
        showOrderScreen(chosen, 0);
    } else {
        showOrderScreen(QVariant(), 0);
    }
}

void TfFRONT_ADMIN::dbgMasterDblClick()
{
    if (Busy(true))
        return;
    if (chequeValue("DOC_STATE").toInt() == 1 || WsOptionInt(QStringLiteral("FRONT_ASK_EMPLOYEE")) == 0)
        return;
    if (FrontSubdivisionID() <= 0) {
        ShowErrorMessage(QString::fromLatin1(kCashSubdivisionMissing));
        return;
    }
    if (!HasFrontRight(QStringLiteral("IS_FRONT_OPERATOR")))
        return;
    const std::int64_t cheque = currentCheque();
    StopAutoClose();
    const QVariant chosen = chooseFrontEmployee(QStringLiteral("select * from FRONT_ACTIVE_EMPLOYEE_S where ID = :ID"),
                                                {chequeValue("EMPLOYEE_ID")}, QStringLiteral("id"));
    if (!given(chosen) || chosen.toLongLong() == 0) {
        RestartAutoClose();
        return;
    }
    showOrderScreen(chosen, cheque);
}

void TfFRONT_ADMIN::GoToZididuCheck(const QVariant& employeeId, std::int64_t chequeId)
{
    if (WsOptionInt(QStringLiteral("FRONT_ASK_EMPLOYEE")) == 0)
        return;
    if (FrontSubdivisionID() <= 0) {
        ShowErrorMessage(QString::fromLatin1(kCashSubdivisionMissing));
        return;
    }
    if (!HasFrontRight(QStringLiteral("IS_FRONT_OPERATOR")))
        return;
    showOrderScreen(employeeId, chequeId);
    if (TfFRONT_ZIDIDU_CHANGES* w = TfFRONT_ZIDIDU_CHANGES::Current())
        w->close();
}

void TfFRONT_ADMIN::btShiftsClick()
{
    if (Busy(false) ||
        !(HasFrontRight(QStringLiteral("CAN_OPEN_SHIFTS")) || HasFrontRight(QStringLiteral("CAN_CLOSE_SHIFTS"))))
        return;
    if (!shiftsWindow()) {
        shiftsWindow() = new TfFRONT_SHIFTS(nullptr);
        shiftsWindow()->ensureCreated();
    }
    if (idleChain(*shiftsWindow(), [] { shiftsWindow()->exec(); })) {
        OpenChecks();
        RestartAutoClose();
    }
}

void TfFRONT_ADMIN::btReportsClick()
{
    if (Busy(false))
        return;
    if (!reportsWindow()) {
        reportsWindow() = new TfFRONT_REPORTS(nullptr);
        reportsWindow()->ensureCreated();
    }
    if (idleChain(*reportsWindow(), [] { reportsWindow()->exec(); }))
        RestartAutoClose();
}

void TfFRONT_ADMIN::btTimesheetClick()
{
    if (Busy(false))
        return;
    TfFRONT_TIMESHEET w(this);
    w.ensureCreated();
    w.exec();
}

void TfFRONT_ADMIN::btBackOfficeClick()
{
    if (Busy(false) || !HasFrontRight(QStringLiteral("IS_BACK_ALLOW")))
        return;
    done(1);
}

void TfFRONT_ADMIN::acEditReservExecute()
{
    if (!HasFrontRight(QStringLiteral("CAN_EDIT_RESERV")))
        return;
    try {
        if (TfFRONT_ADD_RESERV::EditReservs())
            OpenChecks();
    } catch (const std::exception& e) {
        // No open shift to attach to: the database says so.
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("noopenedshifts"), QString::fromUtf8(e.what()));
    }
}

void TfFRONT_ADMIN::acHoldedChecksExecute()
{
    if (!HasFrontRight(QStringLiteral("CAN_HOLDS_CHECK")))
        return;
    if (TfFRONT_HOLDED_CHECKS::ShowHoldedChecks())
        RefreshAll();
}

void TfFRONT_ADMIN::acEditStartStopListExecute()
{
    if (HasFrontRight(QStringLiteral("CAN_CHANGE_START_STOP_LIST")))
        TfFRONT_TOP_STOP_LIST_EDITOR::SetTopStopList();
}

void TfFRONT_ADMIN::acShowZididuChangesExecute()
{
    TfFRONT_ZIDIDU_CHANGES::ShowZididuChanges(QVariant(), TZididuCallType::ctZididuFrontAdmin);
}

// --- the selected cheque ---

void TfFRONT_ADMIN::bbtPayClick()
{
    if (Busy(true))
        return;
    RestartAutoClose();
    const std::int64_t cheque = currentCheque();
    if (SqlExecValue(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0) {
        OpenChecks();
        return;
    }
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    // A running table timer, and a count-down that is paused (its rest still to be
    // billed), both keep the cheque from being paid.
    if (ChequeHasRunningTimers(cheque) || ChequeHasPausedTimers(cheque)) {
        ShowErrorMessage(QStringLiteral("cantpaybtable"));
        return;
    }
    if (given(chequeValue("PRINT_TIME")) || !HasFrontRight(QStringLiteral("IS_PAYMENT")) || cheque <= 0)
        return;
    if (!setCheckBusy(true)) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    struct Release {
        TfFRONT_ADMIN* w;
        ~Release() { w->setCheckBusy(false); }
    } release{this};
    TfFRONT_PAYMENT& payment = FrontPayment();
    payment.CallType = TCallType::ctFront;
    idleChain(payment, [&payment] { payment.exec(); });
    RefreshAll();
}

void TfFRONT_ADMIN::bbtOrderClick()
{
    if (Busy(false))
        return;
    if (CheckBusy()) {
        warn("checkiswsbusy");
        return;
    }
    BusyScope busy(fbusy);
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_ORDER")))
        return;
    const std::int64_t cheque = currentCheque();
    SqlExecValue(QStringLiteral("execute procedure FRONT_SET_DEFAULT_COOK_STATE(:CHECK_ID, :STATUS_ID, :EMPLOYEE_ID, "
                                ":DATE_TIME)"),
                 {id(cheque), WsOption(QStringLiteral("DEFAULT_COOK_STATUS")), CurrentSession().EmployeeID(),
                  GetServerDateTime()});
    PrintCheck(cheque, 2, false, nullptr);
    refreshLines();
}

void TfFRONT_ADMIN::bbtRefuseClick()
{
    if (Busy(false))
        return;
    if (CheckBusy()) {
        warn("checkiswsbusy");
        return;
    }
    BusyScope busy(fbusy);
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_REFUSE"))) {
        warn("deniedreturn");
        return;
    }
    if (!HasFrontRight(QStringLiteral("CAN_REFUSE_AFTER_PREPRINT")) && given(chequeValue("PREPRINT_TIME"))) {
        warn("deniedreturnpreprint");
        return;
    }
    if (!HasFrontRight(QStringLiteral("CAN_REFUSE_AFTER_PRINT")) && given(chequeValue("PRINT_TIME"))) {
        warn("deniedreturnprint");
        return;
    }
    const std::int64_t cheque = currentCheque();
    SqlExecValue(QStringLiteral("execute procedure FRONT_SET_COOK_REFUSE(:CHECK_ID, :EMPLOYEE_ID)"),
                 {id(cheque), CurrentSession().EmployeeID()});
    PrintCheck(cheque, 3, false, nullptr);
    const int row = currentChequeRow();
    OpenChecks();
    selectCheque(row);
}

void TfFRONT_ADMIN::dbgDetailCellClick(int row, const QString& field)
{
    if (!field.toUpper().startsWith(QLatin1String("NEED_")) || !lines().isActive() || lines().rowCount() == 0 ||
        row < 0 || row >= lines().rowCount())
        return;
    const std::int64_t cheque = currentCheque();
    const bool markable = given(lineValue("ORDER_TIME")) && !given(lineValue("REFUSE_TIME")) &&
                          HasFrontRight(QStringLiteral("CAN_PRINT_REFUSE")) && CanModifyCheque(cheque);
    if (markable) {
        SetNeedRefuse(lineValue("ID").toLongLong(), lineValue("NEED_PRINT_REFUSE").toInt() > 0 ? 0 : 1);
        refreshLines();
        if (row < lines().rowCount())
            lines().moveTo(row);
        return;
    }
    if (given(SqlExecValue(QStringLiteral("select PREPRINT_TIME from JOR_CHECKS where ID = :ID"), {id(cheque)})) &&
        !HasFrontRight(QStringLiteral("CAN_REFUSE_AFTER_PREPRINT")))
        if (TUDBDialogs* d = MainDialogs())
            d->Information(d->GetMessage(QStringLiteral("deniedreturn")));
}

void TfFRONT_ADMIN::bbtDivClick()
{
    if (Busy(true))
        return;
    const std::int64_t cheque = currentCheque();
    if (!CanModifyCheque(cheque)) {
        warn("cantupdcheckafterpre");
        return;
    }
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    RestartAutoClose();
    if (cheque <= 0 || cheques().rowCount() == 0 || given(chequeValue("PRINT_TIME")) ||
        !HasFrontRight(QStringLiteral("CAN_DIV_CHEQUE")))
        return;
    TfFRONT_DIV_CHEQUE::Create();
    TfFRONT_DIV_CHEQUE& split = *FrontDivCheque();
    split.CallType = TCallType::ctFront;
    idleChain(split, [&split] { split.exec(); });
    RefreshAll();
}

void TfFRONT_ADMIN::bbtClientClick()
{
    if (Busy(true))
        return;
    const std::int64_t cheque = currentCheque();
    if (!HasFrontRight(QStringLiteral("CAN_MODIFY_AFTER_PREPRINT")) &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0)
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    RestartAutoClose();
    if (cheque <= 0 || cheques().rowCount() == 0 || given(chequeValue("PRINT_TIME")) ||
        !HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT")))
        return;
    const std::int64_t client = GetClientEx();
    if (client == 0)
        return;
    if (WsOptionInt(QStringLiteral("SHOW_BD_MSG")) != 0 &&
        SqlExecValue(QStringLiteral("Select first 1 1 from DIC_CLIENT DC where extract(month from BIRTHDAY) = "
                                    "extract(month from current_date) and extract(day from BIRTHDAY) = extract(day "
                                    "from current_date) and DC.ID = :CID"),
                     {id(client)})
                .toInt() == 1)
        if (TUDBDialogs* d = MainDialogs())
            d->Information(d->GetMessage(QStringLiteral("currclientbirthday")));
    SetClient(client);
    const int row = currentChequeRow();
    OpenChecks();
    selectCheque(row);
    lClient->setText(EnsureFrontCheck().ClientCodeName());
    const QVariantMap global =
        MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
    if (client != global.value(QStringLiteral("DEF_CLIENT")).toLongLong() &&
        WsOptionInt(QStringLiteral("PRINT_PRECHECK_AFTER_CHOICE_CLIENT")) != 0 &&
        HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")) &&
        (HasFrontRight(QStringLiteral("CAN_PREPRINT_WITHOUT_ORDER")) || !ChequeHasNotOrdered(cheque)))
        PrintCheck(cheque, 1, false, nullptr);
}

void TfFRONT_ADMIN::bbtTableClick()
{
    if (Busy(true))
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    RestartAutoClose();
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || cheques().rowCount() == 0 || given(chequeValue("PRINT_TIME")) ||
        !HasFrontRight(QStringLiteral("CAN_CHANGE_TABLE")))
        return;
    const QVariant table = GetTable(QVariant(), QStringLiteral("null"));
    if (!given(table) || table.toLongLong() == 0)
        return;
    SetTable(table.toLongLong());
    const int row = currentChequeRow();
    OpenChecks();
    selectCheque(row);
    if (WsOptionInt(QStringLiteral("FRONT_ASK_PERS_CNT")) == 1 &&
        HasFrontRight(QStringLiteral("CAN_CHANGE_PERSON_CNT")))
        ChangePersonsCnt(cheque);
}

void TfFRONT_ADMIN::btReprintExecute()
{
    if (Busy(false))
        return;
    if (cheques().rowCount() == 0 || stateFilter() == 2 || chequeValue("DOC_STATE").toInt() == 0)
        return;
    BusyScope busy(fbusy);
    TUDBDialogs* d = MainDialogs();
    if (!HasFrontRight(QStringLiteral("CAN_REPRINT")) || !d ||
        !d->Confirm(d->GetMessage(QStringLiteral("reprintconf"))))
        return;
    const std::int64_t cheque = currentCheque();
    {
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("update JOR_CHECKS set PRINT_CNT = PRINT_CNT + 1, PRINT_TIME = current_timestamp "
                                    "where ID = :ID"),
                     {id(cheque)}, tr.get());
        tr->commit();
    }
    PrintCheck(cheque, 0, false, nullptr);
}

void TfFRONT_ADMIN::acSetCheckDetailExcisesExecute()
{
    if (cheques().rowCount() == 0 || chequeValue("DOC_STATE").toInt() != 0 || !lines().isActive() ||
        lines().rowCount() == 0 || lineValue("ONLY_INFO_ID").toLongLong() != 0)
        return;
    TfFRONT_EXCISES_EDITOR::EditExcises(nullptr, lineValue("ID").toLongLong());
}

void TfFRONT_ADMIN::btEmployeeExecute()
{
    if (Busy(true))
        return;
    RestartAutoClose();
    if (cheques().rowCount() == 0 || given(chequeValue("PRINT_TIME")))
        return;
    StopAutoClose();
    TfFRONT_EMPLOYEE& employees = TfFRONT_EMPLOYEE::Global();
    idleChain(employees, [&employees] { employees.exec(); });
}

} // namespace tarvik
