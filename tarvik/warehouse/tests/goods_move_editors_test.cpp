// The goods-move journal and its line editor offscreen: both rests of a chosen goods, the
// new sale price taken from the stock the move says, a hidden new price saved as 0, and a
// new move taking the price source of the newest one.
#include "tarvik/warehouse/goods_batches.h"
#include "tarvik/warehouse/goods_moves.h"
#include "tarvik/warehouse/goods_out_forms.h"
#include "tarvik/warehouse/goods_out_editors.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"
#include "tarvik/warehouse/write_offs.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives the goods-move journal, its line editor and the batch window with key presses and clicks,
// then compares what they showed with the rows they saved. The tests insert their moves by SQL,
// open the journal on one of them and register a handler for each expected modal window before the
// step that opens it. The seeded stock is five units of goods 9101 at 5600 and two at 9050, and
// the expected rests are worked out from these. The workstation options reach the forms through a
// shared pointer, which has to be cleared after each test.
class GoodsMoveJournal : public GoodsOutTest<TfJOR_GOODS_MOVE> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        run(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (9101, 5601, 9101)"));
        // The price holds from 1 January 2026, before the March dates of the moves, so it is in
        // force for them. The first test expects it as 25.00.
        run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE) values (9101, 9101, "
                           "'2026-01-01', 25)"));
        // The different purchase prices tell the stocks apart: a line that leaves 5600 is costed
        // at 10, not at the 11 paid for the target's batch.
        buy(9191, 9101, 5, 10, QStringLiteral("2026-03-01 09:00:00"));
        buy(9192, 9101, 2, 11, QStringLiteral("2026-03-01 09:00:00"), 9050);
    }
    void TearDown() override
    {
        GoodsOutTest::TearDown();
        // m_options is destroyed with the fixture after TearDown. Without this reset the shared
        // sources would go on pointing at a freed manager.
        MainGridFrameSources().wsOptions = nullptr;
    }
    // Sets the option for workstation 1; a second call overwrites the same row. Assigning
    // m_options frees the manager of an earlier call, so the shared pointer has to be set again
    // right after it.
    void option(const char* value)
    {
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                           "'GOODS_MOVE_DT_OUT_PRICE', ?) matching (WS_ID, PARAM_NAME)"),
            {QLatin1String(value)});
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
    }
    // The move must already be in the database, in group 9101 and dated within 2026, or the row is
    // not found. Each call opens a form of its own, so a move inserted between two calls is seen
    // by the second.
    TfJOR_GOODS_MOVE* openOn(qlonglong move)
    {
        TfJOR_GOODS_MOVE* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(move)}));
        return f;
    }
    // A line of the flour with a count of 1; the rests and the new price the editor shows.
    QStringList addLine(TfJOR_GOODS_MOVE* f)
    {
        QStringList shown;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_GOODS_MOVE_DET_EDITOR*>(w);
            ASSERT_TRUE(ed);
            // The goods is picked the way a user does it, by typing the barcode and pressing
            // Return. The texts are read straight afterwards without a wait, so the lookup has to
            // finish within the key press.
            ed->edBarcode->setFocus();
            QTest::keyClicks(ed->edBarcode, QStringLiteral("9101"));
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            // isVisibleTo asks whether the field is hidden within the editor, whatever the state
            // of the editor itself. The word "hidden" keeps a hidden price apart from an empty
            // one.
            shown << ed->edFromCnt->text() << ed->edToCnt->text()
                  << (ed->edOUT_PRICE->isVisibleTo(ed) ? ed->edOUT_PRICE->text() : QStringLiteral("hidden"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        // The add action returns once the editor is closed, so the script can be checked at once
        // and the references held by the handler are still valid.
        EXPECT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
        EXPECT_TRUE(script.done());
        return shown;
    }
    std::unique_ptr<TOptionManager> m_options;
};

TEST_F(GoodsMoveJournal, ALineShowsBothRestsAndTheNewPriceOfTheStockTheMoveSaysOrSavesZeroWhenHidden)
{
    run(QStringLiteral(
        "insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID, "
        "OUT_PRICE_FROM_ID) values (9193, 9101, '9193', '2026-03-03 10:00:00', 5600, 9050, 1)"));
    option("1");
    // The target stock has no price: the source's price follows.
    EXPECT_EQ(addLine(openOn(9193)), (QStringList{QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("25.00")}));
    // The new sale price is the 25 of the price list, while PRICE is the cost, 10, of the batch at
    // the source.
    EXPECT_EQ(other(QStringLiteral("select NEW_OUT_PRICE || ' ' || PRICE from JOR_GOODS_MOVE_DT where HD_ID = 9193"))
                  .toString(),
              QStringLiteral("25.000000 10.000000"));

    // The first move was not posted, so its line has changed neither rest and the editor shows 5
    // and 2 again. The second move has a number of its own, so the query below finds just its
    // line.
    run(QStringLiteral(
        "insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID, "
        "OUT_PRICE_FROM_ID) values (9194, 9101, '9194', '2026-03-03 10:00:00', 5600, 9050, 0)"));
    option("0");
    EXPECT_EQ(addLine(openOn(9194)), (QStringList{QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("hidden")}));
    EXPECT_EQ(other(QStringLiteral("select NEW_OUT_PRICE from JOR_GOODS_MOVE_DT where HD_ID = 9194")).toDouble(), 0.0);
}

TEST_F(GoodsMoveJournal, ANewMoveTakesThePriceSourceOfTheNewestMoveAndPostingAsksAboutDependentDocuments)
{
    run(QStringLiteral(
        "insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID, "
        "OUT_PRICE_FROM_ID) values (9195, 9101, '9195', '2026-03-03 10:00:00', 5600, 9050, 1)"));
    // Two units, which together with the sale of one below give the final rest at the target.
    run(QStringLiteral("insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, CNT) values (91951, 9195, 9101, 2)"));
    TfJOR_GOODS_MOVE* f = openOn(9195);
    QVariant source;
    ModalScript header;
    // The header is only looked at: the source is read as the editor opens and the editor is then
    // rejected, so no second move is made.
    header.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_GOODS_MOVE_EDITOR*>(w);
        ASSERT_TRUE(ed);
        source = ed->DataSource()->value(QStringLiteral("OUT_PRICE_FROM_ID"));
        ed->reject();
    });
    f->frMaster->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(header.done());
    EXPECT_EQ(source.toInt(), 1);

    // Sold at the target later than the move's date: posting the move asks about re-posting.
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9196, 9101, "
                       "'9196', '2026-03-05 10:00:00', 9050)"));
    run(QStringLiteral("insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, CNT) values (91961, 9196, 9101, 1)"));
    // The posted sale takes one of the target's two units before the move has brought any. This
    // makes it a later document that the posting of the move has to ask about.
    run(QStringLiteral("update JOR_BILL_OUT set DOC_STATE = 1 where ID = 9196"));
    f->frMaster->Refresh();
    // The refresh reloads the journal, so the row is located again to make 9195 the current move
    // when the posting is triggered.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9195)}));
    QStringList asked;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
        asked << (label ? label->text() : QString());
        auto* no = w->findChild<QPushButton*>(QStringLiteral("No"));
        ASSERT_TRUE(no);
        no->click();
    });
    f->acStateUp->trigger();
    EXPECT_TRUE(waitUntil([&] { return script.done(); })) << "the re-posting question";
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("reupallassigneddocs"))});
    // No declines the re-posting of the later documents, not the posting of the move itself, which
    // still ends with state 1.
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_GOODS_MOVE where ID = 9195")).toInt(), 1);
    // Two bought, one sold and two moved in: 2 - 1 + 2 = 3.
    EXPECT_EQ(stock(9101, 9050), 3.0);
}

