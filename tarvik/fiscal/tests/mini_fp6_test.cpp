// The MINI-FP6 (FISCAL_TYPE 1) through the dispatcher, its automation server's members
// carried over the command bridge to an emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/automation/FiscalMINIFP6.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/mini_fp6_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// Checks the calls sent to the printer emulator for cheques, service operations and the display,
// first over a COM port and then over TCP. A separate test decodes error answers without any
// device. Cheque tests follow the money as well as the calls: change is either absorbed by the
// cash payment or handed out from the drawer. The failure test runs several attempts on one
// cheque, so the emulator's counters add up from step to step.
constexpr std::int64_t kDevice = 11;
constexpr std::int64_t kCheque = 1101;

class MiniFP6 : public test::ChequeDeviceFixture {
protected:
    MiniFP6() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::MiniFp6Emulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        // Port 3 is the number that appears in open_port and in the calls after it.
        addDeviceOnCom(ftMiniFP6, 3, fp.devicePath());
        addPriceGroup(201, 101, 1);
        addPriceGroup(200, 101, 0);
        addGoods(301, QStringLiteral("Coffee"));
        addGoods(302, QStringLiteral("Cake"));
        addGoods(303, QStringLiteral("Bag"));
        addCheque(kCheque, QStringLiteral("17"));
    }
};

} // namespace

TEST_F(MiniFP6, AMixedChequeWithALineLeftOutPaysCardCreditAndBankWithZeroAndCashWithTheChange)
{
    option(QStringLiteral("FISCAL_PRINT_NOTE"), 1);
    // The name is longer than the receipt comment allows: the transcript holds just its first 17
    // characters.
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (7, '12 Kovalenko Oleksandr')");
    exec("update JOR_CHECKS set EMPLOYEE_ID = 7 where ID = :ID", {id(kCheque)});
    addLine(401, kCheque, 301, 1.5, units(10), 201, units(1));
    // The bag belongs to tax group 0 and is not sold. The printer numbers stay consecutive all the
    // same: coffee is 1 and cake is 2.
    addLine(402, kCheque, 303, 1, units(2), 200);
    addLine(403, kCheque, 302, 1, units(5), 201);
    auto rows = allLines();
    Money change = units(0.5);
    // Since a line was left out, payment kinds 0, 1 and 2 are sent with 0.00. Cash is kind 3 and
    // comes last, with 10.00 plus 0.50 change = 10.50.
    EXPECT_TRUE(PrintChequeOnDevice(*rows, QString(), nullptr, Money(), units(10), units(2), units(1), units(1.5),
                                    Money(), kCheque, Money(), kDevice, change, false));
    EXPECT_EQ(change, Money());
    const std::string number = fiscalMessage(QStringLiteral("number")).toStdString();
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;3;115200;", ("Comment_;3;" + number + " 17;0;").c_str(),
                     "Comment_;3;12 Kovalenko Olek;0;", "Comment_;3;---------------;0;",
                     "Sale_;3;1;Coffee;1.500;10.00;1;true;", "DiscountMarkUp_;3;D;S;G;1.00;true;;",
                     "Sale_;3;2;Cake;1.000;5.00;1;true;", "Pay_;3;0.00;0;true;0.00;", "Pay_;3;0.00;1;true;0.00;",
                     "Pay_;3;0.00;2;true;0.00;", "Pay_;3;10.50;3;true;0.00;", "GetLastErr_;", "close_port;"}));
    EXPECT_EQ(fp.annulled(), 0);
    // The change went into the cash payment, so the drawer is not opened separately.
    EXPECT_EQ(fp.drawerOpened(), 0);
}

