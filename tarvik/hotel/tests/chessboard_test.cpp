// The room chessboard on a fresh database with the demo hotel: rooms 8460 ("101") and 8461
// ("102"), stay 8460 of a guest who is in (status 2, from three days ago to a week ahead)
// and stay 8461 of a booking (status 1, tomorrow for two nights). The door-lock system is a
// second, embedded database made by the test.
#include "tarvik/hotel/chessboard_filters.h"
#include "tarvik/hotel/chessboard_form.h"
#include "tarvik/hotel/chessboard_fast_find.h"
#include "tarvik/hotel/accommodation_editor.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/chessboard_guest_count.h"
#include "tarvik/hotel/cleaning_creation.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/cleaning_journal.h"
#include "tarvik/hotel/cleaning_kinds.h"
#include "tarvik/hotel/lock_link.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/reports/report_hosts.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"
#include "test/support/wait.h"
#include "test/support/scanner_pty.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <ostream>
#include <tuple>

// GoogleTest finds this printer by argument-dependent lookup. QString lives in the global
// namespace, so the function has to stand here, outside tarvik::test. With it a failed comparison
// prints the text in quotes as UTF-8, which keeps the Cyrillic names of the demo readable.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tarvik::test {
namespace {

// Wraps a key in a QVariant of type qlonglong. The numbers written in the tests are plain int
// literals, while keys are bound to SQL parameters, set in dataset fields and looked up in grids
// as 64-bit values.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Presses on from, moves in two steps and releases on to.
void drag(QWidget* w, QPoint from, QPoint to)
{
    // The press and the release are split by two moves. The first ends 6 pixels right of the
    // press, so the widget gets a move close to the start, still on the same bar or cell, before
    // the jump to the target.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(w, from + QPoint(6, 0));
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

// Looks the button up by object name: "Yes" and "No" in questions, "btOk" and "btCancel" in the
// forms. The ASSERT leaves this helper alone and not the calling test, so after a failed lookup
// the test runs on with its dialog still open.
void press(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// Fixture for the tests that use the board. The board works over the fixture's main connection,
// and other() reads over a second one. Firebird shows no uncommitted rows to another attachment,
// so what other() returns has been committed. Several tests depend on this to tell a stay shown on
// the grid from a stay that is stored.
class Chessboard : public DemoFormTest<TfCHECKBOARD> {
protected:
    // Brings the process-wide state into a known form after the base has made the database:
    // language, employee, dialogs, the price type option and the stay editor. TearDown takes back
    // whatever would otherwise reach the next test.
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // The board's cases are written on the demo's first two rooms: the free room the
        // demo keeps for a new booking is not on it.
        other(QStringLiteral("delete from DIC_ROOMS_FUND where ID = 9184"));
        // Language 2 is the one whose texts the tests compare, as in the selects from LNG_MESSAGES
        // with LNG_ID = 2. Tests that check the demo's Ukrainian cleaning names switch to language
        // 1 before they open the board.
        m_dlg.LngID = 2;
        // The demo administrator's employee, as the login finds it.
        CurrentSession().setEmployeeID(id(7600));
        // The global now points at a member of this fixture, so TearDown has to set it back to
        // null before the fixture is destroyed.
        setMainDialogs(&m_dlg);
        // The demo's booking has no price type: an edited line takes the workstation's.
        option(QStringLiteral("DEFAULT_TYPE_PRICE"), 1);
        RegisterChessboardStayEditor();
    }
    void TearDown() override
    {
        // The lock helper is ended first, while the databases of the fixture still exist. LockLink
        // depends on this order too: it runs this TearDown before it drops its own connection to
        // the lock database.
        THotelControlHelper::DestroyHelper();
        TfCHECKBOARD::SetStayEditor({});
        // Many tests make the session an administrator to get the hotel rights. The session
        // outlives the test, so the flag is taken back here; a later test that expects a refusal
        // for a missing right would otherwise pass through.
        CurrentSession().setIsAdmin(false);
        DemoFormTest::TearDown();
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
        // wsOptions is a plain pointer to the manager owned by m_options. It is cleared here
        // because the manager is destroyed together with the fixture.
        MainGridFrameSources().wsOptions = nullptr;
    }
    // Stores an option for workstation 1 as text and builds the option manager anew, so that the
    // value is in force for what reads the options next. Call it before open() when the board
    // takes the option at opening: option("HT_RES_CNT", 5) stores '5' and the next board starts
    // with five rooms per page.
    void option(const QString& name, const QVariant& value)
    {
        // With "matching" on the workstation and the name, a second call for the same option
        // overwrites the row. The messages timer test needs this: it sets TL_SHOW_MESSAGES four
        // times in one database.
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?) "
                           "matching (WS_ID, PARAM_NAME)"),
            {name, value.toString()});
        reloadOptions();
    }
    void reloadOptions()
    {
        // The assignment destroys the previous manager, to which wsOptions may still point. The
        // next line has to follow at once, with nothing between them that reads an option.
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
    }
    // Runs a statement over the second connection and returns its value. It is used for writing as
    // well, for example to delete the extra room in SetUp and to book as a second desk.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    TfCHECKBOARD* open()
    {
        TfCHECKBOARD* b = openForm(1366, 740);
        // Unchecked means the month view, where one column is one day. The drags below count in
        // column widths and rely on that. The view is also among the things stored per user, so a
        // board opened again in the same test is put back into the month view here.
        b->chbView->setChecked(false);
        return b;
    }
    // Reads the start that is committed in the database, not the one the grid shows. Tests compare
    // both, because a refused drop has to leave the two alike.
    QDateTime stayStart(qlonglong stay)
    {
        return other(QStringLiteral("select DATE_START from JOR_HT_ACCOM where ID = ?"), {id(stay)}).toDateTime();
    }
    QDateTime stayStop(qlonglong stay)
    {
        return other(QStringLiteral("select DATE_STOP from JOR_HT_ACCOM where ID = ?"), {id(stay)}).toDateTime();
    }
    // Owns the manager to which MainGridFrameSources().wsOptions points between SetUp and
    // TearDown.
    std::unique_ptr<TOptionManager> m_options;
};

TEST_F(Chessboard, TheDemoHotelOpensWithTheStayingGuestOnTodaysDate)
{
    TfCHECKBOARD* b = open();
    // Two rooms remain because SetUp deleted room 9184. Tests that compare the whole list of rooms
    // depend on that as well.
    ASSERT_EQ(b->Scheduler->resources().size(), 2);
    EXPECT_EQ(b->Scheduler->resources()[0].name, QStringLiteral("101"));
    // itemRect takes the id of a stay and cellRect the id of a room. The demo uses the same
    // numbers for both: stay 8460 is in room 8460, named "101", and stay 8461 is in room 8461,
    // named "102".
    const QRect bar = b->Scheduler->itemRect(8460);
    const QRect today = b->Scheduler->cellRect(8460, QDateTime(QDate::currentDate(), QTime(12, 0)));
    ASSERT_FALSE(bar.isNull());
    EXPECT_TRUE(bar.intersects(today));
    // Today is the fifth column of the month view.
    EXPECT_EQ(b->Scheduler->firstVisibleDate(), QDate::currentDate().addDays(-4));
    // The stays are loaded a month beyond what the grid and the navigator show.
    EXPECT_EQ(b->DateFrom.date(),
              std::min(b->Scheduler->firstVisibleDate(), b->DataNavigator->firstShownDate()).addMonths(-1));

    const TimeGridItem* stay = b->Scheduler->item(8460);
    ASSERT_NE(stay, nullptr);
    // The guest's client group stands beside her name.
    EXPECT_EQ(b->SchedulerGetEventDisplayText(*stay), QStringLiteral("Коваленко О. П. Клієнти "));
    const QDateTime from(QDate::currentDate().addDays(-3), QTime(14, 0));
    const QDateTime to(QDate::currentDate().addDays(7), QTime(12, 0));
    // The stay is not paid yet: the hint says what it owes, and that no bill is owed.
    const QVariant owed = other(QStringLiteral("select REST_SUM from Z$HT_GET_NOT_PAYED_SUM(8460)"));
    // Guards the check of the hint below: with nothing owed, the text built from the amount would
    // not test the case meant here.
    ASSERT_GT(owed.toDouble(), 0);
    ASSERT_TRUE(MainDialogs());
    // The order of the two replacements matters. The placeholder followed by a comma gets the debt
    // of the stay first; the second call then puts 0.00 into whatever placeholder is left. The
    // other way round, 0.00 would fill them both and the debt would have no place.
    const QString debts = MainDialogs()
                              ->GetMessage(QStringLiteral("ftnotpayinfo"))
                              .replace(QStringLiteral("%s, "), ChessMoneyText(owed) + QStringLiteral(", "))
                              .replace(QStringLiteral("%s"), QStringLiteral("0.00"));
    EXPECT_EQ(b->SchedulerGetEventHintText(*stay),
              QStringLiteral("Коваленко О. П. Клієнти\r\n") + from.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                  QStringLiteral(" - ") + to.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral(" ") +
                  QStringLiteral("\r\n") + debts);
    EXPECT_EQ(stay->images, QVector<int>{2});
    // The folder comes from the environment of the test run. mkpath has to come before the save,
    // because QPixmap::save does not create missing folders.
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(b->grab().save(dir + QStringLiteral("/room_chessboard.png")));
}

TEST_F(Chessboard, ARoomsHeaderOpensItsCard)
{
    TfCHECKBOARD* b = open();
    QString title;
    // The steps are queued before the double click, since a modal dialog holds that call until it
    // is closed. done() afterwards tells that the steps have run, so a dialog that did not open
    // fails the test at the ASSERT.
    ModalScript script;
    script.then([&](QWidget* w) {
        title = w->objectName();
        static_cast<QDialog*>(w)->reject();
    });
    QTest::mouseDClick(b->Scheduler, Qt::LeftButton, Qt::NoModifier, b->Scheduler->resourceHeaderRect(8461).center());
    ASSERT_TRUE(script.done());
    EXPECT_EQ(title, QStringLiteral("fROOM_INFO_VIEW"));
    // The double click on a header also makes that room the current one; here it is 8461, the
    // second row.
    EXPECT_EQ(b->LastCurrResource, 8461);
}

TEST_F(Chessboard, RoomFiltersAndSortReachTheRoomsSelect)
{
    // Two more categories and a third floor give the rooms something to differ in: "A's" and "Z"
    // share the floor and the sort number, but not the category.
    run(QStringLiteral("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD) values (9200, 'Люкс', 2, 0)"));
    run(QStringLiteral("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD) values (9, 'Економ', 2, 0)"));
    run(QStringLiteral("insert into DIC_FLOOR (ID, NAME, FLOOR_) values (9203, '3', 3)"));
    // The doubled quote is SQL for the name A's. A quote inside a name checks that the room filter
    // passes such a name on as a value and still finds it.
    run(QStringLiteral("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT) values "
                       "(9201, 8460, 'A''s', 9203, 9200, 1)"));
    run(QStringLiteral("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT) values "
                       "(9202, 8460, 'Z', 9203, 9, 1)"));
    TfCHECKBOARD* b = open();
    auto names = [b] {
        QStringList n;
        for (const TimeGridResource& r : b->Scheduler->resources())
            n << r.name;
        return n;
    };
    EXPECT_EQ(names(), (QStringList{"101", "A's", "Z", "102"}));
    b->rbByCateg->setChecked(true);
    // Only Z changes its place: it goes from third to first, while 101, A's and 102 keep their
    // order among themselves.
    EXPECT_EQ(names(), (QStringList{"Z", "101", "A's", "102"}));
    // The middle entry is no number and does not spoil the list: floor 3 still lets A's through.
    // The two filters work together, so Z, which is on floor 3 too, drops out because its name is
    // not in the room list.
    b->mFloorFilter_NTR->setPlainText(QStringLiteral("1, x, 3"));
    b->mRooms_NTR->setPlainText(QStringLiteral("A's, 102"));
    b->btApplyFilter->click();
    EXPECT_EQ(names(), (QStringList{"A's", "102"}));
    // The stays follow the rooms. Room 102 passed the filter, so its booking has a bar; room 101
    // did not, so the staying guest has none.
    EXPECT_FALSE(b->Scheduler->itemRect(8461).isNull());
    EXPECT_TRUE(b->Scheduler->itemRect(8460).isNull());
    // No room left: no stays either.
    b->mRooms_NTR->setPlainText(QStringLiteral("O'Hara"));
    b->btApplyFilter->click();
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(b->Scheduler->items().isEmpty());
    // Free today: the staying guest's room is not.
    b->mRooms_NTR->setPlainText(QString());
    b->mFloorFilter_NTR->setPlainText(QString());
    // The period is put in as text while the free-rooms box is still unchecked. Checking the box
    // then opens the two fields and reads the rooms at once, without a click on the apply button.
    b->edDateFromFilter->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    b->edDateToFilter->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
    b->chbFreeFilter->click();
    EXPECT_TRUE(b->edDateFromFilter->isEnabled());
    // The order by category chosen above still holds. Room 101 is gone because its guest stays
    // from three days ago to a week ahead, which covers today.
    EXPECT_EQ(names(), (QStringList{"Z", "A's", "102"}));
    // Tomorrow the booking takes room 102, though nobody has lived there yet.
    b->edDateFromFilter->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
    b->edDateToFilter->setText(QDate::currentDate().addDays(2).toString(QStringLiteral("dd.MM.yyyy")));
    b->btApplyFilter->click();
    // Compared with the period before, 102 drops out: its booking begins tomorrow and lasts two
    // nights, so it overlaps tomorrow to the day after.
    EXPECT_EQ(names(), (QStringList{"Z", "A's"}));
    // A text that is not the board's own is refused by the database.
    EXPECT_THROW(SqlExecValue(QStringLiteral("select ID from Z$HT_CHESS_ROOMS(0, ?)"),
                              {QStringLiteral("1=1) union select ID from SEC_USERS where (1=1")}),
                 std::exception);
}

TEST_F(Chessboard, ColourStatusImagesAndTheHiddenStatuses)
{
    // The colour is stored with red in the lowest byte, so 255 is pure red and not blue.
    run(QStringLiteral("update JOR_HT_ACCOM set LABEL_COLOR = 255 where ID = 8460"));
    // Status 4 is what the box cbNotShowCanceled hides. At the end of the test stay 8461
    // disappears through it, while 8460 with status 2 stays on the board.
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 4 where ID = 8461"));
    // One more line under the reservation header 8460, without a stay of its own. Stay 8460 then
    // shows image 4 after its 2, where the demo data alone gives it just the 2.
    run(QStringLiteral(
        "insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID) values (9200, 8460, 1, 4690)"));
    TfCHECKBOARD* b = open();
    // Colour 255 is red: the gradient ends in it at the bar's foot.
    const QImage shot = b->Scheduler->grab().toImage();
    const QRect bar = b->Scheduler->itemRect(8460);
    // The pixel is taken two rows above the bottom edge, inside the bar. The limits below are
    // loose because the gradient need not have reached pure red there yet.
    const QColor foot = shot.pixelColor(bar.center().x(), bar.bottom() - 2);
    EXPECT_GT(foot.red(), 200);
    EXPECT_LT(foot.green(), 90);
    EXPECT_LT(foot.blue(), 90);
    EXPECT_EQ(b->Scheduler->item(8460)->images, (QVector<int>{2, 4}));
    EXPECT_EQ(b->Scheduler->item(8461)->images, QVector<int>{5});
    b->cbNotShowCanceled->click();
    EXPECT_EQ(b->Scheduler->item(8461), nullptr);
    EXPECT_NE(b->Scheduler->item(8460), nullptr);
}

