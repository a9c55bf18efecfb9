// The goods indication run: its messages to the front window and its end.
#include "common/logging/event_viewer.h"
#include "common/logging/tests/viewer_server.h"
#include "tarvik/shop/indicate_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <stdexcept>
#include <sys/stat.h>

using namespace tarvik;

namespace {

using Messages = QList<QPair<std::intptr_t, std::intptr_t>>;

// A front window with its indication flag and the messages it received.
struct Front {
    QWidget window;
    // Declared after the window it points to: members are built in order and destroyed in reverse,
    // so the flag goes before its window.
    TIndicationFlag flag{&window, kIndicateMessageID};
    Messages received;
    Front()
    {
        QObject::connect(&flag, &TIndicationFlag::messageReceived, [this](std::intptr_t w, std::intptr_t l) {
            received.append({w, l});
        });
    }
    // Waiting has to run the event loop, because the clearing message is posted to the window and
    // lowers the flag only when it is delivered. A plain sleep here would never see the end.
    bool waitForEnd(int ms = 30000)
    {
        return QTest::qWaitFor([this] { return !flag.Indicating; }, ms);
    }
};

TEST(IndicateThread, ARunTellsTheViewerAndEndsWithOneClearingMessage)
{
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    // Set before the socket path is asked for, so the server and the run work with the same
    // private directory.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QByteArray seen;
    {
        test::ViewerServer viewer(eventViewerSocketPath());
        Front front;
        // An empty list leaves no goods to report on, so the run's one message is the clearing {0,
        // 0}.
        QList<TIndicateGood*> goods;
        ASSERT_TRUE(front.flag.Start(&goods));
        EXPECT_TRUE(front.flag.Indicating);
        EXPECT_FALSE(front.flag.Start(&goods)) << "a run going on starts no second one";
        ASSERT_TRUE(front.waitForEnd());
        EXPECT_EQ(front.received, (Messages{{0, 0}}));
        viewer.wait();
        seen = viewer.received;
    }
    qunsetenv("XDG_RUNTIME_DIR");
    const QString text = QStringLiteral("Thread: init");
    // The viewer gets the text as raw UTF-16 and a two-byte terminator: 12 characters make 24
    // bytes, 26 in all.
    EXPECT_EQ(seen, QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + QByteArray(2, '\0'));
}

TEST(IndicateThread, AFailingViewerCallPostsFourThenTheClearingMessage)
{
    Front front;
    // The exception is caught within the run and becomes message 4. The clearing message still
    // follows, so a failed run does not leave Indicating set and a new one can start.
    ASSERT_TRUE(front.flag.Start(nullptr, [](const QString&) { throw std::runtime_error("viewer gone"); }));
    ASSERT_TRUE(front.waitForEnd());
    EXPECT_EQ(front.received, (Messages{{4, 0}, {0, 0}}));
    EXPECT_FALSE(front.flag.Indicating);
}

TEST(IndicateThread, OnlyAZeroFirstParameterSetsTheFlag)
{
    Front front;
    struct Case {
        std::intptr_t w, l;
        bool before, after;
    };
    // With a first parameter of 0 the flag becomes true for a second parameter of exactly 1; 2
    // clears it just as 0 does. With 4 the flag keeps its value either way.
    for (const Case& c : {Case{0, 1, false, true}, Case{0, 0, true, false}, Case{4, 1, false, false},
                          Case{4, 0, true, true}, Case{0, 2, true, false}}) {
        front.flag.Indicating = c.before;
        PostFrontMessage(FrontWindowHandle(&front.window), kIndicateMessageID, c.w, c.l);
        // Delivers the posted message at once, so the flag can be checked without waiting.
        QCoreApplication::sendPostedEvents(&front.window);
        EXPECT_EQ(front.flag.Indicating, c.after) << c.w << "," << c.l;
    }
    // Another message number is not the indication's.
    front.flag.Indicating = true;
    PostFrontMessage(FrontWindowHandle(&front.window), kIndicateMessageID + 1, 0, 0);
    QCoreApplication::sendPostedEvents(&front.window);
    EXPECT_TRUE(front.flag.Indicating);
}

TEST(IndicateThread, AClosedWindowLetsTheRunEndWithinAHundredMilliseconds)
{
    // Atomic because the test's thread writes it while the run's thread polls it.
    std::atomic<bool> release{false};
    QPointer<TIndicateThread> thread;
    {
        auto* window = new QWidget;
        window->show();
        auto* flag = new TIndicationFlag(window, kIndicateMessageID);
        // A slow viewer: the window is gone before the run posts anything.
        thread = flag->Start(nullptr, [&](const QString&) {
            while (!release)
                QThread::msleep(1);
        });
        ASSERT_FALSE(thread.isNull());
        window->close();
        delete window;
    }
    release = true;
    QDeadlineTimer deadline(100);
    // Sleeps without processing events, so the run has to finish without any help from this
    // thread's event loop.
    while (!thread.isNull() && !thread->isFinished() && !deadline.hasExpired())
        QThread::msleep(1);
    EXPECT_TRUE(thread.isNull() || thread->isFinished());
    // It frees itself once finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); }, 5000));
}

} // namespace
