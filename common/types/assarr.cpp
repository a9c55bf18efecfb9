#include "common/types/assarr.h"

QObject* TObjArr::GetElement(std::int64_t index) const
{
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == index)
            return m_vals[i].get();
    }
    return nullptr;
}

void TObjArr::SetElement(std::int64_t index, QObject* value)
{
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == index) {
            if (m_vals[i].get() != value)
                m_vals[i].reset(value);
            return;
        }
    }
    m_keys.push_back(index);
    m_vals.emplace_back(value);
}
