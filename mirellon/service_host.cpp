#include "mirellon/service_host.h"

#include "mirellon/service_log.h"
#include "mirellon/uServiceMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace mirellon {

namespace {

QString unitFile(const QString& unitDir)
{
    return QDir(unitDir).filePath(QLatin1String(kServiceName) + QStringLiteral(".service"));
}

// A path as systemd reads it: in double quotes, with backslash escapes.
QString systemdQuoted(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The 100 ms scheduler timer: ticks on a thread of its own while enabled.
class SchedulerTimer {
public:
    explicit SchedulerTimer(TfSdlService& service) : m_service(service)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~SchedulerTimer()
    {
        m_stop = true;
        m_thread.join();
    }
    void setEnabled(bool on) { m_enabled = on; }
    // Runs f between two ticks, never during one.
    template <class F>
    void betweenTicks(F f)
    {
        std::lock_guard lock(m_tickMutex);
        f();
    }

private:
    void run()
    {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard lock(m_tickMutex);
            if (m_enabled && !m_stop)
                m_service.ServiceTimerTimer();
        }
    }
    TfSdlService& m_service;
    std::mutex m_tickMutex;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_enabled{false};
    std::thread m_thread;
};

}  // namespace

QString ProgramDir()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

bool InstallService(const QString& unitDir, const QString& executable, QString* error)
{
    QFile f(unitFile(unitDir));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = f.fileName() + QStringLiteral(": ") + f.errorString();
        return false;
    }
    const QByteArray unit = QStringLiteral(
        "[Unit]\n"
        "Description=%1\n"
        "After=network-online.target firebird3.0.service\n"
        "Wants=network-online.target\n"
        "\n"
        "[Service]\n"
        "Type=simple\n"
        "ExecStart=%2\n"
        "WorkingDirectory=%3\n"
        "KillSignal=SIGTERM\n"
        "TimeoutStopSec=45\n"
        "Restart=on-failure\n"
        "\n"
        "[Install]\n"
        "WantedBy=multi-user.target\n")
        .arg(QLatin1String(kServiceDisplayName), systemdQuoted(executable),
             systemdQuoted(QFileInfo(executable).absolutePath()))
        .toUtf8();
    if (f.write(unit) != unit.size()) {
        if (error)
            *error = f.fileName() + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

bool UninstallService(const QString& unitDir, QString* error)
{
    QFile f(unitFile(unitDir));
    if (f.exists() && !f.remove()) {
        if (error)
            *error = f.fileName() + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

int RunService(const QStringList& args)
{
    const QString first = args.value(1);
    if (first == QStringLiteral("-install") || first == QStringLiteral("-uninstall")) {
        QString unitDir = QStringLiteral("/etc/systemd/system");
        for (const QString& a : args.mid(2))
            if (a.startsWith(QStringLiteral("-unitdir=")))
                unitDir = a.mid(9);
        QString error;
        const bool ok = first == QStringLiteral("-install")
                            ? InstallService(unitDir, QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), &error)
                            : UninstallService(unitDir, &error);
        if (!ok)
            std::cerr << error.toStdString() << '\n';
        return ok ? 0 : 1;
    }

    // The control signals are taken by this thread alone; every thread started from here
    // inherits the mask.
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const QString dir = ProgramDir();
    SetServiceLogFolder(dir);
    WriteServiceLog(QStringLiteral("Служба запущена"));
    int code = 0;
    {
        TfSdlService service(dir);
        bool executing = false;
        try {
            executing = service.ServiceExecute();
        } catch (const std::exception&) {
            executing = false;  // logged by the settings step
        }
        if (executing) {
            SchedulerTimer timer(service);
            timer.setEnabled(service.TimerEnabled());
            for (;;) {
                const int sig = sigwaitinfo(&set, nullptr);
                if (sig == SIGTERM || sig == SIGINT || sig == SIGHUP)
                    break;
                if (sig == SIGUSR1) {
                    timer.betweenTicks([&] {
                        timer.setEnabled(false);
                        service.ServicePause();
                    });
                    WriteServiceLog(QStringLiteral("Служба Pause"));
                } else if (sig == SIGUSR2) {
                    timer.betweenTicks([&] {
                        service.ServiceContinue();
                        timer.setEnabled(true);
                    });
                    WriteServiceLog(QStringLiteral("Служба Continue"));
                }
            }
            timer.betweenTicks([&] { timer.setEnabled(false); });
            WriteServiceLog(QStringLiteral("Служба остановлена"));
        } else {
            code = 1;
        }
        // A task half way through a backup or a mail is given time to finish.
        service.Tasks()->WaitIdle(std::chrono::seconds(30));
    }
    WriteServiceLog(QStringLiteral("Служба Destroy"));
    return code;
}

}  // namespace mirellon
