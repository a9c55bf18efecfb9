#pragma once
// The discount rules catalogue (sets with their conditions) with the condition editor,
// and the gift certificates catalogue with the single and the bulk certificate making.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

#include <array>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QSplitter;

namespace tarvik {

class TUDBCalcEdit;
class TUDBCheckBox;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBRadioGroup;
class TUComboBoxEx;
namespace uLookup {
class TUButtonEdit;
}

class TfDIC_SALES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_SALES(QWidget* owner = nullptr);
    QSplitter* spDetail = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    std::array<QString, 8> DaysOfWeek;

    void FormCreate() override;
    void UpdateActions(QObject* sender) override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
    // The text of a condition's weekday mask.
    QString FillDaysOfWeek(int mask) const;
};

class TfDIC_SALES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_SALES_EDITOR(QWidget* owner = nullptr);
};

// One condition of a discount set; the mode (APPLY_TO_ID) decides which fields it
// carries, and the editor clears the others.
class TfDIC_SALES_DET_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_SALES_DET_EDITOR(QWidget* owner = nullptr);
    TUDBRadioGroup* rgAPPLY_TO = nullptr;
    TUDBRadioGroup* rgType = nullptr;
    TUDBRadioGroup* rgApplySaleOn = nullptr;
    TUDBRadioGroup* rgApplyEliminateSale = nullptr;
    TUDBCheckBox* chbUseTimeDiscount = nullptr;
    TUDBCheckBox* chbIS_AFTER_ENTER = nullptr;
    TUDBLookupCombo* edSubdivision = nullptr;
    TUDBLookupCombo* edPriceList = nullptr;
    TUDBLookupCombo* edGoods = nullptr;
    TUDBCalcEdit* edAccumSum = nullptr;
    TUDBCalcEdit* edSalePerc = nullptr;
    TUDBCalcEdit* edMIN_CHECK_SUM = nullptr;
    TUDBCalcEdit* edBuyCnt = nullptr;
    TUDBCalcEdit* edSaleCnt = nullptr;
    QLabel* lSalePerc = nullptr;
    QLabel* lGoodsForBuy = nullptr;
    QLabel* lGoodsForSale = nullptr;
    QWidget* edTimeStart = nullptr;
    QWidget* edTimeStop = nullptr;
    QListWidget* clbDays = nullptr;
    uGeoGrid::TfrGrid* frGoodsForBy = nullptr;
    uGeoGrid::TfrGrid* frSalesCnt = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void rgAPPLY_TOClick();
    void rgTypeClick();
    void rgApplyEliminateSaleClick();
    void chbUseTimeDiscountClick();
    void clbDaysClick();
    void LoadDaysFromMask(int mask);

private:
    int mode() const;
    bool postNewCondition();
    bool m_loading = false;
};

class TfDIC_CERTIFICATES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_CERTIFICATES(QWidget* owner = nullptr);
    uGeoGrid::TfrGrid* frCertNominals = nullptr;
    QAction* acGenerateManyBarcodes = nullptr;
    // The goods that stands for certificates in sales.
    QWidget* pParams = nullptr;
    uLookup::TUButtonEdit* edCERT_GOOD_ID = nullptr;
    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void acGenerateManyBarcodesExecute();
    void LoadCertificateParams();
    void SaveCertificateParams();
};

// The barcode of a certificate code: twelve digits, zeros on the left, and the check
// digit.
QString CertificateBarcode(const QString& code);
// The next number of the certificates' numbering.
QString NewCertificateNumber();

class TfDIC_CERTIFICATE_MASS_GEN_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfDIC_CERTIFICATE_MASS_GEN_EDITOR(QWidget* owner = nullptr);
    QDateTimeEdit* edCreateDate = nullptr;
    QLineEdit* edNominal = nullptr;
    QLineEdit* edValidity = nullptr;
    QLineEdit* edCount = nullptr;
    TUComboBoxEx* cbSetDefParams_NTR = nullptr;
    TUComboBoxEx* cbWriteOffType = nullptr;
    uLookup::TUButtonEdit* edGoods = nullptr;
    QCheckBox* cbSetStartValue = nullptr;
    QLineEdit* edStartBarcodeValue = nullptr;
    QLabel* lStartBarcodeValue = nullptr;
    void cbSetStartValueClick();
    // An active nominal chosen: its nominal, write-off type, validity and goods.
    void cbSetDefParams_NTRChange();
    // Makes the certificates of the dialog in the folder; "wronggrp" for the root or a
    // folder with sub-folders.
    static void GenerateCertificates(const QVariant& grpId);
};

void RegisterDiscountForms();

} // namespace tarvik
