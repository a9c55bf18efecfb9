#pragma once
// The shop's supplier-request window: goods scanned or searched become lines of the
// employee's open request, which is remembered per employee until he closes it. The
// requests are ordinary documents of the supplier-request journal.
#include "tarvik/forms/uTemplFrontEx.h"

#include <QString>

#include <cstdint>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTimer;

namespace tarvik {

class TUEdit;
namespace uGeoGrid {
class TfrGrid;
}

class TfSHOP_SUPPLIER_REQUEST_EDITOR : public TfTemplFrontEx {
    Q_OBJECT
public:
    explicit TfSHOP_SUPPLIER_REQUEST_EDITOR(QWidget* owner = nullptr);
    ~TfSHOP_SUPPLIER_REQUEST_EDITOR() override;

    std::int64_t FCurrentSupplierRequestID = -1;
    bool IsTouchScreen = false;

    TUEdit* edBarcode = nullptr;
    QPushButton *sbFindByBarcode = nullptr, *sbFindByName = nullptr;
    QWidget* rgFindKindBox = nullptr;
    QButtonGroup* rgFindKind = nullptr;
    QLabel *lEmployeeName_NTR = nullptr, *lTIME_NTR = nullptr, *lNUM_CHECK_NTR = nullptr, *lDATE_CHECK_NTR = nullptr,
           *lSUM_NTR = nullptr;
    uGeoGrid::TfrGrid* frSUPPLIER_REQUEST = nullptr;
    QTimer* tTimer = nullptr;
    QAction *acFindGood = nullptr, *acChangeFindType = nullptr, *acDelPos = nullptr, *acDetailDescr = nullptr,
            *acCloseSupplReq = nullptr, *acDeleteSupplReq = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormHide() override;

    // The search kind: 0 by name, 1 by barcode.
    int findKind() const;
    void SetupSupplReqSearch();
    // Goods for the text: found (one row or the one picked), cancelled (the pick window
    // closed) or neither; count from a weight label, else 1.
    bool FindSupplReqGood(const QString& text, std::int64_t& goodsId, bool& cancelled, double& count, double& price,
                          std::int64_t& unitId);
    void FindAndAddSupplReqGood();
    bool EnsureSupplierRequest();
    void AddSupplReqLine(double count, double price, std::int64_t unitId, std::int64_t goodsId);
    void EditCNT();
    void DetailDescr();
    void CloseSupplReq();
    void DeleteSupplReq();
    void ShowSupplReqInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void reopenLines();
};

} // namespace tarvik
