// The dispatcher's per-type rules through a recording driver for every FISCAL_TYPE, and
// the money of a receipt.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_driver.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

#include <cmath>
#include <set>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::units;

namespace {

// Kept outside the drivers so that the record outlives each driver object the factory creates. The
// int is the device type that received the call.
struct Calls {
    std::vector<std::pair<int, double>> cashOut, cashIn;
    std::vector<int> returns;
};

// Records what the dispatcher hands over and answers `answer`.
class RecordingDriver : public FiscalDriver {
public:
    // Holds a reference to the fixture's record, which must therefore outlive the driver, but
    // copies the answer at construction.
    RecordingDriver(int type, Calls& calls, bool answer) : m_type(type), m_calls(calls), m_answer(answer) {}
    bool printCheck(const PrintChequeArgs&) override { return m_answer; }
    bool returnCheck(const ReturnChequeArgs&) override
    {
        m_calls.returns.push_back(m_type);
        return m_answer;
    }
    bool xReport() override { return m_answer; }
    bool zReport() override { return m_answer; }
    bool articleReport() override { return m_answer; }
    bool periodicReport(const QDate&, const QDate&, bool) override { return m_answer; }
    bool cashIn(double sum) override
    {
        m_calls.cashIn.emplace_back(m_type, sum);
        return m_answer;
    }
    bool cashOut(double sum) override
    {
        m_calls.cashOut.emplace_back(m_type, sum);
        return m_answer;
    }
    bool printCopy() override { return m_answer; }
    bool voidCheck() override { return m_answer; }
    bool zeroCheck() override { return m_answer; }
    bool indicate(const QString&, QThread*) override { return m_answer; }
    bool blockingTime() override { return m_answer; }
    bool controlStrip() override { return m_answer; }
    bool openShift() override { return m_answer; }
    QString errorMsg() const override { return QStringLiteral("driver %1 failed").arg(m_type); }

private:
    int m_type;
    Calls& m_calls;
    bool m_answer;
};

// 99 stands outside the run from 1 to 17 and checks that a type beyond it is handled as well.
const std::vector<int> kTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 99};

class FiscalRules : public test::FiscalFixture {
protected:
    Calls calls;
    // Read by the factory when a driver is created, so a test has to change it before the call
    // that should see the new answer.
    bool answer = true;
    void SetUp() override
    {
        FiscalFixture::SetUp();
        for (int t : kTypes) {
            // Device IDs are 1000 plus the type, so 1014 is the device of type 14.
            addDevice(1000 + t, t, 1);
            registerFiscalDriver(t, [this](const TFiscalParams& d) {
                return std::make_unique<RecordingDriver>(d.fiscalType, calls, answer);
            });
        }
        // Device 1000 has a NULL type, for the calls that must get by without a driver.
        exec("insert into CFG_FISCALS (ID, NAME) values (1000, 'no type')");
    }
    void TearDown() override
    {
        // The registered factories capture this fixture, so they have to be dropped before it is
        // destroyed.
        resetFiscalDrivers();
        FiscalFixture::TearDown();
    }
};

} // namespace

TEST_F(FiscalRules, CashOutIsNegativeForTheDriversThatTakeOneSignedSum)
{
    // For these types a withdrawal of 123.45 reaches the driver as -123.45; for the others in
    // kTypes it stays positive. Deposits keep their sign for both groups.
    const std::set<int> negative = {2, 4, 5, 7, 10, 11, 16, 15};
    for (int t : kTypes) {
        EXPECT_TRUE(FiscalCashOut(units(123.45), 1000 + t)) << t;
        EXPECT_TRUE(FiscalCashIn(units(10), 1000 + t)) << t;
    }
    // One record per type is required first, as the loops below would pass on an empty list.
    ASSERT_EQ(calls.cashOut.size(), kTypes.size());
    for (const auto& [type, sum] : calls.cashOut)
        EXPECT_DOUBLE_EQ(sum, negative.count(type) ? -123.45 : 123.45) << type;
    for (const auto& [type, sum] : calls.cashIn)
        EXPECT_DOUBLE_EQ(sum, 10) << type;
    // A device without a type sends nothing: cash operations fail, reports do not.
    EXPECT_FALSE(FiscalCashIn(units(10), 1000));
    EXPECT_TRUE(FiscalXReport(1000));
    EXPECT_EQ(calls.cashIn.size(), kTypes.size());
    EXPECT_TRUE(op.shown.isEmpty());
}

