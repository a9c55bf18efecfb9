// The training schedule on the demo club: trainings copied and repeated from its menus,
// clients signed up at the visit desk (with the training sold there) and elsewhere, the
// training editor with its sign-ups and a pack sold from one, and the sign-up's client
// search.
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/fitness_journals.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/training_editor.h"
#include "tarvik/fitness/training_schedule.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Ids of rows the tests expect the database to hold already. The workstation and the member share
// the number 9400 in different tables, and below it is also the id of a pack, a pack variant, a
// shift and a training, so a bare 9400 has to be read together with its column.
constexpr qlonglong kWs = 9400, kReceptionist = 4, kEmployee = 3, kMember = 9400;
// A hall of the tests with two places, and a Monday far from the demo's trainings.
constexpr qlonglong kHall = 96200, kPlace1 = 96201, kPlace2 = 96202;
// It has to stay a Monday: the first copying case ticks the weekday at index 0 and expects copies
// on the 10th and 17th of March.
const QDate kMonday(2031, 3, 3);

// Wraps the number as a 64-bit variant. A bare literal such as 9610 would make an int variant,
// while the ids passed as parameters and looked up in the combos are meant to have one type
// throughout.
QVariant id(qlonglong v)
{
    return QVariant::fromValue(v);
}

// Keeps the event loop turning until the condition holds or 8 seconds have passed, so timers and
// windows go on working meanwhile. The condition is asked many times and must have no side
// effects.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition that came true in the last slice of events still
    // counts, and a timeout returns false.
    return done();
}

// The macro is pasted to the next literal at compile time, so the build has to define it as a
// quoted string. Saving a picture does not create the folder, which must exist beforehand.
QString shotPath(const char* name)
{
    return QStringLiteral(TARVIK_SHOT_DIR "/") + QLatin1String(name);
}

// Each test gets its own fixture and so its own database, connection and option manager. SetUp
// points the program's global objects at these members and TearDown takes the pointers away again.
// The helpers fall into two groups: those that prepare and read rows by SQL, and those that drive
// the schedule window by mouse events and menu actions as a user would.
class TrainingSchedule : public ::testing::Test {
protected:
    // The order of these members matters. The connection's initializer reads the parameters of the
    // database, and members are destroyed in reverse, so the options go before the connection and
    // the connection before the database.
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    // Held by pointer because it can only be built once the connection is open. The slip test also
    // builds it anew after adding option rows, and must then hand the new object to the grid
    // sources, since the old one is destroyed.
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    // The current directory during a test, so that files written under relative names land here.
    // It is deleted with the fixture, which happens after TearDown.
    QTemporaryDir work;
    QString oldDir;

