/*
 * Fills the in-memory caches from the database in a fixed sequence of steps and answers reads from
 * them. Init runs the load on the calling thread; Start runs it on m_loader and remembers the
 * caller as the starter. The loader queues status texts and errors in m_reports and counts
 * finished steps in m_stepsDone, both under m_mutex, and m_changed wakes the waiting threads.
 * Reads wait just for the steps behind their cache, and the starter passes queued reports to the
 * sinks while it waits. Finish on the starter joins the thread and ends the loading state.
 */
#include "tarvik/core/fire_data.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/session.h"

#include <QDir>
#include <QScopeGuard>

namespace tarvik {

namespace {
// A failure of the loading that is not the database's: it stops the remaining steps.
struct StopLoading {};
}  // namespace

TFireData& FireData()
{
    // Built on the first call, which C++ makes thread-safe, and destroyed at program exit, where
    // the destructor waits for a load still running.
    static TFireData data;
    return data;
}

TFireData::TFireData() = default;

TFireData::~TFireData()
{
    // Destroying a std::thread that is still joinable calls std::terminate, and the loader uses
    // the members until it ends.
    if (m_loader.joinable())
        m_loader.join();
}

void TFireData::setStatus(const QString& s) const
{
    if (m_status)
        m_status(s);
}

void TFireData::setKeepConnection(bool keep)
{
    // The loader reads the flag under the same mutex at the end of its load, so a change made
    // before that point still counts.
    const std::lock_guard lock(m_mutex);
    m_keepConnection = keep;
}

void TFireData::Init() { Init(QDir::current().filePath(QString::fromLatin1(SettingsFileName))); }

void TFireData::Init(const QString& settingsPath)
{
    Finish();
    load(settingsPath);
}

void TFireData::Start() { Start(QDir::current().filePath(QString::fromLatin1(SettingsFileName))); }

void TFireData::Start(const QString& settingsPath)
{
    // The fields below are reset without a lock, which works because Finish has joined any earlier
    // loader and the new one does not exist yet.
    Finish();
    m_reports.clear();
    m_loaded = false;
    m_stepsDone.store(0, std::memory_order_release);
    m_abandoned.store(false, std::memory_order_release);
    m_onLoader = true;
    m_starter = std::this_thread::get_id();
    // Set before the thread exists, so a read right after Start already waits instead of finding
    // an empty cache.
    m_loading.store(true, std::memory_order_release);
    m_loader = std::thread([this, settingsPath] {
        {
            // The error windows belong to the thread that started the load: its errors
            // go there as reports, past the error hook.
            const fbsql::HeldErrors held;
            load(settingsPath);
        }
        {
            // Together with the end, so that a release meanwhile is never missed. Steps
            // left out (a failed attachment, a stop) are over too: their caches stay empty.
            const std::lock_guard lock(m_mutex);
            m_stepsDone.store(AllStepsRead, std::memory_order_release);
            if (!m_keepConnection)
                closeConnection();
            m_loaded = true;
        }
        m_changed.notify_all();
    });
}

void TFireData::Finish()
{
    // Acquire pairs with the release store in Start: a thread that sees true also sees m_starter,
    // which is compared next.
    if (!m_loading.load(std::memory_order_acquire))
        return;
    // The order of the two tests matters: m_delivering has no lock and belongs to the starter, and
    // the first test keeps other threads from reading it. With m_delivering set, this call comes
    // from inside a sink, so joining is left to a Finish outside the delivery.
    if (std::this_thread::get_id() != m_starter || m_delivering) {
        // Another thread (or a window shown by a report) reads what is loaded; the
        // reports stay for the starter.
        waitAndDeliver([this] { return m_loaded; });
        return;
    }
    // Also when a sink throws: the load is waited for and what it still reports dropped.
    const auto over = qScopeGuard([this] {
        // Once joined, nobody else pushes reports, so the queue is cleared without the mutex.
        // m_loading falls last, as it is what makes reads skip all waiting.
        m_loader.join();
        m_reports.clear();
        m_onLoader = false;
        m_loading.store(false, std::memory_order_release);
    });
    waitAndDeliver([this] { return m_loaded; });
}

void TFireData::waitForSteps(int steps)
{
    // The starter is shown what the load reported so far, as at Finish; the rest waits
    // for the next read or Finish.
    waitAndDeliver([this, steps] { return m_loaded || m_stepsDone.load(std::memory_order_relaxed) >= steps; });
}

void TFireData::waitAndDeliver(const std::function<bool()>& reached)
{
    // Taken by a thread that must not call the sinks, or by a sink that reads a cache itself; the
    // latter would otherwise start a second delivery inside the first.
    if (std::this_thread::get_id() != m_starter || m_delivering) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, reached);
        return;
    }
    m_delivering = true;
    const auto over = qScopeGuard([this] { m_delivering = false; });
    for (;;) {
        std::deque<Report> reports;
        bool done = false;
        {
            std::unique_lock lock(m_mutex);
            // Wakes for a report as well as for the goal, so an error is shown while the load is
            // still working.
            m_changed.wait(lock, [&] { return reached() || !m_reports.empty(); });
            // The queue is taken and the goal checked under one lock, so when done is true,
            // everything reported before the goal was reached is in this batch or an earlier one.
            reports.swap(m_reports);
            done = reached();
        }
        // Runs without the mutex: the loader can go on reporting while a sink shows a window, and
        // the sink may itself call a read that locks.
        deliver(reports);
        if (done)
            break;
    }
}

