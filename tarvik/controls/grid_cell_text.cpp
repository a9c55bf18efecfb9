/*
 * Paints simple one-line cells from cached text layouts and leaves the others to the widget's
 * style. draw() first tries drawOwn(), which refuses unsuitable cells before touching the painter,
 * so the style can then paint the whole cell. The first suitable cell of each style triggers
 * sameAsStyle(), which renders samples both ways and compares the pixels. That verdict is shared
 * by all instances and kept for the life of the style, while the layouts belong to each instance.
 */
#include "tarvik/controls/grid_cell_text.h"

#include <QApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tarvik {

namespace {

// Enough for every cell of a few screens of a wide list.
constexpr int kKeptLayouts = 2048;

bool g_enabled = true;

// The guarded pointer turns null when the style is destroyed, so a new style at the same address
// can't inherit an old verdict.
struct StyleCheck {
    QPointer<QStyle> style;
    bool same = false;
};

std::vector<StyleCheck>& styleChecks()
{
    static std::vector<StyleCheck> checks;
    return checks;
}

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The white fill gives both renderings the same background, so the image comparison sees only what
// was painted.
QImage drawnBy(const QStyleOptionViewItem& option, const std::function<void(QPainter*)>& paint)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(&painter);
    painter.end();
    return image;
}

}  // namespace

size_t qHash(const GridCellText::Key& key, size_t seed)
{
    // Covers the same fields as Key's operator==, as equal keys must hash alike.
    return qHashMulti(seed, key.text, key.font, key.width, key.alignment, key.direction);
}

// Entries are inserted at the default cost of 1, so the limit is a number of layouts; beyond it
// the least recently used are deleted.
GridCellText::GridCellText() : m_layouts(kKeptLayouts) {}

GridCellText::~GridCellText() = default;

void GridCellText::setEnabled(bool on)
{
    g_enabled = on;
}

bool GridCellText::enabled()
{
    return g_enabled;
}

bool GridCellText::draw(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (drawOwn(painter, option, true))
        return true;
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);
    return false;
}

bool GridCellText::drawOwn(QPainter* painter, const QStyleOptionViewItem& option, bool check)
{
    if (!g_enabled)
        return false;
    if (option.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                           QStyleOptionViewItem::WrapText))
        return false;
    // The focus frame and an open editor are the style's.
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        return false;
    if (option.text.contains(QLatin1Char('\n')) || option.text.contains(QChar::LineSeparator))
        return false;
    QStyle* style = styleOf(option);
    // sameAsStyle() passes false here, which stops the comparison from starting itself again.
    if (check) {
        // A style sheet styles items by its own rules.
        if (style->inherits("QStyleSheetStyle"))
            return false;
        auto& checks = styleChecks();
        std::erase_if(checks, [](const StyleCheck& c) { return c.style.isNull(); });
        auto it = std::find_if(checks.begin(), checks.end(), [&](const StyleCheck& c) { return c.style == style; });
        if (it == checks.end()) {
            // Entered as not matching first, so the style counts as unproven until the comparison
            // has finished.
            checks.push_back({style, false});
            const bool same = sameAsStyle(option);
            checks.back().same = same;
            if (!same)
                return false;
        } else if (!it->same) {
            return false;
        }
    }
    // Mirrors the text margin of the style's item painting. With a metric of 2 the margin is 3, so
    // a cell 100 wide leaves 94 for text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    QTextLayout* layout = nullptr;
    if (!option.text.isEmpty()) {
        // Row height and colours are left out of the key because they are applied at drawing time;
        // one layout serves selected and unselected rows alike.
        const Key key{option.text, option.font, textRect.width(), static_cast<int>(option.displayAlignment),
                      static_cast<int>(option.direction)};
        layout = m_layouts.object(key);
        if (!layout) {
            auto made = std::make_unique<QTextLayout>(option.text, option.font);
            QTextOption textOption;
            textOption.setWrapMode(QTextOption::ManualWrap);
            textOption.setTextDirection(option.direction);
            textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
            made->setTextOption(textOption);
            made->beginLayout();
            QTextLine line = made->createLine();
            if (line.isValid()) {
                line.setLineWidth(textRect.width());
                line.setPosition(QPointF(0, 0));
            }
            made->endLayout();
            // createLine() is called once, so any other count means there was no line to lay out.
            if (made->lineCount() != 1)
                return false;
            layout = made.get();
            // insert() takes ownership even when it fails, in which case it has already deleted
            // the layout and the pointer must not be used.
            if (!m_layouts.insert(key, made.release()))
                return false;
        }
        // Text that does not fit is elided by the style; a pixel's room keeps rounding out.
        if (layout->lineAt(0).naturalTextWidth() > textRect.width() - 1)
            return false;
    }
    // All refusals lie above this line; from here on the cell is painted completely and the result
    // is true.
    painter->save();
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    if (layout) {
        QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(option.palette.color(
            group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QTextLine line = layout->lineAt(0);
        const QRect placed =
            QStyle::alignedRect(option.direction, option.displayAlignment & Qt::AlignVertical_Mask,
                                QSize(textRect.width(), static_cast<int>(line.height())), textRect);
        layout->draw(painter, QPointF(textRect.x(), placed.top()));
    }
    painter->restore();
    return true;
}

// Takes widget, font and palette from the first cell met, but uses fixed texts and a fixed width
// so that the samples fit and are not elided.
bool GridCellText::sameAsStyle(const QStyleOptionViewItem& sample)
{
    QStyle* style = styleOf(sample);
    QStyleOptionViewItem plain = sample;
    plain.rect = QRect(0, 0, 200, std::max(sample.rect.height(), plain.fontMetrics.height() + 4));
    plain.text = QStringLiteral("Grid 0123 \u0490\u0491");
    plain.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    plain.state &= ~QStyle::State_Selected;
    // The second sample covers what the first leaves out: right alignment, bold type and the
    // selected colours.
    QStyleOptionViewItem marked = plain;
    marked.text = QStringLiteral("1 234.50");
    marked.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    marked.state |= QStyle::State_Selected;
    marked.font.setBold(true);
    for (const QStyleOptionViewItem& o : {plain, marked}) {
        bool drawn = true;
        const QImage own = drawnBy(o, [&](QPainter* p) { drawn = drawOwn(p, o, false); });
        const QImage styled =
            drawnBy(o, [&](QPainter* p) { style->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget); });
        // A sample that drawOwn() refuses counts as a mismatch, so the style keeps painting its
        // own cells.
        if (!drawn || own != styled)
            return false;
    }
    return true;
}

}  // namespace tarvik