TEST_F(Chessboard, TheLabelMenuOffersTheColoursInReverseAndSavesTheChoice)
{
    option(QStringLiteral("HT_RANDOM_COLORS"), 1);
    TfCHECKBOARD* b = open();
    ASSERT_TRUE(b->miLabel->menuAction()->isVisible());
    // Collects the colours from the data of the menu's actions. Entries without data, such as the
    // first and the last one, are passed over, so the list holds nothing but colours.
    QList<qlonglong> offered;
    for (QAction* a : b->miLabel->actions())
        if (a->data().isValid())
            offered << a->data().toLongLong();
    // The demo's colours, in the reverse order of CFG_HT_LABELS.
    EXPECT_EQ(offered, (QList<qlonglong>{16772829, 14745599, 12639424}));
    EXPECT_EQ(b->miLabel->actions().first(), b->miLNone);
    EXPECT_EQ(b->miLabel->actions().last(), b->miLCustom);
    // The menu's actions work on LastCurrEvent. The test sets it directly in place of a right
    // click on the bar.
    b->LastCurrEvent = 8461;
    // The action at index 3 is the second colour offered, 14745599, as the select below confirms.
    b->miLabel->actions().at(3)->trigger();
    EXPECT_EQ(other(QStringLiteral("select LABEL_COLOR from JOR_HT_ACCOM where ID = 8461")).toLongLong(), 14745599);
    // Read as blue, green, red, 14745599 is 0xE0FFFF: red 255, green 255, blue 224.
    // TimeGridColorFromBgr makes the same colour for the grid.
    EXPECT_EQ(b->Scheduler->item(8461)->color, TimeGridColorFromBgr(14745599));
    // "None" stores null and not 0, since 0 would be the colour black. On the grid it comes back
    // as an invalid QColor, which means that the stay has no colour of its own.
    b->miLNone->trigger();
    EXPECT_TRUE(other(QStringLiteral("select LABEL_COLOR from JOR_HT_ACCOM where ID = 8461")).isNull());
    EXPECT_FALSE(b->Scheduler->item(8461)->color.isValid());
}

TEST_F(Chessboard, WithoutTheOptionTheLabelMenuIsHiddenAndScrollingPastTheLoadedPeriodReadsTheStaysAgain)
{
    // A stay five months ahead, beyond the month loaded past the navigator.
    run(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values (9200, 8461, 8461, "
                       "dateadd(150 day to current_timestamp), dateadd(152 day to current_timestamp))"));
    TfCHECKBOARD* b = open();
    EXPECT_FALSE(b->miLabel->menuAction()->isVisible());
    // The stay begins 150 days ahead. It is in the database but outside the loaded period, so the
    // board has no item for it, not even a hidden one.
    EXPECT_EQ(b->Scheduler->item(9200), nullptr);
    const QDateTime loadedTo = b->DateTo;
    // Moving the view past DateTo makes the board load a new period. The checks below see the far
    // stay arrive, DateTo grow, and DateFrom again lie a month before the earlier of the two first
    // days shown.
    b->GoToDate(QDate::currentDate().addDays(150));
    ASSERT_NE(b->Scheduler->item(9200), nullptr);
    EXPECT_GT(b->DateTo, loadedTo);
    EXPECT_EQ(b->DateFrom.date(),
              std::min(b->Scheduler->firstVisibleDate(), b->DataNavigator->firstShownDate()).addMonths(-1));
    EXPECT_FALSE(b->Scheduler->itemRect(9200).isNull());
    // "Go To Date..." asks for the day and puts it in the fifth column.
    {
        ModalScript script;
        script.then([](QWidget* w) {
            auto* edit = w->findChild<QDateEdit*>(QStringLiteral("edDate"));
            ASSERT_NE(edit, nullptr);
            edit->setDate(QDate::currentDate().addDays(40));
            static_cast<QDialog*>(w)->accept();
        });
        b->acGoToDate->trigger();
        ASSERT_TRUE(script.done());
    }
    // The chosen day goes into the fifth column, so four days stand before it: 40 - 4 = 36.
    EXPECT_EQ(b->Scheduler->firstVisibleDate(), QDate::currentDate().addDays(36));
    // Today's action comes back with today in the fifth column.
    b->acToday->trigger();
    EXPECT_EQ(b->Scheduler->firstVisibleDate(), QDate::currentDate().addDays(-4));
}

TEST_F(Chessboard, ScalesAreStoredAfterAViewSwitchAndComeBack)
{
    // The option gives the rooms per page for a user who has no stored scales yet.
    option(QStringLiteral("HT_RES_CNT"), 5);
    TfCHECKBOARD* b = open();
    EXPECT_EQ(b->ResPerPage(), 5);
    EXPECT_EQ(b->Scheduler->columnWidth(), 50);
    // The event is built by hand to carry a keyboard modifier together with the wheel. A delta of
    // 120 is one notch of a common mouse wheel; the sign gives the direction.
    auto wheel = [b](Qt::KeyboardModifiers m, int dy) {
        QWheelEvent e(QPointF(400, 300), b->Scheduler->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, dy),
                      Qt::NoButton, m, Qt::NoScrollPhase, false);
        QApplication::sendEvent(b->Scheduler, &e);
    };
    // Ctrl with the wheel: rooms per page, never more than the rooms (2); Shift: the day's width.
    wheel(Qt::ControlModifier, -120);
    // One notch down takes one room from the page: 5 becomes 4. The limit by the number of rooms
    // shows in the other direction: at 2, with two rooms on the board, a notch up changes nothing.
    EXPECT_EQ(b->ResPerPage(), 4);
    b->setResPerPage(2);
    wheel(Qt::ControlModifier, 120);
    EXPECT_EQ(b->ResPerPage(), 2);
    wheel(Qt::ShiftModifier, 120);
    wheel(Qt::ShiftModifier, 120);
    // Two notches with Shift take one pixel each from the day's width: 50, 49, 48.
    EXPECT_EQ(b->Scheduler->columnWidth(), 48);
    b->chbView->click();
    EXPECT_EQ(b->Scheduler->view(), TimeGridView::Day);
    // The day view has a column width of its own. It is set to 70 here so that the return to the
    // month view shows that the 48 was kept apart from it.
    b->Scheduler->setColumnWidth(70);
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(b->grab().save(dir + QStringLiteral("/room_chessboard_day.png")));
    b->chbView->click();
    EXPECT_EQ(b->Scheduler->view(), TimeGridView::Month);
    EXPECT_EQ(b->Scheduler->columnWidth(), 48);
    // One row of two months. It is stored in a row of its own, under the name of the navigator,
    // and not with the scales.
    b->DataNavigator->setLayoutSize(1, 2);
    // The board is closed, the form destroyed and the event loop run for a moment, so that the
    // scales are written before they are read back over the other connection.
    b->close();
    m_form.reset();
    QTest::qWait(10);
    // The row uses the four columns of a control's place for scales. The expected 2/70/2/48 shows
    // the day view's width 70 in LEFT and the month view's 48 in WIDTH, each with its two rooms
    // per page. LEFT has to be quoted because it is also a word of SQL.
    const QVariant row = other(QStringLiteral("select TOP || '/' || \"LEFT\" || '/' || HEIGHT || '/' || WIDTH from "
                                              "INT_CONTROLS where USER_ID = 1 and WS_ID = 1 and FORM_NAME = "
                                              "'checkboard' and CONTROL_NAME = 'checkboardscales'"));
    EXPECT_EQ(row.toString(), QStringLiteral("2/70/2/48"));
    EXPECT_EQ(other(QStringLiteral("select HEIGHT || 'x' || WIDTH from INT_CONTROLS where FORM_NAME = 'fCHECKBOARD' "
                                   "and CONTROL_NAME = 'DataNavigator'"))
                  .toString(),
              QStringLiteral("1x2"));
    // The width comes back for each view separately: 48 at once in the month view, and 70 after
    // the switch to the day view.
    TfCHECKBOARD* again = open();
    EXPECT_EQ(again->DataNavigator->columnCount(), 2);
    EXPECT_EQ(again->ResPerPage(), 2);
    EXPECT_EQ(again->Scheduler->columnWidth(), 48);
    again->chbView->click();
    EXPECT_EQ(again->Scheduler->columnWidth(), 70);
}

TEST_F(Chessboard, ADragTheDatabaseRefusesLeavesTheStayAndAnAcceptedOneIsStored)
{
    TfCHECKBOARD* b = open();
    TimeGrid* g = b->Scheduler;
    // The guest who is in cannot move to another day of arrival.
    const QDateTime before = stayStart(8460);
    {
        ModalScript script;
        script.okMessage();
        // The press goes to today's column at the height of the bar, well away from both ends of
        // the stay. A press at an end would stretch the stay and not move it.
        const QPoint at(g->cellRect(8460, QDateTime(QDate::currentDate(), QTime(12, 0))).center().x(),
                        g->itemRect(8460).center().y());
        // Two column widths in the month view ask for an arrival two days later in the same room.
        drag(g, at, at + QPoint(2 * g->columnWidth(), 0));
        ASSERT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_TRUE(script.messages[0].contains(QStringLiteral("arrival"))) << script.messages[0].toStdString();
    }
    // The refusal has to show in both places: the row in the database is unchanged, and the grid
    // has put its bar back.
    EXPECT_EQ(stayStart(8460), before);
    EXPECT_EQ(g->item(8460)->start, before);

    // The booking moves two days on into room 101's free days after the guest leaves.
    const QDateTime start = stayStart(8461);
    const QDateTime stop = stayStop(8461);
    const QRect bar = g->itemRect(8461);
    // The distance from the row of room 102 to that of 101. It is negative because 101 is the
    // upper row; added to a point on 102 it gives the same day in 101.
    const int rowStep = g->resourceHeaderRect(8460).top() - g->resourceHeaderRect(8461).top();
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        // Eight columns right and one row up. The booking began tomorrow for two nights, so it now
        // lasts from day 9 to day 11, after the guest of room 101 leaves on day 7.
        drag(g, bar.center(), bar.center() + QPoint(8 * g->columnWidth(), rowStep));
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(stayStart(8461), start.addDays(8));
    EXPECT_EQ(stayStop(8461), stop.addDays(8));
    EXPECT_EQ(other(QStringLiteral("select ROOM_ID from JOR_HT_ACCOM where ID = 8461")).toLongLong(), 8460);
    // The reservation line keeps a planned start of its own. It has to follow the stay, or the
    // reservation and the board would show different days.
    EXPECT_EQ(other(QStringLiteral("select PLAN_START_DATE from JOR_HT_RESERVATION_DT where ID = 8461")).toDateTime(),
              start.addDays(8));
    EXPECT_EQ(g->item(8461)->resourceId, 8460);

    // Stretched by a day and answered No: nothing changes.
    const QRect moved = g->itemRect(8461);
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "No"); });
        // A press next to the right edge takes hold of the end of the stay and stretches it; the
        // release is one column further, which makes one more night.
        drag(g, QPoint(moved.right() - 1, moved.center().y()),
             QPoint(moved.right() - 1 + g->columnWidth(), moved.center().y()));
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(stayStop(8461), stop.addDays(8));
    EXPECT_EQ(g->item(8461)->stop, stop.addDays(8));
    // Answered Yes, the check-out hour stays 12:00.
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        drag(g, QPoint(moved.right() - 1, moved.center().y()),
             QPoint(moved.right() - 1 + g->columnWidth(), moved.center().y()));
        ASSERT_TRUE(script.done());
    }
    // Counted from the stop read at the start of the test: eight days from the move and one from
    // the stretch.
    EXPECT_EQ(stayStop(8461), stop.addDays(9));
    EXPECT_EQ(stayStop(8461).time(), QTime(12, 0));
}

TEST_F(Chessboard, AStayOntoABusyRoomIsRefusedWithoutTheRightToSettleThere)
{
    TfCHECKBOARD* b = open();
    TimeGrid* g = b->Scheduler;
    // Into room 101 while the guest there stays: the room is busy.
    const QRect bar = g->itemRect(8461);
    // The step from the row of 102 up to that of 101, negative as the lower row is the start.
    const int rowStep = g->resourceHeaderRect(8460).top() - g->resourceHeaderRect(8461).top();
    const QDateTime start = stayStart(8461);
    ModalScript script;
    // Two windows follow one another: the question about the move is answered Yes, and then the
    // refusal comes as a message. The session is no administrator here, so no further question
    // offers to settle the guest all the same.
    script.then([](QWidget* w) { press(w, "Yes"); });
    script.okMessage();
    // The release is straight above the press, so the days stay the same: tomorrow for two nights,
    // in the middle of the other guest's stay.
    drag(g, bar.center(), bar.center() + QPoint(0, rowStep));
    ASSERT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], QStringLiteral("The room is taken for this period"));
    EXPECT_EQ(stayStart(8461), start);
    EXPECT_EQ(other(QStringLiteral("select ROOM_ID from JOR_HT_ACCOM where ID = 8461")).toLongLong(), 8461);
    // The grid had drawn the bar in the new row during the drag; after the refusal the stay
    // belongs to room 102 again, as in the database.
    EXPECT_EQ(g->item(8461)->resourceId, 8461);
}

TEST_F(Chessboard, AStayOpensInItsReservationLineEditorWhichCancelsOrSavesTheLine)
{
    TfCHECKBOARD* b = open();
    TimeGrid* g = b->Scheduler;
    // The number of the reservation, read through the line of the stay. The title of the editor
    // has to end with it in square brackets.
    const QString num = other(QStringLiteral("select H.NUM from JOR_HT_RESERVATION H join JOR_HT_RESERVATION_DT DT on "
                                             "DT.HD_ID = H.ID where DT.ID = 8461"))
                            .toString();
    // Types the note by key events into the description, as a user does, so that the editor itself
    // has to take the text over into its dataset. The cast also checks that the window is the
    // reservation line editor.
    const auto typeNote = [](QWidget* w, const QString& note) {
        auto* ed = qobject_cast<TfJOR_HT_RESERVATION_DT_EDITOR*>(w);
        ASSERT_NE(ed, nullptr) << w->metaObject()->className();
        ed->edDESCR->setFocus();
        QTest::keyClicks(ed->edDESCR, note);
    };
    QString title;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            title = w->windowTitle();
            typeNote(w, QStringLiteral("late arrival"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
        });
        QTest::mouseDClick(g, Qt::LeftButton, Qt::NoModifier, g->itemRect(8461).center());
        ASSERT_TRUE(script.done());
    }
    EXPECT_TRUE(title.endsWith(QStringLiteral(" [") + num + QStringLiteral("]"))) << title.toStdString();
    EXPECT_TRUE(other(QStringLiteral("select DESCR from JOR_HT_RESERVATION_DT where ID = 8461")).toString().isEmpty());
    // "Open" of the stay's menu, then OK: the line is stored.
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            typeNote(w, QStringLiteral("late arrival"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        // "Open" works on the current stay. The action is triggered without the context menu, so
        // the test names the stay itself.
        b->LastCurrEvent = 8461;
        b->miEdit->trigger();
        ASSERT_TRUE(script.done());
    }
    // Both parts come from the OK: the typed note, and price type 1. The demo line has no price
    // type, so the editor fills in the option DEFAULT_TYPE_PRICE that SetUp stored for the
    // workstation.
    EXPECT_EQ(other(QStringLiteral("select coalesce(DESCR, '-') || '/' || coalesce(TYPE_PRICE_ID, -1) from "
                                   "JOR_HT_RESERVATION_DT where ID = 8461"))
                  .toString(),
              QStringLiteral("late arrival/1"));
}

