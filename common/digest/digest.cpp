#include "common/digest/digest.h"

#include "common/util/text.h"

#include <cstring>

namespace digest_detail {

namespace {

// The four constants of the legacy digest (steps 1, 10, 13 and 14, counted from 1).
// Every program that makes or checks legacy digests must use these same values.
constexpr std::uint32_t kLegacyStep1 = 0x5A3C96E1;
constexpr std::uint32_t kLegacyStep10 = 0x2F7D0B48;
constexpr std::uint32_t kLegacyStep13 = 0xC4E1A9D3;
constexpr std::uint32_t kLegacyStep14 = 0x81B6F25C;

constexpr int kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

std::uint32_t rotl(std::uint32_t x, int c)
{
    return (x << c) | (x >> (32 - c));
}

Md5Constants makeStandard()
{
    // floor(abs(sin(i + 1)) * 2^32), written out as the reference table gives them.
    return {0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
}

void transform(std::uint32_t state[4], const unsigned char block[64], const Md5Constants& k)
{
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<std::uint32_t>(block[4 * i]) | static_cast<std::uint32_t>(block[4 * i + 1]) << 8 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 16 | static_cast<std::uint32_t>(block[4 * i + 3]) << 24;
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t t = d;
        d = c;
        c = b;
        b = b + rotl(a + f + k[static_cast<std::size_t>(i)] + m[g], kShift[i]);
        a = t;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

const Md5Constants& standardConstants()
{
    static const Md5Constants k = makeStandard();
    return k;
}

const Md5Constants& legacyConstants()
{
    static const Md5Constants k = [] {
        Md5Constants c = makeStandard();
        c[0] = kLegacyStep1;
        c[9] = kLegacyStep10;
        c[12] = kLegacyStep13;
        c[13] = kLegacyStep14;
        return c;
    }();
    return k;
}

Digest md5(const QByteArray& bytes, const Md5Constants& k)
{
    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    QByteArray msg = bytes;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    msg.append(static_cast<char>(0x80));
    while (msg.size() % 64 != 56)
        msg.append('\0');
    for (int i = 0; i < 8; ++i)
        msg.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
    for (qsizetype off = 0; off < msg.size(); off += 64)
        transform(state, reinterpret_cast<const unsigned char*>(msg.constData() + off), k);
    Digest out{};
    for (int i = 0; i < 16; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((state[i / 4] >> (8 * (i % 4))) & 0xFF);
    return out;
}

QString legacyText(const Digest& d)
{
    QString s;
    for (const std::uint8_t b : d)
        s += QString::number(b, 16).toUpper();
    return s;
}

QByteArray legacyBytes(const QString& text)
{
    // Code page, then the bytes read as UTF-8 (invalid sequences become U+FFFD), then the
    // code page again (U+FFFD becomes "?"): ASCII passes unchanged.
    return tarvik::ToCp1251(QString::fromUtf8(tarvik::ToCp1251(text)));
}

} // namespace digest_detail

QString MD5HexUTF8(const QString& text)
{
    const auto d = digest_detail::md5(text.toUtf8(), digest_detail::standardConstants());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d.data()), 16).toHex());
}

QString LegacyPasswordDigest(const QString& text)
{
    return digest_detail::legacyText(
        digest_detail::md5(digest_detail::legacyBytes(text), digest_detail::legacyConstants()));
}
