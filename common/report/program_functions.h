#pragma once
#include "common/fbsql/connection.h"
#include "common/report/report.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

namespace report {

// The program's functions of report scripts, as every program declares them: the main
// program all of them, the print utility and the report mailing a part. The bodies that
// need no window live here too, on a connection the caller gives, so that the console
// program and worker threads answer them the same way as the main program.

struct FunctionDeclaration {
    const char* declaration;
    const char* category;
    const char* description;
};

// All 29, in their order.
const std::vector<FunctionDeclaration>& programFunctionDeclarations();
// Declares the first `count` of them (all for a negative count) into the report.
void declareProgramFunctions(Report& rep, int count = -1);

using TextLookup = std::function<QString(const QString& key)>;

// "05 березня 2024": the day in two digits, the month's report text, the year.
QString strDate(const QDate& date, const TextLookup& text);
// Hours as "h hour m minute s second" (report texts); empty for Null or below 0.
QString separateFloatTime(const QVariant& sumH, const TextLookup& text);
// Hours as "HH:MM"; empty for Null or below 0.
QString separateFloatTimeS(const QVariant& sumH);

// A report text of the report language read from the database; the key itself when
// there is none.
QString reportTextOn(fbsql::Connection& db, const QString& key);
// The amount in words by SYS_SUM_IN_WORDS; language 0 is the report language, currency 0
// the currency of the global options.
QString amountInWordsOn(fbsql::Connection& db, const QVariant& amount, qint64 languageId, qint64 currencyId);
// Executes a stored procedure of the database with the values as inputs, in a private
// transaction committed after success; its first output, Null when it has none. A name
// that is no procedure of the database is refused (ScriptError) before any SQL is built.
QVariant execProcedureOn(fbsql::Connection& db, const QString& name, const QVariantList& values);
// The objects of the first prepared page, each a map of Name, Kind, Text, Left, Top,
// Width and Height, as scripts read them.
QVariantList preparedObjects(const Report* rep);

} // namespace report
