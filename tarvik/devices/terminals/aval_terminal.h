#pragma once
// The library bank terminal (terminal type 3): the terminal vendor's library
// "posapi.dll", loaded by name, runs purchases, returns and the X and Z reports; one
// operation runs in a worker thread while the caller's thread waits.
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tarvik::terminals {

// The folder searched first for "posapi.dll" (the program's folder when not set); then
// the system's library search by the bare name.
void setPosApiFolder(const QString& folder);

// One operation of the library terminal; the library runs on a worker thread (the
// terminals' own worker) while the caller's thread keeps the wait window alive.
class TAvalTerminal {
public:
    // Connect: "COM<n>" or the terminal's address. Only a purchase copies the card data
    // back. ErrorType is left as it is: the library reports no error kind.
    static bool Pay(const QString& Connect, TTerminalPayType PayType, Money PaySum,
                    TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                    const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                    const QString& PayCaption);
};

} // namespace tarvik::terminals
