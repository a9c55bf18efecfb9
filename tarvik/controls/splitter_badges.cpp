/*
 * Lets the user resize an aligned control by dragging a thin strip beside it, and paints badges
 * and captions on tool buttons. A press on the splitter picks the control and its start size,
 * moves apply the mouse travel to it and align the parent's children again, and a release ends the
 * drag. The two button classes work out their badge places from the current size at paint time and
 * share drawBadge for the painting.
 */
#include "tarvik/controls/splitter_badges.h"

#include "tarvik/controls/align.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tarvik {

// --- TUExSplitter -------------------------------------------------------------------

TUExSplitter::TUExSplitter(QWidget* parent) : QWidget(parent)
{
    // The thickness is the width for a left alignment and the height for a top one, so both start
    // at 4.
    resize(4, 4);
    SetAlign(this, TAlign::alLeft);
}

bool TUExSplitter::horizontal() const
{
    return Align(this) == TAlign::alTop || Align(this) == TAlign::alBottom;
}

// Finds a shown, enabled sibling whose size across the splitter is zero and whose edge lies at p,
// in the parent's coordinates.
QWidget* TUExSplitter::collapsedAt(const QPoint& p) const
{
    if (!parentWidget())
        return nullptr;
    for (QObject* o : parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == this || w->isHidden() || !w->isEnabled())
            continue;
        QRect r = w->geometry();
        if (horizontal()) {
            if (r.height() != 0)
                continue;
            // An empty rectangle contains no point, so the collapsed control answers for two
            // pixels: one lying at y 100 matches y 99 and 100.
            r = QRect(r.left(), r.top() - 1, r.width(), 2);
        } else {
            if (r.width() != 0)
                continue;
            r = QRect(r.left() - 1, r.top(), 2, r.height());
        }
        if (r.contains(p))
            return w;
    }
    return nullptr;
}

QWidget* TUExSplitter::resizedControl() const
{
    if (!parentWidget())
        return nullptr;
    // The control whose trailing edge touches the splitter's leading edge.
    for (QObject* o : parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == this || w->isHidden() || Align(w) != Align(this))
            continue;
        const QRect r = w->geometry();
        // Edges are compared as position plus size because QRect's right() and bottom() are one
        // less: a control at x 0, 120 wide, touches a splitter at x 120.
        if (horizontal() ? r.top() + r.height() == y() : r.left() + r.width() == x())
            return w;
    }
    return nullptr;
}

void TUExSplitter::mousePressEvent(QMouseEvent* e)
{
    const TAlign a = Align(this);
    if (e->button() == Qt::LeftButton && (a == TAlign::alLeft || a == TAlign::alTop)) {
        // A control already collapsed in front of the splitter is left where it is, and nothing is
        // reordered.
        const QPoint before = a == TAlign::alLeft ? QPoint(x() - 1, y()) : QPoint(x(), y() - 1);
        if (!collapsedAt(before)) {
            // The last pixel of the splitter: at x 100 and 4 wide it is x 103, which matches a
            // control collapsed at x 104.
            const QPoint after = a == TAlign::alLeft ? QPoint(x() + width() - 1, y()) : QPoint(x(), y() + height() - 1);
            if (QWidget* w = collapsedAt(after)) {
                // Put the collapsed control in front of the splitter in the align order.
                w->stackUnder(this);
                AlignControls(parentWidget());
            }
        }
    }
    // Looked up after the reordering, since the match goes by the geometry that the alignment has
    // set.
    m_control = resizedControl();
    // Global coordinates, because the splitter itself moves during the drag and local ones would
    // move with it.
    m_pressPos = e->globalPosition().toPoint();
    m_startSize = m_control ? (horizontal() ? m_control->height() : m_control->width()) : 0;
    e->accept();
}

void TUExSplitter::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_control || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint d = e->globalPosition().toPoint() - m_pressPos;
    // The size comes from the whole travel since the press, so rounding or limiting one move does
    // not add up. From 120, a travel of -30 gives 90, and -150 gives 0 with the default minimum.
    const int size = std::max(m_minSize, m_startSize + (horizontal() ? d.y() : d.x()));
    if (horizontal())
        m_control->resize(m_control->width(), size);
    else
        m_control->resize(size, m_control->height());
    AlignControls(parentWidget());
}

void TUExSplitter::mouseReleaseEvent(QMouseEvent* e)
{
    m_control = nullptr;
    QWidget::mouseReleaseEvent(e);
}

// --- badges -------------------------------------------------------------------------

