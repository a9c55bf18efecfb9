// The manager's panel on the demo hall: the cheques of the shift that other waiters make
// meanwhile, the rights that show its lists, and the actions on a waiter's cheque.
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front_manager/tests/manager_fixture.h"
#include "tarvik/front_manager/uFRONT_ADD_RESERV.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "tarvik/controls/splitter_badges.h"
#include "tarvik/forms/tests/window_language.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

namespace tarvik::test {

namespace {

// Holds the panel under test and the helpers that read its list and touch it. A test sets its
// rights, language and cheques first and then calls open(), since the panel is built anew there.
class AdminPanel : public ManagerFixture {
protected:
    std::unique_ptr<TfFRONT_ADMIN> panel;

    void TearDown() override
    {
        // The panel goes first, while everything the base fixture set up for it is still there.
        panel.reset();
        ManagerFixture::TearDown();
    }
    TfFRONT_ADMIN& open()
    {
        // A test may open the panel several times. The new one is built before the assignment
        // destroys the previous one, so references from an earlier open() are dead afterwards.
        panel = std::make_unique<TfFRONT_ADMIN>(nullptr);
        panel->ensureCreated();
        panel->show();
        settle();
        // No poll runs by itself in a test: each tick is given.
        panel->tNewChecks->stop();
        return *panel;
    }
    // Looks the cheque up by its ID in the rows as last read, not in the database. The answer is
    // -1 when it is not listed, which the tests use to check that a cheque is absent.
    int rowOf(qlonglong cheque)
    {
        for (int r = 0; r < panel->cheques().rowCount(); ++r)
            if (panel->cheques().cellValue(r, panel->cheques().fieldIndex(QStringLiteral("ID"))).toLongLong() == cheque)
                return r;
        return -1;
    }
    // A touch on the cheque's row, as the manager gives it.
    void touch(qlonglong cheque)
    {
        const int row = rowOf(cheque);
        // A failed ASSERT leaves this helper and not the test that called it, so the test's later
        // checks still run.
        ASSERT_GE(row, 0) << "cheque " << cheque << " is not listed";
        TUDBGrid* g = panel->frFRONT_CHECK_HD;
        // The first shown column is the one to aim at: a hidden column has an empty rectangle, and
        // a click at its centre would miss the row.
        int column = 0;
        while (column < g->model()->columnCount() && g->isColumnHidden(column))
            ++column;
        // The row is scrolled into view before its rectangle is taken, or a row far down the list
        // would give a point outside the viewport.
        g->scrollTo(g->model()->index(row, column));
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        // Proves that the click really selected the cheque, so the action pressed next works on
        // the intended one.
        ASSERT_EQ(panel->currentCheque(), cheque);
    }
    // The count of new cheques as the refresh button shows it; an empty string when there are
    // none.
    QString badge() const { return panel->btRefreshAll->NotifyingStr(); }
};

} // namespace

// The demo's front speaks Ukrainian: every caption, function button, filter and column of
// the panel is in it, and the panel fits a 1366x768 screen.
TEST_F(AdminPanel, ItsWholeFaceIsInTheFrontsLanguageAndFitsTheScreen)
{
    // Set before open(), so the panel is built with this language already chosen.
    dlg.LngID = 1;
    open();
    const QStringList foreign = ForeignTexts(panel.get());
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    // Laid out in the least room it can take, it fits the screen.
    EXPECT_LE(panel->minimumSizeHint().height(), 768) << panel->minimumSizeHint().width();
    EXPECT_LE(panel->minimumSizeHint().width(), 1366);
}

TEST_F(AdminPanel, ThePollCountsTheChequesMadeSinceTheListWasReadAndARefreshClearsIt)
{
    TfFRONT_ADMIN& p = open();
    EXPECT_TRUE(p.btRefreshAll->isVisible());
    EXPECT_EQ(p.tNewChecks->interval(), 15000) << "the demo's interval of 15 s";
    // The demo may already list cheques, so later counts are compared with this number and not
    // with a fixed one.
    const int before = p.cheques().rowCount();
    EXPECT_EQ(badge(), QString());

    for (int i = 0; i < 3; ++i)
        waiter->newCheque();
    // The timer is stopped by open(), so its handler is called directly: three cheques made since
    // the read give the badge "3".
    p.tNewChecksTimer();
    EXPECT_EQ(badge(), QStringLiteral("3"));
    // The same cheques again count nothing more; a fourth does.
    p.tNewChecksTimer();
    EXPECT_EQ(badge(), QStringLiteral("3"));
    const qlonglong fourth = waiter->newCheque();
    p.tNewChecksTimer();
    EXPECT_EQ(badge(), QStringLiteral("4"));
    EXPECT_EQ(p.cheques().rowCount(), before) << "the list itself is read only on a refresh";

    QTest::mouseClick(p.btRefreshAll, Qt::LeftButton);
    EXPECT_EQ(badge(), QString());
    // The three cheques and the fourth are all in the list after one refresh, and the poll that
    // follows has nothing left to count.
    EXPECT_EQ(p.cheques().rowCount(), before + 4);
    EXPECT_GE(rowOf(fourth), 0);
    p.tNewChecksTimer();
    EXPECT_EQ(badge(), QString());

    // A cheque closed elsewhere leaves the "Not closed" list: the poll counts no new one.
    waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {fourth});
    // The closed cheque makes the list in the database one shorter than the panel's; the badge has
    // to stay empty and not react to that difference.
    p.tNewChecksTimer();
    EXPECT_EQ(badge(), QString());
    p.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_admin.png"));
}

