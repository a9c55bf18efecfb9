#pragma once
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {

class TUDBCalcEdit;
class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;

// The record editor of the demo catalogue's goods: the name and the price.
class TfDIC_DEMO_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_DEMO_EDITOR(QWidget* owner = nullptr);
    QLabel* lNAME = nullptr;
    TUDBEdit* edNAME = nullptr;
    QLabel* lPRICE = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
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
