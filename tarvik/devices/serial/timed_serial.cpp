/*
 * Works on a non-blocking descriptor with poll, so that a transfer can be limited in time and
 * broken off from another thread. Read and Write move what they can and wait in waitFor;
 * ReadBuffer and WriteBuffer repeat them until the buffer is done; Interrupt and Restore set and
 * clear the event that waitFor watches. Two limits apply together: when the caller's timeout runs
 * out the transfer raises, while the port's own time-outs end it with the count so far, or raise
 * if nothing moved. The functions at the end keep one TSerial for the whole process.
 */
#include "tarvik/devices/serial/timed_serial.h"

#include "tarvik/core/scanners.h"
#include "tarvik/core/com_port.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace tarvik::devices {

namespace {

const char kReadTimedOut[] = "Read opeation timeout interval has elapsed";
const char kWriteTimedOut[] = "Write opeation timeout interval has elapsed";

// Strips the four-character prefix, so "\\.\COM3" becomes "COM3", and looks the result up only if
// a number follows COM. Anything else, such as a device path, is returned as it is.
QString deviceOf(const QString& serialName)
{
    QString name = serialName;
    if (name.startsWith(QStringLiteral("\\\\.\\")))
        name = name.mid(4);
    bool numbered = false;
    if (name.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
        name.mid(3).toInt(&numbered);
    return numbered ? ComPortDevice(name.toUpper()) : name;
}

std::unique_ptr<TSerial>& shared()
{
    static std::unique_ptr<TSerial> port;
    return port;
}

} // namespace

ESerialOperationFailed::ESerialOperationFailed(const QString& message, int errorCode)
    : std::runtime_error(message.toStdString()), FErrorCode(errorCode)
{
}

// For example, ENOENT at the open gives "CreateFile() failed with code 2: " and the system's text.
// The time-out and interrupt classes derive from this one, so a handler for them must stand before
// a handler for ESerialOperationFailed.
ESerialOperationFailed ESerialOperationFailed::of(const char* operation, int errorCode)
{
    return ESerialOperationFailed(QString::asprintf("%s failed with code %d: %s", operation, errorCode, std::strerror(errorCode)),
                                  errorCode);
}

// Takes the descriptor as it comes, without locking it or changing its flags. It needs to be
// non-blocking already for the limits in Write to hold.
TSerial::TSerial(int handle) : m_fd(handle)
{
    makeEvents();
}

TSerial::TSerial(const QString& serialName) : m_name(serialName)
{
    const QByteArray device = deviceOf(serialName).toLocal8Bit();
    m_fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Saved at once, because later calls may overwrite errno.
    int code = errno;
    // Not shared: a second user of the port fails at the open, as with the other classes.
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // Taken before close, which could replace the lock's own error code.
        code = errno;
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0)
        throw ESerialOperationFailed::of("CreateFile()", code);
    // The destructor does not run for an object whose constructor throws, so the descriptor has to
    // be closed here.
    try {
        makeEvents();
    } catch (...) {
        ::close(m_fd);
        throw;
    }
}

void TSerial::makeEvents()
{
    // An event descriptor stays readable from the first write until it is read, which is what
    // makes an interrupt last until Restore.
    m_terminate = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_terminate < 0)
        throw ESerialOperationFailed::of("CreateEvent()", errno);
}

// Closing the descriptor also gives up the exclusive lock, so the port can be opened again.
TSerial::~TSerial()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_terminate >= 0)
        ::close(m_terminate);
}

int TSerial::waitFor(short events, int ms)
{
    for (;;) {
        pollfd p[2] = {{m_terminate, POLLIN, 0}, {m_fd, events, 0}};
        const int r = ::poll(p, 2, ms);
        // A signal ended poll without saying anything about the port, so the wait starts again.
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            throw ESerialOperationFailed::of("WaitForMultipleObjects()", errno);
        // Looked at before the port, so an interrupt wins even when data is ready at the same
        // moment.
        if (p[0].revents & POLLIN)
            return -1;
        if (r == 0)
            return 0;
        if (p[1].revents & (POLLERR | POLLNVAL))
            throw ESerialOperationFailed::of("GetOverlappedResult()", EIO);
        return 1;
    }
}

