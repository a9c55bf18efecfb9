/*
 * Backs up a database with an external tool, then zips the result and uploads it by FTP if the
 * task asks for it. RunBackupTask reads the task's row, fills a TBackupDBThread and hands a copy
 * to TaskTracker::Start, which is given Execute to run. Execute goes in a fixed order: a test
 * connection, the tool, the archive, the upload; a failure before the upload ends the run. One
 * stop predicate, which asks the tracker, is passed to all three long steps, and a step it cuts
 * short is reported through ReportUnfinished with the data for a rerun.
 */
#include "mirellon/backup_task.h"

#include "mirellon/service_log.h"
#include "mirellon/uServiceMain.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/mail/curl_global.h"
#include "common/sysproc/sysproc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mirellon {

namespace {

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// "path/name.ext" with its extension replaced (added when there is none).
QString withExtension(const QString& path, const QString& ext)
{
    // Only a dot after the last slash starts an extension: with ".fbk", "/b/base.gbk" gives
    // "/b/base.fbk", while "/a.b/base" keeps its folder and gives "/a.b/base.fbk". With neither
    // character both indexes are -1, so the extension is simply added.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + ext;
}

// The exit code runTool gives when the service's stop ended the tool.
constexpr int kToolInterrupted = -2;
// How long the tool is given to end on SIGTERM before it is killed.
constexpr auto kToolGrace = std::chrono::seconds(5);

// Polls for the child's end for at most about the given time and reaps it, filling status. After a
// true result the pid must not be signalled or waited for again, since the system may give the
// number to another process.
bool ended(pid_t pid, int& status, std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR))
            return true;
        // The deadline is checked after waitpid, so even a zero wait asks once.
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Runs the tool with the password in its environment only (never in its arguments, which
// every user of the machine can read). Returns the exit code, -1 with errno's text, or
// kToolInterrupted when stop() became true while it ran: the tool (its process group) is
// then ended.
int runTool(const QString& tool, const QStringList& args, const QString& password, const std::function<bool()>& stop,
            QString* error)
{
    // argBytes and envBytes own the text that argv and envp point into. Both must stay alive and
    // unchanged until posix_spawn returns, which is why the pointers are collected only after each
    // list is complete.
    std::vector<QByteArray> argBytes{tool.toLocal8Bit()};
    for (const QString& a : args)
        argBytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    // posix_spawn takes no counts; the null pointer marks the end of the list, here and for envp.
    argv.push_back(nullptr);

    // The service's own ISC_PASSWORD and ISC_USER are left out of the copy. A second ISC_PASSWORD
    // would make it uncertain which one the tool reads, and the user comes from the arguments. 13
    // and 9 are the lengths of the two prefixes with their "=".
    std::vector<QByteArray> envBytes;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ISC_PASSWORD=", 13) != 0 && std::strncmp(*e, "ISC_USER=", 9) != 0)
            envBytes.emplace_back(*e);
    envBytes.push_back("ISC_PASSWORD=" + password.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With standard input on /dev/null the tool reads end of file at once and cannot hang on a
    // question nobody will answer.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The tool gets the signals the service blocks or ignores back, and a process group
    // of its own, so that the stop of this service can end it (and whatever it starts).
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    // An ignored signal stays ignored across exec, so an empty mask alone is not enough: without
    // these defaults a tool started by a service that ignores SIGTERM would ignore the stop as
    // well.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Group 0 means a new group whose id is the child's own pid; the kill calls below rely on that
    // when they signal -pid.
    posix_spawnattr_setpgroup(&attr, 0);
    // Each attribute set above takes effect only if its flag is named here.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    // The path is used as given, without a search in PATH. The error comes back as the return
    // value and not in errno, hence strerror(rc).
    const int rc = posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        *error = QString::fromLocal8Bit(std::strerror(rc));
        return -1;
    }
    int status = 0;
    // The stop is asked about every 200 ms. The child has not been reaped while this loop runs, so
    // its pid, and with it the group id, cannot have been reused when the signal is sent.
    while (!ended(pid, status, std::chrono::milliseconds(200))) {
        if (!stop || !stop())
            continue;
        ::kill(-pid, SIGTERM);
        // The wait ends as soon as the tool does, so the five seconds are only the upper limit.
        // The tool may use them to finish its own clean-up.
        if (!ended(pid, status, kToolGrace)) {
            ::kill(-pid, SIGKILL);
            // SIGKILL cannot be caught or ignored, so this wait may block. It reaps the child,
            // which would otherwise stay as a zombie, and is repeated when a signal interrupts it.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        return kToolInterrupted;
    }
    // Under systemd the stop's signal may reach the tool before this thread sees it.
    if (WIFSIGNALED(status) && stop && stop())
        return kToolInterrupted;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A death by signal is given in the shell's form, above any ordinary small exit code: SIGKILL,
    // 9, gives 137. The result is never negative here, which keeps it apart from -1 and
    // kToolInterrupted.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 255;
}

// curl's read callback: returns the number of bytes put in the buffer, since size is 1 in curl's
// calls. Zero at the end of the file tells curl that the upload's data is complete.
size_t readFile(char* buffer, size_t size, size_t count, void* file)
{
    return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

// curl's progress callback: a result other than 0 makes curl abort the transfer, so UploadToFTP
// returns false and its caller has to ask stop() itself to tell a stop from an FTP error. The byte
// counts are not used.
int askStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& f = *static_cast<const std::function<bool()>*>(stop);
    return f && f() ? 1 : 0;
}

} // namespace

std::optional<FtpAddress> ParseFtpUrl(const QString& url)
{
    QString rest = url.trimmed();
    if (const qsizetype at = rest.indexOf(QStringLiteral("//")); at >= 0)
        rest = rest.mid(at + 2);
    FtpAddress a;
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    QString host = slash < 0 ? rest : rest.left(slash);
    if (slash >= 0)
        a.folder = rest.mid(slash);
    if (const qsizetype colon = host.indexOf(QLatin1Char(':')); colon >= 0) {
        bool ok = false;
        a.port = host.mid(colon + 1).toInt(&ok);
        if (!ok || a.port < 1 || a.port > 65535)
            return std::nullopt;
        host = host.left(colon);
    }
    if (host.isEmpty())
        return std::nullopt;
    a.host = host;
    return a;
}

// Sends one file in binary mode and blocks until curl is done. On failure it returns false and
// puts the reason in error, which may be null; an empty stop function means the transfer cannot be
// interrupted.
bool TBackupDBThread::UploadToFTP(const QString& localFile, const QString& url, const QString& login,
                                  const QString& password, QString* error, const std::function<bool()>& stop)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const std::optional<FtpAddress> a = ParseFtpUrl(url);
    if (!a)
        return fail(QStringLiteral("bad FTP address"));
    FILE* file = std::fopen(QFile::encodeName(localFile).constData(), "rb");
    if (!file)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));

    // One "CWD <folder>" and a "STOR <name>": the path starts with an encoded "/" so the
    // folder is taken from the server's root, as given.
    QByteArray path = "/%2F";
    // Each part is encoded on its own, so the slashes between parts survive while a space, "#" or
    // "?" in a name cannot break the URL. Empty parts vanish: folder "/backups//db" and file
    // "x.zip" give "/%2Fbackups/db/x.zip".
    for (const QString& part : a->folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QUrl::toPercentEncoding(part) + '/';
    path += QUrl::toPercentEncoding(QFileInfo(localFile).fileName());
    const QByteArray target = "ftp://" + a->host.toUtf8() + ':' + QByteArray::number(a->port) + path;

    tarvik::CurlGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(file);
        return fail(QStringLiteral("no FTP client"));
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    // Login and password go in as options of their own and not in the URL, so characters such as
    // "@" or ":" in them need no encoding.
    const QByteArray user = login.toUtf8();
    const QByteArray pass = password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFile);
    curl_easy_setopt(curl, CURLOPT_READDATA, file);
    // The size is announced beforehand, so the file must be complete and no longer written to when
    // the upload starts.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(QFileInfo(localFile).size()));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    // Turns off EPSV, so curl asks for a passive data connection with PASV.
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // Keeps curl from using signals for its timeouts, which is not safe in a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    // Together with the next option this gives up when fewer than 1 byte per second moves for 30
    // seconds. There is no limit on the whole transfer, so a large backup on a slow line may take
    // as long as it needs.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // curl calls the progress function only when NOPROGRESS is 0. It keeps the address of stop and
    // not a copy, so the caller's function has to outlive curl_easy_perform.
    if (stop) {
        // Asked while connecting and waiting for the server too.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, askStop);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*>(&stop));
    }
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    std::fclose(file);
    // curl may leave errbuf empty; the general text for the code is used then.
    if (rc != CURLE_OK)
        return fail(QString::fromUtf8(*errbuf ? errbuf : curl_easy_strerror(rc)));
    return true;
}

