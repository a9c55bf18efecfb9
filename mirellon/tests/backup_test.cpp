/*
 * Tests the backup task from the schedule row to the files, uploads and log lines it leaves, with
 * the real gbak behind a recording script and an FTP emulator as the upload target. Most tests
 * start TfSdlService, make one scheduler tick and wait for the tracker to be idle; only then are
 * the results complete enough to check. The tool failures are tested on TBackupDBThread directly,
 * because there the test picks the tool. The stop test uses a silent socket in place of the
 * emulator and checks that the schedule row gets its old state back.
 */
#include "mirellon/backup_task.h"
#include "mirellon/uServiceMain.h"

#include "mirellon/tests/mirellon_fixture.h"
#include "test/emulators/ftp/ftp_emulator.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <zip.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace mirellon;
using namespace mirellon::test;
using tarvik::emulators::FtpEmulator;
using namespace std::chrono_literals;

namespace {

// "bin/gbak" of the program folder: notes its arguments and whether it was given a
// password in its environment, then runs the engine's real gbak.
void installRecordingGbak(const ServiceSite& site)
{
    // The full path goes into the script, so its exec starts the engine's tool and not the script
    // itself, which has the same name.
    const QString real = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    // A failed ASSERT returns from this helper only; the test that called it goes on with the
    // failure recorded.
    ASSERT_FALSE(real.isEmpty());
    QDir().mkpath(site.path(QStringLiteral("bin")));
    // Arguments are written one per line to args.txt beside the script. env.txt appears only when
    // ISC_PASSWORD is set and not empty, and holds "yes", never the password. With exec the real
    // tool takes over the process, so its exit code reaches the task unchanged.
    ASSERT_TRUE(site.writeFile(QStringLiteral("bin/gbak"),
                               QStringLiteral("#!/bin/sh\n"
                                              "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n"
                                              "[ -n \"$ISC_PASSWORD\" ] && echo yes > \"$(dirname \"$0\")/env.txt\"\n"
                                              "exec \"%1\" \"$@\"\n")
                                   .arg(real)
                                   .toUtf8(),
                               true));
}

QString readText(const QString& path)
{
    // A file that cannot be opened gives an empty text and no error, so a missing record shows up
    // in the comparisons of the caller.
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The entries of a ZIP archive by name.
QMap<QString, QByteArray> unzip(const QString& archive)
{
    QMap<QString, QByteArray> out;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    // An archive that does not open gives an empty map, which the caller's check of the entry
    // names then reports.
    if (!z)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // The size in the entry's record is the unpacked one, so a single read can fill the
        // buffer.
        QByteArray data(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        out.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(z);
    return out;
}

// A service site with an FTP server. The order of the members matters: ftp is built from the path
// of ftpRoot, so the folder has to come first, and it is also removed last. The date in today is
// the text the tests expect in place of #yyyymmdd#.
struct BackupSite : ServiceSite {
    QTemporaryDir ftpRoot;
    FtpEmulator ftp{ftpRoot.path(), "backup", "ftp-pass"};
    QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));

    BackupSite()
    {
        installRecordingGbak(*this);
        // The folder that the URL in addBackup points to, made on the server's side before any
        // upload.
        QDir().mkpath(ftpRoot.filePath(QStringLiteral("backups/db")));
    }
    // Writes the schedule row and its settings row under the same id, which is how the task finds
    // its settings. The login is fixed to the one the emulator knows, while the password is an
    // argument so that a test can have the upload refused.
    void addBackup(qlonglong id, const QString& fileName, int archive, int ftpUpload, const QString& ftpPassword,
                   int del)
    {
        addTask(id, sdlTime, taskBackup);
        exec(QStringLiteral("insert into SDL_BACKUP_DB (ID, FILENAME, IS_ARCHIVE, IS_LOADTOFTP, FTP_URL, FTP_LOGIN, "
                            "FTP_PASSWORD, IS_DELETE) values (:ID, :F, :A, :U, :URL, 'backup', :P, :D)"),
             {id, fileName, archive, ftpUpload, QStringLiteral("ftp://127.0.0.1:%1/backups/db").arg(ftp.port()),
              ftpPassword, del});
    }
    void run()
    {
        TfSdlService svc(dir.path());
        ASSERT_TRUE(svc.ServiceExecute());
        // The tick gets a thread of its own, as in the running service. After the join the task
        // has been started and counted, so the WaitIdle below waits for the backup and not for an
        // idle tracker that has seen nothing yet.
        std::thread([&] { svc.ServiceTimerTimer(); }).join();
        ASSERT_TRUE(svc.Tasks()->WaitIdle(120s));
    }
};

} // namespace

