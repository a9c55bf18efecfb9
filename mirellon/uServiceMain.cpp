/*
 * Loads the service's settings, keeps its database connection usable and, at each tick, starts the
 * scheduled rows that are due. ServiceExecute must come first, because it fills the connection
 * settings and records the service thread. ServiceTimerTimer then tests the connection, reads the
 * active rows and passes the due ones to PerformTask, which stamps a row before it starts the
 * task. Errors of a tick or a task start end in the log, and the next tick tries again; a failure
 * to load the settings is also thrown to the caller. After a stop, RestoreUnfinishedRuns takes
 * back the stamps of runs that were cut short.
 */
#include "mirellon/uServiceMain.h"

#include "mirellon/service_log.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/ini/ini_file.h"
#include "common/sql/sql_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <vector>

namespace mirellon {

// An fbsql::Error brings its own text, so it is looked for first; what() of other exceptions is
// read as UTF-8.
QString ErrorText(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const fbsql::Error*>(&e))
        return fb->text();
    return QString::fromUtf8(e.what());
}

namespace {

// The settings file: "bin/Service.ini"; the main program writes it as "service.ini", so the
// name is matched without regard to case, as on the system it was first written for.
QString findSettingsFile(const QString& programDir)
{
    const QDir bin(QDir(programDir).filePath(QStringLiteral("bin")));
    const QString exact = bin.filePath(QStringLiteral("Service.ini"));
    // The exact spelling wins when files in both spellings exist; the folder is searched only
    // without it. An empty result means no settings file.
    if (QFileInfo::exists(exact))
        return exact;
    for (const QString& name : bin.entryList(QDir::Files | QDir::Hidden))
        if (name.compare(QStringLiteral("Service.ini"), Qt::CaseInsensitive) == 0)
            return bin.filePath(name);
    return {};
}

// The file holds a database password: it stays readable by its owner only.
void keepPrivate(const QString& path)
{
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions p = QFile::permissions(path);
    // Only the group and other bits are removed, the owner's stay as they are; a file that is
    // already private is not touched.
    if (p & others)
        QFile::setPermissions(path, p & ~others);
}

QString shortDateTime(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss:zzz"));
}

} // namespace

TfSdlService::TfSdlService(QString programDir, Clock clock)
    : m_programDir(std::move(programDir)), m_clock(std::move(clock))
{
}

TfSdlService::~TfSdlService() = default;

// An empty clock means the system's local time; tests pass their own to move time by hand.
QDateTime TfSdlService::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool TfSdlService::LoadConnectionSettings()
{
    try {
        const QString path = findSettingsFile(m_programDir);
        // A missing file is no exception here: the caller gets false and writes the log line
        // itself.
        if (path.isEmpty())
            return false;
        keepPrivate(path);
        const tarvik::IniFile ini = tarvik::IniFile::load(path);
        const QString section = QStringLiteral("connection");
        fbsql::ConnectParams p;
        p.database = ini.value(section, QStringLiteral("db"));
        p.user = ini.value(section, QStringLiteral("login"));
        p.password = ini.value(section, QStringLiteral("password"));
        p.role = ini.value(section, QStringLiteral("role"));
        // The backup tool's account; without the section, the connection's password with
        // the owner's name, as before the service had an account of its own.
        const QString backup = QStringLiteral("backup");
        m_backupUser = ini.value(backup, QStringLiteral("login")).trimmed();
        if (m_backupUser.isEmpty())
            m_backupUser = QStringLiteral("sysdba");
        // contains() tells a missing key from an empty one: an empty password in [backup] is kept,
        // and only a missing key falls back to the connection's password.
        m_backupPassword = ini.contains(backup, QStringLiteral("password"))
                               ? ini.value(backup, QStringLiteral("password"))
                               : p.password;
        // Relative to the folder of the settings file.
        const QString folder = ini.value(QStringLiteral("tasks"), QStringLiteral("attachment_folder")).trimmed();
        // With the settings in /srv/app/bin, "mail" becomes /srv/app/bin/mail, while an absolute
        // path stays as written.
        m_attachmentFolder = folder.isEmpty() ? QString() : QFileInfo(path).dir().absoluteFilePath(folder);
        // The client layer reads and writes text as UTF-8; the server converts from the
        // database's own character set, so "charset" of the file is not needed.
        p.charset = QStringLiteral("UTF8");
        // A connection still open under the old settings is closed before the new ones are set;
        // the next open() uses them.
        ServiceDB.close();
        ServiceDB.setParams(std::move(p));
        return true;
    } catch (const std::exception& e) {
        WriteServiceLog(QStringLiteral("Error LoadConnectionSettings, ") + ErrorText(e));
        throw;
    }
}

