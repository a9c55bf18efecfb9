#pragma once
// A CAS LP-15 label scale on the network as our library speaks to it
// (tarvik/devices/scales/network_scale_servers.h): it listens on 127.0.0.1, answers each
// request line and keeps every line it got, in order, with the connections it took.
#include "test/emulators/loopback/line_socket.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

namespace tarvik::test {

class Lp15NetworkScale {
public:
    Lp15NetworkScale();
    ~Lp15NetworkScale();
    Lp15NetworkScale(const Lp15NetworkScale&) = delete;
    Lp15NetworkScale& operator=(const Lp15NetworkScale&) = delete;

    std::uint16_t port() const { return m_listen.port(); }
    // BUSY instead of READY to a status request.
    std::atomic<bool> busy{false};
    // The item line (its PLU field) the scale refuses with "ERR memory full"; 0 takes every one.
    std::atomic<int> refusePlu{0};
    QList<QByteArray> lines() const;
    int connections() const;

private:
    void serve();
    QByteArray answer(const QByteArray& line);
    emulators::ListenSocket m_listen;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_lines;
    int m_connections = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace tarvik::test
