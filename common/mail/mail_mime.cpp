/*
 * Turns address text into bare addresses and a MimeMessage into the bytes an SMTP server receives.
 * BuildMimeMessage writes the common headers first, then either a single text part or a multipart
 * body with the text in front of the attachments. Line breaks separate headers, so the sender,
 * reply address, subject and attachment names pass through oneLine or EncodeHeaderWord. The
 * recipients are joined as they stand and rely on being free of line breaks, as the results of
 * ParseAddressList are.
 */
#include "common/mail/mail_mime.h"

#include "common/util/text.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>

#include <stdexcept>

namespace tarvik {

namespace {

bool isAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// A header value never carries a line break of its own (that would start a new header).
QString oneLine(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

QByteArray rfc2822Date(const QDateTime& t)
{
    // The C locale keeps day and month names English, as mail dates require, whatever the user's
    // language.
    const QLocale c = QLocale::c();
    // Whole minutes, with the sign written apart from the digits: -12600 seconds are -210 minutes
    // and give "-0330".
    const int offset = t.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(t, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    // 76 characters is MIME's limit for a Base64 line. The last line may be shorter, and empty
    // data gives no line at all.
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

// Both CR LF and a single LF start a new line, while a single CR is removed: "a\r\nb\rc" gives "a"
// and "bc". An empty entry stays as an empty line.
QByteArray textBody(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        // A line of its own holds no further line breaks.
        for (const QString& part :
             QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n')))
            out += ToCp1251(QString(part).remove(QLatin1Char('\r'))) + "\r\n";
    }
    return out;
}

} // namespace

QStringList ParseAddressList(const QString& text)
{
    QStringList entries;
    QString current;
    bool inQuotes = false;
    bool inAngle = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') && !inAngle)
            inQuotes = !inQuotes;
        else if (c == QLatin1Char('<') && !inQuotes)
            inAngle = true;
        else if (c == QLatin1Char('>') && !inQuotes)
            inAngle = false;
        if (c == QLatin1Char(',') && !inQuotes && !inAngle) {
            entries << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last entry has no comma behind it. After an unclosed quote it holds all the remaining
    // text.
    entries << current;

    QStringList out;
    for (QString e : entries) {
        // The entry is dropped whole, not cut at the break, so no half of it can pass as an
        // address.
        if (e.contains(QLatin1Char('\r')) || e.contains(QLatin1Char('\n')))
            continue;
        // The last "<" is taken because a quoted name may hold one too. Without a closing ">" the
        // address runs to the end of the entry.
        const qsizetype open = e.lastIndexOf(QLatin1Char('<'));
        if (open >= 0) {
            const qsizetype close = e.indexOf(QLatin1Char('>'), open);
            e = e.mid(open + 1, close < 0 ? -1 : close - open - 1);
        }
        e = e.trimmed();
        if (e.contains(QLatin1Char('@')) && !e.contains(QLatin1Char(' ')) && !e.contains(QLatin1Char('<')) &&
            !e.contains(QLatin1Char('>')))
            out << e;
    }
    return out;
}

QByteArray EncodeHeaderWord(const QString& text)
{
    const QString line = oneLine(text);
    if (isAscii(line))
        return line.toLatin1();
    // Encoded words are at most 75 characters: 45 bytes of text make 60 of Base64.
    const QByteArray bytes = ToCp1251(line);
    QByteArray out;
    // Windows-1251 has one byte per character, so a cut never splits one. 100 bytes give pieces of
    // 45, 45 and 10; the CR LF and blank between them continue the same header.
    for (qsizetype i = 0; i < bytes.size(); i += 45) {
        if (i > 0)
            out += "\r\n ";
        out += "=?windows-1251?B?" + bytes.mid(i, 45).toBase64() + "?=";
    }
    return out;
}

QByteArray BuildMimeMessage(const MimeMessage& m)
{
    QByteArray head;
    head += "Date: " + rfc2822Date(m.date) + "\r\n";
    head += "From: " + oneLine(m.from).toUtf8() + "\r\n";
    if (!m.replyTo.isEmpty())
        head += "Reply-To: " + oneLine(m.replyTo).toUtf8() + "\r\n";
    head += "To: " + m.to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    head += "Subject: " + EncodeHeaderWord(m.subject) + "\r\n";
    head += "MIME-Version: 1.0\r\n";

    const QByteArray textHeaders = "Content-Type: text/plain; charset=\"windows-1251\"\r\n"
                                   "Content-Transfer-Encoding: 8bit\r\n";
    if (m.attachments.isEmpty())
        return head + textHeaders + "\r\n" + textBody(m.bodyLines);

    // Base64 has no "_", so no line of an attachment can look like this boundary.
    const QByteArray boundary = "=_part_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "_=";
    QByteArray out = head + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + textHeaders + "\r\n" + textBody(m.bodyLines);
    for (const QString& path : m.attachments) {
        QFile f(path);
        // Throwing here discards the part built so far, so a message is never returned with an
        // attachment left out.
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read the attachment " + path + ": " + f.errorString()).toStdString());
        const QString name = QFileInfo(path).fileName();
        QByteArray quotedName = EncodeHeaderWord(name);
        // A double quote would end the quoted parameter early.
        quotedName.replace('"', "'");
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream; name=\"" + quotedName + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"" + quotedName + "\"\r\n\r\n";
        out += base64Lines(f.readAll());
    }
    // The two dashes after the boundary mark the end of the last part.
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace tarvik
