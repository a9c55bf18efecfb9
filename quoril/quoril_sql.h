#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QVariant>
#include <QVariantList>

#include <memory>

namespace quoril {

// The service's own database access: every call in a read-committed transaction of its
// own, committed at once.
namespace QuorilSqlHelpers {

std::unique_ptr<fbsql::Transaction> NewTransaction(fbsql::Connection& db, bool readOnly = false);
// Executes the statement with positional values; the first field of the first row (null
// when there is none). With no transaction given it commits a new one of its own.
QVariant Exec(fbsql::Connection& db, const QString& sql, const QVariantList& values,
              fbsql::Transaction* tr = nullptr);

// A select open on a transaction that lives as long as the query.
class Query {
public:
    Query(fbsql::Connection& db, const QString& sql, const QVariantList& values);
    bool next() { return m_st->fetch(); }
    QVariant value(const QString& column) const { return m_st->value(column); }
    bool isNull(const QString& column) const { return m_st->isNull(m_st->columnIndex(column)); }

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<fbsql::Statement> m_st;
};

} // namespace QuorilSqlHelpers

} // namespace quoril
