// Editing: new records, edits, posting, cancelling, deleting and the generator key.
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

// Both append and insert end here. The new row goes into the buffer at once, but nothing is
// written to the database until post.
void Query::startNewRecord(int at)
{
    requireActive();
    if (!canModify())
        clientError(QStringLiteral("The query cannot be modified"));
    checkBrowseMode();
    fire(events.beforeInsert, *this);
    // Taken while m_cur still points at the old record, so that cancel can return to it even
    // though the new row shifts its index.
    m_beforeInsert = bookmark();
    // Clamped only now, because a beforeInsert handler may have changed the number of rows.
    at = std::clamp(at, 0, rowCount());
    m_rows.insertEmpty(at, m_nextRowId++);
    m_cur = at;
    m_modified = false;
    // Assigned directly, not through setState, so that observers hear of the new row and the new
    // position before the change of state.
    m_state = State::Insert;
    notify([at](DataSetObserver& o) { o.rowInserted(at); });
    notify([at](DataSetObserver& o) { o.currentRowChanged(at); });
    notify([](DataSetObserver& o) { o.stateChanged(State::Insert); });
    if (events.onStateChange)
        events.onStateChange(*this, m_state);
    m_bof = m_eof = false;
    // Runs before the generator, so a key set by the handler is kept: applyGenerator skips a field
    // that already has a value.
    fire(events.onNewRecord, *this);
    if (m_generator.moment == GeneratorLink::Moment::OnNewRecord)
        applyGenerator();
    // Defaults alone do not make the record worth posting.
    m_modified = false;
    fire(events.afterInsert, *this);
    fire(events.afterScroll, *this);
}

void Query::append()
{
    requireActive();
    // The end of the buffer must be the end of the result. With 50 of 200 rows fetched, the new
    // record goes to index 200, not 50.
    fetchAll();
    startNewRecord(rowCount());
}

void Query::insert()
{
    // In an empty query m_cur is -1, which becomes row 0.
    startNewRecord(std::max(m_cur, 0));
}

void Query::edit()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (!canModify())
        clientError(QStringLiteral("The query cannot be modified"));
    // With no record to edit, the query ends up in Insert state, and the edit events do not fire.
    if (m_rows.empty()) {
        append();
        return;
    }
    fire(events.beforeEdit, *this);
    // A copy of the whole row, which cancel writes back.
    m_oldValues = m_rows.rowValues(m_cur);
    m_modified = false;
    setState(State::Edit);
    fire(events.afterEdit, *this);
}

void Query::updateRecord()
{
    requireEditing();
    notify([](DataSetObserver& o) { o.updateData(); });
}

void Query::post()
{
    requireActive();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Controls write their pending input first, so beforePost handlers see the final values.
    updateRecord();
    fire(events.beforePost, *this);
    const bool inserting = m_state == State::Insert;
    if (inserting && m_generator.moment == GeneratorLink::Moment::OnPost)
        applyGenerator();
    if (!m_update)
        clientError(QStringLiteral("The query cannot be modified"));
    // If this throws, the lines below are skipped: the record keeps its state and old values, and
    // can still be corrected or cancelled.
    m_update->apply(inserting ? UpdateSql::Kind::Insert : UpdateSql::Kind::Modify, *this);
    m_oldValues.clear();
    m_modified = false;
    setState(State::Browse);
    const int row = m_cur;
    notify([row](DataSetObserver& o) { o.rowChanged(row); });
    fire(events.afterPost, *this);
}

// Leaves m_cur and the state alone; callers must reposition afterwards.
void Query::removeRow(int row)
{
    notify([row](DataSetObserver& o) { o.rowAboutToBeRemoved(row); });
    m_rows.remove(row);
    notify([row](DataSetObserver& o) { o.rowRemoved(row); });
}

void Query::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    fire(events.beforeCancel, *this);
    const int row = m_cur;
    if (m_state == State::Insert) {
        m_modified = false;
        m_state = State::Browse;
        removeRow(row);
        // Appending to five rows from row 2 returns to row 2. If the query was empty before the
        // insert, the fallback gives min(0, -1) = -1, no record.
        int back = rowOf(m_beforeInsert);
        if (back < 0)
            back = std::min(row, rowCount() - 1);
        m_cur = -2;  // so that the move below is reported
        scrollTo(back);
        m_eof = m_rows.empty();
        m_bof = back <= 0;
        notify([](DataSetObserver& o) { o.stateChanged(State::Browse); });
        if (events.onStateChange)
            events.onStateChange(*this, m_state);
    } else {
        m_rows.setRowValues(row, m_oldValues);
        m_oldValues.clear();
        m_modified = false;
        setState(State::Browse);
        notify([row](DataSetObserver& o) { o.rowChanged(row); });
    }
    fire(events.afterCancel, *this);
}

void Query::deleteRecord()
{
    requireActive();
    // An unposted record exists only in the buffer, so dropping it needs no statement.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_rows.empty())
        clientError(QStringLiteral("There is no record to delete"));
    if (!m_update)
        clientError(QStringLiteral("The query cannot be modified"));
    fire(events.beforeDelete, *this);
    // Runs while the row is still current in the buffer; if it throws, the row stays.
    m_update->apply(UpdateSql::Kind::Delete, *this);
    const int row = m_cur;
    removeRow(row);
    // The record after the deleted one becomes current, even when it is not fetched yet.
    if (row >= rowCount()) {
        // Deleting row 9 of 10 fetched rows leaves 9, so one more is fetched to take index 9. If
        // there is none, min(9, 8) below selects the previous record.
        const int first = rowCount();
        if (fetchOne())
            notify([first](DataSetObserver& o) { o.rowsFetched(first, first); });
    }
    m_cur = -2;
    scrollTo(std::min(row, rowCount() - 1));
    m_eof = m_rows.empty();
    m_bof = m_cur <= 0;
    fire(events.afterDelete, *this);
    fire(events.afterScroll, *this);
}

void Query::enableControls()
{
    // A call without a matching disableControls is ignored, so the count cannot go negative here.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount > 0)
        return;
    notify([](DataSetObserver& o) { o.dataSetAboutToReset(); });
    notify([](DataSetObserver& o) { o.dataSetReset(); });
}

// Generator ---------------------------------------------------------------------------

void Query::applyGenerator()
{
    // A default link has empty names, so queries without a generator leave here, before the
    // editing check could raise an error.
    if (m_generator.field.isEmpty() || m_generator.generator.isEmpty())
        return;
    if (m_generator.moment == GeneratorLink::Moment::OnServer)
        return;
    requireEditing();
    const int f = fieldIndex(m_generator.field);
    if (f < 0)
        clientError(QStringLiteral("Field '%1' not found").arg(m_generator.field));
    // An existing key is kept, and no generator value is used up.
    if (currentCell(f).isValid())
        return;
    // The name is bound, never spliced into the text.
    fbsql::Statement st(*m_connection, requireTransaction(), QStringLiteral("select ID from GEN_ID_EX(:NAME)"),
                        fbsql::Statement::Prepare::Cached);
    st.bind(0, m_generator.generator);
    st.execute();
    if (!st.fetch() || st.isNull(0))
        clientError(QStringLiteral("Generator %1 gave no value").arg(m_generator.generator));
    const qlonglong id = st.value(0).toLongLong();
    st.closeCursor();
    Field(this, f).setValue(QVariant::fromValue(id));
}

}  // namespace dataset
