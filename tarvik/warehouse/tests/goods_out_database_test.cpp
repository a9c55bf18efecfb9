// The database side of goods leaving a stock: outgoing bills take their batches first in,
// first out, and unposting gives every batch back; a move keeps the sum over the stocks;
// two users posting the last unit at once meet at the stock row; a stock goes below zero
// only when it is allowed to.
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include "common/fbsql/statement.h"

#include <thread>

using namespace tarvik;
using namespace tarvik::test;

namespace {

using GoodsOutDatabase = GoodsOutTest<TfJOR_BILL_OUT>;

// Posts a bill of five units over two batches and takes it back, twice. Like the tests after it,
// it works without a form: purchases come from buy(), documents are inserted as a header and then
// its line, the state is changed by SQL, and the stock and the rests of the batches are compared
// at each step.
TEST_F(GoodsOutDatabase, AnOutgoingBillTakesItsBatchesFirstInFirstOutAndUnpostingGivesEveryBatchBack)
{
    buy(9111, 9101, 3, 10, QStringLiteral("2026-03-01 09:00:00"));
    buy(9112, 9101, 4, 12, QStringLiteral("2026-03-02 09:00:00"));
    // rests() lists each batch with what is left in it. The text is kept so that every unposting
    // can be compared with the start.
    const QString before = rests(9101);
    ASSERT_EQ(before, QStringLiteral("9111:3,9112:4"));
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9121, 9101, "
                       "'9121', '2026-03-03 10:00:00', 5600)"));
    // First in, first out, five units cost 3 x 10 + 2 x 12 = 54, which is 10.8 each. The sale
    // price of 20 has no part in that.
    run(QStringLiteral(
        "insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ROW_SUM) values (91211, 9121, 9101, "
        "5, 20, 100)"));
    // Open, the line is costed by what it would take and nothing is taken yet.
    EXPECT_EQ(
        other(QStringLiteral("select COST_PRICE || ' ' || COST_SUM from JOR_BILL_OUT_DT where ID = 91211")).toString(),
        QStringLiteral("10.800000 54.0000"));
    EXPECT_EQ(rests(9101), before);
    // The header was inserted without a sum; the 100 comes from the row sum of its line.
    EXPECT_EQ(other(QStringLiteral("select DOC_SUM from JOR_BILL_OUT where ID = 9121")).toDouble(), 100.0);

    // Through the state procedure and by a plain update alike.
    for (const QString& post : {QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9121, 1)"),
                                QStringLiteral("update JOR_BILL_OUT set DOC_STATE = 1 where ID = 9121")}) {
        // Each pass finds the bill open, since the one before ended by unposting it. The first
        // batch is emptied (3 - 3) and the second gives the other two (4 - 2).
        run(post);
        EXPECT_EQ(rests(9101), QStringLiteral("9111:0,9112:2")) << post.toStdString();
        EXPECT_EQ(stock(9101), 2.0);
        EXPECT_EQ(
            other(QStringLiteral("select list(BATCH_ID || ':' || CNT, ',') from (select BATCH_ID, CNT from "
                                 "REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -1 and FOR_DOC_DT_ID = 91211 order by "
                                 "BATCH_ID)"))
                .toString(),
            QStringLiteral("9111:3.0000,9112:2.0000"));
        EXPECT_EQ(other(QStringLiteral("select COST_SUM from JOR_BILL_OUT_DT where ID = 91211")).toDouble(), 54.0);
        // A posted bill keeps its lines.
        EXPECT_TRUE(failure(QStringLiteral("update JOR_BILL_OUT_DT set CNT = 1 where ID = 91211"))
                        .contains(QStringLiteral("docisposted")));
        run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9121, 0)"));
        EXPECT_EQ(rests(9101), before);
        EXPECT_EQ(stock(9101), 7.0);
        // No other document in this test takes goods, so after unposting the table must be empty;
        // a row left behind would still hold goods of a batch.
        EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES_OUT")).toInt(), 0);
    }
}

