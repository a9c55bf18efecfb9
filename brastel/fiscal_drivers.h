#pragma once
#include "brastel/fiscal_operations.h"

namespace brastel {

// The drivers of the models built here (MINI-FP6, MINI-FP, Exellio FPU-550, Mini500),
// over the shared fiscal link, by F_MODEL.
std::map<int, BrastelDriverFactory> builtInBrastelFiscalDrivers();

// The operator passwords the MINI-FP and the Exellio commands send.
void setBrastelFiscalPasswords(const QString& miniFpCashier, const QString& miniFpReport, const QString& exellio);

} // namespace brastel
