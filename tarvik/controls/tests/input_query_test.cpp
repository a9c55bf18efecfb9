/*
 * Runs InputQueryEx against its modal dialog, in text and calculator mode, and compares
 * GetAverageCharSize for two fonts. The call returns once the dialog has closed, so a test queues
 * its reply with answer() first. The reply reads the initial text, types over it and clicks a
 * button; the test then checks the result and the value passed by reference.
 */
#include "common/util/text.h"
#include "tarvik/controls/input_query.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

void answer(const QString& typed, const char* button, QString* shown = nullptr)
{
    // Copies the arguments because the callback runs after answer() has returned. The copied shown
    // is still a pointer, so its target must live until the dialog closes.
    test::onNextModal([=](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("Edit"));
        ASSERT_NE(edit, nullptr);
        if (shown)
            *shown = edit->text();
        // A null string leaves the text alone. Without the selection, typing "new text" would add
        // to "old" instead of replacing it.
        if (!typed.isNull()) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        w->findChild<QPushButton*>(QLatin1String(button))->click();
    });
}

} // namespace

TEST(InputQueryEx, TextModeGivesTheTypedTextOnOkOnly)
{
    QString value = QStringLiteral("old");
    QString shown;
    answer(QStringLiteral("new text"), "btOk", &shown);
    EXPECT_TRUE(InputQueryEx(QStringLiteral("Caption"), QStringLiteral("Prompt"), value, 0, true));
    EXPECT_EQ(shown, QStringLiteral("old"));
    EXPECT_EQ(value, QStringLiteral("new text"));
    answer(QStringLiteral("other"), "btCancel");
    EXPECT_FALSE(InputQueryEx(QStringLiteral("Caption"), QStringLiteral("Prompt"), value, 0, true));
    EXPECT_EQ(value, QStringLiteral("new text"));
    answer(QString(300, QLatin1Char('x')), "btOk");
    EXPECT_TRUE(InputQueryEx(QStringLiteral("Caption"), QStringLiteral("Prompt"), value, 0, true));
    EXPECT_EQ(value.size(), 255);
}

TEST(InputQueryEx, CalculatorModeTakesExpressionsAndWritesTheDecimals)
{
    const QString sep = GetDecimalSeparator();
    QString value = QStringLiteral("12");
    QString shown;
    answer(QStringLiteral("1/3+2"), "btOk", &shown);
    EXPECT_TRUE(InputQueryEx(QStringLiteral("Sum"), QStringLiteral("Amount"), value, 2, false));
    EXPECT_EQ(shown, QStringLiteral("12") + sep + QStringLiteral("00"));
    EXPECT_EQ(value, QStringLiteral("2") + sep + QStringLiteral("33"));
    value = QStringLiteral("abc");
    // No answer is queued, since "abc" has to fail conversion before a dialog needs one.
    EXPECT_THROW(InputQueryEx(QStringLiteral("Sum"), QStringLiteral("Amount"), value, 2, false), ConversionError);
    // Quantities keep their six decimals: nothing is cut to the four of money.
    struct Case {
        const char* typed;
        int decimals;
        const char* expected;  // with "." for the separator
    };
    // Both ties end on an even digit: 0.125 gives 0.12 and 3.5 gives 4, so plain rounding half up
    // would fail the first.
    const Case cases[] = {{"1/3", 6, "0.333333"}, {"0.000001*3", 6, "0.000003"}, {"2.5", 6, "2.500000"},
                          {"-1/8", 6, "-0.125000"}, {"1/3", 4, "0.3333"}, {"0.125", 2, "0.12"}, {"7/2", 0, "4"}};
    for (const Case& c : cases) {
        value = QStringLiteral("0");
        answer(QString::fromLatin1(c.typed).replace(QLatin1Char('.'), sep), "btOk");
        EXPECT_TRUE(InputQueryEx(QStringLiteral("Count"), QStringLiteral("Quantity"), value, c.decimals, false));
        EXPECT_EQ(value, QString::fromLatin1(c.expected).replace(QLatin1Char('.'), sep)) << c.typed;
    }
}

TEST(InputQueryEx, AverageCharacterSizeOfTheFont)
{
    // The sizes differ threefold but the checks ask only for more than double, which leaves room
    // for rounding in the metrics.
    QFont small;
    small.setPixelSize(10);
    QFont large;
    large.setPixelSize(30);
    const QSize s = GetAverageCharSize(small);
    const QSize l = GetAverageCharSize(large);
    EXPECT_GT(s.width(), 0);
    EXPECT_GT(l.width(), 2 * s.width());
    EXPECT_GT(l.height(), 2 * s.height());
}