    // Opens the database first, then fills the session, the dialogs and the grid sources,
    // registers the schedule and adds the test hall. A test that changes one of these globals
    // later relies on TearDown to reset it.
    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        oldDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        // A failure here ends SetUp and skips the test body, but TearDown still runs. That is why
        // the old directory is remembered before this point.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closing writes out the buffered text, which has to be on disk before the path is given
        // to FireData below.
        f.close();
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(kReceptionist);
        // Not an administrator, so that the stored privileges decide in the desk test. The journal
        // tests switch to an administrator through loginAs.
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(id(kEmployee));
        FireData().Init(ini);
        GridFrameSources& src = MainGridFrameSources();
        src.DB = &conn;
        src.dlg = &dlg;
        // SHOT_LNG switches the language of the grids for taking pictures. An unset variable, a 0
        // or a text that is no number gives 0 and so falls back to 2. The language of the dialogs
        // above stays 2 in either case.
        src.UserLngID = qEnvironmentVariableIntValue("SHOT_LNG") ? qEnvironmentVariableIntValue("SHOT_LNG") : 2;
        options = std::make_unique<TOptionManager>(conn, kWs, kReceptionist);
        src.wsOptions = options.get();
        // Fills the hook chessForClient among others' place in fitnessWindows, which TearDown
        // empties; without a new registration the next test could not open the schedule for a
        // client.
        RegisterTrainingSchedule();
        exec("insert into DIC_ROOMS (ID, GRP_ID, NAME, WORK_TIME_FROM, WORK_TIME_TO) values (96200, 0, 'Test hall', "
             "'08:00', '20:00')");
        exec("insert into DIC_ROOMS_PLACES (ID, ROOM_ID, NAME) values (96201, 96200, 'Mat 1')");
        exec("insert into DIC_ROOMS_PLACES (ID, ROOM_ID, NAME) values (96202, 96200, 'Mat 2')");
    }
    void TearDown() override
    {
        // The tests put lambdas here that capture their local variables by reference. Those
        // variables are already gone when TearDown runs, so the hooks must not survive into the
        // next test.
        fitnessWindows() = {};
        GridFrameSources& src = MainGridFrameSources();
        // The grid sources outlive the fixture, so the pointers to its members are dropped before
        // the members are destroyed.
        src.wsOptions = nullptr;
        src.DB = nullptr;
        src.dlg = nullptr;
        src.UserLngID = 0;
        setMainDialogs(nullptr);
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
        // Leaves the temporary directory before it is deleted, and gives the next test the same
        // starting directory.
        QDir::setCurrent(oldDir);
    }
    // Runs a statement without passing a transaction and drops the result. The editor test that
    // needs its row inside an open transaction calls SqlExecValue directly instead.
    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    // A null result becomes 0 here, so a lookup by id that finds nothing reads as 0 too.
    qlonglong count(const char* sql, const TParams& params = {}) { return value(sql, params).toLongLong(); }

    // A training of the test hall on a place, from..to hours of a day.
    qlonglong training(const QDate& day, int from, int to, qlonglong place = kPlace1, int maxClients = 10,
                       qlonglong priceList = 7942)
    {
        // The id is taken from the generator before the insert, so it can be returned to the
        // caller. Trainings made one after another get rising ids, which the copying test uses to
        // tell the copies from the sources.
        const qlonglong t = GenID(QStringLiteral("GEN_JOR_FT_SCHEDULER_ID"));
        // The trainer 9610 and the test hall are fixed; only whole hours can be given. With 10 and
        // 11 the training runs from 10:00 to 11:00. The end hour can be 23 at most, because 24:00
        // is not a valid QTime.
        exec("insert into JOR_FT_SCHEDULER (ID, DATE_TIME, TIME_STOP, TRAINER_ID, ROOM_ID, PLACE_ID, PRICE_LIST_ID, "
             "MAX_CLIENTS) values (:ID, :S, :E, 9610, 96200, :P, :PL, :M)",
             {id(t), QDateTime(day, QTime(from, 0)), QDateTime(day, QTime(to, 0)), id(place), id(priceList),
              maxClients});
        return t;
    }
    // The session's user in the database as well (the rights of the journals).
    void loginAs(qlonglong user, bool admin)
    {
        // The session object and the table are changed together, so that the window code and the
        // database see the same user.
        CurrentSession().setUserID(user);
        CurrentSession().setIsAdmin(admin);
        // The row is keyed by the number of the current connection. Matching on it makes a second
        // login on the same connection replace the user rather than fail on a duplicate key.
        exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, :U, 9400) "
             "matching (ID)",
             {id(user)});
    }
    // Finds the form registered for the table, creates it without a parent and shows it. The type
    // asked for must be the class registered for that table, or the cast yields null and the
    // expectation fails. The tests close the form themselves.
    template <class T> T* openJournal(const char* table)
    {
        RegisterFitnessJournals();
        auto* f = qobject_cast<T*>(FindTableFormClass(QString::fromLatin1(table))(nullptr));
        EXPECT_NE(f, nullptr);
        f->resize(1366, 768);
        f->show();
        QTest::qWait(20);
        return f;
    }
    // Counts the test hall only, so the demo's own trainings cannot shift the numbers compared
    // before and after an action.
    qlonglong hallTrainings() { return count("select count(*) from JOR_FT_SCHEDULER where ROOM_ID = 96200"); }

    // Looks the button up by its exact caption and returns null when no hall has that name.
    static QPushButton* hallButton(TfFT_CHESS& w, const QString& name)
    {
        for (QPushButton* b : w.FBtnList)
            if (b->text() == name)
                return b;
        return nullptr;
    }
    // The schedule on the test hall at the days given.
    static void onTestHall(TfFT_CHESS& w, const QDate& from, const QDate& to)
    {
        QPushButton* b = hallButton(w, QStringLiteral("Test hall"));
        // A missing hall is reported here, but the assertion leaves only this helper and the test
        // that called it goes on.
        ASSERT_NE(b, nullptr);
        b->click();
        w.SelectDays(from, to);
    }
    // A right click on the grid; the menu that opens, or none.
    static QMenu* rightClick(TfFT_CHESS& w, const QPoint& at)
    {
        // The event is delivered synchronously with the position in both widget and screen
        // coordinates, so the menus can be examined as soon as the call returns.
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, w.Scheduler->mapToGlobal(at));
        QApplication::sendEvent(w.Scheduler, &ev);
        // The training menu is asked first. A menu left open by an earlier right click would
        // therefore be taken for the answer to this one, so tests that only read a caption hide
        // the menu by hand.
        if (w.pmEvent->isVisible())
            return w.pmEvent;
        if (w.pmBackground->isVisible())
            return w.pmBackground;
        return nullptr;
    }
    // Chooses an item of an open menu as a click on it does: the menu closes, then the action runs.
    static void choose(QMenu* menu, QAction* action)
    {
        ASSERT_NE(menu, nullptr);
        // Triggering a disabled action does nothing and reports nothing. Without this check a test
        // that expects no change would pass for the wrong reason.
        ASSERT_TRUE(action->isEnabled() && action->isVisible()) << action->objectName().toStdString();
        // The action may open a modal dialog and return only when that closes, so the menu has to
        // be out of the way first.
        menu->hide();
        action->trigger();
    }
    static QPoint onTraining(TfFT_CHESS& w, qlonglong t)
    {
        // The training must lie in the hall and on the days now shown. The rectangle is in the
        // grid's own coordinates, which is what the mouse helpers take.
        const QRect r = w.Scheduler->itemRect(t);
        EXPECT_TRUE(r.isValid()) << "training " << t << " is not on the grid";
        return r.center();
    }
    static QPoint onCell(TfFT_CHESS& w, qlonglong place, const QDateTime& at)
    {
        // A cell is given by its row and a moment. For a hall with places the row is the id of the
        // place; the demo hall without places is addressed below by its own id with a minus.
        const QRect r = w.Scheduler->cellRect(place, at);
        EXPECT_TRUE(r.isValid());
        return r.center();
    }
    static void answer(ModalScript& s, bool yes, QStringList* texts = nullptr)
    {
        // Adds one step to the script: it notes the question first, because the dialog may be gone
        // after the key, then accepts with Return or declines with Escape. The list is kept by
        // pointer and must live until the script has run.
        s.then([yes, texts](QWidget* w) {
            if (texts) {
                auto* l = w->findChild<QLabel*>(QStringLiteral("Message"));
                *texts << (l ? l->text() : QStringLiteral("?"));
            }
            QTest::keyClick(w, yes ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
    // Opens the schedule without a client. The wait for exposure matters because the cell and
    // training rectangles used for mouse events depend on a window that is laid out and shown. The
    // caller owns the window.
    std::unique_ptr<TfFT_CHESS> openPlain()
    {
        auto w = std::make_unique<TfFT_CHESS>(nullptr);
        w->ensureCreated();
        w->resize(1366, 768);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
};

// Runs the copy dialog through a table of cases. Each case has a source training at 10:00 and a
// second one at midnight that must be left out, opens the dialog from the background menu, and
// compares the new rows with the expected starts in the order they were made.
TEST_F(TrainingSchedule, CopyingRepeatsTrainingsOnTheDaysAskedAndClearsTheMarksWhateverTheOutcome)
{
    struct Case {
        const char* name;
        bool marked; // copy the marked training, else the visible ones
        int days;    // days selected from the Monday
        bool cancel;
        std::function<void(TfFT_CHESS_COPY_EDITOR*)> fill;
        QList<QDateTime> expected; // the starts of the copies
    };
    // The start of the source training; the expected copies are counted from it.
    const QDateTime ten(kMonday, QTime(10, 0));
    const QList<Case> cases = {
        {"to a date, Monday only, two weeks on",
         false,
         1,
         false,
         [](TfFT_CHESS_COPY_EDITOR* d) {
             EXPECT_EQ(d->pcMain->currentWidget(), d->tsCopyToDate);
             EXPECT_EQ(d->edDateTo->date(), QDate::currentDate().addDays(1)) << "tomorrow by default";
             d->clbCopyDays->item(0)->setCheckState(Qt::Checked);
             // The end date itself is included and the source day is not: from 3 March with an end
             // of 17 March, Monday alone gives copies on the 10th and the 17th.
             d->edDateTo->setDate(kMonday.addDays(14));
         },
         {ten.addDays(7), ten.addDays(14)}},
        {"a week selected offers only the count: 3 times every 7 days",
         false,
         7,
         false,
         [](TfFT_CHESS_COPY_EDITOR* d) {
             // With more than one day selected only repeating by count remains, so the two other
             // pages have to be hidden and the count page be current without a click.
             EXPECT_FALSE(d->pcMain->isTabVisible(d->pcMain->indexOf(d->tsCopyToDate)));
             EXPECT_FALSE(d->pcMain->isTabVisible(d->pcMain->indexOf(d->tsCopyOnDays)));
             EXPECT_EQ(d->pcMain->currentWidget(), d->tsCopyOnCount);
             // Three copies at a step of seven days from 3 March fall on the 10th, 17th and 24th.
             d->edCopyCnt->setValue(3);
             d->edRangeValue->setValue(7);
         },
         {ten.addDays(7), ten.addDays(14), ten.addDays(21)}},
        {"a step of 0 stacks the marked training on itself",
         true,
         1,
         false,
         [](TfFT_CHESS_COPY_EDITOR* d) {
             d->pcMain->setCurrentWidget(d->tsCopyOnCount);
             // Two copies with no step between them both start on 3 March at 10:00, on the same
             // place as the source. The overlap is accepted.
             d->edCopyCnt->setValue(2);
             d->edRangeValue->setValue(0);
         },
         {ten, ten}},
        {"on two days chosen on the calendar",
         true,
         1,
         false,
         [](TfFT_CHESS_COPY_EDITOR* d) {
             d->pcMain->setCurrentWidget(d->tsCopyOnDays);
             // Emits the calendar's signal instead of clicking a day cell. Thursday the 6th is
             // picked before Tuesday the 4th on purpose: the copies are expected in the order of
             // picking, not of date.
             emit d->dnDaysCopy->clicked(kMonday.addDays(3));
             emit d->dnDaysCopy->clicked(kMonday.addDays(1));
         },
         {ten.addDays(3), ten.addDays(1)}},
        {"cancelled", true, 1, true, [](TfFT_CHESS_COPY_EDITOR*) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the trainings left by the previous case are removed
        // first.
        exec("delete from JOR_FT_SCHEDULER where ROOM_ID = 96200");
        const qlonglong source = training(kMonday, 10, 11);
        // Starts exactly at midnight of the first day: not one of the visible trainings.
        training(kMonday, 0, 1, kPlace2);
        // Includes both trainings just made, so the count starts from 2 and grows by the copies
        // alone.
        const qlonglong before = hallTrainings();
        auto w = openPlain();
        onTestHall(*w, kMonday, kMonday.addDays(c.days - 1));
        if (c.marked) {
            QMenu* m = rightClick(*w, onTraining(*w, source));
            ASSERT_EQ(m, w->pmEvent);
            EXPECT_EQ(w->acMarkToCopy->text(), QStringLiteral("Mark"));
            choose(m, w->acMarkToCopy);
            ASSERT_EQ(w->CopyBuffID.size(), 1);
            EXPECT_TRUE(w->Scheduler->item(source)->images.contains(1)) << "a marked training shows image 1";
            // The caption is read only after a new right click, because it depends on whether the
            // training under the mouse is marked when the menu opens.
            rightClick(*w, onTraining(*w, source));
            EXPECT_EQ(w->acMarkToCopy->text(), QStringLiteral("UnMark"));
            // Left open, this menu would be returned by the next right click in place of the
            // background menu.
            w->pmEvent->hide();
        }
        // The script has to be ready before the menu item is chosen, since the modal dialog holds
        // up the code that opened it until a step of the script closes it.
        ModalScript s;
        s.then([&](QWidget* dlgWidget) {
            auto* d = qobject_cast<TfFT_CHESS_COPY_EDITOR*>(dlgWidget);
            ASSERT_NE(d, nullptr);
            c.fill(d);
            (c.cancel ? d->btCancel : d->btOk)->click();
        });
        // Mat 2 is empty at 15:00: the source is on Mat 1 and the other training ends at 01:00. So
        // the click lands on the background.
        QMenu* bg = rightClick(*w, onCell(*w, kPlace2, QDateTime(kMonday, QTime(15, 0))));
        ASSERT_EQ(bg, w->pmBackground);
        choose(bg, c.marked ? w->acCopyMarked : w->acCopyAllVisible);
        ASSERT_TRUE(waitFor([&] { return s.done(); }));
        EXPECT_TRUE(w->CopyBuffID.isEmpty()) << "the marks are cleared";
        // For the cancelled case the expected list is empty, so the count must not have changed.
        ASSERT_EQ(hallTrainings(), before + c.expected.size());
        TResults rows;
        // The midnight training got the id right after the source, so an id above source + 1
        // belongs to a copy. Ordering by id gives the order of creation.
        SqlSelectRows(QStringLiteral("select DATE_TIME, TIME_STOP, TRAINER_ID, PLACE_ID, PRICE_LIST_ID, MAX_CLIENTS "
                                     "from JOR_FT_SCHEDULER where ROOM_ID = 96200 and ID > :S order by ID"),
                      {id(source + 1)}, rows);
        // Stops before the loop, which uses the same index for both lists.
        ASSERT_EQ(rows.size(), c.expected.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].value(0).toDateTime(), c.expected[i]);
            EXPECT_EQ(rows[i].value(1).toDateTime(), c.expected[i].addSecs(3600));
            EXPECT_EQ(rows[i].value(2).toLongLong(), 9610);
            EXPECT_EQ(rows[i].value(3).toLongLong(), kPlace1);
            EXPECT_EQ(rows[i].value(4).toLongLong(), 7942);
            EXPECT_EQ(rows[i].value(5).toInt(), 10);
        }
        w->close();
    }
}

// With no training marked the copy dialog does not come up. The script holds a single step for a
// message, so only the message is dealt with and no row may appear.
TEST_F(TrainingSchedule, CopyMarkedWithoutMarksOnlySaysSo)
{
    training(kMonday, 10, 11);
    const qlonglong before = hallTrainings();
    auto w = openPlain();
    onTestHall(*w, kMonday, kMonday);
    ModalScript s;
    s.okMessage();
    choose(rightClick(*w, onCell(*w, kPlace2, QDateTime(kMonday, QTime(15, 0)))), w->acCopyMarked);
    ASSERT_TRUE(waitFor([&] { return s.done(); }));
    ASSERT_EQ(s.messages.size(), 1);
    EXPECT_EQ(s.messages[0], dlg.GetMessage(QStringLiteral("ftnotmarkforcopy")));
    EXPECT_EQ(hallTrainings(), before);
}

// Follows one training through copy and paste. The paste takes its new place and start from the
// cell under the mouse, keeps the length and the other fields, and brings the clients along,
// unlike the copy dialog in the test of the demo week.
TEST_F(TrainingSchedule, PasteCopiesTheTrainingOntoTheCellUnderTheMouseAndNothingOffTheRows)
{
    const qlonglong source = training(kMonday, 10, 11);
    exec("update JOR_FT_SCHEDULER set DESCR = 'Yoga', COLOR = 255 where ID = :ID", {id(source)});
    // Signed up by employee 9610, not by the session's employee 3, so the check further down can
    // tell whether the copied line took over the old employee or the pasting one.
    exec("insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:T, 9610, 9610)", {id(source)});
    auto w = openPlain();
    onTestHall(*w, kMonday, kMonday);
    // A click selects the training; Copy takes it.
    QTest::mouseClick(w->Scheduler, Qt::LeftButton, {}, onTraining(*w, source));
    choose(rightClick(*w, onTraining(*w, source)), w->acCopyEvent);
    // The window remembers the id of the training, not its contents.
    EXPECT_EQ(w->LastEventForCopy, source);
    const qlonglong before = hallTrainings();
    // Off every row (on the time ruler): nothing.
    QMenu* off = rightClick(*w, QPoint(w->Scheduler->width() / 2, 5));
    ASSERT_EQ(off, w->pmBackground);
    EXPECT_FALSE(w->acAdd->isEnabled()) << "no row under the mouse, nothing to add";
    // Choosing insists on an enabled item, so paste is offered even here; it is the paste itself
    // that finds no row and leaves the hall unchanged.
    choose(off, w->acPastEvent);
    EXPECT_EQ(hallTrainings(), before);
    // On the second mat at 15:00.
    choose(rightClick(*w, onCell(*w, kPlace2, QDateTime(kMonday, QTime(15, 0)))), w->acPastEvent);
    ASSERT_EQ(hallTrainings(), before + 1);
    TParams row;
    SqlSelectRow(QStringLiteral("select ID, DATE_TIME, TIME_STOP, PLACE_ID, TRAINER_ID, PRICE_LIST_ID, DESCR, COLOR, "
                                "NOW_CLIENTS from JOR_FT_SCHEDULER where ROOM_ID = 96200 and ID <> :S"),
                 {id(source)}, row);
    EXPECT_EQ(row.value(1).toDateTime(), QDateTime(kMonday, QTime(15, 0)));
    // One hour long like the source: 10:00 to 11:00 becomes 15:00 to 16:00.
    EXPECT_EQ(row.value(2).toDateTime(), QDateTime(kMonday, QTime(16, 0)));
    EXPECT_EQ(row.value(3).toLongLong(), kPlace2);
    EXPECT_EQ(row.value(4).toLongLong(), 9610);
    EXPECT_EQ(row.value(5).toLongLong(), 7942);
    EXPECT_EQ(row.value(6).toString(), QStringLiteral("Yoga"));
    EXPECT_EQ(row.value(7).toInt(), 255);
    // The single client of the source is counted in the copy as well.
    EXPECT_EQ(row.value(8).toInt(), 1);
    EXPECT_EQ(
        count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = :T and CLIENT_ID = 9610 and EMPLOYEE_ID = 3",
              {row.value(0)}),
        1)
        << "the pasting employee signs the copied clients up";
    EXPECT_NE(w->Scheduler->item(row.value(0).toLongLong()), nullptr) << "the copy is shown";
    // Go to date: the small dialog moves the schedule to the day typed.
    ModalScript go;
    // The dialog proposes today and not the day shown, which here is years ahead. Nine days after
    // 3 March is the 12th, a Wednesday, so the schedule is seen to go to the exact day and not to
    // the start of its week.
    go.then([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("fFT_CHESS_GOTO"));
        EXPECT_EQ(d->findChild<QDateEdit*>()->date(), QDate::currentDate());
        d->findChild<QDateEdit*>()->setDate(kMonday.addDays(9));
        d->findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    });
    choose(rightClick(*w, onCell(*w, kPlace2, QDateTime(kMonday, QTime(17, 0)))), w->acGoToDate);
    ASSERT_TRUE(waitFor([&] { return go.done(); }));
    EXPECT_EQ(w->Scheduler->firstVisibleDate(), kMonday.addDays(9));
    EXPECT_EQ(w->FirstSelectedDay(), kMonday.addDays(9));
}

TEST_F(TrainingSchedule, MissingInterfaceTextsFallBackToTheBuiltInOnes)
{
    // Changes the caption and also the case of the control name, so the new text can only turn up
    // if the name is matched without regard to case.
    exec("update LNG_INTERFACE set CAPTION = 'Sign up now', CONTROL_NAME = 'ACINTRAIN' where FORM_NAME = "
         "'fFT_CHESS_DYN' and CONTROL_NAME = 'acInTrain' and LNG_ID = 2");
    // No language is named, so these two texts have no row left in any language and the window
    // must use its own.
    exec("delete from LNG_INTERFACE where FORM_NAME = 'fFT_CHESS_DYN' and CONTROL_NAME in ('acMark', 'evNewEvent')");
    TfFT_CHESS w(nullptr);
    EXPECT_EQ(w.sInTrain, QStringLiteral("Sign up now")) << "control names compare without case";
    EXPECT_EQ(w.sMark, QStringLiteral("Mark"));
    EXPECT_EQ(w.sNewEvent, QStringLiteral("New training"));
    EXPECT_EQ(w.sUnMark, QStringLiteral("UnMark")) << "the English row";
    exec("update LNG_INTERFACE set CAPTION = 'Drop the mark' where FORM_NAME = 'fFT_CHESS_DYN' and CONTROL_NAME = "
         "'acUnMark' and LNG_ID = 2");
    // The texts are read while the window is constructed, so a changed caption needs a new window
    // to show.
    TfFT_CHESS again(nullptr);
    EXPECT_EQ(again.sUnMark, QStringLiteral("Drop the mark"));
}

// Three levels of modal windows run inside each other: the desk opens the schedule, the schedule
// asks its questions, and a sale opens the desk's order and payment windows. The outer script
// drives the schedule and the inner one whatever opens above it.
TEST_F(TrainingSchedule, AtTheDeskAFullPaidTrainingWarnsAndYesSellsItThroughTheDeskAndSignsUp)
{
    struct Case {
        const char* name;
        bool right;
        QStringList answers; // keys of the questions, in order
        bool sold;
    };
    // The first question, about the full training, is the same in both cases. The second depends
    // on the right: without it the sign-up goes together with a sale, with it the sale can be
    // declined and the client is signed up unpaid.
    const QList<Case> cases = {
        {"without the right: sold and signed up", false, {"ftaddovermaxclient", "clientdonthavetronrest"}, true},
        {"with the right: No to the sale, signed up all the same",
         true,
         {"ftaddovermaxclient", "clientdonthavetronrestcreateit"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the demo or the previous case stored, so the right is present only in the
        // case that inserts it.
        exec("delete from SEC_GENERAL_PRIVILEGES where GROUP_ID = 4");
        if (c.right)
            exec("insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE) values (4, "
                 "'CAN_SET_FT_TRAIN_WITHOUT_PAY', 1)");
        const QDate today = QDate::currentDate();
        // The limit is one client and the next statement takes that place, so the training is full
        // before the member asks.
        const qlonglong t = training(today, 12, 13, kPlace1, 1);
        exec("insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:T, 9610, 3)", {id(t)});
        // A baseline is needed because the cases share the database: the line sold in the first
        // case is still there when the second begins.
        const qlonglong linesBefore =
            count("select count(*) from JOR_CHECKS_DT DT join JOR_CHECKS C on C.ID = DT.HD_ID where C.CLIENT_ID = 9400 "
                  "and DT.GOODS_ID = 7942");
        TfFT_VISIT desk(nullptr);
        desk.ensureCreated();
        desk.show();
        // The desk has to know its client before the schedule is opened from it, as the sign-up is
        // made for that client.
        desk.setClient_ID(kMember);
        QStringList asked;
        QStringList windows;
        ModalScript s;
        s.then([&](QWidget* sw) {
            auto* w = qobject_cast<TfFT_CHESS*>(sw);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->FIsForClient);
            onTestHall(*w, today, today);
            ModalScript inner;
            // The schedule is itself a modal window and stays open, so the inner script is told to
            // pass over it and wait for what comes on top.
            inner.ignore(w);
            answer(inner, true, &asked);
            // Yes without the right, which leads to the sale, and No with it.
            answer(inner, !c.right, &asked);
            if (c.sold) {
                // The order screen and the payment window of the desk, closed.
                for (int i = 0; i < 2; ++i)
                    inner.then([&](QWidget* m) {
                        windows << QString::fromLatin1(m->metaObject()->className());
                        // Both windows are turned down, yet the line of the sale is expected to
                        // remain: the count below grows by one.
                        qobject_cast<QDialog*>(m)->reject();
                    });
            }
            choose(rightClick(*w, onTraining(*w, t)), w->acInOutTrain);
            // The action returns only after the dialogs it opened are closed, so at this point the
            // steps must all be used up.
            EXPECT_TRUE(inner.done());
            // Closes the schedule, without which the desk's action would not return.
            w->reject();
        });
        desk.acOpenChess->trigger();
        ASSERT_TRUE(waitFor([&] { return s.done(); }));
        // Checked before the loop, which reads two entries.
        ASSERT_EQ(asked.size(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(asked[i], dlg.GetMessage(QString::fromLatin1(c.answers[i].toLatin1())));
        EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = :T and CLIENT_ID = 9400 and "
                        "EMPLOYEE_ID = 3",
                        {id(t)}),
                  1);
        // The place goes from 1 to 2 clients although the limit is 1: the limit only raises the
        // question.
        EXPECT_EQ(value("select NOW_CLIENTS from JOR_FT_SCHEDULER where ID = :T", {id(t)}).toInt(), 2)
            << "a full training still takes the client";
        const qlonglong lines =
            count("select count(*) from JOR_CHECKS_DT DT join JOR_CHECKS C on C.ID = DT.HD_ID where C.CLIENT_ID = 9400 "
                  "and DT.GOODS_ID = 7942");
        EXPECT_EQ(lines, linesBefore + (c.sold ? 1 : 0));
        if (c.sold) {
            EXPECT_EQ(windows,
                      (QStringList{QStringLiteral("tarvik::TfFRONT"), QStringLiteral("tarvik::TfFRONT_PAYMENT")}));
        }
        desk.reject();
    }
}

// Opens the schedule for a client without a desk behind it, through the hook. Choosing the paid
// training must have no effect, while the free one is joined and left again. A timer looks for
// stray questions and a replaced print service records the slips.
TEST_F(TrainingSchedule, AwayFromTheDeskAPaidTrainingWithoutTheRightDoesNothingAndWithdrawingAsksNothing)
{
    const QDate today = QDate::currentDate();
    const qlonglong paid = training(today, 12, 13);
    const qlonglong free = training(today, 14, 15, kPlace1, 10, 7941);
    // Makes the second service free of charge, which is the only difference that lets its sign-up
    // through without the right or a sale.
    exec("update DIC_PRICE_LIST_DT set PRICE = 0 where HD_ID = 7941");
    // The workstation prints a sign-up slip on its printer.
    exec("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'USR_CHESS_REP', '77')");
    exec("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'USR_CHESS_PRINTER', 'Slips')");
    // The manager from SetUp was built before the two option rows existed, so a new one is made
    // and handed to the grid sources in its place.
    options = std::make_unique<TOptionManager>(conn, kWs, kReceptionist);
    MainGridFrameSources().wsOptions = options.get();
    QStringList slips;
    DocumentPrinting printing;
    // Stands in for the printer: each slip is turned into one line of text with the report, the
    // printer and the named values, so the whole print can be compared as a string.
    printing.printReportWithValues = [&](const QStringList& names, const QVariantList& values, fbsql::Transaction*,
                                         const QString& printer, std::int64_t rep) {
        QStringList shown;
        for (int i = 0; i < names.size(); ++i)
            shown << names[i] + u'=' + values.value(i).toString();
        slips << QStringLiteral("%1 on %2: %3").arg(rep).arg(printer, shown.join(u' '));
        return true;
    };
    setDocumentPrinting(printing);
    QWidget card;
    // Emptied first, so the call below can only work through the hook that the registration puts
    // back.
    fitnessWindows().chessForClient = {};
    RegisterTrainingSchedule();
    ModalScript s;
    int questions = 0;
    s.then([&](QWidget* sw) {
        auto* w = qobject_cast<TfFT_CHESS*>(sw);
        ASSERT_NE(w, nullptr);
        onTestHall(*w, today, today);
        // A modal question here would be taken by nobody: count what comes up.
        QTimer watch;
        // The timer goes on ticking inside the event loop of a modal dialog. A question is counted
        // and then dismissed with Escape, so an unexpected one makes the test fail rather than
        // hang. The schedule is modal too and is left out of the count.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != w) {
                ++questions;
                QTest::keyClick(m, Qt::Key_Escape);
            }
        });
        watch.start(5);
        // Paid, with neither the right nor a desk to sell through. The checks after the window
        // closes expect no line and no slip for it.
        choose(rightClick(*w, onTraining(*w, paid)), w->acInOutTrain);
        EXPECT_EQ(w->acInOutTrain->text(), QStringLiteral("In training"));
        choose(rightClick(*w, onTraining(*w, free)), w->acInOutTrain);
        EXPECT_TRUE(w->Scheduler->item(free)->images.contains(0)) << "the client's training shows image 0";
        // Opened only to read the caption, which now offers the way out because the client is
        // signed up.
        rightClick(*w, onTraining(*w, free));
        EXPECT_EQ(w->acInOutTrain->text(), QStringLiteral("Out training"));
        w->pmEvent->hide();
        EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = :T", {id(free)}), 1);
        choose(rightClick(*w, onTraining(*w, free)), w->acInOutTrain);
        // Gives the timer, which ticks every 5 milliseconds, time to notice a question that comes
        // up late.
        QTest::qWait(50);
        w->reject();
    });
    fitnessWindows().chessForClient(&card, -1, -1, -1, kMember);
    ASSERT_TRUE(waitFor([&] { return s.done(); }));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = :T", {id(paid)}), 0)
        << "no right, no pack service: nothing happens";
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = :T", {id(free)}), 0) << "withdrawn";
    EXPECT_EQ(slips, QStringList{QStringLiteral("77 on Slips: eid=%1 client_id=9400").arg(free)})
        << "one slip, for the sign-up only";
    // The replaced print function refers to the local list of slips, so it is taken out before
    // that list goes away.
    setDocumentPrinting({});
}

