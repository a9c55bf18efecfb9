/*
 * Checks the bound check box, edit, radio group, combo and calculator controls against one row of
 * T_GRID, and the calculator popup and value combo also on their own. A bound case links controls
 * to fields of the query m_q, acts by key, click or call, and compares the display with the field
 * and with what storedAfterPost reads back. User input may start an edit by itself, whereas a
 * value set from code leaves a browsing record alone. The calculator cases carry their state from
 * step to step, so their order matters.
 */
#include "tarvik/controls/calc_popup.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/controls/value_compare.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/controls/tests/editable_row.h"

#include "common/util/text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace tarvik;

namespace {

// One editable row of the grid fixture table.
class ControlsDbTest : public tarvik::test::EditableRowTest {
protected:
    // The starting values matter to the cases: IS_ACTIVE is 5 to show that any number above zero
    // counts as checked, PRICE is 2 for the limit sums, NUM is 0, and GRP_ID is left out and so
    // starts as Null.
    void SetUp() override
    {
        open(QStringLiteral("insert into T_GRID (ID, NAME, IS_ACTIVE, PRICE, NUM) values (901, 'yes', 5, 2, 0)"),
             QStringLiteral("select ID, NAME, IS_ACTIVE, PRICE, NUM, GRP_ID from T_GRID where ID = 901"),
             QStringLiteral("update T_GRID set NAME = :NAME, IS_ACTIVE = :IS_ACTIVE, PRICE = :PRICE, NUM = :NUM, "
                            "GRP_ID = :GRP_ID where ID = :OLD_ID"),
             QStringLiteral("T_GRID"), 901);
        // The unit combo and FillComboFromSQL are given no connection of their own, so the
        // fixture's connection is made the main one.
        setMainConnection(m_conn.get());
    }
    // The main connection is a plain pointer to an object of this fixture, so it is cleared before
    // that object is destroyed.
    void TearDown() override { setMainConnection(nullptr); }
};

}  // namespace

// Each click moves one step through checked, grayed, unchecked and checked again, the reverse of
// Qt's own three-state order, and the field receives Null, 0 and 1 in turn. The 5 shown as checked
// at first is not restored; checking writes 1.
TEST_F(ControlsDbTest, CheckBoxOnASmallIntegerShowsAboveZeroAndWritesOneZeroAndNull)
{
    TUDBCheckBox box;
    box.SetAllowGrayed(true);
    box.SetDataSource(m_q.get());
    box.SetDataField(QStringLiteral("IS_ACTIVE"));
    box.show();
    EXPECT_EQ(box.checkState(), Qt::Checked);  // the field holds 5

    QTest::mouseClick(&box, Qt::LeftButton);  // checked -> grayed, and the record is edited
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(storedAfterPost("IS_ACTIVE").isNull());

    // No edit is opened here: the post left the record browsing, and the click itself starts the
    // next edit.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(storedAfterPost("IS_ACTIVE").toInt(), 0);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(storedAfterPost("IS_ACTIVE").toInt(), 1);

    // A read-only box refuses the toggle and leaves the record browsing.
    box.SetReadOnly(true);
    // The box is checked from the last step. A click that got through would gray it and put the
    // record into edit state.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    EXPECT_EQ(m_q->state(), dataset::State::Browse);
}

// Each list of entries is split at the semicolons and compared without regard to case. A text
// found in neither list, such as "maybe", shows as grayed.
TEST_F(ControlsDbTest, CheckBoxOnAStringFieldUsesTheSemicolonEntries)
{
    TUDBCheckBox box;
    box.SetValueChecked(QStringLiteral("Y;yes"));
    box.SetValueUnchecked(QStringLiteral("N;no"));
    box.SetDataSource(m_q.get());
    box.SetDataField(QStringLiteral("NAME"));
    struct Case {
        const char* text;
        Qt::CheckState shown;
    };
    const Case cases[] = {{"yes", Qt::Checked}, {"YES", Qt::Checked}, {"y", Qt::Checked},
                          {"No", Qt::Unchecked}, {"maybe", Qt::PartiallyChecked}};
    for (const Case& c : cases) {
        m_q->edit();
        m_q->setValue(QStringLiteral("NAME"), QString::fromLatin1(c.text));
        EXPECT_EQ(box.checkState(), c.shown) << c.text;
        // Takes the value back, so each case starts from the stored row.
        m_q->cancel();
    }
    box.show();
    m_q->edit();
    m_q->setValue(QStringLiteral("NAME"), QStringLiteral("no"));
    // The field holds "no", so the click checks the box and stores "Y". Grayed is not allowed
    // here, which is why the next click goes straight to unchecked and stores "N".
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(storedAfterPost("NAME").toString(), QStringLiteral("Y"));  // the first entry
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(storedAfterPost("NAME").toString(), QStringLiteral("N"));
}

