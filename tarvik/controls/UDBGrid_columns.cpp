// The grid's columns as a user arranges them: the column list, its stored layout, the
// sort marks in the titles and the column settings dialog.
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

// Written first and compared first when a layout is read, so bytes of another kind are refused
// before a column is built from them.
const quint32 kLayoutMagic = 0x54474c31;  // "TGL1"
// Must match exactly on reading. Raising it makes parseColumns refuse every layout saved before,
// unless the older number is accepted there too.
const quint16 kLayoutVersion = 1;

}  // namespace

// Reads the live state of the header back into the collection: order, widths and visibility come
// from the view, titles from m_columns and sort marks from m_sort. Without an active query there
// are no sections to read, so the list is returned as last set, with the sort fields it was given.
QList<GridColumn> TUDBGrid::columns() const
{
    QList<GridColumn> list;
    if (!m_query || !m_query->isActive() || m_proxy->columnCount() == 0)
        return m_columns;
    const QHeaderView* h = horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        const QString field = fieldNameOfColumn(logical);
        const GridColumn* known = nullptr;
        for (const GridColumn& c : m_columns)
            if (c.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                known = &c;
        if (!known)
            continue;  // a field outside the stored collection
        GridColumn c = *known;
        c.fieldName = field;
        c.visible = !h->isSectionHidden(logical);
        // A hidden section reports size 0, so the remembered width is used. Otherwise a column
        // hidden, saved and shown again would have lost its width.
        c.width = h->isSectionHidden(logical) ? known->width : h->sectionSize(logical);
        c.sortMarker = SortMarker::smNoneEh;
        c.sortIndex = -1;
        // The place in m_sort is the sort index. With marks CITY descending and NAME ascending,
        // NAME gets smDownEh and index 1.
        for (qsizetype i = 0; i < m_sort.size(); ++i) {
            if (m_sort[i].fieldName.compare(field, Qt::CaseInsensitive) == 0) {
                c.sortMarker = m_sort[i].descending ? SortMarker::smUpEh : SortMarker::smDownEh;
                c.sortIndex = static_cast<int>(i);
            }
        }
        list.append(c);
    }
    return list;
}

// Replaces both the collection and the sort marks. The marks are rebuilt from the columns, so
// marks set earlier are lost. The query's select text is not touched here; ChangeSortMarking
// writes it.
void TUDBGrid::setColumns(const QList<GridColumn>& cols)
{
    m_stored = true;
    m_columns = cols;
    QList<std::pair<int, SortMark>> marks;
    for (const GridColumn& c : cols)
        if (c.sortMarker != SortMarker::smNoneEh)
            marks.append({c.sortIndex, SortMark{c.fieldName, c.sortMarker == SortMarker::smUpEh}});
    // Sorted by index because the columns come in display order, not in marking order. A stable
    // sort keeps marked columns with equal indexes, such as several at -1, in the order of the
    // list.
    std::stable_sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_sort.clear();
    for (const auto& m : marks)
        m_sort.append(m.second);
    applyColumns();
}

// The list is emptied before applyColumns, which would otherwise carry the old titles, widths and
// hidden states over into the defaults. Sort marks stay.
void TUDBGrid::clearColumns()
{
    m_stored = false;
    m_columns.clear();
    applyColumns();
}

void TUDBGrid::setColumnTitle(const QString& fieldName, const QString& title)
{
    for (GridColumn& c : m_columns) {
        if (c.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) {
            c.title = title;
            m_proxy->titlesChanged();
            return;
        }
    }
}

