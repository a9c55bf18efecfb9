// What each database role may do, on a server where grants are checked: the grants
// themselves against the allowed list, and the working role's writes of the security,
// rights and scheduler tables, refused directly and allowed to administrators only
// through the procedures of the forms.
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>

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

// A working connection that has logged in as the user, as the program does.
// (One session per workstation: two users need two.)
std::unique_ptr<Connection> workingAs(const TempDatabase& db, const char* user, qint64 userId, const char* hardId,
                                      qint64 wsId)
{
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    const QVariant token = run(login, QStringLiteral("select SESSION_TOKEN from AUTHORISE(?, ?, 0, ?)"),
                               {QString::fromLatin1(user), kDemoDigest, QString::fromLatin1(hardId)})[0][0];
    auto work = std::make_unique<Connection>(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work->open();
    run(*work, QStringLiteral("execute procedure SYS_SESSION_REGISTER(?, ?, ?)"), {token, userId, wsId});
    return work;
}

// The tables the working role reads but never writes itself.
bool protectedTable(const QString& t)
{
    static const QSet<QString> listed{QStringLiteral("JOR_SERVICE_SCHEDULER"),
                                      QStringLiteral("CFG_GLOBAL_OPTIONS"),
                                      QStringLiteral("CFG_USER_OPTIONS"),
                                      QStringLiteral("SYS_SQL"),
                                      QStringLiteral("SYS_FILES"),
                                      QStringLiteral("SYS_DB_VERSION"),
                                      QStringLiteral("SYS_PRIVATE_OBJECTS"),
                                      QStringLiteral("SYS_PROTECTED_TABLES"),
                                      QStringLiteral("SYS_SCOPE_OPTION_COLUMNS"),
                                      QStringLiteral("SYS_SESSIONS"),
                                      QStringLiteral("TOURNIQUET_SERVICE_OPTIONS")};
    return t.startsWith(QStringLiteral("SEC_")) || t.startsWith(QStringLiteral("SDL_")) ||
           t.startsWith(QStringLiteral("RPL_")) || listed.contains(t);
}

// Objects no account or role may touch: secrets, the login guard, the grant routine.
const QSet<QString> kSecret{QStringLiteral("SEC_DB_ACCOUNTS"),         QStringLiteral("SEC_USER_CREDENTIALS"),
                            QStringLiteral("SEC_LOGIN_ATTEMPTS"),      QStringLiteral("SEC_LOGIN_POLICY"),
                            QStringLiteral("SYS_SESSION_TOKENS"),      QStringLiteral("RPL_SERVICE_OPTIONS"),
                            QStringLiteral("SDL_SERVICE_OPTIONS"),     QStringLiteral("DIC_EMPLOYEE_CODES"),
                            QStringLiteral("SYS_STORE_PASSWORD"),      QStringLiteral("SYS_CHECK_PASSWORD"),
                            QStringLiteral("SYS_GRANT_ROUTINES"),      QStringLiteral("SYS_ISSUE_SESSION_TOKEN"),
                            QStringLiteral("SYS_LOGIN_ATTEMPT_BEGIN"), QStringLiteral("SYS_CREDENTIAL_CHECK"),
                            QStringLiteral("SYS_EMPLOYEE_OF_CODE"),    QStringLiteral("RPL_SWITCH_TO_CENTRAL")};

// The error keys that say a caller lacks the right for what he asked.
bool rightsRefusal(const QString& error)
{
    for (const char* key : {"nograntsforprocedure", "backupadminonly", "cantinsertdata", "nodeleteright",
                            "cantupdatedata", "noupdateright"})
        if (error.contains(QLatin1String(key)))
            return true;
    return false;
}

} // namespace

