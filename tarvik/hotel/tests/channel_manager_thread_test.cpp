// The unattended exchange on the test server: its own attachment, a cycle that raises
// followed by the next one, the connection closed between cycles and a stop during the
// interval wait noticed at once.
#include "tarvik/hotel/channel_manager_thread.h"

#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace tarvik::hotel;
using namespace tarvik::test;

namespace {

// Drives a two-job exchange on a worker QThread and checks it from the test thread. The jobs
// report back through atomic counters and a mutex-guarded list of attachment ids, and waitFor
// polls these until they show the expected state or the time runs out. The first job raises once,
// so the test can tell the failed cycle from the complete one after it.
template <typename F> bool waitFor(F condition, int seconds = 30)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

TEST(ChannelManagerThread, RunsOnItsOwnAttachmentRetriesARaisingCycleAndStopsDuringTheWait)
{
    TempDatabase db;
    fbsql::Connection mine(db.serverParams());
    mine.open();
    const qlonglong own =
        run(mine, QStringLiteral("select current_connection from RDB$DATABASE")).front()[0].toLongLong();

    std::mutex lock;
    std::vector<qlonglong> attachments;
    // The -1 start value cannot be a run count, so it shows that the first job never got past its
    // throw.
    std::atomic<int> firstRuns{0}, secondRuns{0}, secondRunsAtRetry{-1};
    std::vector<TTravelLineExchange::Job> jobs{
        [&](fbsql::Connection& c, const TTravelLineThreadSettings& s) {
            EXPECT_EQ(s.WS_ID, 7);
            const qlonglong id =
                run(c, QStringLiteral("select current_connection from RDB$DATABASE")).front()[0].toLongLong();
            {
                std::lock_guard<std::mutex> g(lock);
                attachments.push_back(id);
            }
            if (++firstRuns == 1)
                throw std::runtime_error("the procedure raised");
            // Reached from the second cycle on, before that cycle's second job; 0 here proves that
            // the raising cycle never got to it.
            secondRunsAtRetry = secondRuns.load();
        },
        [&](fbsql::Connection&, const TTravelLineThreadSettings&) { ++secondRuns; },
    };
    TTravelLineThreadSettings settings;
    settings.Params = db.serverParams();
    settings.WS_ID = 7;
    settings.Interval = 120;
    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> thread(
        QThread::create([&] { TTravelLineExchange(settings, jobs).Execute([&] { return stop.load(); }); }));
    thread->start();

    // The 30 s limit is shorter than the 120 s interval, so the cycle after a failure has to start
    // without the full wait.
    ASSERT_TRUE(waitFor([&] { return secondRuns.load() == 1; }));
    EXPECT_EQ(firstRuns.load(), 2);
    EXPECT_EQ(secondRunsAtRetry.load(), 0) << "the raising cycle skipped its other jobs";
    std::vector<qlonglong> seen;
    {
        std::lock_guard<std::mutex> g(lock);
        seen = attachments;
    }
    ASSERT_EQ(seen.size(), 2u);
    for (qlonglong a : seen)
        EXPECT_NE(a, own);
    // Each cycle's connection is closed before the wait.
    EXPECT_TRUE(waitFor([&] {
        // Polled because the second job raises its counter before its cycle has ended and let go
        // of the connection.
        return run(mine, QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID in (:A, :B)"),
                   {seen[0], seen[1]})
                   .front()[0]
                   .toInt() == 0;
    }));

    // Now in the 120 s wait: the stop ends it within its slice.
    stop = true;
    EXPECT_TRUE(thread->wait(10000)) << "the stop was not noticed during the wait";
    EXPECT_EQ(firstRuns.load(), 2);
    // The worker uses settings, jobs and stop by reference, so a late thread is waited for before
    // they go out of scope.
    if (thread->isRunning()) {
        thread->wait();
    }
}
