// The global options window's connection page: the working database account that the
// login hands to every workstation, and this database's number among the replicas.
// The account's password is never read back nor shown; a changed account is stored only
// after the database has accepted it, with its password typed, so that a mistyped
// account cannot lock every user out.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <exception>

namespace tarvik {

namespace {

template <class W> W* connectionRow(QWidget* page, const char* name, const char* caption)
{
    auto* w = new W(page);
    w->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(QString::fromUtf8(caption), page);
    label->setObjectName(QStringLiteral("l") + QString::fromLatin1(name));
    label->setBuddy(w);
    static_cast<QFormLayout*>(page->layout())->addRow(label, w);
    return w;
}

} // namespace

void TfGLOBAL_OPTIONS::buildConnectionPage()
{
    auto* page = new QWidget(pages());
    page->setObjectName(QStringLiteral("tsConnection"));
    new QFormLayout(page);
    pages()->addTab(page, QStringLiteral("Connection"));
    // Not the row's fields: the account is read and written through its own procedures.
    connectionRow<QLineEdit>(page, "edDB_USER_NAME", "Database user")->setMaxLength(63);
    edDB_PASSWORD = connectionRow<QLineEdit>(page, "edDB_PASSWORD", "Password");
    edDB_PASSWORD->setEchoMode(QLineEdit::Password);
    edDB_PASSWORD->setMaxLength(63);
    connectionRow<QLineEdit>(page, "edDB_ROLE", "Role")->setMaxLength(63);
    auto* replica = connectionRow<QSpinBox>(page, "RPL_DB_ID", "Number of this database among the replicas");
    replica->setRange(0, 999);
}

void TfGLOBAL_OPTIONS::loadConnection()
{
    TParams row;
    try {
        DBSelectRow(
            m_db, QStringLiteral("select DB_USER_NAME, DB_ROLE, HAS_DB_PASSWORD, RPL_DB_ID from GLOBAL_CONNECTION_GET"),
            {}, row, &work());
    } catch (const std::exception&) {
        // Only an administrator reads the account: the page stays closed to anyone else.
        findChild<QWidget*>(QStringLiteral("tsConnection"))->setEnabled(false);
        return;
    }
    m_dbUser = row.value(0).toString().trimmed();
    m_dbRole = row.value(1).toString().trimmed();
    findChild<QLineEdit*>(QStringLiteral("edDB_USER_NAME"))->setText(m_dbUser);
    findChild<QLineEdit*>(QStringLiteral("edDB_ROLE"))->setText(m_dbRole);
    edDB_PASSWORD->clear();
    edDB_PASSWORD->setPlaceholderText(row.value(2).toInt() == 1 ? MainDialogsOrOwn().GetMessage(QStringLiteral("passwordstored"))
                                                                : QString());
    findChild<QSpinBox*>(QStringLiteral("RPL_DB_ID"))->setValue(row.value(3).toInt());
}

bool TfGLOBAL_OPTIONS::checkBeforeStore()
{
    if (!checkGeneral())
        return false;
    const QString user = findChild<QLineEdit*>(QStringLiteral("edDB_USER_NAME"))->text().trimmed();
    const QString role = findChild<QLineEdit*>(QStringLiteral("edDB_ROLE"))->text().trimmed();
    const bool typed = edDB_PASSWORD->isModified() && !edDB_PASSWORD->text().isEmpty();
    if (!typed && user.compare(m_dbUser, Qt::CaseInsensitive) == 0 && role.compare(m_dbRole, Qt::CaseInsensitive) == 0)
        return true;
    auto refuse = [this](const char* key, const QString& detail = {}) {
        pages()->setCurrentWidget(findChild<QWidget*>(QStringLiteral("tsConnection")));
        MainDialogsOrOwn().Error(MainDialogsOrOwn().GetMessage(QString::fromLatin1(key)), detail);
        return false;
    };
    if (user.isEmpty())
        return refuse("dbusernameempty");
    // Another account, or another role, is taken only with its password.
    if (!typed)
        return refuse("dbpasswordneeded");
    fbsql::ConnectParams p = m_db.params();
    p.user = user;
    p.password = edDB_PASSWORD->text();
    p.role = role;
    try {
        fbsql::Connection probe(p);
        probe.open();
        probe.close();
    } catch (const std::exception& e) {
        return refuse("workaccountrefused", QString::fromUtf8(e.what()));
    }
    return true;
}

void TfGLOBAL_OPTIONS::storeConnection()
{
    const QString user = findChild<QLineEdit*>(QStringLiteral("edDB_USER_NAME"))->text().trimmed();
    const QString role = findChild<QLineEdit*>(QStringLiteral("edDB_ROLE"))->text().trimmed();
    const bool typed = edDB_PASSWORD->isModified() && !edDB_PASSWORD->text().isEmpty();
    const bool changed =
        typed || user.compare(m_dbUser, Qt::CaseInsensitive) != 0 || role.compare(m_dbRole, Qt::CaseInsensitive) != 0;
    // An unchanged account is left as it is stored (no user given).
    DBExecValue(m_db,
                QStringLiteral("execute procedure GLOBAL_CONNECTION_SET(:DB_USER_NAME, :DB_PASSWORD, :DB_ROLE, "
                               ":RPL_DB_ID)"),
                {changed ? QVariant(user) : QVariant(), changed ? QVariant(edDB_PASSWORD->text()) : QVariant(),
                 role.isEmpty() ? QVariant() : QVariant(role),
                 findChild<QSpinBox*>(QStringLiteral("RPL_DB_ID"))->value()},
                &work());
}

} // namespace tarvik
