// The grid frame's fast find: the filter a typed text makes on a column, and the filter
// editor.
#include "tarvik/forms/UfrGrid.h"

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

namespace {

// Doubling each apostrophe keeps the typed text inside one SQL string: O'Neil becomes 'O''Neil'.
QString quotedLiteral(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace

// ---- fast find -----------------------------------------------------------------------

QString TfrGrid::checkedFieldName(const QString& field) const
{
    // Returns an empty name when the query is closed or lacks the field; FastFilterCondition then
    // yields no condition.
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return QString();
    const int i = q->fieldIndex(field);
    if (i < 0)
        return QString();
    // The spelling comes from the query's own definition, not from the caller. ORDER_ID passes as
    // it is, while a name such as Order Id needs double quotes to stand in SQL.
    const QString name = q->fieldDef(i).name;
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch())
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// With field NAME, typed text ab and anyEntry set, the result is " where upper(NAME) like
// upper('%ab%')"; without anyEntry the leading % is left out, so only values starting with ab
// match. The field goes in unquoted, so pass it through checkedFieldName first.
QString TfrGrid::FastFilterCondition(const QString& field, const QString& typed, bool anyEntry)
{
    if (typed.isEmpty() || field.isEmpty())
        return QString();
    QString condition = QStringLiteral(" where upper(") + field + QStringLiteral(") like upper(") +
                        quotedLiteral((anyEntry ? QStringLiteral("%") : QString()) + typed + QStringLiteral("%")) +
                        QLatin1Char(')');
    condition.remove(QLatin1Char('\r'));
    condition.remove(QChar(14));
    return condition;
}

QString TfrGrid::FilteredSelect(const QString& select, const QString& condition)
{
    // A stored select may end with its own order: the condition must come before it (an
    // order inside a subquery is no end of the select).
    const OrderByClause order = TrailingOrderBy(select);
    if (order.start < 0)
        return select + condition;
    // Trailing blanks and line ends are trimmed so the condition joins the head directly: "select
    // * from T\norder by ID" becomes "select * from T where ...\norder by ID".
    QString head = select.left(order.start);
    while (head.endsWith(QLatin1Char('\n')) || head.endsWith(QLatin1Char(' ')))
        head.chop(1);
    return head + condition + QLatin1Char('\n') + select.mid(order.start);
}

void TfrGrid::setFastFindFieldFromGrid()
{
    // Clearing first means no earlier column survives when the grid has none selected;
    // ExecFastFilter does nothing while the field is empty.
    m_fastFindField.clear();
    m_fastFindCaption.clear();
    if (qr() && qr()->isActive() && !dbg->selectedFieldName().isEmpty()) {
        m_fastFindField = dbg->selectedFieldName();
        m_fastFindCaption = dbg->selectedFieldCaption();
    }
}

void TfrGrid::ExecFastFilter(const QString& filter, bool fromBegin)
{
    dataset::Query* q = qr();
    if (m_fastFindField.isEmpty() || !q)
        return;
    // A nonzero type moves to a matching row among the existing rows; zero rereads the list with a
    // condition.
    if (FastFindType != 0) {
        q->disableControls();
        // The handler is taken off so that the moves made by the search do not fire it; it is put
        // back below and AfterScroll is called once for the final row.
        auto afterScroll = std::move(q->events.afterScroll);
        q->events.afterScroll = nullptr;
        try {
            const QString needle = filter.toUpper();
            auto search = [&](bool fromFirst) {
                const int remembered = q->currentRow();
                const int start = fromFirst ? 0 : remembered + 1;
                const int field = q->fieldIndex(m_fastFindField);
                for (int row = start; field >= 0; ++row) {
                    // Rows are fetched in blocks as the scan reaches the end of those loaded, so a
                    // match further down is still found.
                    if (row >= q->rowCount() && (q->allFetched() || q->fetchMore(256) == 0))
                        break;
                    const QString text = q->cellText(row, field).toUpper();
                    if (SearchAnyEntry ? text.contains(needle) : text.startsWith(needle)) {
                        q->moveTo(row);
                        return true;
                    }
                }
                // A failed pass returns to its starting row, from which the second pass computes
                // its own start.
                q->moveTo(remembered);
                return false;
            };
            // From row 7 with fromBegin false, rows 8 onward are tried first, then the search
            // wraps to row 0.
            if (!search(fromBegin))
                search(!fromBegin);
        } catch (...) {
            // Locate errors leave the position where the walk left it.
        }
        q->events.afterScroll = std::move(afterScroll);
        if (AfterScroll)
            AfterScroll(*q);
        q->enableControls();
        dbg->scrollTo(dbg->model()->index(q->currentRow(), std::max(0, dbg->currentIndex().column())),
                      QAbstractItemView::PositionAtTop);
        return;
    }
    QString condition = FastFilterCondition(checkedFieldName(m_fastFindField), filter, SearchAnyEntry);
    // The hook gets the condition by reference and can replace it. An empty filter skips it,
    // leaving no condition, so the refresh reads the full list.
    if (!filter.isEmpty() && OnBeforeFastFind)
        OnBeforeFastFind(condition, m_fastFindField, filter, SearchAnyEntry ? QStringLiteral("%") : QString());
    // The condition is held only while Refresh runs and is cleared on each way out, so it does not
    // carry over to a later refresh.
    m_pendingCondition = condition;
    try {
        Refresh();
    } catch (...) {
        // A condition the database refuses is dropped and the plain list read again.
        m_pendingCondition.clear();
        try {
            Refresh();
        } catch (...) {
            m_pendingCondition.clear();
            throw;
        }
    }
    m_pendingCondition.clear();
}

QString TfrGrid::DynFilter()
{
    // Reading the filter also empties it, so a second call returns an empty string until the
    // editor is accepted again.
    QString f = m_dynFilter;
    m_dynFilter.clear();
    return f;
}

void TfrGrid::ExecFilterEditor()
{
    if (!FilterEditor)
        return;
    QDialog* editor = FilterEditor(this);
    editor->setProperty("ForGrid", true);
    if (editor->exec() == QDialog::Accepted) {
        QString text;
        // The editor is known only as a QDialog, so GetFilter is looked up by name and must be
        // invokable without arguments. If it is absent, the text stays empty and the list is still
        // refreshed.
        const int method = editor->metaObject()->indexOfMethod("GetFilter()");
        if (method >= 0)
            QMetaObject::invokeMethod(editor, "GetFilter", Qt::DirectConnection, Q_RETURN_ARG(QString, text));
        m_dynFilter = text;
        delete editor;
        Refresh();
        return;
    }
    delete editor;
}

}  // namespace tarvik::UfrGrid
