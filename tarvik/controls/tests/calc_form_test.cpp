/*
 * Tests the calculator dialog, the button with a wrapping caption and the floating calculator
 * window. The dialog is driven by keys and by clicks on buttons found by name, and results are
 * read from its display. The floating window comes from a factory that is shared by the whole
 * program, so the tests that install one remove it again at their end.
 */
#include "tarvik/controls/uCALC.h"

#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/table_button.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

void click(TfCALC& f, const char* name)
{
    auto* b = f.findChild<QToolButton*>(QLatin1String(name));
    // Reports a missing button by name and leaves this helper before the null pointer is used; the
    // calling test goes on.
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

} // namespace

TEST(CalcForm, KeysAndButtonsBuildTheExpressionAndEqualsEvaluatesIt)
{
    TfCALC f;
    EXPECT_EQ(f.size(), QSize(247, 274));
    EXPECT_EQ(f.edNum->text(), QStringLiteral("0"));
    // The first key replaces the starting "0" instead of being added to it.
    QTest::keyClicks(&f, QStringLiteral("10/4"));
    EXPECT_EQ(f.edNum->text(), QStringLiteral("10/4"));
    click(f, "btIS");
    EXPECT_EQ(f.edNum->text(), QStringLiteral("2.5"));
    click(f, "btClear");
    EXPECT_EQ(f.edNum->text(), QStringLiteral("0"));
    click(f, "bt2");
    click(f, "btPlus");
    click(f, "bt3");
    click(f, "btMult");
    click(f, "bt4");
    click(f, "btComma");
    click(f, "bt5");
    // Two steps back take off the 5 and the decimal separator, leaving 2+3*4. Its result of 14
    // shows that multiplication comes first, as working from left to right would give 20.
    click(f, "btBS");
    click(f, "btBS");
    EXPECT_EQ(f.edNum->text(), QStringLiteral("2+3*4"));
    QTest::keyClick(&f, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.edNum->text(), QStringLiteral("14"));
    QTest::keyClick(&f, Qt::Key_Backspace);
    QTest::keyClick(&f, Qt::Key_Backspace);
    // Deleting the last digit leaves the display empty, while the clear button puts a "0" there.
    EXPECT_EQ(f.edNum->text(), QString());
    QTest::keyClicks(&f, QStringLiteral("1/0"));
    EXPECT_FALSE(f.calculate());
    EXPECT_EQ(f.edNum->text(), QStringLiteral("1/0")); // the display keeps a failed expression
}

