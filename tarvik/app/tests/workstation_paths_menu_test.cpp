// The administrator chooses the default folders of the workstation from the service
// menu's workstation options: each journal offers its folders in its own window.
#include "tarvik/app/tests/program_fixture.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/settings/workstation_options.h"

#include <QAction>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives one options window that stays open while two journals open over it in turn, each to have
// a folder selected and accepted. The shared window pointer, set by the first modal handler, lets
// the later steps tell when the options window is on top again. OK is clicked only after both
// picks, and the checks then read the stored options from the database.
class WorkstationPathsMenu : public ProgramFixture {
protected:
    QString stored(const char* option)
    {
        return sql(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = :N"),
                   {QString::fromLatin1(option)})
            .value(0)
            .toString();
    }
};

TEST_F(WorkstationPathsMenu, EachJournalsFolderIsChosenInItsOwnWindow)
{
    // An earlier value, so that the 9970 at the end shows an option replaced and not just one set
    // for the first time.
    wsOption(QStringLiteral("DEF_PATH_TS_EVENT"), QStringLiteral("5600"));
    sql(QStringLiteral("insert into JOR_TS_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (9970, 0, 'Courts')"));
    QStringList pickedIn;
    TfWORKSTATION_OPTIONS* window = nullptr;
    UiScript script;
    // Clicks the picker of the option when the options window is on top again.
    auto pickIn = [&](const char* option) {
        // window is captured by reference because it is still null when pickIn() is called to
        // build the script; the first modal handler fills it before this step can go on. option is
        // copied as a pointer, which holds for the string literals passed in.
        return [&window, option] {
            if (!window || QApplication::activeModalWidget() != window)
                return false;
            auto* edit = window->findChild<TUButtonEdit*>(QStringLiteral("edWOP_") + QLatin1String(option));
            EXPECT_NE(edit, nullptr) << option;
            // The click opens a modal journal whose event loop would hold this step, so it is
            // queued: the step returns true first and the script can move on to the journal's
            // handler.
            if (edit)
                QTimer::singleShot(0, edit, [edit] { QTest::mouseClick(edit->pickButton(), Qt::LeftButton); });
            return true;
        };
    };
    script.then([] { return trigger("acComputerOptions"); });
    script.onModal<TfWORKSTATION_OPTIONS>([&](TfWORKSTATION_OPTIONS* f) {
        // The handler ends without closing the window, which the later steps need open.
        window = f;
        f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsPaths")));
    });
    script.then(pickIn("DEF_PATH_TS_EVENT"));
    script.onModal<TfDicEx>([&](TfDicEx* journal) {
        pickedIn << journal->objectName();
        ASSERT_TRUE(journal->frTree->SelectNode(9970));
        journal->accept();
    });
    script.then(pickIn("DEF_PATH_CHECKS"));
    script.onModal<TfDicEx>([&](TfDicEx* journal) {
        pickedIn << journal->objectName();
        ASSERT_TRUE(journal->frTree->SelectNode(2400));
        journal->accept();
    });
    QString shown;
    script.then([&] {
        if (QApplication::activeModalWidget() != window)
            return false;
        // The chosen folder by its name.
        shown = window->findChild<TUButtonEdit*>(QStringLiteral("edWOP_DEF_PATH_CHECKS"))->Editor()->text();
        window->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/workstation_default_paths.png"));
        auto* box = window->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    });
    atBackOffice(script, [](TfMain*) {});
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(pickedIn, (QStringList{QStringLiteral("fJOR_TS_SCHEDULER"), QStringLiteral("fJOR_CHECKS")}));
    EXPECT_EQ(shown, sql(QStringLiteral("select NAME from JOR_CHECKS_GRP where ID = 2400")).value(0).toString());
    // Without this, two empty strings would pass the comparison above.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(stored("DEF_PATH_CHECKS"), QStringLiteral("2400"));
    EXPECT_EQ(stored("DEF_PATH_TS_EVENT"), QStringLiteral("9970"));
}

} // namespace
