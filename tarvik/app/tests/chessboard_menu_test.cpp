// The demo hotel's room chessboard as the administrator opens it from the main menu.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/hotel/chessboard_form.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "test/support/modal.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::ModalScript;
using tarvik::test::UiScript;
using tarvik::test::shot;

namespace {

// Drives the demo hotel's room chessboard with mouse and menu events inside the running program.
// One test opens a guest's stay, books a new one by dragging over days and opens the fast find;
// the other waits for the board's tray notices and clicks them. Each test hands its script to
// atBackOffice, and runAs then starts the program that carries it out. The scripts leave their
// findings in local variables, which are checked after the program has ended, together with what
// it wrote to the database. Expected dates are counted from the current day.
class ChessboardMenu : public ProgramFixture {};

TEST_F(ChessboardMenu, TheDemoChessboardShowsTheStayingGuestOnTodaysDateInUkrainian)
{
    // Texts and numbers are copied here while the windows exist, because the checks run after the
    // program has closed them.
    struct {
        bool opened = false;
        QString title, viewCaption;
        QStringList rooms;
        bool barOnToday = false;
        QString barText;
        QString editor;
        qlonglong newStay = 0;
        QDateTime newStart, newStop;
        QString groupCaption, findTitle, findButton;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acCHECKBOARD"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(50);
        auto* board = m->findChild<TfCHECKBOARD*>();
        ASSERT_TRUE(board);
        seen.opened = board->isVisible();
        seen.title = board->windowTitle();
        seen.viewCaption = board->chbView->text();
        for (const TimeGridResource& r : board->Scheduler->resources())
            seen.rooms << r.name;
        const QRect bar = board->Scheduler->itemRect(8460);
        // The number 8460 is the stay in itemRect and the room's row in cellRect. A bar may cover
        // several days, so it only has to touch today's cell at noon.
        seen.barOnToday =
            !bar.isNull() && bar.intersects(board->Scheduler->cellRect(8460, QDateTime(QDate::currentDate(), QTime(12, 0))));
        if (const TimeGridItem* it = board->Scheduler->item(8460))
            seen.barText = board->SchedulerGetEventDisplayText(*it);
        shot(m, QStringLiteral("room_chessboard_demo.png"));
        // The guest's stay opens in the reservation line editor.
        ModalScript modal;
        // Set before the double click, since the editor opens during it. A window without btCancel
        // is closed instead, so that an unexpected one cannot hold up the script; its class name
        // is still recorded and compared later.
        modal.then([&](QWidget* w) {
            seen.editor = w->metaObject()->className();
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btCancel")))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                w->close();
        });
        QTest::mouseDClick(board->Scheduler, Qt::LeftButton, Qt::NoModifier, bar.center());
        EXPECT_TRUE(modal.done());

        // Room 102 for two nights: three days chosen with the mouse, "Add", a price type, OK.
        if (board->Scheduler->view() != TimeGridView::Month)
            QTest::mouseClick(board->chbView, Qt::LeftButton);
        TimeGrid* g = board->Scheduler;
        // The drag runs over day cells, addressed by their midnight, from today + 5 to today + 7.
        // The same two dates are expected as the start and stop of the new bar.
        const QDate first = QDate::currentDate().addDays(5);
        const QPoint from = g->cellRect(8461, QDateTime(first, QTime(0, 0))).center();
        const QPoint to = g->cellRect(8461, QDateTime(first.addDays(2), QTime(0, 0))).center();
        QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, from);
        // A short step of 6 pixels comes before the move to the last day, so the grid gets a drag
        // in stages and not one jump.
        QTest::mouseMove(g, from + QPoint(6, 0));
        QTest::mouseMove(g, to);
        QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, to);
        // Mouse events that QTest sends to a widget do not bring a context menu event with them,
        // so it is built by hand. It is placed on the last chosen cell and needs both the grid's
        // and the screen's coordinates.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, to, g->mapToGlobal(to));
        QApplication::sendEvent(g, &menu);
        QTest::qWait(30);
        // The menu does not block the script, hence the short wait and this check before its
        // action is clicked by position.
        ASSERT_TRUE(board->pmContent->isVisible());
        ModalScript book;
        book.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_HT_RESERVATION_DT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            // The new stay has its ID while the editor is still open. It is kept here to find the
            // bar after OK.
            seen.newStay = board->LastCurrEvent;
            // The price type is looked up by its value 1, not by its place in the list, so the
            // order of the list does not matter.
            for (int i = 0; i < ed->cbTYPE_PRICE_ID->valueCount(); ++i)
                if (ed->cbTYPE_PRICE_ID->GetValueOfIndex(i).toLongLong() == 1) {
                    ed->cbTYPE_PRICE_ID->setCurrentIndex(i);
                    // Setting the index from code does not send activated, which a combo box keeps
                    // for the user's own choice. It is sent by hand so that the editor reacts as
                    // it would to a click.
                    emit ed->cbTYPE_PRICE_ID->activated(i);
                }
            shot(ed, QStringLiteral("room_chessboard_new_stay.png"));
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
        // Clicks the place of "Add" in the menu instead of triggering the action. The editor opens
        // and is answered within this click.
        QTest::mouseClick(board->pmContent, Qt::LeftButton, Qt::NoModifier,
                          board->pmContent->actionGeometry(board->acAdd).center());
        EXPECT_TRUE(book.done());
        // If the board has no bar for the new stay, both times stay invalid and the date checks
        // below fail.
        if (const TimeGridItem* it = g->item(seen.newStay)) {
            seen.newStart = it->start;
            seen.newStop = it->stop;
        }
        shot(m, QStringLiteral("room_chessboard_booked.png"));
        seen.groupCaption = board->btGroup->text();
        // The fast find from the content menu, in the user's language.
        const QPoint free = g->cellRect(8460, QDateTime(QDate::currentDate().addDays(9), QTime(0, 0))).center();
        // This menu is opened nine days ahead in the other room's row, away from the stay just
        // booked.
        QContextMenuEvent again(QContextMenuEvent::Mouse, free, g->mapToGlobal(free));
        QApplication::sendEvent(g, &again);
        QTest::qWait(30);
        ASSERT_TRUE(board->pmContent->isVisible());
        ModalScript find;
        // The title and the button's text are taken before Cancel closes the window.
        find.then([&](QWidget* w) {
            seen.findTitle = w->windowTitle();
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btFind")))
                seen.findButton = b->text();
            shot(w, QStringLiteral("room_chessboard_fast_find.png"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(board->pmContent, Qt::LeftButton, Qt::NoModifier,
                          board->pmContent->actionGeometry(board->acGoToFilter).center());
        EXPECT_TRUE(find.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Шахматка номерів"));
    // The caption was read right after the board opened, before the view button could be clicked,
    // so it belongs to the view the board starts with.
    EXPECT_EQ(seen.viewCaption, QStringLiteral("По годинах"));
    EXPECT_EQ(seen.rooms, (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
    EXPECT_TRUE(seen.barOnToday);
    // Qt's class name includes the namespace, so the expected text does too.
    EXPECT_EQ(seen.editor, QStringLiteral("tarvik::TfJOR_HT_RESERVATION_DT_EDITOR"));
    // The bar of the new stay stands from the first day to the third, two nights.
    ASSERT_GT(seen.newStay, 0);
    EXPECT_EQ(seen.newStart.date(), QDate::currentDate().addDays(5));
    EXPECT_EQ(seen.newStop.date(), QDate::currentDate().addDays(7));
    EXPECT_EQ(sql(QStringLiteral("select DT.STATUS from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = "
                                 "A.HD_ID where A.ID = :ID"),
                  {QVariant::fromValue<qlonglong>(seen.newStay)})
                  .value(0)
                  .toInt(),
              0);
    EXPECT_TRUE(seen.barText.startsWith(QStringLiteral("Коваленко"))) << seen.barText.toStdString();
    EXPECT_EQ(seen.groupCaption, QStringLiteral("Група"));
    EXPECT_EQ(seen.findTitle, QStringLiteral("Пошук бронювання"));
    EXPECT_EQ(seen.findButton, QStringLiteral("Знайти"));
}

// The script first copies the notices that have appeared and only then clicks them. A click on the
// message notice is checked through the database, a click on a report notice through the ID of the
// report whose preview opens.
TEST_F(ChessboardMenu, TheDemoBoardsNoticesOpenTheirReportOrMarkTheMessageSeenWhenClicked)
{
    // The workstation's reports of the rooms to clean and of the reservations to be annulled,
    // and room 102 left to be cleaned.
    wsOption(QStringLiteral("REP_CLEAN_ROOMS"), QStringLiteral("2"));
    // The two options hold report IDs. The same numbers come back in previewed: 2 for the rooms to
    // clean, 1 for the reservations to be annulled.
    wsOption(QStringLiteral("REP_WOULD_CANCEL_ROOMS"), QStringLiteral("1"));
    sql(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0 where ID = 8461"));
    QMap<QString, QString> notices;
    QMap<QString, qint64> previewed;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->action(QStringLiteral("acCHECKBOARD"))->trigger();
        // Compares only the start of the key, because the message notice has a number at its end,
        // as in "CheckboardMessages1".
        const auto find = [](const QString& key) -> TfTrayMessage* {
            for (TfTrayMessage* t : TfTrayMessage::Shown())
                if (t->key().startsWith(key))
                    return t;
            return nullptr;
        };
        const QStringList keys{QStringLiteral("Checkboard"), QStringLiteral("CanceledRooms"),
                               QStringLiteral("CheckboardMessages")};
        QElapsedTimer waited;
        waited.start();
        const auto allShown = [&] {
            for (const QString& k : keys)
                if (!find(k))
                    return false;
            return true;
        };
        // qWait lets the program go on working between the looks. After 20 seconds the script
        // continues with what has come, and the checks at the end report what is lacking.
        while (!allShown() && waited.elapsed() < 20000)
            QTest::qWait(20);
        // Kept as "caption|text" under the full key, for example "Номери для прибирання|102". This
        // is done before the first click, so the checks do not need the notices to stay on screen.
        for (TfTrayMessage* t : TfTrayMessage::Shown())
            notices.insert(t->key(), t->caption() + QLatin1Char('|') + t->text());
        if (TfTrayMessage* t = find(QStringLiteral("CheckboardMessages")))
            QTest::mouseClick(t->sMessage, Qt::LeftButton);
        // Each report notice opens its report's preview inside the main window.
        for (const QString& key : {QStringLiteral("Checkboard"), QStringLiteral("CanceledRooms")}) {
            // The key is compared in full here, since by its start "Checkboard" would also fit
            // "CheckboardMessages1". The list of notices is read again for each key, as the clicks
            // before may have changed it.
            TfTrayMessage* t = nullptr;
            for (TfTrayMessage* n : TfTrayMessage::Shown())
                if (n->key() == key)
                    t = n;
            if (!t)
                continue;
            QTest::mouseClick(t->sMessage, Qt::LeftButton);
            // Each preview gets its own 20 seconds.
            waited.restart();
            while (!previewed.contains(key) && waited.elapsed() < 20000) {
                // The preview stands inside the main window, so all widgets are searched and not
                // only the top-level ones.
                for (QWidget* w : QApplication::allWidgets())
                    if (auto* p = qobject_cast<TfPREVIEW_REPORT*>(w); p && p->isVisible()) {
                        previewed.insert(key, p->ReportID);
                        // Closed at once, so that the next round does not take this preview for
                        // its own.
                        p->close();
                    }
                QTest::qWait(20);
            }
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(notices.value(QStringLiteral("Checkboard")), QStringLiteral("Номери для прибирання|102"));
    // Gives the date d days from today as the notice writes it. The booking in the notice runs
    // from day(1), tomorrow, to day(3).
    const auto day = [](int d) { return QDate::currentDate().addDays(d).toString(QStringLiteral("dd.MM.yyyy")); };
    EXPECT_EQ(notices.value(QStringLiteral("CheckboardMessages1")),
              QStringLiteral("Нове бронювання з менеджера каналів|Бронювання Г-2, 102, ") + day(1) +
                  QStringLiteral(" - ") + day(3));
    // Tomorrow's booking has no guarantee: it is annulled if its guest has not come by then.
    EXPECT_TRUE(notices.value(QStringLiteral("CanceledRooms"))
                    .startsWith(QStringLiteral("Бронювання буде анульовано|Бронювання Г-2, клієнт ")))
        << notices.value(QStringLiteral("CanceledRooms")).toStdString();
    // The whole map is compared, so a notice that was not found or opened no preview fails here,
    // as does a wrong report.
    EXPECT_EQ(previewed, (QMap<QString, qint64>{{QStringLiteral("Checkboard"), 2}, {QStringLiteral("CanceledRooms"), 1}}));
    // Read after the program has ended, so the mark must have been stored and not only shown.
    EXPECT_EQ(sql(QStringLiteral("select ALREDY_SEEN from JOR_CHECKBOARD_MESSAGES where ADDITIONAL_ID = 8461"))
                  .value(0)
                  .toInt(),
              1);
}

} // namespace
