#pragma once
// The mark that holds a cheque for one workstation while it is paid or its pre-cheque is
// printed: JOR_CHECKS.IS_BUSY_HID holds the holder's connection id, and counts only while
// that connection is alive on the server, so a workstation that crashed leaves nothing
// behind. Each call runs in a read-committed transaction of its own, committed at once.
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"

#include <cstdint>
#include <functional>

namespace tarvik {

// The message every caller shows when the cheque is held by another workstation.
inline constexpr const char* kChequeBusyMessage = "checkiswsbusy";

// True when another live connection holds the cheque. Own marks, free cheques, marks of
// connections that no longer exist and cheque 0 read false.
bool IsChequeBusy(fbsql::Connection& db, std::int64_t chequeId);

// Takes the cheque for this connection in one conditional statement: it succeeds when the
// cheque is free, already ours or held by a connection that is gone. False when another
// live connection holds it or takes it at the same moment (exactly one of two wins).
bool TakeCheque(fbsql::Connection& db, std::int64_t chequeId);

// True when this connection holds the cheque.
bool HoldsCheque(fbsql::Connection& db, std::int64_t chequeId);

// Frees the cheque, whoever held it.
void FreeCheque(fbsql::Connection& db, std::int64_t chequeId);

// The message shown when the cheque cannot be freed yet because another connection's
// transaction holds its row.
inline constexpr const char* kChequeReleaseWaitsMessage = "chequereleasewaits";

// True for the database's answer that a concurrent transaction holds or has just changed
// the row (lock conflict, update conflict, deadlock).
bool IsWriteConflict(const fbsql::Error& e);

// Frees the cheque later, as soon as the transaction that holds its row has ended: tries
// again from the event loop until the mark is gone, is no longer this connection's, or
// the connection (read through `connection` at every try) is another or none.
void FreeChequeWhenRowIsFree(std::function<fbsql::Connection*()> connection, std::int64_t chequeId);

}  // namespace tarvik
