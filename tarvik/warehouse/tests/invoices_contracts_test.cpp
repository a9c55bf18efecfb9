// Invoices and contracts on a real database, offscreen: the two line editors' rounding of
// sums and prices side by side on half cents, the invoice line's count of 0 and goods
// without a price, and an invoice made from a contract.
#include "tarvik/warehouse/invoices_contracts.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/warehouse/tests/bill_in_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Selecting the old text first makes the typed keys replace it instead of adding to it. The click
// also takes the focus from the field typed into before, so whatever that field does on being left
// has happened by the time the new text goes in.
void typeInto(QLineEdit* e, const QString& text)
{
    QTest::mouseClick(e, Qt::LeftButton);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// One set of rows serves both journals: group, invoice, contract and first contract line all carry
// the ID 9301, so openOn finds the tree node and the document the same way in either. Members of
// the base are reached through this-> because the base depends on the template parameter.
template <class Journal> class JournalTest : public DemoFormTest<Journal> {
protected:
    void SetUp() override
    {
        DemoFormTest<Journal>::SetUp();
        this->m_dlg.LngID = 2;
        this->run(QStringLiteral("insert into JOR_INVOICES_GRP (ID, PARENT_ID, NAME) values (9301, 0, 'Test')"));
        this->run(QStringLiteral("insert into JOR_CONTRACTS_GRP (ID, PARENT_ID, NAME) values (9301, 0, 'Test')"));
        this->run(QStringLiteral("insert into JOR_INVOICES (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, ORG_ID) values "
                                 "(9301, 9301, 'R-7', '2026-03-02 10:00:00', 5600, 8990)"));
        this->run(QStringLiteral("insert into JOR_CONTRACTS (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, "
                                 "CENTER_RESPONCIBLE_ID, ORG_ID, PAYER_ID, DATE_FROM, DATE_TO) values (9301, 9301, 'C-7', "
                                 "'2026-03-01', 5600, 8990, 8990, null, '2026-03-01', '2026-12-31')"));
        // 2.5 times 0.05 is 0.125, a sum right on half a cent, which makes this stored line a test
        // of the database's own rounding. SUM_OUT is left out of the insert, so the value read
        // later was not supplied here.
        this->run(QStringLiteral("insert into JOR_CONTRACTS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE) values "
                                 "(9301, 9301, 5602, 2.5, 0.05, 0.05)"));
        this->run(QStringLiteral("insert into JOR_CONTRACTS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE) values "
                                 "(9302, 9301, 5601, 3, 30, 28.75)"));
    }
    QVariant other(const QString& sql) { return DBExecValue(*this->m_other, sql); }
    // The period and the group are set before the row is looked for, because the master list has
    // to hold the document before locate can find it. The short waits let the event loop run
    // between the steps. EXPECT is used instead of ASSERT, since a googletest ASSERT cannot stand
    // in a function that returns a value.
    Journal* openOn(qlonglong id)
    {
        Journal* f = this->openForm(1000, 620);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9301));
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant(id)}));
        QTest::qWait(10);
        return f;
    }
    // Runs the step on the line editor that the lines grid's add opens, and cancels it.
    template <class Editor> void onNewLine(Journal* f, const std::function<void(Editor*)>& step)
    {
        // The handler is set up before the click that opens the editor. An ASSERT inside the
        // lambda leaves just the lambda, and a handler that is not called checks nothing, so this
        // flag is what makes the test fail when the step was not reached.
        bool reached = false;
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<Editor*>(w);
            ASSERT_TRUE(ed);
            reached = true;
            ed->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(ed));
            QTest::qWait(30);
            step(ed);
            // Cancelling keeps the new line out of the document, so the next pair of numbers
            // starts from the same rows.
            ed->reject();
        });
        QTest::mouseClick(f->frDetail->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_TRUE(reached);
    }
};

// Count and price, the invoice's sum (to the cent in extended precision, as everywhere)
// and the contract's (halves to the even cent in double arithmetic, where 2.5 times 0.05
// is exactly 0.125 and 2.675 times 100 is exactly 267.5).
const struct {
    const char* count;
    const char* price;
    // The double nearest 0.05 lies a hair above it, and extended precision keeps that excess: 2.5
    // x 0.05 goes up to 0.13. The double nearest 2.675 lies a hair below, giving 2.67. True halves
    // still go to the even cent: 0.125 to 0.12 and 0.375 to 0.38.
    double invoiceSum;
    // Here the product is rounded to a double first, which turns near halves into ties: 12.5 cents
    // go to 12 and 267.5 cents to 268. These two rows are where the editors differ.
    double contractSum;
} kHalfCents[] = {
    {"1", "0.125", 0.12, 0.12},
    {"1", "0.375", 0.38, 0.38},
    {"2.5", "0.05", 0.13, 0.12},
    {"3", "0.335", 1.01, 1.01},
    {"1", "2.675", 2.67, 2.68},
};

using InvoicesTest = JournalTest<TfJOR_INVOICES>;
using ContractsTest = JournalTest<TfJOR_CONTRACTS>;

