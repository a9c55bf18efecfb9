#pragma once
// Statements of the CRM windows whose ":NAME" parameters are bound by name from a row, and
// the stored statements a window reads for one of its queries.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace fbsql {
class Transaction;
}

namespace tarvik::crm {

// The rows of a select, each a map from column name to value; every parameter is taken
// from params by its name (Null when params lacks it).
QList<QVariantMap> SelectMaps(fbsql::Transaction& tr, const QString& sql, const QVariantMap& params);
// Runs a statement with its parameters bound by name from params.
void ExecNamed(fbsql::Transaction& tr, const QString& sql, const QVariantMap& params);
// SYS_SQL of the form and query: SQL_TYPE to SQL_TEXT.
QHash<int, QString> StoredSql(const QString& formName, const QString& queryName);

}  // namespace tarvik::crm
