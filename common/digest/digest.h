#pragma once
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The password digests the login sends to the database.

// Lowercase hex MD5 of the text's UTF-8 bytes: always 32 characters.
QString MD5HexUTF8(const QString& text);

// The digest older installations stored: the MD5 steps with four additive constants of
// our own, over the text's Windows-1251 bytes (passed once through UTF-8 decoding), each
// byte in uppercase hex without leading zeros: 16 to 32 characters.
QString LegacyPasswordDigest(const QString& text);

namespace digest_detail {
using Md5Constants = std::array<std::uint32_t, 64>;
using Digest = std::array<std::uint8_t, 16>;
// The standard additive constants.
const Md5Constants& standardConstants();
// The legacy set: the standard ones with steps 1, 10, 13 and 14 replaced.
const Md5Constants& legacyConstants();
Digest md5(const QByteArray& bytes, const Md5Constants& k);
// Each byte in uppercase hex without leading zeros ("0" for zero).
QString legacyText(const Digest& d);
// The bytes the legacy digest is taken over.
QByteArray legacyBytes(const QString& text);
} // namespace digest_detail
