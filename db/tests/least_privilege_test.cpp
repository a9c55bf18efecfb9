// What each database role may do, on a server where grants are checked: the grants
// themselves against the allowed list, and the working role's writes of the security,
// rights and scheduler tables, refused directly and allowed to administrators only
// through the procedures of the forms.
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace fbsql;
using namespace tarvik::test;

namespace {

// The demo users of these tests log in with one password, so a single digest serves admin, waiter
// and cashier alike. AUTHORISE is handed this digest rather than the password text, and a user
// whose password differed would get no token from workingAs().
const QString kDemoDigest = md5Hex(QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));

// Builds parameters for one named account and role on the server's copy of the temporary database.
// The role has to travel with the connection because the grants judged here are held by roles: the
// same account connected without it would be refused for a different reason than the one a test is
// after.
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
    // The login account comes first because the working account cannot vouch for who is sitting at
    // the computer: AUTHORISE checks the digest here and returns a token, which the working
    // connection then presents. This connection is local, so it lasts until the token has been
    // registered and goes when the function returns.
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    // The trailing [0][0] takes the first column of the first row, so it relies on AUTHORISE
    // returning a row. The hardware id has to belong to the workstation passed as wsId; callers
    // pair DEMO-WORKSTATION with 1 and DEMO-KITCHEN with 2.
    const QVariant token = run(login, QStringLiteral("select SESSION_TOKEN from AUTHORISE(?, ?, 0, ?)"),
                               {QString::fromLatin1(user), kDemoDigest, QString::fromLatin1(hardId)})[0][0];
    // A second attachment under the working account and role. Later refusals are judged on this
    // one, so a test sees the grants a logged-in user really works with and not those of the login
    // account.
    auto work = std::make_unique<Connection>(account(db, "TARVIK_USER", TARVIK_TEST_WORK_PASSWORD, "R_TARVIK"));
    work->open();
    // Ties this attachment to the user and workstation. From here on the procedures can tell a
    // cashier from an administrator although both connect with the same database account; without
    // this step the session would carry no user and rights checks would refuse even the
    // administrator.
    run(*work, QStringLiteral("execute procedure SYS_SESSION_REGISTER(?, ?, ?)"), {token, userId, wsId});
    return work;
}

// The tables the working role reads but never writes itself.
bool protectedTable(const QString& t)
{
    // Tables whose prefix does not mark them as protected are named one by one. A new table
    // outside the three prefixes counts as a business table until it is added here, and then the
    // working role may hold write grants on it without a failure.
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
    // Either a prefix or the list is enough: SEC_USERS is caught by its prefix, SYS_SESSIONS by
    // the list, and DIC_GOODS by neither. The test is on the name alone, so a procedure such as
    // SEC_USER_SET would match too; callers that hold mixed object names must first check that the
    // name is a table.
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
    // The keys are searched as substrings because the server's message wraps them in other text. A
    // plain missing table grant carries none of them, so callers that expect that kind of refusal
    // check for a non-empty error instead.
    for (const char* key : {"nograntsforprocedure", "backupadminonly", "cantinsertdata", "nodeleteright",
                            "cantupdatedata", "noupdateright"})
        if (error.contains(QLatin1String(key)))
            return true;
    // An empty error, meaning the statement went through, ends here as well. A test that expects
    // true therefore fails both when the call succeeds and when it stops for an unrelated reason
    // such as a bad argument.
    return false;
}

} // namespace

