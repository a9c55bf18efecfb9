// Documents made from an incoming bill in one step, offscreen on a fresh database: a return
// of the bill's goods to the supplier and a move of them to another stock, each through its
// own header editor, with the question whether to post it at once.
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/goods_moves.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include <QLabel>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Runs the two follow-up actions of the incoming-bill form against one seeded bill and reads the
// made documents back by SQL. Each test opens the form on that bill, queues the replies to the
// coming modal windows, triggers the action and waits until the script is done. The replies must
// be queued before the trigger, since the windows come up as a result of it. What the windows
// showed is gathered in variables of the test and compared afterwards.
class BillInFollowUp : public GoodsOutTest<TfJOR_BILL_IN> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        // "matching" makes the statement overwrite a default node that user 1 already has. The
        // return test expects its new bill in this node, 9101.
        for (const char* journal : {"JOR_BILL_OUT", "JOR_GOODS_MOVE"})
            run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, ?, 9101) "
                               "matching (USER_ID, DIC_ID)"),
                {QLatin1String(journal)});
        run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (9193, 0, 'Mill')"));
        // Three units at 10: the rest of 3.0 and the return's row sum of 30.0000 come from here.
        // The bill gets the same number, 9193, as the supplier, in another table.
        buy(9193, 9101, 3, 10, QStringLiteral("2026-03-02 09:00:00"));
        // M-17 has a second use: the return takes it over as NUM_EX, and the test finds the new
        // document by it.
        run(QStringLiteral("update JOR_BILL_IN set SUPPLIER_NUM = 'M-17', CONTRAGENT_TYPE_ID = 0, CONTRAGENT_ID = 9193 "
                           "where ID = 9193"));
    }
    // The period covers the bill's date of 2 March 2026, and node 9101 is selected before the row
    // is looked up. The checks are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    TfJOR_BILL_IN* openOnBill()
    {
        TfJOR_BILL_IN* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9193)}));
        return f;
    }
    // Answers the header editor (OK or Cancel, after `fill`) and then the posting question.
    void answer(ModalScript& script, const char* editorButton, std::function<void(TfEditor*)> fill,
                const char* postButton, QStringList& asked, QVariantMap& shown)
    {
        // The handler runs after answer() has returned, so the button name and `fill` are captured
        // by copy. `shown`, and `asked` below, are references and must outlive the script.
        script.then([=, &shown](QWidget* w) {
            auto* ed = qobject_cast<TfEditor*>(w);
            ASSERT_TRUE(ed);
            // One list serves both editors: hasField skips what the open one lacks. The values are
            // read before `fill`, so they are what the editor opened with.
            for (const char* f : {"SUBDIVISION_ID", "SUBDIVISION_FROM_ID", "IS_RETURN", "NUM_EX", "CONTRAGENT_ID",
                                  "GRP_ID"})
                if (ed->DataSource()->hasField(QLatin1String(f)))
                    shown[QLatin1String(f)] = ed->DataSource()->value(QLatin1String(f));
            if (fill)
                fill(ed);
            QTest::mouseClick(ed->findChild<QPushButton*>(QLatin1String(editorButton)), Qt::LeftButton);
        });
        // A null button means that no posting question is expected, as after Cancel; the script
        // then ends with the editor.
        if (!postButton)
            return;
        script.then([&asked, postButton](QWidget* w) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            asked << (label ? label->text() : QString());
            auto* b = w->findChild<QPushButton*>(QLatin1String(postButton));
            ASSERT_TRUE(b);
            b->click();
        });
    }
};

