// Loyalty service A through the dispatcher, against an HTTPS emulator whose certificate a
// test authority signed; a database built from db/.
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uLoyalSystems.h"
#include "tarvik/integrations/uUpLoyal.h"

using namespace tarvik;
using namespace tarvik::integrations;
using namespace tarvik::test;
using Emu = emulators::HttpServiceEmulator;

namespace {

// Runs the loyalty calls against one HTTPS emulator per test. A test sets the reply with answer(),
// calls the dispatcher and then compares the result, the database rows and the requests the
// emulator recorded.
class LoyaltyA : public IntegrationsFixture {
protected:
    Emu service;
    void SetUp() override
    {
        // The base set-up comes first, because option() writes through the option manager created
        // there.
        IntegrationsFixture::SetUp();
        setHttpsTrustFile(service.caFile());
        // Mode 2 routes the calls to the service tested here; the last test shows that modes 0 and
        // 1 send nothing.
        option("KK_USE", 2);
        option("UP_LOYAL_URL", service.baseUrl());
        option("UP_LOYAL_TOKEN", QStringLiteral("t0ken-secret"));
    }
    void answer(int status, const QByteArray& body)
    {
        // Status and body are captured by value, since the handler is called after this method has
        // returned. It gives the same reply to each request until the next answer().
        service.setHandler([status, body](const Emu::Request&) { return Emu::Reply{status, body}; });
    }
};

TEST_F(LoyaltyA, AConsumerIsDecodedAndLinkedToANewClientUnderItsCodeName)
{
    // The service writes one blank after each colon and escapes letters beyond ASCII.
    answer(200, "{\"id\": 4711, \"first_name\": \"\\u0406van Ko\", \"last_name\": \"Petro\", "
                "\"patronymic\": \"Stepan\", \"balance\": \"150,50\"}");
    // The outputs start at values a successful call must replace, so an untouched bonus or code
    // would fail the checks below.
    Money bonus = Money::fromRaw(-1);
    std::int64_t client = 0;
    int code = -1;
    QString result;
    ASSERT_TRUE(
        TLoyalSystems::GetClientInfoAndCreate(QStringLiteral("PASS-9981"), bonus, client, code, result, nullptr, false))
        << result.toStdString();
    // The service's "150,50" has a comma; in ten-thousandths it is 1505000.
    EXPECT_EQ(bonus, Money::fromRaw(1505000));
    EXPECT_EQ(code, 0);
    ASSERT_GT(client, 0);
    // The first name is the surname here, and a blank inside a name is dropped.
    const QVariantList row = db.firstRow(
        QStringLiteral("select CODE_NAME, SURNAME, NAME, SEC_NAME from DIC_CLIENT where ID = :ID"), {id(client)});
    // The code name is the surname with its blank dropped, then the initials of the two other
    // names: Petro and Stepan give "P.S.".
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("ІvanKo P.S."));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("ІvanKo"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("Petro"));
    // The link row is found by the service's own id, 4711, and remembers the pass that was looked
    // up.
    EXPECT_EQ(value("select LAST_PASS from DIC_CLIENT_UP_LOYAL where UP_LOYAL_ID = '4711'").toString(),
              QStringLiteral("PASS-9981"));
    EXPECT_TRUE(TLoyalSystems::IsClientLoyal(client));
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/api/v1/rs/consumers/?token=t0ken-secret&format=json&consumer_uid=PASS-9981");

    // A second lookup of the same consumer links the same client.
    std::int64_t again = 0;
    // The pass differs but the reply still carries id 4711, so the link must be found by that id
    // and no second client or link row appears.
    ASSERT_TRUE(
        TLoyalSystems::GetClientInfoAndCreate(QStringLiteral("PASS-0002"), bonus, again, code, result, nullptr, false));
    EXPECT_EQ(again, client);
    EXPECT_EQ(value("select count(*) from DIC_CLIENT_UP_LOYAL").toInt(), 1);
}

TEST_F(LoyaltyA, FailedLookupsTranslateARefusalAndKeepOtherAnswers)
{
    struct Case {
        int status;
        QByteArray body;
        const char* key; // nullptr: the answer as it stands
    };
    // Status 420 stands for a refusal whose body selects a message key; the 500 reply has no key
    // and its body must come back as it is.
    const Case cases[] = {
        {420, "2", "uployaluiderr"}, {420, "token 1", "uployaltokenerr"}, {500, "server down", nullptr}};
    for (const Case& c : cases) {
        answer(c.status, c.body);
        Money bonus;
        std::int64_t client = 0;
        int code = 0;
        QString result;
        EXPECT_FALSE(
            TLoyalSystems::GetClientInfoAndCreate(QStringLiteral("X"), bonus, client, code, result, nullptr, false));
        EXPECT_EQ(code, c.status);
        EXPECT_EQ(result, c.key ? text(c.key) : QString::fromUtf8(c.body)) << c.body.constData();
    }
    // No failed lookup may leave a link row behind.
    EXPECT_EQ(value("select count(*) from DIC_CLIENT_UP_LOYAL").toInt(), 0);
}

