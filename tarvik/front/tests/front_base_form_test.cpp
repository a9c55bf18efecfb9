// The front base form and the shared front routines, offscreen on a database built from
// db/: the idle close, stored grid layouts, the shortcut file and the universal list.
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/window_services.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uTRANSLATOR.h"
#include "test/support/modal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// A front window with one grid over the tables of the hall.
class TestFrontWindow : public TfFRONT_TEMPLATE {
public:
    // The grid name is a parameter because the stored layout is looked up by it and the default
    // widths depend on it; the tests pass "dbgCash" to get the cash grid's behaviour from an
    // otherwise identical window.
    explicit TestFrontWindow(fbsql::Connection& c, const QString& gridName = QStringLiteral("dbgTables"))
        : query(c)
    {
        // Stored texts and grid layouts are keyed by this object name: the rows the tests write
        // with FORM_NAME 'fFRONT_TEST' reach the window only while the two agree.
        setObjectName(QStringLiteral("fFRONT_TEST"));
        resize(600, 400);
        query.setOwnedTransaction(CreateReadTransaction(c));
        query.setSql(QStringLiteral("select ID, NAME, SERVICE_PERCENT from DIC_TABLES order by ID"));
        grid = new TUDBGrid(this);
        grid->setObjectName(gridName);
        // The width of 600 is the base of the width checks below: a share of 0.5 must come out as
        // 300 and 0.25 as 150.
        grid->setGeometry(0, 0, 600, 400);
        grid->setDataSet(&query);
        acPay = new QAction(QStringLiteral("Pay"), this);
        acPay->setObjectName(QStringLiteral("acPay"));
        // The category puts acPay among the actions kept in the shortcut file. acOther gets none
        // on purpose, so the tests can show that such an action is neither written nor changed.
        acPay->setProperty("Category", QStringLiteral("Front"));
        acPay->setShortcut(QKeySequence(QStringLiteral("F5")));
        acOther = new QAction(QStringLiteral("Other"), this);
        acOther->setObjectName(QStringLiteral("acOther"));
        acOther->setShortcut(QKeySequence(QStringLiteral("F6")));
    }
    dataset::Query query;
    TUDBGrid* grid;
    QAction* acPay;
    QAction* acOther;
};

// Adds to FrontFixture a program folder whose path the tests can use and a hall of exactly three
// tables with IDs 1 to 3, which the row counts and chosen IDs below rely on.
class FrontBaseForm : public FrontFixture {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        // Must run first: it opens the connection that exec uses, and it points workFolder at its
        // own folder, which the next line replaces.
        FrontFixture::SetUp();
        MainGridFrameSources().workFolder = folder.path();
        exec("delete from DIC_TABLES");  // the demo halls' tables
        exec("insert into DIC_TABLES (ID, NAME) values (1, 'Table 1')");
        exec("insert into DIC_TABLES (ID, NAME) values (2, 'Table 2')");
        exec("insert into DIC_TABLES (ID, NAME) values (3, 'Terrace')");
    }
    void TearDown() override
    {
        MainGridFrameSources().workFolder.clear();
        // These sources are shared by the whole test program, so the flag is put back here and
        // cannot carry over into the next test.
        MainGridFrameSources().DebugMode = false;
        FrontFixture::TearDown();
    }
    // Counts the layouts of this workstation for every form and grid, so a result of 0 also rules
    // out a row stored under some unexpected name.
    qlonglong storedLayouts()
    {
        return value("select count(*) from INT_FRONT_GRIDS where WS_ID = :WS", {id(kWs)}).toLongLong();
    }
};

