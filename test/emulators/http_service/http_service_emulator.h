#pragma once
#include "test/emulators/http_service/test_ca.h"
#include "test/emulators/loopback/line_socket.h"

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvik::emulators {

// An outside web service on 127.0.0.1 for the tests: HTTP/1.1 over TLS with a certificate
// of a test authority made at start (or in clear), one request per connection. A handler
// chosen by the test answers each request; the emulator keeps every request it was sent.
class HttpServiceEmulator {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        std::chrono::steady_clock::time_point at;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Takes the request and never answers (the connection stays open until the client
        // gives up or the emulator stops).
        bool silent = false;
        // Closes the connection without an answer.
        bool drop = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpServiceEmulator(bool tls = true);
    // TLS with a certificate for other names than 127.0.0.1 (see TestCertificateAuthority).
    explicit HttpServiceEmulator(const char* serverNames);
    ~HttpServiceEmulator();

    std::uint16_t port() const { return m_listen.port(); }
    // "https://127.0.0.1:port" (or http).
    QString baseUrl() const;
    // The test authority's certificate, for the client to trust.
    QString caFile() const { return m_ca ? m_ca->caFile() : QString(); }
    void setHandler(Handler handler);
    std::vector<Request> requests() const;
    // Waits until at least n requests came; false when they did not within the time.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds within) const;

private:
    void serve();
    void session(LineConnection& c);

    bool m_tls;
    QTemporaryDir m_dir;
    std::unique_ptr<TestCertificateAuthority> m_ca;
    ListenSocket m_listen;
    mutable std::mutex m_mutex;
    Handler m_handler;
    std::vector<Request> m_requests;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace tarvik::emulators
