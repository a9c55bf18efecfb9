#pragma once
// The statuses of a reservation line: which moves the status radios offer, the group's
// rule of moves, and the door-lock link's two questions the moves ask.
#include <QSet>

#include <array>
#include <cstdint>

namespace tarvik {

// The line statuses as JOR_HT_RESERVATION_DT.STATUS holds them.
enum ReservationStatus : int {
    rsPreparation = 0,
    rsReservation = 1,
    rsAccommodation = 2,
    rsOuster = 3,
    rsCanceled = 4,
};

// The hotel rights the status radios follow: CAN_SET_STATE_0 .. CAN_SET_STATE_4 and
// CAN_SET_STATE_4_IN_1.
struct StatusRights {
    std::array<bool, 5> set{};
    bool uncancel = false;
};
// The current user's.
StatusRights CurrentStatusRights();

// The items of a line's status radio that may be chosen once the line is in status; a
// line without a real client (none, or the default client) is the kind of its own.
std::array<bool, 5> StatusRadioEnabled(bool realClient, int status, const StatusRights& rights);
// The items of the group's status radio, from the statuses its lines are in.
std::array<bool, 5> GroupStatusRadioEnabled(const QSet<int>& present, const StatusRights& rights);
// A group line moves 0 -> 1, 0 -> 2, 1 -> 2, 1 -> 4 and 2 -> 3 only.
bool CanChangeGroupLineStatus(int from, int to);

// What a check-in, check-out or cancel asks the door-lock system, when one with its own
// database is configured: false means a key card of the room is still out.
class HotelLockLink {
public:
    virtual ~HotelLockLink() = default;
    // The previous guest of the room has returned his key card.
    virtual bool CanAccom(std::int64_t roomId) = 0;
    // The guest of the accommodation has returned his key card.
    virtual bool CanOut(std::int64_t accommodationId, std::int64_t roomId) = 0;
    // Writes a key card (kind 1: the guest's) for the accommodation.
    virtual bool WriteCard(int kind, std::int64_t accommodationId) = 0;
};
// The configured link, or none; the program's lock-system link installs itself here.
HotelLockLink* HotelControlHelper();
void SetHotelControlHelper(HotelLockLink* link);

} // namespace tarvik
