#pragma once
#include "common/sysproc/daemon.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace saveno {

class TAllOptions;
class TLogger;
class TReplicatorServer;

// The work thread: settings, then one exchange (remote) or one clean-up (central) per
// cycle with ReadTimeout seconds between cycles, until told to terminate.
class TWorkServiceThread {
public:
    explicit TWorkServiceThread(QString programDir);
    ~TWorkServiceThread();

    void Start();
    // Ends a wait at once; the running step ends at its next stop test.
    void Terminate();
    bool Terminated() const { return m_terminated; }
    bool Finished() const { return m_finished; }
    void WaitFor();
    // Pausing holds the thread only between cycles, never inside an exchange.
    void Hold();
    void Release();

private:
    void Execute();
    bool InitComponents();
    void FreeComponents();
    // Sleeps in 500 ms steps; false when terminated meanwhile.
    bool Wait(int seconds);
    void HoldPoint();
    // Central: starts listening when it does not yet; a port that cannot be taken is
    // tried again every cycle, logged when the state or the error changes.
    bool Listen();

    QString m_programDir;
    std::unique_ptr<TLogger> m_logger;
    std::unique_ptr<TAllOptions> FAllOptions;
    std::unique_ptr<TReplicatorServer> FReplicatorServer;
    std::thread m_thread;
    std::atomic<bool> m_terminated{false};
    std::atomic<bool> m_finished{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_held = false;
    bool m_listening = false;
    QString m_listenError;
};

// The service name systemd knows the program by.
inline constexpr const char* kServiceName = "ReplicatorService";
inline constexpr const char* kServiceDisplayName = "UReplicatorService";
// The account the unit runs the service as (see the README).
inline constexpr const char* kServiceAccount = "saveno";

// The systemd unit "-install" writes.
tarvik::SystemdUnit ServiceUnit();

// The program: "-install" / "-uninstall" [-unitdir=DIR], or the daemon. SIGTERM and
// SIGINT stop it, SIGUSR1 pauses and SIGUSR2 continues the work.
int RunService(const QStringList& args);

// The folder of the running executable.
QString ProgramDir();

}  // namespace saveno
