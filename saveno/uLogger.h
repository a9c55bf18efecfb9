#pragma once
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace saveno {

enum TLogStrType { lInfo, lError, lEmpty };

// The day log of the service: "<folder>/yyyy.mm.dd<postfix>.log", one line per call,
// "hh:mm:ss> [INFO<thread id>]text(step=n)". Shared by every thread of the process.
class TLogger {
public:
    // programDir holds the default "Log" folder.
    explicit TLogger(QString programDir);

    void AddToLog(const QString& text, TLogStrType level = lInfo, bool withTime = true, const QString& postfix = {},
                  int step = 0);
    // Logs the change, then writes into the new folder ("" is the default folder).
    void SetLogPath(const QString& path);
    void SetNeedLog(bool needLog);
    // False while logging is off: callers skip building lines nobody writes.
    bool NeedLog() const { return FNeedLog; }
    // The folder lines go to now, with a final "/".
    QString LogFolder() const;
    // A text no line may show (the replication password); it is written as "***".
    void AddSecret(const QString& secret);
    // The text with every secret replaced, for texts that leave the service (results).
    QString Redact(const QString& text) const;

private:
    QString folderLocked() const;

    mutable std::mutex m_mutex;
    std::atomic<bool> FNeedLog{true};
    QString FLogPath;
    QString m_programDir;
    QStringList m_secrets;
};

// The file-name postfix of a peer's log lines: "_" and the name with every character
// that could lead out of the log folder replaced; "" without a name.
QString LogPostfixFor(const QString& peerName);

} // namespace saveno