// While the record is browsing the edit is read-only for Qt, yet a typed character opens the
// record and is then entered. After the post it is read-only again.
TEST_F(ControlsDbTest, EditIsEditableOnlyWhileTheRecordIsEditedAndWritesItsText)
{
    TUDBEdit edit;
    edit.SetDataSource(m_q.get());
    edit.SetDataField(QStringLiteral("NAME"));
    edit.show();
    edit.setFocus();
    EXPECT_EQ(edit.text(), QStringLiteral("yes"));
    EXPECT_EQ(edit.maxLength(), 100);
    EXPECT_TRUE(edit.isReadOnly());
    // Moves the cursor to the end and drops any selection; otherwise the typed characters could
    // replace "yes" instead of following it.
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("!!"));  // a character starts editing
    EXPECT_EQ(m_q->state(), dataset::State::Edit);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(storedAfterPost("NAME").toString(), QStringLiteral("yes!!"));
    EXPECT_TRUE(edit.isReadOnly());

    QTest::keyClicks(&edit, QStringLiteral("x"));
    // The x has started a new edit, and Escape brings back the text of the field, including the
    // "!!" stored before.
    QTest::keyClick(&edit, Qt::Key_Escape);  // back to the field
    EXPECT_EQ(edit.text(), QStringLiteral("yes!!"));

    // Taken before the edit becomes read-only, so the last check proves that the colour really
    // changed.
    const QColor before = edit.palette().color(QPalette::Base);
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.palette().color(QPalette::Base), ReadOnlyControlColor());
    EXPECT_NE(before, ReadOnlyControlColor());
}

// The edit takes its length limit, alignment and accepted characters from the bound field and has
// to renew them when the field changes. A length set by the form takes precedence over that of the
// field.
TEST_F(ControlsDbTest, EditFollowsItsFieldsLengthAlignmentAndCharacters)
{
    TUDBEdit edit;
    edit.SetDataSource(m_q.get());
    edit.SetDataField(QStringLiteral("NAME"));
    edit.show();
    edit.setFocus();
    EXPECT_EQ(edit.maxLength(), 100);
    EXPECT_TRUE(edit.alignment() & Qt::AlignLeft);

    // Another field: the length taken from the string field is dropped, numbers go right.
    edit.SetDataField(QStringLiteral("NUM"));
    // 32767 is the default maximum length of a QLineEdit, so the limit of 100 taken from NAME is
    // gone.
    EXPECT_EQ(edit.maxLength(), 32767);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    // A length of the form's own choice stays.
    edit.setMaxLength(5);
    edit.SetDataField(QStringLiteral("NAME"));
    EXPECT_EQ(edit.maxLength(), 5);
    edit.SetDataField(QStringLiteral("NUM"));

    // Characters the number field cannot hold are refused without editing the record.
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_EQ(m_q->state(), dataset::State::Browse);
    // Typing goes on behind the "0" already there: the 4 opens the record, the a is refused and
    // the 2 is added. The result is "042", stored as 42.
    QTest::keyClicks(&edit, QStringLiteral("4a2"));
    EXPECT_EQ(edit.text(), QStringLiteral("042"));
    EXPECT_EQ(storedAfterPost("NUM").toInt(), 42);

    // An integer field takes digits and signs. A numeric field adds both separators and the
    // exponent letter, while a string field takes every character tried here.
    const struct {
        dataset::FieldType type;
        const char* takes;
        const char* refuses;
    } chars[] = {{dataset::FieldType::Integer, "0123456789+-", ".,eE x"},
                 {dataset::FieldType::Numeric, "09+-.,eE", "x /"},
                 {dataset::FieldType::String, "x /.9", ""}};
    for (const auto& c : chars) {
        for (char ch : std::string(c.takes))
            EXPECT_TRUE(TUDBEdit::FieldAcceptsChar(c.type, QLatin1Char(ch))) << ch;
        for (char ch : std::string(c.refuses))
            EXPECT_FALSE(TUDBEdit::FieldAcceptsChar(c.type, QLatin1Char(ch))) << ch;
    }

    // An input mask the text does not fill keeps the value out of the field.
    edit.SetDataField(QStringLiteral("NAME"));
    edit.setInputMask(QStringLiteral("99-99"));
    edit.home(false);
    QTest::keyClicks(&edit, QStringLiteral("1"));
    // The mask asks for four digits and holds one, so the post fails. The record stays in edit
    // state, and the next keys complete the same text.
    EXPECT_THROW(m_q->post(), std::invalid_argument);
    QTest::keyClicks(&edit, QStringLiteral("234"));
    EXPECT_EQ(storedAfterPost("NAME").toString(), QStringLiteral("12-34"));
}

