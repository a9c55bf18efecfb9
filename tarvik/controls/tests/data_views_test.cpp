/*
 * Drives date pickers, check lists, a check tree, picture boxes, a camera panel, badge buttons and
 * a splitter with keys, clicks and direct calls, then checks what they show and store. The
 * ViewsDbTest cases share one database row behind the query m_q: the record enters edit state, the
 * control changes a value, and storedAfterPost ends the edit and hands back the column.
 * ChecklistTest builds its own users, groups and links, and counts links through a second
 * attachment, where uncommitted work is invisible. The remaining cases need no database; several
 * of them read pixels from grabbed images.
 */
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/splitter_badges.h"
#include "tarvik/controls/align.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/tests/editable_row.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// Fixture with one T_CONTROLS row. The insert fills ID alone, so D, TM, TS and PIC start as Null,
// and the cases that expect a null text, a placeholder picture or the drop-down date depend on
// that.
class ViewsDbTest : public tarvik::test::EditableRowTest {
protected:
    void SetUp() override
    {
        // The ID 1 stands in the insert, in the select and in the last argument, so the three have
        // to change together.
        open(QStringLiteral("insert into T_CONTROLS (ID) values (1)"),
             QStringLiteral("select ID, D, TM, TS, PIC from T_CONTROLS where ID = 1"),
             QStringLiteral("update T_CONTROLS set D = :D, TM = :TM, TS = :TS, PIC = :PIC where ID = :OLD_ID"),
             QStringLiteral("T_CONTROLS"), 1);
    }
};

// Encodes the image in memory instead of in a file. The buffer writes through a pointer to bytes,
// so bytes is declared first and outlives it.
QByteArray encoded(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

}  // namespace

// Follows one field from Null to a date and back to Null. The null text is a display state of the
// picker, so each step checks both ShowsNullText or the text and the value that reaches the table.
TEST_F(ViewsDbTest, DatePickerShowsTheNullTextAndDeleteWritesNull)
{
    TUDBDateTimePicker picker;
    picker.SetNullText(QStringLiteral("no date"));
    picker.SetDataSource(m_q.get());
    picker.SetDataField(QStringLiteral("D"));
    EXPECT_TRUE(picker.ShowsNullText());
    EXPECT_EQ(picker.text(), QStringLiteral("no date"));

    m_q->edit();
    picker.setDateTime(QDateTime(QDate(2026, 3, 14), QTime(0, 0), Qt::UTC));  // as a pick does
    EXPECT_FALSE(picker.ShowsNullText());
    EXPECT_EQ(storedAfterPost("D").toDate(), QDate(2026, 3, 14));

    // The post above left the record browsing, so the Delete key has to bring it into edit state
    // by itself before it can clear the field.
    picker.show();
    QTest::keyClick(&picker, Qt::Key_Delete);
    EXPECT_EQ(m_q->state(), dataset::State::Edit);
    EXPECT_TRUE(storedAfterPost("D").isNull());

    // The null date keeps only its day.
    picker.SetNullDate(QDateTime(QDate(2020, 1, 2), QTime(13, 45), Qt::UTC));
    // The null date was given as 13:45 on 2 January 2020; it reads back with the time 00:00.
    EXPECT_EQ(picker.NullDate().time(), QTime(0, 0));
}

