// The time-slot planner and its booking editor on a fresh database with the demo halls: the
// tennis hall 9960 (08:00 to 21:00) with courts 9960 and 9961, its service 9962 (an hour of
// a court, 200) and booking 9962 of client 9962 on court 2 from 10:00 to 11:00 today; the
// hall 8041 has no places and no service. Everything is driven by the mouse and keyboard;
// the message dialogs are answered as they come up.
#include "tarvik/fitness/ts_scheduler.h"
#include "tarvik/fitness/ts_scheduler_editor.h"

#include "common/dataset/query.h"
#include "common/fbsql/error.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/ib_error_handler.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tarvik::test {
namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QDateTime today(int h, int m = 0)
{
    return QDateTime(QDate::currentDate(), QTime(h, m));
}

void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(w, from + QPoint(6, 0));
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 5000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void press(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

QString messageOf(QWidget* dialog)
{
    auto* l = dialog->findChild<QLabel*>(QStringLiteral("Message"));
    return l ? l->text() : QString();
}

// A right click at the point, then the action picked from the menu that comes up.
void popupAndPick(TfTS_SCHEDULER* f, QPoint at, QAction* action)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, f->Scheduler->mapToGlobal(at));
    QApplication::sendEvent(f->Scheduler, &e);
    QMenu* menu = nullptr;
    for (QMenu* m : {f->pmContent, f->pmEvent})
        if (m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

// Answers every message dialog that comes up while it lives (Yes where there is one, else
// Enter) and keeps their texts; a dialog is told apart by a mark set on it, not by its
// address, which the next dialog may reuse.
class MessageAnswers {
public:
    MessageAnswers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("tsAnswered").toBool())
                return;
            if (auto* e = qobject_cast<TfErrorMessage*>(w)) {
                w->setProperty("tsAnswered", true);
                auto* l = e->findChild<QLabel*>(QStringLiteral("lErrorMsg"));
                texts << (l ? l->text() : e->windowTitle());
                e->accept();
                return;
            }
            if (!w->findChild<QLabel*>(QStringLiteral("Message")))
                return;
            w->setProperty("tsAnswered", true);
            texts << messageOf(w);
            if (auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes")))
                yes->click();
            else
                QTest::keyClick(w, Qt::Key_Return);
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

class TimeSlots : public DemoFormTest<TfTS_SCHEDULER> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // Database errors reach the windows as the program's hook turns them out.
        installErrorHook();
        setMainWindowPresent(true);
        m_dlg.LngID = 2;
        CurrentSession().setEmployeeID(id(7600));
        setMainDialogs(&m_dlg);
    }
    void TearDown() override
    {
        DemoFormTest::TearDown();
        setMainWindowPresent(false);
        fbsql::setErrorHook(nullptr);
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    TfTS_SCHEDULER* openHall(std::int64_t hall)
    {
        TfTS_SCHEDULER* f = openForm(1366, 740);
        // Half-hour columns narrow enough that the whole day fits.
        f->Scheduler->setColumnWidth(36);
        auto* button = f->findChild<QPushButton*>(QStringLiteral("btRoom%1").arg(hall));
        EXPECT_NE(button, nullptr);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        return f;
    }
    // Presses on the cell of start and releases on the cell of the last half hour.
    void selectCells(TfTS_SCHEDULER* f, std::int64_t row, const QDateTime& from, const QDateTime& lastCell)
    {
        TimeGrid* g = f->Scheduler;
        const QPoint a = g->cellRect(row, from).center();
        const QPoint b = g->cellRect(row, lastCell).center();
        QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(g, b);
        QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, b);
    }
    int bookingsAt(const QDateTime& start) const
    {
        return DBExecValue(*m_other, QStringLiteral("select count(*) from JOR_TS_SCHEDULER where DATE_TIME = ?"),
                           {start})
            .toInt();
    }
};