// Right-clicks the cell of the room and day and chooses "Add" in the menu.
void addOn(TfCHECKBOARD* b, qlonglong room, const QDate& day)
{
    TimeGrid* g = b->Scheduler;
    const QPoint at = g->cellRect(room, QDateTime(day, QTime(0, 0))).center();
    // The context menu event is sent directly, because a mouse press made by QTest does not bring
    // one about by itself. It needs the local and the global position, the second for the place of
    // the menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
    QApplication::sendEvent(g, &menu);
    ASSERT_TRUE(waitUntil([&] { return b->pmContent->isVisible(); }));
    // A click on a disabled action would do nothing, and the steps of the caller's script would
    // wait in vain. The check names the cause earlier.
    ASSERT_TRUE(b->acAdd->isEnabled());
    // This click returns when the editor it opens has been closed. A caller therefore has to queue
    // the script's steps before it calls addOn.
    QTest::mouseClick(b->pmContent, Qt::LeftButton, Qt::NoModifier, b->pmContent->actionGeometry(b->acAdd).center());
}

TEST_F(Chessboard, OneDayChosenInTheMonthViewIsOneNightFromCheckInToCheckOutAndCancelTakesItBack)
{
    // These two hours turn a day cell, which runs from midnight to midnight, into a night: from
    // 14:00 of the first day to 12:00 of the next.
    option(QStringLiteral("HT_CHECK_ACCOM"), QStringLiteral("14:00:00"));
    option(QStringLiteral("HT_CHECK_OUSTER"), QStringLiteral("12:00:00"));
    // The administrator holds the right to make preparations.
    CurrentSession().setIsAdmin(true);
    TfCHECKBOARD* b = open();
    const QDate day = QDate::currentDate().addDays(6);
    // The count before the test's own stay, read over the second connection. After Cancel it has
    // to be the same again.
    const QVariant stays = other(QStringLiteral("select count(*) from JOR_HT_ACCOM"));
    QDateTime shownStart, shownStop;
    qlonglong made = 0;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            // The stay already exists while its editor is open: it has an id and a bar on the
            // grid. The step notes its times now, because Cancel takes it away. If it were
            // missing, both times would stay invalid and the checks below would fail.
            made = b->LastCurrEvent;
            if (const TimeGridItem* it = b->Scheduler->item(made)) {
                shownStart = it->start;
                shownStop = it->stop;
            }
            auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btCancel"));
            ASSERT_NE(cancel, nullptr) << w->metaObject()->className() << " "
                                       << (w->findChildren<QLabel*>().isEmpty()
                                               ? std::string()
                                               : w->findChildren<QLabel*>().last()->text().toStdString());
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        addOn(b, 8461, day);
        ASSERT_TRUE(script.done());
    }
    EXPECT_GT(made, 0);
    EXPECT_EQ(shownStart, QDateTime(day, QTime(14, 0)));
    // One chosen day gives one night: day at 14:00 to the next day at 12:00.
    EXPECT_EQ(shownStop, QDateTime(day.addDays(1), QTime(12, 0)));
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM")), stays);
    EXPECT_EQ(b->Scheduler->item(made), nullptr);
    // Two selected days are one night as well; OK stores the stay as a preparation.
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            made = b->LastCurrEvent;
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        TimeGrid* g = b->Scheduler;
        const QRect from = g->cellRect(8461, QDateTime(day, QTime(0, 0)));
        const QRect to = g->cellRect(8461, QDateTime(day.addDays(1), QTime(0, 0)));
        // A drag that starts on an empty cell selects days and moves no stay.
        drag(g, from.center(), to.center());
        // The end of a selection is exclusive. The two days day and day + 1 end at midnight of day
        // + 2.
        ASSERT_EQ(g->selection().stop, QDateTime(day.addDays(2), QTime(0, 0)));
        // The right click lands on the second of the two selected days. The stay below still
        // begins on the first, so the click inside a selection has kept it.
        addOn(b, 8461, day.addDays(1));
        ASSERT_TRUE(script.done());
    }
    // Room 8461 and status 0, the preparation. The line is reached through HD_ID of the stay,
    // which holds the id of the reservation line.
    EXPECT_EQ(other(QStringLiteral("select A.ROOM_ID || ' ' || DT.STATUS from JOR_HT_ACCOM A join "
                                   "JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID where A.ID = ?"),
                    {id(made)})
                  .toString(),
              QStringLiteral("8461 0"));
    // Two selected days give the same night as one: the last selected day is the day of departure.
    EXPECT_EQ(stayStart(made), QDateTime(day, QTime(14, 0)));
    EXPECT_EQ(stayStop(made), QDateTime(day.addDays(1), QTime(12, 0)));
    ASSERT_NE(b->Scheduler->item(made), nullptr);
}

// Right-clicks the stay's bar and chooses the action in the stay's menu.
void onStay(TfCHECKBOARD* b, qlonglong stay, QAction* action)
{
    TimeGrid* g = b->Scheduler;
    const QPoint at = g->itemRect(stay).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
    QApplication::sendEvent(g, &menu);
    ASSERT_TRUE(waitUntil([&] { return b->pmEvent->isVisible(); }));
    // Checked before the click, as in addOn: a hidden or disabled action would leave the queued
    // steps waiting for a window that does not come.
    ASSERT_TRUE(action->isEnabled() && action->isVisible()) << action->objectName().toStdString();
    QTest::mouseClick(b->pmEvent, Qt::LeftButton, Qt::NoModifier, b->pmEvent->actionGeometry(action).center());
}

// The group reservation's header editor: OK, with the demo guest as payer when asked.
void answerHeader(QWidget* w, bool withPayer)
{
    // The cast tells the header editor from the line editor and prints the class name of any other
    // window that opens in its place.
    auto* ed = qobject_cast<TfJOR_HT_RESERVATION_EDITOR*>(w);
    ASSERT_NE(ed, nullptr) << w->metaObject()->className();
    if (withPayer) {
        // The payer is set in the dataset and not typed. The ASSERT after it checks that the edit
        // field has followed and shows a text for client 4690.
        ed->DataSource()->setValue(QStringLiteral("PAYER_TYPE_ID"), 2);
        ed->DataSource()->setValue(QStringLiteral("PAYER_ID"), id(4690));
        ASSERT_FALSE(ed->edPayerID->text().isEmpty());
    }
    press(w, "btOk");
}

TEST_F(Chessboard, AGroupKeepsItsStaysUncommittedUntilOkAndCancelTakesThemAway)
{
    option(QStringLiteral("HT_CHECK_ACCOM"), QStringLiteral("14:00:00"));
    option(QStringLiteral("HT_CHECK_OUSTER"), QStringLiteral("12:00:00"));
    // Folder 0 is a valid folder for new reservations. Without the option the group is refused, as
    // the next test shows, so a missing value and a 0 are not the same.
    option(QStringLiteral("DEF_PATH_RESERVATION"), QStringLiteral("0"));
    CurrentSession().setIsAdmin(true);
    TfCHECKBOARD* b = open();
    const QDate day = QDate::currentDate().addDays(10);
    // Counts the lines of the reservation that have a stay, over the second connection. It gives 0
    // while the group is still open in the board's transaction and the full number after OK.
    const auto storedLines = [this](const QVariant& reservation) {
        return other(QStringLiteral("select count(*) from JOR_HT_RESERVATION_DT DT join JOR_HT_ACCOM A on A.HD_ID = "
                                    "DT.ID where DT.HD_ID = ?"),
                     {reservation})
            .toInt();
    };
    // Without a payer the header is asked for again.
    {
        ModalScript script;
        script.then([](QWidget* w) { answerHeader(w, false); });
        script.okMessage();
        // The same header comes a second time after the message. The three steps together show
        // that an OK without a payer neither ends the group nor goes on with it.
        script.then([](QWidget* w) { answerHeader(w, true); });
        QTest::mouseClick(b->btGroup, Qt::LeftButton);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(script.messages, QStringList{QStringLiteral("Not all required fields are filled in")});
    }
    ASSERT_EQ(b->AccomState, taGroup);
    // The board keeps the id of the group's reservation here. It is copied now, because the checks
    // after OK still need it.
    const QVariant reservation = b->FHD_ID;
    ASSERT_GT(reservation.toLongLong(), 0);
    EXPECT_TRUE(b->btGroupOk->isVisible());
    EXPECT_FALSE(b->btGroup->isEnabled());
    // Three stays through the guest-count editor, and a fourth whose editor is cancelled.
    struct Pick {
        // The room for the stay; in both rooms the days used are free, since they begin ten days
        // ahead, after the two stays of the demo.
        qlonglong room;
        // Days after the first day of the group. The picks in one room are at least two days
        // apart, so their single nights do not touch.
        int day;
        // The button that ends the editor. Its third letter tells the step where the stay belongs:
        // "btOk" adds it to the made ones, "btCancel" notes it as dropped.
        const char* button;
    };
    QList<qlonglong> made;
    qlonglong dropped = 0;
    for (const Pick& p : {Pick{8461, 0, "btOk"}, Pick{8461, 2, "btOk"}, Pick{8460, 0, "btOk"}, Pick{8460, 3, "btCancel"}}) {
        ModalScript script;
        script.then([&](QWidget* w) {
            // In a group the small guest-count editor opens for a new stay, not the editor of the
            // whole line, because payer and header are already known.
            ASSERT_NE(qobject_cast<TfCNT_PLACE*>(w), nullptr) << w->metaObject()->className();
            (p.button[2] == 'O' ? made.append(b->LastCurrEvent) : void(dropped = b->LastCurrEvent));
            press(w, p.button);
        });
        addOn(b, p.room, day.addDays(p.day));
        ASSERT_TRUE(script.done());
    }
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(b->Scheduler->item(dropped), nullptr);
    for (const qlonglong stay : made)
        EXPECT_NE(b->Scheduler->item(stay), nullptr) << stay;
    // Nothing of the group is seen by another desk until OK; the board's refresh keeps it.
    EXPECT_EQ(storedLines(reservation), 0);
    EXPECT_TRUE(other(QStringLiteral("select count(*) from JOR_HT_RESERVATION where ID = ?"), {reservation}).toInt() == 0);
    // The refresh reads the stays from the database again. The uncommitted stay is still there, so
    // the board reads it where its own open changes can be seen, while the second connection sees
    // none.
    b->acRefresh->trigger();
    EXPECT_NE(b->Scheduler->item(made[1]), nullptr);
    QTest::mouseClick(b->btGroupOk, Qt::LeftButton);
    EXPECT_EQ(b->AccomState, taNone);
    EXPECT_FALSE(b->btGroupOk->isVisible());
    // OK stores the three stays at once with the header. The fourth pick was cancelled and is not
    // among them, as the check by its id shows below.
    EXPECT_EQ(storedLines(reservation), 3);
    EXPECT_EQ(other(QStringLiteral("select PAYER_ID from JOR_HT_RESERVATION where ID = ?"), {reservation}).toLongLong(),
              4690);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM where ID = ?"), {id(dropped)}).toInt(), 0);
    for (const qlonglong stay : made)
        EXPECT_NE(b->Scheduler->item(stay), nullptr) << stay;

    // The group is taken up again from one of its stays; a fourth stay joins it, and
    // Cancel, once confirmed, takes it away while the three stored stays stay.
    onStay(b, made[0], b->acAddToGroup);
    ASSERT_EQ(b->AccomState, taGroup);
    // The group goes on under the reservation it was made with, and no new header is asked for: no
    // script waits for one here.
    EXPECT_EQ(b->FHD_ID.toLongLong(), reservation.toLongLong());
    qlonglong fourth = 0;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            fourth = b->LastCurrEvent;
            press(w, "btOk");
        });
        addOn(b, 8461, day.addDays(5));
        ASSERT_TRUE(script.done());
    }
    ASSERT_NE(b->Scheduler->item(fourth), nullptr);
    {
        ModalScript script;
        // The answer No leaves the group open with its new stay. The test then has to press Cancel
        // a second time to reach the other answer.
        script.then([](QWidget* w) { press(w, "No"); });
        QTest::mouseClick(b->btGroupCancel, Qt::LeftButton);
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(b->AccomState, taGroup);
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        QTest::mouseClick(b->btGroupCancel, Qt::LeftButton);
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(b->AccomState, taNone);
    EXPECT_TRUE(b->btGroup->isEnabled());
    EXPECT_EQ(b->Scheduler->item(fourth), nullptr);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM where ID = ?"), {id(fourth)}).toInt(), 0);
    // Cancel takes back what was added since the group was taken up again. The three stays stored
    // by the first OK are untouched.
    EXPECT_EQ(storedLines(reservation), 3);
}

TEST_F(Chessboard, AGroupWithoutAFolderForNewReservationsIsRefusedAndACancelledHeaderEndsIt)
{
    CurrentSession().setIsAdmin(true);
    TfCHECKBOARD* b = open();
    {
        ModalScript script;
        script.okMessage();
        QTest::mouseClick(b->btGroup, Qt::LeftButton);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(script.messages, QStringList{QStringLiteral("The workstation has no folder for new reservations")});
    }
    // The mode stays on until the desk ends it.
    EXPECT_EQ(b->AccomState, taGroup);
    // With no reservation made, OK has nothing to store and just ends the mode.
    QTest::mouseClick(b->btGroupOk, Qt::LeftButton);
    EXPECT_EQ(b->AccomState, taNone);
    option(QStringLiteral("DEF_PATH_RESERVATION"), QStringLiteral("0"));
    const QVariant reservations = other(QStringLiteral("select count(*) from JOR_HT_RESERVATION"));
    {
        ModalScript script;
        // Cancelling the header ends the group by itself, unlike the missing folder above: the
        // state is taNone again without a click on OK or Cancel of the board.
        script.then([](QWidget* w) { press(w, "btCancel"); });
        QTest::mouseClick(b->btGroup, Qt::LeftButton);
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(b->AccomState, taNone);
    EXPECT_TRUE(b->btGroup->isEnabled());
    EXPECT_FALSE(b->btGroupCancel->isVisible());
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_RESERVATION")), reservations);
}

TEST_F(Chessboard, AGuestMovesToAnotherRoomFromAMomentAndDeletingTheMoveGivesTheTimeBack)
{
    TfCHECKBOARD* b = open();
    const QDateTime stop = stayStop(8460);
    // A moment inside the stay, which lasts to day 7, and after the booking in room 102 has ended
    // on day 3. The new room is therefore free from then on.
    const QDateTime when(QDate::currentDate().addDays(4), QTime(12, 0));
    {
        ModalScript script;
        // OK without a room: the question comes from inside the dialog, which stays open.
        script.then([](QWidget* w) {
            QTimer::singleShot(0, w->findChild<QPushButton*>(QStringLiteral("btOk")), &QPushButton::click);
        });
        // The message can be taken by this step because the one before has already returned: its
        // click on OK was put off to the event loop. A direct click would open the message inside
        // that step and hold it there.
        script.okMessage();
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfJOR_HT_RESETL_EDITOR*>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            d->setRoom(id(8461));
            d->deStart->SetValue(when);
            press(w, "btOk");
        });
        onStay(b, 8460, b->miMove);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(script.messages, QStringList{QStringLiteral("Choose the room")});
    }
    // The move cuts the stay in two at the chosen moment. The first part keeps its id and its room
    // and now ends on day 4 at noon.
    EXPECT_EQ(stayStop(8460), when);
    // The second part is a stay of its own that points to the first by PARENT_ID. It begins where
    // the first ends and takes over the old end, so the guest has no gap.
    const qlonglong part =
        other(QStringLiteral("select ID from JOR_HT_ACCOM where PARENT_ID = 8460 and ROOM_ID = 8461")).toLongLong();
    ASSERT_GT(part, 0);
    EXPECT_EQ(stayStart(part), when);
    EXPECT_EQ(stayStop(part), stop);
    ASSERT_NE(b->Scheduler->item(part), nullptr);
    EXPECT_EQ(b->Scheduler->item(part)->resourceId, 8461);
    // A moment outside the stay is refused by the database's check and changes nothing.
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfJOR_HT_RESETL_EDITOR*>(w);
            ASSERT_NE(d, nullptr);
            d->setRoom(id(8461));
            // Three days after the end of the whole stay, so outside the part being moved.
            d->deStart->SetValue(stop.addDays(3));
            press(w, "btOk");
        });
        script.okMessage();
        onStay(b, part, b->miMove);
        ASSERT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        // The expected text is read from the message table for language 2, not written out here,
        // so the check holds when the wording changes.
        EXPECT_EQ(script.messages[0],
                  other(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'htmovedateout'"))
                      .toString());
    }
    // Still the two parts of the first move: the refused second one has added no third.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM where HD_ID = 8460")).toInt(), 2);
    // The guest who is in cannot be deleted; the part of the move that has not begun can,
    // and the first room has the guest to the end again.
    {
        ModalScript script;
        script.okMessage();
        onStay(b, 8460, b->miDelete);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(script.messages, QStringList{QStringLiteral("The guest is in: the stay cannot be deleted")});
    }
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        onStay(b, part, b->miDelete);
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM where ID = ?"), {id(part)}).toInt(), 0);
    // Deleting the second part gives its time back to the first: its end is once more the stop
    // read at the start of the test, in the database and on the grid.
    EXPECT_EQ(stayStop(8460), stop);
    EXPECT_EQ(b->Scheduler->item(part), nullptr);
    EXPECT_EQ(b->Scheduler->item(8460)->stop, stop);
}

