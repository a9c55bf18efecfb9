// The halls where time is sold as the administrator finds them in the main menu: the demo's
// tennis hall with its courts and turnstile, the working hours kept inside the club's hours, and a new
// hall saved together with its first place.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/fitness/halls_catalogue.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "test/support/modal.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::childNamed;
using tarvik::test::shot;

namespace {

// Wraps a row key explicitly as a 64-bit QVariant, so that a plain literal such as 9960 is handed
// to locate() as qlonglong and not as int.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// Returns null when the menu action is absent or hidden, so a caller has to check the result
// before using the form. The wait lets the event loop run between the trigger and the search for
// the child form.
TfDicEx* openHalls(TfMain* m)
{
    QAction* a = m->action(QStringLiteral("acDIC_ROOMS"));
    if (!a || !a->isVisible())
        return nullptr;
    a->trigger();
    QTest::qWait(30);
    return childNamed(m, QStringLiteral("fDIC_ROOMS"));
}

// Sets a time in the editor as its arrows and sections do, then leaves it for the name
// field, which ends the edit.
void enterTime(TfDIC_ROOMS_EDITOR* ed, TUDBTimeEditor* e, const QTime& t)
{
    // The editor must own the focus first: a widget that never had it gets no focus-out when
    // edNAME takes over, and the corrected hours are read after that moment.
    e->setFocus();
    e->setTime(t);
    ed->edNAME->setFocus();
    QTest::qWait(10);
}

// Adds nothing to the fixture; it gives these cases a suite name of their own.
class HallsMenu : public ProgramFixture {};

TEST_F(HallsMenu, TheDemoHallShowsItsPlacesAndItsHoursStayInsideTheClubsHours)
{
    // The steps run inside the program and write here; the comparisons follow after runAs has
    // returned. The defaults, false and invalid QTime values, cannot pass for a result if a step
    // was not reached.
    struct {
        bool opened = false;
        QString title, editorTitle;
        QStringList places, turnstiles, pages;
        QTime afterEarlyOpening, afterEarlyClosingFrom, afterEarlyClosingTo;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        TfDicEx* f = openHalls(m);
        // A fatal assertion in a lambda leaves only that lambda, not the test. That is why
        // seen.opened is asserted once more after the run.
        ASSERT_TRUE(f);
        seen.opened = true;
        seen.title = f->windowTitle();
        dataset::Query* q = f->frMaster->qr();
        ASSERT_TRUE(q && q->isActive());
        // Moves the grid's current row to the demo hall, because eacEdit below opens the current
        // row.
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9960)}));
        shot(m, QStringLiteral("halls_catalogue.png"));
        ModalScript modal;
        // Registered before ExecuteGridAction, since that call opens the editor modally and comes
        // back only when the handler has closed it.
        modal.then([&seen](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_ROOMS_EDITOR*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            seen.editorTitle = ed->windowTitle();
            for (int i = 0; i < ed->pcPages->count(); ++i)
                seen.pages << ed->pcPages->tabText(i);
            dataset::Query* p = ed->frPlaces->qr();
            // Loads the remaining rows first; rowCount() then covers the whole list and a further
            // place would show up in the comparison.
            p->fetchAll();
            for (int r = 0; r < p->rowCount(); ++r)
                seen.places << p->cellValue(r, p->fieldIndex(QStringLiteral("NAME"))).toString();
            dataset::Query* t = ed->frTourniquet->qr();
            t->fetchAll();
            for (int r = 0; r < t->rowCount(); ++r)
                seen.turnstiles << t->cellValue(r, t->fieldIndex(QStringLiteral("UID"))).toString();
            shot(ed, QStringLiteral("halls_editor.png"));
            // The club opens at 08:00 (the workstation's FT_WORK_START).
            enterTime(ed, ed->edWORK_TIME_FROM, QTime(7, 30));
            seen.afterEarlyOpening = ed->edWORK_TIME_FROM->time();
            // Open from 21:30, then closing at 21:00: the opening moves to the hour before.
            enterTime(ed, ed->edWORK_TIME_FROM, QTime(21, 30));
            // The closing time is entered last, so it is the value that stays: 21:00 is kept and
            // the opening of 21:30 becomes 20:00.
            enterTime(ed, ed->edWORK_TIME_TO, QTime(21, 0));
            seen.afterEarlyClosingFrom = ed->edWORK_TIME_FROM->time();
            seen.afterEarlyClosingTo = ed->edWORK_TIME_TO->time();
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        f->frMaster->ExecuteGridAction(eacEdit);
        EXPECT_TRUE(modal.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Приміщення і місця"));
    EXPECT_EQ(seen.editorTitle, QStringLiteral("Приміщення"));
    EXPECT_EQ(seen.places, (QStringList{QStringLiteral("Корт 1"), QStringLiteral("Корт 2")}));
    EXPECT_EQ(seen.pages, (QStringList{QStringLiteral("Місця"), QStringLiteral("Послуги"), QStringLiteral("Турнікети")}));
    EXPECT_EQ(seen.turnstiles, QStringList{QStringLiteral("T-01")});
    EXPECT_EQ(seen.afterEarlyOpening, QTime(8, 0));
    EXPECT_EQ(seen.afterEarlyClosingFrom, QTime(20, 0));
    EXPECT_EQ(seen.afterEarlyClosingTo, QTime(21, 0));
    // The row comes back as a flat list of its columns. Size 2 proves that the hall was found
    // before the list is indexed.
    const QVariantList saved = sql(QStringLiteral("select WORK_TIME_FROM, WORK_TIME_TO from DIC_ROOMS where ID = 9960"));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].toTime(), QTime(20, 0));
    EXPECT_EQ(saved[1].toTime(), QTime(21, 0));
}

