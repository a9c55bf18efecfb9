// Replication of 20,000 changed rows from a central database to a remote one, in
// batches of 1,000, against the bare inserts of the same rows into one database by the
// client library's own calls, all as the replication account (U_REPL with its role),
// measured together in one run (the order rotates, the figures are medians of the
// pairs); prints rows per second of each and the ratios, for two ways of reaching the
// databases:
//   embedded   the bare path sends the rows in blocks of 32, an `execute block` of 32
//              inserts prepared once: a call into the engine per block instead of per
//              row, faster than row by row here too;
//   over TCP   a private server on 127.0.0.1 that the bench starts (scripts/fbenv.sh);
//              the bare path sends the same blocks, as a client that knows the network
//              would.
// The bare inserts run twice: committed once at the end, and committed after every
// 1,000 rows, which is what the receiving side must do before its acknowledgement may
// name a batch's rows (a commit waits for forced writes).
//
// Under callgrind (valgrind --tool=callgrind) with SAVENO_BENCH_COLLECT=bare,
// =bare-batches or =replicated, one embedded pass of that part runs and its
// instructions, in all threads, are dumped on their own ("callgrind.out.<pid>.1",
// described by the part's name), so that the parts can be compared on a loaded machine.
// Instructions leave out the waits for forced writes, which the times include.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/private_server.h"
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
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>
#include <stdexcept>

using namespace saveno;
namespace sql = saveno::SavenoSqlHelpers;

namespace {

constexpr int kRows = 20000;
constexpr int kBatch = 1000;
constexpr int kBlock = 32;  // rows per execution of the bare path

// How the databases are reached: embedded, or through the bench's private server.
struct Target {
    bool tcp = false;
    QString server;  // "127.0.0.1/port"
    QString sysdbaPassword, replPassword;

    QString database(const QString& path) const { return tcp ? server + QLatin1Char(':') + path : path; }
    fbsql::ConnectParams sysdba(const QString& path) const
    {
        fbsql::ConnectParams p;
        p.database = database(path);
        p.user = QStringLiteral("SYSDBA");
        p.password = tcp ? sysdbaPassword : QString();
        return p;
    }
    fbsql::ConnectParams repl(const QString& path) const
    {
        fbsql::ConnectParams p = sysdba(path);
        p.user = QStringLiteral("U_REPL");
        p.password = tcp ? replPassword : QString();
        p.role = QStringLiteral("R_REPL");
        p.charset = QStringLiteral("UTF8");
        return p;
    }
};
Target target;

// The private server of the TCP figures, with the replication account in its own
// security database.
struct ReplicationServer {
    tarvik::bench::PrivateServer server;

