/*
 * Tests the tools around the price list: moving the splitter by keyboard, scanning barcodes, the
 * currency rates window and the modifiers in the group editor. Each test opens the form on group
 * 2402 with its rows loaded and then works with keys, menu actions or scripted dialogs. Reads
 * through the second connection show whether a change is already committed while a window is still
 * open. Handlers for modal windows are set before the call that opens them, since that call does
 * not return until the window closes.
 */
#include "tarvik/catalogues/currency_rates.h"
#include "tarvik/catalogues/price_list.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;

namespace {

class PriceListTools : public tarvik::test::DemoFormTest<TfDIC_PRICE_LIST> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // The Ukrainian message text expected in the currency rate test depends on this setting.
        m_dlg.LngID = 1;
    }
    TfDIC_PRICE_LIST* open()
    {
        TfDIC_PRICE_LIST* f = openForm(960, 600);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(f->frTree->SelectNode(2402));
        QTest::qWait(5);
        // goodsShown walks the loaded records, so they must all be fetched for its list to be
        // complete.
        f->frMaster->qr()->fetchAll();
        return f;
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    static QList<qlonglong> goodsShown(TfDIC_PRICE_LIST* f)
    {
        QList<qlonglong> ids;
        dataset::Query* q = f->frMaster->qr();
        for (int r = 0; r < q->recordCount(); ++r)
            ids << q->cellValue(r, q->fieldIndex(QStringLiteral("GOODS_ID"))).toLongLong();
        return ids;
    }
};

} // namespace

