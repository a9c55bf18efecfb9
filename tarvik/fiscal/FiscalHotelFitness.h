#pragma once
// Fiscal registration of the hotel's guest bills and of the fitness desk's cheques. The
// hotel cheque is driven line by line by the dispatcher on most device families; the
// fitness cheque goes through the ordinary per-device print and return.
#include "common/dataset/query.h"
#include "common/money/money.h"

#include <cstdint>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

// --- hotel cheques ---

// What the cheque was paid with, by pay kind (0 cash, 1 card, 2 bank, 3 bonus), in the
// transaction; 0 when nothing.
Money GetHotelPaySum(int payKind, std::int64_t hotelChequeId, fbsql::Transaction* tr);

// The payment split of the cheque for its print, in currency units. False without a
// hotel device; a split or setting the device cannot print raises with the text to show.
bool FiscalPrepareHotelCheck(double& cash, double& card, double& bank, std::int64_t hotelChequeId, double& credit,
                             fbsql::Transaction* WorkTr);

// Prints the cheque's lines (rows of Z$JOR_HT_CHECKS_DT_S_F_A, open in WorkTr) on the
// hotel device. Refusals of a device path raise with the text to show.
bool FiscalPrintHotelCheck(dataset::Query& lines, fbsql::Transaction* WorkTr, double cash, double card, double bank,
                           double credit, std::int64_t hotelChequeId);

// The return receipt of a hotel cheque; payType 1 when the cheque was paid by card.
bool FiscalReturnHotelCheck(std::uint8_t payType, fbsql::Transaction* WorkTr, std::int64_t hotelChequeId,
                            std::int64_t documentId);

// --- fitness cheques ---

bool FiscalPrintFitnessCheck(std::int64_t fitnessChequeId, Money& ChangeSum);
bool FiscalReturnFitnessCheck(std::int64_t fitnessChequeId);
void MarkFitnessChequeFiscal(std::int64_t fitnessChequeId);

} // namespace tarvik::fiscal
