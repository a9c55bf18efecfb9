/*
 * Drives TSerial against emulated serial devices: time-outs, interruption from another thread,
 * error texts and codes, line settings and the shared port. Each test maps COM numbers to emulator
 * paths before it opens a port, because the name is resolved at the open. The shared port outlives
 * a single test, so the test that uses it frees it at both ends.
 */
#include "tarvik/devices/serial/timed_serial.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

using namespace tarvik::devices;
using tarvik::test::PortMap;
using tarvik::test::SerialDevice;

TEST(TimedSerial, AnAnswerThatStopsHalfWayTimesOutAndKeepsNothingBack)
{
    // Ten of seventeen bytes, then silence: the first transfer takes the ten, the next one
    // waits its full time and raises.
    SerialDevice dev([](std::string& pending) {
        if (pending.empty())
            return std::string();
        pending.clear();
        return std::string("0123456789");
    });
    PortMap map;
    map.map(5, dev.devicePath());
    TSerial port(QStringLiteral("\\\\.\\COM5"));
    // Only the 20 ms gap limit is set. It ends the first Read after the ten bytes, while a Read
    // that has received nothing still waits for the caller's time.
    port.SetCommTimeouts(TSerialTimeouts{20, 0, 0, 0, 0});
    port.WriteBuffer("?", 1, 1000);
    char buf[17] = {};
    try {
        // The first Read returns 10, the second asks for the other 7 and waits 300 ms for a first
        // byte that does not come.
        port.ReadBuffer(buf, sizeof buf, 300);
        FAIL() << "a short answer filled the buffer";
    } catch (const ESerialOperationTimedOut& e) {
        EXPECT_STREQ(e.what(), "Read opeation timeout interval has elapsed");
        // A time-out is no system failure, so it carries code 0.
        EXPECT_EQ(e.FErrorCode, 0);
    }
    // The bytes that did arrive stay in the caller's buffer even though the call raised.
    EXPECT_EQ(std::string(buf, 10), "0123456789");
    // With the port's own total limit a silent line ends the transfer with nothing: the
    // same error, without waiting for the caller's time.
    port.SetCommTimeouts(TSerialTimeouts{1, 1, 1, 1, 1});
    // The total limit is 1 × 17 + 1 = 18 ms, far below the 60000 ms the caller allows.
    EXPECT_THROW(port.Read(buf, sizeof buf, 60000), ESerialOperationTimedOut);
}

TEST(TimedSerial, AnInterruptEndsAWaitingReadUntilRestored)
{
    SerialDevice dev;
    PortMap map;
    map.map(6, dev.devicePath());
    TSerial port(QStringLiteral("COM6"));
    // The thread uses port by reference, so it has to be joined before port goes out of scope. Its
    // 100 ms delay gives the main thread time to enter the read.
    std::thread interrupter([&port] {
        QThread::msleep(100);
        port.Interrupt();
    });
    char buf[4] = {};
    try {
        // No port time-outs are set, so only the interrupt can end this wait before ten seconds.
        port.Read(buf, sizeof buf, 10000);
        ADD_FAILURE() << "the read was not interrupted";
    } catch (const ESerialOperationTerminated& e) {
        EXPECT_STREQ(e.what(), "Read operation has been interrupted by break signal");
    }
    interrupter.join();
    // Still interrupted: every wait ends at once, writes too.
    EXPECT_THROW(port.Read(buf, sizeof buf, 10000), ESerialOperationTerminated);
    // Without this the next read would be terminated even with data waiting, since the interrupt
    // is looked at first.
    port.Restore();
    dev.send("abcd");
    port.ReadBuffer(buf, sizeof buf, 2000);
    EXPECT_EQ(std::string(buf, 4), "abcd");
}

TEST(TimedSerial, FailuresNameTheOperationAndTheSystemsCode)
{
    SerialDevice dev;
    PortMap map;
    map.map(7, dev.devicePath());
    // COM8 leads to a path that does not exist, so the open itself fails with ENOENT.
    map.map(8, "/nonexistent/jadever");
    try {
        TSerial absent(QStringLiteral("COM8"));
        FAIL() << "an absent device opened";
    } catch (const ESerialOperationFailed& e) {
        EXPECT_EQ(e.FErrorCode, ENOENT);
        EXPECT_EQ(std::string(e.what()), std::string("CreateFile() failed with code ") + std::to_string(ENOENT) + ": " +
                                             std::strerror(ENOENT));
    }
    TSerial first(QStringLiteral("COM7"));
    try {
        // The second open is refused by the exclusive lock that the first object holds. The test
        // asks only for a non-zero code, not for a particular one.
        TSerial second(QStringLiteral("COM7"));
        FAIL() << "the port was opened twice";
    } catch (const ESerialOperationFailed& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("CreateFile() failed with code ")) << e.what();
        EXPECT_NE(e.FErrorCode, 0);
    }
    TSerialLineState s = first.GetCommState();
    s.BaudRate = 19200;
    s.StopBits = TwoStopBits;
    // The changed state is read back from the driver, so this checks both directions of the
    // conversion.
    first.SetCommState(s);
    const TSerialLineState back = first.GetCommState();
    EXPECT_EQ(back.BaudRate, 19200);
    EXPECT_EQ(back.StopBits, TwoStopBits);
    EXPECT_EQ(back.ByteSize, 8); // a pseudo-terminal keeps 8 data bits whatever it is asked
    const termios t = dev.lineSettings();
    EXPECT_EQ(cfgetospeed(&t), B19200);
    // No standard speed constant exists for 12345, so the line cannot be set to it.
    s.BaudRate = 12345;
    try {
        first.SetCommState(s);
        FAIL() << "an unknown speed was taken";
    } catch (const ESerialOperationFailed& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("SetCommState() failed with code ")) << e.what();
    }
}

TEST(TimedSerial, TheSharedPortStaysOnTheFirstName)
{
    // Drops a port another test may have left open; otherwise the first call below would do
    // nothing.
    FreeSharedSerialPort();
    SerialDevice com3, com4;
    PortMap map;
    map.map(3, com3.devicePath());
    map.map(4, com4.devicePath());
    OpenSharedSerialPort(QStringLiteral("\\\\.\\COM3"), QStringLiteral("NONE"), QStringLiteral("1"), QStringLiteral("8"),
                         QStringLiteral("9600"));
    // Differs from the first call in every argument, so any setting that leaked through would show
    // in the checks on com3.
    OpenSharedSerialPort(QStringLiteral("\\\\.\\COM4"), QStringLiteral("EVEN"), QStringLiteral("2"), QStringLiteral("7"),
                         QStringLiteral("4800"));
    ASSERT_NE(SharedSerialPort(), nullptr);
    SharedSerialPort()->WriteBuffer("hello", 5, 1000);
    // Waits for the bytes to reach the emulator, because WriteBuffer returns once the driver has
    // taken them.
    ASSERT_TRUE(com3.waitReceived(5));
    EXPECT_EQ(com3.received(), "hello");
    EXPECT_EQ(com4.received(), "");
    const termios t = com3.lineSettings();
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    FreeSharedSerialPort();
    EXPECT_EQ(SharedSerialPort(), nullptr);
    // A speed outside the list is refused and leaves no shared port behind.
    EXPECT_THROW(OpenSharedSerialPort(QStringLiteral("COM3"), QStringLiteral("NONE"), QStringLiteral("1"), QStringLiteral("8"),
                                      QStringLiteral("9601")),
                 ESerialOperationFailed);
    EXPECT_EQ(SharedSerialPort(), nullptr);
}
