/*
 * Calls the report script functions by name, mostly through CallReportFunction and in places
 * through a report's own expression evaluator. The functions take the connection, user,
 * workstation and options from global state, so a test changes that state and calls again to see
 * the effect. The call() helper expects the name to be handled and lets script errors through; the
 * case where a name is left to the host calls CallReportFunction directly.
 */
#include "common/fbsql/statement.h"
#include "common/sql/tests/sql_fixture.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// Gives each test its own embedded database as the main connection, with user 1 at workstation 1.
class ReportFunctions : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    // Built from db, so it must stay declared after it; it is then also destroyed first, while the
    // database still exists.
    fbsql::Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        tarvik::test::ensureHelperProcedures(conn);
        setMainConnection(&conn);
        CurrentSession().setUserID(1);
        CurrentSession().setWSID(1);
    }
    void TearDown() override
    {
        CurrentSession().setUserID(0);
        CurrentSession().setWSID(0);
        // The main connection is a plain pointer to conn, so it is withdrawn before conn is
        // destroyed.
        setMainConnection(nullptr);
    }
    QVariant call(const char* name, const QVariantList& args = {})
    {
        QVariant r;
        // An unhandled name is reported and an invalid value returned. A ScriptError passes
        // through, which is what lets the tests wrap call() in EXPECT_THROW.
        EXPECT_TRUE(CallReportFunction(QString::fromLatin1(name), args, r)) << name;
        return r;
    }
};

// A bare integer literal would make a variant of type int; this one holds 64 bits.
QVariant whole(qint64 v)
{
    return QVariant::fromValue<qint64>(v);
}

} // namespace

TEST_F(ReportFunctions, NumToStrTakesTheLanguageAndCurrencyOfTheGlobalOptions)
{
    // The arguments after the sum are language and currency, and 0 takes the value from this row.
    // Language 2 with currency 1 therefore gives the English text.
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2, CURR_ID = 1 where ID = 1"));
    EXPECT_EQ(call("numtostr", {250.75, whole(0), whole(0)}).toString(),
              QStringLiteral("Two hundred fifty hryvnias 75 kopiykas"));
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 1 where ID = 1"));
    // The same function is called here in capitals and elsewhere in mixed case, so the lookup of
    // names must ignore case.
    EXPECT_EQ(call("NUMTOSTR", {250.75, whole(0), whole(0)}).toString(),
              QStringLiteral("Двісті п'ятдесят гривень 75 копійок"));
    // Given ids win over the options.
    EXPECT_EQ(call("NumToStr", {QStringLiteral("1"), whole(2), whole(1)}).toString(),
              QStringLiteral("One hryvnia 00 kopiykas"));
    // A negative sum keeps its sign in each language's own word.
    EXPECT_EQ(call("NumToStr", {-5.25, whole(0), whole(0)}).toString(),
              QStringLiteral("Мінус п'ять гривень 25 копійок"));
    // The noun follows the last digit, so 1001 takes the singular "hryvnia", and .5 is written as
    // 50 kopiykas.
    EXPECT_EQ(call("NumToStr", {-1001.5, whole(2), whole(1)}).toString(),
              QStringLiteral("Minus one thousand one hryvnia 50 kopiykas"));
}

TEST_F(ReportFunctions, TimeDateAndBarcodeFunctions)
{
    // The report texts come from the start-up cache.
    const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
    f.close();
    FireData().Init(ini);
    // Each row gives hours, the short form and the words. For 0.99999 hours there are 59.9994
    // minutes: 59 whole ones and 59.96 seconds, which round to 60, while the short form drops the
    // seconds. Hours are left out of the words when zero, and so are minutes when both are zero. A
    // negative or null value gives empty text in both forms.
    const struct {
        QVariant hours;
        const char* hhmm;
        const char* words;
    } cases[] = {
        {0.99999, "00:59", "59 хв. 60 сек."},
        {1.5, "01:30", "1 год. 30 хв. 0 сек."},
        {12.25, "12:15", "12 год. 15 хв. 0 сек."},
        {whole(0), "00:00", "0 сек."},
        {whole(-1), "", ""},
        {QVariant(), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call("SeparateFloatTimeS", {c.hours}).toString(), QString::fromUtf8(c.hhmm)) << c.hhmm;
        EXPECT_EQ(call("separatefloattime", {c.hours}).toString(), QString::fromUtf8(c.words)) << c.words;
    }
    EXPECT_EQ(call("getStrDate", {QDate(2024, 3, 5)}).toString(), QStringLiteral("05 березня 2024"));
    // The code is padded with zeros after the prefix to 12 digits, 48 000 5551987, and the check
    // digit follows. Digits in odd places add up to 18, those in even places to 34, and 18 + 3 *
    // 34 = 120 is a multiple of ten, so the check digit is 0.
    EXPECT_EQ(call("MakeBarcode", {QStringLiteral("48"), QStringLiteral("5551987"), whole(12), true}).toString(),
              QStringLiteral("4800055519870"));
    // A key with no text comes back as itself.
    EXPECT_EQ(call("GetRepText", {QStringLiteral("no_such_key")}).toString(), QStringLiteral("no_such_key"));
    EXPECT_EQ(call("GetSeparat").toString().size(), 1);
    EXPECT_EQ(call("CurrentUserID").toLongLong(), 1);
    EXPECT_EQ(call("CurrentWSID").toLongLong(), 1);
    EXPECT_TRUE(call("GetServerTime").toDateTime().isValid());
    EXPECT_TRUE(call("Sleep", {whole(1)}).isNull());

    // An unhandled name must return false and leave the result variable alone, so it starts with a
    // value that can be recognised afterwards.
    QVariant untouched = QStringLiteral("host's");
    EXPECT_FALSE(CallReportFunction(QStringLiteral("DateFrom"), {}, untouched)); // the host answers it
    EXPECT_EQ(untouched.toString(), QStringLiteral("host's"));
    // Too few arguments end in a script error, not in a default value.
    EXPECT_THROW(call("MakeBarcode", {QStringLiteral("48")}), report::ScriptError);
}

