#include "tarvik/core/window_services.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uENTER_CODE.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class EnterCode : public FrontFixture {
protected:
    void scanner(int com, int length, int model = 0, int rowId = 1)
    {
        exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, COM_PORT_NUM, SCAN_CODE_LENGTH, "
             "HARDWARE_TYPE_ID) values (:ID, :WS, 1, 0, :COM, :LEN, :MODEL)",
             {rowId, id(kWs), com, length, model});
    }
};

} // namespace

TEST_F(EnterCode, ACodeFromTheReaderClosesTheWindowThroughTheProgramsCodeEntry)
{
    SerialDevice dev;
    PortMap map;
    map.map(6, dev.devicePath());
    scanner(6, 6);
    InstallCodeEntryWindow();
    QTimer::singleShot(300, [&dev] { dev.send("770011"); });
    // No time-out is set: only the code can close it.
    EXPECT_EQ(codeEntryWindow()(nullptr, false), QStringLiteral("770011"));
    setCodeEntryWindow({});
}

TEST_F(EnterCode, TheTimeOutRunsFromShowingWhileKeysAreTypedAndEnterEndsTheCode)
{
    option("SCAN_CODE_TIMEOUT", 5000);
    TfENTER_CODE f;
    EXPECT_EQ(f.tAutoClose.interval(), 5000);
    EXPECT_EQ(f.readerCount(), 0);
    f.open();
    QElapsedTimer t;
    t.start();
    // A key does not hold the window open: the time-out keeps running from the showing.
    for (int i = 0; i < 4; ++i) {
        waitFor([] { return false; }, 300);
        const int before = f.tAutoClose.remainingTime();
        QTest::keyClick(&f, Qt::Key_1);
        EXPECT_TRUE(f.tAutoClose.isActive());
        EXPECT_LE(f.tAutoClose.remainingTime(), before);
    }
    EXPECT_TRUE(waitFor([&f] { return !f.isVisible(); }, 60000));
    EXPECT_GE(t.elapsed(), 4500);
    EXPECT_TRUE(f.Result.startsWith(QStringLiteral("1111")));

    TfENTER_CODE g;
    g.open();
    QTest::keyClicks(&g, QStringLiteral("AB12"));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.Result, QStringLiteral("AB12\r"));
    EXPECT_FALSE(g.isVisible());
}

TEST_F(EnterCode, HandEntryCancelledKeepsTheWindowAndRestartsTheTimeOut)
{
    option("SCAN_CODE_TIMEOUT", 3000);
    TfENTER_CODE f;
    f.handCardCode = [](const QString&) { return QString(); };
    f.open();
    f.btHandEnterCode->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.tAutoClose.isActive());
    // The hand entry is asked under the button's caption, in the front's language.
    f.handCardCode = [](const QString& caption) {
        return caption == QStringLiteral("Ввести") ? QStringLiteral("42") : QString();
    };
    f.btHandEnterCode->click();
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(f.Result, QStringLiteral("42"));

    // Without the option there is no time-out.
    option("SCAN_CODE_TIMEOUT", QVariant());
    TfENTER_CODE g;
    g.open();
    EXPECT_FALSE(g.tAutoClose.isActive());
}

// A reader of another model opens no port: the code its port carries reaches nobody,
// while a plain reader row on another port still reads.
TEST_F(EnterCode, AReaderOfAnotherModelOpensNoPort)
{
    SerialDevice other, plain;
    PortMap map;
    map.map(7, other.devicePath());
    map.map(8, plain.devicePath());
    scanner(7, 6, 3, 1);
    scanner(8, 6, 0, 2);
    TfENTER_CODE f;
    EXPECT_EQ(f.readerCount(), 1);
    EXPECT_EQ(f.otherReaderCount(), 1);
    f.open();
    // The other model's code goes first: had its port been read, it would have closed the
    // window with its own code.
    other.send("990011");
    plain.send("550011");
    EXPECT_TRUE(waitFor([&f] { return !f.isVisible(); }, 30000));
    EXPECT_EQ(f.Result, QStringLiteral("550011"));
}
