#pragma once
// The small questions the documents ask: a count (typed, or read from the front scale
// for goods sold by weight), the same for a move between two stocks with what each stock
// holds, and a manual discount as a percent or a sum.
#include "tarvik/forms/UfEditor.h"


class QLabel;
class QPushButton;

namespace tarvik {

class TUDBCalcEdit;
class TUComboBoxEx;

class TfAskCntOrWeight : public TfEditor {
    Q_OBJECT
public:
    explicit TfAskCntOrWeight(QWidget* owner = nullptr);
    QLabel* lCnt = nullptr;
    TUDBCalcEdit* edCnt = nullptr;
    QPushButton* btGetWeight = nullptr;
    QAction* acGetWeight = nullptr;
    // The count on OK; false and the count unchanged otherwise.
    static bool GetCnt(double& cnt, bool isWeight);
    // F2 or the button: a weight above 0 from the front scale becomes the count.
    void acGetWeightExecute();
    // The weight button and the edit's right to change a weighed count.
    void SetWeighing(bool isWeight);
    double Count() const;
    void SetCount(double cnt);
};

class TfAskCntOrWeightForMove : public TfAskCntOrWeight {
    Q_OBJECT
public:
    explicit TfAskCntOrWeightForMove(QWidget* owner = nullptr);
    QLabel* lGoodLeavs = nullptr;
    QLabel* lSubdivFromName_NTR = nullptr;
    QLabel* lSubdivToName_NTR = nullptr;
    QLabel* lSubdivFromCnt_NTR = nullptr;
    QLabel* lSubdivToCnt_NTR = nullptr;
    static bool GetCnt(double& cnt, bool isWeight, const QString& subdivFromName, const QString& subdivToName,
                       double subdivFromCnt, double subdivToCnt);
};

class TfAskHandSale : public TfEditor {
    Q_OBJECT
public:
    explicit TfAskHandSale(QWidget* owner = nullptr);
    TUComboBoxEx* cbSaleType = nullptr;
    TUDBCalcEdit* edSaleValue = nullptr;
    // saleType 0 percent, 1 sum; true on OK.
    static bool AskHandSaleParams(quint8& saleType, double& saleValue);
};

} // namespace tarvik