TEST_F(AdminPanel, TheListRightsShowTheListsAndChooseTheStateFilter)
{
    // The column selected is the filter expected right after opening. With the right to opened
    // cheques it is 2, else with closed ones 1, else with all 0. The row without any of the three
    // rights expects 2 again, but with the "All" button hidden.
    struct Case {
        const char* name;
        int all, closed, opened;
        int selected;
        bool allVisible;
    } cases[] = {
        {"all three", 1, 1, 1, 2, true},
        {"only all", 1, 0, 0, 0, true},
        {"all and closed", 1, 1, 0, 1, true},
        {"none", 0, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three rights are written in each round, so nothing is left over from the case
        // before.
        right("CAN_SHOW_CHECKS_FILTER_ALL", c.all);
        right("CAN_SHOW_CHECKS_FILTER_CLOSED", c.closed);
        right("CAN_SHOW_CHECKS_FILTER_OPENED", c.opened);
        TfFRONT_ADMIN& p = open();
        EXPECT_EQ(p.stateFilter(), c.selected);
        EXPECT_EQ(p.rgStateFilter[0]->isVisible(), c.allVisible);
        EXPECT_TRUE(p.frFRONT_CHECK_HD->isVisible());
    }

    // Without the right to see cheques only the other functions stay.
    right("CAN_SHOW_CHECKS_FILTER", 0);
    // The loop ended with the three single rights at 0; now the general right is taken away as
    // well, and this is what hides the lists.
    TfFRONT_ADMIN& p = open();
    EXPECT_FALSE(p.frFRONT_CHECK_HD->isVisible());
    EXPECT_FALSE(p.frFRONT_CHECK_DT->isVisible());
    EXPECT_FALSE(p.edTable->isVisible());
    // The actions on a cheque disappear together with the lists, while shifts and reports, which
    // need no selected cheque, stay.
    EXPECT_FALSE(p.buttonOf(p.btPay)->isVisible());
    EXPECT_FALSE(p.buttonOf(p.btOrder)->isVisible());
    EXPECT_TRUE(p.buttonOf(p.btShifts)->isVisible());
    EXPECT_TRUE(p.buttonOf(p.btReports)->isVisible());
    p.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_admin_no_lists.png"));
}

TEST_F(AdminPanel, PayRefusesAChequeWithAPausedCountDownOrARunningTimer)
{
    const qlonglong cheque = waiter->newCheque();
    // The timer rows below hang on a line of the cheque and not on the cheque itself, so one line
    // has to be ordered first.
    const QList<qlonglong> lines = waiter->order(cheque, {2404});
    // Timestamps are reckoned in days here. The first timer started a day ago and has an end half
    // a day ago, but is a count-down on pause; the second started now and has no end. Both must
    // block the payment.
    const struct {
        const char* name;
        const char* timer;
    } cases[] = {
        {"paused count-down", "insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, OFF_TIME, IS_COUNT_DOWN, "
                              "COUNT_DOWN_PAUSE) values (1, ?, current_timestamp - 1, current_timestamp - 0.5, 1, 1)"},
        {"running timer", "insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME) values (1, ?, current_timestamp)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases insert their timer with ID 1, and each has to be tested alone, so the
        // previous one is removed first.
        waiter->run(QStringLiteral("delete from JOR_CHECKS_TIMERS"));
        waiter->run(QString::fromLatin1(c.timer), {lines[0]});
        TfFRONT_ADMIN& p = open();
        touch(cheque);
        // Must exist before Pay is pressed, since it answers the refusal message and keeps its
        // text for the check below.
        MessageAnswerer answers;
        bool paymentShown = false;
        // Waits for a payment window that should not come. If it came after all, reject() would
        // end it, so the test would fail at the flag and not hang in the window.
        QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            paymentShown = true;
            w->reject();
        });
        p.buttonOf(p.btPay)->click();
        settle();
        // The waiting timer's lambda refers to paymentShown, a local of this round, so it must not
        // outlive it. If the timer is already gone the pointer is null and the delete does
        // nothing.
        delete payment.data();
        EXPECT_FALSE(paymentShown);
        // Compares the whole list, so a second message would fail the test as well as a wrong one.
        EXPECT_EQ(answers.texts, QStringList{dlg.GetMessage(QStringLiteral("cantpaybtable"))});
        // The refusal must not leave the cheque marked as busy.
        EXPECT_EQ(value("select IS_BUSY_HID from JOR_CHECKS where ID = :ID", {id(cheque)}).toLongLong(), 0);
    }
}

