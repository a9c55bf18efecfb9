// The order screen's service commands that add no line: a cheque found by its table, the
// return of the current cheque, a client's deposit moved to another card, and cash put in
// or taken out of the workstation's takings.
#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/button_flow.h"
#include "tarvik/front/front_cash_document.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

namespace {

bool right(const char* name)
{
    return HasFrontRight(QString::fromLatin1(name));
}

// A card read through the code entry window, cleaned and resolved: the client id (-1 an
// unknown card, 0 an empty code).
std::int64_t clientOfCard(bool handEntry)
{
    // The return before the lookup keeps an empty code at 0, apart from an unknown card's -1. The
    // balance transfer treats both as a refusal, but passes a different handEntry value for each
    // of its two cards.
    QString uid;
    devices::CheckClientCode(TMainServices(nullptr, {}).GetCode(handEntry), uid);
    if (uid.isEmpty())
        return 0;
    return devices::GetClientIDByUID(uid);
}

// In SQL a sum over no rows is null, not 0, so the result must be tested with given before it is
// used. Rows of 100 in and 30 out, then 0 in and 20 out, give 70 - 20 = 50.
QVariant clientBalance(std::int64_t clientId)
{
    return SqlExecValue(QStringLiteral("select sum(SUMDOH - SUMVIT) from ACC_CLIENT_SALDO where CLIENT_ID = :CLIENT_ID"),
                        {id(clientId)});
}

}  // namespace

// Both values are filled by reference and count only when the result is true; the balance transfer
// stops on false before it writes.
bool TfFRONT::AskItemAndCentre(QVariant& item, QVariant& centre)
{
    return AskFrontItemAndCentre(item, centre);
}

// The buttons go before the screen's last one, Exit.
void TfFRONT::buildServiceCommands(TButtonFlow* commands)
{
    // The action is taken by reference so that the caller's pointer is set, but the inner lambda
    // captures its value. That matters for acFrontFP, a local variable that is gone when the
    // buttons later follow their actions.
    auto add = [&](QAction*& action, const char* name, const char* caption) {
        action = addFormAction(QString::fromLatin1(name));
        action->setText(QString::fromLatin1(caption));
        action->setProperty("Category", QStringLiteral("Front"));
        auto* b = new QPushButton(action->text(), this);
        b->setObjectName(QStringLiteral("bb") + QString::fromLatin1(name));
        b->setMinimumHeight(60);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, b, [b, action] {
            b->setVisible(action->isVisible());
            b->setEnabled(action->isEnabled());
            b->setText(action->text());
        });
        // Each button is put just before the last widget, so successive calls keep their order: By
        // table, then Cash, then Balance, with the last widget still last.
        commands->insertWidget(commands->count() - 1, b);
    };
    add(acFindCheck, "acFindCheck", "By table");
    add(btCreateCash, "btCreateCash", "Cash");
    add(acTransferClientBalance, "acTransferClientBalance", "Balance");
    add(acReturnByCheck, "acReturnByCheck", "Return by cheque");
    add(acFindClientByNIP, "acFindClientByNIP", "Tax number");
    add(acFindClientByPhone, "acFindClientByPhone", "Phone");
    // The command is shown only if a return window has been installed. Setting this after add
    // matters, since the button learns of it through the changed connection made there.
    acReturnByCheck->setVisible(static_cast<bool>(frontWindows().returnByCheque));
    QAction* acFrontFP = nullptr;
    add(acFrontFP, "acFrontFP", "Fiscal device");
    acFrontFP->setVisible(static_cast<bool>(frontWindows().showFiscalOperations));
    // The window, the form's state and the right are tested at each click, because only the first
    // of them decides visibility, and that was read once, at build time.
    connect(acFrontFP, &QAction::triggered, this, [this] {
        if (frontWindows().showFiscalOperations && !CheckFormBusy() && right("IS_FISCAL_OPERATOR"))
            frontWindows().showFiscalOperations(this);
    });
    // Hidden until SetCashOperations decides whether this user and workstation may see it.
    cbPrintCashToFp = new QCheckBox(QStringLiteral("Fiscal"), this);
    cbPrintCashToFp->setObjectName(QStringLiteral("cbPrintCashToFp"));
    cbPrintCashToFp->setVisible(false);
    commands->insertWidget(commands->count() - 1, cbPrintCashToFp);
    connect(acFindCheck, &QAction::triggered, this, [this] { acFindCheckExecute(); });
    connect(btCreateCash, &QAction::triggered, this, [this] { acCreateCashExecute(); });
    connect(acTransferClientBalance, &QAction::triggered, this, [this] { acTransferClientBalanceExecute(); });
    connect(acReturnByCheck, &QAction::triggered, this, [this] { acReturnByCheckExecute(); });
    connect(acFindClientByNIP, &QAction::triggered, this, [this] { acFindClientByNIPExecute(); });
    connect(acFindClientByPhone, &QAction::triggered, this, [this] { acFindClientByPhoneExecute(); });
    // The entries are connected as they stand now, so the menu must be filled before this method
    // runs; an entry added later would not reach CashClick.
    for (QAction* item : pmOpertions->actions())
        connect(item, &QAction::triggered, this, [this, item] { CashClick(item); });
    popupCashOperations = [](QMenu* menu) { return menu->exec(QCursor::pos()); };
    // The order screen's return runs its own tests before the common one.
    if (acReturn) {
        // A null slot drops every connection from this signal to the screen. Otherwise an
        // inherited handler would run beside the new one, which calls the common return itself
        // after its tests.
        disconnect(acReturn, &QAction::triggered, this, nullptr);
        connect(acReturn, &QAction::triggered, this, [this] { acReturnFrontExecute(); });
        auto* b = new QPushButton(acReturn->text(), this);
        b->setObjectName(QStringLiteral("bbacReturn"));
        b->setMinimumHeight(60);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, acReturn, &QAction::trigger);
        connect(acReturn, &QAction::changed, b, [this, b] {
            b->setVisible(acReturn->isVisible());
            b->setEnabled(acReturn->isEnabled());
            b->setText(acReturn->text());
        });
        // The changed connection reports only later changes, so the present visibility is copied
        // once by hand.
        b->setVisible(acReturn->isVisible());
        commands->insertWidget(commands->count() - 1, b);
    }
}