// Opens the same training twice. The first visit changes fields, sells a pack and cancels; the
// second changes fields, adds a client and confirms. Together they show which changes hang on the
// editor's OK and which do not.
TEST_F(TrainingSchedule, TheEditorSavesOnOkLeavesNothingOnCancelAndItsPackSaleStaysCommitted)
{
    const qlonglong t = training(kMonday, 10, 11);
    exec("insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:T, 9610, 3)", {id(t)});
    QVariantList saleArgs;
    // Replaces the sale window: it notes what the editor passes and writes the pack through the
    // transaction it is given. Returning true tells the editor that the sale was made.
    fitnessWindows().packSale = [&](QWidget*, fbsql::Transaction& tr, std::int64_t client, const QVariant& pack,
                                    const QVariant& variant) {
        saleArgs = {QVariant::fromValue<qlonglong>(client), pack, variant};
        SqlExecValue(QStringLiteral("insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID) values "
                                    "(96299, :C, :P, :V)"),
                     {QVariant::fromValue<qlonglong>(client), pack, variant}, &tr);
        return true;
    };
    auto w = openPlain();
    onTestHall(*w, kMonday, kMonday);
    // Cancel: the changed limit and the new place go, the pack sold stays.
    {
        ModalScript s;
        s.then([&](QWidget* ew) {
            auto* e = qobject_cast<TfFT_CHESS_EDITOR*>(ew);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->cbPLACE->count(), 2);
            EXPECT_EQ(e->cbPLACE->currentData().toLongLong(), kPlace1);
            e->edMAX_CLIENTS->setValue(3);
            // Moves to the demo hall, which has no places, to see the combo emptied while the
            // chosen place is kept.
            e->cbROOM_ID->setCurrentIndex(e->cbROOM_ID->findData(id(9610)));
            EXPECT_EQ(e->cbPLACE->count(), 0) << "a hall without places leaves the combo empty";
            EXPECT_EQ(e->PlaceID.toLongLong(), kPlace1) << "the place stays until another is chosen";
            ASSERT_EQ(e->frDetail->rowCount(), 1);
            // The sale is for the client of the selected line, so a line has to be selected first.
            e->frDetail->selectRow(0);
            e->btSalePack->click();
            EXPECT_TRUE(e->grab().save(shotPath("training_editor.png")));
            e->btCancel->click();
        });
        QTest::mouseDClick(w->Scheduler, Qt::LeftButton, {}, onTraining(*w, t));
        ASSERT_TRUE(waitFor([&] { return s.done(); }));
    }
    EXPECT_EQ(saleArgs, (QVariantList{id(9610), id(9400), id(9400)}))
        << "the pack and variant that include the training's service";
    // The row is still there after Cancel while the limit of the training is back at 10, so the
    // sale was committed apart from the editor's own changes.
    EXPECT_EQ(count("select count(*) from JOR_FT_CLIENT_PACK where ID = 96299 and CLIENT_ID = 9610"), 1);
    EXPECT_EQ(value("select MAX_CLIENTS from JOR_FT_SCHEDULER where ID = :T", {id(t)}).toInt(), 10);
    // OK: the limit, the place and a new sign-up found by surname are saved.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (96210, 'Petrenko', 'Petrenko')");
    {
        ModalScript s;
        s.then([&](QWidget* ew) {
            auto* e = qobject_cast<TfFT_CHESS_EDITOR*>(ew);
            ASSERT_NE(e, nullptr);
            e->edMAX_CLIENTS->setValue(4);
            e->cbPLACE->setCurrentIndex(e->cbPLACE->findData(id(kPlace2)));
            // Setting the index from code does not emit this signal, which Qt sends only for a
            // choice by the user. The editor takes over the place on that signal, so the test has
            // to send it.
            emit e->cbPLACE->activated(e->cbPLACE->currentIndex());
            ModalScript inner;
            inner.ignore(e);
            inner.then([&](QWidget* cw) {
                auto* c = qobject_cast<TfFT_CLIENT_DT_EDITOR*>(cw);
                ASSERT_NE(c, nullptr);
                // Small letters and only the start of the name, yet Petrenko is to be found.
                c->edSURNAME->setText(QStringLiteral("petr"));
                c->btSearch->click();
                EXPECT_EQ(c->ClientID().toLongLong(), 96210);
                EXPECT_EQ(c->edCodeName->text(), QStringLiteral("Petrenko"));
                EXPECT_TRUE(c->grab().save(shotPath("training_client.png")));
                c->btOk->click();
            });
            e->btAddClient->click();
            EXPECT_TRUE(inner.done());
            // The new line shows in the editor before its OK is pressed.
            EXPECT_EQ(e->frDetail->rowCount(), 2);
            e->btOk->click();
        });
        choose(rightClick(*w, onTraining(*w, t)), w->acEdit);
        ASSERT_TRUE(waitFor([&] { return s.done(); }));
    }
    EXPECT_EQ(value("select MAX_CLIENTS from JOR_FT_SCHEDULER where ID = :T", {id(t)}).toInt(), 4);
    EXPECT_EQ(value("select PLACE_ID from JOR_FT_SCHEDULER where ID = :T", {id(t)}).toLongLong(), kPlace2);
    EXPECT_EQ(
        count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = :T and CLIENT_ID = 96210 and EMPLOYEE_ID = 3",
              {id(t)}),
        1);
}