// Covers text that is no valid date when Return is pressed. Without a handler such text stores
// Null; OnUserInput can supply another date through its value argument, or clear allow so that the
// old date stays.
TEST_F(ViewsDbTest, TypedTextTheEditorCannotTakeIsParsedWholeOrBecomesNull)
{
    // What OnUserInput does in a case: it is not set, it replaces the value, or it refuses the
    // input.
    enum class Handler { None, Changes, Refuses };
    struct Case {
        const char* text;
        Handler handler;
        QDate stored;  // null: the field is Null
    };
    // The date in the picker before the text is typed. The refusing case must end with this date,
    // so it differs from the other expected dates.
    const QDate before(2026, 3, 14);
    // 45.13.2026 has neither a valid day nor a valid month, so it tells the three handlers apart.
    // 7.4.2026 lacks the leading zeros of dd.MM.yyyy and must still be read whole as 7 April. A
    // word such as "soon" ends as Null.
    for (const Case& c : {Case{"45.13.2026", Handler::None, QDate()}, Case{"45.13.2026", Handler::Changes, QDate(2026, 2, 28)},
                          Case{"45.13.2026", Handler::Refuses, before}, Case{"7.4.2026", Handler::None, QDate(2026, 4, 7)},
                          Case{"soon", Handler::None, QDate()}}) {
        SCOPED_TRACE(c.text);
        TUDBDateTimePicker picker;
        picker.SetFormat(QStringLiteral("dd.MM.yyyy"));
        picker.SetNullText(QStringLiteral("no date"));
        picker.SetDataSource(m_q.get());
        picker.SetDataField(QStringLiteral("D"));
        QString seen;
        if (c.handler != Handler::None)
            picker.OnUserInput = [&](const QString& text, QDateTime& value, bool& allow) {
                // Keeps the text the handler was given, so the check after Return can tell that
                // the handler ran and saw what was typed.
                seen = text;
                if (c.handler == Handler::Changes)
                    value = QDateTime(QDate(2026, 2, 28), QTime(0, 0), Qt::UTC);
                else
                    allow = false;
            };
        // The previous pass posted the record, so each pass opens a new edit and puts the starting
        // date back before the text replaces it.
        m_q->edit();
        picker.setDateTime(QDateTime(before, QTime(0, 0), Qt::UTC));
        picker.show();
        picker.setFocus();
        auto* edit = picker.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The whole text goes straight into the inner line edit, because the date editor checks
        // typed keys section by section and would not let 45 through as a day.
        edit->setText(QString::fromLatin1(c.text));
        QTest::keyClick(&picker, Qt::Key_Return);
        if (c.handler != Handler::None) {
            // The text as the editor holds it (it may pad a section).
            EXPECT_TRUE(seen.contains(QString::fromLatin1(c.text))) << seen.toStdString();
        }
        // Return has closed the typed input by now, so the post stores what the picker made of the
        // text.
        const QVariant stored = storedAfterPost("D");
        if (c.stored.isValid()) {
            EXPECT_EQ(stored.toDate(), c.stored);
        } else {
            EXPECT_TRUE(stored.isNull()) << stored.toString().toStdString();
        }
    }
}

