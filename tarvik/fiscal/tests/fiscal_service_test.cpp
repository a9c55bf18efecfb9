// The separate fiscal service (FISCAL_TYPE 99) through the dispatcher, against a
// loopback HTTP service: the documents byte for byte, the statuses, a lost service and
// the log.
#include "common/logging/logs.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/http/fiscal_http.h"
#include "tarvik/fiscal/http/uKelvoFiscalService.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/http_service/http_service_emulator.h"

#include <QDirIterator>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::units;

namespace {

constexpr std::int64_t kDevice = 61;
constexpr std::int64_t kCheque = 6001;

// Each test starts with its own loopback service, one device row that points at that service's
// port, and one cheque without lines. A test adds lines and pays, calls the dispatcher, and then
// compares what the service received with header() plus the part that belongs to the operation.
class FiscalService : public test::ChequeDeviceFixture {
protected:
    FiscalService() : ChequeDeviceFixture(kDevice, kCheque) {}

    // Held by pointer so that a test can destroy the service in mid-run and leave its port with no
    // listener.
    std::unique_ptr<emulators::HttpServiceEmulator> service = std::make_unique<emulators::HttpServiceEmulator>(false);
    // The handler reads this at each request, so a test may change it between two calls without
    // installing a new handler.
    int status = 200;
    // Works for one request only: the handler swaps it back to false as it reads it, so a retry
    // after the lost request gets a normal answer.
    bool drop = false;

    void SetUp() override
    {
        // Has to run first: the lines below use the settings folder and the database of the base
        // fixture.
        ChequeDeviceFixture::SetUp();
        setLogWorkingFolder(settingsDir.path());
        service->setHandler([this](const emulators::HttpServiceEmulator::Request&) {
            emulators::HttpServiceEmulator::Reply r;
            r.status = status;
            r.body = "{}";
            r.drop = std::exchange(drop, false);
            return r;
        });
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, FISCAL_SUBTYPE, UNIVERSAL_FISCAL_TYPE_ID, USE_TCP, "
             "COM_NUM, BR, IP, PORT, LOGIN, PASS, SERVICE_HOST, SERVICE_PORT, KFP_BANK_PAY_ID, CREDIT_ID) values "
             "(:ID, 'service', 99, 4, 0, 1, 3, 115200, '10.0.0.5', 4001, 'adm\"in', 'se\"cret/1', '127.0.0.1', :P, 7, 9)",
             {id(kDevice), service->port()});
        linkCentre(101, kDevice);
        // Group 201 carries tax group 1 and group 202 carries 0. Lines sold under 202 are not
        // fiscal and must not appear in any document.
        addPriceGroup(201, 101, 1);
        addPriceGroup(202, 101, 0);
        addGoods(301, QStringLiteral("Coffee \"Arabica\""));
        addGoods(302, QStringLiteral("Bag"));
        addGoods(303, QStringLiteral("Cake"));
        addCheque(kCheque, QStringLiteral("A-17"));
    }

    // The opening shared by all documents, built by hand from the device row of SetUp():
    // FISCAL_SUBTYPE 4 comes out as fptype, USE_TCP 1 as connecttype. It ends with a comma, so the
    // text of an operation can follow directly. The slash of the password is expected escaped as
    // well as the quote.
    static QString header()
    {
        return QStringLiteral("{\"newukprotocol\":true,\"printbarcode\":true,\"fptype\":4,\"fpsubtype\":0,"
                              "\"connecttype\":1,\"comport\":3,\"comboud\":115200,\"fpip\":\"10.0.0.5\",\"fpport\":4001,"
                              "\"login\":\"adm\\\"in\",\"password\":\"se\\\"cret\\/1\",\"lng\":\"uk\",");
    }
    // Returns copies in the order of arrival, so bodies()[0] is the first request of the test and
    // back() the latest.
    std::vector<QString> bodies() const
    {
        std::vector<QString> out;
        for (const auto& r : service->requests())
            out.push_back(QString::fromUtf8(r.body));
        return out;
    }
};

