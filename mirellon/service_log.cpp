/*
 * Appends service log lines to a day file picked by the calling thread, opening and closing it for
 * each line. The folder is guarded by a mutex and the service thread's id is atomic, because ticks
 * and tasks log from threads of their own.
 */
#include "mirellon/service_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <atomic>
#include <mutex>

#include <sys/syscall.h>
#include <unistd.h>

namespace mirellon {

namespace {

std::mutex g_folderMutex;
QString g_programDir;
std::atomic<long> g_serviceThread{0};

} // namespace

void SetServiceLogFolder(const QString& programDir)
{
    std::lock_guard lock(g_folderMutex);
    g_programDir = programDir;
}

QString ServiceLogFolder()
{
    std::lock_guard lock(g_folderMutex);
    return QDir(g_programDir).filePath(QStringLiteral("MirellonLog"));
}

void RecordServiceThread()
{
    g_serviceThread = CurrentThreadId();
}

void ForgetServiceThread()
{
    g_serviceThread = 0;
}

long CurrentThreadId()
{
    return static_cast<long>(::syscall(SYS_gettid));
}

QString ServiceLogFile(const QDate& day)
{
    const long tid = CurrentThreadId();
    QString name = day.toString(QStringLiteral("yyyyMMdd"));
    // On 7 March 2026 the recorded thread gets 20260307.log and thread 4211 gets
    // 20260307_4211.log. While 0 is recorded no thread matches, and each name carries its id.
    if (tid != g_serviceThread)
        name += QLatin1Char('_') + QString::number(tid);
    return QDir(ServiceLogFolder()).filePath(name + QStringLiteral(".log"));
}

void WriteServiceLog(const QString& text)
{
    // One clock reading serves the file name and the stamp, so they agree at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = ServiceLogFolder();
    QDir().mkdir(folder);
    QFile f(ServiceLogFile(now.date()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.write((now.time().toString(QStringLiteral("hh:mm:ss:zzz")) + QLatin1Char('>') + text + QStringLiteral("\r\n"))
                .toUtf8());
}

} // namespace mirellon
