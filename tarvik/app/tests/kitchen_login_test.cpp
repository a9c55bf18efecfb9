// The demo kitchen as a new user meets it: the settings file chooses the kitchen
// workstation of this computer, the waiter logs in there as its cook, and the kitchen
// screen shows, within its poll interval, the dishes ordered meanwhile on the demo hall's
// front, and those of a cheque paid before it opened.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front_manager/tests/kitchen_fixture.h"
#include "tarvik/front_manager/uCOOKS_FRONT.h"

using namespace tarvik;
using namespace tarvik::test;

namespace {

class KitchenLogin : public ProgramFixture {};

TEST_F(KitchenLogin, TheDemoKitchenShowsTheDishesTheHallOrders)
{
    // This computer with the code appendix 2 is the demo kitchen.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2"), {machineIdentifier(2)});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=2\n");
    }
    Waiter hall(m_db.embeddedParams());
    // A cheque paid before the kitchen opens: its dish is still to be cooked.
    const qlonglong paid = hall.newCheque();
    hall.order(paid, {2401});
    hall.run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {paid});
    QString cook, title, dishColumn;
    QStringList atOpening, dishes;
    bool askedAgain = false;
    UiScript script;
    script.onModal<TfCOOKS_FRONT>([&](TfCOOKS_FRONT* s) {
        cook = s->lCurrentEmplolyee_NTR->text();
        title = s->windowTitle();
        if (TUDBGrid* g = s->frOrders->GridDB())
            dishColumn = g->fieldDisplay(QStringLiteral("GOOD_NAME")).displayLabel;
        const auto shown = [s] {
            QStringList names;
            for (int r = 0; r < s->rowCount(); ++r)
                if (!s->rowValue(r, QStringLiteral("DT_ID")).isNull())
                    names << s->rowValue(r, QStringLiteral("GOOD_NAME")).toString();
            return names;
        };
        atOpening = shown();
        // The hall's waiter orders two dishes; the kitchen's own timer brings them onto
        // the screen, with no press of a button.
        const qlonglong cheque = hall.newCheque();
        hall.order(cheque, {2404, 2405});
        (void)QTest::qWaitFor([&] { return shown().size() >= 3; }, 12000);
        dishes = shown();
        EXPECT_TRUE(s->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/kitchen_demo.png")));
        s->reject();
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        askedAgain = true;
        d->reject();
    });
    runAs(QStringLiteral("waiter"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(cook, QStringLiteral("Офіціант Іваненко"));
    EXPECT_EQ(title, QStringLiteral("Кухня"));
    EXPECT_EQ(dishColumn, QStringLiteral("Страва"));
    EXPECT_EQ(atOpening, QStringList{QStringLiteral("Борщ український")}) << "the paid cheque's dish";
    EXPECT_EQ(dishes, (QStringList{QStringLiteral("Борщ український"), QStringLiteral("Котлета по-київськи"),
                                   QStringLiteral("Салат олів'є")}));
    EXPECT_TRUE(askedAgain);
}

} // namespace
