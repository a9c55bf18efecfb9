// The customer display on the second of two offscreen screens, on a database built from db/.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_SECOND_MONITOR.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QLabel>
#include <QScreen>

#include <cstdlib>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Two screens for this program: set before the test main makes the application.
const bool kTwoScreens = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVIK_TWO_SCREENS, 1);
    return true;
}();

class CustomerDisplay : public FrontFixture {
protected:
    void SetUp() override
    {
        FrontFixture::SetUp();
        option("FRONT_CHECK_WIN_SEC_MON", 1);
        addPriceGroup(1, 100, 1);
        addGoods(1);
        addGoods(2);
        addCheque(51);
        addLine(511, 51, 1, money(100), 1, money(10));
        addLine(512, 51, 2, money(50), 1, {}, true);  // refused: counts in no sum
    }
    void TearDown() override
    {
        EnsureFrontCheck().setOnAfterRefreshChek(nullptr);
        EnsureFrontCheck().SetCurrID(0);
        FrontFixture::TearDown();
    }
};

TEST_F(CustomerDisplay, TheSecondScreenShowsTheChequeLinesAndSumsWithoutRefusedLines)
{
    ASSERT_TRUE(kTwoScreens);
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    EnsureFrontCheck().SetCurrID(51);
    std::unique_ptr<TfFRONT_SECOND_MONITOR> d(OpenCustomerDisplay(nullptr));
    ASSERT_NE(d, nullptr);
    auto lines = [&] {
        dataset::Query* q = d->frCHECK_DT->qr();
        if (!q->isActive())
            return -1;
        q->fetchAll();
        return q->rowCount();
    };
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->geometry(), screens[1]->geometry());
    EXPECT_EQ(d->lCheckNumber_NTR->text(), QStringLiteral("17"));
    EXPECT_EQ(d->lCheckSumVal_NTR->text(), QStringLiteral("100.00"));
    EXPECT_EQ(d->lPaySumVal_NTR->text(), QStringLiteral("90.00"));
    EXPECT_EQ(d->lSaleSumVal_NTR->text(), QStringLiteral("10.00"));
    EXPECT_FALSE(d->lDateTime_NTR->text().isEmpty());
    EXPECT_EQ(lines(), 2);
    EXPECT_FALSE(d->frCHECK_DT->ToolBarVisible());

    // A change of the cheque redraws the display.
    addLine(513, 51, 2, money(40), 1);
    FrontCheck()->RefreshCheckData();
    EXPECT_EQ(d->lPaySumVal_NTR->text(), QStringLiteral("130.00"));
    EXPECT_EQ(lines(), 3);
    EXPECT_TRUE(d->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/customer_display.png")));

    // No current cheque: empty labels, zero sums, no lines.
    EnsureFrontCheck().SetCurrID(0);
    d->RefreshCheck();
    EXPECT_TRUE(d->lCheckNumber_NTR->text().isEmpty());
    EXPECT_TRUE(d->lDateTime_NTR->text().isEmpty());
    for (QLabel* sum : {d->lCheckSumVal_NTR, d->lPaySumVal_NTR, d->lSaleSumVal_NTR})
        EXPECT_EQ(sum->text(), QStringLiteral("0.00"));
    EXPECT_EQ(lines(), 0);
}

// Without a stored placement the display fills the guest's screen; once closed its
// placement is stored and the next one takes it. The option off opens nothing.
TEST_F(CustomerDisplay, ThePlacementIsStoredAndTakenByTheNextDisplay)
{
    std::unique_ptr<TfFRONT_SECOND_MONITOR> d(OpenCustomerDisplay(nullptr));
    ASSERT_NE(d, nullptr);
    d->setGeometry(1300, 20, 1010, 700);
    d->SaveWindowPosSize();
    d.reset();
    EXPECT_EQ(value("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = :WS and PARAM_NAME = 'SEC_MONITOR_LEFT'",
                    {id(kWs)})
                  .toInt(),
              1300);
    d.reset(OpenCustomerDisplay(nullptr));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->geometry(), QRect(1300, 20, 1010, 700));
    d.reset();
    option("FRONT_CHECK_WIN_SEC_MON", 0);
    EXPECT_EQ(OpenCustomerDisplay(nullptr), nullptr);
}

// The order screen opens its display when it shows, on the guest's screen, mirroring the
// cheque it selects; when it closes the display's placement is stored, the cheque no
// longer calls it, and it is gone. The next showing opens one at the stored place.
TEST_F(CustomerDisplay, TheOrderScreenOpensItsDisplayAndStoresItsPlacementWhenItCloses)
{
    TUDBDialogs dlg;
    setMainDialogs(&dlg);
    CurrentSession().setEmployeeID(id(77));
    FrontSubdivisionID() = 5;
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (77, 'Olena')");
    exec("insert into JOR_CHECKS_GRP (ID, NAME) values (3, 'cheques')");
    exec("insert into DIC_SUBDIVISION (ID, NAME) values (5, 'hall')");
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (7, 5)");
    exec("update JOR_CHECKS set GRP_ID = 3, EMPLOYEE_ID = 77, SUBDIVISION_ID = 5, SHIFTS_ID = 7 where ID = 51");
    exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (10, 'Menu')");
    option("PRICE_LIST_ID", QStringLiteral("10"));
    option("DEF_PATH_CHECKS", QStringLiteral("3"));
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    {
        TfFRONT screen;
        screen.show();
        QApplication::processEvents();
        TfFRONT_SECOND_MONITOR* d = CustomerDisplayOf(&screen);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        // The guest's screen is the one the order screen does not stand on.
        QScreen* guest = screens[0] == screen.screen() ? screens[1] : screens[0];
        EXPECT_EQ(d->geometry(), guest->geometry());
        screen.SelectCheck(51);
        EXPECT_EQ(d->lCheckNumber_NTR->text(), QStringLiteral("17"));
        EXPECT_EQ(d->lPaySumVal_NTR->text(), QStringLiteral("90.00"));
        // Showing again opens no second display.
        screen.FormShow();
        EXPECT_EQ(screen.findChildren<TfFRONT_SECOND_MONITOR*>().size(), 1);
        d->setGeometry(1400, 30, 1010, 700);
        QPointer<TfFRONT_SECOND_MONITOR> watched(d);
        screen.reject();
        EXPECT_FALSE(watched);
        EXPECT_FALSE(FrontCheck()->OnAfterRefreshChek());
        EXPECT_EQ(value("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = :WS and PARAM_NAME = 'SEC_MONITOR_LEFT'",
                        {id(kWs)})
                      .toInt(),
                  1400);
        screen.show();
        QApplication::processEvents();
        d = CustomerDisplayOf(&screen);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->geometry(), QRect(1400, 30, 1010, 700));
        screen.reject();
        EXPECT_EQ(CustomerDisplayOf(&screen), nullptr);
    }
    // One screen or the option off: the order screen opens none.
    option("FRONT_CHECK_WIN_SEC_MON", 0);
    {
        TfFRONT screen;
        screen.show();
        QApplication::processEvents();
        EXPECT_EQ(CustomerDisplayOf(&screen), nullptr);
        screen.reject();
    }
    CurrentSession().setEmployeeID(QVariant());
    setMainDialogs(nullptr);
}

}  // namespace
