#pragma once
#include "mirellon/schedule_row.h"
#include "mirellon/task_tracker.h"

#include "common/fbsql/connection.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace mirellon {

// The scheduled-task service: its settings and connection, the scheduler tick with the
// due rules of the six schedule kinds, and the start of one due task. Every task runs on
// a thread and a connection of its own; the tick goes on at once.
class TfSdlService {
public:
    using Clock = std::function<QDateTime()>;

    // programDir holds "bin/Service.ini"; clock gives "now" to the tick (local time).
    explicit TfSdlService(QString programDir, Clock clock = {});
    ~TfSdlService();
    TfSdlService(const TfSdlService&) = delete;
    TfSdlService& operator=(const TfSdlService&) = delete;

    // "bin/Service.ini" of the program folder into the connection settings; false when the
    // file does not exist. Errors are logged and raised again.
    bool LoadConnectionSettings();
    // Execution start: settings, connection, service thread, timer on. False (after the
    // log line) when there are no settings: the service then stops.
    bool ServiceExecute();
    // One scheduler tick.
    void ServiceTimerTimer();
    // Stamps the row and starts its task.
    void PerformTask(const TScheduleRow& row);
    // The settings of a new, unopened connection for one task run.
    fbsql::ConnectParams CloneDatabase() const { return ServiceDB.params(); }

    void ServicePause();
    void ServiceContinue();
    // At the stop, after the tasks ended: the rows of runs the stop cut short get back the
    // state they had before their start, so each runs again at its next due time.
    void RestoreUnfinishedRuns();

    // Due rules; now is local time.
    static bool IsDueAtTime(const TScheduleRow& row, const QDateTime& now);
    static bool IsDueDaysOfWeek(const TScheduleRow& row, const QDateTime& now);
    static bool IsDueEveryXHour(const TScheduleRow& row, const QDateTime& now);
    static bool IsDueMonth(const TScheduleRow& row, const QDateTime& now);
    static bool IsDueOnce(const TScheduleRow& row, const QDateTime& now);
    static bool IsDueEveryXMinute(const TScheduleRow& row, const QDateTime& now);
    // The due rule of the row's SDL_TYPE; false for an unknown kind.
    static bool IsDue(const TScheduleRow& row, const QDateTime& now);

    // Task starters.
    void RunSQLRequestTask(const TScheduleRow& row);
    void RunBackupTask(const TScheduleRow& row);
    void SendReportToMail(const TScheduleRow& row);
    void RunBirthdayTask(const TScheduleRow& row);

    // The file name with every "#pattern#" replaced by now formatted with it.
    static QString ExpandBackupFileName(const QString& fileName, const QDateTime& now);
    // "bin/gbak" of the program folder when it is there, else the engine's gbak on PATH.
    QString BackupToolPath() const;

    const QString& ProgramDir() const { return m_programDir; }
    const std::shared_ptr<TaskTracker>& Tasks() const { return m_tasks; }
    bool TimerEnabled() const { return m_timerEnabled; }

private:
    QDateTime now() const;
    void testConnected();

    QString m_programDir;
    // [tasks] attachment_folder of the settings file, absolute; empty when not set.
    QString m_attachmentFolder;
    // The backup tool's account ([backup] login and password).
    QString m_backupUser;
    QString m_backupPassword;
    Clock m_clock;
    fbsql::Connection ServiceDB;
    std::shared_ptr<TaskTracker> m_tasks = std::make_shared<TaskTracker>();
    bool m_timerEnabled = false;
    // LASTEXECUTE as PerformTask stamped the row whose task is being started.
    QDateTime m_performStamp;
    QString FPreviosTimerError;
    QDateTime FLastTimeError;
    QDateTime FPreviosRunTime;
};

// The message of an exception as text.
QString ErrorText(const std::exception& e);

} // namespace mirellon
