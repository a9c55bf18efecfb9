// The windows of goods leaving a stock on a real database, offscreen: the outgoing-bill line
// editor's rest check, the batch choice of a goods written off by hand, and the group
// parameters editor.
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/goods_batches.h"
#include "tarvik/warehouse/goods_out_editors.h"
#include "tarvik/warehouse/goods_out_forms.h"
#include "tarvik/warehouse/group_goods_params.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/window_services.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Draws the widget itself with grab, so the picture shows no other window. The folder is created
// when it is missing, and the result of save is not looked at: the pictures are a by-product of
// the tests and not one of their checks.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// Replaces the text of an edit by key presses. Selecting everything first makes the first key
// overwrite the old text, and sending keys instead of calling setText takes the text through the
// edit's validator and its textEdited signal, as a user's typing does.
void type(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// Answers the count dialog of the batch choice with the text.
void answerCount(QWidget* above, const QString& text)
{
    // The answer is set up before the dialog exists. Call it ahead of the action that opens the
    // dialog, because a modal window holds that action until it is closed.
    onModalAbove(above, [text](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->setText(text);
        // The button is taken by its position and not by its name, so the first QPushButton in the
        // dialog's child order has to be the one that accepts the count.
        const auto buttons = w->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
    });
}

// Tests of the outgoing-bill journal and the editors it opens. A test first writes its bill, then
// calls openOn to stand on it, and then runs a grid action while a ModalScript plays the user in
// the window that comes up.
class BillOutJournal : public GoodsOutTest<TfJOR_BILL_OUT> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        RegisterGoodsOutForms();
    }
    // Returns the journal standing on the bill. The period set here covers the whole of 2026, so
    // bills dated 2026-03-03 fall inside it. The bill has to be in the database, in group 9101,
    // before the call. The checks are EXPECT and not ASSERT, as the function returns a value, so
    // the form comes back even when the bill was not found.
    TfJOR_BILL_OUT* openOn(qlonglong bill)
    {
        TfJOR_BILL_OUT* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        // Runs the event loop for a moment between choosing the group and looking for the bill, so
        // that work the selection has put off can be done before locate searches the rows.
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(bill)}));
        QTest::qWait(10);
        return f;
    }
    // Writes an empty bill with no customer, numbered by its own id. Its date, 3 March, lies after
    // the purchases these tests make on 1 and 2 March, so those batches are already in stock at
    // the bill's time.
    void makeBill(qlonglong bill)
    {
        run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, "
                           "CONTRAGENT_ID) values (?, 9101, ?, '2026-03-03 10:00:00', 5600, 0, null)"),
            {id(bill), QString::number(bill)});
    }
};

// With 5 bought and 7 typed, the hint is the rest minus the count, 5 - 7 = -2, and the text turns
// red. Typing 5 afterwards checks the edge: a count equal to the rest is no shortage, so both
// marks have to go away.
TEST_F(BillOutJournal, ACountAboveTheRestShowsRedWithTheShortageAsItsHint)
{
    buy(9171, 9101, 5, 10, QStringLiteral("2026-03-01 09:00:00"));
    makeBill(9172);
    TfJOR_BILL_OUT* f = openOn(9172);
    // What the editor shows is copied out by the script and compared after the window has closed.
    // An ASSERT that fails inside the lambda leaves just the lambda and not the test.
    QString rest, hint, hintAtFive;
    QColor colour, colourAtFive;
    ModalScript script;
    // The steps are queued before ExecuteGridAction is called, since that call runs the editor and
    // comes back when the editor has been closed.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_OUT_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        type(ed->edBarcode, QStringLiteral("9101"));
        // Return makes the editor look the barcode up. The count is typed after this, because the
        // rest it is compared with belongs to the goods found here.
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        type(ed->edCnt, QStringLiteral("7"));
        rest = ed->edFromCnt->text();
        hint = ed->edCnt->toolTip();
        colour = ed->edCnt->palette().color(QPalette::Text);
        shot(ed, QStringLiteral("fJOR_BILL_OUT_DET_EDITOR.png"));
        type(ed->edCnt, QStringLiteral("5"));
        hintAtFive = ed->edCnt->toolTip();
        colourAtFive = ed->edCnt->palette().color(QPalette::Text);
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    // The action answers true when the editor was left by OK; the cancelled line in the next test
    // gives false.
    EXPECT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(rest, QStringLiteral("5"));
    EXPECT_EQ(hint, QStringLiteral("-2"));
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_TRUE(hintAtFive.isEmpty());
    EXPECT_NE(colourAtFive, QColor(255, 0, 0));
    // The saved line is costed by the batch it would take.
    EXPECT_EQ(other(QStringLiteral("select CNT || ' ' || COST_PRICE || ' ' || UNIT_ID from JOR_BILL_OUT_DT where HD_ID "
                                   "= 9172"))
                  .toString(),
              QStringLiteral("5.0000 10.000000 5600"));
    shot(f, QStringLiteral("fJOR_BILL_OUT.png"));
}

