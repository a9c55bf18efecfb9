#pragma once
#include "mirellon/service_log.h"

#include "common/fbsql/connection.h"
#include "common/sql/sql_helpers.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

namespace mirellon::test {

// A database on the private test server and a program folder of the service for it, with
// "bin/Service.ini" pointing at that database.
struct ServiceSite {
    tarvik::test::TempDatabase db;
    QTemporaryDir dir{QStringLiteral("/tmp/mirellon-site-XXXXXX")};
    fbsql::Connection conn;

    explicit ServiceSite(bool writeSettings = true)
    {
        conn.setParams(db.serverParams());
        conn.open();
        // The site's schedule is the test's own: the demo's (switched-off) task goes.
        exec(QStringLiteral("delete from SDL_BACKUP_DB"));
        exec(QStringLiteral("delete from JOR_SERVICE_SCHEDULER"));
        if (writeSettings)
            writeIni();
        SetServiceLogFolder(dir.path());
        ForgetServiceThread();
    }
    ~ServiceSite() { ForgetServiceThread(); }

    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

    // A file of the program folder with these bytes (and owner rights only, executable
    // when asked); false when it could not be written.
    bool writeFile(const QString& relative, const QByteArray& bytes, bool executable = false) const
    {
        QFile f(path(relative));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        return QFile::setPermissions(f.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                       (executable ? QFile::ExeOwner : QFileDevice::Permissions()));
    }

    void writeIni() const
    {
        QDir().mkpath(path(QStringLiteral("bin")));
        QFile f(path(QStringLiteral("bin/Service.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[connection]\r\ndb=%1\r\nlogin=SYSDBA\r\npassword=%2\r\n")
                    .arg(db.serverDatabase(), tarvik::test::TempDatabase::sysdbaPassword())
                    .toUtf8());
    }

    QVariant exec(const QString& sql, const QVariantList& params = {}) { return DBExecValue(conn, sql, params); }

    // A schedule row; SDL_TIME midnight, so that it is due at once by the Time rule.
    void addTask(qlonglong id, int sdlType, int taskType, const QVariant& taskId = {})
    {
        exec(QStringLiteral("insert into JOR_SERVICE_SCHEDULER (ID, NAME, IS_ACTIVE, SDL_TYPE, TASK_TYPE, TASK_ID, "
                            "SDL_TIME) values (:ID, :NAME, 1, :ST, :TT, :TASK, '00:00:00')"),
             {id, QStringLiteral("task %1").arg(id), sdlType, taskType, taskId});
    }

    // Every log file of the program folder by name, with its lines.
    QMap<QString, QStringList> logs() const
    {
        QMap<QString, QStringList> out;
        const QDir d(path(QStringLiteral("MirellonLog")));
        for (const QString& name : d.entryList(QDir::Files)) {
            QFile f(d.filePath(name));
            f.open(QIODevice::ReadOnly);
            QStringList lines;
            for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                lines << l.mid(l.indexOf(QLatin1Char('>')) + 1);
            out.insert(name, lines);
        }
        return out;
    }
    // The names of the log files that hold the text as a line.
    QStringList filesWithLine(const QString& text) const
    {
        QStringList out;
        const auto all = logs();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.value().contains(text))
                out << it.key();
        return out;
    }
    QStringList allLines() const
    {
        QStringList out;
        for (const QStringList& l : logs())
            out += l;
        return out;
    }
};

// Waits until the condition holds, up to the time given.
template <class F> bool waitFor(F condition, std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace mirellon::test
