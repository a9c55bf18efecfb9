/*
 * Drives a tree-and-list catalogue form against a temporary database and checks its group tree,
 * row list, rights, drag and drop, stored filters, menus, layout and modal pickers. A test seeds
 * rows, procedures and triggers, opens the form, acts on it through calls or simulated input, then
 * reads the widgets or asks m_other, a second connection that sees committed data only. Modal
 * dialogs block the call that opens them, so the steps of a ModalScript are queued before that
 * call and done() is asked after it. The pickers build their own form through a factory, while the
 * other form tests work on the one kept in m_form. Session, form services and grid frame sources
 * are shared by the whole process and have to be set before the form that reads them opens.
 */
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/filter_text.h"

#include "common/fbsql/connection.h"
#include "common/options/option_manager.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QSplitter>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::TempDatabase;

namespace {

using tarvik::test::DemoCatalogue;

// The helpers reach the form through m_form, so open() has to come first, and again after
// m_form.reset().
class Catalogue : public tarvik::test::DemoFormTest<DemoCatalogue> {
protected:
    // Asks m_other and not the form's connection: Firebird has no dirty reads, so a move that was
    // posted but not committed would still show the old group here.
    qlonglong groupOf(qlonglong id)
    {
        return DBExecValue(*m_other, QStringLiteral("select GRP_ID from DIC_DEMO where ID = ?"), {id}).toLongLong();
    }
    DemoCatalogue* open() { return openForm(760, 440); }
    // Gives the middle of the node in viewport coordinates, which both QTest clicks on the
    // viewport and the drag handlers take. Qt has no rectangle for an item inside a collapsed
    // parent, so the parents must be open.
    QPoint nodePoint(qlonglong id)
    {
        TTreeView* tree = m_form->frTree->Tree();
        return tree->visualItemRect(tree->itemOfId(id)).center();
    }
    void selectNode(qlonglong id)
    {
        // A failed ASSERT leaves only this helper, not the calling test; the test then goes on
        // with the old node and reports further failures.
        ASSERT_TRUE(m_form->frTree->SelectNode(id));
        // Lets the event loop run, so that work queued by the selection is done before the caller
        // looks at the list.
        QTest::qWait(5);
    }
};

TEST_F(Catalogue, TheDemoCatalogueShowsItsGroupTreeAndTheRowsOfTheChosenGroup)
{
    DemoCatalogue* f = open();
    TTreeView* tree = f->frTree->Tree();
    // The root holds the top groups; "Гарячі страви" hangs under "Страви".
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Всі товари"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(tree->itemOfId(3)->parent(), tree->itemOfId(2));
    // Fetches the rest of the rows so that the count does not depend on how many the grid has
    // needed so far. The root lists the rows of the groups below it: two of group 1 and one of
    // group 3.
    f->frMaster->qr()->fetchAll();
    EXPECT_EQ(f->frMaster->RecordCount(), 3);
    selectNode(1);
    f->frMaster->qr()->fetchAll();
    EXPECT_EQ(f->frMaster->RecordCount(), 2);
    selectNode(3);
    EXPECT_EQ(f->frMaster->RecordCount(), 1);
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Борщ"));
    selectNode(1);
    // The hidden buttons of dynamic nodes leave no gap in the tree's toolbar.
    const auto* del = f->frTree->findChild<QWidget*>(QStringLiteral("tbDel"));
    const auto* refresh = f->frTree->findChild<QWidget*>(QStringLiteral("tbRefresh"));
    ASSERT_TRUE(del && refresh);
    // With del at x 60 and 30 wide, refresh has to start at 90; a hidden button between them that
    // kept its place would push it further right.
    EXPECT_EQ(refresh->x(), del->x() + del->width());
    const QString shot = QDir::temp().filePath(QStringLiteral("tarvik-demo-catalogue.png"));
    // No pixels are compared: the picture is left in the temporary directory for a person to look
    // at, and only the saving is checked.
    EXPECT_TRUE(f->grab().save(shot));
}

TEST_F(Catalogue, OnlyTheGroupReachedShowsTheCurrentImageAsTheUserClicksThroughTheTree)
{
    run(*m_conn,
        QStringLiteral("insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (10, 0, 'Дорогі', 1)"));
    DemoCatalogue* f = open();
    // Plain, dynamic, current plain, current dynamic.
    TImageList images;
    // Each pixmap is made anew and so has its own cache key; copies of an icon keep the key, which
    // lets the test tell which list entry a node was given.
    for (const Qt::GlobalColor c : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
        QPixmap p(16, 16);
        p.fill(c);
        images << QIcon(p);
    }
    f->frTree->setTreeImageList(&images);
    TTreeView* tree = f->frTree->Tree();
    // Index 1 is added for a dynamic node and 2 for the current one: with node 10 current it needs
    // image 3 and node 3 image 0. All nodes are walked, not just the clicked one, so a node that
    // kept the current image after being left is found too.
    const auto expectImages = [&](qlonglong currentId) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const int image = (f->frTree->NodeIsDynamic(*it) ? 1 : 0) + (tree->idOf(*it) == currentId ? 2 : 0);
            EXPECT_EQ((*it)->icon(0).cacheKey(), images.at(image).cacheKey())
                << "node " << tree->idOf(*it) << " with the current one " << currentId;
        }
    };
    // The order makes both kinds of node be reached and be left: plain to dynamic, back to plain,
    // and to dynamic again.
    for (const qlonglong node : {qlonglong(3), qlonglong(10), qlonglong(1), qlonglong(10)}) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, nodePoint(node));
        QTest::qWait(5);
        // Stops here if the click missed its node, since the image checks would then fail for the
        // wrong reason.
        ASSERT_EQ(tree->idOf(tree->currentItem()), node);
        expectImages(node);
    }
    // A refresh draws every node again with the current one kept.
    f->frTree->Refresh();
    // The current node's id is read from the tree again, after the refresh, instead of being
    // carried over from the loop.
    expectImages(tree->idOf(tree->currentItem()));
}

