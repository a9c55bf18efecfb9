#pragma once
// The money of a restaurant cheque: what it costs, what of it is fiscal, what is paid,
// its rounding, and the open pay documents of the payment being prepared. Money is in
// ten-thousandths (Money); the few answers in currency units say so. A transaction
// argument may be null: the statement then runs in a transaction of its own.
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "common/types/utypes.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class QCheckBox;
class QWidget;

namespace tarvik {

// Lines not refused, less their discounts; with subtractRounding also less the cheque's
// rounding rows (a negative rounding raises it). 0 for an id <= 0.
Money GetChequeSum(bool subtractRounding, fbsql::Transaction* tr, std::int64_t chequeId);
// The sold (positive) lines of fiscal goods less their discounts.
Money GetChequeFiscalSum(std::int64_t chequeId);
// The discounts of the fiscal goods, in currency units.
double GetFiscalDiscountSum(std::int64_t chequeId);
// The discounts of the lines not refused, in currency units.
double GetChequeDiscountSum(fbsql::Transaction* tr, std::int64_t chequeId);
// Open and posted pay documents of the cheque, in currency units; a negative id means the
// current cheque.
double GetPayedSum(std::int64_t chequeId);
// Posted pay documents of the cheque.
Money GetChequePaysTotal(std::int64_t chequeId);
// Posted bonus payments of the cheque.
Money GetChequeBonusPaidSum(std::int64_t chequeId);
// The first column of the first row of any statement, in currency units (Null: 0).
double GetQuerySum(const QString& sql, const TParams& params, fbsql::Transaction* tr = nullptr);
// The cheque has a line that has not been sent to the kitchen.
bool ChequeHasNotOrdered(std::int64_t chequeId);
// What the client may still buy on credit (RESULT) and what he has (SALDO).
struct TClientCredit {
    Money Available;
    Money Saldo;
};
TClientCredit GetClientAvailableCredit(std::int64_t clientId);
// A non-fiscal cheque is printed unless the workstation leaves out fiscal positions
// (FP_DONT_PRINT_FISCAL_POSITION) and every line not refused is registered.
bool NeedPrintNonFiscalCheque(std::int64_t chequeId);

// The rounding step of the workstation option CHECK_ROUND_TO ("0,1" when missing or 0);
// "," and "." both read as the decimal separator. Raises std::invalid_argument for a text
// that is not money.
Money ChequeRoundStep();
Money ParseRoundStep(const QString& text);
// What to take off a sum so that it lands on the step: a remainder below half a step
// rounds down, from half a step up; a positive sum below one step rises to one step. A
// step below 0.01 rounds nothing.
Money CalcRoundDiff(Money sum, Money step);
Money CalcRoundDiff(Money sum);
// The smallest multiple of the step not below the value (the value when the step is 0).
Money RoundUpToStep(Money value, Money step);
// Removes the cheque's rounding and, when applying, books CalcRoundDiff of each
// responsibility centre's unpaid sum on its costliest-id non-service line worth more than
// one step. done runs at the end, also after a database error; for an id <= 0 nothing
// runs. Without a transaction the work commits in one of its own.
void RoundCheque(bool apply, fbsql::Transaction* tr, std::int64_t chequeId, const std::function<void()>& done = {});
// The box shows whether the cheque is rounded; setting it triggers nothing.
void ShowChequeRoundState(QCheckBox* box, std::int64_t chequeId);

// Deletes the cheque's open documents of one money journal, each in its own transaction.
void DeleteOpenPayDocs(const QString& journal, std::int64_t chequeId);
// The open cash, card, bank and bonus documents; posted and certificate documents stay.
void DeleteOpenChequePays(std::int64_t chequeId);

// The fiscal devices of the workstation (through its responsibility centres), in the
// order the database lists them.
struct TFiscalDevice {
    std::int64_t ID = 0;
    QString Name;
};
QList<TFiscalDevice> GetWsFiscalDevices(std::int64_t wsId);
// Rebuilds the container's check boxes: one checked box per device, its id in the
// property the fiscal dispatcher reads (fiscal::kFiscalDeviceIdProperty); a click calls
// onClick. A workstation without devices gets an empty panel.
void FillFiscalDeviceBoxes(QWidget* container, const std::function<void()>& onClick, std::int64_t wsId);
// Sets every device box to the state; their click handlers do not run.
void SetFiscalDeviceBoxesChecked(QWidget* container, bool state);
bool AnyFiscalDeviceChecked(const QWidget* container);

// What the cheque costs per responsibility centre, by the centre's name.
struct TCenterRespSum {
    QString Name;
    Money Sum;
};
QList<TCenterRespSum> GetCenterRespSums(fbsql::Transaction* tr, std::int64_t chequeId);
// Rebuilds the container's labels: per centre its name on the left and its sum ("0.00")
// on the right, one row under the other.
void FillCenterRespSums(QWidget* container, std::int64_t chequeId);

}  // namespace tarvik
