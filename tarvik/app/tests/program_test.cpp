/*
 * Runs the program inside the test process on a temporary database and drives its own windows
 * through start, login, work in the back office and exit. The usual test prepares rows with sql()
 * and the settings file, queues steps in a UiScript and calls run(), which blocks until the
 * program has ended. The steps are served meanwhile, in the order they were queued, and hand their
 * findings out through locals captured by reference; script.done() afterwards shows that none was
 * left waiting. Since program and test share one process, they also share fMain, the environment,
 * the current directory and global hooks, which have to be put back.
 */
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/report/page_output.h"
#include "common/digest/digest.h"
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/program.h"
#include "tarvik/app/splash.h"
#include "tarvik/app/uMain.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/app/catalogue_pickers.h"
#include "tarvik/catalogues/scales/scales_editor.h"
#include "tarvik/app/tests/ui_script.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/date_validation.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/machine_id.h"
#include "tarvik/core/picture_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/scope_options.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/core/sounds.h"
#include "tarvik/forms/uGeoGrid.h"
#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::TempDatabase;
using tarvik::test::UiScript;

namespace {

const QString demoPassword = QStringLiteral(TARVIK_TEST_DEMO_PASSWORD);

// A program of the system's in place of the real one, first on the PATH while it lives:
// it writes what the shell command gives into `output` once it is done.
struct FakeTool {
    // Puts an executable script with the tool's name into a fresh directory and that directory in
    // front of the old PATH, so a lookup by name finds it first. The file is closed when the
    // constructor returns, before anything can start it.
    FakeTool(const QString& name, const char* command)
    {
        output = bin.filePath(QStringLiteral("output"));
        QFile f(bin.filePath(name));
        // The output is collected under another name and then renamed, so `output` appears only
        // when it is complete. A test may wait for the file to exist and read it at once.
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\n" + QByteArray(command) + " > '" + output.toUtf8() + ".part'; mv '" + output.toUtf8() +
                    ".part' '" + output.toUtf8() + "'\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
    }
    // The body runs before the members are destroyed, so PATH has stopped naming the directory by
    // the time QTemporaryDir removes it.
    ~FakeTool() { qputenv("PATH", oldPath); }
    QTemporaryDir bin;
    QString output;
    // Member initialisers run before the constructor's body, so this holds the PATH from before
    // the change.
    const QByteArray oldPath = qgetenv("PATH");
};

// Gives each test a database of its own with this computer registered as workstation 1. No one is
// logged in here: a test chooses the user through the arguments of run() or through the password
// dialog.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldDir = QDir::currentPath();
        // This computer is the demo workstation.
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 1"), {machineIdentifier(0)});
        writeIni({});
    }
    void TearDown() override
    {
        // run() left the process in the database's directory; it moves out before m_db is
        // destroyed.
        QDir::setCurrent(m_oldDir);
        // The environment belongs to the whole test process, so a password left by one test would
        // log in the next, even one that gives none.
        qunsetenv("TARVIK_PASS");
    }

    // Replaces the whole settings file. `extra` follows the connection section directly, so it may
    // open a section of its own, as "[hardware]\ncode_appendix=100\n" does; without a heading its
    // keys would belong to the connection.
    void writeIni(const QByteArray& extra)
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[connection]\ndb=" + m_db.path().toUtf8() + "\nlogin=TARVIK_LOGIN\npassword=" TARVIK_TEST_LOGIN_PASSWORD
                "\nrole=R_TARVIK_LOGIN\ncharset=WIN1251\n" + extra);
    }

    // Works on the test's side of the database, not through the program's connection. It can
    // therefore be called before, during and after a run, and it sees what the program has
    // committed, not its open changes. Just the first row comes back.
    QVariantList sql(const QString& text, const QVariantList& params = {}) { return m_db.firstRow(text, params); }

    // Blocks until the program has ended and returns its exit code. The directory change lets the
    // program find this test's tarvik.ini, and "tarvik" takes the place of the program name that
    // precedes the arguments.
    int run(const QStringList& args)
    {
        QDir::setCurrent(m_db.dir());
        return RunTarvik(QStringList{QStringLiteral("tarvik")} + args);
    }

    // Waits for the back office, runs the checks, then closes the main window.
    void atBackOffice(UiScript& script, std::function<void(TfMain*)> checks)
    {
        // A step that returns false is tried again later, so this one waits until the window is
        // up. `checks` is captured by copy, because the step runs long after this helper has
        // returned.
        script.then([checks] {
            if (!fMain || !fMain->isVisible())
                return false;
            checks(fMain);
            // Queued, so the step has returned before the window closes. The close may ask for
            // confirmation in a modal dialog, and that dialog needs a later step of the script to
            // answer it.
            QTimer::singleShot(0, fMain, [] { fMain->close(); });
            return true;
        });
    }

    static QString messageOf(TMessageForm* f) { return f->findChild<QLabel*>(QStringLiteral("Message"))->text(); }
    static void click(QWidget* w, const char* name)
    {
        // Buttons are found by object name, since their texts come from the database in the user's
        // language.
        QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    TempDatabase m_db;
    QString m_oldDir;
};

}  // namespace

// Follows one whole session: the login from the arguments, the status bar, the session row, the
// options in both their forms, the confirmed exit, and what the logout left in the database.
TEST_F(ProgramRun, CommandLineLoginReachesTheBackOfficeAndCloseLogsOut)
{
    UiScript script;
    atBackOffice(script, [this](TfMain* m) {
        EXPECT_EQ(m->sbText(1), QStringLiteral("admin"));
        EXPECT_EQ(m->sbText(2), QStringLiteral("Демо"));
        const QString connected = m->dlg->GetMessage(QStringLiteral("connectedto"));
        EXPECT_NE(connected, QStringLiteral("connectedto"));  // a text of the database
        EXPECT_EQ(m->sbText(4), connected + QLatin1Char(' ') + m_db.path());
        EXPECT_EQ(m->CurrentUserID(), 1);
        EXPECT_TRUE(m->IsAdmin());
        // The right's name is made up: an administrator has to pass even for one that no table
        // lists.
        EXPECT_TRUE(FireData().GetFrontPrivileges(QStringLiteral("ANY_RIGHT_AT_ALL")));
        // The session row is the working connection's own.
        fbsql::Transaction tr(m->DB, fbsql::TransactionSet::Read);
        // Asked through the program's own connection, so current_connection and current_user
        // describe that connection and can be compared with the row it registered.
        fbsql::Statement st(m->DB, tr,
                            QStringLiteral("select s.ID, s.USER_ID, current_connection, current_user from SYS_SESSIONS s "
                                           "where s.WS_ID = 1"));
        st.execute();
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toLongLong(), st.value(2).toLongLong());
        EXPECT_EQ(st.value(1).toLongLong(), 1);
        EXPECT_NE(st.value(3).toString().trimmed(), QStringLiteral("TARVIK_LOGIN"));
        // A second row would mean that the workstation kept a session from the login stage.
        EXPECT_FALSE(st.fetch());
        const QImage shot = m->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        QDir().mkpath(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots"));
        shot.save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/main.png"));
        EXPECT_EQ(m->qrGlobalOptions->value(QStringLiteral("REP_LANGUAGE")).toInt(), 1);
        EXPECT_FALSE(m->qrUserOptions->isEmpty());
        // Scope options: the global row, the session's user and workstation.
        EXPECT_EQ(ReadScopeOption(osGlobal, QStringLiteral("REP_LANGUAGE")).toInt(), 1);
        EXPECT_EQ(ReadScopeOption(osUser, QStringLiteral("login")).toString(), QStringLiteral("admin"));
        // The value 3 is read back at once, again through TCustomOptions, and once more from the
        // table after the program has ended.
        WriteScopeOption(osWorkstation, QStringLiteral("FRONT_FIND_BY"), 3);
        EXPECT_EQ(ReadScopeOption(osWorkstation, QStringLiteral("FRONT_FIND_BY")).toInt(), 3);
        // The name stands where a column belongs. Anything that is not a plain column must raise
        // and not reach the database as a piece of SQL.
        EXPECT_THROW(ReadScopeOption(osGlobal, QStringLiteral("ID from RDB$DATABASE --")), UFBException);
        // The whole global row: every column read, one changed and written back; a
        // column the row does not have is refused.
        TCustomOptions global(1, opGlobal);
        global.ReadOptions();
        EXPECT_EQ(global.GetOption(QStringLiteral("REP_LANGUAGE")).toInt(), 1);
        EXPECT_EQ(global.GetOption(QStringLiteral("ID")).toInt(), 1);
        EXPECT_THROW(global.GetOption(QStringLiteral("NO_SUCH_COLUMN")), UFBException);
        // Changed in the object and stored by WriteOptions, then read back with ReadScopeOption,
        // so that the two ways to the same row are checked against each other.
        global.SetOption(QStringLiteral("REP_LANGUAGE"), 2);
        global.WriteOptions();
        EXPECT_EQ(ReadScopeOption(osGlobal, QStringLiteral("REP_LANGUAGE")).toInt(), 2);
        WriteScopeOption(osGlobal, QStringLiteral("REP_LANGUAGE"), 1);
        TCustomOptions ws(0, opWS);
        ws.ReadOptions();
        EXPECT_EQ(ws.GetOption(QStringLiteral("FRONT_FIND_BY")).toInt(), 3);
        ws.SetOption(QStringLiteral("FRONT_FIND_BY"), 1);
        ws.WriteOptions();
        EXPECT_EQ(ReadScopeOption(osWorkstation, QStringLiteral("FRONT_FIND_BY")).toInt(), 1);
        // Back to 3, the value the checks after the run expect in the session's workstation and in
        // no other.
        ws.SetOption(QStringLiteral("FRONT_FIND_BY"), 3);
        ws.WriteOptions();
        m->CurrentMenuMode = 2;  // as a menu-mode choice leaves it
    });
    // Without -DEBUG the close asks for confirmation. This step is queued after the back office's,
    // because the question comes up when that step has closed the window.
    script.onModal<TMessageForm>([](TMessageForm* f) {
        EXPECT_EQ(messageOf(f), fMain->dlg->GetMessage(QStringLiteral("exitconfirm")));
        // Caption and buttons come from the dialog texts of the database.
        EXPECT_EQ(f->windowTitle(), fMain->dlg->GetMsg(QStringLiteral("SMsgDlgConfirm")));
        EXPECT_NE(f->windowTitle(), QStringLiteral("SMsgDlgConfirm"));
        EXPECT_NE(f->findChild<QPushButton*>(QStringLiteral("Yes"))->text(), QStringLiteral("SMsgDlgYes"));
        click(f, "Yes");
    });
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}), ExitNormal);
    EXPECT_TRUE(script.done());
    // The logout stored the menu mode; the final disconnect came after it and took the
    // session row with it.
    EXPECT_EQ(sql(QStringLiteral("select LAST_MENU_MODE_ID from SEC_USERS where ID = 1")).value(0).toLongLong(), 2);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS")).value(0).toLongLong(), 0);
    // Only the session's workstation changed.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SEC_WORKSTATIONS where FRONT_FIND_BY = 3")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select FRONT_FIND_BY from SEC_WORKSTATIONS where ID = 1")).value(0).toInt(), 3);
}

