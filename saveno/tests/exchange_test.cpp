#include "saveno/frame_socket.h"
#include "saveno/replication_wire.h"
#include "saveno/uReplicatorServer.h"

#include "saveno/tests/instance_fixture.h"
#include "saveno/tests/replication_fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <thread>

using namespace saveno;
using namespace saveno::test;
using namespace std::chrono_literals;

namespace {

struct Pair {
    Site centralSite;
    Site remoteSite{false, 3};
    std::unique_ptr<Instance> central, remote;

    // centralLimits: values for PEER_TIMEOUT, MAX_CONNECTIONS, FRAME_MEMORY_MB (0 = default).
    explicit Pair(int batch = 100, int centralOffset = 1, std::array<int, 3> centralLimits = {0, 0, 0})
        : centralSite(true, centralOffset)
    {
        centralSite.setServiceOptions(0, 1, batch);
        centralSite.exec(QStringLiteral("update RPL_SERVICE_OPTIONS set PEER_TIMEOUT = :T, MAX_CONNECTIONS = :C, "
                                        "FRAME_MEMORY_MB = :M"),
                         {centralLimits[0], centralLimits[1], centralLimits[2]});
        central = std::make_unique<Instance>(centralSite);
        remoteSite.setServiceOptions(central->server->ListeningPort(), 1, batch);
        remote = std::make_unique<Instance>(remoteSite);
    }
    std::uint16_t port() const { return central->server->ListeningPort(); }
};

QString lastError(Site& s, int peer, const char* column)
{
    return s
        .exec(QStringLiteral("select %1 from RPL_LAST_ERROR where DB_OFFSET = :O").arg(QLatin1String(column)), {peer})
        .toString();
}

// The central stores a remote's result after it has answered, so a test that has just
// seen the remote's exchange end waits a little for the central's record.
QString settledLastError(Site& s, int peer, const char* column, const QString& beginning)
{
    QString v = lastError(s, peer, column);
    for (int i = 0; i < 200 && !v.startsWith(beginning); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        v = lastError(s, peer, column);
    }
    return v;
}

std::unique_ptr<FrameSocket> dial(std::uint16_t port)
{
    return FrameSocket::connectTo(QStringLiteral("127.0.0.1"), port, 5s, {});
}

wire::Message receive(FrameSocket& s)
{
    return wire::decode(s.readFrame(10s, {}));
}

// The ids of a batch, in the order sent.
TIDs scriptIds(const wire::Message& m)
{
    TIDs out;
    for (const TScript& s : m.scripts)
        out.push_back(s.ScriptID);
    return out;
}

// A remote of offset 3 played by hand, one connection at a time; keep-alives are skipped.
struct HandRemote {
    std::uint16_t port;
    std::unique_ptr<FrameSocket> c;

    wire::Message answer()
    {
        wire::Message m = receive(*c);
        while (m.kind == wire::kKeepAlive)
            m = receive(*c);
        return m;
    }
    // Dials until the last exchange of the offset has ended; the first answer to ask.
    wire::Message open(const TIDs& ask)
    {
        wire::Message m;
        EXPECT_TRUE(waitUntil([&] {
            c = dial(port);
            c->sendFrame(wire::encodeAsk(3, ask));
            try {
                m = answer();
                return true;
            } catch (const TransportError&) {
                return false;
            }
        }));
        return m;
    }
    wire::Message next(const TIDs& ask)
    {
        c->sendFrame(wire::encodeAsk(3, ask));
        return answer();
    }
};

// Rows 1..n of T_RPL_DEMO at a site, in one transaction (one change-log row each).
void insertRows(Site& site, int n)
{
    auto tr = SavenoSqlHelpers::NewTransaction(site.conn);
    for (int i = 1; i <= n; ++i)
        SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (:ID, 'x')"), {i});
    tr->commit();
}

// True when the central closed the connection without sending a byte.
bool closedWithoutAnswer(FrameSocket& s)
{
    try {
        s.readFrame(10s, {});
        return false;
    } catch (const TransportError& e) {
        return QString::fromUtf8(e.what()).contains(QStringLiteral("gracefully"));
    }
}

} // namespace

TEST(Exchange, RowsTravelBothWaysInOneExchange)
{
    // A new central has offset 0 until it is set; it serves like any other.
    for (const int centralOffset : {1, 0}) {
        SCOPED_TRACE(centralOffset);
        Pair p(100, centralOffset);
        p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (1001, 'from central', 1)"));
        p.remoteSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY) values (1003, 'from remote', 3)"));
        const qlonglong centralChange = p.centralSite.count(QStringLiteral("select max(ID) from RPL_TABLES"));
        const qlonglong remoteChange = p.remoteSite.count(QStringLiteral("select max(ID) from RPL_TABLES"));

        p.remote->server->ReplData();

        EXPECT_EQ(p.centralSite.rows(), p.remoteSite.rows());
        EXPECT_EQ(p.remoteSite.rows(), (QStringList{"D1001|from central|1.0000", "D1003|from remote|3.0000"}));
        // Both halves ended well, and each side recorded both results.
        EXPECT_EQ(lastError(p.remoteSite, centralOffset, "ERROR_LOCAL"), QStringLiteral("OK"));
        EXPECT_EQ(lastError(p.remoteSite, centralOffset, "ERROR_REMOTE"), QStringLiteral("OK"));
        EXPECT_EQ(settledLastError(p.centralSite, 3, "ERROR_LOCAL", QStringLiteral("OK")), QStringLiteral("OK"));
        EXPECT_EQ(settledLastError(p.centralSite, 3, "ERROR_REMOTE", QStringLiteral("OK")), QStringLiteral("OK"));
        // The central keeps its row, marked as delivered to offset 3; the remote deleted its own.
        EXPECT_EQ(p.centralSite.count(QStringLiteral("select count(*) from RPL_TABLES_SENDED_LOG where DB_OFFSET = 3 "
                                                     "and :T between TABLE_ID and TABLE_ID_TO"),
                                      {centralChange}),
                  1);
        EXPECT_EQ(p.remoteSite.count(QStringLiteral("select count(*) from RPL_TABLES")), 0);
        // What each side received stays listed until the next non-empty batch.
        EXPECT_EQ(
            p.remoteSite.count(QStringLiteral("select count(*) from RPL_LAST_ID where LAST_TABLE_ID_RECEIVED = :I "
                                              "and DB_OFFSET = :O"),
                               {centralChange, centralOffset}),
            1);
        EXPECT_EQ(
            p.centralSite.count(QStringLiteral("select count(*) from RPL_LAST_ID where LAST_TABLE_ID_RECEIVED = :I "
                                               "and DB_OFFSET = 3"),
                                {remoteChange}),
            1);
        // The central's lines of the exchange go to the remote's own day log.
        EXPECT_TRUE(waitUntil([&] { return p.centralSite.logText().contains(QStringLiteral("Result sended")); }));
        const QDir logDir(QDir(p.centralSite.dir.path()).filePath(QStringLiteral("Log")));
        EXPECT_EQ(logDir.entryList({QStringLiteral("*_Shop3.log")}).size(), 1);

        // The clean-up at the central removes what every remote has.
        p.central->server->Scripter().ConnectToDB();
        p.central->server->Scripter().DeleteSendedScripts();
        EXPECT_EQ(p.centralSite.count(QStringLiteral("select count(*) from RPL_TABLES")), 0);

        // A second exchange with nothing new changes nothing.
        p.remote->server->ReplData();
        EXPECT_EQ(p.centralSite.rows(), p.remoteSite.rows());
        EXPECT_EQ(lastError(p.remoteSite, centralOffset, "ERROR_LOCAL"), QStringLiteral("OK"));
    }
}

