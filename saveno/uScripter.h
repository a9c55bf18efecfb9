#pragma once
#include "saveno/script_text.h"

#include "common/fbsql/connection.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace saveno {

class TAllOptions;
class TLogger;

// Turns change-log rows into statements for a peer, executes the statements a peer
// sends, and keeps the bookkeeping that makes an exchange resumable. One thread at a
// time uses a scripter and its own connection.
class TScripter {
public:
    TScripter(const TAllOptions& options, TLogger& logger);
    ~TScripter();

    bool ConnectToDB();
    bool DisconnectFromDB();

    // Called before the 10th, 20th, ... row of a batch; keeps the peer waiting.
    using KeepAlive = std::function<void()>;
    using StopTest = std::function<bool()>;
    // The next batch for the peer, or none when nothing is pending.
    std::optional<TScriptsList> GetChanges(std::int32_t peerOffset, const QString& peerName,
                                           const KeepAlive& keepAlive, const StopTest& stopped);
    TScript GetScript(QChar operation, const QString& table, std::int64_t id);
    // Executes one received statement with its bookkeeping in one transaction; raises
    // and leaves nothing behind when it fails.
    void ExecScript(const TScript& script, std::int32_t peerOffset);

    TIDs GetLastID(std::int32_t peerOffset);
    void DelLastReceivedIDs(std::int32_t peerOffset);
    void DeleteScripts(const TIDs& ids, std::int32_t peerOffset);
    void DeleteSendedScripts();
    void SaveLocalResult(std::int32_t peerOffset, const QString& text);
    void SaveRemoteResult(std::int32_t peerOffset, const QString& text);

    fbsql::Connection& Database() { return *FDB; }

private:
    bool isCentral() const;
    std::int32_t ownOffset() const;

    const TAllOptions& FAllOptions;
    TLogger& m_log;
    std::unique_ptr<fbsql::Connection> FDB;
};

}  // namespace saveno