// Opens the calendar twice on the Null field, without and with week numbers, and compares the
// widths; then checks that a read-only picker opens nothing. The helper returns the width and
// hands the selected day back through its pointer.
TEST_F(ViewsDbTest, TheDroppedCalendarOpensOnTheDropDownDateAndWidensForWeekNumbers)
{
    // The width of the calendar as the editor lays it out, without week numbers.
    const auto droppedWidth = [this](bool weekNumbers, QDate* selected) {
        TUDBDateTimePicker picker;
        picker.SetNullText(QStringLiteral("no date"));
        picker.SetDropDownDate(QDate(2025, 7, 9));
        picker.SetWeekNumbers(weekNumbers);
        picker.SetDataSource(m_q.get());
        picker.SetDataField(QStringLiteral("D"));
        picker.resize(160, 24);
        picker.show();
        // In a picker 160 wide, x = 150 lies on the drop-down button at the right end; a click
        // further left would land in the text.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(150, 12));
        QCalendarWidget* cal = picker.calendarWidget();
        EXPECT_TRUE(cal->window()->isVisible());
        // Dropping down starts editing the record.
        EXPECT_EQ(m_q->state(), dataset::State::Edit);
        EXPECT_EQ(cal->verticalHeaderFormat(),
                  weekNumbers ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
        *selected = cal->selectedDate();
        // The width is that of the popup window around the calendar, read while it is still open.
        const int w = cal->window()->width();
        cal->window()->hide();
        // Cancelling takes back the edit that the drop-down started, so the second call again
        // meets a browsing record with a Null field.
        m_q->cancel();
        return w;
    };
    QDate selected;
    const int plain = droppedWidth(false, &selected);
    EXPECT_EQ(selected, QDate(2025, 7, 9));  // the field is Null: not the null date's day
    const int widened = droppedWidth(true, &selected);
    // Week numbers add an eighth column beside the seven days, so the popup grows by a seventh of
    // its width in whole pixels: a plain width of 250 would become 250 + 35 = 285.
    EXPECT_EQ(widened, plain + plain / 7);

    // A record that cannot change: the press takes the focus, the calendar stays closed,
    // and keys are refused except Left and Right.
    TUDBDateTimePicker locked;
    locked.SetBeepOnError(false);
    locked.SetDataSource(m_q.get());
    locked.SetDataField(QStringLiteral("D"));
    locked.SetReadOnly(true);
    locked.resize(160, 24);
    locked.show();
    QTest::mouseClick(&locked, Qt::LeftButton, {}, QPoint(150, 12));
    // A widget can only hold the focus in an active window, so the focus is required only when the
    // platform has activated one.
    EXPECT_TRUE(locked.hasFocus() || !QApplication::activeWindow());
    EXPECT_FALSE(locked.calendarWidget()->window()->isVisible());
    const QString before = locked.text();
    // Up would step the date and 5 would type into it; both must leave the text as it was and the
    // record browsing.
    QTest::keyClick(&locked, Qt::Key_Up);
    QTest::keyClicks(&locked, QStringLiteral("5"));
    EXPECT_EQ(locked.text(), before);
    EXPECT_EQ(m_q->state(), dataset::State::Browse);
}

// Display and storage use different limits for "no time". At 00:00:01 the picker still shows its
// null text while the field receives the real time 00:00:01; at 00:00:00 the field becomes Null,
// and from 00:00:02 on the time is both shown and stored.
TEST_F(ViewsDbTest, TimePickerShowsNullNearMidnightButWritesNullOnlyForMidnight)
{
    TUDBDateTimePicker picker;
    picker.SetKind(TDateTimeKind::dtkTime);
    picker.SetNullText(QStringLiteral("--:--"));
    picker.SetDataSource(m_q.get());
    picker.SetDataField(QStringLiteral("TM"));
    const struct {
        QTime time;
        bool showsNull;
        bool writesNull;
    } cases[] = {{QTime(0, 0, 0), true, true}, {QTime(0, 0, 1), true, false}, {QTime(0, 0, 2), false, false},
                 {QTime(12, 30, 0), false, false}};
    for (const auto& c : cases) {
        // storedAfterPost ends the edit in each pass, so the next time needs a new one.
        m_q->edit();
        // The day is the one of ZeroDateTime(), the same in all rows, so the time of day alone
        // decides the outcome.
        picker.setDateTime(QDateTime(ZeroDateTime().date(), c.time, Qt::UTC));
        EXPECT_EQ(picker.ShowsNullText(), c.showsNull) << c.time.toString().toStdString();
        const QVariant stored = storedAfterPost("TM");
        EXPECT_EQ(stored.isNull(), c.writesNull) << c.time.toString().toStdString();
        if (!c.writesNull) {
            EXPECT_EQ(stored.toTime(), c.time);
        }
    }
}

// Fixture for a check list that edits a link table: the items are groups, the current record is a
// user, and a check mark stands for a row in SEC_MEMBERSHIP joining the two.
class ChecklistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Creates the groups 901, 902 and 903, named Group A, Group B and Group C. These rows go
        // in through m_db before m_conn opens, so its transaction finds them there.
        for (int i = 0; i < 3; ++i)
            m_db.firstRow(QStringLiteral("insert into SEC_GROUPS (ID, NAME) values (?, ?)"),
                          {901 + i, QStringLiteral("Group %1").arg(QChar(u'A' + i))});
        m_db.firstRow(QStringLiteral("insert into SEC_USERS (ID, LOGIN) values (801, 'chk_user')"));
        m_conn = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_conn->open();
        m_tr = std::make_unique<fbsql::Transaction>(*m_conn, fbsql::TransactionSet::Write);
        m_upd.setInsertSql(QStringLiteral("insert into SEC_USERS (ID, LOGIN) values (:ID, :LOGIN)"));
        m_upd.setModifySql(QStringLiteral("update SEC_USERS set LOGIN = :LOGIN where ID = :OLD_ID"));
        m_q = std::make_unique<dataset::Query>(*m_conn);
        m_q->setTransaction(m_tr.get());
        m_q->setUpdateObject(&m_upd);
        // The range leaves out users other than those of the test, yet has room for user 802,
        // which one case adds.
        m_q->setSql(QStringLiteral("select ID, LOGIN from SEC_USERS where ID between 801 and 899 order by ID"));
        m_q->open();
        // The names are in lower case although the tables are written in upper case elsewhere;
        // Firebird treats unquoted names alike in either case.
        m_list.ListTable = QStringLiteral("sec_groups");
        m_list.ListField = QStringLiteral("name");
        m_list.ListKeyField = QStringLiteral("id");
        m_list.LinkTable = QStringLiteral("sec_membership");
        // LinkDataField takes the ID of the current user record and LinkListField the key of the
        // list item. Swapped, the list would look up users as groups.
        m_list.LinkDataField = QStringLiteral("user_id");
        m_list.LinkListField = QStringLiteral("group_id");
        // The condition carries its own "where" keyword. It limits the list to the three groups
        // made here, and the item numbers 0 to 2 rely on that.
        m_list.where = QStringLiteral("where id between 901 and 903");
        m_list.SetDataSource(m_q.get());
        m_list.SetDataField(QStringLiteral("ID"));
    }
    // Counts through m_db, not through m_conn, so a link is counted only after its transaction has
    // been committed.
    int memberships(int userId) const
    {
        return m_db.firstRow(QStringLiteral("select count(*) from SEC_MEMBERSHIP where USER_ID = ?"), {userId}).value(0).toInt();
    }
    // The check marks in item order, as a list that a test can compare in one step.
    QList<bool> marks() const
    {
        QList<bool> out;
        for (int i = 0; i < m_list.count(); ++i)
            out << (m_list.item(i)->checkState() == Qt::Checked);
        return out;
    }

    // Members are destroyed in reverse order: the list goes before the query it is bound to, the
    // query before its update object and transaction, and the connection before the database. Keep
    // this order when adding members.
    tarvik::test::TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<fbsql::Transaction> m_tr;
    dataset::UpdateSql m_upd;
    std::unique_ptr<dataset::Query> m_q;
    TUDBChecklistBox m_list;
};