TEST_F(BillInFollowUp, AReturnToTheSupplierTakesTheBillsLinesAndIsPostedOnYes)
{
    TfJOR_BILL_IN* f = openOnBill();
    EXPECT_EQ(stock(9101), 3.0);
    ModalScript script;
    QStringList asked;
    QVariantMap shown;
    answer(script, "btOk", {}, "Yes", asked, shown);
    f->acCreateBillOut->trigger();
    // Stops the test here if a window was left unanswered, before anything is read from the
    // database.
    ASSERT_TRUE(waitUntil([&] { return script.done(); }));
    // The header starts from the bill: its stock, the supplier and his number, a return.
    EXPECT_EQ(shown.value(QStringLiteral("SUBDIVISION_ID")).toLongLong(), 5600);
    EXPECT_EQ(shown.value(QStringLiteral("IS_RETURN")).toInt(), 1);
    EXPECT_EQ(shown.value(QStringLiteral("NUM_EX")).toString(), QStringLiteral("M-17"));
    EXPECT_EQ(shown.value(QStringLiteral("CONTRAGENT_ID")).toLongLong(), 9193);
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("doccrtdfixconf"))});
    EXPECT_EQ(other(QStringLiteral("select H.GRP_ID || ' ' || H.DOC_STATE || ' ' || H.IS_RETURN || ' ' || D.GOODS_ID "
                                   "|| ' ' || D.CNT || ' ' || D.PRICE || ' ' || D.ROW_SUM from JOR_BILL_OUT H join "
                                   "JOR_BILL_OUT_DT D on D.HD_ID = H.ID where H.NUM_EX = 'M-17'"))
                  .toString(),
              QStringLiteral("9101 1 1 9101 3.0000 10.000000 30.0000"));
    // Posted, the return took the goods back out of the stock.
    EXPECT_EQ(stock(9101), 0.0);
}

TEST_F(BillInFollowUp, AMoveTakesTheLinesToTheStockTheUserChoosesAndStaysOpenOnNo)
{
    TfJOR_BILL_IN* f = openOnBill();
    ModalScript script;
    QStringList asked;
    QVariantMap shown;
    // The target stock has to be filled in by the handler; the source, 5600, already comes from
    // the bill.
    answer(
        script, "btOk", [](TfEditor* ed) { ed->DataSource()->setValue(QStringLiteral("SUBDIVISION_TO_ID"), id(9050)); },
        "No", asked, shown);
    f->acCreateGoodsMove->trigger();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }));
    EXPECT_EQ(shown.value(QStringLiteral("SUBDIVISION_FROM_ID")).toLongLong(), 5600);
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("doccrtdfixconf"))});
    // With No the move exists with its line but keeps DOC_STATE 0, so the three units are still
    // counted at 5600 and none at 9050.
    EXPECT_EQ(other(QStringLiteral("select H.DOC_STATE || ' ' || H.SUBDIVISION_TO_ID || ' ' || D.GOODS_ID || ' ' || "
                                   "D.CNT from JOR_GOODS_MOVE H join JOR_GOODS_MOVE_DT D on D.HD_ID = H.ID where "
                                   "H.SUBDIVISION_FROM_ID = 5600"))
                  .toString(),
              QStringLiteral("0 9050 9101 3.0000"));
    EXPECT_EQ(stock(9101), 3.0);
    EXPECT_EQ(stock(9101, 9050), 0.0);
}

TEST_F(BillInFollowUp, CancellingEitherHeaderEditorMakesNothing)
{
    TfJOR_BILL_IN* f = openOnBill();
    // Both counts come back as one text; RDB$DATABASE has a single row, so the query gives one
    // value.
    auto documents = [this] {
        return other(QStringLiteral("select (select count(*) from JOR_BILL_OUT) || ' ' || (select count(*) from "
                                    "JOR_GOODS_MOVE) from RDB$DATABASE"))
            .toString();
    };
    // Comparing with the counts taken beforehand keeps the test independent of documents the
    // database may already hold.
    const QString before = documents();
    for (QAction* action : {f->acCreateBillOut, f->acCreateGoodsMove}) {
        ModalScript script;
        QStringList asked;
        QVariantMap shown;
        answer(script, "btCancel", {}, nullptr, asked, shown);
        action->trigger();
        ASSERT_TRUE(waitUntil([&] { return script.done(); })) << action->objectName().toStdString();
    }
    EXPECT_EQ(documents(), before);
}

} // namespace
