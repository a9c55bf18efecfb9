#pragma once
#include "saveno/replication_wire.h"

#include <QByteArray>
#include <QString>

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

// One TCP connection carrying size-prefixed frames. Owns its descriptor.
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
    // One whole frame's payload. Without a time-out it waits until the stop test says so.
    // A frame over the cap, a stream that ends inside a frame, a time-out and a stop all
    // throw TransportError.
    QByteArray readFrame(std::optional<std::chrono::milliseconds> timeout, const StopTest& stop);
    void sendFrame(const QByteArray& payload);
    // Wakes any blocked read of another thread; the descriptor stays owned.
    void shutdown();
    bool isOpen() const { return m_fd >= 0; }
    void close();

private:
    void readExact(char* out, std::size_t n, std::optional<std::chrono::milliseconds> timeout,
                   const StopTest& stop, bool inFrame);

    int m_fd;
    std::uint32_t m_maxFrame;
};

// A listening TCP socket on all local addresses.
class ListenSocket {
public:
    // Port 0 picks a free port; throws TransportError.
    explicit ListenSocket(std::uint16_t port);
    ~ListenSocket();
    ListenSocket(const ListenSocket&) = delete;
    ListenSocket& operator=(const ListenSocket&) = delete;

    std::uint16_t port() const { return m_port; }
    // The next connection within the wait, or none.
    std::unique_ptr<FrameSocket> accept(std::chrono::milliseconds wait);

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

}  // namespace saveno
