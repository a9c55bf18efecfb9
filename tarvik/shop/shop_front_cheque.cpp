// The shop screen's actions on the open cheque as a whole: hold and restore, deletion,
// the pay type with its rounding, the free return and the gate to the senior-cashier
// window.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/shop/shop_acting_user.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QTimer>

namespace tarvik {

namespace {

// std::int64_t is a different built-in type on different platforms; the conversion gives the
// variant one fixed type.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// Without a dialog object the answer is no, so a step that needs consent is not taken.
bool confirm(const char* key)
{
    TUDBDialogs* d = MainDialogs();
    return d && d->Confirm(d->GetMessage(QString::fromLatin1(key)));
}

} // namespace

void TfSHOP_FRONT::acHOLDExecute()
{
    weighingOff();
    try {
        HoldOrRestoreCheque();
    } catch (const std::exception& e) {
        showStepError(e);
    }
    // The catch does not rethrow, so the step is finished after an error as well.
    finishStep();
}

void TfSHOP_FRONT::HoldOrRestoreCheque()
{
    // Ids above 0 mean that a cheque exists. Exactly one of the two may exist for a move: with 57
    // open and nothing held, 57 becomes the held one; with 57 held and nothing open, it comes
    // back.
    const bool held = FHolder_Ckeck_ID > 0, open = FCurrentCheck_ID > 0;
    if (held == open)
        return; // nothing to hold, or a held cheque waits for the open one to go
    if (!held) {
        // The right is asked for holding only; a held cheque comes back without it.
        if (!allowed(CAN_HOLD_CHECK, QStringLiteral("CAN_HOLD_CHECK")))
            return;
        // The id moves over before the reset, which gives up the current cheque.
        FHolder_Ckeck_ID = FCurrentCheck_ID;
        ResetCurrentCheque();
    } else {
        FCurrentCheck_ID = FHolder_Ckeck_ID;
        FHolder_Ckeck_ID = -1;
        TParams r;
        SqlSelectRow(QStringLiteral("select NUM, CLIENT_ID, DATE_TIME from JOR_CHECKS where ID = :ID"),
                     {id(FCurrentCheck_ID)}, r, work());
        FCurrentCheck_NUM = r.value(0).toString();
        // No client in the row becomes -1, the value for none in memory.
        FClient_ID = r.value(1).isNull() ? -1 : r.value(1).toLongLong();
        FCurrentCheck_DATE = r.value(2).toDateTime();
        recomputeSums();
        // The lines on the screen now belong to another cheque, so their query is run anew.
        frSHOP->Close();
        frSHOP->Open();
        RefreshChequeInfo();
        ShowChequeRoundState(cbRoundCheck, FCurrentCheck_ID);
    }
    updateHoldCaption();
    // One press changes both cheques, so both records are written: 1 for the held cheque and 0 for
    // the open one.
    SetShopLastCheck(1, true, FHolder_Ckeck_ID, Employee_ID);
    SetShopLastCheck(0, true, FCurrentCheck_ID, Employee_ID);
    UpdateActionStates();
}

void TfSHOP_FRONT::acDELETEExecute()
{
    if (_locked || FCurrentCheck_ID <= 0)
        return;
    weighingOff();
    try {
        // The right comes first, so a user without it is not asked to confirm.
        if (allowed(CAN_DEL_CHECK, QStringLiteral("CAN_DEL_CHECK")) && confirm("confirmdelcheque"))
            DeleteOpenCheque();
    } catch (const std::exception& e) {
        // The constraint is recognised by its name inside the error text. If it is renamed in the
        // database, the user gets the general error instead.
        const QString text = QString::fromUtf8(e.what());
        if (text.contains(QStringLiteral("FK_JOR_BILL_IN_DT_CHECK_ID")))
            ShowErrorMessage(QStringLiteral("cantdelcheckwbillin"), text);
        else
            showStepError(e);
    }
    finishStep();
}

void TfSHOP_FRONT::DeleteOpenCheque()
{
    // Only a state of 0 or less is deleted, and a missing state reads as 0. With a higher state
    // the row stays and the screen merely lets go of the cheque.
    if (SqlExecValue(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :CID"), {id(FCurrentCheck_ID)}, work())
            .toInt() <= 0)
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_CHECKS_D(:ID)"), {id(FCurrentCheck_ID)}, work());
    // The commit stands before the reset: if it raises, the screen still holds the cheque.
    if (m_work->isActive())
        m_work->commit();
    ResetCurrentCheque();
    SetShopLastCheck(0, false, -1, Employee_ID);
}

// Serves the buttons, which pass the picked type, and the key, which passes nothing and takes the
// next type. A refusal goes back to _old_pay_type, the last type that was accepted.
void TfSHOP_FRONT::acChangeTypePayExecute(std::optional<int> clicked)
{
    if (_locked)
        return;
    const int count = static_cast<int>(rgPAY_TYPE->buttons().size());
    // The group must have its buttons by now, as their count is the divisor. With four types 3 is
    // followed by 0.
    const int next = clicked ? *clicked : (payType() + 1) % count;
    if (!clicked) {
        // The key asks before card, credit or combined pay; cash has no question and goes straight
        // on.
        const char* question = next == ptCard     ? "changepaytypetocard"
                               : next == ptCredit ? "changepaytypetocred"
                               : next == ptCombo  ? "changepaytypetocomb"
                                                  : nullptr;
        if (question && !confirm(question))
            return;
    }
    bool permitted = false;
    try {
        // An error while the right is checked counts as a refusal, after its own message.
        permitted = allowed(CAN_CHANGE_PAY_TYPE, QStringLiteral("CAN_CHANGE_PAY_TYPE"));
    } catch (const std::exception&) {
        ShowErrorMessage(QStringLiteral("emplnotass"));
    }
    if (!permitted) {
        // A click has already moved the button, so the accepted type has to be shown again.
        setPayType(_old_pay_type);
        const char* warning = next == ptCard     ? "cantpaybycard"
                              : next == ptCredit ? "cantpaybycred"
                              : next == ptCombo  ? "cantpaybycomb"
                                                 : nullptr;
        if (warning)
            if (TUDBDialogs* d = MainDialogs())
                d->Warning(d->GetMessage(QString::fromLatin1(warning)));
        return;
    }
    setPayType(next);
    _old_pay_type = next;
    // With this option card pay switches the fiscal mark on together with all device boxes; a
    // later change of type here does not switch them off.
    if (!chbISFiscal->isChecked() && next == ptCard && WsOptionInt(QStringLiteral("FISCAL_CARD_PAY")) == 1) {
        chbISFiscal->setChecked(true);
        for (QCheckBox* box : fpDevices->findChildren<QCheckBox*>())
            box->setChecked(true);
    }
    // Cash rounds by default; any other type takes the rounding off.
    roundCheque(next == ptCash && WsOptionInt(QStringLiteral("FRONT_DEFAULT_ROUND")) == 1);
}

void TfSHOP_FRONT::acReturnExecute()
{
    if (!allowed(CAN_RETURN_CHECK, QStringLiteral("CAN_RETURN_CHECK")))
        return;
    // Read before weighingOff(), because afterwards the timer no longer tells whether weighing was
    // on; finishStep() gets the earlier state.
    const bool weighing = tAutoWeghting->isActive();
    weighingOff();
    try {
        if (MakeFreeReturn()) {
            ResetCurrentCheque();
            SetShopLastCheck(0, false, -1, Employee_ID);
        } else {
            frSHOP->Refresh();
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep(weighing);
}

// True means that the return may go on: the cheque is not fiscal, has no lines for a fiscal
// device, or its fiscal return succeeded. With such lines and no handler set the return stops.
bool TfSHOP_FRONT::FiscalReturnIfNeeded()
{
    if (!chbISFiscal->isChecked())
        return true;
    // The query gives 1 if at least one line goes to a fiscal device and null if none does.
    const bool fiscalLines =
        !SqlExecValue(QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where "
                                     "FISCAL_DEVICE_ID > 0"),
                      {id(FCurrentCheck_ID), id(CurrentSession().WSID())})
             .isNull();
    if (!fiscalLines)
        return true;
    return fiscalReturnCheck && fiscalReturnCheck(FCurrentCheck_ID);
}

bool TfSHOP_FRONT::MakeFreeReturn()
{
    // Covers each way out, early returns and exceptions alike: what the work transaction still
    // holds is rolled back. After the commit at the end it is no longer active and the guard does
    // nothing.
    struct Rollback {
        fbsql::Transaction* tr;
        ~Rollback()
        {
            if (tr->isActive())
                tr->rollback();
        }
    } rollback{work()};
    if (FCurrentCheck_ID <= 0)
        return false;
    // The conditions that can refuse come before the question, the fiscal return and the print,
    // since a rollback undoes neither a fiscal return nor a printed paper.
    if (SqlExecValue(QStringLiteral("select count(*) from GET_PRINT_SETTINGS(:DOC_TYPE)"), {7}).toInt() <= 0) {
        ShowErrorMessage(QStringLiteral("noprintersettings"));
        return false;
    }
    const QVariant folder = WsOption(QStringLiteral("DEF_PATH_BILL_IN"));
    if (folder.isNull() || folder.toLongLong() < 1) {
        ShowErrorMessage(QStringLiteral("defretbillingrpnull"));
        return false;
    }
    if (!confirm("returnconf"))
        return false;
    if (!FiscalReturnIfNeeded())
        return false;
    if (!printReturnDocument || !printReturnDocument(FCurrentCheck_ID))
        return false;
    // The fiscal test is made again, now inside the work transaction, to give the procedure its
    // flag.
    const bool fiscal =
        chbISFiscal->isChecked() &&
        !SqlExecValue(QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where "
                                     "FISCAL_DEVICE_ID > 0"),
                      {id(FCurrentCheck_ID), id(CurrentSession().WSID())}, work())
             .isNull();
    SqlExecProcedure(QStringLiteral("MAKE_RETURN_BILL_IN_TERMINAL"),
                     {id(FCurrentCheck_ID), CurrentSession().EmployeeID(), QVariant(), FCurrentCheck_SUM.toDouble(), 0, 0,
                      fiscal ? 1 : 0, 0, 0},
                     work());
    m_work->commit();
    return true;
}

void TfSHOP_FRONT::acMajorCashierExecute()
{
    // Declared ahead of the window so that it outlives it; each return or exception below gives
    // the cashier's session back unless keep() was called.
    std::unique_ptr<TShopActingUser> acting;
    bool permitted = CAN_LANCH_MAJ_CAS;
    if (!permitted && ASC_IF_NO_PRIVELEGES) {
        std::int64_t otherUser = 0, otherEmployee = 0;
        if (AuthoriseActingUser(otherUser, otherEmployee) && otherUser > 0) {
            acting = std::make_unique<TShopActingUser>(otherUser, otherEmployee);
            // The switch is made before the rights are read, so HasShopRight() is asked while the
            // session is the other user's. An administrator passes without that right. If both
            // fail, the return below destroys the switch and the cashier is back.
            permitted = SqlExecValue(QStringLiteral("select IS_ADMIN from SEC_USERS where ID = :ID"), {id(otherUser)})
                                .toInt() == 1 ||
                        HasShopRight(QStringLiteral("CAN_LANCH_MAJ_CAS"));
        }
    }
    if (!permitted)
        return;
    // The screen stays under the senior window (hiding a modal screen would end it); its
    // scanners and weighing rest meanwhile so that nothing lands on its cheque.
    weighingOff();
    CloseScanners(BComList);
    int result = TfSHOP_MAJOR_CASHIER::mrCancel;
    {
        // The inner scope destroys the window while the other user's session still holds; only
        // then may the session change back.
        TfSHOP_MAJOR_CASHIER window(nullptr);
        window.ensureCreated();
        window.frCHECKS_DT->Close();
        window.frCHECKS_DT->Open();
        result = window.exec();
    }
    if (result == TfSHOP_MAJOR_CASHIER::mrOk) {
        // The back office opens for the user who opened the senior window.
        if (acting)
            acting->keep();
        done(QDialog::Accepted);
        return;
    }
    // The cashier returns before the screen is closed or shown again, so that both run under his
    // session.
    acting.reset();
    if (result == TfSHOP_MAJOR_CASHIER::mrClose) {
        // The qualified name runs the base class's closing step, not an override in this class.
        TfTemplFrontEx::acCloseExecute();
        return;
    }
    FormShow();
    weighingBack();
}

} // namespace tarvik
