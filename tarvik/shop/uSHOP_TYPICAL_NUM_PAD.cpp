/*
 * Runs one dialog in several layouts: cash with bonuses and change, the bonus part of a card or
 * credit payment, a count, and a window that only shows change. The modal entry points build a pad
 * on the stack, call ensureCreated, set the call type and starting values, run it, and copy
 * results back only on success. That order matters, because FormCreate resets the call type.
 * FormShow arranges the rows for the type and finally raises m_handlerAttached; from then on edits
 * go through NumPadSumChanged, which keeps cash, bonus and change in step. Enter goes through
 * FormKeyPress, which may refuse to close.
 */
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uFrontMessageEsc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

constexpr int kRowHeight = 30;
constexpr int kEditHeight = 40;
constexpr int kTouchPadWidth = 268;

// A null or invalid value counts as 0, so a customer without a bonus record simply gets a bonus
// limit of 0.
double variantNumber(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// Falls back to the key itself when there is no dialogs object, so the caller still gets some text
// to show.
QString message(const QString& key)
{
    TUDBDialogs* dlg = MainDialogs();
    return dlg ? dlg->GetMessage(key) : key;
}

// The fixed rectangle keeps the placement arithmetic working when Qt reports no primary screen.
QRect screenRect()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// The parent owns the label. Callers pass only the horizontal alignment; vertical centring is
// added here.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& g, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(g);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

void moveTop(QWidget* w, int top)
{
    w->move(w->x(), top);
}

int bottom(const QWidget* w)
{
    return w->y() + w->height();
}

} // namespace

double ShopMaxPaySum()
{
    const auto& global = MainGridFrameSources().globalOptions;
    if (!global)
        return 0;
    const QVariant v = global().value(QStringLiteral("MAX_PAY_SUM"));
    return variantNumber(v);
}

// A touch pad typing into a control of another window is left alone, since that window still uses
// it. CalcControl is tested for null first because window() is called on it.
void FreeTouchCalcOf(QWidget* form)
{
    TfTouchCalc* calc = TfTouchCalc::Instance();
    if (calc && (!calc->CalcControl || calc->CalcControl->window() == form))
        delete calc;
}

// A sum equal to the limit passes: with a limit of 500, 500.00 stays and 500.01 becomes 0. The
// comparison is made in Money, not in doubles. The editor is zeroed before the message appears,
// and a valueChanged handler that calls this function again on that 0 gets false, so the reset
// does not repeat.
bool ResetAboveMaxPaySum(TShopCurrencyEdit* editor)
{
    const double limit = ShopMaxPaySum();
    // A limit of 0 would refuse every payment: an empty or zero option sets none.
    if (limit <= 0 || Money::fromDouble(limit) >= editor->MoneyValue())
        return false;
    editor->setValue(0);
    TFrontMessageEsc::ShowInfo(message(QStringLiteral("maxpaysum")) + QLatin1Char(' ') + ShopSumText(limit));
    return true;
}

