#pragma once
#include "common/fbsql/fb_api.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <optional>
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

// A prepared statement. ":NAME" parameters are bound by the position of their appearance
// in the text (Null, an invalid QVariant, when left unbound). Values are converted by the
// server from the type they arrive in; text travels as UTF-8, binary as octets, and a
// value for a blob parameter is written into a new blob first.
//
// Null is an invalid QVariant; numerics with a scale read as double (their exact value
// is at decimal()), blobs read whole: text blobs as QString, others as QByteArray.
class Statement {
public:
    Statement(Connection& connection, Transaction& tr, const QString& sql, bool paramCheck = true);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Transaction& transaction() const { return *m_tr; }

    // Parameters.
    int paramCount() const { return static_cast<int>(m_params.size()); }
    const QStringList& paramNames() const { return m_paramNames; }
    void bind(int index, const QVariant& value);
    // Binds values to the first positions; values beyond the parameter count are ignored.
    void bindAll(const QVariantList& values);
    // Binds every position of that name (case-insensitive); false when there is none.
    bool bindByName(const QString& name, const QVariant& value);
    void clearParams();

    // Kinds of statement, from the server's description.
    bool isSelect() const;
    bool isExecProcedure() const;

    // Runs the statement: a select opens its cursor; a statement with a singleton result
    // (execute procedure with outputs, insert ... returning) makes that row fetchable.
    void execute();
    // Next row of the result; false at the end.
    bool fetch();
    void closeCursor();
    // Rows changed by the last execute of an insert, update or delete.
    std::int64_t affectedRows() const;

    // Result columns.
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& column(int i) const { return m_columns.at(static_cast<std::size_t>(i)); }
    // Index of the column with this alias (case-insensitive), -1 when there is none.
    int columnIndex(const QString& alias) const;
    bool isNull(int i) const;
    QVariant value(int i) const;
    QVariant value(const QString& alias) const;
    std::optional<Decimal> decimal(int i) const;
    std::optional<ISC_QUAD> blobId(int i) const;

    // The current row, one value per column.
    QVariantList row() const;

private:
    struct Param {
        QVariant value;
    };
    void buildInput(std::vector<unsigned char>& buf, Firebird::IMessageMetadata*& meta);

    Connection* m_connection;
    Transaction* m_tr;
    Firebird::IStatement* m_stmt = nullptr;
    Firebird::IResultSet* m_cursor = nullptr;
    Firebird::IMessageMetadata* m_inMeta = nullptr;
    Firebird::IMessageMetadata* m_outMeta = nullptr;
    QStringList m_paramNames;
    std::vector<Param> m_params;
    std::vector<Column> m_columns;
    std::vector<unsigned> m_offsets;
    std::vector<unsigned> m_nullOffsets;
    std::vector<unsigned char> m_outBuf;
    bool m_singletonPending = false;
    bool m_haveRow = false;
    unsigned m_type = 0;
};

}  // namespace fbsql
