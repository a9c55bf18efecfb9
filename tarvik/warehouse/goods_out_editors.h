#pragma once
// The editors of lines that take goods out of a stock: the base posts the line while it is
// edited (the server prices it and keeps its batches), shows the rest at the document's
// stock and date and marks a count above it, and opens the batch choice; the outgoing-bill
// line adds the customer's price with base and cost prices, the goods-move line the rest at
// the target stock and the new sale price, the write-off line only its batch code.
#include "common/fbsql/transaction.h"
#include "tarvik/warehouse/goods_line_editors.h"

#include <QDateTime>
#include <optional>

class QLabel;

namespace tarvik {

class TfJOR_BASE_GOODS_OUT_EDITOR : public TfJOR_BASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BASE_GOODS_OUT_EDITOR(QWidget* owner = nullptr);

    QLineEdit* edFromCnt = nullptr;
    QPushButton* btBatches = nullptr;
    // True while the line is being posted.
    bool Sending = false;
    // The rest of the goods at the document's stock and date (empty while unknown).
    std::optional<double> Ostatok;

    void FormShow() override;
    // Posts the line (goods and unit chosen) in the editor's transaction and re-reads it,
    // then puts it back into edit.
    void SendToServer();
    void PostLineQuietly();
    void LoadRest();
    // Paints a count above the rest red, with the shortage as its hint.
    void CheckRest();
    void btBatchesClick();

    virtual std::int64_t GetSubdivisionID();
    virtual std::int64_t GetLineID();
    // The batch code of the line's document: outgoing bill -1, write-off -7, goods move -8.
    virtual int GetBatchDocType() = 0;
    virtual QDateTime GetDocDate();

protected:
    void ChangingGood() override;
    void ChangingUnit() override;
    void ChangingCntPrices(QObject* sender) override;
    // The rest of the goods in the chosen unit at a stock at the document's date.
    double restAt(const QVariant& stock);
    // The write transaction of the line grid the editor belongs to.
    fbsql::Transaction* workTransaction() const;
    // What an edit shows now: its typed text while it was changed, else its field.
    double shown(TUDBCalcEdit* e, const char* field, QObject* changed) const;
};

class TfJOR_BILL_OUT_DET_EDITOR : public TfJOR_BASE_GOODS_OUT_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BILL_OUT_DET_EDITOR(QWidget* owner = nullptr);

    TUDBCalcEdit* edPriceBase = nullptr;
    TUDBCalcEdit* edSumBase = nullptr;
    TUDBCalcEdit* edCostPrice = nullptr;
    TUDBCalcEdit* edCostSum = nullptr;

    int GetBatchDocType() override { return -1; }
    // OK with a count of 0 is refused ("billoutcntzero").
    void done(int r) override;

protected:
    void ChangingGood() override;
    void ChangingCntPrices(QObject* sender) override;
    void SetEditorsEvent() override;
    void ClearEditorsEvent() override;
};

class TfJOR_GOODS_MOVE_DET_EDITOR : public TfJOR_BASE_GOODS_OUT_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_GOODS_MOVE_DET_EDITOR(QWidget* owner = nullptr);

    QLineEdit* edToCnt = nullptr;
    TUDBCalcEdit* edOUT_PRICE = nullptr;
    QLabel* lOutPrice = nullptr;

    void FormShow() override;
    std::int64_t GetSubdivisionID() override;
    int GetBatchDocType() override { return -8; }

protected:
    void ChangingUnit() override;

private:
    void LoadNewOutPrice();
};

class TfJOR_WRITE_OFF_DET_EDITOR : public TfJOR_BASE_GOODS_OUT_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_WRITE_OFF_DET_EDITOR(QWidget* owner = nullptr);
    int GetBatchDocType() override { return -7; }
};

} // namespace tarvik
