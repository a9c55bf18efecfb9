/*
 * Keeps a non-owning pointer to the shared message dialogs, with a fallback for callers that need
 * a reference.
 */
#include "tarvik/controls/main_dialogs.h"

#include "tarvik/controls/UDBDialogs.h"

namespace tarvik {

namespace {
TUDBDialogs* g_dialogs = nullptr; // GUI thread only
}

void setMainDialogs(TUDBDialogs* dialogs)
{
    g_dialogs = dialogs;
}

TUDBDialogs* MainDialogs()
{
    return g_dialogs;
}

TUDBDialogs& MainDialogsOrOwn()
{
    // Built on the first call, even when g_dialogs is set.
    static TUDBDialogs own;
    return g_dialogs ? *g_dialogs : own;
}

} // namespace tarvik
