/*
 * Sets up the library's controls for this program while they are constructed: touch handlers for
 * the edits, the main connection for the address memos and the camera for the photo panel.
 * touchClick stores a handler in OnClick, which TTouchVariant calls after a left button release,
 * and that handler leads to the keyboard or the number pad. The constructors read the workstation
 * options and the frame sources at once, so both have to be filled before a control is created.
 */
#include "tarvik/forms/uGeo.h"

#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tarvik::uGeo {

namespace {

QVariant pickAddress(tarvik::TUAddressMemo* memo)
{
    // With no picker installed the memo's present ID comes back, so the callers just set the same
    // ID again.
    return uLookup::SelectAddress ? uLookup::SelectAddress(memo->LastAddressID(), memo) : memo->LastAddressID();
}

// On a touch workstation the variant's click opens the keyboard (or what show opens).
template <class Variant>
void touchClick(Variant* v, void (Variant::*show)(QObject*))
{
    if (!TouchScreen())
        return;
    // The handler is stored inside v itself, so the captured pointer does not outlive the control.
    // A form that assigns OnClick later replaces it.
    v->OnClick = [v, show](QObject* s) { (v->*show)(s); };
    // The editor form leaves such a control to its own handler.
    v->setProperty("TouchVariant", true);
}

} // namespace

bool TouchScreen()
{
    return WsOptionInt(QStringLiteral("SCREEN_TYPE")) == 1;
}

void ShowTouchKeyboardFor(QObject* sender, QWidget* target)
{
    // The sender only has to be a widget; the keyboard opens for target, and a null target opens
    // nothing.
    if (qobject_cast<QWidget*>(sender) && target)
        TfTouchKeyboard::ShowTouchKeyboard(target);
}

TUDBEdit::TUDBEdit(QWidget* parent) : TTouchVariant(parent)
{
    touchClick(this, &TUDBEdit::ShowTouchKeyboard);
}

TDBMemo::TDBMemo(QWidget* parent) : TTouchVariant(parent)
{
    touchClick(this, &TDBMemo::ShowTouchKeyboard);
}

TUDBMemo::TUDBMemo(QWidget* parent) : TTouchVariant(parent)
{
    touchClick(this, &TUDBMemo::ShowTouchKeyboard);
}

TUDBCalcedit::TUDBCalcedit(QWidget* parent) : TTouchVariant(parent)
{
    touchClick(this, &TUDBCalcedit::ShowTouchCalc);
}

void TUDBCalcedit::ShowTouchCalc(QObject* sender)
{
    auto* w = qobject_cast<QWidget*>(sender);
    if (!w)
        return;
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // On a 1920 by 1080 screen the position comes to 1662, 330.
    TfTouchCalc::ShowTouchCalc(w, s.width() - 258, s.height() / 2 - 210, true, false, true, true);
}

TUAddressMemo::TUAddressMemo(QWidget* parent) : TTouchVariant(parent)
{
    setDataBase(MainGridFrameSources().DB);
    touchClick(this, &TUAddressMemo::ShowTouchKeyboard);
}

void TUAddressMemo::SelectAddressClick()
{
    // The picked ID has to be stored before the base handler runs.
    setLastAddressID(pickAddress(this));
    tarvik::TUAddressMemo::SelectAddressClick();
}

TUDBAddressMemo::TUDBAddressMemo(QWidget* parent) : TTouchVariant(parent)
{
    setDataBase(MainGridFrameSources().DB);
    touchClick(this, &TUDBAddressMemo::ShowTouchKeyboard);
}

void TUDBAddressMemo::SelectAddressClick()
{
    setLastAddressID(pickAddress(this));
    tarvik::TUDBAddressMemo::SelectAddressClick();
}

TUImageEx::TUImageEx(QWidget* parent) : tarvik::TUImageEx(parent)
{
    const QVariant name = WsOption(QStringLiteral("WEBCAM_NAME"));
    // A missing or Null camera name becomes an empty string, which switches the camera off in the
    // next line.
    const QString device = name.isValid() && !name.isNull() ? name.toString() : QString();
    SetUseWeb(!device.isEmpty());
    SetDeviceName(device);
    SetResolutionIndex(WsOptionInt(QStringLiteral("WEBCAM_RSLT")));
}

TUBevel::TUBevel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
}

void TUBevel::setCaption(const QString& text)
{
    m_caption = text;
    if (!m_label) {
        // Placed once; the label does not follow later moves of the bevel.
        m_label = new TULabel(parentWidget());
        // The position is read here, so the bevel needs its geometry before its first caption: a
        // bevel at (10, 20) puts the label at (13, 17).
        m_label->move(x() + 3, y() - 3);
        // The filled background hides the frame line that runs behind the text.
        m_label->setAutoFillBackground(true);
        m_label->show();
    }
    m_label->setText(text);
    m_label->adjustSize();
}

} // namespace tarvik::uGeo
