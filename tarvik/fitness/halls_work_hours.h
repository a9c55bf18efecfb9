#pragma once
// The working hours of a hall kept inside the club's own opening and closing times
// (the workstation options FT_WORK_START and FT_WORK_STOP): the rule applied when one of
// the two times of a hall is changed by hand.
#include <QTime>

namespace tarvik::fitness {

struct HallHours {
    QTime from;
    QTime to;
    bool operator==(const HallHours&) const = default;
};

// The opening time was changed: it is raised to the club's opening; when it is then later
// than the closing time, the closing time becomes the next whole hour (23:00 stays 23:00),
// lowered to the club's closing. An invalid club time sets no bound; with either hall
// time unset nothing changes.
HallHours OpeningChanged(HallHours hours, const QTime& clubStart, const QTime& clubStop);

// The closing time was changed: it is lowered to the club's closing; when the opening time
// is then later, it becomes the previous whole hour (00:00 stays 00:00), raised to the
// club's opening.
HallHours ClosingChanged(HallHours hours, const QTime& clubStart, const QTime& clubStop);

} // namespace tarvik::fitness
