/*
 * Shows a query's records in a table view and keeps the view's current row and the query's current
 * record in step. Data runs from the query through DataSetModel and GridProxyModel, which adds
 * titles, sort marks and number formats, to GridCellDelegate, which asks cellLook how to draw each
 * cell. QueryFollower carries record moves and resets to the grid, and currentChanged carries the
 * user's moves back, with m_following stopping the echo between them. Further rows are fetched
 * through a queued call once the view needs them, and typed characters gather in LocateBuffer for
 * a search in the current column.
 */
#include "tarvik/controls/UDBGrid.h"

#include "common/dataset/query.h"
#include "tarvik/controls/dlg_col_sett.h"
#include "common/dataset/dataset_model.h"

#include <QApplication>
#include <QDataStream>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// Key form of a field name in m_fields. Storing and looking up both go through it, so the case of
// a name does not matter there.
QString upperName(const QString& name)
{
    return name.toUpper();
}

}  // namespace

// Only the characters after the point set the decimals: each 0 is a fixed digit, each # an
// optional one. Before the point just a space matters, as it turns on grouping by thousands. With
// "# ##0.00" the value 1234.5 becomes "1 234.50"; with "0.##" 2.5 stays "2.5".
QString FormatNumber(double value, const QString& format)
{
    const int point = format.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? format : format.left(point);
    const QString fracPart = point < 0 ? QString() : format.mid(point + 1);
    const int fixed = static_cast<int>(fracPart.count(QLatin1Char('0')));
    const int optional = static_cast<int>(fracPart.count(QLatin1Char('#')));
    const int decimals = fixed + optional;
    // Rounds the absolute value, so that the sign can be decided at the end from the digits really
    // shown.
    QString text = QString::number(std::abs(value), 'f', decimals);
    QString whole = text;
    QString frac;
    if (decimals > 0) {
        whole = text.section(QLatin1Char('.'), 0, 0);
        frac = text.section(QLatin1Char('.'), 1, 1);
        // Trailing zeros go only down to the fixed digits: with "0.0##" the value 1.5 is first
        // "1.500", then "1.5", and 2 stays "2.0".
        while (frac.size() > fixed && frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
    }
    if (intPart.contains(QLatin1Char(' '))) {
        QString grouped;
        for (qsizetype i = 0; i < whole.size(); ++i) {
            // A space goes in wherever the digits still to come are a multiple of three: in
            // "1234567" before index 1 (6 left) and index 4 (3 left), giving "1 234 567".
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += QLatin1Char(' ');
            grouped += whole[i];
        }
        whole = grouped;
    }
    QString result = whole;
    if (point >= 0 && (!frac.isEmpty() || fixed == 0))
        result += QLatin1Char('.') + frac;
    // When all optional digits were dropped a bare point is left over: 2 with "0.##" is "2." here
    // and becomes "2". A format that ends in a point, such as "0.", has no decimals and keeps it.
    if (result.endsWith(QLatin1Char('.')) && decimals > 0)
        result.chop(1);
    // A value that rounds to nothing loses its minus: -0.001 with "0.00" shows "0.00", not
    // "-0.00".
    bool zero = true;
    for (QChar c : text)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    return value < 0 && !zero ? QLatin1Char('-') + result : result;
}

// The counts must match the patterns in GridCellDelegate::displayText, since defaultWidth sizes
// date and time columns by them. Zero means the type asks for no width of its own.
int WrittenDateChars(dataset::FieldType type)
{
    switch (type) {
    case dataset::FieldType::Date:
        return 10;  // 26.12.2026
    case dataset::FieldType::Time:
        return 8;  // 10:00:00
    case dataset::FieldType::Timestamp:
        return 19;  // 26.12.2026 10:00:00
    default:
        return 0;
    }
}


// ---- proxy -------------------------------------------------------------------------

GridProxyModel::GridProxyModel(TUDBGrid* grid) : QIdentityProxyModel(grid), m_grid(grid) {}

// The title comes from the grid's column list and falls back to the field name when no entry
// matches. The arrow is added here only, so stored titles stay free of it.
QVariant GridProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QString field = m_grid->fieldNameOfColumn(section);
        QString title = field;
        for (const GridColumn& c : m_grid->m_columns) {
            if (c.fieldName.compare(field, Qt::CaseInsensitive) == 0) {
                title = c.title;
                break;
            }
        }
        const QList<SortMark>& marks = m_grid->m_sort;
        for (const SortMark& m : marks) {
            if (m.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                return title + (m.descending ? QStringLiteral(" \u25bc") : QStringLiteral(" \u25b2"));
        }
        return title;
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

// Changes only the display and edit values; other roles pass through. A column with emptyText
// gives an empty string for both roles, so its stored value cannot be read through this model.
QVariant GridProxyModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const FieldDisplay* fd = m_grid->columnDisplay(index.column());
        if (fd && fd->emptyText)
            return QString();
        if (fd && !fd->displayFormat.isEmpty() && role == Qt::DisplayRole) {
            // The number is read under the edit role and formatted for display only. A null or a
            // value that is no number falls through to the source model's own text.
            const QVariant v = QIdentityProxyModel::data(index, Qt::EditRole);
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (v.isValid() && !v.isNull() && ok)
                return FormatNumber(d, fd->displayFormat);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags GridProxyModel::flags(const QModelIndex& index) const
{
    // The grid never edits in place: editors do.
    return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
}

void GridProxyModel::titlesChanged()
{
    // Without columns the last section would be -1, which is no valid range for the signal.
    const int n = columnCount();
    if (n > 0)
        emit headerDataChanged(Qt::Horizontal, 0, n - 1);
}

// ---- delegate ----------------------------------------------------------------------

GridCellDelegate::GridCellDelegate(TUDBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

// Dates are written in a fixed pattern whatever the locale; other types keep the default text. A
// change of pattern here needs the same change in WrittenDateChars.
QString GridCellDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime t = value.toDateTime();
        // A whole day shows as its date.
        if (t.time() == QTime(0, 0))
            return t.date().toString(QStringLiteral("dd.MM.yyyy"));
        return t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

// Later steps win over earlier ones: the owner's OnDrawColumnCell may change the prepared option,
// then cellLook adds bold type, and a row colour replaces any background set before.
void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (m_grid->OnDrawColumnCell)
        m_grid->OnDrawColumnCell(opt, index);
    const CellLook look = m_grid->cellLook(index.row(), index.column());
    if (look.bold)
        opt.font.setBold(true);
    if (look.rowColor) {
        opt.backgroundBrush = *look.rowColor;
        // A coloured row is painted as plain text and ends here, so neither a check box nor a
        // swatch is drawn in it.
        m_text.draw(painter, opt);
        return;
    }
    if (look.kind == CellLook::CheckBox) {
        // The cell's normal drawing comes first, because the box is laid over it, centred at the
        // size the style gives its indicator.
        m_text.draw(painter, opt);
        QStyleOptionButton box;
        const QStyle* style = m_grid->style();
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, m_grid);
        box.rect = QRect(opt.rect.center().x() - indicator.width() / 2, opt.rect.center().y() - indicator.height() / 2,
                         indicator.width(), indicator.height());
        box.state = QStyle::State_Enabled | (look.checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, m_grid);
        return;
    }
    if (look.kind == CellLook::Swatch) {
        // Pen and brush are changed below, and the view uses the same painter for the following
        // cells, hence the save and restore.
        painter->save();
        // The swatch does not go through m_text, so the background is filled here, with the
        // palette's base when the option has no brush.
        painter->fillRect(opt.rect, opt.backgroundBrush.style() == Qt::NoBrush ? opt.palette.base() : opt.backgroundBrush);
        painter->setPen(Qt::black);
        painter->setBrush(look.swatch);
        const QRect r = opt.rect;
        painter->drawRoundedRect(QRect(QPoint(r.left() + 10, r.top() + 1), QPoint(r.right() - 10, r.bottom() - 1)), 2.5,
                                 2.5);
        painter->restore();
        return;
    }
    m_text.draw(painter, opt);
}

// ---- grid --------------------------------------------------------------------------

// Keeps the view's current row and the query's current record together.
class TUDBGrid::QueryFollower : public dataset::DataSetObserver {
public:
    explicit QueryFollower(TUDBGrid* grid) : m_grid(grid) {}
    void currentRowChanged(int row) override { m_grid->followQueryRow(row); }
    void dataSetAboutToReset() override
    {
        // The rules hold field numbers of the layout that is about to go, so they are dropped both
        // before and after the reset.
        m_grid->forgetColumnRules();
        // The header forgets moved and hidden sections on a reset: keep them.
        if (m_grid->m_stored || !m_grid->m_columns.isEmpty())
            m_grid->m_columns = m_grid->columns();
    }
    void dataSetReset() override
    {
        m_grid->forgetColumnRules();
        // The layout is applied at once below and again from the event loop, after the rest of
        // this reset has run, so section changes made in between do not last. By then the grid may
        // be gone or have no query, hence both checks.
        QTimer::singleShot(0, m_grid, [g = QPointer<TUDBGrid>(m_grid)] {
            if (g) {
                g->applyColumns();
                if (g->m_query)
                    g->followQueryRow(g->m_query->currentRow());
            }
        });
        m_grid->applyColumns();
        m_grid->followQueryRow(observed() ? observed()->currentRow() : -1);
    }

private:
    TUDBGrid* m_grid;
};

TUDBGrid::TUDBGrid(QWidget* owner) : QTableView(owner)
{
    m_proxy = new GridProxyModel(this);
    setModel(m_proxy);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // The earlier sort marks are kept only if multiple sorting is on and Ctrl is held; any other
    // click passes false.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        const bool keep = m_multiSort && (QApplication::keyboardModifiers() & Qt::ControlModifier);
        titleClicked(logical, keep);
    });
    // Owners hear of moves and width changes only while m_columnEventsOff is zero. Code that
    // arranges columns itself can raise the counter to keep them quiet.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (m_columnEventsOff == 0 && OnColumnMoved)
            OnColumnMoved(from, to);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) {
        if (m_columnEventsOff == 0 && OnColWidthsChanged)
            OnColWidthsChanged();
    });
}