// Does one backup run and changes buFileName to the file it produced, so an object serves for one
// run. Outcomes are written to the log and, for a stop, to the tracker; nothing is returned.
void TBackupDBThread::Execute()
{
    const QString id = QString::number(SDLID) + QStringLiteral(": ");
    {
        // The run's connection proves the settings still open the database.
        fbsql::Connection db(DB);
        try {
            db.open();
        } catch (const std::exception&) {
            return;
        }
    }
    const QString backupFile = withExtension(buFileName, QStringLiteral(".fbk"));
    const QString verbose = QDir(ProgramDir).filePath(QStringLiteral("verbose.txt"));
    // -b asks for a backup, -g leaves out garbage collection, and -v with -y writes the detailed
    // output to the file named next. The password is missing on purpose: runTool passes it in the
    // environment.
    const QStringList args{QStringLiteral("-b"),
                           QStringLiteral("-g"),
                           QStringLiteral("-user"),
                           BackupUser,
                           QStringLiteral("-v"),
                           QStringLiteral("-y"),
                           verbose,
                           DB.database,
                           backupFile};
    if (!QFileInfo(ToolPath).isFile()) {
        WriteServiceLog(id + QStringLiteral("Не удалось открыть файл ") + quoted(ToolPath));
        return;
    }
    // gbak refuses to write its output to a file that already exists, so the one from the run
    // before has to go first.
    QFile::remove(verbose);
    WriteServiceLog(id + QStringLiteral("Начало резервного копирования БД."));
    QString error;
    // Holds its own copy of Tracker. Without a tracker it answers false each time, and the run
    // cannot be interrupted.
    const auto stop = [tracker = Tracker] { return tracker && tracker->StopRequested(); };
    const int code = runTool(ToolPath, args, BackupPassword, stop, &error);
    if (code == kToolInterrupted) {
        // What the tool wrote is no backup: nothing of it is kept, archived or uploaded.
        QFile::remove(backupFile);
        WriteServiceLog(id + QStringLiteral("Резервное копирование БД прервано остановкой службы, задание не "
                                            "завершено."));
        if (Tracker)
            Tracker->ReportUnfinished(Rerun);
        return;
    }
    // kToolInterrupted, -2, was dealt with above, so this is -1: the tool could not be started and
    // error holds the system's text.
    if (code < 0) {
        WriteServiceLog(id + error);
        return;
    }
    if (code != 0) {
        WriteServiceLog(id + QStringLiteral("Ошибка резервного копирования БД (") + QString::number(code) +
                        QStringLiteral(")."));
        return;
    }
    if (!QFileInfo::exists(backupFile)) {
        WriteServiceLog(id + QStringLiteral("Не удалось открыть файл ") + quoted(backupFile));
        return;
    }
    // A backup holds every row and password hash of the database: its owner's alone, as
    // the database file is.
    QFile::setPermissions(backupFile, QFile::ReadOwner | QFile::WriteOwner);
    // What is uploaded and deleted is the file this run made.
    QString result = backupFile;
    if (buArchive) {
        WriteServiceLog(id + QStringLiteral("Начало архивирования БД."));
        const QString archive = withExtension(backupFile, QStringLiteral(".zip"));
        // An archive of the same name from an earlier run is removed, so the new one starts from
        // nothing.
        QFile::remove(archive);
        const int zipCode = tarvik::ZipFilesAndFolders({backupFile}, archive, true, stop);
        // A stop counts only if the archiving also failed. When the archive was finished just
        // before the stop, the run goes on with it.
        if (zipCode != 0 && stop()) {
            // No archive was written; the backup stays, and the next run makes both anew.
            WriteServiceLog(id + QStringLiteral("Архивирование БД прервано остановкой службы, задание не завершено."));
            if (Tracker)
                Tracker->ReportUnfinished(Rerun);
            return;
        }
        if (zipCode != 0) {
            WriteServiceLog(id + QStringLiteral("Ошибка архивирования БД (") + QString::number(zipCode) +
                            QStringLiteral(")."));
            return;
        }
        QFile::setPermissions(archive, QFile::ReadOwner | QFile::WriteOwner);
        result = archive;
    }
    // From here buFileName names the archive if one was made, otherwise the .fbk file; the upload
    // and the deletion both use it.
    buFileName = result;
    if (buISFTP) {
        WriteServiceLog(id + QStringLiteral("Начало копирования БД на ФТП."));
        QString why;
        // The local file is deleted only after a successful upload. If the upload fails, the file
        // stays whatever buDelete says.
        if (UploadToFTP(buFileName, buFTPUrl, buFTPLogin, buFTPPassword, &why, stop)) {
            if (buDelete)
                QFile::remove(buFileName);
        } else if (stop()) {
            // The backup stays; the next run makes and uploads a new one.
            WriteServiceLog(id + QStringLiteral("Копирование БД на ФТП прервано остановкой службы, задание не "
                                                "завершено."));
            if (Tracker)
                Tracker->ReportUnfinished(Rerun);
            return;
        } else {
            WriteServiceLog(id + QStringLiteral("Не удалось загрузить файл на ФТП. ") + why);
        }
    }
    WriteServiceLog(id + QStringLiteral("Задание завершено."));
}