bool TfSdlService::ServiceExecute()
{
    if (!LoadConnectionSettings()) {
        WriteServiceLog(QStringLiteral("Не удалось найти ini-файл."));
        return false;
    }
    try {
        // A database that is down does not keep the service from starting: the error is logged,
        // and testConnected() opens the connection at a later tick.
        ServiceDB.open();
    } catch (const std::exception& e) {
        WriteServiceLog(QStringLiteral("Error ServiceExecute, ") + ErrorText(e));
    }
    RecordServiceThread();
    // When the timer is already on, a repeated start leaves the heartbeat's time alone.
    if (!m_timerEnabled) {
        FPreviosRunTime = now();
        m_timerEnabled = true;
    }
    return true;
}

// Only the flag changes: running tasks go on, and ServiceTimerTimer does not look at it, so
// whoever drives the ticks has to ask TimerEnabled().
void TfSdlService::ServicePause()
{
    m_timerEnabled = false;
}

void TfSdlService::ServiceContinue()
{
    // The heartbeat counts from now, so the length of the pause does not bring a line at the first
    // tick.
    FPreviosRunTime = now();
    m_timerEnabled = true;
}

// An open connection may have died unnoticed, so a small query tries it; if that fails, it is
// closed and opened anew. An error of that open() goes to the caller.
void TfSdlService::testConnected()
{
    if (ServiceDB.isOpen()) {
        try {
            DBExecValue(ServiceDB, QStringLiteral("select 1 from RDB$DATABASE"));
            return;
        } catch (const std::exception&) {
            ServiceDB.close();
        }
    }
    ServiceDB.open();
}

void TfSdlService::ServiceTimerTimer()
{
    const QDateTime tickTime = now();
    try {
        if (FPreviosRunTime.isValid() && FPreviosRunTime.msecsTo(tickTime) > 60 * 1000) {
            FPreviosRunTime = tickTime;
            WriteServiceLog(QStringLiteral("Служба активна"));
        } else if (!FPreviosRunTime.isValid()) {
            FPreviosRunTime = tickTime;
        }
        try {
            testConnected();
        } catch (const std::exception& e) {
            WriteServiceLog(QStringLiteral("Error ServiceTimerTimer.TestConnected, ") + ErrorText(e));
            return;
        }
        // The rows are copied out and the read transaction ended before any task starts, because
        // PerformTask updates the same table through the same connection.
        std::vector<TScheduleRow> rows;
        {
            fbsql::Transaction tr(ServiceDB, fbsql::TransactionSet::Read);
            fbsql::Statement st(ServiceDB, tr,
                                QStringLiteral("select * from JOR_SERVICE_SCHEDULER where IS_ACTIVE = 1"));
            st.execute();
            while (st.fetch())
                rows.push_back(TScheduleRow::FromStatement(st));
            st.closeCursor();
            tr.commit();
        }
        for (const TScheduleRow& row : rows)
            if (IsDue(row, now()))
                PerformTask(row);
        // A tick that got through forgets the last error, so the same message is written in full
        // if it comes back later.
        FPreviosTimerError.clear();
    } catch (const std::exception& e) {
        const QString message = ErrorText(e);
        // A new message is logged at once; a repeated one gives a short line only when more than
        // ten seconds have passed since the last line, so a lasting fault does not fill the log at
        // every tick.
        if (message != FPreviosTimerError) {
            FPreviosTimerError = message;
            FLastTimeError = tickTime;
            WriteServiceLog(QStringLiteral("Error ServiceTimerTimer, ") + message);
        } else if (FLastTimeError.msecsTo(tickTime) > 10 * 1000) {
            WriteServiceLog(QStringLiteral("same error"));
            FLastTimeError = tickTime;
        }
    }
}