TUDBGrid::~TUDBGrid()
{
    // The label may be a child of the grid's parent, in which case it would outlive the grid if it
    // were not deleted here.
    delete T;
    delete p;
    // Detaches the follower and the models while the grid's members still exist.
    setDataSet(nullptr);
}

// The query is not owned here, but the DataSetModel around it is. Passing the query already set
// does nothing; null leaves the grid empty.
void TUDBGrid::setDataSet(dataset::Query* query)
{
    if (query == m_query)
        return;
    // Order matters: the follower goes first so that it reports nothing during the change, and the
    // proxy lets go of the source model before that is deleted. The signal connections of the old
    // model end with it.
    m_follower.reset();
    forgetColumnRules();
    m_proxy->setSourceModel(nullptr);
    delete m_source;
    m_source = nullptr;
    m_query = query;
    if (!query)
        return;
    m_source = new dataset::DataSetModel(query, this);
    m_proxy->setSourceModel(m_source);
    m_follower = std::make_unique<QueryFollower>(this);
    m_follower->observe(query);
    connect(m_source, &QAbstractItemModel::modelReset, this, &TUDBGrid::scheduleFetch);
    connect(m_source, &QAbstractItemModel::rowsInserted, this, &TUDBGrid::scheduleFetch);
    applyColumns();
    scheduleFetch();
}

