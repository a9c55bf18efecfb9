#pragma once
// The online ordering service's REST client and the thread's work that keeps the service in
// step with the shared database: the change log goes out as requests, the payments the
// service took are booked.
#include "tarvik/integrations/http_client.h"
#include "tarvik/integrations/uZididuScripter.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tarvik {
class TServiceThread;
}

namespace tarvik::integrations {

// A request the service refused (its status) or that never got an answer (status 0).
class TZididuRequestError : public std::runtime_error {
public:
    TZididuRequestError(long status, const QString& message);
    long status() const { return m_status; }

private:
    long m_status;
};

class TZididu {
public:
    // WSId 0: the workstation named by the global option ZIDIDU_WS_ID.
    TZididu(QString Host, QString varSymbol, QVariant AlcoholCRID, int DefPayType, std::int64_t WSId = 0);
    ~TZididu();

    static QString EntityPath(TEntityType type);
    // The line goes to the "ZididuLog" day log and to the event viewer.
    static void DoLog(const QString& text);
    // The last exchange noted for the global options' log (received: payments, else a change sent).
    void NoteLast(bool received, const QString& message, const QString& result);

    bool SendScript(const TScript& script);
    void SendScripts();
    void GetOrderPayments();
    void DeleteAll(TEntityType EntityType);
    bool CheckIsAlive();

    // The temporary clients of the options form (pay type -1, no alcohol centre).
    static bool DeleteAllChecks(const QString& Host, const QString& varSymbol);
    static bool CheckConnection(const QString& Host, const QString& varSymbol);
    // Deletes all the service holds and uploads areas, tables, categories and dishes of the
    // service workstation's price list, the thread held meanwhile; false (after an error
    // message) when the workstation or its price list is not set.
    static bool SendAllDataToKelvoZididu();

    // Asked while a request runs; true gives it up (the thread is stopping).
    void setCancelled(std::function<bool()> cancelled) { FCancelled = std::move(cancelled); }
    // The next request builds the HTTP settings anew.
    void setFirstConnect() { FFirstConnect = true; }
    TKelvoDb& Db();

private:
    void PrepareHttpClient();
    // One request; the status of an answer below 400; a refusal or a lost answer raises.
    long Send(const QByteArray& method, const QString& path, const QByteArray& body);

    std::unique_ptr<HttpRequest> FHttpClient;
    std::unique_ptr<TKelvoDb> FDbKelvo;
    QString FHost;
    QString FVarSymbol;
    QVariant FAlcoholCRID;
    int FDefPayType;
    std::int64_t FWSId;
    bool FFirstConnect = true;
    long FLastStatus = 0;
    QByteArray m_lastBody;
    std::function<bool()> FCancelled;
};

// The online-order thread's work: a step (scripts, then payments) every three seconds until
// the thread is asked to stop; the settings are the main window's global options.
void ZididuThreadExecute(TServiceThread& thread, const QVariantMap& globalOptions);

} // namespace tarvik::integrations
