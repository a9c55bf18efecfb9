// The MG-T787TL (FISCAL_TYPE 15) through the dispatcher, against its web interface on
// 127.0.0.1 with Basic authentication: the documents byte for byte, the registrar's
// error answers, a lost connection, the test mode and the transaction log.
#include "common/fbexception/fbexception.h"
#include "common/logging/logs.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/mg_registrar/mg_registrar_emulator.h"

#include <QDirIterator>
#include <QLocale>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::units;

namespace {

// Runs cheques, reports and service operations through the dispatcher's free functions and
// compares what the registrar emulator received with literal byte strings. The fixture stores one
// device, three price groups, three goods and an empty cheque; a test then adds the lines and
// payments it needs. Results are read from three places: the emulator's record of requests, the
// texts collected by the recording operator, and the rows or log files left behind. The default
// locale, the test mode and the text provider are not tied to the fixture object, so teardown
// resets them before the base class cleans up.
constexpr std::int64_t kDevice = 62;
constexpr std::int64_t kCheque = 6201;

class Mg787tl : public test::ChequeDeviceFixture {
protected:
    Mg787tl() : ChequeDeviceFixture(kDevice, kCheque) {}

    // Login and password must match the CFG_FISCALS row written in SetUp, or requests end in HTTP
    // 401. The password itself contains a colon: Basic authentication joins both parts with a
    // colon, and only the first one separates them.
    test::MgRegistrarEmulator registrar{"cashier", "p@ss:1"};

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        // The transaction log goes below the fixture's own folder, which is where transactionLog()
        // looks for it.
        setLogWorkingFolder(settingsDir.path());
        // The texts of the English language, as the program shows them after its login.
        setMessageTextProvider([](const QString& key) {
            // A message without an English row comes back as its own key. The error test relies on
            // this for a code that has no text.
            const QVariant v = SqlExecValue(
                QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = :K"), {key});
            return v.isNull() ? key : v.toString();
        });
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, IP, LOGIN, PASS) values (:ID, 'MG desk', 15, :IP, "
             "'cashier', 'p@ss:1')",
             {id(kDevice), registrar.hostPort()});
        linkCentre(101, kDevice);
        // The last argument is the tax group, and it decides how a line is sent: 1 goes out as
        // "tax":1, 100 as "tax":0, and a line of group 0 is left out of the document altogether.
        addPriceGroup(201, 101, 1);
        addPriceGroup(202, 101, 100);
        addPriceGroup(203, 101, 0);
        addGoods(301, QStringLiteral("Coffee"));
        // The quotes in the name must arrive escaped, otherwise they would end the JSON string
        // early.
        addGoods(302, QStringLiteral("Cake \"Napoleon\""));
        addGoods(303, QStringLiteral("Bag"));
        addCheque(kCheque, QStringLiteral("A-17"));
    }
    void TearDown() override
    {
        setTestFiscalMode(false);
        QLocale::setDefault(QLocale::c());
        setMessageTextProvider({});
        ChequeDeviceFixture::TearDown();
    }
    // Joins the log files in whatever order the iterator yields them, so callers should look for
    // fragments and not for positions. A missing folder or a file that does not open adds nothing;
    // an empty result would satisfy a check that some text is absent, so pair such a check with
    // one for text that must be there.
    QString transactionLog()
    {
        QString log;
        for (QDirIterator it(QDir(settingsDir.path()).filePath(QStringLiteral("FiscalLog")), {QStringLiteral("*.log")});
             it.hasNext();) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                log += QString::fromUtf8(f.readAll());
        }
        return log;
    }
};

// Header and lines of the sale, ending in a comma so that a payment can be appended. The sums are
// 1.5 x 10.00 = 15.00 and 2 x 3.40 = 6.80, less 0.40, which gives 21.40. The excise list appears
// just on the line that has a stamp.
const QByteArray kSaleLines =
    "{\"N\":{\"cm\":\"Cheque: A-17\"}},{\"N\":{\"cm\":\"- - - - - - - - - - - - - - - -\"}},"
    "{\"S\":{\"code\":\"1\",\"price\":10.00,\"name\":\"Coffee\",\"qty\":1.5,\"tax\":1,\"uktzed\":\"\",\"flg\":0}},"
    "{\"S\":{\"code\":\"2\",\"price\":3.40,\"name\":\"Cake \\\"Napoleon\\\"\",\"qty\":2,\"tax\":0,\"uktzed\":\"\","
    "\"excise\":[{\"stamp\":\"EX\\\"9\"}],\"flg\":0}},{\"D\":{\"sum\":-0.40}},";

} // namespace

