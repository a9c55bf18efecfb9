#pragma once
// The WebSocket bank terminal (terminal type 2): a bank application on the workstation
// takes JSON messages on a local WebSocket. Each operation opens its own connection,
// sends one request, waits on the calling (GUI) thread for the answer and closes.
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QString>

#include <cstdint>
#include <memory>

class QWebSocket;

namespace tarvik::terminals {

class TPrivateTerminal {
public:
    // Host "127.0.0.1", port PAY_TERMINAL_PRIVATE_PORT, resource "echo"; true when no
    // error text came back.
    static bool PayCheck(TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType, Money Sum,
                         Money Discount, const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                         const QString& PayCaption);
    static bool ReturnCheck(const QString& RRN, QString& ErrorStr, std::uint8_t& ErrorType, Money Sum, Money Discount,
                            const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                            const QString& PayCaption);

    TPrivateTerminal(const QString& Host, int Port, const QString& Resource);
    ~TPrivateTerminal();

    void Pay(TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType, Money Sum,
             Money Discount, const QString& MerchantID, const QString& ConnectCaption, const QString& PayCaption);
    void Return(const QString& RRN, QString& ErrorStr, std::uint8_t& ErrorType, Money Sum, Money Discount,
                const QString& MerchantID, const QString& ConnectCaption, const QString& PayCaption);
    QString GetTerminalInfo();

    // The 8 characters after the quoted "error" and its colon contain "false".
    bool FindResult() const;
    void FindRRN(TTerminalTransaction& Transaction) const;
    QString GetParamValue(const QString& key) const;

private:
    bool Connect();
    void Send(const QString& request);
    void WaitAnswer();
    void Close();
    void Log(const QString& line) const;
    // The answer's verdict (a purchase also reads its card data), then the close.
    void Finish(TTerminalTransaction* transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType);
    bool Run(const QString& request, QString& ErrorStr, std::uint8_t& ErrorType, const QString& ConnectCaption,
             const QString& PayCaption);

    std::unique_ptr<QWebSocket> client;
    QString m_host;
    int m_port;
    QString m_resource;
    QString receivedStr;
    bool wasReceived = false;
    bool Flog = false;
    QString m_connectError;
};

} // namespace tarvik::terminals
