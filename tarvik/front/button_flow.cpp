// The wrapping row of touch buttons.
#include "tarvik/front/button_flow.h"

#include <QWidget>

#include <algorithm>

namespace tarvik {

TButtonFlow::TButtonFlow(QWidget* parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

TButtonFlow::~TButtonFlow()
{
    // The layout owns its items, and QLayout does not delete them itself. Deleting a QWidgetItem
    // leaves its widget alive; that belongs to the parent widget. The loop ends when takeAt
    // returns null for the empty list.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TButtonFlow::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

void TButtonFlow::insertWidget(int index, QWidget* w)
{
    // Gives the widget the layout's parent widget, which a widget placed without addWidget would
    // otherwise not get.
    addChildWidget(w);
    auto* item = new QWidgetItem(w);
    if (index < 0 || index > m_items.size())
        m_items.append(item);
    else
        m_items.insert(index, item);
    invalidate();
}

int TButtonFlow::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* TButtonFlow::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* TButtonFlow::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations TButtonFlow::expandingDirections() const
{
    return Qt::Horizontal;
}

bool TButtonFlow::hasHeightForWidth() const
{
    return true;
}

int TButtonFlow::heightForWidth(int width) const
{
    // Measures with the same code that places the buttons, so the height promised for a width
    // matches the rows made at that width.
    return flow(QRect(0, 0, width, 0), false);
}

QSize TButtonFlow::minimumSize() const
{
    // As narrow as the widest single button: the others go to rows of their own.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TButtonFlow::sizeHint() const
{
    // One row when there is room for it.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // Gaps stand between visible buttons only: three buttons 100 wide with a gap of 6 need 300 + 2
    // * 6 = 312 pixels, plus margins.
    return {width + std::max(0, shown - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TButtonFlow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    flow(rect, true);
}

int TButtonFlow::flow(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    // Rows first: each takes buttons while they fit.
    QList<QList<QLayoutItem*>> rows;
    QList<int> widths;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // A button wider than the area counts as exactly the area's width, so it takes a row of
        // its own.
        const int w = std::min(item->sizeHint().width(), area.width());
        // In an area of 320, three buttons of 100 take 312; a fourth would need 312 + 6 + 100 =
        // 418 and starts a new row.
        if (rows.isEmpty() || widths.last() + gap + w > area.width()) {
            rows.append(QList<QLayoutItem*>());
            widths.append(w);
        } else {
            widths.last() += gap + w;
        }
        rows.last() << item;
    }
    int y = area.y();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<QLayoutItem*>& row = rows[r];
        int rowHeight = 0;
        for (const QLayoutItem* item : row)
            rowHeight = std::max(rowHeight, item->sizeHint().height());
        if (apply) {
            // What is left of a row's width goes to its buttons alike; a short last row of
            // a wrapped flow keeps the buttons' own widths.
            const bool shortLast = rows.size() > 1 && r == rows.size() - 1 && widths[r] * 5 < area.width() * 3;
            const int spare = shortLast ? 0 : std::max(0, area.width() - widths[r]);
            const int each = spare / static_cast<int>(row.size());
            int x = area.x();
            for (qsizetype i = 0; i < row.size(); ++i) {
                int w = row[i]->sizeHint().width() + each;
                // The last button takes what the integer division left over: with 8 spare pixels
                // for three buttons, two grow by 2 and the last by 4, ending exactly at the right
                // edge.
                if (i == row.size() - 1 && !shortLast)
                    w = area.right() + 1 - x;
                w = std::min(w, area.right() + 1 - x);
                row[i]->setGeometry(QRect(x, y, std::max(1, w), rowHeight));
                x += w + gap;
            }
        }
        y += rowHeight + gap;
    }
    const QMargins m = contentsMargins();
    // The loop adds a gap after the last row too, which is taken off here; without visible buttons
    // the result would be negative, so it is held at 0.
    return std::max(0, y - gap - area.y()) + m.top() + m.bottom();
}

} // namespace tarvik
