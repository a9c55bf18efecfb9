#pragma once
#include "saveno/frame_socket.h"
#include "saveno/replication_wire.h"
#include "saveno/uLogger.h"
#include "saveno/uScripter.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace saveno {

class TAllOptions;
class RefusalLog;

// Offsets of the remote databases whose exchange is open at the central; one per process.
class TRemoteConnections {
public:
    static TRemoteConnections& Instance();
    // True when the offset was not listed yet; it is listed then.
    bool CheckAndAdd(std::int32_t offset);
    void RemoveOldConnect(std::int32_t offset);

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_offsets;
};

// The exchange between a remote database and the central one. The remote side runs one
// exchange per work cycle (ReplData); the central side listens and runs one exchange per
// accepted connection, each on a thread of its own with its own scripter.
class TReplicatorServer {
public:
    static constexpr std::chrono::milliseconds kConnectTimeout{60000};
    static constexpr std::chrono::milliseconds kReadTimeout{120000};
    // How long stopping the central waits for open exchanges before it cuts them off.
    static constexpr std::chrono::milliseconds kStopWait{10000};
    // How long connections are kept open for the next exchange (attaching and preparing
    // take tens of milliseconds).
    static constexpr std::chrono::seconds kKeptFor{60};

    TReplicatorServer(const TAllOptions& options, TLogger& logger, StopTest isStopped);
    ~TReplicatorServer();
    TReplicatorServer(const TReplicatorServer&) = delete;
    TReplicatorServer& operator=(const TReplicatorServer&) = delete;

    // Remote: one whole exchange with the central.
    void ReplData();

    // Central: listen on ServicePort (0 picks a free port, see ListeningPort).
    void StartListnening();
    void StopListnening();
    std::uint16_t ListeningPort() const;

    // The peer's result of a sending half, when it is to be stored with the result of the
    // receiving half that follows (one commit less between the halves).
    struct HeldResult {
        std::optional<QString> text;
    };
    // The result of a receiving half, when it is to be stored with the peer's result of
    // the sending half that follows: one commit, at the end, instead of one between the
    // halves while the peer's first ask waits. The records of the acknowledged ids go
    // with it (they stay asked for meanwhile, which the sender takes as done already).
    struct HeldLocal {
        std::optional<QString> text;
        std::int32_t peerOffset = 0;
        TIDs acknowledged;
    };
    // Scripters beside a sending half's own, each on a connection of its own: the one
    // that builds batches (the first, when it is open in time, and the ones ahead) and
    // the partners that build parts of a large batch. Made for an exchange, they connect
    // when it begins (connectNow) or when first needed.
    struct BuildAids;

    // The receiving half: asks, executes what comes, answers with the result; a held
    // result of the peer is stored with its own (and then cleared). With holdLocal its
    // own result is held there instead of stored.
    bool GetChanges(TScripter& scripter, FrameSocket& connection, const QString& peerName, std::int32_t peerOffset,
                    HeldResult* peerResult = nullptr, HeldLocal* holdLocal = nullptr);
    // The sending half: answers asks with batches until the peer's result arrives. With
    // peerResult, that result is held there instead of stored at once; a held result of
    // the half before (heldLocal) is stored with it (and then cleared).
    bool SendChanges(TScripter& scripter, FrameSocket& connection, std::optional<QByteArray> firstMessage,
                     QString& peerName, std::int32_t& peerOffset, BuildAids* aids = nullptr,
                     HeldResult* peerResult = nullptr, HeldLocal* heldLocal = nullptr);

    // The work thread's scripter (remote exchanges, central clean-up).
    TScripter& Scripter() { return *FScripter; }
    bool IsServiceStopped() const;

private:
    struct Accepted {
        std::shared_ptr<FrameSocket> socket;
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void TCPServerExecute(FrameSocket& connection, const QString& address);
    void ExecuteEnterPackage(FrameSocket& connection, const QByteArray& firstMessage);
    void UpdateConnect(const QString& peerName, FrameSocket& connection);
    void SaveToLog(const QString& peerName, const QString& text, int step = 0, TLogStrType level = lInfo);
    wire::Message ReadMessage(FrameSocket& connection);
    void listenLoop();
    void reapAccepted(bool all);
    // Hands a connection whose first bytes arrived to a thread of its own.
    void startExchange(std::unique_ptr<FrameSocket> socket, const QString& address);
    // Limits of every connection of this central.
    void prepareSocket(FrameSocket& socket);
    // The connections of an exchange at the central: those kept from the last exchange
    // when there are, else new ones that connect meanwhile.
    struct Warm;
    std::unique_ptr<Warm> takeWarm();
    // Keeps an exchange's connections for the next one (one set at most).
    void parkWarm(std::unique_ptr<Warm> warm);
    // Closes a kept set that no exchange has taken for a while.
    void dropStaleWarm();

    const TAllOptions& FAllOptions;
    TLogger& m_log;
    StopTest m_isStopped;
    std::unique_ptr<TScripter> FScripter;

    std::unique_ptr<ListenSocket> TCPServer;
    std::thread m_listenThread;
    std::atomic<bool> m_listenStop{false};
    std::mutex m_acceptedMutex;
    std::list<std::unique_ptr<Accepted>> m_accepted;
    std::atomic<int> m_active{0};
    std::unique_ptr<FrameBudget> m_budget;
    // Lines about connections refused before an exchange began, at the accept and on the
    // exchange's thread alike: a flood from outside writes a bounded number of them.
    std::unique_ptr<RefusalLog> m_refusals;
    // When the remote's connection was last kept for the next exchange.
    std::chrono::steady_clock::time_point m_keptSince = std::chrono::steady_clock::now();
    std::mutex m_warmMutex;
    std::unique_ptr<Warm> m_warm;
};

} // namespace saveno
