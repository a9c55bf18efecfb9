#pragma once
// How the grid frame compares and reads its marks: a NULL is unmarked, a number above zero
// or a text is marked, and values compare as the controls compare them.
#include <QString>
#include <QVariant>

namespace tarvik::UfrGrid::marks {

inline bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A mark-cache entry that stands for a marked row.
inline bool cacheMarked(const QVariant& entry)
{
    if (isNullValue(entry))
        return false;
    bool ok = false;
    const double d = entry.toDouble(&ok);
    return ok ? d > 0 : !entry.toString().isEmpty();
}

// Marks compare as the controls compare values: texts exactly, numbers as numbers.
inline bool sameValue(const QVariant& a, const QVariant& b)
{
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) && isNullValue(b);
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace tarvik::UfrGrid::marks
