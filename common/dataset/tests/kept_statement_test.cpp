// A query's text that runs again takes the prepared statement the connection keeps, with
// its parameters: each run still binds its own values, runs in the transaction it is
// given, and a text whose objects changed or whose run failed is prepared anew.
#include "common/dataset/open_query.h"
#include "common/dataset/tests/dataset_fixture.h"

using namespace dataset;
using namespace dataset::test;

namespace {

// Shared by several tests, so that they ask for exactly the same text.
const QString kByIdSql = QStringLiteral("select ID, NAME from T_FIXTURE where ID = :ID");

void runDdl(fbsql::Connection& conn, const QString& sql)
{
    fbsql::Transaction ddl(conn, fbsql::TransactionSet::Write);
    fbsql::Statement(conn, ddl, sql, false).execute();
    ddl.commit();
}

}  // namespace

// Compares the connection's count of prepared statements before and after six runs of one text.
// The values are mixed on purpose: numbers, an ID that has no row, a number given as text and a
// Null.
TEST_F(DataSetTest, ARepeatedTextIsPreparedOnceAndEveryRunReadsTheRowsOfItsOwnValues)
{
    addRows(5);
    const auto prepared = conn.preparedCount();
    struct Case {
        QVariant id;
        const char* name;  // nullptr: no row
    };
    // "5" as text must find row 5 like a number would, and Null matches nothing because ID = Null
    // is never true.
    const Case cases[] = {{3, "name3"},          {1, "name1"}, {9, nullptr}, {QStringLiteral("5"), "name5"},
                          {QVariant(), nullptr}, {2, "name2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toString().toStdString());
        // Each round's query is gone before the next round asks for the same text.
        auto q = DBOpenQuery(conn, kByIdSql, {c.id}, &tr);
        EXPECT_EQ(q->paramNames(), QStringList({QStringLiteral("ID")}));
        q->fetchAll();
        if (!c.name) {
            EXPECT_TRUE(q->isEmpty());
            continue;
        }
        ASSERT_EQ(q->recordCount(), 1);
        EXPECT_EQ(q->field(QStringLiteral("name")).asString(), QString::fromLatin1(c.name));
        EXPECT_EQ(q->field(QStringLiteral("ID")).asVariant(), c.id.toLongLong());
    }
    // Six opens, one prepare: the first run made the statement and the other five took it over.
    EXPECT_EQ(conn.preparedCount() - prepared, 1u);

    // A text with a name twice and a positional mark: the same positions every time.
    const QString twice = QStringLiteral("select count(*) from T_FIXTURE where ID = :A or ID - 1 = :A or ID = ?");
    // The second round repeats the text, so its parameter positions must come out the same from a
    // kept statement as from a new one.
    for (int round = 0; round < 2; ++round) {
        Query q(conn);
        q.setTransaction(&tr);
        q.setSql(twice);
        EXPECT_EQ(q.paramNames(), QStringList({QStringLiteral("A"), QStringLiteral("A")}));
        // One call fills both positions of A. Were only the first filled, ID - 1 = :A would match
        // nothing and the count would be 1 instead of 2.
        q.setParam(QStringLiteral("A"), 2);
        q.open();
        EXPECT_EQ(q.field(0).asInt(), 2);  // IDs 2 and 3; the "?" stays Null
    }
}

// Follows one uncommitted row through several transactions: what the query sees must depend on the
// transaction it has at the time of the open, while the prepared count stays put.
TEST_F(DataSetTest, AQueryMovedToAnotherTransactionRunsItsStatementThereWithoutPreparingIt)
{
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(kByIdSql);
    q.setParam(0, 7);
    q.open();
    EXPECT_TRUE(q.isEmpty());
    fbsql::Statement(conn, tru, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (7, 'seven')")).execute();
    // Taken after the insert above, whose own prepare must not count.
    const auto prepared = conn.preparedCount();

    q.setTransaction(&tru);  // sees its own change
    q.open();
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("seven"));

    q.setTransaction(&tr);  // not committed: unseen
    q.open();
    EXPECT_TRUE(q.isEmpty());

    // A transaction the query owns, gone with the next one it is given.
    q.setOwnedTransaction(std::make_unique<fbsql::Transaction>(conn, fbsql::TransactionSet::Read));
    q.open();
    EXPECT_TRUE(q.isEmpty());
    q.setOwnedTransaction(std::make_unique<fbsql::Transaction>(conn, fbsql::TransactionSet::Read));
    // Until now row 7 was visible only inside tru; after this commit the query's own read
    // transaction finds it.
    tru.commit();
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("seven"));
    EXPECT_EQ(conn.preparedCount(), prepared);
}

