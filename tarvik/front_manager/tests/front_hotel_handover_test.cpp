// The manager hands a waiter's cheque over to the bill of a guest staying in the demo
// hotel: the occupied rooms to choose from, the confirmation, the cheque closed at the
// front and owed by the guest's stay; and what the database refuses to hand over.
#include "common/dataset/query.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front_manager/tests/manager_fixture.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "test/support/modal.h"

#include <QRegularExpression>

namespace tarvik::test {

namespace {

// Exercises the hand-over of a cheque to a hotel stay at two levels: through the panel's button,
// and by calling the stored procedure directly. The panel tests prepare cheques and guests first,
// then open the panel, click the cheque in the grid and press the button, with answers to the
// modal windows armed beforehand. The results are read back from the database, not only from the
// screen. The procedure test changes one condition at a time and looks for the message key in the
// error raised.
class HotelHandOver : public ManagerFixture {
protected:
    std::unique_ptr<TfFRONT_ADMIN> panel;

    void TearDown() override
    {
        // The panel is destroyed while the base fixture is still set up; left to the member's
        // destructor, it would outlive the base TearDown.
        panel.reset();
        ManagerFixture::TearDown();
    }
    TfFRONT_ADMIN& open()
    {
        // Assigning a new panel destroys one that is still held, but only after the new one is
        // constructed. A test that needs the old one gone first has to reset it itself.
        panel = std::make_unique<TfFRONT_ADMIN>(nullptr);
        panel->ensureCreated();
        panel->show();
        settle();
        panel->tNewChecks->stop();
        return *panel;
    }
    // Selects the cheque by a real mouse click, not by setting the row. A failed ASSERT here
    // leaves only this method; the calling test goes on.
    void touch(qlonglong cheque)
    {
        dataset::Query& rows = panel->cheques();
        int row = -1;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.cellValue(r, rows.fieldIndex(QStringLiteral("ID"))).toLongLong() == cheque)
                row = r;
        ASSERT_GE(row, 0) << "cheque " << cheque << " is not listed";
        TUDBGrid* g = panel->frFRONT_CHECK_HD;
        // A hidden column has no visible rectangle to click, so the first shown column is looked
        // for.
        int column = 0;
        while (column < g->model()->columnCount() && g->isColumnHidden(column))
            ++column;
        // Scrolling comes before visualRect, whose coordinates are relative to the viewport: for a
        // row out of view, the computed point would miss the visible area.
        g->scrollTo(g->model()->index(row, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
        ASSERT_EQ(panel->currentCheque(), cheque);
    }
    bool listed(qlonglong cheque)
    {
        dataset::Query& rows = panel->cheques();
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.cellValue(r, rows.fieldIndex(QStringLiteral("ID"))).toLongLong() == cheque)
                return true;
        return false;
    }
    // A second guest, living in room 102 of the demo hotel now.
    void secondGuest()
    {
        waiter->run(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID) values "
                                   "(8470, 8460, 2, 4691)"));
        // The period runs from one day ago to two days ahead, so the present moment falls inside
        // the stay.
        waiter->run(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values "
                                   "(8470, 8470, 8461, current_timestamp - 1, current_timestamp + 2)"));
    }
    // Gives the text of the error the statement raises, or an empty string when it succeeds. A
    // check for a message key therefore fails too if the statement unexpectedly goes through.
    QString raised(const char* sql, const TParams& params)
    {
        try {
            exec(sql, params);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

} // namespace

TEST_F(HotelHandOver, TheManagerHandsTheChequeToTheGuestHeChoseAndItLeavesTheFront)
{
    const qlonglong cheque = waiter->newCheque();
    waiter->order(cheque, {2404});
    // A second occupied room is needed for the list to open; with a single one the panel goes
    // straight to the question.
    secondGuest();
    TfFRONT_ADMIN& p = open();
    touch(cheque);
    QPushButton* button = p.buttonOf(p.acTransferToHotel);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    p.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_admin_to_hotel.png"));

    QStringList offered, guests;
    // The handler fills local lists by reference, so its timer must not outlive the test. QPointer
    // turns null if the timer has already deleted itself, and the later delete then does nothing.
    QPointer<QTimer> list = onModalOf<TfFRONT_UNIVERSAL_SELECT>([&](TfFRONT_UNIVERSAL_SELECT* w) {
        dataset::Query* rows = w->query();
        for (int r = 0; r < rows->recordCount(); ++r) {
            offered << rows->cellValue(r, rows->fieldIndex(QStringLiteral("ROOM_NAME"))).toString();
            guests << rows->cellValue(r, rows->fieldIndex(QStringLiteral("CODE_NAME"))).toString();
        }
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_hotel_rooms.png"));
        // Room 102 is made the current row, since OK takes the current one; choosing the second
        // room shows that the first is not simply taken by default.
        for (int r = 0; r < rows->recordCount(); ++r)
            if (rows->cellValue(r, rows->fieldIndex(QStringLiteral("ROOM_NAME"))).toString() == QLatin1String("102"))
                rows->moveTo(r);
        w->btOK->click();
    });
    MessageAnswerer answers;
    button->click();
    settle();
    delete list.data();

    EXPECT_EQ(offered, (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
    EXPECT_EQ(guests, (QStringList{QStringLiteral("Коваленко О. П."), QStringLiteral("Шевчук Т. І.")}));
    EXPECT_EQ(answers.texts, QStringList{dlg.GetMessage(QStringLiteral("realymovechecktohotel")) +
                                         QStringLiteral("\n102, Шевчук Т. І.")});
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1);
    // The cheque refers to the stay's row, 8470, and not to the room, whose ID is 8461.
    EXPECT_EQ(value("select JOR_HT_RESERV_DT_ID from JOR_CHECKS where ID = :ID", {id(cheque)}).toLongLong(), 8470);
    const QString descr = value("select DESCR from JOR_CHECKS where ID = :ID", {id(cheque)}).toString();
    // The day comes from the database, not from the test's own clock. In the pattern below it is
    // escaped, so that the dots of a date like 05.03.2030 match only dots, while the time is
    // checked by its shape alone.
    const QString today =
        value("select current_date from RDB$DATABASE").toDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Cheque No\\. %1 handed to the hotel at \\d\\d:\\d\\d, %2$")
                                       .arg(cheque)
                                       .arg(QRegularExpression::escape(today)))
                    .match(descr)
                    .hasMatch())
        << descr.toStdString();
    EXPECT_FALSE(listed(cheque)) << "the open cheques no longer show it";
}

