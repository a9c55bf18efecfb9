// The catalogue of cleaning kinds offscreen on a fresh database: a new kind's defaults and
// its interval, the goods below a kind with the units of the goods picked, and the goods
// that follow the kind chosen above them.
#include "tarvik/hotel/cleaning_kinds.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionViewItem>

using namespace tarvik;
using namespace tarvik::test;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Opens the catalogue of kinds as an administrator; the last test drops that flag again to look at
// a user without rights.
class CleaningKinds : public DemoFormTest<TfDIC_CLEANING> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 1;
        setMainDialogs(&m_dlg);
        MainGridFrameSources().UserLngID = 1;
        CurrentSession().setIsAdmin(true);
    }
    void TearDown() override
    {
        CurrentSession().setIsAdmin(false);
        // Taken back before the base fixture is torn down, so no pointer to the dialogs is left
        // behind.
        setMainDialogs(nullptr);
        DemoFormTest::TearDown();
    }
    QString other(const QString& sql, const TParams& params = {})
    {
        return DBExecValue(*m_other, sql, params).toString();
    }
    static void ok(QWidget* w)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    }
    // The text a grid draws in the current row's column of the field.
    static QString shownText(uGeoGrid::TfrGrid* grid, const char* field)
    {
        // Looks the column up by its field name, since the position of a column in the grid is not
        // fixed here.
        for (int c = 0; c < grid->GridDB()->model()->columnCount(); ++c)
            if (grid->GridDB()->fieldNameOfColumn(c) == QLatin1String(field)) {
                QStyleOptionViewItem option;
                // The grid's own drawing handler fills in the option, so the text is what the user
                // reads and not the raw field. Record numbers count from 1 and model rows from 0:
                // record 1 is row 0.
                grid->GridOnDrawColumnCell(option, grid->GridDB()->model()->index(grid->qr()->recNo() - 1, c));
                return option.text;
            }
        // A text no cell is expected to hold, so a missing column shows up plainly in the failed
        // comparison.
        return QStringLiteral("no column");
    }
    // The item of a value chosen as the user does (the items are in the order of their values).
    static void choose(TUDBComboBoxEx* box, int value)
    {
        box->setCurrentIndex(value);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand. The index is set first, so that a handler reading the box finds the new item.
        emit box->activated(value);
    }
    // The goods picked in the goods catalogue through the editor's button.
    static void pickGoods(ModalScript& script, TfDIC_CLEANING_DT_EDITOR* ed, qlonglong folder, qlonglong goods)
    {
        // The step is registered before the click, because the click does not return until the
        // catalogue closes. Callers already inside a step of their own script pass a second script
        // for this nested window and check its done() afterwards.
        script.then([folder, goods](QWidget* w) {
            auto* catalogue = qobject_cast<TfDicEx*>(w);
            ASSERT_TRUE(catalogue);
            ASSERT_TRUE(catalogue->frTree->SelectNode(folder));
            ASSERT_TRUE(catalogue->frMaster->qr()->locate(QStringLiteral("ID"), {id(goods)}));
            catalogue->accept();
        });
        ed->edGOODS_ID->Button()->click();
    }
};

