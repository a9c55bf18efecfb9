#include "tarvik/core/ib_error_handler.h"

#include "common/fbexception/db_error_translation.h"
#include "common/logging/event_viewer.h"
#include "tarvik/core/ferror_message.h"

#include <QApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<bool> g_mainWindowPresent{false};
std::atomic<bool> g_connectionLost{false};

// Windows need a widget application; a process without one writes the text to stderr.
bool canShowWindows()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool inGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs f in the GUI thread and waits for it.
template <class F> void inGui(F f)
{
    if (!QCoreApplication::instance() || inGuiThread())
        f();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), f, Qt::BlockingQueuedConnection);
}

[[noreturn]] void endLostProcess()
{
    std::fflush(nullptr);
    std::_Exit(kLostConnectionExitCode);
}

void lostConnection(const QString& text)
{
    if (g_connectionLost.exchange(true)) {
        // The window is up already. The GUI thread (inside that window's loop) lets the
        // failed call fail; other threads wait for the process to end.
        if (inGuiThread())
            return;
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    if (!canShowWindows()) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        endLostProcess();
    }
    inGui([text] {
        TfErrorMessage::ShowError(text, QString());
        endLostProcess();
    });
    endLostProcess();
}

} // namespace

void setMainWindowPresent(bool present)
{
    g_mainWindowPresent.store(present);
}

bool mainWindowPresent()
{
    return g_mainWindowPresent.load();
}

namespace {

void handleIBError(const fbsql::Error& e, bool mainWindow)
{
    SendToEventViewer(e.text());
    TranslatedDbError t = TranslateDbError(e);
    // A connection that could not be opened was never there to lose.
    if (t.connectionLost && !e.duringAttach()) {
        lostConnection(e.text());
        return;
    }
    if (mainWindow)
        throw t.error;
    // Before the main window, whoever opens the connection reports the failure itself,
    // in one window that names the settings file and the database.
    if (e.duringAttach())
        return;
    if (!canShowWindows()) {
        std::fprintf(stderr, "%s\n", t.error.message().toLocal8Bit().constData());
        return;
    }
    inGui([&t] { TfErrorMessage::ShowError(t.error.message(), t.error.NativMessage); });
}

}  // namespace

void HandleIBError(const fbsql::Error& e) { handleIBError(e, mainWindowPresent()); }

void HandleIBErrorBeforeMainWindow(const fbsql::Error& e) { handleIBError(e, false); }

void installErrorHook()
{
    fbsql::setErrorHook(&HandleIBError);
}
