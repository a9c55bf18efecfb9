#pragma once
// The framing and the answer reading that both JSON-over-TCP terminal drivers speak:
// requests in the ANSI code page ended by 0x00 (the ping also begun by one), answers read
// byte by byte up to their 0x00, every frame logged as text and hex.
#include "common/money/money.h"
#include "tarvik/devices/terminals/tcp_link.h"
#include "tarvik/core/terminal_types.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace tarvik::terminals {

// The result of every JSON terminal operation.
struct TPrivateTerminalTransaction {
    QString RRN;
    QString IssuerName;
    QString Bankaquirer;
    QString TerminalId;
    QString Method;
    QString Pan;
    QString ApprovalCode;
    QString Commission;
    // The amount a last-receipt answer gives, as it gives it.
    QString Amount;
    // 0 none; 1 connection failed; 2 error answer or write failure; 3 read failure.
    std::uint8_t ErrorCode = 0;
    QString ErrorStr;
    QString SendedStr;
    QString ReceivedStr;
};

// The fixed requests of the message family.
namespace requests {
inline const QString Ping = QStringLiteral(R"({"method":"PingDevice","step":0})");
inline const QString Identify = QStringLiteral(R"({"method":"ServiceMessage","step":0,"params":{"msgType":"identify"}})");
inline const QString LastStatus =
    QStringLiteral(R"({"method": "ServiceMessage","step": 0,"params":{"msgType": "getLastStatMsgCode"}})");
inline const QString MerchantList =
    QStringLiteral(R"({"method": "ServiceMessage", "step": 0, "params":{"msgType": "getMerchantList"}})");
inline const QString LastReceipt =
    QStringLiteral(R"({"method":"PrintReceiptNum","step":0,"params":{"invoiceNumber":"","prnFlag":"0"}})");
// Purchase or refund; a zero discount is sent empty; the rrn part only for a non-empty RRN.
QString Operation(const QString& method, Money sum, Money discount, const QString& merchant, const QString& rrn);
} // namespace requests

// Answers longer than this are refused: a terminal's answer is a few hundred bytes, and a
// peer that never sends the end byte must not fill the memory.
inline constexpr qsizetype kMaxAnswerBytes = 64 * 1024;

// Reads one answer; LinkError on a time-out, a closed link or an oversized answer.
class JsonSession {
public:
    TPrivateTerminalTransaction result;
    TLogProcedure log;

    void Log(const QString& line) const
    {
        if (log)
            log(line);
    }
    void ClearResult() { result = {}; }
    // Writes the frame; on failure logs, sets code 2 with the text and the request.
    bool Write(TcpLink* link, const QString& request, bool leadingZero = false);
    // The next answer as text (also ReceivedStr); raises LinkError.
    QString Read(TcpLink& link);
    // The error-free test with its logs; on failure code 2, the answer and its
    // "errorDescription".
    bool FindResult(const QString& answer);
    // The transaction fields of a final answer; false on an error answer.
    bool ParseTransaction(const QString& answer, bool quotedOnly);
    // The merchant list of an answer: after the "{" behind "params" up to the last ","
    // before "msgType".
    static TStringListEx ParseMerchantList(const QString& answer);
};

// The acquirer every parsed answer of these terminals carries.
QString PrivateBankName();

} // namespace tarvik::terminals
