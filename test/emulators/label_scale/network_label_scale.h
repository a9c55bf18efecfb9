#pragma once
// A label scale on the network as our libraries speak to it
// (tarvik/devices/scales/network_scale_servers.h): it listens on 127.0.0.1, answers each
// request line and keeps every line it got, in order, with the connections it took.
#include "test/emulators/loopback/line_socket.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

namespace tarvik::test {

class NetworkLabelScale {
public:
    NetworkLabelScale();
    ~NetworkLabelScale();
    NetworkLabelScale(const NetworkLabelScale&) = delete;
    NetworkLabelScale& operator=(const NetworkLabelScale&) = delete;

    std::uint16_t port() const { return m_listen.port(); }
    // BUSY instead of READY to a status request.
    std::atomic<bool> busy{false};
    // An item (PLU request) holding these bytes is refused with "ERR memory full".
    void refuseItemsWith(const QByteArray& bytes);
    QList<QByteArray> lines() const;
    int connections() const;

private:
    void serve();
    QByteArray answer(const QByteArray& line);
    emulators::ListenSocket m_listen;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_lines;
    QByteArray m_refuse;
    int m_connections = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace tarvik::test