// Runs the event loop until the window is hidden or the limit passes.
bool closesWithin(QWidget& w, int ms)
{
    QElapsedTimer t;
    t.start();
    // Each pass handles events for at most about 20 ms, so timers can fire while the limit is
    // still checked often. The visibility is read again after the loop, so a window hidden in the
    // last pass still counts as closed.
    while (w.isVisible() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !w.isVisible();
}

// An administrator's translate command on a front window opens the front's translator on
// the window's texts in the front language; what it confirms is stored.
TEST_F(FrontBaseForm, TheTranslateCommandOpensTheFrontTranslatorInTheFrontLanguage)
{
    InstallSettingsWindows();
    // Language 2 is the front's. The same control also gets a row in language 1 below, so a
    // translator that ignored the option would list the wrong caption.
    option("FRONT_LNG_ID", 2);
    exec("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, IS_TRANSLATED) values "
         "(2, 'fFRONT_TEST', 'acPay', 'Pay', 0)");
    exec("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, IS_TRANSLATED) values "
         "(1, 'fFRONT_TEST', 'acPay', 'Оплата', 0)");
    // The administrator's session: the texts are written through the rights check.
    CurrentSession().setIsAdmin(true);
    CurrentSession().setUserID(1);
    // The row's ID is the number of the current connection. With matching (ID) the statement
    // updates a session row that is already there and inserts one otherwise, so it cannot fail on
    // a duplicate.
    exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 1, :WS) matching (ID)",
         {id(kWs)});
    TestFrontWindow w(conn);
    w.show();
    QStringList listed;
    // The handler is set up before the command is triggered, because the trigger returns only
    // after the modal translator has closed. In the translator's grid, column 1 holds the control
    // name and column 2 the caption.
    QTimer* timer = onModalOf<TfTRANSLATOR>([&](TfTRANSLATOR* t) {
        for (int r = 0; r < t->grid->rowCount(); ++r)
            listed << t->grid->item(r, 1)->text() + QLatin1Char('=') + t->grid->item(r, 2)->text();
        // The acPay row has to be current before the caption is typed, since the edit field works
        // on the current row; "Pay now" would otherwise go to another text.
        for (int r = 0; r < t->grid->rowCount(); ++r)
            if (t->grid->item(r, 1)->text() == QLatin1String("acPay"))
                t->grid->setCurrentCell(r, 2);
        t->mCaption->setPlainText(QStringLiteral("Pay now"));
        t->accept();
    });
    w.acTranslate->trigger();
    CurrentSession().setIsAdmin(false);
    // The window's texts in the front language, none of another language.
    EXPECT_TRUE(listed.contains(QStringLiteral("acPay=Pay")));
    EXPECT_FALSE(listed.contains(QStringLiteral("acPay=Оплата")));
    EXPECT_EQ(value("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'fFRONT_TEST' and "
                    "CONTROL_NAME = 'acPay'")
                  .toString(),
              QStringLiteral("Pay now"));
    // The list is filled only inside the handler, so any entry proves that the translator opened
    // and the handler ran. Only when it is empty does the test delete the timer itself.
    if (!listed.isEmpty())
        return;
    delete timer; // the translator never came
}

// A window's interface texts are its captions. The change window's value label shows the
// change of the cheque just paid: its text is stored nowhere and nothing stored is put
// over it, so each cheque shows its own change; the caption beside it is registered.
TEST_F(FrontBaseForm, EachChangeWindowShowsItsOwnChangeAndOnlyCaptionsAreStored)
{
    option("FRONT_LNG_ID", 1);
    // Rows left for this form would hide what the windows register themselves, so both checks
    // after the loop start from none.
    exec("delete from LNG_INTERFACE where FORM_NAME = 'fFRONT_CHANGE'");
    // Each amount gets a new window. If the first had stored its label, the second would show
    // 74.50 instead of 20.00.
    for (const char* change : {"74.50", "20.00", "15.00"}) {
        TfFRONT_CHANGE w;
        // The text is set before the show, so anything that showing the window does to its labels
        // comes after it and would be noticed.
        w.lDBChange->setText(QString::fromLatin1(change));
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.lDBChange->text(), QString::fromLatin1(change));
        w.hide();
    }
    EXPECT_EQ(value("select count(*) from LNG_INTERFACE where FORM_NAME = 'fFRONT_CHANGE' and CONTROL_NAME = "
                    "'lDBChange'")
                  .toInt(),
              0);
    EXPECT_EQ(value("select CAPTION from LNG_INTERFACE where LNG_ID = 1 and FORM_NAME = 'fFRONT_CHANGE' and "
                    "CONTROL_NAME = 'lChange'")
                  .toString(),
              QStringLiteral("Change"))
        << "the caption is registered for its translation";
    // A value row stored before is no caption either: it is never shown.
    exec("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CHANGE', 'lDBChange', "
         "'74.50')");
    TfFRONT_CHANGE w;
    w.lDBChange->setText(QStringLiteral("4.50"));
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.lDBChange->text(), QStringLiteral("4.50"));
}

