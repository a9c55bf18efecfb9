/*
 * Serves one client at a time on a single thread: each line read is stored, answered and, if it is
 * END, followed by the end of that connection. Tests read the stored lines and the connection
 * count under the mutex and steer the answers through two atomics.
 */
#include "test/emulators/label_scale/lp15_network_scale.h"

#include <sys/socket.h>

namespace tarvik::test {

// Starting the thread here relies on m_thread being the last member declared, so the others are
// built before serve() reads them.
Lp15NetworkScale::Lp15NetworkScale() : m_thread([this] { serve(); }) {}

Lp15NetworkScale::~Lp15NetworkScale()
{
    m_stop = true;
    m_thread.join();
}

QList<QByteArray> Lp15NetworkScale::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

int Lp15NetworkScale::connections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

QByteArray Lp15NetworkScale::answer(const QByteArray& line)
{
    if (line == "STATUS")
        return busy ? "BUSY" : "READY";
    if (line == "END")
        return "OK";
    if (line.startsWith("PLU ")) {
        // The number is the text between "PLU " and the first semicolon: "PLU 12;x" gives 12. Text
        // that is not a number converts to 0 and is accepted.
        const QByteArray plu = line.mid(4).split(';').value(0);
        return refusePlu != 0 && plu.toInt() == refusePlu ? "ERR memory full" : "OK";
    }
    return "ERR unknown request";
}

void Lp15NetworkScale::serve()
{
    while (!m_stop) {
        const int fd = m_listen.accept(50);
        if (fd < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_connections;
        }
        emulators::LineConnection c(fd, 200);
        // A silent client is waited for while the test runs; "END" closes the link.
        while (!m_stop) {
            const std::optional<QByteArray> line = c.readLine();
            if (!line) {
                if (m_stop)
                    break;
                char probe;
                // Tells a closed link from a quiet one: recv returns 0 at end of stream but -1
                // when nothing is waiting, and peeking leaves pending bytes for readLine().
                if (::recv(fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                    break; // the client closed
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Stored before the answer goes out, so a client that has its answer will find the
                // line in lines().
                m_lines << *line;
            }
            c.writeLine(answer(*line));
            if (*line == "END")
                break;
        }
    }
}

} // namespace tarvik::test
