// The return by a sold cheque in the senior-cashier window: the counts marked on the
// working copy, the return sum, the split of the refund over the means the cheque was
// paid with, the terminal refund, the fiscal return receipt, the return document and the
// booking, with the working copy removed whatever happens.
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QCheckBox>
#include <QLabel>

namespace tarvik {

namespace {

// The type is spelled out because std::int64_t can be long on one platform and long long on
// another; this way the id reaches the query as a qlonglong.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }
QVariant money(Money m) { return m.toDouble(); }
// A null column converts to 0.0, so an absent sum counts as zero in the payment arithmetic.
Money moneyOf(const QVariant& v) { return Money::fromDouble(v.toDouble()); }

// A part at least as large as the excess gives it all; a smaller one gives what it has.
void TakeFromPart(Money& part, Money& excess)
{
    // Part 50 with excess 30 leaves part 20 and excess 0.
    if (part >= excess) {
        part = part - excess;
        excess = Money();
    } else {
        // Part 20 with excess 30 leaves part 0 and excess 10. The excess must shrink before the
        // part is cleared, or the amount taken would be lost.
        excess = excess - part;
        part = Money();
    }
}

// An option counts as set only when it holds a number of at least 1. Null, blank, zero, negative
// and non-numeric values all count as unset, since toLongLong gives 0 for text it cannot convert.
bool optionSet(const char* name)
{
    const QVariant v = WsOption(QString::fromLatin1(name));
    return !v.isNull() && !v.toString().trimmed().isEmpty() && v.toLongLong() >= 1;
}

// Falls back to FormMessage when there is no dialogs object, so a caller can build its text
// without checking for one.
QString text(const QString& key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(key) : FormMessage(key);
}

bool haveReturnPrinters()
{
    // Document type 7 is fixed here; a single row from the procedure is enough.
    return SqlExecValue(QStringLiteral("select count(*) from GET_PRINT_SETTINGS(:DOC_TYPE)"), {7}).toInt() > 0;
}

} // namespace

// The count still open for return: 5 sold with 2 returned gives 3. The answer is -1 when there is
// no current line or a count is null, so callers test for more than 0 and cover "no line" and
// "nothing left" together.
double TfSHOP_MAJOR_CASHIER::availableOnCurrentLine() const
{
    dataset::Query* q = frCHECKS_DT->qr();
    if (!q || !q->isActive() || q->isEmpty() || q->currentRow() < 0)
        return -1;
    const QVariant cnt = q->value(QStringLiteral("CNT"));
    const QVariant returned = q->value(QStringLiteral("RETURNED_CNT"));
    if (cnt.isNull() || returned.isNull())
        return -1;
    return cnt.toDouble() - returned.toDouble();
}

// Makes the working copy once and keeps its id in FReturnCheckID; later calls return at once until
// that id is reset to null. It can therefore be called before each mark and again before the
// booking.
void TfSHOP_MAJOR_CASHIER::CreateReturnCheck()
{
    if (!FReturnCheckID.isNull() || FCurrentCheck_ID <= 0)
        return;
    if (!m_work->isActive())
        m_work->start();
    FReturnCheckID =
        SqlExecValue(QStringLiteral("select RETURN_CHECK_ID from CREATE_RETURN_CHECK(:CHECK_ID)"), {id(FCurrentCheck_ID)},
                     work());
    // A null result means the sold cheque has no rounding row, so a found row turns into true.
    const bool rounded = !SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT_ROUND where CHECK_ID = :ID"),
                                       {id(FCurrentCheck_ID)}, work())
                              .isNull();
    // QCheckBox::setChecked does not emit clicked, so the handler is run by hand. It comes after
    // the copy is created because the handler does nothing while returnCheckId() is not above
    // zero.
    if (cbRound->isChecked() != rounded) {
        cbRound->setChecked(rounded);
        cbRoundClick();
    }
}

// Writes the wanted count and the working copy's id on the current line. The count replaces the
// earlier mark and is not added to it, so 0 takes the mark away. The caller checks that a line is
// current and that the copy exists.
void TfSHOP_MAJOR_CASHIER::postReturnCount(double count)
{
    dataset::Query* q = frCHECKS_DT->qr();
    // The id is taken before the refresh, because re-reading the lines can move the cursor; the
    // line is then found again by it.
    const QVariant line = q->value(QStringLiteral("DT_ID"));
    q->edit();
    q->setValue(QStringLiteral("WANT_RETURN"), count);
    q->setValue(QStringLiteral("RETURN_CHECK_ID"), FReturnCheckID);
    q->post();
    // The marks are on the working copy: the lines are read again from it.
    refreshLines();
    frCHECKS_DT->qr()->locate(QStringLiteral("DT_ID"), {line});
}

