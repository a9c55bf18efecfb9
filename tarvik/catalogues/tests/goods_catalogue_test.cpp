/*
 * Covers the goods catalogue as a user works with it: adding a goods with units, entering a
 * barcode that is already taken, dragging marked goods to another group. It also calls the barcode
 * lookup and the default folder lookup directly, including the cases where they have to ask.
 * Dialog answers are queued before the call that opens the dialog, outer windows through
 * ModalScript and nested ones through onModalAbove. Results are then read over the second
 * connection, which sees committed data only. Tests that loop over two answers begin with the one
 * that changes less, or put the rows back at the start of a round.
 */
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/goods_editor.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;

namespace {

QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

class GoodsCatalogue : public tarvik::test::DemoFormTest<TfDIC_GOODS> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // The messages in the user's language.
        m_dlg.LngID = 1;
    }
    TfDIC_GOODS* open() { return openForm(900, 520); }
    // Needs an open form. The short wait lets the events of the selection run, so the goods list
    // belongs to the new group before a test uses it.
    void selectNode(qlonglong node)
    {
        ASSERT_TRUE(m_form->frTree->SelectNode(node));
        QTest::qWait(5);
    }
    // Returns the middle of the node in the coordinates of the tree's viewport, to be used as the
    // drop position.
    QPoint nodePoint(qlonglong node)
    {
        TTreeView* tree = m_form->frTree->Tree();
        return tree->visualItemRect(tree->itemOfId(node)).center();
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    static void answer(QWidget* w, const char* button)
    {
        // The button is found by its object name and not by its caption, so the answer works in
        // any language.
        auto* b = w->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
};

TEST_F(GoodsCatalogue, ANewGoodsIsStoredOnTheSwitchToUnitsAndOkOrCancelKeepsOrDropsItWithItsUnits)
{
    // Cancel and OK follow the same path up to the last click, so the difference in the stored
    // rows is due to that click alone.
    for (const bool ok : {false, true}) {
        m_form.reset();
        TfDIC_GOODS* f = open();
        selectNode(5110);
        qlonglong goods = 0;
        bool storedInCard = false;
        QVariant unitsParam;
        int unitRows = -1;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_GOODS_EDITOR*>(w);
            ASSERT_TRUE(card);
            QTest::keyClicks(card->edName, QStringLiteral("Pie"));
            goods = card->GoodsId().toLongLong();
            // Page 1 holds the units. A unit refers to its goods, so the switch stores the goods
            // row first.
            card->pcGoods->setCurrentIndex(1);
            // The row is not committed yet, so it is looked up on the form's own connection and in
            // its write transaction. From m_other it would not be visible at this point.
            storedInCard = DBExecValue(*m_conn, QStringLiteral("select count(*) from DIC_GOODS where ID = ?"), {id(goods)},
                                       f->frMaster->tru())
                               .toInt() == 1;
            // The units' query has to follow the new goods; with an older ID it would list the
            // units of another one.
            unitsParam = card->dbgUnits->qr()->param(QStringLiteral("IN_GOODS_ID"));
            onModalAbove(card, [](QWidget* w) {
                auto* unit = qobject_cast<TfDIC_GOODS_UNIT_EDITOR*>(w);
                ASSERT_TRUE(unit);
                unit->DataSource()->setValue(QStringLiteral("UNIT_ID"), id(5101));
                unit->DataSource()->setValue(QStringLiteral("COEFFICIENT"), 6);
                unit->accept();
            });
            card->dbgUnits->ExecuteGridAction(eacAdd);
            unitRows = card->dbgUnits->RecordCount();
            if (ok)
                card->accept();
            else
                card->reject();
        });
        // The action returns true only if the card was left with OK, so its result has to equal
        // the answer of this run.
        EXPECT_EQ(f->frMaster->ExecuteGridAction(eacAdd), ok);
        EXPECT_TRUE(script.done());
        ASSERT_GT(goods, 0);
        EXPECT_TRUE(storedInCard) << "the goods row is posted in the card's transaction";
        EXPECT_EQ(unitsParam.toLongLong(), goods);
        EXPECT_EQ(unitRows, 1);
        // What another connection sees: all of the card or nothing of it.
        const int expected = ok ? 1 : 0;
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS where ID = ?"), {id(goods)}).toInt(), expected);
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_UNITS where GOODS_ID = ?"), {id(goods)}).toInt(), expected);
    }
}

