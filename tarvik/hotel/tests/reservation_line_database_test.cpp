// The database side of a reservation line: the stay's sums by the night prices of the
// room's category, its sale and the visit's tourist fee; payments, credit and group sums;
// the price types of a room; the guard of the client, the guests; the accommodation list,
// its move to another room and the sum set by hand; the sale applied to a hotel cheque.
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik::test;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

class ReservationLineDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_c->open();
        // A stay of three nights (1 March 14:00 to 4 March 12:00) of two adults and one on
        // an additional bed in the standard room 102 by the retail price of the demo's tariff
        // plan (1500.00 a night for two adults, 300.00 the additional adult), with a sale of 7.5 % and a visit whose tourist fee
        // is 1.5 % of what is due.
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, CREDIT_LIMIT) values (9301, 'Гість 9301', 'Гість', 500)");
        exec("insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values "
             "(9301, 0, 'Hotel 7.5', 0, current_date - 1, current_date + 1, 1)");
        exec("insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, TYPE_ID, SALE_PERCENT) values (9301, 9301, 'p', 1, "
             "0, 7.5)");
        exec("insert into DIC_VISIT (ID, GRP_ID, NAME, IS_TOURIST_FEE, TOURIST_TYPE_ID, TOURSIT_SUM_PERCENT, "
             "IS_USE_PERSON_CNT) "
             "values (9301, 0, 'Fee 1.5', 1, 0, 1.5, 1)");
        exec("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID) values "
             "(9301, 0, 'T-9301', '2026-02-20 10:00:00', 9301, 2, 9301)");
        exec("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, SALE_ID, "
             "VISIT_ID, "
             "CNT_ADULT, CNT_ADD_ADULT) values (9301, 9301, 1, 9301, 9301, 1, 9301, 9301, 2, 1)");
        exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values "
             "(9301, 9301, 8461, '2026-03-01 14:00:00', '2026-03-04 12:00:00', 0)");
    }
    tarvik::test::Rows exec(const char* sql, const QVariantList& params = {})
    {
        return run(*m_c, QString::fromUtf8(sql), params);
    }
    QVariantList row(const char* sql, const QVariantList& params = {})
    {
        const auto r = exec(sql, params);
        return r.empty() ? QVariantList() : r.front();
    }
    QString error(const char* sql, const QVariantList& params = {})
    {
        return errorOf(*m_c, QString::fromUtf8(sql), params);
    }
    static QString money(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_c;
};

TEST_F(ReservationLineDatabase, AStayOfThreeNightsWithASaleATouristFeeAndAPartPaymentIsSummedToTheKopeck)
{
    exec("execute procedure HT_ACCOM_CALC_EX(9301)");
    // 3 x (1500.00 + 300.00) = 5400.00; 7.5 % off = 405.00; due 4995.00; fee 1.5 % of it
    // = 74.925, 74.93.
    QVariantList sums = row("select SUM_, SUM_SALE, SUM_BASE, SUM_TT, CNT from Z$JOR_HT_RESERVATION_DT_SUM(9301)");
    ASSERT_EQ(sums.size(), 5);
    EXPECT_EQ(money(sums[0]), QStringLiteral("4995.00"));
    EXPECT_EQ(money(sums[1]), QStringLiteral("405.00"));
    EXPECT_EQ(money(sums[2]), QStringLiteral("5400.00"));
    EXPECT_EQ(money(sums[3]), QStringLiteral("74.93"));
    EXPECT_EQ(sums[4].toInt(), 3);

    // 1500.00 paid in cash for the line's hotel cheque, 100.00 of it given back.
    exec("insert into JOR_HT_CHECKS (ID, HD_ID, DOC_STATE, PAYER_TYPE_ID, PAYER_ID, SUMM) values (9301, 9301, 0, 2, "
         "9301, 4224.94)");
    exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CLIENT_ID, DOC_SUM) "
         "values (9301, 1, 0, 2, 9301, 9301, 1600)");
    exec("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, HT_CHECK_ID, SUM_ROW) values (9301, 9301, 1, 9301, 1600)");
    exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CLIENT_ID, DOC_SUM) "
         "values (9302, 1, 1, 2, 9301, 9301, 100)");
    exec("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, HT_CHECK_ID, SUM_ROW) values (9302, 9302, 1, 9301, 100)");
    // Money of another document kind is not the line's.
    exec("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (9303, 9301, 0, 9301, 77)");
    EXPECT_EQ(money(row("select sum(PAYED_SUM) from Z$JOR_HT_RESERVATION_DT_PAYS_S(9301)").value(0)),
              QStringLiteral("1500.00"));
    EXPECT_EQ(money(row("select SUM_BASE from HOTEL_GET_GROUP_SUM(9301, 1)").value(0)), QStringLiteral("5400.00"));

    // An open cheque does not weigh on the credit; once closed, what it leaves unpaid does:
    // the client's limit 500.00 - (4224.94 - 1500.00). The cash he paid went to the cheque,
    // so it is counted once, in what the cheque leaves unpaid, not again as his money.
    const QVariant open = row("select RESULT from GET_CONTR_AVALIBLE_CREDIT(2, 9301)").value(0);
    exec("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = 9301");
    const QVariant closed = row("select RESULT from GET_CONTR_AVALIBLE_CREDIT(2, 9301)").value(0);
    EXPECT_EQ(money(open), QStringLiteral("500.00"));
    EXPECT_EQ(money(closed), QStringLiteral("-2224.94"));
    EXPECT_EQ(money(row("select RESULT from GET_CONTR_AVALIBLE_CREDIT(0, 9399)").value(0)), QStringLiteral("0.00"));
}

