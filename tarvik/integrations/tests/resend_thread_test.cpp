// The loyalty cheque sender on its own thread and connection, against the HTTPS emulator:
// retries, refusals, delivery, silence and stopping.
#include "tarvik/core/outside_threads.h"
#include "tarvik/integrations/install_integrations.h"
#include "tarvik/integrations/tests/integrations_fixture.h"

#include <QThread>

using namespace tarvik;
using namespace tarvik::test;
using Emu = emulators::HttpServiceEmulator;
using namespace std::chrono_literals;

namespace {

class ResendThread : public IntegrationsFixture {
protected:
    Emu service;
    std::unique_ptr<TLoyalCheckCloser> sender;
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        integrations::setHttpsTrustFile(service.caFile());
        integrations::InstallIntegrations();
        option("KK_USE", 2);
        option("UP_LOYAL_URL", service.baseUrl());
        option("UP_LOYAL_TOKEN", QStringLiteral("t0ken-secret"));
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (70, 'Loyal')");
    }
    void TearDown() override
    {
        sender.reset();
        outsideThreadWork().loyalChequeSender = {};
        IntegrationsFixture::TearDown();
    }
    void queue(std::int64_t chequeId, const char* pass)
    {
        cheque(chequeId, QStringLiteral("N%1").arg(chequeId), {{41, QStringLiteral("Soup"), 1, 12}});
        exec("insert into JOR_CHECKS_UPLOYAL (CHECK_ID, CLIENT_ID, LAST_PASS) values (:C, 70, :P)",
             {id(chequeId), QString::fromLatin1(pass)});
    }
    void start(bool log = false)
    {
        sender = std::make_unique<TLoyalCheckCloser>();
        sender->FLog = log;
        sender->start();
    }
    int queued() { return value("select count(*) from JOR_CHECKS_UPLOYAL").toInt(); }
    // Waits for the thread's work on the database (its own connection commits).
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds within)
    {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            if (done())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
};

TEST_F(ResendThread, AFailingChequeIsRetriedAfterFiveSecondsAndDeletedOnceAccepted)
{
    queue(9101, "PASS-11112222");
    std::atomic<int> calls{0};
    service.setHandler([&](const Emu::Request&) {
        return ++calls == 1 ? Emu::Reply{500, "busy"} : Emu::Reply{200, "{}"};
    });
    start(true);
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 15s));
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 2u);
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(sent[1].at - sent[0].at);
    EXPECT_GE(gap.count(), 5000);
    EXPECT_EQ(sent[0].body, sent[1].body);
    // The log names the cheque but keeps the client's pass and the token out.
    const QString log = logOf(QStringLiteral("LogUployal"));
    EXPECT_TRUE(log.contains(QStringLiteral("send check N9101 result = True"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("*********2222")));
    EXPECT_FALSE(log.contains(QStringLiteral("PASS-11112222")));
    EXPECT_FALSE(log.contains(QStringLiteral("t0ken-secret")));
    EXPECT_FALSE(logOf(QStringLiteral("LogUployalEX")).contains(QStringLiteral("PASS-11112222")));
}

TEST_F(ResendThread, ARefusedChequeKeepsTheAnswerAndIsNeverSentAgain)
{
    queue(9201, "P1");
    queue(9202, "P2");
    service.setHandler([](const Emu::Request& r) {
        return r.body.contains("\"N9201\"") ? Emu::Reply{420, "2"} : Emu::Reply{200, "{}"};
    });
    start();
    ASSERT_TRUE(waitUntil([&] { return queued() == 1; }, 10s));
    EXPECT_EQ(value("select LAST_RESULT_STR from JOR_CHECKS_UPLOYAL where CHECK_ID = 9201").toString(),
              QStringLiteral("2"));
    QThread::msleep(300);
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].body.contains("\"N9201\""));
    EXPECT_TRUE(sent[1].body.contains("\"N9202\""));
}

TEST_F(ResendThread, AServerThatNeverAnswersIsGivenUpAndTheChequeStaysQueued)
{
    queue(9301, "P1");
    std::atomic<int> calls{0};
    service.setHandler([&](const Emu::Request&) {
        Emu::Reply r;
        r.silent = ++calls == 1;
        return r;
    });
    start();
    ASSERT_TRUE(service.waitForRequests(1, 5s));
    QThread::msleep(5000);
    EXPECT_EQ(queued(), 1);
    // After the time-out and the 5-second pause the cheque goes again and is delivered.
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 20s));
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 2u);
    // The service stamps a request once it has read it whole, the thread counts from
    // before it writes: the two may differ by some milliseconds.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(sent[1].at - sent[0].at).count(),
              10000 + 5000 - 100);
}

TEST_F(ResendThread, StoppingWhileTheQueueIsEmptyEndsTheThreadAtOnce)
{
    start(true);
    ASSERT_TRUE(
        waitUntil([&] { return logOf(QStringLiteral("LogUployal")).contains(QStringLiteral("Weight(10)")); }, 5s));
    const auto before = std::chrono::steady_clock::now();
    sender->Stop();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
    // The wait is cut in 100 ms steps; the bound leaves room for a loaded machine.
    EXPECT_LT(took.count(), 400);
    EXPECT_TRUE(logOf(QStringLiteral("LogUployal")).trimmed().endsWith(QStringLiteral("Terminated")));
    EXPECT_TRUE(service.requests().empty());
}

} // namespace