// Many calls within one pass of the event loop lead to a single fetch. Resizing, scrolling and
// model signals can therefore all call it freely.
void TUDBGrid::scheduleFetch()
{
    if (m_fetchQueued)
        return;
    m_fetchQueued = true;
    QTimer::singleShot(0, this, [g = QPointer<TUDBGrid>(this)] {
        if (!g)
            return;
        // Cleared before fetching, so that rows inserted by the fetch itself can queue another
        // look.
        g->m_fetchQueued = false;
        g->fetchToFill();
    });
}

// Loads blocks until the last loaded row starts below the visible area and is not the current one.
// In a viewport 300 high with rows of 20, a last row 14 starts at 280 and more is fetched; a last
// row 15 starts at 300 and the loop ends.
void TUDBGrid::fetchToFill()
{
    if (!m_source || !m_query || !m_query->isActive())
        return;
    const QModelIndex root;
    // Bounded: a view never needs more than its height in rows beyond the current one.
    for (int guard = 0; guard < 64 && m_source->canFetchMore(root); ++guard) {
        const int last = m_proxy->rowCount() - 1;
        if (last >= 0) {
            const int bottom = rowViewportPosition(last);
            const bool inSight = bottom >= 0 && bottom < viewport()->height();
            const bool nearCurrent = currentIndex().isValid() && currentIndex().row() >= last;
            // A negative position does not end the loop, as the last row then lies above the
            // visible area or has no place in it.
            if (!inSight && !nearCurrent && bottom >= 0)
                break;
        }
        const int before = m_proxy->rowCount();
        m_source->fetchMore(root);
        // A fetch that brought no rows ends the loop, even if the model still reports more.
        if (m_proxy->rowCount() == before)
            break;
    }
}

void TUDBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    scheduleFetch();
}

void TUDBGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Sideways scrolling uncovers no new rows.
    if (dy != 0)
        scheduleFetch();
}

// Works out once per layout what painting would otherwise look up by name for every cell. The
// cache is rebuilt when the field count differs; a new layout with the same count is not noticed
// here, so whoever changes fields or display settings must call forgetColumnRules.
const TUDBGrid::ColumnRules& TUDBGrid::columnRules() const
{
    const int fields = m_query && m_query->isActive() ? m_query->fieldCount() : 0;
    if (m_rules.valid && static_cast<int>(m_rules.columns.size()) == fields)
        return m_rules;
    m_rules = ColumnRules();
    m_rules.valid = true;
    if (fields == 0)
        return m_rules;
    m_rules.columns.reserve(static_cast<std::size_t>(fields));
    for (const dataset::FieldDef& def : m_query->fieldDefs()) {
        ColumnRule rule;
        rule.valueField = m_query->fieldIndex(def.name);
        // Points into m_fields, or is null when the field has no setting. This is why fieldDisplay
        // drops the rules before it may insert.
        rule.display = findFieldDisplay(def.name);
        // A check box by the name as the query spells it; a colour case-insensitively.
        if (def.name.contains(QLatin1String("IS_")))
            rule.kind = CellLook::CheckBox;
        else if (def.name.toUpper().contains(QLatin1String("COLOR")))
            rule.kind = CellLook::Swatch;
        m_rules.columns.push_back(rule);
    }
    // These fields steer the look of the whole row. A negative index stands for a field the query
    // does not have.
    m_rules.docState = m_query->fieldIndex(QStringLiteral("DOC_STATE"));
    m_rules.state = m_query->fieldIndex(QStringLiteral("STATE"));
    m_rules.colorId = m_query->fieldIndex(QStringLiteral("COLOR_ID"));
    return m_rules;
}

// Null means either a column out of range or a field without settings, so callers must test it.
const FieldDisplay* TUDBGrid::columnDisplay(int logicalColumn) const
{
    const ColumnRules& rules = columnRules();
    if (logicalColumn < 0 || logicalColumn >= static_cast<int>(rules.columns.size()))
        return nullptr;
    return rules.columns[static_cast<std::size_t>(logicalColumn)].display;
}

