// The facade with the JSON-over-TCP terminal (type 4) against its loopback emulator.
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"

#include <QRegularExpression>

using namespace tarvik;
using namespace tarvik::test;
using terminals::TBankTerminal;
using emulators::JsonTerminalEmulator;

namespace {

// GoogleTest builds a new fixture for each test, so connections, requests and charges counted by
// the emulator start afresh every time. The emulator exists before SetUp runs, which lets SetUp
// put its port into the terminal's settings.
class BankTerminal : public TerminalFixture {
protected:
    JsonTerminalEmulator emu;
    void SetUp() override
    {
        TerminalFixture::SetUp();
        terminal(4, emu.port());
    }
};

// These are compared byte for byte, so the uneven spacing is part of the expectation: the status
// request has blanks after its colons and the other three have none.
const QByteArray kPing = R"({"method":"PingDevice","step":0})";
const QByteArray kIdentify = R"({"method":"ServiceMessage","step":0,"params":{"msgType":"identify"}})";
const QByteArray kStatus = R"({"method": "ServiceMessage","step": 0,"params":{"msgType": "getLastStatMsgCode"}})";
const QByteArray kLastReceipt = R"({"method":"PrintReceiptNum","step":0,"params":{"invoiceNumber":"","prnFlag":"0"}})";

} // namespace

