/*
 * Turns stop signals into ordinary calls on the event loop. The signal handler sets an atomic flag
 * and writes to a non-blocking pipe; a socket notifier then drains the pipe and calls the function
 * given to forwardTo, or cancels dialogs while there is none. Handlers can be installed before the
 * application object exists, and the destructor puts the earlier ones back.
 */
#include "tarvik/app/stop_signals.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace tarvik {

namespace {

int g_stopPipe[2] = {-1, -1};
std::atomic<bool> g_signalled{false};
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_old[3]{};

void onStopSignal(int)
{
    // The write can change errno, which the interrupted code may be about to read.
    const int saved = errno;
    g_signalled = true;
    const char c = 1;
    // With a full pipe the write fails instead of blocking, and the bytes already in it still wake
    // the reader.
    [[maybe_unused]] const ssize_t n = ::write(g_stopPipe[1], &c, 1);
    errno = saved;
}

// Ends each dialog or modal window as it is shown.
class DialogCanceller : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !(w->isModal() || qobject_cast<QDialog*>(w)))
            return false;
        // The window ends on a later pass of the event loop, after its show event has been
        // delivered.
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (!p)
                return;
            if (auto* d = qobject_cast<QDialog*>(p.data()))
                d->reject();
            else
                p->close();
        });
        return false;
    }
};

void install(struct sigaction* old)
{
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kStopSignals[i], &sa, old ? &old[i] : nullptr);
}

std::atomic<bool> g_installed{false};

} // namespace

void StopSignals::installHandlers()
{
    // A repeated call must not reach install: g_old would then hold the program's own handler, and
    // the destructor would restore that one.
    if (g_installed || (g_stopPipe[0] < 0 && ::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0))
        return;
    install(g_old);
    g_installed = true;
}

StopSignals::StopSignals()
{
    installHandlers();
    if (!g_installed)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char buf[16];
        while (::read(g_stopPipe[0], buf, sizeof buf) > 0) {
        }
        if (m_stop) {
            m_handed = true;
            m_stop();
            return;
        }
        // No main window yet: a window the start shows (an error box) ends, and so does
        // any that comes; the start then ends at its next check.
        CancelDialogsFromNowOn();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        }
    });
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    g_installed = false;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kStopSignals[i], &g_old[i], nullptr);
    m_notifier.reset();
}

void StopSignals::forwardTo(std::function<void()> stop)
{
    m_stop = std::move(stop);
    // The pipe's byte may already be drained by now, so the flag brings the early stop here;
    // m_handed keeps a delivered one from being repeated.
    if (m_stop && g_signalled && !m_handed) {
        m_handed = true;
        m_stop();
    }
}

bool StopSignals::signalled()
{
    return g_signalled;
}

void StopSignals::takeBack()
{
    // Null leaves g_old as first saved.
    if (g_installed)
        install(nullptr);
}

void CancelDialogsFromNowOn()
{
    static DialogCanceller* canceller = nullptr;
    if (canceller || !qApp)
        return;
    canceller = new DialogCanceller;
    canceller->setParent(qApp);
    qApp->installEventFilter(canceller);
}

} // namespace tarvik
