// Table time on the order screen: the light of a table switched through a relay board
// behind a pseudo-terminal, speaking its frames byte for byte, around the timers the
// database bills; finished count-downs swept; payment held while a timer runs or a
// count-down is paused; the billing rules of the database at their boundaries.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/devices/serial/relay_board.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/tests/modal_of.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kTable = 82, kTariffGroup = 20,
                       kTariff = 2101, kGoods = 1101, kCheque = 811, kLine = 901;
constexpr int kPort = 5, kChannel = 3;

// A binary relay board: every complete 5-byte command gets the reply (nothing when empty).
SerialDevice::Responder board(const std::string& reply)
{
    return [reply](std::string& pending) {
        if (pending.size() < 5)
            return std::string();
        pending.clear();
        return reply;
    };
}
const std::string kOk("\x00\x0F\x00", 3);

std::string frame(bool on)
{
    return devices::RelayBinaryFrame(kChannel, on).toStdString();
}

class BilliardTest : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;
    SerialDevice relay{board(kOk)};
    std::unique_ptr<PortMap> ports;

    void SetUp() override
    {
        FrontFixture::SetUp();
        ports = std::make_unique<PortMap>();
        ports->map(kPort, relay.devicePath());
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        seatWaiter(kWaiter, kFolder, kSubdivision, "hall", kShift);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (10, 'Menu')");
        // Hours: the group's timer unit 3.
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, IS_ON_TIMER) values (:ID, 10, 'Tables', 3)",
             {id(kTariffGroup)});
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, 'Pool')", {id(kGoods)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GD)",
             {id(kTariff), id(kTariffGroup), id(kGoods)});
        exec("insert into DIC_TABLES_GRP (ID, NAME) values (81, 'billiards')");
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (:ID, 81, 'Table A')", {id(kTable)});
        exec("insert into CFG_BILLARD_DEVICES (ID, WS_ID, DEVICE_TYPE, COM_PORT_NUM) values (83, :WS, 0, :P)",
             {id(kWs), kPort});
        exec("insert into CFG_BILLARD_ASSIGN (ID, DEVICE_ID, TABLE_ID, CHANEL_NO, PRICE_LIST_ID) values (84, 83, :T, "
             ":C, :PL)",
             {id(kTable), kChannel, id(kTariff)});
        option("PRICE_LIST_ID", QStringLiteral("10"));
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, '811', "
             ":E, :S, :SH)",
             {id(kCheque), id(kFolder), id(kWaiter), id(kSubdivision), id(kShift)});
        // The table's hour line at 100 an hour, not started.
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, "
             "PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, B_TB_ID, B_ROUND_TO) values (:ID, :H, :G, 0, 100, 100, 0, 0, 0, "
             ":PG, :PL, :PL2, :T, 1)",
             {id(kLine), id(kCheque), id(kGoods), id(kTariffGroup), id(kTariff), id(kTariff), id(kTable)});
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        screen.reset();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        ports.reset();
        FrontFixture::TearDown();
    }
    void showCheque()
    {
        screen->show();
        QApplication::processEvents();
        screen->PaintChecks(kCheque);
        QApplication::processEvents();
    }
    int timers() { return value("select count(*) from JOR_CHECKS_TIMERS where CHECK_DT_ID = :D", {id(kLine)}).toInt(); }
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The error or warning a press shows, answered with OK.
    QString messageOf(QPushButton* b)
    {
        QString told;
        okNextMessage(told);
        b->click();
        QApplication::processEvents();
        return told;
    }
};

