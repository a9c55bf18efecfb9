// The time grid's painting and its mouse, wheel, menu and tool-tip handling.
#include "tarvik/controls/time_grid.h"
#include "tarvik/controls/time_grid_metrics.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tarvik {

using namespace time_grid;

// The order matters: rows at their minimum height may run below the grid, and the navigator strip,
// filled last, covers them.
void TimeGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRect area = gridArea();
    paintRows(p, area);
    paintHeader(p, area);
    p.fillRect(QRect(0, height() - kNavigatorBand, width(), kNavigatorBand), palette().window());
}

// Columns are walked once for each band. In the upper one a run of columns ends when its month or
// day changes or the columns run out: 20 columns at 8 a day give runs of 8, 8 and 4.
void TimeGrid::paintHeader(QPainter& p, const QRect& area)
{
    const QLocale locale;
    p.fillRect(QRect(0, 0, width(), headerHeight()), palette().button());
    p.setPen(palette().color(QPalette::Mid));
    const int cols = visibleColumns();
    p.save();
    p.setClipRect(QRect(area.left(), 0, area.width(), headerHeight()));
    // The upper band names the month (month view) or the day (day view) over its columns.
    int runStart = 0;
    for (int c = 1; c <= cols; ++c) {
        const QDateTime a = timeOfColumn(runStart);
        const QDateTime b = timeOfColumn(c);
        // At the last step c is one past the final column, so the open run is closed there
        // whatever its date.
        const bool newRun =
            c == cols || (m_view == TimeGridView::Month ? b.date().month() != a.date().month() : b.date() != a.date());
        if (!newRun)
            continue;
        const QRect band(area.left() + runStart * m_columnWidth, 0, (c - runStart) * m_columnWidth, m_headerBand);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(band.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        const QString text =
            m_view == TimeGridView::Month
                ? locale.standaloneMonthName(a.date().month()) + QLatin1Char(' ') + QString::number(a.date().year())
                : locale.toString(a.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                      locale.dayName(a.date().dayOfWeek(), QLocale::ShortFormat);
        p.drawText(band.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, band.width() - 6));
        runStart = c;
    }
    for (int c = 0; c < cols; ++c) {
        const QDateTime t = timeOfColumn(c);
        const QRect cell(area.left() + c * m_columnWidth, m_headerBand, m_columnWidth, m_headerBand);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        // Qt numbers the days from Monday as 1, so 6 and 7 are Saturday and Sunday.
        const bool weekend = t.date().dayOfWeek() >= 6;
        p.setPen(m_view == TimeGridView::Month && weekend ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
        const QString text = m_view == TimeGridView::Month ? QString::number(t.date().day())
                                                           : t.time().toString(QStringLiteral("HH:mm"));
        p.drawText(cell, Qt::AlignCenter, text);
    }
    p.restore();
}

// Each row is painted from the back forwards: background, header, selection, grid lines, group
// separator and then bars, so that neither the selection nor the lines hide a bar. The outline of
// a drag comes after all rows, as it may lie on any of them.
void TimeGrid::paintRows(QPainter& p, const QRect& area)
{
    const int h = rowHeight();
    const int n = visibleResourceCount();
    const int cols = visibleColumns();
    const QDateTime from = timeOfColumn(0);
    const QDateTime to = timeOfColumn(cols);
    const QColor line = palette().color(QPalette::Midlight);
    for (int i = 0; i < n; ++i) {
        const int row = m_topResource + i;
        const TimeGridResource& res = m_resources[row];
        const int top = area.top() + i * h;
        const QRect header(0, top, m_headerWidth, h);
        const QRect band(area.left(), top, area.width(), h);
        p.fillRect(header, res.color.isValid() ? QBrush(res.color) : palette().button());
        p.fillRect(band, res.color.isValid() ? QBrush(res.color) : palette().base());
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(header.adjusted(0, 0, -1, -1));
        int textRight = header.right() - 3;
        if (res.imageIndex >= 0 && res.imageIndex < m_resourceImages.size()) {
            const QPixmap& img = m_resourceImages[res.imageIndex];
            p.drawPixmap(header.right() - img.width() - 2, top + (h - img.height()) / 2, img);
            // The text gives up the image's width so that the two do not overlap.
            textRight -= img.width() + 2;
        }
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(QRect(3, top, textRight - 3, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, res.name);
        if (m_selection.resourceId == res.id && m_selection.isValid()) {
            const int x1 = area.left() + static_cast<int>(std::lround(columnOf(m_selection.start) * m_columnWidth));
            const int x2 = area.left() + static_cast<int>(std::lround(columnOf(m_selection.stop) * m_columnWidth));
            // The selection may reach beyond the shown columns, so it is cut to the row's band and
            // stays off the header.
            p.fillRect(QRect(x1, top, x2 - x1, h).intersected(band), palette().highlight());
        }
        p.setPen(line);
        for (int c = 0; c <= cols; ++c)
            p.drawLine(area.left() + c * m_columnWidth, top, area.left() + c * m_columnWidth, top + h);
        p.drawLine(area.left(), top + h - 1, area.right(), top + h - 1);
        // Only neighbours are compared, so a group whose rows do not stand together gets several
        // separators. The default width of 3 covers one pixel above the row's top to one below it,
        // and bars begin 2 pixels down, just clear of it.
        if (i > 0 && m_groupSeparatorWidth > 0 && m_resources[row - 1].group != res.group)
            p.fillRect(QRect(0, top - m_groupSeparatorWidth / 2, width(), m_groupSeparatorWidth),
                       m_groupSeparatorColor);
        p.save();
        p.setClipRect(band);
        for (const Placed& pl : placedRow(res.id)) {
            const TimeGridItem& it = m_items[pl.index];
            // Only skips: a bar with a later start may still be in view.
            if (it.stop <= from)
                continue;
            // Bars come sorted by start, so none after this one can be in view either.
            if (it.start >= to)
                break;
            paintItem(p, barRect(it, row, pl.lane, pl.lanes), it);
        }
        p.restore();
    }
    // Outlines where the bar would land, from the same proposedChange() that the drop uses. It is
    // drawn as the only lane, over the full row height, because the lanes at the target are not
    // known before the drop.
    if (m_drag != Drag::None && m_drag != Drag::Select && m_dragStarted) {
        const TimeGridChange c = proposedChange(m_dragPos);
        const int row = rowOf(c.newResourceId);
        // No outline appears while the pointer is off the rows or a stretch has pulled one end to
        // or past the other.
        if (c.onResource && row >= m_topResource && row < m_topResource + n && c.newStop > c.newStart) {
            TimeGridItem ghost;
            ghost.start = c.newStart;
            ghost.stop = c.newStop;
            p.save();
            p.setClipRect(area);
            p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(barRect(ghost, row, 0, 1));
            p.restore();
        }
    }
}

// The caller's painter replaces only the fill; frame, images and text follow either way. Pen and
// brush are set after it, so what it leaves in them does not affect the frame.
void TimeGrid::paintItem(QPainter& p, const QRect& r, const TimeGridItem& item)
{
    if (!(m_itemPainter && m_itemPainter(p, r, item)))
        p.fillRect(r, item.color.isValid() ? item.color : QColor(0xB0, 0xD0, 0xF0));
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // A bar that begins before the first shown column shows its text from that column on.
    const QRect shown = r.intersected(gridArea());
    // A bar with no visible part falls back to its own left edge.
    int x = (shown.isEmpty() ? r : shown).left() + 2;
    for (int index : item.images) {
        // Indexes without an image are skipped and take no room.
        if (index < 0 || index >= m_itemImages.size())
            continue;
        const QPixmap& img = m_itemImages[index];
        p.drawPixmap(x, r.top() + (r.height() - img.height()) / 2, img);
        x += img.width() + 1;
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(x + 1, r.top(), r.right() - x - 2, r.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, displayText(item));
}

// Works out the drop from the drag state without changing the item, so it can run at each repaint
// and again on release. m_drag, m_dragItem and m_pressColumn must still be set when it is called.
TimeGridChange TimeGrid::proposedChange(const QPoint& pos) const
{
    TimeGridChange c;
    const TimeGridItem* it = item(m_dragItem);
    // The item may have been removed during the drag; the change then has itemId 0, which
    // finishDrag takes as nothing to do.
    if (!it)
        return c;
    c.itemId = it->id;
    c.resize = m_drag == Drag::StretchStart || m_drag == Drag::StretchStop;
    c.oldResourceId = it->resourceId;
    c.oldStart = c.newStart = it->start;
    c.oldStop = c.newStop = it->stop;
    // The shift is counted in whole columns from the pressed one, so a bar keeps its offset within
    // a column: in the month view one starting at 09:00 still does after the move.
    const int delta = columnAt(pos.x()) - m_pressColumn;
    auto shift = [&](const QDateTime& t) {
        if (m_view == TimeGridView::Month)
            return t.addDays(delta);
        // Measures the real time between the two columns, with the hidden night included. With
        // hour slots from 08:00 to 16:00, one step right from the 15:00 column is 17 hours, so a
        // bar from 15:00 to 16:00 becomes 08:00 to 09:00 the next day.
        return t.addSecs(timeOfColumn(m_pressColumn).secsTo(timeOfColumn(m_pressColumn + delta)));
    };
    if (m_drag == Drag::Move) {
        const int row = resourceRowAt(pos.y());
        // Over the row headers the pointer is level with a row but still counts as outside.
        c.onResource = row >= 0 && pos.x() >= gridArea().left();
        c.newResourceId = c.onResource ? m_resources[row].id : 0;
        c.newStart = shift(it->start);
        c.newStop = shift(it->stop);
    } else {
        c.newResourceId = it->resourceId;
        if (m_drag == Drag::StretchStart)
            c.newStart = shift(it->start);
        else
            c.newStop = shift(it->stop);
    }
    return c;
}

// Only the left button selects or drags. The pressed column becomes the anchor for the whole drag,
// and m_dragStarted stays false until the pointer has moved far enough.
void TimeGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const TimeGridHit hit = hitTest(pos);
    m_pressPos = m_dragPos = pos;
    m_dragStarted = false;
    m_pressColumn = columnAt(pos.x());
    if (hit.kind == TimeGridHit::Item) {
        // Sent on the press, before the drag is set up, and also when the grid is not editable.
        emit itemClicked(hit.itemId);
        if (m_editable) {
            m_dragItem = hit.itemId;
            m_drag = hit.onStartEdge ? Drag::StretchStart : hit.onStopEdge ? Drag::StretchStop : Drag::Move;
        }
    } else if (hit.kind == TimeGridHit::Cell) {
        m_drag = Drag::Select;
        // Starts with the one pressed cell; moving the mouse widens it. This needs no editing
        // rights, as no item changes.
        m_selection = {hit.resourceId, hit.time, timeOfColumn(m_pressColumn + 1)};
        relayout();
        emit selectionChanged();
    }
}

void TimeGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_drag == Drag::None) {
        const TimeGridHit hit = hitTest(pos);
        // The edges show the stretch cursor only where a press would really start a stretch.
        setCursor(m_editable && (hit.onStartEdge || hit.onStopEdge) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    if (m_drag == Drag::Select) {
        const int col = columnAt(pos.x());
        // The selection grows either way from the pressed column and stays on its row. Pressed at
        // 5 and moved to 2, it covers columns 2 to 5, with its stop at the start of 6.
        const int a = std::min(col, m_pressColumn);
        const int b = std::max(col, m_pressColumn);
        const TimeGridSelection s{m_selection.resourceId, timeOfColumn(a), timeOfColumn(b + 1)};
        // Moves within one column change nothing, so they cause neither a repaint nor a signal.
        if (s.start != m_selection.start || s.stop != m_selection.stop) {
            m_selection = s;
            relayout();
            emit selectionChanged();
        }
        return;
    }
    // A slight shake during a click must not move a bar. Once passed, the threshold no longer
    // counts, so the bar can be brought back to where it was.
    if (!m_dragStarted && (pos - m_pressPos).manhattanLength() >= kDragThreshold)
        m_dragStarted = true;
    m_dragPos = pos;
    if (m_dragStarted)
        update();
}

void TimeGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Drag drag = m_drag;
    const bool started = m_dragStarted;
    // Runs before the state is cleared, because finishDrag reads the drag's kind and item.
    if (drag != Drag::None && drag != Drag::Select && started)
        finishDrag(event->position().toPoint());
    m_drag = Drag::None;
    m_dragStarted = false;
    m_dragItem = 0;
    update();
}

// Offers the proposed change to the matching callback and, if it stands, writes it to the item.
// Without a callback the change stands.
void TimeGrid::finishDrag(const QPoint& pos)
{
    TimeGridChange c = proposedChange(pos);
    if (c.itemId == 0 || c.newStop <= c.newStart)
        return;
    // A drop back in place is no change, and the callback is not asked. Outside the rows
    // newResourceId is 0 and so differs from the old one, which means such a drop is still put to
    // the callback.
    if (c.newResourceId == c.oldResourceId && c.newStart == c.oldStart && c.newStop == c.oldStop)
        return;
    const ChangeVeto& veto = c.resize ? m_resizeVeto : m_moveVeto;
    // Copied because the callback receives c by reference and may alter it.
    const std::int64_t id = c.itemId;
    // The veto may reload the items; the drop lands only on the item still there.
    m_drag = Drag::None;
    if (veto && !veto(c))
        return;
    const auto at = m_itemIndex.constFind(id);
    if (at == m_itemIndex.cend())
        return;
    TimeGridItem& it = m_items[*at];
    // A drop outside every row that is allowed to stand keeps the item's row and takes only the
    // new times.
    if (c.newResourceId != 0)
        it.resourceId = c.newResourceId;
    it.start = c.newStart;
    it.stop = c.newStop;
    // Comes before the signal so that listeners asking for itemRect() get the new place.
    changed();
    emit itemChanged(id, c.resize);
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so it starts no
// drag and sends no further itemClicked.
void TimeGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const TimeGridHit hit = hitTest(event->position().toPoint());
    m_drag = Drag::None;
    switch (hit.kind) {
    case TimeGridHit::Item:
        emit itemDoubleClicked(hit.itemId);
        break;
    case TimeGridHit::Cell:
        emit cellDoubleClicked(hit.resourceId, hit.time);
        break;
    case TimeGridHit::ResourceHeader:
        emit resourceHeaderDoubleClicked(hit.resourceId);
        break;
    default:
        break;
    }
}

// The caller's handler comes first and sees every turn, with or without modifier keys.
void TimeGrid::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (m_wheelHandler && m_wheelHandler(event->modifiers(), delta)) {
        event->accept();
        return;
    }
    // One row for each event, whatever the size of the turn. The event is accepted even at the
    // first or last row, so that a surrounding scroll area does not start to scroll there.
    if (event->modifiers() == Qt::NoModifier && delta != 0) {
        setFirstResourceIndex(m_topResource + (delta > 0 ? -1 : 1));
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

// Sets the selection before the signal, so that a menu built in response acts on the cell under
// the pointer.
void TimeGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const TimeGridHit hit = hitTest(event->pos());
    if (hit.kind == TimeGridHit::Cell) {
        // A right click within a selection of several cells keeps it; one elsewhere replaces it
        // with the clicked cell. A selection of columns 2 to 5 keeps its range for a click on 5
        // but not for one on 6.
        const bool inside =
            m_selection.resourceId == hit.resourceId && m_selection.start <= hit.time && hit.time < m_selection.stop;
        if (!inside)
            setSelection({hit.resourceId, hit.time, nextColumn(hit.time)});
    }
    emit contextMenuRequested(hit, event->globalPos());
    event->accept();
}

bool TimeGrid::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const TimeGridHit hit = hitTest(help->pos());
        // The tip belongs to bars alone. Over anything else the text stays empty, which hides a
        // tip still showing from the last bar.
        const TimeGridItem* it = hit.kind == TimeGridHit::Item ? item(hit.itemId) : nullptr;
        const QString text = it ? hintText(*it) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, itemRect(hit.itemId));
        return true;
    }
    return QWidget::event(e);
}

} // namespace tarvik
