// The planner grid driven as a user drives it: synthetic mouse presses, moves and releases
// on an offscreen window.
#include "tarvik/controls/time_grid.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// A Monday. It is the first column of the board, so kDay.addDays(n) stands in column n of the
// default view.
const QDate kDay(2026, 3, 2);

// A grid of fixed measures, so that the tests can work out pixels by hand: the row headers take
// 100 pixels and each column 40, so column n starts at x = 100 + 40 * n. With four rows to a page
// and three resources, every row is visible unless a test changes the page size.
struct Board {
    TimeGrid grid;
    Board()
    {
        grid.resize(900, 400);
        grid.setResourceHeaderWidth(100);
        grid.setColumnWidth(40);
        grid.setResourcesPerPage(4);
        grid.setResources({{11, QStringLiteral("101"), {}, -1, QStringLiteral("A")},
                           {12, QStringLiteral("102"), {}, -1, QStringLiteral("A")},
                           {13, QStringLiteral("201"), {}, -1, QStringLiteral("B")}});
        grid.goToDate(kDay);
        // A stay from the 3rd at 14:00 to the 5th at 12:00 in the first row.
        grid.setItems(
            {stay(1, 11, QDateTime(kDay.addDays(1), QTime(14, 0)), QDateTime(kDay.addDays(3), QTime(12, 0)))});
        grid.show();
    }
    static TimeGridItem stay(std::int64_t id, std::int64_t room, QDateTime from, QDateTime to)
    {
        TimeGridItem it;
        it.id = id;
        it.resourceId = room;
        it.start = from;
        it.stop = to;
        it.caption = QStringLiteral("guest %1").arg(id);
        return it;
    }
    // The middle is clear of both edges, so a press there takes hold of the whole bar and not of
    // one end.
    QPoint middleOf(std::int64_t id) const { return grid.itemRect(id).center(); }
    // Presses at from, moves in steps to to and releases there.
    void drag(QPoint from, QPoint to)
    {
        // The first move is a small nudge and the second jumps straight to the target. The release
        // falls on the same point as the last move, so the drop is where the pointer was last
        // seen.
        QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&grid, from + QPoint(kStep, 0));
        QTest::mouseMove(&grid, to);
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, to);
    }
    static constexpr int kStep = 6;
};

TEST(TimeGrid, ColoursStoredAsBgrRoundTrip)
{
    struct Case {
        std::int64_t stored;
        QColor shown;
    };
    // The lowest byte is red: 255 is pure red and 0xFF0000 pure blue. 15117594 is 0xE6AD1A, which
    // gives red 0x1A, green 0xAD and blue 0xE6. Each value is also turned back, so a swap in only
    // one direction would be noticed.
    for (const Case& c : {Case{255, QColor(255, 0, 0)}, Case{0xFF0000, QColor(0, 0, 255)},
                          Case{15117594, QColor(0x1A, 0xAD, 0xE6)}, Case{0x00FF00, QColor(0, 255, 0)}}) {
        EXPECT_EQ(TimeGridColorFromBgr(c.stored), c.shown) << c.stored;
        EXPECT_EQ(TimeGridColorToBgr(c.shown), c.stored);
    }
}

