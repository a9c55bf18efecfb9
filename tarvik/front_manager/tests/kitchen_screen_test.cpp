// The kitchen screen on the demo kitchen workstation, with the demo waiter ordering on a
// connection of his own: the poll's badges and sounds, the status touches, Done all, the
// weighed count and the stop list.
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/front_manager/tests/kitchen_fixture.h"
#include "test/support/modal.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvik::test {

namespace {

class Kitchen : public KitchenFixture {};

// The statuses the cook may set, by id (none: every status).
void enableStatuses(const QList<qlonglong>& ids)
{
    SqlExecValue(QStringLiteral("delete from FRONT_COOK_USER_STATUSES where USER_ID = 2"));
    for (qlonglong s : ids)
        SqlExecValue(QStringLiteral("insert into FRONT_COOK_USER_STATUSES (USER_ID, STATUS_ID) values (2, :S)"),
                     {QVariant::fromValue(s)});
}

qlonglong statusRows(qlonglong line, qlonglong status)
{
    return SqlExecValue(QStringLiteral("select count(*) from JOR_CHECKS_DT_COOK_STATES where CHECK_DT_ID = :L and "
                                       "STATUS_ID = :S"),
                        {QVariant::fromValue(line), QVariant::fromValue(status)})
        .toLongLong();
}

qlonglong currentStatus(qlonglong line)
{
    return SqlExecValue(QStringLiteral("select STATUS_ID from FRONT_COOK_LINE_STATUS(:L)"), {QVariant::fromValue(line)})
        .toLongLong();
}

} // namespace

// The cook reads the screen in the front's language (the demo's: Ukrainian): its title, its
// buttons and every column of the dishes; and it fits a 1366x768 screen.
TEST_F(Kitchen, ItsWholeFaceIsInTheFrontsLanguageAndFitsTheScreen)
{
    dlg.LngID = 1;
    auto screen = openScreen();
    // The design mode's menu takes its texts from the messages, which this fixture does not load.
    QStringList foreign;
    for (const QString& t : ForeignTexts(screen.get()))
        if (!t.startsWith(QLatin1String("menu pmDesignForm.")))
            foreign << t;
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(screen->minimumSizeHint().height(), 768) << screen->minimumSizeHint().width();
    EXPECT_LE(screen->minimumSizeHint().width(), 1366);
}

TEST_F(Kitchen, NewLinesAndARefusalFromTheWaiterGiveBadgesAndOneSoundEach)
{
    // Ordered before the screen opens: the first look starts at the time it opened.
    const qlonglong early = waiter->newCheque();
    waiter->order(early, {2404});
    auto s = openScreen();
    EXPECT_EQ(s->FRefreshHistoryId, -1);
    EXPECT_TRUE(s->FRefreshDate.isValid());

    const qlonglong cheque = waiter->newCheque();
    const QList<qlonglong> lines = waiter->order(cheque, {2404, 2405, 2401});
    waiter->refuse(cheque, lines[2]);
    poll(*s);
    EXPECT_EQ(s->btnShowActive->NotifyingStr(), QStringLiteral("3"));
    EXPECT_EQ(s->btnShowRefused->NotifyingStr(), QStringLiteral("1"));
    EXPECT_EQ(s->btnShowClosed->NotifyingStr(), QString());
    EXPECT_EQ(sounds.played, (QStringList{QStringLiteral("COOK_ORDER"), QStringLiteral("COOK_REFUSE")}));
    EXPECT_GT(s->FRefreshHistoryId, 0);

    // The same line again (another status row for it): it counts once and sounds no more.
    waiter->run(QStringLiteral("insert into JOR_CHECKS_DT_COOK_STATES (ID, CHECK_DT_ID, STATUS_ID, DATE_TIME) values "
                               "(gen_id(GEN_JOR_CHECKS_DT_COOK_ID, 1), ?, 4401, current_timestamp)"),
                {lines[0]});
    poll(*s);
    EXPECT_EQ(s->btnShowActive->NotifyingStr(), QStringLiteral("3"));
    EXPECT_EQ(sounds.played.size(), 2);

    // Opening a view clears its own badge only.
    s->btnShowActive->click();
    EXPECT_EQ(s->btnShowActive->NotifyingStr(), QString());
    EXPECT_EQ(s->btnShowRefused->NotifyingStr(), QStringLiteral("1"));
    // The active view shows the cheque's two lines that are not refused, under its header.
    EXPECT_GE(rowOfLine(*s, lines[0]), 0);
    EXPECT_GE(rowOfLine(*s, lines[1]), 0);
    EXPECT_LT(rowOfLine(*s, lines[2]), 0);
    s->btnShowRefused->click();
    EXPECT_GE(rowOfLine(*s, lines[2]), 0);
    EXPECT_EQ(s->StatusCellFace(rowOfLine(*s, lines[2])), TfCOOKS_FRONT::TCellFace::Refused);

    // Paying the cheque closes its lines for the kitchen.
    waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {cheque});
    poll(*s);
    EXPECT_EQ(s->btnShowClosed->NotifyingStr(), QStringLiteral("3"));
    s->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/kitchen_screen.png"));
}

