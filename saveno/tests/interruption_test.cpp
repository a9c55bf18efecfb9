// Two saveno processes interrupted in the middle of catching up: either one killed after
// some rows have arrived, the remote stopped for longer than the central waits for it;
// then with every core of the machine kept busy. Every case ends with both databases
// equal row by row and both change logs empty.
#include "saveno/tests/daemon_fixture.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace saveno;
using namespace saveno::test;
using namespace std::chrono_literals;

namespace {

constexpr int kCentralRows = 6000;
constexpr int kRemoteRows = 1000;
constexpr int kBatch = 100;
// Seconds the central waits for a silent remote, and between two exchanges.
constexpr int kPeerTimeout = 6;
constexpr int kPeriod = 2;

// Rows made on both sides, in transactions of 500 rows, and amounts that a script run
// twice would add twice.
void makeChanges(Sites& s)
{
    auto fill = [](Site& site, int offset, int rows, int adds) {
        for (int from = 0; from < rows; from += 500) {
            auto tr = SavenoSqlHelpers::NewTransaction(site.conn);
            for (int i = from; i < std::min(rows, from + 500); ++i)
                SavenoSqlHelpers::ExecuteIn(
                    *tr, QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (:I, :N, :Q)"),
                    {10 * i + offset, QStringLiteral("row %1").arg(i), i % 13});
            tr->commit();
        }
        auto tr = SavenoSqlHelpers::NewTransaction(site.conn);
        SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (:I, 0)"),
                                    {offset});
        for (int i = 0; i < adds; ++i)
            SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("update T_RPL_DEMO_SUM set QTY = QTY + 1 where ID = :I"),
                                        {offset});
        tr->commit();
    };
    fill(s.central, 1, kCentralRows, 40);
    fill(s.remote, 3, kRemoteRows, 30);
}

qlonglong centralRowsAt(Site& remote)
{
    return remote.count(QStringLiteral("select count(*) from T_RPL_DEMO where mod(ID, 10) = 1"));
}

qlonglong logRows(Site& s)
{
    return s.count(QStringLiteral("select count(*) from RPL_TABLES"));
}

enum class Fault { KillRemote, KillCentral, StopRemote };

qlonglong remoteRowsAt(Site& central)
{
    return central.count(QStringLiteral("select count(*) from T_RPL_DEMO where mod(ID, 10) = 3"));
}

struct Case {
    const char* name;
    Fault fault;
    // Rows of the central that have arrived at the remote when the fault comes.
    int afterRows;
    // Rows of the remote that have arrived at the central when the fault comes (after
    // the rows above).
    int afterRemoteRows = 0;
};

void runCase(const Case& c)
{
    SCOPED_TRACE(c.name);
    Sites s(kBatch);
    for (Site* site : {&s.central, &s.remote})
        site->exec(QStringLiteral("update RPL_SERVICE_OPTIONS set PEER_TIMEOUT = :T, READ_TIMEOUT = :R"),
                   {kPeerTimeout, kPeriod});
    makeChanges(s);
    Daemon central(s.central), remote(s.remote);
    central.start();
    ASSERT_TRUE(waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening")); }));
    remote.start();
    ASSERT_TRUE(waitUntil([&] { return centralRowsAt(s.remote) >= c.afterRows; }, 120s))
        << s.remote.logText().right(2000).toStdString();
    if (c.afterRemoteRows > 0) {
        ASSERT_TRUE(waitUntil([&] { return remoteRowsAt(s.central) >= c.afterRemoteRows; }, 120s))
            << s.central.logText().right(2000).toStdString();
    }
    Daemon& victim = c.fault == Fault::KillCentral ? central : remote;
    const auto pid = static_cast<pid_t>(victim.proc.processId());
    if (c.fault == Fault::StopRemote) {
        ::kill(pid, SIGSTOP);
        // The central gives the exchange up once the remote has been silent past its
        // time-out; its log says so with the error of the broken exchange.
        const auto timedOut = [&] {
            const QString log = s.central.logText();
            return log.count(QStringLiteral("timed out"));
        };
        const qsizetype before = timedOut();
        const bool gaveUp = waitUntil([&] { return timedOut() > before; }, 60s);
        ::kill(pid, SIGCONT);
        ASSERT_TRUE(gaveUp) << s.central.logText().right(2000).toStdString();
    } else {
        ::kill(pid, SIGKILL);
        victim.proc.waitForFinished(10000);
        victim.start();
    }
    // Exchanges the remote has begun since the fault.
    const qsizetype exchangesBefore = s.remote.logText().count(QStringLiteral("]Connected succefuly to back"));
    // Counted first (cheap, so that the condition is seen soon after it holds), then
    // compared row by row.
    const auto converged = [&] {
        const auto all = [](Site& site) { return site.count(QStringLiteral("select count(*) from T_RPL_DEMO")); };
        return logRows(s.central) == 0 && logRows(s.remote) == 0 && all(s.central) == kCentralRows + kRemoteRows &&
               all(s.remote) == kCentralRows + kRemoteRows && s.inStep();
    };
    ASSERT_TRUE(waitUntil(converged, 180s))
        << "central log rows " << logRows(s.central) << ", remote log rows " << logRows(s.remote) << ", rows "
        << s.central.rows().size() << " / " << s.remote.rows().size() << "\ncentral:\n"
        << s.central.logText().right(3000).toStdString() << "\nremote:\n"
        << s.remote.logText().right(3000).toStdString();
    // Caught up in the first exchange after the fault, cleaned up by the next (the
    // central's log goes once its clean-up follows the marks of the last answer); on a
    // loaded machine one or two more may begin before the condition is seen.
    EXPECT_LE(s.remote.logText().count(QStringLiteral("]Connected succefuly to back")) - exchangesBefore, 4);
    for (Site* site : {&s.central, &s.remote}) {
        EXPECT_EQ(site->exec(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 1")).toDouble(), 40.0);
        EXPECT_EQ(site->exec(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 3")).toDouble(), 30.0);
    }
    // Both ends stored the success of the last exchange.
    EXPECT_TRUE(waitUntil([&] { return lastError(s.remote, 1, "ERROR_LOCAL") == QStringLiteral("OK"); }));
    EXPECT_TRUE(waitUntil([&] { return lastError(s.central, 3, "ERROR_LOCAL") == QStringLiteral("OK"); }));
    EXPECT_TRUE(remote.stop());
    EXPECT_TRUE(central.stop());
}

const Case kCases[] = {
    {"remote killed after 1,100 rows", Fault::KillRemote, 1100},
    {"central killed after 1,400 rows", Fault::KillCentral, 1400},
    {"central killed after 4,000 rows", Fault::KillCentral, 4000},
    {"central killed after 400 of the remote's rows", Fault::KillCentral, kCentralRows, 400},
    {"remote stopped past the peer time-out", Fault::StopRemote, 1500},
};

} // namespace

// Built twice: quiet, and with every core kept busy (run alone, see CMakeLists.txt).
#ifndef SAVENO_BUSY_CORES
TEST(SavenoInterrupted, EveryInterruptionEndsWithEqualTablesAndEmptyChangeLogs)
{
    for (const Case& c : kCases)
        runCase(c);
}
#else
TEST(SavenoInterrupted, EveryInterruptionConvergesWithEveryCoreBusy)
{
    BusyCores busy;
    for (const Case& c : kCases)
        runCase(c);
}
#endif
