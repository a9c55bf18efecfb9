// The dispatcher on a real database with FP81 devices on pseudo-terminals: receipts per
// (centre, device), the refusals, partial failures, returns and the day close.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_driver.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// Two responsibility centres on two MINI-FP81 devices (COM3 and COM4); one cheque with
// a line for each centre.
class FiscalPrint : public test::FiscalFixture {
protected:
    static constexpr std::int64_t kCheque = 5001;
    // Borrowed from the fixture's devices list. After a test maps a new emulator to the same port,
    // these still point at the earlier one.
    test::Fp81Emulator* a = nullptr;
    test::Fp81Emulator* b = nullptr;

    void TearDown() override
    {
        // Drivers are reset before the base class clears the connection and operator, and this
        // also undoes any driver a test has replaced or taken away.
        resetFiscalDrivers();
        FiscalFixture::TearDown();
    }
    void SetUp() override
    {
        FiscalFixture::SetUp();
        a = &emulatorOnCom(3);
        b = &emulatorOnCom(4);
        // Both drawers start with money in them, so giving change does not fail for lack of cash.
        // The sale asks for the cash box sum before it pays.
        a->setCashInDrawer(10000);
        b->setCashInDrawer(10000);
        addDevice(11, ftMiniFP81, 3);
        addDevice(12, ftMiniFP81, 4);
        linkCentre(101, 11);
        linkCentre(102, 12);
        addPriceGroup(201, 101, 1);
        addPriceGroup(202, 102, 2);
        addGoods(301, QStringLiteral("Coffee"));
        addGoods(302, QStringLiteral("Cake"));
        addCheque(kCheque);
        addLine(401, kCheque, 301, 2, units(25), 201);
        addLine(402, kCheque, 302, 1, units(40), 202);
    }
    // change goes in as the amount to give back and is updated by the call. The check boxes name
    // the devices that take part, both by default.
    bool print(Money& change, std::initializer_list<std::int64_t> checked = {11, 12})
    {
        auto box = deviceBox(checked);
        return FiscalPrintCheck(QString(), box.get(), kCheque, change);
    }
    int printedLines()
    {
        // IS_NONAME = 1 is the mark a line carries once its receipt has been printed.
        return value("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and IS_NONAME = 1", {id(kCheque)}).toInt();
    }
    int postedCash(std::int64_t centre)
    {
        // addPay() creates documents in state 0, so a count of state 1 shows what the print itself
        // has posted.
        return value("select count(*) from JOR_CASH where CENTER_RESPONSIBLE_ID = :CR and DOC_STATE = 1", {id(centre)})
            .toInt();
    }
};

} // namespace

TEST_F(FiscalPrint, TwoCentresOnTwoDevicesGiveTwoReceiptsAndPostTheirPays)
{
    addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
    addPay(QStringLiteral("CASH"), 102, kCheque, units(40));
    // The customer hands over 10 more than the cheque's 90. The first receipt takes all of it, so
    // device 11 is paid 50 + 10 = 60, device 12 exactly 40, and change comes back as zero.
    Money change = units(10);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    // The full list is compared, so an extra, missing or reordered command fails the test. The
    // article is programmed before the receipt is opened, and the port is opened and closed once
    // around the whole receipt.
    EXPECT_EQ(a->transcript(), lines({"open_port;3;115200;", "set_cutter;1", "add_plu;1;1;1;0;0;1;1;25.00;0;Coffee;0;",
                                      "cashier_registration;1;0;", "open_receipt;0;", "sale_plu;0;0;0;2.000;1;25.00;",
                                      "show_subtotal;", "get_cashbox_sum;", "pay;0;60.00;", "close_port;"}));
    EXPECT_EQ(b->transcript(), lines({"open_port;4;115200;", "set_cutter;1", "add_plu;1;2;1;0;0;1;1;40.00;0;Cake;0;",
                                      "cashier_registration;1;0;", "open_receipt;0;", "sale_plu;0;0;0;1.000;1;40.00;",
                                      "show_subtotal;", "get_cashbox_sum;", "pay;0;40.00;", "close_port;"}));
    ASSERT_EQ(a->closedReceipts().size(), 1u);
    ASSERT_EQ(b->closedReceipts().size(), 1u);
    EXPECT_EQ(printedLines(), 2);
    EXPECT_EQ(value("select FISCAL_GROUP from JOR_CHECKS_DT where ID = 401").toInt(), 1);
    EXPECT_EQ(value("select FISCAL_GROUP from JOR_CHECKS_DT where ID = 402").toInt(), 2);
    // A printed line is also locked against editing.
    EXPECT_EQ(value("select CAN_EDIT from JOR_CHECKS_DT where ID = 402").toInt(), 0);
    EXPECT_EQ(postedCash(101), 1);
    EXPECT_EQ(postedCash(102), 1);
    // Printed lines are not printed again.
    Money none;
    // With nothing left to print the call still succeeds. The transcript stays at the ten commands
    // of the first receipt, so the port was not even opened again.
    EXPECT_TRUE(print(none));
    EXPECT_EQ(a->closedReceipts().size(), 1u);
    EXPECT_EQ(a->transcript().size(), 10u);
}

