// The cost cards catalogue on the demo's card, offscreen: the coupled entry of a line's
// quantities, versions in use refused, a version copied with its lines, the cost price
// recomputed when the unit changes and only then, and the count conversion between units.
#include "tarvik/warehouse/cost_cards.h"

#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/warehouse/cost_card_line_editors.h"
#include "tarvik/warehouse/tests/bill_in_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Qt takes the picture format from the extension in name. mkpath also succeeds when the folder is
// already there, so every call can make it.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// Sends key events one character at a time, so the editor reacts to each intermediate text: "0.25"
// passes through "0", "0." and "0.2". The old text is selected first, so that the first key
// replaces it instead of being added to it.
void typeInto(QLineEdit* e, const QString& text)
{
    QTest::mouseClick(e, Qt::LeftButton);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

class CostCardsTest : public DemoFormTest<TfDIC_COST_CARDS> {
protected:
    // A static method hides the one of the base class, so the base has to be called by name. The
    // forms are registered once for the suite, before a test opens the catalogue or one of its
    // editors.
    static void SetUpTestSuite()
    {
        DemoFormTest::SetUpTestSuite();
        RegisterCatalogueForms();
    }
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
    }
    // Reads through m_other and not through the form, so that a test checks what is stored in the
    // database and not what the window shows.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // The catalogue on the demo's folder of hot dishes, its card 9191 current.
    TfDIC_COST_CARDS* openCatalogue()
    {
        TfDIC_COST_CARDS* f = openForm(1100, 640);
        // The number 9191 is the id of the folder in the tree and also of the card inside it. The
        // wait lets the event loop run between choosing the folder and looking for the card among
        // its rows. EXPECT is used because the ASSERT macros cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(f->frTree->SelectNode(9191));
        QTest::qWait(20);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant(9191)}));
        QTest::qWait(20);
        return f;
    }
    // Runs the step on the line editor that the lines grid's add opens, and cancels it.
    void onNewLine(TfDIC_COST_CARDS* f, const std::function<void(TfDIC_COST_CARDS_DT*)>& step)
    {
        bool reached = false;
        // The step is registered before the click because the editor is modal: the click does not
        // return until the editor has closed. The step runs inside that click, so the references
        // it captures are still alive.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_COST_CARDS_DT*>(w);
            ASSERT_TRUE(ed);
            reached = true;
            // The editor is the active window, as it is for the user who opened it.
            ed->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(ed));
            // An ASSERT that fails inside step leaves step alone, so the reject below still closes
            // the editor and the click can return.
            step(ed);
            ed->reject();
        });
        QTest::mouseClick(f->frDet->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        // Without this check a test would pass with none of its expectations run if the add button
        // opened no editor, or a window of another type.
        EXPECT_TRUE(reached);
    }
};

TEST_F(CostCardsTest, TheLineQuantitiesFollowTheOneTypedForTheCardsRecipeCount)
{
    // With a count of 2 each recipe quantity is twice the quantity for one unit, so 0.5 typed into
    // edRecipeNet gives a net of 0.25. The count is set before the catalogue opens and reads the
    // card.
    run(QStringLiteral("update DIC_COST_CARDS set RECIPE_COUNT = 2 where ID = 9191"));
    TfDIC_COST_CARDS* f = openCatalogue();
    // Net follows a typed gross while the two were equal: from 0.2 and 0.2, a gross of 0.25 makes
    // net 0.25. From 0.2 and 0.18 net stays at 0.18. A typed recipe gross moves gross and leaves
    // net alone, even when both start at 0.
    const struct {
        const char* gross;     // the gross and net the line starts with
        const char* net;
        const char* typedInto; // edGross, edNet, edRecipeGross or edRecipeNet
        const char* typed;
        double gross_, net_, recipeGross, recipeNet;
    } cases[] = {
        {"0", "0.1", "edRecipeNet", "0.5", 0, 0.25, 0, 0.5},
        {"0.2", "0.2", "edGross", "0.25", 0.25, 0.25, 0.5, 0.5},
        {"0.2", "0.18", "edGross", "0.3", 0.3, 0.18, 0.6, 0},
        {"0", "0", "edRecipeGross", "1.5", 0.75, 0, 1.5, 0},
        {"0", "0", "edGross", "0.150", 0.15, 0.15, 0.3, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typedInto) + " " + c.typed);
        onNewLine(f, [&](TfDIC_COST_CARDS_DT* ed) {
            // Gross goes in before net because typing gross can move net, while typing net leaves
            // gross as it is. In the other order the third case would not start from 0.18.
            typeInto(ed->edGross, QLatin1String(c.gross));
            typeInto(ed->edNet, QLatin1String(c.net));
            // Typing the starting values has already filled the recipe quantities. Setting them to
            // 0 shows which of them the tested key presses compute: in the third case recipe net
            // stays 0, although 0.18 times 2 would be 0.36.
            ed->DataSource()->setValue(QStringLiteral("RECIPE_COUNT"), 0);
            ed->DataSource()->setValue(QStringLiteral("RECIPE_COUNT_NET"), 0);
            typeInto(ed->findChild<QLineEdit*>(QLatin1String(c.typedInto)), QLatin1String(c.typed));
            EXPECT_NEAR(ed->edGross->value(), c.gross_, 1e-9);
            EXPECT_NEAR(ed->edNet->value(), c.net_, 1e-9);
            EXPECT_NEAR(ed->edRecipeGross->value(), c.recipeGross, 1e-9);
            EXPECT_NEAR(ed->edRecipeNet->value(), c.recipeNet, 1e-9);
        });
    }
}