// Both controls map the number in NUM to an item index but follow the record differently: the
// group waits until the record is edited, while the combo takes over the value as soon as it is
// bound.
TEST_F(ControlsDbTest, RadioGroupAndIndexComboFollowTheRecordByTheirOwnRules)
{
    TUDBRadioGroup group;
    group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group.SetDataSource(m_q.get());
    group.SetDataField(QStringLiteral("NUM"));  // 0
    int clicks = 0;
    group.OnClick = [&clicks] { ++clicks; };
    EXPECT_EQ(group.ItemIndex(), -1);  // a browsing record does not move the selection

    TUDBComboBox combo;
    combo.addItems({QStringLiteral("x"), QStringLiteral("y")});
    int dataChanges = 0;
    combo.OnDataChange = [&dataChanges] { ++dataChanges; };
    combo.SetDataSource(m_q.get());
    combo.SetDataField(QStringLiteral("NUM"));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(dataChanges, 1);

    m_q->edit();
    EXPECT_EQ(group.ItemIndex(), 0);
    // The group has the items 0 to 2 and the combo 0 and 1. The value 2 therefore moves the group
    // alone, 7 moves neither, 1 moves both, and Null clears both to -1.
    const struct {
        QVariant value;
        int groupIndex;
        int comboIndex;
    } steps[] = {{2, 2, 0}, {7, 2, 0}, {1, 1, 1}, {QVariant(), -1, -1}};
    for (const auto& s : steps) {
        const int before = dataChanges;
        m_q->setValue(QStringLiteral("NUM"), s.value);
        EXPECT_EQ(group.ItemIndex(), s.groupIndex) << s.value.toString().toStdString();
        EXPECT_EQ(combo.currentIndex(), s.comboIndex) << s.value.toString().toStdString();
        // A value the combo has no item for moves nothing and tells nothing.
        EXPECT_EQ(dataChanges, before + (s.value.isNull() || s.value.toInt() < 2 ? 1 : 0));
    }

    // The user's pick is written at once, and the combo's own write is not told back.
    const int before = dataChanges;
    // Setting the index from code does not raise activated, so the signal is sent by hand to stand
    // for a pick by the user.
    Q_EMIT combo.activated(1);
    EXPECT_EQ(m_q->value(QStringLiteral("NUM")).toInt(), 1);
    EXPECT_EQ(dataChanges, before);
    EXPECT_TRUE(combo.FirstTime());
    // The combo's write changed the field, and the group follows it through the shared query.
    EXPECT_EQ(group.ItemIndex(), 1);

    // A click on the group: its handler first, then the field at once.
    group.show();
    auto* third = group.findChildren<QRadioButton*>().value(2);
    ASSERT_NE(third, nullptr);
    // A radio button reacts only on its circle and label, so the click goes to the left end, not
    // to the middle of a possibly wide button.
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(5, third->height() / 2));
    EXPECT_EQ(clicks, 1);
    // The field already holds the new index before the post; the next line checks that it also
    // reaches the table.
    EXPECT_EQ(m_q->value(QStringLiteral("NUM")).toInt(), 2);
    EXPECT_EQ(storedAfterPost("NUM").toInt(), 2);
}

