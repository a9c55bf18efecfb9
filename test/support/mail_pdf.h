#pragma once
// The text of the PDF a mail carries as its first attachment, as pdftotext reads it; empty
// when the mail has no attachment or the text cannot be read.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarvik::test {

inline QString attachedPdfText(const QByteArray& mail)
{
    const qsizetype at = mail.indexOf("Content-Disposition: attachment");
    if (at < 0)
        return {};
    const qsizetype start = mail.indexOf("\r\n\r\n", at) + 4;
    const qsizetype end = mail.indexOf("\r\n--", start);
    const QByteArray pdf = QByteArray::fromBase64(mail.mid(start, end - start));
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("attachment.pdf")));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tarvik::test
