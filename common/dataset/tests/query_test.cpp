/*
 * Tests a query as a buffer of records: rows are fetched as the cursor needs them, edited in
 * place, and written by the statements of an update object when a record is posted or deleted.
 * Most tests open a query in tr and then check both sides, the record in memory and the row in the
 * database. Where upd is given tru with auto commit, a post can be checked at once; elsewhere the
 * test commits tr first. Later tests cover generated keys, bookmarks, master and detail queries,
 * observers, blobs and the order of events.
 */
#include "common/dataset/query.h"
#include "common/dataset/tests/dataset_fixture.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/error.h"

#include <gtest/gtest.h>

using namespace dataset;
using dataset::test::DataSetTest;

// A decimal is a whole number with a power of ten: 12.3456 at scale -4 is 123456. Digits beyond
// the scale are rounded half away from zero, so -1.23455 is -12345.5 units and becomes -12346,
// while 0.00004 is 0.4 units and becomes 0.
TEST(DecimalText, ParsesAndFormatsExactly)
{
    struct Case {
        const char* text;
        int scale;
        // nullopt marks text that must be refused. That includes the empty text, which is not
        // zero, and a number one past the largest 64-bit value.
        std::optional<std::int64_t> raw;
    };
    const Case cases[] = {
        {"12.3456", -4, 123456},  {"-0,5", -4, -5000},        {" 7 ", -2, 700},
        {"1.23456", -4, 12346},   {"-1.23455", -4, -12346},  {"0.00004", -4, 0},
        {"abc", -2, std::nullopt}, {"", 0, std::nullopt},     {"1.2.3", -2, std::nullopt},
        {"-9223372036854775808", 0, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDecimal(QString::fromLatin1(c.text), c.scale), c.raw) << c.text;

    EXPECT_EQ(decimalToString({123456, -4}), QStringLiteral("12.3456"));
    // Trailing zeros of the fraction go, and with 120000 at -4 the point goes too.
    EXPECT_EQ(decimalToString({15000, -4}), QStringLiteral("1.5"));
    EXPECT_EQ(decimalToString({-5, -3}), QStringLiteral("-0.005"));
    EXPECT_EQ(decimalToString({120000, -4}), QStringLiteral("12"));
    // The smallest 64-bit value has no positive counterpart, so the formatting can't get its
    // digits by simply negating it.
    EXPECT_EQ(decimalToString({std::numeric_limits<std::int64_t>::min(), -2}),
              QStringLiteral("-92233720368547758.08"));
}

TEST_F(DataSetTest, FetchesOnDemandAndReadsTypedFieldsByName)
{
    addRows(5);
    Query q(conn);
    openFixture(q);
    EXPECT_EQ(q.recordCount(), 1);  // one row read at open, the rest on demand
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    // Field names match in any letter case.
    EXPECT_EQ(q.field(QStringLiteral("id")).asInt64(), 1);
    EXPECT_EQ(q.field(QStringLiteral("Name")).asString(), QStringLiteral("name1"));
    const Field amount = q.field(QStringLiteral("AMOUNT"));
    EXPECT_EQ(amount.type(), FieldType::Numeric);
    // The raw value counts ten-thousandths: 1.1234 is 11234.
    EXPECT_EQ(amount.asDecimal()->raw, 11234);
    EXPECT_EQ(amount.asString(), QStringLiteral("1.1234"));
    EXPECT_DOUBLE_EQ(amount.asDouble(), 1.1234);
    // Reading a decimal as a whole number leaves out its fraction.
    EXPECT_EQ(amount.asInt64(), 1);
    EXPECT_EQ(q.field(QStringLiteral("ID")).asVariant().typeId(), QMetaType::LongLong);
    EXPECT_THROW(q.field(QStringLiteral("MISSING")), fbsql::Error);

    int seen = 0;
    for (q.first(); !q.eof(); q.next())
        ++seen;
    EXPECT_EQ(seen, 5);
    // Running past the end sets eof but stays on the last record, which is why prior() then lands
    // on 4 and not on 5.
    EXPECT_EQ(q.recNo(), 5);
    EXPECT_TRUE(q.allFetched());
    q.prior();
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 4);
    q.first();
    // At the first record prior() only sets bof; the record number stays 1.
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), 1);

    EXPECT_TRUE(q.locate(QStringLiteral("NAME"), {QStringLiteral("NAME3")}, LocateOption::CaseInsensitive));
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 3);
    // A search that finds nothing leaves the cursor where it was, here on record 3.
    EXPECT_FALSE(q.locate(QStringLiteral("NAME"), {QStringLiteral("NAME4")}));
    EXPECT_EQ(q.recNo(), 3);
    // Several fields are parted by semicolons, with their values in the same order; the text
    // "4.1234" is matched against the decimal column.
    EXPECT_TRUE(q.locate(QStringLiteral("ID;AMOUNT"), {4, QStringLiteral("4.1234")}));
    EXPECT_EQ(q.recNo(), 4);
    // The cursor stands on 4, yet the first match from the top is found: the search does not start
    // at the current record.
    EXPECT_TRUE(q.locate(QStringLiteral("NAME"), {QStringLiteral("name")}, LocateOption::PartialKey));
    EXPECT_EQ(q.recNo(), 1);
}