TEST(CalcForm, OneDecimalSeparatorInTheDisplayAndButtonsInWords)
{
    TfCALC f;
    // Asked for at run time, so the expected texts fit whichever separator is in force.
    const QChar sep = GetDecimalSeparator();
    // Typed with both a comma and a point, which must come out as the same separator; the sum is
    // 3.75.
    QTest::keyClicks(&f, QStringLiteral("1,5+2.25"));
    EXPECT_EQ(f.edNum->text(), QStringLiteral("1") + sep + QStringLiteral("5+2") + sep + QStringLiteral("25"));
    EXPECT_EQ(f.findChild<QToolButton*>(QStringLiteral("btComma"))->text(), QString(sep));
    click(f, "btIS");
    EXPECT_EQ(f.edNum->text(), QStringLiteral("3") + sep + QStringLiteral("75"));
    click(f, "btComma");
    EXPECT_FALSE(f.edNum->text().contains(sep == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.')));
    EXPECT_EQ(f.findChild<QToolButton*>(QStringLiteral("btCancel"))->text(),
              TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgCancel")));
}

TEST(TableButton, ALongCaptionWrapsOntoSeveralLines)
{
    TTableButton b;
    b.setCaption(QStringLiteral("Table 12 by the window"));
    EXPECT_EQ(b.caption(), QStringLiteral("Table 12 by the window"));
    // With side margins of 4 the label gets 52 pixels, too few for this caption on one line.
    b.resize(60, 80);
    b.show();
    // Lets the layout give the label its width before the wrapped height is measured from it.
    QApplication::processEvents();
    auto* label = b.findChild<QLabel*>(QStringLiteral("lCaption"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());
    // More than two text lines high, so the caption takes at least three.
    EXPECT_GT(label->heightForWidth(label->width()), 2 * b.fontMetrics().height());
    // A press on the caption is a press on the button.
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, label->geometry().center());
    EXPECT_EQ(clicks, 1);
}

TEST(CalcForm, RecreatingTheFloatingCalculatorKeepsItsPlaceAndState)
{
    RecreateCalculatorWindow();  // none yet: nothing happens
    int made = 0;
    setCalculatorWindowFactory([&made] {
        ++made;
        auto* w = new QWidget;
        (new QLineEdit(w))->setObjectName(QStringLiteral("edCalc"));
        w->resize(200, 150);
        return w;
    });
    RecreateCalculatorWindow();
    // Installing a factory creates no window, and neither does recreating one that was not shown.
    EXPECT_EQ(made, 0);
    ShowCalculatorWindow(10, 20);
    ASSERT_EQ(made, 1);
    QWidget* first = nullptr;
    // ShowCalculatorWindow is not asked for the window, so it is found among the top-level ones by
    // its edit field.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->findChild<QLineEdit*>(QStringLiteral("edCalc")) && w->isVisible())
            first = w;
    ASSERT_NE(first, nullptr);
    // Moved away from the place given to ShowCalculatorWindow, so a window put back there would be
    // noticed.
    first->move(33, 44);
    // A sum left half done, 12.5 + with 7 in the display, which the new window has to take over.
    first->setProperty("BufCalc", 12.5);
    first->setProperty("OpCalc", QStringLiteral("+"));
    first->setProperty("DoCalc", true);
    first->findChild<QLineEdit*>(QStringLiteral("edCalc"))->setText(QStringLiteral("7"));
    // Read back rather than assumed, as the window system may adjust a move.
    const QPoint place = first->pos();
    QPointer<QWidget> old(first);
    RecreateCalculatorWindow();
    EXPECT_EQ(made, 2);
    // The pointer clears itself when the window is deleted, so the old one must be gone by the
    // time the call returns.
    EXPECT_TRUE(old.isNull());
    QWidget* second = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->findChild<QLineEdit*>(QStringLiteral("edCalc")) && w->isVisible())
            second = w;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pos(), place);
    EXPECT_EQ(second->property("BufCalc").toDouble(), 12.5);
    EXPECT_EQ(second->property("OpCalc").toString(), QStringLiteral("+"));
    EXPECT_TRUE(second->property("DoCalc").toBool());
    EXPECT_EQ(second->findChild<QLineEdit*>(QStringLiteral("edCalc"))->text(), QStringLiteral("7"));
    // The factory made it without a parent, so the test deletes it.
    delete second;
    setCalculatorWindowFactory({});
}

// The calculator called from a modal window (the senior cashier's) takes input: it can be
// made the active window while that one runs, and it goes when that window is gone.
TEST(CalcForm, TheCalculatorOfAModalWindowTakesInputAndGoesWithIt)
{
    QPointer<QWidget> calc;
    setCalculatorWindowFactory([&calc] {
        auto* w = new QWidget(nullptr, Qt::Dialog);
        (new QLineEdit(w))->setObjectName(QStringLiteral("edCalc"));
        w->resize(200, 150);
        calc = w;
        return w;
    });
    bool active = false;
    {
        QDialog modal;
        // exec() does not return while the dialog is open, so the calculator is shown from a timer
        // that fires inside its event loop.
        QTimer::singleShot(0, &modal, [&] {
            ShowCalculatorWindow(10, 20);
            if (calc) {
                calc->activateWindow();
                active = QTest::qWaitForWindowActive(calc.data(), 3000);
            }
            // Runs whether or not the calculator became active, so exec() returns in both cases.
            modal.reject();
        });
        modal.exec();
        // reject() closes the dialog without destroying it, so the calculator must still exist
        // here. It goes when the dialog is destroyed at the end of the block.
        ASSERT_FALSE(calc.isNull());
        EXPECT_TRUE(active) << "the calculator is blocked by the window that called it";
    }
    EXPECT_TRUE(calc.isNull());
    setCalculatorWindowFactory({});
}

TEST(CalcForm, EnterEvaluatesAndClosesWithOk)
{
    TfCALC f;
    f.edNum->setText(QStringLiteral("1/3"));
    f.show();
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The result is shown with four decimals.
    EXPECT_EQ(f.edNum->text(), QStringLiteral("0.3333"));
    TfCALC g;
    g.show();
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.result(), QDialog::Rejected);
}

TEST(CalcForm, FloatingCalculatorPlacement)
{
    // Negative coordinates count from the right and bottom edges: 1920 - 300 - 10 = 1610 and 1080
    // - 400 - 10 = 670. The next case shows positive ones used as they are.
    EXPECT_EQ(CalculatorWindowPosition(-10, -10, QRect(0, 0, 1920, 1080), QSize(300, 400)), QPoint(1610, 670));
    EXPECT_EQ(CalculatorWindowPosition(15, 20, QRect(0, 0, 1920, 1080), QSize(300, 400)), QPoint(15, 20));
    int made = 0;
    setCalculatorWindowFactory([&made] {
        ++made;
        auto* w = new QWidget;
        w->resize(300, 400);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    ShowCalculatorWindow(-10, -10);
    ShowCalculatorWindow(5, 5); // already there: only brought up
    EXPECT_EQ(made, 1);
    setCalculatorWindowFactory(nullptr);
}