// Prices are in kopecks and quantities in thousandths. Raw 1250 is 12.5 kopecks and becomes 12,
// raw 1350 is 13.5 and becomes 14: a half goes to the even neighbour. Quantity 0.5 is written as
// 500 and 2 as 2000. The blank after "price": belongs to the sale document and is compared too.
const QString kSaleGoods =
    QStringLiteral("\"goods\":[{\"goodname\":\"Coffee \\\"Arabica\\\"\",\"price\": 12,\"cnt\":500,\"tax\":1,"
                   "\"additionaltax\":0,\"sale\":0,\"barcode\":\"\",\"uktzedkod\":\"\",\"excisebarcodes\":[]},"
                   "{\"goodname\":\"Cake\",\"price\": 14,\"cnt\":2000,\"tax\":1,\"additionaltax\":0,\"sale\":0,"
                   "\"barcode\":\"\",\"uktzedkod\":\"\",\"excisebarcodes\":[]}]");

} // namespace

TEST_F(FiscalService, ACashSaleSendsTheMoneyTenderedInKopecksAndRoundsHalvesToEven)
{
    addLine(401, kCheque, 301, 0.5, Money::fromRaw(1250), 201);
    addLine(402, kCheque, 303, 2, Money::fromRaw(1350), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(100));
    // The cheque is paid with 100.00 and 20.00 goes back to the customer, so 120.00 was handed
    // over. The document must carry 12000 as the cash sum, and the call must set the change to
    // zero.
    Money change = units(20);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    ASSERT_EQ(service->requests().size(), 1u);
    const auto r = service->requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/");
    EXPECT_TRUE(r.headers.value("content-type").startsWith("application/json"));
    EXPECT_EQ(bodies()[0], header() + QStringLiteral("\"operation\":0,\"items\":{\"checknum\":\"A-17\",\"bonussum\":0,"
                                                     "\"employee\":\"\",\"client\":\"\",") +
                               kSaleGoods + QStringLiteral(",\"payments\":[{\"paytype\":1,\"sum\":12000}]}}"));
    // Both lines are marked as printed once the service has accepted the receipt.
    EXPECT_EQ(printedLines(), 2);
}

TEST_F(FiscalService, ALineWithoutTaxGroupBetweenTwoFiscalLinesIsPassedOverAndPaysFollowInTheirOrder)
{
    addLine(401, kCheque, 301, 0.5, Money::fromRaw(1250), 201);
    // This line lies between the two fiscal ones and belongs to group 202. The goods must come out
    // exactly as kSaleGoods, with no empty entry or doubled comma where it was passed over.
    addLine(402, kCheque, 302, 1, units(3), 202);
    addLine(403, kCheque, 303, 2, Money::fromRaw(1350), 201);
    auto lines = DBOpenQuery(*mainConnection(),
                             QStringLiteral("select * from GET_CHECK_F_GOODS_BY_DEVICE_EX(:C, :W, null, null, 0, 0)"),
                             {id(kCheque), id(kWs)});
    Money change;
    // The three sums differ so that each can be recognised in the document: 2.00 becomes paytype 2
    // with addpaytype 7, 1.00 paytype 4, and 0.50 paytype 3 with addpaytype 9. They are written in
    // the order 2, 4, 3, which is not the order of the arguments, and the sums passed as zero get
    // no entry.
    EXPECT_TRUE(PrintChequeOnDevice(*lines, QString(), nullptr, Money(), Money(), units(1), units(2), units(0.5),
                                    Money(), kCheque, Money(), kDevice, change, false));
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0], header() + QStringLiteral("\"operation\":0,\"items\":{\"checknum\":\"A-17\",\"bonussum\":0,"
                                                     "\"employee\":\"\",\"client\":\"\",") +
                               kSaleGoods +
                               QStringLiteral(",\"payments\":[{\"paytype\":2,\"sum\":200,\"addpaytype\":7},"
                                              "{\"paytype\":4,\"sum\":100},{\"paytype\":3,\"sum\":50,"
                                              "\"addpaytype\":9}]}}"));
}

