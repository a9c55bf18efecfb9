// The job scheduler and the contact chronicle as the administrator of the demo database
// opens them from the main menu and works in them with the mouse.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/crm/contact_chronicle.h"
#include "tarvik/crm/contact_editor.h"
#include "tarvik/crm/crm_journals.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/crm/job_editor.h"
#include "tarvik/crm/job_scheduler.h"
#include "tarvik/crm/task_links.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWheelEvent>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::shot;

namespace {

// Works the job scheduler, the contact chronicle and their two journals with synthetic mouse,
// wheel and menu events, then checks the rows they left in the database. Test data goes in through
// sql before the program starts; the step given to atBackOffice runs inside runAs or run and
// stores what it sees in a local struct; the expectations follow after the program has ended.
// Dialogs block the call that opens them, so a ModalScript with the answers is prepared before
// each triggering click. Within a step the order matters, because later actions work on jobs,
// selections and filters left by earlier ones.
constexpr qlonglong kManager = 7600;  // the administrator's employee in the demo

class CrmWindows : public ProgramFixture {
protected:
    // Reads the first column of the result as a number; an empty result gives 0 through
    // QList::value. The explicit this-> is needed because the parameter sql hides the inherited
    // method of the same name.
    qlonglong count(const QString& sql, const QVariantList& params = {}) { return this->sql(sql, params).value(0).toLongLong(); }
};

// Cells from..to of the grid's row chosen by dragging, then the background menu's entry.
void selectCells(TimeGrid* g, qlonglong resource, const QDateTime& from, const QDateTime& to)
{
    // Both end cells belong to the selection. With 30-minute slots, dragging from the 16:00 cell
    // to the 16:30 cell therefore chooses 16:00 to 17:00.
    const QPoint a = g->cellRect(resource, from).center();
    const QPoint b = g->cellRect(resource, to).center();
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, a);
    // A short move comes before the jump to the last cell, so the grid receives two moves between
    // press and release, as in a real drag.
    QTest::mouseMove(g, a + QPoint(6, 0));
    QTest::mouseMove(g, b);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, b);
}

void menuEntry(TimeGrid* g, QMenu* menu, QAction* entry, const QPoint& at)
{
    // The context menu event is sent directly, with the position in both widget and screen
    // coordinates, and is handled before sendEvent returns. The wait that follows lets the menu
    // appear.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
    QApplication::sendEvent(g, &e);
    QTest::qWait(30);
    // This ASSERT leaves only the helper. The caller goes on, and its own check that the dialog
    // script is done reports the missing dialog.
    ASSERT_TRUE(menu->isVisible());
    // The entry must belong to this menu, since actionGeometry is measured in the menu's own
    // coordinates. The click may open a modal dialog and return only after it closes, so callers
    // set up their answers first.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
}

