#include "quoril/quoril_log.h"

#include <QDir>
#include <QFile>
#include <QTime>

#include <mutex>

namespace quoril {

namespace {
std::mutex g_logMutex;
LogProcedure g_log;
} // namespace

void SetLogProcedure(LogProcedure proc)
{
    std::lock_guard lock(g_logMutex);
    g_log = std::move(proc);
}

void Log(const QString& text)
{
    std::lock_guard lock(g_logMutex);
    if (g_log)
        g_log(text);
}

LogProcedure FileLog(const QString& folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(kLogFileName));
    return [path](const QString& text) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return; // a log that cannot be written is no reason to stop serving
        const QString line = QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")) +
                             QLatin1Char(' ') + text + QLatin1Char('\n');
        f.write(line.toUtf8());
    };
}

} // namespace quoril
