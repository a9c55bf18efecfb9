#pragma once
#include <QString>

#include <cstdint>

namespace quoril {

// Text forms of the controllers' hexadecimal frames and of their two-line displays.

// One character a pair of hexadecimal digits; the pair 3D stands for "A".
QString HexToText(const QString& hex);
// The amount rounded to a whole number (halves to even), upper-case hexadecimal, padded
// with "0" on the left to twice the byte count; never cut. Negative values give the 16
// digits of their 64-bit two's complement.
QString MoneyToHex(int byteCount, double money);
QString IntToHexBytes(std::int64_t value, int byteCount);
int HexByteLength(const QString& hex);
// left1 + blanks + right1, left2 + blanks + right2; each half padded to 16 characters.
QString TwoLineDisplayText(const QString& left1, const QString& right1, const QString& left2,
                           const QString& right2);
// The CRC-8 (reflected polynomial 0x8C, initial 0) of the bytes of a hexadecimal string.
std::uint8_t Crc8OfHex(const QString& hex);
// hex followed by its CRC-8 as two upper-case hexadecimal digits.
QString MitecCrc8(const QString& hex);
// The text of the first match of the expression; empty when none (or the expression is bad).
QString RegexFirstMatch(const QString& expression, const QString& text);
// The card cleaned of its reader's prefix and postfix.
QString ExtractCard(const QString& text, const QString& prefix, const QString& postfix);
// An amount for a display: shortest decimal form (at most two decimals) and " UAH".
QString DisplayMoney(double money);

} // namespace quoril
