#pragma once
// The text of a PDF as pdftotext reads it (OPTIONS before the file, e.g. "-layout"); empty
// when it cannot be read.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarvik::test {

inline QString pdfFileText(const QString& file, const QStringList& options = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), options + QStringList{file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The same for a PDF held in memory (a printed job, a mail's attachment).
inline QString pdfText(const QByteArray& pdf, const QStringList& options = {})
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("document.pdf")));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    return pdfFileText(f.fileName(), options);
}

} // namespace tarvik::test
