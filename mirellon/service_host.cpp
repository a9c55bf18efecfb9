#include "mirellon/service_host.h"

#include "mirellon/service_log.h"
#include "mirellon/uServiceMain.h"

#include "common/fbsql/client.h"
#include "common/report/script.h"
#include "common/sysproc/daemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

namespace mirellon {

namespace {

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
    template <class F> void betweenTicks(F f)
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

} // namespace

tarvik::SystemdUnit ServiceUnit()
{
    tarvik::SystemdUnit unit;
    unit.name = QLatin1String(kServiceName);
    unit.description = QLatin1String(kServiceDisplayName);
    unit.after = QStringLiteral("network-online.target firebird3.0.service");
    unit.stopTimeoutSec = 45; // a task is given 30 seconds to finish
    unit.user = QLatin1String(kServiceAccount);
    // The engine's folder this program found (its configuration and lock folder).
    if (const QString root = fbsql::Client::firebirdRoot(); !root.isEmpty())
        unit.environment << QStringLiteral("FIREBIRD=") + root;
    return unit;
}

int RunService(const QStringList& args)
{
    if (const std::optional<int> code = tarvik::RunUnitCommand(args, ServiceUnit()))
        return *code;

    const sigset_t set = tarvik::BlockControlSignals();

    const QString dir = tarvik::RunningProgramDir();
    SetServiceLogFolder(dir);
    WriteServiceLog(QStringLiteral("Служба запущена"));
    int code = 0;
    {
        TfSdlService service(dir);
        bool executing = false;
        try {
            executing = service.ServiceExecute();
        } catch (const std::exception&) {
            executing = false; // logged by the settings step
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
        // A backup ends its tool at once and a report script stops at its next step, so a
        // faulty one does not hold the stop; a task half way through a mail or a request
        // is given time to finish.
        service.Tasks()->RequestStop();
        report::stopAllScripts();
        service.Tasks()->WaitIdle(std::chrono::seconds(30));
        service.RestoreUnfinishedRuns();
    }
    WriteServiceLog(QStringLiteral("Служба Destroy"));
    return code;
}

} // namespace mirellon