TEST_F(GoodsOutDatabase, AStockGoesBelowZeroOnlyWhenItIsAllowedTo)
{
    buy(9113, 9101, 2, 10, QStringLiteral("2026-03-01 09:00:00"));
    run(QStringLiteral("insert into JOR_WRITE_OFF (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9131, 9101, "
                       "'9131', '2026-03-03 10:00:00', 5600)"));
    // Three units against a stock of two, so one is missing.
    run(QStringLiteral("insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, CNT) values (91311, 9131, 9101, 3)"));
    const QString refused = failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9131, 1)"));
    EXPECT_TRUE(refused.contains(QStringLiteral("goodsnotenough"))) << refused.toStdString();
    // The refusal leaves nothing half done: neither the two units that were there are taken nor is
    // the state changed.
    EXPECT_EQ(stock(9101), 2.0);
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_WRITE_OFF where ID = 9131")).toInt(), 0);

    // The permission belongs to the stock 5600. The same write-off, unchanged, now passes and
    // leaves 2 - 3 = -1.
    run(QStringLiteral("insert into CFG_SUBDIV_MINUS_ALLOW (SUBDIVISION_ID) values (5600)"));
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9131, 1)"));
    EXPECT_EQ(stock(9101), -1.0);
    // The batch is used up; what no batch held costs the last purchase.
    EXPECT_EQ(rests(9101), QStringLiteral("9113:0"));
    // Two units from the batch and the missing one are each costed at 10, so the row sum is 30.
    EXPECT_EQ(other(QStringLiteral("select PRICE || ' ' || ROW_SUM from JOR_WRITE_OFF_DT where ID = 91311")).toString(),
              QStringLiteral("10.000000 30.0000"));
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9131, 0)"));
    EXPECT_EQ(stock(9101), 2.0);
    // Only the two units that came from the batch go back to it; the third had none, and the batch
    // does not grow to 3.
    EXPECT_EQ(rests(9101), QStringLiteral("9113:2"));
}

