/*
 * Checks query buffers through what displays and opens them: an edit tied to one field, a table
 * model with its view, and the helper functions that open queries. The link test types into the
 * edit, posts, and compares what a second reader sees before and after the commit. The model tests
 * follow row counts and the current row while the query fetches, appends, deletes and refreshes.
 * The others cover parameter conversion, who owns the transaction, and a row taken over from
 * another statement.
 */
#include "common/dataset/data_link.h"
#include "common/dataset/dataset_model.h"
#include "common/dataset/open_query.h"
#include "common/dataset/tests/dataset_fixture.h"
#include "common/fbsql/error.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

using namespace dataset;
using dataset::test::DataSetTest;

namespace {

// The least data-aware edit: shows its field, writes typed text through the link.
struct LinkedEdit {
    QLineEdit edit;
    // Declared after the edit, so it is destroyed first: the callbacks that touch the edit go
    // while the edit still exists.
    FieldDataLink link;
    // Counts the data callbacks, because the text alone cannot tell a missed notification from one
    // that brought the same value.
    int shown = 0;

    LinkedEdit(Query* q, const QString& field) : link(q, field)
    {
        edit.setReadOnly(true);
        // setText() also clears the edit's modified flag, so text that came from the record is not
        // taken for typed text in onUpdateData.
        link.onDataChange = [this] {
            ++shown;
            edit.setText(link.text());
        };
        link.onEditingChange = [this](bool editing) { edit.setReadOnly(!editing); };
        // Writes only what was typed. Clearing the flag afterwards makes a second request for the
        // same text do nothing.
        link.onUpdateData = [this] {
            if (edit.isModified())
                link.setValue(edit.text());
            edit.setModified(false);
        };
        // textEdited is not emitted by setText(), so showing a record does not put the query into
        // edit state.
        QObject::connect(&edit, &QLineEdit::textEdited, [this] { link.edit(); });
        // The link was constructed before its callbacks were set, so the first value has to be
        // shown by hand.
        link.onDataChange();
    }
};

}  // namespace

TEST_F(DataSetTest, DataLinkedEditFollowsTheCurrentRowAndWritesWithoutPosting)
{
    addRows(3);
    // Posted changes run in tru, apart from the query's transaction, so the test decides when
    // others can see them.
    upd.setTransaction(&tru);
    Query q(conn);
    openFixture(q);
    LinkedEdit name(&q, QStringLiteral("NAME"));
    EXPECT_EQ(name.edit.text(), QStringLiteral("name1"));
    q.next();
    EXPECT_EQ(name.edit.text(), QStringLiteral("name2"));
    EXPECT_TRUE(name.edit.isReadOnly());

    name.edit.setFocus();
    name.edit.selectAll();
    // The signal reaches link.edit(), the query enters Edit, and onEditingChange then lifts the
    // read-only state. The typed text stays in the widget until post.
    name.edit.insert(QStringLiteral("typed"));  // as a key press would: textEdited
    EXPECT_EQ(q.state(), State::Edit);
    EXPECT_FALSE(name.edit.isReadOnly());
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name2"));  // not written yet
    q.post();  // asks the link for the pending text first
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("typed"));
    EXPECT_TRUE(name.edit.isReadOnly());
    // The post has run its update in tru, but without a commit the other reader still gets the old
    // name.
    EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = 2")).toString(), "name2");
    tru.commit();
    EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = 2")).toString(), "typed");

    // Another writer to the same field shows in the edit; a read-only link refuses.
    LinkedEdit readOnly(&q, QStringLiteral("AMOUNT"));
    readOnly.link.setReadOnly(true);
    // The refusal comes before editing starts, so the query stays in Browse.
    EXPECT_FALSE(readOnly.link.setValue(1));
    EXPECT_EQ(q.state(), State::Browse);
    q.setAutoEdit(false);
    // With automatic editing off, a write through the link cannot move the query from Browse to
    // Edit by itself.
    EXPECT_FALSE(name.link.setValue(QStringLiteral("refused")));
    EXPECT_EQ(q.state(), State::Browse);
    q.setAutoEdit(true);
    q.edit();
    q.field(QStringLiteral("NAME")).setValue(QStringLiteral("other"));
    EXPECT_EQ(name.edit.text(), QStringLiteral("other"));
    LinkedEdit lateComer(&q, QStringLiteral("NAME"));  // set up while the record is edited
    // The editing notification went out before this link existed, and the constructor left the
    // edit read-only, so the state is asked for once.
    lateComer.edit.setReadOnly(!lateComer.link.editing());
    EXPECT_FALSE(lateComer.edit.isReadOnly());
    q.cancel();
    // Cancel goes back to the last posted value, "typed", not to the "name2" first fetched.
    EXPECT_EQ(name.edit.text(), QStringLiteral("typed"));
    EXPECT_TRUE(lateComer.edit.isReadOnly());

    // Disabled controls hear nothing until they are enabled again.
    q.disableControls();
    const int shownBefore = name.shown;
    // The three moves end on record 3, so the edit, still showing record 2, is stale until the
    // controls are enabled.
    q.first();
    q.next();
    q.next();
    EXPECT_EQ(name.shown, shownBefore);
    EXPECT_EQ(name.edit.text(), QStringLiteral("typed"));
    q.enableControls();
    EXPECT_EQ(name.edit.text(), QStringLiteral("name3"));

    q.close();
    // A closed query leaves the edit empty and its link unable to start editing.
    EXPECT_EQ(name.edit.text(), QString());
    EXPECT_FALSE(name.link.edit());
}

