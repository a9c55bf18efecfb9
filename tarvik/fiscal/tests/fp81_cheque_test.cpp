// The sale and return receipts of the MINI-FP81 family on one emulated device, fed with
// the fiscal lines of a cheque as the database lists them.
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

#include "common/fbexception/fbexception.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// SetUp() puts one emulated MINI-FP81 on COM 6 as device 21, with cash in its drawer, two price
// groups and one cheque. A test adds lines, passes fiscalLines() to the sale or to
// TMiniFP81::Return, and then checks the commands that the emulator wrote down or the receipts it
// closed.
class Fp81Cheque : public test::FiscalFixture {
protected:
    static constexpr std::int64_t kCheque = 7001;
    // Points at the emulator that the base fixture hands out by reference; it is set in SetUp()
    // and not deleted here.
    test::Fp81Emulator* dev = nullptr;
    void SetUp() override
    {
        FiscalFixture::SetUp();
        dev = &emulatorOnCom(6);
        // The drawer is counted in kopecks, so this is 1000.00, enough for the change that the
        // sales below give out.
        dev->setCashInDrawer(100000);
        addDevice(21, ftMiniFP81, 6);
        linkCentre(101, 21);
        // Tax group 100 marks a fiscal line that the device receives as tax group 0. A stored 0,
        // as in group 202, means that the line is not fiscal at all.
        addPriceGroup(201, 101, 100);
        addPriceGroup(202, 101, 0);
        addGoods(301, QStringLiteral("Espresso"));
        // Longer than the 49 characters that a return sends, so the cut can be seen.
        addGoods(302, QString(60, QLatin1Char('N')));
        addCheque(kCheque);
    }
    // Runs the listing anew at each call, so changes made to lines or price groups just before are
    // seen. The rows are fetched at once, before the caller walks them.
    std::unique_ptr<dataset::Query> fiscalLines()
    {
        auto q = DBOpenQuery(*mainConnection(), QStringLiteral("select * from GET_CHECK_F_GOODS_BY_DEVICE_EX(:C, :W)"),
                             {id(kCheque), id(kWs)});
        q->fetchAll();
        return q;
    }
    // The commands of the receipt, from the cashier's registration to before closing.
    std::vector<std::string> receipt()
    {
        auto t = dev->transcript();
        auto from = std::find(t.begin(), t.end(), "cashier_registration;1;0;");
        // Starts after the registration and drops the last command, which closes the port. What
        // comes earlier, opening the port and registering the articles, is checked separately
        // where it matters.
        return {from == t.end() ? t.end() : from + 1, t.end() - (t.empty() ? 0 : 1)};
    }
};

} // namespace

