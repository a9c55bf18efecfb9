#include "tarvik/app/image_list.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace tarvik {

namespace {

const int kImageCount = 128;
const int kSize = 24;

// A glyph drawn in the action colours of the program, so the pictures look the same on
// every desktop theme.
QIcon glyph(const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pm);
}

QIcon plus()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(12, 4, 12, 20);
        p.drawLine(4, 12, 20, 12);
    });
}

QIcon cross()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(5, 5, 19, 19);
        p.drawLine(19, 5, 5, 19);
    });
}

QIcon pencil()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 2));
        p.setBrush(QColor(0xff, 0xca, 0x28));
        QPainterPath path;
        path.moveTo(4, 20);
        path.lineTo(6, 14);
        path.lineTo(16, 4);
        path.lineTo(20, 8);
        path.lineTo(10, 18);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QIcon copy()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 2));
        p.setBrush(Qt::white);
        p.drawRect(3, 3, 12, 14);
        p.drawRect(9, 7, 12, 14);
    });
}

QIcon funnel()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x6a, 0x1b, 0x9a), 2));
        p.setBrush(QColor(0xce, 0x93, 0xd8));
        QPainterPath path;
        path.moveTo(3, 4);
        path.lineTo(21, 4);
        path.lineTo(14, 12);
        path.lineTo(14, 20);
        path.lineTo(10, 18);
        path.lineTo(10, 12);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QIcon columns()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 2));
        p.setBrush(Qt::white);
        p.drawRect(3, 4, 18, 16);
        p.drawLine(9, 4, 9, 20);
        p.drawLine(15, 4, 15, 20);
        p.drawLine(3, 9, 21, 9);
    });
}

}  // namespace

TImageList BuildImageList24()
{
    TImageList images;
    for (int i = 0; i < kImageCount; ++i)
        images.append(QIcon());
    QStyle* style = QApplication::style();
    images[35] = plus();
    images[39] = style->standardIcon(QStyle::SP_BrowserReload);
    images[43] = pencil();
    images[44] = cross();
    images[46] = columns();
    images[94] = copy();
    images[116] = funnel();
    return images;
}

}  // namespace tarvik