TEST_F(DataSetTest, ParametersBindByPositionAndByName)
{
    addRows(5);
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(QStringLiteral("select ID from T_FIXTURE where ID between :LO and :HI or ID = :lo * 10 order by ID"));
    // One entry for each position, spelled as in the text, so LO and lo are both listed.
    EXPECT_EQ(q.paramNames(), (QStringList{"LO", "HI", "lo"}));
    // By position the two places of one name can differ: between 2 and 3 gives two rows, and ID =
    // 0 * 10 adds none.
    q.setParams({2, 3, 0});
    q.open();
    q.fetchAll();
    EXPECT_EQ(q.recordCount(), 2);
    q.close();
    // Sets LO and lo alike. With HI at 5 the range gives rows 4 and 5, and ID = 40 finds none.
    EXPECT_TRUE(q.setParam(QStringLiteral("Lo"), 4));  // every position of that name
    EXPECT_FALSE(q.setParam(QStringLiteral("NONE"), 1));
    q.setParam(1, 5);
    q.open();
    q.fetchAll();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field(0).asInt(), 4);

    // A rewritten text keeps the values of the names it still has.
    q.setSql(QStringLiteral("select ID from T_FIXTURE where ID >= :HI order by ID desc"));
    // A new text closes the query, so it must be opened again before it is read.
    EXPECT_FALSE(q.isActive());
    EXPECT_EQ(q.param(QStringLiteral("HI")).toInt(), 5);
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 5);
}

