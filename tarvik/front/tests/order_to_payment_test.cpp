// A whole restaurant sale through the windows: the waiter's order screen makes the cheque,
// adds goods, sends them to the kitchen and prints the pre-cheque; the cashier pays in the
// payment window. On a database built from db/ with FP81 devices and the JSON bank
// terminal on their emulators and a private CUPS server for the kitchen and the
// pre-cheque; windows offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_lock.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/cups_sink.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace tarvik;
using namespace tarvik::test;
using emulators::JsonTerminalEmulator;

namespace {

// Runs the action once on the first modal window of class T that comes up; each has a
// timer of its own, so a window that opens inside another one's action is answered too.
template <class T>
QTimer* onModalOf(std::function<void(T*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
    return timer;
}

constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kKitchen = 7101, kRoot = 10,
                       kPizza = 501, kDrinks = 502;

class OrderToPayment : public TerminalFixture {
protected:
    TUDBDialogs dlg;
    JsonTerminalEmulator emu;
    QTemporaryDir settings;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        TerminalFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        MainGridFrameSources().wsOptions = options.get();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(kWaiter));
        FrontSubdivisionID() = kSubdivision;
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (:ID, 'Olena')", {id(kWaiter)});
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (:ID, 'cheques')", {id(kFolder)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'hall')", {id(kSubdivision)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'kitchen')", {id(kKitchen)});
        exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (:ID, :S)", {id(kShift), id(kSubdivision)});
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            option(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        // Two responsibility centres, each printing on its own device; pizza is cooked.
        terminal(4, emu.port());
        centre(kPizza, 1);
        centre(kDrinks, 2);
        addDevice(61, fiscal::ftMiniFP81, 7);
        addDevice(62, fiscal::ftMiniFP81, 8);
        exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 61 where CENTER_RESP_ID = :C", {id(kPizza)});
        exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 62 where CENTER_RESP_ID = :C", {id(kDrinks)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kRoot)});
        exec("update DIC_PRICE_LIST_GRP set PARENT_ID = :R, NAME = 'Pizza', SUBDIVISION_ID = :S, PRINT_SUBDIVISION_ID = "
             ":K where ID = :ID",
             {id(kRoot), id(kSubdivision), id(kKitchen), id(kPizza)});
        exec("update DIC_PRICE_LIST_GRP set PARENT_ID = :R, NAME = 'Drinks' where ID = :ID", {id(kRoot), id(kDrinks)});
        priced(1001, kPizza, "Margherita", 20);
        priced(1101, kDrinks, "Cola", 4);
        exec("insert into DIC_COOK_STATUSES (ID, NAME) values (3, 'cooking')");
        exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, SUBDIVISION_ID) values (1, :WS, "
             "2, 2, 'kitchen', :K)",
             {id(kWs), id(kKitchen)});
        exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (2, :WS, 1, 3, "
             "'precheque')",
             {id(kWs)});
        option(QStringLiteral("PRICE_LIST_ID"), QString::number(kRoot));
        option(QStringLiteral("DEF_PATH_CHECKS"), QString::number(kFolder));
        option(QStringLiteral("MAX_EMPTY_CHEQUES"), 2);
        option(QStringLiteral("DEFAULT_COOK_STATUS"), 3);
        option(QStringLiteral("DEF_PAY_TYPE"), 0);
        option(QStringLiteral("FRONT_SHOW_CHANGE"), 1);
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        screen.reset();
        // The payment window reads through this test's connection: the next test makes its own.
        if (FrontPaymentExists())
            delete &FrontPayment();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        TerminalFixture::TearDown();
    }
    void priced(std::int64_t goods, std::int64_t group, const char* name, double price)
    {
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(goods), QString::fromLatin1(name)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GD)",
             {id(goods + 1000), id(group), id(goods)});
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (:ID, :HD, "
             "dateadd(-1 day to current_timestamp), :P, 1)",
             {id(goods + 5000), id(goods + 1000), price});
    }
    void press(std::int64_t group, const char* name)
    {
        screen->ShowCategory(group);
        for (TGoodsBtn* b : screen->goodsButtons())
            if (b->Goods_Name == QLatin1String(name)) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no goods button " << name;
    }
    int purchases()
    {
        int n = 0;
        for (const QString& r : emu.requests())
            n += r.contains(QLatin1String("Purchase")) ? 1 : 0;
        return n;
    }
    int docs(const char* journal, std::int64_t cheque, int state)
    {
        return value((QStringLiteral("select count(distinct H.ID) from ") + journal + QStringLiteral(" H join ") + journal +
                      QStringLiteral("_DT D on D.HD_ID = H.ID where D.DOC_ID = :C and D.DOC_TYPE = 0 and H.DOC_STATE = :S"))
                         .toUtf8()
                         .constData(),
                     {id(cheque), state})
            .toInt();
    }
};

