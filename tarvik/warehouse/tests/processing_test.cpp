// Processing on a real database: three of the flour split into pies and butter; posting
// writes the flour off from its batches through its own write-off line and lays the
// products down at shares of its cost; the journal's line of what is not split yet; the
// return bill made from processing number 17.
#include "tarvik/warehouse/goods_out_forms.h"
#include "tarvik/warehouse/processing.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include <QLabel>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The flour is bought in two batches at different prices, so the cost of a processing shows which
// batches it took and in what order. The tests build their documents with makeProcessing, post
// them through SET_DOC_STATE and read the result back with rests, stock and batches.
class Processing : public GoodsOutTest<TfJOR_PROCESSING> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        // Both sets of forms are registered because the second test goes on from the processing
        // journal to the editor of an outgoing bill.
        RegisterGoodsOutForms();
        RegisterProcessingForms();
        run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9181, "
                           "9101, 'Bran', 5600, 1, 0)"));
        run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9182, "
                           "9101, 'Fine flour', 5600, 1, 0)"));
        run(QStringLiteral("insert into JOR_PROCESSING_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Mill')"));
        run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, "
                           "'JOR_BILL_OUT', 9101) matching (USER_ID, DIC_ID)"));
        // One unit at 10 is older than five at 14. Taking 3 therefore uses up the first batch and
        // 2 of the second: 10 + 28 = 38, the cost the first test expects.
        buy(9183, 9101, 1, 10, QStringLiteral("2026-03-01 09:00:00"));
        buy(9184, 9101, 5, 14, QStringLiteral("2026-03-02 09:00:00"));
    }
    // A processing of 3 flour at the stock 5600, with the products (goods, count, sum).
    void makeProcessing(qlonglong doc, const QString& num, const QList<std::tuple<qlonglong, double, double>>& products)
    {
        run(QStringLiteral("insert into JOR_PROCESSING (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (?, 9101, ?, "
                           "'2026-03-03 10:00:00', 5600)"),
            {id(doc), num});
        // The processed line gets the ID of its document, so the tests can use one number for
        // both. Product lines are numbered from ten times that: document 9185 has the products
        // 91851 and 91852.
        run(QStringLiteral("insert into JOR_PROCESSING_DT (ID, HD_ID, GOODS_ID, CNT) values (?, ?, 9101, 3)"),
            {id(doc), id(doc)});
        qlonglong line = doc * 10;
        // The price is worked out from the sum, 40 for 2 giving 20, and a count of 0 gets the
        // price 0 so that nothing is divided by zero. A sum of 0 stands for a product without a
        // price of its own.
        for (const auto& [goods, cnt, sum] : products)
            run(QStringLiteral("insert into JOR_PROCESSING_DT1 (ID, HD_ID, GOODS_ID, CNT, PRICE, ROW_SUM) values (?, ?, ?, "
                               "?, ?, ?)"),
                {id(++line), id(doc), id(goods), cnt, cnt == 0 ? 0 : sum / cnt, sum});
    }
    // Batches are told apart by document type as well as ID, and 3 is the type used for processing
    // here. The inner select fixes the order in which list joins the rows. With no batches list
    // gives null, which arrives as an empty string.
    QString batches(qlonglong doc)
    {
        return other(QStringLiteral("select list(GOODS_ID || ':' || CNT || '@' || PRICE, ',') from (select GOODS_ID, "
                                    "CNT, PRICE from REG_GOODS_BATCHES where DOC_TYPE = 3 and DOC_ID = ? order by "
                                    "BATCH_ID)"),
                     {id(doc)})
            .toString();
    }
    TfJOR_PROCESSING* openOn(qlonglong doc)
    {
        TfJOR_PROCESSING* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(doc)}));
        QTest::qWait(10);
        return f;
    }
};

