#include "tarvik/app/program.h"

#include "common/fbsql/client.h"
#include "common/fbsql/error.h"
#include "common/fbsql/prepared.h"
#include "tarvik/app/early_attachment.h"
#include "tarvik/app/splash.h"
#include "tarvik/app/stop_signals.h"
#include "tarvik/app/uMain.h"
#include "tarvik/app/version.h"
#include "tarvik/app/window_texts_dump.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/ib_error_handler.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/uFRONT_DIV_CHEQUE.h"

#include <QDir>
#include <QLabel>
#include <QScopeGuard>

#include <memory>

namespace tarvik {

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
    // Taken from the first moment: a stop during the start ends the start. The engine
    // puts handlers of its own in place at its first attachment, which end every
    // attachment: that is done here, before any, and the handlers are then taken back.
    StopSignals stopSignals;
    fbsql::Client::instance().startEngine();
    StopSignals::takeBack();
    if (StopSignals::signalled())
        return ExitNormal;
    setProgramArguments(arguments);
    installErrorHook();
    InstallWindowTextsDump();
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
    const ConnectionSettings settings =
        readConnectionSettings(QDir::current().filePath(QString::fromLatin1(SettingsFileName)));
    fbsql::setStatementIdleTime(std::chrono::seconds(settings.statementIdleSeconds));
    StartEarlyAttachment(loginParams(settings));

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
        // met before the main window exists (the error window). A stopping program
        // shows none: the stop itself may have cut the load short.
        if (!e.handled() && !StopSignals::signalled())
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

    if (StopSignals::signalled()) {
        // Stopped before the main window: what the start began is let go, nothing shown.
        CancelDialogsFromNowOn();
        cache.Abandon();
        cache.Finish();
        cache.setStatusSink({});
        splash.reset();
        DropEarlyAttachment();
        cache.setKeepConnection(false);
        cache.ReleaseConnection();
        return ExitNormal;
    }

    int code = ExitNormal;
    {
        auto main = std::make_unique<TfMain>();
        fMain = main.get();
        TfMain* m = main.get();
        stopSignals.forwardTo([m] { m->StopOnSignal(); });
        StopSignals::takeBack();
        const auto unbind = qScopeGuard([&stopSignals] { stopSignals.forwardTo({}); });
        bool started = false;
        try {
            started = main->FormCreate();
            if (started)
                TfFRONT_DIV_CHEQUE::Create();
        } catch (const std::exception& e) {
            main->AppException(e);
        }
        // A start that goes on leaves the rest of the load to its login timer, which
        // shows what the load reported before any screen; one that ends shows it now,
        // and a stopped start waits for none of it.
        if (main->stopRequested())
            cache.Abandon();
        if (!started)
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
        else {
            StopSignals::takeBack();
            // A stop that came while the start was busy runs no loop at all.
            if (!main->stopRequested())
                code = QApplication::exec();
            // A stop signal ends every event loop: the window closes here, outside all
            // of them, as its close action does (logout, workers joined, detach).
            if (main->stopRequested()) {
                m->close();
                code = ExitNormal;
            }
        }
        // Closed before its login timer waited for the load: what the load still reports
        // has nobody to see it.
        cache.setErrorSink({});
        cache.Abandon();
        cache.Finish();
        // What the start or a later login left is detached by now.
        releaseStart();
    }
    fMain = nullptr;
    return code;
}

}  // namespace tarvik