// AddLink ties a quantity, a price and a sum with a maximum. Each key is judged by the value it
// would produce, and a key that takes the product over the maximum is dropped while the earlier
// digits stay.
TEST_F(ControlsDbTest, QuantityDigitsThatPushTheLinkedSumOverItsMaximumAreIgnored)
{
    TUDBCalcEdit qty, price, sum;
    qty.SetDataSource(m_q.get());
    qty.SetDataField(QStringLiteral("NUM"));
    price.SetDataSource(m_q.get());
    price.SetDataField(QStringLiteral("PRICE"));
    // The maximum itself is still allowed: 500 x 2 gives exactly 1000 and is accepted.
    sum.SetMaxValue(1000);
    qty.AddLink(&price, &sum);
    qty.show();
    qty.setFocus();
    EXPECT_EQ(price.text(), QStringLiteral("2.00"));
    // Empties the edit first, so the digits form a new number and do not extend the 0 from the
    // field.
    qty.clear();
    QTest::keyClicks(&qty, QStringLiteral("5009"));  // 50 x 2 fits, 500 x 2 = 1000 fits, 5000 x 2 does not
    EXPECT_EQ(qty.text(), QStringLiteral("500"));
    EXPECT_EQ(m_q->state(), dataset::State::Edit);
    // The link works both ways: the price cannot grow so that 500 x price passes 1000.
    price.show();
    price.setFocus();
    price.selectAll();
    // With the text selected, the 3 would replace the whole price and give 500 x 3 = 1500, so the
    // price stays at 2.
    QTest::keyClicks(&price, QStringLiteral("3"));
    EXPECT_EQ(price.value(), 2.0);
    QTest::keyClicks(&qty, QString());
    qty.setFocus();
    qty.UpdateData();
    EXPECT_EQ(storedAfterPost("NUM").toInt(), 500);

    // Zero is shown bare. The other values get at least two and at most six decimals, with spaces
    // between groups of thousands: 12.1234567 is rounded to 12.123457.
    const struct {
        double v;
        const char* shown;
    } display[] = {{0, "0"}, {1234567.5, "1 234 567.50"}, {-0.125, "-0.125"}, {12.1234567, "12.123457"}};
    for (const auto& d : display)
        EXPECT_EQ(CalcEditDisplayText(d.v), QString::fromLatin1(d.shown)) << d.v;
}

