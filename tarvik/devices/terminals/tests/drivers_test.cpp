// The terminal drivers of types 1, 2, 3, 5 and the V2 protocol, each through the facade
// or its own entry point, against their emulators and simulators.
#include "tarvik/devices/terminals/terminal_drivers.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/emulators/tag_terminal/tag_terminal_emulator.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include <dlfcn.h>

using namespace tarvik;
using namespace tarvik::test;
using namespace tarvik::terminals;
using emulators::JsonTerminalEmulator;
using emulators::TagTerminalEmulator;

namespace {

// The socket closes on return, so nobody listens on the port afterwards. The tests use it as an
// address where a connection must fail, and as the port a tag emulator is given later.
int FreePort()
{
    emulators::ListenSocket s;
    return s.port();
}

} // namespace

// ---- protocol V2 ----

class V2Terminal : public TerminalFixture {
protected:
    JsonTerminalEmulator emu;
    void TearDown() override
    {
        // The driver keeps its connection from one call to the next. It is released here while the
        // emulator still exists, since members of the fixture are destroyed after TearDown, and so
        // nothing is carried into the next test.
        TPrivateTerminalExV2::Release();
        TerminalFixture::TearDown();
    }
    TPrivateTerminalTransaction pay()
    {
        // Goes straight to the driver and past the facade, so no cheque, record or operator
        // message is involved.
        return TPrivateTerminalExV2Thread::PayCheck(QStringLiteral("127.0.0.1"), emu.port(), units(12.5), Money{},
                                                    QStringLiteral("1"), 1, {});
    }
};

TEST_F(V2Terminal, TheMerchantListIsShownFromTheTerminalsAnswer)
{
    emu.setMerchants({R"("1":"Kitchen LLC")", R"("2":"Bar FOP")"});
    TBankTerminal::ShowMerchantsList(4, QStringLiteral("127.0.0.1"), emu.port(), 2);
    // The merchants are shown one to a line, joined by CR LF, as the terminal sent them.
    EXPECT_EQ(top.shown, QStringList({"wait:" + fiscal::fiscalMessage("connecting"),
                                      "infotext:\"1\":\"Kitchen LLC\"\r\n\"2\":\"Bar FOP\""}));
    EXPECT_EQ(emu.requests().last(),
              R"({"method": "ServiceMessage", "step": 0, "params":{"msgType": "getMerchantList"}})");
    // An unreachable terminal shows the socket's error.
    top.shown.clear();
    TBankTerminal::ShowMerchantsList(4, QStringLiteral("127.0.0.1"), FreePort(), 2);
    ASSERT_EQ(top.shown.size(), 2);
    EXPECT_TRUE(top.shown[1].startsWith("errortext:"));
    // The prefix "errortext:" is 10 characters long, so a longer message proves that the socket's
    // error was passed on.
    EXPECT_GT(top.shown[1].size(), 10);
}