TEST_F(HotelHandOver, OneGuestIsNamedInTheQuestionWithNoneNothingIsHandedOverAndWithoutTheRightNoButtonShows)
{
    const qlonglong first = waiter->newCheque();
    waiter->order(first, {2404});
    const qlonglong second = waiter->newCheque();
    waiter->order(second, {2404});
    TfFRONT_ADMIN& p = open();
    // One room is occupied: the list is not needed, the question says whose bill it is.
    bool listShown = false;
    // Stays armed through both attempts below. If the list does open, it is cancelled and the flag
    // records it, rather than the test hanging in a modal window.
    QPointer<QTimer> list = onModalOf<TfFRONT_UNIVERSAL_SELECT>([&](TfFRONT_UNIVERSAL_SELECT* w) {
        listShown = true;
        w->btCancel->click();
    });
    {
        touch(first);
        // Each attempt has its own answerer in its own block, so its texts hold only the messages
        // of that attempt.
        MessageAnswerer answers;
        p.buttonOf(p.acTransferToHotel)->click();
        settle();
        EXPECT_EQ(answers.texts, QStringList{dlg.GetMessage(QStringLiteral("realymovechecktohotel")) +
                                             QStringLiteral("\n101, Коваленко О. П.")});
        EXPECT_EQ(value("select JOR_HT_RESERV_DT_ID from JOR_CHECKS where ID = :ID", {id(first)}).toLongLong(), 8460);
    }
    // The guest has left: nothing to choose, nothing handed over.
    waiter->run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 3, FACT_STOP = current_timestamp "
                               "where ID = 8460"));
    {
        touch(second);
        MessageAnswerer answers;
        p.buttonOf(p.acTransferToHotel)->click();
        settle();
        EXPECT_EQ(answers.texts, QStringList{dlg.GetMessage(QStringLiteral("notactivereserv"))});
        EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(second)}).toInt(), 0);
        // Both the state and the reference to the stay are checked, because a half-done hand-over
        // could change just one of them.
        EXPECT_TRUE(value("select JOR_HT_RESERV_DT_ID from JOR_CHECKS where ID = :ID", {id(second)}).isNull());
        EXPECT_TRUE(listed(second));
    }
    // Deleted while listShown is still in scope, as the handler writes to it by reference.
    delete list.data();
    EXPECT_FALSE(listShown);

    // The right is withdrawn with no panel open, so the next panel is built with it already at 0.
    panel.reset();
    right("CAN_MOVE_CHECK_TO_HOTEL", 0);
    TfFRONT_ADMIN& again = open();
    EXPECT_FALSE(again.buttonOf(again.acTransferToHotel)->isVisible());
}

