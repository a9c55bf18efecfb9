// The MINI-FP01 (FISCAL_TYPE 2) through the dispatcher, its automation server's calls
// carried over the command bridge to an emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/mini_fp01_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// Sends cheques, returns, reports and display texts to a printer emulator and checks both the raw
// transcript and the cheques the emulator assembled from it. The price groups cover the three ways
// a line is treated: two different tax groups and one that keeps the line off the receipt. Faults
// are set on the emulator before the call they should hit. After a failed cheque the tests look at
// the printer, the operator's messages and the printed rows together, because a retry must print
// exactly once.
constexpr std::int64_t kDevice = 21;
constexpr std::int64_t kCheque = 2101;

class MiniFP01 : public test::ChequeDeviceFixture {
protected:
    MiniFP01() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::MiniFp01Emulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addDeviceOnCom(ftMiniFP01, 5, fp.devicePath());
        // The tax group becomes the last number before the name in FullProd: group 1 is sent as 1
        // and group 6 as 0. Lines of group 0 are not sold on the printer.
        addPriceGroup(201, 101, 1);
        addPriceGroup(206, 101, 6);
        addPriceGroup(200, 101, 0);
        addGoods(301, QStringLiteral("Coffee"));
        addGoods(302, QStringLiteral("Cake"));
        addGoods(303, QStringLiteral("Bag"));
        addCheque(kCheque, QStringLiteral("17"));
    }
};

} // namespace

TEST_F(MiniFP01, AChequeOpensTheShiftSellsPaysTheMoneyTenderedAndCloses)
{
    option(QStringLiteral("FISCAL_PRINT_NOTE"), 1);
    addLine(401, kCheque, 301, 1.5, units(10), 201);
    addLine(402, kCheque, 302, 1, units(3.4), 206, units(0.4));
    addPay(QStringLiteral("CASH"), 101, kCheque, units(18.4));
    // A cheque left open on the printer keeps the shift from starting (254).
    fp.leaveChequeOpen();
    // Cash of 18.40 plus this change makes the 20.00 in Oplata; afterwards the variable is zero.
    Money change = units(1.6);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    const QString number = fiscalMessage(QStringLiteral("number"));
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;5;115200;", "ShowErr;0;", "FindFP;1;", "InitFP;1;0;", "ExecProcFP;SmenBegin;0;;;",
                     "IDLastErr;", "ExecProcFP;VoidChk;0;;;", "ExecProcFP;SmenBegin;0;;;", "ExecProcFP;BegChk;0;;;",
                     ("ExecProcFP;PrintComment;1;" + number + " 17;;").toStdString().c_str(),
                     "ExecProcFP;PrintComment;1;------------;;", "FullProd;1;10.00;1.500;1;1;1;Coffee;",
                     "FullProd;2;3.40;1.000;1;1;0;Cake;", "NacSkd;4;0.40;0;", "Oplata;0;20.00;",
                     "ExecProcFP;EndChk;0;;;", "close_port;"}));
    ASSERT_EQ(fp.closedCheques().size(), 1u);
    // The voided cheque is the one left open beforehand, not the one being printed.
    EXPECT_EQ(fp.voidedCheques(), 1);
    EXPECT_EQ(printedLines(), 2);
}

TEST_F(MiniFP01, PaymentsOfAChequeWithALineLeftOutOrWithNothingPaid)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    struct Case {
        const char* name;
        bool skippedLine;
        double cash, card, credit;
        std::vector<std::string> pays;
    };
    // The first number of Oplata is the kind of payment: 0 cash, 1 card, 2 credit. Cash of 5 plus
    // 1 change gives 6.00 whether or not a line was left out, while card and credit drop to 0.00
    // if one was. A cheque with nothing paid still sends one cash payment of 0.00.
    const std::vector<Case> cases = {
        {"a line of tax group 0: card and credit with sum 0", true, 5, 3, 2,
         lines({"Oplata;0;6.00;", "Oplata;1;0.00;", "Oplata;2;0.00;"})},
        {"all lines, all parts", false, 5, 3, 2, lines({"Oplata;0;6.00;", "Oplata;1;3.00;", "Oplata;2;2.00;"})},
        {"all lines, nothing paid", false, 0, 0, 0, lines({"Oplata;0;0.00;"})},
    };
    for (const Case& c : cases) {
        exec("delete from JOR_CHECKS_DT where ID = 402");
        if (c.skippedLine)
            addLine(402, kCheque, 303, 1, units(2), 200);
        // Without clearing, the payments of earlier passes would be collected again below.
        fp.clearTranscript();
        auto rows = allLines();
        // Change is given only where there is cash, so the last case really adds up to zero.
        Money change = units(c.cash > 0 ? 1 : 0);
        EXPECT_TRUE(PrintChequeOnDevice(*rows, QString(), nullptr, Money(), units(c.cash), units(c.card), Money(),
                                        units(c.credit), Money(), kCheque, Money(), kDevice, change, false))
            << c.name;
        std::vector<std::string> pays;
        // A search with rfind from position 0 matches only at the start of the string, which makes
        // it a prefix test.
        for (const std::string& l : fp.transcript())
            if (l.rfind("Oplata;", 0) == 0)
                pays.push_back(l);
        EXPECT_EQ(pays, c.pays) << c.name;
        // No discount, no NacSkd.
        for (const std::string& l : fp.transcript())
            EXPECT_NE(l.rfind("NacSkd", 0), 0u) << c.name;
    }
    // Clearing the transcript does not clear the closed cheques, so the count covers all three
    // passes.
    EXPECT_EQ(fp.closedCheques().size(), 3u);
}

