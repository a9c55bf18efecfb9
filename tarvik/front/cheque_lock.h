#pragma once
// The mark that holds a cheque for one workstation while it is paid or its pre-cheque is
// printed: JOR_CHECKS.IS_BUSY_HID holds the holder's connection id, and counts only while
// that connection is alive on the server, so a workstation that crashed leaves nothing
// behind. Each call runs in a read-committed transaction of its own, committed at once.
#include "common/fbsql/connection.h"

#include <cstdint>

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

}  // namespace tarvik
