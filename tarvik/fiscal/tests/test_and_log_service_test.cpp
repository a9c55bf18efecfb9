// The fiscal transaction log and test mode, with the memo dialog offscreen.
#include "common/logging/logs.h"
#include "tarvik/app/device_dialogs.h"
#include "tarvik/controls/input_memo.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/test_and_log_service.h"
#include "test/support/modal.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::fiscal;

namespace {

class FiscalLog : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        setLogWorkingFolder(dir.path());
        setFiscalOperator(nullptr);
        installFiscalDialogs();
    }
    void TearDown() override
    {
        setLogWorkingFolder(QString());
        setFiscalOperator(nullptr);
    }
    QString logFile(const QString& device) const
    {
        return dir.path() + QStringLiteral("/FiscalLog/") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
               QLatin1Char(' ') + device + QStringLiteral(".log");
    }
    QString read(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace

TEST_F(FiscalLog, AnErrorIsWrittenEvenWithLoggingOffAndAQuietTransactionIsNot)
{
    {
        TTestAndLogService log(false, false, QStringLiteral("FP1"));
        log.AddTransactionLog(QStringLiteral("request"));
        log.FinishTransaction(QStringLiteral("done"));
        EXPECT_TRUE(log.lines().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(logFile(QStringLiteral("FP1"))));
    TTestAndLogService log(false, false, QStringLiteral("FP1"));
    log.AddTransactionLog(QStringLiteral("request"));
    log.AddTransactionError(QStringLiteral("no answer"));
    EXPECT_TRUE(log.isError());
    log.FinishTransaction(QStringLiteral("end"));
    EXPECT_FALSE(log.isError());
    const QString text = read(logFile(QStringLiteral("FP1")));
    const QString expected = QStringLiteral("\r\n-- start new transaction device FP1 ") +
                             QString(59, QLatin1Char('-')) + QStringLiteral("\r\nrequest\r\nПомилка:no answer\r\nend");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.mid(12, 1), QStringLiteral(">"));
    EXPECT_TRUE(text.mid(13).startsWith(expected)) << text.toStdString();
}

TEST_F(FiscalLog, InTestModeTheOperatorSeesTheTransactionBeforeItIsWritten)
{
    TTestAndLogService log(true, true, QStringLiteral("FP2"));
    log.AddTransactionLog(QStringLiteral("sale 12.50"));
    QString shownText, caption;
    bool fileExistedWhileShown = true;
    test::onNextModal([&](QWidget* w) {
        auto* memo = qobject_cast<TfInputMemo*>(w);
        ASSERT_NE(memo, nullptr);
        shownText = memo->memo()->toPlainText();
        caption = memo->windowTitle();
        fileExistedWhileShown = QFile::exists(logFile(QStringLiteral("FP2")));
        EXPECT_TRUE(memo->memo()->isReadOnly());
        memo->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fiscal_test_mode_memo.png"));
        memo->accept();
    });
    log.FinishTransaction(QStringLiteral("end"));
    EXPECT_EQ(caption, QStringLiteral("Log FP2"));
    EXPECT_TRUE(shownText.contains(QStringLiteral("sale 12.50\nend"))) << shownText.toStdString();
    EXPECT_FALSE(fileExistedWhileShown);
    EXPECT_TRUE(read(logFile(QStringLiteral("FP2"))).contains(QStringLiteral("sale 12.50")));

    TTestAndLogService ask(false, false, QStringLiteral("FP3"));
    ask.AddTransactionLog(QStringLiteral("x report"));
    test::onNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(ask.AskHandResult(QStringLiteral("Is it right?")));
}
