#pragma once
#include <functional>
#include <memory>

class QSocketNotifier;

namespace tarvik {

// SIGTERM, SIGINT and SIGHUP from the program's first moment on: the handler only notes
// the stop and writes a byte to a pipe, which the event loop (the main one or a
// dialog's) reads. Until the main window takes the stops (forwardTo), the start asks
// signalled() and ends before it makes the window.
class StopSignals {
public:
    // The handlers alone, before the application object exists (the program's first
    // step); the constructor then adds the pipe's reader.
    static void installHandlers();
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Where stops go from now on; a stop that came before is handed over at once.
    void forwardTo(std::function<void()> stop);
    static bool signalled();
    // The database engine puts its own handlers in place at its first attachment (they end
    // every attachment, and then call the handler found before): once an attachment has
    // been made, the stop handlers are made the program's own again.
    static void takeBack();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_stop;
    bool m_handed = false;
};

// A program that stops waits for nobody: from now on every dialog or modal window that
// opens ends at once, as if cancelled.
void CancelDialogsFromNowOn();

} // namespace tarvik