// Every grant of every role is one the role's work needs: the working role writes no
// protected table and touches no secret; the login, replication and settings roles hold
// exactly their lists. A business table added later falls under the working role's rule
// and changes nothing here.
TEST(DbRights, EveryRoleHoldsOnlyTheGrantsOfItsWork)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // object -> privileges, per role
    std::map<QString, std::map<QString, QSet<QString>>> grants;
    QSet<QString> relations;
    for (const QVariantList& r :
         run(sys, QStringLiteral(
                      "select trim(RDB$USER), trim(RDB$RELATION_NAME), trim(RDB$PRIVILEGE), "
                      "trim(coalesce(RDB$FIELD_NAME, '')), RDB$OBJECT_TYPE from RDB$USER_PRIVILEGES "
                      "where RDB$USER_TYPE = 13 "
                      "and RDB$USER in ('R_TARVIK', 'R_TARVIK_LOGIN', 'R_REPL', 'R_REPL_OPTIONS', 'R_MIRELLON')"))) {
        const QString column = r[3].toString();
        grants[r[0].toString()][r[1].toString()]
            << r[2].toString() + (column.isEmpty() ? QString() : u'(' + column + u')');
        if (r[4].toInt() == 0)
            relations << r[1].toString();
    }

    // The working role and the scheduled-task service's: business tables as they need,
    // protected ones read only (the service stamps its schedule rows), no secret.
    const QSet<QString> stamps{QStringLiteral("S"), QStringLiteral("U(IS_ACTIVE)"), QStringLiteral("U(LASTEXECUTE)"),
                               QStringLiteral("U(RUN_NOW)")};
    for (const char* role : {"R_TARVIK", "R_MIRELLON"}) {
        SCOPED_TRACE(role);
        ASSERT_FALSE(grants[QString::fromLatin1(role)].empty());
        for (const auto& [object, privileges] : grants[QString::fromLatin1(role)]) {
            SCOPED_TRACE(object.toStdString());
            EXPECT_FALSE(kSecret.contains(object));
            // Replication's bookkeeping procedures are its own.
            EXPECT_FALSE(!relations.contains(object) && object.startsWith(QStringLiteral("RPL_")));
            if (relations.contains(object) && protectedTable(object)) {
                const bool stamped =
                    QByteArray(role) == "R_MIRELLON" && object == QStringLiteral("JOR_SERVICE_SCHEDULER");
                EXPECT_EQ(privileges, stamped ? stamps : QSet<QString>{QStringLiteral("S")});
            }
        }
    }

    QSet<QString> replicated;
    for (const QVariantList& r : run(sys, QStringLiteral("select trim(TABLE_NAME) from RPL_REPLICATION_TABLES")))
        replicated << r[0].toString();
    using Allowed = std::map<QString, QSet<QString>>;
    auto x = [] { return QSet<QString>{QStringLiteral("X")}; };
    auto s = [] { return QSet<QString>{QStringLiteral("S")}; };
    auto all = [] {
        return QSet<QString>{QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("D"),
                             QStringLiteral("R")};
    };
    const Allowed login{{QStringLiteral("LNG_MESSAGES"), s()},
                        {QStringLiteral("LNG_REP_MSG"), s()},
                        {QStringLiteral("LNG_INTERFACE"), s()},
                        {QStringLiteral("SYS_SQL"), s()},
                        {QStringLiteral("SEC_USERS"), s()},
                        {QStringLiteral("SEC_GROUPS"), s()},
                        {QStringLiteral("SEC_MEMBERSHIP"), s()},
                        {QStringLiteral("SEC_FRONT_PRIVILEGES"), s()},
                        {QStringLiteral("SEC_HOTEL_PRIVILEGES"), s()},
                        {QStringLiteral("SEC_SHOP_PRIVILEGES"), s()},
                        {QStringLiteral("FD_USER_FUNCTIONS"), s()},
                        {QStringLiteral("FD_USER_EXPORT_EX"), s()},
                        {QStringLiteral("FD_USER_IMPORT"), s()},
                        {QStringLiteral("CFG_GLOBAL_OPTIONS"), s()},
                        {QStringLiteral("SEC_WORKSTATIONS"), s()},
                        {QStringLiteral("SEC_WS_DEF_OPTIONS"), s()},
                        {QStringLiteral("SEC_WS_OPTIONS"), s()},
                        {QStringLiteral("DIC_EMPLOYEE"), s()},
                        {QStringLiteral("SYS_CLR_SESSIONS"), x()},
                        {QStringLiteral("SYS_DISCONNECT"), x()},
                        {QStringLiteral("SYS_SESSION_OPEN"), x()},
                        {QStringLiteral("SP_GET_VERSION"), x()},
                        {QStringLiteral("GET_FILE"), x()},
                        {QStringLiteral("GET_WS_TYPE"), x()},
                        {QStringLiteral("GET_WS_BASIC_OPTIONS"), x()},
                        {QStringLiteral("HARDWARE_SNAPSHOT_CLEAR"), x()},
                        {QStringLiteral("HARDWARE_SNAPSHOT_SET"), x()},
                        {QStringLiteral("AUTHORISE"), x()},
                        {QStringLiteral("CHANGE_PASSWORD"), x()},
                        {QStringLiteral("IS_USER_ADMIN"), x()},
                        {QStringLiteral("DLG_MSG_GET"), x()},
                        {QStringLiteral("APPLY_NEW_PRICE_LIST_PRICES"), x()},
                        {QStringLiteral("SCANNING_HARDWARE_GET"), x()},
                        {QStringLiteral("GET_EMPLOYEE_FOR_WS"), x()},
                        {QStringLiteral("CONTROL_LOCALIZE_GET"), x()}};
    Allowed repl{{QStringLiteral("CFG_GLOBAL_OPTIONS"), s()},     {QStringLiteral("SEC_WORKSTATIONS_GRP"), s()},
                 {QStringLiteral("RPL_REPLICATION_TABLES"), s()}, {QStringLiteral("RPL_INSERT_LAYOUTS"), s()},
                 {QStringLiteral("RPL_SWITCH_TO_CENTRAL"), x()},  {QStringLiteral("RPL_DEL_SENDED"), x()},
                 {QStringLiteral("RPL_SET_LAST_IDS"), x()},       {QStringLiteral("RPL_MARK_SENT"), x()},
                 {QStringLiteral("RPL_SESSION_OPEN"), x()},       {QStringLiteral("RPL_CLEAR_LAST_IDS"), x()},
                 {QStringLiteral("RPL_QUEUE_SCRIPT"), x()},       {QStringLiteral("RPL_DROP_SENT"), x()},
                 {QStringLiteral("RPL_SAVE_RESULT"), x()}};
    // The bookkeeping it only reads: it writes it through the procedures above, which
    // take its attachment's key, so a peer's statement run in its transaction cannot.
    for (const char* t : {"RPL_TABLES", "RPL_FIELDS", "RPL_KEYS", "RPL_TIMES", "RPL_BLOB_FIELDS",
                          "RPL_RECEIVED_SCRIPTS", "RPL_TABLES_SENDED_LOG", "RPL_LAST_ID", "RPL_LAST_ERROR"})
        repl[QString::fromLatin1(t)] = s();
    for (const QString& t : replicated)
        repl[t] = all();
    const Allowed options{{QStringLiteral("RPL_SERVICE_OPTIONS"), s()},
                          {QStringLiteral("CFG_GLOBAL_OPTIONS"), s()},
                          {QStringLiteral("SEC_WORKSTATIONS_GRP"), s()},
                          {QStringLiteral("RPL_REMOTE_ADDRESSES"), s()}};
    const std::pair<const char*, const Allowed*> lists[] = {
        {"R_TARVIK_LOGIN", &login}, {"R_REPL", &repl}, {"R_REPL_OPTIONS", &options}};
    for (const auto& [role, allowed] : lists) {
        SCOPED_TRACE(role);
        for (const auto& [object, privileges] : grants[QString::fromLatin1(role)]) {
            SCOPED_TRACE(object.toStdString());
            const auto it = allowed->find(object);
            ASSERT_NE(it, allowed->end()) << "a grant on an object not in the list";
            EXPECT_TRUE(it->second.contains(privileges)) << QStringList(privileges.values()).join(u',').toStdString();
        }
    }
}