TEST_F(Chessboard, DeletingABookingAsksFirstAndAPostedChequeOrAnEndedStayKeepsIt)
{
    TfCHECKBOARD* b = open();
    // No keeps the booking.
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "No"); });
        onStay(b, 8461, b->miDelete);
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM where ID = 8461")).toInt(), 1);
    // On a posted hotel cheque the booking stays.
    run(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, DOC_STATE) values (9150, 8461, 1)"));
    // The cheque's line names the stay through ACCOM_ID. This link is what ties the posted cheque
    // to the stay that is to be deleted.
    run(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID) values (9150, 9150, 8461)"));
    {
        ModalScript script;
        script.okMessage();
        onStay(b, 8461, b->miDelete);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(script.messages,
                  QStringList{QStringLiteral("The stay has posted hotel cheques and cannot be deleted")});
    }
    EXPECT_NE(b->Scheduler->item(8461), nullptr);
    // An unposted cheque goes with the booking, its line and its reservation; a
    // completion certificate made from it is named in the question and goes too.
    run(QStringLiteral("update JOR_HT_CHECKS set DOC_STATE = 0 where ID = 9150"));
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 0 where ID = 8461"));
    run(QStringLiteral("insert into JOR_COMPL_CERT (ID, HT_CHECK_ID) values (9150, 9150)"));
    QString question;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            // Joins the texts of all labels in the window, so the check does not depend on which
            // of them holds the part about the linked documents.
            for (QLabel* l : w->findChildren<QLabel*>())
                question += l->text();
            press(w, "Yes");
        });
        onStay(b, 8461, b->miDelete);
        ASSERT_TRUE(script.done());
    }
    EXPECT_TRUE(question.contains(QStringLiteral("Completion certificates"))) << question.toStdString();
    // The sum of four counts. None of them can be negative, so 0 proves that the stay, its line,
    // the cheque and the certificate are gone together.
    EXPECT_EQ(other(QStringLiteral("select (select count(*) from JOR_HT_ACCOM where ID = 8461) + (select count(*) from "
                                   "JOR_HT_RESERVATION_DT where ID = 8461) + (select count(*) from JOR_HT_CHECKS where "
                                   "ID = 9150) + (select count(*) from JOR_COMPL_CERT where ID = 9150) from "
                                   "RDB$DATABASE"))
                  .toInt(),
              0);
    EXPECT_EQ(b->Scheduler->item(8461), nullptr);
    // An ended stay offers neither "Delete" nor "Move".
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 3 where ID = 8460"));
    // The status was changed behind the board's back. It has to read its stays again before the
    // menu can judge by the new one.
    b->ReloadBoard();
    b->LastCurrEvent = 8460;
    // Calls the handler that prepares the menu of a stay, without showing the menu. It sets which
    // actions are enabled and visible for LastCurrEvent.
    b->SchedulerEventPopupMenuPopup();
    EXPECT_FALSE(b->miDelete->isEnabled());
    EXPECT_FALSE(b->miMove->isEnabled());
    EXPECT_FALSE(b->acAddToGroup->isVisible());
}

TEST_F(Chessboard, TheQuickSearchOpensTheStayOfAGuestFoundByNameOrCarAndEmptiesTheBox)
{
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, GRP_ID) values (9150, 'Шевченко Тарас', "
                       "'Шевченко', 'Тарас', 0)"));
    // The number is stored with blanks and searched as "aa1234bb" below. Neither the blanks nor
    // the case may matter for the match.
    run(QStringLiteral("insert into DIC_CAR_NUMBER (ID, CLIENT_ID, NUMBER) values (9150, 9150, 'AA 1234 BB')"));
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set CLIENT_ID = 9150 where ID = 8461"));
    TfCHECKBOARD* b = open();
    struct Case {
        // The index in cbSearchType: 0 searches by name, 1 by car number.
        int type;
        const char* text;
        // The stay whose editor has to open, or 0 when nothing may be found. The last case, "BB",
        // is the end of the stored number: a match has to start at the beginning.
        qlonglong opens;
    };
    // The name's beginning in any case, the car number without blanks; nothing for a stranger.
    for (const Case& c : {Case{0, "шевч", 8461}, Case{1, "aa1234bb", 8461}, Case{0, "Нікого", 0}, Case{1, "BB", 0}}) {
        b->cbSearchType->setCurrentIndex(c.type);
        qlonglong opened = 0;
        ModalScript script;
        if (c.opens)
            script.then([&](QWidget* w) {
                opened = b->LastCurrEvent;
                press(w, "btCancel");
            });
        // Cyrillic cannot be typed key by key here: the text is put, Enter pressed.
        b->edSearch->setText(QString::fromUtf8(c.text));
        // Without a match no step was queued, so done() is true at once and opened keeps its 0.
        // The box is emptied in both cases.
        QTest::keyClick(b->edSearch, Qt::Key_Return);
        ASSERT_TRUE(script.done()) << c.text;
        EXPECT_EQ(opened, c.opens) << c.text;
        EXPECT_TRUE(b->edSearch->text().isEmpty()) << c.text;
    }
    // A guest who has left is not found.
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 3 where ID = 8461"));
    // Asked directly, the search returns -1 for no stay. The guest is still in the line; status 3
    // alone takes him out of the result.
    EXPECT_EQ(b->FindAccomByCode(QStringLiteral("Шевченко"), 0), -1);
}

TEST_F(Chessboard, PaidAndUnpaidExcludeEachOtherAndEachUserFindsHisStayFiltersAgain)
{
    // The booking has a hotel cheque still to pay; the guest who is in has nothing to pay.
    run(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, DOC_STATE, SUMM) values (9150, 8461, 0, 100)"));
    TfCHECKBOARD* b = open();
    // The box that hides departed guests starts checked for a user who lacks this right. The
    // expected value is computed from the right, so the test holds for either setting of the demo.
    const bool byRight = !HasHotelRight(QStringLiteral("CAN_SHOW_OUTSER_DEF"));
    EXPECT_EQ(b->cbNotShowOusert->isChecked(), byRight);
    b->cbNotShowNotPayed->click();
    EXPECT_NE(b->Scheduler->item(8460), nullptr);
    EXPECT_EQ(b->Scheduler->item(8461), nullptr);
    // Checking the one box unchecks the other. Were both to stay checked, both stays would be
    // hidden and the board would be empty.
    b->cbNotShowPayed->click();
    EXPECT_FALSE(b->cbNotShowNotPayed->isChecked());
    EXPECT_EQ(b->Scheduler->item(8460), nullptr);
    EXPECT_NE(b->Scheduler->item(8461), nullptr);
    const QString day = QDate::currentDate().addDays(20).toString(QStringLiteral("dd.MM.yyyy"));
    b->chbFreeFilter->click();
    b->edDateFromFilter->setFocus();
    b->edDateFromFilter->setCursorPosition(0);
    // Just the digits are typed; the field puts the dots in itself. After the reopening below its
    // text is compared with the date including the dots.
    QTest::keyClicks(b->edDateFromFilter, QString(day).remove(QLatin1Char('.')));
    // Six flags in one string, then the two dates, with "-" for an empty one. It is read while the
    // board is still open, so each choice has to be stored when it is made and not at closing.
    const auto saved = [this] {
        return other(QStringLiteral("select NOT_SHOW_OUSERT || NOT_SHOW_CANCELED || NOT_SHOW_PAYED || NOT_SHOW_NOT_PAYED "
                                    "|| VIEW_ || FREE_FILTER || ' ' || coalesce(FREE_DATE_FROM, '-') || ' ' || "
                                    "coalesce(FREE_DATE_TO, '-') from INT_CHECKBOARD_FILTER where USER_ID = 1"))
            .toString();
    };
    // After the first flag, "01001" reads: cancelled not hidden, paid hidden, unpaid not hidden,
    // month view, free filter on. The date typed as dd.MM.yyyy is stored in ISO form, and the
    // second date is empty.
    EXPECT_EQ(saved(), QString::number(byRight ? 1 : 0) + QStringLiteral("01001 ") +
                           QDate::currentDate().addDays(20).toString(QStringLiteral("yyyy-MM-dd")) +
                           QStringLiteral(" -"));
    b->close();
    QTest::qWait(10);
    // Reopened, the board takes the saved choice; an empty column unchecks its box even
    // where the right would check it.
    run(QStringLiteral("update INT_CHECKBOARD_FILTER set NOT_SHOW_OUSERT = null where USER_ID = 1"));
    b = open();
    EXPECT_TRUE(b->cbNotShowPayed->isChecked());
    EXPECT_FALSE(b->cbNotShowNotPayed->isChecked());
    EXPECT_FALSE(b->cbNotShowOusert->isChecked());
    EXPECT_TRUE(b->chbFreeFilter->isChecked());
    EXPECT_TRUE(b->edDateFromFilter->isEnabled());
    EXPECT_EQ(b->edDateFromFilter->text(), day);
    EXPECT_EQ(b->Scheduler->item(8460), nullptr);
    EXPECT_NE(b->Scheduler->item(8461), nullptr);
}

TEST_F(Chessboard, AnOrganisationAFoldersStoredRoomsAndClearFilterNarrowAndWidenTheBoard)
{
    // Makes client 4690 the payer of the booking's reservation with payer type 0. The organisation
    // filter then has one stay to find, the booking.
    run(QStringLiteral("update JOR_HT_RESERVATION set PAYER_TYPE_ID = 0, PAYER_ID = 4690 where ID = (select HD_ID "
                       "from JOR_HT_RESERVATION_DT where ID = 8461)"));
    // The demo folder keeps room 102 and a category list that is no list of numbers.
    run(QStringLiteral("insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE_STR) values (1, "
                       "8460, 'DIC_ROOMS_FUND', 'ROOMS_NAMEs', '''102''')"));
    run(QStringLiteral("insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE_STR) values (1, "
                       "8460, 'DIC_ROOMS_FUND', 'CATEG_IDs', '8460) or (1=1')"));
    TfCHECKBOARD* b = open();
    auto names = [b] {
        QStringList n;
        for (const TimeGridResource& r : b->Scheduler->resources())
            n << r.name;
        return n;
    };
    const int org = b->edORG_ID->findData(QVariant::fromValue<qlonglong>(4690));
    // Index 0 is the entry without an organisation, to which "Clear filter" returns, and findData
    // gives -1 for a missing one. Both would make the test below meaningless.
    ASSERT_GT(org, 0);
    b->edORG_ID->setCurrentIndex(org);
    EXPECT_EQ(b->Scheduler->item(8460), nullptr);
    EXPECT_NE(b->Scheduler->item(8461), nullptr);
    // Selecting the folder brings in the filter stored for it, and that is read with some delay,
    // so the names are waited for. The stored category text must not widen the result: one room
    // remains, as the room list says.
    ASSERT_TRUE(b->frTree->SelectNode(8460));
    EXPECT_TRUE(waitUntil([&] { return names() == QStringList{QStringLiteral("102")}; }))
        << names().join(u' ').toStdString();
    // Enter in the floor memo reads the rooms again; "Clear filter" empties everything.
    b->mFloorFilter_NTR->setFocus();
    QTest::keyClicks(b->mFloorFilter_NTR, QStringLiteral("7"));
    QTest::keyClick(b->mFloorFilter_NTR, Qt::Key_Return);
    // Enter applies the filter and puts no line break into the memo. No room is on floor 7, so the
    // board is empty.
    EXPECT_EQ(b->mFloorFilter_NTR->toPlainText(), QStringLiteral("7"));
    EXPECT_TRUE(names().isEmpty());
    QTest::mouseClick(b->bbClearFilter, Qt::LeftButton);
    EXPECT_TRUE(b->mFloorFilter_NTR->toPlainText().isEmpty());
    EXPECT_EQ(b->edORG_ID->currentIndex(), 0);
    // The button empties the fields of the board, but the folder is still selected, so its stored
    // room list still applies. Both rooms come back when node 0 is selected.
    EXPECT_EQ(names(), QStringList{QStringLiteral("102")});
    ASSERT_TRUE(b->frTree->SelectNode(0));
    EXPECT_TRUE(waitUntil([&] { return names() == QStringList{QStringLiteral("101"), QStringLiteral("102")}; }))
        << names().join(u' ').toStdString();
    EXPECT_NE(b->Scheduler->item(8460), nullptr);
}

TEST_F(Chessboard, TheFastFindTakesTheBoardToTheChosenStayUnlessItsRoomIsHidden)
{
    TfCHECKBOARD* b = open();
    TimeGrid* g = b->Scheduler;
    const QDateTime start = stayStart(8461);
    // Opens the fast find from the menu of an empty cell, lists the ids it finds, puts the cursor
    // on stay 8461 and ends it with OK or Cancel. The list is handed out so that the caller can
    // check the filter by status as well.
    const auto goTo = [&](bool choose, QStringList* listed) {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = qobject_cast<TfCheckboardFastFind*>(w);
            ASSERT_NE(f, nullptr) << w->metaObject()->className();
            // Bookings only: the guest who is in is past that status.
            f->cbMaxStatus->setCurrentIndex(f->cbMaxStatus->findData(1));
            QTest::mouseClick(f->btFind, Qt::LeftButton);
            dataset::Query* q = f->frReservations->qr();
            ASSERT_TRUE(q && q->isActive());
            for (q->first(); !q->eof(); q->next())
                listed->append(q->value(QStringLiteral("ID")).toString());
            // The dialog gives the board the stay on which the cursor of its grid stands. The loop
            // above has left the cursor at the end, so it has to be placed again.
            ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(8461)}));
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            w->grab().save(dir + QStringLiteral("/chessboard_fast_find.png"));
            press(w, choose ? "btOk" : "btCancel");
        });
        // A free day of room 101, after its guest has left.
        const QPoint at = g->cellRect(8460, QDateTime(QDate::currentDate().addDays(9), QTime(0, 0))).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
        QApplication::sendEvent(g, &menu);
        ASSERT_TRUE(waitUntil([&] { return b->pmContent->isVisible(); }));
        QTest::mouseClick(b->pmContent, Qt::LeftButton, Qt::NoModifier,
                          b->pmContent->actionGeometry(b->acGoToFilter).center());
        ASSERT_TRUE(script.done());
    };
    QStringList listed;
    goTo(true, &listed);
    EXPECT_EQ(listed, QStringList{QStringLiteral("8461")});
    EXPECT_EQ(g->selection().resourceId, 8461);
    EXPECT_EQ(g->selection().start, QDateTime(start.date(), QTime(0, 0)));
    // The stay is shown by a selection of ten days from midnight of its first day, in its room,
    // whatever its own length is.
    EXPECT_EQ(g->selection().stop, QDateTime(start.date().addDays(10), QTime(0, 0)));
    // The first day of the stay stands in the fifth column, as today does when the board opens.
    EXPECT_EQ(g->firstVisibleDate(), start.date().addDays(-4));
    EXPECT_EQ(b->LastCurrEvent, 8461);
    // With room 102 filtered away the board stays where it is.
    b->acTodayExecute();
    const QDate first = g->firstVisibleDate();
    b->mRooms_NTR->setPlainText(QStringLiteral("101"));
    b->ReloadBoard();
    listed.clear();
    // Set to 0 so that the check at the end can tell whether the find has set a current stay. With
    // its room hidden it must not.
    b->LastCurrEvent = 0;
    goTo(true, &listed);
    EXPECT_EQ(g->firstVisibleDate(), first);
    EXPECT_EQ(b->LastCurrEvent, 0);
}

