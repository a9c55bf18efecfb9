// Production on a real database: a pie made from flour (first in, first out) and butter
// weighed in grams by its cost card; posting writes the ingredients off from their batches
// and lays the pies down at what they cost; the journal asks before unposting a production
// whose goods were taken out later; the line editors keep the amount when the unit changes.
#include "tarvik/warehouse/goods_out_forms.h"
#include "tarvik/warehouse/production.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include "tarvik/controls/db_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The quantities are chosen so that a cost can be followed by hand: ten pies need 2 of flour from
// two batches at different prices and half a kilogram of butter from one. A product line's ID is
// ten times its production's, and that same ID is later the ID of the pies' batch.
class Production : public GoodsOutTest<TfJOR_PROD> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        RegisterGoodsOutForms();
        RegisterProductionForms();
        run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9171, "
                           "9101, 'Pie', 5600, 1, 0)"));
        run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9172, "
                           "9101, 'Butter', 5601, 1, 1)"));
        // The butter is kept in unit 5601 and the card weighs it in unit 9191, where one is 0.001
        // of the stock unit. The 50 of the card are thus 0.05 in stock, and ten pies take 0.5.
        run(QStringLiteral("insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (9172, 9172, 9191, "
                           "0.001)"));
        run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9172, 9172, '9172')"));
        // One pie takes 0.2 of flour and 50 g of butter.
        run(QStringLiteral("insert into DIC_COST_CARDS (ID, GRP_ID, NUM, GOODS_ID, NAME, UNIT_ID, RECIPE_COUNT) values "
                           "(9171, 0, 'P-1', 9171, 'Pie', 5600, 1)"));
        run(QStringLiteral("insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING) values "
                           "(9171, 9171, '2026-01-01', 1, 0)"));
        run(QStringLiteral("insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, "
                           "RECIPE_COUNT_NET) values (9171, 9171, 9101, 5600, 0.2, 0.2, 0.2, 0.2)"));
        run(QStringLiteral("insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, "
                           "RECIPE_COUNT_NET) values (9172, 9171, 9172, 9191, 50, 50, 50, 50)"));
        run(QStringLiteral("insert into JOR_PROD_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Kitchen')"));
        // The flour batches differ in date and price, so the order of taking shows in the cost:
        // the first unit costs 10 and the following ones 14. The single butter batch at 200 adds a
        // plain 10 per pie.
        buy(9173, 9101, 1, 10, QStringLiteral("2026-03-01 09:00:00"));
        buy(9174, 9101, 5, 14, QStringLiteral("2026-03-02 09:00:00"));
        buy(9175, 9172, 1, 200, QStringLiteral("2026-03-01 09:00:00"));
    }
    // A production of the stock 5600 with one product line of the pies.
    void makeProduction(qlonglong prod, double pies, const QString& date = QStringLiteral("2026-03-03 10:00:00"))
    {
        run(QStringLiteral("insert into JOR_PROD (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (?, 9101, ?, ?, "
                           "5600)"),
            {id(prod), QString::number(prod), date});
        // No write-off lines are inserted with the product line. The database fills them in from
        // the cost card, and rawGoods reads what it wrote.
        run(QStringLiteral("insert into JOR_PROD_DT (ID, HD_ID, GOODS_ID, CNT) values (?, ?, 9171, ?)"),
            {id(prod * 10), id(prod), pies});
    }
    // The write-off lines of a product line, "goods:count unit" in line order.
    QString rawGoods(qlonglong line)
    {
        // Counts are shown in the line's own unit, not the stock unit, so butter appears as 500 of
        // unit 9191 where the stock falls by 0.5.
        return other(QStringLiteral("select list(GOODS_ID || ':' || CNT || ' ' || UNIT_ID, ',') from (select GOODS_ID, "
                                    "CNT, UNIT_ID from JOR_PROD_WO_DT where HD_ID = ? order by ID)"),
                     {id(line)})
            .toString();
    }
    // The write-off is posted at once, so the pies have left their batch when this returns. A
    // second call of SET_DOC_STATE with 0 is needed to give them back.
    void writeOffPies(qlonglong doc, double count, const QString& date)
    {
        run(QStringLiteral("insert into JOR_WRITE_OFF (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (?, 9101, ?, "
                           "?, 5600)"),
            {id(doc), QString::number(doc), date});
        run(QStringLiteral("insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, CNT) values (?, ?, 9171, ?)"),
            {id(doc * 10), id(doc), count});
        run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', ?, 1)"), {id(doc)});
    }
    TfJOR_PROD* openOn(qlonglong prod)
    {
        // The period covers the dates of all the documents made in these tests, and the group is
        // chosen before the row is located, as the list must hold the row first.
        TfJOR_PROD* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(prod)}));
        QTest::qWait(10);
        return f;
    }
    // Unposts through the journal's state action; the questions it asked, each answered.
    QStringList unpost(TfJOR_PROD* f, const char* answer)
    {
        // The answer is queued before the action, since the question appears while the action
        // runs. When no question comes the list stays empty, and that is how a caller tells the
        // two cases apart.
        QStringList asked;
        ModalScript script;
        script.then(answerMessageWith(asked, answer));
        f->acStateDown->trigger();
        QTest::qWait(20);
        return asked;
    }
};

