/*
 * Draws the program's 24 by 24 pixel pictures with QPainter and gathers them in a list whose
 * positions are the picture numbers. Each drawing function passes a lambda to glyph, which
 * prepares a transparent pixmap, runs the lambda at once and wraps the result as an icon.
 * BuildImageList24 first fills the list with empty icons, then sets the numbers in use. Pixmaps
 * and the widget style need a QApplication, so the list can be built only once that exists.
 */
#include "tarvik/app/image_list.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace tarvik {

namespace {

// Must stay above the highest number set in BuildImageList24, which is 157.
const int kImageCount = 160;
// The drawings use fixed coordinates meant for 24 pixels; changing this alone crops or pads them
// rather than scaling them.
const int kSize = 24;

// A glyph drawn in the action colours of the program, so the pictures look the same on
// every desktop theme.
QIcon glyph(const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(kSize, kSize);
    // A new pixmap's content is undefined, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pm);
}

QIcon plus()
{
    return glyph([](QPainter& p) {
        // Half the pen's width and its round caps reach 2 pixels past the ends: lines from 4 to 20
        // cover 2 to 22 and stay inside the picture.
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
        // Drawn second and filled white, so it covers part of the first sheet and appears to lie
        // on top.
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

QIcon check()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(4, 13), QPoint(10, 19), QPoint(20, 5)}));
    });
}

QIcon undo()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0xe6, 0x51, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. This
        // one starts at the top (90) and runs 250 degrees clockwise, ending a little below nine
        // o'clock. The arrowhead's tip at (11, 6) sits by the start.
        p.drawArc(QRect(5, 6, 14, 12), 90 * 16, -250 * 16);
        p.drawPolyline(QPolygon({QPoint(6, 3), QPoint(11, 6), QPoint(7, 10)}));
    });
}

QIcon printer()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 2));
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 10, 6);
        p.setBrush(QColor(0x90, 0xa4, 0xae));
        p.drawRect(3, 9, 18, 8);
        p.setBrush(Qt::white);
        // The lower sheet comes last so that it overlaps the printer's body, which spans 9 to 17,
        // as paper coming out.
        p.drawRect(7, 14, 10, 7);
    });
}

// A folder with a mark of what the action does to the group tree.
QIcon folderWith(const QColor& mark, bool sub)
{
    return glyph([mark, sub](QPainter& p) {
        p.setPen(QPen(QColor(0x8d, 0x6e, 0x00), 1.5));
        p.setBrush(QColor(0xff, 0xd5, 0x4f));
        // The sub variant moves the folder 4 pixels to the right, as if indented below a parent;
        // the plus stays in the corner in both.
        p.drawRect(sub ? 6 : 2, 7, 14, 11);
        p.setPen(QPen(mark, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(18, 2, 18, 10);
        p.drawLine(14, 6, 22, 6);
    });
}

// A sheet with an arrow leaving it (out) or coming into it.
QIcon sheetArrow(bool out)
{
    return glyph([out](QPainter& p) {
        p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(3, 3, 12, 17);
        p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(9, 12, 21, 12);
        // The shaft from 9 to 21 is the same both ways; only the head's end tells the direction:
        // at 21 it leaves the sheet, at 9 it enters.
        if (out)
            p.drawPolyline(QPolygon({QPoint(17, 8), QPoint(21, 12), QPoint(17, 16)}));
        else
            p.drawPolyline(QPolygon({QPoint(13, 8), QPoint(9, 12), QPoint(13, 16)}));
    });
}

QIcon function()
{
    return glyph([](QPainter& p) {
        QFont f = p.font();
        // A size in pixels, not points, keeps the letter in proportion to the picture at any
        // screen resolution.
        f.setPixelSize(18);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x6a, 0x1b, 0x9a));
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("f"));
    });
}

QIcon cube()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x00, 0x69, 0x5c), 1.5));
        p.setBrush(QColor(0x80, 0xcb, 0xc4));
        // The three faces share the corner (12, 11) and darken from the top to the left to the
        // right, which gives the depth.
        p.drawPolygon(QPolygon({QPoint(12, 3), QPoint(21, 7), QPoint(12, 11), QPoint(3, 7)}));
        p.setBrush(QColor(0x4d, 0xb6, 0xac));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(12, 11), QPoint(12, 21), QPoint(3, 17)}));
        p.setBrush(QColor(0x26, 0xa6, 0x9a));
        p.drawPolygon(QPolygon({QPoint(12, 11), QPoint(21, 7), QPoint(21, 17), QPoint(12, 21)}));
    });
}