// The driver remembers the last receipt before it sends a purchase. If the answer is lost it
// reconnects and asks again: a changed RRN means the card was charged, the same RRN means it was
// not.
TEST_F(V2Terminal, APurchaseAsksTheLastReceiptBeforeAndIsRecoveredThroughItAfterADrop)
{
    emu.setLastReceiptRrn(QStringLiteral("111"));
    emu.setApproval(QStringLiteral("222"), QStringLiteral("AC1"), QStringLiteral("5*9"));
    TPrivateTerminalTransaction r = pay();
    EXPECT_EQ(r.RRN, "222");
    EXPECT_EQ(r.ApprovalCode, "AC1");
    EXPECT_EQ(r.Bankaquirer, "ПриватБанк");
    QStringList req = emu.requests();
    // Ping, identify, status, last receipt and purchase, as for a first payment through the
    // facade.
    ASSERT_EQ(req.size(), 5);
    EXPECT_TRUE(req[0].contains("PingDevice"));
    EXPECT_TRUE(req[2].contains("getLastStatMsgCode"));
    EXPECT_EQ(req[3], R"({"method":"PrintReceiptNum","step":0,"params":{"invoiceNumber":"","prnFlag":"0"}})");
    EXPECT_EQ(req[4], R"({"method":"Purchase","step":0,"params":{"amount":"12.5","discount":"","merchantId":"1"}})");

    struct Case {
        // The receipt before the first case is 222 and becomes 333 once the card is charged, so
        // the payment is recovered. In the second it is 333 before and after, so the RRN stays
        // empty and an error code is set.
        JsonTerminalEmulator::Drop drop;
        const char* rrn;
    } cases[] = {{JsonTerminalEmulator::Drop::AfterApproval, "333"}, {JsonTerminalEmulator::Drop::WithoutApproval, ""}};
    for (const Case& c : cases) {
        emu.setDrop(c.drop);
        emu.setApproval(QStringLiteral("333"), QStringLiteral("AC3"), QStringLiteral("5*9"));
        const int before = emu.connections();
        const auto sentBefore = emu.requests().size();
        r = pay();
        EXPECT_EQ(r.RRN, QString::fromLatin1(c.rrn));
        if (!*c.rrn) {
            EXPECT_NE(r.ErrorCode, 0);
        }
        // One new connection (ping, identify) then the last receipt; the purchase is never sent again.
        EXPECT_EQ(emu.connections(), before + 1);
        // Cuts off the requests of earlier payments, so the count of purchases and the last
        // request belong to this one alone.
        req = emu.requests().mid(sentBefore);
        EXPECT_EQ(req.filter("\"Purchase\"").size(), 1);
        EXPECT_TRUE(req.last().contains("PrintReceiptNum"));
        // Makes 333 the old receipt for the next case, whose approval carries the same RRN but is
        // never carried out.
        emu.setLastReceiptRrn(QStringLiteral("333"));
    }
}

// ---- tag messages (type 1) ----

class TagTerminal : public TerminalFixture {
protected:
    // One port for the whole test, so each new emulator fits the settings written once in SetUp.
    int port = FreePort();
    void SetUp() override
    {
        TerminalFixture::SetUp();
        terminal(1, port);
        centre(601, 5);
    }
};

// Tag 06 decides the outcome: Y3 and 000 approve, 05 declines, and a missing tag counts as
// approved. Its place among the tags does not matter, as the last case shows. An RRN and an
// approval code in the answer do not rescue a declined sale.
TEST_F(TagTerminal, ASaleRunsTheWholeExchangeAndTheResponseCodeDecides)
{
    const QByteArray fs(1, 0x1C);
    struct Case {
        QList<QByteArray> tags;
        bool approved;
    } cases[] = {
        {{"06=Y3", "07=AC7788", "58=412233445566"}, true},
        {{"06=05", "07=AC7788", "58=412233445566"}, false},
        {{"07=AC7788", "58=412233445566"}, true},
        {{"07=AC7788", "58=412233445566", "06=000"}, true},
    };
    std::int64_t chequeId = 8100;
    for (const Case& c : cases) {
        cheque(++chequeId, {{601, 25.6789}});
        top.shown.clear();
        TagTerminalEmulator::Script script;
        script.resultTags = c.tags;
        TagTerminalEmulator app(std::uint16_t(port), script);
        EXPECT_EQ(TBankTerminal::Pay(chequeId, Money::fromRaw(256789), trRestoran, false), c.approved);
        const QList<QByteArray> got = app.received();
        // Five messages reach the application, four of them single control bytes around one sale.
        // The count is the same for a declined sale, so the exchange is finished in order either
        // way.
        ASSERT_EQ(got.size(), 5) << c.tags.join(' ').toStdString();
        EXPECT_EQ(got[0], QByteArray(1, 0x14));
        EXPECT_EQ(got[1], QByteArray(1, 0x06));
        // The raw sum 256789 stands for 25.6789. Tag 05 carries hundredths with the rest cut off,
        // so it is 2567 and not 2568.
        EXPECT_EQ(got[2], QByteArray(1, 0x02) + "00=S0042" + fs + "03=S" + fs + "05=2567");
        EXPECT_EQ(got[3], QByteArray(1, 0x06));
        EXPECT_EQ(got[4], QByteArray(1, 0x04));
        const TResults rows = recorded(chequeId);
        ASSERT_EQ(rows.size(), c.approved ? 1 : 0);
        if (c.approved) {
            EXPECT_EQ(rows[0].value(4).toString(), "412233445566");
            EXPECT_EQ(rows[0].value(5).toString(), "AC7788");
        } else {
            // A decline has no text of its own in this protocol, which leaves the detail empty.
            EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|");
        }
    }
}

