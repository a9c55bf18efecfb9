// Where the tray notices stand offscreen: each whole window, its frame included, inside
// the screen's work area at its bottom right, the notices stacked without overlapping.
#include "tarvik/controls/tray_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace tarvik;

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every open notice has slid to its place.
bool settled()
{
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        if (m->y() != m->targetTop())
            return false;
    return true;
}

void expectInsideAndApart(const char* when)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    const QList<TfTrayMessage*> open = TfTrayMessage::Shown();
    for (int i = 0; i < open.size(); ++i) {
        const QRect frame = open[i]->frameGeometry();
        // A frame the window system reports, else the test would not see the fault.
        EXPECT_GT(frame.height(), open[i]->height()) << when;
        EXPECT_TRUE(area.contains(frame)) << when << ": notice " << i << " at " << qPrintable(describe(frame))
                                          << " outside " << qPrintable(describe(area));
        if (i == 0)
            EXPECT_GE(frame.bottom(), area.bottom() - 4) << when << ": the first notice stands off the bottom";
        else
            EXPECT_LT(frame.bottom(), open[i - 1]->frameGeometry().top())
                << when << ": notice " << i << " overlaps the one below it";
    }
}

TEST(TrayMessage, EveryNoticeWithItsFrameLiesInsideTheWorkAreaStackedAndRestacked)
{
    ShowTrayMessage(nullptr, QStringLiteral("Бронювання"), QStringLiteral("Бронювання буде анульовано"), -1,
                    QStringLiteral("CanceledRooms"), 4, 0);
    ShowTrayMessage(nullptr, QStringLiteral("Кімнати"), QStringLiteral("101\n102\n103"), -1,
                    QStringLiteral("Checkboard"), 2, 0);
    ShowTrayMessage(nullptr, QStringLiteral("Повідомлення"), QString(40, QChar(u'ш')) + QStringLiteral(" кінець"), -1,
                    QStringLiteral("1jormessages"), 3, 0);
    ASSERT_TRUE(QTest::qWaitFor(settled, 3000));
    ASSERT_EQ(TfTrayMessage::Shown().size(), 3);
    expectInsideAndApart("shown");
    TfTrayMessage::Shown().front()->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/tray_message.png"));
    // The bottom one closed: the others move down to the edge, still whole on the screen.
    TfTrayMessage::Shown().front()->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return TfTrayMessage::Shown().size() == 2 && settled(); }, 3000));
    QTest::qWait(500);
    expectInsideAndApart("restacked");
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        delete m;
}

} // namespace
