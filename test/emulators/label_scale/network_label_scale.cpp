#include "test/emulators/label_scale/network_label_scale.h"

#include <sys/socket.h>

namespace tarvik::test {

NetworkLabelScale::NetworkLabelScale() : m_thread([this] { serve(); }) {}

NetworkLabelScale::~NetworkLabelScale()
{
    m_stop = true;
    m_thread.join();
}

void NetworkLabelScale::refuseItemsWith(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse = bytes;
}

QList<QByteArray> NetworkLabelScale::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

int NetworkLabelScale::connections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

QByteArray NetworkLabelScale::answer(const QByteArray& line)
{
    if (line == "STATUS")
        return busy ? "BUSY" : "READY";
    if (line.startsWith("PLU ")) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_refuse.isEmpty() && line.contains(m_refuse) ? "ERR memory full" : "OK";
    }
    for (const char* request : {"END", "SEND", "CLEAR"})
        if (line == request)
            return "OK";
    for (const char* request : {"HELLO ", "LINE "})
        if (line.startsWith(request))
            return "OK";
    return "ERR unknown request";
}

void NetworkLabelScale::serve()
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
                char probe;
                if (::recv(fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                    break; // the client closed
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lines << *line;
            }
            c.writeLine(answer(*line));
            if (*line == "END")
                break;
        }
    }
}

} // namespace tarvik::test
