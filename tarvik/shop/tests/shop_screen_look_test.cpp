// What the shop cashier screen shows beside the cheque on the demo shop's database: the
// replication marks (none on a database of its own; on a central one green while the
// replication log is empty and red while changes wait, looked at again by the timer only
// while the screen is shown) and the lines' column titles in the front language.
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/front/sync_indicator.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/shop/tests/shop_front_fixture.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class ShopScreenLook : public ShopScreenFixture {
protected:
    void central(int kind) { exec("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = :K", {kind}); }
    void logged(bool waiting)
    {
        exec("delete from RPL_TABLES");
        if (waiting)
            exec("insert into RPL_TABLES (ID, TABLE_NAME, OPERATION) values (1, 'DIC_GOODS', 'U')");
    }
    bool ok() { return screen->syncInfo->imgSyncOk->isVisible(); }
    bool waiting() { return screen->syncInfo->imgSyncFalse->isVisible(); }
};

TEST_F(ShopScreenLook, OnlyACentralDatabaseShowsAMarkThatFollowsTheReplicationLog)
{
    logged(true);
    central(0);
    open();
    EXPECT_FALSE(ok());
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(screen->syncInfo->tSyncInfo->isActive()) << "a database of its own has nothing to replicate";

    central(1);
    logged(false);
    open();
    EXPECT_TRUE(ok());
    EXPECT_FALSE(waiting());
    QTimer* timer = screen->syncInfo->tSyncInfo;
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);

    // A change waits: the next look turns the mark red, and green again once it is sent.
    timer->setInterval(10);
    logged(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting() && !ok(); }, 10000)) << "waited for the red mark";
    screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_sync_waiting.png"));
    logged(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok() && !waiting(); }, 10000)) << "waited for the green mark";

    screen->hide();
    EXPECT_FALSE(timer->isActive()) << "a hidden screen stops looking";
}

TEST_F(ShopScreenLook, TheLinesColumnsAreTitledInTheFrontLanguage)
{
    struct Case {
        const char* lng;
        const char* goods;
        const char* sum;
    };
    for (const Case& c : {Case{"1", "Товар", "Сума"}, Case{"2", "Goods", "Sum"}}) {
        wsOption("FRONT_LNG_ID", c.lng);
        TfSHOP_FRONT& s = open();
        TUDBGrid* g = s.frSHOP->GridDB();
        QStringList titles;
        for (int col = 0; col < g->model()->columnCount(); ++col)
            if (!g->isColumnHidden(col))
                titles << g->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_TRUE(titles.contains(QString::fromUtf8(c.goods))) << c.lng << ": " << titles.join(u',').toStdString();
        EXPECT_TRUE(titles.contains(QString::fromUtf8(c.sum))) << c.lng;
    }
}

}  // namespace