TEST_F(TagTerminal, AWrongAckFailsTheExchangeAndAnAbsentApplicationIsAConnectionError)
{
    cheque(8201, {{601, 3}});
    {
        TagTerminalEmulator::Script script;
        // An acknowledgement of two bytes is not accepted. The driver then skips the sale and
        // closes the exchange, so the application sees the first and the last control byte and no
        // amount.
        script.ackLength = 2;
        TagTerminalEmulator app(std::uint16_t(port), script);
        EXPECT_FALSE(TBankTerminal::Pay(8201, units(3), trRestoran, false));
        EXPECT_EQ(app.received(), QList<QByteArray>({QByteArray(1, 0x14), QByteArray(1, 0x04)}));
        EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|");
    }
    // Shortens the wait for an application that is not there. The emulator of the block above is
    // gone by now, so this failure is reported as a connection error and not as a failed payment.
    terminalTimings().tagConnectPolls = 5;
    EXPECT_FALSE(TBankTerminal::Pay(8201, units(3), trRestoran, false));
    EXPECT_EQ(top.shown.last(), "error:cantconnecttoterminal|");
    EXPECT_TRUE(recorded(8201).isEmpty());
    // The tag terminal has no reports: refused with an empty detail, nothing sent.
    EXPECT_FALSE(TBankTerminal::ReportX(QStringLiteral("5"), {}));
    EXPECT_EQ(top.shown.last(), "error:cantprintxreport|");
    EXPECT_FALSE(TBankTerminal::ReportZ(QStringLiteral("5"), {}));
    EXPECT_EQ(top.shown.last(), "error:cantprintzreport|");
}

// The refund repeats the approval code in tag 07 and the RRN in tag 58, both taken from the
// recorded sale; the caller supplies neither. The sum 10 travels as 1000 hundredths.
TEST_F(TagTerminal, ARefundSendsTheStoredCodesAndTheLatinSellerName)
{
    cheque(8301, {{601, 10}});
    {
        // This emulator lives in its own block so that the port is free again for the next one.
        TagTerminalEmulator app(std::uint16_t(port), {});
        ASSERT_TRUE(TBankTerminal::Pay(8301, units(10), trRestoran, false));
    }
    TagTerminalEmulator app(std::uint16_t(port), {});
    EXPECT_TRUE(TBankTerminal::Return(8301, 0, units(10), trRestoran));
    const QByteArray fs(1, 0x1C);
    ASSERT_GE(app.received().size(), 3);
    EXPECT_EQ(app.received()[2],
              QByteArray(1, 0x02) + "00=S0042" + fs + "03=R" + fs + "05=1000" + fs + "07=AC7788" + fs + "58=412233445566");

    TagTerminalEmulator seller(std::uint16_t(port), {});
    std::uint8_t type = 0;
    TTerminalTransaction t;
    // Called directly because the seller's name is an argument here and does not come from the
    // cheque.
    EXPECT_TRUE(TInpasBankTerminal::PayByTerminal(units(1), port, t, type, false, {}, {}, QStringLiteral("ФОП Іванів і")));
    ASSERT_GE(seller.received().size(), 3);
    EXPECT_TRUE(seller.received()[2].endsWith(fs + "53=" + QByteArray("\xD4\xCE\xCF I\xE2\xE0\xED") + "i\xE2 i"));
}

