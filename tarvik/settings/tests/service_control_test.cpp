// The services' settings files byte for byte, and their control through a recording
// systemctl and service program that keep the state a real one would.
#include "tarvik/settings/service_control.h"
#include "tarvik/settings/uAndroidServiceOptions2.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik {
namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ServiceSettings, TheSchedulerFileHasItsFourLinesEndedByCarriageReturnAndLineFeed)
{
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    WriteSchedulerSettings(start.path(), QStringLiteral("srv/3050:/var/db/demo.fdb"));
    const QString file = start.filePath(QStringLiteral("bin/service.ini"));
    EXPECT_EQ(readAll(file),
              QByteArray("[connection]\r\ndb=srv/3050:/var/db/demo.fdb\r\nlogin=SYSDBA\r\npassword=plumtrees\r\n"));
    // It carries a password: its owner alone reads it.
    EXPECT_EQ(QFile::permissions(file) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(SchedulerSettingsText(QStringLiteral("Каса"), QStringLiteral("a"), QStringLiteral("b")),
              QByteArray("[connection]\r\ndb=\xCA\xE0\xF1\xE0\r\nlogin=a\r\npassword=b\r\n"));
}

TEST(ServiceSettings, JdbcAddressesOfTheThreePathForms)
{
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1/3050:C:\\DB.fdb", "127.0.0.1:3050/C:\\DB.fdb"},
        {"C:\\DB.fdb", "127.0.0.1:3050/C:\\DB.fdb"},
        {"srv:C:\\DB.fdb", "srv:3050/C:\\DB.fdb"},
        {"srv/3051:D:\\x.fdb", "srv:3051/D:\\x.fdb"},
        {"/var/db/demo.fdb", "127.0.0.1:3050//var/db/demo.fdb"},
        {"srv/3050:/var/db/demo.fdb", "srv:3050//var/db/demo.fdb"},
    };
    for (const auto& [path, address] : cases)
        EXPECT_EQ(JdbcAddress(QString::fromLatin1(path)), QString::fromLatin1(address)) << path;
}

TEST(ServiceSettings, TheMobileBackendFileIsWrittenAndReadBack)
{
    MobileBackendOptions o = MobileBackendDefaults(QStringLiteral("srv/3050:/db/k.fdb"));
    EXPECT_EQ(MobileBackendYaml(o), QByteArray("kelvo:\r\n"
                                               " dbPath: srv/3050:/db/k.fdb\r\n"
                                               " replUrl: jdbc:firebirdsql:${kelvo.dbPath}\r\n"
                                               " replUsername: U_REPL\r\n"
                                               " replPassword: 6071\r\n"
                                               " replRole: R_MOBILE\r\n"
                                               " workUrl: jdbc:firebirdsql:${kelvo.dbPath}\r\n"
                                               " workUsername: U_WORK\r\n"
                                               " workPassword: 6071\r\n"
                                               " workRole: R_WORK\r\n"
                                               " brastelUrl: ${kelvo.dbPath}\r\n"
                                               " brastelUsername: SYSDBA\r\n"
                                               " brastelPassword: plumtrees\r\n"
                                               " brastelCharset: UNICODE_FSS\r\n"
                                               "server:\r\n"
                                               " port: 10102"));
    o.workRole = QStringLiteral("R_OTHER");
    o.port = 10200;
    const MobileBackendOptions back = ReadMobileBackendYaml(MobileBackendYaml(o));
    EXPECT_EQ(back.database, o.database);
    EXPECT_EQ(back.workRole, QStringLiteral("R_OTHER"));
    EXPECT_EQ(back.brastelPassword, QStringLiteral("plumtrees"));
    EXPECT_EQ(back.port, 10200);
    EXPECT_EQ(ReadMobileBackendYaml("server:\r\n port: ten").port, 10102);
}

