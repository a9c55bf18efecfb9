#include "common/digest/digest.h"

#include <gtest/gtest.h>

using namespace digest_detail;

TEST(Digest, Rfc1321Vectors)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [in, out] : vectors)
        EXPECT_EQ(MD5HexUTF8(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // Non-ASCII text goes in as UTF-8: "пароль".
    EXPECT_EQ(MD5HexUTF8(QStringLiteral("пароль")), QStringLiteral("e242f36f4f95f12966da8fa2efd59992"));
}

TEST(Digest, LegacyFormattingDropsLeadingZeros)
{
    const struct {
        Digest d;
        const char* text;
    } cases[] = {
        {{}, "0000000000000000"},
        {{0x0A, 0x00, 0x01, 0x23, 0x0F, 0x10, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x9}, "A0123F10FF000000009"},
        {{0xAB, 0xCD, 0xEF, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C},
         "ABCDEF101112131415161718191A1B1C"},
        // 01 23 and 12 03 begin the text alike.
        {{0x01, 0x23}, "12300000000000000"},
        {{0x12, 0x03}, "12300000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legacyText(c.d), QString::fromLatin1(c.text)) << c.text;
}

TEST(Digest, LegacyDigestDiffersFromMd5OnlyByItsFourConstants)
{
    int replaced = 0;
    for (std::size_t i = 0; i < 64; ++i)
        replaced += standardConstants()[i] != legacyConstants()[i];
    EXPECT_EQ(replaced, 4);
    for (std::size_t step : {0u, 9u, 12u, 13u})
        EXPECT_NE(standardConstants()[step], legacyConstants()[step]) << step + 1;

    const QString legacy = LegacyPasswordDigest(QStringLiteral("secret"));
    EXPECT_EQ(legacy, legacyText(md5("secret", legacyConstants())));
    EXPECT_NE(legacy, legacyText(md5("secret", standardConstants())));
    EXPECT_GE(legacy.size(), 16);
    EXPECT_LE(legacy.size(), 32);
    EXPECT_EQ(legacy, legacy.toUpper());
}

TEST(Digest, LegacyBytesPassAsciiAndTurnCyrillicIntoQuestionMarks)
{
    EXPECT_EQ(legacyBytes(QStringLiteral("Admin 1!")), QByteArray("Admin 1!"));
    EXPECT_EQ(legacyBytes(QStringLiteral("пароль")), QByteArray("??????"));
    EXPECT_EQ(LegacyPasswordDigest(QStringLiteral("пароль")), LegacyPasswordDigest(QStringLiteral("секрет")));
    EXPECT_EQ(legacyBytes(QStringLiteral("日本")), QByteArray("??"));
}
