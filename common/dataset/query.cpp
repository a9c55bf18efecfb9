#include "common/dataset/query.h"

#include "common/dataset/update_sql.h"
#include "common/fbsql/blob.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/sql_params.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <algorithm>

namespace dataset {

namespace {

[[noreturn]] void clientError(const QString& text)
{
    fbsql::raise(fbsql::Error::client(text));
}

void fire(const DataSetEvent& e, Query& q)
{
    if (e)
        e(q);
}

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
    if (def.type == FieldType::String || def.type == FieldType::TextBlob) {
        const QString s = stored.toString();
        const QString w = wanted.toString();
        return options.testFlag(LocateOption::PartialKey) ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
    }
    const auto converted = tryToStorage(def, wanted);
    if (!converted)
        return false;
    const QVariant& w = *converted;
    if (def.isNumber())
        return def.type == FieldType::Float ? stored.toDouble() == w.toDouble() : stored.toLongLong() == w.toLongLong();
    if (isText(stored))
        return stored.toString().compare(w.toString(), cs) == 0;
    return stored == w;
}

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
        if (observed() && row == observed()->currentRow() && observed()->state() == State::Browse)
            m_changed();
    }
    void dataSetDestroyed() override
    {
        m_changed = [] {};
        m_gone();
    }

private:
    std::function<void()> m_changed;
    std::function<void()> m_gone;
};

}  // namespace

}  // namespace dataset

namespace dataset {

// Observers -------------------------------------------------------------------------

DataSetObserver::~DataSetObserver()
{
    observe(nullptr);
}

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
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

template <class F>
void Query::notify(F&& f)
{
    if (m_disableCount > 0 || m_observers.empty())
        return;
    // An observer may detach itself (or others) while it is told.
    const auto observers = m_observers;
    for (DataSetObserver* o : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end())
            f(*o);
    }
}

// Construction ------------------------------------------------------------------------

Query::Query(fbsql::Connection& connection) : m_connection(&connection) {}

Query::~Query()
{
    setMasterSource(nullptr);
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
    close();
    m_stmt.reset();
    m_tr = tr;
    if (m_ownedTr && m_ownedTr.get() != tr)
        m_ownedTr.reset();
}

void Query::setOwnedTransaction(std::unique_ptr<fbsql::Transaction> tr)
{
    fbsql::Transaction* raw = tr.get();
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
    close();
    m_stmt.reset();
    const QStringList oldNames = m_paramNames;
    const QVariantList oldValues = m_params;
    m_sql = sql;
    m_paramNames = fbsql::parameterNames(sql);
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
    if (master == m_master)
        return;
    if (master == this)
        clientError(QStringLiteral("A query cannot be its own master"));
    m_masterLink.reset();
    m_master = master;
    if (m_master) {
        m_masterLink = std::make_unique<MasterLink>([this] { masterChanged(); }, [this] { m_master = nullptr; });
        m_masterLink->observe(m_master);
    }
}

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
    if (!isActive() || !m_master || !m_master->isActive())
        return;
    close();
    open();
}

// Life cycle --------------------------------------------------------------------------

const std::shared_ptr<const Query::FieldList>& Query::noFields()
{
    static const std::shared_ptr<const FieldList> none = std::make_shared<const FieldList>();
    return none;
}

void Query::readFields()
{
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
    if (isActive())
        return;
    fire(events.beforeOpen, *this);
    fbsql::Transaction& tr = requireTransaction();
    if (m_sql.trimmed().isEmpty())
        clientError(QStringLiteral("The query has no SQL text"));
    if (!m_stmt || m_stmtTr != &tr || m_stmtGeneration != m_connection->generation()) {
        m_stmt.reset();
        m_stmt = std::make_unique<fbsql::Statement>(*m_connection, tr, m_sql, fbsql::Statement::Prepare::Cached);
        m_stmtTr = &tr;
        m_stmtGeneration = m_connection->generation();
    }
    bindMasterParams();
    m_stmt->bindAll(m_params);
    m_stmt->execute();
    m_cursorOpen = true;
    readFields();
    m_oldValues.clear();
    m_modified = false;
    try {
        fetchOne();
    } catch (...) {
        m_stmt->closeCursor();
        m_cursorOpen = false;
        throw;
    }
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
    readRecordFrom(st);
    st.closeCursor();
    const int row = m_cur;
    notify([row](DataSetObserver& o) { o.rowChanged(row); });
    return true;
}