void wheel(QWidget* w, int delta, Qt::KeyboardModifiers mods = Qt::ShiftModifier)
{
    // The event is aimed at the middle of the widget. A delta of 120 is one notch of an ordinary
    // wheel, positive when turned away from the user, and Shift is held unless the caller passes
    // other modifiers.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void clickButton(QWidget* w, const char* name)
{
    // The button is looked up by object name among all descendants, so it may sit inside nested
    // panels. The name is printed when it isn't found.
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// One session creates jobs, links them, starts them, moves one and filters the grid. The database
// checks afterwards see the sum of all these actions, so a new action in the middle can change the
// counts expected at the end.
TEST_F(CrmWindows, TheAdministratorDrawsTwoLinkedJobsAndWorksOnThem)
{
    // The demo's first job must be finished before the second starts.
    sql(QStringLiteral("update JOR_JOB_SCHEDULER_LINKS set RELATION_ID = 0 where EVENT_ID = 9134 and LINK_ID = 9135"));
    // A finished job the first demo job points to, left out once only unfinished jobs show.
    constexpr qlonglong kDone = 913901;
    sql(QStringLiteral("insert into JOR_JOB_SCHEDULER (ID, GRP_ID, CREATER_ID, CAPTION, START_, FINISH, TASK_COMPLETE) values "
                       "(:ID, 0, 7600, 'Готова', dateadd(-10 day to current_timestamp), dateadd(-9 day to current_timestamp), 100)"),
        {kDone});
    sql(QStringLiteral("insert into JOR_JOB_SCHEDULER_LINKS (EVENT_ID, LINK_ID, RELATION_ID) values (9134, :ID, 0)"), {kDone});
    // The start is read before the program runs because the step moves this job. The final check
    // compares the stored start with this value plus two days.
    const QDateTime demoStart = sql(QStringLiteral("select START_ from JOR_JOB_SCHEDULER where ID = 9134")).value(0).toDateTime();
    // The count is taken after the finished job has been inserted, so the later difference of 2
    // covers just the two jobs saved through the editor.
    const qlonglong jobsBefore = count(QStringLiteral("select count(*) from JOR_JOB_SCHEDULER"));
    // The flags start at the value their check rejects: doneShown is true and must become false,
    // demoLinkDrawn is false and must become true. A step that ends early can't pass them by
    // accident.
    struct {
        QString title, hint, cancelledTitle;
        QStringList demoJobs, executorsOffered, warnings, confirms, factCaptions;
        qlonglong first = 0, second = 0, discarded = 0;
        int widthBefore = 0, widthUp = 0, widthDown = 0, widthZero = 0;
        QString filterAll, filterTwo;
        bool demoLinkDrawn = false, doneShown = true;
        QStringList moveQuestions;
        qlonglong linksAfterFirstMove = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acJOR_JOB_SCHEDULER"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_JOB_SCHEDULER*>();
        ASSERT_TRUE(f);
        seen.title = f->windowTitle();
        TimeGrid* g = f->Scheduler;
        for (const TimeGridItem& it : g->items())
            seen.demoJobs << it.caption;
        // The item may be absent, in which case the hint stays empty and the link flag false, and
        // the checks after the run report it.
        if (const TimeGridItem* it = g->item(9134)) {
            seen.hint = g->hintText(*it);
            seen.demoLinkDrawn = !f->TaskLinks(9134).empty();
        }
        shot(m, QStringLiteral("job_scheduler_demo.png"));

        // Shift + wheel widens and narrows the days; a zero turn changes nothing.
        seen.widthBefore = g->columnWidth();
        wheel(g, 120);
        seen.widthUp = g->columnWidth();
        wheel(g, -120);
        wheel(g, -120);
        seen.widthDown = g->columnWidth();
        wheel(g, 0);
        seen.widthZero = g->columnWidth();
        // The last turn restores the starting width. With a starting width of w the turns give w +
        // 5, w, w - 5, w - 5 for the zero turn, and w again.
        wheel(g, 120);

        // Two new jobs from cells chosen with the mouse.
        const QDate d = QDate::currentDate();
        // Selects the noon cells of two neighbouring days, opens the editor from the background
        // menu and returns the new job's id, or 0 if the editor step did not get that far. The
        // calls use days 5, 8 and 11, so the selections 5 to 6, 8 to 9 and 11 to 12 don't overlap
        // and each job has its own place to click.
        auto addJob = [&](int fromDay, const QString& caption, bool ok) {
            selectCells(g, kManager, QDateTime(d.addDays(fromDay), QTime(12, 0)), QDateTime(d.addDays(fromDay + 1), QTime(12, 0)));
            ModalScript editor;
            qlonglong id = 0;
            editor.then([&](QWidget* w) {
                auto* ed = qobject_cast<TfJOR_JOB_SCHEDULER_EDITOR*>(w);
                ASSERT_TRUE(ed);
                // The id is already assigned while the editor is open. It is noted before the
                // button is pressed, so that the cancelled job can be looked up later too.
                id = ed->Event_ID;
                for (int i = 0; i < ed->edEMPLOYEES_NTR->count(); ++i)
                    seen.executorsOffered << ed->edEMPLOYEES_NTR->itemText(i);
                ed->edCAPTION->insert(caption);
                // Each entry is set explicitly, on or off, so exactly employees 2 and 7600 end up
                // checked whatever the editor had preselected.
                for (int i = 0; i < ed->edEMPLOYEES_NTR->count(); ++i)
                    ed->edEMPLOYEES_NTR->SetCheck(i, ed->edEMPLOYEES_NTR->GetValue(i).toLongLong() == kManager ||
                                                         ed->edEMPLOYEES_NTR->GetValue(i).toLongLong() == 2);
                if (ok)
                    shot(ed, QStringLiteral("job_editor_new.png"));
                else
                    seen.cancelledTitle = ed->windowTitle();
                clickButton(ed, ok ? "btOk" : "btCancel");
            });
            // The right click lands on the first selected cell, inside the range just dragged.
            menuEntry(g, f->pmBackground, f->acAddJob, g->cellRect(kManager, QDateTime(d.addDays(fromDay), QTime(12, 0))).center());
            EXPECT_TRUE(editor.done());
            return id;
        };
        seen.first = addJob(5, QStringLiteral("Закупівля"), true);
        seen.second = addJob(8, QStringLiteral("Доставка"), true);
        seen.discarded = addJob(11, QStringLiteral("Зайва"), false);

        // A link from the first new job to the second, drawn with Ctrl held.
        const QPoint from = g->itemRect(seen.first).center();
        const QPoint to = g->itemRect(seen.second).center();
        // Without Ctrl the same drag from an item moves the job, as further below. The modifier is
        // given on both press and release.
        QTest::mousePress(g, Qt::LeftButton, Qt::ControlModifier, from);
        QTest::mouseMove(g, (from + to) / 2);
        QTest::mouseMove(g, to);
        QTest::mouseRelease(g, Qt::LeftButton, Qt::ControlModifier, to);
        shot(m, QStringLiteral("job_scheduler_linked.png"));

        // Starting: the demo's second job waits for the first; the first starts; starting
        // the new one closes the first with a message.
        ModalScript answers;
        // The message has a single step: its text is kept and Return dismisses it. The text is
        // compared after the run.
        answers.then([&](QWidget* w) {
            seen.warnings << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        menuEntry(g, f->pmEvent, f->acStartJob, g->itemRect(9135).center());
        EXPECT_TRUE(answers.done());
        // No dialog script is set up here, because the manager has no other job running at this
        // point and the start is expected to ask nothing.
        menuEntry(g, f->pmEvent, f->acStartJob, g->itemRect(9134).center());
        // The action still has the visibility it got when the menu opened on a job that was not
        // yet running. The menu opened on a running job further below shows it.
        EXPECT_FALSE(f->acFinishJob->isVisible());
        ModalScript second;
        // Two dialogs follow one another and the steps must be added in that order: first the
        // question whether to finish the running job, then the editor that takes the message for
        // its closing fact.
        second.then([&](QWidget* w) {
            seen.confirms << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            clickButton(w, "Yes");
        });
        second.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_JOB_CHRONICS_EDITOR*>(w);
            ASSERT_TRUE(ed);
            seen.factCaptions << ed->windowTitle();
            ed->edMESSAGE_->insertPlainText(QStringLiteral("Полічено"));
            clickButton(ed, "btOk");
        });
        menuEntry(g, f->pmEvent, f->acStartJob, g->itemRect(seen.first).center());
        EXPECT_TRUE(second.done());
        // The running job offers finishing instead of starting.
        {
            // The menu is opened by hand here instead of through menuEntry, since that helper
            // would click an entry, and this block only looks at which ones are offered.
            const QPoint at = g->itemRect(seen.first).center();
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
            QApplication::sendEvent(g, &e);
            QTest::qWait(30);
            EXPECT_TRUE(f->pmEvent->isVisible());
            EXPECT_TRUE(f->acFinishJob->isVisible());
            EXPECT_FALSE(f->acStartJob->isVisible());
            shot(f->pmEvent, QStringLiteral("job_scheduler_event_menu.png"));
            // The popup is closed before the next mouse action so that it isn't still open when
            // the check box is clicked.
            f->pmEvent->close();
        }

        // Only unfinished jobs; the first demo job moved a day on twice, each time asked.
        QTest::mouseClick(f->chkShowNotComplete, Qt::LeftButton);
        // The finished job should be gone from the grid while its link row stays in the database.
        // The moves below rely on this state to show that saving a job keeps links to jobs not
        // displayed.
        seen.doneShown = g->item(kDone) != nullptr;
        for (int i = 0; i < 2; ++i) {
            ModalScript ask;
            ask.then([&](QWidget* w) {
                seen.moveQuestions << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
                clickButton(w, "Yes");
            });
            // The position is read again in each round because the first move has shifted the item
            // by one column.
            const QPoint at = g->itemRect(9134).center();
            // One column is one day, and the vertical position is unchanged, so the job keeps its
            // row and only its dates move.
            const QPoint to = at + QPoint(g->columnWidth(), 0);
            QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseMove(g, at + QPoint(6, 0));
            QTest::mouseMove(g, to);
            QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, to);
            EXPECT_TRUE(ask.done());
            if (i == 0)
                seen.linksAfterFirstMove = count(QStringLiteral("select count(*) from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = "
                                                                "9134 and (LINK_ID = 9135 and RELATION_ID = 3 or LINK_ID = :D)"),
                                                 {kDone});
        }

        // The employee filter: "all" sends nothing, two employees their ids.
        TUComboCheckListBox* filter = f->cbEmployeesFilter_NTR;
        // Everything is checked, the "all" entry included. Leaving the filter must then clear the
        // single employees, as entry 1 shows, and produce an empty filter.
        filter->SetCheck(0, true);
        for (int i = 1; i < filter->count(); ++i)
            filter->SetCheck(i, true);
        f->cbEmployeesFilterExit();
        seen.filterAll = f->FILTER_;
        EXPECT_FALSE(filter->IsChecked(1));
        QStringList two;
        // The "all" entry has to be cleared first, or it would override the single employees. The
        // loop then checks the first two and records their ids in list order.
        filter->SetCheck(0, false);
        for (int i = 1; i < filter->count() && two.size() < 2; ++i) {
            filter->SetCheck(i, true);
            two << QString::number(filter->GetValue(i).toLongLong());
        }
        f->cbEmployeesFilterExit();
        seen.filterTwo = f->FILTER_;
        // The filter text must be the plain ids joined by a comma without a space, in the order of
        // the list.
        EXPECT_EQ(seen.filterTwo, two.join(QLatin1Char(',')));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin"), {QStringLiteral("-kelvo")}), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("Планувальник робіт"));
    EXPECT_TRUE(seen.demoJobs.contains(QStringLiteral("Інвентаризація складу")));
    EXPECT_TRUE(seen.demoLinkDrawn);
    EXPECT_EQ(seen.hint, QStringLiteral("<b>Автор</b>: Менеджер Коваленко<p><b>Робота</b>: \"Інвентаризація "
                                        "складу\"<p><b>Виконано</b>: 40%"));
    EXPECT_EQ(seen.widthUp, seen.widthBefore + 5);
    EXPECT_EQ(seen.widthDown, seen.widthBefore - 5);
    EXPECT_EQ(seen.widthZero, seen.widthDown);
    // The executors offered are those the session's employee may see, he among them.
    EXPECT_TRUE(seen.executorsOffered.contains(QStringLiteral("Менеджер Коваленко")));

    // Two new jobs of the manager in the first folder, their executors written whole.
    ASSERT_GT(seen.first, 0);
    ASSERT_GT(seen.second, 0);
    // QVariant compares integers by value across types, so the plain 0 matches a folder id of
    // another integer width.
    EXPECT_EQ(sql(QStringLiteral("select CAPTION, CREATER_ID, GRP_ID from JOR_JOB_SCHEDULER where ID = :ID"), {seen.first}),
              (QVariantList{QStringLiteral("Закупівля"), kManager, 0}));
    // The first count shows that both chosen employees are stored, the second that nobody else is.
    // Either one alone would let a wrong set through.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_EMPLOYEE where EVENT_ID = :ID and EMPLOYEE_ID in (2, 7600)"),
                    {seen.second}),
              2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_EMPLOYEE where EVENT_ID = :ID"), {seen.second}), 2);
    // The cancelled job left nothing.
    ASSERT_GT(seen.discarded, 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_SCHEDULER where ID = :ID"), {seen.discarded}), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_SCHEDULER")), jobsBefore + 2);

    // The drawn link: one start-to-finish row and the record rebuilt from it.
    EXPECT_EQ(sql(QStringLiteral("select LINK_ID, RELATION_ID from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = :ID"), {seen.first}),
              (QVariantList{seen.second, 3}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = :ID"), {seen.first}), 1);
    // The job keeps its links twice, as rows and as an encoded field in its own record, and the
    // two must agree: one link to the second job with relation 3.
    EXPECT_EQ(sql(QStringLiteral("select TASK_LINKS from JOR_JOB_SCHEDULER where ID = :ID"), {seen.first}).value(0).toByteArray(),
              EncodeTaskLinks({{seen.second, 3}}));

    // Facts: the blocked job has none, the demo's first was closed with its message, the
    // new job runs.
    EXPECT_EQ(seen.warnings, QStringList{QStringLiteral("Роботу не можна почати: попередню роботу не завершено")});
    EXPECT_EQ(seen.confirms,
              QStringList{QStringLiteral("Ви працюєте над роботою \"Інвентаризація складу\". Завершити її та почати нову?")});
    EXPECT_EQ(seen.factCaptions, QStringList{QStringLiteral("Виконано:")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_CHRONICS_FACT where EVENT_ID = 9135")), 0);
    // The finish time depends on when the test runs, so it is reduced to a flag: 1 for a closed
    // fact, 0 for one still open.
    EXPECT_EQ(sql(QStringLiteral("select MESSAGE_, iif(FINISH is null, 0, 1) from JOR_JOB_CHRONICS_FACT where EVENT_ID = 9134 "
                                 "and EMPLOYEE_ID = :E"),
                  {kManager}),
              (QVariantList{QStringLiteral("Полічено"), 1}));
    // An open fact, one without a finish time, is what marks the job as running for this employee.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_CHRONICS_FACT where EVENT_ID = :ID and EMPLOYEE_ID = :E "
                                   "and FINISH is null"),
                    {seen.first, kManager}),
              1);
    EXPECT_EQ(seen.filterAll, QString());

    // The moves were asked and stood; the first brought the demo link to the relation the job
    // carries and changed nothing else, the link to the finished job left out stays.
    EXPECT_FALSE(seen.doneShown);
    EXPECT_EQ(seen.moveQuestions, (QStringList{QStringLiteral("Перенести роботу?"), QStringLiteral("Перенести роботу?")}));
    EXPECT_EQ(sql(QStringLiteral("select START_ from JOR_JOB_SCHEDULER where ID = 9134")).value(0).toDateTime(),
              demoStart.addDays(2));
    EXPECT_EQ(seen.linksAfterFirstMove, 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = 9134 and LINK_ID = :D"), {kDone}),
              1);
    // The encoded field lists the hidden finished job as well. The link to 9135 went from relation
    // 0 to 3, while the one to the finished job keeps the 0 it was inserted with.
    EXPECT_EQ(sql(QStringLiteral("select TASK_LINKS from JOR_JOB_SCHEDULER where ID = 9134")).value(0).toByteArray(),
              EncodeTaskLinks({{9135, 3}, {kDone, 0}}));
}

