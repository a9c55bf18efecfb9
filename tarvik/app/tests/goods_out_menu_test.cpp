// Goods leaving the stock as the administrator of the demo does it: the delivery bought on
// the demo's incoming bill is posted, then from the main menu the goods is sold on an
// outgoing bill, one is moved to the second stock and one written off, each made by
// keyboard and mouse and posted with the state button; the goods catalogue's stock follows
// every step.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/warehouse/bill_in_journal.h"
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/goods_moves.h"
#include "tarvik/warehouse/goods_out_editors.h"
#include "tarvik/warehouse/write_offs.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::onModalAbove;
using tarvik::test::UiScript;

namespace {

// Chooses a row for a lookup field through its picker window, as a mouse user does. A failed
// assertion in here leaves this function or its handler, and the calling script goes on; a wrong
// field then shows up in the checks on the document.
void pick(QWidget* editor, TUDBLookupCombo* edit, qlonglong row)
{
    ASSERT_TRUE(edit);
    onModalAbove(editor, [row](QWidget* w) {
        auto* picker = qobject_cast<TfDicEx*>(w);
        ASSERT_TRUE(picker);
        // Moves the picker to node 0 first, so the row is searched from there whatever folder the
        // picker opened on.
        picker->frTree->SelectNode(0);
        QTest::qWait(5);
        // A picker without the row is rejected and not left open, since an open modal window would
        // hold up the script behind it.
        if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant(row)}))
            picker->accept();
        else
            picker->reject();
    });
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
}

// Replaces the field's text. Without selectAll the keys would join what is already there: typing 4
// into a field holding 1 could give 14 or 41.
void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// Saves a picture of the window in the screenshots folder under TARVIK_BINARY_DIR, which is made
// when it does not exist. The result of save is not checked, so a picture that cannot be written
// does not fail the test.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// Finds the button by its object name, so one helper serves the header and line editors of
// different classes. The window passed in must have a btOk.
void clickOk(QWidget* w)
{
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
}

// Clicks the state button of the master grid, which works on the current document. The caller must
// therefore have made the wanted document current, by locating it or by having just added it.
void post(TfJorDSDetailEx* f)
{
    QWidget* up = f->frMaster->findChild<QWidget*>(QStringLiteral("tbStateUp"));
    ASSERT_TRUE(up);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::qWait(30);
}

// One line of the milk by its barcode and a count, through the line editor of the grid.
template <class Editor> void addLine(TfJorDSDetailEx* f, const char* count, QString* caption = nullptr)
{
    onModalAbove(nullptr, [&](QWidget* w) {
        auto* ed = qobject_cast<Editor*>(w);
        ASSERT_TRUE(ed);
        // The caption is read while the editor is open, and just for a caller that passed a string
        // to receive it.
        if (caption)
            *caption = ed->windowTitle();
        typeInto(ed->edBarcode, QStringLiteral("4820000000011"));
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        typeInto(ed->edCnt, QLatin1String(count));
        // The object name goes into the file name, so the three line editors that share this
        // template do not overwrite one another's pictures.
        shot(ed, ed->objectName() + QStringLiteral("_uk.png"));
        clickOk(ed);
    });
    QTest::mouseClick(f->frDetail->tbAdd, Qt::LeftButton);
    QTest::qWait(20);
}

class GoodsOutMenu : public tarvik::test::ProgramFixture {};