// Follows one payment through everything it leaves behind: the frames, the recorded row, the card
// document, the operator's messages and the log. A second payment then shows what a pooled
// connection saves.
TEST_F(BankTerminal, APurchaseSendsTheExactFramesRecordsTheSlipAndPostsTheCentresCardDocuments)
{
    centre(501, 1);
    cheque(7001, {{501, 12.50}});
    const std::int64_t card = addPay(QStringLiteral("CARD"), 501, 7001, units(12.50));
    // Two progress messages arrive ahead of the final answer, so the driver has to read past them
    // to find the approval.
    emu.setProgressMessages(2);
    emu.setApproval(QStringLiteral("305512345678"), QStringLiteral("A7K2Q9"), QStringLiteral("5168********4821"));

    ASSERT_TRUE(TBankTerminal::Pay(7001, units(12.50), trRestoran, true));

    // The last receipt before the purchase: a lost final answer is recovered from it.
    const std::vector<QByteArray> frames = emu.frames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], frame(kPing, true));
    EXPECT_EQ(frames[1], frame(kIdentify));
    EXPECT_EQ(frames[2], frame(kStatus));
    EXPECT_EQ(frames[3], frame(kLastReceipt));
    // The amount loses its trailing zero (12.50 is sent as 12.5), and the merchant is the one
    // given to centre 501 above.
    EXPECT_EQ(frames[4],
              frame(R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})"));
    const TResults rows = recorded(7001);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(0).toLongLong(), 501);
    EXPECT_EQ(rows[0].value(1).toString(), "1");
    // Columns 2 and 3 are the cheque's sum and the sum sent to the terminal. They are equal here
    // because no currency rate is in use; the rate test at the end of this file tells them apart.
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(2)), units(12.50));
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(3)), units(12.50));
    EXPECT_EQ(rows[0].value(4).toString(), "305512345678");
    EXPECT_EQ(rows[0].value(5).toString(), "A7K2Q9");
    EXPECT_EQ(rows[0].value(6).toString(), "5168********4821");
    EXPECT_EQ(rows[0].value(7).toInt(), 0);
    EXPECT_EQ(value("select DOC_STATE from JOR_CARD where ID = :ID", {id(card)}).toInt(), 1);
    // The whole list is compared, so one extra message to the operator fails the test.
    EXPECT_EQ(top.shown, QStringList({"wait:" + fiscal::fiscalMessage("terminalpay"), "info:payterminalcardsucces"}));
    const QString log = facadeLog();
    EXPECT_TRUE(log.contains("=>PaySum=12.5\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("=>TBankTerminal.Pay, CR=501 , merchant=1 ,sum=12.5\r\n"));
    EXPECT_TRUE(log.contains("=>ReadedResult.RRN=305512345678\r\n"));
    EXPECT_TRUE(log.contains("=>PrivateTerminal.Result=True\r\n"));
    EXPECT_TRUE(log.contains("=>TBankTerminal.Pay.PaymentClosed\r\n"));

    // A second purchase reuses the pooled connection after an error-free status answer.
    cheque(7002, {{501, 3}});
    ASSERT_TRUE(TBankTerminal::Pay(7002, units(3), trRestoran, false));
    EXPECT_EQ(emu.connections(), 1);
    const QStringList req = emu.requests();
    // The first payment took 5 requests and the second adds 3: status, last receipt and purchase.
    // Ping and identify belong to a new connection and are not repeated.
    ASSERT_EQ(req.size(), 8);
    EXPECT_EQ(req[5], QString::fromUtf8(kStatus));
    EXPECT_EQ(req[6], QString::fromUtf8(kLastReceipt));
    EXPECT_TRUE(req[7].contains(R"("amount":"3")"));
    // An entry here stands for a charge whose outcome is unknown. Both payments were settled, so
    // none may stay behind.
    EXPECT_EQ(value("select count(*) from JOR_BANK_TERMINAL_PENDING").toInt(), 0);
}

// The operator is asked between the two parts. Refusing makes Pay return false, yet the first part
// is already charged and its row stays; agreeing pays both parts.
TEST_F(BankTerminal, TwoCentresPayTheirOwnSumsAndAskBeforeTheSecondPart)
{
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        const std::int64_t chequeId = yes ? 7102 : 7101;
        // The centres are created in the first round and serve the second as well.
        if (!yes) {
            centre(501, 1);
            centre(502, 2);
        }
        // Centre 502 has two lines, and they are paid as one part: 7.25 + 1 = 8.25.
        cheque(chequeId, {{501, 12.50}, {502, 7.25}, {502, 1}});
        top.shown.clear();
        top.answers = {yes};
        EXPECT_EQ(TBankTerminal::Pay(chequeId, units(20.75), trRestoran, false), yes);
        EXPECT_TRUE(top.shown.contains("confirm:executenextbankpay|"));
        const TResults rows = recorded(chequeId);
        ASSERT_EQ(rows.size(), yes ? 2 : 1);
        EXPECT_EQ(fiscal::moneyValue(rows[0].value(2)), units(12.50));
        if (yes) {
            EXPECT_EQ(fiscal::moneyValue(rows[1].value(2)), units(8.25));
        }
    }
    QStringList purchases;
    for (const QString& r : emu.requests())
        if (r.contains("Purchase"))
            purchases << r;
    // Three purchases over two rounds: the refused cheque sent its first part alone, the accepted
    // one sent both.
    EXPECT_EQ(purchases, QStringList({R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})",
                                      R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})",
                                      R"({"method":"Purchase","step":0,"params":{"amount":"8.25","discount":"","merchantId":"2"}})"}));
}

// The third argument of centre() is 0 for 502, which takes that centre off the terminal. Its part
// is logged and skipped, while Pay still succeeds with the other part.
TEST_F(BankTerminal, ACentreOffTheTerminalIsSkippedAndAnOnlyPartPaysTheCallersSum)
{
    centre(501, 1);
    centre(502, 2, 0);
    cheque(7201, {{501, 6}, {502, 4}});
    top.answers = {true};
    EXPECT_TRUE(TBankTerminal::Pay(7201, units(10), trRestoran, false));
    const TResults rows = recorded(7201);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(0).toLongLong(), 501);
    EXPECT_TRUE(facadeLog().contains("TBankTerminal.Pay, CR=502 , merchant=2 ,sum=4 not use, continue"));
    // The question comes before the skip, so the operator is asked once even though no second
    // charge follows.
    EXPECT_EQ(top.shown.count("confirm:executenextbankpay|"), 1);

    // One centre: the caller's sum goes to the terminal whatever the lines hold.
    cheque(7202, {{501, 6}});
    EXPECT_TRUE(TBankTerminal::Pay(7202, units(5.5), trRestoran, false));
    EXPECT_TRUE(emu.requests().last().contains(R"("amount":"5.5")"));
    // Nothing to pay, or no terminal: no traffic, no record.
    const auto before = emu.frames().size();
    // A zero sum, and later terminal type 0, count as success rather than failure. The frame count
    // and the single row left by the 5.5 payment prove that nothing was done.
    EXPECT_TRUE(TBankTerminal::Pay(7202, Money{}, trRestoran, true));
    option(QStringLiteral("PAY_TERMINAL_TYPE"), 0);
    EXPECT_TRUE(TBankTerminal::Pay(7202, units(6), trRestoran, true));
    EXPECT_TRUE(TBankTerminal::Return(7202, 0, units(6), trRestoran));
    EXPECT_EQ(emu.frames().size(), before);
    EXPECT_EQ(recorded(7202).size(), 1);
}

