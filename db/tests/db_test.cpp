/*
 * Checks the stored procedures, triggers and starting data of a Firebird database by running SQL
 * on it and comparing the answers. The tests on the fixture get their own attachment and prepare
 * what they need with plain inserts and updates before calling a procedure. Login tests go through
 * AUTHORISE, while tests of rights write the session row directly, because the procedures find the
 * user by the attachment that calls them. Refusals come in two kinds: login procedures answer with
 * empty or zero values, the others raise an error whose text carries a message key. The last test
 * stands apart: it runs the creation script twice and compares the two databases.
 */
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace fbsql;
using namespace tarvik::test;

namespace {

// The login procedures receive this digest of the password, not the typed text; tryPassword builds
// the same form from what it is given.
const QString kDemoDigest = md5Hex(QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));

// gtest builds a new object of this class for each test, so a test starts with a new attachment
// and cannot count on a session row that an earlier test wrote for its own.
class Db : public ::testing::Test {
protected:
    // The attachment is opened here, so a failure to open fails the test before its body runs.
    Db() : conn(db.embeddedParams()) { conn.open(); }

    // Makes this attachment the session of a user, as the login does.
    void loginAs(qint64 userId, qint64 wsId = 1)
    {
        // The server fills in current_connection, so the row belongs to the attachment that runs
        // the statement. Matching on ID lets a test call this again to change user: the second
        // call overwrites the row instead of adding one. No password or login count is involved.
        run(conn, QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values "
                                 "(current_connection, ?, ?) matching (ID)"),
            {userId, wsId});
    }
    // Gives the first column of the first row. With no rows it gives an invalid QVariant, which
    // reads as null, 0 or an empty text, so tests that must tell a missing row from an empty value
    // look at the rows themselves.
    QVariant value(const QString& sql, const QVariantList& p = {})
    {
        Rows r = run(conn, sql, p);
        return r.empty() ? QVariant() : r.front().front();
    }

    // The order of these two members matters: conn is built from db's parameters, so db has to be
    // constructed first, and on destruction conn goes before the database it is attached to.
    TempDatabase db;
    Connection conn;
};

TEST_F(Db, VersionIsTheProgramsVersion)
{
    // The expected text has to change together with the version that the procedure returns.
    EXPECT_EQ(value(QStringLiteral("select RESULT from SP_GET_VERSION")).toString(), QStringLiteral("3.0.463.0"));
}

TEST_F(Db, AuthoriseAnswersByPasswordAndWorkstation)
{
    // The whole expected answer follows from two fields: whether the password is right, and the
    // workstation id. A positive ws is the workstation found, 0 means refused there, and -1 means
    // a computer that is not registered but that this user may register.
    struct Case {
        const char* user;
        QString pass;
        const char* hardId;
        bool passwordRight;
        qint64 ws;
    };
    const Case cases[] = {
        {"cashier", kDemoDigest, "DEMO-WORKSTATION", true, 1},
        {"CASHIER", kDemoDigest, "DEMO-WORKSTATION", true, 1},  // names in any case
        {"cashier", md5Hex("wrong"), "DEMO-WORKSTATION", false, 0},
        {"cashier", kDemoDigest, "DEMO-KITCHEN", true, 0},    // not his workstation
        {"waiter", kDemoDigest, "DEMO-KITCHEN", true, 2},
        {"waiter", kDemoDigest, "UNKNOWN-MACHINE", true, 0},  // unregistered computer
        {"admin", kDemoDigest, "UNKNOWN-MACHINE", true, -1},  // may register it
        {"nobody", kDemoDigest, "DEMO-WORKSTATION", false, 0},
        {"blocked", kDemoDigest, "DEMO-WORKSTATION", false, 0},  // right password, blocked account
    };
    // The account gets ALL_WS = 1 and, below, the right password, so that IS_BLOCKED is the one
    // thing left that can refuse it.
    run(conn, QStringLiteral("insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS, IS_BLOCKED) values "
                             "(50, 'blocked', 'Blocked', 0, 1, 1)"));
    // The procedure takes the digest, the same form that AUTHORISE will be given, not the
    // password's text.
    run(conn, QStringLiteral("execute procedure SEC_SET_PASSWORD(50, ?)"), {kDemoDigest});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user + std::string(" ") + c.hardId);
        Rows r = run(conn, QStringLiteral("select DB_USER, DB_PASSWORD, DB_ROLE, WORKSTATION_ID, USER_ID, SESSION_TOKEN "
                                          "from AUTHORISE(?, ?, 0, ?)"),
                     {QString::fromLatin1(c.user), c.pass, QString::fromLatin1(c.hardId)});
        // A refusal also gives one row, with empty fields; the checks below index into it.
        ASSERT_EQ(r.size(), 1u);
        // The administrator on an unknown machine has ws = -1 and so counts as accepted. The
        // cashier in the kitchen has the right password but ws = 0: he gets DB_USER and USER_ID,
        // with no password, role or token.
        const bool accepted = c.passwordRight && c.ws != 0;
        // A refused workstation still says the password was right ("wsaccden"), but
        // hands out neither the working password nor a session token.
        EXPECT_EQ(r[0][0].toString(), c.passwordRight ? QStringLiteral("TARVIK_USER") : QString());
        EXPECT_EQ(r[0][1].isNull(), !accepted);
        EXPECT_EQ(r[0][2].toString(), accepted ? QStringLiteral("R_TARVIK") : QString());
        EXPECT_EQ(r[0][3].toLongLong(), c.ws);
        EXPECT_EQ(r[0][4].toLongLong() > 0, c.passwordRight);
        EXPECT_EQ(r[0][5].toString().size(), accepted ? 64 : 0);
    }
}