void TFireData::setStepsDone(int steps)
{
    // During Init nobody waits for steps, so there is nothing to count.
    if (!m_onLoader)
        return;
    {
        const std::lock_guard lock(m_mutex);
        // Release pairs with the acquire load in ready: a reader that sees the new count without
        // locking also sees the cache entries written before it.
        m_stepsDone.store(steps, std::memory_order_release);
    }
    m_changed.notify_all();
}

void TFireData::deliver(const std::deque<Report>& reports)
{
    for (std::size_t i = 0; i < reports.size(); ++i) {
        // With the queue status A, status B, error E, status C, A is skipped because B follows it,
        // B is shown before E, E goes to the error sink, and C is shown as the last one.
        const Report& r = reports[i];
        if (r.error) {
            if (m_error)
                m_error(*r.error);
        } else if (i + 1 == reports.size() || reports[i + 1].error) {
            // A status the load has passed already (the next one follows at once) is
            // not painted.
            setStatus(r.status);
        }
    }
}

void TFireData::report(const QString& status)
{
    // m_onLoader is false during Init, where the load runs on the caller's own thread and the sink
    // can be called directly.
    if (!m_onLoader) {
        setStatus(status);
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_reports.push_back(Report{status, std::nullopt});
    }
    m_changed.notify_all();
}

void TFireData::report(const fbsql::Error& error)
{
    if (!m_onLoader) {
        if (m_error)
            m_error(error);
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_reports.push_back(Report{QString(), error});
    }
    m_changed.notify_all();
}

void TFireData::clearCaches()
{
    m_messages.clear();
    m_repMessages.clear();
    m_components.clear();
    m_queries.clear();
    m_privileges.clear();
    m_userFunctions.clear();
    m_userExports.clear();
    m_userImports.clear();
    // Left empty by a load that fails, so UserEntriesLoadedFrom answers false whatever database is
    // asked for.
    m_entriesFrom.clear();
}

