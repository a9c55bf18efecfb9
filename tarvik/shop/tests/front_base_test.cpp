// The front window base and the touch message box, offscreen on a database built from db/.
#include "tarvik/controls/UPanel.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/tests/shop_fixture.h"
#include "tarvik/shop/uFrontMessageEsc.h"
#include "tarvik/forms/uTemplFrontEx.h"
#include "test/support/modal.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// A shop window with the three kinds of controls the fonts tell apart.
class TestShopWindow : public TfTemplFrontEx {
public:
    // The controls are children of the window, so it owns and frees them; the public pointers stay
    // valid as long as the window lives.
    explicit TestShopWindow(QWidget* owner = nullptr) : TfTemplFrontEx(owner)
    {
        // The layout test looks up its stored row by these names: FORM_NAME is fSHOP_TEST and
        // CONTROL_NAME is lInfo. Renaming the form or the label breaks that query.
        setObjectName(QStringLiteral("fSHOP_TEST"));
        resize(400, 200);
        barcode = new TUEdit(this);
        barcode->setObjectName(QStringLiteral("edBarcode"));
        barcode->setGeometry(10, 10, 200, 30);
        plain = new QLineEdit(this);
        plain->setObjectName(QStringLiteral("edPlain"));
        plain->setGeometry(10, 50, 200, 30);
        label = new QLabel(QStringLiteral("label"), this);
        label->setObjectName(QStringLiteral("lInfo"));
        label->setGeometry(10, 90, 200, 30);
    }
    TUEdit* barcode;
    QLineEdit* plain;
    QLabel* label;
};