TEST_F(GoodsMoveJournal, AWriteOffFromAMoveTakesTheMovedLinesAtTheTargetStockAndIsPostedOnYes)
{
    // The write-off made below is expected in this default node, as the first value of the final
    // query shows.
    run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_WRITE_OFF', "
                       "9101) matching (USER_ID, DIC_ID)"));
    run(QStringLiteral(
        "insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID) "
        "values (9197, 9101, '9197', '2026-03-03 10:00:00', 5600, 9050)"));
    run(QStringLiteral("insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, CNT) values (91971, 9197, 9101, 2)"));
    // Two units move in beside the two bought at 9050, which gives 4; the write-off of the same
    // two brings it back to 2.
    run(QStringLiteral("update JOR_GOODS_MOVE set DOC_STATE = 1 where ID = 9197"));
    EXPECT_EQ(stock(9101, 9050), 4.0);
    TfJOR_GOODS_MOVE* f = openOn(9197);
    QVariant stockShown;
    QStringList asked;
    ModalScript script;
    // The handlers are queued in the order in which the windows come: first the header editor,
    // then the posting question.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_WRITE_OFF_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // Read before OK, this shows that the editor opened with the move's target, 9050, and not
        // with the stock the goods came from.
        stockShown = ed->DataSource()->value(QStringLiteral("SUBDIVISION_ID"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    script.then([&](QWidget* w) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
        asked << (label ? label->text() : QString());
        auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes"));
        ASSERT_TRUE(yes);
        yes->click();
    });
    f->acMakeWriteOff->trigger();
    EXPECT_TRUE(waitUntil([&] { return script.done(); }));
    EXPECT_EQ(stockShown.toLongLong(), 9050);
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("doccrtdfixconf"))});
    EXPECT_EQ(
        other(QStringLiteral("select H.GRP_ID || ' ' || H.DOC_STATE || ' ' || D.GOODS_ID || ' ' || D.CNT from "
                             "JOR_WRITE_OFF H join JOR_WRITE_OFF_DT D on D.HD_ID = H.ID where H.SUBDIVISION_ID = 9050"))
            .toString(),
        QStringLiteral("9101 1 9101 2.0000"));
    EXPECT_EQ(stock(9101, 9050), 2.0);
}