TEST_F(InvoicesTest, TheInvoiceLineRoundsItsSumsToTheCentOnHalfCents)
{
    TfJOR_INVOICES* f = openOn(9301);
    for (const auto& c : kHalfCents) {
        SCOPED_TRACE(std::string(c.count) + " x " + c.price);
        onNewLine<TfJOR_INVOICES_DT_EDITOR>(f, [&](TfJOR_INVOICES_DT_EDITOR* ed) {
            typeInto(ed->edCNT, QLatin1String(c.count));
            typeInto(ed->edPRICE, QLatin1String(c.price));
            typeInto(ed->edPRICE_BASE, QLatin1String(c.price));
            EXPECT_DOUBLE_EQ(ed->edSUM_OUT->value(), c.invoiceSum);
            // The base price still has the focus here, so its sum has to follow the typing itself,
            // without the field being left.
            EXPECT_DOUBLE_EQ(ed->edSUM_BASE->value(), c.invoiceSum);
        });
    }
}

TEST_F(ContractsTest, TheContractLineRoundsHalfCentsToTheEvenCent)
{
    TfJOR_CONTRACTS* f = openOn(9301);
    for (const auto& c : kHalfCents) {
        SCOPED_TRACE(std::string(c.count) + " x " + c.price);
        onNewLine<TfJOR_CONTRACTS_DT_EDITOR>(f, [&](TfJOR_CONTRACTS_DT_EDITOR* ed) {
            typeInto(ed->edCNT, QLatin1String(c.count));
            typeInto(ed->edPrice, QLatin1String(c.price));
            typeInto(ed->edPRICE_BASE, QLatin1String(c.price));  // leaving the price
            // The click types nothing; it just moves the focus out of the base price, after which
            // both sums are read.
            QTest::mouseClick(ed->edSumBase, Qt::LeftButton);    // leaving the base price
            EXPECT_DOUBLE_EQ(ed->edSum->value(), c.contractSum);
            EXPECT_DOUBLE_EQ(ed->edSumBase->value(), c.contractSum);
        });
    }
    // The database keeps the line's sum by the same rule.
    EXPECT_EQ(other(QStringLiteral("select cast(SUM_OUT as varchar(20)) from JOR_CONTRACTS_DT where ID = 9301"))
                  .toString(),
              QStringLiteral("0.1200"));
}

// The count is not typed in this test, so the new line still has 0 when a sum is entered. The
// price worked back from that sum must then be 0, and the 7 typed before is lost, instead of 35
// being divided by zero.
TEST_F(InvoicesTest, ACountOfZeroGivesPricesOfZeroAndGoodsWithoutPricesGiveZeroSums)
{
    run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (9301, 5600, 'No price', 5600)"));
    run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9301, 9301, '9300000000019')"));
    TfJOR_INVOICES* f = openOn(9301);
    onNewLine<TfJOR_INVOICES_DT_EDITOR>(f, [&](TfJOR_INVOICES_DT_EDITOR* ed) {
        typeInto(ed->edPRICE, QStringLiteral("7"));
        typeInto(ed->edSUM_OUT, QStringLiteral("35"));
        EXPECT_DOUBLE_EQ(ed->edPRICE->value(), 0);
        typeInto(ed->edBarcode, QStringLiteral("9300000000019"));
        // Return has to look up the barcode and leave the dialog open, which the visibility check
        // below confirms. The goods found bring a count of 1, and with no price on record the
        // price and both sums stay 0.
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        EXPECT_TRUE(ed->isVisible());
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("GOODS_ID")).toLongLong(), 9301);
        EXPECT_DOUBLE_EQ(ed->edCNT->value(), 1);
        EXPECT_DOUBLE_EQ(ed->edPRICE->value(), 0);
        EXPECT_DOUBLE_EQ(ed->edSUM_OUT->value(), 0);
        EXPECT_DOUBLE_EQ(ed->edSUM_BASE->value(), 0);
    });
}

TEST_F(ContractsTest, AnInvoiceMadeFromAContractTakesItsHeaderAndLinesAndIsPostedOnYes)
{
    // The expected GRP_ID of the new invoice is this node. The matching clause replaces a row that
    // is already there for the user and journal, so the setup does not depend on what the database
    // held.
    run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_INVOICES', "
                       "9301) matching (USER_ID, DIC_ID)"));
    TfJOR_CONTRACTS* f = openOn(9301);
    ModalScript script;
    script.then([](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_INVOICES_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The number typed here is the key by which the finished invoice is found at the end; R-7
        // is already taken by the invoice from SetUp.
        typeInto(ed->findChild<QLineEdit*>(QStringLiteral("edNUM")), QStringLiteral("R-8"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    QString question;
    script.then([&](QWidget* w) {
        question = w->findChild<QLabel*>(QStringLiteral("Message"))->text();
        auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes"));
        ASSERT_TRUE(yes);
        QTest::mouseClick(yes, Qt::LeftButton);
    });
    f->acMakeInvoice->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 30000));
    EXPECT_EQ(question, QStringLiteral("The document is made. Post it?"));
    // The total is the contract's two lines: 0.12 for 2.5 x 0.05 and 86.25 for 3 x 28.75, together
    // 86.37. The 1 before it is the posted state that the Yes led to. A null in one of the joined
    // columns would make the whole text null, so the comparison covers them all.
    EXPECT_EQ(other(QStringLiteral("select GRP_ID || ' ' || ORG_ID || ' ' || CENTER_RESPONSIBLE_ID || ' ' || "
                                   "SUBDIVISION_ID || ' ' || DOC_STATE || ' ' || cast(SUM_OUT as varchar(20)) from "
                                   "JOR_INVOICES where NUM = 'R-8'"))
                  .toString(),
              QStringLiteral("9301 8990 8990 5600 1 86.3700"));
}

} // namespace
