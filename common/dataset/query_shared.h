#pragma once
// What the query's parts share: its client errors, the events it fires and how it tells
// its observers.
#include "common/dataset/query.h"
#include "common/fbsql/error.h"

#include <algorithm>

namespace dataset::detail {

[[noreturn]] inline void clientError(const QString& text)
{
    fbsql::raise(fbsql::Error::client(text));
}

inline void fire(const DataSetEvent& e, Query& q)
{
    if (e)
        e(q);
}

} // namespace dataset::detail

namespace dataset {

template <class F>
void Query::notify(F&& f)
{
    if (m_disableCount > 0 || m_observers.empty())
        return;
    // An observer may detach itself (or others) while it is told.
    const auto observers = m_observers;
    for (DataSetObserver* o : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end())
            f(*o);
    }
}

} // namespace dataset
