#pragma once
// Records and enumerations shared by the bank-terminal facade, the terminal drivers and
// the fiscal drivers that print a card slip.
#include "tarvik/core/terminal_transaction.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace tarvik {

// The kind of cheque a terminal operation belongs to; its ordinal is stored with a
// recorded terminal payment.
enum TTerminalCheckType : std::uint8_t { trRestoran = 0, trFitness = 1, trHotel = 2 };

// The operation handed to drivers that run several kinds through one entry point.
enum TTerminalPayType : std::uint8_t { trPay = 0, trReturn = 1, trXReport = 2, trZReport = 3 };

// Lines of text with an error text beside them (empty on success); the result of a
// merchant-list query.
class TStringListEx : public QStringList {
public:
    QString ErrorStr;
};

// How a terminal operation failed.
enum TOmniErrorType : std::uint8_t { erNoError = 0, erConnect = 1, erPayment = 2 };

// A log-line callback the facade hands to the drivers that log into its file.
using TLogProcedure = std::function<void(const QString& line)>;

} // namespace tarvik
