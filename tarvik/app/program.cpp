#include "tarvik/app/program.h"

#include "common/fbsql/error.h"
#include "tarvik/app/early_attachment.h"
#include "tarvik/app/splash.h"
#include "tarvik/app/uMain.h"
#include "tarvik/app/version.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/ib_error_handler.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/front_services.h"

#include <QDir>
#include <QLabel>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace tarvik {

namespace {

// SIGTERM, SIGINT and SIGHUP reach the GUI thread through a pipe: the handler only
// writes a byte, the event loop (the main one or a dialog's) reads it.
int g_stopPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_stopPipe[1], &c, 1);
    errno = saved;
}

class StopSignals {
public:
    explicit StopSignals(TfMain& main)
    {
        if (g_stopPipe[0] < 0 && ::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &main, [&main] {
            char buf[16];
            while (::read(g_stopPipe[0], buf, sizeof buf) > 0) {
            }
            main.StopOnSignal();
        });
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(s, &sa, &m_old[index(s)]);
    }
    ~StopSignals()
    {
        if (!m_notifier)
            return;
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(s, &m_old[index(s)], nullptr);
        m_notifier.reset();
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static int index(int s) { return s == SIGTERM ? 0 : s == SIGINT ? 1 : 2; }
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_old[3] {};
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (fMain)
            fMain->AppException(e);
        return false;
    }
}

int RunTarvik(const QStringList& arguments)
{
    setProgramArguments(arguments);
    installErrorHook();
    // Kiosk mode ("-shell") hides the system's task bar elsewhere; a Linux session has
    // no task bar window of ours to hide, so the switch changes nothing here.
    QApplication::setApplicationName(QString::fromLatin1(ProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // The main window ends the program (with its exit code); the main window is hidden
    // while the login or a front screen runs, so the last window closing ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    // The main window's low-privilege attachment is made on a thread of its own while the
    // splash shows and the caches load (the settings file of the program folder, which
    // the main window reads too).
    StartEarlyAttachment(loginParams(readConnectionSettings(QDir::current().filePath(QString::fromLatin1(SettingsFileName)))));

    auto splash = std::make_unique<TSplash>();
    TFireData& cache = FireData();
    // The caches load on a thread of their own while the main window is made and
    // connects; what the load reports is shown here, on this thread, when it is first
    // waited for (at the latest once the main window's start is over). The main window's
    // start (the front windows) shows its steps too: both are painted at once but without
    // handling events, so a stop signal waits until the start is over.
    cache.setStatusSink([s = splash.get()](const QString& text) {
        s->lStatus->setText(text);
        s->lStatus->repaint();
    });
    cache.setErrorSink([](const fbsql::Error& e) {
        // Held on the loading thread: dealt with as the error hook deals with an error
        // met before the main window exists (the error window).
        if (!e.handled())
            HandleIBErrorBeforeMainWindow(e);
    });
    // The cache's attachment stays until the main window has read what it shows
    // (TfMain::releaseStartAttachments): the database is not closed and opened again in
    // between, and its detach does not compete with the start.
    cache.setKeepConnection(true);
    cache.Start();
    // Shown once the load has begun: it attaches while the splash paints.
    splash->show();
    QApplication::processEvents();

    int code = ExitNormal;
    {
        auto main = std::make_unique<TfMain>();
        fMain = main.get();
        const StopSignals stopSignals(*main);
        bool started = false;
        try {
            started = main->FormCreate();
            if (started)
                TfFRONT_DIV_CHEQUE::Create();
        } catch (const std::exception& e) {
            main->AppException(e);
        }
        // What the load reported is shown even when nothing of the start read a cache.
        cache.Finish();
        // A start that goes on lets its left attachments go after the login timer.
        const auto releaseStart = [&cache] {
            DropEarlyAttachment();
            cache.setKeepConnection(false);
            cache.ReleaseConnection();
        };
        if (!started)
            releaseStart();
        cache.setStatusSink({});
        splash.reset();
        if (!started && main->updateStarted())
            code = ExitNormal;  // the updated program takes over
        else if (!started && main->stopRequested())
            code = ExitNormal;  // stopped by a signal during the start (a dialog was open)
        else if (!started)
            code = main->exitCode() != ExitNormal ? main->exitCode() : int(ExitStartFailed);
        else
            code = QApplication::exec();
        // What the start or a later login left is detached by now.
        releaseStart();
    }
    fMain = nullptr;
    return code;
}

}  // namespace tarvik
