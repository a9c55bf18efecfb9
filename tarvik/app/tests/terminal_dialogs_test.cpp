// The wait window the terminal operations show through the main window's dialogs.
#include "tarvik/app/device_dialogs.h"
#include "tarvik/devices/terminals/terminal_support.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

using namespace tarvik::terminals;

// Installs the dialogs as the terminal operator, then takes one wait window through waitBegin,
// waitCaption and waitEnd, looking for it among the visible top-level widgets. The operator is
// reset to null before and after, so that no other test inherits it.
TEST(TerminalDialogs, TheWaitWindowShowsAndChangesItsCaptionAndCloses)
{
    setTerminalOperator(nullptr);
    installTerminalDialogs();
    TerminalOperator& op = terminalOperator();
    op.waitBegin(QStringLiteral("З'єднання з терміналом..."));
    QApplication::processEvents();
    QDialog* wait = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            wait = d;
    ASSERT_NE(wait, nullptr);
    op.waitCaption(QStringLiteral("Оплата карткою..."));
    QLabel* label = wait->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Оплата карткою..."));
    EXPECT_GE(label->width(), label->sizeHint().width());
    wait->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/terminal_wait.png"));
    // The pointer turns null if the window is deleted, and the posted deferred deletions are run
    // by hand below, so a window either destroyed or just hidden passes.
    const QPointer<QDialog> guard(wait);
    op.waitEnd();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    setTerminalOperator(nullptr);
}