// With auto commit on, each change of a mark reaches the link table without a post or a commit by
// the test. The number of links is therefore checked right after each action.
TEST_F(ChecklistTest, CheckingWritesTheLinkAtOnceAndCtrlAToggles)
{
    // This link already exists, so Group B has to come up checked and the other two unchecked.
    m_db.firstRow(QStringLiteral("insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (801, 902)"));
    m_list.SetAutoCommit(true);
    m_list.SetDB(m_conn.get());
    ASSERT_EQ(m_list.count(), 3);
    EXPECT_EQ(m_list.item(0)->text(), QStringLiteral("Group A"));
    EXPECT_EQ(marks(), (QList<bool>{false, true, false}));

    int clicks = 0;
    m_list.OnClickCheck = [&] { ++clicks; };
    m_list.item(0)->setCheckState(Qt::Checked);  // what a click on the box does
    EXPECT_EQ(memberships(801), 2);              // committed: another attachment sees it
    EXPECT_EQ(clicks, 1);

    m_list.show();
    m_list.setFocus();
    // Ctrl+A checks everything as soon as one item is unchecked. The marks go from A and B to all
    // three and the links from 2 to 3, so the groups already linked gain no second row.
    QTest::keyClick(&m_list, Qt::Key_A, Qt::ControlModifier);  // one unchecked: all checked
    EXPECT_EQ(marks(), (QList<bool>{true, true, true}));
    EXPECT_EQ(memberships(801), 3);
    QTest::keyClick(&m_list, Qt::Key_A, Qt::ControlModifier);  // all checked: all unchecked
    EXPECT_EQ(marks(), (QList<bool>{false, false, false}));
    EXPECT_EQ(memberships(801), 0);
}

// A link needs a stored user to point to. The first check on a new record is therefore spent on
// posting it: the marks stay empty, the row stays current and the record returns to edit state.
// The second check writes the link.
TEST_F(ChecklistTest, CheckingOnARecordBeingInsertedPostsItFirst)
{
    // The list works in the same transaction as the query, so it can link to user 802 before that
    // user is committed.
    m_list.SetTransaction(m_tr.get());
    m_list.SetDB(m_conn.get());
    m_q->append();
    m_q->setValue(QStringLiteral("ID"), 802);
    m_q->setValue(QStringLiteral("LOGIN"), QStringLiteral("new_user"));
    m_list.item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(m_q->state(), dataset::State::Edit);  // posted, and back in edit state
    EXPECT_EQ(marks(), (QList<bool>{false, false, false}));
    EXPECT_EQ(m_list.currentRow(), 1);
    m_list.item(1)->setCheckState(Qt::Checked);  // now the record exists
    EXPECT_EQ(marks(), (QList<bool>{false, true, false}));
    // The count runs on another attachment and sees nothing before this commit. The retaining form
    // keeps the transaction open, so the query can go on using it.
    m_tr->commitRetaining();
    EXPECT_EQ(memberships(802), 1);
}

