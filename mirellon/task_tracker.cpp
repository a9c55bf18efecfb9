/*
 * Runs each task on a detached thread and keeps a count under one mutex, by which WaitIdle learns
 * that the last one ended. The same mutex guards the list of unfinished runs.
 */
#include "mirellon/task_tracker.h"

#include <thread>
#include <utility>

namespace mirellon {

void TaskTracker::Start(const std::shared_ptr<TaskTracker>& tracker, std::function<void()> work)
{
    {
        std::lock_guard lock(tracker->m_mutex);
        // Counted before the thread exists, so a WaitIdle right after Start cannot see 0 and
        // return early.
        ++tracker->m_running;
    }
    try {
        // The thread's own shared_ptr keeps the mutex and the counter alive even when the service
        // is gone.
        std::thread([tracker, work = std::move(work)] {
            try {
                work();
            } catch (...) {
                // A task reports its own failures in its log; nothing may leave the thread.
            }
            std::lock_guard lock(tracker->m_mutex);
            if (--tracker->m_running == 0)
                tracker->m_idle.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard lock(tracker->m_mutex);
        --tracker->m_running;
        throw;
    }
}

int TaskTracker::Running() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

bool TaskTracker::WaitIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_running == 0; });
}

void TaskTracker::ReportUnfinished(const UnfinishedRun& run)
{
    std::lock_guard lock(m_mutex);
    m_unfinished.push_back(run);
}

std::vector<UnfinishedRun> TaskTracker::TakeUnfinished()
{
    std::lock_guard lock(m_mutex);
    // Empties the list, so a run is handed out once.
    return std::exchange(m_unfinished, {});
}

} // namespace mirellon