// Prefers the tool in the program's own folder, then one found in PATH. With neither it returns
// the own path all the same, so that Execute's check fails and the log names the place where the
// tool was expected.
QString TfSdlService::BackupToolPath() const
{
    const QString own = QDir(m_programDir).filePath(QStringLiteral("bin/gbak"));
    if (QFileInfo(own).isFile())
        return own;
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    return engine.isEmpty() ? own : engine;
}

// Prepares the run in the caller's thread, since the ServiceDB connection is used here; the run
// itself gets a database from CloneDatabase. A missing row or a blank file name throws to the
// caller, while errors inside the try block below are only logged.
void TfSdlService::RunBackupTask(const TScheduleRow& row)
{
    TBackupDBThread run;
    run.DB = CloneDatabase();
    run.BackupUser = m_backupUser;
    run.BackupPassword = m_backupPassword;
    run.SDLID = row.ID;
    run.ToolPath = BackupToolPath();
    run.ProgramDir = m_programDir;

    fbsql::Transaction tr(ServiceDB, fbsql::TransactionSet::Read);
    fbsql::Statement st(ServiceDB, tr, QStringLiteral("select * from SDL_BACKUP_DB where ID = :ID"));
    st.bind(0, QVariant::fromValue<qlonglong>(row.ID));
    st.execute();
    const bool found = st.fetch();
    // Both helpers read the statement's current row, so they may be used only until closeCursor.
    // Without a row they give an empty string and false, which leads to the exception for the file
    // name below.
    auto text = [&](const char* c) { return found ? st.value(QLatin1String(c)).toString() : QString(); };
    auto flag = [&](const char* c) { return found && st.value(QLatin1String(c)).toInt() > 0; };
    const QString fileName = text("FILENAME");
    if (fileName.trimmed().isEmpty())
        throw std::runtime_error("the backup task has no file name");
    const QFileInfo target(fileName);
    // The folders this run makes are for the service's account alone; a folder that is
    // there already keeps the mode its owner gave it.
    QStringList made;
    // Has to run before mkpath, as afterwards no folder would be missing. It climbs from the
    // target until a folder exists: with only /srv there, "/srv/a/b/x.fbk" gives /srv/a, then
    // /srv/a/b, parents first because of prepend.
    for (QDir d(target.absolutePath()); !d.exists() && !d.isRoot(); d.setPath(QFileInfo(d.absolutePath()).path()))
        made.prepend(d.absolutePath());
    if (!QDir().mkpath(target.absolutePath())) {
        WriteServiceLog(QString::number(row.ID) + QStringLiteral(": Указан не верный путь!"));
        return;
    }
    for (const QString& folder : made)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    try {
        // Only the file's name is expanded; the folder is used as written and was created above.
        // The time is taken once, so several patterns in one name cannot fall on two sides of
        // midnight.
        run.buFileName = QDir(target.absolutePath()).filePath(ExpandBackupFileName(target.fileName(), now()));
        run.buArchive = flag("IS_ARCHIVE");
        run.buISFTP = flag("IS_LOADTOFTP");
        run.buFTPUrl = text("FTP_URL");
        run.buFTPLogin = text("FTP_LOGIN");
        run.buFTPPassword = text("FTP_PASSWORD");
        run.buDelete = flag("IS_DELETE");
        // The cursor and the transaction are closed before the start, so a backup that may run for
        // hours does not hold a transaction open on the service's connection.
        st.closeCursor();
        tr.commit();
        run.Tracker = m_tasks;
        run.Rerun = {row.ID, m_performStamp, row.LASTEXECUTE, row.SDL_TYPE == sdlOnce};
        // The lambda owns a copy of run, because the local object is gone when this method
        // returns. It is mutable since Execute changes buFileName.
        TaskTracker::Start(m_tasks, [run]() mutable { run.Execute(); });
    } catch (const std::exception&) {
        WriteServiceLog(QStringLiteral("Ошибка создания потока для резервного копирования БД"));
    }
}