// The text is built from the joined items and then quoted piece by piece. The item "b,c" therefore
// yields two literals, 'b' and 'c', while it still counts as one checked item.
TEST(ComboCheckList, TextIsTheCheckedItemsQuotedAsLiterals)
{
    TUComboCheckListBox box;
    box.AddChecked(QStringLiteral("a"), true, 1);
    box.AddChecked(QStringLiteral("x"), false, 2);
    box.AddChecked(QStringLiteral("b,c"), true, 3);
    const struct {
        TATCBQuoteStyle style;
        const char* text;
    } cases[] = {{TATCBQuoteStyle::qsNone, "a,b,c"}, {TATCBQuoteStyle::qsSingle, "'a','b','c'"},
                 {TATCBQuoteStyle::qsDouble, "\"a\",\"b\",\"c\""}};
    for (const auto& c : cases) {
        box.SetQuoteStyle(c.style);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(box.CheckedCount(), 2);
    // The tool tip stays unquoted even though the style set last is the one with double quotes.
    EXPECT_EQ(box.toolTip(), QStringLiteral("a,b,c"));

    // A quote inside an item is doubled, so the text stays a list of literals.
    box.AddChecked(QStringLiteral("O'Neil"), true, 4);
    box.SetQuoteStyle(TATCBQuoteStyle::qsSingle);
    EXPECT_EQ(box.Text(), QStringLiteral("'a','b','c','O''Neil'"));

    int events = 0;
    box.OnCheckClick = [&] { ++events; };
    // The box has four items, 0 to 3, so index 9 must be ignored without an event.
    box.SetCheck(9, true);  // out of range: nothing
    box.CheckAll(false);    // no event
    EXPECT_EQ(events, 0);
    // With nothing checked the text is empty in each style, not a pair of quotes.
    for (auto style : {TATCBQuoteStyle::qsNone, TATCBQuoteStyle::qsSingle, TATCBQuoteStyle::qsDouble}) {
        box.SetQuoteStyle(style);
        EXPECT_EQ(box.Text(), QString());
    }
    // Unlike CheckAll, setting a single valid item from code does raise the event.
    box.SetCheck(1, true);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(box.IsChecked(1));
    EXPECT_FALSE(box.IsChecked(-1));
    // Values are looked up by position: index 2 is the item "b,c", added with the value 3. A
    // position past the end gives a null value instead of an error.
    EXPECT_EQ(box.GetValue(2), QVariant(3));
    EXPECT_TRUE(box.GetValue(7).isNull());
}

// Compares the background of the text field before, during and after the focus. A second control
// in the same window takes the focus, so that the box can lose it.
TEST(ComboCheckList, TheTextStandsOnTheNotFocusedColourUntilTheControlIsEntered)
{
    QWidget host;
    host.resize(200, 80);
    auto* box = new TUComboCheckListBox(&host);
    box->setGeometry(4, 4, 160, 26);
    auto* other = new QLineEdit(&host);
    other->setGeometry(4, 40, 100, 24);
    box->AddChecked(QStringLiteral("a"), false, 1);
    EXPECT_EQ(box->ColorNotFocus(), QApplication::palette().color(QPalette::ToolTipBase));
    const QColor pale(255, 250, 170);
    box->SetColorNotFocus(pale);
    int entered = 0, left = 0;
    box->OnEnter = [&entered] { ++entered; };
    box->OnExit = [&left] { ++left; };
    host.show();
    host.activateWindow();
    // Focus changes reach the widgets only in an active window, so the test stops here if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    other->setFocus();
    entered = left = 0;  // the first focus of the window may have been the box's
    // A point inside the text field, left of where any text starts.
    QStyleOptionComboBox opt;
    // The style works out the text field from the rectangle and state in opt; without initFrom it
    // would measure an empty box.
    opt.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    // Repaints the box at each call and reads one pixel, so it sees the colour of the moment. The
    // items are unchecked, which keeps the field free of text as well.
    const auto background = [&] { return box->grab().toImage().pixelColor(field.left() + 1, field.center().y()); };
    EXPECT_EQ(background(), pale);
    box->setFocus();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(background(), QColor(Qt::white));
    other->setFocus();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(background(), pale);
}

// Checking several items in a row needs the list to stay open, so after a click the item must be
// checked and the view still visible.
TEST(ComboCheckList, ClickingAListItemTogglesItAndKeepsTheListOpen)
{
    TUComboCheckListBox box;
    box.AddChecked(QStringLiteral("one"), false, 1);
    box.AddChecked(QStringLiteral("two"), false, 2);
    box.resize(200, 24);
    box.show();
    box.showPopup();
    QAbstractItemView* view = box.view();
    const QRect r = view->visualRect(view->model()->index(1, 0));
    // visualRect is in the coordinates of the viewport, so the click goes to the viewport and not
    // to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(box.IsChecked(1));
    EXPECT_TRUE(view->isVisible());
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(box.IsChecked(0));
    // The text follows the order of the list, not the order of checking: "two" was checked first.
    EXPECT_EQ(box.JoinedText(), QStringLiteral("one,two"));
}

// The tree runs its query once per level, with the parent's ID as a parameter. A node with
// children first gets one placeholder child, which the first expand swaps for the real rows.
TEST_F(ViewsDbTest, TreeLoadsOneLevelPerFirstExpand)
{
    // The nodes come from a select without a table of their own, since RDB$DATABASE has exactly
    // one row. CNT is the child count: 1 for node 1 and 0 for the others, so one node alone gets
    // an expand button.
    dataset::Query tree(*m_conn);
    tree.setTransaction(m_tr.get());
    // Three nodes: 1 and 2 at the top, 3 below 1.
    tree.setSql(QStringLiteral(
        "select * from (select 1 as ID, 0 as PARENT_ID, 'One' as NAME, 1 as CNT from RDB$DATABASE "
        "union all select 2, 0, 'Two', 0 from RDB$DATABASE union all select 3, 1, 'Three', 0 from RDB$DATABASE) "
        "where PARENT_ID = :IN_PARENT_ID order by ID"));
    TUDBCheckTreeView view;
    view.SetDataSource(&tree);
    view.FieldData = QStringLiteral("name");
    view.FieldID = QStringLiteral("id");
    view.FieldChildCnt = QStringLiteral("cnt");
    // This names the parameter of the query, not a column of its result.
    view.FieldParent = QStringLiteral("in_parent_id");
    view.Refresh();
    ASSERT_EQ(view.topLevelItemCount(), 2);
    QTreeWidgetItem* one = view.topLevelItem(0);
    EXPECT_EQ(one->childCount(), 1);  // a placeholder gives the expand button
    // The node ID 0 marks the placeholder. The child count is 1 before and after expanding, so the
    // ID and then the text "Three" show that the child was replaced.
    EXPECT_EQ(TUDBCheckTreeView::nodeId(one->child(0)), 0);
    EXPECT_EQ(view.topLevelItem(1)->childCount(), 0);
    view.expandItem(one);
    ASSERT_EQ(one->childCount(), 1);
    EXPECT_EQ(one->child(0)->text(0), QStringLiteral("Three"));
    // The load count is compared with itself before and after, so the test does not depend on how
    // many loads the first steps took.
    const int loads = view.loads();
    view.collapseItem(one);
    view.expandItem(one);
    EXPECT_EQ(view.loads(), loads);  // loaded once
}

// Puts pictures into the field in several ways and checks the shown size. The test image is 12 x 8
// and the placeholder 120 x 160, so the size tells which one is on display.
TEST_F(ViewsDbTest, PicturesOfEachKindShowAndLoadingWritesTheBlob)
{
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 40));
    TUDBPhoto photo;
    photo.SetDataSource(m_q.get());
    photo.SetDataField(QStringLiteral("PIC"));
    EXPECT_TRUE(photo.showsPlaceholder());  // a Null field
    EXPECT_EQ(photo.picture().size(), QSize(120, 160));
    // The loop compares only sizes, because JPEG does not keep colours exactly.
    for (const char* format : {"PNG", "JPEG", "BMP"}) {
        m_q->edit();
        m_q->setValue(QStringLiteral("PIC"), encoded(img, format));
        EXPECT_FALSE(photo.showsPlaceholder()) << format;
        EXPECT_EQ(photo.picture().size(), QSize(12, 8)) << format;
        // Cancelling returns the field to Null, so each format starts from the placeholder again.
        m_q->cancel();
    }
    m_q->edit();
    // Bytes that no image format recognises must show the placeholder, just as Null does.
    m_q->setValue(QStringLiteral("PIC"), QByteArray("not a picture"));
    EXPECT_TRUE(photo.showsPlaceholder());
    m_q->cancel();

    const QString file = m_db.dir() + QStringLiteral("/in.png");
    ASSERT_TRUE(img.save(file));
    m_q->edit();
    photo.LoadImgFromFile(file);
    const QByteArray blob = storedAfterPost("PIC").toByteArray();
    // The escape ends after 89 because P is not a hexadecimal digit. PNG keeps colours exactly, so
    // the next check can ask for the same colour.
    EXPECT_TRUE(blob.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(blob).pixelColor(3, 3), QColor(200, 30, 40));

    m_q->edit();
    photo.ClearImg();
    EXPECT_TRUE(photo.showsPlaceholder());
    EXPECT_TRUE(storedAfterPost("PIC").isNull());
    EXPECT_FALSE(photo.SaveImgToFile(m_db.dir() + QStringLiteral("/out.png")));  // nothing for Null

    TUDBImage plain;
    plain.resize(140, 180);
    plain.SetHideButton(true);
    // The control is never shown here, so isVisible would be false either way; isHidden tells
    // whether the button itself was hidden.
    EXPECT_TRUE(plain.btnLoad()->isHidden());
    EXPECT_EQ(plain.Img()->geometry(), plain.rect());
    plain.SetHideButton(false);
    // With the buttons shown, gaps of 10 surround the parts: the picture ends at 10 + 122 = 132,
    // the buttons start at 142 and end at 170, and 10 remain below in a height of 180.
    EXPECT_EQ(plain.Img()->geometry(), QRect(10, 10, 120, 122));
    EXPECT_EQ(plain.btnSave()->geometry(), QRect(48, 142, 28, 28));
}

