// The demo kitchen as a new user meets it: the settings file chooses the kitchen
// workstation of this computer, the waiter logs in there as its cook, and the kitchen
// screen shows the dishes ordered meanwhile on the demo hall's front.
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
    QString badge, cook;
    QStringList dishes;
    bool askedAgain = false;
    UiScript script;
    script.onModal<TfCOOKS_FRONT>([&](TfCOOKS_FRONT* s) {
        cook = s->lCurrentEmplolyee_NTR->text();
        // The hall's waiter orders two dishes; the kitchen's own timer finds them.
        const qlonglong cheque = hall.newCheque();
        hall.order(cheque, {2404, 2405});
        (void)QTest::qWaitFor([&] { return !s->btnShowActive->NotifyingStr().isEmpty(); }, 12000);
        badge = s->btnShowActive->NotifyingStr();
        s->btnShowActive->click();
        for (int r = 0; r < s->rowCount(); ++r)
            if (!s->rowValue(r, QStringLiteral("DT_ID")).isNull())
                dishes << s->rowValue(r, QStringLiteral("GOOD_NAME")).toString();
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
    EXPECT_EQ(badge, QStringLiteral("2"));
    EXPECT_EQ(dishes, (QStringList{QStringLiteral("Котлета по-київськи"), QStringLiteral("Салат олів'є")}));
    EXPECT_TRUE(askedAgain);
}

} // namespace
