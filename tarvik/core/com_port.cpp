#include "tarvik/core/com_port.h"

#include "tarvik/core/scanners.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <cerrno>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tarvik::devices {

EComPortError::EComPortError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ComPortConnectError(const QString& portName)
{
    return QStringLiteral("Не удалось подключится к ") + portName + QStringLiteral(".") + QChar(13) +
           QStringLiteral("Возможно порт неисправен или уже используется другим приложением.");
}

namespace {

speed_t speedCode(int baud)
{
    switch (baud) {
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

} // namespace

namespace {
std::mutex settingsMutex;
std::map<QString, LineSettings>& appliedSettings()
{
    static std::map<QString, LineSettings> m;
    return m;
}
} // namespace

LineSettings LastLineSettings(const QString& portName)
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    const auto it = appliedSettings().find(portName);
    return it == appliedSettings().end() ? LineSettings() : it->second;
}

bool IsSupportedBaudRate(int baud) { return speedCode(baud) != B0; }

bool ApplyRawLine(int fd, int baud, std::uint8_t parity, int dataBits, int stopBits)
{
    termios t{};
    const speed_t speed = speedCode(baud);
    if (speed == B0 || ::tcgetattr(fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag |= dataBits == 5 ? CS5 : dataBits == 6 ? CS6 : dataBits == 7 ? CS7 : CS8;
    if (stopBits == 2)
        t.c_cflag |= CSTOPB;
    if (parity == ParityOdd)
        t.c_cflag |= PARENB | PARODD;
    else if (parity == ParityEven)
        t.c_cflag |= PARENB;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, speed) == 0 && ::cfsetospeed(&t, speed) == 0 && ::tcsetattr(fd, TCSANOW, &t) == 0)
        return true;
    // A pseudo-terminal has no parity and refuses a request that differs from its line
    // only in the parity enable bit: the line is then as set as it can be.
    termios now{};
    return errno == EINVAL && ::tcgetattr(fd, &now) == 0 && cfgetospeed(&now) == speed &&
           (now.c_cflag & (CSIZE | CSTOPB | PARODD)) == (t.c_cflag & (CSIZE | CSTOPB | PARODD));
}

int BaudOfSpeed(unsigned speed)
{
    for (const int baud : {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        if (speedCode(baud) == speed)
            return baud;
    return 0;
}

QByteArray AnswerBytes(const std::vector<std::uint8_t>& answer)
{
    if (answer.size() < 2)
        return {};
    return QByteArray(reinterpret_cast<const char*>(answer.data() + 1), static_cast<qsizetype>(answer.size() - 1));
}

// The reader of an event-driven port: waits for bytes (or the stop pipe), reads what has
// arrived and posts it to the port's owner thread. It touches only its own buffer.
class TReadThread : public QThread {
public:
    TReadThread(int fd, TReadEvent onRead) : FPort(fd), FReadEvent(std::move(onRead)), FReceiver(new QObject)
    {
        if (::pipe2(FStop, O_CLOEXEC | O_NONBLOCK) != 0)
            throw EComPortError(QStringLiteral("Error creating read event"));
    }
    ~TReadThread() override
    {
        const char b = 1;
        [[maybe_unused]] const ssize_t w = ::write(FStop[1], &b, 1);
        wait();
        ::close(FStop[0]);
        ::close(FStop[1]);
        // Arrivals still queued for the owner are dropped with their receiver.
        delete FReceiver;
    }

protected:
    void run() override
    {
        for (;;) {
            pollfd p[2] = {{FPort, POLLIN, 0}, {FStop[0], POLLIN, 0}};
            const int r = ::poll(p, 2, -1);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0 || (p[1].revents & POLLIN) || (p[0].revents & (POLLERR | POLLNVAL)))
                return;
            if (!(p[0].revents & POLLIN)) {
                if (p[0].revents & POLLHUP)
                    QThread::msleep(10); // the other end is gone for now: no busy loop
                continue;
            }
            const ssize_t n = ::read(FPort, FBuf, sizeof FBuf);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                return;
            FRead = static_cast<std::uint32_t>(n);
            const QByteArray bytes(reinterpret_cast<const char*>(FBuf), static_cast<qsizetype>(FRead));
            QMetaObject::invokeMethod(
                FReceiver, [event = FReadEvent, bytes] { event(bytes); }, Qt::QueuedConnection);
        }
    }

private:
    std::uint8_t FBuf[256] = {};
    int FPort;
    std::uint32_t FRead = 0;
    TReadEvent FReadEvent;
    QObject* FReceiver; // lives in the port owner's thread
    int FStop[2] = {-1, -1};
};

TComPort::TComPort(int portNumber, int baudRate, std::uint8_t parity)
    : m_portName(QStringLiteral("COM") + QString::number(portNumber))
{
    Open(baudRate, parity);
}

TComPort::TComPort(int portNumber, int baudRate, TReadEvent OnRead)
    : m_portName(QStringLiteral("COM") + QString::number(portNumber))
{
    Open(baudRate, ParityNone);
    try {
        FReadThread = std::make_unique<TReadThread>(m_fd, std::move(OnRead));
    } catch (...) {
        ::close(m_fd);
        m_fd = -1;
        throw;
    }
    FReadThread->start();
}

void TComPort::Open(int baudRate, std::uint8_t parity)
{
    const QByteArray device = ComPortDevice(m_portName).toLocal8Bit();
    m_fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // An advisory lock stands for the exclusive open: a second user of the port fails here.
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0)
        throw EComPortError(ComPortConnectError(m_portName));
    const bool ok = ApplyRawLine(m_fd, baudRate, parity, 8, 1);
    if (!ok) {
        ::close(m_fd);
        m_fd = -1;
        throw EComPortError(QStringLiteral("Error setting port ") + m_portName + QStringLiteral(" state"));
    }
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        appliedSettings()[m_portName] = LineSettings{baudRate, parity, 8, 1};
    }
    if (::tcflush(m_fd, TCIOFLUSH) != 0) {
        ::close(m_fd);
        m_fd = -1;
        throw EComPortError(QStringLiteral("Error purging port ") + m_portName);
    }
}