TEST_F(TimeSlots, TheDayCoversTheHallsWorkingHoursWithItsPlacesAsRows)
{
    TfTS_SCHEDULER* f = openHall(9960);
    TimeGrid* g = f->Scheduler;
    ASSERT_EQ(g->resources().size(), 2);
    EXPECT_EQ(g->resources()[0].name, QStringLiteral("Корт 1"));
    EXPECT_EQ(g->resources()[1].name, QStringLiteral("Корт 2"));
    EXPECT_EQ(g->resources()[1].color, TimeGridColorFromBgr(16764108));
    EXPECT_EQ(g->view(), TimeGridView::Day);
    // The first column is the opening at 08:00; after the last half hour comes the next day's opening.
    const QRect first = g->cellRect(9960, today(8));
    EXPECT_EQ(g->hitTest(first.center()).time, today(8));
    EXPECT_EQ(g->hitTest(first.center() - QPoint(first.width(), 0)).kind, TimeGridHit::ResourceHeader);
    EXPECT_EQ(g->nextColumn(today(20, 30)), QDateTime(QDate::currentDate().addDays(1), QTime(8, 0)));
    // The demo booking stands on court 2, drawn with the picture of its state.
    const TimeGridItem* booking = g->item(9962);
    ASSERT_NE(booking, nullptr);
    EXPECT_EQ(booking->resourceId, 9961);
    EXPECT_EQ(booking->start, today(10));
    EXPECT_EQ(booking->images, QVector<int>{0});
    EXPECT_TRUE(g->itemRect(9962).intersects(g->cellRect(9961, today(10, 30))));
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/time_slots.png")));
}

TEST_F(TimeSlots, ADropOffTheRowsIsRefusedSilentlyAndADropOnAPlaceIsAskedAndSaved)
{
    TfTS_SCHEDULER* f = openHall(9960);
    TimeGrid* g = f->Scheduler;
    const QRect bar = g->itemRect(9962);
    ASSERT_FALSE(bar.isNull());
    {
        // Onto the rows' headers: no question, nothing changes.
        ModalScript script;
        QStringList asked;
        script.then([&](QWidget* w) {
            asked << messageOf(w);
            press(w, "No");
        });
        drag(g, bar.center(), QPoint(g->resourceHeaderRect(9960).center().x(), bar.center().y()));
        EXPECT_FALSE(script.done()) << asked.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(other(QStringLiteral("select PLACE_ID from JOR_TS_SCHEDULER where ID = 9962")).toLongLong(), 9961);
    EXPECT_EQ(other(QStringLiteral("select DATE_TIME from JOR_TS_SCHEDULER where ID = 9962")).toDateTime(), today(10));

    // Onto court 1 an hour later: asked, and Yes moves it.
    const int rowStep = g->resourceHeaderRect(9961).top() - g->resourceHeaderRect(9960).top();
    QString question;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            question = messageOf(w);
            press(w, "Yes");
        });
        drag(g, bar.center(), bar.center() + QPoint(2 * g->columnWidth(), -rowStep));
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(question, m_dlg.GetMessage(QStringLiteral("dragconfirm")));
    EXPECT_EQ(other(QStringLiteral("select PLACE_ID from JOR_TS_SCHEDULER where ID = 9962")).toLongLong(), 9960);
    EXPECT_EQ(other(QStringLiteral("select DATE_TIME from JOR_TS_SCHEDULER where ID = 9962")).toDateTime(), today(11));
    EXPECT_EQ(other(QStringLiteral("select TIME_STOP from JOR_TS_SCHEDULER where ID = 9962")).toDateTime(), today(12));
    EXPECT_EQ(g->item(9962)->resourceId, 9960);

    // Stretched by half an hour: asked, saved, and the cheque is priced for an hour and a half.
    const QRect moved = g->itemRect(9962);
    {
        ModalScript script;
        script.then([](QWidget* w) { press(w, "Yes"); });
        drag(g, QPoint(moved.right() - 1, moved.center().y()),
             QPoint(moved.right() - 1 + g->columnWidth(), moved.center().y()));
        ASSERT_TRUE(script.done());
    }
    EXPECT_EQ(other(QStringLiteral("select TIME_STOP from JOR_TS_SCHEDULER where ID = 9962")).toDateTime(),
              today(12, 30));
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select C.DOC_SUM from JOR_CHECKS C join JOR_TS_SCHEDULER T on T.CHECK_ID = "
                                          "C.ID where T.ID = 9962"))
                         .toDouble(),
                     300.0);
}

