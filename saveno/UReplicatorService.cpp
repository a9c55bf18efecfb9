/*
 * Runs the replicator as a daemon with two threads: the caller of RunService waits for signals,
 * while a TWorkServiceThread loads the settings and does the replication cycles. The two meet in
 * the flags m_terminated, m_held and m_finished, with m_mutex and m_wake to end a sleep early. A
 * work thread that gives up, for want of settings or of a database, frees its components and ends;
 * RunService sees that and puts a new object in its place, which reads the settings afresh.
 * Signals have to be blocked before the first work thread starts.
 */
#include "saveno/UReplicatorService.h"

#include "saveno/all_options.h"
#include "saveno/uLogger.h"
#include "saveno/uReplicatorServer.h"

#include "common/fbsql/client.h"
#include "common/sysproc/daemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <ctime>
#include <exception>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace saveno {

namespace {

QString what(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

}  // namespace

TWorkServiceThread::TWorkServiceThread(QString programDir) : m_programDir(std::move(programDir)) {}

// The join is needed: the thread uses this object through its captured pointer, and destroying a
// joinable std::thread ends the process.
TWorkServiceThread::~TWorkServiceThread()
{
    Terminate();
    WaitFor();
}

void TWorkServiceThread::Start()
{
    // On Linux the nice value belongs to the single thread named by its thread id, so 19 puts the
    // work at the lowest priority and leaves the signal loop as it was.
    m_thread = std::thread([this] {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
        Execute();
        // Set last, after Execute has freed the components, so the join in RunService returns
        // almost at once.
        m_finished = true;
    });
}

void TWorkServiceThread::Terminate()
{
    {
        // The flags change under the mutex, so a waiter that has just tested them cannot fall
        // asleep after the notification. Clearing m_held as well lets a paused thread leave.
        std::lock_guard lock(m_mutex);
        m_terminated = true;
        m_held = false;
    }
    m_wake.notify_all();
}

void TWorkServiceThread::WaitFor()
{
    // RunService joins first and the destructor calls this again; the second call finds nothing to
    // join.
    if (m_thread.joinable())
        m_thread.join();
}

void TWorkServiceThread::Hold()
{
    // No wake-up is needed here: the thread looks at m_held when it next reaches HoldPoint or the
    // end of Wait.
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void TWorkServiceThread::Release()
{
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    m_wake.notify_all();
}

void TWorkServiceThread::HoldPoint()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_held || m_terminated; });
}

bool TWorkServiceThread::Wait(int seconds)
{
    std::unique_lock lock(m_mutex);
    // Wait(30) makes 60 steps of half a second. The predicate looks at m_terminated alone, so a
    // Release during the pause does not shorten it.
    for (int i = 0; i < 2 * seconds && !m_terminated; ++i)
        m_wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_terminated.load(); });
    // A hold that came during the pause takes effect here, before the next cycle can begin.
    m_wake.wait(lock, [this] { return !m_held || m_terminated; });
    return !m_terminated;
}

bool TWorkServiceThread::Listen()
{
    if (m_listening)
        return true;
    try {
        FReplicatorServer->StartListnening();
        m_listening = true;
        // A stored error means an earlier attempt failed, so this message appears on recovery and
        // not on a first success.
        if (!m_listenError.isEmpty())
            m_logger->AddToLog(QStringLiteral("Listening on port %1 now").arg(FAllOptions->FServiceOptions.ServicePort));
        m_listenError.clear();
    } catch (const std::exception& e) {
        const QString error = what(e);
        // The same error every second gives one log line; a different text is logged again.
        if (error != m_listenError)
            m_logger->AddToLog(QStringLiteral("Cannot listen on port %1: %2; trying again every second")
                                   .arg(FAllOptions->FServiceOptions.ServicePort)
                                   .arg(error),
                               lError);
        m_listenError = error;
    }
    return m_listening;
}

bool TWorkServiceThread::InitComponents()
{
    try {
        // The logger comes first because the options and the server are both built with a
        // reference to it.
        m_logger = std::make_unique<TLogger>(m_programDir);
        m_logger->AddToLog(QStringLiteral("Replicator started"));
        FAllOptions = std::make_unique<TAllOptions>(m_programDir, *m_logger);
        if (!FAllOptions->LoadOptions())
            return false;
        const TServiceOptions& o = FAllOptions->FServiceOptions;
        m_logger->SetNeedLog(o.LogLevel);
        m_logger->SetLogPath(o.LogPath);
        m_logger->AddToLog(QStringLiteral("Log path = ") + m_logger->LogFolder());
        // The stop test hands m_terminated to the server, which is how Terminate reaches a running
        // step.
        FReplicatorServer = std::make_unique<TReplicatorServer>(*FAllOptions, *m_logger,
                                                                [this] { return m_terminated.load(); });
        if (o.IsCentral) {
            m_logger->AddToLog(QStringLiteral("Service start listnening port ") + QString::number(o.ServicePort));
            // The result is left aside: a port that is taken does not fail the start, since
            // Execute calls Listen again in each central cycle.
            Listen();
        }
        return true;
    } catch (const std::exception& e) {
        if (m_logger)
            m_logger->AddToLog(QStringLiteral("Function InitComponents:") + what(e), lError);
        return false;
    }
}

