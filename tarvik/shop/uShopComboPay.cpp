/*
 * Lets the cashier split one payment over cash, card, bank and bonuses. GetPay loads the sums and
 * limits into a form, runs it and reads the editors back. While it is open, entering an editor
 * fills it with what is still unpaid, and each value change checks the payment limit and
 * recomputes the change. Enter leads through done to FormCloseQuery, which keeps the window open
 * if the split breaks a rule. Two flags steer this: m_handlersAttached holds back reactions to the
 * starting values, and m_fillOnEnter suspends the filling while an editor is being cleared.
 */
#include "tarvik/shop/uShopComboPay.h"

#include "tarvik/controls/message_helpers.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tarvik {

namespace {

constexpr int kEditHeight = 40;
constexpr int kRowHeight = 30;

QRect screenRect()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& g, const QString& text = {},
                  Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(g);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

void moveTop(QWidget* w, int top)
{
    w->move(w->x(), top);
}

} // namespace

TfShopComboPay::TfShopComboPay(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fShopComboPay"));
    resize(440, 313);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(18);
    setFont(f);
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(24);
    // Builds one payment row and stores its widgets in the fields passed by reference. The click
    // handler captures e by value, so it holds the editor's pointer after this lambda has
    // returned.
    auto row = [&](const char* label, const char* edit, const char* clear, const QString& text, int top, QLabel*& l,
                   TShopCurrencyEdit*& e, QPushButton*& b) {
        l = makeLabel(this, label, QRect(10, top, 150, kEditHeight), text);
        e = new TShopCurrencyEdit(this);
        e->setObjectName(QString::fromLatin1(edit));
        e->setGeometry(170, top, 200, kEditHeight);
        e->setFont(big);
        e->installEventFilter(this);
        b = new QPushButton(QStringLiteral("      X"), this);
        b->setObjectName(QString::fromLatin1(clear));
        b->setGeometry(376, top, 54, kEditHeight);
        // Without focus of its own, the button does not pull it from an editor;
        // ComboPayClearEditor decides where the focus goes.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, e] { ComboPayClearEditor(e); });
    };
    row("lCashSum", "edCashSum", "btClearCash_NTR", QStringLiteral("Cash"), 10, lCashSum, edCashSum, btClearCash_NTR);
    row("lCardSum", "edCardSum", "btClearCard_NTR", QStringLiteral("Card"), 60, lCardSum, edCardSum, btClearCard_NTR);
    row("lBankSum", "edBankSum", "btClearBank_NTR", QStringLiteral("Bank"), 110, lBankSum, edBankSum, btClearBank_NTR);
    lBonusSaldo = makeLabel(this, "lBonusSaldo", QRect(10, 160, 150, kRowHeight), QStringLiteral("Bonus balance"));
    lBonusSaldo_NTR = makeLabel(this, "lBonusSaldo_NTR", QRect(170, 160, 200, kRowHeight), {}, Qt::AlignRight);
    row("lBonusSum", "edBonusSum", "btClearBonuses_NTR", QStringLiteral("Bonuses"), 195, lBonusSum, edBonusSum,
        btClearBonuses_NTR);
    lCheckSum = makeLabel(this, "lCheckSum", QRect(10, 245, 150, kRowHeight), QStringLiteral("To pay"));
    lCheckSum_NTR = makeLabel(this, "lCheckSum_NTR", QRect(170, 245, 200, kRowHeight), {}, Qt::AlignRight);
    lRestSum = makeLabel(this, "lRestSum", QRect(10, 280, 150, kRowHeight), QStringLiteral("Change"));
    lRestSum_NTR = makeLabel(this, "lRestSum_NTR", QRect(170, 280, 200, kRowHeight), {}, Qt::AlignRight);
    for (TShopCurrencyEdit* e : {edCashSum, edCardSum, edBankSum, edBonusSum})
        connect(e, &TShopCurrencyEdit::valueChanged, this, [this, e] {
            // Sums loaded before the window is shown must not trigger the limit message or a
            // change computed from a check sum that is not set yet.
            if (m_handlersAttached)
                ComboPayValueChanged(e);
        });
    setActiveControl(edCashSum);
}

Money TfShopComboPay::part(const TShopCurrencyEdit* editor) const
{
    return editor->MoneyValue();
}

void TfShopComboPay::FormCreate()
{
    TfTemplFrontEx::FormCreate();
    FIsTouchScreen = WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1;
    // At the centre of the main window (in touch mode of the screen, placed again at the show).
    const QWidget* main = QApplication::activeWindow();
    // Touch mode, or having no active window, uses the screen; otherwise the form is centred over
    // the window in use.
    const QRect around = FIsTouchScreen || !main ? screenRect() : main->frameGeometry();
    move(around.center() - rect().center());
}

