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

// What parseParameters gives, from a store of the texts this thread parsed last: a text
// opened again and again (a data set's, a statement prepared anew) is parsed once. The
// store is bounded (the least recently used text leaves first); long texts (scripts) are
// parsed each time and not kept.
ParsedSql parsedParameters(const QString& sql);

// The names parseParameters finds, through the same store.
QStringList parameterNames(const QString& sql);

}  // namespace fbsql