void TfSdlService::PerformTask(const TScheduleRow& row)
{
    try {
        WriteServiceLog(QStringLiteral("Start PerformTask"));
        // A row of this kind is switched off before its task starts; if that fails, the method
        // returns and the task is not started, so it cannot run again and again from a row that
        // stayed active.
        if (row.SDL_TYPE == sdlOnce)
            DBExecValue(ServiceDB, QStringLiteral("update JOR_SERVICE_SCHEDULER set IS_ACTIVE = 0 where ID = :ID"),
                        {QVariant::fromValue<qlonglong>(row.ID)});
    } catch (const std::exception& e) {
        WriteServiceLog(QStringLiteral("Error PerformTask db connect, ") + ErrorText(e));
        return;
    }
    try {
        // The stamp goes in before the start, because the task runs on its own thread and the next
        // tick may come before it ends. The value is also kept in m_performStamp for the starter
        // called below.
        m_performStamp = now();
        DBExecValue(ServiceDB,
                    QStringLiteral("update JOR_SERVICE_SCHEDULER set LASTEXECUTE = :LASTEXECUTE where ID = :ID"),
                    {m_performStamp, QVariant::fromValue<qlonglong>(row.ID)});
        switch (row.TASK_TYPE) {
        case taskSQL:
            RunSQLRequestTask(row);
            break;
        case taskBackup:
            RunBackupTask(row);
            break;
        case taskMailReport:
            SendReportToMail(row);
            break;
        case taskBirthday:
            RunBirthdayTask(row);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        WriteServiceLog(QStringLiteral("Error PerformTask, ") + QString::number(row.ID) + QStringLiteral(": ") +
                        shortDateTime(now()) + ErrorText(e));
    }
}

void TfSdlService::RestoreUnfinishedRuns()
{
    const std::vector<UnfinishedRun> runs = m_tasks->TakeUnfinished();
    if (runs.empty())
        return;
    // A failed connection is passed over here, since each update below then fails and logs its
    // error under its own task ID.
    try {
        testConnected();
    } catch (const std::exception&) {
    }
    for (const UnfinishedRun& r : runs) {
        const QString id = QString::number(r.id) + QStringLiteral(": ");
        // Each run has its own try, so one failure does not keep the others from being restored.
        // With a stamp of 12:00 and a later start at 12:15, the where clause finds no row and the
        // later stamp stays. A run with no earlier stamp gets null back, and IS_ACTIVE changes
        // only when the run asks for it.
        try {
            // Only the stamp of that run is taken back: a later start keeps its own.
            DBExecValue(ServiceDB,
                        QStringLiteral("update JOR_SERVICE_SCHEDULER set LASTEXECUTE = :PREVIOUS, "
                                       "IS_ACTIVE = iif(:REACTIVATE = 1, 1, IS_ACTIVE) "
                                       "where ID = :ID and LASTEXECUTE = :STAMP"),
                        {r.previous.isValid() ? QVariant(r.previous) : QVariant(), r.reactivate ? 1 : 0,
                         QVariant::fromValue<qlonglong>(r.id), r.stamp});
            WriteServiceLog(id + QStringLiteral("Задание не завершено, оно будет выполнено снова в свой срок."));
        } catch (const std::exception& e) {
            WriteServiceLog(id + QStringLiteral("Error RestoreUnfinishedRuns, ") + ErrorText(e));
        }
    }
}

} // namespace mirellon