// Gives the default look without an active, filled query. Bold type is set independently of the
// cell's kind and so also holds in coloured rows.
CellLook TUDBGrid::cellLook(int row, int logicalColumn)
{
    CellLook look;
    if (!m_query || !m_query->isActive() || m_query->isEmpty())
        return look;
    const ColumnRules& rules = columnRules();
    const bool rowInBuffer = row >= 0 && row < m_query->rowCount();
    // A missing field or a row outside the buffer gives an empty value, which positive() takes as
    // false.
    auto value = [&](int field) { return field >= 0 && rowInBuffer ? m_query->cellValue(row, field) : QVariant(); };
    auto positive = [&](int field) {
        const QVariant v = value(field);
        return v.isValid() && !v.isNull() && v.toLongLong() > 0;
    };
    const ColumnRule column = logicalColumn >= 0 && logicalColumn < static_cast<int>(rules.columns.size())
                                  ? rules.columns[static_cast<std::size_t>(logicalColumn)]
                                  : ColumnRule();
    // One positive state is enough: DOC_STATE 0 with STATE 2 is bold, while nulls or zeros in both
    // are not.
    look.bold = positive(rules.docState) || positive(rules.state);
    if (column.kind == CellLook::CheckBox) {
        look.kind = CellLook::CheckBox;
        look.checked = positive(column.valueField);
    } else if (!IsHasColorDefined) {
        // Decided once for the grid's life, also if the data set changes later.
        IsHasColor = rules.colorId >= 0;
        IsHasColorDefined = true;
    }
    if (IsHasColor) {
        // Whole rows take the colour of color_id, check-box columns included.
        look.rowColor = ColorFromTColor(value(rules.colorId).toLongLong());
        look.kind = CellLook::Text;
        return look;
    }
    if (column.kind == CellLook::Swatch) {
        look.kind = CellLook::Swatch;
        look.swatch = ColorFromTColor(value(column.valueField).toLongLong());
    }
    return look;
}

QString TUDBGrid::fieldNameOfColumn(int logicalColumn) const
{
    if (!m_query || !m_query->isActive() || logicalColumn < 0 || logicalColumn >= m_query->fieldCount())
        return QString();
    return m_query->fieldDef(logicalColumn).name;
}

// Reads a buffered row without moving the query's current record. An unknown field, a row outside
// the buffer or an inactive query gives an empty value.
QVariant TUDBGrid::rowValue(int row, const QString& fieldName) const
{
    if (!m_query || !m_query->isActive())
        return {};
    const int f = m_query->fieldIndex(fieldName);
    if (f < 0 || row < 0 || row >= m_query->rowCount())
        return {};
    return m_query->cellValue(row, f);
}

QString TUDBGrid::selectedFieldName() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? fieldNameOfColumn(cur.column()) : QString();
}

QString TUDBGrid::selectedFieldCaption() const
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return QString();
    const QString field = fieldNameOfColumn(cur.column());
    for (const GridColumn& c : m_columns)
        if (c.fieldName.compare(field, Qt::CaseInsensitive) == 0)
            return c.title;
    return field;
}

FieldDisplay& TUDBGrid::fieldDisplay(const QString& fieldName)
{
    // The caller may change the setting, and an insert moves the others.
    forgetColumnRules();
    // Creates a default entry if the field has none. Use the reference at once: a later call for
    // another field may insert and move it.
    return m_fields[upperName(fieldName)];
}

const FieldDisplay* TUDBGrid::findFieldDisplay(const QString& fieldName) const
{
    if (m_fields.isEmpty())
        return nullptr;
    auto it = m_fields.constFind(upperName(fieldName));
    return it == m_fields.constEnd() ? nullptr : &it.value();
}

// A set display width replaces the header's default even when narrower, while a date or time type
// can only widen it. With digits 7 wide, a display width of 12 gives 92; a timestamp needs 19 * 7
// + 8 = 141, so a default of 100 grows to 141.
int TUDBGrid::defaultWidth(const QString& fieldName) const
{
    const FieldDisplay* fd = findFieldDisplay(fieldName);
    int width = horizontalHeader()->defaultSectionSize();
    const int digit = digitWidth();
    if (fd && fd->displayWidth > 0) {
        width = digit * fd->displayWidth + 8;
    } else if (m_query && m_query->isActive()) {
        // Without a width of its own a date or time column still shows its value whole.
        const int f = m_query->fieldIndex(fieldName);
        const int chars = f >= 0 ? WrittenDateChars(m_query->fieldDef(f).type) : 0;
        if (chars > 0)
            width = std::max(width, digit * chars + 8);
    }
    // The title and its sort marker are never cut.
    const QString title = fd && !fd->displayLabel.isEmpty() ? fd->displayLabel : fieldName;
    return std::max(width, titleWidth(title) + 16);
}

