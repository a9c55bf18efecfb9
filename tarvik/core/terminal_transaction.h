#pragma once
#include <QString>

namespace tarvik {

// The receipt data of one bank-terminal operation, filled by a terminal driver on
// success and printed by the fiscal drivers on the card slip. A new record has every
// field empty.
struct TTerminalTransaction {
    QString RRN;         // retrieval reference number, needed for a refund
    QString IssuerName;  // card issuer or payment system
    QString Bankaquirer; // acquiring bank
    QString TerminalId;
    QString Method; // operation or payment method as the driver reports it
    QString Pan;    // masked card number
    QString ApprovalCode;
    QString Commission;

    bool operator==(const TTerminalTransaction&) const = default;
};

} // namespace tarvik