// Every grant of every role is one the role's work needs: the working role writes no
// protected table and touches no secret; the login, replication and settings roles hold
// exactly their lists. A business table added later falls under the working role's rule
// and changes nothing here.
TEST(DbRights, EveryRoleHoldsOnlyTheGrantsOfItsWork)
{
    // Declared before the connections so that it is destroyed after them: C++ destroys locals in
    // reverse order, and the database must outlive the attachments that use it. The other tests
    // keep the same order.
    TempDatabase db;
    // The connection that reads the system tables and prepares rows. It does not go through
    // workingAs(), so what it sees and writes does not depend on the roles under test.
    Connection sys(db.serverParams());
    sys.open();
    // object -> privileges, per role
    std::map<QString, std::map<QString, QSet<QString>>> grants;
    // Names seen with object type 0, which is how Firebird marks a table or view in this system
    // table. The set is needed because grants on procedures and tables arrive in one list, and
    // protected prefixes such as SEC_ occur in both kinds of name.
    QSet<QString> relations;
    // User type 13 is a role in Firebird's catalogue. The names are trimmed because system columns
    // are padded with blanks, and the field name is null for a grant on the whole object, so
    // coalesce turns it into an empty text. A role missing from the list in the query gets no
    // entry here and is caught by the roles check near the end.
    for (const QVariantList& r :
         run(sys, QStringLiteral(
                      "select trim(RDB$USER), trim(RDB$RELATION_NAME), trim(RDB$PRIVILEGE), "
                      "trim(coalesce(RDB$FIELD_NAME, '')), RDB$OBJECT_TYPE from RDB$USER_PRIVILEGES "
                      "where RDB$USER_TYPE = 13 "
                      "and RDB$USER in ('R_TARVIK', 'R_TARVIK_LOGIN', 'R_REPL', 'R_REPL_OPTIONS', 'R_MIRELLON', 'R_QUORIL')"))) {
        // A column grant keeps its column in the recorded text: update on RUN_NOW alone becomes
        // U(RUN_NOW), while update on the whole table becomes U. The two therefore never compare
        // equal, and a grant widened from one column to the table shows up as a difference.
        const QString column = r[3].toString();
        grants[r[0].toString()][r[1].toString()]
            << r[2].toString() + (column.isEmpty() ? QString() : u'(' + column + u')');
        // Type 0 is collected across the queried roles, so a table counts as a relation for one
        // role even if its type was read from another role's grant.
        if (r[4].toInt() == 0)
            relations << r[1].toString();
    }

    // The working role and the scheduled-task service's: business tables as they need,
    // protected ones read only (the service stamps its schedule rows), no secret.
    const QSet<QString> stamps{QStringLiteral("S"), QStringLiteral("U(IS_ACTIVE)"), QStringLiteral("U(LASTEXECUTE)"),
                               QStringLiteral("U(RUN_NOW)")};
    // Both roles go through the same rules; the second differs in the one table whose schedule
    // rows it stamps.
    for (const char* role : {"R_TARVIK", "R_MIRELLON"}) {
        SCOPED_TRACE(role);
        // Looking up an absent role in the map yields an empty entry, and the loop below would
        // then pass without judging anything. The assertion stops the test in that case.
        ASSERT_FALSE(grants[QString::fromLatin1(role)].empty());
        for (const auto& [object, privileges] : grants[QString::fromLatin1(role)]) {
            SCOPED_TRACE(object.toStdString());
            // Checked for tables and routines alike, since the set of secrets holds both:
            // SEC_USER_CREDENTIALS is refused as a table and SYS_CHECK_PASSWORD as a routine.
            EXPECT_FALSE(kSecret.contains(object));
            // Replication's bookkeeping procedures are its own.
            EXPECT_FALSE(!relations.contains(object) && object.startsWith(QStringLiteral("RPL_")));
            // The relation check comes first so that an execute grant on SEC_USER_SET, whose name
            // starts with SEC_, is not held to the rule for tables.
            if (relations.contains(object) && protectedTable(object)) {
                const bool stamped =
                    QByteArray(role) == "R_MIRELLON" && object == QStringLiteral("JOR_SERVICE_SCHEDULER");
                // An exact comparison, so a missing read fails just like an extra write. For
                // SEC_USERS the set must be {S}; for the scheduler table under R_MIRELLON it must
                // be S plus the three column updates, and a plain U there fails because it would
                // cover the other columns too.
                EXPECT_EQ(privileges, stamped ? stamps : QSet<QString>{QStringLiteral("S")});
            }
        }
    }

    // Read from the database itself, so a table added to replication is allowed to the replication
    // role without a change to this test.
    QSet<QString> replicated;
    for (const QVariantList& r : run(sys, QStringLiteral("select trim(TABLE_NAME) from RPL_REPLICATION_TABLES")))
        replicated << r[0].toString();
    // Each grant of the listed roles with the work that needs it.
    struct Grant {
        // Firebird's one-letter privilege codes: S, I, U, D and R for select, insert, update,
        // delete and references, X for execute and G for usage of a generator.
        QSet<QString> privileges;
        // Printed when a role holds more than its entry allows, so the failure says what the grant
        // was meant for and whoever widens it has to weigh the new privilege against that purpose.
        const char* reason;
    };
    using Allowed = std::map<QString, Grant>;
    // The short helpers keep each entry to one object, one kind of privilege and its reason. An
    // object that needs two kinds of privilege has to be written as a full Grant, since a map
    // holds one entry per name.
    auto x = [](const char* why) { return Grant{{QStringLiteral("X")}, why}; };
    auto s = [](const char* why) { return Grant{{QStringLiteral("S")}, why}; };
    auto g = [](const char* why) { return Grant{{QStringLiteral("G")}, why}; };
    // Full work on a table, references included. Column grants are recorded with their column, so
    // U(NAME) is not covered by the U in this set and would be reported.
    auto all = [](const char* why) {
        return Grant{{QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("D"),
                      QStringLiteral("R")},
                     why};
    };
    // What may happen before anyone has logged in: reads and procedure calls, with no direct write
    // to a table. Whatever has to be written at this stage goes through a procedure, which can
    // check its arguments and its caller; an I, U or D that appears for this role fails the
    // comparison below.
    const Allowed login{
        {QStringLiteral("LNG_MESSAGES"), s("texts of the login window and its refusals")},
        {QStringLiteral("LNG_REP_MSG"), s("texts of the reports cached at start-up")},
        {QStringLiteral("LNG_INTERFACE"), s("captions of the login window")},
        {QStringLiteral("SYS_SQL"), s("the stored statements cached at start-up")},
        {QStringLiteral("SEC_USERS"), s("the names offered by the login window")},
        {QStringLiteral("SEC_GROUPS"), s("the rights cache built at start-up")},
        {QStringLiteral("SEC_MEMBERSHIP"), s("the rights cache built at start-up")},
        {QStringLiteral("SEC_FRONT_PRIVILEGES"), s("the rights cache built at start-up")},
        {QStringLiteral("SEC_HOTEL_PRIVILEGES"), s("the rights cache built at start-up")},
        {QStringLiteral("SEC_SHOP_PRIVILEGES"), s("the rights cache built at start-up")},
        {QStringLiteral("FD_USER_FUNCTIONS"), s("the menu of user functions built at start-up")},
        {QStringLiteral("FD_USER_EXPORT_EX"), s("the menu of user exports built at start-up")},
        {QStringLiteral("FD_USER_IMPORT"), s("the menu of user imports built at start-up")},
        {QStringLiteral("GLOBAL_OPTIONS_GET"), x("the options the start-up reads, without the secrets kept among them")},
        {QStringLiteral("SEC_WS_DEF_OPTIONS"), s("the workstation's option defaults")},
        {QStringLiteral("WS_ID_OF_MACHINE"), x("the workstation of this computer, by its own machine id")},
        {QStringLiteral("WS_ROW_GET"), x("the name and subdivision of this computer's workstation")},
        {QStringLiteral("WS_OPTIONS_LIST"), x("the workstation's options before login, without its secrets")},
        {QStringLiteral("WS_OPTION_VALUES"), x("whether any workstation uses the loyalty card service")},
        {QStringLiteral("DIC_EMPLOYEE"), s("the employees a login may choose")},
        {QStringLiteral("SYS_CLR_SESSIONS"), x("drops its own attachments' gone session rows")},
        {QStringLiteral("SYS_DISCONNECT"), x("drops its own session row on closing")},
        {QStringLiteral("SYS_SESSION_OPEN"), x("the session row with no user before login")},
        {QStringLiteral("SP_GET_VERSION"), x("the version check at start-up")},
        {QStringLiteral("GET_FILE"), x("the files of the store fetched at start-up")},
        {QStringLiteral("GET_WS_TYPE"), x("the type of this computer's workstation")},
        {QStringLiteral("GET_WS_BASIC_OPTIONS"), x("the login type of this computer")},
        {QStringLiteral("HARDWARE_SNAPSHOT_CLEAR"), x("the hardware list of this computer")},
        {QStringLiteral("HARDWARE_SNAPSHOT_SET"), x("the hardware list of this computer")},
        {QStringLiteral("AUTHORISE"), x("the login's credential check")},
        {QStringLiteral("CHANGE_PASSWORD"), x("a password change, which checks the old one")},
        {QStringLiteral("IS_USER_ADMIN"), x("whether the chosen user may register a computer")},
        {QStringLiteral("DLG_MSG_GET"), x("the message dialogs of a refusal")},
        {QStringLiteral("APPLY_NEW_PRICE_LIST_PRICES"), x("prices that became due, applied at start-up")},
        {QStringLiteral("SCANNING_HARDWARE_GET"), x("the card readers of the identification screen")},
        {QStringLiteral("GET_EMPLOYEE_FOR_WS"), x("the staff offered on this computer's login")},
        {QStringLiteral("CONTROL_LOCALIZE_GET"), x("the localised captions of the login window")}};
    // Not const, because the bookkeeping and the replicated tables are added below.
    // RPL_SWITCH_TO_CENTRAL also stands among the secrets, but that set is held against the
    // working and scheduler roles only, so the two lists do not contradict each other.
    Allowed repl{
        {QStringLiteral("CFG_GLOBAL_OPTIONS"), s("whether this database is central and its offset")},
        {QStringLiteral("SEC_WORKSTATIONS_GRP"), s("the remote groups and their offsets")},
        {QStringLiteral("RPL_REPLICATION_TABLES"), s("which tables it carries")},
        {QStringLiteral("RPL_INSERT_LAYOUTS"), s("the layout of the statements it writes")},
        {QStringLiteral("RPL_SWITCH_TO_CENTRAL"), x("the switch to central, which checks its state")},
        {QStringLiteral("RPL_DEL_SENDED"), x("its bookkeeping, keyed by its attachment")},
        {QStringLiteral("RPL_SET_LAST_IDS"), x("its bookkeeping, keyed by its attachment")},
        {QStringLiteral("RPL_MARK_SENT"), x("its bookkeeping, keyed by its attachment")},
        {QStringLiteral("RPL_SESSION_OPEN"), x("the key of its attachment")},
        {QStringLiteral("RPL_CLEAR_LAST_IDS"), x("its bookkeeping, keyed by its attachment")},
        {QStringLiteral("RPL_QUEUE_SCRIPT"), x("its bookkeeping, keyed by its attachment")},
        {QStringLiteral("RPL_DROP_SENT"), x("its bookkeeping, keyed by its attachment")},
        {QStringLiteral("RPL_SAVE_RESULT"), x("its bookkeeping, keyed by its attachment")}};
    // The bookkeeping it only reads: it writes it through the procedures above, which
    // take its attachment's key, so a peer's statement run in its transaction cannot.
    for (const char* t : {"RPL_TABLES", "RPL_FIELDS", "RPL_KEYS", "RPL_TIMES", "RPL_BLOB_FIELDS",
                          "RPL_RECEIVED_SCRIPTS", "RPL_TABLES_SENDED_LOG", "RPL_LAST_ID", "RPL_LAST_ERROR"})
        repl[QString::fromLatin1(t)] = s("its bookkeeping, read to know what was sent");
    // This runs last on purpose: assigning replaces an earlier entry of the same name, so a table
    // that is read-only above but is also replicated ends with the full set. In the other order a
    // replicated table would be cut back to S, and the grants replication needs would be reported.
    for (const QString& t : replicated)
        repl[t] = all("a replicated table, which it applies");
    // Four reads and nothing else. RPL_SERVICE_OPTIONS is a secret to the working role, so this is
    // where its one permitted reader is written down.
    const Allowed options{
        {QStringLiteral("RPL_SERVICE_OPTIONS"), s("the replication service's own options")},
        {QStringLiteral("CFG_GLOBAL_OPTIONS"), s("whether this database is central")},
        {QStringLiteral("SEC_WORKSTATIONS_GRP"), s("the remote groups it serves")},
        {QStringLiteral("RPL_REMOTE_ADDRESSES"), s("the addresses of the remote databases")}};
    // The largest part of this list is procedures: entries, exits, top-ups and collections are
    // booked through them, while the tables stand here as reads for the options and for what is
    // printed on a check. GEN_JOR_CASH_ID is the one object held by usage, since a generator is
    // neither read nor executed.
    const Allowed quoril{
        {QStringLiteral("TOURNIQUET_SERVICE_OPTIONS"), s("the access-control service's own options")},
        {QStringLiteral("TOURNIQUET_MITEC_OPTIONS"), s("the options of its turnstile controller")},
        {QStringLiteral("REP_REPORTS"), s("the check layouts its options name")},
        {QStringLiteral("JOR_CASH"), s("the top-up check's cash document")},
        {QStringLiteral("DIC_CLIENT"), s("the top-up check's client")},
        {QStringLiteral("DIC_SUBDIVISION"), s("the top-up check's subdivision")},
        {QStringLiteral("DIC_EMPLOYEE"), s("the top-up check's employee")},
        {QStringLiteral("GET_CLIENT_AVALIBLE_CREDIT"), x("a card's credit for the decision")},
        {QStringLiteral("PRC_RP_TOURNIQUET_GET_LAST_INC"), x("the last passage, for the decision")},
        {QStringLiteral("PRC_RP_TOURNIQUET_GET_LAST_DT"), x("the last passage, for the decision")},
        {QStringLiteral("TOURNIQUET_CAN_ENTER"), x("the decision on an entry")},
        {QStringLiteral("TOURNIQUET_CAN_EXIT"), x("the decision on an exit")},
        {QStringLiteral("TOURNIQUET_ENTER"), x("the booking of an entry")},
        {QStringLiteral("TOURNIQUET_EXIT"), x("the booking of an exit")},
        {QStringLiteral("TOURNIQUET_CLIENT_SALDO"), x("a card's balance on its display")},
        {QStringLiteral("TOURNIQUET_CLIENT_SALDO_2"), x("a card's balance on its display")},
        {QStringLiteral("TOURNIQUET_CLIENT_CREATE_CASH"), x("a top-up paid at the terminal")},
        {QStringLiteral("TOURNIQUET_LOG_BILL"), x("a note taken by the bill acceptor")},
        {QStringLiteral("TOURNIQUET_WAITING_BILLS"), x("the cards whose bills a run that ended left uncredited")},
        {QStringLiteral("TOURNIQUET_CREDIT_WAITING_BILLS"), x("credits those bills once, at its start")},
        {QStringLiteral("TOURNIQUET_MAKE_INCASSATION"), x("the acceptor's collection")},
        {QStringLiteral("GEN_ID_EX"), x("the id of a new cash document")},
        {QStringLiteral("GEN_JOR_CASH_ID"), g("the id of a new cash document")}};
    // Pointers rather than copies of the maps, which stay alive as locals until the test ends.
    const std::pair<const char*, const Allowed*> lists[] = {
        {"R_TARVIK_LOGIN", &login}, {"R_REPL", &repl}, {"R_REPL_OPTIONS", &options}, {"R_QUORIL", &quoril}};
    // A grant outside the list and a grant beyond the listed privilege are two different failures,
    // and the two checks inside name them separately.
    for (const auto& [role, allowed] : lists) {
        SCOPED_TRACE(role);
        for (const auto& [object, privileges] : grants[QString::fromLatin1(role)]) {
            SCOPED_TRACE(object.toStdString());
            const auto it = allowed->find(object);
            // The iterator is dereferenced on the next line, so this has to be an assertion that
            // ends the test; an expectation would carry on with an end iterator. The traces above
            // name the role and the object that were not found.
            ASSERT_NE(it, allowed->end()) << "a grant on an object not in the list";
            EXPECT_TRUE(it->second.privileges.contains(privileges))
                << QStringList(privileges.values()).join(u',').toStdString() << " beyond: " << it->second.reason;
        }
    }
    // Every role of the database is one of those judged here.
    for (const QVariantList& r : run(sys, QStringLiteral("select trim(RDB$ROLE_NAME) from RDB$ROLES "
                                                         "where coalesce(RDB$SYSTEM_FLAG, 0) = 0")))
        EXPECT_TRUE(grants.count(r[0].toString()) || r[0].toString() == QStringLiteral("RDB$ADMIN"))
            << r[0].toString().toStdString();
    // Nothing of ours is granted to PUBLIC or to an account itself: accounts hold roles.
    for (const QVariantList& r :
         run(sys, QStringLiteral(
                      "select trim(RDB$USER), trim(RDB$RELATION_NAME), trim(RDB$PRIVILEGE) from RDB$USER_PRIVILEGES p "
                      "where RDB$USER_TYPE = 8 and RDB$PRIVILEGE <> 'M' "
                      "and RDB$USER <> (select RDB$OWNER_NAME from RDB$RELATIONS where RDB$RELATION_NAME = 'SEC_USERS') "
                      "and RDB$RELATION_NAME not starting with 'RDB$' and RDB$RELATION_NAME not starting with 'MON$' "
                      "and RDB$RELATION_NAME not starting with 'SEC$'")))
        ADD_FAILURE() << r[0].toString().toStdString() << " holds " << r[2].toString().toStdString() << " on "
                      << r[1].toString().toStdString();
}