TEST_F(LoyaltyA, AServerWhoseCertificateNoTrustedAuthoritySignedIsRefused)
{
    answer(200, "{\"id\": 1, \"balance\": \"1\"}");
    // Takes back the trust file given in SetUp, so the emulator's certificate no longer leads to a
    // trusted authority. It must happen before the call that connects.
    setHttpsTrustFile(QString());
    Money bonus;
    std::int64_t client = 0;
    int code = 0;
    QString result;
    EXPECT_FALSE(
        TLoyalSystems::GetClientInfoAndCreate(QStringLiteral("X"), bonus, client, code, result, nullptr, false));
    EXPECT_TRUE(result.startsWith(text("uployalconnecterr1"))) << result.toStdString();
    // The connection ends before a request is sent, so the token in the address does not reach the
    // server.
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(LoyaltyA, TheClosedChequeGoesOutByteForByte)
{
    answer(200, "{\"status\": \"ok\"}");
    // The lines add up to 2 x 15.50 + 40 = 71.00; the call below passes 61.00 to pay and 10.00 in
    // bonus money.
    cheque(8001, QStringLiteral("A-17"),
           {{31, QStringLiteral("Tea \"green\""), 2, 15.5}, {32, QStringLiteral("Cake"), 1, 40}});
    // A cheque without lines, sent without an employee, shows that "offers" and "sm_full_name" are
    // left out of the body rather than sent empty.
    cheque(8002, QStringLiteral("A-18"), {});
    struct Case {
        std::int64_t cheque;
        QString employee;
        QByteArray body;
    };
    // The bodies are compared as bytes, so member order, blanks and the two decimals matter as
    // well as the escapes for the quote, slash and line feed.
    const Case cases[] = {
        {8001, QStringLiteral("Ann \"B\"/\n"),
         "{\"consumer_uid\": \"PASS-1\", \"date_closed\": \"27.12.2026 18:05\", \"visible_number\": \"A-17\", "
         "\"price\": 61.00, \"price_in_bonus_money\": 10.00, \"sm_full_name\": \"Ann \\\"B\\\"\\/\\n\", "
         "\"offers\": [{\"id\": \"31\", \"name\": \"Tea \\\"green\\\"\", \"count\": 2.00, \"price\": 15.50},"
         "{\"id\": \"32\", \"name\": \"Cake\", \"count\": 1.00, \"price\": 40.00}]}"},
        {8002, QString(),
         "{\"consumer_uid\": \"PASS-1\", \"date_closed\": \"27.12.2026 18:05\", \"visible_number\": \"A-18\", "
         "\"price\": 61.00, \"price_in_bonus_money\": 10.00}"},
    };
    for (const Case& c : cases) {
        int code = -1;
        QString result;
        ASSERT_TRUE(TLoyalSystems::SendClientInfo(
            c.cheque, QStringLiteral("PASS-1"), QDateTime(QDate(2026, 12, 27), QTime(18, 5)), Money::fromRaw(610000),
            Money::fromRaw(100000), c.cheque == 8001 ? "A-17" : "A-18", code, result, c.employee, nullptr, false));
        const auto sent = service.requests();
        // The emulator keeps the requests of both rounds, so the newest one is at the back.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().body, c.body);
        EXPECT_EQ(sent.back().target, "/api/v1/rs/orders/?token=t0ken-secret");
        EXPECT_EQ(sent.back().headers.value("content-type"), "application/json");
    }
}

TEST_F(LoyaltyA, ModesWithoutAServiceAnswerSuccessAndSendNothing)
{
    for (int mode : {0, 1}) {
        option("KK_USE", mode);
        // Bonus 7 and client 5 are markers: success in these modes must leave the caller's values
        // as they were.
        Money bonus = Money::fromRaw(7);
        std::int64_t client = 5;
        int code = 0;
        QString result;
        EXPECT_TRUE(
            TLoyalSystems::GetClientInfoAndCreate(QStringLiteral("X"), bonus, client, code, result, nullptr, true));
        EXPECT_TRUE(TLoyalSystems::SendClientInfo(1, QStringLiteral("X"), QDateTime::currentDateTime(), Money(),
                                                  Money(), QStringLiteral("1"), code, result, QString(), nullptr,
                                                  true));
        EXPECT_EQ(bonus, Money::fromRaw(7));
        EXPECT_EQ(client, 5);
        EXPECT_FALSE(TLoyalSystems::IsClientLoyal(5));
    }
    EXPECT_TRUE(service.requests().empty());
}

} // namespace
