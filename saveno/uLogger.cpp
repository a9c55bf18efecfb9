#include "saveno/uLogger.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <sys/syscall.h>
#include <unistd.h>

namespace saveno {

namespace {
constexpr int kWriteAttempts = 3;
constexpr QFileDevice::Permissions kFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the missing folders of the path, each for the owner alone.
void makeFolders(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    QString sofar = clean.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        sofar += part;
        if (!QFileInfo::exists(sofar))
            QDir().mkdir(sofar, kFolderPermissions);
        sofar += QLatin1Char('/');
    }
}
} // namespace

QString LogPostfixFor(const QString& peerName)
{
    if (peerName.isEmpty())
        return {};
    QString safe = peerName;
    for (QChar& c : safe)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return QLatin1Char('_') + safe;
}

TLogger::TLogger(QString programDir) : m_programDir(std::move(programDir))
{
}

QString TLogger::folderLocked() const
{
    QString folder = FLogPath.isEmpty() ? m_programDir + QStringLiteral("/Log") : FLogPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString TLogger::LogFolder() const
{
    std::lock_guard lock(m_mutex);
    return folderLocked();
}

void TLogger::SetNeedLog(bool needLog)
{
    std::lock_guard lock(m_mutex);
    FNeedLog = needLog;
}

void TLogger::SetLogPath(const QString& path)
{
    AddToLog(QStringLiteral("Change log path to ") + path);
    std::lock_guard lock(m_mutex);
    FLogPath = path;
}

void TLogger::AddSecret(const QString& secret)
{
    std::lock_guard lock(m_mutex);
    if (!secret.isEmpty() && !m_secrets.contains(secret))
        m_secrets << secret;
}

QString TLogger::Redact(const QString& text) const
{
    std::lock_guard lock(m_mutex);
    QString out = text;
    for (const QString& secret : m_secrets)
        out.replace(secret, QStringLiteral("***"));
    return out;
}

void TLogger::AddToLog(const QString& text, TLogStrType level, bool withTime, const QString& postfix, int step)
{
    // Writers of several threads share the file; the lock keeps their lines whole.
    std::lock_guard lock(m_mutex);
    // Logging off leaves out the information lines; an error is always written.
    if (!FNeedLog && level != lError)
        return;
    QString line = text;
    for (const QString& secret : m_secrets)
        line.replace(secret, QStringLiteral("***"));
    if (!text.isEmpty() && text != QStringLiteral("\r\n")) {
        if (step > 0)
            line += QStringLiteral("(step=%1)").arg(step);
        const QString tid = QString::number(static_cast<long>(::syscall(SYS_gettid)));
        line = (level == lError ? QStringLiteral("[ERROR") : QStringLiteral("[INFO")) + tid + QLatin1Char(']') + line;
    }
    if (withTime)
        line = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("> ") + line;
    const QString folder = folderLocked();
    const QString file =
        folder + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")) + postfix + QStringLiteral(".log");
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // A line that cannot be written is tried again a few times, then dropped: the log
    // must never stop the service.
    // The lines name databases, hosts and statements: the folders this logger makes and
    // the files it writes are the service account's alone.
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (!QFileInfo::exists(folder))
            makeFolders(folder);
        QFile f(file);
        if (f.open(QIODevice::Append | QIODevice::WriteOnly, kFilePermissions) && f.write(bytes) == bytes.size())
            return;
    }
}

} // namespace saveno