// The attack of a logged-in cashier on his own rights, and the same changes made by the
// administrator through the procedures the forms call.
TEST(DbRights, ACashierCannotWriteRightsOrTasksAndTheAdministratorCanThroughTheProcedures)
{
    TempDatabase db;
    // User 3 belongs to group 3, the group whose rights the tests raise and lower. He takes
    // workstation 1 and the administrator workstation 2, because a second user on the same
    // workstation would take over its session.
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    struct Case {
        // Used as the trace text, so a failure in one of the two loops below names the change it
        // was trying.
        const char* what;
        // Expected to fail for both users, because the working role has no write grant on these
        // tables whoever is logged in.
        const char* direct;    // the table written as the role may
        // Expected to fail with a rights key for the cashier and to pass for the administrator.
        // The same text is sent by both, so the session's user is the one difference between the
        // two outcomes.
        const char* procedure; // the form's procedure
        // A query for a single value, run by the system connection, so the verdict does not depend
        // on what the tested user may read.
        const char* effect;    // 1 once it has worked
    };
    // The order matters when the administrator works through the list. Schedule row 77 is made
    // before it is asked to run, mail report 77 before its parameter, and that parameter before it
    // is cleared. The clearing case also asks that the report exists; without that, an empty
    // parameter table would count as a success before anything had been done.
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
        // The query is used as a scalar subselect, which gives null when no row matches, and
        // coalesce turns that into 0. So a right that has no row yet, such as CAN_DELETE for group
        // 3 on DIC_GOODS, reads as 0 and not as a null. UTF-8 is used because some of the
        // statements hold Cyrillic text.
        return run(sys,
                   QStringLiteral("select coalesce((%1), 0) from RDB$DATABASE").arg(QString::fromUtf8(c.effect)))[0][0]
            .toInt();
    };
    // His own user row is no way round: only his preferences are his to set.
    EXPECT_TRUE(errorOf(*cashier, QStringLiteral("execute procedure SYS_SCOPE_OPTION_SET(1, 'IS_ADMIN', '1')"))
                    .contains(QStringLiteral("nograntsforprocedure")));
    // This loop has to finish before the administrator's begins: the first two cases there make
    // user 3 an administrator and put him into group 1, after which his calls would no longer be
    // refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Any error will do for the direct write, because the server refuses it for want of a
        // grant, with its own message and not with one of the program's keys.
        EXPECT_FALSE(errorOf(*cashier, QString::fromUtf8(c.direct)).isEmpty());
        // Here the key itself is required. The role may execute the procedure, so an error without
        // the key would mean the call had stopped on its arguments and the rights check had not
        // been shown to work.
        EXPECT_TRUE(errorOf(*cashier, QString::fromUtf8(c.procedure)).contains(QStringLiteral("nograntsforprocedure")));
        // Compared against 1 and not 0, because a column may start with some other value; what
        // matters is that the change asked for did not happen.
        EXPECT_NE(effect(c), 1);
    }
    // Nor may he read which account the login hands out.
    EXPECT_TRUE(errorOf(*cashier, QStringLiteral("select DB_USER_NAME from GLOBAL_CONNECTION_GET"))
                    .contains(QStringLiteral("nograntsforprocedure")));
    // The table behind the procedure is closed as well, so refusing the procedure is not merely a
    // matter of which path he takes.
    EXPECT_FALSE(errorOf(*cashier, QStringLiteral("select DB_USER from SEC_DB_ACCOUNTS")).isEmpty());
    // The cashier's own preference on his workstation stays his to set.
    EXPECT_EQ(errorOf(*cashier, QStringLiteral("execute procedure SYS_SCOPE_OPTION_SET(2, 'FRONT_FIND_BY', '3')")),
              QString());
    // Read back by the system connection from row 1, the cashier's workstation. The call named a
    // scope and a column but no workstation id, so the procedure took the row from his session.
    EXPECT_EQ(run(sys, QStringLiteral("select FRONT_FIND_BY from SEC_WORKSTATIONS where ID = 1"))[0][0].toInt(), 3);
    // The same cases again, now in their dependent order and with their effects piling up in one
    // database.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The administrator's direct write is refused as well: the procedures are the way.
        EXPECT_FALSE(errorOf(*admin, QString::fromUtf8(c.direct)).isEmpty());
        // An empty error means success. Its text is compared with an empty string, not just tested
        // for emptiness, so that gtest prints the server's message when the call fails.
        EXPECT_EQ(errorOf(*admin, QString::fromUtf8(c.procedure)), QString());
        // Proves that the procedure did its work and did not just return quietly.
        EXPECT_EQ(effect(c), 1);
    }
    // The last case tried to set IS_CENTRAL_DB to 2 directly while its procedure set a closing
    // date. The flag still being 0 shows that no direct write got through and that none of the
    // procedures run above touched it.
    EXPECT_EQ(run(sys, QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS"))[0][0].toInt(), 0);
    // One row for the cashier after his refused calls: they neither dropped his session nor opened
    // another under his name.
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 3"))[0][0].toInt(), 1);
    // The administrator reads the account, never its password.
    const auto account = run(*admin, QStringLiteral("select * from GLOBAL_CONNECTION_GET"));
    // The size is asserted because the next lines index the row.
    ASSERT_EQ(account.size(), 1);
    // The text is trimmed before the comparison, so blanks padding the stored name do not matter.
    EXPECT_EQ(account[0][0].toString().trimmed(), QStringLiteral("TARVIK_USER"));
    EXPECT_EQ(account[0][2].toInt(), 1);
    // The whole row is searched by value because the query selects every column: a password
    // returned under another name or in a column added later is still found.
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
    // The scheme has a check of its own with its own key, so this call looks for that key, where
    // the malformed settings above only have to fail.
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
    // The administrator logs in first and stays connected, so there is a live session of user 1
    // that the waiter could try to take over.
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    auto waiter = workingAs(db, "waiter", 2, "DEMO-WORKSTATION", 1);
    Connection sys(db.serverParams());
    sys.open();
    // Read by the session under test itself, so it shows whom the server takes this attachment for
    // at that moment.
    const QString ownRow = QStringLiteral("select USER_ID, WS_ID from SYS_SESSION_USER");
    // The starting point must be user 2, or the 0 read after the logout would prove nothing.
    ASSERT_EQ(run(*waiter, ownRow)[0][0].toInt(), 2);

    // Logging out keeps the attachment open. What follows is done on a connection that is still
    // alive but has no user.
    EXPECT_EQ(errorOf(*waiter, QStringLiteral("execute procedure SP_LOGOUT(2, null)")), QString());
    // Two users on two workstations make four attempts: users 1 and 2, on workstations 1 and 2.
    // His own user on his own workstation is among them, so SYS_CONNECT cannot bring back a
    // session that has been logged out; that takes a new login.
    for (const char* ws : {"1", "2"}) {
        SCOPED_TRACE(ws);
        EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_CONNECT(1, %1)").arg(QLatin1String(ws)))
                        .contains(QStringLiteral("sessionrefused")));
        EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_CONNECT(2, %1)").arg(QLatin1String(ws)))
                        .contains(QStringLiteral("sessionrefused")));
    }
    // Acting as another user needs a proof recorded on this very attachment. The administrator's
    // session has proven itself on a different one, so it does not count here, nor does the
    // waiter's own earlier login.
    EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_SESSION_ACT_AS(1)"))
                    .contains(QStringLiteral("actingrefused")));
    EXPECT_TRUE(errorOf(*waiter, QStringLiteral("execute procedure SYS_SESSION_ACT_AS(2)"))
                    .contains(QStringLiteral("actingrefused")));
    // 0 stands for no user. Had one of the six refused calls changed the row before it failed, the
    // number would show it.
    EXPECT_EQ(run(*waiter, ownRow)[0][0].toInt(), 0);

    // What the administrator's session would have opened stays shut.
    for (const char* attack :
         {"select NEW_ID from SEC_USER_SET(2, 'waiter', 'Офіціант', 1, 0, 0)",
          "execute procedure SEC_SET_PASSWORD(1, '00000000000000000000000000000000')",
          "execute procedure SEC_MEMBERSHIP_SET(2, 1, 1)", "select SDL_PASS from SDL_BACKUP_ACCOUNT_GET"}) {
        // These calls are granted to the working role, so the refusal has to come from the check
        // of the session's user, and a session without a user must count as one without rights.
        SCOPED_TRACE(attack);
        EXPECT_TRUE(rightsRefusal(errorOf(*waiter, QString::fromLatin1(attack))));
    }
    // Nor, logged in again, does he link his employee to the administrator, whose session
    // his own PIN would then open.
    const QString adminsEmployees = QStringLiteral("select count(*) from DIC_EMPLOYEE where USER_ID = 1");
    // Remembered as a number because the demo data may already link employees to the
    // administrator; the test is that the number does not change.
    const int before = run(sys, adminsEmployees)[0][0].toInt();
    // The right side is evaluated first, so the new session is registered before the assignment
    // destroys the old connection. The refusals that follow then concern a properly logged-in
    // waiter and not a session with no user.
    waiter = workingAs(db, "waiter", 2, "DEMO-WORKSTATION", 1);
    EXPECT_TRUE(rightsRefusal(errorOf(*waiter, QStringLiteral("update DIC_EMPLOYEE set USER_ID = 1 where USER_ID = 2"))));
    EXPECT_TRUE(rightsRefusal(errorOf(
        *waiter, QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME, USER_ID) values (7701, 'x', 1)"))));
    // Covers both the update and the insert above: a row changed or added despite an error would
    // move the count.
    EXPECT_EQ(run(sys, adminsEmployees)[0][0].toInt(), before);
    // The end state is read through the system connection, since a refusal message alone does not
    // prove that nothing was written before it was raised.
    EXPECT_EQ(run(sys, QStringLiteral("select IS_ADMIN from SEC_USERS where ID = 2"))[0][0].toInt(), 0);
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SEC_MEMBERSHIP where USER_ID = 2 and GROUP_ID = 1"))[0][0]
                  .toInt(),
              0);
    // The digest the waiter tried to set for user 1 must not log the administrator in. AUTHORISE
    // is asked directly, so this tests the login itself and does not depend on how credentials are
    // stored.
    EXPECT_TRUE(
        run(sys, QStringLiteral("select count(*) from SEC_USERS where ID = 1 and exists(select 1 from AUTHORISE("
                                "'admin', '00000000000000000000000000000000', 0, 'DEMO-KITCHEN') where DB_USER <> '')"))
            [0][0]
                .toInt() == 0);

    // The administrator still works as himself on his workstation.
    const Rows adminRow = run(*admin, ownRow);
    // The waiter's attempts named user 1 and workstation 2, so both columns of the administrator's
    // row are compared with what he logged in with.
    EXPECT_EQ(adminRow[0][0].toInt(), 1);
    EXPECT_EQ(adminRow[0][1].toInt(), 2);
    // A second row for user 1 would mean that some attempt had opened a session in his name beside
    // the real one.
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from SYS_SESSIONS where USER_ID = 1"))[0][0].toInt(), 1);

    // The print utility's own call, with no user, still opens its workstation's session.
    EXPECT_EQ(errorOf(*waiter, QStringLiteral("execute procedure SP_LOGOUT(2, null)")), QString());
    // The same procedure that refused four calls above accepts one with a null user. It is the
    // user id that makes the difference, so a change to the check has to keep this case open.
    EXPECT_EQ(errorOf(*waiter, QStringLiteral("execute procedure SYS_CONNECT(null, '1')")), QString());
    const Rows printRow = run(*waiter, ownRow);
    // The session has a workstation but still no user, so rights checks go on refusing it.
    EXPECT_EQ(printRow[0][0].toInt(), 0);
    EXPECT_EQ(printRow[0][1].toInt(), 1);
}


