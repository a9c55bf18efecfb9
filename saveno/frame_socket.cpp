/*
 * Carries length-prefixed frames over TCP with time-outs, a stop test and bounds on memory.
 * Outgoing frames pass through sendBytes, either at once or after a short stay in m_queued;
 * incoming bytes pass through readExact, which may read ahead into m_in for the next call.
 * Anything that waits for the peer flushes the queue first, or both ends could wait for each
 * other. Errors are thrown as TransportError, and a failure in the middle of a frame leaves the
 * stream out of step, so the connection should then be closed. ListenSocket supplies the accepted
 * sockets and connectTo the outgoing ones.
 */
#include "saveno/frame_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace saveno {

namespace {

using Clock = std::chrono::steady_clock;
// The longest single poll, and so about the longest time a stop request goes unnoticed in pollFor.
constexpr std::chrono::milliseconds kSlice{100};

// Reads errno, so it must be called before any other call that could change it.
QString sysError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

[[noreturn]] void fail(const QString& text)
{
    throw TransportError(text.toStdString());
}

// Waits for the events in slices, so that a stop request is seen within one slice.
bool pollFor(int fd, short events, std::optional<std::chrono::milliseconds> timeout, const StopTest& stop)
{
    // Without a time-out the wait ends on an event, a stop or a poll error. True may also mean an
    // error or hang-up on the socket, which the caller learns from its next recv, send or
    // SO_ERROR.
    const auto deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    for (;;) {
        if (stop && stop())
            fail(QStringLiteral("Service stopped"));
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        // The cast below cuts fractions off, so one millisecond is added: with 0.4 ms left the
        // slice would be 0 and the loop would spin until the deadline.
        auto slice = kSlice;
        if (timeout)
            slice = std::min(slice, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
                                        std::chrono::milliseconds(1));
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, static_cast<int>(slice.count()));
        // An interrupted poll is no failure; the loop tests stop and deadline again.
        if (r < 0 && errno != EINTR)
            fail(sysError("poll"));
        if (r > 0)
            return true;
    }
}

} // namespace

namespace {

// A frame may take the time-out plus one second for every 64 KiB: a slow line still carries
// a large batch, while a peer that trickles bytes cannot hold a frame open for ever.
std::chrono::milliseconds transferAllowance(std::uint64_t bytes)
{
    // 1 MiB gives 1048576 * 1000 / 65536 = 16000 ms. Frames below 66 bytes get 0 and rely on the
    // time-out alone. The 64-bit product cannot overflow for any 32-bit frame size.
    return std::chrono::milliseconds(bytes * 1000 / (64 * 1024));
}

} // namespace

// Several threads may reserve at once without a lock. When another thread changes m_used in
// between, the exchange fails and reloads used, so the limit is tested again with the new value.
// Filling the budget exactly to its limit is allowed.
bool FrameBudget::reserve(std::int64_t bytes)
{
    std::int64_t used = m_used.load();
    do {
        if (used + bytes > m_limit)
            return false;
    } while (!m_used.compare_exchange_weak(used, used + bytes));
    return true;
}

// Takes ownership of the descriptor, which close or the destructor gives back. The options are set
// without a check, so a refused one does not stop the connection.
FrameSocket::FrameSocket(int fd, std::uint32_t maxFrame) : m_fd(fd), m_maxFrame(maxFrame)
{
    // No-delay sends small frames at once. Keep-alive starts after 60 s of silence and gives up
    // after 6 probes 10 s apart: 60 + 6 * 10 = 120 s.
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A dead peer is noticed after about two minutes of silence on the line.
    const int idle = 60, interval = 10, count = 6;
    ::setsockopt(m_fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
}

// Empty when the socket is closed or no longer has a peer.
QString FrameSocket::peerAddress() const
{
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (m_fd < 0 || ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&a)->sin_addr, text, sizeof text);
    } else if (a.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<sockaddr_in6*>(&a)->sin6_addr;
        // An IPv4 client on a socket that serves both families appears as a mapped IPv6 address.
        // The last four of the 16 bytes hold the IPv4 one, and printing just those gives the usual
        // dotted form.
        if (IN6_IS_ADDR_V4MAPPED(&v6))
            ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
        else
            ::inet_ntop(AF_INET6, &v6, text, sizeof text);
    }
    return QString::fromLatin1(text);
}

FrameSocket::~FrameSocket()
{
    close();
}

