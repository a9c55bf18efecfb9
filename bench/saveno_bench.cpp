// Replication of 10,000 changed rows from a central database to a remote one, against
// the bare inserts of the same rows into one database, in one run; prints rows per
// second of both and their ratio.
#include "bench/bench_database.h"
#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/uLogger.h"
#include "saveno/uReplicatorServer.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace saveno;
namespace sql = saveno::SavenoSqlHelpers;

namespace {

constexpr int kRows = 10000;
constexpr int kBatch = 1000;

struct Database {
    QTemporaryDir dir{QStringLiteral("/tmp/saveno-bench-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("bench.fdb"));
    fbsql::Connection conn;

    Database(int central, int offset)
    {
        conn.setParams(tarvik::bench::copyTemplateDatabase(path));
        conn.open();
        sql::Execute(conn,
                     QStringLiteral("update or insert into CFG_GLOBAL_OPTIONS (ID, IS_CENTRAL_DB, DB_OFFSET) "
                                    "values (1, :C, :O) matching (ID)"),
                     {central, offset});
    }
    // Inserts the rows in one transaction; unlogged leaves the change log out.
    void insertRows(bool unlogged)
    {
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
        if (unlogged)
            sql::ExecuteIn(
                tr,
                QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        fbsql::Statement ins(conn, tr, QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (:ID, :N, :Q)"));
        for (int i = 1; i <= kRows; ++i) {
            ins.bindAll({1000 * i + 1, QStringLiteral("goods %1").arg(i), QStringLiteral("%1.2500").arg(i % 1000)});
            ins.execute();
        }
        tr.commit();
    }
    qlonglong rows() { return sql::Execute(conn, QStringLiteral("select count(*) from T_RPL_DEMO")).toLongLong(); }
};

struct Instance {
    QTemporaryDir dir{QStringLiteral("/tmp/saveno-bench-XXXXXX")};
    TLogger log{dir.path()};
    TAllOptions options{dir.path(), log};
    std::unique_ptr<TReplicatorServer> server;

    Instance(const Database& db, bool central, int offset, std::uint16_t port)
    {
        log.SetNeedLog(false);
        options.FDBOptions.DBPath = db.path;
        options.FDBOptions.DBUser = QStringLiteral("SYSDBA");
        TServiceOptions& o = options.FServiceOptions;
        o.IsCentral = central;
        o.DBOffset = offset;
        o.ServiceHost = QStringLiteral("127.0.0.1");
        o.ServicePort = port;
        o.ScriptSendCnt = kBatch;
        options.FRemoteDBList.items.push_back({3, QStringLiteral("Shop3"), {QStringLiteral("127.0.0.1")}});
        server = std::make_unique<TReplicatorServer>(options, log, [] { return false; });
        if (central)
            server->StartListnening();
    }
};

double perSecond(qint64 ns)
{
    return kRows / (static_cast<double>(ns) / 1e9);
}

} // namespace

int main()
{
    try {
        Database bare(1, 1);
        QElapsedTimer t;
        t.start();
        bare.insertRows(true);
        const qint64 bareNs = t.nsecsElapsed();

        Database centralDb(1, 1), remoteDb(2, 3);
        Instance central(centralDb, true, 1, 0);
        Instance remote(remoteDb, false, 3, central.server->ListeningPort());
        centralDb.insertRows(false);
        t.restart();
        int exchanges = 0;
        while (remoteDb.rows() < kRows && exchanges < 100) {
            remote.server->ReplData();
            ++exchanges;
        }
        const qint64 replNs = t.nsecsElapsed();
        if (remoteDb.rows() != kRows)
            throw std::runtime_error("the remote database did not receive every row");

        std::printf("bare inserts into one database:   %10.0f rows/s\n", perSecond(bareNs));
        std::printf("replicated to the remote database: %10.0f rows/s (%d exchange(s), batches of %d)\n",
                    perSecond(replNs), exchanges, kBatch);
        std::printf("ratio replicated / bare:           %10.4f\n", perSecond(replNs) / perSecond(bareNs));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saveno_bench: %s\n", e.what());
        return 1;
    }
}
