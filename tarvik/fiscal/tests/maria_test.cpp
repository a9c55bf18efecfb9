// The Maria-301 MTM (FISCAL_TYPE 3) through the dispatcher, its automation server's
// methods carried over the command bridge to an emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/maria_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// Prints sales, returns, reports and cash documents on an emulated Maria register and compares the
// exact commands and receipts with what is expected. The fixture prepares the device on COM7 and
// an empty cheque; tests print from payment rows with print(), from given sums with printParts(),
// or through the public fiscal calls. Counts go in thousandths. A sale closes with sums in
// kopecks, while returns and top-up documents close with four values and the total in whole
// currency units.
constexpr std::int64_t kDevice = 57;
constexpr std::int64_t kCheque = 95701;

class Maria : public test::ChequeDeviceFixture {
protected:
    Maria() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::MariaEmulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addDeviceOnCom(ftMaria, 7, fp.devicePath());
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Tea"));
        addCheque(kCheque);
    }
    // Gives the cash, the card and the terminal's transaction directly to the printing call,
    // without payment rows. The terminal may be null, and the RRN is then left out of the close.
    bool printParts(Money cash, Money card, const TTerminalTransaction* terminal, Money& change)
    {
        auto rows = allLines();
        return PrintChequeOnDevice(*rows, QString(), terminal, Money(), cash, card, Money(), Money(), Money(), kCheque,
                                   Money(), kDevice, change, false);
    }
    std::vector<std::string> sentLines() const
    {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The semicolon in the prefix keeps out commands whose names merely begin the same
        // way.
        for (const auto& l : fp.transcript())
            if (l.rfind("FiscalLineEx;", 0) == 0)
                out.push_back(l);
        return out;
    }
};

} // namespace

TEST_F(Maria, ACountAbove99IsSentInPiecesOf99)
{
    addLine(401, kCheque, 301, 250, units(1), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(250));
    Money change;
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    // Asks for the code by the same name, group and price as the printed line, so the expected
    // text need not contain a fixed number.
    const int code = GetFiscalCode(QStringLiteral("Tea"), 1, units(1), kDevice);
    const std::string tail = ";100;1;1;0;" + std::to_string(code) + ";-1;;0;";
    // 250 pieces are sent as 99 + 99 + 52, that is 99000, 99000 and 52000 thousandths, each at a
    // price of 100 kopecks. In the database it remains a single printed line.
    EXPECT_EQ(sentLines(), lines({("FiscalLineEx;Tea;99000" + tail).c_str(), ("FiscalLineEx;Tea;99000" + tail).c_str(),
                                  ("FiscalLineEx;Tea;52000" + tail).c_str()}));
    ASSERT_EQ(fp.closed().size(), 1u);
    EXPECT_EQ(fp.closed()[0].close, lines({"25000", "0", "0"}));
    EXPECT_EQ(printedLines(), 1);
}

TEST_F(Maria, PaymentsAboveTheTotalAreCutAndACardPartWithAnRrnClosesWithFiveArguments)
{
    addLine(401, kCheque, 301, 1, units(149.5), 201);
    TTerminalTransaction terminal;
    terminal.RRN = QStringLiteral("RRN42");
    Money change;
    // 100 in cash and 50 by card exceed the total of 149.50 by 0.50. The card part is cut, so the
    // close gets 10000 and 4950. The next two calls show that the RRN needs both a terminal
    // transaction and a card part: lacking either, the close has three values.
    EXPECT_TRUE(printParts(units(100), units(50), &terminal, change));
    EXPECT_TRUE(printParts(units(100), units(50), nullptr, change));
    EXPECT_TRUE(printParts(units(149.5), Money(), &terminal, change));
    const auto c = fp.closed();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].close, lines({"10000", "4950", "0", "0", "RRN42"}));
    EXPECT_EQ(c[1].close, lines({"10000", "4950", "0"}));
    EXPECT_EQ(c[2].close, lines({"14950", "0", "0"}));
}

TEST_F(Maria, TheTenderedCashEndsAtTheTwentyFirstCharacterOfItsLine)
{
    option(QStringLiteral("FP_MARIA_CASH"), 1);
    option(QStringLiteral("FP_MARIA_CHANGE"), 1);
    addLine(401, kCheque, 301, 1, units(80), 201);
    // The line is in the price list with a fiscal group, so every line of the cheque is fiscal.
    exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (501, 201, 301)");
    exec("update JOR_CHECKS_DT set PRICE_LIST_ID = 501 where ID = 401");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(80));
    // The 80 due and the 20 of change make the tendered 100.00 that is printed. The close still
    // takes 8000, as the tendered sum is only text at the bottom of the receipt.
    Money change = units(20);
    EXPECT_TRUE(print(change));
    EXPECT_EQ(change, Money());
    ASSERT_EQ(fp.closed().size(), 1u);
    const auto c = fp.closed()[0];
    const QString cashLine = QString::fromStdString(c.bottom[0]);
    EXPECT_TRUE(cashLine.startsWith(fiscalMessage(QStringLiteral("cash")))) << c.bottom[0];
    // The position is counted in characters of a QString, because in UTF-8 a letter of the label
    // may take several bytes. "100.00" has 6 characters and "20.00" has 5, so both amounts must
    // end at 21.
    EXPECT_EQ(cashLine.indexOf(QStringLiteral("100.00")) + 6, 21) << c.bottom[0];
    EXPECT_EQ(c.bottomAttributes[0], "3");
    EXPECT_EQ(QString::fromStdString(c.bottom[1]).indexOf(QStringLiteral("20.00")) + 5, 21) << c.bottom[1];
    EXPECT_EQ(c.close, lines({"8000", "0", "0"}));
}

