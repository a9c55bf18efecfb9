/*
 * Keeps the planner's rows and bars and converts between times, columns and pixels. Resources and
 * items sit in vectors, and hashes map ids to positions in them. After an edit, changed() rebuilds
 * the per-resource index and empties the lane cache, and placedRow() fills that cache again when a
 * row is next needed. Geometry is not stored: gridArea(), rowHeight() and columnOf() work it out
 * from the current settings at each call, for drawing and hit testing alike. A new setting
 * therefore needs little more than a repaint, asked for through relayout(), which holds it back
 * while an update is open.
 */
#include "tarvik/controls/time_grid.h"
#include "tarvik/controls/time_grid_metrics.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tarvik {

using namespace time_grid;

// The cast keeps the low 32 bits, so a negative value is well defined: -1 becomes 0xFFFFFFFF and
// gives white. Bits above the blue byte are ignored.
QColor TimeGridColorFromBgr(std::int64_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// Alpha is dropped, and an invalid colour becomes 0, which reads back as a valid black.
std::int64_t TimeGridColorToBgr(const QColor& color)
{
    return static_cast<std::int64_t>(color.red()) | (static_cast<std::int64_t>(color.green()) << 8) |
           (static_cast<std::int64_t>(color.blue()) << 16);
}

namespace {

// The parent owns the button. It takes no focus, so a click on it leaves the keyboard focus where
// it was.
QToolButton* navButton(QWidget* parent, const QString& text, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TimeGrid::TimeGrid(QWidget* parent) : QWidget(parent), m_firstDate(QDate::currentDate())
{
    // Without tracking, moves would arrive only while a button is held, and the stretch cursor
    // could not appear over a bar's edge.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 160);
    m_prevPage = navButton(this, QStringLiteral("\u00AB"), "btPrevPage");
    m_prev = navButton(this, QStringLiteral("\u2039"), "btPrev");
    m_next = navButton(this, QStringLiteral("\u203A"), "btNext");
    m_nextPage = navButton(this, QStringLiteral("\u00BB"), "btNextPage");
    m_back = navButton(this, QStringLiteral("\u25C0"), "btBack");
    m_forward = navButton(this, QStringLiteral("\u25B6"), "btForward");
    // The row buttons may ask for an index outside the rows, as setFirstResourceIndex clamps it.
    // With the top row at 3 and 8 rows a page, paging back asks for -5 and lands on 0.
    connect(m_prevPage, &QToolButton::clicked, this,
            [this] { setFirstResourceIndex(m_topResource - m_resourcesPerPage); });
    connect(m_prev, &QToolButton::clicked, this, [this] { setFirstResourceIndex(m_topResource - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setFirstResourceIndex(m_topResource + 1); });
    connect(m_nextPage, &QToolButton::clicked, this,
            [this] { setFirstResourceIndex(m_topResource + m_resourcesPerPage); });
    // The date buttons step whole days in both views, whatever the slot length.
    connect(m_back, &QToolButton::clicked, this,
            [this] { goToDate(m_firstDate.addDays(m_view == TimeGridView::Month ? -7 : -1)); });
    connect(m_forward, &QToolButton::clicked, this,
            [this] { goToDate(m_firstDate.addDays(m_view == TimeGridView::Month ? 7 : 1)); });
    placeNavigator();
}

TimeGrid::~TimeGrid() = default;

void TimeGrid::setResources(const QVector<TimeGridResource>& resources)
{
    m_resources = resources;
    m_resourceRow.clear();
    // If ids repeat, the later row wins the lookup.
    for (int i = 0; i < m_resources.size(); ++i)
        m_resourceRow.insert(m_resources[i].id, i);
    // A shorter list may leave the top row past its end, and painting indexes m_resources from it.
    // An empty list gives 0.
    m_topResource = std::clamp(m_topResource, 0, std::max(0, static_cast<int>(m_resources.size()) - 1));
    if (m_selection.resourceId != 0 && !m_resourceRow.contains(m_selection.resourceId))
        m_selection = {};
    changed();
    emit layoutChanged();
}

void TimeGrid::setItems(const QVector<TimeGridItem>& items)
{
    m_items = items;
    m_itemIndex.clear();
    m_itemIndex.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i)
        m_itemIndex.insert(m_items[i].id, i);
    changed();
}

QVector<TimeGridItem> TimeGrid::items() const
{
    return m_items;
}

void TimeGrid::putItem(const TimeGridItem& item)
{
    const auto it = m_itemIndex.constFind(item.id);
    if (it != m_itemIndex.cend()) {
        m_items[*it] = item;
    } else {
        // Appending moves no other item, so only the new id needs indexing. The size is read
        // before push_back because it is the position the item will get.
        m_itemIndex.insert(item.id, static_cast<int>(m_items.size()));
        m_items.push_back(item);
    }
    changed();
}

void TimeGrid::removeItem(std::int64_t id)
{
    const auto it = m_itemIndex.constFind(id);
    if (it == m_itemIndex.cend())
        return;
    m_items.remove(*it);
    // Removing an item shifts those behind it down by one, so their stored positions are rebuilt.
    m_itemIndex.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_itemIndex.insert(m_items[i].id, i);
    changed();
}

// The pointer leads into m_items: use it before the list is next changed. An unknown id gives
// null.
const TimeGridItem* TimeGrid::item(std::int64_t id) const
{
    const auto it = m_itemIndex.constFind(id);
    return it == m_itemIndex.cend() ? nullptr : &m_items[*it];
}

void TimeGrid::beginUpdate()
{
    ++m_updateDepth;
}

// Updates nest, and only the outermost end repaints, and only if something asked for it. An end
// without a matching begin is ignored.
void TimeGrid::endUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_updatePending) {
        m_updatePending = false;
        update();
    }
}

// Must follow every edit of m_items, since both the per-resource lists and the lane cache hold
// positions in it. Neither waits for endUpdate(); only the repaint does, so lookups inside an
// update are already current.
void TimeGrid::changed()
{
    m_byResource.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_byResource[m_items[i].resourceId].push_back(i);
    m_placed.clear();
    relayout();
}

void TimeGrid::relayout()
{
    if (m_updateDepth > 0)
        m_updatePending = true;
    else
        update();
}

void TimeGrid::setView(TimeGridView view)
{
    if (m_view == view)
        return;
    m_view = view;
    m_placed.clear();
    relayout();
    emit layoutChanged();
}

void TimeGrid::setSlotMinutes(int minutes)
{
    // The lower bound matters: columnsPerDay() and columnOf() divide by this value.
    m_slotMinutes = std::clamp(minutes, 1, 24 * 60);
    relayout();
    emit layoutChanged();
}

void TimeGrid::setWorkHours(QTime from, QTime to)
{
    // An empty or reversed span is refused and the old hours stay, so the day view has at least
    // some time to show.
    if (!from.isValid() || !to.isValid() || to <= from)
        return;
    m_workFrom = from;
    m_workTo = to;
    relayout();
    emit layoutChanged();
}

void TimeGrid::setColumnWidth(int pixels)
{
    if (pixels <= 0 || pixels == m_columnWidth)
        return;
    m_columnWidth = pixels;
    relayout();
    emit layoutChanged();
}

void TimeGrid::setResourcesPerPage(int count)
{
    if (count <= 0 || count == m_resourcesPerPage)
        return;
    m_resourcesPerPage = count;
    relayout();
    emit layoutChanged();
}

void TimeGrid::setResourceHeaderWidth(int pixels)
{
    m_headerWidth = std::max(20, pixels);
    // The forward button stands at the right end of the header column and has to follow its width.
    placeNavigator();
    relayout();
}

void TimeGrid::setGroupSeparator(int width, const QColor& color)
{
    m_groupSeparatorWidth = std::max(0, width);
    m_groupSeparatorColor = color;
    relayout();
}

void TimeGrid::setItemImages(const QVector<QPixmap>& images)
{
    m_itemImages = images;
    relayout();
}

void TimeGrid::setResourceImages(const QVector<QPixmap>& images)
{
    m_resourceImages = images;
    relayout();
}

void TimeGrid::goToDate(const QDate& date)
{
    if (!date.isValid() || date == m_firstDate)
        return;
    m_firstDate = date;
    relayout();
    emit layoutChanged();
}

// A partly visible last column counts. With 10 columns and 8 a day, (10 - 1) / 8 = 1, so the
// answer is the day after the first.
QDate TimeGrid::lastVisibleDate() const
{
    const int cols = std::max(1, visibleColumns());
    return m_firstDate.addDays((cols - 1) / columnsPerDay());
}

// Any row may be the top one, even the last, so a page can be shorter than m_resourcesPerPage.
void TimeGrid::setFirstResourceIndex(int index)
{
    const int maxTop = std::max(0, static_cast<int>(m_resources.size()) - 1);
    index = std::clamp(index, 0, maxTop);
    if (index == m_topResource)
        return;
    m_topResource = index;
    relayout();
    emit layoutChanged();
}

// With 10 resources, 8 a page and row 6 on top, min(8, 4) gives 4.
int TimeGrid::visibleResourceCount() const
{
    return std::max(0, std::min(m_resourcesPerPage, static_cast<int>(m_resources.size()) - m_topResource));
}

// Signals even when the selection is the same as before.
void TimeGrid::setSelection(const TimeGridSelection& selection)
{
    m_selection = selection;
    relayout();
    emit selectionChanged();
}

// What is left of the widget beside the row headers, below the two header bands and above the
// navigator strip. It is at least one pixel each way, however small the widget.
QRect TimeGrid::gridArea() const
{
    return QRect(m_headerWidth, headerHeight(), std::max(1, width() - m_headerWidth),
                 std::max(1, height() - headerHeight() - kNavigatorBand));
}

// Depends on the page size and not on how many rows exist, so a short last page keeps the same row
// height. At the minimum of 8 the rows may need more height than the grid has.
int TimeGrid::rowHeight() const
{
    return std::max(8, gridArea().height() / std::max(1, m_resourcesPerPage));
}

// Both divisions round up. The default end of 23:59:59.999 counts as 1440 minutes, or 24 columns
// of an hour; 08:00 to 16:30 is 510 minutes and gets 9 columns, the last one only half within the
// work hours.
int TimeGrid::columnsPerDay() const
{
    if (m_view == TimeGridView::Month)
        return 1;
    const int minutes = (m_workFrom.msecsTo(m_workTo) + 59999) / 60000;
    return std::max(1, (minutes + m_slotMinutes - 1) / m_slotMinutes);
}

// Rounds up, so a column cut off at the right edge is counted: 480 pixels at 50 each give 10.
int TimeGrid::visibleColumns() const
{
    return (gridArea().width() + m_columnWidth - 1) / m_columnWidth;
}

// In the day view the hours outside work take no width; times there are pulled to the nearer end
// of their day's columns. With hour slots from 08:00 to 16:00, 10:30 on the second day is 1 * 8 +
// 2.5 = 10.5, and 18:00 on the first day is 8, the same as 08:00 on the second.
double TimeGrid::columnOf(const QDateTime& t) const
{
    const qint64 days = m_firstDate.daysTo(t.date());
    const double secs = QTime(0, 0).secsTo(t.time()) + t.time().msec() / 1000.0;
    if (m_view == TimeGridView::Month)
        return static_cast<double>(days) + secs / 86400.0;
    const double from = QTime(0, 0).secsTo(m_workFrom);
    const double span = columnsPerDay() * m_slotMinutes * 60.0;
    const double in = std::clamp(secs - from, 0.0, span);
    return static_cast<double>(days) * columnsPerDay() + in / (m_slotMinutes * 60.0);
}

QDateTime TimeGrid::timeOfColumn(int column) const
{
    const int cpd = columnsPerDay();
    // Rounds towards earlier days for negative columns, where plain division would round towards
    // zero. With 8 columns a day, -1 gives day -1 and slot 7, and -8 gives day -1 and slot 0.
    const int day = column >= 0 ? column / cpd : -((-column + cpd - 1) / cpd);
    const int slot = column - day * cpd;
    const QDate d = m_firstDate.addDays(day);
    if (m_view == TimeGridView::Month)
        return QDateTime(d, QTime(0, 0));
    return QDateTime(d, m_workFrom).addSecs(static_cast<qint64>(slot) * m_slotMinutes * 60);
}

// The small addition keeps a time on a column's start from falling into the column before through
// floating-point rounding.
QDateTime TimeGrid::columnStart(const QDateTime& t) const
{
    return timeOfColumn(static_cast<int>(std::floor(columnOf(t) + 1e-9)));
}

QDateTime TimeGrid::nextColumn(const QDateTime& start) const
{
    return timeOfColumn(static_cast<int>(std::floor(columnOf(start) + 1e-9)) + 1);
}

// Floor gives negative columns left of the grid, which a drag can reach: 10 pixels left of it is
// -1, where integer division would give 0.
int TimeGrid::columnAt(int x) const
{
    return static_cast<int>(std::floor(static_cast<double>(x - gridArea().left()) / m_columnWidth));
}

// Gives an index into m_resources, or -1 above or below the grid and in the blank space under the
// last row.
int TimeGrid::resourceRowAt(int y) const
{
    const QRect area = gridArea();
    if (y < area.top() || y > area.bottom())
        return -1;
    const int row = m_topResource + (y - area.top()) / rowHeight();
    return row < m_topResource + visibleResourceCount() ? row : -1;
}

int TimeGrid::rowOf(std::int64_t resourceId) const
{
    return m_resourceRow.value(resourceId, -1);
}

// The reference leads into the cache: use it before another row is placed or changed() runs. Bars
// are ordered by start, then by id so that equal starts keep a steady order; paintRows relies on
// the order by start.
const QVector<TimeGrid::Placed>& TimeGrid::placedRow(std::int64_t resourceId) const
{
    auto it = m_placed.find(resourceId);
    if (it != m_placed.end())
        return *it;
    QVector<int> order = m_byResource.value(resourceId);
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return m_items[a].start < m_items[b].start ||
               (m_items[a].start == m_items[b].start && m_items[a].id < m_items[b].id);
    });
    QVector<Placed> placed;
    placed.reserve(order.size());
    QVector<QDateTime> laneEnds;
    // Overlapping bars share the row in lanes; each cluster of overlaps keeps its own count.
    int clusterStart = 0;
    QDateTime clusterEnd;
    auto closeCluster = [&](int upTo) {
        const int lanes = std::max(1, static_cast<int>(laneEnds.size()));
        for (int i = clusterStart; i < upTo; ++i)
            placed[i].lanes = lanes;
        laneEnds.clear();
        clusterStart = upTo;
    };
    for (int idx : order) {
        const TimeGridItem& it2 = m_items[idx];
        // Nothing placed so far reaches this bar, so the cluster ends and its lane count is final.
        // Bars 8-10, 9-11 and 10-12 take lanes 0, 1 and 0 and share a count of 2; one starting at
        // 12 begins anew with the full row height.
        if (!placed.isEmpty() && it2.start >= clusterEnd)
            closeCluster(static_cast<int>(placed.size()));
        int lane = 0;
        // Takes the first free lane. A stop is exclusive, so a bar may follow directly on one that
        // ends at its start.
        while (lane < laneEnds.size() && laneEnds[lane] > it2.start)
            ++lane;
        if (lane == laneEnds.size())
            laneEnds.push_back(it2.stop);
        else
            laneEnds[lane] = it2.stop;
        // The first bar of a cluster sets the end outright; later ones can only extend it, since a
        // long early bar may outlast them.
        if (placed.size() == clusterStart || it2.stop > clusterEnd)
            clusterEnd = it2.stop;
        placed.push_back({idx, lane, 1});
    }
    closeCluster(static_cast<int>(placed.size()));
    return *m_placed.insert(resourceId, placed);
}

