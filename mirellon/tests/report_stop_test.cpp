// A mailed report whose script never ends does not hold the service when it is told to stop.
#include "mirellon/tests/mirellon_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>

using namespace mirellon::test;

TEST(MirellonReportStop, AStopSignalEndsTheServiceDuringAnEndlessReport)
{
    ServiceSite site;
    site.addTask(95, 0, 2);
    site.exec(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (61, 'Endless', :B)"),
              {QByteArray("<report><script>while 1 = 1 do\n  Sleep(0);</script>"
                          "<page width=\"80\" height=\"40\"><band kind=\"title\" height=\"8\">"
                          "<text width=\"60\" height=\"6\">x</text></band></page></report>")});
    // The mail row takes the schedule row's ID 95, and its REPORT_ID 61 leads the run to the
    // endless report above.
    site.exec(QStringLiteral("insert into SDL_MAIL_REPORT (ID, MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, "
                             "SMTP_PORT) values (95, 'Звіт', 61, 'rep@x.test', 'boss@x.test', '127.0.0.1', 9)"));
    const QString program = site.path(QStringLiteral("mirellon"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIRELLON_BINARY), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedChannels);
    proc.start(program, {});
    ASSERT_TRUE(proc.waitForStarted(10000));
    // The signal must arrive while the report is being prepared, so the test first waits for the
    // log line of that step; the half second after it leaves time to enter the loop.
    ASSERT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("before prepare report")); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(proc.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(proc.processId()), SIGTERM);
    // Two seconds is the limit for a stop. The result is kept, not asserted here, because ASSERT
    // leaves the test at once and the process must be killed and collected first.
    const bool ended = proc.waitForFinished(2000);
    if (!ended) {
        proc.kill();
        proc.waitForFinished(5000);
    }
    ASSERT_TRUE(ended);
    // An unhandled SIGTERM would end the process too, but Qt then reports CrashExit; NormalExit
    // with code 0 shows that the service ended by itself.
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    // The run ended with the script's error and its place, as any failed run does.
    EXPECT_TRUE(site.allLines().contains(QStringLiteral("95: Ошибка:The script was stopped at 1:1")))
        << site.allLines().join('\n').toStdString();
}
