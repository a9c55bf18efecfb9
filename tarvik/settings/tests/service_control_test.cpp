// The services' settings files byte for byte, and their control through a recording
// systemctl and service program that keep the state a real one would.
#include "tarvik/settings/service_control.h"
#include "tarvik/settings/uAndroidServiceOptions.h"
#include "tarvik/settings/uAndroidServiceOptions2.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "test/support/modal.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Returns an empty array for a file that cannot be opened, so a missing file reads the same as an
// empty one. actions() relies on this when no command has been logged.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the scheduler's file as raw bytes, because the line ends and the encoding are part of
// the format and reading it as text could hide a difference.
TEST(ServiceSettings, TheSchedulerFileHasItsFourLinesEndedByCarriageReturnAndLineFeed)
{
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    // The start folder is a fresh temporary one without a bin folder, so the writer has to create
    // that folder itself.
    WriteSchedulerSettings(start.path(), QStringLiteral("srv/3050:/var/db/demo.fdb"));
    const QString file = start.filePath(QStringLiteral("bin/service.ini"));
    EXPECT_EQ(readAll(file),
              QByteArray("[connection]\r\ndb=srv/3050:/var/db/demo.fdb\r\nlogin=SYSDBA\r\npassword=plumtrees\r\n"));
    // It carries a password: its owner alone reads it.
    EXPECT_EQ(QFile::permissions(file) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Cyrillic text is written in Windows-1251, one byte for each letter: the four letters of the
    // name become CA E0 F1 E0. In UTF-8 they would take eight bytes.
    EXPECT_EQ(SchedulerSettingsText(QStringLiteral("Каса"), QStringLiteral("a"), QStringLiteral("b")),
              QByteArray("[connection]\r\ndb=\xCA\xE0\xF1\xE0\r\nlogin=a\r\npassword=b\r\n"));
}

TEST(ServiceSettings, JdbcAddressesOfTheThreePathForms)
{
    // The colon of a Windows drive must not be taken for the end of a host name: C:\DB.fdb is a
    // bare path, while srv:C:\DB.fdb has the host srv. A Unix path keeps its own leading slash
    // after the separating one, which gives the double slash in srv:3050//var/db/demo.fdb.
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

// Fixes the exact text of the defaults first, then writes changed values and reads them back
// through the parser.
TEST(ServiceSettings, TheMobileBackendFileIsWrittenAndReadBack)
{
    MobileBackendOptions o = MobileBackendDefaults(QStringLiteral("srv/3050:/db/k.fdb"));
    // The lines end in carriage return and line feed, except the last, which has no line end. The
    // references to dbPath stay in the file as text, so the path itself is written only once.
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
    // One text value and the port are changed, so the read-back below cannot pass merely by
    // returning the defaults.
    o.workRole = QStringLiteral("R_OTHER");
    o.port = 10200;
    const MobileBackendOptions back = ReadMobileBackendYaml(MobileBackendYaml(o));
    EXPECT_EQ(back.database, o.database);
    EXPECT_EQ(back.workRole, QStringLiteral("R_OTHER"));
    EXPECT_EQ(back.brastelPassword, QStringLiteral("plumtrees"));
    EXPECT_EQ(back.port, 10200);
    // A port that is not a number falls back to the default 10102 instead of becoming 0.
    EXPECT_EQ(ReadMobileBackendYaml("server:\r\n port: ten").port, 10102);
}

// A systemctl and a service program that record their argument vectors and keep the
// service's state in a file: 0 no unit, 1 installed, 2 running.
class ServiceControl : public ::testing::Test {
protected:
    // Builds a small world in two temporary folders: a systemctl and a pkexec in one, the service
    // programs in the other. They share one log and one state file, so what a program changes is
    // what the next systemctl show reports.
    void SetUp() override
    {
        ASSERT_TRUE(m_bin.isValid() && m_start.isValid());
        // The paths are fixed before the scripts are written, because they are pasted into the
        // script bodies.
        m_log = m_bin.filePath(QStringLiteral("calls.log"));
        m_state = m_bin.filePath(QStringLiteral("state"));
        // Each call is logged before it is interpreted. A missing state file counts as 0, start
        // works only from state 1 and stop only from state 2. The script always exits with 0, so a
        // refused command cannot be told by its exit code, only by asking for the state again.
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
        // Both programs only move the state: -install sets 1 and -uninstall sets 0. They do not
        // check the state they start from, so a needless call would show up in the log.
        for (const char* program : {"mirellon", "saveno"})
            script(m_start.filePath(QLatin1String(program)),
                   QStringLiteral("echo \"%1 $*\" >> '%2'\n"
                                  "case \"$1\" in -install) echo 1 > '%3';; -uninstall) echo 0 > '%3';; esac\n")
                       .arg(QLatin1String(program), m_log, m_state));
        // The folder goes in front of the old PATH, so these scripts are found before the system's
        // own programs, while sh, cat and cp are still reachable behind them.
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }
    // The environment belongs to the whole process, so the old PATH is put back for the tests that
    // follow.
    void TearDown() override { qputenv("PATH", m_path); }

    // Writes an executable shell script. The file is closed before it can be run, as Linux refuses
    // to execute a file that is still open for writing.
    static void script(const QString& path, const QString& body)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Overwrites the state with one digit and a line end, the same form the scripts write with
    // echo.
    void setState(int s)
    {
        QFile f(m_state);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(s) + '\n');
    }
    // What changed anything, in order (the state questions left out).
    QStringList actions()
    {
        // Drops the state questions, whose number is of no interest, and cuts the temporary start
        // folder out of the arguments, so that the expected lines can be written as constants.
        QStringList out;
        for (const QString& l : QString::fromUtf8(readAll(m_log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!l.startsWith(QLatin1String("systemctl show")))
                out << QString(l).replace(m_start.path() + QLatin1Char('/'), QString());
        // Removing the log makes each call report only what happened since the one before. A test
        // must therefore call actions() once per step and keep the result if it needs it twice.
        QFile::remove(m_log);
        return out;
    }

    // m_bin holds the command scripts, the log and the state; m_start plays the folder the product
    // is started from. QTemporaryDir deletes both with the fixture.
    QTemporaryDir m_bin;
    QTemporaryDir m_start;
    QString m_log;
    QString m_state;
    QByteArray m_path;
};

// The functions return the state reached, so one press from state 0 must end at 2: install brings
// it to 1 and start to 2.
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
    // A stopped service is still installed, hence 1 and not 0.
    EXPECT_EQ(StopService(SeparateService::Scheduler), 1);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("systemctl stop -- fSdlService.service")});
    // The scheduler is never uninstalled from here.
    EXPECT_EQ(UninstallService(SeparateService::Scheduler, m_start.path()), 1);
    EXPECT_EQ(actions(), QStringList{});
}

