/*
 * Runs a select and keeps its rows in a buffer with one current record, which Field handles,
 * observers and detail queries read. setSql and the transaction setters prepare the ground, open()
 * binds the parameters, executes, reads the field list and fetches the first row, and close()
 * empties the buffer but keeps the statement for the next open. Changes to rows and state are
 * announced to observers, and callbacks in events run around the main steps. A detail query uses
 * the same observer path: a MasterLink watches the master and reopens the detail with new
 * parameter values.
 */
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

// Follows the master of a detail query.
class MasterLink : public DataSetObserver {
public:
    MasterLink(std::function<void()> changed, std::function<void()> gone)
        : m_changed(std::move(changed)), m_gone(std::move(gone))
    {
    }
    void dataSetReset() override { m_changed(); }
    void currentRowChanged(int) override { m_changed(); }
    void rowChanged(int row) override
    {
        // An edit in progress on the master does not reopen the detail; the change counts once the
        // master is back in browse state, and only for its current row.
        if (observed() && row == observed()->currentRow() && observed()->state() == State::Browse)
            m_changed();
    }
    void dataSetDestroyed() override
    {
        // The link object outlives its master, so the callback is emptied before the owner is told
        // to forget the master.
        m_changed = [] {};
        m_gone();
    }

private:
    std::function<void()> m_changed;
    std::function<void()> m_gone;
};

}  // namespace

// Observers -------------------------------------------------------------------------

DataSetObserver::~DataSetObserver()
{
    // Deregisters, so that the query is not left with a pointer to a destroyed observer.
    observe(nullptr);
}

// An observer follows at most one query: it leaves the old one before it joins the new one. Null
// just leaves.
void DataSetObserver::observe(Query* query)
{
    if (m_observed == query)
        return;
    if (m_observed)
        m_observed->removeObserver(this);
    m_observed = query;
    if (m_observed)
        m_observed->addObserver(this);
}

void Query::addObserver(DataSetObserver* o)
{
    m_observers.push_back(o);
}

