/*
 * Tests the statement cache on its own, then connections, transactions and statements against a
 * temporary database opened embedded. The cache tests use bare Prepared objects that have nothing
 * but a key, so they need no server. The others share a fixture with one open connection and
 * mostly write to T_FIXTURE, then read it back in the same or a later transaction. Cached
 * statements return to the cache when they are destroyed, so inner blocks often end just before a
 * cache size is checked.
 */
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/prepared.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/temp_database.h"

#include <QDateTime>
#include <QProcess>
#include <QTest>

#include <thread>

#include <gtest/gtest.h>

using namespace fbsql;

namespace {

// Gives each test a database of its own and a connection already open. The order of the members
// matters: conn is built from db's parameters, and being declared later it is destroyed first,
// while the database still exists.
class FbsqlTest : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    Connection conn{db.embeddedParams()};
    void SetUp() override { conn.open(); }
};

// The cache files its entries by key and time of last use, so a Prepared with a key alone is
// enough to test its bookkeeping.
std::unique_ptr<Prepared> prepared(const char* key)
{
    auto p = std::make_unique<Prepared>();
    p->key = QString::fromLatin1(key);
    return p;
}

}  // namespace

// Follows the order of the cache's list with room for two entries. put() adds at the front, take()
// removes, and whatever exceeds the capacity falls off the back.
TEST(StatementCacheTest, AStatementInUseIsOutTextsAreKeptOnceAndTheLeastRecentlyUsedGoesFirst)
{
    StatementCache cache(2);
    cache.put(prepared("A"));
    cache.put(prepared("B"));
    auto a = cache.take(QStringLiteral("A"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->key, QStringLiteral("A"));
    EXPECT_FALSE(cache.take(QStringLiteral("A")));  // one user at a time
    EXPECT_EQ(cache.size(), 1u);
    cache.put(std::move(a));
    // The key is in the index already, so this copy is freed and the size stays at two.
    cache.put(prepared("A"));  // a second user's copy of a text kept already
    EXPECT_EQ(cache.size(), 2u);
    // The list was A, B, since A went back last. C makes it C, A, B, one over the capacity, and B
    // at the back is dropped.
    cache.put(prepared("C"));  // full: B was used least recently
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_FALSE(cache.take(QStringLiteral("B")));
    // Taking both and giving them back repeatedly exercises the reuse of list nodes: a node
    // emptied by take() waits among the spares for the next put(). A goes back before C, so each
    // round ends with C in front.
    for (int round = 0; round < 3; ++round) {
        auto c = cache.take(QStringLiteral("C"));
        auto again = cache.take(QStringLiteral("A"));
        ASSERT_TRUE(c && again);
        EXPECT_EQ(c->key, QStringLiteral("C"));
        EXPECT_EQ(again->key, QStringLiteral("A"));
        EXPECT_EQ(cache.size(), 0u);
        cache.put(std::move(again));
        cache.put(std::move(c));
        EXPECT_EQ(cache.size(), 2u);
    }
    const auto all = cache.takeAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->key, QStringLiteral("C"));  // the most recently used first
    EXPECT_EQ(all[1]->key, QStringLiteral("A"));
}

// Covers both ways an unused statement is freed: by the timer, and by the check that take() and
// put() make before their own work.
TEST(StatementCacheTest, AStatementUnusedForTheIdleTimeIsFreedByATimerAndByTheNextUse)
{
    using namespace std::chrono_literals;
    // With an event loop: freed while nothing else happens.
    auto cache = std::make_shared<StatementCache>();
    // The cache is still empty, so no timer starts here; the put() below starts it.
    cache->setIdleTime(150ms);
    cache->put(prepared("A"));
    EXPECT_EQ(cache->size(), 1u);
    // The wait runs the event loop, without which the timer could not fire. It is due about 170 ms
    // after the put (150 plus 20 of slack); 5000 ms is just the limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cache->size() == 0; }, 5000));

    // Without one (a cache that is not shared makes no timer): freed when the cache is
    // used next, while one used since stays.
    StatementCache plain;
    plain.setIdleTime(150ms);
    plain.put(prepared("A"));
    plain.put(prepared("B"));
    std::this_thread::sleep_for(200ms);
    // take() first frees what has passed the idle time. After 200 ms that is B itself along with
    // A, so the lookup finds nothing and the cache is empty.
    auto b = plain.take(QStringLiteral("B"));
    EXPECT_FALSE(b);
    EXPECT_EQ(plain.size(), 0u);
    // C is taken straight away, well within the 150 ms, so it is still there.
    plain.put(prepared("C"));
    EXPECT_TRUE(plain.take(QStringLiteral("C")));
}

