#include "tarvik/integrations/uCoolCard.h"

#include "common/fbexception/fbexception.h"
#include "common/options/scramble_password.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/integrations/http_client.h"
#include "tarvik/integrations/integration_services.h"

#include <QLocale>

namespace tarvik::integrations {

namespace {

const QString kService = QStringLiteral("Крутая Карта");
const QString kCrLf = QStringLiteral("\r\n");

struct Settings {
    QString url;
    QString user;
    QString password;
    CoolCardProxy proxy;
};

Settings readSettings()
{
    Settings s;
    s.url = OptionText(QStringLiteral("KK_URL"));
    s.user = OptionText(QStringLiteral("KK_USER"));
    s.password = UnscramblePassword(OptionText(QStringLiteral("KK_PASSWORD")));
    s.proxy.use = OptionInt(QStringLiteral("KK_USE_PROXY")) > 0;
    s.proxy.host = OptionText(QStringLiteral("KK_PROXY"));
    s.proxy.port = OptionInt(QStringLiteral("KK_PORT"));
    s.proxy.user = OptionText(QStringLiteral("KK_PROXY_USER"));
    s.proxy.password = UnscramblePassword(OptionText(QStringLiteral("KK_PROXY_PASS")));
    return s;
}

// The service's statuses that stop the caller.
[[noreturn]] void raiseStatus(long status, const QString& message)
{
    const QString why = status == 404 ? QStringLiteral("Невірна структура POST запиту")
                                      : QStringLiteral("Помилка авторизації або помилка на рівні інформаційної бази");
    RaiseFBError(kService + kCrLf + message + kCrLf + why);
}

HttpResponse post(const QString& url, const CoolCardProxy& proxy, const QString& user, const QString& password,
                  const QString& command, const QString& data)
{
    HttpRequest rq;
    rq.method = "POST";
    rq.url = url;
    // The service takes the fields as they are, in its own code page.
    rq.body = ToCp1251(QStringLiteral("user=") + user + QStringLiteral("&password=") + password +
                       QStringLiteral("&command=") + command + QStringLiteral("&data=") + data);
    rq.addHeader("Content-Type", "application/x-www-form-urlencoded");
    if (proxy.use)
        rq.proxy = HttpProxy{proxy.host, proxy.port, proxy.user, proxy.password};
    return HttpExchange(rq);
}

QString answerText(const HttpResponse& rs)
{
    return CyrillicFromAnsi(QString::fromLatin1(rs.body));
}

QString statusMessage(const HttpResponse& rs)
{
    return QStringLiteral("HTTP ") + QString::number(rs.status);
}

double amount(const QString& field)
{
    bool ok = false;
    const double v = QLocale().toDouble(KeepAmountChars(field), &ok);
    return ok ? v : 0;
}

void clear(TCoolCard& card)
{
    card = TCoolCard{};
}

} // namespace

QString KeepAmountChars(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.'))
            out += c;
    return out;
}

void ParseCoolCardAnswer(const QString& answer, TCoolCard& card)
{
    QStringList fields = answer.split(QLatin1Char(';'));
    fields.removeLast(); // what follows the last ";" is not a field
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
    card.Bonuses = amount(field(0));
    card.BonusLevel = field(1);
    card.BonusLimit = amount(field(2));
    // The expiry in the regional short form, its time optional: a two-digit year keeps
    // its century (the locale's own reader would make "31.12.27" 1927).
    const QLocale regional;
    const QString expiry = field(3).trimmed();
    const qsizetype blank = expiry.indexOf(QLatin1Char(' '));
    const QDate day = RegionalDate(blank < 0 ? expiry : expiry.left(blank), regional);
    const QTime time = blank < 0 ? QTime(0, 0) : regional.toTime(expiry.mid(blank + 1).trimmed(), QLocale::ShortFormat);
    card.CardExpire = day.isValid() && time.isValid() ? QDateTime(day, time) : QDateTime();
    card.SumSales = amount(field(4));
    card.CodeName = field(5);
    const QStringList words = card.CodeName.split(QLatin1Char(' '));
    card.surname = words.value(0);
    card.name = words.value(1);
    card.sec_name = words.value(2);
}

void CoolCardRead(const QString& uid, const QString& url, const QString& user, TCoolCard& card,
                  const CoolCardProxy& proxy, const QString& password)
{
    const HttpResponse rs = post(url, proxy, user, password, QStringLiteral("Чтение"), uid);
    QString answer;
    if (!rs.completed)
        ShowServiceError(QStringLiteral("ccconnerr"), rs.error);
    else if (rs.status == 404 || rs.status == 500)
        raiseStatus(rs.status, statusMessage(rs));
    else if (rs.status < 400)
        answer = answerText(rs);
    ParseCoolCardAnswer(answer, card);
}

void CoolCardWrite(const QString& uid, const QString& text, const QString& url, TCoolCard& card,
                   const CoolCardProxy& proxy, const QString& password, const QString& user, double bonus, double sum)
{
    clear(card);
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString data = uid + QLatin1Char(';') + regional.toString(bonus, 'g', 15) + QLatin1Char(';') +
                         regional.toString(sum, 'g', 15) + QLatin1Char(';') + QString(text).remove(QLatin1Char(';'));
    const HttpResponse rs = post(url, proxy, user, password, QStringLiteral("Запись"), data);
    QString answer;
    if (!rs.completed) {
        ShowServiceError(QStringLiteral("ccconnerr"), QStringLiteral("ENetworkError") + kCrLf + rs.error);
        // The bonuses were spent on the service's word: the sale must not go on without it.
        if (bonus > 0)
            RaiseFBError(MessageText(QStringLiteral("bonusout")));
        SqlExecValue(QStringLiteral("INSERT INTO KK_DATA(DATA_, IS_SENT) VALUES(:DATA_, 0)"), {uid});
    } else if (rs.status == 404 || rs.status == 500) {
        raiseStatus(rs.status, statusMessage(rs));
    } else if (rs.status < 400) {
        answer = answerText(rs);
        SqlExecValue(QStringLiteral("INSERT INTO KK_DATA(DATA_, IS_SENT) VALUES(:DATA_, 1)"), {uid});
    }
    ParseCoolCardAnswer(answer, card);
}

bool IsCoolCardClient(const QString& uid)
{
    return SqlExecValue(QStringLiteral("select IS_COOLCARD_CLIENT from DIC_CLIENT where UID = :UID"), {uid}).toInt() ==
           1;
}

void GetCoolCardInfo(const QString& uid, TCoolCard& card)
{
    clear(card);
    const Settings s = readSettings();
    CoolCardRead(uid, s.url, s.user, card, s.proxy, s.password);
}

void SendCoolCardPurchase(const QString& uid, const QString& text, TCoolCard& card, double bonus, double sum)
{
    if (!IsCoolCardClient(uid))
        return;
    const Settings s = readSettings();
    CoolCardWrite(uid, text, s.url, card, s.proxy, s.password, s.user, bonus, sum);
}

std::int64_t CreateCoolCardClient(const QString& uid, const QString& descr, const TCoolCard& card)
{
    const std::int64_t newId = GenID(QStringLiteral("GEN_DIC_CLIENT_ID"), 1);
    const QVariant group = Option(QStringLiteral("DEF_PATH_CLIENT"));
    SqlExecValue(QStringLiteral("insert into DIC_CLIENT(ID, GRP_ID, CODE_NAME, SURNAME, NAME, SEC_NAME, UID, DESCR, "
                                "IS_COOLCARD_CLIENT) values (:ID, :GRP, :CODE_NAME, :SURNAME, :NAME, :SEC_NAME, :UID, "
                                ":DESCR, 1)"),
                 {QVariant::fromValue<qlonglong>(newId),
                  group.isNull() ? QVariant() : QVariant::fromValue<qlonglong>(group.toLongLong()),
                  card.CodeName + QStringLiteral(" (") + uid + QLatin1Char(')'), card.surname, card.name, card.sec_name,
                  uid, descr});
    return newId;
}

} // namespace tarvik::integrations