// The same dead terminal is tried without and then with the right to decide by hand. Without it
// Pay fails with an error; with it the operator's answer becomes the result, and a yes records the
// payment.
TEST_F(BankTerminal, AnUnreachableTerminalFailsOrIsConfirmedByHandWithTheRight)
{
    int deadPort;
    {
        // The socket closes at the end of this block, which leaves a port number where nobody
        // listens.
        emulators::ListenSocket closed;
        deadPort = closed.port();
    }
    terminal(4, deadPort);
    centre(501, 1);
    cheque(7301, {{501, 9}});
    EXPECT_FALSE(TBankTerminal::Pay(7301, units(9), trRestoran, true));
    ASSERT_EQ(top.shown.size(), 2);
    EXPECT_TRUE(top.shown[1].startsWith("error:cantconnecttoterminal|")) << top.shown[1].toStdString();
    // The message must be longer than its prefix, so the reason for the failed connection has to
    // reach the operator.
    EXPECT_GT(top.shown[1].size(), int(strlen("error:cantconnecttoterminal|")));
    EXPECT_TRUE(recorded(7301).isEmpty());

    grantHandResult();
    for (bool yes : {false, true}) {
        top.shown.clear();
        top.answers = {yes};
        EXPECT_EQ(TBankTerminal::Pay(7301, units(9), trRestoran, false), yes);
        // Two messages again: the wait, then the warning question that takes the place of the
        // error.
        ASSERT_EQ(top.shown.size(), 2);
        EXPECT_TRUE(top.shown[1].startsWith("warnconfirm:errorterminalpaysettrue|"));
        EXPECT_EQ(recorded(7301).size(), yes ? 1 : 0);
    }
    const TResults rows = recorded(7301);
    // A payment confirmed by hand has no answer from the terminal, so its RRN stays null.
    EXPECT_TRUE(rows[0].value(4).isNull());
    EXPECT_TRUE(facadeLog().contains("TBankTerminal.Pay.AskHandResult=True"));
}

// The caller passes no RRN; the refund takes it from the recorded sale. Column 7 tells the rows
// apart, 0 for a sale and 1 for a refund, and the refund's own RRN is left null.
TEST_F(BankTerminal, ARefundSendsTheStoredRrnAndIsRecorded)
{
    centre(501, 1);
    cheque(7401, {{501, 12.50}});
    emu.setApproval(QStringLiteral("777000111222"), QStringLiteral("QW12ER"), QStringLiteral("4*1"));
    ASSERT_TRUE(TBankTerminal::Pay(7401, units(12.50), trRestoran, false));
    top.shown.clear();
    ASSERT_TRUE(TBankTerminal::Return(7401, 0, units(12.50), trRestoran));
    EXPECT_EQ(emu.requests().last(),
              R"({"method":"Refund","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1","rrn":"777000111222"}})");
    const TResults rows = recorded(7401);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value(7).toInt(), 1);
    EXPECT_TRUE(rows[1].value(4).isNull());
    EXPECT_EQ(top.shown.last(), "info:returnterminalcardsucces");
    // The receipt of the return still finds the slip of the sale beside the refund row.
    const auto slip = tarvik::GetBankTerminalTransaction(false, 7401, id(501));
    ASSERT_TRUE(slip.has_value());
    EXPECT_EQ(slip->RRN, "777000111222");
    EXPECT_EQ(slip->ApprovalCode, "QW12ER");
}