// Checks from outside which statements go back to the cache: the text decides in the first half,
// the outcome of the run in the second.
TEST_F(FbsqlTest, ASelectOfEveryColumnAndAStatementThatFailedAreNotKept)
{
    struct Case {
        const char* sql;
        bool kept;
    };
    // What counts is the token before the star. After "select", "distinct", a comma or a dot it
    // means every column, and in "FIRST 1 *" the word two tokens back decides. In "count(*)" the
    // token before is a bracket and in "ID * 2" a name, so those are kept. A star inside a literal
    // or a comment never becomes a token.
    const Case cases[] = {
        {"select * from T_FIXTURE", false},
        {"select f.* from T_FIXTURE f", false},
        {"SELECT FIRST 1 * FROM T_FIXTURE", false},
        {"select distinct * from T_FIXTURE", false},
        {"select ID, f.* from T_FIXTURE f", false},
        {"select ID, NAME from T_FIXTURE", true},
        {"select count(*) from T_FIXTURE", true},
        {"select ID * 2 from T_FIXTURE", true},
        {"select '*' from RDB$DATABASE", true},
        {"select /* * */ 1 from RDB$DATABASE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Emptied for each case, so that the size below speaks for this text alone.
        conn.statementCache().clear();
        {
            Transaction tr(conn, TransactionSet::Read);
            Statement st(conn, tr, QString::fromLatin1(c.sql), Statement::Prepare::Cached);
            st.execute();
            st.fetch();
        }
        EXPECT_EQ(conn.statementCache().size(), c.kept ? 1u : 0u);
    }

    conn.statementCache().clear();
    const QString insert = QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, 'x')");
    // One transaction spans all the inserts, so the failed one also shows that the transaction can
    // still be used after it.
    Transaction tr(conn, TransactionSet::Write);
    auto insertId = [&](qlonglong id) {
        Statement st(conn, tr, insert, Statement::Prepare::Cached);
        st.bind(0, id);
        st.execute();
    };
    insertId(1);
    EXPECT_EQ(conn.statementCache().size(), 1u);
    // This run takes the kept statement out of the cache and violates the primary key. A failed
    // statement is not given back, so the size falls to 0, and the insert of 2 has to prepare the
    // text again.
    EXPECT_THROW(insertId(1), Error);
    EXPECT_EQ(conn.statementCache().size(), 0u);
    insertId(2);
    EXPECT_EQ(conn.statementCache().size(), 1u);
}

// Follows one kept statement through its life: taken by text alone, given values, refused without
// a transaction, run, given back, and finally lost with its attachment.
TEST_F(FbsqlTest, AKeptStatementIsTakenWithItsParametersAndRunsOnlyOnceGivenATransaction)
{
    const QString sql = QStringLiteral("select NAME from T_FIXTURE where ID = :ID or ID = ?");
    EXPECT_FALSE(Statement::takeKept(conn, sql));  // nothing kept yet
    Transaction tr(conn, TransactionSet::Write);
    {
        Statement ins(conn, tr, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"));
        ins.bindAll({7, QStringLiteral("seven")});
        ins.execute();
        Statement st(conn, tr, sql, Statement::Prepare::Cached);
        // A positional "?" has an empty name in paramNames() and is left out of textParamNames().
        EXPECT_EQ(st.paramNames(), QStringList({QStringLiteral("ID"), QString()}));
        EXPECT_EQ(st.textParamNames(), QStringList({QStringLiteral("ID")}));
    }
    // Read after the first prepare, so that the comparison at the end shows whether the kept
    // statement was prepared again.
    const auto prepared = conn.preparedCount();
    auto kept = Statement::takeKept(conn, sql);
    ASSERT_TRUE(kept);
    EXPECT_EQ(conn.statementCache().size(), 0u);  // out while in use
    EXPECT_EQ(kept->textParamNames(), QStringList({QStringLiteral("ID")}));
    EXPECT_EQ(kept->paramCount(), 2);
    // Binding needs no transaction; the values stay bound through the refused run and are used by
    // the next one.
    kept->bindAll({7, 8});
    // The missing transaction is reported with a text of the client's own. The refusal does not
    // cost the statement its place, as it runs below and returns to the cache.
    try {
        kept->execute();
        ADD_FAILURE() << "a statement without a transaction ran";
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), QStringLiteral("The statement has no transaction to run in"));
    }
    kept->setTransaction(tr);
    kept->execute();
    ASSERT_TRUE(kept->fetch());
    EXPECT_EQ(kept->value(0).toString(), QStringLiteral("seven"));
    EXPECT_FALSE(kept->fetch());
    // Destroying the statement gives its prepared form back.
    kept.reset();
    EXPECT_EQ(conn.statementCache().size(), 1u);  // given back
    EXPECT_EQ(conn.preparedCount(), prepared);

    // Nothing is taken over from an earlier attachment.
    tr.commit();
    // The kept form belongs to the attachment that ends here, so the same text finds nothing after
    // the new open.
    conn.close();
    conn.open();
    EXPECT_FALSE(Statement::takeKept(conn, sql));
}

