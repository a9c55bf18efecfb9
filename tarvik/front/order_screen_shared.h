#pragma once
// What the order screen's files share: where the last open cheque of each employee is
// kept, the session's employee and the texts of the message store.
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/session.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace tarvik::order_screen {

// The user's own settings of the program, where the last open cheque of each employee is kept.
inline QSettings lastChequeSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tar-vik"), QStringLiteral("tarvik"));
}

inline QVariant employeeId()
{
    return CurrentSession().EmployeeID();
}

inline QString msg(const char* key)
{
    return GetMessageText(QString::fromLatin1(key));
}

} // namespace tarvik::order_screen