// Seeded answers of the rights procedure per group and act: every right answers 2 or
// every right answers 1. The tree takes only an answer of exactly 1, the list any answer
// above 0.
struct RightsCase {
    const char* kind;
    qlonglong node;
    int answer;
    // tree: insert, sub, update, delete; list: insert, update, delete (-1: not looked at)
    bool ti, ts, tu, td;
    // Integers and not flags because of the third state: 1 expects the right, 0 expects its
    // refusal, -1 skips the check.
    int gi, gu, gd;
};

// Adds the case parameter to the catalogue fixture, so open() and selectNode() serve these tests
// as well.
class CatalogueRights : public Catalogue, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(CatalogueRights, EachNodeKindGivesItsActionStates)
{
    const RightsCase& c = GetParam();
    run(*m_conn,
        QStringLiteral("insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (10, 0, 'Дорогі', 1)"));
    run(*m_conn, QStringLiteral("create table T_PRIV_ANSWER (RESULT smallint)"));
    run(*m_conn, QStringLiteral("insert into T_PRIV_ANSWER values (?)"), {c.answer});
    // Replaced before open(), so that questions asked while the form opens get the seeded answer
    // too. The body ignores group and act, which gives every right of every node the same answer;
    // what differs between the cases then comes from the kind of node. For a table other than
    // DIC_DEMO the select yields no row.
    ddl(*m_conn,
        QStringLiteral(
            "create or alter procedure GET_PRIVILEGE_FOR_USER (TABLE_NAME varchar(63), DATA_GRP_ID bigint, "
            "ACT varchar(10)) returns (RESULT smallint) as begin "
            "for select RESULT from T_PRIV_ANSWER where :TABLE_NAME = 'DIC_DEMO' into :RESULT do suspend; end"));
    DemoCatalogue* f = open();
    selectNode(c.node);
    f->frMaster->qr()->fetchAll();
    TfrTree* t = f->frTree;
    EXPECT_EQ(t->acAdd->isEnabled(), c.ti) << c.kind;
    EXPECT_EQ(t->acAddSubNode->isEnabled(), c.ts) << c.kind;
    EXPECT_EQ(t->CanUpdate(), c.tu) << c.kind;
    EXPECT_EQ(t->CanDelete(), c.td) << c.kind;
    // The expected value is compared as a flag, so -1 has to be sorted out first; otherwise it
    // would count as a refusal.
    if (c.gi >= 0) {
        EXPECT_EQ(f->frMaster->CanInsert(), c.gi == 1) << c.kind;
    }
    if (c.gu >= 0) {
        EXPECT_EQ(f->frMaster->CanUpdate(), c.gu == 1) << c.kind;
    }
    if (c.gd >= 0) {
        EXPECT_EQ(f->frMaster->CanDelete(), c.gd == 1) << c.kind;
    }
    // The rows of a dynamic node already come from its stored filter, and the list offers no
    // filtering on top of it.
    if (c.node == 10) {
        EXPECT_FALSE(f->frMaster->CanFilter());
    }
}

