// Every command of a sale and of a return, on every driver of the table, failing once as
// devices fail: its answer lost, its answer garbled, refused, or never done nor answered.
// Whatever the program answers must be what the device's tape holds: a receipt on the
// tape is a success and marks the cheque, a failure leaves neither a receipt nor a mark,
// and the operator's retry then prints exactly one receipt.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/serial/uEMAR_TEMPO_3.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"
#include "test/emulators/automation_fp/datecs3141_emulator.h"
#include "test/emulators/automation_fp/exellio_emulator.h"
#include "test/emulators/automation_fp/exellio_new_emulator.h"
#include "test/emulators/automation_fp/iks_emulator.h"
#include "test/emulators/automation_fp/maria_emulator.h"
#include "test/emulators/automation_fp/mini500_emulator.h"
#include "test/emulators/automation_fp/mini_fp01_emulator.h"
#include "test/emulators/automation_fp/mini_fp6_emulator.h"
#include "test/emulators/automation_fp/universal_emulator.h"
#include "test/emulators/mg_registrar/mg_registrar_emulator.h"
#include "test/emulators/serial_fp/esc_frame_printer.h"

#include <algorithm>

#include <functional>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::units;
using Fault = tarvik::test::LineDevice::Fault;

namespace {

// Puts the emulators of many fiscal printers behind one interface, so that a single test body can
// run against every row of the driver table. A clean receipt first records which commands the
// driver sends; then a new cheque is printed for each pair of command and fault, and the program's
// answer, the receipt count and the marks in the database are compared. A failed attempt is
// repeated on the same cheque. A separate fixture at the end covers a device that loses the
// close's answer and then stays silent when asked about it, where the operator's word decides.
constexpr std::int64_t kDevice = 71;

// A device of the table as the test sees it: its port, the commands it was sent, a
// fault to put on one command, and its tape.
class TapeDevice {
public:
    virtual ~TapeDevice() = default;
    virtual std::string path() const = 0;
    // The commands seen since the last clearTranscript(). The names returned here are the ones
    // handed back to inject(), so both must use the same spelling.
    virtual std::vector<std::string> keys() const = 0;
    virtual void clearTranscript() = 0;
    virtual void inject(const std::string& key, Fault fault) = 0;
    // Receipts completed so far. The tests never reset it; they take the number before an attempt
    // and look at the difference.
    virtual std::size_t receipts() const = 0;
    virtual bool receiptOpen() const = 0;
    // The address of a device on the network, for its row's IP ("" for a port device).
    virtual QString address() const { return QString(); }
};

// Holds the emulator and forwards what the line devices have in common. The receipt count and the
// open state stay abstract, because the emulators name them differently: closed() in one,
// closedCheques() in another.
template <class E> class LineTape : public TapeDevice {
public:
    std::string path() const override { return e.devicePath(); }
    std::vector<std::string> keys() const override { return test::LineDevice::commandKeys(e.transcript()); }
    void clearTranscript() override { e.clearTranscript(); }
    void inject(const std::string& key, Fault fault) override { e.injectFault(key, fault); }
    E e;
};

class MariaTape final : public LineTape<test::MariaEmulator> {
public:
    std::size_t receipts() const override { return e.closed().size(); }
    bool receiptOpen() const override { return e.chequeOpen(); }
};

class MiniFp01Tape final : public LineTape<test::MiniFp01Emulator> {
public:
    std::size_t receipts() const override { return e.closedCheques().size(); }
    bool receiptOpen() const override { return e.chequeOpen(); }
};

// The other drivers on our command bridge, each with its model's tape.
template <class E, class Tape> class ModelTape final : public LineTape<E> {
public:
    // Takes a callable that counts the completed receipts of an emulator, so a model that differs
    // only in that count needs no class of its own.
    explicit ModelTape(Tape tape) : m_tape(std::move(tape)) {}
    std::size_t receipts() const override { return m_tape(this->e); }
    bool receiptOpen() const override
    {
        // Chosen at compile time: an emulator with receiptOpen() is asked through it, any other
        // through chequeOpen(). The branch not taken is discarded, so an emulator needs just one
        // of the two. The base depends on the template parameter, hence this->e.
        if constexpr (requires(const E& d) { d.receiptOpen(); })
            return this->e.receiptOpen();
        else
            return this->e.chequeOpen();
    }

private:
    Tape m_tape;
};
// Lets the caller name the emulator alone. The type of the counting lambda is deduced, since it
// has no name that could be written in the table.
template <class E, class Tape> std::unique_ptr<TapeDevice> modelTape(Tape tape)
{
    return std::make_unique<ModelTape<E, Tape>>(std::move(tape));
}

// Stands apart from LineTape because this emulator is built with arguments, while LineTape creates
// its emulator with none. The 12 and the 5 also stand in the Mini500 case of the table, as BR and
// HEADER of the device's row.
class Mini500Tape final : public TapeDevice {
public:
    std::string path() const override { return e.devicePath(); }
    std::vector<std::string> keys() const override { return test::LineDevice::commandKeys(e.transcript()); }
    void clearTranscript() override { e.clearTranscript(); }
    void inject(const std::string& key, Fault fault) override { e.injectFault(key, fault); }
    std::size_t receipts() const override { return e.closedCheques().size(); }
    bool receiptOpen() const override { return e.chequeOpen(); }
    test::Mini500Emulator e{"12", "5", "0"};
};

// The escape-frame printers: their commands are the frames' two characters.
class EscTape final : public TapeDevice {
public:
    explicit EscTape(test::EscFramePrinter::Model model) : e(model) {}
    std::string path() const override { return e.devicePath(); }
    std::vector<std::string> keys() const override
    {
        std::vector<std::string> out;
        // A command sent several times in one receipt is listed once, at the place where it first
        // appeared, so its four faults are tried once and not for each repetition.
        for (const std::string& c : e.commands())
            if (std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
        return out;
    }
    void clearTranscript() override { e.clear(); }
    void inject(const std::string& key, Fault fault) override
    {
        // Translates the common fault into this emulator's own calls. Lost and Garbage spoil only
        // the answer, while the command itself is carried out; Refused and Silent leave it undone.
        switch (fault) {
        case Fault::Lost:
            e.loseAnswerOf(key);
            break;
        case Fault::Garbage:
            e.garbleAnswerOf(key, "\x01\x7fq#");
            break;
        case Fault::Refused:
            e.failNext(key, 3);
            break;
        case Fault::Silent:
            e.dropNext(key);
            break;
        }
    }
    std::size_t receipts() const override { return e.receipts().size(); }
    bool receiptOpen() const override { return e.transactionOpen(); }
    test::EscFramePrinter e;
};

// The MINI-FP81 family: commands by their word.
class Fp81Tape final : public TapeDevice {
public:
    explicit Fp81Tape(bool refusesSubtotalOutsideReceipt)
    {
        e.refuseSubtotalOutsideReceipt(refusesSubtotalOutsideReceipt);
        // Cash returns are paid from the drawer.
        e.setCashInDrawer(100000000);
    }
    std::string path() const override { return e.devicePath(); }
    std::vector<std::string> keys() const override { return test::LineDevice::commandKeys(e.transcript()); }
    void clearTranscript() override { e.clearTranscript(); }
    // The same four faults as for the other devices, under this emulator's own names. The key is
    // the command's word, as keys() returns it.
    void inject(const std::string& key, Fault fault) override
    {
        switch (fault) {
        case Fault::Lost:
            e.loseAnswerOn(key);
            break;
        case Fault::Garbage:
            e.garbleAnswerOn(key);
            break;
        case Fault::Refused:
            e.failNext(key, "7");
            break;
        case Fault::Silent:
            e.loseCommandOn(key);
            break;
        }
    }
    std::size_t receipts() const override { return e.closedReceipts().size(); }
    bool receiptOpen() const override { return e.receiptOpen(); }
    test::Fp81Emulator e;
};

// The MG-T787TL's web interface: one document per receipt.
class MgTape final : public TapeDevice {
public:
    // An empty path tells SetUp that there is no port to map; the device is reached through
    // address() instead.
    std::string path() const override { return std::string(); }
    std::vector<std::string> keys() const override { return e.commandKeys(); }
    void clearTranscript() override { e.clearTranscript(); }
    // The key is not used: the fault falls on the next document sent. As a receipt is one
    // document, that is the receipt under test.
    void inject(const std::string&, Fault fault) override
    {
        switch (fault) {
        case Fault::Lost:
            e.loseAnswerOfNext();
            break;
        case Fault::Garbage:
            e.garbleAnswerOfNext("\x01\x7fq#");
            break;
        case Fault::Refused:
            e.refuseNext("{\"err\":[{\"s\":\"chk\",\"e\":\"x05\"}]}");
            break;
        case Fault::Silent:
            e.dropNext();
            break;
        }
    }
    std::size_t receipts() const override { return e.printed().size(); }
    // The registrar takes a receipt whole or not at all.
    bool receiptOpen() const override { return false; }
    QString address() const override { return e.hostPort(); }
    // The login and password must equal those that SetUp writes into the row of a device with an
    // address.
    test::MgRegistrarEmulator e{"cashier", "p@ss:1"};
};

// One row of the driver table, filled by position. A case that needs a later field must also give
// those before it: one that sets tells to false without extra settings passes "" for row first.
struct DriverCase {
    const char* name;
    int type;
    // A factory and not a device, because the table is built once while each test needs an
    // emulator of its own with an empty tape. It is called in SetUp.
    std::function<std::unique_ptr<TapeDevice>()> make;
    // What the model's row holds beyond the port ("" for nothing).
    const char* row = "";
    // Whether the device can always say what a lost answer did; one that cannot leaves
    // the lost payment to the operator, who reads the tape.
    bool tells = true;
    // The fewest commands its clean receipt sends.
    std::size_t commands = 4;
};
// GoogleTest finds this by argument lookup and uses it to show the parameter by name; without it
// the struct would be printed as raw bytes.
void PrintTo(const DriverCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* faultName(Fault f)
{
    switch (f) {
    case Fault::Lost:
        return "answer lost";
    case Fault::Garbage:
        return "garbage";
    case Fault::Refused:
        return "refused";
    case Fault::Silent:
        return "silent";
    }
    return "";
}

// The operator asked whether a receipt is on the tape looks at the tape.
class TapeReader final : public test::RecordingOperator {
public:
    // Set anew before each faulty attempt. While it is empty, as during the first clean receipt,
    // the answer to the tape question is no.
    std::function<bool()> onTape;
    // Notes the question first, so that a test can tell whether the operator was troubled at all.
    // Only the question about the tape can get a yes; every other one is answered no.
    bool confirm(const QString& key) override
    {
        shown << "confirm:" + key;
        return key == QLatin1String("fiscalreceiptontape") && onTape && onTape();
    }
};

class LostAnswer : public test::FiscalFixture, public ::testing::WithParamInterface<DriverCase> {
protected:
    std::unique_ptr<TapeDevice> device;
    TapeReader teller;
    // Raised before use, so the first cheque is 97001. Each attempt gets a fresh cheque, and the
    // marks counted for it cannot come from an earlier one.
    std::int64_t nextCheque = 97000;

    void TearDown() override
    {
        // The pause is static and outlives the fixture, so the shortened value from SetUp must be
        // put back for the tests that follow.
        TEmarTempo3::setAttemptPause(TEmarTempo3::kAttemptPause);
        FiscalFixture::TearDown();
    }
    void SetUp() override
    {
        FiscalFixture::SetUp();
        // A lost answer costs the whole answer time: short here, as many are lost.
        setEcrAnswerTimeout(std::chrono::milliseconds(400));
        TEmarTempo3::setAttemptPause(std::chrono::milliseconds(20));
        device = GetParam().make();
        // From here on the program's messages and questions go to teller, whose answer about the
        // tape depends on the emulator.
        setFiscalOperator(&teller);
        if (!device->path().empty())
            mapCom(4, device->path());
        addDevice(kDevice, GetParam().type, 4);
        if (!device->address().isEmpty())
            exec("update CFG_FISCALS set IP = :IP, LOGIN = 'cashier', PASS = 'p@ss:1' where ID = :ID",
                 {device->address(), id(kDevice)});
        // A common value for the drivers that bring no row. It must be written before the driver's
        // own row, which may replace it: the IKS case ends with BR = 19200, and in the other order
        // it would be left with 6.
        exec("update CFG_FISCALS set BR = 6 where ID = :ID", {id(kDevice)});
        // Tests the first character, so the default "" means that there is nothing to run.
        if (*GetParam().row)
            exec(GetParam().row, {id(kDevice)});
        linkCentre(101, kDevice);
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Tea"));
        addGoods(302, QStringLiteral("Cake"));
    }

    // A new cheque of two lines, one of them discounted, paid in cash.
    std::int64_t newCheque()
    {
        const std::int64_t c = ++nextCheque;
        addCheque(c);
        addLine(c * 10 + 1, c, 301, 2, units(12.5), 201);
        addLine(c * 10 + 2, c, 302, 1, units(30), 201, units(6));
        addPay(QStringLiteral("CASH"), 101, c, units(49));
        return c;
    }
    bool sell(std::int64_t cheque)
    {
        auto box = deviceBox({kDevice});
        Money change;
        return FiscalPrintCheck(QString(), box.get(), cheque, change);
    }
    // Works on a cheque that was never sold, so a return can be tested without a sale's commands
    // getting into the transcript.
    bool giveBack(std::int64_t cheque) { return FiscalReturnCheck(0, nullptr, cheque, Money(), Money(), 0); }
    // Counts the lines of the cheque marked as printed. The cheques of newCheque() have two lines,
    // so a complete sale gives 2 and a failed one must give 0; a 1 would mean a half-marked
    // cheque.
    int marked(std::int64_t cheque)
    {
        return value("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and IS_NONAME = 1", {id(cheque)}).toInt();
    }

    // The commands a clean receipt sends.
    std::vector<std::string> commandsOf(const std::function<bool(std::int64_t)>& receipt)
    {
        // Drops whatever was sent before, so that the list holds the commands of this one receipt.
        device->clearTranscript();
        const std::size_t before = device->receipts();
        EXPECT_TRUE(receipt(newCheque())) << teller.shown.join('\n').toStdString();
        EXPECT_EQ(device->receipts(), before + 1);
        // Messages of the clean run must not be taken for those of the first faulty one.
        teller.shown.clear();
        return device->keys();
    }

    // Each command failing each way: the program's answer, the tape and the cheque's marks
    // agree, and a failure retried prints the receipt once.
    void everyCommandFailing(const std::function<bool(std::int64_t)>& receipt, bool marks)
    {
        const std::vector<std::string> keys = commandsOf(receipt);
        // Without a lower limit a short or empty list would let the loops below pass after testing
        // little or nothing.
        ASSERT_GE(keys.size(), GetParam().commands);
        for (const std::string& key : keys)
            for (Fault fault : {Fault::Lost, Fault::Garbage, Fault::Refused, Fault::Silent}) {
                SCOPED_TRACE(key + " " + faultName(fault));
                const std::int64_t cheque = newCheque();
                const std::size_t before = device->receipts();
                device->inject(key, fault);
                // The callable stays in teller after this turn of the loop is over, so the local
                // count is captured by value; a reference to it would dangle.
                teller.onTape = [&, before] { return device->receipts() > before; };
                const bool done = receipt(cheque);
                // Ties the answer to the tape in both directions. With 5 receipts before, a true
                // needs 6 now and a false needs 5. If the close was carried out and only its
                // answer lost, the program therefore has to find that out and return true.
                EXPECT_EQ(device->receipts(), before + (done ? 1 : 0)) << teller.shown.join('\n').toStdString();
                // Whatever the outcome, no receipt may be left half open, as it would stand in the
                // way of the next one.
                EXPECT_FALSE(device->receiptOpen());
                if (marks) {
                    EXPECT_EQ(marked(cheque), done ? 2 : 0);
                }
                // A device that can say what it did leaves nobody to look at the tape.
                if (GetParam().tells) {
                    EXPECT_FALSE(teller.shown.contains(QStringLiteral("confirm:fiscalreceiptontape")));
                }
                teller.shown.clear();
                if (!done) {
                    // The fault is used up by now, so the same cheque must go through. The count
                    // is still compared with the one taken before the first attempt, which shows
                    // that both attempts together made one receipt.
                    EXPECT_TRUE(receipt(cheque)) << teller.shown.join('\n').toStdString();
                    EXPECT_EQ(device->receipts(), before + 1);
                    if (marks) {
                        EXPECT_EQ(marked(cheque), 2);
                    }
                    teller.shown.clear();
                }
            }
    }
};

// The universal printer that two driver types speak to: its tape counts the receipts that
// were not voided, and its row as the driver's page stores it.
std::unique_ptr<TapeDevice> universalTape()
{
    return modelTape<test::UniversalPrinterEmulator>([](const test::UniversalPrinterEmulator& e) {
        std::size_t n = 0;
        // A voided receipt stays in the emulator's list, so the size of the list would count
        // aborted attempts as printed.
        for (const auto& r : e.receipts())
            n += r.voided ? 0 : 1;
        return n;
    });
}
const char* const kUniversalRow =
    "update CFG_FISCALS set BR = 3, UNIVERSAL_FISCAL_TYPE_ID = 0, KFP_BANK_PAY_ID = 4 where ID = :ID";

} // namespace

TEST_P(LostAnswer, EverySaleCommandFailingOnceLeavesOneReceiptAndTheChequeAsTheTapeSays)
{
    // A sale marks the lines of its cheque, so the marks are checked as well.
    everyCommandFailing([this](std::int64_t c) { return sell(c); }, true);
}

TEST_P(LostAnswer, EveryReturnCommandFailingOnceLeavesOneReturnReceiptAndTheResultAsTheTapeSays)
{
    // Decided by the driver type and not by the emulator. The skip also ends the test body, so no
    // return is tried on such a printer.
    if (!fiscalTypeServes(GetParam().type, FiscalOp::Return))
        GTEST_SKIP() << "the printer makes no return receipts";
    // The marks belong to sales, so for a return only the answer and the tape are compared.
    everyCommandFailing([this](std::int64_t c) { return giveBack(c); }, false);
}

// The name of each case becomes part of the test's name, so it has to be unique and made of
// letters and digits. That is why the second MiniFP81 row, which has the same driver type but a
// stricter emulator, carries a longer one.
INSTANTIATE_TEST_SUITE_P(
    Drivers, LostAnswer,
    ::testing::Values(DriverCase{"Maria301", ftMaria, [] { return std::make_unique<MariaTape>(); }},
                      DriverCase{"MiniFP01", ftMiniFP01, [] { return std::make_unique<MiniFp01Tape>(); }},
                      DriverCase{"MiniFP6", ftMiniFP6,
                                 [] {
                                     return modelTape<test::MiniFp6Emulator>(
                                         [](const test::MiniFp6Emulator& e) { return e.closedCheques().size(); });
                                 },
                                 "", false},
                      DriverCase{"Mini500", ftMini500, [] { return std::make_unique<Mini500Tape>(); },
                                 "update CFG_FISCALS set BR = 12, HEADER = '5' where ID = :ID"},
                      DriverCase{"Exellio", ftExellio,
                                 [] {
                                     return modelTape<test::ExellioEmulator>(
                                         [](const test::ExellioEmulator& e) { return e.closedReceipts().size(); });
                                 },
                                 "update CFG_FISCALS set BR = 19200 where ID = :ID"},
                      DriverCase{"ExellioNew", ftExellioNew,
                                 [] {
                                     return modelTape<test::ExellioNewEmulator>(
                                         [](const test::ExellioNewEmulator& e) { return e.closed().size(); });
                                 },
                                 "update CFG_FISCALS set BR = 19200 where ID = :ID"},
                      DriverCase{"IKS", ftIKS,
                                 [] {
                                     return modelTape<test::IksEmulator>(
                                         [](const test::IksEmulator& e) { return e.closed().size(); });
                                 },
                                 "update CFG_FISCALS set BR = 19200 where ID = :ID", false},
                      DriverCase{"Datecs", ftDatecs,
                                 [] {
                                     return modelTape<test::Datecs3141Emulator>(
                                         [](const test::Datecs3141Emulator& e) { return e.closed().size(); });
                                 },
                                 "update CFG_FISCALS set BR = 19200 where ID = :ID"},
                      DriverCase{"Universal", ftUniversal, universalTape, kUniversalRow},
                      DriverCase{"CheckBox", ftCheckBox, universalTape, kUniversalRow},
                      DriverCase{"MiniFP54", ftMiniFP54, [] { return std::make_unique<Fp81Tape>(false); }},
                      DriverCase{"VikingP10", ftVikingP10, [] { return std::make_unique<Fp81Tape>(false); }},
                      DriverCase{"VikingP20", ftVikingP20, [] { return std::make_unique<Fp81Tape>(true); }},
                      DriverCase{"MiniFP81", ftMiniFP81, [] { return std::make_unique<Fp81Tape>(false); }},
                      DriverCase{"MiniFP81RefusingTheSubtotalOutsideAReceipt", ftMiniFP81,
                                 [] { return std::make_unique<Fp81Tape>(true); }},
                      DriverCase{"EmarTempo3", ftEmarTempo3,
                                 [] { return std::make_unique<EscTape>(test::EscFramePrinter::Model::EmarTempo3); }},
                      DriverCase{"PosnetXL2", ftPosnetXL2,
                                 [] { return std::make_unique<EscTape>(test::EscFramePrinter::Model::PosnetXL2); }},
                      DriverCase{"MgT787TL", ftMG787TL, [] { return std::make_unique<MgTape>(); }, "", false, 1}),
    [](const ::testing::TestParamInfo<DriverCase>& i) { return std::string(i.param.name); });

namespace {

// One Maria device and one cheque with a single line, 2 x 12.50 paid with 25.00. The operator here
// is the fixture's own, whose answer the test sets directly instead of letting it depend on the
// tape.
class UntoldReceipt : public test::FiscalFixture {
protected:
    test::MariaEmulator fp;
    void SetUp() override
    {
        FiscalFixture::SetUp();
        setEcrAnswerTimeout(std::chrono::milliseconds(400));
        mapCom(4, fp.devicePath());
        addDevice(kDevice, ftMaria, 4);
        linkCentre(101, kDevice);
        addPriceGroup(201, 101, 1);
        addGoods(301, QStringLiteral("Tea"));
        addCheque(97001);
        addLine(970011, 97001, 301, 2, units(12.5), 201);
        addPay(QStringLiteral("CASH"), 101, 97001, units(25));
    }
    bool sell()
    {
        auto box = deviceBox({kDevice});
        Money change;
        return FiscalPrintCheck(QString(), box.get(), 97001, change);
    }
    int marked() { return value("select count(*) from JOR_CHECKS_DT where HD_ID = 97001 and IS_NONAME = 1").toInt(); }
};

} // namespace

TEST_F(UntoldReceipt, ADeviceThatCannotSayAsksTheOperatorAndMarksTheChequeOnlyOnHisWord)
{
    // The close's answer is lost and the question after it goes unanswered too.
    for (bool onTape : {false, true}) {
        SCOPED_TRACE(onTape);
        op.shown.clear();
        op.answer = onTape;
        fp.injectFault("CloseCheckEx", Fault::Lost);
        fp.injectFault("CheckSumm", Fault::Silent, 2);
        const std::size_t before = fp.closed().size();
        EXPECT_EQ(sell(), onTape);
        // The close was carried out in both turns and only its answer was lost, so the tape gains
        // a receipt even when the operator says no. The result of sell() follows his word, not the
        // emulator's tape.
        EXPECT_EQ(fp.closed().size(), before + 1);
        // Exactly two entries, in this order: first the message that the outcome is unknown, then
        // the question. The check must stop the test on failure, since both entries are read by
        // index below.
        ASSERT_EQ(op.shown.size(), 2) << op.shown.join('\n').toStdString();
        EXPECT_EQ(op.shown[0], QStringLiteral("text:") +
                                   fiscalMessage(QStringLiteral("fiscalreceiptunknown"))
                                       .arg(fiscalMessage(QStringLiteral("fiscallastreceiptnone"))) +
                                   QStringLiteral("|"));
        EXPECT_EQ(op.shown[1], QStringLiteral("confirm:fiscalreceiptontape"));
        EXPECT_EQ(marked(), onTape ? 1 : 0);
    }
}