// A place without a service sells nothing; a new booking on a court opens in the editor
// with its cheque, and Cancel leaves no booking, on its own or inside a caller's transaction.
TEST_F(TimeSlots, ANewBookingOpensInTheEditorAndCancelLeavesNoRowInBothModes)
{
    TfTS_SCHEDULER* f = openHall(8041);
    ASSERT_EQ(f->Scheduler->resources().size(), 1);
    {
        ModalScript script;
        QString shown;
        script.then([&](QWidget* w) {
            shown = messageOf(w);
            QTest::keyClick(w, Qt::Key_Return);
        });
        // A hall without places is one row, the hall's id negated.
        selectCells(f, -8041, today(14), today(14, 30));
        popupAndPick(f, f->Scheduler->cellRect(-8041, today(14)).center(), f->acAdd);
        ASSERT_TRUE(script.done());
        EXPECT_TRUE(shown.contains(QStringLiteral("No service is sold"))) << shown.toStdString();
    }
    EXPECT_EQ(bookingsAt(today(14)), 0);

    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btRoom9960")), Qt::LeftButton);
    auto addAndCancel = [&](std::int64_t client, QString& sums) {
        ModalScript script;
        std::int64_t shownClient = 0;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfTS_SCHEDULER_EDITOR*>(w);
            ASSERT_NE(ed, nullptr);
            sums = ed->lSums_NTR->text();
            shownClient = ed->Client_ID();
            EXPECT_EQ(ed->WorkQuery()->value(QStringLiteral("DATE_TIME")).toDateTime(), today(14));
            EXPECT_EQ(ed->WorkQuery()->value(QStringLiteral("TIME_STOP")).toDateTime(), today(15));
            EXPECT_EQ(ed->WorkQuery()->value(QStringLiteral("PLACE_ID")).toLongLong(), 9960);
            EXPECT_GT(ed->FCheck_ID, 0);
            press(w, "btCancel");
        });
        selectCells(f, 9960, today(14), today(14, 30));
        popupAndPick(f, f->Scheduler->cellRect(9960, today(14)).center(), f->acAdd);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(shownClient, client);
    };
    QString sums;
    // The demo names no default client: a new booking has none until one is chosen.
    addAndCancel(0, sums);
    EXPECT_TRUE(sums.contains(QStringLiteral("200.00"))) << sums.toStdString();
    EXPECT_EQ(bookingsAt(today(14)), 0);
    EXPECT_EQ(f->Scheduler->items().size(), 1);

    // Inside a caller's transaction, for the caller's client.
    auto caller = CreateWriteTransaction(*m_conn);
    caller->start();
    f->UseCallerTransaction(caller.get(), 9400);
    addAndCancel(9400, sums);
    EXPECT_EQ(DBExecValue(*m_conn, QStringLiteral("select count(*) from JOR_TS_SCHEDULER where DATE_TIME = ?"),
                          {today(14)}, caller.get())
                  .toInt(),
              0);
    caller->commit();
    EXPECT_EQ(bookingsAt(today(14)), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CHECKS C where not exists(select 1 from JOR_TS_SCHEDULER "
                                   "T where T.CHECK_ID = C.ID) and C.IS_PRELIMINARY = 1 and C.DATE_TIME = ?"),
                    {today(14)})
                  .toInt(),
              0);
}

