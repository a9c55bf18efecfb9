#pragma once
#include "common/report/report.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tarvik {

// The program's functions of every report script: declared into a report by
// RegisterReportFunctions and answered by CallReportFunction from the report's function
// hook (hosts call it first and may answer further names themselves).

// Remembers the report (GetRepText, getStrDate, SeparateFloatTime, GetObjects and
// getHelp work on the report registered last) and declares the functions in their order.
void RegisterReportFunctions(report::Report& rep);
// Runs the function of that name (compared ignoring case); false when the name is none
// of them, and the result is then left as it was. Database and script errors are raised.
bool CallReportFunction(const QString& name, const QVariantList& args, QVariant& result);
// The report registered last; nullptr when none or when it is gone.
report::Report* RememberedReport();

// A report function hook that answers the program's functions.
report::Report::FunctionHook ReportFunctionHook();

// The settings store that stands in for the registry: one INI file per root key
// (0 classes root, 1 current user, 2 local machine, 3 users ...), key paths with "\" or
// "/" between their parts.
QString RegistryRead(int rootKey, const QString& key, const QString& param);
void RegistryWrite(int rootKey, const QString& key, const QString& param, const QString& value);
void RegistryDelete(int rootKey, const QString& key, const QString& param);

} // namespace tarvik
