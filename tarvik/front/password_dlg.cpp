#include "tarvik/front/password_dlg.h"

#include "tarvik/controls/UDBDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

TPasswordDlg::TPasswordDlg(const TUDBDialogs& texts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setModal(true);
    edLogin = new QLineEdit(this);
    edLogin->setObjectName(QStringLiteral("edLogin"));
    edPassword = new QLineEdit(this);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(texts.GetMsg(QStringLiteral("SMsgDlgOK")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = buttons->addButton(texts.GetMsg(QStringLiteral("SMsgDlgCancel")), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(texts.GetMessage(QStringLiteral("usercaption")), edLogin);
    form->addRow(texts.GetMessage(QStringLiteral("userpasscaption")), edPassword);
    form->addRow(buttons);
}

}  // namespace tarvik
