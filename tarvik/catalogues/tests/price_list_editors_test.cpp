/*
 * Works the price list's row, room and group editors with clicks and keys, much as a user would,
 * and checks what is stored on OK and on cancel. A ModalScript handles the editor opened from the
 * price list, and onModalAbove handles a window opened over that editor; both must be set up
 * before the action that opens the window, since the action returns after it closes. Some checks
 * run while an editor is still open and read through m_other to see what is visible outside its
 * transaction.
 */
#include "tarvik/catalogues/price_list.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Saves a picture when TARVIK_RENDER_DIR names a folder, and does nothing when it is unset or
// empty.
void shot(QWidget* w, const QString& file)
{
    if (const QByteArray folder = qgetenv("TARVIK_RENDER_DIR"); !folder.isEmpty())
        w->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + file);
}

// A click on the page's tab, as the user changes pages.
void clickTab(QTabWidget* tabs, QWidget* page)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(page)).center());
}

// The text of a message window, answered with Enter.
QString answerMessage(QWidget* w)
{
    // A window without the label gives "?", so the comparison of messages fails with a readable
    // value.
    auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
    const QString text = label ? label->text() : QStringLiteral("?");
    QTest::keyClick(w, Qt::Key_Return);
    return text;
}

// Chooses the item of the given text in a value combo with the keyboard.
void chooseByKeys(QComboBox* combo, const QString& text)
{
    combo->setFocus();
    // End and then Home puts the combo on its first item wherever it stood. Down then moves one
    // item at a time, and the limit of count() steps ends the loop if the text is not there.
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Opens the price list on a chosen row, as often as a test needs it.
class PriceListEditors : public tarvik::test::DemoFormTest<TfDIC_PRICE_LIST> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // Fixed before a form opens, because the tests compare and choose texts written out
        // literally.
        m_dlg.LngID = 1;
    }
    // The price list on the row of the goods in the price group.
    TfDIC_PRICE_LIST* openOnRow(qlonglong group, qlonglong goods)
    {
        // The form of an earlier call is destroyed before the next one opens, so a test can call
        // this repeatedly.
        m_form.reset();
        TfDIC_PRICE_LIST* f = openForm(960, 600);
        EXPECT_TRUE(f->frTree->SelectNode(group));
        QTest::qWait(5);
        dataset::Query* q = f->frMaster->qr();
        // All rows are loaded first, so that locate can find one far down the list.
        q->fetchAll();
        // The search is by goods, as a listed item may have no price row yet. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(q->locate(QStringLiteral("GOODS_ID"), {id(goods)}));
        return f;
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
};

} // namespace