TEST_F(Production, TenPiesWriteOffEachIngredientsShareFromItsBatchesAndAreLaidDownAtTheirCost)
{
    makeProduction(9176, 10);
    // The card's gross quantities for ten pies, in the card's units.
    EXPECT_EQ(rawGoods(91760), QStringLiteral("9101:2.0000 5600,9172:500.0000 9191"));
    // While open the lines are estimated from the batches they would take.
    EXPECT_EQ(other(QStringLiteral("select ROW_SUM from JOR_PROD_DT where ID = 91760")).toDouble(), 124.0);
    // The stock of pies is noted first so that the later checks compare against it, whatever it
    // was at the start.
    const double pies = stock(9171);
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROD', 9176, 1)"));
    // Flour: 1 at 10 and 1 at 14; butter: 0.5 kg at 200.
    EXPECT_EQ(rests(9101), QStringLiteral("9173:0,9174:4"));
    EXPECT_EQ(rests(9172), QStringLiteral("9175:0.5"));
    EXPECT_DOUBLE_EQ(stock(9101), 4);
    EXPECT_DOUBLE_EQ(stock(9172), 0.5);
    EXPECT_DOUBLE_EQ(stock(9171), pies + 10);
    EXPECT_EQ(other(QStringLiteral("select list(ROW_SUM, ',') from (select ROW_SUM from JOR_PROD_WO_DT where HD_ID = "
                                   "91760 order by ID)"))
                  .toString(),
              QStringLiteral("24.0000,100.0000"));
    // The cost per pie is 124 / 10. It is kept with six decimals and the sum with four.
    EXPECT_EQ(other(QStringLiteral("select PRICE || ' ' || ROW_SUM from JOR_PROD_DT where ID = 91760")).toString(),
              QStringLiteral("12.400000 124.0000"));
    EXPECT_EQ(other(QStringLiteral("select DOC_SUM from JOR_PROD where ID = 9176")).toDouble(), 124.0);
    // The pies' batch is the product line's, at their cost per pie.
    EXPECT_EQ(other(QStringLiteral("select DOC_TYPE || ' ' || DOC_ID || ' ' || CNT || ' ' || PRICE from "
                                   "REG_GOODS_BATCHES where BATCH_ID = 91760"))
                  .toString(),
              QStringLiteral("2 9176 10.0000 12.400000"));
    EXPECT_TRUE(failure(QStringLiteral("update JOR_PROD_DT set CNT = 11 where ID = 91760"))
                    .contains(QStringLiteral("docisposted")));
    // Nothing has been taken out after the production yet; the same query gives 1 once the
    // write-off below is posted.
    EXPECT_EQ(other(QStringLiteral("select RESULT from FUTURE_BATCH_OUTCOME_EXISTS_EX(2, 9176)")).toInt(), 0);

    // Three pies written off later took from the production's batch: it stays posted.
    writeOffPies(9177, 3, QStringLiteral("2026-03-04 10:00:00"));
    EXPECT_EQ(other(QStringLiteral("select RESULT from FUTURE_BATCH_OUTCOME_EXISTS_EX(2, 9176)")).toInt(), 1);
    EXPECT_EQ(other(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(9176, 2)")).toInt(), 1);
    // The procedure itself refuses here, because the three pies came out of the batch that
    // unposting would remove.
    EXPECT_TRUE(failure(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROD', 9176, 0)"))
                    .contains(QStringLiteral("prodbatchused")));
    // The documents are undone in reverse order: the write-off has to give its three pies back
    // before the production can be unposted.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_WRITE_OFF', 9177, 0)"));

    // Unposted, everything is as before.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROD', 9176, 0)"));
    EXPECT_EQ(rests(9101), QStringLiteral("9173:1,9174:5"));
    EXPECT_DOUBLE_EQ(stock(9172), 1);
    EXPECT_DOUBLE_EQ(stock(9171), pies);
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES where DOC_TYPE = 2 and DOC_ID = 9176")).toInt(),
              0);

    // A changed count takes the card again; a line of goods without a card keeps what was written.
    run(QStringLiteral("update JOR_PROD_DT set CNT = 4 where ID = 91760"));
    // Four pies at 0.2 and 50 replace the amounts for ten; the old lines are not kept beside the
    // new ones.
    EXPECT_EQ(rawGoods(91760), QStringLiteral("9101:0.8000 5600,9172:200.0000 9191"));
    run(QStringLiteral("insert into JOR_PROD_DT (ID, HD_ID, GOODS_ID, CNT) values (91761, 9176, 9172, 1)"));
    // Butter has no cost card, so its product line gets no write-off lines and the list comes back
    // empty.
    EXPECT_EQ(rawGoods(91761), QString());
    // Deleting a product line takes its raw goods with it.
    run(QStringLiteral("delete from JOR_PROD_DT where ID = 91760"));
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_PROD_WO_DT where HD_ID = 91760")).toInt(), 0);
}

// The question depends on the dates, not on the batches. One pie leaves on 4 March, after
// production 9179 and before 9180, so the query gives 1 for the first and 0 for the second. The
// pie comes from the batch bought earlier, which is why a Yes can still unpost 9179 without the
// refusal seen in the test before.
TEST_F(Production, UnpostingAsksOnlyWhenTheProductsWereTakenOutLaterAndNoKeepsItPosted)
{
    // Two pies bought earlier: a later write-off takes those, not the production's.
    buy(9178, 9171, 2, 5, QStringLiteral("2026-03-01 08:00:00"));
    makeProduction(9179, 10);
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROD', 9179, 1)"));
    makeProduction(9180, 1, QStringLiteral("2026-03-05 10:00:00"));
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROD', 9180, 1)"));
    writeOffPies(9181, 1, QStringLiteral("2026-03-04 10:00:00"));
    ASSERT_EQ(other(QStringLiteral("select RESULT from FUTURE_BATCH_OUTCOME_EXISTS_EX(2, 9179)")).toInt(), 1);
    ASSERT_EQ(other(QStringLiteral("select RESULT from FUTURE_BATCH_OUTCOME_EXISTS_EX(2, 9180)")).toInt(), 0);

    TfJOR_PROD* f = openOn(9179);
    // The same document is tried twice: No must leave it posted, or the second call would have
    // nothing to unpost.
    EXPECT_EQ(unpost(f, "No"), QStringList{m_dlg.GetMessage(QStringLiteral("futureoutcomedown"))});
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_PROD where ID = 9179")).toInt(), 1);
    EXPECT_EQ(unpost(f, "Yes"), QStringList{m_dlg.GetMessage(QStringLiteral("futureoutcomedown"))});
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_PROD where ID = 9179")).toInt(), 0);
    // The later production took its flour after this one's.
    EXPECT_EQ(rests(9101), QStringLiteral("9173:1,9174:4.8"));

    // Nothing went out after the second one: it is unposted without a question.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9180)}));
    // The No waiting in the script is not used up, as no question appears, and the production ends
    // up open all the same.
    EXPECT_EQ(unpost(f, "No"), QStringList());
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_PROD where ID = 9180")).toInt(), 0);
}

TEST_F(Production, AnOutgoingBillMadeFromAProductionTakesItsProductsAtTheBillsPriceAndIsPostedOnYes)
{
    run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BILL_OUT', "
                       "9101) matching (USER_ID, DIC_ID)"));
    // The four pies cost 0.8 x 10 + 0.2 x 200 = 48, or 12 each. A list price of 30 is far enough
    // from that to show which of the two the bill took.
    run(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (9171, 5601, 9171)"));
    run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE) values (9171, 9171, '2026-01-01', "
                       "30)"));
    makeProduction(9190, 4, QStringLiteral("2026-03-03 08:00:00"));
    // The production is posted before the bill is made, so the pies are in stock when the bill is
    // posted in its turn.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_PROD', 9190, 1)"));
    TfJOR_PROD* f = openOn(9190);
    QVariantMap shown;
    QStringList asked;
    ModalScript script;
    // The first dialog is the bill's editor and the second the question about posting, and the
    // steps are queued in that order before the action starts them. The field values are copied
    // out before the button closes the editor.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(ed);
        for (const char* field : {"SUBDIVISION_ID", "GRP_ID"})
            shown[QLatin1String(field)] = ed->DataSource()->value(QLatin1String(field));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    script.then(answerMessageWith(asked, "Yes"));
    f->acMakeBillOut->trigger();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }));
    EXPECT_EQ(shown.value(QStringLiteral("SUBDIVISION_ID")).toLongLong(), 5600);
    EXPECT_EQ(shown.value(QStringLiteral("GRP_ID")).toLongLong(), 9101);
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("doccrtdfixconf"))});
    // The bill's number is not known to the test, so the bill is found by its group, the default
    // node set above. The leading 1 is the posted state.
    EXPECT_EQ(other(QStringLiteral("select H.DOC_STATE || ' ' || list(D.GOODS_ID || ':' || D.CNT || '@' || D.PRICE, "
                                   "',') from JOR_BILL_OUT H join JOR_BILL_OUT_DT D on D.HD_ID = H.ID where H.GRP_ID = "
                                   "9101 group by H.DOC_STATE"))
                  .toString(),
              QStringLiteral("1 9171:4.0000@30.000000"));
    // All four pies made went out with the bill.
    EXPECT_DOUBLE_EQ(stock(9171), 0);
}