// Every routine the working and scheduler roles may run is judged by what it writes: a
// routine that writes (itself or through the routines it runs) a protected or private
// table is either one of the few listed here with the reason a user without rights runs
// it, or it refuses a cashier's call. Only the listed ones write the session rows.
TEST(DbRights, EveryRoutineOfTheWorkingRolesThatWritesAProtectedTableChecksTheRight)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // Objects the database itself lists as private. They are read at run time, so a table added to
    // that list is guarded here without a change to the test.
    QSet<QString> privateObjects;
    for (const QVariantList& r : run(sys, QStringLiteral("select trim(NAME) from SYS_PRIVATE_OBJECTS")))
        privateObjects << r[0].toString();
    // A table is guarded if the fixed rule or the database's own list says so. The same predicate
    // filters every statement found in the sources, so writes to ordinary business tables are left
    // out of the sets below.
    auto guarded = [&](const QString& t) { return protectedTable(t) || privateObjects.contains(t); };

    // What each routine writes itself, and which routines it runs.
    struct Routine {
        // Decides how the routine is called later: a function through a select, a procedure
        // through execute.
        bool function = false;
        // The number of input parameters, needed to build a call with as many nulls.
        int inputs = 0;
        // Kept apart from the closed set because the session-row rule is about who writes the rows
        // himself; a routine that merely runs SYS_CONNECT is not a writer in that sense.
        QSet<QString> direct; // written by its own statements
        // Starts as a copy of the direct set and grows in the closure below until nothing more can
        // be added.
        QSet<QString> writes; // and through the routines it runs
        // Names of other user routines this one depends on, taken from the server's dependency
        // table.
        QSet<QString> calls;
    };
    std::map<QString, Routine> routines;
    // Finds the table name after a writing verb in the source text. The longer form has to stand
    // before plain update: for "update or insert into SEC_USERS" the short form would match first
    // and capture "or" as the table. Case is ignored, and an opening quote before the name is
    // skipped.
    static const QRegularExpression write(
        QStringLiteral(R"(\b(?:insert\s+into|update\s+or\s+insert\s+into|update|delete\s+from|merge\s+into)\s+"?([A-Z0-9_$]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Procedures and functions are read in one result with the same four columns. Inputs are
    // counted differently: a procedure's have parameter type 0, while for a function argument
    // position 0 is left out because it is the returned value. System routines are filtered out by
    // their flag.
    for (const QVariantList& r :
         run(sys, QStringLiteral("select trim(RDB$PROCEDURE_NAME), 0, RDB$PROCEDURE_SOURCE, "
                                 "(select count(*) from RDB$PROCEDURE_PARAMETERS a where a.RDB$PROCEDURE_NAME = "
                                 "p.RDB$PROCEDURE_NAME and a.RDB$PARAMETER_TYPE = 0) from RDB$PROCEDURES p "
                                 "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                                 "union all select trim(RDB$FUNCTION_NAME), 1, RDB$FUNCTION_SOURCE, "
                                 "(select count(*) from RDB$FUNCTION_ARGUMENTS a where a.RDB$FUNCTION_NAME = "
                                 "f.RDB$FUNCTION_NAME and a.RDB$ARGUMENT_POSITION > 0) from RDB$FUNCTIONS f "
                                 "where coalesce(RDB$SYSTEM_FLAG, 0) = 0"))) {
        Routine& routine = routines[r[0].toString()];
        routine.function = r[1].toInt() == 1;
        routine.inputs = r[3].toInt();
        auto it = write.globalMatch(r[2].toString());
        while (it.hasNext()) {
            // Raised to upper case because the sources may spell a name in any case, while the
            // guarded names are in capitals and compared exactly.
            const QString t = it.next().captured(1).toUpper();
            if (guarded(t))
                routine.direct << t;
        }
        // Seeds the closure: a routine without calls keeps just this.
        routine.writes = routine.direct;
    }
    // Types 5 and 15 are Firebird's codes for a procedure and a stored function. The names are
    // checked against the map before it is indexed, so a dependency on a routine that was not read
    // above is dropped and no empty entry is created.
    for (const QVariantList& r :
         run(sys, QStringLiteral("select distinct trim(RDB$DEPENDENT_NAME), trim(RDB$DEPENDED_ON_NAME) "
                                 "from RDB$DEPENDENCIES where RDB$DEPENDENT_TYPE in (5, 15) "
                                 "and RDB$DEPENDED_ON_TYPE in (5, 15)")))
        if (routines.count(r[0].toString()) && routines.count(r[1].toString()))
            routines[r[0].toString()].calls << r[1].toString();
    // Closed over the calls.
    for (bool grew = true; grew;) {
        // Passes repeat until one adds nothing. If A runs B, B runs C and C writes SEC_USERS, a
        // pass may give the table to B, and the next gives it to A. The sets only grow and the
        // tables are finite in number, so this ends even when routines call each other in a
        // circle.
        grew = false;
        for (auto& [name, routine] : routines)
            for (const QString& callee : routine.calls) {
                // The entry exists, because calls were recorded for known names only. For a
                // routine that calls itself this refers to its own set, which already contains
                // itself, so nothing is merged.
                const QSet<QString>& more = routines[callee].writes;
                if (!routine.writes.contains(more)) {
                    routine.writes.unite(more);
                    grew = true;
                }
            }
    }

    // The writers a user without rights runs, each with its reason.
    const std::map<QString, const char*> ownWork{
        {QStringLiteral("SYS_SESSION_REGISTER"), "binds the session to the user of a login token it spends"},
        {QStringLiteral("SYS_SESSION_OPEN"), "the attachment's own session row, with no user"},
        {QStringLiteral("SYS_CONNECT"), "the print utility's own session row, with no user"},
        {QStringLiteral("SYS_DISCONNECT"), "drops the attachment's own session row"},
        {QStringLiteral("SYS_CLR_SESSIONS"), "drops the rows of the account's attachments that have gone"},
        {QStringLiteral("SP_LOGOUT"), "clears the session's user and keeps his own menu mode"},
        {QStringLiteral("SYS_SESSION_ACT_AS"), "the user proven on this attachment, or back to its own"},
        {QStringLiteral("SYS_AUTHORISE_ACTING_USER"), "records the proof of a credential it checks"},
        {QStringLiteral("AUTHORISE"), "the login: counts the credential check"},
        {QStringLiteral("AUTHORISE_FOR_CHANGE"), "a confirmation: counts the credential check"},
        {QStringLiteral("CHANGE_PASSWORD"), "checks the old password and counts the check"},
        {QStringLiteral("SYS_SCOPE_OPTION_SET"), "the user's own preferences only"},
        {QStringLiteral("PRICE_LIST_ALL_GOODS_SET"), "the user's own choice of the price list's goods"},
    };
    // Those that write the session rows, and nothing else does.
    const QSet<QString> sessionWriters{
        QStringLiteral("SYS_SESSION_REGISTER"), QStringLiteral("SYS_SESSION_OPEN"), QStringLiteral("SYS_CONNECT"),
        QStringLiteral("SYS_DISCONNECT"),       QStringLiteral("SYS_CLR_SESSIONS"), QStringLiteral("SP_LOGOUT"),
        QStringLiteral("SYS_SESSION_ACT_AS")};

    // Index 0 is the working role, index 1 the scheduler service's. Only execute grants are read,
    // since tables are judged in the first test.
    QSet<QString> executable[2];
    for (const QVariantList& r :
         run(sys, QStringLiteral("select distinct trim(RDB$USER), trim(RDB$RELATION_NAME) from RDB$USER_PRIVILEGES "
                                 "where RDB$PRIVILEGE = 'X' and RDB$USER_TYPE = 13 "
                                 "and RDB$USER in ('R_TARVIK', 'R_MIRELLON')")))
        executable[r[0].toString() == QStringLiteral("R_MIRELLON") ? 1 : 0] << r[1].toString();
    // The equality lets the loop below go through one set and still speak for both roles.
    EXPECT_EQ(executable[0], executable[1]) << "the scheduler's role runs what the working role runs";
    // Guards against a query that finds little or nothing, for example after a role is renamed:
    // the loop would then pass without having judged the routines.
    ASSERT_GT(executable[0].size(), 100);

    // The calls whose nulls would stop before the check: a workstation that exists.
    const std::map<QString, const char*> probes{
        {QStringLiteral("COPY_INTERFACE_OPTIONS"), "(2, 1)"},
        {QStringLiteral("APPLY_DEF_INTERFACE_PROPERTIES"), "(null, 1)"},
        {QStringLiteral("SEC_WORKSTATIONS_DELETE"), "(1)"}};
    const QString ownRow = QStringLiteral("select USER_ID from SYS_SESSION_USER");
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    // Counts the routines that were really called, for the check after the loop.
    int judged = 0;
    for (const QString& name : executable[0]) {
        SCOPED_TRACE(name.toStdString());
        // A granted routine must have been read above; otherwise its writes would look empty and
        // it would be passed over without a word.
        ASSERT_TRUE(routines.count(name));
        const Routine& routine = routines[name];
        // Looks at the direct writes alone. A routine that reaches the session rows through one of
        // the listed writers is fine here, because the listed one does the writing.
        if (routine.direct.contains(QStringLiteral("SYS_SESSIONS"))) {
            EXPECT_TRUE(sessionWriters.contains(name)) << "writes the session rows";
        }
        // Nothing guarded is written, or the reason for running without a right is on the list.
        // The rest have to refuse the cashier.
        if (routine.writes.isEmpty() || ownWork.count(name))
            continue;
        ++judged;
        // The nulls stand in for real arguments, so the rights check has to come before a routine
        // looks at its input: one that stops on a null first, or returns quietly, does not give
        // the expected key and fails.
        QStringList nulls;
        for (int i = 0; i < routine.inputs; ++i)
            nulls << QStringLiteral("null");
        // Three inputs give "(null, null, null)", and none gives an empty text, so a procedure
        // without parameters is called by its bare name.
        QString args = nulls.isEmpty() ? QString() : u'(' + nulls.join(QStringLiteral(", ")) + u')';
        // Some routines need a real id to get as far as their check. For the last of them the
        // first null is replaced: mid(5) cuts "(null" from the front, so "(null, null)" becomes
        // "(1, null)".
        if (probes.count(name))
            args = QString::fromLatin1(probes.at(name));
        else if (name == QStringLiteral("FRONT_INTERFACE_PROPERTIES_SAVE"))
            args = QStringLiteral("(1") + args.mid(5);
        const QString call = routine.function
                                 ? QStringLiteral("select %1%2 from RDB$DATABASE").arg(name, args)
                                 : QStringLiteral("execute procedure %1%2").arg(name, args);
        const QString error = errorOf(*cashier, call);
        // The message lists the guarded tables and the server's answer, which tells apart a
        // routine that let the cashier through from one that stopped on something else.
        EXPECT_TRUE(rightsRefusal(error)) << "writes " << QStringList(routine.writes.values()).join(u',').toStdString()
                                          << " and answered the cashier: " << error.toStdString();
        // One of these routines could have changed the session it was called in. Logging in again
        // after reporting it keeps the next routines judged as the cashier, so a single fault does
        // not spread down the list.
        if (run(*cashier, ownRow)[0][0].toInt() != 3) {
            ADD_FAILURE() << "changed the cashier's session";
            cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
        }
    }
    // A lower limit on the work done: if the pattern stopped finding writes in the sources, nearly
    // everything would be skipped above and the test would still look green.
    EXPECT_GT(judged, 50);
    // Keeps the list of exceptions honest. An entry that is no longer granted, or no longer writes
    // a guarded table, fails and has to be removed. A misspelt name fails as well, since indexing
    // the map gives it an empty routine.
    for (const auto& [name, why] : ownWork)
        EXPECT_TRUE(executable[0].contains(name) && !routines[name].writes.isEmpty()) << name.toStdString() << ": " << why;
    // The reverse of the check in the loop: the listed names must really write the session rows
    // with their own statements, so the list cannot keep names that have stopped doing so.
    for (const QString& name : sessionWriters)
        EXPECT_TRUE(routines[name].direct.contains(QStringLiteral("SYS_SESSIONS"))) << name.toStdString();
}

// The statements and report bodies that run in other users' sessions, and the fiscal
// devices the fronts print to, are written by administrators only: the waiter's plant
// and his rewrite of a system report are refused whatever statement he uses, while the
// administrator still stores them and anyone still saves his own cube layout.
TEST(DbRights, StoredCodeThatOthersRunIsWrittenOnlyByAnAdministrator)
{
    TempDatabase db;
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    auto waiter = workingAs(db, "waiter", 2, "DEMO-WORKSTATION", 1);
    Connection sys(db.serverParams());
    sys.open();
    // A cube to rewrite: the two cube cases and the layout save below all address row 7700, and an
    // update that found no row would prove nothing.
    run(sys, QStringLiteral("insert into FAST_CUBE (ID, NAME, SQL, FORM_NAME_ID) values (7700, 'Sales', "
                            "'select 1 from RDB$DATABASE', 'fMain')"));
    struct Case {
        const char* what;
        // A plain statement and not a procedure call. Unlike the rights tables, these are written
        // directly by the administrator, so the same text is sent by both users and the session's
        // user decides.
        const char* write;
        // Must count 0 before and after the waiter's attempt, and more than 0 once the
        // administrator has done it.
        const char* effect; // rows that show it worked
    };
    // For the administrator's loop the function 7701 has to come before the parameter 7702, which
    // refers to it. The updates carry values that do not occur beforehand, so the effect queries
    // count what was changed here.
    const Case cases[] = {
        {"a planted user function",
         "insert into USER_FUNCTIONS (ID, NAME, SQL, FORM_NAME_ID) values (7701, 'Tidy', "
         "'execute procedure SEC_MEMBERSHIP_SET(2, 1, 1)', 'fMain')",
         "select count(*) from USER_FUNCTIONS where ID = 7701"},
        {"a rewritten user function", "update USER_FUNCTIONS set SQL = 'execute procedure SP_LOGOUT(1, null)'",
         "select count(*) from USER_FUNCTIONS where SQL starting with 'execute procedure SP_LOGOUT'"},
        {"a function parameter's default source",
         "insert into USER_FUNCTIONS_PARAMETERS (ID, FUNC_ID, NAME, DEFAULT_SOURCE) values (7702, 7701, 'P', "
         "'select 1 from RDB$DATABASE')",
         "select count(*) from USER_FUNCTIONS_PARAMETERS where ID = 7702"},
        {"an export", "insert into USER_EXPORT_EX (ID, NAME, SQL, FORM_NAME_ID) values (7703, 'x', 'select 1 from "
                      "RDB$DATABASE', 'fMain')",
         "select count(*) from USER_EXPORT_EX where ID = 7703"},
        {"an import", "insert into USER_IMPORT (ID, NAME, SQL, FORM_NAME_ID) values (7704, 'x', 'update SEC_USERS "
                      "set IS_ADMIN = 1', 'fMain')",
         "select count(*) from USER_IMPORT where ID = 7704"},
        {"a main window export", "insert into USER_EXPORT (ID, SELECT_SQL, CAPTION) values (7705, 'select 1 from "
                                 "RDB$DATABASE', 'x')",
         "select count(*) from USER_EXPORT where ID = 7705"},
        {"a cube's statement", "update FAST_CUBE set SQL = 'select 2 from RDB$DATABASE' where ID = 7700",
         "select count(*) from FAST_CUBE where SQL starting with 'select 2'"},
        {"a cube's print template", "update FAST_CUBE set REP_TEMPL = 'x' where ID = 7700",
         "select count(*) from FAST_CUBE where REP_TEMPL is not null"},
        {"a system report's body", "update REP_REPORTS set BODY = 'x' where IS_SYSTEM = 1",
         "select count(*) from REP_REPORTS where IS_SYSTEM = 1 and octet_length(BODY) = 1"},
        {"a system report's name", "update REP_REPORTS set NAME = 'x' where IS_SYSTEM = 1",
         "select count(*) from REP_REPORTS where IS_SYSTEM = 1 and NAME = 'x'"},
        {"a new report with a body", "insert into REP_REPORTS (ID, NAME, BODY) values (7706, 'x', 'x')",
         "select count(*) from REP_REPORTS where ID = 7706"},
        {"a fiscal device's address", "update CFG_FISCALS set IP = '203.0.113.9'",
         "select count(*) from CFG_FISCALS where IP = '203.0.113.9'"},
        {"a fiscal device", "insert into CFG_FISCALS (ID, NAME, IP) values (7707, 'x', '203.0.113.9')",
         "select count(*) from CFG_FISCALS where ID = 7707"},
    };
    auto effect = [&](const Case& c) { return run(sys, QString::fromLatin1(c.effect))[0][0].toInt(); };
    // The cases that rewrite system reports and fiscal devices are updates without an id. On an
    // empty table they would touch nothing and raise nothing, so there have to be rows before a
    // refusal or a success means anything.
    ASSERT_GT(run(sys, QStringLiteral("select count(*) from REP_REPORTS where IS_SYSTEM = 1"))[0][0].toInt(), 0);
    ASSERT_GT(run(sys, QStringLiteral("select count(*) from CFG_FISCALS"))[0][0].toInt(), 0);
    // The waiter goes first, while the effect queries still give 0; after the administrator's loop
    // they could not show whether his attempts had worked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString error = errorOf(*waiter, QString::fromLatin1(c.write));
        EXPECT_TRUE(rightsRefusal(error)) << error.toStdString();
        // Read by the system connection after the error, to show that the refused statement left
        // nothing behind.
        EXPECT_EQ(effect(c), 0);
    }
    // His own layout of a cube he may run is his to save.
    EXPECT_EQ(errorOf(*waiter, QStringLiteral("update FAST_CUBE set FAST_SCHEME = 'layout' where ID = 7700")), QString());
    // The administrator runs the very statements that were refused, which shows that the refusals
    // came from the right and not from a fault in the SQL.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(*admin, QString::fromLatin1(c.write)), QString());
        // More than 0 and not exactly 1, because updates without an id change every matching row,
        // such as all the system reports.
        EXPECT_GT(effect(c), 0);
    }
}

