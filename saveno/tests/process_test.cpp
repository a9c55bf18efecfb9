/*
 * Runs the service as separate processes against test databases and judges it from outside, by
 * table contents, log text, signals and exit state. A test first writes the settings row and the
 * ini file, then starts the process, polls with waitUntil for a log line or a table state, and
 * ends it. Some tests pair two instances; others put a bare listener or a silent peer in place of
 * the second one. Log texts are matched letter for letter, odd spellings included, so rewording a
 * message in the service breaks the tests that wait for it. The settings test loads its options
 * within the test process instead.
 */
#include "saveno/frame_socket.h"
#include "saveno/replication_wire.h"
#include "saveno/uLogger.h"

#include "saveno/tests/daemon_fixture.h"

#include "test/support/systemd_unit.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>

using namespace saveno;
using namespace saveno::test;
using namespace std::chrono_literals;

TEST(SavenoProcess, TwoInstancesKeepTheDatabasesInStep)
{
    Sites s;
    s.central.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (1001, 'central', 1)"));
    s.remote.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (1003, 'remote', 3)"));
    Daemon central(s.central), remote(s.remote);
    central.start();
    // The central must be listening before the remote starts, or the remote's first cycle would
    // find nobody on the port.
    ASSERT_TRUE(
        waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening port")); }));
    remote.start();

    // The remote already holds its own row 1003, so two rows mean that 1001 has arrived from the
    // central.
    ASSERT_TRUE(waitUntil([&] { return s.remote.rows().size() == 2 && s.inStep(); }))
        << s.remote.logText().toStdString();
    // Each side is asked about the other's offset: the central about 3, the remote about 1. This
    // wait also covers the unpolled checks of ERROR_LOCAL at the remote and ERROR_REMOTE at the
    // central.
    ASSERT_TRUE(waitUntil([&] { return lastError(s.central, 3, "ERROR_LOCAL") == QStringLiteral("OK"); }));
    EXPECT_EQ(lastError(s.remote, 1, "ERROR_LOCAL"), QStringLiteral("OK"));
    // The remote stores the central's answer a moment after the central stored its own.
    EXPECT_TRUE(waitUntil([&] { return lastError(s.remote, 1, "ERROR_REMOTE") == QStringLiteral("OK"); }));
    EXPECT_EQ(lastError(s.central, 3, "ERROR_REMOTE"), QStringLiteral("OK"));
    // The remote's own change left its log once the central acknowledged it.
    EXPECT_TRUE(waitUntil([&] { return s.remote.count(QStringLiteral("select count(*) from RPL_TABLES")) == 0; }));

    // Changes made while both run arrive after a cycle, and the central's clean-up
    // removes what the remote has.
    s.remote.exec(QStringLiteral("update T_RPL_DEMO set NAME = 'changed' where ID = 1001"));
    // The update and the delete travel in opposite directions, each touching the row that the
    // other side inserted. What remains is 1001 with the remote's new name and its first quantity,
    // which rows() gives as 1.0000.
    s.central.exec(QStringLiteral("delete from T_RPL_DEMO where ID = 1003"));
    EXPECT_TRUE(waitUntil([&] { return s.central.rows() == QStringList{"D1001|changed|1.0000"} && s.inStep(); }))
        << s.central.rows().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(waitUntil([&] { return s.central.count(QStringLiteral("select count(*) from RPL_TABLES")) == 0; }));

    EXPECT_TRUE(remote.stop());
    EXPECT_TRUE(central.stop());
    EXPECT_EQ(central.proc.exitCode(), 0);
    EXPECT_TRUE(s.central.logText().contains(QStringLiteral("]Service stoped")));
}

TEST(SavenoProcess, RemoteKilledInTheMiddleOfABatchConvergesWithEveryChangeOnce)
{
    constexpr int kRows = 4000;
    // The transaction below makes 4,000 inserts, one sum row and 100 updates, 4,101 statements in
    // all, and 4,200 is above that.
    Sites s(kRows + 200);
    // Inserts, and amounts that a repeated statement would add twice.
    {
        // One transaction makes all the changes visible at its commit; separate commits would let
        // an exchange see only some of them.
        auto tr = SavenoSqlHelpers::NewTransaction(s.central.conn);
        for (int i = 0; i < kRows; ++i)
            SavenoSqlHelpers::ExecuteIn(*tr,
                                        QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (:I, 'n', :Q)"),
                                        {1000 * i + 1, i % 100});
        SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (1, 0)"));
        for (int i = 0; i < 100; ++i)
            SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("update T_RPL_DEMO_SUM set QTY = QTY + 1 where ID = 1"));
        tr->commit();
    }
    Daemon central(s.central), remote(s.remote);
    central.start();
    ASSERT_TRUE(
        waitUntil([&] { return s.central.logText().contains(QStringLiteral("Service start listnening port")); }));
    remote.start();
    // The batch is executed in chunks; the kill comes once more than one chunk has run.
    ASSERT_TRUE(waitUntil([&] { return s.remote.logText().count(QStringLiteral("]Exec script: ")) >= 1500; }, 90s));
    remote.kill();
    // Another connection sees only committed rows, so work the killed process had not committed is
    // not counted. Fewer than 4,000 shows that the kill fell inside the batch; otherwise the
    // restart would have nothing left to prove.
    const qlonglong atKill = s.remote.count(QStringLiteral("select count(*) from T_RPL_DEMO"));
    ASSERT_LT(atKill, kRows) << "the batch ended before the kill";

    remote.start();
    EXPECT_TRUE(waitUntil([&] { return s.inStep(); }, 90s)) << s.remote.logText().right(2000).toStdString();
    EXPECT_EQ(s.remote.count(QStringLiteral("select count(*) from T_RPL_DEMO")), kRows);
    // The sum starts at 0 and gets 100 updates of 1. A chunk run twice would give more than 100
    // and a skipped one less, which the row count above cannot show for updates.
    EXPECT_EQ(s.remote.exec(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 1")).toDouble(), 100.0);
    EXPECT_TRUE(waitUntil([&] { return lastError(s.remote, 1, "ERROR_LOCAL") == QStringLiteral("OK"); }));
}

TEST(SavenoProcess, DatabaseNeitherCentralNorRemoteStopsTheStart)
{
    Site site(true, 1);
    // Site has stored 1 here for a central; a remote would have 2. The value 0 is neither, so the
    // service can take no role.
    site.exec(QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 0"));
    site.setServiceOptions(freePort(), 1, 100);
    site.writeIni(QStringLiteral("tarvik.ini"), site.db.serverDatabase());
    Daemon d(site);
    d.start();
    EXPECT_TRUE(waitUntil(
        [&] { return site.logText().contains(QStringLiteral("]Current database is not central or remote.")); }));
    // The work thread is started again and stops at the same place; no exchange runs.
    EXPECT_TRUE(waitUntil([&] { return site.logText().count(QStringLiteral("]Replicator started")) >= 2; }));
    EXPECT_TRUE(d.stop());
    // The first text belongs to a central that opens its port, the second to a remote that calls
    // its central. Looking after the stop covers the whole run.
    EXPECT_FALSE(site.logText().contains(QStringLiteral("listnening")));
    EXPECT_FALSE(site.logText().contains(QStringLiteral("Try connect to back")));
}

TEST(SavenoProcess, LogLevelZeroWritesOnlyTheStartUpLinesAndErrors)
{
    Site site(false, 3);
    // The test plays the central: port 0 lets the system choose a free port, and the settings row
    // then names it. The last argument below, 0, is the log level, which is 1 when left out.
    ListenSocket fakeCentral(0);
    site.setServiceOptions(fakeCentral.port(), 1, 100, 0);
    site.writeIni(QStringLiteral("kelvo.ini"), site.db.serverDatabase());
    Daemon d(site);
    d.start();
    // Two connections of the remote prove that cycles ran (and failed) unlogged.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::unique_ptr<FrameSocket> c;
        // An accept that finds nobody within 100 ms gives null and is tried again. The socket
        // taken is dropped at the end of each pass, which breaks that exchange and leaves the
        // remote to come back with a new cycle.
        ASSERT_TRUE(waitUntil([&] { return (c = fakeCentral.accept(100ms)) != nullptr; }));
    }
    EXPECT_TRUE(d.stop());
    const QString db = site.db.serverDatabase();
    // The order counts, as the start of the log is compared entry by entry. The connect line
    // stands there twice, the second time just before the success line of u_repl.
    const QStringList startUp{"Replicator started", "Loading options",
                              "Ini file path: " + QDir(site.dir.path()).filePath(QStringLiteral("kelvo.ini")),
                              "DB options loaded", "Connect to db " + db + " succes", "Charset loaded",
                              "Connect to db " + db + " succes", "Succes connect by u_repl"};
    EXPECT_EQ(messages(site.logText()).mid(0, startUp.size()), startUp) << site.logText().toStdString();
    // The cycles the closed connections broke say so; nothing else is written.
    const QStringList after =
        site.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(static_cast<qsizetype>(startUp.size()));
    // Without this check the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(after.isEmpty());
    for (const QString& line : after)
        EXPECT_TRUE(line.contains(QStringLiteral("> [ERROR"))) << line.toStdString();
}

TEST(SavenoProcess, SigtermEndsTheWaitBetweenCycles)
{
    Site site(false, 3);
    // No central listens on this port, so the cycle fails and the service goes into its wait of 30
    // s.
    site.setServiceOptions(freePort(), 30, 100);
    // A refused replication password is reported, never written.
    site.exec(QStringLiteral("update RPL_SERVICE_OPTIONS set REPL_PASS = 'Wr0ng-Secret-42'"));
    site.writeIni(QStringLiteral("tarvik.ini"), site.db.serverDatabase());
    Daemon d(site);
    d.start();
    ASSERT_TRUE(waitUntil([&] { return site.logText().contains(QStringLiteral("]Connect to back: ")); }));
    EXPECT_TRUE(site.logText().contains(QStringLiteral("]Try connect to database ")));
    EXPECT_FALSE(site.logText().contains(QStringLiteral("Wr0ng-Secret-42")));
    // Gives the failed connect time to end, so that the signal meets the service in its wait and
    // not in the cycle.
    std::this_thread::sleep_for(200ms);
    QElapsedTimer t;
    t.start();
    d.proc.terminate();
    ASSERT_TRUE(d.proc.waitForFinished(10000));
    // The wait is 30 s; a stop cuts it short (about half a second, some seconds on a busy
    // machine).
    EXPECT_LT(t.elapsed(), 15000);
    // QProcess reports a death by signal as CrashExit. NormalExit therefore shows that the service
    // handled SIGTERM and ended by itself.
    EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(site.logText().contains(QStringLiteral("]Service stoped")));
}

TEST(SavenoProcess, PauseHoldsTheCyclesAndContinueReleasesThem)
{
    Site site(false, 3);
    ListenSocket fakeCentral(0);
    site.setServiceOptions(fakeCentral.port(), 1, 100);
    site.writeIni(QStringLiteral("kelvo.ini"), site.db.serverDatabase());
    Daemon d(site);
    d.start();
    // One accepted connection counts as one cycle. The socket closes when the lambda returns, so
    // each call needs a new connection from the remote.
    auto nextCycle = [&](std::chrono::milliseconds limit) {
        std::unique_ptr<FrameSocket> c;
        return waitUntil([&] { return (c = fakeCentral.accept(50ms)) != nullptr; }, limit);
    };
    // Until a process installs a handler, SIGUSR1 ends it. A first cycle shows that the service is
    // up before the signal is sent.
    ASSERT_TRUE(nextCycle(30s));
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR1);
    // Cycles come every second or so while running; none while paused.
    EXPECT_FALSE(nextCycle(3s));
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR2);
    EXPECT_TRUE(nextCycle(10s));
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR1);
    // Lets the pause take hold, so that the stop meets a service that is really paused.
    std::this_thread::sleep_for(300ms);
    // Stopping ends a paused service too.
    EXPECT_TRUE(d.stop());
    EXPECT_TRUE(site.logText().contains(QStringLiteral("]Service stoped")));
}

