#pragma once
// The price list ("fDIC_PRICE_LIST"): price groups bound to goods groups, one row per goods
// of the chosen group with its price of the header's price type, typed straight into the
// grid, and the dated prices behind the row as current, history or future prices. The
// database decides which price holds; the window says what is written with each price.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTabWidget;

namespace tarvik {

class TUComboBoxEx;
class TUDBCalcEdit;
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBSpinEdit;

class TfDIC_PRICE_LIST : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST(QWidget* owner = nullptr);

    TUPanel* pHd = nullptr;
    QComboBox* cbHdTypePrice_NTR = nullptr;
    QCheckBox* cbSetPriceForAll = nullptr;
    TUComboBoxEx* cbShowType = nullptr;
    QSplitter* spData = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    // Discounts of the mobile POS stations, shown instead of the prices (acShowmPOSDiscount)
    // when some workstation is a station.
    uGeoGrid::TfrGrid* frmPOS = nullptr;
    QAction* acShowmPOSDiscount = nullptr;
    QAction* acShowPrices = nullptr;
    // The in-place editor of a price cell.
    QLineEdit* edPriceCell = nullptr;
    // The scan mode (F9): typed characters fill FBuffer, Enter shows the price rows of
    // the goods of that barcode in the selected price group.
    QAction* acScanMode = nullptr;
    QAction* acScanExecute = nullptr;
    TUPanel* pScanner = nullptr;
    QLabel* lScanner = nullptr;
    bool FScanMode = false;
    QString FBuffer;
    // Ctrl+Up and Ctrl+Down move the splitter between the goods and their prices by 10
    // pixels.
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    // The currency rates, offered in the goods' pop-up menu with USE_CURRENCY_RATE 1.
    QAction* acShowCurrencyRate = nullptr;

    bool EditCNT = false;
    QVariant old_price;
    QVariant ParentNode;
    bool isSubNode = false;
    bool AskUpdChildNodes = false;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    bool NodeHasRecords() override;
    void UpdateMasterRights(QObject* sender) override;
    void UpdateActions(QObject* sender) override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void frMasterAfterScroll(dataset::Query& q) override;

    // The header's price type (Null without one).
    QVariant HeaderTypePrice() const;
    // Reopens the detail grid in the view of cbShowType and sets its actions.
    void ShowTypeChange();
    // Starts typing a price into the focused master or detail cell.
    void StartPriceEdit(uGeoGrid::TfrGrid* grid, const QString& typed);
    // Writes the typed price into the row being typed in and stores it.
    void FinishPriceEdit();
    // Switches the scan mode on or off (nothing when it already is so).
    void SetScanMode(bool on);
    void acScanExecuteExecute();
    // The detail area (dated prices or mobile POS discounts) taller (up) or lower.
    void MoveSplitter(bool up);
    void acShowCurrencyRateExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Defined with the mobile POS discounts' editor.
    void createMposDiscounts();
    void setUpMposDiscounts();
    // Defined with the scan mode and the splitter keys.
    void createTools();
    void setUpTools();
    bool scanKey(QObject* watched, QEvent* event);
    void mposRights();
    void detailRights();
    void afterGroupEdited();
    QPointer<uGeoGrid::TfrGrid> m_priceGrid;
    bool m_groupEditPosted = false;
};

