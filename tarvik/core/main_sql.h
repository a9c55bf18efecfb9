#pragma once
#include "common/dataset/open_query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/utypes.h"

#include <QBuffer>
#include <QString>
#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <memory>

// The main connection: the main window's database connection, which the shortcuts below
// use. GUI thread only. Calling a shortcut before it is set is a client error.
void setMainConnection(fbsql::Connection* connection);
fbsql::Connection* mainConnection();

// The SQL helpers on the main connection; see common/sql/sql_helpers.h.
std::unique_ptr<fbsql::Transaction> CreateMainWriteTransaction();
std::unique_ptr<fbsql::Transaction> CreateMainReadTransaction();
std::unique_ptr<fbsql::Transaction> CreateMainSnapshotTransaction();

QVariant SqlExecValue(const QString& sql, const TParams& params = {}, fbsql::Transaction* tr = nullptr);
QString SqlSelectString(const QString& sql, const TParams& params = {}, fbsql::Transaction* tr = nullptr);
int SqlSelectRow(const QString& sql, const TParams& params, TParams& row, fbsql::Transaction* tr = nullptr);
QVariant SqlExecProcedure(const QString& procedureName, const TParams& params = {}, fbsql::Transaction* tr = nullptr);
std::unique_ptr<QBuffer> SqlSelectBlob(const QString& sql, const TParams& params = {},
                                       fbsql::Transaction* tr = nullptr);
// The row count comes back as a value, as the callers use it.
QVariant SqlSelectColumn(const QString& sql, const TParams& params, TParams& column, fbsql::Transaction* tr = nullptr);
int SqlSelectRows(const QString& sql, const TParams& params, TResults& rows, fbsql::Transaction* tr = nullptr);
// Every row of a select as a map by column name, in the transaction given (started when it
// is not), else in a read transaction of its own.
QList<QVariantMap> SqlSelectMaps(const QString& sql, const TParams& params, fbsql::Transaction* tr = nullptr);
// Open queries on the main connection (see common/dataset/open_query.h); the caller frees them.
std::unique_ptr<dataset::Query> SqlOpenQuery(const QString& sql, const TParams& params = {},
                                             fbsql::Transaction* tr = nullptr);
std::unique_ptr<dataset::Query> SqlOpenQueryInt64(const QString& sql, const TParams& params = {},
                                                  fbsql::Transaction* tr = nullptr);

std::int64_t GenID(const QString& generatorName, int step = 1);
QDate GetServerDate();
QTime GetServerTime();
QDateTime GetServerDateTime();
QString GetDBCharset();