TEST_F(Fp81Cheque, PaymentsFollowTheCheque)
{
    addLine(401, kCheque, 301, 1, units(30), 201);
    // change goes into the sale and comes back altered: changeAfter is zero when the device dealt
    // with it and the same sum when the caller still has to. mixed adds a second line with
    // quantity zero, and rate is written to USE_CURRENCY_RATE.
    struct Case {
        const char* name;
        bool mixed;
        int rate;
        double cash, card, bonus;
        Money change;
        std::vector<std::string> expected;
        Money changeAfter;
    };
    // In the first case 30.00 is paid and 20.00 is change, so the device is told 50.00. In the
    // second the bonus of 15.00 is taken off the subtotal and only 15.00 is paid. The last two
    // send the payment as 0.00, which leaves the sum to the device, and skip the subtotal and the
    // reading of the drawer.
    const std::vector<Case> cases = {
        {"tax group 100 is sent as 0, cash with change", false, 0, 30, 0, 0, units(20),
         lines({"open_receipt;0;", "sale_plu;0;0;0;1.000;1;30.00;", "show_subtotal;", "get_cashbox_sum;",
                "pay;0;50.00;"}),
         Money()},
        {"bonuses discount the receipt before the payments", false, 0, 15, 0, 15, Money(),
         lines({"open_receipt;0;", "sale_plu;0;0;0;1.000;1;30.00;", "discount_surcharge;0;1;1;15.00;", "show_subtotal;",
                "get_cashbox_sum;", "pay;0;15.00;"}),
         Money()},
        {"a line left out lets the device take the rest", true, 0, 0, 30, 0, units(5),
         lines({"open_receipt;0;", "sale_plu;0;0;0;1.000;1;30.00;", "pay;2;0.00;"}), units(5)},
        {"a currency rate sends no sums and no change", false, 1, 30, 0, 0, units(5),
         lines({"open_receipt;0;", "sale_plu;0;0;0;1.000;1;30.00;", "pay;0;0.00;"}), Money()},
    };
    for (const Case& c : cases) {
        // Removes the extra line that an earlier mixed case may have left.
        exec("delete from JOR_CHECKS_DT where ID = 402");
        if (c.mixed)
            addLine(402, kCheque, 302, 0, units(5), 201);
        exec("update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = :R", {c.rate});
        // Keeps the price at 30.00 when the rate is switched on, so the same sale_plu is expected
        // in all four cases.
        exec("update JOR_CHECKS_DT set PRICE_IN_RATE = ORIG_PRICE");
        dev->clearTranscript();
        auto q = fiscalLines();
        Money change = c.change;
        EXPECT_TRUE(MiniFP81PrintCheck(ftMiniFP81, *q, QString(), 0, c.cash, c.card, 0, 0, kCheque, c.bonus, 21,
                                       nullptr, change, false))
            << c.name;
        EXPECT_EQ(receipt(), c.expected) << c.name;
        EXPECT_EQ(dev->transcript().back(), "close_port;") << c.name;
        EXPECT_EQ(change, c.changeAfter) << c.name;
        // Entry 2 follows open_port and set_cutter: the article is registered before the receipt
        // is opened. It keeps code 1 in every case because the same good is found again, and the
        // stored tax group 100 is sent as 0.
        EXPECT_EQ(dev->transcript()[2], "add_plu;1;0;1;0;0;1;1;30.00;0;Espresso;0;") << c.name;
    }
}

TEST_F(Fp81Cheque, TooLittleCashForTheChangeCancelsTheReceipt)
{
    addLine(401, kCheque, 301, 1, units(30), 201);
    // Leaves 5.00 in the drawer while 10.00 of change is due.
    dev->setCashInDrawer(500);
    auto q = fiscalLines();
    Money change = units(10);
    EXPECT_THROW(MiniFP81PrintCheck(ftMiniFP81, *q, QString(), 0, 30, 0, 0, 0, kCheque, 0, 21, nullptr, change, false),
                 std::exception);
    const auto t = dev->transcript();
    // The receipt is cancelled before the last command, so the device is not left with an open one
    // that would block the next sale.
    EXPECT_EQ(t[t.size() - 2], "cancel_receipt;");
    EXPECT_FALSE(dev->receiptOpen());
    // A failed sale must not touch the change, since the caller can still print or settle the
    // cheque with it.
    EXPECT_EQ(change, units(10));
}

TEST_F(Fp81Cheque, NotesNameTheChequeAndItsComment)
{
    addLine(401, kCheque, 301, 1, units(30), 201);
    option(QStringLiteral("FISCAL_PRINT_NOTE"), 1);
    auto q = fiscalLines();
    Money change;
    EXPECT_TRUE(MiniFP81PrintCheck(ftMiniFP81, *q, QStringLiteral("Table 4; terrace"), 0, 30, 0, 0, 0, kCheque, 0, 21,
                                   nullptr, change, false));
    const auto r = receipt();
    // The entries are read by index below. Entry 0 is the opening of the receipt and the notes
    // follow it directly, before any sale.
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[1], "comment;0;1;0;0;1;1;number 17;");
    // A semicolon separates arguments in the protocol, so the one in the comment is sent with a
    // backslash. Unescaped, it would cut the text and shift the arguments behind it.
    EXPECT_EQ(r[2], "comment;0;1;0;0;1;1;Table 4\\; terrace;");
    EXPECT_EQ(r[3], "comment;0;1;0;0;1;1;---------------;");
}

