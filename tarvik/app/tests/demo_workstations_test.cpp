// The demo's hotel reception and call centre as the README's run command chooses them: the
// settings file's code appendix makes this computer that workstation, its user logs in and
// meets the back office in the one menu mode of his work, from which his desk opens.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/crm/call_centre_journal.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/hotel/chessboard_form.h"
#include "test/support/modal.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::shot;

namespace {

class DemoWorkstations : public ProgramFixture {
protected:
    // This computer as the demo workstation of the given id and code appendix.
    void atWorkstation(int id, int appendix)
    {
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = :ID"),
            {machineIdentifier(appendix), id});
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QStringLiteral("[hardware]\ncode_appendix=%1\n").arg(appendix).toUtf8());
    }
    // What the back office shows first: the workstation and the menu mode in the status
    // bar, and which of the given actions the mode shows.
    struct FirstWindow {
        bool shown = false;
        QString workstation, mode;
        QStringList visible;
    };
    static FirstWindow firstWindow(TfMain* m, std::initializer_list<const char*> actions)
    {
        FirstWindow w;
        w.shown = m->isVisible();
        w.workstation = m->sbText(2);
        w.mode = m->sbText(3);
        for (const char* a : actions)
            if (QAction* ac = m->action(QString::fromLatin1(a)); ac && ac->isVisible() && ac->isEnabled())
                w.visible << QString::fromLatin1(a);
        return w;
    }
};

