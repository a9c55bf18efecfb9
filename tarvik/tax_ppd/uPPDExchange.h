#pragma once
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/uPPDExchange_writer.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace tarvik::ppd {

// The trust roots the client checks the server's certificate against besides the
// system's: a PEM file (empty: the system's only). Verification itself is never off.
void setPPDTrustedCertificates(const QString& pemFile);
QString PPDTrustedCertificates();

// One POST of an enciphered request to the server and its deciphered answer.
class TPPDHTTPClient {
public:
    TPPDHTTPClient();

    // Posts FRequest enciphered to FURL and fills FResponse; true when an answer was
    // received and deciphered. Errors of the transfer are logged, never raised.
    bool Post();

    QStringList FRequest;
    QStringList FResponse;
    QString FURL;
    long connectTimeoutMs = 10000;
    long readTimeoutMs = 60000;
};

class TPPDContainer;

// One request run, synchronous on the calling thread.
class TPPDThread {
public:
    TPPDThread(TPPDContainer& context, TRequestType type);
    void Execute();

private:
    TPPDContainer& FContext;
    TRequestType FRequestType;
};

// What a menu action runs one exchange through.
class TPPDContainer {
public:
    TPPDContainer(const QString& serverAddress, const TConnData& connection);

    void SendGreenList(const QList<TDevice>& devices);
    void SendGoodsList(const QList<TDevice>& devices, const QDateTime& since);
    void GetGreenList();
    void GetChecksFromDevices(const QVariant& dateFrom, const QVariant& dateTo, const QList<TDevice>& devices);
    void RunPPDRequest(TRequestType type);

    TPPDHTTPClient FPPDHttp;
    TConnData FConnectionData;
    std::unique_ptr<XML_Writer> FGenRequest;
    QVariant FDate;
    QVariant FDate2;
    QList<TDevice> FDevices;
    QString FURL;
};

// True while an exchange runs: the window messages it processes could start another.
bool PPDExchangeRunning();

} // namespace tarvik::ppd
