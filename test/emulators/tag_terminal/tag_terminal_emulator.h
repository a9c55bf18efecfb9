#pragma once
// The link application's side of one tag-message exchange: it connects to the program's
// port (retrying until the port opens), answers DC4 with ACK, announces a session, takes
// the operation, reports the result and waits for EOT. Every frame body it receives is
// kept in order.
#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tarvik::emulators {

class TagTerminalEmulator {
public:
    struct Script {
        QByteArray session = "S0042";
        // Tags of the result message, written name=value with FS after each.
        QList<QByteArray> resultTags{"06=Y3", "07=AC7788", "58=412233445566"};
        // The ACK to DC4 as a frame of this length (1 is right).
        int ackLength = 1;
        // Connect at all.
        bool connect = true;
    };
    TagTerminalEmulator(std::uint16_t port, Script script);
    ~TagTerminalEmulator();

    // Frame bodies received (DC4, ACK, the operation, ACK, EOT when all goes well).
    QList<QByteArray> received() const;
    bool finished() const { return m_finished; }

private:
    void run();

    std::uint16_t m_port;
    Script m_script;
    std::atomic<bool> m_stop{false}, m_finished{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_received;
    std::thread m_thread;
};

} // namespace tarvik::emulators