// A refund whose answer is lost is judged by the terminal's last receipt as a purchase is:
// refunded once and recorded, or not made and said so.
TEST_F(BankTerminal, ARefundWhoseAnswerIsLostIsRefundedOnce)
{
    terminal(4, emu.port(), 2);
    centre(501, 1);
    cheque(7451, {{501, 8}});
    emu.setApproval(QStringLiteral("745100000001"), QStringLiteral("R1"), QStringLiteral("4*1"));
    ASSERT_TRUE(TBankTerminal::Pay(7451, units(8), trRestoran, false));
    // The refund gets its own RRN, different from the sale's. That difference in the last receipt
    // is what shows a refund was made after its answer was lost.
    emu.setApproval(QStringLiteral("745100000002"), QStringLiteral("R2"), QStringLiteral("4*1"));
    emu.setDrop(JsonTerminalEmulator::Drop::WithoutApproval);
    top.shown.clear();
    EXPECT_FALSE(TBankTerminal::Return(7451, 0, units(8), trRestoran));
    // The link dropped before the terminal refunded, so the last receipt is still the sale's and
    // the refund is reported as not made.
    EXPECT_EQ(top.shown.last(), "error:cantretterminalcard|" + fiscal::fiscalMessage("terminalrefundnotmade"));
    emu.setDrop(JsonTerminalEmulator::Drop::AfterApproval);
    EXPECT_TRUE(TBankTerminal::Return(7451, 0, units(8), trRestoran)) << top.shown.join("; ").toStdString();
    // Two refund requests went out, one for each call of Return, but the terminal carried out just
    // the second.
    EXPECT_EQ(emu.charges(), QStringList({"Purchase 8", "Refund 8"}));
    const TResults rows = recorded(7451);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value(7).toInt(), 1);
    EXPECT_EQ(emu.requests().filter("\"Refund\"").size(), 2) << "one request a press, never sent again";
}

// Each case arranges one kind of failure and pays a new cheque. None may leave a charge, a record
// or a pending entry, and the operator must read the detail given for the case.
TEST_F(BankTerminal, BusyErrorAndSilentTerminalsFailWithoutARecord)
{
    // Short enough for the silent cases, long enough for a loaded machine's normal answers.
    terminal(4, emu.port(), 3);
    centre(501, 1);
    // A final answer lost while the terminal's last receipt is still the one from before:
    // the card was not charged, and the operator is told so.
    const QString notMade = fiscal::fiscalMessage(QStringLiteral("terminalchargenotmade"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The text expected after the bar of the error message. It is empty for the final answer
        // without an RRN, which arrives whole and reports no error of its own.
        QString detail;
    } cases[] = {
        {"busy", [&] { emu.setBusy(1); }, QStringLiteral("Пристрій зайнятий, не вдалося виконати оплату.")},
        {"error answer",
         [&] {
             // For a refusal the operator reads the terminal's errorDescription unchanged.
             emu.setAnswer("PURCHASE", R"({"method":"Purchase","step":0,"error":true,"errorDescription":"Card declined"})");
         },
         QStringLiteral("Card declined")},
        {"time-out", [&] { emu.setAnswer("PURCHASE", {}); }, notMade},
        {"oversized answer", [&] { emu.setAnswer("PURCHASE", QByteArray(70 * 1024, 'x')); }, notMade},
        {"truncated answer", [&] { emu.setAnswer("PURCHASE", "<drop>"); }, notMade},
        {"not UTF-8", [&] { emu.setAnswer("PURCHASE", "{\"method\":\"Purchase\",\"rrn\":\"1\xff\"}"); }, notMade},
        {"the link drops before the terminal charged",
         [&] { emu.setDrop(JsonTerminalEmulator::Drop::WithoutApproval); }, notMade},
        {"final answer without rrn",
         [&] { emu.setAnswer("PURCHASE", R"({"method":"Purchase","step":0,"params":{"rrn":""},"error":false})"); },
         QString()},
    };
    std::int64_t chequeId = 7500;
    int purchases = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        cheque(++chequeId, {{501, 2}});
        top.shown.clear();
        EXPECT_FALSE(TBankTerminal::Pay(chequeId, units(2), trRestoran, false));
        ASSERT_FALSE(top.shown.isEmpty());
        // The running count grows by exactly one per case, which proves that a failed purchase is
        // not sent again by the driver.
        EXPECT_EQ(emu.requests().filter("\"Purchase\"").size(), ++purchases);
        EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|" + c.detail);
        EXPECT_TRUE(recorded(chequeId).isEmpty());
        EXPECT_TRUE(emu.charges().isEmpty());
        EXPECT_EQ(value("select count(*) from JOR_BANK_TERMINAL_PENDING").toInt(), 0) << "nothing left unknown";
        // The arranged answer and drop would otherwise carry over into the next case.
        emu.clearAnswer("PURCHASE");
        emu.setDrop(JsonTerminalEmulator::Drop::Never);
    }
}

