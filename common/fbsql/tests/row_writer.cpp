// A separate program for the lock-folder test: it opens a database file embedded, as any
// program of the suite does, and commits rows one transaction each.
//
//   fbsql_row_writer DATABASE FIRST_ID COUNT
// Exit 0 when every row was committed, 1 when attaching or a commit failed.
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: fbsql_row_writer DATABASE FIRST_ID COUNT\n");
        return 2;
    }
    try {
        fbsql::ConnectParams p;
        p.database = args[1];
        p.user = QStringLiteral("SYSDBA");
        fbsql::Connection conn(p);
        conn.open();
        const qlonglong first = args[2].toLongLong();
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i) {
            fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
            fbsql::Statement ins(conn, tr, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"));
            ins.bindAll({first + i, QStringLiteral("row %1").arg(first + i)});
            ins.execute();
            tr.commit();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
