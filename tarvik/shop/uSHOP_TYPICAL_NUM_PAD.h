#pragma once
// The shop's touch number dialog: the cash handed over (with the change and a bonus
// part), the bonus part of a card or credit payment, a count, and the change window.
#include "common/money/money.h"
#include "tarvik/forms/uTemplFrontEx.h"

#include <QVariant>

class QLabel;
class QWidget;

namespace tarvik {

class TShopCurrencyEdit;

class TfSHOP_TYPICAL_NUM_PAD : public TfTemplFrontEx {
    Q_OBJECT
public:
    // What the pad asks: its layout, its Enter rules and whether the editors react.
    enum class TCallType : std::uint8_t { cUnknown = 0, cCashPay = 1, cCardPay = 2, cCnt = 3, cRest = 4, cCredPay = 5 };

    explicit TfSHOP_TYPICAL_NUM_PAD(QWidget* owner = nullptr);

    // Cash payment of the unpaid sum inout_value with a proposed bonus part. On true the
    // cash handed over, the change and the bonus part chosen; otherwise nothing changes.
    static bool GetPay(Money& inout_value, Money& Rest_sum, Money& bonus_sum, const QVariant& client_bonus,
                       const QVariant& bonus_max);
    // The bonus part of a card or a credit payment of sum.
    static bool GetCardPay(Money sum, Money& bonus_sum, const QVariant& client_bonus, const QVariant& bonus_max);
    static bool GetCredPay(Money sum, Money& bonus_sum, const QVariant& client_bonus, const QVariant& bonus_max);
    // A count; LabelCaption, when given, is the message key of the caption. With showError
    // a zero count gives false.
    static bool GetCount(double& inout_value, bool showError, const QString& LabelCaption = {});
    // The non-modal change window: inform is reused when given; shown only for a change
    // above 0. The caller keeps the returned window for the next sale.
    static TfSHOP_TYPICAL_NUM_PAD* ShowRest(TfSHOP_TYPICAL_NUM_PAD* inform, double invalue);

    double First_sum() const { return FFirst_sum; }
    void setFirst_sum(double v) { FFirst_sum = v; }
    double Rest_sum() const { return FRest_sum; }
    void setRest_sum(double v) { FRest_sum = v; }
    TCallType CallType() const { return FCallType; }
    void setCallType(TCallType t) { FCallType = t; }

    double FFirst_sum = 0;
    double FRest_sum = 0;
    double BonMaxValue = 0;
    bool CashWasChanged = false;
    bool BonusWasChanged = false;
    QString FLabelCaption;
    TCallType FCallType = TCallType::cUnknown;
    bool IsTouch = false;

    QWidget* p = nullptr;
    QLabel* lPayed = nullptr;
    TShopCurrencyEdit* edNum = nullptr;
    QLabel* lSumm = nullptr;
    QLabel* lSumm_NTR = nullptr;
    QLabel* lRest = nullptr;
    QLabel* lRest_NTR = nullptr;
    QLabel* lBonus = nullptr;
    QLabel* lBonus_NTR = nullptr;
    QLabel* lBon_Pay = nullptr;
    TShopCurrencyEdit* edBonus = nullptr;

    void FormCreate() override;
    void FormShow() override;
    // The pad keeps no layout of its own.
    void FormClose() override {}
    void FormKeyPress(int key);
    void acCloseExecute() override;
    void edNumClick(TShopCurrencyEdit* editor);
    void pClick();
    void lRestClick() { pClick(); }
    void lRest_NTRClick() { pClick(); }
    void MoveWindowLeft();

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NumPadSumChanged(QObject* sender);
    void accept_();
    void freeTouchCalc();
    void cancelByTouchCalc();
    // The stored caption of the pad's dynamic label, or the fallback.
    QString dynamicCaption(const QString& control, const QString& fallback) const;
    bool m_handlerAttached = false;
};

// Frees the touch number pad when it types into a control of the form (or into none).
void FreeTouchCalcOf(QWidget* form);

// The largest sum one payment part may take (the global option MAX_PAY_SUM, money in
// currency units); 0 when the option is empty or 0, which sets no limit.
double ShopMaxPaySum();
// Resets an editor above MAX_PAY_SUM to 0 and says so in the touch message box; true
// when it did.
bool ResetAboveMaxPaySum(TShopCurrencyEdit* editor);

} // namespace tarvik
