#include "tarvik/app/program.h"

#include "common/fbsql/error.h"
#include "tarvik/app/splash.h"
#include "tarvik/app/uMain.h"
#include "tarvik/app/version.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/ib_error_handler.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/front_services.h"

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
    setProgramArguments(arguments);
    installErrorHook();
    // Kiosk mode ("-shell") hides the system's task bar elsewhere; a Linux session has
    // no task bar window of ours to hide, so the switch changes nothing here.
    QApplication::setApplicationName(QString::fromLatin1(ProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // The main window ends the program (with its exit code); the main window is hidden
    // while the login or a front screen runs, so the last window closing ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);

    auto splash = std::make_unique<TSplash>();
    splash->show();
    QApplication::processEvents();

    TFireData& cache = FireData();
    cache.setStatusSink([s = splash.get()](const QString& text) { s->SetStatus(text); });
    cache.setErrorSink([](const fbsql::Error& e) {
        // The error hook has shown it already in the error window (no main window yet).
        if (!e.handled())
            TfErrorMessage::ShowError(QString::fromUtf8(e.what()), e.text());
    });
    cache.Init();
    cache.setStatusSink({});

    int code = ExitNormal;
    {
        auto main = std::make_unique<TfMain>();
        fMain = main.get();
        bool started = false;
        try {
            started = main->FormCreate();
            if (started)
                TfFRONT_DIV_CHEQUE::Create();
        } catch (const std::exception& e) {
            main->AppException(e);
        }
        splash.reset();
        if (!started)
            code = main->exitCode() != ExitNormal ? main->exitCode() : int(ExitStartFailed);
        else
            code = QApplication::exec();
    }
    fMain = nullptr;
    return code;
}

}  // namespace tarvik