int TUDBGrid::titleWidth(const QString& title) const
{
    const QFont& font = horizontalHeader()->font();
    // The widths hold for one font only, so a changed header font empties the whole cache.
    if (m_titleWidths.font != font) {
        m_titleWidths.widths.clear();
        m_titleWidths.font = font;
    }
    auto it = m_titleWidths.widths.constFind(title);
    if (it != m_titleWidths.widths.constEnd())
        return it.value();
    // The sort marker's room is counted with the title.
    const int width = horizontalHeader()->fontMetrics().horizontalAdvance(title + QStringLiteral(" \u25bc"));
    m_titleWidths.widths.insert(title, width);
    return width;
}

int TUDBGrid::digitWidth() const
{
    // A negative width means not measured yet; a changed grid font forces a new measurement.
    if (m_digitWidth < 0 || m_digitFont != font()) {
        m_digitFont = font();
        m_digitWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    }
    return m_digitWidth;
}

// The layout in the query's own field order, built from the display settings. Fields marked
// invisible stay in the list with visible off, so they can be shown later.
QList<GridColumn> TUDBGrid::defaultColumns() const
{
    QList<GridColumn> list;
    if (!m_query || !m_query->isActive())
        return list;
    for (const auto& def : m_query->fieldDefs()) {
        GridColumn c;
        c.fieldName = def.name;
        const FieldDisplay* fd = findFieldDisplay(def.name);
        c.title = fd && !fd->displayLabel.isEmpty() ? fd->displayLabel : def.name;
        c.visible = !fd || fd->visible;
        c.width = defaultWidth(def.name);
        list.append(c);
    }
    return list;
}

bool TUDBGrid::belowTitles(const QPoint& viewportPos) const
{
    // Also false in the empty area under the last row, where rowAt gives -1.
    return viewportPos.y() >= 0 && rowAt(viewportPos.y()) >= 0;
}

// Query to view. The flag keeps the resulting currentChanged from moving the query again, and
// makes this call do nothing while currentChanged is itself moving the query.
void TUDBGrid::followQueryRow(int row)
{
    if (m_following)
        return;
    m_following = true;
    if (row < 0) {
        setCurrentIndex(QModelIndex());
    } else {
        // The user's column is kept if it is still visible; otherwise the one at the left edge is
        // taken, or column 0 if there is none.
        int col = currentIndex().isValid() ? currentIndex().column() : -1;
        if (col < 0 || isColumnHidden(col))
            col = horizontalHeader()->logicalIndexAt(0);
        const QModelIndex idx = m_proxy->index(row, col < 0 ? 0 : col);
        // A row the model has not loaded has no valid index, and the view then stays where it was.
        if (idx.isValid()) {
            selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(idx);
        }
    }
    m_following = false;
}

void TUDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Reaching the last loaded row asks for more, so that moving down with the keys does not stop
    // at the end of a block.
    if (current.isValid() && current.row() >= m_proxy->rowCount() - 1)
        scheduleFetch();
    if (current.column() != previous.column() || !previous.isValid()) {
        if (OnColumnEnter)
            OnColumnEnter();
    }
    // View to query. A change that came from followQueryRow ends here, as the query is already on
    // that record.
    if (m_following || !m_query || !m_query->isActive() || !current.isValid())
        return;
    if (current.row() != m_query->currentRow()) {
        m_following = true;
        try {
            m_query->moveTo(current.row());
        } catch (...) {
            // Without this reset a failed move would leave the flag set, and view and query would
            // no longer follow each other.
            m_following = false;
            throw;
        }
        m_following = false;
    }
}

void TUDBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (OnColumnEnter)
        OnColumnEnter();
}

void TUDBGrid::keyboardSearch(const QString&)
{
    // The view's own type-ahead would move the current row: the grid searches itself.
}

