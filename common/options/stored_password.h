#pragma once
#include <QByteArray>

namespace tarvik {

// The reversible scrambling of the service passwords kept in workstation options: a
// keyed byte stream is combined with each byte and the result written in printable
// characters, so a glance at the options table shows no password. It hides, it does
// not protect: whoever holds the key reads the password back. An empty text stays empty.
inline constexpr quint32 kStoredPasswordKey = 0x5A17C3E9u;
QByteArray EncodeStoredPassword(const QByteArray& plain, quint32 key = kStoredPasswordKey);
QByteArray DecodeStoredPassword(const QByteArray& stored, quint32 key = kStoredPasswordKey);

}  // namespace tarvik
