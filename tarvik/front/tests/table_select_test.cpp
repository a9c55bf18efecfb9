/*
 * Checks the hall plan window, from the arithmetic that scales a plan to the table number handed
 * back to the caller. The fixture fills two halls, one occupied and one free table in the first,
 * and the colour options, all before a window is made, because LoadHalls reads them from the
 * database. Tests then either build the form and look at its widgets, found by an object name made
 * of the table's ID, or call SelectTableOnMap and act inside its modal window through a handler
 * registered beforehand. Scales are percentages, so 200 means that the plan is drawn at half its
 * stored size.
 */
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

// The scale is the larger of right/width and bottom/height in percent: 2000 of 1000 gives 200,
// while 900 of 1000 gives 90, so that plan is enlarged to fill the height.
TEST(HallPlan, TheScaleFillsTheTighterDirectionAndValuesRoundHalvesToEven)
{
    struct Case {
        int right, bottom, width, height, scale;
    };
    for (const Case c :
         {Case{2000, 500, 1000, 1000, 200},                             // width is the tighter direction
          Case{500, 900, 1000, 1000, 90},                               // height is, and the plan is enlarged
          Case{250, 100, 1000, 1000, 25}, Case{0, 0, 1000, 1000, 100}}) // a plan without extent stays unscaled
        EXPECT_EQ(HallPlanScale(c.right, c.bottom, c.width, c.height), c.scale) << c.right << "x" << c.bottom;
    // The scaled value is value * 100 / scale. At 200 the odd values land on a half and go to the
    // even neighbour: 3 gives 1.5 and becomes 2, 5 gives 2.5 and becomes 2, 7 gives 3.5 and
    // becomes 4. At 25 a value of 100 grows to 400.
    struct Value {
        int value, scale, scaled;
    };
    for (const Value v : {Value{1, 200, 0}, Value{3, 200, 2}, Value{5, 200, 2}, Value{7, 200, 4},
                          Value{2000, 200, 1000}, Value{-5, 200, -2}, Value{100, 25, 400}})
        EXPECT_EQ(ScaledPlanValue(v.value, v.scale), v.scaled) << v.value << "/" << v.scale;
    // Timer texts: the message of the timer's kind and the span of a day's fraction.
    EXPECT_EQ(TfFRONT_TABLE_SELECT::TimerText(1.5 / 24 + 7.0 / 86400, 1), QStringLiteral("timeryetdyruned 01:30:07"));
    // A quarter of a day is six hours, and kind 0 picks the other message.
    EXPECT_EQ(TfFRONT_TABLE_SELECT::TimerText(0.25, 0), QStringLiteral("timeralreadyruned 06:00:00"));
    // Neither a null time nor a zero one produces a text, not even the message alone.
    EXPECT_TRUE(TfFRONT_TABLE_SELECT::TimerText(QVariant(), 1).isEmpty());
    EXPECT_TRUE(TfFRONT_TABLE_SELECT::TimerText(0.0, 1).isEmpty());
}

namespace {

class TableSelect : public FrontFixture {
protected:
    void SetUp() override
    {
        FrontFixture::SetUp();
        exec("delete from DIC_TABLES"); // the demo halls
        exec("delete from DIC_TABLES_GRP");
        exec("insert into DIC_TABLES_GRP (ID, NAME) values (10, 'Hall A')");
        exec("insert into DIC_TABLES_GRP (ID, NAME) values (11, 'Hall B')");
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT) values (1, 10, 'T1', 30, 50, "
             "120, 80)");
        // T2 is stored without a size, so the tests can see what stands in for null.
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT) values (2, 10, 'T2', 200, 300)");
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT) values (3, 11, 'B1', 10, 10, "
             "90, 90)");
        // T1 is occupied: an open cheque with one line of 12.50.
        addPriceGroup(1, 0, 1);
        addGoods(1);
        addCheque(500);
        exec("update JOR_CHECKS set TABLE_ID = 1 where ID = 500");
        addLine(501, 500, 1, money(12.5), 1);
        // The red part of a stored colour is its low byte, so 255 reads as QColor(255, 0, 0).
        option("TABLE_FONT_COLOR_OCC", 255);       // red
        option("TABLE_FONT_COLOR_FREE", 0x008000); // green
        option("TABLE_FONT_STYLE_OCC", 1);
    }
    // Button and drawn image share the name "table" plus ID, so T chooses which kind is looked
    // for. The result is null when the shown hall lacks the table or draws it as the other kind.
    template <class T> T* table(TfFRONT_TABLE_SELECT& f, std::int64_t id)
    {
        return f.pParent->findChild<T*>(QStringLiteral("table%1").arg(id));
    }
};

} // namespace

