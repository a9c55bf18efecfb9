// Embedded attachments of programs built in different build folders (each with its own
// Firebird root) meet in one lock folder, so concurrent commits to one file all survive;
// an engine configured for another server mode is refused instead of admitted.
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A second Firebird root, as another build folder has it; serverMode rewrites its mode.
QString prepareRoot(const QString& dir, const QString& serverMode = {})
{
    QProcess p;
    p.start(tarvik::test::sourcePath(QStringLiteral("scripts/fbenv.sh")), {QStringLiteral("prepare"), dir});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    if (!serverMode.isEmpty()) {
        QFile conf(dir + QStringLiteral("/firebird.conf"));
        EXPECT_TRUE(conf.open(QIODevice::ReadOnly));
        QByteArray text = conf.readAll();
        conf.close();
        text.replace("ServerMode = SuperClassic", "ServerMode = " + serverMode.toLatin1());
        EXPECT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(text);
    }
    return dir;
}

void startWriter(QProcess& p, const QString& root, const QString& strayLock, const QString& db, int first, int count)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    if (strayLock.isEmpty())
        env.remove(QStringLiteral("FIREBIRD_LOCK"));
    else
        env.insert(QStringLiteral("FIREBIRD_LOCK"), strayLock);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FBSQL_ROW_WRITER), {db, QString::number(first), QString::number(count)});
}

qlonglong countRows(const tarvik::test::TempDatabase& db)
{
    fbsql::Connection conn(db.embeddedParams());
    conn.open();
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    fbsql::Statement s(conn, tr, QStringLiteral("select count(*) from T_FIXTURE"));
    s.execute();
    return s.fetch() ? s.value(0).toLongLong() : -1;
}

}  // namespace

TEST(LockFolder, TwoBuildsCommitToOneFileAndNothingIsLost)
{
    tarvik::test::TempDatabase db;
    QTemporaryDir roots;
    const QString own = QProcessEnvironment::systemEnvironment().value(QStringLiteral("FIREBIRD"));
    ASSERT_FALSE(own.isEmpty());
    const QString other = prepareRoot(roots.filePath(QStringLiteral("other-build")));

    QProcess a, b;
    a.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    b.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startWriter(a, own, {}, db.path(), 1, 400);
    // The second program even inherits a lock folder of its own from its shell.
    startWriter(b, other, other + QStringLiteral("/lock"), db.path(), 100001, 400);
    ASSERT_TRUE(a.waitForFinished(240000));
    ASSERT_TRUE(b.waitForFinished(240000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_EQ(countRows(db), 800);
}

// The engine's tools as the README runs them, from a shell that exports a lock folder of
// its own, while the program commits to the same file: nothing is lost, nothing damaged.
TEST(LockFolder, TheToolsAsTheReadmeRunsThemShareTheProgramsLockFolder)
{
    tarvik::test::TempDatabase db;
    QTemporaryDir work;
    const QString stray = work.filePath(QStringLiteral("stray-lock"));
    QFile script(work.filePath(QStringLiteral("rows.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    for (int i = 0; i < 400; ++i)
        script.write(QStringLiteral("insert into T_FIXTURE (ID, NAME) values (%1, 'isql row');\ncommit;\n")
                         .arg(200001 + i)
                         .toLatin1());
    script.close();
    // "tool" as the README shows it, in a shell that has exported FIREBIRD_LOCK.
    auto shell = [&](QProcess& p, const QString& tool) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD_LOCK"), stray);
        env.insert(QStringLiteral("DB"), db.path());
        env.insert(QStringLiteral("ROWS"), script.fileName());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("env -u FIREBIRD_LOCK ") + tool});
    };
    QProcess isql, program;
    isql.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell(isql, QStringLiteral("isql-fb -user SYSDBA -q -i \"$ROWS\" \"$DB\""));
    startWriter(program, QProcessEnvironment::systemEnvironment().value(QStringLiteral("FIREBIRD")), stray, db.path(), 1,
                400);
    ASSERT_TRUE(isql.waitForFinished(240000));
    ASSERT_TRUE(program.waitForFinished(240000));
    EXPECT_EQ(isql.exitCode(), 0);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(countRows(db), 800);
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    shell(gfix, QStringLiteral("gfix -v -full -user SYSDBA \"$DB\""));
    ASSERT_TRUE(gfix.waitForFinished(120000));
    EXPECT_EQ(gfix.exitCode(), 0);
    EXPECT_EQ(gfix.readAll().trimmed(), QByteArray()) << "gfix found errors";
}

TEST(LockFolder, AnEngineOfAnotherModeIsRefusedWhileTheFileIsOpen)
{
    tarvik::test::TempDatabase db;
    QTemporaryDir roots;
    const QString super = prepareRoot(roots.filePath(QStringLiteral("super")), QStringLiteral("Super"));
    fbsql::Connection holder(db.embeddedParams());
    holder.open();

    QProcess p;
    startWriter(p, super, {}, db.path(), 1, 1);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("incompatible"));
    holder.close();
    EXPECT_EQ(countRows(db), 0);
}