// A tag that no separator follows is dropped, as 58=99 is in the first case. The first '=' splits
// name from value, so a=b=c gives the value b=c, and an empty name or value is kept. A colon ends
// the value: Y3:extra is read as Y3.
TEST(TagMessages, TagsNeedTheirSeparatorAndStopAtAColon)
{
    const char fs = 0x1C;
    struct Case {
        QByteArray body;
        QList<tags::Tag> tags;
    } cases[] = {
        {QByteArray("\x02") + "00=77" + fs + "06=Y3:extra" + fs + "58=99" + "ZZ", {{"00", "77"}, {"06", "Y3"}}},
        {QByteArray("\x02") + "7=A1" + fs + "ZZ", {{"7", "A1"}}},
        {QByteArray("\x02") + "=v" + fs + "n=" + fs + "ZZ", {{"", "v"}, {"n", ""}}},
        {QByteArray("\x02") + "a=b=c" + fs + "ZZ", {{"a", "b=c"}}},
        {QByteArray("\x02Z"), {}},
        {QByteArray(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tags::Parse(c.body), c.tags) << c.body.toHex().toStdString();
    // The frame puts a two-byte length, high byte first, before the body: 3 becomes 00 03. The
    // size 5 is given because the literal begins with a zero byte, where a plain C string would
    // end. The literal is split so that the letters abc are not read as part of the hexadecimal
    // escape.
    EXPECT_EQ(tags::Frame("abc"), QByteArray("\x00\x03" "abc", 5));
}

// ---- WebSocket (type 2) ----

class WebSocketTerminal : public TerminalFixture {
protected:
    // The server belongs to the test's own thread, so it can answer only while Pay is processing
    // events there.
    QWebSocketServer server{QStringLiteral("bank app"), QWebSocketServer::NonSecureMode};
    QStringList received;
    QString path;
    // Left empty, the application takes the request and stays silent.
    std::function<void(QWebSocket*, const QString&)> answer;
    void SetUp() override
    {
        TerminalFixture::SetUp();
        // Port 0 lets the system choose a free one; the setting below is filled from serverPort()
        // and so has to come after this.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            QWebSocket* s = server.nextPendingConnection();
            path = s->requestUrl().path();
            QObject::connect(s, &QWebSocket::textMessageReceived, [this, s](const QString& t) {
                received << t;
                if (answer)
                    answer(s, t);
            });
            QObject::connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
        });
        option(QStringLiteral("PAY_TERMINAL_TYPE"), 2);
        option(QStringLiteral("PAY_TERMINAL_PRIVATE_PORT"), int(server.serverPort()));
        centre(701, 3);
    }
};

TEST_F(WebSocketTerminal, APurchaseIsSentToTheLocalApplicationAndItsAnswerRecorded)
{
    answer = [](QWebSocket* s, const QString&) {
        // The answer is cut inside the RRN and sent as two messages. The driver has to join them,
        // 900 and 800 into 900800, before it reads the result.
        s->sendTextMessage(QStringLiteral(R"({"method":"Purchase","error":false,"params":{"rrn":"900)"));
        s->sendTextMessage(QStringLiteral(R"(800","approvalCode":"W1","pan":"4*2","bankaquirer":"PB"}})"));
    };
    cheque(8401, {{701, 12.345}});
    EXPECT_TRUE(TBankTerminal::Pay(8401, Money::fromRaw(123450), trRestoran, false));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(path, "/echo");
    // The raw sum 123450 is sent as 12.345: this protocol keeps the third decimal, where the tag
    // messages cut to hundredths.
    EXPECT_EQ(received[0],
              R"({"method":"Purchase","step":0,"params": {"amount":"12.345", "discount":"", "merchantId":"3" }})");
    const TResults rows = recorded(8401);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(4).toString(), "900800");
    EXPECT_EQ(rows[0].value(5).toString(), "W1");

    received.clear();
    // A refund needs no RRN in its answer; the absence of an error is enough. The request carries
    // the RRN stored by the sale.
    answer = [](QWebSocket* s, const QString&) { s->sendTextMessage(QStringLiteral(R"({"error":false})")); };
    EXPECT_TRUE(TBankTerminal::Return(8401, 0, Money::fromRaw(123450), trRestoran));
    EXPECT_EQ(received.value(0),
              R"({"method": "Refund","step": 0,"params": {"amount": "12.345","discount": "","merchantId": "3","rrn": "900800"}})");
}

