#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace mirellon {

// Counts the task threads that are still running. The scheduler never waits for a task;
// only the end of the program (and a test) asks whether they are done.
class TaskTracker {
public:
    // Runs work on a thread of its own that frees itself when it ends.
    static void Start(const std::shared_ptr<TaskTracker>& tracker, std::function<void()> work);
    int Running() const;
    // True when no task runs any more within the time given.
    bool WaitIdle(std::chrono::milliseconds timeout);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_running = 0;
};

} // namespace mirellon
