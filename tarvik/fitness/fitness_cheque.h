#pragma once
// The fiscal side of a fitness cheque: which of print and return it offers, and the two
// operations with the desk's own refusal of an unpaid cheque.
#include <cstdint>

namespace tarvik {

struct TFitnessChequeFiscalActions {
    bool print = false;  // not registered yet
    bool ret = false;    // registered and not returned
};
TFitnessChequeFiscalActions FitnessChequeFiscalActions(bool hasCheques, int isNoname, int isFpReturn);

// Registers the cheque on its fiscal devices. A cheque that still waits for money is
// refused with "checknotpayedcntprintfp"; one already registered (IS_NONAME 1) is left.
bool RegisterFitnessChequeFiscally(std::int64_t chequeId);
// Returns a registered cheque (IS_NONAME 1) from its fiscal devices.
bool ReturnFitnessChequeFiscally(std::int64_t chequeId);

} // namespace tarvik