namespace {

void drawBadge(QPainter& p, const QRect& circle, const QColor& color, const QColor& textColor, const QPoint& at,
               const QString& text)
{
    // Saved and restored around the badge, because the kitchen button goes on to draw its caption
    // with the same painter and needs its own font and pen settings.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 3));
    p.setBrush(color);
    p.drawEllipse(circle);
    p.setBrush(Qt::NoBrush);
    p.setPen(textColor);
    QFont f = p.font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    p.setFont(f);
    p.drawText(QRect(at, QSize(100, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    p.restore();
}

}  // namespace

namespace front_badges {

TsSpeedButton::TsSpeedButton(QWidget* parent) : QToolButton(parent) {}

TsSpeedButton::Badge TsSpeedButton::firstBadge() const
{
    const int w = width(), h = height();
    // Both corners belong to the rectangle, so it is 19 by 20: on a 100 by 50 button it runs from
    // (78, 27) to (96, 46). A single character starts 4 pixels further right than a longer text,
    // and the deltas move the text but not the circle.
    return {QRect(QPoint(w - 22, h - 23), QPoint(w - 4, h - 4)),
            QPoint((m_str.size() == 1 ? w - 17 : w - 21) + m_dx, h - 23 + m_dy)};
}

TsSpeedButton::Badge TsSpeedButton::secondBadge() const
{
    const int w = width(), h = height();
    // The second badge steps 22 pixels left to clear the first, and takes the corner itself when
    // the first has no text.
    const int s = m_str.isEmpty() ? 0 : 22;
    return {QRect(QPoint(w - 22 - s, h - 23), QPoint(w - 4 - s, h - 4)),
            QPoint((m_str2.size() == 1 ? w - 17 - s : w - 21 - s) + m_dx, h - 23 + m_dy)};
}

void TsSpeedButton::paintEvent(QPaintEvent* e)
{
    QToolButton::paintEvent(e);
    // Created after the base class has painted, as a widget can have one active painter at a time;
    // the badges also end up on top.
    QPainter p(this);
    if (!m_str.isEmpty()) {
        const Badge b = firstBadge();
        drawBadge(p, b.circle, m_color, m_textColor, b.text, m_str);
    }
    if (!m_str2.isEmpty()) {
        const Badge b = secondBadge();
        drawBadge(p, b.circle, m_color2, m_textColor2, b.text, m_str2);
    }
}

}  // namespace front_badges

namespace kitchen_badges {

TsSpeedButton::TsSpeedButton(QWidget* parent) : QToolButton(parent) {}

QRect TsSpeedButton::badgeCircle() const
{
    return QRect(QPoint(width() - 22, height() - 22), QPoint(width() - 4, height() - 4));
}

QPoint TsSpeedButton::badgeTextPos() const
{
    return QPoint(m_str.size() == 1 ? width() - 15 : width() - 18, height() - 20);
}

QStringList TsSpeedButton::captionLines() const
{
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(m_caption) < width() - 5)
        return {m_caption};
    // Wrapped at blanks, tabs and hyphens so that every line fits the button.
    const int room = width() - 5;
    QStringList lines;
    QString line;
    QString word;
    auto flushWord = [&] {
        // A word wider than the room is not split: it gets a line to itself. The trimmed width is
        // measured, so a blank at the end does not force a wrap.
        if (!line.isEmpty() && fm.horizontalAdvance((line + word).trimmed()) > room) {
            lines << line.trimmed();
            line.clear();
        }
        line += word;
        word.clear();
    };
    for (const QChar c : m_caption) {
        word += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('-'))
            flushWord();
    }
    // The last word has no separator after it, so it is still waiting here.
    flushWord();
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines;
}

void TsSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter sp(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // The style draws the button without text, as the caption is drawn by hand below.
    opt.text.clear();
    sp.drawComplexControl(QStyle::CC_ToolButton, opt);
    QPainter& p = sp;
    if (!m_str.isEmpty())
        drawBadge(p, badgeCircle(), m_color, m_textColor, badgeTextPos(), m_str);
    p.setPen(palette().color(QPalette::ButtonText));
    const QFontMetrics fm(font());
    const QStringList lines = captionLines();
    const int lineHeight = fm.height();
    const int n = static_cast<int>(lines.size());
    // Three lines of 16 with gaps of 2 make a block of 52, so on a button 80 high it starts at 14.
    const int top = (height() - (n * lineHeight + (n - 1) * 2)) / 2;
    for (int i = 0; i < n; ++i) {
        const int x = (width() - fm.horizontalAdvance(lines.at(i))) / 2 + (n > 1 ? 2 : 0);
        p.drawText(QRect(x, top + i * (lineHeight + 2), width(), lineHeight), Qt::AlignLeft | Qt::AlignTop,
                   lines.at(i));
    }
}

}  // namespace kitchen_badges

}  // namespace tarvik
