// The program as its own process on a real database: how it starts when session rows
// were planted for the connection ids it will get, and how it ends on a signal.
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/machine_id.h"
#include "test/support/temp_database.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

using tarvik::test::TempDatabase;

namespace {

class ProgramProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 1"), {tarvik::machineIdentifier(0)});
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + m_db.path().toUtf8() +
                "\nlogin=TARVIK_LOGIN\npassword=" TARVIK_TEST_LOGIN_PASSWORD "\nrole=R_TARVIK_LOGIN\n");
    }
    void TearDown() override
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }

    QVariantList sql(const QString& text, const QVariantList& params = {}) { return m_db.firstRow(text, params); }

    // inEnvironment: the password comes in TARVIK_PASS instead of "-pass=".
    void start(const QString& password, bool inEnvironment = false)
    {
        QStringList args{QStringLiteral("-user=admin")};
        if (!inEnvironment)
            args << QStringLiteral("-pass=") + password << QStringLiteral("-after");
        startWith(args, inEnvironment ? password : QString());
    }
    void startWith(const QStringList& args, const QString& envPassword = QString(),
                   const QProcessEnvironment& extra = QProcessEnvironment())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!envPassword.isEmpty())
            env.insert(QStringLiteral("TARVIK_PASS"), envPassword);
        env.insert(extra);
        m_proc.setProcessEnvironment(env);
        m_proc.setWorkingDirectory(m_db.dir());
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral(TARVIK_BINARY), args);
        ASSERT_TRUE(m_proc.waitForStarted(10000));
    }

    // Polls the database until the query gives a non-null first value (or the time is up).
    QVariant waitFor(const QString& query, int ms = 60000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired() && m_proc.state() == QProcess::Running) {
            const QVariant v = sql(query).value(0);
            if (v.isValid() && !v.isNull())
                return v;
            QThread::msleep(100);
        }
        return {};
    }

    // Waits until the process has a handler of its own for SIGTERM (its "SigCgt" mask).
    static bool takesStopSignals(pid_t pid)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly))
                return false;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1)
                    return true;
            QThread::usleep(500);
        }
        return false;
    }

    TempDatabase m_db;
    QProcess m_proc;
};

}  // namespace

TEST_F(ProgramProcess, PlantedSessionRowsForTheNextConnectionIdsDoNotStopTheStart)
{
    // Rows for the next forty connection ids, as the owner could plant them, naming the
    // administrator on another workstation.
    {
        fbsql::Connection c(m_db.embeddedParams());
        c.open();
        fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
        fbsql::Statement st(c, tr,
                            QStringLiteral("insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection + :N, 1, 2)"));
        for (int n = 1; n <= 40; ++n) {
            st.bindAll({n});
            st.execute();
        }
        tr.commit();
    }
    start(QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));
    // The monitoring tables are read only once the program has logged in: a snapshot asked
    // for while the other process attaches and detaches can stall the embedded engine.
    const QVariant id = waitFor(QStringLiteral("select ID from SYS_SESSIONS where WS_ID = 1 and USER_ID = 1"));
    ASSERT_TRUE(id.isValid()) << "the program did not log in";
    EXPECT_EQ(sql(QStringLiteral("select trim(MON$USER) from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID"), {id})
                  .value(0)
                  .toString(),
              QStringLiteral("TARVIK_USER"))
        << "the session row is not the program's working connection";
    // The one row of the workstation is the program's own working connection.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS where WS_ID = 1")).value(0).toInt(), 1);
    ::kill(static_cast<pid_t>(m_proc.processId()), SIGTERM);
    ASSERT_TRUE(m_proc.waitForFinished(15000));
    EXPECT_EQ(m_proc.exitCode(), 0);
}

