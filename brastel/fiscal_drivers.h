#pragma once
#include "brastel/fiscal_operations.h"

namespace brastel {

// The drivers of every model (MINI-FP6, MINI-FP, Maria-301, Exellio FPU-550, IKS-483LT,
// Mini500, Datecs FP-3141T), over the shared fiscal link, by F_MODEL.
std::map<int, BrastelDriverFactory> builtInBrastelFiscalDrivers();
// Puts in the models driven through their makers' COM objects: 3, 5 and 7.
void addComObjectBrastelFiscalDrivers(std::map<int, BrastelDriverFactory>& drivers);

// The operator passwords the MINI-FP and the Exellio commands send.
void setBrastelFiscalPasswords(const QString& miniFpCashier, const QString& miniFpReport, const QString& exellio);
// The Maria's operator password that Init sends (ten digits).
void setBrastelMariaPassword(const QString& password);

} // namespace brastel
