/*
 * Asks for one sum in a modal dialog, started through the static GetSum, which fills the field,
 * runs the dialog and writes a changed sum back. Sums are held as whole ten-thousandths, and
 * done() keeps the dialog open until the text can be read as one.
 */
#include "tarvik/hotel/hotel_sum_dialog.h"

#include "common/dataset/field.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/align.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

TfJOR_HT_VAR_PAY::TfJOR_HT_VAR_PAY(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_VAR_PAY"));
    setWindowTitle(QStringLiteral("Variant of pay"));
    resize(320, 110);
    catalogue_controls::label(this, "lSum", QStringLiteral("Sum"), 8, 8, 300);
    edSum = new QLineEdit(this);
    edSum->setObjectName(QStringLiteral("edSum"));
    edSum->setGeometry(8, 26, 304, 28);
    btClear = new QPushButton(QStringLiteral("Clear"), this);
    btClear->setObjectName(QStringLiteral("btClear"));
    btClear->setGeometry(216, 26, 96, 28);
    btClear->setVisible(false);
    // Without a default sum the button leaves the typed one.
    connect(btClear, &QPushButton::clicked, this, [this] {
        if (defaultSum != 0)
            edSum->setText(reservation_line::moneyText(defaultSum));
    });
    InstallAligner(this);
}

std::optional<std::int64_t> TfJOR_HT_VAR_PAY::typedSum() const
{
    // The scale of -4 yields ten-thousandths, so 12.5 becomes 125000.
    return dataset::parseDecimal(edSum->text(), -4);
}

void TfJOR_HT_VAR_PAY::done(int r)
{
    // OK needs a sum.
    if (r == QDialog::Accepted && !typedSum())
        return;
    TfEditor::done(r);
}

bool TfJOR_HT_VAR_PAY::GetSum(std::int64_t& sum, bool showClear, std::int64_t defaultSumValue, QWidget* owner)
{
    TfJOR_HT_VAR_PAY dialog(owner);
    dialog.defaultSum = defaultSumValue;
    // With the button at 216 and the field at 8, the field shrinks from 304 to 203 pixels.
    if (showClear) {
        // The sum ends five pixels before the button.
        dialog.edSum->resize(dialog.btClear->x() - 5 - dialog.edSum->x(), dialog.edSum->height());
        dialog.btClear->setVisible(true);
    }
    dialog.edSum->setText(reservation_line::moneyText(sum));
    dialog.edSum->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Read without a check because done() accepts only a text that parses.
    const std::int64_t typed = *dialog.typedSum();
    // False therefore means either cancelled or unchanged; in both cases the caller's sum is left
    // as it was.
    if (typed == sum)
        return false;
    sum = typed;
    return true;
}

} // namespace tarvik