// OnKeyDown can swallow the key before the view sees it, while OnKeyPress runs after the view has
// handled it and can only prevent the search. Keys without text, such as the arrows, never reach
// the search.
void TUDBGrid::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown && OnKeyDown(event))
        return;
    const QString typed = event->text();
    QTableView::keyPressEvent(event);
    if (OnKeyPress && OnKeyPress(event))
        return;
    if (!FLocateble || typed.isEmpty())
        return;
    const QChar ch = typed.at(0);
    // Backspace shortens the search text without searching again; Enter (13) and Escape (27) end
    // the search.
    if (ch == QChar(8)) {
        LocateBuffer.chop(1);
        showBuffer();
        return;
    }
    if (ch == QChar(13) || ch == QChar(27)) {
        endSearch();
        return;
    }
    if (!ch.isPrint())
        return;
    LocateBuffer += typed;
    showBuffer();
    try {
        const QString field = selectedFieldName();
        if (!m_query || field.isEmpty())
            throw std::runtime_error("no column");
        // Looks for the whole text typed so far as the beginning of a value, ignoring case: "a"
        // followed by "b" searches for "ab".
        m_query->locate(field, {LocateBuffer}, dataset::LocateOption::CaseInsensitive | dataset::LocateOption::PartialKey);
    } catch (...) {
        // A failed search shows the message in place of the text, but LocateBuffer keeps its
        // content, so typing can go on.
        if (p)
            p->setText(FErrorMessage);
    }
    // Each character restarts the two seconds after which endSearch runs. The timer exists here
    // because showBuffer made it.
    T->start();
}

void TUDBGrid::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    if (OnKeyUp)
        OnKeyUp(event);
}

void TUDBGrid::showBuffer()
{
    if (p)
        p->setText(LocateBuffer);
    if (!T) {
        T = new QTimer(this);
        T->setSingleShot(true);
        T->setInterval(2000);
        connect(T, &QTimer::timeout, this, [this] { endSearch(); });
        if (!p) {
            QWidget* host = parentWidget() ? parentWidget() : this;
            p = new QLabel(LocateBuffer, host);
            p->setFrameShape(QFrame::Panel);
            p->setAutoFillBackground(true);
            p->adjustSize();
            // The label may belong to the grid's parent, so its place is converted to that
            // widget's coordinates. For a grid 400 wide at the host's corner and a label 50 wide,
            // it stands at x = 380 - 50 = 330, y = 10.
            const QPoint topRight = mapTo(host, QPoint(width() - 20, 10));
            p->move(topRight.x() - p->width(), topRight.y());
            p->show();
        }
    }
    if (p)
        p->adjustSize();
}

void TUDBGrid::endSearch()
{
    LocateBuffer.clear();
    if (T)
        T->stop();
    // Freed later: the timer may be the one whose tick ends the search.
    if (p)
        p->deleteLater();
    if (T)
        T->deleteLater();
    // Cleared at once, though the objects live on until the event loop deletes them, so the next
    // typed character builds a new pair.
    p = nullptr;
    T = nullptr;
}

void TUDBGrid::mousePressEvent(QMouseEvent* event)
{
    // A right press never reaches the base view, so it changes neither the current row nor the
    // selection.
    if (event->button() == Qt::RightButton) {
        // The owner hears every press, also the one that opens the pop-up menu.
        if (OnMouseDown)
            OnMouseDown(event);
        if (m_popup)
            m_popup->popup(QCursor::pos());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Called before the view handles the press, so the owner still finds the previous current
    // cell.
    if (OnMouseDown)
        OnMouseDown(event);
    QTableView::mousePressEvent(event);
}

void TUDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (OnMouseUp)
        OnMouseUp(event);
}

void TUDBGrid::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (OnMouseMove)
        OnMouseMove(event);
}

void TUDBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Only a left double click on a row counts; one in the empty area below the rows is not
    // reported.
    if (event->button() == Qt::LeftButton && OnDblClick && belowTitles(event->position().toPoint()))
        OnDblClick();
}

}  // namespace tarvik