void TfShopComboPay::FormShow()
{
    TfTemplFrontEx::FormShow();
    lCheckSum_NTR->setText(ShopSumText(FCheckSum));
    lRestSum_NTR->setText(ShopSumText(0.0));
    // Both flags go up before the cash editor is given the focus below, so that entering it can
    // already fill in the unpaid rest and update the change.
    m_handlersAttached = true;
    m_fillOnEnter = true;
    const QRect s = screenRect();
    if (FIsTouchScreen)
        move(s.x() + (s.width() - (width() + 268)) / 2, s.y() + s.height() / 2 - height() / 2 - 77);
    ComboPayHideBonus();
    edEditorClick(edCashSum);
}

// With a zero balance the bonus rows go and the totals move up into their place: the check sum to
// 160, the change to 190, and the window shrinks to 190 + 30 + 3 = 223.
void TfShopComboPay::ComboPayHideBonus()
{
    if (FBonusSaldo != Money{})
        return;
    for (QWidget* w :
         {static_cast<QWidget*>(lBonusSaldo), static_cast<QWidget*>(lBonusSaldo_NTR), static_cast<QWidget*>(edBonusSum),
          static_cast<QWidget*>(lBonusSum), static_cast<QWidget*>(btClearBonuses_NTR)})
        w->hide();
    const int top = lBonusSaldo->y();
    moveTop(lCheckSum, top);
    moveTop(lCheckSum_NTR, top);
    moveTop(lRestSum, top + lCheckSum->height());
    moveTop(lRestSum_NTR, top + lCheckSum->height());
    resize(width(), lRestSum_NTR->y() + lRestSum_NTR->height() + 3);
}

void TfShopComboPay::edEditorClick(TShopCurrencyEdit* editor)
{
    if (FIsTouchScreen)
        TfTouchCalc::ShowTouchCalc(editor, x() + width() + 3, y() + editor->y(), false, true, false, true,
                                   [this](QObject*) { cancel(); });
    if (editor->isEnabled()) {
        editor->setFocus();
        editor->selectAll();
    }
}

// Puts the uncovered rest of the check into the entered editor, replacing its value. With a check
// of 100, card 40 and bonus 10, entering cash gives 50. If the parts already cover the check,
// nothing is filled.
void TfShopComboPay::ComboPayFillOnEnter(TShopCurrencyEdit* editor)
{
    // The bonus is cut to its limits whichever editor is entered, since the rest computed below
    // depends on it.
    Money bonus = std::min(std::min(part(edBonusSum), FMaxBonusSum), FBonusSaldo);
    if (bonus != part(edBonusSum))
        edBonusSum->setMoneyValue(bonus);
    const Money cash = part(edCashSum), card = part(edCardSum), bank = part(edBankSum);
    // Read again from the editor, because writing it runs the value handler, which may have reset
    // it to 0 for exceeding the payment limit.
    bonus = part(edBonusSum);
    if (!(FCheckSum > cash + card + bank + bonus))
        return;
    if (editor == edCashSum) {
        edCashSum->setMoneyValue(FCheckSum - card - bank - bonus);
    } else if (editor == edCardSum) {
        edCardSum->setMoneyValue(FCheckSum - cash - bank - bonus);
    } else if (editor == edBankSum) {
        edBankSum->setMoneyValue(FCheckSum - cash - card - bonus);
    } else if (editor == edBonusSum) {
        // Bonuses may not be able to cover the whole rest, and cash then takes what is left. With
        // a check of 100, card 40, a bonus limit of 15 and a balance of 30, the bonus becomes 15
        // and cash 100 - 40 - 15 = 45.
        const Money fill = std::min(std::min(FCheckSum - card - bank - cash, FMaxBonusSum), FBonusSaldo);
        edBonusSum->setMoneyValue(fill);
        const Money covered = part(edCashSum) + part(edCardSum) + part(edBankSum) + part(edBonusSum);
        if (FCheckSum > covered)
            edCashSum->setMoneyValue(FCheckSum - card - bank - part(edBonusSum));
    }
}

// The limit check comes first, so the change is computed from the value that remains. A reset to 0
// brings a nested call here, which finds nothing more to reset.
void TfShopComboPay::ComboPayValueChanged(TShopCurrencyEdit* editor)
{
    ResetAboveMaxPaySum(editor);
    lRestSum_NTR->setText(ShopSumText(ComboPayChangeSum()));
}

// Change is given from cash only and cannot exceed it. With a check of 100, card 40 and cash 80
// give 20 back; card 110 and cash 10 exceed the check by 20, but the change is 10.
Money TfShopComboPay::ComboPayChangeSum() const
{
    const Money cash = part(edCashSum);
    const Money total = cash + part(edCardSum) + part(edBankSum) + part(edBonusSum);
    if (cash > Money{} && total > FCheckSum)
        return std::min(total - FCheckSum, cash);
    return Money{};
}

