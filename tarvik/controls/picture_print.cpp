#include "tarvik/controls/picture_print.h"

#include "tarvik/core/picture_helpers.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvik {

bool PrintPicture(QPrinter& printer, const QByteArray& blob, int percent)
{
    QImage image;
    try {
        image = LoadPictureFromStream(blob);
    } catch (const std::exception&) {
        image = PictureFromComponentStream(blob);
    }
    if (image.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect box = FitPictureToPage(image.width(), image.height(), page.width(), page.height(), percent);
    DrawBitmapStretched(painter, 0, 0, box.width(), box.height(), image);
    return painter.end();
}

void PrintImageField(const std::optional<QByteArray>& blob, int percent)
{
    if (!blob)
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintPicture(printer, *blob, percent);
}

} // namespace tarvik
