/*
 * Plays a terminal that connects to the program under test and goes through one fixed exchange of
 * length-prefixed frames on its own thread. The script sets the session name, the result tags and
 * the shape of the first ACK. Received bodies are collected under a mutex for the test to read at
 * any time, while the stop and finished flags are atomic.
 */
#include "test/emulators/tag_terminal/tag_terminal_emulator.h"

#include "test/emulators/loopback/line_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>

namespace tarvik::emulators {

namespace {

// The length goes in front as two bytes, high byte first: 258 becomes 01 02. It is passed
// separately and not taken from the body.
QByteArray frame(const QByteArray& body, int length)
{
    QByteArray f;
    f.append(char((length >> 8) & 0xFF));
    f.append(char(length & 0xFF));
    return f + body;
}

// MSG_NOSIGNAL makes a closed peer an error result here instead of a SIGPIPE that would end the
// test program.
bool sendAll(int fd, const QByteArray& bytes)
{
    return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// A stream may deliver a frame in pieces, so it reads on until n bytes are there. The five seconds
// count for each piece, not for the whole; silence, an error or a closed connection gives false.
bool readExact(int fd, char* buf, int n)
{
    int got = 0;
    while (got < n) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t r = ::recv(fd, buf + got, size_t(n - got), 0);
        if (r <= 0)
            return false;
        got += int(r);
    }
    return true;
}

std::optional<QByteArray> readFrame(int fd)
{
    unsigned char len[2];
    if (!readExact(fd, reinterpret_cast<char*>(len), 2))
        return std::nullopt;
    QByteArray body((len[0] << 8) | len[1], '\0');
    // A frame of length zero is valid and gives an empty body, which is not the same as nullopt
    // for a failed read.
    if (!body.isEmpty() && !readExact(fd, body.data(), int(body.size())))
        return std::nullopt;
    return body;
}

} // namespace

// The thread is the last member declared, so the flags, the mutex and the list it uses are ready
// before run() starts.
TagTerminalEmulator::TagTerminalEmulator(std::uint16_t port, Script script)
    : m_port(port), m_script(std::move(script)), m_thread([this] { run(); })
{
}

TagTerminalEmulator::~TagTerminalEmulator()
{
    // The flag ends the connect loop and the final wait for EOT; a read already waiting still runs
    // to its own timeout before the join returns.
    m_stop = true;
    m_thread.join();
}

QList<QByteArray> TagTerminalEmulator::received() const
{
    std::lock_guard l(m_mutex);
    return m_received;
}

void TagTerminalEmulator::run()
{
    if (!m_script.connect)
        return;
    int fd = -1;
    while (!m_stop && fd < 0) {
        fd = ConnectLoopback(m_port);
        if (fd < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd < 0)
        return;
    auto take = [&]() -> bool {
        const auto f = readFrame(fd);
        if (!f)
            return false;
        std::lock_guard l(m_mutex);
        m_received << *f;
        return true;
    };
    const QByteArray fs(1, 0x1C), stx(1, 0x02), trailer("\x03\x7F");
    auto sendBody = [&](const QByteArray& body) { sendAll(fd, frame(body, int(body.size()))); };
    if (take()) { // DC4
        // Any other length sends that many ACK bytes under a matching prefix: 3 gives 00 03 06 06
        // 06.
        if (m_script.ackLength == 1)
            sendBody(QByteArray(1, 0x06));
        else
            sendAll(fd, frame(QByteArray(m_script.ackLength, 0x06), m_script.ackLength));
        // With the session "S0042" the body has 1 + 3 + 5 + 1 + 2 = 12 bytes, so the prefix is 00
        // 0C.
        sendBody(stx + "00=" + m_script.session + fs + trailer);
        // The program's ACK, then its operation.
        if (take() && take()) {
            sendBody(QByteArray(1, 0x06));
            QByteArray result = stx;
            for (const QByteArray& t : m_script.resultTags)
                result += t + fs;
            sendBody(result + trailer);
        }
        // Whatever came before, the program ends with EOT.
        while (!m_stop && take() && m_received.last() != QByteArray(1, 0x04)) {
        }
    }
    ::close(fd);
    // Set after the last frame was stored, so a test that sees finished() can read the complete
    // list. It stays false when no connection was made.
    m_finished = true;
}

} // namespace tarvik::emulators