void TfSHOP_MAJOR_CASHIER::EditReturnCount()
{
    const double available = availableOnCurrentLine();
    // Written as a negation so that -1, zero and a NaN all stop here.
    if (!(available > 0))
        return;
    double count = available;
    if (!TfSHOP_TYPICAL_NUM_PAD::GetCount(count, false))
        return;
    try {
        CreateReturnCheck();
        // The pad may return more than is left: 5 typed with 3 available is posted as 3.
        postReturnCount(std::min(count, available));
        // Rounding follows the mark and the sum is read last, so the sum shown takes in both
        // changes.
        RoundCheque(cbRound->isChecked(), work(), returnCheckId());
        RefreshReturnSum();
        if (WsOptionInt(QStringLiteral("ASK_EXCISE_ADDING_GOOD")) != 0)
            EditLineExcises();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // The general error box is only for errors that ShowRaisedDBError does not handle itself.
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("error"), text);
    }
}

void TfSHOP_MAJOR_CASHIER::EditLineExcises()
{
    dataset::Query* q = frCHECKS_DT->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return;
    // Read in the working transaction, where the mark was just written. A null answer means the
    // line has no return row with both document references still empty, and then no editor opens.
    const QVariant line =
        SqlExecValue(QStringLiteral("select R.TMP_CHECK_DT_ID from JOR_CHECKS_DT_RETURN R where R.CHECK_DT_ID = :DT_ID "
                                    "and R.BILL_IN_DT_ID is null and R.COMPL_CERT_DT_ID is null"),
                     {q->value(QStringLiteral("DT_ID"))}, work());
    if (!line.isNull())
        TfFRONT_EXCISES_EDITOR::EditExcises(work(), line.toLongLong());
}

// Withdraws a line by posting a count of 0, not by deleting a row. Without a working copy there is
// no mark to withdraw, so it ends early.
void TfSHOP_MAJOR_CASHIER::DeleteReturnLine()
{
    if (!(availableOnCurrentLine() > 0) || FReturnCheckID.isNull())
        return;
    try {
        postReturnCount(0);
        RefreshReturnSum();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("error"), text);
    }
}

void TfSHOP_MAJOR_CASHIER::cbRoundClick()
{
    // RefreshReturnSum is handed over as a callback, so the sum is brought up to date from within
    // RoundCheque.
    if (returnCheckId() > 0)
        RoundCheque(cbRound->isChecked(), work(), returnCheckId(), [this] { RefreshReturnSum(); });
}

// Computes what is owed to the customer: the working copy's sum less its bonus discount, so 100
// with a bonus of 10 gives 90. With no working copy it is zero. GetReturnPays uses the stored
// result as the amount its split must reach.
void TfSHOP_MAJOR_CASHIER::RefreshReturnSum()
{
    Money sum;
    if (returnCheckId() > 0) {
        sum = GetChequeSum(true, work(), returnCheckId());
        const QVariant bonus = SqlExecValue(
            QStringLiteral("select sum(BONUS_DISCOUNT) as BONUS_SUM from  GET_CHECK_F_GOODS_BY_DEVICE(:ID, null, 1, "
                           ":WS_ID, 1, null, :USE_ROUND, :OLD_CHECK_SUM, :BONUS_PAYMENT)"),
            {id(returnCheckId()), id(CurrentSession().WSID()), 0, money(FCurrentCheck_SUM), money(FCurrentCheck_BonusSum)},
            work());
        // SQL sum over no rows is null, and then nothing is subtracted.
        if (!bonus.isNull())
            sum = sum - moneyOf(bonus);
    }
    FCurrentCheckRerurn_SUM = sum;
    lRetSummVal_NTR->setText(QString::number(sum.toDouble(), 'f', 2));
}

// Drops the working copy and its marks with the rollback. The id is cleared before the sum is
// refreshed, so the window shows 0.00 and the next mark creates a new copy.
void TfSHOP_MAJOR_CASHIER::cleanUpStoppedReturn()
{
    if (m_work->isActive())
        m_work->rollback();
    FReturnCheckID = QVariant();
    refreshLines();
    RefreshReturnSum();
}

