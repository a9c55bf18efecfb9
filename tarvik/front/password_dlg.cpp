/*
 * Builds the login prompt in code and carries it from creation to the answer. The constructor
 * makes the widgets, wires the buttons and ends in FormCreate, which translates the texts, loads
 * the logins and picks the editor for the name: the list when the query gave rows, the plain edit
 * otherwise. FormShow then places everything and runs again at each show. On OK the chosen name is
 * copied into edLogin, so edLogin and edPassword hold the answer whichever editor was used.
 */
#include "tarvik/front/password_dlg.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/pre_login_texts.h"
#include "tarvik/front/uNUM_PAD_EX.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tarvik {

namespace {

// Workstation types with a touch screen: front, shop and kitchen.
bool touchWorkstation(int type)
{
    return type == 1 || type == 4 || type == 5;
}

void setFontSize(QWidget* w, int size)
{
    // The widget's own font is copied and only its size changed, so family and weight stay as they
    // were.
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

}  // namespace

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("Password Dialog"));
    setModal(true);
    lLogin = new QLabel(QStringLiteral("Enter login:"), this);
    lLogin->setObjectName(QStringLiteral("lLogin"));
    lPassword = new QLabel(QStringLiteral("Enter password:"), this);
    lPassword->setObjectName(QStringLiteral("lPassword"));
    edLogin = new QLineEdit(this);
    edLogin->setObjectName(QStringLiteral("edLogin"));
    edLogin2 = new QComboBox(this);
    edLogin2->setObjectName(QStringLiteral("edLogin2"));
    // A login that is not offered can still be typed.
    edLogin2->setEditable(true);
    // A typed login is not added to the list when Enter is pressed, so the list keeps just the
    // rows of the query.
    edLogin2->setInsertPolicy(QComboBox::NoInsert);
    edPassword = new QLineEdit(this);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    btDropDown = new QPushButton(QStringLiteral("..."), this);
    btDropDown->setObjectName(QStringLiteral("btDropDown"));
    // Without focus of its own the button leaves the cursor in the edit being filled, and without
    // auto-default it cannot take Enter away from OKBtn.
    btDropDown->setFocusPolicy(Qt::NoFocus);
    btDropDown->setAutoDefault(false);
    btPwd = new QPushButton(QStringLiteral("..."), this);
    btPwd->setObjectName(QStringLiteral("btPwd"));
    btPwd->setFocusPolicy(Qt::NoFocus);
    btPwd->setAutoDefault(false);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    // OKBtnClick has to come before accept(): whoever waits for the dialog reads edLogin as soon
    // as it is accepted.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(btPwd, &QPushButton::clicked, this, &TPasswordDlg::btPwdClick);
    connect(btDropDown, &QPushButton::clicked, this, &TPasswordDlg::btDropDownClick);
    // Enter in the name goes on to the password instead of sending an empty one.
    edLogin->installEventFilter(this);
    edLogin2->installEventFilter(this);
    // While the combo box is edited the keys go to its inner line edit, so that is watched too. It
    // exists only after setEditable(true) above.
    edLogin2->lineEdit()->installEventFilter(this);
    FormCreate();
}

TPasswordDlg::~TPasswordDlg()
{
    // The pad types into edPassword, so it must not outlive it. The child widgets are destroyed
    // after this body, so the comparison still has a live edit; a pad opened for another editor is
    // left alone.
    if (TfNUM_PAD_EX* pad = CurrentNumPadEx(); pad && pad->Editor == edPassword)
        CloseNumPadEx();
}

void TPasswordDlg::FormCreate()
{
    // The texts are translated first because FormShow, called at the end, measures the labels to
    // place the edits.
    TranslateBeforeLogin(this);
    edLogin2->clear();
    if (mainConnection()) {
        try {
            TResults rows;
            SqlSelectRows(QStringLiteral("select USER_NAME from GET_EMPLOYEE_FOR_WS(:HARD_ID)"), {WorkstationHardId()},
                          rows);
            for (const TParams& r : rows)
                edLogin2->addItem(r.value(0).toString());
        } catch (...) {
            // Without the list the login is typed.
            edLogin2->clear();
        }
    }
    // Adding the first item to an empty combo box selects it. The selection and the text are
    // cleared so that nobody's login is proposed.
    edLogin2->setCurrentIndex(-1);
    edLogin2->setEditText(QString());
    const bool list = edLogin2->count() > 0;
    edLogin2->setVisible(list);
    btPwd->setVisible(list);
    edLogin->setVisible(!list);
    btDropDown->setVisible(list);
    FormShow();
}

