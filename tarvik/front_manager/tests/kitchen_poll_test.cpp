// Two kitchen workstations poll one database while two waiters, each on his own
// connection, send sixty cheques each: every line reaches both screens exactly once,
// also when a waiter that took the earlier row id commits after the other.
#include "tarvik/front_manager/tests/kitchen_fixture.h"

#include <QElapsedTimer>
#include <QHash>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

namespace tarvik::test {

namespace {

class KitchenPoll : public KitchenFixture {};

} // namespace

TEST_F(KitchenPoll, TwoScreensSeeEveryLineOfTwoWaitersExactlyOnce)
{
    constexpr std::int64_t kSecondKitchen = 4491;
    SqlExecValue(QStringLiteral("insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID) "
                                "values (4491, 1, 'Kitchen 2', 'TEST-KITCHEN-2', 5, 5101)"));
    struct Screen {
        std::int64_t ws;
        std::unique_ptr<TfCOOKS_FRONT> screen;
        QHash<qlonglong, int> seen;
    };
    Screen screens[2] = {{kKitchenWs, nullptr, {}}, {kSecondKitchen, nullptr, {}}};
    for (Screen& k : screens) {
        CurrentSession().setWSID(k.ws);
        k.screen = openScreen();
    }
    // Each look of a screen is taken as its own workstation; the cook opens the view when
    // its badge shows news, so that a line reported twice would be counted twice.
    auto look = [&](Screen& k) {
        CurrentSession().setWSID(k.ws);
        poll(*k.screen);
        if (k.screen->btnShowActive->NotifyingStr().isEmpty())
            return;
        for (std::int64_t dt : k.screen->FNewActiveDetails)
            ++k.seen[dt];
        k.screen->btnShowActive->click();
    };

    std::atomic<int> writing{2};
    std::mutex linesMutex;
    QList<qlonglong> ordered;
    auto work = [&](int seed, bool slowCommit) {
        Waiter w(db.serverParams());
        std::mt19937 random(seed);
        for (int c = 0; c < 60; ++c) {
            const qlonglong cheque = w.newCheque();
            const int count = 1 + static_cast<int>(random() % 3);
            QList<qlonglong> rows;
            for (int i = 0; i < count; ++i)
                rows << QList<qlonglong>{2404, 2405, 2401, 2402}.at(static_cast<int>(random() % 4));
            // One waiter prints slowly: his row ids are taken before the other's commit.
            const QList<qlonglong> lines =
                slowCommit ? w.orderSlowly(cheque, rows, std::chrono::milliseconds(400)) : w.order(cheque, rows);
            {
                std::lock_guard lock(linesMutex);
                ordered << lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 200));
        }
        --writing;
    };
    std::thread first(work, 1, false), second(work, 2, true);
    auto everyLineSeen = [&] {
        std::lock_guard lock(linesMutex);
        for (const Screen& k : screens)
            for (qlonglong line : ordered)
                if (!k.seen.contains(line))
                    return false;
        return true;
    };
    // The screens look while the waiters write, and after them until every line has shown
    // on both (a gap left by a writer is waited for a while, then passed); a few more looks
    // would count a line shown again.
    QElapsedTimer clock;
    clock.start();
    while ((writing > 0 || !everyLineSeen()) && clock.elapsed() < 300000) {
        for (Screen& k : screens)
            look(k);
        QTest::qWait(150);
    }
    first.join();
    second.join();
    for (int i = 0; i < 5; ++i) {
        for (Screen& k : screens)
            look(k);
        QTest::qWait(150);
    }
    ASSERT_GT(ordered.size(), 100);
    for (Screen& k : screens) {
        SCOPED_TRACE(k.ws);
        EXPECT_EQ(k.seen.size(), ordered.size());
        int missing = 0, twice = 0;
        for (qlonglong line : ordered) {
            const int n = k.seen.value(line);
            missing += n == 0;
            twice += n > 1;
        }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(twice, 0);
    }
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("COOK_ORDER")));
}

} // namespace tarvik::test