// The popup checks each key against the same linked limit, but by the result the pending operation
// would give, not by the number on display. The steps build on one another, so the expected values
// hold only in this order.
TEST_F(ControlsDbTest, TheDroppedDownCalculatorRefusesKeysThatWouldPassALinkedLimit)
{
    TUDBCalcEdit qty, price, sum;
    qty.SetDataSource(m_q.get());
    qty.SetDataField(QStringLiteral("NUM"));
    price.SetDataSource(m_q.get());
    price.SetDataField(QStringLiteral("PRICE"));  // 2
    sum.SetMaxValue(1000);
    qty.AddLink(&price, &sum);
    qty.show();
    qty.setFocus();
    QTest::keyClick(&qty, Qt::Key_F2);
    TUCalcPopup* calc = qty.Calculator();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("0"));
    // Also saves a picture of the popup. The save is itself checked, so TARVIK_BINARY_DIR has to
    // name a folder that can be written to.
    const QString shots = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    EXPECT_TRUE(calc->grab().save(shots + QStringLiteral("/calc_popup.png")));

    const auto press = [calc](const QString& keys) {
        for (QChar k : keys)
            calc->PressKey(k);
    };
    // 400 x 2 = 800 fits; the fourth digit would give 4000 x 2 = 8000 and is refused.
    press(QStringLiteral("4000"));  // 4000 x 2 passes the sum's 1000
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("400"));
    press(QStringLiteral("*"));
    // The operator moves the 400 into the memory. The display keeps showing it until the next
    // accepted digit starts a new number.
    EXPECT_EQ(qty.Memory(), 400.0);
    press(QStringLiteral("3"));  // 3 x 400 = 1200, times the price 2400
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("400"));
    // 1 x 400 times the price 2 gives 800, so this digit is accepted and replaces the 400 on
    // display.
    press(QStringLiteral("1"));
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("1"));
    press(QStringLiteral("0"));  // 10 x 400 refused as well
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("1"));

    // A paste takes the clipboard's number in place of the digit; no number: no paste.
    press(QStringLiteral("="));
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("400"));
    EXPECT_EQ(qty.Memory(), 400.0);
    // 9999 x 2 is over the limit and "abc" is no number, so both leave the 400. 125 x 2 = 250
    // fits. Spaces are dropped before reading, so " 1 5 " becomes 15.
    const struct {
        const char* clip;
        const char* shown;
    } pastes[] = {{"9999", "400"}, {"abc", "400"}, {"125", "125"}, {" 1 5 ", "15"}};
    for (const auto& p : pastes) {
        QApplication::clipboard()->setText(QString::fromLatin1(p.clip));
        calc->PressKey(TUCalcPopup::Paste);
        EXPECT_EQ(calc->DisplayText(), QString::fromLatin1(p.shown)) << p.clip;
    }
    // "+": the new number plus the first one must fit too.
    press(QStringLiteral("+"));
    EXPECT_EQ(qty.Memory(), 15.0);
    press(QStringLiteral("5"));
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("5"));
    // With 15 in the memory, 50 gives 65 x 2 = 130 and passes. One more zero gives 515 x 2 = 1030,
    // just over the maximum, and is refused.
    press(QStringLiteral("0"));  // 50 + 15 fits; 500 + 15 does not
    press(QStringLiteral("0"));
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("50"));
    EXPECT_EQ(qty.LastKey(), QLatin1Char('0'));

    // Enter folds the display into the memory, and the edit takes the result as typed.
    calc->PressKey(TUCalcPopup::Enter);
    EXPECT_EQ(qty.Memory(), 65.0);
    EXPECT_EQ(qty.LastKey(), TUCalcPopup::Enter);
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(qty.value(), 65.0);
    EXPECT_EQ(m_q->state(), dataset::State::Edit);
    EXPECT_EQ(storedAfterPost("NUM").toInt(), 65);

    // The same edit drops down its one calculator again, starting from its value.
    qty.DropDown();
    EXPECT_EQ(qty.Calculator(), calc);
    EXPECT_EQ(calc->DisplayText(), QStringLiteral("65"));
    EXPECT_TRUE(calc->PendingOperator().isNull());
    EXPECT_EQ(qty.Memory(), 0.0);
    // Escape closes the popup without handing over a result.
    QTest::keyClick(calc, Qt::Key_Escape);
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(qty.value(), 65.0);

    // A read-only edit drops nothing down.
    TUDBCalcEdit locked;
    // The drop-down action is shown at first and hidden once the edit is read-only. The later call
    // to DropDown must not even create a popup, so Calculator() stays null.
    EXPECT_TRUE(locked.findChild<QAction*>(QStringLiteral("acCalculator"))->isVisible());
    locked.SetReadOnly(true);
    EXPECT_FALSE(locked.findChild<QAction*>(QStringLiteral("acCalculator"))->isVisible());
    locked.DropDown();
    EXPECT_EQ(locked.Calculator(), nullptr);
}

// Gaining the focus must not undo a selection made earlier, so that the first key still replaces
// the whole value.
TEST(CalcEdit, AValueSelectedForOvertypingStaysSelectedWhenTheFocusArrivesLater)
{
    // Dialogs select the value when they show; the focus comes with the window's activation.
    TUDBCalcEdit edit;
    edit.setText(QStringLiteral("5.000"));
    edit.selectAll();
    // The event is sent directly, so the test does not depend on a window becoming active.
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&edit, &in);
    EXPECT_FALSE(edit.text().isEmpty());
    // Compares with the current text and not with "5.000", as the edit may format the number in
    // its own way.
    EXPECT_EQ(edit.selectedText(), edit.text());
    QTest::keyClick(&edit, Qt::Key_7);
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
}

