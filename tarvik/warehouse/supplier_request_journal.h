#pragma once
// Supplier requests: goods a stock wants before any goods move, ordered by a counterparty
// ("In") or from a supplier ("Out"). The journal with the request lines and how much of
// each was carried into bills and goods moves, the journals of the documents built from a
// request, the header editor and the line editor.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/warehouse/goods_line_editors.h"

class QComboBox;

namespace tarvik {

class TUDBLookupCombo;
class TUDBRadioGroup;

class TfJOR_SUPPLIER_REQUEST : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_SUPPLIER_REQUEST(QWidget* owner = nullptr);

    // The workstation's shop screen is a touch screen (read once at creation).
    bool IsTouch = false;
    QAction* acShowBillIn = nullptr;
    QAction* acShowBillOut = nullptr;
    QAction* acShowGoodsMove = nullptr;
    QAction* acCreateBillIn = nullptr;
    QAction* acCreateBillOut = nullptr;
    QAction* acEditBillIn = nullptr;
    QAction* acEditBillOut = nullptr;
    QAction* acCreateGoodsMove = nullptr;
    QAction* acEditGoodsMove = nullptr;

    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    void frMasterAfterOpen(dataset::Query& q) override;
    void frMasterAfterScroll(dataset::Query& q) override;
    // The bill actions follow the request's kind: an "In" request builds outgoing bills,
    // an "Out" request incoming ones.
    void ShowAction();
    // A new bill of the kind (0 incoming, 1 outgoing) built from the current request.
    void CreateBillInOut(int kind);
    // The bills of the kind already built from the current request, to go on with.
    void EditBillInOut(int kind);
    // A new goods move built from the current request, or the moves already built from it.
    void acCreateGoodsMoveExecute();
    void acEditGoodsMoveExecute();
    // A journal window of its own listing only the documents built from the current
    // request: incoming bills (0), outgoing bills (1) or goods moves (2).
    QWidget* ShowBuiltDocuments(int kind);
    // Touch workstations: a click on the count of a line of an open request asks the count
    // on the number pad and posts the line.
    void frDetailGridCellClick(int column);
};

class TfJOR_SUPPLIER_REQUEST_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_SUPPLIER_REQUEST_EDITOR(QWidget* owner = nullptr);
    TUDBRadioGroup* rgDOC_TYPE_ID = nullptr;
    QComboBox* edContragentType = nullptr;
    TUDBLookupCombo* edCONTRAGENT_ID = nullptr;

    void FormShow() override;
    // The counterparty kind changed; by the user, the counterparty is cleared.
    void edContragentTypeChange(bool byUser);
};

class TfJOR_SUPPLIER_REQUEST_DT_EDITOR : public TfJOR_BASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_SUPPLIER_REQUEST_DT_EDITOR(QWidget* owner = nullptr);

protected:
    // The price of a chosen goods follows the request's kind: the workstation's sale price
    // for "In", the goods' recorded price for "Out".
    void ChangingGood() override;
    // Count or price typed: the sum follows; sum typed: the price follows.
    void ChangingCntPrices(QObject* sender) override;
};

void RegisterSupplierRequestForms();

} // namespace tarvik