TEST_F(Mg787tl, ASaleUnderACommaLocaleSendsDotDecimalsAndTheMoneyTendered)
{
    // German writes decimals with a comma. A sum formatted through the default locale would become
    // 26,40 and break the JSON.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    addLine(401, kCheque, 301, 1.5, units(10), 201);
    addLine(402, kCheque, 302, 2, units(3.4), 202, units(0.4));
    exec("insert into JOR_CHECKS_DT_EXCISES (ID, CHECK_DT_ID, EXCISE_BARCODE) values (1, 402, 'EX\"9')");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(21.4));
    // The change is input and output: 21.40 paid plus 5.00 change is sent as 26.40 tendered, and
    // the variable comes back as zero.
    Money change = units(5);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    ASSERT_EQ(registrar.printed().size(), 1u);
    EXPECT_EQ(registrar.printed()[0], "{\"F\":[" + kSaleLines + "{\"P\":{\"no\":1,\"sum\":26.40}}]}\r\n");
    EXPECT_EQ(printedLines(), 2);
    // The log names the login and the host, never the password.
    const QString log = transactionLog();
    EXPECT_TRUE(log.contains(QStringLiteral("login=cashier, host=") + registrar.hostPort())) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("received result \"{\"id\":1}\"")));
    EXPECT_FALSE(log.contains(QStringLiteral("p@ss")));
}

TEST_F(Mg787tl, PaymentsCarryTheirSumsOnlyWhenNoLineWasLeftOut)
{
    // Two slips that differ in the approval code alone: the first lacks it, the copy has it.
    TTerminalTransaction slip;
    slip.RRN = QStringLiteral("123456");
    slip.Bankaquirer = QStringLiteral("Bank \"A\"");
    slip.Pan = QStringLiteral("4111********1111");
    slip.TerminalId = QStringLiteral("T1");
    TTerminalTransaction full = slip;
    full.ApprovalCode = QStringLiteral("AP77");
    addLine(401, kCheque, 301, 1, units(10), 201);
    struct Case {
        const char* name;
        bool withSkippedLine;
        const TTerminalTransaction* slip;
        QByteArray pays;
    };
    // The cash sum is 2.00 plus 1.00 change, so payment 1 carries 3.00. Card 4.00 is payment 4,
    // the fourth amount 0.50 is payment 3 and the third amount 1.00 is payment 2. With a line left
    // out, the same four payments go out as bare numbers, without sums or slip fields.
    const std::vector<Case> cases = {
        {"a mixed cheque with a line of tax group 0, no approval code", true, &slip,
         "{\"D\":{\"sum\":-1.50}},{\"P\":{\"no\":1}},{\"P\":{\"no\":4}},{\"P\":{\"no\":3}},{\"P\":{\"no\":2}}"},
        {"fiscal lines only, the whole slip", false, &full,
         "{\"D\":{\"sum\":-1.50}},{\"P\":{\"no\":1,\"sum\":3.00}},{\"P\":{\"no\":4,\"sum\":4.00,\"rrn\":\"123456\","
         "\"bank\":\"Bank \\\"A\\\"\",\"card\":\"4111********1111\",\"term\":\"T1\",\"authcode\":\"AP77\"}},"
         "{\"P\":{\"no\":3,\"sum\":0.50}},{\"P\":{\"no\":2,\"sum\":1.00}}"},
    };
    for (const Case& c : cases) {
        // Row 402 is removed at the start of a pass so that it exists only in the case that asks
        // for it.
        exec("delete from JOR_CHECKS_DT where ID = 402");
        if (c.withSkippedLine)
            addLine(402, kCheque, 303, 1, units(2), 203);
        auto lines = allLines();
        Money change = units(1);
        // The emulator keeps the documents of earlier passes, so a pass checks that exactly one
        // was added and compares the last.
        const std::size_t before = registrar.printed().size();
        // The amounts are passed directly instead of being read from payment rows. The cheque
        // discount of 1.50 becomes the D entry of -1.50.
        EXPECT_TRUE(PrintChequeOnDevice(*lines, QString(), c.slip, Money(), units(2), units(4), units(1), units(0.5),
                                        Money(), kCheque, units(1.5), kDevice, change, false))
            << c.name;
        ASSERT_EQ(registrar.printed().size(), before + 1) << c.name;
        EXPECT_EQ(registrar.printed().back(),
                  "{\"F\":[{\"N\":{\"cm\":\"Cheque: A-17\"}},{\"N\":{\"cm\":\"- - - - - - - - - - - - - - - -\"}},"
                  "{\"S\":{\"code\":\"1\",\"price\":10.00,\"name\":\"Coffee\",\"qty\":1,\"tax\":1,\"uktzed\":\"\","
                  "\"flg\":0}}," +
                      c.pays + "]}\r\n")
            << c.name;
    }
}

