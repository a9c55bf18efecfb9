// The accounts on a server, where passwords and grants are checked.
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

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
        QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 0, 1) "
                       "matching (WS_ID)"),
        QStringLiteral("select RESULT from SP_GET_VERSION"),
        QStringLiteral("select BODY from GET_FILE('exe')"),
        QStringLiteral("select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1"),
        QStringLiteral("select ID, WS_TYPE from GET_WS_TYPE('DEMO-WORKSTATION')"),
        QStringLiteral("select * from GET_WS_BASIC_OPTIONS('DEMO-WORKSTATION')"),
        QStringLiteral("select PARAM_NAME, PARAM_VALUE from SEC_WS_OPTIONS"),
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
        QStringLiteral("delete from SYS_SESSIONS"),
        QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"),
    };
    for (const QString& sql : denied)
        EXPECT_TRUE(refused(c, sql)) << sql.toStdString();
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
    EXPECT_TRUE(errorOf(work, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"))
                    .contains("nograntsforcentralswitch"));
}

TEST(DbServer, ClearSessionsDropsRowsOfKilledAttachments)
{
    TempDatabase db;
    const auto params = account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK");
    Connection a(params);
    Connection b(params);
    a.open();
    b.open();
    const QString write = QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values "
                                         "(current_connection, ?, ?) matching (WS_ID)");
    run(a, write, {3, 1});
    run(b, write, {2, 2});
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = ?"), {QVariant::fromValue<qlonglong>(b.connectionId())});

    run(a, QStringLiteral("execute procedure SYS_CLR_SESSIONS(1)"));
    Rows r = run(a, QStringLiteral("select ID from SYS_SESSIONS"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toLongLong(), a.connectionId());
}

TEST(DbServer, ReplicationRoleSwitchesTheDatabaseToCentral)
{
    TempDatabase db;
    Connection repl(account(db, "U_REPL", TARVIK_TEST_REPL_PASSWORD, "R_REPL"));
    repl.open();
    run(repl, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"));
    Connection sys(db.serverParams());
    sys.open();
    EXPECT_EQ(run(sys, QStringLiteral("select max(ID) from SEC_USERS"))[0][0].toLongLong(), 3000);
    EXPECT_TRUE(errorOf(repl, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 0")).contains("cantresetcentraldb"));
}

}  // namespace
