#pragma once
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {

class TUDBCalcEdit;
class TUDBCheckBox;
class TUDBChecklistBox;
class TUDBColorBox;
class TUDBComboBox;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBDateTimePicker;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBPhoto;
class TUDBRadioGroup;
class TUDBSpinEdit;
class TUDBTimeEditor;
class TULookupTree;

// The record editor of the demo catalogue's goods: the goods card (name, group, price and
// how the till takes it, kind, tax group, button colour, shelf life, sale hours, offer end,
// photo) and the item's marks, which are written at once as rows of their link table.
class TfDIC_DEMO_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_DEMO_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;

    QLabel* lNAME = nullptr;
    TUDBEdit* edNAME = nullptr;
    QLabel* lGRP_ID = nullptr;
    TULookupTree* edGRP_ID = nullptr;
    QLabel* lPRICE = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
    QLabel* lPRICE_KIND = nullptr;
    TUDBComboBoxEx* cbPRICE_KIND = nullptr;
    TUDBCheckBox* cbIS_ACTIVE = nullptr;
    TUDBRadioGroup* rgKIND = nullptr;
    QLabel* lTAX_GROUP = nullptr;
    TUDBComboBox* cbTAX_GROUP = nullptr;
    QLabel* lBTN_COLOR = nullptr;
    TUDBColorBox* edBTN_COLOR = nullptr;
    QLabel* lSHELF_DAYS = nullptr;
    TUDBSpinEdit* edSHELF_DAYS = nullptr;
    QLabel* lSALE_FROM = nullptr;
    TUDBTimeEditor* edSALE_FROM = nullptr;
    QLabel* lOFFER_TILL = nullptr;
    TUDBDateTimePicker* edOFFER_TILL = nullptr;
    QLabel* lPHOTO = nullptr;
    TUDBPhoto* imPHOTO = nullptr;
    QLabel* lMARKS = nullptr;
    TUDBChecklistBox* clMARKS = nullptr;

private:
    // The group tree follows the record's group and writes the one the user picks.
    void showGroup();
    bool m_showingGroup = false;
};

// The head of a demo document: number, date and time, note.
class TfJOR_DEMO_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_DEMO_EDITOR(QWidget* owner = nullptr);
    QLabel* lNUM = nullptr;
    TUDBEdit* edNUM = nullptr;
    QLabel* lDATE_TIME = nullptr;
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    QLabel* lNOTE = nullptr;
    TUDBEdit* edNOTE = nullptr;
};

// A line of a demo document: the goods (picked from the demo catalogue) and the quantity,
// which together with the goods' price never makes a sum the sum edit cannot hold.
class TfJOR_DEMO_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_DEMO_DT_EDITOR(QWidget* owner = nullptr);
    QLabel* lDEMO_ID = nullptr;
    TUDBLookupCombo* edDEMO_ID = nullptr;
    QLabel* lQTY = nullptr;
    TUDBCalcEdit* edQTY = nullptr;
    QLabel* lPRICE = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
    QLabel* lSUM = nullptr;
    TUDBCalcEdit* edSUM = nullptr;

    // Writes the picked goods into the line: its id, and its name and price for the view.
    void PickGoods();

private:
    void showSum();
};

} // namespace tarvik
