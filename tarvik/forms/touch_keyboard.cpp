/*
 * Draws two on-screen keyboards and delivers their keys to a widget as synthetic Qt key events.
 * TUKeyButton turns a US key into a character of the active layout, TfTouchKeyboard sends the
 * presses to CalcControl, and TfSearchKeyboard adds a find line of its own and passes its text to
 * a TFastFindTarget. One instance of each is kept in a QPointer and reused while it lives;
 * AttachTouchWindow makes it a child of the window it serves, so it can die with that window and
 * is then built anew. An application-wide event filter hides and drags the keyboard.
 */
#include "tarvik/forms/touch_keyboard.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/input_layouts.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/forms/fast_find_target.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// A key of 58 on a grid of 64 leaves 6 between keys; these are design units that ResizeControls
// scales to the screen.
constexpr int kKey = 58;
constexpr int kGrid = 64;
constexpr int kLeft = 4;

int rowTop(int row)
{
    return 8 + kGrid * (row - 1);
}

QRect screenRect(const QWidget* w)
{
    const QScreen* s = (w && w->screen()) ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QPointer<TfTouchKeyboard>& keyboardRef()
{
    static QPointer<TfTouchKeyboard> kb;
    return kb;
}

QPointer<TfSearchKeyboard>& searchRef()
{
    static QPointer<TfSearchKeyboard> kb;
    return kb;
}

bool isInside(const QWidget* w, const QWidget* container)
{
    // A null on either side gives false. isAncestorOf stops at window borders, so a pop-up window
    // opened by the container counts as outside.
    return w && container && (w == container || container->isAncestorOf(w));
}

} // namespace

// ---- key button -----------------------------------------------------------------------

TUKeyButton::TUKeyButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TUKeyButton::KeyClick);
}

void TUKeyButton::setKeyNum(int keyNum)
{
    FKeyNum = keyNum;
    // 'Q' (81) and 'q' (113) both become the US key 'q'. Code 0, used by the special keys, gives a
    // null character, as does a code that LayoutKeys() lacks; FKeyNum still keeps the number
    // given.
    const QChar us = keyNum > 0 && keyNum < 128 ? QChar(keyNum).toLower() : QChar();
    FUsKey = LayoutKeys().contains(us) ? us : QChar();
}

void TUKeyButton::setShiftKey(bool shift)
{
    FShiftKey = shift;
    if (FUsKey.isNull())
        return;
    QString caption = KeyCaption();
    // A single & in a button's text marks a shortcut letter and is not drawn, so it is doubled.
    if (caption == QLatin1String("&"))
        caption = QStringLiteral("&&");
    setText(caption);
}

QChar TUKeyButton::KeyChar() const
{
    return FUsKey.isNull() ? QChar() : LayoutChar(ActiveInputLayout(), FUsKey, FShiftKey);
}

QString TUKeyButton::KeyCaption() const
{
    const QChar ch = KeyChar();
    return ch.isNull() ? QString() : QString(ch);
}

void TUKeyButton::KeyClick()
{
    if (OnBeforeClick)
        OnBeforeClick(this);
    const QChar ch = KeyChar();
    // The key is passed as an upper-case US code, which for letters is also Qt's key code: 'q'
    // gives 81, Qt::Key_Q, in any layout. Typing comes before OnAfterClick, where Shift is
    // released, so the shifted character is still the one typed.
    if (!ch.isNull() && OnTypeChar)
        OnTypeChar(ch, QChar(FUsKey).toUpper().unicode());
    if (OnAfterClick)
        OnAfterClick(this);
}

// ---- delivery -------------------------------------------------------------------------

QWidget* KeyboardTargetOf(QWidget* control)
{
    // Composite controls take their text in an inner editor, so keys have to go there. A combo box
    // that is not editable has no line edit and is returned itself; null comes back as null.
    if (auto* be = qobject_cast<TUButtonEdit*>(control))
        return be->Editor();
    if (auto* cb = qobject_cast<QComboBox*>(control); cb && cb->lineEdit())
        return cb->lineEdit();
    return control;
}

void SendKeyToControl(QWidget* target, QChar ch, int qtKey)
{
    QWidget* w = KeyboardTargetOf(target);
    if (!w)
        return;
    // sendEvent delivers at once, whether or not the target has the focus. No modifier is set even
    // for capitals, as the text carries the case; a null character, as for Backspace, sends an
    // empty text.
    const QString text = ch.isNull() ? QString() : QString(ch);
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

void SelectWholeText(QWidget* control)
{
    // Single-line edits (and the address memo, whose text is one address) are retyped as a
    // whole; other memos keep their text and caret.
    QWidget* w = KeyboardTargetOf(control);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* m = qobject_cast<TUAddressMemo*>(w))
        m->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->selectAll();
}