TEST_F(ReportFunctions, SetVarAndGetVarArePerUser)
{
    EXPECT_EQ(call("SetVar", {QStringLiteral("last_store"), QStringLiteral("Склад 2")}).toString(), QString());
    EXPECT_EQ(call("GetVar", {QStringLiteral("last_store")}).toString(), QStringLiteral("Склад 2"));
    // The key stays the same and only the session's user changes, so user 2 must find nothing
    // until it stores a value of its own.
    CurrentSession().setUserID(2);
    EXPECT_EQ(call("GetVar", {QStringLiteral("last_store")}).toString(), QString());
    call("SetVar", {QStringLiteral("last_store"), QStringLiteral("other")});
    CurrentSession().setUserID(1);
    EXPECT_EQ(call("GetVar", {QStringLiteral("last_store")}).toString(), QStringLiteral("Склад 2"));
    // Two rows, one for each user: the second SetVar must add a row, not overwrite the first
    // user's.
    EXPECT_EQ(SqlExecValue(QStringLiteral("select count(*) from REP_PARAM_HISTORY where KEY_ = 'last_store'")).toInt(),
              2);
}

TEST_F(ReportFunctions, RegistrationRemembersTheLastReport)
{
    report::Report first;
    RegisterReportFunctions(first);
    // Fatal on a wrong count, because the fixed indexes 0 and 28 below would otherwise read past
    // the end.
    ASSERT_EQ(first.functions().size(), 29u);
    EXPECT_EQ(first.functions()[0].declaration, QStringLiteral("function GetServerTime:TDateTime"));
    EXPECT_EQ(first.functions()[28].name, QStringLiteral("ExecSp"));
    int transactionFunctions = 0;
    for (const report::FunctionInfo& f : first.functions())
        transactionFunctions += f.category == QLatin1String("Transaction") ? 1 : 0;
    EXPECT_EQ(transactionFunctions, 4);
    RegisterReportFunctions(first); // once each, however often
    EXPECT_EQ(first.functions().size(), 29u);

    report::ReportBody b;
    b.name = QStringLiteral("second");
    report::PageTemplate p;
    report::Band band;
    band.kind = report::BandKind::Title;
    report::ReportObject o;
    o.name = QStringLiteral("Memo1");
    // The bracketed expression is evaluated when the report is prepared, so the prepared object
    // holds the barcode digits and not this text.
    o.text = QStringLiteral("[MakeBarcode('48', '5551987', 12, True)]");
    band.objects.push_back(o);
    p.bands.push_back(band);
    b.pages.push_back(p);
    report::Report second;
    second.setBody(b);
    // Registers the functions for the second report too, which makes it the remembered one in
    // place of the first.
    PrepareMainReport(second);
    ASSERT_TRUE(second.prepare(true));
    EXPECT_EQ(RememberedReport(), &second);
    // GetObjects asked from the first report answers with the report registered last.
    first.setFunctionHook(ReportFunctionHook());
    const QVariantList objects = call("GetObjects").toList();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].toMap().value(QStringLiteral("Name")).toString(), QStringLiteral("Memo1"));
    EXPECT_EQ(objects[0].toMap().value(QStringLiteral("Text")).toString(), QStringLiteral("4800055519870"));
    // The first report was given no body, so an answer here can only come from the second.
    // Indexing starts at zero, and the fields of an object are reached with a dot.
    EXPECT_EQ(first.evaluate(QStringLiteral("GetObjects[0].Text")).toString(), QStringLiteral("4800055519870"));
    EXPECT_EQ(first.evaluate(QStringLiteral("GetObjects.Count")).toLongLong(), 1);
}