// Both sides keep the connections of an exchange for the next one.
TEST(Exchange, NextExchangeRunsOnTheConnectionsTheLastOneKept)
{
    Pair p(100);
    // A site's attachments of saveno: the exchange runs as the replication account.
    auto kept = [&](Site& site) {
        QStringList ids;
        auto q =
            SavenoSqlHelpers::OpenQuery(site.conn, QStringLiteral("select MON$ATTACHMENT_ID from MON$ATTACHMENTS where "
                                                                  "MON$USER = 'U_REPL' order by 1"));
        while (q->st->fetch())
            ids << q->st->value(0).toString();
        return ids;
    };
    auto exchange = [&](int id) {
        p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (:ID, 'c')"), {id});
        p.remote->server->ReplData();
        EXPECT_EQ(p.remoteSite.count(QStringLiteral("select count(*) from T_RPL_DEMO where ID = :ID"), {id}), 1);
        EXPECT_EQ(lastError(p.remoteSite, 1, "ERROR_LOCAL"), QStringLiteral("OK"));
        EXPECT_EQ(settledLastError(p.centralSite, 3, "ERROR_LOCAL", QStringLiteral("OK")), QStringLiteral("OK"));
    };
    exchange(1);
    // At the central the exchange's own connection and its builder's; the remote's one.
    ASSERT_TRUE(waitUntil([&] { return kept(p.centralSite).size() == 2; }))
        << kept(p.centralSite).join(QLatin1Char(',')).toStdString();
    const QStringList central = kept(p.centralSite), remote = kept(p.remoteSite);
    EXPECT_EQ(remote.size(), 1);
    for (int id : {2, 3}) {
        exchange(id);
        ASSERT_TRUE(waitUntil([&] { return kept(p.centralSite).size() == 2; }));
        EXPECT_EQ(kept(p.centralSite), central);
        EXPECT_EQ(kept(p.remoteSite), remote);
    }
    EXPECT_EQ(p.centralSite.rows(), p.remoteSite.rows());
    // A remote whose cycle is long closes its own; stopping the central closes them.
    p.remote->options.FServiceOptions.ReadTimeout = 600;
    exchange(4);
    EXPECT_TRUE(kept(p.remoteSite).isEmpty()) << kept(p.remoteSite).join(QLatin1Char(',')).toStdString();
    p.central->server->StopListnening();
    EXPECT_TRUE(waitUntil([&] { return kept(p.centralSite).isEmpty(); }))
        << kept(p.centralSite).join(QLatin1Char(',')).toStdString();
}

// While the remote executes the first batch, the central opens the transaction of the
// half in which it receives. A remote that breaks off before that half leaves no
// transaction that may write open on the connections the central keeps, and the next
// exchange runs on them.
TEST(Exchange, RemoteBreakingOffBeforeTheCentralReceivesLeavesNoTransactionOnTheKeptConnections)
{
    Pair p(100);
    insertRows(p.centralSite, 150);
    // Read-only ones stay open on kept connections for their reads.
    auto openTransactions = [&] {
        return p.centralSite.count(QStringLiteral("select count(*) from MON$TRANSACTIONS T join MON$ATTACHMENTS A "
                                                  "on A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID "
                                                  "where A.MON$USER = 'U_REPL' and T.MON$READ_ONLY = 0"));
    };
    HandRemote r{p.port(), {}};
    ASSERT_EQ(scriptIds(r.open({-1})).size(), 100u);
    r.c.reset();
    ASSERT_TRUE(
        waitUntil([&] { return p.centralSite.logText().contains(QStringLiteral("EIdException SendChanges: ")); }));
    EXPECT_TRUE(waitUntil([&] { return openTransactions() == 0; })) << openTransactions();

    // Nothing of the broken exchange was acknowledged: the next one brings every row.
    p.remote->server->ReplData();
    EXPECT_EQ(p.remoteSite.rows(), p.centralSite.rows());
    EXPECT_EQ(p.remoteSite.count(QStringLiteral("select count(*) from T_RPL_DEMO")), 150);
    EXPECT_EQ(settledLastError(p.centralSite, 3, "ERROR_LOCAL", QStringLiteral("OK")), QStringLiteral("OK"));
}

