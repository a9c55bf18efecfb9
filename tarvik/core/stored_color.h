#pragma once
#include <QColor>
#include <QtGlobal>

namespace tarvik {

// A colour as options, grids and stored components keep it: 0x00BBGGRR, red in the low
// byte. Every reader and writer of a stored colour goes through these two.
inline QColor ColorFromTColor(qint64 value)
{
    const auto v = static_cast<quint32>(value);
    return QColor(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>((v >> 16) & 0xff));
}

inline int TColorFromColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace tarvik