void FrameSocket::close()
{
    // Frames still queued are dropped, not sent.
    m_queued.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// Ends both directions but keeps the descriptor, so a poll waiting on it wakes up while the number
// cannot yet be reused by another file.
void FrameSocket::shutdown()
{
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
}

// Tries the addresses in the resolver's order and returns the first connection that succeeds. The
// time-out holds for each address, so three silent ones can take three times as long. The name
// lookup itself is not covered by the time-out or the stop test.
std::unique_ptr<FrameSocket> FrameSocket::connectTo(const QString& host, std::uint16_t port,
                                                    std::chrono::milliseconds timeout, const StopTest& stop)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray h = host.toUtf8();
    const QByteArray p = QByteArray::number(port);
    if (const int rc = ::getaddrinfo(h.constData(), p.constData(), &hints, &found); rc != 0)
        fail(QStringLiteral("Host %1 not found: %2").arg(host, QString::fromLocal8Bit(::gai_strerror(rc))));
    QString lastError = QStringLiteral("no address");
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        // Owned from here on, so every continue or throw below closes the descriptor.
        auto sock = std::make_unique<FrameSocket>(fd);
        // On a non-blocking socket EINPROGRESS means that the connection is under way; pollFor
        // then waits for its outcome.
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
            lastError = sysError("connect");
            continue;
        }
        try {
            if (!pollFor(fd, POLLOUT, timeout, stop)) {
                lastError = QStringLiteral("Connect timed out");
                continue;
            }
        } catch (...) {
            ::freeaddrinfo(found);
            // A stop request or a failed poll ends the whole attempt instead of moving on to the
            // next address; the list is freed first.
            throw;
        }
        // A socket also becomes writable when the connection fails, so the real result has to be
        // read from SO_ERROR.
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
            // sysError takes its text from errno, and getsockopt delivers the error in err
            // instead.
            errno = err;
            lastError = sysError("connect");
            continue;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        ::freeaddrinfo(found);
        // The socket is back in blocking mode here; sendBytes asks for non-blocking behaviour in
        // each call.
        return sock;
    }
    ::freeaddrinfo(found);
    // Reports the last error recorded, or "no address" when no socket could even be created.
    fail(lastError);
}

bool FrameSocket::waitForInput(std::chrono::milliseconds wait)
{
    if (m_fd < 0)
        return false;
    // Bytes read ahead are no longer in the kernel, so poll would not report them and a complete
    // frame could lie here unnoticed.
    if (m_inAt < m_in.size())
        return true;
    // The peer may be waiting for what is queued.
    sendQueued();
    pollfd p{m_fd, POLLIN, 0};
    // A single poll without the stop test; a failed or interrupted one counts as no input.
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
}

// Fills out with exactly n bytes or throws. The time-out applies to each wait for data and starts
// again when bytes arrive, while until bounds the whole read.
void FrameSocket::readExact(char* out, std::size_t n, std::optional<std::chrono::milliseconds> timeout,
                            const StopTest& stop, bool inFrame, std::optional<Clock::time_point> until)
{
    // Reads of less than this take what has arrived, up to this much, and keep the rest.
    constexpr std::size_t kReadAhead = 64 * 1024;
    std::size_t done = 0;
    while (done < n) {
        // Buffered bytes come first, since they precede anything still in the socket. If a 4-byte
        // head and a 100-byte payload arrive together, one recv stores all 104 and the payload is
        // later copied from here without another system call.
        if (m_inAt < m_in.size()) {
            const std::size_t take = std::min(n - done, static_cast<std::size_t>(m_in.size() - m_inAt));
            std::memcpy(out + done, m_in.constData() + m_inAt, take);
            m_inAt += static_cast<qsizetype>(take);
            done += take;
            if (m_inAt == m_in.size()) {
                m_in.clear();
                m_inAt = 0;
            }
            continue;
        }
        if (m_fd < 0)
            fail(QStringLiteral("Connection closed"));
        std::optional<std::chrono::milliseconds> wait = timeout;
        if (until) {
            const auto now = Clock::now();
            if (now >= *until)
                fail(QStringLiteral("Read timed out inside a frame"));
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until - now);
            // The nearer limit wins, so a peer that keeps sending single bytes still runs into the
            // deadline.
            wait = wait ? std::min(*wait, left) : left;
        }
        if (!pollFor(m_fd, POLLIN, wait, stop))
            fail(QStringLiteral("Read timed out"));
        // Short reads go through m_in, longer ones straight into out. A direct read asks for no
        // more than is missing, so it cannot take bytes of the next frame.
        const bool ahead = n - done < kReadAhead;
        if (ahead)
            m_in.resize(static_cast<qsizetype>(kReadAhead));
        const ssize_t r = ahead ? ::recv(m_fd, m_in.data(), kReadAhead, 0) : ::recv(m_fd, out + done, n - done, 0);
        // Shrinks the buffer to what came. After an error it must be empty, or the loop would hand
        // out bytes that were never received.
        if (ahead)
            m_in.resize(r > 0 ? static_cast<qsizetype>(r) : 0);
        // An end before the first byte of a head is a normal close; after that the frame is cut
        // off.
        if (r == 0)
            fail(inFrame || done > 0 ? QStringLiteral("Connection closed inside a frame: truncated frame refused")
                                     : QStringLiteral("Connection closed gracefully"));
        if (r < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            fail(sysError("recv"));
        }
        // Bytes read ahead are counted when the next pass copies them out of m_in, so adding them
        // here would count them twice.
        if (!ahead)
            done += static_cast<std::size_t>(r);
    }
}