TEST_F(CleaningKinds, ANewKindIsActiveAndDailyAndAKindNotDuePeriodicallyKeepsNoInterval)
{
    TfDIC_CLEANING* f = openForm(1366, 768);
    // The new kind is filed under the folder selected here: 9680 comes back as GRP_ID in the
    // stored row.
    ASSERT_TRUE(f->frTree->SelectNode(9680));
    QTest::qWait(10);
    QString defaults, choices;
    bool hiddenAfterChoice = false, shownAgain = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_CLEANING_EDITOR*>(w);
        ASSERT_TRUE(ed);
        dataset::Query* q = ed->DataSource();
        // Reads as active, interval type, interval and whether the interval field is visible. The
        // expected "1 0 1 1" is an active kind of type 0, due every 1 day, with the field shown.
        defaults = q->value(QStringLiteral("IS_ACTIVE")).toString() + u' ' +
                   q->value(QStringLiteral("INTERVAL_TYPE_ID")).toString() + u' ' +
                   q->value(QStringLiteral("INTERVAL")).toString() + u' ' + QString::number(ed->edINTERVAL->isVisible());
        // The position of an item is also its stored value, which choose() relies on, so the order
        // of the texts is checked and not just their presence: 0 during the stay, 1 on arrival, 2
        // on departure, 3 by hand.
        for (int i = 0; i < ed->cbINTERVAL_TYPE_ID->count(); ++i)
            choices += ed->cbINTERVAL_TYPE_ID->itemText(i) + u';';
        q->setValue(QStringLiteral("NAME"), QStringLiteral("Вологе прибирання"));
        q->setValue(QStringLiteral("CATEG_ID"), id(8460));
        EXPECT_EQ(ed->edCATEG_ID->LookupResult(), QStringLiteral("Стандарт"));
        ed->edINTERVAL->setFocus();
        // Selecting the default first makes the typed 5 replace it; otherwise the digits would be
        // joined to the 1.
        ed->edINTERVAL->selectAll();
        QTest::keyClicks(ed->edINTERVAL, QStringLiteral("5"));
        // Moving the focus away ends the typing in the interval field before the type is changed.
        ed->edNAME->setFocus();
        // Due at check-out: no interval; back to periodically: the interval shows again.
        choose(ed->cbINTERVAL_TYPE_ID, 0);
        shownAgain = ed->edINTERVAL->isVisible();
        // The editor is saved with type 2 chosen, so the interval of 5 typed above must not reach
        // the table.
        choose(ed->cbINTERVAL_TYPE_ID, 2);
        // The label has to go together with its field, or a caption would be left standing alone.
        hiddenAfterChoice = !ed->edINTERVAL->isVisible() && !ed->lINTERVAL->isVisible();
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/cleaning_kind_editor.png"));
        ok(ed);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(defaults, QStringLiteral("1 0 1 1"));
    EXPECT_EQ(choices, QStringLiteral("Під час проживання;При заїзді;При виїзді;Вручну;"));
    EXPECT_TRUE(shownAgain);
    EXPECT_TRUE(hiddenAfterChoice);
    // The added row is the current one, so its id is taken here, and the two edits below open the
    // same kind.
    const qlonglong kind = f->frMaster->ID();
    // The tail "2 0 1" is type 2, interval 0 in spite of the 5 typed, and active. The 9680 and
    // 8460 before it are the folder and the room category.
    EXPECT_EQ(other(QStringLiteral("select NAME || ' ' || GRP_ID || ' ' || CATEG_ID || ' ' || INTERVAL_TYPE_ID || ' ' "
                                   "|| INTERVAL || ' ' || IS_ACTIVE from DIC_CLEANING where ID = ?"),
                    {id(kind)}),
              QStringLiteral("Вологе прибирання 9680 8460 2 0 1"));

    // Typed 5 for a kind due by hand: still stored as 0; a periodic kind keeps its days.
    ModalScript edit;
    // The kind was stored with type 2, so the interval starts out hidden and appears once type 0
    // is chosen.
    edit.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_CLEANING_EDITOR*>(w);
        ASSERT_TRUE(ed);
        EXPECT_FALSE(ed->edINTERVAL->isVisible());
        choose(ed->cbINTERVAL_TYPE_ID, 0);
        EXPECT_TRUE(ed->edINTERVAL->isVisible());
        // Set while type 0 allows an interval, then left behind by the change to type 3. It has to
        // be dropped on saving even though it was valid when entered.
        ed->DataSource()->setValue(QStringLiteral("INTERVAL"), 5);
        choose(ed->cbINTERVAL_TYPE_ID, 3);
        ok(ed);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(edit.done());
    EXPECT_EQ(other(QStringLiteral("select INTERVAL_TYPE_ID || ' ' || INTERVAL from DIC_CLEANING where ID = ?"), {id(kind)}),
              QStringLiteral("3 0"));
    ModalScript daily;
    daily.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_CLEANING_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The counterpart of the edit before: with type 0 the 4 entered is stored, which shows
        // that the interval is cleared because of the type and not on each save.
        choose(ed->cbINTERVAL_TYPE_ID, 0);
        ed->DataSource()->setValue(QStringLiteral("INTERVAL"), 4);
        ok(ed);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(daily.done());
    EXPECT_EQ(other(QStringLiteral("select INTERVAL_TYPE_ID || ' ' || INTERVAL from DIC_CLEANING where ID = ?"), {id(kind)}),
              QStringLiteral("0 4"));
}

