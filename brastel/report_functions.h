#pragma once
#include "common/fbsql/connection.h"
#include "common/report/report.h"

namespace brastel {

// The report functions of the print utility: the first 24 of the program's functions
// are declared; of them it answers MakeBarcode, GetObjects, GetSeparat, Sleep,
// GetServerTime, GetRepText and NumToStr on its connection. The ids of the run
// (CurrentWSID and the others) the executor answers itself; the rest give no value.
void DeclareBrastelFunctions(report::Report& rep);
bool CallBrastelFunction(fbsql::Connection& db, report::Report& rep, const QString& name, const QVariantList& args,
                         QVariant& result);

} // namespace brastel
