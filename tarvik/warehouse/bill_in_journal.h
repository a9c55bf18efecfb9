#pragma once
// The incoming bills: the journal with its bill and line grids, scanning goods into a
// bill, posting with the question about dependent documents, payment in the cash or bank
// journal, the bill's header editor and its filter.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

#include <QDate>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvik {

class TUDBLookupCombo;
class TUDBDateTimeEditor;
class TUComboBoxEx;
class TUDBCalcEdit;

enum class TScanMode { smOff = 0, smPosition = 1, smIncrement = 2 };

// The base of the goods-document journals: a document-state journal with lines, and goods
// scanned straight into it (F9 finds the goods among the lines, F10 adds it to them).
class TfJOR_GOODS_OPERATIONS_BASE : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_GOODS_OPERATIONS_BASE(QWidget* owner = nullptr);

    QString GoodsIdFieldName = QStringLiteral("GOODS_ID");
    QString CountFieldName = QStringLiteral("CNT");
    QString UnitIdFieldName = QStringLiteral("UNIT_ID");
    QAction* acScanModePosition = nullptr;
    QAction* acScanModeIncrement = nullptr;
    QAction* acScanExecute = nullptr;
    QWidget* pScanner = nullptr;
    QLabel* imgScanModePosition = nullptr;
    QLabel* imgScanModeIncement = nullptr;

    TScanMode ScanMode() const { return FScanMode; }
    QString Buffer() const { return FBuffer; }
    void SetScanMode(QAction* sender);
    void acScanExecuteExecute();
    void FormCreate() override;
    void FormShow() override;

protected:
    virtual void SetScannedGoods(double count, std::int64_t goodsId);
    virtual bool CanScanGoods(double count, std::int64_t goodsId);
    virtual std::int64_t GetScannedGoodsID(const QString& barcode, double& count);
    virtual void ScanModeChanged();
    // Opened as a picker, the journal is not closed by OK or Enter while scanning.
    void done(int r) override;
    bool LocateGoodsLine(bool reportMissing, std::int64_t goodsId);
    void IncrementScannedGoods(double count, std::int64_t goodsId);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TScanMode FScanMode = TScanMode::smOff;
    QString FBuffer;

private:
    const QEvent* m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyTarget;
};

class TfJOR_BILL_IN : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_BILL_IN(QWidget* owner = nullptr);

    QAction* acPayCash = nullptr;
    QAction* acPayBank = nullptr;
    QAction* acAutoCalcOutPrices = nullptr;
    QAction* acDocsReupAllByDoc = nullptr;
    // Reads bills from the accounting program's exchange file.
    QAction* acImportBillInFrom1C = nullptr;
    // A return of the bill's goods to the supplier, and a move of them to another stock.
    QAction* acCreateBillOut = nullptr;
    QAction* acCreateGoodsMove = nullptr;
    // A new bill like the current one, with its lines.
    QAction* acCopyWithDetail = nullptr;
    // A discount by percent or sum over the lines of the current bill.
    QAction* acMakeHandSale = nullptr;
    // New prices for the whole bill: a percent up or down, and a sum up or down.
    QAction* acCalcPrices = nullptr;
    // The count of a line typed straight into the line grid.
    QLineEdit* edCntCell = nullptr;
    // The description of a bill typed straight into the bill grid.
    QLineEdit* edDescrCell = nullptr;
    // The workstation is a touch one.
    bool IsTouch = false;

    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    void UpdateStateActions() override;
    void acCopyWithDetailExecute();
    void acMakeHandSaleExecute();
    void acCalcPricesExecute();
    // Posting: the dependent documents are read first and, when there are any, re-posted
    // after the question "reupallassigneddocs".
    void StateUpExecute();
    // Pays the unpaid rest of the current bill in the cash (tag 0) or bank (tag 1) journal.
    void PayDoc(QAction* sender);
    void acAutoCalcOutPricesExecute();

protected:
    void SetScannedGoods(double count, std::int64_t goodsId) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // On a touch workstation a click on a line's count asks it on the number pad and a
    // click on its check mark turns it over; only an open bill's lines change.
    void frDetailGridCellClick(int column);
    // The count of the current line and its sums, posted.
    void PostLineCount(double count);
    // The count cell of the line grid: opened by a key typed on it, finished by Enter or an
    // arrow up or down, dropped by Esc.
    bool CanEditCountCell() const;
    void StartCountEdit(const QString& typed);
    void FinishCountEdit(int moveBy);
    void CancelCountEdit();
    // A key typed into the count cell: "." and "," are the decimal separator, "-" is
    // swallowed, a pasted negative number comes in without its sign.
    bool CountCellKey(QKeyEvent* k);
    // The description cell of the bill grid: opened by a key typed on it, Enter posts the
    // bill's row, Esc drops what was typed.
    bool CanEditDescrCell() const;
    void StartDescrEdit(const QString& typed);
    void FinishDescrEdit();
    void CancelDescrEdit();
    std::int64_t m_copyOf = 0;
};

// The price calculation's question: a percent and a sum, each up (+) or down (-).
class TfAPPLY_DISCOUNT : public TfEditor {
    Q_OBJECT
public:
    explicit TfAPPLY_DISCOUNT(QWidget* owner = nullptr);
    TUDBCalcEdit* edPercent = nullptr;
    TUDBCalcEdit* edSum = nullptr;
    QCheckBox* chbIncludedPercent = nullptr;
    // True on OK; an empty number is 0, each is taken to four decimals.
    static bool Ask(double& percent, bool& percentIncluded, double& sum);
};

class TfJOR_BILL_IN_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_BILL_IN_EDITOR(QWidget* owner = nullptr);
    QComboBox* edContragentType = nullptr;
    TUDBLookupCombo* edCONTRAGENT_ID = nullptr;
    TUDBDateTimeEditor* edDateTime = nullptr;
    TUDBDateTimeEditor* edPOSTPONEMENT = nullptr;
    QComboBox* cbOrgAdd = nullptr;
    // The bill's additional feature.
    QWidget* edAF1_ID = nullptr;

    void FormShow() override;
    // The counterparty type changed (by the user: the counterparty is cleared).
    void edContragentTypeChange(bool byUser);
    // A counterparty was chosen: tax flag and due date follow an organisation.
    void edCONTRAGENT_IDValueChanged();
    // The bill's date changed: the due date follows.
    void edEditValueChange();
    void LoadAdditionalOrgs();

private:
    QDate m_shownDate;
    bool editingRow() const;
    void setField(const char* name, const QVariant& v);
};

class TfJOR_BILL_IN_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BILL_IN_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboBoxEx* cbPAY_TYPE = nullptr;
    TUComboBoxEx* edIS_TAX_IN = nullptr;
    TUComboBoxEx* edIS_RETURN = nullptr;
    TUComboBoxEx* edCONTRAGENT_TYPE = nullptr;
    QWidget* edORG_ID = nullptr;
    QWidget* edEMPLOYEE_ID = nullptr;
    QWidget* edPOSTPONEMENT = nullptr;
    void FormCreate() override;
    void GetFilterForForm(QObject* component, QString& resultString) override;
    // "Organization" enables the organisation lookup, "Employee" the employee one, "All" neither.
    void edCONTRAGENT_TYPEChange();
};

void RegisterWarehouseForms();

} // namespace tarvik
