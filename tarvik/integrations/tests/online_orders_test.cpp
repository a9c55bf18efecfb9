// The online ordering service against the HTTPS emulator: the change log going out as
// requests, the liveness and payment requests of every step, payments booked into the
// cheques they pay, and the thread that runs the steps.
#include "common/dataset/open_query.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/integrations/install_integrations.h"
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uZididu.h"

#include <QThread>

#include <utility>

using namespace tarvik;
using namespace tarvik::test;
using namespace tarvik::integrations;
using Emu = emulators::HttpServiceEmulator;
using namespace std::chrono_literals;

namespace {

// Fixture whose emulator stands in for the ordering service of each test. A test either drives a
// TZididu from client() in its own thread, where a call returns when its requests are done, or
// starts the real thread with startThread() and waits for requests to arrive. Log rows come from
// ordinary inserts or, where exact control is needed, from logRow().
class OnlineOrders : public IntegrationsFixture {
protected:
    // Constructed before SetUp, which needs its address and certificate file, and destroyed after
    // TearDown has stopped the thread that talks to it.
    Emu service;
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // Without this trust file the client refuses the emulator's certificate, and no request
        // reaches the handler; the options form test below shows that by clearing it.
        setHttpsTrustFile(service.caFile());
        // ZIDIDU_WS_ID has to equal the workstation passed in startThread(), otherwise no thread
        // starts. The value 'venue-7' comes back as the clientid header of the requests.
        exec("update CFG_GLOBAL_OPTIONS set ZIDIDU_IS_ACTIVE = 1, ZIDIDU_WS_ID = :W, KELVO_ZIDIDU_HOST = :H, "
             "ZIDIDU_VAR_SYMBOL = 'venue-7', TL_DEF_PAY_TYPE = 1",
             {id(kWs), service.baseUrl()});
    }
    void TearDown() override
    {
        // The thread goes first, while the database and the emulator it uses still exist. This
        // also runs after tests that never started a thread or have already stopped it.
        TZididuThread::StopZididuThread();
        // Empties the hook so that nothing set during one test carries over into the next.
        outsideThreadWork().onlineOrders = {};
        IntegrationsFixture::TearDown();
    }
    int logRows() { return value("select count(*) from ZIDIDU_LOG_TABLE").toInt(); }
    // Writes one change by hand. The cases below show the codes: op 0 goes out as POST, 1 as PUT,
    // 2 as DELETE. The table name picks the path, for example DIC_TABLES_GRP gives /area and
    // JOR_CHECKS gives /order. For a cheque, checkTable becomes the tableId of the body; elsewhere
    // it stays null.
    void logRow(int op, std::int64_t tableId, const char* table, const QVariant& checkTable = {})
    {
        exec("insert into ZIDIDU_LOG_TABLE (OPERATION, TABLE_ID, TABLE_NAME, TRIG_NAME, CHECK_TABLE_ID) "
             "values (:O, :T, :N, 'TEST_TRG', :C)",
             {op, id(tableId), QString::fromLatin1(table), checkTable});
    }
    // Method and target joined as "PUT /dish/901", the form the expectations compare with.
    static QByteArray line(const Emu::Request& r) { return r.method + ' ' + r.target; }
    std::unique_ptr<TZididu> client()
    {
        // Centre 9 sells alcohol.
        return std::make_unique<TZididu>(service.baseUrl(), QStringLiteral("venue-7"), id(9), 1);
    }
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds within)
    {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            if (done())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // Reads the options anew at each call, so a test can update CFG_GLOBAL_OPTIONS first and have
    // the change take effect. The dataset is local and is gone on return, while the thread runs
    // on.
    void startThread()
    {
        InstallIntegrations();
        auto options = DBOpenQuery(conn, QStringLiteral("select * from GLOBAL_OPTIONS_GET"));
        TZididuThread::StartZididuThread(*options, kWs);
    }
};

