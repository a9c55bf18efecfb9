/*
 * Keeps a serial line open and passes what arrives on it to a callback, driven by the Qt event
 * loop of the object's thread. Opening sets up the descriptor and a notifier for it, and the
 * notifier triggers the reading. A read error or hang-up closes both and starts a timer that tries
 * to open the line again. While the line is closed the descriptor is -1, which makes writing fail
 * at once.
 */
#include "quoril/com_port.h"

#include "quoril/quoril_log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace quoril {

namespace {
// How long a lost port waits before it is opened again.
constexpr int kReopenMs = 1000;

bool hungUp(int fd)
{
    // The zero timeout makes this a look without waiting. Hang-up and error flags are reported
    // even though only POLLIN is asked for.
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

speed_t speedOf(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    // A rate outside the table, such as 14400, falls back to 9600.
    default: return B9600;
    }
}
} // namespace

TComPort::TComPort(const QString& portName, int baudRate, QObject* parent)
    : QObject(parent), m_name(portName), m_baud(baudRate)
{
    m_reopenTimer.setInterval(kReopenMs);
    m_reopenTimer.setSingleShot(true);
    connect(&m_reopenTimer, &QTimer::timeout, this, [this] { reopen(); });
    // A device that is not there yet is told and waited for: it is opened when it appears.
    try {
        openPort();
    } catch (const SerialPortError& e) {
        Log(QString::fromUtf8(e.what()));
        Log(QStringLiteral("Port %1 is not there, waiting for it").arg(m_name));
        m_reopenTimer.start();
    }
}

TComPort::~TComPort()
{
    // The notifier goes first, so that it never watches a closed descriptor.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void TComPort::openPort()
{
    const QByteArray path = m_name.toLocal8Bit();
    const QString busy = QStringLiteral("Не удалось подключится к %1.\rВозможно порт неисправен или уже "
                                        "используется другим приложением.")
                             .arg(m_name);
    // O_NONBLOCK keeps the open from waiting for a carrier and lets the read loop end when no data
    // is left. O_NOCTTY stops the port from becoming the controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw SerialPortError(busy.toStdString());
    // Closes the local descriptor before throwing. m_fd is assigned after the last step that can
    // call this, so a failed setup leaves it at -1.
    const auto fail = [fd](const QString& text) {
        ::close(fd);
        throw SerialPortError(text.toStdString());
    };
    if (::ioctl(fd, TIOCEXCL) != 0)
        fail(busy);
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        fail(QStringLiteral("Error setting port %1 state").arg(m_name));
    ::cfmakeraw(&t);
    t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    // A hang-up shows as the end of reading, which reopens the port.
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    // Without software flow control the bytes 0x11 and 0x13 arrive as ordinary data.
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN 1 a read of a non-blocking port without data is EAGAIN, so that 0 means
    // the end of the line.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speedOf(m_baud));
    ::cfsetospeed(&t, speedOf(m_baud));
    if (::tcsetattr(fd, TCSANOW, &t) != 0)
        fail(QStringLiteral("Error setting port %1 state").arg(m_name));
    // Drops bytes queued before the line settings took effect.
    if (::tcflush(fd, TCIOFLUSH) != 0)
        fail(QStringLiteral("Error purging port %1").arg(m_name));
    m_fd = fd;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readAvailable(); });
}

void TComPort::closePort()
{
    if (m_notifier) {
        // Deletion comes later but the descriptor is closed now, so the notifier must stop
        // watching at once.
        m_notifier->setEnabled(false);
        // Deleted from the event loop: this may run inside the notifier's own signal.
        m_notifier.release()->deleteLater();
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void TComPort::lost(const QString& why)
{
    Log(QStringLiteral("Port %1 lost (%2), reopening").arg(m_name, why));
    closePort();
    m_reopenTimer.start();
}

void TComPort::reopen()
{
    // A failed attempt is not logged, as that would add a line every second while the device is
    // away.
    try {
        openPort();
        Log(QStringLiteral("Port %1 reopened").arg(m_name));
    } catch (const SerialPortError&) {
        m_reopenTimer.start(); // the device is not back yet
    }
}

void TComPort::readAvailable()
{
    QByteArray batch;
    char buf[512];
    QString failure;
    // Reads until the port is empty, so 1200 waiting bytes may come as 512, 512 and 176 but reach
    // OnRead in one call.
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            batch.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Log(QStringLiteral("Не удалось прочитать данные с ") + m_name);
            failure = QString::fromLocal8Bit(std::strerror(errno));
        } else if (n == 0 && hungUp(m_fd)) {
            failure = QStringLiteral("hang-up"); // the line's other end went away
        }
        break;
    }
    // Delivered before the loss is handled, so bytes that came just ahead of a hang-up still reach
    // the receiver.
    if (!batch.isEmpty() && OnRead)
        OnRead(batch);
    if (!failure.isEmpty())
        lost(failure);
}

void TComPort::Write(const QByteArray& bytes)
{
    if (m_fd < 0)
        throw SerialPortError(QStringLiteral("Не удалось произвести запись в порт %1").arg(m_name).toStdString());
    // The port may take part of the data: if 6 of 10 bytes go, the next write starts at offset 6.
    // A full output buffer is retried after 1 ms, so the caller is held until the data is written
    // or an error is thrown.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            ::usleep(1000);
            continue;
        }
        throw SerialPortError(QStringLiteral("Не удалось произвести запись в порт %1").arg(m_name).toStdString());
    }
    ::tcdrain(m_fd);
}

} // namespace quoril