// A place or service added to a hall that was never saved saves the hall first; OK keeps
// them all, Cancel of another new hall leaves nothing.
TEST_F(HallsMenu, APlaceAndAServiceOfANewHallAreSavedWithTheHallAndCancelLeavesNothing)
{
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        TfDicEx* f = openHalls(m);
        ASSERT_TRUE(f);
        // The kept hall comes first, so the cancelled one is tried in the same session, after a
        // successful save.
        for (const bool keep : {true, false}) {
            ModalScript modal;
            modal.then([keep](QWidget* w) {
                auto* ed = qobject_cast<TfDIC_ROOMS_EDITOR*>(w);
                ASSERT_TRUE(ed);
                QTest::qWait(20);
                ed->edNAME->setFocus();
                QTest::keyClicks(ed->edNAME, keep ? QStringLiteral("Pool") : QStringLiteral("Sauna"));
                // The place editor opens on top of the hall editor, so it needs a script of its
                // own, armed inside the outer handler.
                ModalScript place;
                place.then([keep](QWidget* pw) {
                    auto* pe = qobject_cast<TfDIC_ROOMS_PLACES_EDITOR*>(pw);
                    ASSERT_TRUE(pe);
                    pe->edNAME->setFocus();
                    QTest::keyClicks(pe->edNAME, keep ? QStringLiteral("Lane 1") : QStringLiteral("Shelf"));
                    QTest::mouseClick(pe->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
                });
                ed->frPlaces->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(place.done());
                // Expected in both passes: the row is already listed before OK or Cancel decides
                // about it.
                EXPECT_EQ(ed->frPlaces->RecordCount(), 1);
                // A service picked in the price list on the services page.
                ed->pcPages->setCurrentIndex(1);
                ModalScript pick;
                pick.then([](QWidget* pw) {
                    auto* list = qobject_cast<TfDicEx*>(pw);
                    ASSERT_TRUE(list);
                    EXPECT_EQ(list->objectName(), QStringLiteral("fDIC_PRICE_LIST"));
                    QTest::qWait(20);
                    // The group is selected in the tree first, then the service 2402 is looked for
                    // among the rows of the list; accept() hands the current row back to the hall
                    // editor.
                    EXPECT_TRUE(list->frTree->SelectNode(2401));
                    QTest::qWait(5);
                    list->frMaster->qr()->fetchAll();
                    EXPECT_TRUE(list->frMaster->qr()->locate(QStringLiteral("ID"), {id(2402)}));
                    list->accept();
                });
                ed->frGoods->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(pick.done());
                EXPECT_EQ(ed->frGoods->RecordCount(), 1);
                QTest::mouseClick(ed->findChild<QPushButton*>(keep ? QStringLiteral("btOk") : QStringLiteral("btCancel")),
                                  Qt::LeftButton);
            });
            f->frMaster->ExecuteGridAction(eacAdd);
            EXPECT_TRUE(modal.done());
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // The inner join gives a row only if the hall and its place were both written and are linked
    // through ROOM_ID.
    const QVariantList kept = sql(QStringLiteral(
        "select R.COLOR, P.NAME, P.COLOR from DIC_ROOMS R join DIC_ROOMS_PLACES P on P.ROOM_ID = R.ID where R.NAME = 'Pool'"));
    ASSERT_EQ(kept.size(), 3) << "the hall and its place are saved";
    // No step chooses a colour, so 0xFFFFFF (16777215) is what a new hall gets by itself, and its
    // place likewise.
    EXPECT_EQ(kept[0].toInt(), 0xFFFFFF);
    EXPECT_EQ(kept[1].toString(), QStringLiteral("Lane 1"));
    EXPECT_EQ(kept[2].toInt(), 0xFFFFFF);
    EXPECT_EQ(sql(QStringLiteral("select G.PRICE_LIST_ID from DIC_ROOMS_GOODS G join DIC_ROOMS R on R.ID = G.ROOMS_ID "
                                 "where R.NAME = 'Pool'"))
                  .value(0)
                  .toLongLong(),
              2402);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_ROOMS where NAME = 'Sauna'")).value(0).toInt(), 0);
    // A service row has no name to search by, so the cancelled one is looked for as a row whose
    // hall does not exist.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_ROOMS_GOODS where ROOMS_ID not in (select ID from DIC_ROOMS)"))
                  .value(0)
                  .toInt(),
              0);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_ROOMS_PLACES where NAME = 'Shelf'")).value(0).toInt(), 0);
}

} // namespace