TEST_F(BillOutJournal, BatchesChosenByHandPassTheLinesValuesAndACancelledLineLeavesNone)
{
    buy(9173, 9102, 3, 100, QStringLiteral("2026-03-01 09:00:00"));
    buy(9174, 9102, 4, 130, QStringLiteral("2026-03-02 09:00:00"));
    makeBill(9175);
    TfJOR_BILL_OUT* f = openOn(9175);
    // The line editor of the wine with the price and base price typed, and one batch chosen
    // through the batch window; what the editor shows afterwards.
    auto chooseAndLeave = [&](const QString& count, bool ok, QString& countShown, int& chosenShown) {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_BILL_OUT_DET_EDITOR*>(w);
            ASSERT_TRUE(ed);
            type(ed->edBarcode, QStringLiteral("9102"));
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            type(ed->edPrice, QStringLiteral("150"));
            type(ed->edPriceBase, QStringLiteral("160"));
            // Takes the focus out of the base price edit, so that the typed 160 is finished as it
            // would be when a user moves on, before the batch window opens.
            ed->edBarcode->setFocus();
            // Registered ahead of the click on btBatches, which does not return until the batch
            // window is closed. By the time countShown is read, the choice has been handed back to
            // the line editor.
            onModalAbove(ed, [&](QWidget* b) {
                auto* batches = qobject_cast<TfGOODS_BATCHES*>(b);
                ASSERT_TRUE(batches);
                // The write-off kind has to reach the window as 2, the value the fixture gives to
                // group 9102.
                EXPECT_EQ(batches->wok, 2);
                // Both purchases are offered. This is an ASSERT because the step to the last row
                // and the choice below make sense just when the two rows are there.
                ASSERT_EQ(batches->qrAll->recordCount(), 2);
                // The newer batch.
                batches->qrAll->last();
                // Comes before the trigger, as acAdd opens the count dialog and waits for its
                // answer.
                answerCount(batches, count);
                batches->acAdd->trigger();
                chosenShown = batches->qrSel->recordCount();
                shot(batches, QStringLiteral("fGOODS_BATCHES.png"));
                batches->acClose->trigger();
            });
            QTest::mouseClick(ed->btBatches, Qt::LeftButton);
            countShown = ed->edCnt->text();
            // The two ways out of the line editor. Both come after the batch was chosen, so the
            // cancelled pass really has a choice to drop.
            if (ok)
                QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
            else
                ed->reject();
        });
        // The grid action has to report the way the editor was left: true after OK, false after
        // reject.
        EXPECT_EQ(f->frDetail->ExecuteGridAction(eacAdd), ok);
        EXPECT_TRUE(script.done());
    };

    QString shownCount;
    int shownChosen = 0;
    // First pass: 2 of the 4 pieces of batch 9174, then cancel. The editor takes over the chosen
    // count, so its own count reads 2 although nobody typed it there.
    chooseAndLeave(QStringLiteral("2"), false, shownCount, shownChosen);
    EXPECT_EQ(shownChosen, 1);
    EXPECT_EQ(shownCount.toDouble(), 2.0);
    // After the cancel neither the register of batches taken nor the bill has a row, and both
    // batches keep their full rests of 3 and 4. All of it is read through the other connection.
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES_OUT")).toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_OUT_DT where HD_ID = 9175")).toInt(), 0);
    EXPECT_EQ(rests(9102), QStringLiteral("9173:3,9174:4"));

    // The procedure of the choice, replaced by one that records what it is given.
    ddl(*m_conn, QStringLiteral("create table TEST_INC_CALLS (N integer, V varchar(100))"));
    // Each argument becomes a row numbered by its place, so that reading by N gives the arguments
    // in order. The id of the new line is not known beforehand, so row 3 holds the word "line"
    // when the id is the highest in JOR_BILL_OUT_DT. That also shows the line was inserted before
    // the procedure was called. The replacement is made after the cancelled pass, which still ran
    // with the real procedure.
    ddl(*m_conn,
        QStringLiteral(
            "create or alter procedure Z$JOR_BILL_OUT_DT_INC (USER_ID bigint, WS_ID bigint, ID bigint, HD_ID "
            "bigint, GOODS_ID bigint, BATCH_ID bigint, UNIT_ID bigint, CNT double precision, PRICE_BASE double "
            "precision, PRICE double precision, BATCH_PRICE double precision) as begin insert into "
            "TEST_INC_CALLS values (1, :USER_ID); insert into TEST_INC_CALLS values (2, :WS_ID); insert into "
            "TEST_INC_CALLS values (3, iif(:ID = (select max(ID) from JOR_BILL_OUT_DT), 'line', :ID)); insert "
            "into TEST_INC_CALLS values (4, :HD_ID); insert into TEST_INC_CALLS values (5, :GOODS_ID); insert "
            "into TEST_INC_CALLS values (6, :BATCH_ID); insert into TEST_INC_CALLS values (7, :UNIT_ID); insert "
            "into TEST_INC_CALLS values (8, :CNT); insert into TEST_INC_CALLS values (9, :PRICE_BASE); insert "
            "into TEST_INC_CALLS values (10, :PRICE); insert into TEST_INC_CALLS values (11, :BATCH_PRICE); end"));
    // The count is typed with a decimal comma and has to arrive at the procedure as 1.5.
    chooseAndLeave(QStringLiteral("1,5"), true, shownCount, shownChosen);
    TResults calls;
    // Read through the other connection, so the rows are there just if the save was committed.
    DBSelectRows(*m_other, QStringLiteral("select V from TEST_INC_CALLS order by N"), {}, calls);
    QStringList texts;
    for (const auto& r : calls)
        texts << r[0].toString();
    // A size that is off does not stop the test. QStringList::value gives an empty string past the
    // end, so the comparisons below fail one by one instead of reaching outside the list.
    EXPECT_EQ(texts.size(), 11);
    EXPECT_EQ(texts.value(0), QStringLiteral("1"));
    EXPECT_EQ(texts.value(1), QStringLiteral("1"));
    EXPECT_EQ(texts.value(2), QStringLiteral("line"));
    EXPECT_EQ(texts.value(3), QStringLiteral("9175"));
    EXPECT_EQ(texts.value(4), QStringLiteral("9102"));
    EXPECT_EQ(texts.value(5), QStringLiteral("9174"));
    EXPECT_EQ(texts.value(6), QStringLiteral("5600"));
    EXPECT_EQ(texts.value(7).toDouble(), 1.5);
    // The three prices differ on purpose, 160 typed as the base price, 150 typed as the price and
    // 130 paid for batch 9174, so two arguments that changed places would be noticed.
    EXPECT_EQ(texts.value(8).toDouble(), 160.0);
    EXPECT_EQ(texts.value(9).toDouble(), 150.0);
    EXPECT_EQ(texts.value(10).toDouble(), 130.0);
}

