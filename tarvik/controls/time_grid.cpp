#include "tarvik/controls/time_grid.h"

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

QColor TimeGridColorFromBgr(std::int64_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

std::int64_t TimeGridColorToBgr(const QColor& color)
{
    return static_cast<std::int64_t>(color.red()) | (static_cast<std::int64_t>(color.green()) << 8) |
           (static_cast<std::int64_t>(color.blue()) << 16);
}

namespace {

constexpr int kNavigatorBand = 22;
constexpr int kEdgeGrip = 4;
constexpr int kDragThreshold = 4;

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
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 160);
    m_prevPage = navButton(this, QStringLiteral("\u00AB"), "btPrevPage");
    m_prev = navButton(this, QStringLiteral("\u2039"), "btPrev");
    m_next = navButton(this, QStringLiteral("\u203A"), "btNext");
    m_nextPage = navButton(this, QStringLiteral("\u00BB"), "btNextPage");
    m_back = navButton(this, QStringLiteral("\u25C0"), "btBack");
    m_forward = navButton(this, QStringLiteral("\u25B6"), "btForward");
    connect(m_prevPage, &QToolButton::clicked, this,
            [this] { setFirstResourceIndex(m_topResource - m_resourcesPerPage); });
    connect(m_prev, &QToolButton::clicked, this, [this] { setFirstResourceIndex(m_topResource - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setFirstResourceIndex(m_topResource + 1); });
    connect(m_nextPage, &QToolButton::clicked, this,
            [this] { setFirstResourceIndex(m_topResource + m_resourcesPerPage); });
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
    for (int i = 0; i < m_resources.size(); ++i)
        m_resourceRow.insert(m_resources[i].id, i);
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
    m_itemIndex.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_itemIndex.insert(m_items[i].id, i);
    changed();
}

const TimeGridItem* TimeGrid::item(std::int64_t id) const
{
    const auto it = m_itemIndex.constFind(id);
    return it == m_itemIndex.cend() ? nullptr : &m_items[*it];
}

void TimeGrid::beginUpdate()
{
    ++m_updateDepth;
}

void TimeGrid::endUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_updatePending) {
        m_updatePending = false;
        update();
    }
}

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
    m_slotMinutes = std::clamp(minutes, 1, 24 * 60);
    relayout();
    emit layoutChanged();
}

void TimeGrid::setWorkHours(QTime from, QTime to)
{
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

QDate TimeGrid::lastVisibleDate() const
{
    const int cols = std::max(1, visibleColumns());
    return m_firstDate.addDays((cols - 1) / columnsPerDay());
}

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

int TimeGrid::visibleResourceCount() const
{
    return std::max(0, std::min(m_resourcesPerPage, static_cast<int>(m_resources.size()) - m_topResource));
}

void TimeGrid::setSelection(const TimeGridSelection& selection)
{
    m_selection = selection;
    relayout();
    emit selectionChanged();
}

QRect TimeGrid::gridArea() const
{
    return QRect(m_headerWidth, headerHeight(), std::max(1, width() - m_headerWidth),
                 std::max(1, height() - headerHeight() - kNavigatorBand));
}

int TimeGrid::rowHeight() const
{
    return std::max(8, gridArea().height() / std::max(1, m_resourcesPerPage));
}

int TimeGrid::columnsPerDay() const
{
    if (m_view == TimeGridView::Month)
        return 1;
    const int minutes = (m_workFrom.msecsTo(m_workTo) + 59999) / 60000;
    return std::max(1, (minutes + m_slotMinutes - 1) / m_slotMinutes);
}

int TimeGrid::visibleColumns() const
{
    return (gridArea().width() + m_columnWidth - 1) / m_columnWidth;
}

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
    const int day = column >= 0 ? column / cpd : -((-column + cpd - 1) / cpd);
    const int slot = column - day * cpd;
    const QDate d = m_firstDate.addDays(day);
    if (m_view == TimeGridView::Month)
        return QDateTime(d, QTime(0, 0));
    return QDateTime(d, m_workFrom).addSecs(static_cast<qint64>(slot) * m_slotMinutes * 60);
}

