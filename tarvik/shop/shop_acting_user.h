#pragma once
// Another user confirms one step of the shop screens on the cashier's session: he proves
// himself on this connection, the session (and its row in the database) acts as him for
// the step, and the cashier's session comes back afterwards, also when the step failed.
#include <QVariant>

#include <cstdint>

namespace tarvik {

// Asks another user the way this workstation logs in (name and password, or a code) and
// has the database record his proof for this connection; false when nobody confirmed.
bool AuthoriseActingUser(std::int64_t& userId, std::int64_t& employeeId);

// While it lives, the session and the connection's session row are the other user's.
class TShopActingUser {
public:
    // Raises when the database refuses the switch; the session is then unchanged.
    TShopActingUser(std::int64_t userId, std::int64_t employeeId);
    ~TShopActingUser();
    TShopActingUser(const TShopActingUser&) = delete;
    TShopActingUser& operator=(const TShopActingUser&) = delete;
    // Back to the cashier now (the destructor then does nothing).
    void restore();
    // The session stays the other user's (the destructor then does nothing).
    void keep() { m_active = false; }

private:
    std::int64_t m_user = 0;
    QVariant m_employee;
    bool m_active = false;
};

} // namespace tarvik