TEST_F(BilliardTest, StartSwitchesTheLightBeforeTheTimerAndStopBillsItAfterTheLightGoesOff)
{
    // A board that does not answer: the light is not known to be on, no timer starts.
    relay.setResponder(board(""));
    showCheque();
    ASSERT_TRUE(button("btStartTimer")->isVisible()) << "a table line that is not running";
    EXPECT_FALSE(button("btStopTimer")->isVisible());
    relay.clearReceived();
    const QString silence = messageOf(button("btStartTimer"));
    EXPECT_EQ(silence, QString::fromUtf8("Ответ не пришел"));
    EXPECT_EQ(relay.received(), frame(true)) << "the board was asked to switch on channel 3";
    EXPECT_EQ(timers(), 0) << "a relay error calls no procedure";

    relay.setResponder(board(kOk));
    relay.clearReceived();
    button("btStartTimer")->click();
    EXPECT_EQ(relay.received(), frame(true));
    EXPECT_EQ(timers(), 1);
    EXPECT_TRUE(value("select first 1 1 from JOR_CHECKS_TIMERS where CHECK_DT_ID = :D and OFF_TIME is null",
                      {id(kLine)}).isValid());
    EXPECT_TRUE(button("btStopTimer")->isVisible());
    EXPECT_FALSE(button("btStartTimer")->isVisible());

    // A running timer keeps the cheque from being paid.
    EXPECT_EQ(messageOf(button("bbbtPay")), GetMessageText(QStringLiteral("cantpaybtable")));

    // An hour and a half played: the stop switches the light off, then bills two started hours.
    exec("update JOR_CHECKS_TIMERS set ON_TIME = dateadd(-5400 second to current_timestamp) where CHECK_DT_ID = :D",
         {id(kLine)});
    relay.clearReceived();
    button("btStopTimer")->click();
    EXPECT_EQ(relay.received(), frame(false));
    EXPECT_FALSE(value("select first 1 1 from JOR_CHECKS_TIMERS where CHECK_DT_ID = :D and OFF_TIME is null",
                       {id(kLine)}).isValid());
    EXPECT_DOUBLE_EQ(value("select CNT from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), 2);
    EXPECT_DOUBLE_EQ(value("select SUM_ from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), 200);
    EXPECT_TRUE(button("btStartTimer")->isVisible());
    EXPECT_FALSE(ChequeHasRunningTimers(kCheque)) << "only stopped timers: the cheque may be paid";
}

// After the pre-cheque a table's time changes the bill: a waiter without
// CAN_MODIFY_AFTER_PREPRINT is told "precheckisprinted", no light goes on and no timer
// starts; given the right, the same press starts it.
TEST_F(BilliardTest, AfterThePreChequeATimerStartsOnlyWithTheRightToChangeTheCheque)
{
    exec("update JOR_CHECKS set PREPRINT_CNT = 1, PREPRINT_TIME = current_timestamp where ID = :ID", {id(kCheque)});
    const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
    }
    for (const int right : {0, 1}) {
        SCOPED_TRACE(right ? "with the right" : "without it");
        exec("update SEC_FRONT_PRIVILEGES set IS_FRONT_OPERATOR = 1, CAN_TIMER_ON_OFF = 1, CAN_MODIFY_AFTER_PREPRINT = "
             ":R "
             "where GROUP_ID = 3",
             {right});
        FireData().Init(ini);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setUserID(3);
        showCheque();
        ASSERT_TRUE(button("btStartTimer")->isVisible());
        relay.clearReceived();
        if (right) {
            button("btStartTimer")->click();
            EXPECT_EQ(relay.received(), frame(true));
            EXPECT_EQ(timers(), 1);
        } else {
            EXPECT_EQ(messageOf(button("btStartTimer")), GetMessageText(QStringLiteral("precheckisprinted")));
            EXPECT_EQ(relay.received(), std::string());
            EXPECT_EQ(timers(), 0);
        }
    }
}

TEST_F(BilliardTest, ARelayErrorAtTheStopLeavesTheTimerRunning)
{
    exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME) values (1, :D, current_timestamp)", {id(kLine)});
    showCheque();
    ASSERT_TRUE(button("btStopTimer")->isVisible());
    // The board refuses the command with its control error.
    relay.setResponder(board(std::string("\x00\x0F\x02", 3)));
    EXPECT_EQ(messageOf(button("btStopTimer")), QString::fromUtf8("02 ошибка управления"));
    EXPECT_TRUE(ChequeHasRunningTimers(kCheque)) << "no RECALC_BILLARD without the light off";
}

TEST_F(BilliardTest, ASweepTurnsOffFinishedCountDownsAndAPausedOneHoldsThePayment)
{
    // A count-down that ran out a minute ago, not yet marked.
    exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, OFF_TIME, IS_COUNT_DOWN, WAS_STOPED) values (1, :D, "
         "dateadd(-61 minute to current_timestamp), dateadd(-1 minute to current_timestamp), 1, 0)",
         {id(kLine)});
    relay.clearReceived();
    showCheque();
    // The showing runs the count-down check at once.
    EXPECT_EQ(relay.received(), frame(false));
    EXPECT_EQ(value("select WAS_STOPED from JOR_CHECKS_TIMERS where ID = 1").toInt(), 1);
    relay.clearReceived();
    screen->tDownTimerTimer();
    EXPECT_TRUE(relay.received().empty()) << "a marked count-down is not switched again";

    // A paused count-down: its buttons, and no payment.
    exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, OFF_TIME, IS_COUNT_DOWN, COUNT_DOWN_PAUSE, "
         "PAUSE_TIME) values (2, :D, current_timestamp, dateadd(30 minute to current_timestamp), 1, 1, "
         "current_timestamp)",
         {id(kLine)});
    screen->PaintChecks(kCheque);
    EXPECT_TRUE(button("btStopPause")->isVisible());
    EXPECT_TRUE(button("btStopCountDown")->isVisible());
    EXPECT_FALSE(button("btStopCountDown")->isEnabled()) << "a paused count-down is not counting";
    EXPECT_FALSE(button("btStartPause")->isVisible());
    EXPECT_EQ(messageOf(button("bbbtPay")), GetMessageText(QStringLiteral("cantpaybtable")));

    // Resumed: the light goes on first, then the count-down runs on.
    relay.clearReceived();
    button("btStopPause")->click();
    EXPECT_EQ(relay.received(), frame(true));
    EXPECT_EQ(value("select COUNT_DOWN_PAUSE from JOR_CHECKS_TIMERS where ID = 2").toInt(), 0);
    EXPECT_TRUE(button("btStartPause")->isVisible());
}

