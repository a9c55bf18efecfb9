/*
 * Pins how the message structs turn text fields into numbers, with no XML involved: amounts become
 * integers and occupancies, guests and rooms are counted from lists. Each test fills a struct
 * directly and asks its accessors, so a failure here points at the accessors and not at the
 * decoder. Text that cannot be read as a number yields zero or is skipped instead of raising an
 * error.
 */
#include "tarvik/hotel/travel_line_messages.h"

#include <gtest/gtest.h>

using namespace tarvik::hotel;

TEST(ChannelManagerMoney, TextToCurrencyTakesPointOrCommaAndRefusesAThousandsSeparator)
{
    // One unit is 10000, so 150.5 gives 1505000. The smallest case, 0.00005, is half a step and
    // must round up to 1.
    const struct {
        const char* text;
        Money expected;
    } cases[] = {
        {"150.5", 1505000},  {"150,5", 1505000}, {"99,90", 999000},   {"1,500.50", 0}, {"1.500,50", 0},
        {"", 0},             {"слово", 0},       {"12abc", 0},        {"-7.25", -72500}, {" 42 ", 420000},
        {"0.00005", 1},      {"3", 30000},       {"1e3", 0},          {".", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToCurrency(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(ChannelManagerMessages, RoomTypeCountsOccupanciesAndRoomsOfItsKind)
{
    TRoomType empty;
    EXPECT_EQ(empty.GetMaxOccupancy(), 1);
    EXPECT_EQ(empty.GetMinOccupancy(), 1);
    EXPECT_EQ(empty.GetChildCnt(), 0);
    EXPECT_EQ(empty.GetQuantity(), 0);

    TRoomType rt;
    // The third row has unreadable occupancies but still counts as the one child row. The second
    // shows that a lower age of 0 alone does not make a child row.
    rt.ListOccupancy = {{"2", "2", "", "", ""}, {"3", "3", "0", "", ""}, {"x", "много", "0", "12", "B"}};
    EXPECT_EQ(rt.GetMaxOccupancy(), 3);
    EXPECT_EQ(rt.GetMinOccupancy(), 1) << "values above 1 never raise the minimum";
    EXPECT_EQ(rt.GetChildCnt(), 1);
    rt.ListOccupancy.push_back({"0", "", "", "", ""});
    EXPECT_EQ(rt.GetMinOccupancy(), 0);

    // Rooms come from the rows coded 91: 4 plus an unreadable quantity stays 4, and the 9 under
    // code 12 is ignored.
    rt.ListAmenitie = {{"12", "9", "Wi-Fi"}, {"91", "4", ""}, {"91", "багато", ""}};
    EXPECT_EQ(rt.GetQuantity(), 4);
    rt.ListAmenitie = {{"12", "9", "Wi-Fi"}};
    EXPECT_EQ(rt.GetQuantity(), 0);
}

TEST(ChannelManagerMessages, GuestCountsCountEntriesNotTheirCounts)
{
    TReservRoomStay stay;
    // ChildBandExtraBed with count 3 still adds one, and the lower-case adultbed matches nothing.
    stay.GuestCountList = {{"AdultBed", "", "2"},          {"AdultExtraBed", "", "1"}, {"ChildBandBed", "", "1"},
                           {"ChildBandExtraBed", "", "3"}, {"ChildBandWithoutBed", "", "1"},
                           {"ChildBandWithoutBed", "", "1"}, {"adultbed", "", "1"}};
    EXPECT_EQ(stay.GetAdultMainCnt(), 1);
    EXPECT_EQ(stay.GetAdultAddCnt(), 1);
    EXPECT_EQ(stay.GetChildMainCnt(), 1);
    EXPECT_EQ(stay.GetChildAddCnt(), 1);
    EXPECT_EQ(stay.GetChildFreeCnt(), 2);
}

TEST(ChannelManagerMessages, SumsReadEveryAmountAndCountABadOneAsZero)
{
    TReservRoomStay a;
    // 10005000 + 0 + 4995000 makes 15000000; the 200 of the second stay then lifts the list to
    // 17000000.
    a.RoomRateList = {{"", "", "", "1000.50"}, {"", "", "", "1,500.50"}, {"", "", "", "499,5"}};
    TReservRoomStay b;
    b.RoomRateList = {{"", "", "", "200"}};
    EXPECT_EQ(a.GetAmountSum(), 15000000);
    TReservRoomStayList list;
    list.push_back(a);
    list.push_back(b);
    EXPECT_EQ(list.GetSumAmount(), 17000000);

    THotelReservation r;
    r.Amount = QStringLiteral("250,75");
    EXPECT_EQ(r.GetSumAmount(), 2507500);

    TServiceRS s;
    s.Sum = QStringLiteral("12,3456");
    EXPECT_EQ(s.GetSum(), 123456);
    s.Sum = QStringLiteral("0.5");
    EXPECT_EQ(s.GetSum(), 5000);
    s.Sum = QStringLiteral("не число");
    EXPECT_EQ(s.GetSum(), 0);
}

TEST(ChannelManagerMessages, BaseAmountsAnswerWhetherAGuestCountOrAnAgeBandIsSet)
{
    TBaseRateAmountList list;
    list.push_back({"1000", "02", "", "", "", ""});
    EXPECT_FALSE(list.AlreadySetAdultCnt(2)) << "the text 02 is not 2";
    list.push_back({"1000", "2", "", "", "", ""});
    EXPECT_TRUE(list.AlreadySetAdultCnt(2));
    EXPECT_FALSE(list.AlreadySetAdultCnt(3));
    list.push_back({"0", "", "0", "6", "", ""});
    EXPECT_TRUE(list.AlreadySetChildPriceZero(QStringLiteral("0"), QStringLiteral("6")));
    EXPECT_FALSE(list.AlreadySetChildPriceZero(QStringLiteral("0"), QStringLiteral("5")));
}