// When the application answers but the payment fails, the operator reads the raw answer as the
// detail. Silence has a fixed text instead, and a refused connection is reported under its own
// message.
TEST_F(WebSocketTerminal, SilenceErrorsAndMissingRrnFailWithTheirText)
{
    // Fewer passes of the waiting loop, so the silent case ends quickly.
    terminalTimings().wsPasses = 20;
    const QString err = QStringLiteral(R"({"method":"Purchase","error":true,"errorDescription":"declined"})");
    const QString noRrn = QStringLiteral(R"({"method":"Purchase","error":false,"params":{}})");
    struct Case {
        std::function<void(QWebSocket*, const QString&)> answer;
        QString detail;
    } cases[] = {
        {{}, QStringLiteral("no answer from private service")},
        {[&](QWebSocket* s, const QString&) { s->sendTextMessage(err); }, err},
        {[&](QWebSocket* s, const QString&) { s->sendTextMessage(noRrn); }, noRrn},
        {[&](QWebSocket* s, const QString&) {
             // The text message alone would look approved. The binary message after it replaces it
             // and is not joined to it, so the payment is judged by an answer without an RRN.
             s->sendTextMessage(QStringLiteral(R"({"rrn":"1","error":false})"));
             s->sendBinaryMessage(noRrn.toUtf8());
         },
         noRrn},
    };
    std::int64_t chequeId = 8500;
    for (const Case& c : cases) {
        answer = c.answer;
        cheque(++chequeId, {{701, 5}});
        EXPECT_FALSE(TBankTerminal::Pay(chequeId, units(5), trRestoran, false));
        EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|" + c.detail);
        EXPECT_TRUE(recorded(chequeId).isEmpty());
    }
    option(QStringLiteral("PAY_TERMINAL_PRIVATE_PORT"), FreePort());
    // The cheque of the last case is used again; it has no record, so the attempt does go as far
    // as connecting.
    EXPECT_FALSE(TBankTerminal::Pay(chequeId, units(5), trRestoran, false));
    EXPECT_TRUE(top.shown.last().startsWith("error:cantconnecttoterminal|"));
}

// ---- automation library (type 5) ----

namespace {

// The library object with a script of LastResult values, shared by every object the
// driver creates, and a transcript of the calls.
struct AutomationScript {
    QStringList calls;
    // A script must hold one value for each call of LastResult, polls included.
    QList<int> lastResults; // taken in turn; 0 when used up
    int errorCode = 0;
    int responseCode = 0;
};
// Global because the driver creates the library object itself through the registered class, and
// the test never gets hold of it.
AutomationScript g_script;

// Holds no state of its own: calls are written to the shared script and results read from it. The
// card data are constants, so a test can tell whether the driver copied them.
class SimLib : public IBPOS1Lib {
public:
    void CommOpen(std::uint8_t p, std::int32_t b) override { g_script.calls << QStringLiteral("CommOpen(%1,%2)").arg(p).arg(b); }
    void CommOpenTCP(const QString& ip, const QString& port) override { g_script.calls << "CommOpenTCP(" + ip + "," + port + ")"; }
    void CommClose() override { g_script.calls << "CommClose"; }
    void SetErrorLang(std::uint8_t l) override { g_script.calls << QStringLiteral("SetErrorLang(%1)").arg(l); }
    void Purchase(std::uint32_t a, std::uint32_t add, std::uint8_t m) override
    {
        g_script.calls << QStringLiteral("Purchase(%1,%2,%3)").arg(a).arg(add).arg(m);
    }
    void Refund(std::uint32_t a, std::uint32_t add, std::uint8_t m, const QString& rrn) override
    {
        g_script.calls << QStringLiteral("Refund(%1,%2,%3,%4)").arg(a).arg(add).arg(m).arg(rrn);
    }
    void PrintBatchTotals(std::uint8_t m) override { g_script.calls << QStringLiteral("PrintBatchTotals(%1)").arg(m); }
    void Settlement(std::uint8_t m) override { g_script.calls << QStringLiteral("Settlement(%1)").arg(m); }
    void Confirm() override { g_script.calls << "Confirm"; }
    std::uint8_t LastResult() override
    {
        // Each call uses up one value, so a driver that polled more or less often would meet the
        // next values at another step.
        return std::uint8_t(g_script.lastResults.isEmpty() ? 0 : g_script.lastResults.takeFirst());
    }
    std::uint8_t LastErrorCode() override { return std::uint8_t(g_script.errorCode); }
    std::int32_t ResponseCode() override { return g_script.responseCode; }
    // There is a description only while the script sets an error code.
    QString LastErrorDescription() override { return g_script.errorCode ? QStringLiteral("host refused") : QString(); }
    QString RRN() override { return QStringLiteral("654321"); }
    QString IssuerName() override { return QStringLiteral("MC"); }
    QString TerminalID() override { return QStringLiteral("UG01"); }
    QString PAN() override { return QStringLiteral("5*7"); }
    QString AuthCode() override { return QStringLiteral("UGA1"); }
};

} // namespace

