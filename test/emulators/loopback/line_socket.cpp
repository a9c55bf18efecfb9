#include "test/emulators/loopback/line_socket.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tarvik::emulators {

ListenSocket::ListenSocket(std::uint16_t port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 8) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t len = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
}

ListenSocket::~ListenSocket()
{
    close();
}

void ListenSocket::close()
{
    if (m_fd >= 0) {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_fd = -1;
    }
}

int ListenSocket::accept(int timeoutMs)
{
    if (m_fd < 0)
        return -1;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return -1;
    return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
}

int ConnectLoopback(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

LineConnection::LineConnection(int fd, int timeoutMs) : m_fd(fd), m_timeoutMs(timeoutMs)
{
}

LineConnection::~LineConnection()
{
    if (m_ssl) {
        SSL_shutdown(m_ssl);
        SSL_free(m_ssl);
    }
    ::close(m_fd);
}

int LineConnection::readSome(char* buf, int n)
{
    if (m_ssl && SSL_pending(m_ssl) > 0)
        return SSL_read(m_ssl, buf, n);
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, m_timeoutMs) <= 0)
        return -1;
    if (m_ssl)
        return SSL_read(m_ssl, buf, n);
    return static_cast<int>(::recv(m_fd, buf, static_cast<size_t>(n), 0));
}

std::optional<QByteArray> LineConnection::readLine()
{
    for (;;) {
        const qsizetype nl = m_buffer.indexOf('\n');
        if (nl >= 0) {
            QByteArray line = m_buffer.left(nl);
            m_buffer.remove(0, nl + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            return line;
        }
        char buf[4096];
        const int n = readSome(buf, sizeof buf);
        if (n <= 0)
            return std::nullopt;
        m_buffer.append(buf, n);
    }
}

QByteArray LineConnection::readAll()
{
    QByteArray out = m_buffer;
    m_buffer.clear();
    char buf[65536];
    for (;;) {
        const int n = readSome(buf, sizeof buf);
        if (n <= 0)
            return out;
        out.append(buf, n);
    }
}

QByteArray LineConnection::read(qsizetype n)
{
    char buf[65536];
    while (m_buffer.size() < n) {
        const int got = readSome(buf, static_cast<int>(std::min<qsizetype>(sizeof buf, n - m_buffer.size())));
        if (got <= 0)
            break;
        m_buffer.append(buf, got);
    }
    QByteArray out = m_buffer.left(n);
    m_buffer.remove(0, out.size());
    return out;
}

bool LineConnection::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const int n = m_ssl ? SSL_write(m_ssl, bytes.constData() + done, static_cast<int>(bytes.size() - done))
                            : static_cast<int>(::send(m_fd, bytes.constData() + done,
                                                      static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool LineConnection::startTls(SSL_CTX* ctx)
{
    m_buffer.clear();
    m_ssl = SSL_new(ctx);
    SSL_set_fd(m_ssl, m_fd);
    if (SSL_accept(m_ssl) != 1) {
        SSL_free(m_ssl);
        m_ssl = nullptr;
        return false;
    }
    return true;
}

} // namespace tarvik::emulators
