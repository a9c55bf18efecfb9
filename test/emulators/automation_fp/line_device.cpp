/*
 * Runs a scripted device on its own thread: serve() gathers bytes into lines, records each line,
 * picks a fault or asks the model's answer(), and writes one reply line back. The test's thread
 * prepares faults and reads the transcript through methods that share m_mutex with the serving
 * thread. An injected fault goes before a failNext code, which goes before a normal answer whose
 * reply may be lost. A model's destructor has to call stop() first, since the thread calls the
 * model's virtual methods.
 */
#include "test/emulators/automation_fp/line_device.h"

#include "test/emulators/pty/command_fields.h"
#include "test/emulators/pty/raw_pty.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace tarvik::test {

LineDevice::LineDevice(Link link) : m_link(link)
{
    // This pipe lets stop() wake a thread that is blocked in poll without a timeout.
    if (::pipe(m_wake) != 0)
        throw std::runtime_error("pipe");
    if (link == Link::Pty) {
        openRawPty(m_master, m_slaveKeep, m_slavePath);
    } else {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // The port stays 0 in the zeroed address, so the system picks a free one; getsockname then
        // reads it back for port().
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_listen, 4) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("listen");
        m_port = ntohs(a.sin_port);
    }
    // Started last, because serve() uses the descriptors prepared above.
    m_thread = std::thread([this] { serve(); });
}

LineDevice::~LineDevice()
{
    // The thread must be joined before the descriptors it polls are closed. After a model's own
    // stop() this call returns at once.
    stop();
    for (int fd : {m_master, m_slaveKeep, m_listen, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void LineDevice::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    const char c = 'x';
    // The byte's value is never looked at; its arrival ends the poll. Lines already taken from the
    // last read are handled before the thread sees it.
    [[maybe_unused]] auto n = ::write(m_wake[1], &c, 1);
    m_thread.join();
}

std::vector<std::string> LineDevice::transcript() const
{
    std::lock_guard lock(m_mutex);
    return m_transcript;
}

void LineDevice::clearTranscript()
{
    std::lock_guard lock(m_mutex);
    m_transcript.clear();
}

void LineDevice::failNext(const std::string& word, const std::string& code, int times)
{
    std::lock_guard lock(m_mutex);
    // Codes queue up per word and are used from the front, so several calls for one word take
    // effect in the order they were made.
    for (int i = 0; i < times; ++i)
        m_failures[word].push_back(code);
}

void LineDevice::loseAnswerOn(const std::string& word)
{
    std::lock_guard lock(m_mutex);
    // Calls add up: two of them lose two answers. A command that is refused or hit by an injected
    // fault does not use one up.
    ++m_lose[word];
}

// Looks at the output speed alone. The B constants are symbols that need not equal the rate, hence
// the table.
int baudOf(const termios& t)
{
    switch (::cfgetospeed(&t)) {
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

int LineDevice::lineBaud() const
{
    termios t{};
    // Both ends of a pseudo-terminal share one set of settings, so the kept slave descriptor shows
    // what the program set. On a TCP link that descriptor is -1 and the result is 0.
    if (::tcgetattr(m_slaveKeep, &t) != 0)
        return 0;
    return baudOf(t);
}

void LineDevice::injectFault(const std::string& key, Fault fault, int nth)
{
    std::lock_guard lock(m_mutex);
    m_injected.push_back({key, fault, nth});
}

std::vector<std::string> LineDevice::commandKeys(const std::vector<std::string>& transcript)
{
    std::vector<std::string> keys;
    for (const std::string& line : transcript) {
        // "ExecProcFP;BegChk;" and "ExecProcFP;EndChk;" give two keys, in the form injectFault()
        // accepts. The linear search keeps the order of first appearance.
        const std::vector<std::string> f = commandFields(line);
        std::string key = f[0];
        if (key == "ExecProcFP" && f.size() > 1)
            key += ";" + f[1];
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    return keys;
}

std::string LineDevice::refuse(const std::vector<std::string>&, const std::string& code)
{
    return code + ";";
}

void LineDevice::serve()
{
    std::string buffer;
    // The line the device reads and answers on: the pseudo-terminal, or the TCP
    // connection of the moment (-1 while none is open).
    int data = m_link == Link::Pty ? m_master : -1;
    const auto drop = [&] {
        ::close(data);
        data = -1;
        buffer.clear();
    };
    for (;;) {
        // While a connection is open the listener is not polled, so a second client waits in the
        // backlog.
        pollfd p[2] = {{data >= 0 ? data : m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Checked before the data, so a stop wins over input that is still unread.
        if (p[1].revents)
            break;
        if (data < 0) {
            data = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            continue;
        }
        char buf[512];
        const ssize_t n = ::read(data, buf, sizeof buf);
        if (n <= 0) {
            // Linux reports EIO on the master while no one holds the slave open; that is not the
            // end of the device.
            if (n < 0 && (errno == EAGAIN || errno == EINTR || errno == EIO) && m_link == Link::Pty)
                continue;
            if (m_link == Link::Tcp) {
                drop();
                continue;
            }
            return;
        }
        buffer.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        // One read can bring half a line or several lines; an unfinished tail stays in the buffer
        // for the next read.
        while ((nl = buffer.find('\n')) != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::string reply;
            bool lose = false;
            {
                // Recording, choosing the fault and changing the model's state happen under one
                // lock, so a test never sees them half done. It is released before the write, so a
                // slow reader does not block the test.
                std::lock_guard lock(m_mutex);
                m_transcript.push_back(line);
                const std::vector<std::string> f = commandFields(line);
                std::optional<Fault> fault;
                for (auto i = m_injected.begin(); i != m_injected.end(); ++i)
                    if (line.rfind(i->key + ";", 0) == 0 && --i->countdown == 0) {
                        fault = i->fault;
                        m_injected.erase(i);
                        break;
                    }
                // The line is in the transcript, but the model never hears of it.
                if (fault == Fault::Silent)
                    continue;
                if (fault == Fault::Refused) {
                    reply = refuse(f, "7");
                } else if (fault) {
                    // Lost and Garbage both let the model do the command first, so its state moves
                    // on though the program gets no usable reply.
                    reply = answer(f);
                    if (*fault == Fault::Lost)
                        continue;
                    reply = "\x15?#~noise";
                } else if (auto it = m_failures.find(f[0]); it != m_failures.end() && !it->second.empty()) {
                    reply = refuse(f, it->second.front());
                    it->second.erase(it->second.begin());
                } else {
                    reply = answer(f);
                    if (auto l = m_lose.find(f[0]); l != m_lose.end() && l->second > 0) {
                        --l->second;
                        lose = true;
                    }
                }
            }
            if (lose)
                continue;
            reply += "\n";
            std::size_t off = 0;
            while (off < reply.size()) {
                // A write may take just part of the reply, so the rest is sent from the offset.
                const ssize_t w = ::write(data, reply.data() + off, reply.size() - off);
                if (w <= 0) {
                    if (w < 0 && (errno == EAGAIN || errno == EINTR))
                        continue;
                    break;
                }
                off += static_cast<std::size_t>(w);
            }
            if (off < reply.size()) {
                if (m_link == Link::Pty)
                    return;
                // Dropping also clears the buffer: lines left from a dead connection must not be
                // answered on the next one.
                drop();
                break;
            }
        }
    }
    // An accepted connection is known to this function alone, so it is closed here; the master
    // belongs to the destructor.
    if (m_link == Link::Tcp && data >= 0)
        ::close(data);
}

} // namespace tarvik::test
