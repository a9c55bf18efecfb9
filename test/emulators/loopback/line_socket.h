#pragma once
#include <QByteArray>

#include <cstdint>
#include <optional>

#include <openssl/ssl.h>

namespace tarvik::emulators {

// A listening TCP socket on 127.0.0.1 (port 0: any free port).
class ListenSocket {
public:
    explicit ListenSocket(std::uint16_t port = 0);
    ~ListenSocket();
    ListenSocket(const ListenSocket&) = delete;
    ListenSocket& operator=(const ListenSocket&) = delete;

    std::uint16_t port() const { return m_port; }
    // The next connection, or -1 when none came within timeoutMs or the socket was closed.
    int accept(int timeoutMs);
    void close();

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

// One accepted connection that speaks text lines ended by CR LF, in clear or, after
// startTls, through TLS.
class LineConnection {
public:
    explicit LineConnection(int fd, int timeoutMs = 10000);
    ~LineConnection();
    LineConnection(const LineConnection&) = delete;
    LineConnection& operator=(const LineConnection&) = delete;

    // The next line without its line end; nothing when the peer closed or went silent.
    std::optional<QByteArray> readLine();
    // Everything until the peer closes or goes silent.
    QByteArray readAll();
    // Exactly n bytes (or fewer when the peer closed or went silent).
    QByteArray read(qsizetype n);
    bool write(const QByteArray& bytes);
    bool writeLine(const QByteArray& line) { return write(line + "\r\n"); }
    // The server side of a TLS handshake with the context's identity.
    bool startTls(SSL_CTX* ctx);
    bool tls() const { return m_ssl != nullptr; }

private:
    int readSome(char* buf, int n);

    int m_fd;
    int m_timeoutMs;
    SSL* m_ssl = nullptr;
    QByteArray m_buffer;
};

// Connects to 127.0.0.1:port; -1 on failure.
int ConnectLoopback(std::uint16_t port);

} // namespace tarvik::emulators