TEST_F(CleaningKinds, TheGoodsOfAKindFollowTheKindAndTakeTheUnitsOfTheGoodsPicked)
{
    // Goods of the test's own with two units of their own besides the demo's soap.
    run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (96800, 9680, 'Рідке мило', 5601)"));
    // The goods have 5601 as their main unit and 9191 as a further one at 0.001 of it. The editor
    // below lists them as кг and г. Both rows go in before the form is opened.
    run(QStringLiteral("insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (96800, 96800, 9191, 0.001)"));
    TfDIC_CLEANING* f = openForm(1366, 768);
    ASSERT_TRUE(f->frTree->SelectNode(9680));
    QTest::qWait(10);
    dataset::Query* kinds = f->frMaster->qr();
    ASSERT_TRUE(kinds->locate(QStringLiteral("ID"), {id(9680)}));
    // The detail grid follows the master through the event loop. Without this pause the count
    // below could still belong to the row that was current before.
    QTest::qWait(10);
    EXPECT_EQ(f->frDetail->RecordCount(), 2);
    // The row holds a number for the type; the grid must draw its words.
    EXPECT_EQ(shownText(f->frMaster, "INTERVAL_TYPE"), QStringLiteral("При виїзді"));
    ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("GOODS_ID"), {id(9682)}));
    EXPECT_EQ(shownText(f->frDetail, "WRITE_OFF_TYPE"), QStringLiteral("На особу"));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/cleaning_kinds.png"));
    ASSERT_TRUE(kinds->locate(QStringLiteral("ID"), {id(9681)}));
    QTest::qWait(10);
    // Asserted, because the next check reads the current detail row and needs one to be there.
    ASSERT_EQ(f->frDetail->RecordCount(), 1);
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("GOODS_NAME")).toString(),
              QStringLiteral("Комплект постільної білизни"));
    EXPECT_TRUE(f->frDetail->acAdd->isEnabled());

    QString defaults, firstUnits, units;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_CLEANING_DT_EDITOR*>(w);
        ASSERT_TRUE(ed);
        dataset::Query* q = ed->DataSource();
        // Expects "1 0 На прибирання": a quantity of 1 and write-off type 0, with the box already
        // showing the words for that type.
        defaults = q->value(QStringLiteral("CNT")).toString() + u' ' + q->value(QStringLiteral("WRITE_OFF_TYPE_ID")).toString() +
                   u' ' + ed->cbWRITE_OFF_TYPE_ID->currentText();
        // The outer script is in the middle of this step, so the goods catalogue gets a script of
        // its own.
        ModalScript soap;
        pickGoods(soap, ed, 9680, 9682);
        EXPECT_TRUE(soap.done());
        for (int i = 0; i < ed->edUNIT_ID->count(); ++i)
            firstUnits += ed->edUNIT_ID->itemText(i) + u';';
        // Another goods: its own units, the first of them chosen.
        ModalScript liquid;
        // The second choice must replace the list of units, not add to it: "шт;" becomes "кг;г;"
        // with no шт left over.
        pickGoods(liquid, ed, 9680, 96800);
        EXPECT_TRUE(liquid.done());
        for (int i = 0; i < ed->edUNIT_ID->count(); ++i)
            units += ed->edUNIT_ID->itemText(i) + u';';
        // The unit stored follows the goods as well. It is 5601, the first in the new list, and
        // not the unit of the soap picked before.
        EXPECT_EQ(q->value(QStringLiteral("UNIT_ID")).toLongLong(), 5601);
        // findText matches the whole text by default, so "г" does not stop at "кг". It gives -1
        // when nothing matches, hence the assertion before the index is used.
        const int grams = ed->edUNIT_ID->findText(QStringLiteral("г"));
        ASSERT_GE(grams, 0);
        ed->edUNIT_ID->setCurrentIndex(grams);
        // Done by hand as in choose(), which does not fit here: the position in the list is 1,
        // while the value stored is the unit's id 9191.
        emit ed->edUNIT_ID->activated(grams);
        q->setValue(QStringLiteral("CNT"), 30.5);
        choose(ed->cbWRITE_OFF_TYPE_ID, 1);
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/cleaning_goods_editor.png"));
        ok(ed);
    });
    // The line is added while kind 9681 is current in the master, and that kind becomes its HD_ID.
    ASSERT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(defaults, QStringLiteral("1 0 На прибирання"));
    EXPECT_EQ(firstUnits, QStringLiteral("шт;"));
    EXPECT_EQ(units, QStringLiteral("кг;г;"));
    // The one line counted above plus the new one.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_CLEANING_DT where HD_ID = 9681")), QStringLiteral("2"));
    // The quantity comes back with six decimals, so 30.5 reads as 30.500000. Before it stands the
    // unit chosen by hand, after it write-off type 1.
    EXPECT_EQ(other(QStringLiteral("select UNIT_ID || ' ' || CNT || ' ' || WRITE_OFF_TYPE_ID from DIC_CLEANING_DT "
                                   "where HD_ID = 9681 and GOODS_ID = 96800")),
              QStringLiteral("9191 30.500000 1"));
}

TEST_F(CleaningKinds, TheGoodsOfAKindChangeOnlyWhereTheKindMay)
{
    // The waiter holds no right on the catalogue: he sees the goods and changes none.
    CurrentSession().setIsAdmin(false);
    // SetUp made the session an administrator. That is switched off first, so the rights that
    // count are those of user 2, and both happen before the form is opened.
    loginAs(2);
    TfDIC_CLEANING* f = openForm(1366, 768);
    ASSERT_TRUE(f->frTree->SelectNode(9680));
    QTest::qWait(10);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9680)}));
    QTest::qWait(10);
    // Missing rights must not hide anything: both lines of the kind are still listed.
    EXPECT_EQ(f->frDetail->RecordCount(), 2);
    EXPECT_FALSE(f->frMaster->acEdit->isEnabled());
    // The lines are tied to the right on the kind itself, so adding, editing and deleting are all
    // off along with the master's edit. The object name in the message tells which action failed.
    for (QAction* a : {f->frDetail->acAdd, f->frDetail->acEdit, f->frDetail->acDel})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_CLEANING_DT where HD_ID = 9680")), QStringLiteral("2"));
}

} // namespace