// Follows one run with all the options on. On 7 March 2026 the name db_#yyyymmdd#.fbk becomes
// db_20260307.fbk, is packed as db_20260307.zip, and only the archive is uploaded; afterwards
// neither file is left locally.
TEST(BackupTask, ArchivedBackupIsUploadedThenDeletedAndRestores)
{
    BackupSite site;
    site.addBackup(50, site.path(QStringLiteral("out/nested/db_#yyyymmdd#.fbk")), 1, 1, QStringLiteral("ftp-pass"), 1);
    site.run();

    const QString fbk = site.path(QStringLiteral("out/nested/db_%1.fbk").arg(site.today));
    const QString zip = site.path(QStringLiteral("out/nested/db_%1.zip").arg(site.today));
    EXPECT_TRUE(QFileInfo(site.path(QStringLiteral("out/nested"))).isDir()); // made with its parents
    EXPECT_FALSE(QFile::exists(fbk));
    EXPECT_FALSE(QFile::exists(zip)); // deleted after the upload
    EXPECT_EQ(site.ftp.stored(), QStringList{QStringLiteral("/backups/db/db_%1.zip").arg(site.today)});
    EXPECT_TRUE(site.ftp.commands().contains("CWD /backups/db"));
    EXPECT_TRUE(site.ftp.commands().contains("TYPE I"));

    // The real tool ran, and was given the password only in its environment.
    const QString args = readText(site.path(QStringLiteral("bin/args.txt")));
    // The script wrote one argument per line, so this start of the text fixes both the switches
    // and their order.
    EXPECT_TRUE(args.startsWith(QStringLiteral("-b\n-g\n-user\nsysdba\n-v\n-y\n")));
    EXPECT_TRUE(args.contains(site.db.serverDatabase()));
    const QStringList argList = args.split(QLatin1Char('\n'));
    // Whole arguments are compared, so a path that happens to contain the same characters does not
    // count as the password.
    EXPECT_FALSE(argList.contains(tarvik::test::TempDatabase::sysdbaPassword()));
    EXPECT_FALSE(argList.contains(QStringLiteral("-pass")));
    EXPECT_EQ(readText(site.path(QStringLiteral("bin/env.txt"))).trimmed(), QStringLiteral("yes"));
    EXPECT_TRUE(QFile::exists(site.path(QStringLiteral("verbose.txt"))));

    const QStringList lines = site.allLines();
    for (const char* step : {"50: Начало резервного копирования БД.", "50: Начало архивирования БД.",
                             "50: Начало копирования БД на ФТП.", "50: Задание завершено."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(step))) << step;
    // The upload password must not reach any log line, whichever thread wrote it.
    EXPECT_TRUE(lines.filter(QStringLiteral("ftp-pass")).isEmpty());

    // The uploaded archive holds the backup under its own name, and it restores.
    const auto entries = unzip(site.ftpRoot.filePath(QStringLiteral("backups/db/db_%1.zip").arg(site.today)));
    ASSERT_EQ(entries.keys(), QStringList{QStringLiteral("db_%1.fbk").arg(site.today)});
    const QString restoredFbk = site.path(QStringLiteral("restored.fbk"));
    ASSERT_TRUE(site.writeFile(QStringLiteral("restored.fbk"), entries.first()));
    // The server name in front makes gbak create the database through the server, which the
    // connection below then uses as well.
    const QString restored =
        tarvik::test::TempDatabase::server() + QLatin1Char(':') + site.path(QStringLiteral("restored.fdb"));
    QProcess gbak;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // gbak takes its login from these two variables when the arguments give none.
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    env.insert(QStringLiteral("ISC_PASSWORD"), tarvik::test::TempDatabase::sysdbaPassword());
    gbak.setProcessEnvironment(env);
    gbak.start(QStandardPaths::findExecutable(QStringLiteral("gbak")), {QStringLiteral("-c"), restoredFbk, restored});
    ASSERT_TRUE(gbak.waitForFinished(300000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
    // Same server and login as the source database; only the database name differs.
    fbsql::ConnectParams p = site.db.serverParams();
    p.database = restored;
    fbsql::Connection check(p);
    check.open();
    // The restored row still has the placeholder in its file name: the date is filled in for the
    // run, not in the table. Finding it shows that the data came through backup, archive, upload
    // and restore.
    EXPECT_EQ(DBExecValue(check, QStringLiteral("select FILENAME from SDL_BACKUP_DB where ID = 50")).toString(),
              site.path(QStringLiteral("out/nested/db_#yyyymmdd#.fbk")));
    check.drop();
}

// The wrong password makes the server refuse the login. IS_DELETE is 1, yet the archive stays,
// because it is deleted only after a successful upload; the .fbk is gone since the archive has
// taken its place.
TEST(BackupTask, FailedUploadKeepsTheArchive)
{
    BackupSite site;
    site.addBackup(51, site.path(QStringLiteral("out/db_#yyyymmdd#.fbk")), 1, 1, QStringLiteral("wrong"), 1);
    site.run();
    const QString zip = site.path(QStringLiteral("out/db_%1.zip").arg(site.today));
    EXPECT_TRUE(QFile::exists(zip));
    EXPECT_FALSE(QFile::exists(site.path(QStringLiteral("out/db_%1.fbk").arg(site.today))));
    EXPECT_TRUE(site.ftp.stored().isEmpty());
    const QStringList lines = site.allLines();
    EXPECT_EQ(lines.filter(QStringLiteral("51: Не удалось загрузить файл на ФТП.")).size(), 1);
    // A refused upload does not cut the run short: it logs its error once and still ends with the
    // closing line.
    EXPECT_TRUE(lines.contains(QStringLiteral("51: Задание завершено.")));
}

// The extension is replaced, so out/plain.bak is written as out/plain.fbk. The upload must use
// that name and not the one in the settings row.
TEST(BackupTask, UnarchivedBackupWithoutFbkNameUploadsTheFileItMade)
{
    BackupSite site;
    site.addBackup(52, site.path(QStringLiteral("out/plain.bak")), 0, 1, QStringLiteral("ftp-pass"), 0);
    site.run();
    EXPECT_TRUE(QFile::exists(site.path(QStringLiteral("out/plain.fbk")))); // kept: IS_DELETE 0
    EXPECT_EQ(site.ftp.stored(), QStringList{QStringLiteral("/backups/db/plain.fbk")});
}

// A backup and its archive are for the service's account alone, in folders it made so.
TEST(BackupTask, TheBackupAndItsArchiveAreReadableByTheServicesAccountOnly)
{
    // Mode 0600. Qt reports the rights of the current user beside those of the owner, so an exact
    // comparison needs both sets of flags.
    const auto file = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    // Mode 0700: a folder needs the execute bit to be entered.
    const auto folder = file | QFile::ExeOwner | QFile::ExeUser;
    struct Case {
        int archive;
        const char* made; // the file the run leaves
    };
    for (const Case c : {Case{0, "private/a/plain.fbk"}, Case{1, "private/b/plain.zip"}}) {
        SCOPED_TRACE(c.made);
        BackupSite site;
        // Keeps the first two parts of the path: "private/b/plain.zip" gives "private/b", so the
        // task is told to write private/b/plain.fbk and the archive takes its name from that.
        const QString name = QString::fromLatin1(c.made).section(u'/', 0, 1) + QStringLiteral("/plain.fbk");
        site.addBackup(53, site.path(name), c.archive, 0, QString(), 0);
        site.run();
        const QString made = site.path(QString::fromLatin1(c.made));
        ASSERT_TRUE(QFile::exists(made));
        EXPECT_EQ(QFile::permissions(made), file);
        // Both levels are checked, since the run had to make "private" as well as the folder below
        // it.
        EXPECT_EQ(QFile::permissions(site.path(QStringLiteral("private"))), folder);
        EXPECT_EQ(QFile::permissions(QFileInfo(made).path()), folder);
    }
}

TEST(BackupTask, ToolFailuresEndTheRunWithTheirLine)
{
    ServiceSite site;
    const QString failing = site.path(QStringLiteral("failing-tool"));
    // A tool that starts but fails; its exit code 1 is the number in brackets in the expected
    // line. The second case names a tool that does not exist.
    ASSERT_TRUE(site.writeFile(QStringLiteral("failing-tool"), "#!/bin/sh\nexit 1\n", true));
    struct Case {
        QString tool;
        QString line;
    } cases[] = {
        {failing, QStringLiteral("60: Ошибка резервного копирования БД (1).")},
        {site.path(QStringLiteral("bin/none")),
         QStringLiteral("60: Не удалось открыть файл \"%1\"").arg(site.path(QStringLiteral("bin/none")))},
    };
    for (const Case& c : cases) {
        TBackupDBThread run;
        run.DB = site.db.serverParams();
        run.SDLID = 60;
        run.buFileName = site.path(QStringLiteral("x.fbk"));
        // With archiving on, a run that went past the failed tool would log the start of the
        // archiving, which the checks below rule out.
        run.buArchive = true;
        run.ToolPath = c.tool;
        run.ProgramDir = site.dir.path();
        run.Execute();
        const QStringList lines = site.allLines();
        EXPECT_TRUE(lines.contains(c.line)) << c.line.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("60: Начало архивирования БД.")));
        EXPECT_FALSE(lines.contains(QStringLiteral("60: Задание завершено.")));
    }
}

