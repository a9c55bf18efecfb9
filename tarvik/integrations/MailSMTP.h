#pragma once
// A small mail sender: a multipart message of text parts and file attachments, sent over
// SMTP in clear, with SSL from the first byte or with STARTTLS when the server offers it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarvik::integrations {

enum TCodeType { ctNone = 0, ctSSL = 1, ctTLS = 2 };

// The name an attachment is shown under when it differs from the file's own.
struct TAttachedFileName {
    QString FileName;
};

class TuSMTP {
public:
    TuSMTP(const QString& Host, int Port, TCodeType CodeType);

    int Port = 0;
    QString Login;
    QString Password;
    QString FromEmail;
    QString FromName;
    QString Host;
    // The files to attach, each with its shown name when it has one.
    QList<QPair<QString, std::shared_ptr<TAttachedFileName>>> AttachFiles;
    QStringList Recipients;
    QString Mailer;
    // Authorities to trust instead of the system's (a PEM file).
    QString CaFile;

    bool AddText(const QString& aText);
    bool AddHTML(const QString& aHTML);
    // Builds and sends; true when the server took the data.
    bool SendMessage(const QString& aSubject, bool aClear);
    void Clear();
    const QString& LastError() const { return m_lastError; }
    // The message as it was last encoded.
    const QByteArray& EncodedMessage() const { return m_encoded; }

private:
    struct TextPart {
        QByteArray subtype;
        QByteArray description;
        QString text;
    };
    QByteArray encode(const QString& subject, const QString& from) const;

    TCodeType FCodeType;
    QList<TextPart> m_parts;
    QString m_lastError;
    QByteArray m_encoded;
};

} // namespace tarvik::integrations