// A status touch by how many statuses the cook may set: one moves the line into it (and a
// second touch does nothing), two switch, three or more offer the others in the pop-up.
TEST_F(Kitchen, AStatusTouchFollowsTheNumberOfStatusesTheCookMaySet)
{
    SqlExecValue(
        QStringLiteral("insert into DIC_COOK_STATUSES (ID, NAME, IS_DISPLAY_STATUS_CHANGE, IS_OCCUPIES_KITCHEN) "
                       "values (4403, 'Served', 0, 1)"));
    // All three statuses keep the line in the active view, so that it stays touchable.
    SqlExecValue(QStringLiteral("update DIC_COOK_STATUSES set IS_OCCUPIES_KITCHEN = 1"));
    struct Case {
        QList<qlonglong> enabled;
        qlonglong expected; // the line's status after one touch; 0: the pop-up opens
        QList<qlonglong> offered;
    };
    const Case cases[] = {
        {{4402}, 4402, {}},
        {{4401, 4402}, 4402, {}},
        {{4401, 4402, 4403}, 0, {4402, 4403}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled.size());
        enableStatuses(c.enabled);
        auto s = openScreen();
        const qlonglong cheque = waiter->newCheque();
        const qlonglong line = waiter->order(cheque, {2404}).value(0);
        s->sbtRefresh->click();
        touchCell(*s, line, "STATUS");
        if (c.expected) {
            EXPECT_EQ(currentStatus(line), c.expected);
            EXPECT_TRUE(s->fwpStatusFilter->isHidden());
        } else {
            EXPECT_EQ(currentStatus(line), 4401);
            ASSERT_TRUE(s->fwpStatusFilter->isVisible());
            QList<qlonglong> offered;
            for (TStatusBitBtn* b : s->statusChoices())
                offered << b->Tag;
            EXPECT_EQ(offered, c.offered);
            s->statusChoices().value(1)->click();
            QTest::qWait(20);
            EXPECT_EQ(currentStatus(line), 4403);
        }
        if (c.enabled.size() == 1) {
            const qlonglong rows = count("select count(*) from JOR_CHECKS_DT_COOK_STATES");
            touchCell(*s, line, "STATUS");
            EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT_COOK_STATES"), rows) << "a second touch writes nothing";
        }
        // The cook's own change gives neither a badge nor a sound.
        poll(*s);
        EXPECT_EQ(s->btnShowActive->NotifyingStr(), QString());
        EXPECT_TRUE(sounds.played.isEmpty()) << sounds.played.join(u',').toStdString();
        waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {cheque});
    }
}

TEST_F(Kitchen, AStatusTouchOnARefusedLineDoesNothing)
{
    auto s = openScreen();
    const qlonglong cheque = waiter->newCheque();
    const qlonglong line = waiter->order(cheque, {2404}).value(0);
    waiter->refuse(cheque, line);
    s->btnShowRefused->click();
    const qlonglong rows = count("select count(*) from JOR_CHECKS_DT_COOK_STATES");
    touchCell(*s, line, "STATUS");
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT_COOK_STATES"), rows);
    EXPECT_TRUE(s->fwpStatusFilter->isHidden());
}