TEST_F(OnlineOrders, EveryStepOfAnEmptyLogSendsOneLivenessAndOnePaymentRequest)
{
    // The payment request is answered with an empty JSON array, since its answer is a list; the
    // liveness request gets an object.
    service.setHandler([](const Emu::Request& r) {
        return r.target == "/orderPayment" ? Emu::Reply{200, "[]"} : Emu::Reply{200, "{}"};
    });
    startThread();
    ASSERT_NE(TZididuThread::Running(), nullptr);
    // Two steps, three seconds apart.
    ASSERT_TRUE(service.waitForRequests(4, 8s));
    const auto sent = service.requests();
    // Even positions are the liveness requests and odd ones the payment requests, so 0 and 1
    // belong to the first step, 2 and 3 to the second.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(line(sent[i]), i % 2 == 0 ? "POST /schema/online" : "GET /orderPayment") << i;
        EXPECT_EQ(sent[i].headers.value("clientid"), "venue-7");
    }
    // Measured from the last request of step one to the first of step two, so it covers the pause
    // and not the step's own requests. The bound leaves 100 ms of tolerance below three seconds.
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(sent[2].at - sent[1].at);
    EXPECT_GE(gap.count(), 2900);
}

// Checks order, pairing and the moment of deletion together: a log row must still be there when
// its request arrives, and must be gone before the next request is sent.
TEST_F(OnlineOrders, FiftyChangesGoOneByOneEachFollowedByALivenessRequestAndLeaveTheLog)
{
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (5, 'Terrace')");
    for (int t = 1; t <= 49; ++t)
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (:ID, 5, :N)", {id(100 + t), QStringLiteral("T%1").arg(t)});
    // No logRow() was called: the one group and the 49 tables put themselves into the log by being
    // inserted.
    ASSERT_EQ(logRows(), 50);
    // What the log still holds as each script arrives, read on a connection of the test.
    fbsql::Connection watch(db.embeddedParams());
    // A separate connection sees committed work only, so a falling count proves that each deletion
    // was committed before the next script went out. It also keeps the handler off the connection
    // that SendScripts is using.
    watch.open();
    std::vector<int> leftAtScript;
    std::mutex m;
    service.setHandler([&](const Emu::Request& r) {
        if (r.target != "/schema/online" && r.target != "/orderPayment") {
            // The handler fills the vector while the service is answering, and the test body reads
            // it later; both take this mutex.
            std::lock_guard lock(m);
            leftAtScript.push_back(
                DBExecValue(watch, QStringLiteral("select count(*) from ZIDIDU_LOG_TABLE")).toInt());
        }
        return r.target == "/orderPayment" ? Emu::Reply{200, "[]"} : Emu::Reply{200, "{}"};
    });
    std::unique_ptr<TZididu> zididu = client();
    zididu->SendScripts();
    EXPECT_EQ(logRows(), 0);
    const auto sent = service.requests();
    // 50 scripts, each followed by one liveness request.
    ASSERT_EQ(sent.size(), 100u);
    // The group was inserted first and goes out first, so the service knows area 5 before any
    // table names it in areaId. Position 1 is the liveness request, which puts table 101 at
    // position 2.
    EXPECT_EQ(line(sent[0]), "POST /area");
    EXPECT_EQ(sent[0].body, "{\"id\":5, \"name\":\"Terrace\"}");
    EXPECT_EQ(sent[2].body, "{\"id\":101, \"name\":\"T1\", \"areaId\":5}");
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_NE(sent[2 * i].target, "/schema/online") << i;
        EXPECT_EQ(line(sent[2 * i + 1]), "POST /schema/online") << i;
    }
    std::lock_guard lock(m);
    // The first script sees all 50 rows and the last sees 1: its own row is still counted when a
    // request arrives.
    ASSERT_EQ(leftAtScript.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(leftAtScript[static_cast<std::size_t>(i)], 50 - i) << i;
}