TEST_F(Db, EveryRefusalOfAuthoriseLooksTheSame)
{
    // Blocks the waiter, so that his right password below is one more way of being refused.
    run(conn, QStringLiteral("update SEC_USERS set IS_BLOCKED = 1 where LOGIN = 'waiter'"));
    // Selecting all columns keeps the comparison complete: a column added to the procedure later
    // is compared too, without a change here.
    const QString sql = QStringLiteral("select * from AUTHORISE(?, ?, 0, ?)");
    const QVariant hard = QStringLiteral("DEMO-WORKSTATION");
    // The answer for a name that does not exist is the measure for all the cases. An answer that
    // differed in one field would tell the caller which part of his input was right.
    const Rows unknown = run(conn, sql, {QStringLiteral("nobody"), kDemoDigest, hard});
    ASSERT_EQ(unknown.size(), 1u);
    struct Case {
        const char* what;
        QVariantList params;
    };
    // Malformed input is given as QByteArray, because a QString would be encoded into valid UTF-8.
    // In the invalid name, C3 opens a two-byte character and 28 cannot continue it. The name with
    // a NUL needs its explicit length of 6, since otherwise the array would end before the NUL.
    const Case cases[] = {
        {"wrong password", {QStringLiteral("cashier"), md5Hex(QStringLiteral("wrong")), hard}},
        {"blocked user", {QStringLiteral("waiter"), kDemoDigest, hard}},
        {"name over 100 characters", {QString(101, QLatin1Char('a')), kDemoDigest, hard}},
        {"name of 5000 characters", {QString(5000, QLatin1Char('a')), kDemoDigest, hard}},
        {"invalid UTF-8 in the name", {QByteArray("adm\xc3\x28in"), kDemoDigest, hard}},
        {"NUL in the name", {QByteArray("admin\0", 6), kDemoDigest, hard}},
        {"invalid UTF-8 in the password", {QStringLiteral("admin"), QByteArray("\xff\xfe"), hard}},
        {"over-long machine identifier", {QStringLiteral("admin"), kDemoDigest, QString(3000, QLatin1Char('x'))}},
        {"empty name", {QString(), kDemoDigest, hard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rows r;
        // An exception would itself set this input apart from a plain refusal, so input that
        // cannot be stored or decoded must still come back as a row.
        ASSERT_NO_THROW(r = run(conn, sql, c.params));
        EXPECT_EQ(r, unknown);
    }
    // The other pre-login procedures answer hostile identifiers with no workstation.
    EXPECT_TRUE(run(conn, QStringLiteral("select * from GET_WS_TYPE(?)"), {QByteArray("\xc3\x28")}).empty());
    // The machine identifier is far longer than a real one; the login type must read as 0 and the
    // call must not raise.
    EXPECT_EQ(value(QStringLiteral("select LOGIN_TYPE from GET_WS_BASIC_OPTIONS(?)"), {QString(4000, QLatin1Char('x'))})
                  .toInt(),
              0);
}

TEST_F(Db, PasswordsAreStoredSaltedAndSlowlyHashed)
{
    // Ordering by user puts the credentials of two different users in the first two rows, which
    // are compared with each other below.
    Rows r = run(conn, QStringLiteral("select PASS_SALT, PASS_HASH from SEC_USER_CREDENTIALS order by USER_ID"));
    // Every demo user has the demo password.
    ASSERT_EQ(r.size(), value(QStringLiteral("select count(*) from SEC_USERS")).toUInt());
    // Two rows are needed before r[1] may be read, and one password must be stored at least twice
    // for the salts to show a difference.
    ASSERT_GE(r.size(), 2u);
    EXPECT_NE(r[0][0], r[1][0]);
    EXPECT_NE(r[0][1], r[1][1]);  // same password, different salts
    for (const auto& row : r)
        EXPECT_NE(row[1].toString(), kDemoDigest);
}

TEST_F(Db, PasswordHashIsPbkdf2OfSha256)
{
    // Input text, salt and iteration count with the expected key in hexadecimal: 64 digits for the
    // 32 bytes that SHA-256 gives.
    struct Case {
        QString text;
        const char* salt;
        int iterations;
        const char* hash;
    };
    // The first three cases differ only in the iteration count, so a loop that runs once too often
    // or too seldom shows at once. SHA-256 works on blocks of 64 bytes, which the text of 100
    // letters exceeds. The accented word is three characters but five bytes in UTF-8, so hashing
    // characters instead of bytes would give another result.
    const Case cases[] = {
        {QStringLiteral("password"), "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {QStringLiteral("password"), "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {QStringLiteral("password"), "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {QStringLiteral("passwordPASSWORDpassword"), "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
        // a text longer than the hash's block is hashed into the key first
        {QString(100, QLatin1Char('k')), "session-token", 1,
         "4276c3a8994e897cfe1d328ca47e04737dd91fa01081033b43b3cfa7959d0b54"},
        // the login's count, over the text's UTF-8 bytes
        {QStringLiteral("\u00e9t\u00e9"), "00000000000000000000000000000000", 20000,
         "010c0b2cfe2119fdbc8a391b6ddfed4d8082666d84a1f377e984d92c8a9d75cf"},
        {QString(QLatin1String("")), "x", 3, "46fd8f3c3a42953bc18b9624254a66805d193bb40505915b76801be72ad99051"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QStringLiteral("select TARVIK_PBKDF2(?, ?, ?) from RDB$DATABASE"),
                        {c.text, QString::fromLatin1(c.salt), c.iterations})
                      .toString()
                      .toStdString(),
                  c.hash)
            << c.salt << " " << c.iterations;
    // A null text gives null and not the hash of an empty text.
    EXPECT_TRUE(value(QStringLiteral("select TARVIK_PBKDF2(null, 'salt', 1) from RDB$DATABASE")).isNull());
    // The derivation needs at least one iteration; a count of 0 has to raise and not return some
    // value.
    EXPECT_ANY_THROW(value(QStringLiteral("select TARVIK_PBKDF2('password', 'salt', 0) from RDB$DATABASE")));
}

TEST_F(Db, LegacyPasswordPassesOnlyUntilChangePasswordConvertsIt)
{
    // To the procedures this is just a stored text to compare with; what matters here is that it
    // differs from the digest form.
    const QString legacy = QStringLiteral("8F0A3B1C2D4E5F60718293A4B5C6D7E");
    run(conn, QStringLiteral("execute procedure SEC_SET_LEGACY_PASSWORD(2, ?)"), {legacy});
    const QString auth = QStringLiteral("select DB_USER, USER_ID from AUTHORISE('waiter', ?, 0, 'DEMO-WORKSTATION')");
    // Storing the legacy form replaced the password the demo data had given this user, so the
    // digest that worked before is refused now.
    EXPECT_EQ(value(auth, {kDemoDigest}).toString(), QString());
    EXPECT_EQ(value(auth, {legacy}).toString(), QStringLiteral("TARVIK_USER"));

    // The wrong old password comes first, to show that a refused change converts nothing: the next
    // line still succeeds with the legacy text as the old password.
    EXPECT_EQ(value(QStringLiteral("select RESULT from CHANGE_PASSWORD(2, 0, 'wrong', ?)"), {kDemoDigest}).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("select RESULT from CHANGE_PASSWORD(2, 0, ?, ?)"), {legacy, kDemoDigest}).toInt(), 1);
    EXPECT_EQ(value(auth, {kDemoDigest}).toString(), QStringLiteral("TARVIK_USER"));
    // After the change the digest opens the account and the legacy text no longer does; the next
    // check shows that the legacy column was emptied too.
    EXPECT_EQ(value(auth, {legacy}).toString(), QString());
    EXPECT_TRUE(value(QStringLiteral("select LEGACY_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).isNull());
}

// One session row per workstation, and a login never ends another user's live session
// there, even from a computer that claims the workstation's machine id: it is refused
// until that user has logged out. The same user's new login replaces his row.
TEST_F(Db, ALoginNeverEndsAnotherUsersLiveSessionOnItsWorkstation)
{
    // A session row is keyed by its attachment, so three logins side by side need three
    // attachments.
    Connection second(db.embeddedParams());
    second.open();
    Connection third(db.embeddedParams());
    third.open();
    // Lets the waiter in on every workstation, so that what refuses him below is the other user's
    // session and not his rights.
    run(conn, QStringLiteral("update SEC_USERS set ALL_WS = 1 where ID = 2"));
    const QString login = QStringLiteral("select SESSION_TOKEN from AUTHORISE(?, ?, 0, 'DEMO-KITCHEN')");
    const QString reg = QStringLiteral("execute procedure SYS_SESSION_REGISTER(?, ?, 2)");
    const QString rows = QStringLiteral("select ID, USER_ID from SYS_SESSIONS where WS_ID = 2");
    // Tokens are issued on conn but used on whichever attachment registers, so a token is not tied
    // to the connection that asked for it. A new one is fetched for each registration.
    auto token = [&](const char* user) { return value(login, {QString::fromLatin1(user), kDemoDigest}); };
    run(conn, reg, {token("admin"), 1});
    // The waiter's password and token are in order; the refusal comes from registering the
    // session, after AUTHORISE has already accepted him.
    EXPECT_TRUE(errorOf(second, reg, {token("waiter"), 2}).contains(QStringLiteral("wssessionbusy")));
    // The refused attempt must leave the row as it was, with both the attachment and the user
    // unchanged.
    EXPECT_EQ(run(conn, rows), (Rows{{QVariant::fromValue<qlonglong>(conn.connectionId()), QVariant::fromValue<qlonglong>(1)}}));
    // Read on conn, this names the user of conn's own session, which must still be the
    // administrator.
    EXPECT_EQ(value(QStringLiteral("select USER_ID from SYS_SESSION_USER")).toLongLong(), 1);
    // The administrator again, on another attachment: his row moves there.
    run(second, reg, {token("admin"), 1});
    EXPECT_EQ(run(conn, rows), (Rows{{QVariant::fromValue<qlonglong>(second.connectionId()), QVariant::fromValue<qlonglong>(1)}}));
    // Once he has logged out, the waiter's login takes the workstation.
    run(second, QStringLiteral("execute procedure SP_LOGOUT(1, null)"));
    run(third, reg, {token("waiter"), 2});
    EXPECT_EQ(run(conn, rows), (Rows{{QVariant::fromValue<qlonglong>(third.connectionId()), QVariant::fromValue<qlonglong>(2)}}));
    // This takes no arguments and removes the session of the attachment that runs it, so it must
    // run on third; on conn it would not touch the waiter's row.
    run(third, QStringLiteral("execute procedure SYS_DISCONNECT"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from SYS_SESSIONS where WS_ID = 2")).toInt(), 0);
}

// The program's way of trying a typed password: the current digest form, then once
// the legacy form (which counts as the same attempt).
QString tryPassword(Connection& c, const QString& user, const QString& password)
{
    // A password that fails both forms reaches AUTHORISE twice, and the tests below rely on that
    // adding one failure, not two. The second text need not be a real legacy hash; it only has to
    // differ from the digest. Reading the first row without a check works because a refusal also
    // gives a row.
    const QString sql = QStringLiteral("select DB_USER from AUTHORISE(?, ?, 0, 'DEMO-WORKSTATION')");
    QString dbUser = run(c, sql, {user, md5Hex(password)})[0][0].toString();
    if (dbUser.isEmpty())
        dbUser = run(c, sql, {user, QStringLiteral("legacy form of ") + password})[0][0].toString();
    return dbUser;
}

TEST_F(Db, WrongPasswordsHoldTheLoginBackForADoublingDelay)
{
    // Three seconds for the test instead of the half minute of the shipped setting.
    run(conn, QStringLiteral("update SEC_LOGIN_POLICY set BASE_DELAY_SECONDS = 3"));
    const QString right = QStringLiteral(TARVIK_TEST_DEMO_PASSWORD);
    // A known and an unknown name take turns, so both counters grow under the same conditions.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(tryPassword(conn, QStringLiteral("cashier"), QStringLiteral("guess %1").arg(i)).isEmpty());
        EXPECT_TRUE(tryPassword(conn, QStringLiteral("ghost"), QStringLiteral("guess %1").arg(i)).isEmpty());
    }
    // An unknown name is counted like a known one, on the workstation's count of them.
    const QString counts = QStringLiteral("select FAILURES from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = ?");
    // The key is made of the user's id and the workstation's id: user 3, the cashier, at
    // workstation 1. Guesses 0 to 4 bring the count to 5 and start the hold; guess 5 falls inside
    // it and is refused without being counted.
    EXPECT_EQ(value(counts, {QStringLiteral("U3@1")}).toInt(), 5);  // the sixth came while held back
    EXPECT_EQ(value(counts, {QStringLiteral("N@1")}).toInt(), 5);
    // While the hold lasts the right password is refused as well, and the answer looks like that
    // for a wrong one.
    EXPECT_TRUE(tryPassword(conn, QStringLiteral("cashier"), right).isEmpty());
    // Another connection gets the same answer.
    Connection other(db.embeddedParams());
    other.open();
    // Another case and a trailing space in the name must not get round the hold.
    EXPECT_TRUE(tryPassword(other, QStringLiteral("Cashier "), right).isEmpty());

    // Waits in real time for a little longer than the three-second hold.
    QTest::qWait(3300);
    EXPECT_EQ(tryPassword(conn, QStringLiteral("cashier"), right), QStringLiteral("TARVIK_USER"));
    EXPECT_TRUE(value(counts, {QStringLiteral("U3@1")}).isNull());  // the count starts again
    // One mistake after a good login is far below the limit, so the right password works straight
    // after it.
    EXPECT_TRUE(tryPassword(conn, QStringLiteral("cashier"), QStringLiteral("typo")).isEmpty());
    EXPECT_EQ(tryPassword(conn, QStringLiteral("cashier"), right), QStringLiteral("TARVIK_USER"));

    // Past the limit each failure doubles the delay, up to the cap.
    run(conn, QStringLiteral("update SEC_LOGIN_POLICY set BASE_DELAY_SECONDS = 60, MAX_DELAY_SECONDS = 200"));
    // The length of the hold is computed from the two stored times, so the check does not depend
    // on how long the test takes to run.
    const QString delay = QStringLiteral("select datediff(second from LAST_FAILURE to LOCKED_UNTIL) from SEC_LOGIN_ATTEMPTS "
                                         "where LOGIN_KEY = 'U2@1'");
    // The holds after failures 5 to 8 with a base of 60 and a cap of 200: 60, then 120, then 240
    // cut to 200, and 200 again.
    const int expected[] = {60, 120, 200, 200};
    for (int i = 0; i < 8; ++i) {
        tryPassword(conn, QStringLiteral("waiter"), QStringLiteral("x"));
        // The first four failures set no hold; the fifth, with i = 4, is the first to have a
        // length to check.
        if (i >= 4) {
            EXPECT_EQ(value(delay).toInt(), expected[i - 4]) << "failure " << i + 1;
            // Let the hold end, as if the time had passed.
            run(conn, QStringLiteral("update SEC_LOGIN_ATTEMPTS set LOCKED_UNTIL = dateadd(-1 second to "
                                     "cast('NOW' as timestamp)), LAST_FAILURE = dateadd(-1 second to LAST_FAILURE) "
                                     "where LOGIN_KEY = 'U2@1'"));
        }
    }
    // The administrator clears a held-back login at once.
    run(conn, QStringLiteral("update SEC_LOGIN_POLICY set BASE_DELAY_SECONDS = 600, MAX_DELAY_SECONDS = 900"));
    // The failures so far still count, so one more is enough to start a hold, now ten minutes or
    // more. The right password on the next line would not get through by waiting.
    tryPassword(conn, QStringLiteral("waiter"), QStringLiteral("x"));
    EXPECT_TRUE(tryPassword(conn, QStringLiteral("waiter"), right).isEmpty());
    // The name is given in another case than the login is stored in, and must still find the
    // user's counters.
    run(conn, QStringLiteral("execute procedure SEC_CLEAR_LOGIN_ATTEMPTS('Waiter')"));
    EXPECT_EQ(tryPassword(conn, QStringLiteral("waiter"), right), QStringLiteral("TARVIK_USER"));
}

// Guessing codes: every wrong code on a workstation counts there, the right one is
// refused as well once it is held back, and the code's owner still logs in elsewhere.
TEST_F(Db, GuessedCodesAreHeldBackOnTheirWorkstationWhateverTheCheck)
{
    run(conn, QStringLiteral("execute procedure DIC_EMPLOYEE_CODES_SET(1, 'CARD-0042', '7310')"));
    // A login by code passes the code both as the name and as the password, with login type 2.
    auto pin = [&](const char* hardId, const QString& code) {
        return !run(conn, QStringLiteral("select DB_USER from AUTHORISE(?, ?, 2, ?)"), {code, code, QString::fromLatin1(hardId)})[0][0]
                    .toString()
                    .isEmpty();
    };
    // The second check is given no machine identifier: the workstation comes from the session of
    // the attachment, which is why loginAs must run before it. Here a refusal is an empty result,
    // unlike the empty row of AUTHORISE.
    auto confirm = [&](const QString& name, const QString& pass, int type) {
        return !run(conn, QStringLiteral("select USER_ID from AUTHORISE_FOR_CHANGE(?, ?, ?)"), {name, pass, type}).empty();
    };
    const QString counts = QStringLiteral("select FAILURES from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = ?");
    struct Case {
        const char* how;
        bool login;       // else the second check of a change
        const char* key;  // the counter the guesses land on
    };
    // The order matters: the kitchen's counter is filled first, and the second case then begins by
    // showing that the same code still works at the other workstation. Only after that does it
    // fill that workstation's own counter.
    const Case cases[] = {{"login on the kitchen", true, "C@2"}, {"confirmation on the cashier's desk", false, "C@1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (!c.login) {
            EXPECT_TRUE(pin("DEMO-WORKSTATION", QStringLiteral("7310")));
            loginAs(3, 1);
        }
        // The guesses are 0000 to 0039, padded to four digits, so 7 becomes 0007. None of them
        // equals the real code.
        for (int i = 0; i < 40; ++i) {
            const QString guess = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            EXPECT_FALSE(c.login ? pin("DEMO-KITCHEN", guess) : confirm(guess, guess, 2));
        }
        // Of the 40 guesses five are counted; the other 35 come while the workstation is held back
        // and add nothing.
        EXPECT_EQ(value(counts, {QString::fromLatin1(c.key)}).toInt(), 5);
        // The run of guesses cannot go on until one hits: the right code is held back too.
        const QString right = QStringLiteral("7310");
        EXPECT_FALSE(c.login ? pin("DEMO-KITCHEN", right) : confirm(right, right, 2));
        // Only the first case can check this, because in the second it is this very workstation
        // that is held back.
        if (c.login) {
            EXPECT_TRUE(pin("DEMO-WORKSTATION", right));  // the waiter's own desk
        }
    }
    // Passwords of the second check are counted against their user as a login's are.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(confirm(QStringLiteral("admin"), md5Hex(QStringLiteral("guess %1").arg(i)), 0));
    // The sixth guess already fell inside the hold, so here the right password is refused too.
    EXPECT_FALSE(confirm(QStringLiteral("admin"), kDemoDigest, 0));
    EXPECT_EQ(value(counts, {QStringLiteral("U1@1")}).toInt(), 5);
    // Distinct names add no counters of their own: C@1, C@2, U1@1 and N@2.
    for (int i = 0; i < 20; ++i)
        run(conn, QStringLiteral("select DB_USER from AUTHORISE(?, ?, 0, 'DEMO-KITCHEN')"),
            {QStringLiteral("nobody %1").arg(i), md5Hex(QStringLiteral("x"))});
    // Twenty different unknown names share one counter for the kitchen. A row per name would let a
    // caller fill the table with invented ones.
    EXPECT_EQ(value(QStringLiteral("select count(*) from SEC_LOGIN_ATTEMPTS")).toInt(), 4);
}

// One wrong guess at each end of the hold, from another workstation, for as long as the
// attack goes on: the user logs in from his own every time, and the other workstation's
// hold stops doubling at the cap.
TEST_F(Db, GuessesFromAnotherWorkstationNeverHoldTheUserBackOnHisOwn)
{
    run(conn, QStringLiteral("update SEC_LOGIN_POLICY set BASE_DELAY_SECONDS = 30, MAX_DELAY_SECONDS = 120"));
    auto login = [&](const char* hardId, const QString& digest) {
        return run(conn, QStringLiteral("select DB_USER from AUTHORISE('admin', ?, 0, ?)"), {digest, QString::fromLatin1(hardId)})[0][0]
            .toString();
    };
    const QString delay = QStringLiteral("select datediff(second from LAST_FAILURE to LOCKED_UNTIL) from "
                                         "SEC_LOGIN_ATTEMPTS where LOGIN_KEY = 'U1@2'");
    // Four minutes of one guess per hold at 30 seconds doubling to two minutes.
    const int expected[] = {0, 0, 0, 0, 30, 60, 120, 120, 120, 120};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(login("DEMO-KITCHEN", md5Hex(QStringLiteral("guess %1").arg(round))).isEmpty());
        EXPECT_EQ(value(delay).toInt(), expected[round]);
        // The success on his own workstation must also leave the other count alone. If it cleared
        // that one, the kitchen's guesses would start again from one in every round and the
        // expected holds would not be reached.
        EXPECT_EQ(login("DEMO-WORKSTATION", kDemoDigest), QStringLiteral("TARVIK_USER"));
        run(conn, QStringLiteral("update SEC_LOGIN_ATTEMPTS set LOCKED_UNTIL = dateadd(-1 second to cast('NOW' as "
                                 "timestamp)), LAST_FAILURE = dateadd(-1 second to LAST_FAILURE) where LOGIN_KEY = 'U1@2'"));
    }
}

// The count is the user's, whichever workstation the caller names: a new id for each
// guess neither starts a new count nor adds a row.
TEST_F(Db, ChangePasswordIsHeldBackLikeTheLoginWhateverWorkstationItNames)
{
    // Ten minutes is meant to outlast the whole loop of guesses; a hold that ran out midway would
    // let a sixth failure be counted.
    run(conn, QStringLiteral("update SEC_LOGIN_POLICY set BASE_DELAY_SECONDS = 600"));
    const QString change = QStringLiteral("select RESULT from CHANGE_PASSWORD(3, ?, ?, ?)");
    // The loop counter serves as the workstation id too, so each of the 300 guesses names a
    // different one.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(value(change, {i, md5Hex(QStringLiteral("guess %1").arg(i)), kDemoDigest}).toInt(), 0);
    // The old password is right in these calls, so the hold alone refuses them. The list mixes ids
    // already used, one not used before and a negative one.
    for (qint64 ws : {0, 1, 2, 301, -7})
        EXPECT_EQ(value(change, {ws, kDemoDigest, md5Hex(QStringLiteral("new"))}).toInt(), 0) << ws;
    // Password changes have a counter for the user alone, with no workstation in its key. It is
    // separate from the login's, so the login further down still works while the change is held
    // back.
    EXPECT_EQ(value(QStringLiteral("select FAILURES from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = 'P3'")).toInt(), 5);
    EXPECT_EQ(value(QStringLiteral("select count(*) from SEC_LOGIN_ATTEMPTS")).toInt(), 1);
    // The old password stands: the held-back change stored nothing.
    EXPECT_EQ(tryPassword(conn, QStringLiteral("cashier"), QStringLiteral(TARVIK_TEST_DEMO_PASSWORD)), QStringLiteral("TARVIK_USER"));
    // The administrator's clearing of the user's counts lets him change it again.
    run(conn, QStringLiteral("execute procedure SEC_CLEAR_LOGIN_ATTEMPTS('cashier')"));
    // With the count cleared, the same call that was refused above succeeds.
    EXPECT_EQ(value(change, {1, kDemoDigest, md5Hex(QStringLiteral("new"))}).toInt(), 1);
}

// The hardware snapshot that the login account writes keeps registered workstations'
// printers only, a bounded number of each, whatever machine ids and printers are sent.
TEST_F(Db, TheHardwareSnapshotStaysBounded)
{
    // Takes a machine identifier and a printer's name; the reading procedure further down takes
    // the workstation's id instead.
    const QString set = QStringLiteral("execute procedure HARDWARE_SNAPSHOT_SET(?, ?)");
    for (int i = 0; i < 300; ++i) {
        run(conn, set, {QStringLiteral("MADE-UP-%1").arg(i), QStringLiteral("printer")});
        run(conn, set, {QStringLiteral("DEMO-WORKSTATION"), QStringLiteral("printer %1").arg(i)});
    }
    // Sends a name again after many others. Whether or not its earlier row had been dropped by
    // then, there must be exactly one row for it, and the total must stay at 100.
    run(conn, set, {QStringLiteral("DEMO-WORKSTATION"), QStringLiteral("printer 7")});
    EXPECT_EQ(value(QStringLiteral("select count(*) from SYS_HARDWARE_SNAPSHOT where HARD_ID starting with 'MADE-UP'")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from SYS_HARDWARE_SNAPSHOT where HARD_ID = 'DEMO-WORKSTATION'")).toInt(), 100);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HARDWARE_SNAPSHOT_GET(1) where NAME = 'printer 7'")).toInt(), 1);
}

TEST_F(Db, ListProceduresTakeOnlyFiltersOfTheirOwnColumnsAndLiterals)
{
    // Counted before the insert below, so that the last check can tell one added document from a
    // deletion.
    const int documents = value(QStringLiteral("select count(*) from JOR_DEMO")).toInt();
    // One document with an apostrophe in its note, for the filters with doubled quotes; its date
    // lies in the range that another filter asks for.
    run(conn, QStringLiteral("insert into JOR_DEMO (ID, NUM, DATE_TIME, DOC_STATE, NOTE) values "
                             "(901, 'T-1', '06.01.2024 10:00', 0, 'O''Neil')"));
    struct Case {
        const char* proc;
        const char* filter;
        int rows;  // -1: refused
    };
    // The tricky accepted filter is the LIKE one: its doubled quotes keep everything inside one
    // literal, so it looks for that odd text and finds no row. Read wrongly, the "or" would become
    // a condition and return all of them. The refused ones try subqueries, comments, parameters, a
    // second statement, an unclosed quote, an extra bracket and a function that is not allowed.
    const Case cases[] = {
        {"Z$DIC_DEMO_S", "", 3},
        {"Z$DIC_DEMO_S", "PRICE >= 0 and NAME is not null", 3},
        {"Z$DIC_DEMO_S", " (PRICE >= 1000000)", 0},
        {"Z$DIC_DEMO_S", "GRP_ID in (1, 2) or not (ID = -1)", 3},
        {"Z$JOR_DEMO_S", " (DATE_TIME >= '05.01.2024') and  (DATE_TIME < '08.01.2024')", 1},
        {"Z$JOR_DEMO_S", "NOTE = 'O''Neil'", 1},
        {"Z$JOR_DEMO_S", "NOTE like '%'' or ''1''=''1%'", 0},
        {"Z$DIC_DEMO_S", "1=1) union select ID, ID, LOGIN, 0 from SEC_USERS --", -1},
        {"Z$DIC_DEMO_S", "exists(select 1 from SEC_USERS)", -1},
        {"Z$DIC_DEMO_S", "NAME = '' || (select first 1 LOGIN from SEC_USERS)", -1},
        {"Z$DIC_DEMO_S", "upper(NAME) like upper('ча%')", 1},
        {"Z$DIC_DEMO_S", "lower(NAME) = 'a'", -1},
        {"Z$DIC_DEMO_S", "PRICE > 0 /* */", -1},
        {"Z$DIC_DEMO_S", "PRICE > :P", -1},
        {"Z$DIC_DEMO_S", "NAME = 'open", -1},
        {"Z$DIC_DEMO_S", "(PRICE > 0))", -1},
        {"Z$JOR_DEMO_S", "DOC_STATE = 0; delete from JOR_DEMO", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.proc) + " " + c.filter);
        // Only the procedure's name, taken from the table above, is put into the SQL. The filter
        // is bound as a parameter, so judging its text is left entirely to the procedure.
        const QString sql = QStringLiteral("select count(*) from %1(0, ?)").arg(QString::fromLatin1(c.proc));
        if (c.rows < 0)
            EXPECT_TRUE(errorOf(conn, sql, {QString::fromUtf8(c.filter)}).contains(QStringLiteral("wrongfilter")));
        else
            EXPECT_EQ(value(sql, {QString::fromUtf8(c.filter)}).toInt(), c.rows);
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) from JOR_DEMO")).toInt(), documents + 1);  // nothing was deleted
}

TEST_F(Db, GenIdExTakesNamesInAnyCaseAndRefusesOthersWithoutRunningThem)
{
    // Each call advances the generator and returns the new value. Hence the second result is one
    // above the first, and the third, with a step of 5, is five above the second.
    const qint64 a = value(QStringLiteral("select ID from GEN_ID_EX('GEN_DEMO_ID')")).toLongLong();
    const qint64 b = value(QStringLiteral("select ID from GEN_ID_EX('gen_demo_id', 1)")).toLongLong();
    const qint64 c = value(QStringLiteral("select ID from GEN_ID_EX(' Gen_Demo_Id ', 5)")).toLongLong();
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 5);

    const int users = value(QStringLiteral("select count(*) from SEC_USERS")).toInt();
    ASSERT_GT(users, 0);
    // An unknown generator, a text that tries to go on as further SQL, a quoted name and an absent
    // name all have to end in the same error.
    const QString refused[] = {
        QStringLiteral("GEN_NO_SUCH_ID"),
        QStringLiteral("GEN_DEMO_ID, 1) from RDB$DATABASE; delete from SEC_USERS; --"),
        QStringLiteral("\"GEN_DEMO_ID\""),
        QString(),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        const QString e = errorOf(conn, QStringLiteral("select ID from GEN_ID_EX(?)"), {name});
        EXPECT_TRUE(e.contains(QStringLiteral("RAISE$ERROR")) && e.contains(QStringLiteral("unknowngenerator")))
            << e.toStdString();
    }
    // A step of 0 reads the generator without moving it; it must stand where the last accepted
    // call left it, so no refused call advanced it.
    EXPECT_EQ(value(QStringLiteral("select gen_id(GEN_DEMO_ID, 0) from RDB$DATABASE")).toLongLong(), c);
    EXPECT_EQ(value(QStringLiteral("select count(*) from SEC_USERS")).toInt(), users);
    // Through the procedure a step of 0 is refused, as it would hand out the same id twice.
    EXPECT_TRUE(errorOf(conn, QStringLiteral("select ID from GEN_ID_EX('GEN_DEMO_ID', 0)")).contains("wronggenstep"));
}

TEST_F(Db, LookupChecksTableAndColumnNames)
{
    // Table and column names are accepted in lower case.
    EXPECT_EQ(value(QStringLiteral("select RESULT from GET_LOOKUP_RESULT('dic_demo', 3, 'name')")).toString(),
              QStringLiteral("Борщ"));
    EXPECT_TRUE(errorOf(conn, QStringLiteral("select RESULT from GET_LOOKUP_RESULT('DIC_DEMO where 1=1 --', 3, 'NAME')"))
                    .contains("erunknowntable"));
    EXPECT_TRUE(errorOf(conn, QStringLiteral("select RESULT from GET_LOOKUP_RESULT('DIC_DEMO', 3, 'NAME from SEC_USERS --')"))
                    .contains("unknowncolumn"));
    // The hashes are kept in SEC_USER_CREDENTIALS, so asking SEC_USERS for one ends as an unknown
    // column.
    EXPECT_TRUE(errorOf(conn, QStringLiteral("select RESULT from GET_LOOKUP_RESULT('SEC_USERS', 3, 'PASS_HASH')"))
                    .contains("unknowncolumn"));
}

TEST_F(Db, RemoteDatabaseIdsEndInItsOffset)
{
    // The offset is read from the options when an id is made, so this must be set before the first
    // call.
    run(conn, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2, DB_OFFSET = 7"));
    for (int i = 0; i < 3; ++i) {
        const qint64 id = value(QStringLiteral("select ID from GEN_ID_EX('GEN_DEMO_ID')")).toLongLong();
        EXPECT_EQ(id % 1000, 7);
        // Stricter than the remainder: a bare id of 7 also leaves 7 when divided by 1000, but its
        // text does not end in 007.
        EXPECT_TRUE(QString::number(id).endsWith(QStringLiteral("007")));
    }
}

TEST_F(Db, CentralSwitchRenumbersIdsAndReferencesTogether)
{
    // One text per record, made of a letter for its table followed by its ids, with 0 in place of
    // a null reference. The letter tells the helper below which parts should grow by a factor of
    // 1000.
    const QString snapshot = QStringLiteral(
        "select 'U' || ID || ':' || coalesce(LAST_MENU_MODE_ID, 0) from SEC_USERS union all "
        "select 'M' || USER_ID || ':' || GROUP_ID from SEC_MEMBERSHIP union all "
        "select 'G' || ID || ':' || coalesce(PARENT_ID, 0) from DIC_DEMO_GRP union all "
        "select 'D' || ID || ':' || GRP_ID from DIC_DEMO union all "
        "select 'L' || ID || ':' || HD_ID || ':' || DEMO_ID from JOR_DEMO_DT union all "
        "select 'W' || USER_ID || ':' || WS_ID from SEC_USERS_WS union all "
        "select 'E' || ID || ':' || coalesce(USER_ID, 0) from DIC_EMPLOYEE union all "
        "select 'O' || WS_ID || ':' || PARAM_NAME from SEC_WS_OPTIONS union all "
        "select 'N' || LNG_ID || ':' || MSG_ID from LNG_MESSAGES where MSG_ID = 'error'");
    // Gives one user a menu mode, so that this reference has a value to be renumbered and is not
    // just null.
    run(conn, QStringLiteral("update SEC_USERS set LAST_MENU_MODE_ID = 2 where ID = 3"));
    // Turns the snapshot into a sorted list and, on request, into what it should be after the
    // switch. U3:2 becomes U3000:2000, G5:0 becomes G5000:0 as there is no record to point to, and
    // language rows, marked N, stay as they are.
    auto scaled = [](const Rows& rows, bool times1000) {
        QStringList out;
        for (const auto& r : rows) {
            QString s = r[0].toString();
            if (times1000 && !s.startsWith('N') && !s.startsWith('O')) {
                QStringList parts = s.mid(1).split(':');
                for (QString& p : parts)
                    p = p == QLatin1String("0") ? p : p + QStringLiteral("000");
                s = s.left(1) + parts.join(':');
            } else if (times1000 && s.startsWith('O')) {
                // An option row has just one id, the workstation's; the rest is the option's name.
                // O1:NAME becomes O1000:NAME.
                s = QStringLiteral("O") + s.mid(1).section(':', 0, 0) + QStringLiteral("000:") + s.section(':', 1);
            }
            out << s;
        }
        // A union has no fixed order, and multiplied ids sort differently as text, so both lists
        // are sorted after scaling.
        out.sort();
        return out;
    };
    // The expected state has to be computed before the switch, because the update below changes
    // these same rows in place.
    const QStringList before = scaled(run(conn, snapshot), true);
    const qint64 maxId = value(QStringLiteral("select max(ID) from DIC_DEMO")).toLongLong();

    run(conn, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"));

    // Compares references as well as keys: a reference that was missed would keep its short id and
    // differ here.
    EXPECT_EQ(scaled(run(conn, snapshot), false), before);
    const qint64 next = value(QStringLiteral("select ID from GEN_ID_EX('GEN_DEMO_ID')")).toLongLong();
    // Ids made by the central database end in 000. The next check shows that the generator moved
    // along with the records, since otherwise it would hand out ids below the renumbered ones.
    EXPECT_EQ(next % 1000, 0);
    EXPECT_GT(next, maxId * 1000);
    // The demo password still opens the renumbered user's account.
    EXPECT_EQ(value(QStringLiteral("select USER_ID from AUTHORISE('cashier', ?, 0, 'DEMO-WORKSTATION')"),
                    {kDemoDigest}).toLongLong(), 3000);
}

// Options kept as texts that name records follow their records' new ids; other values
// and "no record" stay.
TEST_F(Db, SwitchingToCentralRenumbersTheWorkstationOptionsThatNameRecords)
{
    run(conn, QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                             "'DEF_PATH_BANK', '0') matching (WS_ID, PARAM_NAME)"));
    // Reads the options of workstation 1 under its new id of 1000, so it gives values only after
    // the switch.
    const auto option = [&](const char* name) {
        return value(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1000 and PARAM_NAME = ?"),
                     {QString::fromLatin1(name)})
            .toString();
    };
    run(conn, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"));
    // The option held 9590 as a text. The check after it makes sure that the new value still names
    // an existing group and is not just a larger number.
    EXPECT_EQ(option("DEF_PATH_CHECKS"), QStringLiteral("9590000"));
    EXPECT_EQ(value(QStringLiteral("select NAME from JOR_CHECKS_GRP where ID = 9590000")).toString(),
              QStringLiteral("Кол-центр"));
    EXPECT_EQ(option("PRICE_LIST_ID"), QStringLiteral("2400000"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from DIC_PRICE_LIST_GRP where ID = 2400000")).toInt(), 1);
    EXPECT_EQ(option("DEF_PATH_CASH"), QStringLiteral("2400000"));
    // A plain number and not a record's id; multiplying all numeric options alike would make it
    // 4000.
    EXPECT_EQ(option("FRONT_GOODS_COLS"), QStringLiteral("4"));
    EXPECT_EQ(option("DEF_PATH_BANK"), QStringLiteral("0"));
}

// The client's balance counts the money his cash documents hold beyond what they paid for:
// a cheque paid through one spends it, a return's refund tied to the cheque gives back what
// the cheque spent, money paid in or out without a document stays on the balance.
TEST_F(Db, AClientsBalanceKeepsOnlyTheMoneyNotSpentOnDocuments)
{
    // The limit of 100 is what sets the two results of the procedure apart at the end.
    run(conn, QStringLiteral("insert into DIC_CLIENT (ID, NAME, CREDIT_LIMIT) values (97001, 'Balance', 100)"));
    struct Cash {
        qint64 id;
        int type; // 0 in, 1 out
        const char* sum;
        const char* line; // the part tied to a cheque, none when null
    };
    // What stays on the balance is each sum less its tied part, counted as negative for money paid
    // out: 500, then 200 - 200 = 0, 120 - 120 = 0, then -120 + 120 = 0 for the refund, and -50.
    // Together that makes 450.
    const Cash cash[] = {
        {97011, 0, "500.00", nullptr},  // paid in as a deposit
        {97012, 0, "200.00", "200.00"}, // a cheque paid in cash
        {97013, 0, "120.00", "120.00"}, // another, returned later
        {97014, 1, "120.00", "-120.00"}, // its refund
        {97015, 1, "50.00", nullptr},   // money given back from the deposit
    };
    for (const Cash& c : cash) {
        run(conn, QStringLiteral("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, "
                                 "CLIENT_ID, DOC_SUM) values (?, 1, ?, 2, 97001, 97001, ?)"),
            {c.id, c.type, QString::fromLatin1(c.sum)});
        // Money without a document gets no line at all. The line's id is the document's plus 100,
        // so 97012 gets 97112 and the ids do not meet.
        if (c.line)
            run(conn, QStringLiteral("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values "
                                     "(?, ?, 0, 97099, ?)"),
                {c.id + 100, c.id, QString::fromLatin1(c.line)});
    }
    Rows r = run(conn, QStringLiteral("select RESULT, SALDO from GET_CLIENT_AVALIBLE_CREDIT(97001)"));
    ASSERT_EQ(r.size(), 1u);
    // The second column is the balance, 450. The first, checked next, adds the credit limit of 100
    // to it.
    EXPECT_DOUBLE_EQ(r.front().at(1).toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(r.front().at(0).toDouble(), 550.0);
}

TEST_F(Db, DataRightsFollowTheSessionsUser)
{
    struct Case {
        qint64 user;
        const char* table;
        QVariant grp;
        const char* act;
        int result;
    };
    // A null group stands for a table whose rights are not divided into groups. The list also
    // gives a table name in lower case, to show that its case does not matter.
    const Case cases[] = {
        {2, "DIC_DEMO", 1, "I", 1},   {2, "DIC_DEMO", 1, "U", 0},   {2, "DIC_DEMO", 1, "D", 0},
        {3, "DIC_DEMO", 1, "D", 1},   {3, "DIC_DEMO", 2, "D", 0},   {3, "jor_demo", QVariant(), "UP", 1},
        {3, "JOR_DEMO", QVariant(), "DOWN", 1}, {3, "JOR_DEMO", QVariant(), "D", 0}, {2, "JOR_DEMO", QVariant(), "UP", 0},
        {1, "JOR_DEMO", QVariant(), "D", 1},  // administrator
        {0, "DIC_DEMO", 1, "I", 0},           // nobody logged in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + c.table + " " + c.act);
        // The procedure is not told the user; it finds him by the session row of this attachment.
        // That row is rewritten before each question.
        loginAs(c.user);
        EXPECT_EQ(value(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(?, ?, ?)"),
                        {QString::fromLatin1(c.table), c.grp, QString::fromLatin1(c.act)}).toInt(), c.result);
    }
}

TEST_F(Db, CanInsertAndCanDeleteRaiseOnRefusal)
{
    loginAs(3);
    // errorOf gives an empty text when the statement succeeds, so comparing with an empty QString
    // means that the right was granted.
    EXPECT_EQ(errorOf(conn, QStringLiteral("execute procedure CAN_DELETE(3, 'DIC_DEMO', 1)")), QString());
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure CAN_DELETE(3, 'DIC_DEMO', 2)")).contains("nodeleteright"));
    EXPECT_EQ(errorOf(conn, QStringLiteral("execute procedure CAN_INSERT(3, 'JOR_DEMO', null)")), QString());
    // Another user's id does not lend his rights.
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure CAN_INSERT(1, 'DIC_DEMO', 2)")).contains("cantinsertdata"));
    loginAs(2);
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure CAN_INSERT(2, 'JOR_DEMO', null)")).contains("cantinsertdata"));
    // Each procedure judges its own right: an update right lends no insert right.
    run(conn, QStringLiteral("insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, "
                             "CAN_UPDATE, CAN_DELETE, CAN_UP, CAN_DOWN) values (50, 2, 'JOR_DEMO', null, 0, 1, 0, 0, 0)"));
    // The new row allows group 2 to update and nothing else, so of the three checks only the one
    // for CAN_UPDATE passes.
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure CAN_INSERT(2, 'JOR_DEMO', null)")).contains("cantinsertdata"));
    EXPECT_EQ(errorOf(conn, QStringLiteral("execute procedure CAN_UPDATE(2, 'JOR_DEMO', null)")), QString());
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure CAN_DELETE(2, 'JOR_DEMO', null)")).contains("nodeleteright"));
}

TEST_F(Db, SetDocStateMovesBothWaysOnlyWithTheRight)
{
    const QString state = QStringLiteral("select DOC_STATE from JOR_DEMO where ID = 2");
    loginAs(2);
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure SET_DOC_STATE('JOR_DEMO', 2, 1)")).contains("cantupdocument"));
    // The refusal must leave the document as it was, not just report an error.
    EXPECT_EQ(value(state).toInt(), 0);
    loginAs(3);
    // Moves the document up and then down again, so the later checks start from state 0, where the
    // move to 1 is known to work for this user.
    run(conn, QStringLiteral("execute procedure SET_DOC_STATE('jor_demo', 2, 1)"));
    EXPECT_EQ(value(state).toInt(), 1);
    run(conn, QStringLiteral("execute procedure SET_DOC_STATE('JOR_DEMO', 2, 0)"));
    EXPECT_EQ(value(state).toInt(), 0);
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure SET_DOC_STATE('JOR_DEMO', 2, 5)")).contains("wrongdocstate"));
    // The table has no such state column, and the procedure finds this out before changing
    // anything.
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure SET_DOC_STATE('SEC_USERS', 1, 1)")).contains("unknowncolumn"));
    // A closed period keeps its documents.
    run(conn, QStringLiteral("update CFG_GLOBAL_OPTIONS set CLOSE_DATE = '2026-01-10'"));
    // The same call succeeded above for the same user, so the closing date is the one thing that
    // can refuse it now.
    EXPECT_TRUE(errorOf(conn, QStringLiteral("execute procedure SET_DOC_STATE('JOR_DEMO', 2, 1)")).contains("periodclosed"));
}

TEST_F(Db, DialogTextsFallBackToTheReportLanguage)
{
    EXPECT_EQ(value(QStringLiteral("select RESULT from DLG_MSG_GET('SMsgDlgYes', 2)")).toString(), QStringLiteral("&Yes"));
    // Language 0 gets the Ukrainian text instead of an empty answer.
    EXPECT_EQ(value(QStringLiteral("select RESULT from DLG_MSG_GET('SMsgDlgYes', 0)")).toString(), QStringLiteral("&Так"));
    // The two procedures treat an unknown key differently: this one gives no row, while
    // GET_MESSAGE, checked next, gives the key itself.
    EXPECT_TRUE(run(conn, QStringLiteral("select RESULT from DLG_MSG_GET('nosuchkey', 1)")).empty());
    EXPECT_EQ(value(QStringLiteral("select RESULT from GET_MESSAGE('nosuchkey', 2)")).toString(), QStringLiteral("nosuchkey"));
    // Every primary key, unique and check constraint has its message key in both languages.
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from RDB$RELATION_CONSTRAINTS c join LNG_LANGUAGES l on 1 = 1 "
                  "where c.RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'UNIQUE', 'CHECK') "
                  "and c.RDB$CONSTRAINT_NAME not starting 'INTEG_' and not exists (select 1 from LNG_MESSAGES m "
                  "where m.LNG_ID = l.ID and m.MSG_ID = 'er' || trim(c.RDB$CONSTRAINT_NAME))")).toInt(), 0);
}

// The creation command, run twice, gives the same schema and the same data (salts of the
// password hashes apart, which are random by design).
TEST_F(Db, EveryNotNullColumnHasWordsInEveryLanguage)
{
    // Reads the columns from the system tables, so a new table is covered without a change here. A
    // column may be NOT NULL by itself or through its domain, hence the two flags; views and
    // computed columns are left out.
    const Rows columns = run(conn, QStringLiteral(
        "select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF "
        "join RDB$RELATIONS R on R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 and R.RDB$VIEW_BLR is null and F.RDB$COMPUTED_BLR is null "
        "and (RF.RDB$NULL_FLAG = 1 or F.RDB$NULL_FLAG = 1)"));
    // Guards the loop below, which would pass without checking anything if the query found no
    // columns.
    ASSERT_GT(columns.size(), 50u);
    const int languages = value(QStringLiteral("select count(*) from LNG_LANGUAGES")).toInt();
    for (const auto& c : columns) {
        // The key is "er", the table, a dot and the column, as in erDIC_DEMO.NAME.
        const QString key = QStringLiteral("er") + c[0].toString() + QLatin1Char('.') + c[1].toString();
        const Rows texts = run(conn, QStringLiteral("select MSG_VALUE from LNG_MESSAGES where MSG_ID = ?"), {key});
        // One text per language is expected; a missing translation and a doubled one both show in
        // the count.
        ASSERT_EQ(int(texts.size()), languages) << key.toStdString();
        for (const auto& t : texts)
            EXPECT_FALSE(t[0].toString().isEmpty() || t[0].toString().startsWith(QLatin1String("er"))) << key.toStdString();
    }
    // A grid's title names the field.
    EXPECT_TRUE(value(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'erDIC_DEMO.NAME'"))
                    .toString()
                    .contains(QStringLiteral("Назва")));
}

TEST_F(Db, WorkstationOptionQueriesRunAsTheOptionStoreAndThePriceListWriteThem)
{
    // Stores a value for one option of workstation 1, so the joined query below has something to
    // prefer over the default.
    run(conn, QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'IS_RESTAURANT_FRONT', '2')"));
    const Rows defaults = run(conn, QStringLiteral("select NAME, DEF_VALUE from SEC_WS_DEF_OPTIONS"));
    EXPECT_FALSE(defaults.empty());
    // The workstation's condition belongs in the join and not in a WHERE clause: there it would
    // drop the options that the workstation has not set, and their defaults with them.
    const Rows mode0 = run(conn, QStringLiteral(
        "select trim(SWD.NAME), case when (SWO.PARAM_NAME = SWD.NAME) then SWO.PARAM_VALUE else SWD.DEF_VALUE end as "
        "PARAM_VALUE from SEC_WS_DEF_OPTIONS SWD left join SEC_WS_OPTIONS SWO on SWD.NAME = SWO.PARAM_NAME and "
        "SWO.WS_ID = :wsid"), {1});
    // One row per defined option, whether or not the workstation has its own value.
    EXPECT_EQ(mode0.size(), defaults.size());
    bool front = false;
    for (const auto& r : mode0)
        if (r[0].toString() == QLatin1String("IS_RESTAURANT_FRONT"))
            front = r[1].toString() == QLatin1String("2");
    EXPECT_TRUE(front);
    EXPECT_EQ(run(conn, QStringLiteral("select trim(SWD.NAME), SWD.DEF_VALUE as PARAM_VALUE from SEC_WS_DEF_OPTIONS SWD"))
                  .size(),
              defaults.size());
    // PARAM_VALUE holds text and is compared with a number here, which Firebird converts by
    // itself.
    EXPECT_EQ(value(QStringLiteral("select first 1 1 from SEC_WS_OPTIONS SWO, SEC_WS_DEF_OPTIONS SWDO where SWDO.NAME = "
                                   "SWO.PARAM_NAME and SWDO.NAME = 'IS_RESTAURANT_FRONT' and SWO.PARAM_VALUE = 2"))
                  .toInt(),
              1);
}

TEST_F(Db, FuturePricesBecomeCurrentOnceTheirDateHasCome)
{
    // Row, price-list row, price type, date offset in days from now.
    struct Price {
        int id, hd, type, days;
    };
    // All five go in marked as current, so the procedure has to clear marks as well as keep them.
    // Row 10 with type 1 has ids 1, 2 and 3, of which 2 is the newest already due; id 4 is alone
    // in its type; id 5 is a future price with nothing before it.
    const Price prices[] = {{1, 10, 1, -30}, {2, 10, 1, -2}, {3, 10, 1, 5}, {4, 10, 2, -1}, {5, 11, 1, 1}};
    for (const Price& p : prices)
        run(conn, QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, TYPE_PRICE_ID, DATE_FROM, PRICE, IS_CURRENT) "
                                 "values (?, ?, ?, dateadd(? day to current_timestamp), 1, 1)"),
            {p.id, p.hd, p.type, p.days});
    run(conn, QStringLiteral("execute procedure APPLY_NEW_PRICE_LIST_PRICES"));
    // Limited to the ids inserted above, so other prices in the table do not enter the comparison.
    auto current = [this] {
        QStringList ids;
        for (const auto& r : run(conn, QStringLiteral("select ID from DIC_PRICE_LIST_DT where IS_CURRENT = 1 and ID <= 5 order by ID")))
            ids << r[0].toString();
        return ids.join(QLatin1Char(','));
    };
    // The newest price dated up to now, per row and type; a row with only future prices
    // keeps what it had.
    EXPECT_EQ(current(), QStringLiteral("2,4,5"));
    // Brings id 3's date into the past; as the newest due price of its row and type it must now
    // replace id 2.
    run(conn, QStringLiteral("update DIC_PRICE_LIST_DT set DATE_FROM = dateadd(-1 minute to current_timestamp) where ID = 3"));
    run(conn, QStringLiteral("execute procedure APPLY_NEW_PRICE_LIST_PRICES"));
    EXPECT_EQ(current(), QStringLiteral("3,4,5"));
}

TEST_F(Db, SetLastIdCountsTheWholeLogAsDeliveredToTheGroup)
{
    // The procedure is given the group's id, 7, while the log and the last ids are kept under its
    // offset, 5.
    run(conn, QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, REMOTE_OFFSET) values (7, 'Remote', 5)"));
    for (int id : {101, 102, 103})
        run(conn, QStringLiteral("insert into RPL_TABLES (ID, TABLE_NAME, OPERATION) values (?, 'T', 'I')"), {id});
    // One entry is already marked as delivered. The count of 3 below shows that the other two were
    // added and this one was not doubled.
    run(conn, QStringLiteral("insert into RPL_TABLES_SENDED_LOG (TABLE_ID, DB_OFFSET) values (101, 5)"));
    run(conn, QStringLiteral("insert into RPL_LAST_ID (LAST_TABLE_ID_RECEIVED, DB_OFFSET) values (900, 5)"));
    // An entry of another offset, which has to survive the call.
    run(conn, QStringLiteral("insert into RPL_LAST_ID (LAST_TABLE_ID_RECEIVED, DB_OFFSET) values (901, 6)"));
    run(conn, QStringLiteral("execute procedure RPL_SET_LAST_ID(7)"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from RPL_TABLES_SENDED_LOG where DB_OFFSET = 5")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("select count(*) from RPL_LAST_ID where DB_OFFSET = 5")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from RPL_LAST_ID where DB_OFFSET = 6")).toInt(), 1);
    EXPECT_THROW(run(conn, QStringLiteral("execute procedure RPL_SET_LAST_ID(1)")), fbsql::Error);  // no remote offset
}

// The demo's own cheques carry numbers: the next cheque a front numbers is none of them.
TEST_F(Db, TheNextChequeNumberIsNoneTheDemoChequesCarry)
{
    // Two workstations are tried, as numbers are asked for by workstation.
    for (int ws : {1, 5101}) {
        const QString next =
            value(QStringLiteral("select NUMBER from GET_NUMBER(1, ?, 'JOR_CHECKS')"), {ws}).toString();
        // An empty number would match no cheque and let the next check pass for nothing.
        EXPECT_FALSE(next.isEmpty());
        EXPECT_EQ(value(QStringLiteral("select count(*) from JOR_CHECKS where NUM = ?"), {next}).toInt(), 0)
            << ws << " " << next.toStdString();
    }
}

// A counter that starts from 1 every day does so at the first number of a new day (its
// last number given on an earlier day, or on no known day) and goes on within a day; a
// plain counter goes on across days. Prefix and fill stay as they are.
TEST_F(Db, ADailyCounterStartsFromOneOnANewDayAndAPlainOneGoesOn)
{
    struct Case {
        int ws;
        int daily;
        const char* lastDate;
        const char* prefix;
        const char* fill;
        int width;
        QStringList numbers;
    };
    // The counters all stand at 7, so an ordinary next number is 8 and a restarted one is 1. In
    // the last case the number 1 is filled with zeros to a width of 3 and put after the prefix,
    // giving M-001.
    const Case cases[] = {
        {92911, 1, "current_date - 1", "", nullptr, 0, {"1", "2"}},
        {92912, 1, "current_date", "", nullptr, 0, {"8", "9"}},
        {92913, 0, "current_date - 1", "", nullptr, 0, {"8", "9"}},
        {92914, 1, "null", "", nullptr, 0, {"1", "2"}},
        {92915, 1, "current_date - 40", "M-", "0", 3, {"M-001", "M-002"}},
    };
    // The date is put into the SQL as text because it is an expression such as current_date - 1,
    // which cannot be bound as a value.
    for (const Case& c : cases) {
        run(conn,
            QStringLiteral("insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER, PREFIX, FILL_CHAR, FILL_COUNT, "
                           "RESTART_DAILY, LAST_DATE) values ('JOR_CHECKS', ?, 7, ?, ?, ?, ?, %1)")
                .arg(QString::fromLatin1(c.lastDate)),
            {c.ws, QString::fromLatin1(c.prefix), c.fill ? QVariant(QString::fromLatin1(c.fill)) : QVariant(),
             c.width ? QVariant(c.width) : QVariant(), c.daily});
        QStringList got;
        // The second number shows that a restart happens once: after the first, the counter bears
        // today's date and goes on to 2.
        for (int i = 0; i < 2; ++i)
            got << value(QStringLiteral("select NUMBER from GET_NUMBER(1, ?, 'JOR_CHECKS')"), {c.ws}).toString();
        EXPECT_EQ(got, c.numbers) << c.ws;
        EXPECT_EQ(value(QStringLiteral("select count(*) from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS' and WS_ID = ? "
                                       "and LAST_DATE = current_date"),
                        {c.ws})
                      .toInt(),
                  1)
            << c.ws << ": the counter remembers the day of its last number";
    }
}

TEST_F(Db, EveryScannerRowOfTheWorkstationGivesItsPrefixAndPostfix)
{
    // The values follow the insert's columns: id, workstation, interface, hardware type, prefix,
    // postfix. Row 3 is left out for its type and row 4 for its workstation, while row 2 counts in
    // spite of its different interface.
    const char* const rows[] = {"1, 1, 1, 0, 'A', 'a'", "2, 1, 0, 0, 'B', 'b'", "3, 1, 1, 1, 'X', 'x'", "4, 2, 1, 0, 'Y', 'y'",
                                "5, 1, 1, 0, null, 'c'"};
    for (const char* r : rows)
        run(conn, QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_PREFIX, SCAN_POSTFIX) "
                                 "values (%1)").arg(QLatin1String(r)));
    QStringList got;
    for (const auto& r : run(conn, QStringLiteral("select SCAN_PREFIX, SCAN_POSTFIX from SCANNING_HARDWARE_GET(1)")))
        got << r[0].toString() + r[1].toString();
    // The comparison depends on order, so the rows have to come by id. A null prefix joins as an
    // empty text, which leaves "c" for the last one.
    EXPECT_EQ(got, (QStringList{QStringLiteral("Aa"), QStringLiteral("Bb"), QStringLiteral("c")}));
}

// The main window asks once per menu mode; its answer must be the entry-by-entry one
// for every user, mode and name, hidden rows and names in another case included.
TEST_F(Db, AMenuModesItemsInOneAnswerAreTheEntryByEntryAnswers)
{
    run(conn, QStringLiteral("update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) "
                             "values (2, 'acHiddenInMode', 0) matching (MENU_MODE_ID, ACTION_NAME)"));
    run(conn, QStringLiteral("update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) "
                             "values (2, 'acMixedCase', 1) matching (MENU_MODE_ID, ACTION_NAME)"));
    // Adds two spellings of the mixed-case entry and a name that no row holds to the names found
    // in the table.
    QStringList names{QStringLiteral("ACMIXEDCASE"), QStringLiteral("acmixedcase"), QStringLiteral("acNoSuchEntry")};
    for (const QVariantList& r : run(conn, QStringLiteral("select distinct ACTION_NAME from SEC_MENU_ITEMS")))
        names << r.value(0).toString();
    QVariantList users;
    for (const QVariantList& r : run(conn, QStringLiteral("select ID from SEC_USERS where LOWER(LOGIN) in "
                                                          "('admin', 'cashier', 'waiter')")))
        users << r.value(0);
    // With fewer users the loops below would compare less than intended.
    ASSERT_EQ(users.size(), 3);
    // Includes no mode at all and an id, 99, chosen to lie outside the usual ones.
    const QVariantList modes{QVariant(), 0, 1, 2, 3, 99};
    int shown = 0, hidden = 0;
    for (const QVariant& user : users) {
        for (const QVariant& mode : modes) {
            QSet<QString> set;
            bool every = false;
            for (const QVariantList& r : run(conn, QStringLiteral("select ACTION_NAME from SP_GET_MENU_ITEMS(?, ?)"),
                                             {user, mode})) {
                // A row without a name stands for every entry, so it outweighs the names collected
                // in the set.
                if (r.value(0).isNull())
                    every = true;
                else
                    set.insert(r.value(0).toString());
            }
            for (const QString& name : names) {
                const Rows one =
                    run(conn, QStringLiteral("select IS_VISIBLE from SP_GET_MENU_ITEM(?, ?, ?)"), {user, mode, name});
                // No row at all counts as hidden, the same as an explicit 0.
                const bool single = !one.empty() && one.front().value(0).toInt() == 1;
                // The single answer does not depend on the name's case, so the lookup is made in
                // upper case; this relies on the one-answer procedure giving its names in upper
                // case.
                const bool together = every || set.contains(name.toUpper());
                EXPECT_EQ(together, single) << "user " << user.toLongLong() << " mode " << mode.toString().toStdString()
                                            << " entry " << name.toStdString();
                ++(single ? shown : hidden);
            }
        }
    }
    // The table holds both answers, so the comparison means something.
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
}

// Does not use the fixture, as it makes its own two databases. The two are written out as text,
// schema and rows, and the texts must be equal.
TEST(DbCreation, TwoFreshBuildsAreTheSame)
{
    // The directory and the databases in it are removed when this object goes out of scope.
    QTemporaryDir dir(QStringLiteral("/tmp/tarvik-create-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    QStringList dumps;
    // Both builds at once: each takes minutes on a busy machine.
    QProcess builds[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The script gets the password through its environment, so it does not appear among the
        // command's arguments.
        env.insert(QStringLiteral("TARVIK_DEMO_PASSWORD"), QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));
        builds[i].setProcessEnvironment(env);
        builds[i].start(sourcePath(QStringLiteral("db/create.sh")),
                        {QStringLiteral("--no-accounts"), dir.filePath(QStringLiteral("db%1.fdb").arg(i))});
    }
    for (int i = 0; i < 2; ++i) {
        const QString file = dir.filePath(QStringLiteral("db%1.fdb").arg(i));
        QProcess& p = builds[i];
        // Up to nine minutes for a build. The second one keeps running while the first is being
        // examined, so its own wait is usually shorter.
        ASSERT_TRUE(p.waitForFinished(540000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // Neither the file's group nor other users may read the finished database.
        EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        QProcess x;
        // With -x isql writes out the statements that would create the schema, which makes two
        // schemas comparable as text.
        x.start(QStringLiteral("isql-fb"), {QStringLiteral("-x"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                                            QStringLiteral("-user"), QStringLiteral("SYSDBA"), file});
        ASSERT_TRUE(x.waitForFinished(60000));
        // The path of the file occurs in that output and differs between the builds, so it is
        // replaced by a fixed word.
        QString dump = QString::fromUtf8(x.readAllStandardOutput()).replace(file, QStringLiteral("DB"));

        ConnectParams cp;
        cp.database = file;
        cp.user = QStringLiteral("SYSDBA");
        Connection c(cp);
        c.open();
        // Built with the cache, kept with forced writes.
        EXPECT_EQ(run(c, QStringLiteral("select MON$FORCED_WRITES from MON$DATABASE"))[0][0].toInt(), 1);
        // The credentials are left out because their random salts would make the builds differ;
        // only the number of their rows goes into the dump, further down.
        Rows tables = run(c, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where "
                                            "coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null "
                                            "and RDB$RELATION_NAME <> 'SEC_USER_CREDENTIALS' order by 1"));
        for (const auto& t : tables) {
            dump += QStringLiteral("\n== ") + t[0].toString() + '\n';
            QStringList lines;
            for (const auto& r : run(c, QStringLiteral("select * from \"%1\"").arg(t[0].toString()))) {
                QStringList f;
                for (const auto& v : r)
                    f << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                lines << f.join('|');
            }
            // Rows are read without an order, so they are sorted to keep their physical order out
            // of the comparison.
            lines.sort();
            dump += lines.join('\n');
        }
        dump += QStringLiteral("\n== credentials ") +
                run(c, QStringLiteral("select count(*) from SEC_USER_CREDENTIALS"))[0][0].toString();
        dumps << dump;
    }
    // Two empty or broken dumps would be equal as well; the size shows that there was something to
    // compare.
    EXPECT_GT(dumps[0].size(), 10000);
    EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
