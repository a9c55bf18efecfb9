/*
 * Switches one relay channel per call: a Set function builds the frame, RelayExchange sends it and
 * collects the reply, and RelayReplyStatus turns that reply into a status or an exception. Both
 * boards share the exchange and the reply check and differ in frame and speed. No state is kept
 * between calls, since the port is opened and closed within each exchange.
 */
#include "tarvik/devices/serial/relay_board.h"

#include "tarvik/core/com_port.h"

#include <stdexcept>

namespace tarvik::devices {

// Takes each byte lowest bit first, which is why both registers shift right. Empty input gives 0.
std::uint8_t RelayCrc8(const QByteArray& bytes)
{
    std::uint8_t crc = 0;
    for (const char c : bytes) {
        std::uint8_t b = static_cast<std::uint8_t>(c);
        for (int i = 0; i < 8; ++i) {
            const bool mix = ((crc ^ b) & 1) != 0;
            crc >>= 1;
            if (mix)
                crc ^= 0x8C;
            b >>= 1;
        }
    }
    return crc;
}

// The checksum covers the three body bytes but not the leading 0xA4: channel 1 on gives the body
// 0D 01 01, the checksum 8A and the frame A4 0D 01 01 8A.
QByteArray RelayBinaryFrame(std::uint8_t channel, bool on)
{
    QByteArray body;
    body.append(char(0x0D)).append(char(channel)).append(char(on ? 1 : 0));
    QByteArray frame;
    frame.append(char(0xA4)).append(body).append(char(RelayCrc8(body)));
    return frame;
}

QByteArray RelayATFrame(std::uint8_t channel, bool on)
{
    QByteArray frame("AT DEV");
    // The channel goes in as one raw byte, not as a digit: channel 3 is the byte 0x03.
    frame.append(char(channel));
    frame.append(on ? " ON" : " OFF");
    frame.append("\r\n");
    return frame;
}

int RelayReplyStatus(const QByteArray& reply)
{
    if (reply.isEmpty())
        throw std::runtime_error("Ответ не пришел");
    // A reply too short to carry a status counts as no status reply.
    if (reply.size() < 3 || static_cast<std::uint8_t>(reply[1]) != 0x0F)
        return 0;
    const int status = static_cast<std::uint8_t>(reply[2]);
    if (status == 1)
        throw std::runtime_error("01 Ошибка контрольной суммы");
    if (status == 2)
        throw std::runtime_error("02 ошибка управления");
    // Other values pass through unchanged, so the reply 00 0F 07 returns 7.
    return status;
}

int RelayExchange(int port, int baud, const QByteArray& frame, QByteArray& reply)
{
    // A local object, so the port is released on return and also when the write or the read
    // throws.
    TComPort com(port, baud, ParityNone);
    com.Write(frame);
    // The board's time-outs: the first byte within about two seconds, then a second between bytes.
    reply = com.ReadWithTimeouts(2000, 1000, 255);
    return static_cast<int>(reply.size());
}

int RelaySetChannelBinary(int port, std::uint8_t channel, bool on)
{
    QByteArray reply;
    RelayExchange(port, 4800, RelayBinaryFrame(channel, on), reply);
    return RelayReplyStatus(reply);
}

int RelaySetChannelAT(int port, std::uint8_t channel, bool on)
{
    QByteArray reply;
    RelayExchange(port, 9600, RelayATFrame(channel, on), reply);
    return RelayReplyStatus(reply);
}

} // namespace tarvik::devices