TEST_F(FiscalService, TheServiceOperationsSendTheirCodesAndMembers)
{
    QLocale::setDefault(QLocale::c());
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    // The service gets dates in the short format of the system locale, not of the default locale
    // set above. The expected text is therefore computed, since it depends on the machine that
    // runs the test.
    const QString dates = QStringLiteral(",\r\n\"datefrom\": \"%1\",\r\n\"dateto\": \"%2\"")
                              .arg(QLocale::system().toString(from, QLocale::ShortFormat),
                                   QLocale::system().toString(to, QLocale::ShortFormat));
    // The tail is what follows header() in the document, without the closing line break and brace
    // that the loop adds. Unlike the receipts, these documents have a blank after "operation": and
    // a line break between members.
    struct Case {
        const char* name;
        std::function<bool()> call;
        QString tail;
    };
    const std::vector<Case> cases = {
        {"X report", [] { return FiscalXReport(kDevice); }, "\"operation\": 7"},
        {"Z report", [] { return FiscalZReport(kDevice); }, "\"operation\": 8"},
        {"article report", [] { return FiscalArticleReport(kDevice); }, "\"operation\": 9"},
        {"copy", [] { return FiscalPrintCopy(kDevice); }, "\"operation\": 2"},
        {"zero receipt", [] { return FiscalZeroCheck(kDevice); }, "\"operation\": 3"},
        {"void", [] { return FiscalVoidCheck(kDevice); }, "\"operation\": 4"},
        {"cash in", [] { return FiscalCashIn(units(12.36), kDevice); }, "\"operation\": 5,\r\n\"avansincasssum\": 1236"},
        {"cash out", [] { return FiscalCashOut(units(12.36), kDevice); },
         "\"operation\": 6,\r\n\"avansincasssum\": 1236"},
        {"periodic", [&] { return FiscalPeriodicReport(from, to, kDevice); }, "\"operation\": 10" + dates},
        {"short periodic", [&] { return FiscalPeriodicReportShort(from, to, kDevice); }, "\"operation\": 11" + dates},
    };
    for (const Case& c : cases) {
        // Counting before the call proves that each operation makes exactly one request, and that
        // back() below is the document of this case and not of the one before.
        const std::size_t before = service->requests().size();
        EXPECT_TRUE(c.call()) << c.name;
        ASSERT_EQ(service->requests().size(), before + 1) << c.name;
        EXPECT_EQ(bodies().back(), header() + c.tail + QStringLiteral("\r\n}")) << c.name;
    }
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
}

TEST_F(FiscalService, AReturnTakesItsTaxGroupsFromThePriceGroupAndPaysByCardWithSumZero)
{
    // The additional tax group is written to the price group and not to the cheque line, so the 2
    // in the document can only have been read from there.
    exec("update DIC_PRICE_LIST_GRP set ADDITIONAL_FISCAL_GROUP = 2 where ID = 201");
    // The price is sent undiscounted as 4000 and the discount of 4.00 separately as "sale":400.
    // The second line, in group 202, is left out as on a sale.
    addLine(401, kCheque, 303, 1, units(40), 201, units(4));
    addLine(402, kCheque, 302, 1, units(3), 202);
    exec("insert into JOR_CHECKS_DT_EXCISES (ID, CHECK_DT_ID, EXCISE_BARCODE) values (1, 401, 'AB\"12')");
    auto lines = DBOpenQuery(*mainConnection(),
                             QStringLiteral("select * from GET_CHECK_F_GOODS_BY_DEVICE_EX(:C, :W, null, null, 0, 0)"),
                             {id(kCheque), id(kWs)});
    EXPECT_TRUE(ReturnChequeOnDevice(*lines, 1, nullptr, Money(), kCheque, kDevice, false, true, nullptr));
    ASSERT_EQ(bodies().size(), 1u);
    // The return has its own layout: no cheque number, no blank after "price":, the member uktzed
    // where the sale writes uktzedkod, and a line break before the goods are closed. Sharing the
    // text with kSaleGoods would break the comparison.
    EXPECT_EQ(bodies()[0],
              header() + QStringLiteral("\"operation\":1,\"items\":{\"checknum\":\"\",\"bonussum\":0,\"employee\":\"\","
                                        "\"client\":\"\",\"goods\":[{\"goodname\":\"Cake\",\"price\":4000,\"cnt\":1000,"
                                        "\"tax\":1,\"additionaltax\":2,\"sale\":400,\"barcode\":\"\",\"uktzed\":\"\","
                                        "\"excisebarcodes\":[{\"barcode\":\"AB\\\"12\"}]}\r\n],\"payments\":[{"
                                        "\"paytype\":4,\"sum\":0}]}}"));
}