// Walks one service through its states and tries each command also where it does not apply. Such a
// command returns the unchanged state and runs nothing.
TEST_F(ServiceControl, EachCommandRunsOnlyInItsState)
{
    setState(0);
    EXPECT_EQ(StartService(SeparateService::Replication), 0);
    EXPECT_EQ(StopService(SeparateService::Replication), 0);
    EXPECT_EQ(UninstallService(SeparateService::Replication, m_start.path()), 0);
    EXPECT_EQ(actions(), QStringList{});
    // Two calls, one logged command: the second finds state 1 and only returns it.
    EXPECT_EQ(InstallService(SeparateService::Replication, m_start.path()), 1);
    EXPECT_EQ(InstallService(SeparateService::Replication, m_start.path()), 1);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("saveno -install")});
    EXPECT_EQ(StartService(SeparateService::Replication), 2);
    // A running service is not uninstalled. The state stays 2 and no line is logged, which the
    // list below confirms: it holds only start, stop and the later uninstall.
    EXPECT_EQ(UninstallService(SeparateService::Replication, m_start.path()), 2);
    EXPECT_EQ(StopService(SeparateService::Replication), 1);
    EXPECT_EQ(UninstallService(SeparateService::Replication, m_start.path()), 0);
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("systemctl start -- ReplicatorService.service"),
                                      QStringLiteral("systemctl stop -- ReplicatorService.service"),
                                      QStringLiteral("saveno -uninstall")}));
}

