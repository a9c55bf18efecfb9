#pragma once
// A planner: resources (rows, optionally grouped) against time, with bars for the items that
// occupy them. The month view has one column a day; the day view has one column a time slot
// (60, 30, 15, 10, 6 or 5 minutes) within the work hours of each day. The grid selects cells,
// moves and stretches bars with the mouse and asks the caller before a change stands; it knows
// nothing of what the rows and bars mean. The date navigator beside it shows months.
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QTextCharFormat>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCalendarWidget;
class QGridLayout;
class QPainter;
class QToolButton;

namespace tarvik {

// A colour value stored as 0x00BBGGRR (red in the low byte).
QColor TimeGridColorFromBgr(std::int64_t value);
std::int64_t TimeGridColorToBgr(const QColor& color);

struct TimeGridResource {
    std::int64_t id = 0;
    QString name;
    // The row's background; invalid leaves the grid's own colour.
    QColor color;
    // The header's image in the resource image list; -1 none.
    int imageIndex = -1;
    // Rows of one group stand together; a separator is drawn where the group changes.
    QString group;
};

struct TimeGridItem {
    std::int64_t id = 0;
    std::int64_t resourceId = 0;
    QDateTime start;
    QDateTime stop;
    QString caption;
    QString hint;
    // The bar's colour; invalid paints the default bar colour.
    QColor color;
    // The caller's status code, kept for its own use (drawing, images).
    int status = -1;
    // Indexes into the item image list, drawn at the bar's left in this order.
    QVector<int> images;
    QVariant data;
};

enum class TimeGridView { Month, Day };

// What lies under a point of the grid.
struct TimeGridHit {
    enum Kind { None, Cell, Item, ResourceHeader, TimeHeader };
    Kind kind = None;
    std::int64_t resourceId = 0;
    // The start of the cell under the point (cells and items).
    QDateTime time;
    std::int64_t itemId = 0;
    // For an item: the point is on its left or right edge, where a drag stretches it.
    bool onStartEdge = false;
    bool onStopEdge = false;
};

// A move or stretch the user is about to drop. The callback may adjust the new values;
// newResourceId is 0 (onResource false) when the drop is outside every row.
struct TimeGridChange {
    std::int64_t itemId = 0;
    bool resize = false;
    std::int64_t oldResourceId = 0;
    std::int64_t newResourceId = 0;
    bool onResource = true;
    QDateTime oldStart, oldStop, newStart, newStop;
};

// Cells selected on one row: [start, stop).
struct TimeGridSelection {
    std::int64_t resourceId = 0;
    QDateTime start;
    QDateTime stop;
    bool isValid() const { return resourceId != 0 && start.isValid() && stop > start; }
};

class TimeGrid : public QWidget {
    Q_OBJECT
public:
    explicit TimeGrid(QWidget* parent = nullptr);
    ~TimeGrid() override;

    // Answers whether a drop stands; false leaves the item where it was.
    using ChangeVeto = std::function<bool(TimeGridChange&)>;
    // Fills an item's bar itself (the grid then draws its frame, images and text); false
    // lets the grid fill it with the item's colour.
    using ItemPainter = std::function<bool(QPainter&, const QRect&, const TimeGridItem&)>;
    using TextProvider = std::function<QString(const TimeGridItem&)>;
    // A wheel turn over the grid; true when the caller handled it.
    using WheelHandler = std::function<bool(Qt::KeyboardModifiers, int delta)>;

    void setResources(const QVector<TimeGridResource>& resources);
    const QVector<TimeGridResource>& resources() const { return m_resources; }
    void setItems(const QVector<TimeGridItem>& items);
    QVector<TimeGridItem> items() const;
    // Adds or replaces the item with that id.
    void putItem(const TimeGridItem& item);
    void removeItem(std::int64_t id);
    const TimeGridItem* item(std::int64_t id) const;
    // Changes inside one update repaint once at its end.
    void beginUpdate();
    void endUpdate();

    void setView(TimeGridView view);
    TimeGridView view() const { return m_view; }
    // Minutes of one column of the day view.
    void setSlotMinutes(int minutes);
    int slotMinutes() const { return m_slotMinutes; }
    // The hours the day view shows of each day; [from, to).
    void setWorkHours(QTime from, QTime to);
    void setColumnWidth(int pixels);
    int columnWidth() const { return m_columnWidth; }
    void setResourcesPerPage(int count);
    int resourcesPerPage() const { return m_resourcesPerPage; }
    void setResourceHeaderWidth(int pixels);
    void setGroupSeparator(int width, const QColor& color);

    void setItemImages(const QVector<QPixmap>& images);
    void setResourceImages(const QVector<QPixmap>& images);
    void setItemPainter(ItemPainter painter) { m_itemPainter = std::move(painter); }
    void setDisplayText(TextProvider provider) { m_displayText = std::move(provider); }
    void setHintText(TextProvider provider) { m_hintText = std::move(provider); }
    void setMoveVeto(ChangeVeto veto) { m_moveVeto = std::move(veto); }
    void setResizeVeto(ChangeVeto veto) { m_resizeVeto = std::move(veto); }
    void setWheelHandler(WheelHandler handler) { m_wheelHandler = std::move(handler); }
    void setEditable(bool on) { m_editable = on; }
    // The buttons that page the rows and step the days; shown unless turned off.
    void setNavigationVisible(bool on);

    // The first shown day (month view) or the day whose work hours come first (day view).
    void goToDate(const QDate& date);
    QDate firstVisibleDate() const { return m_firstDate; }
    QDate lastVisibleDate() const;
    int firstResourceIndex() const { return m_topResource; }
    void setFirstResourceIndex(int index);
    int visibleResourceCount() const;

