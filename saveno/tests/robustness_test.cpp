// Two saveno processes under faults: killed at chosen points of an exchange, and a
// central flooded by idle connections and oversized frames.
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

// Forwards frames between a remote and the central on 127.0.0.1. Armed, it looks at
// every frame and may act once: cut a frame in half or hold it back, then call its
// action (a kill); or call its action first and then deliver the frame, taking in what
// the remote sends until its next ask. Afterwards it only forwards.
class FrameProxy {
public:
    enum class Verdict { Forward, CutHalf, HoldBack, ActThenForward };
    // The frame, whether it goes from the remote to the central, and what the connection
    // has carried so far; answers what to do with it.
    using Judge = std::function<Verdict(const wire::Message&, bool toCentral)>;

    FrameProxy(std::uint16_t target, Judge judge, std::function<void()> action)
        : m_target(target), m_judge(std::move(judge)), m_action(std::move(action))
    {
        m_thread = std::thread([this] { run(); });
    }
    ~FrameProxy()
    {
        m_stop = true;
        m_thread.join();
    }
    std::uint16_t port() const { return m_listen.port(); }
    bool fired() const { return m_fired; }

private:
    void run()
    {
        while (!m_stop) {
            std::unique_ptr<FrameSocket> remote = m_listen.accept(100ms);
            if (!remote)
                continue;
            std::unique_ptr<FrameSocket> central;
            try {
                central = FrameSocket::connectTo(QStringLiteral("127.0.0.1"), m_target, 5s, {});
            } catch (const TransportError&) {
                continue;
            }
            pump(*remote, *central);
        }
    }
    // One connection pair until either end closes.
    void pump(FrameSocket& remote, FrameSocket& central)
    {
        while (!m_stop) {
            pollfd fds[2] = {{remote.descriptor(), POLLIN, 0}, {central.descriptor(), POLLIN, 0}};
            // Frames that arrived with an earlier one wait in the socket, not in the descriptor.
            const bool buffered = remote.hasBufferedInput() || central.hasBufferedInput();
            if (::poll(fds, 2, buffered ? 0 : 100) <= 0 && !buffered)
                continue;
            for (int side = 0; side < 2; ++side) {
                FrameSocket& from = side == 0 ? remote : central;
                if (!fds[side].revents && !from.hasBufferedInput())
                    continue;
                FrameSocket& to = side == 0 ? central : remote;
                QByteArray payload;
                try {
                    payload = from.readFrame(30s, {});
                } catch (const TransportError&) {
                    return;
                }
                Verdict v = Verdict::Forward;
                if (!m_fired) {
                    try {
                        v = m_judge(wire::decode(payload), side == 0);
                    } catch (const wire::FormatError&) {
                    }
                }
                try {
                    if (v == Verdict::Forward) {
                        to.sendFrame(payload);
                        continue;
                    }
                    if (v == Verdict::ActThenForward) {
                        m_fired = true;
                        m_action();
                        to.sendFrame(payload);
                        // A frame for the remote is executed before its next ask; the
                        // central, its peer gone, answers into the void.
                        if (side == 1)
                            drainUntilAsk(to);
                        return;
                    }
                    if (v == Verdict::CutHalf) {
                        const QByteArray bytes = wire::frame(payload);
                        ::send(to.descriptor(), bytes.constData(), static_cast<std::size_t>(bytes.size() / 2),
                               MSG_NOSIGNAL);
                    }
                } catch (const TransportError&) {
                    return;
                }
                m_fired = true;
                m_action();
                return;
            }
        }
    }

    // The remote executes what it got, with its keep-alives, then asks.
    static void drainUntilAsk(FrameSocket& remote)
    {
        try {
            for (;;)
                if (wire::decode(remote.readFrame(60s, {})).kind == wire::kAsk)
                    return;
        } catch (const std::exception&) {
        }
    }

    ListenSocket m_listen{0};
    std::uint16_t m_target;
    Judge m_judge;
    std::function<void()> m_action;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

// Changes on both sides: rows one by one and amounts that a script run twice would add twice.
// In batches of 80 the central's second batch holds inserts and amounts, its third the
// rest of the amounts.
void makeChanges(Sites& s)
{
    auto fill = [](Site& site, int offset, int rows, int adds) {
        auto tr = SavenoSqlHelpers::NewTransaction(site.conn);
        for (int i = 0; i < rows; ++i)
            SavenoSqlHelpers::ExecuteIn(*tr,
                                        QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (:I, 'n', :Q)"),
                                        {1000 * i + offset, i % 7});
        SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (:I, 0)"),
                                    {offset});
        for (int i = 0; i < adds; ++i)
            SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("update T_RPL_DEMO_SUM set QTY = QTY + 1 where ID = :I"),
                                        {offset});
        tr->commit();
    };
    fill(s.central, 1, 150, 20);
    fill(s.remote, 3, 300, 50);
}

double sumOf(Site& site, int id)
{
    return site.exec(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = :I"), {id}).toDouble();
}

} // namespace