TEST_F(TableSelect, AHallWithoutPictureShowsItsTablesUnscaledWithStateSumAndColours)
{
    TfFRONT_TABLE_SELECT f;
    ASSERT_TRUE(f.LoadHalls());
    EXPECT_EQ(f.planScale(), 100);
    auto* t1 = table<TTableButton>(f, 1);
    auto* t2 = table<TTableButton>(f, 2);
    ASSERT_TRUE(t1 && t2);
    // QRect takes left before top, so the stored T_TOP 30 and T_LEFT 50 appear as 50, 30.
    EXPECT_EQ(t1->geometry(), QRect(50, 30, 120, 80));
    EXPECT_EQ(t2->geometry(), QRect(300, 200, 100, 100)); // Null width and height
    EXPECT_EQ(t1->caption(), QStringLiteral("T1\n(12.50)"));
    EXPECT_EQ(t2->caption(), QStringLiteral("T2\n(0.00)"));
    EXPECT_EQ(t1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_TRUE(t1->font().bold());
    EXPECT_EQ(t2->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    EXPECT_FALSE(t2->font().bold());
    EXPECT_EQ(table<TTableButton>(f, 3), nullptr);

    // The second hall replaces the first one's tables.
    auto* hallB = f.hallsBox->findChild<THallButton*>(QStringLiteral("hall1"));
    ASSERT_TRUE(hallB);
    EXPECT_EQ(hallB->text(), QStringLiteral("Hall B"));
    // From this click on t1 and t2 must not be used, as the first hall's tables are replaced.
    hallB->click();
    EXPECT_EQ(table<TTableButton>(f, 1), nullptr);
    EXPECT_NE(table<TTableButton>(f, 3), nullptr);
    f.resize(900, 600);
    f.ShowHall(10);
    EXPECT_TRUE(f.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/table_select.png")));
}

TEST_F(TableSelect, APlanTwiceTheAvailableWidthHalvesEveryCoordinate)
{
    // The plan must be twice as wide as the room it gets, so a first window is asked for that room
    // before the hall's size is stored.
    TfFRONT_TABLE_SELECT probe;
    const QSize area = probe.AvailablePlanSize();
    // The picture has 40 by 20 pixels, far from the stored size, which shows that the geometry
    // comes from the hall's columns and not from the picture.
    QImage plan(40, 20, QImage::Format_RGB32);
    plan.fill(Qt::gray);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(plan.save(&buffer, "BMP"));
    // The picture ends at twice the available width and well inside the height.
    exec("update DIC_TABLES_GRP set MAP = :MAP, T_TOP = 0, T_LEFT = 0, T_WIDTH = :W, T_HEIGHT = :H where ID = 10",
         {bmp, 2 * area.width(), area.height() / 2});
    TfFRONT_TABLE_SELECT f;
    ASSERT_TRUE(f.LoadHalls());
    // The width gives 200 percent and the height only about 50, so the width decides.
    EXPECT_EQ(f.planScale(), 200);
    EXPECT_EQ(f.iMAP->geometry(), QRect(0, 0, area.width(), ScaledPlanValue(area.height() / 2, 200)));
    EXPECT_FALSE(f.iMAP->pixmap().isNull());
    // 30, 50, 120, 80 halved; 5 would round to the even 2.
    EXPECT_EQ(table<TTableButton>(f, 1)->geometry(), QRect(25, 15, 60, 40));
    EXPECT_EQ(table<TTableButton>(f, 2)->geometry(), QRect(150, 100, 100, 100)); // Null sizes stay 100, unscaled
}

TEST_F(TableSelect, TouchingATableReturnsItAndCancelOrNoHallReturnsNone)
{
    // The handler has to be registered before the call, since SelectTableOnMap does not return
    // until its window is closed.
    onNextModal([](QWidget* w) {
        auto* f = qobject_cast<TfFRONT_TABLE_SELECT*>(w);
        ASSERT_TRUE(f);
        f->pParent->findChild<TTableButton*>(QStringLiteral("table2"))->click();
    });
    EXPECT_EQ(SelectTableOnMap(), 2);
    onNextModal([](QWidget* w) { qobject_cast<TfFRONT_TABLE_SELECT*>(w)->btCancel->click(); });
    EXPECT_EQ(SelectTableOnMap(), 0);

    // The transparent form: the table is drawn text, pressed like the button.
    option("TRANSPARENT_TABLES", 1);
    onNextModal([](QWidget* w) {
        auto* image = w->findChild<TTableImage*>(QStringLiteral("table1"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixmap().size(), QSize(110, 68)); // 120 - 10 by 80 - 12.5 rounded
        QTest::mouseClick(image, Qt::LeftButton);
    });
    EXPECT_EQ(SelectTableOnMap(), 1);

    // No handler is registered this time: without halls the call has to come back by itself with
    // 0.
    exec("delete from DIC_TABLES");
    exec("delete from DIC_TABLES_GRP");
    EXPECT_EQ(SelectTableOnMap(), 0);
}
