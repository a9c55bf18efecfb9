/*
 * Enciphers and deciphers PPD text with AES-128, 16 bytes at a time, and carries the result as
 * Base64. EncryptPPDText turns the key text into hex, enciphers the padded Latin-1 bytes and
 * breaks the Base64 into lines; DecryptPPDText goes the opposite way but leaves the padding in.
 * The array and file transforms alike take a keyed context from BlockContext and pass each block
 * through Block. The byteCounter member is the position within the running call and restarts at 0,
 * so one object serves one call at a time.
 */
#include "tarvik/tax_ppd/BTAES.h"

#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tarvik::ppd {

namespace {

constexpr int kBlock = 16;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// The 16 key bytes read from the hex text two digits at a time (missing digits read as
// characters outside the alphabet, as the pair reader counts them).
std::array<unsigned char, 16> KeyBytes(const QString& hexKey)
{
    std::array<unsigned char, 16> key{};
    // Digits after the 32nd are not read. Past the end of a short text mid returns an empty pair,
    // which HexPairToByte turns into 0x0f, so the key still gets its 16 bytes.
    for (int i = 0; i < 16; ++i)
        key[static_cast<std::size_t>(i)] = HexPairToByte(hexKey.mid(i * 2, 2));
    return key;
}

// A context that transforms single blocks with no chaining and no padding of its own: the
// key schedule is made once per call, every block goes through it alone.
Ctx BlockContext(const QString& hexKey, bool encipher)
{
    Ctx ctx(EVP_CIPHER_CTX_new());
    const auto key = KeyBytes(hexKey);
    // OpenSSL's own padding must be off: with it on, deciphering holds the latest block back, and
    // the check in Block for 16 bytes out of each call would fail.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw std::runtime_error("AES-128: the cipher cannot be set up");
    return ctx;
}

void Block(EVP_CIPHER_CTX* ctx, const unsigned char* in, unsigned char* out)
{
    int n = 0;
    if (EVP_CipherUpdate(ctx, out, &n, in, kBlock) != 1 || n != kBlock)
        throw std::runtime_error("AES-128: a block cannot be transformed");
}

} // namespace

void TBTAES128::encrypt(const QString& hexKey, QByteArray& data, QByteArray& out)
{
    // The output is cleared before the input is read, so data and out must be two different
    // arrays.
    out.clear();
    byteCounter = 0;
    // The caller's array itself grows: 20 bytes get 12 zeros and become 32, while 32 bytes stay as
    // they are.
    if (data.size() % kBlock != 0)
        data.append(QByteArray(kBlock - data.size() % kBlock, '\0'));
    const Ctx ctx = BlockContext(hexKey, true);
    out.resize(data.size());
    while (data.size() - byteCounter >= kBlock) {
        Block(ctx.get(), reinterpret_cast<const unsigned char*>(data.constData()) + byteCounter,
              reinterpret_cast<unsigned char*>(out.data()) + byteCounter);
        byteCounter += kBlock;
    }
}

void TBTAES128::decrypt(const QString& hexKey, const QByteArray& data, QByteArray& out)
{
    out.clear();
    byteCounter = 0;
    const Ctx ctx = BlockContext(hexKey, false);
    // The integer division drops the tail: 40 bytes give 40 / 16 * 16 = 32, and the last 8 are
    // never read.
    out.resize(data.size() / kBlock * kBlock);
    while (data.size() - byteCounter >= kBlock) {
        Block(ctx.get(), reinterpret_cast<const unsigned char*>(data.constData()) + byteCounter,
              reinterpret_cast<unsigned char*>(out.data()) + byteCounter);
        byteCounter += kBlock;
    }
}

bool TBTAES128::transformFile(const QString& hexKey, std::FILE* in, std::FILE* out, bool encipher)
{
    byteCounter = 0;
    const Ctx ctx = BlockContext(hexKey, encipher);
    unsigned char block[kBlock];
    unsigned char result[kBlock];
    // A short read ends the loop both at the end of the file and on a read error; the ferror test
    // after the loop tells the two apart.
    while (std::fread(block, 1, kBlock, in) == kBlock) {
        Block(ctx.get(), block, result);
        if (std::fwrite(result, 1, kBlock, out) != kBlock)
            return false;
        byteCounter += kBlock;
        // The counter moves in steps of 16, and 100000 is 16 * 6250, so it does land on each
        // multiple: one dot for every 6250 blocks.
        if (encipher && byteCounter % 100000 == 0)
            std::fputs(".", stdout);
    }
    return std::ferror(in) == 0;
}

