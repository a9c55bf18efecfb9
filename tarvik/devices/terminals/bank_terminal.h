#pragma once
// The one entry point for the bank card terminal: the card part of a cheque is paid or
// refunded per responsibility centre and merchant on the terminal type the workstation
// names (option PAY_TERMINAL_TYPE), every approved part is recorded with its slip data,
// and one log file is written per operation.
#include "common/logging/logs.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QString>

#include <cstdint>
#include <vector>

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
    // The card charge this workstation's program sent to the terminal (type 4) and did not
    // live to record: the terminal's last receipt tells whether it was made, and a made one
    // is recorded as a paid part. Run at the start and before every payment; false while
    // its outcome stays unknown.
    static bool ReconcilePendingCharges();

    // The logger of the operations (its file changes per operation).
    static TDefaultLogger& Logger();
    // The error text of the last operation.
    static QString LastErrorText();

    // One part of a payment: the cheque, its centre and merchant, the base sum (recorded
    // as SUM_) and the amount the terminal charges.
    struct Charge {
        std::int64_t cheque = 0;
        std::int64_t centre = 0;
        QString merchant;
        Money base;
        Money amount;
        TTerminalCheckType checkType = trRestoran;
    };

private:
    static bool PayByMerchant(const Charge& charge, TTerminalTransaction& record, QString& errorText,
                              std::uint8_t& errorType);
    // The charge's record with its receipt data, and the removal of its pending mark, in
    // one transaction; then the card documents of a restaurant part are posted.
    static void RecordPay(const Charge& charge, const TTerminalTransaction& record);
    // The pending charge of this workstation: the cheque whose parts it settled is given
    // the centres that are now recorded as charged.
    static bool Reconcile(std::int64_t checkId, TTerminalCheckType checkType, std::vector<std::int64_t>& charged);
    static bool ReturnByMerchant(const QString& merchant, const QString& approvalCode, Money amount, const QString& rrn,
                                 QString& errorText, std::uint8_t& errorType);
    static bool RunReport(bool z, const QString& Merchant, const QString& FopName);
    static bool ReportByMerchant(bool z, const QString& merchant, QString& errorText, std::uint8_t& errorType);
    static void GetLastApproval(std::int64_t checkId, std::int64_t centre, QString& approvalCode, QString& rrn);
    static void SetLogFile();
};

} // namespace tarvik::terminals