// Refusing ordered lines takes money off a cheque: the procedure itself asks for the
// session's front rights, so a waiter whose window would let him through is refused
// once the pre-cheque is out, until his group is given the right to.
TEST(DbRights, RefusingLinesAfterThePreChequeNeedsTheRightInTheProcedure)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // One item, one cheque and one ordered line share the number 7801. The line has its order time
    // and NEED_PRINT_REFUSE set, so it is one the kitchen has to be told about when it is refused.
    run(sys, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (7801, 'Borsch')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (7801, '17')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, ORDER_TIME, "
                            "NEED_PRINT_REFUSE) values (7801, 7801, 7801, 1, 90, 90, current_timestamp, 1)"));
    // The first combination: he may refuse lines, but not once the pre-cheque is out. Group 3 is
    // the cashier's.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_PRINT_REFUSE = 1, CAN_REFUSE_AFTER_PREPRINT = 0 "
                            "where GROUP_ID = 3"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    const QString refuse = QStringLiteral("execute procedure FRONT_SET_COOK_REFUSE(7801, null)");
    // The refusal time on the line is the trace of a refusal that was carried out, so the count is
    // 0 or 1.
    const QString refused = QStringLiteral("select count(*) from JOR_CHECKS_DT where ID = 7801 and REFUSE_TIME is not null");
    run(sys, QStringLiteral("update JOR_CHECKS set PREPRINT_TIME = current_timestamp where ID = 7801"));
    // This refusal has its own key, which rightsRefusal() does not know, hence the direct
    // comparison.
    EXPECT_TRUE(errorOf(*cashier, refuse).contains(QStringLiteral("deniedreturn")));
    EXPECT_EQ(run(sys, refused)[0][0].toInt(), 0);
    // The opposite combination: no pre-cheque, but the basic right is gone. This time the general
    // rights key is expected, so the two checks of the procedure are seen separately.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_PRINT_REFUSE = 0 where GROUP_ID = 3"));
    run(sys, QStringLiteral("update JOR_CHECKS set PREPRINT_TIME = null where ID = 7801"));
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, refuse)));
    EXPECT_EQ(run(sys, refused)[0][0].toInt(), 0);
    // With both rights and the pre-cheque out, the call that failed twice goes through. The
    // cashier does not log in again, so the procedure must read the rights when it is called and
    // not when the session began.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_PRINT_REFUSE = 1, CAN_REFUSE_AFTER_PREPRINT = 1 "
                            "where GROUP_ID = 3"));
    run(sys, QStringLiteral("update JOR_CHECKS set PREPRINT_TIME = current_timestamp where ID = 7801"));
    EXPECT_EQ(errorOf(*cashier, refuse), QString());
    EXPECT_EQ(run(sys, refused)[0][0].toInt(), 1);
}