TEST_F(Chessboard, ElevenRoomsToCleanGiveTheirCountTenGiveTheirNames)
{
    // The two rooms of the demo and the nine added below make eleven rooms to be cleaned, one more
    // than are listed by name.
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0"));
    for (int i = 1; i <= 9; ++i)
        run(QStringLiteral("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT, IS_CLEAN) "
                           "values (?, 8460, ?, 8460, 8460, ?, 0)"),
            {id(9250 + i), QStringLiteral("2%1").arg(i, 2, 10, QLatin1Char('0')), 10 + i});
    // Notices are windows of the whole application, so those of other kinds are left out by their
    // key. The icon index is added to the text to check it in the same comparison.
    const auto notices = [] {
        QStringList seen;
        for (TfTrayMessage* m : TfTrayMessage::Shown())
            if (m->key() == QLatin1String("Checkboard"))
                seen << m->caption() + QLatin1Char('|') + m->text() + QLatin1Char('|') + QString::number(m->iconIndex());
        return seen;
    };
    TfCHECKBOARD* b = open();
    EXPECT_EQ(notices(), QStringList{QStringLiteral("Rooms to be cleaned|11 rooms|2")});
    b->close();
    QTest::qWait(10);
    // Room 101 no longer needs cleaning. Ten rooms are left, 102 and 201 to 209, and these are now
    // listed by name.
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 1 where ID = 8460"));
    b = open();
    // Reopened, the notice takes the place of the one of the same key.
    const QStringList shown = notices();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringLiteral("Rooms to be cleaned|102\n\r201\n\r202\n\r203\n\r204\n\r205\n\r206\n\r207\n\r208\n\r209|2"));
    // The notices stay open when the board is closed, so the test closes them and leaves none to
    // the next one.
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        m->close();
}

// Right-clicks the room's header and chooses the action in its menu.
void onHeader(TfCHECKBOARD* b, qlonglong room, QAction* action)
{
    TimeGrid* g = b->Scheduler;
    const QPoint at = g->resourceHeaderRect(room).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
    QApplication::sendEvent(g, &menu);
    ASSERT_TRUE(waitUntil([&] { return b->pmResHeader->isVisible(); }));
    // The click is meant for the popup menu and not for the grid, so its position is taken from
    // the menu's own geometry.
    QTest::mouseClick(b->pmResHeader, Qt::LeftButton, Qt::NoModifier,
                      b->pmResHeader->actionGeometry(action).center());
    // Waits until the menu has closed. The next call checks that the menu is visible and would
    // otherwise take the old one for its own.
    ASSERT_TRUE(waitUntil([&] { return !b->pmResHeader->isVisible(); }));
}

TEST_F(Chessboard, CleaningMarksFollowTheRoomHeadersMenu)
{
    TfCHECKBOARD* b = open();
    const auto marks = [this] {
        // Gives the marks of both rooms in one text, such as "101:1 102:1". The inner select sorts
        // by name, so the order is the same each time. A 0 means that the room is to be cleaned.
        return other(QStringLiteral("select list(NAME || ':' || IS_CLEAN, ' ') from (select NAME, IS_CLEAN from "
                                    "DIC_ROOMS_FUND order by NAME)"))
            .toString();
    };
    // The single room: its mark toggles, and the menu shows it the next time.
    onHeader(b, 8461, b->acSetClean);
    EXPECT_EQ(marks(), QStringLiteral("101:1 102:0"));
    onHeader(b, 8461, b->acSetClean);
    EXPECT_EQ(marks(), QStringLiteral("101:1 102:1"));
    struct Step {
        // The entry of the header's menu. Those in the table act on the whole board, although the
        // menu is opened on room 101.
        QAction* action;
        // A statement to run before the action, or null for none. One step uses it, to log a
        // cleaning of room 101.
        const char* before;
        // The marks expected afterwards. The steps build on one another: each starts from the
        // marks of the step before, which is why acCancelAllClean stands between two of them and
        // brings both back to 1.
        const char* after;
    };
    // 101 has its guest in now; no room has been cleaned yet, so both are due by interval,
    // until 101's cleaning of today is logged (its category's interval is one day).
    for (const Step& st : {Step{b->acSetAllNotEmptyRoomClean, nullptr, "101:0 102:1"},
                           Step{b->acCancelAllClean, nullptr, "101:1 102:1"},
                           Step{b->acSetAllNeedClean, nullptr, "101:0 102:0"},
                           Step{b->acCancelAllClean, nullptr, "101:1 102:1"},
                           Step{b->acSetAllNeedClean,
                                "insert into LOG_ROOM_CLEAN (ID, ROOM_ID, DATE_END) values (1, 8460, current_timestamp)",
                                "101:1 102:0"},
                           Step{b->acSetAllRoomClean, nullptr, "101:0 102:0"}}) {
        if (st.before)
            run(QString::fromLatin1(st.before));
        onHeader(b, 8460, st.action);
        // In the first step just 101 becomes 0, as 102 has no guest today. The logged cleaning
        // later keeps 101 at 1 while 102 falls due.
        EXPECT_EQ(marks(), QString::fromLatin1(st.after)) << st.action->objectName().toStdString();
    }
    EXPECT_EQ(b->Scheduler->resources().at(0).imageIndex, 0);
}

TEST_F(Chessboard, ACardFrameInTwoPiecesOpensTheStayOfItsGuest)
{
    // The ports are named in the settings file of the working folder.
    QTemporaryDir work;
    // Puts the working folder back at the end of the test, also when an ASSERT leaves it early. It
    // is declared after the temporary folder and so destroyed before it: the process has left the
    // folder when it is removed.
    struct Back {
        QString dir = QDir::currentPath();
        ~Back() { QDir::setCurrent(dir); }
    } back;
    QDir::setCurrent(work.path());
    // A pseudo terminal stands in for the serial port of the card reader: the test writes at one
    // end and the board opens the other by name.
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    {
        QFile f(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Maps the name COM5 to the slave end of the terminal. The number matches COM_PORT_NUM 5
        // in the hardware row below, so that the board finds its way from the row to the device.
        f.write(("[ComPorts]\nCOM5=" + pty.slave + "\n").toUtf8());
    }
    run(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, COM_PORT_NUM, SCAN_TYPE_ID) "
                       "values (9250, 1, 1, 0, 5, 1)"));
    // The guest's card is stored as ten characters, without the bytes that frame it on the line.
    // The board has to cut those off before it can compare.
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID, UID_TEMP) values (9250, 'Card guest', 0, "
                       "'7A00C0FFEE')"));
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set CLIENT_ID = 9250 where ID = 8461"));
    TfCHECKBOARD* b = open();
    ASSERT_EQ(b->BComList.size(), 1u);
    EXPECT_TRUE(b->BComList[0]->isOpen());
    qlonglong opened = 0;
    ModalScript script;
    script.then([&](QWidget* w) {
        opened = b->LastCurrEvent;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
    });
    // One leading byte, ten of the card, three trailing; the port hands them over as 5 + 9.
    pty.write(QByteArray("\x02" "7A00"));
    // AllBytes counts what is still missing of a frame of 1 + 10 + 3 = 14 bytes. The first piece
    // brings the leading byte and four characters, so 14 - 5 = 9 remain. Waiting here makes sure
    // that the second piece arrives as a separate one.
    ASSERT_TRUE(waitUntil([&] { return b->AllBytes == 9; }));
    pty.write(QByteArray("C0FFEE" "\r\n\x03"));
    ASSERT_TRUE(waitUntil([&] { return script.done(); }));
    EXPECT_EQ(opened, 8461);
    EXPECT_EQ(b->LastCurrEvent, 0);
    // With the frame complete the counter is back at 14, and the port is still open: the board is
    // ready for the next card.
    EXPECT_EQ(b->AllBytes, 14);
    EXPECT_TRUE(b->BComList[0]->isOpen());
}

TEST_F(Chessboard, TwoDesksBookingOneRoomForOneNightStoreOneStay)
{
    option(QStringLiteral("HT_CHECK_ACCOM"), QStringLiteral("14:00:00"));
    option(QStringLiteral("HT_CHECK_OUSTER"), QStringLiteral("12:00:00"));
    CurrentSession().setIsAdmin(true);
    TfCHECKBOARD* b = open();
    const QDate day = QDate::currentDate().addDays(6);
    const QDateTime from(day, QTime(14, 0));
    const QDateTime to(day.addDays(1), QTime(12, 0));
    // The second desk, on its own attachment, books the same room and night.
    const auto otherDesk = [&] {
        try {
            // Books through the stored procedure over the second connection, for the same room and
            // the same hours as the first desk.
            other(QStringLiteral("execute procedure Z$HT_CHESS_I(null, null, null, 0, ?, ?, 0, null, 0, 8461, null, 0, "
                                 "null, null, null, null, null, null, null, null, null, null, null)"),
                  {from, to});
            return QStringLiteral("stored");
        } catch (const std::exception& e) {
            // Gives the refusal back as text. The function is called from within a dialog's step,
            // and Qt does not support exceptions that pass through its event loop.
            return QString::fromUtf8(e.what());
        }
    };
    QString whileOpen;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            // The first desk's stay is in the database but not yet committed. The second desk is
            // refused even so, at once and with the usual error, and does not get to store its
            // own.
            whileOpen = otherDesk();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        addOn(b, 8461, day);
        ASSERT_TRUE(script.done());
    }
    EXPECT_TRUE(whileOpen.contains(QStringLiteral("roombusyerror"))) << whileOpen.toStdString();
    // Once the first desk has stored its stay, the room is taken for that night.
    const QString after = otherDesk();
    EXPECT_TRUE(after.contains(QStringLiteral("roombusyerror"))) << after.toStdString();
    // Two periods overlap when each begins before the other ends. The parameters are therefore
    // crossed: the start is compared with to and the stop with from. One row means that just the
    // first desk's stay was stored.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_ACCOM where ROOM_ID = 8461 and DATE_START < ? and "
                                   "DATE_STOP > ?"),
                    {to, from})
                  .toInt(),
              1);
}

