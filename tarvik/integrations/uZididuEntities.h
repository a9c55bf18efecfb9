#pragma once
// The online ordering service's payments and order ids as its answers give them, and the
// per-centre sums and split cheques of a payment booking.
#include "common/money/money.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace tarvik::integrations {

// One paid line: OrderItemId is the JOR_CHECKS_DT.ID of the line.
struct TZididuPayDt {
    std::int64_t ID = 0;
    std::int64_t PaymentId = 0;
    std::int64_t OrderItemId = 0;
    Money Count;
};

// One payment; OrderId is the JOR_CHECKS.ID of the cheque it pays.
struct TZididuPay {
    std::int64_t ID = 0;
    std::int64_t OrderId = 0;
    QDateTime DateTime;
    QString ApprovalCode, Rrn, Pan, MerchantId, TransactionId, BankTerminalId, PaymentSystem;
    std::vector<TZididuPayDt> Items;
};

struct TZididuPayList : std::vector<TZididuPay> {
    // The payment list answer; throws std::runtime_error when it cannot be read (not JSON,
    // or a payment without "id", "orderId", "date" or "items").
    static TZididuPayList ParseZididuOrderPayJSON(const QByteArray& JsonPayments);
};

struct TKelvoZididuCheck {
    std::int64_t ID = 0;
};
struct TKelvoZididuCheckList : std::vector<TKelvoZididuCheck> {
    static TKelvoZididuCheckList ParseKelvoZididuCheckJSON(const QByteArray& JsonPayments);
};

// A responsibility centre's share of a payment (null centre: ID 0 with HasID false).
struct TCenterRespSum {
    std::int64_t ID = 0;
    bool HasID = false;
    Money Sum;
};
struct TCenterRespSumList : std::vector<TCenterRespSum> {
    void AddCrSum(std::int64_t ID, bool HasID, Money Sum);
};

// A cheque that was split and the cheque that received its unpaid lines.
struct TOldNewCheck {
    std::int64_t OldID = 0;
    std::int64_t NewID = 0;
};
struct TOldNewChecks : std::vector<TOldNewCheck> {
    std::int64_t GetCurrentID(std::int64_t InOldID) const;
    void ReplaceNewID(std::int64_t InOldID, std::int64_t InNewID);
};

// The cleaned answer text: white space outside double-quoted strings removed.
QByteArray StripJsonBlanks(const QByteArray& text);

} // namespace tarvik::integrations