// Each case opens a new bill, enters a goods and looks at the line twice: as it is proposed, and
// after the count and the base price were changed.
TEST_F(BillOutJournal, ANewGoodsIsPricedByTheCustomersPriceTypeAndTheBasePriceMovesOnlyTheBaseSum)
{
    run(QStringLiteral("insert into DIC_TYPE_PRICE (ID, GRP_ID, NAME) values (9101, 0, 'Wholesale')"));
    run(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (9101, 5601, 9101)"));
    run(QStringLiteral(
        "insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE) values (9101, 9101, '2026-01-01', 25)"));
    // The second price has the same list, goods and date as the first and differs by its price
    // type alone. Thus 22 is proposed to a customer of that type and 25, the row without a type,
    // to the others.
    run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, TYPE_PRICE_ID) values (9102, 9101, "
                       "'2026-01-01', 22, 9101)"));
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME, TYPE_PRICE_ID) values (9101, 0, 'Wholesaler', 9101)"));
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (9102, 0, 'Retailer')"));
    // The client shares both its id and its price type with the organisation Wholesaler. A bill of
    // contragent type 2 that was priced by the id alone, without regard to the type, would get 22
    // and not the expected 25.
    run(QStringLiteral(
        "insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, TYPE_PRICE_ID) values (9101, 0, 'Client', 9101)"));
    // The cases in order: an organisation with the price type gets 22; one without a type gets 25;
    // a client gets 25 even though a price type is set for it; and goods 9102, which no price list
    // names, gets 0.
    const struct {
        int type;
        qlonglong who;
        const char* barcode;
        double price;
    } cases[] = {{0, 9101, "9101", 22}, {0, 9102, "9101", 25}, {2, 9101, "9101", 25}, {0, 9101, "9102", 0}};
    // A bill for each case, 9181 to 9184, so no case sees the lines or the customer of another.
    qlonglong bill = 9180;
    for (const auto& c : cases) {
        ++bill;
        run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, "
                           "CONTRAGENT_ID) values (?, 9101, ?, '2026-03-03 10:00:00', 5600, ?, ?)"),
            {id(bill), QString::number(bill), c.type, id(c.who)});
        TfJOR_BILL_OUT* f = openOn(bill);
        QStringList proposed, afterBase;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_BILL_OUT_DET_EDITOR*>(w);
            ASSERT_TRUE(ed);
            type(ed->edBarcode, QLatin1String(c.barcode));
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            // Read from the data source right after the goods was found. The sums equal the
            // prices, as a new line starts with a count of 1: for the first case 22, 22, 22 and
            // 22.
            for (const char* field : {"PRICE", "ROW_SUM", "PRICE_BASE", "SUM_BASE"})
                proposed << QString::number(ed->DataSource()->value(QLatin1String(field)).toDouble());
            // With a count of 2 and a base price of 30 the first case has to show price 22, sum 2
            // * 22 = 44, base price 30 and base sum 2 * 30 = 60. The sale price and its sum do not
            // follow the base price.
            type(ed->edCnt, QStringLiteral("2"));
            type(ed->edPriceBase, QStringLiteral("30"));
            // Leaving the base price edit finishes the typing, so that its sum is worked out
            // before the edits are read.
            ed->edBarcode->setFocus();
            // What the edits show; the typed base price reaches its field at OK.
            for (TUDBCalcEdit* e : {ed->edPrice, ed->edSUM, ed->edPriceBase, ed->edSumBase})
                afterBase << QString::number(e->value());
            ed->reject();
        });
        f->frDetail->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(script.done());
        const QString p = QString::number(c.price);
        // The case is added to the message, since a failure inside the loop would otherwise not
        // tell which of the four it was.
        EXPECT_EQ(proposed, (QStringList{p, p, p, p})) << c.type << ' ' << c.who << ' ' << c.barcode;
        const QString twice = QString::number(2 * c.price);
        EXPECT_EQ(afterBase, (QStringList{p, twice, QStringLiteral("30"), QStringLiteral("60")}));
    }
}