TEST_F(AdminPanel, ReprintCountsExactlyOnePrintPerConfirmedPress)
{
    const qlonglong cheque = waiter->newCheque();
    waiter->order(cheque, {2404});
    // The cheque is closed and has been printed once, so the count starts from 1 and not from 0.
    waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1, PRINT_CNT = 1, PRINT_TIME = current_timestamp "
                               "where ID = ?"),
                {cheque});
    TfFRONT_ADMIN& p = open();
    // "Not closed" lists no closed cheque; "All" does, and Reprint is offered for it.
    EXPECT_LT(rowOf(cheque), 0);
    // Filter 0 is "All". The click has to come before touch(), which fails for a cheque that is
    // not in the list.
    p.rgStateFilter[0]->click();
    touch(cheque);
    ASSERT_TRUE(p.buttonOf(p.btReprint)->isEnabled());
    // From the starting count of 1, the first press must give 2 and the second 3. The second round
    // also shows that the first one left the panel ready for another press.
    for (int press = 1; press <= 2; ++press) {
        MessageAnswerer answers;
        p.buttonOf(p.btReprint)->click();
        settle();
        ASSERT_FALSE(answers.texts.isEmpty());
        // The confirmation has to come first; further messages may follow it and are not compared.
        EXPECT_EQ(answers.texts.first(), dlg.GetMessage(QStringLiteral("reprintconf")));
        EXPECT_EQ(value("select PRINT_CNT from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1 + press);
        EXPECT_FALSE(p.fbusy);
    }
    // An open cheque has nothing to reprint.
    const qlonglong open = waiter->newCheque();
    // The cheque was made after the last read, so without this refresh touch() would not find its
    // row.
    p.RefreshAll();
    touch(open);
    EXPECT_FALSE(p.buttonOf(p.btReprint)->isEnabled());
}

// The reservations window from the panel: the marks switched before OK are kept as they
// end, Cancel keeps nothing, and the attached reservation's cheque joins the shift's list.
TEST_F(AdminPanel, AReservationAttachedToTheShiftStaysOnlyAfterOk)
{
    right("CAN_EDIT_RESERV", 1);
    const qlonglong cheque = waiter->newCheque();
    // Without a shift the cheque is missing from the panel's list, which is what makes its
    // appearance after OK meaningful.
    waiter->run(QStringLiteral("update JOR_CHECKS set SHIFTS_ID = null where ID = ?"), {cheque});
    waiter->run(QStringLiteral("insert into JOR_RESERVATION (ID, NUM, DATE_FROM, DATE_TO, SUBDIVISION_ID, "
                               "EMPLOYEE_ID, CHECK_ID) values (7601, 'R-1', current_timestamp, current_timestamp + 1, "
                               "5101, 1, ?)"),
                {cheque});
    // A reservation with no shift reads as 0, since a null value converts to 0.
    const auto shiftOf = [&] {
        return value("select SHIFTS_ID from JOR_RESERVATION where ID = 7601").toLongLong();
    };
    TfFRONT_ADMIN& p = open();
    ASSERT_TRUE(p.buttonOf(p.acEditReserv)->isVisible());
    EXPECT_LT(rowOf(cheque), 0);
    // A touch on the row's shift mark.
    const auto touchMark = [](TfFRONT_ADD_RESERV* w) {
        // The column is found by its field name and must be visible, so the test does not depend
        // on the order of the columns. The touch goes to row 0, where the reservation made above
        // is expected.
        TUDBGrid* g = w->frReservs;
        int column = -1;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c) && g->fieldNameOfColumn(c).compare(QLatin1String("IS_SHIFT"), Qt::CaseInsensitive) == 0)
                column = c;
        ASSERT_GE(column, 0);
        g->scrollTo(g->model()->index(0, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, column)).center());
    };
    // Three touches on an unset mark read 1, 0, 1. The odd number leaves it set when OK is
    // pressed.
    QList<int> marks;
    onModalOf<TfFRONT_ADD_RESERV>([&](TfFRONT_ADD_RESERV* w) {
        for (int i = 0; i < 3; ++i) {
            touchMark(w);
            marks << w->query().cellValue(0, w->query().fieldIndex(QStringLiteral("IS_SHIFT"))).toInt();
        }
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_reservations.png"));
        w->btOK->click();
    });
    // The steps above must be registered before this click, because they run while the modal
    // window it opens is up.
    p.buttonOf(p.acEditReserv)->click();
    settle();
    EXPECT_EQ(marks, (QList<int>{1, 0, 1}));
    EXPECT_EQ(shiftOf(), 2400);
    EXPECT_GE(rowOf(cheque), 0) << "the panel reopened its list";

    // The reservation is attached now, so one touch takes the mark off; after Cancel the shift
    // must still be 2400.
    onModalOf<TfFRONT_ADD_RESERV>([&](TfFRONT_ADD_RESERV* w) {
        touchMark(w);
        w->btCancel->click();
    });
    p.buttonOf(p.acEditReserv)->click();
    settle();
    EXPECT_EQ(shiftOf(), 2400) << "the detach was cancelled";
    TfFRONT_ADD_RESERV::FreeInstance();
}

} // namespace tarvik::test
