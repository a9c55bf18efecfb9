// A whole restaurant sale through the windows: the waiter's order screen makes the cheque,
// adds goods, sends them to the kitchen and prints the pre-cheque; the cashier pays in the
// payment window. On a database built from db/ with FP81 devices and the JSON bank
// terminal on their emulators and a private CUPS server for the kitchen and the
// pre-cheque; windows offscreen.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_lock.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/emulators/automation_fp/mini_fp01_emulator.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/cups_sink.h"
#include "test/support/deadline.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The start-up caches (texts, rights, stored SQL) read from the database embedded, as
// the program's start does.
bool LoadStartupCaches(const TempDatabase& db, const QString& dir)
{
    const QString ini = QDir(dir).filePath(QStringLiteral("startup.ini"));
    // WriteOnly truncates the file, so a second call replaces the first ini. A test may therefore
    // change rows in the database and call this again to have the caches read anew, as the
    // deletion test does for its rights.
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
    // Closing flushes the buffered text; Init opens the file by its path and would otherwise
    // possibly find it still empty.
    f.close();
    FireData().Init(ini);
    return true;
}

// kPizza and kDrinks do double duty: the same number is the ID of a price list group and the
// CENTER_RESP_ID of the centre that group belongs to. Changing one of them moves both.
constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kKitchen = 7101, kRoot = 10,
                       kPizza = 501, kDrinks = 502;

// Seeds a small hall with two goods, two centres and two fiscal devices, then builds the order
// screen on top of it. The tests drive the screen through its command methods and use press(),
// purchases() and docs() to act on it and to read back what the sale left in the terminal emulator
// and the journals.
class OrderToPayment : public TerminalFixture {
protected:
    // Installed as the program's main dialogs by address in SetUp, so TearDown has to take it out
    // again before the fixture dies.
    TUDBDialogs dlg;
    JsonTerminalEmulator emu;
    QTemporaryDir settings;
    // Held by pointer because the window must be built after the rows and options are in place and
    // destroyed before the base fixture is taken down.
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        TerminalFixture::SetUp();
        // User-scope ini settings go to a temporary folder, so a run neither reads nor changes the
        // settings of whoever runs the tests, and each test starts without saved ones.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        MainGridFrameSources().wsOptions = options.get();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        // The billiard log test expects this number back: its line begins with EmployeeID=77.
        CurrentSession().setEmployeeID(id(kWaiter));
        FrontSubdivisionID() = kSubdivision;
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (:ID, 'Olena')", {id(kWaiter)});
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (:ID, 'cheques')", {id(kFolder)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'hall')", {id(kSubdivision)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'kitchen')", {id(kKitchen)});
        exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (:ID, :S)", {id(kShift), id(kSubdivision)});
        // Each pay journal gets a folder with ID 1 and a DEF_PATH_ option that points to it, for
        // example JOR_CASH_GRP and DEF_PATH_CASH. "Update or insert" keeps the statement working
        // when a folder 1 is already there, where a plain insert would break the key.
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            option(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        // Two responsibility centres, each printing on its own device; pizza is cooked.
        terminal(4, emu.port());
        centre(kPizza, 1);
        centre(kDrinks, 2);
        // The last argument is the COM number by which the sale test finds the emulator again:
        // device 61 answers on 7 and device 62 on 8.
        addDevice(61, fiscal::ftMiniFP81, 7);
        addDevice(62, fiscal::ftMiniFP81, 8);
        // This link splits a mixed cheque: the pizza centre prints on device 61 and the drinks
        // centre on 62, so a cheque with both goods gives one receipt on each.
        exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 61 where CENTER_RESP_ID = :C", {id(kPizza)});
        exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 62 where CENTER_RESP_ID = :C", {id(kDrinks)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kRoot)});
        // The group rows must exist by now, as an update of a missing row would change nothing and
        // raise no error. Pizza gets a print subdivision, the kitchen; the drinks group below gets
        // none, which is why the sale test expects one line being cooked on a cheque with pizza
        // and cola.
        exec("update DIC_PRICE_LIST_GRP set PARENT_ID = :R, NAME = 'Pizza', SUBDIVISION_ID = :S, PRINT_SUBDIVISION_ID = "
             ":K where ID = :ID",
             {id(kRoot), id(kSubdivision), id(kKitchen), id(kPizza)});
        exec("update DIC_PRICE_LIST_GRP set PARENT_ID = :R, NAME = 'Drinks' where ID = :ID", {id(kRoot), id(kDrinks)});
        // The totals in the tests rest on these prices: a pizza alone makes 20, pizza with cola
        // makes 24.
        priced(1001, kPizza, "Margherita", 20);
        priced(1101, kDrinks, "Cola", 4);
        exec("insert into DIC_COOK_STATUSES (ID, NAME) values (3, 'cooking')");
        // Two print settings for the workstation: the one tied to the kitchen subdivision names
        // the queue "kitchen", the one below has no subdivision and names "precheque". The names
        // must match the queues the tests give to CupsSink, or the wait for a job finds nothing.
        exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, SUBDIVISION_ID) values (1, :WS, "
             "2, 2, 'kitchen', :K)",
             {id(kWs), id(kKitchen)});
        exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (2, :WS, 1, 3, "
             "'precheque')",
             {id(kWs)});
        option(QStringLiteral("PRICE_LIST_ID"), QString::number(kRoot));
        option(QStringLiteral("DEF_PATH_CHECKS"), QString::number(kFolder));
        // The guard test counts on this limit: with one empty cheque the next is asked about, with
        // two it is refused.
        option(QStringLiteral("MAX_EMPTY_CHEQUES"), 2);
        // Must be the ID of the DIC_COOK_STATUSES row above; the sale test looks for status 3 on
        // the ordered line.
        option(QStringLiteral("DEFAULT_COOK_STATUS"), 3);
        option(QStringLiteral("DEF_PAY_TYPE"), 0);
        option(QStringLiteral("FRONT_SHOW_CHANGE"), 1);
        // The screen comes last, so that whatever it reads while it is built already finds the
        // rows, the options and the session.
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        // The screen goes first, while the connection, the options and the dialogs it works with
        // are still alive.
        screen.reset();
        // The payment window reads through this test's connection: the next test makes its own.
        if (FrontPaymentExists())
            delete &FrontPayment();
        // The current cheque is shared state that outlives the fixture. Setting it to 0 keeps the
        // next test from starting on a cheque ID of this test's database.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        // Both globals hold plain pointers to things this fixture owns; left in place they would
        // dangle once it is destroyed.
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        TerminalFixture::TearDown();
    }
    // Adds one sellable article as three linked rows whose IDs are derived from the goods ID:
    // goods 1001 gets price list row 2001 and price row 6001. The price starts a day ago, so it is
    // already in force when the button is pressed. New goods IDs must keep the derived IDs unique
    // within each table.
    void priced(std::int64_t goods, std::int64_t group, const char* name, double price)
    {
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(goods), QString::fromLatin1(name)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GD)",
             {id(goods + 1000), id(group), id(goods)});
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (:ID, :HD, "
             "dateadd(-1 day to current_timestamp), :P, 1)",
             {id(goods + 5000), id(goods + 1000), price});
    }
    // Opens the group first, because the goods buttons are those of the category on show, then
    // clicks the first one with that name. It returns straight after the click and so does not go
    // on through the buttons once the screen has reacted. A missing button is recorded as a
    // failure but does not stop the test.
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
    // Counts over the emulator's whole request list, so a test that makes several sales has to
    // compare with the count taken before each one.
    int purchases()
    {
        int n = 0;
        for (const QString& r : emu.requests())
            n += r.contains(QLatin1String("Purchase")) ? 1 : 0;
        return n;
    }
    // Counts the documents of one pay journal that refer to the cheque and are in the given state;
    // the sale test reads 0 as open and 1 as posted. The journal name is joined into the text
    // because SQL cannot bind a table name, and "distinct" keeps a document with two lines for the
    // cheque from counting twice.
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