// The new contact and its follow-up are both created by one pass through the editor, and the
// database is checked for the pair. The invalid attempt comes first in the same dialog, so it also
// shows that a refused OK loses nothing needed for the second try.
TEST_F(CrmWindows, TheAdministratorPlansAFollowUpOfANewContact)
{
    // nextOnSpaces starts true and nextOnText false, the opposite of what is expected, so both
    // fail if the editor step is not reached.
    struct {
        QString title, idsAtStart, idsAll;
        bool filterShown = false;
        QStringList filterItems, warnings, demoContacts;
        int listRows = 0;
        QList<int> slotSteps;
        bool nextOnSpaces = true, nextOnText = false, openAfterWarning = false;
    } seen;
    // The day is taken once and used for the clicks and for the queries after the run, so both
    // speak of the same date.
    const QDate today = QDate::currentDate();
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acJOR_ORG_CHRONICS_SCHEDULER"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_ORG_CHRONICS_SCHEDULER*>();
        ASSERT_TRUE(f);
        seen.title = f->windowTitle();
        seen.filterShown = f->ccEmployees_ntr->isVisible();
        // Checked entries get a plus sign appended, which lets a single list of strings carry both
        // the names and the check marks.
        for (int i = 0; i < f->ccEmployees_ntr->count(); ++i)
            seen.filterItems << f->ccEmployees_ntr->itemText(i) + (f->ccEmployees_ntr->IsChecked(i) ? QStringLiteral("+") : QString());
        seen.idsAtStart = f->EmployeeIDS;
        for (const TimeGridItem& it : f->Scheduler->items())
            seen.demoContacts << it.caption;
        seen.listRows = f->frMaster->rowCount();
        shot(m, QStringLiteral("contact_chronicle_demo.png"));

        // Shift + wheel: down coarser, up finer, along 5, 6, 10, 15, 30, 60.
        TimeGrid* g = f->Scheduler;
        seen.slotSteps << g->slotMinutes();
        // Starting from 30 the turns give 60, 60, 30, 15, 10, 6, 5, 5 and 5. The repeated 60 and 5
        // show that the scale stops at its ends, and the closing zero turn changes nothing.
        for (int d : {-120, -120, 120, 120, 120, 120, 120, 120, 0}) {
            wheel(g, d);
            seen.slotSteps << g->slotMinutes();
        }
        // The wheel left the slots at 5 minutes, where the 16:30 cell would end at 16:35.
        // Half-hour slots make the selection below end at 17:00, and going to today brings its
        // cells into view.
        g->setSlotMinutes(30);
        g->goToDate(today);

        // A new contact from 16:00 to 17:00 chosen with the mouse.
        selectCells(g, kManager, QDateTime(today, QTime(16, 0)), QDateTime(today, QTime(16, 30)));
        ModalScript editor;
        editor.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR*>(w);
            ASSERT_TRUE(ed);
            // Spaces and line breaks alone must count as no message, so the time of the next
            // contact stays disabled.
            ed->edMESSAGE_ID->setPlainText(QStringLiteral("  \n \r\n "));
            seen.nextOnSpaces = ed->edNEXT_TIME->isEnabled();
            // Without an organisation the editor warns and stays open.
            ModalScript warning;
            warning.then([&](QWidget* m) {
                seen.warnings << m->findChild<QLabel*>(QStringLiteral("Message"))->text();
                QTest::keyClick(m, Qt::Key_Return);
            });
            clickButton(ed, "btOk");
            EXPECT_TRUE(warning.done());
            seen.openAfterWarning = ed->isVisible();
            ed->edORG_ID->SetValue(QVariant::fromValue<qlonglong>(4690));
            ed->edCONTACT_ID->SetValue(QVariant::fromValue<qlonglong>(2));
            ed->edMESSAGE_ID->setPlainText(QStringLiteral("Домовились про поставку"));
            seen.nextOnText = ed->edNEXT_TIME->isEnabled();
            // The next time can be set only now that the message has real text. Setting it is what
            // asks for a follow-up when the editor is accepted.
            ed->edNEXT_TIME->setDateTime(QDateTime(today.addDays(1), QTime(11, 0)));
            shot(ed, QStringLiteral("contact_editor_follow_up.png"));
            clickButton(ed, "btOk");
        });
        menuEntry(g, f->pmBackground, f->acAddContact, g->cellRect(kManager, QDateTime(today, QTime(16, 0))).center());
        EXPECT_TRUE(editor.done());
        shot(m, QStringLiteral("contact_chronicle_planned.png"));

        // "All" sends no employee list.
        f->ccEmployees_ntr->SetCheck(0, true);
        // Checking the box from code is followed by a direct call, and EmployeeIDS is read only
        // after it, so the value belongs to the new choice.
        f->GetEmployeeIDS();
        seen.idsAll = f->EmployeeIDS;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin"), {QStringLiteral("-kelvo")}), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("Планувальник контактів"));
    // The administrator holds the filter right: the filter shows, his own contacts checked.
    EXPECT_TRUE(seen.filterShown);
    // Only the first two entries are compared; the rest of the list depends on the employees in
    // the database.
    EXPECT_EQ(seen.filterItems.mid(0, 2), (QStringList{QStringLiteral("Усі контакти"), QStringLiteral("Мої контакти+")}));
    EXPECT_EQ(seen.idsAtStart, QStringLiteral("7600"));
    EXPECT_EQ(seen.idsAll, QString());
    EXPECT_TRUE(seen.demoContacts.contains(QStringLiteral("Постачальник: Касир Петренко")));
    EXPECT_EQ(seen.listRows, 2);
    EXPECT_EQ(seen.slotSteps, (QList<int>{30, 60, 60, 30, 15, 10, 6, 5, 5, 5}));
    EXPECT_FALSE(seen.nextOnSpaces);
    EXPECT_TRUE(seen.nextOnText);
    EXPECT_TRUE(seen.openAfterWarning);
    EXPECT_EQ(seen.warnings, QStringList{QStringLiteral("Оберіть організацію")});
    // The contact is done; its follow-up is open at the planned time with the same hour.
    const QDateTime start(today, QTime(16, 0));
    // The contact is found by employee and start time, as its id was not noted. State 1 is the
    // closed one, and the end lies 3600 seconds after 16:00, at 17:00.
    EXPECT_EQ(sql(QStringLiteral("select ORG_ID, CONTACT_ID, STATE, DATE_TIME_TO, MESSAGE_ from JOR_ORG_CHRONICS where "
                                 "EMPLOYEE_ID = 7600 and DATE_TIME = :D"),
                  {start}),
              (QVariantList{4690, 2, 1, start.addSecs(3600), QStringLiteral("Домовились про поставку")}));
    const QDateTime next(today.addDays(1), QTime(11, 0));
    // The follow-up runs from 11:00 to 12:00 the next day, taking the hour's length from the first
    // contact. It is in state 0 and has no message of its own yet.
    EXPECT_EQ(sql(QStringLiteral("select ORG_ID, CONTACT_ID, STATE, DATE_TIME_TO, PRIORITY_ID, GRP_ID, MESSAGE_ from "
                                 "JOR_ORG_CHRONICS where EMPLOYEE_ID = 7600 and DATE_TIME = :D"),
                  {next}),
              (QVariantList{4690, 2, 0, next.addSecs(3600), 1, 0, QVariant()}));
}

}  // namespace