TEST_F(ReportFunctions, TransactionFunctionsActOnTheMainDefaultTransaction)
{
    // Creating the transaction does not start it, which is why ActiveTr is false at first.
    fbsql::Transaction work(conn, fbsql::TransactionSet::Write);
    {
        // Makes this transaction the default until the end of the block. The script functions then
        // act on it, and the check after the block confirms that the link is back on its own
        // transaction.
        MainDefaultTransaction asDefault(&work);
        EXPECT_FALSE(call("ActiveTr").toBool());
        call("StartTr");
        EXPECT_TRUE(work.isActive());
        EXPECT_TRUE(call("ActiveTr").toBool());
        DBExecValue(conn, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (9, 'tr')"), {}, &work);
        call("RollbackTr");
        EXPECT_FALSE(work.isActive());
        call("RollbackTr"); // not active: nothing happens
        call("StartTr");
        DBExecValue(conn, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (10, 'tr')"), {}, &work);
        call("CommitTr");
        EXPECT_FALSE(work.isActive());
    }
    EXPECT_TRUE(MainReportLink().usesOwnTransaction());
    // Row 9 went with the rollback and row 10 was committed, so the list holds 10 alone.
    EXPECT_EQ(SqlExecValue(QStringLiteral("select list(ID) from JOR_CHECKS where NUM = 'tr'")).toString(),
              QStringLiteral("10"));
}

TEST_F(ReportFunctions, ExecSpRunsOnlyProceduresOfTheDatabase)
{
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2 where ID = 1"));
    // The name is given in lower case and still found. The result is the language 2 stored above.
    EXPECT_EQ(call("ExecSp", {QStringLiteral("sys_user_lng"), QVariantList{whole(77)}}).toInt(), 2);
    report::Report rep;
    PrepareMainReport(rep);
    // The same call from a script, where square brackets form the list of procedure arguments.
    EXPECT_EQ(rep.evaluate(QStringLiteral("ExecSp('SYS_USER_LNG', [77])")).toInt(), 2);
    // An unknown name, a name followed by more SQL and a quoted name must all be refused with a
    // script error, even though the last two contain the name of an existing procedure.
    for (const char* bad : {"NO_SUCH_PROC", "SYS_USER_LNG(1); drop table X", "\"SYS_USER_LNG\""})
        EXPECT_THROW(call("ExecSp", {QString::fromLatin1(bad), QVariantList{whole(1)}}), report::ScriptError) << bad;
}

TEST_F(ReportFunctions, RegistryFunctionsUseTheProgramsSettings)
{
    QTemporaryDir dir;
    // Sends the settings files to a temporary folder, so the test does not touch the user's own.
    // setPath() acts on the whole process, for settings objects created after it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(
        call("GetRegKey", {whole(1), QStringLiteral("Software\\Tarvik\\Reports"), QStringLiteral("Last")}).toString(),
        QString());
    call("SetRegKey",
         {whole(1), QStringLiteral("Software\\Tarvik\\Reports"), QStringLiteral("Last"), QStringLiteral("Z")});
    // Written with backslashes and read with slashes, so both must lead to the same key. The next
    // line reads under a different first argument and must not see the value.
    EXPECT_EQ(RegistryRead(1, QStringLiteral("Software/Tarvik/Reports"), QStringLiteral("Last")), QStringLiteral("Z"));
    EXPECT_EQ(RegistryRead(2, QStringLiteral("Software/Tarvik/Reports"), QStringLiteral("Last")), QString());
    call("DeleteRegKey", {whole(1), QStringLiteral("Software\\Tarvik\\Reports"), QStringLiteral("Last")});
    EXPECT_EQ(
        call("GetRegKey", {whole(1), QStringLiteral("Software\\Tarvik\\Reports"), QStringLiteral("Last")}).toString(),
        QString());
}

TEST_F(ReportFunctions, GetRecordAsksTheRegisteredPicker)
{
    EXPECT_TRUE(call("GetRecord", {QStringLiteral("DIC_GOODS")}).isNull()); // nothing registered
    QStringList asked;
    // The picker records each request and answers 5 for a node and 6 otherwise, so both the result
    // and the list show which of the two functions asked.
    setRecordPickWindow([&](const QString& table, bool node) {
        asked << table + (node ? QStringLiteral(":node") : QString());
        return QVariant::fromValue<qint64>(node ? 5 : 6);
    });
    EXPECT_EQ(call("GetRecord", {QStringLiteral("DIC_GOODS")}).toLongLong(), 6);
    EXPECT_EQ(call("GetNode", {QStringLiteral("DIC_GOODS")}).toLongLong(), 5);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("DIC_GOODS"), QStringLiteral("DIC_GOODS:node")}));
    // The picker refers to the local list by reference, so it must be removed before the test
    // ends.
    setRecordPickWindow(nullptr);
}