QByteArray FrameSocket::readFrame(std::optional<std::chrono::milliseconds> timeout, const StopTest& stop)
{
    // The peer may answer only after it has the queued frames.
    sendQueued();
    unsigned char head[4];
    readExact(reinterpret_cast<char*>(head), 4, timeout, stop, false);
    // The length comes high byte first: 00 01 00 02 gives 65536 + 2 = 65538.
    const std::uint32_t size = (std::uint32_t{head[0]} << 24) | (std::uint32_t{head[1]} << 16) |
                               (std::uint32_t{head[2]} << 8) | std::uint32_t{head[3]};
    // Tested before any payload memory is taken. The payload stays unread, so no further frame can
    // be read from this connection.
    if (size > m_maxFrame)
        fail(QStringLiteral("Frame of %1 bytes over the limit of %2 bytes refused").arg(size).arg(m_maxFrame));
    if (size == 0)
        fail(QStringLiteral("Empty frame refused"));
    // The whole frame must arrive within the time-out; memory is taken as bytes arrive,
    // so a size announced with nothing after it costs nothing.
    const auto deadline = timeout ? std::optional(Clock::now() + *timeout + transferAllowance(size)) : std::nullopt;
    constexpr std::size_t kChunk = 1024 * 1024;
    std::int64_t reserved = 0;
    // Returns the reserved bytes on every way out, by return or by exception. It refers to
    // reserved, so it sees the final amount and must be declared after it. The budget thus covers
    // frames while they are being received, not after they are handed over.
    struct Give {
        FrameBudget* budget;
        std::int64_t& bytes;
        ~Give()
        {
            if (budget)
                budget->release(bytes);
        }
    } give{m_budget, reserved};
    QByteArray payload;
    std::size_t done = 0;
    while (done < size) {
        // A frame of 2.5 MiB is read in parts of 1, 1 and 0.5 MiB; a large size in the head
        // reserves no more than the next part.
        const std::size_t part = std::min<std::size_t>(kChunk, size - done);
        if (m_budget) {
            if (!m_budget->reserve(static_cast<std::int64_t>(part)))
                fail(QStringLiteral("Frame of %1 bytes refused: the frame memory of %2 bytes is in use")
                         .arg(size)
                         .arg(m_budget->limit()));
            // Counted only once reserve has agreed, so a refused part is not released by mistake.
            reserved += static_cast<std::int64_t>(part);
        }
        // The resize may move the buffer, so the read takes data() again for each part.
        payload.resize(static_cast<qsizetype>(done + part));
        // Each wait is the time-out (a silent peer), the whole frame the allowance.
        readExact(payload.data() + done, part, timeout, stop, true, deadline);
        done += part;
    }
    return payload;
}

void FrameSocket::sendFrame(const QByteArray& payload)
{
    if (m_fd < 0)
        fail(QStringLiteral("Connection closed"));
    QByteArray bytes = wire::frame(payload);
    // Frames already queued must arrive first, so they go in front of this one in the same send.
    if (!m_queued.isEmpty()) {
        bytes.prepend(m_queued);
        m_queued.clear();
    }
    sendBytes(bytes);
}

// Gathers small frames that follow each other quickly. No timer runs: a queued frame leaves with a
// later sendSoon, sendFrame, readFrame or waitForInput. With a gather of 200 ms, a frame at 0 goes
// out at once, one at 50 is queued, and one at 260 finds the queue 210 ms old and sends both.
void FrameSocket::sendSoon(const QByteArray& payload, std::chrono::milliseconds gather)
{
    if (m_fd < 0)
        fail(QStringLiteral("Connection closed"));
    const auto now = Clock::now();
    // A frame may skip the queue only while it is empty; otherwise it would overtake older ones.
    if (m_queued.isEmpty() && (!m_lastSend || now - *m_lastSend >= gather)) {
        sendBytes(wire::frame(payload));
        return;
    }
    if (m_queued.isEmpty())
        m_queuedSince = now;
    // A frame right behind the same frame says nothing more (a keep-alive behind a
    // keep-alive): the peer reads one of them, not a hundred.
    const QByteArray frame = wire::frame(payload);
    // Comparing the length of the last queued frame keeps a longer frame that merely ends in the
    // same bytes from passing as a repeat. With 10 bytes queued and then a 5-byte frame at
    // position 10, 15 - 10 = 5 and an equal ending mean that the new one is left out.
    if (m_queued.isEmpty() || m_queued.size() - m_lastQueuedAt != frame.size() || !m_queued.endsWith(frame)) {
        m_lastQueuedAt = m_queued.size();
        m_queued += frame;
    }
    if (now - m_queuedSince >= gather)
        sendQueued();
}