TEST(BackupTask, BadFileNamesAreRefusedBeforeTheRun)
{
    ServiceSite site;
    // A plain file where the path needs a folder, so afile/sub cannot be made.
    ASSERT_TRUE(site.writeFile(QStringLiteral("afile"), {}));
    site.addTask(53, sdlTime, taskBackup);
    site.exec(QStringLiteral("insert into SDL_BACKUP_DB (ID, FILENAME) values (53, :F)"),
              {site.path(QStringLiteral("afile/sub/db.fbk"))});
    site.addTask(54, sdlTime, taskBackup); // no settings row at all
    TfSdlService svc(site.dir.path());
    ASSERT_TRUE(svc.ServiceExecute());
    std::thread([&] { svc.ServiceTimerTimer(); }).join();
    ASSERT_TRUE(svc.Tasks()->WaitIdle(30s));
    const QStringList lines = site.allLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("53: Указан не верный путь!")));
    // The row without settings fails while the task is being prepared, and the tick logs it with
    // the row's id. The message follows the milliseconds with no space, as in "10:15:00:123the
    // backup task has no file name".
    EXPECT_EQ(
        lines
            .filter(QRegularExpression(QStringLiteral("^Error PerformTask, 54: \\d\\d\\.\\d\\d\\.\\d{4} "
                                                      "\\d\\d:\\d\\d:\\d\\d:\\d{3}the backup task has no file name$")))
            .size(),
        1);
    EXPECT_TRUE(lines.filter(QStringLiteral("Начало резервного копирования")).isEmpty());
    // Both rows count as run until their next due time.
    EXPECT_EQ(site.exec(QStringLiteral("select count(*) from JOR_SERVICE_SCHEDULER where LASTEXECUTE is null")).toInt(),
              0);
}