// Brings the view in line with m_columns. While the query is closed it does nothing, so a
// collection set in that time takes effect when this is called again with the query active.
void TUDBGrid::applyColumns()
{
    if (!m_query || !m_query->isActive() || m_proxy->columnCount() == 0)
        return;
    if (!m_stored) {
        // Default columns follow the fields; titles and widths the user changed stay.
        QList<GridColumn> defaults = defaultColumns();
        for (GridColumn& d : defaults) {
            for (const GridColumn& old : m_columns) {
                if (old.fieldName.compare(d.fieldName, Qt::CaseInsensitive) == 0) {
                    d.title = old.title;
                    // An old width of 0 means none was set: old 0 with default 80 gives 80, old
                    // 120 gives 120.
                    d.width = old.width > 0 ? old.width : d.width;
                    d.visible = old.visible && d.visible;
                }
            }
        }
        m_columns = defaults;
    }
    // Hiding, resizing and moving sections make the header emit signals, so column events are held
    // off until the layout is done. A counter lets this nest inside disableColumnEvents.
    ++m_columnEventsOff;
    QHeaderView* h = horizontalHeader();
    const int n = h->count();
    for (int logical = 0; logical < n; ++logical) {
        const QString field = fieldNameOfColumn(logical);
        const GridColumn* c = nullptr;
        for (const GridColumn& col : m_columns)
            if (col.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                c = &col;
        // A field without an entry in the collection is hidden, which is how stored columns show
        // exactly their own fields.
        h->setSectionHidden(logical, !c || !c->visible);
        if (c && c->width > 0)
            h->resizeSection(logical, c->width);
    }
    // Fills the places from the left, and each move shifts the sections not yet placed to the
    // right. For fields A, B, C and columns C, A: C moves from 2 to 0, which gives C, A, B, and A
    // already stands at 1.
    int place = 0;
    for (const GridColumn& col : m_columns) {
        // A column whose field the query lacks takes no place but stays in m_columns, so it shows
        // again once the field is back.
        const int logical = m_query->fieldIndex(col.fieldName);
        if (logical < 0 || logical >= n)
            continue;
        const int visual = h->visualIndex(logical);
        if (visual != place)
            h->moveSection(visual, place);
        ++place;
    }
    --m_columnEventsOff;
    m_proxy->titlesChanged();
}

QByteArray TUDBGrid::saveColumns() const
{
    const QList<GridColumn> cols = columns();
    if (cols.isEmpty())
        return {};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream format is pinned so that the bytes do not depend on the Qt release in use. The
    // order and integer widths written below must match parseColumns.
    out.setVersion(QDataStream::Qt_6_0);
    out << kLayoutMagic << kLayoutVersion << static_cast<qint32>(cols.size());
    for (const GridColumn& c : cols)
        out << c.fieldName << c.title << static_cast<qint32>(c.width) << c.visible
            << static_cast<qint32>(c.sortMarker) << static_cast<qint32>(c.sortIndex);
    return bytes;
}

std::optional<QList<GridColumn>> TUDBGrid::parseColumns(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 count = 0;
    in >> magic >> version >> count;
    // The upper limit on the count keeps damaged bytes from driving a very long loop. Empty bytes
    // fail here as well, since the stream runs past its end.
    if (in.status() != QDataStream::Ok || magic != kLayoutMagic || version != kLayoutVersion || count < 0 ||
        count > 10000)
        return std::nullopt;
    QList<GridColumn> cols;
    for (qint32 i = 0; i < count; ++i) {
        GridColumn c;
        qint32 width = 0, marker = 0, sortIndex = -1;
        in >> c.fieldName >> c.title >> width >> c.visible >> marker >> sortIndex;
        // The marker is checked before the cast because SortMarker has just the values 0 to 2. One
        // bad or cut-off column rejects the whole layout rather than giving half of it.
        if (in.status() != QDataStream::Ok || marker < 0 || marker > 2)
            return std::nullopt;
        c.width = width;
        c.sortMarker = static_cast<SortMarker>(marker);
        c.sortIndex = sortIndex;
        cols.append(c);
    }
    return cols;
}

bool TUDBGrid::loadColumns(const QByteArray& bytes)
{
    const auto cols = parseColumns(bytes);
    if (!cols)
        return false;
    setColumns(*cols);
    return true;
}

QList<SortMark> TUDBGrid::sortMarks() const
{
    return m_sort;
}

// Rebuilds the mark list without the field and puts its new mark back in. With marks A, B, C and
// keepOthers, turning B descending keeps it second; without keepOthers B is the one mark left.
// smNoneEh just removes it.
void TUDBGrid::setSortMarker(const QString& fieldName, SortMarker marker, bool keepOthers)
{
    QList<SortMark> kept;
    int at = -1;
    for (const SortMark& m : m_sort) {
        if (m.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) {
            at = static_cast<int>(kept.size());
            continue;
        }
        if (keepOthers)
            kept.append(m);
    }
    if (marker != SortMarker::smNoneEh) {
        const SortMark mark{fieldName, marker == SortMarker::smUpEh};
        if (at >= 0 && keepOthers)
            kept.insert(at, mark);
        else
            kept.append(mark);
    }
    m_sort = kept;
    m_proxy->titlesChanged();
}

void TUDBGrid::clearSortMarkers()
{
    m_sort.clear();
    m_proxy->titlesChanged();
}

void TUDBGrid::titleClicked(int fieldIndex, bool keepOthers)
{
    const QString field = fieldNameOfColumn(fieldIndex);
    if (field.isEmpty())
        return;
    SortMarker next = SortMarker::smDownEh;
    for (const SortMark& m : m_sort)
        if (m.fieldName.compare(field, Qt::CaseInsensitive) == 0)
            next = m.descending ? SortMarker::smNoneEh : SortMarker::smUpEh;
    setSortMarker(field, next, keepOthers);
    sortMarkingChanged();
}

// The hook runs first, so marks it changes still reach the select text. The text is replaced
// between close and open, and the query ends up open even if it was closed before.
void TUDBGrid::sortMarkingChanged()
{
    if (OnSortMarkingChanged)
        OnSortMarkingChanged();
    if (!m_query)
        return;
    m_query->disableControls();
    try {
        m_query->close();
        ChangeSortMarking();
        m_query->open();
    } catch (...) {
        // Controls must be enabled again on failure too, or the query would stay cut off from its
        // views. The new marks remain in m_sort.
        m_query->enableControls();
        throw;
    }
    m_query->enableControls();
}

void TUDBGrid::ChangeSortMarking()
{
    if (m_query)
        SetSqlKeepParams(*m_query, ChangeSortMarkingText(m_query->sql(), m_sort));
}

void TUDBGrid::SetLocaleLng(const QString& columnEditorCaption, const QString& columnSettingCaption,
                            const QString& columnSettingLabelCaption)
{
    FColumnEditorLng = columnEditorCaption;
    FColumnSettingCaption = columnSettingCaption;
    FColumnSettingLabelCaption = columnSettingLabelCaption;
}

bool TUDBGrid::ColumnSett()
{
    // Taken from the view first, so that dialog rows and m_columns share their indexes and widths
    // dragged by the user survive applyColumns. This happens even when the dialog is then
    // cancelled.
    m_columns = columns();
    TdlgColSett dlg(this);
    if (!FColumnEditorLng.isEmpty())
        dlg.setWindowTitle(FColumnEditorLng);
    dlg.SetSettingLocale(FColumnSettingCaption, FColumnSettingLabelCaption);
    for (const GridColumn& c : m_columns)
        dlg.addColumn(c.title, c.visible);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    for (qsizetype j = 0; j < m_columns.size() && j < dlg.count(); ++j) {
        m_columns[j].visible = dlg.isChecked(static_cast<int>(j));
        m_columns[j].title = dlg.text(static_cast<int>(j));
    }
    applyColumns();
    return true;
}

}  // namespace tarvik