// Goes through the things done to a training straight on the grid: a drop outside the rows, a drop
// on another place, taking off the colour, and deletion. Each step works on the state left by the
// one before.
TEST_F(TrainingSchedule, ADropOffTheRowsIsRefusedSilentlyAndOnAPlaceAfterTheQuestionItIsSaved)
{
    const qlonglong t = training(kMonday, 10, 11);
    // Gives the training a colour, so there is something to take away later.
    exec("update JOR_FT_SCHEDULER set COLOR = 255 where ID = :T", {id(t)});
    auto w = openPlain();
    onTestHall(*w, kMonday, kMonday);
    // Press, a short move aside, the move to the target and the release, so the grid receives the
    // stages of a drag made by hand.
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(w->Scheduler, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Scheduler, from + QPoint(8, 0));
        QTest::mouseMove(w->Scheduler, to);
        QTest::mouseRelease(w->Scheduler, Qt::LeftButton, {}, to);
    };
    // Mat 2 is the lowest row of the hall. Its cell at 12:00 serves twice: the point 40 pixels
    // under it is the drop outside the rows, and its centre is the later valid drop.
    const QRect below = w->Scheduler->cellRect(kPlace2, QDateTime(kMonday, QTime(12, 0)));
    ASSERT_TRUE(below.isValid());
    QStringList asked;
    {
        // Below every row: no question, nothing moves.
        QTimer watch;
        // No script is waiting for a dialog here, so a question would block the test. The timer
        // notes it and closes it with Escape.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                asked << QStringLiteral("off the rows");
                QTest::keyClick(m, Qt::Key_Escape);
            }
        });
        watch.start(5);
        drag(onTraining(*w, t), QPoint(below.center().x(), below.bottom() + 40));
        QTest::qWait(30);
    }
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(value("select PLACE_ID from JOR_FT_SCHEDULER where ID = :T", {id(t)}).toLongLong(), kPlace1);
    // Onto the second mat at 12:00, confirmed.
    ModalScript s;
    answer(s, true, &asked);
    drag(onTraining(*w, t), below.center());
    ASSERT_TRUE(waitFor([&] { return s.done(); }));
    ASSERT_EQ(asked, QStringList{dlg.GetMessage(QStringLiteral("dragconfirm"))});
    TParams row;
    SqlSelectRow(QStringLiteral("select PLACE_ID, DATE_TIME, TIME_STOP, PRICE_LIST_ID, MAX_CLIENTS from "
                                "JOR_FT_SCHEDULER where ID = :T"),
                 {id(t)}, row);
    // Place and start come from the cell, and the end moves along: 10:00 to 11:00 becomes 12:00 to
    // 13:00. Service and limit are unchanged.
    EXPECT_EQ(row,
              (TParams{id(kPlace2), QDateTime(kMonday, QTime(12, 0)), QDateTime(kMonday, QTime(13, 0)), id(7942), 10}));
    // The colour menu's "none" takes the colour away.
    choose(rightClick(*w, onTraining(*w, t)), w->acColorNone);
    // No colour is stored as null, not as the number of some neutral colour.
    EXPECT_TRUE(value("select COLOR from JOR_FT_SCHEDULER where ID = :T", {id(t)}).isNull());
    // Delete asks first.
    ModalScript del;
    answer(del, true);
    choose(rightClick(*w, onTraining(*w, t)), w->acDel);
    ASSERT_TRUE(waitFor([&] { return del.done(); }));
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER where ID = :T", {id(t)}), 0);
    // The training has to leave the grid as well as the table, without the window being reopened.
    EXPECT_EQ(w->Scheduler->item(t), nullptr);
}