// One logged change and the requests it must cause. prepare has to leave exactly one row in the
// log, because the test asserts that before it sends anything.
struct ScriptCase {
    const char* name;
    // Takes the base fixture because OnlineOrderScripts is declared further down. The cases cast
    // it back, which is valid since the test passes itself and is derived from that class.
    std::function<void(OnlineOrders&)> prepare;
    // Status given to the first script request alone; 0 means that nothing is refused.
    int refuseFirstWith;
    std::vector<QByteArray> lines; // the requests before the liveness request
    QByteArray body;               // of the last of them
    // False means the row stays in the log, and then no liveness request follows the script
    // either.
    bool rowDeleted;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// The using-declarations make these inherited helpers public, so that dish() and the lambdas of
// the table, which are not members, can call them.
class OnlineOrderScripts : public OnlineOrders, public ::testing::WithParamInterface<ScriptCase> {
public:
    using OnlineOrders::exec;
    using OnlineOrders::logRow;
};

// Prepares goods 901 on price list row 31, in group 77. A null price leaves out the
// DIC_PRICE_LIST_DT row altogether, which is how a dish without a price is made.
void dish(OnlineOrderScripts& t, const QVariant& price, int active)
{
    t.exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID) values (77, 'Soups', 1)");
    t.exec("insert into DIC_GOODS (ID, NAME) values (901, 'Borscht \"red\"')");
    t.exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_ACTIVE) values (31, 77, 901, :A)", {active});
    if (!price.isNull())
        t.exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) "
               "values (1, 31, '2026-01-01', :P, 1)",
               {price});
    // The inserts above may have logged themselves, so the log is emptied before the one row under
    // test is written. That row carries the goods id 901, not the price list id 31, and 901 is the
    // id in the request path.
    t.exec("delete from ZIDIDU_LOG_TABLE");
    t.logRow(1, 901, "DIC_PRICE_LIST_DT");
}

// Prices go out in hundredths and are cut, not rounded: 15.678 becomes 1567. A dish without a
// price is sent as inactive with price 0 even when IS_ACTIVE is 1. An insert whose row no longer
// exists, like table 404, goes out as DELETE. A refused delete is given up after one attempt and
// its row leaves the log.
const ScriptCase kScripts[] = {
    {"DishPriceInWholeHundredths", [](OnlineOrders& t) { dish(static_cast<OnlineOrderScripts&>(t), 15.678, 1); }, 0,
     {"PUT /dish/901"},
     "{\"id\":901, \"name\":\"Borscht \\\"red\\\"\", \"description\":\"\", \"categoryId\":77, \"active\":true, "
     "\"price\":1567}",
     true},
    {"DishWithoutPriceIsInactive", [](OnlineOrders& t) { dish(static_cast<OnlineOrderScripts&>(t), QVariant(), 1); }, 0,
     {"PUT /dish/901"},
     "{\"id\":901, \"name\":\"Borscht \\\"red\\\"\", \"description\":\"\", \"categoryId\":77, \"active\":false, "
     "\"price\":0}",
     true},
    {"OrderLinesListedByTheChange",
     [](OnlineOrders& t) {
         auto& s = static_cast<OnlineOrderScripts&>(t);
         // Centre 9 is the alcohol centre given to client(), so the line in group 78 is sent with
         // alcohol true. The soup line has no price group and is sent with false.
         s.exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID) values (78, 'Wine', 9)");
         s.exec("insert into DIC_GOODS (ID, NAME) values (41, 'Soup')");
         s.exec("insert into DIC_GOODS (ID, NAME) values (42, 'Red/dry')");
         s.exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE) values (9500, 'A-1', 0)");
         s.exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (950001, 9500, 41, 2, 12.5, 25)");
         // Shows the number and text formats: 0.25 is padded to eight characters with three
         // decimals, 80.999 is cut to 8099, and the slash in the name is escaped in the JSON.
         s.exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRICE_GROUP_ID) "
                "values (950002, 9500, 42, 0.25, 80.999, 20.25, 78)");
         s.exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (950003, 9500, 41, 1, 12.5, 12.5)");
         // Emptying the log matters twice here: the test wants a single row, and the two detail
         // inserts below take their TABLE_ID from whatever rows the log holds.
         s.exec("delete from ZIDIDU_LOG_TABLE");
         s.logRow(1, 9500, "JOR_CHECKS", id(5));
         // The third line is not part of this change.
         s.exec("insert into ZIDIDU_LOG_TABLE_DT (TABLE_ID, DT_ID) select ID, 950001 from ZIDIDU_LOG_TABLE");
         s.exec("insert into ZIDIDU_LOG_TABLE_DT (TABLE_ID, DT_ID) select ID, 950002 from ZIDIDU_LOG_TABLE");
     },
     0, {"PUT /order/9500"},
     "{\"id\":9500, \"num\":\"A-1\", \"tableId\":5, \"items\":[{\"id\":950001,\"orderId\":9500,\"dishId\":41,"
     "\"name\":\"Soup\",\"count\":   2.000,\"price\":1250,\"alcohol\":false},{\"id\":950002,\"orderId\":9500,"
     "\"dishId\":42,\"name\":\"Red\\/dry\",\"count\":   0.250,\"price\":8099,\"alcohol\":true}]}",
     true},
    {"RefusedInsertIsSentAgainAsAnUpdate",
     [](OnlineOrders& t) {
         auto& s = static_cast<OnlineOrderScripts&>(t);
         s.exec("insert into DIC_TABLES_GRP (ID, NAME) values (6, 'Hall')");
         // Removes the row that the group's own insert logged, leaving the handwritten one as the
         // only change.
         s.exec("delete from ZIDIDU_LOG_TABLE");
         s.logRow(0, 6, "DIC_TABLES_GRP");
     },
     500, {"POST /area", "PUT /area/6"}, "{\"id\":6, \"name\":\"Hall\"}", true},
    {"ARowGoneBeforeItWentBecomesADelete", [](OnlineOrders& t) { static_cast<OnlineOrderScripts&>(t).logRow(0, 404, "DIC_TABLES"); },
     0, {"DELETE /table/404"}, "", true},
    {"ARefusedDeleteOfAReferencedObjectIsDropped",
     [](OnlineOrders& t) { static_cast<OnlineOrderScripts&>(t).logRow(2, 7, "DIC_PRICE_LIST_GRP"); }, 500,
     {"DELETE /category/7"}, "", true},
    {"ARefusedOrderStaysForTheNextStep",
     [](OnlineOrders& t) {
         // Unlike the area above, a refused order is not tried again as PUT: one POST goes out,
         // the row is kept and the run ends there. The log is not emptied in this case, so the
         // test's count of one also relies on this cheque insert logging nothing by itself.
         auto& s = static_cast<OnlineOrderScripts&>(t);
         s.exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE) values (9501, 'A-2', 0)");
         s.logRow(0, 9501, "JOR_CHECKS", id(5));
     },
     500, {"POST /order"}, "{\"id\":9501, \"num\":\"A-2\", \"tableId\":5, \"items\":[]}", false},
};