// Works out how many attachments the start made from the gap between two ids: one taken before the
// start and one taken when the back office is up.
TEST_F(ProgramRun, StartUpAttachesOnlyForTheCacheTheLoginAccountAndTheWorkingAccount)
{
    // Attachment ids are drawn one after another from the database; an attachment kept
    // open meanwhile keeps the database itself open, as other workstations would.
    fbsql::Connection watcher(m_db.embeddedParams());
    watcher.open();
    const std::int64_t before = watcher.connectionId();
    std::int64_t made = -1;
    QStringList users;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        fbsql::Connection probe(m_db.embeddedParams());
        probe.open();
        // Both ends are left out of the count. If the watcher has id 10 and the start draws 11, 12
        // and 13, the probe gets 14, and 14 - 10 - 1 gives 3.
        made = probe.connectionId() - before - 1;
        EXPECT_EQ(m->DB.connectionId(), probe.connectionId() - 1);  // the working one came last
        // The cache's and the login account's go on threads of their own once the window
        // is up; the monitoring tables are read afresh in each transaction.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The condition is tried repeatedly, so the names of the previous round are
                // dropped first.
                users.clear();
                fbsql::Transaction tr(probe, fbsql::TransactionSet::Read);
                // Leaves out the watcher, whose id is `before`, the probe itself and the engine's
                // own attachments; what remains belongs to the program.
                fbsql::Statement st(probe, tr,
                                    QStringLiteral("select trim(MON$USER) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> :A "
                                                   "and MON$ATTACHMENT_ID <> :B and MON$SYSTEM_FLAG = 0"));
                st.bindAll({QVariant::fromValue<qlonglong>(before), QVariant::fromValue<qlonglong>(probe.connectionId())});
                st.execute();
                while (st.fetch())
                    users << st.value(0).toString();
                // One left means that the cache's and the login account's attachments have gone.
                // If they stay, the wait gives up after ten seconds and the expectation fails.
                return users.size() == 1;
            },
            10000));
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    // The cache's own connection (closed again), the low-privilege login, the working account.
    EXPECT_EQ(made, 3);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(users.size(), 1);
    EXPECT_NE(users[0], QStringLiteral("TARVIK_LOGIN"));
}

// What the start leaves to the start-up cache or to after the show is still there: the
// user menus hold the database's entries of the main window (each put on top of the one
// before, by id), as a later rebuild through the procedures gives them, and the printer
// snapshot of this computer is replaced.
TEST_F(ProgramRun, TheStartsUserMenusAndPrinterSnapshotAreTheDatabasesOwn)
{
    // Only this test's entries: the demo's own go first.
    for (const char* t : {"USER_EXPORT_EX", "USER_IMPORT", "USER_FUNCTIONS"})
        sql(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
    // Inserted in the order 7, 3 to tell id order from insertion order. By id, 3 goes in first and
    // 7 lands on top of it, so the menu reads "Late export", "Early export"; by insertion it would
    // be the other way round.
    sql(QStringLiteral("insert into FD_USER_EXPORT_EX (ID, FORM_NAME, NAME) values (7, 'fMain', 'Late export')"));
    sql(QStringLiteral("insert into FD_USER_EXPORT_EX (ID, FORM_NAME, NAME) values (3, 'fMain', 'Early export')"));
    // Belongs to another form, so it must not appear in the main window's menu.
    sql(QStringLiteral("insert into FD_USER_EXPORT_EX (ID, FORM_NAME, NAME) values (5, 'fOther', 'Not here')"));
    sql(QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (4, 'fMain', 'A function')"));
    sql(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values (:H, 'Gone printer')"),
        {machineIdentifier(0)});
    // Another computer's row: replacing this computer's snapshot must leave it alone, which the
    // last check confirms.
    sql(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values ('OTHER-PC', 'Its printer')"));
    // Lists the entries in the order shown. Separators and the actions whose names end in
    // "Options" belong to the menu itself, not to the user's tables.
    const auto entries = [](TfMain* m, const char* menu) {
        QStringList out;
        for (QAction* a : m->menuGroup(QString::fromLatin1(menu))->actions())
            if (!a->isSeparator() && !a->objectName().endsWith(QLatin1String("Options")))
                out << a->text();
        return out;
    };
    // Index i stands for the same menu in both arrays and in `menus`.
    QStringList atStart[3], rebuilt[3];
    const char* const menus[] = {"miUserExport", "miUserImport", "miUserFunctions"};
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        for (int i = 0; i < 3; ++i)
            atStart[i] = entries(m, menus[i]);
        // Builds the menus again from the database, for comparison with what the start made from
        // its cache.
        m->FillUserExchangeMenus(-1);
        for (int i = 0; i < 3; ++i)
            rebuilt[i] = entries(m, menus[i]);
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(atStart[0], (QStringList{QStringLiteral("Late export"), QStringLiteral("Early export")}));
    EXPECT_EQ(atStart[1], QStringList());
    EXPECT_EQ(atStart[2], QStringList{QStringLiteral("A function")});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rebuilt[i], atStart[i]) << menus[i];
    QStringList printers;
    {
        fbsql::Connection c(m_db.embeddedParams());
        c.open();
        fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
        fbsql::Statement st(c, tr, QStringLiteral("select PRINTER from SYS_HARDWARE_SNAPSHOT where HARD_ID = :H"));
        st.bind(0, machineIdentifier(0));
        st.execute();
        while (st.fetch())
            printers << st.value(0).toString();
    }
    // The select gives no order, so both lists are sorted before they are compared. On a computer
    // without printers both are empty, which still shows that "Gone printer" was removed.
    printers.sort();
    QStringList expected = report::printerNames();
    expected.sort();
    EXPECT_EQ(printers, expected);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_HARDWARE_SNAPSHOT where HARD_ID = 'OTHER-PC'")).value(0).toInt(), 1);
}

// The start makes the order screen with the other front windows but leaves its creation
// (its layout, texts, scanners and scales) until the back office has been painted: the
// back office shows first, and the screen is whole once the event loop has turned.
TEST_F(ProgramRun, TheOrderScreenIsCreatedOnceTheBackOfficeHasShown)
{
    // Searches the top-level windows, as the order screen is no child of the main window; null
    // means it has not been made yet.
    const auto orderScreen = []() -> TfFRONT* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfFRONT*>(w))
                return f;
        return nullptr;
    };
    // Installed on the application, this sees events before the windows that receive them, so it
    // can look at the order screen at the very moment the main window is shown.
    struct AtShow : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // exchange empties `seen` before calling what it held, so the first show is recorded
            // and a later one changes nothing.
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("fMain") && seen)
                std::exchange(seen, {})();
            // False passes the event on; true would swallow it and the window would never learn of
            // its own show.
            return false;
        }
    } atShow;
    // Each starts as the opposite of what is expected, so a show that never came or a step that
    // never ran fails the test.
    bool madeAtShow = false, createdAtShow = true, createdLater = false;
    atShow.seen = [&] {
        TfFRONT* f = orderScreen();
        madeAtShow = f != nullptr;
        // Also false when there is no screen at all, which is why `madeAtShow` is checked beside
        // it.
        createdAtShow = f && f->isCreated();
    };
    qApp->installEventFilter(&atShow);
    UiScript script;
    atBackOffice(script, [&](TfMain*) {
        // Turns the event loop, in which the postponed creation takes place.
        QTest::qWait(50);
        TfFRONT* f = orderScreen();
        createdLater = f && f->isCreated();
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    qApp->removeEventFilter(&atShow);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(madeAtShow);
    EXPECT_FALSE(createdAtShow);
    EXPECT_TRUE(createdLater);
}

// The steps stand in the order in which the windows have to come: the message about the wrong
// password, the dialog, then the back office under the login typed there.
TEST_F(ProgramRun, WrongPasswordOpensTheDialogAndTheRightOneLogsIn)
{
    UiScript script;
    script.onModal<TMessageForm>([](TMessageForm* f) {
        EXPECT_EQ(messageOf(f), fMain->dlg->GetMessage(QStringLiteral("wronglogpass")));
        EXPECT_NE(messageOf(f), QStringLiteral("wronglogpass"));
        click(f, "OK");
    });
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) {
        // The demo workstation offers the cashier bound to it; another login is typed.
        EXPECT_FALSE(d->edLogin->isVisible());
        ASSERT_EQ(d->edLogin2->count(), 1);
        EXPECT_EQ(d->edLogin2->itemText(0), QStringLiteral("cashier"));
        // The offered cashier is removed first, so that the typed name stands alone in the field.
        d->edLogin2->clearEditText();
        QTest::keyClicks(d->edLogin2->lineEdit(), QStringLiteral("admin"));
        QTest::keyClicks(d->edPassword, demoPassword);
        click(d, "OKBtn");
    });
    atBackOffice(script, [](TfMain* m) { EXPECT_EQ(m->sbText(1), QStringLiteral("admin")); });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=wrong")}), ExitNormal);
    EXPECT_TRUE(script.done());
}

