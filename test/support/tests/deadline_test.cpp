// The per-test deadline: a modal wait that nobody answers ends at the deadline and
// fails the test, naming the window; a test that ends in time is left alone.
#include "test/support/deadline.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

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

}  // namespace