// Runs one case of the table: prepare the change, send it once, then compare requests, last body
// and what remains of the log.
TEST_P(OnlineOrderScripts, GoOutAsTheServiceExpects)
{
    const ScriptCase& c = GetParam();
    c.prepare(*this);
    ASSERT_EQ(logRows(), 1);
    std::atomic<int> calls{0};
    service.setHandler([&](const Emu::Request& r) {
        // Answered before the counter is touched, so a liveness request can never use up the
        // refusal meant for the first script.
        if (r.target == "/schema/online")
            return Emu::Reply{200, "{}"};
        return ++calls == 1 && c.refuseFirstWith ? Emu::Reply{c.refuseFirstWith, "exists"} : Emu::Reply{200, "{}"};
    });
    client()->SendScripts();
    const auto sent = service.requests();
    // Has to be an ASSERT, since the loop and the body check below index into sent by the expected
    // number of lines.
    ASSERT_GE(sent.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(line(sent[i]), c.lines[i]);
    EXPECT_EQ(sent[c.lines.size() - 1].body.toStdString(), c.body.toStdString());
    // The extra request is the liveness request after a finished row. The refused insert, for
    // example, gives POST, PUT and liveness, three in all; the refused order gives one.
    EXPECT_EQ(sent.size(), c.lines.size() + (c.rowDeleted ? 1 : 0));
    EXPECT_EQ(logRows(), c.rowDeleted ? 0 : 1);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OnlineOrderScripts, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds cheque 9600 with two soups at 10 (centre 1) and one tea at 5 (centre 2), 25 in total. Two
// centres and a count above one let the tests tell a split of lines from a split of card
// documents.
class PaymentBooking : public OnlineOrders {
protected:
    void SetUp() override
    {
        OnlineOrders::SetUp();
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID) values (81, 'Kitchen', 1)");
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID) values (82, 'Bar', 2)");
        exec("insert into DIC_GOODS (ID, NAME) values (41, 'Soup')");
        exec("insert into DIC_GOODS (ID, NAME) values (42, 'Tea')");
        exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE, TABLE_ID) values (9600, 'B-1', 0, null)");
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRICE_GROUP_ID) "
             "values (960001, 9600, 41, 2, 10, 20, 81)");
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRICE_GROUP_ID) "
             "values (960002, 9600, 42, 1, 5, 5, 82)");
        // Leaves the cheque as the one pending change, an insert of order 9600 for table 5. One
        // test sends it; another expects booking the payment to remove it.
        exec("delete from ZIDIDU_LOG_TABLE");
        logRow(0, 9600, "JOR_CHECKS", id(5));
        // New cheques get ids above the test's.
        value("select gen_id(GEN_JOR_CHECKS_ID, 9700) from RDB$DATABASE");
    }
    // Counts from 9600 up: 1 while the cheque is whole, 2 once a part payment has split it.
    int cheques() { return value("select count(*) from JOR_CHECKS where ID >= 9600").toInt(); }
    // The handler from serve() reads this at each request, so a test changes what the service
    // offers by assigning it between two calls.
    QByteArray payments;
    void serve()
    {
        service.setHandler([this](const Emu::Request& r) {
            if (r.method == "GET" && r.target == "/orderPayment")
                return Emu::Reply{200, payments};
            return Emu::Reply{200, "{}"};
        });
    }
    // A list with one payment for order 9600. The first arg() fills every %1, so payId 1 also
    // gives RRN1 and A1; the second puts the item objects in place of %2. The key is spelled "ID"
    // here and "id" in handwritten answers, and both have to be understood.
    static QByteArray payment(int payId, const char* items)
    {
        return QStringLiteral("[ {\"ID\": %1, \"orderId\": 9600, \"date\": \"2026-12-27 19:30:05\", \"rrn\": \"RRN%1\", "
                              "\"pan\": \"4111********1111\", \"merchantId\": \"M1\", \"approvalCode\": \"A%1\", "
                              "\"bankTerminalId\": \"T9\", \"items\": [%2] } ]")
            .arg(payId)
            .arg(QString::fromLatin1(items))
            .toUtf8();
    }
    // Centre and sum of each card document of a cheque.
    QStringList cardPays(std::int64_t cheque)
    {
        // Sorted by centre, so the result compares directly with a list such as "1:20", "2:5".
        TResults rows;
        DBSelectRows(conn,
                     QStringLiteral("select H.CENTER_RESPONSIBLE_ID, D.SUM_ROW from JOR_CARD_DT D join JOR_CARD H on "
                                    "H.ID = D.HD_ID where D.DOC_TYPE = 0 and D.DOC_ID = :C order by 1"),
                     {id(cheque)}, rows);
        QStringList out;
        for (const auto& r : rows)
            out << QStringLiteral("%1:%2").arg(r.value(0).toLongLong()).arg(r.value(1).toDouble());
        return out;
    }
};

