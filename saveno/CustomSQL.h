#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>

// The service's own small SQL helpers. Values are always parameters, bound by the
// position in which the parameters appear in the statement.
namespace saveno::SavenoSqlHelpers {

// read_committed, rec_version, nowait.
std::unique_ptr<fbsql::Transaction> NewTransaction(fbsql::Connection& db);

// The database's default character set; opens the connection for it when closed and
// closes it again. Empty when it cannot be read.
QString DatabaseCharset(fbsql::Connection& db);

// The next value of a generator, in a transaction of its own.
std::int64_t GeneratorValue(fbsql::Connection& db, const QString& generator);

// Runs the statement in a new transaction and commits; the first field of the first row
// (invalid when there is none). Rolled back and raised again on error.
QVariant Execute(fbsql::Connection& db, const QString& sql, const QVariantList& params = {});
// The same in a given transaction, without commit.
QVariant ExecuteIn(fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {});

// A query that owns its (reading) transaction.
struct Query {
    std::unique_ptr<fbsql::Transaction> tr;
    std::unique_ptr<fbsql::Statement> st;
};
std::unique_ptr<Query> OpenQuery(fbsql::Connection& db, const QString& sql, const QVariantList& params = {});

}  // namespace saveno::SavenoSqlHelpers
