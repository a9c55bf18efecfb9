#pragma once
#include "common/fbsql/connection.h"

#include <QStringList>

namespace tarvik {

// An attachment of the main window made on a thread of its own while the main thread
// goes on: the low-privilege one while the start-up caches load, the working one while
// the login finishes on the low-privilege one. Called from the program's main thread.
// The statements of `prepare` are prepared on that thread once it is attached, into the
// attachment's statement cache (a failure is left to the taker, who prepares again).
void StartEarlyAttachment(const fbsql::ConnectParams& params, const QStringList& prepare = {});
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