std::size_t TSerial::Read(void* buf, std::size_t bufSize, int timeout)
{
    auto* out = static_cast<char*>(buf);
    QElapsedTimer clock;
    clock.start();
    const qint64 total = qint64(m_timeouts.ReadTotalTimeoutMultiplier) * qint64(bufSize) + m_timeouts.ReadTotalTimeoutConstant;
    // The interval at its largest value with no total limit: return at once with what is there.
    const bool immediate = m_timeouts.ReadIntervalTimeout == UINT_MAX && total == 0;
    std::size_t got = 0;
    qint64 lastByte = 0;
    while (got < bufSize) {
        // Waits for the shortest limit that applies. With a timeout of 300 ms, a total of 18 ms
        // and 5 ms gone, the wait is min(295, 13) = 13 ms. The gap limit counts only after a first
        // byte and runs from the latest one.
        qint64 wait = std::max<qint64>(0, timeout - clock.elapsed());
        if (total > 0)
            wait = std::min(wait, std::max<qint64>(0, total - clock.elapsed()));
        if (immediate)
            wait = 0;
        else if (got > 0 && m_timeouts.ReadIntervalTimeout > 0)
            wait = std::min(wait, std::max<qint64>(0, lastByte + m_timeouts.ReadIntervalTimeout - clock.elapsed()));
        const int r = waitFor(POLLIN, static_cast<int>(wait));
        if (r < 0)
            throw ESerialOperationTerminated(QStringLiteral("Read operation has been interrupted by break signal"));
        // Bytes already read do not prevent the exception when the caller's time is over: they are
        // in the buffer, but their count is not returned.
        if (r == 0) {
            // The caller's wait ran out first: the transfer is cancelled.
            if (clock.elapsed() >= timeout && !immediate)
                throw ESerialOperationTimedOut(QString::fromLatin1(kReadTimedOut));
            break; // the port's own time-outs ended the transfer
        }
        const ssize_t n = ::read(m_fd, out + got, bufSize - got);
        // Nothing could be read after all; the loop works out the remaining time again, so the
        // limits are not extended.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n < 0)
            throw ESerialOperationFailed::of("ReadFile()", errno);
        // End of the stream: bytes already read are returned, and with none the check below raises
        // a time-out.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
        lastByte = clock.elapsed();
    }
    // A non-empty request therefore returns at least one byte or throws, and ReadBuffer relies on
    // this to finish. A request for zero bytes returns 0 without waiting.
    if (got == 0 && bufSize > 0)
        throw ESerialOperationTimedOut(QString::fromLatin1(kReadTimedOut));
    return got;
}

std::size_t TSerial::Write(const void* buf, std::size_t bufSize, int timeout)
{
    const auto* in = static_cast<const char*>(buf);
    QElapsedTimer clock;
    clock.start();
    const qint64 total = qint64(m_timeouts.WriteTotalTimeoutMultiplier) * qint64(bufSize) + m_timeouts.WriteTotalTimeoutConstant;
    std::size_t done = 0;
    while (done < bufSize) {
        // Writes first and waits only when the driver takes nothing more, so an interrupt is
        // noticed only when there is a wait.
        const ssize_t n = ::write(m_fd, in + done, bufSize - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            throw ESerialOperationFailed::of("WriteFile()", errno);
        qint64 wait = std::max<qint64>(0, timeout - clock.elapsed());
        if (total > 0)
            wait = std::min(wait, std::max<qint64>(0, total - clock.elapsed()));
        const int r = waitFor(POLLOUT, static_cast<int>(wait));
        if (r < 0)
            throw ESerialOperationTerminated(QStringLiteral("Write operation has been interrupted by break signal"));
        if (r == 0) {
            if (clock.elapsed() >= timeout)
                throw ESerialOperationTimedOut(QString::fromLatin1(kWriteTimedOut));
            break;
        }
    }
    // Returning 0 here would make WriteBuffer loop without progress.
    if (done == 0 && bufSize > 0)
        throw ESerialOperationTimedOut(QString::fromLatin1(kWriteTimedOut));
    return done;
}

// Each round asks for the bytes still missing, so the port's total limit, which depends on the
// size, is worked out anew from the smaller count.
void TSerial::ReadBuffer(void* buf, std::size_t bufSize, int timeout)
{
    auto* out = static_cast<char*>(buf);
    for (std::size_t got = 0; got < bufSize;)
        got += Read(out + got, bufSize - got, timeout);
}

void TSerial::WriteBuffer(const void* buf, std::size_t bufSize, int timeout)
{
    const auto* in = static_cast<const char*>(buf);
    for (std::size_t done = 0; done < bufSize;)
        done += Write(in + done, bufSize - done, timeout);
}

void TSerial::Interrupt()
{
    const std::uint64_t one = 1;
    // EAGAIN means the counter is already full, so the event is set anyway.
    if (::write(m_terminate, &one, sizeof one) != static_cast<ssize_t>(sizeof one) && errno != EAGAIN)
        throw ESerialOperationFailed::of("SetEvent()", errno);
}

void TSerial::Restore()
{
    std::uint64_t count = 0;
    // One read sets the counter back to zero, so a single Restore undoes several Interrupt calls.
    // EAGAIN means that it was zero already.
    if (::read(m_terminate, &count, sizeof count) < 0 && errno != EAGAIN)
        throw ESerialOperationFailed::of("ResetEvent()", errno);
}

TSerialLineState TSerial::GetCommState()
{
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0)
        throw ESerialOperationFailed::of("GetCommState()", errno);
    TSerialLineState s;
    s.BaudRate = BaudOfSpeed(cfgetospeed(&t));
    // PARODD matters only when PARENB is set, so PARENB is tested first.
    s.Parity = !(t.c_cflag & PARENB) ? ParityNone : (t.c_cflag & PARODD) ? ParityOdd : ParityEven;
    s.StopBits = (t.c_cflag & CSTOPB) ? TwoStopBits : OneStopBit;
    const tcflag_t size = t.c_cflag & CSIZE;
    s.ByteSize = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
    return s;
}