// Neither step reaches the back office: the wrong password is told, the dialog is cancelled, and
// the start ends without a login.
TEST_F(ProgramRun, CancelInThePasswordDialogEndsWithAFailure)
{
    UiScript script;
    script.onModal<TMessageForm>([](TMessageForm* f) { click(f, "OK"); });
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) { click(d, "CancelBtn"); });
    const int code = run({QStringLiteral("-user=admin"), QStringLiteral("-pass=wrong")});
    EXPECT_EQ(code, ExitLoginRefused);
    // Whoever started the program recognises a failure by a non-zero exit code, so the constant's
    // own value is checked as well.
    EXPECT_NE(code, 0);
    EXPECT_TRUE(script.done());
}

TEST_F(ProgramRun, LastUserValueAndThePasswordFromTheEnvironment)
{
    // Set in the test's own process, which is the program's too. The program has to remove it
    // after reading, as the step below checks, or each child process would inherit the password.
    qputenv("TARVIK_PASS", demoPassword.toUtf8());
    // The workstation's back-office font reaches the dialogs.
    TFontWrapper stored;
    // A face that need not be installed: QFont keeps the family it was asked for, so the name
    // comes back unchanged if the stored font arrived.
    stored.WFont = QFont(QStringLiteral("Serif Test Face"));
    stored.WFont.setPixelSize(15);
    sql(QStringLiteral("insert into SEC_WS_FONTS (WS_ID, FONT_BACK_INTERFACE) values (1, :F)"), {stored.toBlob()});
    // A sound player in place of the system's: it keeps the environment it was given.
    FakeTool player(QStringLiteral("aplay"), "tr '\\000' '\\n' < /proc/$$/environ");
    const QString seen = player.output;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EXPECT_EQ(m->sbText(1), QStringLiteral("admin"));
        EXPECT_EQ(m->dlg->NewFont().family(), QStringLiteral("Serif Test Face"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("TARVIK_PASS"));
        ASSERT_TRUE(PlayWaveResource(QStringLiteral("COOK_ORDER")));
        // The player is a separate process, so its output is awaited: at most 500 rounds of 10 ms,
        // about five seconds.
        for (int i = 0; i < 500 && !QFile::exists(seen); ++i)
            QTest::qWait(10);
        QFile env(seen);
        ASSERT_TRUE(env.open(QIODevice::ReadOnly));
        const QByteArray vars = env.readAll();
        EXPECT_TRUE(vars.contains("PATH="));  // the player's environment was read
        EXPECT_FALSE(vars.contains("TARVIK_PASS"));
        EXPECT_FALSE(vars.contains(demoPassword.toUtf8()));
    });
    // Of the two user names the last one has to count. With no password among the arguments
    // TARVIK_PASS supplies it, and -debug in small letters must spare the exit confirmation as
    // -DEBUG does.
    EXPECT_EQ(run({QStringLiteral("-debug"), QStringLiteral("-user=nobody"), QStringLiteral("-user=admin")}), ExitNormal);
    EXPECT_TRUE(script.done());
}

// The toolbar takes the workstation's toolbar font at the start; a font the workstation's
// options window stores is the toolbar's at its next layout.
TEST_F(ProgramRun, TheToolbarFontIsTheWorkstationsAndFollowsItsOptionsWindow)
{
    // Packs a font the way the workstation's font columns hold it.
    const auto blob = [](const char* family, int pt) {
        TFontWrapper w;
        w.WFont = QFont(QString::fromLatin1(family));
        w.WFont.setPointSize(pt);
        return w.toBlob();
    };
    // The two fonts differ in face and size, so a toolbar that took the interface font would be
    // noticed.
    sql(QStringLiteral("insert into SEC_WS_FONTS (WS_ID, FONT_BACK_INTERFACE, FONT_BACK_TOOLBAR) values (1, :I, :T)"),
        {blob("Interface Test Face", 15), blob("Toolbar Test Face", 13)});
    // The hook is global to the process, so the real window is remembered here and put back after
    // the run.
    const auto before = mainMenuWindows().workstationOptions;
    QString atStart, afterWindow;
    int startPoints = 0, windowPoints = 0;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        atStart = m->ToolBar->font().family();
        startPoints = m->ToolBar->font().pointSize();
        EXPECT_EQ(m->dlg->NewFont().family(), QStringLiteral("Interface Test Face"));
        // The options window stands in as the owner: the working role only reads the fonts.
        mainMenuWindows().workstationOptions = [&](QWidget*, std::int64_t ws) {
            sql(QStringLiteral("update SEC_WS_FONTS set FONT_BACK_TOOLBAR = :T where WS_ID = :W"),
                {blob("Other Toolbar Face", 17), static_cast<qlonglong>(ws)});
            return true;
        };
        m->RunWorkstationOptions(m->CurrentWorkstationID());
        m->MakeToolBarCool();
        afterWindow = m->ToolBar->font().family();
        windowPoints = m->ToolBar->font().pointSize();
    });
    const int code = run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword});
    mainMenuWindows().workstationOptions = before;
    EXPECT_EQ(code, ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(atStart, QStringLiteral("Toolbar Test Face"));
    EXPECT_EQ(startPoints, 13);
    EXPECT_EQ(afterWindow, QStringLiteral("Other Toolbar Face"));
    EXPECT_EQ(windowPoints, 17);
}