// Writes one row with a value of each common kind and reads it back unchanged, by index, by alias
// and as an exact decimal.
TEST_F(FbsqlTest, ValuesRoundTripThroughParametersAndColumns)
{
    Transaction tr(conn, TransactionSet::Write);
    Statement ins(conn, tr,
                  QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, NOTE, PICTURE, CREATED) "
                                 "values (:ID, :NAME, :AMOUNT, :NOTE, :PICTURE, :CREATED)"));
    ASSERT_EQ(ins.paramCount(), 6);
    // 42 ms is 420 units of 1/10000 s, so the server can store the time exactly and the comparison
    // below can be strict.
    const QDateTime when(QDate(2024, 1, 31), QTime(9, 5, 7, 42));
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const QByteArray picture("\x89PNG\0\1\2", 7);
    // 5000000000 does not fit in 32 bits, so a narrowing anywhere on the way would show.
    ins.bindAll({QVariant::fromValue<qlonglong>(5000000000LL), QStringLiteral("Кава O'Neil"), 12.3456,
                 QStringLiteral("довгий текст"), picture, when});
    ins.execute();
    EXPECT_EQ(ins.affectedRows(), 1);

    Statement sel(conn, tr, QStringLiteral("select ID, NAME, AMOUNT, NOTE, PICTURE, CREATED from T_FIXTURE"));
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toLongLong(), 5000000000LL);
    // The alias is NAME; the lookup ignores case.
    EXPECT_EQ(sel.value(QStringLiteral("name")).toString(), QStringLiteral("Кава O'Neil"));
    // 12.3456 is stored as 123456 with scale -4, which decimal() gives as it is, while value()
    // divides it into a double.
    EXPECT_EQ(sel.decimal(2)->raw, 123456);
    EXPECT_EQ(sel.decimal(2)->scale, -4);
    EXPECT_DOUBLE_EQ(sel.value(2).toDouble(), 12.3456);
    EXPECT_EQ(sel.value(3).toString(), QStringLiteral("довгий текст"));
    EXPECT_EQ(sel.value(4).toByteArray(), picture);
    EXPECT_EQ(sel.value(5).toDateTime(), when);
    EXPECT_FALSE(sel.fetch());
}

TEST_F(FbsqlTest, NullsAndTextConvertedByTheServer)
{
    Transaction tr(conn, TransactionSet::Write);
    Statement ins(conn, tr, QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT) values (:ID, :NAME, :AMOUNT)"));
    // Numbers arrive as text and the server converts them to the columns' types; the invalid
    // QVariant becomes Null.
    ins.bindAll({QStringLiteral("12"), QVariant(), QStringLiteral("1.5")});
    ins.execute();
    Statement sel(conn, tr, QStringLiteral("select ID, NAME, AMOUNT, NOTE from T_FIXTURE where ID = :ID"));
    sel.bind(0, 12);
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toLongLong(), 12);
    EXPECT_FALSE(sel.value(1).isValid());
    EXPECT_DOUBLE_EQ(sel.value(2).toDouble(), 1.5);
    // NOTE was not in the insert's column list, so it is Null by omission, unlike NAME, which was
    // bound as Null.
    EXPECT_TRUE(sel.isNull(3));
}

