#include "common/fbexception/db_error_translation.h"
#include "common/fbsql/statement.h"
#include "common/sql/sql_helpers.h"
#include "common/sql/tests/sql_fixture.h"
#include "test/support/temp_database.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using fbsql::Connection;
using fbsql::Transaction;
using fbsql::TransactionSet;

namespace {

// Texts that show which key was looked up; "missing" has no text and stays itself.
QString fakeText(const QString& key)
{
    return key == QLatin1String("missing") ? key : QStringLiteral("<%1>").arg(key);
}

fbsql::Error errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const fbsql::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return fbsql::Error::client(QString());
}

class DbErrorTranslation : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    Connection a{db.serverParams()};
    Connection b{db.serverParams()};

    void SetUp() override
    {
        setMessageTextProvider(fakeText);
        a.open();
        b.open();
        tarvik::test::runDdl(
            a, {QStringLiteral("create table T_ERR (ID int not null constraint PK_T_ERR primary key, "
                               "CODE varchar(10) constraint UNQ_T_ERR_CODE unique, "
                               "Q int constraint CHK_T_ERR_Q check (Q > 0), "
                               "P int constraint FK_T_ERR_P references T_ERR (ID))"),
                QStringLiteral("create or alter exception RAISE$ERROR 'error'"),
                QStringLiteral("create trigger T_ERR_BI for T_ERR before insert as begin "
                               "if (new.ID = 99) then exception RAISE$ERROR 'notenoughgoods[% 3.000 kg%]'; end"),
                QStringLiteral("create procedure P_RAISE as begin "
                               "exception RAISE$ERROR 'goodsnotfound[% 12%]instore[% Central%]missing'; end"),
                QStringLiteral("create procedure P_IN (A int) as begin end")});
        DBExecValue(a, QStringLiteral("insert into T_ERR (ID, CODE, Q) values (1, 'a', 1)"));
    }
    void TearDown() override { setMessageTextProvider({}); }

    TranslatedDbError run(Connection& c, const QString& sql)
    {
        return TranslateDbError(errorOf([&] { DBExecValue(c, sql); }));
    }
};

} // namespace

TEST_F(DbErrorTranslation, ServerErrorsGetTheirKindAndMessage)
{
    const struct {
        const char* sql;
        TUErrorCode code;
        const char* message;
    } cases[] = {
        {"insert into T_ERR (ID) values (1)", ecPK, "<erPK_T_ERR>"},
        {"insert into T_ERR (ID, CODE) values (2, 'a')", ecUNQ, "<erUNQ_T_ERR_CODE>"},
        // The server names the column "T_ERR"."ID"; the key leaves the quotes out.
        {"insert into T_ERR (ID) values (null)", ecNull, "<erT_ERR.ID>"},
        {"insert into T_ERR (ID, Q) values (3, 0)", ecCHK, "<erCHK_T_ERR_Q>"},
        {"select NOPE from T_ERR", ecPK, "<unknowncolumn> NOPE"},
        {"select * from NOPE_TABLE", ecUnknTable, "<erunknowntable> NOPE_TABLE"},
        {"execute procedure NOPE_PROC", ecUnknTable, "<erunknownprocedure> NOPE_PROC"},
        {"selec 1 from rdb$database", ecSQLError, "<errorsql>"},
        {"execute procedure P_IN(1, 2)", ecPK, "<inputparamsmismatch> P_IN"},
        {"insert into T_ERR (ID) values (99)", ecRAISE_ERROR, "<notenoughgoods> 3.000 kg"},
        {"execute procedure P_RAISE", ecRAISE_ERROR, "<goodsnotfound> 12<instore> Centralmissing"},
        // Not in the table: the generic text.
        {"select 1 / 0 from rdb$database", ecPK, "<error>"},
    };
    for (const auto& c : cases) {
        const fbsql::Error e = errorOf([&] { DBExecValue(a, QString::fromLatin1(c.sql)); });
        const TranslatedDbError t = TranslateDbError(e);
        EXPECT_EQ(t.error.message(), QString::fromLatin1(c.message)) << c.sql << "\n" << e.text().toStdString();
        EXPECT_EQ(t.error.Code, c.code) << c.sql;
        EXPECT_EQ(t.error.NativMessage, e.text()) << c.sql;
        EXPECT_TRUE(t.error.Processed);
        EXPECT_FALSE(t.connectionLost);
    }
}

TEST_F(DbErrorTranslation, ForeignKeyViolationIsShownInItsTechnicalForm)
{
    const fbsql::Error e = errorOf([&] { DBExecValue(a, QStringLiteral("insert into T_ERR (ID, P) values (4, 77)")); });
    const TranslatedDbError t = TranslateDbError(e);
    EXPECT_EQ(t.error.message(),
              QStringLiteral("SQLCode = -530\r\nIBErrorCode = 335544466\r\n") + e.text() + QStringLiteral("\r\n\r\n"));
    EXPECT_TRUE(e.text().startsWith(QLatin1String("violation of FOREIGN KEY constraint \"FK_T_ERR_P\"")));
    EXPECT_EQ(t.error.Code, ecPK);
}

TEST_F(DbErrorTranslation, MetadataChangeAgainstAnObjectInUseIsALockConflict)
{
    // Two no-wait connections: one runs the procedure, the other alters it. Firebird 3
    // reports this as lock conflict (335544345, SQL code -901) at commit of the change.
    tarvik::test::runDdl(a, {QStringLiteral("create procedure P_USED as begin end")});
    Transaction user(a, TransactionSet::Write);
    DBExecValue(a, QStringLiteral("execute procedure P_USED"), {}, &user);
    Transaction changer(b, TransactionSet::Write);
    fbsql::Statement(b, changer, QStringLiteral("alter procedure P_USED as begin end"), false).execute();
    const fbsql::Error e = errorOf([&] { changer.commit(); });
    EXPECT_EQ(e.sqlCode(), -901);
    EXPECT_EQ(e.engineCode(), 335544345u);
    const TranslatedDbError t = TranslateDbError(e);
    EXPECT_EQ(t.error.message(), QStringLiteral("<lockconfict>"));
    EXPECT_EQ(t.error.Code, ecDeadLock);
}

