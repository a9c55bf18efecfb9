#pragma once
// A scanned barcode becomes goods in the back office: a weight label is split into its
// goods code and weight, then the goods is looked up by the code; when several goods
// share it, the user chooses among them in TfGET_GOODS.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

namespace tarvik {

// A weight label by the expression and the mask: true with the "C" characters as the code
// and the "W" characters as grams (weight in kilograms, exact to 0.0001); false leaves the
// code as the barcode and the weight 1. Weight characters that are no whole number raise.
bool ParseWeightBarcode(const QString& barcode, const QString& expression, const QString& mask, QString& goodsCode,
                        double& weight);
// The same with the workstation's options WEIGTH_BARCODE and WEIGTH_BARCODE_MASK.
bool ParseWeightBarcode(const QString& barcode, QString& goodsCode, double& weight);

// The goods of a barcode: 0 when no goods has it, its id when one has, the user's choice
// among several (0 when OK left nothing chosen, -1 when the choice was cancelled).
std::int64_t FindGoodsByBarcode(const QString& barcode, bool playSound);

// The goods that share a barcode, one of them to choose; the barcode can be given to
// further goods from the goods catalogue.
class TfGET_GOODS : public TfTemplateEx {
    Q_OBJECT
public:
    TfGET_GOODS(QWidget* owner, const QString& barcode);
    static TfGET_GOODS* CreateWhithBarcode(QWidget* owner, const QString& barcode);

    uGeoGrid::TfrGrid* frGetGoods = nullptr;
    QAction* acDicExec = nullptr;
    QPushButton* btDic = nullptr;

    QString FBarcode;
    QVariant FID;
    QVariant FGRP_ID;
    QVariant FGRP_NAME;

    void FormCreate() override;
    // Opens the goods catalogue as a picker of several goods and gives them the barcode.
    void acDicExecExecute();

private:
    void keepChoice();
};

// Lets the main window's goods lookups of the fronts use this choice.
void RegisterGoodsChoiceWindow();

} // namespace tarvik
