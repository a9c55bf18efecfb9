#pragma once
#include <QString>
#include <QStringList>

namespace fbsql {

// The statement text with every ":NAME" parameter turned into "?", and the names in the
// order of their appearance (a repeated name is a further position). Quoted strings,
// quoted identifiers and comments are left as they are.
struct ParsedSql {
    QString sql;
    QStringList names;
};

ParsedSql parseParameters(const QString& sql);

// The names parseParameters finds; texts seen before on this thread are not parsed again.
QStringList parameterNames(const QString& sql);

}  // namespace fbsql
