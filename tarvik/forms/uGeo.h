#pragma once
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPointer>

#include <functional>

// The controls the editor forms of the program instantiate: the same names as the library
// controls, with the program's behaviour added: the main database connection, the pickers,
// and on a touch workstation (option SCREEN_TYPE 1) the on-screen keyboard or number pad on
// a click. The options are read once, when a control is created.
namespace tarvik::uGeo {

// The workstation works by touch (SCREEN_TYPE 1).
bool TouchScreen();

// A click handler of the variants; the keyboard handler on touch workstations, replaced by
// whatever a form sets later.
using TClickEvent = std::function<void(QObject* sender)>;

// What every edit-like variant adds: a click handler, the keyboard's (or the number pad's)
// on touch workstations, replaced by whatever a form sets later.
template <class Base>
class TTouchVariant : public Base {
public:
    using Base::Base;
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && OnClick)
            OnClick(this);
    }
};

// Shows the keyboard for target when sender is a control.
void ShowTouchKeyboardFor(QObject* sender, QWidget* target);

class TUDBEdit : public TTouchVariant<tarvik::TUDBEdit> {
    Q_OBJECT
public:
    explicit TUDBEdit(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender) { ShowTouchKeyboardFor(sender, this); }
};

class TDBMemo : public TTouchVariant<tarvik::TDBMemo> {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender) { ShowTouchKeyboardFor(sender, this); }
};

class TUDBMemo : public TTouchVariant<tarvik::TUDBMemo> {
    Q_OBJECT
public:
    explicit TUDBMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender) { ShowTouchKeyboardFor(sender, this); }
};

class TUDBCalcedit : public TTouchVariant<tarvik::TUDBCalcEdit> {
    Q_OBJECT
public:
    explicit TUDBCalcedit(QWidget* parent = nullptr);
    // The number pad at the right edge of the screen, 210 pixels above its middle.
    void ShowTouchCalc(QObject* sender);
};

// The address memos: the main connection, and the address picker before the select button's
// own handling; the keyboard opens for the sender.
class TUAddressMemo : public TTouchVariant<tarvik::TUAddressMemo> {
    Q_OBJECT
public:
    explicit TUAddressMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender) { ShowTouchKeyboardFor(sender, qobject_cast<QWidget*>(sender)); }
    void SelectAddressClick() override;
};

class TUDBAddressMemo : public TTouchVariant<tarvik::TUDBAddressMemo> {
    Q_OBJECT
public:
    explicit TUDBAddressMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender) { ShowTouchKeyboardFor(sender, qobject_cast<QWidget*>(sender)); }
    void SelectAddressClick() override;
};

// The photo panel with the workstation's camera (WEBCAM_NAME, WEBCAM_RSLT).
class TUImageEx : public tarvik::TUImageEx {
    Q_OBJECT
public:
    explicit TUImageEx(QWidget* parent = nullptr);
};

using TUButtonEdit = uLookup::TUButtonEdit;
using TUDBButtonEdit = uLookup::TUDBButtonEdit;
using TUDBUnitComboBox = tarvik::TUDBUnitComboBox;
using TULabel = tarvik::TULabel;

// A bevel with a caption: a label on the bevel's parent just above its top left corner.
class TUBevel : public QFrame {
    Q_OBJECT
public:
    explicit TUBevel(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& text);
    TULabel* captionLabel() const { return m_label; }

private:
    QString m_caption;
    QPointer<TULabel> m_label;
};

} // namespace tarvik::uGeo
