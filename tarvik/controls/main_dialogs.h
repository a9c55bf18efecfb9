#pragma once

namespace tarvik {

class TUDBDialogs;

// The main window's message dialogs, through which the helpers show messages by key.
// The main window sets it when it creates its dialogs component and clears it before
// destroying it; without one, helpers that would show a message show nothing.
void setMainDialogs(TUDBDialogs* dialogs);
TUDBDialogs* MainDialogs();

} // namespace tarvik