// The cases share one database and one pair of emulators, so the loop puts the rows back before
// each case. Transcripts are not cleared, which means a command leaked by one case would fail the
// later ones too.
TEST_F(FiscalPrint, RefusalsSendNothingToTheDevices)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"two pay kinds on two devices",
         [&] {
             addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
             addPay(QStringLiteral("CARD"), 102, kCheque, units(40));
         },
         QStringLiteral("error:cantprintfpfewpays|")},
        {"bank with an unpaid line on a device without bank payments",
         [&] {
             exec("update CFG_FISCALS set FISCAL_TYPE_ID = 3 where ID = 12");
             exec("delete from JOR_CHECKS_DT where ID = 401");
             addPay(QStringLiteral("BANK"), 102, kCheque, units(40));
         },
         QStringLiteral("error:cantprintfp|")},
        {"a line without tax group",
         [&] {
             // Only group 201 loses its tax group. The expected text ends with the goods name of
             // that group's line, Coffee.
             exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 0 where ID = 201");
             addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
         },
         fiscalMessage(QStringLiteral("emptytaxgroupforgoods")).prepend(QStringLiteral("text:")) +
             QStringLiteral("\r\nCoffee|")},
        {"bonus pays the whole fiscal sum", [&] { addPay(QStringLiteral("BONUS"), 101, kCheque, units(50)); },
         QStringLiteral("warning:fiscsum=fiscbonus")},
    };
    for (const Case& c : cases) {
        exec("delete from JOR_CASH");
        exec("delete from JOR_CARD");
        exec("delete from JOR_BANK");
        exec("delete from JOR_BONUS");
        exec("update CFG_FISCALS set FISCAL_TYPE_ID = 8");
        // Restores the tax groups of SetUp() from the IDs: 201 gives 1 and 202 gives 2.
        exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = ID - 200");
        // The bank case deletes this line, so it is added again for the cases that follow, and
        // only when absent to avoid a duplicate ID.
        if (value("select count(*) from JOR_CHECKS_DT where ID = 401").toInt() == 0)
            addLine(401, kCheque, 301, 2, units(25), 201);
        op.shown.clear();
        c.arrange();
        Money change;
        EXPECT_FALSE(print(change)) << c.name;
        // value(0) yields an empty string when nothing was shown, so a missing message fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(op.shown.value(0), c.shown) << c.name;
        EXPECT_TRUE(a->transcript().empty()) << c.name;
        EXPECT_TRUE(b->transcript().empty()) << c.name;
        EXPECT_EQ(printedLines(), 0) << c.name;
    }
}

TEST_F(FiscalPrint, AfterAPartialFailureASecondPrintPrintsOnlyWhatIsLeft)
{
    addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
    addPay(QStringLiteral("CASH"), 102, kCheque, units(40));
    // Device 11 prints first, so by the time the second device refuses to open its receipt the
    // first one is already on paper. The refusal applies to one command, which lets the second
    // print get through.
    b->failNext("open_receipt", "14");
    Money change;
    EXPECT_FALSE(print(change));
    EXPECT_EQ(a->closedReceipts().size(), 1u);
    EXPECT_TRUE(b->closedReceipts().empty());
    EXPECT_FALSE(b->receiptOpen());
    // The overall result is false, yet the work of the successful device is kept: one line marked
    // and centre 101's cash posted. Rolling this back would print that receipt twice on the next
    // try.
    EXPECT_EQ(printedLines(), 1);
    EXPECT_EQ(postedCash(101), 1);
    EXPECT_EQ(postedCash(102), 0);
    ASSERT_FALSE(op.shown.isEmpty());
    EXPECT_TRUE(op.shown.last().contains(QStringLiteral("14 -  команда запрещена"))) << op.shown.last().toStdString();

    // Cleared so that an empty transcript after the second print proves device 11 received no
    // command at all.
    a->clearTranscript();
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(a->transcript().empty());
    EXPECT_EQ(a->closedReceipts().size(), 1u);
    EXPECT_EQ(b->closedReceipts().size(), 1u);
    EXPECT_EQ(printedLines(), 2);
    EXPECT_EQ(postedCash(102), 1);
}

