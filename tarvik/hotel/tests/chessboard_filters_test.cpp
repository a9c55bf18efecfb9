// The texts the room chessboard hands to its stored selects and the text of its bars,
// written out by hand from what the desk asks for.
#include "tarvik/hotel/chessboard_filters.h"

#include <gtest/gtest.h>

#include <ostream>

// Compares the chessboard's generated texts, character by character, with literals, so spacing,
// bracketing and the order of conditions all count. The builders get plain values and no database
// is opened: one test covers the room filter and select, one the widened period and its stay
// filter, and one the caption and images of a bar made from a row map. PrintTo lets a failed
// comparison show a QString as readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tarvik {
namespace {

TEST(ChessboardFilters, RoomsFilterKeepsNumericFloorsAndQuotesNames)
{
    struct Case {
        ChessRoomFilter in;
        QString out;
    };
    ChessRoomFilter floors;
    // The entry that is not a number is dropped and the rest are kept, giving (1, 3).
    floors.floors = QStringLiteral("1, x, 3");
    ChessRoomFilter names;
    // Blanks around a name are trimmed and an apostrophe is doubled, so O'Hara stays inside its
    // SQL literal.
    names.rooms = QStringLiteral(" 101 ,O'Hara");
    ChessRoomFilter lists;
    lists.categories = {7, 9};
    // The count in the having clause is the length of this list: with three features asked for, a
    // room must match all three, not just one.
    lists.features = {3, 4, 5};
    ChessRoomFilter both;
    both.freeOnly = true;
    // The overlap test is strict at both ends: a stay ending exactly at 01.03.2026 or starting
    // exactly at 05.03.2026 leaves the room free. An actual departure, where there is one,
    // replaces the planned one.
    both.freeFrom = QStringLiteral("01.03.2026");
    both.freeTo = QStringLiteral("05.03.2026");
    ChessRoomFilter onlyEnd = both;
    onlyEnd.freeFrom = QStringLiteral("  .  .    ");
    ChessRoomFilter notFree = both;
    // The dates stay filled in, yet the result is empty: without freeOnly they filter nothing.
    notFree.freeOnly = false;
    for (const Case& c : {
             Case{floors, QStringLiteral("(F.FLOOR_ in (1, 3))")},
             Case{names, QStringLiteral("(FR.NAME in ('101', 'O''Hara'))")},
             Case{lists, QStringLiteral("(FR.CATEG_ID in (7, 9)) and (FR.ID in (select RFF.ROOM_ID as ROOM_ID from "
                                        "DIC_ROOMS_FUND_FEAT RFF where RFF.FEAT_ID in (3, 4, 5) group by 1 having "
                                        "count(*) = 3))")},
             Case{both, QStringLiteral("(not(exists (select * from JOR_HT_ACCOM ACC where ACC.ROOM_ID = FR.ID and "
                                       "(ACC.STRONTIUM_ID is null) and ACC.DATE_START < '05.03.2026' and "
                                       "coalesce(ACC.ACTUAL_STOP, ACC.DATE_STOP) > '01.03.2026')))")},
             Case{onlyEnd, QStringLiteral("(not(exists (select * from JOR_HT_ACCOM ACC where ACC.ROOM_ID = FR.ID and "
                                          "(ACC.STRONTIUM_ID is null) and ACC.DATE_START < '04.01.2026' and "
                                          "coalesce(ACC.ACTUAL_STOP, ACC.DATE_STOP) > '05.03.2026')))")},
             Case{notFree, QString()},
             Case{ChessRoomFilter{}, QString()},
         })
        EXPECT_EQ(BuildRoomsFilter(c.in), c.out);
    // Filled criteria are joined with "and", floors before names, each in its own brackets.
    ChessRoomFilter all = floors;
    all.rooms = names.rooms;
    EXPECT_EQ(BuildRoomsFilter(all), QStringLiteral("(F.FLOOR_ in (1, 3)) and (FR.NAME in ('101', 'O''Hara'))"));
    // The flag only adds CATEG_ID to the sort order, between NN_SORT and NAME.
    EXPECT_EQ(BuildRoomsSelect(true), QStringLiteral("select * from Z$HT_CHESS_ROOMS(:ID, :FILTER_) order by NN_SORT,  "
                                                     "CATEG_ID, NAME"));
    EXPECT_EQ(BuildRoomsSelect(false),
              QStringLiteral("select * from Z$HT_CHESS_ROOMS(:ID, :FILTER_) order by NN_SORT,  NAME"));
}

TEST(ChessboardFilters, TheStaysOfTheShownPeriodWidenedByAMonthOnEachSide)
{
    // The grid shows 27 March to 20 April; the navigator shows March and April.
    const ChessPeriod p = WidenedPeriod(QDate(2026, 3, 27), QDate(2026, 4, 20), QDate(2026, 3, 1), QDate(2026, 4, 30));
    // The earlier start, 1 March, goes back a month to 1 February; the later end, 30 April, goes
    // forward to 30 May.
    EXPECT_EQ(p.from, QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    EXPECT_EQ(p.to, QDateTime(QDate(2026, 5, 30), QTime(0, 0)));
    // The four branches take stays across the left edge, over the whole period, across the right
    // edge and inside it. With both flags off no status condition is added.
    EXPECT_EQ(BuildEventsFilter(p, false, false),
              QStringLiteral("(((ACC.DATE_START <= '01.02.2026') and (ACC.DATE_STOP >= '01.02.2026'))"
                             "or ((ACC.DATE_START <= '01.02.2026') and (ACC.DATE_STOP >= '30.05.2026'))"
                             "or ((ACC.DATE_START <= '30.05.2026') and (ACC.DATE_STOP >= '30.05.2026'))"
                             "or ((ACC.DATE_START >= '01.02.2026') and (ACC.DATE_STOP <= '30.05.2026')))"));
    // A grid reaching past the navigator widens from the grid's own days; 31 March less a
    // month is the last day of February.
    const ChessPeriod q = WidenedPeriod(QDate(2026, 3, 31), QDate(2026, 6, 10), QDate(2026, 4, 1), QDate(2026, 5, 31));
    EXPECT_EQ(q.from.date(), QDate(2026, 2, 28));
    EXPECT_EQ(q.to.date(), QDate(2026, 7, 10));
    // The flags only append to the text, so cutting off the length of the unflagged filter leaves
    // just the status condition.
    const QString tail = BuildEventsFilter(p, true, true).mid(BuildEventsFilter(p, false, false).size());
    EXPECT_EQ(tail, QStringLiteral(
                        " and (select STATUS from JOR_HT_RESERVATION_DT JDT where JDT.ID = ACC.HD_ID) in (0, 1, 2)"));
    // The first flag leaves out status 3 and the second status 4, so setting one alone still lets
    // the other's status through.
    EXPECT_TRUE(BuildEventsFilter(p, false, true).endsWith(QStringLiteral("in (0, 1, 2, 3)")));
    EXPECT_TRUE(BuildEventsFilter(p, true, false).endsWith(QStringLiteral("in (0, 1, 2, 4)")));
    // A time of day is written out with seconds, while the midnight bounds above appear as bare
    // dates.
    EXPECT_EQ(ChessDateText(QDateTime(QDate(2026, 3, 5), QTime(14, 30))), QStringLiteral("05.03.2026 14:30:00"));
}

TEST(ChessboardFilters, BarTextShowsPayerAgentAndDebtAndImagesFollowTheStatus)
{
    QVariantMap row{{QStringLiteral("CAPTION"), QStringLiteral("Ivanenko")},
                    {QStringLiteral("CLIENT_STATUS"), QStringLiteral("VIP")},
                    {QStringLiteral("NUM"), QStringLiteral("R-7")},
                    {QStringLiteral("CLIENT_ID"), 5},
                    {QStringLiteral("PAYER_ID"), 5},
                    {QStringLiteral("PAYER_NAME"), QStringLiteral("Ivanenko")},
                    {QStringLiteral("AGENT_NAME"), QVariant()},
                    {QStringLiteral("NOT_PAYED_SUM"), 0}};
    // Payer and client are both 5, so the payer's name is not repeated, and a zero debt adds no
    // line even with the debt flag on. The blank after the status remains.
    EXPECT_EQ(ChessBarText(row, false, true, QStringLiteral("Not paid:")), QStringLiteral("Ivanenko VIP "));
    // Payer 9 differs from client 5, so the payer's name now joins the caption.
    row[QStringLiteral("PAYER_ID")] = 9;
    row[QStringLiteral("PAYER_NAME")] = QStringLiteral("Firm");
    row[QStringLiteral("AGENT_NAME")] = QStringLiteral("Agent");
    row[QStringLiteral("NOT_PAYED_SUM")] = 1234.5;
    // The first flag puts the number in front and the second adds the debt on a line of its own,
    // with 1234.5 written to two decimals.
    EXPECT_EQ(ChessBarText(row, true, true, QStringLiteral("Not paid:")),
              QStringLiteral("[R-7] Ivanenko VIP Firm Agent\r\nNot paid: 1234.50"));
    EXPECT_EQ(ChessBarText(row, false, false, QStringLiteral("Not paid:")), QStringLiteral("Ivanenko VIP Firm Agent"));

    struct Case {
        QVariant status;
        int group;
        QVector<int> images;
    };
    // Statuses 4 and 7 share image 5. Group values 2 and 3 add image 4 after the status image,
    // while 0 and 1 add none; a null status gives no image of its own, leaving only the group's.
    for (const Case& c : {Case{0, 0, {0}}, Case{3, 1, {3}}, Case{4, 0, {5}}, Case{7, 0, {5}}, Case{2, 2, {2, 4}},
                          Case{QVariant(), 3, {4}}}) {
        QVariantMap r{{QStringLiteral("STATUS"), c.status}, {QStringLiteral("IS_GROUP"), c.group}};
        EXPECT_EQ(ChessBarImages(r), c.images) << c.status.toInt();
    }
}

} // namespace
} // namespace tarvik
