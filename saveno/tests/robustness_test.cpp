// A saveno central under floods: idle connections, oversized frames, refused and garbage
// connections, a port in use.
#include "saveno/frame_socket.h"
#include "saveno/replication_wire.h"

#include "saveno/tests/daemon_fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

using namespace saveno;
using namespace saveno::test;
using namespace std::chrono_literals;

namespace {

qlonglong statusKb(qint64 pid, const char* key)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qlonglong openFiles(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

} // namespace

TEST(SavenoLimits, IdleConnectionsAndOversizedFramesLeaveTheCentralInItsBudgetsAndServing)
{
    Sites s;
    s.central.exec(QStringLiteral("update RPL_SERVICE_OPTIONS set PEER_TIMEOUT = 60, MAX_CONNECTIONS = 8, "
                                  "FRAME_MEMORY_MB = 32"));
    Daemon central(s.central), remote(s.remote);
    // Under the address sanitizer freed memory would stay resident in its quarantine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":quarantine_size_mb=0:detect_leaks=0"));
    central.proc.setProcessEnvironment(env);
    central.start();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening")); }));
    const qint64 pid = central.proc.processId();
    std::this_thread::sleep_for(500ms);
    const qlonglong baseKb = statusKb(pid, "VmRSS:");
    qlonglong peakKb = baseKb, peakFiles = openFiles(pid);
    auto sample = [&] {
        peakKb = std::max(peakKb, statusKb(pid, "VmRSS:"));
        peakFiles = std::max(peakFiles, openFiles(pid));
    };

    std::vector<int> idle;
    for (int i = 0; i < 1000; ++i) {
        const int fd = connectLoopback(s.port);
        if (fd >= 0)
            idle.push_back(fd);
        if (i % 50 == 0)
            sample();
    }
    EXPECT_EQ(idle.size(), 1000u);
    // Sixteen frames that announce almost 64 MiB and bring 16 MiB each, then stall.
    std::vector<std::thread> senders;
    std::vector<int> large;
    for (int i = 0; i < 16; ++i) {
        const int fd = connectLoopback(s.port);
        ASSERT_GE(fd, 0);
        large.push_back(fd);
        senders.emplace_back([fd] {
            timeval tv{10, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            QByteArray bytes = QByteArray::fromHex("03fffff0") + QByteArray(1, '\0') + QByteArray(16 << 20, 'x');
            ::send(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL);
        });
    }
    for (int i = 0; i < 40; ++i) {
        sample();
        std::this_thread::sleep_for(100ms);
    }
    for (std::thread& t : senders)
        t.join();

    // The real remote is served meanwhile.
    s.central.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1001, 'still served')"));
    remote.start();
    EXPECT_TRUE(waitUntil(
        [&] {
            sample();
            return s.remote.rows() == QStringList{"D1001|still served|"};
        },
        60s))
        << s.central.logText().right(3000).toStdString();
    sample();

    const QString log = s.central.logText();
    EXPECT_TRUE(log.contains(QStringLiteral("connections wait for their first message")));
    // The refused frames are told in lines of their own or, behind the lines of the idle
    // connections, in the refusal log's summary.
    EXPECT_TRUE(waitUntil([&] {
        const QString l = s.central.logText();
        return l.contains(QStringLiteral("the frame memory of 33554432 bytes is in use")) ||
               l.contains(QStringLiteral("exchanges are open")) ||
               l.contains(QStringLiteral("more connections refused or closed"));
    }));
    // Frames in flight stay within their 32 MiB (the sixteen bring 256 MiB), descriptors
    // within the waiting room.
    EXPECT_LT(peakKb - baseKb, 96 * 1024) << "grew from " << baseKb << " kB to " << peakKb << " kB";
    EXPECT_LT(peakFiles, 400);
    for (int fd : idle)
        ::close(fd);
    for (int fd : large)
        ::close(fd);
    EXPECT_TRUE(remote.stop());
    EXPECT_TRUE(central.stop());
}

// A flood of connections from an address no group admits, for ten seconds: a bounded
// number of lines, the rest counted in summaries.
TEST(SavenoLimits, AFloodOfRefusedConnectionsWritesABoundedLog)
{
    Sites s;
    Daemon central(s.central);
    central.start();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening")); }));
    int made = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (made < 50000 && std::chrono::steady_clock::now() < end) {
        const int fd = connectLoopback(s.port, "127.0.0.2");
        if (fd >= 0) {
            ++made;
            ::close(fd);
        }
    }
    ASSERT_GT(made, 1000);
    EXPECT_TRUE(waitUntil(
        [&] { return s.central.logText().contains(QStringLiteral("more connections refused or closed")); }, 30s));
    const QString log = s.central.logText();
    EXPECT_LE(log.count(QStringLiteral("Refused connect from 127.0.0.2")), 60) << made << " connections";
    EXPECT_LT(log.count(QLatin1Char('\n')), 300);
}

// Connections from an admitted address that bring an ask of an unknown group, a frame
// of no known kind or a frame over the limit, thousands of them: the refusals after the
// accept are written at the same bounded rate as those at the accept.
TEST(SavenoLimits, AFloodOfUnknownGroupsAndGarbageFramesWritesABoundedLog)
{
    Sites s;
    Daemon central(s.central);
    central.start();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening")); }));
    const QByteArray frames[] = {
        wire::frame(wire::encodeAsk(9, {-1})),
        QByteArray::fromHex("0000000507deadbeef"),
        QByteArray::fromHex("7fffffff00"),
    };
    int made = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (made < 4000 && std::chrono::steady_clock::now() < end) {
        const int fd = connectLoopback(s.port);
        if (fd < 0)
            continue;
        const QByteArray& f = frames[made % 3];
        ::send(fd, f.constData(), static_cast<std::size_t>(f.size()), MSG_NOSIGNAL);
        ++made;
        // The central answers none of them: it closes each once it has read the frame.
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 2000);
        ::close(fd);
    }
    ASSERT_GT(made, 300);
    EXPECT_TRUE(waitUntil(
        [&] { return s.central.logText().contains(QStringLiteral("more connections refused or closed")); }, 30s));
    const QString log = s.central.logText();
    EXPECT_TRUE(log.contains(QStringLiteral("]Refused connect of unknown remote service 9")));
    EXPECT_LT(log.count(QLatin1Char('\n')), 300) << made << " connections";
    EXPECT_LT(log.size(), 40000);
    // The real remote is still served.
    Daemon remote(s.remote);
    s.central.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1001, 'served')"));
    remote.start();
    EXPECT_TRUE(waitUntil([&] { return s.remote.rows() == QStringList{"D1001|served|"}; }, 60s));
    EXPECT_TRUE(remote.stop());
    EXPECT_TRUE(central.stop());
}

// A central whose port is taken tries again every second and says so once; once the
// port is free it listens, and says that once.
TEST(SavenoLimits, APortInUseIsLoggedOncePerChangeOfState)
{
    Sites s;
    auto taken = std::make_unique<ListenSocket>(s.port);
    Daemon central(s.central);
    central.start();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("]Cannot listen on port")); }));
    // Several tries go by meanwhile.
    std::this_thread::sleep_for(4s);
    taken.reset();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("]Listening on port")); }, 30s))
        << s.central.logText().toStdString();
    Daemon remote(s.remote);
    s.central.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1001, 'served')"));
    remote.start();
    EXPECT_TRUE(waitUntil([&] { return s.remote.rows() == QStringList{"D1001|served|"}; }, 60s));
    const QString log = s.central.logText();
    EXPECT_EQ(log.count(QStringLiteral("]Cannot listen on port")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("]Listening on port")), 1);
    EXPECT_EQ(log.count(QStringLiteral("]Replicator started")), 1);
    EXPECT_TRUE(remote.stop());
    EXPECT_TRUE(central.stop());
}
