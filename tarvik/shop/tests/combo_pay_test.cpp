// The combined payment through its static function, driven as a cashier drives it.
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_fixture.h"
#include "tarvik/shop/uShopComboPay.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Suits sums that a double holds closely enough; cases that turn on one ten-thousandth use
// Money::fromRaw, where 1000001 is 100.0001.
Money m(double v)
{
    return Money::fromDouble(v);
}

class ComboPay : public ShopFixture {
protected:
    // Gives null if the modal window is some other widget.
    static TfShopComboPay* form(QWidget* w) { return qobject_cast<TfShopComboPay*>(w); }
    // Replaces an editor's content through real key events. The window must be active for the
    // focus to take effect.
    static void type(TShopCurrencyEdit* e, const QString& text)
    {
        e->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(e->window()));
        e->setFocus();
        // Entering an editor can fill in the uncovered rest, so everything is selected after the
        // focus and the typed digits replace it.
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

TEST_F(ComboPay, TheFourRulesDecideExactlyToATenThousandth)
{
    // Steps: 'x' clears cash; 'c', 'k', 'b', 'o' type into cash, card, bank, bonus.
    struct Step {
        char editor;
        const char* text;
    };
    struct Case {
        const char* name;
        Money check, credit, saldo, maxBonus;
        std::vector<Step> steps;
        bool accepted;
        Money change;
    };
    // Cash 70 with credit 30 covers 100, but not 100.0001 until the credit is 30.0001. Cash 30 and
    // card 90 exceed 100 by 20, which fits within the cash and becomes change. In the two refused
    // bonus cases the expected change of 5 equals the bonus over the lower limit: 35 less 30, and
    // 25 less 20.
    const Case cases[] = {
        {"credit covers the rest", m(100), m(30), {}, {}, {{'c', "70"}}, true, {}},
        {"a cent short of the credit", m(100), m(30), {}, {}, {{'c', "69.99"}}, false, {}},
        {"a ten-thousandth short", Money::fromRaw(1000001), m(30), {}, {}, {{'c', "70"}}, false, {}},
        {"a ten-thousandth of credit more",
         Money::fromRaw(1000001),
         Money::fromRaw(300001),
         {},
         {},
         {{'c', "70"}},
         true,
         {}},
        {"card above the sum", m(100), {}, {}, {}, {{'x', nullptr}, {'k', "120"}}, false, {}},
        {"bank and card up to the sum", m(100), {}, {}, {}, {{'x', nullptr}, {'k', "60"}, {'b', "40"}}, true, {}},
        {"cash gives the change", m(100), {}, {}, {}, {{'c', "150"}}, true, m(50)},
        {"the change is never more than the cash", m(100), {}, {}, {}, {{'c', "30"}, {'k', "90"}}, true, m(20)},
        {"bonus within balance and maximum", m(100), {}, m(40), m(30), {{'c', "70"}, {'o', "30"}}, true, {}},
        {"bonus above the maximum", m(100), {}, m(40), m(30), {{'c', "65"}, {'o', "35"}}, false, m(5)},
        {"bonus above the balance", m(100), {}, m(20), m(30), {{'c', "75"}, {'o', "25"}}, false, m(5)},
    };
    for (const Case& c : cases) {
        // Cash starts at the full cheque sum, which is why the card cases clear it first. Change
        // starts at -1, a value no case expects, so a call that fails to write it is noticed.
        Money cash = c.check, card, bank, bonus, change = m(-1);
        QStringList messages;
        bool stayedOpen = false;
        ModalScript script;
        // The script is prepared before GetPay because that call does not return until the dialog
        // closes.
        script.then([&](QWidget* w) {
            TfShopComboPay* f = form(w);
            ASSERT_NE(f, nullptr);
            for (const Step& s : c.steps) {
                // A step without text becomes an empty string, and the point is swapped for the
                // editor's own separator so that 69.99 can be typed anywhere.
                const QString text = QString::fromLatin1(s.text ? s.text : "")
                                         .replace(QLatin1Char('.'), TShopCurrencyEdit::DecimalSeparator());
                switch (s.editor) {
                case 'x':
                    f->btClearCash_NTR->click();
                    break;
                case 'c':
                    type(f->edCashSum, text);
                    break;
                case 'k':
                    type(f->edCardSum, text);
                    break;
                case 'b':
                    type(f->edBankSum, text);
                    break;
                case 'o':
                    type(f->edBonusSum, text);
                    break;
                }
            }
            // The refusal's message comes up inside the key press; an accepted split leaves nothing to answer.
            if (!c.accepted)
                onNextModal([&](QWidget* box) {
                    // The text is copied before Return closes the box.
                    messages << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
                    QTest::keyClick(box, Qt::Key_Return);
                });
            QTest::keyClick(f, Qt::Key_Return);
            // A dialog still visible after Return has refused the split. Escape then closes it, or
            // GetPay would keep waiting.
            stayedOpen = f->isVisible();
            if (stayedOpen)
                QTest::keyClick(f, Qt::Key_Escape);
        });
        // The argument order differs from the order in Case: balance and maximum bonus come before
        // the cheque sum and credit.
        const bool ok =
            TfShopComboPay::GetPay(cash, card, bank, bonus, change, c.saldo, c.maxBonus, c.check, c.credit, true);
        EXPECT_EQ(ok, c.accepted) << c.name;
        EXPECT_EQ(stayedOpen, !c.accepted) << c.name;
        // Comparing whole lists also proves that a refusal shows its message once.
        EXPECT_EQ(messages, c.accepted ? QStringList{} : QStringList{QStringLiteral("wrongsumpay")}) << c.name;
        // Checked for refused cases as well, so the change must be written back even after Escape.
        EXPECT_EQ(change, c.change) << c.name;
    }
}

// With the last argument false, typing must not alter a sum, yet Return still applies the rules:
// cash 100 for a sum of 100 passes, and card 120 for the same sum does not.
TEST_F(ComboPay, ReadOnlySumsAreStillChecked)
{
    struct Case {
        Money cash, card;
        bool accepted;
    };
    for (const Case& c : {Case{m(100), {}, true}, Case{{}, m(120), false}}) {
        Money cash = c.cash, card = c.card, bank, bonus, change;
        // Starts true so that the final check fails if the script never runs.
        bool typedIn = true;
        ModalScript script;
        script.then([&](QWidget* w) {
            TfShopComboPay* f = form(w);
            type(f->edCardSum, QStringLiteral("5"));
            // Compares with the amount passed in, so an unchanged editor gives false.
            typedIn = f->edCardSum->MoneyValue() != c.card;
            // The answer to the refusal box is queued before Return, because the box opens during
            // that key press.
            if (!c.accepted)
                onNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
            QTest::keyClick(f, Qt::Key_Return);
            if (f->isVisible())
                QTest::keyClick(f, Qt::Key_Escape);
        });
        EXPECT_EQ(TfShopComboPay::GetPay(cash, card, bank, bonus, change, {}, {}, m(100), {}, false), c.accepted);
        EXPECT_FALSE(typedIn);
    }
}

// Follows one dialog through a covered sum, a cleared one and an overpaid one, then cancels it.
// The strings are captured inside the script because the dialog's widgets are available there.
TEST_F(ComboPay, EnteringAnEditorFillsTheUncoveredRestOnly)
{
    Money cash = m(100), card, bank, bonus, change;
    QString cardAfterEnter, cardAfterClear, restShown;
    ModalScript script;
    script.then([&](QWidget* w) {
        TfShopComboPay* f = form(w);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_FALSE(f->edBonusSum->isVisible()) << "no balance, no bonus row";
        // With the bonus row hidden, the cheque sum label must stand at the height of the balance
        // label.
        EXPECT_EQ(f->lCheckSum->y(), f->lBonusSaldo->y());
        EXPECT_EQ(f->lCheckSum_NTR->text(), ShopSumText(100.0));
        f->edCardSum->setFocus();
        // Cash of 100 already covers the cheque, so entering the card editor must leave it at
        // zero.
        cardAfterEnter = f->edCardSum->text();
        f->btClearCash_NTR->click();
        EXPECT_EQ(f->edCashSum->text(), f->edCardSum->text()) << "both 0 now";
        f->edCardSum->setFocus();
        // With the cash cleared, the whole 100 is uncovered, and entering the card editor fills it
        // in.
        cardAfterClear = f->edCardSum->text();
        type(f->edCashSum, QStringLiteral("150"));
        restShown = f->lRestSum_NTR->text();
        EXPECT_TRUE(f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_combo_pay.png")));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    // The script ends with Escape, so the result is false although the sums are written back.
    EXPECT_FALSE(TfShopComboPay::GetPay(cash, card, bank, bonus, change, {}, {}, m(100), {}, true));
    const QChar sep = TShopCurrencyEdit::DecimalSeparator();
    EXPECT_EQ(cardAfterEnter, QStringLiteral("0") + sep + QStringLiteral("00")) << "the sum was covered";
    EXPECT_EQ(cardAfterClear, QStringLiteral("100") + sep + QStringLiteral("00"));
    // 150 cash beside 100 card: the whole cash part comes back, never more.
    EXPECT_EQ(restShown, ShopSumText(150.0));
    EXPECT_EQ(change, m(150)) << "the sums are written back after a cancel too";
}

// With the limit at 1000, card and bank at 1001 each raise their own box and go back to zero. Cash
// at exactly 1000 is allowed and covers the cheque alone.
TEST_F(ComboPay, ThePartsAboveTheLargestPaySumAreResetEachOnItsOwn)
{
    exec("update CFG_GLOBAL_OPTIONS set MAX_PAY_SUM = 1000");
    Money cash = m(10), card, bank, bonus, change;
    QStringList boxes;
    ModalScript script;
    script.then([&](QWidget* w) {
        TfShopComboPay* f = form(w);
        for (TShopCurrencyEdit* e : {f->edCardSum, f->edBankSum}) {
            // Queued anew for each editor and before the typing, so a box is answered whenever it
            // opens.
            onNextModal([&](QWidget* box) {
                boxes << box->objectName();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            type(e, QStringLiteral("1001"));
        }
        type(f->edCashSum, QStringLiteral("1000"));
        QTest::keyClick(f, Qt::Key_Return);
    });
    ASSERT_TRUE(TfShopComboPay::GetPay(cash, card, bank, bonus, change, {}, {}, m(1000), {}, true));
    // Two entries mean one box for each editor; the final cash entry adds none.
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("FrontMessageEsc"), QStringLiteral("FrontMessageEsc")}));
    EXPECT_EQ(cash, m(1000));
    EXPECT_EQ(card, Money{});
    EXPECT_EQ(bank, Money{});
}

} // namespace