TEST_F(Fp81Cheque, ABonusClientReadsWhatThePaymentAccrues)
{
    addLine(401, kCheque, 301, 1, units(30), 201);
    option(QStringLiteral("FISCAL_PRINT_NOTE"), 1);
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (55, 'Petrenko Olena')");
    exec("update JOR_CHECKS set CLIENT_ID = 55 where ID = :ID", {id(kCheque)});
    // Ten percent of the 30.00 paid gives the 3 expected below, both as the bonus received and as
    // the balance, because this client has no earlier bonuses.
    exec("update CFG_GLOBAL_OPTIONS set BONUS_AUTO_CALC = 1, BONUS_PERCENT = 10, DEF_CLIENT = null");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(30));
    auto q = fiscalLines();
    Money change;
    EXPECT_TRUE(MiniFP81PrintCheck(ftMiniFP81, *q, QString(), 0, 30, 0, 0, 0, kCheque, 0, 21, nullptr, change, false));
    const auto r = receipt();
    // The first dashed line ends the notes about the cheque. The client's block is the six
    // comments after it, closed by a dashed line of its own.
    const auto from = std::find(r.begin(), r.end(), "comment;0;1;0;0;1;1;---------------;");
    ASSERT_NE(from, r.end());
    EXPECT_EQ(
        std::vector<std::string>(from + 1, from + 7),
        lines({"comment;0;1;0;0;1;1;Petrenko Olena;", "comment;0;1;0;0;1;1;bonusresived;", "comment;0;1;0;0;1;1;3;",
               "comment;0;1;0;0;1;1;bonussaldo;", "comment;0;1;0;0;1;1;3;", "comment;0;1;0;0;1;1;---------------;"}));
}

TEST_F(Fp81Cheque, ReturnsCutLongNamesAndSkipChequesWithoutFiscalLines)
{
    // The only line belongs to group 202 with tax group 0, so the return has nothing to print. It
    // reports success without even opening the port.
    addLine(402, kCheque, 302, 1, units(5), 202);
    {
        auto q = fiscalLines();
        auto fp = TMiniFP81::GetFP(0, 0, 21);
        EXPECT_TRUE(fp->Return(*q, Money(), 0, 21, false, false, kCheque, nullptr, nullptr));
        EXPECT_TRUE(dev->transcript().empty());
    }
    exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 2 where ID = 202");
    auto q = fiscalLines();
    auto fp = TMiniFP81::GetFP(0, 0, 21);
    // The -1.50 is sent as a discount of 1.50 on the whole receipt, without its sign. The payment
    // of 0.00 lets the device work out the sum to give back.
    EXPECT_TRUE(fp->Return(*q, units(-1.5), 0, 21, false, false, kCheque, nullptr, nullptr));
    // The article is registered under the cut name, so it takes code 1 as a good of its own; the
    // full name of 60 characters then gets code 2.
    const std::string name(49, 'N');
    EXPECT_EQ(dev->transcript(), lines({"open_port;6;115200;", "set_cutter;1", "cashier_registration;1;0;",
                                        "open_receipt;1;", ("add_plu;1;2;1;0;0;1;1;5.00;0;" + name + ";0;").c_str(),
                                        "sale_plu;0;0;0;1.000;1;5.00;", "discount_surcharge;0;1;1;1.50;",
                                        "show_subtotal;", "get_cashbox_sum;", "pay;0;0.00;", "close_port;"}));
    // The sale registers the full name: another article than the return's.
    EXPECT_EQ(GetFiscalCode(QString(60, QLatin1Char('N')), 2, units(5), 21), 2);
}

TEST_F(Fp81Cheque, TheGoodsBaseLimitStopsTheSaleBeforeTheReceiptOpens)
{
    addLine(401, kCheque, 301, 1, units(30), 201);
    // Fills the goods base of device 21 with 16385 articles. The system table is joined with
    // itself just to produce enough rows. No name equals Espresso, so the sale would need a new
    // code and runs into the limit.
    exec("insert into FISCAL_GOODS (ID, DEVICE_ID, FISCAL_CODE, GOOD_NAME, FISCAL_GROUP, PRICE) "
         "select first 16385 N + 100000, 21, N + 10, 'g' || N, 1, 1 "
         "from (select row_number() over () as N from RDB$TYPES A, RDB$TYPES B)");
    auto q = fiscalLines();
    Money change;
    try {
        MiniFP81PrintCheck(ftMiniFP81, *q, QString(), 0, 30, 0, 0, 0, kCheque, 0, 21, nullptr, change, false);
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "the sale went on";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("fp54maxgoodscnt"));
    }
    // The port is opened and closed again, with no article and no receipt command between.
    EXPECT_EQ(dev->transcript(), lines({"open_port;6;115200;", "set_cutter;1", "close_port;"}));
}