// The main toolbar's pictures: a sheet for journals, a book for catalogues, and marks
// for reports, people, options, services and the front screens.
QIcon sheet(const QColor& lines)
{
    return glyph([lines](QPainter& p) {
        p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(5, 2, 14, 20);
        p.setPen(QPen(lines, 2));
        // Three lines, at 7, 12 and 17.
        for (int y = 7; y <= 17; y += 5)
            p.drawLine(8, y, 16, y);
    });
}

QIcon book()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x4e, 0x34, 0x2e), 1.5));
        p.setBrush(QColor(0x8d, 0x6e, 0x63));
        p.drawRect(4, 3, 16, 18);
        p.setBrush(QColor(0xff, 0xf8, 0xe1));
        p.drawRect(7, 5, 11, 14);
    });
}

QIcon person()
{
    return glyph([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x15, 0x65, 0xc0));
        p.drawEllipse(8, 2, 8, 8);
        p.drawRoundedRect(4, 12, 16, 10, 4, 4);
    });
}

QIcon gear(const QColor& c)
{
    return glyph([c](QPainter& p) {
        p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
        // Four bars through the centre, at 0, 45, 90 and 135 degrees, give eight teeth, since each
        // bar sticks out at both ends. With its cap a bar reaches 11 pixels from the centre, 4
        // beyond the disc of radius 7.
        for (int a = 0; a < 180; a += 45) {
            // Without save and restore, each turn would add its shift and rotation to the previous
            // ones and the bars would drift off the picture.
            p.save();
            p.translate(12, 12);
            p.rotate(a);
            p.drawLine(0, -9, 0, 9);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(5, 5, 14, 14);
        // The hole is painted white, not cut out, so it stays white on a coloured background.
        p.setBrush(Qt::white);
        p.drawEllipse(9, 9, 6, 6);
    });
}

QIcon screen()
{
    return glyph([](QPainter& p) {
        p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 2));
        p.setBrush(QColor(0x80, 0xcb, 0xc4));
        p.drawRect(3, 4, 18, 12);
        p.drawLine(8, 20, 16, 20);
        p.drawLine(12, 16, 12, 20);
    });
}

}  // namespace

TImageList BuildImageList24()
{
    TImageList images;
    // Assigning by number needs the slot to exist. Numbers without a picture keep a null icon,
    // which shows as blank.
    for (int i = 0; i < kImageCount; ++i)
        images.append(QIcon());
    QStyle* style = QApplication::style();
    images[1] = sheet(QColor(0x15, 0x65, 0xc0));
    images[2] = book();
    images[3] = sheet(QColor(0xc6, 0x28, 0x28));
    images[4] = person();
    images[5] = gear(QColor(0x55, 0x8b, 0x2f));
    images[6] = gear(QColor(0x6a, 0x1b, 0x9a));
    images[7] = screen();
    images[35] = plus();
    // The one picture taken from the widget style, so its look can vary with the style while the
    // drawn ones stay the same.
    images[39] = style->standardIcon(QStyle::SP_BrowserReload);
    images[43] = pencil();
    images[44] = cross();
    images[46] = columns();
    images[94] = copy();
    images[116] = funnel();
    // The group tree and the document journals.
    images[36] = folderWith(QColor(0x2e, 0x7d, 0x32), false);
    images[37] = folderWith(QColor(0x2e, 0x7d, 0x32), true);
    // Several numbers share a drawing (42 and 43, 44 and 45, and 113, 114 and 116), so each can be
    // given another picture without touching the rest.
    images[42] = pencil();
    images[45] = cross();
    images[40] = undo();
    images[41] = check();
    images[49] = printer();
    images[113] = funnel();
    images[114] = funnel();
    // The user menus of the grids.
    images[145] = function();
    images[146] = sheetArrow(true);
    images[147] = sheetArrow(false);
    images[157] = cube();
    return images;
}

}  // namespace tarvik