// The rows with answer 1 show the rule that a group holds either goods or sub-groups. With
// sub-groups it takes no new goods, with goods it takes no sub-group, and an empty one takes both.
// Only an empty group or a dynamic node can be deleted, and the root can do no more than get a
// sub-group. On the empty group the list refuses update and delete, as there is no row to act on.
INSTANTIATE_TEST_SUITE_P(NodeKinds, CatalogueRights,
                         ::testing::Values(
                             // answers of 1
                             RightsCase{"root", 0, 1, false, true, false, false, 0, 1, 1},
                             RightsCase{"dynamic", 10, 1, true, false, true, true, 0, 1, 1},
                             RightsCase{"with sub-groups", 2, 1, true, true, true, false, 0, -1, -1},
                             RightsCase{"with rows", 1, 1, true, false, true, false, 1, 1, 1},
                             RightsCase{"empty", 4, 1, true, true, true, true, 1, 0, 0},
                             // answers of 2: the tree refuses, the list's own rights grant
                             RightsCase{"root, 2", 0, 2, false, false, false, false, 0, 1, 1},
                             RightsCase{"dynamic, 2", 10, 2, false, false, false, false, 0, 1, 1},
                             RightsCase{"with rows, 2", 1, 2, false, false, false, false, 1, 1, 1},
                             RightsCase{"empty, 2", 4, 2, false, false, false, false, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<RightsCase>& info) {
                             std::string name = info.param.kind;
                             // gtest accepts only letters, digits and underscores in a test name
                             // and wants each name once per suite: "with rows, 2" becomes
                             // "with_rows__2", still different from "with_rows". The cast matters
                             // because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Opening a group asks each right of the group once, however many actions it decides;
// the answers are not kept: a right changed meanwhile holds at the next group.
TEST_F(Catalogue, AGroupChangeAsksEachRightOnceAndTheNextChangeAsksAgain)
{
    run(*m_conn, QStringLiteral("create table T_PRIV_ANSWER (RESULT smallint)"));
    run(*m_conn, QStringLiteral("create table T_PRIV_ASKED (WHAT varchar(100))"));
    run(*m_conn, QStringLiteral("insert into T_PRIV_ANSWER values (1)"));
    // Every question is counted on its own generator value, whatever the transaction.
    run(*m_conn, QStringLiteral("create sequence T_PRIV_CALLS"));
    // The counter is stepped at the start of the body, before the answer is selected, so a call
    // counts whatever the answer table holds.
    ddl(*m_conn, QStringLiteral("create or alter procedure GET_PRIVILEGE_FOR_USER (TABLE_NAME varchar(63), "
                                "DATA_GRP_ID bigint, ACT varchar(10)) returns (RESULT smallint) as "
                                "declare variable N bigint; begin N = gen_id(T_PRIV_CALLS, 1); "
                                "for select RESULT from T_PRIV_ANSWER into :RESULT do suspend; end"));
    // A step of 0 reads the generator without moving it, so counting adds nothing to the count.
    // Generators stand outside transactions, which is why m_other sees the calls made on the
    // form's connection.
    const auto calls = [this] {
        return DBExecValue(*m_other, QStringLiteral("select gen_id(T_PRIV_CALLS, 0) from RDB$DATABASE")).toLongLong();
    };
    DemoCatalogue* f = open();
    // Gets the questions of the opening form out of the way; the difference taken below then
    // covers exactly one change of group.
    selectNode(4);
    const qlonglong before = calls();
    selectNode(1);
    // Taken before CanUpdate() is called, so that the figure holds the group change alone.
    const qlonglong asked = calls() - before;
    EXPECT_TRUE(f->frMaster->CanUpdate());
    // The group's own insert, update and delete and its parent's insert: four questions.
    EXPECT_EQ(asked, 4);
    // The form stays open and group 1 has just been granted everything, so an answer kept from
    // there would show up as a granted right on group 3.
    run(*m_conn, QStringLiteral("update T_PRIV_ANSWER set RESULT = 0"));
    selectNode(3);
    EXPECT_FALSE(f->frMaster->CanUpdate()) << "a changed right holds at the next group";
    EXPECT_FALSE(f->frTree->CanUpdate());
}

TEST_F(Catalogue, MarkedRowsDroppedOnAnEmptyLeafMoveOneCommitAtATime)
{
    // Row 3 cannot leave its group: the rows before and after it move all the same.
    run(*m_conn, QStringLiteral("create exception T_NO_MOVE 'row 3 stays'"));
    // Raises only when the update changes the group; any other update of row 3 goes through.
    ddl(*m_conn, QStringLiteral("create trigger T_DIC_DEMO_STAY for DIC_DEMO before update as begin "
                                "if (new.ID = 3 and new.GRP_ID <> old.GRP_ID) then exception T_NO_MOVE; end"));
    DemoCatalogue* f = open();
    selectNode(1);
    // A press on the first row picks the source of the drag.
    TUDBGrid* grid = f->frMaster->GridDB();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    // The source group is noted at the press, because by the time of the drop the tree's current
    // item is the target.
    EXPECT_EQ(f->OldGrpID.toLongLong(), 1);
    // The refused row stands between the two others. Rows 2 and 1 can both end up in group 4 only
    // if the failure neither undoes the move before it nor stops the one after it. Row 3 also
    // lives in group 3, not in the group shown, so marks may come from several groups.
    const TArVar marks{1, 3, 2};
    f->frMaster->setSelectedValueMem(&marks);

    bool accept = false;
    // The drag handlers are called directly, since a real drag would run an event loop of its own.
    // accept starts as false, so a true can only come from the handler.
    f->frTreetreeDragOver(grid, nodePoint(4), accept);
    EXPECT_TRUE(accept);
    ModalScript script;
    script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }); // move? Yes
    script.okMessage();                                                  // one row failed
    // Puts the tree in the state of a drop, with the target current; the handler has to know the
    // source from the press.
    f->frTree->Tree()->setCurrentItem(f->frTree->Tree()->itemOfId(4));
    f->frTreetreeDragDrop(grid, nodePoint(4));
    EXPECT_TRUE(script.done());
    // Seen by another connection: both movable rows are committed, row 3 stayed.
    EXPECT_EQ(groupOf(1), 4);
    EXPECT_EQ(groupOf(2), 4);
    EXPECT_EQ(groupOf(3), 3);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.at(0), m_dlg.GetMessage(QStringLiteral("cantdndnode")));
    // The marks are cleared after the drop even though one of the rows was not moved.
    EXPECT_EQ(f->frMaster->SelectedMarkCount(), 0);
}

TEST_F(Catalogue, NoDropOnAGroupWithSubGroupsOrADynamicNode)
{
    run(*m_conn,
        QStringLiteral("insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (10, 0, 'Дорогі', 1)"));
    DemoCatalogue* f = open();
    selectNode(1);
    TUDBGrid* grid = f->frMaster->GridDB();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    // Starts as true, the opposite of the answer expected, so the handler itself has to refuse.
    bool accept = true;
    f->frTreetreeDragOver(grid, nodePoint(10), accept);
    EXPECT_FALSE(accept);
    // Held left of the text of a group with sub-groups, the drag opens it one level;
    // over its text it stays closed.
    TTreeView* tree = f->frTree->Tree();
    QTreeWidgetItem* dishes = tree->itemOfId(2);
    dishes->setExpanded(false);
    // Measured once for the node's own row: the two points below lie on the same node and at the
    // same height, and only the horizontal place decides whether it opens.
    const QRect r = tree->visualItemRect(dishes);
    f->frTreetreeDragOver(grid, QPoint(r.right() - 2, r.center().y()), accept);
    EXPECT_FALSE(dishes->isExpanded());
    f->frTreetreeDragOver(grid, QPoint(r.left() + 2, r.center().y()), accept);
    EXPECT_TRUE(dishes->isExpanded());
    // Dropped on "Страви", which has a sub-group: nothing moves, the source group is
    // selected again, no question comes.
    ModalScript script;
    f->frTree->Tree()->setCurrentItem(f->frTree->Tree()->itemOfId(2));
    f->frTreetreeDragDrop(grid, nodePoint(2));
    // Gives a selection that is left to the event loop the time to happen before the tree is asked
    // for its node.
    QTest::qWait(30);
    EXPECT_EQ(groupOf(1), 1);
    EXPECT_EQ(f->frTree->Tree()->idOf(f->frTree->Selected()), 1);
}

