#pragma once
#include <QString>

#include <cstdint>

namespace fbsql {
class Transaction;
class Statement;
}  // namespace fbsql

namespace dataset {

class Query;

// The statements that write a query's records back: insert, modify, delete, and refresh
// (re-reads one record by its key). Their parameters are named like the query's fields;
// "OLD_" before a field name takes the value the record had before editing.
class UpdateSql {
public:
    enum class Kind { Insert, Modify, Delete, Refresh };

    UpdateSql() = default;
    UpdateSql(const UpdateSql&) = delete;
    UpdateSql& operator=(const UpdateSql&) = delete;

    const QString& sql(Kind kind) const { return m_sql[static_cast<int>(kind)]; }
    void setSql(Kind kind, const QString& sql) { m_sql[static_cast<int>(kind)] = sql; }
    const QString& insertSql() const { return sql(Kind::Insert); }
    const QString& modifySql() const { return sql(Kind::Modify); }
    const QString& deleteSql() const { return sql(Kind::Delete); }
    const QString& refreshSql() const { return sql(Kind::Refresh); }
    void setInsertSql(const QString& s) { setSql(Kind::Insert, s); }
    void setModifySql(const QString& s) { setSql(Kind::Modify, s); }
    void setDeleteSql(const QString& s) { setSql(Kind::Delete, s); }
    void setRefreshSql(const QString& s) { setSql(Kind::Refresh, s); }

    // The transaction the statements run in; none means the query's own.
    fbsql::Transaction* transaction() const { return m_tr; }
    void setTransaction(fbsql::Transaction* tr) { m_tr = tr; }
    // Commit after each insert, modify or delete. A transaction shared with the query
    // is committed retaining, so the query's cursor stays open.
    bool autoCommit() const { return m_autoCommit; }
    void setAutoCommit(bool on) { m_autoCommit = on; }

    // Runs the insert, modify or delete statement for the query's current record and
    // returns the rows it changed. Raises a client error when the statement is empty.
    std::int64_t apply(Kind kind, Query& query);
    // Binds the statement's parameters from the query's current record.
    static void bindFromRecord(fbsql::Statement& st, Query& query);

private:
    fbsql::Transaction& transactionFor(Query& query) const;
    friend class Query;

    QString m_sql[4];
    fbsql::Transaction* m_tr = nullptr;
    bool m_autoCommit = false;
};

}  // namespace dataset