TEST_F(Maria, ACheckWithALineOutsideTheFiscalListPrintsNoCashOrChangeLines)
{
    option(QStringLiteral("FP_MARIA_CASH"), 1);
    addLine(401, kCheque, 301, 1, units(80), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(80));
    // The line has no price list entry here, unlike in the test above, so the cash line stays out
    // although its option is on, and the change comes back untouched.
    Money change = units(20);
    EXPECT_TRUE(print(change));
    ASSERT_EQ(fp.closed().size(), 1u);
    EXPECT_EQ(fp.closed()[0].bottom[0], "");
    EXPECT_EQ(change, units(20));
}

TEST_F(Maria, ARefusedLineAbortsTheChequeWithTheLinesData)
{
    addLine(401, kCheque, 301, 2, units(5), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    fp.refuseNextLine();
    Money change;
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 1);
    EXPECT_TRUE(op.shown[0].startsWith(QStringLiteral("text:"))) << op.shown[0].toStdString();
    EXPECT_TRUE(op.shown[0].contains(QStringLiteral("Tea"))) << op.shown[0].toStdString();
    // After the refusal the open cheque must be gone without having been closed, and no line may
    // count as printed; otherwise a retry would meet an open receipt or skip the line.
    EXPECT_FALSE(fp.chequeOpen());
    EXPECT_TRUE(fp.closed().empty());
    EXPECT_EQ(printedLines(), 0);
}

TEST_F(Maria, AReturnClosesWithItsTotalAndARefusalIsToldByTheServersError)
{
    addLine(401, kCheque, 301, 2, units(12.5), 201);
    EXPECT_TRUE(FiscalReturnCheck(0, nullptr, kCheque, Money(), Money(), 0));
    ASSERT_EQ(fp.closed().size(), 1u);
    EXPECT_TRUE(fp.closed()[0].isReturn);
    // 2 x 12.50 closes as 25, not as 2500: unlike a sale, a return gives its total in currency
    // units.
    EXPECT_EQ(fp.closed()[0].close, lines({"25", "0", "0", "0"}));

    // The server's error text is not shown as it is; the operator gets the program's own message
    // for it, and the cheque is not left open.
    fp.refuseClose("E:TOOBIGQTY;line 1");
    EXPECT_FALSE(FiscalReturnCheck(0, nullptr, kCheque, Money(), Money(), 0));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("text:") + fiscalMessage(QStringLiteral("ertobiggoodscount")) +
                                    QStringLiteral("|")});
    EXPECT_FALSE(fp.chequeOpen());
}

TEST_F(Maria, ReportsAndCashMovesGoThroughInitAndDone)
{
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_TRUE(FiscalCashOut(units(12.35), kDevice));
    EXPECT_TRUE(FiscalZeroZReport(kDevice));
    // Each operation has a session of its own, from opening the port to closing it, so nothing
    // stays open between them. The 12.35 taken out goes as 1235 kopecks.
    EXPECT_EQ(fp.transcript(), lines({"open_port;7;115200;", "Init;7;", "XReport;", "Done;", "close_port;",
                                      "open_port;7;115200;", "Init;7;", "MoveCash;0;1235;", "Done;", "close_port;",
                                      "open_port;7;115200;", "Init;7;", "PrintZeroZReport;", "Done;", "close_port;"}));
}

TEST_F(Maria, ATopUpDocumentSellsItsAmountAsAQuantityAtOneAndNothingForZero)
{
    option(QStringLiteral("CASH_PRINT_FP_TG"), 100);
    // A zero amount counts as success without the port even being opened.
    EXPECT_TRUE(FiscalPrintCashDocument(0, 1, Money(), kDevice));
    EXPECT_TRUE(fp.transcript().empty());
    EXPECT_TRUE(FiscalPrintCashDocument(0, 1, units(150), kDevice));
    ASSERT_EQ(fp.closed().size(), 1u);
    const auto c = fp.closed()[0];
    EXPECT_FALSE(c.isReturn);
    const int code = GetFiscalCode(QStringLiteral("Поповнення рахунку"), 0, units(1), kDevice);
    const std::string tail = ";100;1;0;0;" + std::to_string(code) + ";-1;;0";
    // 150 is sold as a quantity of 150 at a price of 1.00, and the limit of 99 splits it into
    // 99000 and 51000. The close then carries the full 150.
    EXPECT_EQ(c.lines, lines({("99000" + tail).c_str(), ("51000" + tail).c_str()}));
    EXPECT_EQ(c.close, lines({"150", "0", "0", "0"}));
}

TEST_F(Maria, ALineDiscountIsTheSameReductionInASaleAndInAReturn)
{
    addLine(401, kCheque, 301, 1, units(30), 201, units(6));
    addPay(QStringLiteral("CASH"), 101, kCheque, units(24));
    Money change;
    EXPECT_TRUE(print(change)) << op.shown.join('\n').toStdString();
    EXPECT_TRUE(FiscalReturnCheck(0, nullptr, kCheque, Money(), Money(), 0)) << op.shown.join('\n').toStdString();
    const auto c = fp.closed();
    ASSERT_EQ(c.size(), 2u);
    // Sale and return are held to the same check, so a discount that turned into a surcharge in
    // one of them would be noticed.
    for (const auto& receipt : c) {
        SCOPED_TRACE(receipt.isReturn ? "return" : "sale");
        ASSERT_EQ(receipt.lines.size(), 1u);
        // Kind 1 with 600 kopecks: the line is reduced by 6.00.
        EXPECT_NE(receipt.lines[0].find(";1;;600"), std::string::npos) << receipt.lines[0];
    }
    // The return closes with what the device registered: 30.00 less 6.00.
    EXPECT_EQ(c[1].close, lines({"24", "0", "0", "0"}));
}
