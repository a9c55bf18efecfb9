#pragma once
#include "common/dataset/query.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

// Open queries for callers that read rows one by one. Values bind to the ":NAME"
// parameters by position; values beyond the parameter count are ignored and fewer values
// than parameters are refused before anything runs. Without a transaction the query gets
// a private one of its own (write set; read set for DBOpenReadQuery), started by the
// open and committed when the caller frees the query.
std::unique_ptr<dataset::Query> DBOpenQuery(fbsql::Connection& db, const QString& sql,
                                            const QVariantList& params = {}, fbsql::Transaction* tr = nullptr);
// As DBOpenQuery, with every value that converts to a whole number bound as a 64-bit
// integer (see toInt64Param).
std::unique_ptr<dataset::Query> DBOpenQueryInt64(fbsql::Connection& db, const QString& sql,
                                                 const QVariantList& params = {}, fbsql::Transaction* tr = nullptr);
std::unique_ptr<dataset::Query> DBOpenReadQuery(fbsql::Connection& db, const QString& sql,
                                                const QVariantList& params = {});

namespace dataset {
// A value as DBOpenQueryInt64 binds it: integers as they are, fractional numbers rounded
// (half away from zero), numeric texts parsed, dates and date-times as whole days since
// 1899-12-30 (rounded); Null and anything that does not convert stay as they are.
QVariant toInt64Param(const QVariant& value);
}  // namespace dataset
