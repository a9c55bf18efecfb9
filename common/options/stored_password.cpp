/*
 * Combines a password with a byte stream grown from the key and writes it as Base64; decoding
 * undoes the two steps in reverse order.
 */
#include "common/options/stored_password.h"

namespace tarvik {

namespace {

QByteArray combine(QByteArray bytes, quint32 key)
{
    quint32 state = key;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        // XOR with the same stream undoes itself, so one function serves both directions.
        c = static_cast<char>(static_cast<quint8>(c) ^ static_cast<quint8>(state >> 24));
    }
    return bytes;
}

}  // namespace

QByteArray EncodeStoredPassword(const QByteArray& plain, quint32 key)
{
    if (plain.isEmpty())
        return {};
    return combine(plain, key).toBase64();
}

QByteArray DecodeStoredPassword(const QByteArray& stored, quint32 key)
{
    if (stored.isEmpty())
        return {};
    return combine(QByteArray::fromBase64(stored), key);
}

}  // namespace tarvik