TEST_F(GoodsOutDatabase, AMoveKeepsTheSumOverTheStocksAndEachStocksRestAlsoAfterUnposting)
{
    buy(9114, 9101, 2, 10, QStringLiteral("2026-03-01 09:00:00"));
    buy(9115, 9101, 5, 14, QStringLiteral("2026-03-02 09:00:00"));
    run(QStringLiteral(
        "insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID) "
        "values (9141, 9101, '9141', '2026-03-03 10:00:00', 5600, 9050)"));
    // Three units need both batches: two from 9114 at 10 and one from 9115 at 14.
    run(QStringLiteral("insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, CNT) values (91411, 9141, 9101, 3)"));
    // Taken before posting, so that the sum over both stocks, 7, can be compared with 4 + 3
    // afterwards.
    const double total = stock(9101) + stock(9101, 9050);
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_GOODS_MOVE', 9141, 1)"));
    EXPECT_EQ(stock(9101), 4.0);
    EXPECT_EQ(stock(9101, 9050), 3.0);
    EXPECT_EQ(stock(9101) + stock(9101, 9050), total);
    EXPECT_EQ(rests(9101), QStringLiteral("9114:0,9115:4"));
    // The target holds the moved goods as batches at the prices they had.
    EXPECT_EQ(
        other(QStringLiteral("select list(CNT || '@' || PRICE, ',') from (select CNT, PRICE from REG_GOODS_BATCHES "
                             "where SUBDIVISION_ID = 9050 order by BATCH_ID)"))
            .toString(),
        QStringLiteral("2.0000@10.000000,1.0000@14.000000"));
    // The line has one averaged price for both batches: 2 x 10 + 1 x 14 = 34, and 34 / 3 =
    // 11.333333.
    EXPECT_EQ(
        other(QStringLiteral("select PRICE || ' ' || ROW_SUM from JOR_GOODS_MOVE_DT where ID = 91411")).toString(),
        QStringLiteral("11.333333 34.0000"));

    // A write-off at the target took from the moved batches: the move stays posted.
    run(QStringLiteral("insert into JOR_WRITE_OFF (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9142, 9101, "
                       "'9142', '2026-03-04 10:00:00', 9050)"));
    // The header of the write-off has to exist first; the procedure adds the lines of the move to
    // it. The line is then found by its header and cut to one unit, so the target keeps 3 - 1 = 2.
    run(QStringLiteral("execute procedure MAKE_WRITE_OFF_BY_GOODS_MOVE(9141, 9142)"));
    run(QStringLiteral("update JOR_WRITE_OFF_DT set CNT = 1 where HD_ID = 9142"));
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9142, 1)"));
    EXPECT_EQ(stock(9101, 9050), 2.0);
    // While the write-off is posted the check reports 1 for the move, and unposting the move is
    // refused.
    EXPECT_EQ(other(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(9141, 4)")).toInt(), 1);
    EXPECT_TRUE(failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_GOODS_MOVE', 9141, 0)"))
                    .contains(QStringLiteral("goodsmovebatchused")));
    // The write-off has to be unposted first: it gives its unit back to the moved batch, and only
    // then can the move be undone.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9142, 0)"));

    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_GOODS_MOVE', 9141, 0)"));
    EXPECT_EQ(stock(9101), 7.0);
    EXPECT_EQ(stock(9101, 9050), 0.0);
    EXPECT_EQ(rests(9101), QStringLiteral("9114:2,9115:5"));
    // The batches made by the move are gone from the target. Had they only been emptied, they
    // would be listed with a rest of 0, as 9114 was at the source.
    EXPECT_EQ(rests(9101, 9050), QString());
    // A move to the stock it leaves is no move.
    run(QStringLiteral("update JOR_GOODS_MOVE set SUBDIVISION_TO_ID = 5600 where ID = 9141"));
    EXPECT_TRUE(failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_GOODS_MOVE', 9141, 1)"))
                    .contains(QStringLiteral("goodsmovesamesubdivision")));
}

TEST_F(GoodsOutDatabase, TwoUsersPostingTheLastUnitAtOnceLetExactlyOnePost)
{
    buy(9116, 9101, 1, 10, QStringLiteral("2026-03-01 09:00:00"));
    // Both bills ask for the same single unit. The line's ID is the bill's with a zero added, such
    // as 91510 for 9151.
    for (qlonglong bill : {9151, 9152}) {
        run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (?, 9101, ?, "
                           "'2026-03-03 10:00:00', 5600)"),
            {id(bill), QString::number(bill)});
        run(QStringLiteral("insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ROW_SUM) values (?, ?, 9101, "
                           "1, 20, 20)"),
            {id(bill * 10), id(bill)});
    }
    // The first user has posted and not committed yet when the second posts.
    auto first = CreateWriteTransaction(*m_conn);
    DBExecValue(*m_conn, QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9151, 1)"), {}, first.get());
    QString secondError;
    // The second user has a connection and a transaction of his own. The exception is caught
    // inside the thread, because one that leaves a thread function ends the whole program; its
    // text is handed out instead.
    std::thread second([&] {
        try {
            auto tr = CreateWriteTransaction(*m_other);
            DBExecValue(*m_other, QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9152, 1)"), {},
                        tr.get());
            tr->commit();
        } catch (const std::exception& e) {
            secondError = QString::fromUtf8(e.what());
        }
    });
    // Joined before the first commits: the second must fail while the first is still open. If it
    // waited for that commit instead, the test would hang here. After the join the error text can
    // be read without a lock.
    second.join();
    first->commit();
    EXPECT_FALSE(secondError.isEmpty());
    // One bill is posted and the other is still open, so the unit was sold once.
    EXPECT_EQ(other(QStringLiteral("select list(ID || ':' || DOC_STATE, ',') from (select ID, DOC_STATE from "
                                   "JOR_BILL_OUT where ID in (9151, 9152) order by ID)"))
                  .toString(),
              QStringLiteral("9151:1,9152:0"));
    EXPECT_EQ(stock(9101), 0.0);
    // Once the first has committed, the second is refused by the rest itself.
    const QString refused = failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9152, 1)"));
    EXPECT_TRUE(refused.contains(QStringLiteral("goodsnotenough"))) << refused.toStdString();
    EXPECT_EQ(stock(9101), 0.0);
}

