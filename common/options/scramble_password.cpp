/*
 * Writes each UTF-16 unit of a password, combined by XOR with a key that turns with the position,
 * as four uppercase hex digits; the same XOR reads it back.
 */
#include "common/options/scramble_password.h"

namespace tarvik {

namespace {
constexpr quint16 kKey = 0x5A3C;

// Turns the key left by one bit per position, starting over after 16: positions 0, 1 and 2 give
// 5A3C, B478 and 68F1.
quint16 keyAt(qsizetype i)
{
    const unsigned shift = static_cast<unsigned>(i % 16);
    return static_cast<quint16>((kKey << shift) | (kKey >> ((16 - shift) % 16)));
}
} // namespace

QString ScramblePassword(const QString& password)
{
    QString out;
    for (qsizetype i = 0; i < password.size(); ++i)
        out += QStringLiteral("%1").arg(password[i].unicode() ^ keyAt(i), 4, 16, QLatin1Char('0')).toUpper();
    return out;
}

QString UnscramblePassword(const QString& stored)
{
    if (stored.size() % 4 != 0)
        return stored;
    QString out;
    for (qsizetype i = 0; i * 4 < stored.size(); ++i) {
        bool ok = false;
        const uint v = stored.mid(i * 4, 4).toUInt(&ok, 16);
        if (!ok)
            return stored;
        out += QChar(static_cast<char16_t>(v ^ keyAt(i)));
    }
    return out;
}

} // namespace tarvik
