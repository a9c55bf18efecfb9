#pragma once
// The message and record-id helpers the incoming-bill journal's files share: texts
// through the grid frames' dialogs, as the journal's own messages are shown.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace tarvik::bill_in {

inline TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

inline QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

inline QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

} // namespace tarvik::bill_in
