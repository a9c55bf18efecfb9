#pragma once
// The combined payment: one sum split over cash, card, bank transfer and bonuses, with
// the change that only cash gives.
#include "common/money/money.h"
#include "tarvik/forms/uTemplFrontEx.h"

class QLabel;
class QPushButton;

namespace tarvik {

class TShopCurrencyEdit;

class TfShopComboPay : public TfTemplFrontEx {
    Q_OBJECT
public:
    explicit TfShopComboPay(QWidget* owner = nullptr);

    // Shows the split of CheckSum; the four sums and the change are written back in every
    // case, but mean something only when the result is true (closed with OK and accepted).
    static bool GetPay(Money& CashSum, Money& CardSum, Money& BankSum, Money& BonusSum, Money& ChangeSum,
                       Money BonusSaldo, Money MaxBonusSum, Money CheckSum, Money InMaxCrediSum, bool CanChangeSums);

    Money BonusSaldo() const { return FBonusSaldo; }
    Money MaxBonusSum() const { return FMaxBonusSum; }
    Money CheckSum() const { return FCheckSum; }
    Money MaxCrediSum() const { return FMaxCrediSum; }

    Money FCheckSum;
    Money FBonusSaldo;
    Money FMaxBonusSum;
    Money FMaxCrediSum;
    bool FIsTouchScreen = false;

    TShopCurrencyEdit* edCashSum = nullptr;
    TShopCurrencyEdit* edCardSum = nullptr;
    TShopCurrencyEdit* edBankSum = nullptr;
    TShopCurrencyEdit* edBonusSum = nullptr;
    QLabel* lCashSum = nullptr;
    QLabel* lCardSum = nullptr;
    QLabel* lBankSum = nullptr;
    QLabel* lBonusSum = nullptr;
    QPushButton* btClearCash_NTR = nullptr;
    QPushButton* btClearCard_NTR = nullptr;
    QPushButton* btClearBank_NTR = nullptr;
    QPushButton* btClearBonuses_NTR = nullptr;
    QLabel* lBonusSaldo = nullptr;
    QLabel* lBonusSaldo_NTR = nullptr;
    QLabel* lCheckSum = nullptr;
    QLabel* lCheckSum_NTR = nullptr;
    QLabel* lRestSum = nullptr;
    QLabel* lRestSum_NTR = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    // This window always keeps its designed layout.
    void LoadFormComponents() override {}
    void SaveFormComponents() override {}
    void acCloseExecute() override;

    void edEditorClick(TShopCurrencyEdit* editor);
    // The change: what the four parts give above the sum, never more than the cash part.
    Money ComboPayChangeSum() const;
    // Whether the split may be accepted (the four rules); no message.
    bool SplitIsValid() const;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComboPayFillOnEnter(TShopCurrencyEdit* editor);
    void ComboPayValueChanged(TShopCurrencyEdit* editor);
    void ComboPayHideBonus();
    void ComboPayClearEditor(TShopCurrencyEdit* editor);
    void cancel();
    Money part(const TShopCurrencyEdit* editor) const;
    bool m_handlersAttached = false;
    bool m_fillOnEnter = false;
    int m_closingResult = 0;
};

} // namespace tarvik
