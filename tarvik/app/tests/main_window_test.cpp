#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/front/password_dlg.h"
#include "test/support/modal.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;

namespace {

class MainWindow : public ProgramFixture {};

}  // namespace

TEST_F(MainWindow, ATableOpenedTwiceShowsOneWindowRefreshedAndUnknownTablesAreRefused)
{
    int rowsFirst = -1, rowsSecond = -1;
    QStringList messages;
    QVariant picked;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1000, 700);
        m->action(QStringLiteral("acDIC_DEMO"))->trigger();
        auto* form = m->findChild<TfDIC_DEMO*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        rowsFirst = form->frMaster->GridDB()->model()->rowCount();
        sql(QStringLiteral("insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) select 900, GRP_ID, 'Сік', 20 from DIC_DEMO "
                           "where NAME = 'Чай'"));
        // The button of the open window is down; the second press refreshes that window.
        EXPECT_TRUE(m->toolButton(QStringLiteral("tbDIC_DEMO"))->isChecked());
        m->action(QStringLiteral("acDIC_DEMO"))->trigger();
        QTest::qWait(50);
        EXPECT_EQ(m->findChildren<TfDIC_DEMO*>().size(), 1);
        rowsSecond = m->findChild<TfDIC_DEMO*>()->frMaster->GridDB()->model()->rowCount();
        // The registry finds a name in any case; a table without a window is refused.
        EXPECT_TRUE(bool(FindTableFormClass(QStringLiteral("dic_demo"))));
        EXPECT_THROW(FindTableFormClass(QStringLiteral("NO_SUCH_TABLE")), ETableFormNotFound);
        tarvik::test::onNextModal([&](QWidget* w) {
            messages << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            static_cast<QDialog*>(w)->accept();
        });
        picked = m->GetRecord(QStringLiteral("DIC_TABLES"));
        m->findChild<TfDIC_DEMO*>()->parentWidget()->close();
        QTest::qWait(20);
        EXPECT_FALSE(m->toolButton(QStringLiteral("tbDIC_DEMO"))->isChecked());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_GT(rowsFirst, 0);
    EXPECT_EQ(rowsSecond, rowsFirst + 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Запис не знайдено"))) << messages[0].toStdString();
    EXPECT_EQ(picked, QVariant(0));
}