class AutomationTerminal : public TerminalFixture {
protected:
    void SetUp() override
    {
        TerminalFixture::SetUp();
        // The script is shared by all tests of this kind, so calls and results of the one before
        // are cleared first.
        g_script = {};
        registerAutomationClass(kBPOS1LibClassId, [] { return std::make_unique<SimLib>(); });
        option(QStringLiteral("PAY_TERMINAL_TYPE"), 5);
        // Type 1 connects over TCP with the address and port below; type 0 opens a serial port, as
        // the direct refund in the next test does.
        option(QStringLiteral("PAYTERMINAL_CON_TYPE"), 1);
        option(QStringLiteral("PAY_TERMINAL_IP"), QStringLiteral("10.0.0.5"));
        option(QStringLiteral("PAY_TERMINAL_PORT"), 2000);
        centre(801, 1);
    }
    void TearDown() override
    {
        // Takes the class out of the registry, so that a later test does not create a SimLib by
        // accident.
        registerAutomationClass(kBPOS1LibClassId, nullptr);
        TerminalFixture::TearDown();
    }
};

TEST_F(AutomationTerminal, APurchaseSendsTruncatedHundredthsConfirmsAndRecordsTheCardData)
{
    cheque(8601, {{801, 45.6789}});
    // 0 lets the driver go on and 2 means the terminal is still busy, so the purchase is polled
    // through both 2s before it is confirmed.
    g_script.lastResults = {0, 2, 2, 0, 0};
    EXPECT_TRUE(TBankTerminal::Pay(8601, Money::fromRaw(456789), trRestoran, false));
    // 45.6789 goes out as 4567 hundredths, cut and not rounded. Confirm comes after the purchase
    // and before the connection is closed, and the driver also closes once before it opens.
    EXPECT_EQ(g_script.calls, QStringList({"CommClose", "SetErrorLang(1)", "CommOpenTCP(10.0.0.5,2000)",
                                           "Purchase(4567,0,1)", "Confirm", "CommClose"}));
    const TResults rows = recorded(8601);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(4).toString(), "654321");
    EXPECT_EQ(rows[0].value(5).toString(), "UGA1");
    EXPECT_TRUE(facadeLog().contains("=>Purchase(4567, 0, 1)\r\n"));

    // A refund carries the stored RRN and leaves the caller's record alone.
    g_script = {};
    EXPECT_TRUE(TBankTerminal::Return(8601, 0, Money::fromRaw(456789), trRestoran));
    EXPECT_TRUE(g_script.calls.contains("Refund(4567,0,1,654321)"));
    TTerminalTransaction t;
    t.RRN = QStringLiteral("r1");
    QString err;
    std::uint8_t type = 0;
    option(QStringLiteral("PAYTERMINAL_CON_TYPE"), 0);
    EXPECT_TRUE(TUkrGasBankTerminal::Pay({0, {}, 0, 3, 9600}, trReturn, units(1), t, err, type, "1", false, {}, {}, {}));
    EXPECT_TRUE(g_script.calls.contains("CommOpen(3,9600)"));
    // The library offers 654321 as RRN and 5*7 as PAN, but a return copies neither into the
    // caller's transaction.
    EXPECT_EQ(t.RRN, "r1");
    EXPECT_TRUE(t.Pan.isEmpty());
}