// Runs key sequences through the popup without an edit or a limit, then repeats a calculation with
// real key events.
TEST(CalcPopup, KeysWorkWithAPendingOperator)
{
    TUCalcPopup calc;
    // The separator comes from the same function the program uses, so the case with 1.5 does not
    // depend on the local settings.
    const QString sep(GetDecimalSeparator());
    // Operators run from left to right, so "2+3*4=" gives 5 * 4 = 20. The percent key turns 10
    // into 10 % of the first number, 20 of 200, and "=" then adds it to make 220. Q takes the
    // square root, \b removes the last digit, and dividing by zero leaves the 10.
    const struct {
        QString keys;
        QString shown;
    } cases[] = {
        {QStringLiteral("12+3="), QStringLiteral("15")},
        {QStringLiteral("2*3+4="), QStringLiteral("10")},
        {QStringLiteral("2+3*4="), QStringLiteral("20")},  // no precedence: the pending operator runs first
        {QStringLiteral("10/0="), QStringLiteral("10")},
        {QStringLiteral("200+10%"), QStringLiteral("20")},
        {QStringLiteral("200+10%="), QStringLiteral("220")},
        {QStringLiteral("9Q"), QStringLiteral("3")},
        {QStringLiteral("5+*2="), QStringLiteral("10")},  // a second operator replaces the first
        {QStringLiteral("1") + sep + QStringLiteral("5*2="), QStringLiteral("3")},
        {QStringLiteral("7-9="), QStringLiteral("-2")},
        {QStringLiteral("123\b\b"), QStringLiteral("1")},
        {QStringLiteral("45C"), QStringLiteral("0")},
        {QStringLiteral("3=4"), QStringLiteral("4")},  // after "=" a digit starts a new number
    };
    for (const auto& c : cases) {
        // One popup serves all the cases, so the pending operator and memory of the last one have
        // to be cleared.
        calc.Reset(0);
        const QString& keys = c.keys;
        for (QChar k : keys)
            calc.PressKey(k);
        EXPECT_EQ(calc.DisplayText(), c.shown) << c.keys.toStdString();
    }
    // Keyboard keys reach the same handling.
    calc.Reset(0);
    QTest::keyClicks(&calc, QStringLiteral("6*7"));
    QTest::keyClick(&calc, Qt::Key_Equal);
    EXPECT_EQ(calc.DisplayText(), QStringLiteral("42"));
    double result = 0;
    calc.OnResult = [&result](double v) { result = v; };
    // After "=" an operator goes on with the result: 42 + 8 = 50, handed to OnResult by Return.
    QTest::keyClicks(&calc, QStringLiteral("+8"));
    QTest::keyClick(&calc, Qt::Key_Return);
    EXPECT_EQ(result, 50.0);
}

// Each line splits at its first "->", so "A->B->C" has the value "B->C". Nothing after the arrow
// gives an empty text, while the word null in lower case gives a null value; NULL in capitals
// stays a text.
TEST(ValueCombo, ItemLinesSplitIntoTextsAndValues)
{
    TUComboBoxEx box;
    box.SetTextWithValues(QStringLiteral("A->B->C\nX->\nY->NULL\n->5\nAll->null\nPlain\nLast->7"));
    // "Plain" has no arrow and adds no value, so seven items share six values and "Plain" at index
    // 5 gets the 7 written for "Last".
    const struct {
        int index;
        const char* text;
        QVariant value;
    } cases[] = {{0, "A", QStringLiteral("B->C")}, {1, "X", QStringLiteral("")}, {2, "Y", QStringLiteral("NULL")},
                 {3, "", QStringLiteral("5")},     {4, "All", QVariant()},       {5, "Plain", QStringLiteral("7")}};
    for (const auto& c : cases) {
        EXPECT_EQ(box.itemText(c.index), QString::fromLatin1(c.text)) << c.index;
        EXPECT_EQ(box.GetValueOfIndex(c.index), c.value) << c.index;
    }
    // The line without "->" moved the later values up: the last item has none.
    EXPECT_EQ(box.valueCount(), 6);
    box.setCurrentIndex(6);
    // Value() throws for a selected item that has no value, whereas GetValueOfIndex gives null for
    // an index outside the list.
    EXPECT_THROW(box.Value(), std::out_of_range);
    EXPECT_TRUE(box.GetValueOfIndex(-1).isNull());
    EXPECT_TRUE(box.GetValueOfIndex(box.count()).isNull());
    // Reading the property back gives the item texts alone, so it cannot be used to copy a list
    // with its values.
    EXPECT_EQ(box.TextWithValues(), QStringLiteral("A\nX\nY\n\nAll\nPlain\nLast"));
}

