/*
 * Asks for one code in a modal window and hands the text back, with an optional choice between
 * searching by barcode and by name. GetBarcode builds the window on the stack, fills it, runs exec
 * and copies the results out only after OK, so a cancelled call leaves the caller's variables as
 * they were. The search choice is kept as a workstation option: FormShow reads it and FormClose
 * writes it, and both skip this when the session's WSID is not positive.
 */
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"

#include "tarvik/core/form_services.h"
#include "tarvik/core/scope_options.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvik {

TfFRONT_BARCODE_INPUT::TfFRONT_BARCODE_INPUT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_BARCODE_INPUT"));
    resize(420, 230);
    QFont big = font();
    big.setPixelSize(20);
    auto* root = new QVBoxLayout(this);
    lCaption = new QLabel(this);
    lCaption->setObjectName(QStringLiteral("lCaption"));
    lCaption->setFont(big);
    lCaption->setWordWrap(true);
    // The caller's caption: no stored text is put over it.
    MarkShowsData(lCaption);
    root->addWidget(lCaption);
    edBarcode = new QLineEdit(this);
    edBarcode->setObjectName(QStringLiteral("edBarcode"));
    edBarcode->setFont(big);
    edBarcode->setMinimumHeight(44);
    edBarcode->installEventFilter(this);
    root->addWidget(edBarcode);
    rgFindBy = new QWidget(this);
    rgFindBy->setObjectName(QStringLiteral("rgFindBy"));
    auto* choice = new QHBoxLayout(rgFindBy);
    rbBarcode = new QRadioButton(QStringLiteral("Barcode"), rgFindBy);
    rbBarcode->setObjectName(QStringLiteral("rbBarcode"));
    rbName = new QRadioButton(QStringLiteral("Name"), rgFindBy);
    rbName->setObjectName(QStringLiteral("rbName"));
    for (QRadioButton* b : {rbBarcode, rbName}) {
        b->setFont(big);
        choice->addWidget(b);
    }
    m_findBy = new QButtonGroup(this);
    // These IDs are what FindBy reports and what FRONT_FIND_BY stores, so renumbering them would
    // change the meaning of values already saved.
    m_findBy->addButton(rbBarcode, 0);
    m_findBy->addButton(rbName, 1);
    rbBarcode->setChecked(true);
    root->addWidget(rgFindBy);
    auto* buttons = new QHBoxLayout;
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btOk, btCancel}) {
        b->setFont(big);
        b->setMinimumHeight(50);
        buttons->addWidget(b);
    }
    btOk->setDefault(true);
    root->addLayout(buttons);
    // GetBarcode takes only 1 as OK; the 2 from Cancel, or another result, counts as cancelled.
    connect(btOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(btCancel, &QPushButton::clicked, this, [this] { done(2); });
}

int TfFRONT_BARCODE_INPUT::FindBy() const
{
    // checkedId gives -1 when no button is checked, and that becomes 0, the same as the barcode
    // button.
    return m_findBy->checkedId() == 1 ? 1 : 0;
}

void TfFRONT_BARCODE_INPUT::SetFindBy(int item)
{
    (item == 1 ? rbName : rbBarcode)->setChecked(true);
}

void TfFRONT_BARCODE_INPUT::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    // Option text that is empty or not a number converts to 0, and SetFindBy checks the barcode
    // button for it, as for each value other than 1.
    if (CurrentSession().WSID() > 0)
        SetFindBy(ReadScopeOption(osWorkstation, QStringLiteral("FRONT_FIND_BY")).toInt());
    edBarcode->setFocus();
}

void TfFRONT_BARCODE_INPUT::FormClose()
{
    // The window's result is not looked at, so a choice changed before Cancel is stored as well.
    if (CurrentSession().WSID() > 0)
        WriteScopeOption(osWorkstation, QStringLiteral("FRONT_FIND_BY"), FindBy());
    TfFRONT_TEMPLATE::FormClose();
}

bool TfFRONT_BARCODE_INPUT::eventFilter(QObject* watched, QEvent* event)
{
    // On a touch screen the code is typed on the screen's keyboard.
    if (watched == edBarcode && event->type() == QEvent::MouseButtonPress &&
        WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1 && formServices().showTouchKeyboard)
        formServices().showTouchKeyboard(edBarcode);
    // Asking for the keyboard does not consume the press: the base filter still decides whether it
    // goes on to the edit.
    return TfFRONT_TEMPLATE::eventFilter(watched, event);
}

bool TfFRONT_BARCODE_INPUT::GetBarcode(const QString& caption, QString& code, bool showFindBy, int* findBy)
{
    TfFRONT_BARCODE_INPUT w;
    w.lCaption->setText(caption);
    w.lCaption->setVisible(!caption.isEmpty());
    w.rgFindBy->setVisible(showFindBy);
    w.edBarcode->setText(code);
    const bool ok = w.exec() == 1;
    // findBy may be null. The choice is read even when its row was hidden, and is then the button
    // checked by the constructor or FormShow.
    if (ok) {
        code = w.edBarcode->text();
        if (findBy)
            *findBy = w.FindBy();
    }
    return ok;
}

}  // namespace tarvik
