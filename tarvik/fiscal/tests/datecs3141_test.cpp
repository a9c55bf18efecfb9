// The Datecs FP-3141T (FISCAL_TYPE 7) through the dispatcher, its COM object's methods
// carried over the command bridge to an emulator on a pseudo-terminal.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/datecs3141_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

constexpr std::int64_t kDevice = 55;
constexpr std::int64_t kCheque = 95501;

class Datecs3141 : public test::ChequeDeviceFixture {
protected:
    Datecs3141() : ChequeDeviceFixture(kDevice, kCheque) {}

    test::Datecs3141Emulator fp;

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addDeviceOnCom(ftDatecs, 4, fp.devicePath());
        // addDeviceOnCom has just inserted this row; the speed set here is the 9600 later seen in
        // open_port.
        exec("update CFG_FISCALS set BR = 9600 where ID = :ID", {id(kDevice)});
        option(QStringLiteral("FISCAL_PRINT_NOTE"), 1);
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Coffee"));
        addCheque(kCheque);
        addLine(401, kCheque, 301, 1, units(10), 201);
        addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    }
    bool printAgain(Money& change)
    {
        // A printed line carries IS_NONAME = 1 and is left out of the next print, so the mark is
        // taken back to print the same cheque twice in a test.
        exec("update JOR_CHECKS_DT set IS_NONAME = 0 where HD_ID = :ID", {id(kCheque)});
        return print(change);
    }
};

} // namespace

TEST_F(Datecs3141, AHeadWithoutBarsGoesInLinesOf38AndTheNextLineIsCleared)
{
    // 80 characters without a bar: 38 + 38 + 4 fill three header lines, and an empty fourth write
    // ends the head.
    const QString head = QString(38, QLatin1Char('a')) + QString(38, QLatin1Char('b')) + QStringLiteral("cccc");
    exec("update CFG_FISCALS set HEADER = :H where ID = :ID", {head, id(kDevice)});
    // The cheque is paid with 10 and the change is 2, so the close must carry 12.00 and set change
    // to zero.
    Money change = units(2);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(fp.headerWrites(),
              lines({("1;" + std::string(38, 'a')).c_str(), ("2;" + std::string(38, 'b')).c_str(), "3;cccc", "4;"}));
    // The cash is the tendered one, the change included.
    ASSERT_EQ(fp.closed().size(), 1u);
    EXPECT_EQ(fp.closed()[0].totals, lines({"0;12.00"}));
    EXPECT_EQ(change, Money());

    // The printer now holds the head: it is not written again. The empty foot matched all along.
    EXPECT_TRUE(printAgain(change));
    // The header writes add up over both prints; a count still at four means the second one wrote
    // none.
    EXPECT_EQ(fp.headerWrites().size(), 4u);
    EXPECT_EQ(fp.closed().size(), 2u);
}

TEST_F(Datecs3141, AHeadOfPartsWritesEachTrimmedAndOneHeldInAnyCaseIsLeft)
{
    exec("update CFG_FISCALS set HEADER = 'Cafe |Main street' where ID = :ID", {id(kDevice)});
    // The held lines differ from the configured parts in case, which must not count as a change.
    fp.setHeaderLine(1, "CAFE ");
    fp.setHeaderLine(2, "MAIN STREET");
    Money change;
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(fp.headerWrites().empty());
    fp.setHeaderLine(1, "Bar");
    EXPECT_TRUE(printAgain(change));
    EXPECT_EQ(fp.headerWrites(), lines({"1;Cafe", "2;Main street", "3;"}));
    // Without the note flag a changed head is cleared from its first line.
    option(QStringLiteral("FISCAL_PRINT_NOTE"), 0);
    fp.setHeaderLine(1, "Bar");
    EXPECT_TRUE(printAgain(change));
    EXPECT_EQ(fp.headerWrites().back(), "1;");
}

TEST_F(Datecs3141, TheDisplaySplitsAtTheFirstBarAndTheCopyDoesNothing)
{
    EXPECT_TRUE(FiscalIndicate(QStringLiteral("Total|12.50|x"), nullptr, kDevice));
    // The first bar parts the two display lines; the later one is dropped, so 12.50|x becomes
    // 12.50x.
    EXPECT_EQ(fp.display(), lines({"Total", "12.50x"}));
    fp.clearTranscript();
    EXPECT_TRUE(FiscalPrintCopy(kDevice));
    EXPECT_TRUE(fp.transcript().empty());
    EXPECT_TRUE(FiscalCashOut(units(5), kDevice));
    EXPECT_EQ(fp.transcript(), lines({"open_port;4;9600;", "InOut;-5.00;", "close_port;"}));
}