void TFireData::load(const QString& settingsPath)
{
    clearCaches();
    const ConnectionSettings s = readConnectionSettings(settingsPath);
    // One attachment: the character set is read on it (another only when the database's
    // differs from the one the connection was opened with).
    m_db.setParams(loginParams(s));
    // One read-only transaction for the whole start-up, the character set's read included.
    std::optional<fbsql::Transaction> tr(std::in_place, m_db, fbsql::TransactionSet::Read);
    try {
        DBOpenWithCharset(m_db, &*tr);
    } catch (const fbsql::Error& e) {
        // Without an attachment no step can run. The error is reported, the caches stay empty, and
        // reads fall back to their answers for missing entries.
        report(e);
        return;
    }

    struct Entry {
        const char* status;
        Step step;
    };
    // The order is tied to StepsDone, whose values are positions in this list: the rights are
    // steps 5 to 7, so PrivilegesRead is 7. The static_assert checks the number of entries but not
    // their order, so a moved step needs its enumerator changed too.
    static const Entry steps[] = {
        {"Loading Messages...", &TFireData::loadMessages},
        {"Loading Report Messages...", &TFireData::loadRepMessages},
        {"Loading Components...", &TFireData::loadComponents},
        {"Loading Scrips...", &TFireData::loadScripts},
        {"Loading Front Privileges...", &TFireData::loadFrontPrivileges},
        {"Loading Hotel Privileges...", &TFireData::loadHotelPrivileges},
        {"Loading Shop Privileges...", &TFireData::loadShopPrivileges},
        {"Loading User Functions...", &TFireData::loadUserFunctions},
        {"Loading User Exports...", &TFireData::loadUserExports},
        {"Loading User Imports...", &TFireData::loadUserImports},
    };
    static_assert(std::size(steps) == AllStepsRead);
    int entriesRead = 0;
    int stepsOver = 0;
    {
        try {
            for (const Entry& e : steps) {
                // Looked at between steps only, so a step that has begun runs to its end.
                if (m_abandoned.load(std::memory_order_acquire))
                    throw StopLoading{};
                report(QString::fromLatin1(e.status));
                try {
                    (this->*e.step)(*tr);
                    if (e.step == &TFireData::loadUserFunctions || e.step == &TFireData::loadUserExports ||
                        e.step == &TFireData::loadUserImports)
                        ++entriesRead;
                } catch (const fbsql::Error& err) {
                    // A database error costs only this step: it is still counted as over and the
                    // next one runs. Any other exception derived from std::exception ends the
                    // whole load through StopLoading, without a report.
                    report(err);
                } catch (const std::exception&) {
                    throw StopLoading{};
                }
                // A step that met a database error ends with what it had read.
                setStepsDone(++stepsOver);
            }
        } catch (const StopLoading&) {
        }
        report(QString());
    }
    // Read only: nothing to keep, and the attachment may go next.
    tr.reset();
    // Counts only the three user entry steps that ended without an error. If the imports fail, the
    // count is 2 and m_entriesFrom stays empty, although functions and exports are cached.
    if (entriesRead == 3)
        m_entriesFrom = m_db.params().database;
    // A load on its own thread decides at its end (Start).
    if (!m_onLoader && !m_keepConnection)
        closeConnection();
}

void TFireData::ReleaseConnection(const ConnectionCloser& close)
{
    {
        const std::lock_guard lock(m_mutex);
        // Either the flag is cleared before the loader reads it at its end, or m_loaded is already
        // set, the loader is done with the connection, and it is closed below.
        if (m_loading.load(std::memory_order_acquire) && !m_loaded) {
            // The load closes it at its end.
            m_keepConnection = false;
            return;
        }
    }
    // The mutex is released by now, so the closer may take its time or call back into this object.
    if (close && m_db.isOpen())
        close(m_db);
    else
        closeConnection();
}

void TFireData::closeConnection()
{
    // Also called at the end of the loader's thread function, where an escaping exception would
    // call std::terminate.
    try {
        m_db.close();
    } catch (const std::exception&) {
    }
}

void TFireData::loadTexts(fbsql::Transaction& tr, const QString& table, QHash<LangKey, QVariant>& into)
{
    fbsql::Statement st(m_db, tr, QStringLiteral("select * from ") + table);
    st.execute();
    const int lng = st.columnIndex(QStringLiteral("LNG_ID"));
    const int msg = st.columnIndex(QStringLiteral("MSG_ID"));
    const int val = st.columnIndex(QStringLiteral("MSG_VALUE"));
    while (st.fetch()) {
        // A null text is stored as a null string variant, so a read can tell it from a missing
        // row, for which it returns the key. When a key occurs twice, the later row replaces the
        // earlier.
        const QVariant v = st.isNull(val) ? QVariant(QMetaType::fromType<QString>()) : st.value(val);
        into.insert(LangKey{st.value(lng).toLongLong(), st.value(msg).toString()}, v);
    }
}

void TFireData::loadMessages(fbsql::Transaction& tr) { loadTexts(tr, QStringLiteral("LNG_MESSAGES"), m_messages); }

void TFireData::loadRepMessages(fbsql::Transaction& tr)
{
    loadTexts(tr, QStringLiteral("LNG_REP_MSG"), m_repMessages);
}

void TFireData::loadComponents(fbsql::Transaction& tr)
{
    fbsql::Statement st(m_db, tr, QStringLiteral("select * from LNG_INTERFACE"));
    st.execute();
    const int lng = st.columnIndex(QStringLiteral("LNG_ID"));
    const int form = st.columnIndex(QStringLiteral("FORM_NAME"));
    const int control = st.columnIndex(QStringLiteral("CONTROL_NAME"));
    const int caption = st.columnIndex(QStringLiteral("CAPTION"));
    const int hint = st.columnIndex(QStringLiteral("HINT"));
    const int items = st.columnIndex(QStringLiteral("ITEMS"));
    // A negative column index gives the same null string as a null cell, so these three columns
    // may be absent from the result.
    auto cell = [&](int i) { return (i < 0 || st.isNull(i)) ? QVariant(QMetaType::fromType<QString>()) : st.value(i); };
    while (st.fetch()) {
        m_components.insert(ComponentKey{st.value(lng).toLongLong(), st.value(form).toString(), st.value(control).toString()},
                            TDataComponent{cell(caption), cell(hint), cell(items)});
    }
}

