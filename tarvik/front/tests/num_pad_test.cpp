// The touch numeric pad and its launcher, offscreen on a database built from db/.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/uCALC.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uCalculator.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Installs the main dialogs around each test, because the pad's limit message is shown as a
// message box. The pad itself comes from FrontNumPad() and is shared between tests.
class NumPad : public FrontFixture {
protected:
    TUDBDialogs dlg;
    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
    }
    void TearDown() override
    {
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // The separator is asked of the pad, so expected texts are built with it and hold for a comma
    // as well as for a point.
    static QString sep() { return QString(TfNUM_PAD::DecimalSeparator()); }
    // The pad showing a value before any key, as the launcher leaves it.
    TfNUM_PAD& padShowing(const QString& text)
    {
        // The same pad is returned each time, so a reference taken earlier sees what later
        // padShowing calls set. Its widgets may be touched only after ensureCreated.
        TfNUM_PAD& pad = FrontNumPad();
        pad.ensureCreated();
        // Rest line and decimal limit may be left over from a former test and are switched off
        // here. FirstPress makes the next key replace the shown value instead of extending it.
        pad.FShowRest = false;
        pad.DecSep = 0;
        pad.edNum->setText(text);
        pad.FirstPress = true;
        return pad;
    }
};

TEST_F(NumPad, KeysReplaceTheShownValueThenAppend)
{
    TfNUM_PAD& pad = padShowing(QStringLiteral("2"));
    pad.btDigits[5]->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("5"));
    pad.btDigits[0]->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("50"));
    // Clear leaves a 0, which the next digit replaces, so 7 does not become 07.
    pad.btClear->click();
    pad.btDigits[7]->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("7")) << "a lone 0 is replaced";

    // As the first key the separator drops the shown 2 as well and begins a new number with a
    // leading 0.
    padShowing(QStringLiteral("2")).btComma->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("0") + sep());
    pad.btComma->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("0") + sep()) << "one separator only";
    pad.btDigits[3]->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("0") + sep() + QStringLiteral("3"));

    // Backspace as the first key removes the whole shown value, not just its last digit.
    padShowing(QStringLiteral("2")).btBS->click();
    EXPECT_EQ(pad.edNum->text(), QString());
    // The 1 replaces 123, the 2 makes 12, and backspace, no longer the first key, takes off one
    // digit and leaves 1.
    padShowing(QStringLiteral("123")).btDigits[1]->click();
    pad.btDigits[2]->click();
    pad.btBS->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("1"));
}

TEST_F(NumPad, KeyboardDecimalsAreLimitedAndBackspacePasses)
{
    TfNUM_PAD& pad = padShowing(QStringLiteral("1") + sep() + QStringLiteral("25"));
    // Two decimals at most, so 1.25 is already full and a further digit at its end is refused.
    pad.DecSep = 2;
    pad.show();
    pad.edNum->setFocus();
    // Puts the cursor behind the last digit with nothing selected; a selection would be replaced
    // by the typed key.
    pad.edNum->end(false);
    QTest::keyClicks(pad.edNum, QStringLiteral("7"));
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("1") + sep() + QStringLiteral("25")) << "a third decimal is ignored";
    QTest::keyClick(pad.edNum, Qt::Key_Backspace);
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("1") + sep() + QStringLiteral("2"));
    // After the backspace there is room for one decimal, which the 9 fills; the x, the point and
    // the comma then leave 1.29 unchanged.
    QTest::keyClicks(pad.edNum, QStringLiteral("9x.,"));
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("1") + sep() + QStringLiteral("29")) << "letters and a second separator are ignored";
    pad.edNum->clear();
    QTest::keyClicks(pad.edNum, QStringLiteral("4,5"));
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("4") + sep() + QStringLiteral("5")) << "a comma becomes the separator";
    pad.edNum->selectAll();
    QTest::keyClick(pad.edNum, Qt::Key_Backspace);
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("0")) << "an emptied edit shows 0 again";
    pad.hide();
}

