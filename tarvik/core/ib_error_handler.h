#pragma once
#include "common/fbsql/error.h"

// The exit code of a process whose database connection was lost.
inline constexpr int kLostConnectionExitCode = 3;

// Whether the main window exists: from then on database errors are raised as
// UFBException; before, they are shown in the error window and the failed operation is
// left undone (the database layer then throws its own error, marked handled).
void setMainWindowPresent(bool present);
bool mainWindowPresent();

// The database layer's error hook. Every error text goes to the event viewer first. A lost
// connection shows the server's text in the error window (once, in the GUI thread) and
// ends the process with kLostConnectionExitCode, without any shut-down step.
void HandleIBError(const fbsql::Error& e);
// What HandleIBError does with an error met before the main window existed: for an error
// held on a worker of the start (the start-up caches) and handed over later.
void HandleIBErrorBeforeMainWindow(const fbsql::Error& e);

// Installs HandleIBError as the database layer's hook.
void installErrorHook();