void TFireData::loadScripts(fbsql::Transaction& tr)
{
    fbsql::Statement st(m_db, tr, QStringLiteral("select * from SYS_SQL"));
    st.execute();
    const int form = st.columnIndex(QStringLiteral("FORM_NAME"));
    const int query = st.columnIndex(QStringLiteral("QUERY_NAME"));
    const int type = st.columnIndex(QStringLiteral("SQL_TYPE"));
    const int text = st.columnIndex(QStringLiteral("SQL_TEXT"));
    while (st.fetch()) {
        // operator[] creates the entry on the first row of a form and query, and further rows fill
        // in the same one: types 1 and 3 give Select and Update. A row of an unknown type still
        // leaves an entry, with its texts empty.
        TSQLQuery& q = m_queries[QueryKey{st.value(form).toString(), st.value(query).toString()}];
        const QString sql = st.value(text).toString();
        switch (st.value(type).toInt()) {
        case 1: q.Select = sql; break;
        case 2: q.Insert = sql; break;
        case 3: q.Update = sql; break;
        case 4: q.Delete = sql; break;
        case 5: q.Refresh = sql; break;
        default: break;
        }
    }
}

// The join gives one row for each group a user belongs to, and each remaining column of the
// privilege table is one right. Table names cannot be bound as parameters, so the name is put into
// the text; the callers pass literals.
void TFireData::loadPrivileges(fbsql::Transaction& tr, const QString& table, const QString& area, bool skipId)
{
    fbsql::Statement st(m_db, tr,
                        QStringLiteral("select SU.ID as USER_ID, FP.* from SEC_USERS SU, SEC_GROUPS SG, SEC_MEMBERSHIP SM, ") +
                            table +
                            QStringLiteral(" FP where SU.ID = SM.USER_ID and SG.ID = SM.GROUP_ID and SG.ID = FP.GROUP_ID"));
    st.execute();
    // Only the first USER_ID column is the user: the table's own columns follow it.
    const int userCol = 0;
    while (st.fetch()) {
        const std::int64_t user = st.value(userCol).toLongLong();
        for (int i = 1; i < st.columnCount(); ++i) {
            // Stored in upper case because privilege() looks the name up in upper case.
            const QString name = st.column(i).alias.toUpper();
            if (name == QLatin1String("USER_ID") || name == QLatin1String("GROUP_ID") ||
                (skipId && name == QLatin1String("ID")))
                continue;
            const bool granted = !st.isNull(i) && st.value(i).toLongLong() > 0;
            bool& stored = m_privileges[RightKey{user, area, name}];
            // Rights add up over groups: with 0 in one group and 1 in another the user has the
            // right, whichever row comes first. A null, zero or negative value grants nothing but
            // still leaves a false entry.
            stored = stored || granted;
        }
    }
}

void TFireData::loadFrontPrivileges(fbsql::Transaction& tr)
{
    loadPrivileges(tr, QStringLiteral("SEC_FRONT_PRIVILEGES"), QStringLiteral("FRONT"), true);
}

void TFireData::loadHotelPrivileges(fbsql::Transaction& tr)
{
    loadPrivileges(tr, QStringLiteral("SEC_HOTEL_PRIVILEGES"), QStringLiteral("HOTEL"), false);
}

void TFireData::loadShopPrivileges(fbsql::Transaction& tr)
{
    loadPrivileges(tr, QStringLiteral("SEC_SHOP_PRIVILEGES"), QStringLiteral("SHOP"), false);
}

void TFireData::loadUserEntries(fbsql::Transaction& tr, const QString& table, QHash<QString, QList<TUserEntry>>& into)
{
    fbsql::Statement st(m_db, tr, QStringLiteral("select * from ") + table);
    st.execute();
    const int id = st.columnIndex(QStringLiteral("ID"));
    const int form = st.columnIndex(QStringLiteral("FORM_NAME"));
    const int name = st.columnIndex(QStringLiteral("NAME"));
    // Rows of one form collect in one list, in the order the database returns them, as the query
    // has no order by.
    while (st.fetch())
        into[st.value(form).toString()].append(TUserEntry{st.value(id).toLongLong(), st.value(name).toString()});
}