namespace {

// Frames from the test itself: each pushed image reaches the panel as a new frame.
class TestFrames : public TVideoFrameSource {
public:
    // start() publishes the running source here and stop() clears it, so a test can push frames
    // into an object the panel owns. Null means that no source is running.
    static inline TestFrames* current = nullptr;
    static inline QString startedWith;
    bool start(const QString& name, int) override
    {
        current = this;
        startedWith = name;
        return true;
    }
    void stop() override { current = nullptr; }
    // The signal comes from the base class. This class adds no signals or slots of its own and so
    // does without Q_OBJECT.
    void push(const QImage& img) { emit frame(img); }
};

QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

// One click starts the capture and the next one stops it, keeping the last frame. While the use of
// the camera is off, a click must neither raise an event nor start a source.
TEST(PhotoPanel, TheCameraKeepsTheLastFrameCroppedToThePhotoArea)
{
    // The factory is set for the whole process, so the end of the test resets it; otherwise later
    // panels would get test frames too.
    setVideoFrameSourceFactory([] { return std::make_unique<TestFrames>(); });
    TUImageEx panel;
    QList<TImgActionType> events;
    panel.OnImageChange = [&](TImgActionType t) { events << t; };
    panel.WebCaptureClick();  // the camera is off on this workstation
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(TestFrames::current, nullptr);

    panel.SetUseWeb(true);
    panel.SetDeviceName(QStringLiteral("Test camera"));
    panel.WebCaptureClick();
    ASSERT_NE(TestFrames::current, nullptr);
    EXPECT_EQ(TestFrames::startedWith, QStringLiteral("Test camera"));
    EXPECT_EQ(panel.CapState(), TCapState::csCapturing);
    EXPECT_EQ(events, (QList<TImgActionType>{TImgActionType::iatClear, TImgActionType::iatWebCptr}));
    // 640 x 480 into the photo area: full height, centred.
    const QSize area = panel.image()->size();
    // A red frame comes before the blue one, so the colour of the kept picture proves that the
    // last frame was used.
    TestFrames::current->push(solid(640, 480, Qt::red));
    QImage frame = solid(640, 480, Qt::blue);
    TestFrames::current->push(frame);
    // The crop takes the full 480 rows and as many columns as the photo area's proportions allow.
    // An area of 120 x 160, for instance, would give 480 * 120 / 160 = 360 columns starting at
    // (640 - 360) / 2 = 140.
    const int w = 480 * area.width() / area.height();
    EXPECT_EQ(panel.PropRect(), QRect((640 - w) / 2, 0, w, 480));
    panel.WebCaptureClick();
    EXPECT_EQ(TestFrames::current, nullptr);
    EXPECT_EQ(panel.CapState(), TCapState::csNoCap);
    // The cropped part is scaled to the photo area, so the picture no longer has the size of the
    // frame.
    EXPECT_EQ(panel.Picture().size(), area);
    EXPECT_EQ(panel.Picture().pixelColor(area.width() / 2, area.height() / 2), QColor(Qt::blue));
    EXPECT_EQ(panel.btClear()->x(), panel.width() / 2 + 2);
    EXPECT_EQ(panel.btLoad()->x() + 28 + 4, panel.btSave()->x());
    setVideoFrameSourceFactory(nullptr);
}

// Two badges share the lower right corner. The second one stands at the right edge while it is
// alone and moves left when the first one appears, from x = 78 to x = 56.
TEST(Badges, FrontBadgesAreDrawnAtTheCorner)
{
    front_badges::TsSpeedButton button;
    button.resize(100, 60);
    // Both corners of the expected rectangle belong to it, so it covers x 78 to 96 and leaves 3
    // pixels free to the right edge at 99.
    button.SetNotifyingStr2(QStringLiteral("7"));
    // Only the second badge: it takes the rightmost place; one character sits 4 px further right.
    EXPECT_EQ(button.secondBadge().circle, QRect(QPoint(78, 37), QPoint(96, 56)));
    EXPECT_EQ(button.secondBadge().text, QPoint(83, 37));
    button.SetNotifyingStr(QStringLiteral("12"));
    EXPECT_EQ(button.firstBadge().text, QPoint(79, 37));
    EXPECT_EQ(button.secondBadge().circle.left(), 56);
    const QImage shot = button.grab().toImage();
    // x = 87 is the middle between 78 and 96. The second circle is probed at 65, 9 pixels from its
    // left edge at 56.
    EXPECT_EQ(shot.pixelColor(87, 47 - 6), QColor(0x00, 0x80, 0x00));  // the first circle, above its text
    EXPECT_EQ(shot.pixelColor(65, 52), QColor(0x00, 0x00, 0xFF));      // the second circle
    button.SetNotifyingStr(QString());
    button.SetNotifyingStr2(QString());
    const QImage plain = button.grab().toImage();
    // With both texts empty, the pixel that was green must show the button again.
    EXPECT_NE(plain.pixelColor(87, 41), QColor(0x00, 0x80, 0x00));
}

// How many lines the caption takes depends on the font, so the test asks only for more than one.
// Joining the lines with spaces must give back the caption, which shows that it breaks at spaces
// and loses no word.
TEST(Badges, KitchenCaptionsWrapIntoACentredBlock)
{
    kitchen_badges::TsSpeedButton button;
    button.resize(90, 70);
    button.SetCaption(QStringLiteral("Soup"));
    EXPECT_EQ(button.captionLines(), QStringList{QStringLiteral("Soup")});
    button.SetCaption(QStringLiteral("Grilled salmon with lemon butter"));
    const QStringList lines = button.captionLines();
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), QStringLiteral("Grilled salmon with lemon butter"));
    button.SetNotifyingStr(QStringLiteral("3"));
    EXPECT_EQ(button.badgeTextPos(), QPoint(75, 50));
    button.SetNotifyingStr(QStringLiteral("13"));
    // Two characters start 3 pixels further left than one, at 72 instead of 75, which keeps the
    // text near the middle of the circle.
    EXPECT_EQ(button.badgeTextPos(), QPoint(72, 50));
    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixelColor(button.badgeCircle().center().x(), 66), QColor(0x00, 0x80, 0x00));
}