// Result 1 is tried up to three times unless the host's response code is 1001; another failing
// result ends after one attempt. Endless 2s end in a time-out, for which the driver has its own
// error type and text.
TEST_F(AutomationTerminal, RetriesFollowLastResultAndTheResponseCode)
{
    struct Case {
        const char* name;
        // The retryable case lists 1 three times because each attempt reads one value. The
        // time-out case has 301 busy answers after the opening 0, enough to use up the driver's
        // patience.
        QList<int> lastResults;
        int errorCode, responseCode;
        QString merchant;
        int attempts;
        std::uint8_t errorType;
        QString errorStr;
    } cases[] = {
        {"retryable", {1, 1, 1}, 4, 5, "1", 3, 4, "host refused"},
        {"host says 1001", {1}, 4, 1001, "1", 1, 4, "host refused"},
        {"other result", {3}, 2, 0, "1", 1, 2, "host refused"},
        {"time-out", QList<int>{0} + QList<int>(301, 2), 0, 0, "1", 1, 1,
         "Terminal don't answer. Timeout answer is out."},
        {"merchant not a number", {0}, 0, 0, "A1", 1, 0, "'A1' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_script = {};
        g_script.lastResults = c.lastResults;
        g_script.errorCode = c.errorCode;
        g_script.responseCode = c.responseCode;
        TTerminalTransaction t;
        QString err;
        std::uint8_t type = 0;
        EXPECT_FALSE(TUkrGasBankTerminal::Pay({1, "h", 1, 0, 0}, trPay, units(2), t, err, type, c.merchant, false, {},
                                              {}, {}));
        // Attempts are counted by openings, since each retry connects anew. The merchant A1 also
        // shows one: the connection is opened before the merchant number is converted.
        EXPECT_EQ(g_script.calls.filter("CommOpenTCP").size(), c.attempts);
        EXPECT_EQ(type, c.errorType);
        EXPECT_EQ(err, c.errorStr);
        EXPECT_TRUE(t.RRN.isEmpty());
    }
    // Without the library the operation fails with the creation error.
    registerAutomationClass(kBPOS1LibClassId, nullptr);
    cheque(8701, {{801, 2}});
    EXPECT_FALSE(TBankTerminal::Pay(8701, units(2), trRestoran, false));
    EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|Class not registered");
}

// ---- the library terminal (type 3) ----

class LibraryTerminal : public TerminalFixture {
protected:
    using configure_t = void (*)(const char*, const char*);
    using transcript_t = const char* (*)();
    configure_t configure = nullptr;
    transcript_t transcript = nullptr;
    void SetUp() override
    {
        TerminalFixture::SetUp();
        // The driver takes its library from this folder, so the simulator has to be in place
        // before a payment starts.
        setPosApiFolder(QStringLiteral(TARVIK_POSAPI_SIM_DIR));
        // Loading the same file twice gives the same library, so configure and transcript work on
        // the state the driver uses. The handle stays open, which keeps the transcript readable
        // after the driver has let go of its own.
        void* h = ::dlopen(TARVIK_POSAPI_SIM_DIR "/posapi.dll", RTLD_NOW);
        ASSERT_NE(h, nullptr) << ::dlerror();
        configure = reinterpret_cast<configure_t>(::dlsym(h, "posapi_sim_configure"));
        transcript = reinterpret_cast<transcript_t>(::dlsym(h, "posapi_sim_transcript"));
        option(QStringLiteral("PAY_TERMINAL_TYPE"), 3);
        option(QStringLiteral("PAYTERMINAL_CON_TYPE"), 0);
        // With connection type 0 this number becomes the port name COM4 in the transcript.
        option(QStringLiteral("PAYTERMINAL_COM"), 4);
        centre(901, 2);
    }
    void TearDown() override
    {
        setPosApiFolder(QString());
        TerminalFixture::TearDown();
    }
};

TEST_F(LibraryTerminal, AConfirmedPurchaseRecordsTheEventsParametersAfterTheMessages)
{
    cheque(8801, {{901, 10.005}});
    // The first argument lists the events that receive hands out in turn. Event 3 completes the
    // operation; 5, 2 and 7 ahead of it are messages to read past.
    configure("5,2,7,3", "");
    EXPECT_TRUE(TBankTerminal::Pay(8801, Money::fromRaw(100050), trRestoran, false));
    // The transcript fixes the order: open, set the parameters, send action 259, read events until
    // 3, close. The raw sum 100050 is 10.005 and is set as 1000 hundredths.
    EXPECT_EQ(QString::fromUtf8(transcript()),
              "open(COM4,Aval.log);set(amount,1000);set(currency,980);set(profile,2);send(259);"
              "receive(10000)=5;receive(10000)=2;receive(10000)=7;receive(10000)=3;close;");
    const TResults rows = recorded(8801);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(4).toString(), "500100200300");
    EXPECT_EQ(rows[0].value(5).toString(), "X1Y2Z3");
    EXPECT_EQ(rows[0].value(6).toString(), "4149********0001");

    // Reports: X sets the report parameter, Z sends two actions; no amount for either.
    configure("3", "");
    EXPECT_TRUE(TBankTerminal::ReportX(QStringLiteral("2"), {}));
    // A report sets no amount, and the transcript holds nothing of the purchase before it.
    EXPECT_EQ(QString::fromUtf8(transcript()),
              "open(COM4,Aval.log);set(currency,980);set(profile,2);set(report,1);send(770);receive(10000)=3;close;");
    configure("3", "");
    EXPECT_TRUE(TBankTerminal::ReportZ(QStringLiteral("2"), {}));
    // The Z report sends its second action straight after the first, with no event read in
    // between.
    EXPECT_TRUE(QString::fromUtf8(transcript()).contains("send(769);send(772);"));
}