TEST_F(Production, TheLineEditorsKeepTheAmountWhenTheUnitChangesAndTheRawGoodsFollowTheProductLine)
{
    makeProduction(9182, 2);
    TfJOR_PROD* f = openOn(9182);
    QTest::qWait(20);
    EXPECT_EQ(f->frDetail->RecordCount(), 1);
    EXPECT_EQ(f->frWriteOff->RecordCount(), 2);
    // Adding raw goods by hand must be allowed exactly when the product line itself may be edited.
    EXPECT_EQ(f->frWriteOff->acAdd->isEnabled(), f->frDetail->acEdit->isEnabled());

    // The butter's 100 g switched to kilograms are 0.1 kg; back in grams, 100 again.
    ASSERT_TRUE(f->frWriteOff->qr()->locate(QStringLiteral("GOODS_ID"), {id(9172)}));
    QStringList counts;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_PROD_WO_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        counts << QString::number(ed->edCnt->value());
        for (const char* unit : {"кг", "г"}) {
            const int i = ed->edUNIT_ID->findText(QString::fromUtf8(unit));
            // Without this check a missing unit would give the index -1, which the key loop below
            // could never reach.
            ASSERT_GE(i, 0);
            ed->edUNIT_ID->setFocus();
            // The unit is changed with key presses, one entry at a time, as a user would do it.
            // Setting the index from code would not send the combo box's activated signal.
            while (ed->edUNIT_ID->currentIndex() != i)
                QTest::keyClick(ed->edUNIT_ID, ed->edUNIT_ID->currentIndex() < i ? Qt::Key_Down : Qt::Key_Up);
            // With the coefficient 0.001 the 100 become 0.1 and then 100 again, so nothing is lost
            // on the way there and back. The number is formatted to six significant digits, which
            // hides any binary noise.
            counts << QString::number(ed->edCnt->value());
        }
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(f->frWriteOff->ExecuteGridAction(eacEdit));
    // The script must be finished as soon as the action returns, which shows that the edit ran
    // through its dialog.
    EXPECT_TRUE(script.done());
    EXPECT_EQ(counts, (QStringList{QStringLiteral("100"), QStringLiteral("0.1"), QStringLiteral("100")}));

    // A product line of 2 kg of butter is 2000 g in grams; the minus key is ignored; the
    // price and sum stay the server's.
    QStringList shown;
    ModalScript product;
    product.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_PROD_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        shown << ed->windowTitle();
        ed->edBarcode->setFocus();
        QTest::keyClicks(ed->edBarcode, QStringLiteral("9172"));
        // Return looks the barcode up and sets the goods; the unit list searched below has to
        // offer the butter's grams.
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        ed->edCnt->setFocus();
        ed->edCnt->selectAll();
        // The keys sent are a minus and a 2, and the field must read 2, so a negative count cannot
        // be typed in.
        QTest::keyClicks(ed->edCnt, QStringLiteral("-2"));
        shown << QString::number(ed->edCnt->value());
        const int grams = ed->edUNIT_ID->findText(QStringLiteral("г"));
        ASSERT_GE(grams, 0);
        ed->edUNIT_ID->setFocus();
        // The walk to the grams ends because the index was checked to exist.
        while (ed->edUNIT_ID->currentIndex() != grams)
            QTest::keyClick(ed->edUNIT_ID, ed->edUNIT_ID->currentIndex() < grams ? Qt::Key_Down : Qt::Key_Up);
        shown << QString::number(ed->edCnt->value());
        EXPECT_TRUE(ed->edPrice->ReadOnly());
        EXPECT_TRUE(ed->edSUM->ReadOnly());
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(product.done());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Production detail"), QStringLiteral("2"), QStringLiteral("2000")}));
    // The line is stored in the unit chosen in the editor, 2000 of unit 9191, and is not turned
    // back into the 2 kilograms first entered.
    EXPECT_EQ(other(QStringLiteral("select CNT || ' ' || UNIT_ID from JOR_PROD_DT where HD_ID = 9182 and GOODS_ID = "
                                   "9172"))
                  .toString(),
              QStringLiteral("2000.0000 9191"));
}

} // namespace
