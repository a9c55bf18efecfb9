// The administrator chooses the default folders of the workstation from the service
// menu's workstation options: a journal with a window offers its folders, and one whose
// window is not built yet says so and leaves the stored folder as it was.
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

TEST_F(WorkstationPathsMenu, AJournalsFolderIsChosenInItsWindowAndAJournalWithoutOneKeepsItsStoredFolder)
{
    wsOption(QStringLiteral("DEF_PATH_TS_EVENT"), QStringLiteral("5600"));
    QStringList texts;
    QString pickedIn;
    TfWORKSTATION_OPTIONS* window = nullptr;
    UiScript script;
    script.then([] { return trigger("acComputerOptions"); });
    script.onModal<TfWORKSTATION_OPTIONS>([&](TfWORKSTATION_OPTIONS* f) {
        window = f;
        // The time-slot schedule has no window of its own.
        ASSERT_FALSE(TableFormRegistered(QStringLiteral("JOR_TS_SCHEDULER")));
        f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsPaths")));
        auto* certificates = f->findChild<TUButtonEdit*>(QStringLiteral("edWOP_DEF_PATH_TS_EVENT"));
        ASSERT_NE(certificates, nullptr);
        QTimer::singleShot(0, certificates,
                           [certificates] { QTest::mouseClick(certificates->pickButton(), Qt::LeftButton); });
    });
    answerMessage(script, texts);
    script.then([&] {
        // Back in the window: the cheques journal offers its folders.
        if (QApplication::activeModalWidget() != window)
            return false;
        auto* cheques = window->findChild<TUButtonEdit*>(QStringLiteral("edWOP_DEF_PATH_CHECKS"));
        EXPECT_NE(cheques, nullptr);
        if (cheques)
            QTimer::singleShot(0, cheques, [cheques] { QTest::mouseClick(cheques->pickButton(), Qt::LeftButton); });
        return true;
    });
    script.onModal<TfDicEx>([&](TfDicEx* journal) {
        pickedIn = journal->objectName();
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
    QString expected;
    atBackOffice(script, [&](TfMain*) { expected = msg("journalhasnowindow"); });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(texts.size(), 1);
    // The text of the message key in the administrator's language.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_NE(expected, QStringLiteral("journalhasnowindow"));
    EXPECT_EQ(texts[0], expected);
    EXPECT_EQ(pickedIn, QStringLiteral("fJOR_CHECKS"));
    EXPECT_EQ(shown, sql(QStringLiteral("select NAME from JOR_CHECKS_GRP where ID = 2400")).value(0).toString());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(stored("DEF_PATH_CHECKS"), QStringLiteral("2400"));
    EXPECT_EQ(stored("DEF_PATH_TS_EVENT"), QStringLiteral("5600"));
}

} // namespace