TEST(TimeGrid, BarsStandOverTheirDaysAndTheHitTestNamesWhatIsUnderThePoint)
{
    Board b;
    const QRect r = b.grid.itemRect(1);
    // Column 1 is the 3rd; 14:00 is 7/12 of a 40-pixel day in, 12:00 of the 5th half of column 3.
    EXPECT_NEAR(r.left(), 100 + 40 + 23, 1);
    // QRect::right() is the last pixel inside the rectangle, one less than the edge, hence the +
    // 1.
    EXPECT_NEAR(r.right() + 1, 100 + 3 * 40 + 20, 1);
    // cellRect gives the whole column that holds the time: 14:00 lies inside the 3rd, so the cell
    // starts at 100 + 40 and not where the bar does.
    EXPECT_EQ(b.grid.cellRect(11, QDateTime(kDay.addDays(1), QTime(14, 0))).left(), 140);

    TimeGridHit hit = b.grid.hitTest(r.center());
    EXPECT_EQ(hit.kind, TimeGridHit::Item);
    EXPECT_EQ(hit.itemId, 1);
    EXPECT_EQ(hit.resourceId, 11);
    // One pixel inside either end must count as that edge, since the stretching tests take hold of
    // bars there.
    EXPECT_TRUE(b.grid.hitTest(QPoint(r.left() + 1, r.center().y())).onStartEdge);
    EXPECT_TRUE(b.grid.hitTest(QPoint(r.right() - 1, r.center().y())).onStopEdge);

    const QRect cell = b.grid.cellRect(12, QDateTime(kDay.addDays(5), QTime(0, 0)));
    hit = b.grid.hitTest(cell.center());
    EXPECT_EQ(hit.kind, TimeGridHit::Cell);
    EXPECT_EQ(hit.resourceId, 12);
    // A hit on a cell reports the start of its column, whatever point of the cell was touched.
    EXPECT_EQ(hit.time, QDateTime(kDay.addDays(5), QTime(0, 0)));
    EXPECT_EQ(b.grid.hitTest(b.grid.resourceHeaderRect(13).center()).kind, TimeGridHit::ResourceHeader);
    EXPECT_EQ(b.grid.hitTest(b.grid.resourceHeaderRect(13).center()).resourceId, 13);
    EXPECT_EQ(b.grid.hitTest(QPoint(300, 5)).kind, TimeGridHit::TimeHeader);
    // Below the last row there is no room.
    EXPECT_EQ(b.grid.hitTest(QPoint(300, b.grid.resourceHeaderRect(13).bottom() + 10)).kind, TimeGridHit::None);
}

TEST(TimeGrid, OverlappingBarsShareTheirRowInLanes)
{
    Board b;
    // This stay runs from the 4th to the 8th and meets the first one, which lasts until the 5th at
    // 12:00. The next one, from the 10th to the 11th, meets neither.
    b.grid.putItem(
        Board::stay(2, 11, QDateTime(kDay.addDays(2), QTime(0, 0)), QDateTime(kDay.addDays(6), QTime(0, 0))));
    b.grid.putItem(
        Board::stay(3, 11, QDateTime(kDay.addDays(8), QTime(0, 0)), QDateTime(kDay.addDays(9), QTime(0, 0))));
    const QRect a = b.grid.itemRect(1);
    const QRect c = b.grid.itemRect(2);
    EXPECT_FALSE(a.intersects(c));
    // Two lanes leave each bar at most about half of the row's height.
    EXPECT_LT(a.height(), b.grid.cellRect(11, QDateTime(kDay, QTime(0, 0))).height() / 2 + 1);
    // A bar that overlaps nothing keeps the whole row.
    EXPECT_GT(b.grid.itemRect(3).height(), a.height() * 3 / 2);
    EXPECT_EQ(b.grid.hitTest(c.center()).itemId, 2);
}

TEST(TimeGrid, ADragAsksTheVetoAndARefusedDropLeavesTheBarWhereItWas)
{
    Board b;
    QVector<TimeGridChange> asked;
    bool answer = false;
    // The veto returns true to allow the drop and false to refuse it. It reads answer by
    // reference, so the test can change its mind between two drags.
    b.grid.setMoveVeto([&](TimeGridChange& c) {
        asked.push_back(c);
        return answer;
    });
    QSignalSpy changed(&b.grid, &TimeGrid::itemChanged);
    // A copy, because the item in the grid changes once a drop is accepted.
    const TimeGridItem before = *b.grid.item(1);
    // Two days on and one row down.
    const QPoint from = b.middleOf(1);
    // Two columns are 80 pixels. The row distance is taken from two cells of the same day, so it
    // does not depend on the row height.
    const QPoint to =
        from + QPoint(2 * 40, b.grid.cellRect(12, before.start).top() - b.grid.cellRect(11, before.start).top());
    b.drag(from, to);
    // One question for the whole drag, although the pointer moved twice on the way.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked[0].resize);
    EXPECT_EQ(asked[0].oldResourceId, 11);
    EXPECT_EQ(asked[0].newResourceId, 12);
    EXPECT_TRUE(asked[0].onResource);
    EXPECT_EQ(asked[0].oldStart, before.start);
    EXPECT_EQ(asked[0].newStart, before.start.addDays(2));
    EXPECT_EQ(asked[0].newStop, before.stop.addDays(2));
    // After a refusal the stored item must be untouched too, and no signal may tell listeners of a
    // change.
    EXPECT_EQ(b.grid.item(1)->start, before.start);
    EXPECT_EQ(b.grid.item(1)->resourceId, 11);
    EXPECT_EQ(changed.count(), 0);

    answer = true;
    // The refused drop left the bar in place, so the same target still means two days on and one
    // row down.
    b.drag(b.middleOf(1), to);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(b.grid.item(1)->resourceId, 12);
    EXPECT_EQ(b.grid.item(1)->start, before.start.addDays(2));
    EXPECT_EQ(b.grid.item(1)->stop, before.stop.addDays(2));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed[0][1].toBool());
}