// 100 does not fit the two digits the appendix takes at the end of the machine identifier. After
// the message the start goes on with 00, the appendix workstation 1 was registered with in SetUp,
// so the login still finds its workstation.
TEST_F(ProgramRun, CodeAppendixOutOfRangeIsReportedAndZeroUsed)
{
    writeIni("[hardware]\ncode_appendix=100\n");
    UiScript script;
    script.onModal<TMessageForm>([](TMessageForm* f) {
        EXPECT_EQ(messageOf(f), codeAppendixMessage());
        click(f, "OK");
    });
    atBackOffice(script, [](TfMain* m) {
        EXPECT_TRUE(m->machineId().endsWith(QStringLiteral("00")));
        EXPECT_EQ(m->machineId().size(), MachineIdLength);
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
}

// Both runs must end with ExitNoConnection and one plain message: first with a settings file whose
// database is gone, then without the settings file.
TEST_F(ProgramRun, NoDatabaseGivesOneWindowThatNamesTheSettingsFileAndTheDatabase)
{
    QFile::remove(m_db.path());
    QStringList shown;
    int errorWindows = 0;
    UiScript script;
    script.then([&] {
        QWidget* w = QApplication::activeModalWidget();
        // An error window is counted and accepted, so that it cannot hold up the run, but the step
        // goes on waiting for the message. A second window thus shows up in the count instead of
        // as a hang.
        if (auto* e = qobject_cast<TfErrorMessage*>(w); e && e->isVisible()) {
            ++errorWindows;
            e->accept();
        } else if (auto* f = qobject_cast<TMessageForm*>(w); f && f->isVisible()) {
            shown << messageOf(f);
            // Title and button in words although no database text can be read.
            EXPECT_EQ(f->windowTitle(), TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgError")));
            EXPECT_FALSE(f->windowTitle().startsWith(QStringLiteral("SMsgDlg")));
            EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("OK"))->text().startsWith(QStringLiteral("SMsgDlg")));
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            f->grab().save(dir + QStringLiteral("/no_database.png"));
            click(f, "OK");
            return true;
        }
        return false;
    });
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=x")}), ExitNoConnection);
    EXPECT_EQ(errorWindows, 0);
    ASSERT_EQ(shown.size(), 1);
    // This text is built into the program, since no message can be read without a database.
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Не удалось подключиться к базе данных.")));
    EXPECT_TRUE(shown[0].contains(m_db.path()));
    EXPECT_TRUE(shown[0].contains(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini"))));
    EXPECT_TRUE(script.done());

    // Without a settings file the window says so.
    QFile::remove(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
    // List and script are used again for the second run, so the first run's message has to go.
    shown.clear();
    script.then([&] {
        auto* f = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
        if (!f || !f->isVisible())
            return false;
        shown << messageOf(f);
        click(f, "OK");
        return true;
    });
    EXPECT_EQ(run({}), ExitNoConnection);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini"))));
    EXPECT_TRUE(script.done());
}

// The caches load while the main window connects: an error of the load is still shown in
// the error window, in the words of the database, before the back office, and the start
// goes on with what was loaded.
TEST_F(ProgramRun, AnErrorOfTheCacheLoadIsShownInTheErrorWindowBeforeTheBackOffice)
{
    // The cache reads through the role of the settings file. Without this one right the report
    // messages fail to load, while the other tables stay readable.
    sql(QStringLiteral("revoke select on LNG_REP_MSG from role R_TARVIK_LOGIN"));
    QStringList shown;
    bool beforeTheBackOffice = false;
    UiScript script;
    script.then([&] {
        auto* e = qobject_cast<TfErrorMessage*>(QApplication::activeModalWidget());
        if (!e || !e->isVisible())
            return false;
        // Recorded while the error window is open, because its place in the start cannot be told
        // afterwards.
        beforeTheBackOffice = !(fMain && fMain->isVisible());
        shown << e->findChild<QLabel*>(QStringLiteral("lErrorMsg"))->text();
        e->accept();
        return true;
    });
    QString connectedTo;
    atBackOffice(script, [&](TfMain* m) { connectedTo = m->dlg->GetMessage(QStringLiteral("connectedto")); });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(beforeTheBackOffice);
    // The text may come in either language; the table's name has to be in it in both cases.
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Немає прав на таблицю")) ||
                shown[0].startsWith(QStringLiteral("No permission on the table")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("LNG_REP_MSG")));
    // The ordinary messages were loaded in spite of the error: a text came back and not the key.
    EXPECT_FALSE(connectedTo.isEmpty());
    EXPECT_NE(connectedTo, QStringLiteral("connectedto"));
}

TEST_F(ProgramRun, AClosedServerPortEndsWithNoConnection)
{
    // A port nothing listens on: bound, never listened to, closed again.
    int port = 0;
    {
        // Without a port number listen takes one the system has free. Leaving the scope closes it
        // again, so a connection to it is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    // Written here and not by writeIni, because the database is named with host and port instead
    // of a local path.
    QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("[connection]\ndb=127.0.0.1/%1:%2\nlogin=TARVIK_LOGIN\npassword=x\n").arg(port).arg(m_db.path()).toUtf8());
    // `f` lives until the end of the test, so it is closed by hand to get the buffered text into
    // the file before the program reads it.
    f.close();
    int boxes = 0;
    UiScript script;
    script.then([&] {
        auto* m = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible())
            return false;
        ++boxes;
        click(m, "OK");
        return true;
    });
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=x")}), ExitNoConnection);
    EXPECT_EQ(boxes, 1);
}

TEST_F(ProgramRun, TheLoginDialogIsCentredInFrontWithTheNameAndEnterGoesToThePassword)
{
    UiScript script;
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) {
        // No error came before it: a name without a password is no failed attempt.
        EXPECT_EQ(d->edLogin2->currentText(), QStringLiteral("admin"));
        // The splash would cover the dialog if it were still up; it may exist, but it must be
        // hidden.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TSplash*>(w)) {
                EXPECT_FALSE(w->isVisible());
            }
        }
        // Allows for window frames and rounding: the horizontal and vertical offsets together may
        // reach 40 pixels. A dialog 15 to the right and 20 below the centre gives 35 and passes.
        const QRect screen = d->screen()->availableGeometry();
        EXPECT_LE((d->frameGeometry().center() - screen.center()).manhattanLength(), 40);
        // The name is already filled in from the command line, so typing has to start at the
        // password.
        EXPECT_EQ(d->focusWidget(), d->edPassword);
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        d->grab().save(dir + QStringLiteral("/login.png"));
        // Enter in the name moves on to the password; the dialog stays.
        d->edLogin2->setFocus();
        // Sent to the combo box's inner line edit, where a user's key press would land. Enter must
        // not press the dialog's default button while the password is still empty.
        QTest::keyClick(d->edLogin2->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), d->edPassword);
        QTest::keyClicks(d->edPassword, demoPassword);
        QTest::keyClick(d->edPassword, Qt::Key_Return);
    });
    atBackOffice(script, [](TfMain* m) { EXPECT_EQ(m->sbText(1), QStringLiteral("admin")); });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin")}), ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(ProgramRun, ARefusedWorkstationIsToldAndDoesNotLogIn)
{
    // The cashier may work only at the demo workstation; this computer is another one.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = 'SOMEWHERE-ELSE' where ID = 1"));
    // Together with the line above this moves the computer: the start now takes it for workstation
    // 2, where the cashier has no access.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2"), {machineIdentifier(0)});
    UiScript script;
    script.onModal<TMessageForm>([](TMessageForm* f) {
        EXPECT_EQ(messageOf(f), fMain->dlg->GetMessage(QStringLiteral("wsaccden")));
        EXPECT_NE(messageOf(f), QStringLiteral("wsaccden"));
        EXPECT_EQ(fMain->CurrentUserID(), 0);
        click(f, "OK");
    });
    // After the refusal the dialog returns, still with nobody logged in; cancelling it ends the
    // start.
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) {
        EXPECT_EQ(fMain->CurrentUserID(), 0);
        click(d, "CancelBtn");
    });
    EXPECT_EQ(run({QStringLiteral("-user=cashier"), QStringLiteral("-pass=") + demoPassword}), ExitLoginRefused);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 3")).value(0).toInt(), 0);
}

// The command-line login runs in the start's transaction: a refusal undoes what the login
// itself wrote (here the conversion of a legacy password) and keeps what the start did
// before it (the price whose date has come).
TEST_F(ProgramRun, ARefusedCommandLineLoginUndoesItsOwnWritesAndKeepsTheStarts)
{
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = 'SOMEWHERE-ELSE' where ID = 1"));
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2"), {machineIdentifier(0)});
    // Gives the cashier a password in the old form, which a login that passes converts. That
    // conversion is the write the refusal has to undo.
    sql(QStringLiteral("execute procedure SEC_SET_LEGACY_PASSWORD(3, :P)"), {LegacyPasswordDigest(QStringLiteral("old pass"))});
    // Valid since yesterday but not yet current, so the start itself has to mark it before the
    // login is tried.
    sql(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, TYPE_PRICE_ID, DATE_FROM, PRICE, IS_CURRENT) values "
                       "(1, 1, 1, dateadd(-1 day to current_timestamp), 10, 0)"));
    UiScript script;
    script.onModal<TMessageForm>([](TMessageForm* f) {
        EXPECT_EQ(messageOf(f), fMain->dlg->GetMessage(QStringLiteral("wsaccden")));
        click(f, "OK");
    });
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) { click(d, "CancelBtn"); });
    EXPECT_EQ(run({QStringLiteral("-user=cashier"), QStringLiteral("-pass=old pass")}), ExitLoginRefused);
    EXPECT_TRUE(script.done());
    const QVariantList row = sql(QStringLiteral("select PASS_HASH, LEGACY_HASH from SEC_USER_CREDENTIALS where USER_ID = 3"));
    // The old form is still stored, so the conversion was rolled back.
    // LegacyPasswordLogsInOnceAndIsStoredInTheCurrentForm shows the same login passing, after
    // which this column is empty.
    EXPECT_FALSE(row.value(1).isNull()) << "the refused login converted the password";
    // The start's own change survived the refusal, so it was not rolled back together with the
    // login's writes.
    EXPECT_EQ(sql(QStringLiteral("select IS_CURRENT from DIC_PRICE_LIST_DT where ID = 1")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 3")).value(0).toInt(), 0);
}

// The low-privilege connection's session row is committed whenever that connection stays
// past the start's transaction (the password dialog waits on it), and a command-line login
// that passes leaves none behind.
TEST_F(ProgramRun, TheLoginConnectionIsRegisteredWhileTheDialogWaitsAndLeavesNoRowAfterALogin)
{
    // Counts the session row of one connection of the login account. User and workstation are 0 in
    // it, because nobody has logged in through it yet.
    const auto loginRows = [this](std::int64_t id) {
        return sql(QStringLiteral("select count(*) from SYS_SESSIONS where ID = :ID and DB_USER = 'TARVIK_LOGIN' and "
                                  "USER_ID = 0 and WS_ID = 0"),
                   {QVariant::fromValue<qlonglong>(id)})
            .value(0)
            .toInt();
    };
    struct Case {
        const char* what;
        QStringList args;
        bool refusal;
    };
    // The last value says whether a message comes before the dialog. A name without a password is
    // no failed attempt, so the first case has none.
    const Case cases[] = {
        {"no password", {QStringLiteral("-user=admin")}, false},
        {"a wrong password", {QStringLiteral("-user=admin"), QStringLiteral("-pass=wrong")}, true},
        {"an unknown user", {QStringLiteral("-user=nobody"), QStringLiteral("-pass=") + demoPassword}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays -1 if the dialog never came, which neither 0 nor 1 would tell.
        int rows = -1;
        UiScript script;
        if (c.refusal)
            script.onModal<TMessageForm>([](TMessageForm* f) { click(f, "OK"); });
        script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
            // While the dialog waits, fMain->DB is still the login account's connection. The count
            // is read from outside that connection, so a result of 1 also proves that the row was
            // committed.
            rows = loginRows(fMain->DB.connectionId());
            click(d, "CancelBtn");
        });
        EXPECT_EQ(run(c.args), ExitLoginRefused);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(rows, 1);
    }
    int left = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain*) {
        // Read while the back office is up: by then the login account's row must have gone, not
        // just at the end of the program.
        left = sql(QStringLiteral("select count(*) from SYS_SESSIONS where DB_USER = 'TARVIK_LOGIN'")).value(0).toInt();
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(left, 0);
}