// With a timeout of 1 the window and the order screen must both be hidden within the limit; with 0
// both must still be visible after 2.5 seconds.
TEST_F(FrontBaseForm, IdleTimeoutClosesTheWindowAndTheOrderScreenButZeroNever)
{
    struct Case {
        const char* timeout;
        bool closes;
    };
    for (const Case c : {Case{"1", true}, Case{"0", false}}) {
        option("IDLE_TIMEOUT", QString::fromLatin1(c.timeout));
        TestFrontWindow w(conn);
        // A plain widget is enough here, because the test only looks at whether it is still
        // visible.
        QWidget orderScreen;
        FrontIdleCloseTargets().orderScreen = &orderScreen;
        orderScreen.show();
        w.show();
        w.RestartAutoClose();
        // Expected for both timeouts: a timeout of 0 does not clear this flag, so until an idle
        // close happens it reads true either way.
        EXPECT_TRUE(w.AutoCloseEnabled());
        // A generous limit for a loaded machine where it closes; a fixed wait where it must not.
        EXPECT_EQ(closesWithin(w, c.closes ? 10000 : 2500), c.closes) << c.timeout;
        // No events are handled between the wait and this check, so the order screen has to be
        // hidden by the end of the same pass that hid the window.
        EXPECT_EQ(orderScreen.isVisible(), !c.closes) << c.timeout;
        // The caller of a modal front window reads this to learn it closed by idleness.
        EXPECT_EQ(w.AutoCloseEnabled(), !c.closes) << c.timeout;
        // The target is a shared pointer to a local widget, so it is cleared before the widget
        // goes out of scope at the end of the pass.
        FrontIdleCloseTargets().orderScreen = nullptr;
    }
}

// Three windows are opened in turn: the first supplies the designed columns and a valid layout,
// the second meets unreadable bytes, the third meets the valid layout. Each has its own scope, so
// it is gone before the next one loads.
TEST_F(FrontBaseForm, ABrokenStoredGridLayoutIsDeletedAndTheDesignedColumnsStay)
{
    QList<GridColumn> designed;
    QByteArray good;
    {
        TestFrontWindow w(conn);
        w.show();
        designed = w.grid->columns();
        ASSERT_EQ(designed.size(), 3);
        QList<GridColumn> cols = designed;
        cols[1].width = 333;
        // The order ID, NAME, SERVICE_PERCENT becomes SERVICE_PERCENT, ID, NAME, so the column
        // made 333 wide ends at index 2, where the third window is checked for it.
        cols.move(2, 0);
        w.grid->setColumns(cols);
        good = w.grid->saveColumns();
    }
    // Workstation, form and grid name together identify one stored layout; the last two must equal
    // the object names given in TestFrontWindow.
    const TParams key{id(kWs), QStringLiteral("fFRONT_TEST"), QStringLiteral("dbgTables")};
    SqlExecValue(QStringLiteral("execute procedure FRONT_GRID_SET(:WS, :F, :G, :GRID)"),
                 key + TParams{QByteArray("not a column set")});
    {
        TestFrontWindow w(conn);
        w.show();
        // The broken row was written just before this window opened, so a count of 0 means that
        // showing the window removed it.
        EXPECT_EQ(storedLayouts(), 0);
        ASSERT_EQ(w.grid->columns().size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.grid->columns()[i].fieldName, designed[i].fieldName);
    }
    SqlExecValue(QStringLiteral("execute procedure FRONT_GRID_SET(:WS, :F, :G, :GRID)"), key + TParams{good});
    {
        TestFrontWindow w(conn);
        w.show();
        // A readable layout is applied and its row stays, unlike the broken one above.
        EXPECT_EQ(storedLayouts(), 1);
        EXPECT_EQ(w.grid->columns()[0].fieldName, QStringLiteral("SERVICE_PERCENT"));
        EXPECT_EQ(w.grid->columns()[2].width, 333);
        // Moving a column stores nothing in a normal run.
        w.grid->horizontalHeader()->moveSection(0, 1);
        // The bytes are compared whole, so a changed order or width written by the move would show
        // up here.
        EXPECT_EQ(value("select GRID from INT_FRONT_GRIDS where WS_ID = :WS", {id(kWs)}).toByteArray(), good);
    }
}

