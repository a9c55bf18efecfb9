// The demo's hotel reception and call centre as the README's run command chooses them: the
// settings file's code appendix makes this computer that workstation, its user logs in and
// meets the back office in the one menu mode of his work, from which his desk opens.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/crm/call_centre_journal.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/hotel/chessboard_form.h"

#include <QAction>

using namespace tarvik;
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
    EXPECT_EQ(rooms, (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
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

} // namespace
