// Time slots as a new administrator finds them on the demo database: from the main menu
// the planner of the tennis hall, an hour of court 1 chosen with the mouse, the booking
// opened in its editor, paid there at once and kept.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/fitness/ts_scheduler.h"
#include "tarvik/fitness/ts_scheduler_editor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/modal.h"

#include <QLabel>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::shot;
using tarvik::test::UiScript;

namespace {

// Plays two visits to the time slots on the demo database: a booking made with the mouse and paid
// in its editor, and the journal from which a booking is opened and a new one given up.
// openPlanner takes the first visit from the menu action to the planner's MDI child and gives null
// if the action is hidden or disabled or no such window appears. The steps run inside runAs and
// store what they see in a local struct; after the run the tests compare that struct, and the
// tables read through sql, with what is expected.
TfTS_SCHEDULER* openPlanner(TfMain* m)
{
    QAction* a = m->action(QStringLiteral("acTS_SCHEDULER"));
    if (!a || !a->isVisible() || !a->isEnabled())
        return nullptr;
    a->trigger();
    QTest::qWait(30);
    for (QMdiSubWindow* sub : m->mdi->subWindowList())
        if (auto* f = qobject_cast<TfTS_SCHEDULER*>(sub->widget()))
            return f;
    return nullptr;
}

class TimeSlotsMenu : public ProgramFixture {};

TEST_F(TimeSlotsMenu, TheAdministratorBooksACourtForAnHourByMouseAndPaysIt)
{
    // Today at 14:00 is both the cell where the drag starts and the key by which the stored
    // booking is looked up after the run.
    const QDateTime from(QDate::currentDate(), QTime(14, 0));
    // Filled inside the run and compared after it. The -1 values cannot pass for a paid rest of 0
    // or for a read status if the editor is never reached.
    struct {
        bool opened = false;
        QString title, editorTitle, sums;
        QStringList halls;
        double restAfterPay = -1;
        int stateAfterPay = -1;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        TfTS_SCHEDULER* f = openPlanner(m);
        // A failed ASSERT leaves just this lambda, not the test, so the opened flag set next is
        // asserted again after the run before the other fields are looked at.
        ASSERT_TRUE(f);
        seen.opened = true;
        seen.title = f->windowTitle();
        for (TRoomBitBtn* b : f->FBtnList)
            seen.halls << b->text();
        auto* hall = f->findChild<QPushButton*>(QStringLiteral("btRoom9960"));
        ASSERT_TRUE(hall);
        QTest::mouseClick(hall, Qt::LeftButton);
        TimeGrid* g = f->Scheduler;
        // Two half hours of court 1 chosen by dragging over them, then the menu's new booking.
        const QPoint a = g->cellRect(9960, from).center();
        // The cell of 14:30. The drag takes in both half hours, 14:00 to 14:30 and 14:30 to 15:00,
        // hence the stop time of 15:00 checked at the end.
        const QPoint b = g->cellRect(9960, from.addSecs(30 * 60)).center();
        // A cell scrolled out of the grid could not be reached by the mouse, so the end of the
        // drag has to lie in the visible part.
        ASSERT_TRUE(g->rect().contains(b));
        QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(g, b);
        QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, b);
        shot(m, QStringLiteral("time_slots_planner.png"));
        ModalScript modal;
        // Queued before the menu is used, since the editor is modal and the click that opens it
        // does not return until the editor is closed.
        modal.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfTS_SCHEDULER_EDITOR*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            seen.editorTitle = ed->windowTitle();
            seen.sums = ed->lSums_NTR->text();
            shot(ed, QStringLiteral("time_slot_booking_editor.png"));
            ModalScript confirm;
            // The editor is itself a modal window and stays open under the question, so it is
            // passed over; otherwise this step could take it for the confirmation.
            confirm.ignore(w);
            confirm.then([](QWidget* cw) {
                QTest::mouseClick(cw->findChild<QPushButton*>(QStringLiteral("Yes")), Qt::LeftButton);
            });
            QTest::mouseClick(ed->btAutoPay, Qt::LeftButton);
            EXPECT_TRUE(confirm.done());
            // Read after the confirmation has been answered and while the editor is still open, so
            // these are the figures the payment left in the form, not yet those of the database.
            seen.restAfterPay = ed->RestSum();
            seen.stateAfterPay = ed->rgSTATUS->ItemIndex();
            shot(ed, QStringLiteral("time_slot_booking_paid.png"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        // The context menu event is sent by hand at the first chosen cell, with the global
        // position derived from the same point, so the menu opens on the selection.
        QContextMenuEvent e(QContextMenuEvent::Mouse, a, g->mapToGlobal(a));
        QApplication::sendEvent(g, &e);
        ASSERT_TRUE(f->pmContent->isVisible());
        // The entry is clicked at the place the menu gives it, which needs the menu to be laid
        // out; the check for its visibility above comes first for that reason.
        QTest::mouseClick(f->pmContent, Qt::LeftButton, Qt::NoModifier,
                          f->pmContent->actionGeometry(f->acAdd).center());
        EXPECT_TRUE(modal.done());
        ASSERT_TRUE(g->items().size() >= 2);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Часові слоти"));
    EXPECT_TRUE(seen.halls.contains(QStringLiteral("Тенісний зал")));
    EXPECT_EQ(seen.editorTitle, QStringLiteral("Бронювання часу"));
    EXPECT_TRUE(seen.sums.contains(QStringLiteral("200.00"))) << seen.sums.toStdString();
    EXPECT_DOUBLE_EQ(seen.restAfterPay, 0.0);
    EXPECT_EQ(seen.stateAfterPay, tbsReservation);
    const QVariantList booking =
        sql(QStringLiteral("select PLACE_ID, TIME_STOP, STATUS, CHECK_ID from JOR_TS_SCHEDULER "
                           "where ROOM_ID = 9960 and DATE_TIME = :F"),
            {from});
    // The columns of the row come as one list, so four values mean that a booking was found for
    // this room and start.
    ASSERT_EQ(booking.size(), 4);
    EXPECT_EQ(booking[0].toLongLong(), 9960);
    // 3600 seconds from 14:00 is 15:00, the end of the second half hour dragged over.
    EXPECT_EQ(booking[1].toDateTime(), from.addSecs(3600));
    EXPECT_EQ(booking[2].toInt(), tbsReservation);
    // The booking's CHECK_ID leads to its cheque. The document's sum and the total of its cash
    // rows are read together, since paying in full has to bring both to 200.
    const QVariantList paid =
        sql(QStringLiteral("select C.DOC_SUM, (select sum(D.SUM_ROW) from JOR_CASH_DT D where "
                           "D.DOC_TYPE = 0 and D.DOC_ID = C.ID) from JOR_CHECKS C where C.ID = :C"),
            {booking[3]});
    ASSERT_EQ(paid.size(), 2);
    EXPECT_DOUBLE_EQ(paid[0].toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(paid[1].toDouble(), 200.0);
}

} // namespace

namespace {

// The bookings journal lists the demo booking of today and opens it in the booking editor
// with its cheque; a new booking given up in its editor leaves no row.
TEST_F(TimeSlotsMenu, TheJournalOpensTheDemoBookingInItsEditorAndANewOneCancelledLeavesNothing)
{
    struct {
        bool opened = false;
        QString title, sums, surname;
        int rows = -1;
    } seen;
    // Taken before the run, so the final comparison holds whatever number of bookings the demo
    // data has.
    const QVariant before = sql(QStringLiteral("select count(*) from JOR_TS_SCHEDULER")).value(0);
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acJOR_TS_SCHEDULER"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(30);
        TfDicEx* f = tarvik::test::childNamed(m, QStringLiteral("fJOR_TS_SCHEDULER"));
        ASSERT_TRUE(f);
        seen.opened = true;
        seen.title = f->windowTitle();
        dataset::Query* q = f->frMaster->qr();
        ASSERT_TRUE(q && q->isActive());
        q->fetchAll();
        seen.rows = q->rowCount();
        // Puts the journal on the demo booking by its ID; eacEdit below opens the row the query
        // stands on.
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(9962)}));
        shot(m, QStringLiteral("time_slot_journal.png"));
        ModalScript modal;
        modal.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfTS_SCHEDULER_EDITOR*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            seen.sums = ed->lSums_NTR->text();
            seen.surname = ed->edSURNAME->text();
            // Left by Cancel, so looking at the demo booking adds nothing to the count compared at
            // the end.
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
        });
        f->frMaster->ExecuteGridAction(eacEdit);
        EXPECT_TRUE(modal.done());
        // A second script for the second editor, made once the first is done, so that each editor
        // meets its own step.
        ModalScript fresh;
        fresh.then([&](QWidget* w) {
            ASSERT_TRUE(qobject_cast<TfTS_SCHEDULER_EDITOR*>(w));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
        });
        f->frMaster->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(fresh.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Журнал бронювань часу"));
    EXPECT_GE(seen.rows, 1);
    EXPECT_EQ(seen.surname, QStringLiteral("Шевченко"));
    EXPECT_TRUE(seen.sums.contains(QStringLiteral("200.00"))) << seen.sums.toStdString();
    // The count is the same as before the run, so neither the opened booking nor the abandoned new
    // one added a row.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_TS_SCHEDULER")).value(0), before);
}

} // namespace