// The must-show sale: cash with change and a card the terminal approves on a one-centre
// cheque, then a cheque of two centres paid in cash, with one fiscal receipt per centre.
TEST_F(OrderToPayment, AWaitersOrderIsPaidAndClosedWithOneReceiptPerCentreAndTheChangeShown)
{
    TestDeadline deadline(std::chrono::seconds(120), "the whole sale");
    // The queues must exist before the order and the pre-cheque are sent, hence the sink is
    // started ahead of the first command.
    CupsSink sink({QStringLiteral("kitchen"), QStringLiteral("precheque")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    Fp81Emulator& pizzaDevice = emulatorOnCom(7);
    Fp81Emulator& drinksDevice = emulatorOnCom(8);
    // The shift's float: a device gives change only from the cash it holds.
    pizzaDevice.setCashInDrawer(10000);
    drinksDevice.setCashInDrawer(10000);
    screen->pChecks->setFixedWidth(3 * 185);
    screen->show();
    QApplication::processEvents();

    // First sale: total 20, card 15, so the cash part is 5; 10 is handed over and 5 comes back,
    // with one receipt on the pizza device. Second sale: total 24 in cash, 30 handed over, 6 back,
    // with one receipt on each device.
    const struct Sale {
        bool withCola;
        double card;      // on the terminal; the rest is cash
        double received;  // the cash handed over
        int pizzaReceipts, drinksReceipts;
    } sales[] = {{false, 15, 10, 1, 0}, {true, 0, 30, 1, 1}};
    int kitchenJobs = 0, precheques = 0;
    for (const Sale& s : sales) {
        SCOPED_TRACE(s.withCola ? "two centres" : "cash and card");
        // The emulators keep the receipts of the earlier sale, so the checks below compare growth
        // and not absolute counts.
        const int pizzaBefore = int(pizzaDevice.closedReceipts().size());
        const int drinksBefore = int(drinksDevice.closedReceipts().size());
        const int purchasesBefore = purchases();

        screen->btNewExecute();
        const std::int64_t cheque = FrontCheck()->ID();
        ASSERT_GT(cheque, 0);
        press(kPizza, "Margherita");
        if (s.withCola)
            press(kDrinks, "Cola");
        const double total = s.withCola ? 24 : 20;
        ASSERT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = :C", {id(cheque)}).toInt(), s.withCola ? 2 : 1);

        screen->btOrderExecute();
        // The job counter runs on across both sales, as the queue's jobs add up: the first sale
        // waits for 1 job, the second for 2.
        EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), ++kitchenJobs).size(), kitchenJobs) << sink.log().toStdString();
        EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT_COOK_STATES K join JOR_CHECKS_DT D on D.ID = K.CHECK_DT_ID "
                        "where D.HD_ID = :C and K.STATUS_ID = 3",
                        {id(cheque)})
                      .toInt(),
                  1)
            << "the cola goes to no kitchen setting: only the pizza is being cooked";
        EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = :C and PRINT_SUBDIVISION_ID = :K and "
                        "ORDER_TIME is null",
                        {id(cheque), id(kKitchen)})
                      .toInt(),
                  0)
            << "the kitchen's lines are ordered";

        screen->bbtPreCheckClick();
        EXPECT_EQ(sink.waitForJobs(QStringLiteral("precheque"), ++precheques).size(), precheques);
        EXPECT_EQ(value("select PREPRINT_CNT from JOR_CHECKS where ID = :C", {id(cheque)}).toInt(), 1);

        // The cashier: the card part, the fiscal print, the press; the cash handed over;
        // the change. Each window has a timer of its own, and the press runs after the
        // payment window's answer has returned, so the cash pad that comes up inside the
        // press is answered too.
        QString change;
        // These flags are set inside the window handlers and checked after the payment. Without
        // them a window that did not appear would skip its checks unnoticed.
        bool busyDuringPayment = false;
        bool paymentShown = false;
        // The three handlers must be in place before btPayExecute, which does not return until the
        // modal windows are answered. QPointer turns null if the timer is already destroyed, so
        // the later delete is harmless in both cases.
        QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            paymentShown = true;
            // Has to be read in here, while the payment window is open: after the payment the same
            // column is expected to be 0 again.
            busyDuringPayment =
                value("select IS_BUSY_HID from JOR_CHECKS where ID = :C", {id(cheque)}).toLongLong() != 0;
            EXPECT_DOUBLE_EQ(w->CashSum, total) << "the whole rest on the default cash";
            if (s.card > 0) {
                // The whole total already stands on cash, so it is cleared before the split is
                // entered. In the first sale that gives 5 in cash and 15 on the card, which
                // together make the 20 due.
                w->ClearPay(ptAll);
                w->AddPay(ptCash, {}, total - s.card);
                w->AddPay(ptCard, {}, s.card);
            }
            w->chbISFiscal->setChecked(true);
            SetFiscalDeviceBoxesChecked(w->fpDevices, true);
            QTimer::singleShot(0, w->bbtPrintCheck, &QAbstractButton::click);
        });
        bool padShown = false;
        QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([&](TfNUM_PAD* p) {
            padShown = true;
            // Typed digit by digit on the pad's own buttons. This works for whole amounts: 10.0
            // becomes "10", while a decimal point would have no digit value and give the index -1.
            for (const QChar digit : QString::number(s.received))
                p->btDigits[digit.digitValue()]->click();
            p->btOk->click();
        });
        bool changeWindowShown = false;
        QPointer<QTimer> changeShown = onModalOf<TfFRONT_CHANGE>([&](TfFRONT_CHANGE* c) {
            changeWindowShown = true;
            change = c->lDBChange->text();
            c->btOk->click();
        });
        screen->btPayExecute();
        EXPECT_TRUE(paymentShown);
        EXPECT_TRUE(padShown && changeWindowShown)
            << "the cash pad and the change window came up; " << top.shown.join("; ").toStdString() << " / "
            << op.shown.join("; ").toStdString();
        // The handlers hold references to variables of this pass of the loop. One whose window did
        // not appear must be removed before they go out of scope, or it could answer a window of
        // the next sale with dead variables.
        delete payment.data();
        delete pad.data();
        delete changeShown.data();
        EXPECT_TRUE(busyDuringPayment) << "the cheque is held for this workstation while it is paid";

        // The cash due, not the cash handed over: 5 in the first sale and 24 in the second. The
        // change is reckoned from it.
        const double cash = total - s.card;
        TParams row;
        SqlSelectRow(QStringLiteral("select DOC_STATE, PRINT_CNT, CASH_SUM, CHANGE_SUM, IS_BUSY_HID from JOR_CHECKS where ID "
                                    "= :ID"),
                     {id(cheque)}, row);
        EXPECT_EQ(row.value(0).toInt(), 1);
        EXPECT_EQ(row.value(1).toInt(), 1);
        // CASH_SUM keeps what the guest handed over and CHANGE_SUM what went back, so the first
        // sale stores 10 and 5 although the cash part of the cheque is 5.
        EXPECT_EQ(fiscal::moneyValue(row.value(2)), units(s.received));
        EXPECT_EQ(fiscal::moneyValue(row.value(3)), units(s.received - cash));
        EXPECT_EQ(row.value(4).toLongLong(), 0) << "the lock is free again";
        EXPECT_EQ(change, QString::number(s.received - cash, 'f', 2));
        EXPECT_EQ(purchases(), purchasesBefore + (s.card > 0 ? 1 : 0)) << "the card charged once";
        EXPECT_EQ(int(pizzaDevice.closedReceipts().size()), pizzaBefore + s.pizzaReceipts);
        EXPECT_EQ(int(drinksDevice.closedReceipts().size()), drinksBefore + s.drinksReceipts);
        // Each centre's receipt holds only its own goods.
        if (int(pizzaDevice.closedReceipts().size()) > pizzaBefore) {
            // 20.00 in kopecks, the full price of the pizza in both sales: splitting the payment
            // between cash and card does not split the receipt. The condition above makes sure
            // that back() is a receipt of this sale.
            EXPECT_EQ(pizzaDevice.closedReceipts().back().totalKopecks, 2000);
        }
        if (int(drinksDevice.closedReceipts().size()) > drinksBefore) {
            EXPECT_EQ(drinksDevice.closedReceipts().back().totalKopecks, 400);
        }
        EXPECT_EQ(docs("JOR_CASH", cheque, 0) + docs("JOR_CARD", cheque, 0), 0) << "no open pay document stays";
        // The mixed cheque is paid in cash once, yet leaves two posted cash documents, one for
        // each centre.
        EXPECT_EQ(docs("JOR_CASH", cheque, 1), s.withCola ? 2 : 1) << "cash posted per centre";
        EXPECT_EQ(docs("JOR_CARD", cheque, 1), s.card > 0 ? 1 : 0);
    }
    screen->hide();
}

