// The administration of users as the administrator reaches it from the demo's main menu:
// a user added to the waiters' group with a password, once the waiters may work in the back
// office, logs in with it at the next start.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/device_editors/mitec_device_editor.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/settings/option_rows.h"
#include "tarvik/settings/uAndroidServiceOptions.h"
#include "tarvik/settings/uCHANGE_PASSWORD.h"
#include "tarvik/settings/uSEC_GROUPS.h"
#include "tarvik/settings/uSEC_MENU_MODES.h"
#include "tarvik/settings/uSEC_USERS.h"
#include "tarvik/settings/uSEC_WORKSTATIONS.h"
#include "tarvik/settings/uTOURNIQUET_SERVICE_OPTIONS.h"
#include "test/support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

using namespace tarvik;
using tarvik::test::UiScript;
using tarvik::test::onModalAbove;

namespace {

// Drives the whole program through its user administration windows: a script is registered with
// atBackOffice, run or runAs starts the program and returns its exit code, and the script receives
// the main window in between. Dialogs are answered by handlers given to onModalAbove before the
// action that opens them. What the scripts see goes into locals captured by reference, which are
// checked once the program has ended, together with rows read by sql. Several tests start the
// program more than once, and the later start depends on what the earlier one left in the
// database.
class SecurityAdmin : public tarvik::test::ProgramFixture {};

TEST_F(SecurityAdmin, AUserAddedToTheWaitersFromTheMenuLogsInWithThePasswordSetThere)
{
    // The flags start as false and are set only inside the callbacks. A failed ASSERT in a lambda
    // leaves just that lambda, not the test, so a script that stops early also shows up in the
    // expectations after the run.
    bool usersVisible = false;
    bool groupsOpened = false;
    bool passwordWindow = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1100, 720);
        QAction* acUsers = m->action(QStringLiteral("acSEC_USERS"));
        ASSERT_TRUE(acUsers);
        usersVisible = acUsers->isVisible() && acUsers->isEnabled();
        acUsers->trigger();
        QTest::qWait(50);
        auto* users = m->findChild<TfSEC_USERS*>();
        ASSERT_TRUE(users);
        // The handler has to be in place before ExecuteGridAction below, because the editor it
        // answers is opened by that call.
        onModalAbove(nullptr, [](QWidget* w) {
            auto* e = qobject_cast<TfSEC_USERS_EDITOR*>(w);
            ASSERT_TRUE(e);
            // keyClicks sends real key events, so the fields see typing and not an assigned text.
            // The password goes into both fields unchanged and must stay equal to the -pass
            // argument of the second run.
            QTest::keyClicks(e->edLogin, QStringLiteral("olena"));
            QTest::keyClicks(e->edPass, QStringLiteral("Olena-2026"));
            QTest::keyClicks(e->edConfPas, QStringLiteral("Olena-2026"));
            e->accept();
        });
        ASSERT_TRUE(users->frMaster->ExecuteGridAction(eacAdd));
        dataset::Query* q = users->frMaster->qr();
        // Puts the master grid on the new user before the group list is touched, so that the tick
        // below is given to olena. The membership query after the run checks exactly this pairing.
        ASSERT_TRUE(q->locate(QStringLiteral("USER_LOGIN"), {QStringLiteral("olena")}));
        // The group is looked up by the id kept in the item's user role, not by its caption or
        // position. There is no separate save step after the tick: the SEC_MEMBERSHIP row expected
        // later has to come from the change of state itself.
        for (int i = 0; i < users->clbGroups->count(); ++i)
            if (users->clbGroups->item(i)->data(Qt::UserRole).toInt() == 2)
                users->clbGroups->item(i)->setCheckState(Qt::Checked);
        // The pictures are for people to look at; no expectation depends on them. mkpath also
        // succeeds when the folder already exists.
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/users_from_menu.png"));

        QAction* acGroups = m->action(QStringLiteral("acSEC_GROUPS"));
        ASSERT_TRUE(acGroups && acGroups->isVisible());
        acGroups->trigger();
        QTest::qWait(50);
        auto* groups = m->findChild<TfSEC_GROUPS*>();
        ASSERT_TRUE(groups);
        groupsOpened = true;
        // The waiters may work in the back office.
        ASSERT_TRUE(groups->frMaster->qr()->locate(QStringLiteral("ID"), {2}));
        groups->pcPrivileges->setCurrentWidget(groups->tsFront);
        QCheckBox* back = groups->flagBox(QStringLiteral("chbIS_BACK_ALLOW"));
        ASSERT_TRUE(back);
        // A click toggles the box, so clicking one that is already ticked would take the back
        // office away from the group. The click is used because it emits clicked(), which
        // setChecked does not.
        if (!back->isChecked())
            back->click();
        m->grab().save(dir + QStringLiteral("/groups_from_menu.png"));