TEST_F(FrontBaseForm, OnlyTheCashGridGetsDefaultWidthsForTheColumnsItHas)
{
    TestFrontWindow plain(conn);
    plain.show();
    const QList<GridColumn> designed = plain.grid->columns();
    // Only the grid's name differs from the plain window, so any difference in widths comes from
    // the name.
    TestFrontWindow cash(conn, QStringLiteral("dbgCash"));
    cash.show();
    const QList<GridColumn> cols = cash.grid->columns();
    ASSERT_EQ(cols.size(), 3);
    // The shares apply to the grid's width of 600: 0.18 for NAME and 0.12 for SERVICE_PERCENT.
    EXPECT_EQ(cols[1].width, static_cast<int>(600 * 0.18));
    EXPECT_EQ(cols[2].width, static_cast<int>(600 * 0.12));
    // Read again after the cash window was shown: its default widths must not reach a window that
    // is already open.
    EXPECT_EQ(plain.grid->columns()[1].width, designed[1].width);
    // Default widths are only applied on screen; neither window may leave a stored layout behind.
    EXPECT_EQ(storedLayouts(), 0);
}

TEST_F(FrontBaseForm, DefaultColumnWidthsOnlyWithoutTheUsersStoredGrid)
{
    TestFrontWindow w(conn);
    w.show();
    // Two shares for three columns: 0.5 and 0.25 of 600 give 300 and 150, and the third column has
    // no share of its own.
    w.SetGridDefColumnWidth(w.grid, w.grid, {0.5, 0.25});
    EXPECT_EQ(w.grid->columns()[0].width, 300);
    EXPECT_EQ(w.grid->columns()[1].width, 150);
    // This row is in INT_GRIDS, which is kept per user, and not in INT_FRONT_GRIDS; user 1 is the
    // session's user set by FrontFixture. The row's presence alone matters, as it holds no layout.
    exec("insert into INT_GRIDS (WS_ID, USER_ID, FORM_NAME, GRID_NAME) values (:WS, 1, 'fFRONT_TEST', 'dbgTables')",
         {id(kWs)});
    // A share of 0.1 would make the first column 60 wide, so a width that stays at 300 shows that
    // the call left the grid alone.
    w.SetGridDefColumnWidth(w.grid, w.grid, {0.1, 0.1});
    EXPECT_EQ(w.grid->columns()[0].width, 300);
}