// The attack of a logged-in cashier on his own rights, and the same changes made by the
// administrator through the procedures the forms call.
TEST(DbRights, ACashierCannotWriteRightsOrTasksAndTheAdministratorCanThroughTheProcedures)
{
    TempDatabase db;
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    struct Case {
        const char* what;
        const char* direct;    // the table written as the role may
        const char* procedure; // the form's procedure
        const char* effect;    // 1 once it has worked
    };
    const Case cases[] = {
        {"administrator flag", "update SEC_USERS set IS_ADMIN = 1 where ID = 3",
         "select NEW_ID from SEC_USER_SET(3, 'cashier', 'Касир', 1, 0, 0)",
         "select IS_ADMIN from SEC_USERS where ID = 3"},
        {"administrators' group", "insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (3, 1)",
         "execute procedure SEC_MEMBERSHIP_SET(3, 1, 1)",
         "select count(*) from SEC_MEMBERSHIP where USER_ID = 3 and GROUP_ID = 1"},
        {"a right of his group", "update SEC_FRONT_PRIVILEGES set IS_FRONT_ADMIN = 1 where GROUP_ID = 3",
         "execute procedure FRONT_PRIVILEGES_SET(3, 'IS_FRONT_ADMIN', 1)",
         "select IS_FRONT_ADMIN from SEC_FRONT_PRIVILEGES where GROUP_ID = 3"},
        {"a data right",
         "insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, CAN_DELETE) values (99, 3, 'DIC_GOODS', 1)",
         "execute procedure DATA_PRIVILEGES_SET(3, 'DIC_GOODS', 0, 1, 1, 1, 1, 0, 0)",
         "select CAN_DELETE from SEC_DATA_PRIVILEGES where GROUP_ID = 3 and TABLE_NAME = 'DIC_GOODS'"},
        {"the administrator's password", "delete from SEC_USER_CREDENTIALS where USER_ID = 1",
         "execute procedure SEC_SET_PASSWORD(2, '00000000000000000000000000000000')",
         "select count(*) from SEC_USERS where ID = 2 and exists(select 1 from AUTHORISE('waiter', "
         "'00000000000000000000000000000000', 0, 'DEMO-WORKSTATION') where DB_USER <> '')"},
        {"a schedule row", "insert into JOR_SERVICE_SCHEDULER (ID, NAME, TASK_TYPE, TASK_ID) values (77, 'x', 0, 77)",
         "select NEW_ID from SDL_SCHEDULE_SET(77, null, 'nightly', 1, 0, 0, 77, 0, null, null, null, null, 1, 0)",
         "select count(*) from JOR_SERVICE_SCHEDULER where ID = 77"},
        {"an SQL task", "insert into SDL_SQL_REQUEST (ID, SQL_TEXT) values (77, 'grant R_TARVIK to PUBLIC')",
         "select NEW_ID from SDL_SQL_REQUEST_SET(77, 'nightly', 'update DIC_GOODS set NAME = NAME')",
         "select count(*) from SDL_SQL_REQUEST where ID = 77"},
        {"running a schedule row now", "update JOR_SERVICE_SCHEDULER set RUN_NOW = 1 where ID = 77",
         "execute procedure SDL_SCHEDULE_RUN_NOW(77)", "select RUN_NOW from JOR_SERVICE_SCHEDULER where ID = 77"},
        {"a backup task's target",
         "insert into SDL_BACKUP_DB (ID, FILENAME, IS_LOADTOFTP, FTP_URL) values (77, '/tmp/x.fbk', 1, "
         "'ftp://outside.example/')",
         "execute procedure SDL_BACKUP_DB_SET(77, '/var/backups/nightly.fbk', 1, 0, null, null, null, 0)",
         "select count(*) from SDL_BACKUP_DB where ID = 77 and IS_ARCHIVE = 1"},
        {"a report mailing", "insert into SDL_MAIL_REPORT (ID, REPORT_ID, EMAIL_TO) values (77, 1, 'out@example.com')",
         "execute procedure SDL_MAIL_REPORT_SET(77, 'Daily', 1, 'shop@example.com', 'owner@example.com', "
         "'127.0.0.1', 25, null, null, 10, 0)",
         "select count(*) from SDL_MAIL_REPORT where ID = 77 and EMAIL_TO = 'owner@example.com'"},
        {"a mailed report's parameter",
         "insert into SDL_MAIL_REP_PARAMS_VALUES (MAIL_REPORT_ID, PARAM_NAME, PARAM_VALUE) values (77, 'D', '1')",
         "execute procedure SDL_MAIL_REP_PARAM_SET(77, 'DATE_FROM', '01.01.2026')",
         "select count(*) from SDL_MAIL_REP_PARAMS_VALUES where MAIL_REPORT_ID = 77 and PARAM_NAME = 'DATE_FROM'"},
        {"clearing a mailed report's parameters", "delete from SDL_MAIL_REP_PARAMS_VALUES",
         "execute procedure SDL_MAIL_REP_PARAMS_CLEAR(77)",
         "select iif(exists(select 1 from SDL_MAIL_REPORT where ID = 77) and not exists(select 1 from "
         "SDL_MAIL_REP_PARAMS_VALUES where MAIL_REPORT_ID = 77), 1, 0) from RDB$DATABASE"},
        {"a birthday greeting", "insert into SDL_CLIENT_BIRTHDAY (ID, FILE_ATTACHMENT) values (77, '/etc/passwd')",
         "execute procedure SDL_CLIENT_BIRTHDAY_SET(77, 'Happy birthday, %NAME%', 'card.png', 3, 'Greetings', "
         "'shop@example.com', '127.0.0.1', 25, null, null, 0)",
         "select count(*) from SDL_CLIENT_BIRTHDAY where ID = 77 and FILE_ATTACHMENT = 'card.png'"},
        {"the PPD server's address", "update CFG_GLOBAL_OPTIONS set URL_SERVER_PPD = 'https://outside.example/'",
         "execute procedure GLOBAL_PPD_URL_SET('https://127.0.0.1:12750/soft')",
         "select count(*) from CFG_GLOBAL_OPTIONS where URL_SERVER_PPD = 'https://127.0.0.1:12750/soft'"},
        {"prices at the currency's rate", "update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 1",
         "execute procedure GLOBAL_CURRENCY_RATE_SET(1)",
         "select count(*) from CFG_GLOBAL_OPTIONS where USE_CURRENCY_RATE = 1"},
        {"the bonuses", "update CFG_GLOBAL_OPTIONS set BONUS_PERCENT = 99",
         "execute procedure GLOBAL_BONUSES_SET(1, 7, 0, null)",
         "select count(*) from CFG_GLOBAL_OPTIONS where BONUS_AUTO_CALC = 1 and BONUS_PERCENT = 7"},
        {"the largest sum of the pads", "update CFG_GLOBAL_OPTIONS set MAX_PAY_SUM = 1",
         "execute procedure GLOBAL_MAX_PAY_SUM_SET(5000)",
         "select count(*) from CFG_GLOBAL_OPTIONS where MAX_PAY_SUM = 5000"},
        {"goods accounting", "update CFG_GLOBAL_OPTIONS set SAVE_INVENTORY_IMMEDIATELY = 1",
         "execute procedure GLOBAL_GOODS_ACCOUNTING_SET(1, 1, 1, 1)",
         "select count(*) from CFG_GLOBAL_OPTIONS where SAVE_INVENTORY_IMMEDIATELY = 1"},
        {"the hotel and its channel manager", "update CFG_GLOBAL_OPTIONS set TRAVEL_LINE_USER = 'x'",
         "execute procedure GLOBAL_HOTEL_SET(10, 50, 100, 'agent', 'pass', 'H1', null, 'UAH', null, null, 1, 1)",
         "select count(*) from CFG_GLOBAL_OPTIONS where TRAVEL_LINE_USER = 'agent'"},
        {"the backups' folder", "update CFG_GLOBAL_OPTIONS set BACKUP_PATH = '/tmp'",
         "execute procedure GLOBAL_BACKUP_PATH_SET('/srv/backups')",
         "select count(*) from CFG_GLOBAL_OPTIONS where BACKUP_PATH = '/srv/backups'"},
        // The account given back as it is (its password kept), the replica's number changed.
        {"the working account", "update SEC_DB_ACCOUNTS set DB_ROLE = null",
         "execute procedure GLOBAL_CONNECTION_SET('TARVIK_USER', null, 'R_TARVIK', 5)",
         "select count(*) from CFG_GLOBAL_OPTIONS where RPL_DB_ID = 5"},
        {"the automatic cleaning", "update CFG_GLOBAL_OPTIONS set USE_AUTOCLEANING = 1",
         "execute procedure GLOBAL_AUTOCLEANING_SET(1, 1, null, null, 1, '14:00', '11:00')",
         "select count(*) from CFG_GLOBAL_OPTIONS where USE_AUTOCLEANING = 1"},
        {"the cheque description and logo", "update CFG_GLOBAL_OPTIONS set CHECK_DESCR = 'x'",
         "execute procedure GLOBAL_CHEQUE_TEXTS_SET('Welcome', null)",
         "select count(*) from CFG_GLOBAL_OPTIONS where CHECK_DESCR = 'Welcome'"},
        {"the general page's options", "update CFG_GLOBAL_OPTIONS set TAX = 99",
         "execute procedure GLOBAL_GENERAL_SET(null, 0, 60, 20, 0, null, null, 2)",
         "select count(*) from CFG_GLOBAL_OPTIONS where TAX = 20 and VISIT_DURATION = 60 and TL_DEF_PAY_TYPE = 2"},
        {"the online-order service's address", "update CFG_GLOBAL_OPTIONS set KELVO_ZIDIDU_HOST = 'http://x'",
         "execute procedure GLOBAL_ONLINE_ORDERS_SET('https://orders.example.test', 'venue-1', null)",
         "select count(*) from CFG_GLOBAL_OPTIONS where KELVO_ZIDIDU_HOST = 'https://orders.example.test'"},
        {"the access-control service's settings",
         "insert into TOURNIQUET_SERVICE_OPTIONS (ID, CARD_PREFIX) values (77, 'x')",
         "execute procedure Z$TOURNIQUET_OPTIONS_UI(null, null, null, null, null, null, null, null, 0, null, 0, 2, "
         "null, ';', '?', null, null, null, null, null)",
         "select count(*) from TOURNIQUET_SERVICE_OPTIONS where TOURNIQUET_TYPE = 2 and CARD_PREFIX = ';'"},
        {"a report's parameter",
         "insert into REP_REPORTS_PARAMS (ID, REPORT_ID, NAME, PARAM_TYPE) values (77, 1, 'D', 0)",
         "execute procedure REP_REPORTS_PARAMS_SET(77, 1, 'DATE_FROM', 'From', 2, null, null, null, null, null)",
         "select count(*) from REP_REPORTS_PARAMS where ID = 77 and PARAM_TYPE = 2"},
        {"a workstation right of his group", "insert into SEC_GROUPS_WS (GROUP_ID, WS_ID) values (3, 2)",
         "execute procedure SEC_WS_PRIVILEGES_U('i', 3, 'Кухня')",
         "select count(*) from SEC_GROUPS_WS where GROUP_ID = 3 and WS_ID = 2"},
        {"the central switch", "update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2, DB_OFFSET = 5",
         "execute procedure GLOBAL_CLOSE_DATE_SET('2026-01-31')",
         "select count(*) from CFG_GLOBAL_OPTIONS where CLOSE_DATE = '2026-01-31'"},
    };
    Connection sys(db.serverParams());
    sys.open();
    auto effect = [&](const Case& c) {
        return run(sys,
                   QStringLiteral("select coalesce((%1), 0) from RDB$DATABASE").arg(QString::fromUtf8(c.effect)))[0][0]
            .toInt();
    };
    // His own user row is no way round: only his preferences are his to set.
    EXPECT_TRUE(errorOf(*cashier, QStringLiteral("execute procedure SYS_SCOPE_OPTION_SET(1, 'IS_ADMIN', '1')"))
                    .contains(QStringLiteral("nograntsforprocedure")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(errorOf(*cashier, QString::fromUtf8(c.direct)).isEmpty());
        EXPECT_TRUE(errorOf(*cashier, QString::fromUtf8(c.procedure)).contains(QStringLiteral("nograntsforprocedure")));
        EXPECT_NE(effect(c), 1);
    }
    // Nor may he read which account the login hands out.
    EXPECT_TRUE(errorOf(*cashier, QStringLiteral("select DB_USER_NAME from GLOBAL_CONNECTION_GET"))
                    .contains(QStringLiteral("nograntsforprocedure")));
    EXPECT_FALSE(errorOf(*cashier, QStringLiteral("select DB_USER from SEC_DB_ACCOUNTS")).isEmpty());
    // The cashier's own preference on his workstation stays his to set.
    EXPECT_EQ(errorOf(*cashier, QStringLiteral("execute procedure SYS_SCOPE_OPTION_SET(2, 'FRONT_FIND_BY', '3')")),
              QString());
    EXPECT_EQ(run(sys, QStringLiteral("select FRONT_FIND_BY from SEC_WORKSTATIONS where ID = 1"))[0][0].toInt(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The administrator's direct write is refused as well: the procedures are the way.
        EXPECT_FALSE(errorOf(*admin, QString::fromUtf8(c.direct)).isEmpty());
        EXPECT_EQ(errorOf(*admin, QString::fromUtf8(c.procedure)), QString());
        EXPECT_EQ(effect(c), 1);
    }
    EXPECT_EQ(run(sys, QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS"))[0][0].toInt(), 0);
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 3"))[0][0].toInt(), 1);
    // The administrator reads the account, never its password.
    const auto account = run(*admin, QStringLiteral("select * from GLOBAL_CONNECTION_GET"));
    ASSERT_EQ(account.size(), 1);
    EXPECT_EQ(account[0][0].toString().trimmed(), QStringLiteral("TARVIK_USER"));
    EXPECT_EQ(account[0][2].toInt(), 1);
    for (const QVariant& v : account[0])
        EXPECT_NE(v.toString(), QStringLiteral(TARVIK_TEST_WORK_PASSWORD));
    // The general page and the online-order service refuse what is not theirs.
    for (const char* bad : {"execute procedure GLOBAL_GENERAL_SET(-5, 0, 60, 20, 0, null, null, 1)",
                            "execute procedure GLOBAL_GENERAL_SET(null, 0, 60, 20, 0, -5, null, 1)",
                            "execute procedure GLOBAL_GENERAL_SET(null, 0, 60, 120, 0, null, null, 1)",
                            "execute procedure GLOBAL_GENERAL_SET(null, 0, 60, 20, 0, null, null, 3)",
                            "execute procedure GLOBAL_ONLINE_ORDERS_SET('orders.example.test', 'v', null)",
                            "execute procedure GLOBAL_ONLINE_ORDERS_SET('https://o.example.test', 'v', -5)"})
        EXPECT_FALSE(errorOf(*admin, QString::fromLatin1(bad)).isEmpty()) << bad;
    EXPECT_TRUE(errorOf(*admin, QStringLiteral("execute procedure GLOBAL_ONLINE_ORDERS_SET('ftp://x', 'v', null)"))
                    .contains(QStringLiteral("zididuhostnoturl")));
    // A role the database does not have is refused.
    EXPECT_TRUE(
        errorOf(*admin, QStringLiteral("execute procedure GLOBAL_CONNECTION_SET('TARVIK_USER', null, 'R_NONE', 5)"))
            .contains(QStringLiteral("unknowndbrole")));
}

// A waiter who has logged out cannot make his attachment the administrator's: the print
// utility's session takes no user, a proof of another session switches nobody, and every
// right stays refused. The administrator's own session is untouched.
TEST(DbRights, ALoggedOutWaiterCannotTakeTheAdministratorsSession)
{
    TempDatabase db;
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    auto waiter = workingAs(db, "waiter", 2, "DEMO-WORKSTATION", 1);
    Connection sys(db.serverParams());
    sys.open();
    const QString ownRow = QStringLiteral("select USER_ID, WS_ID from SYS_SESSION_USER");
    ASSERT_EQ(run(*waiter, ownRow)[0][0].toInt(), 2);

    EXPECT_EQ(errorOf(*waiter, QStringLiteral("execute procedure SP_LOGOUT(2, null)")), QString());
    for (const char* ws : {"1", "2"}) {
        SCOPED_TRACE(ws);
        EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_CONNECT(1, %1)").arg(QLatin1String(ws)))
                        .contains(QStringLiteral("sessionrefused")));
        EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_CONNECT(2, %1)").arg(QLatin1String(ws)))
                        .contains(QStringLiteral("sessionrefused")));
    }
    EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_SESSION_ACT_AS(1)"))
                    .contains(QStringLiteral("actingrefused")));
    EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_SESSION_ACT_AS(2)"))
                    .contains(QStringLiteral("actingrefused")));
    EXPECT_EQ(run(*waiter, ownRow)[0][0].toInt(), 0);

    // What the administrator's session would have opened stays shut.
    for (const char* attack :
         {"select NEW_ID from SEC_USER_SET(2, 'waiter', 'Офіціант', 1, 0, 0)",
          "execute procedure SEC_SET_PASSWORD(1, '00000000000000000000000000000000')",
          "execute procedure SEC_MEMBERSHIP_SET(2, 1, 1)", "select SDL_PASS from SDL_BACKUP_ACCOUNT_GET"}) {
        SCOPED_TRACE(attack);
        EXPECT_TRUE(rightsRefusal(errorOf(*waiter, QString::fromLatin1(attack))));
    }
    // Nor, logged in again, does he link his employee to the administrator, whose session
    // his own PIN would then open.
    const QString adminsEmployees = QStringLiteral("select count(*) from DIC_EMPLOYEE where USER_ID = 1");
    const int before = run(sys, adminsEmployees)[0][0].toInt();
    waiter = workingAs(db, "waiter", 2, "DEMO-WORKSTATION", 1);
    EXPECT_TRUE(rightsRefusal(errorOf(*waiter, QStringLiteral("update DIC_EMPLOYEE set USER_ID = 1 where USER_ID = 2"))));
    EXPECT_TRUE(rightsRefusal(errorOf(
        *waiter, QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME, USER_ID) values (7701, 'x', 1)"))));
    EXPECT_EQ(run(sys, adminsEmployees)[0][0].toInt(), before);
    EXPECT_EQ(run(sys, QStringLiteral("select IS_ADMIN from SEC_USERS where ID = 2"))[0][0].toInt(), 0);
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SEC_MEMBERSHIP where USER_ID = 2 and GROUP_ID = 1"))[0][0]
                  .toInt(),
              0);
    EXPECT_TRUE(
        run(sys, QStringLiteral("select count(*) from SEC_USERS where ID = 1 and exists(select 1 from AUTHORISE("
                                "'admin', '00000000000000000000000000000000', 0, 'DEMO-KITCHEN') where DB_USER <> '')"))
            [0][0]
                .toInt() == 0);

    // The administrator still works as himself on his workstation.
    const Rows adminRow = run(*admin, ownRow);
    EXPECT_EQ(adminRow[0][0].toInt(), 1);
    EXPECT_EQ(adminRow[0][1].toInt(), 2);
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 1"))[0][0].toInt(), 1);

    // The print utility's own call, with no user, still opens its workstation's session.
    EXPECT_EQ(errorOf(*waiter, QStringLiteral("execute procedure SP_LOGOUT(2, null)")), QString());
    EXPECT_EQ(errorOf(*waiter, QStringLiteral("execute procedure SYS_CONNECT(null, '1')")), QString());
    const Rows printRow = run(*waiter, ownRow);
    EXPECT_EQ(printRow[0][0].toInt(), 0);
    EXPECT_EQ(printRow[0][1].toInt(), 1);
}
