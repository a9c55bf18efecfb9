#pragma once
// The sending of one e-mail or one SMS, for windows that must not include the
// integrations: the program installs the integrations' senders at start. Without a
// sender, nothing is sent and the call answers false.
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvik {

struct MessageServices {
    // One e-mail with the workstation's mail settings; true when it was sent.
    std::function<bool(const QString& address, const QString& subject, const QStringList& lines)> sendTextEMail;
    // One SMS through the SMS gateway settings (an empty sender: the configured one).
    std::function<bool(const QString& text, const QString& phone, const QString& sender)> sendSms;
};

inline MessageServices& messageServices()
{
    static MessageServices services;
    return services;
}

} // namespace tarvik
