#pragma once
// Whether a cheque may now be printed and paid: the fixed row of checks before any money
// moves, then for restaurant and call-centre cheques the cash received, the client's
// credit and his bonuses. With the workstation option LOG_PAY_CHECK 1 every step leaves
// timed lines in the log "checkpayment".
#include "common/money/money.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tarvik {

enum class TPayCheckKind : std::uint8_t { Shop = 0, Restaurant = 1, CallCenter = 2 };

struct TPayParts {
    Money cash, card, bank, bonus, certificate;
    Money total() const { return cash + card + bank + bonus + certificate; }
};

struct TPayCheckCallbacks {
    // True while the calling window is busy: the run is refused.
    std::function<bool()> isBusy;
    // Handed over with isBusy; the checks never call it.
    std::function<void(bool)> setBusy;
    // The window's split of the unpaid rest over the pay types; false ends the run.
    std::function<bool(Money rest, TPayParts& parts)> sums;
};

// True when every check passed. received is set to the cash the customer handed over
// (restaurant and call-centre cheques); a negative client means the cheque's own.
bool PayCheck(TPayCheckKind kind, bool fiscal, Money& received, std::int64_t chequeId, std::int64_t clientId,
              const TPayCheckCallbacks& callbacks);

// One line of the payment trace: the milliseconds since the last line (nine digits at
// least), " Step=", the step, ", " and the text; only with LOG_PAY_CHECK 1.
void LogPayCheckStep(const QString& text, int step);
// The trace line as it is written, for a given pause.
QString PayCheckLogLine(qint64 millisSinceLast, const QString& text, int step);

}  // namespace tarvik