// One long session on a single query, where each step builds on the rows the last one left. IDs
// run 1, 2, 3, then 1, 20, 3, then 1, 20, 3, 4, and end as 1, 4.
TEST_F(DataSetTest, PostRunsTheUpdateStatementsAndCancelRestores)
{
    addRows(3);
    // Changes are committed in tru while the query reads in tr, so committed() sees each post
    // straight away.
    upd.setTransaction(&tru);
    upd.setAutoCommit(true);
    Query q(conn);
    openFixture(q);
    std::vector<State> states;
    q.events.onStateChange = [&](Query&, State s) { states.push_back(s); };

    EXPECT_THROW(q.field(QStringLiteral("NAME")).setValue(QStringLiteral("x")), fbsql::Error);  // not editing
    q.next();
    q.edit();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("changed"));
    q.field(QStringLiteral("AMOUNT")).setValue(QStringLiteral("7.0001"));
    // The value from before the edit stays readable while the new one is typed; it is also what
    // OLD_ parameters need.
    EXPECT_EQ(q.oldValue(q.fieldIndex(QStringLiteral("NAME"))).toString(), QStringLiteral("name2"));
    q.cancel();
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name2"));
    EXPECT_EQ(q.field(QStringLiteral("AMOUNT")).asString(), QStringLiteral("2.1234"));

    // The key itself changes: the statement finds the row by its old key.
    q.edit();
    // The update runs with ID = 20 and OLD_ID = 2. Bound to the new key alone, it would find no
    // row.
    q.field(QStringLiteral("ID")).setValue(20);
    q.field(QStringLiteral("AMOUNT")).setValue(QStringLiteral("7.0001"));
    q.post();
    EXPECT_EQ(q.state(), State::Browse);
    EXPECT_EQ(committed(QStringLiteral("select AMOUNT from T_FIXTURE where ID = 20")).toString(), "7.0001");
    EXPECT_FALSE(committed(QStringLiteral("select ID from T_FIXTURE where ID = 2")).isValid());

    // A failed post keeps the record in insert state with what was typed.
    q.append();
    EXPECT_EQ(q.recNo(), 4);
    // Row 1 already exists, so the database refuses the insert.
    q.field(QStringLiteral("ID")).setValue(1);
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("dup"));
    EXPECT_THROW(q.post(), fbsql::Error);
    EXPECT_EQ(q.state(), State::Insert);
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("dup"));
    // Only the key is put right; the name typed before the failure is still there and is stored by
    // the next post.
    q.field(QStringLiteral("ID")).setValue(4);
    q.post();
    EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = 4")).toString(), "dup");

    // Cancel of an insert drops the row and returns to the record before it.
    q.first();
    q.insert();
    // The new record counts at once and takes the current one's place, pushing ID 1 to the second
    // position.
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.recNo(), 1);
    q.cancel();
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 1);

    // Cancel of an append returns to the record that was last before it.
    q.last();
    const int lastId = q.field(QStringLiteral("ID")).asInt();
    q.append();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("typed"));
    q.cancel();
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.state(), State::Browse);
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), lastId);

    // Moving away from an unchanged new record drops it; from a changed one posts it.
    q.append();
    q.first();
    EXPECT_EQ(q.recordCount(), 4);
    // The call to next() below has to post this change before it moves, and the cursor then stands
    // on ID 20.
    q.edit();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("moved"));
    q.next();
    EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = 1")).toString(), "moved");

    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_FALSE(committed(QStringLiteral("select ID from T_FIXTURE where ID = 20")).isValid());
    // After the delete the cursor is on the record that followed, ID 3.
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 3);

    // A delete while editing drops the typed values and deletes the row as stored.
    q.edit();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("never stored"));
    q.deleteRecord();
    EXPECT_EQ(q.state(), State::Browse);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_FALSE(committed(QStringLiteral("select ID from T_FIXTURE where ID = 3")).isValid());
    EXPECT_FALSE(committed(QStringLiteral("select ID from T_FIXTURE where NAME = 'never stored'")).isValid());

    // The refused setValue at the start changed no state, so the first one noted is Edit.
    EXPECT_EQ(states.front(), State::Edit);
    EXPECT_EQ(states.back(), State::Browse);
}

// Two different refusals: without an update object the edit can't even begin, while with one that
// lacks the needed statement the edit begins and the post fails.
TEST_F(DataSetTest, WithoutUpdateObjectTheQueryIsReadOnlyAndEmptyStatementsRefuse)
{
    addRows(1);
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(QStringLiteral("select ID, NAME from T_FIXTURE"));
    q.open();
    EXPECT_FALSE(q.canModify());
    EXPECT_THROW(q.edit(), fbsql::Error);
    EXPECT_THROW(q.append(), fbsql::Error);

    UpdateSql onlyInsert;
    // Only the insert text is set, so posting a changed record has no statement to run.
    onlyInsert.setInsertSql(upd.insertSql());
    q.setUpdateObject(&onlyInsert);
    q.edit();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("x"));
    EXPECT_THROW(q.post(), fbsql::Error);
    // The failed post leaves the record in edit, so the test has to cancel it.
    EXPECT_EQ(q.state(), State::Edit);
    q.cancel();
}