TEST_F(CostCardsTest, ACardOfNoUnitsRefusesTheRecipeQuantityWithTheDivisionErrorAndTheLabelsShowTheCount)
{
    run(QStringLiteral("update DIC_COST_CARDS set RECIPE_COUNT = 2.5 where ID = 9191"));
    TfDIC_COST_CARDS* f = openCatalogue();
    onNewLine(f, [&](TfDIC_COST_CARDS_DT* ed) {
        EXPECT_EQ(ed->lRecipeGross->text(), QStringLiteral("Gross per 2.5 порц."));
        EXPECT_EQ(ed->lNet->text(), QStringLiteral("Net per 1 порц."));
        shot(ed, QStringLiteral("fDIC_COST_CARDS_DT.png"));
    });
    run(QStringLiteral("update DIC_COST_CARDS set RECIPE_COUNT = 0 where ID = 9191"));
    // The catalogue was opened while the count was 2.5. The refresh rereads the card, so that the
    // next editor works with the 0 just stored.
    f->frMaster->Refresh();
    QTest::qWait(20);
    QString error;
    onNewLine(f, [&](TfDIC_COST_CARDS_DT* ed) {
        typeInto(ed->edGross, QStringLiteral("0.4"));
        // Registered above the editor, since the message opens while the key press is still being
        // handled. The text typed is the single character "1", so the failing division runs once
        // and one answer is enough.
        onModalAbove(ed, [&](QWidget* m) {
            error = m->findChild<QLabel*>(QStringLiteral("Message"))->text();
            QTest::keyClick(m, Qt::Key_Return);
        });
        typeInto(ed->edRecipeGross, QStringLiteral("1"));
        QTest::qWait(20);
        // The failed division leaves both fields as they were: gross keeps 0.4 and recipe gross
        // keeps the 1 typed. Typing gross multiplies by the count instead, so 0.5 gives 0 with no
        // message.
        EXPECT_NEAR(ed->edGross->value(), 0.4, 1e-9);
        EXPECT_NEAR(ed->edRecipeGross->value(), 1, 1e-9);
        // The handlers work again after the failed step.
        typeInto(ed->edGross, QStringLiteral("0.5"));
        EXPECT_NEAR(ed->edRecipeGross->value(), 0, 1e-9);
    });
    EXPECT_EQ(error, QStringLiteral("The card makes 0 units: nothing can be divided by it."));
}