// In the editor: another service posts at once and prices the cheque; paying 0 makes no pay
// document; auto-pay pays the rest and the booking becomes a reservation; deleting it then
// annuls its reservation instead.
TEST_F(TimeSlots, TheEditorPricesAtOncePaysTheRestAndAPaidBookingIsAnnulled)
{
    run(QStringLiteral("insert into DIC_ROOMS_GOODS (ROOMS_ID, PRICE_LIST_ID) values (9960, 7942)"));
    run(QStringLiteral(
        "update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'DEF_PAY_TYPE', "
        "'0') matching (WS_ID, PARAM_NAME)"));
    TfTS_SCHEDULER* f = openHall(9960);
    const std::int64_t cheque =
        other(QStringLiteral("select CHECK_ID from JOR_TS_SCHEDULER where ID = 9962")).toLongLong();
    const int cashBefore = other(QStringLiteral("select count(*) from JOR_CASH")).toInt();
    struct {
        QString sumsAfterService;
        int stateAfterService = -1, stateAfterPay = -1;
        double restAfterZero = -1, restAfterPay = -1;
    } seen;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfTS_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(ed, nullptr);
        QTest::qWait(10);
        // The group training (150) chosen from the keyboard.
        ed->cbPRICE_LIST_ID->setFocus();
        const int target = ed->cbPRICE_LIST_ID->findText(QStringLiteral("Групове тренування"));
        ASSERT_GE(target, 0);
        while (ed->cbPRICE_LIST_ID->currentIndex() != target)
            QTest::keyClick(ed->cbPRICE_LIST_ID,
                            ed->cbPRICE_LIST_ID->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        seen.sumsAfterService = ed->lSums_NTR->text();
        seen.stateAfterService = ed->rgSTATUS->ItemIndex();
        // Paying 0 in the payment dialog.
        ModalScript pay;
        pay.then([](QWidget* pw) {
            auto* d = qobject_cast<TfTS_VAR_PAY*>(pw);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->edSum->text(), QStringLiteral("150.00"));
            EXPECT_EQ(d->cbPayType->currentIndex(), 0);
            d->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") +
                           QStringLiteral("/screenshots/time_slot_pay.png"));
            d->edSum->setText(QStringLiteral("0"));
            press(pw, "btOk");
        });
        pay.ignore(w);
        ASSERT_TRUE(ed->btPay->isEnabled());
        QTest::mouseClick(ed->btPay, Qt::LeftButton);
        EXPECT_TRUE(pay.done());
        seen.restAfterZero = ed->RestSum();
        // Auto-pay: confirmed, the rest paid by cash.
        ModalScript confirm;
        confirm.ignore(w);
        confirm.then([](QWidget* cw) { press(cw, "Yes"); });
        ASSERT_TRUE(ed->btAutoPay->isEnabled());
        QTest::mouseClick(ed->btAutoPay, Qt::LeftButton);
        EXPECT_TRUE(confirm.done());
        seen.restAfterPay = ed->RestSum();
        seen.stateAfterPay = ed->rgSTATUS->ItemIndex();
        press(w, "btOk");
    });
    QTest::mouseDClick(f->Scheduler, Qt::LeftButton, Qt::NoModifier, f->Scheduler->itemRect(9962).center());
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(seen.sumsAfterService.contains(QString::number(cheque))) << seen.sumsAfterService.toStdString();
    EXPECT_TRUE(seen.sumsAfterService.contains(QStringLiteral("150.00"))) << seen.sumsAfterService.toStdString();
    EXPECT_EQ(seen.stateAfterService, tbsPreparation);
    EXPECT_DOUBLE_EQ(seen.restAfterZero, 150.0);
    EXPECT_DOUBLE_EQ(seen.restAfterPay, 0.0);
    EXPECT_EQ(seen.stateAfterPay, tbsReservation);
    // One cash document of the client, bound to the booking's cheque; the booking is a reservation.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CASH")).toInt(), cashBefore + 1);
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select H.DOC_SUM from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID where "
                                          "D.DOC_TYPE = 0 and D.DOC_ID = ? and H.CONTRAGENT_TYPE_ID = 2 and "
                                          "H.CONTRAGENT_ID = 9962 and H.DOC_TYPE_ID = 0"),
                           {id(cheque)})
                         .toDouble(),
                     150.0);
    EXPECT_EQ(other(QStringLiteral("select PRICE_LIST_ID from JOR_TS_SCHEDULER where ID = 9962")).toLongLong(), 7942);
    EXPECT_EQ(other(QStringLiteral("select STATUS from JOR_TS_SCHEDULER where ID = 9962")).toInt(), 1);

    // Deleting the paid booking annuls its reservation and keeps the booking.
    {
        ModalScript del;
        QString asked;
        del.then([&](QWidget* w) {
            asked = messageOf(w);
            press(w, "Yes");
        });
        popupAndPick(f, f->Scheduler->itemRect(9962).center(), f->acDel);
        ASSERT_TRUE(del.done());
        EXPECT_EQ(asked, m_dlg.GetMessage(QStringLiteral("tsannullconfirm")));
    }
    EXPECT_EQ(
        other(QStringLiteral("select R.IS_ANNULLED from JOR_RESERVATION R join JOR_TS_SCHEDULER T on T.RESERV_ID = "
                             "R.ID where T.ID = 9962"))
            .toInt(),
        1);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_TS_SCHEDULER where ID = 9962")).toInt(), 1);
    EXPECT_EQ(f->Scheduler->item(9962), nullptr);
}