// Builds the fullest layout, the cash form with bonus rows; FormShow later hides or moves rows for
// the other types. The last row ends at 204, which with a margin of 10 gives the height of 214.
TfSHOP_TYPICAL_NUM_PAD::TfSHOP_TYPICAL_NUM_PAD(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fSHOP_TYPICAL_NUM_PAD"));
    resize(420, 214);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(18);
    setFont(f);
    p = new QWidget(this);
    p->setObjectName(QStringLiteral("p"));
    p->setGeometry(rect());
    p->installEventFilter(this);
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(24);
    lPayed = makeLabel(p, "lPayed", QRect(10, 10, 180, kEditHeight));
    edNum = new TShopCurrencyEdit(p);
    edNum->setObjectName(QStringLiteral("edNum"));
    edNum->setGeometry(200, 10, 200, kEditHeight);
    edNum->setFont(big);
    lBonus = makeLabel(p, "lBonus", QRect(10, 56, 180, kRowHeight));
    lBonus->setText(QStringLiteral("Bonuses"));
    lBonus_NTR = makeLabel(p, "lBonus_NTR", QRect(200, 56, 200, kRowHeight), Qt::AlignRight);
    lBon_Pay = makeLabel(p, "lBon_Pay", QRect(10, 92, 180, kEditHeight));
    lBon_Pay->setText(QStringLiteral("Pay by bonuses"));
    edBonus = new TShopCurrencyEdit(p);
    edBonus->setObjectName(QStringLiteral("edBonus"));
    edBonus->setGeometry(200, 92, 200, kEditHeight);
    edBonus->setFont(big);
    lSumm = makeLabel(p, "lSumm", QRect(10, 138, 180, kRowHeight));
    lSumm->setText(QStringLiteral("Sum"));
    lSumm_NTR = makeLabel(p, "lSumm_NTR", QRect(200, 138, 200, kRowHeight), Qt::AlignRight);
    lRest = makeLabel(p, "lRest", QRect(10, 174, 180, kRowHeight));
    lRest->setText(QStringLiteral("Change"));
    lRest_NTR = makeLabel(p, "lRest_NTR", QRect(200, 174, 200, kRowHeight), Qt::AlignRight);
    for (QLabel* l : {lRest, lRest_NTR})
        l->installEventFilter(this);
    // The filter sees clicks and Enter before the editor does. The signal is connected this early,
    // but NumPadSumChanged ignores it until m_handlerAttached is raised in FormShow.
    for (TShopCurrencyEdit* e : {edNum, edBonus}) {
        e->installEventFilter(this);
        connect(e, &TShopCurrencyEdit::valueChanged, this, [this, e] { NumPadSumChanged(e); });
    }
    setActiveControl(edNum);
    edNum->setFocus();
}

// Returns the pad to a neutral state. A type or changed flag set before this runs would be lost,
// so the entry points fill the pad only after ensureCreated.
void TfSHOP_TYPICAL_NUM_PAD::FormCreate()
{
    TfTemplFrontEx::FormCreate();
    CashWasChanged = false;
    BonusWasChanged = false;
    FCallType = TCallType::cUnknown;
    IsTouch = WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1;
    if (IsTouch)
        MoveWindowLeft();
}

// Places the pad at the centre of the primary screen; FormShow moves it again in touch mode to
// make room for the touch pad.
void TfSHOP_TYPICAL_NUM_PAD::MoveWindowLeft()
{
    const QRect s = screenRect();
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
}

// Looks the caption up for the current language, ignoring the case of the control name. Having no
// connection, no row or an empty caption leads to the fallback, so the label is not left blank for
// want of a translation.
QString TfSHOP_TYPICAL_NUM_PAD::dynamicCaption(const QString& control, const QString& fallback) const
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return fallback;
    const QVariant v = DBExecValue(*db,
                                   QStringLiteral("select CAPTION from LNG_INTERFACE where (FORM_NAME = "
                                                  "'fSHOP_TYPICAL_NUM_PAD_DYN') and (LNG_ID = :LID) and "
                                                  "upper(CONTROL_NAME) = UPPER(:CONTROL)"),
                                   {QVariant::fromValue<qlonglong>(CurrLng()), control});
    const QString text = v.isNull() ? QString() : v.toString();
    return text.isEmpty() ? fallback : text;
}

