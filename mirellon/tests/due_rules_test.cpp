/*
 * Feeds hand-made schedule rows and clock values to TfSdlService::IsDue and checks the yes or no
 * that comes back, with no database or running service. Tests start from the same permissive row
 * and change the fields that their rule reads, so a failure points at that rule. Cases sit on both
 * sides of a boundary, often a second or a minute apart.
 */
#include "mirellon/uServiceMain.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <stdexcept>

using namespace mirellon;

namespace {

QDateTime at(int y, int m, int d, int h, int min, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}

// The defaults let every weekday and month through, and LASTEXECUTE and the start date stay unset.
// A test that needs a restriction has to set it itself.
TScheduleRow row(int sdlType, QTime time)
{
    TScheduleRow r;
    r.ID = 7;
    r.IS_ACTIVE = 1;
    r.SDL_TYPE = sdlType;
    r.SDL_TIME = time;
    r.SDL_INTERVAL = 1;
    r.DAYSOFWEEK = QStringLiteral("1234567");
    // Months 1 to 9 are single digits; the last three are two-character codes starting with 0: 00,
    // 01 and 02 for October to December.
    r.MONTHSOFYEAR = QStringLiteral("123456789000102");
    return r;
}

} // namespace

// 2024-03-04 is a Monday.
TEST(DueRules, TimeRunsOnceADayFromItsTimeOn)
{
    TScheduleRow r = row(sdlTime, QTime(10, 0));
    // The 50 ms matter: 10:00:00.000 the next day is slightly less than 24 hours later and still
    // has to be due, so the rule must compare days and not elapsed time.
    r.LASTEXECUTE = at(2024, 3, 3, 10, 0, 0, 50);
    struct Case {
        QDateTime now;
        QDateTime last;
        bool due;
    } cases[] = {
        {at(2024, 3, 4, 9, 59, 59, 999), r.LASTEXECUTE, false},
        {at(2024, 3, 4, 10, 0), r.LASTEXECUTE, true},
        {at(2024, 3, 4, 14, 0), r.LASTEXECUTE, true},          // started late: runs at once
        {at(2024, 3, 4, 14, 0), at(2024, 3, 4, 10, 0), false}, // already ran today
        {at(2024, 3, 4, 10, 0), QDateTime(), true},            // never ran
    };
    for (const Case& c : cases) {
        r.LASTEXECUTE = c.last;
        EXPECT_EQ(TfSdlService::IsDue(r, c.now), c.due) << c.now.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(DueRules, StartDateHoldsEveryKindButMonth)
{
    for (int type : {sdlTime, sdlDaysOfWeek, sdlEveryXHour, sdlOnce, sdlEveryXMinute}) {
        TScheduleRow r = row(type, QTime(0, 0));
        r.USE_STARTDATE = 1;
        // The start is at 23:00, yet noon of the same day is expected to be due: only the date
        // part of START_DATE holds a row back.
        r.START_DATE = at(2024, 3, 5, 23, 0);
        EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 12, 0))) << type;
        EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 5, 12, 0))) << type;
        r.USE_STARTDATE = 0;
        EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 4, 12, 0))) << type;
    }
    TScheduleRow month = row(sdlMonth, QTime(0, 0));
    // For the month kind SDL_INTERVAL is the day of the month, so 4 matches March 4th, and the
    // start date a year ahead is ignored.
    month.SDL_INTERVAL = 4;
    month.USE_STARTDATE = 1;
    month.START_DATE = at(2025, 1, 1, 0, 0);
    EXPECT_TRUE(TfSdlService::IsDue(month, at(2024, 3, 4, 12, 0)));
}

TEST(DueRules, DaysOfWeek135IsMondayWednesdayFriday)
{
    TScheduleRow r = row(sdlDaysOfWeek, QTime(8, 0));
    r.DAYSOFWEEK = QStringLiteral("135");
    const bool expected[] = {true, false, true, false, true, false, false}; // Mon .. Sun
    // March 4 + d runs from Monday the 4th to Sunday the 10th, in step with the expected array.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(TfSdlService::IsDue(r, at(2024, 3, 4 + d, 9, 0)), expected[d]) << d;
    r.DAYSOFWEEK = QStringLiteral("7");
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 10, 9, 0)));   // Sunday is 7
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 10, 7, 59))); // then as Time
}