TEST_F(Chessboard, ARoomTooSmallRefusesTheDropAndTheRightSettlesIntoABusyRoomAfterTheQuestion)
{
    TfCHECKBOARD* b = open();
    TimeGrid* g = b->Scheduler;
    const QDateTime start = stayStart(8461);
    const QRect bar = g->itemRect(8461);
    // Five guests do not fit a room of three places: the hotel's check refuses the drop.
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set CNT_ADULT = 5 where ID = 8461"));
    {
        ModalScript script;
        script.okMessage();
        // One day later in the same room, which is free then. The refusal can only come from the
        // number of guests.
        drag(g, bar.center(), bar.center() + QPoint(g->columnWidth(), 0));
        ASSERT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        // Just the beginning is compared, because the message may go on after the text from the
        // table.
        EXPECT_TRUE(script.messages[0].startsWith(
            other(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'httpnotexist'"))
                .toString()))
            << script.messages[0].toStdString();
    }
    EXPECT_EQ(stayStart(8461), start);
    // Back to one adult, so that the next drop meets nothing but the busy room.
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set CNT_ADULT = 1 where ID = 8461"));
    // With the right to settle into a busy room, the question in the error style decides.
    CurrentSession().setIsAdmin(true);
    const int rowStep = g->resourceHeaderRect(8460).top() - g->resourceHeaderRect(8461).top();
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        // The second Yes answers the question about the busy room. Without the right, the test
        // further up gets a message in this place and the stay goes back.
        script.then([](QWidget* w) { press(w, "Yes"); });
        // The bar measured at the start still holds, because the refused drop has put the stay
        // back into its old place.
        drag(g, bar.center(), bar.center() + QPoint(0, rowStep));
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(other(QStringLiteral("select ROOM_ID from JOR_HT_ACCOM where ID = 8461")).toLongLong(), 8460);
}

// The door-lock system's database, as far as the desk writes and reads it.
class LockLink : public Chessboard {
protected:
    // Makes the lock database with its four tables and one lock, number 5, and sets the options by
    // which the desk finds it. The base goes first, as the folder and the connection of the hotel
    // database come from there.
    void SetUp() override
    {
        Chessboard::SetUp();
        m_lockPath = m_data->dir() + QStringLiteral("/lock.fdb");
        fbsql::ConnectParams p;
        p.database = m_lockPath;
        p.user = QStringLiteral("SYSDBA");
        m_lock = std::make_unique<fbsql::Connection>(p);
        m_lock->create(8192, QStringLiteral("UTF8"));
        for (const char* ddlText :
             {"create table TBL_KELVOHOTELSHEDULE (ID bigint not null primary key, RN integer, GN varchar(100), "
              "GS varchar(100), GP varchar(100), SD timestamp, DD timestamp, RD timestamp, STATUS smallint, LK "
              "smallint)",
              "create table TBL_KELVOHOTELOPERATION (PSID integer, OPID integer, OT timestamp, SID bigint, PARAMS "
              "varchar(100))",
              "create table TBL_KELVOHOTELROOMS (RN integer not null primary key, OPID integer, SID bigint, STID "
              "integer, LK smallint)",
              "create table TBL_KELVOHOTELEVENTS (RE smallint, RED timestamp, SID bigint, PRC smallint)"})
            ddl(*m_lock, QString::fromLatin1(ddlText));
        // Lock 5 starts with state 1 and no stay. State 1 is also what a check-out leaves behind,
        // so the tests read it as a free room.
        run(*m_lock,
            QStringLiteral("insert into TBL_KELVOHOTELROOMS (RN, OPID, SID, STID, LK) values (5, 0, 0, 1, 0)"));
        // Only the room of this lock has a lock number (the demo numbers all of them).
        run(QStringLiteral("delete from CFG_OMNITEC_ROOMS"));
        run(QStringLiteral("insert into CFG_OMNITEC_ROOMS (ROOM_ID, ROOM_NUM) values (8460, '5')"));
        option(QStringLiteral("USE_SYS_HOTEL_CONTROL"), 1);
        option(QStringLiteral("HOTEL_CONTROL_DB_PATH"), m_lockPath);
        option(QStringLiteral("HOTEL_CONTROL_USER_NAME"), QStringLiteral("SYSDBA"));
    }
    void TearDown() override
    {
        // The base ends the helper, which has a connection of its own to this database. The test's
        // connection goes after that.
        Chessboard::TearDown();
        m_lock.reset();
    }
    // Reads over the test's own connection to the lock database and so sees what the helper has
    // committed there.
    QVariant lock(const QString& sql) { return DBExecValue(*m_lock, sql); }
    // Makes the helper without opening a board. It returns null when there is no link to the lock
    // database, so callers check the result first.
    THotelControlHelper* link()
    {
        THotelControlHelper::InitHelper();
        return HotelControlHelperInstance();
    }
    QString m_lockPath;
    std::unique_ptr<fbsql::Connection> m_lock;
};

TEST_F(LockLink, ACheckInWritesTheStayTheOperationAndTheRoomState)
{
    THotelControlHelper* h = link();
    ASSERT_NE(h, nullptr);
    const QDateTime from(QDate(2026, 3, 1), QTime(14, 0));
    const QDateTime to(QDate(2026, 3, 4), QTime(12, 0));
    // The stay and the room are both 8460. The helper translates the room to lock number 5 through
    // CFG_OMNITEC_ROOMS, which is the number the rows below carry.
    h->AccomodationClient(8460, 8460, QStringLiteral("Олена"), QStringLiteral("Коваленко"), QStringLiteral("Петрівна"),
                          from, to, 2);
    EXPECT_EQ(lock(QStringLiteral("select RN || ' ' || GN || ' ' || GS || ' ' || GP || ' ' || STATUS from "
                                  "TBL_KELVOHOTELSHEDULE where ID = 8460"))
                  .toString(),
              QStringLiteral("5 Олена Коваленко Петрівна 1"));
    EXPECT_EQ(lock(QStringLiteral("select SD from TBL_KELVOHOTELSHEDULE where ID = 8460")).toDateTime(), from);
    EXPECT_EQ(lock(QStringLiteral("select list(OPID) from TBL_KELVOHOTELOPERATION where SID = 8460")).toString(),
              QStringLiteral("2"));
    // With status 2, a guest who is in, the room gets operation 2, the stay's id and state 3. The
    // booking with status 1 further down brings state 2.
    EXPECT_EQ(lock(QStringLiteral("select OPID || ' ' || SID || ' ' || STID from TBL_KELVOHOTELROOMS where RN = 5"))
                  .toString(),
              QStringLiteral("2 8460 3"));
    // Booked again with status 1: the one schedule row, a second operation, the room booked.
    h->AccomodationClient(8460, 8460, QStringLiteral("Олена"), QStringLiteral("Коваленко"), QString(), from, to, 1);
    // The second call has updated the schedule row and added none: one row, now with STATUS 0 in
    // place of 1.
    EXPECT_EQ(lock(QStringLiteral("select count(*) || ' ' || max(STATUS) from TBL_KELVOHOTELSHEDULE")).toString(),
              QStringLiteral("1 0"));
    EXPECT_EQ(lock(QStringLiteral("select count(*) from TBL_KELVOHOTELOPERATION where SID = 8460")).toInt(), 2);
    EXPECT_EQ(lock(QStringLiteral("select STID from TBL_KELVOHOTELROOMS where RN = 5")).toInt(), 2);

    // Longer, shorter, the same length: operations 3 and 4, then none.
    h->ChangeDateAccom(8460, 8460, from, to.addDays(2));
    // The length decides, compared with the dates stored last. The stay ran from 1 to 4 March; the
    // first call ends it on 6 March, longer, operation 3. This one gives 2 to 5 March, shorter,
    // operation 4. The next gives 3 to 6 March, just as long, and writes no operation.
    h->ChangeDateAccom(8460, 8460, from.addDays(1), to.addDays(1));
    h->ChangeDateAccom(8460, 8460, from.addDays(2), to.addDays(2));
    EXPECT_EQ(lock(QStringLiteral("select list(OPID, ',') from (select OPID from TBL_KELVOHOTELOPERATION where SID = "
                                  "8460 order by OPID)"))
                  .toString(),
              QStringLiteral("1,2,3,4"));
    // The last change wrote no operation, yet its dates were stored: the end is 6 March at noon.
    EXPECT_EQ(lock(QStringLiteral("select DD from TBL_KELVOHOTELSHEDULE where ID = 8460")).toDateTime(), to.addDays(2));

    // Check-out without an open card: no close event, but the room is freed.
    h->OusterClient(8460, 8460);
    EXPECT_EQ(lock(QStringLiteral("select count(*) from TBL_KELVOHOTELEVENTS")).toInt(), 0);
    EXPECT_EQ(lock(QStringLiteral("select OPID || ' ' || STID from TBL_KELVOHOTELROOMS where RN = 5")).toString(),
              QStringLiteral("10 1"));
    EXPECT_EQ(lock(QStringLiteral("select STATUS from TBL_KELVOHOTELSHEDULE where ID = 8460")).toInt(), 0);
    // Writing a card leaves an open event, RE 1. The check-out after it finds this one and adds RE
    // 2, which the check-out without a card did not do.
    h->WriteCard(8460, 1);
    h->OusterClient(8460, 8460);
    EXPECT_EQ(
        lock(QStringLiteral("select list(RE, ',') from (select RE from TBL_KELVOHOTELEVENTS order by RE)")).toString(),
        QStringLiteral("1,2"));
    EXPECT_TRUE(h->CanAccom(8460));
    // The two locks are separate. LK in the room's row forbids a check-in but not a check-out; for
    // the check-out LK in the row of the stay decides, as the second update shows.
    run(*m_lock, QStringLiteral("update TBL_KELVOHOTELROOMS set LK = 1"));
    EXPECT_FALSE(h->CanAccom(8460));
    EXPECT_TRUE(h->CanOut(8460, 8460));
    run(*m_lock, QStringLiteral("update TBL_KELVOHOTELSHEDULE set LK = 1"));
    EXPECT_FALSE(h->CanOut(8460, 8460));
}

TEST_F(LockLink, AGroupsStaysReachTheLockOnlyOnceTheGroupIsStored)
{
    option(QStringLiteral("HT_CHECK_ACCOM"), QStringLiteral("14:00:00"));
    option(QStringLiteral("HT_CHECK_OUSTER"), QStringLiteral("12:00:00"));
    option(QStringLiteral("DEF_PATH_RESERVATION"), QStringLiteral("0"));
    CurrentSession().setIsAdmin(true);
    TfCHECKBOARD* b = open();
    // Here the board itself has made the helper at opening, from the options set in SetUp.
    ASSERT_NE(HotelControlHelperInstance(), nullptr);
    {
        ModalScript script;
        script.then([](QWidget* w) { answerHeader(w, true); });
        QTest::mouseClick(b->btGroup, Qt::LeftButton);
        ASSERT_TRUE(script.done());
    }
    qlonglong stay = 0;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            stay = b->LastCurrEvent;
            press(w, "btOk");
        });
        addOn(b, 8460, QDate::currentDate().addDays(10));
        ASSERT_TRUE(script.done());
    }
    ASSERT_GT(stay, 0);
    const QString rows = QStringLiteral("select count(*) from TBL_KELVOHOTELSHEDULE where ID = %1").arg(stay);
    // The stay is on the board, but the group is not committed. Written to the lock now, it would
    // have to be taken back there if the desk cancelled the group.
    EXPECT_EQ(lock(rows).toInt(), 0);
    QTest::mouseClick(b->btGroupOk, Qt::LeftButton);
    EXPECT_EQ(lock(rows).toInt(), 1);
}

TEST_F(LockLink, ARoomWithoutALockNumberWritesNothing)
{
    THotelControlHelper* h = link();
    ASSERT_NE(h, nullptr);
    // Room 8461 has no row in CFG_OMNITEC_ROOMS, so there is no lock number to write for. The
    // three calls return without an error.
    h->AccomodationClient(8461, 8461, QStringLiteral("A"), QStringLiteral("B"), QString(),
                          QDateTime(QDate(2026, 3, 1), QTime(14, 0)), QDateTime(QDate(2026, 3, 2), QTime(12, 0)), 2);
    h->ChangeDateAccom(8461, 8461, QDateTime(QDate(2026, 3, 1), QTime(14, 0)),
                       QDateTime(QDate(2026, 3, 5), QTime(12, 0)));
    h->OusterClient(8461, 8461);
    for (const char* t : {"TBL_KELVOHOTELSHEDULE", "TBL_KELVOHOTELOPERATION", "TBL_KELVOHOTELEVENTS"})
        EXPECT_EQ(lock(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toInt(), 0) << t;
    EXPECT_EQ(lock(QStringLiteral("select STID from TBL_KELVOHOTELROOMS")).toInt(), 1);
    // A room without a lock stands in nobody's way: both questions are answered with yes.
    EXPECT_TRUE(h->CanAccom(8461));
    EXPECT_TRUE(h->CanOut(8461, 8461));
}

TEST_F(LockLink, TheBoardTellsTheLockOfAStretchedStayAndOfTheGuestCount)
{
    // Gives lock 5 to room 102, since the booking, which can be stretched, lies there.
    run(QStringLiteral("update CFG_OMNITEC_ROOMS set ROOM_ID = 8461"));
    run(*m_lock, QStringLiteral("insert into TBL_KELVOHOTELSHEDULE (ID, RN, SD, DD, STATUS) select ID, 5, DATE_START, "
                                "DATE_STOP, 0 from (select 8461 as ID, cast('now' as timestamp) as DATE_START, "
                                "cast('now' as timestamp) as DATE_STOP from RDB$DATABASE)"));
    // The row gets the real dates of the stay as bound values, in place of the current moment put
    // in above. The stretch is judged by comparing lengths, so the stored period has to be that of
    // the stay before the drag.
    run(*m_lock, QStringLiteral("update TBL_KELVOHOTELSHEDULE set SD = ?, DD = ?"), {stayStart(8461), stayStop(8461)});
    TfCHECKBOARD* b = open();
    ASSERT_NE(HotelControlHelperInstance(), nullptr);
    TimeGrid* g = b->Scheduler;
    const QRect bar = g->itemRect(8461);
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        drag(g, QPoint(bar.right() - 1, bar.center().y()),
             QPoint(bar.right() - 1 + g->columnWidth(), bar.center().y()));
        ASSERT_TRUE(script.done());
    }
    // One day longer, so operation 3 and no other. The lock database has also taken over the new
    // end, as stored in the hotel database.
    EXPECT_EQ(lock(QStringLiteral("select list(OPID) from TBL_KELVOHOTELOPERATION")).toString(), QStringLiteral("3"));
    EXPECT_EQ(lock(QStringLiteral("select DD from TBL_KELVOHOTELSHEDULE where ID = 8461")).toDateTime(),
              stayStop(8461));
    // The stay opened and confirmed: booked in the lock system with status 1.
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "btOk"); });
        QTest::mouseDClick(g, Qt::LeftButton, Qt::NoModifier, g->itemRect(8461).center());
        ASSERT_TRUE(script.done());
    }
    // OK in the editor books the stay with its status 1, which adds operation 1 to the 3 of the
    // stretch.
    EXPECT_EQ(lock(QStringLiteral("select list(OPID) from (select OPID from TBL_KELVOHOTELOPERATION order by OPID)"))
                  .toString(),
              QStringLiteral("1,3"));
    EXPECT_EQ(lock(QStringLiteral("select STID from TBL_KELVOHOTELROOMS where RN = 5")).toInt(), 2);
}

TEST_F(LockLink, AnUnreachableLockDatabaseIsSaidAndTheStayIsStillSaved)
{
    option(QStringLiteral("HOTEL_CONTROL_DB_PATH"), m_data->dir() + QStringLiteral("/missing/lock.fdb"));
    TfCHECKBOARD* b = nullptr;
    {
        // The script stands before open(), because the message about the lock comes while the
        // board is opening. The wait after it also covers a message that appears a little later.
        ModalScript script;
        script.okMessage();
        b = open();
        ASSERT_TRUE(waitUntil([&] { return script.done(); }));
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_TRUE(script.messages[0].contains(QStringLiteral("door-lock"))) << script.messages[0].toStdString();
    }
    // No helper remains after the failed connection. The drag below runs without one and still has
    // to be stored in the hotel's own database.
    EXPECT_EQ(HotelControlHelperInstance(), nullptr);
    TimeGrid* g = b->Scheduler;
    const QRect bar = g->itemRect(8461);
    const QDateTime stop = stayStop(8461);
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        drag(g, QPoint(bar.right() - 1, bar.center().y()),
             QPoint(bar.right() - 1 + g->columnWidth(), bar.center().y()));
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(stayStop(8461), stop.addDays(1));
}

// The guest-count editor on a line of the demo's booking, in a write transaction of the test.
class GuestCount : public Chessboard {
protected:
    // The query and the update statement share one write transaction. What the editor posts stays
    // inside it until the test commits. The :OLD_ID of the statement is the key as it was before
    // the edit.
    void SetUp() override
    {
        Chessboard::SetUp();
        m_tr = CreateWriteTransaction(*m_conn);
        m_tr->start();
        m_q = std::make_unique<dataset::Query>(*m_conn);
        m_q->setTransaction(m_tr.get());
        m_upd.setTransaction(m_tr.get());
        m_upd.setModifySql(
            QStringLiteral("update JOR_HT_RESERVATION_DT set CNT_ADULT = :CNT_ADULT, CNT_KID = :CNT_KID, "
                           "CNT_ADD_ADULT = :CNT_ADD_ADULT, CNT_ADD_KID = :CNT_ADD_KID, CNT_KID_F = "
                           ":CNT_KID_F, TYPE_SETL_ID = :TYPE_SETL_ID where ID = :OLD_ID"));
        m_q->setUpdateObject(&m_upd);
    }
    void TearDown() override
    {
        // Editor, query and transaction go in this order, because each holds a pointer to the next
        // ones. All of them have to be gone before the base closes the connection.
        m_editor.reset();
        m_q.reset();
        m_tr.reset();
        Chessboard::TearDown();
    }
    TfCNT_PLACE* edit(int typeSetl)
    {
        run(QStringLiteral("update JOR_HT_RESERVATION_DT set TYPE_SETL_ID = ?, CNT_ADULT = 1, CNT_KID = 1, "
                           "CNT_KID_F = 1 where ID = 8461"),
            {typeSetl});
        // The category is put in as the constant 8460, so the limits of that category apply
        // whatever room the line has.
        m_q->setSql(
            QStringLiteral("select DT.ID, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, DT.CNT_KID_F, "
                           "DT.TYPE_SETL_ID, DT.IS_APPLY_EARLY_SURCHARGE, DT.IS_APPLY_LATE_SURCHARGE, "
                           "DT.PLAN_START_DATE, 8460 as CATEG_ID from JOR_HT_RESERVATION_DT DT where DT.ID = 8461"));
        m_q->open();
        // The dataset has to be in edit mode before the editor gets it, since the spin boxes write
        // their values straight into its fields.
        m_q->edit();
        m_editor = std::make_unique<TfCNT_PLACE>();
        m_editor->setWorkTransaction(m_tr.get());
        m_editor->setWorkQuery(m_q.get());
        m_editor->setDataSource(m_q.get());
        m_editor->ensureCreated();
        m_editor->show();
        QTest::qWait(10);
        return m_editor.get();
    }
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_q;
    // Held by value, with m_q pointing at it. It is declared after m_q and would be destroyed
    // before it, which is one more reason why TearDown resets m_q itself.
    dataset::UpdateSql m_upd;
    std::unique_ptr<TfCNT_PLACE> m_editor;
};