// The guards of the commands: a held cheque, a running timer, the empty-cheque limit.
TEST_F(OrderToPayment, CommandsStopOnATimerAHeldChequeAndTheEmptyChequeLimit)
{
    screen->pChecks->setFixedWidth(3 * 185);
    screen->show();
    QApplication::processEvents();
    option(QStringLiteral("CONFIRM_ON_TWO_EMPTY_CHEQUES"), 1);
    screen->btNewExecute();
    const std::int64_t first = FrontCheck()->ID();
    ASSERT_GT(first, 0);
    {
        ModalScript script;
        script.then([&](QWidget* m) {
            auto* label = m->findChild<QLabel*>(QStringLiteral("Message"));
            EXPECT_TRUE(label && label->text().startsWith(QLatin1String("emptyconfirm"))) << "asked with one empty cheque";
            m->findChild<QPushButton*>(QStringLiteral("Yes"))->click();
        });
        screen->btNewExecute();
        EXPECT_TRUE(script.done());
    }
    const std::int64_t second = FrontCheck()->ID();
    EXPECT_NE(second, first);
    {
        ModalScript script;
        script.okMessage();
        screen->btNewExecute();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_TRUE(script.messages[0].startsWith(QLatin1String("maxemptylimit"))) << script.messages[0].toStdString();
        EXPECT_EQ(FrontCheck()->ID(), second) << "no third empty cheque";
    }

    // A running table timer: no payment, no deletion.
    press(kPizza, "Margherita");
    exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID) select 1, max(ID) from JOR_CHECKS_DT where HD_ID = :C",
         {id(second)});
    {
        ModalScript script;
        script.okMessage();
        screen->btPayExecute();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.messages, QStringList({"cantpaybtable"}));
    }
    screen->btDelCheckClick();
    EXPECT_EQ(value("select count(*) from JOR_CHECKS where ID = :C", {id(second)}).toInt(), 1);
    exec("update JOR_CHECKS_TIMERS set OFF_TIME = dateadd(-1 minute to current_timestamp)");
    exec("update JOR_CHECKS_TIMERS set COUNT_DOWN_PAUSE = 1");
    {
        ModalScript script;
        script.okMessage();
        screen->btPayExecute();
        EXPECT_EQ(script.messages, QStringList({"cantpaybtable"})) << "a paused count-down";
    }
    exec("delete from JOR_CHECKS_TIMERS");

    // Another workstation holds the cheque.
    {
        fbsql::Connection other{db.embeddedParams()};
        other.open();
        ASSERT_TRUE(TakeCheque(other, second));
        for (auto run : {&TfFRONT::btPayExecute, &TfFRONT::btOrderExecute, &TfFRONT::bbtPreCheckClick}) {
            ModalScript script;
            script.okMessage();
            (screen.get()->*run)();
            EXPECT_EQ(script.messages, QStringList({"checkiswsbusy"}));
        }
        FreeCheque(other, second);
    }

    // Deleting the whole cheque, confirmed.
    {
        ModalScript script;
        script.then([](QWidget* m) { m->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
        screen->btDelCheckClick();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(value("select count(*) from JOR_CHECKS where ID = :C", {id(second)}).toInt(), 0);
    EXPECT_EQ(FrontCheck()->ID() == second, false);
    screen->hide();
}

}  // namespace