// Runs the editor directly on a transaction of the test, with no schedule window around it. The
// first half looks at what the sale receives, the second at how the pack column follows the
// service chosen.
TEST_F(TrainingSchedule, ATrainingWhoseServiceNoPackIncludesSellsWithNeitherPackNorVariant)
{
    const qlonglong t = training(kMonday, 10, 11, kPlace1, 10, 7943);
    exec("insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:T, 9610, 3)", {id(t)});
    QVariantList saleArgs;
    // Returns false, as a sale given up by the user would, and only records what it was called
    // with.
    fitnessWindows().packSale = [&](QWidget*, fbsql::Transaction&, std::int64_t client, const QVariant& pack,
                                    const QVariant& variant) {
        saleArgs = {QVariant::fromValue<qlonglong>(client), pack, variant};
        return false;
    };
    // The editor works inside the transaction it is given and the test ends it, so the line added
    // below and the editor's changes can be undone together.
    auto tr = CreateMainWriteTransaction();
    tr->start();
    TfFT_CHESS_EDITOR e(nullptr, tr.get(), t);
    e.ensureCreated();
    e.show();
    ASSERT_EQ(e.frDetail->rowCount(), 1);
    e.frDetail->selectRow(0);
    e.btSalePack->click();
    ASSERT_EQ(saleArgs.size(), 3);
    EXPECT_EQ(saleArgs[0].toLongLong(), 9610);
    // Null for both, so the sale can tell that no pack fits.
    EXPECT_TRUE(saleArgs[1].isNull() && saleArgs[2].isNull());
    // The list tells who holds a pack for the service chosen in the editor.
    SqlExecValue(QStringLiteral("insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:T, 9400, 3)"),
                 {id(t)}, tr.get());
    // The line was added by SQL behind the editor's back, so the list has to be told to read
    // again.
    e.RefreshDetail();
    ASSERT_EQ(e.frDetail->rowCount(), 2);
    EXPECT_EQ(e.frDetail->item(1, 3)->text(), QString()) << "no pack includes the towel";
    // Choosing the service is enough to work out the column again, although nothing has been
    // saved. The member 9400 is in row 1, after client 9610 in row 0.
    e.cbPRICE_LIST_ID->setCurrentIndex(e.cbPRICE_LIST_ID->findData(id(7942)));
    ASSERT_EQ(e.frDetail->rowCount(), 2);
    EXPECT_EQ(e.frDetail->item(1, 3)->text(), QStringLiteral("+")) << "the member's pack includes the group training";
    EXPECT_EQ(e.frDetail->item(0, 3)->text(), QString());
    EXPECT_EQ(e.frDetail->horizontalHeaderItem(3)->text(), QStringLiteral("Has a pack"));
    // Undoes the sign-up made through this transaction.
    tr->rollback();
}