void Query::removeObserver(DataSetObserver* o)
{
    // Drops every entry for the observer; one that is not in the list is ignored.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

// Construction ------------------------------------------------------------------------

Query::Query(fbsql::Connection& connection) : m_connection(&connection) {}

Query::~Query()
{
    // Leaves the master first, so that it cannot call back into a query that is being torn down.
    setMasterSource(nullptr);
    // Walks over a copy, because an observer may change the list while it is being told. Its
    // pointer is cleared beforehand, so a later observe() or its destructor does not reach back
    // into this query.
    for (DataSetObserver* o : std::vector<DataSetObserver*>(m_observers)) {
        o->m_observed = nullptr;
        o->dataSetDestroyed();
    }
    m_observers.clear();
    // The statement goes before an owned transaction, whose end action then runs.
    m_stmt.reset();
}

void Query::setTransaction(fbsql::Transaction* tr)
{
    if (tr == m_tr)
        return;
    // Open rows belong to the old transaction, so the query is closed before the switch.
    close();
    // The statement stays: it runs in any transaction of the attachment, and is given
    // this one when the query opens.
    m_stmtTr = nullptr;
    m_tr = tr;
    // An owned transaction is freed as soon as another one takes its place.
    if (m_ownedTr && m_ownedTr.get() != tr)
        m_ownedTr.reset();
}

void Query::setOwnedTransaction(std::unique_ptr<fbsql::Transaction> tr)
{
    fbsql::Transaction* raw = tr.get();
    // Must come before the move: setTransaction frees the previously owned transaction, and would
    // free the new one's predecessor too late if the member were overwritten first.
    setTransaction(raw);
    m_ownedTr = std::move(tr);
}

fbsql::Transaction& Query::requireTransaction() const
{
    if (!m_tr)
        clientError(QStringLiteral("The query has no transaction"));
    return *m_tr;
}

// SQL and parameters ------------------------------------------------------------------

void Query::setSql(const QString& sql)
{
    // Close and release come first, while the old text and its parameters are still in place; the
    // names and values are then copied so they can be carried over.
    close();
    m_stmt.reset();
    const QStringList oldNames = m_paramNames;
    const QVariantList oldValues = m_params;
    m_sql = sql;
    // A text the connection keeps prepared comes with its parameters: it is not read again.
    m_stmt = fbsql::Statement::takeKept(*m_connection, sql);
    m_stmtTr = nullptr;
    // Remembers the attachment the statement belongs to; open() compares it to notice a reconnect.
    m_stmtGeneration = m_connection->generation();
    m_paramNames = m_stmt ? m_stmt->textParamNames() : fbsql::parameterNames(sql);
    m_params = QVariantList(m_paramNames.size());
    // A rewritten text (a new sort order, a filter) keeps the values of its parameters.
    for (int i = 0; i < oldNames.size(); ++i)
        setParam(oldNames[i], oldValues[i]);
}

void Query::setParam(int position, const QVariant& value)
{
    if (position < 0 || position >= paramCount())
        clientError(QStringLiteral("Parameter index %1 out of range").arg(position));
    m_params[position] = value;
}

// Sets each place where the name occurs, ignoring case, and returns false when there is none.
// setSql relies on that to drop the values of parameters that the new text no longer has.
bool Query::setParam(const QString& name, const QVariant& value)
{
    bool found = false;
    for (int i = 0; i < m_paramNames.size(); ++i) {
        if (m_paramNames[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_params[i] = value;
            found = true;
        }
    }
    return found;
}

void Query::setParams(const QVariantList& values)
{
    // Surplus values are ignored, and parameters without a new value keep the one they had.
    const int n = std::min(paramCount(), static_cast<int>(values.size()));
    for (int i = 0; i < n; ++i)
        m_params[i] = values[i];
}

QVariant Query::param(const QString& name) const
{
    for (int i = 0; i < m_paramNames.size(); ++i) {
        if (m_paramNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return m_params[i];
    }
    return {};
}

QVariant Query::param(int position) const
{
    return position >= 0 && position < paramCount() ? m_params[position] : QVariant();
}

void Query::clearParams()
{
    for (auto& p : m_params)
        p = QVariant();
}

// Master and detail -------------------------------------------------------------------

void Query::setMasterSource(Query* master)
{
    // Setting the same master again changes nothing, and the link is not rebuilt.
    if (master == m_master)
        return;
    if (master == this)
        clientError(QStringLiteral("A query cannot be its own master"));
    m_masterLink.reset();
    m_master = master;
    if (m_master) {
        // When the master is destroyed the second callback only clears the pointer; the detail
        // keeps the rows it has.
        m_masterLink = std::make_unique<MasterLink>([this] { masterChanged(); }, [this] { m_master = nullptr; });
        m_masterLink->observe(m_master);
    }
}

// Fills the parameters that share a name with a master field and leaves the others as set by the
// caller. With no current master record, cell() returns an invalid value and the parameter becomes
// Null.
void Query::bindMasterParams()
{
    if (!m_master || !m_master->isActive())
        return;
    for (int i = 0; i < m_paramNames.size(); ++i) {
        const int f = m_master->fieldIndex(m_paramNames[i]);
        if (f >= 0)
            m_params[i] = storageToParam(m_master->fieldDef(f), m_master->cell(m_master->m_cur, f));
    }
}

void Query::masterChanged()
{
    // A detail that is closed stays closed; the next open() picks up the master's values by
    // itself.
    if (!isActive() || !m_master || !m_master->isActive())
        return;
    // The observers are told once, with the new rows in: a list of the lines lays itself
    // out once per move of its master, not for the empty list between.
    disableControls();
    try {
        close();
        open();
    } catch (...) {
        // Notifications must be switched on again on the failing path too, or the observers would
        // stay cut off.
        enableControls();
        throw;
    }
    enableControls();
}

// Life cycle --------------------------------------------------------------------------

const std::shared_ptr<const Query::FieldList>& Query::noFields()
{
    static const std::shared_ptr<const FieldList> none = std::make_shared<const FieldList>();
    return none;
}

void Query::readFields()
{
    // The field list is built once and kept on the statement, so a reopened statement reuses it.
    // The cast is unchecked: nothing but a FieldList may be stored there through setDerived.
    auto list = std::static_pointer_cast<const FieldList>(m_stmt->derived());
    if (!list) {
        auto built = std::make_shared<FieldList>();
        for (int i = 0; i < m_stmt->columnCount(); ++i) {
            FieldDef d = fieldDefFromColumn(m_stmt->column(i));
            built->index.insert(d.name.toUpper(), i);
            built->fields.push_back(std::move(d));
        }
        m_stmt->setDerived(built);
        list = std::move(built);
    }
    m_fieldList = std::move(list);
    m_rows.reset(m_fieldList->fields, *m_stmt);
}

void Query::open()
{
    // Opening an open query does nothing; a rerun takes close() first, or refresh().
    if (isActive())
        return;
    fire(events.beforeOpen, *this);
    fbsql::Transaction& tr = requireTransaction();
    // An empty text passes this test as blank too and is refused.
    if (std::all_of(m_sql.cbegin(), m_sql.cend(), [](QChar c) { return c.isSpace(); }))
        clientError(QStringLiteral("The query has no SQL text"));
    // A statement whose last run raised, or one of an earlier attachment, is prepared anew.
    if (!m_stmt || m_stmt->failed() || m_stmtGeneration != m_connection->generation()) {
        m_stmt.reset();
        m_stmt = std::make_unique<fbsql::Statement>(*m_connection, tr, m_sql, fbsql::Statement::Prepare::Cached);
        m_stmtTr = &tr;
        m_stmtGeneration = m_connection->generation();
    } else if (m_stmtTr != &tr) {
        // The prepared statement is kept and only moved to the current transaction.
        m_stmt->setTransaction(tr);
        m_stmtTr = &tr;
    }
    // Runs after the statement is ready and just before binding, so the master's present values
    // win over those set earlier.
    bindMasterParams();
    m_stmt->bindAll(m_params);
    m_stmt->execute();
    m_cursorOpen = true;
    readFields();
    m_oldValues.clear();
    m_modified = false;
    try {
        // Fetches one row ahead to know whether the result is empty. The state is still inactive
        // here, so a failure closes the cursor and leaves the query not open.
        fetchOne();
    } catch (...) {
        m_stmt->closeCursor();
        m_cursorOpen = false;
        throw;
    }
    // An empty result has no current record (-1) and is at its beginning and end at once;
    // otherwise the first row is current.
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notify([](DataSetObserver& o) { o.dataSetAboutToReset(); });
    m_state = State::Browse;
    notify([](DataSetObserver& o) { o.dataSetReset(); });
    if (events.onStateChange)
        events.onStateChange(*this, m_state);
    fire(events.afterOpen, *this);
    fire(events.afterScroll, *this);
}

void Query::close()
{
    if (!isActive())
        return;
    fire(events.beforeClose, *this);
    // Sent while the rows are still there, and paired with dataSetReset once they are gone.
    notify([](DataSetObserver& o) { o.dataSetAboutToReset(); });
    if (m_stmt)
        m_stmt->closeCursor();
    m_cursorOpen = false;
    m_rows.clear();
    m_fieldList = noFields();
    m_oldValues.clear();
    m_modified = false;
    m_cur = -1;
    m_eof = m_bof = true;
    m_state = State::Inactive;
    notify([](DataSetObserver& o) { o.dataSetReset(); });
    if (events.onStateChange)
        events.onStateChange(*this, m_state);
    fire(events.afterClose, *this);
}

// Runs the statement again and returns to the same row number, not to the same record: if rows
// were added or removed before it, another record may be current.
void Query::refresh()
{
    requireActive();
    checkBrowseMode();
    fire(events.beforeRefresh, *this);
    const int row = m_cur;
    disableControls();
    try {
        close();
        open();
        if (row > 0) {
            // Only the first row is in after open(), so rows are fetched until the old position
            // exists or the result ends. With row 300 and 200 rows left, the last one, 199,
            // becomes current.
            while (rowCount() <= row && fetchOne()) {
            }
            m_cur = std::min(row, rowCount() - 1);
            m_bof = m_cur <= 0;
            m_eof = m_rows.empty();
        }
    } catch (...) {
        enableControls();
        throw;
    }
    enableControls();
    fire(events.afterRefresh, *this);
}

// Reads the current record again with the update object's refresh statement. Returns false when
// there is no current record or when the statement finds no row; the buffer is then left as it
// was.
bool Query::refreshRecord()
{
    requireActive();
    checkBrowseMode();
    if (m_cur < 0)
        return false;
    if (!m_update || m_update->refreshSql().trimmed().isEmpty())
        clientError(QStringLiteral("The query has no refresh statement"));
    fbsql::Statement st(*m_connection, m_update->transactionFor(*this), m_update->refreshSql(),
                        fbsql::Statement::Prepare::Cached);
    UpdateSql::bindFromRecord(st, *this);
    st.execute();
    if (!st.fetch())
        return false;
    // The values go straight into the buffer, without entering edit state or marking the record as
    // modified.
    readRecordFrom(st);
    st.closeCursor();
    const int row = m_cur;
    notify([row](DataSetObserver& o) { o.rowChanged(row); });
    return true;
}

// Adds the row that a statement has already fetched as the new last record and makes it current.
void Query::appendRead(const fbsql::Statement& st)
{
    requireActive();
    checkBrowseMode();
    // The remaining rows are fetched first; otherwise later fetches would land behind the appended
    // row, which would then no longer be last.
    fetchAll();
    const int at = rowCount();
    m_rows.insertEmpty(at, m_nextRowId++);
    // readRecordFrom writes to the current row, so the position moves before the values are read.
    // Observers are told afterwards and find the row filled.
    m_cur = at;
    readRecordFrom(st);
    m_bof = m_eof = false;
    notify([at](DataSetObserver& o) { o.rowInserted(at); });
    notify([at](DataSetObserver& o) { o.currentRowChanged(at); });
    fire(events.afterScroll, *this);
}

void Query::readRecordFrom(const fbsql::Statement& st)
{
    for (int c = 0; c < st.columnCount(); ++c) {
        // Columns are matched by name, not position, so the statement may list them in another
        // order or return just some. Fields it does not return keep their values.
        const int f = fieldIndex(st.column(c).alias);
        if (f < 0)
            continue;
        const FieldDef& d = m_fieldList->fields[static_cast<std::size_t>(f)];
        // A scaled numeric travels as exact text, which avoids rounding through a double.
        const auto dec = d.type == FieldType::Numeric ? st.decimal(c) : std::nullopt;
        m_rows.set(m_cur, f, toStorage(d, dec ? QVariant(decimalToString(*dec)) : st.value(c)));
    }
}

void Query::requireActive() const
{
    if (!isActive())
        clientError(QStringLiteral("The query is not open"));
}

void Query::requireEditing() const
{
    if (m_state != State::Edit && m_state != State::Insert)
        clientError(QStringLiteral("The query is not in edit or insert state"));
}

// Does nothing when the state is unchanged; otherwise observers hear of it before the
// onStateChange callback.
void Query::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    notify([s](DataSetObserver& o) { o.stateChanged(s); });
    if (events.onStateChange)
        events.onStateChange(*this, s);
}

// Fields ------------------------------------------------------------------------------

int Query::fieldIndex(const QString& name) const
{
    // Names are kept upper-cased, as callers mostly write them: those are found without
    // making an upper-cased copy.
    const auto& index = m_fieldList->index;
    const auto it = index.constFind(name);
    if (it != index.cend())
        return it.value();
    return index.value(name.toUpper(), -1);
}

Field Query::field(int index)
{
    if (index < 0 || index >= fieldCount())
        clientError(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(this, index);
}

Field Query::field(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        clientError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, i);
}

std::optional<Field> Query::findField(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return Field(this, i);
}

// Returns the stored form, with scaled numerics as raw integers; a position outside the buffer
// gives an invalid QVariant. A blob is read from the database when first asked for and then
// written back to the buffer, so this const method can change m_rows and needs the transaction in
// that case.
QVariant Query::cell(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount())
        return {};
    if (!m_rows.isUnreadBlob(row, field))
        return m_rows.get(row, field);
    QVariant v = m_rows.get(row, field);
    resolve(v, field);
    m_rows.set(row, field, v);
    return v;
}

// Replaces a blob reference by its contents, decoded as UTF-8 for text blobs; other values pass
// untouched.
void Query::resolve(QVariant& value, int field) const
{
    if (value.typeId() != qMetaTypeId<BlobRef>())
        return;
    const QByteArray bytes = fbsql::blob::read(requireTransaction(), value.value<BlobRef>().id);
    if (fieldDef(field).type == FieldType::TextBlob)
        value = QString::fromUtf8(bytes);
    else
        value = bytes;
}

QVariant Query::currentCell(int field) const
{
    return cell(m_cur, field);
}

// Gives the value as callers see it, with a scaled numeric as double. The first branch lets the
// buffer answer directly; an unread blob has to go through cell() to be loaded.
QVariant Query::currentValue(int field) const
{
    if (m_cur >= 0 && m_cur < rowCount() && field >= 0 && field < m_rows.columnCount() &&
        !m_rows.isUnreadBlob(m_cur, field))
        return m_rows.valueAt(m_cur, field);
    const FieldDef& d = fieldDef(field);
    if (m_cur < 0 || m_cur >= rowCount())
        return {};
    if (m_rows.isUnreadBlob(m_cur, field))
        return fromStorage(d, cell(m_cur, field));
    if (d.type == FieldType::Numeric)
        return fromStorage(d, m_rows.get(m_cur, field));
    return m_rows.get(m_cur, field);
}

// False means that no direct text is available, as with no current record; Field::asString then
// takes its general path.
bool Query::currentText(int field, QString& text) const
{
    if (m_cur < 0 || m_cur >= rowCount() || field < 0 || field >= fieldCount())
        return false;
    return m_rows.textAt(m_cur, field, text);
}

// Expects a value already in stored form, as Field::setValue and Field::setDecimal supply it;
// nothing is converted or checked here.
void Query::setCell(int field, const QVariant& stored)
{
    requireEditing();
    m_rows.set(m_cur, field, stored);
    m_modified = true;
    notify([field](DataSetObserver& o) { o.fieldChanged(field); });
}

// The value before the edit began. During an edit it comes from the saved copy, where a blob
// reference is resolved in place and so read once. A record being inserted has no old values, and
// in other states the old value is the current one.
QVariant Query::oldCell(int field) const
{
    if (m_state == State::Edit && field >= 0 && field < static_cast<int>(m_oldValues.size())) {
        QVariant& old = m_oldValues[static_cast<std::size_t>(field)];
        resolve(old, field);
        return old;
    }
    if (m_state == State::Insert)
        return {};
    return cell(m_cur, field);
}

QVariant Query::oldValue(int field) const
{
    return fromStorage(fieldDef(field), oldCell(field));
}

// Fetching ----------------------------------------------------------------------------

}  // namespace dataset