TEST_F(PriceListTools, CtrlUpAndDownMoveTheSplitterByTenPixelsWhileTheShrinkingGridKeepsItsLeastHeight)
{
    TfDIC_PRICE_LIST* f = open();
    // The least height is the larger of the explicit minimum and the one the layout hints at, as
    // either can hold the pane open.
    const int least = std::max(f->frMaster->minimumHeight(), f->frMaster->minimumSizeHint().height());
    const int leastDetail = std::max(f->frDetail->minimumHeight(), f->frDetail->minimumSizeHint().height());
    const int total = f->spData->sizes().value(0) + f->spData->sizes().value(1);
    // Leaves room so that a case near one pane's limit stays clear of the other's. At least + 11
    // the detail pane still has more than 29 pixels to spare.
    ASSERT_GT(total, least + leastDetail + 40);
    // The last four cases sit on the limits. With a least height of 100, a master pane of 111
    // shrinks to 101, but one of 110 stays at 110: a step that would land exactly on the least
    // height is not taken. The detail pane follows the same rule when the splitter moves down.
    const struct {
        int master;
        bool up;
        int expectedMaster;
    } cases[] = {
        {total / 2, true, total / 2 - 10},
        {total / 2, false, total / 2 + 10},
        {least + 11, true, least + 1},
        {least + 10, true, least + 10},
        {total - leastDetail - 11, false, total - leastDetail - 1},
        {total - leastDetail - 10, false, total - leastDetail - 10},
    };
    for (const auto& c : cases) {
        QList<int> sizes = f->spData->sizes();
        sizes[0] = c.master;
        sizes[1] = total - c.master;
        f->spData->setSizes(sizes);
        // Makes sure the splitter took the sizes as given; if it had adjusted them, the expected
        // height would be counted from a wrong start.
        ASSERT_EQ(f->spData->sizes().value(0), c.master);
        f->frMaster->GridDB()->setFocus();
        QTest::keyClick(f->frMaster->GridDB(), c.up ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(f->spData->sizes().value(0), c.expectedMaster) << c.master << (c.up ? " up" : " down");
        // What one pane loses the other gains, so the sum stays at total.
        EXPECT_EQ(f->spData->sizes().value(1), total - c.expectedMaster);
    }
    // A picture is saved just when the variable names a folder; the result of the test does not
    // depend on it.
    if (const QByteArray folder = qgetenv("TARVIK_RENDER_DIR"); !folder.isEmpty())
        f->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/price_list.png"));
}

TEST_F(PriceListTools, AScannedBarcodeShowsThePriceRowOfItsGoodsAndTypingGoesToTheScanNotTheCell)
{
    TfDIC_PRICE_LIST* f = open();
    // There must be more than one row at first, or the single row at the end would not prove that
    // the scan narrowed the list.
    ASSERT_GT(goodsShown(f).size(), 1);
    TUDBGrid* grid = f->frMaster->GridDB();
    dataset::Query* q = f->frMaster->qr();
    // The PRICE cell is chosen on purpose: outside scan mode a digit typed here opens the price
    // editor.
    grid->setCurrentIndex(grid->model()->index(0, q->fieldIndex(QStringLiteral("PRICE"))));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F9);
    ASSERT_TRUE(f->FScanMode);
    EXPECT_TRUE(f->pScanner->isVisible());
    // Quick search is off in both grids while scanning, so it cannot take the digits meant for the
    // barcode.
    EXPECT_FALSE(f->frMaster->CanFastFind);
    EXPECT_FALSE(f->frDetail->CanFastFind);
    // A barcode no goods has: the warning, and the mode stays on.
    QString warning;
    onModalAbove(f, [&](QWidget* w) {
        warning = w->findChild<QLabel*>(QStringLiteral("Message"))->text();
        w->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    QTest::keyClicks(grid, QStringLiteral("123"));
    EXPECT_FALSE(f->edPriceCell->isVisible()) << "no price is typed while scanning";
    QTest::keyClick(grid, Qt::Key_Return);
    // Just the end of the message is compared, which holds the scanned code; the wording before it
    // may change.
    EXPECT_TRUE(warning.endsWith(QStringLiteral(" 123)"))) << warning.toStdString();
    EXPECT_TRUE(f->FScanMode);
    // The buffer must be emptied after a miss. Otherwise the next scan would be looked up as
    // 1234820000000024.
    EXPECT_TRUE(f->FBuffer.isEmpty());
    QTest::keyClicks(grid, QStringLiteral("4820000000024"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(f->FScanMode);
    EXPECT_FALSE(f->pScanner->isVisible());
    EXPECT_TRUE(f->frMaster->CanFastFind);
    EXPECT_EQ(goodsShown(f), QList<qlonglong>{2406});
    // The filter text is already cleared although the grid still shows the one row found, so it is
    // not left to narrow a later query.
    EXPECT_TRUE(f->AdditionalFilter.isEmpty());
}

TEST_F(PriceListTools, WithRatesInUseTheGoodsMenuOpensTheRatesWhichWriteEachRateAtOnce)
{
    {
        TfDIC_PRICE_LIST* f = open();
        EXPECT_FALSE(f->frMaster->pm->actions().contains(f->acShowCurrencyRate));
    }
    // The form is destroyed and opened again after this, so the menu is built with the option on.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 1"));
    m_form.reset();
    TfDIC_PRICE_LIST* f = open();
    const QList<QAction*> items = f->frMaster->pm->actions();
    const int at = static_cast<int>(items.indexOf(f->acShowCurrencyRate));
    // At least 1, so that the item before it, which must be a separator, exists.
    ASSERT_GE(at, 1);
    // An index of size - 3 leaves two items after it: with ten items the action is at index 7.
    EXPECT_EQ(at, items.size() - 3) << "before the last two items";
    EXPECT_TRUE(items.at(at - 1)->isSeparator());

    // One second is taken off so that a stored time with a coarser fraction does not fall before
    // the lower bound.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVariant typedDate;
    int seenWhileOpen = -1;
    QString shownRate;
    QString refusal;
    bool panelHidden = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* rates = qobject_cast<TfJOR_CURRENCY_RATE*>(w);
        ASSERT_TRUE(rates);
        // Also false when pDlg is null, so the check needs a panel that exists and is hidden.
        panelHidden = rates->pDlg && !rates->pDlg->isVisible();
        onModalAbove(rates, [&](QWidget* e) {
            auto* ed = qobject_cast<TfJOR_CURRENCY_RATE_EDITOR*>(e);
            ASSERT_TRUE(ed);
            typedDate = ed->DataSource()->value(QStringLiteral("DATE_TIME"));
            ed->DataSource()->setValue(QStringLiteral("RATE"), 41.2575);
            ed->accept();
        });
        EXPECT_TRUE(rates->frCurrencyRates->ExecuteGridAction(eacAdd));
        // Read while the rates window is still open. The second connection finds the row just when
        // adding the rate has committed it.
        seenWhileOpen = other(QStringLiteral("select count(*) from JOR_CURRENCY_RATE where RATE = 41.2575")).toInt();
        dataset::Query* q = rates->frCurrencyRates->qr();
        // Takes the text the grid's model supplies, not the field value, so it shows that all four
        // decimals of 41.2575 are displayed.
        shownRate = rates->frCurrencyRates->GridDB()
                        ->model()
                        ->data(rates->frCurrencyRates->GridDB()->model()->index(q->currentRow(),
                                                                                q->fieldIndex(QStringLiteral("RATE"))))
                        .toString();
        // A rate of nothing is refused; the editor comes back and Cancel leaves it.
        onModalAbove(rates, [&](QWidget* e) {
            auto* ed = qobject_cast<TfEditor*>(e);
            ASSERT_TRUE(ed);
            ed->DataSource()->setValue(QStringLiteral("RATE"), 0);
            // Set before accept, because the refusal opens its message inside that call. The
            // handlers are nested in the order of the windows: editor, message, then the editor
            // again.
            onModalAbove(ed, [&, rates](QWidget* m) {
                // Without the memo, refusal stays empty and the check for the constraint's name
                // fails.
                if (QWidget* memo = m->findChild<QWidget*>(QStringLiteral("DetailMemo")))
                    refusal = memo->property("plainText").toString();
                onModalAbove(m, [rates](QWidget* again) {
                    // The rates window is left out, since it must stay open until the script
                    // closes it itself.
                    if (auto* d = qobject_cast<QDialog*>(again); d && again != rates)
                        d->reject();
                });
                m->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            });
            ed->accept();
        });
        // The refused entry ends in Cancel, so the action reports false, unlike the first add.
        EXPECT_FALSE(rates->frCurrencyRates->ExecuteGridAction(eacAdd));
        if (const QByteArray folder = qgetenv("TARVIK_RENDER_DIR"); !folder.isEmpty())
            rates->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/currency_rates.png"));
        rates->close();
    });
    f->acShowCurrencyRate->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(panelHidden);
    EXPECT_GE(typedDate.toDateTime(), before);
    EXPECT_LE(typedDate.toDateTime(), QDateTime::currentDateTime());
    EXPECT_EQ(seenWhileOpen, 1) << "each rate is committed by itself";
    EXPECT_EQ(shownRate, QStringLiteral("41.2575"));
    EXPECT_TRUE(refusal.contains(QStringLiteral("CHK_JOR_CURRENCY_RATE_RATE"))) << refusal.toStdString();
    // The message key is "er" followed by the constraint's name.
    EXPECT_EQ(m_dlg.GetMessage(QStringLiteral("erCHK_JOR_CURRENCY_RATE_RATE")),
              QStringLiteral("Курс має бути більшим за нуль"));
    // Counts the whole table: the first rate is there and the zero rate left no row.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CURRENCY_RATE")).toInt(), 1);
}

// Checking a modifier in the group editor assigns it in the tree's transaction: Cancel
// takes it back, OK keeps it, and the order screen's modifier list of that group then
// shows only the group's modifiers while other groups still show every one.
TEST_F(PriceListTools, AModifierCheckedInTheGroupEditorIsKeptOnOkOnlyAndNarrowsTheGroupsModifiers)
{
    const QString frontList = QStringLiteral("select count(*) from Z$DIC_MODIFIER_S_F(0, 1, 1, ?, 0)");
    // The number of modifiers before any assignment. It is the measure for the editor's list and
    // for group 2401 at the end.
    const int all = other(frontList, {QVariant::fromValue<qlonglong>(2401)}).toInt();
    ASSERT_GE(all, 2);
    // Cancel runs before OK. The OK pass leaves an assignment behind, and both passes expect the
    // box to be unchecked on opening.
    for (const bool ok : {false, true}) {
        m_form.reset();
        TfDIC_PRICE_LIST* f = open();
        QStringList listed;
        int visibleBeforeCommit = -1;
        bool checkedOnOpen = true;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_PRICE_LIST_GRP_EDITOR*>(w);
            ASSERT_TRUE(ed);
            for (int i = 0; i < ed->clbModifiers->count(); ++i)
                listed << ed->clbModifiers->item(i)->text();
            const int at = static_cast<int>(listed.indexOf(QStringLiteral("Гостріше")));
            ASSERT_GE(at, 0);
            // aModifiers runs parallel to the list: the entry at a line's index is that modifier's
            // ID.
            ASSERT_EQ(ed->aModifiers.value(at), 5492);
            // The state is noted before the box is checked. In the OK pass it also shows that the
            // cancelled check did not survive.
            checkedOnOpen = ed->clbModifiers->item(at)->checkState() == Qt::Checked;
            ed->clbModifiers->item(at)->setCheckState(Qt::Checked);
            // The box is already checked here, but the second connection must still count no rows.
            visibleBeforeCommit = other(QStringLiteral("select count(*) from DIC_PRICE_LIST_GRP_MOD")).toInt();
            if (const QByteArray folder = qgetenv("TARVIK_RENDER_DIR"); !folder.isEmpty())
                ed->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/price_group_editor.png"));
            if (ok)
                ed->accept();
            else
                ed->reject();
        });
        // The action returns true on OK and false on Cancel, so the result equals the flag of the
        // pass.
        EXPECT_EQ(f->frTree->ExecuteTreeAction(eacEdit), ok);
        EXPECT_TRUE(script.done());
        EXPECT_FALSE(checkedOnOpen);
        EXPECT_EQ(listed.size(), all);
        EXPECT_EQ(visibleBeforeCommit, 0) << "the assignment waits for the group's OK";
        EXPECT_EQ(other(QStringLiteral(
                            "select count(*) from DIC_PRICE_LIST_GRP_MOD where GRP_ID = 2402 and MODIFIER_ID = 5492"))
                      .toInt(),
                  ok ? 1 : 0);
    }
    // Group 2402 has one modifier assigned and lists that one, while 2401 has none assigned and
    // still lists them all.
    EXPECT_EQ(other(frontList, {QVariant::fromValue<qlonglong>(2402)}).toInt(), 1);
    EXPECT_EQ(other(frontList, {QVariant::fromValue<qlonglong>(2401)}).toInt(), all);
}
