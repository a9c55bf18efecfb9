// Which of the order screen's card and client commands a waiter is offered: by the
// waiter's front rights, the workstation's options and the global options, as the
// program reads them from a database built from db/; windows offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Prepares a price list for the order screen and lets each case reload a waiter's rights. The
// return window hook, the current cheque and the session's user are shared by the process, so
// TearDown resets them.
class OrderScreenCommands : public FrontFixture {
protected:
    TUDBDialogs dlg;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (30, 'Menu')");
        // Names the price list group inserted just above; the two ids must stay equal.
        option("PRICE_LIST_ID", QStringLiteral("30"));
    }
    void TearDown() override
    {
        frontWindows().returnByCheque = nullptr;
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setUserID(1);
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // A waiter of group 3 with only these front rights, read as the program reads them.
    void waiterWith(const QStringList& rights)
    {
        QString set = QStringLiteral("IS_FRONT_OPERATOR = 1");
        // Rights that are not listed are written as 0 explicitly, so none survives from the
        // previous case. For CAN_RETURN alone the statement sets that column to 1 and the other
        // two to 0.
        for (const char* r : {"FRONT_USE_TEMP_UID", "CAN_TRANSFER_CLIENT_SALDO", "CAN_RETURN"})
            set += QStringLiteral(", %1 = %2").arg(QLatin1String(r)).arg(rights.contains(QLatin1String(r)) ? 1 : 0);
        SqlExecValue(QStringLiteral("update SEC_FRONT_PRIVILEGES set ") + set + QStringLiteral(" where GROUP_ID = 3"));
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closed before Init reads the file, since written data may still sit in the buffer until
        // then.
        f.close();
        FireData().Init(ini);
        CurrentSession().setIsAdmin(false);
        // Comes last, when the new rights are in the table and the connection has been set up
        // again.
        CurrentSession().setUserID(3);
    }
};

TEST_F(OrderScreenCommands, CardBalanceReturnAndOnlineCommandsFollowRightsAndOptions)
{
    // The fields up to returnWindow are the input of a case, the five flags after it the expected
    // visibility.
    struct Case {
        const char* what;
        QStringList rights;
        int tempCardsOption, online;
        bool returnWindow;
        bool tempOps, tempButton, balance, returnByCheque, onlineChanges;
    };
    const QString temp = QStringLiteral("FRONT_USE_TEMP_UID"), saldo = QStringLiteral("CAN_TRANSFER_CLIENT_SALDO"),
                  ret = QStringLiteral("CAN_RETURN");
    // The two temporary card entries follow different switches: the command follows the
    // workstation's option, the button the waiter's right, as the third and fourth cases show. The
    // return command needs both the right and a return window.
    for (const Case& c :
         {Case{"nothing granted", {}, 0, 0, true, false, false, false, false, false},
          Case{"everything", {temp, saldo, ret}, 1, 1, true, true, true, true, true, true},
          Case{"the right without the option", {temp}, 0, 0, true, false, true, false, false, false},
          Case{"the option without the right", {}, 1, 0, true, true, false, false, false, false},
          Case{"return right, no return window", {ret}, 0, 0, false, false, false, false, false, false}}) {
        SCOPED_TRACE(c.what);
        // Rights, options and the window hook are in place before the screen is built, because it
        // is not told of later changes here.
        waiterWith(c.rights);
        option("FRONT_USE_TEMP_UID", c.tempCardsOption);
        exec("update CFG_GLOBAL_OPTIONS set ZIDIDU_IS_ACTIVE = :V", {c.online});
        // An empty function is enough, as what counts is whether the hook is set; the command is
        // never triggered.
        frontWindows().returnByCheque = c.returnWindow ? std::function<void()>([] {}) : nullptr;
        auto screen = std::make_unique<TfFRONT>();
        screen->show();
        QApplication::processEvents();
        EXPECT_EQ(screen->acUID_TEMPOperations->isVisible(), c.tempOps);
        EXPECT_EQ(screen->acUID_TEMPOperations->isEnabled(), c.tempOps) << "a hidden command is disabled too";
        EXPECT_EQ(screen->btTempUID->isVisible(), c.tempButton);
        auto* tempButton = screen->findChild<QPushButton*>(QStringLiteral("bbbtTempUID"));
        ASSERT_NE(tempButton, nullptr);
        EXPECT_EQ(tempButton->isVisible(), c.tempButton);
        EXPECT_EQ(screen->acTransferClientBalance->isVisible(), c.balance);
        EXPECT_EQ(screen->acReturnByCheck->isVisible(), c.returnByCheque);
        EXPECT_EQ(screen->acZididuShowChanges->isVisible(), c.onlineChanges);
        EXPECT_EQ(screen->acZididuShowChanges->isEnabled(), c.onlineChanges);
        // Ends this screen before the next case rewrites the rights and connects again.
        screen.reset();
    }
}

} // namespace