// --- a cheque by its table ---

void TfFRONT::acFindCheckExecute()
{
    if (CheckFormBusy())
        return;
    // Zero means that no table was chosen, and the command ends without a message.
    const std::int64_t table = asId(GetTable(QVariant(), QStringLiteral("null")));
    if (table == 0)
        return;
    const QVariant shift = id(GetLastOpenShiftID(0, FrontSubdivisionID()));
    const QVariant user = id(CurrentSession().UserID()), employee = CurrentSession().EmployeeID();
    TResults rows;
    // The values are bound by position, and the two queries of this method order them differently:
    // here the shift comes before the employee, in the selection below the employee comes first. A
    // change to one list must not be copied blindly to the other.
    SqlSelectRows(QStringLiteral("select ID from Z$FRONT_FIND_CHECKS_BY_TABLE(:USER_ID, :SHIFT_ID, :EMPLOYEE_ID, :TABLE_ID)"),
                  {user, shift, employee, id(table)}, rows);
    // With no cheque found, the table's name is read only to word the warning, which puts it in
    // quotes between two translated phrases.
    if (rows.empty()) {
        const QString name =
            SqlExecValue(QStringLiteral("select NAME from DIC_TABLES where ID = :ID"), {id(table)}).toString();
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("onchecked")) + QStringLiteral(" \"") + name +
                         QStringLiteral("\" ") + dlg->GetMessage(QStringLiteral("noyourschecks")));
        return;
    }
    // A single cheque is opened at once; the selection window appears only for two or more.
    if (rows.size() == 1) {
        PaintChecks(asId(rows.front().value(0)));
        return;
    }
    const std::int64_t chosen = asId(FrontUniversalSelect(
        QVariant(), QStringLiteral("select * FROM FRONT_UNIVERSAL_CHECKS_BY_TABLE(:USER_ID, :EMPLOYEE_ID, :SHIFTS_ID, :TABLE_ID)"),
        {user, employee, shift, id(table)}, QStringLiteral("ID"), QStringLiteral("cheques2")));
    // Leaving the selection without a choice gives 0, and the strip stays as it was.
    if (chosen != 0)
        PaintChecks(chosen);
}

