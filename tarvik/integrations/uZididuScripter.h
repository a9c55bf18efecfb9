#pragma once
// The online ordering service's side of the shared database: change-log rows become the
// service's requests ("scripts"), and a payment the service took is booked into the cheque
// it pays, splitting the cheque when only part of it was paid.
#include "common/fbsql/connection.h"
#include "tarvik/integrations/uZididuEntities.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace tarvik::integrations {

enum class TScriptType { stIns = 0, stUpd = 1, stDel = 2 };
enum class TEntityType { etArea = 0, etTable = 1, etCategory = 2, etDish = 3, etOrder = 4 };

struct TScript {
    std::int64_t ScriptId = 0;
    TScriptType ScriptType = TScriptType::stIns;
    TEntityType EntityType = TEntityType::etArea;
    std::int64_t EntityId = 0;
    QString Json;
    QString TriggerName;
};

using TZididuLogProcedure = std::function<void(const QString&)>;

class TKelvoDb {
public:
    // Opens a connection of its own to the database of DB with a copy of its parameters.
    TKelvoDb(const fbsql::Connection& DB, std::int64_t WSId, QString varSymbol, QVariant AlcoholCRID,
             int DefPayType, TZididuLogProcedure LogProcedure);
    ~TKelvoDb();

    static TEntityType EntityTypeByTable(const QString& tableName);
    static QString QuoteJSONString(const QString& text);

    // The oldest 50 change-log rows as scripts.
    std::vector<TScript> GetScripts();
    void GetAreaScript(TScript& Script);
    void GetTableScript(TScript& Script);
    void GetCategoryScript(TScript& Script);
    void GetDishScript(TScript& Script, std::int64_t GrpId, std::int64_t TypePriceId);
    void GetOrdersScript(TScript& Script, const QVariant& CheckTableID);
    void DelScript(std::int64_t ScriptId);
    void DelScriptByOrder(std::int64_t OrderId);
    // The last exchange as the global options show it: what went out and the answer, what
    // came in and what became of it.
    void SaveLastSend(const QString& Message, const QString& Result);
    void SaveLastReceived(const QString& Message, const QString& Result);
    // Books one payment; true (also when the cheque was already closed). A failure rolls
    // the booking back and reaches the caller.
    bool SaveOrderPayment(const TZididuPay& ZididuPay);

    fbsql::Connection& DB() { return *FDB; }
    void setWSId(std::int64_t WSId) { FWSId = WSId; }

private:
    std::unique_ptr<fbsql::Connection> FDB;
    std::int64_t FWSId;
    QString FVarSymbol;
    QVariant FAlcoholCRID;
    int FDefPayType;
    TZididuLogProcedure FLogProcedure;
};

// The split cheques of this program run (one list, used by the online-order thread).
TOldNewChecks& programSplitChecks();

} // namespace tarvik::integrations
