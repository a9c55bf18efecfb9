// The two sides of the replication server: the remote that calls the central on its
// timer, and the central that listens and serves every exchange on a thread of its own.
#include "saveno/uReplicatorServer.h"

#include "saveno/all_options.h"
#include "saveno/refusal_log.h"
#include "saveno/replicator_shared.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <poll.h>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace saveno {

// ---- remote side -----------------------------------------------------------------------

void TReplicatorServer::ReplData()
{
    const TServiceOptions& o = FAllOptions.FServiceOptions;
    int step = 1;
    m_log.AddToLog(QStringLiteral("Try connect to back. Host=") + quoted(o.ServiceHost) + QStringLiteral(", port=") +
                   quoted(QString::number(o.ServicePort)));
    std::unique_ptr<FrameSocket> TCPClient;
    // The first half's result, stored with the central's at the end of the second.
    HeldLocal local;
    try {
        TCPClient = FrameSocket::connectTo(o.ServiceHost, o.ServicePort, kConnectTimeout,
                                           [this] { return IsServiceStopped(); });
        TCPClient->setSendTimeout(kReadTimeout);
        TCPClient->setStopTest([this] { return IsServiceStopped(); });
        TCPClient->setMaxFrame(o.FrameLimit);
        m_log.AddToLog(QStringLiteral("Connected succefuly to back"));
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Connect to back: ") + what(e), lError);
        return;
    }
    try {
        // The connection kept from the last exchange, when it still answers.
        if (std::chrono::steady_clock::now() - m_keptSince >= kKeptFor || !FScripter->Usable())
            FScripter->DisconnectFromDB();
        FScripter->AwaitConnected();
        if (!IsServiceStopped()) {
            step = 2;
            const bool ok = GetChanges(*FScripter, *TCPClient, QString(), 0, nullptr, &local);
            step = 3;
            if (ok && !IsServiceStopped()) {
                step = 4;
                QString peerName;
                std::int32_t peerOffset = 0;
                SendChanges(*FScripter, *TCPClient, std::nullopt, peerName, peerOffset, nullptr, nullptr, &local);
            }
        }
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("ReplData: ") + what(e), lError, true, {}, step);
    }
    // The first half's result when the second did not end with the central's.
    if (local.text) {
        try {
            FScripter->SaveLocalResult(local.peerOffset, *local.text, local.acknowledged);
        } catch (const std::exception& e) {
            m_log.AddToLog(QStringLiteral("ReplData: ") + what(e), lError, true, {}, 4);
        }
    }
    FScripter->DropWriteAhead();
    step = 5;
    try {
        if (TCPClient->isOpen()) {
            m_log.AddToLog(QStringLiteral("Disconnect from back"));
            TCPClient->close();
        }
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("DisconnectFromBack: ") + what(e), lError);
    }
    step = 6;
    try {
        // Kept for the next exchange when that comes soon.
        m_keptSince = std::chrono::steady_clock::now();
        if (std::chrono::seconds(o.ReadTimeout) >= kKeptFor || IsServiceStopped())
            FScripter->DisconnectFromDB();
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("ReplData: ") + what(e), lError, true, {}, step);
    }
}

// ---- central side ----------------------------------------------------------------------

void TReplicatorServer::StartListnening()
{
    if (TCPServer)
        return;
    TCPServer = std::make_unique<ListenSocket>(FAllOptions.FServiceOptions.ServicePort,
                                               FAllOptions.FServiceOptions.ListenAddress);
    m_budget = std::make_unique<FrameBudget>(FAllOptions.FServiceOptions.FrameMemoryBytes);
    m_listenStop = false;
    // The first exchange finds its connections open.
    parkWarm(std::make_unique<Warm>(FAllOptions, m_log));
    m_listenThread = std::thread([this] { listenLoop(); });
}

std::uint16_t TReplicatorServer::ListeningPort() const
{
    return TCPServer ? TCPServer->port() : 0;
}