    TimeGridSelection selection() const { return m_selection; }
    void setSelection(const TimeGridSelection& selection);

    TimeGridHit hitTest(const QPoint& pos) const;
    // Where things are drawn now, in widget coordinates (for the caller's menus and tests).
    QRect itemRect(std::int64_t id) const;
    QRect cellRect(std::int64_t resourceId, const QDateTime& time) const;
    QRect resourceHeaderRect(std::int64_t resourceId) const;
    QString displayText(const TimeGridItem& item) const;
    QString hintText(const TimeGridItem& item) const;

    // The start of the column holding the time, and the start of the next one.
    QDateTime columnStart(const QDateTime& t) const;
    QDateTime nextColumn(const QDateTime& columnStart) const;

signals:
    void selectionChanged();
    void itemClicked(std::int64_t id);
    void itemDoubleClicked(std::int64_t id);
    void cellDoubleClicked(std::int64_t resourceId, const QDateTime& time);
    void resourceHeaderDoubleClicked(std::int64_t resourceId);
    // A right click: on an item, a cell or a header; the hit says which.
    void contextMenuRequested(const TimeGridHit& hit, const QPoint& globalPos);
    // The shown days, the rows or the scale changed.
    void layoutChanged();
    // A move or stretch stood: the item holds its new values.
    void itemChanged(std::int64_t id, bool resized);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Placed {
        int index; // into m_items
        int lane;
        int lanes;
    };
    enum class Drag { None, Select, Move, StretchStart, StretchStop };

    void relayout();
    void changed();
    const QVector<Placed>& placedRow(std::int64_t resourceId) const;
    int rowOf(std::int64_t resourceId) const;
    int rowHeight() const;
    int headerHeight() const { return 2 * m_headerBand; }
    QRect gridArea() const;
    int columnsPerDay() const;
    int visibleColumns() const;
    // Column index (may be fractional) of a time relative to the first shown column.
    double columnOf(const QDateTime& t) const;
    QDateTime timeOfColumn(int column) const;
    int columnAt(int x) const;
    int resourceRowAt(int y) const;
    QRect barRect(const TimeGridItem& item, int row, int lane, int lanes) const;
    void paintHeader(QPainter& p, const QRect& area);
    void paintRows(QPainter& p, const QRect& area);
    void paintItem(QPainter& p, const QRect& r, const TimeGridItem& item);
    void finishDrag(const QPoint& pos);
    TimeGridChange proposedChange(const QPoint& pos) const;
    void placeNavigator();

    QVector<TimeGridResource> m_resources;
    QHash<std::int64_t, int> m_resourceRow;
    QVector<TimeGridItem> m_items;
    QHash<std::int64_t, int> m_itemIndex;
    QHash<std::int64_t, QVector<int>> m_byResource;
    // Per resource, its items laid out in lanes; laid out on demand after a change.
    mutable QHash<std::int64_t, QVector<Placed>> m_placed;

    TimeGridView m_view = TimeGridView::Month;
    int m_slotMinutes = 60;
    QTime m_workFrom{0, 0};
    QTime m_workTo{23, 59, 59, 999};
    int m_columnWidth = 50;
    int m_resourcesPerPage = 8;
    int m_headerWidth = 120;
    int m_headerBand = 20;
    int m_groupSeparatorWidth = 3;
    QColor m_groupSeparatorColor{0x1A, 0xAD, 0xE6};
    QDate m_firstDate;
    int m_topResource = 0;
    int m_updateDepth = 0;
    bool m_updatePending = false;
    bool m_editable = true;

    QVector<QPixmap> m_itemImages;
    QVector<QPixmap> m_resourceImages;
    ItemPainter m_itemPainter;
    TextProvider m_displayText;
    TextProvider m_hintText;
    ChangeVeto m_moveVeto;
    ChangeVeto m_resizeVeto;
    WheelHandler m_wheelHandler;

    TimeGridSelection m_selection;
    Drag m_drag = Drag::None;
    bool m_dragStarted = false;
    QPoint m_pressPos;
    QPoint m_dragPos;
    std::int64_t m_dragItem = 0;
    int m_pressColumn = 0;

    QToolButton* m_prevPage = nullptr;
    QToolButton* m_prev = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_nextPage = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};

// Months shown as calendars in rows and columns; clicking a day asks the grid to go there.
class TimeGridNavigator : public QWidget {
    Q_OBJECT
public:
    explicit TimeGridNavigator(QWidget* parent = nullptr);
    void setLayoutSize(int rows, int columns);
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // The first month shown is that of the date.
    void showMonthOf(const QDate& date);
    QDate firstShownDate() const;
    QDate lastShownDate() const;
    QDate date() const { return m_date; }
    void setDate(const QDate& date);
    // The look of each day: called for every shown day when the months change.
    void setDayFormat(std::function<QTextCharFormat(const QDate&)> format);
    QCalendarWidget* calendar(int index) const;
    // A style sheet for the months' title bars, kept when the months are made anew.
    void setHeaderStyle(const QString& css);

signals:
    void dateClicked(const QDate& date);
    void periodChanged();

private:
    void rebuild();
    void refreshFormats();

    int m_rows = 1;
    int m_columns = 1;
    QDate m_firstMonth;
    QDate m_date;
    QVector<QCalendarWidget*> m_calendars;
    QGridLayout* m_layout = nullptr;
    std::function<QTextCharFormat(const QDate&)> m_dayFormat;
    QString m_headerStyle;
    bool m_syncing = false;
};

} // namespace tarvik

Q_DECLARE_METATYPE(tarvik::TimeGridHit)