// Pays one of two soups first and the remainder afterwards. The second payment still names order
// 9600 and its line ids, although what is left to pay has moved to another cheque.
TEST_F(PaymentBooking, APartPaymentSplitsTheChequeAndALaterPaymentGoesToTheNewOne)
{
    serve();
    // The count is text with a decimal comma: "1,000" is one portion, not a thousand. The later
    // payment uses "1" and "1.0", which must read the same.
    payments = payment(1, "{\"id\": 11, \"paymentId\": 1, \"orderItemId\": 960001, \"count\": \"1,000\"}");
    std::unique_ptr<TZididu> zididu = client();
    zididu->GetOrderPayments();

    const QVariant newId = value("select ID from JOR_CHECKS where ID > 9600");
    ASSERT_FALSE(newId.isNull()) << logOf(QStringLiteral("ZididuLog")).toStdString();
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :I", {newId}).toInt(), 0);
    EXPECT_NE(value("select NUM from JOR_CHECKS where ID = :I", {newId}).toString(), QStringLiteral("B-1"));
    // One soup stays with the paid cheque; the other soup and the tea moved.
    EXPECT_EQ(value("select sum(CNT) from JOR_CHECKS_DT where HD_ID = 9600").toDouble(), 1.0);
    EXPECT_EQ(value("select sum(CNT) from JOR_CHECKS_DT where HD_ID = :I", {newId}).toDouble(), 2.0);
    // One soup at 10, booked on centre 1. The tea is unpaid, so centre 2 has no document yet.
    EXPECT_EQ(cardPays(9600), QStringList{QStringLiteral("1:10")});
    EXPECT_EQ(value("select RRN from JOR_CHECKS_BANK_TERMINAL where CHECK_ID = 9600").toString(), QStringLiteral("RRN1"));
    EXPECT_EQ(value("select count(*) from ZIDIDU_EMPLOYEE_MESSAGE where CHECK_ID in (9600, :I) and ALREADY_SEE = 0",
                    {newId})
                  .toInt(),
              2);
    // SendScripts was not called: the booking itself took the pending insert of the order out of
    // the log.
    EXPECT_EQ(logRows(), 0);
    auto sent = service.requests();
    // The list request, then the deletion of the payment, then that of the paid order.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(line(sent[1]), "DELETE /orderPayment/1");
    EXPECT_EQ(line(sent[2]), "DELETE /order/9600");

    // The rest is paid later under the same order; it is booked on the new cheque, one
    // document per responsibility centre.
    payments = payment(2, "{\"id\": 12, \"paymentId\": 2, \"orderItemId\": 960001, \"count\": \"1\"}, "
                          "{\"id\": 13, \"paymentId\": 2, \"orderItemId\": 960002, \"count\": \"1.0\"}");
    zididu->GetOrderPayments();
    // The second payment covers everything left on the new cheque, so no third cheque appears.
    EXPECT_EQ(cheques(), 2);
    EXPECT_EQ(cardPays(newId.toLongLong()), (QStringList{QStringLiteral("1:10"), QStringLiteral("2:5")}));
    EXPECT_EQ(cardPays(9600), QStringList{QStringLiteral("1:10")});
}

