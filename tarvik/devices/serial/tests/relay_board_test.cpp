/*
 * Checks the relay frames and reply rules on plain bytes first, then whole exchanges against an
 * emulated serial device. PortMap ties a COM number to the emulator's device path, so the code
 * under test opens the port by number as usual. The emulator's responder decides the reply, and
 * the tests then look at the bytes received and the line settings left behind.
 */
#include "tarvik/core/com_port.h"
#include "tarvik/devices/serial/relay_board.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <gtest/gtest.h>

using namespace tarvik::devices;
using tarvik::test::PortMap;
using tarvik::test::SerialDevice;

namespace {

// A binary relay board: answers every complete 5-byte command with the given reply, or
// says nothing when the reply is empty.
SerialDevice::Responder board(const std::string& reply)
{
    // The command may arrive in pieces, so nothing is answered until five bytes are pending.
    // Clearing them keeps one command from being answered twice.
    return [reply](std::string& pending) {
        if (pending.size() < 5)
            return std::string();
        pending.clear();
        return reply;
    };
}

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

} // namespace

TEST(RelayBoard, FramesAndChecksum)
{
    EXPECT_EQ(RelayBinaryFrame(1, true), hex("A40D01018A"));
    EXPECT_EQ(RelayBinaryFrame(1, false), hex("A40D0100D4"));
    // The space after \x03 ends the hex escape, so the channel byte is exactly 0x03.
    EXPECT_EQ(RelayATFrame(3, true), QByteArray("AT DEV\x03 ON\r\n"));
    // Six bytes of "AT DEV", one channel byte, three of " ON" and two of line end make 12; " OFF"
    // is one byte longer.
    EXPECT_EQ(RelayATFrame(3, true).size(), 12);
    EXPECT_EQ(RelayATFrame(3, false).size(), 13);
}

TEST(RelayBoard, RepliesGiveStatusOrRaise)
{
    struct Case {
        const char* reply;
        int status;
        const char* error;
    };
    // A null error means that the status must be returned. The replies 4F4B and 000F have two
    // bytes, one short of a status, and so give 0 although the second one carries the 0F mark.
    const Case cases[] = {{"000F00", 0, nullptr},
                          {"000F01", 0, "01 Ошибка контрольной суммы"},
                          {"000F02", 0, "02 ошибка управления"},
                          {"000F07", 7, nullptr},
                          {"4F4B", 0, nullptr},
                          {"000F", 0, nullptr},
                          {"", 0, "Ответ не пришел"}};
    for (const Case& c : cases) {
        if (c.error) {
            try {
                RelayReplyStatus(hex(c.reply));
                ADD_FAILURE() << c.reply;
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            EXPECT_EQ(RelayReplyStatus(hex(c.reply)), c.status) << c.reply;
        }
    }
}

TEST(RelayBoard, BinaryBoardOverTheLine)
{
    // The explicit length is needed because the reply starts with a zero byte, at which a plain C
    // string would end.
    SerialDevice dev(board(std::string("\x00\x0F\x00", 3)));
    PortMap map;
    map.map(5, dev.devicePath());
    EXPECT_EQ(RelaySetChannelBinary(5, 1, true), 0);
    EXPECT_EQ(dev.received(), std::string("\xA4\x0D\x01\x01\x8A", 5));
    const termios t = dev.lineSettings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
    // CS8 alone under this mask means eight data bits, one stop bit and no odd parity. PARENB is
    // not in the mask, so the absence of parity is checked through the recorded settings instead.
    EXPECT_EQ(t.c_cflag & (PARODD | CSIZE | CSTOPB), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(LastLineSettings(QStringLiteral("COM5")).parity, ParityNone);

    dev.setResponder(board(std::string("\x00\x0F\x01", 3)));
    try {
        RelaySetChannelBinary(5, 1, false);
        FAIL() << "checksum error not raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "01 Ошибка контрольной суммы");
    }
    // An empty reply makes the responder stay silent, so the exchange has to run out its
    // first-byte time-out.
    dev.setResponder(board(""));
    try {
        RelaySetChannelBinary(5, 2, true);
        FAIL() << "silence not raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ответ не пришел");
    }
    // Every exchange gave the port back: it opens again.
    EXPECT_NO_THROW(TComPort(5, 4800, ParityNone));
}

TEST(RelayBoard, TextBoardAt9600AndABusyPort)
{
    // Replies only once the line end has come. "OK" is too short for a status, so the exchange
    // returns 0.
    SerialDevice dev([](std::string& pending) {
        if (pending.find("\r\n") == std::string::npos)
            return std::string();
        pending.clear();
        return std::string("OK");
    });
    PortMap map;
    map.map(3, dev.devicePath());
    EXPECT_EQ(RelaySetChannelAT(3, 2, false), 0);
    EXPECT_EQ(dev.received(), std::string("AT DEV\x02 OFF\r\n"));
    const termios t = dev.lineSettings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));

    // Holds the port open while the exchange tries to open it again. Only the start of the message
    // is compared, as the rest is left open here.
    TComPort holder(3, 9600, ParityNone);
    try {
        RelaySetChannelAT(3, 2, true);
        FAIL() << "busy port opened";
    } catch (const EComPortError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Не удалось подключится к COM3.")));
    }
}
