// The options form's full upload to the online ordering service: everything the service
// shows is deleted there and sent again, areas to dishes, while the thread is held.
#include "common/dataset/open_query.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/core/session.h"
#include "tarvik/integrations/uZididu.h"

namespace tarvik::integrations {

namespace {

QVariant v64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

void showError(const QString& key)
{
    TUDBDialogs& dialogs = MainDialogsOrOwn();
    dialogs.Error(dialogs.GetMessage(key));
}

// Restarts the thread when the stored options say it belongs on this workstation.
struct ThreadHeld {
    ThreadHeld() { TZididuThread::StopZididuThread(); }
    ~ThreadHeld()
    {
        try {
            if (fbsql::Connection* main = mainConnection()) {
                auto options = DBOpenQuery(*main, QStringLiteral("select * from GLOBAL_OPTIONS_GET"));
                TZididuThread::StartZididuThread(*options, CurrentSession().WSID());
            }
        } catch (const std::exception& e) {
            TZididu::DoLog(QStringLiteral("start thread error: ") + QString::fromUtf8(e.what()));
        }
    }
    ThreadHeld(const ThreadHeld&) = delete;
    ThreadHeld& operator=(const ThreadHeld&) = delete;
};

TParams ids(fbsql::Connection& db, const QString& sql, const TParams& params = {})
{
    TParams column;
    DBSelectColumn(db, sql, params, column);
    return column;
}

} // namespace

bool TZididu::SendAllDataToKelvoZididu()
{
    ThreadHeld held;
    fbsql::Connection* main = mainConnection();
    if (!main)
        return false;
    TParams opts;
    DBSelectRow(*main,
                QStringLiteral("select ZIDIDU_WS_ID, KELVO_ZIDIDU_HOST, ZIDIDU_VAR_SYMBOL from CFG_GLOBAL_OPTIONS "
                               "where ID = 1"),
                {}, opts);
    const std::int64_t wsId = opts.value(0).toLongLong();
    if (wsId == 0) {
        showError(QStringLiteral("emptyzididuwsid"));
        return false;
    }
    const QVariant priceList =
        DBExecValue(*main, QStringLiteral("select RESULT from WS_OPTION_GET('PRICE_LIST_ID', :WS_ID)"), {v64(wsId)});
    if (priceList.isNull() || priceList.toString().trimmed().isEmpty()) {
        showError(QStringLiteral("emptyzididupricelistgrp"));
        return false;
    }
    const QVariant priceType =
        DBExecValue(*main, QStringLiteral("select RESULT from WS_OPTION_GET('DEFAULT_TYPE_PRICE', :WS_ID)"), {v64(wsId)});
    const std::int64_t mainGroup = priceList.toLongLong();
    // No price type: -1 lets ZIDIDU_GET_DISH_DATA read the (empty) option itself and take
    // a price of any type.
    const std::int64_t typePrice =
        priceType.isNull() || priceType.toString().trimmed().isEmpty() ? -1 : priceType.toLongLong();

    TZididu client(opts.value(1).toString(), opts.value(2).toString(), QVariant(), -1, wsId);
    DoLog(QStringLiteral("Start SendAllDataToKelvoZididu"));
    for (TEntityType t : {TEntityType::etOrder, TEntityType::etDish, TEntityType::etCategory, TEntityType::etTable,
                          TEntityType::etArea}) {
        try {
            client.DeleteAll(t);
        } catch (const std::exception&) {
            // The service may hold none of them.
        }
    }

    TKelvoDb& db = client.Db();
    const auto upload = [&](TEntityType type, const TParams& rows, const std::function<void(TScript&)>& build) {
        for (const QVariant& row : rows) {
            TScript script;
            script.EntityType = type;
            script.EntityId = row.toLongLong();
            script.TriggerName = QStringLiteral("SendAllDataToKelvoZididu");
            build(script);
            // A row that reads as gone (a goods of the group without a price-list entry)
            // has nothing to upload.
            if (script.ScriptType == TScriptType::stDel)
                continue;
            bool sent = false;
            try {
                sent = client.SendScript(script);
            } catch (const std::exception&) {
                sent = false;
            }
            if (sent)
                continue;
            script.ScriptType = TScriptType::stUpd;
            try {
                client.SendScript(script);
            } catch (const std::exception&) {
                // The next change of the object sends it again.
            }
        }
    };
    const TParams group{v64(mainGroup)};
    upload(TEntityType::etArea,
           ids(db.DB(), QStringLiteral("select ID from DIC_TABLES_GRP T where ID <> 0 and not exists(select first 1 1 "
                                       "from DIC_TABLES_GRP T2 where T2.PARENT_ID = T.ID)")),
           [&](TScript& s) { db.GetAreaScript(s); });
    upload(TEntityType::etTable, ids(db.DB(), QStringLiteral("select ID from DIC_TABLES")),
           [&](TScript& s) { db.GetTableScript(s); });
    upload(TEntityType::etCategory,
           ids(db.DB(),
               QStringLiteral("select distinct PLG.ID from GET_CHILD_NODES('DIC_PRICE_LIST', 'ID', :MAIN_GRP_ID, 1) P "
                              "left join DIC_PRICE_LIST_GRP PLG on PLG.ID = P.ID where PLG.GOODS_GRP_ID is not null"),
               group),
           [&](TScript& s) { db.GetCategoryScript(s); });
    upload(TEntityType::etDish,
           ids(db.DB(),
               QStringLiteral("select distinct G.ID from GET_CHILD_NODES('DIC_PRICE_LIST', 'ID', :MAIN_GRP_ID, 1) P "
                              "left join DIC_PRICE_LIST_GRP PLG on PLG.ID = P.ID left join DIC_GOODS G on G.GRP_ID = "
                              "PLG.GOODS_GRP_ID where G.ID is not null"),
               group),
           [&](TScript& s) { db.GetDishScript(s, mainGroup, typePrice); });
    return true;
}

} // namespace tarvik::integrations
