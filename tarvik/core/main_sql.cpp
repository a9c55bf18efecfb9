/*
 * Gives the program's database helpers one shared main connection, so callers need not pass it.
 * setMainConnection has to run first; until then every helper that needs the connection raises an
 * error. Most functions only hand their arguments and the caller's transaction on to the matching
 * DB function, while SqlSelectMaps runs its statement itself.
 */
#include "tarvik/core/main_sql.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <atomic>

namespace {

// Not owned: whoever destroys the connection must first set this to null. The atomic covers the
// pointer alone, not the use of the connection behind it.
std::atomic<fbsql::Connection*> g_main{nullptr};

fbsql::Connection& db()
{
    fbsql::Connection* c = g_main.load();
    if (!c)
        fbsql::raise(fbsql::Error::client(QStringLiteral("The main connection is not set")));
    return *c;
}

} // namespace

void setMainConnection(fbsql::Connection* connection)
{
    g_main.store(connection);
}

// Returns null instead of raising, so it can test whether a connection is set.
fbsql::Connection* mainConnection()
{
    return g_main.load();
}

std::unique_ptr<fbsql::Transaction> CreateMainWriteTransaction()
{
    return CreateWriteTransaction(db());
}

std::unique_ptr<fbsql::Transaction> CreateMainReadTransaction()
{
    return CreateReadTransaction(db());
}

std::unique_ptr<fbsql::Transaction> CreateMainSnapshotTransaction()
{
    return CreateSnapshotTransaction(db());
}

QVariant SqlExecValue(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    return DBExecValue(db(), sql, params, tr);
}

QString SqlSelectString(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    return DBSelectString(db(), sql, params, tr);
}

int SqlSelectRow(const QString& sql, const TParams& params, TParams& row, fbsql::Transaction* tr)
{
    return DBSelectRow(db(), sql, params, row, tr);
}

QVariant SqlExecProcedure(const QString& procedureName, const TParams& params, fbsql::Transaction* tr)
{
    return DBExecProcedure(db(), procedureName, params, tr);
}

std::unique_ptr<QBuffer> SqlSelectBlob(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    return DBSelectBlob(db(), sql, params, tr);
}

QVariant SqlSelectColumn(const QString& sql, const TParams& params, TParams& column, fbsql::Transaction* tr)
{
    return DBSelectColumn(db(), sql, params, column, tr);
}

int SqlSelectRows(const QString& sql, const TParams& params, TResults& rows, fbsql::Transaction* tr)
{
    return DBSelectRows(db(), sql, params, rows, tr);
}

// Returns one map per row, keyed by column alias, or an empty list for no rows. A transaction
// passed in is started if inactive and left open, so ending it is the caller's task.
QList<QVariantMap> SqlSelectMaps(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    // Declared before the statement, so the statement is destroyed first, also when an exception
    // unwinds.
    std::unique_ptr<fbsql::Transaction> own;
    if (!tr) {
        own = CreateMainReadTransaction();
        own->start();
        tr = own.get();
    } else if (!tr->isActive()) {
        tr->start();
    }
    fbsql::Statement st(db(), *tr, sql);
    st.bindAll(params);
    st.execute();
    QStringList names;
    for (int c = 0; c < st.columnCount(); ++c)
        names << st.column(c).alias;
    QList<QVariantMap> rows;
    while (st.fetch()) {
        QVariantMap row;
        // Columns sharing an alias collapse into one entry and the last wins: 1 AS A, 2 AS A gives
        // A = 2.
        for (int c = 0; c < names.size(); ++c)
            row.insert(names[c], st.value(c));
        rows << row;
    }
    // Only the transaction made here is committed; an exception skips this step.
    if (own)
        own->commit();
    return rows;
}

std::unique_ptr<dataset::Query> SqlOpenQuery(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    return DBOpenQuery(db(), sql, params, tr);
}

std::unique_ptr<dataset::Query> SqlOpenQueryInt64(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    return DBOpenQueryInt64(db(), sql, params, tr);
}

std::int64_t GenID(const QString& generatorName, int step)
{
    return DBGenID(db(), generatorName, step);
}

QDate GetServerDate()
{
    return DBServerDate(db());
}

QTime GetServerTime()
{
    return DBServerTime(db());
}

// Use this when date and time must belong together: separate calls around midnight could pair the
// old date with 00:00.
QDateTime GetServerDateTime()
{
    return DBServerDateTime(db());
}

QString GetDBCharset()
{
    return DBGetCharset(db());
}