// The pay command writes "pay check" and an empty line to the billiard event log, with
// the cashier, the cheque and its current line, only while the workstation keeps that log.
// Delete on a line the kitchen has: the line stays and the waiter reads how it is
// cancelled (by a refusal) or, without the right to refuse, who can; a line not sent yet
// is deleted.
TEST_F(OrderToPayment, DeleteOnAnOrderedLineTellsHowItIsCancelledAndKeepsIt)
{
    CupsSink sink({QStringLiteral("kitchen"), QStringLiteral("precheque")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    // The session's user (of the administrators' group) with the rights the front reads.
    const auto rights = [&](int refuse) {
        // The rights are read from the start-up caches, so changing the table is not enough; the
        // caches are loaded again right after. Apart from the right to refuse, the other rights
        // stay at 1, so the two passes differ in this table by that one column.
        exec("update SEC_FRONT_PRIVILEGES set CAN_PRINT_REFUSE = :R, IS_FRONT_OPERATOR = 1, CAN_DEL_RECORD = 1, "
             "CAN_ADD_CHEQUE = 1, CAN_PRINT_ORDER = 1 where GROUP_ID = 1",
             {refuse});
        ASSERT_TRUE(LoadStartupCaches(db, settings.path()));
    };
    rights(1);
    screen->show();
    QApplication::processEvents();
    screen->btNewExecute();
    const std::int64_t cheque = FrontCheck()->ID();
    press(kPizza, "Margherita");
    screen->btOrderExecute();
    ASSERT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    // Added after the order went out, so the cheque now holds one line the kitchen has and one it
    // does not.
    press(kDrinks, "Cola");
    const auto lines = [&] { return value("select count(*) from JOR_CHECKS_DT where HD_ID = :C", {id(cheque)}).toInt(); };
    ASSERT_EQ(lines(), 2);
    // Delete works on the current line. After the press of the cola the position has to be set to
    // the pizza explicitly, and the same is done before each later deletion.
    ASSERT_TRUE(screen->lines()->locate(QStringLiteral("GOODS_NAME"), {QStringLiteral("Margherita")}));
    {
        // The script has to exist before the trigger, as the message is modal and blocks inside
        // it. The braces end this script before the next part begins.
        ModalScript script;
        script.okMessage();
        screen->btDel->trigger();
        EXPECT_EQ(script.messages, QStringList{dlg.GetMessage(QStringLiteral("orderedlinerefuse"))});
    }
    EXPECT_EQ(lines(), 2) << "the ordered line stays";
    // Without the right to refuse the message says who can.
    CurrentSession().setIsAdmin(false);
    rights(0);
    ASSERT_TRUE(screen->lines()->locate(QStringLiteral("GOODS_NAME"), {QStringLiteral("Margherita")}));
    {
        ModalScript script;
        script.okMessage();
        screen->btDel->trigger();
        EXPECT_EQ(script.messages, QStringList{dlg.GetMessage(QStringLiteral("orderedlinenoright"))});
    }
    ASSERT_TRUE(screen->lines()->locate(QStringLiteral("GOODS_NAME"), {QStringLiteral("Cola")}));
    screen->btDel->trigger();
    EXPECT_EQ(lines(), 1) << "the line not sent yet is deleted";
    // CONTAINING is Firebird's case-insensitive substring search. The messages above were compared
    // with the text table itself, so this query is what checks that both texts name the kitchen.
    EXPECT_EQ(value("select count(*) from LNG_MESSAGES where LNG_ID = 1 and MSG_ID in ('orderedlinerefuse', "
                    "'orderedlinenoright') and MSG_VALUE containing 'кухню'")
                  .toInt(),
              2)
        << "both say it in words";
}

TEST_F(OrderToPayment, ThePayCommandWritesTheBilliardLogOnlyWhileItIsKept)
{
    screen->pChecks->setFixedWidth(3 * 185);
    screen->show();
    QApplication::processEvents();
    const QString folder = QDir(logDir.path()).filePath(QStringLiteral("BillardEvents"));
    // The order matters: the pass without the log must come first, while the folder is still
    // empty. After the pass with the log its lines would still be there and the check for no lines
    // would fail.
    for (const int kept : {0, 1}) {
        SCOPED_TRACE(kept);
        option(QStringLiteral("BILLARD_LOG_BUTTONS"), kept);
        screen->btNewExecute();
        const std::int64_t cheque = FrontCheck()->ID();
        ASSERT_GT(cheque, 0);
        press(kPizza, "Margherita");
        // The payment window is closed without paying, so the log entry is tied to the pay command
        // and not to a completed payment.
        QPointer<QTimer> leave = onModalOf<TfFRONT_PAYMENT>([](TfFRONT_PAYMENT* w) { w->acClose->trigger(); });
        screen->btPayExecute();
        delete leave.data();
        QStringList lines;
        // If the log folder was not created at all, the list is simply empty, which is a valid
        // result for the pass with the log off.
        for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(f.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Blank lines of the file are dropped here, but the empty log entry survives: it still
            // carries its time stamp and becomes an empty string once that is cut off.
            for (QString l : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                l = l.trimmed();
                // Cuts at the first '>', so the "==>" further on in the entry stays. A line
                // without any '>' is kept whole, since indexOf gives -1 and the cut starts at 0.
                lines << l.mid(l.indexOf(QLatin1Char('>')) + 1);  // after the time stamp
            }
        }
        if (!kept) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('|').toStdString();
            continue;
        }
        TParams line;
        SqlSelectRow(QStringLiteral("select ID, PRICE_GROUP_ID, PRICE_LIST_ID from JOR_CHECKS_DT where HD_ID = :C"),
                     {id(cheque)}, line);
        EXPECT_EQ(lines, QStringList({QStringLiteral("EmployeeID=%1,CheckID=%2,dtid=%3,BillardID=null,PriceGroupID=%4,"
                                                     "PriceListID=%5==>pay check")
                                          .arg(kWaiter)
                                          .arg(cheque)
                                          .arg(line.value(0).toLongLong())
                                          .arg(line.value(1).toLongLong())
                                          .arg(line.value(2).toLongLong()),
                                      QString()}));
    }
    screen->hide();
}

// The guards of the commands: a held cheque, a running timer, the empty-cheque limit.
TEST_F(OrderToPayment, CommandsStopOnATimerAHeldChequeAndTheEmptyChequeLimit)
{
    screen->pChecks->setFixedWidth(3 * 185);
    screen->show();
    QApplication::processEvents();
    option(QStringLiteral("CONFIRM_ON_TWO_EMPTY_CHEQUES"), 1);
    // The questions in English from the message table, filled with the counts.
    ASSERT_TRUE(LoadStartupCaches(db, settingsDir.path()));
    // With language 2 the dialogs show the English texts just loaded; with 0, set further down,
    // they show the bare message keys, which the later checks compare with.
    dlg.LngID = 2;
    screen->btNewExecute();
    const std::int64_t first = FrontCheck()->ID();
    ASSERT_GT(first, 0);
    {
        ModalScript script;
        script.then([&](QWidget* m) {
            auto* label = m->findChild<QLabel*>(QStringLiteral("Message"));
            ASSERT_NE(label, nullptr);
            // The cheque made just before has no goods yet, so it is the one that is counted.
            EXPECT_EQ(label->text(), "There are 1 empty cheques already. Create another one?");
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
        EXPECT_EQ(script.messages[0], "2 empty cheques: no more than 2 are allowed");
        // A refusal leaves the current cheque as it was, which the steps below depend on: they go
        // on with the second one.
        EXPECT_EQ(FrontCheck()->ID(), second) << "no third empty cheque";
    }
    dlg.LngID = 0;  // the keys again, below

    // A running table timer: no payment, no deletion.
    press(kPizza, "Margherita");
    // The timer is hung on the cheque's newest line, the pizza just added. It has no OFF_TIME,
    // which makes it a running one.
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
    // Now the timer has an end time in the past but is marked as a paused count-down. Payment must
    // still be refused, so an end time alone does not release the cheque.
    exec("update JOR_CHECKS_TIMERS set OFF_TIME = dateadd(-1 minute to current_timestamp)");
    exec("update JOR_CHECKS_TIMERS set COUNT_DOWN_PAUSE = 1");
    {
        ModalScript script;
        script.okMessage();
        screen->btPayExecute();
        EXPECT_EQ(script.messages, QStringList({"cantpaybtable"})) << "a paused count-down";
    }
    // The timer rows go away so that the refusals below can come from the lock alone.
    exec("delete from JOR_CHECKS_TIMERS");

    // Another workstation holds the cheque.
    {
        // A connection of its own plays the other workstation; taking the cheque through the
        // screen's connection would not show a foreign holder.
        fbsql::Connection other{db.embeddedParams()};
        other.open();
        ASSERT_TRUE(TakeCheque(other, second));
        // Payment, kitchen order and pre-cheque must each refuse with the same message. Every call
        // gets a fresh script, because each one opens its own modal message.
        for (auto run : {&TfFRONT::btPayExecute, &TfFRONT::btOrderExecute, &TfFRONT::bbtPreCheckClick}) {
            ModalScript script;
            script.okMessage();
            (screen.get()->*run)();
            EXPECT_EQ(script.messages, QStringList({"checkiswsbusy"}));
        }
        // Freed before the deletion below, which needs the cheque to be no longer held by the
        // other side.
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

// The demo database as a new user meets it: the demo hall's waiter touches a table on the
// plan, adds a dish, sends it to the kitchen, prints the pre-cheque and takes cash; the
// cheque closes and its pre-cheque and receipt wait in the default print queue as PDF.
// A private CUPS server stands in for the printers.
class DemoHallSale : public DemoHallFixture {
protected:
    static constexpr std::int64_t kDishes = 2401;
    QTemporaryDir settings;

    // Replaces the base fixture's start-up step, so the texts, rights and stored SQL come from the
    // demo database; the ini is written beside that database.
    void LoadStartUp() override { ASSERT_TRUE(LoadStartupCaches(db, db.dir())); }
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        DemoHallFixture::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failed base set-up still
        // returns here and has to be checked for before going on.
        if (HasFatalFailure())
            return;
        InstallTableSelectOnMap();
    }
    void TearDown() override
    {
        // Same order as in the other fixture: the screen, then the shared payment window, then the
        // base fixture with its database.
        screen.reset();
        if (FrontPaymentExists())
            delete &FrontPayment();
        DemoHallFixture::TearDown();
    }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    void shot(QWidget* w, const char* name)
    {
        // Saves a picture of the window into the folder set at build time. A picture that cannot
        // be saved fails the test, but the sale goes on.
        EXPECT_TRUE(w->grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath(QString::fromLatin1(name))));
    }
};

TEST_F(DemoHallSale, TheWaiterOpensATableAddsADishAndTakesCashAndBothPrintsWaitAsPdf)
{
    TestDeadline deadline(std::chrono::seconds(120), "the demo sale");
    CupsSink sink({QStringLiteral("office"), QStringLiteral("kitchen"), QStringLiteral("bar")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    // Built in the test body and not in SetUp, so a derived fixture can finish its own preparation
    // before the screen exists.
    screen = std::make_unique<TfFRONT>();
    screen->pChecks->setFixedWidth(3 * 185);
    screen->resize(1024, 768);
    screen->show();
    QApplication::processEvents();
    ASSERT_TRUE(screen->btPay->isVisible()) << "the demo waiter may take the payment";

    // The first dish opens a cheque; the waiter touches "Стіл 2" on the plan of the hall.
    screen->ShowCategory(kDishes);
    // first() must not be called on an empty list, so a category without buttons stops the test
    // here.
    ASSERT_FALSE(screen->goodsButtons().isEmpty());
    {
        ModalScript script;
        script.then([](QWidget* m) {
            // The cast gives null when some other modal window comes up, and the assertion then
            // names what was expected.
            auto* plan = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
            ASSERT_NE(plan, nullptr) << "the hall plan";
            auto* table = plan->pParent->findChild<TTableButton*>(QStringLiteral("table902"));
            ASSERT_NE(table, nullptr);
            table->click();
        });
        // The click does not return until the hall plan is answered, which is why the script was
        // prepared first.
        screen->goodsButtons().first()->click();
        EXPECT_TRUE(script.done());
    }
    const std::int64_t cheque = FrontCheck()->ID();
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(value("select TABLE_ID from JOR_CHECKS where ID = :ID", {id(cheque)}).toLongLong(), 902);
    // Read from the database, as the dish is simply the first button and its demo price is not
    // written into the test.
    const double total = value("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :ID", {id(cheque)}).toDouble();
    ASSERT_GT(total, 0);

    screen->btOrderExecute();
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and ORDER_TIME is null", {id(cheque)}).toInt(),
              0)
        << "ordered";
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    screen->bbtPreCheckClick();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("office"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(value("select PREPRINT_CNT from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1);
    shot(screen.get(), "demo_order_screen.png");

    // The cash handed over is 50 more than the cheque; the change window shows it.
    const int received = static_cast<int>(total) + 50;
    QString change;
    bool paymentShown = false, padShown = false, changeShown = false;
    QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
        paymentShown = true;
        shot(w, "demo_payment.png");
        EXPECT_DOUBLE_EQ(w->CashSum, total) << "the whole cheque on cash";
        EXPECT_EQ(w->bbtCash->text(), QStringLiteral("Готівка")) << "in the front's language, as the order screen";
        // The click is queued and runs when this handler has returned; clicked directly, it would
        // open the cash pad while the handler is still active.
        QTimer::singleShot(0, w->bbtPrintCheck, &QAbstractButton::click);
    });
    QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([&](TfNUM_PAD* p) {
        padShown = true;
        for (const QChar digit : QString::number(received))
            p->btDigits[digit.digitValue()]->click();
        p->btOk->click();
    });
    QPointer<QTimer> changeWindow = onModalOf<TfFRONT_CHANGE>([&](TfFRONT_CHANGE* c) {
        changeShown = true;
        change = c->lDBChange->text();
        EXPECT_EQ(c->lChange->text(), QStringLiteral("Решта"));
        shot(c, "demo_change.png");
        c->btOk->click();
    });
    screen->btPayExecute();
    delete payment.data();
    delete pad.data();
    delete changeWindow.data();
    EXPECT_TRUE(paymentShown && padShown && changeShown) << paymentShown << padShown << changeShown;
    TParams row;
    SqlSelectRow(QStringLiteral("select DOC_STATE, PRINT_CNT, CASH_SUM, CHANGE_SUM from JOR_CHECKS where ID = :ID"),
                 {id(cheque)}, row);
    EXPECT_EQ(row.value(0).toInt(), 1) << "closed";
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), received);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), received - total);
    EXPECT_EQ(change, QString::number(received - total, 'f', 2));
    EXPECT_EQ(value("select count(*) from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID where D.DOC_ID = :ID and "
                    "D.DOC_TYPE = 0 and H.DOC_STATE = 1 and H.GRP_ID = 2400",
                    {id(cheque)})
                  .toInt(),
              1)
        << "the cash posted in the hall's folder";
    // The queue's jobs add up: the first is the pre-cheque already waited for above, the second is
    // the receipt the payment printed.
    const QList<QByteArray> prints = sink.waitForJobs(QStringLiteral("office"), 2);
    ASSERT_EQ(prints.size(), 2) << "the pre-cheque and the receipt; " << sink.log().toStdString();
    for (const QByteArray& job : prints)
        EXPECT_TRUE(job.startsWith("%PDF")) << job.left(16).toStdString();
    screen->hide();
}

}  // namespace