TEST_F(CostCardsTest, AVersionThatASoldDishUsedIsRefusedAndACardWithoutVersionsTakesNoLines)
{
    // The check is inserted with DOC_STATE 0, then its line, and the state becomes 1 last, so that
    // the line is already there when the state changes.
    run(QStringLiteral("insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID) values (9201, '1', "
                       "'2026-02-01 12:00:00', 0, 5600)"));
    run(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (9201, 9201, 5102, 2, "
                       "80, 160)"));
    run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = 9201"));
    TfDIC_COST_CARDS* f = openCatalogue();
    ASSERT_TRUE(f->frDates->hasRows());
    QString error;
    // The text is taken from the first window that the delete button opens, so the refusal has to
    // come before any question to confirm.
    onModalAbove(nullptr, [&](QWidget* m) {
        error = m->findChild<QLabel*>(QStringLiteral("Message"))->text();
        QTest::keyClick(m, Qt::Key_Return);
    });
    QTest::mouseClick(f->frDates->tbDel, Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(error, QStringLiteral("The cost card is used in documents: it cannot be changed or deleted."));
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_COST_CARDS_DATE where ID = 9191")).toInt(), 1);
    // The database refuses it too, whatever the window does.
    EXPECT_THROW(run(QStringLiteral("update DIC_COST_CARDS_DATE set DATE_FROM = '2026-01-02' where ID = 9191")),
                 std::exception);

    // The processing page has no version: its lines cannot be added.
    f->pcCalc->setCurrentIndex(1);
    QTest::qWait(20);
    EXPECT_FALSE(f->frDatesProcessing->hasRows());
    EXPECT_FALSE(f->frDet->acAdd->isEnabled());
    f->pcCalc->setCurrentIndex(0);
    QTest::qWait(20);
    EXPECT_TRUE(f->frDet->acAdd->isEnabled());
}

TEST_F(CostCardsTest, ACopiedVersionTakesTheDateEnteredAndTheLinesOfTheOneItCopies)
{
    TfDIC_COST_CARDS* f = openCatalogue();
    onModalAbove(nullptr, [](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_COST_CARDS_DATE_EDITOR*>(w);
        ASSERT_TRUE(ed);
        ed->edDATE_FROM->SetValue(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
        shot(ed, QStringLiteral("fDIC_COST_CARDS_DATE_EDITOR.png"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    f->acCopyDate->trigger();
    QTest::qWait(30);
    // The date entered picks out the copy, so the lines of the version it came from stay out of
    // the list. Goods are sorted and quantities cast to text, which makes the result one fixed
    // string.
    EXPECT_EQ(other(QStringLiteral("select list(G || ':' || N, ' ') from (select L.GOODS_ID as G, cast(L.GROSS as "
                                   "varchar(20)) as N from DIC_COST_CARDS_DT L join DIC_COST_CARDS_DATE D on D.ID = "
                                   "L.DATE_ID where D.HD_ID = 9191 and D.DATE_FROM = '2026-06-01' order by L.GOODS_ID)"))
                  .toString(),
              QStringLiteral("5601:0.100000 5603:0.050000"));
    shot(f, QStringLiteral("fDIC_COST_CARDS.png"));
}

TEST_F(CostCardsTest, TheCostPriceIsRecomputedWhenTheCardsUnitChangesAndNotForItsDescription)
{
    // With "matching" a price already stored for the goods is overwritten, so the expected 19 does
    // not depend on the prices in the demo data.
    run(QStringLiteral("update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (5603, 300) matching (GOODS_ID)"));
    run(QStringLiteral("update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (5601, 40) matching (GOODS_ID)"));
    run(QStringLiteral("insert into DIC_UNIT (ID, NAME) values (9201, 'уп.')"));
    run(QStringLiteral("insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (9201, 5102, 9201, 10)"));
    // 999 is a marker that the computation here does not give, so finding it later proves that the
    // price was left alone.
    run(QStringLiteral("update DIC_COST_CARDS set INCOM_PRICE = 999 where ID = 9191"));
    TfDIC_COST_CARDS* f = openCatalogue();
    auto editCard = [&](const std::function<void(TfDIC_COST_CARDS_EDITOR*)>& change) {
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_COST_CARDS_EDITOR*>(w);
            ASSERT_TRUE(ed);
            change(ed);
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        QTest::mouseClick(f->frMaster->tbEdit, Qt::LeftButton);
        QTest::qWait(30);
    };
    // The edit of the author has to come first: the change of unit replaces the 999 that this step
    // expects to find untouched.
    editCard([](TfDIC_COST_CARDS_EDITOR* ed) {
        shot(ed, QStringLiteral("fDIC_COST_CARDS_EDITOR.png"));
        typeInto(ed->findChild<QLineEdit*>(QStringLiteral("edAUTHOR")), QStringLiteral("Sous-chef"));
    });
    EXPECT_EQ(other(QStringLiteral("select AUTHOR || ' ' || cast(INCOM_PRICE as varchar(20)) from DIC_COST_CARDS "
                                   "where ID = 9191"))
                  .toString(),
              QStringLiteral("Sous-chef 999.0000"));
    editCard([](TfDIC_COST_CARDS_EDITOR* ed) {
        const int i = ed->edUNIT_ID->findText(QStringLiteral("уп."));
        // findText answers -1 when the list lacks the unit. The unit and its link to goods 5102
        // are inserted before the catalogue opens, so that the editor can offer it.
        ASSERT_GE(i, 0);
        ed->edUNIT_ID->setCurrentIndex(i);
    });
    // 0.05 kg of cheese at 300 and 0.1 of milk at 40 for one unit of output.
    EXPECT_EQ(other(QStringLiteral("select cast(INCOM_PRICE as varchar(20)) from DIC_COST_CARDS where ID = 9191"))
                  .toString(),
              QStringLiteral("19.0000"));
}

TEST_F(CostCardsTest, AUnitConversionTurnsKilogramsIntoGramsAndAnUnknownUnitGivesNull)
{
    // The values are bound in order, the unit converted from and then the unit converted to. 5601
    // is a unit id here, not the goods of the same number. A missing conversion gives SQL null,
    // which arrives as an invalid QVariant and not as 0.
    const QString sql = QStringLiteral("select RESULT from CONVERT_UNIT(5603, :FROM_U, :TO_UNIT, 1)");
    EXPECT_DOUBLE_EQ(2 * other(sql, {5601, 9191}).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(other(sql, {9191, 5601}).toDouble(), 0.001);
    EXPECT_FALSE(other(sql, {5601, 5600}).isValid());
}

} // namespace
