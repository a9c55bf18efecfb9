/*
 * Both functions work on their own copy of the hours: the edited time is first held to the club's
 * bound, and the other time moves only if the two have crossed.
 */
#include "tarvik/fitness/halls_work_hours.h"

namespace tarvik::fitness {

HallHours OpeningChanged(HallHours h, const QTime& clubStart, const QTime& clubStop)
{
    if (!h.from.isValid() || !h.to.isValid())
        return h;
    if (clubStart.isValid() && h.from < clubStart)
        h.from = clubStart;
    if (h.from > h.to) {
        const int hour = h.from.hour();
        // An opening of 18:30 against a closing of 17:00 gives 19:00; a club closing at 18:45
        // lowers that to 18:45.
        h.to = QTime(hour == 23 ? 23 : hour + 1, 0);
        if (clubStop.isValid() && h.to > clubStop)
            h.to = clubStop;
    }
    return h;
}

HallHours ClosingChanged(HallHours h, const QTime& clubStart, const QTime& clubStop)
{
    if (!h.from.isValid() || !h.to.isValid())
        return h;
    if (clubStop.isValid() && h.to > clubStop)
        h.to = clubStop;
    if (h.from > h.to) {
        const int hour = h.to.hour();
        // A closing of 09:20 against an opening of 10:00 gives 08:00.
        h.from = QTime(hour == 0 ? 0 : hour - 1, 0);
        if (clubStart.isValid() && h.from < clubStart)
            h.from = clubStart;
    }
    return h;
}

} // namespace tarvik::fitness