TEST_F(FrontBaseForm, TheShortcutFileRoundTrips)
{
    // The windows keep their shortcuts in this file in workFolder, which SetUp points at the same
    // folder.
    const QString path = folder.filePath(QStringLiteral("fhk.ini"));
    {
        TestFrontWindow w(conn);
        w.show();  // created: nothing to load yet
        EXPECT_EQ(w.acPay->shortcut(), QKeySequence(QStringLiteral("F5")));
    }  // destruction stores the shortcuts
    {
        // QSettings writes its pending changes when it is destroyed, so this scope must end before
        // the next window reads the file.
        QSettings ini(path, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("FRONT/acPay")).toString(), QStringLiteral("F5"));
        // acClose comes from the base form, which shows that inherited actions are stored along
        // with the window's own.
        EXPECT_EQ(ini.value(QStringLiteral("FRONT/acClose")).toString(), QStringLiteral("Esc"));
        EXPECT_FALSE(ini.contains(QStringLiteral("FRONT/acOther"))) << "only Front and SHOP actions";
        ini.setValue(QStringLiteral("FRONT/acPay"), QStringLiteral("Ctrl+Shift+P"));
        // No action of the window has this name; loading the file must simply pass over the entry.
        ini.setValue(QStringLiteral("FRONT/acGone"), QStringLiteral("F9"));
        ini.remove(QStringLiteral("FRONT/acClose"));
    }
    TestFrontWindow w(conn);
    w.show();
    EXPECT_EQ(w.acPay->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_TRUE(w.acClose->shortcut().isEmpty()) << "an action missing from the file loses its shortcut";
    // acOther is missing from the file as well, but without a category it is not managed by it and
    // keeps F6, whereas acClose lost its key.
    EXPECT_EQ(w.acOther->shortcut(), QKeySequence(QStringLiteral("F6")));
    ShowActionShortCuts(&w);
    EXPECT_EQ(w.acPay->text(), QStringLiteral("Pay\n(") + QKeySequence(QStringLiteral("Ctrl+Shift+P")).toString(
                                                            QKeySequence::NativeText) + QStringLiteral(")"));
}

TEST_F(FrontBaseForm, TheStartMakesTheFrontWindowsUnderALoadingText)
{
    // Compares the exact class name with its namespace, so derived classes are not counted. Hidden
    // windows are counted, since topLevelWidgets lists them too.
    const auto topLevelOf = [](const char* className) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->metaObject()->className() == QByteArray(className) ? 1 : 0;
        return n;
    };
    // The order screen and the window hooks outlive a single test. They are emptied first, so that
    // the checks below prove this call made and set them.
    FreeOrderScreen();
    frontWindows() = FrontWindows{};
    setCodeEntryWindow({});
    QStringList statuses;
    FireData().setStatusSink([&statuses](const QString& text) { statuses << text; });
    CreateFrontWindows();
    // The sink refers to the local list, so it is removed before the list goes out of scope.
    FireData().setStatusSink({});
    // The empty text at the end takes the loading message away once the windows are made.
    EXPECT_EQ(statuses, QStringList({QStringLiteral("Loading Front Windows..."), QString()}));
    for (const char* window : {"tarvik::TfNUM_PAD", "tarvik::TfFRONT", "tarvik::TfFRONT_PAYMENT",
                               "tarvik::TfFRONT_UNIVERSAL_SELECT"})
        EXPECT_EQ(topLevelOf(window), 1) << window;
    EXPECT_TRUE(frontWindows().selectTableOnMap) << "the hall map";
    EXPECT_TRUE(frontWindows().memoGetDescr) << "the memo";
    EXPECT_TRUE(frontWindows().barcodeInput) << "the code dialog";
    EXPECT_TRUE(frontWindows().showClientInfo) << "the client window";
    EXPECT_TRUE(frontWindows().createClientByTaxNumber) << "the client by tax number";
    EXPECT_TRUE(codeEntryWindow()) << "the card code entry";

    CreateFrontWindows();
    EXPECT_EQ(topLevelOf("tarvik::TfFRONT"), 1) << "made once";
    // Leaves the shared state empty again, so later tests do not find windows or hooks made here.
    FreeOrderScreen();
    frontWindows() = FrontWindows{};
    setCodeEntryWindow({});
}

// Adds nothing to the fixture; it only gives the list tests a suite name of their own.
class UniversalSelect : public FrontBaseForm {};

