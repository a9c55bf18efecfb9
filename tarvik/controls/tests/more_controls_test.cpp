/*
 * Drives data-bound and standalone editors with real key, mouse and focus events and checks what
 * reaches the dataset. The bound controls share one T_GRID row through m_q: each is given the data
 * source and then a field name, shows the field's value, and writes edits back to the row. The
 * date editor needs no database, while the lookup tree reads its own table through a connection
 * and a transaction.
 */
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/uCALC.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "test/support/modal.h"
#include "tarvik/controls/tests/editable_row.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// The row is chosen to serve several tests: GRP_ID 951 points at the row's own ID, so a lookup in
// T_GRID finds 'Lookup me'. COLOR is null for the colour box, and NUM and PRICE give the
// calculator test one whole and one fractional field.
class MoreControlsTest : public tarvik::test::EditableRowTest {
protected:
    void SetUp() override
    {
        open(QStringLiteral("insert into T_GRID (ID, NAME, NUM, PRICE, COLOR, GRP_ID) "
                            "values (951, 'Lookup me', 3, 1.5, null, 951)"),
             QStringLiteral("select ID, NAME, NUM, PRICE, COLOR, GRP_ID from T_GRID where ID = 951"),
             QStringLiteral("update T_GRID set NUM = :NUM, COLOR = :COLOR, GRP_ID = :GRP_ID where ID = :OLD_ID"),
             QStringLiteral("T_GRID"), 951);
    }
};

}  // namespace

TEST_F(MoreControlsTest, LookupComboShowsTheResultAndItsClearButtonWritesNull)
{
    TUDBLookupCombo combo;
    combo.LookupTable = QStringLiteral("T_GRID");
    combo.LookupResultField = QStringLiteral("NAME");
    combo.SetDataSource(m_q.get());
    combo.SetDataField(QStringLiteral("GRP_ID"));
    EXPECT_EQ(combo.text(), QStringLiteral("Lookup me"));
    // Flag is true while the text is the one looked up, and typing turns it false.
    EXPECT_TRUE(combo.Flag());
    combo.show();
    combo.setFocus();
    QTest::keyClicks(&combo, QStringLiteral("typed"));
    EXPECT_FALSE(combo.Flag());
    // The event is sent by hand, so the check does not depend on the window system really moving
    // the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&combo, &out);  // leaving: typed text never stays
    EXPECT_EQ(combo.text(), QStringLiteral("Lookup me"));

    int cleared = 0;
    combo.OnClearBtnClick = [&] { ++cleared; };
    // Taken before the click, so the comparison below covers both the clearing and the focus loss
    // after it.
    const int lookups = combo.lookups();
    QTest::mouseClick(combo.ClearButton(), Qt::LeftButton);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(m_q->field(QStringLiteral("GRP_ID")).isNull());
    EXPECT_EQ(combo.text(), QString());
    QApplication::sendEvent(&combo, &out);
    EXPECT_EQ(combo.lookups(), lookups);  // a Null id is never looked up

    // An unknown table gives an empty text, not an error.
    combo.LookupTable = QStringLiteral("NO_SUCH_TABLE");
    // The new value makes the combo look up again, now in the unknown table.
    m_q->setValue(QStringLiteral("GRP_ID"), 951);
    EXPECT_EQ(combo.text(), QString());
}

TEST_F(MoreControlsTest, ColorBoxShowsWhiteForNullAndWritesAtOnce)
{
    TUDBColorBox box;
    box.SetDataSource(m_q.get());
    box.SetDataField(QStringLiteral("COLOR"));
    EXPECT_EQ(box.Selected(), 0xFFFFFF);
    m_q->edit();
    box.show();
    // Choosing an index in code does not emit activated, which Qt reserves for a choice by the
    // user. The test emits it itself, and the colour must then be in the dataset without any loss
    // of focus.
    box.setCurrentIndex(box.findData(0x0000FF));
    emit box.activated(box.currentIndex());
    EXPECT_EQ(m_q->value(QStringLiteral("COLOR")).toInt(), 0x0000FF);

    // A colour outside the list is named red first: the value 0x336699 (blue 0x33, green
    // 0x66, red 0x99) is #996633.
    box.SetSelected(0x336699);
    EXPECT_EQ(box.currentText(), QStringLiteral("#996633"));
    EXPECT_EQ(box.Selected(), 0x336699);
}

