/*
 * Gives each data set test its own temporary database with an open connection and the statements
 * for editing T_FIXTURE. A test usually fills the table with addRows, opens a Query through
 * openFixture in tr, changes records and checks the stored result through committed. That helper
 * reads in a transaction of its own, so changes show there only after the transaction that made
 * them has committed: tr, or tru where a test hands it to upd.
 */
#pragma once
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace dataset::test {

// GEN_ID_EX comes with the shared database scripts; a template built before they landed
// gets a minimal one so the generator tests still run.
inline void ensureGenIdEx(fbsql::Connection& conn)
{
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
    fbsql::Statement probe(conn, tr,
                           QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'GEN_ID_EX'"));
    probe.execute();
    probe.fetch();
    if (probe.value(0).toInt() == 0) {
        // The :ID in this text belongs to the procedure's body and is no parameter to bind.
        fbsql::Statement(conn, tr,
                         QStringLiteral("create procedure GEN_ID_EX (NAME varchar(63), STEP integer = 1) "
                                        "returns (ID bigint) as begin "
                                        "execute statement 'select gen_id(\"' || replace(NAME, '\"', '\"\"') || "
                                        "'\", ' || STEP || ') from rdb$database' into :ID; suspend; end"),
                         false)
            .execute();
    }
    // Other transactions can call the new procedure only after this commit.
    tr.commit();
}

// A temporary database with rows 1..n in T_FIXTURE: NAME "name<i>", AMOUNT i + 0.1234.
class DataSetTest : public ::testing::Test {
protected:
    // Declaration order matters: conn is built from db and the transactions from conn, and they
    // are destroyed in reverse, so the database goes last.
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    fbsql::Transaction tr{conn, fbsql::TransactionSet::Write};
    fbsql::Transaction tru{conn, fbsql::TransactionSet::Write};
    UpdateSql upd;

    void SetUp() override
    {
        conn.open();
        upd.setInsertSql(QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT) values (:ID, :NAME, :AMOUNT)"));
        // OLD_ID carries the key as it was before the edit, so the row is found even when ID
        // itself changes.
        upd.setModifySql(
            QStringLiteral("update T_FIXTURE set ID = :ID, NAME = :NAME, AMOUNT = :AMOUNT where ID = :OLD_ID"));
        upd.setDeleteSql(QStringLiteral("delete from T_FIXTURE where ID = :OLD_ID"));
        upd.setRefreshSql(QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE where ID = :ID"));
    }

    // Row 3 becomes 3, "name3", "3.1234". IDs start at 1 on every call, so a second call in one
    // test repeats keys.
    void addRows(int n, const QString& name = QStringLiteral("name"))
    {
        fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
        fbsql::Statement ins(conn, w,
                             QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT) values (:ID, :NAME, :AMOUNT)"));
        for (int i = 1; i <= n; ++i) {
            ins.bindAll({i, name + QString::number(i), QStringLiteral("%1.1234").arg(i)});
            ins.execute();
        }
        w.commit();
    }

    // Lines of the fixture's rows: ID, FIXTURE_ID, NAME and QTY each, in the fixture's
    // transaction, committed.
    void addLines(std::initializer_list<QVariantList> rows)
    {
        fbsql::Statement ins(conn, tr,
                             QStringLiteral("insert into T_FIXTURE_LINE (ID, FIXTURE_ID, NAME, QTY) "
                                            "values (:ID, :FIXTURE_ID, :NAME, :QTY)"));
        for (const QVariantList& r : rows) {
            ins.bindAll(r);
            ins.execute();
        }
        // This ends tr, so add lines before opening a query in it.
        tr.commit();
    }

    // A value as another transaction sees it after the changes were committed.
    QVariant committed(const QString& sql, const QVariantList& params = {})
    {
        fbsql::Transaction r(conn, fbsql::TransactionSet::Read);
        fbsql::Statement st(conn, r, sql);
        st.bindAll(params);
        st.execute();
        // No row gives an invalid QVariant, which tests check with isValid().
        return st.fetch() ? st.value(0) : QVariant();
    }

    // The where text goes into the statement as it stands, so it must bring its own "where"
    // keyword. A test that needs another update object sets it after this call.
    void openFixture(Query& q, const QString& where = {})
    {
        q.setTransaction(&tr);
        q.setUpdateObject(&upd);
        q.setSql(QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE %1 order by ID").arg(where));
        q.open();
    }
};

}  // namespace dataset::test