// Checks when a key is drawn by following the generator from 100. The expected numbers depend on
// the order of the cases: 101, 102, 103 and 104 come out without a gap only if the preset keys 555
// and 556 draw nothing.
TEST_F(DataSetTest, GeneratorFillsAnEmptyKeyAndKeepsAPresetOne)
{
    dataset::test::ensureGenIdEx(conn);
    {
        fbsql::Statement(conn, tr, QStringLiteral("set generator GEN_T_FIXTURE_ID to 100")).execute();
        tr.commit();
    }
    struct Case {
        GeneratorLink::Moment moment;
        QVariant preset;       // written in onNewRecord
        // Left invalid where the key is not drawn until the post.
        QVariant beforePost;   // ID seen right after append
        qlonglong expected;    // ID after post
    };
    const Case cases[] = {
        {GeneratorLink::Moment::OnNewRecord, {}, 101LL, 101},
        {GeneratorLink::Moment::OnNewRecord, 555, 555LL, 555},
        {GeneratorLink::Moment::OnPost, {}, {}, 102},
        {GeneratorLink::Moment::OnPost, 556, 556LL, 556},
    };
    for (const Case& c : cases) {
        Query q(conn);
        q.setGenerator({QStringLiteral("ID"), QStringLiteral("GEN_T_FIXTURE_ID"), 1, c.moment});
        // Runs inside append(), so a preset is in the field before the check that follows the
        // append.
        q.events.onNewRecord = [&](Query& self) {
            if (c.preset.isValid())
                self.field(QStringLiteral("ID")).setValue(c.preset);
        };
        openFixture(q);
        q.append();
        EXPECT_EQ(q.field(QStringLiteral("ID")).asVariant(), c.beforePost) << c.expected;
        q.field(QStringLiteral("NAME")).setValue(QStringLiteral("new"));
        q.post();
        EXPECT_EQ(q.field(QStringLiteral("ID")).asInt64(), c.expected);
        // A preset is given as a 32-bit number but must read back in the column's own 64-bit type.
        EXPECT_EQ(q.field(QStringLiteral("ID")).asVariant().typeId(), QMetaType::LongLong);
        q.close();
        // upd has no transaction of its own in this test; the insert becomes visible to
        // committed() with this commit.
        tr.commit();
        EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = ?"), {c.expected}).toString(),
                  QStringLiteral("new"));
    }

    // The server moment leaves the key to the database; a returned key lands in the record.
    {
        UpdateSql serverKey;
        // A Null ID makes coalesce draw the next number in the database, and "returning" brings it
        // back to the record.
        serverKey.setInsertSql(QStringLiteral("insert into T_FIXTURE (ID, NAME) values "
                                              "(coalesce(:ID, gen_id(GEN_T_FIXTURE_ID, 1)), :NAME) returning ID"));
        Query q(conn);
        openFixture(q);
        // Replaces the update object that openFixture has just set.
        q.setUpdateObject(&serverKey);
        q.setGenerator({QStringLiteral("ID"), QStringLiteral("GEN_T_FIXTURE_ID"), 1, GeneratorLink::Moment::OnServer});
        q.append();
        EXPECT_TRUE(q.field(QStringLiteral("ID")).isNull());
        q.field(QStringLiteral("NAME")).setValue(QStringLiteral("server"));
        q.post();
        EXPECT_EQ(q.field(QStringLiteral("ID")).asInt64(), 103);
        q.close();
        tr.commit();
    }

    // A 32-bit key field gets a 32-bit value.
    Query q(conn);
    q.setTransaction(&tr);
    q.setUpdateObject(&upd);
    // The cast makes the key field 32 bits wide in this query only.
    q.setSql(QStringLiteral("select cast(ID as integer) as ID from T_FIXTURE"));
    q.setGenerator({QStringLiteral("ID"), QStringLiteral("GEN_T_FIXTURE_ID"), 1, GeneratorLink::Moment::OnNewRecord});
    q.open();
    q.append();
    EXPECT_EQ(q.field(QStringLiteral("ID")).asVariant().typeId(), QMetaType::Int);
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 104);
    // The drawn 104 is not given back: generators stand outside transactions.
    q.cancel();
}