// A database error during auto-pay is shown and nothing of the payment stays: the pay
// document made before the failing step is taken back with it.
TEST_F(TimeSlots, AFailedAutoPayIsShownAndLeavesNoPayDocument)
{
    const std::int64_t cheque =
        other(QStringLiteral("select CHECK_ID from JOR_TS_SCHEDULER where ID = 9962")).toLongLong();
    // The binding of the payment to the cheque fails inside the database.
    ddl(*m_conn,
        QStringLiteral("create trigger TEST_TS_PAY_FAULT for JOR_CASH_DT before insert as begin "
                       "if (new.DOC_ID = %1) then new.SUM_ROW = new.SUM_ROW / (new.SUM_ROW - new.SUM_ROW); end")
            .arg(cheque));
    TfTS_SCHEDULER* f = openHall(9960);
    const int cashBefore = other(QStringLiteral("select count(*) from JOR_CASH")).toInt();
    QStringList shown;
    double restAfter = -1;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfTS_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(ed, nullptr);
        {
            MessageAnswers answers;
            QTest::mouseClick(ed->btAutoPay, Qt::LeftButton);
            shown = answers.texts;
        }
        restAfter = ed->RestSum();
        press(w, "btOk");
    });
    QTest::mouseDClick(f->Scheduler, Qt::LeftButton, Qt::NoModifier, f->Scheduler->itemRect(9962).center());
    ASSERT_TRUE(script.done());
    // The question, then the error.
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(shown[1].isEmpty());
    EXPECT_DOUBLE_EQ(restAfter, 200.0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CASH")).toInt(), cashBefore);
    EXPECT_EQ(other(QStringLiteral("select STATUS from JOR_TS_SCHEDULER where ID = 9962")).toInt(), 0);
}

// Closing an unpaid booking asks twice, closes its cheque and locks it in the planner: it
// can be neither edited, deleted nor moved.
TEST_F(TimeSlots, AClosedBookingIsLocked)
{
    TfTS_SCHEDULER* f = openHall(9960);
    ModalScript script;
    QStringList asked;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfTS_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(ed, nullptr);
        const QList<QRadioButton*> states = ed->rgSTATUS->findChildren<QRadioButton*>();
        ASSERT_EQ(states.size(), 3);
        EXPECT_FALSE(states[0]->isEnabled());
        EXPECT_FALSE(states[1]->isEnabled());
        ModalScript answers;
        answers.ignore(w);
        for (int i = 0; i < 2; ++i)
            answers.then([&](QWidget* cw) {
                asked << messageOf(cw);
                press(cw, "Yes");
            });
        states[2]->click();
        EXPECT_TRUE(waitFor([&] { return answers.done(); }));
    });
    QTest::mouseDClick(f->Scheduler, Qt::LeftButton, Qt::NoModifier, f->Scheduler->itemRect(9962).center());
    ASSERT_TRUE(script.done());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].contains(QStringLiteral("not fully paid"))) << asked[1].toStdString();
    EXPECT_EQ(other(QStringLiteral("select STATUS from JOR_TS_SCHEDULER where ID = 9962")).toInt(), 2);
    EXPECT_EQ(other(QStringLiteral("select C.DOC_STATE from JOR_CHECKS C join JOR_TS_SCHEDULER T on T.CHECK_ID = C.ID "
                                   "where T.ID = 9962"))
                  .toInt(),
              1);
    TimeGrid* g = f->Scheduler;
    ASSERT_NE(g->item(9962), nullptr);
    EXPECT_EQ(g->item(9962)->images, QVector<int>{2});
    // Its menu offers neither edit nor delete; a drag or a double click does nothing.
    const QRect bar = g->itemRect(9962);
    QContextMenuEvent e(QContextMenuEvent::Mouse, bar.center(), g->mapToGlobal(bar.center()));
    QApplication::sendEvent(g, &e);
    EXPECT_TRUE(f->pmEvent->isVisible());
    EXPECT_FALSE(f->acEdit->isEnabled());
    EXPECT_FALSE(f->acDel->isEnabled());
    f->pmEvent->hide();
    {
        ModalScript none;
        none.then([](QWidget* w) { press(w, "No"); });
        drag(g, bar.center(), bar.center() + QPoint(2 * g->columnWidth(), 0));
        QTest::mouseDClick(g, Qt::LeftButton, Qt::NoModifier, g->itemRect(9962).center());
        EXPECT_FALSE(none.done());
    }
    EXPECT_EQ(other(QStringLiteral("select DATE_TIME from JOR_TS_SCHEDULER where ID = 9962")).toDateTime(), today(10));
}

} // namespace
} // namespace tarvik::test
