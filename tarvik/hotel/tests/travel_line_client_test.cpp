/*
 * Runs the channel manager client against an HTTPS server on the loopback address and checks what
 * it sends, what it makes of the answers and what it writes to its log folder. The fixture gives
 * each test its own server, temporary folder and client, then points the process-wide trust file
 * and host at that server. A test sets the server's handler first, calls the client, and then
 * reads the recorded requests, the error outcome, LastError() and the log files.
 */
#include "tarvik/hotel/travel_line_client.h"

#include "tarvik/integrations/http_client.h"
#include "test/emulators/http_service/http_service_emulator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace tarvik::hotel;
using tarvik::emulators::HttpServiceEmulator;

namespace {

// Tests also give this answer to the other messages, though its root element belongs to
// HotelAvailNotifRQ; those calls are expected to succeed all the same.
const QByteArray kSuccess =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<OTA_HotelAvailNotifRS xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.15\"><Success/>"
    "</OTA_HotelAvailNotifRS></soap:Body></soap:Envelope>";

HttpServiceEmulator::Reply xml(const QByteArray& body, int status = 200)
{
    HttpServiceEmulator::Reply r;
    r.status = status;
    r.body = body;
    r.contentType = "text/xml; charset=utf-8";
    return r;
}

// The host is set after the client member is built, and tests change it again later, so the client
// has to look it up at the time of a call.
class ChannelManagerClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trust file is a setting outside the fixture, so TearDown clears it; otherwise a
        // later test would go on trusting this server's authority.
        tarvik::integrations::setHttpsTrustFile(server.caFile());
        SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    }
    void TearDown() override { tarvik::integrations::setHttpsTrustFile(QString()); }

    // Names come back sorted, and a log folder that does not exist gives an empty list, so a test
    // can count files before anything was logged.
    QStringList logs(const QString& pattern) const
    {
        return QDir(dir.filePath(QStringLiteral("TravelLineLog"))).entryList({pattern}, QDir::Files, QDir::Name);
    }
    QByteArray logText(const QString& name) const
    {
        QFile f(dir.filePath(QStringLiteral("TravelLineLog/") + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The action names /Api/TLConnect/ and the message, while the request itself is posted to
    // /Api/TLConnect.svc.
    QByteArray action(const char* name) const
    {
        return "https://127.0.0.1:" + QByteArray::number(server.port()) + "/Api/TLConnect/" + name;
    }

    // Declared before the client because members are built in this order and the client takes
    // dir.path() in its initializer.
    QTemporaryDir dir;
    HttpServiceEmulator server;
    TTravelLine client{QStringLiteral("H-77"), QStringLiteral("desk"), QStringLiteral("Pa55-wörd"), dir.path()};
};

} // namespace

TEST_F(ChannelManagerClient, PostsTheRequestWithItsSoapActionAndLogsBothWithThePasswordMasked)
{
    server.setHandler([](const auto&) { return xml(kSuccess); });
    THotelAvailNotifRQ data;
    data.StatusMessages.emplace_back("2", "2025-03-01", "2025-03-02", "STD");
    // Starts from a value the call is not expected to give, so erNoError below proves that the
    // call wrote it.
    TTravelLineErrorType error = TTravelLineErrorType::erUnknown;
    EXPECT_TRUE(client.HotelAvailNotifRQ(data, error));
    EXPECT_EQ(error, TTravelLineErrorType::erNoError);
    EXPECT_TRUE(client.LastError().isEmpty());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/Api/TLConnect.svc");
    EXPECT_EQ(requests[0].headers.value("soapaction"), action("HotelAvailNotifRQ"));
    EXPECT_EQ(requests[0].headers.value("content-type"), "text/xml; UTF-8");
    // The body on the wire equals the builder's output with the real password; only the logged
    // copy is masked.
    EXPECT_EQ(requests[0].body, TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ(
                                    QStringLiteral("desk"), QStringLiteral("Pa55-wörd"), QStringLiteral("H-77"), data));

    const QStringList asked = logs(QStringLiteral("*_Asking_HotelAvailNotifRQ.xml"));
    const QStringList answered = logs(QStringLiteral("*_Answer_HotelAvailNotifRQ.xml"));
    ASSERT_EQ(asked.size(), 1);
    ASSERT_EQ(answered.size(), 1);
    // yyyymmdd_hhnnsszzz_
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d{9}_Asking_")).match(asked[0]).hasMatch()) << asked[0].toStdString();
    const QByteArray copy = logText(asked[0]);
    EXPECT_FALSE(copy.contains(QStringLiteral("Pa55-wörd").toUtf8())) << copy.constData();
    // The mask has eight stars while the password has nine characters, so the log does not follow
    // its length.
    EXPECT_TRUE(copy.contains("Password=\"********\""));
    EXPECT_TRUE(copy.contains("InvTypeCode=\"STD\""));
    EXPECT_EQ(logText(answered[0]), kSuccess);
    EXPECT_TRUE(logs(QStringLiteral("*_error.log")).isEmpty());
}

TEST_F(ChannelManagerClient, EveryMessageTravelsWithItsOwnSoapAction)
{
    server.setHandler([](const auto&) { return xml(kSuccess); });
    TTravelLineErrorType e{};
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"HotelAvailRQ", [&] { return client.HotelAvailRQ(e) != nullptr; }},
        {"HotelAvailNotifRQ", [&] { return client.StartStopSale(QStringLiteral("STD"), true, e); }},
        {"HotelRateAmountNotifRQ", [&] { return client.HotelRateAmountNotifRQ({}, e); }},
        {"HotelReadReservationRQ", [&] { return client.HotelReadReservationRQ(e) != nullptr; }},
        {"NotifReportRQRequest", [&] { return client.NotifReportRQRequest({}, e); }},
        // A refusal travels like the delivery report.
        {"NotifReportRQRequest", [&] { return client.CancelRQ({"TL-1", "full", "", ""}, e); }},
    };
    // One more request per call is expected, so the last one recorded belongs to the call just
    // made and a second post would be noticed.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_TRUE(calls[i].second()) << calls[i].first;
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), i + 1);
        EXPECT_EQ(requests.back().headers.value("soapaction"), action(calls[i].first));
    }
    EXPECT_TRUE(server.requests()[5].body.contains("ResStatus=\"Requestdenied\""));
}