TEST_F(ReservationLineDatabase, TheCalculationRefusesAStayWithoutAPriceOrWithMorePersonsThanTheRoomHolds)
{
    exec("update JOR_HT_RESERVATION_DT set CNT_ADULT = 3 where ID = 9301");
    EXPECT_TRUE(error("execute procedure HT_ACCOM_CALC_EX(9301)").contains(QStringLiteral("httoomanypersons")));
    exec("update JOR_HT_RESERVATION_DT set CNT_ADULT = 1, TYPE_PRICE_ID = null where ID = 9301");
    EXPECT_TRUE(error("execute procedure HT_ACCOM_CALC_EX(9301)").contains(QStringLiteral("httpnotexist")));
    // A place holds one person at the place's price: 3 x 700.00.
    exec("update JOR_HT_RESERVATION_DT set TYPE_PRICE_ID = 1, CNT_ADD_ADULT = 0, SALE_ID = null, VISIT_ID = null where "
         "ID = 9301");
    exec("update JOR_HT_ACCOM set TYPE_ID = 1 where ID = 9301");
    exec("execute procedure HT_ACCOM_CALC_EX(9301)");
    EXPECT_EQ(money(row("select SUMM from JOR_HT_ACCOM where ID = 9301").value(0)), QStringLiteral("2100.00"));

    // The price types of a room follow its category and the settlement type.
    EXPECT_EQ(row("select count(*), min(ID) from GET_HT_PRICE_TYPE_LIST(8461, current_timestamp, 1)"),
              (QVariantList{1, id(1)}));
    exec("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD) values (9301, 'Без цін', 2, 0)");
    exec("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, CATEG_ID) values (9301, 8460, '199', 9301)");
    EXPECT_EQ(row("select count(*) from GET_HT_PRICE_TYPE_LIST(9301, current_timestamp, 0)").value(0).toInt(), 0);
}

