/*
 * Bounds log output by time windows that the first note opens and that end only when a later note
 * or flush finds the time up. One mutex guards the state. The sink runs while it is held, so it
 * must not call back into the same log.
 */
#include "saveno/refusal_log.h"

namespace saveno {

RefusalLog::RefusalLog(Sink sink, int linesPerWindow, std::chrono::seconds window)
    : m_sink(std::move(sink)), m_linesPerWindow(linesPerWindow), m_window(window)
{
}

void RefusalLog::note(const QString& line, const QString& address, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    // An ended window is closed first, so its summary precedes this line and the line counts in a
    // new window.
    flushLocked(now);
    if (!m_open) {
        m_open = true;
        m_windowStart = now;
        m_written = 0;
        m_held = 0;
    }
    if (m_written < m_linesPerWindow) {
        ++m_written;
        m_sink(line);
        return;
    }
    ++m_held;
    m_lastAddress = address;
}

void RefusalLog::flush(Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    flushLocked(now);
}

void RefusalLog::flushLocked(Clock::time_point now)
{
    if (!m_open || now - m_windowStart < m_window)
        return;
    if (m_held > 0)
        m_sink(QStringLiteral("%1 more connections refused or closed in %2 s, the last from %3")
                   .arg(m_held)
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(now - m_windowStart).count())
                   .arg(m_lastAddress));
    m_open = false;
    m_held = 0;
    m_written = 0;
}

} // namespace saveno
