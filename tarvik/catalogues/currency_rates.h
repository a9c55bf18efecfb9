#pragma once
// The rates of the settlement currency: a list of dated rates that writes each change at
// once, opened from the price list, and the editor of one rate.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/uGeoGrid.h"

namespace tarvik {

class TUDBCalcEdit;
class TUDBDateTimeEditor;

class TfJOR_CURRENCY_RATE : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfJOR_CURRENCY_RATE(QWidget* owner = nullptr);
    uGeoGrid::TfrGrid* frCurrencyRates = nullptr;

    void FormCreate() override;
    // Shows the list modally, without its OK/Cancel panel.
    void ShowRates();
};

class TfJOR_CURRENCY_RATE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CURRENCY_RATE_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    TUDBCalcEdit* edRATE = nullptr;
};

} // namespace tarvik