TEST_F(NumPad, AnEntryAboveTheLimitIsResetWithTheMessageAndNoLimitMeansNone)
{
    TfNUM_PAD& pad = padShowing(QStringLiteral("0"));
    // No limit set (0): any number stays.
    for (const char* d : {"9", "9", "9", "9", "9", "9"})
        pad.btDigits[QString::fromLatin1(d).toInt()]->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("999999"));

    // The pad already exists at this point, so it must look up the limit again and not keep the
    // earlier one.
    exec("update CFG_GLOBAL_OPTIONS set MAX_PAY_SUM = 10000");
    padShowing(QStringLiteral("0"));
    for (int d : {1, 0, 0, 0, 0})
        pad.btDigits[d]->click();
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("10000")) << "the limit itself stays";
    QStringList shown;
    // Prepared before the click, because the message is modal and the click does not return until
    // it is accepted.
    onNextModal([&](QWidget* w) {
        shown << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
        qobject_cast<QDialog*>(w)->accept();
    });
    pad.btDigits[1]->click();  // 100001
    EXPECT_EQ(pad.edNum->text(), QStringLiteral("0"));
    ASSERT_EQ(shown.size(), 1);
    // The message ends with the limit itself, here 10000, not with the refused entry.
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral(" 10000"))) << shown[0].toStdString();
}

TEST_F(NumPad, TheRestLineCountsFromTheBaseSum)
{
    TfNUM_PAD& pad = padShowing(QStringLiteral("150"));
    pad.FShowRest = true;
    pad.FBaseSumm = 150;
    pad.FLngRest = QStringLiteral("Rest");
    struct Case {
        const char* typed;
        const char* caption;
    };
    for (const Case& c : {Case{"200", "Rest: 50.00"}, Case{"100", "Rest: 0.00"}, Case{"175", "Rest: 25.00"}}) {
        // Without this the digits of the second case would be appended to the first, giving
        // 200100.
        pad.FirstPress = true;
        for (const QChar ch : QString::fromLatin1(c.typed))
            pad.btDigits[ch.digitValue()]->click();
        EXPECT_EQ(pad.lCaption->text(), QString::fromLatin1(c.caption)) << c.typed;
    }
}

