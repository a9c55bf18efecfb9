/*
 * Lays out two data-bound controls, a text edit for PAY_NUM and a combo for PAY_TYPE, and leaves
 * the record handling to the TfEditor base.
 */
#include "tarvik/settings/uPAYMENTS_TYPE_EDITOR.h"

#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"

#include <QLabel>

namespace tarvik {

TfPAYMENTS_TYPE_EDITOR::TfPAYMENTS_TYPE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fPAYMENTS_TYPE_EDITOR"));
    setWindowTitle(QStringLiteral("Payment type"));
    resize(360, 150);
    auto* lNum = new QLabel(QStringLiteral("Payment code of the register"), this);
    lNum->setObjectName(QStringLiteral("lPAY_NUM"));
    lNum->setGeometry(8, 8, 340, 16);
    edPAY_NUM = new TUDBEdit(this);
    edPAY_NUM->setObjectName(QStringLiteral("edPAY_NUM"));
    edPAY_NUM->SetDataField(QStringLiteral("PAY_NUM"));
    edPAY_NUM->setGeometry(8, 26, 344, 24);
    // The edit takes at most 10 characters.
    edPAY_NUM->setMaxLength(10);
    auto* lType = new QLabel(QStringLiteral("Journal"), this);
    lType->setObjectName(QStringLiteral("lPAY_TYPE"));
    lType->setGeometry(8, 58, 340, 16);
    edPAY_TYPE = new TUDBComboBoxEx(this);
    edPAY_TYPE->setObjectName(QStringLiteral("edPAY_TYPE"));
    edPAY_TYPE->SetDataField(QStringLiteral("PAY_TYPE"));
    edPAY_TYPE->setGeometry(8, 76, 344, 24);
    // Every line pairs a caption with the stored value, so "Card->2" stands for 2 in PAY_TYPE.
    // Renaming a caption is harmless to stored records; renumbering changes their meaning.
    edPAY_TYPE->SetTextWithValues(QStringLiteral("Cash->0\nBank->1\nCard->2\nBonus->3"));
    // At the width of 360 both controls leave 8 pixels on either side, and these anchors stretch
    // them with the window.
    SetAnchors(edPAY_NUM, akLeft | akTop | akRight);
    SetAnchors(edPAY_TYPE, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edPAY_NUM);
    ensureCreated();
}

// Only forwards to the base.
void TfPAYMENTS_TYPE_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
}

}  // namespace tarvik
