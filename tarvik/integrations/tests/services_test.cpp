// Loyalty service B, the loyalty-card service and the SMS gateway against emulators on
// 127.0.0.1; a database built from db/.
#include "common/options/scramble_password.h"
#include "common/util/text.h"
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uCoolCard.h"
#include "tarvik/integrations/uSMSService.h"
#include "tarvik/integrations/uUDS_GAME.h"
#include "test/support/modal.h"

#include "common/fbexception/fbexception.h"

#include <QLocale>

using namespace tarvik;
using namespace tarvik::integrations;
using namespace tarvik::test;
using Emu = emulators::HttpServiceEmulator;

namespace {

class Services : public IntegrationsFixture {
protected:
    Emu https;
    Emu http{false};
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        setHttpsTrustFile(https.caFile());
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        IntegrationsFixture::TearDown();
    }
    static void answer(Emu& e, int status, const QByteArray& body)
    {
        e.setHandler([status, body](const Emu::Request&) { return Emu::Reply{status, body}; });
    }
};

TEST_F(Services, LoyaltyBSendsItsKeyAndTimestampAndTranslatesErrorNames)
{
    option("UDS_GAME_URL", https.baseUrl() + QStringLiteral("/v1/partner/"));
    option("UDS_GAME_TOKEN", QStringLiteral("api-key-7"));
    answer(https, 400, "{\"errorCode\":\"cashierNotFound\"}");
    int code = 0;
    QString result;
    const QDateTime printed(QDate(2026, 12, 27), QTime(18, 5, 7, 250));
    EXPECT_FALSE(TUDS_GAME::SendClientInfo(1, QStringLiteral("123456"), printed, Money::fromRaw(0),
                                           Money::fromRaw(250000), QStringLiteral("B\"7"), code, result, QString()));
    EXPECT_EQ(code, 400);
    const auto sent = https.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/v1/partner/purchase");
    EXPECT_EQ(sent[0].headers.value("x-api-key"), "api-key-7");
    EXPECT_EQ(sent[0].headers.value("x-timestamp"), TUDS_GAME::DateTimeToIso8601(printed).toUtf8());
    EXPECT_TRUE(sent[0].headers.value("x-timestamp").startsWith("2026-12-27T18:05:07.250"));
    // Paid with bonuses only: cash 0.00 and the total equals the points.
    EXPECT_EQ(sent[0].body, "{\"scores\": 25.00,\"total\": 25.00,\"cash\": 0.00,\"code\": \"123456\","
                            "\"cashierExternalId\": \"cashier\",\"invoiceNumber\": \"B\\\"7\"}");
    // The case-sensitive "notFound" does not catch "cashierNotFound".
    EXPECT_EQ(TUDS_GAME::GetErrorTranslate(result), text("udsqueryerror") + QStringLiteral("\r\n") + result);
    EXPECT_EQ(TUDS_GAME::GetErrorTranslate(QStringLiteral("nonceNotFound")),
              text("uployaluiderr") + QStringLiteral("\r\nnonceNotFound"));
}