void TWorkServiceThread::FreeComponents()
{
    try {
        // The server goes before the options, and the logger last, because each was built with
        // references to those that remain. After a failed InitComponents some of these pointers
        // are still null, and reset accepts that.
        FReplicatorServer.reset();
        FAllOptions.reset();
    } catch (const std::exception& e) {
        if (m_logger)
            m_logger->AddToLog(QStringLiteral("Stopping service: ") + what(e), lError);
    }
    if (m_logger)
        m_logger->AddToLog(QStringLiteral("Service stoped"));
    m_logger.reset();
}

void TWorkServiceThread::Execute()
{
    if (!InitComponents()) {
        FreeComponents();
        return;
    }
    // This reference points into FAllOptions, so it must not be used after FreeComponents.
    const TServiceOptions& o = FAllOptions->FServiceOptions;
    while (!m_terminated) {
        HoldPoint();
        // HoldPoint also returns on termination, hence the second test before any work.
        if (m_terminated)
            break;
        if (!o.IsCentral) {
            try {
                FReplicatorServer->ReplData();
            } catch (const std::exception& e) {
                m_logger->AddToLog(QStringLiteral("ServiceExecute: ") + what(e), lError);
            }
        } else {
            if (!Listen()) {
                if (!Wait(1))
                    break;
                continue;
            }
            TScripter& scripter = FReplicatorServer->Scripter();
            try {
                scripter.ConnectToDB();
            } catch (const std::exception& e) {
                m_logger->AddToLog(QStringLiteral("ServiceExecute: ") + what(e), lError);
                // Leaving the loop ends the thread; its replacement loads the settings again
                // before it tries the database.
                break;
            }
            try {
                scripter.DeleteSendedScripts();
            } catch (const std::exception& e) {
                m_logger->AddToLog(QStringLiteral("ServiceExecute: ") + what(e), lError);
            }
            // A try block of its own, so the connection is closed even when the deletion failed.
            try {
                scripter.DisconnectFromDB();
            } catch (const std::exception& e) {
                m_logger->AddToLog(QStringLiteral("ServiceExecute: ") + what(e), lError);
            }
        }
        if (o.ReadTimeout > 0 && !Wait(o.ReadTimeout))
            break;
    }
    FreeComponents();
}

QString ProgramDir()
{
    return tarvik::RunningProgramDir();
}

tarvik::SystemdUnit ServiceUnit()
{
    tarvik::SystemdUnit unit;
    unit.name = QLatin1String(kServiceName);
    unit.description = QLatin1String(kServiceDisplayName);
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

    // A new thread inherits the signal mask, so this must come before Start. Otherwise a signal
    // could be delivered to the work thread with its default action instead of waiting for
    // sigtimedwait.
    const sigset_t set = tarvik::BlockControlSignals();

    const QString dir = ProgramDir();
    auto work = std::make_unique<TWorkServiceThread>(dir);
    work->Start();
    // Kept outside the work object because a replacement object starts without a hold.
    bool held = false;
    for (;;) {
        // The half-second limit lets the loop look at Finished when no signal comes, and spaces
        // out the restarts of a thread that fails at once.
        timespec wait{0, 500 * 1000 * 1000};
        const int sig = sigtimedwait(&set, nullptr, &wait);
        if (sig == SIGTERM || sig == SIGINT || sig == SIGHUP)
            break;
        if (sig == SIGUSR1) {
            held = true;
            work->Hold();
        } else if (sig == SIGUSR2) {
            held = false;
            work->Release();
        }
        if (work->Finished()) {
            // The work thread ended by itself (no settings, no database): start it again.
            work->WaitFor();
            work = std::make_unique<TWorkServiceThread>(dir);
            // Set before Start, so that a paused service runs no cycle after a restart. The
            // settings are still loaded, as HoldPoint comes after InitComponents.
            if (held)
                work->Hold();
            work->Start();
        }
    }
    work->Terminate();
    work->WaitFor();
    return 0;
}

}  // namespace saveno
