#pragma once
// The two tests and conversions of record values that every window makes.
#include <QVariant>

namespace tarvik {

// A value that holds something: neither invalid nor NULL.
inline bool isSet(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// A record id as the variant type the data sets bind for 64-bit keys.
inline QVariant id64(qint64 v)
{
    return QVariant::fromValue<qlonglong>(v);
}

} // namespace tarvik