TEST_F(MainWindow, AUserWithOneMenuModeGetsItAndSeesOnlyItsItems)
{
    // The cashier last used a mode he no longer has: his one mode is taken.
    sql(QStringLiteral("update SEC_USERS set LAST_MENU_MODE_ID = 1 where ID = 3"));
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EXPECT_EQ(m->CurrentMenuMode, 2);
        EXPECT_EQ(m->sbText(3), QStringLiteral("Каса"));
        EXPECT_TRUE(m->action(QStringLiteral("acJOR_DEMO"))->isVisible());
        // No row in SEC_MENU_ITEMS: hidden, groups included.
        EXPECT_FALSE(m->action(QStringLiteral("acDIC_DEMO"))->isVisible());
        EXPECT_FALSE(m->menuGroup(QStringLiteral("mgDictionaries"))->menuAction()->isVisible());
        EXPECT_TRUE(m->menuGroup(QStringLiteral("mgDocuments"))->menuAction()->isVisible());
        EXPECT_FALSE(m->action(QStringLiteral("acBackUp"))->isVisible());
        // The mode's popup: the one mode, then logout ... exit.
        QStringList popup;
        for (QAction* a : m->pmMenuModes->actions())
            popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName().startsWith(QLatin1String("mmItem")) ? a->text() : a->objectName());
        EXPECT_EQ(popup, (QStringList{QStringLiteral("Каса"), QStringLiteral("-"), QStringLiteral("acLogout"), QStringLiteral("acGoToRest"),
                                      QStringLiteral("acGoToFitness"), QStringLiteral("acGoToShop"), QStringLiteral("acExit")}));
        EXPECT_EQ(m->pmMenuModes->defaultAction()->text(), QStringLiteral("Каса"));
    });
    EXPECT_EQ(runAs(QStringLiteral("cashier")), ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(MainWindow, SwitchingModesTwiceLeavesOneSetOfReportItemsAndToolbarCaptionsShowFromSixty)
{
    sql(QStringLiteral("insert into SEC_MENU_MODES_REPORTS (REPORT_ID, MEMU_MODE_ID) values (1, 1)"));
    sql(QStringLiteral("insert into SEC_MENU_MODES_REPORTS (REPORT_ID, MEMU_MODE_ID) values (2, 2)"));
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EXPECT_EQ(m->CurrentMenuMode, 1);
        m->SetMenuMode(2);
        m->SetMenuMode(1);
        QMenu* reports = m->menuGroup(QStringLiteral("mgReports"));
        QStringList names;
        for (QAction* a : reports->actions())
            names << a->objectName();
        EXPECT_EQ(names, (QStringList{QStringLiteral("urpmi1_NTR"), QStringLiteral("urpmiSEP"), QStringLiteral("acREP_REPORTS")}));
        EXPECT_TRUE(m->action(QStringLiteral("acDIC_DEMO"))->isVisible());
        EXPECT_FALSE(m->action(QStringLiteral("acSEC_GROUPS"))->isVisible());
        // Mode 0 changes nothing.
        m->SetMenuMode(0);
        EXPECT_EQ(m->CurrentMenuMode, 1);

        struct Height {
            int height;
            Qt::ToolButtonStyle style;
        };
        for (const Height h : {Height{24, Qt::ToolButtonIconOnly}, Height{59, Qt::ToolButtonIconOnly},
                               Height{60, Qt::ToolButtonTextUnderIcon}, Height{72, Qt::ToolButtonTextUnderIcon}}) {
            m->ArrangeToolButtons(80, h.height);
            QToolButton* b = m->toolButton(QStringLiteral("tbDIC_DEMO"));
            EXPECT_FALSE(b->isHidden());
            EXPECT_EQ(b->toolButtonStyle(), h.style) << h.height;
            EXPECT_EQ(b->height(), h.height);
        }
        // The visible buttons in a row, one divider between the two runs, none before
        // the first or after the last.
        QStringList shown;
        int x = 0;
        for (QToolButton* b : m->ToolBar->findChildren<QToolButton*>()) {
            if (b->isHidden())
                continue;
            shown << (b->property("divider").toBool() ? QStringLiteral("|") : b->objectName());
        }
        EXPECT_EQ(shown, (QStringList{QStringLiteral("tbDIC_DEMO"), QStringLiteral("tbJOR_DEMO"), QStringLiteral("|"),
                                      QStringLiteral("tbSEC_USERS")}));
        for (const QString& n : {QStringLiteral("tbDIC_DEMO"), QStringLiteral("tbJOR_DEMO")}) {
            EXPECT_EQ(m->toolButton(n)->x(), x);
            x += 80;
        }
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->resize(900, 500);
        m->grab().save(dir + QStringLiteral("/main_window_mode.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(MainWindow, TwoWorkstationMessagesGiveTwoNoticesAndAreMarkedRead)
{
    wsOption(QStringLiteral("CHECK_JOR_MESSAGES"), QStringLiteral("1"));
    wsOption(QStringLiteral("CHECK_JOR_MESS_TIMEOUT"), QStringLiteral("1"));
    sql(QStringLiteral("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (11, 1, 'Перше', 0)"));
    sql(QStringLiteral("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (12, null, 'Друге', 0)"));
    sql(QStringLiteral("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (13, 99, 'Чуже', 0)"));
    QStringList captions, keys;
    UiScript script;
    atBackOffice(script, [](TfMain*) {}, false);
    script.then([&] {
        const QList<TfTrayMessage*> shown = TfTrayMessage::Shown();
        if (shown.size() < 2)
            return false;
        for (TfTrayMessage* t : shown) {
            captions << t->caption();
            keys << t->key();
        }
        QTimer::singleShot(0, fMain, [] { fMain->close(); });
        return true;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Перше"), QStringLiteral("Друге")}));
    EXPECT_EQ(keys, (QStringList{QStringLiteral("11jormessages"), QStringLiteral("12jormessages")}));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_MESSAGES where IS_READ = 1")).value(0).toInt(), 2);
    EXPECT_EQ(sql(QStringLiteral("select IS_READ from JOR_MESSAGES where ID = 13")).value(0).toInt(), 0);
}

// The screen the login timer chooses, by the workstation's IS_RESTAURANT_FRONT, the
// user's front rights and employee; a screen closed with OK leads to the back office,
// any other close to a logout and a new login.
struct ScreenCase {
    const char* name;
    const char* user;
    int restaurantFront;
    int operatorRight, adminRight, backRight;  // of the user's group
    int screenResult;                          // what the screen ends with
    const char* ran;                           // the screen that ran, "" for none
    bool backOffice;                           // else logged out and asked again
};

class ScreenChoice : public ProgramFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenChoice, ChoosesTheScreenAndFollowsHowItCloses)
{
    const ScreenCase c = GetParam();
    const int group = QString::fromLatin1(c.user) == QLatin1String("admin") ? 1 : QString::fromLatin1(c.user) == QLatin1String("cashier") ? 3 : 2;
    sql(QStringLiteral("update SEC_FRONT_PRIVILEGES set IS_FRONT_OPERATOR = :O, IS_FRONT_ADMIN = :A, IS_BACK_ALLOW = :B "
                       "where GROUP_ID = :G"),
        {c.operatorRight, c.adminRight, c.backRight, group});
    wsOption(QStringLiteral("IS_RESTAURANT_FRONT"), QString::number(c.restaurantFront));
    // The administrator acts as an employee too (the screens need one).
    sql(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (30, 1, 'Адміністратор Коваль')"));
    QStringList ran;
    const std::pair<TScreen, const char*> screens[] = {{TScreen::Front, "Front"}, {TScreen::FrontAdmin, "FrontAdmin"},
                                                       {TScreen::Shop, "Shop"}, {TScreen::Cook, "Cook"},
                                                       {TScreen::Fitness, "Fitness"}};
    for (auto [screen, name] : screens)
        setScreenWindow(screen, [&ran, name = QString::fromLatin1(name), result = c.screenResult](QWidget* owner) {
            ran << name;
            // A real modal window, closed the way the case says.
            QDialog d(owner);
            d.setObjectName(QStringLiteral("f") + name);
            QTimer::singleShot(20, &d, [&d, result] { d.done(result); });
            EXPECT_FALSE(owner->isVisible());
            return d.exec();
        });
    QStringList messages;
    bool askedAgain = false;
    UiScript script;
    if (c.backOffice) {
        atBackOffice(script, [](TfMain*) {});
    } else {
        if (!c.backRight)
            answerMessage(script, messages);  // "nobackallow"
        script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
            askedAgain = true;
            d->reject();
        });
    }
    const int code = runAs(QString::fromLatin1(c.user));
    for (auto [screen, name] : screens)
        setScreenWindow(screen, {});
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ran.join(QLatin1Char(',')), QString::fromLatin1(c.ran));
    if (c.backOffice) {
        EXPECT_EQ(code, ExitNormal);
    } else {
        EXPECT_TRUE(askedAgain);
        EXPECT_EQ(code, ExitLoginRefused);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Workstations, ScreenChoice,
    ::testing::Values(
        ScreenCase{"AdministratorPanelClosedWithOkOpensTheBackOffice", "admin", 1, 1, 1, 1, QDialog::Accepted, "FrontAdmin", true},
        ScreenCase{"AdministratorPanelCancelledLogsOut", "admin", 1, 1, 1, 1, QDialog::Rejected, "FrontAdmin", false},
        ScreenCase{"OperatorOrderScreenAlwaysLogsOut", "cashier", 1, 1, 0, 1, QDialog::Accepted, "Front", false},
        ScreenCase{"NoFrontRightGoesToTheBackOffice", "cashier", 1, 0, 0, 1, QDialog::Accepted, "", true},
        ScreenCase{"ShopClosedWithOkOpensTheBackOffice", "cashier", 4, 1, 0, 1, QDialog::Accepted, "Shop", true},
        ScreenCase{"KitchenCancelledLogsOut", "cashier", 5, 1, 0, 1, QDialog::Rejected, "Cook", false},
        ScreenCase{"FitnessClosedWithOkOpensTheBackOffice", "cashier", 3, 1, 0, 1, QDialog::Accepted, "Fitness", true},
        ScreenCase{"BackOfficeWithoutTheRightLogsOut", "waiter", 0, 1, 0, 0, QDialog::Accepted, "", false},
        ScreenCase{"ShopClosedWithOkWithoutBackOfficeLogsOut", "waiter", 4, 1, 0, 0, QDialog::Accepted, "Shop", false}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
