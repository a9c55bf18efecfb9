// The channel manager's send jobs on a real database against an HTTPS channel manager of
// the tests' own: what one request carries, and which queue rows a confirmed or a refused
// request leaves behind.
#include "tarvik/hotel/channel_manager_jobs.h"

#include "common/options/stored_password.h"
#include "db/tests/db_helpers.h"
#include "tarvik/integrations/http_client.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/support/temp_database.h"

#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>

// Must be in the global namespace, where GoogleTest looks for a printer of QString. Being inline,
// the same definition may stand in several test files linked into one program.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik::hotel;
using namespace tarvik::test;
using tarvik::emulators::HttpServiceEmulator;

namespace {

// Builds the channel manager's reply, with rs as the name of the response element. A refusal is an
// Errors element inside a well-formed reply, so it can arrive with HTTP status 200 and the jobs
// have to read the body to see it.
QByteArray answer(const char* rs, bool success)
{
    // The leading QByteArray makes the + operators work: two plain string literals can't be added.
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><") + rs +
           " xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.0\">" +
           (success ? QByteArray("<Success/>")
                    : QByteArray("<Errors><Error Type=\"3\" Code=\"402\">Invalid rate</Error></Errors>")) +
           "</" + rs + "></soap:Body></soap:Envelope>";
}

// Gives each test its own server, database and connection. The tests queue rows, run a job and
// look at both sides: the request the server received and the rows left in the queue table.
class ChannelManagerJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvik::integrations::setHttpsTrustFile(server.caFile());
        SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
        TTravelLineDB::SetCurrentDir(m_db.dir());
        c = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        c->open();
        exec("update CFG_GLOBAL_OPTIONS set TRAVEL_LINE_HOTEL_CODE = 'H-9140', TRAVEL_LINE_USER = 'desk', "
             "TRAVEL_LINE_CURR_CODE = 'UAH' where ID = 1");
        // Stored encoded, while the request is expected to carry the plain text. The value is one
        // that can be searched for in requests and logs.
        exec("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :P where ID = 1",
             {QString::fromLatin1(tarvik::EncodeStoredPassword("S3cret-9140"))});
    }
    // Undoes the setting made in SetUp, which would otherwise outlast this test's server.
    void TearDown() override { tarvik::integrations::setHttpsTrustFile(QString()); }

    Rows exec(const char* sql, const QVariantList& params = {}) { return run(*c, QString::fromUtf8(sql), params); }
    // Queues one price row of plan TDP_ID.
    void price(int id, int tdp, int setl, int place, int client, double amount, int adults, int adultsFrom, int mask,
               int isAge = 0, int ageFrom = 0, int ageTo = 0)
    {
        // The plan number is bound twice, once as the plan's ID and once to form its code: plan 1
        // gets 'RP-1'. Category, room type and dates are the same for every row, so rows of one
        // plan differ by price and guest. The mask has Sunday at bit 0, Monday at bit 1 and
        // Saturday at bit 6.
        exec("insert into DIC_TARIFF_PLAN_TL_LOG (ID, TDP_ID, CATEG_ID, RATEPLANCODE, ROOMTYPECODE, DATE_START, "
             "DATE_STOP, DAYS_OF_WEEK, TYPE_SETL, TYPE_PLACE, TYPE_CLIENT, PRICE, CNT_ADULT, CNT_ADULT_FROM, IS_AGE, "
             "ADDITIONAL_KID_AGE_FROM, ADDITIONAL_KID_AGE_TO) values (:ID, :TDP, 8441, 'RP-' || :TDP2, 'STD', "
             "'2026-05-01', '2026-09-30', :MASK, :S, :P, :C, :PRICE, :A, :AF, :IA, :F, :T)",
             {id, tdp, tdp, mask, setl, place, client, amount, adults, adultsFrom, isAge, ageFrom, ageTo});
    }
    // Sorted by ID, so a result can be compared with an exact list, and front() is the oldest row
    // left.
    std::vector<qlonglong> ids(const char* table)
    {
        std::vector<qlonglong> out;
        for (const auto& r : exec((std::string("select ID from ") + table + " order by ID").c_str()))
            out.push_back(r[0].toLongLong());
        return out;
    }
    // Returns what the first group of the pattern captured, in the order of the document, so the
    // tests check order and number as well as values. The pattern needs a group; with no match the
    // list is empty.
    QStringList all(const QByteArray& body, const char* pattern)
    {
        QStringList out;
        auto it = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(QString::fromUtf8(body));
        while (it.hasNext())
            out << it.next().captured(1);
        return out;
    }

    // Declared first, so it outlives the connection. Handlers that capture by reference use the
    // connection and locals of the test body, which holds as long as requests are made from within
    // that body.
    HttpServiceEmulator server;
    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> c;
};

} // namespace