TEST_F(Processing, TheProcessedGoodsLeaveTheirBatchesAndTheProductsAreLaidDownAtTheirPricesOrAtSharesOfTheCost)
{
    // Without sums the products share what the flour cost: 10 + 2 x 14 over three units.
    makeProcessing(9185, QStringLiteral("9185"), {{9181, 1, 0}, {9182, 2, 0}});
    // The test inserted just the processed line; its write-off line came from the database. That
    // line belongs to no write-off document, so its HD_ID is null, and it is tied to the
    // processing through PROCESSING_DT_ID alone.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_WRITE_OFF_DT where PROCESSING_DT_ID = 9185 and HD_ID is "
                                   "null and GID = ID"))
                  .toInt(),
              1);
    // The cost is already known while the document is open, before any batch has been touched.
    EXPECT_EQ(other(QStringLiteral("select ROW_SUM from JOR_PROCESSING_DT where ID = 9185")).toDouble(), 38.0);
    EXPECT_EQ(other(QStringLiteral("select DOC_SUM from JOR_PROCESSING where ID = 9185")).toDouble(), 38.0);
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROCESSING', 9185, 1)"));
    EXPECT_EQ(rests(9101), QStringLiteral("9183:0,9184:3"));
    // 38 over three units is 12.666667 at six decimals. Both products get the same unit price, so
    // the one with two units carries two thirds of the cost.
    EXPECT_EQ(batches(9185), QStringLiteral("9181:1.0000@12.666667,9182:2.0000@12.666667"));
    EXPECT_DOUBLE_EQ(stock(9182), 2);
    // Posting locks the processed line and its write-off line alike; a change to either would
    // leave the batches out of step with the document.
    EXPECT_TRUE(failure(QStringLiteral("update JOR_PROCESSING_DT set CNT = 2 where ID = 9185"))
                    .contains(QStringLiteral("docisposted")));
    EXPECT_TRUE(failure(QStringLiteral("update JOR_WRITE_OFF_DT set CNT = 2 where PROCESSING_DT_ID = 9185"))
                    .contains(QStringLiteral("docisposted")));
    // Unposting gives 1 and 2 units back to the batches they came from and removes the products'
    // batches, so the next processing starts from the same flour.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROCESSING', 9185, 0)"));
    EXPECT_EQ(rests(9101), QStringLiteral("9183:1,9184:5"));
    EXPECT_EQ(batches(9185), QString());
    EXPECT_DOUBLE_EQ(stock(9182), 0);

    // Products with their own sums keep them.
    makeProcessing(9186, QStringLiteral("9186"), {{9181, 1, 5}, {9182, 2, 40}});
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROCESSING', 9186, 1)"));
    // The sums of 5 and 40 make 45 although the flour cost 38: given sums are not scaled to the
    // cost. The second price is 40 / 2.
    EXPECT_EQ(batches(9186), QStringLiteral("9181:1.0000@5.000000,9182:2.0000@20.000000"));
    // A product taken out later keeps the processing posted.
    run(QStringLiteral("insert into JOR_WRITE_OFF (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9187, 9101, "
                       "'9187', '2026-03-04 10:00:00', 5600)"));
    // The batch laid down by 9186 is the one this unit can come from, since unposting 9185 took
    // its batch away.
    run(QStringLiteral("insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, CNT) values (91871, 9187, 9182, 1)"));
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9187, 1)"));
    EXPECT_EQ(other(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(9186, 3)")).toInt(), 1);
    // Unposting would remove a batch that the write-off has already drawn on, so the procedure
    // refuses, in line with the 1 returned by the check above.
    EXPECT_TRUE(failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROCESSING', 9186, 0)"))
                    .contains(QStringLiteral("processingbatchused")));
    // Deleting an open processed line takes its write-off line with it.
    run(QStringLiteral("delete from JOR_PROCESSING_DT where ID = 9185"));
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_WRITE_OFF_DT where PROCESSING_DT_ID = 9185")).toInt(), 0);
}

TEST_F(Processing, TheInformationLineShowsWhatIsNotSplitAndTheReturnBillOfProcessing17HasNumEx17)
{
    run(QStringLiteral("insert into JOR_PROCESSING (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (9188, 9101, "
                       "'9188', '2026-03-03 09:00:00', 5600)"));
    // The products use 1 + 0.5 of the 3 units, which leaves the 1.500 that the information line
    // must show. The number 17 is what the return bill later carries as NUM_EX.
    makeProcessing(9189, QStringLiteral("17"), {{9181, 1, 5}, {9182, 0.5, 40}});
    const QString text = m_dlg.GetMessage(QStringLiteral("processingdtinfo"));
    TfJOR_PROCESSING* f = openOn(9188);
    // Document 9188 has no lines, so it covers the empty case. The nine spaces in front are part
    // of the label's text and have to match too.
    EXPECT_EQ(f->pDetailInfo_NTR->text(), QString(9, u' ') + text + QStringLiteral(": 0.000"));
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9189)}));
    QTest::qWait(20);
    EXPECT_EQ(f->frDetail1->RecordCount(), 2);
    EXPECT_EQ(f->pDetailInfo_NTR->text(), QString(9, u' ') + text + QStringLiteral(": 1.500"));

    // The expected number is read before the bill is made, because making it may move the counter.
    // The coalesce makes the first number 1 when the journal has no row yet.
    const QString next =
        other(QStringLiteral("select coalesce(max(LAST_NUMBER), 0) + 1 from SYS_NUMBERS where JOURNAL_NAME = "
                             "'JOR_BILL_OUT'"))
            .toString();
    QVariantMap shown;
    QStringList asked;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(ed);
        // The values are copied while the editor is open, as it is closed by the button below.
        for (const char* field : {"IS_RETURN", "NUM_EX", "NUM", "SUBDIVISION_ID"})
            shown[QLatin1String(field)] = ed->DataSource()->value(QLatin1String(field));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    // The answer No leaves the bill made but open, which is the 0 for DOC_STATE in the row checked
    // below.
    script.then(answerMessageWith(asked, "No"));
    f->acCreateBillOut->trigger();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }));
    EXPECT_EQ(shown.value(QStringLiteral("IS_RETURN")).toInt(), 1);
    EXPECT_EQ(shown.value(QStringLiteral("NUM_EX")).toString(), QStringLiteral("17"));
    EXPECT_EQ(shown.value(QStringLiteral("NUM")).toString(), next);
    EXPECT_EQ(shown.value(QStringLiteral("SUBDIVISION_ID")).toLongLong(), 5600);
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("doccrtdfixconf"))});
    EXPECT_EQ(other(QStringLiteral("select H.NUM || ' ' || H.NUM_EX || ' ' || H.IS_RETURN || ' ' || H.DOC_STATE || ' ' "
                                   "|| (select list(D.GOODS_ID || ':' || D.CNT, ',') from JOR_BILL_OUT_DT D where "
                                   "D.HD_ID = H.ID) from JOR_BILL_OUT H where H.NUM_EX = '17'"))
                  .toString(),
              next + QStringLiteral(" 17 1 0 9181:1.0000,9182:0.5000"));

    // Deleting the processed line refreshes the documents: the sum is gone.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9189)}));
    QTest::qWait(10);
    ModalScript confirm;
    QStringList deleteAsked;
    confirm.then(answerMessageWith(deleteAsked, "Yes"));
    f->frDetail->ExecuteGridAction(eacDel);
    QTest::qWait(20);
    // The deletion refreshes the master list, so the row is located once more before its sum is
    // read.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9189)}));
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_SUM")).toDouble(), 0.0);
    EXPECT_EQ(f->pDetailInfo_NTR->text(), QString(9, u' ') + text + QStringLiteral(": 0.000"));
}

} // namespace
