#pragma once
// The mobile POS discounts of a price row: from when, and the percent of each of the
// stations' fifteen discount groups.
#include "tarvik/forms/UfEditor.h"

#include <array>

namespace tarvik {

class TUDBCalcEdit;
class TUDBDateTimeEditor;

class TfDIC_PRICE_LIST_MPOS : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST_MPOS(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    // DG1 to DG15.
    std::array<TUDBCalcEdit*, 15> edDG{};
};

} // namespace tarvik
