#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace fbsql {
class Transaction;
}  // namespace fbsql

namespace tarvik {

// Stored caption, hint and list items of one control (Null where the column is null).
struct TDataComponent {
    QVariant Caption;
    QVariant Hint;
    QVariant Items;
};

// The stored statements of one data frame; empty where no row of that type exists.
struct TSQLQuery {
    QString Select;
    QString Insert;
    QString Update;
    QString Delete;
    QString Refresh;
};

// One user function, export or import offered on a form.
struct TUserEntry {
    std::int64_t ID = 0;
    QString Name;
};
using TUserFunction = TUserEntry;
using TUserExport = TUserEntry;
using TUserImport = TUserEntry;

// The start-up caches: message, report and interface texts, stored SQL, front, hotel and
// shop rights and the user functions, exports and imports, read once through a
// connection of their own and answered from memory afterwards.
//
// Keys are kept as their parts (language, key, ...), never glued into one text, so two
// different keys cannot meet.
class TFireData {
public:
    TFireData();
    ~TFireData();
    TFireData(const TFireData&) = delete;
    TFireData& operator=(const TFireData&) = delete;

    // Shows the status of a loading step (the splash window); empty clears it.
    using StatusSink = std::function<void(const QString&)>;
    // Shows a database error that the loading met (the error window).
    using ErrorSink = std::function<void(const fbsql::Error&)>;
    void setStatusSink(StatusSink s) { m_status = std::move(s); }
    void setErrorSink(ErrorSink s) { m_error = std::move(s); }
    // A step of the start shown on the start-up window while a sink is set.
    void setStatus(const QString& s) const;

    // With true, Init leaves its attachment open until ReleaseConnection: the program's
    // start keeps the database open until the main window has read what it shows.
    void setKeepConnection(bool keep);
    // Closes the kept attachment; during a Start it goes when the load is over. With
    // `close`, that is what closes a kept attachment that is there now (it may take it
    // to a thread of its own, say).
    using ConnectionCloser = std::function<void(fbsql::Connection&)>;
    void ReleaseConnection(const ConnectionCloser& close = {});

    // Reads the settings file in the current directory, connects, loads every cache and
    // closes the connection again.
    void Init();
    // The same with the settings file at this path.
    void Init(const QString& settingsPath);
    // Init on a thread of its own, while the calling thread goes on. A read waits until
    // the steps that fill its cache are over, a reload until the whole load is, so none
    // sees a cache half filled. The load's errors and status texts reach the sinks on
    // the calling thread, in their order, when it waits (a status the load has passed
    // meanwhile is not shown), or at Finish.
    void Start();
    void Start(const QString& settingsPath);
    // Waits for the load begun by Start and hands on what it reported; at once when none
    // runs. Called on another thread, it only waits.
    void Finish();
    // The program stops: the load leaves its remaining steps out (Finish still waits for
    // the step it is in).
    void Abandon() { m_abandoned.store(true, std::memory_order_release); }

    QVariant GetDataMessage(std::int64_t lngId, const QString& msgId) const;
    QVariant GetDataRepMessage(std::int64_t lngId, const QString& msgId) const;
    const TDataComponent* GetDataComponent(std::int64_t lngId, const QString& formName, const QString& compName) const;
    const TSQLQuery* GetSQLQuery(const QString& formName, const QString& newName) const;

    // The session user's right; false before login, true for an administrator.
    bool GetFrontPrivileges(const QString& optionValue) const;
    bool GetHotelPrivileges(const QString& optionValue) const;
    bool GetShopPrivileges(const QString& optionValue) const;

    QList<TUserFunction> GetUserFunctions(const QString& formName) const
    {
        ready(UserFunctionsRead);
        return m_userFunctions.value(formName);
    }
    QList<TUserExport> GetUserExports(const QString& formName) const
    {
        ready(UserExportsRead);
        return m_userExports.value(formName);
    }
    QList<TUserImport> GetUserImports(const QString& formName) const
    {
        ready(UserImportsRead);
        return m_userImports.value(formName);
    }

    // True when the last Init read the user functions, exports and imports of this
    // database (its path as the settings name it) without an error.
    bool UserEntriesLoadedFrom(const QString& database) const
    {
        ready();
        return !m_entriesFrom.isEmpty() && m_entriesFrom == database;
    }

