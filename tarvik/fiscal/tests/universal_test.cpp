// The universal fiscal driver (FISCAL_TYPE 11) and the CheckBox service (16) through the
// dispatcher, the automation server's members carried over the command bridge to an
// emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/automation/uArtSoftUniversalDriver.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/universal_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

constexpr std::int64_t kDevice = 58;
constexpr std::int64_t kCheque = 95801;

class Universal : public test::ChequeDeviceFixture {
protected:
    Universal() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::UniversalPrinterEmulator fp;

    void useType(int type, int family = 0)
    {
        addDeviceOnCom(type, 5, fp.devicePath());
        exec("update CFG_FISCALS set BR = 3, UNIVERSAL_FISCAL_TYPE_ID = :F, KFP_BANK_PAY_ID = 4 where ID = :ID",
             {family, id(kDevice)});
    }
    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Coffee"));
        addCheque(kCheque, QStringLiteral("17"));
    }
    void coffeeCheque()
    {
        addLine(401, kCheque, 301, 1.5, units(10), 201, units(1));
        addPay(QStringLiteral("CASH"), 101, kCheque, units(14));
    }
    std::string checkNumText() const
    {
        return (fiscalMessage(QStringLiteral("fpchecknum")) + QStringLiteral(": 17")).toStdString();
    }
    bool printWithCard(const TTerminalTransaction* terminal, Money card)
    {
        auto rows = allLines();
        Money change;
        return PrintChequeOnDevice(*rows, QString(), terminal, Money(), Money(), card, Money(), Money(), Money(),
                                   kCheque, Money(), kDevice, change, false);
    }
};

} // namespace

TEST_F(Universal, ASaleChecksTheReceiptNumberAndTheCashAroundItsReceipt)
{
    useType(ftUniversal);
    coffeeCheque();
    Money change = units(1);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;5;19200;", "Start;0;", "OpenPort;COM5;3;", "cash;", "LastReceiptNum;",
                     "BeginFiscalReceipt;0;;", ("PrintText;" + checkNumText() + ";").c_str(),
                     "PrintRecItem;Coffee;10.00;1.500;1;-1.00;0.00;", "PrintRecTotal;15.00;0;", "EndFiscalReceipt;",
                     "cash;", "LastReceiptNum;", "ClosePort;", "Stop;", "close_port;"}));
    ASSERT_EQ(fp.receipts().size(), 1u);
    EXPECT_FALSE(fp.receipts()[0].voided);
    EXPECT_EQ(fp.receiptNumber(), 101);
    EXPECT_EQ(printedLines(), 1);
}

TEST_F(Universal, AReceiptNumberThatDidNotGrowVoidsTheSaleAndKeepsTheChequeOpen)
{
    useType(ftUniversal);
    coffeeCheque();
    fp.freezeReceiptNumber();
    Money change = units(1);
    EXPECT_FALSE(print(change));
    const auto t = fp.transcript();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[t.size() - 4], "PrintRecVoid;");
    ASSERT_EQ(fp.receipts().size(), 1u);
    EXPECT_TRUE(fp.receipts()[0].voided);
    EXPECT_EQ(printedLines(), 0);
}

