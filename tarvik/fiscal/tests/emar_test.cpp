// The EMAR Tempo 3 (FISCAL_TYPE 14) and the Posnet XL2 Online (17) through the
// dispatcher, each printer emulated on a pseudo-terminal that checks every frame's check
// byte and answers with its error number.
#include "tarvik/core/com_port.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/serial/emar_frames.h"
#include "tarvik/fiscal/serial/uEMAR_TEMPO_3.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/serial_fp/esc_frame_printer.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::EscFramePrinter;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

constexpr std::int64_t kDevice = 59;
constexpr std::int64_t kCheque = 95901;

// Expected frames as framesHex gives them, upper-case byte pairs parted by single spaces, so they
// are compared as plain text and any change of spacing breaks a match.
const char* kErrorMode = "1B 50 33 23 65 38 41 1B 5C";
const char* kStatus = "1B 50 30 23 6E 1B 5C";
const char* kStart = "1B 50 30 24 68 38 33 1B 5C";
const char* kCancel = "1B 50 30 3B 31 3B 30 24 65 38 46 1B 5C";
// Both tea lines are 2 x 12.5 with a line amount of 25. The discount of 1.5 in the second goes as
// a field of its own and does not lower that amount.
const char* kTea = "1B 50 31 24 6C 54 65 61 0D 32 0D 41 2F 31 32 2C 35 2F 32 35 2F 39 37 1B 5C";
const char* kTeaDiscount =
    "1B 50 32 3B 31 24 6C 54 65 61 0D 32 0D 41 2F 31 32 2C 35 2F 32 35 2F 31 2C 35 2F 39 39 1B 5C";

class SerialPrinters : public test::ChequeDeviceFixture {
protected:
    SerialPrinters() : ChequeDeviceFixture(kDevice, kCheque) {}

    // Empty until useModel runs, since the model differs by test; a test must call it before
    // printing or touching fp.
    std::unique_ptr<EscFramePrinter> fp;

    void useModel(int type, EscFramePrinter::Model model, int speedCode = 3)
    {
        fp = std::make_unique<EscFramePrinter>(model);
        addDeviceOnCom(type, 5, fp->devicePath());
        // BR holds the driver's speed code here, not a baud rate: the default 3 means 19200.
        exec("update CFG_FISCALS set BR = :BR where ID = :ID", {speedCode, id(kDevice)});
    }
    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Tea"));
        addCheque(kCheque);
    }
    void addClient(const QString& idn)
    {
        exec("insert into DIC_CLIENT (ID, NAME, IDN) values (77, 'Buyer', :IDN)", {idn});
        exec("update JOR_CHECKS set CLIENT_ID = 77 where ID = :ID", {id(kCheque)});
    }
    // The lines come to 2 x 12.5 = 25 and 25 - 1.5 = 23.5, together the 48.5 paid in cash.
    void teaCheque()
    {
        addLine(401, kCheque, 301, 2, units(12.5), 201);
        addLine(402, kCheque, 301, 2, units(12.5), 201, units(1.5));
        addPay(QStringLiteral("CASH"), 101, kCheque, units(48.5));
    }
};

} // namespace

TEST_F(SerialPrinters, TheEmarChequeGoesFrameByFrameAndTheCashFrameCarriesTheChange)
{
    useModel(ftEmarTempo3, EscFramePrinter::Model::EmarTempo3);
    teaCheque();
    Money change = units(1.5);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    // Error mode and status precede the transaction start. In the closing frame the cash is 48.5 +
    // 1.5 = 50, while 48.5 stays as the total and as the cash without change.
    EXPECT_EQ(
        fp->framesHex(),
        lines({kErrorMode, kStatus, kStart, kTea, kTeaDiscount,
               "1B 50 30 3B 32 3B 30 3B 30 3B 30 3B 30 3B 30 3B 31 3B 31 3B 31 3B 31 3B 30 3B 30 24 79 0D 0D 0D 0D "
               "0D 0D 0D 0D 0D 0D 0D 0D 34 38 2C 35 2F 30 2F 30 2F 35 30 2F 34 38 2C 35 2F 30 2F 30 2F 30 2F 41 "
               "35 1B 5C"}));
    ASSERT_EQ(fp->receipts().size(), 1u);
    EXPECT_EQ(printedLines(), 2);
    // Speed code 3 is 19200 baud.
    EXPECT_EQ(devices::LastLineSettings(QStringLiteral("COM5")).baud, 19200);
}

