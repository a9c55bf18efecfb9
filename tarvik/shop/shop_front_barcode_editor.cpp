// The shop screen's barcode editor as the cashier sees it: a client code masked while it is
// typed, and on touch workstations the number pad or the keyboard under a finger.
#include "tarvik/forms/UEdit.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QPushButton>

namespace tarvik {

bool TfSHOP_FRONT::IsClientCodeText(const QString& text) const
{
    for (const QString& prefix : ClientUIDPostfix)
        if (!prefix.isEmpty() && text.startsWith(prefix))
            return true;
    return false;
}

void TfSHOP_FRONT::edBarcodeChange()
{
    const QString text = edBarcode->text();
    const QLineEdit::EchoMode mode = IsClientCodeText(text) ? QLineEdit::Password : QLineEdit::Normal;
    if (edBarcode->echoMode() != mode)
        edBarcode->setEchoMode(mode);
    edBarcode->setCursorPosition(static_cast<int>(text.size()));
}

void TfSHOP_FRONT::edBarcodeClick()
{
    if (!IsTouchScreen)
        return;
    QWidget* target = CalcControl ? CalcControl : edBarcode;
    if (sbFindByBarcode->isChecked() || (btFindUployal && btFindUployal->isChecked())) {
        // Under the editor; Enter goes on to the editor and the pad stays for the next code.
        const QPoint below = target->mapToGlobal(QPoint(0, target->height() + 5));
        TfTouchCalc::ShowTouchCalc(target, below.x(), below.y(), true, true, false, true);
    } else if (sbFindByName->isChecked()) {
        TfTouchKeyboard::ShowTouchKeyboard(target);
    }
}

} // namespace tarvik
