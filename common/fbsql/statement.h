#pragma once
#include "common/fbsql/client.h"
#include "common/fbsql/fb_api.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fbsql {

class Connection;
class Transaction;

// 10^n for the scales of fixed-point values (n from 0 to 18).
std::int64_t pow10(int n);

// True for the QVariant types that travel as whole numbers (64-bit integers).
bool isWholeNumberType(int metaTypeId);

// A fixed-point value as the server holds it: raw / 10^-scale.
struct Decimal {
    std::int64_t raw = 0;
    int scale = 0;  // 0 or negative
};

// Column description of a prepared statement.
struct Column {
    QString alias;     // the name a select gives the column
    QString field;     // the table column it comes from ("" for expressions)
    QString relation;  // the table ("" for expressions)
    unsigned type = 0; // SQL_* without the null bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charSet = 0;
    bool nullable = true;
};

struct Prepared;
class StatementCache;

// A prepared statement. ":NAME" parameters are bound by the position of their appearance
// in the text (Null, an invalid QVariant, when left unbound). Values are converted by the
// server from the type they arrive in; text travels as UTF-8, binary as octets, and a
// value for a blob parameter is written into a new blob first.
//
// Null is an invalid QVariant; numerics with a scale read as double (their exact value
// is at decimal()), blobs read whole: text blobs as QString, others as QByteArray; times
// and timestamps as sql_time.h says (no local time zone, exact to the 1/10000 s).
//
// A cached statement takes its prepared form from the connection's cache and gives it
// back when it is destroyed, so a text that runs again is not prepared again; it can run
// in any transaction of the attachment. DDL, a select of "*" and a statement whose run
// failed are never kept, and running DDL empties the cache first (a kept statement holds
// its tables and procedures in use; the cache frees what stays unused a while).
class Statement {
public:
    enum class Prepare { Fresh, Cached };

    Statement(Connection& connection, Transaction& tr, const QString& sql, bool paramCheck = true);
    Statement(Connection& connection, Transaction& tr, const QString& sql, Prepare how);
    // The statement the connection keeps for the text, taken from its cache; none when it
    // keeps none for the open attachment. It runs once it is given a transaction.
    static std::unique_ptr<Statement> takeKept(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The transaction it runs in (a kept statement is given one before it runs).
    Transaction& transaction() const { return *m_tr; }
    // Runs the next execute in another transaction of the same attachment.
    void setTransaction(Transaction& tr);

    // Parameters.
    int paramCount() const { return static_cast<int>(m_params.size()); }
    const QStringList& paramNames() const;
    // The ":NAME" parameters of the text, in their order (without positional "?" ones).
    const QStringList& textParamNames() const;
    void bind(int index, const QVariant& value);
    // Binds values to the first positions; values beyond the parameter count are ignored.
    void bindAll(const QVariantList& values);
    // Binds every position of that name (case-insensitive); false when there is none.
    bool bindByName(const QString& name, const QVariant& value);
    void clearParams();
    // The type the server gave parameter i when it prepared the statement (no names).
    Column parameter(int i) const;
    // Runs the statement with every parameter given as UTF-8 text, which the server
    // converts to the parameter's type as it converts a literal: one (offset, length) of
    // bytes per parameter, a negative length for Null. For statements run many times with
    // many values: no value per parameter is made, the message is filled from the bytes.
    void executeTexts(const char* bytes, const std::pair<qsizetype, qsizetype>* spans, std::size_t count);

    // Kinds of statement, from the server's description.
    bool isSelect() const;
    bool isExecProcedure() const;
    bool isDdl() const;
    // Its last run raised: a user prepares the text afresh instead of running it again.
    bool failed() const { return m_failed; }
    // A select that was refused in a read-only transaction before (it writes).
    bool knownToWrite() const;
    void setKnownToWrite();

    // Runs the statement: a select opens its cursor; a statement with a singleton result
    // (execute procedure with outputs, insert ... returning) makes that row fetchable.
    void execute();
    // Next row of the result; false at the end.
    bool fetch();
    void closeCursor();
    // Rows changed by the last execute of an insert, update or delete.
    std::int64_t affectedRows() const;

    // Result columns.
    int columnCount() const;
    const Column& column(int i) const;
    // Index of the column with this alias (case-insensitive), -1 when there is none.
    int columnIndex(const QString& alias) const;
    bool isNull(int i) const;
    QVariant value(int i) const;
    QVariant value(const QString& alias) const;
    std::optional<Decimal> decimal(int i) const;
    std::optional<ISC_QUAD> blobId(int i) const;
    // The column's bytes in the current row as the server sent them (a VARYING value
    // starts with its 16-bit length); nullptr for Null or when there is no row.
    const unsigned char* data(int i) const;
    // The same for readers that take every column of every row: the current row's
    // message (nullptr when there is none) and where column i and its null flag lie in it.
    const unsigned char* rowMessage() const;
    unsigned columnOffset(int i) const;
    unsigned columnNullOffset(int i) const;

    // Something derived from the statement's description that lives as long as its
    // prepared form (a data set keeps its field list here, so a text that runs again
    // does not build it again).
    const std::shared_ptr<const void>& derived() const;
    void setDerived(std::shared_ptr<const void> d);

    // The current row, one value per column.
    QVariantList row() const;

private:
    Statement(Connection& connection, std::unique_ptr<Prepared> kept);
    void init(const QString& sql, bool paramCheck, bool cached);
    void prepare(const QString& sql, bool paramCheck);
    void requireTransaction() const;
    Firebird::ThrowStatusWrapper* status();
    void buildInput();
    void run();

    Connection* m_connection;
    Transaction* m_tr;  // none for a kept statement not yet given one
    std::unique_ptr<Prepared> m_prep;
    bool m_cached = false;
    bool m_failed = false;  // its last run raised
    std::weak_ptr<StatementCache> m_cache;
    Firebird::IResultSet* m_cursor = nullptr;
    // Taken at the first call and kept: a status per call costs as much as a row's reading.
    std::optional<Status> m_status;
    std::vector<QVariant> m_params;
    bool m_singletonPending = false;
    bool m_haveRow = false;
};

}  // namespace fbsql
