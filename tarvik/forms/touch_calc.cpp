/*
 * Shows a frameless number pad that types into a target field while being kept from taking the
 * focus. ShowTouchCalc replaces the pad held in padRef, ties the new one to the target's window
 * and stores the options; each input button then goes through CalcPress, which turns the button's
 * Tag into a key for SendKeyToControl. FormCreate sets defaults for some of the options, so they
 * have to be stored after it has run. Closing ends the pad's life, while hiding leaves it in
 * padRef until the next showing.
 */
#include "tarvik/forms/touch_calc.h"

#include "tarvik/core/form_services.h"
#include "tarvik/forms/touch_keyboard.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace tarvik {

namespace {

QPointer<TfTouchCalc>& padRef()
{
    static QPointer<TfTouchCalc> pad;
    return pad;
}

// Tags 0 to 9 are the digits themselves, so the other input buttons carry negative tags and
// CalcPress can tell them apart by value alone.
constexpr int kTagBackspace = -8;
constexpr int kTagEnter = -13;

} // namespace

TfTouchCalc::TfTouchCalc(QWidget* owner) : TfTemplateEx(owner, QStringLiteral("fTouchCalc"))
{
    setWindowTitle(QStringLiteral("fTouchCalc"));
    setBorderStyle(TFormBorderStyle::bsNone);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(258, 423);
    pCalcButtons = new QWidget(this);
    pCalcButtons->setObjectName(QStringLiteral("pCalcButtons"));
    pCalcButtons->setGeometry(0, 0, 258, 423);
    QFont big = font();
    big.setPixelSize(30);
    auto make = [this, &big](const QString& name, const QString& caption, int col, int row, int w, int h, int tag) {
        auto* b = new QPushButton(caption, pCalcButtons);
        b->setObjectName(name);
        // Cells are 84 apart and buttons 80 wide, which leaves a gap of 4: digit 5, at column 1
        // and row 1, lands at (88, 88).
        b->setGeometry(4 + col * 84, 4 + row * 84, w, h);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setFont(big);
        b->setProperty("Tag", tag);
        return b;
    };
    // 7 8 9 / 4 5 6 / 1 2 3 / 0 sep <- / Keyboard Enter X
    const int digitPos[10][2] = {{0, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
    for (int d = 0; d < 10; ++d) {
        btCalc[d] = make(QStringLiteral("btCalc%1").arg(d), QString::number(d), digitPos[d][0], digitPos[d][1], 80,
                         80, d);
        connect(btCalc[d], &QPushButton::clicked, this, [this, d] { CalcPress(btCalc[d]); });
    }
    btCalcSep = make(QStringLiteral("btCalcSep"), QStringLiteral("."), 1, 3, 80, 80, -46);
    btBackSpace = make(QStringLiteral("btBackSpace"), QStringLiteral("<-"), 2, 3, 80, 80, kTagBackspace);
    // Tag 0 here and on btClose is also the tag of the digit 0, so these two must not be connected
    // to CalcPress.
    sbKeyboard = make(QStringLiteral("sbKeyboard"), QStringLiteral("Keyboard"), 0, 4, 80, 79, 0);
    btCalcEnter = make(QStringLiteral("btCalcEnter"), QStringLiteral("Enter"), 1, 4, 80, 79, kTagEnter);
    btClose = make(QStringLiteral("btClose"), QStringLiteral("X"), 2, 4, 80, 79, 0);
    QFont small = font();
    small.setPixelSize(15);
    sbKeyboard->setFont(small);
    btCalcEnter->setFont(small);
    for (QPushButton* b : {btCalcSep, btBackSpace, btCalcEnter})
        connect(b, &QPushButton::clicked, this, [this, b] { CalcPress(b); });
    connect(sbKeyboard, &QPushButton::clicked, this, &TfTouchCalc::sbKeyboardClick);
    connect(btClose, &QPushButton::clicked, this, &TfTouchCalc::btCloseClick);
}

TfTouchCalc* TfTouchCalc::Instance()
{
    return padRef();
}

void TfTouchCalc::FormCreate()
{
    setLoadFormComponentTag(false);
    TfTemplateEx::FormCreate();
    // The separator types the workstation's own decimal separator.
    const QString sep = QLocale().decimalPoint();
    const QChar c = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
    // The tag is the negated character code: a comma gives -44 and a full stop -46, the two values
    // CalcPress takes as a separator.
    btCalcSep->setProperty("Tag", -int(c.unicode()));
    btCalcSep->setText(QString(c));
    HideOnEnter = false;
    SendingEnter = true;
}

void TfTouchCalc::FormShow()
{
    TfTemplateEx::FormShow();
    pCalcButtons->setFocus();
}

void TfTouchCalc::ShowTouchCalc(QWidget* target, int left, int top, bool keyboardVisible, bool sendEnter,
                                bool hideOnEnter, bool canHide, std::function<void(QObject*)> closeEvent)
{
    delete padRef().data();
    auto* pad = new TfTouchCalc(nullptr);
    pad->setAttribute(Qt::WA_DeleteOnClose);
    padRef() = pad;
    pad->ensureCreated();
    AttachTouchWindow(pad, target);
    pad->CalcControl = target;
    pad->sbKeyboard->setVisible(keyboardVisible);
    pad->SendingEnter = sendEnter;
    pad->HideOnEnter = hideOnEnter;
    pad->CanHide = canHide;
    pad->CloseEvent = std::move(closeEvent);
    pad->move(left, top);
    pad->show();
    pad->raise();
    SelectWholeText(target);
}

void TfTouchCalc::CalcPress(QPushButton* button)
{
    const int tag = button->property("Tag").toInt();
    QChar ch;
    int key = 0;
    if (tag >= 0 && tag <= 9) {
        ch = QChar('0' + tag);
        key = Qt::Key_0 + tag;
    } else if (tag == kTagBackspace) {
        key = Qt::Key_Backspace;
    } else if (tag == -44 || tag == -46) {
        ch = QChar(-tag);
        key = -tag;
    } else if (tag == kTagEnter && SendingEnter) {
        key = Qt::Key_Return;
    }
    // Enter with SendingEnter off leaves key at 0: nothing is sent, yet HideOnEnter below still
    // applies.
    if (key != 0 && CalcControl)
        SendKeyToControl(CalcControl, ch, key);
    if (tag == kTagEnter && HideOnEnter)
        hide();
}

void TfTouchCalc::sbKeyboardClick()
{
    if (CalcControl)
        TfTouchKeyboard::ShowTouchKeyboard(CalcControl);
    // hide() does not trigger WA_DeleteOnClose, and CloseEvent is not called on this path.
    hide();
}

void TfTouchCalc::btCloseClick()
{
    // The copy survives even if the handler shows a new pad, which deletes this one together with
    // its CloseEvent. WA_DeleteOnClose defers the deletion to the event loop, so the pad still
    // exists when it is handed to the handler.
    auto event = CloseEvent;
    close();
    if (event)
        event(this);
}

void RegisterTouchCalc()
{
    // No closeEvent is passed, so a pad opened through the services closes without a callback.
    formServices().showTouchCalc = [](QWidget* target, const TTouchCalcRequest& r) {
        TfTouchCalc::ShowTouchCalc(target, r.pos.x(), r.pos.y(), r.keyboardVisible, r.sendingEnter, r.hideOnEnter,
                                   r.canHide);
    };
}

} // namespace tarvik
