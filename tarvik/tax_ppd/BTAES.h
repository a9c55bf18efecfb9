#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace tarvik::ppd {

// AES-128 block by block (electronic codebook) with zero padding, as the PPD server
// speaks it. The block cipher itself is OpenSSL's; this class keeps the envelope's rules:
// the key as 32 hex digits, padding in place, whole blocks only when deciphering.
class TBTAES128 {
public:
    // Pads data with zero bytes to a multiple of 16 (an exact multiple, 0 included, gets
    // no further block) and enciphers it into out.
    void encrypt(const QString& hexKey, QByteArray& data, QByteArray& out);
    // Deciphers every whole block of data into out; bytes after the last one are ignored
    // and no padding is removed.
    void decrypt(const QString& hexKey, const QByteArray& data, QByteArray& out);
    // The same over open files, 16 bytes at a time; a last partial block is left out. The
    // enciphering one writes a "." to standard output at each multiple of 100000 bytes.
    // False when a file cannot be read or written.
    bool encrypt(const QString& hexKey, std::FILE* in, std::FILE* out);
    bool decrypt(const QString& hexKey, std::FILE* in, std::FILE* out);
    // Writes the standard's example block enciphered and deciphered again to standard output.
    void selfTest();

private:
    bool transformFile(const QString& hexKey, std::FILE* in, std::FILE* out, bool encipher);
    std::int32_t byteCounter = 0;
};

// The key text's character codes as lower-case hex, two digits at least each.
QString PPDKeyToHex(const QString& keyText);
// The byte two hex characters spell: "0"-"9" and "a"-"f"; any other character counts as
// 255, so upper-case digits give other bytes.
std::uint8_t HexPairToByte(const QString& pair);
// A byte as two lower-case hex digits.
QString ByteToHexPair(std::uint8_t b);

// The posted body of a request: the text's bytes (one per character, the request is
// already single-byte text) enciphered and coded in Base64 with CR LF after every 76
// characters, also after a last full line.
QString EncryptPPDText(const QString& keyText, const QString& text);
// The plain text of an answer's body: Base64 decoded (white space skipped), whole blocks
// deciphered, one character per byte; the zero bytes of the padding stay.
QString DecryptPPDText(const QString& keyText, const QString& body);

// Base64 in the envelope's line layout, and its lenient reader. The reader skips white
// space and stops at "=" or at a character outside the alphabet; ok tells which.
QString EncodePPDBase64(const QByteArray& bytes);
QByteArray DecodePPDBase64(const QString& text, bool* ok = nullptr);

} // namespace tarvik::ppd
