/*
 * Runs the shared progress window through its life: show, step, restart, hide. The free functions
 * act on one current window, which ProgressSteps returns, or null when none is shown.
 */
#include "tarvik/controls/progress_steps.h"

#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvik;

TEST(ProgressSteps, GaugesStandOneBelowTheOtherAndRestartWithNewMaxima)
{
    ShowProgressSteps({10, 20});
    TProgress* p = ProgressSteps();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->form()->isVisible());
    EXPECT_EQ(p->gauge(0)->geometry().top(), 30);
    // The first gauge ends at 30 + 60 = 90 and a gap of 15 follows, giving 105. The second ends at
    // 165, and a margin of 30 makes the form 195 high.
    EXPECT_EQ(p->gauge(1)->geometry().top(), 105);
    EXPECT_EQ(p->gauge(1)->height(), 60);
    EXPECT_EQ(p->gauge(0)->x(), 30);
    EXPECT_EQ(p->gauge(0)->width(), p->form()->width() - 60);
    EXPECT_EQ(p->form()->height(), 195);
    StepProgress(1, 5);
    if (qEnvironmentVariableIsSet("TARVIK_SHOT_DIR"))
        p->form()->grab().save(qEnvironmentVariable("TARVIK_SHOT_DIR") + QStringLiteral("/progress_steps.png"));
    StepProgress(1, 50); // never beyond its end
    EXPECT_EQ(p->gauge(1)->value(), 20);
    // A second call restarts the gauges of the window shown.
    ShowProgressSteps({3, 4});
    EXPECT_EQ(ProgressSteps(), p);
    EXPECT_EQ(p->gauge(0)->maximum(), 3);
    EXPECT_EQ(p->gauge(1)->value(), 0);
    EXPECT_THROW(StepProgress(2, 1), std::out_of_range);
    HideProgressSteps();
    EXPECT_EQ(ProgressSteps(), nullptr);
    StepProgress(0, 1); // nothing shown: nothing to do
    HideProgressSteps();
}