TEST_F(GoodsOutMenu, TheAdminSellsMovesAndWritesOffTheBoughtGoodsAndTheStockFollowsEachStep)
{
    // The demo's delivery note holds ten bottles of milk; the admin posts it.
    sql(QStringLiteral(
        "insert into JOR_BILL_IN_DT (HD_ID, GOODS_ID, CNT, PRICE_WITH_TAX, PRICE, PRICE_BASE, "
        "SUM_WITH_TAX, ROW_SUM, ID) select ID, 5601, 10, 30, 25, 30, 300, 250, 8991 from JOR_BILL_IN where "
        "NUM = 'ПН-1'"));
    // Delivered before what leaves now, so that it can take from it, and today, where the
    // journal opens (an hour ago, or midnight in the first hour of the day).
    sql(QStringLiteral("update JOR_BILL_IN set DATE_TIME = maxvalue(cast(current_date as timestamp), "
                       "dateadd(-1 hour to current_timestamp)) where NUM = 'ПН-1'"));
    // Reads the balance register directly, past the program's windows. coalesce turns the sum over
    // no rows into 0, so a subdivision that never held the milk gives a number and not null.
    auto stockAt = [this](qlonglong subdivision) {
        return sql(QStringLiteral("select coalesce(sum(GOOD_CNT), 0) from REG_GOODS_BALANCE where GOODS_ID = 5601 and "
                                  "SUBDIVISION_ID = :S"),
                   {subdivision})
            .value(0)
            .toDouble();
    };
    // Taken before anything is posted: the demo may already hold milk at 5600, so the later
    // expectations are written as differences from this figure.
    const double shop = stockAt(5600);
    QList<double> shown;
    QStringList captions;
    QString billLineCaption;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        // What the goods catalogue shows as the milk's stock.
        auto catalogueStock = [&] {
            m->action(QStringLiteral("acDIC_GOODS"))->trigger();
            QTest::qWait(30);
            auto* goods = m->findChild<TfDIC_GOODS*>();
            EXPECT_TRUE(goods);
            if (!goods)
                return;
            goods->frTree->SelectNode(5600);
            // The catalogue may still be open from an earlier step with its old figures, so it is
            // reread before the stock is taken.
            goods->frMaster->Refresh();
            QTest::qWait(10);
            dataset::Query* q = goods->frMaster->qr();
            q->fetchAll();
            // A missing row adds -1 and not nothing, which keeps the later figures at their places
            // in the list of four.
            shown << (q->locate(QStringLiteral("ID"), {QVariant(5601)})
                          ? q->value(QStringLiteral("ACC_GOODS")).toDouble()
                          : -1);
        };
        // Notes the menu text before the action runs, so the captions list holds menu texts and
        // editor titles in the order in which the script met them.
        auto open = [&](const char* action) {
            QAction* ac = m->action(QLatin1String(action));
            EXPECT_TRUE(ac && ac->isVisible()) << action;
            captions << (ac ? ac->text() : QString());
            ac->trigger();
            QTest::qWait(50);
        };

        open("acJOR_BILL_IN");
        auto* in = m->findChild<TfJOR_BILL_IN*>();
        ASSERT_TRUE(in);
        ASSERT_TRUE(in->frTree->SelectNode(8990));
        QTest::qWait(20);
        // Makes the delivery the current row, since post works on the current document. Its line
        // of ten was inserted before the program started.
        ASSERT_TRUE(in->frMaster->qr()->locate(QStringLiteral("NUM"), {QStringLiteral("ПН-1")}));
        post(in);
        catalogueStock();

        // An outgoing bill of four to the demo's café.
        open("acJOR_BILL_OUT");
        auto* out = m->findChild<TfJOR_BILL_OUT*>();
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->frTree->SelectNode(9050));
        QTest::qWait(20);
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_BILL_OUT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            captions << ed->windowTitle();
            // The pickers open above the bill's editor, so pick receives that editor as the window
            // to wait above.
            pick(ed, ed->findChild<TUDBLookupCombo*>(QStringLiteral("edSubdivision")), 5600);
            pick(ed, ed->edCONTRAGENT_ID, 9050);
            shot(ed, QStringLiteral("fJOR_BILL_OUT_EDITOR_uk.png"));
            clickOk(ed);
        });
        QTest::mouseClick(out->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        // The new bill is the current row after its editor closes, so the line lands on it. Four
        // of the ten bottles leave with this bill, and after posting the catalogue shows the
        // starting stock plus 6.
        addLine<TfJOR_BILL_OUT_DET_EDITOR>(out, "4", &billLineCaption);
        shot(out, QStringLiteral("fJOR_BILL_OUT_uk.png"));
        post(out);
        catalogueStock();

        // One moved to the second stock.
        open("acJOR_GOODS_MOVE");
        auto* move = m->findChild<TfJOR_GOODS_MOVE*>();
        ASSERT_TRUE(move);
        ASSERT_TRUE(move->frTree->SelectNode(9050));
        QTest::qWait(20);
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_GOODS_MOVE_EDITOR*>(w);
            ASSERT_TRUE(ed);
            captions << ed->windowTitle();
            // The two sides of the move are separate lookups: from the shop 5600 to the stock
            // 9050.
            pick(ed, ed->findChild<TUDBLookupCombo*>(QStringLiteral("edSubdivisionFrom")), 5600);
            pick(ed, ed->findChild<TUDBLookupCombo*>(QStringLiteral("edSubdivisionTo")), 9050);
            shot(ed, QStringLiteral("fJOR_GOODS_MOVE_EDITOR_uk.png"));
            clickOk(ed);
        });
        QTest::mouseClick(move->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        addLine<TfJOR_GOODS_MOVE_DET_EDITOR>(move, "1");
        shot(move, QStringLiteral("fJOR_GOODS_MOVE_uk.png"));
        post(move);
        // The move takes one bottle from 5600 and puts it into 9050, so the catalogue's total is
        // expected to stay at the starting stock plus 6.
        catalogueStock();

        // One written off at the shop.
        open("acJOR_WRITE_OFF");
        auto* off = m->findChild<TfJOR_WRITE_OFF*>();
        ASSERT_TRUE(off);
        ASSERT_TRUE(off->frTree->SelectNode(9050));
        QTest::qWait(20);
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_WRITE_OFF_EDITOR*>(w);
            ASSERT_TRUE(ed);
            captions << ed->windowTitle();
            pick(ed, ed->findChild<TUDBLookupCombo*>(QStringLiteral("edSubdivision")), 5600);
            shot(ed, QStringLiteral("fJOR_WRITE_OFF_EDITOR_uk.png"));
            clickOk(ed);
        });
        QTest::mouseClick(off->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        addLine<TfJOR_WRITE_OFF_DET_EDITOR>(off, "1");
        shot(off, QStringLiteral("fJOR_WRITE_OFF_uk.png"));
        post(off);
        catalogueStock();
        shot(m, QStringLiteral("goods_after_goods_out.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Seven captions: one menu text for the incoming journal, where no editor is opened, then a
    // menu text and an editor title for each of the three outgoing kinds.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Прибуткові накладні"), QStringLiteral("Видаткові накладні"),
                           QStringLiteral("Видаткова накладна"), QStringLiteral("Переміщення"),
                           QStringLiteral("Переміщення"), QStringLiteral("Списання"), QStringLiteral("Списання")}));
    EXPECT_EQ(billLineCaption, QStringLiteral("Рядок видаткової накладної"));
    // Bought 10, sold 4, moved 1 (still ours), written off 1.
    const double before = shop;
    // One figure after each posting: +10 bought, 10 - 4 = 6 after the sale, still 6 after the
    // move, and 5 after the write-off.
    EXPECT_EQ(shown, (QList<double>{before + 10, before + 6, before + 6, before + 5}));
    // The shop alone loses the moved bottle as well: 10 - 4 - 1 - 1 = 4 above its starting
    // balance, while the second stock holds the 1 it received.
    EXPECT_DOUBLE_EQ(stockAt(5600), before + 4);
    EXPECT_DOUBLE_EQ(stockAt(9050), 1);
    EXPECT_EQ(
        sql(QStringLiteral("select count(*) from JOR_BILL_OUT where GRP_ID = 9050 and DOC_STATE = 1")).value(0).toInt(),
        1);
    // Batch 8991 is the id given to the incoming line above, so this proves that all three
    // documents took from that delivery: 4 of its 10 remain. The time passed is a day ahead, later
    // than the postings of this run.
    EXPECT_EQ(sql(QStringLiteral("select CNTT from RP_GET_GOOD_LEAVS(dateadd(1 day to current_timestamp), 5601, 5600) "
                                 "where BATCH_ID = 8991"))
                  .value(0)
                  .toDouble(),
              4.0);
}

} // namespace
