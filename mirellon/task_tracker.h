#pragma once
#include <QDateTime>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace mirellon {

// A task run that a stop cut short: its schedule row is given back the state it had
// before the run was stamped, so that the row comes due again by its own rule.
struct UnfinishedRun {
    std::int64_t id = 0;
    QDateTime stamp;         // LASTEXECUTE as the start wrote it
    QDateTime previous;      // LASTEXECUTE before that (invalid: never run)
    bool reactivate = false; // a once-only row was switched off by the start
};

// Counts the task threads that are still running. The scheduler never waits for a task;
// only the end of the program (and a test) asks whether they are done.
class TaskTracker {
public:
    // Runs work on a thread of its own that frees itself when it ends.
    static void Start(const std::shared_ptr<TaskTracker>& tracker, std::function<void()> work);
    int Running() const;
    // True when no task runs any more within the time given.
    bool WaitIdle(std::chrono::milliseconds timeout);

    // The service stops: runs that can be cut short end now and report themselves.
    void RequestStop() { m_stop = true; }
    bool StopRequested() const { return m_stop; }
    void ReportUnfinished(const UnfinishedRun& run);
    std::vector<UnfinishedRun> TakeUnfinished();

private:
    std::atomic<bool> m_stop{false};
    std::vector<UnfinishedRun> m_unfinished;
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_running = 0;
};

} // namespace mirellon
