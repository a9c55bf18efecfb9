#pragma once
// A blocking TCP client for the terminal drivers: a plain socket, usable from whichever
// worker thread runs the operation (the pooled connections outlive their threads).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace tarvik::terminals {

class LinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TcpLink {
public:
    TcpLink(QString host, int port, int readTimeoutMs) : m_host(std::move(host)), m_port(port), m_timeout(readTimeoutMs)
    {
    }
    ~TcpLink() { disconnect(); }
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    const QString& host() const { return m_host; }
    int port() const { return m_port; }
    bool connected() const { return m_fd >= 0; }
    // Raise LinkError with the socket's text.
    void connect();
    void disconnect();
    void write(const QByteArray& bytes);
    // One byte; LinkError when none arrives within the read time-out or the peer closed.
    std::uint8_t readByte();

private:
    QString m_host;
    int m_port;
    int m_timeout;
    int m_fd = -1;
};

} // namespace tarvik::terminals