// A price group: its goods group, subdivisions, tax group, calculation, timer and salary
// settings, on five pages.
class TfDIC_PRICE_LIST_GRP_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST_GRP_EDITOR(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* tsMod = nullptr;
    QWidget* tsCalc = nullptr;
    QWidget* tsAddParams = nullptr;
    QWidget* tsSalary = nullptr;
    TUDBEdit* edNAME = nullptr;
    TUDBLookupCombo* edGOODS_GRP_ID = nullptr;
    TUDBLookupCombo* edSUBDIVISION_ID = nullptr;
    TUDBLookupCombo* edFISCAL_SUBDIVISION_ID = nullptr;
    TUDBLookupCombo* edPRINT_SUBDIVISION_ID = nullptr;
    TUDBLookupCombo* edCENTER_RESPONSIBLE_ID = nullptr;
    TUDBComboBoxEx* cbFISCAL_GROUP = nullptr;
    TUDBComboBoxEx* cbADDITIONAL_FISCAL_GROUP = nullptr;
    TUDBCalcEdit* edINC_PERCENT = nullptr;
    TUDBCalcEdit* edFRONT_SERVICE_PERCENT = nullptr;
    TUDBCalcEdit* edROUND_TO = nullptr;
    TUDBCheckBox* cbIGNORE_BILL_IN_PRICE = nullptr;
    TUDBCheckBox* cbIS_ENTER = nullptr;
    TUDBCheckBox* cbIS_SALES_CONTROL = nullptr;
    TUDBComboBoxEx* cbIS_ON_TIMER = nullptr;
    TUDBCheckBox* cbIS_FRONT_CAN_CHANGE = nullptr;
    TUDBSpinEdit* edTIMER_ROUND_CNT = nullptr;
    TUDBCalcEdit* edTIMER_ROUND_TO = nullptr;
    TUDBCalcEdit* edSALARY_PERCENT = nullptr;
    TUDBCalcEdit* edSALARY_SUM = nullptr;
    // The modifiers offered with the group's goods: checking one assigns it at once in the
    // tree's write transaction, so Cancel takes it back with the group.
    QListWidget* clbModifiers = nullptr;
    TUDBCheckBox* cbIS_MODIFIER_MUST_BE_SPEC = nullptr;
    QList<qlonglong> aModifiers;

    void FormCreate() override;
    void FormShow() override;
    void clbModifiersClick(QListWidgetItem* item);
    // A subdivision was chosen: the additional subdivision becomes the same one (only while
    // the editor is on the screen).
    void SubdivisionChosen();
    void pcMainChange(int index);

protected:
    void done(int r) override;

private:
    // Defined with the modifier list.
    void createModifiers();
    void loadModifiers();
    bool m_loadingModifiers = false;
    bool m_subdivisionLinked = false;
    int m_lastTab = 0;
};

// A price row: its price, whether it is sold, its own percent and printing subdivision, the
// rooms it is sold for (entry groups only) and its salary.
class TfDIC_PRICE_LIST_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST_EDITOR(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* tsRooms = nullptr;
    QWidget* tsSalary = nullptr;
    TUDBEdit* edGOODS_NAME = nullptr;
    TUDBEdit* edUnit_NAME = nullptr;
    TUDBEdit* edARTICLE = nullptr;
    TUDBCalcEdit* edLAST_IN_PRICE = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
    TUDBCheckBox* cbIS_ACTIVE = nullptr;
    TUDBCalcEdit* edINDIVIDUAL_PERCENT = nullptr;
    TUDBCheckBox* cbIS_MODIFIER_MUST_BE_SPEC = nullptr;
    TUDBCheckBox* cbIS_IGNORE_BILL_IN_PRICE = nullptr;
    TUDBLookupCombo* edPRINT_SUBDIVISION_ID = nullptr;
    uGeoGrid::TfrGrid* frRooms = nullptr;
    TUDBCalcEdit* edSALARY_PERCENT = nullptr;
    TUDBCalcEdit* edSALARY_SUM = nullptr;

    void FormCreate() override;
    // The id of the price row; a goods without one has its row stored first.
    QVariant PriceRowId(bool storeFirst);
    void pcMainChange(int index);

private:
    QVariant m_rowId;
};

// One room of a price row and how long a visit lasts there.
class TfDIC_PRICE_LIST_ROOMS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST_ROOMS_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbROOM_ID = nullptr;
    TUDBSpinEdit* edVISIT_TIME = nullptr;

protected:
    void done(int r) override;
};

// A dated price: from when, how much, of which price type.
class TfDIC_PRICE_LIST_DET_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST_DET_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDATE_FROM = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
    TUDBLookupCombo* edTYPE_PRICE_ID = nullptr;
    void FormShow() override;
};

} // namespace tarvik