// Adds a room to goods that have no price row yet, first ending with cancel and then with OK, and
// reopens the row to read the room back.
TEST_F(PriceListEditors, AnEntryGroupsRowTakesItsRoomsStoringTheRowFirstAndCancelDropsBoth)
{
    const QString rows = QStringLiteral("select count(*) from DIC_PRICE_LIST where GRP_ID = 2400 and GOODS_ID = 5104");
    // Counts the room through its price row, so it also proves that the two are linked.
    const QString rooms =
        QStringLiteral("select count(*) from DIC_PRICE_LIST_ROOMS R join DIC_PRICE_LIST P on P.ID = R.PRICE_LIST_ID "
                       "where P.GRP_ID = 2400 and P.GOODS_ID = 5104 and R.ROOM_ID = 8042 and R.VISIT_TIME = 30");
    ASSERT_EQ(other(rows).toInt(), 0) << "bread stands in the hall menu without a price row";
    // Cancel goes first: it must leave nothing behind, so the OK pass starts from the same empty
    // state.
    for (const bool ok : {false, true}) {
        TfDIC_PRICE_LIST* f = openOnRow(2400, 5104);
        // The starting values are the opposite of the expected ones, so a skipped handler shows up
        // as a failure.
        bool roomsPage = false;
        bool firstPageOnOpen = false;
        bool copyOffered = true;
        bool roomKeptOpen = false;
        QStringList messages;
        int visitOfNewRoom = -1;
        int listed = -1;
        QString listedName;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_PRICE_LIST_EDITOR*>(w);
            ASSERT_TRUE(ed);
            roomsPage = ed->pcMain->isTabVisible(ed->pcMain->indexOf(ed->tsRooms));
            firstPageOnOpen = ed->pcMain->currentWidget() == ed->tsGeneral;
            clickTab(ed->pcMain, ed->tsRooms);
            copyOffered = ed->frRooms->acCopy->isVisible();
            onModalAbove(ed, [&](QWidget* rw) {
                auto* room = qobject_cast<TfDIC_PRICE_LIST_ROOMS_EDITOR*>(rw);
                ASSERT_TRUE(room);
                // Read before anything is typed: 12 is the preset of a new room.
                visitOfNewRoom = room->edVISIT_TIME->value();
                // OK without a room says so and keeps the editor open.
                onModalAbove(room, [&](QWidget* m) { messages << answerMessage(m); });
                room->accept();
                // accept has returned and the message is answered; a window that is still visible
                // means the OK was refused.
                roomKeptOpen = room->isVisible();
                chooseByKeys(room->cbROOM_ID, QStringLiteral("Літня тераса"));
                room->edVISIT_TIME->setFocus();
                // Selecting the old text makes the typed 30 replace the 12.
                room->edVISIT_TIME->selectAll();
                QTest::keyClicks(room->edVISIT_TIME, QStringLiteral("30"));
                shot(room, QStringLiteral("price_row_room_editor.png"));
                room->accept();
            });
            // Returns when the room editor has closed. A room needs the ID of its price row, so
            // the row is stored on the way.
            ed->frRooms->acAdd->trigger();
            listed = ed->frRooms->RecordCount();
            listedName = ed->frRooms->qr()->value(QStringLiteral("ROOM_NAME")).toString();
            shot(ed, QStringLiteral("price_row_rooms.png"));
            if (ok)
                ed->accept();
            else
                ed->reject();
        });
        f->frMaster->acEdit->trigger();
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(roomsPage);
        EXPECT_TRUE(firstPageOnOpen);
        EXPECT_FALSE(copyOffered);
        EXPECT_EQ(visitOfNewRoom, 12);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Оберіть приміщення")});
        EXPECT_TRUE(roomKeptOpen);
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(listedName, QStringLiteral("Літня тераса"));
        // After cancel both counts are 0, although the row had been stored inside the editor;
        // after OK both are 1.
        EXPECT_EQ(other(rows).toInt(), ok ? 1 : 0);
        EXPECT_EQ(other(rooms).toInt(), ok ? 1 : 0);
    }
    // Opened again, the row reads its room back.
    openOnRow(2400, 5104);
    int listed = -1;
    ModalScript again;
    again.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_PRICE_LIST_EDITOR*>(w);
        ASSERT_TRUE(ed);
        clickTab(ed->pcMain, ed->tsRooms);
        listed = ed->frRooms->RecordCount();
        ed->reject();
    });
    m_form->frMaster->acEdit->trigger();
    EXPECT_TRUE(again.done());
    EXPECT_EQ(listed, 1);
}

// The opposite case: in group 2401 the rooms page must be hidden. The salary page is checked as
// well, to show that the editor does display its other pages.
TEST_F(PriceListEditors, ARowOfAGroupThatSellsNoEntryHasNoRoomsPage)
{
    TfDIC_PRICE_LIST* f = openOnRow(2401, 2404);
    bool roomsPage = true;
    bool salaryPage = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_PRICE_LIST_EDITOR*>(w);
        ASSERT_TRUE(ed);
        roomsPage = ed->pcMain->isTabVisible(ed->pcMain->indexOf(ed->tsRooms));
        salaryPage = ed->pcMain->isTabVisible(ed->pcMain->indexOf(ed->tsSalary));
        shot(ed, QStringLiteral("price_row_editor.png"));
        ed->reject();
    });
    f->frMaster->acEdit->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(roomsPage);
    EXPECT_TRUE(salaryPage);
}