namespace {

// The rows the list of a journal shows now, by their column.
QVariantList shownColumn(TfJorEx* f, const char* column)
{
    QVariantList values;
    dataset::Query* q = f->frMaster->qr();
    // The column is resolved once by field name, then the rows are read in the order the query
    // holds them. The values come from the data behind the grid, so hidden columns such as the id
    // can be read as well.
    const int c = q->fieldIndex(QLatin1String(column));
    for (int r = 0; r < q->rowCount(); ++r)
        values << q->cellValue(r, c);
    return values;
}

}  // namespace

// The list is read before the filter and again after it. The new job is given the two executors
// the filter asks for and is left unfinished, so it has to remain visible.
TEST_F(CrmWindows, TheJobsJournalAddsJobsInTheJobEditorAndFiltersThemByMarkers)
{
    // New jobs go into a folder below the root.
    constexpr qlonglong kFolder = 913802;
    sql(QStringLiteral("insert into JOR_JOB_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (:ID, 0, 'Поточні роботи')"), {kFolder});
    struct {
        QString title, filter;
        QVariantList demoShown, filteredShown;
        qlonglong added = 0;
        QStringList columns;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acJOR_JOB"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_JOB*>();
        ASSERT_TRUE(f);
        seen.title = f->windowTitle();
        seen.demoShown = shownColumn(f, "ID");
        shot(m, QStringLiteral("jobs_journal.png"));
        // The folder must be selected before the add action, which creates the job in the current
        // one.
        ASSERT_TRUE(f->LocateInTree(QVariant::fromValue<qlonglong>(kFolder)));

        // A new job from the list's add action, in the job editor in grid mode.
        ModalScript editor;
        editor.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_JOB_SCHEDULER_EDITOR*>(w);
            ASSERT_TRUE(ed);
            EXPECT_TRUE(ed->IsGrid);
            seen.added = ed->Event_ID;
            ed->edCAPTION->setText(QStringLiteral("Звірка каси"));
            for (int i = 0; i < ed->edEMPLOYEES_NTR->count(); ++i)
                ed->edEMPLOYEES_NTR->SetCheck(i, ed->edEMPLOYEES_NTR->GetValue(i).toLongLong() == kManager ||
                                                     ed->edEMPLOYEES_NTR->GetValue(i).toLongLong() == 2);
            shot(ed, QStringLiteral("jobs_journal_editor.png"));
            clickButton(ed, "btOk");
        });
        f->frMaster->acAdd->trigger();
        EXPECT_TRUE(editor.done());

        // The filter: two executors and unfinished jobs only.
        ModalScript filter;
        filter.then([&](QWidget* w) {
            auto* fe = qobject_cast<TfJOR_JOB_FILTER_EDITOR*>(w);
            ASSERT_TRUE(fe);
            for (int i = 0; i < fe->tbEXECUTERS_LIST_NTR->count(); ++i)
                fe->tbEXECUTERS_LIST_NTR->SetCheck(i, fe->tbEXECUTERS_LIST_NTR->GetValue(i).toLongLong() == kManager ||
                                                          fe->tbEXECUTERS_LIST_NTR->GetValue(i).toLongLong() == 2);
            fe->tbTASK_COMPLETE->setCurrentIndex(2);
            // The filter text is taken while the dialog is still open; after OK the dialog may no
            // longer exist.
            seen.filter = fe->GetFilter();
            shot(fe, QStringLiteral("jobs_filter.png"));
            clickButton(fe, "btOk");
        });
        f->frMaster->acExcFilter->trigger();
        EXPECT_TRUE(filter.done());
        seen.filteredShown = shownColumn(f, "ID");
        // Names are turned to upper case so that the later checks for captions and keys don't
        // depend on how the grid spells them.
        for (const GridColumn& c : f->frMaster->GridDB()->columns())
            if (c.visible)
                seen.columns << c.fieldName.toUpper();
        shot(m, QStringLiteral("jobs_journal_filtered.png"));
        f->parentWidget()->close();
    });
    QStringList exitQuestion;
    // This run goes through run instead of runAs, and a second step is queued to answer the
    // message at exit with Yes. Without an answer the program would wait in that dialog.
    answerMessage(script, exitQuestion, "Yes");
    // As users run it, without the debug switch: the list shows no keys.
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD), QStringLiteral("-kelvo")}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("Роботи"));
    EXPECT_TRUE(seen.demoShown.contains(QVariant::fromValue<qlonglong>(9134)));
    ASSERT_GT(seen.added, 0);
    EXPECT_EQ(sql(QStringLiteral("select CAPTION, CREATER_ID from JOR_JOB_SCHEDULER where ID = :ID"), {seen.added}),
              (QVariantList{QStringLiteral("Звірка каси"), kManager}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_JOB_EMPLOYEE where EVENT_ID = :ID and EMPLOYEE_ID in (2, 7600)"),
                    {seen.added}),
              2);
    // The markers have a fixed order, completion before employees. Index 2 of the completion box
    // gives the value 1, unfinished jobs only.
    EXPECT_TRUE(seen.filter.startsWith(QStringLiteral("[TASK_COMPLETE = 1] [IDS = "))) << seen.filter.toStdString();
    // Either order of the two ids is accepted, since it follows the order of the employee list.
    EXPECT_TRUE(seen.filter.contains(QStringLiteral("7600,2")) || seen.filter.contains(QStringLiteral("2,7600")))
        << seen.filter.toStdString();
    EXPECT_TRUE(seen.filteredShown.contains(QVariant::fromValue<qlonglong>(seen.added)));
    EXPECT_TRUE(seen.columns.contains(QStringLiteral("CAPTION")));
    for (const char* key : {"ID", "GRP_ID", "ORG_ID", "CREATER_ID", "LABEL_COLOR"})
        EXPECT_FALSE(seen.columns.contains(QLatin1String(key))) << key;
}

