#pragma once
// The calls the dispatcher makes into a device's driver, one object per operation made
// from the device row. What each operation hands over (floating-point currency units or
// money, the sign of a cash-out, whose result counts) is the dispatcher's per-type
// table; a driver provides the operations of its rows and refuses the rest.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"
#include "tarvik/fiscal/fiscal_device.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

struct PrintChequeArgs {
    dataset::Query* lines = nullptr;
    QString descr;
    const TTerminalTransaction* terminalPayInfo = nullptr;
    Money discSum, cash, card, bank, credit, certificates, bonus;
    std::int64_t chequeId = 0;
    std::int64_t deviceId = 0;
    Money* changeSum = nullptr;
    bool fitnessCheck = false;
    QString header, footer;
    bool printNote = false;
};

struct ReturnChequeArgs {
    dataset::Query* lines = nullptr;
    std::uint8_t payType = 0;
    fbsql::Transaction* workTr = nullptr;
    Money bonusDiscCsum;
    std::int64_t chequeId = 0;
    std::int64_t deviceId = 0;
    bool hotelCheck = false;
    bool fitnessCheck = false;
    const TTerminalTransaction* terminalPayInfo = nullptr;
    QString header, footer;
};

class FiscalDriver {
public:
    virtual ~FiscalDriver() = default;
    virtual bool printCheck(const PrintChequeArgs& a) = 0;
    virtual bool returnCheck(const ReturnChequeArgs& a) = 0;
    virtual bool xReport() = 0;
    virtual bool zReport() = 0;
    virtual bool articleReport() = 0;
    virtual bool periodicReport(const QDate& from, const QDate& to, bool full) = 0;
    // Sums in currency units, with the sign the dispatcher's table gives.
    virtual bool cashIn(double sum) = 0;
    virtual bool cashOut(double sum) = 0;
    virtual bool printCopy() = 0;
    virtual bool voidCheck() = 0;
    virtual bool zeroCheck() = 0;
    virtual bool indicate(const QString& text, QThread* workThread) = 0;
    virtual bool blockingTime() = 0;
    virtual bool controlStrip() = 0;
    virtual bool openShift() = 0;
    // The driver's own text of its last failure.
    virtual QString errorMsg() const = 0;
};

// Makes the driver of a device row; nothing when this workstation has none for its type.
using FiscalDriverFactory = std::function<std::unique_ptr<FiscalDriver>(const TFiscalParams& device)>;

// The driver of a FISCAL_TYPE (an empty factory removes it). The MINI-FP81 family
// and the drivers of the other models this program is built with are registered from
// the start.
void registerFiscalDriver(int fiscalType, FiscalDriverFactory factory);
std::unique_ptr<FiscalDriver> createFiscalDriver(const TFiscalParams& device);
// Puts the drivers this program is built with back in place.
void resetFiscalDrivers();

} // namespace tarvik::fiscal
