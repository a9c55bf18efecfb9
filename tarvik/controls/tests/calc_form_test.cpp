#include "tarvik/controls/uCALC.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

void click(TfCALC& f, const char* name)
{
    auto* b = f.findChild<QToolButton*>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

} // namespace

TEST(CalcForm, KeysAndButtonsBuildTheExpressionAndEqualsEvaluatesIt)
{
    TfCALC f;
    EXPECT_EQ(f.size(), QSize(247, 274));
    EXPECT_EQ(f.edNum->text(), QStringLiteral("0"));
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
    click(f, "btBS");
    click(f, "btBS");
    EXPECT_EQ(f.edNum->text(), QStringLiteral("2+3*4"));
    QTest::keyClick(&f, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.edNum->text(), QStringLiteral("14"));
    QTest::keyClick(&f, Qt::Key_Backspace);
    QTest::keyClick(&f, Qt::Key_Backspace);
    EXPECT_EQ(f.edNum->text(), QString());
    QTest::keyClicks(&f, QStringLiteral("1/0"));
    EXPECT_FALSE(f.calculate());
    EXPECT_EQ(f.edNum->text(), QStringLiteral("1/0")); // the display keeps a failed expression
}

TEST(CalcForm, EnterEvaluatesAndClosesWithOk)
{
    TfCALC f;
    f.edNum->setText(QStringLiteral("1/3"));
    f.show();
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.edNum->text(), QStringLiteral("0.3333"));
    TfCALC g;
    g.show();
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.result(), QDialog::Rejected);
}

TEST(CalcForm, FloatingCalculatorPlacement)
{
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
