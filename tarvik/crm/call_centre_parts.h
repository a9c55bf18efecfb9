#pragma once
// What the call centre's order editor files share.
#include "common/types/variant_values.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_routines.h"

#include <QVariant>

#include <cstdint>

namespace tarvik::call_centre {

inline std::int64_t asId64(const QVariant& v)
{
    return isSet(v) ? v.toLongLong() : 0;
}

// The session's employee, its subdivision and the payment window's call type come back
// whatever the front window did, also when it raised.
struct FrontHandOver {
    QVariant employee = CurrentSession().cachedEmployeeID();
    std::int64_t subdivision = FrontSubdivisionID();
    ~FrontHandOver()
    {
        CurrentSession().setEmployeeID(employee);
        FrontSubdivisionID() = subdivision;
    }
};

} // namespace tarvik::call_centre