TEST_F(FiscalService, AnErrorStatusFailsTheReceiptAndALostServiceReachesTheDispatcher)
{
    addLine(401, kCheque, 303, 1, units(40), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(40));
    status = 500;
    Money change;
    EXPECT_FALSE(print(change));
    // A refused receipt leaves the lines unmarked, so the cheque can still be printed.
    EXPECT_EQ(printedLines(), 0);
    // The refusal is told with the service's status.
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("error:fiscalservicestatus|HTTP 500")});
    // The status is still 500. An answer with an error status makes the report return false; it
    // does not raise, in contrast to the service that cannot be reached at the end of this test.
    EXPECT_FALSE(FiscalXReport(kDevice));

    // The service drops the connection after the receipt's request: it cannot be asked
    // what it did, so the operator is, and the cheque is marked only on his word (No
    // here); the retry prints it once.
    status = 200;
    drop = true;
    // Emptied so that the two entries checked next come from the lost receipt alone.
    op.shown.clear();
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 2) << op.shown.join('\n').toStdString();
    EXPECT_EQ(op.shown[0], QStringLiteral("text:") +
                               fiscalMessage(QStringLiteral("fiscalreceiptunknown"))
                                   .arg(fiscalMessage(QStringLiteral("fiscallastreceiptnone"))) +
                               QStringLiteral("|"));
    EXPECT_EQ(op.shown[1], QStringLiteral("confirm:fiscalreceiptontape"));
    EXPECT_EQ(printedLines(), 0);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(print(change));
    // The four requests are the refused receipt, the refused X report, the dropped receipt and the
    // successful retry. The last print() returns true without a request, because the line is
    // already marked as printed.
    EXPECT_EQ(service->requests().size(), 4u);
    EXPECT_EQ(printedLines(), 1);

    // Nobody listens any more: the X report raises to its caller.
    service.reset();
    EXPECT_THROW(FiscalXReport(kDevice), FiscalHttpError);
}

TEST_F(FiscalService, ASilentServiceFailsAtTheReadTimeOutNotAtTheSumOfBoth)
{
    // Connecting may take long; the answer's silence is limited by the read time-out alone.
    TKelvoFiscalService::setTimeouts(std::chrono::milliseconds(60000), std::chrono::milliseconds(1000));
    // The service now takes the request and keeps its answer back, so the call can end only by the
    // read time-out of one second.
    service->setHandler([](const emulators::HttpServiceEmulator::Request&) {
        emulators::HttpServiceEmulator::Reply r;
        r.silent = true;
        return r;
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(FiscalXReport(kDevice), FiscalHttpError);
    // The limit lies between the read time-out of 1 second and the 61 seconds that both time-outs
    // make together. A client that waited for their sum would fail here, while a slow machine
    // still has plenty of room.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    // The time-outs are static and outlive this fixture. Without this line, later tests in the
    // same process would run with a read time-out of one second.
    TKelvoFiscalService::setTimeouts(std::chrono::milliseconds(50000), std::chrono::milliseconds(50000));
}

TEST_F(FiscalService, TheLogHoldsEveryDocumentWithItsPasswordMasked)
{
    option(QStringLiteral("LOG_FISCAL_SERVICE"), 1);
    EXPECT_TRUE(FiscalXReport(kDevice));
    EXPECT_TRUE(FiscalCashIn(units(5), kDevice));
    QString log;
    // All log files of the folder are joined, so the checks do not depend on how the log divides
    // or names them.
    for (QDirIterator it(QDir(settingsDir.path()).filePath(QStringLiteral("KFPService")), {QStringLiteral("*.log")});
         it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        log += QString::fromUtf8(f.readAll());
    }
    EXPECT_EQ(log.count(QStringLiteral(">sending:\r\n{\"newukprotocol\"")), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\"password\":\"********\""))) << log.toStdString();
    // Looks for a piece of the password that contains neither the quote nor the slash, so it would
    // be found whether the password had been logged escaped or plain.
    EXPECT_FALSE(log.contains(QStringLiteral("cret"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\"avansincasssum\": 500")));
    // The service got the password itself.
    EXPECT_TRUE(bodies()[0].contains(QStringLiteral("\"password\":\"se\\\"cret\\/1\"")));
}