TEST_F(GoodsOutDatabase, AGoodsWrittenOffByHandPostsExactlyTheBatchesChosenForItsLine)
{
    buy(9117, 9102, 3, 100, QStringLiteral("2026-03-01 09:00:00"));
    buy(9118, 9102, 3, 130, QStringLiteral("2026-03-02 09:00:00"));
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9161, 9101, "
                       "'9161', '2026-03-03 10:00:00', 5600)"));
    // The stock holds six units of this goods, yet posting is refused, because no batch has been
    // chosen for the line.
    run(QStringLiteral("insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, PRICE_BASE) values (91611, 9161, "
                       "9102, 2, 150, 160)"));
    EXPECT_TRUE(failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9161, 1)"))
                    .contains(QStringLiteral("batchesnotchosen")));
    // The newer batch, chosen by hand: the line's count and sums follow the choice.
    run(QStringLiteral(
        "execute procedure Z$JOR_BILL_OUT_DT_INC(1, 1, 91611, 9161, 9102, 9118, 5600, 2, 160, 150, 130)"));
    // The same choice again asks for two units where the first left 3 - 2 = 1, so a choice takes
    // from the batch's rest while the bill is still open.
    EXPECT_TRUE(
        failure(QStringLiteral("execute procedure Z$JOR_BILL_OUT_DT_INC(1, 1, 91611, 9161, 9102, 9118, 5600, 2, "
                               "160, 150, 130)"))
            .contains(QStringLiteral("batchrestless")));
    // The sums follow the count of 2: 2 x 150 = 300 and 2 x 160 = 320, with the cost of 130 from
    // batch 9118. The refused second choice has added nothing.
    EXPECT_EQ(other(QStringLiteral("select CNT || ' ' || ROW_SUM || ' ' || SUM_BASE || ' ' || COST_PRICE from "
                                   "JOR_BILL_OUT_DT where ID = 91611"))
                  .toString(),
              QStringLiteral("2.0000 300.0000 320.0000 130.000000"));
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9161, 1)"));
    // Posting takes nothing more from the batches, as the choice already had; it is the stock that
    // now falls from 6 to 4.
    EXPECT_EQ(rests(9102), QStringLiteral("9117:3,9118:1"));
    EXPECT_EQ(stock(9102), 4.0);
    // Unposting keeps the choice; removing it empties the line.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_OUT', 9161, 0)"));
    EXPECT_EQ(stock(9102), 6.0);
    // With the choice kept on an open bill the two figures differ: the stock is 6 again, while the
    // batches show 3 + 1.
    EXPECT_EQ(rests(9102), QStringLiteral("9117:3,9118:1"));
    // There is one choice in the table, so the first row is the right one. Removing it gives 9118
    // its two units back and leaves the line in place with a count of 0.
    run(QStringLiteral("execute procedure Z$JOR_BILL_OUT_DT_DEC(1, 1, ?)"),
        {other(QStringLiteral("select first 1 ID from REG_GOODS_BATCHES_OUT"))});
    EXPECT_EQ(rests(9102), QStringLiteral("9117:3,9118:3"));
    EXPECT_EQ(other(QStringLiteral("select CNT from JOR_BILL_OUT_DT where ID = 91611")).toDouble(), 0.0);
}

} // namespace
