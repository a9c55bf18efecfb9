#include "tarvik/core/reservation_order.h"

namespace tarvik {

namespace {

ReservationOrderEntry& entry()
{
    static ReservationOrderEntry e;
    return e;
}

} // namespace

void setReservationOrderEntry(ReservationOrderEntry e)
{
    entry() = std::move(e);
}

const ReservationOrderEntry& reservationOrderEntry()
{
    return entry();
}

} // namespace tarvik