namespace {

// Where a case strikes: the nth frame of a kind going one way (a scripts frame counts
// only when it holds scripts), what the proxy does with it, and whose process dies.
struct KillPoint {
    const char* name;
    bool killCentral;
    bool toCentral;
    std::uint8_t kind;
    int nth;
    FrameProxy::Verdict verdict;
    int batch;
};

// Every step of both halves: before, while and after a batch goes, before and after its
// acknowledgement is taken in, and around the results that end the halves.
const KillPoint kKillPoints[] = {
    // The remote's half (the central receives).
    {"remote killed while it sends its scripts", false, true, wire::kScripts, 1, FrameProxy::Verdict::CutHalf, 100},
    {"central killed after executing, before answering", true, false, wire::kAsk, 2, FrameProxy::Verdict::HoldBack,
     100},
    {"remote killed once the central's answer is on its way", false, false, wire::kAsk, 2,
     FrameProxy::Verdict::ActThenForward, 100},
    {"remote killed before the central's result reaches it", false, false, wire::kResult, 1,
     FrameProxy::Verdict::HoldBack, 100},
    // The central's half (the remote receives).
    {"remote killed before the central's second batch reaches it", false, false, wire::kScripts, 2,
     FrameProxy::Verdict::HoldBack, 80},
    {"remote killed while the central's second batch comes in", false, false, wire::kScripts, 2,
     FrameProxy::Verdict::CutHalf, 80},
    {"central killed before it takes in the acknowledgement of its first batch", true, true, wire::kAsk, 2,
     FrameProxy::Verdict::HoldBack, 80},
    {"remote killed once its acknowledgement is on its way", false, true, wire::kAsk, 2,
     FrameProxy::Verdict::ActThenForward, 80},
    {"central killed after sending a batch ahead of its acknowledgement", true, false, wire::kScripts, 3,
     FrameProxy::Verdict::ActThenForward, 80},
    {"central killed before the remote's result of its half reaches it", true, true, wire::kResult, 1,
     FrameProxy::Verdict::HoldBack, 80},
};

void killAt(const KillPoint& c)
{
    SCOPED_TRACE(c.name);
    const std::uint16_t centralPort = freePort();
    pid_t victimPid = 0;
    int seen = 0;
    FrameProxy proxy(
        centralPort,
        [&](const wire::Message& m, bool toCentral) {
            const bool counts = toCentral == c.toCentral && m.kind == c.kind &&
                                (m.kind != wire::kScripts || !m.scripts.empty());
            return counts && ++seen == c.nth ? c.verdict : FrameProxy::Verdict::Forward;
        },
        [&] { ::kill(victimPid, SIGKILL); });
    Sites s(c.batch, proxy.port());
    s.central.setServiceOptions(centralPort, 1, c.batch);
    s.port = centralPort;
    makeChanges(s);
    Daemon central(s.central), remote(s.remote);
    Daemon& victim = c.killCentral ? central : remote;
    central.start();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening")); }));
    remote.start();
    victimPid = static_cast<pid_t>(victim.proc.processId());
    ASSERT_TRUE(waitUntil([&] { return proxy.fired(); }, 60s))
        << "central:\n" << s.central.logText().right(3000).toStdString() << "\nremote:\n"
        << s.remote.logText().right(2000).toStdString();
    victim.proc.waitForFinished(10000);
    EXPECT_EQ(victim.proc.exitStatus(), QProcess::CrashExit);
    if (c.killCentral && c.verdict == FrameProxy::Verdict::ActThenForward) {
        // The central's third batch went out before the central committed the ask that
        // asked for it: the remote executed it and still holds the second on record.
        EXPECT_TRUE(waitUntil([&] { return sumOf(s.remote, 1) == 20.0; }));
        EXPECT_EQ(s.remote.count(QStringLiteral("select sum(coalesce(LAST_TABLE_ID_TO, LAST_TABLE_ID_RECEIVED) - "
                                                "LAST_TABLE_ID_RECEIVED + 1) from RPL_LAST_ID")),
                  91);
    }
    if (c.killCentral && c.kind == wire::kAsk && !c.toCentral) {
        // The batch is committed at the central although its answer never came.
        EXPECT_GT(s.central.count(QStringLiteral("select count(*) from RPL_LAST_ID where DB_OFFSET = 3")), 0);
    }

    victim.start();
    EXPECT_TRUE(waitUntil(
        [&] {
            return s.inStep() && s.central.rows().size() == 452 &&
                   s.central.count(QStringLiteral("select count(*) from RPL_TABLES")) == 0 &&
                   s.remote.count(QStringLiteral("select count(*) from RPL_TABLES")) == 0;
        },
        90s))
        << s.remote.logText().right(2000).toStdString();
    EXPECT_EQ(sumOf(s.central, 3), 50.0);
    EXPECT_EQ(sumOf(s.remote, 3), 50.0);
    EXPECT_EQ(sumOf(s.central, 1), 20.0);
    EXPECT_EQ(sumOf(s.remote, 1), 20.0);
    EXPECT_TRUE(remote.stop());
    EXPECT_TRUE(central.stop());
}

} // namespace

TEST(SavenoKill, KilledAtAnyStepOfEitherHalfBothDatabasesEndEqualWithEveryChangeOnce)
{
    for (const KillPoint& c : kKillPoints)
        killAt(c);
}

TEST(SavenoKill, KilledAtAnyStepWithEveryCoreBusyBothDatabasesEndEqual)
{
    BusyCores busy;
    for (const KillPoint& c : kKillPoints)
        killAt(c);
}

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