void AttachTouchWindow(QWidget* touchWindow, QWidget* target)
{
    QWidget* host = target ? target->window() : nullptr;
    if (!host || host == touchWindow || touchWindow->parentWidget() == host)
        return;
    // A window keeps its place on the screen when it changes its owner.
    const QPoint at = touchWindow->pos();
    // setParent hides the window, so callers show it afterwards. The flags are passed again
    // because setParent without them would turn the window into an embedded widget.
    touchWindow->setParent(host, touchWindow->windowFlags());
    touchWindow->move(at);
}

// ---- on-screen keyboard -----------------------------------------------------------------

TfTouchKeyboard::TfTouchKeyboard(QWidget* owner, const QString& name) : TfTemplateEx(owner, name)
{
    setWindowTitle(name);
    setBorderStyle(TFormBorderStyle::bsNone);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(1020, 335);
    buildKeys();
    connect(&inputLayoutNotifier(), &InputLayoutNotifier::layoutChanged, this, [this] {
        // A change made elsewhere (another keyboard, the layout conversion) shows here too.
        UpdateButtons();
        RefreshLngCaption();
    });
    qApp->installEventFilter(this);
}

TfTouchKeyboard::~TfTouchKeyboard() = default;

void TfTouchKeyboard::buildKeys()
{
    auto make = [this](const QString& name, int x, int y, int w, int h, int keyNum, const QString& caption) {
        auto* b = new TUKeyButton(this);
        b->setObjectName(name);
        b->setGeometry(x, y, w, h);
        b->setKeyNum(keyNum);
        if (!caption.isEmpty())
            b->setText(caption);
        return b;
    };
    const QString rows[4] = {QStringLiteral("1234567890-="), QStringLiteral("QWERTYUIOP[]`'"),
                             QStringLiteral("ASDFGHJKL;\\"), QStringLiteral("ZXCVBNM,./")};
    const int rowLeft[4] = {kLeft + kGrid, 36, 132, 164};
    int n = 0;
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < rows[r].size(); ++i) {
            int code = rows[r].at(i).unicode();
            // Stored as 119, so keyButton finds this key under 'w' and not under 'W'; the other
            // letters are found by their capitals.
            if (code == 'W')
                code = 'w';
            auto* b = make(QStringLiteral("sbKey%1").arg(++n), rowLeft[r] + kGrid * i, rowTop(r + 1), kKey, kKey, code,
                           {});
            b->OnTypeChar = [this](QChar ch, int key) { typeChar(ch, key); };
            b->OnAfterClick = [this](TUKeyButton*) { releaseShift(); };
            keys << b;
        }
    }
    // The special keys have key number 0 and are not in keys: KeyClick types nothing for them,
    // UpdateButtons skips them, and the connections below do their work.
    sbEsc = make(QStringLiteral("sbEsc"), kLeft, rowTop(1), kKey, kKey, 0, QStringLiteral("ESC"));
    sbBackSpace = make(QStringLiteral("sbBackSpace"), kLeft + 13 * kGrid, rowTop(1), 166, kKey, 0, QStringLiteral("<-"));
    sbCapsLock = make(QStringLiteral("sbCapsLock"), kLeft, rowTop(3), 122, kKey, 0, QStringLiteral("Caps Lock"));
    // Enter covers rows 3 to 5: 3 * 64 - 6 = 186.
    sbEnter = make(QStringLiteral("sbEnter"), 836, rowTop(3), 166, 186, 0, QStringLiteral("Enter"));
    sbLeftShift = make(QStringLiteral("sbLeftShift"), kLeft, rowTop(4), 153, kKey, 0, QStringLiteral("Shift"));
    sbLanguage = make(QStringLiteral("sbLanguage"), kLeft, rowTop(5), 199, kKey, 0, QStringLiteral("Language"));
    sbSpace = make(QStringLiteral("sbSpace"), 210, rowTop(5), 621, kKey, 0, QString());
    sbCapsLock->setCheckable(true);
    sbLeftShift->setCheckable(true);
    pCurrLng = new QLabel(this);
    pCurrLng->setObjectName(QStringLiteral("pCurrLng_NTR"));
    pCurrLng->setGeometry(932, rowTop(2), 80, kKey);
    pCurrLng->setAlignment(Qt::AlignCenter);
    pCurrLng->setFrameShape(QFrame::Panel);
    pCurrLng->setFrameShadow(QFrame::Sunken);

    connect(sbCapsLock, &QPushButton::clicked, this, [this] {
        UpdateButtons();
        releaseShift();
    });
    connect(sbLeftShift, &QPushButton::clicked, this, &TfTouchKeyboard::UpdateButtons);
    connect(sbSpace, &QPushButton::clicked, this, [this] {
        typeChar(QLatin1Char(' '), Qt::Key_Space);
        releaseShift();
    });
    connect(sbBackSpace, &QPushButton::clicked, this, [this] { typeChar(QChar(), Qt::Key_Backspace); });
    connect(sbEnter, &QPushButton::clicked, this, [this] { enterPressed(); });
    connect(sbEsc, &QPushButton::clicked, this, &QWidget::hide);
    connect(sbLanguage, &QPushButton::clicked, this, &TfTouchKeyboard::ChangeLanguage);
}

