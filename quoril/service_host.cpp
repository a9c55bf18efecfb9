/*
 * Answers a unit command first and exits with its code; otherwise it runs the access-control core
 * under a Qt application without windows until a control signal arrives. A helper thread turns
 * that signal into a queued quit, so the event loop ends and the core is torn down on the main
 * thread.
 */
#include "quoril/service_host.h"

#include "quoril/core.h"
#include "quoril/quoril_log.h"

#include "common/fbsql/client.h"

#include <QGuiApplication>
#include <QMetaObject>

#include <csignal>
#include <memory>
#include <thread>

namespace quoril {

tarvik::SystemdUnit ServiceUnit()
{
    tarvik::SystemdUnit unit;
    unit.name = QLatin1String(kServiceName);
    unit.description = QLatin1String(kServiceDisplayName);
    unit.after = QStringLiteral("network-online.target firebird3.0.service");
    unit.user = QLatin1String(kServiceAccount);
    // The engine's folder this program found (its configuration and lock folder).
    if (const QString root = fbsql::Client::firebirdRoot(); !root.isEmpty())
        unit.environment << QStringLiteral("FIREBIRD=") + root;
    return unit;
}

int RunService(int& argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> code = tarvik::RunUnitCommand(args, ServiceUnit()))
        return *code;

    // Done before the waiter or another thread is started here, because threads inherit the mask
    // and sigwaitinfo needs these signals blocked.
    const sigset_t set = tarvik::BlockControlSignals();
    // A service has no display; checks are drawn without one.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    std::thread signalWaiter([set] {
        for (;;) {
            const int sig = sigwaitinfo(&set, nullptr);
            if (sig == SIGTERM || sig == SIGINT || sig == SIGHUP) {
                // Being queued, a quit asked for before exec() runs waits in the event queue until
                // the loop takes it up.
                QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
                return;
            }
        }
    });

    const QString dir = tarvik::RunningProgramDir();
    SetLogProcedure(FileLog(dir));
    Log(args.join(QLatin1Char(' ')));
    std::unique_ptr<TKELVOSKD> core;
    try {
        core = std::make_unique<TKELVOSKD>(dir);
    } catch (const std::exception& e) {
        Log(QString::fromUtf8(e.what()));
    }
    const int code = app.exec();
    signalWaiter.join();
    // The core goes while the log procedure is still set, so what it logs on stopping is written.
    core.reset();
    Log(QStringLiteral("Service stopped"));
    SetLogProcedure({});
    return code;
}

} // namespace quoril
