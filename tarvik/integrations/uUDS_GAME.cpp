#include "tarvik/integrations/uUDS_GAME.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/integrations/http_client.h"
#include "tarvik/integrations/integration_services.h"
#include "tarvik/integrations/json_text.h"
#include "tarvik/integrations/uUpLoyal.h"

#include <QUrl>

#include <stdexcept>

namespace tarvik::integrations {

namespace {

struct Exchange {
    bool ok = false;
    int status = 0;
    QString text;
    QByteArray body;
};

Exchange run(HttpRequest rq, const QString& token, const QDateTime& stamp)
{
    rq.connectTimeout = std::chrono::milliseconds(10000);
    rq.readTimeout = std::chrono::milliseconds(10000);
    rq.addHeader("Content-Type", "application/json; charset=utf-8");
    rq.addHeader("Accept", "application/json");
    rq.addHeader("Accept-Charset", "utf-8");
    rq.addHeader("X-Api-Key", token.toUtf8());
    rq.addHeader("X-Timestamp", TUDS_GAME::DateTimeToIso8601(stamp).toUtf8());
    Exchange x;
    const HttpResponse rs = HttpExchange(rq);
    if (!rs.completed) {
        x.text = rs.error;
        return x;
    }
    x.status = static_cast<int>(rs.status);
    x.body = rs.body;
    x.text = QString::fromUtf8(rs.body);
    x.ok = rs.status == 200;
    return x;
}

} // namespace

TUDS_GAME::TUDS_GAME()
{
    FToken = OptionText(QStringLiteral("UDS_GAME_TOKEN"));
    FHost = OptionText(QStringLiteral("UDS_GAME_URL")).trimmed();
    if (!FHost.endsWith(QLatin1Char('/')))
        FHost += QLatin1Char('/');
}

QString TUDS_GAME::DateTimeToIso8601(const QDateTime& Value)
{
    const QDateTime local = Value.toLocalTime();
    const int offset = local.offsetFromUtc() / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
               .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
}

bool TUDS_GAME::GetClientInfo(const QString& ClientUID, Money& ClientBonuses, QString& SurName, QString& Name,
                              QString& SecName, QString& ClientUpLoyalID, int& ErrorCode, QString& ResultStr)
{
    ErrorCode = 0;
    const TUDS_GAME self;
    HttpRequest rq;
    rq.url = self.FHost + QStringLiteral("customer?code=") + QString::fromLatin1(QUrl::toPercentEncoding(ClientUID));
    const Exchange x = run(rq, self.FToken, QDateTime::currentDateTime());
    ResultStr = x.text;
    ErrorCode = x.status;
    if (!x.ok)
        return false;
    try {
        const Json customer = ParseAnswer(x.body);
        if (const std::optional<QString> v = MemberText(customer, "id"))
            ClientUpLoyalID = v->trimmed();
        SurName = NameMember(customer, "surname");
        Name = NameMember(customer, "name");
        SecName.clear();
        if (const std::optional<QString> v = MemberText(customer, "scores"))
            ClientBonuses = DecimalMoney(v->trimmed());
        ErrorCode = 0;
        return true;
    } catch (const std::exception& e) {
        ResultStr = QString::fromUtf8(e.what());
        ErrorCode = x.status;
        return false;
    }
}

QString TUDS_GAME::GetErrorTranslate(const QString& ErrorStr, int)
{
    static const std::pair<const char*, const char*> table[] = {{"badRequest", "udsJSONerr"},
                                                                {"invalidChecksum", "udsqueryerror"},
                                                                {"withdrawNotPermitted", "udsqueryerror"},
                                                                {"insufficientFunds", "udsqueryerror"},
                                                                {"priceListOnly", "udsqueryerror"},
                                                                {"discountLimitExceed", "udsqueryerror"},
                                                                {"nonceIsInvalid", "udsqueryerror"},
                                                                {"companyIsInactive", "udsqueryerror"},
                                                                {"notFound", "uployaluiderr"},
                                                                {"cashierNotFound", "udsqueryerror"},
                                                                {"nonceNotFound", "uployaluiderr"},
                                                                {"receiptExists", "udsqueryerror"},
                                                                {"udsforbidden", "ubsforbidden"}};
    for (const auto& [text, key] : table)
        if (ErrorStr.contains(QLatin1String(text), Qt::CaseSensitive))
            return MessageText(QLatin1String(key)) + QStringLiteral("\r\n") + ErrorStr;
    return ErrorStr;
}

bool TUDS_GAME::GetClientInfoAndCreate(const QString& ClientTempID, Money& ClientBonuses, std::int64_t& ClientID,
                                       int& ErrorCode, QString& ResultStr, fbsql::Connection* DB)
{
    QString surName, name, secName, upLoyalId;
    if (!GetClientInfo(ClientTempID, ClientBonuses, surName, name, secName, upLoyalId, ErrorCode, ResultStr)) {
        ResultStr = GetErrorTranslate(ResultStr);
        return false;
    }
    fbsql::Connection& db = ConnectionOr(DB);
    DBExecValue(db,
                QStringLiteral("execute procedure Z$UP_LOYAL_FIND_CLIENT(:CLIENT_UID, :SUR_NAME, :NAME, :SEC_NAME, "
                               ":CODE_NAME, :PASS, :BONUSES, 2)"),
                {upLoyalId, surName, name, secName, LoyalCodeName(surName, name, secName), ClientTempID,
                 ClientBonuses.toDouble()});
    ClientID = DBExecValue(db, QStringLiteral("select CLIENT_ID from DIC_CLIENT_UP_LOYAL where UP_LOYAL_ID = :ID"),
                           {upLoyalId})
                   .toLongLong();
    return true;
}

bool TUDS_GAME::SendClientInfo(std::int64_t, const QString& ClientUID, const QDateTime& DatePrint, Money NotBonusSum,
                               Money BonusSum, const QString& CheckNum, int& ErrorCode, QString& ResultStr,
                               const QString&, fbsql::Connection*)
{
    ErrorCode = 0;
    const TUDS_GAME self;
    const auto member = [](const char* name, const QString& value) {
        return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\": ") + value;
    };
    const QString body = QLatin1Char('{') +
                         QStringList{member("scores", AmountText(BonusSum)),
                                     member("total", AmountText(BonusSum + NotBonusSum)),
                                     member("cash", AmountText(NotBonusSum)),
                                     member("code", QLatin1Char('"') + ClientUID + QLatin1Char('"')),
                                     member("cashierExternalId", QStringLiteral("\"cashier\"")),
                                     member("invoiceNumber", QuoteJSONString(CheckNum))}
                             .join(QLatin1Char(',')) +
                         QLatin1Char('}');
    HttpRequest rq;
    rq.method = "POST";
    rq.url = self.FHost + QStringLiteral("purchase");
    rq.body = body.toUtf8();
    const Exchange x = run(rq, self.FToken, DatePrint);
    ResultStr = x.text;
    ErrorCode = x.ok ? 0 : x.status;
    return x.ok;
}

} // namespace tarvik::integrations
