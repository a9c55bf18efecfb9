/*
 * Drives the price list form through its widgets and then reads the tables through a second
 * connection, so a check passes on what was stored and not just on what the screen shows. The
 * fixture opens the form, picks a group node and types prices as a user would. Data is usually
 * prepared with SQL first and the form is rebuilt afterwards, because it has to start from the
 * changed tables. Where an action opens a modal window, its answers are queued in a ModalScript
 * before the action starts.
 */
#include "tarvik/catalogues/price_list.h"
#include "tarvik/catalogues/price_list_mpos.h"
#include "tarvik/controls/UPanel.h"

#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Gives an int literal such as 5101 the 64-bit type before it becomes a QVariant, so keys have one
// type in locate, findData and query parameters.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

class PriceList : public tarvik::test::DemoFormTest<TfDIC_PRICE_LIST> {
protected:
    TfDIC_PRICE_LIST* open() { return openForm(960, 600); }
    void selectNode(qlonglong node)
    {
        // A failed ASSERT leaves just this helper; the calling test goes on after it.
        ASSERT_TRUE(m_form->frTree->SelectNode(node));
        // Runs the event loop for a moment, so work the form has put off after the node change can
        // finish before the grid is used.
        QTest::qWait(5);
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // Types a price into the PRICE cell of the goods' row and presses Enter.
    void typePrice(qlonglong goods, const QString& text)
    {
        TfDIC_PRICE_LIST* f = m_form.get();
        dataset::Query* q = f->frMaster->qr();
        // The row must be loaded before it can be located, and currentRow is used below as the row
        // of the grid's model.
        q->fetchAll();
        ASSERT_TRUE(q->locate(QStringLiteral("GOODS_ID"), {id(goods)}));
        TUDBGrid* grid = f->frMaster->GridDB();
        grid->setCurrentIndex(grid->model()->index(q->currentRow(), q->fieldIndex(QStringLiteral("PRICE"))));
        grid->setFocus();
        // The first character goes to the grid and has to open the price editor; the rest goes to
        // that editor. For "12,5" the grid gets "1" and edPriceCell gets "2,5" and Enter.
        QTest::keyClicks(grid, text.left(1));
        ASSERT_TRUE(f->edPriceCell->isVisible());
        QTest::keyClicks(f->edPriceCell, text.mid(1));
        QTest::keyClick(f->edPriceCell, Qt::Key_Return);
    }
};

TEST_F(PriceList, APriceTypedInTheGridIsWrittenWithTheHeaderTypeAndForAllGroupsWhenAsked)
{
    run(QStringLiteral("insert into DIC_TYPE_PRICE (ID, GRP_ID, NAME) values (2, 0, 'Банкет')"));
    // Borshch stands in both price groups; the new pie in none yet.
    run(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (9100, 2402, 5101, -1)"));
    // No DIC_PRICE_LIST row is made for goods 9002, so its first price at the end of the test has
    // to create one.
    run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, IS_MODEL) values (9002, 5110, 'Пиріжок', 0)"));
    for (const bool forAll : {false, true}) {
        // Both passes start alike: no price of type 2 and an inactive row. Otherwise the second
        // pass would find the 12.5 of the first, and that same price would write nothing.
        run(QStringLiteral("delete from DIC_PRICE_LIST_DT where TYPE_PRICE_ID = 2"));
        run(QStringLiteral("update DIC_PRICE_LIST set IS_ACTIVE = 0 where ID = 2401"));
        m_form.reset();
        TfDIC_PRICE_LIST* f = open();
        selectNode(2401);
        f->cbHdTypePrice_NTR->setCurrentIndex(f->cbHdTypePrice_NTR->findData(id(2)));
        f->cbSetPriceForAll->setChecked(forAll);
        // Typed with a comma here and with a point further down; both must be read as 12.5.
        typePrice(5101, QStringLiteral("12,5"));
        EXPECT_DOUBLE_EQ(other(QStringLiteral("select PRICE from DIC_PRICE_LIST_DT where HD_ID = 2401 and TYPE_PRICE_ID = 2 "
                                              "and IS_CURRENT = 1"))
                             .toDouble(),
                         12.5);
        // Row 9100 is the same goods in group 2402, which is not the selected group, so it gets a
        // price just in the pass with the box checked.
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT where HD_ID = 9100 and TYPE_PRICE_ID = 2"))
                      .toInt(),
                  forAll ? 1 : 0);
        // A changed price makes the row active again; the retail price is untouched.
        EXPECT_EQ(other(QStringLiteral("select IS_ACTIVE from DIC_PRICE_LIST where ID = 2401")).toInt(), 1);
        // Price row 2401 must still hold 85, which shows that the new price went to type 2 alone.
        EXPECT_DOUBLE_EQ(other(QStringLiteral("select PRICE from DIC_PRICE_LIST_DT where ID = 2401")).toDouble(), 85);
        // The open dataset has the new price as well, without the form being opened again.
        EXPECT_DOUBLE_EQ(f->frMaster->qr()->value(QStringLiteral("PRICE")).toDouble(), 12.5);
        // The same price again writes no new dated price.
        typePrice(5101, QStringLiteral("12.5"));
        // The count stays at 1 after two entries; a price dated again for an equal value would
        // make it 2.
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT where HD_ID = 2401 and TYPE_PRICE_ID = 2"))
                      .toInt(),
                  1);
    }
    // A goods without its row gets one with its first price, and the front's goods menu
    // of the group lists it.
    m_form->cbHdTypePrice_NTR->setCurrentIndex(m_form->cbHdTypePrice_NTR->findData(id(1)));
    // Uses the form left open by the last pass, still on group 2401. The price type was switched
    // to 1 just above, so 30 is stored under that type.
    typePrice(9002, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select PRICE from Z$DIC_PRICE_LIST_F_S(1, 1, 2401) where GOODS_ID = 9002")).toDouble(),
                     30);
    EXPECT_TRUE(m_form->grab().save(QDir::temp().filePath(QStringLiteral("tarvik-price-list.png"))));
}