TEST_F(FiscalPrint, ADeviceSwitchedOffMidReceiptLeavesTheChequeOpenAndARetryPrintsOnce)
{
    // Leaves a single line of 50 for device 11, so its failure is the failure of the whole cheque.
    exec("delete from JOR_CHECKS_DT where ID = 402");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
    // The emulator goes away after the receipt has been opened, which is later than in the partial
    // failure test: here a receipt is lost midway, not refused at the start.
    a->dieOn("sale_plu");
    Money change;
    EXPECT_FALSE(print(change, {11}));
    // The reconnect was offered and refused; the device's own message reached the operator.
    EXPECT_TRUE(op.shown.contains(QStringLiteral("confirm:isfp54connected")));
    ASSERT_FALSE(op.shown.isEmpty());
    EXPECT_TRUE(op.shown.last().contains(QStringLiteral("301 -  ошибка порта"))) << op.shown.join('\n').toStdString();
    EXPECT_EQ(printedLines(), 0);
    EXPECT_EQ(postedCash(101), 0);

    // Stands for the device being switched on again: a fresh emulator mapped to COM3, with an
    // empty drawer that has to be filled anew.
    test::Fp81Emulator& again = emulatorOnCom(3);
    again.setCashInDrawer(10000);
    op.shown.clear();
    EXPECT_TRUE(print(change, {11}));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    ASSERT_EQ(again.closedReceipts().size(), 1u);
    // 2 x 25.00 is 50.00, or 5000 in hundredths.
    EXPECT_EQ(again.closedReceipts()[0].totalKopecks, 5000);
    EXPECT_EQ(printedLines(), 1);
    EXPECT_EQ(postedCash(101), 1);
    // One more press after success must not produce a second receipt.
    EXPECT_TRUE(print(change, {11}));
    EXPECT_EQ(again.closedReceipts().size(), 1u);
}

TEST_F(FiscalPrint, ACardReturnSendsTheSlipWithKindThree)
{
    exec("delete from JOR_CHECKS_DT where ID = 402");
    // The card details stored for centre 101 should reappear in the return's pay command, from the
    // RRN to the ACODE value.
    exec("insert into JOR_CHECKS_BANK_TERMINAL (ID, CHECK_ID, CENTER_RESPONSIBLE_ID, RRN, ISSUERNAME, BANKAQUIRER, "
         "TERMINALID, PAN, ACODE) values (1, :C, 101, '123456789012', 'VISA', 'Privat', 'T77', '4111****1111', 'AB12')",
         {id(kCheque)});
    EXPECT_TRUE(FiscalReturnCheck(1, nullptr, kCheque, Money(), Money(), -1));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    // Unlike a sale, the return opens its receipt before programming the article. It opens with 1
    // where a sale sends 0, and the closed receipt then reports kind 1.
    EXPECT_EQ(a->transcript(),
              lines({"open_port;3;115200;", "set_cutter;1", "cashier_registration;1;0;", "open_receipt;1;",
                     "add_plu;1;1;1;0;0;1;1;25.00;0;Coffee;0;", "sale_plu;0;0;0;2.000;1;25.00;",
                     "pay;2;0.00;123456789012;VISA;Privat;T77;3;4111****1111;AB12;0.00;", "close_port;"}));
    ASSERT_EQ(a->closedReceipts().size(), 1u);
    EXPECT_EQ(a->closedReceipts()[0].kind, 1);
}

