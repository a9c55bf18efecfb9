// What the shop cashier does to the current line besides its count and price: its excise
// stamps (Ctrl+F4) and its label sticker.
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QAction>

namespace tarvik {

namespace {

// The id of the lines frame's current line, 0 when the cheque has none.
std::int64_t currentLine(uGeoGrid::TfrGrid* frame)
{
    dataset::Query* q = frame->qr();
    if (!q || !q->isActive() || frame->RecordCount() == 0)
        return 0;
    return q->value(QStringLiteral("ID")).toLongLong();
}

} // namespace

void TfSHOP_FRONT::acSetCheckDetailExcisesExecute()
{
    const std::int64_t line = currentLine(frSHOP);
    if (_locked || line <= 0)
        return;
    weighingOff();
    try {
        // The editor keeps the stamps in a transaction of its own, committed on OK.
        TfFRONT_EXCISES_EDITOR::EditExcises(nullptr, line);
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
}

void TfSHOP_FRONT::acPrintStickerExecute()
{
    if (_locked || !acPrintSticker->isEnabled())
        return;
    const std::int64_t line = currentLine(frSHOP);
    if (line <= 0)
        return;
    weighingOff();
    try {
        if (printSticker)
            printSticker(line);
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
}

} // namespace tarvik
