#pragma once
// What the outside-service clients need of the rest of the program: the workstation's
// options, message texts, the error dialog and the main connection.
#include <QString>
#include <QVariant>

namespace fbsql {
class Connection;
}

namespace tarvik::integrations {

// A workstation option; Null when it is not there.
QVariant Option(const QString& name);
int OptionInt(const QString& name);
QString OptionText(const QString& name);
// True when the option exists and equals 1.
bool OptionIsOne(const QString& name);
// The text of a message key in the user's language.
QString MessageText(const QString& key);
// The error dialog with the text of a message key and a detail; nothing without dialogs.
void ShowServiceError(const QString& key, const QString& detail);
// The connection given, or the main window's.
fbsql::Connection& ConnectionOr(fbsql::Connection* db);

} // namespace tarvik::integrations
