#include "tarvik/shop/shop_acting_user.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_routines.h"

namespace tarvik {

namespace {

QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// The session row of this connection names the user; its own transaction, so that the
// switch holds whatever the step's transaction does.
void actAs(std::int64_t userId)
{
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("execute procedure SYS_SESSION_ACT_AS(:USER_ID)"), {id(userId)}, tr.get());
    tr->commit();
}

} // namespace

bool AuthoriseActingUser(std::int64_t& userId, std::int64_t& employeeId)
{
    // The check counts its failures and records the proof for this connection.
    return AuthoriseAnotherUser(
        QStringLiteral("select USER_ID, EMPLOYEE_ID from SYS_AUTHORISE_ACTING_USER(:UNAME, :UPASS, :TYPE_)"), userId,
        employeeId);
}

TShopActingUser::TShopActingUser(std::int64_t userId, std::int64_t employeeId)
    : m_user(CurrentSession().UserID()), m_employee(CurrentSession().cachedEmployeeID())
{
    actAs(userId);
    m_active = true;
    CurrentSession().setUserID(userId);
    CurrentSession().setEmployeeID(id(employeeId));
}

TShopActingUser::~TShopActingUser()
{
    try {
        restore();
    } catch (...) {
        // The session of this program is the cashier's again; the row follows at the
        // next switch or at the next login.
    }
}

void TShopActingUser::restore()
{
    if (!m_active)
        return;
    m_active = false;
    CurrentSession().setUserID(m_user);
    CurrentSession().setEmployeeID(m_employee);
    actAs(m_user);
}

} // namespace tarvik