// Five rows of two plans cover the kinds of price the request tells apart: by guest count, for an
// additional guest with an age range, for a child on a base place, and one that must not be sent.
TEST_F(ChannelManagerJobs, PricesGoOutInOneRequestByGuestCountDayFlagAndAgeWhateverTheLocale)
{
    // The row with ID 50 is added after the job has read rows 11 to 15. It must still be there at
    // the end, so the job may not simply empty the table after a confirmed send.
    server.setHandler([&](const auto&) {
        // A row queued while the request is under way is newer than anything sent.
        exec("insert into DIC_TARIFF_PLAN_TL_LOG (ID, TDP_ID, CATEG_ID, DATE_START, DATE_STOP) values "
             "(50, 9, 8441, '2026-05-01', '2026-05-02')");
        HttpServiceEmulator::Reply r;
        r.body = answer("OTA_HotelRateAmountNotifRS", true);
        r.contentType = "text/xml; charset=utf-8";
        return r;
    });
    // Priced for 3 adults, this row also serves the smaller counts and gives 1500.00 for 3, 2 and
    // 1 guests. Mask 62 is 2 + 4 + 8 + 16 + 32, Monday to Friday.
    price(11, 1, 0, 0, 0, 1500, 3, 0, 62);
    price(12, 1, 0, 0, 0, 1400, 2, 0, 62); // 2 guests are priced already
    // A child of 4 to 11 on an additional place: sent as an AdditionalGuestAmount of 99.50 with
    // that age range.
    price(13, 1, 1, 1, 1, 99.5, 0, 0, 62, 1, 4, 11);
    price(14, 1, 1, 0, 0, 700, 0, 0, 62);    // an adult on a base place adds nothing
    // A child on a base place, with no age range given: it goes out as a BaseByGuestAmt for ages 0
    // to 14. Mask 65 is 1 + 64.
    price(15, 2, 1, 0, 1, 250.25, 0, 0, 65); // the next plan: Sunday and Saturday
    const QLocale before;
    // German writes a decimal comma. Amounts formatted by the default locale would come out as
    // "1500,00", which is looked for below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool sent = TTravelLineDB::SendTarrifsPrices(*c);
    // Put back before the ASSERT, which leaves the test on failure and would leave the German
    // locale to the tests after it.
    QLocale::setDefault(before);
    ASSERT_TRUE(sent);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QByteArray& body = requests[0].body;
    EXPECT_EQ(all(body, "<BaseByGuestAmt AmountAfterTax=\"([^\"]*)\" NumberOfGuests=\"3\""), QStringList{"1500.00"});
    // The pattern wants NumberOfGuests right after the amount, so the child's price, which has
    // ages instead, is not among the matches. The 1400 of row 12 must not appear.
    EXPECT_EQ(all(body, "<BaseByGuestAmt AmountAfterTax=\"([^\"]*)\" NumberOfGuests"),
              (QStringList{"1500.00", "1500.00", "1500.00"}));
    EXPECT_EQ(all(body, "NumberOfGuests=\"(\\d+)\""), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(all(body, "<AdditionalGuestAmount ([^>]*?)\\s*/>"),
              QStringList{"AmountAfterTax=\"99.50\" MinAge=\"4\" MaxAge=\"11\" CurrencyCode=\"UAH\""});
    EXPECT_EQ(all(body, "<BaseByGuestAmt ([^>]*MinAge[^>]*?)\\s*/>"),
              QStringList{"AmountAfterTax=\"250.25\" MinAge=\"0\" MaxAge=\"14\" CurrencyCode=\"UAH\""});
    EXPECT_EQ(all(body, "RatePlanCode=\"([^\"]*)\""), (QStringList{"RP-1", "RP-2"}));
    // One flag per plan, in the order of the plans: bit 1 is set in 62 and clear in 65.
    EXPECT_EQ(all(body, "Mon=\"(\\d)\""), (QStringList{"1", "0"}));
    for (const char* day : {"Tue", "Weds", "Thur", "Fri"})
        EXPECT_EQ(all(body, (QByteArray(day) + "=\"(\\d)\"").constData()), (QStringList{"1", "0"})) << day;
    // The weekend is the other way round: bits 0 and 6 are set in 65 and clear in 62.
    EXPECT_EQ(all(body, "Sat=\"(\\d)\""), (QStringList{"0", "1"}));
    EXPECT_EQ(all(body, "Sun=\"(\\d)\""), (QStringList{"0", "1"}));
    EXPECT_TRUE(body.contains("CurrencyCode=\"UAH\"")) << body.constData();
    EXPECT_TRUE(body.contains("2026-05-01")) << body.constData();
    EXPECT_FALSE(body.contains("1500,00"));

    EXPECT_EQ(ids("DIC_TARIFF_PLAN_TL_LOG"), std::vector<qlonglong>{50});
    // The password went in the request, never into the logs of the exchange.
    EXPECT_TRUE(body.contains("S3cret-9140"));
    QDirIterator logs(m_db.dir() + QStringLiteral("/TravelLineLog"), QDir::Files);
    int logged = 0;
    while (logs.hasNext()) {
        QFile f(logs.next());
        // A log that can't be opened must fail the test, or the search for the password would pass
        // on empty content.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("S3cret-9140")) << f.fileName().toStdString();
        ++logged;
    }
    EXPECT_GE(logged, 2) << "the request and the answer are logged";
}

// Two ways for a send to fail: a reply with status 200 that holds an error, and one with status
// 500. Both must return false and leave the queue for another try.
TEST_F(ChannelManagerJobs, ARefusedOrUnansweredSendKeepsItsQueue)
{
    for (const bool reachable : {true, false}) {
        // The handler outlives the loop: it keeps its own copy of the case.
        server.setHandler([reachable](const auto&) {
            HttpServiceEmulator::Reply r;
            r.status = reachable ? 200 : 500;
            r.body = answer("OTA_HotelRateAmountNotifRS", false);
            r.contentType = "text/xml; charset=utf-8";
            return r;
        });
        // The rows of the first case are still queued, as they should be, and the same IDs are
        // inserted again.
        exec("delete from DIC_TARIFF_PLAN_TL_LOG");
        price(21, 1, 0, 0, 0, 1500, 1, 0, 127);
        price(22, 2, 0, 0, 0, 900, 1, 0, 127);
        EXPECT_FALSE(TTravelLineDB::SendTarrifsPrices(*c)) << reachable;
        EXPECT_EQ(ids("DIC_TARIFF_PLAN_TL_LOG"), (std::vector<qlonglong>{21, 22})) << reachable;
    }
    // A client made under a password scope takes that password without reading it.
    {
        // The braces limit the given password to this one send. Rows 21 and 22 are still queued,
        // so a request does go out, and it is refused as before because the last handler stays in
        // place.
        const TTravelLinePassScope scope(QStringLiteral("Given-9140"));
        EXPECT_FALSE(TTravelLineDB::SendTarrifsPrices(*c));
    }
    EXPECT_TRUE(server.requests().back().body.contains("Given-9140"));
    EXPECT_FALSE(server.requests().back().body.contains("S3cret-9140"));
    exec("delete from DIC_TARIFF_PLAN_TL_LOG");
    const auto before = server.requests().size();
    // The server would still answer with 500, so the true result shows that an empty queue counts
    // as done without a request.
    EXPECT_TRUE(TTravelLineDB::SendTarrifsPrices(*c));
    EXPECT_EQ(server.requests().size(), before) << "an empty queue sends nothing";
}

TEST_F(ChannelManagerJobs, TheReservationReportCarriesTheIdOfAnAcceptedAndTheCommentOfARefusedOne)
{
    // The handler holds this by reference, so changing it below changes the next reply without
    // setting a new handler.
    bool success = false;
    server.setHandler([&](const auto&) {
        HttpServiceEmulator::Reply r;
        r.body = answer("OTA_NotifReportRS", success);
        r.contentType = "text/xml; charset=utf-8";
        return r;
    });
    exec("insert into JOR_HT_RESERVATION_TL_LOG (ID, UNIQUEID, CREATEDATETIME, LASTMODIFYDATETIME, RESSTATUS, "
         "OK_CANCEL, RESID_VALUE, COMMENT_) values (31, 'U-31', '2026-04-01T10:00:00', '2026-04-01T10:00:00', "
         "'Book', 0, 9401, null)");
    // Refused, yet with a reservation id in the row. That is on purpose: the report must leave
    // 9402 out because of OK_CANCEL and not because the column is empty.
    exec("insert into JOR_HT_RESERVATION_TL_LOG (ID, UNIQUEID, CREATEDATETIME, LASTMODIFYDATETIME, RESSTATUS, "
         "OK_CANCEL, RESID_VALUE, COMMENT_) values (32, 'U-32', '2026-04-01T11:00:00', '2026-04-01T11:00:00', "
         "'Book', 1, 9402, 'no free rooms')");
    TTravelLineDB::SendReservResult(*c);
    // Both rows stay, the accepted and the refused one, since it is the report as a whole that was
    // turned down.
    EXPECT_EQ(ids("JOR_HT_RESERVATION_TL_LOG"), (std::vector<qlonglong>{31, 32})) << "kept after a refusal";

    success = true;
    TTravelLineDB::SendReservResult(*c);
    EXPECT_TRUE(ids("JOR_HT_RESERVATION_TL_LOG").empty());
    const auto requests = server.requests();
    // The first report was refused and the second confirmed; the second is the one taken apart
    // below.
    ASSERT_EQ(requests.size(), 2u);
    const QString body = QString::fromUtf8(requests[1].body);
    const int accepted = body.indexOf(QStringLiteral("ID=\"U-31\""));
    const int refused = body.indexOf(QStringLiteral("ID=\"U-32\""));
    ASSERT_GE(accepted, 0);
    // The rows go out in the order of their IDs. This also keeps the length passed to mid()
    // positive: a negative one would take the rest of the text, and the checks on the first part
    // would then cover both.
    ASSERT_GT(refused, accepted);
    // The text from one unique id to the next belongs to the first booking and the rest to the
    // second, so each check looks at one booking's part.
    const QString first = body.mid(accepted, refused - accepted);
    const QString second = body.mid(refused);
    EXPECT_TRUE(first.contains(QStringLiteral("ResID_Value=\"9401\""))) << first.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("ResID_Value"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("9402"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("no free rooms"))) << second.toStdString();
}

// Follows one stay from the queue to the request and back, with the stay being changed while each
// request is under way. The send must remove what it read and leave what came later.
TEST_F(ChannelManagerJobs, FreeRoomsOfTheQueuedNightsGoOutAndOnlyTheSentQueueRowsAreDeleted)
{
    // Two rooms of a category the channel manager sells; one of them taken for two nights.
    exec("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (9140, 'CM', 2, 0, 0, "
         "0)");
    exec("insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (9140, 'STD-9140', 1)");
    exec("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, CATEG_ID) values (9140, 0, '914', 9140)");
    exec("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, CATEG_ID) values (9141, 0, '915', 9140)");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9140, 'Гість 9140', 'Гість')");
    exec("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID) values "
         "(9140, 0, 'T-9140', '2026-06-01 10:00:00', 9140, 2, 9140)");
    exec("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, CNT_ADULT) values "
         "(9140, 9140, 1, 9140, 9140, 1, 1)");
    // From 10 June 14:00 to 12 June 12:00 the room is taken for two nights, the 10th and the 11th.
    exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values "
         "(9140, 9140, 9140, '2026-06-10 14:00:00', '2026-06-12 12:00:00', 0)");
    // The test itself writes nothing to this table: storing the stay above is what queued the row.
    // Its ID is kept to tell it from rows queued later.
    const auto queued = ids("JOR_HT_RESERVATION_TL_LOG2");
    ASSERT_EQ(queued.size(), 1u) << "the stay queues its nights";

    bool success = false;
    // Every request makes the stay a day longer, so a newer queue row appears between the reading
    // of the queue and the reply.
    server.setHandler([&](const auto&) {
        // A change made while the request is under way is queued after what was read.
        exec("update JOR_HT_ACCOM set DATE_STOP = DATE_STOP + 1 where ID = 9140");
        HttpServiceEmulator::Reply r;
        r.body = answer("OTA_HotelAvailNotifRS", success);
        r.contentType = "text/xml; charset=utf-8";
        return r;
    });
    EXPECT_FALSE(TTravelLineDB::SendAvailables(*c, 1));
    // The oldest row is compared and not the whole list, because the handler's change has added
    // newer ones.
    EXPECT_EQ(ids("JOR_HT_RESERVATION_TL_LOG2").front(), queued.front()) << "a refused send keeps the queue";

    // Back to the two nights: the queue holds only what the stay first queued.
    exec("update JOR_HT_ACCOM set DATE_STOP = '2026-06-12 12:00:00' where ID = 9140");
    // Must come after the update, since changing a stay queues rows too. What remains is the one
    // row from the start, so the second send begins as the first did.
    exec("delete from JOR_HT_RESERVATION_TL_LOG2 where ID > :ID", {QVariant::fromValue<qlonglong>(queued.front())});
    success = true;
    EXPECT_TRUE(TTravelLineDB::SendAvailables(*c, 1));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const QByteArray& body = requests[1].body;
    // Two rooms less the one taken leave 1 for each night. The third night, added by the handler
    // during this request, is not in it.
    EXPECT_EQ(all(body, "BookingLimit=\"(\\d+)\""), (QStringList{"1", "1"})) << body.constData();
    // Nights and not days: the 12th, on which the guest leaves, is not reported.
    EXPECT_EQ(all(body, "Start=\"([^\"]*)\""), (QStringList{"2026-06-10", "2026-06-11"}));
    EXPECT_EQ(all(body, "InvTypeCode=\"([^\"]*)\""), (QStringList{"STD-9140", "STD-9140"}));
    const auto left = ids("JOR_HT_RESERVATION_TL_LOG2");
    ASSERT_FALSE(left.empty()) << "the change made during the send stays queued";
    // The oldest row left is newer than the one that was sent, so the sent one is gone.
    EXPECT_GT(left.front(), queued.front());
}

