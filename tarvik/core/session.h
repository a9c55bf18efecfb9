#pragma once
#include <QVariant>
#include <cstdint>
#include <functional>

namespace tarvik {

// Who is working: the logged-in user, the workstation, the employee the user acts as and
// the connection id of the main connection (the key of the session's SYS_SESSIONS row).
// The user and workstation ids held here are the main window's values of record: the
// main window reads and writes them through this object, so a change is seen at once.
class TSession {
public:
    std::int64_t UserID() const { return m_userId; }
    void setUserID(std::int64_t id) { m_userId = id; }
    std::int64_t WSID() const { return m_wsId; }
    void setWSID(std::int64_t id) { m_wsId = id; }
    std::int64_t ID() const { return m_id; }
    void setID(std::int64_t id) { m_id = id; }
    // The user is an administrator (every front, hotel and shop right).
    bool IsAdmin() const { return m_isAdmin; }
    void setIsAdmin(bool admin) { m_isAdmin = admin; }

    // The cached employee; when it is not a positive number it is read again first.
    QVariant EmployeeID();
    void setEmployeeID(const QVariant& id) { m_employeeId = id; }
    // The raw cached value, without the database round trip.
    const QVariant& cachedEmployeeID() const { return m_employeeId; }

    // The employee of a user (-1: the session's user): the one current employee, the
    // one chosen when there are several, Null when there is none or the choice is
    // cancelled.
    QVariant GetEmployeeIDFromDB(std::int64_t inUserId);

    // What the employee lookup needs from the layers above: the current employees of a
    // user as (ID, CODE_NAME) rows, the "no employee" message, and the choice among
    // several (Null when cancelled).
    struct EmployeeServices {
        std::function<QList<QPair<QVariant, QString>>(std::int64_t userId)> currentEmployees;
        std::function<void()> noEmployee;
        std::function<QVariant(std::int64_t userId)> choose;
    };
    void setEmployeeServices(EmployeeServices s) { m_services = std::move(s); }

private:
    std::int64_t m_userId = 0;
    std::int64_t m_wsId = 0;
    std::int64_t m_id = 0;
    bool m_isAdmin = false;
    QVariant m_employeeId;
    EmployeeServices m_services;
};

// The one session of the program.
TSession& CurrentSession();

}  // namespace tarvik