// Paying with the client's bonuses and changing a cheque after its pre-cheque are money
// rights: the procedures that do the work ask for the session's right, so a cashier
// calling them past his window is refused until his group holds it.
TEST(DbRights, BonusPaymentAndChangesAfterThePreChequeNeedTheRightInTheProcedure)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (7811, 'Kvass')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (7811, '18')"));
    // One line with a count of 1 on an open cheque; the totals checked below start from it.
    run(sys, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) "
                            "values (7811, 7811, 7811, 1, 40, 40)"));
    // Neither right at first. Both are given later in one step, after each refusal has been seen.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_BONUS = 0, CAN_MODIFY_AFTER_PREPRINT = 0 "
                            "where GROUP_ID = 3"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    // Differs from the cash call below in its third argument, 3 against 0, and in the fourth, 25
    // against 5. The cash call must pass while this one fails, so the refusal is shown to depend
    // on the kind of payment.
    const QString bonusPay =
        QStringLiteral("execute procedure FRONT_PAYS_I_FOPS(3, 1, 3, 25, null, 7811, null)");
    const QString cashPay = QStringLiteral("execute procedure FRONT_PAYS_I_FOPS(3, 1, 0, 5, null, 7811, null)");
    // The row a bonus payment of this cheque leaves in the bonus journal; none may exist until the
    // right is given.
    const QString bonusDocs = QStringLiteral("select count(*) from JOR_BONUS_DT where DOC_TYPE = 0 and DOC_ID = 7811");
    // The placeholder is the id of the new line, so the same call can be sent for different lines
    // without colliding on the key.
    const QString addLine = QStringLiteral(
        "execute procedure Z$JOR_CHECKS_DT_I_F(3, 1, %1, 7811, 7811, 1, 40, 40, null, null, null, null, 0, 40, "
        "null, null, null)");
    const QString changeLine = QStringLiteral(
        "execute procedure Z$JOR_CHECKS_DT_U_F(3, 1, 7811, 7811, 7811, 3, 40, 40, null, null, null, null, null, null)");
    // The number of lines shows additions and the sum of counts shows changes, so one query covers
    // both kinds of edit.
    const QString lines = QStringLiteral("select count(*), sum(CNT) from JOR_CHECKS_DT where HD_ID = 7811");

    // Without the rights: no bonus money, and the pre-cheque freezes the lines.
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, bonusPay)));
    EXPECT_EQ(run(sys, bonusDocs)[0][0].toInt(), 0);
    // Taking payment as such stays open to him.
    EXPECT_EQ(errorOf(*cashier, cashPay), QString());
    // Without a pre-cheque the line is accepted, so the refusal two statements later is due to the
    // pre-cheque and not to the arguments.
    EXPECT_EQ(errorOf(*cashier, addLine.arg(7812)), QString());  // no pre-cheque yet
    // Set by the system connection, so no print is needed to freeze the cheque.
    run(sys, QStringLiteral("update JOR_CHECKS set PREPRINT_TIME = current_timestamp, PREPRINT_CNT = 1 where ID = 7811"));
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, addLine.arg(7813))));
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, changeLine)));
    // Setting a price by hand is a third way to change the bill and falls under the same right.
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, QStringLiteral("execute procedure FRONT_SET_HAND_PRICE(7811, 1)"))));
    QVariantList now = run(sys, lines)[0];
    EXPECT_EQ(now[0].toInt(), 2);
    EXPECT_DOUBLE_EQ(now[1].toDouble(), 2.0);

    // Given to his group, the same calls go through.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_BONUS = 1, CAN_MODIFY_AFTER_PREPRINT = 1 "
                            "where GROUP_ID = 3"));
    EXPECT_EQ(errorOf(*cashier, bonusPay), QString());
    EXPECT_EQ(run(sys, bonusDocs)[0][0].toInt(), 1);
    EXPECT_EQ(errorOf(*cashier, addLine.arg(7813)), QString());
    EXPECT_EQ(errorOf(*cashier, changeLine), QString());
    now = run(sys, lines)[0];
    EXPECT_EQ(now[0].toInt(), 3);
    EXPECT_DOUBLE_EQ(now[1].toDouble(), 5.0);
}

