#pragma once
#include "bench/bench_config.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

#include <QFile>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace tarvik::bench {

// Copies the template database built from db/ to path; SYSDBA parameters of the copy,
// opened embedded.
inline fbsql::ConnectParams copyTemplateDatabase(const QString& path)
{
    if (!QFile::copy(QStringLiteral(TARVIK_BENCH_DB_TEMPLATE), path))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    fbsql::ConnectParams p;
    p.database = path;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

// Fills T_FIXTURE with rows 1..count of six columns: two whole numbers (the id and a
// quantity), two texts (a code and "goods n"), an amount and one timestamp. The quantity
// and the code are columns of the bench's own copy.
inline void insertFixtureRows(fbsql::Connection& conn, int count)
{
    {
        fbsql::Transaction ddl(conn, fbsql::TransactionSet::Write);
        fbsql::Statement(conn, ddl, QStringLiteral("alter table T_FIXTURE add QTY integer, add CODE varchar(20)"))
            .execute();
        ddl.commit();
    }
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
    fbsql::Statement ins(conn, tr,
                         QStringLiteral("insert into T_FIXTURE (ID, CODE, NAME, QTY, AMOUNT, CREATED) "
                                        "values (:ID, :CODE, :NAME, :QTY, :AMOUNT, :CREATED)"));
    const QDateTime when(QDate(2024, 1, 31), QTime(9, 5, 7));
    for (int i = 1; i <= count; ++i) {
        ins.bindAll({i, QStringLiteral("C%1").arg(i % 5000), QStringLiteral("goods %1").arg(i), i % 50,
                     QStringLiteral("%1.2500").arg(i % 1000), when});
        ins.execute();
    }
    tr.commit();
}

// The rows a select with its parameters reads, each fetched.
inline int countRows(fbsql::Connection& conn, const QString& sql, const QVariantList& params = {})
{
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    // Prepared once, as a program that opens the list again keeps it.
    fbsql::Statement st(conn, tr, sql, fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
    int n = 0;
    while (st.fetch())
        ++n;
    return n;
}

// A copy of the template database with T_FIXTURE filled, alive while the object lives.
struct FixtureDatabase {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    std::unique_ptr<fbsql::Connection> conn;

    explicit FixtureDatabase(int rows)
    {
        conn = std::make_unique<fbsql::Connection>(copyTemplateDatabase(dir.filePath(QStringLiteral("bench.fdb"))));
        conn->open();
        insertFixtureRows(*conn, rows);
    }
};

// A copy of the template database named file, filled by one statement (an execute block
// made from the bench's own constants), alive while the object lives.
struct FilledDatabase {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    QString file;
    std::unique_ptr<fbsql::Connection> conn;

    FilledDatabase(const QString& fileName, const QString& fill) : file(fileName)
    {
        conn = std::make_unique<fbsql::Connection>(copyTemplateDatabase(dir.filePath(file)));
        conn->open();
        fbsql::Transaction tr(*conn, fbsql::TransactionSet::Write);
        fbsql::Statement st(*conn, tr, fill, false);
        st.execute();
        tr.commit();
    }
};

}  // namespace tarvik::bench
