#include "common/fiscal_link/ecr_link.h"

#include "common/ini/com_ports.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace tarvik::fiscal {

namespace {

std::chrono::milliseconds g_timeout{10000};
EcrAutomationFactory g_factory;

// The fields of a command, "\;" kept inside its field.
QStringList fields(const QString& text)
{
    QStringList out;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char(';')) {
            cur += QLatin1Char(';');
            ++i;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

speed_t speedOf(int baud)
{
    switch (baud) {
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    default:
        return B115200;
    }
}

} // namespace

EcrAnswer parseEcrAnswer(const QByteArray& line)
{
    QString answer = QString::fromUtf8(line);
    if (answer.endsWith(QLatin1Char('\r')))
        answer.chop(1);
    const int sep = answer.indexOf(QLatin1Char(';'));
    EcrAnswer a;
    a.code = (sep < 0 ? answer : answer.left(sep)).trimmed();
    a.result = sep < 0 ? QString() : answer.mid(sep + 1);
    a.wellFormed = !a.code.isEmpty() &&
                   std::all_of(a.code.cbegin(), a.code.cend(), [](QChar c) { return c.isDigit(); });
    a.ok = a.wellFormed && a.code == QLatin1String("0");
    if (!a.wellFormed)
        a.code = QStringLiteral("304");
    return a;
}

std::unique_ptr<IEcrAutomation> CreateEcrAutomation(const QString& progId)
{
    if (g_factory)
        return g_factory(progId);
    if (progId == kProgIdEcrMini || progId == kProgIdVkg)
        return std::make_unique<EcrLink>();
    return nullptr;
}

void setEcrAutomationFactory(EcrAutomationFactory factory)
{
    g_factory = std::move(factory);
}
void setEcrAnswerTimeout(std::chrono::milliseconds timeout)
{
    g_timeout = timeout;
}

EcrLink::EcrLink() = default;
EcrLink::~EcrLink()
{
    closeLink();
}

bool EcrLink::fail(const QString& code)
{
    m_lastError = code;
    m_lastResult.clear();
    return false;
}

void EcrLink::closeLink()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
}

bool EcrLink::openSerial(int comNum, int baud)
{
    const QByteArray path = ComPortDevicePath(QStringLiteral("COM%1").arg(comNum)).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The port belongs to this program while it is open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
        ::cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        ::cfsetispeed(&t, speedOf(baud));
        ::cfsetospeed(&t, speedOf(baud));
        ::tcsetattr(fd, TCSANOW, &t);
    }
    m_fd = fd;
    return true;
}

bool EcrLink::openTcp(const QString& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &res) != 0)
        return false;
    // A device that never accepts must not hold the workstation for the system's own
    // connect time-out (minutes): the connection gets the answer time-out, 10 s at most.
    const int limit = static_cast<int>(std::min<std::chrono::milliseconds::rep>(g_timeout.count(), 10000));
    int fd = -1;
    for (addrinfo* a = res; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!connected && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int r;
            do
                r = ::poll(&p, 1, limit);
            while (r < 0 && errno == EINTR);
            int err = 0;
            socklen_t len = sizeof err;
            connected = r > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
        if (!connected) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(res);
    if (fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_fd = fd;
    return true;
}

bool EcrLink::exchange(const QString& text)
{
    QString line = text;
    // One command is one line: line breaks inside texts cannot reach the device.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray out = line.toUtf8() + '\n';
    m_answerUnknown = false;
    QElapsedTimer timer;
    timer.start();
    const auto left = [&] { return std::max<qint64>(0, g_timeout.count() - timer.elapsed()); };
    while (!out.isEmpty()) {
        const ssize_t n = ::write(m_fd, out.constData(), static_cast<size_t>(out.size()));
        if (n > 0) {
            out.remove(0, n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            closeLink();
            return fail(QStringLiteral("301"));
        }
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left())) <= 0) {
            closeLink();
            return fail(QStringLiteral("301"));
        }
    }
    int nl;
    while ((nl = m_pending.indexOf('\n')) < 0) {
        pollfd p{m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            closeLink();
            m_answerUnknown = true;
            return fail(QStringLiteral("301"));
        }
        char buf[512];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            m_pending.append(buf, n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            closeLink();
            m_answerUnknown = true;
            return fail(QStringLiteral("301"));
        }
    }
    const EcrAnswer a = parseEcrAnswer(m_pending.left(nl));
    m_pending.remove(0, nl + 1);
    m_answerUnknown = !a.wellFormed;
    m_lastError = a.ok ? QString() : a.code;
    m_lastResult = a.wellFormed ? a.result : QString();
    return a.ok;
}

bool EcrLink::command(const QString& text)
{
    m_answerUnknown = false;
    const QStringList f = fields(text);
    const QString word = f.value(0);
    if (word == QLatin1String("open_port") || word == QLatin1String("connect_tcp")) {
        closeLink();
        const bool serial = word == QLatin1String("open_port");
        const bool opened =
            serial ? openSerial(f.value(1).toInt(), f.value(2).toInt()) : openTcp(f.value(1), f.value(2).toInt());
        // A device the network does not reach is "not available", not a port error.
        if (!opened)
            return fail(serial ? QStringLiteral("301") : QStringLiteral("308"));
        if (!exchange(text)) {
            closeLink();
            return false;
        }
        return true;
    }
    if (m_fd < 0)
        return fail(QStringLiteral("305"));
    const bool closing = word == QLatin1String("close_port") || word == QLatin1String("disconnect_tcp");
    const bool ok = exchange(text);
    if (closing)
        closeLink();
    return ok;
}

} // namespace tarvik::fiscal