// Another transaction changes every row behind the query's back, then deletes one. Reading one
// record again must touch that record alone, and a record that is gone must be noticed when it is
// read or written.
TEST_F(DataSetTest, RefreshRecordRereadsOnlyTheCurrentRow)
{
    addRows(3);
    Query q(conn);
    openFixture(q);
    // All rows must be in memory before they change, or later ones would be fetched with the new
    // values.
    q.fetchAll();
    {
        fbsql::Transaction other(conn, fbsql::TransactionSet::Write);
        fbsql::Statement(conn, other, QStringLiteral("update T_FIXTURE set NAME = 'fresh', AMOUNT = 9.5")).execute();
        other.commit();
    }
    q.setRecNo(2);
    EXPECT_TRUE(q.refreshRecord());
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("fresh"));
    // 9.5 at four decimal places is 95000.
    EXPECT_EQ(q.field(QStringLiteral("AMOUNT")).asDecimal()->raw, 95000);
    // Rows and columns count from 0 here, while setRecNo counts from 1: rows 0 and 2 are the
    // neighbours of record 2 and still hold their old names.
    EXPECT_EQ(q.cellText(0, 1), QStringLiteral("name1"));
    EXPECT_EQ(q.cellText(2, 1), QStringLiteral("name3"));

    {
        fbsql::Transaction other(conn, fbsql::TransactionSet::Write);
        fbsql::Statement(conn, other, QStringLiteral("delete from T_FIXTURE where ID = 3")).execute();
        other.commit();
    }
    q.last();
    // The row no longer exists, so the call returns false and the record keeps its last known
    // values.
    EXPECT_FALSE(q.refreshRecord());
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name3"));
    // Writing a record that is gone fails instead of reporting success.
    q.edit();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("lost"));
    EXPECT_THROW(q.post(), fbsql::Error);
    EXPECT_EQ(q.state(), State::Edit);
    q.cancel();
    // The delete finds no row either, and the record stays in the buffer.
    EXPECT_THROW(q.deleteRecord(), fbsql::Error);
    EXPECT_EQ(q.recordCount(), 3);

    q.setRecNo(2);
    q.refresh();  // full re-read keeps the record number
    // The full read drops ID 3, leaving two records.
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.cellText(0, 1), QStringLiteral("fresh"));
}

TEST_F(DataSetTest, BookmarkSurvivesInsertsAndDeletesOfOtherRows)
{
    addRows(5);
    Query q(conn);
    openFixture(q);
    q.setRecNo(4);
    // The mark must follow the record and not its number: deleting ID 1 moves ID 4 up to position
    // 3, and the insert before the first record moves it back to 4.
    const Bookmark mark = q.bookmark();
    q.first();
    q.deleteRecord();  // ID 1
    q.insert();
    q.field(QStringLiteral("ID")).setValue(50);
    q.post();
    q.last();
    EXPECT_TRUE(q.gotoBookmark(mark));
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 4);
    EXPECT_EQ(q.recNo(), 4);
    q.deleteRecord();
    // A mark goes invalid with its record; going to it returns false, as does going to an empty
    // mark.
    EXPECT_FALSE(q.bookmarkValid(mark));
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 5);
    EXPECT_FALSE(q.gotoBookmark(mark));
    EXPECT_FALSE(q.gotoBookmark(Bookmark()));
}