// Done all asks, offers the real statuses, asks again after the choice, and writes only
// the lines not yet in the chosen status.
TEST_F(Kitchen, DoneAllSkipsTheLinesAlreadyInTheChosenStatus)
{
    SqlExecValue(QStringLiteral("update DIC_COOK_STATUSES set IS_OCCUPIES_KITCHEN = 1"));
    auto s = openScreen();
    const qlonglong cheque = waiter->newCheque();
    const QList<qlonglong> lines = waiter->order(cheque, {2404, 2405});
    const qlonglong ready = waiter->order(cheque, {2401}, 4402).value(0);
    s->sbtRefresh->click();
    ASSERT_GE(rowOfLine(*s, ready), 0);
    // The waiter's lines were news once; the view is open again.
    poll(*s);
    s->btnShowActive->click();
    sounds.played.clear();

    int asked = 0;
    ModalScript answers;
    answers.then([&](QWidget* w) {
        ++asked;
        QTest::keyClick(w, Qt::Key_Return);
    });
    s->sbtDoneAll->click();
    (void)QTest::qWaitFor([&] { return answers.done(); }, 2000);
    ASSERT_TRUE(s->fwpStatusFilter->isVisible());
    QList<qlonglong> offered;
    for (TStatusBitBtn* b : s->statusChoices())
        offered << b->Tag;
    EXPECT_EQ(offered, (QList<qlonglong>{4401, 4402})) << "the real statuses, without the pseudo entry";
    answers.then([&](QWidget* w) {
        ++asked;
        QTest::keyClick(w, Qt::Key_Return);
    });
    for (TStatusBitBtn* b : s->statusChoices())
        if (b->Tag == 4402)
            b->click();
    (void)QTest::qWaitFor([&] { return answers.done() && currentStatus(lines[1]) == 4402; }, 3000);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(currentStatus(lines[0]), 4402);
    EXPECT_EQ(currentStatus(lines[1]), 4402);
    EXPECT_EQ(statusRows(ready, 4402), 1) << "the line already ready is not written again";
    EXPECT_EQ(s->btnShowActive->NotifyingStr(), QString()) << "own changes give no badge";
    poll(*s);
    EXPECT_EQ(s->btnShowActive->NotifyingStr(), QString());
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(Kitchen, DoneAllWithoutAnEnabledStatusWritesNothing)
{
    SqlExecValue(QStringLiteral("delete from DIC_COOK_STATUSES"));
    auto s = openScreen();
    const qlonglong cheque = waiter->newCheque();
    waiter->order(cheque, {2404}, QVariant());
    s->sbtRefresh->click();
    ASSERT_GT(s->rowCount(), 0);
    const qlonglong rows = count("select count(*) from JOR_CHECKS_DT_COOK_STATES");
    ModalScript answers;
    answers.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    s->sbtDoneAll->click();
    (void)QTest::qWaitFor([&] { return answers.done(); }, 2000);
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT_COOK_STATES"), rows);
}

// The weighed count: a free open cheque takes the pad's value; a cheque another live
// connection holds, or a closed one, is left alone and no pad opens.
TEST_F(Kitchen, AWeighedCountChangesOnlyOnAFreeOpenCheque)
{
    const qlonglong cheese = 5603; // the demo's weighed goods
    SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (4490, 2401, :G)"),
                 {id(cheese)});
    enum class Holder { None, LiveWaiter, Closed };
    struct Case {
        Holder holder;
        bool padOpens;
        double after;
    };
    const Case cases[] = {{Holder::None, true, 0.45}, {Holder::LiveWaiter, false, 1}, {Holder::Closed, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.holder));
        const qlonglong cheque = waiter->newCheque();
        const qlonglong line = waiter->order(cheque, {4490}).value(0);
        if (c.holder == Holder::LiveWaiter)
            waiter->run(QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = ? where ID = ?"),
                        {waiter->connectionId(), cheque});
        if (c.holder == Holder::Closed)
            waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {cheque});
        auto s = openScreen();
        if (c.holder == Holder::Closed)
            s->btnShowClosed->click();
        bool padOpened = false;
        QPointer<QTimer> padWatch = onModalOf<QWidget>([&](QWidget* w) {
            auto* pad = qobject_cast<TfNUM_PAD*>(w);
            padOpened = pad != nullptr;
            if (!pad) {
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            pad->edNum->setText(QStringLiteral("0") + TfNUM_PAD::DecimalSeparator() + QStringLiteral("45"));
            pad->btOk->click();
        });
        touchCell(*s, line, "CNT");
        const auto stored = [&] {
            return count("select cast(CNT * 1000 as bigint) from JOR_CHECKS_DT where ID = :ID", {id(line)}) / 1000.0;
        };
        if (c.padOpens)
            EXPECT_TRUE(QTest::qWaitFor([&] { return padOpened && stored() == c.after; }, 30000));
        else
            QTest::qWait(150); // time enough for a pad that should not come
        EXPECT_EQ(padOpened, c.padOpens);
        EXPECT_DOUBLE_EQ(stored(), c.after);
        if (c.padOpens) {
            EXPECT_DOUBLE_EQ(s->rowValue(rowOfLine(*s, line), QStringLiteral("CNT")).toDouble(), 0.45);
        }
        if (!padOpened)
            QTest::qWait(30);
        delete padWatch.data();
    }
}