TEST_F(SerialPrinters, ARefusedLineCancelsTheTransactionAndTheChequeStaysOpen)
{
    // Speed code 7 stands for no listed speed and so falls back to 9600, which the last check
    // confirms.
    useModel(ftEmarTempo3, EscFramePrinter::Model::EmarTempo3, 7);
    teaCheque();
    // The failure is armed for the next sale-line frame, the first of the two, so the second must
    // not be sent.
    fp->failNext("$l", 3);
    Money change = units(1.5);
    EXPECT_FALSE(print(change));
    EXPECT_EQ(op.shown, QStringList{"error:Fp error|Error previos command. Error code = 3"});
    EXPECT_EQ(fp->framesHex(), lines({kErrorMode, kStatus, kStart, kTea, kCancel}));
    EXPECT_FALSE(fp->transactionOpen());
    EXPECT_EQ(fp->cancels(), 1);
    // A failed print leaves the caller's change and the line marks as they were, so the cheque can
    // be printed again.
    EXPECT_EQ(change, units(1.5));
    EXPECT_EQ(printedLines(), 0);
    EXPECT_EQ(devices::LastLineSettings(QStringLiteral("COM5")).baud, 9600);
}

TEST_F(SerialPrinters, ServiceOperationsSetTheErrorModeAskTheStatusAndSendTheirFrame)
{
    useModel(ftEmarTempo3, EscFramePrinter::Model::EmarTempo3);
    EXPECT_TRUE(FiscalCashIn(units(100), kDevice));
    // Whole sums go without decimals and fractions with a comma: 100 stays 100, 5.5 becomes 5,5.
    EXPECT_EQ(fp->framesHex(), lines({kErrorMode, kStatus, "1B 50 23 69 31 30 30 2F 41 42 1B 5C"}));
    fp->clear();
    EXPECT_TRUE(FiscalCashOut(units(5.5), kDevice));
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_TRUE(FiscalPeriodicReport(QDate(2024, 1, 1), QDate(2024, 1, 31), kDevice));
    EXPECT_TRUE(FiscalPeriodicReportShort(QDate(2024, 1, 1), QDate(2024, 1, 31), kDevice));
    EXPECT_EQ(fp->cashMoves(), lines({"in;100", "out;5,5"}));
    // The last field of the periodic report tells full (0) from short (1), and years are sent as
    // two digits, 2024 as 24.
    EXPECT_EQ(fp->reports(), lines({"#r0", "#o24;1;1;24;1;31;0", "#o24;1;1;24;1;31;1"}));
    fp->clear();
    // The void sends the cancel without asking the status.
    EXPECT_TRUE(FiscalVoidCheck(kDevice));
    EXPECT_EQ(fp->framesHex(), lines({kErrorMode, kCancel}));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    // No return, Z report or copy on this printer: nothing is sent.
    fp->clear();
    EXPECT_FALSE(FiscalZReport(kDevice));
    EXPECT_FALSE(FiscalPrintCopy(kDevice));
    EXPECT_TRUE(fp->framesHex().empty());
}

TEST_F(SerialPrinters, HostileAnswersEndInAClearErrorWithinTheWait)
{
    struct Case {
        const char* name;
        std::function<void(EscFramePrinter&)> arrange;
        QString detail;
        bool asked;
    };
    // Garbled bytes fail without a question and leave the code empty; a cut or missing answer uses
    // up a series of empty reads first. At the driver's defaults that is 51 x 200 ms, about ten
    // seconds. The length 7 given to the first string keeps its closing zero byte, which a plain
    // literal would lose.
    const std::vector<Case> cases = {
        {"garbage with a Z", [](EscFramePrinter& p) { p.garbleAnswerOf("#i", std::string("\x01\x7fqZ#Z\x00", 7)); },
         "Error previos command. Error code = ", false},
        // Bytes that carry no "Z" are no answer of the printer.
        {"noise without a Z", [](EscFramePrinter& p) { p.garbleAnswerOf("#i", std::string("\x01\x7fq", 3)); },
         "Error previos command. Error code = ", false},
        {"the printer's check byte error", [](EscFramePrinter& p) { p.failNext("#i", 1); },
         "Error previos command. Error code = 1", false},
        {"an answer cut in half", [](EscFramePrinter& p) { p.cutAnswerOf("#i"); }, "check fp state - fp not answer",
         true},
        {"a printer that never answers", [](EscFramePrinter& p) { p.silenceFrom("#i"); },
         "check fp state - fp not answer", true},
    };
    useModel(ftEmarTempo3, EscFramePrinter::Model::EmarTempo3);
    int com = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The device row stays and is pointed at a new emulator on a new COM number, 11 to 15, so
        // no bytes of one case can reach the next.
        fp = std::make_unique<EscFramePrinter>();
        mapCom(++com, fp->devicePath());
        exec("update CFG_FISCALS set COM_NUM = :C where ID = :ID", {com, id(kDevice)});
        op.shown.clear();
        c.arrange(*fp);
        EXPECT_FALSE(FiscalCashIn(units(100), kDevice));
        QStringList expected;
        // The question, when there is one, must come before the error and just once.
        if (c.asked)
            expected << QStringLiteral("confirm:wantwait");
        expected << QStringLiteral("error:Fp error|") + c.detail;
        EXPECT_EQ(op.shown, expected);
    }
}

