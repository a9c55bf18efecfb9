// The accounts on a server, where passwords and grants are checked.
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace fbsql;
using namespace tarvik::test;

namespace {

const QString kDemoDigest = md5Hex(QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));

ConnectParams account(const TempDatabase& db, const char* user, const char* password, const char* role)
{
    ConnectParams p;
    p.database = db.serverDatabase();
    p.user = QString::fromLatin1(user);
    p.password = QString::fromLatin1(password);
    p.role = QString::fromLatin1(role);
    return p;
}

bool refused(Connection& c, const QString& sql)
{
    try {
        run(c, sql);
    } catch (const Error& e) {
        return e.sqlCode() == -551;
    }
    return false;
}

// Runs body(thread, round) for every round on each of the threads at once; the number of
// calls that raised.
template <class Body>
int raisedOnThreads(int threadCount, int rounds, Body body)
{
    std::atomic<int> raised{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] {
            for (int r = 0; r < rounds; ++r) {
                try {
                    body(i, r);
                } catch (const std::exception&) {
                    ++raised;
                }
            }
        });
    for (auto& t : threads)
        t.join();
    return raised.load();
}

TEST(DbServer, LoginAccountRunsOnlyWhatComesBeforeLogin)
{
    TempDatabase db;
    Connection c(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    c.open();
    const QString allowed[] = {
        QStringLiteral("select count(*) from LNG_MESSAGES"),
        QStringLiteral("select count(*) from SYS_SQL"),
        QStringLiteral("select SU.ID as USER_ID, FP.* from SEC_USERS SU, SEC_GROUPS SG, SEC_MEMBERSHIP SM, "
                       "SEC_FRONT_PRIVILEGES FP where SU.ID = SM.USER_ID and SG.ID = SM.GROUP_ID and SG.ID = FP.GROUP_ID"),
        QStringLiteral("select RDB$CHARACTER_SET_NAME from RDB$DATABASE"),
        QStringLiteral("execute procedure SYS_CLR_SESSIONS(0)"),
        QStringLiteral("execute procedure SYS_SESSION_OPEN"),
        QStringLiteral("select RESULT from SP_GET_VERSION"),
        QStringLiteral("select BODY from GET_FILE('exe')"),
        QStringLiteral("select REP_LANGUAGE, IS_CENTRAL_DB from GLOBAL_OPTIONS_GET"),
        QStringLiteral("select ID, WS_TYPE from GET_WS_TYPE('DEMO-WORKSTATION')"),
        QStringLiteral("select * from GET_WS_BASIC_OPTIONS('DEMO-WORKSTATION')"),
        QStringLiteral("select NAME, PARAM_VALUE from WS_OPTIONS_LIST(1)"),
        QStringLiteral("select ID from WS_ID_OF_MACHINE('DEMO-WORKSTATION')"),
        QStringLiteral("select NAME, SUBDIVISION_ID from WS_ROW_GET(1)"),
        QStringLiteral("execute procedure HARDWARE_SNAPSHOT_SET('DEMO-WORKSTATION', 'printer')"),
        QStringLiteral("select * from AUTHORISE('admin', 'x', 0, 'DEMO-WORKSTATION')"),
        QStringLiteral("select RESULT from DLG_MSG_GET('SMsgDlgOK', 0)"),
    };
    for (const QString& sql : allowed)
        EXPECT_NO_THROW(run(c, sql)) << sql.toStdString();
    const QString denied[] = {
        QStringLiteral("select * from DIC_DEMO"),
        QStringLiteral("select * from SEC_DB_ACCOUNTS"),
        QStringLiteral("select * from SEC_USER_CREDENTIALS"),
        QStringLiteral("select ID from GEN_ID_EX('GEN_DEMO_ID')"),
        QStringLiteral("execute procedure SET_DOC_STATE('JOR_DEMO', 2, 1)"),
        QStringLiteral("execute procedure SEC_SET_PASSWORD(1, '00000000000000000000000000000000')"),
        QStringLiteral("update SEC_USERS set IS_ADMIN = 1"),
        QStringLiteral("insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection + 1, 1, 1)"),
        QStringLiteral("update SYS_SESSIONS set USER_ID = 1"),
        QStringLiteral("delete from SYS_SESSIONS"),
        QStringLiteral("execute procedure SYS_SESSION_REGISTER('x', 1, 1)"),
        QStringLiteral("select * from SEC_LOGIN_ATTEMPTS"),
        QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"),
        // No machine id of any workstation, no option's stored value.
        QStringLiteral("select HARD_ID from SEC_WORKSTATIONS"),
        QStringLiteral("select PARAM_NAME, PARAM_VALUE from SEC_WS_OPTIONS"),
        // Nor the global options' table, which keeps outside services' secrets.
        QStringLiteral("select REP_LANGUAGE from CFG_GLOBAL_OPTIONS"),
        QStringLiteral("select TRAVEL_LINE_PASS, PPD_KEY_TEXT from CFG_SERVICE_SECRETS"),
    };
    for (const QString& sql : denied)
        EXPECT_TRUE(refused(c, sql)) << sql.toStdString();
}

// The passwords and tokens of outside services among a workstation's options reach the
// working role, whose work sends them, and never the login account; the other options
// reach both alike.
TEST(DbServer, WorkstationSecretsAreNotReadBeforeLogin)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    for (const char* name : {"UP_LOYAL_TOKEN", "UDS_GAME_TOKEN", "SMS_SERVICE_PASSWORD", "SMS_SERVICE_USER"})
        run(sys, QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?) "
                                "matching (WS_ID, PARAM_NAME)"),
            {QString::fromLatin1(name), QStringLiteral("kept-%1").arg(QLatin1String(name))});
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    Connection work(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work.open();
    const QString option = QStringLiteral("select PARAM_VALUE from WS_OPTIONS_LIST(1) where NAME = ?");
    for (const char* name : {"UP_LOYAL_TOKEN", "UDS_GAME_TOKEN", "SMS_SERVICE_PASSWORD"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(run(login, option, {QString::fromLatin1(name)})[0][0].isNull());
        EXPECT_EQ(run(work, option, {QString::fromLatin1(name)})[0][0].toString(),
                  QStringLiteral("kept-%1").arg(QLatin1String(name)));
    }
    EXPECT_EQ(run(login, option, {QStringLiteral("SMS_SERVICE_USER")})[0][0].toString(),
              QStringLiteral("kept-SMS_SERVICE_USER"));
    EXPECT_EQ(run(login, QStringLiteral("select ID from WS_ID_OF_MACHINE('DEMO-KITCHEN')"))[0][0].toInt(), 2);
    // The global options reach the login account through their procedure, without the
    // outside services' password and the PPD exchange's key kept among them.
    run(sys, QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = 'kept-travel', "
                            "PPD_KEY_TEXT = 'kept-ppd-key'"));
    run(sys, QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 1"));
    const Rows global = run(login, QStringLiteral("select * from GLOBAL_OPTIONS_GET"));
    ASSERT_EQ(global.size(), 1u);
    for (const QVariant& v : global[0]) {
        EXPECT_NE(v.toString(), QStringLiteral("kept-travel"));
        EXPECT_NE(v.toString(), QStringLiteral("kept-ppd-key"));
    }
    EXPECT_EQ(run(login, QStringLiteral("select REP_LANGUAGE from GLOBAL_OPTIONS_GET"))[0][0].toInt(), 1);
}

TEST(DbServer, AuthoriseHandsOutAWorkingAccountThatCannotReadTheSecrets)
{
    TempDatabase db;
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    Rows r = run(login, QStringLiteral("select DB_USER, DB_PASSWORD, DB_ROLE from AUTHORISE('cashier', ?, 0, "
                                       "'DEMO-WORKSTATION')"), {kDemoDigest});
    ASSERT_EQ(r.size(), 1u);
    ConnectParams p = account(db, "", "", "");
    p.user = r[0][0].toString();
    p.password = r[0][1].toString();
    p.role = r[0][2].toString();
    Connection work(p);
    work.open();
    EXPECT_NO_THROW(run(work, QStringLiteral("select ID from GEN_ID_EX('GEN_DEMO_ID')")));
    EXPECT_NO_THROW(run(work, QStringLiteral("update DIC_DEMO set PRICE = 50 where ID = 1")));
    EXPECT_TRUE(refused(work, QStringLiteral("select * from SEC_DB_ACCOUNTS")));
    EXPECT_TRUE(refused(work, QStringLiteral("select * from SEC_USER_CREDENTIALS")));
    EXPECT_TRUE(refused(work, QStringLiteral("execute procedure SYS_STORE_PASSWORD(1, '00000000000000000000000000000000')")));
    EXPECT_TRUE(refused(work, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1")));
    EXPECT_TRUE(refused(work, QStringLiteral("execute procedure RPL_SWITCH_TO_CENTRAL")));
}

// A session of the working account for a user, through the login's token.
// (Workstation 1 is the demo's DEMO-WORKSTATION, 2 its DEMO-KITCHEN: one user a workstation.)
void registerSession(Connection& work, const char* user, qint64 userId, qint64 wsId)
{
    const QVariant token = run(work, QStringLiteral("select SESSION_TOKEN from AUTHORISE(?, ?, 0, ?)"),
                               {QString::fromLatin1(user), kDemoDigest,
                                wsId == 2 ? QStringLiteral("DEMO-KITCHEN") : QStringLiteral("DEMO-WORKSTATION")})[0][0];
    run(work, QStringLiteral("execute procedure SYS_SESSION_REGISTER(?, ?, ?)"), {token, userId, wsId});
}

// A program that is killed or loses its network ends its attachment without the
// disconnect procedure: its session row stays behind, as here. (Killing the attachment
// through the monitoring tables instead corrupts the memory of a SuperClassic server
// under parallel load and takes every other test's connection down with it.)
TEST(DbServer, ClearSessionsDropsRowsOfAttachmentsThatEndedWithoutDisconnecting)
{
    TempDatabase db;
    const auto params = account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK");
    // The clean-up itself, and a working connection's session registration, which runs it.
    for (const bool byRegistration : {false, true}) {
        SCOPED_TRACE(byRegistration ? "SYS_SESSION_REGISTER" : "SYS_CLR_SESSIONS");
        Connection a(params);
        Connection b(params);
        a.open();
        b.open();
        // A row without workstation, which no registration replaces: only the clean-up
        // can take it away.
        run(b, QStringLiteral("execute procedure SYS_SESSION_OPEN"));
        const qlonglong gone = b.connectionId();
        b.close();
        ASSERT_EQ(run(a, QStringLiteral("select count(*) from SYS_SESSIONS where ID = ?"), {gone})[0][0].toInt(), 1);

        if (byRegistration)
            registerSession(a, "cashier", 3, 1);
        else
            run(a, QStringLiteral("execute procedure SYS_CLR_SESSIONS(1)"));
        Rows r = run(a, QStringLiteral("select ID from SYS_SESSIONS"));
        ASSERT_EQ(r.size(), byRegistration ? 1u : 0u);
        if (byRegistration) {
            EXPECT_EQ(r[0][0].toLongLong(), a.connectionId());
        }
        a.close();
    }
}

TEST(DbServer, OnlyAFreshTokenOfTheSameUserRegistersASession)
{
    TempDatabase db;
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    Connection work(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work.open();
    Connection sys(db.serverParams());
    sys.open();
    const auto tokenOf = [&](const char* user) {
        return run(login, QStringLiteral("select SESSION_TOKEN from AUTHORISE(?, ?, 0, 'DEMO-WORKSTATION')"),
                   {QString::fromLatin1(user), kDemoDigest})[0][0].toString();
    };
    const QString reg = QStringLiteral("execute procedure SYS_SESSION_REGISTER(?, ?, ?)");
    const QString who = QStringLiteral("select USER_ID, WS_ID from SYS_SESSION_USER");

    // The working account cannot write session rows itself.
    for (const char* sql : {"insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 1, 1)",
                            "update SYS_SESSIONS set USER_ID = 1", "delete from SYS_SESSIONS"})
        EXPECT_TRUE(refused(work, QString::fromLatin1(sql))) << sql;

    const QString spent = tokenOf("cashier");
    const QString expired = tokenOf("cashier");
    run(sys, QStringLiteral("update SYS_SESSION_TOKENS set EXPIRES_AT = dateadd(-1 second to current_timestamp) "
                            "where USER_ID = 3 and EXPIRES_AT = (select max(EXPIRES_AT) from SYS_SESSION_TOKENS)"));
    EXPECT_NO_THROW(run(work, reg, {spent, 3, 1}));
    EXPECT_EQ(run(work, who), (Rows{{QVariant::fromValue<qlonglong>(3), QVariant::fromValue<qlonglong>(1)}}));
    struct Case {
        const char* what;
        QString token;
        qint64 user;
    };
    const Case refusals[] = {
        {"no token", QString(), 3},
        {"a made-up token", QString(64, QLatin1Char('a')), 1},
        {"a spent token", spent, 3},
        {"an expired token", expired, 3},
        {"the cashier's token for the administrator", tokenOf("cashier"), 1},
        {"hostile bytes", QString(), 3},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        const QVariant token = QLatin1String(c.what) == QLatin1String("hostile bytes") ? QVariant(QByteArray("\xff\0", 2))
                                                                                         : QVariant(c.token);
        EXPECT_TRUE(errorOf(work, reg, {token, c.user, 1}).contains(QStringLiteral("sessionrefused")));
        // The session stays the cashier's: nothing the caller says makes it another user's.
        EXPECT_EQ(run(work, who)[0][0].toLongLong(), 3);
    }
    // A token spent in a refused attempt stays spent.
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SYS_SESSION_TOKENS where USER_ID = 3 and EXPIRES_AT > "
                                      "current_timestamp"))[0][0].toInt(),
              0);
    // The cashier's session cannot set another user's password.
    EXPECT_FALSE(errorOf(work, QStringLiteral("execute procedure SEC_SET_PASSWORD(1, ?)"), {kDemoDigest}).isEmpty());
    EXPECT_FALSE(errorOf(work, QStringLiteral("execute procedure SEC_CLEAR_LOGIN_ATTEMPTS(null)")).isEmpty());
}

// Staff card codes and PINs are read by the identification alone: neither the login
// account nor the working role reads them or finds an employee by one, only those who may
// change employees set them, and a card or a PIN still logs its employee's user in.
TEST(DbServer, StaffCodesAreReadOnlyByTheIdentification)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("execute procedure DIC_EMPLOYEE_CODES_SET(1, 'CARD-0042', '7310')"));
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    Connection work(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work.open();
    for (Connection* c : {&login, &work}) {
        EXPECT_TRUE(refused(*c, QStringLiteral("select * from DIC_EMPLOYEE_CODES")));
        EXPECT_TRUE(refused(*c, QStringLiteral("select * from SYS_EMPLOYEE_OF_CODE('7310', 2)")));
        for (const char* column : {"UID", "PIN_CODE"})
            EXPECT_FALSE(errorOf(*c, QStringLiteral("select %1 from DIC_EMPLOYEE").arg(QLatin1String(column))).isEmpty())
                << column;
    }
    const QString set = QStringLiteral("execute procedure DIC_EMPLOYEE_CODES_SET(?, ?, ?)");
    EXPECT_TRUE(refused(login, QStringLiteral("execute procedure DIC_EMPLOYEE_CODES_SET(1, 'X', null)")));
    EXPECT_TRUE(errorOf(work, set, {1, QStringLiteral("X"), QVariant()}).contains(QStringLiteral("cantupdatedata")));
    registerSession(work, "cashier", 3, 1);
    EXPECT_TRUE(errorOf(work, set, {1, QStringLiteral("X"), QVariant()}).contains(QStringLiteral("cantupdatedata")));
    Connection admin(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    admin.open();
    registerSession(admin, "admin", 1, 2);
    EXPECT_TRUE(errorOf(admin, set, {2, QStringLiteral("CARD-0042"), QVariant()}).contains(QStringLiteral("employeecodeinuse")));
    EXPECT_EQ(errorOf(admin, set, {2, QStringLiteral("CARD-0077"), QString()}), QString());

    struct Code {
        const char* code;
        const char* password;
        int type;
        qint64 employee; // 0: refused
        qint64 user;
    };
    const Code codes[] = {
        {"CARD-0042", "CARD-0042", 1, 1, 2},
        {"CARD-0042", "wrong", 1, 0, 0},
        {"7310", "7310", 2, 1, 2},
        {"7310", "7310", 1, 0, 0},     // a PIN is no card code
        {"CARD-0077", "CARD-0077", 1, 2, 3},
        {"CARD-0099", "CARD-0099", 1, 0, 0},
    };
    for (const Code& c : codes) {
        SCOPED_TRACE(c.code);
        const Rows r = run(login, QStringLiteral("select DB_USER, EMPLOYEE_ID, USER_ID from AUTHORISE(?, ?, ?, "
                                                 "'DEMO-WORKSTATION')"),
                           {QString::fromLatin1(c.code), md5Hex(QString::fromLatin1(c.password)), c.type});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0].toString().isEmpty(), c.employee == 0);
        EXPECT_EQ(r[0][1].toLongLong(), c.employee);
        EXPECT_EQ(r[0][2].toLongLong(), c.user);
    }
    // A dismissed employee's card no longer identifies him.
    run(sys, QStringLiteral("update DIC_EMPLOYEE set DATE_STOP = '2020-01-01' where ID = 2"));
    EXPECT_TRUE(run(login, QStringLiteral("select DB_USER from AUTHORISE('CARD-0077', 'CARD-0077', 1, 'DEMO-WORKSTATION')"))[0][0]
                    .toString()
                    .isEmpty());
}

