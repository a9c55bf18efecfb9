// The facade with the JSON-over-TCP terminal (type 4) against its loopback emulator.
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"

using namespace tarvik;
using namespace tarvik::test;
using terminals::TBankTerminal;
using emulators::JsonTerminalEmulator;

namespace {

class BankTerminal : public TerminalFixture {
protected:
    JsonTerminalEmulator emu;
    void SetUp() override
    {
        TerminalFixture::SetUp();
        terminal(4, emu.port());
    }
};

const QByteArray kPing = R"({"method":"PingDevice","step":0})";
const QByteArray kIdentify = R"({"method":"ServiceMessage","step":0,"params":{"msgType":"identify"}})";
const QByteArray kStatus = R"({"method": "ServiceMessage","step": 0,"params":{"msgType": "getLastStatMsgCode"}})";

} // namespace

TEST_F(BankTerminal, APurchaseSendsTheExactFramesRecordsTheSlipAndPostsTheCentresCardDocuments)
{
    centre(501, 1);
    cheque(7001, {{501, 12.50}});
    const std::int64_t card = addPay(QStringLiteral("CARD"), 501, 7001, units(12.50));
    emu.setProgressMessages(2);
    emu.setApproval(QStringLiteral("305512345678"), QStringLiteral("A7K2Q9"), QStringLiteral("5168********4821"));

    ASSERT_TRUE(TBankTerminal::Pay(7001, units(12.50), trRestoran, true));

    const std::vector<QByteArray> frames = emu.frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], frame(kPing, true));
    EXPECT_EQ(frames[1], frame(kIdentify));
    EXPECT_EQ(frames[2], frame(kStatus));
    EXPECT_EQ(frames[3],
              frame(R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})"));
    const TResults rows = recorded(7001);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(0).toLongLong(), 501);
    EXPECT_EQ(rows[0].value(1).toString(), "1");
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(2)), units(12.50));
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(3)), units(12.50));
    EXPECT_EQ(rows[0].value(4).toString(), "305512345678");
    EXPECT_EQ(rows[0].value(5).toString(), "A7K2Q9");
    EXPECT_EQ(rows[0].value(6).toString(), "5168********4821");
    EXPECT_EQ(rows[0].value(7).toInt(), 0);
    EXPECT_EQ(value("select DOC_STATE from JOR_CARD where ID = :ID", {id(card)}).toInt(), 1);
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
    ASSERT_EQ(req.size(), 6);
    EXPECT_EQ(req[4], QString::fromUtf8(kStatus));
    EXPECT_TRUE(req[5].contains(R"("amount":"3")"));
}

TEST_F(BankTerminal, TwoCentresPayTheirOwnSumsAndAskBeforeTheSecondPart)
{
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        const std::int64_t chequeId = yes ? 7102 : 7101;
        if (!yes) {
            centre(501, 1);
            centre(502, 2);
        }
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
    EXPECT_EQ(purchases, QStringList({R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})",
                                      R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})",
                                      R"({"method":"Purchase","step":0,"params":{"amount":"8.25","discount":"","merchantId":"2"}})"}));
}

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
    EXPECT_EQ(top.shown.count("confirm:executenextbankpay|"), 1);

    // One centre: the caller's sum goes to the terminal whatever the lines hold.
    cheque(7202, {{501, 6}});
    EXPECT_TRUE(TBankTerminal::Pay(7202, units(5.5), trRestoran, false));
    EXPECT_TRUE(emu.requests().last().contains(R"("amount":"5.5")"));
    // Nothing to pay, or no terminal: no traffic, no record.
    const auto before = emu.frames().size();
    EXPECT_TRUE(TBankTerminal::Pay(7202, Money{}, trRestoran, true));
    option(QStringLiteral("PAY_TERMINAL_TYPE"), 0);
    EXPECT_TRUE(TBankTerminal::Pay(7202, units(6), trRestoran, true));
    EXPECT_TRUE(TBankTerminal::Return(7202, 0, units(6), trRestoran));
    EXPECT_EQ(emu.frames().size(), before);
    EXPECT_EQ(recorded(7202).size(), 1);
}

