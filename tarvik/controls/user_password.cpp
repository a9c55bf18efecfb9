#include "tarvik/controls/user_password.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

bool TfUserPassword::GetUserAndPassword(const QString& caption, QString& user, QString& password, bool canEditUser,
                                        const QString& userCaption, const QString& passCaption, QWidget* owner)
{
    QDialog d(owner);
    d.setObjectName(QStringLiteral("fUserPassword"));
    d.setWindowTitle(caption);
    auto* edUser = new QLineEdit(user, &d);
    edUser->setObjectName(QStringLiteral("edUser"));
    edUser->setEnabled(canEditUser);
    auto* edPass = new QLineEdit(password, &d);
    edPass->setObjectName(QStringLiteral("edPass"));
    edPass->setEchoMode(QLineEdit::Password);
    auto* lUser = new QLabel(userCaption.isEmpty() ? QStringLiteral("User") : userCaption, &d);
    lUser->setObjectName(QStringLiteral("lUser"));
    auto* lPass = new QLabel(passCaption.isEmpty() ? QStringLiteral("Password") : passCaption, &d);
    lPass->setObjectName(QStringLiteral("lPass"));
    auto* buttons = new QDialogButtonBox(&d);
    const TUDBDialogs* texts = MainDialogs();
    QPushButton* ok = buttons->addButton(texts ? texts->GetMsg(QStringLiteral("SMsgDlgOK")) : QStringLiteral("OK"),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addButton(texts ? texts->GetMsg(QStringLiteral("SMsgDlgCancel")) : QStringLiteral("Cancel"),
                       QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* form = new QFormLayout(&d);
    form->addRow(lUser, edUser);
    form->addRow(lPass, edPass);
    form->addRow(buttons);
    d.setMinimumWidth(360);
    if (canEditUser) {
        edUser->setFocus();
        edUser->selectAll();
    } else {
        edPass->setFocus();
        edPass->selectAll();
    }
    user.clear();
    password.clear();
    if (d.exec() != QDialog::Accepted)
        return false;
    user = edUser->text();
    password = edPass->text();
    edPass->clear();
    return true;
}

}  // namespace tarvik