// --- the return ---

void TfFRONT::acReturnFrontExecute()
{
    // The ID is 0 without a cheque object, so passing the test below also guarantees that
    // FrontCheck() can be dereferenced further down.
    const std::int64_t cheque = FrontCheck() ? FrontCheck()->ID() : 0;
    if (CheckFormBusy() || cheque <= 0 || !right("CAN_RETURN"))
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    // The flag is raised only after this command's own busy test. Free lowers it on each refusal,
    // on success and when a query throws, so the form can't stay locked.
    SetFormBusy(true);
    struct Free {
        TfFRONT& s;
        ~Free() { s.SetFormBusy(false); }
    } free{*this};
    // The line query runs only for a cheque with a table, thanks to the short circuit. A single
    // line with B_TB_ID filled is enough to refuse the return.
    if (FrontCheck()->GetTableID() > 0 &&
        given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT CD where CD.HD_ID = :HD_ID and CD.B_TB_ID "
                                          "is not null"),
                           {id(cheque)}))) {
        ShowErrorMessage(QStringLiteral("cantreturnethtable"));
        return;
    }
    // One line with an ORDER_TIME blocks the return of the whole cheque. Both refusals come before
    // the confirmation, so the user is not asked about a return that can't go ahead.
    if (given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT CD where CD.HD_ID = :HD_ID and "
                                          "CD.ORDER_TIME is not null"),
                           {id(cheque)}))) {
        ShowErrorMessage(QStringLiteral("cantreturnorder"));
        return;
    }
    if (!ShowConfirmMessage(QStringLiteral("returnconf")))
        return;
    // Pending work is committed first, so the common return starts after it. The qualified call
    // picks the base class's method, and the strip is then repainted with no particular cheque
    // asked for.
    commitWork();
    TfFRONT_TEMPLATE::acReturnExecute();
    PaintChecks(0);
}

// --- a deposit moved to another card ---

void TfFRONT::acReturnByCheckExecute()
{
    // The hidden button is not the only protection: calling an empty std::function would throw, so
    // the window is tested here too.
    if (!frontWindows().returnByCheque)
        return;
    // The automatic weighing rests while the return window is up.
    const bool weighing = tAutoWeight && tAutoWeight->isActive();
    if (weighing)
        tAutoWeight->stop();
    // The timer starts again even if the window throws, but only if it was running before, so
    // weighing that was off stays off. A restarted QTimer counts a full interval.
    const auto resume = qScopeGuard([this, weighing] {
        if (weighing)
            tAutoWeight->start();
    });
    frontWindows().returnByCheque();
}

void TfFRONT::acTransferClientBalanceExecute()
{
    // The order of the cards sets the direction: the first gives the balance, the second receives
    // it. Nothing is written until both are known, the balance is positive and the item and centre
    // are chosen.
    ShowInfoMessage(QStringLiteral("scanoldclientcard"));
    const std::int64_t oldClient = clientOfCard(true);
    if (oldClient <= 0) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("clientnotfound")));
        return;
    }
    ShowInfoMessage(QStringLiteral("scannewclientcard"));
    const std::int64_t newClient = clientOfCard(false);
    if (newClient <= 0) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("clientnotfound")));
        return;
    }
    const QVariant balance = clientBalance(oldClient);
    // Null, zero and negative balances all end here: 50 goes on, while 0 and -20 get the message.
    if (!given(balance) || balance.toDouble() <= 0) {
        ShowInfoMessage(QStringLiteral("clientsaldozero"));
        return;
    }
    // The same card read twice ends quietly, as there is nothing to move. This follows the balance
    // test, so an empty card read twice still gets the message about its balance.
    if (oldClient == newClient)
        return;
    QVariant item, centre;
    if (!AskItemAndCentre(item, centre))
        return;
    try {
        // The balance read above goes in whole as the sum; a partial transfer is not offered. An
        // error returns before the confirmation, so that message appears only after the procedure
        // has succeeded.
        SqlExecValue(QStringLiteral("execute procedure MOVE_CLIENT_SALDO(:OLD_CLIENT_ID, :NEW_CLIENT_ID, :SALDO_SUM, "
                                    ":CENTER_RESPONSIBLE_ID, :IO_ITEM_ID)"),
                     {id(oldClient), id(newClient), balance, centre, item});
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return;
    }
    ShowInfoMessage(QStringLiteral("transfersaldoconfirmed"));
}