// Before login the account of the settings file lists the logins bound to a workstation
// and may add the missing texts of the login windows for no user, but change none.
TEST(DbServer, TheLoginAccountListsBoundLoginsAndWritesNoTexts)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // The demo cashier is bound to the demo workstation; a blocked bound user, one whose
    // employee was dismissed and one without an employee are not offered.
    run(sys, QStringLiteral("insert into SEC_USERS (ID, LOGIN, IS_BLOCKED, ALL_WS) values (41, 'blocked', 1, 0)"));
    run(sys, QStringLiteral("insert into SEC_USERS (ID, LOGIN, ALL_WS) values (42, 'gone', 0)"));
    run(sys, QStringLiteral("insert into SEC_USERS (ID, LOGIN, ALL_WS) values (43, 'nobody', 0)"));
    run(sys, QStringLiteral("insert into SEC_USERS (ID, LOGIN, ALL_WS) values (44, 'barman', 0)"));
    run(sys, QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (41, 41, 'b')"));
    run(sys, QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME, DATE_STOP) values (42, 42, 'g', '2020-01-01')"));
    run(sys, QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (44, 44, 'm')"));
    for (int u : {41, 42, 43, 44})
        run(sys, QStringLiteral("insert into SEC_USERS_WS (USER_ID, WS_ID) values (?, 1)"), {u});
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    QStringList offered;
    for (const auto& row : run(login, QStringLiteral("select USER_NAME from GET_EMPLOYEE_FOR_WS('DEMO-WORKSTATION')")))
        offered << row[0].toString();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("barman"), QStringLiteral("cashier")}));
    EXPECT_TRUE(run(login, QStringLiteral("select USER_NAME from GET_EMPLOYEE_FOR_WS('DEMO-KITCHEN')")).empty());
    EXPECT_TRUE(run(login, QStringLiteral("select USER_NAME from GET_EMPLOYEE_FOR_WS('NO-SUCH-PC')")).empty());

    // The login account writes no text: the windows before login register theirs after it.
    const QString set = QStringLiteral("execute procedure CONTROL_LOCALIZE_SET(?, ?, ?, ?, null, null, 2)");
    const QString get = QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = ? "
                                       "and CONTROL_NAME = ?");
    EXPECT_TRUE(errorOf(login, set, {-1, QStringLiteral("PasswordDlg"), QStringLiteral("btPwd"), QStringLiteral("...")})
                    .contains(QStringLiteral("no permission for EXECUTE access to PROCEDURE CONTROL_LOCALIZE_SET")));
    EXPECT_TRUE(run(sys, get, {QStringLiteral("PasswordDlg"), QStringLiteral("btPwd")}).empty());
    // A user adds the texts a window is missing, and changes none that stands.
    Connection cashier(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    cashier.open();
    registerSession(cashier, "cashier", 3, 1);
    EXPECT_EQ(errorOf(cashier, set, {-1, QStringLiteral("PasswordDlg"), QStringLiteral("btPwd"), QStringLiteral("...")}),
              QString());
    EXPECT_EQ(run(sys, get, {QStringLiteral("PasswordDlg"), QStringLiteral("btPwd")})[0][0].toString(),
              QStringLiteral("..."));
    for (const char* control : {"btPwd", "lLogin"})
        EXPECT_EQ(errorOf(cashier, set, {-1, QStringLiteral("PasswordDlg"), QString::fromLatin1(control),
                                         QStringLiteral("Type your card number")}),
                  QString());
    EXPECT_EQ(run(sys, get, {QStringLiteral("PasswordDlg"), QStringLiteral("btPwd")})[0][0].toString(),
              QStringLiteral("..."));
    EXPECT_EQ(run(sys, get, {QStringLiteral("PasswordDlg"), QStringLiteral("lLogin")})[0][0].toString(),
              QStringLiteral("Enter login:"));
    // The administrator replaces texts, as the translation editor does.
    Connection work(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work.open();
    registerSession(work, "admin", 1, 2);
    EXPECT_EQ(errorOf(work, set, {-1, QStringLiteral("PasswordDlg"), QStringLiteral("lLogin"), QStringLiteral("Login:")}),
              QString());
    EXPECT_EQ(run(sys, get, {QStringLiteral("PasswordDlg"), QStringLiteral("lLogin")})[0][0].toString(),
              QStringLiteral("Login:"));
}

TEST(DbServer, ConcurrentGuessesAreAllCountedAndNeverRaise)
{
    TempDatabase db;
    constexpr int kConnections = 6;
    constexpr int kGuesses = 4;
    std::vector<std::unique_ptr<Connection>> conns;
    for (int i = 0; i < kConnections; ++i) {
        conns.push_back(std::make_unique<Connection>(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN")));
        conns.back()->open();
    }
    std::atomic<int> accepted{0};
    EXPECT_EQ(raisedOnThreads(kConnections, kGuesses,
                              [&](int i, int g) {
                                  const Rows r = run(*conns[i],
                                                     QStringLiteral("select DB_USER from AUTHORISE('admin', ?, 0, 'DEMO-WORKSTATION')"),
                                                     {md5Hex(QStringLiteral("guess %1 %2").arg(i).arg(g))});
                                  if (!r[0][0].toString().isEmpty())
                                      ++accepted;
                              }),
              0);
    EXPECT_EQ(accepted.load(), 0);
    Connection sys(db.serverParams());
    sys.open();
    EXPECT_EQ(run(sys, QStringLiteral("select FAILURES from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = 'U1@1'"))[0][0].toInt(), 5);
    // Held back: the right password is refused too.
    EXPECT_TRUE(run(*conns[0], QStringLiteral("select DB_USER from AUTHORISE('admin', ?, 0, 'DEMO-WORKSTATION')"),
                    {kDemoDigest})[0][0].toString().isEmpty());
}

// The server loads the hash functions afresh in each attachment, on the attachment's own
// thread; many at once must neither crash the server nor give a wrong digest.
TEST(DbServer, TheHashFunctionsLoadInManyAttachmentsAtOnce)
{
    TempDatabase db;
    constexpr int kThreads = 24;
    constexpr int kRounds = 20;
    std::atomic<int> wrong{0};
    EXPECT_EQ(raisedOnThreads(kThreads, kRounds,
                              [&](int i, int r) {
                                  const QString text = QStringLiteral("text %1 %2").arg(i).arg(r);
                                  Connection c(db.serverParams());
                                  c.open();
                                  const Rows rows = run(
                                      c, QStringLiteral("select TARVIK_MD5_HEX(?), TARVIK_RANDOM_HEX(4) from RDB$DATABASE"), {text});
                                  if (rows[0][0].toString() != md5Hex(text) || rows[0][1].toString().size() != 8)
                                      ++wrong;
                              }),
              0);
    EXPECT_EQ(wrong.load(), 0);
    Connection after(db.serverParams());
    after.open();
    EXPECT_EQ(run(after, QStringLiteral("select TARVIK_MD5_HEX('a') from RDB$DATABASE"))[0][0].toString(),
              md5Hex(QStringLiteral("a")));
}

TEST(DbServer, ADatabaseCreatedOnTheServerIsForItsOwnerOnly)
{
    QTemporaryDir dir(QStringLiteral("/tmp/tarvik-create-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("server.fdb"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_PASSWORD"), TempDatabase::sysdbaPassword());
    p.setProcessEnvironment(env);
    p.start(sourcePath(QStringLiteral("db/create.sh")),
            {QStringLiteral("--no-accounts"), QStringLiteral("--no-demo"), TempDatabase::server() + QLatin1Char(':') + file});
    ASSERT_TRUE(p.waitForFinished(540000));  // creating takes minutes on a busy machine
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_FALSE(p.readAllStandardError().contains("could not set mode"));
}

TEST(DbServer, ReplicationRoleSwitchesTheDatabaseToCentral)
{
    TempDatabase db;
    Connection repl(account(db, "U_REPL", TARVIK_TEST_REPL_PASSWORD, "R_REPL"));
    repl.open();
    // Only through its procedure: the columns themselves are no peer's to write.
    EXPECT_TRUE(refused(repl, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1")));
    EXPECT_TRUE(refused(repl, QStringLiteral("update CFG_GLOBAL_OPTIONS set DB_OFFSET = 7")));
    run(repl, QStringLiteral("execute procedure RPL_SWITCH_TO_CENTRAL"));
    Connection sys(db.serverParams());
    sys.open();
    EXPECT_EQ(run(sys, QStringLiteral("select ID from SEC_USERS where LOGIN = 'reception'"))[0][0].toLongLong(), 4000);
    EXPECT_EQ(run(sys, QStringLiteral("select IS_CENTRAL_DB, DB_OFFSET from CFG_GLOBAL_OPTIONS"))[0],
              (QVariantList{1, 0}));
    run(repl, QStringLiteral("execute procedure RPL_SWITCH_TO_CENTRAL"));  // a central stays one
    EXPECT_EQ(run(sys, QStringLiteral("select ID from SEC_USERS where LOGIN = 'reception'"))[0][0].toLongLong(), 4000);
    // A remote is never made central by the replication account.
    run(sys, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2, DB_OFFSET = 5"));
    EXPECT_TRUE(errorOf(repl, QStringLiteral("execute procedure RPL_SWITCH_TO_CENTRAL")).contains("cantswitchremotetocentral"));
    EXPECT_EQ(run(sys, QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS"))[0][0].toInt(), 2);
}

TEST(DbServer, OnlyAnAdministratorsSessionSetsAClientsBonusBalance)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (731, 'Olena', 0)"));
    Connection work(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work.open();
    const QString set = QStringLiteral("execute procedure CLIENT_SET_BONUSES(731, 40)");
    registerSession(work, "cashier", 3, 1);
    EXPECT_TRUE(errorOf(work, set).contains(QStringLiteral("noupdateright")));
    EXPECT_TRUE(run(sys, QStringLiteral("select BONUS_SALDO from ACC_CLIENT_BONUSES where CLIENT_ID = 731")).empty());
    Connection admin(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    admin.open();
    registerSession(admin, "admin", 1, 2);
    EXPECT_EQ(errorOf(admin, set), QString());
    EXPECT_EQ(run(sys, QStringLiteral("select BONUS_SALDO from ACC_CLIENT_BONUSES where CLIENT_ID = 731"))[0][0].toInt(), 40);
}

}  // namespace

// A stranger with the settings file guesses PINs through the login account's own client
// (isql), all inside one snapshot transaction that began before any hold: the hold of the
// workstation's unknown codes is read as committed now, so after five misses the right
// PIN is refused as well, and the guesses counted stay five.
TEST(DbServer, PinsGuessedInsideOneSnapshotAreHeldBackLikeAnyOthers)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("execute procedure DIC_EMPLOYEE_CODES_SET(1, 'CARD-0042', '7310')"));
    QString script = QStringLiteral("set transaction snapshot;\n"
                                    "select count(*) from SEC_USERS;\n");
    for (int i = 0; i < 60; ++i)
        script += QStringLiteral("select DB_USER from AUTHORISE('%1', '%1', 2, 'DEMO-KITCHEN');\n")
                      .arg(i + 1000, 4, 10, QLatin1Char('0'));
    script += QStringLiteral("select 'RIGHT:' || DB_USER from AUTHORISE('7310', '7310', 2, 'DEMO-KITCHEN');\n"
                             "commit;\n");
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_PASSWORD"), QStringLiteral(TARVIK_TEST_LOGIN_PASSWORD));
    isql.setProcessEnvironment(env);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("TARVIK_LOGIN"),
                                           QStringLiteral("-role"), QStringLiteral("R_TARVIK_LOGIN"),
                                           db.serverDatabase()});
    ASSERT_TRUE(isql.waitForStarted(30000));
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(300000));
    const QString out = QString::fromUtf8(isql.readAllStandardOutput());
    ASSERT_TRUE(out.contains(QStringLiteral("RIGHT:"))) << out.toStdString()
                                                      << isql.readAllStandardError().toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("RIGHT:TARVIK_USER")));
    EXPECT_EQ(run(sys, QStringLiteral("select FAILURES from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = 'C@2'"))[0][0].toInt(), 5);
    // The same PIN on its own desk, outside the hold, still logs the waiter in.
    EXPECT_EQ(run(sys, QStringLiteral("select DB_USER from AUTHORISE('7310', '7310', 2, 'DEMO-WORKSTATION')"))[0][0]
                  .toString(),
              QStringLiteral("TARVIK_USER"));
}
