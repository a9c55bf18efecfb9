// The shop number pad through its static functions, driven as a cashier drives it.
#include "tarvik/forms/touch_calc.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_fixture.h"
#include "tarvik/shop/uFrontMessageEsc.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "test/support/modal.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The pad's static functions block until it closes, so each test queues a script first, calls the
// function, and then checks the values it returned through references.
class ShopPad : public ShopFixture {
protected:
    // Gives null when the modal is some other window.
    static TfSHOP_TYPICAL_NUM_PAD* pad(QWidget* w) { return qobject_cast<TfSHOP_TYPICAL_NUM_PAD*>(w); }
    // Types real keystrokes over the selected old value, so the editor's change handling runs for
    // each digit as it does for a cashier. Setting the text in one go would skip those steps.
    static void type(TShopCurrencyEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Builds the text an amount editor shows: two decimals with the editor's own separator. The
    // labels use ShopSumText instead, so the two are not interchangeable.
    static QString num(double v)
    {
        return QString::number(v, 'f', 2).replace(QLatin1Char('.'), TShopCurrencyEdit::DecimalSeparator());
    }
};

TEST_F(ShopPad, CashPaymentCapsTheBonusGivesTheChangeAndRefusesNothing)
{
    struct Case {
        const char* name;
        double sum, balance, maximum;
        const char* cash;  // typed first, when given
        const char* bonus; // typed next, when given
        double cashOut, restOut, bonusOut;
        const char* restShown;
    };
    // The bonus is held to the smaller of balance and maximum: 25 becomes min(20, 30) = 20 and
    // leaves 80 in cash, 45 becomes min(50, 30) = 30 and leaves 70. Cash typed first works the
    // other way: 120 covers the sum, so no bonus is used and 20 is change; 90 leaves 10, which the
    // bonus pays.
    const Case cases[] = {
        {"the bonus is capped by the balance", 100, 20, 30, nullptr, "25", 80, 0, 20, "0.00"},
        {"the bonus is capped by the maximum", 100, 50, 30, nullptr, "45", 70, 0, 30, "0.00"},
        {"cash above the sum gives the change", 100, 0, 0, "150", nullptr, 150, 50, 0, "50.00"},
        {"cash first drops the bonus when it covers the sum", 100, 20, 30, "120", nullptr, 120, 20, 0, "20.00"},
        {"cash first leaves the rest to bonuses", 100, 20, 30, "90", nullptr, 90, 0, 10, "0.00"},
    };
    for (const Case& c : cases) {
        // Goes in as the sum to pay and comes back as the cash taken, which may be larger than the
        // sum when there is change.
        Money cash = Money::fromDouble(c.sum), rest, bonus;
        QString restShown, bonusShown;
        bool bonusRows = false;
        ModalScript script;
        script.then([&](QWidget* w) {
            TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
            ASSERT_NE(p, nullptr);
            bonusRows = p->edBonus->isVisible();
            if (c.cash)
                type(p->edNum, QString::fromLatin1(c.cash));
            if (c.bonus)
                type(p->edBonus, QString::fromLatin1(c.bonus));
            // Read before Return, while the pad is still open.
            restShown = p->lRest_NTR->text();
            bonusShown = p->edBonus->text();
            // Comparing addresses works because c is a reference into the array; the picture is
            // taken for the first case only.
            if (&c == &cases[0]) {
                EXPECT_TRUE(p->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_pad_cash.png")));
            }
            QTest::keyClick(p->edNum, Qt::Key_Return);
        });
        ASSERT_TRUE(TfSHOP_TYPICAL_NUM_PAD::GetPay(cash, rest, bonus, c.balance, c.maximum)) << c.name;
        EXPECT_EQ(cash, Money::fromDouble(c.cashOut)) << c.name;
        EXPECT_EQ(rest, Money::fromDouble(c.restOut)) << c.name;
        EXPECT_EQ(bonus, Money::fromDouble(c.bonusOut)) << c.name;
        EXPECT_EQ(restShown, ShopSumText(c.restOut)) << c.name;
        // The check above compares with the formatting function, this one with a literal, so a
        // change in the format itself is noticed too.
        EXPECT_EQ(restShown, QString::fromLatin1(c.restShown)) << c.name;
        EXPECT_EQ(bonusShown, num(c.bonusOut)) << c.name;
        // The bonus rows need both a balance and a maximum above zero; the third case has neither.
        EXPECT_EQ(bonusRows, c.balance > 0 && c.maximum > 0) << c.name;
    }
}

TEST_F(ShopPad, NothingToPayIsRefusedAndACancelLeavesTheValues)
{
    // The change starts at 7 so that a cancel that cleared it would be noticed.
    Money cash = Money::fromDouble(100), rest = Money::fromDouble(7), bonus;
    ModalScript script;
    QStringList messages;
    script.then([&](QWidget* w) {
        TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
        type(p->edNum, QStringLiteral("0"));
        // Registered before Return is pressed: the message opens inside that key's handling and
        // has to be closed before keyClick can come back.
        onNextModal([&](QWidget* box) {
            messages << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(p->edNum, Qt::Key_Return);
        EXPECT_TRUE(p->isVisible()) << "the pad stays open";
        // The refusal keeps the pad open, so it takes an Escape to end GetPay, which then returns
        // false.
        QTest::keyClick(p, Qt::Key_Escape);
    });
    EXPECT_FALSE(TfSHOP_TYPICAL_NUM_PAD::GetPay(cash, rest, bonus, 0, 0));
    EXPECT_EQ(messages, QStringList{QStringLiteral("cntnotcanbyzero")});
    EXPECT_EQ(cash, Money::fromDouble(100));
    EXPECT_EQ(rest, Money::fromDouble(7));
}

TEST_F(ShopPad, CashAboveTheLargestPaySumIsResetWithTheMessage)
{
    exec("update CFG_GLOBAL_OPTIONS set MAX_PAY_SUM = 1000");
    Money cash = Money::fromDouble(2000), rest, bonus;
    QString boxText, afterReset, kept;
    ModalScript script;
    script.then([&](QWidget* w) {
        TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
        // The handler has to be ready before typing, since the check runs during entry: 1, 15 and
        // 150 pass, and the last digit makes 1500, above the limit of 1000, which opens the box
        // within that keystroke.
        onNextModal([&](QWidget* box) {
            boxText = qobject_cast<TFrontMessageEsc*>(box)->pMessage_NTR->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        type(p->edNum, QStringLiteral("1500"));
        afterReset = p->edNum->text();
        type(p->edNum, QStringLiteral("1000"));
        kept = p->edNum->text();
        QTest::keyClick(p->edNum, Qt::Key_Return);
    });
    ASSERT_TRUE(TfSHOP_TYPICAL_NUM_PAD::GetPay(cash, rest, bonus, 0, 0));
    EXPECT_EQ(boxText, QStringLiteral("maxpaysum ") + ShopSumText(1000.0));
    EXPECT_EQ(afterReset, num(0));
    // The text has no decimals because it is still as typed.
    EXPECT_EQ(kept, QStringLiteral("1000")) << "the limit itself is allowed";
    EXPECT_EQ(cash, Money::fromDouble(1000));
}

TEST_F(ShopPad, WithoutBonusTheRowsCloseUpUnderTheEditor)
{
    Money cash = Money::fromDouble(10), rest, bonus;
    ModalScript script;
    script.then([&](QWidget* w) {
        TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
        EXPECT_FALSE(p->edBonus->isVisible());
        EXPECT_FALSE(p->lBonus_NTR->isVisible());
        // With the bonus rows hidden, the sum moves up to 6 pixels below the editor, the change 6
        // below the sum, and the window ends 10 below the change. The layout is checked against
        // the neighbouring control, so it holds for other control heights.
        EXPECT_EQ(p->lSumm->y(), p->edNum->y() + p->edNum->height() + 6);
        EXPECT_EQ(p->lRest->y(), p->lSumm->y() + p->lSumm->height() + 6);
        EXPECT_EQ(p->height(), p->lRest_NTR->y() + p->lRest_NTR->height() + 10);
        EXPECT_EQ(p->lPayed->text(), QStringLiteral("Оплачено"));
        EXPECT_EQ(p->lSumm_NTR->text(), ShopSumText(10.0));
        QTest::keyClick(p, Qt::Key_Escape);
    });
    // A balance of 50 with a maximum of 0 is not enough to show the bonus rows.
    EXPECT_FALSE(TfSHOP_TYPICAL_NUM_PAD::GetPay(cash, rest, bonus, 50, 0));
}

TEST_F(ShopPad, OnANarrowTouchScreenThePadMakesRoomForTheTouchNumberPad)
{
    option("SHOP_SCREEN_TYPE", 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_LT(screen.width(), 850) << "the offscreen screen is a narrow one";
    Money cash = Money::fromDouble(10), rest, bonus;
    ModalScript script;
    script.then([&](QWidget* w) {
        TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
        // The pad gives up 50 pixels of width, and the editor moves left by the same amount.
        EXPECT_EQ(p->width(), 420 - 50);
        EXPECT_EQ(p->edNum->x(), 200 - 50);
        // The pad is centred together with 268 pixels kept beside it. On a screen 800 wide
        // starting at 0, 370 + 268 = 638, so the pad stands at (800 - 638) / 2 = 81.
        EXPECT_EQ(p->x(), screen.x() + (screen.width() - (p->width() + 268)) / 2);
        TfTouchCalc* calc = TfTouchCalc::Instance();
        ASSERT_NE(calc, nullptr);
        // The touch pad is tied to the amount editor and stands 5 pixels to the right of the
        // window.
        EXPECT_EQ(calc->CalcControl.data(), p->edNum);
        EXPECT_EQ(calc->x(), p->x() + p->width() + 5);
        QTest::keyClick(p, Qt::Key_Escape);
    });
    EXPECT_FALSE(TfSHOP_TYPICAL_NUM_PAD::GetPay(cash, rest, bonus, 0, 0));
    EXPECT_EQ(TfTouchCalc::Instance(), nullptr) << "the touch pad goes with the pad";
}

TEST_F(ShopPad, TheCardPadTakesOnlyTheBonusPart)
{
    struct Case {
        bool card;
        const char* typed;
        bool accepted;
        double bonusOut;
        const char* caption;
    };
    // The bonus starts at 3. Accepting writes the typed 15 or 5 back, both under the maximum of
    // 20, while Escape returns false and leaves the 3.
    for (const Case& c : {Case{true, "15", true, 15, "fpaybycard"}, Case{false, "5", true, 5, "fpaybycred"},
                          Case{true, nullptr, false, 3, "fpaybycard"}}) {
        Money bonus = Money::fromDouble(3);
        QString caption, cashShown;
        // Starts as true, so the check for a disabled editor fails if the script never ran.
        bool cashEnabled = true;
        ModalScript script;
        script.then([&](QWidget* w) {
            TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
            caption = p->lPayed->text();
            cashEnabled = p->edNum->isEnabled();
            // Taken before a new bonus is typed, so it shows the opening split: 40 - 3 = 37.
            cashShown = p->edNum->text();
            if (!c.typed) {
                QTest::keyClick(p, Qt::Key_Escape);
                return;
            }
            type(p->edBonus, QString::fromLatin1(c.typed));
            QTest::keyClick(p->edBonus, Qt::Key_Return);
        });
        const Money sum = Money::fromDouble(40);
        const bool ok = c.card ? TfSHOP_TYPICAL_NUM_PAD::GetCardPay(sum, bonus, 100, 20)
                               : TfSHOP_TYPICAL_NUM_PAD::GetCredPay(sum, bonus, 100, 20);
        EXPECT_EQ(ok, c.accepted);
        EXPECT_EQ(bonus, Money::fromDouble(c.bonusOut));
        EXPECT_EQ(caption, dlg.GetMessage(QString::fromLatin1(c.caption)));
        EXPECT_FALSE(cashEnabled);
        if (c.card) {
            EXPECT_EQ(cashShown, num(37)) << "the card part is the sum less the bonus";
        }
    }
}

TEST_F(ShopPad, ACountOfZeroIsRefusedOnlyWhenAskedTo)
{
    struct Case {
        double start;
        const char* typed;
        bool showError;
        bool result;
        double after;
    };
    // Zero is accepted and written back when showError is false; when it is true the call returns
    // false and the value stays 1. In both cases Return ends the pad, unlike the refused payment
    // above, which needs an Escape.
    for (const Case& c : {Case{1, "0", false, true, 0}, Case{1, "0", true, false, 1},
                          Case{1.23456, "2.5", true, true, 2.5}, Case{4, nullptr, false, false, 4}}) {
        double v = c.start;
        QString shownAtStart;
        ModalScript script;
        script.then([&](QWidget* w) {
            TfSHOP_TYPICAL_NUM_PAD* p = pad(w);
            shownAtStart = p->edNum->text();
            EXPECT_FALSE(p->lSumm->isVisible());
            if (!c.typed) {
                QTest::keyClick(p, Qt::Key_Escape);
                return;
            }
            type(p->edNum, QString::fromLatin1(c.typed));
            QTest::keyClick(p->edNum, Qt::Key_Return);
        });
        EXPECT_EQ(TfSHOP_TYPICAL_NUM_PAD::GetCount(v, c.showError), c.result) << c.typed;
        EXPECT_DOUBLE_EQ(v, c.after);
        // The exact comparison holds because both sides are the same literal. The count is shown
        // rounded to three decimals, 1.23456 as 1.235, with the editor's separator.
        if (c.start == 1.23456) {
            EXPECT_EQ(shownAtStart,
                      QStringLiteral("1") + TShopCurrencyEdit::DecimalSeparator() + QStringLiteral("235"));
        }
    }
    // The caption comes from the front language's texts, or the key's message.
    option("FRONT_LNG_ID", 2);
    QStringList captions;
    // An empty key takes the caption from the front language's texts, "Count" here; a given key
    // takes that key's message.
    for (const QString& key : {QString(), QStringLiteral("fpaybycard")}) {
        double v = 1;
        onNextModal([&](QWidget* w) {
            captions << pad(w)->lPayed->text();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        TfSHOP_TYPICAL_NUM_PAD::GetCount(v, false, key);
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Count"), dlg.GetMessage(QStringLiteral("fpaybycard"))}));
}

TEST_F(ShopPad, TheChangeWindowIsReusedAndShownOnlyForAChange)
{
    // Passing null creates the window, and a change of 0 leaves it hidden. The later calls pass
    // the same pointer back and get it returned.
    TfSHOP_TYPICAL_NUM_PAD* rest = TfSHOP_TYPICAL_NUM_PAD::ShowRest(nullptr, 0);
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(rest->isVisible());
    EXPECT_EQ(TfSHOP_TYPICAL_NUM_PAD::ShowRest(rest, 1234.5), rest);
    EXPECT_TRUE(rest->isVisible());
    EXPECT_EQ(rest->lRest_NTR->text(), ShopSumText(1234.5));
    EXPECT_FALSE(rest->edNum->isVisible());
    // With the editor hidden, the change moves to the top of the window.
    EXPECT_EQ(rest->lRest_NTR->y(), 10);
    EXPECT_TRUE(rest->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_pad_change.png")));
    QTest::mouseClick(rest->lRest_NTR, Qt::LeftButton);
    EXPECT_FALSE(rest->isVisible()) << "a touch on the change closes it";
    // A negative change does not open the window, just like zero.
    TfSHOP_TYPICAL_NUM_PAD::ShowRest(rest, -3);
    EXPECT_FALSE(rest->isVisible());
    // The window is only hidden when it closes, so the caller that keeps the pointer for reuse
    // also deletes it.
    delete rest;
}

} // namespace