TEST_F(BilliardTest, AGoodsPressSweepsFinishedCountDownsOnlyOnAChequeWithATableLine)
{
    // A plain goods on the menu, and a second cheque with no table line.
    exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (21, 10, 'Drinks')");
    exec("insert into DIC_GOODS (ID, NAME) values (1102, 'Cola')");
    exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (2102, 21, 1102)");
    exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (5102, 2102, "
         "dateadd(-1 day to current_timestamp), 2, 1)");
    exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (812, :G, '812', "
         ":E, :S, :SH)",
         {id(kFolder), id(kWaiter), id(kSubdivision), id(kShift)});
    showCheque();
    screen->ShowCategory(21);
    const auto pressCola = [this] {
        for (TGoodsBtn* b : screen->goodsButtons())
            if (b->Goods_Name == QLatin1String("Cola"))
                return b->click();
        ADD_FAILURE() << "no Cola button";
    };
    const auto runOut = [this](int timer) {
        exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, OFF_TIME, IS_COUNT_DOWN, WAS_STOPED) values "
             "(:ID, "
             ":D, dateadd(-61 minute to current_timestamp), dateadd(-1 minute to current_timestamp), 1, 0)",
             {timer, id(kLine)});
    };
    const auto stopped = [this](int timer) {
        return value("select WAS_STOPED from JOR_CHECKS_TIMERS where ID = :ID", {timer}).toInt();
    };

    // On the cheque without a table line the press stores its line and sweeps nothing.
    screen->SelectCheck(812);
    runOut(1);
    relay.clearReceived();
    pressCola();
    QApplication::processEvents();
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = 812").toInt(), 1);
    EXPECT_EQ(stopped(1), 0);
    EXPECT_TRUE(relay.received().empty());
    // The periodic sweep still turns that count-down off.
    screen->tDownTimerTimer();
    EXPECT_EQ(relay.received(), frame(false));
    EXPECT_EQ(stopped(1), 1);

    // On the table's cheque the press sweeps as before.
    screen->SelectCheck(kCheque);
    runOut(2);
    relay.clearReceived();
    pressCola();
    QApplication::processEvents();
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(kCheque)}).toInt(), 2);
    EXPECT_EQ(stopped(2), 1);
    EXPECT_EQ(relay.received(), frame(false));
}

