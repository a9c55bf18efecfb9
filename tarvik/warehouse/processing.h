#pragma once
// Processing: goods taken from a stock and split into several products. The journal shows
// the documents, their processed goods and, under each processed line, the products that
// come out of it with a line of what is not split yet; posting asks what later documents
// depend on; a return bill, a goods move or a write-off of the products is made from a
// document in one step.
#include "tarvik/warehouse/production.h"

class QLabel;

namespace tarvik {

class TfJOR_PROCESSING : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_PROCESSING(QWidget* owner = nullptr);

    uGeoGrid::TfrGrid* frDetail1 = nullptr;
    QLabel* pDetailInfo_NTR = nullptr;
    QAction* acCreateGoodsMove = nullptr;
    QAction* acCreateWriteOff = nullptr;
    QAction* acCreateBillOut = nullptr;
    QAction* acDocsReupAllByDoc = nullptr;

    void FormCreate() override;
    void UpdateStateActions() override;
    void StateUpExecute();
    void MoveUpExecute();
    void MoveDownExecute();
    // The processed line's rest not split into products, "0.000" without a line.
    void RefreshInfo();
    void acCreateBillOutExecute();
    void acCreateGoodsMoveExecute();
    void acCreateWriteOffExecute();

private:
    void followProcessedGrid();
};

class TUDBMemo;

class TfJOR_PROCESSING_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_PROCESSING_EDITOR(QWidget* owner = nullptr);
    TUDBMemo* edDescr = nullptr;
};

// A processed line: goods leaving the stock, their batches chosen on the line's write-off.
class TfJOR_PROCESSING_DET_EDITOR : public TfJOR_BASE_GOODS_OUT_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_PROCESSING_DET_EDITOR(QWidget* owner = nullptr);
    TCountUnitKeeper Units;
    void FormShow() override;
    std::int64_t GetLineID() override;
    int GetBatchDocType() override { return -3; }

protected:
    void ChangingGood() override;
    void ChangingUnit() override;
};

// A product of a processed line, with its price and sum.
class TfJOR_PROCESSING_DT1_EDITOR : public TfJOR_BASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_PROCESSING_DT1_EDITOR(QWidget* owner = nullptr);
    TCountUnitKeeper Units;
    void FormShow() override;

protected:
    void ChangingGood() override;
    void ChangingUnit() override;
};

class TfJOR_PROCESSING_FILTER_EDITOR : public TfJOR_PROD_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_PROCESSING_FILTER_EDITOR(QWidget* owner = nullptr);
};

void RegisterProcessingForms();

} // namespace tarvik
