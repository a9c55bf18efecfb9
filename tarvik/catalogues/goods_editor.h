#pragma once
// The goods card: the goods row with its picture and, on tabs, its barcodes, extra units,
// seasonal coefficients, replacements, models, extra parameters and dated customs codes, all written in the write
// transaction of the catalogue frame that opened the card, so that OK keeps and Cancel drops the goods and its lists
// together. A new goods is stored (and edited on) before its lists get rows.
#include "common/dataset/update_sql.h"
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tarvik {

class TUDBCalcEdit;
class TUDBCheckBox;
class TUDBEdit;
class TUDBImage;
class TUDBLookupCombo;

class TfDIC_GOODS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_EDITOR(QWidget* owner = nullptr);
    ~TfDIC_GOODS_EDITOR() override;

    QTabWidget* pcGoods = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* tsUnits = nullptr;
    QWidget* tsSeasCoef = nullptr;
    // Built with its lists, its tab hidden.
    QWidget* tsReplacement = nullptr;
    QWidget* tsModels = nullptr;
    QWidget* tsAdditional = nullptr;
    QWidget* tsTaxService = nullptr;
    TUDBEdit* edARTICLE = nullptr;
    TUDBEdit* edName = nullptr;
    QLabel* lNameCnt_NTR = nullptr;
    TUDBLookupCombo* edUNIT_ID = nullptr;
    TUDBCheckBox* chIS_SERVICE = nullptr;
    TUDBCheckBox* chIS_DIVISIBLE = nullptr;
    TUDBCheckBox* chIS_EXCISE = nullptr;
    TUDBCheckBox* chIS_WEIGHT = nullptr;
    TUDBCalcEdit* edMIN_REQUIRE = nullptr;
    TUDBEdit* edSHELF_LIFE_DAYS = nullptr;
    TUDBCalcEdit* edEXCISE = nullptr;
    TUDBCalcEdit* edROUND_TO = nullptr;
    TUDBEdit* edDESCR = nullptr;
    uGeoGrid::TfrGrid* dbgBarcodes = nullptr;
    uGeoGrid::TfrGrid* dbgUnits = nullptr;
    uGeoGrid::TfrGrid* dbgSeasCoef = nullptr;
    uGeoGrid::TfrGrid* dbgReplDate = nullptr;
    uGeoGrid::TfrGrid* dbgRepl = nullptr;
    // The picture, read and written by a query of its own (qrImage) once the goods row is
    // stored; until then it cannot be loaded.
    TUDBImage* imgPic = nullptr;
    std::unique_ptr<dataset::Query> qrImage;
    uGeoGrid::TfrGrid* frModels = nullptr;
    uGeoGrid::TfrGrid* frAdditionalParams = nullptr;
    uGeoGrid::TfrGrid* frUKTZEDCodes = nullptr;
    QAction* acOverrideInsertImage = nullptr;

    void FormCreate() override;
    // The goods id of the card: the ID of the catalogue row it edits.
    QVariant GoodsId() const;
    // Stores a goods being inserted and keeps editing it; false (error shown) when the
    // database refuses it.
    bool PostNewGoods();
    void edNameChange();
    void tsSeasCoefShow();
    // Opens the picture query on the stored goods row in the card's transaction, in edit.
    void OpenImage();
    void BindDataSource(QObject* component) override;

protected:
    // OK stores the picture before the catalogue commits the card.
    void done(int r) override;

private:
    void pcGoodsChanged(int index);
    void setUpPages();
    dataset::UpdateSql m_imageUpdate;
    bool m_seasCoefOpened = false;
    void setUpFrame(uGeoGrid::TfrGrid* frame, const QString& table, const QString& generator, const QString& param);
    int m_lastTab = 0;
};

// One barcode of the goods card: typed, scanned (the workstation's serial scanners and,
// with IS_AUTO_WEIGHT, its scanner-scales, while the editor is open) or generated, and
// checked against the barcodes of other goods when the editor closes with OK.
class TfDIC_GOODS_BARCODES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_BARCODES_EDITOR(QWidget* owner = nullptr);
    ~TfDIC_GOODS_BARCODES_EDITOR() override;
    TUDBEdit* edBARCODE = nullptr;
    QPushButton* btMakeBarcode = nullptr;
    TScannerList BComList;
    void FormCreate() override;
    // The generate button: the workstation's prefix and length, the goods id as the code.
    void btMakeBarcodeClick();
    // What a scanner port delivers: the scan so far, without its CR LF, becomes the
    // barcode; a line end closes the scan, so the next bytes start a new one.
    void ScannerReceive(const QByteArray& bytes);

protected:
    void done(int r) override;

private:
    // The barcode goes into the row being edited, which the edit then shows.
    void putBarcode(const QString& barcode);
    QString m_scan;
    bool m_scanEnded = false;
    bool m_scales = false;
};

// One extra unit of a goods: the unit and how many base units it holds.
class TfDIC_GOODS_UNIT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_UNIT_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edUNIT_ID = nullptr;
    TUDBCalcEdit* edCOEFFICIENT = nullptr;
};

// One model of a goods: its name, whether it is sold, and its barcode.
class TfDIC_GOODS_MODELS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_MODELS_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edModelName = nullptr;
    TUDBCheckBox* cbIsActive = nullptr;
    TUDBEdit* edBarcode = nullptr;
    QPushButton* btMakeBarcode = nullptr;
    void btMakeBarcodeClick();
    // The other goods that carry the typed barcode, one line each; empty when none.
    QString BarcodeExists();

protected:
    void done(int r) override;
};

// The goods that already carry a barcode, other than the goods given: "name (group)" and
// a line break per goods, read in the transaction given.
QString GoodsWithBarcode(const QString& barcode, const QVariant& exceptGoodsId, fbsql::Transaction* tr);
// A barcode of the workstation's options for a record id; the check digit when the flag is
// set (a prefix that is not digits then raises).
QString MakeWorkstationBarcode(const QVariant& id, bool withCheckDigit);

} // namespace tarvik
