#pragma once
// How the front's statements take and read ids: bound as 64-bit integers, Null or
// missing values read as absent.
#include <QVariant>

#include <cstdint>

#include "tarvik/core/session.h"

namespace tarvik::front_values {

inline QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

inline bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// An id read from the database; 0 for Null.
inline std::int64_t asId(const QVariant& v)
{
    return given(v) ? v.toLongLong() : 0;
}

// The session's user and workstation, bound the same way.
inline QVariant userId()
{
    return id(CurrentSession().UserID());
}

inline QVariant wsId()
{
    return id(CurrentSession().WSID());
}

}  // namespace tarvik::front_values