TEST(Exchange, FailingThirdScriptStopsTheBatchAndTheNextExchangeResumesThere)
{
    Pair p;
    for (int id : {101, 201, 301, 401, 501})
        p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (:ID, 'central')"), {id});
    p.remoteSite.execUnlogged(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (301, 'blocker')"));
    QList<qlonglong> ids;
    auto q = SavenoSqlHelpers::OpenQuery(p.centralSite.conn, QStringLiteral("select ID from RPL_TABLES order by ID"));
    while (q->st->fetch())
        ids << q->st->value(0).toLongLong();
    q.reset();
    ASSERT_EQ(ids.size(), 5);

    p.remote->server->ReplData();

    // Scripts 1 and 2 are committed, 3 left no trace, 4 and 5 did not run.
    EXPECT_EQ(p.remoteSite.rows(), (QStringList{"D101|central|", "D201|central|", "D301|blocker|"}));
    // Exactly the ids of scripts 1 and 2 are recorded for the next ask.
    const QString covers = QStringLiteral("select count(*) from RPL_LAST_ID where :I between LAST_TABLE_ID_RECEIVED "
                                          "and coalesce(LAST_TABLE_ID_TO, LAST_TABLE_ID_RECEIVED)");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(p.remoteSite.count(covers, {ids[k]}), k < 2 ? 1 : 0) << k;
    EXPECT_EQ(p.remoteSite.count(QStringLiteral("select sum(coalesce(LAST_TABLE_ID_TO, LAST_TABLE_ID_RECEIVED) - "
                                                "LAST_TABLE_ID_RECEIVED + 1) from RPL_LAST_ID")),
              2);
    const QString local = lastError(p.remoteSite, 1, "ERROR_LOCAL");
    EXPECT_TRUE(local.startsWith(QStringLiteral("Script id=\"%1\r\n\",script=\"insert into T_RPL_DEMO").arg(ids[2])))
        << local.toStdString();
    EXPECT_TRUE(local.contains(QStringLiteral("\",error=\""))) << local.toStdString();
    EXPECT_TRUE(settledLastError(p.centralSite, 3, "ERROR_REMOTE", QStringLiteral("Script id="))
                    .startsWith(QStringLiteral("Script id=")));
    EXPECT_TRUE(p.remoteSite.logText().contains(QStringLiteral("[ERROR")));
    EXPECT_TRUE(
        p.remoteSite.logText().contains(QStringLiteral("]TReplicatorServer.GetChanges(ExecScript): Script id=")));

    p.remoteSite.execUnlogged(QStringLiteral("delete from T_RPL_DEMO where ID = 301"));
    p.remote->server->ReplData();

    EXPECT_EQ(p.remoteSite.rows(),
              (QStringList{"D101|central|", "D201|central|", "D301|central|", "D401|central|", "D501|central|"}));
    EXPECT_EQ(lastError(p.remoteSite, 1, "ERROR_LOCAL"), QStringLiteral("OK"));
    EXPECT_EQ(settledLastError(p.centralSite, 3, "ERROR_REMOTE", QStringLiteral("OK")), QStringLiteral("OK"));
    // The second exchange acknowledged scripts 1 and 2 first and ran script 3 alone.
    const QString log = p.remoteSite.logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Ask changes=\"-1,%1,%2\"").arg(ids[0]).arg(ids[1]))) << log.toStdString();
    auto runs = [&](qlonglong id) { return log.count(QStringLiteral("Exec script: script id=\"%1\",").arg(id)); };
    EXPECT_EQ(runs(ids[0]), 1);
    EXPECT_EQ(runs(ids[1]), 1);
    EXPECT_EQ(runs(ids[2]), 2);
    EXPECT_EQ(runs(ids[3]), 1);
    EXPECT_EQ(runs(ids[4]), 1);
    // The batch of the second exchange began with script 3.
    const qsizetype second = log.lastIndexOf(QStringLiteral("Ask changes=\"-1,%1,%2\"").arg(ids[0]).arg(ids[1]));
    EXPECT_LT(log.indexOf(QStringLiteral("Exec script: script id=\"%1\",").arg(ids[2]), second),
              log.indexOf(QStringLiteral("Exec script: script id=\"%1\",").arg(ids[3]), second));
    EXPECT_EQ(p.centralSite.count(QStringLiteral(
                  "select sum(TABLE_ID_TO - TABLE_ID + 1) from RPL_TABLES_SENDED_LOG where DB_OFFSET = 3")),
              5);
}

TEST(Exchange, SecondConnectionOfOneOffsetIsClosedWithoutAnswer)
{
    Pair p(100);
    for (int i = 0; i < 25; ++i)
        p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (:ID, 'x')"), {1000 + i});

    // A peer speaking the protocol by hand keeps the exchange of offset 3 open.
    auto first = dial(p.port());
    first->sendFrame(wire::encodeAsk(3, {-1}));
    // Preparing 25 rows, the central asks the peer to wait before rows 10 and 20. Keep-alives
    // close behind each other are gathered into one, so how many reach the wire depends on
    // how fast the rows are prepared: at least one, never more than one per ten rows.
    int keepAlives = 0;
    wire::Message m = receive(*first);
    for (; m.kind == wire::kKeepAlive; m = receive(*first))
        ++keepAlives;
    EXPECT_GE(keepAlives, 1);
    EXPECT_LE(keepAlives, 2);
    ASSERT_EQ(m.kind, wire::kScripts);
    ASSERT_EQ(m.scripts.size(), 25u);

    for (int attempt = 0; attempt < 2; ++attempt) {
        auto second = dial(p.port());
        second->sendFrame(wire::encodeAsk(3, {-1}));
        EXPECT_TRUE(closedWithoutAnswer(*second));
    }
    EXPECT_TRUE(waitUntil(
        [&] { return p.centralSite.logText().count(QStringLiteral("]Second connect 3 of remote service")) == 2; }));

    // The running exchange goes on: acknowledge, take the empty batch, answer, then
    // serve the central's own ask with 25 scripts of ours.
    TIDs acks{-1};
    for (const TScript& s : m.scripts)
        acks.push_back(s.ScriptID);
    first->sendFrame(wire::encodeAsk(3, acks));
    m = receive(*first);
    ASSERT_EQ(m.kind, wire::kScripts);
    EXPECT_TRUE(m.scripts.empty());
    first->sendFrame(wire::encodeResult(3, 0, QStringLiteral("OK")));
    m = receive(*first);
    ASSERT_EQ(m.kind, wire::kAsk);
    EXPECT_EQ(m.ids, (TIDs{-1}));
    TScriptsList ours;
    for (int i = 0; i < 25; ++i) {
        TScript s;
        s.ScriptID = 500 + i;
        s.DBOffset = 3;
        s.Script = QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (%1, 1)").arg(i);
        ours.push_back(s);
    }
    first->sendFrame(wire::encodeScripts(3, ours));
    // Executing 25 scripts, the central keeps the connection alive before scripts 10 and
    // 20, ahead of its next ask: gathered, one or two keep-alives, never more.
    keepAlives = 0;
    for (m = receive(*first); m.kind == wire::kKeepAlive; m = receive(*first))
        ++keepAlives;
    EXPECT_GE(keepAlives, 1);
    EXPECT_LE(keepAlives, 2);
    ASSERT_EQ(m.kind, wire::kAsk);
    EXPECT_EQ(m.ids.size(), 26u);
    first->sendFrame(wire::encodeScripts(3, {}));
    m = receive(*first);
    ASSERT_EQ(m.kind, wire::kResult);
    EXPECT_EQ(m.errorFlag, 0);
    EXPECT_EQ(m.text, QStringLiteral("OK"));
    EXPECT_EQ(p.centralSite.count(QStringLiteral("select count(*) from T_RPL_DEMO_SUM")), 25);
    EXPECT_EQ(p.centralSite.count(QStringLiteral(
                  "select sum(TABLE_ID_TO - TABLE_ID + 1) from RPL_TABLES_SENDED_LOG where DB_OFFSET = 3")),
              25);

    // Once that exchange has ended, offset 3 may connect again.
    first.reset();
    EXPECT_TRUE(waitUntil([&] {
        auto again = dial(p.port());
        again->sendFrame(wire::encodeAsk(3, {-1}));
        try {
            return receive(*again).kind == wire::kScripts;
        } catch (const TransportError&) {
            return false;
        }
    }));
}

