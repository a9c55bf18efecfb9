// The payment of the shop cashier screen (F11) on the demo shop of a database built from
// db/: the cash pad, the client's credit, bonuses, the combined payment, and a card sale
// on the JSON bank terminal and an FP81 fiscal device, both on their emulators.
#include "common/logging/logs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"
#include "tarvik/shop/uShopNotModalInfo.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;
using emulators::JsonTerminalEmulator;

namespace {

// Adds to the demo screen what a payment touches: recording operators, a folder for the COM names,
// a log folder, short terminal waits and round prices. Much of this is set through functions
// outside the fixture, so TearDown has to put it back for the tests that follow.
class ShopPay : public ShopScreenFixture {
protected:
    // Both operators are handed over as bare pointers, so they are members that outlive the screen
    // and are taken out again in TearDown.
    RecordingOperator fop;
    RecordingTerminalOperator top;
    QTemporaryDir comDir;
    QTemporaryDir logDir;
    QString oldDir;
    terminals::TerminalTimings savedTimings;
    // Held through pointers, so a reference from emulatorOnCom stays valid when the vector grows,
    // and the emulated devices last until the fixture ends.
    std::vector<std::unique_ptr<Fp81Emulator>> devices;
    // The cheques passed to the receipt hook of openShop, in the order of the calls.
    QList<qlonglong> printed;

    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        // COMn devices come from the working folder's "tarvik.ini".
        oldDir = QDir::currentPath();
        // The folder starts without a "tarvik.ini", so no COM number leads to a device until
        // emulatorOnCom writes one.
        QDir::setCurrent(comDir.path());
        fiscal::setFiscalOperator(&fop);
        fiscal::setEcrAnswerTimeout(std::chrono::milliseconds(3000));
        terminals::setTerminalOperator(&top);
        // The timings are copied before they are changed, because t below is a reference to the
        // shared values and not a copy.
        savedTimings = terminals::terminalTimings();
        auto& t = terminals::terminalTimings();
        t.guiTick = std::chrono::milliseconds(2);
        t.afterPing = t.afterIdentify = t.prepared = std::chrono::milliseconds(0);
        t.reconnectPause = std::chrono::milliseconds(20);
        setLogWorkingFolder(logDir.path());
        // The card test names this folder, 5601, in DEF_PATH_CARD.
        exec("insert into JOR_CARD_GRP (ID, NAME) values (5601, 'shop cards')");
        exec("insert into JOR_BONUS_GRP (ID, NAME) values (5600, 'shop bonuses')");
        wsOption("DEF_PATH_BONUS", "5600");
        wsOption("F_USE_DEFAULT", "0");
        // Round prices keep the sums easy to follow: one milk makes a cheque of 100, one bread 40.
        exec("update DIC_PRICE_LIST_DT set PRICE = 100 where ID = 5601");
        exec("update DIC_PRICE_LIST_DT set PRICE = 40 where ID = 5602");
    }
    void TearDown() override
    {
        // The screen is destroyed first, while the operators, options and terminals it may still
        // use are in place.
        screen.reset();
        terminals::TPrivateTerminals::Clear();
        terminals::terminalTimings() = savedTimings;
        terminals::setTerminalOperator(nullptr);
        setLogWorkingFolder(QString());
        fiscal::setFiscalOperator(nullptr);
        // The fiscal code holds a bare pointer to the options, so it is cleared before the base
        // class tears its part down.
        fiscal::setFiscalOptions(nullptr);
        // The old folder is restored before the temporary one is removed, which happens when the
        // members are destroyed after TearDown.
        QDir::setCurrent(oldDir);
        ShopScreenFixture::TearDown();
    }
    // Hides the base version instead of overriding it. The base call builds a new option manager
    // and destroys the old one, so the fiscal code must be given the new pointer each time.
    // Calling reloadOptions() alone in these tests would leave it with a pointer to the destroyed
    // one.
    void wsOption(const char* name, const char* v)
    {
        ShopScreenFixture::wsOption(name, v);
        fiscal::setFiscalOptions(options.get());
    }
    // Opens the screen with its non-fiscal receipt replaced by a hook that notes the cheque and
    // reports success. A screen taken from open() directly does not have this hook.
    TfSHOP_FRONT& openShop()
    {
        TfSHOP_FRONT& s = open();
        s.printNonFiscalCheque = [this](std::int64_t cheque) {
            printed << cheque;
            return true;
        };
        return s;
    }
    // The cashier's group gets the front rights, read afresh as a login reads them.
    void grantFront(const char* columns)
    {
        // Client cards are read by the keyboard scanner of the desk.
        exec("update or insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID) values (5600, 5600, "
             "0, 0, 1) matching (ID)");
        // The argument is a piece of SQL, such as "CAN_BONUS = 1", placed in the statement as it
        // stands; several columns are separated by commas.
        exec((std::string("update SEC_FRONT_PRIVILEGES set ") + columns + " where GROUP_ID = 3").c_str());
        // The update alone does not reach rights that are already loaded, so they are read again,
        // and this has to happen before the screen is opened. The path is the "tarvik.ini" of the
        // database folder, not the one with the COM names in the working folder.
        FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    }
    // Starts an emulated device and points the given COM number at it. The file is written anew on
    // each call, so only the number of the last call is mapped.
    Fp81Emulator& emulatorOnCom(int comNum)
    {
        devices.push_back(std::make_unique<Fp81Emulator>());
        QFile ini(QDir(comDir.path()).filePath(QStringLiteral("tarvik.ini")));
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[ComPorts]\nCOM%1=%2\n")
                      .arg(comNum)
                      .arg(QString::fromStdString(devices.back()->devicePath()))
                      .toUtf8());
        return *devices.back();
    }
    // Client cards are entered here as well as barcodes. The client is scanned before the goods in
    // these tests.
    void typeCode(TfSHOP_FRONT& s, const QString& code)
    {
        s.edBarcode->setFocus();
        QTest::keyClicks(s.edBarcode, code);
        QTest::keyClick(s.edBarcode, Qt::Key_Return);
    }
    // Sends the key to the widget that has the focus, as a real key press would go, and to the
    // screen itself when none has it. The window must be active first, because without an active
    // window Qt reports no focus widget. Just the first key of a sequence is used.
    static void press(TfSHOP_FRONT& s, QKeySequence key)
    {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &s;
        QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    }
    // The cash pad: the sum handed over typed (none: the proposed one), then Enter.
    static void cashPad(ModalScript& script, const char* typed, QString* bonusShown = nullptr)
    {
        // The lambda runs during a later press(), so the string and the bonusShown variable must
        // live until then. The bonus is read before anything is typed, which catches the value the
        // pad proposed.
        script.then([typed, bonusShown](QWidget* w) {
            auto* pad = qobject_cast<TfSHOP_TYPICAL_NUM_PAD*>(w);
            ASSERT_NE(pad, nullptr);
            if (bonusShown)
                *bonusShown = pad->edBonus->text();
            if (typed) {
                pad->edNum->setFocus();
                pad->edNum->selectAll();
                QTest::keyClicks(pad->edNum, QString::fromLatin1(typed));
            }
            QTest::keyClick(pad->edNum, Qt::Key_Return);
        });
    }
    static void answer(ModalScript& script, bool yes)
    {
        // The question is answered from the keyboard: Return takes Yes, Escape takes No.
        script.then([yes](QWidget* w) { QTest::keyClick(w, yes ? Qt::Key_Return : Qt::Key_Escape); });
    }
    // The card text is stored as the client's UID, and that is what typeCode enters later to
    // choose the client.
    qlonglong addClient(qlonglong clientId, const char* card, double creditLimit)
    {
        exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, CREDIT_LIMIT) values (:ID, :N, :U, :L)",
             {id(clientId), QStringLiteral("Client %1").arg(clientId), QString::fromLatin1(card), creditLimit});
        return clientId;
    }
    // The tests read the row by position: 0 the state, 1 the print count, 2 the cash handed over,
    // 3 the change, 4 the print time.
    TParams chequeRow(qlonglong cheque)
    {
        TParams row;
        SqlSelectRow(QStringLiteral("select DOC_STATE, PRINT_CNT, CASH_SUM, CHANGE_SUM, PRINT_TIME from JOR_CHECKS where "
                                    "ID = :ID"),
                     {id(cheque)}, row);
        return row;
    }
    // Pay documents of the cheque in the journal: "state:sum" in the order they were made.
    QStringList docs(const char* journal, qlonglong cheque)
    {
        // Table names cannot be bound as parameters, so the journal name is put into the text;
        // arg() fills both places of %1. A posted payment of 100 comes out as "1:100.00".
        TResults rows;
        SqlSelectRows(QStringLiteral("select H.DOC_STATE, D.SUM_ROW from %1 H join %1_DT D on D.HD_ID = H.ID where "
                                     "D.DOC_TYPE = 0 and D.DOC_ID = :C order by H.ID")
                          .arg(QString::fromLatin1(journal)),
                      {id(cheque)}, rows);
        QStringList out;
        for (const TParams& r : rows)
            out << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toDouble(), 0, 'f', 2);
        return out;
    }
    // Counts the requests that contain the word, each once however often it occurs there, so the
    // result is the number of charges sent to the terminal.
    int purchases(const JsonTerminalEmulator& emu)
    {
        int n = 0;
        for (const QString& r : emu.requests())
            n += r.contains(QLatin1String("Purchase")) ? 1 : 0;
        return n;
    }
};

