/*
 * Runs the built service program as a child process inside a temporary site and drives it from
 * outside with signals and command-line switches. What it did is read back from the site's
 * database, its log files and the exit code. Since the child works at its own pace, tests poll for
 * a log line or a changed row before taking the next step.
 */
#include "mirellon/tests/mirellon_fixture.h"

#include "test/support/systemd_unit.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <QThread>

#include <csignal>

#include <signal.h>

using namespace mirellon::test;
using namespace std::chrono_literals;

namespace {

// The program copied into the site's folder, so that it finds that folder's settings.
struct Daemon {
    // Construction only prepares the program; each test starts it when its rows and files are
    // ready. Declare it after the ServiceSite, so that the process is gone before the folder and
    // database are.
    QProcess proc;
    QString program;

    explicit Daemon(const ServiceSite& site) : program(site.path(QStringLiteral("mirellon")))
    {
        // QFile::copy does not overwrite, so a second Daemon on the same site runs the copy
        // already there.
        QFile::copy(QStringLiteral(MIRELLON_BINARY), program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        proc.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    // A failed ASSERT leaves the test early with the child still running; this keeps it from
    // outliving the test.
    ~Daemon()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
};

// Whether the process runs (a zombie left to an init that does not reap counts as gone).
bool running(const QByteArray& pid)
{
    // An empty pid or a missing stat file means that no such process exists.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may contain some
    // itself, hence the search from the end. In "123 (sleep) Z" the closing one is at 10 and the
    // state at 12.
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

} // namespace

TEST(MirellonProcess, MissingSettingsFileLogsAndStopsWithAnError)
{
    ServiceSite site(false);
    Daemon d(site);
    d.proc.start(d.program, {});
    ASSERT_TRUE(d.proc.waitForFinished(20000));
    // NormalExit rules out a crash, which the non-zero exit code alone would not.
    EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(d.proc.exitCode(), 0);
    const QStringList lines = site.allLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Служба запущена")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Не удалось найти ini-файл.")));
}

TEST(MirellonProcess, RunsDueTasksAndStopsCleanlyOnEachStopSignal)
{
    // Each signal gets a fresh site and process, so neither the mark nor the log lines of one
    // round can satisfy the next.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ServiceSite site;
        // The task's SQL renames its own row, so a NAME of 'ran' proves that the statement was
        // executed.
        site.exec(QStringLiteral("insert into SDL_SQL_REQUEST (ID, NAME, SQL_TEXT) values (1, 'mark', :T)"),
                  {QStringLiteral("update SDL_SQL_REQUEST set NAME = 'ran' where ID = 1")});
        site.addTask(40, 0, 0, 1);
        Daemon d(site);
        d.proc.start(d.program, {});
        ASSERT_TRUE(d.proc.waitForStarted(10000));
        EXPECT_TRUE(waitFor([&] {
            return site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 1")).toString() ==
                   QStringLiteral("ran");
        })) << sig;
        // The row changes before the task has logged its end; waiting for the line makes sure the
        // signal does not arrive in the middle of the task.
        EXPECT_TRUE(waitFor([&] { return !site.filesWithLine(QStringLiteral("40: Задание зевершено.")).isEmpty(); }));
        ::kill(static_cast<pid_t>(d.proc.processId()), sig);
        ASSERT_TRUE(d.proc.waitForFinished(10000)) << sig;
        EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(d.proc.exitCode(), 0);
        // The service thread's lines go to the plain day file.
        const QString plain = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
        EXPECT_TRUE(site.logs().value(plain).contains(QStringLiteral("Служба остановлена"))) << sig;
        // The service reads this password from Service.ini, and no log line may contain it.
        EXPECT_TRUE(site.allLines().filter(tarvik::test::TempDatabase::sysdbaPassword()).isEmpty());
    }
}

