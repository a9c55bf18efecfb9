// The message envelope: AES-128 block by block with zero padding, Base64 in 76-character
// lines, the key text as hex.
#include "tarvik/tax_ppd/BTAES.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace tarvik::ppd {
namespace {

// A key of the server's form for the vectors below.
constexpr char kVectorKey[] = "Qe4rLw9sKz2uVn7h";

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

TEST(PPDCipher, TheStandardsExampleBlocksEncipherAndDecipherBack)
{
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    // Key, plain block and cipher block are hex here; encrypt and decrypt take the key as that hex
    // text but the data as raw bytes.
    const Case cases[] = {
        // FIPS-197 Appendix B and Appendix C.1.
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    };
    for (const Case& c : cases) {
        TBTAES128 aes;
        QByteArray data = Hex(c.plain);
        QByteArray cipher;
        aes.encrypt(QString::fromLatin1(c.key), data, cipher);
        EXPECT_EQ(cipher.toHex(), QByteArray(c.cipher)) << c.key;
        QByteArray plain;
        aes.decrypt(QString::fromLatin1(c.key), cipher, plain);
        EXPECT_EQ(plain.toHex(), QByteArray(c.plain)) << c.key;
    }
}

TEST(PPDCipher, TheSelfTestPrintsTheStandardsCipherOutputAndItsInputAgain)
{
    // The self-test writes to standard output, hence the capture. Each block starts with a line
    // break and each byte ends with a space, the last one too.
    testing::internal::CaptureStdout();
    TBTAES128().selfTest();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n39 25 84 1d 02 dc 09 fb dc 11 85 97 19 6a 0b 32 "
                                                      "\n32 43 f6 a8 88 5a 30 8d 31 31 98 a2 e0 37 07 34 ");
}

TEST(PPDCipher, TheBodyLengthFollowsThePaddedBlocksAndTheLineLayout)
{
    struct Case {
        int plainBytes;
        int cipherBytes;
        QList<int> lineLengths; // characters of each line; all but a last short one end in CR LF
        bool endsWithBreak;
    };
    // 17 bytes are padded to 32, which Base64 turns into 44 characters. 64 bytes give 88
    // characters, a line of 76 and one of 12. 912 bytes give 1216, exactly 16 full lines, so this
    // body alone ends in a line break.
    const Case cases[] = {
        {0, 0, {}, false},     {16, 16, {24}, false},     {17, 32, {44}, false},
        {48, 48, {64}, false}, {64, 64, {76, 12}, false}, {912, 912, QList<int>(16, 76), true},
    };
    const QString key = QString::fromLatin1(kVectorKey);
    for (const Case& c : cases) {
        const QString text(c.plainBytes, QLatin1Char('x'));
        const QString body = EncryptPPDText(key, text);
        EXPECT_EQ(DecodePPDBase64(body).size(), c.cipherBytes) << c.plainBytes;
        QStringList lines = body.split(QStringLiteral("\r\n"));
        EXPECT_EQ(body.endsWith(QLatin1String("\r\n")), c.endsWithBreak) << c.plainBytes;
        // Splitting leaves an empty last item after a closing break, and a single empty item for
        // an empty body. Neither is a line, so it goes before the lengths are compared.
        if (c.endsWithBreak || lines.last().isEmpty())
            lines.removeLast();
        QList<int> lengths;
        for (const QString& l : lines)
            lengths << static_cast<int>(l.size());
        EXPECT_EQ(lengths, c.lineLengths) << c.plainBytes;
        EXPECT_FALSE(body.contains(QLatin1Char('\n')) && !body.contains(QLatin1String("\r\n"))) << c.plainBytes;
        // The padding stays after deciphering: the text, then zero bytes to the block.
        const QString back = DecryptPPDText(key, body);
        EXPECT_EQ(back, text + QString(c.cipherBytes - c.plainBytes, QChar(0))) << c.plainBytes;
    }
}

TEST(PPDCipher, EqualBlocksGiveEqualCipherBlocksAndATornBodyKeepsItsWholeBlocks)
{
    const QString key = QString::fromLatin1(kVectorKey);
    // 35 characters make three blocks: the same 16 twice, then "XYZ" with 13 zero bytes. Equal
    // cipher text for the first two shows that no block depends on the one before it.
    const QString text = QStringLiteral("0123456789abcdef0123456789abcdefXYZ");
    const QByteArray cipher = DecodePPDBase64(EncryptPPDText(key, text));
    ASSERT_EQ(cipher.size(), 48);
    EXPECT_EQ(cipher.mid(0, 16), cipher.mid(16, 16));
    EXPECT_NE(cipher.mid(0, 16), cipher.mid(32, 16));
    // 40 bytes: two whole blocks deciphered, the 8 after them ignored.
    const QString torn = EncodePPDBase64(cipher.left(40));
    EXPECT_EQ(DecryptPPDText(key, torn), text.left(32));
    EXPECT_EQ(DecryptPPDText(key, QString()), QString());
}

TEST(PPDCipher, TheKeyTextBecomesLowerCaseHexAndOnlyLowerCaseDigitsReadBack)
{
    EXPECT_EQ(PPDKeyToHex(QStringLiteral("Qe4rLw9sKz2uVn7h")), QStringLiteral("516534724c7739734b7a3275566e3768"));
    // Each character gives two digits, so the line feed keeps its leading zero.
    EXPECT_EQ(PPDKeyToHex(QStringLiteral("\n\xff")), QStringLiteral("0aff"));
    struct Case {
        const char* pair;
        int byte;
    };
    // Input other than two lower-case digits still yields a byte and no error: "AF" and "zz" both
    // read as 0x0f, a lone "a" as 0x5f. These values are pinned because both ends of an exchange
    // must derive the same key bytes.
    const Case cases[] = {{"00", 0x00}, {"7f", 0x7f}, {"af", 0xaf}, {"AF", 0x0f}, {"a", 0x5f}, {"zz", 0x0f}};
    for (const Case& c : cases)
        EXPECT_EQ(HexPairToByte(QString::fromLatin1(c.pair)), c.byte) << c.pair;
    // The same key written in upper-case hex enciphers otherwise.
    TBTAES128 aes;
    QByteArray a = QByteArray(16, 'q');
    // Both plain texts are equal, so a difference in the cipher text can come only from the key.
    // This key's hex contains letters, so upper-casing does change it.
    QByteArray b = a;
    QByteArray ca;
    QByteArray cb;
    aes.encrypt(PPDKeyToHex(QString::fromLatin1(kVectorKey)), a, ca);
    aes.encrypt(PPDKeyToHex(QString::fromLatin1(kVectorKey)).toUpper(), b, cb);
    EXPECT_NE(ca, cb);
}

} // namespace
} // namespace tarvik::ppd