// SetValue looks for the item by its value. It raises OnChange each time it finds one, even if
// that item is selected already, and does nothing without a match.
TEST(ValueCombo, SetValueSelectsByValueAndFiresEvenWhenAlreadySelected)
{
    TUComboBoxEx box;
    EXPECT_TRUE(box.Value().isNull());
    box.SetTextWithValues(QStringLiteral("All->null\nNotFixed->0\nFixed->1\nWord->abc"));
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetValue(1);  // a number finds the item carrying the text "1"
    EXPECT_EQ(box.currentIndex(), 2);
    box.SetValue(QStringLiteral("1"));
    EXPECT_EQ(changes, 2);
    // A null value finds the item "All", whose value was written as null. That is the third
    // change.
    box.SetValue(QVariant());
    EXPECT_EQ(box.currentIndex(), 0);
    box.SetValue(QStringLiteral("9"));  // no match: nothing changes, nothing fires
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(changes, 3);
    box.SetValue(QStringLiteral("abc"));
    EXPECT_EQ(box.currentIndex(), 3);

    // Numbers are compared by amount whatever their type, texts with regard to case, and null does
    // not equal 0. A text that is no number cannot be compared with a number and raises an error.
    EXPECT_TRUE(ValuesEqual(QVariant(qint64(5)), QVariant(5.0)));
    EXPECT_FALSE(ValuesEqual(QStringLiteral("a"), QStringLiteral("A")));
    EXPECT_FALSE(ValuesEqual(QVariant(), QVariant(0)));
    EXPECT_THROW(ValuesEqual(QStringLiteral("abc"), QVariant(1)), std::invalid_argument);

    // Sorting moves each value along with its text, so "Fixed" takes its 1 to index 1. The
    // selection is dropped, not moved.
    box.SortEx();
    EXPECT_EQ(box.TextWithValues(), QStringLiteral("All\nFixed\nNotFixed\nWord"));
    EXPECT_EQ(box.GetValueOfIndex(1), QVariant(QStringLiteral("1")));
    EXPECT_EQ(box.currentIndex(), -1);
}

// The combo shows the item for the field's value and writes its own value back only while the
// record is in edit state.
TEST_F(ControlsDbTest, DataValueComboWritesTheFieldOnlyWhileEditing)
{
    TUDBComboBoxEx box;
    box.SetTextWithValues(QStringLiteral("Off->0\nOn->5\nTwo->2"));
    box.SetDataSource(m_q.get());
    box.SetDataField(QStringLiteral("IS_ACTIVE"));
    EXPECT_EQ(box.currentIndex(), 1);
    // Differs from the 5 in the field, so a write would show up as a change of the record's state.
    box.SetValue(QStringLiteral("2"));  // browsing: the record is not forced into edit
    EXPECT_EQ(m_q->state(), dataset::State::Browse);
    m_q->edit();
    box.SetValue(QStringLiteral("0"));

    // Entering the box gives it a writable edit part only on far-east locales.
    for (const auto& [language, writable] : {std::pair{QLocale::English, false}, std::pair{QLocale::Ukrainian, false},
                                             std::pair{QLocale::Japanese, true}, std::pair{QLocale::Chinese, true}}) {
        TUDBComboBoxEx entered;
        entered.SetTextWithValues(QStringLiteral("Off->0\nOn->5"));
        entered.setLocale(QLocale(language));
        entered.SetDataSource(m_q.get());
        entered.SetDataField(QStringLiteral("IS_ACTIVE"));
        // A focus event sent by hand takes the place of really entering the box, which would need
        // an active window.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&entered, &in);
        EXPECT_EQ(entered.isEditable(), writable) << QLocale::languageToString(language).toStdString();
        // These boxes share the field with the first one, and it holds the 0 written above, so
        // they come up on "Off".
        EXPECT_EQ(entered.currentIndex(), 0);
    }
    EXPECT_EQ(storedAfterPost("IS_ACTIVE").toInt(), 0);
}

