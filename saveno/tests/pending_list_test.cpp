// The list of change-log rows a peer has not had yet (RPL_PENDING_CHANGES): runs of
// delivery marks that overlap, nest, touch or hold a single row, marks of another peer,
// a start after a given id and a largest count.
#include "saveno/CustomSQL.h"

#include "test/support/temp_database.h"

#include "common/fbsql/connection.h"

#include <gtest/gtest.h>

#include <QStringList>

using tarvik::test::TempDatabase;
namespace sql = saveno::SavenoSqlHelpers;

namespace {

struct Log {
    TempDatabase db;
    fbsql::Connection conn;

    Log()
    {
        conn.setParams(db.embeddedParams());
        conn.open();
        for (int id = 1; id <= 50; ++id)
            sql::Execute(
                conn, QStringLiteral("insert into RPL_TABLES (ID, TABLE_NAME, OPERATION) values (:ID, '', 'S')"), {id});
    }
    void mark(int offset, int from, int to)
    {
        sql::Execute(conn,
                     QStringLiteral("insert into RPL_TABLES_SENDED_LOG (TABLE_ID, DB_OFFSET, TABLE_ID_TO) "
                                    "values (:F, :O, :T)"),
                     {from, offset, to});
    }
    // The ids as the procedure lists them, and as the marks define them, row by row.
    QString listed(int count, int offset, int after, const char* text)
    {
        QStringList out;
        const auto q = sql::OpenQuery(conn, QString::fromLatin1(text), {count, offset, after});
        while (q->st->fetch())
            out << q->st->value(0).toString();
        return out.join(QLatin1Char(','));
    }
};

const char* const kProcedure = "select ID from RPL_PENDING_CHANGES(:CNT, :DB_OFFSET, :AFTER_ID)";
// What the list means, by the marks row by row (the parameters in the same order).
const char* const kDefinition = "select first :CNT T.ID from RPL_TABLES T where not exists("
                                "select 1 from RPL_TABLES_SENDED_LOG L where L.DB_OFFSET = :DB_OFFSET "
                                "and L.TABLE_ID <= T.ID and L.TABLE_ID_TO >= T.ID) and T.ID > :AFTER_ID "
                                "order by T.ID";

} // namespace

TEST(PendingList, RowsHeldByAnyRunOfThePeersMarksAreLeftOutAndTheRestComeInOrder)
{
    Log log;
    // Offset 3: overlapping runs, a single row, a run inside another, a run that ends the
    // held rows just before a pending one, and two runs that touch.
    log.mark(3, 10, 12);
    log.mark(3, 11, 15);
    log.mark(3, 20, 20);
    log.mark(3, 22, 30);
    log.mark(3, 25, 26);
    log.mark(3, 40, 41);
    log.mark(3, 44, 45);
    log.mark(3, 46, 47);
    // Another peer's marks hold nothing for offset 3.
    log.mark(4, 1, 100);
    struct Case {
        int count, offset, after;
        const char* ids;
    };
    const Case cases[] = {
        {100, 3, 0, "1,2,3,4,5,6,7,8,9,16,17,18,19,21,31,32,33,34,35,36,37,38,39,42,43,48,49,50"},
        {5, 3, 0, "1,2,3,4,5"},
        {3, 3, 12, "16,17,18"},         // starting inside a run
        {4, 3, 20, "21,31,32,33"},      // right after a single held row
        {100, 3, 39, "42,43,48,49,50"}, // touching runs hold together
        {1, 3, 9, "16"},
        {100, 3, 50, ""},
        {0, 3, 0, ""},
        {100, 4, 0, ""},
        {4, 5, 47, "48,49,50"}, // a peer without marks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        EXPECT_EQ(log.listed(c.count, c.offset, c.after, kProcedure), QString::fromLatin1(c.ids));
        EXPECT_EQ(log.listed(c.count, c.offset, c.after, kDefinition), QString::fromLatin1(c.ids));
    }
}