TEST_F(ChannelManagerClient, AnswersWithoutSuccessOrXmlAndErrorStatusesGiveTheirOutcomes)
{
    // errorLogged is true just for the 500 answer. Its body holds a Success element as well, so
    // the case shows that the status decides before the content does.
    const struct {
        HttpServiceEmulator::Reply reply;
        TTravelLineErrorType expected;
        bool errorLogged;
    } cases[] = {
        {xml("<soap:Envelope xmlns:soap='s'><soap:Body><OTA_HotelAvailNotifRS><Errors><Error Code='321'>no</Error>"
             "</Errors></OTA_HotelAvailNotifRS></soap:Body></soap:Envelope>"),
         TTravelLineErrorType::erResponceError, false},
        {xml("<html><body>Bad gateway"), TTravelLineErrorType::erWrongResponceXMLStructure, false},
        {xml("<soap:Envelope xmlns:soap='s'><soap:Body><soap:Fault><faultstring>Success</faultstring>"
             "<detail><Success/></detail></soap:Fault></soap:Body></soap:Envelope>",
             500),
         TTravelLineErrorType::erNoResponce, true},
        {xml("", 200), TTravelLineErrorType::erNoResponce, false},
        {[] {
             HttpServiceEmulator::Reply r;
             r.drop = true;
             return r;
         }(),
         TTravelLineErrorType::erNoResponce, false},
    };
    for (const auto& c : cases) {
        // Clearing the folder makes the counts below those of this case alone, and the client has
        // to create the folder again.
        QDir(dir.filePath(QStringLiteral("TravelLineLog"))).removeRecursively();
        server.setHandler([&](const auto&) { return c.reply; });
        TTravelLineErrorType error = TTravelLineErrorType::erUnknown;
        EXPECT_FALSE(client.HotelAvailNotifRQ({}, error)) << c.reply.body.constData();
        EXPECT_EQ(error, c.expected) << c.reply.body.constData();
        EXPECT_EQ(logs(QStringLiteral("*_error.log")).size(), c.errorLogged ? 1 : 0) << c.reply.body.constData();
        EXPECT_EQ(client.LastError().isEmpty(), !c.errorLogged);
        EXPECT_EQ(logs(QStringLiteral("*_Answer_HotelAvailNotifRQ.xml")).size(), 1) << "the answer is logged, empty too";
    }
    // After a failed post a clean one leaves no last error.
    server.setHandler([](const auto&) { return xml("", 500); });
    TTravelLineErrorType error{};
    EXPECT_FALSE(client.NotifReportRQRequest({}, error));
    EXPECT_FALSE(client.LastError().isEmpty());
    server.setHandler([](const auto&) { return xml(kSuccess); });
    EXPECT_TRUE(client.NotifReportRQRequest({}, error));
    EXPECT_TRUE(client.LastError().isEmpty());
}

