#pragma once
// The row editor of a fitness cheque's payments: one payment or refund line.
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBCalcEdit;
class TUDBRadioGroup;

class TfFT_PAYS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfFT_PAYS_EDITOR(QWidget* owner = nullptr);
    TUDBCalcEdit* edSum = nullptr;
    TUDBRadioGroup* rgDocType = nullptr; // DOC_TYPE_ID: "In" 0, "Out" 1
    TUDBRadioGroup* rgPayType = nullptr; // PAY_TYPE_ID: "Cash" 0, "Card" 1, "Bank" 2, "Bonus" 3
};

} // namespace tarvik