// The stored select of the jobs journal reads its markers and nothing else.
TEST_F(CrmWindows, TheJobsListReadsEmployeeListsAsIntegersOnlyAndRefusesOtherText)
{
    constexpr qlonglong kJob = 913801;
    // The job differs from the demo's two in each respect the filters ask about: employee 2
    // created it and it is fully done. It runs today from 3:00 to 4:00.
    sql(QStringLiteral("insert into JOR_JOB_SCHEDULER (ID, GRP_ID, CREATER_ID, CAPTION, START_, FINISH, TASK_COMPLETE, IS_CHECKED) "
                       "values (:ID, 0, 2, 'Чужа', dateadd(3 hour to cast(current_date as timestamp)), "
                       "dateadd(4 hour to cast(current_date as timestamp)), 100, 1)"),
        {kJob});
    // The jobs of the list among the demo's two and this one, in id order.
    auto ids = [&](const QString& filter) {
        return sql(QStringLiteral("select coalesce(sum(iif(R_ID = 9134, 1, 0) + iif(R_ID = 9135, 10, 0) + iif(R_ID = :J, 100, 0)), 0) "
                                  "from Z$JOR_JOB_S(0, :F, :E)"),
                   {kJob, filter, kManager})
            .value(0)
            .toInt();
    };
    EXPECT_EQ(ids(QString()), 111);
    // An empty list of ids means no restriction, the same as no filter at all.
    EXPECT_EQ(ids(QStringLiteral("[IDS = ] ")), 111);
    EXPECT_EQ(ids(QStringLiteral("[IDS = 2] ")), 100);
    EXPECT_EQ(ids(QStringLiteral("[IDS = 7600,2] ")), 111);
    // A list carrying SQL names no employee: nothing comes back.
    EXPECT_EQ(ids(QStringLiteral("[IDS = 2) or (1 = 1] ")), 0);
    // Value 0 selects finished jobs, here just the inserted one at 100 percent; value 1 in the
    // next check selects the unfinished ones.
    EXPECT_EQ(ids(QStringLiteral("[TASK_COMPLETE = 0] ")), 100);
    EXPECT_EQ(ids(QStringLiteral("[TASK_COMPLETE = 1] [IS_CHECKED = 1] ")), 11);
    // A condition in parentheses may follow the markers and narrows the result further: of the
    // manager's two jobs only 9135 has this caption.
    EXPECT_EQ(ids(QStringLiteral("[IDS = 7600] (CAPTION = 'Оновлення меню')")), 10);
    // These must raise an error instead of returning an empty list: a marker value that is more
    // than a number, an unknown marker name, and a condition containing a select.
    for (const char* bad : {"[TASK_COMPLETE = 1 or 1 = 1] ", "[NOSUCH = 1] ", "CAPTION = 'x' or (select 1 from rdb$database) = 1"})
        EXPECT_THROW(ids(QString::fromUtf8(bad)), std::exception) << bad;
}