TEST_F(Kitchen, TheStopCellPutsTheGoodsOnTheStopListOnce)
{
    auto s = openScreen();
    const qlonglong cheque = waiter->newCheque();
    const qlonglong line = waiter->order(cheque, {2404}).value(0);
    s->sbtRefresh->click();
    QString text;
    EXPECT_EQ(s->StopCellFace(rowOfLine(*s, line), &text), TfCOOKS_FRONT::TCellFace::Button);
    EXPECT_EQ(text, QStringLiteral(" Stop"));
    touchCell(*s, line, "STOP");
    EXPECT_EQ(count("select IS_TOP_STOP from DIC_PRICE_LIST where ID = 2404"), 1);
    EXPECT_EQ(s->StopCellFace(rowOfLine(*s, line)), TfCOOKS_FRONT::TCellFace::CheckBox);
    // A ticked cell does nothing: the mark is not taken off.
    touchCell(*s, line, "STOP");
    EXPECT_EQ(count("select IS_TOP_STOP from DIC_PRICE_LIST where ID = 2404"), 1);
}

// Only a status that tells the waiter stamps the dish as prepared: through the cook's
// touch and through the procedure alone.
TEST_F(Kitchen, OnlyAStatusThatTellsTheWaiterMarksTheDishPrepared)
{
    SqlExecValue(
        QStringLiteral("insert into DIC_COOK_STATUSES (ID, NAME, IS_DISPLAY_STATUS_CHANGE, IS_OCCUPIES_KITCHEN) "
                       "values (4403, 'Served', 0, 1)"));
    auto prepared = [](qlonglong line) {
        return !SqlExecValue(QStringLiteral("select PREPARED_TIME from JOR_CHECKS_DT where ID = :L"),
                             {QVariant::fromValue(line)})
                    .isNull();
    };
    const qlonglong cheque = waiter->newCheque();
    const QList<qlonglong> lines = waiter->order(cheque, {2404, 2404});
    ASSERT_EQ(lines.size(), 2);
    enableStatuses({4403});
    auto s = openScreen();
    s->sbtRefresh->click();
    touchCell(*s, lines[0], "STATUS");
    ASSERT_EQ(currentStatus(lines[0]), 4403);
    EXPECT_FALSE(prepared(lines[0])) << "a status that does not tell the waiter";
    s.reset();
    enableStatuses({4402});
    s = openScreen();
    s->sbtRefresh->click();
    touchCell(*s, lines[0], "STATUS");
    ASSERT_EQ(currentStatus(lines[0]), 4402);
    EXPECT_TRUE(prepared(lines[0])) << "a status that tells the waiter";

    SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_STATE(:L, 4403, 2, null, null)"),
                 {QVariant::fromValue(lines[1])});
    EXPECT_FALSE(prepared(lines[1]));
    SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_STATE(:L, 4402, 2, null, null)"),
                 {QVariant::fromValue(lines[1])});
    EXPECT_TRUE(prepared(lines[1]));
    waiter->run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {cheque});
}

} // namespace tarvik::test
