#pragma once
// The library bank terminal (terminal type 3): the terminal vendor's library
// "posapi.dll", loaded by name, runs purchases, returns and the X and Z reports; one
// operation runs in a worker thread while the caller's thread waits.
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>

namespace tarvik::terminals {

// The folder searched first for "posapi.dll" (the program's folder when not set); then
// the system's library search by the bare name.
void setPosApiFolder(const QString& folder);

class TAvalThread;

// One operation of the library terminal, run on the calling thread. With a thread the
// wait window's stages are handed to it (its caller's thread shows them); without one
// the window is shown here with ConnectCaption and keeps that caption.
class TAvalTerminal {
public:
    static bool Pay(const QString& Connect, TTerminalPayType PayType, Money PaySum,
                    TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                    const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                    const QString& PayCaption, TAvalThread* Thread);
};

// Runs one terminal operation on a worker thread (the terminals' own worker) while the
// caller's thread keeps the wait window alive: what the payment facade calls.
class TAvalThread {
public:
    // Connect: "COM<n>" or the terminal's address. Only a purchase copies the card data
    // back. ErrorType is left as it is: the library reports no error kind.
    static bool Pay(const QString& Connect, TTerminalPayType PayType, Money PaySum,
                    TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                    const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                    const QString& PayCaption);

private:
    friend class TAvalTerminal;
    TAvalThread() = default;
    // Wait-window stage the operation has reached (see aval_terminal.cpp).
    std::atomic<int> fStage{0};
    // The message texts, read on the caller's thread before the worker starts.
    QString fNoLibrary, fWrongConnect, fCancel, fDecline;
};

} // namespace tarvik::terminals
