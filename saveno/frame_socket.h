#pragma once
#include "saveno/replication_wire.h"

#include <QByteArray>
#include <QString>

#include <atomic>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace saveno {

// A failure of the connection itself: lost, timed out, refused frame. It ends an
// exchange half at once; the peer's connection is closed afterwards.
class TransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asked between waits; true ends a blocking read or connect.
using StopTest = std::function<bool()>;

// Memory for frames being received, shared by the connections of one process: a frame
// grows only as far as the budget allows and gives its share back when it is done.
class FrameBudget {
public:
    explicit FrameBudget(std::int64_t limitBytes) : m_limit(limitBytes) {}
    bool reserve(std::int64_t bytes);
    void release(std::int64_t bytes) { m_used -= bytes; }
    std::int64_t used() const { return m_used; }
    std::int64_t limit() const { return m_limit; }

private:
    std::atomic<std::int64_t> m_used{0};
    std::int64_t m_limit;
};

// One TCP connection carrying size-prefixed frames. Owns its descriptor. TCP keep-alive
// is on, so that a peer whose host or network died is noticed.
class FrameSocket {
public:
    explicit FrameSocket(int fd, std::uint32_t maxFrame = wire::kMaxFrameSize);
    ~FrameSocket();
    FrameSocket(const FrameSocket&) = delete;
    FrameSocket& operator=(const FrameSocket&) = delete;

    // Connects to host:port within the time-out; throws TransportError.
    static std::unique_ptr<FrameSocket> connectTo(const QString& host, std::uint16_t port,
                                                  std::chrono::milliseconds timeout, const StopTest& stop);

    // True when a byte (or the end of the stream) is waiting.
    bool waitForInput(std::chrono::milliseconds wait);
    // True when bytes have arrived that no read has taken yet: a poll of the descriptor
    // does not see them.
    bool hasBufferedInput() const { return m_inAt < m_in.size(); }
    // One whole frame's payload. Without a time-out it waits until the stop test says so.
    // A frame over the cap, a stream that ends inside a frame, a time-out and a stop all
    // throw TransportError.
    QByteArray readFrame(std::optional<std::chrono::milliseconds> timeout, const StopTest& stop);
    // Sends within the send time-out; a stop request or a peer that takes nothing for
    // that long throws TransportError. Frames queued by sendSoon go first, in one write.
    void sendFrame(const QByteArray& payload);
    // A small frame (a keep-alive) that may wait a little: sent at once when nothing was
    // sent for `gather`, else queued, to go in one write with the next frame, before the
    // next read, or with the queue once its oldest frame has waited `gather`. A burst of
    // keep-alives so costs one write instead of one each, and one frame: a frame equal to
    // the last one queued is not queued again. Frames keep their order.
    void sendSoon(const QByteArray& payload, std::chrono::milliseconds gather);
    void setSendTimeout(std::chrono::milliseconds t) { m_sendTimeout = t; }
    void setStopTest(StopTest stop) { m_stop = std::move(stop); }
    void setBudget(FrameBudget* budget) { m_budget = budget; }
    void setMaxFrame(std::uint32_t maxFrame) { m_maxFrame = maxFrame; }
    // The peer's address as text ("127.0.0.1"; IPv4 also when it came over IPv6).
    QString peerAddress() const;
    int descriptor() const { return m_fd; }
    // Wakes any blocked read of another thread; the descriptor stays owned.
    void shutdown();
    bool isOpen() const { return m_fd >= 0; }
    void close();

private:
    // Each wait ends after the time-out, the whole read at "until" when given.
    void readExact(char* out, std::size_t n, std::optional<std::chrono::milliseconds> timeout, const StopTest& stop,
                   bool inFrame, std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);

    void sendBytes(const QByteArray& bytes);
    void sendQueued();

    int m_fd;
    std::uint32_t m_maxFrame;
    // Bytes received beyond what the reads so far took (the start of the next frames):
    // small frames come many to a segment, and a read each would be a call each.
    QByteArray m_in;
    qsizetype m_inAt = 0;
    // Frames of sendSoon not sent yet (the last one from m_lastQueuedAt), since when, and
    // when bytes were last sent.
    QByteArray m_queued;
    qsizetype m_lastQueuedAt = 0;
    std::chrono::steady_clock::time_point m_queuedSince;
    std::optional<std::chrono::steady_clock::time_point> m_lastSend;
    std::chrono::milliseconds m_sendTimeout{120000};
    StopTest m_stop;
    FrameBudget* m_budget = nullptr;
};

// A listening TCP socket on one local address, or on all of them.
class ListenSocket {
public:
    // Port 0 picks a free port. address: a numeric IPv4 or IPv6 address to listen on,
    // empty for every local address. Throws TransportError, also for an address that
    // is not one.
    explicit ListenSocket(std::uint16_t port, const QString& address = {});
    ~ListenSocket();
    ListenSocket(const ListenSocket&) = delete;
    ListenSocket& operator=(const ListenSocket&) = delete;

    std::uint16_t port() const { return m_port; }
    // The next connection within the wait, or none. A failure of the system (out of
    // descriptors, say) throws TransportError.
    std::unique_ptr<FrameSocket> accept(std::chrono::milliseconds wait);
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace saveno
