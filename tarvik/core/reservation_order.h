#pragma once
// The order of a table reservation is entered on the restaurant's order screen, inside the
// transaction of the reservation journal. The front registers the entry at start; until
// then the journal's order entry does nothing.
#include <QVariant>

#include <cstdint>
#include <functional>

namespace fbsql {
class Transaction;
}

namespace tarvik {

struct ReservationOrder {
    // The journal's write transaction: the order screen works in it and never commits it.
    fbsql::Transaction* transaction = nullptr;
    std::int64_t checkId = 0;
    QVariant subdivisionId;
    QVariant employeeId;
};

// Shows the order screen modally on the reservation's cheque; the screen is given back
// its own call type and transaction afterwards, also when showing it failed.
using ReservationOrderEntry = std::function<void(const ReservationOrder& order)>;
void setReservationOrderEntry(ReservationOrderEntry entry);
const ReservationOrderEntry& reservationOrderEntry();

} // namespace tarvik