// Two parts on the same bills. The filter editor is used without being shown, and the text it
// builds is tried on the database; after that the bill editor is opened on 9201 and its customer
// type is switched.
TEST_F(BillOutJournal, TheFilterListsTheBillsOfTheChosenCustomerAndPayStateAndAClientTypePointsTheLookupToClients)
{
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (9103, 0, 'Buyer')"));
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (9104, 0, 'Branch')"));
    // Links the Branch to the Buyer. The bill editor later has to offer two entries in cbOrgAdd
    // for a bill of the Buyer.
    run(QStringLiteral("insert into DIC_ORG_ORG (ORG_ID, LINK_ORG_ID) values (9103, 9104)"));
    // One bill matches both conditions and each of the others misses one: 9201 is the Buyer's with
    // a sum of 10, 9202 is the Buyer's with no sum, and 9203 has a sum but another customer.
    for (const auto& [bill, who, sum] :
         {std::tuple{9201, 9103, 10.0}, std::tuple{9202, 9103, 0.0}, std::tuple{9203, 9102, 10.0}}) {
        run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, "
                           "CONTRAGENT_ID) values (?, 9101, ?, '2026-03-03 10:00:00', 5600, 0, ?)"),
            {id(bill), QString::number(bill), id(who)});
        // Bill 9202 gets no line at all, which is how its sum comes to be zero.
        if (sum > 0)
            run(QStringLiteral("insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ROW_SUM) values (?, ?, "
                               "9101, 1, ?, ?)"),
                {id(bill * 10), id(bill), sum, sum});
    }
    TfJOR_BILL_OUT_FILTER_EDITOR filter;
    // The filter is never executed as a dialog here, so its controls have to be built by this call
    // before they can be set.
    filter.ensureCreated();
    // Type 0 opens the organisation lookup and leaves the employee one closed, so one of the two
    // can be filled at a time.
    filter.edCONTRAGENT_TYPE->SetValue(0);
    EXPECT_TRUE(filter.edORG_ID->isEnabled());
    EXPECT_FALSE(filter.edEMPLOYEE_ID->isEnabled());
    static_cast<uLookup::TUButtonEdit*>(filter.edORG_ID)->SetValue(id(9103));
    // Pay state 0 keeps 9201, which has a sum and no payment, and leaves out 9202, which has
    // nothing to be paid.
    filter.cbPAY_TYPE->SetValue(0);
    const QString text = filter.GetFilter();
    TParams listed;
    // The text is passed to the journal's own selecting procedure instead of being compared with
    // an expected string, so the test holds as long as the filter selects the right bills, however
    // it is worded.
    DBSelectColumn(*m_other, QStringLiteral("select R_ID from Z$JOR_BILL_OUT_S(9101, ?)"), {text}, listed);
    EXPECT_EQ(listed, (TParams{id(9201)})) << text.toStdString();
    // "All" clears and disables both lookups.
    filter.edCONTRAGENT_TYPE->SetValue(QVariant());
    EXPECT_FALSE(filter.edORG_ID->isEnabled());
    EXPECT_TRUE(static_cast<uLookup::TUButtonEdit*>(filter.edORG_ID)->Value().isNull());

    TfJOR_BILL_OUT* f = openOn(9201);
    QStringList before, after;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_OUT_EDITOR*>(w);
        ASSERT_TRUE(ed);
        before << ed->edCONTRAGENT_ID->LookupTable << QString::number(ed->cbOrgAdd->count())
               << ed->edCONTRAGENT_ID->text();
        ed->edContragentType->setCurrentIndex(2);
        // Changing a combo box's index from code does not send activated, which Qt keeps for a
        // choice made by the user. The signal is therefore sent by hand, so that the editor reacts
        // as it does to a real choice.
        emit ed->edContragentType->activated(2);
        // The customer has to be cleared together with the change of table: the id of an
        // organisation would otherwise be looked up among the clients. The linked organisations go
        // with it, so cbOrgAdd falls from 2 entries to 0.
        after << ed->edCONTRAGENT_ID->LookupTable << QString::number(ed->cbOrgAdd->count())
              << ed->DataSource()->value(QStringLiteral("CONTRAGENT_ID")).toString()
              << ed->DataSource()->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toString();
        shot(ed, QStringLiteral("fJOR_BILL_OUT_EDITOR.png"));
        ed->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(before, (QStringList{QStringLiteral("DIC_ORG"), QStringLiteral("2"), QStringLiteral("Buyer")}));
    EXPECT_EQ(after, (QStringList{QStringLiteral("DIC_CLIENT"), QStringLiteral("0"), QString(), QStringLiteral("2")}));
}