        // The waiters' menu mode ("Зала") shows the users command.
        m->action(QStringLiteral("acSEC_MENU_MODES"))->trigger();
        QTest::qWait(50);
        auto* modes = m->findChild<TfSEC_MENU_MODES*>();
        ASSERT_TRUE(modes);
        ASSERT_TRUE(modes->frMaster->qr()->locate(QStringLiteral("ID"), {3}));
        // Both levels of the tree are searched by the action name in the user role, first the
        // group and then the command among its children. The pointers stay null when nothing
        // matches, and the ASSERTs stop the script before they are used.
        QTreeWidgetItem* service = nullptr;
        for (int i = 0; i < modes->treeMenu->topLevelItemCount(); ++i)
            if (modes->treeMenu->topLevelItem(i)->data(0, Qt::UserRole).toString() == QLatin1String("mgServise"))
                service = modes->treeMenu->topLevelItem(i);
        ASSERT_TRUE(service);
        service->setExpanded(true);
        QTreeWidgetItem* usersNode = nullptr;
        for (int i = 0; i < service->childCount(); ++i)
            if (service->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("acSEC_USERS"))
                usersNode = service->child(i);
        ASSERT_TRUE(usersNode);
        // The check box works on the current item of the tree, so the item is chosen first. The
        // box must be clear at this point, otherwise the click would hide the command instead of
        // showing it.
        modes->treeMenu->setCurrentItem(usersNode);
        EXPECT_FALSE(modes->chbVisible->isChecked());
        modes->chbVisible->click();
        modes->treeMenu->setCurrentItem(service);
        // Clearing the box first makes the result independent of its earlier state: whether it was
        // ticked or not, the click that follows ends with it ticked and emits clicked().
        modes->chbVisible->setChecked(false);
        modes->chbVisible->click(); // the group itself shown
        m->grab().save(dir + QStringLiteral("/menu_modes_from_menu.png"));

        // Only the opening of the window is tested. It is closed with reject, so the administrator
        // keeps the password that later runs log in with.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* f = qobject_cast<TfCHANGE_PASSWORD*>(w);
            passwordWindow = f != nullptr;
            if (f) {
                f->grab().save(dir + QStringLiteral("/change_password.png"));
                f->reject();
            }
        });
        m->action(QStringLiteral("acCHANGE_PWD"))->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(usersVisible);
    EXPECT_TRUE(groupsOpened);
    EXPECT_TRUE(passwordWindow);
    // With no such user the list is empty, value(0) gives an invalid QVariant and the id becomes
    // 0. The ASSERT then ends the test before the membership check and the second start.
    const qlonglong olena = sql(QStringLiteral("select ID from SEC_USERS where LOGIN = 'olena'")).value(0).toLongLong();
    ASSERT_GT(olena, 0);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SEC_MEMBERSHIP where USER_ID = :U and GROUP_ID = 2"), {olena})
                  .value(0)
                  .toInt(),
              1);

    EXPECT_EQ(sql(QStringLiteral(
                      "select IS_VISIBLE from SEC_MENU_ITEMS where MENU_MODE_ID = 3 and ACTION_NAME = 'acSEC_USERS'"))
                  .value(0)
                  .toInt(),
              1);
    // The next start: she logs in with that password and works with the waiters' menu,
    // which now shows the users command.
    qlonglong loggedIn = 0;
    bool usersShown = false;
    UiScript second;
    atBackOffice(second, [&](TfMain* m) {
        loggedIn = CurrentSession().UserID();
        usersShown = m->action(QStringLiteral("acSEC_USERS"))->isVisible();
    });
    // The login and password are passed explicitly, since they are the ones typed into the editor
    // in the first run. Reaching the back office here needs all the earlier changes: the user, the
    // membership and the group's permission.
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=olena"), QStringLiteral("-pass=Olena-2026")}),
              ExitNormal);
    EXPECT_TRUE(second.done());
    EXPECT_EQ(loggedIn, olena);
    EXPECT_TRUE(usersShown);
}