// The mail and FTP accounts of the scheduled tasks are read by the service that sends
// with them: the working role reads none of the three tables, whoever has logged in; the
// editor's procedures give administrators the rest of the row, and an untouched password
// stays stored.
TEST(DbRights, TheScheduledTasksMailAndFtpPasswordsAreReadByTheServiceOnly)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // Each of the three tables gets row 78 with its own login and password text, so a value found
    // in the wrong place can be traced to its table.
    run(sys, QStringLiteral("insert into SDL_BACKUP_DB (ID, FILENAME, FTP_LOGIN, FTP_PASSWORD) "
                            "values (78, '/var/backups/a.fbk', 'ftpuser', 'ftp-secret')"));
    run(sys, QStringLiteral("insert into SDL_MAIL_REPORT (ID, REPORT_ID, SMTP_LOGIN, SMTP_PASSWORD) "
                            "values (78, 1, 'mailer', 'mail-secret')"));
    run(sys, QStringLiteral("insert into SDL_CLIENT_BIRTHDAY (ID, MAIL_FROM, SMTP_LOGIN, SMTP_PASSWORD) "
                            "values (78, 'shop@example.com', 'greeter', 'greet-secret')"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    const struct {
        const char* table;
        const char* get;
        // Looked for in the answers by value: it must be absent from the administrator's row and
        // present in the service's.
        const char* secret;
        // Must appear in the administrator's row; it shows that the row is the one seeded above
        // and that the other columns do reach the editor.
        const char* login;
    } tasks[] = {{"SDL_BACKUP_DB", "SDL_BACKUP_DB_GET", "ftp-secret", "ftpuser"},
                 {"SDL_MAIL_REPORT", "SDL_MAIL_REPORT_GET", "mail-secret", "mailer"},
                 {"SDL_CLIENT_BIRTHDAY", "SDL_CLIENT_BIRTHDAY_GET", "greet-secret", "greeter"}};
    // The scheduler service connects with its own account and role. It needs no workingAs(), as
    // its access comes from the role's grants on the tables and not from a user's session.
    Connection service(account(db, "U_MIRELLON", TARVIK_TEST_MIRELLON_PASSWORD, "R_MIRELLON"));
    service.open();
    for (const auto& t : tasks) {
        SCOPED_TRACE(t.table);
        const QString direct = QStringLiteral("select * from %1").arg(QString::fromLatin1(t.table));
        EXPECT_FALSE(errorOf(*cashier, direct).isEmpty());
        // The administrator works through the same database role as the cashier, so the table is
        // closed to him too; what he may see comes from the procedure.
        EXPECT_FALSE(errorOf(*admin, direct).isEmpty());
        // 78 is the row seeded above; the text of the call is shared by both users, and the
        // session decides.
        const QString get = QStringLiteral("select * from %1(78)").arg(QString::fromLatin1(t.get));
        EXPECT_TRUE(rightsRefusal(errorOf(*cashier, get)));
        const auto rows = run(*admin, get);
        ASSERT_EQ(rows.size(), 1);
        // Without this flag, a procedure returning an empty or wrong row would pass the search for
        // the password simply because it is not there.
        bool loginShown = false;
        for (const QVariant& v : rows[0]) {
            EXPECT_NE(v.toString(), QString::fromLatin1(t.secret));
            loginShown = loginShown || v.toString() == QString::fromLatin1(t.login);
        }
        EXPECT_TRUE(loginShown);
        // The service reads what it sends with.
        bool secretRead = false;
        // The direct read that both users were refused succeeds for the service, which shows that
        // the refusals follow from the role and not from a broken table or statement.
        const auto held = run(service, direct + QStringLiteral(" where ID = 78"));
        ASSERT_EQ(held.size(), 1);
        for (const QVariant& v : held[0])
            secretRead = secretRead || v.toString() == QString::fromLatin1(t.secret);
        EXPECT_TRUE(secretRead);
    }
    // The null stands where the password would go. The editor is not given the stored password, so
    // it has to be able to save the other fields without one; null therefore means keep what is
    // stored.
    EXPECT_EQ(errorOf(*admin, QStringLiteral("execute procedure SDL_BACKUP_DB_SET(78, '/var/backups/b.fbk', 1, 1, "
                                             "'ftp://127.0.0.1/', 'ftpuser', null, 0)")),
              QString());
    // The file name and the address were changed by the same call, so an unchanged password shows
    // that it was kept deliberately and that the row was not simply left alone.
    EXPECT_EQ(run(sys, QStringLiteral("select FTP_PASSWORD from SDL_BACKUP_DB where ID = 78"))[0][0].toString(),
              QStringLiteral("ftp-secret"));
}

// The channel manager's password and the PPD exchange's key are read by the work that
// sends them: no role reads their table, a cashier is refused by their procedures until
// his group holds that work's right (changing the room categories, a menu mode with the
// exchange's actions), and the login account reaches neither.
TEST(DbRights, OutsideServicesSecretsAreReadOnlyByTheWorkThatSendsThem)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // Known values are put in place of whatever is stored, so the reads below can be compared
    // exactly.
    run(sys, QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = 'kept-travel', "
                            "PPD_KEY_TEXT = '0123456789abcdef'"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    // Stays open through the whole test beside the two working sessions, to show that the login
    // account does not reach the procedures either.
    Connection login(account(db, "TARVIK_LOGIN", TARVIK_TEST_LOGIN_PASSWORD, "R_TARVIK_LOGIN"));
    login.open();
    const struct {
        const char* what;
        const char* read;
        const char* secret;
        // A full statement and not a column name, because the two rights live in different tables:
        // one is a row of data rights, the other a menu mode with its group and an action.
        const char* grant; // the right of the work that sends it, given to the cashier's group
    } secrets[] = {
        {"the channel manager's password", "select TRAVEL_LINE_PASS from GLOBAL_TRAVEL_LINE_PASS_GET", "kept-travel",
         "insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, CAN_UPDATE) values (7901, 3, 'DIC_ROOM_CAT', 1)"},
        {"the PPD exchange's key", "select KEY_TEXT from GLOBAL_PPD_KEY_ENSURE", "0123456789abcdef",
         "execute block as begin "
         "insert into SEC_MENU_MODES (ID, NAME) values (7901, 'Tax office'); "
         "insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (7901, 3); "
         "insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME) values (7901, 'acPPR_SERVER_SendGoods'); end"},
    };
    // The two columns of the options table are tried as well as the table of secrets itself, so a
    // secret cannot be had from its neighbour under the same name.
    for (const char* direct : {"select * from CFG_SERVICE_SECRETS", "select TRAVEL_LINE_PASS from CFG_GLOBAL_OPTIONS",
                               "select PPD_KEY_TEXT from CFG_GLOBAL_OPTIONS"}) {
        SCOPED_TRACE(direct);
        EXPECT_FALSE(errorOf(*cashier, QString::fromLatin1(direct)).isEmpty());
        EXPECT_FALSE(errorOf(*admin, QString::fromLatin1(direct)).isEmpty());
    }
    // The second pass runs with the first grant already in force. The cashier must still be
    // refused there, which shows that the right to one secret does not open the other.
    for (const auto& s : secrets) {
        SCOPED_TRACE(s.what);
        const QString read = QString::fromLatin1(s.read);
        EXPECT_TRUE(rightsRefusal(errorOf(*cashier, read)));
        // An error of whatever kind is enough, because this account is stopped by the missing
        // grant before the procedure could raise a key of its own.
        EXPECT_FALSE(errorOf(login, read).isEmpty());
        EXPECT_EQ(run(*admin, read)[0][0].toString(), QString::fromLatin1(s.secret));
        run(sys, QString::fromLatin1(s.grant));
        // The open session reads the value as soon as its group holds the right; it has not logged
        // in again since the grant.
        EXPECT_EQ(run(*cashier, read)[0][0].toString(), QString::fromLatin1(s.secret));
    }
    // Whether a password is stored is no secret; the options page shows it.
    EXPECT_EQ(run(*cashier, QStringLiteral("select IS_STORED from GLOBAL_TRAVEL_LINE_PASS_STORED"))[0][0].toInt(), 1);
}

// The machine ids of the workstations are read by no working session but through the
// workstations window's procedure, which gives them to who may change the workstation:
// a cashier sees the rows, names and subdivisions, never an id he could claim.
TEST(DbRights, AWorkingSessionReadsNoMachineIdItMayNotChange)
{
    TempDatabase db;
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    auto admin = workingAs(db, "admin", 1, "DEMO-KITCHEN", 2);
    Connection sys(db.serverParams());
    sys.open();
    // Four ways to the same column: the table, a mere count of it, the list meant for working
    // sessions, and the general lookup. The count is there because it names no column, so it shows
    // that the table is closed as a whole and not just the id.
    for (const char* read : {"select HARD_ID from SEC_WORKSTATIONS", "select count(*) from SEC_WORKSTATIONS",
                             "select HARD_ID from SEC_WORKSTATIONS_LIST",
                             "select RESULT from GET_LOOKUP_RESULT('SEC_WORKSTATIONS', 2, 'HARD_ID')"}) {
        SCOPED_TRACE(read);
        EXPECT_FALSE(errorOf(*cashier, QString::fromLatin1(read)).isEmpty());
    }
    // The list refused the id a moment ago and gives the name here, so it is the column that is
    // closed and not the list.
    EXPECT_EQ(run(*cashier, QStringLiteral("select NAME from SEC_WORKSTATIONS_LIST where ID = 2"))[0][0].toString(),
              QStringLiteral("Кухня"));
    // The lookup is handed the column as text, so it has to judge the name it gets: NAME is
    // answered and HARD_ID, above, is refused.
    EXPECT_EQ(run(*cashier, QStringLiteral("select RESULT from GET_LOOKUP_RESULT('SEC_WORKSTATIONS', 2, 'NAME')"))[0][0]
                  .toString(),
              QStringLiteral("Кухня"));
    const QString rows = QStringLiteral("select HARD_ID from SEC_WORKSTATIONS_ROWS(null, 2)");
    // For a caller without the right the procedure still returns the row, with null in this
    // column, where the reads above end in an error. The window can thus list workstations for
    // everyone.
    EXPECT_TRUE(run(*cashier, rows)[0][0].isNull());
    EXPECT_EQ(run(*admin, rows)[0][0].toString(), QStringLiteral("DEMO-KITCHEN"));
    // Given the right to change the workstations, he sees what he may change.
    run(sys, QStringLiteral("insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, CAN_UPDATE) "
                            "values (7902, 3, 'SEC_WORKSTATIONS', 1)"));
    // The same call in the same session now returns the id, so the right is looked up with each
    // call.
    EXPECT_EQ(run(*cashier, rows)[0][0].toString(), QStringLiteral("DEMO-KITCHEN"));
}

// The same money rights hold for a cashier's own statements: a bonus payment of a cheque
// written straight into the bonus journal, a pre-cheque or print taken back to open the
// lines again, and a line of a pre-checked cheque refused are refused until his group
// holds the right; printing a pre-cheque again stays his to do.
TEST(DbRights, DirectBonusPaymentsAndTakenBackPreChequesNeedTheMoneyRights)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // Cheque 7821 has both its pre-cheque and its print, so the cases can take back either one.
    // Cheque 7822 has the pre-cheque alone and carries the line to be refused.
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM, PREPRINT_TIME, PRINT_TIME) "
                            "values (7821, '19', current_timestamp, current_timestamp)"));
    run(sys, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (7822, 'Tea')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM, PREPRINT_TIME) values (7822, '20', current_timestamp)"));
    run(sys, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, ORDER_TIME) "
                            "values (7822, 7822, 7822, 1, 30, 30, current_timestamp)"));
    // The four rights start at 0. The cases below use one each, so each refusal can later be
    // lifted on its own.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_BONUS = 0, CAN_MODIFY_AFTER_PREPRINT = 0, "
                            "CAN_REFUSE_AFTER_PREPRINT = 0, CAN_REFUSE_AFTER_PRINT = 0 where GROUP_ID = 3"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    struct Case {
        const char* what;
        const char* write;
        // The column of the group's rights that this write depends on; it is put into the update
        // that grants it.
        const char* right;
        const char* effect; // 1 once it has worked
    };
    // The bonus case writes the document and its row in one block, because the row refers to the
    // document.
    const Case cases[] = {
        {"a bonus payment of the cheque",
         "execute block as begin insert into JOR_BONUS (ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, DOC_SUM) "
         "values (7821, 0, 1, 0, 500); insert into JOR_BONUS_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) "
         "values (7821, 7821, 0, 7821, 500); end",
         "CAN_BONUS", "select count(*) from JOR_BONUS_DT where DOC_ID = 7821"},
        {"the pre-cheque taken back", "update JOR_CHECKS set PREPRINT_TIME = null where ID = 7821",
         "CAN_MODIFY_AFTER_PREPRINT", "select count(*) from JOR_CHECKS where ID = 7821 and PREPRINT_TIME is null"},
        {"the print taken back", "update JOR_CHECKS set PRINT_TIME = null where ID = 7821", "CAN_REFUSE_AFTER_PRINT",
         "select count(*) from JOR_CHECKS where ID = 7821 and PRINT_TIME is null"},
        {"a line refused after the pre-cheque",
         "update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp where ID = 7822", "CAN_REFUSE_AFTER_PREPRINT",
         "select count(*) from JOR_CHECKS_DT where ID = 7822 and REFUSE_TIME is not null"},
    };
    // All the refusals come before the first grant, so none of them can be influenced by a right
    // given for another case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(rightsRefusal(errorOf(*cashier, QString::fromLatin1(c.write))));
        EXPECT_EQ(run(sys, QString::fromLatin1(c.effect))[0][0].toInt(), 0);
    }
    // The statement writes the same column as the refused one, but puts a time into it and not
    // null. Only taking the mark away opens the lines again, so a check that refused every change
    // of PREPRINT_TIME would be too strict.
    EXPECT_EQ(errorOf(*cashier, QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = coalesce(PREPRINT_CNT, 0) + 1, "
                                               "PREPRINT_TIME = current_timestamp where ID = 7821")),
              QString());
    // The rights are added one at a time and stay, and each write follows the grant it needs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(sys,
            QStringLiteral("update SEC_FRONT_PRIVILEGES set %1 = 1 where GROUP_ID = 3").arg(QLatin1String(c.right)));
        EXPECT_EQ(errorOf(*cashier, QString::fromLatin1(c.write)), QString());
        EXPECT_EQ(run(sys, QString::fromLatin1(c.effect))[0][0].toInt(), 1);
    }
}