    bool start(Target& t)
    {
        if (!server.start())
            return false;
        t.sysdbaPassword = server.sysdbaPassword;
        t.replPassword = tarvik::bench::PrivateServer::secret();
        t.server = server.address;
        // The account is made through a database of the server: its security database.
        QTemporaryDir scratch{QStringLiteral("/tmp/saveno-bench-XXXXXX")};
        const QString path = scratch.filePath(QStringLiteral("users.fdb"));
        tarvik::bench::copyTemplateDatabase(path);
        t.tcp = true;
        fbsql::Connection c(t.sysdba(path));
        c.open();
        sql::Execute(c, QStringLiteral("create or alter user U_REPL password '%1' using plugin Srp").arg(t.replPassword));
        c.close();
        t.tcp = false;
        return true;
    }
};

struct Database {
    QTemporaryDir dir{QStringLiteral("/tmp/saveno-bench-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("bench.fdb"));
    fbsql::Connection conn;

    Database(int central, int offset)
    {
        tarvik::bench::copyTemplateDatabase(path);
        // The databases are files of this user: the server (run by it) opens them.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        conn.setParams(target.sysdba(path));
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
    // The same rows by the client library's own calls as the replication account, the
    // insert prepared once and each row written straight into its message (the bare
    // path: no values made per row). `block` rows go in one execution: an `execute
    // block` of that many inserts. With `commitEvery` the transaction is committed after
    // that many rows and the next one started, as a receiver must before it may say it
    // holds them; 0 commits once at the end.
    void insertRowsRaw(fbsql::Connection& repl, int block, int commitEvery = 0)
    {
        fbsql::Transaction own(repl, fbsql::TransactionSet::Write);
        const auto unlogged = [&] {
            sql::ExecuteIn(own, QStringLiteral(
                                    "select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        };
        unlogged();
        fbsql::Status st;
        Firebird::IAttachment* att = repl.handle();
        Firebird::ITransaction* tr = own.handle();
        // One statement of n rows, prepared once, and where its fields stand in the message.
        struct Prepared {
            Firebird::IStatement* st = nullptr;
            Firebird::IMessageMetadata* in = nullptr;
            std::vector<unsigned char> buf;
            std::vector<unsigned> off;
        };
        auto prepare = [&](int n) {
            std::string text;
            if (n == 1) {
                text = "insert into T_RPL_DEMO (ID, NAME, QTY) values (?, ?, ?)";
            } else {
                std::string params, body;
                for (int r = 0; r < n; ++r) {
                    const std::string k = std::to_string(r);
                    params += (r ? ", I" : "I") + k + " bigint = ?, N" + k + " varchar(100) = ?, Q" + k +
                              " numeric(18, 4) = ?";
                    body += "insert into T_RPL_DEMO (ID, NAME, QTY) values (:I" + k + ", :N" + k + ", :Q" + k + "); ";
                }
                text = "execute block (" + params + ") as begin " + body + "end";
            }
            Prepared p;
            p.st = att->prepare(st.get(), tr, 0, text.c_str(), SQL_DIALECT_V6, 0);
            p.in = p.st->getInputMetadata(st.get());
            p.buf.assign(p.in->getMessageLength(st.get()), 0);
            p.off.resize(3 * static_cast<unsigned>(n));
            for (unsigned k = 0; k < p.off.size(); ++k) {
                p.off[k] = p.in->getOffset(st.get(), k);
                std::memset(&p.buf[p.in->getNullOffset(st.get(), k)], 0, sizeof(short));
            }
            return p;
        };
        auto run = [&](Prepared& p, int first, int n) {
            for (int r = 0; r < n; ++r) {
                const int row = first + r;
                const unsigned* o = &p.off[3 * static_cast<unsigned>(r)];
                const std::int64_t id = 1000LL * row + 1;
                std::memcpy(&p.buf[o[0]], &id, sizeof id);
                char* name = reinterpret_cast<char*>(&p.buf[o[1]] + sizeof(std::uint16_t));
                const auto len = static_cast<std::uint16_t>(std::snprintf(name, 101, "goods %d", row));
                std::memcpy(&p.buf[o[1]], &len, sizeof len);
                const std::int64_t qty = static_cast<std::int64_t>(row % 1000) * 10000 + 2500;  // scale 4
                std::memcpy(&p.buf[o[2]], &qty, sizeof qty);
            }
            p.st->execute(st.get(), tr, p.in, p.buf.data(), nullptr, nullptr);
        };
        auto release = [&](Prepared& p) {
            p.st->free(st.get());
            p.in->release();
        };
        // The rows go in parts of `commitEvery` (all of them when 0), each in blocks of
        // `block` and one shorter block for its rest; every statement is prepared once.
        const int part = commitEvery > 0 ? commitEvery : kRows;
        Prepared full = prepare(block);
        Prepared tail;
        int tailRows = 0;
        for (int first = 1; first <= kRows; first += part) {
            const int last = std::min(kRows, first + part - 1);
            int i = first;
            for (; i + block - 1 <= last; i += block)
                run(full, i, block);
            if (i <= last) {
                if (tailRows != last - i + 1) {
                    if (tail.st)
                        release(tail);
                    tailRows = last - i + 1;
                    tail = prepare(tailRows);
                }
                run(tail, i, tailRows);
            }
            if (last < kRows) {
                own.commit();
                own.start();
                tr = own.handle();
                unlogged();
            }
        }
        release(full);
        if (tail.st)
            release(tail);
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
        const fbsql::ConnectParams repl = target.repl(db.path);
        options.FDBOptions.DBPath = repl.database;
        options.FDBOptions.DBUser = repl.user;
        options.FDBOptions.DBPass = repl.password;
        options.FDBOptions.DBRole = repl.role;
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

// Seconds of the bare inserts: the rows into one database, in one transaction, or
// committed after every batch of the exchange's size (`perBatch`: the same commits the
// receiving side must make before its acknowledgement may name the batch's rows); the
// attach is left out, as the replicated side's instances are attached before they are timed.
double bareSeconds(bool perBatch)
{
    Database bare(1, 1);
    const int block = kBlock;
    fbsql::Connection repl(target.repl(bare.path));
    repl.open();
    return tarvik::bench::secondsOf([&] {
        Collect c(perBatch ? "bare-batches" : "bare");
        bare.insertRowsRaw(repl, block, perBatch ? kBatch : 0);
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

bool serverUp = false;

// Argument 0: embedded; 1: over the private server. Each iteration runs the three paths
// in a rotating order; the replicated time is paired with both bare ones.
void replication(benchmark::State& state)
{
    target.tcp = state.range(0) != 0;
    if (target.tcp && !serverUp) {
        state.SkipWithError("the private server did not start");
        return;
    }
    try {
        tarvik::bench::PairedTimes once, batches;
        int turn = 0;
        for (auto _ : state) {
            double tOnce = 0, tBatches = 0, tOurs = 0;
            for (int k = 0; k < 3; ++k) {
                switch ((turn + k) % 3) {
                case 0: tOnce = bareSeconds(false); break;
                case 1: tBatches = bareSeconds(true); break;
                default: tOurs = replicatedSeconds(); break;
                }
            }
            ++turn;
            once.addPair(tOnce, tOurs);
            batches.addPair(tBatches, tOurs);
            state.SetIterationTime(tOnce + tBatches + tOurs);
        }
        once.report(state);
        batches.report(state, 1, "batches_");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    target.tcp = false;
}
BENCHMARK(replication)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

} // namespace

int main(int argc, char** argv)
{
    try {
        if (const QByteArray part = qgetenv("SAVENO_BENCH_COLLECT"); !part.isEmpty()) {
            // One pass of the part asked for (of both when it names neither).
            if (part != "replicated" && part != "bare-batches")
                std::printf("one pass: bare %.1f ms\n", bareSeconds(false) * 1e3);
            if (part != "replicated" && part != "bare")
                std::printf("one pass: bare, committed per batch %.1f ms\n", bareSeconds(true) * 1e3);
            if (part != "bare" && part != "bare-batches")
                std::printf("one pass: replicated %.1f ms\n", replicatedSeconds() * 1e3);
            return 0;
        }
        benchmark::Initialize(&argc, argv);
        ReplicationServer server;
        serverUp = server.start(target);
        tarvik::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        std::printf("\nmedians of %d pairs, %d rows, batches of %d, as U_REPL (%d exchange(s) in the last pair)\n", 7,
                    kRows, kBatch, lastExchanges);
        bool any = false;
        for (const auto& [name, what] : {std::pair{"replication/0", "embedded, bare: blocks of 32 rows"},
                                         std::pair{"replication/1", "over TCP, bare: blocks of 32 rows"}}) {
            const auto c = reporter.counters.find(name);
            if (c == reporter.counters.end() || !c->second.count("ratio")) {
                std::printf("%s: missing\n", what);
                continue;
            }
            any = true;
            const double bareMs = c->second.at("bare_ms").value, oursMs = c->second.at("ours_ms").value;
            const double batchesMs = c->second.at("batches_bare_ms").value;
            // The pairs' median of replicated time over bare time; rows per second go the other way.
            std::printf("%s\n", what);
            std::printf("  bare inserts, one commit:            %10.0f rows/s\n", kRows / (bareMs / 1e3));
            std::printf("  bare inserts, a commit per batch:    %10.0f rows/s\n", kRows / (batchesMs / 1e3));
            std::printf("  replicated to the remote database:   %10.0f rows/s\n", kRows / (oursMs / 1e3));
            std::printf("  ratio replicated / bare, one commit: %10.4f (median of the pairs' ratios)\n",
                        1.0 / c->second.at("ratio").value);
            std::printf("  ratio replicated / bare, per batch:  %10.4f (median of the pairs' ratios)\n",
                        1.0 / c->second.at("batches_ratio").value);
        }
        if (!any)
            throw std::runtime_error("the paired measurement did not run");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saveno_bench: %s\n", e.what());
        return 1;
    }
}