// A sender answers an ask only after it has taken in the ask before. The central may send
// the batch built ahead before it commits the ask that asked for it, but only to a
// receiver that shows, by carrying the batch before the last one still, that it keeps its
// records until a later answer. Held back here by a lock on the delivery marks, the
// commit fails after that batch went out, and the exchange ends there: the receiver,
// still waiting for its answer, is told nothing that would end its half as done. The
// next exchange resumes without a gap and without sending anything twice, for both
// kinds of receiver.
TEST(Exchange, BatchGoesOutBeforeItsAskIsCommittedOnlyToAReceiverThatKeepsItsRecords)
{
    Pair p(100);
    insertRows(p.centralSite, 400);
    const qlonglong first = p.centralSite.count(QStringLiteral("select min(ID) from RPL_TABLES"));
    auto askOf = [](std::initializer_list<const std::vector<std::int64_t>*> batches) {
        TIDs ask{-1};
        for (const auto* b : batches)
            ask.insert(ask.end(), b->begin(), b->end());
        return ask;
    };
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "receiver keeps its records a round longer" : "receiver clears them at every batch");
        p.centralSite.exec(QStringLiteral("delete from RPL_TABLES_SENDED_LOG"));
        HandRemote r{p.port(), {}};
        const auto b1 = scriptIds(r.open({-1}));
        ASSERT_EQ(b1.size(), 100u);
        EXPECT_EQ(b1.front(), first);
        const auto b2 = scriptIds(r.next(askOf({&b1})));
        ASSERT_EQ(b2.size(), 100u);
        EXPECT_EQ(b2.front(), b1.back() + 1);

        // The test holds the delivery marks: the next acknowledgement cannot commit.
        fbsql::Connection lockConn(p.centralSite.db.serverParams());
        lockConn.open();
        auto lock = SavenoSqlHelpers::NewTransaction(lockConn);
        SavenoSqlHelpers::ExecuteIn(
            *lock, QStringLiteral("update RPL_TABLES_SENDED_LOG set TABLE_ID_TO = TABLE_ID_TO where DB_OFFSET = 3"));
        std::vector<std::int64_t> b3;
        if (keeps) {
            const wire::Message m3 = r.next(askOf({&b1, &b2}));
            ASSERT_EQ(m3.kind, wire::kScripts);
            b3 = scriptIds(m3);
            ASSERT_EQ(b3.size(), 100u);
            EXPECT_EQ(b3.front(), b2.back() + 1);
            // The failed commit ends the exchange: no ask of the central's own follows.
            EXPECT_THROW(r.answer(), TransportError);
        } else {
            // The commit comes before the batch: it fails, and nothing goes out.
            EXPECT_THROW(r.next(askOf({&b2})), TransportError);
        }
        lock->rollback();
        r.c.reset();

        // The next exchange carries what each receiver still holds on record.
        const TIDs resume = keeps ? askOf({&b2, &b3}) : askOf({&b2});
        const wire::Message resumed = r.open(resume);
        ASSERT_EQ(resumed.kind, wire::kScripts);
        ASSERT_FALSE(resumed.scripts.empty());
        EXPECT_EQ(resumed.scripts.front().ScriptID, (keeps ? b3 : b2).back() + 1);
        // The peer's result is stored even when the half after it breaks off.
        r.c->sendFrame(wire::encodeResult(3, 1, QStringLiteral("stopped by hand")));
        r.c.reset();
        EXPECT_TRUE(waitUntil(
            [&] { return lastError(p.centralSite, 3, "ERROR_REMOTE") == QStringLiteral("stopped by hand"); }));
    }
}

