#pragma once
// Relay boards that switch billiard-table lights: a binary board (5-byte frame with a
// CRC-8, 4800 baud) and a text-command board (9600 baud), both 8N1.
#include <QByteArray>

#include <cstdint>

namespace tarvik::devices {

// CRC-8 with the reflected polynomial 0x8C, initial 0, no final XOR.
std::uint8_t RelayCrc8(const QByteArray& bytes);
QByteArray RelayBinaryFrame(std::uint8_t channel, bool on);
QByteArray RelayATFrame(std::uint8_t channel, bool on);
// The status a reply gives: 0 when the reply is no status reply; raises on the two error
// statuses and on silence.
int RelayReplyStatus(const QByteArray& reply);

// One exchange: open, set the line, purge, write the frame, read once (up to 255 bytes),
// close. Raises EComPortError.
int RelayExchange(int port, int baud, const QByteArray& frame, QByteArray& reply);

int RelaySetChannelBinary(int port, std::uint8_t channel, bool on);
int RelaySetChannelAT(int port, std::uint8_t channel, bool on);

} // namespace tarvik::devices
