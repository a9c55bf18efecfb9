// Fetching, moving through the rows, bookmarks and locating a row by its values.
#include "common/dataset/query.h"
#include "common/dataset/query_shared.h"

#include "common/dataset/update_sql.h"
#include "common/fbsql/blob.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/sql_params.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <algorithm>

namespace dataset {

using namespace detail;

namespace {

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

// Null equals only Null; texts compare as texts (by the options), numbers as numbers.
bool matches(const FieldDef& def, const QVariant& stored, const QVariant& wanted, LocateOptions options)
{
    if (!stored.isValid() || !wanted.isValid())
        return !stored.isValid() && !wanted.isValid();
    const Qt::CaseSensitivity cs =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // PartialKey makes this a prefix test, so a wanted "Ab" finds "Abel".
    if (def.type == FieldType::String || def.type == FieldType::TextBlob) {
        const QString s = stored.toString();
        const QString w = wanted.toString();
        return options.testFlag(LocateOption::PartialKey) ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
    }
    // The wanted value is first brought to the field's storage form so that like is compared with
    // like; one that cannot be converted matches no row instead of raising an error.
    const auto converted = tryToStorage(def, wanted);
    if (!converted)
        return false;
    const QVariant& w = *converted;
    // Numbers other than Float compare as 64-bit integers, which stay exact where doubles above
    // 2^53 would make neighbours equal.
    if (def.isNumber())
        return def.type == FieldType::Float ? stored.toDouble() == w.toDouble() : stored.toLongLong() == w.toLongLong();
    if (isText(stored))
        return stored.toString().compare(w.toString(), cs) == 0;
    return stored == w;
}

}  // namespace

// Moves one row from the open cursor to the end of the buffer; false once the rows are used up or
// no cursor is open. Observers are not told here: the callers announce the rows, singly or as one
// range.
bool Query::fetchOne()
{
    if (!m_cursorOpen)
        return false;
    if (!m_tr->isActive()) {
        // Cleared before the error is raised, so a later call returns false instead of raising
        // again.
        m_cursorOpen = false;
        clientError(QStringLiteral("The query's transaction ended before all its rows were read"));
    }
    if (!m_stmt->fetch()) {
        m_cursorOpen = false;
        m_rows.shrink();
        return false;
    }
    // Ids go up by one per fetched row, which lets the buffer keep just the first of an unbroken
    // run.
    m_rows.appendFetched(m_nextRowId++, *m_stmt);
    return true;
}

int Query::fetchMore(int count)
{
    const int first = rowCount();
    int n = 0;
    while (n < count && fetchOne())
        ++n;
    // One call covers the batch: 50 rows added to 100 are announced as rows 100 to 149.
    if (n > 0)
        notify([first, n](DataSetObserver& o) { o.rowsFetched(first, first + n - 1); });
    return n;
}

void Query::fetchAll()
{
    const int first = rowCount();
    while (fetchOne()) {
    }
    const int last = rowCount() - 1;
    if (last >= first)
        notify([first, last](DataSetObserver& o) { o.rowsFetched(first, last); });
}

// Navigation --------------------------------------------------------------------------

void Query::checkBrowseMode()
{
    // An open edit is settled before the current row moves: updateRecord runs first, and
    // m_modified is read after it to choose between post and cancel.
    if (m_state == State::Edit || m_state == State::Insert) {
        updateRecord();
        if (m_modified)
            post();
        else
            cancel();
    }
}

void Query::scrollTo(int row)
{
    const int old = m_cur;
    m_cur = row;
    if (old != row)
        notify([row](DataSetObserver& o) { o.currentRowChanged(row); });
}

void Query::first()
{
    requireActive();
    checkBrowseMode();
    fire(events.beforeScroll, *this);
    scrollTo(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
    fire(events.afterScroll, *this);
}

void Query::last()
{
    requireActive();
    checkBrowseMode();
    fire(events.beforeScroll, *this);
    // The last row is known only when the cursor is used up, so the remaining rows are read first;
    // an empty result then gives row -1.
    fetchAll();
    scrollTo(rowCount() - 1);
    m_eof = true;
    m_bof = m_rows.empty();
    fire(events.afterScroll, *this);
}

void Query::next()
{
    requireActive();
    checkBrowseMode();
    // At the last buffered row a single row more is read: with 10 rows held and row 9 current, a
    // successful fetch makes row 10 the next one.
    if (m_cur + 1 >= rowCount()) {
        const int first = rowCount();
        if (fetchOne())
            notify([first](DataSetObserver& o) { o.rowsFetched(first, first); });
    }
    if (m_cur + 1 < rowCount()) {
        fire(events.beforeScroll, *this);
        scrollTo(m_cur + 1);
        m_bof = false;
        m_eof = false;
        fire(events.afterScroll, *this);
    } else {
        m_eof = true;
        m_bof = m_rows.empty();
    }
}

void Query::prior()
{
    requireActive();
    checkBrowseMode();
    if (m_cur > 0) {
        fire(events.beforeScroll, *this);
        scrollTo(m_cur - 1);
        m_bof = false;
        m_eof = false;
        fire(events.afterScroll, *this);
    } else {
        m_bof = true;
        m_eof = m_rows.empty();
    }
}

bool Query::moveTo(int row)
{
    requireActive();
    // Rows are read until the wanted one is in the buffer or the cursor runs out; a negative row
    // skips the loop and fails below.
    while (row >= rowCount() && row >= 0) {
        const int first = rowCount();
        if (!fetchOne())
            break;
        notify([first](DataSetObserver& o) { o.rowsFetched(first, first); });
    }
    if (row < 0 || row >= rowCount())
        return false;
    if (row == m_cur)
        return true;
    checkBrowseMode();
    // Posting may have dropped or moved rows.
    if (row >= rowCount())
        return false;
    fire(events.beforeScroll, *this);
    scrollTo(row);
    m_bof = m_eof = false;
    fire(events.afterScroll, *this);
    return true;
}

Bookmark Query::bookmark() const
{
    if (m_cur < 0 || m_cur >= rowCount())
        return {};
    // The row's id, not its position, so the bookmark still finds the row after others are
    // inserted or removed before it.
    return Bookmark(m_rows.id(m_cur));
}

int Query::rowOf(const Bookmark& b) const
{
    if (!b.isValid())
        return -1;
    return m_rows.rowOf(b.m_id);
}

bool Query::gotoBookmark(const Bookmark& b)
{
    requireActive();
    // Looked up twice: a bookmark with no row returns before an open edit is ended, and ending the
    // edit may shift or drop rows, so the first position cannot be reused.
    const int row = rowOf(b);
    if (row < 0)
        return false;
    checkBrowseMode();
    return moveTo(rowOf(b));
}

bool Query::locate(const QString& fields, const QVariantList& values, LocateOptions options)
{
    requireActive();
    checkBrowseMode();
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        clientError(QStringLiteral("Locate needs one value per field"));
    std::vector<int> idx;
    for (const QString& n : names)
        idx.push_back(field(n.trimmed()).index());
    // Scans from row 0 whatever the current row is, reading more rows as it goes; a miss has
    // therefore read the whole result, and the scan itself does not move the current row.
    for (int row = 0;; ++row) {
        if (row >= rowCount()) {
            const int first = rowCount();
            if (!fetchOne())
                return false;
            notify([first](DataSetObserver& o) { o.rowsFetched(first, first); });
        }
        // Stays true when no fields were named, so an empty field list finds the first row.
        bool all = true;
        for (std::size_t k = 0; k < idx.size() && all; ++k)
            all = matches(m_fieldList->fields[static_cast<std::size_t>(idx[k])], cell(row, idx[k]),
                          values[static_cast<qsizetype>(k)], options);
        if (all)
            return moveTo(row);
    }
}

// Editing -----------------------------------------------------------------------------

}  // namespace dataset
