/*
 * Plays the receiving end of the event-viewer socket, so a test can compare the raw bytes sent.
 * The constructor returns with the socket already listening and a thread waiting in accept. The
 * test then sends, calls wait() and only after that reads received, which the thread fills without
 * a lock.
 */
#pragma once
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tarvik::test {

// An event-viewer stand-in: accepts one connection on the socket path and keeps what it
// read until the sender closed its side.
class ViewerServer {
public:
    explicit ViewerServer(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
        ::unlink(p.constData());
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(m_fd, 1), 0);
        m_thread = std::thread([this] {
            const int c = ::accept(m_fd, nullptr, nullptr);
            char buf[256];
            ssize_t n;
            while ((n = ::recv(c, buf, sizeof buf, 0)) > 0)
                received.append(buf, n);
            ::close(c);
        });
    }
    ~ViewerServer()
    {
        // After wait() the thread is no longer joinable, and a second join would throw.
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    // To be called once, after a sender has connected; until then the thread stays in accept.
    void wait() { m_thread.join(); }
    QByteArray received;

private:
    int m_fd;
    std::thread m_thread;
};

} // namespace tarvik::test
