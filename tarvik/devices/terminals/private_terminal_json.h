#pragma once
// The JSON-over-TCP bank terminal (terminal type 4): purchases, refunds, X and Z reports.
// Each operation runs in a worker thread while the caller's thread waits; connections
// stay pooled per address and port and are reused after a status check.
#include "tarvik/devices/terminals/json_session.h"

#include <cstdint>

namespace tarvik::terminals {

// The error code of a payment whose answer was lost after its request went out: the
// terminal may have charged the card.
constexpr std::uint8_t kOutcomeUnknown = 4;

class TPrivateTerminalJSON {
public:
    enum TTerminalOperation { toPay, toReturn, toMerchantList, toXReport, toZReport };

    // ReadTimeout in seconds.
    static TPrivateTerminalTransaction PayCheck(std::int64_t TerminalId, const QString& Ip, int Port, Money Sum,
                                                Money Discount, const QString& MerchantId, int ReadTimeout,
                                                const TLogProcedure& Log);
    static TPrivateTerminalTransaction ReturnCheck(std::int64_t TerminalId, const QString& Ip, int Port,
                                                   const QString& RRN, Money Sum, Money Discount,
                                                   const QString& MerchantId, int ReadTimeout,
                                                   const TLogProcedure& Log);
    static TPrivateTerminalTransaction PrintXReport(std::int64_t TerminalId, const QString& Ip, int Port,
                                                    const QString& MerchantId, int ReadTimeout,
                                                    const TLogProcedure& Log);
    static TPrivateTerminalTransaction PrintZReport(std::int64_t TerminalId, const QString& Ip, int Port,
                                                    const QString& MerchantId, int ReadTimeout,
                                                    const TLogProcedure& Log);
    static TStringListEx GetmerchantList(std::int64_t TerminalId, const QString& Ip, int Port, int ReadTimeout,
                                         const TLogProcedure& Log);
};

// The pool of open terminal connections, one per address and port.
class TPrivateTerminals {
public:
    static TcpLink* GetTerminalByIpAndPort(const QString& TerminalIp, int TerminalPort);
    static void Add(std::unique_ptr<TcpLink> client);
    static void RemoveByIpAndPort(TcpLink* DeletingItem);
    // Disconnects and forgets every pooled connection.
    static void Clear();
};

} // namespace tarvik::terminals