TfTouchKeyboard* TfTouchKeyboard::Instance()
{
    return keyboardRef();
}

void TfTouchKeyboard::placeAtBottom()
{
    const QRect s = screenRect(this);
    move(s.left() + 2, s.top() + s.height() - height());
}

void TfTouchKeyboard::ShowTouchKeyboard(QWidget* sender)
{
    if (!sender)
        return;
    // A hidden keyboard is reused as it is. It is placed only when built, so a position it was
    // dragged to is kept.
    if (!keyboardRef()) {
        keyboardRef() = new TfTouchKeyboard(nullptr);
        keyboardRef()->ensureCreated();
        keyboardRef()->placeAtBottom();
    }
    TfTouchKeyboard* kb = keyboardRef();
    AttachTouchWindow(kb, sender);
    kb->UpdateButtons();
    kb->RefreshLngCaption();
    kb->CalcControl = sender;
    kb->show();
    kb->raise();
    SelectWholeText(sender);
}

void TfTouchKeyboard::FormCreate()
{
    TfTemplateEx::FormCreate();
    ResizeControls();
}

void TfTouchKeyboard::ResizeControls()
{
    const QRect s = screenRect(this);
    // On a screen 1920 wide f = 1920 / 1024 = 1.875: a window of 1020 by 335 becomes 1916 by 628
    // and a key of 58 becomes 109. Afterwards width() + 4 equals the screen width, so another run
    // on the same screen has f = 1 and changes nothing. Both f and h need the old size, so they
    // come before setFixedSize.
    const double f = double(s.width()) / double(width() + 4);
    const int h = int(std::lround(height() * f));
    setFixedSize(s.width() - 4, h);
    move(x(), s.top() + s.height() - h);
    for (QObject* c : children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w->isWindow())
            continue;
        const QRect g = w->geometry();
        w->setGeometry(int(std::lround(g.left() * f)), int(std::lround(g.top() * f)), int(std::lround(g.width() * f)),
                       int(std::lround(g.height() * f)));
    }
    // Captions large enough to read on a touch screen at any scale.
    QFont big = font();
    big.setPixelSize(std::max(10, int(std::lround(kKey * f * 0.36))));
    for (TUKeyButton* b : keys)
        b->setFont(big);
    pCurrLng->setFont(big);
}

TUKeyButton* TfTouchKeyboard::keyButton(int keyNum) const
{
    for (TUKeyButton* b : keys)
        if (b->KeyNum() == keyNum)
            return b;
    return nullptr;
}

void TfTouchKeyboard::UpdateButtons()
{
    // Caps Lock and Shift cancel each other: with both down the keys show unshifted. The same flag
    // goes to every button in keys, digits included.
    const bool shifted = sbCapsLock->isChecked() != sbLeftShift->isChecked();
    for (TUKeyButton* b : keys)
        b->setShiftKey(shifted);
}

void TfTouchKeyboard::RefreshLngCaption()
{
    const QString abbr = GetKeyboardLangAbbr();
    pCurrLng->setText(abbr.isEmpty() ? QString() : FormMessage(abbr));
}

void TfTouchKeyboard::ChangeLanguage()
{
    ActivateNextInputLayout();
    UpdateButtons();
    RefreshLngCaption();
    releaseShift();
}

void TfTouchKeyboard::releaseShift()
{
    if (!sbLeftShift->isChecked())
        return;
    // setChecked does not emit clicked, so the captions have to be redrawn here.
    sbLeftShift->setChecked(false);
    UpdateButtons();
}

void TfTouchKeyboard::typeChar(QChar ch, int qtKey)
{
    if (CalcControl)
        SendKeyToControl(CalcControl, ch, qtKey);
}