TEST_F(DataSetTest, ModelReadsTheBufferAndFollowsItsChanges)
{
    addRows(300);
    Query q(conn);
    openFixture(q);
    DataSetModel model(&q);
    model.setFetchBatch(100);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NAME"));
    // Opening has brought in one row. A batch of 100 makes that 101, so the last loaded model row
    // is 100 and holds record 101.
    EXPECT_EQ(model.rowCount(), 1);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 101);
    EXPECT_EQ(model.data(model.index(100, 1)).toString(), QStringLiteral("name101"));
    // The display role gives text and the edit role a number, both from the fifth record's amount.
    EXPECT_EQ(model.data(model.index(4, 2)).toString(), QStringLiteral("5.1234"));
    EXPECT_DOUBLE_EQ(model.data(model.index(4, 2), Qt::EditRole).toDouble(), 5.1234);
    // Going to the last record fetches all that remains, after which the model has nothing more to
    // offer.
    q.last();
    EXPECT_EQ(model.rowCount(), 300);
    EXPECT_FALSE(model.canFetchMore({}));

    QTableView view;
    view.setModel(&model);
    model.attachSelectionModel(view.selectionModel());
    // Selection and current record follow each other in both directions. Model rows count from 0
    // and recNo() from 1, so row 5 is record 6 and record 8 is row 7.
    view.setCurrentIndex(model.index(5, 1));
    EXPECT_EQ(q.recNo(), 6);
    q.setRecNo(8);
    EXPECT_EQ(view.currentIndex().row(), 7);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Row 7 is already the current record. Writing a cell starts the edit and is announced by a
    // single dataChanged.
    EXPECT_TRUE(model.setData(model.index(7, 1), QStringLiteral("grid")));
    EXPECT_EQ(q.state(), State::Edit);
    EXPECT_EQ(changed.count(), 1);
    // Text that does not convert to the ID column's type is refused, and the name written before
    // it still posts.
    EXPECT_FALSE(model.setData(model.index(7, 0), QStringLiteral("not a number")));
    q.post();
    EXPECT_EQ(model.data(model.index(7, 1)).toString(), QStringLiteral("grid"));

    q.append();
    // The new record takes a row before it is posted: 300 rows become 301 and the current row
    // index is 300. Cancel removes that row again.
    EXPECT_EQ(model.rowCount(), 301);
    EXPECT_EQ(view.currentIndex().row(), 300);
    q.cancel();
    EXPECT_EQ(model.rowCount(), 300);
    q.setRecNo(1);
    q.deleteRecord();
    EXPECT_EQ(model.rowCount(), 299);
    // With the first record gone the others move up by one, so row 0 now shows what was record 2.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("name2"));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // A refresh is announced as one model reset, not as separate row changes. The row count is
    // compared with the query's because reopening may leave fewer rows loaded.
    q.refresh();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), q.rowCount());
    q.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(OpenQueryInt64, ConvertsWhatBecomesAWholeNumber)
{
    // Halves round away from zero: 12.5 gives 13 and -2.5 gives -3. Dates count days from 30
    // December 1899, so 1 January 1900 is 2, and 13:00 on 31 December 1899 is about 1.54, which
    // rounds to 2. Text that is no number and null come back unchanged.
    const struct {
        QVariant in;
        QVariant out;
    } cases[] = {
        {QStringLiteral("12"), 12LL},
        {QStringLiteral(" 12.6 "), 13LL},
        {12.5, 13LL},
        {-2.5, -3LL},
        {7, 7LL},
        {QDate(1900, 1, 1), 2LL},
        {QDateTime(QDate(1899, 12, 31), QTime(13, 0)), 2LL},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QVariant(), QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant got = toInt64Param(c.in);
        EXPECT_EQ(got, c.out) << c.in.toString().toStdString();
        // QVariant compares numbers across types, so an int 7 would equal 7LL. The type needs its
        // own check.
        EXPECT_EQ(got.typeId(), c.out.typeId()) << c.in.toString().toStdString();
    }
}