TComPort::~TComPort()
{
    FReadThread.reset(); // the reader stops before its port closes
    if (m_fd >= 0)
        ::close(m_fd);
}

void TComPort::Write(const QByteArray& bytes)
{
    qsizetype done = 0;
    QElapsedTimer t;
    t.start();
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && t.elapsed() < 2000) {
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, 50);
            continue;
        }
        throw EComPortError(QStringLiteral("Не удалось произвести запись в порт ") + m_portName);
    }
}

void TComPort::Read(std::vector<std::uint8_t>& bytes)
{
    int waiting = 0;
    if (::ioctl(m_fd, FIONREAD, &waiting) != 0)
        throw EComPortError(QStringLiteral("Не удалось очистить ") + m_portName);
    if (waiting <= 0)
        return;
    std::uint8_t buf[256];
    const ssize_t n = ::read(m_fd, buf, static_cast<size_t>(std::min(waiting, 256)));
    if (n < 0) {
        if (errno == EAGAIN)
            return;
        throw EComPortError(QStringLiteral("Не удалось прочитать данные с ") + m_portName);
    }
    if (n == 0)
        return;
    bytes.assign(1, 0);
    bytes.insert(bytes.end(), buf, buf + n);
}

QByteArray TComPort::ReadWithTimeouts(int ms, int intervalMs, int limit)
{
    QByteArray out;
    int wait = ms;
    while (out.size() < limit) {
        pollfd p{m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            throw EComPortError(QStringLiteral("Не удалось прочитать данные с ") + m_portName);
        if (r == 0 || !(p.revents & POLLIN))
            break;
        char buf[256];
        const ssize_t n = ::read(m_fd, buf, static_cast<size_t>(std::min<qsizetype>(limit - out.size(), 256)));
        if (n < 0 && errno == EAGAIN)
            continue;
        if (n <= 0)
            break;
        out.append(buf, n);
        wait = intervalMs;
    }
    return out;
}

void TComPort::Purge()
{
    if (::tcflush(m_fd, TCIOFLUSH) != 0)
        throw EComPortError(QStringLiteral("Error purging port ") + m_portName);
}

} // namespace tarvik::devices
