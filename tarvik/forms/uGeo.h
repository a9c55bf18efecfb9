#pragma once
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QFrame>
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

class TUDBEdit : public tarvik::TUDBEdit {
    Q_OBJECT
public:
    explicit TUDBEdit(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender);
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TDBMemo : public tarvik::TDBMemo {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender);
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TUDBMemo : public tarvik::TUDBMemo {
    Q_OBJECT
public:
    explicit TUDBMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender);
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TUDBCalcedit : public tarvik::TUDBCalcEdit {
    Q_OBJECT
public:
    explicit TUDBCalcedit(QWidget* parent = nullptr);
    // The number pad at the right edge of the screen, 210 pixels above its middle.
    void ShowTouchCalc(QObject* sender);
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TUAddressMemo : public tarvik::TUAddressMemo {
    Q_OBJECT
public:
    explicit TUAddressMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender);
    void SelectAddressClick() override;
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TUDBAddressMemo : public tarvik::TUDBAddressMemo {
    Q_OBJECT
public:
    explicit TUDBAddressMemo(QWidget* parent = nullptr);
    void ShowTouchKeyboard(QObject* sender);
    void SelectAddressClick() override;
    TClickEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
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
