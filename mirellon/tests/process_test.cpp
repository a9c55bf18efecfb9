#include "mirellon/tests/mirellon_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>

using namespace mirellon::test;
using namespace std::chrono_literals;

namespace {

// The program copied into the site's folder, so that it finds that folder's settings.
struct Daemon {
    QProcess proc;
    QString program;

    explicit Daemon(const ServiceSite& site) : program(site.path(QStringLiteral("mirellon")))
    {
        QFile::copy(QStringLiteral(MIRELLON_BINARY), program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        proc.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    ~Daemon()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
};

} // namespace

TEST(MirellonProcess, MissingSettingsFileLogsAndStopsWithAnError)
{
    ServiceSite site(false);
    Daemon d(site);
    d.proc.start(d.program, {});
    ASSERT_TRUE(d.proc.waitForFinished(20000));
    EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(d.proc.exitCode(), 0);
    const QStringList lines = site.allLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Служба запущена")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Не удалось найти ini-файл.")));
}

TEST(MirellonProcess, RunsDueTasksAndStopsCleanlyOnEachStopSignal)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ServiceSite site;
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
        EXPECT_TRUE(waitFor([&] { return !site.filesWithLine(QStringLiteral("40: Задание зевершено.")).isEmpty(); }));
        ::kill(static_cast<pid_t>(d.proc.processId()), sig);
        ASSERT_TRUE(d.proc.waitForFinished(10000)) << sig;
        EXPECT_EQ(d.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(d.proc.exitCode(), 0);
        // The service thread's lines go to the plain day file.
        const QString plain = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
        EXPECT_TRUE(site.logs().value(plain).contains(QStringLiteral("Служба остановлена"))) << sig;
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
    ASSERT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("Служба запущена")); }));
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR1);
    ASSERT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("Служба Pause")); }));
    site.addTask(41, 0, 0, 1);
    std::this_thread::sleep_for(1s); // ten ticks' worth
    EXPECT_EQ(site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 1")).toString(), "mark");
    ::kill(static_cast<pid_t>(d.proc.processId()), SIGUSR2);
    EXPECT_TRUE(waitFor([&] {
        return site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 1")).toString() == "ran";
    }));
    EXPECT_TRUE(site.allLines().contains(QStringLiteral("Служба Continue")));
    d.proc.terminate();
    ASSERT_TRUE(d.proc.waitForFinished(10000));
    EXPECT_EQ(d.proc.exitCode(), 0);
}

TEST(MirellonProcess, InstallWritesAndUninstallRemovesTheSystemdUnit)
{
    ServiceSite site(false);
    Daemon d(site);
    QTemporaryDir units;
    EXPECT_EQ(QProcess::execute(d.program, {QStringLiteral("-install"), "-unitdir=" + units.path()}), 0);
    QFile unit(QDir(units.path()).filePath(QStringLiteral("fSdlService.service")));
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(unit.readAll());
    unit.close();
    EXPECT_TRUE(text.contains(QStringLiteral("Description=Mirellon Service")));
    EXPECT_TRUE(text.contains(QStringLiteral("ExecStart=\"") + d.program + QLatin1Char('"')));
    EXPECT_TRUE(text.contains(QStringLiteral("KillSignal=SIGTERM")));
    EXPECT_EQ(QProcess::execute(d.program, {QStringLiteral("-uninstall"), "-unitdir=" + units.path()}), 0);
    EXPECT_FALSE(unit.exists());
}