// A kept statement describes its objects as they were when it was prepared, so after an alter it
// must not be run again as it is.
TEST_F(DataSetTest, TheSameTextAfterAnAlterOfItsProcedureAndTableReadsTheNewRows)
{
    runDdl(conn, QStringLiteral("create procedure SP_KEPT_ROWS (N integer) returns (V integer) as "
                                "begin V = N; suspend; V = N + 1; suspend; end"));
    const QString sql = QStringLiteral("select V from SP_KEPT_ROWS(:N) order by V");
    // Each call reads in a new transaction. The query is declared after it and so is released
    // first.
    auto values = [&](int n) {
        fbsql::Transaction read(conn, fbsql::TransactionSet::Read);
        auto q = DBOpenQuery(conn, sql, {n}, &read);
        QList<int> out;
        for (; !q->eof(); q->next())
            out << q->field(QStringLiteral("V")).asInt();
        return out;
    };
    EXPECT_EQ(values(4), QList<int>({4, 5}));
    // The second call runs the text once more from the kept statement, so the alter below meets
    // one that has been reused.
    EXPECT_EQ(values(4), QList<int>({4, 5}));

    runDdl(conn, QStringLiteral("alter procedure SP_KEPT_ROWS (N integer) returns (V integer) as "
                                "begin V = N * 10; suspend; end"));
    // The old body would give 4 and 5; the new one gives the single row 4 * 10 = 40.
    EXPECT_EQ(values(4), QList<int>({40}));
    EXPECT_EQ(values(2), QList<int>({20}));

    addRows(2);
    const QString byId = QStringLiteral("select NAME from T_FIXTURE where ID = :ID");
    EXPECT_EQ(DBOpenQuery(conn, byId, {2}, &tr)->field(0).asString(), QStringLiteral("name2"));
    // Ends the transaction that has read T_FIXTURE, since one still open can keep Firebird from
    // altering the table.
    tr.commit();
    runDdl(conn, QStringLiteral("alter table T_FIXTURE alter NAME type varchar(200)"));
    fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
    fbsql::Statement upd(conn, w, QStringLiteral("update T_FIXTURE set NAME = :N where ID = 2"));
    upd.bindAll({QString(150, QLatin1Char('n'))});
    upd.execute();
    w.commit();
    auto q = DBOpenQuery(conn, byId, {2});
    // Both the described size and the full 150 characters must come from the altered column.
    EXPECT_EQ(q->fieldDef(0).size, 200);
    EXPECT_EQ(q->field(0).asString(), QString(150, QLatin1Char('n')));
}

TEST_F(DataSetTest, AQueryWhoseRunFailedPreparesItsTextAfreshAtTheNextOpen)
{
    addRows(3);
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(kByIdSql);
    q.open();  // prepared and run once
    q.close();
    // Taken after one good run, so the difference below counts only what the failure brings about.
    const auto prepared = conn.preparedCount();
    // Text that can't be turned into a number for ID makes the run fail.
    q.setParam(0, QStringLiteral("not a number"));
    EXPECT_THROW(q.open(), fbsql::Error);
    EXPECT_FALSE(q.isActive());
    q.setParam(0, 3);
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name3"));
    // Exactly one new prepare: the statement whose run failed was not taken again.
    EXPECT_EQ(conn.preparedCount() - prepared, 1u);
    q.close();
    q.setParam(0, 1);
    q.open();  // this one ran: it runs again as it is
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name1"));
    EXPECT_EQ(conn.preparedCount() - prepared, 1u);
}
