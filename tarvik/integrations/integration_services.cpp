/*
 * Gives the service clients short access to options, message texts, the error dialog and the
 * connection. The typed option readers build on Option, and the dialog helpers accept that no
 * dialogs are set.
 */
#include "tarvik/integrations/integration_services.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <stdexcept>

namespace tarvik::integrations {

QVariant Option(const QString& name)
{
    return WsOption(name);
}

int OptionInt(const QString& name)
{
    // A Null option or a text that is no whole number gives 0.
    return Option(name).toString().trimmed().toInt();
}

QString OptionText(const QString& name)
{
    const QVariant v = Option(name);
    return v.isNull() ? QString() : v.toString();
}

bool OptionIsOne(const QString& name)
{
    const QVariant v = Option(name);
    // Compared as trimmed text, so " 1 " counts and "1.0" does not.
    return !v.isNull() && v.toString().trimmed() == QLatin1String("1");
}

QString MessageText(const QString& key)
{
    if (TUDBDialogs* d = MainDialogs())
        return d->GetMessage(key);
    return key;
}

void ShowServiceError(const QString& key, const QString& detail)
{
    if (TUDBDialogs* d = MainDialogs())
        d->Error(d->GetMessage(key), detail);
}

fbsql::Connection& ConnectionOr(fbsql::Connection* db)
{
    if (db)
        return *db;
    fbsql::Connection* main = mainConnection();
    // Checked before the dereference, as a reference cannot express a missing connection.
    if (!main)
        throw std::logic_error("no main connection");
    return *main;
}

} // namespace tarvik::integrations