TEST_F(Fp81Cheque, DeviceRowsTaxGroupsAndCreditNumbers)
{
    // Every column but the key is null; the parameters must then read as zeros and empty texts. An
    // id without a row is told apart by its null row pointer.
    exec("insert into CFG_FISCALS (ID) values (30)");
    const TFiscalParams p = GetFiscalParams(30);
    EXPECT_EQ(p.fiscalType, 0);
    EXPECT_EQ(p.comNum, 0);
    EXPECT_EQ(p.br, 0);
    EXPECT_TRUE(p.ip.isEmpty() && p.login.isEmpty() && p.pass.isEmpty());
    EXPECT_EQ(GetFiscalParams(-4).row, nullptr);

    addLine(401, kCheque, 301, 1, units(30), 201);
    auto q = fiscalLines();
    QVariant subdivision;
    int additional = -1;
    // The lookup gives the stored 100; turning it into 0 is left to the moment when the article is
    // sent.
    EXPECT_EQ(GetPriceGroupTaxGroup(*q, subdivision, additional), 100);
    auto none = DBOpenQuery(*mainConnection(),
                            QStringLiteral("select cast(null as bigint) as PRICE_GROUP_ID from RDB$DATABASE"));
    EXPECT_EQ(GetPriceGroupTaxGroup(*none, subdivision, additional), 0);
    // With this option a line without a price group gets the configured tax group 3 where it got 0
    // just before.
    option(QStringLiteral("FISCAL_SERVICE"), 1);
    option(QStringLiteral("FISCAL_SERVICE_TG"), 3);
    EXPECT_EQ(GetPriceGroupTaxGroup(*none, subdivision, additional), 3);

    option(QStringLiteral("FP81_CreditN"), 5);
    option(QStringLiteral("FP54_CreditN"), 6);
    const struct {
        int type;
        int number;
    } credit[] = {{8, 5}, {12, 5}, {9, 6}, {13, 6}};
    // Types 8 and 12 take their number from FP81_CreditN, types 9 and 13 from FP54_CreditN. The
    // values 5 and 6 differ so that a wrong choice shows.
    for (const auto& c : credit) {
        int n = 0;
        EXPECT_TRUE(GetCreditPayNumber(static_cast<std::uint8_t>(c.type), n));
        EXPECT_EQ(n, c.number) << c.type;
    }
    // An option without a value must fail and tell the operator, so that no credit payment goes
    // out under a made-up number.
    options->GetOption(QStringLiteral("FP54_CreditN"))->setValue(QVariant());
    int n = 0;
    EXPECT_FALSE(GetCreditPayNumber(9, n));
    EXPECT_EQ(op.shown.value(0), QStringLiteral("error:setcreditnvalue|"));
}

