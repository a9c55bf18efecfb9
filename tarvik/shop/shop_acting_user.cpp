#include "tarvik/shop/shop_acting_user.h"

#include "common/digest/digest.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uIDENTIFY_FORM.h"

#include <QApplication>
#include <QLineEdit>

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

bool checkActingUser(const QString& login, const QString& password, int type, std::int64_t& userId,
                     std::int64_t& employeeId)
{
    TResults rows;
    {
        // The check counts its failures and records the proof: a transaction that writes.
        const auto tr = CreateMainWriteTransaction();
        SqlSelectRows(QStringLiteral("select USER_ID, EMPLOYEE_ID from SYS_AUTHORISE_ACTING_USER(:UNAME, :UPASS, "
                                     ":TYPE_)"),
                      {login, type == 0 ? MD5HexUTF8(password) : password, type}, rows, tr.get());
        tr->commit();
    }
    if (rows.isEmpty())
        return false;
    userId = rows[0].value(0).toLongLong();
    if (rows.size() == 1) {
        employeeId = rows[0].value(1).toLongLong();
        return true;
    }
    // Several employees: the user picks the one he acts as.
    const QVariant e = CurrentSession().GetEmployeeIDFromDB(userId);
    employeeId = e.isNull() ? 0 : e.toLongLong();
    return employeeId > 0;
}

bool askLoginAndPassword(QString& login, QString& password)
{
    TPasswordDlg dlg(QApplication::activeWindow());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    login = dlg.edLogin->text();
    password = dlg.edPassword->text();
    return true;
}

bool identifyOnScreen(QString& code, int& type)
{
    TfIDENTIFY_FORM f(QApplication::activeWindow());
    if (f.exec() != QDialog::Accepted)
        return false;
    code = f.Result;
    type = f.loginType;
    return !code.isEmpty();
}

} // namespace

bool AuthoriseActingUser(std::int64_t& userId, std::int64_t& employeeId)
{
    employeeId = -1;
    const AuthoriseDialogs& d = FrontAuthoriseDialogs();
    switch (GetWsLoginType()) {
    case 0: {
        const auto ask = d.loginAndPassword ? d.loginAndPassword : askLoginAndPassword;
        QString login, password;
        while (ask(login, password))
            if (checkActingUser(login, password, 0, userId, employeeId))
                return true;
        return false;
    }
    case 1: {
        QString code;
        int type = 1;
        const auto identify = d.identify ? d.identify : identifyOnScreen;
        return identify(code, type) && checkActingUser(code, code, type, userId, employeeId);
    }
    default:
        return false;
    }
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
