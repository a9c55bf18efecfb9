#include "tarvik/devices/terminals/tcp_link.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvik::terminals {

namespace {
[[noreturn]] void raise(const char* what, int err)
{
    throw LinkError(std::string(what) + ": " + std::strerror(err));
}
} // namespace

void TcpLink::connect()
{
    disconnect();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const QByteArray host = m_host.toLower().toUtf8();
    const QByteArray port = QByteArray::number(m_port);
    if (const int rc = getaddrinfo(host.constData(), port.constData(), &hints, &list); rc != 0)
        throw LinkError(std::string("Host not found: ") + gai_strerror(rc));
    int lastErr = ECONNREFUSED;
    for (addrinfo* a = list; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastErr = errno;
            continue;
        }
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            m_fd = fd;
            break;
        }
        lastErr = errno;
        ::close(fd);
    }
    freeaddrinfo(list);
    if (m_fd < 0)
        raise("Socket Error # connect", lastErr);
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

void TcpLink::disconnect()
{
    if (m_fd >= 0) {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_fd = -1;
    }
}

void TcpLink::write(const QByteArray& bytes)
{
    if (m_fd < 0)
        throw LinkError("Not connected.");
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raise("Socket Error # write", errno);
        }
        sent += n;
    }
}

std::uint8_t TcpLink::readByte()
{
    if (m_fd < 0)
        throw LinkError("Not connected.");
    pollfd p{m_fd, POLLIN, 0};
    int rc;
    do
        rc = ::poll(&p, 1, m_timeout);
    while (rc < 0 && errno == EINTR);
    if (rc == 0)
        throw LinkError("Read timed out.");
    if (rc < 0)
        raise("Socket Error # read", errno);
    std::uint8_t b = 0;
    const ssize_t n = ::recv(m_fd, &b, 1, 0);
    if (n == 0) {
        disconnect();
        throw LinkError("Connection Closed Gracefully.");
    }
    if (n < 0)
        raise("Socket Error # read", errno);
    return b;
}

} // namespace tarvik::terminals