void TfTouchKeyboard::enterPressed()
{
    // Hidden first, so that Enter reaches the window the target stands on.
    hide();
    typeChar(QChar(), Qt::Key_Return);
}

void TfTouchKeyboard::showEvent(QShowEvent* e)
{
    TfTemplateEx::showEvent(e);
    // No control of the keyboard is focused.
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void TfTouchKeyboard::hideEvent(QHideEvent* e)
{
    TfTemplateEx::hideEvent(e);
}

bool TfTouchKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pCurrLng) {
        // Pressing on the language panel drags the keyboard.
        if (event->type() == QEvent::MouseButtonPress) {
            // Keeps the grip point inside the window: pressed at (500, 700) with the keyboard at
            // (2, 600), the offset is (498, 100), and a move to (510, 690) puts the keyboard at
            // (12, 590).
            m_dragStart = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragStart);
            return true;
        }
        return TfTemplateEx::eventFilter(watched, event);
    }
    if (!isVisible())
        return TfTemplateEx::eventFilter(watched, event);
    // Qt also sends mouse presses to the QWindow behind a widget; the cast gives null for it, so a
    // touch on the keyboard itself is not taken for one outside.
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress && w && !isInside(w, this) &&
        !isInside(w, CalcControl.data())) {
        // Touching anywhere else hides the keyboard.
        hide();
    } else if (event->type() == QEvent::KeyPress && w && isInside(w, CalcControl.data()) &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Returning true keeps Esc from the target, so one press does not also act there. An
        // outside touch, by contrast, goes on to the widget it hit.
        hide();
        return true;
    }
    return TfTemplateEx::eventFilter(watched, event);
}

void TfTouchKeyboard::mousePressEvent(QMouseEvent* e)
{
    TfTemplateEx::mousePressEvent(e);
}

void TfTouchKeyboard::mouseMoveEvent(QMouseEvent* e)
{
    TfTemplateEx::mouseMoveEvent(e);
}

// ---- search keyboard --------------------------------------------------------------------

TfSearchKeyboard::TfSearchKeyboard(QWidget* owner) : TfTouchKeyboard(owner, QStringLiteral("fSearchKeyboard"))
{
    // The search keyboard is a window of its own: the find line takes the focus.
    setWindowFlags((windowFlags() & ~Qt::WindowDoesNotAcceptFocus));
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Opens a strip of 56 above the keys for the find line. The caption and the line are created
    // after the loop, so they are not moved with the keys.
    setFixedSize(1020, 335 + 56);
    for (QObject* c : children())
        if (auto* w = qobject_cast<QWidget*>(c); w && !w->isWindow())
            w->move(w->x(), w->y() + 56);
    lCaption = new QLabel(QStringLiteral("Find:"), this);
    lCaption->setObjectName(QStringLiteral("lCaption"));
    lCaption->setGeometry(kLeft, 14, 60, 28);
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    edText->setGeometry(80, 8, 600, 40);
    QFont big = font();
    big.setPixelSize(22);
    edText->setFont(big);
    lCaption->setFont(big);
    connect(edText, &QLineEdit::textChanged, this, &TfSearchKeyboard::edTextChange);
    // Keys type into the find line directly: the first character of their caption.
    for (TUKeyButton* b : keys) {
        // Replaces the handler set in buildKeys; OnAfterClick stays, so Shift is still released.
        // The caption has its & doubled for display, which is undone before the first character is
        // taken.
        b->OnTypeChar = [this, b](QChar, int key) {
            const QString caption = b->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            typeChar(caption.isEmpty() ? QChar() : caption.at(0), key);
        };
    }
}

TfSearchKeyboard* TfSearchKeyboard::SearchInstance()
{
    return searchRef();
}

void TfSearchKeyboard::ShowSearchKeyboard(const QString& caption, UfrGrid::TfrGrid* grid)
{
    show(caption, GridFastFindTarget(grid), 0);
}

void TfSearchKeyboard::ShowSearchKeyboard(const QString& caption, TFastFindTarget* form)
{
    show(caption, form, 1);
}