TEST_F(TrainingSchedule, ANewTrainingCancelledInItsEditorLeavesNoRow)
{
    auto w = openPlain();
    onTestHall(*w, kMonday, kMonday);
    const qlonglong before = hallTrainings();
    ModalScript s;
    qlonglong seen = 0;
    s.then([&](QWidget* ew) {
        auto* e = qobject_cast<TfFT_CHESS_EDITOR*>(ew);
        ASSERT_NE(e, nullptr);
        // The new training already has an id while the editor is open. It is kept to look for the
        // row after Cancel.
        seen = e->WorkID();
        // The start comes from the cell that was clicked.
        EXPECT_EQ(e->edDATE_TIME->dateTime(), QDateTime(kMonday, QTime(9, 0)));
        EXPECT_EQ(e->edMAX_CLIENTS->value(), 1);
        e->btCancel->click();
    });
    choose(rightClick(*w, onCell(*w, kPlace2, QDateTime(kMonday, QTime(9, 0)))), w->acAdd);
    ASSERT_TRUE(waitFor([&] { return s.done(); }));
    EXPECT_GT(seen, 0);
    EXPECT_EQ(hallTrainings(), before);
    // Searching by id also covers a row left behind in some other hall, which the count of the
    // test hall would miss.
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER where ID = :T", {id(seen)}), 0);
}