TEST(SavenoProcess, InstallWritesAndUninstallRemovesTheSystemdUnit)
{
    Site site(false, 3);
    // Serves here only for the path of the program; it is not started.
    Daemon d(site);
    QTemporaryDir units;
    const QString unit = QDir(units.path()).filePath(QStringLiteral("ReplicatorService.service"));
    // The helper returns the faults it finds as text, so an empty string is a pass. The unit stays
    // in the folder afterwards, where the lines below read it and then uninstall it.
    EXPECT_EQ(tarvik::test::InstalledUnitFaults(d.program, units.path(), QStringLiteral("ReplicatorService"),
                                                QStringLiteral("saveno")),
              QString());
    QFile f(unit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Description=UReplicatorService")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Install]")));
    // No work thread ran: nothing was logged.
    EXPECT_FALSE(QDir(QDir(site.dir.path()).filePath(QStringLiteral("Log"))).exists());
    // QProcess::execute gives a negative value when the program cannot start or crashes, so 0 also
    // proves that it ran.
    EXPECT_EQ(QProcess::execute(d.program, {QStringLiteral("-uninstall"), "-unitdir=" + units.path()}), 0);
    EXPECT_FALSE(QFile::exists(unit));
}

TEST(SavenoProcess, UnitStartsRestartsAndStopsUnderSystemd)
{
    if (const QString why = tarvik::test::SystemdUnavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    Site site(false, 3);
    Daemon d(site);
    EXPECT_EQ(tarvik::test::ExerciseUnitUnderSystemd(d.program, QStringLiteral("ReplicatorService")), QString());
}

TEST(SavenoSettings, FirstIniFileOfTheListIsUsed)
{
    struct Case {
        QStringList files; // the first one named holds the right database
        const char* chosen;
    };
    // With two files present the one earlier in the service's list must win; tarvik.ini is used
    // when it stands alone.
    const Case cases[] = {
        {{"kelvo.ini", "tarvik.ini"}, "kelvo.ini"},
        {{"dravessa.ini", "tarvik.ini"}, "dravessa.ini"},
        {{"tarvik.ini"}, "tarvik.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Site site(false, 3);
        site.setServiceOptions(1, 1, 100);
        // Every file but the chosen one names a database that cannot be opened. In the first case
        // kelvo.ini gets the real one and tarvik.ini the dead one, so a wrong choice makes
        // LoadOptions fail.
        for (const QString& name : c.files)
            site.writeIni(name, name == QLatin1String(c.chosen) ? site.db.serverDatabase()
                                                                : QStringLiteral("127.0.0.1:/nowhere/none.fdb"));
        TLogger log(site.dir.path());
        TAllOptions options(site.dir.path(), log);
        EXPECT_TRUE(options.LoadOptions()) << site.logText().toStdString();
        EXPECT_TRUE(options.FIniFilePath.endsWith(QLatin1Char('/') + QLatin1String(c.chosen)));
        EXPECT_EQ(options.FServiceOptions.DBOffset, 3);
        EXPECT_FALSE(options.FServiceOptions.IsCentral);
        // The work runs as the replication account of the settings row.
        EXPECT_EQ(options.WorkParams().user, QStringLiteral("U_REPL"));
        EXPECT_EQ(options.WorkParams().role, QStringLiteral("R_REPL"));
    }
    Site empty(false, 3);
    TLogger log(empty.dir.path());
    TAllOptions options(empty.dir.path(), log);
    EXPECT_FALSE(options.LoadOptions());
    EXPECT_TRUE(empty.logText().contains(QStringLiteral("]Can't find file \"kelvo.ini\" or \"dravessa.ini\"")));
}

TEST(SavenoProcess, SigtermEndsTheCentralWhileAPeerTakesNothing)
{
    Site site(true, 1);
    const std::uint16_t port = freePort();
    site.setServiceOptions(port, 1, 100);
    // Comes after setServiceOptions, which makes sure the row exists. The high value keeps the
    // peer time-out from ending the stalled exchange before the stop does.
    site.exec(QStringLiteral("update RPL_SERVICE_OPTIONS set PEER_TIMEOUT = 600"));
    // Some megabytes in one batch: more than every buffer between the two ends holds.
    for (int i = 0; i < 5; ++i)
        site.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NOTE) values (:I, :N)"),
                  {1000 * i + 1, QString(2000000, QLatin1Char('n'))});
    site.writeIni(QStringLiteral("tarvik.ini"), site.db.serverDatabase());
    Daemon d(site);
    d.start();
    ASSERT_TRUE(waitUntil([&] { return site.logText().contains(QStringLiteral("Service start listnening port")); }));
    const int fd = connectLoopback(port, nullptr, 1024);
    ASSERT_GE(fd, 0);
    FrameSocket peer(fd);
    peer.sendFrame(wire::encodeAsk(3, {-1}));
    ASSERT_TRUE(waitUntil([&] { return site.logText().contains(QStringLiteral("]Send scripts")); }, 60s));
    std::this_thread::sleep_for(300ms);
    // The send must still be under way here; had it finished, the stop would not be tested against
    // a blocked peer.
    EXPECT_FALSE(site.logText().contains(QStringLiteral("]Scripts sended")));
    QElapsedTimer t;
    t.start();
    d.proc.terminate();
    ASSERT_TRUE(d.proc.waitForFinished(20000));
    // The exchange ended on the stop itself, not by the cut-off ten seconds later.
    EXPECT_LT(t.elapsed(), 20000);
    // The limit of 20 s would also let a cut-off after ten seconds pass, so the absence of this
    // line is what tells the two endings apart.
    EXPECT_FALSE(site.logText().contains(QStringLiteral("]Service stop cut off")));
    EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(d.proc.exitCode(), 0);
    EXPECT_TRUE(site.logText().contains(QStringLiteral("]Service stoped")));
}
