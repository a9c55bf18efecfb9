// The administrator of the demo sets the workstation's idle time-out and the report language
// from the service menu, looks into his user options, logs out and in again: the login
// window speaks the new language (the demo starts in English, he chooses Ukrainian) and the
// program holds the new time-out.
#include "tarvik/app/tests/program_fixture.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/settings/option_rows.h"
#include "tarvik/settings/workstation_options.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The tests put known values in the database, start the program with a queued script that changes
// them through the options windows, and compare what the running program holds with what was
// stored. In the first test the script logs out and in again before the values are read, and a
// second start then goes through the login window itself. The second test takes a snapshot of the
// main window's options before and after the change within one run.
class OptionsRelogin : public ProgramFixture {
protected:
    // Passing false for the second argument presses Cancel, which closes the window without
    // confirming it.
    static void ok(QWidget* w, bool confirm = true)
    {
        auto* box = w->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    // Works with whichever of the two login fields is shown, an editable combo box or a plain
    // edit. Either is emptied or selected first, so that the typed login replaces any text already
    // there.
    static void login(TPasswordDlg* d)
    {
        // The demo workstation offers the logins bound to it; the administrator types his.
        if (d->edLogin2->isVisible()) {
            d->edLogin2->clearEditText();
            QTest::keyClicks(d->edLogin2->lineEdit(), QStringLiteral("admin"));
        } else {
            d->edLogin->setFocus();
            d->edLogin->selectAll();
            QTest::keyClicks(d->edLogin, QStringLiteral("admin"));
        }
        QTest::keyClicks(d->edPassword, QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    }
};

TEST_F(OptionsRelogin, TheIdleTimeOutAndTheReportLanguageSetFromTheMenuAreInEffectAfterLoggingInAgain)
{
    // The starting values differ from those set later (language 2 becomes 1, 300 becomes 120), so
    // an options window that saved nothing would be noticed. They are written before the program
    // starts.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2"));
    wsOption(QStringLiteral("IDLE_TIMEOUT"), QStringLiteral("300"));
    QString loginCaption, loginAgainCaption;
    // Neither -1 is an expected result, so a callback that never ran fails the checks below.
    int idleAfter = -1;
    std::int64_t reportLanguage = -1;
    UiScript script;
    script.then([] { return trigger("acComputerOptions"); });
    script.onModal<TfWORKSTATION_OPTIONS>([](TfWORKSTATION_OPTIONS* f) {
        f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsFront")));
        auto* idle = f->findChild<QSpinBox*>(QStringLiteral("sWOP_IDLE_TIMEOUT"));
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->value(), 300);
        idle->setFocus();
        idle->selectAll();
        // Typed over the selected 300; without the selection the digits would be added to it.
        QTest::keyClicks(idle, QStringLiteral("120"));
        ok(f);
    });
    script.then([] { return trigger("acGlobalOptions"); });
    script.onModal<TfGLOBAL_OPTIONS>([](TfGLOBAL_OPTIONS* g) {
        auto* language = g->findChild<TUComboBoxEx*>(QStringLiteral("REP_LANGUAGE"));
        ASSERT_NE(language, nullptr);
        // The languages by id: Ukrainian first.
        EXPECT_EQ(language->Value().toInt(), 2);
        language->setFocus();
        // Home picks the first entry, whose value is 1, in place of the 2 set at the start.
        QTest::keyClick(language, Qt::Key_Home);
        EXPECT_EQ(language->Value().toInt(), 1);
        ok(g);
    });
    script.then([] { return trigger("acUserOptions"); });
    script.onModal<TfUSER_OPTIONS>([](TfUSER_OPTIONS* u) {
        EXPECT_EQ(u->user_id(), fMain->CurrentUserID());
        // Cancelled, since only the user shown in the window matters here.
        ok(u, false);
    });
    script.then([] { return trigger("acLogout"); });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        // The caption is read before logging in, while the window is still open.
        loginCaption = d->lLogin->text();
        login(d);
    });
    // Queued after the login step, so the values are read in the new session and not in the one
    // that changed them.
    atBackOffice(script, [&](TfMain* m) {
        // What the front windows read for their time-out.
        idleAfter = WsOptionInt(QStringLiteral("IDLE_TIMEOUT"));
        reportLanguage = m->dlg->ReportLngID;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(loginCaption, QString::fromUtf8("Введіть логін:"));
    EXPECT_EQ(idleAfter, 120);
    EXPECT_EQ(reportLanguage, 1);
    EXPECT_EQ(sql(QStringLiteral("select REP_LANGUAGE from CFG_GLOBAL_OPTIONS")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = "
                                 "'IDLE_TIMEOUT'"))
                  .value(0)
                  .toString(),
              QStringLiteral("120"));
    // The next start of the program speaks the new language before anyone logs in.
    UiScript next;
    next.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        loginAgainCaption = d->lLogin->text();
        login(d);
    });
    atBackOffice(next, [](TfMain*) {});
    // Started without naming a user, so the login window appears and the script has to fill it in.
    EXPECT_EQ(run({QStringLiteral("-DEBUG")}), ExitNormal);
    EXPECT_TRUE(next.done());
    EXPECT_EQ(loginAgainCaption, QString::fromUtf8("Введіть логін:"));
}

TEST_F(OptionsRelogin, OurOrganisationAndTheTaxSetInTheGlobalOptionsAreInTheMainWindowsOptionsAfterOk)
{
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set OUR_ORG = 4690, TAX = 0"));
    QString shownOrg;
    QVariantMap before, after;
    UiScript script;
    // Queued ahead of the options window, so the snapshot holds the organisation and tax as set in
    // the database. The script goes on afterwards with the menu.
    atBackOffice(
        script, [&](TfMain*) { before = MainGridFrameSources().globalOptions(); }, false);
    script.then([] { return trigger("acGlobalOptions"); });
    script.onModal<TfGLOBAL_OPTIONS>([&](TfGLOBAL_OPTIONS* g) {
        // Only the tax is edited; the organisation is read to show that the window had loaded it
        // before OK stores the options.
        shownOrg = g->findChild<TUButtonEdit*>(QStringLiteral("OUR_ORG"))->Text();
        auto* tax = g->findChild<QDoubleSpinBox*>(QStringLiteral("TAX"));
        ASSERT_NE(tax, nullptr);
        tax->setFocus();
        tax->selectAll();
        QTest::keyClicks(tax, QStringLiteral("7"));
        ok(g);
    });
    atBackOffice(script, [&](TfMain*) { after = MainGridFrameSources().globalOptions(); });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shownOrg, QString::fromUtf8("Постачальник"));
    // The money documents and price lists read our organisation from the main window's row.
    EXPECT_EQ(before.value(QStringLiteral("OUR_ORG")).toLongLong(), 4690);
    EXPECT_EQ(before.value(QStringLiteral("TAX")).toDouble(), 0.0);
    // The organisation must come through the save unchanged, while the tax goes from 0 to 7.
    EXPECT_EQ(after.value(QStringLiteral("OUR_ORG")).toLongLong(), 4690);
    EXPECT_EQ(after.value(QStringLiteral("TAX")).toDouble(), 7.0);
}

} // namespace
