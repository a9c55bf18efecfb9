/*
 * Asks for and changes the state of systemd services through systemctl, runs other programs to
 * their end, and packs files and folders into zip archives with libzip. Service names pass through
 * unitName first, and one it rejects never reaches a command line. ControlService hands its
 * command to ShellExecuteAndWait and reports nothing back, so a caller learns the outcome from
 * GetServiceState. ZipFilesAndFolders only registers entries at first; libzip reads the sources
 * when the archive is closed, so they must exist until then.
 */
#include "common/sysproc/sysproc.h"

#include "common/util/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <zip.h>

#include <optional>

#include <unistd.h>

namespace tarvik {

namespace {

// A unit name that systemctl cannot mistake for an option or a pattern.
std::optional<QString> unitName(const QString& serviceName)
{
    // The first character cannot be "-" or ".", and wildcards are not allowed anywhere.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@:-]*$"));
    if (!plain.match(serviceName).hasMatch() || serviceName.size() > 200)
        return std::nullopt;
    // "cron" becomes "cron.service" while "backup.timer" stays as it is. A service with a dot in
    // its name must therefore be given with its suffix.
    return serviceName.contains(QLatin1Char('.')) ? serviceName : serviceName + QStringLiteral(".service");
}

} // namespace

// Returns 2 for an active unit, 1 for one that is loaded but in any other state, such as failed or
// still activating, and 0 when the name is rejected, the unit is not loaded or systemctl gives no
// answer.
int GetServiceState(const QString& serviceName)
{
    const auto unit = unitName(serviceName);
    if (!unit)
        return 0;
    QProcess p;
    p.start(QStringLiteral("systemctl"),
            {QStringLiteral("show"), QStringLiteral("--property=LoadState,ActiveState"), QStringLiteral("--"), *unit});
    if (!p.waitForStarted(5000) || !p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        // Ends a systemctl that ran past its 10 seconds and waits for it, so that the process is
        // not still running when p is destroyed.
        p.kill();
        p.waitForFinished(1000);
        return 0;
    }
    QString load;
    QString active;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("LoadState=")))
            load = line.mid(10).trimmed();
        else if (line.startsWith(QLatin1String("ActiveState=")))
            active = line.mid(12).trimmed();
    }
    if (load != QLatin1String("loaded"))
        return 0;
    return active == QLatin1String("active") ? 2 : 1;
}

bool IsElevationNeeded()
{
    return ::geteuid() != 0;
}

// Blocks the calling thread without a time limit, including while pkexec asks for authorization.
// Arguments go as a list with no shell between, so spaces need no quoting. Neither a failed start
// nor the exit code is reported.
void ShellExecuteAndWait(const QString& program, const QStringList& arguments, bool elevate)
{
    QProcess p;
    if (elevate && IsElevationNeeded())
        p.start(QStringLiteral("pkexec"), QStringList{program} + arguments);
    else
        p.start(program, arguments);
    if (!p.waitForStarted(-1))
        return;
    p.waitForFinished(-1);
}

void ControlService(const QString& serviceName, bool start)
{
    const auto unit = unitName(serviceName);
    if (!unit)
        return;
    ShellExecuteAndWait(QStringLiteral("systemctl"),
                        {start ? QStringLiteral("start") : QStringLiteral("stop"), QStringLiteral("--"), *unit}, true);
}

QString GetTempDir()
{
    // The result ends in a slash in every case, so callers can append a file name directly.
    QString dir = QDir::tempPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

bool addFile(zip_t* archive, const QString& path, const QString& entryName)
{
    // Start 0 and length -1 take the whole file.
    zip_source_t* src = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
    if (!src)
        return false;
    if (zip_file_add(archive, entryName.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when the add succeeds; after a failure it still
        // belongs to this function.
        zip_source_free(src);
        return false;
    }
    return true;
}

bool addFolder(zip_t* archive, const QString& folder, const QString& entryName)
{
    // The folder gets an entry of its own, so an empty one also appears in the archive.
    if (zip_dir_add(archive, entryName.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        return false;
    const QDir base(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // For the folder /srv/data with entry name "data", the file /srv/data/a/b.txt becomes
        // "data/a/b.txt".
        const QString name = entryName + QLatin1Char('/') + base.relativeFilePath(info.absoluteFilePath());
        const bool ok = info.isDir() && !info.isSymLink()
                            ? zip_dir_add(archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0
                            : addFile(archive, info.absoluteFilePath(), name);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// Returns 0 or a libzip error code. Paths that are neither a file nor a folder are skipped without
// an error. Files are stored by bare name, so of two with the same name the later one replaces the
// earlier.
int ZipFilesAndFolders(const QStringList& paths, const QString& archive, bool deleteSources,
                       const std::function<bool()>& cancel)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return error != 0 ? error : ZIP_ER_OPEN;
    // libzip keeps only a pointer to the caller's function, which is enough because the archive is
    // closed or discarded before this function returns. A cancelled run makes zip_close fail, so
    // the sources stay.
    if (cancel)
        zip_register_cancel_callback_with_state(
            z, [](zip_t*, void* f) { return (*static_cast<const std::function<bool()>*>(f))() ? 1 : 0; }, nullptr,
            const_cast<std::function<bool()>*>(&cancel));
    QStringList files;
    QStringList folders;
    bool added = true;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isFile()) {
            added = addFile(z, info.absoluteFilePath(), info.fileName());
            files << info.absoluteFilePath();
        } else if (info.isDir()) {
            added = addFolder(z, info.absoluteFilePath(), info.fileName());
            folders << info.absoluteFilePath();
        }
        if (!added)
            break;
    }
    if (!added) {
        // The code is read first because zip_discard frees the archive together with its error.
        const int code = zip_error_code_zip(zip_get_error(z));
        zip_discard(z);
        return code != 0 ? code : ZIP_ER_INTERNAL;
    }
    // The sources are read and the archive is written here. If that fails the handle stays open,
    // hence the discard.
    if (zip_close(z) != 0) {
        const int code = zip_error_code_zip(zip_get_error(z));
        zip_discard(z);
        return code != 0 ? code : ZIP_ER_WRITE;
    }
    // Reached only after the archive has been written, so no failure above can cost the caller its
    // sources.
    if (deleteSources) {
        for (const QString& f : files)
            QFile::remove(f);
        for (const QString& d : folders)
            DeleteFolderFiles(d);
    }
    return 0;
}

} // namespace tarvik