// The detail's :ID is filled from the master's field of the same name, and each move of the master
// opens the detail again. The counter shows how often that happens.
TEST_F(DataSetTest, DetailReopensWithTheMastersFieldValues)
{
    addRows(3);
    addLines({{1, 1, "a", "1.5"}, {2, 1, "b", "2"}, {3, 2, "c", "0.001"}});
    Query master(conn);
    openFixture(master);
    Query detail(conn);
    detail.setTransaction(&tr);
    detail.setSql(QStringLiteral("select ID, NAME, QTY from T_FIXTURE_LINE where FIXTURE_ID = :ID order by ID"));
    detail.setMasterSource(&master);
    int opens = 0;
    detail.events.afterOpen = [&](Query&) { ++opens; };
    detail.open();
    detail.fetchAll();
    EXPECT_EQ(detail.recordCount(), 2);

    master.next();
    detail.fetchAll();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.field(QStringLiteral("QTY")).asString(), QStringLiteral("0.001"));
    master.next();
    EXPECT_TRUE(detail.isEmpty());
    // One open by hand and one for each of the two moves; ID 3 has no lines but still counts.
    EXPECT_EQ(opens, 3);

    // Scrolls while the master's controls are disabled count once, when they are enabled.
    master.disableControls();
    master.first();
    master.next();
    master.first();
    EXPECT_EQ(opens, 3);
    // Three moves were held back, and one read for the row the master ended on makes up for them:
    // ID 1 with its two lines.
    master.enableControls();
    EXPECT_EQ(opens, 4);
    detail.fetchAll();
    EXPECT_EQ(detail.recordCount(), 2);

    // A closed detail stays closed.
    detail.close();
    // The master goes on moving, but it opens again only a detail that was open.
    master.next();
    EXPECT_FALSE(detail.isActive());

    // A detail outlives its master: it forgets it.
    {
        Query shortLived(conn);
        openFixture(shortLived);
        detail.setMasterSource(&shortLived);
    }
    EXPECT_EQ(detail.masterSource(), nullptr);
    // With no master left the parameter is set by hand, and line "c" belongs to row 2.
    detail.setParam(QStringLiteral("ID"), 2);
    detail.open();
    EXPECT_EQ(detail.field(QStringLiteral("NAME")).asString(), QStringLiteral("c"));
}

// A detail read again for its master's new row tells its observers once, when its new rows
// are in; a list of the lines never sees the empty list between, and a failed read leaves
// the observers told of the closed detail.
TEST_F(DataSetTest, ADetailReadAgainTellsItsObserversOnceWithItsNewRows)
{
    addRows(3);
    addLines({{1, 1, "a", "1"}, {2, 1, "b", "2"}, {3, 2, "c", "3"}});
    Query master(conn);
    openFixture(master);
    Query detail(conn);
    detail.setTransaction(&tr);
    detail.setSql(QStringLiteral("select ID, NAME from T_FIXTURE_LINE where FIXTURE_ID = :ID order by ID"));
    detail.setMasterSource(&master);
    detail.open();
    // Writes down each notice, and on a reset what a list would find at that moment: closed, empty
    // or the first name.
    struct Seen : DataSetObserver {
        QStringList told;
        void dataSetAboutToReset() override { told << QStringLiteral("about"); }
        void dataSetReset() override
        {
            Query* q = observed();
            told << (q->isActive() ? (q->isEmpty() ? QStringLiteral("empty") : q->field(QStringLiteral("NAME")).asString())
                                   : QStringLiteral("closed"));
        }
    } seen;
    // Joined after the first open, so that one is not noted.
    seen.observe(&detail);
    master.next();
    // A single pair of notices. Closing and opening told apart would leave a "closed" in between.
    EXPECT_EQ(seen.told.join(u','), QStringLiteral("about,c"));
    seen.told.clear();
    master.next();
    EXPECT_EQ(seen.told.join(u','), QStringLiteral("about,empty"));
    seen.told.clear();
    // A read that fails for the first row: the observers hear of the closed detail, and its
    // controls are enabled again.
    detail.setSql(QStringLiteral("select ID, NAME from T_FIXTURE_LINE where FIXTURE_ID = :ID and 1 / (:ID - 1) >= 0"));
    detail.open();
    seen.told.clear();
    // The detail's failure comes out of the call that moved the master.
    EXPECT_ANY_THROW(master.first());
    EXPECT_FALSE(detail.isActive());
    EXPECT_FALSE(detail.controlsDisabled());
    EXPECT_EQ(seen.told.join(u','), QStringLiteral("about,closed"));
}