// Settles the layout for the call type, then the caption, then the touch placement, and only then
// lets edits count. Heights follow from the last row that stays: cash without bonuses puts the sum
// at 56 and the change at 92, so the window becomes 92 + 30 + 10 = 132 high.
void TfSHOP_TYPICAL_NUM_PAD::FormShow()
{
    TfTemplFrontEx::FormShow();
    const bool bonusRows = BonMaxValue > 0;
    auto showBonus = [&](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(lBonus), static_cast<QWidget*>(lBonus_NTR),
                           static_cast<QWidget*>(lBon_Pay), static_cast<QWidget*>(edBonus)})
            w->setVisible(on);
    };
    auto sumRowAt = [&](int top) {
        moveTop(lSumm, top);
        moveTop(lSumm_NTR, top);
    };
    auto restRowAt = [&](int top) {
        moveTop(lRest, top);
        moveTop(lRest_NTR, top);
    };
    switch (FCallType) {
    case TCallType::cCashPay:
        showBonus(bonusRows);
        edNum->setDecimals(2);
        edNum->setDisplayFormat(QStringLiteral("0.00"));
        // The sum row has to move first, because the change row is placed from its new bottom
        // edge.
        if (!bonusRows) {
            sumRowAt(bottom(edNum) + 6);
            restRowAt(bottom(lSumm) + 6);
        }
        resize(width(), bottom(lRest_NTR) + 10);
        edNum->selectAll();
        break;
    case TCallType::cCardPay:
    case TCallType::cCredPay:
        showBonus(bonusRows);
        edNum->setDecimals(2);
        edNum->setDisplayFormat(QStringLiteral("0.00"));
        // The amount cannot be typed here: it is what remains after the bonus, which is the one
        // editable value. The window ends below the sum row, so the change row falls outside it.
        edNum->setEnabled(false);
        if (!bonusRows)
            sumRowAt(bottom(edNum) + 6);
        resize(width(), bottom(lSumm) + 10);
        edBonus->setFocus();
        edBonus->selectAll();
        break;
    case TCallType::cCnt: {
        // The value is read before the number format changes and written back afterwards, so the
        // editor shows it with the three-decimal setting.
        const double v = edNum->Value();
        edNum->setDecimals(3);
        edNum->setDisplayFormat(QString());
        edNum->setValue(v);
        for (QWidget* w : {static_cast<QWidget*>(lSumm), static_cast<QWidget*>(lSumm_NTR), static_cast<QWidget*>(lRest),
                           static_cast<QWidget*>(lRest_NTR)})
            w->hide();
        showBonus(false);
        resize(width(), bottom(edNum) + 10);
        edNum->selectAll();
        break;
    }
    case TCallType::cRest:
        for (QWidget* w : {static_cast<QWidget*>(lSumm), static_cast<QWidget*>(lSumm_NTR),
                           static_cast<QWidget*>(lPayed), static_cast<QWidget*>(edNum)})
            w->hide();
        showBonus(false);
        restRowAt(10);
        resize(width(), bottom(lRest_NTR) + 10);
        break;
    case TCallType::cUnknown:
        break;
    }
    // The panel was sized for the full layout and must follow the window's new size.
    p->setGeometry(rect());
    // A caption stored in FLabelCaption wins over the text an entry point has already put on the
    // label.
    if (!FLabelCaption.isEmpty())
        lPayed->setText(FLabelCaption);
    // isHidden tells whether the editor itself was hidden, whatever the state of the window. It
    // keeps the touch pad away from the change layout, where there is nothing to type.
    if (IsTouch && !edNum->isHidden()) {
        const QRect s = screenRect();
        // On a narrow screen the pad gives up 50 pixels and the right-hand column shifts by the
        // same amount. At 800 wide the pair takes 370 + 268 = 638, so the dialog starts at x = 81
        // and the touch pad at 81 + 370 + 5 = 456.
        if (s.width() < 850) {
            resize(width() - 50, height());
            p->setGeometry(rect());
            for (QWidget* w : {static_cast<QWidget*>(edNum), static_cast<QWidget*>(edBonus),
                               static_cast<QWidget*>(lSumm_NTR), static_cast<QWidget*>(lRest_NTR)})
                w->move(w->x() - 50, w->y());
        }
        move(s.x() + (s.width() - (width() + kTouchPadWidth)) / 2, s.y() + (s.height() - height()) / 2);
        TfTouchCalc::ShowTouchCalc(edNum, x() + width() + 5, y() + height() / 2 - 210, false, true, false, false,
                                   [this](QObject*) { cancelByTouchCalc(); });
    }
    // Raised last, so that values set by the entry points or by the layout above do not pass for
    // the cashier's own edits and set CashWasChanged or BonusWasChanged.
    m_handlerAttached = true;
}

void TfSHOP_TYPICAL_NUM_PAD::edNumClick(TShopCurrencyEdit* editor)
{
    if (IsTouch)
        TfTouchCalc::ShowTouchCalc(editor, x() + width() + 5, y() + height() / 2 - 210, true, true, false, false);
    editor->setFocus();
    editor->selectAll();
}

