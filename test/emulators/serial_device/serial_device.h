#pragma once
// A serial device behind a pseudo-terminal: the program opens the slave as its COM port,
// the device's thread reads what the program sends and answers through `respond`, which
// sees everything received since the last answer. Unsolicited bytes go out with `send`.
// Everything received is kept for the test.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <termios.h>

namespace tarvik::test {

class SerialDevice {
public:
    // Returns the answer to the bytes pending so far and how many of them it consumed;
    // consuming none waits for more.
    using Responder = std::function<std::string(std::string& pending)>;
    explicit SerialDevice(Responder respond = {});
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    const std::string& devicePath() const { return m_slavePath; }
    void setResponder(Responder respond);
    void send(const std::string& bytes);
    std::string received() const;
    // Waits until at least count bytes have been received (since the last clearReceived);
    // false when the limit passed first.
    bool waitReceived(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
    void clearReceived();
    // The line settings the program gave the port (read on the device side).
    termios lineSettings() const;

private:
    void serve();
    int m_master = -1;
    int m_slaveKeep = -1;
    int m_wake[2] = {-1, -1};
    std::string m_slavePath;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_receivedMore;
    Responder m_respond;
    std::string m_received;
    std::string m_pending;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace tarvik::test