TEST_F(Catalogue, ARefusedInsertRightShowsItsMessageAndMovesNothing)
{
    // The cashier may change the goods of group 1 only.
    loginAs(3);
    // The login comes before the form opens, so that the rights asked at opening are already those
    // of this user.
    DemoCatalogue* f = open();
    selectNode(1);
    TUDBGrid* grid = f->frMaster->GridDB();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    // Which row comes first depends on the order of the list, so the id is taken from what the
    // form noted at the press. No marks are set here, and the drop concerns this one row.
    const qlonglong moved = f->OldCurId.toLongLong();
    ModalScript script;
    // The steps follow the order of the dialogs: the question comes first, and the refused right
    // is reported only after the Yes.
    script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }); // move? Yes
    script.okMessage();
    f->frTree->Tree()->setCurrentItem(f->frTree->Tree()->itemOfId(4));
    f->frTreetreeDragDrop(grid, nodePoint(4));
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.at(0), m_dlg.GetMessage(QStringLiteral("cantinsertdata")));
    EXPECT_EQ(groupOf(moved), 1);
}

// Conditions of stored filter parameters, as they reach the stored select.
TEST(TreeFilter, StoredParametersBecomeConditionsWithLiterals)
{
    struct Case {
        const char* alias;
        const char* name;
        // A variant, so that a null value and an empty text can be told apart as input; both have
        // to give no condition.
        QVariant value;
        bool date;
        const char* expected;
    };
    // FROM_ and TO_ are taken off the name and become a lower and an upper bound. A date's upper
    // bound is moved to the next day and compared with "<": 1 February 2024 gives < '02.02.2024
    // 00:00:00', which keeps the whole of that day. An _ID value with commas becomes an in-list
    // without the alias and with its blanks dropped, "1, 2,3" giving (1,2,3). Numbers stay bare,
    // while text is quoted with inner quotes doubled.
    const Case cases[] = {
        {"G.", "FROM_PRICE", QStringLiteral("5"), false, "(G.PRICE >= 5) AND "},
        {"G.", "TO_DOC_DATE", QDateTime(QDate(2024, 2, 1), QTime(0, 0)), true,
         "(G.DOC_DATE < '02.02.2024 00:00:00') AND "},
        {"G.", "GOODS_ID", QStringLiteral("3,4,5"), false, "GOODS_ID in (3,4,5) AND "},
        {"", "STATE", QStringLiteral("1"), false, "STATE = 1 AND "},
        {"", "NAME", QStringLiteral("O'Neil"), false, "NAME = 'O''Neil' AND "},
        {"", "NAME", QStringLiteral(""), false, ""},
        {"", "NAME", QVariant(), false, ""},
        {"", "GRP_ID", QStringLiteral("1, 2,3"), false, "GRP_ID in (1,2,3) AND "},
        // A name that is not a plain column name would reach SQL as an identifier.
        {"", "NAME) or (1=1", QStringLiteral("x"), false, ""},
        {"", "FROM_PRICE>0 or PRICE", QStringLiteral("1"), false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrTree::DynFilterPiece(QString::fromUtf8(c.alias), QString::fromUtf8(c.name), c.value, c.date),
                  QString::fromUtf8(c.expected))
            << c.name;
    // Each piece that is not empty ends in a join word so that pieces can simply be strung
    // together; the one left over at the end has to go before the text can stand in a where
    // clause.
    EXPECT_EQ(TrimTrailingJoin(QStringLiteral("(A = 1) AND ")), QStringLiteral("(A = 1)"));
    EXPECT_EQ(TrimTrailingJoin(QStringLiteral("(A = 1) or ")), QStringLiteral("(A = 1)"));
    // The lower-case prefix of the control name is dropped: "dt" goes and FROM_DATE_TIME remains.
    // A name with nothing but lower-case letters comes back whole, not empty.
    EXPECT_EQ(ControlFieldName(QStringLiteral("dtFROM_DATE_TIME")), QStringLiteral("FROM_DATE_TIME"));
    EXPECT_EQ(ControlFieldName(QStringLiteral("lower")), QStringLiteral("lower"));
}

TEST_F(Catalogue, ADynamicNodeListsTheRowsOfItsStoredFilter)
{
    run(*m_conn,
        QStringLiteral("insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (10, 0, 'Дорогі', 1)"));
    // One INT_FILTER row holds one condition of node 10 for user 1. Name and value go in as
    // parameters, so quotes in them are stored as they are.
    const QString param =
        QStringLiteral("insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE_STR) "
                       "values (1, 10, 'DIC_DEMO', ?, ?)");
    run(*m_conn, param, {QStringLiteral("FROM_PRICE"), QStringLiteral("40")});
    run(*m_conn, param, {QStringLiteral("NAME"), QStringLiteral("Кава,Борщ,Чай's")});
    // Not a plain column name, so this row must leave no trace in the node's filter.
    run(*m_conn, param, {QStringLiteral("NAME) or (1=1"), QStringLiteral("1")});
    DemoCatalogue* f = open();
    // A static node has no condition.
    EXPECT_EQ(f->frTree->GetGrpIdFilter(1), QString());
    selectNode(10);
    // Three stored rows give two conditions. The text list is split at its commas and each part
    // quoted by itself, with the quote inside the last one doubled; the join word at the end is
    // cut off.
    EXPECT_EQ(f->GetNodeFilter(), QStringLiteral("(PRICE >= 40) AND NAME in ('Кава','Борщ','Чай''s')"));
    dataset::Query* q = f->frMaster->qr();
    q->fetchAll();
    QStringList names;
    for (int r = 0; r < q->rowCount(); ++r)
        names << q->cellText(r, q->fieldIndex(QStringLiteral("NAME")));
    // Sorted here, so the check holds whatever order the list has.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Борщ"), QStringLiteral("Кава")}));
    // No row has 10 as its GRP_ID, yet the node is not empty: for a dynamic node the rows of its
    // filter count.
    EXPECT_FALSE(f->frTree->NodeIsEmpty(10));
    EXPECT_TRUE(f->frTree->NodeIsEmpty(4));
}

TEST_F(Catalogue, ANewGroupUnderTheRootIsCommittedOnOkAndGoneOnCancel)
{
    DemoCatalogue* f = open();
    selectNode(1);
    ModalScript script;
    // Runs inside the dialog that the action opens: the name is typed as keys into the field, then
    // the dialog is closed as with OK.
    script.then([](QWidget* w) {
        auto* ed = w->findChild<QLineEdit*>(QStringLiteral("edNAME"));
        QTest::keyClicks(ed, QStringLiteral("Sauces"));
        static_cast<QDialog*>(w)->accept();
    });
    // Group 1 is selected and the new group lands beside it, under parent 0; a sub-node is a
    // separate action.
    ASSERT_TRUE(f->frTree->ExecuteTreeAction(eacAdd));
    EXPECT_EQ(
        DBExecValue(*m_other, QStringLiteral("select PARENT_ID from DIC_DEMO_GRP where NAME = 'Sauces'")).toLongLong(),
        0);
    // Taken after the first group was added, so the cancelled one is measured against a table that
    // already holds it.
    const qlonglong before = DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_DEMO_GRP")).toLongLong();
    script.then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(f->frTree->ExecuteTreeAction(eacAddSubNode));
    // Counts the whole table, which finds a leftover row under whatever parent it was put.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_DEMO_GRP")).toLongLong(), before);
    // Three groups hung under the root at first, and the confirmed one makes four.
    EXPECT_EQ(f->frTree->Tree()->itemOfId(0)->childCount(), 4);
}

// The texts of a menu's items, "-" for a separator.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Compares the whole text and gives null when no item has it. The callers trigger the result at
// once, so the item has to be in the menu by then.
QAction* menuItem(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_F(Catalogue, UserMenusListTheRowsOfTheFormKeyInReverseAndRunThroughTheServices)
{
    // The key is the form's name followed directly by the frame's name. The row stored for frOther
    // differs only in the second half and must stay out of the menu.
    const QString key = QStringLiteral("fDIC_DEMOfrMaster");
    run(*m_conn, QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (1, ?, 'First')"), {key});
    run(*m_conn, QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (2, ?, 'Second')"), {key});
    run(*m_conn,
        QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (3, 'fDIC_DEMOfrOther', 'Other')"));
    run(*m_conn, QStringLiteral("insert into FD_USER_EXPORT_EX (ID, FORM_NAME, NAME) values (4, ?, 'To file')"), {key});
    run(*m_conn, QStringLiteral("insert into FAST_CUBE (ID, NAME, FORM_NAME_ID) values (5, 'Sales', ?)"), {key});
    // Taken from the form messages, so the comparisons do not depend on the wording or language of
    // the item.
    const QString config = FormMessage(QStringLiteral("config"));
    // Its destructor also runs when an ASSERT leaves the test early. The services installed below
    // capture this test's variables by reference and must not stay behind, nor may the admin flag.
    struct Guard {
        ~Guard()
        {
            formServices() = FormServices{};
            CurrentSession().setIsAdmin(false);
        }
    } guard;

    CurrentSession().setIsAdmin(true);
    DemoCatalogue* f = open();
    // The newest row comes first, then a separator and the settings item that only an admin gets.
    // The menu without rows has no separator either.
    EXPECT_EQ(menuTexts(f->frMaster->miUserExecutes), (QStringList{"Second", "First", "-", config}));
    EXPECT_EQ(menuTexts(f->frMaster->miUserImports), QStringList{config});
    EXPECT_EQ(menuTexts(f->frMaster->miUserExportsEx), (QStringList{"To file", "-", config}));
    EXPECT_EQ(menuTexts(f->miUserFastCube), (QStringList{"Sales", "-", config}));
    for (QMenu* m : {static_cast<QMenu*>(f->frMaster->pm), f->frMaster->miUserExecutes.data()}) {
        // popup() returns at once, whereas exec() would block until somebody closed the menu.
        m->popup(QPoint(0, 0));
        QTest::qWait(20);
        m->grab().save(QDir::temp().filePath(
            QStringLiteral("tarvik-catalogue-%1.png").arg(m->title().isEmpty() ? "menu" : "functions")));
        m->hide();
    }

    // A function that ran refreshes tree and list: a row it added shows.
    QWidget* ranOn = nullptr;
    qlonglong ran = 0;
    // Adds its row on m_other, so the form can show it only by reading the list again. Returning
    // true reports that the function ran.
    formServices().executeUserFunction = [&](QWidget* grid, std::int64_t id) {
        ranOn = grid;
        ran = id;
        run(*m_other, QStringLiteral("insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (20, 1, 'Какао', 50)"));
        return true;
    };
    qlonglong cube = 0;
    formServices().executeFastCube = [&](QWidget*, std::int64_t id) {
        cube = id;
        return true;
    };
    // The function adds its row to group 1, which therefore has to be the group on show for
    // locate() to find it.
    selectNode(1);
    menuItem(f->frMaster->miUserExecutes, QStringLiteral("First"))->trigger();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranOn, f->frMaster);
    EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {20}));
    menuItem(f->miUserFastCube, QStringLiteral("Sales"))->trigger();
    EXPECT_EQ(cube, 5);

    // A confirmed list editor fills its menu again.
    formServices().openUserFunctionList = [&](QWidget*) {
        run(*m_other, QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (6, ?, 'Third')"),
            {key});
        return true;
    };
    // The action opens the list editor through the service set above; its true stands for a
    // confirmed editor and makes the menu read its rows anew.
    f->acInfluence->trigger();
    EXPECT_EQ(menuTexts(f->frMaster->miUserExecutes), (QStringList{"Third", "Second", "First", "-", config}));

    // Others see only the rows; no rows, an empty menu.
    m_form.reset();
    CurrentSession().setIsAdmin(false);
    f = open();
    // The separator after the rows stays even when no settings item follows it.
    EXPECT_EQ(menuTexts(f->frMaster->miUserExecutes), (QStringList{"Third", "Second", "First", "-"}));
    EXPECT_EQ(menuTexts(f->frMaster->miUserImports), QStringList{});
}

TEST_F(Catalogue, TheWorkstationsToolbarSettingsAndFontReachTheTreeAndTheList)
{
    TOptionManager options(*m_conn, 1);
    options.AddOption(QStringLiteral("TOOLBUTTON_HEGHT"), 60);
    options.AddOption(QStringLiteral("TOOLBUTTON_WIDTH"), 72);
    options.AddOption(QStringLiteral("SHOW_TB_ICON"), 1);
    // Only a pointer to a local object is handed over, before open() so that the frames find the
    // options when they are set up.
    MainGridFrameSources().wsOptions = &options;
    TFontWrapper font;
    // The face need not be installed: QFont::family() gives back the name that was asked for, so
    // the made-up one shows that the stored font arrived.
    font.WFont = QFont(QStringLiteral("Toolbar Face"), 13);
    run(*m_conn,
        QStringLiteral("update or insert into SEC_WS_FONTS (WS_ID, FONT_BACK_TOOLBAR) values (1, ?) matching (WS_ID)"),
        {font.toBlob()});
    DemoCatalogue* f = open();
    // The type is spelled out because the two pointers differ in type and meet only in their base
    // class.
    for (TfrData* fr : std::initializer_list<TfrData*>{f->frTree, f->frMaster}) {
        SCOPED_TRACE(fr->objectName().toStdString());
        EXPECT_EQ(fr->tb->font().family(), QStringLiteral("Toolbar Face"));
        EXPECT_EQ(fr->BtnHeight(), 60);
        EXPECT_TRUE(fr->BtnShowCaption());
    }
    // The form goes first and the pointer after it, both while the options object still lives;
    // later tests then find no workstation options.
    m_form.reset();
    MainGridFrameSources().wsOptions = nullptr;
}

TEST_F(Catalogue, AGroupIsRenamedInPlaceButNeverTheFirstNodeAndDeleteWaitsMeanwhile)
{
    DemoCatalogue* f = open();
    TTreeView* tree = f->frTree->Tree();
    EXPECT_FALSE(f->frTree->EditNodeText(tree->itemOfId(0)));
    // A click on the selected group starts the editing, once the double-click time passed.
    selectNode(1);
    QTreeWidgetItem* drinks = tree->itemOfId(1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(drinks).center());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    auto* editor = tree->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // While the editor is open, the Delete key belongs to its text; with the shortcut in force it
    // would delete the group instead. It has to be back once the editing ends.
    EXPECT_TRUE(f->frTree->acDel->shortcut().isEmpty());
    editor->setText(QStringLiteral("Напої і соки"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(f->frTree->acDel->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select NAME from DIC_DEMO_GRP where ID = 1")).toString(),
              QStringLiteral("Напої і соки"));
    EXPECT_EQ(tree->itemOfId(1)->text(0), QStringLiteral("Напої і соки"));
    // Without the update right nothing is edited.
    f->frTree->setCanUpdate(false);
    EXPECT_FALSE(f->frTree->EditNodeText(tree->itemOfId(1)));
}

TEST_F(Catalogue, ADoubleClickOnTheSplitterFoldsTheTreeAwayAndOpensItAgainAtItsWidth)
{
    DemoCatalogue* f = open();
    const int width = f->Splitter->sizes().value(0);
    // Makes sure that the folded width of 0 and the open width differ clearly, or the checks below
    // would prove nothing.
    ASSERT_GT(width, 10);
    // In a QSplitter, handle 1 lies between the first and the second widget; handle 0 is hidden.
    QWidget* handle = f->Splitter->handle(1);
    QTest::mouseDClick(handle, Qt::LeftButton);
    EXPECT_EQ(f->Splitter->sizes().value(0), 0);
    QTest::mouseDClick(handle, Qt::LeftButton);
    // While folded the splitter reports 0, so the width must have been remembered at the time of
    // folding.
    EXPECT_EQ(f->Splitter->sizes().value(0), width);
}

// The price-list catalogue over the demo rows: its frames are the demo catalogue's, so
// their stored SQL is found under fDIC_DEMO.
class PriceListCatalogue : public TfDicEx {
public:
    PriceListCatalogue()
    {
        // All three names are set before ensureCreated(), so that the form and its frames are
        // created under them. The form's own name differs from the one its frames' SQL is stored
        // under.
        setObjectName(QStringLiteral("fDIC_PRICE_LIST"));
        frTree->setDicName(QStringLiteral("DIC_DEMO"));
        frMaster->setDicName(QStringLiteral("DIC_DEMO"));
        ensureCreated();
    }
};

class PriceList : public tarvik::test::DemoFormTest<PriceListCatalogue> {
protected:
    // Takes the place of the base fixture's static set-up, as gtest calls the one it finds in the
    // derived class. The stored SQL is rewritten on a connection of its own, closed again before
    // FireData() is initialised for this database.
    static void SetUpTestSuite()
    {
        s_db = new TempDatabase;
        fbsql::Connection c(s_db->embeddedParams());
        c.open();
        // One list row per goods with its price row (T_PRICE, made per test) joined: a
        // goods without one has no ID. Posting writes the goods' price row.
        const auto setSql = [&](int type, const char* text) {
            run(c,
                QStringLiteral(
                    "update SYS_SQL set SQL_TEXT = ? where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frMaster' "
                    "and SQL_TYPE = ?"),
                {QString::fromUtf8(text), type});
        };
        // ID comes from the price table and is null for a goods without a price; GOODS_ID comes
        // from the goods and is there for every row.
        setSql(1, "select P.ID, G.GRP_ID, G.R_ID as GOODS_ID, G.NAME, P.PRICE from Z$DIC_DEMO_S(:ID, :FILTER_) G "
                  "left join T_PRICE P on P.GOODS_ID = G.R_ID order by G.NAME");
        // A goods without a price row has a null OLD_ID and takes the next sequence value.
        // Matching on GOODS_ID updates the price row a goods already has instead of adding a
        // second.
        setSql(3, "update or insert into T_PRICE (ID, GOODS_ID, PRICE) values (coalesce(:OLD_ID, next value for "
                  "GEN_T_PRICE), :GOODS_ID, :PRICE) matching (GOODS_ID)");
        // Reads one row by GOODS_ID and not by ID, because a goods without a price has no ID to be
        // found by.
        setSql(5, "select P.ID, G.GRP_ID, G.ID as GOODS_ID, G.NAME, P.PRICE from DIC_DEMO G left join T_PRICE P on "
                  "P.GOODS_ID = G.ID where G.ID = :GOODS_ID");
        c.close();
        FireData().Init(s_db->writeServerSettingsFile());
    }
    void SetUp() override
    {
        // The base set-up has to run first, as the statements below need the connection.
        DemoFormTest::SetUp();
        run(QStringLiteral("create table T_PRICE (ID bigint not null primary key, GOODS_ID bigint not null unique, "
                           "PRICE numeric(15, 2))"));
        run(QStringLiteral("create sequence GEN_T_PRICE"));
        // Keeps generated IDs well away from the 7 seeded below, so the tests can tell a new price
        // row from the seeded one.
        run(QStringLiteral("alter sequence GEN_T_PRICE restart with 100"));
        run(QStringLiteral("insert into T_PRICE (ID, GOODS_ID, PRICE) values (7, 1, 45)"));
    }
};

TEST_F(PriceList, TheGridTakesOnlyAWholeNumberAsItsFilter)
{
    // The picker makes the form itself by calling this factory, so the test gets at it only inside
    // the script step.
    const TDicClass cls = [] { return new PriceListCatalogue; };
    // A text filter does not reach the list: the picker shows every row of the root.
    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = static_cast<TfDicEx*>(w);
        dataset::Query* q = f->frMaster->qr();
        EXPECT_EQ(q->param(QStringLiteral("FILTER_")).toString(), QString());
        // A whole number does.
        f->setModalFilter(QStringLiteral("15"));
        // Calls the handler that fills the parameters by hand, so the new value can be seen
        // without opening the query again.
        f->frMasterqrBeforeOpen(*q);
        EXPECT_EQ(q->param(QStringLiteral("FILTER_")).toString(), QStringLiteral("15"));
        f->reject();
    });
    EXPECT_EQ(GetRecordEx(QVariant(), cls, nullptr, QStringLiteral("NAME like 'Ча%'"), false, nullptr, nullptr, false)
                  .toString(),
              QString());
    EXPECT_TRUE(script.done());
}

TEST_F(PriceList, APickedGoodsWithoutItsPriceRowGetsOneAtPriceZeroAndItsId)
{
    const TDicClass cls = [] { return new PriceListCatalogue; };
    const auto pick = [&](qlonglong goods) {
        ModalScript script;
        // Looks the row up by GOODS_ID, as an unpriced goods has a null ID. The step runs inside
        // the dialog, which accept() then closes.
        script.then([goods](QWidget* w) {
            auto* f = static_cast<TfDicEx*>(w);
            ASSERT_TRUE(f->frTree->SelectNode(1));
            f->frMaster->qr()->fetchAll();
            ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("GOODS_ID"), {goods}));
            f->accept();
        });
        const QVariant id = GetRecordEx(QVariant(), cls, nullptr, QString(), false, nullptr, nullptr, false);
        EXPECT_TRUE(script.done());
        return id;
    };
    // Tea has no price row: it gets one, committed, and its ID is the answer.
    const QVariant tea = pick(2);
    ASSERT_TRUE(tea.isValid() && !tea.isNull());
    EXPECT_GT(tea.toLongLong(), 100);
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select PRICE from T_PRICE where GOODS_ID = 2 and ID = ?"), {tea})
                  .toString(),
              QStringLiteral("0"));
    // Coffee has one: it is only picked.
    EXPECT_EQ(pick(1).toLongLong(), 7);
    // The seeded row and the one for tea; picking coffee has added none, and its price below is
    // still 45 and not 0.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from T_PRICE")).toInt(), 2);
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select cast(PRICE as integer) from T_PRICE where ID = 7")).toInt(),
              45);
}

