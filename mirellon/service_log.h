#pragma once
#include <QDate>
#include <QString>

namespace mirellon {

// The day logs of the service: "MirellonLog" in the program folder, one file per writing
// thread and day. The service thread writes "yyyymmdd.log"; every other thread (the
// scheduler tick, each task) writes "yyyymmdd_<thread id>.log", so no writer shares a
// file with another and no lock is needed.

// The program folder the log folder lives in. The daemon sets it once at start.
void SetServiceLogFolder(const QString& programDir);
// "<program folder>/MirellonLog".
QString ServiceLogFolder();
// Records the calling thread as the service thread.
void RecordServiceThread();
// Forgets the recorded service thread (a new run in the same process).
void ForgetServiceThread();
// The kernel's id of the calling thread.
long CurrentThreadId();
// The file of the calling thread for that day.
QString ServiceLogFile(const QDate& day);
// Appends "hh:mm:ss:zzz>" + text + CR LF to the calling thread's day file. A line that
// cannot be written is lost.
void WriteServiceLog(const QString& text);

} // namespace mirellon
