// The grid frame's marks and its keyboard and mouse: marking rows one by one, in ranges or
// all at once, and the cells drawn as marked.
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/UfrGrid_marks.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/grid_sort.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

namespace tarvik::UfrGrid {

using namespace marks;

// ---- marks -----------------------------------------------------------------------------

void TfrGrid::toggleCurrentMark()
{
    // m_marks holds the marked values and m_rowCache the answer per row, at record number less
    // one: an invalid entry is not worked out yet, 0 is unmarked, and the row's own value is
    // marked. Both are changed together here. The mark belongs to the value of RemSelByField, so a
    // row with NULL there can't be marked.
    dataset::Query* q = qr();
    if (!CanMultiSelect || !q || !q->isActive() || q->recNo() == 0)
        return;
    const int recNo = q->recNo();
    try {
        const QVariant value = q->value(RemSelByField);
        if (isNullValue(value))
            return;
        if (!m_marks)
            m_marks.emplace();
        const int idx = recNo - 1;
        // The present state is read from the cache, so a row painted as marked is the one that
        // loses its mark.
        if (idx < m_rowCache.size() && cacheMarked(m_rowCache[idx])) {
            for (qsizetype i = 0; i < m_marks->size(); ++i) {
                if (sameValue(m_marks->at(i), value)) {
                    m_marks->removeAt(i);
                    break;
                }
            }
            // An empty list is dropped, so that a set m_marks means there is at least one mark;
            // rowMarked and paintCell rely on it to skip their work.
            if (m_marks->isEmpty())
                m_marks.reset();
            // The entry in this row's place may hold another value than the row does now. Then the
            // entry that holds the value is looked for and cleared instead.
            if (sameValue(m_rowCache[idx], value)) {
                m_rowCache[idx] = 0;
            } else {
                for (QVariant& e : m_rowCache)
                    if (sameValue(e, value)) {
                        e = 0;
                        break;
                    }
            }
        } else {
            m_marks->append(value);
            // The cache grows to reach this row. With 2 entries and record 5, rows 3 and 4 get
            // invalid entries, which rowMarked works out when they are painted, and row 5 takes
            // the value.
            while (m_rowCache.size() < recNo)
                m_rowCache.append(QVariant());
            m_rowCache[idx] = value;
        }
    } catch (...) {
        m_marks.reset();
    }
}

// Works out a row's state when it is first asked for and answers from the cache after that, since
// painting asks for every cell. Whatever replaces m_marks as a whole must therefore clear
// m_rowCache.
bool TfrGrid::rowMarked(int recNo)
{
    if (!m_marks || recNo <= 0)
        return false;
    const int idx = recNo - 1;
    if (idx >= m_rowCache.size() || !m_rowCache[idx].isValid()) {
        while (m_rowCache.size() < recNo)
            m_rowCache.append(QVariant());
        // The value is read by row index, not from the current record, so painting other rows
        // doesn't need to move the query.
        const QVariant value = dbg->rowValue(idx, RemSelByField);
        bool found = false;
        for (const QVariant& m : *m_marks)
            if (sameValue(m, value))
                found = true;
        // A row that isn't marked is stored as 0 and not left invalid, or the list of marks would
        // be searched again at each painting.
        m_rowCache[idx] = found ? value : QVariant(0);
    }
    return cacheMarked(m_rowCache[idx]);
}

// Looks in the list of marks itself, so the answer doesn't depend on whether the row has been
// painted.
bool TfrGrid::SelectedRecMarked() const
{
    dataset::Query* q = qr();
    if (!m_marks || !q || !q->isActive() || q->recNo() == 0)
        return false;
    const QVariant value = q->value(RemSelByField);
    for (const QVariant& m : *m_marks)
        if (sameValue(m, value))
            return true;
    return false;
}

void TfrGrid::setSelectedRecMarked(bool v)
{
    // Only a difference toggles; asking for the state the row already has changes nothing.
    if (v != SelectedRecMarked())
        toggleCurrentMark();
}

// Callers have three shapes to handle: an invalid value for no marks, the bare value for one, and
// a list for two or more.
QVariant TfrGrid::SelectedValues() const
{
    if (!m_marks || m_marks->isEmpty())
        return {};
    if (m_marks->size() == 1)
        return m_marks->first();
    return QVariant(*m_marks);
}

void TfrGrid::setSelectedValueMem(const TArVar* values)
{
    // Null keeps the present marks, while an empty list removes them.
    if (!values)
        return;
    m_marks = *values;
    if (m_marks->isEmpty())
        m_marks.reset();
    // The cached answers belong to the old marks and must go before the repaint asks rowMarked
    // again.
    m_rowCache.clear();
    dbg->viewport()->update();
}

// Goes through the rows with toggleCurrentMark, so a row that was already marked loses its mark.
// The query ends on its first record.
void TfrGrid::SelectAll()
{
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return;
    q->disableControls();
    try {
        // Without this the rows not yet fetched would be left out, and rowCount below would not be
        // the final count.
        q->fetchAll();
        for (q->first(); !q->eof(); q->next()) {
            toggleCurrentMark();
            if (q->currentRow() + 1 >= q->rowCount())
                break;
        }
        q->first();
    } catch (...) {
        // The controls have to be switched on again on this way out too, or the grid would stay
        // frozen after an error.
        q->enableControls();
        throw;
    }
    q->enableControls();
}

void TfrGrid::CancelSelect(bool refresh)
{
    m_marks.reset();
    m_rowCache.clear();
    if (refresh)
        Refresh();
    dbg->viewport()->update();
}

void TfrGrid::paintCell(QStyleOptionViewItem& option, const QModelIndex& index)
{
    dataset::Query* q = qr();
    const bool current = q && index.row() == q->currentRow();
    if (current) {
        // The current row turns grey when the focus is in the window but outside this frame. With
        // no focused widget at all it keeps SelectedColor.
        const bool foreign = window()->focusWidget() && window()->focusWidget() != this &&
                             !isAncestorOf(window()->focusWidget());
        option.backgroundBrush = foreign ? QColor(128, 128, 128) : SelectedColor;
        option.palette.setColor(QPalette::Text, Qt::white);
        option.palette.setColor(QPalette::HighlightedText, Qt::white);
        option.palette.setColor(QPalette::Highlight, option.backgroundBrush.color());
    }
    // Comes after the current row's colours and replaces them, so a marked row stays recognisable
    // when it is current. Record numbers start at 1 and model rows at 0.
    if (m_marks && index.row() + 1 > 0 && rowMarked(index.row() + 1)) {
        option.backgroundBrush = current ? SelectedMarkColor : MarkedColor;
        option.palette.setColor(QPalette::Text, Qt::black);
        option.palette.setColor(QPalette::HighlightedText, Qt::black);
        option.palette.setColor(QPalette::Highlight, option.backgroundBrush.color());
    }
    // The handler runs last and so has the final word on the colours.
    if (GridOnDrawColumnCell)
        GridOnDrawColumnCell(option, index);
}

bool TfrGrid::keyDown(QKeyEvent* e)
{
    const bool ctrlOnly = e->modifiers() == Qt::ControlModifier;
    bool consumed = false;
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        toggleCurrentMark();
        dbg->viewport()->update();
        // Moving on after the mark lets repeated presses of Space mark a run of rows. On the last
        // row the query stays where it is.
        if (qr() && qr()->currentRow() + 1 < qr()->rowCount())
            qr()->next();
        consumed = true;
    } else if (e->key() == Qt::Key_A && ctrlOnly) {
        SelectAll();
        dbg->viewport()->update();
        consumed = true;
    } else if (e->key() == Qt::Key_Z && ctrlOnly) {
        CancelSelect(true);
        consumed = true;
    } else if (e->key() == Qt::Key_Menu) {
        pm->popup(QCursor::pos());
        consumed = true;
    }
    // The handler is called for the keys consumed above as well, after their work is done.
    if (GridOnKeyDown)
        GridOnKeyDown(dbg, e);
    return consumed;
}