// A pick remembers its group only when it ends with OK, the layout either way; a pick
// without filter and start value opens on the remembered group, one with a start value on
// the value's group; the group picker goes there only with RESTORE_TREES.
TEST_F(Catalogue, APickRemembersItsGroupOnlyOnOkAndThePlainPickOpensThere)
{
    const TDicClass cls = [] { return new DemoCatalogue; };
    const auto storedNode = [&] {
        return DBExecValue(*m_other, QStringLiteral("select TAG from INT_CONTROLS where FORM_NAME = 'fDIC_DEMO' and "
                                                    "CONTROL_NAME = 'frTree'"));
    };
    // Opens the picker, checks which group it starts on, moves to another and ends with OK or
    // Cancel. The answer goes back to the caller, which is the start value after a cancel.
    const auto pick = [&](const QVariant& start, qlonglong expectedNode, qlonglong choose, bool ok) {
        ModalScript script;
        script.then([=](QWidget* w) {
            auto* f = static_cast<TfDicEx*>(w);
            EXPECT_EQ(f->frTree->Tree()->idOf(f->frTree->Selected()), expectedNode);
            ASSERT_TRUE(f->frTree->SelectNode(choose));
            ok ? f->accept() : f->reject();
        });
        const QVariant r = GetRecordEx(start, cls, nullptr, QString(), false, nullptr, nullptr, false);
        EXPECT_TRUE(script.done());
        return r;
    };
    // Nothing is remembered yet, so the picker starts on the root. The cancel still writes the
    // layout row, which is why a value exists afterwards, but its node stays 0 although group 3
    // was chosen.
    pick(QVariant(), 0, 3, false);
    ASSERT_TRUE(storedNode().isValid());
    EXPECT_EQ(storedNode().toLongLong(), 0);
    EXPECT_EQ(pick(QVariant(), 0, 3, true).toLongLong(), 3);
    EXPECT_EQ(storedNode().toLongLong(), 3);
    // Opens on the remembered group 3; leaving from group 1 by Cancel must not replace it.
    pick(QVariant(), 3, 1, false);
    EXPECT_EQ(storedNode().toLongLong(), 3);
    // Row 2 belongs to group 1, and that wins over the remembered group 3. The next plain pick
    // shows that the memory is still 3.
    EXPECT_EQ(pick(2, 1, 1, false).toLongLong(), 2);
    pick(QVariant(), 3, 3, false);
    // The group picker opens on its start node unless RESTORE_TREES asks for the remembered one.
    const auto pickNode = [&](qlonglong start, qlonglong shown) {
        ModalScript script;
        script.then([=](QWidget* w) {
            auto* f = static_cast<TfDicEx*>(w);
            EXPECT_EQ(f->frTree->Tree()->idOf(f->frTree->Selected()), shown);
            f->reject();
        });
        EXPECT_EQ(GetNodeEx(start, cls).toLongLong(), start);
        EXPECT_TRUE(script.done());
    };
    pickNode(1, 1);
    MainGridFrameSources().userOptions = [] {
        return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("RESTORE_TREES"), 1}});
    };
    // Group 3 is on show now, yet a cancel still answers with the start node 1.
    pickNode(1, 3);
}