TEST_F(SerialPrinters, TheBuyersTaxNumberGoesWholeToThePosnetAndCutToTheEmar)
{
    useModel(ftPosnetXL2, EscFramePrinter::Model::PosnetXL2);
    addClient(QStringLiteral("2806517943"));
    teaCheque();
    Money change;
    EXPECT_TRUE(print(change));
    const auto frames = fp->framesHex();
    // Index 3 follows the error mode, status and start frames; the size check keeps the access in
    // range.
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(frames[3], "1B 50 30 24 4E 32 38 30 36 35 31 37 39 34 33 0D 41 39 1B 5C");
    ASSERT_EQ(fp->receipts().size(), 1u);
    EXPECT_EQ(fp->receipts()[0].buyerTaxNumber, "2806517943");
    // Of a longer number the Posnet takes the first 30 bytes.
    EXPECT_EQ(PosnetBuyerTaxNumberFrame(QString(35, QLatin1Char('7'))).mid(5, 31), QByteArray(30, '7') + '\r');
}

TEST_F(SerialPrinters, TheEmarTakesTenBytesOfTheBuyersTaxNumber)
{
    useModel(ftEmarTempo3, EscFramePrinter::Model::EmarTempo3);
    // Twelve digits, of which the frame may carry the first ten, 2806517943.
    addClient(QStringLiteral("280651794312"));
    teaCheque();
    Money change;
    EXPECT_TRUE(print(change));
    const auto frames = fp->framesHex();
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(frames[3], "1B 50 31 30 30 3B 31 24 7A 32 38 30 36 35 31 37 39 34 33 0D 39 36 1B 5C");
}

TEST_F(SerialPrinters, WithoutADeviceTheChequeTakesThePortAndSpeedFromTheWorkstationOptions)
{
    useModel(ftEmarTempo3, EscFramePrinter::Model::EmarTempo3);
    option(QStringLiteral("F_COM_NUM"), 5);
    // Code 4 differs from the 3 in the device row, so 38400 below proves that the option was used.
    option(QStringLiteral("EMAP_TEMPO_3_SPEED"), 4);
    teaCheque();
    auto rows = allLines();
    Money change;
    // The device id is the 0 just before change, which sends the driver to the options set above.
    EXPECT_TRUE(TEmarTempo3::PrintCheck(kCheque, *rows, 48.5, 0, 0, 0, 0, 0, change));
    EXPECT_EQ(devices::LastLineSettings(QStringLiteral("COM5")).baud, 38400);
    ASSERT_EQ(fp->receipts().size(), 1u);
    EXPECT_EQ(fp->receipts()[0].lines.size(), 2u);
}

namespace {

std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

} // namespace

TEST(EmarFrames, TheFramesOfTheSaleEndAndTheLimitsOfTheirTexts)
{
    // The first case has cash 100 and change 20, sent as 120 beside the total of 150 and the
    // card's 50. A negative discount goes as its size, -2 as 2, and tax group 8, which has no
    // letter, sends a zero byte in its place.
    const struct {
        const char* name;
        QByteArray frame;
        const char* hex;
    } cases[] = {
        {"transaction end, cash with change and card", EmarCloseTransactionFrame(150, 100, 50, 0, 0, 20),
         "1B 50 30 3B 32 3B 30 3B 30 3B 30 3B 30 3B 30 3B 31 3B 32 3B 31 3B 31 3B 30 3B 31 3B 30 24 79 0D 0D 0D 0D 0D "
         "0D "
         "0D 0D 0D 0D 0D 0D 0D 31 35 30 2F 30 2F 30 2F 31 32 30 2F 31 30 30 2F 35 30 2F 30 2F 30 2F 30 2F 42 38 1B 5C"},
        {"transaction end, card alone: cash flag 0", EmarCloseTransactionFrame(50, 0, 50, 0, 0, 0),
         "1B 50 30 3B 32 3B 30 3B 30 3B 30 3B 30 3B 30 3B 31 3B 31 3B 30 3B 30 3B 31 3B 30 24 79 0D 0D 0D 0D 0D 0D 0D "
         "0D "
         "0D 0D 0D 0D 35 30 2F 30 2F 30 2F 30 2F 35 30 2F 30 2F 30 2F 30 2F 39 31 1B 5C"},
        {"a name of 50 characters keeps 40", EmarSaleLineFrame(1, QString(50, QLatin1Char('N')), 0, 5, 1, 1),
         "1B 50 31 24 6C 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E 4E "
         "4E 4E 4E 4E 4E 4E 4E 4E 4E 0D 31 0D 41 2F 35 2F 35 2F 44 39 1B 5C"},
        {"a discount of -2 and a group without a letter", EmarSaleLineFrame(3, QStringLiteral("Tea"), -2, 5, 8, 1),
         "1B 50 33 3B 31 24 6C 54 65 61 0D 31 0D 00 2F 35 2F 35 2F 32 2F 44 44 1B 5C"},
        {"the full periodic report of January 2024",
         EmarPeriodicReportFrame(true, QDate(2024, 1, 1), QDate(2024, 1, 31)),
         "1B 50 32 34 3B 31 3B 31 3B 32 34 3B 31 3B 33 31 3B 30 23 6F 42 30 1B 5C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(c.frame), c.hex) << c.name;
}