TEST_F(GuestCount, APlaceHoldsOneGuest)
{
    TfCNT_PLACE* e = edit(1);
    EXPECT_FALSE(e->edCNT_ADD_ADULT->isEnabled());
    // A place takes one guest: the 2 is set back to 1, and the other four counts are 0. The
    // dataset follows the boxes, as the checks of its values show.
    e->edCNT_ADULT->setValue(2);
    EXPECT_EQ(e->edCNT_ADULT->value(), 1);
    for (QSpinBox* s : {e->edCNT_KID, e->edCNT_ADD_ADULT, e->edCNT_ADD_KID, e->edCNT_KID_F})
        EXPECT_EQ(s->value(), 0) << s->objectName().toStdString();
    EXPECT_EQ(m_q->value(QStringLiteral("CNT_ADULT")).toInt(), 1);
    EXPECT_EQ(m_q->value(QStringLiteral("CNT_KID_F")).toInt(), 0);
    EXPECT_FALSE(e->imgWarning->isVisible());
    // Back to a whole room: the extra beds open again, the zeroed counts stay zero.
    e->cbTYPE_SETL_ID->setCurrentIndex(0);
    EXPECT_TRUE(e->edCNT_ADD_ADULT->isEnabled());
    EXPECT_EQ(e->edCNT_KID->value(), 0);
    EXPECT_EQ(m_q->value(QStringLiteral("TYPE_SETL_ID")).toInt(), 0);
    m_q->post();
    m_tr->commit();
    // Read after the commit: one adult, no CNT_KID, no CNT_KID_F and type 0, the whole room. The
    // counts cleared by the change to a place have not come back.
    EXPECT_EQ(other(QStringLiteral("select CNT_ADULT || CNT_KID || CNT_KID_F || TYPE_SETL_ID from "
                                   "JOR_HT_RESERVATION_DT where ID = 8461"))
                  .toString(),
              QStringLiteral("1000"));
}

TEST_F(GuestCount, TheCategoryDecidesWhetherTheGroupIsTaken)
{
    // The demo's standard rooms: two base places and one additional.
    TfCNT_PLACE* e = edit(0);
    struct Case {
        int adults, kids, addAdults, addKids;
        bool taken;
    };
    // Base and additional places are counted apart. 2 + 0 with one additional adult fits, and so
    // does 1 + 1 with one additional child. 1 adult with two additional guests is refused although
    // that makes three people, as there is one additional place. 2 + 1 would need three base
    // places, and a group of nobody is refused too.
    for (const Case& c : {Case{2, 0, 1, 0, true}, Case{1, 1, 0, 1, true}, Case{3, 0, 0, 0, false},
                          Case{1, 0, 1, 1, false}, Case{2, 1, 0, 0, false}, Case{0, 0, 0, 0, false}}) {
        e->edCNT_ADULT->setValue(c.adults);
        e->edCNT_KID->setValue(c.kids);
        e->edCNT_ADD_ADULT->setValue(c.addAdults);
        e->edCNT_ADD_KID->setValue(c.addKids);
        EXPECT_EQ(e->CheckGroup(), c.taken) << c.adults << c.kids << c.addAdults << c.addKids;
        // The warning picture goes along with the answer of CheckGroup at each change, without a
        // click on OK.
        EXPECT_EQ(e->imgWarning->isVisible(), !c.taken);
    }
    // OK with a group the room cannot take keeps the window open with the message.
    {
        ModalScript script;
        script.okMessage();
        // The boxes still hold the last case of the table, the group of nobody.
        e->btOk->click();
        ASSERT_TRUE(waitUntil([&] { return script.done(); }));
        EXPECT_EQ(script.messages[0],
                  other(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'httpnotexist'"))
                      .toString());
    }
    EXPECT_TRUE(e->isVisible());
    // Cancel is not held back by the group that OK refused: the window closes.
    e->btCancel->click();
    EXPECT_FALSE(e->isVisible());
}

// The rooms and kinds of the lines the cleaning dialog shows, in its order.
QString cleaningLines(TfChessCreateCleanings* d)
{
    // Gives the lines as "room:kind", joined by blanks, in the order of the dialog's query. The
    // rows are fetched in full first. The cursor stands at the end afterwards, so a caller that
    // needs a certain row has to locate it again.
    QStringList lines;
    dataset::Query* q = d->frCleaning->qr();
    q->fetchAll();
    for (q->first(); !q->eof(); q->next())
        lines << q->value(QStringLiteral("ROOM_NAME")).toString() + u':' + q->value(QStringLiteral("CLEANING_NAME")).toString();
    return lines.join(u' ');
}

TEST_F(Chessboard, TheCleaningButtonMakesTheDaysDocumentOfTheRoomsToCleanAndCancelLeavesNoDocument)
{
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0"));
    // In the demo's language, as the receptionist sees it.
    m_dlg.LngID = 1;
    // The language is held in two places, by the dialogs and by the sources of the grids. Both are
    // set before the board opens.
    MainGridFrameSources().UserLngID = 1;
    TfCHECKBOARD* b = open();
    qlonglong document = 0;
    QString lines;
    QVariant seenByOthers;
    bool ran = false;
    // The watcher waits for a dialog of this class and then runs the function. It has to be set
    // before the click, which does not return while the dialog is open.
    onModalOf<TfChessCreateCleanings>([&](TfChessCreateCleanings* d) {
        document = d->ID;
        // 101 has its guest in: the room's own kind during a stay; 102 has nothing today:
        // no kind is due by hand, so its category's kind comes first.
        lines = cleaningLines(d);
        // Asked while the dialog is open and shows the lines: over the second connection the
        // document cannot be seen yet, so it is still uncommitted.
        seenByOthers = other(QStringLiteral("select count(*) from JOR_CLEANING where ID = ?"), {id(document)});
        QTest::qWait(20);
        d->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chess_create_cleanings.png"));
        ran = true;
        press(d, "btCancel");
    });
    b->btCleaning->click();
    // Shows that the function was run at all. Without it a dialog that did not open would be seen
    // just through the empty texts further down.
    EXPECT_TRUE(ran);
    EXPECT_GT(document, 0);
    EXPECT_EQ(lines, QStringLiteral("101:Заміна білизни 102:Прибирання після виїзду"));
    EXPECT_EQ(seenByOthers.toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CLEANING where ID = ?"), {id(document)}).toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CLEANING_DT where HD_ID = ?"), {id(document)}).toInt(), 0);
}

// A guest who checked out this morning (status 3) leaves his room due for the cleaning
// after check-out, before the room's own kind of a stay going on.
TEST_F(Chessboard, ARoomLeftThisMorningGetsTheCleaningDueAtCheckOut)
{
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0"));
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 3 where ID = 8460"));
    // The departure is put at 10:00 today, both as the planned and as the actual end, so that it
    // belongs to the current day at whatever hour the test runs.
    run(QStringLiteral("update JOR_HT_ACCOM set DATE_STOP = dateadd(10 hour to cast(current_date as timestamp)), "
                       "ACTUAL_STOP = dateadd(10 hour to cast(current_date as timestamp)) where ID = 8460"));
    m_dlg.LngID = 1;
    MainGridFrameSources().UserLngID = 1;
    TfCHECKBOARD* b = open();
    QString lines;
    onModalOf<TfChessCreateCleanings>([&](TfChessCreateCleanings* d) {
        lines = cleaningLines(d);
        press(d, "btCancel");
    });
    b->btCleaning->click();
    // Both rooms get the same kind for different reasons: 101 because its guest left today, 102
    // because it is the first kind of its category, as in the test before.
    EXPECT_EQ(lines, QStringLiteral("101:Прибирання після виїзду 102:Прибирання після виїзду"));
}

// The day's cleaning document and the write-off of a cleaning's materials choose the kind
// alike: 101 with its guest in takes the change of linen named for it, 101 left this
// morning the cleaning after check-out, 102 without a guest the category's kind.
TEST_F(Chessboard, TheCleaningDocumentAndTheMaterialsWriteOffTakeTheSameKindOfCleaning)
{
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = iif(ID in (8460, 8461), 0, 1)"));
    struct Case {
        const char* stay; // how stay 8460 stands today
        const char* lines; // "room:kind" of the document
        const char* goods101; // the goods one cleaning of 101 uses up now
    };
    const Case cases[] = {
        {"in", "101:Заміна білизни 102:Прибирання після виїзду", "9681"},
        {"left this morning", "101:Прибирання після виїзду 102:Прибирання після виїзду", "9680 9682"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stay);
        // The cases build on one another. The first takes the demo as it is; the second ends the
        // stay for good, so their order cannot be changed.
        if (QLatin1String(c.stay) != QLatin1String("in")) {
            run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 3 where ID = 8460"));
            run(QStringLiteral("update JOR_HT_ACCOM set DATE_STOP = dateadd(10 hour to cast(current_date as "
                               "timestamp)), ACTUAL_STOP = dateadd(10 hour to cast(current_date as timestamp)) "
                               "where ID = 8460"));
        }
        // Each case makes a document of its own, and the lines are read by its id. The lines of
        // the first case therefore do not mix with those of the second.
        const QVariant document = other(QStringLiteral("select ID from CHESS_CREATE_CLEANING(1, null)"));
        ASSERT_TRUE(document.isValid());
        EXPECT_EQ(other(QStringLiteral("select list(R.NAME || ':' || coalesce(K.NAME, '-'), ' ') from (select "
                                       "D.ROOM_ID, D.CLEANING_ID from JOR_CLEANING_DT D join DIC_ROOMS_FUND R on "
                                       "R.ID = D.ROOM_ID where D.HD_ID = ? order by R.NAME) L join DIC_ROOMS_FUND "
                                       "R on R.ID = L.ROOM_ID left join DIC_CLEANING K on K.ID = L.CLEANING_ID"),
                        {document})
                      .toString(),
                  QString::fromUtf8(c.lines));
        // The goods are asked for at 12:00 today. That is after the departure at 10:00, so in the
        // second case the function sees a room already left and names the goods of the cleaning
        // after check-out.
        EXPECT_EQ(other(QStringLiteral("select list(GOODS_ID, ' ') from (select distinct GOODS_ID from "
                                       "HT_ROOM_CLEANING_GOODS(8460, dateadd(12 hour to cast(current_date as "
                                       "timestamp))) order by GOODS_ID)"))
                      .toString(),
                  QString::fromUtf8(c.goods101));
    }
}

TEST_F(Chessboard, OkKeepsTheCleaningDocumentWithTheLinesEditedInItAndAWorkstationWithoutSheetsIsAskedNothing)
{
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = iif(ID = 8461, 0, 1)"));
    // An inactive kind is never taken, though it is the one due by hand for 102's category.
    run(QStringLiteral("insert into DIC_CLEANING (ID, GRP_ID, NAME, CATEG_ID, INTERVAL_TYPE_ID, INTERVAL, IS_ACTIVE) "
                       "values (96801, 0, 'Прибирання вручну', 8460, 3, 0, 0)"));
    TfCHECKBOARD* b = open();
    qlonglong document = 0;
    QString before, after;
    QStringList asked;
    // The watcher may be gone by the end of the test if a dialog has set it off. QPointer turns to
    // null then, and the delete on the last line does nothing.
    QPointer<QTimer> askedWatch;
    bool ran = false;
    onModalOf<TfChessCreateCleanings>([&](TfChessCreateCleanings* d) {
        document = d->ID;
        before = cleaningLines(d);
        // A line for 101 added by hand, its kind picked in the catalogue of kinds.
        ModalScript line;
        line.then([](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_CLEANING_DT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            ed->DataSource()->setValue(QStringLiteral("ROOM_ID"), id(8460));
            // The click opens the catalogue as a second modal window. It is put off to the event
            // loop so that this step can return first; the next step then gets the catalogue.
            QTimer::singleShot(0, ed, [ed] { ed->edCLEANING_ID->Button()->click(); });
        });
        line.then([](QWidget* w) {
            auto* kinds = qobject_cast<TfDIC_CLEANING*>(w);
            ASSERT_TRUE(kinds);
            // The catalogue lists the kinds of the selected folder. Node 0 is chosen first, so
            // that kind 9670 can be located in the list.
            ASSERT_TRUE(kinds->frTree->SelectNode(0));
            ASSERT_TRUE(kinds->frMaster->qr()->locate(QStringLiteral("ID"), {id(9670)}));
            kinds->accept();
        });
        // After the catalogue is accepted the script meets the line editor again. The name shown
        // in the field proves that the chosen kind has arrived there.
        line.then([](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_CLEANING_DT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            EXPECT_EQ(ed->edCLEANING_ID->LookupResult(), QStringLiteral("Поточне прибирання"));
            press(ed, "btOk");
        });
        // Runs through all three steps of the script before it returns: editor, catalogue, and the
        // editor again.
        EXPECT_TRUE(d->frCleaning->ExecuteGridAction(eacAdd));
        EXPECT_TRUE(line.done());
        after = cleaningLines(d);
        ran = true;
        // Anything the dialog asked after OK would be a message box of its own.
        askedWatch = onModalOf<QDialog>([&](QDialog* w) {
            asked << w->objectName();
            w->reject();
        });
        press(d, "btOk");
    });
    b->btCleaning->click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(before, QStringLiteral("102:Прибирання після виїзду"));
    // The new line stands last in the dialog, after 102. The select from the database below sorts
    // by room and so shows 101 first.
    EXPECT_EQ(after, QStringLiteral("102:Прибирання після виїзду 101:Поточне прибирання"));
    EXPECT_EQ(other(QStringLiteral("select list(R.NAME || ':' || D.CLEANING_ID, ' ') from (select * from JOR_CLEANING_DT "
                                   "where HD_ID = ? order by ROOM_ID) D join DIC_ROOMS_FUND R on R.ID = D.ROOM_ID"),
                    {id(document)})
                  .toString(),
              QStringLiteral("101:9670 102:9680"));
    // The document is stored unposted, with the employee of the session, which SetUp has set to
    // 7600.
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE || ' ' || coalesce(EMPLOYEE_ID, 0) from JOR_CLEANING where ID = ?"),
                    {id(document)})
                  .toString(),
              QStringLiteral("0 ") + CurrentSession().EmployeeID().toString());
    // Gives a late question the time to appear before the list is checked.
    QTest::qWait(30);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();
    delete askedWatch; // still waiting when nothing was asked
}

TEST_F(Chessboard, TheWorkstationsTwoCleaningSheetsArePrintedAfterOneQuestion)
{
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = iif(ID = 8461, 0, 1)"));
    // Two sheets for the workstation, reports 1 and 3, under the same report type 16.
    for (const auto& [setting, report] : {std::pair{96801, 1}, std::pair{96802, 3}})
        run(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, USE_DEF_PRINTER) "
                           "values (?, 1, 16, ?, 1)"),
            {id(setting), id(report)});
    // The sheets as the preview window gets them, with the questions asked before each.
    QList<int> shownAfterQuestions;
    int questions = 0;
    // Takes the place of the preview window. It notes how many questions had been asked when each
    // sheet arrived, so one list shows the number of sheets and that no question came between
    // them.
    setReportPreviewWindow([&](report::Report&) { shownAfterQuestions << questions; });
    TfCHECKBOARD* b = open();
    QString question;
    onModalOf<TfChessCreateCleanings>([&](TfChessCreateCleanings* d) {
        // The watcher for the question is set from inside the dialog's function, before OK is
        // pressed, because the question comes while that press is still running.
        onModalOf<TMessageForm>([&](TMessageForm* m) {
            ++questions;
            question = m->findChild<QLabel*>(QStringLiteral("Message"))->text();
            press(m, "Yes");
        });
        press(d, "btOk");
    });
    b->btCleaning->click();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(question, QStringLiteral("Print the cleaning sheet?"));
    // The function refers to local variables of this test, so it has to be taken out before they
    // are gone.
    setReportPreviewWindow(nullptr);
    // Two sheets, each after one question. A question per sheet would give 1 and 2.
    EXPECT_EQ(shownAfterQuestions, (QList<int>{1, 1}));
}