TEST_F(PaymentBooking, APaymentWhoseDeletionWasNotAnsweredIsBookedOnceWhenOfferedAgain)
{
    // True for the first deletion only: std::exchange hands out the old value and stores false, so
    // the second attempt gets its answer.
    bool dropDelete = true;
    service.setHandler([&](const Emu::Request& r) {
        if (r.method == "GET" && r.target == "/orderPayment")
            return Emu::Reply{200, payments};
        Emu::Reply reply{200, "{}"};
        // The service deletes the payment, but its answer never reaches us.
        if (r.method == "DELETE" && r.target == "/orderPayment/5")
            reply.drop = std::exchange(dropDelete, false);
        return reply;
    });
    // Pays both lines in full, so the cheque is not split and the sums are 2 x 10 for centre 1 and
    // 5 for centre 2.
    payments = payment(5, "{\"id\": 15, \"paymentId\": 5, \"orderItemId\": 960001, \"count\": \"2\"}, "
                          "{\"id\": 16, \"paymentId\": 5, \"orderItemId\": 960002, \"count\": \"1\"}");
    std::unique_ptr<TZididu> zididu = client();
    zididu->GetOrderPayments();
    EXPECT_EQ(cardPays(9600), (QStringList{QStringLiteral("1:20"), QStringLiteral("2:5")}));
    // The next cycle gets the same payment: its deletion is asked again, nothing is booked.
    zididu->GetOrderPayments();
    EXPECT_EQ(cardPays(9600), (QStringList{QStringLiteral("1:20"), QStringLiteral("2:5")}));
    int deletions = 0;
    for (const auto& r : service.requests())
        deletions += line(r) == "DELETE /orderPayment/5" ? 1 : 0;
    // Two deletions against a single row in ZIDIDU_BOOKED_PAYMENTS: the repeated offer was
    // recognised by its payment id and only the deletion was repeated.
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(value("select count(*) from ZIDIDU_BOOKED_PAYMENTS where PAYMENT_ID = 5").toInt(), 1);
}