TEST_F(GoodsCatalogue, ABarcodeOfAnotherGoodsAsksAndNoDropsTheRow)
{
    // No comes first and leaves the database as it was, so the Yes run starts from the same
    // barcodes.
    for (const bool yes : {false, true}) {
        m_form.reset();
        TfDIC_GOODS* f = open();
        selectNode(5111);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(2406)}));
        QString question;
        int rowsAfter = -1;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_GOODS_EDITOR*>(w);
            ASSERT_TRUE(card);
            onModalAbove(card, [&, yes](QWidget* e) {
                auto* ed = qobject_cast<TfDIC_GOODS_BARCODES_EDITOR*>(e);
                ASSERT_TRUE(ed);
                QTest::keyClicks(ed->edBARCODE, QStringLiteral("4820000000017"));
                // Registered before accept(), because the question comes up while the editor is
                // closing. It names the goods that already has the barcode, with its group in
                // brackets.
                onModalAbove(ed, [&, yes](QWidget* q) {
                    question = q->findChild<QLabel*>(QStringLiteral("Message"))->text();
                    answer(q, yes ? "Yes" : "No");
                });
                ed->accept();
            });
            card->dbgBarcodes->ExecuteGridAction(eacAdd);
            // Counts the barcode in the card's own list, before the card is stored: the answer No
            // must already have removed the row there.
            rowsAfter = 0;
            dataset::Query* q = card->dbgBarcodes->qr();
            for (int r = 0; r < q->recordCount(); ++r)
                if (q->cellValue(r, q->fieldIndex(QStringLiteral("BARCODE"))).toString() == QLatin1String("4820000000017"))
                    ++rowsAfter;
            card->accept();
        });
        EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(question.contains(QStringLiteral("Лимонад (Напої)"))) << question.toStdString();
        EXPECT_EQ(rowsAfter, yes ? 1 : 0);
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_BARCODES where GOODS_ID = 2406 and BARCODE = "
                                       "'4820000000017'"))
                      .toInt(),
                  yes ? 1 : 0);
    }
}

TEST_F(GoodsCatalogue, ABarcodeFindsNoGoodsItsGoodsOrTheUsersChoiceAmongSeveral)
{
    // The result is 0 for an unknown barcode and the ID when exactly one goods has it. Neither
    // case opens a dialog.
    EXPECT_EQ(FindGoodsByBarcode(QStringLiteral("123"), true), 0);
    EXPECT_EQ(FindGoodsByBarcode(QStringLiteral("4820000000024"), false), 2406);
    // A second goods now has this barcode, so the lookup can no longer decide alone and has to
    // show the picker.
    run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9001, 2406, '4820000000017')"));
    // Leaving the picker gives -1, which keeps a cancelled choice apart from the 0 of an unknown
    // barcode. OK takes the row the picker starts on, goods 2406.
    const struct {
        bool ok;
        std::int64_t expected;
    } cases[] = {{false, -1}, {true, 2406}};
    for (const auto& c : cases) {
        QStringList listed;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* picker = qobject_cast<TfGET_GOODS*>(w);
            ASSERT_TRUE(picker);
            dataset::Query* q = picker->frGetGoods->qr();
            for (int r = 0; r < q->recordCount(); ++r)
                listed << q->cellValue(r, q->fieldIndex(QStringLiteral("NAME"))).toString();
            if (c.ok)
                picker->accept();
            else
                picker->reject();
        });
        EXPECT_EQ(FindGoodsByBarcode(QStringLiteral("4820000000017"), false), c.expected);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(listed, (QStringList{QStringLiteral("Кава американо"), QStringLiteral("Лимонад")}));
    }
}