TEST(TimeGrid, ADropOutsideEveryRowNamesNoResourceAndAClickMovesNothing)
{
    Board b;
    QVector<TimeGridChange> asked;
    b.grid.setMoveVeto([&](TimeGridChange& c) {
        asked.push_back(c);
        return false;
    });
    const QPoint from = b.middleOf(1);
    b.drag(from, QPoint(from.x() + 40, b.grid.resourceHeaderRect(13).bottom() + 20));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked[0].onResource);
    // Without a row the id is 0, so a handler has to look at onResource before it uses
    // newResourceId.
    EXPECT_EQ(asked[0].newResourceId, 0);
    // Pressing and releasing on the spot, or a wobble under the drag threshold, asks nothing.
    QTest::mouseClick(&b.grid, Qt::LeftButton, Qt::NoModifier, b.middleOf(1));
    // The drag still passes through the nudge of kStep pixels before it ends 2 pixels away, and
    // even so no veto may be called.
    b.drag(b.middleOf(1), b.middleOf(1) + QPoint(2, 0));
    EXPECT_EQ(asked.size(), 1);
}

TEST(TimeGrid, StretchingAnEdgeMovesOnlyThatEdgeByWholeColumns)
{
    Board b;
    QVector<TimeGridChange> asked;
    b.grid.setResizeVeto([&](TimeGridChange& c) {
        asked.push_back(c);
        return true;
    });
    // Moves and stretches have separate vetoes. This one fails the test if a pull at an edge is
    // taken for a move.
    b.grid.setMoveVeto([](TimeGridChange&) {
        ADD_FAILURE() << "a stretch is no move";
        return false;
    });
    const TimeGridItem before = *b.grid.item(1);
    const QRect r = b.grid.itemRect(1);
    // Pulling by 80 pixels adds two whole days: the stop goes from the 5th to the 7th and keeps
    // its 12:00.
    b.drag(QPoint(r.right() - 1, r.center().y()), QPoint(r.right() - 1 + 2 * 40, r.center().y()));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].resize);
    EXPECT_EQ(b.grid.item(1)->start, before.start);
    EXPECT_EQ(b.grid.item(1)->stop, before.stop.addDays(2));

    // The bar has grown, so its rectangle must be read again before the other edge is grabbed.
    const QRect r2 = b.grid.itemRect(1);
    b.drag(QPoint(r2.left() + 1, r2.center().y()), QPoint(r2.left() + 1 - 40, r2.center().y()));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(b.grid.item(1)->start, before.start.addDays(-1));
    // An edge pulled past the other one is not offered at all.
    const QRect r3 = b.grid.itemRect(1);
    // The right edge is pulled three columns to the left of the bar's start, which would put the
    // stop before the start. The count stays at 2, so the veto is not even asked.
    b.drag(QPoint(r3.right() - 1, r3.center().y()), QPoint(r3.left() - 3 * 40, r3.center().y()));
    EXPECT_EQ(asked.size(), 2);
}