TEST_F(FiscalRules, WhoseAnswerCountsAndWhatCannotBeDone)
{
    answer = false;
    // Unit procedures of types 3 to 7 and 10 report nothing back; the others do.
    for (int t : kTypes) {
        // For the silent types the X report returns true even though the driver answered false.
        // Cash in has no such exception and fails for each type.
        const bool silent = (t >= 3 && t <= 7) || t == 10;
        EXPECT_EQ(FiscalXReport(1000 + t), silent) << t;
        EXPECT_FALSE(FiscalCashIn(units(1), 1000 + t)) << t;
    }
    // Only the MINI-FP6, MINI-FP01 and the FP81 family are reported by the dispatcher.
    QStringList keys;
    for (const QString& s : op.shown)
        keys << s.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(keys.count(QStringLiteral("error:dayrepfailed")), 6);
    EXPECT_EQ(keys.count(QStringLiteral("error:avansfailed")), 6);

    // Types 14 and 17 have no day close and no return: refused, not reported done.
    op.shown.clear();
    answer = true;
    EXPECT_FALSE(FiscalZReport(1014));
    EXPECT_FALSE(FiscalZReport(1017));
    EXPECT_TRUE(FiscalZReport(1008));
    EXPECT_EQ(op.shown.size(), 2);
    EXPECT_TRUE(op.shown[0].startsWith(QStringLiteral("error:fiscalopnotsupported|")));
    // RDB$DATABASE holds exactly one row, which makes this a cheap one-row data set for the calls
    // below.
    auto lines = DBOpenQuery(*mainConnection(), QStringLiteral("select 1 as TG from RDB$DATABASE"));
    // Three outcomes without a failing driver: type 14 is refused, device 1000 succeeds with no
    // driver involved, and type 9 reaches its driver. The record therefore holds just the 9.
    EXPECT_FALSE(ReturnChequeOnDevice(*lines, 0, nullptr, Money(), 1, 1014, false, false, nullptr));
    EXPECT_TRUE(ReturnChequeOnDevice(*lines, 0, nullptr, Money(), 1, 1000, false, false, nullptr));
    EXPECT_TRUE(ReturnChequeOnDevice(*lines, 0, nullptr, Money(), 1, 1009, false, false, nullptr));
    EXPECT_EQ(calls.returns, std::vector<int>{9});

    // The shift opens on a CheckBox device only.
    bool applied = false;
    EXPECT_TRUE(FiscalOpenShift(applied, 1016));
    EXPECT_TRUE(applied);
    // The same variable is reused on purpose: it is true from the previous call and must be set
    // back to false.
    EXPECT_TRUE(FiscalOpenShift(applied, 1008));
    EXPECT_FALSE(applied);
}

TEST_F(FiscalRules, EveryTypeHasItsDriverAndOneTakenAwayIsNotSupportedHere)
{
    // Removes the recording drivers of SetUp() so that the built-in ones are created here. They
    // are constructed but given no command.
    resetFiscalDrivers();
    for (int t : kTypes) {
        TFiscalParams device;
        device.fiscalType = static_cast<std::uint8_t>(t);
        EXPECT_NE(createFiscalDriver(device), nullptr) << t;
    }
    registerFiscalDriver(ftMaria, {});
    registerFiscalDriver(ftDatecs, {});
    // Type 3 normally hides a failed X report, but a missing driver is still reported as a
    // failure, with the device name and type in the detail.
    EXPECT_FALSE(FiscalXReport(1003));
    EXPECT_FALSE(FiscalCashIn(units(5), 1007));
    ASSERT_EQ(op.shown.size(), 2);
    EXPECT_EQ(op.shown[0], QStringLiteral("error:fiscaltypenotsupported|FP 1003 (FISCAL_TYPE 3)"));
}

// Needs no fixture, as both functions work on their arguments alone.
TEST(ReceiptMoney, CreditAndDiscountRoundToEvenAndCreditIsNeverNegative)
{
    const auto m = [](const char* s) {
        // Money's raw unit is a ten-thousandth, so "10.005" becomes 100050. Rounding rather than
        // truncating matters, since the product of a binary double may land just below the whole
        // number.
        return Money::fromRaw(static_cast<std::int64_t>(std::llround(std::atof(s) * 10000)));
    };
    struct Case {
        const char* fiscal;
        const char* cash;
        const char* card;
        const char* bonus;
        const char* credit;
    } credits[] = {
        {"100", "60", "20", "0", "20"},     {"100", "120", "0", "0", "0"},       {"10.005", "0", "0", "0", "10"},
        {"10.015", "0", "0", "0", "10.02"}, {"10.0051", "0", "0", "0", "10.01"}, {"50", "0", "0", "50", "0"},
    };
    // Credit is what the payments leave open: 100 - 60 - 20 = 20, while 120 in cash for 100 gives
    // 0 and not -20. Exact halves go to the even digit, so 10.005 gives 10.00 and 10.015 gives
    // 10.02, but 10.0051 is past the half and gives 10.01.
    for (const Case& c : credits)
        EXPECT_EQ(ReceiptCredit(m(c.fiscal), m(c.cash), m(c.card), Money(), m(c.bonus), Money()), m(c.credit))
            << c.fiscal;
    struct Disc {
        const char* disc;
        const char* bonus;
        const char* result;
    } discs[] = {{"0", "0", "0"},
                 {"1.005", "0", "-1"},
                 {"1.015", "0", "-1.02"},
                 {"2.5", "0.125", "-2.62"},
                 {"2.5", "0.135", "-2.64"}};
    // Discount and bonus are added before rounding and the result is negated: 2.5 + 0.125 = 2.625
    // gives -2.62, and 2.5 + 0.135 = 2.635 gives -2.64.
    for (const Disc& d : discs)
        EXPECT_EQ(ReceiptDiscSum(m(d.disc), m(d.bonus)), m(d.result)) << d.disc << " " << d.bonus;
}
