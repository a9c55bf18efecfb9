#include "saveno/tests/instance_fixture.h"
#include "saveno/tests/replication_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace saveno;
using namespace saveno::test;

// Two remotes exchange with the central at the same time, each with batches large enough
// that the central's builder would split them over further connections. The central's
// attachments of the replication account, counted all along, stay at two per exchange.
TEST(CentralAttachments, TwoConcurrentExchangesHoldAtMostTwoAttachmentsEach)
{
    constexpr int kBatch = 600;
    Site centralSite(true, 1);
    centralSite.exec(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) "
                                    "values (5, 'Shop5', 1, 5)"));
    centralSite.exec(QStringLiteral("insert into RPL_REMOTE_ADDRESSES (GROUP_ID, ADDRESS) values (5, '127.0.0.1')"));
    centralSite.setServiceOptions(0, 1, kBatch);
    Instance central(centralSite);
    Site remoteSite3(false, 3), remoteSite5(false, 5);
    remoteSite3.setServiceOptions(central.server->ListeningPort(), 1, kBatch);
    remoteSite5.setServiceOptions(central.server->ListeningPort(), 1, kBatch);
    Instance remote3(remoteSite3), remote5(remoteSite5);

    {
        auto tr = SavenoSqlHelpers::NewTransaction(centralSite.conn);
        for (int i = 1; i <= 3 * kBatch; ++i)
            SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (:ID, 'x')"),
                                        {i});
        tr->commit();
    }

    auto attachments = [&] {
        return centralSite.count(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$USER = 'U_REPL'"));
    };
    std::atomic<int> running{2};
    qlonglong most = 0;
    std::thread a([&] {
        remote3.server->ReplData();
        --running;
    });
    std::thread b([&] {
        remote5.server->ReplData();
        --running;
    });
    while (running > 0) {
        most = std::max(most, attachments());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    a.join();
    b.join();

    EXPECT_EQ(remoteSite3.count(QStringLiteral("select count(*) from T_RPL_DEMO")), 3 * kBatch);
    EXPECT_EQ(remoteSite5.count(QStringLiteral("select count(*) from T_RPL_DEMO")), 3 * kBatch);
    // Both exchanges did run side by side at some point: more than one exchange's worth.
    EXPECT_GT(most, 2);
    EXPECT_LE(most, 4);
}