namespace {

// The demo database with a MINI-FP01 set up as a new user would by SQL: a device row of
// the demo workstation on COM5, the dishes' centre printing on it, and the printer behind
// the command bridge on a pseudo-terminal that "tarvik.ini" maps to COM5.
class DemoHallFiscalSale : public DemoHallSale {
protected:
    // The printer emulator lives as long as the fixture, and its device path is written into the
    // ini below, so it must exist before that.
    MiniFp01Emulator printer;
    QString oldDir;

    void SetUp() override
    {
        DemoHallSale::SetUp();
        if (HasFatalFailure())
            return;
        oldDir = QDir::currentPath();
        // "tarvik.ini" is looked up in the current folder, so the process moves to the program
        // folder for the test. The old folder is kept and restored in TearDown, since the current
        // folder is shared by the whole process.
        QDir::setCurrent(programFolder.path());
        QFile ini(QDir(programFolder.path()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Gives a line such as COM5= followed by the pseudo-terminal's path. The number must agree
        // with the COM_NUM 5 of the device row the test inserts.
        ini.write(QByteArray("[ComPorts]\nCOM5=") + QByteArray::fromStdString(printer.devicePath()) + "\n");
        ini.close();
        fiscal::setEcrAnswerTimeout(std::chrono::milliseconds(3000));
    }
    void TearDown() override
    {
        // The sale's windows and database are taken down while the program folder is still
        // current; the old folder comes back afterwards.
        DemoHallSale::TearDown();
        QDir::setCurrent(oldDir);
    }
    void sql(const char* text, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(text), params); }
};

} // namespace

TEST_F(DemoHallFiscalSale, ADemoSaleOnAMiniFP01DeviceRowPrintsItsFiscalReceiptOnce)
{
    TestDeadline deadline(std::chrono::seconds(60), "the demo fiscal sale");
    CupsSink sink({QStringLiteral("office"), QStringLiteral("kitchen"), QStringLiteral("bar")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    screen = std::make_unique<TfFRONT>();
    screen->pChecks->setFixedWidth(3 * 185);
    screen->resize(1024, 768);
    screen->show();
    QApplication::processEvents();
    screen->ShowCategory(kDishes);
    ASSERT_FALSE(screen->goodsButtons().isEmpty());
    {
        ModalScript script;
        script.then([](QWidget* m) {
            auto* plan = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
            ASSERT_NE(plan, nullptr) << "the hall plan";
            plan->pParent->findChild<TTableButton*>(QStringLiteral("table902"))->click();
        });
        screen->goodsButtons().first()->click();
        EXPECT_TRUE(script.done());
    }
    const std::int64_t cheque = FrontCheck()->ID();
    ASSERT_GT(cheque, 0);
    // The dishes' price group gets a responsibility centre and a tax group; the device row
    // and its links, as the options forms write them.
    const std::int64_t centre = 2490;
    // The dish's group is found through the cheque's line, so this can be done only after the dish
    // has been added. The centre is then put on that group.
    sql("update DIC_PRICE_LIST_GRP set CENTER_RESPONSIBLE_ID = :CR where ID in (select PRICE_GROUP_ID from "
        "JOR_CHECKS_DT where HD_ID = :C)",
        {id(centre), id(cheque)});
    sql("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM) values (2490, 'MINI-FP01', 2, 5)");
    sql("insert into CFG_FISCALS_WORKSTATIONS (ID, WS_ID, FISCAL_DEVICE_ID) values (2490, :WS, 2490)", {id(kDemoWs)});
    // Matched on workstation and centre, so an existing link is redirected to the new device and
    // no second link for the same pair appears.
    sql("update or insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID) values (2490, "
        ":WS, :CR, 2490) matching (WS_ID, CENTER_RESP_ID)",
        {id(kDemoWs), id(centre)});
    // Coalesce treats a missing fiscal group like 0; a group that already has one keeps it.
    sql("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 1 where CENTER_RESPONSIBLE_ID = :CR and coalesce(FISCAL_GROUP, "
        "0) = 0",
        {id(centre)});
    const double total = value("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :ID", {id(cheque)}).toDouble();
    const int received = static_cast<int>(total) + 50;
    // The demo takes payment after the kitchen's order and the pre-cheque.
    screen->btOrderExecute();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    screen->bbtPreCheckClick();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("office"), 1).size(), 1) << sink.log().toStdString();

    QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
        // This makes the payment fiscal. The plain demo sale leaves these boxes alone and finds
        // its receipt in the print queue.
        w->chbISFiscal->setChecked(true);
        SetFiscalDeviceBoxesChecked(w->fpDevices, true);
        QTimer::singleShot(0, w->bbtPrintCheck, &QAbstractButton::click);
    });
    QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([&](TfNUM_PAD* p) {
        for (const QChar digit : QString::number(received))
            p->btDigits[digit.digitValue()]->click();
        p->btOk->click();
    });
    QPointer<QTimer> changeWindow = onModalOf<TfFRONT_CHANGE>([&](TfFRONT_CHANGE* c) { c->btOk->click(); });
    screen->btPayExecute();
    delete payment.data();
    delete pad.data();
    delete changeWindow.data();
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1) << "closed";
    // Exactly one receipt: two would mean the sale was printed twice. The assertion also protects
    // the access to the first element below.
    ASSERT_EQ(printer.closedCheques().size(), 1u);
    const auto receipt = printer.closedCheques()[0];
    ASSERT_EQ(receipt.sales.size(), 1u);
    // The printer is told the cash handed over and not the total: with 173 handed over the
    // expected line is "0;173.00".
    EXPECT_EQ(receipt.payments, lines({("0;" + QString::number(received, 'f', 2)).toStdString().c_str()}));
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and IS_NONAME = 1", {id(cheque)}).toInt(), 1);
    screen->hide();
}

