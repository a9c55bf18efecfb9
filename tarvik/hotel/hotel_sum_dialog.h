#pragma once
// "Variant of pay": the dialog that asks a sum, offered with a default sum and a clear
// button.
#include "tarvik/forms/UfEditor.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace tarvik {

class TfJOR_HT_VAR_PAY : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_VAR_PAY(QWidget* owner = nullptr);
    // The sum typed, in ten-thousandths; none when it is not a number.
    std::optional<std::int64_t> typedSum() const;
    void done(int r) override;
    // Shows the sum (ten-thousandths) with the clear button when asked, which puts the
    // default sum back; true when confirmed with another sum, written back into sum.
    static bool GetSum(std::int64_t& sum, bool showClear, std::int64_t defaultSum, QWidget* owner = nullptr);
    QLineEdit* edSum = nullptr;
    QPushButton* btClear = nullptr;
    std::int64_t defaultSum = 0;
};

} // namespace tarvik
