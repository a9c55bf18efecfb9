#pragma once
#include "common/fbsql/connection.h"

#include <QString>
#include <QStringList>

#include <chrono>

#include <cstdint>
#include <memory>
#include <vector>

namespace saveno {

class TLogger;

struct TDBOptions {
    QString DBPath, DBUser, DBPass, DBRole, DBChar;
};

struct TServiceOptions {
    QString ServiceHost;
    std::uint16_t ServicePort = 0;
    // The address the central listens on (LISTEN_ADDRESS); empty: every local address.
    QString ListenAddress;
    std::int32_t DBOffset = 0;
    bool LogLevel = false;
    std::int32_t ReadTimeout = 0;   // seconds between work cycles
    std::int32_t TrySendingCnt = 0; // read, not used
    std::int32_t ScriptSendCnt = 0; // scripts per batch
    bool DelSendedData = false;     // read, not used
    bool IsCentral = false;
    QString LogPath;
    // Limits of the central (PEER_TIMEOUT, MAX_CONNECTIONS, FRAME_MEMORY_MB).
    std::chrono::seconds PeerTimeout{300};
    int MaxConnections = 64;
    std::int64_t FrameMemoryBytes = 256ll * 1024 * 1024;
    // The largest frame a peer accepts; a batch and a script must fit in it.
    std::uint32_t FrameLimit = 64u * 1024u * 1024u;
};

struct TRemoteDB {
    std::int32_t DBOffset = 0;
    QString DBName;
    // Addresses the group's database may connect from; "*" admits any.
    QStringList Addresses;
};

class TRemoteDBList {
public:
    std::vector<TRemoteDB> items;
    // The name of the first entry with the offset, or "".
    QString GetDBNameByOffset(std::int32_t offset) const;
    bool Contains(std::int32_t offset) const;
    // True when the offset's group admits the address.
    bool AddressAllowed(std::int32_t offset, const QString& address) const;
    // True when any group admits the address.
    bool AnyGroupAllows(const QString& address) const;
};

// The settings of one run of the work thread: the database from the ini file beside the
// program, then the service settings from the database itself.
class TAllOptions {
public:
    TAllOptions(QString programDir, TLogger& logger);
    ~TAllOptions();

    bool LoadOptions();
    bool GetIniFilePath();
    bool LoadDBOptions();
    void SetDBOptions();
    bool TryConnectToDB();
    bool LoadServiceOptions();
    // DB_OFFSET, or -1 without service options.
    std::int32_t GetDBOffset() const;

    // Where and as whom the replication work connects (the replication account once
    // the settings are loaded).
    fbsql::ConnectParams WorkParams() const;

    TDBOptions FDBOptions;
    TServiceOptions FServiceOptions;
    QString FIniFilePath;
    TRemoteDBList FRemoteDBList;

private:
    QString m_programDir;
    TLogger& m_log;
    std::unique_ptr<fbsql::Connection> FDB;
    bool m_haveServiceOptions = false;
};

// The settings files the service looks for, in this order.
inline const char* const kIniNames[] = {"kelvo.ini", "dravessa.ini", "tarvik.ini"};

} // namespace saveno
