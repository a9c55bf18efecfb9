#pragma once
// The one entry point for the bank card terminal: the card part of a cheque is paid or
// refunded per responsibility centre and merchant on the terminal type the workstation
// names (option PAY_TERMINAL_TYPE), every approved part is recorded with its slip data,
// and one log file is written per operation.
#include "common/logging/logs.h"
#include "common/money/money.h"
#include "tarvik/devices/terminals/terminal_types.h"

#include <QString>

#include <cstdint>

namespace fbsql {
class Transaction;
}

namespace tarvik::terminals {

class TBankTerminal {
public:
    // True when every part was paid or confirmed by hand, or nothing had to be paid.
    // CardNum is accepted and not used.
    static bool Pay(std::int64_t CheckID, Money Sum, TTerminalCheckType CheckType, bool ShowResultMessage,
                    const QString& CardNum = {});
    // ReturnCheckID and WorkTr are accepted and not used: the refund's database work runs
    // in the helpers' own transactions.
    static bool Return(std::int64_t CheckID, std::int64_t ReturnCheckID, Money Sum, TTerminalCheckType CheckType,
                       fbsql::Transaction* WorkTr = nullptr);
    static bool ReportX(const QString& Merchant, const QString& FopName);
    static bool ReportZ(const QString& Merchant, const QString& FopName);
    static void ShowMerchantsList(int TerminalType, const QString& TerminalIp, int TerminalPortInteger, int TimeOut);

    // The logger of the operations (its file changes per operation).
    static TDefaultLogger& Logger();
    // The error text of the last operation.
    static QString LastErrorText();

private:
    static bool PayByMerchant(const QString& merchant, TTerminalTransaction& record, Money amount, QString& errorText,
                              std::uint8_t& errorType);
    static bool ReturnByMerchant(const QString& merchant, const QString& approvalCode, Money amount,
                                 const QString& rrn, QString& errorText, std::uint8_t& errorType);
    static bool RunReport(bool z, const QString& Merchant, const QString& FopName);
    static bool ReportByMerchant(bool z, const QString& merchant, QString& errorText, std::uint8_t& errorType);
    static void GetLastApproval(std::int64_t checkId, std::int64_t centre, QString& approvalCode, QString& rrn);
    static void SetLogFile();
};

} // namespace tarvik::terminals