// Once a last start is known, SDL_TIME no longer holds the row back: 03:00 and 06:00 are due
// although the row says 08:00. From 08:10, 10:09:59 is one whole hour and 10:10 is two. Backwards,
// 06:00 is 2 h 10 min away and counts as two, while 07:00 counts as one.
TEST(DueRules, EveryXHourCountsWholeHoursSinceTheLastStart)
{
    TScheduleRow r = row(sdlEveryXHour, QTime(8, 0));
    r.SDL_INTERVAL = 2;
    r.LASTEXECUTE = at(2024, 3, 4, 8, 10);
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 10, 9, 59)));
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 4, 10, 10)));
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 5, 3, 0))); // many intervals missed: once
    // A stamp in the future (the clock went back) counts by its distance too.
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 4, 6, 0)));
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 7, 0)));
    // With no last start there is nothing to count from, so SDL_TIME decides the first run.
    r.LASTEXECUTE = QDateTime();
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 7, 59)));
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 4, 8, 0)));
}

TEST(DueRules, IntervalsCountWallClockTimeWhateverZoneTheValuesCarry)
{
    // The database layer labels stored times UTC; the tick's clock is local time.
    TScheduleRow r = row(sdlEveryXHour, QTime(0, 0));
    r.SDL_INTERVAL = 2;
    // As instants, 08:10 UTC and 10:10 at +2 hours are the same moment, which would give zero
    // hours. Read as wall clocks they are two hours apart, and that is the expected answer.
    r.LASTEXECUTE = QDateTime(QDate(2024, 3, 4), QTime(8, 10), Qt::UTC);
    const QTimeZone kyiv(2 * 3600);
    EXPECT_FALSE(TfSdlService::IsDue(r, QDateTime(QDate(2024, 3, 4), QTime(10, 9, 59), kyiv)));
    EXPECT_TRUE(TfSdlService::IsDue(r, QDateTime(QDate(2024, 3, 4), QTime(10, 10), kyiv)));
}

TEST(DueRules, EveryXMinuteCountsWholeMinutes)
{
    TScheduleRow r = row(sdlEveryXMinute, QTime(0, 0));
    r.SDL_INTERVAL = 15;
    // The seconds of the stamp count: 08:15:29 is 14 min 59 s later and gives 14 whole minutes,
    // one second more gives 15.
    r.LASTEXECUTE = at(2024, 3, 4, 8, 0, 30);
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 8, 15, 29)));
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 4, 8, 15, 30)));
}

TEST(DueRules, Month31AndTheMonthCodes)
{
    TScheduleRow r = row(sdlMonth, QTime(6, 0));
    r.SDL_INTERVAL = 31;
    r.MONTHSOFYEAR = QStringLiteral("123456789000102");
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 1, 31, 6, 0)));
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 1, 31, 5, 59)));
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 4, 30, 6, 0))); // months of 30 days never
    // A run earlier on the same day blocks the second one, as in the Time rule.
    r.LASTEXECUTE = at(2024, 1, 31, 6, 0);
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 1, 31, 7, 0)));
    r.LASTEXECUTE = QDateTime();

    r.MONTHSOFYEAR = QStringLiteral("0002"); // October and December
    struct Case {
        int month;
        bool due;
    } cases[] = {{10, true}, {12, true}, {11, false}, {1, false}, {2, false}};
    // February takes 31 - 2 = 29, a real date in the leap year 2024.
    for (const Case& c : cases)
        EXPECT_EQ(TfSdlService::IsDue(r, at(2024, c.month, 31 - (c.month == 2 ? 2 : 0), 7, 0)), c.due && c.month != 2)
            << c.month;
    // The codes are read from the left until one matches. January matches the 1 and never reaches
    // the x; March goes past the 1 and throws.
    r.MONTHSOFYEAR = QStringLiteral("1x");
    EXPECT_THROW(TfSdlService::IsDue(r, at(2024, 3, 31, 7, 0)), std::exception);
    EXPECT_NO_THROW(TfSdlService::IsDue(r, at(2024, 1, 31, 7, 0))); // January decides before the bad code
}

TEST(DueRules, OnceIsDueFromItsStartOnAndUnknownKindsNever)
{
    TScheduleRow r = row(sdlOnce, QTime(12, 0));
    r.USE_STARTDATE = 1;
    r.START_DATE = at(2024, 3, 1, 0, 0); // in the past: the first tick after 12:00 on the day back
    // The stamp equals the tick tested below and the row is still due, so IsDue does not look at
    // LASTEXECUTE for this kind.
    r.LASTEXECUTE = at(2024, 3, 4, 12, 0);
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 11, 0)));
    EXPECT_TRUE(TfSdlService::IsDue(r, at(2024, 3, 4, 12, 0)));
    r.SDL_TYPE = 6;
    EXPECT_FALSE(TfSdlService::IsDue(r, at(2024, 3, 4, 12, 0)));
}