TEST_F(ProgramProcess, AStopSignalEndsTheProgramAsItsCloseDoes)
{
    struct Case {
        const char* what;
        int signal;
        bool loggedIn;  // else the password dialog is open (wrong password given)
    };
    const Case cases[] = {
        {"SIGTERM when logged in", SIGTERM, true},
        {"SIGINT when logged in", SIGINT, true},
        {"SIGHUP in the password dialog", SIGHUP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(QStringLiteral("update SEC_USERS set LAST_MENU_MODE_ID = null where ID = 1"));
        start(c.loggedIn ? QStringLiteral(TARVIK_TEST_DEMO_PASSWORD) : QStringLiteral("wrong"));
        if (c.loggedIn) {
            ASSERT_TRUE(waitFor(QStringLiteral("select max(ID) from SYS_SESSIONS where USER_ID = 1")).isValid());
        } else {
            // The wrong password has been counted: the dialog is up (or about to be).
            ASSERT_TRUE(waitFor(QStringLiteral("select FAILURES from SEC_LOGIN_ATTEMPTS where USER_ID = 1")).isValid());
            QThread::msleep(500);
        }
        ::kill(static_cast<pid_t>(m_proc.processId()), c.signal);
        ASSERT_TRUE(m_proc.waitForFinished(10000));
        EXPECT_EQ(m_proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_proc.exitCode(), 0);
        // Logout and disconnect ran: no session row is left, and the logout stored the
        // menu mode (0 here) only where someone was logged in.
        EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS")).value(0).toInt(), 0);
        const QVariant mode = sql(QStringLiteral("select LAST_MENU_MODE_ID from SEC_USERS where ID = 1")).value(0);
        EXPECT_EQ(mode.isNull(), !c.loggedIn);
        sql(QStringLiteral("delete from SEC_LOGIN_ATTEMPTS"));
    }
}

// What every local account reads of the process: its argument and environment blocks.
TEST_F(ProgramProcess, TheStartPasswordLeavesTheProcessTableOnceRead)
{
    const QByteArray password = TARVIK_TEST_DEMO_PASSWORD;
    for (const bool inEnvironment : {false, true}) {
        SCOPED_TRACE(inEnvironment ? "TARVIK_PASS" : "-pass=");
        start(QString::fromLatin1(password), inEnvironment);
        // Logged in with it: the password was read before it left.
        ASSERT_TRUE(waitFor(QStringLiteral("select max(ID) from SYS_SESSIONS where USER_ID = 1")).isValid());
        const QString proc = QStringLiteral("/proc/%1/").arg(m_proc.processId());
        QFile cmdline(proc + QStringLiteral("cmdline"));
        QFile environ(proc + QStringLiteral("environ"));
        ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
        ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
        const QByteArray args = cmdline.readAll();
        const QByteArray env = environ.readAll();
        EXPECT_FALSE(args.contains(password));
        EXPECT_FALSE(env.contains(password));
        EXPECT_FALSE(args.contains("-pass="));
        // The other arguments stay as they were, one after another.
        const QByteArray nul(1, '\0');
        const QByteArray rest = nul + "-user=admin" + (inEnvironment ? QByteArray() : nul + "-after");
        EXPECT_TRUE(args.contains(rest + nul)) << args.toStdString();
        ::kill(static_cast<pid_t>(m_proc.processId()), SIGTERM);
        ASSERT_TRUE(m_proc.waitForFinished(15000));
        sql(QStringLiteral("delete from SEC_LOGIN_ATTEMPTS"));
    }
}

TEST_F(ProgramProcess, AStopSignalAtAnyMomentOfTheStartEndsItAtOnce)
{
    struct Case {
        const char* what;
        int afterMs; // after the start; -1: once the password dialog is up
    };
    const Case cases[] = {
        {"at 0.01 s", 10}, {"at 0.05 s", 50}, {"at 0.1 s", 100},
        {"at 0.2 s", 200}, {"at 0.5 s", 500}, {"at the login dialog", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No name given: the start goes on to the password dialog.
        startWith({});
        if (c.afterMs >= 0) {
            // Counted from the program's first own step: before it, the process is still
            // being loaded (and in this build set up by the sanitizers).
            ASSERT_TRUE(takesStopSignals(static_cast<pid_t>(m_proc.processId())));
            QThread::msleep(static_cast<unsigned long>(c.afterMs));
        } else {
            // The login account's session row is there once the dialog is about to open.
            ASSERT_TRUE(waitFor(QStringLiteral("select max(ID) from SYS_SESSIONS")).isValid());
            QThread::msleep(800);
        }
        ASSERT_EQ(m_proc.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(m_proc.processId()), SIGTERM);
        QElapsedTimer t;
        t.start();
        const bool ended = m_proc.waitForFinished(10000);
        ASSERT_TRUE(ended) << "still running 10 s after the signal";
        // At once: well short of the ten seconds a hung start would take; a busy machine
        // needs some seconds.
        EXPECT_LT(t.elapsed(), 5000) << t.elapsed() << " ms";
        EXPECT_EQ(m_proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_proc.exitCode(), 0);
        EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS")).value(0).toInt(), 0);
        sql(QStringLiteral("delete from SYS_SESSIONS"));
    }
}

// Each workstation's screen runs modally from the main window's login timer: a stop signal
// that comes while it is up ends the program as its close does, from outside the screen.
TEST_F(ProgramProcess, AStopSignalEndsEveryWorkstationsScreenAsItsCloseDoes)
{
    struct Case {
        const char* login;
        int workstation;
        int codeAppendix;
        const char* window;  // the form up when the signal comes
    };
    const Case cases[] = {
        {"waiter", 2400, 3, "fFRONT"},          {"cashier", 5600, 1, "fSHOP_FRONT"},
        {"waiter", 2, 2, "fCOOKS_FRONT"},       {"reception", 9400, 4, "fFT_FRONT"},
        {"operator", 9595, 6, "fMain"},
    };
    const QString dir = m_db.dir();
    const QString texts = QDir(dir).filePath(QStringLiteral("window-texts.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login + std::string(" on ") + c.window);
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = :W"),
            {tarvik::machineIdentifier(c.codeAppendix), c.workstation});
        {
            QFile ini(QDir(dir).filePath(QStringLiteral("tarvik.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[connection]\ndb=" + m_db.path().toUtf8() + "\nlogin=TARVIK_LOGIN\npassword=" TARVIK_TEST_LOGIN_PASSWORD
                      "\nrole=R_TARVIK_LOGIN\n[hardware]\ncode_appendix=" + QByteArray::number(c.codeAppendix) + "\n");
        }
        QFile::remove(texts);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TARVIK_WINDOW_TEXTS"), texts);
        startWith({QStringLiteral("-user=") + QString::fromLatin1(c.login)}, QStringLiteral(TARVIK_TEST_DEMO_PASSWORD), extra);
        // The program dumps a window's texts once it is shown.
        const QByteArray shown = QByteArray("window\t") + c.window + '\t';
        QDeadlineTimer deadline(90000);
        bool up = false;
        while (!up && !deadline.hasExpired() && m_proc.state() == QProcess::Running) {
            QFile f(texts);
            up = f.open(QIODevice::ReadOnly) && f.readAll().contains(shown);
            if (!up)
                QThread::msleep(100);
        }
        ASSERT_TRUE(up) << "the screen did not come up";
        const qint64 session =
            sql(QStringLiteral("select max(ID) from SYS_SESSIONS where WS_ID = :W and USER_ID <> 0"), {c.workstation})
                .value(0)
                .toLongLong();
        ASSERT_GT(session, 0) << "no session row of the logged-in user";
        ::kill(static_cast<pid_t>(m_proc.processId()), SIGTERM);
        ASSERT_TRUE(m_proc.waitForFinished(20000)) << "still running 20 s after the signal";
        EXPECT_EQ(m_proc.exitStatus(), QProcess::NormalExit) << "ended by a signal of its own (a crash)";
        EXPECT_EQ(m_proc.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(QDir(dir).filePath(QStringLiteral("core"))));
        // Logout and detach ran: no session row of the program is left.
        EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS where ID = :S or WS_ID = :W"), {session, c.workstation})
                      .value(0)
                      .toInt(),
                  0);
    }
}