// Calls the search directly with a table of inputs, then goes through the buttons for one match,
// for Clear and for no match. The clients are chosen so that matching in the wrong way gives a
// different list.
TEST_F(TrainingSchedule, TheClientSearchMatchesPrefixesAndPhoneDigitsWithTheTypedTextsBound)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME) values (96220, 'Ivanov I.', 'Ivanov', 'Ivan')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME) values (96221, 'Sivak P.', 'Sivak', 'Petro')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME) values (96222, 'O''Brien', 'O''Brien', 'Pat')");
    // Code and number are joined and reduced to digits for the search, so this phone counts as
    // 380441234567 and the next one as 0503804412.
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (96220, 0, 96221, 96221, "
         "'+380 (44)', '123 45 67')");
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (96221, 0, 96220, 96220, "
         "'050', '3804412')");
    TfFT_CLIENT_DT_EDITOR e(nullptr);
    e.ensureCreated();
    struct Case {
        const char* surname;
        const char* phone;
        QList<std::int64_t> found;
    };
    // Ivanov is found by "iv" and Sivak is not, so a surname matches from its start. The digits
    // 3804412 begin the first phone and end the second, so phones match anywhere. The fourth case
    // fills both fields and both must fit. Quotes are taken as part of the text, so O'Brien is
    // found and the two inputs after it match nobody.
    const QList<Case> cases = {
        {"iv", "", {96220}},  {"", "+380 (44) 123", {96221}}, {"", "3804412", {96220, 96221}}, {"si", "4567", {96221}},
        {"o'b", "", {96222}}, {"x' or 1=1 --", "", {}},       {"", "1' or '1'='1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surname + std::string(" / ") + c.phone);
        e.edSURNAME->setText(QString::fromUtf8(c.surname));
        e.edPhone->setText(QString::fromUtf8(c.phone));
        QList<std::int64_t> found = e.MatchingClients();
        // The order of the matches is not part of what is checked, so they are sorted before
        // comparing.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found);
    }
    // One match shows the client at once; Clear leaves nobody.
    e.edSURNAME->setText(QStringLiteral("iv"));
    // The last case left a text in the phone field, which would narrow the search by surname.
    e.edPhone->clear();
    e.btSearch->click();
    EXPECT_EQ(e.ClientID().toLongLong(), 96220);
    EXPECT_EQ(e.edNAME->text(), QStringLiteral("Ivan"));
    EXPECT_EQ(e.edPhone->text(), QStringLiteral("0503804412"));
    e.btClear->click();
    // Minus one stands for no client chosen.
    EXPECT_EQ(e.ClientID().toLongLong(), -1);
    EXPECT_TRUE(e.edSURNAME->text().isEmpty() && e.edCodeName->text().isEmpty() && e.edPhone->text().isEmpty());
    // Nobody matches: the warning, and the client stays as it was.
    e.edSURNAME->setText(QStringLiteral("zzz"));
    ModalScript s;
    s.okMessage();
    e.btSearch->click();
    ASSERT_TRUE(waitFor([&] { return s.done(); }));
    EXPECT_EQ(s.messages, QStringList{dlg.GetMessage(QStringLiteral("clientnotfound"))});
    EXPECT_EQ(e.ClientID().toLongLong(), -1);
}

// Works on the demo's own timetable: the front window opens the schedule, this week is repeated
// once a week later, and a client is added to one of the copies through its editor. Dates are
// counted from today because the demo's trainings lie in the current week.
TEST_F(TrainingSchedule, TheAdministratorCopiesTheDemoWeekForwardFromTheMenuAndSignsADemoMemberUp)
{
    // Days of the week run from 1 for Monday to 7 for Sunday, so a Wednesday goes back by two days
    // and a Sunday by six.
    const QDate monday = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek());
    // From Monday midnight up to but not including the next Monday, so no training is counted in
    // two weeks.
    const qlonglong demoWeek = count("select count(*) from JOR_FT_SCHEDULER where ROOM_ID = 9610 and DATE_TIME >= :F "
                                     "and DATE_TIME < :T",
                                     {QDateTime(monday, QTime(0, 0)), QDateTime(monday.addDays(7), QTime(0, 0))});
    // Without trainings to begin with, the comparison of the two weeks at the end would hold with
    // nothing copied.
    ASSERT_GE(demoWeek, 3) << "the demo has a weekly timetable";
    TfFT_FRONT front(nullptr);
    front.ensureCreated();
    front.show();
    ASSERT_TRUE(front.acChess->isEnabled());
    ModalScript s;
    s.then([&](QWidget* sw) {
        auto* w = qobject_cast<TfFT_CHESS*>(sw);
        ASSERT_NE(w, nullptr);
        w->resize(1366, 768);
        QPushButton* hall = hallButton(*w, QStringLiteral("Зал групових занять"));
        ASSERT_NE(hall, nullptr);
        hall->click();
        // Seven days, which is why the copy dialog below opens on the page for the count.
        w->SelectDays(monday, monday.addDays(6));
        EXPECT_TRUE(w->grab().save(shotPath("training_schedule.png")));
        {
            ModalScript inner;
            inner.ignore(w);
            inner.then([&](QWidget* dw) {
                auto* d = qobject_cast<TfFT_CHESS_COPY_EDITOR*>(dw);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->pcMain->currentWidget(), d->tsCopyOnCount);
                // One copy seven days on puts each training on the same weekday of the next week.
                d->edCopyCnt->setValue(1);
                d->edRangeValue->setValue(7);
                EXPECT_TRUE(d->grab().save(shotPath("training_copy.png")));
                d->btOk->click();
            });
            // The hall has no places, so its single row is addressed by the hall's id with a
            // minus.
            choose(rightClick(*w, onCell(*w, -9610, QDateTime(monday, QTime(8, 0)))), w->acCopyAllVisible);
            EXPECT_TRUE(inner.done());
        }
        // Then the first copied Monday training gets a member.
        w->SelectDays(monday.addDays(7), monday.addDays(7));
        // The copy has an id of its own, so it is looked up by hall and start: Monday of the next
        // week at 10:00.
        const qlonglong copy = value("select ID from JOR_FT_SCHEDULER where ROOM_ID = 9610 and DATE_TIME = :D",
                                     {QDateTime(monday.addDays(7), QTime(10, 0))})
                                   .toLongLong();
        ASSERT_GT(copy, 0);
        ModalScript editing;
        editing.ignore(w);
        editing.then([&](QWidget* ew) {
            auto* e = qobject_cast<TfFT_CHESS_EDITOR*>(ew);
            ASSERT_NE(e, nullptr);
            // Repeating by the copy dialog leaves the clients out, whereas pasting a training
            // takes them along.
            EXPECT_EQ(e->frDetail->rowCount(), 0) << "sign-ups are not copied";
            ModalScript client;
            client.ignore(e);
            client.then([&](QWidget* cw) {
                auto* c = qobject_cast<TfFT_CLIENT_DT_EDITOR*>(cw);
                ASSERT_NE(c, nullptr);
                c->edPhone->setText(QStringLiteral("(044) 123"));
                c->btSearch->click();
                EXPECT_EQ(c->edSURNAME->text(), QStringLiteral("Іваненко"));
                c->btOk->click();
            });
            e->btAddClient->click();
            EXPECT_TRUE(client.done());
            e->btOk->click();
        });
        QTest::mouseDClick(w->Scheduler, Qt::LeftButton, {}, onTraining(*w, copy));
        EXPECT_TRUE(editing.done());
        w->reject();
    });
    front.acChess->trigger();
    ASSERT_TRUE(waitFor([&] { return s.done(); }));
    // Equal counts also require that the demo had nothing in this hall in the following week.
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER where ROOM_ID = 9610 and DATE_TIME >= :F and DATE_TIME < :T",
                    {QDateTime(monday.addDays(7), QTime(0, 0)), QDateTime(monday.addDays(14), QTime(0, 0))}),
              demoWeek)
        << "every training of the week is repeated a week later";
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER_DT DT join JOR_FT_SCHEDULER S on S.ID = DT.HD_ID where "
                    "DT.CLIENT_ID = 9610 and S.DATE_TIME = :D",
                    {QDateTime(monday.addDays(7), QTime(10, 0))}),
              1);
    front.reject();
}

