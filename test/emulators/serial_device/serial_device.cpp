/*
 * Runs one thread that polls the pseudo-terminal's master and a wake pipe, logs what arrives and
 * passes it to the responder. The mutex guards the log, the pending bytes, the responder and the
 * stop flag, while writing to the line is done without it.
 */
#include "test/emulators/serial_device/serial_device.h"

#include "test/emulators/pty/raw_pty.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace tarvik::test {

SerialDevice::SerialDevice(Responder respond) : m_respond(std::move(respond))
{
    if (::pipe(m_wake) != 0)
        throw std::runtime_error("pipe");
    openRawPty(m_master, m_slaveKeep, m_slavePath);
    // The thread starts last because it uses the pipe and the master at once.
    m_thread = std::thread([this] { serve(); });
}

SerialDevice::~SerialDevice()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // The byte ends a poll that has no time limit; the descriptors are closed only after the join,
    // when the thread no longer uses them.
    const char c = 'x';
    [[maybe_unused]] auto n = ::write(m_wake[1], &c, 1);
    m_thread.join();
    for (int fd : {m_master, m_slaveKeep, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void SerialDevice::setResponder(Responder respond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_respond = std::move(respond);
}

void SerialDevice::send(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n <= 0 && errno != EINTR && errno != EAGAIN)
            return;
        // A write may take only part of the bytes; the loop goes on from there.
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
}

std::string SerialDevice::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool SerialDevice::waitReceived(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedMore.wait_for(lock, limit, [&] { return m_received.size() >= count; });
}

void SerialDevice::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

termios SerialDevice::lineSettings() const
{
    // Settings belong to the terminal, not to one descriptor, so the slave kept open shows what
    // the program set.
    termios t{};
    ::tcgetattr(m_slaveKeep, &t);
    return t;
}

void SerialDevice::serve()
{
    for (;;) {
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 && errno != EINTR)
            return;
        if (p[1].revents)
            return;
        if (!(p[0].revents & POLLIN))
            continue;
        char buf[512];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            continue;
        std::string answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
            m_received.append(buf, static_cast<std::size_t>(n));
            m_receivedMore.notify_all();
            m_pending.append(buf, static_cast<std::size_t>(n));
            // The responder runs under the lock, so it must not call this device's locking
            // methods. Whoever sees the new bytes in the log also knows that the responder has
            // handled them. Without a responder they are dropped, so one set later does not meet
            // old requests.
            if (m_respond)
                answer = m_respond(m_pending);
            else
                m_pending.clear();
        }
        // Sent after the lock is released, so a slow write does not hold up the test's calls.
        if (!answer.empty())
            send(answer);
    }
}

} // namespace tarvik::test
