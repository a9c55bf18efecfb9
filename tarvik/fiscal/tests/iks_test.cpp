// The IKS-483LT (FISCAL_TYPE 5) through the dispatcher, its COM object's methods carried
// over the command bridge to an emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/iks_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// Prints cheques on an emulated register and checks both what the register received and what the
// program reported or stored. The fixture creates the device, the goods and an empty cheque; each
// test adds its lines and prints either from payment rows with print() or from given sums with
// printParts(), then reads the emulator's record. Sums reach the register in kopecks and counts in
// thousandths, so one piece at 60 goes as 1000;6000.
constexpr std::int64_t kDevice = 56;
constexpr std::int64_t kCheque = 95601;

class Iks : public test::ChequeDeviceFixture {
protected:
    Iks() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::IksEmulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addDeviceOnCom(ftIKS, 6, fp.devicePath());
        exec("update CFG_FISCALS set BR = 19200 where ID = :ID", {id(kDevice)});
        addPriceGroup(201, 101, 1);
        addPriceGroup(209, 101, 9);
        addGoods(301, QStringLiteral("Coffee"));
        addGoods(302, QStringLiteral("Wine"));
        addCheque(kCheque);
    }
    // Hands the cash and card sums straight to the printing call, so no payment rows are needed.
    // The change goes in as the amount due to the guest and comes back as zero when it was handled
    // together with the cash.
    bool printParts(Money cash, Money card, Money& change)
    {
        auto rows = allLines();
        return PrintChequeOnDevice(*rows, QString(), nullptr, Money(), cash, card, Money(), Money(), Money(), kCheque,
                                   Money(), kDevice, change, false);
    }
};

} // namespace

TEST_F(Iks, CardThenTenderedCashAndNoDrawerWhenTheChangeWentWithTheCash)
{
    addLine(401, kCheque, 301, 1, units(60), 201);
    addLine(402, kCheque, 302, 1, units(20), 209);
    // The guest hands over 50 in cash: the 30 due plus 20 of change. It is sent as 5000 under type
    // 3, after the card's 5000 under type 0.
    Money change = units(20);
    EXPECT_TRUE(printParts(units(30), units(50), change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    ASSERT_EQ(fp.closed().size(), 1u);
    const auto r = fp.closed()[0];
    EXPECT_EQ(r.payments, lines({"0;5000", "3;5000"}));
    // Group 1 goes as 0; group 9, taken as 0, wraps round to 255.
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].substr(0, 12), "1000;6000;0;");
    EXPECT_EQ(r.items[1].substr(0, 14), "1000;2000;255;");
    EXPECT_EQ(fp.boxOpenings(), 0);
    EXPECT_EQ(fp.transcript().front(), "open_port;6;19200;");
    EXPECT_EQ(fp.transcript().back(), "close_port;");
}

TEST_F(Iks, ChangeWithoutACashPartOpensTheDrawer)
{
    addLine(401, kCheque, 301, 1, units(80), 201);
    Money change = units(5);
    EXPECT_TRUE(printParts(Money(), units(80), change));
    // With no cash part there is no tendered sum to add the 5 to, so the drawer is opened and the
    // change is left as it was.
    EXPECT_EQ(fp.boxOpenings(), 1);
    EXPECT_EQ(change, units(5));
}

TEST_F(Iks, TheHeadGoesOnlyWithTheNoteFlagAndCashMovesInKopecks)
{
    exec("update CFG_FISCALS set HEADER = 'Cafe' where ID = :ID", {id(kDevice)});
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    Money change;
    EXPECT_TRUE(print(change));
    EXPECT_EQ(fp.head(), lines({"", ""}));
    option(QStringLiteral("FISCAL_PRINT_NOTE"), 1);
    // Takes the printed mark off the line, so that the same cheque can be printed a second time,
    // now with the option on.
    exec("update JOR_CHECKS_DT set IS_NONAME = 0");
    EXPECT_TRUE(print(change));
    EXPECT_EQ(fp.head(), lines({"Cafe", ""}));

    EXPECT_TRUE(FiscalCashOut(units(150), kDevice));
    EXPECT_TRUE(FiscalCashIn(units(12.5), kDevice));
    EXPECT_EQ(fp.cashMoves(), lines({"give;15000", "avans;1250"}));
}

TEST_F(Iks, APortThatDoesNotOpenIsToldAndTheChequeStaysOpen)
{
    exec("update CFG_FISCALS set COM_NUM = 9 where ID = :ID", {id(kDevice)});
    // The port is mapped, but to a path that does not exist, so it is the opening that fails.
    mapCom(9, "/nonexistent/tty-of-no-register");
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    Money change;
    EXPECT_FALSE(print(change));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral(
                            "text:Не удалось подключиться к IKS-483LT через порт COM9 на скорости 19200|")});
    EXPECT_EQ(printedLines(), 0);
}

// A cheque's discount goes to the register as a discount and a surcharge as a
// surcharge, each of its sum, so that the receipt comes to what the guest pays and
// closes on that payment.
TEST_F(Iks, ADiscountGoesAsADiscountAndASurchargeAsASurcharge)
{
    struct Case {
        const char* what;
        Money discount;
        Money paid;
        const char* sent;
        const char* payment;
    };
    // 60 less 10 is paid with 50; 60 with a discount of -4 is paid with 64. The sign chooses true
    // or false, and the sum itself is sent without it: 400, not -400.
    for (const Case& c : {Case{"a discount", units(10), units(50), "1000;true", "3;5000"},
                          Case{"a surcharge", units(-4), units(64), "400;false", "3;6400"}}) {
        SCOPED_TRACE(c.what);
        const std::size_t before = fp.closed().size();
        exec("delete from JOR_CHECKS_DT where HD_ID = :C", {id(kCheque)});
        exec("delete from JOR_CASH_DT where DOC_ID = :C", {id(kCheque)});
        addLine(401, kCheque, 301, 1, units(60), 201, c.discount);
        addPay(QStringLiteral("CASH"), 101, kCheque, c.paid);
        Money change;
        EXPECT_TRUE(print(change)) << op.shown.join('\n').toStdString();
        ASSERT_EQ(fp.closed().size(), before + 1);
        const auto r = fp.closed().back();
        EXPECT_EQ(r.discounts, lines({c.sent}));
        EXPECT_EQ(r.payments, lines({c.payment}));
    }
}
