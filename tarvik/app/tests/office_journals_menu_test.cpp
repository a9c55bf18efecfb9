// The administrator of the demo opens the cleaning journal and the office journals from the
// menu of the program started for the CRM ("-kelvo"), each on the demo's rows of the day
// in his language, and chooses the cleaning journal's folder in the global and the
// workstation options.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/forms/tests/window_language.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/settings/option_rows.h"
#include "tarvik/settings/workstation_options.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// One test walks through six menu actions inside a single back office callback, gathering titles,
// windows without rows and foreign texts into lists that are checked after the program exits. The
// other test builds a longer script across two options windows, sharing one window pointer that
// each window's handler fills for the steps after it. The folder picking steps are the same for
// both windows, so they are queued by a common helper that takes the picker's name and the folder.
class OfficeJournalsMenu : public ProgramFixture {
protected:
    static void ok(QWidget* w)
    {
        auto* box = w->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    // The picker's catalogue chooses the folder.
    static void pickFolder(UiScript& script, QWidget*& window, const char* picker, qlonglong folder, QString& pickedIn)
    {
        // The window pointer is captured by reference: it is still null while the script is being
        // built and is filled only when the options window opens.
        script.then([&window, picker] {
            // False means the step has not been carried out, as long as the options window is not
            // the one on top.
            if (!window || QApplication::activeModalWidget() != window)
                return false;
            auto* p = window->findChild<TUButtonEdit*>(QLatin1String(picker));
            EXPECT_NE(p, nullptr) << picker;
            if (!p)
                return true;
            EXPECT_TRUE(p->isEnabled()) << picker;
            // Deferred so that this step returns before the catalogue opens; a direct click would
            // stay inside the catalogue's modal loop.
            QTimer::singleShot(0, p, [p] { p->pickButton()->click(); });
            return true;
        });
        script.onModal<TfDicEx>([&pickedIn, folder](TfDicEx* journal) {
            pickedIn = journal->objectName();
            // The folder must be found and selected before accepting, otherwise the catalogue is
            // left without being accepted.
            ASSERT_TRUE(journal->frTree->SelectNode(folder));
            journal->accept();
        });
    }
};

TEST_F(OfficeJournalsMenu, TheAdminOpensEachJournalFromTheMenuOnTheDemosRowsInHisLanguage)
{
    QStringList empty, foreign, titles;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        // The table name gives both names used below: JOR_SLA has the action acJOR_SLA and the
        // window fJOR_SLA.
        for (const char* table : {"JOR_CLEANING", "JOR_TIMESHEET", "JOR_TASK", "JOR_REQUESTS", "JOR_SLA", "DIC_SLA"}) {
            const QString name = QLatin1String(table);
            QAction* a = m->action(QStringLiteral("ac") + name);
            EXPECT_TRUE(a && a->isEnabled() && a->isVisible()) << table;
            // Skips only this journal, so the others are still checked; its title is then missing
            // from the list compared at the end.
            if (!a)
                continue;
            a->trigger();
            QTest::qWait(50);
            TfDicEx* f = childNamed(m, QStringLiteral("f") + name);
            EXPECT_TRUE(f) << table;
            if (!f)
                continue;
            titles << f->windowTitle();
            if (!f->frMaster->hasRows())
                empty << name;
            for (const QString& t : ForeignTexts(f))
                foreign << name + QStringLiteral(": ") + t;
            m->grab().save(dir + QStringLiteral("/f") + name + QStringLiteral("_uk.png"));
            // Closed before the next table, so that each screenshot shows one journal.
            m->CloseAllWindows();
            QTest::qWait(10);
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin"), {QStringLiteral("-kelvo")}), ExitNormal);
    EXPECT_TRUE(script.done());
    // The titles are compared in the order of the table list above, so a new table needs its title
    // at the same place here.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Журнал прибирань"), QStringLiteral("Табель"),
                                   QStringLiteral("Завдання"), QStringLiteral("Заявки на обслуговування"),
                                   QStringLiteral("Журнал SLA"), QStringLiteral("Рівні обслуговування SLA")}));
    EXPECT_TRUE(empty.isEmpty()) << empty.join(u' ').toStdString();
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(u'\n').toStdString();
}

TEST_F(OfficeJournalsMenu, TheCleaningJournalsFolderIsChosenInTheGlobalAndTheWorkstationOptions)
{
    QWidget* window = nullptr;
    QString globalIn, workstationIn, globalShown;
    UiScript script;
    script.then([] { return trigger("acGlobalOptions"); });
    script.onModal<TfGLOBAL_OPTIONS>([&](TfGLOBAL_OPTIONS* g) { window = g; });
    pickFolder(script, window, "CLEANING_GRP_ID", 9670, globalIn);
    script.then([&] {
        // The options window is the active modal one again only after the catalogue has closed,
        // and only then is the picker's text the chosen one.
        if (QApplication::activeModalWidget() != window)
            return false;
        globalShown = window->findChild<TUButtonEdit*>(QStringLiteral("CLEANING_GRP_ID"))->Text();
        ok(window);
        return true;
    });
    script.then([] { return trigger("acComputerOptions"); });
    script.onModal<TfWORKSTATION_OPTIONS>([&](TfWORKSTATION_OPTIONS* f) {
        // Replaces the pointer to the global options window, which was closed by its OK button,
        // before the next picking steps use it.
        window = f;
        f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsPaths")));
    });
    pickFolder(script, window, "edWOP_DEF_PATH_CLEANING", 9670, workstationIn);
    script.then([&] {
        if (QApplication::activeModalWidget() != window)
            return false;
        ok(window);
        return true;
    });
    atBackOffice(script, [](TfMain*) {});
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(globalIn, QStringLiteral("fJOR_CLEANING"));
    EXPECT_EQ(workstationIn, QStringLiteral("fJOR_CLEANING"));
    EXPECT_EQ(globalShown, QStringLiteral("Корпус А"));
    // The same folder is stored in two ways: here as a number in a column of the single options
    // row, below as text in a row found by workstation and parameter name.
    EXPECT_EQ(sql(QStringLiteral("select CLEANING_GRP_ID from CFG_GLOBAL_OPTIONS where ID = 1")).value(0).toLongLong(),
              9670);
    EXPECT_EQ(sql(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = "
                                 "'DEF_PATH_CLEANING'"))
                  .value(0)
                  .toString(),
              QStringLiteral("9670"));
}

} // namespace