// Values given as UTF-8 bytes fill the message directly; the server converts them to
// each parameter's type. A longer text than before rebuilds the message, a plain execute
// afterwards binds anew, and the parameters are described as the columns they go to.
TEST_F(FbsqlTest, TextsFillTheMessageAndTheServerConvertsThem)
{
    Transaction tr(conn, TransactionSet::Write);
    Statement ins(conn, tr, QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, CREATED) values (?, ?, ?, ?)"));
    struct Expect {
        unsigned type;
        int scale;
    };
    const Expect described[] = {{SQL_INT64, 0}, {SQL_VARYING, 0}, {SQL_INT64, -4}, {SQL_TIMESTAMP, 0}};
    // The null bit is masked out, since the expected types are written without it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ins.parameter(i).type & ~1u, described[i].type) << i;
        EXPECT_EQ(ins.parameter(i).scale, described[i].scale) << i;
    }
    EXPECT_EQ(ins.parameter(1).length, 400u); // 100 characters of up to four bytes
    const QByteArray longName(90, 'x');
    struct Row {
        QByteArray id, name, amount, created; // a null QByteArray is Null
    };
    // The rows are chosen for the conversion: "12.34565" has one digit too many and rounds to
    // 12.3457, " 2 " has blanks around it, "1e2" becomes 100.0000, and a date alone becomes
    // midnight. The third name is longer than those before it. The last row's empty name must stay
    // an empty string and not turn into Null.
    const Row rows[] = {
        {"1", "Кава O'Neil", "12.34565", "2024-01-31 09:05:07.1234"},
        {" 2 ", QByteArray(), "-0.5", QByteArray()},
        {"3", longName, "1e2", "2024-02-29"},
        {"4", "", "0", "2024-03-01 00:00:00"},
    };
    for (const Row& r : rows) {
        QByteArray bytes;
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        // All values of a row go into one byte string. For the second row the spans are (0, 3) for
        // " 2 ", (3, -1) for Null, (3, 4) for "-0.5" and (7, -1) for Null: a Null adds no bytes,
        // so the next value starts at the same offset.
        for (const QByteArray* v : {&r.id, &r.name, &r.amount, &r.created}) {
            spans.emplace_back(bytes.size(), v->isNull() ? -1 : v->size());
            bytes += *v;
        }
        ins.executeTexts(bytes.constData(), spans.data(), spans.size());
    }
    // The same statement takes values again afterwards.
    ins.bindAll({5, QStringLiteral("five"), QStringLiteral("5.5"), QVariant()});
    ins.execute();
    std::pair<qsizetype, qsizetype> one{0, 1};
    // One span for four parameters is refused: the count has to match the statement's.
    EXPECT_THROW(ins.executeTexts("6", &one, 1), Error);

    // Joins the whole table into one string, so a single comparison covers all rows. The inner
    // select fixes their order, and coalesce makes Null visible; without it a single Null would
    // make its row's whole text Null.
    Statement sel(conn, tr,
                  QStringLiteral("select list(ID || '|' || coalesce(NAME, '<null>') || '|' || AMOUNT || '|' || "
                                 "coalesce(CREATED, '<null>'), ';') from (select * from T_FIXTURE order by ID)"));
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toString(),
              QStringLiteral("1|Кава O'Neil|12.3457|2024-01-31 09:05:07.1234;2|<null>|-0.5000|<null>;3|") + longName +
                  QStringLiteral("|100.0000|2024-02-29 00:00:00.0000;4||0.0000|2024-03-01 00:00:00.0000;"
                                 "5|five|5.5000|<null>"));
}

// A name used twice takes two positions when values are bound in order, but both are filled when
// it is bound by name.
TEST_F(FbsqlTest, RepeatedNameIsASeparatePosition)
{
    Transaction tr(conn, TransactionSet::Read);
    Statement sel(conn, tr, QStringLiteral("select cast(:A as integer) + cast(:B as integer) + cast(:A as integer) "
                                           "from rdb$database"));
    ASSERT_EQ(sel.paramNames(), (QStringList{"A", "B", "A"}));
    // The positions are A, B, A, so the sum is 1 + 10 + 100 = 111.
    sel.bindAll({1, 10, 100});
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toLongLong(), 111);
    // Sets both A positions, in spite of the lower case, while B keeps its 10 from the run before:
    // 2 + 10 + 2 = 14.
    sel.bindByName(QStringLiteral("a"), 2);
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toLongLong(), 14);
}

// Two transactions end with their blocks and no explicit commit. The row with ID 2 survives,
// because its transaction was told to commit at its end; the row with ID 1 is rolled back.
TEST_F(FbsqlTest, TransactionRollsBackInItsDestructorUnlessToldToCommit)
{
    {
        Transaction tr(conn, TransactionSet::Write);
        Statement(conn, tr, QStringLiteral("insert into T_FIXTURE (ID) values (1)")).execute();
    }
    {
        Transaction tr(conn, TransactionSet::Write, Transaction::EndAction::Commit);
        Statement(conn, tr, QStringLiteral("insert into T_FIXTURE (ID) values (2)")).execute();
    }
    Transaction tr(conn, TransactionSet::Read);
    Statement sel(conn, tr, QStringLiteral("select list(ID) from T_FIXTURE"));
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toString(), QStringLiteral("2"));
}