TEST_F(MiniFP6, ChangeLeftWithoutCashOpensTheDrawerAndAFiscalChequeTakesTheCashOnce)
{
    addLine(401, kCheque, 303, 1, units(2), 200);
    auto rows = allLines();
    Money change = units(3);
    // No fiscal line: nothing is sold or paid, but the change is given from the drawer.
    EXPECT_TRUE(PrintChequeOnDevice(*rows, QString(), nullptr, Money(), units(5), Money(), Money(), Money(), Money(),
                                    kCheque, Money(), kDevice, change, false));
    EXPECT_EQ(fp.transcript(), lines({"open_port;3;115200;", "OpenBox_;3;", "GetLastErr_;", "close_port;"}));
    // No payment took the change in, so it is still 3.00 and carries over into the next cheque.
    EXPECT_EQ(change, units(3));

    // The unsold line has to go, so that the second cheque consists of a fiscal line only.
    exec("delete from JOR_CHECKS_DT");
    addLine(402, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    fp.clearTranscript();
    EXPECT_TRUE(print(change));
    EXPECT_EQ(change, Money());
    ASSERT_EQ(fp.closedCheques().size(), 1u);
    // Cash of 10.00 plus the 3.00 carried over gives 13.00.
    EXPECT_EQ(fp.closedCheques()[0].payments, lines({"3;13.00"}));
    // The one opening belongs to the first cheque; the second did not open the drawer again.
    EXPECT_EQ(fp.drawerOpened(), 1);
}

// A plain test without the fixture, because the decoder turns a string into a text and needs
// neither database nor device.
TEST(MiniFP6Errors, CodesAndStatusListsDecode)
{
    struct Case {
        const char* answer;
        const char* text;
    };
    // A plain number is an error code, and an unknown one keeps its number in the text. A minus
    // sign anywhere makes the answer a list of status digits, so -10 and 1-0 both decode as 1 (not
    // ready) and then 0 (no paper), with a carriage return after each text. An answer that is
    // neither gives an empty text.
    const std::vector<Case> cases = {
        {"2", "2  -  Закончилась бумага"},
        {"302", "302 -  Не удается открыть СОМ-порт"},
        {"77", "77 - Неизвестный код ошибки"},
        {"-10", "Принтер не готов\rНет бумаги\r"},
        {"1-0", "Принтер не готов\rНет бумаги\r"},
        {"-7", "Операция запрещена\r"},
        {"junk", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MiniFP6ErrorText(QString::fromUtf8(c.answer)).toStdString(), c.text) << c.answer;
}

TEST_F(MiniFP6, ARefusedSaleOrAnUnreadableErrorAnnulsTheChequeAndTheRetryPrintsOnce)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    addLine(402, kCheque, 302, 1, units(5), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(15));
    // The first sale is refused with code 2, whose decoded text must end the operator's message.
    fp.failNext("Sale_", "2");
    Money change;
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 1);
    EXPECT_TRUE(op.shown[0].endsWith(QStringLiteral("\r\n\r\n2  -  Закончилась бумага|"))) << op.shown[0].toStdString();
    EXPECT_EQ(printedLines(), 0);

    // The cash payment is refused and the printer answers its last error with a text that
    // is no number: LastError -1 annuls the open cheque.
    fp.setLastErrText("E?");
    fp.failNext("Pay_", "2");
    op.shown.clear();
    EXPECT_FALSE(print(change));
    EXPECT_EQ(fp.annulled(), 1);
    EXPECT_EQ(printedLines(), 0);
    fp.setLastErrText("");

    // Lost mid-receipt: the answer to a sale never comes; the open cheque is annulled.
    const std::size_t closedBefore = fp.closedCheques().size();
    fp.loseAnswerOn("Sale_");
    op.shown.clear();
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 1);
    // A lost answer is reported as code 513, the timeout, and not as an error of the printer
    // itself.
    EXPECT_TRUE(op.shown[0].contains(QStringLiteral("513 -  Тайм-аут"))) << op.shown[0].toStdString();
    EXPECT_EQ(printedLines(), 0);
    EXPECT_EQ(fp.closedCheques().size(), closedBefore);
    // The counter runs through the whole test: one from the unreadable error and one from the lost
    // answer.
    EXPECT_EQ(fp.annulled(), 2);
    EXPECT_TRUE(print(change));
    // The rows are already marked as printed, so this call succeeds without closing another
    // cheque.
    EXPECT_TRUE(print(change));
    EXPECT_EQ(fp.closedCheques().size(), closedBefore + 1);
    EXPECT_EQ(printedLines(), 2);
}

TEST_F(MiniFP6, ServiceOperationsAndTheDisplay)
{
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_TRUE(FiscalPeriodicReport(QDate(2021, 3, 5), QDate(2021, 3, 31), kDevice));
    EXPECT_TRUE(FiscalCashIn(units(12.36), kDevice));
    EXPECT_TRUE(FiscalCashOut(units(12.36), kDevice));
    EXPECT_TRUE(FiscalIndicate(QStringLiteral("Total|12.50"), nullptr, kDevice));
    EXPECT_EQ(fp.display(), lines({"Total", "12.50"}));
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;3;115200;", "DayReport_;3;", "close_port;", "open_port;3;115200;",
                     "PeriodicReport_;3;050321;310321;", "close_port;", "open_port;3;115200;", "Avans_;3;12.36;",
                     "close_port;", "open_port;3;115200;", "Incass_;3;12.36;", "close_port;", "open_port;3;115200;",
                     "Indicator_;3;0;Total;", "Indicator_;3;1;12.50;", "close_port;"}));
    fp.failNext("DayReport_", "2");
    EXPECT_FALSE(FiscalXReport(kDevice));
    // The operator gets the key of the failed report followed by the decoded text of code 2.
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("error:dayrepfailed|2  -  Закончилась бумага")});
}

namespace {

// The same printer reached over the network; only the way the device is registered and connected
// differs from the COM port fixture.
class MiniFP6OverTcp : public test::ChequeDeviceFixture {
protected:
    MiniFP6OverTcp() : ChequeDeviceFixture(kDevice, kCheque) {}

    // The emulator listens on a TCP port of its own, which the device row has to be given in
    // SetUp.
    test::MiniFp6Emulator net{test::LineDevice::Link::Tcp};

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        // The server still names a port 1-8 in its calls; the bridge goes to the address.
        addDevice(kDevice, ftMiniFP6, 1, 1, QStringLiteral("127.0.0.1"), net.port(), QStringLiteral("pw"));
        linkCentre(101, kDevice);
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Coffee"));
        addCheque(kCheque, QStringLiteral("17"));
    }
};

} // namespace

TEST_F(MiniFP6OverTcp, ASaleReachesTheDeviceAtItsAddressAndPort)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    Money change;
    EXPECT_TRUE(print(change)) << op.shown.join('\n').toStdString();
    const auto t = net.transcript();
    // Reading the front of an empty list is undefined, so the test stops here if nothing arrived.
    ASSERT_FALSE(t.empty());
    // The connection must be the first call and must carry the address, port and password from the
    // device row, in place of open_port.
    EXPECT_EQ(t.front(), "connect_tcp;127.0.0.1;" + std::to_string(net.port()) + ";pw;");
    EXPECT_EQ(net.closedCheques().size(), 1u);
    EXPECT_EQ(printedLines(), 1);
}
