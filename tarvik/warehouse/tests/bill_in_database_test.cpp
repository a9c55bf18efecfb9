// The database side of incoming bills: posting in triggers (through SET_DOC_STATE and by a
// plain update), batches and stock, the guard of posted bills and used batches, the sums
// and pay state, the list's pay-state marker.
#include "tarvik/warehouse/tests/bill_in_fixture.h"

using namespace tarvik;
using namespace tarvik::test;

namespace {

using BillInDatabase = BillInTest;

// Posts the same bill twice, first through the procedure and, after unposting, by a bare update of
// DOC_STATE. Both must have the same effect, which shows that the work hangs on the change of
// state and not on the procedure.
TEST_F(BillInDatabase, PostingThroughTheStateProcedureAndByAPlainUpdateLaysDownBatchesAndStock)
{
    // Stock is compared with this starting value, so the test does not depend on what the fixture
    // has already laid in.
    const double before = stock(5601);
    // Each line is goods, count and price. The bill is made open, and an open bill has no batches
    // yet.
    makeBill(871, {{5601, 3, 12}, {5602, 2, 6}});
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES where DOC_ID = 871")).toInt(), 0);

    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_IN', 871, 1)"));
    EXPECT_EQ(stock(5601), before + 3);
    // One batch per line, and 3 + 2 pieces make 5; the text also pins the four decimals of the
    // count.
    EXPECT_EQ(other(QStringLiteral("select count(*) || ' ' || sum(CNT) from REG_GOODS_BATCHES where DOC_ID = 871"))
                  .toString(),
              QStringLiteral("2 5.0000"));
    // The purchase is the goods' incoming price now.
    EXPECT_EQ(other(QStringLiteral("select PRICE from DIC_GOODS_PRICES where GOODS_ID = 5601")).toDouble(), 12.0);

    // Unposting must take back both the stock and the batches, or the second posting below would
    // count twice.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_IN', 871, 0)"));
    EXPECT_EQ(stock(5601), before);
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES where DOC_ID = 871")).toInt(), 0);

    run(QStringLiteral("update JOR_BILL_IN set DOC_STATE = 1 where ID = 871"));
    EXPECT_EQ(stock(5601), before + 3);
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES where DOC_ID = 871")).toInt(), 2);
}

// Follows three lines of one goods in different units through posting, then a return of the same
// goods, and last the unposting of the first bill while the return stays posted.
TEST_F(BillInDatabase, PostingCountsEachLineInTheBaseUnitAndThePurchasesLastPricedLineIsTheIncomingPrice)
{
    run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE) values (8791, 5600, 'Juice', "
                       "5600, 1)"));
    run(QStringLiteral("insert into DIC_UNIT (ID, NAME) values (8791, 'box')"));
    // One box holds 6 base units, so posting multiplies the count by 6 and divides the price by 6.
    run(QStringLiteral("insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (8791, 8791, 8791, 6)"));
    // Adds a line for goods 8791 with the same price and sum with and without tax. The bill's id
    // comes first and the line's own id second.
    auto line = [&](qlonglong bill, qlonglong line, qlonglong unit, double cnt, double price) {
        run(QStringLiteral("insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE_WITH_TAX, PRICE, "
                           "SUM_WITH_TAX, ROW_SUM) values (?, ?, 8791, ?, ?, ?, ?, ?, ?)"),
            {id(line), id(bill), id(unit), cnt, price, price, cnt * price, cnt * price});
    };
    // Made without lines, because the lines need units that the helper above sets.
    makeBill(8791, {});
    line(8791, 87911, 5600, 3, 9);   // 3 in the base unit at 9
    line(8791, 87912, 8791, 2, 60);  // 2 boxes of 6 at 60 a box: 12 at 10, the last line with a price
    line(8791, 87913, 5601, 1, 0);   // a unit the goods does not list counts as its base unit
    const double before = stock(8791);
    // The rows are sorted in the inner select, so the joined text has a fixed order to compare
    // with.
    const QString batches = QStringLiteral(
        "select list(CNT || '@' || PRICE, ' ') from (select CNT, PRICE from REG_GOODS_BATCHES where DOC_TYPE = 1 "
        "and DOC_ID = ? order by BATCH_ID)");

    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_IN', 8791, 1)"));
    EXPECT_EQ(other(batches, {id(8791)}).toString(),
              QStringLiteral("3.0000@9.000000 12.0000@10.000000 1.0000@0.000000"));
    // 3 + 12 + 1 base units from the three lines.
    EXPECT_EQ(stock(8791), before + 16);
    // The last line has price 0 and does not count, so the box line gives the incoming price: 60 /
    // 6 = 10.
    EXPECT_EQ(other(QStringLiteral("select PRICE from DIC_GOODS_PRICES where GOODS_ID = 8791")).toDouble(), 10.0);

    // A return lays its goods down at the price it names but leaves the incoming price.
    makeBill(8792, {});
    // The mark is set while the bill is still open, so that posting already sees a return.
    run(QStringLiteral("update JOR_BILL_IN set IS_RETURN = 1 where ID = 8792"));
    line(8792, 87921, 5600, 4, 50);
    run(QStringLiteral("update JOR_BILL_IN set DOC_STATE = 1 where ID = 8792"));
    // The 16 of the first bill and the 4 returned.
    EXPECT_EQ(stock(8791), before + 20);
    // The return names 50, yet the incoming price stays at the 10 of the purchase.
    EXPECT_EQ(other(QStringLiteral("select PRICE from DIC_GOODS_PRICES where GOODS_ID = 8791")).toDouble(), 10.0);

    // Unposting takes back exactly what posting laid down.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_IN', 8791, 0)"));
    // 20 less the first bill's 16 leaves the 4 of the return, which unposting another bill must
    // not touch.
    EXPECT_EQ(stock(8791), before + 4);
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES where DOC_TYPE = 1 and DOC_ID = 8791"))
                  .toInt(),
              0);
}

