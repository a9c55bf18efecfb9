#pragma once
#include <QString>

#include <chrono>
#include <functional>
#include <mutex>

namespace saveno {

// Lines about refused and closed connections, written at a bounded rate: a flood from
// outside must not fill the disk or bury the other lines. Each window writes its first
// lines as they come; the rest are counted and told in one summary line once the
// window has ended. Threads may share one.
class RefusalLog {
public:
    using Clock = std::chrono::steady_clock;
    using Sink = std::function<void(const QString&)>;

    explicit RefusalLog(Sink sink, int linesPerWindow = 20, std::chrono::seconds window = std::chrono::seconds(10));

    // One refused or closed connection; address is the peer's.
    void note(const QString& line, const QString& address, Clock::time_point now);
    // Writes the summary of a window that has ended; the caller's loop calls it often.
    void flush(Clock::time_point now);

private:
    void flushLocked(Clock::time_point now);

    std::mutex m_mutex;
    Sink m_sink;
    int m_linesPerWindow;
    std::chrono::seconds m_window;
    Clock::time_point m_windowStart{};
    bool m_open = false;
    int m_written = 0;
    long long m_held = 0;
    QString m_lastAddress;
};

} // namespace saveno