TEST_F(ChannelManagerClient, DecodesTheRoomTypesAndTheBookingsItAskedFor)
{
    server.setHandler([](const HttpServiceEmulator::Request& r) {
        // Requests are told apart by the SOAPAction header, since all messages go to one address.
        // The envelopes here use another prefix and namespace than kSuccess, and decoding must not
        // depend on either.
        if (r.headers.value("soapaction").endsWith("/HotelAvailRQ"))
            return xml("<s:Envelope xmlns:s='e'><s:Body><OTA_HotelAvailRS><Success/><RoomStays><RoomStay><RoomTypes>"
                       "<RoomType RoomTypeCode='STD' RoomType='Room'/></RoomTypes></RoomStay></RoomStays>"
                       "</OTA_HotelAvailRS></s:Body></s:Envelope>");
        return xml("<s:Envelope xmlns:s='e'><s:Body><OTA_ResRetrieveRS><Success/><ReservationsList>"
                   "<HotelReservation ResStatus='Book'><UniqueID ID='TL-5' ID_Context='TL'/></HotelReservation>"
                   "</ReservationsList></OTA_ResRetrieveRS></s:Body></s:Envelope>");
    });
    TTravelLineErrorType error{};
    const auto avail = client.HotelAvailRQ(error);
    ASSERT_TRUE(avail);
    ASSERT_EQ(avail->RoomStays.size(), 1u);
    EXPECT_EQ(avail->RoomStays[0].RoomTypes.at(0).RoomTypeCode, "STD");
    const auto bookings = client.HotelReadReservationRQ(error);
    ASSERT_TRUE(bookings);
    ASSERT_EQ(bookings->HotelReservationList.size(), 1u);
    EXPECT_EQ(bookings->HotelReservationList[0].UniqueID, "TL-5");
    EXPECT_TRUE(server.requests().back().body.contains("SelectionType=\"Undelivered\""));
}

TEST_F(ChannelManagerClient, ACertificateOfAnotherAuthorityOrForAnotherHostIsRefused)
{
    server.setHandler([](const auto&) { return xml(kSuccess); });
    // The trust file still names the fixture server's authority, so this server's certificate
    // cannot be verified.
    HttpServiceEmulator stranger;
    stranger.setHandler([](const auto&) { return xml(kSuccess); });
    SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(stranger.port()));
    TTravelLineErrorType error{};
    EXPECT_FALSE(client.HotelAvailNotifRQ({}, error));
    EXPECT_EQ(error, TTravelLineErrorType::erNoResponce);
    // No request recorded means the connection was refused during the handshake, before the body
    // with the login and password was sent.
    EXPECT_TRUE(stranger.requests().empty());
    EXPECT_FALSE(client.LastError().isEmpty());

    HttpServiceEmulator elsewhere("DNS:elsewhere.test");
    elsewhere.setHandler([](const auto&) { return xml(kSuccess); });
    // Now the authority is the trusted one, which leaves the host name as the only ground for
    // refusal: the certificate is for elsewhere.test and the client connects to 127.0.0.1.
    tarvik::integrations::setHttpsTrustFile(elsewhere.caFile());
    SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(elsewhere.port()));
    EXPECT_FALSE(client.HotelAvailNotifRQ({}, error));
    EXPECT_EQ(error, TTravelLineErrorType::erNoResponce);
    EXPECT_TRUE(elsewhere.requests().empty());
    EXPECT_FALSE(client.LastError().isEmpty());
}

TEST_F(ChannelManagerClient, ASilentServerIsGivenUpAfterTheTimeOut)
{
    server.setHandler([](const auto&) {
        HttpServiceEmulator::Reply r;
        r.silent = true;
        return r;
    });
    TTravelLineErrorType error{};
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.HotelAvailNotifRQ({}, error));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(error, TTravelLineErrorType::erNoResponce);
    // The server did receive the request, so the wait was for the answer and not for the
    // connection, and the client did not post again.
    EXPECT_EQ(server.requests().size(), 1u);
    // The set time-out is 10 s; the call must come back once it ran out, not hang.
    EXPECT_GE(took, std::chrono::seconds(9));
    // The bounds are loose on purpose of timing: 9 s allows for a timer that fires slightly early,
    // 40 s for a slow machine.
    EXPECT_LT(took, std::chrono::seconds(40));
    // A time-out leaves an error log, unlike the dropped connection among the cases above, which
    // has the same outcome without one.
    EXPECT_EQ(logs(QStringLiteral("*_error.log")).size(), 1);
}

TEST_F(ChannelManagerClient, ALogFolderThatCannotBeMadeRaises)
{
    // A plain file stands where the client's base folder should be, so no folder can be created
    // under it, whatever rights the test runs with.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TTravelLine blocked(QStringLiteral("H-77"), QStringLiteral("desk"), QStringLiteral("x"),
                        dir.filePath(QStringLiteral("blocked")));
    server.setHandler([](const auto&) { return xml(kSuccess); });
    TTravelLineErrorType error{};
    EXPECT_THROW(blocked.HotelAvailNotifRQ({}, error), std::runtime_error);
    // The server would have answered with success, so the empty list shows that the log folder is
    // prepared before anything is posted.
    EXPECT_TRUE(server.requests().empty());
}
