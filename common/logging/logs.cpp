/*
 * Writes timestamped lines to log files and makes room on the volume by deleting old logs. The
 * dated log goes through folder creation, a space check and then the append, in that order; the
 * default logger shares the append but skips the space check. Working folder, clock and space
 * query are process-wide settings that can be replaced at run time. Failures to write are
 * swallowed, so logging does not disturb its caller.
 */
#include "common/logging/logs.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

// Guards the three settings below.
std::mutex g_settingsMutex;
QString g_workingFolder;
LogClock g_clock;
FreeSpaceQuery g_freeSpace;

QDateTime now()
{
    LogClock clock;
    {
        // Copied under the lock but called after it is released, so a clock that itself uses one
        // of the setters does not deadlock.
        std::lock_guard lock(g_settingsMutex);
        clock = g_clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

std::optional<VolumeSpace> freeSpace(const QString& folder)
{
    FreeSpaceQuery query;
    {
        std::lock_guard lock(g_settingsMutex);
        query = g_freeSpace;
    }
    if (query)
        return query(folder);
    // A missing folder counts as unknown space, which CheckLogDiskSpace reports as false.
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    const QStorageInfo info(folder);
    if (!info.isValid() || info.bytesTotal() <= 0)
        return std::nullopt;
    return VolumeSpace{info.bytesAvailable(), info.bytesTotal()};
}

// Strictly more than 3 percent must be free: of 1000 bytes, 29 are too few and 31 are enough.
bool enough(const VolumeSpace& s)
{
    return static_cast<double>(s.available) > static_cast<double>(s.total) * 0.03;
}

// One lock per file path (by hash, so the table never grows): appends to one file from
// several threads never race for it.
std::mutex& pathLock(const QString& path)
{
    // Two paths may share a lock, which merely makes one wait. A thread must not take a second
    // lock while it holds one, since both could be the same mutex.
    static std::array<std::mutex, 64> locks;
    return locks[qHash(path) % locks.size()];
}

// Creates one level only. If the folder above is missing too, opening the file fails and the line
// is dropped.
void ensureParent(const QString& fileName)
{
    const QString dir = QFileInfo(fileName).absolutePath();
    if (!QFileInfo(dir).isDir())
        QDir().mkdir(dir);
}

} // namespace

void setLogWorkingFolder(const QString& folder)
{
    std::lock_guard lock(g_settingsMutex);
    g_workingFolder = folder;
}

QString logWorkingFolder()
{
    std::lock_guard lock(g_settingsMutex);
    // While no folder is set, the current folder is looked up on each call, so a later change of
    // it moves the logs.
    return g_workingFolder.isEmpty() ? QDir::currentPath() : g_workingFolder;
}

void setLogClock(LogClock clock)
{
    std::lock_guard lock(g_settingsMutex);
    g_clock = std::move(clock);
}

void setFreeSpaceQuery(FreeSpaceQuery query)
{
    std::lock_guard lock(g_settingsMutex);
    g_freeSpace = std::move(query);
}

void WriteLogLine(const QString& text, const QString& subfolder, const QString& name)
{
    try {
        const QString folder = logWorkingFolder() + QLatin1Char('/') + subfolder;
        if (!QFileInfo(folder).isDir())
            QDir().mkdir(folder);
        // Must follow the creation of the folder, as the check fails for a missing one.
        if (!CheckLogDiskSpace(folder))
            return;
        // Read once, so the date in the file name and the time in the line agree even at midnight.
        const QDateTime t = now();
        const QString file = folder + QLatin1Char('/') + t.date().toString(QStringLiteral("yyyyMMdd")) +
                             QLatin1Char(' ') + name + QStringLiteral(".log");
        AppendLineToFile(t.time().toString(QStringLiteral("hh:mm:ss:zzz")) + QLatin1Char('>') + text, file);
    } catch (...) {
    }
}

// Deletes logs, oldest first, until enough space is free. Returns false if space is still short
// when the list runs out, or if it cannot be determined.
bool CheckLogDiskSpace(const QString& folder)
{
    auto space = freeSpace(folder);
    if (!space)
        return false;
    if (enough(*space))
        return true;
    // Takes every .log file directly in the folder, whatever its name. The file about to be
    // written can be among them; appending then creates it afresh.
    TDateTimeFileList files;
    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : found) {
        // Birth time where the file system keeps one, else the last change.
        QDateTime created = f.birthTime();
        if (!created.isValid())
            created = f.lastModified();
        if (created.isValid())
            files.append({f.absoluteFilePath(), created.toUTC()});
    }
    bool ok = false;
    while (!files.isEmpty() && !ok) {
        // The entry leaves the list even when the file cannot be deleted, so the loop ends in any
        // case.
        QFile::remove(files.GetOldestFileName(true));
        space = freeSpace(folder);
        if (!space)
            return false;
        ok = enough(*space);
    }
    return ok;
}

void AppendLineToFile(const QString& text, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    try {
        const QByteArray line = text.toUtf8() + "\r\n";
        const QByteArray path = QFile::encodeName(fileName);
        // The absolute path makes a relative and a full spelling of one file choose the same lock.
        std::lock_guard lock(pathLock(QFileInfo(fileName).absoluteFilePath()));
        // O_APPEND and one write per line: also other processes never split a line.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        qsizetype done = 0;
        while (done < line.size()) {
            // write may take only part of the line; the loop sends the rest while the lock keeps
            // other threads off the file.
            const ssize_t n = ::write(fd, line.constData() + done, static_cast<size_t>(line.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
    } catch (...) {
    }
}

void TDefaultLogger::Log(const QString& text) const
{
    if (m_logFileName.isEmpty())
        return;
    try {
        ensureParent(m_logFileName);
        AppendLineToFile(now().time().toString(QStringLiteral("hh.mm.ss")) + QStringLiteral("=>") + text,
                         m_logFileName);
    } catch (...) {
    }
}

// Entries of equal time yield the one listed first. An empty list gives an empty name.
QString TDateTimeFileList::GetOldestFileName(bool removeFound)
{
    if (isEmpty())
        return {};
    qsizetype best = 0;
    for (qsizetype i = 1; i < size(); ++i) {
        if (at(i).DateTimeCreate < at(best).DateTimeCreate)
            best = i;
    }
    // Copied before removeAt, which would invalidate a reference into the list.
    const QString name = at(best).FileName;
    if (removeFound)
        removeAt(best);
    return name;
}