TEST_F(BilliardTest, ACountDownBoughtForASumRunsForTheWholeUnitsItPays)
{
    showCheque();
    screen->popupCountDownModes = [](QMenu* menu) { return menu->actions().value(1); };  // "on sum"
    onModalOf<TfNUM_PAD>([](TfNUM_PAD* pad) {
        for (int d : {2, 5, 0})
            pad->btDigits[d]->click();
        pad->btOk->click();
    });
    relay.clearReceived();
    button("btStartCountDown")->click();
    EXPECT_EQ(relay.received(), frame(true));
    // 250 at 100 an hour pays two whole hours.
    EXPECT_DOUBLE_EQ(value("select CNT from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), 2);
    EXPECT_NEAR(value("select datediff(second from ON_TIME to OFF_TIME) from JOR_CHECKS_TIMERS where CHECK_DT_ID = :D",
                      {id(kLine)}).toDouble(), 7200, 1);
    EXPECT_TRUE(button("btStartPause")->isVisible());
    EXPECT_TRUE(button("btStopCountDown")->isEnabled());

    // A value of 0 switches nothing and writes no timer.
    exec("delete from JOR_CHECKS_TIMERS");
    screen->PaintChecks(kCheque);
    onModalOf<TfNUM_PAD>([](TfNUM_PAD* pad) {
        pad->btDigits[0]->click();
        pad->btOk->click();
    });
    relay.clearReceived();
    button("btStartCountDown")->click();
    EXPECT_TRUE(relay.received().empty());
    EXPECT_EQ(timers(), 0);
}

TEST_F(BilliardTest, TimersLeaveTheDatabaseAloneWhileItIsDisconnected)
{
    showCheque();
    screen->lTime->setText(QStringLiteral("--:--"));
    // The program's main connection is down (not open).
    fbsql::Connection down{db.embeddedParams()};
    setMainConnection(&down);
    ASSERT_FALSE(TfFRONT::DatabaseConnected());
    EXPECT_NO_THROW(screen->tTimeTimer());
    EXPECT_NO_THROW(screen->tAutoCheckrefreshTimer());
    EXPECT_NO_THROW(screen->tDownTimerTimer());
    EXPECT_NO_THROW(screen->tFrontCookCheckTimer());
    EXPECT_NO_THROW(screen->tZididuTimer());
    EXPECT_NO_THROW(screen->SetTimerButtons());
    EXPECT_EQ(screen->lTime->text(), QStringLiteral("--:--"));
    setMainConnection(&conn);
    screen->tTimeTimer();
    EXPECT_NE(screen->lTime->text(), QStringLiteral("--:--")) << "the clock comes back with the database";
}

// The database's billing of an hour tariff of 100 at its boundaries: a started hour counts
// whole, a minimum of units, and a package of prepaid hours used up during the session.
TEST_F(BilliardTest, TheHourTariffIsBilledByTheStartedHourLessThePackage)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (31, 'Ivan')");
    struct Case {
        int seconds;
        int minUnits;
        double package;  // prepaid hours of the client, -1 none
        double cnt, sum, discount, packageLeft;
    };
    const Case cases[] = {
        {1, 0, -1, 1, 100, 0, -1},        // a second starts the first hour
        {3599, 0, -1, 1, 100, 0, -1},     // a second short of the hour (an exact hour would race the clock)
        {3601, 0, -1, 2, 200, 0, -1},     // a second more starts the next
        {600, 2, -1, 2, 200, 0, -1},      // the group's minimum of two hours
        {5400, 0, 1, 2, 100, 100, 0},     // the package is used up mid-session
        {5400, 0, 3, 2, 0, 200, 1},       // the package covers it all
        {5400, 0, 0.5, 2, 200, 0, 0.5},   // less than a unit covers nothing
    };
    for (const Case& c : cases) {
        exec("delete from JOR_CHECKS_TIMERS");
        exec("delete from JOR_CLIENT_AVALIB_SERV");
        exec("update DIC_PRICE_LIST_GRP set TIMER_ROUND_CNT = :M where ID = :G", {c.minUnits, id(kTariffGroup)});
        exec("update JOR_CHECKS set CLIENT_ID = :C where ID = :H",
             {c.package >= 0 ? id(31) : QVariant(), id(kCheque)});
        if (c.package >= 0)
            exec("insert into JOR_CLIENT_AVALIB_SERV (ID, CLIENT_ID, GOODS_ID, CNT) values (1, 31, :G, :N)",
                 {id(kGoods), c.package});
        exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, IS_COUNT_DOWN) values (1, :D, "
             "dateadd(:S second to current_timestamp), 0)",
             {id(kLine), -c.seconds});
        SqlExecProcedure(QStringLiteral("RECALC_BILLARD"), {id(kCheque), id(kTable), id(kTariffGroup), 1});
        const QString label = QStringLiteral("%1 s, min %2, package %3").arg(c.seconds).arg(c.minUnits).arg(c.package);
        EXPECT_DOUBLE_EQ(value("select CNT from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), c.cnt)
            << label.toStdString();
        EXPECT_DOUBLE_EQ(value("select SUM_ from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), c.sum)
            << label.toStdString();
        EXPECT_DOUBLE_EQ(value("select DISCOUNT_SUM from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), c.discount)
            << label.toStdString();
        if (c.packageLeft >= 0) {
            EXPECT_DOUBLE_EQ(value("select CNT from JOR_CLIENT_AVALIB_SERV where ID = 1").toDouble(), c.packageLeft)
                << label.toStdString();
        }
    }
}

}  // namespace

namespace {

// The count cell of the first line, pressed as a waiter presses it.
void pressCount(TfFRONT& screen)
{
    TUDBGrid* grid = screen.dbgCheck;
    int column = -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->fieldNameOfColumn(c).compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0)
            column = c;
    ASSERT_GE(column, 0);
    const QModelIndex cell = grid->model()->index(0, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QApplication::processEvents();
}

} // namespace

// The background refresh runs every AUTO_REFRESH_CHECK_IDLE seconds, never at an interval of
// 0 (a window timer of 0 fires at every idle turn); a touch on the count of a running table
// bills it at once with the refresh held, also while the database's refusal is shown, and
// gives the refresh back afterwards.
TEST_F(BilliardTest, ATouchOnARunningTablesCountBillsItNowWithTheRefreshHeld)
{
    option("AUTO_REFRESH_CHECK", 1);
    option("AUTO_REFRESH_CHECK_IDLE", 0);
    showCheque();
    EXPECT_FALSE(screen->tAutoCheckrefresh->isActive()) << "an interval of 0 does not run";
    screen->hide();
    option("AUTO_REFRESH_CHECK_IDLE", 60);
    showCheque();
    ASSERT_TRUE(screen->tAutoCheckrefresh->isActive());
    EXPECT_EQ(screen->tAutoCheckrefresh->interval(), 60000);

    button("btStartTimer")->click();
    QApplication::processEvents();
    ASSERT_EQ(timers(), 1);
    ASSERT_TRUE(button("btStopTimer")->isVisible());
    exec("update JOR_CHECKS_TIMERS set ON_TIME = dateadd(-90 minute to current_timestamp) where CHECK_DT_ID = :D",
         {id(kLine)});
    pressCount(*screen);
    EXPECT_DOUBLE_EQ(value("select SUM_ from JOR_CHECKS_DT where ID = :D", {id(kLine)}).toDouble(), 200)
        << "an hour and a half bills two started hours at 100";
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_TIMERS where CHECK_DT_ID = :D and OFF_TIME is null", {id(kLine)})
                  .toInt(),
              1)
        << "the table keeps running";
    EXPECT_TRUE(screen->tAutoCheckrefresh->isActive());

    // The database refuses the billing: the message shows while the refresh is held.
    exec("create exception TEST_REFUSED 'the billing is refused'");
    exec("create trigger TEST_REFUSE_BILLING for JOR_CHECKS_DT before update as begin exception TEST_REFUSED; end");
    bool heldWhileShown = false;
    QString told;
    onModalOf<QDialog>(
        [&](QDialog* box) {
            heldWhileShown = !screen->tAutoCheckrefresh->isActive();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message")))
                told = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        },
        true);
    pressCount(*screen);
    EXPECT_FALSE(told.isEmpty());
    EXPECT_TRUE(heldWhileShown);
    EXPECT_TRUE(screen->tAutoCheckrefresh->isActive()) << "given back after the error";
}
