#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/types/utypes.h"

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

// The SQL and transaction helpers on a given connection. A call takes its statement from
// the connection's cache of prepared statements (preparing it the first time) and runs it
// in the caller's transaction, or, without one, in a private transaction that it commits
// (and rolls back when the call fails): read-only for a select, read-write for anything
// else and for a select the server refused to run read-only (a procedure that writes). Values bind to the
// statement's ":NAME" parameters by position; values beyond the parameter count are
// ignored, and fewer values than parameters are refused before anything runs. Database
// errors reach the caller through the error hook of the database layer.

// Transaction factories: a new, inactive transaction with one of the three parameter
// sets. Destroying one that is still active commits it, as the windows expect; a caller
// that wants a roll-back on unwinding says so with setEndAction.
std::unique_ptr<fbsql::Transaction> CreateWriteTransaction(fbsql::Connection& db);
std::unique_ptr<fbsql::Transaction> CreateDefaultTransaction(fbsql::Connection& db);
std::unique_ptr<fbsql::Transaction> CreateReadTransaction(fbsql::Connection& db);
std::unique_ptr<fbsql::Transaction> CreateSnapshotTransaction(fbsql::Connection& db);

// The first column of the first row; Null (an invalid QVariant) when the statement returns
// no row or is not a select. A value that is itself a list leaves its parameter Null.
QVariant DBExecValue(fbsql::Connection& db, const QString& sql, const TParams& params = {},
                     fbsql::Transaction* tr = nullptr);
// The first column of the first row as text; empty when there is no row.
QString DBSelectString(fbsql::Connection& db, const QString& sql, const TParams& params = {},
                       fbsql::Transaction* tr = nullptr);
// Every column of the first row into row (one Null per column when there is none);
// returns the number of rows read, 1 or 0.
int DBSelectRow(fbsql::Connection& db, const QString& sql, const TParams& params, TParams& row,
                fbsql::Transaction* tr = nullptr);
// Runs "execute procedure NAME" with ":param0", ":param1" ... for the values given.
// Always Null: output parameters are not read.
QVariant DBExecProcedure(fbsql::Connection& db, const QString& procedureName, const TParams& params = {},
                         fbsql::Transaction* tr = nullptr);
// The statement's first parameter gets the bytes; result as DBExecValue. Without bytes
// nothing runs and the result is Null.
QVariant DBExecWithBlob(fbsql::Connection& db, const QString& sql, const std::optional<QByteArray>& bytes,
                        fbsql::Transaction* tr = nullptr);

// The blob in the first column of the first row as an open read-only buffer at position 0;
// nullptr when there is no row or the blob is null.
std::unique_ptr<QBuffer> DBSelectBlob(fbsql::Connection& db, const QString& sql, const TParams& params = {},
                                      fbsql::Transaction* tr = nullptr);
// The first column of every row into column; returns the row count.
int DBSelectColumn(fbsql::Connection& db, const QString& sql, const TParams& params, TParams& column,
                   fbsql::Transaction* tr = nullptr);
// Every row with every column into rows; returns the row count.
int DBSelectRows(fbsql::Connection& db, const QString& sql, const TParams& params, TResults& rows,
                 fbsql::Transaction* tr = nullptr);

// A new id from GEN_ID_EX, taken in a private write transaction of its own and committed
// at once, so it is never rolled back with the caller's work.
std::int64_t DBGenID(fbsql::Connection& db, const QString& generatorName, int step = 1);

// The server's current date, time, and date and time.
QDate DBServerDate(fbsql::Connection& db);
QTime DBServerTime(fbsql::Connection& db);
QDateTime DBServerDateTime(fbsql::Connection& db);

// The database's character set, read before the real connection is made. The connection
// is closed afterwards in every case; any failure gives "UNICODE_FSS".
QString DBGetCharset(fbsql::Connection& db);

// Opens the connection and reads the database's character set on that same attachment;
// when it is not the one the connection was opened with, attaches again with it, so the
// connection ends with the database's own set at the cost of one attachment only where
// the guess was wrong. Returns the set ("UNICODE_FSS" when it cannot be read). A failure
// to attach reaches the caller. With within (a transaction of db in which nothing has been
// done yet) the set is read in it, so the caller's first transaction is the only one; it
// is rolled back when the connection attaches again, and starts anew on its next use.
QString DBOpenWithCharset(fbsql::Connection& db, fbsql::Transaction* within = nullptr);

// The name without a trailing "_" and digits: fDIC_GOODS_2 gives fDIC_GOODS.
QString CutNameIndex(const QString& name);