// The background refresh is held while the payment window is open and given back the state
// it had when the window closes: running again when it ran, still off when it was off.
TEST_F(OrderToPayment, ThePaymentHoldsTheBackgroundRefreshUntilItCloses)
{
    screen->pChecks->setFixedWidth(3 * 185);
    // Both options are set before the screen is shown, and the first pass of the loop expects the
    // refresh timer to be running by then.
    option(QStringLiteral("AUTO_REFRESH_CHECK"), 1);
    option(QStringLiteral("AUTO_REFRESH_CHECK_IDLE"), 30);
    screen->show();
    QApplication::processEvents();
    screen->btNewExecute();
    ASSERT_GT(FrontCheck()->ID(), 0);
    press(kPizza, "Margherita");
    // The running case comes first, because the second pass switches the refresh off and nothing
    // in the test switches it on again.
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        if (!running)
            screen->SetAutoRefresh(false);
        ASSERT_EQ(screen->tAutoCheckrefresh->isActive(), running);
        // Starts as true so that the check below also fails when the payment window did not open
        // and the handler was not run.
        bool activeInside = true;
        QPointer<QTimer> leave = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            activeInside = screen->tAutoCheckrefresh->isActive();
            w->acClose->trigger();
        });
        screen->btPay->trigger();
        delete leave.data();
        EXPECT_FALSE(activeInside) << "held while the payment is open";
        // Compared with the state before the payment and not simply with true: a refresh that was
        // off must not be started by closing the window.
        EXPECT_EQ(screen->tAutoCheckrefresh->isActive(), running);
    }
    screen->hide();
}