TEST_F(FbsqlTest, ExecuteProcedureWithOutputsGivesOneRow)
{
    Transaction tr(conn, TransactionSet::Write);
    // The last argument turns off the search for ":NAME" parameters. Otherwise the block's own
    // ":X" would be taken for one; the single parameter here is the "?".
    Statement blk(conn, tr,
                  QStringLiteral("execute block (X integer = ?) returns (Y integer) as begin Y = :X * 2; suspend; end"),
                  false);
    blk.bind(0, 21);
    blk.execute();
    ASSERT_TRUE(blk.fetch());
    EXPECT_EQ(blk.value(0).toInt(), 42);
}

// A routine's body names its own variables with a colon: DDL is prepared as written,
// and what it creates works.
TEST_F(FbsqlTest, DdlKeepsTheColonNamesOfARoutinesBody)
{
    {
        Transaction tr(conn, TransactionSet::Write);
        Statement ddl(conn, tr,
                      QStringLiteral("create procedure P_TWICE (X integer) returns (Y integer) as "
                                     "begin Y = :X * 2; suspend; end"));
        // ":X" in the body belongs to the procedure, so DDL must show no parameters even though
        // the search for them is on by default.
        EXPECT_EQ(ddl.paramCount(), 0);
        ddl.execute();
        tr.commit();
    }
    Transaction tr(conn, TransactionSet::Read);
    Statement sel(conn, tr, QStringLiteral("select Y from P_TWICE(:X)"));
    // In a select ":X" is a parameter again: 21 goes into the new procedure, which doubles it to
    // 42.
    sel.bind(0, 21);
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toInt(), 42);
}

// Inserts the same key twice in one transaction, so the second insert fails on the server, and
// checks each part of the error that callers can read.
TEST_F(FbsqlTest, ServerErrorCarriesSqlCodeEngineCodeAndText)
{
    Transaction tr(conn, TransactionSet::Write);
    Statement(conn, tr, QStringLiteral("insert into T_FIXTURE (ID) values (1)")).execute();
    try {
        Statement(conn, tr, QStringLiteral("insert into T_FIXTURE (ID) values (1)")).execute();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::Server);
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.engineCode(), 335544665u);
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_T_FIXTURE\"")))
            << e.text().toStdString();
        // The parts of a server message are joined by CR LF, and the text ends without a full
        // stop.
        EXPECT_TRUE(e.text().contains(QStringLiteral("\r\n")));
        EXPECT_FALSE(e.text().endsWith(QLatin1Char('.')));
    }
}

// The hook is called before an error reaches the caller. If it throws, its own exception arrives
// in place of the Error; if it returns, the Error goes on, marked as handled.
TEST_F(FbsqlTest, HookSeesEveryErrorAndMayReplaceIt)
{
    struct Replaced {};
    int seen = 0;
    setErrorHook([&](const Error&) {
        ++seen;
        throw Replaced{};
    });
    Transaction tr(conn, TransactionSet::Write);
    EXPECT_THROW(Statement(conn, tr, QStringLiteral("select * from NO_SUCH_TABLE")), Replaced);
    setErrorHook([&](const Error&) { ++seen; });
    try {
        Statement(conn, tr, QStringLiteral("select * from NO_SUCH_TABLE"));
    } catch (const Error& e) {
        EXPECT_TRUE(e.handled());
        EXPECT_EQ(e.sqlCode(), -204);
    }
    // The hook is set for the whole program and refers to a local variable here, so it has to be
    // removed before the test ends.
    setErrorHook(nullptr);
    EXPECT_EQ(seen, 2);
}

// The id that the client reports must be the one the server knows this attachment by.
TEST_F(FbsqlTest, ConnectionIdIsCurrentConnection)
{
    EXPECT_GT(conn.connectionId(), 0);
    Transaction tr(conn, TransactionSet::Read);
    Statement sel(conn, tr, QStringLiteral("select current_connection from rdb$database"));
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toLongLong(), conn.connectionId());
}