// Looks at the values a new cheque has on opening, before anything is typed, then picks a pack and
// saves, and compares the stored row.
TEST_F(TrainingSchedule, ANewFitnessChequeInTheJournalIsOpenWithZeroSumsAndTheCurrentShift)
{
    loginAs(1, true);
    // Reopens the shift, so there is a current one for the new cheque to take.
    exec("update JOR_SHIFTS set DT_STOP = null where ID = 9400");
    auto* f = openJournal<TfJOR_FT_CHECKS>("JOR_FT_CHECKS");
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->frMaster->RecordCount(), 1) << "the demo's cheque of today";
    EXPECT_TRUE(f->grab().save(shotPath("fitness_cheques_journal.png")));
    QVariantMap shown;
    int variants = -1;
    ModalScript s;
    s.then([&](QWidget* w) {
        auto* e = qobject_cast<TfJOR_FT_CHECKS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        dataset::Query* q = e->DataSource();
        // The values are copied out now, because the row changes with the next steps and the
        // editor is gone by the time they are checked.
        for (const char* field : {"DOC_STATE", "SUM_BASE", "SUM_", "SHIFTS_ID", "SUBDIVISION_ID", "NUM"})
            shown.insert(QLatin1String(field), q->value(QLatin1String(field)));
        // A pack picked: its variants fill the combo, and the chosen one goes into the row.
        q->setValue(QStringLiteral("PACK_ID"), id(9400));
        q->setValue(QStringLiteral("CLIENT_ID"), id(kMember));
        // The pack was written into the row directly and not picked in the editor, so the list of
        // variants has to be filled by hand.
        e->FillPackPrices();
        variants = e->cbPACK_PRICE_ID->count();
        e->cbPACK_PRICE_ID->setCurrentIndex(e->cbPACK_PRICE_ID->findData(id(9400)));
        EXPECT_TRUE(e->grab().save(shotPath("fitness_cheque_editor.png")));
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    // Returns after the editor has closed, so the script must be finished by the next line.
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    ASSERT_TRUE(s.done());
    EXPECT_EQ(shown.value(QStringLiteral("DOC_STATE")).toInt(), 0);
    EXPECT_EQ(shown.value(QStringLiteral("SUM_BASE")).toDouble(), 0.0);
    EXPECT_EQ(shown.value(QStringLiteral("SUM_")).toDouble(), 0.0);
    EXPECT_EQ(shown.value(QStringLiteral("SHIFTS_ID")).toLongLong(), 9400);
    EXPECT_EQ(shown.value(QStringLiteral("SUBDIVISION_ID")).toLongLong(), 9400);
    EXPECT_FALSE(shown.value(QStringLiteral("NUM")).toString().isEmpty());
    EXPECT_EQ(variants, 1);
    // After the save the journal stands on the new row, which gives the id to read it back by.
    const qlonglong made = f->frMaster->ID();
    TParams row;
    SqlSelectRow(
        QStringLiteral("select DOC_STATE, SHIFTS_ID, SUM_, PACK_ID, PACK_PRICE_ID, CLIENT_ID from JOR_FT_CHECKS "
                       "where ID = :ID"),
        {id(made)}, row);
    // The variant was only picked in the combo, so finding it here shows that the choice reached
    // the row.
    EXPECT_EQ(row, (TParams{0, id(9400), 0.0, id(9400), id(9400), id(kMember)}));
    f->close();
}

// Edits the demo's training in the upper grid and then adds a client in the lower one, where the
// client dialog is the same as in the schedule's editor.
TEST_F(TrainingSchedule, TheTrainingsJournalEditsAHallAndPlaceAndSignsClientsUpInItsLines)
{
    loginAs(1, true);
    auto* f = openJournal<TfJOR_FT_SCHEDULER>("JOR_FT_SCHEDULER");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9400)})) << "today's demo training";
    QTest::qWait(20);
    EXPECT_EQ(f->frDetail->RecordCount(), 1);
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("HAS_PACK")).toInt(), 1) << "the member's pack covers it";
    EXPECT_TRUE(f->grab().save(shotPath("trainings_journal.png")));
    ModalScript s;
    s.then([&](QWidget* w) {
        auto* e = qobject_cast<TfJOR_FT_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->cbPLACE_ID->count(), 0) << "a hall without places";
        dataset::Query* q = e->DataSource();
        // Written into the row directly, so the places of the new hall have to be loaded by the
        // call that follows.
        q->setValue(QStringLiteral("ROOM_ID"), id(9960));
        e->FillPlaces();
        ASSERT_EQ(e->cbPLACE_ID->count(), 2) << "the courts of the tennis hall";
        EXPECT_TRUE(q->value(QStringLiteral("PLACE_ID")).isNull()) << "the place stays until one is picked";
        e->cbPLACE_ID->setCurrentIndex(1);
        // The place goes into the row on the signal for a user's choice, which setting the index
        // does not send.
        emit e->cbPLACE_ID->activated(1);
        EXPECT_EQ(q->value(QStringLiteral("PLACE_ID")).toLongLong(), 9961);
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    ASSERT_TRUE(s.done());
    EXPECT_EQ(value("select ROOM_ID from JOR_FT_SCHEDULER where ID = 9400").toLongLong(), 9960);
    EXPECT_EQ(value("select PLACE_ID from JOR_FT_SCHEDULER where ID = 9400").toLongLong(), 9961);
    ModalScript lines;
    lines.then([&](QWidget* w) {
        auto* c = qobject_cast<TfFT_CLIENT_DT_EDITOR*>(w);
        ASSERT_NE(c, nullptr);
        c->edSURNAME->setText(QStringLiteral("Іван"));
        c->btSearch->click();
        EXPECT_EQ(c->ClientID().toLongLong(), 9610);
        c->btOk->click();
    });
    // The lower grid adds to the training that is current in the upper one, and the dialog fills
    // only the client.
    ASSERT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    ASSERT_TRUE(lines.done());
    EXPECT_EQ(count("select count(*) from JOR_FT_SCHEDULER_DT where HD_ID = 9400 and CLIENT_ID = 9610 and "
                    "EMPLOYEE_ID = 3"),
              1);
    // The training had one client before, and the new line makes it two.
    EXPECT_EQ(value("select NOW_CLIENTS from JOR_FT_SCHEDULER where ID = 9400").toInt(), 2);
    f->close();
}

} // namespace