TEST_F(MiniFP01, ALostAnswerMidReceiptFailsWithTheLinksTextAndTheRetryPrintsOnce)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    // The line breaks at the payment, when the sale is already on the open cheque.
    fp.loseAnswerOn("Oplata");
    Money change;
    EXPECT_FALSE(print(change));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("text:301 - the device does not answer|")});
    EXPECT_EQ(printedLines(), 0);
    // The open cheque was annulled on the way out.
    EXPECT_FALSE(fp.chequeOpen());
    EXPECT_TRUE(fp.closedCheques().empty());
    EXPECT_TRUE(print(change));
    // Repeating a printed cheque succeeds but sends nothing to close a second time.
    EXPECT_TRUE(print(change));
    EXPECT_EQ(fp.closedCheques().size(), 1u);
    EXPECT_EQ(printedLines(), 1);
}

TEST_F(MiniFP01, ReportsLogInAsTheReportOperatorAndARefusalShowsTheDevicesText)
{
    QLocale::setDefault(QLocale::c());
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    // The periodic report takes its dates in the short format of the system locale, so the
    // expected text is built the same way and does not depend on the machine's settings.
    const QString dates = QLocale::system().toString(from, QLocale::ShortFormat) + ", " +
                          QLocale::system().toString(to, QLocale::ShortFormat);
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_TRUE(FiscalZReport(kDevice));
    EXPECT_TRUE(FiscalArticleReport(kDevice));
    EXPECT_TRUE(FiscalPeriodicReport(from, to, kDevice));
    EXPECT_TRUE(FiscalPeriodicReportShort(from, to, kDevice));
    // In the periodic report, 3 stands for the full form and 1 for the short one.
    EXPECT_EQ(fp.reports(), lines({"PrintReport;10", "PrintReport;0", "PrintReport;21",
                                   ("FMReport;3, " + dates + ", 0, 0").toStdString().c_str(),
                                   ("FMReport;1, " + dates + ", 0, 0").toStdString().c_str()}));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    // The X report runs through ExecProcFP, so failing that call makes the report fail with code
    // 1.
    fp.failNext("ExecProcFP", "1");
    EXPECT_FALSE(FiscalXReport(kDevice));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("error:dayrepfailed|1 - Paper is out")});
}

TEST_F(MiniFP01, CashOutIsANegativeInOutAndTheDisplayFillsAnEmptyLineWithSpaces)
{
    EXPECT_TRUE(FiscalCashIn(units(12.36), kDevice));
    EXPECT_TRUE(FiscalCashOut(units(5), kDevice));
    ASSERT_EQ(fp.closedCheques().size(), 2u);
    EXPECT_EQ(fp.closedCheques()[0].payments, lines({"inout;12.36"}));
    // Cash out is the cash-in operation with a negative sum.
    EXPECT_EQ(fp.closedCheques()[1].payments, lines({"inout;-5.00"}));

    EXPECT_TRUE(FiscalIndicate(QStringLiteral("Coffee 10.00"), nullptr, kDevice));
    // The text has no bar, so the second line is empty and is sent as spaces.
    EXPECT_EQ(fp.display(), lines({"Coffee 10.00", "                "}));
    EXPECT_TRUE(FiscalIndicate(QStringLiteral("Total|12|50"), nullptr, kDevice));
    // Only the first bar separates the two lines; a later one is dropped, so 12|50 shows as 1250.
    EXPECT_EQ(fp.display(), lines({"Total", "1250"}));
}

TEST_F(MiniFP01, AReturnTurnsTheChequeIntoAReturnAndPaysZero)
{
    addLine(401, kCheque, 302, 1, units(3.4), 201);
    auto rows = allLines();
    // The amount of -1 reaches the printer as a positive discount of 1.00, and the payment that
    // closes the return is 0.00.
    EXPECT_TRUE(ReturnChequeOnDevice(*rows, 0, nullptr, units(-1), kCheque, kDevice, false, false, nullptr));
    ASSERT_EQ(fp.closedCheques().size(), 1u);
    const auto r = fp.closedCheques()[0];
    EXPECT_TRUE(r.isReturn);
    EXPECT_EQ(r.sales, lines({"1;3.40;1.000;1;Cake"}));
    EXPECT_EQ(r.discounts, lines({"4;1.00"}));
    EXPECT_EQ(r.payments, lines({"0;0.00"}));
    // A return the printer refuses to sell is reported, not taken for done.
    fp.failNext("FullProd", "1");
    EXPECT_FALSE(ReturnChequeOnDevice(*rows, 0, nullptr, Money(), kCheque, kDevice, false, false, nullptr));
    ASSERT_FALSE(op.shown.isEmpty());
    // Only the start is compared, since the details of the refusal follow the key.
    EXPECT_TRUE(op.shown.last().startsWith(QStringLiteral("error:fp01cantreturn|"))) << op.shown.last().toStdString();
}
