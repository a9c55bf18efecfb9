#pragma once
#include "common/dataset/field.h"

#include "tarvik/core/stored_color.h"
#include "tarvik/controls/grid_cell_text.h"
#include "tarvik/controls/grid_sort.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QIdentityProxyModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
#include <QMenu>
class QTimer;

namespace dataset {
class Query;
}

namespace tarvik {

class TUDBGrid;

// Sort marker of a column: smDownEh is ascending, smUpEh descending.
enum class SortMarker { smNoneEh, smDownEh, smUpEh };

// One column of the grid's column collection: what a stored layout holds.
struct GridColumn {
    QString fieldName;
    QString title;
    int width = 0;
    bool visible = true;
    SortMarker sortMarker = SortMarker::smNoneEh;
    int sortIndex = -1;  // place among the sort-marked columns, -1 when unmarked
};

// How a field shows when the grid has no stored columns, and how its values are formatted.
struct FieldDisplay {
    bool visible = true;
    QString displayLabel;   // empty: the field name
    QString displayFormat;  // number format such as "# ### ##0.00"; empty: as stored
    int displayWidth = 0;   // characters, 0: the grid's default width
    bool emptyText = false; // the value is not written (check-box fields)
};

// How the drawing rules paint one cell.
struct CellLook {
    enum Kind { Text, CheckBox, Swatch };
    Kind kind = Text;
    bool bold = false;     // a document or state above zero
    bool checked = false;  // of a check box
    std::optional<QColor> rowColor;  // the row's color_id
    QColor swatch;         // the colour a colour column shows
};

// Applies a number display format: "0" digits are always written, "#" only when needed,
// a blank in the integer part groups thousands with a blank.
QString FormatNumber(double value, const QString& format);

// Characters of the grid's written form of a date (10), time (8) or date-time (19);
// 0 for other types.
int WrittenDateChars(dataset::FieldType type);


// The proxy between the query's model and the view: titles, sort markers and display
// formats of the grid, values as the query holds them.
class GridProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit GridProxyModel(TUDBGrid* grid);
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void titlesChanged();

private:
    TUDBGrid* m_grid;
};

// The drawing rules of the grid, by field names of the row.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(TUDBGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Dates and times in the program's own form (dd.MM.yyyy, hh:mm:ss), whatever the locale.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    TUDBGrid* m_grid;
    mutable GridCellText m_text;
};

// The data grid of every list: a table view over a query with a column settings dialog,
// sorting written into the query's select text, drawing rules by field names and an
// incremental search by typing.
class TUDBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool Locateble READ Locateble WRITE setLocateble)
    Q_PROPERTY(QString ErrorMsg READ ErrorMsg WRITE setErrorMsg)