TEST_F(BankTerminal, AnUnreachableTerminalFailsOrIsConfirmedByHandWithTheRight)
{
    int deadPort;
    {
        emulators::ListenSocket closed;
        deadPort = closed.port();
    }
    terminal(4, deadPort);
    centre(501, 1);
    cheque(7301, {{501, 9}});
    EXPECT_FALSE(TBankTerminal::Pay(7301, units(9), trRestoran, true));
    ASSERT_EQ(top.shown.size(), 2);
    EXPECT_TRUE(top.shown[1].startsWith("error:cantconnecttoterminal|")) << top.shown[1].toStdString();
    EXPECT_GT(top.shown[1].size(), int(strlen("error:cantconnecttoterminal|")));
    EXPECT_TRUE(recorded(7301).isEmpty());

    grantHandResult();
    for (bool yes : {false, true}) {
        top.shown.clear();
        top.answers = {yes};
        EXPECT_EQ(TBankTerminal::Pay(7301, units(9), trRestoran, false), yes);
        ASSERT_EQ(top.shown.size(), 2);
        EXPECT_TRUE(top.shown[1].startsWith("warnconfirm:errorterminalpaysettrue|"));
        EXPECT_EQ(recorded(7301).size(), yes ? 1 : 0);
    }
    const TResults rows = recorded(7301);
    EXPECT_TRUE(rows[0].value(4).isNull());
    EXPECT_TRUE(facadeLog().contains("TBankTerminal.Pay.AskHandResult=True"));
}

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

TEST_F(BankTerminal, BusyErrorAndSilentTerminalsFailWithoutARecord)
{
    // Short enough for the silent cases, long enough for a loaded machine's normal answers.
    terminal(4, emu.port(), 3);
    centre(501, 1);
    // Once the purchase went out, a lost or unreadable answer leaves the charge unknown,
    // and the operator is told to check the terminal before paying again.
    const QString unknown = fiscal::fiscalMessage(QStringLiteral("terminalchargeunknown"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString detail;
    } cases[] = {
        {"busy", [&] { emu.setBusy(1); }, QStringLiteral("Пристрій зайнятий, не вдалося виконати оплату.")},
        {"error answer",
         [&] {
             emu.setAnswer("PURCHASE", R"({"method":"Purchase","step":0,"error":true,"errorDescription":"Card declined"})");
         },
         QStringLiteral("Card declined")},
        {"time-out", [&] { emu.setAnswer("PURCHASE", {}); }, unknown},
        {"oversized answer", [&] { emu.setAnswer("PURCHASE", QByteArray(70 * 1024, 'x')); }, unknown},
        {"truncated answer", [&] { emu.setAnswer("PURCHASE", "<drop>"); }, unknown},
        {"not UTF-8", [&] { emu.setAnswer("PURCHASE", "{\"method\":\"Purchase\",\"rrn\":\"1\xff\"}"); }, unknown},
        {"charged, then the link drops", [&] { emu.setDrop(JsonTerminalEmulator::Drop::AfterApproval); }, unknown},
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
        EXPECT_EQ(emu.requests().filter("\"Purchase\"").size(), ++purchases);
        EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|" + c.detail);
        EXPECT_TRUE(recorded(chequeId).isEmpty());
        emu.clearAnswer("PURCHASE");
        emu.setDrop(JsonTerminalEmulator::Drop::Never);
    }
}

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
    ASSERT_TRUE(TBankTerminal::Pay(7601, units(30), trFitness, false));
    TResults rows = recorded(7601);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(8).toInt(), int(trFitness));
    EXPECT_EQ(rows[0].value(9).toLongLong(), 7601);
    EXPECT_TRUE(emu.requests().last().contains(R"("amount":"30","discount":"","merchantId":"4")"));
    const auto sent = emu.frames().size();
    EXPECT_TRUE(TBankTerminal::Pay(7601, units(30), trFitness, false));
    EXPECT_EQ(emu.frames().size(), sent);
    EXPECT_EQ(recorded(7601).size(), 1);

    // A rate: the terminal is sent the line's settlement sum; the record keeps both.
    exec("update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 1");
    centre(501, 1);
    cheque(7602, {{501, 40}});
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