TEST_F(SecurityAdmin, TheLanguageChosenInAUsersOptionsIsTheMenusLanguageAtTheNextLogin)
{
    // The title is read in two separate runs, before the option is changed and after the next
    // login, because the new language is expected at the next start and not in the open window.
    QString serviceBefore;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        serviceBefore = m->menuGroup(QStringLiteral("mgServise"))->title();
        m->action(QStringLiteral("acSEC_USERS"))->trigger();
        QTest::qWait(50);
        auto* users = m->findChild<TfSEC_USERS*>();
        ASSERT_TRUE(users);
        ASSERT_TRUE(users->frMaster->qr()->locate(QStringLiteral("USER_LOGIN"), {QStringLiteral("admin")}));
        // Picks language 2 by value and confirms with a real mouse click on OK, so the button
        // box's own path to saving is exercised and not a direct accept().
        onModalAbove(nullptr, [](QWidget* w) {
            auto* options = qobject_cast<TfUSER_OPTIONS*>(w);
            ASSERT_TRUE(options);
            options->findChild<TUComboBoxEx*>(QStringLiteral("LNG_ID"))->SetValue(2LL);
            QTest::mouseClick(
                options->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"))->button(QDialogButtonBox::Ok),
                Qt::LeftButton);
        });
        users->acUserOptions->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Guards the comparison below: the title must begin as the Ukrainian one, or finding "Service"
    // in the second run would prove no change.
    EXPECT_EQ(serviceBefore, QStringLiteral("Сервіс"));

    QString serviceAfter;
    UiScript second;
    atBackOffice(second, [&](TfMain* m) { serviceAfter = m->menuGroup(QStringLiteral("mgServise"))->title(); });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(second.done());
    EXPECT_EQ(serviceAfter, QStringLiteral("Service"));
}

TEST_F(SecurityAdmin, TheWorkstationsWindowOpensFromTheMenuWithThisComputersRowInBold)
{
    bool shown = false;
    bool options = false;
    // Stays 0 when no row is drawn in bold, which cannot pass for the expected id 1.
    qlonglong boldId = 0;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1100, 720);
        QAction* a = m->action(QStringLiteral("acSEC_WORKSTATIONS"));
        ASSERT_TRUE(a);
        shown = a->isVisible() && a->isEnabled();
        a->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfSEC_WORKSTATIONS*>();
        ASSERT_TRUE(f);
        dataset::Query* q = f->frMaster->qr();
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {1}));
        // Called with the cursor on workstation 1, so the enabled state read on the next line
        // belongs to that row.
        f->ApplyMasterRights();
        options = f->acWorkstationOptions->isEnabled();
        // The model holds no data. It only supplies a valid index for each row of the query, so
        // the grid's drawing handler can be called directly, without painting.
        QStandardItemModel model(q->rowCount(), 1);
        for (int row = 0; row < q->rowCount(); ++row) {
            // A fresh option for each row keeps the bold font of one row from carrying over to the
            // next. The handler changes the font in the option, and the id is then read from the
            // same row number of the query.
            QStyleOptionViewItem o;
            f->frMaster->GridOnDrawColumnCell(o, model.index(row, 0));
            if (o.font.bold())
                boldId = q->cellValue(row, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
        }
        m->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") +
                       QStringLiteral("/screenshots/workstations_from_menu.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(options);
    EXPECT_EQ(boldId, 1);
}

// Service -> Access-control service: the options window, and from its device list the
// controller editor, which stores the new device at once; Cancel keeps it.
TEST_F(SecurityAdmin, TheAccessControlOptionsOpenFromTheMenuAndTheirDeviceListOpensTheControllerEditor)
{
    bool enabled = false;
    bool editorShown = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = m->action(QStringLiteral("acTourniquetService"));
        ASSERT_TRUE(a);
        enabled = a->isVisible() && a->isEnabled();
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* f = qobject_cast<TfTOURNIQUET_SERVICE_OPTIONS*>(w);
            ASSERT_TRUE(f);
            // The second handler is registered from inside the first, with the options window as
            // its parent, and before the grid action that opens the controller editor. The two
            // dialogs are thus answered from the outside in and closed from the inside out.
            onModalAbove(f, [&](QWidget* e) {
                auto* editor = qobject_cast<devices::readers::TfMitecDeviceEditor*>(e);
                ASSERT_TRUE(editor);
                editorShown = true;
                QTest::keyClicks(editor->edDEVICE_ADDRESS, QStringLiteral("0B07"));
                editor->accept();
            });
            f->frMitecDevices->ExecuteGridAction(eacAdd);
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            f->grab().save(dir + QStringLiteral("/tourniquet_options_from_menu.png"));
            // The options window is cancelled after the editor was accepted, so the row counted at
            // the end can only have been stored by the editor's own accept.
            f->reject();
        });
        a->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(editorShown);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from TOURNIQUET_MITEC_OPTIONS where DEVICE_ADDRESS = '0B07'"))
                  .value(0)
                  .toInt(),
              1);
}

