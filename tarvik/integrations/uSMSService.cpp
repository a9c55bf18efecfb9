#include "tarvik/integrations/uSMSService.h"

#include "common/logging/logs.h"
#include "common/money/money.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/integrations/http_client.h"
#include "tarvik/integrations/integration_services.h"

#include <QLocale>
#include <QRegularExpression>

namespace tarvik::integrations {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QString between(const QString& text, const QString& open, const QString& close, bool& found)
{
    const qsizetype a = text.indexOf(open);
    const qsizetype b = a < 0 ? -1 : text.indexOf(close, a + open.size());
    found = a >= 0 && b >= 0;
    return found ? text.mid(a + open.size(), b - a - open.size()) : QString();
}

// The shortest decimal form of an amount (no trailing zeros).
QString shortAmount(Money m)
{
    return QLocale::c().toString(m.toDouble(), 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString xml(const QString& message, const QString& from, const QString& to, const QString& user,
            const QString& password)
{
    return QStringLiteral("<?xml version='1.0' encoding='utf-8'?>") + QStringLiteral("<request_sendsms>") +
           QStringLiteral("<username><![CDATA[") + user + QStringLiteral("]]></username>") +
           QStringLiteral("<password><![CDATA[") + password + QStringLiteral("]]></password>") +
           QStringLiteral("<from><![CDATA[") + from + QStringLiteral("]]></from>") + QStringLiteral("<to><![CDATA[") +
           to + QStringLiteral("]]></to>") + QStringLiteral("<text><![CDATA[") + message +
           QStringLiteral("]]></text>") + QStringLiteral("</request_sendsms>");
}

} // namespace

void TuSMSService::Log(const QString& LogStr)
{
    if (OptionIsOne(QStringLiteral("LOG_SMS_SEND_CHECK")) ||
        OptionText(QStringLiteral("LOG_SMS_SEND_CHECK")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        WriteLogLine(LogStr, QStringLiteral("SendSMS"));
}

bool TuSMSService::SendSMS(const QString& SMSText, const QString& SendTo, const QString& From)
{
    const QString sender = From.isEmpty() ? OptionText(QStringLiteral("SMS_SERVICE_FROM")) : From;
    const int type = OptionInt(QStringLiteral("SMS_SERVICE_TYPE"));
    if (type == 0)
        return true;
    if (type != 1)
        return false;
    return TSMSClubMobi::SendSMS(SMSText, sender, SendTo, OptionText(QStringLiteral("SMS_SERVICE_USER")),
                                 OptionText(QStringLiteral("SMS_SERVICE_PASSWORD")));
}

bool TuSMSService::SendCheckToClient(std::int64_t CheckID)
{
    Log(QStringLiteral("SendCheckToClient(") + QString::number(CheckID) + QLatin1Char(')'));
    const int type = OptionInt(QStringLiteral("SMS_SERVICE_TYPE"));
    Log(QStringLiteral("SMS_SERVICE_TYPE=") + OptionText(QStringLiteral("SMS_SERVICE_TYPE")));
    if (type == 0)
        return true;
    if (type != 1)
        return false;
    const QVariant phone =
        SqlExecValue(QStringLiteral("select NUM_TEL from SMS_GET_CLIENT_PHONE_BY_CHECK(:ID)"), {id(CheckID)});
    Log(QStringLiteral("NUM_TEL=") + phone.toString());
    if (phone.isNull() || !phone.isValid()) {
        Log(QStringLiteral("exit"));
        return true;
    }
    return SendSMS(TuSMSFunctions::GetSMSByCheckID(CheckID), phone.toString(), QString());
}

QString TuSMSFunctions::GetSMSByCheckID(std::int64_t CheckID)
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select DATE_TIME, CODE_NAME, GOODS_NAME, CNT, UNIT_NAME, PRICE, SUM_, SALDO, "
                                 "BONUS_SALDO from SMS_GET_CHECK_FOR_STR(:CHECK_ID)"),
                  {id(CheckID)}, rows);
    const QVariantList first = rows.value(0);
    QString text = first.value(0).toDateTime().toString(QStringLiteral("dd.MM.yy hh:mm")) + kCrLf +
                   first.value(1).toString() + kCrLf;
    if (OptionIsOne(QStringLiteral("SMS_SEND_CHECK_DETAIL"))) {
        Money total;
        for (const QVariantList& r : rows) {
            text += r.value(2).toString() + kCrLf;
            text += r.value(3).toString() + QLatin1Char(' ') + r.value(4).toString() + QStringLiteral(" * ") +
                    r.value(5).toString() + QStringLiteral(" = ") + r.value(6).toString() + kCrLf;
            total = total + Money::fromDouble(r.value(6).toDouble());
        }
        text += MessageText(QStringLiteral("smsTotal")) + QStringLiteral(": ") + shortAmount(total);
    }
    if (OptionIsOne(QStringLiteral("SMS_SEND_SALDO")))
        text += kCrLf + MessageText(QStringLiteral("smsSaldo")) + QStringLiteral(": ") + first.value(7).toString();
    if (OptionIsOne(QStringLiteral("SMS_SEND_BONUS_SALDO"))) {
        const Money received = Money::fromDouble(
            SqlExecValue(QStringLiteral("select RECEIVED_BONUS from RP_GET_CHECK_BONUS_INFO(:CHECK_ID)"), {id(CheckID)})
                .toDouble());
        text += kCrLf + MessageText(QStringLiteral("smsBonusReceived")) + QStringLiteral(": ") + shortAmount(received);
        text += kCrLf + MessageText(QStringLiteral("smsBonusSaldo")) + QStringLiteral(": ") + first.value(8).toString();
    }
    TuSMSService::Log(QStringLiteral("SendSmsText=") + text);
    return text;
}

QString TSMSClubMobi::GetXMLText(const QString& message, const QString& from, const QString& to, const QString& user,
                                 const QString& password)
{
    const QString request = xml(message, from, to, user, password);
    // The logged copy keeps the password element empty.
    TuSMSService::Log(QStringLiteral("xmlSendText=") + xml(message, from, to, user, QString()));
    return request;
}

bool TSMSClubMobi::SendSMS(const QString& SMSMessage, const QString& SendFrom, const QString& SendTo,
                           const QString& UserName, const QString& UserPassword, const TOnTextResult& OnSend,
                           const TOnTextResult& OnResult, const TOnTextResult& OnError)
{
    TuSMSService::Log(QStringLiteral("TSMSClubMobi.SendSMS(") + SMSMessage + QLatin1Char(',') + SendFrom +
                      QLatin1Char(',') + SendTo + QLatin1Char(',') + UserName + QLatin1Char(')'));
    TSMSClubMobi client;
    client.FOnSend = OnSend;
    client.FOnResult = OnResult;
    client.FOnError = OnError;
    return client.Post(SMSMessage, SendFrom, SendTo, UserName, UserPassword);
}

bool TSMSClubMobi::Post(const QString& message, const QString& from, const QString& to, const QString& user,
                        const QString& password)
{
    const QString request = GetXMLText(message, from, to, user, password);
    HttpRequest rq;
    rq.method = "POST";
    rq.url = OptionText(QStringLiteral("SMS_SERVICE_URL"));
    rq.body = request.toUtf8();
    rq.addHeader("Content-Type", "text/xml");
    rq.connectTimeout = std::chrono::milliseconds(10000);
    rq.readTimeout = std::chrono::milliseconds(10000);
    if (FOnSend)
        FOnSend(xml(message, from, to, user, QString()));
    const HttpResponse rs = HttpExchange(rq);
    if (!rs.completed && FOnError) {
        FOnError(rs.error);
        return false;
    }
    const QString answer = rs.completed ? QString::fromUtf8(rs.body) : QString();
    TuSMSService::Log(QStringLiteral("xmlReceivedText=") + answer);
    if (FOnResult)
        FOnResult(answer);
    bool found = false;
    const QString status = between(answer, QStringLiteral("<status>"), QStringLiteral("</status>"), found);
    if (!found) {
        if (FOnError)
            FOnError(QStringLiteral("UnknownStatusFormat"));
        return false;
    }
    if (status == QLatin1String("OK"))
        return true;
    bool hasText = false;
    const QString error = between(answer, QStringLiteral("<text>"), QStringLiteral("</text>"), hasText);
    if (FOnError)
        FOnError(hasText ? error : QStringLiteral("UnknownResultTextFormat"));
    return false;
}

} // namespace tarvik::integrations