// After the last batch the central marks it delivered while the exchange goes on. For a
// receiver that keeps its records that mark may be lost without harm: the exchange still
// ends well, and the next one takes the ids in from the receiver's ask and sends none
// of them again.
TEST(Exchange, LastBatchIsMarkedDeliveredWhileTheExchangeGoesOnAndAgainWhenThatMarkIsLost)
{
    Pair p(100);
    insertRows(p.centralSite, 300);
    auto marked = [&] {
        return p.centralSite.count(
            QStringLiteral("select coalesce(sum(TABLE_ID_TO - TABLE_ID + 1), 0) from RPL_TABLES_SENDED_LOG "
                           "where DB_OFFSET = 3"));
    };
    auto join = [](TIDs a, const TIDs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    for (const bool lose : {false, true}) {
        SCOPED_TRACE(lose ? "the last mark cannot commit" : "the last mark commits");
        p.centralSite.exec(QStringLiteral("delete from RPL_TABLES_SENDED_LOG"));
        HandRemote r{p.port(), {}};
        // A receiver that keeps its records a round longer, by hand.
        const TIDs b1 = scriptIds(r.open({-1}));
        const TIDs b2 = scriptIds(r.next(join({-1}, b1)));
        const TIDs b3 = scriptIds(r.next(join(join({-1}, b1), b2)));
        ASSERT_EQ(b3.size(), 100u);
        // The second batch is marked after the third has gone out.
        EXPECT_TRUE(waitUntil([&] { return marked() == 200; }));
        std::unique_ptr<fbsql::Connection> lockConn;
        std::unique_ptr<fbsql::Transaction> lock;
        if (lose) {
            lockConn = std::make_unique<fbsql::Connection>(p.centralSite.db.serverParams());
            lockConn->open();
            lock = SavenoSqlHelpers::NewTransaction(*lockConn);
            SavenoSqlHelpers::ExecuteIn(
                *lock, QStringLiteral("update RPL_TABLES_SENDED_LOG set TABLE_ID_TO = TABLE_ID_TO where DB_OFFSET = 3"));
        }
        const wire::Message last = r.next(join(join({-1}, b2), b3));
        ASSERT_EQ(last.kind, wire::kScripts);
        EXPECT_TRUE(last.scripts.empty());
        const QString ours = lose ? QStringLiteral("OK, the mark lost") : QStringLiteral("OK");
        r.c->sendFrame(wire::encodeResult(3, 0, ours));
        // The central takes the result in and its half follows at once; the exchange ends well.
        ASSERT_EQ(r.answer().kind, wire::kAsk);
        r.c->sendFrame(wire::encodeScripts(3, {}));
        const wire::Message result = r.answer();
        ASSERT_EQ(result.kind, wire::kResult);
        EXPECT_EQ(result.errorFlag, 0);
        r.c.reset();
        EXPECT_EQ(settledLastError(p.centralSite, 3, "ERROR_REMOTE", ours), ours);
        if (lose) {
            EXPECT_TRUE(waitUntil([&] { return p.centralSite.logText().contains(QStringLiteral("]SendChanges: ")); }));
            lock->rollback();
            EXPECT_EQ(marked(), 200);
        } else {
            EXPECT_TRUE(waitUntil([&] { return marked() == 300; }));
        }
        // The next exchange asks with the records still held: the last batch is taken in
        // and nothing of it comes again.
        const wire::Message resumed = r.open(join({-1}, b3));
        ASSERT_EQ(resumed.kind, wire::kScripts);
        EXPECT_TRUE(resumed.scripts.empty());
        EXPECT_EQ(marked(), 300);
        r.c->sendFrame(wire::encodeResult(3, 0, QStringLiteral("OK")));
        ASSERT_EQ(r.answer().kind, wire::kAsk);
        r.c->sendFrame(wire::encodeScripts(3, {}));
        EXPECT_EQ(r.answer().kind, wire::kResult);
        r.c.reset();
    }
}

// Delivery marks locked for a moment by another transaction (the clean-up, or a central
// killed in the middle of an exchange that the server has not seen gone yet) hold the
// acknowledgement back until they are free; the exchange goes on with the next batch.
TEST(Exchange, AnAcknowledgementWaitsForMarksLockedForAMoment)
{
    Pair p(100);
    insertRows(p.centralSite, 300);
    HandRemote r{p.port(), {}};
    TIDs ask{-1};
    const TIDs b1 = scriptIds(r.open(ask));
    ASSERT_EQ(b1.size(), 100u);
    ask.insert(ask.end(), b1.begin(), b1.end());
    const TIDs b2 = scriptIds(r.next(ask));
    ASSERT_EQ(b2.size(), 100u);
    fbsql::Connection lockConn(p.centralSite.db.serverParams());
    lockConn.open();
    auto lock = SavenoSqlHelpers::NewTransaction(lockConn);
    SavenoSqlHelpers::ExecuteIn(
        *lock, QStringLiteral("update RPL_TABLES_SENDED_LOG set TABLE_ID_TO = TABLE_ID_TO where DB_OFFSET = 3"));
    std::thread release([&] {
        std::this_thread::sleep_for(1s);
        lock->rollback();
    });
    ask = {-1};
    ask.insert(ask.end(), b2.begin(), b2.end());
    wire::Message m3;
    try {
        m3 = r.next(ask);
    } catch (const TransportError& e) {
        ADD_FAILURE() << e.what();
    }
    release.join();
    ASSERT_EQ(m3.kind, wire::kScripts);
    const TIDs b3 = scriptIds(m3);
    ASSERT_EQ(b3.size(), 100u);
    EXPECT_EQ(b3.front(), b2.back() + 1);
    EXPECT_TRUE(waitUntil([&] {
        return p.centralSite.count(QStringLiteral("select coalesce(sum(TABLE_ID_TO - TABLE_ID + 1), 0) from "
                                                  "RPL_TABLES_SENDED_LOG where DB_OFFSET = 3")) == 200;
    }));
    r.c.reset();
}

// A peer whose half broke off sends no more scripts; what it sends instead (its ask of
// the next half, its result) is no end of the half here: the central answers nothing,
// stores no success and the exchange ends.
TEST(Exchange, AnAskWhereScriptsWereAwaitedEndsTheCentralsHalfWithoutSuccess)
{
    Pair p(100);
    HandRemote r{p.port(), {}};
    const wire::Message none = r.open({-1});
    ASSERT_EQ(none.kind, wire::kScripts);
    EXPECT_TRUE(none.scripts.empty());
    r.c->sendFrame(wire::encodeResult(3, 0, QStringLiteral("OK")));
    ASSERT_EQ(r.answer().kind, wire::kAsk);
    r.c->sendFrame(wire::encodeAsk(3, {-1}));
    EXPECT_THROW(r.answer(), TransportError);
    r.c.reset();
    EXPECT_TRUE(waitUntil([&] {
        return p.centralSite.logText().contains(QStringLiteral("came where scripts were awaited"));
    }));
    EXPECT_NE(lastError(p.centralSite, 3, "ERROR_LOCAL"), QStringLiteral("OK"));
}

// A remote drops its change-log rows only for the ids an ask of the central names: the
// central asks only with records committed together with their rows. A central that
// breaks off before it commits a batch (killed), or that ends the half with a result
// where its ask was due, leaves every other row in place, and the next exchange sends
// them again from the first one not named. The central is played by hand.
TEST(Exchange, TheRemoteDropsOnlyTheRowsAnAskNamesAndSendsTheRestAgain)
{
    Site remoteSite{false, 3};
    ListenSocket listen(0, QStringLiteral("127.0.0.1"));
    remoteSite.setServiceOptions(listen.port(), 1, 100);
    Instance remote(remoteSite);
    insertRows(remoteSite, 300);
    auto logRows = [&] { return remoteSite.count(QStringLiteral("select count(*) from RPL_TABLES")); };
    auto answer = [](FrameSocket& c) {
        wire::Message m = receive(c);
        while (m.kind == wire::kKeepAlive)
            m = receive(c);
        return m;
    };
    // One exchange of the remote up to its sending half: the central's half sends nothing.
    struct Exchange {
        std::thread run;
        std::unique_ptr<FrameSocket> c;
        // The central goes: the remote's exchange ends.
        ~Exchange()
        {
            c.reset();
            if (run.joinable())
                run.join();
        }
    };
    auto begin = [&](Exchange& x) {
        x.run = std::thread([&] { remote.server->ReplData(); });
        ASSERT_TRUE(waitUntil([&] { return (x.c = listen.accept(100ms)) != nullptr; }, 10s));
        ASSERT_EQ(answer(*x.c).kind, wire::kAsk);
        x.c->sendFrame(wire::encodeScripts(1, {}));
        ASSERT_EQ(answer(*x.c).kind, wire::kResult);
    };
    auto ask = [&](Exchange& x, const TIDs& ids) {
        x.c->sendFrame(wire::encodeAsk(1, ids));
        return answer(*x.c);
    };

    TIDs b1;
    {
        Exchange x;
        begin(x);
        const wire::Message m1 = ask(x, {-1});
        ASSERT_EQ(m1.kind, wire::kScripts);
        b1 = scriptIds(m1);
        ASSERT_EQ(b1.size(), 100u);
        // Only the first 40 rows of the batch committed at the central: its ask names them.
        TIDs named{-1};
        named.insert(named.end(), b1.begin(), b1.begin() + 40);
        const wire::Message m2 = ask(x, named);
        ASSERT_EQ(m2.kind, wire::kScripts);
        ASSERT_FALSE(m2.scripts.empty());
        // The other 60 come again at once, before anything newer.
        EXPECT_EQ(m2.scripts.front().ScriptID, b1[40]);
        // The central is killed while it executes that batch.
    }
    EXPECT_EQ(logRows(), 260);
    EXPECT_EQ(remoteSite.count(QStringLiteral("select count(*) from RPL_TABLES where ID between :F and :L"),
                               {QVariant::fromValue<qlonglong>(b1[0]), QVariant::fromValue<qlonglong>(b1[39])}),
              0);
    {
        // A result where the central's ask was due drops nothing.
        Exchange x;
        begin(x);
        const wire::Message m = ask(x, {-1});
        ASSERT_EQ(m.kind, wire::kScripts);
        ASSERT_FALSE(m.scripts.empty());
        EXPECT_EQ(m.scripts.front().ScriptID, b1[40]);
        x.c->sendFrame(wire::encodeResult(1, 0, QStringLiteral("OK")));
    }
    EXPECT_EQ(logRows(), 260);
    {
        // The next exchange starts again at the first row not named.
        Exchange x;
        begin(x);
        const wire::Message m = ask(x, {-1});
        ASSERT_EQ(m.kind, wire::kScripts);
        ASSERT_FALSE(m.scripts.empty());
        EXPECT_EQ(m.scripts.front().ScriptID, b1[40]);
    }
    EXPECT_EQ(logRows(), 260);
}

TEST(Exchange, CentralRefusesStrangersAndBrokenFrames)
{
    Pair p;
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1, 'secret row')"));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* logLine;
    };
    const QByteArray scriptsFirst = wire::encodeScripts(3, {});
    const Case cases[] = {
        {"unknown offset", wire::frame(wire::encodeAsk(9, {-1})), "]Refused connect of unknown remote service 9"},
        {"scripts as first message", wire::frame(scriptsFirst), "]Refused connect of unknown remote service -1"},
        {"oversized frame", QByteArray::fromHex("7fffffff") + QByteArray(16, 'x'), "over the limit of"},
        {"truncated frame", QByteArray::fromHex("00000020") + QByteArray(3, '\0'), "truncated frame refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int fd = connectLoopback(p.port());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::send(fd, c.bytes.constData(), static_cast<size_t>(c.bytes.size()), MSG_NOSIGNAL), c.bytes.size());
        ::shutdown(fd, SHUT_WR);
        timeval tv{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char buf[64];
        // Closed with unread input the connection ends in a reset; either way no byte came.
        const ssize_t r = ::recv(fd, buf, sizeof buf, 0);
        EXPECT_TRUE(r == 0 || (r < 0 && errno == ECONNRESET)) << "the central answered or kept the connection";
        ::close(fd);
        EXPECT_TRUE(waitUntil([&] { return p.centralSite.logText().contains(QLatin1String(c.logLine)); }))
            << p.centralSite.logText().toStdString();
    }
    // Nothing of the central's change log went to any of them.
    EXPECT_EQ(p.centralSite.count(QStringLiteral("select count(*) from RPL_TABLES_SENDED_LOG")), 0);
    EXPECT_FALSE(p.centralSite.logText().contains(QStringLiteral("secret row")));
}

TEST(Exchange, SilentPeerFreesItsOffsetWithinThePeerTimeOut)
{
    // A peer that stops answering after its first batch, and one that takes nothing the
    // central sends (its receive window stays shut): neither says goodbye.
    for (const bool reads : {true, false}) {
        SCOPED_TRACE(reads ? "silent after the batch" : "reads nothing");
        Pair p(5000, 1, {2, 0, 0});
        {
            auto tr = SavenoSqlHelpers::NewTransaction(p.centralSite.conn);
            // Batches of some megabytes fill every buffer between the two ends.
            for (int i = 0; i < 5; ++i)
                SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("insert into T_RPL_DEMO (ID, NOTE) values (:I, :N)"),
                                            {1000 * i + 1, QString(reads ? 10 : 2000000, QLatin1Char('n'))});
            tr->commit();
        }
        const int fd = connectLoopback(p.port(), nullptr, 1024);
        ASSERT_GE(fd, 0);
        FrameSocket dead(fd);
        dead.sendFrame(wire::encodeAsk(3, {-1}));
        if (reads) {
            wire::Message m = receive(dead);
            while (m.kind == wire::kKeepAlive)
                m = receive(dead);
            ASSERT_EQ(m.kind, wire::kScripts);
        }
        // The offset is busy while the central waits, and free once it gave up.
        EXPECT_TRUE(waitUntil(
            [&] {
                return p.centralSite.logText().contains(reads ? QStringLiteral("Read timed out")
                                                              : QStringLiteral("Send timed out"));
            },
            20s))
            << p.centralSite.logText().right(1500).toStdString();
        EXPECT_TRUE(waitUntil(
            [&] {
                auto again = dial(p.port());
                again->sendFrame(wire::encodeAsk(3, {-1}));
                try {
                    wire::Message m = receive(*again);
                    while (m.kind == wire::kKeepAlive)
                        m = receive(*again);
                    return m.kind == wire::kScripts && !m.scripts.empty();
                } catch (const TransportError&) {
                    return false;
                }
            },
            20s));
    }
}