// Groups -> Workstations: the cashier, no longer listed for this computer, is refused
// here until the administrator gives the cashiers' group this workstation.
TEST_F(SecurityAdmin, AGroupGivenThisWorkstationInTheGroupsWindowLetsItsMembersLogInHere)
{
    // User 3 is the cashier. Nothing in this test puts the row back, so the successful login at
    // the end has to rest on the group's workstation.
    sql(QStringLiteral("delete from SEC_USERS_WS where USER_ID = 3"));
    QStringList told;
    UiScript refused;
    answerMessage(refused, told);
    // The refused run needs two answers: the message is collected into told, and then the password
    // dialog is cancelled, which ends the program with ExitLoginRefused.
    refused.onModal<TPasswordDlg>([](TPasswordDlg* d) {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    EXPECT_EQ(runAs(QStringLiteral("cashier")), ExitLoginRefused);
    EXPECT_TRUE(refused.done());
    ASSERT_EQ(told.size(), 1);

    bool listed = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EXPECT_EQ(told.value(0), msg("wsaccden"));
        m->action(QStringLiteral("acSEC_GROUPS"))->trigger();
        QTest::qWait(50);
        auto* groups = m->findChild<TfSEC_GROUPS*>();
        ASSERT_TRUE(groups);
        ASSERT_TRUE(groups->frMaster->qr()->locate(QStringLiteral("ID"), {3}));
        groups->pcPrivileges->setCurrentWidget(groups->tsWorkstations);
        // The workstation is found by its caption. It must be unticked at first, which is what
        // listed records, so that setting the tick is a real change and produces the row for group
        // 3 and workstation 1.
        QListWidgetItem* here = nullptr;
        for (int i = 0; i < groups->clbWorkstations->count(); ++i)
            if (groups->clbWorkstations->item(i)->text() == QStringLiteral("Демо"))
                here = groups->clbWorkstations->item(i);
        ASSERT_TRUE(here);
        listed = here->checkState() == Qt::Unchecked;
        here->setCheckState(Qt::Checked);
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/group_workstations_from_menu.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(listed);
    EXPECT_EQ(
        sql(QStringLiteral("select count(*) from SEC_GROUPS_WS where GROUP_ID = 3 and WS_ID = 1")).value(0).toInt(), 1);

    // The same cashier as in the refused run, now let in; the id 3 confirms whose session it is.
    qlonglong loggedIn = 0;
    UiScript second;
    atBackOffice(second, [&](TfMain*) { loggedIn = CurrentSession().UserID(); });
    EXPECT_EQ(runAs(QStringLiteral("cashier")), ExitNormal);
    EXPECT_TRUE(second.done());
    EXPECT_EQ(loggedIn, 3);
}

// Service -> Mobile back end: the first back end's window; "Use current connection" takes
// the database of this workstation's settings file.
TEST_F(SecurityAdmin, TheFirstMobileBackendOpensFromTheMenuAndTakesThisWorkstationsConnection)
{
    bool enabled = false;
    bool shown = false;
    QString path, expected;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = m->action(QStringLiteral("acAndroidService"));
        ASSERT_TRUE(a);
        enabled = a->isVisible() && a->isEnabled();
        // The expected database comes from the settings file in the current folder, read by the
        // same function the program's settings module offers, so no path is fixed in the test.
        expected = readConnectionSettings(QDir::current().filePath(QLatin1String(SettingsFileName))).db;
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* f = qobject_cast<TfAndroidServiceOptions*>(w);
            ASSERT_TRUE(f);
            shown = true;
            f->btUseCurrent->click();
            // Read straight after the click, while the window still exists; the edit must not be
            // touched after reject.
            path = f->edPath->text();
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            f->grab().save(dir + QStringLiteral("/android_service_from_menu.png"));
            f->reject();
        });
        a->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(shown);
    // Without this check two empty strings would compare equal below, and the test would pass
    // although no connection had been taken.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(path, expected);
}

} // namespace
