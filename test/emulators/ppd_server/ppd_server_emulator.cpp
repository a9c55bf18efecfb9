#include "test/emulators/ppd_server/ppd_server_emulator.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <poll.h>
#include <unistd.h>

namespace tarvik::emulators {

namespace {

// Reads and writes one connection, through TLS or in clear, with a time-out per read.
class Stream {
public:
    Stream(int fd, SSL_CTX* ctx) : m_fd(fd)
    {
        if (ctx) {
            m_ssl = SSL_new(ctx);
            SSL_set_fd(m_ssl, fd);
            if (SSL_accept(m_ssl) != 1) {
                SSL_free(m_ssl);
                m_ssl = nullptr;
                m_failed = true;
            }
        }
    }
    ~Stream()
    {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        ::close(m_fd);
    }
    bool failed() const { return m_failed; }
    int read(char* buf, int n)
    {
        if (!m_ssl || SSL_pending(m_ssl) == 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                return -1;
        }
        return m_ssl ? SSL_read(m_ssl, buf, n) : int(::read(m_fd, buf, size_t(n)));
    }
    void write(const QByteArray& bytes)
    {
        if (m_ssl)
            SSL_write(m_ssl, bytes.constData(), int(bytes.size()));
        else
            (void)!::write(m_fd, bytes.constData(), size_t(bytes.size()));
    }

private:
    int m_fd;
    SSL* m_ssl = nullptr;
    bool m_failed = false;
};

QByteArray aes(const QByteArray& key, const QByteArray& in, bool encipher)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                      nullptr, encipher ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(in.size() + 16, '\0');
    int n = 0;
    int tail = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(in.constData()), int(in.size()));
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + tail);
    return out;
}

} // namespace

QByteArray PPDServerEmulator::encipher(const QByteArray& key, const QByteArray& plain)
{
    QByteArray padded = plain;
    if (padded.size() % 16)
        padded.append(16 - padded.size() % 16, '\0');
    const QByteArray b64 = aes(key, padded, true).toBase64();
    QByteArray body;
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        const QByteArray line = b64.mid(i, 76);
        body += line;
        // A line break after every full line, and none after a short last line.
        if (line.size() == 76)
            body += "\r\n";
    }
    return body;
}

QByteArray PPDServerEmulator::decipher(const QByteArray& key, const QByteArray& body)
{
    QByteArray compact = body;
    compact.replace("\r", "").replace("\n", "");
    QByteArray cipher = QByteArray::fromBase64(compact);
    cipher.truncate(cipher.size() - cipher.size() % 16);
    QByteArray plain = aes(key, cipher, false);
    const qsizetype zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return plain;
}

PPDServerEmulator::PPDServerEmulator(bool tls, QByteArray key) : m_tls(tls), m_key(std::move(key))
{
    if (m_tls)
        m_identity = std::make_unique<TlsIdentity>(m_dir.filePath(QStringLiteral("ppd-server.pem")));
    m_thread = std::thread([this] { serve(); });
}

PPDServerEmulator::~PPDServerEmulator()
{
    m_stop = true;
    m_thread.join();
}

QString PPDServerEmulator::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2/soft").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

void PPDServerEmulator::setAnswer(Answer answer)
{
    std::lock_guard lock(m_mutex);
    m_answer = std::move(answer);
}

void PPDServerEmulator::setFailure(Failure failure)
{
    std::lock_guard lock(m_mutex);
    m_failure = failure;
}

QList<QByteArray> PPDServerEmulator::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QByteArray PPDServerEmulator::lastContentType() const
{
    std::lock_guard lock(m_mutex);
    return m_contentType;
}

void PPDServerEmulator::serve()
{
    while (!m_stop) {
        const int fd = m_listen.accept(100);
        if (fd >= 0)
            session(fd);
    }
}

void PPDServerEmulator::session(int fd)
{
    Stream s(fd, m_identity ? m_identity->context() : nullptr);
    if (s.failed())
        return;
    QByteArray in;
    char buf[16384];
    qsizetype headerEnd = -1;
    while ((headerEnd = in.indexOf("\r\n\r\n")) < 0) {
        const int n = s.read(buf, sizeof buf);
        if (n <= 0)
            return;
        in.append(buf, n);
    }
    const QList<QByteArray> headers = in.left(headerEnd).split('\n');
    qsizetype length = 0;
    QByteArray type;
    for (QByteArray h : headers) {
        h = h.trimmed();
        const qsizetype colon = h.indexOf(':');
        const QByteArray name = h.left(colon).trimmed().toLower();
        if (name == "content-length")
            length = h.mid(colon + 1).trimmed().toLongLong();
        else if (name == "content-type")
            type = h.mid(colon + 1).trimmed();
    }
    QByteArray body = in.mid(headerEnd + 4);
    while (body.size() < length) {
        const int n = s.read(buf, sizeof buf);
        if (n <= 0)
            return;
        body.append(buf, n);
    }
    Answer answer;
    Failure failure;
    const QByteArray request = decipher(m_key, body.left(length));
    {
        std::lock_guard lock(m_mutex);
        m_requests << request;
        m_contentType = type;
        answer = m_answer;
        failure = m_failure;
    }
    QByteArray status = "200 OK";
    QByteArray reply;
    switch (failure) {
    case Failure::None:
        reply = encipher(m_key, answer ? answer(request) : QByteArray());
        break;
    case Failure::EmptyBody:
        break;
    case Failure::ServerError:
        status = "500 Internal Server Error";
        reply = "failure";
        break;
    case Failure::Garbage:
        reply = "<html>not an answer</html>";
        break;
    case Failure::Silence:
        // Nothing until the client stops waiting.
        for (int i = 0; i < 100 && !m_stop && s.read(buf, sizeof buf) > 0; ++i) {
        }
        return;
    }
    s.write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(reply.size()) +
            "\r\nConnection: close\r\n\r\n" + reply);
}

} // namespace tarvik::emulators