TEST_F(DataSetTest, OpenQueryHelpersOwnAndCommitTheirPrivateTransaction)
{
    addRows(12);
    {
        // One parameter but two values: the surplus 99 is ignored. Too few values raise an error,
        // as the last check shows.
        auto q = DBOpenQuery(conn, QStringLiteral("select NAME from T_FIXTURE where ID = :ID"), {3, 99});
        EXPECT_EQ(q->field(0).asString(), QStringLiteral("name3"));
        ASSERT_NE(q->transaction(), nullptr);
        EXPECT_EQ(q->transaction()->set(), fbsql::TransactionSet::Write);
        // Work done in the query's own transaction is committed when the query goes.
        fbsql::Statement(conn, *q->transaction(), QStringLiteral("delete from T_FIXTURE where ID = 12")).execute();
    }
    // The block above has ended and destroyed the query, so the delete must be visible to others
    // by now.
    EXPECT_FALSE(committed(QStringLiteral("select ID from T_FIXTURE where ID = 12")).isValid());

    auto q64 = DBOpenQueryInt64(conn, QStringLiteral("select NAME from T_FIXTURE where ID = :ID"), {QStringLiteral("11")});
    EXPECT_EQ(q64->field(0).asString(), QStringLiteral("name11"));
    // A null is bound as null, and a comparison with null matches no row, so the count is 0.
    auto nullParam = DBOpenQueryInt64(conn, QStringLiteral("select count(*) from T_FIXTURE where ID = :ID"), {QVariant()});
    EXPECT_EQ(nullParam->field(0).asInt(), 0);

    auto read = DBOpenReadQuery(conn, QStringLiteral("select count(*) from T_FIXTURE"));
    EXPECT_EQ(read->transaction()->set(), fbsql::TransactionSet::Read);
    // Twelve rows were added and one was deleted above.
    EXPECT_EQ(read->field(0).asInt(), 11);

    // A transaction passed in is used as it is, and the query makes none of its own.
    auto shared = DBOpenQuery(conn, QStringLiteral("select count(*) from T_FIXTURE"), {}, &tr);
    EXPECT_EQ(shared->transaction(), &tr);

    EXPECT_THROW(DBOpenQuery(conn, QStringLiteral("select ID from T_FIXTURE where ID = :A or ID = :B"), {1}),
                 fbsql::Error);
}

TEST_F(DataSetTest, ARowReadBackIsAppendedAsIfFetchedAndTheViewShowsIt)
{
    addRows(250);
    Query q(conn);
    openFixture(q);
    DataSetModel model(&q);
    model.setFetchBatch(100);
    // Leaves 101 of the 250 rows loaded, so the append below has 149 rows still to fetch.
    model.fetchMore({});
    QTableView view;
    view.setModel(&model);
    model.attachSelectionModel(view.selectionModel());
    // The comma operator moves to record 2 first and then takes its bookmark, which has to survive
    // the append.
    const Bookmark second = (q.setRecNo(2), q.bookmark());

    // Written and read back in a transaction of its own (which the query's cursor does not
    // see), columns in another order.
    fbsql::Statement(conn, tru, QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT) values (900, 'added', 7.25)"))
        .execute();
    fbsql::Statement back(conn, tru, QStringLiteral("select AMOUNT, 'ignored' as OTHER, NAME, ID from T_FIXTURE where ID = 900"));
    back.execute();
    ASSERT_TRUE(back.fetch());
    // Columns are matched by name: the order differs from the query's and OTHER has no field to go
    // to.
    q.appendRead(back);
    EXPECT_EQ(q.recordCount(), 251) << "the rows not fetched yet come before it";
    EXPECT_EQ(q.recNo(), 251);
    EXPECT_EQ(q.state(), State::Browse);
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("added"));
    // The raw value carries four decimals: 7.25 * 10000 = 72500.
    EXPECT_EQ(q.field(QStringLiteral("AMOUNT")).asDecimal()->raw, 72500);
    EXPECT_EQ(model.rowCount(), 251);
    EXPECT_EQ(view.currentIndex().row(), 250);
    EXPECT_EQ(model.data(model.index(250, 1)).toString(), QStringLiteral("added"));
    EXPECT_TRUE(q.gotoBookmark(second));
    EXPECT_EQ(q.recNo(), 2);
    // The appended row counts as fetched data, not as a pending edit.
    EXPECT_FALSE(q.isModified());
    // It stays a record like the others: it refreshes and deletes through the update object.
    tru.commit();
    q.last();
    EXPECT_TRUE(q.refreshRecord());
    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 250);
    // Counting in the table rather than in the buffer shows that the delete reached the database.
    fbsql::Statement gone(conn, tr, QStringLiteral("select count(*) from T_FIXTURE where ID = 900"));
    gone.execute();
    ASSERT_TRUE(gone.fetch());
    EXPECT_EQ(gone.value(0).toInt(), 0);
}
