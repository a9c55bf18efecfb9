#pragma once
#include "common/report/report.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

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

// The functions on their own (texts by key through the lookup, the report texts by
// default).
using TextLookup = std::function<QString(const QString& key)>;
QString StrDate(const QDate& date, const TextLookup& text);
QString SeparateFloatTime(const QVariant& sumH, const TextLookup& text);
QString SeparateFloatTimeS(const QVariant& sumH);

// The settings store that stands in for the registry: one INI file per root key
// (0 classes root, 1 current user, 2 local machine, 3 users ...), key paths with "\" or
// "/" between their parts.
QString RegistryRead(int rootKey, const QString& key, const QString& param);
void RegistryWrite(int rootKey, const QString& key, const QString& param, const QString& value);
void RegistryDelete(int rootKey, const QString& key, const QString& param);

// Executes a stored procedure with the values as its inputs in a private transaction
// committed after success; the first output value, Null when it has none. A name that is
// no procedure of the database is refused before any SQL is built.
QVariant ExecReportProcedure(const QString& name, const QVariantList& values);

} // namespace tarvik