TEST_F(FiscalPrint, TheDayCloseForgetsTheArticleNumbersOnlyWhenTheDeviceClosedTheDay)
{
    // Numbers are handed out per device and reused for the same article: Coffee gets 1, Tea gets
    // 2, Coffee asks again and still gets 1, and device 12 starts its own count at 1.
    EXPECT_EQ(GetFiscalCode(QStringLiteral("Coffee"), 1, units(25), 11), 1);
    EXPECT_EQ(GetFiscalCode(QStringLiteral("Tea"), 1, units(25), 11), 2);
    EXPECT_EQ(GetFiscalCode(QStringLiteral("Coffee"), 1, units(25), 11), 1);
    EXPECT_EQ(GetFiscalCode(QStringLiteral("Coffee"), 1, units(25), 12), 1);
    const auto stored = [&](std::int64_t device) {
        return value("select count(*) from FISCAL_GOODS where DEVICE_ID = :D", {id(device)}).toInt();
    };
    // A refused day close must keep both stored numbers, because the device still has those
    // articles programmed under them.
    a->failNext("execute_Z_report", "11");
    EXPECT_FALSE(FiscalZReport(11));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("error:dayclrrepfailed|11 -  необходимо снять z1 отчет\r\n")});
    EXPECT_EQ(stored(11), 2);

    op.shown.clear();
    EXPECT_TRUE(FiscalZReport(11));
    EXPECT_TRUE(op.shown.isEmpty());
    EXPECT_EQ(a->zReports(), 1);
    // Once the close succeeds, device 11's rows are gone while device 12 keeps its own. Numbering
    // then starts over, so Tea, which was 2, becomes 1.
    EXPECT_EQ(stored(11), 0);
    EXPECT_EQ(stored(12), 1);
    EXPECT_EQ(GetFiscalCode(QStringLiteral("Tea"), 1, units(25), 11), 1);
}

TEST_F(FiscalPrint, ServicesReportTheirFailureWithTheirKeyAndTheDriversText)
{
    // Each refusal is armed just before the call that meets it, so the messages below come in the
    // order of the calls. The void is shown as plain driver text, without a key.
    a->failNext("execute_X_report", "57");
    EXPECT_FALSE(FiscalXReport(11));
    a->failNext("in_out", "16");
    EXPECT_FALSE(FiscalCashOut(units(1000), 11));
    a->failNext("cancel_receipt", "48");
    EXPECT_FALSE(FiscalVoidCheck(11));
    EXPECT_EQ(op.shown, (QStringList{QStringLiteral("error:dayrepfailed|57 -  не готов выполнить команду\r\n"),
                                     QStringLiteral("error:incassfailed|16 -  недостаточно денег в кассе\r\n"),
                                     QStringLiteral("text:48 -  отмена запрещена\r\n|")}));
    // Blocking time and the control strip belong to the family alone.
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID) values (13, 'Other', 7)");
    EXPECT_FALSE(FiscalBlockingTime(13));
    EXPECT_TRUE(FiscalBlockingTime(11));
    // Starts as true so that the false expected below proves the call wrote it. The call succeeds
    // although no shift was opened.
    bool applied = true;
    EXPECT_TRUE(FiscalOpenShift(applied, 11));
    EXPECT_FALSE(applied);
}

