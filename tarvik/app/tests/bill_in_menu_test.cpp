// Goods bought as the administrator of the demo does it: the incoming bills from the main
// menu, a bill of two goods from the supplier made by keyboard and mouse, posted with
// Ctrl+S, and the goods catalogue shows the stock that came in.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/warehouse/bill_in_journal.h"
#include "tarvik/warehouse/goods_line_editors.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace tarvik;
using tarvik::test::UiScript;
using tarvik::test::onModalAbove;

namespace {

// Picks the row in the catalogue that the lookup's button opens.
void pick(QWidget* editor, TUDBLookupCombo* edit, qlonglong row)
{
    // The handler is set up before the click below, because the picker is modal and the click does
    // not return until it has ended.
    onModalAbove(editor, [row](QWidget* w) {
        auto* picker = qobject_cast<TfDicEx*>(w);
        ASSERT_TRUE(picker);
        picker->frTree->SelectNode(0);
        QTest::qWait(5);
        // A row that is not found rejects the picker, so the run goes on to a failed check instead
        // of waiting in an open dialog.
        if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant(row)}))
            picker->accept();
        else
            picker->reject();
    });
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
}

void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    // With everything selected, the first key replaces the text that the field already holds.
    e->selectAll();
    QTest::keyClicks(e, text);
}

void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    // The pictures are for people to look at; the result of saving does not decide the test.
    w->grab().save(dir + u'/' + name);
}

class BillInMenu : public tarvik::test::ProgramFixture {};