// The terminal charges the card and its answer is lost at each step of the exchange that
// follows: the card is charged once in every case, and the part is recorded with its RRN,
// at once from the terminal's last receipt or, when the terminal stays away, at the next
// payment once the operator was told that the charge is unknown.
TEST_F(BankTerminal, ATerminalThatChargesAndThenLosesItsAnswerChargesOnceInEveryCase)
{
    terminal(4, emu.port(), 2);
    centre(501, 1);
    cheque(7700, {{501, 1}});
    // Gives the terminal an earlier receipt to compare with and leaves a pooled connection, so the
    // first case meets its drop on a link that is already open.
    ASSERT_TRUE(TBankTerminal::Pay(7700, units(1), trRestoran, false)) << "the connection is pooled";
    const QString unknown = fiscal::fiscalMessage(QStringLiteral("terminalchargeunknown"));
    const QString notMade = fiscal::fiscalMessage(QStringLiteral("terminalchargenotmade"));
    using Drop = JsonTerminalEmulator::Drop;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // What the operator reads when the first press fails; empty: it succeeds.
        QString failure;
    } cases[] = {
        {"the link drops after the progress messages", [&] { emu.setDrop(Drop::AfterApproval); }, {}},
        {"the link drops at once",
         [&] {
             emu.setProgressMessages(0);
             emu.setDrop(Drop::AfterApproval);
         },
         {}},
        {"the terminal falls silent", [&] { emu.setDrop(Drop::SilentAfterApproval); }, {}},
        {"the answer is cut in the middle", [&] { emu.setDrop(Drop::CutAfterApproval); }, {}},
        {"the first reconnect is refused",
         [&] {
             emu.setDrop(Drop::AfterApproval);
             emu.refuseConnections(1);
         },
         {}},
        {"the ping of the reconnect is lost",
         [&] {
             emu.setDrop(Drop::AfterApproval);
             emu.loseAnswers("PINGDEVICE", 1);
         },
         {}},
        {"the identify of the reconnect is lost",
         [&] {
             emu.setDrop(Drop::AfterApproval);
             emu.loseAnswers("IDENTIFY", 1);
         },
         {}},
        {"the terminal stays away until the next payment",
         [&] {
             emu.setDrop(Drop::AfterApproval);
             // In effect no connection is accepted until the loop sets the count back to 0.
             emu.refuseConnections(1000000);
         },
         unknown},
        {"the link drops before the charge", [&] { emu.setDrop(Drop::WithoutApproval); }, notMade},
        {"the last receipt before the charge is lost", [&] { emu.loseAnswers("PRINTRECEIPTNUM", 1); },
         QStringLiteral("Connection Closed Gracefully.")},
    };
    std::int64_t chequeId = 7700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own RRN, 90000007701 for the first, so a receipt left by an earlier
        // case cannot pass for the new charge.
        const QString rrn = QStringLiteral("9000000%1").arg(++chequeId);
        emu.setApproval(rrn, QStringLiteral("AC") + QString::number(chequeId), QStringLiteral("4*11"));
        cheque(chequeId, {{501, 7.5}});
        // Counted before the first press, so the check for one more charge below covers both
        // presses together.
        const int before = int(emu.charges().size());
        c.arrange();
        top.shown.clear();
        const bool ok = TBankTerminal::Pay(chequeId, units(7.5), trRestoran, false);
        // The emulator is put right before the second press, which therefore meets a terminal that
        // answers.
        emu.setDrop(Drop::Never);
        emu.setProgressMessages(1);
        emu.refuseConnections(0);
        EXPECT_EQ(ok, c.failure.isEmpty()) << top.shown.join("; ").toStdString();
        if (!ok) {
            EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|" + c.failure);
            EXPECT_EQ(recorded(chequeId).size(), 0) << "nothing recorded for a failed press";
            // The operator presses again: the charge is settled first, never made twice.
            top.shown.clear();
            // After an unknown charge this press records the first one from the last receipt.
            // After a charge that was not made it is the press that charges the card.
            EXPECT_TRUE(TBankTerminal::Pay(chequeId, units(7.5), trRestoran, false))
                << top.shown.join("; ").toStdString();
        }
        EXPECT_EQ(int(emu.charges().size()), before + 1) << "charged once";
        const TResults rows = recorded(chequeId);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(4).toString(), rrn);
        EXPECT_EQ(rows[0].value(5).toString(), QStringLiteral("AC") + QString::number(chequeId));
        EXPECT_EQ(fiscal::moneyValue(rows[0].value(3)), units(7.5));
        EXPECT_EQ(value("select count(*) from JOR_BANK_TERMINAL_PENDING").toInt(), 0);
    }
    EXPECT_TRUE(facadeLog().contains("charged before, recorded from the terminal's last receipt, continue"));
}

