/*
 * Runs the scheduler service inside the test process and judges it by the rows it changes and the
 * log lines it leaves. A test fills the tables through ServiceSite, calls ServiceExecute to load
 * the settings and make the test thread the service thread, then drives the ticks by hand, with no
 * timer. A tick only starts tasks on threads of their own, so tests that look at task results call
 * WaitIdle first. Where exact times matter, a clock passed to the constructor replaces the system
 * time. The editor test at the end needs only the tables.
 */
#include "mirellon/service_log.h"
#include "mirellon/uServiceMain.h"

#include "mirellon/tests/mirellon_fixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <thread>

using namespace mirellon;
using namespace mirellon::test;
using namespace std::chrono_literals;

namespace {

// The tick runs on a thread of its own, as in the daemon, after the test thread became
// the service thread.
long tickOnItsThread(TfSdlService& svc)
{
    long tid = 0;
    // join() comes before tid is read, so the captured local outlives the thread and its value is
    // complete.
    std::thread([&] {
        tid = CurrentThreadId();
        svc.ServiceTimerTimer();
    }).join();
    return tid;
}

// Name of the log file for a thread that is not the service thread: thread 4711 on 15 March 2024
// gives 20240315_4711.log.
QString dayFile(long tid)
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + QString::number(tid) +
           QStringLiteral(".log");
}

} // namespace

