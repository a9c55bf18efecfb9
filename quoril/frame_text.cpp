/*
 * Converts between the hexadecimal text of the controllers' frames and numbers, card texts and
 * display lines. The functions keep no state. Frames are built by padding numbers to whole bytes
 * and adding a checksum, and read by taking digits in pairs. Bad input is skipped, counted as 0 or
 * answered with an empty string instead of an exception.
 */
#include "quoril/frame_text.h"

#include <QRegularExpression>

#include <cmath>

namespace quoril {

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The byte of the pair at i; -1 when the pair is not hexadecimal.
int pairAt(const QString& hex, int i)
{
    // The caller must keep i + 1 inside the string; both loops here stop before an odd last digit.
    const int hi = hexDigit(hex.at(i));
    const int lo = hexDigit(hex.at(i + 1));
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

QString padHex(std::uint64_t bits, int byteCount)
{
    QString s = QString::number(static_cast<qulonglong>(bits), 16).toUpper();
    // The width is a minimum: 10 in one byte gives "0A", while 300 in one byte stays "12C".
    const int width = 2 * byteCount;
    if (s.size() < width)
        s.prepend(QString(width - s.size(), QLatin1Char('0')));
    return s;
}

QString half(const QString& left, const QString& right)
{
    // "Enter" and "12.5 UAH" take 13 characters, so 3 blanks go between them. Texts longer than 16
    // together are joined without a blank and not cut.
    const int blanks = 16 - static_cast<int>(left.size()) - static_cast<int>(right.size());
    return left + QString(blanks > 0 ? blanks : 0, QLatin1Char(' ')) + right;
}

} // namespace

QString HexToText(const QString& hex)
{
    QString out;
    // A pair that is not hexadecimal is left out of the text: "31zz32" gives "12".
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        const int b = pairAt(hex, i);
        if (b == 0x3D)
            out += QLatin1Char('A');
        else if (b >= 0)
            out += QChar(b);
    }
    return out;
}

QString IntToHexBytes(std::int64_t value, int byteCount)
{
    return padHex(static_cast<std::uint64_t>(value), byteCount);
}

QString MoneyToHex(int byteCount, double money)
{
    // A half goes to the even neighbour in the default rounding mode: 2.5 in four bytes gives
    // "00000002".
    return IntToHexBytes(static_cast<std::int64_t>(std::nearbyint(money)), byteCount);
}

int HexByteLength(const QString& hex)
{
    return static_cast<int>(hex.size()) / 2;
}

QString TwoLineDisplayText(const QString& left1, const QString& right1, const QString& left2,
                           const QString& right2)
{
    return half(left1, right1) + half(left2, right2);
}

std::uint8_t Crc8OfHex(const QString& hex)
{
    std::uint8_t crc = 0;
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        int b = pairAt(hex, i);
        // A bad pair counts as a zero byte here, whereas HexToText skips it.
        if (b < 0)
            b = 0;
        // Bits go in lowest first. Flipping 0x18 before the shift and setting 0x80 after it equals
        // shifting and then flipping 0x8C. The single byte 01 gives 0x8C after its first bit and
        // 0x5E after all eight.
        for (int bit = 0; bit < 8; ++bit) {
            if (((b ^ crc) & 1) != 0)
                crc = static_cast<std::uint8_t>(((crc ^ 0x18) >> 1) | 0x80);
            else
                crc = static_cast<std::uint8_t>(crc >> 1);
            b >>= 1;
        }
    }
    return crc;
}

QString MitecCrc8(const QString& hex)
{
    return hex + padHex(Crc8OfHex(hex), 1);
}

QString RegexFirstMatch(const QString& expression, const QString& text)
{
    const QRegularExpression re(expression);
    if (!re.isValid())
        return {};
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

namespace {
// The first match of the expression in s: false when there is none.
bool firstMatch(const QString& expression, const QString& s, QString* found)
{
    const QRegularExpression re(expression);
    if (!re.isValid())
        return false;
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch())
        return false;
    *found = m.captured(0);
    return true;
}
} // namespace

// Both rules are regular expressions. With prefix ";" and postfix "=", the text ";123=9" gives
// "123". An empty rule is skipped, but a set rule that does not match, or is invalid, makes the
// whole card empty.
QString ExtractCard(const QString& text, const QString& prefix, const QString& postfix)
{
    QString s = text;
    QString found;
    if (!prefix.isEmpty()) {
        if (!firstMatch(prefix, s, &found))
            return {};
        s.remove(0, s.indexOf(found) + found.size());
    }
    if (!postfix.isEmpty()) {
        if (!firstMatch(postfix, s, &found))
            return {};
        s.truncate(s.indexOf(found));
    }
    return s;
}

QString DisplayMoney(double money)
{
    const double rounded = std::round(money * 100.0) / 100.0;
    QString s = QString::number(rounded, 'f', 2);
    // Two decimals are always printed, so the zeros stop at the point: "100.00" becomes "100." and
    // then "100", and "12.50" becomes "12.5".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny debt such as -0.001 rounds to negative zero, whose sign must not show.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s + QStringLiteral(" UAH");
}

} // namespace quoril
