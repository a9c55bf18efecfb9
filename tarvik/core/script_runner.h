#pragma once
#include "common/fbsql/connection.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvik {

// The script runner of the replica generation and the imports: SQL scripts of
// statements ended by ";" (or the terminator "set term" chooses), with "commit" and
// "rollback" lines, run on a connection of the Firebird layer.

// The statements of a script, without their terminators, comments and blank ones; quoted
// texts and identifiers are kept whole.
QStringList SplitSqlScript(const QString& text);

// Runs the statements in one transaction, committed at each "commit" and at the end.
// The first failing statement stops the run (its transaction is rolled back) and its
// error, with the statement's number, is the result's text; empty when all ran.
// progress gets a text every hundred statements.
QString RunScriptText(fbsql::Connection& db, const QString& text, const std::function<void(const QString&)>& progress = {});

}  // namespace tarvik