TEST(BackupTask, AStopDuringTheUploadEndsItAndTheRunIsUnfinished)
{
    BackupSite site;
    // An FTP server that takes the connection and never says a word.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port stays 0 from the initialisation, so bind picks a free one; getsockname reads it
    // back for the URL.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Nothing here calls accept: the kernel completes the connection from the backlog, and the
    // client is left waiting for a greeting.
    ASSERT_EQ(::listen(silent, 4), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    site.addBackup(56, site.path(QStringLiteral("out/db.fbk")), 0, 1, QStringLiteral("ftp-pass"), 1);
    // Replaces the emulator's address that addBackup has just stored.
    site.exec(QStringLiteral("update SDL_BACKUP_DB set FTP_URL = :U where ID = 56"),
              {QStringLiteral("ftp://127.0.0.1:%1/").arg(ntohs(addr.sin_port))});

    TfSdlService svc(site.dir.path());
    ASSERT_TRUE(svc.ServiceExecute());
    std::thread([&] { svc.ServiceTimerTimer(); }).join();
    ASSERT_TRUE(waitFor([&] { return site.allLines().contains(QStringLiteral("56: Начало копирования БД на ФТП.")); }));
    // The log line comes before the transfer, so this gives the upload time to connect and be
    // waiting when the stop arrives.
    std::this_thread::sleep_for(500ms);
    // Only sets a flag, which the running upload has to notice by itself. The five seconds below
    // allow for that and no more.
    svc.Tasks()->RequestStop();
    EXPECT_TRUE(svc.Tasks()->WaitIdle(5s));
    ::close(silent);
    EXPECT_TRUE(site.allLines().contains(
        QStringLiteral("56: Копирование БД на ФТП прервано остановкой службы, задание не завершено.")));
    EXPECT_FALSE(site.allLines().contains(QStringLiteral("56: Задание завершено.")));
    EXPECT_TRUE(QFile::exists(site.path(QStringLiteral("out/db.fbk")))); // the backup made is kept
    // The row gets its state before the start back.
    svc.RestoreUnfinishedRuns();
    // The row had never run, so its state before the start is a null LASTEXECUTE, and it is due
    // again.
    EXPECT_TRUE(site.exec(QStringLiteral("select LASTEXECUTE from JOR_SERVICE_SCHEDULER where ID = 56")).isNull());
}
