// The order screen as the demo hall's waiter meets it on a 1280 x 1024 screen: every button
// lies inside the screen and shows its caption whole, also when every command is offered;
// the window is opened the way the program opens it after the login.
#include "tarvik/core/fire_data.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "test/support/modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// One screen of 1280 x 1024 for this program: set before the test main makes the application.
const bool kScreen1280 = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVIK_SCREEN_1280, 1);
    return true;
}();

class OrderScreenSize : public DemoHallFixture {
protected:
    void LoadStartUp() override
    {
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("rights.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        FireData().Init(ini);
    }
    void TearDown() override
    {
        FreeOrderScreen();
        setScreenWindow(TScreen::Front, {});
        DemoHallFixture::TearDown();
    }

    // The buttons the screen shows, each with what is wrong with it (empty when nothing).
    static QStringList misplaced(TfFRONT* screen)
    {
        QStringList faults;
        // Inside the window and inside the display, whichever is smaller.
        const QRect window =
            screen->rect().intersected(QRect(QPoint(0, 0), screen->screen()->availableGeometry().size()));
        for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(screen))
                continue;
            const QRect at(b->mapTo(screen, QPoint(0, 0)), b->size());
            const QString name = b->objectName().isEmpty() ? b->text() : b->objectName();
            if (!window.contains(at))
                faults << QStringLiteral("%1 at %2,%3 %4x%5 is outside")
                              .arg(name)
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height());
            // The command buttons keep the width their captions need.
            auto* push = qobject_cast<QPushButton*>(b);
            if (push && b->objectName().startsWith(QLatin1String("bb")) && b->width() < b->sizeHint().width())
                faults << QStringLiteral("%1 is %2 wide for a caption of %3")
                              .arg(name)
                              .arg(b->width())
                              .arg(b->sizeHint().width());
        }
        return faults;
    }
};

TEST_F(OrderScreenSize, OnA1280By1024ScreenEveryButtonLiesInsideAndShowsItsCaption)
{
    const QScreen* display = QGuiApplication::primaryScreen();
    ASSERT_EQ(display->geometry(), QRect(0, 0, 1280, 1024));
    InstallOrderScreen();
    ASSERT_TRUE(screenWindow(TScreen::Front));
    bool seen = false;
    onNextModal([&](QWidget* w) {
        auto* screen = qobject_cast<TfFRONT*>(w);
        ASSERT_NE(screen, nullptr) << "the order screen";
        seen = true;
        QApplication::processEvents();
        EXPECT_TRUE(screen->isMaximized());
        EXPECT_EQ(screen->size(), display->availableGeometry().size()) << "the screen fills the display and no more";
        EXPECT_TRUE(screen->btPay->isVisible()) << "the demo waiter may take payment";
        QStringList faults = misplaced(screen);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/order_screen_1280.png")));

        // A workstation that offers every command: the rows wrap and still fit.
        int offered = 0;
        for (QPushButton* b : screen->findChildren<QPushButton*>())
            if (b->objectName().startsWith(QLatin1String("bb")))
                if (QAction* a = screen->findChild<QAction*>(b->objectName().mid(2))) {
                    a->setVisible(true);
                    a->setEnabled(true);
                    ++offered;
                }
        QApplication::processEvents();
        EXPECT_GE(offered, 20);
        faults = misplaced(screen);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/order_screen_1280_all_commands.png")));

        // The default layout's size: the same holds at 1024 x 768.
        screen->setWindowState(Qt::WindowNoState);
        screen->resize(1024, 768);
        QApplication::processEvents();
        EXPECT_EQ(screen->size(), QSize(1024, 768)) << "the screen can be as small as its default layout";
        faults = misplaced(screen);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/order_screen_1024_all_commands.png")));
        screen->reject();
    });
    screenWindow(TScreen::Front)(nullptr);
    EXPECT_TRUE(seen);
}

} // namespace