void TfSHOP_MAJOR_CASHIER::acReturnExecute()
{
    // Passes no transaction, unlike the queries that name work(). No matching row gives a null
    // that reads as 0, and the cheque is refused with its marks left in place.
    if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 1 and PRINT_TIME "
                                    "is not null"),
                     {id(FCurrentCheck_ID)})
            .toInt() != 1) {
        ShowInfoMessage(QStringLiteral("checknotpayed"));
        return;
    }
    try {
        bool allowed = CAN_RETURN_CHECK;
        if (!allowed && ASC_IF_NO_PRIVELEGES) {
            bool granted = false;
            // Both the call's result and the granted flag must be true.
            allowed = AskRightOfOtherUser(QStringLiteral("CAN_RETURN_CHECK"), granted) && granted;
        }
        if (!allowed) {
            cleanUpStoppedReturn();
            return;
        }
        // The gaps are gathered first and shown in one message, so the cashier sees them all at
        // once.
        QString missing;
        const std::pair<const char*, const char*> defaults[] = {{"DEF_PATH_BILL_IN", "defretbillingrpnull"},
                                                                {"DEF_PATH_COMPL_CERT", "defretcomplcertgrppnull"},
                                                                {"DEF_PATH_CASH", "cashnotdef"},
                                                                {"DEF_MONEY_ITEM_OUT", "moneyitemoutnotdef"},
                                                                {"DEF_PATH_CARD", "cardnotdef"}};
        for (const auto& [option, key] : defaults)
            if (!optionSet(option))
                missing += text(QString::fromLatin1(key)) + u'\n';
        if (!haveReturnPrinters())
            missing += text(QStringLiteral("noprintersettings")) + u'\n';
        if (!missing.isEmpty()) {
            if (TUDBDialogs* d = MainDialogs())
                d->Error(missing.trimmed());
            cleanUpStoppedReturn();
            return;
        }
        Money cash, card, bank;
        if (!GetReturnPays(cash, card, bank)) {
            cleanUpStoppedReturn();
            return;
        }
        // Any bank part ends the return here, before a terminal or printer is touched.
        if (bank.raw() > 0) {
            ShowErrorMessage(QStringLiteral("errbankreturn"));
            cleanUpStoppedReturn();
            return;
        }
        // Does nothing if marking a line already made the copy. An unmarked copy has no lines, and
        // MakeReturn then books nothing.
        CreateReturnCheck();
        MakeReturn(cash, card, bank);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("error"), text);
        cleanUpStoppedReturn();
    }
}

// Proposes a split, lets the dialog confirm it, then checks the outcome. The excess is taken from
// bank first, then card, then cash. With cash 50, card 30, bank 20 and a return of 60, the excess
// is 40: bank falls to 0, card to 10, and cash stays 50.
bool TfSHOP_MAJOR_CASHIER::GetReturnPays(Money& cash, Money& card, Money& bank)
{
    TParams pays;
    // The row is read by position, so the procedure's column order is part of the contract: three
    // pairs to subtract, then the limit for the card part.
    SqlSelectRow(QStringLiteral("select * from Z$JOR_CHEKS_DT_RET_PAYMENTS(:ID)"), {id(FCurrentCheck_ID)}, pays, work());
    cash = moneyOf(pays.value(0)) - moneyOf(pays.value(1));
    card = moneyOf(pays.value(2)) - moneyOf(pays.value(3));
    bank = moneyOf(pays.value(4)) - moneyOf(pays.value(5));
    const Money terminal = moneyOf(pays.value(6));
    const Money total = cash + card + bank;
    if (total > FCurrentCheckRerurn_SUM) {
        Money excess = total - FCurrentCheckRerurn_SUM;
        TakeFromPart(bank, excess);
        TakeFromPart(card, excess);
        TakeFromPart(cash, excess);
    }
    Money bonus, change;
    // The last argument leaves the sums read-only for a cashier without the right to change the
    // split.
    if (!TfShopComboPay::GetPay(cash, card, bank, bonus, change, Money(), Money(), FCurrentCheckRerurn_SUM, Money(),
                                HasShopRight(QStringLiteral("CAN_CHANGE_RETURN_PAY_TYPE"))))
        return false;
    // With a terminal in use, a card part of 40 against a limit of 30 is refused.
    if (WsOptionInt(QStringLiteral("PAY_TERMINAL_TYPE")) != 0 && terminal < card) {
        ShowErrorMessage(QStringLiteral("cardsummorethenpayment"));
        return false;
    }
    // Bonus and change are left out, so the three parts alone must equal the return sum exactly.
    if (FCurrentCheckRerurn_SUM != cash + card + bank) {
        ShowErrorMessage(QStringLiteral("wrongreturnpaysum"));
        return false;
    }
    return true;
}