// Keeps the two editors complementary until the cashier has typed in both. With 100 due and a
// bonus limit of 30, cash of 80 proposes a bonus of 20, cash of 50 proposes 30, and cash of 150
// proposes 0 with change of 50. Once an editor has been typed in, the other one no longer
// overwrites it.
void TfSHOP_TYPICAL_NUM_PAD::NumPadSumChanged(QObject* sender)
{
    if (!m_handlerAttached)
        return;
    if (FCallType != TCallType::cCashPay && FCallType != TCallType::cCardPay && FCallType != TCallType::cCredPay)
        return;
    // Values set below must not come back here.
    m_handlerAttached = false;
    // The destructor runs on leaving the function, after both editors have their final values, so
    // the change is computed from those. It then reopens the handler. A shortfall gives 0, not
    // negative change.
    struct Reattach {
        TfSHOP_TYPICAL_NUM_PAD* pad;
        ~Reattach()
        {
            pad->FRest_sum = std::max(0.0, pad->edNum->Value() + pad->edBonus->Value() - pad->FFirst_sum);
            pad->lRest_NTR->setText(ShopSumText(pad->FRest_sum));
            pad->m_handlerAttached = true;
        }
    } reattach{this};
    if (sender == edNum) {
        CashWasChanged = true;
        if (!BonusWasChanged) {
            const double cash = edNum->Value();
            edBonus->setValue(cash >= FFirst_sum ? 0.0 : std::min(FFirst_sum - cash, BonMaxValue));
        }
        ResetAboveMaxPaySum(edNum);
    } else if (sender == edBonus) {
        BonusWasChanged = true;
        double bonus = edBonus->Value();
        // The bonus may exceed neither the limit nor the sum due. With 100 due and a limit of 30,
        // typing 40 is cut to 30, and untouched cash becomes 70.
        const double capped = std::min(std::min(bonus, BonMaxValue), FFirst_sum);
        if (capped != bonus)
            edBonus->setValue(capped);
        bonus = capped;
        if (!CashWasChanged)
            edNum->setValue(FFirst_sum - bonus);
    }
}

// Decides whether Enter may close the pad. A refused check leaves it open with the editor ready
// for correction.
void TfSHOP_TYPICAL_NUM_PAD::FormKeyPress(int key)
{
    if (key != 13)
        return;
    switch (FCallType) {
    case TCallType::cCashPay:
        // Typed bonuses are already capped, but the one proposed by the caller is not, so it is
        // checked here. With 200 due, a proposal of 50 and a limit of 30, Enter sets the bonus to
        // 30; the change handler then raises untouched cash from 150 to 170, and a second Enter
        // accepts.
        if (edBonus->MoneyValue() > Money::fromDouble(BonMaxValue)) {
            ShowErrorMessage(QStringLiteral("cantpaysumbonus"));
            edBonus->setValue(BonMaxValue);
            return;
        }
        // Only a total of zero is refused. A total below the sum due is accepted and reported to
        // the caller as entered.
        if (!(edNum->MoneyValue() + edBonus->MoneyValue() > Money{})) {
            ShowErrorMessage(QStringLiteral("cntnotcanbyzero"));
            edNum->selectAll();
            return;
        }
        accept_();
        return;
    case TCallType::cCardPay:
    case TCallType::cCredPay:
        if (edBonus->MoneyValue() > Money::fromDouble(BonMaxValue)) {
            ShowErrorMessage(QStringLiteral("cantpaysumbonus"));
            edBonus->setValue(BonMaxValue);
            return;
        }
        accept_();
        return;
    case TCallType::cCnt:
        // A count of 0 also closes the pad; GetCount decides by showError whether it is a valid
        // answer.
        accept_();
        return;
    case TCallType::cRest:
    case TCallType::cUnknown:
        return;
    }
}

void TfSHOP_TYPICAL_NUM_PAD::accept_()
{
    freeTouchCalc();
    done(QDialog::Accepted);
}

void TfSHOP_TYPICAL_NUM_PAD::freeTouchCalc()
{
    FreeTouchCalcOf(this);
}