void TSerial::SetCommState(const TSerialLineState& state)
{
    // Set beforehand so that a refusal that sets no error code, such as a byte size of 9, is still
    // reported as EINVAL.
    errno = EINVAL;
    if (state.ByteSize < 5 || state.ByteSize > 8 ||
        !ApplyRawLine(m_fd, state.BaudRate, state.Parity, state.ByteSize, state.StopBits == TwoStopBits ? 2 : 1))
        throw ESerialOperationFailed::of("SetCommState()", errno ? errno : EINVAL);
}

void TSerial::PurgeComm(std::uint32_t flags)
{
    // With neither flag set nothing is dropped and no call is made; other bits are ignored.
    const bool tx = flags & PurgeTxClear, rx = flags & PurgeRxClear;
    if ((tx || rx) && ::tcflush(m_fd, tx && rx ? TCIOFLUSH : tx ? TCOFLUSH : TCIFLUSH) != 0)
        throw ESerialOperationFailed::of("PurgeComm()", errno);
}

void OpenSharedSerialPort(const QString& name, const QString& parity, const QString& stopBits, const QString& byteSize,
                          const QString& baud)
{
    if (shared())
        return;
    static const QStringList bauds = {QStringLiteral("600"),    QStringLiteral("1200"),  QStringLiteral("2400"),
                                      QStringLiteral("4800"),   QStringLiteral("9600"),  QStringLiteral("14400"),
                                      QStringLiteral("19200"),  QStringLiteral("38400"), QStringLiteral("56000"),
                                      QStringLiteral("57600"),  QStringLiteral("115200"), QStringLiteral("128000"),
                                      QStringLiteral("256000")};
    // Kept in a local pointer until the line settings are accepted. If a step throws, the port
    // closes again, the shared one stays empty and a later call can try anew.
    auto port = std::make_unique<TSerial>(name);
    TSerialLineState s = port->GetCommState();
    // Unknown parity text means no parity, and stop bits other than "2" mean one.
    s.Parity = parity == QStringLiteral("EVEN") ? ParityEven : parity == QStringLiteral("ODD") ? ParityOdd : ParityNone;
    s.StopBits = stopBits == QStringLiteral("2") ? TwoStopBits : OneStopBit;
    // Text that is not a number becomes 0, which SetCommState refuses.
    s.ByteSize = static_cast<std::uint8_t>(byteSize.toInt());
    if (!bauds.contains(baud))
        throw ESerialOperationFailed::of("SetCommState()", EINVAL);
    s.BaudRate = baud.toInt();
    port->SetCommState(s);
    shared() = std::move(port);
}

// The pointer is only lent: it must not be deleted, or used after FreeSharedSerialPort.
TSerial* SharedSerialPort() { return shared().get(); }

void FreeSharedSerialPort() { shared().reset(); }

} // namespace tarvik::devices