// The result is not clipped, so it may reach outside the grid. A row 44 high with two lanes gives
// each 20 pixels, of which the bar fills 19 to leave a gap.
QRect TimeGrid::barRect(const TimeGridItem& item, int row, int lane, int lanes) const
{
    const QRect area = gridArea();
    const int h = rowHeight();
    const int top = area.top() + (row - m_topResource) * h + 2;
    const int laneH = std::max(4, (h - 4) / std::max(1, lanes));
    const int x1 = area.left() + static_cast<int>(std::lround(columnOf(item.start) * m_columnWidth));
    int x2 = area.left() + static_cast<int>(std::lround(columnOf(item.stop) * m_columnWidth));
    // A bar of no width, such as one lying wholly outside the work hours, still gets 3 pixels to
    // be seen and clicked.
    if (x2 <= x1)
        x2 = x1 + 3;
    return QRect(x1, top + lane * laneH, x2 - x1, laneH - 1);
}

// Clipped to the grid, so it is empty for a bar scrolled out of sight sideways as well as for a
// row that is not shown.
QRect TimeGrid::itemRect(std::int64_t id) const
{
    const TimeGridItem* it = item(id);
    if (!it)
        return {};
    const int row = rowOf(it->resourceId);
    if (row < m_topResource || row >= m_topResource + visibleResourceCount())
        return {};
    for (const Placed& p : placedRow(it->resourceId))
        if (m_items[p.index].id == id)
            return barRect(*it, row, p.lane, p.lanes).intersected(gridArea());
    return {};
}

