/*
 * Checks how a hall's opening and closing times are corrected after one of them was edited. A
 * table of cases goes through OpeningChanged or ClosingChanged, picked by a flag in the case, and
 * both resulting times are compared with the expected pair. A second test passes a pair with one
 * time unset and expects it back unchanged. The cases share no state, so rows can be added or
 * reordered freely.
 */
#include "tarvik/fitness/halls_work_hours.h"

#include <gtest/gtest.h>

using tarvik::fitness::ClosingChanged;
using tarvik::fitness::HallHours;
using tarvik::fitness::OpeningChanged;

namespace {

QTime t(const char* s) { return QTime::fromString(QLatin1String(s), QStringLiteral("HH:mm")); }

struct Case {
    const char* name;
    bool opening;  // which time was changed
    const char* from;
    const char* to;
    const char* clubStart;
    const char* clubStop;
    const char* wantFrom;
    const char* wantTo;
};

} // namespace

TEST(HallWorkHours, ChangedTimeIsKeptInsideTheClubsHoursAndTheOtherFollows)
{
    // In the second row 07:30 is first raised to the club's 08:00; the closing of 07:45 then lies
    // before it and moves to the next full hour, 09:00.
    const Case cases[] = {
        {"opening before the club opens", true, "07:30", "20:00", "08:00", "22:00", "08:00", "20:00"},
        {"opening raised past the closing", true, "07:30", "07:45", "08:00", "22:00", "08:00", "09:00"},
        {"closing earlier than the opening", false, "21:30", "21:00", "08:00", "22:00", "20:00", "21:00"},
        {"closing after the club closes", false, "09:00", "23:30", "08:00", "22:00", "09:00", "22:00"},
        {"opening 23:15 keeps hour 23", true, "23:15", "22:00", "08:00", "23:59", "23:15", "23:00"},
        {"closing made the next hour is lowered to the club's", true, "21:40", "21:00", "08:00", "22:00", "21:40", "22:00"},
        {"opening 23:15, club closes at 22:00", true, "23:15", "22:00", "08:00", "22:00", "23:15", "22:00"},
        {"closing at 00:30 keeps hour 0", false, "01:00", "00:30", "", "", "00:00", "00:30"},
        {"opening made the previous hour is raised to the club's", false, "09:00", "08:20", "08:00", "22:00", "08:00", "08:20"},
        {"times in order stay", true, "09:00", "18:00", "08:00", "22:00", "09:00", "18:00"},
    };
    for (const Case& c : cases) {
        const HallHours in{t(c.from), t(c.to)};
        const HallHours got = c.opening ? OpeningChanged(in, t(c.clubStart), t(c.clubStop))
                                        : ClosingChanged(in, t(c.clubStart), t(c.clubStop));
        EXPECT_EQ(got.from, t(c.wantFrom)) << c.name;
        EXPECT_EQ(got.to, t(c.wantTo)) << c.name;
    }
}

TEST(HallWorkHours, AnUnsetHallTimeChangesNothing)
{
    // 06:00 and 23:50 both lie outside 08:00 to 22:00, so they show that the unset time also
    // switches off the limit to the club's hours.
    const HallHours onlyOpening{t("06:00"), QTime()};
    EXPECT_EQ(OpeningChanged(onlyOpening, t("08:00"), t("22:00")), onlyOpening);
    const HallHours onlyClosing{QTime(), t("23:50")};
    EXPECT_EQ(ClosingChanged(onlyClosing, t("08:00"), t("22:00")), onlyClosing);
}
