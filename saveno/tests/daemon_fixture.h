#pragma once
#include "saveno/frame_socket.h"

#include "saveno/tests/replication_fixture.h"
#include "test/support/free_port.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace saveno::test {

// A port that nothing listens on, for a central the test starts.
inline std::uint16_t freePort()
{
    return tarvik::test::UnusedListenPort();
}

// The saveno program copied into a site's folder, so that it finds that folder's ini file.
struct Daemon {
    Site& site;
    QProcess proc;
    QString program;

    explicit Daemon(Site& s) : site(s), program(QDir(s.dir.path()).filePath(QStringLiteral("saveno")))
    {
        if (!QFile::exists(program)) {
            QFile::copy(QStringLiteral(SAVENO_BINARY), program);
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ~Daemon() { stop(); }
    void start()
    {
        proc.setProcessChannelMode(QProcess::ForwardedChannels);
        proc.start(program, {});
        ASSERT_TRUE(proc.waitForStarted(10000));
    }
    // SIGTERM, then the exit.
    bool stop(int waitMs = 10000)
    {
        if (proc.state() == QProcess::NotRunning)
            return true;
        proc.terminate();
        if (proc.waitForFinished(waitMs))
            return true;
        proc.kill();
        proc.waitForFinished(5000);
        return false;
    }
    void kill()
    {
        proc.kill();
        proc.waitForFinished(5000);
    }
};

// The texts of the log lines, without time and level tag.
inline QStringList messages(const QString& log)
{
    QStringList out;
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << line.mid(line.indexOf(QLatin1Char(']')) + 1);
    return out;
}

inline QString lastError(Site& s, int peer, const char* column)
{
    return s
        .exec(QStringLiteral("select %1 from RPL_LAST_ERROR where DB_OFFSET = :O").arg(QLatin1String(column)), {peer})
        .toString();
}

struct Sites {
    Site central{true, 1};
    Site remote{false, 3};
    std::uint16_t port = freePort();

    // remotePort: where the remote looks for the central (a proxy in between, say).
    explicit Sites(int batch = 100, std::uint16_t remotePort = 0)
    {
        central.setServiceOptions(port, 1, batch);
        remote.setServiceOptions(remotePort ? remotePort : port, 1, batch);
        central.writeIni(QStringLiteral("tarvik.ini"), central.db.serverDatabase());
        remote.writeIni(QStringLiteral("tarvik.ini"), remote.db.serverDatabase());
    }
    bool inStep() { return central.rows() == remote.rows(); }
};

// Threads that spin on every core until stopped, at the exchange threads' own priority,
// so that the daemons run preempted as on a loaded machine.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            m_threads.emplace_back([this] {
                ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace saveno::test