// Places everything by hand for one of two sizes. Without touch and with short labels, left is
// 104, the side buttons start at 104 + 150 + 4 = 258 and the width is 258 + 26 + 10 = 294; the
// bottom buttons start at 55 + 21 + 14 = 90, so the height is 90 + 25 + 10 = 125.
void TPasswordDlg::FormShow()
{
    const bool touch = touchWorkstation(WorkstationType());
    const int font = touch ? 17 : 8;
    for (QWidget* w : {static_cast<QWidget*>(edLogin), static_cast<QWidget*>(edLogin2),
                       static_cast<QWidget*>(edPassword)})
        setFontSize(w, font);
    const int loginTop = touch ? 10 : 28, passTop = touch ? 62 : 55;
    for (QLabel* l : {lLogin, lPassword})
        setFontSize(l, touch ? 14 : 9);
    // The edits start after the longer label, whatever language its text is in.
    const int labels = std::max(lLogin->sizeHint().width(), lPassword->sizeHint().width());
    const int editHeight = touch ? 40 : 21, editWidth = touch ? 220 : 150;
    // A label 120 wide moves the edits to 8 + 120 + 8 = 136; one of 80 would give 96, so the
    // minimum of 104 holds.
    const int left = std::max(touch ? 150 : 104, 8 + labels + 8);
    for (QWidget* w : {static_cast<QWidget*>(edLogin), static_cast<QWidget*>(edLogin2)})
        w->setGeometry(left, loginTop, editWidth, editHeight);
    edPassword->setGeometry(left, passTop, editWidth, editHeight);
    const int buttonLeft = left + editWidth + 4;
    if (touch) {
        btDropDown->setGeometry(buttonLeft, 8, 40, 40);
        btPwd->setGeometry(buttonLeft, 60, 40, 40);
    } else {
        btDropDown->setGeometry(buttonLeft, 27, 26, 22);
        btPwd->setGeometry(buttonLeft, 55, 26, 22);
    }
    lLogin->setGeometry(8, loginTop, left - 12, editHeight);
    lPassword->setGeometry(8, passTop, left - 12, editHeight);
    const int width = buttonLeft + (touch ? 40 : 26) + 10;
    const int buttonsTop = passTop + editHeight + (touch ? 16 : 14);
    const int buttonHeight = touch ? 48 : 25, buttonWidth = touch ? 120 : 75;
    for (QPushButton* b : {OKBtn, CancelBtn})
        setFontSize(b, touch ? 14 : 9);
    CancelBtn->setGeometry(width - 10 - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    OKBtn->setGeometry(width - 10 - 2 * buttonWidth - 8, buttonsTop, buttonWidth, buttonHeight);
    setFixedSize(width, buttonsTop + buttonHeight + 10);
}

void TPasswordDlg::setUserName(const QString& name)
{
    edLogin->setText(name);
    // isVisibleTo(this) tells whether the list was chosen in FormCreate even while the dialog
    // itself is not shown yet; isVisible() would be false then.
    if (edLogin2->isVisibleTo(this))
        edLogin2->setEditText(name);
    if (!name.isEmpty())
        edPassword->setFocus();
}

void TPasswordDlg::OKBtnClick()
{
    CloseNumPadEx();
    if (edLogin2->isVisibleTo(this))
        edLogin->setText(edLogin2->currentText());
}

void TPasswordDlg::btPwdClick()
{
    const QRect g = frameGeometry();
    // The pad gets the dialog's right edge and top as its position, and OKBtn along with the edit.
    ShowNumPadEx(edPassword, g.left() + g.width(), g.top(), OKBtn);
}

void TPasswordDlg::btDropDownClick()
{
    edLogin2->showPopup();
}

bool TPasswordDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == edLogin || watched == edLogin2 || watched == edLogin2->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so the dialog does not press its default button.
        // edPassword is not watched, so Enter there still reaches OK.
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
    // The layout fixes the size, so it must precede the centring below, which subtracts half of
    // that size.
    FormShow();
    // Centred on the screen and in front of whatever is up (the splash at start).
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    raise();
    activateWindow();
    // With a name already present only the password is left to enter, so the focus goes there.
    const QString name = edLogin2->isVisibleTo(this) ? edLogin2->currentText() : edLogin->text();
    if (!name.isEmpty())
        edPassword->setFocus();
    else if (edLogin2->isVisibleTo(this))
        edLogin2->setFocus();
}

}  // namespace tarvik