// The database hands over only an open, free, finished cheque, to a guest accommodated at
// the given time, for a user with the right; the rooms are those of the building asked.
TEST_F(HotelHandOver, TheStoredHandOverRefusesWhatItMustNot)
{
    const char* move = "execute procedure F_MOVE_CHECK_TO_HOTEL(:CHECK_ID, :RESERVATION_ID, :DATE_TIME, :DESCR)";
    const struct {
        const char* name;
        // Each statement takes exactly one parameter, the cheque's ID. The one about the guest has
        // no use for it and consumes it with "0 < ?", which holds for any positive ID.
        const char* setUp;
        const char* key;
        // Shifts the hand-over time. In the case with 30 the set-up statement only clears DESCR,
        // and the refusal comes from the date lying beyond the stay.
        int daysLater;
    } cases[] = {
        {"closed cheque", "update JOR_CHECKS set DOC_STATE = 1 where ID = ?", "checkisclosed", 0},
        {"paid on another workstation", "update JOR_CHECKS set IS_BUSY_HID = 987654 where ID = ?", "checkiswsbusy", 0},
        {"running timer",
         "insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME) select 8470, min(ID), current_timestamp from "
         "JOR_CHECKS_DT where HD_ID = ?",
         "cantpaybtable", 0},
        {"a time after the stay", "update JOR_CHECKS set DESCR = null where ID = ?", "notactivereserv", 30},
        {"guest who left", "update JOR_HT_RESERVATION_DT set STATUS = 3 where ID = 8460 and 0 < ?", "notactivereserv",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cheque for each case keeps a closed or busy state from leaking into the next one.
        const qlonglong cheque = waiter->newCheque();
        waiter->order(cheque, {2404});
        waiter->run(QString::fromLatin1(c.setUp), {cheque});
        const QString error = raised(
            move, {id(cheque), id(8460), QDateTime::currentDateTime().addDays(c.daysLater), QStringLiteral("d")});
        EXPECT_TRUE(error.contains(QLatin1String(c.key))) << error.toStdString();
        EXPECT_TRUE(value("select JOR_HT_RESERV_DT_ID from JOR_CHECKS where ID = :ID", {id(cheque)}).isNull());
        // Timers and the guest's status are shared by the cases, so they are put back here;
        // otherwise a later case could be refused for an earlier one's reason.
        waiter->run(QStringLiteral("delete from JOR_CHECKS_TIMERS"));
        waiter->run(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 2 where ID = 8460"));
    }

    const auto rooms = [this](qlonglong building, qlonglong user) {
        // list() folds the rooms into one comma-separated string. With no rows it gives null,
        // which toString() turns into an empty string.
        return value("select list(ROOM_NAME) from Z$F_GET_BUSY_ROOMS_FUND(:GRP_ID, :USER_ID)", {id(building), id(user)})
            .toString();
    };
    secondGuest();
    waiter->run(QStringLiteral("insert into DIC_ROOMS_FUND_GRP (ID, PARENT_ID, NAME) values (8471, 0, 'B')"));
    // Room 102 moves to the new building 8471 and 101 stays in 8460. Asking for building 0 covers
    // both, so the three calls below expect "101,102", "101" and "102".
    waiter->run(QStringLiteral("update DIC_ROOMS_FUND set GRP_ID = 8471 where ID = 8461"));
    EXPECT_EQ(rooms(0, 1), QStringLiteral("101,102"));
    EXPECT_EQ(rooms(8460, 1), QStringLiteral("101"));
    EXPECT_EQ(rooms(8471, 1), QStringLiteral("102"));
    EXPECT_EQ(rooms(0, 2), QString()) << "another user than the session's";

    // The waiter's own session has no right to hand cheques over.
    exec("update SYS_SESSIONS set USER_ID = 2 where ID = current_connection");
    // The user now matches the session, so this empty result has a different cause from the one
    // above: user 2 lacks the right.
    EXPECT_EQ(rooms(0, 2), QString());
    const qlonglong cheque = waiter->newCheque();
    // The guest's status was restored by the loop, the cheque is new and the time is now, which
    // leaves the missing right as the reason to refuse.
    EXPECT_TRUE(raised(move, {id(cheque), id(8460), QDateTime::currentDateTime(), QStringLiteral("d")})
                    .contains(QLatin1String("deniedmovechecktohotel")));
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 0);
}

} // namespace tarvik::test
