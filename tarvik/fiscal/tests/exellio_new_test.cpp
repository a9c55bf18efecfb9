// The Exellio FPU-550 through its newer COM driver (FISCAL_TYPE 10) through the
// dispatcher, the calls carried over the command bridge to an emulator on a
// pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/exellio_new_emulator.h"

#include <algorithm>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

constexpr std::int64_t kDevice = 54;
constexpr std::int64_t kCheque = 95401;

class ExellioNew : public test::ChequeDeviceFixture {
protected:
    ExellioNew() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::ExellioNewEmulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addDeviceOnCom(ftExellioNew, 3, fp.devicePath());
        exec("update CFG_FISCALS set BR = 115200 where ID = :ID", {id(kDevice)});
        addPriceGroup(209, 101, 9);
        addGoods(302, QStringLiteral("Wine"));
        addCheque(kCheque);
        // No payment row is added: printCard passes its amounts itself, and a test that uses print
        // adds one.
        addLine(401, kCheque, 302, 1, units(50), 209);
    }
    // Goes past the device box to hand over a terminal record; the 50 stands in the card's place
    // among the payment sums.
    bool printCard(const TTerminalTransaction* terminal)
    {
        auto rows = allLines();
        Money change;
        return PrintChequeOnDevice(*rows, QString(), terminal, Money(), Money(), units(50), Money(), Money(), Money(),
                                   kCheque, Money(), kDevice, change, false);
    }
    // Gives the transcript's size when the line is absent, which callers compare against.
    std::size_t at(const std::string& line) const
    {
        const auto t = fp.transcript();
        return static_cast<std::size_t>(std::find(t.begin(), t.end(), line) - t.begin());
    }
};

} // namespace

TEST_F(ExellioNew, TheTerminalDataIsWrittenBeforeTheCardTotal)
{
    TTerminalTransaction terminal;
    terminal.RRN = QStringLiteral("RRN42");
    terminal.TerminalId = QStringLiteral("T1");
    terminal.IssuerName = QStringLiteral("Visa");
    terminal.Pan = QStringLiteral("4111");
    terminal.ApprovalCode = QStringLiteral("A7");
    terminal.Commission = QStringLiteral("1.5");
    EXPECT_TRUE(printCard(&terminal));
    // The second field was given no value and goes as a blank, so the later fields keep their
    // places.
    const std::string data = "PayTerminalData;RRN42, ,T1,Visa,Оплата,4111,A7,1.5;";
    const std::size_t written = at(data), total = at("Total;;4;50.00;");
    // Checked first, because an absent line gives the size and not a position; then the total must
    // come right after the data.
    ASSERT_LT(written, fp.transcript().size());
    EXPECT_EQ(written + 1, total);
    ASSERT_EQ(fp.closed().size(), 1u);
    EXPECT_EQ(fp.closed()[0].totals, lines({"4;50.00"}));
    // Without a terminal record only the total goes.
    fp.clearTranscript();
    EXPECT_TRUE(printCard(nullptr));
    EXPECT_EQ(at(data), fp.transcript().size());
}

TEST_F(ExellioNew, TaxGroupNineGoesAsZeroInTheSaleAndStaysNineInTheReturn)
{
    EXPECT_TRUE(printCard(nullptr));
    ASSERT_EQ(fp.articles().size(), 1u);
    // The price group's tax 9 is sent as 0, the first field of the article.
    EXPECT_EQ(fp.articles().begin()->second, "0;1;50.00;Wine");
    auto rows = allLines();
    EXPECT_TRUE(ReturnChequeOnDevice(*rows, 0, nullptr, Money(), kCheque, kDevice, false, false, nullptr));
    ASSERT_EQ(fp.articles().size(), 2u);
    // The code is looked up by name, tax group and price, so the return's group 9 gets another
    // article than the sale's 0, although goods and price are the same.
    const int returned = GetFiscalCode(QStringLiteral("Wine"), 9, units(50), kDevice);
    EXPECT_EQ(fp.articles().at(std::to_string(returned)), "9;1;50.00;Wine");
    EXPECT_TRUE(fp.closed().back().isReturn);
    EXPECT_EQ(fp.closed().back().totals, lines({"1;0.00"}));
}

TEST_F(ExellioNew, CodeSevenOnTheCloseRaisesTheObjectsErrorTextAndTheOpenNonfiscalIsClosedFirst)
{
    // The open nonfiscal receipt must be closed before the sale begins; the armed failure comes
    // later, on the sale's close.
    fp.leaveNonfiscalOpen();
    fp.failNext("CloseFiscalReceipt", "7");
    fp.setErrorText("Paper out");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(50));
    Money change;
    EXPECT_FALSE(print(change));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("text:Paper out|")});
    EXPECT_FALSE(fp.nonfiscalOpen());
    // The port is closed after the failure too, and the unmarked lines leave the cheque open for
    // another print.
    EXPECT_EQ(fp.transcript().back(), "close_port;");
    EXPECT_EQ(printedLines(), 0);
    // Any other code is told by the text of that code.
    fp.failNext("XReport", "12");
    // Unlike the cheque, whose error ends in a shown text and false, a refused report throws to
    // the caller.
    try {
        FiscalXReport(kDevice);
        FAIL() << "the refused report raised nothing";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "error 12");
    }
}