public:
    explicit TUDBGrid(QWidget* owner = nullptr);
    ~TUDBGrid() override;

    // The query shown. The grid builds its model over it; nullptr detaches.
    void setDataSet(dataset::Query* query);
    dataset::Query* dataSet() const { return m_query; }

    bool Locateble() const { return FLocateble; }
    void setLocateble(bool on) { FLocateble = on; }
    const QString& ErrorMsg() const { return FErrorMessage; }
    void setErrorMsg(const QString& text) { FErrorMessage = text; }

    // The column settings dialog; true when confirmed.
    bool ColumnSett();
    // Writes the sort markers into the select text; neither closes nor opens the query.
    void ChangeSortMarking();
    void SetLocaleLng(const QString& columnEditorCaption, const QString& columnSettingCaption,
                      const QString& columnSettingLabelCaption);

    // Sort markers, in marking order.
    QList<SortMark> sortMarks() const;
    void setSortMarker(const QString& fieldName, SortMarker marker, bool keepOthers);
    void clearSortMarkers();
    // A click on a title: ascending, then descending, then unmarked; with keepOthers the
    // other columns keep their markers (multiple sort marking). Re-opens the query.
    void titleClicked(int fieldIndex, bool keepOthers);
    bool multiSortMarking() const { return m_multiSort; }
    void setMultiSortMarking(bool on) { m_multiSort = on; }

    // The column collection in display order. Without stored columns it describes the
    // default columns (every field, by the field display settings).
    QList<GridColumn> columns() const;
    bool hasStoredColumns() const { return m_stored; }
    // Stored columns: exactly these columns show, in this order.
    void setColumns(const QList<GridColumn>& columns);
    // Back to the default columns.
    void clearColumns();
    void setColumnTitle(const QString& fieldName, const QString& title);
    QByteArray saveColumns() const;
    // The columns a saved collection holds; none when the bytes are not one.
    static std::optional<QList<GridColumn>> parseColumns(const QByteArray& bytes);
    // False when the bytes are not a column collection (nothing changes then).
    bool loadColumns(const QByteArray& bytes);

    // Field display settings, by field name (case-insensitive).
    FieldDisplay& fieldDisplay(const QString& fieldName);
    const FieldDisplay* findFieldDisplay(const QString& fieldName) const;
    void resetFieldDisplays()
    {
        m_fields.clear();
        forgetColumnRules();
    }
    // The display setting of a column of the query (nullptr when its field has none).
    const FieldDisplay* columnDisplay(int logicalColumn) const;
    // Re-applies the column collection to the view (after field display changes).
    void applyColumns();

    // The drawing rules for a cell of the query's buffer.
    CellLook cellLook(int row, int logicalColumn);
    // Data of the painted row by field name; invalid when the query has no such field.
    QVariant rowValue(int row, const QString& fieldName) const;
    QString fieldNameOfColumn(int logicalColumn) const;
    // The field of the focused column ("" when none).
    QString selectedFieldName() const;
    QString selectedFieldCaption() const;

    bool IsHasColor = false;
    bool IsHasColorDefined = false;
    QString LocateBuffer;

    // Hooks: the grid's owner paints marks and colours here before the drawing rules.
    std::function<void(QStyleOptionViewItem& option, const QModelIndex& index)> OnDrawColumnCell;
    std::function<void()> OnSortMarkingChanged;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void(QMouseEvent*)> OnMouseMove;
    // Key down before the grid's own handling, key press after it; true consumes the key.
    std::function<bool(QKeyEvent*)> OnKeyDown;
    std::function<bool(QKeyEvent*)> OnKeyPress;
    std::function<void(QKeyEvent*)> OnKeyUp;
    std::function<void()> OnColumnEnter;
    std::function<void()> OnDblClick;
    std::function<void(int from, int to)> OnColumnMoved;
    std::function<void()> OnColWidthsChanged;

    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    QMenu* popupMenu() const { return m_popup; }

    // The search panel while a search runs (nullptr when idle), for the owner and tests.
    QLabel* locatePanel() const { return p; }
    QTimer* locateTimer() const { return T; }
    GridProxyModel* proxy() const { return m_proxy; }

    // Row under a point of the viewport; -1 over no row.
    bool belowTitles(const QPoint& viewportPos) const;

    void disableColumnEvents() { ++m_columnEventsOff; }
    void enableColumnEvents() { --m_columnEventsOff; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class GridProxyModel;
    friend class GridCellDelegate;
    class QueryFollower;

    void sortMarkingChanged();
    // Fetches rows while the last fetched one is in sight or current. The view's own
    // fetching looks at column 0 only and stops while that column is hidden.
    void fetchToFill();
    void scheduleFetch();
    void endSearch();
    void showBuffer();
    void followQueryRow(int row);
    int defaultWidth(const QString& fieldName) const;
    QList<GridColumn> defaultColumns() const;
    // The width of a title in the header's font and of a digit in the grid's, measured once
    // per text and font: every re-open lays the columns out again with the same titles.
    int titleWidth(const QString& title) const;
    int digitWidth() const;

    // What the drawing rules and the display formats need of each field, worked out once
    // per field list instead of by field name for every painted cell. Forgotten when the
    // query, its fields (every re-open or close) or the field display settings change.
    struct ColumnRule {
        CellLook::Kind kind = CellLook::Text;
        int valueField = -1;                    // the field a check box or swatch reads
        const FieldDisplay* display = nullptr;  // into m_fields
    };
    struct ColumnRules {
        bool valid = false;
        std::vector<ColumnRule> columns;
        int docState = -1;
        int state = -1;
        int colorId = -1;
    };
    const ColumnRules& columnRules() const;
    void forgetColumnRules() const { m_rules.valid = false; }

    dataset::Query* m_query = nullptr;
    QAbstractItemModel* m_source = nullptr;
    GridProxyModel* m_proxy = nullptr;
    std::unique_ptr<QueryFollower> m_follower;
    QPointer<QMenu> m_popup;

    bool FLocateble = true;
    QString FErrorMessage;
    QTimer* T = nullptr;
    QLabel* p = nullptr;
    QString FColumnEditorLng;
    QString FColumnSettingCaption;
    QString FColumnSettingLabelCaption;

    // Column collection: stored columns, or none for the default ones.
    bool m_stored = false;
    QList<GridColumn> m_columns;
    QHash<QString, QString> m_titles;  // upper field name -> title override
    QList<SortMark> m_sort;
    QHash<QString, FieldDisplay> m_fields;  // upper field name
    mutable ColumnRules m_rules;
    struct MeasuredTexts {
        QFont font;
        QHash<QString, int> widths;
    };
    mutable MeasuredTexts m_titleWidths;
    mutable QFont m_digitFont;
    mutable int m_digitWidth = -1;
    bool m_multiSort = true;
    int m_columnEventsOff = 0;
    bool m_following = false;
    bool m_fetchQueued = false;
};

}  // namespace tarvik
