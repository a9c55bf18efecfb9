// Replication of 10,000 changed rows from a central database to a remote one, against
// the bare inserts of the same rows into one database (the client library's own calls on
// an insert prepared once), measured in pairs in one run
// (paired.h: the order alternates, the figures are medians); prints rows per second of
// both and their ratio.
//
// Under callgrind (valgrind --tool=callgrind) with SAVENO_BENCH_COLLECT=bare or
// =replicated, one pass of that part runs and its instructions, in all threads, are
// dumped on their own ("callgrind.out.<pid>.1", described by the part's name), so that
// the two parts can be compared on a loaded machine. Instructions leave out the waits
// for forced writes, which the times include.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/ratio_reporter.h"
#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/uLogger.h"
#include "saveno/uReplicatorServer.h"

#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <valgrind/callgrind.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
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
    // The same rows by the client library's own calls, the insert prepared once and each
    // row written straight into its message (the bare path: no values made per row).
    void insertRowsRaw()
    {
        fbsql::Transaction own(conn, fbsql::TransactionSet::Write);
        sql::ExecuteIn(
            own, QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        fbsql::Status st;
        Firebird::IAttachment* att = conn.handle();
        Firebird::ITransaction* tr = own.handle();
        Firebird::IStatement* ins = att->prepare(
            st.get(), tr, 0, "insert into T_RPL_DEMO (ID, NAME, QTY) values (?, ?, ?)", SQL_DIALECT_V6, 0);
        Firebird::IMessageMetadata* in = ins->getInputMetadata(st.get());
        std::vector<unsigned char> buf(in->getMessageLength(st.get()), 0);
        unsigned off[3], nul[3];
        for (unsigned k = 0; k < 3; ++k) {
            off[k] = in->getOffset(st.get(), k);
            nul[k] = in->getNullOffset(st.get(), k);
            std::memset(&buf[nul[k]], 0, sizeof(short));
        }
        for (int i = 1; i <= kRows; ++i) {
            const std::int64_t id = 1000LL * i + 1;
            std::memcpy(&buf[off[0]], &id, sizeof id);
            char* name = reinterpret_cast<char*>(&buf[off[1]] + sizeof(std::uint16_t));
            const auto len = static_cast<std::uint16_t>(std::snprintf(name, 101, "goods %d", i));
            std::memcpy(&buf[off[1]], &len, sizeof len);
            const std::int64_t qty = static_cast<std::int64_t>(i % 1000) * 10000 + 2500;  // scale 4
            std::memcpy(&buf[off[2]], &qty, sizeof qty);
            ins->execute(st.get(), tr, in, buf.data(), nullptr, nullptr);
        }
        ins->free(st.get());
        in->release();
        own.commit();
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

// Counts the instructions of every thread between start and stop when callgrind runs us
// and the part is the one asked for (a dump named after the part); a no-op otherwise.
struct Collect {
    const char* part;
    bool on;
    explicit Collect(const char* part) : part(part), on(qgetenv("SAVENO_BENCH_COLLECT") == part)
    {
        if (on)
            CALLGRIND_ZERO_STATS;
    }
    ~Collect()
    {
        if (on)
            CALLGRIND_DUMP_STATS_AT(part);
    }
};

// Seconds of the bare inserts: the rows into one database, one transaction.
double bareSeconds()
{
    Database bare(1, 1);
    return tarvik::bench::secondsOf([&] {
        Collect c("bare");
        bare.insertRowsRaw();
    });
}

// Seconds of the exchanges, as the remote's work cycle runs them, until the remote holds
// every row the central logged. Counting the rows between them is the bench's own check,
// like the count the bare path leaves out, so it is not timed.
int lastExchanges = 0;
double replicatedSeconds()
{
    Database centralDb(1, 1), remoteDb(2, 3);
    Instance central(centralDb, true, 1, 0);
    Instance remote(remoteDb, false, 3, central.server->ListeningPort());
    centralDb.insertRows(false);
    int exchanges = 0;
    double s = 0;
    {
        Collect c("replicated");
        while (remoteDb.rows() < kRows && exchanges < 100) {
            s += tarvik::bench::secondsOf([&] { remote.server->ReplData(); });
            ++exchanges;
        }
    }
    if (remoteDb.rows() != kRows)
        throw std::runtime_error("the remote database did not receive every row");
    lastExchanges = exchanges;
    return s;
}

void replication(benchmark::State& state)
{
    try {
        tarvik::bench::runPaired(state, bareSeconds, replicatedSeconds);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(replication)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

} // namespace

int main(int argc, char** argv)
{
    try {
        if (const QByteArray part = qgetenv("SAVENO_BENCH_COLLECT"); !part.isEmpty()) {
            // One pass of the part asked for (of both when it names neither).
            if (part != "replicated")
                std::printf("one pass: bare %.1f ms\n", bareSeconds() * 1e3);
            if (part != "bare")
                std::printf("one pass: replicated %.1f ms\n", replicatedSeconds() * 1e3);
            return 0;
        }
        benchmark::Initialize(&argc, argv);
        tarvik::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        const auto c = reporter.counters.find("replication");
        if (c == reporter.counters.end() || !c->second.count("ratio"))
            throw std::runtime_error("the paired measurement did not run");
        const double bareMs = c->second.at("bare_ms").value, oursMs = c->second.at("ours_ms").value;
        // The pairs' median of replicated time over bare time; rows per second go the other way.
        const double timeRatio = c->second.at("ratio").value;
        std::printf("\nmedians of %d pairs, %d rows, batches of %d (%d exchange(s) in the last pair)\n", 7, kRows,
                    kBatch, lastExchanges);
        std::printf("bare inserts into one database:    %10.0f rows/s\n", kRows / (bareMs / 1e3));
        std::printf("replicated to the remote database: %10.0f rows/s\n", kRows / (oursMs / 1e3));
        std::printf("ratio replicated / bare:           %10.4f (median of the pairs' ratios)\n", 1.0 / timeRatio);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saveno_bench: %s\n", e.what());
        return 1;
    }
}