// A timestamp's text: every part padded to its width, the milliseconds always written, from
// the first year to the last a timestamp holds; no value, no text.
TEST_F(DataSetTest, ATimestampsTextIsWrittenWholeFromTheFirstYearToTheLast)
{
    const struct {
        QDateTime value;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(2024, 1, 31), QTime(9, 5, 7, 250)), "2024-01-31 09:05:07.250"},
        {QDateTime(QDate(1, 1, 1), QTime(0, 0)), "0001-01-01 00:00:00.000"},
        {QDateTime(QDate(99, 12, 3), QTime(23, 0, 9, 9)), "0099-12-03 23:00:09.009"},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)), "9999-12-31 23:59:59.999"},
        {QDateTime(), ""},
    };
    {
        fbsql::Statement ins(conn, tr, QStringLiteral("insert into T_FIXTURE (ID, CREATED) values (:ID, :CREATED)"));
        int id = 0;
        for (const auto& c : cases) {
            // An invalid QDateTime is bound as an empty QVariant so that the column holds Null.
            ins.bindAll({++id, c.value.isValid() ? QVariant(c.value) : QVariant()});
            ins.execute();
        }
        tr.commit();
    }
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(QStringLiteral("select ID, CREATED from T_FIXTURE order by ID"));
    q.open();
    q.fetchAll();
    // Stops here on a wrong count, because the loop uses the row number as an index into cases.
    ASSERT_EQ(q.rowCount(), static_cast<int>(std::size(cases)));
    const int created = q.fieldIndex(QStringLiteral("CREATED"));
    for (int row = 0; row < q.rowCount(); ++row) {
        // The same text must come out of a cell by row and column and out of the current record's
        // field.
        EXPECT_EQ(q.cellText(row, created), QString::fromLatin1(cases[row].text)) << row;
        q.moveTo(row);
        EXPECT_EQ(q.field(QStringLiteral("CREATED")).asString(), QString::fromLatin1(cases[row].text)) << row;
    }
}

TEST_F(DataSetTest, BlobsAreReadWhenAskedForAndWrittenBack)
{
    // The length is given because the bytes include a zero, at which a plain C string would end.
    const QByteArray picture("\x89PNG\0\1", 6);
    {
        fbsql::Statement ins(conn, tr,
                             QStringLiteral("insert into T_FIXTURE (ID, NOTE, PICTURE) values (:ID, :NOTE, :PICTURE)"));
        ins.bindAll({1, QStringLiteral("довгий текст"), picture});
        ins.execute();
        ins.bindAll({2, QVariant(), QVariant()});
        ins.execute();
        tr.commit();
    }
    UpdateSql notes;
    // Sets both blobs on every post, so a picture nobody touched must still be supplied from the
    // stored one.
    notes.setModifySql(QStringLiteral("update T_FIXTURE set NOTE = :NOTE, PICTURE = :PICTURE where ID = :OLD_ID"));
    Query q(conn);
    q.setTransaction(&tr);
    q.setUpdateObject(&notes);
    q.setSql(QStringLiteral("select ID, NOTE, PICTURE from T_FIXTURE order by ID"));
    q.open();
    q.fetchAll();
    EXPECT_EQ(q.field(QStringLiteral("NOTE")).type(), FieldType::TextBlob);
    EXPECT_EQ(q.field(QStringLiteral("NOTE")).asString(), QStringLiteral("довгий текст"));
    EXPECT_EQ(q.field(QStringLiteral("PICTURE")).asBytes(), picture);
    q.next();
    EXPECT_TRUE(q.field(QStringLiteral("NOTE")).isNull());

    // An edit that leaves the picture alone writes it back as it was.
    q.first();
    q.edit();
    q.field(QStringLiteral("NOTE")).setValue(QStringLiteral("new note"));
    q.post();
    // The update ran in the query's transaction, as notes was given none; committed() needs this
    // commit.
    tr.commit();
    EXPECT_EQ(committed(QStringLiteral("select NOTE from T_FIXTURE where ID = 1")).toString(), "new note");
    EXPECT_EQ(committed(QStringLiteral("select PICTURE from T_FIXTURE where ID = 1")).toByteArray(), picture);
}

