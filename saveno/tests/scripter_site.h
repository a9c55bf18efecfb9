#pragma once
// One database with its scripter, as a central or a remote of the given offset sees it,
// and an attachment of the test's own beside it.
#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/uLogger.h"
#include "saveno/uScripter.h"

#include "test/support/temp_database.h"

#include <QTemporaryDir>

#include <memory>

namespace saveno::test {

struct ScripterSite {
    tarvik::test::TempDatabase db;
    QTemporaryDir dir;
    TLogger log{dir.path()};
    TAllOptions options{dir.path(), log};
    std::unique_ptr<TScripter> scripter;
    fbsql::Connection conn;

    ScripterSite(bool central, int offset)
    {
        options.FDBOptions.DBPath = db.path();
        options.FDBOptions.DBUser = QStringLiteral("SYSDBA");
        options.FServiceOptions.IsCentral = central;
        options.FServiceOptions.DBOffset = offset;
        options.FServiceOptions.ScriptSendCnt = 100;
        scripter = std::make_unique<TScripter>(options, log);
        scripter->ConnectToDB();
        conn.setParams(db.embeddedParams());
        conn.open();
    }
    QVariant value(const QString& text, const QVariantList& params = {})
    {
        return SavenoSqlHelpers::Execute(conn, text, params);
    }
    // The next batch for the peer; empty when nothing is pending.
    TScriptsList batch(int peer)
    {
        auto b = scripter->GetChanges(peer, QString(), {}, {});
        return b ? *b : TScriptsList{};
    }
};

} // namespace saveno::test
