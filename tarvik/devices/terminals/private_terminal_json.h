#pragma once
// The JSON-over-TCP bank terminal (terminal type 4): purchases, refunds, X and Z reports.
// Each operation runs in a worker thread while the caller's thread waits; connections
// stay pooled per address and port and are reused after a status check.
#include "tarvik/devices/terminals/json_session.h"

#include <cstdint>
#include <functional>

namespace tarvik::terminals {

// The error code of a purchase or refund whose answer was lost after its request went
// out, when the terminal's last receipt could not tell what became of it: the card may
// have been charged.
constexpr std::uint8_t kOutcomeUnknown = 4;
// The error code of a purchase or refund whose answer was lost while the terminal's last
// receipt is still the one from before it: the card was not charged.
constexpr std::uint8_t kNotCharged = 5;

// Run on the caller's thread once the terminal has told its last receipt and before a
// purchase or refund goes out: that receipt's RRN, and whether the terminal told one at
// all (without it a lost answer cannot be recovered). False keeps the request back.
using TBeforeCharge = std::function<bool(const QString& lastRrn, bool known)>;

class TPrivateTerminalJSON {
public:
    enum TTerminalOperation { toPay, toReturn, toMerchantList, toXReport, toZReport, toLastReceipt };

    // ReadTimeout in seconds. A lost final answer is recovered from the terminal's last
    // receipt: the result is the receipt's transaction, or kNotCharged, or kOutcomeUnknown.
    static TPrivateTerminalTransaction PayCheck(std::int64_t TerminalId, const QString& Ip, int Port, Money Sum,
                                                Money Discount, const QString& MerchantId, int ReadTimeout,
                                                const TLogProcedure& Log, const TBeforeCharge& BeforeCharge = {});
    static TPrivateTerminalTransaction ReturnCheck(std::int64_t TerminalId, const QString& Ip, int Port,
                                                   const QString& RRN, Money Sum, Money Discount,
                                                   const QString& MerchantId, int ReadTimeout, const TLogProcedure& Log,
                                                   const TBeforeCharge& BeforeCharge = {});
    // The transaction of the terminal's last receipt (and its Amount when the terminal
    // gives it); ErrorCode 2 when the terminal answers without a receipt, 3 when it
    // does not answer.
    static TPrivateTerminalTransaction LastReceipt(std::int64_t TerminalId, const QString& Ip, int Port,
                                                   int ReadTimeout, const TLogProcedure& Log);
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