// While the terminal cannot tell what became of a charge, no card payment is made at
// the workstation, unless a person with the right decides by hand.
TEST_F(BankTerminal, AnUnknownChargeStopsCardPaymentsUntilTheTerminalOrAPersonWithTheRightTells)
{
    // Cheque 7801 is charged and its answer lost while the terminal refuses connections, which
    // leaves the charge unknown. Cheque 7802 is then refused, and goes through once a person has
    // settled 7801.
    terminal(4, emu.port(), 1);
    centre(501, 1);
    cheque(7800, {{501, 1}});
    ASSERT_TRUE(TBankTerminal::Pay(7800, units(1), trRestoran, false)) << "the connection is pooled";
    cheque(7801, {{501, 4}});
    cheque(7802, {{501, 6}});
    emu.setDrop(JsonTerminalEmulator::Drop::AfterApproval);
    emu.refuseConnections(1000000);
    EXPECT_FALSE(TBankTerminal::Pay(7801, units(4), trRestoran, false));
    // Another cheque: refused without traffic while the terminal stays away.
    emu.setDrop(JsonTerminalEmulator::Drop::Never);
    // Drops are switched off but connections are still refused, so the earlier charge cannot be
    // looked up yet.
    top.shown.clear();
    EXPECT_FALSE(TBankTerminal::Pay(7802, units(6), trRestoran, false));
    ASSERT_FALSE(top.shown.isEmpty());
    // The message names the cheque that blocks the payment, 7801, and not the 7802 being paid.
    EXPECT_TRUE(top.shown.last().startsWith("error:terminalchargepending|CHECK_ID=7801, CR=501, sum=4, "))
        << top.shown.last().toStdString();
    EXPECT_EQ(emu.charges(), QStringList({"Purchase 1", "Purchase 4"}));
    // Reconciling reports false as long as a charge stays unknown.
    EXPECT_FALSE(TBankTerminal::ReconcilePendingCharges());

    // A person with the right says the earlier charge was made: it is recorded by hand and
    // the other cheque is paid.
    grantHandResult();
    top.answers = {true};
    top.shown.clear();
    emu.refuseConnections(0);
    // The terminal can be reached again but answers the receipt request with an error, so the
    // decision still falls to the person. An error answer does not stop the new purchase, whereas
    // a lost one does in the test above.
    emu.setAnswer("PRINTRECEIPTNUM", R"({"method":"PrintReceiptNum","error":true,"errorDescription":"no"})");
    EXPECT_TRUE(TBankTerminal::Pay(7802, units(6), trRestoran, false)) << top.shown.join("; ").toStdString();
    EXPECT_EQ(top.shown.filter(QRegularExpression("^warnconfirm:errorterminalpaysettrue\\|CHECK_ID=7801, ")).size(), 1);
    EXPECT_EQ(recorded(7801).size(), 1);
    EXPECT_EQ(recorded(7802).size(), 1);
    // The three charges are 1, 4 and 6: settling 7801 by hand sent no second purchase for it.
    EXPECT_EQ(emu.charges().size(), 3);
}

