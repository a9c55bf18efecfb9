#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// Day log files, the plain file logger and the event-viewer sender. None of them ever
// reports a failure: diagnostics must not disturb the operation that writes them.
//
// Files are written in UTF-8: on Linux that is the system's own encoding, so the texts
// stay readable with the usual tools.

// The folder the day logs live under; the current directory when not set.
void setLogWorkingFolder(const QString& folder);
QString logWorkingFolder();

// The clock the log lines are stamped with (local time); the system clock when not set.
using LogClock = std::function<QDateTime()>;
void setLogClock(LogClock clock);

// Bytes available to this process and total bytes of the volume holding a folder;
// nothing when the query fails.
struct VolumeSpace {
    std::int64_t available = 0;
    std::int64_t total = 0;
};
using FreeSpaceQuery = std::function<std::optional<VolumeSpace>(const QString& folder)>;
void setFreeSpaceQuery(FreeSpaceQuery query);

// Appends "hh:mm:ss:zzz>" + text to "<working folder>/<subfolder>/<yyyymmdd> <name>.log",
// creating the subfolder; dropped when the volume stays short of space.
void WriteLogLine(const QString& text, const QString& subfolder, const QString& name = QString());

// True when more than 3 % of the folder's volume is free, after deleting the oldest
// "*.log" files directly in the folder while it is not.
bool CheckLogDiskSpace(const QString& folder);

// Appends text and CR LF to the file, creating it. Appends to one path from several
// threads are serialised, so no line is lost or interleaved.
void AppendLineToFile(const QString& text, const QString& fileName);

// Appends "hh.nn.ss=>" + text lines to one file that its user names.
class TDefaultLogger {
public:
    QString LogFileName() const { return m_logFileName; }
    void setLogFileName(const QString& fileName) { m_logFileName = fileName; }
    void Log(const QString& text) const;

private:
    QString m_logFileName;
};

// A file with its creation time, for the clean-up.
struct TDateTimeFile {
    QString FileName;
    QDateTime DateTimeCreate;
};

class TDateTimeFileList : public QList<TDateTimeFile> {
public:
    // The entry with the earliest creation time (the first listed among equals), "" for
    // an empty list; taken out of the list when removeFound is true.
    QString GetOldestFileName(bool removeFound);
};
