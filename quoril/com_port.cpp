#include "quoril/com_port.h"

#include "quoril/quoril_log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace quoril {

namespace {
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
    default: return B9600;
    }
}
} // namespace

TComPort::TComPort(const QString& portName, int baudRate, QObject* parent) : QObject(parent), m_name(portName)
{
    const QByteArray path = portName.toLocal8Bit();
    m_fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw SerialPortError(QStringLiteral("Не удалось подключится к %1.\rВозможно порт неисправен или уже "
                                             "используется другим приложением.")
                                  .arg(portName)
                                  .toStdString());
    const auto fail = [&](const QString& text) {
        ::close(m_fd);
        m_fd = -1;
        throw SerialPortError(text.toStdString());
    };
    if (::ioctl(m_fd, TIOCEXCL) != 0)
        fail(QStringLiteral("Не удалось подключится к %1.\rВозможно порт неисправен или уже используется другим "
                            "приложением.")
                 .arg(portName));
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0)
        fail(QStringLiteral("Error setting port %1 state").arg(portName));
    ::cfmakeraw(&t);
    t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speedOf(baudRate));
    ::cfsetospeed(&t, speedOf(baudRate));
    if (::tcsetattr(m_fd, TCSANOW, &t) != 0)
        fail(QStringLiteral("Error setting port %1 state").arg(portName));
    if (::tcflush(m_fd, TCIOFLUSH) != 0)
        fail(QStringLiteral("Error purging port %1").arg(portName));
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readAvailable(); });
}

TComPort::~TComPort()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void TComPort::readAvailable()
{
    QByteArray batch;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            batch.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // The reader ends; the service goes on without this port.
            Log(QStringLiteral("Не удалось прочитать данные с ") + m_name);
            m_notifier->setEnabled(false);
        }
        if (n == 0 && batch.isEmpty())
            m_notifier->setEnabled(false); // the line hung up
        break;
    }
    if (!batch.isEmpty() && OnRead)
        OnRead(batch);
}

void TComPort::Write(const QByteArray& bytes)
{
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