// Every start drops the login account's session rows of attachments that have gone, also
// when the command-line login passes (the clean-up then follows its check).
TEST_F(ProgramRun, TheStartClearsTheLoginAccountsRowsOfAttachmentsThatHaveGone)
{
    // A login connection that registered and ended without saying so.
    const auto goneLoginRow = [this] {
        // Attaches as the program's login stage does, registers, commits and then lets the
        // connection go without closing the session. The row stays behind and its id belongs to no
        // attachment.
        fbsql::ConnectParams p = m_db.embeddedParams();
        p.user = QStringLiteral("TARVIK_LOGIN");
        p.password = QStringLiteral(TARVIK_TEST_LOGIN_PASSWORD);
        p.role = QStringLiteral("R_TARVIK_LOGIN");
        fbsql::Connection c(p);
        c.open();
        fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
        fbsql::Statement(c, tr, QStringLiteral("execute procedure SYS_SESSION_OPEN")).execute();
        tr.commit();
        return QVariant::fromValue<qlonglong>(c.connectionId());
    };
    // The two ways through the start: a name alone leads to the password dialog, a full login to
    // the back office. The number of arguments tells them apart below.
    const QStringList logins[] = {
        {QStringLiteral("-user=admin")},
        {QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword},
    };
    for (const QStringList& args : logins) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const QVariant gone = goneLoginRow();
        const auto rows = [&] {
            return sql(QStringLiteral("select count(*) from SYS_SESSIONS where ID = :ID"), {gone}).value(0).toInt();
        };
        // Shows that the row is there before the start, so that the 0 found later is the start's
        // doing.
        ASSERT_EQ(rows(), 1);
        int left = -1;
        UiScript script;
        if (args.size() == 1) {
            script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
                // Counted while the dialog is open, before the end of the program could have
                // cleared anything.
                left = rows();
                click(d, "CancelBtn");
            });
            EXPECT_EQ(run(args), ExitLoginRefused);
        } else {
            atBackOffice(script, [&](TfMain*) { left = rows(); });
            EXPECT_EQ(run(args), ExitNormal);
        }
        EXPECT_TRUE(script.done());
        EXPECT_EQ(left, 0);
    }
}

// An error of the command-line login (here a database without its working account) is
// shown once, and the start ends with its failure instead of going on without a
// connection.
TEST_F(ProgramRun, AnErrorOfTheCommandLineLoginIsShownAndEndsTheStart)
{
    // The password itself is still right; what the login cannot find is the account for the
    // working connection.
    sql(QStringLiteral("delete from SEC_DB_ACCOUNTS where KIND = 'WORK'"));
    QStringList shown;
    UiScript script;
    // No step for the password dialog follows: the start must end after this message. The exit
    // code differs from that of a refused login.
    script.onModal<TMessageForm>([&](TMessageForm* f) {
        shown << messageOf(f);
        click(f, "OK");
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitStartFailed);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(shown.size(), 1);
    // Accepts the message's key as well as its Ukrainian text.
    EXPECT_TRUE(shown[0].contains(QStringLiteral("noworkaccount")) ||
                shown[0].contains(QStringLiteral("робочий обліковий запис")))
        << shown[0].toStdString();
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 1")).value(0).toInt(), 0);
}

// The main window's menus, fonts and report texts are read in one transaction it keeps:
// a later read still sees what others committed meanwhile.
TEST_F(ProgramRun, AMenuModeBuiltLaterShowsTheExportsCommittedMeanwhile)
{
    // Picks the user's exports out of the export menu by the beginning of their object names,
    // leaving the program's own entries aside.
    const auto exports = [](TfMain* m) {
        QStringList out;
        for (QAction* a : m->menuGroup(QStringLiteral("mgExportData"))->actions())
            if (a->objectName().startsWith(QLatin1String("urexp")) && !a->isSeparator())
                out << a->text();
        return out;
    };
    QStringList before, after;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // Takes an existing mode, the last one in the menu that carries an ID; 0 would mean there
        // is none.
        std::int64_t mode = 0;
        for (QAction* a : m->pmMenuModes->actions())
            if (a->property("ID").isValid())
                mode = a->property("ID").toLongLong();
        ASSERT_NE(mode, 0);
        m->SetMenuMode(mode);
        before = exports(m);
        // Committed from outside while the main window's read transaction is open. Setting the
        // same mode again shows it only if that transaction sees later commits.
        sql(QStringLiteral("insert into USER_EXPORT (ID, CAPTION) values (77, 'Fresh export')"));
        m->SetMenuMode(mode);
        after = exports(m);
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    // Without this check an entry already there from the start would pass for a fresh one.
    EXPECT_FALSE(before.contains(QStringLiteral("Fresh export")));
    EXPECT_TRUE(after.contains(QStringLiteral("Fresh export"))) << after.join(QLatin1Char(',')).toStdString();
}

// The password is right, but the user may not work in the back office. That has to be said before
// the dialog returns, or it would look like a wrong password.
TEST_F(ProgramRun, AUserWithoutTheBackOfficeIsToldWhyBeforeTheLoginComesBack)
{
    UiScript script;
    script.onModal<TMessageForm>([](TMessageForm* f) {
        EXPECT_EQ(messageOf(f), fMain->dlg->GetMessage(QStringLiteral("nobackallow")));
        EXPECT_NE(messageOf(f), QStringLiteral("nobackallow"));
        click(f, "OK");
    });
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) { click(d, "CancelBtn"); });
    EXPECT_EQ(run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=") + demoPassword}), ExitLoginRefused);
    EXPECT_TRUE(script.done());
}

TEST_F(ProgramRun, ANotNullViolationShowsTheFieldsWords)
{
    UiScript script;
    atBackOffice(script, [](TfMain* m) {
        try {
            SqlExecValue(QStringLiteral("insert into DIC_DEMO (ID, NAME) values (900, null)"));
            // Reached only if the insert went through, which would leave the catch block and its
            // checks unused.
            ADD_FAILURE() << "no error";
        } catch (const UFBException& e) {
            EXPECT_EQ(e.Code, ecNull);
            // The text is looked up under "er" plus table and column. A message that still begins
            // with "er" would be the key itself, that is, no text found.
            EXPECT_EQ(e.message(), m->dlg->GetMessage(QStringLiteral("erDIC_DEMO.NAME")));
            EXPECT_FALSE(e.message().startsWith(QStringLiteral("er")));
            EXPECT_TRUE(e.message().contains(QStringLiteral("Назва")));
        }
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(ProgramRun, StartUpAppliesPricesAndTheKeyboardLayoutAndOptionsAreWrittenThroughTheirProcedures)
{
    // A price whose date came while no one worked.
    sql(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, TYPE_PRICE_ID, DATE_FROM, PRICE, IS_CURRENT) values "
                       "(1, 1, 1, dateadd(-1 day to current_timestamp), 10, 0)"));
    // The X keyboard tool, as the program starts it.
    FakeTool tool(QStringLiteral("setxkbmap"), "echo \"$@\"");
    const QString seen = tool.output;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // Already current when the window is up, although nothing in this step touched prices.
        EXPECT_EQ(sql(QStringLiteral("select IS_CURRENT from DIC_PRICE_LIST_DT where ID = 1")).value(0).toInt(), 1);
        for (int i = 0; i < 500 && !QFile::exists(seen); ++i)
            QTest::qWait(10);
        QFile args(seen);
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        EXPECT_EQ(args.readAll().trimmed(), QByteArray("-layout ua"));
        // The argument is meant for a command; anything that is no layout name has to be refused.
        EXPECT_FALSE(TfMain::LoadKeyboardLayout(QStringLiteral("us; rm -rf x")));
        // Without "kelvo" no CRM action stays.
        auto* crm = new QAction(m);
        crm->setObjectName(QStringLiteral("acJOR_SLA"));
        // The action made above carries the name of a CRM entry and belongs to the main window, so
        // it must be gone when looked up by name right after this call.
        m->RemoveCrmMenuItems();
        EXPECT_EQ(m->findChild<QAction*>(QStringLiteral("acJOR_SLA")), nullptr);
        // The option data sets post through GLOBAL_OPTIONS_SET and USER_OPTIONS_SET.
        m->qrGlobalOptions->edit();
        m->qrGlobalOptions->setValue(QStringLiteral("CNT_ROUND_TO"), 5);
        m->qrGlobalOptions->post();
        m->qrUserOptions->edit();
        m->qrUserOptions->setValue(QStringLiteral("SEARCH_ANY_ENTRY"), 1);
        m->qrUserOptions->post();
        // The posts run in the options' own transaction. sql() reads from outside it and would
        // still find the old values before this commit.
        m->trOptions->commit();
        EXPECT_EQ(sql(QStringLiteral("select CNT_ROUND_TO from CFG_GLOBAL_OPTIONS where ID = 1")).value(0).toInt(), 5);
        EXPECT_EQ(sql(QStringLiteral("select SEARCH_ANY_ENTRY from CFG_USER_OPTIONS where USER_ID = 1")).value(0).toInt(), 1);
        // A date refused by a date editor is answered with its warning.
        QString warned;
        // Set before the call below, which shows its message modally and returns once it is
        // closed.
        tarvik::test::onNextModal([&warned](QWidget* w) {
            warned = messageOf(qobject_cast<TMessageForm*>(w));
            w->close();
        });
        // February has no 31st day, so this stands for what a date editor refuses.
        m->AppException(EDateValidationError("31.02.2026"));
        EXPECT_EQ(warned, m->dlg->GetMessage(QStringLiteral("dateoutofbounds")));
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-kbd=ua"),
                   QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
}

// Every catalogue and journal registered so far opens from its menu action on the demo
// database with a tree and rows; its record editor opens over the current row and closes.
struct RegisteredForm {
    // Object name of the main window's action that opens the form.
    const char* action;
    // Object name of the form; it also names the screenshots and the test case.
    const char* form;
};
// Joins the fixture's database and helpers to a parameter, so each form is tested in a program run
// of its own.
class RegisteredForms : public ProgramRun, public ::testing::WithParamInterface<RegisteredForm> {};

TEST_P(RegisteredForms, OpensWithItsTreeAndRowsAndItsEditorOpensAndCloses)
{
    const RegisteredForm p = GetParam();
    bool editorShown = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1000, 680);
        auto* action = m->findChild<QAction*>(QString::fromLatin1(p.action));
        ASSERT_NE(action, nullptr);
        // An untranslated action would still show its own name.
        EXPECT_NE(action->text(), QString::fromLatin1(p.action));
        action->trigger();
        auto* form = m->findChild<TfDicEx*>(QString::fromLatin1(p.form));
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        // The first top-level item is the root of the folders; with no children the tree would
        // have been left empty.
        EXPECT_GT(form->frTree->Tree()->topLevelItem(0)->childCount(), 0);
        // Fatal, since the editor below opens over the current row and there has to be one.
        ASSERT_TRUE(form->frMaster->hasRows());
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/") + QString::fromLatin1(p.form) + QStringLiteral(".png"));
        // The list's pop-up menu speaks words, not action names.
        for (const QAction* a : form->frMaster->pm->actions()) {
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->text().isEmpty() || a->text().startsWith(QStringLiteral("ac"))) << a->text().toStdString();
            }
        }
        // popup returns at once, unlike exec, so the menu can be pictured and hidden from the same
        // step.
        form->frMaster->pm->popup(QPoint(0, 0));
        QTest::qWait(20);
        form->frMaster->pm->grab().save(dir + QStringLiteral("/") + QString::fromLatin1(p.form) + QStringLiteral("_menu.png"));
        form->frMaster->pm->hide();
        // A posted document opens no editor: the first row the list may edit is taken.
        for (int r = 0; r < form->frMaster->qr()->rowCount() && !form->frMaster->acEdit->isEnabled(); ++r) {
            // Not reached when the current row can already be edited. Otherwise the rows are tried
            // from the first on, and the short wait lets the action's state follow the row.
            form->frMaster->qr()->moveTo(r);
            QTest::qWait(5);
        }
        ASSERT_TRUE(form->frMaster->acEdit->isEnabled());
        tarvik::test::onNextModal([&](QWidget* w) {
            editorShown = true;
            // The editor is translated: its title and labels are words, not names.
            EXPECT_NE(w->windowTitle(), w->objectName());
            // Not each editor has a name field, so label and button are checked where they exist.
            if (auto* label = w->findChild<QLabel*>(QStringLiteral("lNAME"))) {
                EXPECT_NE(label->text(), QStringLiteral("Name"));
            }
            if (auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btCancel"))) {
                EXPECT_EQ(cancel->text(), QStringLiteral("Скасувати"));
            }
            w->grab().save(dir + QStringLiteral("/") + QString::fromLatin1(p.form) + QStringLiteral("_editor.png"));
            // Closes the editor without saving, so the demo rows stay as they are.
            static_cast<QDialog*>(w)->reject();
        });
        form->frMaster->acEdit->trigger();
        // The form sits in a sub-window of the work area; closing that parent takes both away
        // before the main window closes.
        form->parentWidget()->close();
    });
    script.onModal<TMessageForm>([](TMessageForm* f) { click(f, "Yes"); });  // the exit confirmation
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(editorShown);
}

