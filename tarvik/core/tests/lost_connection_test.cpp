#include "common/sql/sql_helpers.h"
#include "tarvik/core/ib_error_handler.h"
#include "test/support/temp_database.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(LostConnection, OneErrorWindowThenTheProcessEndsWithAFailureCode)
{
    tarvik::test::TempDatabase db;
    QProcess child;
    child.start(QStringLiteral(TARVIK_LOST_CONNECTION_CHILD), {db.serverDatabase(), db.sysdbaPassword()});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForReadyRead(15000)) << child.readAllStandardError().constData();
    ASSERT_EQ(child.readLine().trimmed(), QByteArray("READY"));

    // Shut the database down under the child.
    QProcess gfix;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    env.insert(QStringLiteral("ISC_PASSWORD"), db.sysdbaPassword());
    gfix.setProcessEnvironment(env);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"),
                                        QStringLiteral("0"), db.serverDatabase()});
    ASSERT_TRUE(gfix.waitForFinished(30000));
    EXPECT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().constData();

    ASSERT_TRUE(child.waitForFinished(30000));
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    int windows = 0;
    for (const QByteArray& l : lines) {
        if (l.startsWith("WINDOW ")) {
            ++windows;
            // The server's own text: Firebird 3 says "connection shutdown", or "database
            // PATH shutdown" when the statement met the shutdown itself.
            EXPECT_TRUE(l == "WINDOW connection shutdown" || l == "WINDOW database " + db.path().toUtf8() + " shutdown")
                << l.constData();
        }
    }
    const QByteArray err = child.readAllStandardError();
    EXPECT_EQ(windows, 1) << err.constData();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), kLostConnectionExitCode);
}