// The list holds the goods' own unit first and then the additional units. On a change of goods the
// unit in the field is selected again if the new list has it.
TEST_F(ControlsDbTest, UnitComboReloadsTheUnitsAndReselectsThePreviousUnit)
{
    m_db.firstRow(QStringLiteral("insert into DIC_UNIT (ID, NAME) values (11, 'pcs')"));
    m_db.firstRow(QStringLiteral("insert into DIC_UNIT (ID, NAME) values (12, 'box')"));
    m_db.firstRow(QStringLiteral("insert into DIC_UNIT (ID, NAME) values (13, 'pack')"));
    m_db.firstRow(QStringLiteral("insert into DIC_GOODS (ID, NAME, UNIT_ID) values (7, 'Tea', 11)"));
    m_db.firstRow(QStringLiteral("insert into DIC_GOODS (ID, NAME, UNIT_ID) values (8, 'Milk', 11)"));
    // Pack (13) comes before box (12) here, so the expected list below is sorted neither by unit
    // ID nor by name.
    m_db.firstRow(QStringLiteral("insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (1, 7, 13, 10)"));
    m_db.firstRow(QStringLiteral("insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (2, 7, 12, 20)"));

    TUDBUnitComboBox box;
    box.SetDataSource(m_q.get());
    box.SetDataField(QStringLiteral("GRP_ID"));
    m_q->edit();
    // The field gets the box unit before the goods are set, so the first load has a unit to find
    // again.
    m_q->setValue(QStringLiteral("GRP_ID"), 12);
    box.SetGoodsID(7);
    EXPECT_EQ(box.TextWithValues(), QStringLiteral("pcs\npack\nbox"));
    EXPECT_EQ(box.currentText(), QStringLiteral("box"));
    EXPECT_EQ(m_q->value(QStringLiteral("GRP_ID")).toLongLong(), 12);

    // Milk has no additional units, so its list is just "pcs". The box unit is not in it, and the
    // field changes from 12 to 11.
    box.SetGoodsID(8);  // no box for milk: the first unit is taken
    EXPECT_EQ(box.TextWithValues(), QStringLiteral("pcs"));
    EXPECT_EQ(m_q->value(QStringLiteral("GRP_ID")).toLongLong(), 11);

    box.SetGoodsID(QVariant());  // empties the list, the field stays
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(m_q->value(QStringLiteral("GRP_ID")).toLongLong(), 11);
}

// The empty choice with a null value comes first, then the rows of the query as value and text.
// With the flag set, one more item with the value 0 follows, which makes three items for one row.
TEST_F(ControlsDbTest, FillComboFromSqlStartsWithTheEmptyChoice)
{
    TUComboBoxEx box;
    FillComboFromSQL(&box, QStringLiteral("select ID, NAME from T_GRID where ID = :ID"), {901}, true);
    EXPECT_EQ(box.count(), 3);
    EXPECT_TRUE(box.GetValueOfIndex(0).isNull());
    EXPECT_EQ(box.itemText(1), QStringLiteral("yes"));
    EXPECT_EQ(box.GetValueOfIndex(1).toLongLong(), 901);
    EXPECT_EQ(box.GetValueOfIndex(2), QVariant(0));
    // This query finds no row and the flag is off, so the second call leaves the empty choice
    // alone. It also shows that the items of the first call are replaced, not added to.
    FillComboFromSQL(&box, QStringLiteral("select ID, NAME from T_GRID where ID = -1"), {}, false);
    EXPECT_EQ(box.count(), 1);
}