TEST_F(ReservationLineDatabase, AMoveEndsTheAccommodationAndGoesOnInTheOtherRoomWhenTheDateLiesWithinIt)
{
    exec("execute procedure HT_ACCOM_CALC_EX(9301)");
    struct {
        const char* date;
        const char* key;
    } cases[] = {{"2026-03-01 14:00:00", "htmovedateout"},
                 {"2026-03-05 10:00:00", "htmovedateout"},
                 {"2026-03-02 15:00:00", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(
            row("select * from JOR_HT_ACCOM_CAN_MOVE(9399, 9301, cast(? as timestamp))", {QString::fromLatin1(c.date)})
                .value(0)
                .toString(),
            QString::fromLatin1(c.key))
            << c.date;
    EXPECT_EQ(row("select * from JOR_HT_ACCOM_CAN_MOVE(9301, 9301, '2026-03-02 15:00:00')").value(0).toString(),
              QStringLiteral("htmovenoaccom"));

    // Room 101 is taken from the 2nd by another stay.
    exec("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, TYPE_PRICE_ID) values (9302, 9301, 1, 1)");
    exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values (9302, 9302, 8460, "
         "'2026-03-02 12:00:00', '2026-03-03 12:00:00')");
    EXPECT_TRUE(error("execute procedure Z$JOR_HT_ACCOM_M(9398, 9301, 8460, '2026-03-02 15:00:00')")
                    .contains(QStringLiteral("htroombusy")));
    exec("delete from JOR_HT_ACCOM where ID = 9302");

    exec("execute procedure Z$JOR_HT_ACCOM_M(9399, 9301, 8460, '2026-03-02 15:00:00')");
    EXPECT_EQ(row("select cast(DATE_STOP as varchar(30)), NIGHTS from JOR_HT_ACCOM where ID = 9301"),
              (QVariantList{QStringLiteral("2026-03-02 15:00:00.0000"), 1}));
    EXPECT_EQ(
        row("select PARENT_ID, ROOM_ID, cast(DATE_STOP as varchar(30)), NIGHTS from JOR_HT_ACCOM where ID = 9399"),
        (QVariantList{id(9301), id(8460), QStringLiteral("2026-03-04 12:00:00.0000"), 2}));
    EXPECT_EQ(money(row("select SUM_BASE from Z$JOR_HT_RESERVATION_DT_SUM(9301)").value(0)), QStringLiteral("5400.00"));

    // The list of one line, of the whole reservation, and a filter that is not a line.
    EXPECT_EQ(row("select count(*) from Z$JOR_HT_ACCOM_S(9301, 'ID = 9301')").value(0).toInt(), 2);
    exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values (9302, 9302, 8461, "
         "'2026-04-02 12:00:00', '2026-04-03 12:00:00')");
    EXPECT_EQ(row("select count(*) from Z$JOR_HT_ACCOM_S(9301, '')").value(0).toInt(), 3);
    EXPECT_TRUE(error("select count(*) from Z$JOR_HT_ACCOM_S(9301, 'ID = 1 or 1=1')").length() > 0);
    EXPECT_TRUE(
        error("select count(*) from Z$JOR_HT_ACCOM_S(9301, 'NAME = 1')").contains(QStringLiteral("wrongfilter")));
}

TEST_F(ReservationLineDatabase, TheClientsChequesTheGuestsTheHandSumAndTheSaleOfACheque)
{
    exec("execute procedure HT_ACCOM_CALC_EX(9301)");
    EXPECT_EQ(row("select RESULT from HT_RESERV_CHECK_CLIENT_CHECKS(9301, 9301)").value(0).toInt(), 0);
    exec("insert into JOR_CHECKS (ID, NUM, CLIENT_ID, JOR_HT_RESERV_DT_ID) values (9301, 'R-1', 9301, 9301)");
    EXPECT_EQ(row("select RESULT from HT_RESERV_CHECK_CLIENT_CHECKS(9301, 9301)").value(0).toInt(), 1);
    exec("delete from JOR_CHECKS where ID = 9301");
    exec("insert into JOR_HT_CHECKS (ID, HD_ID, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values (9301, 9301, 0, 2, 9301)");
    EXPECT_EQ(row("select RESULT from HT_RESERV_CHECK_CLIENT_CHECKS(9301, 9301)").value(0).toInt(), 1);

    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (9302, 'Друга гостя')");
    exec("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9301, 9301, 9302)");
    EXPECT_EQ(row("select CLIENT_ID, NAME, STATE_HID from Z$JOR_HT_RESERV_GUEST_S(9301)"),
              (QVariantList{id(9302), QStringLiteral("Друга гостя"), 0}));

    // A sum by hand: the sale becomes what the price leaves; 0 goes back to the computed one.
    EXPECT_EQ(row("select CAN_CHANGE from CK_HAND_CHANGE_ACCOM_SUMM(9301)").value(0).toInt(), 1);
    exec("execute procedure HT_HAND_CHANGE_ACCOM_SUMM(9301, 4000, 1)");
    const QVariantList hand = row("select SUM_, SUM_SALE from Z$JOR_HT_RESERVATION_DT_SUM(9301)");
    EXPECT_EQ(money(hand.value(0)) + QLatin1Char(' ') + money(hand.value(1)), QStringLiteral("4000.00 1400.00"));
    exec("execute procedure HT_HAND_CHANGE_ACCOM_SUMM(9301, 0, 0)");
    EXPECT_EQ(money(row("select SUM_ from Z$JOR_HT_RESERVATION_DT_SUM(9301)").value(0)), QStringLiteral("4995.00"));

    // The line's sale on the cheque's accommodation lines, not on its services.
    exec("insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID, BASE_SUM, SUM_) values (9301, 9301, 9301, 4500, 4500)");
    exec("insert into JOR_HT_CHECKS_DT (ID, HD_ID, BASE_SUM, SUM_) values (9302, 9301, 100, 100)");
    exec("execute procedure APPLY_SALES_TO_HT_CHEQUE(9301, null)");
    const QVariantList line = row("select DISC_SUM, SUM_ from JOR_HT_CHECKS_DT where ID = 9301");
    EXPECT_EQ(money(line.value(0)) + QLatin1Char(' ') + money(line.value(1)), QStringLiteral("-337.50 4162.50"));
    EXPECT_EQ(money(row("select SUMM from JOR_HT_CHECKS where ID = 9301").value(0)), QStringLiteral("4262.50"));
    exec("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = 9301");
    EXPECT_EQ(row("select CAN_CHANGE from CK_HAND_CHANGE_ACCOM_SUMM(9301)").value(0).toInt(), 0);
    const auto sales = exec("select ID from HOTEL_GET_AVAILABLE_SALES(null)");
    EXPECT_TRUE(
        std::any_of(sales.begin(), sales.end(), [](const QVariantList& r) { return r.value(0).toLongLong() == 9301; }));
}

} // namespace

TEST_F(ReservationLineDatabase, EachNightIsPricedByTheTariffPlanThatHoldsItsDay)
{
    // A category of its own: every day 2000.00, at weekends 2600.00, and from Sunday
    // 7 March a new plan of 2200.00 for every day. Friday 5 March to Monday 8 March.
    exec("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (9302, 'Plan', 2, 0, 0, "
         "0)");
    exec("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, CATEG_ID) values (9302, 0, '930', 9302)");
    for (const auto& [plan, start, days, price] : std::vector<std::tuple<int, const char*, int, int>>{
             {9302, "2027-01-01", 127, 2000}, {9303, "2027-01-01", 32 + 64, 2600}, {9304, "2027-03-07", 127, 2200}}) {
        exec("insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID) values (:ID, 0, :D, :W, 1)",
             {plan, QString::fromLatin1(start), days});
        exec("insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (:ID, :ID2, 9302)", {plan, plan});
        exec("insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, CNT_ADULT, PRICE) values (:ID, :H, 0, 2, :P)",
             {plan, plan, price});
    }
    exec("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, CNT_ADULT) values "
         "(9302, 9301, 1, 9301, 9301, 1, 2)");
    exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values "
         "(9302, 9302, 9302, '2027-03-05 14:00:00', '2027-03-08 12:00:00', 0)");
    exec("execute procedure HT_ACCOM_CALC_EX(9302)");
    EXPECT_EQ(money(row("select SUMM_BASE from JOR_HT_ACCOM where ID = 9302").value(0)), QStringLiteral("6800.00"))
        << "2000.00 + 2600.00 + 2200.00";
    EXPECT_EQ(row("select count(*) from GET_HT_PRICE_TYPE_LIST(9302, '2027-03-05 14:00:00', 0) where ID = 1")
                  .value(0)
                  .toInt(),
              1);
    // Before the plans begin, or by the place, nothing prices the room.
    EXPECT_EQ(row("select count(*) from GET_HT_PRICE_TYPE_LIST(9302, '2026-12-31 14:00:00', 0)").value(0).toInt(), 0);
    EXPECT_EQ(row("select count(*) from GET_HT_PRICE_TYPE_LIST(9302, '2027-03-05 14:00:00', 1)").value(0).toInt(), 0);
    exec("update JOR_HT_ACCOM set DATE_START = '2026-12-31 14:00:00' where ID = 9302");
    EXPECT_TRUE(error("execute procedure HT_ACCOM_CALC_EX(9302)").contains(QStringLiteral("httpnotexist")));
}