// Uses the database and the dialogs of GoodsOutTest. The template wants a form type, but the test
// below opens no journal.
class GroupParams : public GoodsOutTest<TfJOR_BILL_OUT> {};

// One run of the editor fills three kinds of value that end up in three different tables, and each
// is looked up for a goods in the group itself and for one in its subgroup.
TEST_F(GroupParams, EveryKindOfValueIsSavedForEachGoodsOfTheGroupAndReadBack)
{
    // The subgroup lies under 9101 and holds goods 9103. The values given to group 9101 have to
    // reach this goods as well.
    run(QStringLiteral(
        "insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME, WRITE_OFF_KIND) values (9103, 9101, 'Sub', 1)"));
    run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (9103, 9103, 'Rye flour', 5600)"));
    run(QStringLiteral("insert into DIC_GOODS_EXPARAMS_LIST (ID, GRP_ID, PARAM_NAME, PARAM_CODE) values (9101, 0, "
                       "'Origin', 'ORIGIN')"));
    run(QStringLiteral("insert into DIC_TAX_SERVICE_UNITS (ID, GRP_ID, CODE, NAME, FULL_NAME) values (9101, 0, '2009', "
                       "'шт', 'Штука')"));
    const QVariant unit = id(9101);
    // Stands in for the window in which a record is picked: it answers the unit for the units
    // table and a null value for any other. The replacement outlives the test's local variables,
    // so it has to be taken out again.
    setRecordPickWindow([unit](const QString& table, bool) {
        return table == QLatin1String("DIC_TAX_SERVICE_UNITS") ? unit : QVariant();
    });
    QStringList shownKinds;
    bool unitShownForUnit = false, editShownAfter = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfGroupGoodAdditionalParamsEditor*>(w);
        ASSERT_TRUE(ed);
        // The editor opens with one row and each click on Add appends another, so three clicks
        // give four rows. The count is asserted before rows are taken by index.
        ASSERT_EQ(ed->FParamEditors.size(), 1);
        QTest::mouseClick(ed->FParamEditors[0]->Add, Qt::LeftButton);
        QTest::mouseClick(ed->FParamEditors[1]->Add, Qt::LeftButton);
        QTest::mouseClick(ed->FParamEditors[2]->Add, Qt::LeftButton);
        ASSERT_EQ(ed->FParamEditors.size(), 4);
        TParamEditor& own = *ed->FParamEditors[0];
        TParamEditor& code = *ed->FParamEditors[1];
        TParamEditor& unitRow = *ed->FParamEditors[2];
        // The parameter decides where a row's value is stored: 9101 is a parameter from
        // DIC_GOODS_EXPARAMS_LIST, -1 is the code kept in DIC_GOODS_CL_DK_H, and -2 is the unit
        // kept on the goods itself. It is chosen before the value, because it also decides which
        // of the row's two edits is shown.
        own.Parameter->SetValue(9101);
        own.ValueEdit->setText(QStringLiteral("Україна"));
        code.Parameter->SetValue(-1);
        type(code.ValueEdit, QStringLiteral("1101 00"));
        // The unit row switches to the units lookup, and back for another parameter.
        unitRow.Parameter->SetValue(-2);
        editShownAfter = false;
        unitRow.Parameter->SetValue(9101);
        // Exactly one of the row's two edits may be visible at a time, so both are checked after
        // each switch.
        editShownAfter = unitRow.ValueEdit->isVisible() && !unitRow.ValueButtonEdit->isVisible();
        unitRow.Parameter->SetValue(-2);
        unitShownForUnit = unitRow.ValueButtonEdit->isVisible() && !unitRow.ValueEdit->isVisible();
        unitRow.ValueButtonEdit->SetValue(unit);
        shot(ed, QStringLiteral("fGroupGoodAdditionalParamsEditor.png"));
        // The fourth row keeps no parameter and is skipped.
        ed->accept();
    });
    // Queued after the editor's step, as the message appears once the editor was accepted and the
    // values were saved.
    script.okMessage();
    TfGroupGoodAdditionalParamsEditor::GetParams(9101);
    EXPECT_TRUE(script.done());
    // Taken out before the ASSERT below, which could end the test early and leave the replacement
    // in place for the tests that follow.
    setRecordPickWindow({});
    EXPECT_TRUE(unitShownForUnit);
    EXPECT_TRUE(editShownAfter);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.first(), m_dlg.GetMessage(QStringLiteral("done")));
    for (qlonglong goods : {9101, 9103}) {
        EXPECT_EQ(other(QStringLiteral("select PARAM_VALUE from DIC_GOODS_EX_PARAMS where GOODS_ID = ? and PARAM_ID = "
                                       "9101"),
                        {id(goods)})
                      .toString(),
                  QStringLiteral("Україна"));
        // This table keeps a history, so the newest row by DATE_TIME is the one in force.
        EXPECT_EQ(other(QStringLiteral("select first 1 CODE from DIC_GOODS_CL_DK_H where GOODS_ID = ? order by "
                                       "DATE_TIME desc"),
                        {id(goods)})
                      .toString(),
                  QStringLiteral("1101 00"));
        EXPECT_EQ(
            other(QStringLiteral("select TAX_SERVICE_UNIT_ID from DIC_GOODS where ID = ?"), {id(goods)}).toLongLong(),
            9101);
    }
    // Goods of another group are left alone; a second run replaces the value it wrote.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_EX_PARAMS where GOODS_ID = 9102")).toInt(), 0);
    run(QStringLiteral("execute procedure Z$DIC_GOODS_ADD_PARAMS_IU(9101, 9101, '')"));
    // A count of 1 shows that the second call for the same goods and parameter replaced the row;
    // had it added one, the count would be 2.
    EXPECT_EQ(other(QStringLiteral("select count(*) || ':' || max(PARAM_VALUE) from DIC_GOODS_EX_PARAMS where GOODS_ID "
                                   "= 9101"))
                  .toString(),
              QStringLiteral("1:"));
}

} // namespace