TEST_F(Services, TheCardServiceGetsAWindows1251PostAndReadsAmountsByTheRegionalSeparator)
{
    option("KK_URL", http.baseUrl() + QStringLiteral("/card"));
    option("KK_USER", QStringLiteral("desk"));
    option("KK_PASSWORD", ScramblePassword(QStringLiteral("пароль1")));
    answer(http, 200, ToCp1251(QStringLiteral("150,5;Gold;20;;700;")));
    struct Case {
        QLocale locale;
        double bonuses;
    };
    const Case cases[] = {{QLocale(QLocale::Ukrainian, QLocale::Ukraine), 150.5}, {QLocale::c(), 0}};
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        TCoolCard card;
        GetCoolCardInfo(QStringLiteral("CARD-1"), card);
        EXPECT_DOUBLE_EQ(card.Bonuses, c.bonuses) << c.locale.name().toStdString();
        EXPECT_EQ(card.BonusLevel, QStringLiteral("Gold"));
        EXPECT_TRUE(card.CodeName.isEmpty());
        EXPECT_FALSE(card.CardExpire.isValid());
    }
    // The expiry in the Ukrainian short form keeps its century, with a two- or four-digit
    // year and with or without its time.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    for (const char* expiry : {"31.12.27", "31.12.2027", "31.12.27 18:30"}) {
        answer(http, 200, ToCp1251(QStringLiteral("150,5;Gold;20;%1;700;").arg(QLatin1String(expiry))));
        TCoolCard card;
        GetCoolCardInfo(QStringLiteral("CARD-1"), card);
        EXPECT_EQ(card.CardExpire.date(), QDate(2027, 12, 31)) << expiry;
        EXPECT_EQ(card.CardExpire.time(), QLatin1String(expiry).size() > 10 ? QTime(18, 30) : QTime(0, 0)) << expiry;
    }
    const auto sent = http.requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].body, ToCp1251(QStringLiteral("user=desk&password=пароль1&command=Чтение&data=CARD-1")));
    EXPECT_EQ(sent[0].headers.value("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(Services, AnUnreachableCardServiceStopsABonusPurchaseAndJournalsAnyOther)
{
    // A port nobody listens on.
    std::uint16_t closed = 0;
    {
        Emu gone{false};
        closed = gone.port();
    }
    option("KK_URL", QStringLiteral("http://127.0.0.1:%1/card").arg(closed));
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, IS_COOLCARD_CLIENT) values (90, 'Card', 'CARD-9', 1)");
    struct Case {
        double bonus;
        bool raises;
    };
    for (const Case c : {Case{12.5, true}, Case{0, false}}) {
        ModalScript script;
        script.okMessage();
        TCoolCard card;
        card.Bonuses = 99;
        bool raised = false;
        try {
            SendCoolCardPurchase(QStringLiteral("CARD-9"), QStringLiteral("Ann;B"), card, c.bonus, 100);
        } catch (const UFBException& e) {
            raised = true;
            EXPECT_EQ(QString::fromUtf8(e.what()), text("bonusout"));
        }
        EXPECT_EQ(raised, c.raises);
        EXPECT_EQ(script.messages.value(0), text("ccconnerr"));
        EXPECT_EQ(card.Bonuses, 0);
    }
    EXPECT_EQ(value("select count(*) from KK_DATA").toInt(), 1);
    EXPECT_EQ(value("select IS_SENT from KK_DATA where DATA_ = 'CARD-9'").toInt(), 0);
}

TEST_F(Services, AnSmsGoesAsTheExactRequestAndOnlyOkIsSuccessWithThePasswordKeptOutOfTheLog)
{
    option("SMS_SERVICE_TYPE", 1);
    option("SMS_SERVICE_URL", http.baseUrl() + QStringLiteral("/xml/"));
    option("SMS_SERVICE_USER", QStringLiteral("club"));
    option("SMS_SERVICE_PASSWORD", QStringLiteral("sms-Secret-9"));
    option("SMS_SERVICE_FROM", QStringLiteral("Tarvik"));
    option("LOG_SMS_SEND_CHECK", 1);
    struct Case {
        QByteArray answer;
        bool ok;
        QString error;
    };
    const Case cases[] = {
        {"<response><status>OK</status></response>", true, QString()},
        {"<response><status>ERR</status><text>No money</text></response>", false, QStringLiteral("No money")},
        {"<response>OK</status></response>", false, QStringLiteral("UnknownStatusFormat")},
    };
    for (const Case& c : cases) {
        answer(http, 200, c.answer);
        QString error;
        EXPECT_EQ(TSMSClubMobi::SendSMS(QStringLiteral("Привіт"), QStringLiteral("Tarvik"),
                                        QStringLiteral("380501112233"), QStringLiteral("club"),
                                        QStringLiteral("sms-Secret-9"), {}, {}, [&](const QString& e) { error = e; }),
                  c.ok);
        EXPECT_EQ(error, c.error);
    }
    EXPECT_TRUE(TuSMSService::SendSMS(QStringLiteral("Привіт"), QStringLiteral("380501112233")) == false);
    const auto sent = http.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].target, "/xml/");
    EXPECT_EQ(sent[0].headers.value("content-type"), "text/xml");
    EXPECT_EQ(
        QString::fromUtf8(sent[0].body),
        QStringLiteral("<?xml version='1.0' encoding='utf-8'?><request_sendsms><username><![CDATA[club]]></username>"
                       "<password><![CDATA[sms-Secret-9]]></password><from><![CDATA[Tarvik]]></from>"
                       "<to><![CDATA[380501112233]]></to><text><![CDATA[Привіт]]></text></request_sendsms>"));
    const QString log = logOf(QStringLiteral("SendSMS"));
    EXPECT_TRUE(log.contains(QStringLiteral("<password><![CDATA[]]></password>"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("sms-Secret-9")));

    // Any type other than 0 and 1 sends nothing and fails; 0 succeeds without sending.
    option("SMS_SERVICE_TYPE", 2);
    EXPECT_FALSE(TuSMSService::SendSMS(QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_FALSE(TuSMSService::SendCheckToClient(1));
    option("SMS_SERVICE_TYPE", 0);
    EXPECT_TRUE(TuSMSService::SendSMS(QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_EQ(http.requests().size(), 4u);
}

} // namespace

namespace {

TEST_F(Services, AChequeReceiptGoesToTheClientsPhoneLineByLine)
{
    option("SMS_SERVICE_TYPE", 1);
    option("SMS_SERVICE_URL", http.baseUrl() + QStringLiteral("/xml/"));
    option("SMS_SEND_CHECK_DETAIL", 1);
    answer(http, 200, "<status>OK</status>");
    exec("insert into DIC_UNIT (ID, NAME) values (1, 'pcs')");
    cheque(9601, QStringLiteral("S-1"), {{51, QStringLiteral("Tea"), 2, 15.5}, {52, QStringLiteral("Cake"), 1, 40}});
    exec("update DIC_GOODS set UNIT_ID = 1");
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (81, 'Koval I.')");
    exec("update JOR_CHECKS set CLIENT_ID = 81 where ID = 9601");
    // Without a phone nothing is sent, and that counts as done.
    EXPECT_TRUE(TuSMSService::SendCheckToClient(9601));
    EXPECT_TRUE(http.requests().empty());
    exec("insert into DIC_PHONE (ID, CLIENT_ID, COD_TEL, NUM_TEL) values (1, 81, '+38', '0501112233')");
    EXPECT_TRUE(TuSMSService::SendCheckToClient(9601));
    const auto sent = http.requests();
    ASSERT_EQ(sent.size(), 1u);
    const QString body = QString::fromUtf8(sent[0].body);
    EXPECT_TRUE(body.contains(QStringLiteral("<to><![CDATA[+380501112233]]></to>"))) << body.toStdString();
    const QString receipt =
        QStringLiteral("27.12.26 18:05\r\nKoval I.\r\nTea\r\n2 pcs * 15.5 = 31\r\nCake\r\n1 pcs * 40 = 40\r\n") +
        text("smsTotal") + QStringLiteral(": 71");
    EXPECT_TRUE(body.contains(QStringLiteral("<text><![CDATA[") + receipt + QStringLiteral("]]></text>")))
        << body.toStdString();
}

} // namespace