TEST_F(Chessboard, ACleaningDocumentTheDatabaseCannotFinishLeavesNothingBehind)
{
    // Both rooms have to be due: the trigger below lets the first line through and refuses the
    // second.
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0"));
    // The second line is refused after the document and its first line were written.
    ddl(*m_conn, QStringLiteral("create trigger TEST_REFUSE_SECOND_LINE for JOR_CLEANING_DT before insert as begin "
                                "if (exists(select 1 from JOR_CLEANING_DT where HD_ID = new.HD_ID)) then "
                                "exception RAISE$ERROR 'roombusyerror'; end"));
    // The demo may have cleaning documents of its own, so the count is compared before and after.
    const int documents = other(QStringLiteral("select count(*) from JOR_CLEANING")).toInt();
    TfCHECKBOARD* b = open();
    // The database's refusal is said, and no dialog of lines follows it.
    QString error;
    onModalOf<TMessageForm>([&](TMessageForm* m) {
        error = m->findChild<QLabel*>(QStringLiteral("Message"))->text();
        static_cast<QDialog*>(m)->reject();
    });
    b->btCleaning->click();
    // The trigger raises the key roombusyerror. The user gets the text that belongs to it, the
    // same as for a refused drop on the board.
    EXPECT_EQ(error, QStringLiteral("The room is taken for this period"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CLEANING")).toInt(), documents);
    // Looks for lines whose document does not exist. Together with the unchanged count it shows
    // that both the document and its first line were rolled back.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CLEANING_DT D where not exists(select 1 from JOR_CLEANING "
                                   "H where H.ID = D.HD_ID)")).toInt(),
              0);
}

// The board's own unconfirmed reservations: 915501 passed its time yesterday, 915502 did
// too but is guaranteed, 915503 is due tomorrow morning. All are booked without a guest in.
void addReservationsToAnnul(const std::function<void(const QString&, const TParams&)>& run)
{
    struct Line {
        // One key serves three tables: the reservation, its line and its stay. This makes each
        // case easy to follow through the database.
        qlonglong id;
        const char* num;
        // Days from today, negative for the past. Like the hour below it is added to midnight in
        // the SQL, so the cases do not depend on the hour at which the test runs.
        int fromDay;
        int fromHour;
        // Goes into RESERV_ID of the line. A null there means no guarantee; 8993 makes the second
        // case guaranteed.
        QVariant guarantee;
    };
    // The first two differ in the guarantee alone, apart from an hour. So when one is asked about
    // and the other is not, the guarantee is the reason.
    const Line lines[] = {{915501, "Т-1", -1, 14, QVariant()},
                          {915502, "Т-2", -1, 15, id(8993)},
                          {915503, "Т-3", 1, 10, QVariant()}};
    for (const Line& l : lines) {
        run(QStringLiteral("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, "
                           "PAYER_ID) values (?, 0, ?, dateadd(-5 day to cast(current_date as timestamp)), 4690, 2, "
                           "4690)"),
            {id(l.id), QString::fromUtf8(l.num)});
        run(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, "
                           "RESERV_ID, PLAN_START_DATE, PLAN_STOP_DATE) values (?, ?, 1, 4690, 1, 4690, ?, "
                           "dateadd(? hour to dateadd(? day to cast(current_date as timestamp))), "
                           "dateadd(12 hour to cast(current_date + 20 as timestamp)))"),
            {id(l.id), id(l.id), l.guarantee, l.fromHour, l.fromDay});
        // One night in room 102: from the given hour to noon of the next day. For the first case
        // that is yesterday 14:00 to today 12:00.
        run(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values "
                           "(?, ?, 8461, dateadd(? hour to dateadd(? day to cast(current_date as timestamp))), "
                           "dateadd(12 hour to dateadd(? day to cast(current_date as timestamp))), 0)"),
            {id(l.id), id(l.id), l.fromHour, l.fromDay, l.fromDay + 1});
    }
}

// Takes the beginning of a key, because the notices of messages are numbered: "CheckboardMessages"
// finds CheckboardMessages2 and CheckboardMessages3 alike. The result holds key, caption and text,
// parted by a bar.
QStringList noticesOf(const QString& keyPrefix)
{
    QStringList seen;
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        if (m->key().startsWith(keyPrefix))
            seen << m->key() + QLatin1Char('|') + m->caption() + QLatin1Char('|') + m->text();
    return seen;
}

void closeNotices()
{
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        m->close();
    // The notices may need the event loop to go away. Waiting for the list to be empty keeps an
    // old one from being counted at the next opening.
    ASSERT_TRUE(waitUntil([] { return TfTrayMessage::Shown().isEmpty(); }));
}

TEST_F(Chessboard, AReservationNotConfirmedInTimeIsAnnulledOnYesAndKeptOnNo)
{
    addReservationsToAnnul([this](const QString& sql, const TParams& p) { run(sql, p); });
    const QString client = other(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = 4690")).toString();
    // Reads the status over the second connection: 1 for booked, 4 once the line is annulled.
    const auto status = [this](qlonglong line) {
        return other(QStringLiteral("select STATUS from JOR_HT_RESERVATION_DT where ID = ?"), {id(line)}).toInt();
    };
    // A desk without the right to cancel reservations is not asked.
    {
        bool asked = false;
        ModalScript script;
        // A step that is not supposed to run. Were the question to come, it would be answered with
        // No and noted, and the test would fail at the check and not hang at a modal window.
        script.then([&](QWidget* w) {
            asked = true;
            press(w, "No");
        });
        TfCHECKBOARD* b = open();
        EXPECT_FALSE(asked);
        EXPECT_EQ(status(915501), 1);
        b->close();
        closeNotices();
    }
    // The administrator may.
    CurrentSession().setIsAdmin(true);
    // No has to come first: it leaves the line as it was, so that the same question can be asked
    // again. Yes changes its status for good.
    for (const char* answer : {"No", "Yes"}) {
        QString question, detail;
        ModalScript script;
        script.then([&](QWidget* w) {
            question = w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            // The list of reservations is in the detail field of the question. Without such a
            // field the text stays empty and the comparison below fails. The carriage returns are
            // removed so that one line end remains to compare.
            if (auto* m = qobject_cast<TMessageForm*>(w); m && m->detailMemo())
                detail = m->detailMemo()->toPlainText().remove(QLatin1Char('\r'));
            press(w, answer);
        });
        TfCHECKBOARD* b = open();
        ASSERT_TRUE(script.done()) << answer;
        EXPECT_EQ(question, QStringLiteral("These reservations were not confirmed in time. Annul them?"));
        // Only the line whose time has passed and that has no guarantee is asked for.
        EXPECT_EQ(detail, QStringLiteral("Reservation Т-1, client ") + client + QStringLiteral("\n")) << answer;
        const bool yes = QLatin1String(answer) == QLatin1String("Yes");
        EXPECT_EQ(status(915501), yes ? 4 : 1) << answer;
        EXPECT_EQ(status(915502), 1);
        EXPECT_EQ(status(915503), 1);
        // Yes leaves a log entry with operation 4 for the line; No leaves none.
        EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_HT_RESERVATION_LOG where RESERV_DT_ID = 915501 and "
                                       "OPERATION = 4"))
                      .toInt(),
                  yes ? 1 : 0);
        // The notice then lists what is left to fall due: the annulled line is gone from it.
        const QStringList notices = noticesOf(QStringLiteral("CanceledRooms"));
        ASSERT_EQ(notices.size(), 1);
        // After No the overdue line is still open and is listed in the notice; after Yes it is
        // gone. The comma after the number keeps Т-1 from matching a longer number.
        EXPECT_EQ(notices[0].contains(QStringLiteral("Т-1,")), !yes) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(QStringLiteral("Reservation Т-3, client ") + client)) << notices[0].toStdString();
        EXPECT_FALSE(notices[0].contains(QStringLiteral("Т-2,")));
        b->close();
        closeNotices();
    }
    // Nothing is left to ask: the board opens without a question.
    TfCHECKBOARD* b = open();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    b->close();
    closeNotices();
}

TEST_F(Chessboard, TheNoticesShowReservationsFallingDueAndUnseenMessagesAndAClickMarksAMessageSeen)
{
    addReservationsToAnnul([this](const QString& sql, const TParams& p) { run(sql, p); });
    // Annulled beforehand, so this line must be missing from the notice of those falling due.
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 4 where ID = 915501"));
    const QString client = other(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = 4690")).toString();
    // The minute is the id less 915500: the messages are written at 10:01, 10:02 and 10:03 today,
    // which fixes their order. The third is already marked as seen.
    for (const auto& [msgId, caption, text, seen] :
         {std::tuple{915501, "Нове бронювання", "Номер 102, 2 ночі", 0}, std::tuple{915502, "Скасування", "Г-7", 0},
          std::tuple{915503, "Старе", "вже бачено", 1}})
        run(QStringLiteral("insert into JOR_CHECKBOARD_MESSAGES (ID, DATE_TIME, MSG_CAPTION, MSG_VALUE, ALREDY_SEEN) "
                           "values (?, dateadd(? minute to dateadd(10 hour to cast(current_date as timestamp))), ?, ?, ?)"),
            {id(msgId), msgId - 915500, QString::fromUtf8(caption), QString::fromUtf8(text), seen});
    // The marks of the test's three messages in the order of their ids, "0,0,1" at the start. The
    // message of the demo is outside the range.
    const auto seenFlags = [this] {
        return other(QStringLiteral("select list(ALREDY_SEEN, ',') from (select ALREDY_SEEN from "
                                    "JOR_CHECKBOARD_MESSAGES where ID between 915501 and 915503 order by ID)"))
            .toString();
    };
    // The board's messages with their key, the test's own only (the demo leaves one too).
    const auto messages = [] {
        QStringList seen;
        for (const QString& n : noticesOf(QStringLiteral("CheckboardMessages")))
            if (!n.contains(QStringLiteral("Нове бронювання з менеджера каналів")))
                seen << n;
        return seen;
    };
    // Without the workstation's option no message is shown.
    option(QStringLiteral("TL_SHOW_MESSAGES"), 0);
    TfCHECKBOARD* b = open();
    EXPECT_EQ(noticesOf(QStringLiteral("CheckboardMessages")), QStringList{});
    const QStringList due = noticesOf(QStringLiteral("CanceledRooms"));
    ASSERT_EQ(due.size(), 1);
    EXPECT_TRUE(due[0].startsWith(QStringLiteral("CanceledRooms|Reservations to be annulled|")));
    EXPECT_TRUE(due[0].contains(QStringLiteral("Reservation Т-3, client ") + client + QStringLiteral("\r\n")));
    EXPECT_FALSE(due[0].contains(QStringLiteral("Т-1,")));
    b->close();
    closeNotices();

    option(QStringLiteral("TL_SHOW_MESSAGES"), 1);
    b = open();
    // Numbered in their order after the demo's message of the morning.
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("CheckboardMessages2|Нове бронювання|Номер 102, 2 ночі"),
                                       QStringLiteral("CheckboardMessages3|Скасування|Г-7")}));
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    // The board at 1366x768 with its notices stacked at the bottom right, each under a
    // title strip (the offscreen platform draws no window frames).
    b->resize(1366, 768);
    // Lets the new size and the notices settle before the picture is taken.
    QTest::qWait(500);
    QImage shot = b->grab().toImage();
    {
        // The block ends the painter before the picture is saved; an image should not be saved
        // while a painter is still at work on it.
        QPainter p(&shot);
        // The lower edge of the next notice. It moves up by the height of each one drawn, so that
        // the first notice is at the bottom.
        int bottom = shot.height() - 2;
        for (TfTrayMessage* m : TfTrayMessage::Shown()) {
            const QPixmap body = m->grab();
            const int strip = p.fontMetrics().height() + 6;
            const int left = shot.width() - body.width() - 2;
            const int top = bottom - body.height() - strip;
            p.fillRect(left, top, body.width(), strip, QColor(60, 90, 150));
            p.setPen(Qt::white);
            p.drawText(QRect(left + 6, top, body.width() - 12, strip), Qt::AlignVCenter, m->caption());
            p.drawPixmap(left, top + strip, body);
            p.setPen(Qt::gray);
            p.drawRect(left, top, body.width() - 1, body.height() + strip - 1);
            bottom = top - 2;
        }
    }
    shot.save(dir + QStringLiteral("/chessboard_notices.png"));
    // A click on the second message's notice marks it seen and closes it.
    TfTrayMessage* second = nullptr;
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        if (m->key() == QLatin1String("CheckboardMessages3"))
            second = m;
    ASSERT_NE(second, nullptr);
    // The click goes to the label with the text, which covers the notice.
    QTest::mouseClick(second->sMessage, Qt::LeftButton);
    // Just the second message changes to seen; the third has been so from the start. The mark is
    // committed at once, as the second connection already reads it.
    EXPECT_EQ(seenFlags(), QStringLiteral("0,1,1"));
    ASSERT_TRUE(waitUntil([] { return noticesOf(QStringLiteral("CheckboardMessages3")).isEmpty(); }));
    b->close();
    closeNotices();
    // The next show has only the message not yet seen.
    b = open();
    // Both the message clicked away and the one seen before are missing. The remaining one keeps
    // its number 2.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("CheckboardMessages2|Нове бронювання|Номер 102, 2 ночі")});
    b->close();
    closeNotices();
}

TEST_F(Chessboard, TheMessagesTimerRunsOnlyWithTheChannelManagerAndTheWorkstationsOptionAndShowsNewMessages)
{
    QVariantMap global;
    // The options are handed over as a function that copies the map at each call. A change to the
    // map in the loop is therefore seen by the next board without setting the function again.
    MainGridFrameSources().globalOptions = [&global] { return global; };
    struct Case {
        int channel;
        int show;
    };
    // All four combinations of the two switches. The timer may run in the last one alone, where
    // both are on.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        global[QStringLiteral("USE_TRAVEL_LINE")] = c.channel;
        option(QStringLiteral("TL_SHOW_MESSAGES"), c.show);
        TfCHECKBOARD* b = open();
        EXPECT_EQ(b->tCheckboardMessages->isActive(), c.channel == 1 && c.show == 1) << c.channel << c.show;
        // 120000 milliseconds are two minutes. The interval is set in each of the cases, also
        // where the timer does not run.
        EXPECT_EQ(b->tCheckboardMessages->interval(), 120000);
        if (c.channel == 1 && c.show == 1) {
            // A message written after the show comes with the next tick; the timer goes on.
            run(QStringLiteral("insert into JOR_CHECKBOARD_MESSAGES (ID, DATE_TIME, MSG_CAPTION, MSG_VALUE, "
                               "ALREDY_SEEN) values (915510, dateadd(1 minute to cast(current_date as timestamp)), "
                               "'Нове', 'з менеджера каналів', 0)"));
            // Starts the timer anew with 20 milliseconds, so that the test does not have to wait
            // two minutes for a tick.
            b->tCheckboardMessages->start(20);
            ASSERT_TRUE(waitUntil([] {
                for (TfTrayMessage* m : TfTrayMessage::Shown())
                    if (m->caption() == QStringLiteral("Нове"))
                        return true;
                return false;
            }));
            // Still active after a tick: the timer repeats and is no single shot.
            EXPECT_TRUE(b->tCheckboardMessages->isActive());
        }
        b->close();
        closeNotices();
    }
    // The function refers to the local map, so it is removed before the test ends.
    MainGridFrameSources().globalOptions = nullptr;
}

} // namespace
} // namespace tarvik::test