// Event 4 is a decline and event 1 a cancel, each with its own message. The other cases make one
// library call fail. A failed close makes the payment false even though event 3 had come, and
// nothing is recorded.
TEST_F(LibraryTerminal, DeclinesCancelsAndFailedCallsGiveFalse)
{
    struct Case {
        const char* events;
        // Names the call that fails, with its argument where that matters: set:currency fails one
        // parameter and leaves the amount before it alone.
        const char* failing;
        QString detail;
    } cases[] = {
        {"4", "", fiscal::fiscalMessage("avaldecline")},
        {"5,1", "", fiscal::fiscalMessage("avalcancel")},
        {"9", "send:1", QString()},
        {"3", "close", QString()},
        {"3", "open", fiscal::fiscalMessage("wrongconnectparamsaval")},
        {"3", "set:currency", QString()},
    };
    std::int64_t chequeId = 8900;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.events) + " " + c.failing);
        cheque(++chequeId, {{901, 1}});
        configure(c.events, c.failing);
        EXPECT_FALSE(TBankTerminal::Pay(chequeId, units(1), trRestoran, false));
        EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|" + c.detail);
        EXPECT_TRUE(recorded(chequeId).isEmpty());
    }
    // A return sends action 261 and copies nothing back.
    configure("3", "");
    TTerminalTransaction t;
    QString err;
    std::uint8_t type = 0;
    EXPECT_TRUE(TAvalThread::Pay(QStringLiteral("10.1.1.1"), trReturn, units(1), t, err, type, "2", false, {}, {}));
    // The address is passed to open in the place where a serial connection gives COM4.
    EXPECT_TRUE(QString::fromUtf8(transcript()).startsWith("open(10.1.1.1,Aval.log);set(amount,100);"));
    EXPECT_TRUE(QString::fromUtf8(transcript()).contains("send(261)"));
    EXPECT_TRUE(t.Pan.isEmpty());
}

// Uses the plain fixture, since LibraryTerminal would point the driver at the simulator. An empty
// folder makes the loading fail, and the operator reads a message about the file instead of a
// general error.
TEST_F(TerminalFixture, AMissingTerminalLibraryIsReportedByItsMessage)
{
    QTemporaryDir empty;
    setPosApiFolder(empty.path());
    option(QStringLiteral("PAY_TERMINAL_TYPE"), 3);
    centre(901, 2);
    cheque(8999, {{901, 1}});
    EXPECT_FALSE(TBankTerminal::Pay(8999, units(1), trRestoran, false));
    EXPECT_EQ(top.shown.last(), "error:cantpayterminalcard|" + fiscal::fiscalMessage("nofileposapidll"));
    // The folder setting is shared by all tests and the temporary directory disappears with this
    // one, so the setting is cleared.
    setPosApiFolder(QString());
}