// Follows the window from a running service to a saved file: it shows the values found on disk,
// allows saving only after the stop, and then writes the defaults.
TEST_F(ServiceControl, TheMobileBackendWindowReadsItsFileAndSavesOnlyWhileInstalledAndStopped)
{
    const QString classes = m_start.filePath(QStringLiteral("AndroidService2/webapps/ROOT/WEB-INF/classes"));
    ASSERT_TRUE(QDir().mkpath(classes));
    {
        // The surrounding block ends the life of the file object, which flushes and closes it
        // before the window reads the file.
        QFile f(classes + QStringLiteral("/application.yaml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only some of the keys are present, and the port is not a number. The window must show
        // the keys that are there and 10102 for the port.
        f.write("kelvo:\r\n dbPath: srv/3050:/db/old.fdb\r\n workRole: R_OLD\r\nserver:\r\n port: none");
    }
    setState(2);
    TfAndroidServiceOptions2 running(m_start.path(), QStringLiteral("srv/3050:/db/k.fdb"));
    // The constructor is given a different database path. The one in the file wins, and the given
    // path comes back only with the default values.
    EXPECT_EQ(running.edDB->text(), QStringLiteral("srv/3050:/db/old.fdb"));
    EXPECT_EQ(running.edRoleWork->text(), QStringLiteral("R_OLD"));
    EXPECT_EQ(running.edPort->value(), 10102);
    EXPECT_FALSE(running.btSave->isEnabled());
    EXPECT_TRUE(running.btStopAndroidService->isEnabled());
    running.btStopAndroidService->click();
    EXPECT_EQ(actions(), QStringList{QStringLiteral("systemctl stop -- AndroidService2.service")});
    // The stop must refresh the buttons by itself; the test does not reopen the window or ask for
    // an update.
    EXPECT_TRUE(running.btSave->isEnabled());
    running.btSetDefValues->click();
    running.btSave->click();
    running.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/android_service2.png"));
    QFile saved(classes + QStringLiteral("/application.yaml"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file must equal the defaults built for the constructor's path byte for byte, so
    // nothing of the old file survives, neither its path nor its role.
    EXPECT_EQ(saved.readAll(), MobileBackendYaml(MobileBackendDefaults(QStringLiteral("srv/3050:/db/k.fdb"))));
    // The mask leaves out Qt's separate owner bits and keeps user, group and others. Only read and
    // write for the user may remain, because the file carries passwords.
    EXPECT_EQ(QFile::permissions(saved.fileName()) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// The first back end: a folder with its web application's files and scripts that record
// what they were given; the copy script keeps what it was handed.
class FirstMobileBackend : public ServiceControl {
protected:
    // The base SetUp comes first: the paths below are built in its folders, and the scripts write
    // to its log and state file.
    void SetUp() override
    {
        ServiceControl::SetUp();
        m_dir = m_start.filePath(QStringLiteral("AndroidService"));
        m_inf = m_dir + QStringLiteral("/webapps/Android/WEB-INF");
        m_got = m_bin.filePath(QStringLiteral("got"));
        ASSERT_TRUE(QDir().mkpath(m_inf + QStringLiteral("/classes/META-INF")) && QDir().mkpath(m_got));
        // Two servlets each have a parameter, but only the one named resources is to be rewritten.
        // The other, with the value first, shows whether the search goes by name.
        put(m_inf + QStringLiteral("/web.xml"),
            "<?xml version=\"1.0\"?>\n<web-app><servlet><servlet-name>a</servlet-name><init-param>"
            "<param-name>p</param-name><param-value>first</param-value></init-param></servlet>"
            "<servlet><servlet-name>b</servlet-name><init-param><param-name>resources</param-name>"
            "<param-value>old</param-value></init-param></servlet></web-app>\n");
        // Four connection properties have a dummy value to be replaced. The dialect is not among
        // the settings and must come through unchanged.
        put(m_inf + QStringLiteral("/classes/META-INF/persistence.xml"),
            "<?xml version=\"1.0\"?>\n<persistence><persistence-unit name=\"u\"><properties>"
            "<property name=\"hibernate.connection.url\" value=\"x\"/>"
            "<property name=\"hibernate.connection.username\" value=\"x\"/>"
            "<property name=\"hibernate.connection.password\" value=\"x\"/>"
            "<property name=\"hibernate.connection.characterEncoding\" value=\"x\"/>"
            "<property name=\"hibernate.dialect\" value=\"kept\"/></properties></persistence-unit></persistence>\n");
        put(m_inf + QStringLiteral("/config.ini"),
            "[settings]\r\ndb=srv/3051:/db/a.fdb\r\nlogin=U_MOB\r\npassword=pw\r\ncharset=WIN1251\r\n");
        // The script gets the folder with the new files as its first argument and copies the files
        // to m_got. The test needs these copies, as the folder itself is removed after the save.
        put(m_dir + QStringLiteral("/copy_settings.sh"),
            QStringLiteral("echo \"copy $*\" >> '%1'\ncp \"$1\"/* '%2'\n").arg(m_log, m_got).toUtf8());
        for (const char* cs : {"WIN1251", "UNICODE_FSS"})
            put(m_dir + QLatin1Char('/') + QLatin1String(cs) + QStringLiteral(".sh"),
                QStringLiteral("echo %1 >> '%2'\n").arg(QLatin1String(cs), m_log).toUtf8());
        // Applying the settings also sets the state to 1, so this script acts as the installation
        // of the service.
        put(m_dir + QStringLiteral("/apply_settings.sh"),
            QStringLiteral("echo apply >> '%1'\necho 1 > '%2'\n").arg(m_log, m_state).toUtf8());
        put(m_dir + QStringLiteral("/uninstall_service.sh"),
            QStringLiteral("echo uninstall >> '%1'\necho 0 > '%2'\n").arg(m_log, m_state).toUtf8());
    }
    // Writes the bytes as they are. Unlike script(), it adds neither an interpreter line nor the
    // execute permission.
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString m_dir, m_inf, m_got;
};

// Checks the save in two parts: the order and arguments of the scripts that ran, then the content
// of the four files the copy script received.
TEST_F(FirstMobileBackend, SaveHandsItsFourFilesToTheCopyScriptThenRunsTheCharacterSetScript)
{
    setState(1);
    // The constructor fills the fields from config.ini, so the test can save without typing
    // anything.
    TfAndroidServiceOptions f(m_start.path());
    EXPECT_EQ(f.edPath->text(), QStringLiteral("srv/3051:/db/a.fdb"));
    EXPECT_EQ(f.edUser->text(), QStringLiteral("U_MOB"));
    EXPECT_EQ(f.cbCharset->currentText(), QStringLiteral("WIN1251"));
    EXPECT_EQ(f.edPass->echoMode(), QLineEdit::Password);
    ASSERT_TRUE(f.btSave->isEnabled());
    EXPECT_FALSE(f.btInstallAndroidService->isEnabled());
    f.btSave->click();
    const QStringList done = actions();
    // The copy must come first and the character set script second. The latter is chosen by the
    // selected character set, here WIN1251.
    ASSERT_EQ(done.size(), 2);
    const QStringList copy = done[0].split(QLatin1Char(' '));
    // Three parts: the word copy, the folder with the new files, and the service folder, which
    // actions() has shortened to its bare name.
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(copy[0], QStringLiteral("copy"));
    EXPECT_EQ(copy[2], QStringLiteral("AndroidService"));
    // The folder that held the password is gone once the script has taken the files.
    EXPECT_FALSE(QFileInfo::exists(copy[1]));
    EXPECT_EQ(done[1], QStringLiteral("WIN1251"));

    EXPECT_EQ(readAll(m_got + QStringLiteral("/config.ini")),
              QByteArray("[settings]\r\ndb=srv/3051:/db/a.fdb\r\nlogin=U_MOB\r\npassword=pw\r\ncharset=WIN1251\r\n"));
    // The same four values as in config.ini, but under the section name connection.
    EXPECT_EQ(readAll(m_got + QStringLiteral("/print.ini")),
              QByteArray("[connection]\r\ndb=srv/3051:/db/a.fdb\r\nlogin=U_MOB\r\npassword=pw\r\ncharset=WIN1251\r\n"));
    QDomDocument persistence;
    ASSERT_TRUE(persistence.setContent(readAll(m_got + QStringLiteral("/persistence.xml"))));
    QStringList values;
    const QDomNodeList props = persistence.elementsByTagName(QStringLiteral("property"));
    for (int i = 0; i < props.size(); ++i)
        values << props.at(i).toElement().attribute(QStringLiteral("value"));
    // The path srv/3051:/db/a.fdb becomes an address with host and port, and WIN1251 becomes
    // Cp1251, the name Java uses for it. The values are compared in document order, with the
    // untouched dialect last.
    EXPECT_EQ(values, (QStringList{QStringLiteral("jdbc:firebirdsql://srv:3051//db/a.fdb"), QStringLiteral("U_MOB"),
                                   QStringLiteral("pw"), QStringLiteral("Cp1251"), QStringLiteral("kept")}));
    QDomDocument web;
    ASSERT_TRUE(web.setContent(readAll(m_got + QStringLiteral("/web.xml"))));
    const QDomNodeList params = web.elementsByTagName(QStringLiteral("param-value"));
    ASSERT_EQ(params.size(), 2);
    EXPECT_EQ(params.at(0).toElement().text(), QStringLiteral("first"));
    EXPECT_EQ(params.at(1).toElement().text(), m_dir + QStringLiteral("/webapps/Android/WEB-INF/Resources/"));
}

// Two ways for a save to fail before a script runs: a field left empty, and a web.xml that is not
// well-formed. Neither may leave a part of the work done.
TEST_F(FirstMobileBackend, AnEmptyFieldOrAFileThatDoesNotParseRunsNothing)
{
    setState(1);
    {
        // The first window lives only in this block, so the second one starts from the files again
        // and has its password field filled.
        TfAndroidServiceOptions f(m_start.path());
        f.edPass->clear();
        f.btSave->click();
        EXPECT_EQ(actions(), QStringList{});
    }
    // The elements are never closed, so parsing fails although the fields are complete.
    put(m_inf + QStringLiteral("/web.xml"), "<web-app><servlet>");
    TfAndroidServiceOptions f(m_start.path());
    f.btSave->click();
    EXPECT_EQ(actions(), QStringList{});
    // The log alone shows that no script was recorded; the empty folder shows as well that no file
    // was handed over.
    EXPECT_TRUE(QDir(m_got).isEmpty());
}

// Goes once round the states with the buttons. A press that does not fit the state must log
// nothing, and the buttons must follow each change.
TEST_F(FirstMobileBackend, ItsScriptsInstallAndUninstallAndSystemdStartsAndStopsInTheirStatesOnly)
{
    setState(0);
    TfAndroidServiceOptions f(m_start.path());
    EXPECT_FALSE(f.btSave->isEnabled());
    f.btStartAndroidService->click();
    EXPECT_EQ(actions(), QStringList{});
    f.btInstallAndroidService->click();
    EXPECT_EQ(actions(), QStringList{QStringLiteral("apply")});
    EXPECT_TRUE(f.btSave->isEnabled() && f.btStartAndroidService->isEnabled());
    f.btStartAndroidService->click();
    EXPECT_EQ(actions(), QStringList{QStringLiteral("systemctl start -- AndroidService.service")});
    EXPECT_FALSE(f.btSave->isEnabled());
    // The service is running, so this press has no effect. After the stop the same button works.
    f.btUninstallAndroidService->click();
    EXPECT_EQ(actions(), QStringList{});
    f.btStopAndroidService->click();
    f.btUninstallAndroidService->click();
    EXPECT_EQ(actions(),
              (QStringList{QStringLiteral("systemctl stop -- AndroidService.service"), QStringLiteral("uninstall")}));
    EXPECT_TRUE(f.btInstallAndroidService->isEnabled());
    f.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/android_service.png"));
}

// The settings file chosen here differs from config.ini in its section name and has no charset
// line; the window must still fill all four fields.
TEST_F(FirstMobileBackend, AChosenSettingsFileFillsTheFourFieldsItsMissingCharacterSetAsUnicode)
{
    const QString chosen = m_bin.filePath(QStringLiteral("other.ini"));
    put(chosen, "[connection]\r\ndb=hq:/srv/main.fdb\r\nlogin=U_HQ\r\npassword=hq-pass\r\n");
    setState(1);
    TfAndroidServiceOptions f(m_start.path());
    QString asked;
    // The handler is set before the click, because the file dialog is modal and the click does not
    // return while it is open.
    test::onNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        // If another window comes up, it is closed so that the test goes on and fails at the name
        // check instead of hanging.
        if (!dlg) {
            w->close();
            return;
        }
        asked = dlg->objectName();
        dlg->selectFile(chosen);
        // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
        // base type. It is virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dlg)->accept();
    });
    f.btIniFile->click();
    EXPECT_EQ(asked, QStringLiteral("odIniFile"));
    EXPECT_EQ(f.edPath->text(), QStringLiteral("hq:/srv/main.fdb"));
    EXPECT_EQ(f.edUser->text(), QStringLiteral("U_HQ"));
    EXPECT_EQ(f.edPass->text(), QStringLiteral("hq-pass"));
    // The field held WIN1251 from config.ini before. A file without a character set must replace
    // it with UNICODE_FSS and not keep the old choice.
    EXPECT_EQ(f.cbCharset->currentText(), QStringLiteral("UNICODE_FSS"));
}

} // namespace
} // namespace tarvik