TEST(TimeGrid, TheDayViewShowsTheWorkHoursInSlotsAndStretchesBySlots)
{
    Board b;
    b.grid.setView(TimeGridView::Day);
    b.grid.setWorkHours(QTime(8, 0), QTime(20, 0));
    b.grid.setSlotMinutes(30);
    b.grid.goToDate(kDay.addDays(1));
    // 24 slots a day: 14:00 is slot 12, the next day begins at column 24 with 08:00.
    const QRect cell = b.grid.cellRect(11, QDateTime(kDay.addDays(1), QTime(14, 10)));
    // 14:10 belongs to the slot that starts at 14:00. That is six hours after 08:00, or 12 slots
    // of 30 minutes, so its left edge is at 580.
    EXPECT_EQ(cell.left(), 100 + 12 * 40);
    EXPECT_EQ(b.grid.hitTest(cell.center()).time, QDateTime(kDay.addDays(1), QTime(14, 0)));
    // 19:30 is the last slot before 20:00, so the next column skips the night and starts at 08:00
    // of the following day.
    EXPECT_EQ(b.grid.nextColumn(QDateTime(kDay.addDays(1), QTime(19, 30))), QDateTime(kDay.addDays(2), QTime(8, 0)));
    EXPECT_EQ(b.grid.itemRect(1).left(), cell.left());

    b.grid.putItem(
        Board::stay(5, 12, QDateTime(kDay.addDays(1), QTime(9, 0)), QDateTime(kDay.addDays(1), QTime(10, 0))));
    QVector<TimeGridChange> asked;
    b.grid.setResizeVeto([&](TimeGridChange& c) {
        asked.push_back(c);
        return true;
    });
    const QRect r = b.grid.itemRect(5);
    // 09:00 to 10:00 fills two slots of 30 minutes.
    EXPECT_EQ(r.width(), 2 * 40);
    b.drag(QPoint(r.right() - 1, r.center().y()), QPoint(r.right() - 1 + 3 * 40, r.center().y()));
    ASSERT_EQ(asked.size(), 1);
    // Three slots to the right add 90 minutes, so 10:00 becomes 11:30. The step follows the slot
    // length here, where the other view steps by days.
    EXPECT_EQ(b.grid.item(5)->stop, QDateTime(kDay.addDays(1), QTime(11, 30)));
}

TEST(TimeGrid, DraggingOverFreeCellsSelectsThemOnThePressedRow)
{
    Board b;
    QSignalSpy selected(&b.grid, &TimeGrid::selectionChanged);
    const QRect first = b.grid.cellRect(12, QDateTime(kDay.addDays(4), QTime(0, 0)));
    const QRect last = b.grid.cellRect(13, QDateTime(kDay.addDays(6), QTime(0, 0)));
    // The drag ends in the row of 13, but the selection stays in the row where the button went
    // down.
    b.drag(first.center(), last.center());
    const TimeGridSelection s = b.grid.selection();
    EXPECT_EQ(s.resourceId, 12);
    EXPECT_EQ(s.start, QDateTime(kDay.addDays(4), QTime(0, 0)));
    // The stop is exclusive: the last cell covered is the 8th, so the selection ends at midnight
    // of the 9th.
    EXPECT_EQ(s.stop, QDateTime(kDay.addDays(7), QTime(0, 0)));
    // The selection is reported while it grows and not just once at the release.
    EXPECT_GE(selected.count(), 2);

    // A right click on a cell outside the selection selects that cell and reports the hit.
    QSignalSpy menu(&b.grid, &TimeGrid::contextMenuRequested);
    const QRect other = b.grid.cellRect(13, QDateTime(kDay, QTime(0, 0)));
    // The event is sent directly and needs both positions: the local one for the hit test and the
    // global one for placing a menu.
    QContextMenuEvent e(QContextMenuEvent::Mouse, other.center(), b.grid.mapToGlobal(other.center()));
    QApplication::sendEvent(&b.grid, &e);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].value<TimeGridHit>().kind, TimeGridHit::Cell);
    EXPECT_EQ(b.grid.selection().resourceId, 13);
    EXPECT_EQ(b.grid.selection().stop, QDateTime(kDay.addDays(1), QTime(0, 0)));
}