void TReplicatorServer::StopListnening()
{
    if (!TCPServer)
        return;
    m_listenStop = true;
    if (m_listenThread.joinable())
        m_listenThread.join();
    const auto deadline = std::chrono::steady_clock::now() + kStopWait;
    for (;;) {
        int open = 0;
        {
            std::lock_guard lock(m_acceptedMutex);
            for (auto& a : m_accepted)
                open += a->done ? 0 : 1;
        }
        if (open == 0)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            // The operator learns that a peer's exchange ended unfinished; it runs again
            // on the peer's next cycle.
            m_log.AddToLog(QStringLiteral("Service stop cut off %1 exchanges still running").arg(open), lError);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    reapAccepted(true);
    std::unique_ptr<Warm> closing;
    {
        std::lock_guard lock(m_warmMutex);
        closing = std::move(m_warm);
    }
    closing.reset();
    TCPServer.reset();
}

void TReplicatorServer::reapAccepted(bool all)
{
    std::list<std::unique_ptr<Accepted>> finished;
    {
        std::lock_guard lock(m_acceptedMutex);
        for (auto it = m_accepted.begin(); it != m_accepted.end();) {
            if (all || (*it)->done) {
                if (!(*it)->done)
                    (*it)->socket->shutdown();
                finished.push_back(std::move(*it));
                it = m_accepted.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& a : finished)
        if (a->thread.joinable())
            a->thread.join();
}

void TReplicatorServer::prepareSocket(FrameSocket& socket)
{
    const TServiceOptions& o = FAllOptions.FServiceOptions;
    socket.setBudget(m_budget.get());
    socket.setMaxFrame(o.FrameLimit);
    socket.setSendTimeout(std::chrono::milliseconds(o.PeerTimeout));
    socket.setStopTest([this] { return IsServiceStopped(); });
}

void TReplicatorServer::startExchange(std::unique_ptr<FrameSocket> socket, const QString& address)
{
    auto a = std::make_unique<Accepted>();
    a->socket = std::move(socket);
    Accepted* raw = a.get();
    {
        std::lock_guard lock(m_acceptedMutex);
        m_accepted.push_back(std::move(a));
    }
    ++m_active;
    try {
        raw->thread = std::thread([this, raw, address] {
            // Exchanges yield to the database's own work on the machine.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
            TCPServerExecute(*raw->socket, address);
            --m_active;
            raw->done = true;
        });
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("Cannot start an exchange for %1: %2").arg(address, what(e)), lError);
        raw->socket->close();
        --m_active;
        raw->done = true;
    }
}

void TReplicatorServer::listenLoop()
{
    // Connections that have sent nothing yet wait here without a thread of their own; the
    // oldest makes room for a new one, so idle connections cannot keep a remote out.
    struct Pending {
        std::unique_ptr<FrameSocket> socket;
        std::chrono::steady_clock::time_point since;
        QString address;
    };
    const TServiceOptions& o = FAllOptions.FServiceOptions;
    const std::size_t maxPending = static_cast<std::size_t>(std::clamp(4 * o.MaxConnections, 64, 1024));
    std::deque<Pending> pending;
    auto lastAcceptError = std::chrono::steady_clock::time_point{};
    // A flood of refused or closed connections writes a bounded number of lines.
    RefusalLog& refusals = *m_refusals;
    while (!m_listenStop) {
        try {
            refusals.flush(std::chrono::steady_clock::now());
            reapAccepted(false);
            dropStaleWarm();
            std::vector<pollfd> fds;
            fds.reserve(pending.size() + 1);
            fds.push_back({TCPServer->descriptor(), POLLIN, 0});
            for (const Pending& p : pending)
                fds.push_back({p.socket->descriptor(), POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR)
                throw TransportError(
                    QStringLiteral("poll: %1").arg(QString::fromLocal8Bit(std::strerror(errno))).toStdString());
            const auto now = std::chrono::steady_clock::now();
            // Readable first messages go to exchanges, silent ones past the time-out go.
            std::deque<Pending> waiting;
            for (std::size_t i = 0; i < pending.size(); ++i) {
                Pending& p = pending[i];
                if (fds[i + 1].revents != 0) {
                    if (m_active.load() >= o.MaxConnections) {
                        refusals.note(QStringLiteral("Refused connect from %1: %2 exchanges are open")
                                          .arg(p.address)
                                          .arg(o.MaxConnections),
                                      p.address, now);
                        continue;
                    }
                    startExchange(std::move(p.socket), p.address);
                } else if (now - p.since >= o.PeerTimeout) {
                    refusals.note(QStringLiteral("Closed connect from %1: no message within %2 s")
                                      .arg(p.address)
                                      .arg(o.PeerTimeout.count()),
                                  p.address, now);
                } else {
                    waiting.push_back(std::move(p));
                }
            }
            pending = std::move(waiting);
            if (!(fds[0].revents & POLLIN))
                continue;
            for (int n = 0; n < 64; ++n) {
                std::unique_ptr<FrameSocket> s;
                try {
                    s = TCPServer->accept(std::chrono::milliseconds(0));
                } catch (const TransportError& e) {
                    // Out of descriptors or memory: say so (once a second), give the oldest
                    // waiting connection's descriptor back and let the machine breathe.
                    if (now - lastAcceptError >= std::chrono::seconds(1)) {
                        m_log.AddToLog(QStringLiteral("Accepting a connection failed: ") + what(e), lError);
                        lastAcceptError = now;
                    }
                    if (!pending.empty())
                        pending.pop_front();
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    break;
                }
                if (!s)
                    break;
                const QString address = s->peerAddress();
                if (!FAllOptions.FRemoteDBList.AnyGroupAllows(address)) {
                    refusals.note(
                        QStringLiteral("Refused connect from %1: no remote group admits the address").arg(address),
                        address, now);
                    continue;
                }
                prepareSocket(*s);
                if (pending.size() >= maxPending) {
                    refusals.note(QStringLiteral("Closed connect from %1: %2 connections wait for their first message")
                                      .arg(pending.front().address)
                                      .arg(maxPending),
                                  pending.front().address, now);
                    pending.pop_front();
                }
                pending.push_back({std::move(s), now, address});
            }
        } catch (const std::exception& e) {
            m_log.AddToLog(QStringLiteral("Listening: ") + what(e), lError);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void TReplicatorServer::TCPServerExecute(FrameSocket& connection, const QString& address)
{
    const TServiceOptions& o = FAllOptions.FServiceOptions;
    int step = 1;
    std::int32_t offset = -1;
    bool registered = false;
    // Until the exchange is registered, what goes wrong is a refused connection.
    const auto refuse = [&](const QString& line) { m_refusals->note(line, address, std::chrono::steady_clock::now()); };
    try {
        while (!connection.waitForInput(std::chrono::milliseconds(100)))
            if (IsServiceStopped() || m_listenStop)
                return;
        step = 2;
        const QByteArray first =
            connection.readFrame(std::chrono::milliseconds(o.PeerTimeout), [this] { return IsServiceStopped(); });
        step = 3;
        const auto kind = static_cast<std::uint8_t>(first.at(0));
        if (kind == wire::kAsk && first.size() >= 5) {
            std::uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v |= std::uint32_t{static_cast<unsigned char>(first.at(1 + i))} << (8 * i);
            offset = static_cast<std::int32_t>(v);
        }
        // Only a database registered as a remote group may run an exchange here, and only
        // from an address configured for that group.
        if (kind != wire::kAsk || !FAllOptions.FRemoteDBList.Contains(offset)) {
            refuse(QStringLiteral("Refused connect of unknown remote service %1").arg(offset));
        } else if (!FAllOptions.FRemoteDBList.AddressAllowed(offset, address)) {
            refuse(QStringLiteral("Refused connect of remote service %1 from %2: the address is not one of its group")
                       .arg(offset)
                       .arg(address));
        } else if (!TRemoteConnections::Instance().CheckAndAdd(offset)) {
            refuse(QStringLiteral("Second connect %1 of remote service").arg(offset));
        } else {
            registered = true;
            ExecuteEnterPackage(connection, first);
        }
        connection.close();
        step = 4;
        step = 5;
    } catch (const std::exception& e) {
        // A first frame too large, cut off or never sent is a refusal like the others;
        // an exchange's own errors were logged by its halves.
        const QString line = QStringLiteral("TCPServerExecute: %1(step=%2)").arg(what(e)).arg(step);
        if (registered)
            m_log.AddToLog(line, lError);
        else
            refuse(line);
    }
    connection.close();
    if (registered)
        TRemoteConnections::Instance().RemoveOldConnect(offset);
}

void TReplicatorServer::ExecuteEnterPackage(FrameSocket& connection, const QByteArray& firstMessage)
{
    int step = 1;
    QString peerName;
    std::int32_t peerOffset = -1;
    try {
        // The scripters of this exchange: kept open from the last one, or connecting and
        // preparing meanwhile.
        std::unique_ptr<Warm> warm = takeWarm();
        TScripter& scripter = *warm->scripter;
        step = 2;
        scripter.AwaitConnected();
        if (IsServiceStopped())
            return;
        step = 3;
        HeldResult remoteResult;
        const bool ok =
            SendChanges(scripter, connection, firstMessage, peerName, peerOffset, warm->aids.get(), &remoteResult);
        step = 4;
        if (ok && !IsServiceStopped()) {
            step = 5;
            GetChanges(scripter, connection, peerName, peerOffset, &remoteResult);
        }
        // A receiving transaction opened for a half that did not run, and one started
        // for a write that did not come.
        scripter.EndReceiving();
        scripter.DropWriteAhead();
        if (warm->aids->pendingAck.valid()) {
            try {
                warm->aids->pendingAck.get();
            } catch (const std::exception& e) {
                // The ids stay unmarked; the remote asks for them again next time.
                m_log.AddToLog(QStringLiteral("SendChanges: ") + what(e), lError, true, LogPostfixFor(peerName), 8);
            }
        }
        if (remoteResult.text)
            scripter.SaveRemoteResult(peerOffset, *remoteResult.text);
        step = 6;
        // The remote has its answer. The set is kept only when every connection of it
        // still runs a statement: a failed exchange may have been the database's.
        if (!IsServiceStopped() && warm->usable())
            parkWarm(std::move(warm));
        step = 7;
    } catch (const std::exception& e) {
        m_log.AddToLog(QStringLiteral("ExecuteEnterPackage: ") + what(e), lError, true, LogPostfixFor(peerName), step);
    }
}

} // namespace saveno
