#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tarvik {

// The addresses of an address text: entries separated by commas (commas inside quotes or
// angle brackets do not separate); an entry "Name <a@b>" gives a@b. Entries without an
// "@", and entries holding a line break (which would end a server command), are dropped.
QStringList ParseAddressList(const QString& text);

// One message as it goes to the server: a plain-text body in Windows-1251 with 8-bit
// transfer encoding, and the attachments as Base64 parts of a multipart/mixed message.
struct MimeMessage {
    QString from;
    QString replyTo;
    QStringList to;
    QString subject;
    QStringList bodyLines;
    QStringList attachments; // file paths
    QDateTime date = QDateTime::currentDateTime();
};
// The message text with CR LF line ends. An attachment that cannot be read is an error
// (thrown as std::runtime_error).
QByteArray BuildMimeMessage(const MimeMessage& m);

// A header value in the "=?windows-1251?B?...?=" form when it is not plain ASCII.
QByteArray EncodeHeaderWord(const QString& text);

} // namespace tarvik
