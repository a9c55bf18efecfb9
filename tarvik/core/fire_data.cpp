#include "tarvik/core/fire_data.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/session.h"

#include <QDir>

namespace tarvik {

namespace {
// A failure of the loading that is not the database's: it stops the remaining steps.
struct StopLoading {};
}  // namespace

TFireData& FireData()
{
    static TFireData data;
    return data;
}

TFireData::TFireData() = default;
TFireData::~TFireData() = default;

void TFireData::setStatus(const QString& s) const
{
    if (m_status)
        m_status(s);
}

void TFireData::Init() { Init(QDir::current().filePath(QString::fromLatin1(SettingsFileName))); }

void TFireData::Init(const QString& settingsPath)
{
    m_messages.clear();
    m_repMessages.clear();
    m_components.clear();
    m_queries.clear();
    m_privileges.clear();
    m_userFunctions.clear();
    m_userExports.clear();
    m_userImports.clear();
    m_entriesFrom.clear();
    const ConnectionSettings s = readConnectionSettings(settingsPath);
    // One attachment: the character set is read on it (another only when the database's
    // differs from the one the connection was opened with).
    m_db.setParams(loginParams(s));
    try {
        DBOpenWithCharset(m_db);
    } catch (const fbsql::Error& e) {
        if (m_error)
            m_error(e);
        return;
    }

    struct Entry {
        const char* status;
        Step step;
    };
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
    int entriesRead = 0;
    {
        // One read-only transaction for the whole start-up.
        fbsql::Transaction tr(m_db, fbsql::TransactionSet::Read);
        try {
            for (const Entry& e : steps) {
                setStatus(QString::fromLatin1(e.status));
                try {
                    (this->*e.step)(tr);
                    if (e.step == &TFireData::loadUserFunctions || e.step == &TFireData::loadUserExports ||
                        e.step == &TFireData::loadUserImports)
                        ++entriesRead;
                } catch (const fbsql::Error& err) {
                    if (m_error)
                        m_error(err);
                } catch (const std::exception&) {
                    throw StopLoading{};
                }
            }
        } catch (const StopLoading&) {
        }
        setStatus(QString());
    }
    if (entriesRead == 3)
        m_entriesFrom = m_db.params().database;
    if (!m_keepConnection)
        ReleaseConnection();
}

void TFireData::ReleaseConnection()
{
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
            const QString name = st.column(i).alias.toUpper();
            if (name == QLatin1String("USER_ID") || name == QLatin1String("GROUP_ID") ||
                (skipId && name == QLatin1String("ID")))
                continue;
            const bool granted = !st.isNull(i) && st.value(i).toLongLong() > 0;
            bool& stored = m_privileges[RightKey{user, area, name}];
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
    const auto it = m_messages.constFind(LangKey{lngId, msgId});
    return it == m_messages.cend() ? QVariant(msgId) : *it;
}

QVariant TFireData::GetDataRepMessage(std::int64_t lngId, const QString& msgId) const
{
    const auto it = m_repMessages.constFind(LangKey{lngId, msgId});
    return it == m_repMessages.cend() ? QVariant(msgId) : *it;
}

const TDataComponent* TFireData::GetDataComponent(std::int64_t lngId, const QString& formName,
                                                  const QString& compName) const
{
    const auto it = m_components.constFind(ComponentKey{lngId, formName, compName});
    return it == m_components.cend() ? nullptr : &*it;
}

const TSQLQuery* TFireData::GetSQLQuery(const QString& formName, const QString& newName) const
{
    const auto it = m_queries.constFind(QueryKey{formName, newName});
    return it == m_queries.cend() ? nullptr : &*it;
}

bool TFireData::privilege(const QString& area, const QString& name) const
{
    const TSession& s = CurrentSession();
    if (s.UserID() == 0)
        return false;
    if (s.IsAdmin())
        return true;
    return m_privileges.value(RightKey{s.UserID(), area, name.toUpper()}, false);
}

bool TFireData::GetFrontPrivileges(const QString& optionValue) const { return privilege(QStringLiteral("FRONT"), optionValue); }
bool TFireData::GetHotelPrivileges(const QString& optionValue) const { return privilege(QStringLiteral("HOTEL"), optionValue); }
bool TFireData::GetShopPrivileges(const QString& optionValue) const { return privilege(QStringLiteral("SHOP"), optionValue); }

void TFireData::reload(Step step, const std::function<void()>& clear)
{
    m_db.open();
    struct Closer {
        fbsql::Connection& db;
        ~Closer()
        {
            try {
                db.close();
            } catch (...) {
            }
        }
    } closer{m_db};
    fbsql::Transaction tr(m_db, fbsql::TransactionSet::Read);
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

void TFireData::UpdateUserFunctions(const QString&)
{
    reload(&TFireData::loadUserFunctions, [this] { m_userFunctions.clear(); });
}

void TFireData::UpdateUserExports(const QString&)
{
    reload(&TFireData::loadUserExports, [this] { m_userExports.clear(); });
}

void TFireData::UpdateUserImports(const QString&)
{
    reload(&TFireData::loadUserImports, [this] { m_userImports.clear(); });
}

}  // namespace tarvik
