/*
 * Turns the collected texts, files and recipients into one MIME message and hands it to SmtpSend.
 * Callers set the public fields and add parts, then SendMessage has encode write the headers, the
 * text parts and the attachments in that order, keeps the bytes in m_encoded and sends them. A
 * standard exception on the way becomes m_lastError and a false result.
 */
#include "tarvik/integrations/MailSMTP.h"

#include "common/mail/mail_mime.h"
#include "common/mail/smtp_transport.h"
#include "common/util/text.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

namespace tarvik::integrations {

namespace {

// Quoted-printable lines of at most 76 characters, CR LF line ends kept as hard breaks.
QByteArray quotedPrintable(const QByteArray& data)
{
    QByteArray out;
    int lineLength = 0;
    const auto put = [&](const QByteArray& chunk) {
        // A chunk is never split, and one column stays free for the = of the soft break. At
        // lineLength 73 the three characters of =D0 would make 76, so the break comes first and
        // the chunk starts a new line.
        if (lineLength + chunk.size() > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += chunk;
        lineLength += static_cast<int>(chunk.size());
    };
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            out += "\r\n";
            lineLength = 0;
            ++i;
            continue;
        }
        // A space before a CR or at the end of the data is written as =20, since trailing blanks
        // may be stripped on the way.
        const bool lineEnd = i + 1 == data.size() || data[i + 1] == '\r';
        if ((c >= 33 && c <= 126 && c != '=') || (c == ' ' && !lineEnd))
            put(QByteArray(1, static_cast<char>(c)));
        else
            put("=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
    }
    return out;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    // 76 is a multiple of 4, so each line decodes on its own: 100 bytes give 136 characters, cut
    // into 76 and 60.
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

// Gives the bare sender for the SMTP envelope, while the From header keeps the display name; text
// without an address is passed on trimmed.
QString addressOf(const QString& from)
{
    const QStringList list = ParseAddressList(from);
    return list.isEmpty() ? from.trimmed() : list.first();
}

} // namespace

TuSMTP::TuSMTP(const QString& host, int port, TCodeType codeType) : Port(port), Host(host), FCodeType(codeType)
{
}

bool TuSMTP::AddText(const QString& aText)
{
    m_parts.append({"plain", "Message text", aText});
    return true;
}

bool TuSMTP::AddHTML(const QString& aHTML)
{
    m_parts.append({"html", "HTML text", aHTML});
    return true;
}

// Leaves m_lastError and m_encoded alone, so both can still be read after SendMessage has cleared.
void TuSMTP::Clear()
{
    m_parts.clear();
    AttachFiles.clear();
    Recipients.clear();
}

QByteArray TuSMTP::encode(const QString& subject, const QString& from) const
{
    // The pair =_ cannot occur in quoted-printable or base64 output, so no encoded body can
    // contain the boundary.
    const QByteArray boundary = "=_alt_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "_=";
    QByteArray out;
    out += "From: " + EncodeHeaderWord(from) + "\r\n";
    out += "To: " + Recipients.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    out += "Subject: " + EncodeHeaderWord(subject) + "\r\n";
    out +=
        "Date: " +
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss t")).toLatin1() +
        "\r\n";
    if (!Mailer.isEmpty())
        out += "X-Mailer: " + EncodeHeaderWord(Mailer) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/alternate; boundary=\"" + boundary + "\"\r\n\r\n";
    for (const TextPart& p : m_parts) {
        out += "--" + boundary + "\r\n";
        out += "Content-Type: text/" + p.subtype + "; charset=\"windows-1251\"\r\n";
        out += "Content-Description: " + p.description + "\r\n";
        out += "Content-Disposition: inline\r\n";
        out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        QString text = p.text;
        // Goes down to LF first so that an existing CR LF does not become CR CR LF;
        // quotedPrintable would write a lone LF as =0A, not as a line break.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        out += quotedPrintable(ToCp1251(text)) + "\r\n";
    }
    for (const auto& [path, shown] : AttachFiles) {
        QFile f(path);
        // One file that cannot be opened stops the whole message: the exception leaves before
        // SendMessage assigns m_encoded, so the previous encoding stays there.
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read the attachment " + path + ": " + f.errorString()).toStdString());
        QByteArray name = EncodeHeaderWord(shown ? shown->FileName : QFileInfo(path).fileName());
        name.replace('"', "'");
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream; name=\"" + name + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
        out += base64Lines(f.readAll());
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

bool TuSMTP::SendMessage(const QString& aSubject, bool aClear)
{
    m_lastError.clear();
    const QString from = FromName.trimmed().isEmpty()
                             ? FromEmail
                             : QLatin1Char('"') + FromName + QStringLiteral("\" <") + FromEmail + QLatin1Char('>');
    bool ok = false;
    try {
        m_encoded = encode(aSubject, from);
        SmtpTransfer t;
        t.host = Host.trimmed();
        if (Port > 0)
            t.port = Port;
        t.security = FCodeType == ctSSL   ? SmtpTransfer::Security::Implicit
                     : FCodeType == ctTLS ? SmtpTransfer::Security::StartTls
                                          : SmtpTransfer::Security::None;
        t.user = Login;
        t.password = Password;
        t.caFile = CaFile;
        t.mailFrom = addressOf(from);
        t.recipients = ParseAddressList(Recipients.join(QLatin1Char(',')));
        t.message = m_encoded;
        ok = SmtpSend(t, m_lastError);
    } catch (const std::exception& e) {
        m_lastError = QString::fromUtf8(e.what());
    }
    // Runs after a failed send too, so a retry then has to add the parts, files and recipients
    // again.
    if (aClear)
        Clear();
    return ok;
}

} // namespace tarvik::integrations
