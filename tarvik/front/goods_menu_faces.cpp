// The goods menu's fonts, pictures and glyphs, and the face of a goods button with its
// picture placed above, below, left or right of the text.
#include "tarvik/front/goods_menu_faces.h"

#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/picture_helpers.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace tarvik {

QFont MenuButtonFont(const QString& prefix, const QFont& base)
{
    QFont font = base;
    // The family is always set: a missing, Null or blank option gives Tahoma, not the base font's
    // family. Size differs, as a value of 0 or less leaves the base size alone.
    const QVariant name = WsOption(prefix + QStringLiteral("_NAME"));
    const QString family = name.isValid() && !name.isNull() ? name.toString().trimmed() : QString();
    font.setFamily(family.isEmpty() ? QStringLiteral("Tahoma") : family);
    if (const int size = WsOptionInt(prefix + QStringLiteral("_SIZE")); size > 0)
        font.setPointSize(size);
    ApplyFontStyles(font, IntToFontStyles(WsOptionInt(prefix + QStringLiteral("_STYLE"))));
    return font;
}

QImage GoodsPicture(const QByteArray& blob)
{
    if (blob.isEmpty())
        return {};
    try {
        // Two outcomes lead on to the component reader: a PictureError and a null image returned
        // without an exception. The second attempt turns any standard exception into an empty
        // image, so a bad blob costs the button its picture and nothing more.
        const QImage image = LoadPictureFromStream(blob);
        if (!image.isNull())
            return image;
    } catch (const PictureError&) {
        // A blob that claims a kind it does not hold may still be a stored component.
    }
    try {
        return PictureFromComponentStream(blob);
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

QPixmap glyphCanvas(int size)
{
    // At least 8 pixels a side, so that the radii and insets computed from the canvas stay
    // positive even for a size of 0 or less.
    QPixmap pm(std::max(8, size), std::max(8, size));
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap TopGroupGlyph(int size)
{
    // A green star: the goods the house offers first.
    QPixmap pm = glyphCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(pm.width() / 2.0, pm.height() / 2.0);
    const double outer = pm.width() / 2.0 - 1;
    const double inner = outer * 0.45;
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The angle
    // starts at -90 degrees, which is straight up because y grows downwards. For size 20 the
    // centre is (10, 10), the outer radius 9 and the inner 4.05, so the first tip lies at (10, 1).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0, 0x60, 0), 1));
    p.setBrush(QColor(0, 0x80, 0));
    p.drawPath(star);
    return pm;
}

QPixmap StopGroupGlyph(int size)
{
    // A red disc with a white bar: the goods on the stop list.
    QPixmap pm = glyphCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0, 0));
    p.drawEllipse(disc);
    p.setBrush(Qt::white);
    // The bar is a fifth of the disc high and three fifths wide, centred. For size 20 the disc is
    // 18 wide, and the bar is 10.8 by 3.6, starting at x = 4.6.
    const double h = disc.height() * 0.2;
    p.drawRect(QRectF(disc.left() + disc.width() * 0.2, disc.center().y() - h / 2, disc.width() * 0.6, h));
    return pm;
}

void TGoodsBtn::setGlyph(const QImage& picture, int place)
{
    Glyph = picture;
    // A null picture also resets the place, so paintEvent goes back to the ordinary button face.
    GlyphPlace = picture.isNull() ? 0 : place;
    update();
}

void TGoodsBtn::paintEvent(QPaintEvent* event)
{
    if (Glyph.isNull() || GlyphPlace < 1 || GlyphPlace > 4) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The caption is saved before the option's text and icon are cleared. The style then draws
    // only the button itself, and the text is drawn once, in its own rectangle below.
    const QString caption = opt.text;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 2, -2, -2);
    // The text keeps the room it needs (up to half the button); the picture takes the rest.
    QRect glyphRect = area;
    QRect textRect;
    if (!caption.trimmed().isEmpty()) {
        // Places 1 to 4 put the picture above, below, left and right of the text. 1 and 2 split
        // the height, 3 and 4 the width.
        const bool across = GlyphPlace == 1 || GlyphPlace == 2;
        const QSize need = fontMetrics().size(0, caption);
        if (across) {
            // For place 1, an area 60 high and text 20 high, the text takes the bottom 20 pixels
            // and the picture the top 38, with a gap of 2. The + 1 is there because
            // QRect::bottom() is the last row inside the rectangle; right() below works likewise.
            const int h = std::min(need.height(), area.height() / 2);
            textRect = GlyphPlace == 1 ? QRect(area.left(), area.bottom() - h + 1, area.width(), h)
                                       : QRect(area.left(), area.top(), area.width(), h);
            glyphRect = GlyphPlace == 1 ? area.adjusted(0, 0, 0, -h - 2) : area.adjusted(0, h + 2, 0, 0);
        } else {
            const int w = std::min(need.width(), area.width() / 2);
            textRect = GlyphPlace == 3 ? QRect(area.right() - w + 1, area.top(), w, area.height())
                                       : QRect(area.left(), area.top(), w, area.height());
            glyphRect = GlyphPlace == 3 ? area.adjusted(0, 0, -w - 2, 0) : area.adjusted(w + 2, 0, 0, 0);
        }
        style()->drawItemText(&p, textRect, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                              QPalette::ButtonText);
    }
    // On a very small button the text and gap can use up the area; the picture is then left out.
    if (glyphRect.width() > 0 && glyphRect.height() > 0) {
        // The proportions are kept and the spare room is shared equally. A 200 by 100 picture in a
        // 100 by 38 space becomes 76 by 38, 12 pixels in from the left.
        const QImage scaled = Glyph.scaled(glyphRect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint at(glyphRect.left() + (glyphRect.width() - scaled.width()) / 2,
                        glyphRect.top() + (glyphRect.height() - scaled.height()) / 2);
        p.drawImage(at, scaled);
    }
}

} // namespace tarvik
