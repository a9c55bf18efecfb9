#pragma once
#include <QString>
#include <QVariant>

namespace tarvik {

// The row a scope option lives in: the global options, the session's user or the
// session's workstation (the last two found through the session row of the main
// connection, so they work only after login).
enum TOptionScope : int { osGlobal = 0, osUser = 1, osWorkstation = 2 };

// The column's value in the scope's row; Null when there is no such row. The column must
// be a column of the scope's table.
QVariant ReadScopeOption(int scope, const QString& columnName);
// Sets the column in the scope's row and commits at once.
void WriteScopeOption(int scope, const QString& columnName, const QVariant& value);

}  // namespace tarvik