// With DOC_STATE 1 the payment is still deleted at the service, so it will not be offered again,
// but no card document is written and the cheque is not split.
TEST_F(PaymentBooking, AClosedChequeBooksNothingButThePaymentCountsAsBooked)
{
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = 9600");
    serve();
    payments = payment(3, "{\"id\": 14, \"paymentId\": 3, \"orderItemId\": 960001, \"count\": \"1\"}");
    client()->GetOrderPayments();
    EXPECT_TRUE(cardPays(9600).isEmpty());
    EXPECT_EQ(cheques(), 1);
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(line(sent[1]), "DELETE /orderPayment/3");
}

// The global options' exchange log reads the last exchange from ZIDIDU_LAST_RESULT: the
// last change sent with its answer, the last payments received with what became of them;
// an empty answer of an ordinary step leaves the last payments shown.
TEST_F(PaymentBooking, TheLastExchangeIsNotedForTheOptionsLog)
{
    serve();
    std::unique_ptr<TZididu> zididu = client();
    zididu->SendScripts();
    // Returns the two named columns, or an empty list unless the table holds exactly one row. The
    // column names go straight into the SQL text, so pass literals only.
    const auto noted = [this](const char* columns) {
        TResults rows;
        DBSelectRows(conn, QStringLiteral("select %1 from ZIDIDU_LAST_RESULT").arg(QLatin1String(columns)), {}, rows);
        return rows.size() == 1 ? QStringList{rows[0].value(0).toString(), rows[0].value(1).toString()} : QStringList{};
    };
    QStringList sent = noted("LAST_SEND_MESSAGE, LAST_SEND_RESULT");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].startsWith(QStringLiteral("send script order/"))) << sent[0].toStdString();
    EXPECT_TRUE(sent[0].contains(QStringLiteral("id=9600"))) << sent[0].toStdString();
    EXPECT_EQ(sent[1], QStringLiteral("ResponseCode=200"));

    // The received message is kept as the raw answer, byte for byte, with the count of booked
    // payments beside it.
    payments = payment(1, "{\"id\": 11, \"paymentId\": 1, \"orderItemId\": 960001, \"count\": \"1\"}");
    zididu->GetOrderPayments();
    EXPECT_EQ(noted("LAST_RECEIVED_MESSAGE, LAST_RECEIVED_RESULT"),
              (QStringList{QString::fromUtf8(payments), QStringLiteral("ResponseCode=200, booked 1 of 1")}));

    const QByteArray booked = payments;
    payments = "[]";
    zididu->GetOrderPayments();
    EXPECT_EQ(noted("LAST_RECEIVED_MESSAGE, LAST_RECEIVED_RESULT")[0], QString::fromUtf8(booked));

    // This payment has no "date". Unlike the empty list it does replace the stored message, and
    // the result column holds the error.
    payments = "[{\"id\": 4, \"orderId\": 9600, \"items\": []}]";
    zididu->GetOrderPayments();
    const QStringList refused = noted("LAST_RECEIVED_MESSAGE, LAST_RECEIVED_RESULT");
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused[0], QString::fromUtf8(payments));
    EXPECT_TRUE(refused[1].startsWith(QStringLiteral("Error = "))) << refused[1].toStdString();
}

// Neither payment may be deleted at the service, since nothing was booked for it. The second case
// pays one of two soups and would split the cheque, so an untouched cheque also shows that no
// half-done split stays behind.
TEST_F(PaymentBooking, AnUnreadablePaymentOrAFailedBookingKeepsThePaymentAtTheService)
{
    serve();
    const QByteArray cases[] = {
        // no "date"
        "[{\"id\": 4, \"orderId\": 9600, \"items\": []}]",
        // a pay type the payment road does not know
        payment(5, "{\"id\": 15, \"paymentId\": 5, \"orderItemId\": 960001, \"count\": \"1\"}"),
    };
    // The unknown pay type 7 is set in the options as well as in the constructor below, so both
    // sources agree.
    exec("update CFG_GLOBAL_OPTIONS set TL_DEF_PAY_TYPE = 7");
    for (const QByteArray& answer : cases) {
        payments = answer;
        TZididu zididu(service.baseUrl(), QStringLiteral("venue-7"), QVariant(), 7);
        zididu.GetOrderPayments();
    }
    const auto sent = service.requests();
    // One list request for each case and no DELETE between or after them.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(line(sent[1]), "GET /orderPayment");
    EXPECT_EQ(cheques(), 1);
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = 9600").toInt(), 2);
    EXPECT_TRUE(cardPays(9600).isEmpty());
    EXPECT_TRUE(logOf(QStringLiteral("ZididuLog")).contains(QStringLiteral("get order payments error: ")));
}