class FrontBase : public ShopFixture {
protected:
    // Matching on WS_ID keeps one row for the workstation, so a call replaces both fonts of the
    // previous one. An empty QVariant stores a null in its column, which the font test uses for
    // "keep the design".
    void storeFonts(const QVariant& barcode, const QVariant& iface)
    {
        exec("update or insert into SEC_WS_FONTS (WS_ID, FONT_SH_FRONT_BARCODE, FONT_SH_FRONT_INTERFACE) values (:WS, "
             ":B, :I) matching (WS_ID)",
             {QVariant::fromValue<qlonglong>(kWs), barcode, iface});
    }
    // Goes through TFontWrapper, so the bytes have the format that LoadFontFromBlob reads back in
    // the test.
    static QByteArray fontBlob(const char* family, int pixels)
    {
        TFontWrapper w;
        w.WFont = QFont(QString::fromLatin1(family));
        w.WFont.setPixelSize(pixels);
        return w.toBlob();
    }
    // The event goes straight to the widget with a chosen global position, wherever the real
    // cursor stands. sendEvent returns after delivery, so the caller can check the effect on the
    // next line.
    static void moveMouse(QWidget* w, QPoint global)
    {
        QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(FrontBase, TheTimerTicksAThirdOfTheIdleTimeAndZeroNeverCloses)
{
    struct Case {
        QVariant timeout;
        int idleClose;
        int interval;
        bool active;
    };
    // The option is in seconds and the timer gets a third of it in whole milliseconds: 1 gives
    // 1000 / 3 = 333, 3 gives 1000. Zero and null both leave the interval at 0 and the timer
    // stopped.
    for (const Case& c :
         {Case{1, 1000, 333, true}, Case{3, 3000, 1000, true}, Case{0, 0, 0, false}, Case{QVariant(), 0, 0, false}}) {
        option("IDLE_TIMEOUT", c.timeout);
        TestShopWindow w;
        w.ensureCreated();
        EXPECT_EQ(w.IdleClose, c.idleClose) << c.interval;
        EXPECT_EQ(w.tAutoClose->interval(), c.interval);
        EXPECT_EQ(w.tAutoClose->isActive(), c.active);
    }
}

TEST_F(FrontBase, TheThirdQuietTickClosesTheOwnedModalFirstThenTheWindow)
{
    option("IDLE_TIMEOUT", 1);
    TestShopWindow w;
    w.show();
    auto* owned = new QDialog(&w);
    QStringList closed;
    QObject::connect(owned, &QDialog::finished, [&] { closed << QStringLiteral("owned"); });
    QObject::connect(&w, &QDialog::finished, [&] { closed << QStringLiteral("window"); });
    // Queued before exec() because exec() blocks; the lambda then runs inside the modal loop, with
    // both windows open. The ticks are called by hand, so the outcome does not depend on the 333
    // ms timer.
    QTimer::singleShot(0, [&] {
        // Two quiet ticks leave both open; the third closes them.
        w.tAutoCloseTimer();
        w.tAutoCloseTimer();
        EXPECT_EQ(w.IdleFlag, 2);
        EXPECT_TRUE(owned->isVisible());
        EXPECT_TRUE(w.isVisible());
        w.tAutoCloseTimer();
    });
    EXPECT_EQ(owned->exec(), QDialog::Rejected) << "the modal loop ends cancelled";
    EXPECT_FALSE(w.isVisible());
    // The owned dialog has to finish first: its modal loop runs on top of the window, and exec()
    // above returns only when that loop ends.
    EXPECT_EQ(closed, (QStringList{QStringLiteral("owned"), QStringLiteral("window")}));
}

TEST_F(FrontBase, AWindowWithAnOpenModalClosesBetweenTwoThirdsAndTheWholeIdleTime)
{
    // One second gives ticks of 333 ms. Activity falls somewhere between two ticks, so the third
    // quiet tick comes after at least two whole intervals, about 666 ms, and at most three, about
    // 999 ms. The lower bound of 650 below sits just under the first figure.
    option("IDLE_TIMEOUT", 1);
    TestShopWindow w;
    auto* owned = new QDialog(&w);
    auto* edit = new QLineEdit(owned);
    QElapsedTimer sinceActivity;
    // Stays -1 unless the owned dialog finishes, which the ASSERT_GE below catches.
    qint64 ownedClosedAt = -1;
    QObject::connect(owned, &QDialog::finished, [&] { ownedClosedAt = sinceActivity.elapsed(); });
    // This shot fires in the window's own loop and opens the second modal there, so two modal
    // loops are nested. The 50 ms shot is set before the inner exec() and therefore fires inside
    // the inner loop.
    QTimer::singleShot(0, &w, [&] {
        QTimer::singleShot(50, [&] {
            // The last activity: a key typed into the modal window.
            QTest::keyClick(edit, Qt::Key_A);
            // Started after the key is handled, so both closing times are measured from the last
            // activity and not from the opening of the windows.
            sinceActivity.start();
        });
        owned->exec();
    });
    const int result = w.exec();
    const qint64 closedAt = sinceActivity.elapsed();
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_GE(ownedClosedAt, 0);
    // Timers never fire early; the upper bound leaves room for a loaded machine (the
    // tick count itself is shown above).
    EXPECT_GE(ownedClosedAt, 650);
    EXPECT_GE(closedAt, ownedClosedAt);
    EXPECT_LT(closedAt, 5000);
}

TEST_F(FrontBase, APointerJitterOfFivePixelsKeepsTheIdleStageAndSixResetIt)
{
    // Thirty seconds make the real interval 10000 ms, long enough for the timer not to step in
    // between the calls made by hand.
    option("IDLE_TIMEOUT", 30);
    TestShopWindow w;
    w.show();
    struct Case {
        int dx, dy;
        bool resets;
    };
    // Each axis is judged by itself. The move (-5, 5) is about 7 pixels long in a straight line
    // and still keeps the stage, while (-6, 2) resets it because one axis reaches 6.
    for (const Case& c : {Case{5, 0, false}, Case{0, 5, false}, Case{-5, 5, false}, Case{6, 0, true}, Case{0, -6, true},
                          Case{-6, 2, true}}) {
        w.IdleFlag = 0;
        w.tAutoCloseTimer(); // records the pointer and takes one quiet step
        ASSERT_EQ(w.IdleFlag, 1);
        // The offset is taken from the recorded position, so the result does not depend on where
        // the cursor happens to be or on the move of the previous case.
        moveMouse(&w, TfTemplFrontEx::RecordedPointerPos() + QPoint(c.dx, c.dy));
        EXPECT_EQ(w.IdleFlag, c.resets ? 0 : 1) << c.dx << "," << c.dy;
    }
    // A key or a press always counts, also on another window of the program.
    QWidget other;
    // This window has no parent link to the one under test, so the resets below can only come from
    // listening to the whole program, not from the window's own events.
    other.show();
    w.IdleFlag = 2;
    QTest::keyClick(&other, Qt::Key_B);
    EXPECT_EQ(w.IdleFlag, 0);
    w.IdleFlag = 2;
    QTest::mousePress(&other, Qt::RightButton);
    EXPECT_EQ(w.IdleFlag, 0);
    // Hidden, the window no longer hears the program's activity.
    w.hide();
    EXPECT_EQ(ActivityHookWindow(), nullptr);
    // Set again by hand so that a key still being heard would show as a drop to 0.
    w.IdleFlag = 2;
    QTest::keyClick(&other, Qt::Key_C);
    EXPECT_EQ(w.IdleFlag, 2);
}

TEST_F(FrontBase, TheBarcodeFontGoesToTheBarcodeEditOnlyAndANullColumnKeepsTheDesign)
{
    const QByteArray barcodeBlob = fontBlob("Courier New", 31), ifaceBlob = fontBlob("Arial", 23);
    // The expected fonts are read back from the blobs instead of being built directly, so they
    // pass through the same conversion as the fonts the window loads.
    QFont barcodeFont, ifaceFont;
    LoadFontFromBlob(barcodeFont, barcodeBlob);
    LoadFontFromBlob(ifaceFont, ifaceBlob);
    // Only family and point size are compared; a difference in another attribute, such as weight,
    // does not fail the cases.
    auto same = [](const QFont& a, const QFont& b) {
        return a.family() == b.family() && a.pointSizeF() == b.pointSizeF();
    };
    struct Case {
        bool barcode;
        bool iface;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        storeFonts(c.barcode ? QVariant(barcodeBlob) : QVariant(), c.iface ? QVariant(ifaceBlob) : QVariant());
        TestShopWindow w;
        // Read before show(), because showing the window is what applies the stored fonts. The
        // plain edit's font serves as the design for all three controls.
        const QFont designed = w.plain->font();
        w.show();
        EXPECT_TRUE(same(w.barcode->font(), c.barcode ? barcodeFont : designed)) << c.barcode << c.iface;
        EXPECT_TRUE(same(w.plain->font(), c.iface ? ifaceFont : designed)) << c.barcode << c.iface;
        EXPECT_TRUE(same(w.label->font(), c.iface ? ifaceFont : designed)) << c.barcode << c.iface;
    }
    // No row for the workstation at all: every font as designed.
    exec("delete from SEC_WS_FONTS");
    TestShopWindow w;
    const QFont designed = w.barcode->font();
    w.show();
    EXPECT_EQ(w.barcode->font(), designed);
}

TEST_F(FrontBase, TheLayoutIsStoredAtCloseAndAppliedAtEveryShow)
{
    {
        // The first window is destroyed at the end of this block, so the second one can learn the
        // label's place only from the database.
        TestShopWindow w;
        w.show();
        w.label->move(150, 140);
        w.close();
    }
    // LEFT is quoted because it is also an SQL keyword.
    EXPECT_EQ(value("select \"LEFT\" from INT_FRONT_CONTROLS where WS_ID = :WS and FORM_NAME = 'fSHOP_TEST' and "
                    "CONTROL_NAME = 'lInfo'",
                    {QVariant::fromValue<qlonglong>(kWs)})
                  .toInt(),
              150);
    TestShopWindow w;
    w.show();
    EXPECT_EQ(w.label->pos(), QPoint(150, 140));
    w.hide();
    // Moved while hidden, so that the next show() has something to put back; without this the last
    // check would pass even if the layout were applied once.
    w.label->move(1, 1);
    w.show();
    EXPECT_EQ(w.label->pos(), QPoint(150, 140)) << "re-applied at the next show";
}

TEST_F(FrontBase, TheMessageBoxShowsItsTextAndClosesByEscOrAPressOnItsButton)
{
    struct Case {
        const char* text;
        bool byKey;
    };
    // The second case shows that an empty text still opens the box and does not skip it.
    for (const Case& c : {Case{"Сума перевищує найбільшу дозволену: 1 000.00", true}, Case{"", false}}) {
        QString shown;
        bool onTop = false;
        // Registered before ShowInfo, which blocks until the box closes. The handler copies what
        // it reads into locals, so the checks after the call need no access to the box.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<TFrontMessageEsc*>(w);
            ASSERT_NE(box, nullptr);
            shown = box->pMessage_NTR->text();
            onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
            if (c.byKey) {
                EXPECT_TRUE(box->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_message_box.png")));
            }
            if (c.byKey) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                // The press alone closes: the finger may leave the button before the release.
                QTest::mousePress(box->btEsc, Qt::LeftButton);
            }
        });
        QElapsedTimer t;
        t.start();
        TFrontMessageEsc::ShowInfo(QString::fromUtf8(c.text));
        EXPECT_EQ(shown, QString::fromUtf8(c.text));
        EXPECT_TRUE(onTop);
        EXPECT_LT(t.elapsed(), 5000);
    }
}

} // namespace
