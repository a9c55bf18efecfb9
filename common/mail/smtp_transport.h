#pragma once
// One message handed to an SMTP server as it stands: login, MAIL FROM, RCPT TO for each
// recipient (the first refusal ends the send) and DATA. The server's certificate is always
// verified.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

namespace tarvik {

struct SmtpTransfer {
    enum class Security {
        None,     // plain SMTP
        StartTls, // STARTTLS when the server offers it, plain otherwise
        Implicit, // TLS from the first byte
    };
    QString host;
    int port = 25;
    Security security = Security::None;
    QString user;
    QString password;
    // Authorities to trust instead of the system's (a PEM file); empty: the system's.
    QString caFile;
    QString mailFrom;
    QStringList recipients;
    QByteArray message; // CR LF lines
    std::chrono::milliseconds timeout{30000};
};

// True when the server took the message; otherwise the reason is in error.
bool SmtpSend(const SmtpTransfer& t, QString& error);

} // namespace tarvik
