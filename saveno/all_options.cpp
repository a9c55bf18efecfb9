/*
 * Collects the settings in stages, each needing the one before: the ini file gives a database and
 * a login, that login reads the service tables, and the replication account found there replaces
 * the login. LoadOptions drives the stages over one temporary connection, FDB, which it drops at
 * the end. FDBOptions is the shared state: SetDBOptions and WorkParams use whatever account it
 * holds at that moment. Failures are logged and returned as false. The list of remote groups,
 * filled on the way, answers which offset may connect from which address.
 */
#include "saveno/all_options.h"

#include "saveno/CustomSQL.h"
#include "saveno/ini_file.h"
#include "saveno/uLogger.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace saveno {

namespace sql = SavenoSqlHelpers;

QString TRemoteDBList::GetDBNameByOffset(std::int32_t offset) const
{
    for (const TRemoteDB& db : items)
        if (db.DBOffset == offset)
            return db.DBName;
    return {};
}

// Several entries may share an offset, and one that matches is enough. Addresses are compared as
// whole text, so a range or another spelling of the same address does not match, and a group with
// no addresses admits nobody.
bool TRemoteDBList::AddressAllowed(std::int32_t offset, const QString& address) const
{
    for (const TRemoteDB& db : items)
        if (db.DBOffset == offset && (db.Addresses.contains(QStringLiteral("*")) || db.Addresses.contains(address)))
            return true;
    return false;
}

bool TRemoteDBList::AnyGroupAllows(const QString& address) const
{
    for (const TRemoteDB& db : items)
        if (AddressAllowed(db.DBOffset, address))
            return true;
    return false;
}

bool TRemoteDBList::Contains(std::int32_t offset) const
{
    for (const TRemoteDB& db : items)
        if (db.DBOffset == offset)
            return true;
    return false;
}

// The logger is kept by reference and must outlive this object.
TAllOptions::TAllOptions(QString programDir, TLogger& logger) : m_programDir(std::move(programDir)), m_log(logger)
{
}

TAllOptions::~TAllOptions() = default;

// Built anew from FDBOptions at each call: the ini login before LoadServiceOptions has read its
// first row, the replication account after it.
fbsql::ConnectParams TAllOptions::WorkParams() const
{
    fbsql::ConnectParams p;
    p.database = FDBOptions.DBPath;
    p.user = FDBOptions.DBUser;
    p.password = FDBOptions.DBPass;
    p.role = FDBOptions.DBRole;
    // The database layer speaks UTF-8 whatever the database's own character set is;
    // the server converts.
    p.charset = QStringLiteral("UTF8");
    return p;
}

std::int32_t TAllOptions::GetDBOffset() const
{
    // The flag is set at the very end of LoadServiceOptions, so an offset read by a load that
    // failed later still gives -1 on a first run.
    return m_haveServiceOptions ? FServiceOptions.DBOffset : -1;
}

bool TAllOptions::GetIniFilePath()
{
    try {
        // The first name that exists as a regular file wins, and later ones are not looked at; a
        // folder with such a name is passed over.
        for (const char* name : kIniNames) {
            const QString path = m_programDir + QLatin1Char('/') + QLatin1String(name);
            if (QFileInfo(path).isFile()) {
                FIniFilePath = path;
                m_log.AddToLog(QStringLiteral("Ini file path: ") + path);
                return true;
            }
        }
        m_log.AddToLog(QStringLiteral("Can't find file \"kelvo.ini\" or \"dravessa.ini\""), lError);
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Cant receive ini file path: ") + QString::fromUtf8(e.what()), lError);
    }
    return false;
}

// Needs FIniFilePath from GetIniFilePath and an existing FDB, because SetDBOptions uses the
// connection without a test.
bool TAllOptions::LoadDBOptions()
{
    QFile f(FIniFilePath);
    if (!f.open(QIODevice::ReadOnly)) {
        m_log.AddToLog(QStringLiteral("Error in LoadDBOptions: ") + f.errorString(), lError);
        return false;
    }
    auto values = readIniSection(f.readAll(), QStringLiteral("connection"));
    FDBOptions.DBPath = values[QStringLiteral("db")];
    FDBOptions.DBUser = values[QStringLiteral("login")];
    FDBOptions.DBPass = values[QStringLiteral("password")];
    FDBOptions.DBRole = values[QStringLiteral("role")];
    SetDBOptions();
    m_log.AddToLog(QStringLiteral("DB options loaded"));
    return true;
}