void TfSHOP_TYPICAL_NUM_PAD::done(int r)
{
    TfTemplFrontEx::done(r);
    // However the pad closed, its touch pad goes with it.
    if (!isVisible())
        freeTouchCalc();
}

void TfSHOP_TYPICAL_NUM_PAD::cancelByTouchCalc()
{
    done(QDialog::Rejected);
}

void TfSHOP_TYPICAL_NUM_PAD::acCloseExecute()
{
    freeTouchCalc();
    TfTemplFrontEx::acCloseExecute();
}

// Lets a click anywhere on the change window dismiss it, while a click on the panel in the other
// layouts does nothing.
void TfSHOP_TYPICAL_NUM_PAD::pClick()
{
    if (FCallType != TCallType::cRest)
        return;
    done(QDialog::Accepted);
}

// Handles Enter when the focus is outside the two editors; their own Enter is caught in
// eventFilter.
void TfSHOP_TYPICAL_NUM_PAD::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        FormKeyPress(13);
        return;
    }
    TfTemplFrontEx::keyPressEvent(e);
}

bool TfSHOP_TYPICAL_NUM_PAD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == edNum || watched == edBonus)
            edNumClick(static_cast<TShopCurrencyEdit*>(watched));
        else if (watched == p || watched == lRest || watched == lRest_NTR)
            pClick();
    }
    // Key preview: Enter reaches the form before the editor.
    if (event->type() == QEvent::KeyPress && (watched == edNum || watched == edBonus)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormKeyPress(13);
            // Consuming the key stops it from travelling on to keyPressEvent, which would run the
            // Enter checks a second time.
            return true;
        }
    }
    return TfTemplFrontEx::eventFilter(watched, event);
}

bool TfSHOP_TYPICAL_NUM_PAD::GetPay(Money& inout_value, Money& Rest_sum, Money& bonus_sum, const QVariant& client_bonus,
                                    const QVariant& bonus_max)
{
    TfSHOP_TYPICAL_NUM_PAD pad(nullptr);
    pad.ensureCreated();
    pad.FCallType = TCallType::cCashPay;
    pad.FFirst_sum = inout_value.toDouble();
    pad.lSumm_NTR->setText(ShopSumText(inout_value));
    pad.lRest_NTR->setText(ShopSumText(Rest_sum));
    pad.lBonus_NTR->setText(client_bonus.isNull() ? QString() : client_bonus.toString());
    // The lower of the two bounds applies, so a limit of 30 with a balance of 20 allows 20. If
    // either is null the result is 0, and FormShow hides the bonus rows.
    pad.BonMaxValue = std::min(variantNumber(bonus_max), variantNumber(client_bonus));
    pad.edBonus->setMoneyValue(bonus_sum);
    pad.edNum->setMoneyValue(inout_value - bonus_sum);
    pad.lPayed->setText(pad.dynamicCaption(QStringLiteral("LPAYED"), QStringLiteral("Оплачено")));
    // Looks at the amounts again after the dialog closes, so true is returned only with something
    // actually paid.
    const bool ok = pad.exec() == QDialog::Accepted && (pad.edNum->Value() > 0 || pad.edBonus->Value() > 0);
    if (ok) {
        // Returns the cash handed over, including the change: 100 due and 150 given yields 150
        // with a change of 50. If nothing was edited, FRest_sum is still its initial 0.
        inout_value = pad.edNum->MoneyValue();
        Rest_sum = Money::fromDouble(pad.FRest_sum);
        bonus_sum = pad.edBonus->MoneyValue();
    }
    return ok;
}