void Query::appendRead(const fbsql::Statement& st)
{
    requireActive();
    checkBrowseMode();
    fetchAll();
    const int at = rowCount();
    m_rows.insertEmpty(at, m_nextRowId++);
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
        const int f = fieldIndex(st.column(c).alias);
        if (f < 0)
            continue;
        const FieldDef& d = m_fieldList->fields[static_cast<std::size_t>(f)];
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
    return m_fieldList->index.value(name.toUpper(), -1);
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

bool Query::currentWhole(int field, std::int64_t& value) const
{
    if (m_cur < 0 || m_cur >= rowCount() || field < 0 || field >= fieldCount())
        return false;
    return m_rows.wholeAt(m_cur, field, value);
}

void Query::setCell(int field, const QVariant& stored)
{
    requireEditing();
    m_rows.set(m_cur, field, stored);
    m_modified = true;
    notify([field](DataSetObserver& o) { o.fieldChanged(field); });
}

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

bool Query::fetchOne()
{
    if (!m_cursorOpen)
        return false;
    if (!m_tr->isActive()) {
        m_cursorOpen = false;
        clientError(QStringLiteral("The query's transaction ended before all its rows were read"));
    }
    if (!m_stmt->fetch()) {
        m_cursorOpen = false;
        m_rows.shrink();
        return false;
    }
    m_rows.appendFetched(m_nextRowId++, *m_stmt);
    return true;
}

int Query::fetchMore(int count)
{
    const int first = rowCount();
    int n = 0;
    while (n < count && fetchOne())
        ++n;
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
    for (int row = 0;; ++row) {
        if (row >= rowCount()) {
            const int first = rowCount();
            if (!fetchOne())
                return false;
            notify([first](DataSetObserver& o) { o.rowsFetched(first, first); });
        }
        bool all = true;
        for (std::size_t k = 0; k < idx.size() && all; ++k)
            all = matches(m_fieldList->fields[static_cast<std::size_t>(idx[k])], cell(row, idx[k]),
                          values[static_cast<qsizetype>(k)], options);
        if (all)
            return moveTo(row);
    }
}

// Editing -----------------------------------------------------------------------------

void Query::startNewRecord(int at)
{
    requireActive();
    if (!canModify())
        clientError(QStringLiteral("The query cannot be modified"));
    checkBrowseMode();
    fire(events.beforeInsert, *this);
    m_beforeInsert = bookmark();
    at = std::clamp(at, 0, rowCount());
    m_rows.insertEmpty(at, m_nextRowId++);
    m_cur = at;
    m_modified = false;
    m_state = State::Insert;
    notify([at](DataSetObserver& o) { o.rowInserted(at); });
    notify([at](DataSetObserver& o) { o.currentRowChanged(at); });
    notify([](DataSetObserver& o) { o.stateChanged(State::Insert); });
    if (events.onStateChange)
        events.onStateChange(*this, m_state);
    m_bof = m_eof = false;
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
    fetchAll();
    startNewRecord(rowCount());
}

void Query::insert()
{
    startNewRecord(std::max(m_cur, 0));
}

void Query::edit()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (!canModify())
        clientError(QStringLiteral("The query cannot be modified"));
    if (m_rows.empty()) {
        append();
        return;
    }
    fire(events.beforeEdit, *this);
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
    updateRecord();
    fire(events.beforePost, *this);
    const bool inserting = m_state == State::Insert;
    if (inserting && m_generator.moment == GeneratorLink::Moment::OnPost)
        applyGenerator();
    if (!m_update)
        clientError(QStringLiteral("The query cannot be modified"));
    m_update->apply(inserting ? UpdateSql::Kind::Insert : UpdateSql::Kind::Modify, *this);
    m_oldValues.clear();
    m_modified = false;
    setState(State::Browse);
    const int row = m_cur;
    notify([row](DataSetObserver& o) { o.rowChanged(row); });
    fire(events.afterPost, *this);
}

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
    m_update->apply(UpdateSql::Kind::Delete, *this);
    const int row = m_cur;
    removeRow(row);
    // The record after the deleted one becomes current, even when it is not fetched yet.
    if (row >= rowCount()) {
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
    if (m_generator.field.isEmpty() || m_generator.generator.isEmpty())
        return;
    if (m_generator.moment == GeneratorLink::Moment::OnServer)
        return;
    requireEditing();
    const int f = fieldIndex(m_generator.field);
    if (f < 0)
        clientError(QStringLiteral("Field '%1' not found").arg(m_generator.field));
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
