#pragma once
// The JSON-over-TCP bank terminal, protocol V2: the same message family as the type 4
// terminal, with the number of the terminal's last receipt asked before and after each
// operation, so an operation whose answer was lost is still recognised (and never
// charged twice). One connection per program, kept between operations.
#include "tarvik/devices/terminals/json_session.h"

namespace tarvik::terminals {

// Runs in the calling thread; ReadTimeout in milliseconds.
class TPrivateTerminalExV2 {
public:
    static TPrivateTerminalTransaction PayCheck(const QString& Ip, int Port, Money Sum, Money Discount,
                                                const QString& MerchantId, int ReadTimeout, const TLogProcedure& Log);
    static TPrivateTerminalTransaction ReturnCheck(const QString& Ip, int Port, const QString& RRN, Money Sum,
                                                   Money Discount, const QString& MerchantId, int ReadTimeout,
                                                   const TLogProcedure& Log);
    static TStringListEx GetmerchantList(const QString& Ip, int Port, int ReadTimeout, const TLogProcedure& Log);
    static void CloseTerminal(const TLogProcedure& Log);
    // Forgets the current connection (the program's end; tests between cases).
    static void Release();
};

// The same operations in a worker thread while the caller's thread waits; ReadTimeout in
// seconds.
class TPrivateTerminalExV2Thread {
public:
    static TPrivateTerminalTransaction PayCheck(const QString& Ip, int Port, Money Sum, Money Discount,
                                                const QString& MerchantId, int ReadTimeout, const TLogProcedure& Log);
    static TPrivateTerminalTransaction ReturnCheck(const QString& Ip, int Port, const QString& RRN, Money Sum,
                                                   Money Discount, const QString& MerchantId, int ReadTimeout,
                                                   const TLogProcedure& Log);
    static TStringListEx GetmerchantList(const QString& Ip, int Port, int ReadTimeout, const TLogProcedure& Log);
    static void CloseTerminal(const TLogProcedure& Log) { TPrivateTerminalExV2::CloseTerminal(Log); }
};

} // namespace tarvik::terminals
