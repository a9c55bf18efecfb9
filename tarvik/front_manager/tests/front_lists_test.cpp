// The waiter's and the manager's lists on the demo hall: the prepared-orders view from the
// order screen's kitchen button, and the top and stop list editor from the kitchen screen.
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front_manager/tests/kitchen_fixture.h"
#include "tarvik/front_manager/uFRONT_HOLDED_CHECKS.h"
#include "tarvik/front_manager/uFRONT_TOP_STOP_LIST_EDITOR.h"
#include "tarvik/front_manager/uFRONT_ZIDIDU_CHANGES.h"
#include "tarvik/front_manager/uNEW_ORDER_STATUSES.h"
#include "test/support/modal.h"

#include <QPushButton>

namespace tarvik::test {

namespace {

class FrontLists : public KitchenFixture {
protected:
    void TearDown() override
    {
        TfNEW_ORDER_STATUSES::FreeInstance();
        TfFRONT_TOP_STOP_LIST_EDITOR::FreeInstance();
        FreeOrderScreen();
        frontWindows().showNewOrderStatuses = nullptr;
        frontWindows().showZididuChanges = nullptr;
        KitchenFixture::TearDown();
    }
    // The demo hall's workstation with the waiter at his order screen.
    TfFRONT& orderScreen()
    {
        CurrentSession().setWSID(2400);
        options = std::make_unique<TOptionManager>(conn, 2400, kCook);
        MainGridFrameSources().wsOptions = options.get();
        FrontSubdivisionID() = 5101;
        InstallNewOrderStatuses();
        InstallZididuChanges();
        TfFRONT* s = OrderScreen();
        s->show();
        QApplication::processEvents();
        return *s;
    }
    // The kitchen marks the lines ready, which tells the waiter.
    void ready(const QList<qlonglong>& lines)
    {
        for (qlonglong line : lines)
            waiter->run(QStringLiteral("execute procedure FRONT_COOK_SET_STATE(?, 4402, 1, current_timestamp, null)"),
                        {line});
    }
    qlonglong seen() { return count("select count(*) from JOR_CHECKS_DT_COOK_STATES where EMPLOYEE_SAW_ID = 1"); }
};

} // namespace

TEST_F(FrontLists, ThePreparedOrdersOkAcknowledgesEveryRowAndTheBadgeRecounts)
{
    const qlonglong cheque = waiter->newCheque();
    const QList<qlonglong> lines = waiter->order(cheque, {2404, 2405, 2401});
    ready({lines[0], lines[1]});
    TfFRONT& screen = orderScreen();
    ASSERT_TRUE(screen.btCookOrders->isVisible());
    EXPECT_EQ(screen.btCookOrders->NotifyingStr(), QStringLiteral("2"));

    // Cancel after looking at the old ones acknowledges nothing.
    int rows = -1;
    QString oldCaption;
    onNextModal([&](QWidget* w) {
        auto* v = qobject_cast<TfNEW_ORDER_STATUSES*>(w);
        ASSERT_NE(v, nullptr);
        rows = v->query().rowCount();
        v->btOldStatuses->click();
        // Two statuses: the view first asks which.
        QTimer::singleShot(50, v, [v, &oldCaption] {
            for (TStatusBitBtn* b : v->statusChoices())
                if (b->Tag == 4402)
                    b->click();
            QTimer::singleShot(50, v, [v, &oldCaption] {
                oldCaption = v->btOldStatuses->text();
                v->btCancel->click();
            });
        });
    });
    screen.btCookOrders->click();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(oldCaption, QStringLiteral("All orders in status Готово"));
    EXPECT_EQ(seen(), 0);
    EXPECT_EQ(screen.btCookOrders->NotifyingStr(), QStringLiteral("2"));

    onNextModal([&](QWidget* w) {
        auto* v = qobject_cast<TfNEW_ORDER_STATUSES*>(w);
        ASSERT_NE(v, nullptr);
        rows = v->query().rowCount();
        v->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/prepared_orders.png"));
        v->btOK->click();
    });
    screen.btCookOrders->click();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(seen(), 2);
    EXPECT_EQ(screen.btCookOrders->NotifyingStr(), QString());

    // OK on an empty list acknowledges nothing and still recounts: a line made ready
    // meanwhile shows.
    onNextModal([&](QWidget* w) {
        auto* v = qobject_cast<TfNEW_ORDER_STATUSES*>(w);
        rows = v->query().rowCount();
        ready({lines[2]});
        v->btOK->click();
    });
    screen.btCookOrders->click();
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(seen(), 2);
    EXPECT_EQ(screen.btCookOrders->NotifyingStr(), QStringLiteral("1"));
}

// The waiter reads the prepared-orders view in the front's language (the demo's:
// Ukrainian): its title, buttons and columns; and it fits a 1366x768 screen.
TEST_F(FrontLists, ThePreparedOrdersViewSpeaksTheFrontsLanguageAndFitsTheScreen)
{
    dlg.LngID = 1;
    const qlonglong cheque = waiter->newCheque();
    ready(waiter->order(cheque, {2404}));
    TfFRONT& screen = orderScreen();
    ASSERT_TRUE(screen.btCookOrders->isVisible());
    QStringList foreign;
    QString title, old;
    QSize size;
    int rows = -1;
    onNextModal([&](QWidget* w) {
        auto* v = qobject_cast<TfNEW_ORDER_STATUSES*>(w);
        ASSERT_NE(v, nullptr);
        foreign = ForeignTexts(v);
        title = v->windowTitle();
        old = v->btOldStatuses->text();
        size = v->frameGeometry().size();
        rows = v->query().rowCount();
        v->btCancel->click();
    });
    screen.btCookOrders->click();
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(title, QStringLiteral("Готові замовлення"));
    EXPECT_TRUE(old.startsWith(QStringLiteral("Усі замовлення в статусі"))) << old.toStdString();
    EXPECT_LE(size.height(), 768);
    EXPECT_LE(size.width(), 1366);
}

// The editor from the kitchen screen: it opens on the marked lists (the demo has a top and
// a stop goods), a group's goods on the price list, and Cancel rolls a new mark back.
TEST_F(FrontLists, TheTopAndStopEditorKeepsItsMarksOnlyOnOk)
{
    auto s = openScreen();
    ASSERT_TRUE(s->btEditStartStopList->isVisible());
    struct Case {
        bool ok;
        int after;
    };
    for (const Case c : {Case{false, -1}, Case{true, 0}}) {
        SCOPED_TRACE(c.ok);
        int listed = -1;
        bool onLists = false;
        onNextModal([&](QWidget* w) {
            auto* e = qobject_cast<TfFRONT_TOP_STOP_LIST_EDITOR*>(w);
            ASSERT_NE(e, nullptr);
            onLists = e->btTopStopList->isChecked();
            listed = e->query().rowCount();
            e->btPriceList->click();
            for (TTopStopGroupBtn* b : e->groupButtons())
                if (b->Tag == 2401)
                    b->click();
            dataset::Query& q = e->query();
            int row = -1;
            for (int r = 0; r < q.rowCount(); ++r)
                if (q.cellValue(r, q.fieldIndex(QStringLiteral("ID"))).toLongLong() == 2404)
                    row = r;
            ASSERT_GE(row, 0);
            e->frTopStopListdbgCellClick(row, QStringLiteral("TOP"));
            EXPECT_EQ(q.cellValue(row, q.fieldIndex(QStringLiteral("TOP"))).toInt(), 1);
            if (c.ok)
                e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/top_stop_editor.png"));
            (c.ok ? e->btOK : e->btCancel)->click();
        });
        s->btEditStartStopList->click();
        EXPECT_TRUE(onLists);
        EXPECT_EQ(listed, 2);
        EXPECT_EQ(count("select IS_TOP_STOP from DIC_PRICE_LIST where ID = 2404"), c.after);
        EXPECT_EQ(count("select IS_TOP_STOP from DIC_PRICE_LIST where ID = 2407"), 1) << "other marks untouched";
    }
}

// The online-order messages from the order screen: the waiter's changed cheques only; OK
// marks them seen by him, and the counter of the open cheques with unseen messages shows
// nothing, not 0, once none is left.
TEST_F(FrontLists, TheOnlineOrderMessagesOkMarksAllSeenAndTheCounterEmptiesAtZero)
{
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set ZIDIDU_IS_ACTIVE = 1"));
    SqlExecValue(QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (4490, 'Other waiter')"));
    const qlonglong mine1 = waiter->newCheque(), mine2 = waiter->newCheque(), other = waiter->newCheque();
    waiter->run(QStringLiteral("update JOR_CHECKS set EMPLOYEE_ID = 4490 where ID = ?"), {other});
    for (qlonglong c : {mine1, mine2, other})
        waiter->run(QStringLiteral("update or insert into ZIDIDU_EMPLOYEE_MESSAGE (ID, CHECK_ID, EMPLOYEE_ID, "
                                   "ALREADY_SEE) values (gen_id(GEN_ZIDIDU_EMPLOYEE_MESSAGE_ID, 1), ?, null, 0) "
                                   "matching (CHECK_ID)"),
                    {c});
    TfFRONT& screen = orderScreen();
    ASSERT_TRUE(screen.sbShowZididuChanges->isVisible());
    EXPECT_EQ(screen.sbShowZididuChanges->NotifyingStr2(), QStringLiteral("3"));

    // Cancel marks nothing.
    QList<qlonglong> listed;
    onNextModal([&](QWidget* w) {
        auto* z = qobject_cast<TfFRONT_ZIDIDU_CHANGES*>(w);
        ASSERT_NE(z, nullptr);
        for (int r = 0; r < z->query().rowCount(); ++r)
            listed << z->query().cellValue(r, z->query().fieldIndex(QStringLiteral("CHECK_ID"))).toLongLong();
        z->btCancel->click();
    });
    screen.sbShowZididuChanges->click();
    EXPECT_EQ(listed, (QList<qlonglong>{mine1, mine2}));
    EXPECT_EQ(count("select count(*) from ZIDIDU_EMPLOYEE_MESSAGE where ALREADY_SEE = 1"), 0);

    onNextModal([&](QWidget* w) {
        auto* z = qobject_cast<TfFRONT_ZIDIDU_CHANGES*>(w);
        z->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/online_order_messages.png"));
        z->btOK->click();
    });
    screen.sbShowZididuChanges->click();
    EXPECT_EQ(count("select count(*) from ZIDIDU_EMPLOYEE_MESSAGE where ALREADY_SEE = 1 and EMPLOYEE_ID = 1"), 2);
    EXPECT_EQ(screen.sbShowZididuChanges->NotifyingStr2(), QStringLiteral("1"));

    // The other waiter's cheque is paid: no open cheque has an unseen message.
    waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {other});
    screen.tZididuTimer();
    EXPECT_EQ(screen.sbShowZididuChanges->NotifyingStr2(), QString());
}

// A cheque left open in a closed shift is held: switching its flag puts it into the open
// shift of its subdivision, kept only on OK; a touch on another column does nothing.
TEST_F(FrontLists, TheHeldChequeFlagIsKeptOnlyOnOk)
{
    SqlExecValue(QStringLiteral("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START, DT_STOP) values (4430, 5101, "
                                "'2026-01-01 08:00:00', '2026-01-01 23:00:00')"));
    const qlonglong cheque = waiter->newCheque();
    waiter->run(QStringLiteral("update JOR_CHECKS set SHIFTS_ID = 4430 where ID = ?"), {cheque});
    waiter->newCheque(); // an ordinary cheque of the open shift is not held
    struct Case {
        bool ok;
        qlonglong shiftAfter;
    };
    for (const Case c : {Case{false, 4430}, Case{true, 2400}}) {
        SCOPED_TRACE(c.ok);
        int rows = -1, flagBefore = -1, flagAfter = -1, flagOther = -1;
        onNextModal([&](QWidget* w) {
            auto* h = qobject_cast<TfFRONT_HOLDED_CHECKS*>(w);
            ASSERT_NE(h, nullptr);
            dataset::Query& q = h->query();
            rows = q.rowCount();
            ASSERT_EQ(rows, 1);
            flagBefore = q.cellValue(0, q.fieldIndex(QStringLiteral("IS_SHIFT"))).toInt();
            h->frHoldedChecksCellClick(0, QStringLiteral("NUM"));
            flagOther = q.cellValue(0, q.fieldIndex(QStringLiteral("IS_SHIFT"))).toInt();
            h->frHoldedChecksCellClick(0, QStringLiteral(" is_shift "));
            flagAfter = q.cellValue(0, q.fieldIndex(QStringLiteral("IS_SHIFT"))).toInt();
            // The filter keeps the cheque selected while it is listed.
            h->btWithShift->click();
            EXPECT_EQ(h->frHoldedChecks->currentIndex().row(), 0);
            if (c.ok)
                h->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/held_cheques.png"));
            (c.ok ? h->btOK : h->btCancel)->click();
        });
        EXPECT_EQ(TfFRONT_HOLDED_CHECKS::ShowHoldedChecks(), c.ok);
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(flagBefore, 0);
        EXPECT_EQ(flagOther, 0);
        EXPECT_EQ(flagAfter, 1);
        EXPECT_EQ(count("select SHIFTS_ID from JOR_CHECKS where ID = :ID", {id(cheque)}), c.shiftAfter);
    }
}

} // namespace tarvik::test
