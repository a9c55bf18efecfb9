// The change-log rows a batch lists for a peer: runs of its delivery marks that overlap,
// nest, touch or hold a single row, marks of another peer, a batch after a given id (one
// built ahead) and a largest count; with marks ending after that id and without.
#include "saveno/tests/scripter_site.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace saveno;
namespace sql = saveno::SavenoSqlHelpers;

namespace {

// A central whose change log holds the rows 1 to 50, each a statement passed on from
// the database of offset 7.
struct Central : saveno::test::ScripterSite {
    Central() : ScripterSite(true, 1)
    {
        for (int id = 1; id <= 50; ++id) {
            sql::Execute(
                conn, QStringLiteral("insert into RPL_TABLES (ID, TABLE_NAME, OPERATION) values (:ID, '', 'S')"), {id});
            sql::Execute(conn,
                         QStringLiteral("insert into RPL_RECEIVED_SCRIPTS (TABLE_ID, SCRIPT, DB_OFFSET_FROM) values "
                                        "(:ID, 'delete from T_RPL_DEMO where ID = 0', 7)"),
                         {id});
        }
    }
    void mark(int offset, int from, int to)
    {
        sql::Execute(conn,
                     QStringLiteral("insert into RPL_TABLES_SENDED_LOG (TABLE_ID, DB_OFFSET, TABLE_ID_TO) "
                                    "values (:F, :O, :T)"),
                     {from, offset, to});
    }
    // The ids of the batch for the peer.
    QString listed(int count, int offset, int after)
    {
        options.FServiceOptions.ScriptSendCnt = count;
        const auto batch = scripter->GetChanges(offset, QString(), {}, {}, after);
        QStringList out;
        if (batch)
            for (const TScript& s : *batch)
                out << QString::number(s.ScriptID);
        return out.join(QLatin1Char(','));
    }
};

} // namespace

TEST(PendingList, RowsHeldByAnyRunOfThePeersMarksAreLeftOutAndTheRestComeInOrder)
{
    Central central;
    // Offset 3: overlapping runs, a single row, a run inside another, and two runs that
    // touch; the last run ends at 47.
    central.mark(3, 10, 12);
    central.mark(3, 11, 15);
    central.mark(3, 20, 20);
    central.mark(3, 22, 30);
    central.mark(3, 25, 26);
    central.mark(3, 40, 41);
    central.mark(3, 44, 45);
    central.mark(3, 46, 47);
    // Another peer's marks hold nothing for offset 3; offset 4's run ends past the log.
    central.mark(4, 1, 100);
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
        {100, 3, 46, "48,49,50"}, // a run ends after the start
        {100, 3, 47, "48,49,50"}, // none does: no marks to look at
        {2, 3, 47, "48,49"},
        {100, 3, 50, ""},
        {100, 4, 0, ""},
        {100, 4, 47, ""},     // held by a run that began long before
        {4, 5, 0, "1,2,3,4"}, // a peer without marks
        {4, 5, 47, "48,49,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " after " << c.after << " count " << c.count);
        EXPECT_EQ(central.listed(c.count, c.offset, c.after), QString::fromLatin1(c.ids));
    }
}