TEST_F(Universal, TheTerminalsCommissionIsReadWithEitherSeparator)
{
    useType(ftUniversal);
    addLine(401, kCheque, 301, 1, units(50), 201);
    const struct {
        const char* commission;
        const char* sent;
    } cases[] = {{"1.5", "1.50"}, {"1,5", "1.50"}, {"abc", "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commission);
        TTerminalTransaction terminal;
        terminal.RRN = QStringLiteral("RRN42");
        terminal.Bankaquirer = QStringLiteral("Bank");
        terminal.TerminalId = QStringLiteral("T1");
        terminal.Pan = QStringLiteral("4111********1111");
        terminal.ApprovalCode = QStringLiteral("A7");
        terminal.Commission = QString::fromLatin1(c.commission);
        EXPECT_TRUE(printWithCard(&terminal, units(50)));
        EXPECT_EQ(fp.receipts().back().payments,
                  lines({(std::string("card;50.00;Bank;T1;") + c.sent + ";4111********1111;A7;RRN42").c_str()}));
    }
    // Without an RRN the card part goes as a plain payment of type 3.
    TTerminalTransaction none;
    EXPECT_TRUE(printWithCard(&none, units(50)));
    EXPECT_EQ(fp.receipts().back().payments, lines({"50.00;3"}));
}

TEST_F(Universal, TheCheckBoxSendsCardDataAndOpensAShiftOnlyWhenNoneIsOpen)
{
    useType(ftCheckBox, 5);
    addLine(401, kCheque, 301, 1, units(50), 201);
    TTerminalTransaction terminal;
    terminal.RRN = QStringLiteral("RRN42");
    terminal.Pan = QStringLiteral("4111");
    EXPECT_TRUE(printWithCard(&terminal, units(50)));
    EXPECT_EQ(fp.receipts().back().payments, lines({"carddata;4111;RRN42", "50.00;3"}));
    // The CheckBox always works as family 2.
    EXPECT_EQ(fp.transcript()[1], "Start;2;");

    bool applied = false;
    fp.clearTranscript();
    EXPECT_TRUE(FiscalOpenShift(applied, kDevice));
    EXPECT_TRUE(applied);
    EXPECT_TRUE(fp.shiftOpen());
    EXPECT_EQ(fp.transcript(), lines({"open_port;5;19200;", "Start;2;", "OpenPort;COM5;3;", "GetShift;", "OpenShift;",
                                      "ClosePort;", "Stop;", "close_port;"}));
    fp.clearTranscript();
    EXPECT_TRUE(FiscalOpenShift(applied, kDevice));
    EXPECT_EQ(fp.transcript(), lines({"open_port;5;19200;", "Start;2;", "OpenPort;COM5;3;", "GetShift;", "ClosePort;",
                                      "Stop;", "close_port;"}));
}

TEST_F(Universal, FamilySixClosesWithStopAloneAndReportsSendTheirMembers)
{
    useType(ftUniversal, 6);
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;5;19200;", "Start;6;", "OpenPort;COM5;3;", "PrintXReport;", "Stop;", "close_port;"}));
    exec("update CFG_FISCALS set UNIVERSAL_FISCAL_TYPE_ID = 0 where ID = :ID", {id(kDevice)});
    EXPECT_TRUE(FiscalPeriodicReport(QDate(2024, 1, 1), QDate(2024, 1, 31), kDevice));
    EXPECT_TRUE(FiscalPeriodicReportShort(QDate(2024, 1, 1), QDate(2024, 1, 31), kDevice));
    EXPECT_TRUE(FiscalCashOut(units(20), kDevice));
    EXPECT_EQ(fp.reports(), lines({"PrintXReport", "PrintPeriodicReport;0;010124;310124",
                                   "PrintPeriodicReport;1;010124;310124", "cash;-20.00"}));
    // Type 11 keeps no shift: nothing is asked of the server.
    bool applied = true;
    EXPECT_TRUE(FiscalOpenShift(applied, kDevice));
    EXPECT_FALSE(applied);
}

TEST_F(Universal, AMemberThatFailsRaisesTheServersCodesAndTexts)
{
    useType(ftUniversal);
    fp.failNext("PrintZReport", "5");
    try {
        FiscalZReport(kDevice);
        FAIL() << "the refused report raised nothing";
    } catch (const EUniversalFiscalError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Помилка виконання команди ФП \r\nLastError=5\r\nLastErrorText=refused by the "
                                 "printer\r\nLastErrorEx=0\r\nLastErrorExText="));
    }
    // The failed report ends the session without ClosePort and Stop; the bridge goes with it.
    const auto t = fp.transcript();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(t.end() - 2, t.end()), lines({"LastErrorExText;", "close_port;"}));
}

TEST_F(Universal, InTestModeASaleCallsNoServerAndLogsEveryCallItWouldMake)
{
    useType(ftUniversal);
    coffeeCheque();
    setTestFiscalMode(true);
    Money change;
    const bool printed = print(change);
    setTestFiscalMode(false);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(fp.transcript().empty());
    QDir logs(QDir::current().filePath(QStringLiteral("ArtSoftUniversalDriver")));
    const QStringList files = logs.entryList({QStringLiteral("*.log")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile f(logs.filePath(files[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    for (const char* call : {"Start(0)", "OpenPort('COM5',3)", "BeginFiscalReceipt(0,)",
                             "PrintRecItem(Coffee,10,1.5,1,-1,0)", "PrintRecTotal(14,0)", "EndFiscalReceipt"})
        EXPECT_TRUE(log.contains(QLatin1String(call))) << call;
    EXPECT_FALSE(log.contains(QLatin1String("CheckError")));
}