TEST_F(FiscalPrint, PaySumsAndPostingFollowTheJournalsAndTheCentre)
{
    const QStringList kinds = {QStringLiteral("CASH"), QStringLiteral("CARD"), QStringLiteral("BANK"),
                               QStringLiteral("BONUS"), QStringLiteral("CERTIFICATES")};
    for (int i = 0; i < kinds.size(); ++i) {
        // Amounts differ by kind and by centre, so a mixed-up journal shows in the total. Centre
        // 101 pays 1, 2, 3, 4 and 5, and centre 102 ten times as much.
        addPay(kinds[i], 101, kCheque, units(i + 1));
        addPay(kinds[i], 102, kCheque, units(10 * (i + 1)));
    }
    // A null centre adds up both: cash is 1 + 10 = 11 and certificates are 5 + 50 = 55.
    const ChequePaidSums all = GetChequePaidSums(kCheque, QVariant(), false);
    EXPECT_EQ(all.cash, units(11));
    EXPECT_EQ(all.certificates, units(55));
    const ChequePaidSums one = GetChequePaidSums(kCheque, id(101), false);
    EXPECT_EQ(one.card, units(2));
    EXPECT_EQ(one.bank, units(3));
    EXPECT_EQ(one.bonus, units(4));
    // With the flag set to true the cash sum is zero while the documents are still in state 0.
    EXPECT_EQ(GetChequePaidSums(kCheque, id(101), true).cash, Money());

    RegisterChequePays(id(101), kCheque);
    for (const QString& k : kinds) {
        const QString posted =
            QStringLiteral("select list(CENTER_RESPONSIBLE_ID) from JOR_") + k + QStringLiteral(" where DOC_STATE = 1");
        // The SQL list() joins the centres of posted documents with commas, so the bare "101"
        // shows that one document was posted and centre 102's was left alone.
        EXPECT_EQ(SqlExecValue(posted).toString(), QStringLiteral("101")) << k.toStdString();
    }
    // A null centre posts what remains. The card total of the cheque is then 2 + 20 = 22.
    RegisterChequePays(QVariant(), kCheque);
    EXPECT_EQ(value("select count(*) from JOR_CERTIFICATES where DOC_STATE = 0").toInt(), 0);
    EXPECT_DOUBLE_EQ(GetFrontPaySum(1, true, nullptr, kCheque), 22);
}

// The result of the first press is deliberately not asserted. What must hold afterwards is one
// closed receipt, no receipt left open, one marked line, one posted pay and the device's message
// shown, whether that takes one press or two.
TEST_F(FiscalPrint, ARefusedPayTakenAsTheRestClosesTheChequeOnceAndTellsTheOperator)
{
    exec("delete from JOR_CHECKS_DT where ID = 402");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
    a->failNext("pay", "34");
    Money change = units(50);
    const bool first = print(change, {11});
    EXPECT_TRUE(op.shown.join('\n').contains(QStringLiteral("34 -  не хватает денег на сдачу")))
        << op.shown.join('\n').toStdString();
    // The operator presses again whenever the first press did not close the cheque.
    if (!first)
        print(change, {11});
    EXPECT_EQ(a->closedReceipts().size(), 1u);
    EXPECT_FALSE(a->receiptOpen());
    EXPECT_EQ(printedLines(), 1);
    EXPECT_EQ(postedCash(101), 1);
}

TEST_F(FiscalPrint, AReceiptThatOneOfTwoDevicesCannotPrintKeepsTheChequeOpen)
{
    addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
    addPay(QStringLiteral("CASH"), 102, kCheque, units(40));
    // The second centre's device is of a type this workstation has no driver for.
    exec("update CFG_FISCALS set FISCAL_TYPE_ID = 7 where ID = 12");
    // An empty factory takes the driver away. The registry is shared by the whole process, so the
    // reset in TearDown() is what keeps this from reaching other tests.
    registerFiscalDriver(ftDatecs, {});
    Money change;
    EXPECT_FALSE(print(change));
    // The order matters to the result: centre 101's receipt is printed and kept, and the
    // unsupported device then makes the call return false with its own line and pay untouched.
    EXPECT_EQ(a->closedReceipts().size(), 1u);
    EXPECT_TRUE(b->transcript().empty());
    EXPECT_EQ(printedLines(), 1);
    EXPECT_EQ(postedCash(102), 0);
    ASSERT_FALSE(op.shown.isEmpty());
    EXPECT_TRUE(op.shown.last().startsWith(QStringLiteral("error:fiscaltypenotsupported|")))
        << op.shown.join('\n').toStdString();
}

TEST_F(FiscalPrint, ACurrencyRateChequePaidInTwoWaysIsRefused)
{
    exec("delete from JOR_CHECKS_DT where ID = 402");
    exec("update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 1");
    exec("update JOR_CHECKS_DT set PRICE_IN_RATE = ORIG_PRICE");
    // 30 + 20 covers the line of 50 in full, so the refusal comes from paying in two ways and not
    // from a shortfall.
    addPay(QStringLiteral("CASH"), 101, kCheque, units(30));
    addPay(QStringLiteral("CARD"), 101, kCheque, units(20));
    Money change;
    EXPECT_FALSE(print(change, {11}));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("error:cantprintfewpaymentforcurrencyrate|")});
    EXPECT_TRUE(a->transcript().empty());
    EXPECT_EQ(printedLines(), 0);
}