// A form listed here gets a run of its own. Action and form need not share a name:
// acExportTaxServiceResultOfDay opens fJOR_TAX_SERVICE.
INSTANTIATE_TEST_SUITE_P(DemoDatabase, RegisteredForms,
                         ::testing::Values(RegisteredForm{"acDIC_DEMO", "fDIC_DEMO"},
                                           RegisteredForm{"acJOR_DEMO", "fJOR_DEMO"},
                                           RegisteredForm{"acDIC_TABLES", "fDIC_TABLES"},
                                           RegisteredForm{"acDIC_GOODS", "fDIC_GOODS"},
                                           RegisteredForm{"acDIC_PRICE_LIST", "fDIC_PRICE_LIST"},
                                           RegisteredForm{"acExportTaxServiceResultOfDay", "fJOR_TAX_SERVICE"},
                                           RegisteredForm{"acREP_REPORTS", "fREP_REPORTS"},
                                           RegisteredForm{"acDIC_CLIENT", "fDIC_CLIENT"},
                                           RegisteredForm{"acDIC_EMPLOYEE", "fDIC_EMPLOYEE"},
                                           RegisteredForm{"acJOR_CHECKS", "fJOR_CHECKS"},
                                           RegisteredForm{"acDIC_SALES", "fDIC_SALES"}),
                         [](const ::testing::TestParamInfo<RegisteredForm>& info) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // and underscores, so a form may stand in the list once.
                             return std::string(info.param.form);
                         });

// The forms above are every catalogue and journal of the registry, and the pickers of
// other windows find them by form name.
TEST_F(ProgramRun, EveryRegisteredCatalogueIsOpenedAboveAndPickedByItsFormName)
{
    UiScript script;
    atBackOffice(script, [](TfMain*) {
        QStringList catalogues;
        // Makes each registered form without a parent, keeps the tables of those that are
        // catalogue windows, and lets unique_ptr delete the form again.
        for (const QString& table : RegisteredTableForms()) {
            std::unique_ptr<QWidget> w(FindTableFormClass(table)(nullptr));
            if (qobject_cast<TfDicEx*>(w.get()))
                catalogues << table;
        }
        // The lists are compared with their order, which is the order of registration. A newly
        // registered catalogue has to be added here at the same place.
        EXPECT_EQ(catalogues,
                  (QStringList{QStringLiteral("DIC_DEMO"), QStringLiteral("JOR_DEMO"), QStringLiteral("DIC_TABLES"),
                               QStringLiteral("DIC_GOODS"), QStringLiteral("DIC_PRICE_LIST"), QStringLiteral("DIC_UNIT"),
                               QStringLiteral("DIC_TYPE_PRICE"), QStringLiteral("DIC_JOB_TITLE"), QStringLiteral("DIC_LNG"),
                               QStringLiteral("DIC_CLIENT_STATUS"), QStringLiteral("DIC_IO_ITEMS"),
                               QStringLiteral("DIC_REFUSE_REASON"), QStringLiteral("DIC_TASK"),
                               QStringLiteral("DIC_COOK_STATUSES"), QStringLiteral("DIC_MODIFIER"),
                               QStringLiteral("DIC_ADV_SOURCE"), QStringLiteral("DIC_DOCUMENTS"),
                               QStringLiteral("DIC_PRICE_TYPE_RULES"),
                               QStringLiteral("DIC_GOODS_EXPARAMS_LIST"), QStringLiteral("DIC_GOODS_CLASSIFIER_DK"),
                               QStringLiteral("DIC_GOODS_UKTZED"), QStringLiteral("DIC_ADDITIONAL_FEATURES"),
                               QStringLiteral("DIC_ORG"), QStringLiteral("DIC_CLIENT"), QStringLiteral("DIC_EMPLOYEE"),
                               QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("DIC_ADDRESS"), QStringLiteral("JOR_CHECKS"),
                               QStringLiteral("JOR_SHIFTS"),
                               QStringLiteral("JOR_CASH"), QStringLiteral("JOR_CARD"), QStringLiteral("JOR_BONUS"),
                               QStringLiteral("JOR_BANK"), QStringLiteral("JOR_CERTIFICATES"), QStringLiteral("JOR_PAYROLL"),
                               QStringLiteral("JOR_RESERVATION"),
                               QStringLiteral("DIC_SALES"), QStringLiteral("DIC_CERTIFICATES"), QStringLiteral("DIC_ROOMS_FUND"),
                               QStringLiteral("DIC_FLOOR"), QStringLiteral("DIC_ROOM_CAT"), QStringLiteral("DIC_ROOM_FEAT"),
                               QStringLiteral("DIC_VISIT"), QStringLiteral("DIC_RESERV_GUARANTS"),
                               QStringLiteral("JOR_HT_RESERVATION"), QStringLiteral("DIC_ROOMS"),
                               QStringLiteral("JOR_TS_SCHEDULER"), QStringLiteral("DIC_FT_PACK"),
                               QStringLiteral("JOR_FT_CHECKS"), QStringLiteral("JOR_FT_SCHEDULER"),
                               QStringLiteral("JOR_BILL_IN"), QStringLiteral("JOR_BILL_OUT"), QStringLiteral("JOR_GOODS_MOVE"),
                               QStringLiteral("JOR_WRITE_OFF"),
                               QStringLiteral("JOR_PROD"), QStringLiteral("JOR_PROCESSING"),
                               QStringLiteral("JOR_CALL_CENTER"),
                               QStringLiteral("JOR_HT_CHECKS"), QStringLiteral("JOR_COMPL_CERT"),
                               QStringLiteral("JOR_JOB"), QStringLiteral("JOR_ORG_CHRONICS"),
                               QStringLiteral("JOR_SUPPLIER_REQUEST"),
                               QStringLiteral("DIC_TARIFF_PLAN"),
                               QStringLiteral("JOR_CLEANING"), QStringLiteral("JOR_TIMESHEET"), QStringLiteral("JOR_TASK"),
                               QStringLiteral("JOR_REQUESTS"), QStringLiteral("DIC_SLA"), QStringLiteral("JOR_SLA"),
                               QStringLiteral("DIC_CLEANING"),
                               QStringLiteral("DIC_COST_CARDS"),
                               QStringLiteral("JOR_INVOICES"), QStringLiteral("JOR_CONTRACTS"),
                               QStringLiteral("JOR_INVENTORY_ACT"),
                               QStringLiteral("JOR_TAX_SERVICE"),
                               QStringLiteral("DIC_TAX_SERVICE_UNITS"), QStringLiteral("REP_REPORTS"),
                               QStringLiteral("SEC_USERS"), QStringLiteral("SEC_GROUPS"),
                               QStringLiteral("SEC_MENU_MODES"), QStringLiteral("SEC_WORKSTATIONS"),
                               QStringLiteral("LNG_LANGUAGES"), QStringLiteral("JOR_SERVICE_SCHEDULER"),
                               QStringLiteral("SDL_SQL_REQUEST")}))
            << catalogues.join(QLatin1Char(' ')).toStdString();
        // Takes the form's name with the leading "f", while the list above holds bare table names.
        // An unknown name gives an empty result and does not raise.
        EXPECT_TRUE(RegisteredCatalogueClass(QStringLiteral("fDIC_DEMO")));
        EXPECT_FALSE(RegisteredCatalogueClass(QStringLiteral("fNO_SUCH_TABLE")));
        ASSERT_TRUE(formServices().pickRecords);
        // The picker runs inside pickRecords below, so its handler has to be waiting first. The
        // node it selects, 3, is the record the call returns.
        tarvik::test::onNextModal([](QWidget* w) {
            auto* form = qobject_cast<TfDicEx*>(w);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->objectName(), QStringLiteral("fDIC_DEMO"));
            ASSERT_TRUE(form->frTree->SelectNode(3));
            form->accept();
        });
        EXPECT_EQ(formServices().pickRecords(nullptr, QStringLiteral("fDIC_DEMO"), true, false), QVariantList{3});
    });
    script.onModal<TMessageForm>([](TMessageForm* f) { click(f, "Yes"); });  // the exit confirmation
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}), ExitNormal);
    EXPECT_TRUE(script.done());
}

