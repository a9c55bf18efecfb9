#pragma once
// The editors of goods lines: the base of every goods-document line (barcode, goods, unit,
// count, price and sum, serial scanners, the scale's weight) and the line of an incoming
// bill with its prices and sums kept consistent.
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/warehouse/bill_in_line_math.h"

#include <QPointer>

#include <functional>

class QLineEdit;
class QPushButton;
class QGroupBox;
class QTimer;

namespace tarvik {

class TUDBCalcEdit;
class TUDBLookupCombo;
class TUDBUnitComboBox;

class TfJOR_BASE_GOODS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_BASE_GOODS_EDITOR(QWidget* owner = nullptr);
    ~TfJOR_BASE_GOODS_EDITOR() override;

    QLineEdit* edBarcode = nullptr;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBUnitComboBox* edUNIT_ID = nullptr;
    TUDBCalcEdit* edCnt = nullptr;
    TUDBCalcEdit* edPrice = nullptr;
    TUDBCalcEdit* edSUM = nullptr;
    QPushButton* btGetWeight = nullptr;
    // Weighs the chosen goods on the workstation's scales once a second.
    QTimer* tAutoWeghting = nullptr;
    TScannerList BComList;
    // Automatic weighing is allowed: the workstation asks for it and has a front scale.
    bool AutoWeight = false;
    // The document row the line belongs to.
    dataset::Query* Master = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    // OK with a count of 0 is refused ("billincntzero"); OK writes what the edits hold.
    void done(int r) override;

    // Enter in the barcode field: the goods of the code (or of a weight label, with its
    // weight as the count while the line is edited).
    void ProcessBarcode();
    // Bytes of a serial scanner: 16 characters make one 13-character barcode.
    void ScannerDataReceived(const QByteArray& bytes);
    QString ScanBuffer() const { return m_scanBuffer; }

protected:
    virtual void ChangingGood();
    virtual void ChangingUnit();
    virtual void ChangingCntPrices(QObject* sender);
    virtual void SetEditorsEvent();
    virtual void ClearEditorsEvent();
    // The handlers each change runs through: events off, the operation, events on.
    void ChangeCntPrices(QObject* sender);
    void ChangeUnit();
    void ChangeGood();
    // Runs the change with the edits' events off and turns them on again after it, also
    // when it throws.
    void withEditorsEventOff(const std::function<void()>& change);
    // Wires one edit's user changes to ChangeCntPrices.
    void wireCalc(TUDBCalcEdit* e);
    bool goodsChosen() const;
    double fieldValue(const char* name) const;
    void setField(const char* name, const QVariant& v);
    void ApplyWeightRule();
    void btGetWeightClick();
    // The timer runs exactly while a goods is chosen and weighing is automatic.
    void UpdateAutoWeighing();
    bool IsWeightGoods() const;
    // A weight on the scales becomes the count of a weighed goods.
    void tAutoWeghtingTimer();
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_eventsOn = false;
    QList<QMetaObject::Connection> m_wired;

private:
    QString m_scanBuffer;
};

class TfJOR_BILL_IN_DET_EDITOR : public TfJOR_BASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BILL_IN_DET_EDITOR(QWidget* owner = nullptr);

    TUDBCalcEdit* edWithTax = nullptr;
    TUDBCalcEdit* edTax = nullptr;
    TUDBCalcEdit* edOriginPrice = nullptr;
    TUDBCalcEdit* edSumWithTax = nullptr;
    TUDBCalcEdit* edSumTax = nullptr;
    TUDBCalcEdit* edSumBase = nullptr;
    TUDBCalcEdit* edSumDisc = nullptr;
    TUDBCalcEdit* edOutPrice = nullptr;
    TUDBCalcEdit* edPercent = nullptr;
    TUDBCalcEdit* edRecommPerc = nullptr;
    TUDBCalcEdit* edRecomPrice = nullptr;
    QGroupBox* gpOutPrice = nullptr;
    bool IsTax = false;

    void FormCreate() override;
    void FormShow() override;

protected:
    void ChangingUnit() override;
    void ChangingCntPrices(QObject* sender) override;
    void SetEditorsEvent() override;
    void ClearEditorsEvent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadIncomingPrice();
    void LoadRecommendedPercent();
    void LoadOutPrice();
    BillInLine readLine(QObject* changed) const;
    void writeLine(const BillInLine& l, QObject* changed);
    bool m_priceWasEmpty = false;
};

} // namespace tarvik