TEST(MirellonProcess, PauseHoldsTheSchedulerAndContinueReleasesIt)
{
    ServiceSite site;
    site.exec(QStringLiteral("insert into SDL_SQL_REQUEST (ID, NAME, SQL_TEXT) values (1, 'mark', :T)"),
              {QStringLiteral("update SDL_SQL_REQUEST set NAME = 'ran' where ID = 1")});
    Daemon d(site);
    d.proc.start(d.program, {});
    ASSERT_TRUE(d.proc.waitForStarted(10000));
    // SIGUSR1 ends a process that has no handler for it, so the signal waits until the service has
    // logged its start.
    ASSERT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("Служба запущена")); }));
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR1);
    ASSERT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("Служба Pause")); }));
    // The task is added only after the pause is confirmed; added earlier, it could run before the
    // pause took effect.
    site.addTask(41, 0, 0, 1);
    std::this_thread::sleep_for(1s); // ten ticks' worth
    EXPECT_EQ(site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 1")).toString(), "mark");
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR2);
    // The row stayed due during the pause, so it runs after SIGUSR2 without being touched again.
    EXPECT_TRUE(waitFor([&] {
        return site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 1")).toString() == "ran";
    }));
    EXPECT_TRUE(site.allLines().contains(QStringLiteral("Служба Continue")));
    d.proc.terminate();
    ASSERT_TRUE(d.proc.waitForFinished(10000));
    EXPECT_EQ(d.proc.exitCode(), 0);
}

TEST(MirellonProcess, AStopDuringABackupEndsTheToolAndTheTaskRunsAgainAtItsNextDueTime)
{
    ServiceSite site;
    // A backup tool that writes the start of its file and takes 40 seconds for the rest.
    QDir().mkpath(site.path(QStringLiteral("bin")));
    // The script takes its last argument as the output file. The sleep runs in the background so
    // that its pid can be saved beside the script, and wait keeps the shell alive meanwhile. This
    // gives the test a grandchild of the service to look for after the stop.
    ASSERT_TRUE(site.writeFile(QStringLiteral("bin/gbak"),
                               "#!/bin/sh\n"
                               "for a; do last=$a; done\n"
                               "echo partial > \"$last\"\n"
                               "sleep 40 &\n"
                               "echo $! > \"$(dirname \"$0\")/tool.pid\"\n"
                               "wait\n"
                               "echo rest >> \"$last\"\n",
                               true));
    // No TASK_ID is given: the backup settings below are tied to the task by the shared ID 60.
    site.addTask(60, 0, 1);
    const QString fbk = site.path(QStringLiteral("out/db.fbk"));
    site.exec(QStringLiteral("insert into SDL_BACKUP_DB (ID, FILENAME, IS_ARCHIVE) values (60, :F, 1)"), {fbk});
    {
        Daemon d(site);
        d.proc.start(d.program, {});
        ASSERT_TRUE(d.proc.waitForStarted(10000));
        ASSERT_TRUE(
            waitFor([&] { return QFile::exists(site.path(QStringLiteral("bin/tool.pid"))) && QFile::exists(fbk); }));
        // The shell creates tool.pid before echo fills it, so its existence does not yet mean that
        // the pid is in it.
        QThread::msleep(300);
        // The start is stamped while the tool still runs. The stop has to take that stamp back, or
        // the Time rule would treat the row as done for today.
        EXPECT_FALSE(site.exec(QStringLiteral("select LASTEXECUTE from JOR_SERVICE_SCHEDULER where ID = 60")).isNull());
        QFile pidFile(site.path(QStringLiteral("bin/tool.pid")));
        ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
        const QByteArray sleeper = pidFile.readAll().trimmed();
        ::kill(static_cast<pid_t>(d.proc.processId()), SIGTERM);
        // The limit is well below the tool's 40 seconds, so a service that waited for the tool to
        // finish would fail here.
        ASSERT_TRUE(d.proc.waitForFinished(15000));
        EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(d.proc.exitCode(), 0);
        // The tool and what it started are gone, and so is the half-written file.
        EXPECT_FALSE(running(sleeper));
        EXPECT_FALSE(QFile::exists(fbk));
        EXPECT_FALSE(QFile::exists(site.path(QStringLiteral("out/db.zip"))));
        EXPECT_FALSE(site.filesWithLine(QStringLiteral("60: Резервное копирование БД прервано остановкой службы, "
                                                       "задание не завершено."))
                         .isEmpty());
        EXPECT_TRUE(site.allLines().contains(
            QStringLiteral("60: Задание не завершено, оно будет выполнено снова в свой срок.")));
        EXPECT_FALSE(site.allLines().contains(QStringLiteral("60: Задание завершено.")));
        // The row counts as not run today.
        EXPECT_TRUE(site.exec(QStringLiteral("select LASTEXECUTE from JOR_SERVICE_SCHEDULER where ID = 60")).isNull());
    }
    // Back up again: the row is due at once (its time has passed today), and this time the
    // tool finishes.
    ASSERT_TRUE(site.writeFile(QStringLiteral("bin/gbak"),
                               "#!/bin/sh\nfor a; do last=$a; done\necho whole > \"$last\"\n", true));
    Daemon d(site);
    d.proc.start(d.program, {});
    ASSERT_TRUE(d.proc.waitForStarted(10000));
    // The log folder is shared with the first run, but that run was checked not to have written
    // this line, so it must come from the second.
    EXPECT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("60: Задание завершено.")); }));
    // IS_ARCHIVE is 1, so the result is db.zip beside the db.fbk named in the row.
    EXPECT_TRUE(QFile::exists(site.path(QStringLiteral("out/db.zip"))));
    d.proc.terminate();
    ASSERT_TRUE(d.proc.waitForFinished(15000));
    EXPECT_EQ(d.proc.exitCode(), 0);
}