// Fills in a new group across two pages, picks its subdivision in a dialog and checks the stored
// record.
TEST_F(PriceListEditors, ANewGroupIsStoredOnLeavingItsFirstPageAndItsChosenSubdivisionBecomesTheAdditionalOne)
{
    m_form.reset();
    TfDIC_PRICE_LIST* f = openForm(960, 600);
    ASSERT_TRUE(f->frTree->SelectNode(2400));
    QTest::qWait(5);
    int pageWithName = -1;
    bool storedInItsTransaction = false;
    int seenOutside = -1;
    QVariant additional;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_PRICE_LIST_GRP_EDITOR*>(w);
        ASSERT_TRUE(ed);
        ed->edNAME->setFocus();
        QTest::keyClicks(ed->edNAME, QStringLiteral("Entry"));
        // Changing the page is the step that stores the group, so the name is typed before it.
        clickTab(ed->pcMain, ed->tsAddParams);
        pageWithName = ed->pcMain->currentIndex();
        // Leaving the first page stored the new group (and edits it on), still inside the
        // tree's transaction.
        storedInItsTransaction = ed->DataSource()->state() == dataset::State::Edit;
        // Still 0 through m_other, because the tree's transaction is not committed yet.
        seenOutside = other(QStringLiteral("select count(*) from DIC_PRICE_LIST_GRP where NAME = 'Entry'")).toInt();
        // Clicks near the left edge at half height, where the box to tick is, and not in the
        // middle of the widget.
        QTest::mouseClick(ed->cbIS_ENTER, Qt::LeftButton, {}, QPoint(6, ed->cbIS_ENTER->height() / 2));
        chooseByKeys(ed->cbIS_ON_TIMER, QStringLiteral("Minutes"));
        ed->edTIMER_ROUND_CNT->setFocus();
        ed->edTIMER_ROUND_CNT->selectAll();
        QTest::keyClicks(ed->edTIMER_ROUND_CNT, QStringLiteral("5"));
        shot(ed, QStringLiteral("price_group_add_params.png"));
        clickTab(ed->pcMain, ed->tsGeneral);
        onModalAbove(ed, [](QWidget* pw) {
            auto* picker = qobject_cast<TfDicEx*>(pw);
            ASSERT_TRUE(picker);
            // The comma expression waits between selecting the node and searching the row; if the
            // selection fails, both are skipped.
            const bool found = picker->frTree->SelectNode(0) &&
                               (QTest::qWait(5), picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(5102)}));
            EXPECT_TRUE(found);
            // The picker is closed in either case, so a failed search does not leave the test
            // waiting in an open window.
            if (found)
                picker->accept();
            else
                picker->reject();
        });
        ed->edSUBDIVISION_ID->Button()->click();
        // Just SUBDIVISION_ID was picked, so a value here was set by the editor, before anything
        // is accepted.
        additional = ed->DataSource()->value(QStringLiteral("FISCAL_SUBDIVISION_ID"));
        shot(ed, QStringLiteral("price_group_general.png"));
        ed->accept();
    });
    // The new group goes under the selected node, which is why PARENT_ID is 2400 below.
    EXPECT_TRUE(f->frTree->ExecuteTreeAction(eacAddSubNode));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(storedInItsTransaction);
    EXPECT_EQ(seenOutside, 0);
    EXPECT_EQ(pageWithName, 3);
    EXPECT_EQ(additional.toLongLong(), 5102);
    TParams stored;
    DBSelectRow(*m_other,
                QStringLiteral("select SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, IS_ENTER, IS_ON_TIMER, TIMER_ROUND_CNT, "
                               "PARENT_ID from DIC_PRICE_LIST_GRP where NAME = 'Entry'"),
                {}, stored);
    // The values below are read by position in the select list, so the row must have been found
    // with its six columns.
    ASSERT_EQ(stored.size(), 6);
    EXPECT_EQ(stored.value(0).toLongLong(), 5102);
    EXPECT_EQ(stored.value(1).toLongLong(), 5102);
    EXPECT_EQ(stored.value(2).toInt(), 1);
    // "Minutes" is stored as 2.
    EXPECT_EQ(stored.value(3).toInt(), 2);
    EXPECT_EQ(stored.value(4).toInt(), 5);
    EXPECT_EQ(stored.value(5).toLongLong(), 2400);
}
