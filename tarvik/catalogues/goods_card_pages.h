#pragma once
// The small editors of the goods card's seasonal-coefficient and replacement pages: a
// coefficient from a day of the year on, the date a replacement list holds from, and one
// goods that may stand in for the card's goods.
#include "tarvik/forms/UfEditor.h"

class QComboBox;

namespace tarvik {

class TUDBCalcEdit;
class TUDBDateTimeEditor;
class TUDBLookupCombo;
class TUDBSpinEdit;

class TfDIC_GOODS_SEAS_COEF_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_SEAS_COEF_EDITOR(QWidget* owner = nullptr);
    TUDBSpinEdit* edDAY_FROM = nullptr;
    TUDBSpinEdit* edMONTH_FROM = nullptr;
    TUDBCalcEdit* edCOEF = nullptr;
};

class TfDIC_GOODS_REPL_DATE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_REPL_DATE_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDATE_FROM = nullptr;
};

// One replacement: the goods, its coefficient and its priority. The unit list shows the
// units of the chosen goods (its base unit first); it is not stored.
class TfDIC_GOODS_REPLACEMENT : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_REPLACEMENT(QWidget* owner = nullptr);
    TUDBLookupCombo* edREPLACEMENT_ID = nullptr;
    TUDBCalcEdit* edCOEF = nullptr;
    TUDBSpinEdit* edPRIORITY = nullptr;
    QComboBox* cbUnit = nullptr;

    void FormShow() override;
    // Refills the unit list from the chosen goods.
    void FillUnits();
};

} // namespace tarvik
