// The report chooser over the reports of a form, on a database built from db/; windows
// offscreen, the preview and the selection window standing in through their hooks.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front_manager/uPRINT.h"
#include "tarvik/reports/report_hosts.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QTableWidget>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Each test gets its own database, connection and form. The main connection, dialogs and session
// user that SetUp installs are shared by the whole process, so TearDown has to undo them for the
// next test.
class ReportChooser : public ::testing::Test {
protected:
    TempDatabase db;
    // Declared after db, so it is destroyed before the database it is connected to.
    fbsql::Connection conn{db.embeddedParams()};
    TUDBDialogs dlg;
    QWidget form;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
        CurrentSession().setUserID(1);
        // The chooser finds its reports by the form's object name. addReport writes the same text
        // to FORM_NAME, so the two must stay equal.
        form.setObjectName(QStringLiteral("fTEST_FORM"));
    }
    // The hooks capture locals of the test body by reference, so they must not stay installed once
    // the test has ended.
    void TearDown() override
    {
        setReportPreviewWindow({});
        setReportSelectionWindow({});
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().DB = nullptr;
        setMainConnection(nullptr);
    }
    // A report of the form: the demo cheque's body, or an empty one.
    void addReport(qlonglong reportId, const char* name, bool withBody)
    {
        // The new row is a copy of the body of report 1, or null in its place when :B is 0.
        // Without a report 1 the select yields no row and nothing is inserted.
        SqlExecValue(QStringLiteral("insert into REP_REPORTS (ID, NAME, FORM_NAME, BODY) select :ID, :N, 'fTEST_FORM', "
                                    "iif(:B = 1, BODY, null) from REP_REPORTS where ID = 1"),
                     {reportId, QString::fromLatin1(name), withBody ? 1 : 0});
    }
};

TEST_F(ReportChooser, AFormWithoutReportsOpensTheSelectionAtOnce)
{
    QStringList asked;
    setReportSelectionWindow([&](QWidget*, const QString& formName) {
        asked << formName;
        return false;
    });
    TfPRINT chooser(&form);
    chooser.show();
    QApplication::processEvents();
    EXPECT_EQ(asked, QStringList{QStringLiteral("fTEST_FORM")});
    EXPECT_FALSE(chooser.acPreview->isEnabled());
    chooser.reject();
}

TEST_F(ReportChooser, ThePreviewRepeatsWhileTheReportAsksAndOnlyAdministratorsDesign)
{
    addReport(901, "A report", true);
    addReport(902, "B empty", false);
    int shown = 0;
    QVariant idSeen;
    // The hook stands in for the preview window and counts its calls. Calls 1 and 2 set show_again
    // to 1, call 3 leaves it alone, so one trigger must end with shown at 3.
    setReportPreviewWindow([&](report::Report& rep) {
        ++shown;
        rep.prepare(true);
        idSeen = rep.evaluate(QStringLiteral("id"));
        // The report asks to be shown again twice, as a report script may.
        if (shown < 3)
            rep.setVariableValue(QStringLiteral("show_again"), QVariant::fromValue<qint64>(1));
    });
    // The administrator's pass comes last, so the flag stays set for the rest of the test, until
    // TearDown clears it.
    for (const bool admin : {false, true}) {
        CurrentSession().setIsAdmin(admin);
        TfPRINT chooser(&form);
        chooser.show();
        ASSERT_EQ(chooser.reportCount(), 2);
        chooser.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/report_chooser.png"));
        EXPECT_EQ(chooser.acDesign->isEnabled(), admin) << "only an administrator designs";
        EXPECT_TRUE(chooser.acPreview->isEnabled());
        chooser.reject();
    }

    TfPRINT chooser(&form);
    chooser.id = QVariant::fromValue<qlonglong>(5101);
    chooser.show();
    chooser.dbgPrint->setCurrentCell(0, 0);
    chooser.acPreview->trigger();
    EXPECT_EQ(shown, 3) << "shown again while show_again was 1";
    EXPECT_EQ(idSeen.toLongLong(), 5101) << "the id set on the dialog wins";

    // The answer is scripted before the trigger, because the message is modal and holds up the
    // trigger until it is answered.
    ModalScript script;
    script.okMessage();
    chooser.dbgPrint->setCurrentCell(1, 0);
    chooser.acPreview->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("emptyreport")));
    EXPECT_EQ(shown, 3) << "an empty body is not shown";
    chooser.reject();
}

}  // namespace
