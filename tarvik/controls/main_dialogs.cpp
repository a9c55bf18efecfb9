#include "tarvik/controls/main_dialogs.h"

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

} // namespace tarvik