bool TBTAES128::encrypt(const QString& hexKey, std::FILE* in, std::FILE* out)
{
    return transformFile(hexKey, in, out, true);
}

bool TBTAES128::decrypt(const QString& hexKey, std::FILE* in, std::FILE* out)
{
    return transformFile(hexKey, in, out, false);
}

void TBTAES128::selfTest()
{
    // FIPS-197 Appendix B.
    static const unsigned char input[kBlock] = {0x32, 0x43, 0xf6, 0xa8, 0x88, 0x5a, 0x30, 0x8d,
                                                0x31, 0x31, 0x98, 0xa2, 0xe0, 0x37, 0x07, 0x34};
    const QString key = QStringLiteral("2b7e151628aed2a6abf7158809cf4f3c");
    QByteArray data(reinterpret_cast<const char*>(input), kBlock);
    QByteArray cipher;
    QByteArray plain;
    encrypt(key, data, cipher);
    const auto print = [](const QByteArray& bytes) {
        std::fputs("\n", stdout);
        for (char c : bytes)
            std::fputs((ByteToHexPair(static_cast<std::uint8_t>(c)) + QLatin1Char(' ')).toLatin1().constData(), stdout);
    };
    print(cipher);
    decrypt(key, cipher, plain);
    print(plain);
}

QString PPDKeyToHex(const QString& keyText)
{
    QString hex;
    // A code below 256 gives exactly two digits ("A" gives 41, a line feed 0a), so 16 such
    // characters make the 32 digits KeyBytes reads. A higher code gives three or four digits and
    // shifts all that follow.
    for (QChar c : keyText)
        hex += QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0'));
    return hex.toLower();
}

std::uint8_t HexPairToByte(const QString& pair)
{
    const auto digit = [](QChar c) -> unsigned {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        return 255;
    };
    const unsigned hi = pair.size() > 0 ? digit(pair[0]) : 255;
    const unsigned lo = pair.size() > 1 ? digit(pair[1]) : 255;
    // "2b" gives 0x20 ^ 0x0b = 0x2b. In "2B" the second digit counts as 255, so the result is 0x20
    // ^ 0xff = 0xdf. An empty pair gives 0xff0 ^ 0xff = 0xf0f, cut to 0x0f.
    return static_cast<std::uint8_t>(((hi << 4) ^ lo) & 0xff);
}

QString ByteToHexPair(std::uint8_t b)
{
    static const char digits[] = "0123456789abcdef";
    return QString(QLatin1Char(digits[b >> 4])) + QLatin1Char(digits[b & 15]);
}

QString EncodePPDBase64(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    QString out;
    out.reserve(plain.size() + plain.size() / 76 * 2 + 2);
    // A cipher of 64 bytes makes 88 Base64 characters: a line of 76 with CR LF, then 12 with no
    // line end. Only a line that is full gets the CR LF.
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        out += QLatin1StringView(plain.constData() + i, std::min<qsizetype>(76, plain.size() - i));
        if (plain.size() - i >= 76)
            out += QLatin1String("\r\n");
    }
    return out;
}

QByteArray DecodePPDBase64(const QString& text, bool* ok)
{
    QByteArray clean;
    clean.reserve(text.size());
    bool good = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\r' || u == u'\n' || u == u'\t')
            continue;
        const bool alphabet =
            (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' || u == u'/';
        if (!alphabet) {
            // "=" is the regular end of the data and keeps the result good; any other foreign
            // character marks it bad. Either way the characters gathered so far are still decoded.
            good = u == u'=';
            break;
        }
        clean.append(static_cast<char>(u));
    }
    // A last group of one character carries no whole byte.
    if (clean.size() % 4 == 1) {
        clean.chop(1);
        good = false;
    }
    if (ok)
        *ok = good;
    // The "=" signs are not needed here: a last group of two characters gives one byte, and one of
    // three gives two.
    return QByteArray::fromBase64(clean);
}

QString EncryptPPDText(const QString& keyText, const QString& text)
{
    // encrypt pads its input in place, so it works on this local array and the caller's text stays
    // unchanged.
    QByteArray bytes = text.toLatin1();
    QByteArray cipher;
    TBTAES128 aes;
    aes.encrypt(PPDKeyToHex(keyText), bytes, cipher);
    return EncodePPDBase64(cipher);
}

QString DecryptPPDText(const QString& keyText, const QString& body)
{
    const QByteArray cipher = DecodePPDBase64(body);
    QByteArray plain;
    TBTAES128 aes;
    aes.decrypt(PPDKeyToHex(keyText), cipher, plain);
    return QString::fromLatin1(plain);
}

} // namespace tarvik::ppd
