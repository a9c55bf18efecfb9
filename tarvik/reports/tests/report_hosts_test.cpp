/*
 * Prints reports against a temporary database and judges them by the pages that reach the preview
 * callback. The fixture makes its connection the main one before a test stores report bodies as
 * rows; the tests then print by name, by number or for the workstation, or load and prepare a body
 * themselves. Main connection, session and preview callback are shared outside the fixture, so
 * they are set and cleared around the tests. Where a test hands in its own transaction, the
 * reports may use it as their default only during the run.
 */
#include "common/report/report.h"
#include "common/report/text_export.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

class ReportHosts : public ::testing::Test {
protected:
    // Declared before conn, because conn is built from its parameters and must be destroyed before
    // the database is.
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        CurrentSession().setUserID(1);
    }
    void TearDown() override
    {
        // The callbacks the tests install capture local variables by reference. Those are gone
        // once the test body has returned, so the callback is cleared before anything else here.
        setReportPreviewWindow(nullptr);
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
    }
    void storeReport(qint64 id, const QString& name, const QByteArray& body)
    {
        DBExecValue(conn, QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (:ID, :NAME, :BODY)"),
                    {QVariant::fromValue<qint64>(id), name, body});
    }
};

// A body that asks to be shown again until the user's counter has three marks, and
// inserts a cheque row numbered by its parameters.
const char* const AgainBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="again">
 <variable name="params"/>
 <variable name="show_again">0</variable>
 <dataset name="ins"><sql>insert into JOR_CHECKS (ID, NUM) values (gen_id(GEN_JOR_CHECKS_ID, 1) + 1000, :NUM)</sql>
  <param name="NUM">params</param></dataset>
 <script>
  SetVar('shown', GetVar('shown') + 'x');
  if Length(GetVar('shown')) &lt; 3 then show_again := 1;
 </script>
 <page width="50" height="30"><band kind="title"><text width="30" height="5">[params]</text></band></page>
</report>)";

} // namespace

// The body's counter decides the number of showings: with one mark the length is 1 and it asks
// again, with two it asks again, and with three the test fails, show_again stays 0 and the
// printing ends.
TEST_F(ReportHosts, ReportByNameIsShownAgainWhileItAsksAndRunsInTheGivenTransaction)
{
    storeReport(101, QStringLiteral("Again Report"), AgainBody);
    QStringList shown;
    // Preparing inside the callback is what runs the body and its insert, so three showings write
    // three rows. ASSERT_TRUE leaves only the callback here, not the test.
    setReportPreviewWindow([&](report::Report& rep) {
        ASSERT_TRUE(rep.prepare(true));
        shown << rep.preparedPages()[0].objects[0].lines.value(0);
    });
    fbsql::Transaction work(conn, fbsql::TransactionSet::Write);
    // The name differs in case from the stored one, so the lookup has to ignore case. The
    // apostrophe must reach both the page and the insert unchanged.
    EXPECT_TRUE(PrintReportByName(QStringLiteral("again report"), QStringLiteral("O'Brien"), &work));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("O'Brien"), QStringLiteral("O'Brien"), QStringLiteral("O'Brien")}));
    // The rows the body wrote are the caller's until it decides.
    EXPECT_EQ(
        DBExecValue(conn, QStringLiteral("select count(*) from JOR_CHECKS where NUM = 'O''Brien'"), {}, &work).toInt(),
        3);
    // The three rows vanish with the rollback, which shows that the run neither committed them nor
    // wrote them through a transaction of its own.
    work.rollback();
    EXPECT_EQ(DBExecValue(conn, QStringLiteral("select count(*) from JOR_CHECKS where NUM = 'O''Brien'")).toInt(), 0);
    EXPECT_TRUE(MainReportLink().usesOwnTransaction());

    EXPECT_FALSE(PrintReportByName(QStringLiteral("no such report"), {}));
    storeReport(102, QStringLiteral("Empty"), QByteArray());
    EXPECT_FALSE(PrintReportByName(QStringLiteral("Empty"), {}));

    // RunSubReport goes the same way from inside a script.
    shown.clear();
    // Starts the body's counter anew. With the three marks of the first run still there, the next
    // mark would make the length 4 and the body would be shown once.
    DBExecValue(conn, QStringLiteral("delete from REP_PARAM_HISTORY"));
    QVariant r;
    ASSERT_TRUE(
        CallReportFunction(QStringLiteral("RunSubReport"), {QStringLiteral("AGAIN REPORT"), QStringLiteral("7")}, r));
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.value(0), QStringLiteral("7"));
}