// A reattach puts a new attachment in place of the old one, which is gone afterwards;
// one that is refused takes the old one with it, as a close and an open would.
TEST_F(FbsqlTest, ReattachReplacesTheAttachmentAndARefusalLeavesItClosed)
{
    // Asks the server's monitoring tables whether an attachment still exists. These show one fixed
    // picture per transaction, so each call starts its own; a shared one would go on showing
    // attachments that have since gone.
    const auto attached = [](Connection& c, std::int64_t id) {
        Transaction tr(c, TransactionSet::Read);
        Statement st(c, tr, QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID = ?"));
        st.bind(0, QVariant::fromValue<qlonglong>(id));
        st.execute();
        return st.fetch() && st.value(0).toInt() == 1;
    };
    const std::int64_t first = conn.connectionId();
    const std::uint64_t generation = conn.generation();
    conn.reattach(db.embeddedParams());
    EXPECT_NE(conn.connectionId(), first);
    EXPECT_FALSE(attached(conn, first));
    EXPECT_TRUE(attached(conn, conn.connectionId()));
    // The generation tells the statement cache which attachment a prepared form belongs to, so a
    // replacement has to change it.
    EXPECT_EQ(conn.generation(), generation + 1);

    const std::int64_t last = conn.connectionId();
    ConnectParams wrong = db.embeddedParams();
    // A path that does not exist makes the new attachment fail after the old one was open and
    // working.
    wrong.database += QStringLiteral(".missing");
    EXPECT_THROW(conn.reattach(wrong), Error);
    EXPECT_FALSE(conn.isOpen());
    // conn is closed by now, so another connection has to look for the old attachment.
    Connection watcher(db.embeddedParams());
    watcher.open();
    EXPECT_FALSE(attached(watcher, last));
}

// An adopted attachment comes with the statements kept for it: a text prepared before
// runs again without a prepare, on the adopter's attachment; the adopter's own attachment
// and statements go.
TEST_F(FbsqlTest, AnAdoptedAttachmentKeepsItsPreparedStatements)
{
    const QString sql = QStringLiteral("select current_connection from RDB$DATABASE");
    Connection made(db.embeddedParams());
    made.open();
    const std::int64_t madeId = made.connectionId();
    {
        // The statement is prepared but never run; being destroyed without a failure is enough to
        // be kept.
        Transaction tr(made, TransactionSet::Read);
        Statement st(made, tr, sql, Statement::Prepare::Cached);
    }
    {
        // Puts a statement of conn's own into its cache, so the test can tell whether adopting
        // drops it.
        Transaction tr(conn, TransactionSet::Read);
        Statement st(conn, tr, QStringLiteral("select 1 from RDB$DATABASE"), Statement::Prepare::Cached);
    }
    const std::int64_t ownId = conn.connectionId();
    // Read after conn's own prepare above, so an unchanged count later means that the adopted text
    // was not prepared again.
    const std::uint64_t prepared = conn.preparedCount();
    conn.adopt(made);
    EXPECT_FALSE(made.isOpen());
    EXPECT_EQ(made.statementCache().size(), 0u);
    // The one statement left is the adopted one: the run below uses its text and leaves the
    // prepare count as it was.
    EXPECT_EQ(conn.statementCache().size(), 1u);
    EXPECT_EQ(conn.connectionId(), madeId);
    {
        Transaction tr(conn, TransactionSet::Read);
        Statement st(conn, tr, sql, Statement::Prepare::Cached);
        st.execute();
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toLongLong(), madeId);
    }
    EXPECT_EQ(conn.preparedCount(), prepared);
    // conn now works on the adopted attachment and looks from there for its former one, which must
    // be gone from the server's list.
    Transaction tr(conn, TransactionSet::Read);
    Statement st(conn, tr, QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID = ?"));
    st.bind(0, QVariant::fromValue<qlonglong>(ownId));
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toInt(), 0);
}

TEST_F(FbsqlTest, TwoProcessesOpenOneFileEmbedded)
{
    {
        Transaction tr(conn, TransactionSet::Write);
        Statement(conn, tr, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (7, 'shared')")).execute();
        // Without the commit the other process could not see the row.
        tr.commit();
    }
    // This process keeps its attachment while a second one reads the same file.
    QProcess isql;
    // Needs the isql-fb program on the search path.
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                           db.path()});
    ASSERT_TRUE(isql.waitForStarted());
    isql.write("select NAME from T_FIXTURE where ID = 7;\n");
    // The end of its input makes isql finish, which the wait below relies on.
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(30000));
    const QString out = QString::fromUtf8(isql.readAll());
    EXPECT_TRUE(out.contains(QStringLiteral("shared"))) << out.toStdString();
    EXPECT_TRUE(conn.isOpen());
}
