// The global options window's "Check description" and "Deff Logo": the description is
// edited in a memo, the logo in its own editor; both are kept with the row and stored
// with the other pages when the window is confirmed.
#include "tarvik/settings/option_rows.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/input_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/settings/uGLOBAL_OPTIONS_LOGO_EDITOR.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace tarvik {

void TfGLOBAL_OPTIONS::buildGeneralButtons(QWidget* general)
{
    auto* row = new QWidget(general);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    btCheckDescr = new QPushButton(QStringLiteral("Check description"), row);
    btCheckDescr->setObjectName(QStringLiteral("btCheckDescr"));
    btDeffLogo = new QPushButton(QStringLiteral("Deff Logo"), row);
    btDeffLogo->setObjectName(QStringLiteral("btDeffLogo"));
    h->addWidget(btCheckDescr);
    h->addWidget(btDeffLogo);
    h->addStretch(1);
    static_cast<QFormLayout*>(general->layout())->addRow(row);
    connect(btCheckDescr, &QPushButton::clicked, this, &TfGLOBAL_OPTIONS::editCheckDescription);
    connect(btDeffLogo, &QPushButton::clicked, this, &TfGLOBAL_OPTIONS::editDefaultLogo);
}

void TfGLOBAL_OPTIONS::editCheckDescription()
{
    TUDBDialogs* d = MainDialogs();
    QString text = m_row.value(QStringLiteral("CHECK_DESCR")).toString();
    if (TfInputMemo::GetMemoText(text, d ? d->GetMessage(QStringLiteral("inputcheckdescr")) : QString()))
        m_row[QStringLiteral("CHECK_DESCR")] = text.isEmpty() ? QVariant() : QVariant(text);
}

void TfGLOBAL_OPTIONS::editDefaultLogo()
{
    TfGLOBAL_OPTIONS_LOGO_EDITOR editor(m_row.value(QStringLiteral("DEFF_LOGO")).toByteArray(), this);
    if (editor.exec() == QDialog::Accepted)
        m_row[QStringLiteral("DEFF_LOGO")] = editor.picture().isEmpty() ? QVariant() : QVariant(editor.picture());
}

} // namespace tarvik