// A neighbour of width 0 can no longer be grabbed itself, so pulling the splitter has to find it
// and open it again.
TEST(ExSplitter, ACollapsedNeighbourOpensByDragging)
{
    QWidget parent;
    parent.resize(400, 200);
    auto* tree = new QWidget(&parent);
    auto* splitter = new TUExSplitter(&parent);
    auto* list = new QWidget(&parent);
    SetAlign(tree, TAlign::alLeft);
    SetAlign(list, TAlign::alClient);
    tree->resize(0, 200);  // collapsed by the user
    InstallAligner(&parent);
    parent.show();
    // The collapsed tree sits behind the splitter's trailing edge.
    tree->stackUnder(list);
    // From the bottom, the order is now splitter, tree, list. The layout that follows puts the
    // splitter at 0 and the empty tree right behind it, where the drag has to find it.
    splitter->stackUnder(tree);
    AlignControls(&parent);
    ASSERT_EQ(splitter->x(), 0);
    ASSERT_EQ(tree->x(), splitter->width());

    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(splitter->resizedControl(), tree);
    // The move is built by hand so that it reports the left button as held down; the splitter is
    // then in the middle of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(61, 10), splitter->mapToGlobal(QPointF(61, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(61, 10));
    // The pointer went from x = 1 to x = 61, so the tree gets 60. It returns to the left edge, the
    // splitter follows at 60 and, being 4 wide, lets the list start at 64.
    EXPECT_EQ(tree->width(), 60);
    EXPECT_EQ(tree->x(), 0);
    EXPECT_EQ(splitter->x(), 60);
    EXPECT_EQ(list->x(), 64);
}