void FrameSocket::sendQueued()
{
    if (m_queued.isEmpty() || m_fd < 0)
        return;
    // The queue is emptied before the send, so a failure halfway cannot send the same frames a
    // second time.
    const QByteArray bytes = std::exchange(m_queued, QByteArray());
    sendBytes(bytes);
}

void FrameSocket::sendBytes(const QByteArray& bytes)
{
    std::size_t done = 0;
    // The time-out holds between two sends that move bytes; the whole frame has the allowance.
    auto lastProgress = Clock::now();
    const auto deadline = lastProgress + m_sendTimeout + transferAllowance(static_cast<std::uint64_t>(bytes.size()));
    while (done < static_cast<std::size_t>(bytes.size())) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE.
        // MSG_DONTWAIT returns at once on a full buffer, even on a blocking socket, so that the
        // wait happens in pollFor, where a stop is seen.
        const ssize_t r = ::send(m_fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size()) - done,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The peer takes nothing: wait in slices for room, the stop request and
                // the time-out.
                const auto now = Clock::now();
                // Whichever comes first: too long without progress, or too long for the whole
                // block.
                const auto until = std::min(deadline, lastProgress + m_sendTimeout);
                if (now >= until ||
                    !pollFor(m_fd, POLLOUT, std::chrono::duration_cast<std::chrono::milliseconds>(until - now), m_stop))
                    fail(QStringLiteral("Send timed out: the peer takes nothing"));
                continue;
            }
            fail(sysError("send"));
        }
        done += static_cast<std::size_t>(r);
        lastProgress = Clock::now();
    }
    // sendSoon measures its gather time from here, the end of the last complete send.
    m_lastSend = Clock::now();
}

ListenSocket::ListenSocket(std::uint16_t port, const QString& address)
{
    // Blank text counts as no address and listens on all of them.
    const QByteArray text = address.trimmed().toLatin1();
    in_addr v4addr{};
    in6_addr v6addr = in6addr_any;
    // -1 any address, 4 or 6 the family of the one given
    int only = -1;
    if (!text.isEmpty()) {
        if (::inet_pton(AF_INET, text.constData(), &v4addr) == 1)
            only = 4;
        else if (::inet_pton(AF_INET6, text.constData(), &v6addr) == 1)
            only = 6;
        else
            fail(QStringLiteral("listen address \"%1\" is not a numeric IPv4 or IPv6 address").arg(address));
    }
    bool v6 = false;
    // One IPv6 socket can serve both families, so it is tried first. Where the system has none, an
    // open choice falls back to IPv4, while a given IPv6 address ends in an error.
    if (only != 4) {
        m_fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        v6 = m_fd >= 0;
    }
    if (!v6 && only != 6)
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        fail(sysError("socket"));
    const int one = 1, zero = 0;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    int rc;
    if (v6) {
        // Every address takes IPv4 as well; one IPv6 address takes only itself.
        ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_V6ONLY, only == 6 ? &one : &zero, sizeof zero);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = v6addr;
        a.sin6_port = htons(port);
        rc = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr = only == 4 ? v4addr : in_addr{htonl(INADDR_ANY)};
        a.sin_port = htons(port);
        rc = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    if (rc != 0 || ::listen(m_fd, 128) != 0) {
        // The text is taken before close can change errno. The descriptor is closed by hand
        // because no destructor runs when a constructor throws.
        const QString e = sysError("bind");
        ::close(m_fd);
        m_fd = -1;
        fail(e);
    }
    // For port 0 the system picks a free port, so the real number is read back from the socket.
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&bound), &len);
    m_port = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                         : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

ListenSocket::~ListenSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Null means that there is no connection this time: the wait ran out, poll failed, or the client
// was gone before it was accepted. Other accept errors are thrown.
std::unique_ptr<FrameSocket> ListenSocket::accept(std::chrono::milliseconds wait)
{
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0)
        return nullptr;
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED || errno == EPROTO)
            return nullptr;
        fail(sysError("accept"));
    }
    return std::make_unique<FrameSocket>(fd);
}

} // namespace saveno
