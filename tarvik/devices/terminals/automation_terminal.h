#pragma once
// The automation-library bank terminal (terminal type 5): the vendor's library object,
// reached through our interface with exactly the members the driver calls, runs each
// operation in a worker thread; a retryable error is tried up to three times.
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace tarvik::terminals {

// The library object. LastResult: 0 success, 2 still in progress, other values an error.
class IBPOS1Lib {
public:
    virtual ~IBPOS1Lib() = default;
    virtual void CommOpen(std::uint8_t bPort, std::int32_t lBaudRate) = 0;
    virtual void CommOpenTCP(const QString& bsIP, const QString& bsPort) = 0;
    virtual void CommClose() = 0;
    virtual void SetErrorLang(std::uint8_t bErrLanguage) = 0;
    virtual void Purchase(std::uint32_t ulAmount, std::uint32_t ulAddAmount, std::uint8_t bMerchIdx) = 0;
    virtual void Refund(std::uint32_t ulAmount, std::uint32_t ulAddAmount, std::uint8_t bMerchIdx,
                        const QString& bsRRN) = 0;
    virtual void PrintBatchTotals(std::uint8_t bMerchIdx) = 0;
    virtual void Settlement(std::uint8_t bMerchIdx) = 0;
    virtual void Confirm() = 0;
    virtual std::uint8_t LastResult() = 0;
    virtual std::uint8_t LastErrorCode() = 0;
    virtual std::int32_t ResponseCode() = 0;
    virtual QString LastErrorDescription() = 0;
    virtual QString RRN() = 0;
    virtual QString IssuerName() = 0;
    virtual QString TerminalID() = 0;
    virtual QString PAN() = 0;
    virtual QString AuthCode() = 0;
};

// The class id the library is registered under.
inline const QString kBPOS1LibClassId = QStringLiteral("{98333CF4-45FE-4996-B576-793BD1C08EA7}");
// Registers the maker of the library object under a class id (nullptr removes it); a
// class with no maker cannot be created (the library is not installed).
using AutomationFactory = std::function<std::unique_ptr<IBPOS1Lib>()>;
void registerAutomationClass(const QString& classId, AutomationFactory factory);

struct AutomationConnection {
    std::uint8_t connectType = 0; // 0 COM port, 1 TCP/IP
    QString host;
    int port = 0;
    int comPort = 0;
    int baudRate = 0;
};

class TUkrGasBankTerminal {
public:
    // For a refund transactionInfo.RRN carries the RRN to refund; only a purchase copies
    // the card data back.
    static bool Pay(const AutomationConnection& connection, TTerminalPayType PayType, Money PaySum,
                    TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                    const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                    const QString& PayCaption, const TLogProcedure& Log);
};

} // namespace tarvik::terminals
