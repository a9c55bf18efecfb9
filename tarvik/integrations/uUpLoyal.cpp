#include "tarvik/integrations/uUpLoyal.h"

#include "common/logging/logs.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/integrations/http_client.h"
#include "tarvik/integrations/integration_services.h"
#include "tarvik/integrations/json_text.h"

#include <stdexcept>

namespace tarvik::integrations {

namespace {

const QString kConsumersPath = QStringLiteral("api/v1/rs/consumers/");
const QString kOrdersPath = QStringLiteral("api/v1/rs/orders/");
const QString kCrLf = QStringLiteral("\r\n");

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// A completed exchange with a status other than 200 raises, so that it goes the way
// of every other failure with the status kept.
struct StatusError : std::runtime_error {
    explicit StatusError(long s, const QByteArray& body) : std::runtime_error(body.toStdString()), status(s) {}
    long status;
};

} // namespace

QString LoyalCodeName(const QString& surName, const QString& name, const QString& secName)
{
    QString codeName = surName;
    if (!name.isEmpty())
        codeName += QLatin1Char(' ') + name.left(1) + QLatin1Char('.');
    if (!secName.isEmpty())
        codeName += secName.left(1) + QLatin1Char('.');
    return codeName;
}

TUpLoyal::TUpLoyal()
{
    FToken = QStringLiteral("?token=") + OptionText(QStringLiteral("UP_LOYAL_TOKEN"));
    FHost = OptionText(QStringLiteral("UP_LOYAL_URL")).trimmed();
    if (!FHost.endsWith(QLatin1Char('/')))
        FHost += QLatin1Char('/');
}

void TUpLoyal::LogUployal(const QString& LogStr)
{
    WriteLogLine(LogStr, QStringLiteral("LogUployal") + QStringLiteral("EX"));
}

void TUpLoyal::ParseConsumer(const QByteArray& body, Money& ClientBonuses, QString& SurName, QString& Name,
                             QString& SecName, QString& ClientUpLoyalID) const
{
    const Json consumer = ParseAnswer(body);
    if (const std::optional<QString> v = MemberText(consumer, "id"))
        ClientUpLoyalID = v->trimmed();
    // The service's names cross: its first name is the surname here.
    SurName = NameMember(consumer, "first_name");
    Name = NameMember(consumer, "last_name");
    SecName = NameMember(consumer, "patronymic");
    if (const std::optional<QString> v = MemberText(consumer, "balance")) {
        QString t = *v;
        t.remove(QLatin1Char(' '));
        ClientBonuses = DecimalMoney(t);
    }
}

bool TUpLoyal::GetClientInfo(const QString& ClientUID, Money& ClientBonuses, QString& SurName, QString& Name,
                             QString& SecName, QString& ClientUpLoyalID, int& ErrorCode, QString& ResultStr)
{
    const bool log = OptionIsOne(QStringLiteral("UPLOYAL_LOG_THREAD"));
    ErrorCode = 0;
    if (log)
        LogUployal(QStringLiteral("sending>> get client by uid ") + MaskedCode(ClientUID));
    const TUpLoyal self;
    long status = 0;
    try {
        HttpRequest rq;
        rq.url = self.FHost + kConsumersPath + self.FToken + QStringLiteral("&format=json&consumer_uid=") + ClientUID;
        rq.addHeader("Content-Type", "application/json;indent=4");
        ResultStr.clear();
        const HttpResponse rs = HttpExchange(rq);
        if (!rs.completed)
            throw std::runtime_error(rs.error.toStdString());
        status = rs.status;
        if (rs.status != 200)
            throw StatusError(rs.status, rs.body);
        ResultStr = QString::fromUtf8(rs.body);
        if (log)
            LogUployal(QStringLiteral("received<<") + kCrLf + ResultStr);
        self.ParseConsumer(rs.body, ClientBonuses, SurName, Name, SecName, ClientUpLoyalID);
        if (log)
            LogUployal(QStringLiteral("ResponseCode = ") + QString::number(status));
        return true;
    } catch (const StatusError& e) {
        ResultStr = QString::fromUtf8(e.what());
        ErrorCode = static_cast<int>(e.status);
        if (log)
            LogUployal(QStringLiteral("received error<<") + ResultStr + QStringLiteral(", code = ") +
                       QString::number(ErrorCode));
        return false;
    } catch (const std::exception& e) {
        ResultStr = MessageText(QStringLiteral("uployalconnecterr1")) + kCrLf + QString::fromUtf8(e.what());
        ErrorCode = static_cast<int>(status);
        if (log)
            LogUployal(QStringLiteral("received error<<") + QString::fromUtf8(e.what()) + QStringLiteral(", code = ") +
                       QString::number(ErrorCode));
        return false;
    }
}

QString TUpLoyal::GetErrorTranslate(const QString& ErrorStr, int ErrorCode)
{
    if (ErrorCode != 420)
        return ErrorStr;
    static const std::pair<const char*, const char*> table[] = {
        {"1", "uployaltokenerr"}, {"2", "uployaluiderr"}, {"3", "uployalparamerr"}, {"4", "uployalsaldoerr"}};
    for (const auto& [text, key] : table)
        if (ErrorStr.contains(QLatin1String(text)))
            return MessageText(QLatin1String(key));
    return ErrorStr;
}

bool TUpLoyal::GetClientInfoAndCreate(const QString& ClientTempID, Money& ClientBonuses, std::int64_t& ClientID,
                                      int& ErrorCode, QString& ResultStr, fbsql::Connection* DB)
{
    QString surName, name, secName, upLoyalId;
    if (!GetClientInfo(ClientTempID, ClientBonuses, surName, name, secName, upLoyalId, ErrorCode, ResultStr)) {
        ResultStr = GetErrorTranslate(ResultStr, ErrorCode);
        return false;
    }
    fbsql::Connection& db = ConnectionOr(DB);
    DBExecValue(db,
                QStringLiteral("execute procedure Z$UP_LOYAL_FIND_CLIENT(:CLIENT_UID, :SUR_NAME, :NAME, :SEC_NAME, "
                               ":CODE_NAME, :PASS, :BONUSES, 1)"),
                {upLoyalId, surName, name, secName, LoyalCodeName(surName, name, secName), ClientTempID,
                 ClientBonuses.toDouble()});
    ClientID = DBExecValue(db, QStringLiteral("select CLIENT_ID from DIC_CLIENT_UP_LOYAL where UP_LOYAL_ID = :ID"),
                           {upLoyalId})
                   .toLongLong();
    return true;
}

bool TUpLoyal::SendClientInfo(std::int64_t CheckID, const QString& ClientUID, const QDateTime& DatePrint,
                              Money NotBonusSum, Money BonusSum, const QString& CheckNum, int& ErrorCode,
                              QString& ResultStr, const QString& EmployeeName, fbsql::Connection* DB, bool NeedLog,
                              const std::function<bool()>& cancelled)
{
    const TUpLoyal self;
    long status = 0;
    const auto logAnswer = [&] {
        if (!NeedLog)
            return;
        LogUployal(QStringLiteral("received<<") + kCrLf + ResultStr);
        LogUployal(QStringLiteral("received code = ") + QString::number(status));
    };
    try {
        const auto member = [](const char* name, const QString& value) {
            return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\": ") + value;
        };
        QStringList members;
        members << member("consumer_uid", QLatin1Char('"') + ClientUID + QLatin1Char('"'))
                << member("date_closed",
                          QLatin1Char('"') + DatePrint.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QLatin1Char('"'))
                << member("visible_number", QLatin1Char('"') + CheckNum + QLatin1Char('"'))
                << member("price", AmountText(NotBonusSum)) << member("price_in_bonus_money", AmountText(BonusSum));
        if (!EmployeeName.isEmpty())
            members << member("sm_full_name", QuoteJSONString(EmployeeName));
        TResults lines;
        DBSelectRows(
            ConnectionOr(DB),
            QStringLiteral("select JCD.GOODS_ID, JCD.CNT, JCD.PRICE, G.NAME from JOR_CHECKS_DT JCD, DIC_GOODS G "
                           "where JCD.HD_ID = :ID and JCD.REFUSE_TIME is null and G.ID = JCD.GOODS_ID"),
            {id(CheckID)}, lines);
        if (!lines.isEmpty()) {
            QStringList offers;
            for (const QVariantList& l : lines)
                offers << QLatin1Char('{') +
                              QStringList{member("id", QLatin1Char('"') + l.value(0).toString() + QLatin1Char('"')),
                                          member("name", QuoteJSONString(l.value(3).toString())),
                                          member("count", AmountText(l.value(1))),
                                          member("price", AmountText(l.value(2)))}
                                  .join(QStringLiteral(", ")) +
                              QLatin1Char('}');
            members << member("offers", QLatin1Char('[') + offers.join(QLatin1Char(',')) + QLatin1Char(']'));
        }
        const QString body = QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
        // The client's code is a pass: the log keeps only its end.
        if (NeedLog)
            LogUployal(QStringLiteral("sending>>") + kCrLf +
                       QString(body).replace(QLatin1Char('"') + ClientUID + QLatin1Char('"'),
                                             QLatin1Char('"') + MaskedCode(ClientUID) + QLatin1Char('"')));
        HttpRequest rq;
        rq.method = "POST";
        rq.url = self.FHost + kOrdersPath + self.FToken;
        rq.body = body.toUtf8();
        rq.addHeader("Content-Type", "application/json");
        rq.cancelled = cancelled;
        ResultStr.clear();
        const HttpResponse rs = HttpExchange(rq);
        if (!rs.completed)
            throw std::runtime_error(rs.error.toStdString());
        status = rs.status;
        ResultStr = QString::fromUtf8(rs.body);
        logAnswer();
        if (rs.status != 200) {
            ErrorCode = static_cast<int>(rs.status);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        ResultStr = QString::fromUtf8(e.what());
        ErrorCode = static_cast<int>(status);
        logAnswer();
        return false;
    }
}

} // namespace tarvik::integrations