TEST(Exchange, CentralServesAnOffsetOnlyFromTheAddressesOfItsGroup)
{
    Pair p;
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1, 'for shop 3')"));
    // Group 5 may connect from 127.0.0.2; group 3 only from 127.0.0.1.
    p.centralSite.exec(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) "
                                      "values (5, 'Shop5', 1, 5)"));
    p.centralSite.exec(QStringLiteral("insert into RPL_REMOTE_ADDRESSES (GROUP_ID, ADDRESS) values (5, '127.0.0.2')"));
    p.central = std::make_unique<Instance>(p.centralSite);
    p.remoteSite.setServiceOptions(p.port(), 1, 100);
    p.remote = std::make_unique<Instance>(p.remoteSite);
    struct Case {
        const char* from;
        std::int32_t claims;
        const char* logLine;
    };
    const Case cases[] = {
        {"127.0.0.2", 3, "]Refused connect of remote service 3 from 127.0.0.2: the address is not one of its group"},
        {"127.0.0.3", 3, "]Refused connect from 127.0.0.3: no remote group admits the address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const int fd = connectLoopback(p.port(), c.from);
        ASSERT_GE(fd, 0);
        FrameSocket stranger(fd);
        try {
            stranger.sendFrame(wire::encodeAsk(c.claims, {-1}));
        } catch (const TransportError&) {
            // Closed before the ask went out.
        }
        try {
            stranger.readFrame(10s, {});
            ADD_FAILURE() << "the stranger got an answer";
        } catch (const TransportError&) {
        }
        EXPECT_TRUE(waitUntil([&] { return p.centralSite.logText().contains(QLatin1String(c.logLine)); }))
            << p.centralSite.logText().toStdString();
    }
    EXPECT_EQ(p.centralSite.count(QStringLiteral("select count(*) from RPL_TABLES_SENDED_LOG")), 0);
    // The real remote still receives every change.
    p.remote->server->ReplData();
    EXPECT_EQ(p.remoteSite.rows(), (QStringList{"D1|for shop 3|"}));
}