QDateTime TimeGrid::columnStart(const QDateTime& t) const
{
    return timeOfColumn(static_cast<int>(std::floor(columnOf(t) + 1e-9)));
}

QDateTime TimeGrid::nextColumn(const QDateTime& start) const
{
    return timeOfColumn(static_cast<int>(std::floor(columnOf(start) + 1e-9)) + 1);
}

int TimeGrid::columnAt(int x) const
{
    return static_cast<int>(std::floor(static_cast<double>(x - gridArea().left()) / m_columnWidth));
}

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
        if (!placed.isEmpty() && it2.start >= clusterEnd)
            closeCluster(static_cast<int>(placed.size()));
        int lane = 0;
        while (lane < laneEnds.size() && laneEnds[lane] > it2.start)
            ++lane;
        if (lane == laneEnds.size())
            laneEnds.push_back(it2.stop);
        else
            laneEnds[lane] = it2.stop;
        if (placed.size() == clusterStart || it2.stop > clusterEnd)
            clusterEnd = it2.stop;
        placed.push_back({idx, lane, 1});
    }
    closeCluster(static_cast<int>(placed.size()));
    return *m_placed.insert(resourceId, placed);
}

QRect TimeGrid::barRect(const TimeGridItem& item, int row, int lane, int lanes) const
{
    const QRect area = gridArea();
    const int h = rowHeight();
    const int top = area.top() + (row - m_topResource) * h + 2;
    const int laneH = std::max(4, (h - 4) / std::max(1, lanes));
    const int x1 = area.left() + static_cast<int>(std::lround(columnOf(item.start) * m_columnWidth));
    int x2 = area.left() + static_cast<int>(std::lround(columnOf(item.stop) * m_columnWidth));
    if (x2 <= x1)
        x2 = x1 + 3;
    return QRect(x1, top + lane * laneH, x2 - x1, laneH - 1);
}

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
    for (auto p = placed.crbegin(); p != placed.crend(); ++p) {
        const TimeGridItem& it = m_items[p->index];
        const QRect r = barRect(it, row, p->lane, p->lanes);
        if (r.contains(pos)) {
            hit.kind = TimeGridHit::Item;
            hit.itemId = it.id;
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
    emit layoutChanged();
}

void TimeGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRect area = gridArea();
    paintRows(p, area);
    paintHeader(p, area);
    p.fillRect(QRect(0, height() - kNavigatorBand, width(), kNavigatorBand), palette().window());
}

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
        const bool weekend = t.date().dayOfWeek() >= 6;
        p.setPen(m_view == TimeGridView::Month && weekend ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
        const QString text = m_view == TimeGridView::Month ? QString::number(t.date().day())
                                                           : t.time().toString(QStringLiteral("HH:mm"));
        p.drawText(cell, Qt::AlignCenter, text);
    }
    p.restore();
}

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
            textRight -= img.width() + 2;
        }
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(QRect(3, top, textRight - 3, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, res.name);
        if (m_selection.resourceId == res.id && m_selection.isValid()) {
            const int x1 = area.left() + static_cast<int>(std::lround(columnOf(m_selection.start) * m_columnWidth));
            const int x2 = area.left() + static_cast<int>(std::lround(columnOf(m_selection.stop) * m_columnWidth));
            p.fillRect(QRect(x1, top, x2 - x1, h).intersected(band), palette().highlight());
        }
        p.setPen(line);
        for (int c = 0; c <= cols; ++c)
            p.drawLine(area.left() + c * m_columnWidth, top, area.left() + c * m_columnWidth, top + h);
        p.drawLine(area.left(), top + h - 1, area.right(), top + h - 1);
        if (i > 0 && m_groupSeparatorWidth > 0 && m_resources[row - 1].group != res.group)
            p.fillRect(QRect(0, top - m_groupSeparatorWidth / 2, width(), m_groupSeparatorWidth),
                       m_groupSeparatorColor);
        p.save();
        p.setClipRect(band);
        for (const Placed& pl : placedRow(res.id)) {
            const TimeGridItem& it = m_items[pl.index];
            if (it.stop <= from)
                continue;
            if (it.start >= to)
                break;
            paintItem(p, barRect(it, row, pl.lane, pl.lanes), it);
        }
        p.restore();
    }
    if (m_drag != Drag::None && m_drag != Drag::Select && m_dragStarted) {
        const TimeGridChange c = proposedChange(m_dragPos);
        const int row = rowOf(c.newResourceId);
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

void TimeGrid::paintItem(QPainter& p, const QRect& r, const TimeGridItem& item)
{
    if (!(m_itemPainter && m_itemPainter(p, r, item)))
        p.fillRect(r, item.color.isValid() ? item.color : QColor(0xB0, 0xD0, 0xF0));
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // A bar that begins before the first shown column shows its text from that column on.
    const QRect shown = r.intersected(gridArea());
    int x = (shown.isEmpty() ? r : shown).left() + 2;
    for (int index : item.images) {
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

TimeGridChange TimeGrid::proposedChange(const QPoint& pos) const
{
    TimeGridChange c;
    const TimeGridItem* it = item(m_dragItem);
    if (!it)
        return c;
    c.itemId = it->id;
    c.resize = m_drag == Drag::StretchStart || m_drag == Drag::StretchStop;
    c.oldResourceId = it->resourceId;
    c.oldStart = c.newStart = it->start;
    c.oldStop = c.newStop = it->stop;
    const int delta = columnAt(pos.x()) - m_pressColumn;
    auto shift = [&](const QDateTime& t) {
        if (m_view == TimeGridView::Month)
            return t.addDays(delta);
        return t.addSecs(timeOfColumn(m_pressColumn).secsTo(timeOfColumn(m_pressColumn + delta)));
    };
    if (m_drag == Drag::Move) {
        const int row = resourceRowAt(pos.y());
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
        emit itemClicked(hit.itemId);
        if (m_editable) {
            m_dragItem = hit.itemId;
            m_drag = hit.onStartEdge ? Drag::StretchStart : hit.onStopEdge ? Drag::StretchStop : Drag::Move;
        }
    } else if (hit.kind == TimeGridHit::Cell) {
        m_drag = Drag::Select;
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
        setCursor(m_editable && (hit.onStartEdge || hit.onStopEdge) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    if (m_drag == Drag::Select) {
        const int col = columnAt(pos.x());
        const int a = std::min(col, m_pressColumn);
        const int b = std::max(col, m_pressColumn);
        const TimeGridSelection s{m_selection.resourceId, timeOfColumn(a), timeOfColumn(b + 1)};
        if (s.start != m_selection.start || s.stop != m_selection.stop) {
            m_selection = s;
            relayout();
            emit selectionChanged();
        }
        return;
    }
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
    if (drag != Drag::None && drag != Drag::Select && started)
        finishDrag(event->position().toPoint());
    m_drag = Drag::None;
    m_dragStarted = false;
    m_dragItem = 0;
    update();
}

void TimeGrid::finishDrag(const QPoint& pos)
{
    TimeGridChange c = proposedChange(pos);
    if (c.itemId == 0 || c.newStop <= c.newStart)
        return;
    if (c.newResourceId == c.oldResourceId && c.newStart == c.oldStart && c.newStop == c.oldStop)
        return;
    const ChangeVeto& veto = c.resize ? m_resizeVeto : m_moveVeto;
    const std::int64_t id = c.itemId;
    // The veto may reload the items; the drop lands only on the item still there.
    m_drag = Drag::None;
    if (veto && !veto(c))
        return;
    const auto at = m_itemIndex.constFind(id);
    if (at == m_itemIndex.cend())
        return;
    TimeGridItem& it = m_items[*at];
    if (c.newResourceId != 0)
        it.resourceId = c.newResourceId;
    it.start = c.newStart;
    it.stop = c.newStop;
    changed();
    emit itemChanged(id, c.resize);
}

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

void TimeGrid::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (m_wheelHandler && m_wheelHandler(event->modifiers(), delta)) {
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && delta != 0) {
        setFirstResourceIndex(m_topResource + (delta > 0 ? -1 : 1));
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void TimeGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const TimeGridHit hit = hitTest(event->pos());
    if (hit.kind == TimeGridHit::Cell) {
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
