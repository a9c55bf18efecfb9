#pragma once
// Short messages through the SMS gateway (an XML request over HTTP): the facade every
// caller uses, the receipt text of a cheque, and the gateway client.
#include <QString>

#include <cstdint>
#include <functional>

namespace tarvik::integrations {

using TOnTextResult = std::function<void(const QString& text)>;

class TuSMSService {
public:
    // True when sent, or when SMS is switched off (SMS_SERVICE_TYPE 0); From empty: the
    // option SMS_SERVICE_FROM.
    static bool SendSMS(const QString& SMSText, const QString& SendTo, const QString& From = QString());
    // The receipt of a cheque to its client; true also when switched off or without a phone.
    static bool SendCheckToClient(std::int64_t CheckID);
    static void Log(const QString& LogStr);
};

class TuSMSFunctions {
public:
    static QString GetSMSByCheckID(std::int64_t CheckID);
};

class TSMSClubMobi {
public:
    // True when the gateway answered the status "OK".
    static bool SendSMS(const QString& SMSMessage, const QString& SendFrom, const QString& SendTo,
                        const QString& UserName, const QString& UserPassword, const TOnTextResult& OnSend = {},
                        const TOnTextResult& OnResult = {}, const TOnTextResult& OnError = {});
    static QString GetXMLText(const QString& message, const QString& from, const QString& to, const QString& user,
                              const QString& password);

private:
    bool Post(const QString& message, const QString& from, const QString& to, const QString& user,
              const QString& password);
    TOnTextResult FOnError;
    TOnTextResult FOnResult;
    TOnTextResult FOnSend;
};

} // namespace tarvik::integrations