// A systemctl and a service program that record their argument vectors and keep the
// service's state in a file: 0 no unit, 1 installed, 2 running.
class ServiceControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bin.isValid() && m_start.isValid());
        m_log = m_bin.filePath(QStringLiteral("calls.log"));
        m_state = m_bin.filePath(QStringLiteral("state"));
        script(m_bin.filePath(QStringLiteral("systemctl")),
               QStringLiteral("echo \"systemctl $*\" >> '%1'\n"
                              "s=$(cat '%2' 2>/dev/null || echo 0)\n"
                              "case \"$1\" in\n"
                              " show) case $s in 0) echo LoadState=not-found; echo ActiveState=inactive;;\n"
                              "        1) echo LoadState=loaded; echo ActiveState=inactive;;\n"
                              "        2) echo LoadState=loaded; echo ActiveState=active;; esac;;\n"
                              " start) [ \"$s\" = 1 ] && echo 2 > '%2';;\n"
                              " stop) [ \"$s\" = 2 ] && echo 1 > '%2';;\n"
                              "esac\nexit 0\n")
                   .arg(m_log, m_state));
        // Elevation, where the test lacks the rights, runs the command as it stands.
        script(m_bin.filePath(QStringLiteral("pkexec")), QStringLiteral("exec \"$@\"\n"));
        for (const char* program : {"mirellon", "saveno"})
            script(m_start.filePath(QLatin1String(program)),
                   QStringLiteral("echo \"%1 $*\" >> '%2'\n"
                                  "case \"$1\" in -install) echo 1 > '%3';; -uninstall) echo 0 > '%3';; esac\n")
                       .arg(QLatin1String(program), m_log, m_state));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }
    void TearDown() override { qputenv("PATH", m_path); }

    static void script(const QString& path, const QString& body)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void setState(int s)
    {
        QFile f(m_state);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(s) + '\n');
    }
    // What changed anything, in order (the state questions left out).
    QStringList actions()
    {
        QStringList out;
        for (const QString& l : QString::fromUtf8(readAll(m_log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!l.startsWith(QLatin1String("systemctl show")))
                out << QString(l).replace(m_start.path() + QLatin1Char('/'), QString());
        QFile::remove(m_log);
        return out;
    }

    QTemporaryDir m_bin;
    QTemporaryDir m_start;
    QString m_log;
    QString m_state;
    QByteArray m_path;
};

TEST_F(ServiceControl, StartOnASchedulerNotInstalledInstallsThenStartsInOnePress)
{
    setState(0);
    EXPECT_EQ(StartScheduler(m_start.path(), QStringLiteral("/db/demo.fdb")), 2);
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("mirellon -install"),
                                      QStringLiteral("systemctl start -- fSdlService.service")}));
    EXPECT_TRUE(QFile::exists(m_start.filePath(QStringLiteral("bin/service.ini"))));
    // Running: a second start rewrites the settings and issues nothing.
    EXPECT_EQ(StartScheduler(m_start.path(), QStringLiteral("/db/demo.fdb")), 2);
    EXPECT_EQ(actions(), QStringList{});
    EXPECT_EQ(StopService(SeparateService::Scheduler), 1);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("systemctl stop -- fSdlService.service")});
    // The scheduler is never uninstalled from here.
    EXPECT_EQ(UninstallService(SeparateService::Scheduler, m_start.path()), 1);
    EXPECT_EQ(actions(), QStringList{});
}

TEST_F(ServiceControl, EachCommandRunsOnlyInItsState)
{
    setState(0);
    EXPECT_EQ(StartService(SeparateService::Replication), 0);
    EXPECT_EQ(StopService(SeparateService::Replication), 0);
    EXPECT_EQ(UninstallService(SeparateService::Replication, m_start.path()), 0);
    EXPECT_EQ(actions(), QStringList{});
    EXPECT_EQ(InstallService(SeparateService::Replication, m_start.path()), 1);
    EXPECT_EQ(InstallService(SeparateService::Replication, m_start.path()), 1);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("saveno -install")});
    EXPECT_EQ(StartService(SeparateService::Replication), 2);
    EXPECT_EQ(UninstallService(SeparateService::Replication, m_start.path()), 2);
    EXPECT_EQ(StopService(SeparateService::Replication), 1);
    EXPECT_EQ(UninstallService(SeparateService::Replication, m_start.path()), 0);
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("systemctl start -- ReplicatorService.service"),
                                      QStringLiteral("systemctl stop -- ReplicatorService.service"),
                                      QStringLiteral("saveno -uninstall")}));
}

TEST_F(ServiceControl, TheMobileBackendWindowReadsItsFileAndSavesOnlyWhileInstalledAndStopped)
{
    const QString classes = m_start.filePath(QStringLiteral("AndroidService2/webapps/ROOT/WEB-INF/classes"));
    ASSERT_TRUE(QDir().mkpath(classes));
    {
        QFile f(classes + QStringLiteral("/application.yaml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kelvo:\r\n dbPath: srv/3050:/db/old.fdb\r\n workRole: R_OLD\r\nserver:\r\n port: none");
    }
    setState(2);
    TfAndroidServiceOptions2 running(m_start.path(), QStringLiteral("srv/3050:/db/k.fdb"));
    EXPECT_EQ(running.edDB->text(), QStringLiteral("srv/3050:/db/old.fdb"));
    EXPECT_EQ(running.edRoleWork->text(), QStringLiteral("R_OLD"));
    EXPECT_EQ(running.edPort->value(), 10102);
    EXPECT_FALSE(running.btSave->isEnabled());
    EXPECT_TRUE(running.btStopAndroidService->isEnabled());
    running.btStopAndroidService->click();
    EXPECT_EQ(actions(), QStringList{QStringLiteral("systemctl stop -- AndroidService2.service")});
    EXPECT_TRUE(running.btSave->isEnabled());
    running.btSetDefValues->click();
    running.btSave->click();
    running.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/android_service2.png"));
    QFile saved(classes + QStringLiteral("/application.yaml"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), MobileBackendYaml(MobileBackendDefaults(QStringLiteral("srv/3050:/db/k.fdb"))));
    EXPECT_EQ(QFile::permissions(saved.fileName()) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
}

} // namespace
} // namespace tarvik