TEST_F(MoreControlsTest, F2OpensTheCalculatorOnlyForFractionalFields)
{
    int opened = 0;
    for (const char* field : {"NUM", "PRICE"}) {
        TUDBEdit edit;
        edit.SetDataSource(m_q.get());
        edit.SetDataField(QString::fromLatin1(field));
        edit.show();
        edit.setFocus();
        // The calculator opens inside the key press, or not at all.
        QPointer<QTimer> calculator = tarvik::test::onModalOf<QWidget>([&](QWidget* w) {
            // Counts over both passes of the loop, so the final 1 proves that NUM opened nothing.
            ++opened;
            auto* calc = qobject_cast<TfCALC*>(w);
            ASSERT_NE(calc, nullptr);
            // The calculator starts from the field's current value, and the accepted 2.25 goes
            // back into the edit.
            EXPECT_EQ(calc->edNum->text(), QStringLiteral("1.5"));
            calc->edNum->setText(QStringLiteral("2.25"));
            calc->accept();
        });
        QTest::keyClick(&edit, Qt::Key_F2);
        // For NUM the hook has not fired and would otherwise wait for a later modal window. If the
        // timer is already gone, the QPointer is null and the delete does nothing.
        delete calculator.data();
        if (QString::fromLatin1(field) == QLatin1String("PRICE")) {
            EXPECT_EQ(edit.text(), QStringLiteral("2.25"));
            EXPECT_EQ(m_q->state(), dataset::State::Edit);
        }
        // Drops the edit, so that the row is unchanged for the next pass and PRICE is not stored.
        m_q->cancel();
    }
    EXPECT_EQ(opened, 1);
}

TEST(DateEditors, KindKeepsOrDropsTheTimeAndCtrlDClears)
{
    TUDateTimeEditor ed;
    EXPECT_EQ(ed.width(), 186);
    EXPECT_TRUE(ed.Value().isNull());
    const QDateTime v(QDate(2026, 5, 1), QTime(14, 30, 5), Qt::UTC);
    ed.SetKind(TdtKind::dtDateTime);
    ed.SetValue(v);
    EXPECT_EQ(ed.Value().toDateTime(), v);
    // Switching to a date-only kind cuts the value already held: 14:30:05 becomes 00:00 of the
    // same day, still in UTC.
    ed.SetKind(TdtKind::dtDate);
    EXPECT_EQ(ed.Value().toDateTime(), QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC));
    ed.show();
    QTest::keyClick(&ed, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(ed.Value().isNull());
}

TEST_F(MoreControlsTest, LookupTreeFindsRowsByIdOnceRead)
{
    m_db.firstRow(QStringLiteral("insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (961, null, 'Drinks')"));
    // Juice is a child of Drinks, so finding 962 means searching below the top level.
    m_db.firstRow(QStringLiteral("insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (962, 961, 'Juice')"));
    TULookupTree tree;
    int changes = 0;
    tree.OnValueChanged = [&] { ++changes; };
    tree.SetTableName(QStringLiteral("DIC_GOODS_GRP"));
    EXPECT_FALSE(tree.Value().isValid());  // not read yet
    // With no connection there are no rows to find the id in, so the call raises no event.
    tree.SetValue(962);
    EXPECT_EQ(changes, 0);
    fbsql::Transaction read(*m_conn, fbsql::TransactionSet::Read);
    tree.SetDB(m_conn.get());
    tree.SetTransaction(&read);
    tree.SetValue(962);
    EXPECT_EQ(tree.Value().toLongLong(), 962);
    EXPECT_EQ(tree.Text(), QStringLiteral("Juice"));
    EXPECT_EQ(changes, 1);
    tree.SetValue(999);  // no such row: nothing changes, no event
    EXPECT_EQ(tree.Value().toLongLong(), 962);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tree.Editor()->currentText(), QStringLiteral("Juice"));
    EXPECT_EQ(tree.height(), tree.Editor()->sizeHint().height());

    // The user picks the parent row in the dropped-down tree: the value follows.
    tree.resize(240, tree.height());
    tree.show();
    tree.Editor()->showPopup();
    QTreeView* view = tree.Editor()->tree();
    // The row id is kept under Qt::UserRole. The recursive flag makes the search cover child rows
    // too, and it stops at the first match.
    const QModelIndexList drinks =
        view->model()->match(view->model()->index(0, 0), Qt::UserRole, 961, 1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(drinks.size(), 1);
    // The row has to be scrolled into view first, else its rectangle could lie outside the
    // viewport and the click would miss it.
    view->scrollTo(drinks.first());
    const QPoint at = view->visualRect(drinks.first()).center();
    // Item views take mouse input on their viewport, and visualRect is in viewport coordinates, so
    // both events go there.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(tree.Value().toLongLong(), 961);
    EXPECT_EQ(tree.Text(), QStringLiteral("Drinks"));
    EXPECT_EQ(tree.Editor()->currentText(), QStringLiteral("Drinks"));
    EXPECT_EQ(changes, 2);

    // Read again, the set stands on its first row.
    tree.Reopen();
    EXPECT_TRUE(tree.Value().isValid());
    EXPECT_EQ(tree.Text(), tree.Editor()->model()->index(0, 0).data().toString());
}