void TFireData::loadUserFunctions(fbsql::Transaction& tr)
{
    loadUserEntries(tr, QStringLiteral("FD_USER_FUNCTIONS"), m_userFunctions);
}

void TFireData::loadUserExports(fbsql::Transaction& tr)
{
    loadUserEntries(tr, QStringLiteral("FD_USER_EXPORT_EX"), m_userExports);
}

void TFireData::loadUserImports(fbsql::Transaction& tr)
{
    loadUserEntries(tr, QStringLiteral("FD_USER_IMPORT"), m_userImports);
}

QVariant TFireData::GetDataMessage(std::int64_t lngId, const QString& msgId) const
{
    ready(MessagesRead);
    const auto it = m_messages.constFind(LangKey{lngId, msgId});
    // An unknown id comes back as its own text, so the caller still has something to show.
    return it == m_messages.cend() ? QVariant(msgId) : *it;
}

QVariant TFireData::GetDataRepMessage(std::int64_t lngId, const QString& msgId) const
{
    ready(RepMessagesRead);
    const auto it = m_repMessages.constFind(LangKey{lngId, msgId});
    return it == m_repMessages.cend() ? QVariant(msgId) : *it;
}

const TDataComponent* TFireData::GetDataComponent(std::int64_t lngId, const QString& formName,
                                                  const QString& compName) const
{
    ready(ComponentsRead);
    const auto it = m_components.constFind(ComponentKey{lngId, formName, compName});
    // Points into the hash itself, so it holds only until the cache next changes:
    // UpdateDataComponent, Init and Start all clear it.
    return it == m_components.cend() ? nullptr : &*it;
}

const TSQLQuery* TFireData::GetSQLQuery(const QString& formName, const QString& newName) const
{
    ready(ScriptsRead);
    const auto it = m_queries.constFind(QueryKey{formName, newName});
    return it == m_queries.cend() ? nullptr : &*it;
}

bool TFireData::privilege(const QString& area, const QString& name) const
{
    ready(PrivilegesRead);
    const TSession& s = CurrentSession();
    // Asked before IsAdmin, so user 0 gets nothing even if the session says administrator.
    if (s.UserID() == 0)
        return false;
    if (s.IsAdmin())
        return true;
    // A right that no row mentioned counts as not granted.
    return m_privileges.value(RightKey{s.UserID(), area, name.toUpper()}, false);
}

bool TFireData::GetFrontPrivileges(const QString& optionValue) const { return privilege(QStringLiteral("FRONT"), optionValue); }
bool TFireData::GetHotelPrivileges(const QString& optionValue) const { return privilege(QStringLiteral("HOTEL"), optionValue); }
bool TFireData::GetShopPrivileges(const QString& optionValue) const { return privilege(QStringLiteral("SHOP"), optionValue); }

void TFireData::reload(Step step, const std::function<void()>& clear)
{
    // The loader uses the same connection and caches, so it has to be over first.
    Finish();
    m_db.open();
    struct Closer {
        fbsql::Connection& db;
        // Declared before the transaction and therefore destroyed after it: the transaction ends
        // while the connection is still open. Exceptions are swallowed because one leaving a
        // destructor would call std::terminate.
        ~Closer()
        {
            try {
                db.close();
            } catch (...) {
            }
        }
    } closer{m_db};
    fbsql::Transaction tr(m_db, fbsql::TransactionSet::Read);
    // Cleared only once the connection is open, so a failed open throws and leaves the old entries
    // in place.
    clear();
    try {
        (this->*step)(tr);
    } catch (...) {
        // A list read only in part is no longer what the database holds.
        m_entriesFrom.clear();
        throw;
    }
}

void TFireData::UpdateDataComponent(const QString&)
{
    reload(&TFireData::loadComponents, [this] { m_components.clear(); });
}

// Clearing first is essential here, as loadUserEntries appends: without it each entry would be
// listed twice after a reload.
void TFireData::UpdateUserFunctions(const QString&)
{
    reload(&TFireData::loadUserFunctions, [this] { m_userFunctions.clear(); });
}

void TFireData::UpdateUserExports(const QString&)
{
    reload(&TFireData::loadUserExports, [this] { m_userExports.clear(); });
}

// Like the other reloads, and unlike the start-up load, this passes a database error on to the
// caller instead of the error sink.
void TFireData::UpdateUserImports(const QString&)
{
    reload(&TFireData::loadUserImports, [this] { m_userImports.clear(); });
}

}  // namespace tarvik