// The translation is entered for language 1 under CHEQUE while the report is stored as Cheque, so
// matching the two has to ignore case.
TEST_F(ReportHosts, TheReportProcedureGivesTheLocalName)
{
    storeReport(5, QStringLiteral("Cheque"), "<report/>");
    DBExecValue(conn, QStringLiteral("insert into LNG_REPORTS (REP_NAME, LNG_ID, REP_LOCAL_NAME, IS_TRANSLATED) "
                                     "values ('CHEQUE', 1, 'Чек', 1)"));
    TParams row;
    ASSERT_EQ(
        DBSelectRow(conn, QStringLiteral("select ID, REP_NAME, REP_BODY from GET_REPORT(null, null, 5)"), {}, row), 1);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Чек"));
    EXPECT_EQ(row[2].toByteArray(), QByteArray("<report/>"));
    // Language 2 has no row in LNG_REPORTS, and the name then falls back to the stored one instead
    // of being null.
    DBExecValue(conn, QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2 where ID = 1"));
    ASSERT_EQ(DBSelectRow(conn, QStringLiteral("select ID, REP_NAME from GET_REPORT(1, 1, 5)"), {}, row), 1);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Cheque")); // no English name
    EXPECT_EQ(DBSelectRow(conn, QStringLiteral("select ID from GET_REPORT(null, null, 6)"), {}, row), 0);
}

// Walks through three states of the folder: no page at all, only error.html, then the report's own
// page. Only the last one makes the answer true.
TEST_F(ReportHosts, HelpPagesComeFromTheProgramFolder)
{
    QTemporaryDir dir;
    InstallReportLayer(dir.path());
    EXPECT_EQ(ReportProgramFolder(), dir.path());
    EXPECT_FALSE(ShowReportHelp(QStringLiteral("Cheque"))); // neither page exists
    QDir(dir.path()).mkpath(QStringLiteral("HELP/Reports"));
    QFile err(dir.filePath(QStringLiteral("HELP/error.html")));
    ASSERT_TRUE(err.open(QIODevice::WriteOnly));
    err.write("<html><title>No help</title><body>No help</body></html>");
    err.close();
    EXPECT_FALSE(ShowReportHelp(QStringLiteral("Cheque")));
    QFile page(dir.filePath(QStringLiteral("HELP/Reports/Cheque.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><title>Cheque help</title><body>How to read the cheque</body></html>");
    page.close();
    EXPECT_TRUE(ShowReportHelp(QStringLiteral("Cheque")));
    // ShowReportHelp answers only true or false, so the window is looked up by its object name.
    // The cast gives null for a widget of another type, which the check after the loop catches.
    QTextBrowser* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fHELP"))
            help = qobject_cast<QTextBrowser*>(w);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Cheque help"));
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("How to read the cheque")));

    report::Report rep;
    rep.setFileName(QStringLiteral("Cheque"));
    RegisterReportFunctions(rep);
    QVariant r;
    ASSERT_TRUE(CallReportFunction(QStringLiteral("getHelp"), {}, r));
    EXPECT_TRUE(r.toBool());
}

// Prints the bodies found in the database under these names, not ones stored by the test. The
// cheque has two lines, 2 x 85.50 = 171 and 1 x 29.25, which add up to the 200.25 expected in
// figures and in words.
TEST_F(ReportHosts, TheDeliveredChequeAndKitchenOrderBodiesPrint)
{
    DBExecValue(
        conn,
        QStringLiteral("insert into DIC_GOODS (ID, NAME) values (9001, 'Борщ український з пампушками та сметаною')"));
    DBExecValue(conn, QStringLiteral("insert into DIC_GOODS (ID, NAME) values (9002, 'Компот')"));
    DBExecValue(conn, QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 1, CURR_ID = 1 where ID = 1"));
    fbsql::Transaction work(conn, fbsql::TransactionSet::Write);
    for (const char* sql : {
             "insert into JOR_CHECKS (ID, NUM) values (300, '17')",
             "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRINT_SUBDIVISION_ID) "
             "values (1, 300, 9001, 2, 85.5, 171, 4)",
             "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (2, 300, 9002, 1, 29.25, 29.25)",
         })
        DBExecValue(conn, QString::fromUtf8(sql), {}, &work);
    // The cheque rows exist only inside work, uncommitted. Making it the default lets the reports'
    // queries see them. Declared after work, so it is destroyed first.
    MainDefaultTransaction asDefault(&work);
    auto body = [&](const char* name) {
        return DBExecValue(conn, QStringLiteral("select BODY from REP_REPORTS where NAME = :N"),
                           {QString::fromUtf8(name)})
            .toByteArray();
    };
    // Supplies the parameters a report asks for: cheque 300 and the given subdivision. Returning
    // false leaves any other name to the report. The inner lambda copies the subdivision, since
    // the outer call has ended by the time the report asks.
    const auto hook = [](qint64 subdivision) {
        return [subdivision](const QString& name, QVariant& v) {
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
                v = QVariant::fromValue<qint64>(300);
            else if (name.compare(QLatin1String("PRINT_SUBDIVISION_ID"), Qt::CaseInsensitive) == 0)
                v = QVariant::fromValue<qint64>(subdivision);
            else
                return false;
            return true;
        };
    };
    report::Report cheque;
    ASSERT_TRUE(cheque.loadFromBytes(body("Чек")));
    PrepareMainReport(cheque);
    cheque.setValueHook(hook(0));
    ASSERT_TRUE(cheque.prepare(true));
    EXPECT_EQ(cheque.numberVariable(QStringLiteral("data_cnt")), 2);
    const QString text = QString::fromUtf8(
        report::exportText(cheque.preparedPages(), report::TextExportOptions::fromBitMask(0, 1.6, 1)));
    EXPECT_TRUE(text.contains(QStringLiteral("ЧЕК № 17"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 x 85.50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("200.25"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Двісті гривень 25 копійок"))) << text.toStdString();

    // A line an earlier order sent to the kitchen: a new kitchen order lists only the new ones.
    DBExecValue(conn,
                QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRINT_SUBDIVISION_ID, "
                               "ORDER_TIME) values (3, 300, 9002, 1, 29.25, 29.25, 4, current_timestamp)"),
                {}, &work);
    for (const auto& [subdivision, lines] : {std::pair<qint64, double>{4, 1}, {0, 1}, {7, 0}}) {
        report::Report kitchen;
        ASSERT_TRUE(kitchen.loadFromBytes(body("Замовлення на кухню")));
        PrepareMainReport(kitchen);
        kitchen.setValueHook(hook(subdivision));
        ASSERT_TRUE(kitchen.prepare(true));
        EXPECT_EQ(kitchen.numberVariable(QStringLiteral("data_cnt")), lines) << subdivision;
    }
    work.rollback();
}

namespace {

// A body that shows its two variables and asks to be shown again every time.
const char* const PairsBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="pairs">
 <variable name="show_again">0</variable>
 <script>show_again := 1;</script>
 <page width="50" height="30"><band kind="title"><text width="40" height="5">[room]-[nights]</text></band></page>
</report>)";

// A body that shows the document it was run for, again until it was shown three times.
const char* const DocumentBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="document">
 <variable name="show_again">0</variable>
 <script>
  SetVar('shown', GetVar('shown') + 'x');
  if Length(GetVar('shown')) &lt; 3 then show_again := 1;
 </script>
 <page width="50" height="30"><band kind="title"><text width="30" height="5">[id]</text></band></page>
</report>)";

} // namespace

// PairsBody asks for another showing every time, so a single entry in shown proves that this way
// of printing does not follow show_again.
TEST_F(ReportHosts, AReportForTheWorkstationSetsOneVariablePerPairAndIsPreviewedOnce)
{
    CurrentSession().setWSID(1);
    storeReport(201, QStringLiteral("Guest card"), PairsBody);
    QStringList shown;
    setReportPreviewWindow([&](report::Report& rep) {
        ASSERT_TRUE(rep.prepare(true));
        shown << rep.preparedPages()[0].objects[0].lines.value(0);
    });
    // Names and values by position; a value without a name is left out.
    EXPECT_TRUE(PrintReportForWorkstation({QStringLiteral("room"), QStringLiteral("nights")},
                                          {QStringLiteral("214"), 3, QStringLiteral("extra")}, nullptr, {}, 201));
    EXPECT_EQ(shown, QStringList{QStringLiteral("214-3")});

    // No body: nothing is shown, and the caller's transaction was the default one only
    // for the run.
    shown.clear();
    fbsql::Transaction work(conn, fbsql::TransactionSet::Write);
    EXPECT_FALSE(PrintReportForWorkstation({}, {}, &work, {}, 999));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(MainReportLink().usesOwnTransaction());
    // A printer that is not installed prints nothing and says so through the result.
    EXPECT_FALSE(PrintReportForWorkstation({QStringLiteral("room")}, {QStringLiteral("214")}, &work,
                                           QStringLiteral("no such printer here"), 201));
    // Report 201 was shown above, so the printer name alone causes the refusal, and the preview
    // does not take the printer's place.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(MainReportLink().usesOwnTransaction());
    work.rollback();
    // TearDown resets only the user, so the workstation number is put back here.
    CurrentSession().setWSID(0);
}

// DocumentBody declares no id, so the 4711 on the page has to be supplied by the call. Its counter
// ends the printing after three showings.
TEST_F(ReportHosts, AReportByIdAnswersTheDocumentAndIsShownAgainWhileItAsks)
{
    storeReport(202, QStringLiteral("Cleaning"), DocumentBody);
    QStringList shown;
    setReportPreviewWindow([&](report::Report& rep) {
        ASSERT_TRUE(rep.prepare(true));
        shown << rep.preparedPages()[0].objects[0].lines.value(0);
    });
    fbsql::Transaction work(conn, fbsql::TransactionSet::Write);
    EXPECT_TRUE(PrintReportByID(QVariant::fromValue<qint64>(4711), &work, 202));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("4711"), QStringLiteral("4711"), QStringLiteral("4711")}));
    EXPECT_TRUE(MainReportLink().usesOwnTransaction());

    shown.clear();
    EXPECT_FALSE(PrintReportByID(QVariant::fromValue<qint64>(4711), &work, 203));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(MainReportLink().usesOwnTransaction());
    work.rollback();
}
