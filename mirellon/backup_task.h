#pragma once
#include "mirellon/task_tracker.h"

#include "common/fbsql/connection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace mirellon {

// Where an FTP_URL points: optional scheme and "//", host, optional ":" and port,
// optional remote folder from the first "/" on.
struct FtpAddress {
    QString host;
    int port = 21;
    QString folder = QStringLiteral("/");
};
// Nothing when the port is not a number from 1 to 65535 or there is no host.
std::optional<FtpAddress> ParseFtpUrl(const QString& url);

// One run of a backup task: the engine's backup tool, then optionally a ZIP archive, an
// FTP upload and the deletion of the uploaded file. A stop of the service ends the tool
// (its partial file is removed) or the upload, and the run is reported unfinished.
struct TBackupDBThread {
    fbsql::ConnectParams DB;
    // The account the backup tool runs as ([backup] of the settings file): it must read
    // every table, which the service's own account may not.
    QString BackupUser = QStringLiteral("sysdba");
    QString BackupPassword;
    std::int64_t SDLID = 0;
    QString buFileName;
    bool buArchive = false;
    bool buISFTP = false;
    QString buFTPUrl;
    QString buFTPLogin;
    QString buFTPPassword;
    bool buDelete = false;
    // The backup tool and the folder of its output file "verbose.txt".
    QString ToolPath;
    QString ProgramDir;
    // Asked whether the service stops; a run that the stop cuts short reports Rerun to it.
    std::shared_ptr<TaskTracker> Tracker;
    UnfinishedRun Rerun;

    void Execute();
    // Stores the file under its own name in the folder of the address; false (with the
    // reason in error) when it was not stored.
    // stop, when given, is asked about once a second; true ends the upload (not stored).
    static bool UploadToFTP(const QString& localFile, const QString& url, const QString& login, const QString& password,
                            QString* error = nullptr, const std::function<bool()>& stop = {});
};

} // namespace mirellon