// 150 is handed over for a milk of 100. The cash document gets 100, the amount of the sale, while
// the cheque keeps 150 as cash and 150 - 100 = 50 as change, the figure the small window shows
// too.
TEST_F(ShopPay, CashAboveTheSumPostsTheSumKeepsWhatWasHandedOverAndShowsTheChange)
{
    // Lines are added with the fiscal subdivision of their price group.
    exec("insert into DIC_SUBDIVISION (ID, NAME) values (5601, 'Fiscal desk')");
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (5601, 5601, '2026-01-01 08:00:00')");
    exec("update DIC_PRICE_LIST_GRP set FISCAL_SUBDIVISION_ID = 5601 where ID = 5601");
    TfSHOP_FRONT& s = openShop();
    typeCode(s, QStringLiteral("4820000000011"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    // Proves the starting point: the line stands on the fiscal subdivision 5601, so finding 5600
    // after the payment means that the payment moved it.
    ASSERT_EQ(value("select SUBDIVISION_ID from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}).toLongLong(), 5601);
    ModalScript script;
    cashPad(script, "150");
    press(s, QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(script.done());

    EXPECT_EQ(docs("JOR_CASH", cheque), QStringList({"1:100.00"}));
    TParams doc;
    SqlSelectRow(QStringLiteral("select GRP_ID, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID, DOC_SUM from JOR_CASH H where "
                                "exists(select 1 from JOR_CASH_DT D where D.HD_ID = H.ID and D.DOC_ID = :C)"),
                 {id(cheque)}, doc);
    EXPECT_EQ(doc.value(0).toLongLong(), 5600) << "the folder of DEF_PATH_CASH";
    EXPECT_EQ(doc.value(1).toLongLong(), kCashierEmployee);
    EXPECT_EQ(doc.value(2).toLongLong(), 5600);
    EXPECT_EQ(doc.value(3).toLongLong(), 5600);
    const TParams row = chequeRow(cheque);
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 50.0);
    EXPECT_FALSE(row.value(4).isNull());
    ASSERT_NE(s.FRestShow, nullptr);
    EXPECT_TRUE(s.FRestShow->isVisible());
    EXPECT_EQ(s.FRestShow->lRest_NTR->text(), QStringLiteral("50.00"));
    EXPECT_EQ(printed, QList<qlonglong>({cheque})) << "the receipt of a cheque printed without the fiscal device";
    // Not printed fiscally: the goods are written off from the group's plain subdivision.
    TParams line;
    SqlSelectRow(QStringLiteral("select SUBDIVISION_ID, CAN_EDIT from JOR_CHECKS_DT where HD_ID = :H"), {id(cheque)}, line);
    EXPECT_EQ(line.value(0).toLongLong(), 5600);
    EXPECT_EQ(line.value(1).toInt(), 0) << "the line's edit mark is put back";
    // The screen starts afresh; a restart does not bring the closed cheque back.
    EXPECT_EQ(s.FCurrentCheck_ID, -1);
    EXPECT_EQ(s.frSHOP->RecordCount(), 0);
    EXPECT_TRUE(value("select SHOP_LAST_CHECK_ID from DIC_EMPLOYEE where ID = 2").isNull());
    // Comes last, because open() destroys the screen that s refers to.
    EXPECT_EQ(open().FCurrentCheck_ID, -1);
}

// The demo shop numbers its cheques from 1 every day: two sales of a day take the next
// numbers of its counter, and the first sale after the day has changed is number 1 again.
TEST_F(ShopPay, TwoSalesOfADayTakeTheNextNumbersAndTheFirstSaleOfANewDayIsNumberOne)
{
    const qlonglong last =
        count("select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS' and WS_ID = 5600");
    TfSHOP_FRONT& s = openShop();
    // Sells one milk for exact cash and returns the cheque's number. EXPECT is used throughout,
    // since ASSERT cannot leave a lambda that returns a value.
    auto sell = [&]() -> QString {
        typeCode(s, QStringLiteral("4820000000011"));
        const qlonglong cheque = s.FCurrentCheck_ID;
        EXPECT_GT(cheque, 0);
        // Taken before the payment, because the screen starts afresh once the cheque is closed.
        const QString shown = s.lNUM_CHECK_NTR->text();
        ModalScript script;
        cashPad(script, "100");
        press(s, QKeySequence(Qt::Key_F11));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(chequeRow(cheque).value(0).toInt(), 1) << "paid";
        const QString num = value("select NUM from JOR_CHECKS where ID = :ID", {id(cheque)}).toString();
        EXPECT_EQ(shown, num) << "the screen shows the cheque's number";
        return num;
    };
    // With a last number of 7, for example, the two sales get M-8 and M-9.
    EXPECT_EQ(sell(), QStringLiteral("M-%1").arg(last + 1));
    EXPECT_EQ(sell(), QStringLiteral("M-%1").arg(last + 2));
    // The day changes: the counter's last number was given yesterday.
    exec("update SYS_NUMBERS set LAST_DATE = current_date - 1 where JOURNAL_NAME = 'JOR_CHECKS' and WS_ID = 5600");
    EXPECT_EQ(sell(), QStringLiteral("M-1"));
    // M-2 shows that the first sale of the new day also moved the counter's date; with the old
    // date still there, this one would be number 1 again.
    EXPECT_EQ(sell(), QStringLiteral("M-2"));
}

// 30 handed over for 100: the rest becomes the client's debt when he has the credit and
// the cashier agrees; never for the anonymous client.
TEST_F(ShopPay, LessThanTheSumIsLeftOnCreditOnlyForAClientWhoHasIt)
{
    grantFront("CAN_CHANGE_CLIENT_BY_CARD = 1");
    // After 30 in cash for a cheque of 100, 70 is left as debt. The limit of 500 covers that and
    // the limit of 50 does not.
    addClient(7001, "C7001", 500);
    addClient(7002, "C7002", 50);
    struct Case {
        const char* name;
        const char* card; // scanned before paying, when given
        const char* payType;
        // One value both drives the test and sets the expectation: with -1 no answer is queued,
        // otherwise Yes or No is.
        int answer;           // -1 no question, 0 No, 1 Yes
        const char* message;  // the error shown, when one is
        int state;
        QStringList cash;
    };
    const Case cases[] = {
        {"anonymous", nullptr, "0", -1, "cashless", 0, {}},
        {"credit enough, Yes", "C7001", "0", 1, nullptr, 1, {"1:30.00"}},
        {"credit enough, No", "C7001", "0", 0, nullptr, 0, {}},
        {"credit too small", "C7002", "0", -1, "creditexcess", 0, {}},
        {"pay type credit over the limit", "C7002", "2", -1, "creditexcess", 0, {}},
        {"pay type credit within it", "C7001", "2", -1, nullptr, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The option is set before the screen is opened, so each case gets a fresh screen with its
        // own pay type.
        wsOption("DEF_PAY_TYPE", c.payType);
        TfSHOP_FRONT& s = openShop();
        if (c.card) {
            typeCode(s, QString::fromLatin1(c.card));
        }
        typeCode(s, QStringLiteral("4820000000011"));
        const qlonglong cheque = s.FCurrentCheck_ID;
        ASSERT_GT(cheque, 0);
        ModalScript script;
        // Pay type 2 puts the whole 100 on credit without a cash pad, so no step is queued for it;
        // a step that is never used would leave script.done() false. QByteArray compares the text,
        // where two plain pointers would compare addresses.
        if (QByteArray(c.payType) == "0")
            cashPad(script, "30");
        if (c.answer >= 0)
            answer(script, c.answer == 1);
        if (c.message)
            script.okMessage();
        press(s, QKeySequence(Qt::Key_F11));
        ASSERT_TRUE(script.done());
        if (c.message) {
            EXPECT_EQ(script.messages, QStringList({dlg.GetMessage(QString::fromLatin1(c.message))}));
        }
        EXPECT_EQ(chequeRow(cheque).value(0).toInt(), c.state);
        EXPECT_EQ(docs("JOR_CASH", cheque), c.cash);
        // A paid cheque leaves the screen, and a refused one remains the current cheque.
        EXPECT_EQ(s.FCurrentCheck_ID, c.state == 1 ? -1 : cheque);
        // Without this the next screen could bring the open cheque back. The lines go before the
        // head they refer to.
        if (c.state == 0) {
            // The cheque stays for another attempt: delete it so the next case starts clean.
            exec("delete from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)});
            exec("delete from JOR_CHECKS where ID = :H", {id(cheque)});
        }
    }
}

// First a milk of centre 1 and a bread of centre 2 make the combined payment refuse the cheque.
// Then a client with a bonus balance of 80 pays a cheque of 100: the limit of 50 % allows 50,
// which is below the balance, so 50 comes from the bonuses and 50 is left for cash.
TEST_F(ShopPay, TwoCentresRefuseTheCombinedPaymentAndTheBonusLimitCapsTheBonusPart)
{
    // The bread is sold by a second responsibility centre.
    exec("update DIC_PRICE_LIST_GRP set CENTER_RESPONSIBLE_ID = 1 where ID = 5601");
    exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, "
         "PRINT_SUBDIVISION_ID, CENTER_RESPONSIBLE_ID) values (5602, 5600, 'Bakery', 5600, 5600, 5600, 2)");
    // Moves the bread to the new group, which is what gives the cheque two responsibility centres.
    exec("update DIC_PRICE_LIST set GRP_ID = 5602 where ID = 5602");
    wsOption("DEF_PAY_TYPE", "3");
    TfSHOP_FRONT& s = openShop();
    typeCode(s, QStringLiteral("4820000000011"));
    typeCode(s, QStringLiteral("4820000000028"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ModalScript refused;
    refused.okMessage();
    press(s, QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(refused.done());
    EXPECT_EQ(refused.messages, QStringList({dlg.GetMessage(QStringLiteral("canpayfewfop"))}));
    EXPECT_EQ(chequeRow(cheque).value(0).toInt(), 0);
    // The refused cheque is still open, so it is deleted from the screen; the bonus part has to
    // start without a current cheque.
    ModalScript deletion;
    answer(deletion, true);
    press(s, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ASSERT_TRUE(deletion.done());

    // One centre, a client with 80 in bonuses, at most 50 % of a cheque of 100.
    grantFront("CAN_CHANGE_CLIENT_BY_CARD = 1, CAN_BONUS = 1");
    exec("update CFG_GLOBAL_OPTIONS set USE_BONUS_MAX_PAY_PERC = 1, BONUS_MAX_PAY_PERC = 50");
    addClient(7003, "C7003", 0);
    exec("insert into ACC_CLIENT_BONUSES (CLIENT_ID, BONUS_SALDO) values (7003, 80)");
    wsOption("DEF_PAY_TYPE", "0");
    // From here on b is the screen; s refers to one that open() has destroyed.
    TfSHOP_FRONT& b = openShop();
    ASSERT_EQ(b.FCurrentCheck_ID, -1);
    typeCode(b, QStringLiteral("C7003"));
    typeCode(b, QStringLiteral("4820000000011"));
    const qlonglong bonusCheque = b.FCurrentCheck_ID;
    Money largest, balance;
    b.GetClientBonus(Money::fromDouble(100), largest, balance);
    EXPECT_EQ(largest, Money::fromDouble(50));
    EXPECT_EQ(balance, Money::fromDouble(80));
    QString bonusShown;
    ModalScript script;
    // No sum is typed, so Enter accepts the proposal of the pad: 50 in bonuses and the remaining
    // 50 in cash.
    cashPad(script, nullptr, &bonusShown);
    press(b, QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(bonusShown, QStringLiteral("50") + TShopCurrencyEdit::DecimalSeparator() + QStringLiteral("00"));
    EXPECT_EQ(chequeRow(bonusCheque).value(0).toInt(), 1);
    EXPECT_EQ(docs("JOR_BONUS", bonusCheque), QStringList({"1:50.00"}));
    EXPECT_EQ(docs("JOR_CASH", bonusCheque), QStringList({"1:50.00"}));
}

// A card sale with FISCAL_CARD_PAY 1 prints even with the fiscal box cleared. The first
// receipt fails (no device answers yet) after the terminal approved the card: the cheque
// stays open with no open documents, and the next F11 prints once and charges nothing more.
TEST_F(ShopPay, ACardSalePrintsFiscallyAndARetryAfterAFailedReceiptChargesOnce)
{
    JsonTerminalEmulator emu;
    wsOption("PAY_TERMINAL_TYPE", "4");
    wsOption("PAY_TERMINAL_IP", "127.0.0.1");
    // The emulator tells its own port, so it has to exist before the terminal options are written.
    wsOption("PAY_TERMINAL_PORT", QByteArray::number(emu.port()).constData());
    wsOption("PRIVATE_READ_TIMEOUT", "5");
    wsOption("FISCAL_CARD_PAY", "1");
    wsOption("DEF_PAY_TYPE", "1");
    wsOption("DEF_PATH_CARD", "5601");
    exec("update DIC_PRICE_LIST_GRP set CENTER_RESPONSIBLE_ID = 501, FISCAL_GROUP = 1 where ID = 5601");
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP) values (61, 'FP 61', :T, 7, 0)",
         {int(fiscal::ftMiniFP81)});
    // This row links the sale to its devices: the price group belongs to centre 501, the centre
    // uses the bank terminal and the fiscal device 61, and that device is on COM 7, which
    // "tarvik.ini" has yet to map.
    exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, IS_USE_BANK_TERMINAL, "
         "FITNESS, FP_DEVICE_ID) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 5600, 501, 1, 1, 0, 61)");
    TfSHOP_FRONT& s = openShop();
    typeCode(s, QStringLiteral("4820000000011"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_EQ(s.payType(), TfSHOP_FRONT::ptCard);
    // Both the general box and the boxes of the single devices are cleared, so a fiscal receipt
    // can come only from the FISCAL_CARD_PAY option.
    s.chbISFiscal->setChecked(false);
    SetFiscalDeviceBoxesChecked(s.fpDevices, false);

    press(s, QKeySequence(Qt::Key_F11));
    EXPECT_EQ(purchases(emu), 1);
    EXPECT_TRUE(emu.requests().join(u'\n').contains(QLatin1String(R"("method":"Purchase","step":0,"params":{"amount":"100",)")))
        << emu.requests().join(u'\n').toStdString();
    EXPECT_EQ(chequeRow(cheque).value(0).toInt(), 0) << "the receipt failed";
    // The posted card document is what remains of the approved charge. The cheque itself is still
    // in state 0, so F11 can be pressed again.
    EXPECT_EQ(docs("JOR_CARD", cheque), QStringList({"1:100.00"})) << "the approved card part is posted, no open one";
    EXPECT_EQ(s.FCurrentCheck_ID, cheque);
    ASSERT_NE(s.FInfo, nullptr);
    EXPECT_EQ(s.FInfo->lMessage->text(), FormMessage(QStringLiteral("payterminalcardsucces")));
    EXPECT_TRUE(s.chbISFiscal->isChecked()) << "a card sale ends with the fiscal box on";

    // From now on COM 7 leads to a device, so the second attempt can print.
    Fp81Emulator& fp = emulatorOnCom(7);
    // The first attempt switched the box on, so it is cleared again to give the retry the same
    // start.
    s.chbISFiscal->setChecked(false);
    press(s, QKeySequence(Qt::Key_F11));
    // The total since the start is still 1, so the retry used the card part already paid and sent
    // no new request.
    EXPECT_EQ(purchases(emu), 1) << "charged once";
    // The list must hold a receipt before front() is read, so a wrong size ends the test here. The
    // expected total is in kopecks: 100.00 is 10000.
    ASSERT_EQ(fp.closedReceipts().size(), 1u) << fop.shown.join("; ").toStdString();
    EXPECT_EQ(fp.closedReceipts().front().totalKopecks, 10000);
    const TParams row = chequeRow(cheque);
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(docs("JOR_CARD", cheque), QStringList({"1:100.00"})) << "no second card document";
    EXPECT_EQ(s.FCurrentCheck_ID, -1);
}

} // namespace