TEST(Scheduler, SqlTimeRowRunsItsStatementStampsAndLogsInItsThreadsFile)
{
    ServiceSite site;
    // Request 1 holds another insert as its text, so the row with ID 2 appears only if the task
    // really ran that text.
    site.exec(QStringLiteral("insert into SDL_SQL_REQUEST (ID, NAME, SQL_TEXT) values (1, 'mark', :T)"),
              {QStringLiteral("insert into SDL_SQL_REQUEST (ID, NAME) values (2, 'done')")});
    site.addTask(10, sdlTime, taskSQL, 1);

    TfSdlService svc(site.dir.path());
    ASSERT_TRUE(svc.ServiceExecute());
    const long tickTid = tickOnItsThread(svc);
    // ServiceTimerTimer returns while the task may still be running; without this wait the checks
    // below would race with it.
    ASSERT_TRUE(svc.Tasks()->WaitIdle(30s));

    EXPECT_EQ(site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 2")).toString(), "done");
    // The stamp is rebuilt from its date and time parts, which makes it local time whatever time
    // zone came with the value, because the service stamps local time.
    const QDateTime stamp =
        site.exec(QStringLiteral("select LASTEXECUTE from JOR_SERVICE_SCHEDULER where ID = 10")).toDateTime();
    EXPECT_LT(std::abs(QDateTime(stamp.date(), stamp.time()).secsTo(QDateTime::currentDateTime())), 60);

    // Just one file may hold the end line. Its name must carry a thread suffix and differ from the
    // tick's file, which shows that the task logged from its own thread.
    const QStringList files = site.filesWithLine(QStringLiteral("10: Задание зевершено."));
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d+\\.log$")).match(files.first()).hasMatch());
    EXPECT_NE(files.first(), dayFile(tickTid)); // the task's own thread
    EXPECT_TRUE(site.logs().value(files.first()).contains(QStringLiteral("10: Начало выполнения задания")));
    EXPECT_TRUE(site.logs().value(dayFile(tickTid)).contains(QStringLiteral("Start PerformTask")));

    // Stamped today: the next tick does not run it again.
    tickOnItsThread(svc);
    ASSERT_TRUE(svc.Tasks()->WaitIdle(30s));
    EXPECT_EQ(site.allLines().count(QStringLiteral("10: Начало выполнения задания")), 1);
}

// Tasks the administrator wrote run as the service's own account: what its role may do
// works, what only the owner could do (read the credentials, write the schedule) is
// refused and logged, and the service still stamps its rows.
TEST(Scheduler, TasksRunAsTheServicesOwnAccountWhichReadsNoSecret)
{
    ServiceSite site;
    QFile ini(site.path(QStringLiteral("bin/Service.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is rewritten before ServiceExecute reads it, so this login and role apply to the
    // service's connection and to the settings CloneDatabase hands out.
    ini.write(QStringLiteral("[connection]\r\ndb=%1\r\nlogin=U_MIRELLON\r\npassword=%2\r\nrole=R_MIRELLON\r\n")
                  .arg(site.db.serverDatabase(), QStringLiteral(TARVIK_TEST_MIRELLON_PASSWORD))
                  .toUtf8());
    ini.close();
    site.exec(QStringLiteral("insert into DIC_CLIENT (ID, NAME) values (1, 'one')"));
    site.exec(QStringLiteral("insert into DIC_CLIENT (ID, NAME) values (2, 'two')"));
    site.exec(QStringLiteral("insert into DIC_CLIENT (ID, NAME) values (3, 'three')"));
    struct Case {
        qlonglong id;
        const char* sql;
        const char* nameAfter; // of the client with the task's id
    };
    // Case 1 writes the account it ran under into its row, which proves both user and role. Case 2
    // would replace 'two' with a credential if it were let through. Case 3 does not touch its
    // client at all, so 'three' says nothing about the refusal; the missing request 99 below does.
    const Case cases[] = {
        {1, "update DIC_CLIENT set NAME = current_user || '/' || current_role where ID = 1", "U_MIRELLON/R_MIRELLON"},
        {2, "update DIC_CLIENT set NAME = (select first 1 PASS_HASH from SEC_USER_CREDENTIALS) where ID = 2", "two"},
        {3, "insert into SDL_SQL_REQUEST (ID, NAME) values (99, 'its own')", "three"},
    };
    for (const Case& c : cases) {
        // Written as the administrator's forms write them.
        site.exec(QStringLiteral("select NEW_ID from SDL_SQL_REQUEST_SET(:ID, 'task', :T)"),
                  {c.id, QString::fromUtf8(c.sql)});
        // Schedule IDs are the request IDs plus 10, so the log prefixes to expect are 11, 12 and
        // 13.
        site.exec(QStringLiteral("select NEW_ID from SDL_SCHEDULE_SET(:ID, null, 'task', 1, 0, 0, :TASK_ID, 0, null, "
                                 "'00:00:00', null, null, 1, 0)"),
                  {c.id + 10, c.id});
    }
    TfSdlService svc(site.dir.path());
    ASSERT_TRUE(svc.ServiceExecute());
    tickOnItsThread(svc);
    ASSERT_TRUE(svc.Tasks()->WaitIdle(30s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(site.exec(QStringLiteral("select NAME from DIC_CLIENT where ID = :ID"), {c.id}).toString(),
                  QString::fromUtf8(c.nameAfter));
        // PerformTask stamps the row before it starts the task, so a refused statement leaves a
        // stamp just like one that worked.
        EXPECT_FALSE(
            site.exec(QStringLiteral("select LASTEXECUTE from JOR_SERVICE_SCHEDULER where ID = :ID"), {c.id + 10})
                .isNull());
    }
    EXPECT_TRUE(site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 99")).isNull());
    const QStringList lines = site.allLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("11: Задание зевершено.")));
    // The two refused cases: their lines start with 12 and 13 and end in the full text of the
    // statement.
    for (const Case& c : {cases[1], cases[2]})
        EXPECT_TRUE(
            lines.contains(QStringLiteral("%1: Ошибка в запросе - %2").arg(c.id + 10).arg(QString::fromUtf8(c.sql))))
            << c.sql;
}

TEST(Scheduler, StartingTasksOfEveryKindAndTheirRefusals)
{
    ServiceSite site;
    site.exec(QStringLiteral(
        "insert into SDL_SQL_REQUEST (ID, NAME, SQL_TEXT) values (1, 'bad', 'update NO_SUCH_TABLE set X = 1')"));
    site.addTask(21, sdlOnce, 9);           // unknown kind: stamped, nothing runs
    site.addTask(22, sdlTime, taskSQL);     // no TASK_ID
    site.addTask(23, sdlTime, taskSQL, 1);  // failing statement
    site.addTask(24, sdlTime, taskSQL, 99); // no such request: an empty statement
    site.addTask(25, sdlTime, taskMailReport);
    // A block with a local variable: its ":N" is no parameter of ours.
    site.exec(QStringLiteral("insert into SDL_SQL_REQUEST (ID, NAME, SQL_TEXT) values (3, 'block', :T)"),
              {QStringLiteral("execute block as declare variable N integer = 5; begin "
                              "insert into SDL_SQL_REQUEST (ID, NAME) values (:N, 'from a block'); end")});
    // Request 3 works only if the :N inside its block is left for the server; N is 5 there, so the
    // proof is a new row with ID 5.
    site.addTask(26, sdlTime, taskSQL, 3);

    TfSdlService svc(site.dir.path());
    ASSERT_TRUE(svc.ServiceExecute());
    tickOnItsThread(svc);
    ASSERT_TRUE(svc.Tasks()->WaitIdle(30s));

    // Row 21 is switched off before PerformTask looks at the task kind, so even the unknown kind 9
    // ends inactive.
    EXPECT_EQ(site.exec(QStringLiteral("select IS_ACTIVE from JOR_SERVICE_SCHEDULER where ID = 21")).toInt(), 0);
    // No row may lack a stamp, even where the task was empty, failed or unknown, since the stamp
    // is written before the kind is looked at.
    EXPECT_EQ(site.exec(QStringLiteral("select count(*) from JOR_SERVICE_SCHEDULER where LASTEXECUTE is null")).toInt(),
              0);
    const QStringList lines = site.allLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("22: Пустое задание")));
    EXPECT_TRUE(lines.contains(QStringLiteral("23: Ошибка в запросе - update NO_SUCH_TABLE set X = 1")));
    // contains() compares whole lines, so this one must end right after the dash and the blank:
    // request 99 gives no text to append.
    EXPECT_TRUE(lines.contains(QStringLiteral("24: Ошибка в запросе - ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Start SendReportToMail, task 25")));
    // A mailing without its SDL_MAIL_REPORT row runs on its own thread and stops there.
    EXPECT_TRUE(lines.contains(QStringLiteral("Start sending email, ID = 25")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1st exit")));
    // One start line for each of the rows 21 to 26, whatever became of the task.
    EXPECT_EQ(lines.count(QStringLiteral("Start PerformTask")), 6);
    EXPECT_TRUE(lines.contains(QStringLiteral("26: Задание зевершено.")));
    EXPECT_EQ(site.exec(QStringLiteral("select NAME from SDL_SQL_REQUEST where ID = 5")).toString(), "from a block");

    // The Once row is inactive now: nothing of it again.
    tickOnItsThread(svc);
    ASSERT_TRUE(svc.Tasks()->WaitIdle(30s));
    // The count stays at 6: rows 22 to 26 carry today's stamp, and row 21 is no longer among the
    // active rows the tick reads.
    EXPECT_EQ(site.allLines().count(QStringLiteral("Start PerformTask")), 6);
}

TEST(Scheduler, RepeatedSchedulerErrorIsWrittenOnceThenAsSameErrorEveryTenSeconds)
{
    ServiceSite site;
    QDateTime clock(QDate(2024, 3, 15), QTime(12, 0));
    // The month list 'x' is no usable value: ticks fail on it with the same message until the row
    // is changed.
    site.exec(QStringLiteral("insert into JOR_SERVICE_SCHEDULER (ID, IS_ACTIVE, SDL_TYPE, TASK_TYPE, SDL_TIME, "
                             "SDL_INTERVAL, MONTHSOFYEAR) values (30, 1, 3, 0, '00:00:00', 15, 'x')"));
    // The lambda holds clock by reference, so setting the variable moves the service's time; each
    // tick thread is joined before it is set again.
    TfSdlService svc(site.dir.path(), [&clock] { return clock; });
    ASSERT_TRUE(svc.ServiceExecute());
    long tid = 0;
    // At 0 ms the message is written in full. At 1 s and 5 s fewer than ten seconds have passed,
    // so nothing is written. At 10.5 s comes "same error", which restarts the count; 12 s is only
    // 1.5 s later, and 21 s is 10.5 s later and gives the second one.
    for (int ms : {0, 1000, 5000, 10500, 12000, 21000}) {
        clock = QDateTime(QDate(2024, 3, 15), QTime(12, 0)).addMSecs(ms);
        tid = tickOnItsThread(svc);
    }
    const QStringList lines = site.allLines();
    EXPECT_EQ(lines.filter(QStringLiteral("Error ServiceTimerTimer, ")).size(), 1);
    EXPECT_EQ(lines.count(QStringLiteral("same error")), 2); // at 10.5 s and 21 s
    (void)tid;

    // A different message is written at once.
    site.exec(QStringLiteral("update JOR_SERVICE_SCHEDULER set MONTHSOFYEAR = 'y' where ID = 30"));
    // Only 100 ms after the last tick, well inside the ten seconds: a message that differs from
    // the stored one is written without regard to time.
    clock = clock.addMSecs(100);
    tickOnItsThread(svc);
    EXPECT_EQ(site.allLines().filter(QStringLiteral("Error ServiceTimerTimer, ")).size(), 2);

    // The heartbeat: at most one line a minute.
    EXPECT_FALSE(site.allLines().contains(QStringLiteral("Служба активна")));
    // ServiceExecute set the heartbeat's start to 12:00:00. At 61 s more than a minute has passed,
    // so the line is written and the start moves there; 62 s and 100 s are only 1 s and 39 s
    // later.
    for (int s : {61, 62, 100}) {
        clock = QDateTime(QDate(2024, 3, 15), QTime(12, 0)).addSecs(s);
        tickOnItsThread(svc);
    }
    EXPECT_EQ(site.allLines().count(QStringLiteral("Служба активна")), 1);
}

TEST(Scheduler, UnreachableDatabaseLogsAtEveryTick)
{
    ServiceSite site(false);
    QDir().mkpath(site.path(QStringLiteral("bin")));
    QFile f(site.path(QStringLiteral("bin/service.ini"))); // the main program writes the name in lower case
    f.open(QIODevice::WriteOnly);
    f.write("[connection]\r\ndb=127.0.0.1/1:/no/such.fdb\r\nlogin=SYSDBA\r\npassword=secret-word\r\n");
    f.close();
    // Others get read access on purpose, so that the check after ServiceExecute can see it taken
    // away.
    QFile::setPermissions(f.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    TfSdlService svc(site.dir.path());
    // A failed open does not make ServiceExecute return false; it is logged, and the ticks try to
    // connect again.
    ASSERT_TRUE(svc.ServiceExecute());
    EXPECT_EQ(QFile::permissions(f.fileName()) & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    tickOnItsThread(svc);
    tickOnItsThread(svc);
    const QStringList lines = site.allLines();
    EXPECT_EQ(lines.filter(QStringLiteral("Error ServiceExecute, ")).size(), 1);
    // Two ticks give two lines: a failed connection test is logged and the tick left before the
    // part that holds back repeated errors.
    EXPECT_EQ(lines.filter(QStringLiteral("Error ServiceTimerTimer.TestConnected, ")).size(), 2);
    // Connection errors reach the log as text, so this checks that none of them carries the
    // password.
    EXPECT_TRUE(lines.filter(QStringLiteral("secret-word")).isEmpty());
}

// The scheduler editor's own statements: each settings row is saved (and committed)
// before the new schedule row is posted.
TEST(Scheduler, EditorSavesTheSettingsRowsBeforeItsNewScheduleRow)
{
    ServiceSite site;
    // The values follow the order of the placeholders. ID 95 is the one the schedule row takes at
    // the end, and MATCHING (ID) updates an existing settings row instead of adding a second.
    const QVariantList backup{95, QStringLiteral("/srv/db_#yyyymmdd#.fbk"), 1, 0, QString(), QString(), QString(), 0};
    site.exec(QStringLiteral("update or insert into SDL_BACKUP_DB (ID, FILENAME, IS_ARCHIVE, IS_LOADTOFTP, FTP_URL, "
                             "FTP_LOGIN, FTP_PASSWORD, IS_DELETE) values (:ID, :FILENAME, :IS_ARCHIVE, :IS_LOADTOFTP, "
                             ":FTP_URL, :FTP_LOGIN, :FTP_PASSWORD, :IS_DELETE) MATCHING (ID)"),
              backup);
    site.exec(QStringLiteral("update or insert into SDL_MAIL_REPORT (ID, MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, "
                             "SMTP_HOST, SMTP_PORT, SMTP_LOGIN, SMTP_PASSWORD, EMAIL_TIMEOUT, USE_SSL) values (:ID, "
                             ":MAIL_THEME, :REPORT_ID, :EMAIL_FROM, :EMAIL_TO, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, "
                             ":SMTP_PASSWORD, :EMAIL_TIMEOUT, :USE_SSL) MATCHING (ID)"),
              {95, QStringLiteral("Report"), 1, QStringLiteral("r@x.test"), QStringLiteral("a@x.test"),
               QStringLiteral("mail.x.test"), QStringLiteral("25"), QString(), QString(), 10, 0});
    // The old parameters are deleted before the new ones go in, so saving the same report again
    // leaves no stale or double values.
    site.exec(QStringLiteral("delete from SDL_MAIL_REP_PARAMS_VALUES where MAIL_REPORT_ID = :ID"), {95});
    site.exec(QStringLiteral("insert into SDL_MAIL_REP_PARAMS_VALUES (MAIL_REPORT_ID, PARAM_NAME, PARAM_VALUE) "
                             "values (:ID, 'DATE_FROM', '01.03.2024')"),
              {95});
    site.exec(
        QStringLiteral("update or insert into SDL_CLIENT_BIRTHDAY (ID, GREETING_TEMPLATE, FILE_ATTACHMENT, "
                       "DAYS_BEFORE, MAIL_THEME, MAIL_FROM, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, SMTP_PASSWORD, "
                       "USE_TLS) values (:ID, :GREETING_TEMPLATE, :FILE_ATTACHMENT, :DAYS_BEFORE, :MAIL_THEME, "
                       ":MAIL_FROM, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, :SMTP_PASSWORD, :USE_TLS) MATCHING (ID)"),
        {95, QStringLiteral("Hello [NAME]"), QString(), 3, QStringLiteral("Greetings"), QStringLiteral("s@x.test"),
         QStringLiteral("mail.x.test"), 25, QString(), QString(), 2});
    site.addTask(95, sdlTime, taskBackup);
    EXPECT_EQ(
        site.exec(QStringLiteral("select count(*) from SDL_BACKUP_DB B join JOR_SERVICE_SCHEDULER S on S.ID = B.ID"))
            .toInt(),
        1);
    EXPECT_EQ(
        site.exec(QStringLiteral("select DAYSOFWEEK || '/' || MONTHSOFYEAR from JOR_SERVICE_SCHEDULER where ID = 95"))
            .toString(),
        QStringLiteral("1234567/123456789000102"));
}