TEST_F(Fp81Cheque, DiscountsReduceTheReceiptToWhatIsPaidOnSaleAndReturn)
{
    addGoods(303, QStringLiteral("Cake"));
    struct Case {
        const char* name;
        std::vector<std::pair<Money, Money>> lines; // price, discount
        double paid;
        std::vector<std::string> discounts;
    };
    // In the first case 30 - 6 + 20 makes 44, in the second 27 + 18 makes 45. In the command the
    // second number is 0 for a discount on a line and 1 for one on the subtotal, and the third is
    // 1 for a discount.
    const std::vector<Case> cases = {
        {"a line discount",
         {{units(30), units(6)}, {units(20), Money()}},
         44,
         lines({"discount_surcharge;0;0;1;6.00;"})},
        {"a cheque discount spread over its lines",
         {{units(30), units(3)}, {units(20), units(2)}},
         45,
         lines({"discount_surcharge;0;0;1;3.00;", "discount_surcharge;0;0;1;2.00;"})},
    };
    for (const Case& c : cases) {
        exec("delete from JOR_CHECKS_DT");
        std::int64_t line = 401;
        for (const auto& [price, discount] : c.lines) {
            addLine(line, kCheque, line == 401 ? 301 : 303, 1, price, 201, discount);
            ++line;
        }
        const auto discountsSent = [&] {
            std::vector<std::string> sent;
            for (const std::string& l : dev->transcript())
                if (l.rfind("discount_surcharge;", 0) == 0)
                    sent.push_back(l);
            return sent;
        };
        dev->clearTranscript();
        {
            auto q = fiscalLines();
            Money change;
            EXPECT_TRUE(MiniFP81PrintCheck(ftMiniFP81, *q, QString(), 0, c.paid, 0, 0, 0, kCheque, 0, 21, nullptr,
                                           change, false))
                << c.name;
        }
        EXPECT_EQ(discountsSent(), c.discounts) << c.name;
        EXPECT_FALSE(dev->receiptOpen()) << c.name;
        ASSERT_FALSE(dev->closedReceipts().empty()) << c.name;
        EXPECT_EQ(dev->closedReceipts().back().kind, 0) << c.name;
        // Rounds, because a plain cast could lose a kopeck when the product falls just below a
        // whole number.
        EXPECT_EQ(dev->closedReceipts().back().totalKopecks, std::llround(c.paid * 100)) << c.name;

        // The return runs over the same cheque lines and must send the same discounts and reach
        // the same total. Only the kind of the receipt changes, from 0 to 1.
        dev->clearTranscript();
        {
            auto q = fiscalLines();
            auto fp = TMiniFP81::GetFP(0, 0, 21);
            EXPECT_TRUE(fp->Return(*q, Money(), 0, 21, false, false, kCheque, nullptr, nullptr)) << c.name;
        }
        EXPECT_EQ(discountsSent(), c.discounts) << c.name << " (return)";
        EXPECT_FALSE(dev->receiptOpen()) << c.name;
        EXPECT_EQ(dev->closedReceipts().back().kind, 1) << c.name;
        EXPECT_EQ(dev->closedReceipts().back().totalKopecks, std::llround(c.paid * 100)) << c.name;
    }
}

TEST_F(Fp81Cheque, ALostAnswerNeverLeavesAReceiptThatDiffersFromTheCheque)
{
    // Each lost answer is waited out in full, so a short time-out keeps the four rounds quick.
    setEcrAnswerTimeout(std::chrono::milliseconds(300));
    addGoods(303, QStringLiteral("Cake"));
    addLine(401, kCheque, 301, 2, units(30), 201, units(6));
    addLine(402, kCheque, 303, 1, units(20), 201);
    // Two at 30.00 less 6.00, plus 20.00, makes 74.00. A line or discount sent twice after a lost
    // answer, or left out, would give another total.
    const std::int64_t paid = 7400;
    for (const char* word : {"sale_plu", "discount_surcharge", "pay", "close_port"}) {
        const std::size_t before = dev->closedReceipts().size();
        dev->loseAnswerOn(word);
        bool ok = false;
        try {
            auto q = fiscalLines();
            Money change;
            ok = MiniFP81PrintCheck(ftMiniFP81, *q, QString(), 0, 74, 0, 0, 0, kCheque, 0, 21, nullptr, change, false);
        } catch (const std::exception&) {
            // An exception counts as a failed sale; the checks below then require that no receipt
            // was closed.
            ok = false;
        }
        const auto closed = dev->closedReceipts();
        EXPECT_FALSE(dev->receiptOpen()) << word;
        // The result and the device must agree: success means exactly one more closed receipt,
        // failure means none.
        EXPECT_EQ(closed.size(), before + (ok ? 1 : 0)) << word;
        for (std::size_t i = before; i < closed.size(); ++i) {
            const auto& r = closed[i];
            ASSERT_EQ(r.lines.size(), 2u) << word;
            EXPECT_EQ(r.lines[0].qtyThousandths, 2000) << word;
            EXPECT_EQ(r.lines[0].priceKopecks, 3000) << word;
            EXPECT_EQ(r.lines[1].priceKopecks, 2000) << word;
            EXPECT_EQ(r.totalKopecks, paid) << word;
        }
        // A failure without a receipt would satisfy the checks above, but it is not enough: the
        // driver has to recover in all four places where the answer can be lost.
        EXPECT_TRUE(ok) << word << ": the device's subtotal tells what it took";
    }
}