TEST_F(OnlineOrders, TheOptionsFormsConnectionTestAndOrderCleanUp)
{
    // Atomic because the handler reads it while answering and the test changes it between calls.
    std::atomic<int> listStatus{200};
    service.setHandler([&](const Emu::Request& r) {
        if (r.method == "GET")
            return Emu::Reply{listStatus.load(), "[ {\"Id\": 71, \"num\": \"1\"}, {\"id\": 72} ]"};
        // A refused delete does not stop the others.
        return r.target == "/order/71" ? Emu::Reply{500, "busy"} : Emu::Reply{200, "{}"};
    });
    EXPECT_TRUE(TZididu::CheckConnection(service.baseUrl(), QStringLiteral("venue-7")));
    // True although order 71 was refused with 500: the result does not depend on the single
    // deletions. The ids are found under both "Id" and "id".
    EXPECT_TRUE(TZididu::DeleteAllChecks(service.baseUrl(), QStringLiteral("venue-7")));
    auto sent = service.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(line(sent[0]), "POST /schema/online");
    EXPECT_EQ(line(sent[1]), "GET /order");
    EXPECT_EQ(line(sent[2]), "DELETE /order/71");
    EXPECT_EQ(line(sent[3]), "DELETE /order/72");
    // When the list itself cannot be fetched the clean-up reports failure and sends no deletions.
    listStatus = 404;
    EXPECT_FALSE(TZididu::DeleteAllChecks(service.baseUrl(), QStringLiteral("venue-7")));
    // A service whose certificate no trusted authority signed is not reached.
    setHttpsTrustFile(QString());
    EXPECT_FALSE(TZididu::CheckConnection(service.baseUrl(), QStringLiteral("venue-7")));
    // Four requests from before plus the list request answered with 404; the connection test
    // without a trust file added none.
    EXPECT_EQ(service.requests().size(), 5u);
}

TEST_F(OnlineOrders, TheThreadRunsOnlyOnItsWorkstationAndASilentServiceHoldsNothingUp)
{
    // 611 differs from the workstation startThread() passes, so the start must leave no running
    // thread.
    exec("update CFG_GLOBAL_OPTIONS set ZIDIDU_WS_ID = 611");
    startThread();
    EXPECT_EQ(TZididuThread::Running(), nullptr);

    exec("update CFG_GLOBAL_OPTIONS set ZIDIDU_WS_ID = :W", {id(kWs)});
    // The request is accepted but never answered, which leaves the thread waiting in its first
    // step.
    service.setHandler([](const Emu::Request&) {
        Emu::Reply r;
        r.silent = true;
        return r;
    });
    const auto before = std::chrono::steady_clock::now();
    startThread();
    ASSERT_NE(TZididuThread::Running(), nullptr);
    ASSERT_TRUE(service.waitForRequests(1, 5s));
    // The main connection goes on working while the thread waits for the service.
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (8, 'Garden')");
    // The new group's row is in the log while the thread still waits, so the insert was neither
    // blocked nor sent.
    EXPECT_EQ(logRows(), 1);
    const auto stopAt = std::chrono::steady_clock::now();
    // Has to break off the wait for an answer. If it waited for the request to time out, the bound
    // below would fail.
    TZididuThread::StopZididuThread();
    const auto now = std::chrono::steady_clock::now();
    // Well inside a step and the three-second pause.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(now - stopAt).count(), 3000);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(stopAt - before).count(), 5000);
    EXPECT_EQ(TZididuThread::Running(), nullptr);
    // Stopping loses nothing: the unsent change is still in the log for a later run.
    EXPECT_EQ(logRows(), 1);
}

} // namespace
