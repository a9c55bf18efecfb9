#include "tarvik/front/password_dlg.h"

#include "tarvik/controls/UDBDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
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
    setMinimumWidth(320);
    // Enter in the name goes on to the password instead of sending an empty one.
    edLogin->installEventFilter(this);
}

void TPasswordDlg::setUserName(const QString& name)
{
    edLogin->setText(name);
    if (!name.isEmpty())
        edPassword->setFocus();
}

bool TPasswordDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edLogin && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edPassword->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPasswordDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen and in front of whatever is up (the splash at start).
    adjustSize();
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    raise();
    activateWindow();
    if (!edLogin->text().isEmpty())
        edPassword->setFocus();
}

}  // namespace tarvik
