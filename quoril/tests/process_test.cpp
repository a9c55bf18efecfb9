#include "test/support/systemd_unit.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// The program copied into a folder of its own, as it is deployed beside its settings.
struct ProgramFolder {
    QTemporaryDir dir{QStringLiteral("/tmp/quoril-prog-XXXXXX")};
    QString program;
    ProgramFolder()
    {
        program = QDir(dir.path()).filePath(QStringLiteral("quoril"));
        QFile::copy(QStringLiteral(QUORIL_BINARY), program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString log() const
    {
        QFile f(path(QStringLiteral("tourniquet.log")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

} // namespace

TEST(QuorilProcess, InstallWritesTheUnitAndUninstallRemovesIt)
{
    ProgramFolder p;
    QTemporaryDir units;
    const QString unit = QDir(units.path()).filePath(QStringLiteral("TourniquetService.service"));
    EXPECT_EQ(tarvik::test::InstalledUnitFaults(p.program, units.path(), QStringLiteral("TourniquetService"),
                                                QStringLiteral("quoril")),
              QString());
    QFile f(unit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Kelvo Security Service")));
    f.close();
    EXPECT_EQ(QProcess::execute(p.program, {QStringLiteral("-uninstall"), QStringLiteral("-unitdir=") + units.path()}), 0);
    EXPECT_FALSE(QFile::exists(unit));
}

TEST(QuorilProcess, UnitStartsRestartsAndStopsUnderSystemd)
{
    if (const QString why = tarvik::test::SystemdUnavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ProgramFolder p;
    EXPECT_EQ(tarvik::test::ExerciseUnitUnderSystemd(p.program, QStringLiteral("TourniquetService")), QString());
}

TEST(QuorilProcess, StaysUpWithoutADatabaseAndStopsOnSigterm)
{
    ProgramFolder p;
    QFile ini(p.path(QStringLiteral("kelvo.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[connection]\r\ndb=127.0.0.1/1:/nowhere/none.fdb\r\npassword=secret-word\r\n");
    ini.close();
    QProcess proc;
    proc.start(p.program, {});
    ASSERT_TRUE(proc.waitForStarted());
    // The command line, the settings path and the failed open.
    for (int i = 0; i < 200 && p.log().count(QLatin1Char('\n')) < 3 && proc.state() == QProcess::Running; ++i)
        QThread::msleep(50);
    QThread::msleep(200);
    ASSERT_EQ(proc.state(), QProcess::Running) << p.log().toStdString();
    ::kill(static_cast<pid_t>(proc.processId()), SIGTERM);
    ASSERT_TRUE(proc.waitForFinished(10000));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    const QStringList lines = p.log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << p.log().toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ") + p.program)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" ") + p.path(QStringLiteral("kelvo.ini"))));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" Service stopped")));
    EXPECT_FALSE(p.log().contains(QStringLiteral("secret-word")));
}