// Only the row is checked; the cell may lie left or right of the visible grid.
QRect TimeGrid::cellRect(std::int64_t resourceId, const QDateTime& time) const
{
    const int row = rowOf(resourceId);
    if (row < m_topResource || row >= m_topResource + visibleResourceCount())
        return {};
    const QRect area = gridArea();
    const int col = static_cast<int>(std::floor(columnOf(time) + 1e-9));
    return QRect(area.left() + col * m_columnWidth, area.top() + (row - m_topResource) * rowHeight(), m_columnWidth,
                 rowHeight());
}

QRect TimeGrid::resourceHeaderRect(std::int64_t resourceId) const
{
    const int row = rowOf(resourceId);
    if (row < m_topResource || row >= m_topResource + visibleResourceCount())
        return {};
    return QRect(0, gridArea().top() + (row - m_topResource) * rowHeight(), m_headerWidth, rowHeight());
}

// For an item the resource and cell time stay filled in, so the caller also knows where on the bar
// the point was.
TimeGridHit TimeGrid::hitTest(const QPoint& pos) const
{
    TimeGridHit hit;
    const QRect area = gridArea();
    if (pos.y() < area.top()) {
        if (pos.x() >= area.left())
            hit.kind = TimeGridHit::TimeHeader;
        return hit;
    }
    const int row = resourceRowAt(pos.y());
    if (row < 0)
        return hit;
    hit.resourceId = m_resources[row].id;
    if (pos.x() < area.left()) {
        hit.kind = TimeGridHit::ResourceHeader;
        return hit;
    }
    hit.kind = TimeGridHit::Cell;
    hit.time = timeOfColumn(columnAt(pos.x()));
    const QVector<Placed>& placed = placedRow(hit.resourceId);
    // Goes backwards through the paint order, so the bar drawn on top wins where two share pixels.
    for (auto p = placed.crbegin(); p != placed.crend(); ++p) {
        const TimeGridItem& it = m_items[p->index];
        const QRect r = barRect(it, row, p->lane, p->lanes);
        if (r.contains(pos)) {
            hit.kind = TimeGridHit::Item;
            hit.itemId = it.id;
            // An edge takes at most a third of the bar, which leaves a middle part to move it by:
            // a bar 9 pixels wide has edges of at most 3.
            const int grip = std::min(kEdgeGrip, r.width() / 3);
            hit.onStartEdge = pos.x() < r.left() + grip;
            hit.onStopEdge = !hit.onStartEdge && pos.x() > r.right() - grip;
            break;
        }
    }
    return hit;
}

QString TimeGrid::displayText(const TimeGridItem& item) const
{
    return m_displayText ? m_displayText(item) : item.caption;
}

QString TimeGrid::hintText(const TimeGridItem& item) const
{
    return m_hintText ? m_hintText(item) : item.hint;
}

void TimeGrid::placeNavigator()
{
    const int y = height() - kNavigatorBand + 1;
    int x = width() - 4 * (kNavigatorBand + 2);
    for (QToolButton* b : {m_prevPage, m_prev, m_next, m_nextPage}) {
        b->setGeometry(x, y, kNavigatorBand, kNavigatorBand - 2);
        x += kNavigatorBand + 2;
    }
    m_back->setGeometry(2, 2, kNavigatorBand, 2 * m_headerBand - 4);
    m_forward->setGeometry(m_headerWidth - kNavigatorBand - 2, 2, kNavigatorBand, 2 * m_headerBand - 4);
}

void TimeGrid::setNavigationVisible(bool on)
{
    for (QToolButton* b : {m_prevPage, m_prev, m_next, m_nextPage, m_back, m_forward})
        b->setVisible(on);
}

void TimeGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeNavigator();
    // The width decides how many columns fit, and with it the last visible date.
    emit layoutChanged();
}

} // namespace tarvik