void TfSearchKeyboard::show(const QString& caption, TFastFindTarget* target, quint8 type)
{
    if (!searchRef()) {
        searchRef() = new TfSearchKeyboard(nullptr);
        searchRef()->ensureCreated();
    }
    TfSearchKeyboard* kb = searchRef();
    // An active modal dialog blocks input to windows that are not its children, so the keyboard is
    // made one; with no such dialog the current owner stays.
    AttachTouchWindow(kb, QApplication::activeModalWidget());
    kb->placeAtBottom();
    kb->UpdateButtons();
    kb->RefreshLngCaption();
    kb->CalcControl = kb->edText;
    kb->m_target = target;
    kb->FType = type;
    kb->lCaption->setText(caption);
    kb->lCaption->resize(kb->lCaption->fontMetrics().horizontalAdvance(caption) + 2, kb->lCaption->height());
    {
        const QSignalBlocker block(kb->edText);
        kb->edText->clear();
    }
    const int left = kb->lCaption->geometry().right() + 1 + 10;
    kb->edText->setGeometry(left, kb->edText->y(), kb->sbBackSpace->geometry().right() + 1 - left,
                            kb->edText->height());
    // How much the gap below the find line exceeds the gap above it. With Esc at 120 and the line
    // at 8, 40 high, it is 120 - 48 - 8 = 64; once the keys have moved up by 64 both gaps are 8,
    // so the next showing gets 0.
    kb->Diff = kb->sbEsc->y() - (kb->edText->geometry().bottom() + 1) - kb->edText->y();
    kb->MoveControls();
    kb->QWidget::show();
    kb->raise();
    kb->activateWindow();
    kb->edText->setFocus();
}

void TfSearchKeyboard::ResizeControls()
{
    // The base scales the child widgets, so the caption and the find line are given their unscaled
    // geometry back and only the keys and the language panel change size.
    const QRect label = lCaption ? lCaption->geometry() : QRect();
    const QRect edit = edText ? edText->geometry() : QRect();
    TfTouchKeyboard::ResizeControls();
    if (lCaption)
        lCaption->setGeometry(label);
    if (edText)
        edText->setGeometry(edit);
}

void TfSearchKeyboard::MoveControls()
{
    if (Diff == 0)
        return;
    for (QObject* c : children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w->isWindow() || w == lCaption || w == edText)
            continue;
        w->move(w->x(), w->y() - Diff);
    }
    // The window loses Diff in height and goes down by as much, so its bottom edge stays where
    // placeAtBottom put it. Diff is then cleared so that a second call moves nothing.
    setFixedSize(width(), height() - Diff);
    move(x(), y() + Diff);
    Diff = 0;
}

void TfSearchKeyboard::typeChar(QChar ch, int qtKey)
{
    if (qtKey == Qt::Key_Backspace)
        SendKeyToControl(edText, QChar(), Qt::Key_Backspace);
    else if (!ch.isNull())
        SendKeyToControl(edText, ch, qtKey);
    edText->setFocus();
}

void TfSearchKeyboard::enterPressed()
{
    // Enter goes to the find line, whose key release searches on.
    SendKeyToControl(edText, QChar(), Qt::Key_Return);
}

void TfSearchKeyboard::edTextChange(const QString& text)
{
    // Searching while typing needs FastFindType() 1 and at least three characters: "ab" does
    // nothing, "abc" calls ExecFastFilter with true. Cutting the text back to two characters calls
    // nothing.
    if (m_target && m_target->FastFindType() == 1 && text.size() > 2)
        m_target->ExecFastFilter(text, true);
}

void TfSearchKeyboard::edTextKeyUp(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
    } else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && edText->text().size() > 2) {
        // Enter searches whatever FastFindType() says, and passes false where typing passes true.
        if (m_target)
            m_target->ExecFastFilter(edText->text(), false);
    }
}

bool TfSearchKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edText && event->type() == QEvent::KeyRelease) {
        edTextKeyUp(static_cast<QKeyEvent*>(event));
        return false;
    }
    if (watched == edText && event->type() == QEvent::KeyPress) {
        // Enter and Esc are handled when the key is released; the find line keeps the rest.
        const int k = static_cast<QKeyEvent*>(event)->key();
        // CalcControl is the find line, so without this the base filter would hide the keyboard on
        // the press of Esc, before its release is handled.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
            return true;
    }
    return TfTouchKeyboard::eventFilter(watched, event);
}

void RegisterTouchKeyboard()
{
    formServices().showTouchKeyboard = [](QWidget* target) { TfTouchKeyboard::ShowTouchKeyboard(target); };
}

} // namespace tarvik

#include "tarvik/forms/fast_find_window.h"
#include "tarvik/forms/touch_calc.h"

namespace tarvik {
void InstallTouchInput()
{
    // The first two only assign handlers in formServices(); the keyboard and the pad are built
    // when first asked for.
    RegisterTouchKeyboard();
    RegisterTouchCalc();
    RegisterFastFindWindow();
}
} // namespace tarvik