TEST_F(NumPad, TheLauncherReturnsTheEnteredNumberOrLeavesTheValue)
{
    struct Case {
        double start;
        const char* typed;  // set as the edit's text; nullptr: Cancel
        bool answer;
        double after;
    };
    const Case cases[] = {
        {12.5, "40", true, 40},
        {12.5, nullptr, false, 12.5},
        {12.5, "abc", true, 12.5},  // confirmed, not a number: unchanged
        {3, "2.75", true, 2.75},
    };
    for (const Case& c : cases) {
        double v = c.start;
        QString shownText;
        bool commaShown = false;
        // The launcher runs the pad modally, so the answer is arranged first and its findings are
        // kept in the locals outside.
        onNextModal([&](QWidget* w) {
            auto& pad = *qobject_cast<TfNUM_PAD*>(w);
            shownText = pad.edNum->text();
            commaShown = !pad.btComma->isHidden();
            if (!c.typed) {
                pad.btCancel->click();
                return;
            }
            // The cases are written with a point, which is turned into the pad's separator so that
            // 2.75 parses under any setting.
            pad.edNum->setText(QString::fromLatin1(c.typed).replace(QLatin1Char('.'), TfNUM_PAD::DecimalSeparator()));
            pad.btOk->click();
        });
        EXPECT_EQ(ShowFrontNumPad(v, false, true, QStringLiteral("Guests")), c.answer);
        // The third case matters to callers: abc confirmed with OK returns true yet leaves 12.5,
        // so a true answer does not prove that the value changed.
        EXPECT_DOUBLE_EQ(v, c.after);
        EXPECT_EQ(shownText, QString::number(c.start, 'g', 15).replace(QLatin1Char('.'), TfNUM_PAD::DecimalSeparator()));
        EXPECT_TRUE(commaShown);
    }

    // Password mode: stars and no comma; the caption panel hidden without a caption.
    double code = 0;
    onNextModal([&](QWidget* w) {
        auto& pad = *qobject_cast<TfNUM_PAD*>(w);
        EXPECT_EQ(pad.edNum->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(pad.btComma->isHidden());
        EXPECT_TRUE(pad.pCaption->isHidden());
        // The first digit replaces the shown start value, so 4 and 2 give 42; the stars change the
        // display, not the number returned.
        pad.btDigits[4]->click();
        pad.btDigits[2]->click();
        pad.btOk->click();
    });
    EXPECT_TRUE(ShowFrontNumPad(code, true, true));
    EXPECT_DOUBLE_EQ(code, 42);
    FrontNumPad().grab().save(QStringLiteral(TARVIK_SHOT_DIR "/num_pad.png"));
}

// The floating calculator as the front's start installs it, typed on its display.
TEST_F(NumPad, TheCalculatorAppliesThePendingOperatorAndKeepsADivisionByZeroPending)
{
    InstallFrontCalculator();
    ShowCalculatorWindow(-10, -10);
    TfCalculator* calc = TfCalculator::Instance();
    ASSERT_NE(calc, nullptr);
    // Sends = as the Return key and other characters as typed. It holds calc by reference, so
    // after the window is made anew it types into the new one as soon as calc is updated.
    const auto type = [&calc](const QString& keys) {
        for (const QChar ch : keys) {
            if (ch == QLatin1Char('='))
                QTest::keyClick(calc->edCalc, Qt::Key_Return);
            else
                QTest::keyClicks(calc->edCalc, QString(ch));
        }
    };
    // The * first carries out the waiting +, so 5 is shown. Operators work strictly from left to
    // right: 2+3*4 gives 20, not 14.
    type(QStringLiteral("2+3*"));
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("5"));
    EXPECT_EQ(calc->edHistory->text(), QStringLiteral("2+3*"));
    type(QStringLiteral("4="));
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("20"));
    EXPECT_EQ(calc->edHistory->text(), QStringLiteral("2+3*4="));
    // An operator right after an operator only replaces it.
    type(QStringLiteral("-+1="));
    // The result 20 became the left operand, the - was replaced by +, and 20+1 gives 21. The
    // history shows the result and the final operator, not the replaced one.
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("21"));
    EXPECT_EQ(calc->edHistory->text(), QStringLiteral("2+3*4=20+1="));

    // Ctrl+Delete clears the operands and the operator, not the history.
    QTest::keyClick(calc->edCalc, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("0"));
    EXPECT_TRUE(calc->OpCalc.isEmpty());
    EXPECT_EQ(calc->edHistory->text(), QStringLiteral("2+3*4=20+1="));

    type(QStringLiteral("8/0="));
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("0"));
    // The 8 and the operator survive the zero divisor, so entering 2 afterwards completes 8/2 and
    // gives 4.
    EXPECT_EQ(calc->OpCalc, QStringLiteral("/"));
    type(QStringLiteral("2="));  // the division waited for a divisor
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("4"));

    // The touch keys type as the keyboard does.
    for (QPushButton* b : calc->tkCalc->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("7") || b->text() == QLatin1String("*"))
            b->click();
    // The 7 replaces the shown 4, then * stores it as the left operand; the check of BufCalc
    // further down relies on this.
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("7"));
    EXPECT_EQ(calc->OpCalc, QStringLiteral("*"));
    calc->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/calculator.png"));

    // Made anew above another window, it keeps its operand, operator and display.
    RecreateCalculatorWindow();
    ASSERT_NE(TfCalculator::Instance(), nullptr);
    // Fetched again, since the pointer from before belonged to the window that was replaced.
    calc = TfCalculator::Instance();
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(calc->BufCalc, 7);
    type(QStringLiteral("3="));
    EXPECT_EQ(calc->edCalc->text(), QStringLiteral("21"));

    // Escape closes it, and the program forgets it.
    QTest::keyClick(calc->edCalc, Qt::Key_Escape);
    // Deferred deletions normally wait for an event loop, and none runs here, so they are carried
    // out now, before Instance() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfCalculator::Instance(), nullptr);
}

// Plain arithmetic on sizes and points, so it needs no fixture, database or window.
TEST(NumPadPlace, ThePadAlwaysOpensInsideTheScreen)
{
    const QSize screen(1024, 768), pad(300, 400);
    struct Case {
        QPoint pointer;
        bool centred;
        QPoint at;
    };
    // The pad's top left corner is kept between 0 and the screen size less the pad size, here
    // 1024-300=724 and 768-400=368. So 1020 becomes 724, 760 becomes 368 and -5 becomes 0.
    // Centred, the pointer is ignored and half of each remainder is used: 362 and 184.
    const Case cases[] = {
        {{100, 50}, false, {100, 50}},
        {{1020, 760}, false, {724, 368}},  // bottom right corner: pulled back
        {{900, 10}, false, {724, 10}},
        {{-5, -5}, false, {0, 0}},
        {{1020, 760}, true, {362, 184}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrontNumPadPosition(pad, c.centred, c.pointer, screen), c.at) << c.pointer.x() << "," << c.pointer.y();
}

}  // namespace
