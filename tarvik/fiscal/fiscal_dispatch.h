#pragma once
// What the dispatcher's routines share: the operations a FISCAL_TYPE serves, and the
// refusals of what a device or this workstation cannot do.
#include "tarvik/fiscal/fiscal_driver.h"

#include <QString>

#include <exception>
#include <memory>
#include <stdexcept>

namespace tarvik::fiscal {

enum class FiscalOp {
    PrintCheck,
    Return,
    XReport, // also cash-in and cash-out
    PeriodicReport,
    ZReport, // also the article report and the zero receipt
    Copy,
    Void,
    Indicate,
};

// What a driver raises when the device's answer to a receipt's close was lost and its
// own state cannot say whether the receipt is on the tape. The receipt is then neither
// printed nor failed until the operator, who sees the tape, decides.
class ReceiptOutcomeUnknown : public std::runtime_error {
public:
    // The device's last receipt number as it gave it (empty when it gives none).
    explicit ReceiptOutcomeUnknown(const QString& lastReceipt);
    QString lastReceipt;
};
// Tells the operator that the device could not say whether the receipt was printed, with
// its last receipt number, and asks him; true when he says the receipt is on the tape.
bool askReceiptPrinted(const ReceiptOutcomeUnknown& e);

// Whether a FISCAL_TYPE is one the dispatcher knows at all (others send nothing).
bool isKnownFiscalType(int type);
// Whether the device command of the operation exists for the type.
bool fiscalTypeServes(int type, FiscalOp op);

// The driver of the device, or nothing after telling the operator that this workstation
// has no driver for its type.
std::unique_ptr<FiscalDriver> driverOrRefuse(const TFiscalParams& device);
// Shows an exception that ended an operation: its message, with the server's detail for
// a database exception.
void showFiscalException(const std::exception& e);
// Tells the operator that this workstation has no driver for the device's type.
void refuseDriver(const TFiscalParams& device);
// Tells the operator that the device cannot do the operation.
void refuseOperation(const TFiscalParams& device);

} // namespace tarvik::fiscal