void TAllOptions::SetDBOptions()
{
    // The connection is closed first so that the new parameters hold from the next open; this
    // method does not reopen it.
    if (FDB->isOpen())
        FDB->close();
    FDB->setParams(WorkParams());
}

// Turns a failed open into a log line and false, so that LoadOptions can simply stop.
bool TAllOptions::TryConnectToDB()
{
    const QString& path = FDBOptions.DBPath;
    try {
        FDB->open();
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Try connect to database ") + path + QStringLiteral(": ") +
                           QString::fromUtf8(e.what()),
                       lError);
        return false;
    }
    if (!FDB->isOpen()) {
        m_log.AddToLog(QStringLiteral("Connect to db ") + path, lError);
        return false;
    }
    m_log.AddToLog(QStringLiteral("Connect to db ") + path + QStringLiteral(" succes"));
    return true;
}

// Reads four groups of settings, each in its own try block so that the log names the one that
// failed. The order matters: the last group adds addresses to the entries the third one made.
bool TAllOptions::LoadServiceOptions()
{
    try {
        auto q = sql::OpenQuery(
            *FDB,
            QStringLiteral(
                "select first 1 REPL_USER, REPL_PASS, REPL_ROLE, SERVICE_HOST, SERVICE_PORT, READ_TIMEOUT, "
                "TRY_SENDING_CNT, SENDING_RECORDS_CNT, LOG_LEVEL, DEL_SENDED, LOG_PATH from RPL_SERVICE_OPTIONS"));
        if (!q->st->fetch()) {
            m_log.AddToLog(QStringLiteral("No service options for replication"), lError);
            return false;
        }
        // NULL becomes an empty text here and 0 in the next helper, so an unset column does not
        // stop the load.
        auto text = [&](int i) { return q->st->isNull(i) ? QString() : q->st->value(i).toString(); };
        auto number = [&](int i) { return q->st->isNull(i) ? 0 : q->st->value(i).toInt(); };
        // This replaces the ini login in FDBOptions only. FDB stays open under the old login, and
        // the queries below still run with it; the new account counts from the next SetDBOptions.
        FDBOptions.DBUser = text(0);
        FDBOptions.DBPass = text(1);
        m_log.AddSecret(FDBOptions.DBPass);
        FDBOptions.DBRole = text(2);
        FServiceOptions.ServiceHost = text(3);
        FServiceOptions.ServicePort = static_cast<std::uint16_t>(number(4));
        FServiceOptions.ReadTimeout = number(5);
        FServiceOptions.TrySendingCnt = number(6);
        FServiceOptions.ScriptSendCnt = number(7);
        // Exactly 1 switches a flag on; NULL, 0 or 2 leave it off.
        FServiceOptions.LogLevel = number(8) == 1;
        FServiceOptions.DelSendedData = number(9) == 1;
        FServiceOptions.LogPath = text(10);
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Loading service options: ") + QString::fromUtf8(e.what()), lError);
        return false;
    }
    try {
        auto q =
            sql::OpenQuery(*FDB, QStringLiteral("select first 1 DB_OFFSET, IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS"));
        const bool found = q->st->fetch();
        // 1 stands for central and 2 for remote. A missing row or a NULL gives 0 and is refused
        // below, so past that test a fetched row is certain and column 0 can be read.
        const int central = found && !q->st->isNull(1) ? q->st->value(1).toInt() : 0;
        if (central != 1 && central != 2) {
            m_log.AddToLog(QStringLiteral("Current database is not central or remote."), lError);
            return false;
        }
        FServiceOptions.DBOffset = q->st->isNull(0) ? 0 : q->st->value(0).toInt();
        FServiceOptions.IsCentral = central == 1;
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Loading global options: ") + QString::fromUtf8(e.what()), lError);
        return false;
    }
    try {
        // Cleared first, since a second load would otherwise add every group twice.
        FRemoteDBList.items.clear();
        auto q = sql::OpenQuery(
            *FDB, QStringLiteral("select S.REMOTE_OFFSET, S.NAME from SEC_WORKSTATIONS_GRP S where S.IS_REMOTE = 1"));
        // Each entry starts with an empty address list, which admits nobody until the address
        // query below fills it.
        while (q->st->fetch())
            FRemoteDBList.items.push_back(
                {q->st->isNull(0) ? 0 : q->st->value(0).toInt(), q->st->value(1).toString(), {}});
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Loading workstation group names: ") + QString::fromUtf8(e.what()), lError);
        return false;
    }
    try {
        auto q = sql::OpenQuery(
            *FDB, QStringLiteral("select first 1 PEER_TIMEOUT, MAX_CONNECTIONS, FRAME_MEMORY_MB, trim(LISTEN_ADDRESS) "
                                 "from RPL_SERVICE_OPTIONS"));
        if (q->st->fetch()) {
            FServiceOptions.ListenAddress = q->st->isNull(3) ? QString() : q->st->value(3).toString();
            // NULL becomes 0, and the tests below take only values above 0, so a missing or
            // negative setting keeps the default from TServiceOptions: 300 seconds for
            // PEER_TIMEOUT, for example.
            auto positive = [&](int i) { return q->st->isNull(i) ? 0 : q->st->value(i).toLongLong(); };
            if (positive(0) > 0)
                FServiceOptions.PeerTimeout = std::chrono::seconds(positive(0));
            if (positive(1) > 0)
                FServiceOptions.MaxConnections = static_cast<int>(positive(1));
            // The product is computed in 64 bits: 4096 MB gives 4294967296 bytes, which would not
            // fit in 32.
            if (positive(2) > 0)
                FServiceOptions.FrameMemoryBytes = positive(2) * 1024 * 1024;
        }
        auto a = sql::OpenQuery(
            *FDB, QStringLiteral(
                      "select G.REMOTE_OFFSET, trim(A.ADDRESS) from RPL_REMOTE_ADDRESSES A join SEC_WORKSTATIONS_GRP G "
                      "on G.ID = A.GROUP_ID where G.IS_REMOTE = 1"));
        while (a->st->fetch()) {
            // A NULL offset becomes 0 just as it did when the groups were loaded, so both sides
            // still match.
            const int offset = a->st->isNull(0) ? 0 : a->st->value(0).toInt();
            // The loop goes on after a match, because every group with this offset gets the
            // address.
            for (TRemoteDB& db : FRemoteDBList.items)
                if (db.DBOffset == offset)
                    db.Addresses << a->st->value(1).toString();
        }
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Loading replication limits: ") + QString::fromUtf8(e.what()), lError);
        return false;
    }
    m_haveServiceOptions = true;
    return true;
}

