#pragma once
#include "quoril/device_lists.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QTcpSocket;
class QTimer;

namespace quoril {

class TKELVOSKD;

// What the network link asks of the core and tells it.
struct MitecEvents {
    std::function<bool(const QString& card, double& saldo, int& resultCode, bool& woman, double& price)> CanEnter;
    std::function<void(const QString& card)> Enter;
    std::function<bool(const QString& card, int& resultCode)> CanExit;
    std::function<void(const QString& card)> Exit;
    std::function<void(const QString&)> EnterBuffer, SendBuffer, Log;
    std::function<bool(const QString& card, int& saldo)> GetSaldo;
    std::function<void(const QString& ip, const QString& card, const QString& printer, std::int64_t subdiv, int sum)>
        CreatePayment;
    std::function<void(const QString& ip, const QString& printer, std::int64_t subdiv)> IncassatorEnter, Incassation;
    std::function<void(const QString& ip, int value, std::int64_t subdiv)> EnterBill;
};

// The link to the gateway of the network turnstile controllers and bill acceptors: text
// lines over telnet, one device per address.
class TDrakonMitecServer : public QObject {
    Q_OBJECT
public:
    // Bound to the core's operations and device lists.
    explicit TDrakonMitecServer(TKELVOSKD& core);
    // Bound to the given lists and events (no core).
    TDrakonMitecServer(TAddressTourniquetLocations& locations, TAddressBillAcceptors& acceptors, MitecEvents events);
    ~TDrakonMitecServer() override;

    // Connects and starts the timers when there are bill acceptors. A failed connect is
    // thrown to the caller; like a link lost later, it is tried again every few seconds,
    // with a log line for the loss and the return.
    void StartListnening(const QString& host, int port, const QString& cardPrefix, const QString& cardPostfix,
                         const QString& incasatorCard);
    // Without a connection: the card expressions and the collector's card only.
    void SetCardRules(const QString& cardPrefix, const QString& cardPostfix, const QString& incasatorCard);
    bool Connected() const;

    void SendTextCommand(const QString& command);
    void SetDisplayText(const QString& address, const QString& text);
    void CheckVersion();
    void GetAvailableDevices();
    void Disconnect();

    // Bytes as they come from the gateway (telnet negotiation included).
    void Receive(const QByteArray& bytes);
    // One trimmed line, dispatched.
    void ExecLine(const QString& line);

    // The outgoing 15 and 12 frames, as whole lines.
    static QString BuildCardTransfer(const QString& address, bool known, const QString& cardHex, int saldo);
    static QString BuildCashTransfer(const QString& address, int trId, const QString& cardHex, int saldo, int bill);

    void BillAcceptorsTimerExecute();
    // Credits every bill taken and not yet paid in, whatever its idle time: the service
    // stops, and a bill it recorded is never left uncredited.
    void CreditPending();
    void MapsTimerExecute();

private:
    void send(const QString& line);
    void ShowDisplay(const QString& address, const QString& text);
    void log(const QString& text);
    void ExecCommand_CARD(const QStringList& words);
    void ExecCommand_EVENT_41_42(const QStringList& words);
    void ExecCommand_EVENT_F2(const QStringList& words);
    void ExecCommand_TRANSFER_15(const QStringList& words);
    void ExecCommand_TRANSFER_12(const QStringList& words);
    void ExecCommand_TRANSFER_13(const QStringList& words);
    void ExecCommand_INCASSATOR(const QString& address);
    void ExecCommand_INCASSATOR_CASH(const QString& address, const QString& status);
    void createPayment(TAddressBillAcceptor& a, int sum);
    // A card on the acceptor with bills taken and not yet paid in.
    static bool HasPendingCash(const TAddressBillAcceptor& a);
    // Pays the bills taken in to the card: logged with why, added to the saldo, the
    // acceptor's sums cleared before the payment is made.
    void CreditFullCash(TAddressBillAcceptor& a, const QString& why);
    void telnetByte(unsigned char c);
    void makeSocket();
    void dropSocket();
    void linkLost(const QString& why);
    void reconnect();

    TAddressTourniquetLocations& FAddressTourniquetLocations;
    TAddressBillAcceptors& FAddressBillAcceptors;
    MitecEvents m_ev;
    QString FCardPrefix, FCardPostfix, FIncasatorCard;
    QString FBuffer;
    std::unique_ptr<QTcpSocket> IdTelnet;
    std::unique_ptr<QTimer> BillAcceptorsTimer, MapsTimer, m_reconnectTimer;
    QString m_host;
    int m_port = 0;
    // The link was lost (or never made) and has not come back yet.
    bool m_lost = false;
    // Why the link was lost last (the socket that could tell may be gone).
    QString m_lastLinkError;
    // Telnet negotiation state of the incoming bytes.
    int m_iacState = 0;
    unsigned char m_iacVerb = 0;
    QByteArray m_sub;
    bool m_dropping = false;
};

} // namespace quoril
