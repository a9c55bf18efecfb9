// The shop screen's payment: the checks shared with the restaurant front, the bonus
// part, the sums the cashier enters per pay type, the client's credit, the open pay
// documents, the bank terminal, the fiscal receipt, posting, closing and what follows a
// closed sale (the loyalty service, the non-fiscal print, the change and the SMS).
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/pay_check.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace tarvik {

namespace {

// Takes a cheque from the pay button to a closed sale. acPAYExecute lets PayCheck approve the
// cheque, then PayShopCheque works out what is still owed, asks the cashier for the parts, writes
// the pay documents, charges the terminal, prints the receipt and closes the cheque. The order
// matters: later steps run only while the fail flag is clear, and open pay documents are removed
// both before and after an attempt. _locked and IsBusy are held meanwhile and keep line edits and
// automatic weighing away.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

void step(const char* text) { LogPayCheckStep(QString::fromLatin1(text), 0); }

Money money(const QVariant& v) { return fiscal::moneyValue(v); }

// An unset or blank option gives a null, not 0, so callers can tell a missing folder from an id.
QVariant optionId(const char* name)
{
    const QVariant v = WsOption(QString::fromLatin1(name));
    return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant() : QVariant(v.toLongLong());
}

// The column name is joined into the text because SQL cannot bind a name as a parameter; the
// callers here pass literals.
QVariant globalOption(const char* name)
{
    return SqlExecValue(QStringLiteral("select ") + QString::fromLatin1(name) + QStringLiteral(" from GLOBAL_OPTIONS_GET"));
}

} // namespace

void TfSHOP_FRONT::acPAYExecute()
{
    weighingOff();
    bool failedInside = false;
    try {
        // More than one distinct CENTER_RESP_ID among the unpaid goods rules out a combined
        // payment, while the other pay types go on.
        const bool fewResp =
            SqlExecValue(QStringLiteral("select count(distinct CENTER_RESP_ID) from "
                                        "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where IS_PAYED = 0"),
                         {id(FCurrentCheck_ID), id(CurrentSession().WSID())})
                .toInt() > 1;
        if (fewResp && payType() == ptCombo) {
            if (TUDBDialogs* d = MainDialogs())
                d->Warning(d->GetMessage(QStringLiteral("canpayfewfop")));
            step("CantPayFewFop");
            // This return bypasses finishStep, so weighing is brought back here.
            weighingBack();
            return;
        }
        Money received;
        TPayCheckCallbacks cb;
        // PayCheck works on the same IsBusy flag as this screen, which also holds back the
        // weighing timer.
        cb.isBusy = [this] { return IsBusy; };
        cb.setBusy = [this](bool b) { IsBusy = b; };
        if (FCurrentCheck_ID > 0 &&
            PayCheck(TPayCheckKind::Shop, chbISFiscal->isChecked(), received, FCurrentCheck_ID, FClient_ID, cb)) {
            IsBusy = true;
            bool paid = false;
            try {
                paid = PayShopCheque();
            } catch (...) {
                // The flag must fall before the exception leaves, or the weighing timer would go
                // on skipping its ticks.
                IsBusy = false;
                throw;
            }
            IsBusy = false;
            if (paid) {
                ResetPayTypeButtons();
                SetShopLastCheck(0, false, -1, Employee_ID);
                ResetCurrentCheque();
            } else {
                // After a failed payment the fiscal boxes stay as the cashier set them, ready for
                // another attempt. A finished sale, or a cheque that PayCheck turned down, gets
                // the default back below.
                failedInside = true;
            }
        }
        if (!failedInside) {
            step("set fp checked");
            const bool on = WsOptionInt(QStringLiteral("F_USE_DEFAULT")) == 1;
            chbISFiscal->setChecked(on);
            if (on)
                SetFiscalDeviceBoxesChecked(fpDevices, true);
            step("set fp checked end");
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
    step("acPAYExecute_Finish");
    // After a sale the pay type is already DEF_PAY_TYPE again, so this tests the type for the next
    // cheque, not the one just paid. It comes after the default above and overrides it.
    if (payType() == ptCard && WsOptionInt(QStringLiteral("FISCAL_CARD_PAY")) == 1) {
        chbISFiscal->setChecked(true);
        SetFiscalDeviceBoxesChecked(fpDevices, true);
    }
}

void TfSHOP_FRONT::acChangeFExecute()
{
    // The new mark is set before the payment starts, since both PayCheck and PayShopCheque read it
    // from the box.
    chbISFiscal->setChecked(!chbISFiscal->isChecked());
    if (chbISFiscal->isChecked())
        SetFiscalDeviceBoxesChecked(fpDevices, true);
    acPAYExecute();
}

// The main box drives all device boxes, and in the handler below one ticked device is enough to
// tick the main box.
void TfSHOP_FRONT::chbISFiscalClick() { SetFiscalDeviceBoxesChecked(fpDevices, chbISFiscal->isChecked()); }

void TfSHOP_FRONT::FpDeviceClick() { chbISFiscal->setChecked(AnyFiscalDeviceChecked(fpDevices)); }

bool TfSHOP_FRONT::PayShopCheque()
{
    // A guard object, so _locked falls on each way out, exceptions included. While it is set,
    // count edits, deletion, stamps and stickers refuse to start.
    struct Locked {
        bool& flag;
        explicit Locked(bool& f) : flag(f) { flag = true; }
        ~Locked() { flag = false; }
    } locked{_locked};
    const std::int64_t cheque = FCurrentCheck_ID;
    bool fail = false, fiscalFail = false, result = false;
    try {
        step("start PayCheck");
        // Open documents left by an earlier attempt go first, or the total read next could count
        // them as paid.
        DeleteOpenChequePays(cheque);
        step("get prev payment");
        const Money previouslyPaid = GetChequePaysTotal(cheque);
        step("get not payed sum");
        // With 100.00 unpaid and 40.00 already posted, toPay below becomes 60.00; if more was
        // posted than is owed it stops at zero.
        const Money unpaid = money(SqlExecValue(QStringLiteral("select sum(ORIGIN_SUM - DISCOUNT_SUMM) as PAY_SUM_R from "
                                                               "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where "
                                                               "IS_PAYED = 0"),
                                                {id(cheque), id(CurrentSession().WSID())}));
        step("get not payed sum end");
        // What an earlier attempt already posted (a card the terminal approved before the
        // receipt failed) is not asked for again: its documents stay and count as paid.
        const Money toPay = std::max(Money(), unpaid - previouslyPaid);
        const QString number = lNUM_CHECK_NTR->text();
        const int type = payType();
        Money cash, card, bank, bonus, change, balance, largest;
        QString cardNum;
        // An empty cheque is refused too. The range test relies on ptCash and ptCombo being the
        // first and last pay types.
        if (frSHOP->RecordCount() == 0 || type < ptCash || type > ptCombo) {
            step("wrong pay type");
            fail = true;
        }
        if (!fail) {
            step("ask card num");
            if (type == ptCard && WsOptionInt(QStringLiteral("FRONT_ASK_CARD_CODE")) == 1) {
                // Cancelling this pad does not stop the payment; the number stays empty and
                // CreatePayDocuments stores a null.
                double value = 0;
                if (TfSHOP_TYPICAL_NUM_PAD::GetCount(value, false, QStringLiteral("cardnum")))
                    cardNum = QString::number(value, 'f', 0);
            }
            step("check bonuses");
            // The limit is taken from what earlier payments left open, so a second attempt cannot
            // offer bonuses for the part already paid.
            GetClientBonus(FCurrentCheck_SUM - previouslyPaid, largest, balance);
            // By default the largest allowed bonus is proposed. With SHOP_BONUS_ZERO = 1 the
            // proposal starts at zero.
            if (WsOptionInt(QStringLiteral("SHOP_BONUS_ZERO")) != 1)
                bonus = largest;
            step("ask pay sum");
            switch (type) {
            case ptCash:
                // The pad changes cash, change and bonus. Afterwards cash is cut to what stays in
                // the till: 100.00 handed over with 15.00 change leaves 85.00. Nothing to pay
                // means no pad.
                cash = toPay;
                if (cash != Money()) {
                    if (!TfSHOP_TYPICAL_NUM_PAD::GetPay(cash, change, bonus, balance.toDouble(), largest.toDouble()))
                        fail = true;
                    else if (cash > Money())
                        cash = std::max(Money(), cash - change);
                }
                break;
            case ptCard:
                // The pad opens only when there is a bonus to agree on. The card then takes the
                // rest after the bonus: 100.00 with a bonus of 30.00 leaves 70.00.
                card = toPay;
                if (bonus > Money() && !TfSHOP_TYPICAL_NUM_PAD::GetCardPay(card, bonus, balance.toDouble(),
                                                                           largest.toDouble()))
                    fail = true;
                else
                    card = std::max(Money(), toPay - bonus);
                break;
            // Cash, card and bank stay zero here, so whatever the bonus does not cover reaches the
            // credit test below as debt.
            case ptCredit:
                if (bonus > Money() && !TfSHOP_TYPICAL_NUM_PAD::GetCredPay(toPay, bonus, balance.toDouble(),
                                                                           largest.toDouble()))
                    fail = true;
                break;
            default:
                // Only ptCombo gets here, as other types were refused above. If the bonus covers
                // the whole sum, the window is not opened.
                cash = toPay - bonus;
                if (cash > Money()) {
                    const Money credit = GetClientAvailableCredit(Client_ID()).Available;
                    if (!TfShopComboPay::GetPay(cash, card, bank, bonus, change, balance, largest, toPay, credit, true))
                        fail = true;
                    else if (cash > Money())
                        cash = std::max(Money(), cash - change);
                }
                break;
            }
        }
        // A shortfall becomes the client's debt. With 100.00 to pay and 60.00 entered, the missing
        // 40.00 must fit the available credit. The default client cannot owe anything, and for
        // types other than ptCredit the cashier must also confirm.
        if (!fail && cash + card + bank + bonus < toPay) {
            if (Client_ID() == DEF_CLIENT_ID || Client_ID() <= 0) {
                ShowErrorMessage(QStringLiteral("cashless"));
                fail = true;
            } else if (toPay - (cash + card + bank + bonus) > GetClientAvailableCredit(Client_ID()).Available) {
                ShowErrorMessage(QStringLiteral("creditexcess"));
                fail = true;
            } else if (type != ptCredit && !ShowConfirmMessage(QStringLiteral("paysumlowercheckexeccredit"))) {
                fail = true;
            }
        }
        step("check pay sum");
        if (!fail) {
            // Each part above zero needs a folder for its document. This is tested before the
            // first document is written, so a missing setting leaves nothing half done.
            const std::pair<Money, const char*> folders[] = {
                {cash, "DEF_PATH_CASH"}, {card, "DEF_PATH_CARD"}, {bank, "DEF_PATH_BANK"}, {bonus, "DEF_PATH_BONUS"}};
            for (const auto& [part, option] : folders)
                if (part > Money() && optionId(option).isNull()) {
                    ShowErrorMessage(QStringLiteral("moneygrpnotdef"));
                    fail = true;
                    break;
                }
        }
        if (!fail) {
            step("start pay combo");
            // The documents are committed before the terminal and the receipt, so an error later
            // cannot roll them back; the cleanup at the end deals with those still open.
            CreatePayDocuments(cardNum, bonus, bank, card, cash);
            step("check credit sum");
            if (type == ptCredit) {
                // The credit is read again now that the documents exist, and a negative value
                // counts as none. It must cover the cheque less the bonus and the earlier
                // payments.
                const Money available = std::max(Money(), GetClientAvailableCredit(Client_ID()).Available);
                if (available < FCurrentCheck_SUM - bonus - previouslyPaid) {
                    ShowErrorMessage(QStringLiteral("creditexcess"));
                    fail = true;
                }
            } else if (type == ptCard) {
                // This is the sum sent to the terminal: a cheque of 100.00 with 20.00 bonus and
                // 30.00 paid earlier asks for 50.00.
                card = FCurrentCheck_SUM - bonus - previouslyPaid;
            }
        }
        if (!fail) {
            step("start terminal pay");
            // The terminal comes before the receipt, so a declined card stops the sale with
            // nothing printed.
            if (card > Money() && WsOptionInt(QStringLiteral("PAY_TERMINAL_TYPE")) > 0) {
                try {
                    if (!terminals::TBankTerminal::Pay(cheque, card, trRestoran, false, cardNum))
                        fail = true;
                    else
                        FInfo = TfShopNotModalInfo::ShowMessage(FormMessage(QStringLiteral("payterminalcardsucces")),
                                                                FInfo);
                } catch (const std::exception& e) {
                    // Caught here to give the terminal its own message instead of the general one
                    // at the end.
                    ShowErrorMessage(QStringLiteral("cantpayterminalcard"), QString::fromUtf8(e.what()));
                    fail = true;
                }
            }
        }
        if (!fail) {
            // The trim covers an empty job or name, and the text is cut to 16 characters.
            const QString cashier = (Employee_JOB.toString() + u' ' + Employee_Name.toString()).trimmed().left(16);
            // The test looks for a card document of this cheque, not at the chosen pay type, so
            // the card part of a combined payment or one posted earlier also makes the receipt
            // fiscal.
            const bool cardFiscal =
                !SqlExecValue(QStringLiteral("select first 1 1 from JOR_CARD_DT JCD left join JOR_CARD JC on JC.ID = "
                                             "JCD.HD_ID where JCD.DOC_ID = :CHECK_ID and JCD.DOC_TYPE = 0"),
                              {id(cheque)})
                     .isNull() &&
                WsOptionInt(QStringLiteral("FISCAL_CARD_PAY")) == 1;
            step("start print fp");
            if (!cardFiscal && !chbISFiscal->isChecked()) {
                // Without a fiscal receipt the lines only change their subdivision, and the sale
                // goes on to closing.
                MoveLinesToPriceGroupSubdivision();
            } else {
                step("chbISFiscal.Checked");
                if (cardFiscal)
                    SetFiscalDeviceBoxesChecked(fpDevices, true);
                try {
                    // A copy, so the change saved and shown later stays as the cashier's entry
                    // gave it, whatever the printing does with its argument.
                    Money fiscalChange = change;
                    if (!fiscal::FiscalPrintCheck(cashier, fpDevices, cheque, fiscalChange)) {
                        fiscalFail = true;
                        fail = true;
                    }
                } catch (...) {
                    fiscalFail = true;
                    throw;
                }
            }
        }
        if (!fail) {
            step("end print fp");
            // The change was taken off cash earlier, so it is added back to store what the client
            // handed over: 85.00 + 15.00 = 100.00.
            if (cash > Money() || change > Money())
                SqlExecValue(QStringLiteral("update JOR_CHECKS set CASH_SUM = :CS, CHANGE_SUM = :CHS where ID = :ID"),
                             {fiscal::moneyParam(cash + change), fiscal::moneyParam(change), id(cheque)});
            step("start up pays");
            // The payments are registered before the cheque is closed; the loyalty service, the
            // plain print and the SMS follow only after that.
            fiscal::RegisterChequePays(QVariant(), cheque);
            step("end up pays");
            TfFRONT_PAYMENT::CloseCheque(cheque);
            step("end close check");
            // The number was read from the label before the payment began, and unpaid is the sum
            // before earlier payments were taken off.
            TfFRONT_PAYMENT::SendChequeToLoyaltyService(number, QString(), cheque, unpaid, bonus, FClient_ID);
            result = true;
            SqlExecValue(QStringLiteral("update JOR_CHECKS set PRINT_CNT = PRINT_CNT + 1, PRINT_TIME = "
                                        "current_timestamp where ID = :ID"),
                         {id(cheque)});
            step("check not fp position");
            if (NeedPrintNonFiscalCheque(cheque)) {
                const QVariant mayNot = SqlExecValue(
                    QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
                    {id(CurrentSession().UserID()), id(CurrentSession().WSID()), QStringLiteral("CAN_NOT_PRINT_CHECK")});
                // With CAN_NOT_PRINT_CHECK at 1 the cashier is asked first; with another value the
                // cheque prints without a question. Nothing prints when no print function is set.
                if ((mayNot.toInt() != 1 || ShowConfirmMessage(QStringLiteral("askprintcheck"))) &&
                    printNonFiscalCheque)
                    printNonFiscalCheque(cheque);
            }
            step("end check not fp position");
            // The returned window is kept and handed in again at the next sale.
            FRestShow = TfSHOP_TYPICAL_NUM_PAD::ShowRest(FRestShow, change.toDouble());
            step("sms start");
            if (frontWindows().sendChequeSms)
                frontWindows().sendChequeSms(cheque);
            step("sms end");
        }
    } catch (const std::exception& e) {
        fail = true;
        const QString text = QString::fromUtf8(e.what());
        // Database errors get their own text if ShowRaisedDBError recognises them; the rest appear
        // under the general message.
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantpay"), text);
    }
    step("del old pays");
    // Runs after success and failure alike. Its own try keeps an error here from changing the
    // result: it is shown and the method goes on.
    try {
        DeleteOpenChequePays(cheque);
    } catch (const std::exception& e) {
        showStepError(e);
    }
    step("del old pays end");
    if (!fiscalFail)
        result = !fail;
    // The next scan must land in the barcode field, whichever window had the focus last.
    if (!edBarcode->hasFocus())
        edBarcode->setFocus();
    step("refresh end");
    return result;
}

// The four sums share one type, so the compiler would not notice two of them swapped; the order
// here also differs from the table below.
void TfSHOP_FRONT::CreatePayDocuments(const QString& cardNum, Money bonus, Money bank, Money card, Money cash)
{
    // Ties each part to its document type and folder option; the type numbers go to the procedure
    // as they are.
    const struct {
        Money sum;
        int kind;
        const char* folder;
    } parts[] = {{bonus, 3, "DEF_PATH_BONUS"}, {cash, 0, "DEF_PATH_CASH"}, {card, 1, "DEF_PATH_CARD"},
                 {bank, 2, "DEF_PATH_BANK"}};
    for (const auto& p : parts) {
        // A part of zero gets no document.
        if (p.sum <= Money())
            continue;
        // Each part has a transaction of its own. If a later one fails, the earlier documents are
        // already committed, and PayShopCheque removes the open ones at its end.
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("execute procedure FRONT_PAYS_I_FOPS(:USER_ID, :WS_ID, :TYPE_, :SUM_, :GRP_ID, "
                                    ":CHECK_ID, :IO_ITEM_ID, :DATE_TIME, :P9, :IS_RETURN, :OPT_ID, :CARD_NUM, "
                                    ":CLIENT_ID, :EMPLOYEE_ID)"),
                     {id(CurrentSession().UserID()), id(CurrentSession().WSID()), p.kind, fiscal::moneyParam(p.sum),
                      optionId(p.folder), id(FCurrentCheck_ID), optionId("DEF_MONEY_ITEM"), QVariant(), 0, 0, QVariant(),
                      cardNum.isEmpty() ? QVariant() : QVariant(cardNum), QVariant(), CurrentSession().EmployeeID()},
                     tr.get());
        tr->commit();
    }
}

// Gives the bonus balance and the largest part of it that may go into this payment.
void TfSHOP_FRONT::GetClientBonus(Money sum, Money& largest, Money& balance)
{
    // Zeroed first, so each early return below means that no bonus can be used.
    largest = Money();
    balance = Money();
    const std::int64_t client = Client_ID();
    if (!HasFrontRight(QStringLiteral("CAN_BONUS")) || client <= 0 || client == DEF_CLIENT_ID)
        return;
    // KK_USE picks the source of the balance: 1 asks coolCardBonuses, 2 and 3 ask
    // loyalClientInfoAndCreate, and other values read ACC_CLIENT_BONUSES.
    const int kk = WsOptionInt(QStringLiteral("KK_USE"));
    if (kk == 1) {
        const QString uid = SqlExecValue(QStringLiteral("select UID from DIC_CLIENT where ID = :ID and "
                                                        "IS_COOLCARD_CLIENT = 1"),
                                         {id(client)})
                                .toString();
        if (!uid.isEmpty() && frontWindows().coolCardBonuses) {
            if (const std::optional<Money> b = frontWindows().coolCardBonuses(uid))
                balance = *b;
            // The balance is noted on the cheque even when the service gave no answer, then as
            // 0.00. The C locale keeps the point as separator whatever the system uses.
            SqlExecValue(QStringLiteral("update JOR_CHECKS set DESCR = :DESCR where ID = :ID"),
                         {QLocale(QLocale::C).toString(balance.toDouble(), 'f', 2), id(FCurrentCheck_ID)});
        }
    } else if (kk == 2 || kk == 3) {
        const QVariant pass =
            SqlExecValue(QStringLiteral("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID"), {id(client)});
        if (pass.isNull() || !frontWindows().loyalClientInfoAndCreate)
            return;
        Money bonuses;
        std::int64_t answered = 0;
        // The answer must name the same client, otherwise somebody else's bonuses would be
        // offered.
        if (!frontWindows().loyalClientInfoAndCreate(pass.toString(), bonuses, answered) || answered != client)
            return;
        balance = bonuses;
    } else {
        // A negative saldo counts as no bonus.
        balance = std::max(Money(), money(SqlExecValue(QStringLiteral("select BONUS_SALDO from ACC_CLIENT_BONUSES "
                                                                      "where CLIENT_ID = :CLIENT_ID"),
                                                       {id(client)})));
    }
    // The tightest limit wins. With a balance of 80.00, a sum of 200.00 and a limit of 30 percent,
    // the first step gives 80.00 and the percentage cuts it to 60.00.
    largest = std::min(balance, sum);
    const QVariant perc = globalOption("BONUS_MAX_PAY_PERC");
    if (globalOption("USE_BONUS_MAX_PAY_PERC").toInt() == 1 && !perc.isNull())
        largest = std::min(largest, sum * Money::fromDouble(perc.toDouble()) / Money::fromUnits(100));
    largest = largest.rounded(2);
    balance = balance.rounded(2);
}

void TfSHOP_FRONT::MoveLinesToPriceGroupSubdivision()
{
    TResults lines;
    SqlSelectRows(QStringLiteral("select ID, PRICE_GROUP_ID, SUBDIVISION_ID from Z$JOR_CHECKS_DT_S_F(:US, :WS, :HD_ID, "
                                 "0) where REFUSE_TIME is null"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(FCurrentCheck_ID)}, lines);
    for (const TParams& line : lines) {
        const QVariant subdivision = SqlExecValue(QStringLiteral("select SUBDIVISION_ID from DIC_PRICE_LIST_GRP where "
                                                                 "ID = :ID"),
                                                  {line.value(1)});
        // Lines whose price group names no subdivision, or the one they already have, are left
        // alone. A line without a subdivision reads as 0 and is moved.
        if (subdivision.isNull() || subdivision.toLongLong() == line.value(2).toLongLong())
            continue;
        // The line's own CAN_EDIT is remembered, because it is raised to 1 for the change and put
        // back afterwards; a null comes back as 1.
        const QVariant canEdit = SqlExecValue(QStringLiteral("select CAN_EDIT from JOR_CHECKS_DT where ID = :ID"),
                                              {line.value(0)});
        // The three updates are committed together, so the raised flag does not show outside on
        // its own. Each line has its own transaction, and lines already moved stay moved if a
        // later one fails.
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 1 where ID = :ID"), {line.value(0)}, tr.get());
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set SUBDIVISION_ID = :FSI where ID = :ID"),
                     {subdivision, line.value(0)}, tr.get());
        SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = :can_edit where ID = :ID"),
                     {canEdit.isNull() ? QVariant(1) : canEdit, line.value(0)}, tr.get());
        tr->commit();
    }
}

void TfSHOP_FRONT::ResetPayTypeButtons()
{
    setPayType(DEF_PAY_TYPE);
    // The remembered type moves with the button, so the two agree when the next cheque starts.
    _old_pay_type = DEF_PAY_TYPE;
}

} // namespace tarvik
