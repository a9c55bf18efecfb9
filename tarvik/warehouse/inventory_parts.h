#pragma once
// The message helpers the inventory act's files share: texts through the grid frames'
// dialogs, as the journal's own messages are shown.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QString>

namespace tarvik::inventory {

inline TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

inline QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

inline bool confirm(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d && d->Confirm(message(QLatin1String(key)));
}

} // namespace tarvik::inventory