TEST(MirellonProcess, InstallWritesAndUninstallRemovesTheSystemdUnit)
{
    ServiceSite site(false);
    Daemon d(site);
    QTemporaryDir units;
    EXPECT_EQ(tarvik::test::InstalledUnitFaults(d.program, units.path(), QStringLiteral("fSdlService"),
                                                QStringLiteral("mirellon")),
              QString());
    QFile unit(QDir(units.path()).filePath(QStringLiteral("fSdlService.service")));
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(unit.readAll());
    // The file is closed because the next install writes to the same path; opening it again reads
    // the new content.
    unit.close();
    EXPECT_TRUE(text.contains(QStringLiteral("Description=Mirellon Service")));
    EXPECT_TRUE(text.contains(QStringLiteral("KillSignal=SIGTERM")));
    // Root is refused; another account is taken as given.
    EXPECT_NE(QProcess::execute(d.program, {QStringLiteral("-install"), "-unitdir=" + units.path(), "-user=root"}), 0);
    EXPECT_EQ(QProcess::execute(d.program, {QStringLiteral("-install"), "-unitdir=" + units.path(), "-user=backup"}),
              0);
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    // The line breaks on both sides require a complete line, so a longer account name that begins
    // with backup would not match.
    EXPECT_TRUE(QString::fromUtf8(unit.readAll()).contains(QStringLiteral("\nUser=backup\n")));
    unit.close();
    EXPECT_EQ(QProcess::execute(d.program, {QStringLiteral("-uninstall"), "-unitdir=" + units.path()}), 0);
    EXPECT_FALSE(unit.exists());
}

TEST(MirellonProcess, UnitStartsRestartsAndStopsUnderSystemd)
{
    // Where systemd cannot be used the test is skipped with the reason, before any database or
    // folder is created.
    if (const QString why = tarvik::test::SystemdUnavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ServiceSite site;
    Daemon d(site);
    EXPECT_EQ(tarvik::test::ExerciseUnitUnderSystemd(d.program, QStringLiteral("fSdlService")), QString());
}