TEST_F(DataSetTest, DeleteMovesToTheNextRecordEvenBeforeItIsFetched)
{
    addRows(4);
    Query q(conn);
    openFixture(q);
    // Two rows are in memory now, and ID 3 has yet to be fetched.
    q.next();  // the last record fetched so far
    ASSERT_EQ(q.rowCount(), 2);
    // With nothing left in the buffer after ID 2, the delete must fetch ID 3 rather than fall back
    // to ID 1.
    q.deleteRecord();
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 3);
    q.last();
    q.deleteRecord();
    // At the true end there is no next record, so the cursor goes back to the one before.
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), 3);
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(DataSetTest, EventsComeInTheOrderFramesRelyOn)
{
    addRows(2);
    Query q(conn);
    QStringList log;
    // Makes a handler that adds its name to the log. The name is captured by value because the
    // parameter is gone once the outer lambda returns.
    auto note = [&log](const char* name) { return [&log, name](Query&) { log << QString::fromLatin1(name); }; };
    q.events.beforeOpen = note("beforeOpen");
    q.events.afterOpen = note("afterOpen");
    q.events.afterScroll = note("afterScroll");
    q.events.beforeInsert = note("beforeInsert");
    q.events.onNewRecord = note("onNewRecord");
    q.events.afterInsert = note("afterInsert");
    q.events.beforePost = note("beforePost");
    q.events.afterPost = note("afterPost");
    q.events.beforeDelete = note("beforeDelete");
    q.events.afterDelete = note("afterDelete");
    openFixture(q);
    // Opening counts as a scroll too, reported after afterOpen when the first record is there.
    EXPECT_EQ(log, (QStringList{"beforeOpen", "afterOpen", "afterScroll"}));
    log.clear();
    q.append();
    q.field(QStringLiteral("ID")).setValue(3);
    q.post();
    // The scroll comes after afterInsert, and the post adds none of its own.
    EXPECT_EQ(log, (QStringList{"beforeInsert", "onNewRecord", "afterInsert", "afterScroll", "beforePost", "afterPost"}));
    log.clear();
    q.deleteRecord();
    EXPECT_EQ(log, (QStringList{"beforeDelete", "afterDelete", "afterScroll"}));

    // A before-event that throws stops the operation.
    q.events.beforeDelete = [](Query&) { throw std::runtime_error("vetoed"); };
    EXPECT_THROW(q.deleteRecord(), std::runtime_error);
    EXPECT_EQ(q.recordCount(), 2);
}

// A statement prepared on the old attachment means nothing on the new one, so the query must
// prepare its text again when it opens.
TEST_F(DataSetTest, ReopensOnANewAttachmentOfItsConnection)
{
    addRows(2);
    Query q(conn);
    openFixture(q);
    q.close();
    // The transaction belongs to the attachment and is ended before that is closed.
    tr.commit();
    conn.close();
    conn.open();
    q.open();
    q.last();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt64(), 2);
}
