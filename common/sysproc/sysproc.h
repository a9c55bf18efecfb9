#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvik {

// 0 no such service (or the service manager cannot be asked), 1 installed but not
// running, 2 running. Asks systemd through systemctl.
int GetServiceState(const QString& serviceName);

// True when the process lacks administrator rights.
bool IsElevationNeeded();

// Starts the program with the argument list (never through a shell), through pkexec when
// elevate is set and the process lacks the rights, and waits until it ends. Nothing is
// reported: a refused elevation or a missing program simply returns.
void ShellExecuteAndWait(const QString& program, const QStringList& arguments, bool elevate);

// Starts or stops a service through systemctl, elevated when needed. A name that is not
// a plain unit name is refused (nothing runs); the outcome is checked with GetServiceState.
void ControlService(const QString& serviceName, bool start);

// The system's temporary folder with its final separator.
QString GetTempDir();

// Packs the files (under their names) and folders (with all subfolders, under their
// names) into a new ZIP archive; paths that are neither are skipped. 0 when the archive
// was written completely, otherwise an error code of the archive library. Only after a
// complete archive, and when asked, the sources are deleted: files, and in each folder
// the files directly inside it and then the folder when it is left empty. cancel, when
// given, is asked while the archive is written; true ends it (no archive, the sources
// kept, ZIP_ER_CANCELLED).
int ZipFilesAndFolders(const QStringList& paths, const QString& archive, bool deleteSources,
                       const std::function<bool()>& cancel = {});

} // namespace tarvik