bool TfSHOP_MAJOR_CASHIER::TerminalReturn(Money card)
{
    if (WsOptionInt(QStringLiteral("PAY_TERMINAL_TYPE")) == 0)
        return true; // refunded outside the system
    // With a terminal configured but no handler assigned, this is false and the return stops.
    return terminalReturn && terminalReturn(FCurrentCheck_ID, returnCheckId(), card);
}

bool TfSHOP_MAJOR_CASHIER::FiscalReturn(Money card)
{
    if (!chbIsFiscal->isChecked())
        return true;
    // The first argument is 1 when part of the refund goes to a card, otherwise 0.
    return fiscalReturn && fiscalReturn(card.raw() > 0 ? 1 : 0, returnCheckId());
}

// The document is left out only when the option is on, the return is fiscal and the two counts
// agree. Three goods with two on a fiscal device give 2 against 3, so it is printed.
bool TfSHOP_MAJOR_CASHIER::NeedPrintReturnDoc()
{
    if (WsOptionInt(QStringLiteral("FP_DONT_PRINT_FISCAL_POSITION")) == 0 || !chbIsFiscal->isChecked())
        return true;
    TParams counts;
    SqlSelectRow(QStringLiteral("select sum(case when FISCAL_DEVICE_ID < 1 then 0 else 1 end) as FISCAL_GOODS_CNT, "
                                "count(*) as ALL_GOODS_CNT from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID)"),
                 {id(returnCheckId()), id(CurrentSession().WSID())}, counts, work());
    return counts.value(0).toLongLong() != counts.value(1).toLongLong();
}

bool TfSHOP_MAJOR_CASHIER::MakeReturn(Money cash, Money card, Money bank)
{
    // Kept in a local because the delete at the end still needs it.
    const std::int64_t returnCheque = returnCheckId();
    if (returnCheque <= 0)
        return false;
    if (!haveReturnPrinters()) {
        ShowErrorMessage(QStringLiteral("noprintersettings"));
        return false;
    }
    bool booked = false;
    try {
        const int lines =
            SqlExecValue(QStringLiteral("select count(ID) from JOR_CHECKS_DT where HD_ID = :ID"), {id(returnCheque)}, work())
                .toInt();
        // The operands run left to right and the first false one stops the rest: confirmation
        // comes before any refund, the excise check before the fiscal receipt, and the booking
        // only after the document.
        if (lines > 0 && ShowConfirmMessage(QStringLiteral("returnconf")) && (card.raw() <= 0 || TerminalReturn(card)) &&
            (!chbIsFiscal->isChecked() || TfFRONT_EXCISES_EDITOR::CheckExcises(work(), returnCheque)) &&
            FiscalReturn(card) && (!NeedPrintReturnDoc() || (printReturnDocument && printReturnDocument(returnCheque)))) {
            const QVariant model = WsOption(QStringLiteral("F_MODEL"));
            const int fiscal = chbIsFiscal->isChecked() && !model.isNull() && model.toInt() != 0 ? 1 : 0;
            SqlExecProcedure(QStringLiteral("MAKE_RETURN_BILL_IN_TERMINAL"),
                             {id(returnCheque), CurrentSession().EmployeeID(), id(FCurrentCheck_ID), money(cash),
                              money(card), money(bank), fiscal, money(FCurrentCheck_SUM), money(FCurrentCheck_BonusSum)},
                             work());
            // Reached only if the procedure did not throw; otherwise the rollback below discards
            // its work.
            m_work->commit();
            booked = true;
        }
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("error"), text);
    }
    // The working copy goes in every case: rolled back, or deleted once booked.
    if (m_work->isActive())
        m_work->rollback();
    try {
        // By now the working transaction has ended, so the delete gets its own and commits it.
        // After a rollback it may simply match no row.
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("delete from JOR_CHECKS where ID = :ID"), {id(returnCheque)}, tr.get());
        tr->commit();
    } catch (const std::exception& e) {
        // A failed delete is reported but does not change the result, which tells only whether the
        // return was booked.
        ShowErrorMessage(QStringLiteral("error"), QString::fromUtf8(e.what()));
    }
    // Cleared before the search, so the cheque is loaded again with no working copy attached.
    FReturnCheckID = QVariant();
    edSearch->setFocus();
    FindCheck();
    return booked;
}

} // namespace tarvik
