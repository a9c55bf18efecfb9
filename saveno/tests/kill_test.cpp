// Two saveno processes killed at every step of an exchange, through a proxy that sees
// each frame between them: both databases end equal with every change once.
#include "saveno/frame_socket.h"
#include "saveno/replication_wire.h"

#include "saveno/tests/daemon_fixture.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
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

// Built twice: quiet, and with every core kept busy (run alone, see CMakeLists.txt).
#ifndef SAVENO_BUSY_CORES
TEST(SavenoKill, KilledAtAnyStepOfEitherHalfBothDatabasesEndEqualWithEveryChangeOnce)
{
    for (const KillPoint& c : kKillPoints)
        killAt(c);
}
#else
TEST(SavenoKill, KilledAtAnyStepWithEveryCoreBusyBothDatabasesEndEqual)
{
    BusyCores busy;
    for (const KillPoint& c : kKillPoints)
        killAt(c);
}
#endif