TEST(Exchange, PeerSqlCannotReachTheReplicationPassword)
{
    Pair p;
    struct Dump {
        Site& s;
        ~Dump()
        {
            if (::testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
                std::cerr << s.logText().toStdString();
        }
    } dump{p.centralSite};
    const QString password = QStringLiteral(TARVIK_TEST_REPL_PASSWORD);
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (7, 'x')"));
    auto peer = dial(p.port());
    peer->sendFrame(wire::encodeAsk(3, {-1}));
    wire::Message m = receive(*peer);
    while (m.kind == wire::kKeepAlive)
        m = receive(*peer);
    ASSERT_EQ(m.kind, wire::kScripts);
    TIDs acks{-1};
    for (const TScript& s : m.scripts)
        acks.push_back(s.ScriptID);
    peer->sendFrame(wire::encodeAsk(3, acks));
    m = receive(*peer);
    peer->sendFrame(wire::encodeResult(3, 0, QStringLiteral("OK")));
    m = receive(*peer);
    ASSERT_EQ(m.kind, wire::kAsk);
    // The peer's own statements: the password into a replicated row, or into the error text,
    // or through a statement that would attach again with the settings role.
    const QString refused = QStringLiteral("no permission for SELECT access to TABLE RPL_SERVICE_OPTIONS");
    struct Attempt {
        QString script;
        QString error; // a part of the refusal
    };
    const Attempt attempts[] = {
        {QStringLiteral(
             "update T_RPL_DEMO set NAME = (select first 1 REPL_PASS from RPL_SERVICE_OPTIONS) where ID = 7"),
         refused},
        {QStringLiteral("update T_RPL_DEMO set QTY = (select first 1 cast(REPL_PASS as integer) from "
                        "RPL_SERVICE_OPTIONS) where ID = 7"),
         refused},
        {QStringLiteral("execute block as begin execute statement 'update T_RPL_DEMO set NAME = (select first 1 "
                        "REPL_PASS from RPL_SERVICE_OPTIONS) where ID = 7' on external '%1' role 'R_REPL_OPTIONS'; end")
             .arg(p.centralSite.db.serverDatabase()),
         QStringLiteral("Execute statement error at attach")},
        // The central switch and the offset are no peer's to write.
        {QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2, DB_OFFSET = 5"),
         QStringLiteral("no permission for UPDATE access to TABLE CFG_GLOBAL_OPTIONS")},
    };
    std::int64_t scriptId = 900;
    for (const Attempt& a : attempts) {
        TScript s;
        s.ScriptID = scriptId++;
        s.DBOffset = 3;
        s.Script = a.script;
        SCOPED_TRACE(s.ScriptID);
        peer->sendFrame(wire::encodeScripts(3, {s}));
        for (m = receive(*peer); m.kind == wire::kKeepAlive; m = receive(*peer)) {
        }
        ASSERT_EQ(m.kind, wire::kResult);
        EXPECT_EQ(m.errorFlag, 1) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(a.error)) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains(password));
        // A new exchange, once the central has let the last one go.
        ASSERT_TRUE(waitUntil([&] {
            try {
                peer = dial(p.port());
                peer->sendFrame(wire::encodeAsk(3, {-1}));
                for (m = receive(*peer); m.kind != wire::kScripts; m = receive(*peer)) {
                }
                peer->sendFrame(wire::encodeResult(3, 0, QStringLiteral("OK")));
                for (m = receive(*peer); m.kind != wire::kAsk; m = receive(*peer)) {
                }
                return true;
            } catch (const TransportError&) {
                return false;
            }
        }));
    }
    EXPECT_EQ(p.centralSite.exec(QStringLiteral("select NAME from T_RPL_DEMO where ID = 7")).toString(),
              QStringLiteral("x"))
        << p.centralSite.logText().toStdString();
    EXPECT_FALSE(p.centralSite.logText().contains(password));
    EXPECT_FALSE(lastError(p.centralSite, 3, "ERROR_LOCAL").contains(password));
    EXPECT_TRUE(lastError(p.centralSite, 3, "ERROR_LOCAL").startsWith(QStringLiteral("Script id=")));
}

