#include "saveno/tests/instance_fixture.h"
#include "saveno/tests/replication_fixture.h"

#include <gtest/gtest.h>

using namespace saveno;
using namespace saveno::test;

namespace {

// T_RPL_DEMO_TEXT as "ID|length|first characters" rows, in order.
QStringList texts(Site& site)
{
    QStringList out;
    auto q = SavenoSqlHelpers::OpenQuery(
        site.conn, QStringLiteral("select ID || '|' || char_length(BODY) || '|' || substring(BODY from 1 for 12) "
                                  "from T_RPL_DEMO_TEXT order by ID"));
    while (q->st->fetch())
        out << q->st->value(0).toString();
    return out;
}

} // namespace

// Batches large enough to be built in two parts at once, the second on the exchange's own
// connection while the first is built on the helper's, and the next batch built while the
// remote executes the last: inserts, updates, deletes, inserts again after a delete, long
// texts and added amounts of three tables, mixed in the change log. Each change depends
// on the one before it for the same row, so a change out of order or missing shows in
// the remote's rows.
TEST(LargeBatch, MixedChangesBuiltOnBothConnectionsArriveWholeAndInOrder)
{
    constexpr int kBatch = 500;
    Site centralSite(true, 1);
    centralSite.setServiceOptions(0, 1, kBatch);
    Instance central(centralSite);
    Site remoteSite(false, 3);
    remoteSite.setServiceOptions(central.server->ListeningPort(), 1, kBatch);
    Instance remote(remoteSite);

    {
        auto tr = SavenoSqlHelpers::NewTransaction(centralSite.conn);
        auto exec = [&](const char* text, const QVariantList& params) {
            SavenoSqlHelpers::ExecuteIn(*tr, QString::fromLatin1(text), params);
        };
        // Rounds of 50 rows, each inserted, then changed again within a few dozen
        // changes: every batch and every part of one starts in the middle of a round.
        for (int round = 0; round < 12; ++round) {
            const int first = 50 * round + 1, last = 50 * round + 50;
            for (int i = first; i <= last; ++i) {
                exec("insert into T_RPL_DEMO (ID, NAME, QTY) values (:ID, :N, :Q)",
                     {i, QStringLiteral("n%1").arg(i), QStringLiteral("%1.5").arg(i)});
                if (i % 12 == 0)
                    exec("insert into T_RPL_DEMO_TEXT (ID, BODY) values (:ID, :B)",
                         {i, QStringLiteral("t%1 ").arg(i) + QString(1500, QLatin1Char('x'))});
                if (i % 12 == 6)
                    exec("insert into T_RPL_DEMO_SUM (ID, QTY, LABEL) values (:ID, 2, 'it''s')", {i});
            }
            for (int i = first; i <= last; ++i) {
                if (i % 3 == 1)
                    exec("update T_RPL_DEMO set NAME = 'u' || NAME, QTY = null where ID = :ID", {i});
                if (i % 3 == 2)
                    exec("delete from T_RPL_DEMO where ID = :ID", {i});
                if (i % 6 == 2)
                    exec("insert into T_RPL_DEMO (ID, NAME, QTY) values (:ID, 'again', 7)", {i});
                if (i % 24 == 0)
                    exec("update T_RPL_DEMO_TEXT set BODY = 'short' where ID = :ID", {i});
                if (i % 12 == 6)
                    exec("update T_RPL_DEMO_SUM set QTY = QTY + 3 where ID = :ID", {i});
            }
        }
        tr->commit();
    }
    const qlonglong changes = centralSite.count(QStringLiteral("select count(*) from RPL_TABLES"));
    ASSERT_GT(changes, 2 * kBatch);

    remote.server->ReplData();

    // What the central holds, and what it holds by construction.
    const QStringList rows = centralSite.rows();
    EXPECT_EQ(remoteSite.rows(), rows);
    EXPECT_TRUE(rows.contains(QStringLiteral("D1|un1|")));
    EXPECT_TRUE(rows.contains(QStringLiteral("D2|again|7.0000")));
    EXPECT_TRUE(rows.contains(QStringLiteral("D3|n3|3.5000")));
    EXPECT_FALSE(rows.contains(QStringLiteral("D5|n5|5.5000")));
    EXPECT_TRUE(rows.contains(QStringLiteral("S6|5.0000|it's")));
    EXPECT_EQ(remoteSite.count(QStringLiteral("select count(*) from T_RPL_DEMO")), 500);
    const QStringList body = texts(centralSite);
    EXPECT_EQ(texts(remoteSite), body);
    ASSERT_EQ(body.size(), 50);
    EXPECT_EQ(body[0], QStringLiteral("12|1504|t12 xxxxxxxx"));
    EXPECT_EQ(body[1], QStringLiteral("24|5|short"));
    // Every change was delivered and marked so, none twice.
    EXPECT_EQ(remoteSite.count(QStringLiteral("select count(*) from RPL_TABLES")), 0);
    EXPECT_EQ(centralSite.count(QStringLiteral("select sum(TABLE_ID_TO - TABLE_ID + 1) from RPL_TABLES_SENDED_LOG "
                                               "where DB_OFFSET = 3")),
              changes);
}
