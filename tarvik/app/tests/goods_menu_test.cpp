// The goods catalogue and the price list as the administrator reaches them from the demo's
// main menu: a goods made with a barcode and given a price is what the waiters' goods menu
// lists at its next refresh.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/goods_editor.h"
#include "tarvik/catalogues/price_list.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLineEdit>

#include <functional>

using namespace tarvik;
using tarvik::test::UiScript;
using tarvik::test::onModalAbove;

namespace {

class GoodsMenu : public tarvik::test::ProgramFixture {};

TEST_F(GoodsMenu, AGoodsMadeWithABarcodeAndAPriceIsOnTheWaitersGoodsMenu)
{
    // Stays 0 until the goods card has opened and given its id, which is why the checks after the
    // run stop on 0 before using it in a query.
    qlonglong goods = 0;
    bool goodsVisible = false;
    bool pricesVisible = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1100, 720);
        QAction* acGoods = m->action(QStringLiteral("acDIC_GOODS"));
        QAction* acPrices = m->action(QStringLiteral("acDIC_PRICE_LIST"));
        ASSERT_TRUE(acGoods && acPrices);
        goodsVisible = acGoods->isVisible();
        pricesVisible = acPrices->isVisible();
        acGoods->trigger();
        QTest::qWait(50);
        auto* catalogue = m->findChild<TfDIC_GOODS*>();
        ASSERT_TRUE(catalogue);
        ASSERT_TRUE(catalogue->frTree->SelectNode(5110));
        QTest::qWait(20);
        // The handler is registered before the add action, because the card is modal and
        // ExecuteGridAction comes back after the card has closed.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_GOODS_EDITOR*>(w);
            ASSERT_TRUE(card);
            QTest::keyClicks(card->edName, QStringLiteral("Pirog"));
            // Taken while the card is still open. The same id later finds the goods in the price
            // list and in the queries after the run.
            goods = card->GoodsId().toLongLong();
            // A second handler for the window above the card: the barcode editor opens from the
            // card's own grid and must be closed before the card is accepted.
            onModalAbove(card, [](QWidget* e) {
                auto* barcode = qobject_cast<TfDIC_GOODS_BARCODES_EDITOR*>(e);
                ASSERT_TRUE(barcode);
                QTest::keyClicks(barcode->edBARCODE, QStringLiteral("4820000000093"));
                barcode->accept();
            });
            card->dbgBarcodes->ExecuteGridAction(eacAdd);
            card->accept();
        });
        EXPECT_TRUE(catalogue->frMaster->ExecuteGridAction(eacAdd));

        acPrices->trigger();
        QTest::qWait(50);
        auto* prices = m->findChild<TfDIC_PRICE_LIST*>();
        ASSERT_TRUE(prices);
        ASSERT_TRUE(prices->frTree->SelectNode(2401));
        QTest::qWait(20);
        dataset::Query* q = prices->frMaster->qr();
        // All rows are loaded before the search, so currentRow below is a row number the grid's
        // model can be indexed with.
        q->fetchAll();
        ASSERT_TRUE(q->locate(QStringLiteral("GOODS_ID"), {QVariant::fromValue(goods)}));
        TUDBGrid* grid = prices->frMaster->GridDB();
        grid->setCurrentIndex(grid->model()->index(q->currentRow(), q->fieldIndex(QStringLiteral("PRICE"))));
        grid->setFocus();
        // The price is typed as a user would do it, without opening the cell first. The 4 goes to
        // the grid, the rest to edPriceCell, and Return finishes the entry. Together they make
        // 42,5 with a decimal comma, which is the 42.5 expected in the database.
        QTest::keyClicks(grid, QStringLiteral("4"));
        QTest::keyClicks(prices->edPriceCell, QStringLiteral("2,5"));
        QTest::keyClick(prices->edPriceCell, Qt::Key_Return);
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/price_list_from_menu.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(goodsVisible);
    EXPECT_TRUE(pricesVisible);
    ASSERT_GT(goods, 0);
    // The front finds it by its barcode and lists it with its price in the kitchen's group.
    EXPECT_EQ(sql(QStringLiteral("select ID from GET_GOODS_BY_BARCODE('4820000000093')")).value(0).toLongLong(), goods);
    // Asks for group 2401, the same one selected in the price list's tree, so the price is read
    // back where it was entered.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("select PRICE from Z$DIC_PRICE_LIST_F_S(1, 1, 2401) where GOODS_ID = :G"),
                         {QVariant::fromValue(goods)})
                         .value(0)
                         .toDouble(),
                     42.5);
}

} // namespace
