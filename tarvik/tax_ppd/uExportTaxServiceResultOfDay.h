#pragma once
// The day-result document of the tax service ("fExportTaxServiceResultOfDay"): the tax
// invoice's head kept as parameters of the document, its goods lines, the totals the
// database supplies, and the export of the declaration file.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/tax_ppd/tax_declaration.h"

#include <QMap>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tarvik {
class TUDBCalcEdit;
class TUDBLookupCombo;
class TUDBSpinEdit;
namespace uGeo {
class TUDBEdit;
}
} // namespace tarvik

namespace tarvik::tax {

class TfExportTaxServiceResultOfDay : public TfEditor {
    Q_OBJECT
public:
    explicit TfExportTaxServiceResultOfDay(QWidget* owner = nullptr);

    // Shows the document of this id modally over the owner (the journal's grid frame).
    static void Edit(qint64 id, QWidget* owner);

    qint64 FExportID = 0;
    int FFJ = 0;

    QTabWidget* pcMain = nullptr;
    QWidget* tsMain = nullptr;
    QWidget* tsGoods = nullptr;
    QLabel* lCode_NTR = nullptr;
    uGeoGrid::TfrGrid* frGoods = nullptr;
    QPushButton* btExport = nullptr;
    QAction* acRecalcHead = nullptr;
    // The header fields by their names (TaxHeaderFields).
    QMap<QString, QLineEdit*> fields;

    void FormCreate() override;
    void FormCloseQuery(bool& canClose) override;
    void btExportClick();
    void acRecalcHeadExecute();
    void LoadHeaderParams();
    void SaveHeaderParams();
    void ExportDeclaration();

    // The header as typed.
    TaxHeader header() const;

    // The save dialog the export shows; a test answers it.
    static QString (*SaveFileName)(QWidget* parent, const QString& proposed);

protected:
    void done(int r) override;

private:
    QLineEdit* headerField(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
    int m_result = 0;
};

// One goods line: the goods, its codes, the quantity, price and sums.
class TfExTaxServiceRODayEditor : public TfEditor {
    Q_OBJECT
public:
    explicit TfExTaxServiceRODayEditor(QWidget* owner = nullptr);

    uGeo::TUDBEdit* edNN = nullptr;
    TUDBLookupCombo* edGoodsID = nullptr;
    uGeo::TUDBEdit* edRXXXXG4 = nullptr;
    uGeo::TUDBEdit* edRXXXXG4S = nullptr;
    TUDBSpinEdit* edRXXXXG32 = nullptr;
    TUDBSpinEdit* edRXXXXG33 = nullptr;
    TUDBSpinEdit* edRXXXXG105_2S = nullptr;
    TUDBSpinEdit* edRXXXXG008 = nullptr;
    TUDBSpinEdit* edRXXXXG009 = nullptr;
    TUDBSpinEdit* edRXXXXG011 = nullptr;
    TUDBCalcEdit* edRXXXXG5 = nullptr;
    TUDBCalcEdit* edRXXXXG6 = nullptr;
    TUDBCalcEdit* edRXXXXG010 = nullptr;
    TUDBCalcEdit* edRXXXXG11_10 = nullptr;

    void FormCreate() override;
    void FormShow() override;
    // Another goods item picked: its classification code of today.
    void edGoodsIDValueChanged();

protected:
    void done(int r) override;

private:
    QMetaObject::Connection m_goodsChanged;
};

} // namespace tarvik::tax
