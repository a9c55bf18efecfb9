#include "tarvik/core/db_helper.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/main_sql.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/core/ferror_message.h"

namespace tarvik {

std::unique_ptr<fbsql::Connection> TuDBHelper::GetDBFromIni(const QString& iniFilePath, const QString& user,
                                                            const QString& pass, const QString& role, bool showError)
{
    const ConnectionSettings s = readConnectionSettings(iniFilePath);
    fbsql::ConnectParams p;
    p.database = s.db;
    p.user = user.isEmpty() ? s.login : user;
    p.password = pass.isEmpty() ? s.password : pass;
    p.role = role.isEmpty() ? s.role : role;
    auto db = std::make_unique<fbsql::Connection>(p);
    try {
        // The database's own character set, read on this attachment.
        DBOpenWithCharset(*db);
        return db;
    } catch (const std::exception& e) {
        if (showError)
            TfErrorMessage::ShowError(GetMessageText(QStringLiteral("cantconnecttodb")), QString::fromUtf8(e.what()));
        if (db->isOpen())
            db->close();
        return nullptr;
    }
}

}  // namespace tarvik
