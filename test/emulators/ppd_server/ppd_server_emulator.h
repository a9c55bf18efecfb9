#pragma once
#include "test/emulators/loopback/line_socket.h"
#include "test/emulators/loopback/tls_identity.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvik::emulators {

// The PPD server on 127.0.0.1 over HTTPS (or plain HTTP): takes one POST per
// connection, deciphers its Base64 body (AES-128 by blocks with the shared key, zero
// padding), hands the document to the answer function and sends the answer back in the
// same envelope. It also fails as a server does: an empty body, an error status, a body
// that is no envelope, or silence until the client gives up.
class PPDServerEmulator {
public:
    enum class Failure { None, EmptyBody, ServerError, Garbage, Silence };
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    explicit PPDServerEmulator(bool tls = true, QByteArray key = "Qe4rLw9sKz2uVn7h");
    ~PPDServerEmulator();

    std::uint16_t port() const { return m_listen.port(); }
    // The key the server enciphers with, which the workstations' setting must hold.
    const QByteArray& key() const { return m_key; }
    QString url() const;
    // The certificate the client must trust.
    QString certificateFile() const { return m_identity ? m_identity->certificateFile() : QString(); }

    void setAnswer(Answer answer);
    void setFailure(Failure failure);
    // The deciphered request documents, in the order they came (padding removed).
    QList<QByteArray> requests() const;
    // The content type of the last request.
    QByteArray lastContentType() const;

    // The envelope, as both sides speak it.
    static QByteArray encipher(const QByteArray& key, const QByteArray& plain);
    static QByteArray decipher(const QByteArray& key, const QByteArray& body);

private:
    void serve();
    void session(int fd);

    bool m_tls;
    QByteArray m_key;
    QTemporaryDir m_dir;
    std::unique_ptr<TlsIdentity> m_identity;
    ListenSocket m_listen;
    mutable std::mutex m_mutex;
    Answer m_answer;
    Failure m_failure = Failure::None;
    QList<QByteArray> m_requests;
    QByteArray m_contentType;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace tarvik::emulators