// The demo catalogue as a user opens it: through the main window's own action, the
// frame bound by the main window, no fetch-all and no test-only setup.
TEST_F(ProgramRun, TheDemoCatalogueOpensFromTheMainWindowWithAllItsRows)
{
    UiScript script;
    atBackOffice(script, [](TfMain* m) {
        m->resize(900, 600);
        m->acDIC_DEMO->trigger();
        auto* form = m->findChild<TfDIC_DEMO*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        uGeoGrid::TfrGrid* fr = form->frMaster;
        EXPECT_EQ(fr->storedFormName(), QStringLiteral("fDIC_DEMO"));
        EXPECT_NE(form->windowTitle(), QStringLiteral("fDIC_DEMO"));
        ASSERT_TRUE(fr->qr()->isActive());
        TUDBGrid* grid = fr->GridDB();
        // The key column has to be in the query, since records are found by it, but not in the
        // user's view.
        EXPECT_TRUE(grid->isColumnHidden(fr->qr()->fieldIndex(QStringLiteral("ID"))));
        EXPECT_EQ(grid->model()->rowCount(), 3);
        // Titles, texts and icons come from the database and the main window.
        const int name = fr->qr()->fieldIndex(QStringLiteral("NAME"));
        const int price = fr->qr()->fieldIndex(QStringLiteral("PRICE"));
        EXPECT_EQ(grid->model()->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Назва"));
        EXPECT_FALSE(fr->acRefresh->icon().isNull());
        EXPECT_FALSE(fr->acAdd->icon().isNull());
        EXPECT_NE(fr->acRefresh->text(), QString());
        EXPECT_NE(fr->acRefresh->toolTip(), QString());
        // A click on the price title sorts by it and keeps every row.
        QHeaderView* header = grid->horizontalHeader();
        // Clicks five pixels inside the left edge of the price section, at half its height.
        // sectionViewportPosition allows for columns scrolled or moved.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(price) + 5, header->height() / 2));
        QTest::qWait(50);
        ASSERT_TRUE(fr->qr()->isActive());
        EXPECT_EQ(grid->model()->rowCount(), 3);
        QStringList prices;
        // Reads the names, not the prices, in the rows' shown order, so the expected list is the
        // order the price sort gives.
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            prices << grid->model()->index(r, name).data().toString();
        EXPECT_EQ(prices, (QStringList{QStringLiteral("Чай"), QStringLiteral("Кава"), QStringLiteral("Борщ")}));
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/demo_catalogue_by_price.png"));
        // A second trigger brings the same window forward.
        m->acDIC_DEMO->trigger();
        EXPECT_EQ(m->findChildren<TfDIC_DEMO*>().size(), 1);
    });
    script.onModal<TMessageForm>([](TMessageForm* f) { click(f, "Yes"); });  // the exit confirmation
    // Not in debug mode: that shows the key columns a user never sees.
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}), ExitNormal);
    EXPECT_TRUE(script.done());
}

// No program run here: the test loads the cache itself and listens to its status reports, which in
// a start go by too quickly to be looked at.
TEST_F(ProgramRun, SplashShowsEveryLoadingStep)
{
    TSplash splash;
    splash.show();
    QStringList statuses;
    // The sink is kept by the global cache and refers to locals of this test, so it is taken away
    // again after the load.
    FireData().setStatusSink([&](const QString& s) {
        splash.SetStatus(s);
        statuses << s;
        if (s == QLatin1String("Loading Messages...")) {
            QDir().mkpath(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots"));
            EXPECT_TRUE(splash.grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/splash.png")));
            EXPECT_EQ(splash.lStatus->text(), s);
        }
    });
    FireData().Init(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
    FireData().setStatusSink({});
    // The empty text at the end is a report too: it clears the status line when the last step is
    // done.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Loading Messages..."), QStringLiteral("Loading Report Messages..."),
                                     QStringLiteral("Loading Components..."), QStringLiteral("Loading Scrips..."),
                                     QStringLiteral("Loading Front Privileges..."), QStringLiteral("Loading Hotel Privileges..."),
                                     QStringLiteral("Loading Shop Privileges..."), QStringLiteral("Loading User Functions..."),
                                     QStringLiteral("Loading User Exports..."), QStringLiteral("Loading User Imports..."),
                                     QString()}));
    EXPECT_EQ(splash.lVer->text(), QStringLiteral("v. 3.0.463.0"));
    // The picture is the program's JPEG resource "splash"; a missing one raises.
    const auto picture = LoadJPEGResource(QStringLiteral("splash"));
    ASSERT_FALSE(picture->isNull());
    EXPECT_EQ(picture->size(), QSize(605, 340));
    // Compares one point near the upper middle of window and picture, which shows that the splash
    // really paints this picture at its own size.
    EXPECT_EQ(splash.grab().toImage().pixelColor(300, 10).name(), picture->pixelColor(300, 10).name());
    EXPECT_THROW(LoadJPEGResource(QStringLiteral("no-such-picture")), PictureError);
    // Loaded through the low-privilege account of the settings file.
    EXPECT_NE(FireData().GetDataMessage(1, QStringLiteral("connectedto")).toString(), QStringLiteral("connectedto"));
}

// The first login with a password stored in the old form has to pass and to replace it. Afterwards
// the old column is empty, the new one filled, and the database's own check accepts the same
// password.
TEST_F(ProgramRun, LegacyPasswordLogsInOnceAndIsStoredInTheCurrentForm)
{
    sql(QStringLiteral("execute procedure SEC_SET_LEGACY_PASSWORD(3, :P)"), {LegacyPasswordDigest(QStringLiteral("old pass"))});
    UiScript script;
    atBackOffice(script, [](TfMain* m) { EXPECT_EQ(m->CurrentUserID(), 3); });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=cashier"), QStringLiteral("-pass=old pass")}), ExitNormal);
    EXPECT_TRUE(script.done());
    const QVariantList row = sql(QStringLiteral("select PASS_HASH, LEGACY_HASH from SEC_USER_CREDENTIALS where USER_ID = 3"));
    EXPECT_FALSE(row.value(0).isNull());
    EXPECT_TRUE(row.value(1).isNull());
    const QVariantList check = sql(QStringLiteral("select RESULT from SYS_CHECK_PASSWORD(3, :D, null)"), {MD5HexUTF8(QStringLiteral("old pass"))});
    EXPECT_EQ(check.value(0).toInt(), 1);
}