    // Reload one cache for every form (the argument names the form that changed).
    void UpdateDataComponent(const QString& formName);
    void UpdateUserFunctions(const QString& formName);
    void UpdateUserExports(const QString& formName);
    void UpdateUserImports(const QString& formName);

private:
    struct LangKey {
        std::int64_t lng;
        QString key;
        bool operator==(const LangKey&) const = default;
    };
    struct ComponentKey {
        std::int64_t lng;
        QString form;
        QString control;
        bool operator==(const ComponentKey&) const = default;
    };
    struct QueryKey {
        QString form;
        QString query;
        bool operator==(const QueryKey&) const = default;
    };
    struct RightKey {
        std::int64_t user;
        QString area;  // FRONT, HOTEL or SHOP
        QString right;
        bool operator==(const RightKey&) const = default;
    };
    friend size_t qHash(const LangKey& k, size_t seed) { return qHashMulti(seed, k.lng, k.key); }
    friend size_t qHash(const ComponentKey& k, size_t seed) { return qHashMulti(seed, k.lng, k.form, k.control); }
    friend size_t qHash(const QueryKey& k, size_t seed) { return qHashMulti(seed, k.form, k.query); }
    friend size_t qHash(const RightKey& k, size_t seed) { return qHashMulti(seed, k.user, k.area, k.right); }

    using Step = void (TFireData::*)(fbsql::Transaction&);
    // What a load on its own thread reported, kept for the thread that started it.
    struct Report {
        QString status;
        std::optional<fbsql::Error> error;
    };
    void clearCaches();
    void load(const QString& settingsPath);
    void report(const QString& status);
    void report(const fbsql::Error& error);
    // Cheap once no load runs; else waits for it.
    void ready() const
    {
        if (m_loading.load(std::memory_order_acquire))
            const_cast<TFireData*>(this)->Finish();
    }
    // The loading steps that fill each cache, counted in their order: a read during a
    // load waits only until the steps of its cache are over (the three kinds of rights
    // fill one dictionary).
    enum StepsDone : int {
        MessagesRead = 1,
        RepMessagesRead = 2,
        ComponentsRead = 3,
        ScriptsRead = 4,
        PrivilegesRead = 7,
        UserFunctionsRead = 8,
        UserExportsRead = 9,
        UserImportsRead = 10,
        AllStepsRead = 10
    };
    void ready(StepsDone steps) const
    {
        if (m_loading.load(std::memory_order_acquire) && m_stepsDone.load(std::memory_order_acquire) < steps)
            const_cast<TFireData*>(this)->waitForSteps(steps);
    }
    void waitForSteps(int steps);
    // Waits until `reached` (asked under m_mutex) holds; the starter meanwhile hands on
    // what the load reports, another thread (or a report's own window) only waits.
    void waitAndDeliver(const std::function<bool()>& reached);
    void setStepsDone(int steps);
    void deliver(const std::deque<Report>& reports);
    void closeConnection();
    void loadMessages(fbsql::Transaction& tr);
    void loadRepMessages(fbsql::Transaction& tr);
    void loadComponents(fbsql::Transaction& tr);
    void loadScripts(fbsql::Transaction& tr);
    void loadFrontPrivileges(fbsql::Transaction& tr);
    void loadHotelPrivileges(fbsql::Transaction& tr);
    void loadShopPrivileges(fbsql::Transaction& tr);
    void loadUserFunctions(fbsql::Transaction& tr);
    void loadUserExports(fbsql::Transaction& tr);
    void loadUserImports(fbsql::Transaction& tr);
    void loadTexts(fbsql::Transaction& tr, const QString& table, QHash<LangKey, QVariant>& into);
    void loadPrivileges(fbsql::Transaction& tr, const QString& table, const QString& area, bool skipId);
    void loadUserEntries(fbsql::Transaction& tr, const QString& table, QHash<QString, QList<TUserEntry>>& into);
    bool privilege(const QString& area, const QString& name) const;
    void reload(Step step, const std::function<void()>& clear);

    fbsql::Connection m_db;
    QString m_entriesFrom;
    bool m_keepConnection = false;
    StatusSink m_status;
    ErrorSink m_error;

    // A load on its own thread: m_loading from Start until the starter has taken every
    // report; the rest under m_mutex.
    std::atomic<bool> m_loading{false};
    std::atomic<bool> m_abandoned{false};
    // Written under m_mutex by the loader; a read that finds its steps over takes no lock.
    std::atomic<int> m_stepsDone{0};
    std::thread m_loader;
    std::thread::id m_starter;
    bool m_onLoader = false;  // set before the loader starts, read by it only
    bool m_delivering = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Report> m_reports;
    bool m_loaded = false;

    QHash<LangKey, QVariant> m_messages;
    QHash<LangKey, QVariant> m_repMessages;
    QHash<ComponentKey, TDataComponent> m_components;
    QHash<QueryKey, TSQLQuery> m_queries;
    QHash<RightKey, bool> m_privileges;
    QHash<QString, QList<TUserEntry>> m_userFunctions;
    QHash<QString, QList<TUserEntry>> m_userExports;
    QHash<QString, QList<TUserEntry>> m_userImports;
};

// The one cache object of the program (created by the program block).
TFireData& FireData();

}  // namespace tarvik