// Once the pre-cheque (the cheque) is out, no path of a working session changes the bill
// without the right: its own insert, delete, move or change of goods, count or price of a
// line, the cheque's deletion, the procedures that write lines, and the timers a time
// line is billed from. The
// time already played is still billed, and a change that leaves the money alone is his.
TEST(DbRights, EveryChangeOfAPreCheckedLineNeedsTheRight)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (7831, 'Soup')"));
    run(sys, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (7832, 'Pool table')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (7831, '21')"));
    // Four cheques with different parts: 7831 gets the pre-cheque, 7832 stays open as the target
    // of a moved line, 7833 is printed, and 7834 gets a pre-cheque and is deleted whole.
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (7832, '22')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (7833, '23')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (7834, '24')"));
    run(sys, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) "
                            "values (7841, 7834, 7831, 1, 9, 9)"));
    // Eight lines, mostly one for each case, so that a deleted or moved line does not spoil the
    // next case. The first seven, 7831 to 7837, go on the pre-checked cheque, and 7838 goes on the
    // printed one.
    for (int line = 7831; line <= 7838; ++line)
        run(sys,
            QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM) "
                           "values (?, ?, 7831, 2, 50, 50, 100, 100)"),
            {line, line == 7838 ? 7833 : 7831});
    // A table played for ten minutes at a unit of a minute, its timer still running.
    run(sys, QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, "
                            "B_TB_ID, B_ROUND_TO) values (7839, 7831, 7832, 0, 60, 60, 0, 0, 7839, 60)"));
    // Starting the timer ten minutes back gives the recalculation something to bill at once,
    // without the test having to wait.
    run(sys, QStringLiteral("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, IS_COUNT_DOWN) "
                            "values (7839, 7839, dateadd(-10 minute to current_timestamp), 0)"));
    // Set after the lines are in place, so the cheques are frozen with the contents that the cases
    // start from.
    run(sys, QStringLiteral("update JOR_CHECKS set PREPRINT_TIME = current_timestamp, PREPRINT_CNT = 1 "
                            "where ID in (7831, 7834)"));
    run(sys, QStringLiteral("update JOR_CHECKS set PRINT_TIME = current_timestamp where ID = 7833"));
    // One right for a pre-checked cheque and another for a printed one; both are off so that the
    // two are seen to be separate.
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_MODIFY_AFTER_PREPRINT = 0, CAN_REFUSE_AFTER_PRINT = 0 "
                            "where GROUP_ID = 3"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);

    // What the time played gives is billed on the frozen cheque, and a note on a line is
    // no money.
    EXPECT_EQ(errorOf(*cashier, QStringLiteral("execute procedure RECALC_BILLARD(7831, 7839, null, 1)")), QString());
    // Kept for later: the refused attempts on the line and on its timer must leave exactly this
    // count.
    const int played = run(sys, QStringLiteral("select CNT from JOR_CHECKS_DT where ID = 7839"))[0][0].toInt();
    // Ten minutes at a unit of a minute give 10. The clock goes on while the test runs, so one
    // more started minute, 11, is accepted as well.
    EXPECT_GE(played, 10);
    EXPECT_LE(played, 11);
    // The note is written directly to a line of the frozen cheque, so the rule must look at what a
    // statement changes and not refuse every update.
    EXPECT_EQ(errorOf(*cashier, QStringLiteral("update JOR_CHECKS_DT set DESCR = 'no onion' where ID = 7831")),
              QString());

    struct Case {
        const char* what;
        const char* write;
        // Null marks the cases on the time line and its timers, which need no grant beyond the one
        // given before the second loop.
        const char* right;
        const char* effect; // 1 once it has worked
    };
    // The timer cases depend on their order. The start is moved by a minute: with a start at minus
    // ten it fails the later-than-ten-minutes-ago test, and at minus nine it passes. The end is
    // then set to that start, and a second timer is started; its query subtracts the first timer,
    // so 1 - 1 = 0 before and 2 - 1 = 1 after.
    const Case cases[] = {
        {"a line added",
         "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (7840, 7831, 7831, 1, 1, 1)",
         "CAN_MODIFY_AFTER_PREPRINT", "select count(*) from JOR_CHECKS_DT where ID = 7840"},
        {"a line deleted", "delete from JOR_CHECKS_DT where ID = 7832", "CAN_MODIFY_AFTER_PREPRINT",
         "select count(*) from RDB$DATABASE where not exists(select 1 from JOR_CHECKS_DT where ID = 7832)"},
        {"the count changed", "update JOR_CHECKS_DT set CNT = 1, SUM_ = 50 where ID = 7833",
         "CAN_MODIFY_AFTER_PREPRINT", "select count(*) from JOR_CHECKS_DT where ID = 7833 and CNT = 1"},
        {"the price changed", "update JOR_CHECKS_DT set PRICE = 1, SUM_ = 2 where ID = 7834",
         "CAN_MODIFY_AFTER_PREPRINT", "select count(*) from JOR_CHECKS_DT where ID = 7834 and PRICE = 1"},
        {"the goods changed", "update JOR_CHECKS_DT set GOODS_ID = 7832 where ID = 7835", "CAN_MODIFY_AFTER_PREPRINT",
         "select count(*) from JOR_CHECKS_DT where ID = 7835 and GOODS_ID = 7832"},
        {"a line moved to an open cheque", "update JOR_CHECKS_DT set HD_ID = 7832 where ID = 7836",
         "CAN_MODIFY_AFTER_PREPRINT", "select count(*) from JOR_CHECKS_DT where ID = 7836 and HD_ID = 7832"},
        {"a weighed count from the kitchen", "execute procedure FRONT_COOK_EDIT_CNT(7837, 0.25)",
         "CAN_MODIFY_AFTER_PREPRINT", "select count(*) from JOR_CHECKS_DT where ID = 7837 and CNT = 0.25"},
        {"the whole cheque deleted", "delete from JOR_CHECKS where ID = 7834", "CAN_MODIFY_AFTER_PREPRINT",
         "select count(*) from RDB$DATABASE where not exists(select 1 from JOR_CHECKS_DT where ID = 7841)"},
        {"a line of a printed cheque changed", "update JOR_CHECKS_DT set CNT = 5 where ID = 7838",
         "CAN_REFUSE_AFTER_PRINT", "select count(*) from JOR_CHECKS_DT where ID = 7838 and CNT = 5"},
        {"a time line's count typed over", "update JOR_CHECKS_DT set CNT = 1 where ID = 7839", nullptr,
         "select count(*) from JOR_CHECKS_DT where ID = 7839 and CNT = 1"},
        {"a timer's start moved on",
         "update JOR_CHECKS_TIMERS set ON_TIME = dateadd(1 minute to ON_TIME) where ID = 7839", nullptr,
         "select count(*) from JOR_CHECKS_TIMERS where ID = 7839 and ON_TIME > dateadd(-10 minute to "
         "current_timestamp)"},
        {"a timer's end put back", "update JOR_CHECKS_TIMERS set OFF_TIME = ON_TIME where ID = 7839", nullptr,
         "select count(*) from JOR_CHECKS_TIMERS where ID = 7839 and OFF_TIME = ON_TIME"},
        {"a timer started again", "execute procedure START_BILLARD(7831, 7839)", nullptr,
         "select count(*) - 1 from JOR_CHECKS_TIMERS where CHECK_DT_ID = 7839"},
    };
    // Refused with a rights key and without a trace, case by case, while both rights are off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(rightsRefusal(errorOf(*cashier, QString::fromLatin1(c.write))));
        EXPECT_EQ(run(sys, QString::fromLatin1(c.effect))[0][0].toInt(), 0);
    }
    // The effect query of the typed-over count looks for a 1, so it would miss some other number.
    // Comparing with the count billed earlier shows that none of the attempts changed it.
    EXPECT_EQ(run(sys, QStringLiteral("select CNT from JOR_CHECKS_DT where ID = 7839"))[0][0].toInt(), played);
    run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set CAN_MODIFY_AFTER_PREPRINT = 1 where GROUP_ID = 3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For the printed cheque the right over pre-checked ones is already held here, and the
        // write must still be refused until its own right is given. The null test comes first
        // because the cases without a right have nothing to compare.
        if (c.right && QLatin1String(c.right) != QLatin1String("CAN_MODIFY_AFTER_PREPRINT")) {
            EXPECT_TRUE(rightsRefusal(errorOf(*cashier, QString::fromLatin1(c.write))));
            run(sys, QStringLiteral("update SEC_FRONT_PRIVILEGES set %1 = 1 where GROUP_ID = 3")
                         .arg(QLatin1String(c.right)));
        }
        // The statement refused in the first loop now has to pass, which shows that the SQL was
        // sound and the right was what it lacked.
        EXPECT_EQ(errorOf(*cashier, QString::fromLatin1(c.write)), QString());
        EXPECT_EQ(run(sys, QString::fromLatin1(c.effect))[0][0].toInt(), 1);
    }
}

// The lock numbers of rooms, floors and zones are set by a working session only with the
// hotel right to keep the lock system's settings.
TEST(DbRights, TheLockNumbersAreSetOnlyWithTheLockSystemsRight)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    run(sys, QStringLiteral("insert into DIC_FLOOR (ID, NAME, FLOOR_) values (9197, 'Восьмий', 8)"));
    // Writes the right as 0 whether or not group 3 already has a row, so the test does not depend
    // on the demo data.
    run(sys, QStringLiteral("update or insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, CAN_SET_OMNITEC_OPTION) values (3, 0) "
                            "matching (GROUP_ID)"));
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    // The floor has no lock number yet, so this statement inserts, while the room statement below
    // updates an existing row. Between them both kinds of write are tried.
    const QString set = QStringLiteral("update or insert into CFG_OMNITEC_FLOORS (FLOOR_ID, FLOOR_NUM) values (9197, 8) "
                                       "matching (FLOOR_ID)");
    const QString room = QStringLiteral("update CFG_OMNITEC_ROOMS set ROOM_NUM = 777 where ROOM_ID = 8461");
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, set)));
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, room)));
    EXPECT_EQ(run(sys, QStringLiteral("select count(*) from CFG_OMNITEC_FLOORS where FLOOR_ID = 9197"))[0][0].toInt(), 0);
    // The room may already have a number, so the test is that it did not become 777. The floor
    // above is tested by the absence of its row.
    EXPECT_NE(run(sys, QStringLiteral("select ROOM_NUM from CFG_OMNITEC_ROOMS where ROOM_ID = 8461"))[0][0].toInt(), 777);
    // Given on the hotel rights and not on the front rights that the cheque tests change; the open
    // session picks it up without a new login.
    run(sys, QStringLiteral("update SEC_HOTEL_PRIVILEGES set CAN_SET_OMNITEC_OPTION = 1 where GROUP_ID = 3"));
    EXPECT_EQ(errorOf(*cashier, set), QString());
    EXPECT_EQ(errorOf(*cashier, room), QString());
    EXPECT_EQ(run(sys, QStringLiteral("select FLOOR_NUM from CFG_OMNITEC_FLOORS where FLOOR_ID = 9197"))[0][0].toInt(), 8);
    // Also shows that room 8461 has a row: an update that met no row would have raised no error,
    // and the two earlier checks on the room would have meant little.
    EXPECT_EQ(run(sys, QStringLiteral("select ROOM_NUM from CFG_OMNITEC_ROOMS where ROOM_ID = 8461"))[0][0].toInt(), 777);
}

// A booking that is due for annulling is seeded, and the procedure is run twice by the same
// cashier: once without the right, when the status must stay as it was, and once with it, when the
// status must change and the log must name him.
TEST(DbRights, AnnullingUnconfirmedReservationsNeedsTheRightToCancelThem)
{
    TempDatabase db;
    Connection sys(db.serverParams());
    sys.open();
    // A booking without a guarantee whose stay began yesterday.
    run(sys, QStringLiteral("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, CLIENT_ID) values (915501, 0, 'T-1', 4690)"));
    // Status 1 is the state to be annulled. Reservation, detail and stay share the number 915501,
    // which is how the detail is found again afterwards.
    run(sys, QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID) values (915501, 915501, 1, "
                            "4690)"));
    // The stay runs from yesterday to tomorrow, counted from the current time, so the booking is
    // overdue on whatever day the test runs.
    run(sys, QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values (915501, 915501, "
                            "8461, dateadd(-1 day to current_timestamp), dateadd(1 day to current_timestamp))"));
    // The right is set to 0 explicitly, inserting the row if the group has none, so that the first
    // refusal does not rest on the demo data.
    run(sys, QStringLiteral("update or insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, CAN_SET_STATE_4) values (3, 0) "
                            "matching (GROUP_ID)"));
    // Reads the row anew at each call, through the system connection, so it shows what is stored
    // and not what the cashier's session may see.
    const auto status = [&sys] {
        return run(sys, QStringLiteral("select STATUS from JOR_HT_RESERVATION_DT where ID = 915501"))[0][0].toInt();
    };
    auto cashier = workingAs(db, "cashier", 3, "DEMO-WORKSTATION", 1);
    // The procedure takes no booking, so it picks the overdue ones itself; the seeded dates and
    // status are what bring this one in.
    const QString annul = QStringLiteral("execute procedure HT_AUTO_ANULL_RESERVS");
    EXPECT_TRUE(rightsRefusal(errorOf(*cashier, annul)));
    // The refusal must come before the first booking is touched.
    EXPECT_EQ(status(), 1);
    run(sys, QStringLiteral("update SEC_HOTEL_PRIVILEGES set CAN_SET_STATE_4 = 1 where GROUP_ID = 3"));
    EXPECT_EQ(errorOf(*cashier, annul), QString());
    // From 1 to 4, the state that the right CAN_SET_STATE_4 is about.
    EXPECT_EQ(status(), 4);
    // The log has to name user 3, the cashier of the session, and operation 4. The procedure was
    // given neither, so it took the user from the session; a change logged under the database
    // account, which the users share, would not say who did it.
    EXPECT_EQ(run(sys, QStringLiteral("select USER_ID, OPERATION from JOR_HT_RESERVATION_LOG where RESERV_DT_ID = 915501"))
                  .at(0),
              (QVariantList{QVariant::fromValue<qlonglong>(3), 4}));
}