TEST_F(DemoWorkstations, TheHotelReceptionOpensOnTheHotelsMenuModeAndItsChessboard)
{
    atWorkstation(9594, 5);
    FirstWindow first;
    QString title;
    QStringList rooms;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        first = firstWindow(m, {"acCHECKBOARD", "acJOR_HT_RESERVATION", "acJOR_HT_CHECKS", "acJOR_CHECKS",
                                "acDIC_GOODS", "acJOR_CALL_CENTER"});
        shot(m, QStringLiteral("hotel_workstation_first_window.png"));
        m->action(QStringLiteral("acCHECKBOARD"))->trigger();
        QTest::qWait(50);
        auto* board = m->findChild<TfCHECKBOARD*>();
        ASSERT_TRUE(board);
        title = board->windowTitle();
        for (const TimeGridResource& r : board->Scheduler->resources())
            rooms << r.name;
        shot(m, QStringLiteral("hotel_workstation_chessboard.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("hotel")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.workstation, QStringLiteral("Рецепція готелю"));
    EXPECT_EQ(first.mode, QStringLiteral("Готель"));
    EXPECT_EQ(first.visible, (QStringList{"acCHECKBOARD", "acJOR_HT_RESERVATION", "acJOR_HT_CHECKS"}));
    EXPECT_EQ(title, QStringLiteral("Шахматка номерів"));
    EXPECT_EQ(rooms, (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
}

// A stop signal (as a session manager ends programs) while the reception's chessboard is
// open ends the program as its close does: the main window goes with the board still in it,
// whose closing releases the board's toolbar button, and no session row is left.
TEST_F(DemoWorkstations, AStopSignalWithTheChessboardOpenEndsTheReceptionAsItsCloseDoes)
{
    atWorkstation(9594, 5);
    bool opened = false;
    UiScript script;
    atBackOffice(
        script,
        [&](TfMain* m) {
            m->action(QStringLiteral("acCHECKBOARD"))->trigger();
            QTest::qWait(50);
            opened = m->findChild<TfCHECKBOARD*>() != nullptr;
            // What the program's stop signal handler hands the main window (the test's own
            // binary keeps its signals to itself).
            m->StopOnSignal();
        },
        false);
    EXPECT_EQ(runAs(QStringLiteral("hotel")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(opened);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSIONS where WS_ID = 9594")).value(0).toInt(), 0);
}

TEST_F(DemoWorkstations, TheCallCentreOpensOnTheOperatorsMenuModeAndTheDaysTelephoneOrders)
{
    atWorkstation(9595, 6);
    FirstWindow first;
    QStringList orders;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        first = firstWindow(m, {"acJOR_CALL_CENTER", "acCHECKBOARD", "acJOR_CHECKS", "acDIC_GOODS"});
        shot(m, QStringLiteral("call_centre_workstation_first_window.png"));
        m->action(QStringLiteral("acJOR_CALL_CENTER"))->trigger();
        QTest::qWait(50);
        auto* journal = m->findChild<TfJOR_CALL_CENTER*>();
        ASSERT_TRUE(journal);
        ASSERT_TRUE(journal->frTree->SelectNode(9590));
        QTest::qWait(20);
        dataset::Query* q = journal->frMaster->qr();
        ASSERT_TRUE(q);
        for (q->first(); !q->eof(); q->next())
            orders << q->value(QStringLiteral("NUM")).toString();
        shot(m, QStringLiteral("call_centre_workstation_journal.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("operator")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.workstation, QStringLiteral("Кол-центр"));
    EXPECT_EQ(first.mode, QStringLiteral("Кол-центр"));
    EXPECT_EQ(first.visible, (QStringList{"acJOR_CALL_CENTER"}));
    // The journal opens on the day's order still to be sent to the kitchen.
    EXPECT_TRUE(orders.contains(QStringLiteral("КЦ-1"))) << orders.join(u' ').toStdString();
}

// The demo's receptionist records that room 102 was cleaned by her and writes off the
// materials of the rooms lived in: the cleaning is logged, its detergent and 101's linen
// for its guest are written off in her name, and 102 is clean on the board.
TEST_F(DemoWorkstations, TheHotelReceptionRecordsARoomsCleaningAndWritesOffTheRoomsMaterials)
{
    atWorkstation(9594, 5);
    sql(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0 where ID = 8461"));
    const QString before = QStringLiteral(",") +
                           sql(QStringLiteral("select list(ID, ',') from JOR_WRITE_OFF")).value(0).toString() +
                           QStringLiteral(",");
    QStringList told;
    int header102 = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        m->action(QStringLiteral("acCHECKBOARD"))->trigger();
        QTest::qWait(50);
        auto* board = m->findChild<TfCHECKBOARD*>();
        ASSERT_TRUE(board);
        const auto onHeader = [&](QAction* action) {
            TimeGrid* g = board->Scheduler;
            const QPoint at = g->resourceHeaderRect(8461).center();
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
            QApplication::sendEvent(g, &menu);
            for (int i = 0; i < 500 && !board->pmResHeader->isVisible(); ++i)
                QTest::qWait(10);
            QTest::mouseClick(board->pmResHeader, Qt::LeftButton, Qt::NoModifier,
                              board->pmResHeader->actionGeometry(action).center());
        };
        ModalScript modal;
        modal.then([](QWidget* w) {
            auto* d = qobject_cast<TfGetEmployee*>(w);
            ASSERT_TRUE(d);
            d->edEmployee_ID->SetValue(QVariant::fromValue<qlonglong>(9594));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        onHeader(board->acFactClean);
        for (int i = 0; i < 1000 && !modal.done(); ++i)
            QTest::qWait(10);
        ModalScript info;
        info.then(tarvik::test::answerMessageWith(told, "OK"));
        onHeader(board->acWriteOffMat);
        for (int i = 0; i < 1000 && !info.done(); ++i)
            QTest::qWait(10);
        for (const TimeGridResource& r : board->Scheduler->resources())
            if (r.id == 8461)
                header102 = r.imageIndex;
    });
    EXPECT_EQ(runAs(QStringLiteral("hotel")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(told, QStringList{sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and "
                                                   "MSG_ID = 'sucwriteoffmt'"))
                                    .value(0)
                                    .toString()});
    EXPECT_EQ(header102, 1);
    EXPECT_EQ(sql(QStringLiteral("select IS_CLEAN from DIC_ROOMS_FUND where ID = 8461")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select count(*), max(EMPLOYEE_ID) from LOG_ROOM_CLEAN where ROOM_ID = 8461")),
              (QVariantList{1, 9594}));
    const QVariantList made = sql(
        QStringLiteral("select list(G.NAME || ':' || cast(D.CNT as numeric(18, 2)) || ':' || W.EMPLOYEE_ID, ' ') from "
                       "JOR_WRITE_OFF_DT D join JOR_WRITE_OFF W on W.ID = D.HD_ID join DIC_GOODS G on G.ID = "
                       "D.GOODS_ID where position(',' || W.ID || ',' in :B) = 0"),
        {before});
    EXPECT_EQ(made.value(0).toString(), QStringLiteral("Миючий засіб:0.25:9594 Комплект постільної білизни:1.00:9594"));
}

} // namespace
