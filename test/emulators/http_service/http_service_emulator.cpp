/*
 * Accepts loopback connections on one thread and gives each its own session thread, which reads a
 * single HTTP request, stores it and sends back what the test's handler returns. With TLS on, the
 * handshake runs in the session thread before the first line is read. One mutex guards the handler
 * and the request list, which tests reach from their own threads. The stop flag ends both the
 * accept loop and the sessions kept silent, and the destructor waits for them.
 */
#include "test/emulators/http_service/http_service_emulator.h"

namespace tarvik::emulators {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 420:
        return "Refused";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

HttpServiceEmulator::HttpServiceEmulator(bool tls) : m_tls(tls)
{
    // The authority has to exist before the thread starts, because sessions take the server
    // context from it without a lock.
    if (m_tls)
        m_ca = std::make_unique<TestCertificateAuthority>(m_dir.filePath(QStringLiteral("test-ca.pem")));
    m_thread = std::thread([this] { serve(); });
}

HttpServiceEmulator::HttpServiceEmulator(const char* serverNames) : m_tls(true)
{
    m_ca = std::make_unique<TestCertificateAuthority>(m_dir.filePath(QStringLiteral("test-ca.pem")), serverNames);
    m_thread = std::thread([this] { serve(); });
}

HttpServiceEmulator::~HttpServiceEmulator()
{
    m_stop = true;
    m_listen.close();
    m_thread.join();
}

QString HttpServiceEmulator::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void HttpServiceEmulator::setHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

std::vector<HttpServiceEmulator::Request> HttpServiceEmulator::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool HttpServiceEmulator::waitForRequests(std::size_t n, std::chrono::milliseconds within) const
{
    const auto end = std::chrono::steady_clock::now() + within;
    // The deadline is checked before the list, so a zero time gives false even when enough
    // requests are already stored.
    while (std::chrono::steady_clock::now() < end) {
        {
            std::lock_guard lock(m_mutex);
            if (m_requests.size() >= n)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void HttpServiceEmulator::serve()
{
    // One thread per connection, so that a silent answer does not hold the next client.
    std::vector<std::thread> sessions;
    while (!m_stop) {
        const int fd = m_listen.accept(100);
        if (fd < 0)
            continue;
        sessions.emplace_back([this, fd] {
            LineConnection c(fd, 2000);
            if (m_tls && !c.startTls(m_ca->serverContext()))
                return;
            session(c);
        });
    }
    // Sessions use this object's members through the captured pointer, so they must end before the
    // destructor's join returns.
    for (std::thread& t : sessions)
        t.join();
}

void HttpServiceEmulator::session(LineConnection& c)
{
    Request r;
    const std::optional<QByteArray> first = c.readLine();
    if (!first)
        return;
    const QList<QByteArray> parts = first->split(' ');
    if (parts.size() < 3)
        return;
    r.method = parts[0];
    r.target = parts[1];
    for (;;) {
        const std::optional<QByteArray> line = c.readLine();
        if (!line)
            return;
        if (line->isEmpty())
            break;
        const qsizetype colon = line->indexOf(':');
        // Splits at the first colon, so "Host: a:80" is kept as "host" with "a:80". A line without
        // a name is skipped, and a repeated header keeps its last value.
        if (colon > 0)
            r.headers.insert(line->left(colon).trimmed().toLower(), line->mid(colon + 1).trimmed());
    }
    // A missing or non-numeric length converts to 0, which leaves the body empty.
    const qsizetype length = r.headers.value("content-length").toLongLong();
    if (length > 0)
        r.body = c.read(length);
    r.at = std::chrono::steady_clock::now();
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(r);
        // The handler is copied and then called outside the lock, so it may itself call requests()
        // or setHandler() without a deadlock. The request is already stored by then, so
        // waitForRequests() can return before the reply is sent.
        handler = m_handler;
    }
    const Reply reply = handler ? handler(r) : Reply{404, "no handler"};
    if (reply.drop)
        return;
    if (reply.silent) {
        // Keeps the connection open until the emulator stops.
        while (!m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    c.write(out);
}

} // namespace tarvik::emulators
