#include "tarvik/core/com_port.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace tarvik::devices;
using tarvik::test::PortMap;
using tarvik::test::SerialDevice;

namespace {

std::vector<std::uint8_t> readAfter(TComPort& port, int ms = 100)
{
    QThread::msleep(ms);
    std::vector<std::uint8_t> a;
    port.Read(a);
    return a;
}

} // namespace

TEST(ComPort, ReadGivesFillerThenBytesAndLeavesAnEmptyArrayAlone)
{
    SerialDevice dev;
    PortMap map;
    map.map(3, dev.devicePath());
    TComPort port(3, 9600, ParityNone);
    EXPECT_EQ(port.PortName(), QStringLiteral("COM3"));
    std::vector<std::uint8_t> none;
    port.Read(none);
    EXPECT_TRUE(none.empty());

    dev.send(std::string("\x07\x00\xFF", 3));
    const auto a = readAfter(port);
    EXPECT_EQ(a, (std::vector<std::uint8_t>{0, 0x07, 0x00, 0xFF}));

    port.Write(QByteArray("\x05\x11", 2));
    QThread::msleep(100);
    EXPECT_EQ(dev.received(), std::string("\x05\x11", 2));
}

TEST(ComPort, MoreThan256WaitingBytesTakeTwoReads)
{
    SerialDevice dev;
    PortMap map;
    map.map(4, dev.devicePath());
    TComPort port(4, 9600, ParityNone);
    std::string burst;
    for (int i = 0; i < 300; ++i)
        burst.push_back(static_cast<char>(i & 0xFF));
    dev.send(burst);
    const auto first = readAfter(port, 200);
    ASSERT_EQ(first.size(), 257u);
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(first[256], 255);
    const auto second = readAfter(port, 0);
    ASSERT_EQ(second.size(), 45u);
    EXPECT_EQ(second[0], 0);
    EXPECT_EQ(second[1], 0); // byte 256 of the burst: 256 & 0xFF
    EXPECT_EQ(second[44], 299 & 0xFF);
}

TEST(ComPort, ASecondUserOrAnAbsentDeviceGetsTheConnectText)
{
    SerialDevice dev;
    PortMap map;
    map.map(7, dev.devicePath());
    map.map(8, "/nonexistent/tty-for-test");
    const QString expected = QStringLiteral("Не удалось подключится к COM7.") + QChar(13) +
                             QStringLiteral("Возможно порт неисправен или уже используется другим приложением.");
    TComPort first(7, 4800, ParityNone);
    try {
        TComPort second(7, 4800, ParityNone);
        FAIL() << "second open succeeded";
    } catch (const EComPortError& e) {
        EXPECT_EQ(e.text(), expected);
    }
    try {
        TComPort absent(8, 4800, ParityNone);
        FAIL() << "absent device opened";
    } catch (const EComPortError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Не удалось подключится к COM8.")));
    }
}

TEST(ComPort, LineSettingsReadBackOnTheDevice)
{
    struct Case {
        int baud;
        std::uint8_t parity;
        speed_t speed;
        tcflag_t parityBits;
    };
    const Case cases[] = {{4800, ParityOdd, B4800, PARENB | PARODD},
                          {4800, ParityEven, B4800, PARENB},
                          {9600, ParityNone, B9600, 0},
                          {19200, ParityNone, B19200, 0}};
    SerialDevice dev;
    PortMap map;
    map.map(2, dev.devicePath());
    for (const Case& c : cases) {
        TComPort port(2, c.baud, c.parity);
        const termios t = dev.lineSettings();
        EXPECT_EQ(cfgetospeed(&t), c.speed) << c.baud;
        // The pseudo-terminal drops the parity enable bit; the odd bit and the applied settings stay.
        EXPECT_EQ(t.c_cflag & PARODD, c.parityBits & PARODD) << c.baud;
        EXPECT_EQ(LastLineSettings(QStringLiteral("COM2")).parity, c.parity);
        EXPECT_EQ(LastLineSettings(QStringLiteral("COM2")).baud, c.baud);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
    }
}