bool TfrGrid::keyPress(QKeyEvent* e)
{
    if (GridOnKeyPress)
        GridOnKeyPress(dbg, e);
    const QString text = e->text();
    // These keys must not start a search: keyDown has its own use for Space, Ctrl+A and Ctrl+Z.
    if (text.isEmpty() || text == QStringLiteral(" ") || text == QChar(1) || text == QChar(26) || text == QChar(13))
        return false;
    if (!text.at(0).isPrint())
        return false;
    if (!CanFastFind || m_fastFindField.isEmpty() || FastFilterExceptFields.contains(m_fastFindField))
        return false;
    // The typed character is passed on as the start of the search text.
    if (FastFindWindow)
        FastFindWindow(FilterCaptionText + QStringLiteral(":   ") + m_fastFindCaption, text, this);
    return true;
}

void TfrGrid::mouseDown(QMouseEvent* e)
{
    if (IsTachScreen)
        return;
    // The anchor is the record current at this call. A pending range keeps its anchor until
    // mouseUp has used it.
    if (!RangePending && qr())
        RangeAnchor = qr()->recNo();
    if (e->modifiers() & Qt::ShiftModifier)
        RangePending = true;
    if (GridOnMouseDown)
        GridOnMouseDown(dbg, e);
}

void TfrGrid::mouseUp(QMouseEvent* e)
{
    if (IsTachScreen)
        return;
    dataset::Query* q = qr();
    const bool below = dbg->belowTitles(e->position().toPoint());
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier) && below) {
        toggleCurrentMark();
        dbg->viewport()->update();
    } else if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier) && hasRows() && RangePending &&
               below && q) {
        q->disableControls();
        const int current = q->recNo();
        try {
            // Walks from the current record to the anchor, both included. With the anchor at 3 and
            // the current record at 7 the step is -1 and rows 7, 6, 5, 4 and 3 are toggled; when
            // they are equal, one row is.
            const int step = RangeAnchor >= current ? 1 : -1;
            for (int r = current;; r += step) {
                // Ends the walk when a record can't be reached, as the anchor may no longer exist
                // and would then not stop the loop.
                if (!q->setRecNo(r))
                    break;
                toggleCurrentMark();
                if (r == RangeAnchor)
                    break;
            }
            q->setRecNo(current);
        } catch (...) {
        }
        q->enableControls();
        dbg->viewport()->update();
        RangePending = false;
        RangeAnchor = -1;
    }
    if (GridOnMouseUp)
        GridOnMouseUp(dbg, e);
}

void TfrGrid::dblClick()
{
    if (!hasRows())
        return;
    bool allow = true;
    if (GridOnDblClick)
        GridOnDblClick(this, allow);
    // The handler can withhold the edit by clearing allow, and a disabled acEdit is not triggered.
    if (allow && acEdit->isEnabled())
        acEdit->trigger();
}

}  // namespace tarvik::UfrGrid