// --- cash in and out ---

void TfFRONT::SetCashOperations()
{
    const bool mayCreate = right("CAN_OFFICIANT_CREATE_CASH");
    const bool fiscalOption = WsOptionInt(QStringLiteral("CASH_PRINT_FP")) != 0;
    // Three conditions must hold together: the right to create cash documents, an F_MODEL above 0
    // and a nonzero CASH_PRINT_FP. With F_MODEL at 0 the box is hidden whatever the other two say.
    const bool printVisible = mayCreate && WsOptionInt(QStringLiteral("F_MODEL")) > 0 && fiscalOption;
    cbPrintCashToFp->setVisible(printVisible);
    // A user without this further right still sees the box, and so the setting in force, but can't
    // change it.
    cbPrintCashToFp->setEnabled(printVisible && right("CAN_CHANGE_PRINT_CASH_FP"));
    btCreateCash->setVisible(mayCreate);
    btCreateCash->setEnabled(mayCreate);
    if (!mayCreate)
        return;
    cbPrintCashToFp->setChecked(WsOptionInt(QStringLiteral("CASH_PRINT_FP_DEF")) != 0 && fiscalOption);
    // Entries are looked up by object name, and one that is absent is skipped. The visibility set
    // here also steers acCreateCashExecute, which counts the visible entries.
    for (const auto& [name, key] :
         {std::pair{"miIncomFromOrg", "CAN_ORG_IN"}, std::pair{"miOutcomToOrg", "CAN_ORG_OUT"},
          std::pair{"miIncomFromEmployee", "CAN_EMPLOYEE_IN"}, std::pair{"miOutcomToEmployee", "CAN_EMPLOYEE_OUT"},
          std::pair{"miIncomFromClient", "CAN_CLIENT_IN"}, std::pair{"miOutcomToClient", "CAN_CLIENT_OUT"},
          std::pair{"miIncomFromSubdiv", "CAN_SUBDIV_IN"}, std::pair{"miOutcomToSubdiv", "CAN_SUBDIV_OUT"}})
        if (auto* item = pmOpertions->findChild<QAction*>(QString::fromLatin1(name))) {
            item->setVisible(right(key));
            item->setEnabled(right(key));
        }
}

void TfFRONT::acCreateCashExecute()
{
    QList<QAction*> shown;
    for (QAction* item : pmOpertions->actions())
        if (item->isVisible())
            shown << item;
    // With one permitted operation the menu would offer no choice, so that operation runs
    // directly. With none visible the command does nothing.
    if (shown.size() == 1) {
        CashClick(shown.front());
        return;
    }
    if (shown.size() > 1 && popupCashOperations)
        if (QAction* chosen = popupCashOperations(pmOpertions))
            chosen->trigger();
}

void TfFRONT::CashClick(QAction* item)
{
    // The tooltip holds the operation as two digits, kind first and direction second, the reverse
    // of CashOperation's parameters. A tooltip of "21" becomes CashOperation(1, 2): direction 1,
    // kind 2. Text of another length is ignored.
    const QString code = item->toolTip();
    if (code.size() != 2)
        return;
    CashOperation(code.at(1).digitValue(), code.at(0).digitValue());
}

// The draft goes by reference through the question, the posting and the printing. The result is
// false when the user declines or the posting gives no document, and in both cases the print box
// keeps its tick.
bool TfFRONT::CashOperation(int direction, int kind)
{
    TFrontCashDraft draft;
    draft.direction = direction;
    draft.kind = kind;
    if (!AskFrontCashDocument(*this, draft))
        return false;
    const std::int64_t doc = PostFrontCashDocument(draft);
    if (doc == 0)
        return false;
    // Printing needs the ID of the posted document, so it can't come earlier.
    if (cbPrintCashToFp->isChecked())
        PrintFrontCashDocument(draft, doc);
    // The box goes back to its default after a posted document, so a user's change of it holds for
    // one operation only.
    cbPrintCashToFp->setChecked(FrontCashPrintsByDefault());
    return true;
}

}  // namespace tarvik
