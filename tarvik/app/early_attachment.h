#pragma once
#include "common/fbsql/connection.h"

namespace tarvik {

// An attachment of the main window made on a thread of its own while the main thread
// goes on: the low-privilege one while the start-up caches load, the working one while
// the login finishes on the low-privilege one. Called from the program's main thread.
void StartEarlyAttachment(const fbsql::ConnectParams& params);
// When the early attachment was started with exactly these parameters, db takes it
// over (the attachment db had is detached after, on a thread of its own) and true is
// returned; a failed attach raises its error here, on the taker's thread, as attaching
// here would. False when there is none or it does not fit: it is then detached, and the
// caller attaches itself.
bool TakeEarlyAttachment(fbsql::Connection& db, const fbsql::ConnectParams& params);
// Waits for an early attachment nobody took and detaches it; waits too until the
// attachment a taker had is detached.
void DropEarlyAttachment();

}  // namespace tarvik