TEST_F(GoodsCatalogue, MarkedGoodsDroppedOnAGroupLeaveTheGoodsOfPriceListsWhereTheyAreOnNo)
{
    // This goods gets no price-list row, so it has to move whatever is answered about the price
    // lists.
    run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, IS_MODEL) values (9001, 5110, 'Пиріг', 0)"));
    for (const bool yes : {false, true}) {
        // Puts the goods and their price-list rows back where they started, since the round before
        // has moved some of them.
        run(QStringLiteral("update DIC_GOODS set GRP_ID = 5110 where ID in (5101, 2404, 9001)"));
        run(QStringLiteral("update DIC_PRICE_LIST set GRP_ID = 2401 where ID in (2401, 2404)"));
        m_form.reset();
        TfDIC_GOODS* f = open();
        selectNode(5110);
        TUDBGrid* grid = f->frMaster->GridDB();
        const QPoint first = grid->visualRect(grid->model()->index(0, 2)).center();
        // A press and release on a cell of the first row, so the grid has a clicked row as it
        // would have before a drag.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, first);
        // The three marks mix goods with price-list rows, 5101 and 2404, with one that has none.
        // That is why the answer No splits them.
        const TArVar marks{id(5101), id(2404), id(9001)};
        f->frMaster->setSelectedValueMem(&marks);
        int asked = 0;
        ModalScript script;
        script.then([](QWidget* w) { answer(w, "Yes"); }); // move to the group?
        script.then([&, yes](QWidget* w) {                  // with their price-list rows?
            ++asked;
            answer(w, yes ? "Yes" : "No");
        });
        f->frTree->Tree()->setCurrentItem(f->frTree->Tree()->itemOfId(5111));
        // The drop handler is called directly with the grid as the source, so no real drag is
        // needed. The position tells it the target node, 5111.
        f->frTree->treeOnDragDrop(grid, nodePoint(5111));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(asked, 1) << "asked once for all marked goods";
        // Yes moves the two goods of the price lists to 5111 as well; No leaves them in 5110.
        const qlonglong moved = yes ? 5111 : 5110;
        EXPECT_EQ(other(QStringLiteral("select GRP_ID from DIC_GOODS where ID = 9001")).toLongLong(), 5111);
        EXPECT_EQ(other(QStringLiteral("select GRP_ID from DIC_GOODS where ID = 5101")).toLongLong(), moved);
        EXPECT_EQ(other(QStringLiteral("select GRP_ID from DIC_GOODS where ID = 2404")).toLongLong(), moved);
        // The price-list rows follow the goods into the price group of the new goods group.
        EXPECT_EQ(other(QStringLiteral("select GRP_ID from DIC_PRICE_LIST where ID = 2404")).toLongLong(), yes ? 2402 : 2401);
        // The marks are cleared after the drop for either answer, so a second drop cannot move the
        // same goods by accident.
        EXPECT_EQ(f->frMaster->SelectedMarkCount(), 0);
    }
}

TEST_F(GoodsCatalogue, TheDefaultFolderIsTheOnlyOneOrTheKeptOneUntilItGetsASubFolder)
{
    // The units have their root folder only: it is the answer, no dialog, nothing kept.
    QVariant node;
    // The name is given in lower case on purpose of the check: the catalogue must be found all the
    // same.
    GetDefaultNode(QStringLiteral("dic_unit"), true, node);
    EXPECT_EQ(node.toLongLong(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_DEFAULT_NODES")).toInt(), 0);

    // With two folders besides the root there is no single answer, so the kept node 10 has to
    // decide. It has no sub-folder yet and is returned without a dialog.
    run(QStringLiteral("insert into DIC_TYPE_PRICE_GRP (ID, PARENT_ID, NAME) values (10, 0, 'Роздріб')"));
    run(QStringLiteral("insert into DIC_TYPE_PRICE_GRP (ID, PARENT_ID, NAME) values (11, 0, 'Опт')"));
    run(QStringLiteral("insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'DIC_TYPE_PRICE', 10)"));
    GetDefaultNode(QStringLiteral("DIC_TYPE_PRICE"), true, node);
    EXPECT_EQ(node.toLongLong(), 10);

    // Folder 10 got a sub-folder: the picker asks again, and the choice is kept when asked.
    run(QStringLiteral("insert into DIC_TYPE_PRICE_GRP (ID, PARENT_ID, NAME) values (12, 10, 'Акції')"));
    bool boxShown = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* picker = qobject_cast<TfGET_NODE*>(w);
        ASSERT_TRUE(picker);
        boxShown = picker->checkbox->isVisible();
        // The iterator also visits nested items, which is needed because folder 12 lies below
        // folder 10. The folder's ID is kept in the user data of the first column.
        for (QTreeWidgetItemIterator it(picker->Tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toLongLong() == 12)
                picker->Tree->setCurrentItem(*it);
        // The tick asks for the choice to be kept, and the query at the end then finds 12 in place
        // of the former 10.
        picker->checkbox->setChecked(true);
        picker->accept();
    });
    GetDefaultNode(QStringLiteral("DIC_TYPE_PRICE"), true, node);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(node.toLongLong(), 12);
    EXPECT_EQ(other(QStringLiteral("select NODE_ID from CFG_DEFAULT_NODES where USER_ID = 1 and DIC_ID = 'DIC_TYPE_PRICE'"))
                  .toLongLong(),
              12);
}

TEST_F(GoodsCatalogue, TheCatalogueShowsTheGoodsOfItsGroup)
{
    TfDIC_GOODS* f = open();
    selectNode(5111);
    // The rows are loaded in full first, so the count covers the whole group and not just a first
    // portion.
    f->frMaster->qr()->fetchAll();
    EXPECT_EQ(f->frMaster->RecordCount(), 3);
    // The picture goes to the system's temporary folder under a fixed name, so a later run
    // replaces it.
    EXPECT_TRUE(f->grab().save(QDir::temp().filePath(QStringLiteral("tarvik-goods-catalogue.png"))));
}

} // namespace