TEST_F(PriceList, EveryOpeningMakesThePricesWhoseDateHasComeCurrent)
{
    // The second price is dated 30 seconds ago and the first 60, so 101 is the later one and must
    // replace 99, which the first opening made current.
    for (const int price : {99, 101}) {
        // Dated a minute (then half a minute) ago, not current yet.
        run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, TYPE_PRICE_ID, IS_CURRENT) values "
                           "(next value for GEN_DIC_PRICE_LIST_HISTORY_ID, 2401, dateadd(second, %1, current_timestamp), ?, "
                           "null, 0)")
                .arg(price == 99 ? -60 : -30),
            {price});
        m_form.reset();
        // The row was inserted with IS_CURRENT = 0 and nothing else touches it in between, so
        // opening the form is what makes it current.
        open();
        EXPECT_DOUBLE_EQ(other(QStringLiteral("select PRICE from DIC_PRICE_LIST_DT where HD_ID = 2401 and IS_CURRENT = 1"))
                             .toDouble(),
                         price);
    }
}

TEST_F(PriceList, AnEditedGroupPassesItsSettingsToEverySubGroupOnYes)
{
    // Group 2403 lies below 2401, so the settings must go down further than one level.
    run(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (2403, 2401, 'Супи')"));
    // These two values are stored beforehand and are not edited in the test. They must reach the
    // subgroups too, so all three settings are passed on, not just the changed one.
    run(QStringLiteral("update DIC_PRICE_LIST_GRP set FRONT_SERVICE_PERCENT = 10, FISCAL_GROUP = 2 where ID = 2400"));
    // "No" has to come first: it expects zeros in the subgroups, and nothing resets them after
    // "Yes" has filled them.
    for (const bool yes : {false, true}) {
        m_form.reset();
        TfDIC_PRICE_LIST* f = open();
        selectNode(2400);
        // The number differs between the passes, 6 and then 7, so the editor holds a real change
        // both times.
        const int percent = yes ? 7 : 6;
        ModalScript script;
        script.then([percent](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_PRICE_LIST_GRP_EDITOR*>(w);
            ASSERT_TRUE(ed);
            ed->DataSource()->setValue(QStringLiteral("INC_PERCENT"), percent);
            ed->accept();
        });
        // The second window is the question about the subgroups, which appears once the editor has
        // been accepted.
        script.then([yes](QWidget* w) { w->findChild<QPushButton*>(QLatin1String(yes ? "Yes" : "No"))->click(); });
        EXPECT_TRUE(f->frTree->ExecuteTreeAction(eacEdit));
        EXPECT_TRUE(script.done());
        // The edited group keeps its new percent whatever the answer; the question decides about
        // the subgroups alone.
        EXPECT_EQ(other(QStringLiteral("select INC_PERCENT from DIC_PRICE_LIST_GRP where ID = 2400")).toInt(), percent);
        for (const qlonglong child : {2401, 2402, 2403}) {
            TParams row;
            DBSelectRow(*m_other, QStringLiteral("select INC_PERCENT, FRONT_SERVICE_PERCENT, FISCAL_GROUP from "
                                                 "DIC_PRICE_LIST_GRP where ID = ?"),
                        {id(child)}, row);
            EXPECT_EQ(row.value(0).toInt(), yes ? 7 : 0) << child;
            EXPECT_EQ(row.value(1).toInt(), yes ? 10 : 0) << child;
            EXPECT_EQ(row.value(2).toInt(), yes ? 2 : 0) << child;
        }
    }
}

TEST_F(PriceList, AMobilePosDiscountIsAddedToAPriceRowInItsOwnGridWithEveryOtherGroupAtZero)
{
    // The demo has a mobile POS station, so the price grid offers the discounts.
    TfDIC_PRICE_LIST* f = open();
    selectNode(2401);
    dataset::Query* q = f->frMaster->qr();
    q->fetchAll();
    ASSERT_TRUE(q->locate(QStringLiteral("GOODS_ID"), {id(5101)}));
    // Sends the click to the window at the button's centre, in form coordinates, instead of
    // calling the button directly. The button must therefore be visible and really lie at that
    // place.
    const auto click = [f](QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, w->mapTo(f, w->rect().center()));
    };
    // The discount grid takes the place of the detail grid, so one is shown while the other is
    // hidden.
    click(f->frDetail->findChild<TUSpeedButton*>(QStringLiteral("tbShowmPOSDiscount")));
    ASSERT_TRUE(f->frmPOS->isVisible());
    EXPECT_FALSE(f->frDetail->isVisible());

    ModalScript script;
    script.then([](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_PRICE_LIST_MPOS*>(w);
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->findChild<QLabel*>(QStringLiteral("lDG15"))->text(), QStringLiteral("15"));
        ed->grab().save(QDir::temp().filePath(QStringLiteral("tarvik-price-list-mpos-editor.png")));
        // DG4 is the one discount entered. DG1 and DG15 are read back below as samples of the
        // groups left alone.
        ed->DataSource()->setValue(QStringLiteral("DG4"), 12.5);
        ed->accept();
    });
    click(f->frmPOS->tbAdd);
    EXPECT_TRUE(script.done());
    TParams row;
    // With a single row, each max is simply that row's value, so one query checks the count, the
    // discounts and the date, which the test itself never enters.
    DBSelectRow(*m_other,
                QStringLiteral("select count(*), max(DG4), max(DG1), max(DG15), max(DATE_TIME) from DIC_PRICE_LIST_MPOS "
                               "where HD_ID = 2401"),
                {}, row);
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 12.5);
    EXPECT_EQ(row.value(2).toInt(), 0);
    EXPECT_EQ(row.value(3).toInt(), 0);
    EXPECT_TRUE(row.value(4).toDateTime().isValid());
    EXPECT_EQ(f->frmPOS->RecordCount(), 1);
    EXPECT_TRUE(f->grab().save(QDir::temp().filePath(QStringLiteral("tarvik-price-list-mpos.png"))));

    click(f->frmPOS->findChild<TUSpeedButton*>(QStringLiteral("tbShowPrices")));
    EXPECT_TRUE(f->frDetail->isVisible());
    EXPECT_FALSE(f->frmPOS->isVisible());
}

} // namespace