// The steps are handed to the script first and carried out while runAs runs the program. What they
// see is copied into locals, because the windows are gone by the time the checks after the run
// compare it.
TEST_F(BillInMenu, TheAdminBuysTwoGoodsOnAnIncomingBillAndTheStockShowsThem)
{
    // The balance before the purchase, so that the test checks the growth and does not depend on
    // the stock the demo starts with. The sum over no rows is null, which coalesce turns into 0.
    const double milk = sql(QStringLiteral("select coalesce(sum(GOOD_CNT), 0) from REG_GOODS_BALANCE where GOODS_ID = "
                                           "5601 and SUBDIVISION_ID = 5600"))
                            .value(0)
                            .toDouble();
    const double bread = sql(QStringLiteral("select coalesce(sum(GOOD_CNT), 0) from REG_GOODS_BALANCE where GOODS_ID = "
                                            "5602 and SUBDIVISION_ID = 5600"))
                             .value(0)
                             .toDouble();
    QString caption, headerCaption, lineCaption;
    QVariant stockShown;
    bool visible = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // A fixed size keeps the screenshots of different runs comparable.
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acJOR_BILL_IN"));
        ASSERT_TRUE(ac);
        visible = ac->isVisible();
        caption = ac->text();
        ac->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_BILL_IN*>();
        ASSERT_TRUE(f);
        // The bill is added under this node; the query after the run finds it again by GRP_ID
        // 8990.
        ASSERT_TRUE(f->frTree->SelectNode(8990));
        QTest::qWait(20);

        // The header: stock and supplier picked in their catalogues, the supplier's number typed.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_BILL_IN_EDITOR*>(w);
            // A failed ASSERT leaves this lambda and not the whole test, so the steps after the
            // editor still run.
            ASSERT_TRUE(ed);
            headerCaption = ed->windowTitle();
            pick(ed, ed->findChild<TUDBLookupCombo*>(QStringLiteral("edSubdivision")), 5600);
            pick(ed, ed->edCONTRAGENT_ID, 8990);
            typeInto(ed->findChild<QLineEdit*>(QStringLiteral("edNumEx")), QStringLiteral("MF-118"));
            shot(ed, QStringLiteral("fJOR_BILL_IN_EDITOR_uk.png"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        // Opens the header editor, which the handler above fills in. The handler therefore has to
        // be registered before this click.
        QTest::mouseClick(f->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);

        // Two lines by barcode, price with tax and count.
        const struct {
            const char* barcode;
            const char* price;
            const char* count;
        } lines[] = {{"4820000000011", "30", "12"}, {"4820000000028", "18.5", "10"}};
        // A new handler is registered for each line, since each click on the add button opens its
        // own editor.
        for (const auto& l : lines) {
            onModalAbove(nullptr, [&](QWidget* w) {
                auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
                ASSERT_TRUE(ed);
                lineCaption = ed->windowTitle();
                // The barcode alone names the goods. The first code has to lead to goods 5601 and
                // the second to 5602, which the stock checks at the end tell apart by their
                // counts, 12 and 10.
                typeInto(ed->edBarcode, QLatin1String(l.barcode));
                // Return ends the barcode entry before the price and the count are typed.
                QTest::keyClick(ed->edBarcode, Qt::Key_Return);
                typeInto(ed->edWithTax, QLatin1String(l.price));
                typeInto(ed->edCnt, QLatin1String(l.count));
                shot(ed, QStringLiteral("fJOR_BILL_IN_DET_EDITOR_uk.png"));
                QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
            });
            QTest::mouseClick(f->frDetail->tbAdd, Qt::LeftButton);
            QTest::qWait(20);
        }
        shot(m, QStringLiteral("fJOR_BILL_IN_uk.png"));
        // Posted with the state button of the bill grid.
        QWidget* post = f->frMaster->findChild<QWidget*>(QStringLiteral("tbStateUp"));
        // Without the button the steps stop here, the bill stays unposted and the DOC_STATE check
        // fails as well.
        ASSERT_TRUE(post);
        QTest::mouseClick(post, Qt::LeftButton);
        QTest::qWait(50);
        m->action(QStringLiteral("acDIC_GOODS"))->trigger();
        QTest::qWait(50);
        auto* goods = m->findChild<TfDIC_GOODS*>();
        ASSERT_TRUE(goods);
        ASSERT_TRUE(goods->frTree->SelectNode(5600));
        QTest::qWait(20);
        dataset::Query* q = goods->frMaster->qr();
        // Loads the whole list before the search, so the row can be found wherever it stands.
        q->fetchAll();
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {QVariant(5601)}));
        // The value is copied while the window exists; the query belongs to the catalogue's grid.
        stockShown = q->value(QStringLiteral("ACC_GOODS"));
        shot(m, QStringLiteral("goods_after_bill_in.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    // Shows that the steps were really carried out, which a normal exit code alone does not prove.
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, QStringLiteral("Прибуткові накладні"));
    EXPECT_EQ(headerCaption, QStringLiteral("Прибуткова накладна"));
    EXPECT_EQ(lineCaption, QStringLiteral("Рядок прибуткової накладної"));
    // The highest ID in the group is taken as the bill just made. The last column subtracts two
    // dates and so gives days.
    const QVariantList bill = sql(QStringLiteral(
        "select DOC_STATE, SUPPLIER_NUM, CONTRAGENT_ID, IS_TAX_IN, DOC_SUM, POSTPONEMENT - cast(DATE_TIME as date) from "
        "JOR_BILL_IN where GRP_ID = 8990 order by ID desc rows 1"));
    // No bill would give an empty list, and the indexes below would run past its end.
    ASSERT_EQ(bill.size(), 6);
    EXPECT_EQ(bill[0].toInt(), 1);
    EXPECT_EQ(bill[1].toString(), QStringLiteral("MF-118"));
    EXPECT_EQ(bill[2].toLongLong(), 8990);
    // The steps never touch the tax flag or the payment term, so this value and the 14 days below
    // are what the program fills in by itself.
    EXPECT_EQ(bill[3].toInt(), 1);
    // 12 × 30 = 360 and 10 × 18.5 = 185, together 545.
    EXPECT_DOUBLE_EQ(bill[4].toDouble(), 12 * 30 + 10 * 18.5);
    EXPECT_EQ(bill[5].toInt(), 14);
    // The typed price is stored to the ten-thousandth, not rounded on its way.
    EXPECT_EQ(sql(QStringLiteral("select cast(D.PRICE_WITH_TAX as varchar(30)) || ' ' || cast(D.SUM_WITH_TAX as "
                                 "varchar(30)) from JOR_BILL_IN_DT D join JOR_BILL_IN H on H.ID = D.HD_ID where "
                                 "H.GRP_ID = 8990 and D.GOODS_ID = 5602"))
                  .value(0)
                  .toString(),
              QStringLiteral("18.500000 185.0000"));
    // The first goods are checked by the figure the catalogue displayed, the second below by the
    // balance table itself, so both the screen and the stored stock are covered.
    EXPECT_DOUBLE_EQ(stockShown.toDouble(), milk + 12);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("select GOOD_CNT from REG_GOODS_BALANCE where GOODS_ID = 5602 and "
                                        "SUBDIVISION_ID = 5600"))
                         .value(0)
                         .toDouble(),
                     bread + 10);
}

} // namespace
