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
// over and true is returned; a failed attach raises its error here, on the taker's
// thread, as attaching here would. False when there is none or it does not fit: it is
// then detached, and the caller attaches itself. The attachment db had is kept until
// LetLeftAttachmentGo (the next take lets it go too).
bool TakeEarlyAttachment(fbsql::Connection& db, const fbsql::ConnectParams& params);
// The attachment the last taker had is detached, on a thread of its own.
void LetLeftAttachmentGo();
// Detaches what c holds on a thread of its own; c is left closed.
void DetachOnThread(fbsql::Connection& c);
// Waits for an early attachment nobody took and detaches it; waits too until the
// attachments left to threads are detached.
void DropEarlyAttachment();

}  // namespace tarvik