TEST_F(UniversalSelect, RowsDecideWhetherTheListIsShown)
{
    // With tables 1 to 3 in place, the parameter picks the case: 10 gives no row, 3 gives one row
    // and 1 gives three.
    const QString sql = QStringLiteral("select ID, NAME from DIC_TABLES where ID >= :MIN_ID order by ID");
    // Counts the times the list window is shown.
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                ++shows;
            // Returning false passes the event on, so counting does not change how the window
            // behaves.
            return false;
        }
    } counter;
    FrontUniversalSelectWindow().installEventFilter(&counter);
    // Without a row the value passed in, 77, comes back; with a single row that row's ID replaces
    // it.
    EXPECT_EQ(FrontUniversalSelect(77, sql, {10}, QStringLiteral("ID"), QStringLiteral("tables")).toInt(), 77);
    EXPECT_EQ(FrontUniversalSelect(77, sql, {3}, QStringLiteral("ID"), QStringLiteral("tables")).toInt(), 3);
    EXPECT_EQ(counter.shows, 0) << "no row and one row answer without the list";

    // The modifier groups are shown even as a single row.
    onNextModal([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btOK"))->click(); });
    EXPECT_EQ(FrontUniversalSelect(77, sql, {3}, QStringLiteral("ID"), QStringLiteral("groups"), false,
                                   QString::fromLatin1(kModifierGroupStatement))
                  .toInt(),
              3);

    struct Case {
        const char* button;
        QVariant expected;
    };
    // The second row is made current each time, so OK gives ID 2, Clear gives no value, and Cancel
    // gives back 77 despite the selection.
    for (const Case& c : {Case{"btOK", 2}, Case{"btClear", QVariant()}, Case{"btCancel", 77}}) {
        onNextModal([&](QWidget* w) {
            auto* list = static_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
            list->dbgSelect->setCurrentIndex(list->dbgSelect->model()->index(1, 0));
            w->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        const QVariant r = FrontUniversalSelect(77, sql, {1}, QStringLiteral("ID"), QStringLiteral("tables"), true);
        // A null value and an invalid one both count as cleared. The number is compared only when
        // one is expected, because toInt would turn a cleared value into 0.
        EXPECT_EQ(r.isNull() || !r.isValid(), c.expected.isNull() || !c.expected.isValid()) << c.button;
        if (c.expected.isValid()) {
            EXPECT_EQ(r.toInt(), c.expected.toInt()) << c.button;
        }
    }

    QVariant ex = 5;
    // This form returns a code and puts the choice into its first argument: 1 when a row was
    // taken, 0 when there was none, 11 for the skip button. In the last two cases the argument
    // keeps its earlier value, here 3.
    EXPECT_EQ(FrontUniversalSelectEx(ex, sql, {3}, QStringLiteral("ID"), QStringLiteral("tables")), 1);
    EXPECT_EQ(ex.toInt(), 3);
    EXPECT_EQ(FrontUniversalSelectEx(ex, sql, {10}, QStringLiteral("ID"), QStringLiteral("tables")), 0);
    EXPECT_EQ(ex.toInt(), 3);
    onNextModal([](QWidget* w) {
        auto* list = static_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        EXPECT_TRUE(list->btSkip->isVisible());
#ifdef TARVIK_SHOT_DIR
        list->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/universal_select.png"));
#endif
        list->btSkip->click();
    });
    EXPECT_EQ(FrontUniversalSelectEx(ex, sql, {1}, QStringLiteral("ID"), QStringLiteral("tables"), true), 11);
    EXPECT_EQ(ex.toInt(), 3);
    // The list window is shared and outlives this test, while the counter is a local object.
    FrontUniversalSelectWindow().removeEventFilter(&counter);
}

TEST_F(UniversalSelect, EachListKeepsItsOwnStoredLayoutAndTitles)
{
    // Titles in English on this workstation's front.
    option("FRONT_LNG_ID", 2);
    // A reference to the one shared list window; the language set on it stays until it is put back
    // at the end.
    TfFRONT_UNIVERSAL_SELECT& list = FrontUniversalSelectWindow();
    list.FrontLngID = 2;
    const QString sql =
        QStringLiteral("select ID, NAME, SERVICE_PERCENT, cast(0 as smallint) as IS_BUSY_TABLE_HID from DIC_TABLES "
                       "order by ID");
    // The tables list was arranged once: the name 333 wide under a title of its own.
    {
        TUDBGrid arranged;
        arranged.setColumns({GridColumn{QStringLiteral("ID"), QStringLiteral("ID"), 40, true},
                             GridColumn{QStringLiteral("NAME"), QStringLiteral("Name"), 333, true},
                             GridColumn{QStringLiteral("SERVICE_PERCENT"), QStringLiteral("%"), 90, true}});
        exec("execute procedure FRONT_GRID_SET(:WS, 'fFRONT_UNIVERSAL_SELECT', 'TABLE_SELECT', :G)",
             {id(kWs), arranged.saveColumns()});
    }
    // The title is stored under the list's name and differs from the title "Name" in the layout,
    // so the check shows which of the two wins.
    exec("insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, "
         "'fFRONT_UNIVERSAL_SELECT', 'TABLE_SELECT', 'NAME', 'Table')");
    // The starting values are ones the checks reject, such as a width of -1 and fields marked as
    // shown, so a handler that never ran cannot pass unnoticed.
    struct Seen {
        int nameWidth = -1, percentWidth = -1;
        QString nameTitle;
        bool idShown = true, busyShown = true;
    };
    // Opens the list under the given name, notes what it shows and cancels. The query returns
    // three rows, so the window is shown and the handler gets its turn.
    const auto look = [&](const char* gridName) {
        Seen seen;
        onNextModal([&seen](QWidget* w) {
            auto* l = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
            ASSERT_NE(l, nullptr);
            // The field's position in the query serves as the logical section number, which stays
            // the same even when a layout moves columns on screen.
            const int name = l->query()->fieldIndex(QStringLiteral("NAME"));
            seen.nameWidth = l->dbgSelect->horizontalHeader()->sectionSize(name);
            seen.percentWidth =
                l->dbgSelect->horizontalHeader()->sectionSize(l->query()->fieldIndex(QStringLiteral("SERVICE_PERCENT")));
            seen.nameTitle = l->dbgSelect->model()->headerData(name, Qt::Horizontal).toString();
            seen.idShown = !l->dbgSelect->horizontalHeader()->isSectionHidden(l->query()->fieldIndex(QStringLiteral("ID")));
            seen.busyShown =
                !l->dbgSelect->horizontalHeader()->isSectionHidden(l->query()->fieldIndex(QStringLiteral("IS_BUSY_TABLE_HID")));
            l->btCancel->click();
        });
        FrontUniversalSelect(QVariant(), sql, {}, QStringLiteral("ID"), QString::fromLatin1(gridName));
        return seen;
    };
    Seen tables = look("TABLE_SELECT");
    EXPECT_EQ(tables.nameWidth, 333);
    EXPECT_EQ(tables.nameTitle, QStringLiteral("Table"));
    // The stored layout does not mention this field at all, yet it has to stay hidden.
    EXPECT_FALSE(tables.busyShown);

    const Seen other = look("CLIENTS");
    EXPECT_NE(other.nameWidth, 333) << "another list does not take the tables' layout";
    // The tolerance of 1 allows for rounding when the width is divided between the two shown
    // columns.
    EXPECT_NEAR(other.nameWidth, other.percentWidth, 1) << "without a stored layout the shown columns share the width";
    EXPECT_GT(other.nameWidth, 250);
    EXPECT_NE(other.nameTitle, QStringLiteral("Table"));
    EXPECT_FALSE(other.idShown) << "service fields are hidden";
    EXPECT_FALSE(other.busyShown);

    // The same window has just shown another list, so this checks that the layout is chosen anew
    // at each opening and was not overwritten in between.
    tables = look("TABLE_SELECT");
    EXPECT_EQ(tables.nameWidth, 333) << "the tables list finds its layout again";
    EXPECT_EQ(tables.nameTitle, QStringLiteral("Table"));
    list.FrontLngID = 0;
}

}  // namespace