// Checks two guards in turn: a posted bill refuses changes to its lines and its own deletion, and
// a bill whose batch has been drawn from refuses to be unposted.
TEST_F(BillInDatabase, APostedBillKeepsItsLinesAndABatchTakenFromKeepsTheBillPosted)
{
    // The last argument has the bill posted, which the refusals below rely on.
    makeBill(872, {{5601, 3, 12}}, 1);
    // The error text is searched for the message's key, so a statement failing for some other
    // reason does not pass as the guard.
    EXPECT_TRUE(failure(QStringLiteral("update JOR_BILL_IN_DT set CNT = 5 where HD_ID = 872"))
                    .contains(QStringLiteral("billinisposted")));
    EXPECT_TRUE(failure(QStringLiteral("insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT) values (8729, 872, "
                                       "5602, 1)"))
                    .contains(QStringLiteral("billinisposted")));
    EXPECT_TRUE(failure(QStringLiteral("delete from JOR_BILL_IN where ID = 872")).contains(QStringLiteral("billinisposted")));
    // A bill is made open.
    EXPECT_TRUE(failure(QStringLiteral("insert into JOR_BILL_IN (ID, DOC_STATE, SUBDIVISION_ID) values (8799, 1, 5600)"))
                    .contains(QStringLiteral("billinpostedinsert")));

    // Asked before and after the sale, so the 1 below can only come from the piece taken out.
    EXPECT_EQ(other(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(872, 1)")).toInt(), 0);
    // A sale took one piece from the bill's batch.
    run(QStringLiteral("insert into REG_GOODS_BATCHES_OUT (ID, BATCH_ID, FOR_DOC_TYPE, CNT, DATE_TIME) values (1, "
                       "8721, 0, 1, '2026-03-02 10:00:00')"));
    EXPECT_EQ(other(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(872, 1)")).toInt(), 1);
    const QString refused = failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_BILL_IN', 872, 0)"));
    EXPECT_TRUE(refused.contains(QStringLiteral("billinbatchused"))) << refused.toStdString();
    // The refusal must leave the bill as it was, still posted.
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_BILL_IN where ID = 872")).toInt(), 1);
    // The batch held 3 and the sale took 1, so 2 are left on the day after the sale.
    EXPECT_EQ(other(QStringLiteral("select sum(CNTT) from RP_GET_GOOD_LEAVS('2026-03-03', 5601, 5600) where BATCH_ID "
                                   "= 8721"))
                  .toDouble(),
              2.0);
}

// The first part adds up line sums with four decimals; the second pays two bills and reads their
// pay state from the list, with and without filters.
TEST_F(BillInDatabase, SumsStayInTenThousandthsAndThePayStateFollowsTheMoneyLines)
{
    run(QStringLiteral("insert into JOR_BILL_IN (ID, GRP_ID, DATE_TIME, SUBDIVISION_ID, IS_TAX_IN) values (873, 8701, '2026-02-01', 5600, 1)"));
    // The second line adds only 0.0001, the smallest step, so a sum rounded to cents anywhere
    // would show.
    run(QStringLiteral("insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, SUM_WITH_TAX, ROW_SUM, SUM_TAX) values "
                       "(8731, 873, 5601, 1, 12.3456, 10.288, 2.0576)"));
    run(QStringLiteral("insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, SUM_WITH_TAX, ROW_SUM, SUM_TAX) values "
                       "(8732, 873, 5602, 1, 0.0001, 0.0001, 0)"));
    // Compared as text, so the decimals must match exactly: 12.3456 + 0.0001 = 12.3457 and 10.288
    // + 0.0001 = 10.2881, while the tax stays 2.0576.
    EXPECT_EQ(other(QStringLiteral("select cast(DOC_SUM as varchar(30)) || ' ' || cast(SUM_WITHOUT_TAX as "
                                   "varchar(30)) || ' ' || cast(SUM_TAX as varchar(30)) from JOR_BILL_IN where ID = 873"))
                  .toString(),
              QStringLiteral("12.3457 10.2881 2.0576"));
    makeBill(874, {{5601, 1, 5}});
    // Gives the group's bills under a filter as id:state pairs, in the order the procedure returns
    // them.
    auto listed = [&](const QString& filter) {
        TParams column;
        DBSelectColumn(*m_other, QStringLiteral("select R_ID || ':' || PAY_TYPE from Z$JOR_BILL_IN_S(8701, ?)"),
                       {filter}, column);
        QStringList ids;
        for (const QVariant& v : column)
            ids << v.toString();
        return ids.join(u',');
    };
    // No money lines yet, so both bills are in state 0.
    EXPECT_EQ(listed(QString()), QStringLiteral("873:0,874:0"));
    // One bank document pays 5 towards each bill. That is part of the 12.3457 of bill 873, which
    // becomes 1, and all of the 5 of bill 874, which becomes 2.
    run(QStringLiteral("insert into JOR_BANK (ID, GRP_ID, DOC_STATE, DOC_TYPE_ID, DOC_SUM) values (8731, 0, 0, 1, 5)"));
    run(QStringLiteral("insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, BILL_IN_ID, SUM_ROW) values (8731, 8731, 2, "
                       "873, 5)"));
    run(QStringLiteral("insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, BILL_IN_ID, SUM_ROW) values (8732, 8731, 2, "
                       "874, 5)"));
    EXPECT_EQ(listed(QString()), QStringLiteral("873:1,874:2"));
    EXPECT_EQ(listed(QStringLiteral("[PAY_TYPE = 2] ")), QStringLiteral("874:2"));
    // The marker can be followed by an ordinary condition, and a bill must meet both.
    EXPECT_EQ(listed(QStringLiteral("[PAY_TYPE = 1] H.NUM is null")), QStringLiteral("873:1"));
    // Both bills have had money by now, so none is left in state 0.
    EXPECT_EQ(listed(QStringLiteral("[PAY_TYPE = 0] ")), QString());
    // The journal's own period lists what the same conditions written otherwise list, the
    // markers before it kept.
    const struct {
        // Each row has the period as the journal writes it, the same condition written otherwise
        // and the bills expected from both. Dates are day.month.year and the upper bound is left
        // out. Bill 873 is of 1 February, so it falls within 01.02 to 02.02; the last row runs
        // from 2 February to before 1 March and finds neither bill.
        const char* period;
        const char* otherwise;
        const char* expected;
    } periods[] = {
        {" (DATE_TIME >= '01.02.2026') and  (DATE_TIME < '02.02.2026')",
         "DATE_TIME >= '01.02.2026' and DATE_TIME < '02.02.2026'", "873:1"},
        {" (DATE_TIME >= '01.02.2026') and  (DATE_TIME < '02.03.2026')",
         "DATE_TIME >= '01.02.2026' and DATE_TIME < '02.03.2026'", "873:1,874:2"},
        {"[PAY_TYPE = 2]  (DATE_TIME >= '01.02.2026') and  (DATE_TIME < '02.03.2026')",
         "[PAY_TYPE = 2] DATE_TIME >= '01.02.2026' and DATE_TIME < '02.03.2026'", "874:2"},
        {" (DATE_TIME >= '02.02.2026') and  (DATE_TIME < '01.03.2026')",
         "DATE_TIME >= '02.02.2026' and DATE_TIME < '01.03.2026'", ""},
    };
    // The filter text is printed with a failure, to tell which row and which wording broke.
    for (const auto& p : periods) {
        EXPECT_EQ(listed(QString::fromLatin1(p.period)), QString::fromLatin1(p.expected)) << p.period;
        EXPECT_EQ(listed(QString::fromLatin1(p.otherwise)), QString::fromLatin1(p.expected)) << p.otherwise;
    }
    // What is left to pay: 12.3457 - 5 = 7.3457.
    EXPECT_EQ(other(QStringLiteral("select cast(REST_SUM as varchar(30)) from JOR_BILL_IN_PAY_STATE(873)")).toString(),
              QStringLiteral("7.3457"));
    // Anything but the three states is no marker, and the rest is a checked condition.
    EXPECT_THROW(listed(QStringLiteral("[PAY_TYPE = 1 or 1=1] ")), std::exception);
    // A valid marker does not open the way for what follows it: a condition with a select inside
    // is refused.
    EXPECT_THROW(listed(QStringLiteral("[PAY_TYPE = 1] ID in (select ID from SEC_USERS)")), std::exception);
}

// Reads the proposed prices of a posted purchase's goods, writes them with different choices and
// checks which prices arise, when other connections see them, and what posting a row again does.
TEST_F(BillInDatabase, TheOutPriceRowsOfABillOfThreeGoodsWriteTheChosenPricesAndOnlyThose)
{
    // The shop's price group marks purchases up by 25 %.
    run(QStringLiteral("update DIC_PRICE_LIST_GRP set INC_PERCENT = 25 where ID = 5601"));
    // Purchase prices are 30 for milk, 20 for bread and 400 for cheese; the percentages below are
    // counted from them.
    makeBill(885, {{5601, 10, 30}, {5602, 10, 20}, {5603, 2, 400}});
    // The price rows already there are counted, so the checks below look only at what the calls
    // add.
    const int pricesBefore = other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT")).toInt();
    auto tr = CreateWriteTransaction(*m_conn);
    TResults rows;
    // Sorted by goods, so the rows can be addressed by number below: 0 is milk, 1 bread and 2
    // cheese.
    DBSelectRows(*m_conn,
                 QStringLiteral("select ID, GOODS_ID, CURR_OUT_PRICE, CURR_PERCENT, NEW_PERCENT, OUT_PRICE_NEW, "
                                "IS_CAN_OVERPRICE from Z$AUTO_CALC_OUT_PRICES_S(0, 885) order by GOODS_ID"),
                 {}, rows, tr.get());
    ASSERT_EQ(rows.size(), 3);
    // Worked for milk: the current 38.9 over the purchase price of 30 is a markup of 29.67 %, and
    // 25 % gives 30 * 1.25 = 37.5. Cheese goes from 420, a markup of 5 %, up to 500, and is the
    // one row whose proposal lies above the current price.
    QStringList proposed;
    for (const auto& r : rows)
        proposed << QStringLiteral("%1:%2/%3->%4/%5 %6")
                        .arg(r[1].toString(), QString::number(r[2].toDouble()), QString::number(r[3].toDouble()),
                             QString::number(r[4].toDouble()), QString::number(r[5].toDouble()), r[6].toString());
    // Current price and markup over the purchase, the proposal, and whether it may go below.
    EXPECT_EQ(proposed, (QStringList{QStringLiteral("5601:38.9/29.67->25/37.5 0"), QStringLiteral("5602:27.5/37.5->25/25 0"),
                                     QStringLiteral("5603:420/5->25/500 1")}));
    // The arguments are the row's id, the markup, the price and two flags; the fixed date is the
    // one the new price starts from, and the check below finds the rows by it.
    const QString update = QStringLiteral(
        "execute procedure Z$AUTO_CALC_OUT_PRICES_U(?, ?, ?, ?, ?, '2026-03-02 08:00:00')");
    // Milk may go down; bread is left out; cheese gets a markup of 30 %.
    DBExecValue(*m_conn, update, {rows[0][0], 25.0, 37.5, 1, 1}, tr.get());
    DBExecValue(*m_conn, update, {rows[1][0], 25.0, 25.0, 0, 0}, tr.get());
    // The markup and the price disagree on purpose of the check: the price written is 400 * 1.30 =
    // 520, not the 500 passed.
    DBExecValue(*m_conn, update, {rows[2][0], 30.0, 500.0, 1, 1}, tr.get());
    // Nothing shows before the dialog's transaction ends.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT")).toInt(), pricesBefore);
    tr->commit();
    // Milk and cheese add one price each; bread adds none.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT")).toInt(), pricesBefore + 2);
    EXPECT_EQ(other(QStringLiteral("select list(HD_ID || ':' || PRICE, ',') from (select HD_ID, PRICE from "
                                   "DIC_PRICE_LIST_DT where DATE_FROM = '2026-03-02 08:00:00' order by HD_ID)"))
                  .toString(),
              QStringLiteral("5601:37.500000,5603:520.000000"));
    // A price from a date past is the current one now.
    EXPECT_EQ(other(QStringLiteral("select PRICE from DIC_PRICE_LIST_PRICE_OF(5603, null)")).toDouble(), 520.0);
    // Bread was left out and keeps its old price.
    EXPECT_EQ(other(QStringLiteral("select PRICE from DIC_PRICE_LIST_PRICE_OF(5602, null)")).toDouble(), 27.5);
    // A row posted again withdraws the price it wrote before: one dated price per row.
    run(QStringLiteral("execute procedure Z$AUTO_CALC_OUT_PRICES_U(?, 30, 520, 0, 1, '2026-03-02 08:00:00')"),
        {rows[2][0]});
    // Only the milk price is left of the two, because the call withdrew the cheese price and, with
    // 0 as its fourth argument, wrote no new one.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT")).toInt(), pricesBefore + 1);
    // With the 520 withdrawn, the earlier price of 420 holds again.
    EXPECT_EQ(other(QStringLiteral("select PRICE from DIC_PRICE_LIST_PRICE_OF(5603, null)")).toDouble(), 420.0);
}

} // namespace