// The contact added here has the default priority 1, and the filter then asks for priority 0. It
// must therefore be in the list after adding and gone after filtering.
TEST_F(CrmWindows, TheContactsJournalOpensItsContactsInTheContactEditorAndFiltersThem)
{
    constexpr qlonglong kFolder = 913803;
    sql(QStringLiteral("insert into JOR_ORG_CHRONICS_GRP (ID, PARENT_ID, NAME) values (:ID, 0, 'Поточні контакти')"), {kFolder});
    struct {
        QString title, filter;
        QVariantList demoShown, shownAfterAdd, filteredShown;
        qlonglong added = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acJOR_ORG_CHRONICS"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_ORG_CHRONICS*>();
        ASSERT_TRUE(f);
        seen.title = f->windowTitle();
        seen.demoShown = shownColumn(f, "ID");
        shot(m, QStringLiteral("contacts_journal.png"));
        ASSERT_TRUE(f->LocateInTree(QVariant::fromValue<qlonglong>(kFolder)));

        ModalScript editor;
        editor.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR*>(w);
            ASSERT_TRUE(ed);
            EXPECT_TRUE(ed->isGrid);
            // The id exists as soon as the editor opens; it is kept to find the row and, later,
            // its follow-up.
            seen.added = ed->contact_id;
            ed->edORG_ID->SetValue(QVariant::fromValue<qlonglong>(4690));
            ed->edCONTACT_ID->SetValue(QVariant::fromValue<qlonglong>(2));
            ed->edMESSAGE_ID->setPlainText(QStringLiteral("Подзвонити щодо рахунку"));
            ed->edNEXT_TIME->setDateTime(QDateTime(QDate::currentDate().addDays(2), QTime(10, 0)));
            shot(ed, QStringLiteral("contacts_journal_editor.png"));
            clickButton(ed, "btOk");
        });
        f->frMaster->acAdd->trigger();
        EXPECT_TRUE(editor.done());
        // The list is read before the filter is applied. Without this reading, the contact's
        // absence afterwards could also mean that it had not been listed at all.
        seen.shownAfterAdd = shownColumn(f, "ID");

        ModalScript filter;
        filter.then([&](QWidget* w) {
            auto* fe = qobject_cast<TfJOR_ORG_CHRONICS_FILTER_EDITOR*>(w);
            ASSERT_TRUE(fe);
            fe->cbPRIORITY_ID->SetValue(0);
            seen.filter = fe->GetFilter();
            shot(fe, QStringLiteral("contacts_filter.png"));
            clickButton(fe, "btOk");
        });
        f->frMaster->acExcFilter->trigger();
        EXPECT_TRUE(filter.done());
        seen.filteredShown = shownColumn(f, "ID");
    });
    EXPECT_EQ(runAs(QStringLiteral("admin"), {QStringLiteral("-kelvo")}), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("Контакти"));
    EXPECT_TRUE(seen.demoShown.contains(QVariant::fromValue<qlonglong>(9136)));
    ASSERT_GT(seen.added, 0);
    // The journal's defaults (the session's employee, average priority) in the folder chosen;
    // the follow-up planned closed the contact and waits open with the same people.
    EXPECT_EQ(sql(QStringLiteral("select GRP_ID, ORG_ID, CONTACT_ID, EMPLOYEE_ID, STATE, PRIORITY_ID, MESSAGE_ from "
                                 "JOR_ORG_CHRONICS where ID = :ID"),
                  {seen.added}),
              (QVariantList{kFolder, 4690, 2, kManager, 1, 1, QStringLiteral("Подзвонити щодо рахунку")}));
    // The follow-up's id is not known to the test, so it is searched for by a higher id and the
    // planned time. It repeats folder, organisation, contact, employee and priority, but has state
    // 0 and no message.
    EXPECT_EQ(sql(QStringLiteral("select GRP_ID, ORG_ID, CONTACT_ID, EMPLOYEE_ID, STATE, PRIORITY_ID, MESSAGE_ from "
                                 "JOR_ORG_CHRONICS where ID > :ID and DATE_TIME = :NEXT"),
                  {seen.added, QDateTime(QDate::currentDate().addDays(2), QTime(10, 0))}),
              (QVariantList{kFolder, 4690, 2, kManager, 0, 1, QVariant()}));
    EXPECT_TRUE(seen.filter.contains(QStringLiteral("PRIORITY_ID = ")));
    EXPECT_TRUE(seen.shownAfterAdd.contains(QVariant::fromValue<qlonglong>(seen.added)));
    EXPECT_FALSE(seen.filteredShown.contains(QVariant::fromValue<qlonglong>(seen.added)));
}