TEST(TimeGrid, TheResourceNavigatorPagesThroughTheRows)
{
    Board b;
    // Two of the three rows fit on a page, so there is something to scroll.
    b.grid.setResourcesPerPage(2);
    QSignalSpy layout(&b.grid, &TimeGrid::layoutChanged);
    auto* next = b.grid.findChild<QToolButton*>(QStringLiteral("btNext"));
    auto* prevPage = b.grid.findChild<QToolButton*>(QStringLiteral("btPrevPage"));
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    // This button moves by a single row, not by a page.
    EXPECT_EQ(b.grid.firstResourceIndex(), 1);
    EXPECT_EQ(b.grid.visibleResourceCount(), 2);
    // A row scrolled out of view has a null header rectangle, which callers can use to tell
    // whether it is shown.
    EXPECT_TRUE(b.grid.resourceHeaderRect(11).isNull());
    EXPECT_FALSE(b.grid.resourceHeaderRect(13).isNull());
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    // From 1 the first click leads to 2 and the second has no further effect. The last row may
    // therefore stand alone at the top, and a page back from there leads to 2 - 2 = 0.
    EXPECT_EQ(b.grid.firstResourceIndex(), 2);
    QTest::mouseClick(prevPage, Qt::LeftButton);
    EXPECT_EQ(b.grid.firstResourceIndex(), 0);
    EXPECT_GE(layout.count(), 3);
    // A plain wheel turn scrolls the rows; a handler may take the turn instead.
    QWheelEvent down(QPointF(300, 100), b.grid.mapToGlobal(QPointF(300, 100)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // -120 is one notch of the wheel downwards and moves the rows on by one.
    QApplication::sendEvent(&b.grid, &down);
    EXPECT_EQ(b.grid.firstResourceIndex(), 1);
    int taken = 0;
    // Returning true means that the turn is used up and the grid must not scroll. The && also
    // keeps the counter from rising on a turn without Ctrl.
    b.grid.setWheelHandler([&](Qt::KeyboardModifiers m, int) { return m == Qt::ControlModifier && ++taken; });
    QWheelEvent ctrl(QPointF(300, 100), b.grid.mapToGlobal(QPointF(300, 100)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&b.grid, &ctrl);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(b.grid.firstResourceIndex(), 1);
}

TEST(TimeGrid, TheNavigatorShowsConsecutiveMonthsAndFormatsTheirDays)
{
    TimeGridNavigator nav;
    // Four calendars, numbered 0 to 3, show November 2026 to February 2027, so the run has to
    // cross the end of the year.
    nav.setLayoutSize(2, 2);
    nav.showMonthOf(QDate(2026, 11, 17));
    EXPECT_EQ(nav.firstShownDate(), QDate(2026, 11, 1));
    EXPECT_EQ(nav.lastShownDate(), QDate(2027, 2, 28));
    ASSERT_NE(nav.calendar(3), nullptr);
    EXPECT_EQ(nav.calendar(3)->monthShown(), 2);
    EXPECT_EQ(nav.calendar(3)->yearShown(), 2027);
    nav.setDayFormat([](const QDate& d) {
        QTextCharFormat f;
        if (d.dayOfWeek() >= 6)
            f.setForeground(Qt::red);
        return f;
    });
    // 5 December 2026 is a Saturday and 7 December a Monday, and calendar 1 is the one showing
    // December.
    EXPECT_EQ(nav.calendar(1)->dateTextFormat(QDate(2026, 12, 5)).foreground().color(), QColor(Qt::red));
    EXPECT_NE(nav.calendar(1)->dateTextFormat(QDate(2026, 12, 7)).foreground().color(), QColor(Qt::red));
    QSignalSpy period(&nav, &TimeGridNavigator::periodChanged);
    // Paging the first calendar must carry the others along: they now show December to March, and
    // this counts as one change of period, not one for each calendar.
    nav.calendar(0)->showNextMonth();
    EXPECT_EQ(nav.firstShownDate(), QDate(2026, 12, 1));
    EXPECT_EQ(nav.calendar(3)->monthShown(), 3);
    EXPECT_EQ(period.count(), 1);
    // August 2027 is outside the months shown, so the run starts anew with that month.
    nav.setDate(QDate(2027, 8, 3));
    EXPECT_EQ(nav.firstShownDate(), QDate(2027, 8, 1));
}

} // namespace
} // namespace tarvik