// The X report goes out as Audit and the Z report as Verify. The first argument is the merchant
// that is sent; the second appears in the log as the centre's name.
TEST_F(BankTerminal, ReportsSendAuditAndVerifyAndShowOnlyFailures)
{
    EXPECT_TRUE(TBankTerminal::ReportX(QStringLiteral("3"), QStringLiteral("FOP")));
    EXPECT_EQ(emu.requests().last(), R"({"method": "Audit","step": 0,"params": {"merchantId": "3"}})");
    EXPECT_TRUE(TBankTerminal::ReportZ(QStringLiteral("3"), QString()));
    EXPECT_EQ(emu.requests().last(), R"({"method": "Verify","step": 0,"params": {"merchantId": "3"}})");
    EXPECT_EQ(top.shown.filter("error:").size(), 0);
    emu.setAnswer("VERIFY", R"({"method":"Verify","error":true,"errorDescription":"batch empty"})");
    EXPECT_FALSE(TBankTerminal::ReportZ(QStringLiteral("3"), QString()));
    EXPECT_EQ(top.shown.last(), "error:cantprintzreport|batch empty");
    EXPECT_TRUE(facadeLog().contains("TBankTerminal.XReport, CR=FOP , merchant=3"));
}

TEST_F(BankTerminal, FitnessChequesPayOnceAndARateSendsTheSettlementSum)
{
    // Fitness: every fitness row of the workstation carries the whole sum, and a cheque
    // with a recorded transaction is not paid again.
    centre(551, 4, 1, 1);
    // No cheque lines are created for 7601: the sum comes from the caller and the centre from the
    // workstation's fitness setup.
    ASSERT_TRUE(TBankTerminal::Pay(7601, units(30), trFitness, false));
    TResults rows = recorded(7601);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(8).toInt(), int(trFitness));
    EXPECT_EQ(rows[0].value(9).toLongLong(), 7601);
    EXPECT_TRUE(emu.requests().last().contains(R"("amount":"30","discount":"","merchantId":"4")"));
    const auto sent = emu.frames().size();
    // Paying again returns true without sending a frame, because a fitness cheque that already has
    // a record counts as paid.
    EXPECT_TRUE(TBankTerminal::Pay(7601, units(30), trFitness, false));
    EXPECT_EQ(emu.frames().size(), sent);
    EXPECT_EQ(recorded(7601).size(), 1);

    // A rate: the terminal is sent the line's settlement sum; the record keeps both.
    exec("update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 1");
    centre(501, 1);
    cheque(7602, {{501, 40}});
    // The line now holds 40 in the cheque's currency and 1.1 as its settlement sum. The terminal
    // gets 1.1, and the row keeps 40 in column 2 and 1.1 in column 3.
    exec("update JOR_CHECKS_DT set SUM_IN_RATE = 1.1 where HD_ID = 7602");
    ASSERT_TRUE(TBankTerminal::Pay(7602, units(40), trRestoran, false));
    EXPECT_TRUE(emu.requests().last().contains(R"("amount":"1.1")"));
    rows = recorded(7602);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(2)), units(40));
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(3)), units(1.1));
    // Fitness parts never use the rate sum.
    EXPECT_TRUE(TBankTerminal::Pay(7603, units(7), trFitness, false));
    EXPECT_TRUE(emu.requests().last().contains(R"("amount":"7")"));
}
