#pragma once
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace tarvik::test {

// One row of a fixture table, opened for editing in a write transaction of its own, for
// controls bound to its fields. Subclasses name the row in their SetUp through open().
class EditableRowTest : public ::testing::Test {
protected:
    // insert: the row as SYSDBA; select and modify: the query and its update statement.
    void open(const QString& insert, const QString& select, const QString& modify, const QString& table, int id)
    {
        if (!insert.isEmpty())
            m_db.firstRow(insert);
        m_table = table;
        m_id = id;
        m_conn = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_conn->open();
        m_tr = std::make_unique<fbsql::Transaction>(*m_conn, fbsql::TransactionSet::Write);
        m_upd.setModifySql(modify);
        m_q = std::make_unique<dataset::Query>(*m_conn);
        m_q->setTransaction(m_tr.get());
        m_q->setUpdateObject(&m_upd);
        m_q->setSql(select);
        m_q->open();
    }
    // Posts and commits, then reads the column back on another attachment.
    QVariant storedAfterPost(const char* column)
    {
        m_q->post();
        m_tr->commitRetaining();
        return m_db
            .firstRow(QStringLiteral("select %1 from %2 where ID = ?").arg(QLatin1String(column), m_table), {m_id})
            .value(0);
    }

    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<fbsql::Transaction> m_tr;
    dataset::UpdateSql m_upd;
    std::unique_ptr<dataset::Query> m_q;
    QString m_table;
    int m_id = 0;
};

}  // namespace tarvik::test