// Starts from the tariff plan itself, where the price test puts rows straight into the queue: a
// stored procedure fills the queue and the job sends it.
TEST_F(ChannelManagerJobs, APlanOfMondayAndFridayIsQueuedInTheSendersWeekdayLayoutAndSentByGuestCount)
{
    server.setHandler([&](const auto&) {
        HttpServiceEmulator::Reply r;
        r.body = answer("OTA_HotelRateAmountNotifRS", true);
        r.contentType = "text/xml; charset=utf-8";
        return r;
    });
    exec("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (9142, 'CM', 3, 0, 0, "
         "0)");
    exec("insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (9142, 'LUX-9142', 1)");
    exec("insert into DIC_TARIFF_PLAN_TL (ID, RATEPLANCODE, NAME) values (9142, 'BAR', 'Best rate')");
    // The plan counts its weekdays from Monday at bit 0, so 17 is 1 + 16, Monday and Friday. The
    // queue has them one bit higher, 2 + 32 = 34, which is checked below.
    exec("insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID, TL_TARIF_ID) values "
         "(9142, 0, current_date, 17, 1, 9142)");
    exec("insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (9142, 9142, 9142)");
    exec(
        "insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, CNT_ADULT, PRICE) values (91421, 9142, 0, 1, 1000)");
    // There is a price for 1 guest and for 3 but none for 2. The gap is filled from the higher
    // count, so two guests are sent with 1500.00.
    exec(
        "insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, CNT_ADULT, PRICE) values (91423, 9142, 0, 3, 1500)");
    // A copied price row takes the short-stay prices and surcharges of its original.
    exec("insert into DIC_TARIFF_PLAN_SHORT (ID, HD_ID, HOURS, PRICE) values (9142, 91423, 3, 400)");
    exec("insert into DIC_HOTEL_SURCHARGE (ID, HD_ID, HOURS, PRICE, IS_APPLY_SALE) values (9142, 91423, 2, 150, 0)");
    exec("insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, PRICE, "
         "ADDITIONAL_KID_AGE_FROM, ADDITIONAL_KID_AGE_TO) values (91424, 9142, 1, 1, 1, 300, 3, 9)");
    // The first argument is the row copied from and the second the row copied to, which must exist
    // already: the call with 99999 further down raises.
    exec("execute procedure Z$COPY_TARIFF_PLAN_DT1(91423, 91424)");
    EXPECT_EQ(exec("select HOURS, PRICE from DIC_TARIFF_PLAN_SHORT where HD_ID = 91424").size(), 1u);
    const auto surcharge = exec("select HOURS, PRICE, IS_APPLY_SALE from DIC_HOTEL_SURCHARGE where HD_ID = 91424");
    ASSERT_EQ(surcharge.size(), 1u);
    EXPECT_EQ(surcharge[0][2].toInt(), 0);
    EXPECT_ANY_THROW(exec("execute procedure Z$COPY_TARIFF_PLAN_DT1(91423, 99999)"));

    exec("execute procedure TRAVEL_LINE_GET_TARIFF_PRICES");
    // With "distinct", a single row in the result means that all queued prices share the weekday
    // mask, start date and codes.
    const auto queued = exec("select distinct DAYS_OF_WEEK, DATE_START = current_date, RATEPLANCODE, ROOMTYPECODE "
                             "from DIC_TARIFF_PLAN_TL_LOG");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0][0].toInt(), 2 + 32) << "Monday is bit 1 and Friday bit 5 in the queue";
    EXPECT_TRUE(queued[0][1].toBool());

    ASSERT_TRUE(TTravelLineDB::SendTarrifsPrices(*c));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QByteArray& body = requests[0].body;
    EXPECT_EQ(all(body, "<BaseByGuestAmt AmountAfterTax=\"([^\"]*)\" NumberOfGuests=\"1\""), QStringList{"1000.00"});
    // Matches 2 or 3 guests, so both amounts made from the price for three are expected.
    EXPECT_EQ(all(body, "<BaseByGuestAmt AmountAfterTax=\"([^\"]*)\" NumberOfGuests=\"[23]\""),
              (QStringList{"1500.00", "1500.00"}));
    EXPECT_EQ(all(body, "<AdditionalGuestAmount AmountAfterTax=\"300.00\" MinAge=\"(\\d+)\""), QStringList{"3"});
    for (const auto& [day, flag] : std::vector<std::pair<const char*, const char*>>{
             {"Mon", "1"}, {"Tue", "0"}, {"Weds", "0"}, {"Thur", "0"}, {"Fri", "1"}, {"Sat", "0"}, {"Sun", "0"}})
        EXPECT_EQ(all(body, (QByteArray(day) + "=\"(\\d)\"").constData()), QStringList{flag}) << day;
    EXPECT_TRUE(ids("DIC_TARIFF_PLAN_TL_LOG").empty());
}

