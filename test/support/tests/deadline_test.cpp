// The per-test deadline: a modal wait that nobody answers ends at the deadline and
// fails the test, naming the window; a test that ends in time is left alone.
#include "test/support/deadline.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>

using tarvik::test::ModalScript;
using tarvik::test::ModalWatch;
using tarvik::test::TestDeadline;

namespace {

TEST(TestDeadline, AnUnansweredModalWindowIsClosedAndTheTestFailsNamingIt)
{
    static int result = -1;
    static qint64 waited = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            TestDeadline deadline(std::chrono::seconds(1), "waiting test");
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("fNobodyAnswers"));
            QElapsedTimer t;
            t.start();
            result = dialog.exec();
            waited = t.elapsed();
        },
        "waiting test: the deadline passed with QDialog 'fNobodyAnswers' open");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_GE(waited, 900);
    EXPECT_LT(waited, 20000);
}

TEST(TestDeadline, AWindowAnsweredInTimeMeetsNoDeadline)
{
    TestDeadline deadline(std::chrono::seconds(2), "quick test");
    QDialog dialog;
    QTimer::singleShot(10, &dialog, &QDialog::accept);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(deadline.passed());
}

// A window the test's script did not expect stays open: it is closed within the watch's
// limit, long before the deadline, and the failure names it and the script's next window.
TEST(ModalWatch, AWindowNobodyAnswersFailsTheTestWithinItsLimitNamingIt)
{
    static int result = -1;
    static qint64 waited = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            TestDeadline deadline(std::chrono::seconds(60), "script test");
            ModalWatch watch(std::chrono::milliseconds(800), "script test");
            ModalScript script;
            script.then([](QWidget*) {});  // takes the window and answers nothing
            script.then([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("fUnexpected"));
            dialog.setWindowTitle(QStringLiteral("Are you sure?"));
            QElapsedTimer t;
            t.start();
            result = dialog.exec();
            waited = t.elapsed();
        },
        "script test: QDialog 'fUnexpected' \"Are you sure?\" () stayed open unanswered for 0.8 s; the test "
        "waited for window 2 of a script of 2; it is closed");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_GE(waited, 700);
    EXPECT_LT(waited, 10000);
}

// Keys the test sends to the window count as answers: a window worked on longer than the
// limit stays open until the test closes it.
TEST(ModalWatch, AWindowTheTestWorksOnStaysOpen)
{
    ModalWatch watch(std::chrono::milliseconds(300), "busy test");
    QDialog dialog;
    int keys = 0;
    QTimer typing;
    typing.setInterval(50);
    QObject::connect(&typing, &QTimer::timeout, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_A);
        if (++keys == 20)
            dialog.accept();
    });
    typing.start();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(keys, 20);
}

// Run by the next test as a program of its own: it attaches a database (the engine then
// has stop handlers of its own) and waits in a window nobody answers.
TEST(StopSignal, ChildWaitsWithADatabaseAttached)
{
    if (qEnvironmentVariableIsEmpty("TARVIK_TEST_STOP_CHILD"))
        GTEST_SKIP() << "run by StopSignal.ATestProgramEndsOnSigtermWithTheTestItRan";
    tarvik::test::TempDatabase db;
    ASSERT_EQ(db.firstRow(QStringLiteral("select 1 from rdb$database")).value(0).toInt(), 1);
    std::fprintf(stdout, "waiting\n");
    std::fflush(stdout);
    QDialog dialog;
    QTimer::singleShot(1000, &dialog, [] {
        // A second attachment after the first one's: the engine's handlers again.
        tarvik::test::TempDatabase again;
        again.firstRow(QStringLiteral("select 1 from rdb$database"));
        std::fprintf(stdout, "still waiting\n");
        std::fflush(stdout);
    });
    dialog.exec();
}

// SIGTERM ends a test program at once, whatever its test waits for, and says which test
// it stopped.
TEST(StopSignal, ATestProgramEndsOnSigtermWithTheTestItRan)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVIK_TEST_STOP_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StopSignal.ChildWaitsWithADatabaseAttached")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains("still waiting") && t.elapsed() < 60000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("still waiting")) << out.toStdString() << child.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    const bool ended = child.waitForFinished(10000);
    if (!ended) {
        child.kill();
        child.waitForFinished(10000);
    }
    ASSERT_TRUE(ended) << "the test program went on after SIGTERM";
    EXPECT_EQ(child.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(child.readAllStandardError().contains(
        "stopped by a signal while running StopSignal.ChildWaitsWithADatabaseAttached"));
}

}  // namespace
