/*
 * Keeps the ordering service and the database in step over HTTP. Queued changes read through
 * TKelvoDb go out as POST, PUT or DELETE, and payments fetched with GET are booked and then
 * deleted at the service. Requests pass through Send, which leaves the status and the body in the
 * client and raises on a refusal or a lost answer. A queued change is removed only after its
 * request succeeded, and a payment is deleted at the service only after its booking, so an
 * interrupted step can be repeated. ZididuThreadExecute holds one client and runs SendScripts,
 * then GetOrderPayments, until the thread is stopped.
 */
#include "tarvik/integrations/uZididu.h"

#include "common/logging/event_viewer.h"
#include "common/logging/logs.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/outside_threads.h"

#include <QThread>

namespace tarvik::integrations {

namespace {

const char* scriptTypeName(TScriptType t)
{
    switch (t) {
    case TScriptType::stIns: return "INSERT";
    case TScriptType::stUpd: return "UPDATE";
    case TScriptType::stDel: return "DELETE";
    }
    return "INSERT";
}

} // namespace

// The text is stored as UTF-8, which is why the handlers read what() back with fromUtf8.
TZididuRequestError::TZididuRequestError(long status, const QString& message)
    : std::runtime_error(message.toStdString()), m_status(status)
{
}

// Nothing is connected here: the database is opened by the first Db() call and the HTTP settings
// are built by the first Send, so a client for a mere connection check needs no database.
TZididu::TZididu(QString Host, QString varSymbol, QVariant AlcoholCRID, int DefPayType, std::int64_t WSId)
    : FHost(std::move(Host)), FVarSymbol(std::move(varSymbol)), FAlcoholCRID(std::move(AlcoholCRID)),
      FDefPayType(DefPayType), FWSId(WSId)
{
    // Send puts its own slash between host and path, so trailing ones are cut: "abc//" becomes
    // "abc" and a request goes to "abc/order".
    while (FHost.endsWith(QLatin1Char('/')))
        FHost.chop(1);
}

TZididu::~TZididu() = default;

TKelvoDb& TZididu::Db()
{
    // The scripter's connection is made on first use, on the thread that uses it.
    if (!FDbKelvo) {
        // Without a main connection FDbKelvo stays empty, so a later call tries again.
        fbsql::Connection* main = mainConnection();
        if (!main)
            throw std::runtime_error("no database connection");
        FDbKelvo = std::make_unique<TKelvoDb>(*main, FWSId, FVarSymbol, FAlcoholCRID, FDefPayType, &TZididu::DoLog);
        // Id 0 stands for "not given"; the option is then read once, over the scripter's own
        // connection, and kept there for the dish and payment procedures.
        if (FWSId == 0)
            FDbKelvo->setWSId(DBExecValue(FDbKelvo->DB(),
                                          QStringLiteral("select ZIDIDU_WS_ID from CFG_GLOBAL_OPTIONS where ID = 1"))
                                  .toLongLong());
    }
    return *FDbKelvo;
}

QString TZididu::EntityPath(TEntityType type)
{
    switch (type) {
    case TEntityType::etArea: return QStringLiteral("area");
    case TEntityType::etTable: return QStringLiteral("table");
    case TEntityType::etCategory: return QStringLiteral("category");
    case TEntityType::etDish: return QStringLiteral("dish");
    case TEntityType::etOrder: return QStringLiteral("order");
    }
    return {};
}

// Static, so that it can serve as the scripter's log procedure and be called from the static
// functions that work with a temporary client.
void TZididu::DoLog(const QString& text)
{
    WriteLogLine(text, QStringLiteral("ZididuLog"));
    SendToEventViewer(text);
}

void TZididu::PrepareHttpClient()
{
    // The template is built once and reused until setFirstConnect asks for a new one.
    if (!FFirstConnect)
        return;
    auto client = std::make_unique<HttpRequest>();
    client->connectTimeout = std::chrono::milliseconds(10000);
    client->readTimeout = std::chrono::milliseconds(10000);
    client->addHeader("Content-Type", "application/json; charset=utf-8");
    client->addHeader("Accept", "application/json");
    client->addHeader("Accept-Charset", "utf-8");
    client->addHeader("ClientId", FVarSymbol.toUtf8());
    FHttpClient = std::move(client);
    FFirstConnect = false;
}

long TZididu::Send(const QByteArray& method, const QString& path, const QByteArray& body)
{
    PrepareHttpClient();
    // A copy of the template is filled in, so the method, address and body of one request never
    // carry over to the next.
    HttpRequest request = *FHttpClient;
    request.method = method;
    request.url = FHost + QLatin1Char('/') + path;
    request.body = body;
    request.cancelled = FCancelled;
    const HttpResponse answer = HttpExchange(request);
    // Set before anything is thrown: callers that catch the error still read the status here, for
    // example 404 after a refusal or 0 when no answer came.
    FLastStatus = answer.completed ? answer.status : 0;
    if (!answer.completed)
        throw TZididuRequestError(0, answer.error);
    if (answer.status >= 400)
        throw TZididuRequestError(answer.status, QStringLiteral("HTTP/1.1 %1 %2")
                                                     .arg(answer.status)
                                                     .arg(QString::fromUtf8(answer.body.left(200))));
    // Reached only below 400, so after a refusal m_lastBody still holds the body of an earlier
    // answer.
    m_lastBody = answer.body;
    return answer.status;
}

void TZididu::NoteLast(bool received, const QString& message, const QString& result)
{
    // Noting the exchange for the options' log never stops the exchange itself.
    try {
        if (received)
            Db().SaveLastReceived(message, result);
        else
            Db().SaveLastSend(message, result);
    } catch (const std::exception& e) {
        DoLog(QStringLiteral("last exchange not noted: ") + QString::fromUtf8(e.what()));
    }
}

// True means the queue row is done with and may be deleted. Only status 200 counts as success; an
// answer such as 204 raises nothing but returns false, which ends the caller's loop with the row
// kept.
bool TZididu::SendScript(const TScript& script)
{
    const QString path = EntityPath(script.EntityType);
    QString line = QStringLiteral("send script ") + path + QLatin1Char('/') +
                   QLatin1String(scriptTypeName(script.ScriptType)) + QStringLiteral(", id=") +
                   QString::number(script.EntityId);
    if (script.ScriptType == TScriptType::stDel)
        line += QStringLiteral(" trigger=") + script.TriggerName;
    else
        line += QStringLiteral(":\r\n") + script.Json + QStringLiteral(" trigger=") + script.TriggerName;
    DoLog(line);
    // An insert goes to the bare path, such as "dish"; updates and deletions name the object, such
    // as "dish/7".
    const QString withId = path + QLatin1Char('/') + QString::number(script.EntityId);
    long status = 0;
    try {
        switch (script.ScriptType) {
        case TScriptType::stIns: status = Send("POST", path, script.Json.toUtf8()); break;
        case TScriptType::stUpd: status = Send("PUT", withId, script.Json.toUtf8()); break;
        case TScriptType::stDel: status = Send("DELETE", withId, {}); break;
        }
    } catch (const TZididuRequestError& e) {
        const bool notOrder = script.EntityType != TEntityType::etOrder;
        // A 500 on an insert is answered with an update of the same id and the same JSON. Orders
        // are excluded and take the error branch. If the second request fails as well, its error
        // goes straight to the caller, past the branches below.
        if (notOrder && script.ScriptType == TScriptType::stIns && e.status() == 500) {
            DoLog(QStringLiteral("Error insert object. Try execute update."));
            status = Send("PUT", withId, script.Json.toUtf8());
        } else if (notOrder && script.ScriptType == TScriptType::stDel && e.status() == 500) {
            DoLog(QStringLiteral("Can't delete object. Reference is used. Ignore deleting."));
            // The object stays at the service, but true lets the caller drop the row; otherwise
            // this deletion would be tried in each step and hold up the changes behind it.
            return true;
        } else {
            DoLog(QStringLiteral("Error = ") + QString::fromUtf8(e.what()));
            NoteLast(false, line, QStringLiteral("Error = ") + QString::fromUtf8(e.what()));
            // Passing the error on ends the loop in SendScripts before DelScript, so this row and
            // the ones after it wait for the next step.
            throw;
        }
    }
    DoLog(QStringLiteral("ResponseCode=") + QString::number(status));
    NoteLast(false, line, QStringLiteral("ResponseCode=") + QString::number(status));
    return status == 200;
}

void TZididu::SendScripts()
{
    try {
        DoLog(QStringLiteral("ss"));
        const std::vector<TScript> scripts = Db().GetScripts();
        // With nothing to send, the service still gets a sign of life in this step.
        if (scripts.empty())
            CheckIsAlive();
        for (const TScript& s : scripts) {
            if (FCancelled && FCancelled())
                break;
            // The loop stops at the first failure instead of skipping it, because later rows may
            // build on this one: a dish may belong to a category queued before it.
            if (!SendScript(s))
                break;
            // Deleted only after the service took the change. A stop between the two sends the
            // same change once more.
            Db().DelScript(s.ScriptId);
            CheckIsAlive();
        }
    } catch (const std::exception& e) {
        DoLog(QStringLiteral("send scripts error: ") + QString::fromUtf8(e.what()));
    }
}

bool TZididu::CheckIsAlive()
{
    DoLog(QStringLiteral("send script /schema/online"));
    long status = 0;
    try {
        status = Send("POST", QStringLiteral("schema/online"), {});
    } catch (const std::exception& e) {
        DoLog(QStringLiteral("send error: ") + QString::fromUtf8(e.what()));
        // The failed request left its status in FLastStatus: the refusal's code, or 0 when no
        // answer came. Neither is 200, so the result is false.
        status = FLastStatus;
    }
    DoLog(QStringLiteral("ResponseCode=") + QString::number(status));
    return status == 200;
}

void TZididu::GetOrderPayments()
{
    try {
        DoLog(QStringLiteral("gop"));
        const long status = Send("GET", QStringLiteral("orderPayment"), {});
        if (status != 200)
            return;
        // Copied because the DELETE requests below overwrite m_lastBody, while the payment list's
        // text is still needed for the final note.
        const QByteArray answer = m_lastBody;
        DoLog(QStringLiteral("rr: ") + QString::fromUtf8(answer));
        DoLog(QStringLiteral("Parse payment"));
        TZididuPayList payments;
        try {
            // The list is read as a whole before the first booking, so one unreadable payment
            // means that none of this answer is booked.
            payments = TZididuPayList::ParseZididuOrderPayJSON(answer);
        } catch (const std::exception& e) {
            NoteLast(true, QString::fromUtf8(answer), QStringLiteral("Error = ") + QString::fromUtf8(e.what()));
            throw;
        }
        int booked = 0;
        for (const TZididuPay& pay : payments) {
            DoLog(QStringLiteral("Save payment"));
            if (!Db().SaveOrderPayment(pay))
                continue;
            // Payments that SaveOrderPayment finds already booked count here too.
            ++booked;
            DoLog(QStringLiteral("DELETE payment: ") + FHost + QStringLiteral("/orderPayment/") + QString::number(pay.ID));
            // If this request fails, the loop ends and the payment arrives again in the next step.
            // SaveOrderPayment then recognises its id and only the deletions are repeated.
            Send("DELETE", QStringLiteral("orderPayment/") + QString::number(pay.ID), {});
            // Queued changes of the paid order go before the order itself is deleted at the
            // service; left in the queue, a later SendScripts would send them for an order that is
            // gone.
            Db().DelScriptByOrder(pay.OrderId);
            DoLog(QStringLiteral("DELETE payed check: ") + FHost + QStringLiteral("/order/") +
                  QString::number(pay.OrderId));
            Send("DELETE", QStringLiteral("order/") + QString::number(pay.OrderId), {});
        }
        // An empty answer comes every step and would only wipe the last payments out.
        if (!payments.empty())
            NoteLast(true, QString::fromUtf8(answer),
                     QStringLiteral("ResponseCode=200, booked %1 of %2").arg(booked).arg(payments.size()));
    } catch (const std::exception& e) {
        DoLog(QStringLiteral("get order payments error: ") + QString::fromUtf8(e.what()));
    }
}

// Posts to a path such as "table/deleteAll". A failure is only logged; the caller gets no result.
void TZididu::DeleteAll(TEntityType EntityType)
{
    const QString path = EntityPath(EntityType) + QStringLiteral("/deleteAll");
    DoLog(QStringLiteral("send script ") + path);
    long status = 0;
    try {
        status = Send("POST", path, {});
    } catch (const std::exception& e) {
        DoLog(QStringLiteral("send error: ") + QString::fromUtf8(e.what()));
        status = FLastStatus;
    }
    DoLog(QStringLiteral("ResponseCode=") + QString::number(status));
}

bool TZididu::DeleteAllChecks(const QString& Host, const QString& varSymbol)
{
    // Only HTTP is used here; Db() is never called, so the pay type -1 reaches no booking.
    TZididu client(Host, varSymbol, QVariant(), -1);
    long status = 0;
    try {
        status = client.Send("GET", QStringLiteral("order"), {});
    } catch (const std::exception& e) {
        DoLog(QStringLiteral("send error: ") + QString::fromUtf8(e.what()));
        return false;
    }
    if (status != 200)
        return false;
    // The ids are parsed into a list before the first deletion, so the changing m_lastBody does
    // not disturb the loop. A failed deletion is logged and the others go on; the result is still
    // true.
    for (const TKelvoZididuCheck& order : TKelvoZididuCheckList::ParseKelvoZididuCheckJSON(client.m_lastBody)) {
        try {
            client.Send("DELETE", QStringLiteral("order/") + QString::number(order.ID), {});
        } catch (const std::exception& e) {
            DoLog(QStringLiteral("delete order ") + QString::number(order.ID) + QStringLiteral(" error: ") +
                  QString::fromUtf8(e.what()));
        }
    }
    return true;
}

bool TZididu::CheckConnection(const QString& Host, const QString& varSymbol)
{
    TZididu client(Host, varSymbol, QVariant(), -1);
    return client.CheckIsAlive();
}

void ZididuThreadExecute(TServiceThread& thread, const QVariantMap& globalOptions)
{
    // The main window's options row lacks the service's own settings; they are read from
    // the options table then.
    QVariantMap settings = globalOptions;
    // Holds the thread by reference. The client keeps a copy of it, so a running request can be
    // given up when a stop is asked for.
    const auto stopping = [&thread] { return thread.stopRequested(); };
    std::unique_ptr<TZididu> client;
    while (!stopping()) {
        try {
            if (!client) {
                // Once read, the values stay in settings, so a further attempt to build the client
                // skips the query.
                if (!settings.contains(QStringLiteral("KELVO_ZIDIDU_HOST"))) {
                    fbsql::Connection* main = mainConnection();
                    if (!main)
                        throw std::runtime_error("no database connection");
                    // This code runs outside the main thread, so it opens a connection of its own
                    // from the main one's parameters; it lasts only for this block.
                    fbsql::Connection own(main->params());
                    own.open();
                    TParams row;
                    DBSelectRow(own,
                                QStringLiteral("select KELVO_ZIDIDU_HOST, ZIDIDU_VAR_SYMBOL, ZIDIDU_CR_FOR_ALCOHOL_ID, "
                                               "TL_DEF_PAY_TYPE from CFG_GLOBAL_OPTIONS where ID = 1"),
                                {}, row);
                    settings[QStringLiteral("KELVO_ZIDIDU_HOST")] = row.value(0);
                    settings[QStringLiteral("ZIDIDU_VAR_SYMBOL")] = row.value(1);
                    settings[QStringLiteral("ZIDIDU_CR_FOR_ALCOHOL_ID")] = row.value(2);
                    settings[QStringLiteral("TL_DEF_PAY_TYPE")] = row.value(3);
                }
                // A missing ZIDIDU_WS_ID becomes 0, which makes Db() look the workstation up.
                client = std::make_unique<TZididu>(settings.value(QStringLiteral("KELVO_ZIDIDU_HOST")).toString(),
                                                   settings.value(QStringLiteral("ZIDIDU_VAR_SYMBOL")).toString(),
                                                   settings.value(QStringLiteral("ZIDIDU_CR_FOR_ALCOHOL_ID")),
                                                   settings.value(QStringLiteral("TL_DEF_PAY_TYPE")).toInt(),
                                                   settings.value(QStringLiteral("ZIDIDU_WS_ID")).toLongLong());
                client->setCancelled(stopping);
            }
            client->SendScripts();
            if (stopping())
                break;
            client->GetOrderPayments();
        } catch (const std::exception& e) {
            // Both steps catch their own standard exceptions, so what lands here comes mainly from
            // building the client. The loop goes on and tries again after the pause.
            WriteLogLine(QString::fromUtf8(e.what()), QStringLiteral("ZididuLog"));
            if (client)
                client->setFirstConnect();
        }
        // Thirty waits of 100 ms make the three seconds; the short slices let a stop request end
        // the pause after about a tenth of a second.
        for (int i = 0; i < 30 && !stopping(); ++i)
            QThread::msleep(100);
    }
}

} // namespace tarvik::integrations
