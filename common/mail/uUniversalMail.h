#pragma once
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>

namespace fbsql {
class Connection;
}

namespace tarvik {

// How the connection to the mail server is protected.
enum class TMailTls {
    // Upgraded with STARTTLS when the server offers it, plain otherwise (the setting "none").
    Opportunistic,
    // TLS from the first byte (the setting "SSL", 1); the certificate is verified.
    Implicit,
    // STARTTLS required (the setting "TLS", 2); without it nothing is sent.
    StartTls,
};
// The mode of a stored setting: 1 implicit, 2 STARTTLS, anything else opportunistic.
TMailTls MailTlsFromSetting(int value);

// The settings of one mail.
struct TuEMailOptions {
    QString Host;
    int Port = 25;
    bool UseSSL = false;
    int TimeOut = 0;
    QString User;
    QString Password;
    QString MailFrom;
    QString Mail;
    QString MailSubject;
    QString MailBody;
    TMailTls Tls = TMailTls::Opportunistic;
    // Certificates to trust besides the system's (a file of PEM certificates), for servers
    // with a certificate of their own.
    QString CaFile;

    // From the SDL_MAIL_REPORT row of a report-mailing task; without a row every text is
    // empty and every number 0.
    void LoadWSEMailOptions(fbsql::Connection& db, std::int64_t sdlId);
};

// The body lines and the attached files of a message.
struct TuMailMessage {
    QStringList Body;
    QStringList Attachments;
};

// One message over SMTP: a Windows-1251 plain-text body with 8-bit transfer encoding,
// the subject, one or more recipients and attachments.
class TuEMail {
public:
    // Options given here stay the caller's; without them the sender makes its own.
    explicit TuEMail(TuEMailOptions* options = nullptr);
    ~TuEMail();
    TuEMail(const TuEMail&) = delete;
    TuEMail& operator=(const TuEMail&) = delete;

    TuEMailOptions& GetEMailOptions();
    TuEMailOptions& EMailOptions() { return GetEMailOptions(); }
    void LoadWSEMailOptions(fbsql::Connection& db, std::int64_t sdlId);
    TuMailMessage& MailMessage() { return FMailMessage; }

    // Sends to the address text (addresses separated by commas); true when the server took
    // the message. Nothing is raised; the reason of a failure is in LastError().
    bool SendEmail(const QString& address);
    const QString& LastError() const { return m_lastError; }

    // The longest the server may stay silent.
    std::chrono::milliseconds ReadTimeout{30000};

private:
    TuMailMessage FMailMessage;
    TuEMailOptions* FEMailOptions = nullptr;
    std::unique_ptr<TuEMailOptions> m_ownOptions;
    QString m_lastError;
};

// One mail job: the filled sender and its recipients. Execute sends and frees the sender.
struct TuSendEMail {
    std::unique_ptr<TuEMail> fEmail;
    QString fAddress;
    QString fTitle;
    QString fSuccess;
    QString fFail;

    // The send's result; the sender is freed in every case. LastError() keeps its reason.
    bool Execute();
    const QString& LastError() const { return m_lastError; }

private:
    QString m_lastError;
};

} // namespace tarvik
