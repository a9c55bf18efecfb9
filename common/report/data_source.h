#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

namespace report {

// The database a report's data sets reach: one connection and the transaction they run
// in. A host points that default transaction at its own work transaction, so that a
// report sees (and may change) uncommitted rows; without one the link's own write
// transaction is used. One link belongs to one thread, as its connection does.
class DatabaseLink {
public:
    explicit DatabaseLink(fbsql::Connection& connection);
    ~DatabaseLink();
    DatabaseLink(const DatabaseLink&) = delete;
    DatabaseLink& operator=(const DatabaseLink&) = delete;

    fbsql::Connection& connection() const { return *m_connection; }
    fbsql::Transaction& defaultTransaction();
    // nullptr returns to the link's own transaction. The caller keeps ownership.
    void setDefaultTransaction(fbsql::Transaction* tr) { m_default = tr; }
    bool usesOwnTransaction() const { return m_default == nullptr; }

private:
    fbsql::Connection* m_connection;
    fbsql::Transaction* m_default = nullptr;
    std::unique_ptr<fbsql::Transaction> m_own;
};

// Rows a report walks through: fetched whole, with a cursor the bands and the script move.
class DataSource {
public:
    virtual ~DataSource() = default;

    const QStringList& fieldNames() const { return m_fields; }
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    int recNo() const { return m_cursor; } // 0-based
    bool eof() const { return m_cursor >= recordCount(); }
    bool isOpen() const { return m_open; }
    void first() { m_cursor = 0; }
    void next()
    {
        if (m_cursor < recordCount())
            ++m_cursor;
    }
    void prior()
    {
        if (m_cursor > 0)
            --m_cursor;
    }
    void last() { m_cursor = recordCount() > 0 ? recordCount() - 1 : 0; }
    // The field of the current record; false when there is no such field. A cursor past
    // the end gives Null.
    bool field(const QString& name, QVariant& out) const;

protected:
    void setRows(QStringList fields, std::vector<QVariantList> rows);
    void setClosed();

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    int m_cursor = 0;
    bool m_open = false;
};

// Rows the host hands over (the owner grid's rows, "CurrentDataset").
class RowsDataSource : public DataSource {
public:
    RowsDataSource(QStringList fields, std::vector<QVariantList> rows) { setRows(std::move(fields), std::move(rows)); }
};

// A body's data set: a statement run in the link's default transaction with parameters
// the report supplies. A select is fetched whole; any other statement is executed and
// gives no rows.
class SqlDataSource : public DataSource {
public:
    SqlDataSource(QString sql) : m_sql(std::move(sql)) {}
    const QString& sql() const { return m_sql; }
    // Runs the statement; values bind by name (case-insensitive), unnamed ones stay Null.
    void open(DatabaseLink& link, const std::vector<std::pair<QString, QVariant>>& params);
    void close() { setClosed(); }

private:
    QString m_sql;
};

} // namespace report