TEST_F(ProgramRun, SessionFindsTheCurrentEmployeeOfAUser)
{
    // The demo's manager, the administrator's employee, has left here.
    sql(QStringLiteral("update DIC_EMPLOYEE set DATE_STOP = date '2001-01-01' where USER_ID = 1"));
    // User 1 now has one employee who has left (10) and one still here (11), besides the demo's,
    // who has left as well. Number 11 is therefore the one answer.
    sql(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME, DATE_STOP) values (10, 1, 'Past', date '2001-01-01')"));
    sql(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (11, 1, 'Current')"));
    sql(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (12, 3, 'Cashier one')"));
    sql(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (13, 3, 'Cashier two')"));
    UiScript script;
    atBackOffice(script, [](TfMain*) {
        TSession& s = CurrentSession();
        // -1 stands for the session's own user, here the administrator.
        EXPECT_EQ(s.GetEmployeeIDFromDB(-1).toLongLong(), 11);
        EXPECT_EQ(s.GetEmployeeIDFromDB(2).toLongLong(), 1);  // another user's employee
        // Several current employees: the user chooses, or cancels and none is chosen.
        tarvik::test::onNextModal([](QWidget* w) {
            auto* list = w->findChild<QListWidget*>(QStringLiteral("lbEmployees"));
            const auto found = list->findItems(QStringLiteral("Cashier two"), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            // The two inserted above and the demo's own: three current employees of user 3, which
            // is why a choice is needed.
            EXPECT_EQ(list->count(), 3);  // with the demo's cashier
            list->setCurrentItem(found.front());
            click(w, "OK");
        });
        EXPECT_EQ(s.GetEmployeeIDFromDB(3).toLongLong(), 13);
        tarvik::test::onNextModal([](QWidget* w) { click(w, "Cancel"); });
        EXPECT_TRUE(s.GetEmployeeIDFromDB(3).isNull());
        // The choice is kept for the session: no second question.
        s.setUserID(3);
        // An empty employee makes the next EmployeeID() look him up again for the user just set.
        s.setEmployeeID(QVariant());
        tarvik::test::onNextModal([](QWidget* w) {
            auto* list = w->findChild<QListWidget*>(QStringLiteral("lbEmployees"));
            list->setCurrentItem(list->findItems(QStringLiteral("Cashier one"), Qt::MatchExactly).value(0));
            click(w, "OK");
        });
        EXPECT_EQ(s.EmployeeID().toLongLong(), 12);
        // No handler is waiting any more, so a second question would have nobody to answer it; the
        // value has to come from the session.
        EXPECT_EQ(s.EmployeeID().toLongLong(), 12);
        // Back to the administrator. He has one current employee, so the lookup needs no question
        // this time.
        s.setUserID(1);
        s.setEmployeeID(QVariant());
        EXPECT_EQ(s.EmployeeID().toLongLong(), 11);  // read again when not positive
        // A user without an employee is told so.
        QString told;
        tarvik::test::onNextModal([&told](QWidget* w) {
            told = messageOf(qobject_cast<TMessageForm*>(w));
            w->close();
        });
        // User 99 has no employee: the message comes first, then a null result, the same as after
        // a cancelled choice.
        EXPECT_TRUE(s.GetEmployeeIDFromDB(99).isNull());
        EXPECT_EQ(told, fMain->dlg->GetMessage(QStringLiteral("emplnotass")));
        EXPECT_NE(told, QStringLiteral("emplnotass"));
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(ProgramRun, LogoutActionAsksForTheNextUser)
{
    UiScript script;
    script.then([] {
        if (!fMain || !fMain->isVisible())
            return false;
        // Queued, because the logout opens the password dialog modally. The step has to return
        // first, so that the next one can be served while the dialog is up.
        QTimer::singleShot(0, fMain, [] { fMain->acLogout->trigger(); });
        return true;
    });
    script.onModal<TPasswordDlg>([](TPasswordDlg* d) {
        // While the dialog waits, the previous user must be gone both from the session and from
        // the screen.
        EXPECT_EQ(fMain->CurrentUserID(), 0);
        EXPECT_FALSE(fMain->isVisible());
        // The next user picks himself from the workstation's list.
        d->edLogin2->setCurrentIndex(d->edLogin2->findText(QStringLiteral("cashier")));
        d->edPassword->setText(demoPassword);
        click(d, "OKBtn");
    });
    // Visible alone would not do, as the window was visible under the administrator too; the user
    // number tells that the second login is through.
    script.then([] {
        if (!fMain->isVisible() || fMain->CurrentUserID() != 3)
            return false;
        EXPECT_EQ(fMain->sbText(1), QStringLiteral("cashier"));
        QTimer::singleShot(0, fMain, [] { fMain->close(); });
        return true;
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    // The admin's logout went through SP_LOGOUT: his session row was handed on.
    EXPECT_EQ(sql(QStringLiteral("select max(USER_ID) from SYS_SESSIONS where WS_ID = 1")).value(0).toLongLong(), 0);
}

TEST_F(ProgramRun, TheScaleCatalogueOpensFromTheMenuWithTheWorkstationsScales)
{
    sql(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, IP, PORT) values (1, 'Етикеткові ваги', 1, 6, "
                       "'192.168.1.50', 3001)"));
    // A second workstation with a scale of its own, which the list opened on workstation 1 has to
    // leave out.
    sql(QStringLiteral("insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE) values (77, 1, 'Склад', 'OTHER', 0)"));
    sql(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (2, 'Складські ваги', 77, 2, 1)"));
    UiScript script;
    atBackOffice(script, [](TfMain* m) {
        m->resize(900, 600);
        bool inAMenu = false; // the catalogues menu of the menu tree
        for (QObject* o : m->acDIC_SCALES->associatedObjects())
            inAMenu = inAMenu || qobject_cast<QMenu*>(o);
        EXPECT_TRUE(inAMenu);
        EXPECT_TRUE(m->acDIC_SCALES->isVisible());
        m->acDIC_SCALES->trigger();
        auto* form = m->findChild<devices::scales::TfDIC_SCALES*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        uGeoGrid::TfrGrid* fr = form->frScales;
        ASSERT_TRUE(fr->qr()->isActive());
        TUDBGrid* grid = fr->GridDB();
        EXPECT_EQ(grid->model()->rowCount(), 1); // only this workstation's
        const int name = fr->qr()->fieldIndex(QStringLiteral("NAME"));
        const int model = fr->qr()->fieldIndex(QStringLiteral("MODEL_NAME"));
        EXPECT_EQ(grid->model()->index(0, name).data().toString(), QStringLiteral("Етикеткові ваги"));
        // The table holds the model as the number 6; the list has to show its name.
        EXPECT_EQ(grid->model()->index(0, model).data().toString(), QStringLiteral("Shtrih-M (Ethernet)"));
        EXPECT_EQ(grid->model()->headerData(model, Qt::Horizontal).toString(), QStringLiteral("Модель"));
        // The column is part of the query, but the password must not be readable in the list.
        EXPECT_TRUE(grid->isColumnHidden(fr->qr()->fieldIndex(QStringLiteral("CONNECT_PASSWORD"))));
        EXPECT_TRUE(fr->acAdd->isEnabled());
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/scale_catalogue.png"));
    });
    script.onModal<TMessageForm>([](TMessageForm* f) { click(f, "Yes"); });  // the exit confirmation
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=") + demoPassword}), ExitNormal);
    EXPECT_TRUE(script.done());
}

// A workstation whose LOGIN_TYPE is 1 logs in through the identification screen: a
// refused card is told and the screen waits; the cashier's card typed by a keyboard
// wedge, or his PIN on the code pad, logs him in, and nobody is logged in before.
TEST_F(ProgramRun, AnIdentificationWorkstationLogsInByCardOrPin)
{
    sql(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'LOGIN_TYPE', "
                       "'1') matching (WS_ID, PARAM_NAME)"));
    // Gives employee 2 both a card code and a PIN, so the two passes below identify the same
    // person in different ways.
    sql(QStringLiteral("execute procedure DIC_EMPLOYEE_CODES_SET(2, 'CARD-0042', '7310')"));
    // A keyboard-wedge scanner without prefix or suffix.
    sql(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE) values (90, 1, 0, 0)"));
    for (const bool byPin : {false, true}) {
        SCOPED_TRACE(byPin ? "PIN" : "card");
        UiScript script;
        if (!byPin) {
            // The screen runs, gives up its result, and runs again after the refusal, so the card
            // pass needs three steps: the unknown card, the message, the cashier's card.
            script.onModal<TfIDENTIFY_FORM>([](TfIDENTIFY_FORM* f) {
                EXPECT_EQ(fMain->CurrentUserID(), 0);
                QTest::keyClicks(f, QStringLiteral("CARD-9999"));
            });
            script.onModal<TMessageForm>([](TMessageForm* f) {
                EXPECT_EQ(messageOf(f), fMain->dlg->GetMessage(QStringLiteral("wronglogpass")));
                click(f, "OK");
            });
            script.onModal<TfIDENTIFY_FORM>([](TfIDENTIFY_FORM* f) {
                // The refused code must not be left over, or the next card would be added to it or
                // the old one tried again.
                EXPECT_TRUE(f->Result.isEmpty());
                QTest::keyClicks(f, QStringLiteral("CARD-0042"));
            });
        } else {
            script.onModal<TfIDENTIFY_FORM>([](TfIDENTIFY_FORM* f) {
                // Queued, since the button opens the code pad modally and the step for the pad can
                // be served only after this one has returned.
                QTimer::singleShot(0, f->sbEnter, [f] { f->sbEnter->click(); });
            });
            script.onModal<devices::TfEnterCardCode>([](devices::TfEnterCardCode* d) {
                QTest::keyClicks(d, QStringLiteral("7310"));
                QTest::keyClick(d, Qt::Key_Return);
            });
        }
        atBackOffice(script, [](TfMain* m) {
            EXPECT_EQ(m->CurrentUserID(), 3);
            // The one identified is named by his employee.
            EXPECT_EQ(m->sbText(1), QStringLiteral("Касир Петренко"));
        });
        // Neither name nor password is given, so the login can come only from the identification
        // screen.
        EXPECT_EQ(run({QStringLiteral("-DEBUG")}), ExitNormal);
        EXPECT_TRUE(script.done());
    }
}

