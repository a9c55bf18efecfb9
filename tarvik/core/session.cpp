#include "tarvik/core/session.h"

namespace tarvik {

TSession& CurrentSession()
{
    static TSession session;
    return session;
}

QVariant TSession::EmployeeID()
{
    bool ok = false;
    const qlonglong v = m_employeeId.toLongLong(&ok);
    if (!m_employeeId.isValid() || m_employeeId.isNull() || !ok || v <= 0)
        m_employeeId = GetEmployeeIDFromDB(-1);
    return m_employeeId;
}

QVariant TSession::GetEmployeeIDFromDB(std::int64_t inUserId)
{
    const std::int64_t user = inUserId < 0 ? m_userId : inUserId;
    if (!m_services.currentEmployees)
        return {};
    const auto rows = m_services.currentEmployees(user);
    if (rows.size() == 1)
        return rows.front().first;
    if (rows.isEmpty()) {
        if (m_services.noEmployee)
            m_services.noEmployee();
        return {};
    }
    return m_services.choose ? m_services.choose(user) : QVariant{};
}

}  // namespace tarvik
