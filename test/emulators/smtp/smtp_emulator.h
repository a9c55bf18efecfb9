#pragma once
#include "test/emulators/loopback/line_socket.h"
#include "test/emulators/loopback/tls_identity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvik::emulators {

// A mail server on 127.0.0.1 for the tests: greeting, EHLO/HELO, STARTTLS, AUTH PLAIN and
// LOGIN, MAIL FROM, RCPT TO, DATA (with the leading dots removed again), RSET, NOOP and
// QUIT, one client after the other. It keeps every command it was sent (marked when it
// came through TLS) and every message it took.
class SmtpEmulator {
public:
    enum class Security {
        Plain,    // no TLS at all
        StartTls, // offers STARTTLS in its EHLO answer
        Implicit, // TLS from the first byte
    };
    struct Command {
        bool tls = false;
        QByteArray line;
    };
    struct Message {
        QByteArray from;
        QList<QByteArray> recipients;
        QByteArray data;
        bool tls = false;
        QByteArray user;
        QByteArray password;
    };

    // With a user, only that user and password are accepted; without one, no login is asked.
    explicit SmtpEmulator(Security security, QByteArray user = {}, QByteArray password = {});
    ~SmtpEmulator();

    std::uint16_t port() const { return m_listen.port(); }
    // The server's certificate, for a client that must verify it.
    QString certificateFile() const { return m_identity->certificateFile(); }
    std::vector<Message> messages() const;
    std::vector<Command> commands() const;

private:
    void serve();
    void session(LineConnection& c);
    void record(const LineConnection& c, const QByteArray& line);

    Security m_security;
    QByteArray m_user;
    QByteArray m_password;
    QTemporaryDir m_dir;
    std::unique_ptr<TlsIdentity> m_identity;
    ListenSocket m_listen;
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
    std::vector<Command> m_commands;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace tarvik::emulators