// The parts plus the allowed credit must reach the check, so 70 is enough for 100 with a credit of
// 30. Card, bank and bonus together may not exceed the check, because only cash can be returned as
// change; cash itself may go over. The bonus must fit both its limit and the balance.
bool TfShopComboPay::SplitIsValid() const
{
    const Money cash = part(edCashSum), card = part(edCardSum), bank = part(edBankSum), bonus = part(edBonusSum);
    return bonus <= FMaxBonusSum && cash + card + bank + bonus + FMaxCrediSum >= FCheckSum && bonus <= FBonusSaldo &&
           card + bank + bonus <= FCheckSum;
}

void TfShopComboPay::ComboPayClearEditor(TShopCurrencyEdit* editor)
{
    // Clearing must not fill the editor again when it takes the focus.
    m_fillOnEnter = false;
    editor->setValue(0);
    editor->setFocus();
    editor->selectAll();
    m_fillOnEnter = true;
    FreeTouchCalcOf(this);
}

void TfShopComboPay::done(int r)
{
    // Stored before the base class starts closing, because FormCloseQuery needs it to tell
    // acceptance from cancelling.
    m_closingResult = r;
    TfTemplFrontEx::done(r);
    // A refused close leaves the window visible, and then there is no final cleanup to do.
    if (!isVisible())
        FreeTouchCalcOf(this);
}

// Only an accepting close is checked, so the cashier can cancel with any split. The touch pad is
// freed before the check; after a refusal, clicking an editor brings it back in touch mode.
void TfShopComboPay::FormCloseQuery(bool& canClose)
{
    TfTemplFrontEx::FormCloseQuery(canClose);
    if (!canClose || m_closingResult != QDialog::Accepted)
        return;
    FreeTouchCalcOf(this);
    if (!SplitIsValid()) {
        canClose = false;
        ShowErrorMessage(QStringLiteral("wrongsumpay"));
    }
}

void TfShopComboPay::cancel()
{
    done(QDialog::Rejected);
}

void TfShopComboPay::acCloseExecute()
{
    FreeTouchCalcOf(this);
    TfTemplFrontEx::acCloseExecute();
}

void TfShopComboPay::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        done(QDialog::Accepted);
        return;
    }
    TfTemplFrontEx::keyPressEvent(e);
}

bool TfShopComboPay::eventFilter(QObject* watched, QEvent* event)
{
    // The cast gives null for other watched objects, which go straight to the base class.
    auto* editor = qobject_cast<TShopCurrencyEdit*>(watched);
    if (editor && (editor == edCashSum || editor == edCardSum || editor == edBankSum || editor == edBonusSum)) {
        // Entering an editor, not the window's coming back to the front (the touch pad,
        // a message) with the same editor focused.
        if (event->type() == QEvent::FocusIn && m_fillOnEnter) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                ComboPayFillOnEnter(editor);
        } else if (event->type() == QEvent::MouseButtonRelease)
            edEditorClick(editor);
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                done(QDialog::Accepted);
                // The key stops here, otherwise it could also reach keyPressEvent and start a
                // second close.
                return true;
            }
        }
    }
    return TfTemplFrontEx::eventFilter(watched, event);
}

// The form lives on the stack for the length of the call. Limits and sums have to be in place
// before exec, since showing the form already uses them for the labels, the bonus rows and the
// first filling.
bool TfShopComboPay::GetPay(Money& CashSum, Money& CardSum, Money& BankSum, Money& BonusSum, Money& ChangeSum,
                            Money BonusSaldo, Money MaxBonusSum, Money CheckSum, Money InMaxCrediSum,
                            bool CanChangeSums)
{
    TfShopComboPay form(nullptr);
    form.ensureCreated();
    form.edCashSum->setMoneyValue(CashSum);
    form.edCardSum->setMoneyValue(CardSum);
    form.edBankSum->setMoneyValue(BankSum);
    form.edBonusSum->setMoneyValue(BonusSum);
    form.lBonusSaldo_NTR->setText(BonusSaldo.toPlainString());
    form.FBonusSaldo = BonusSaldo;
    form.FMaxBonusSum = MaxBonusSum;
    form.FCheckSum = CheckSum;
    form.FMaxCrediSum = InMaxCrediSum;
    // Read-only editors block typing, while the window can still be confirmed or cancelled.
    if (!CanChangeSums)
        for (TShopCurrencyEdit* e : {form.edCashSum, form.edCardSum, form.edBankSum, form.edBonusSum})
            e->setReadOnly(true);
    const int result = form.exec();
    // The sums are copied back after a cancel as well, so a caller must test the result before
    // using them. The change is recomputed from the final editor values.
    CashSum = form.edCashSum->MoneyValue();
    CardSum = form.edCardSum->MoneyValue();
    BankSum = form.edBankSum->MoneyValue();
    BonusSum = form.edBonusSum->MoneyValue();
    ChangeSum = form.ComboPayChangeSum();
    return result == QDialog::Accepted;
}

} // namespace tarvik