TEST_F(Catalogue, ThePickerReturnsTheOnlyMatchingRowAtOnceAndTheStartValueOnCancel)
{
    const TDicClass cls = [] { return new DemoCatalogue; };
    // Only row 2 matches, so it is returned without a dialog. No script is waiting at this point,
    // so a dialog would find nobody to close it.
    EXPECT_EQ(GetRecordEx(QVariant(), cls, nullptr, QStringLiteral("NAME like 'Ча%'"), false, nullptr, nullptr, false)
                  .toLongLong(),
              2);
    EXPECT_FALSE(GetRecordEx(QVariant(), cls, nullptr, QStringLiteral("NAME = 'none'"), true, nullptr, nullptr, false)
                     .isValid());
    ModalScript script;
    script.then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // A cancelled pick hands back the value it was given, so the caller's field keeps its content.
    EXPECT_EQ(GetRecordEx(3, cls, nullptr, QString(), false, nullptr, nullptr, false).toLongLong(), 3);
    script.then([](QWidget* w) {
        auto* form = static_cast<TfDicEx*>(w);
        // The picker opened on the start value's group with its row current.
        EXPECT_EQ(form->frTree->Tree()->idOf(form->frTree->Selected()), 1);
        EXPECT_EQ(form->frMaster->qr()->value(QStringLiteral("ID")).toLongLong(), 2);
        form->accept();
    });
    EXPECT_EQ(GetRecordEx(2, cls, nullptr, QString(), false, nullptr, nullptr, false).toLongLong(), 2);
    EXPECT_TRUE(script.done());
}

} // namespace
