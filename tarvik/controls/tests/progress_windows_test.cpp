/*
 * Checks the layout of two progress windows in each of their display modes. A mode is switched on
 * a live window, pending events are processed so that the new layout takes effect, and then sizes,
 * visibility and label widths are measured. Pictures of some states are saved along the way.
 */
#include "tarvik/controls/progress_windows.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;

namespace {

// Creates the folder when needed, so a test can call this without any preparation.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name);
}

// Every visible child lies inside the window: nothing is cut off at its bottom.
bool visibleChildrenInside(QWidget* w)
{
    // Only direct children are compared, because a child's geometry is given in its parent's
    // coordinates. isVisibleTo skips the parts that the current mode hides, which may lie outside
    // a shrunken window.
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(w) && !w->rect().contains(c->geometry()))
            return false;
    return true;
}

TEST(ProgressForm, ShowsTwoGaugesInPercentOrOneGaugeOrOnlyTheMarquee)
{
    TfProgress f;
    f.lFirstProgress->setText(QStringLiteral("Товари"));
    f.lSecondProgress->setText(QStringLiteral("Ціни"));
    // 50 of 200 must read as 25%, which shows that the text is a share and not the raw value. The
    // second gauge keeps its default range, where 80 reads as 80%.
    f.gFirstProgress->setMaximum(200);
    f.gFirstProgress->setValue(50);
    f.gSecondProgress->setValue(80);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.size(), QSize(543, 108));
    EXPECT_EQ(f.gFirstProgress->text(), QStringLiteral("25%"));
    EXPECT_EQ(f.gSecondProgress->text(), QStringLiteral("80%"));
    EXPECT_TRUE(f.gSecondProgress->isVisible());
    EXPECT_FALSE(f.ProgressBar->isVisible());
    EXPECT_FALSE(f.lMain->isVisible());
    EXPECT_TRUE(visibleChildrenInside(&f));
    // A label keeps clear of the gauge's percentage in the middle.
    EXPECT_LT(f.lFirstProgress->geometry().right(), f.gFirstProgress->geometry().center().x() - 20);
    EXPECT_GE(f.lFirstProgress->width(), f.lFirstProgress->sizeHint().width());
    shot(&f, QStringLiteral("progress_two_gauges.png"));

    f.ShowFirstGauge();
    QApplication::processEvents();
    // One gauge row fewer makes the window 24 pixels lower than the 108 above.
    EXPECT_EQ(f.height(), 84);
    EXPECT_TRUE(f.gFirstProgress->isVisible());
    EXPECT_TRUE(f.lFirstProgress->isVisible());
    EXPECT_FALSE(f.gSecondProgress->isVisible());
    EXPECT_FALSE(f.lSecondProgress->isVisible());
    EXPECT_FALSE(f.ProgressBar->isVisible());
    EXPECT_TRUE(visibleChildrenInside(&f));

    f.lMain->setText(QStringLiteral("Зачекайте, будь ласка"));
    f.ShowOnlyPrBar();
    QApplication::processEvents();
    EXPECT_EQ(f.height(), 84);
    EXPECT_TRUE(f.ProgressBar->isVisible());
    EXPECT_EQ(f.ProgressBar->maximum(), 0); // a marquee: no end
    EXPECT_TRUE(f.lMain->isVisible());
    EXPECT_FALSE(f.gFirstProgress->isVisible());
    EXPECT_FALSE(f.gSecondProgress->isVisible());
    EXPECT_TRUE(visibleChildrenInside(&f));
    EXPECT_GE(f.lMain->width(), f.lMain->sizeHint().width());
    shot(&f, QStringLiteral("progress_marquee.png"));
}

TEST(WaitWindow, TheCaptionDecidesTheLabelAndTheHeightAndTheWindowCentresOnTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(100, 80, 900, 600);
    main.show();
    // The caller owns the window that ShowProgress returns, hence the unique_ptr.
    const std::unique_ptr<TfWaitOperation> w(TfWaitOperation::ShowProgress(QStringLiteral("Оплата карткою...")));
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    // Two pixels are allowed for rounding when the centres of odd and even sizes are compared.
    EXPECT_LE((w->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
    shot(w.get(), QStringLiteral("wait_operation.png"));
    struct Case {
        const char* caption;
        bool labelShown;
        int barTop;
        int height;
    };
    // The window starts with a caption, so the first row already tests taking the label away. With
    // a label the bar stands 20 pixels lower (27 against 7) and the window is 23 pixels higher (70
    // against 47). The last row goes back, so the sizes must not drift after repeated switches.
    const Case cases[] = {
        {"", false, 7, 47},
        {"", false, 7, 47}, // the same caption again changes nothing
        {"Зв'язок з терміналом", true, 27, 70},
        {"Зв'язок з терміналом", true, 27, 70},
        {"", false, 7, 47},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        w->SetProgressCaption(caption);
        QApplication::processEvents();
        // Names the caption in a failure message, since the rows share the same checks.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(w->lProgress->isVisible(), c.labelShown);
        EXPECT_EQ(w->pbProgress->y(), c.barTop);
        EXPECT_EQ(w->height(), c.height);
        EXPECT_TRUE(visibleChildrenInside(w.get()));
        if (c.labelShown) {
            EXPECT_EQ(w->lProgress->text(), caption);
            EXPECT_GE(w->lProgress->width(), w->lProgress->sizeHint().width());
        }
    }
    EXPECT_EQ(w->pbProgress->maximum(), 0);
}

// Covers the empty caption at creation, where the earlier test only reaches it by a later change.
TEST(WaitWindow, ANewWindowWithoutACaptionIsTheBarAlone)
{
    const std::unique_ptr<TfWaitOperation> w(TfWaitOperation::ShowProgress(QString()));
    EXPECT_FALSE(w->lProgress->isVisible());
    EXPECT_EQ(w->height(), 47);
}

} // namespace