TEST_F(DbErrorTranslation, UpdateConflictOfTwoNowaitWritersIsGeneric)
{
    Transaction ta(a, TransactionSet::Write), tb(b, TransactionSet::Write);
    DBExecValue(a, QStringLiteral("update T_ERR set Q = 2 where ID = 1"), {}, &ta);
    const fbsql::Error e =
        errorOf([&] { DBExecValue(b, QStringLiteral("update T_ERR set Q = 3 where ID = 1"), {}, &tb); });
    EXPECT_EQ(e.sqlCode(), -913);
    EXPECT_EQ(TranslateDbError(e).error.message(), QStringLiteral("<error>"));
    EXPECT_EQ(TranslateDbError(e).error.Code, ecPK);
}

TEST_F(DbErrorTranslation, MissingGrantsNameTheTableOrProcedure)
{
    const QString user = QStringLiteral("TARVIK_T%1").arg(QRandomGenerator::global()->bounded(1000000));
    tarvik::test::runDdl(a, {QStringLiteral("create user %1 password 'pw123'").arg(user)});
    {
        fbsql::ConnectParams p = db.serverParams();
        p.user = user;
        p.password = QStringLiteral("pw123");
        Connection c(p);
        c.open();
        const auto table = run(c, QStringLiteral("select * from T_ERR"));
        EXPECT_EQ(table.error.message(), QStringLiteral("<nograntsfortable> T_ERR"));
        EXPECT_EQ(table.error.Code, ecNoGrants);
        const auto proc = run(c, QStringLiteral("execute procedure P_IN(1)"));
        EXPECT_EQ(proc.error.message(), QStringLiteral("<nograntsforprocedure> P_IN"));
        EXPECT_EQ(proc.error.Code, ecNoGrants);
    }
    tarvik::test::runDdl(a, {QStringLiteral("drop user %1").arg(user)});
}

TEST_F(DbErrorTranslation, ConnectFailureAndClientErrors)
{
    Connection missing({db.dir() + QStringLiteral("/missing.fdb"), QStringLiteral("SYSDBA"), {}, {}});
    const fbsql::Error e = errorOf([&] { missing.open(); });
    const TranslatedDbError t = TranslateDbError(e);
    EXPECT_EQ(t.error.message(), QStringLiteral("Could not connect to database: \"%1\"").arg(missing.params().database))
        << e.text().toStdString();
    EXPECT_FALSE(t.connectionLost);

    const TranslatedDbError client = TranslateDbError(fbsql::Error::client(QStringLiteral("Field 'X' not found")));
    EXPECT_EQ(client.error.message(), QStringLiteral("<error>"));
    EXPECT_EQ(client.error.NativMessage, QStringLiteral("Field 'X' not found"));

    // A failing lookup falls back to the server's own text.
    setMessageTextProvider([](const QString&) -> QString { throw std::runtime_error("no cache"); });
    EXPECT_EQ(TranslateDbError(fbsql::Error::client(QStringLiteral("boom"))).error.message(), QStringLiteral("boom"));
}

TEST(DbErrorTranslationCodes, TheSixLostConnectionCodesAndNoOther)
{
    struct Case {
        unsigned code;
        bool lost;
    };
    const Case cases[] = {{335544528, true},  {335544721, true},  {335544856, true}, {335544726, true},
                          {335544727, true},  {335544741, true},  {335544344, false}, {335544831, false},
                          {335544569, false}, {335544345, false}};
    for (const Case& c : cases) {
        // isc_arg_gds, the code, isc_arg_end
        const fbsql::Error e(fbsql::Error::Kind::Server, -902, {1, static_cast<std::intptr_t>(c.code), 0},
                             QStringLiteral("server text"));
        EXPECT_EQ(TranslateDbError(e).connectionLost, c.lost) << c.code;
        // The same code while opening a connection lost nothing: there was none.
        fbsql::Error attach = e;
        attach.setDuringAttach(true);
        EXPECT_EQ(TranslateDbError(attach).connectionLost, c.lost) << "translation stays " << c.code;
    }
}

TEST(RaiseFBError, MessageWinsOverKeyAndKeysAreLookedUp)
{
    setMessageTextProvider(fakeText);
    const struct {
        const char *msg, *msgKey, *detail, *detailKey, *wantMsg, *wantDetail;
    } cases[] = {
        {"", "goodsnotfound", "", "missing", "<goodsnotfound>", "missing"},
        {"plain", "goodsnotfound", "why", "x", "plain", "why"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        try {
            RaiseFBError(QString::fromLatin1(c.msg), QString::fromLatin1(c.msgKey), QString::fromLatin1(c.detail),
                         QString::fromLatin1(c.detailKey));
        } catch (const UFBException& x) {
            EXPECT_EQ(x.message(), QString::fromLatin1(c.wantMsg));
            EXPECT_EQ(x.NativMessage, QString::fromLatin1(c.wantDetail));
            EXPECT_TRUE(x.Processed);
            EXPECT_EQ(x.Code, ecPK);
        }
    }
    setMessageTextProvider({});
    EXPECT_EQ(GetMessageText(QStringLiteral("key")), QStringLiteral("key"));
    const UFBException plain(QStringLiteral("m"));
    EXPECT_EQ(plain.NativMessage, QStringLiteral("m"));
    EXPECT_FALSE(plain.Processed);
}
