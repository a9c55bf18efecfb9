// The demo hotel's room chessboard as the administrator opens it from the main menu.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/hotel/chessboard_form.h"
#include "test/support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::ModalScript;
using tarvik::test::UiScript;
using tarvik::test::shot;

namespace {

class ChessboardMenu : public ProgramFixture {};

TEST_F(ChessboardMenu, TheDemoChessboardShowsTheStayingGuestOnTodaysDateInUkrainian)
{
    struct {
        bool opened = false;
        QString title, viewCaption;
        QStringList rooms;
        bool barOnToday = false;
        QString barText;
        QString editor;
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
        seen.barOnToday =
            !bar.isNull() && bar.intersects(board->Scheduler->cellRect(8460, QDateTime(QDate::currentDate(), QTime(12, 0))));
        if (const TimeGridItem* it = board->Scheduler->item(8460))
            seen.barText = board->SchedulerGetEventDisplayText(*it);
        shot(m, QStringLiteral("room_chessboard_demo.png"));
        // The guest's stay opens in the reservation line editor.
        ModalScript modal;
        modal.then([&](QWidget* w) {
            seen.editor = w->metaObject()->className();
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btCancel")))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                w->close();
        });
        QTest::mouseDClick(board->Scheduler, Qt::LeftButton, Qt::NoModifier, bar.center());
        EXPECT_TRUE(modal.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Шахматка номерів"));
    EXPECT_EQ(seen.viewCaption, QStringLiteral("По годинах"));
    EXPECT_EQ(seen.rooms, (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
    EXPECT_TRUE(seen.barOnToday);
    EXPECT_EQ(seen.editor, QStringLiteral("tarvik::TfJOR_HT_RESERVATION_DT_EDITOR"));
    EXPECT_TRUE(seen.barText.startsWith(QStringLiteral("Коваленко"))) << seen.barText.toStdString();
}

} // namespace
