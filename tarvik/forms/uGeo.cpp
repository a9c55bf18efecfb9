#include "tarvik/forms/uGeo.h"

#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tarvik::uGeo {

namespace {

void clicked(QObject* self, QMouseEvent* e, const TClickEvent& onClick)
{
    if (e->button() == Qt::LeftButton && onClick)
        onClick(self);
}

void showKeyboardFor(QObject* sender, QWidget* target)
{
    if (qobject_cast<QWidget*>(sender) && target)
        TfTouchKeyboard::ShowTouchKeyboard(target);
}

QVariant pickAddress(tarvik::TUAddressMemo* memo)
{
    return uLookup::SelectAddress ? uLookup::SelectAddress(memo->LastAddressID(), memo) : memo->LastAddressID();
}

} // namespace

bool TouchScreen()
{
    return WsOptionInt(QStringLiteral("SCREEN_TYPE")) == 1;
}

TUDBEdit::TUDBEdit(QWidget* parent) : tarvik::TUDBEdit(parent)
{
    if (TouchScreen())
        OnClick = [this](QObject* s) { ShowTouchKeyboard(s); };
}

void TUDBEdit::ShowTouchKeyboard(QObject* sender)
{
    showKeyboardFor(sender, this);
}

void TUDBEdit::mouseReleaseEvent(QMouseEvent* e)
{
    tarvik::TUDBEdit::mouseReleaseEvent(e);
    clicked(this, e, OnClick);
}

TDBMemo::TDBMemo(QWidget* parent) : tarvik::TDBMemo(parent)
{
    if (TouchScreen())
        OnClick = [this](QObject* s) { ShowTouchKeyboard(s); };
}

void TDBMemo::ShowTouchKeyboard(QObject* sender)
{
    showKeyboardFor(sender, this);
}

void TDBMemo::mouseReleaseEvent(QMouseEvent* e)
{
    tarvik::TDBMemo::mouseReleaseEvent(e);
    clicked(this, e, OnClick);
}

TUDBMemo::TUDBMemo(QWidget* parent) : tarvik::TUDBMemo(parent)
{
    if (TouchScreen())
        OnClick = [this](QObject* s) { ShowTouchKeyboard(s); };
}

void TUDBMemo::ShowTouchKeyboard(QObject* sender)
{
    showKeyboardFor(sender, this);
}

void TUDBMemo::mouseReleaseEvent(QMouseEvent* e)
{
    tarvik::TUDBMemo::mouseReleaseEvent(e);
    clicked(this, e, OnClick);
}

TUDBCalcedit::TUDBCalcedit(QWidget* parent) : tarvik::TUDBCalcEdit(parent)
{
    if (TouchScreen())
        OnClick = [this](QObject* s) { ShowTouchCalc(s); };
}

void TUDBCalcedit::ShowTouchCalc(QObject* sender)
{
    auto* w = qobject_cast<QWidget*>(sender);
    if (!w)
        return;
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    TfTouchCalc::ShowTouchCalc(w, s.width() - 258, s.height() / 2 - 210, true, false, true, true);
}

void TUDBCalcedit::mouseReleaseEvent(QMouseEvent* e)
{
    tarvik::TUDBCalcEdit::mouseReleaseEvent(e);
    clicked(this, e, OnClick);
}

TUAddressMemo::TUAddressMemo(QWidget* parent) : tarvik::TUAddressMemo(parent)
{
    setDataBase(MainGridFrameSources().DB);
    if (TouchScreen())
        OnClick = [this](QObject* s) { ShowTouchKeyboard(s); };
}

void TUAddressMemo::ShowTouchKeyboard(QObject* sender)
{
    showKeyboardFor(sender, qobject_cast<QWidget*>(sender));
}

void TUAddressMemo::SelectAddressClick()
{
    setLastAddressID(pickAddress(this));
    tarvik::TUAddressMemo::SelectAddressClick();
}

void TUAddressMemo::mouseReleaseEvent(QMouseEvent* e)
{
    tarvik::TUAddressMemo::mouseReleaseEvent(e);
    clicked(this, e, OnClick);
}

TUDBAddressMemo::TUDBAddressMemo(QWidget* parent) : tarvik::TUDBAddressMemo(parent)
{
    setDataBase(MainGridFrameSources().DB);
    if (TouchScreen())
        OnClick = [this](QObject* s) { ShowTouchKeyboard(s); };
}

void TUDBAddressMemo::ShowTouchKeyboard(QObject* sender)
{
    showKeyboardFor(sender, qobject_cast<QWidget*>(sender));
}

void TUDBAddressMemo::SelectAddressClick()
{
    setLastAddressID(pickAddress(this));
    tarvik::TUDBAddressMemo::SelectAddressClick();
}

void TUDBAddressMemo::mouseReleaseEvent(QMouseEvent* e)
{
    tarvik::TUDBAddressMemo::mouseReleaseEvent(e);
    clicked(this, e, OnClick);
}

TUImageEx::TUImageEx(QWidget* parent) : tarvik::TUImageEx(parent)
{
    const QVariant name = WsOption(QStringLiteral("WEBCAM_NAME"));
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
        m_label->move(x() + 3, y() - 3);
        m_label->setAutoFillBackground(true);
        m_label->show();
    }
    m_label->setText(text);
    m_label->adjustSize();
}

} // namespace tarvik::uGeo