namespace {

// Shared by the card and credit forms. The client's balance is only displayed; the limit comes
// from bonus_max. The bonus is written back only on acceptance, and the remainder is left for the
// caller to derive.
bool bonusPart(TfSHOP_TYPICAL_NUM_PAD::TCallType type, Money sum, Money& bonus_sum, const QVariant& client_bonus,
               const QVariant& bonus_max)
{
    TfSHOP_TYPICAL_NUM_PAD pad(nullptr);
    pad.ensureCreated();
    pad.FCallType = type;
    pad.FFirst_sum = sum.toDouble();
    pad.lSumm_NTR->setText(ShopSumText(sum));
    pad.lBonus_NTR->setText(ShopSumText(variantNumber(client_bonus)));
    pad.BonMaxValue = variantNumber(bonus_max);
    pad.edBonus->setMoneyValue(bonus_sum);
    pad.lPayed->setText(message(type == TfSHOP_TYPICAL_NUM_PAD::TCallType::cCardPay ? QStringLiteral("fpaybycard")
                                                                                    : QStringLiteral("fpaybycred")));
    // Starts the locked amount at the remainder: 100 with a bonus of 20 shows 80, and raising the
    // bonus to 30 makes it 70.
    if (type == TfSHOP_TYPICAL_NUM_PAD::TCallType::cCardPay)
        pad.edNum->setMoneyValue(sum - bonus_sum);
    const bool ok = pad.exec() == QDialog::Accepted;
    if (ok)
        bonus_sum = pad.edBonus->MoneyValue();
    return ok;
}

} // namespace

bool TfSHOP_TYPICAL_NUM_PAD::GetCardPay(Money sum, Money& bonus_sum, const QVariant& client_bonus,
                                        const QVariant& bonus_max)
{
    return bonusPart(TfSHOP_TYPICAL_NUM_PAD::TCallType::cCardPay, sum, bonus_sum, client_bonus, bonus_max);
}

bool TfSHOP_TYPICAL_NUM_PAD::GetCredPay(Money sum, Money& bonus_sum, const QVariant& client_bonus,
                                        const QVariant& bonus_max)
{
    return bonusPart(TfSHOP_TYPICAL_NUM_PAD::TCallType::cCredPay, sum, bonus_sum, client_bonus, bonus_max);
}

bool TfSHOP_TYPICAL_NUM_PAD::GetCount(double& inout_value, bool showError, const QString& LabelCaption)
{
    TfSHOP_TYPICAL_NUM_PAD pad(nullptr);
    pad.ensureCreated();
    pad.FCallType = TCallType::cCnt;
    pad.edNum->setDecimals(3);
    pad.edNum->setDisplayFormat(QString());
    // Rounds to the three decimals the editor shows, so 1.23456 starts as 1.235.
    pad.edNum->setValue(std::round(inout_value * 1000) / 1000);
    pad.lPayed->setText(LabelCaption.isEmpty()
                            ? pad.dynamicCaption(QStringLiteral("lCount"), QStringLiteral("Количество"))
                            : message(LabelCaption));
    // The pad asks a count, not a payment: its title says what it asks.
    pad.setWindowTitle(pad.lPayed->text());
    // With showError set, a zero count is reported like a cancel and inout_value keeps its old
    // value. No message is shown here.
    const bool ok = pad.exec() == QDialog::Accepted && (pad.edNum->Value() > 0 || !showError);
    if (ok)
        inout_value = pad.edNum->Value();
    return ok;
}

TfSHOP_TYPICAL_NUM_PAD* TfSHOP_TYPICAL_NUM_PAD::ShowRest(TfSHOP_TYPICAL_NUM_PAD* inform, double invalue)
{
    TfSHOP_TYPICAL_NUM_PAD* pad = inform;
    if (!pad) {
        pad = new TfSHOP_TYPICAL_NUM_PAD(nullptr);
        pad->ensureCreated();
    }
    // The type must be set before show(), because FormShow picks the layout from it.
    pad->FCallType = TCallType::cRest;
    pad->lRest_NTR->setText(ShopSumText(invalue));
    // Qt hides a widget when its window flags change, so this has to come before show().
    pad->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const QWidget* main = pad->parentWidget() ? pad->parentWidget() : QApplication::activeWindow();
    const QRect centre = main ? main->frameGeometry() : screenRect();
    pad->move(centre.center() - pad->rect().center());
    // For no change the window is prepared but not shown; it is still returned, so the caller can
    // reuse it.
    if (invalue > 0) {
        try {
            pad->show();
            pad->raise();
        } catch (...) {
            // The change window is a courtesy: a failure to show it ends nothing.
        }
    }
    return pad;
}

} // namespace tarvik