// Runs the category import twice against the same reply, then the tariff import, then a failing
// one. The report's callbacks record what a user would be told.
TEST_F(ChannelManagerJobs, TheFirstCategoryImportCreatesItsGroupAndTheSecondReusesIt)
{
    bool reachable = true;
    server.setHandler([&](const auto&) {
        HttpServiceEmulator::Reply r;
        r.status = reachable ? 200 : 503;
        // One reply serves both imports: it holds two room types for LoadCategories and one rate
        // plan for LoadTarrifs, hence the counts 2 and 1 below. The second room type comes without
        // an occupancy.
        r.body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                 "<OTA_HotelAvailRS xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.15\"><Success/>"
                 "<RoomStays><RoomStay><RoomTypes>"
                 "<RoomType RoomTypeCode=\"STD\" RoomType=\"Room\"><RoomDescription Name=\"Стандарт\"/>"
                 "<Occupancy MinOccupancy=\"1\" MaxOccupancy=\"2\"/>"
                 "<Amenities><Amenity RoomAmenity=\"91\" Quantity=\"1\">Rooms</Amenity></Amenities></RoomType>"
                 "<RoomType RoomTypeCode=\"LUX\" RoomType=\"Suite\"><RoomDescription Name=\"Люкс\"/></RoomType>"
                 "</RoomTypes><RatePlans><RatePlan RatePlanCode=\"BAR\" InvBlockCode=\"B1\">"
                 "<Description Name=\"Кращий тариф\"/></RatePlan></RatePlans></RoomStay></RoomStays>"
                 "</OTA_HotelAvailRS></soap:Body></soap:Envelope>";
        r.contentType = "text/xml; charset=utf-8";
        return r;
    });
    QStringList infos, errors;
    int reread = 0;
    TTravelLineReport report;
    // Returns the key itself in angle brackets, so the checks see which message was asked for and
    // don't depend on its wording.
    report.Message = [](const QString& key) { return QStringLiteral("<%1>").arg(key); };
    report.Information = [&](const QString& t) { infos << t; };
    report.Error = [&](const QString& t) { errors << t; };
    report.GlobalOptionsChanged = [&] { ++reread; };

    ASSERT_TRUE(TTravelLineDB::LoadCategories(*c, report));
    ASSERT_EQ(infos.size(), 1);
    // The second line of the text appears because this import had to create the group.
    EXPECT_EQ(infos[0], QStringLiteral("<tlimportedcnt> 2.\n<tlwascreatedgrp> TravelLine"));
    EXPECT_EQ(reread, 1);
    // The import keeps the group's ID in the global options, which is why the options were
    // reported as changed. The second import finds the group through it.
    const QVariant group = exec("select TRAVEL_LINE_CATEGORY_GRP from CFG_GLOBAL_OPTIONS").front()[0];
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(exec("select NAME from DIC_ROOM_CAT_GRP where ID = :ID", {group}).front()[0].toString(),
              QStringLiteral("TravelLine"));

    ASSERT_TRUE(TTravelLineDB::LoadCategories(*c, report));
    EXPECT_EQ(infos.last(), QStringLiteral("<tlimportedcnt> 2."));
    // Still 1: with the group in place the options are left alone and no second notice is given.
    EXPECT_EQ(reread, 1);
    EXPECT_EQ(exec("select count(*) from DIC_ROOM_CAT_GRP where NAME = 'TravelLine'").front()[0].toInt(), 1);
    // Descending order puts STD before LUX, so the first row is the room type that has an
    // occupancy in the reply. Its maximum of 2 becomes MAX_BASE.
    const auto cats = exec(
        "select c.NAME, c.GRP_ID, c.MAX_BASE, c.MAX_ADD from DIC_ROOM_CAT c "
        "join DIC_ROOM_CAT_TL t on t.ID = c.ID where t.ROOMTYPECODE in ('STD', 'LUX') order by t.ROOMTYPECODE desc");
    ASSERT_EQ(cats.size(), 2u) << "the second import finds its categories again";
    EXPECT_EQ(cats[0][0].toString(), QStringLiteral("Стандарт"));
    EXPECT_EQ(cats[0][1], group);
    EXPECT_EQ(cats[0][2].toInt(), 2);

    ASSERT_TRUE(TTravelLineDB::LoadTarrifs(*c, report));
    EXPECT_EQ(infos.last(), QStringLiteral("<tlimportedcnt> 1."));
    EXPECT_EQ(
        exec("select NAME, INVBLOCKCODE from DIC_TARIFF_PLAN_TL where RATEPLANCODE = 'BAR'").front()[0].toString(),
        QStringLiteral("Кращий тариф"));

    // The body stays the same and well formed; status 503 alone has to make the import fail.
    reachable = false;
    EXPECT_FALSE(TTravelLineDB::LoadCategories(*c, report));
    // The failure is reported once through Error, with the message key in front of the details,
    // besides the false result.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("<tlimporterr> "))) << errors[0].toStdString();
}