// Answers the count question of the batch choice with the text; a text that is no number is
// warned about, and the warning's text is kept.
void answerBatchCount(QWidget* batches, const QString& text, QStringList* warnings = nullptr)
{
    // Must be called before the add action, which opens the question. The arguments are copied
    // because the handler runs later, but the list behind `warnings` has to live until then.
    onModalAbove(batches, [batches, text, warnings](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->setText(text);
        const auto buttons = w->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        // The first push button found is taken as the one that accepts the text, so this depends
        // on the order of the dialog's buttons.
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        // The question is closed now; what comes up next is the warning.
        if (warnings)
            onModalAbove(batches, answerMessageWith(*warnings, "OK"));
    });
}

TEST_F(GoodsMoveJournal, TheLinesBatchesAreChosenAndRemovedByHandOnlyForAGoodsWrittenOffByHand)
{
    RegisterGoodsOutForms();
    // Two batches at different prices, so that the choice matters: three units in 9181 and four in
    // 9182.
    buy(9181, 9102, 3, 100, QStringLiteral("2026-03-01 09:00:00"));
    buy(9182, 9102, 4, 130, QStringLiteral("2026-03-02 09:00:00"));
    run(QStringLiteral(
        "insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID) "
        "values (9183, 9101, '9183', '2026-03-03 10:00:00', 5600, 9050)"));
    TfJOR_GOODS_MOVE* f = openOn(9183);
    // One line of the goods, with the batch window opened from its editor; what the window
    // and then the editor show.
    auto line = [&](const char* barcode, bool ok, const std::function<void(TfGOODS_BATCHES*)>& choose) {
        // The handler is nested: the line editor opens the batch window, `choose` works inside
        // that, and Escape closes it. `ok` decides whether the line is then saved or rejected, and
        // the add action must return the same value.
        QString countShown;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_GOODS_MOVE_DET_EDITOR*>(w);
            ASSERT_TRUE(ed);
            ed->edBarcode->setFocus();
            QTest::keyClicks(ed->edBarcode, QLatin1String(barcode));
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            // Registered before the button is clicked, because the click comes back only when the
            // batch window has closed. That is also why the count can be read right after it.
            onModalAbove(ed, [&](QWidget* b) {
                auto* batches = qobject_cast<TfGOODS_BATCHES*>(b);
                ASSERT_TRUE(batches);
                // A failed ASSERT inside `choose` leaves only `choose`, so the Escape below is
                // still sent to the window.
                choose(batches);
                QTest::keyClick(batches, Qt::Key_Escape);
            });
            QTest::mouseClick(ed->btBatches, Qt::LeftButton);
            countShown = ed->edCnt->text();
            if (ok)
                QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
            else
                ed->reject();
        });
        EXPECT_EQ(f->frDetail->ExecuteGridAction(eacAdd), ok);
        EXPECT_TRUE(script.done());
        return countShown.replace(u',', u'.').toDouble();
    };

    QStringList warnings;
    QList<int> chosen;
    const double count = line("9102", true, [&](TfGOODS_BATCHES* b) {
        EXPECT_EQ(b->wok, 2);
        EXPECT_EQ(b->doc_type, -8);
        ASSERT_EQ(b->qrAll->recordCount(), 2);
        // Passing the list makes this call expect a warning after the question; the later calls
        // give valid numbers and leave it out.
        answerBatchCount(b, QStringLiteral("two"), &warnings);
        b->acAdd->trigger();
        chosen << b->qrSel->recordCount();
        // The last batch is 9182. It is chosen and then given up, so that 9181, chosen at the end,
        // must be the one that is saved.
        b->qrAll->last();
        answerBatchCount(b, QStringLiteral("2"));
        b->acAdd->trigger();
        chosen << b->qrSel->recordCount();
        // Delete takes the chosen batch back only while the chosen list has the focus.
        b->dbgAllBatche->setFocus();
        QTest::keyClick(b->dbgAllBatche, Qt::Key_Delete);
        chosen << b->qrSel->recordCount();
        b->dbgSelected->setFocus();
        QTest::keyClick(b->dbgSelected, Qt::Key_Delete);
        chosen << b->qrSel->recordCount();
        b->qrAll->first();
        answerBatchCount(b, QStringLiteral("1,5"));
        b->acAdd->trigger();
        chosen << b->qrSel->recordCount();
    });
    EXPECT_EQ(warnings, QStringList{m_dlg.GetMessage(QStringLiteral("incorrectnumber"))});
    // In order: "two" is refused (0), two units of the last batch are chosen (1), Delete in the
    // list of all batches changes nothing (1), Delete in the chosen list removes the choice (0),
    // and 1,5 of the first batch is chosen (1).
    EXPECT_EQ(chosen, (QList<int>{0, 1, 1, 0, 1}));
    EXPECT_EQ(count, 1.5);
    // The taken batch is tied to the line by the document type -8 and the line's ID. The line's
    // count and the count taken from batch 9181 must agree at 1.5.
    EXPECT_EQ(other(QStringLiteral("select D.CNT || ' ' || B.BATCH_ID || ' ' || O.CNT from JOR_GOODS_MOVE_DT D join "
                                   "REG_GOODS_BATCHES_OUT O on O.FOR_DOC_TYPE = -8 and O.FOR_DOC_DT_ID = D.ID join "
                                   "REG_GOODS_BATCHES B on B.BATCH_ID = O.BATCH_ID where D.HD_ID = 9183"))
                  .toString(),
              QStringLiteral("1.5000 9181 1.5000"));

    // A goods written off first in, first out: the window only shows its batches.
    bool asked = false;
    line("9101", false, [&](TfGOODS_BATCHES* b) {
        EXPECT_EQ(b->wok, 1);
        // The batch bought at 9050 is not listed: only the stock the move leaves counts, and it
        // holds one batch of this goods.
        EXPECT_EQ(b->qrAll->recordCount(), 1);
        // A question would block the trigger below, so nothing after it could look for one. The
        // timer keeps running inside a modal loop, notes any modal window other than the batch
        // window and rejects it. As a child of the batch window it goes away with it.
        auto* watch = new QTimer(b);
        QObject::connect(watch, &QTimer::timeout, b, [&asked, b] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != b) {
                asked = true;
                qobject_cast<QDialog*>(w)->reject();
            }
        });
        watch->start(5);
        b->acAdd->trigger();
        // Gives the 5 ms timer time to fire even when the trigger returns at once.
        QTest::qWait(20);
        EXPECT_EQ(b->qrSel->recordCount(), 0);
    });
    EXPECT_FALSE(asked);
    // The cancelled line left no chosen batch; the wine's choice stands.
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES_OUT O join JOR_GOODS_MOVE_DT D on D.ID = "
                                   "O.FOR_DOC_DT_ID where O.FOR_DOC_TYPE = -8 and D.HD_ID = 9183"))
                  .toInt(),
              1);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_GOODS_MOVE_DT where HD_ID = 9183")).toInt(), 1);
}

} // namespace
