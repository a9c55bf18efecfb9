// The Exellio FPU-550 (FISCAL_TYPE 4) through the dispatcher, its COM server's members
// carried over the command bridge to an emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "common/fiscal_link/exellio_automation.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/exellio_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

constexpr std::int64_t kDevice = 41;
constexpr std::int64_t kCheque = 4101;

class Exellio : public test::ChequeDeviceFixture {
protected:
    Exellio() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::ExellioEmulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addDeviceOnCom(ftExellio, 6, fp.devicePath());
        exec("update CFG_FISCALS set BR = 19200 where ID = :ID", {id(kDevice)});
        // Three tax groups: 1 is sent as it is, 9 goes as 0 in a sale, and goods of group 0 are
        // left off the receipt.
        addPriceGroup(201, 101, 1);
        addPriceGroup(209, 101, 9);
        addPriceGroup(200, 101, 0);
        addGoods(301, QStringLiteral("Coffee"));
        addGoods(302, QStringLiteral("Wine"));
        addGoods(303, QStringLiteral("Bag"));
        addCheque(kCheque, QStringLiteral("17"));
    }
};

} // namespace

TEST_F(Exellio, AnUnknownArticleIsProgrammedAKnownOneIsNotAndTheCashIncludesTheChange)
{
    // 1.5 x 10 = 15 and 20 - 2 = 18 make the 33 paid; with the change of 2 the printer gets 35.00.
    addLine(401, kCheque, 301, 1.5, units(10), 201);
    addLine(402, kCheque, 302, 1, units(20), 209, units(2));
    addPay(QStringLiteral("CASH"), 101, kCheque, units(33));
    // The printer knows the wine's article from an earlier receipt today.
    const int wine = GetFiscalCode(QStringLiteral("Wine"), 0, units(20), kDevice);
    fp.addArticle(std::to_string(wine), "0;1;20.00;Wine");
    Money change = units(2);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    // Codes run on by one: the wine took its code above, so the coffee gets the next when the
    // receipt is printed.
    const std::string coffee = std::to_string(wine + 1);
    // SetArticle follows GetArticle for the coffee alone, as the wine is known. The line discount
    // is given once for the receipt, as -2.00 on the subtotal.
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;6;19200;", "OpenFiscalReceipt;1;731962;1;", ("GetArticle;" + coffee + ";").c_str(),
                     ("SetArticle;" + coffee + ";1;1;10.00;731962;Coffee;").c_str(),
                     ("RegistrAndDisplayItem;" + coffee + ";1.5000;0.00;0.00;").c_str(),
                     ("GetArticle;" + std::to_string(wine) + ";").c_str(),
                     ("RegistrAndDisplayItem;" + std::to_string(wine) + ";1.0000;0.00;0.00;").c_str(),
                     "SubTotal;0.00;-2.00;", "Total;;1;35.00;", "CloseFiscalReceipt;", "close_port;"}));
    ASSERT_EQ(fp.closedReceipts().size(), 1u);
    EXPECT_EQ(fp.articles().at(coffee), "1;1;10.00;Coffee");
    EXPECT_EQ(printedLines(), 2);
}

TEST_F(Exellio, ALineLeftOutPaysEachPartAsItIsWithoutTheChange)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    // Tax group 0 keeps the bag off the receipt, so the parts 4 + 3 + 3 = 10 cover the coffee
    // alone.
    addLine(402, kCheque, 303, 1, units(1), 200);
    auto rows = allLines();
    Money change = units(1);
    EXPECT_TRUE(PrintChequeOnDevice(*rows, QString(), nullptr, Money(), units(4), units(3), Money(), units(3), Money(),
                                    kCheque, Money(), kDevice, change, false));
    EXPECT_EQ(change, units(1));
    ASSERT_EQ(fp.closedReceipts().size(), 1u);
    // A part of zero sends no total, and the change of 1 is added to none.
    EXPECT_EQ(fp.closedReceipts()[0].totals, lines({"1;4.00", "2;3.00", "4;3.00"}));
}

TEST_F(Exellio, TheZReportDeletesTheArticlesAndCashOutIsNegative)
{
    fp.addArticle("1", "1;1;10.00;Coffee");
    EXPECT_TRUE(FiscalZReport(kDevice));
    EXPECT_TRUE(FiscalCashIn(units(12.36), kDevice));
    EXPECT_TRUE(FiscalCashOut(units(12.36), kDevice));
    EXPECT_TRUE(FiscalIndicate(QStringLiteral("Coffee"), nullptr, kDevice));
    // A text without a bar fills the upper line, and the lower one is cleared with an empty text.
    EXPECT_EQ(fp.display(), lines({"Coffee", ""}));
    // The articles are deleted after the Z report within the same port opening.
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;6;19200;", "ZReport;731962;", "DelArticle;731962;0;", "close_port;",
                     "open_port;6;19200;", "InOut;12.36;", "close_port;", "open_port;6;19200;", "InOut;-12.36;",
                     "close_port;", "open_port;6;19200;", "DisplayTextUL;Coffee;", "DisplayTextLL;;",
                     "close_port;"}));
    EXPECT_TRUE(fp.articles().empty());
    // A refused report raises to its caller, and the port is closed all the same.
    fp.clearTranscript();
    fp.failNext("XReport", "2");
    EXPECT_THROW(FiscalXReport(kDevice), ExellioCallError);
    EXPECT_EQ(fp.transcript(), lines({"open_port;6;19200;", "XReport;731962;", "close_port;"}));
}

TEST_F(Exellio, AnAnswerLostMidReceiptCancelsItAndTheRetryPrintsOnce)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    // The receipt is open and its line registered when the answer to Total is lost, so it must be
    // cancelled for a retry to start afresh.
    fp.loseAnswerOn("Total");
    Money change;
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 1);
    EXPECT_EQ(op.shown[0], QStringLiteral("text:Total: 301 the device does not answer|"));
    EXPECT_EQ(printedLines(), 0);
    // The half receipt was cancelled on the printer: the retry prints it once.
    EXPECT_FALSE(fp.receiptOpen());
    EXPECT_TRUE(print(change));
    // The first retry marked the line, so this print finds nothing left and returns true without a
    // second receipt.
    EXPECT_TRUE(print(change));
    EXPECT_EQ(fp.closedReceipts().size(), 1u);
    EXPECT_EQ(printedLines(), 1);
}

TEST_F(Exellio, AReturnSellsItsLinesByTheirPriceGroupsAndSettlesWithZero)
{
    addLine(401, kCheque, 302, 2, units(20), 209);
    addLine(402, kCheque, 303, 1, units(1), 200);
    auto rows = allLines();
    // The discount of -3 reaches the printer as the subtotal's -3.00.
    EXPECT_TRUE(ReturnChequeOnDevice(*rows, 0, nullptr, units(-3), kCheque, kDevice, false, false, nullptr));
    ASSERT_EQ(fp.closedReceipts().size(), 1u);
    const auto r = fp.closedReceipts()[0];
    EXPECT_TRUE(r.isReturn);
    // The bag of tax group 0 is left out here as in a sale.
    ASSERT_EQ(r.items.size(), 1u);
    // A return keeps tax group 9 as it is.
    EXPECT_EQ(fp.articles().begin()->second, "9;1;20.00;Wine");
    EXPECT_EQ(r.subtotals, lines({"-3.00"}));
    EXPECT_EQ(r.totals, lines({"1;0.00"}));
}