// A peer's statements run in the transaction that records them, yet reach nothing but the
// replicated tables: not the bookkeeping tables, not the procedures that write them (the
// key they take is the service's own), not a second attachment. A normal change still
// travels afterwards.
TEST(Exchange, PeerSqlCannotRewriteTheCentralsBookkeeping)
{
    Pair p;
    struct Dump {
        Site& s;
        ~Dump()
        {
            if (::testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
                std::cerr << s.logText().toStdString();
        }
    } dump{p.centralSite};
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (7, 'x')"));
    const QString bookkeeping =
        QStringLiteral("select (select count(*) from RPL_TABLES) || '/' || (select count(*) from RPL_LAST_ID) || '/' || "
                       "(select count(*) from RPL_LAST_ERROR where ERROR_LOCAL = 'forged' or ERROR_REMOTE = 'forged') "
                       "from RDB$DATABASE");
    const QString before = p.centralSite.exec(bookkeeping).toString();
    // The peer's first half: it takes the central's change, then the central asks it.
    auto secondHalf = [&](std::unique_ptr<FrameSocket>& peer) {
        wire::Message m;
        return waitUntil([&] {
            try {
                peer = dial(p.port());
                peer->sendFrame(wire::encodeAsk(3, {-1}));
                for (m = receive(*peer); m.kind != wire::kScripts; m = receive(*peer)) {
                }
                peer->sendFrame(wire::encodeResult(3, 0, QStringLiteral("OK")));
                for (m = receive(*peer); m.kind != wire::kAsk; m = receive(*peer)) {
                }
                return true;
            } catch (const TransportError&) {
                return false;
            }
        });
    };
    std::unique_ptr<FrameSocket> peer;
    struct Attempt {
        QString script;
        std::uint8_t type; // 1: queued to be passed on
        QString error;     // a part of the refusal
    };
    const QString db = p.centralSite.db.serverDatabase();
    const Attempt attempts[] = {
        {QStringLiteral("delete from RPL_TABLES"), 0,
         QStringLiteral("no permission for DELETE access to TABLE RPL_TABLES")},
        {QStringLiteral("delete from RPL_TABLES"), 1,
         QStringLiteral("no permission for DELETE access to TABLE RPL_TABLES")},
        {QStringLiteral("update RPL_LAST_ERROR set ERROR_LOCAL = 'forged'"), 0,
         QStringLiteral("no permission for UPDATE access to TABLE RPL_LAST_ERROR")},
        {QStringLiteral("insert into RPL_LAST_ID (LAST_TABLE_ID_RECEIVED, DB_OFFSET) values (1, 5)"), 0,
         QStringLiteral("no permission for INSERT access to TABLE RPL_LAST_ID")},
        // The bookkeeping procedures without the service's key, and a key asked for again.
        {QStringLiteral("execute block as begin execute procedure RPL_DROP_SENT(1, 1000000, null); end"), 0,
         QStringLiteral("rplnosessionkey")},
        {QStringLiteral("execute block as begin execute procedure RPL_SAVE_RESULT(3, 1, 'forged', 0, null, "
                        "'00000000-0000-0000-0000-000000000000'); end"),
         0, QStringLiteral("rplnosessionkey")},
        {QStringLiteral("execute block as declare K varchar(36); begin execute procedure RPL_SESSION_OPEN "
                        "returning_values :K; execute procedure RPL_DROP_SENT(1, 1000000, :K); end"),
         0, QStringLiteral("rplsessionkeygiven")},
        // A second attachment of the same account needs the password, which no peer has.
        {QStringLiteral("execute block as begin execute statement 'delete from RPL_TABLES' on external '%1'; end")
             .arg(db),
         0, QStringLiteral("Execute statement error")},
    };
    std::int64_t scriptId = 900;
    for (const Attempt& a : attempts) {
        TScript s;
        s.ScriptID = scriptId++;
        s.DBOffset = 3;
        s.ScriptType = a.type;
        s.Script = a.script;
        SCOPED_TRACE(a.script.toStdString());
        ASSERT_TRUE(secondHalf(peer));
        peer->sendFrame(wire::encodeScripts(3, {s}));
        wire::Message m;
        for (m = receive(*peer); m.kind == wire::kKeepAlive; m = receive(*peer)) {
        }
        ASSERT_EQ(m.kind, wire::kResult);
        EXPECT_EQ(m.errorFlag, 1) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(a.error)) << m.text.toStdString();
        EXPECT_EQ(p.centralSite.exec(bookkeeping).toString(), before);
    }
    peer.reset();
    // Each refusal stands in the central's log as the exchange's result.
    for (const char* refusal : {"no permission for DELETE access to TABLE RPL_TABLES", "rplnosessionkey",
                                "rplsessionkeygiven"})
        EXPECT_TRUE(p.centralSite.logText().contains(QLatin1String(refusal))) << refusal;
    EXPECT_EQ(p.centralSite.count(
                  QStringLiteral("select count(*) from RPL_TABLES where TABLE_NAME = 'T_RPL_DEMO' and OPERATION = 'I'")),
              1);
    // The remote's own changes still travel, and the central's change reaches it.
    p.remoteSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (8, 'from the remote')"));
    // (once the central has let the hand peer's last exchange go)
    EXPECT_TRUE(waitUntil([&] {
        p.remote->server->ReplData();
        return p.centralSite.exec(QStringLiteral("select NAME from T_RPL_DEMO where ID = 8")).toString() ==
               QLatin1String("from the remote");
    }));
    EXPECT_TRUE(p.remoteSite.rows().contains(QStringLiteral("D7|x|"))) << p.remoteSite.rows().join(u' ').toStdString();
    EXPECT_EQ(lastError(p.remoteSite, 1, "ERROR_LOCAL"), QStringLiteral("OK"));
}

TEST(Exchange, ScriptLargerThanAFrameIsReportedAndTheRestGoesOn)
{
    Pair p;
    p.central->options.FServiceOptions.FrameLimit = 8192;
    p.remote->options.FServiceOptions.FrameLimit = 8192;
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1, 'small')"));
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME, NOTE) values (2, 'large', :N)"),
                       {QString(20000, QLatin1Char('z'))});
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (3, 'after')"));
    const qlonglong large =
        p.centralSite.count(QStringLiteral("select ID from RPL_TABLES order by ID rows 2 to 2"));
    ASSERT_GT(large, 0);

    for (int exchange = 0; exchange < 2; ++exchange) {
        p.remote->server->ReplData();
        EXPECT_EQ(p.remoteSite.rows(), (QStringList{"D1|small|", "D3|after|"}));
        EXPECT_EQ(lastError(p.remoteSite, 1, "ERROR_LOCAL"), QStringLiteral("OK"));
        EXPECT_TRUE(settledLastError(p.centralSite, 3, "ERROR_REMOTE", QStringLiteral("Script id="))
                        .contains(QStringLiteral("Script id=\"%1\" not sent: larger than a frame").arg(large)));
    }
    EXPECT_TRUE(p.centralSite.logText().contains(QStringLiteral("]Script id = \"%1\" of ").arg(large)));
    // Later changes still travel.
    p.centralSite.exec(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (4, 'later')"));
    p.remote->server->ReplData();
    EXPECT_EQ(p.remoteSite.rows(), (QStringList{"D1|small|", "D3|after|", "D4|later|"}));
}
