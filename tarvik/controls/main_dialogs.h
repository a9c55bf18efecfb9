#pragma once

namespace tarvik {

class TUDBDialogs;

// The main window's message dialogs, through which the helpers show messages by key.
// The main window sets it when it creates its dialogs component and clears it before
// destroying it; without one, helpers that would show a message show nothing.
void setMainDialogs(TUDBDialogs* dialogs);
TUDBDialogs* MainDialogs();
// The main window's dialogs, or, where there is no main window (a tool, a test of one
// window), dialogs of their own that still show the message.
TUDBDialogs& MainDialogsOrOwn();

} // namespace tarvik
