#include "tarvik/core/com_port.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace tarvik::devices;
using tarvik::test::PortMap;
using tarvik::test::SerialDevice;

namespace {

// The reads of the port until count bytes have come (30 s at the most): one Read each time
// something is waiting, kept as it returned.
std::vector<std::vector<std::uint8_t>> readsOf(TComPort& port, std::size_t count)
{
    std::vector<std::vector<std::uint8_t>> reads;
    std::size_t got = 0;
    for (int waited = 0; got < count && waited < 30000;) {
        std::vector<std::uint8_t> a;
        port.Read(a);
        if (a.empty()) {
            QThread::msleep(5);
            waited += 5;
            continue;
        }
        got += a.size() - 1;
        reads.push_back(std::move(a));
    }
    return reads;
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
    const auto reads = readsOf(port, 3);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0], (std::vector<std::uint8_t>{0, 0x07, 0x00, 0xFF}));

    port.Write(QByteArray("\x05\x11", 2));
    ASSERT_TRUE(dev.waitReceived(2));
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
    // Each read takes at most 256 bytes behind its filler, so the burst takes two or more.
    const auto reads = readsOf(port, burst.size());
    ASSERT_GE(reads.size(), 2u);
    std::string arrived;
    for (const auto& r : reads) {
        ASSERT_LE(r.size(), 257u);
        EXPECT_EQ(r[0], 0);
        arrived.append(r.begin() + 1, r.end());
    }
    EXPECT_EQ(arrived, burst);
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