bool TAllOptions::LoadOptions()
{
    m_log.AddToLog(QStringLiteral("Loading options"));
    if (!GetIniFilePath())
        return false;
    // A new connection for each load, made before LoadDBOptions, which already sets parameters on
    // it.
    FDB = std::make_unique<fbsql::Connection>();
    // Evaluated from left to right: the connection attempt needs the parameters that LoadDBOptions
    // sets.
    if (!LoadDBOptions() || !TryConnectToDB())
        return false;
    try {
        FDBOptions.DBChar = sql::DatabaseCharset(*FDB);
        // This closes the connection whatever state the charset query left it in, so the open that
        // follows starts afresh with the current parameters.
        SetDBOptions();
        FDB->open();
        m_log.AddToLog(QStringLiteral("Charset loaded"));
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Error load db ") + FDBOptions.DBPath + QStringLiteral("charset: ") +
                           QString::fromUtf8(e.what()),
                       lError);
        return false;
    }
    if (!LoadServiceOptions())
        return false;
    try {
        // FDBOptions now holds the replication account, so the attempt below tests that login
        // rather than the one from the ini file.
        SetDBOptions();
        if (TryConnectToDB()) {
            FDB->close();
            m_log.AddToLog(QStringLiteral("Succes connect by u_repl"));
        }
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Cant connect by u_repl: ") + QString::fromUtf8(e.what()), lError);
        return false;
    }
    // From here FDB is null, so SetDBOptions, TryConnectToDB and LoadServiceOptions may not be
    // called by themselves until LoadOptions has made a new connection. Work connections are made
    // from WorkParams instead.
    FDB.reset();
    return true;
}

} // namespace saveno