// Date patterns: the codes of the date formats the system's users write
// ("yyyymmdd_hhnn"), letters in any case; "mm" right after an hour code is minutes.
QString TfSdlService::ExpandBackupFileName(const QString& fileName, const QDateTime& now)
{
    // Expands the text between two "#". On 5 March 2024 at 14:07 "yyyymmdd_hhnn" gives
    // "20240305_1407": the first "mm" follows "y" and is the month. In "hhmm" it follows "h" and
    // gives the minutes, 07.
    auto format = [&now](const QString& pattern) {
        const QLocale locale = QLocale::system();
        QString out;
        QChar last; // the letter of the code before, for "h" followed by "m"
        qsizetype i = 0;
        // Counts how many times the letter c, given in lower case, repeats from position i on; the
        // length of such a run chooses the form of the output.
        auto run = [&](QChar c) {
            qsizetype n = 0;
            while (i + n < pattern.size() && pattern.at(i + n).toLower() == c)
                ++n;
            return n;
        };
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        while (i < pattern.size()) {
            const QChar c = pattern.at(i);
            const QChar lc = c.toLower();
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                const qsizetype close = pattern.indexOf(c, i + 1);
                // Quoted text is copied without its quotes and not read as codes. Without a
                // closing quote it reaches to the end of the pattern, and i then lies past the
                // end, which ends the loop.
                const qsizetype end = close < 0 ? pattern.size() : close;
                out += pattern.mid(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            const qsizetype n = run(lc);
            if (lc == QLatin1Char('y')) {
                // One or two letters give the last two digits, so 2024 becomes "24"; three or more
                // give the whole year.
                out += n >= 3 ? QString::number(now.date().year()) : two(now.date().year() % 100);
            } else if (lc == QLatin1Char('m')) {
                // Three or more letters are a month's name even after an hour code.
                if (last == QLatin1Char('h') && n <= 2)
                    out += n == 2 ? two(now.time().minute()) : QString::number(now.time().minute());
                else if (n >= 4)
                    out += locale.monthName(now.date().month(), QLocale::LongFormat);
                else if (n == 3)
                    out += locale.monthName(now.date().month(), QLocale::ShortFormat);
                else
                    out += n == 2 ? two(now.date().month()) : QString::number(now.date().month());
            } else if (lc == QLatin1Char('d')) {
                if (n >= 4)
                    out += locale.dayName(now.date().dayOfWeek(), QLocale::LongFormat);
                else if (n == 3)
                    out += locale.dayName(now.date().dayOfWeek(), QLocale::ShortFormat);
                else
                    out += n == 2 ? two(now.date().day()) : QString::number(now.date().day());
            } else if (lc == QLatin1Char('h')) {
                out += n >= 2 ? two(now.time().hour()) : QString::number(now.time().hour());
            } else if (lc == QLatin1Char('n')) {
                out += n >= 2 ? two(now.time().minute()) : QString::number(now.time().minute());
            } else if (lc == QLatin1Char('s')) {
                out += n >= 2 ? two(now.time().second()) : QString::number(now.time().second());
            } else if (lc == QLatin1Char('z')) {
                out += n >= 3 ? QStringLiteral("%1").arg(now.time().msec(), 3, 10, QLatin1Char('0'))
                              : QString::number(now.time().msec());
            } else {
                // Other characters are copied as they are, and last is left alone. So in "hh-mm"
                // the "mm" still counts as following the hour and gives minutes.
                out += pattern.mid(i, n > 0 ? n : 1);
                i += n > 0 ? n : 1;
                continue;
            }
            last = lc;
            i += n;
        }
        return out;
    };

    // Copies the name and replaces each "#...#" by its expansion: "base_#yyyy#.fbk" becomes
    // "base_2024.fbk" in 2024.
    QString out;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (c != QLatin1Char('#')) {
            out += c;
            continue;
        }
        const qsizetype close = fileName.indexOf(QLatin1Char('#'), i + 1);
        // The text after such a "#" is then copied as plain characters: "a#dd" gives "add".
        if (close < 0)
            continue; // a "#" without a partner is dropped
        // "##" stands for one "#" in the name, so "a##b" gives "a#b".
        if (close == i + 1) {
            out += QLatin1Char('#');
            i = close;
            continue;
        }
        out += format(fileName.mid(i + 1, close - i - 1));
        // Moves to the closing "#"; the loop's own step then goes past it, so it is not taken for
        // the start of another pattern.
        i = close;
    }
    return out;
}

} // namespace mirellon
