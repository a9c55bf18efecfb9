// A batch built with the exchange's own connection lent as a partner: whether its owner
// is done with it when the build starts (it then takes a larger first part) or not yet
// (a smaller one, once it is free), the batch is the one built alone.
#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/uLogger.h"
#include "saveno/uScripter.h"

#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <future>
#include <memory>

using namespace saveno;
using tarvik::test::TempDatabase;
namespace sql = saveno::SavenoSqlHelpers;

namespace {

TScriptsList batchOf(TScripter& s)
{
    const auto b = s.GetChanges(3, QString(), {}, {});
    return b ? *b : TScriptsList{};
}

} // namespace

TEST(LentPartner, TheBatchIsTheOneBuiltAloneWhetherTheOwnerIsDoneWithThePartnerOrNot)
{
    TempDatabase db;
    QTemporaryDir dir;
    TLogger log{dir.path()};
    TAllOptions options{dir.path(), log};
    options.FDBOptions.DBPath = db.path();
    options.FDBOptions.DBUser = QStringLiteral("SYSDBA");
    options.FServiceOptions.IsCentral = true;
    options.FServiceOptions.DBOffset = 1;
    options.FServiceOptions.ScriptSendCnt = 1000;
    fbsql::Connection conn(db.embeddedParams());
    conn.open();
    {
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
        for (int i = 1; i <= 700; ++i)
            sql::ExecuteIn(tr, QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (:ID, :N, :Q)"),
                           {i, QStringLiteral("row %1").arg(i), i % 13});
        tr.commit();
    }
    sql::Execute(conn, QStringLiteral("update T_RPL_DEMO set NAME = NAME || 'x''y' where mod(ID, 3) = 0"));
    sql::Execute(conn, QStringLiteral("delete from T_RPL_DEMO where mod(ID, 7) = 0"));

    TScripter builder(options, log);
    builder.ConnectToDB();
    const TScriptsList alone = batchOf(builder);
    ASSERT_EQ(alone.size(), 1000u);
    struct Case {
        const char* owner;
        std::shared_future<void> free;
    };
    std::promise<void> done;
    done.set_value();
    const Case cases[] = {
        {"done", done.get_future().share()},
        // Not ready when the build asks, ready once the partner waits for it.
        {"still using it", std::async(std::launch::deferred, [] {}).share()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        TScripter own(options, log);
        own.ConnectToDB();
        builder.SetBuildPartners({&own}, c.free);
        const TScriptsList parts = batchOf(builder);
        builder.SetBuildPartners({});
        ASSERT_EQ(parts.size(), alone.size());
        for (std::size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(parts[i].ScriptID, alone[i].ScriptID) << i;
            EXPECT_EQ(parts[i].Script, alone[i].Script) << i;
        }
    }
}
