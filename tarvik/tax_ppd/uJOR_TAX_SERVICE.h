#pragma once
// The journal of the day results for the tax service ("fJOR_TAX_SERVICE"): documents
// made with their defaults, their goods lines refilled from the sales, the header editor
// of a document's selection with its three lists, and the editor of one list row.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

#include <QVariant>

class QCheckBox;
class QLabel;
class QTabWidget;

namespace tarvik {
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBLookupCombo;
namespace uGeo {
class TUDBEdit;
}
} // namespace tarvik

namespace tarvik::tax {

class TfJOR_TAX_SERVICE : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJOR_TAX_SERVICE(QWidget* owner = nullptr);

    QAction* acEditData = nullptr;
    QAction* acRefill = nullptr;

    void FormCreate() override;
    // A new document: the server's day, the selection's defaults and the letter the
    // documents already use.
    void frMasterAfterInsert(dataset::Query& q) override;
    // After every grid action but delete and refresh the list is read again.
    void frMasterGridOnAction(TEditAction action);
    // The document form of the current document.
    void acEditDataExecute();
    // The current document's goods lines computed again from its selection.
    void acRefillExecute();
};

// The selection of a document: period, source, which cheques, tax group, whom it
// concerns, the letter, the payments taken, and the three lists on their own pages.
class TfExportTaxServiceResultOfDayEditor : public TfEditor {
    Q_OBJECT
public:
    explicit TfExportTaxServiceResultOfDayEditor(QWidget* owner = nullptr);

    QTabWidget* pcMain = nullptr;
    QWidget* tsMain = nullptr;
    QWidget* tsSubdivs = nullptr;
    QWidget* tsSubdivPays = nullptr;
    QWidget* tsPriceGrps = nullptr;
    uGeo::TUDBEdit* edNum = nullptr;
    TUDBDateTimeEditor* edDateTime = nullptr;
    TUDBDateTimeEditor* edDateFrom = nullptr;
    TUDBDateTimeEditor* edDateTo = nullptr;
    TUDBComboBoxEx* cbExportType = nullptr;
    TUDBComboBoxEx* cbIsNoname = nullptr;
    TUDBComboBoxEx* cbTaxGroup = nullptr;
    TUDBLookupCombo* edCenterResponcibleID = nullptr;
    TUDBLookupCombo* edClientID = nullptr;
    TUDBLookupCombo* edBILL_OUT_ID = nullptr;
    TUDBLookupCombo* edFOP_ID = nullptr;
    TUDBLookupCombo* edEmployeeID = nullptr;
    TUDBComboBoxEx* cbFormFJ = nullptr;
    TUDBCheckBox* cbCash = nullptr;
    TUDBCheckBox* cbCard = nullptr;
    TUDBCheckBox* cbBank = nullptr;
    uGeoGrid::TfrGrid* frSubdivs = nullptr;
    uGeoGrid::TfrGrid* frSubdivPays = nullptr;
    uGeoGrid::TfrGrid* frPriceGrps = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    // The user changed the source of the lines.
    void cbExportTypeChange();
    // Leaving the main page of a new document stores it first; false keeps the page.
    bool pcMainChanging();

private:
    // The document being edited: the current row of the journal's grid.
    QVariant documentId() const;
    void enableBySource();
    int m_lastPage = 0;
};

// One row of a selection list: a subdivision (the two subdivision lists) or a price group.
class TfJOR_TAX_FDIC_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_TAX_FDIC_EDITOR(QWidget* owner = nullptr);

    QLabel* lSubdiv = nullptr;
    QLabel* lPriceGrp = nullptr;
    TUDBLookupCombo* edDIC = nullptr;

    void FormCreate() override;
};

// The journal and the units catalogue under their table names.
void RegisterTaxServiceForms();

} // namespace tarvik::tax