TEST_F(Mg787tl, AnErrorAnswerShowsTheRegistrarsTextOrTheWholeAnswer)
{
    // Code x05 is looked up under the key ending in error05. No such row is added for x07, so the
    // operator sees the raw answer in that case.
    exec("insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'MG_787TL_error05', 'Paper is out')");
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    struct Case {
        QByteArray answer;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"{\"err\":[{\"s\":\"chk\",\"e\":\"x05\"}]}", QStringLiteral("text:Paper is out|")},
        {"{\"err\":[{\"s\":\"chk\",\"e\":\"x07\"}]}", QStringLiteral("text:{\"err\":[{\"s\":\"chk\",\"e\":\"x07\"}]}|")},
    };
    for (const Case& c : cases) {
        op.shown.clear();
        registrar.refuseNext(c.answer);
        Money change;
        EXPECT_FALSE(print(change)) << c.answer.constData();
        EXPECT_EQ(op.shown, QStringList{c.shown}) << c.answer.constData();
    }
    // Refused documents must leave the rows unmarked, because the attempts below print the same
    // cheque again.
    EXPECT_EQ(printedLines(), 0);
    EXPECT_TRUE(transactionLog().contains(QStringLiteral("Помилка:Paper is out")));
    // Dropped once the document was out: the registrar cannot say whether it printed, so
    // the operator is asked; told it is not on the tape, the retry prints once.
    registrar.dropNext();
    op.shown.clear();
    Money change;
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 2);
    EXPECT_EQ(op.shown[0], QStringLiteral("text:") +
                               fiscalMessage(QStringLiteral("fiscalreceiptunknown"))
                                   .arg(fiscalMessage(QStringLiteral("fiscallastreceiptnone"))) +
                               QStringLiteral("|"));
    EXPECT_EQ(op.shown[1], QStringLiteral("confirm:fiscalreceiptontape"));
    EXPECT_EQ(printedLines(), 0);
    // The first call prints; the second finds the lines already printed and succeeds without
    // sending another document. That is why the emulator holds one document at the end.
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(print(change));
    EXPECT_EQ(registrar.printed().size(), 1u);
    EXPECT_EQ(printedLines(), 1);
}

TEST_F(Mg787tl, ReportsAndServiceCashUseTheirPathsAndDocuments)
{
    // Under the German locale the dates must still be sent as year-month-day and the sums with a
    // dot.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_TRUE(FiscalZReport(kDevice));
    EXPECT_TRUE(FiscalArticleReport(kDevice));
    EXPECT_TRUE(FiscalPeriodicReport(from, to, kDevice));
    EXPECT_TRUE(FiscalPeriodicReportShort(from, to, kDevice));
    // The number after the question mark selects the report: 10 for X, 0 for Z, 20 for articles.
    // In the periodic path, 1 is the full form and 3 the short one.
    EXPECT_EQ(registrar.reports(),
              (std::vector<QByteArray>{"/cgi/proc/printreport?10", "/cgi/proc/printreport?0",
                                       "/cgi/proc/printreport?20",
                                       "/cgi/proc/printfmreport?1&2026-03-01&2026-03-31&1&1",
                                       "/cgi/proc/printfmreport?3&2026-03-01&2026-03-31&1&1"}));
    EXPECT_TRUE(FiscalCashIn(units(12.36), kDevice));
    EXPECT_TRUE(FiscalCashOut(units(12.36), kDevice));
    EXPECT_TRUE(FiscalZeroCheck(kDevice));
    // Cash out has no document of its own: it is the cash-in document with a negative sum.
    EXPECT_EQ(registrar.printed(), (std::vector<QByteArray>{"{\"IO\":[{\"IO\":{\"sum\":12.36}}]}\r\n",
                                                            "{\"IO\":[{\"IO\":{\"sum\":-12.36}}]}\r\n", "(0)\r\n"}));
    // No copy and no void on this registrar.
    EXPECT_FALSE(FiscalPrintCopy(kDevice));
    EXPECT_FALSE(FiscalVoidCheck(kDevice));
    // Five reports and three documents make eight, so the copy and the void were turned down
    // without a request.
    EXPECT_EQ(registrar.requests().size(), 8u);
}

TEST_F(Mg787tl, AWrongPasswordIsRefusedAndTestModeSendsNothing)
{
    // Only the stored password changes, while the emulator keeps expecting the old one.
    exec("update CFG_FISCALS set PASS = 'guess' where ID = :ID", {id(kDevice)});
    // A refused login surfaces as an exception and not as a false result, so reaching the line
    // after the call is itself a failure.
    try {
        FiscalXReport(kDevice);
        ADD_FAILURE() << "the refused login was taken for a report";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("HTTP 401"))) << e.what();
    }
    EXPECT_TRUE(registrar.reports().empty());

    // The operator's answer to the request's log is the result.
    struct Confirming : test::RecordingOperator {
        // Records the memo as the base class does, then returns the preset answer in place of the
        // operator's.
        bool showTextMemo(const QString& text, const QString& caption) override
        {
            RecordingOperator::showTextMemo(text, caption);
            return answer;
        }
    } confirming;
    setFiscalOperator(&confirming);
    setTestFiscalMode(true);
    for (bool confirmed : {true, false}) {
        confirming.answer = confirmed;
        confirming.shown.clear();
        EXPECT_EQ(FiscalCashIn(units(5), kDevice), confirmed);
        EXPECT_EQ(FiscalXReport(kDevice), confirmed);
        EXPECT_TRUE(confirming.shown.contains(QStringLiteral("memo:Лог роботи фп вірний?")))
            << confirming.shown.join('\n').toStdString();
    }
    // The local operator is about to go out of scope, so the fixture's own one is put back first.
    setFiscalOperator(&op);
    // The single request is the refused login from above; the four calls in test mode added none.
    EXPECT_EQ(registrar.requests().size(), 1u);
}
