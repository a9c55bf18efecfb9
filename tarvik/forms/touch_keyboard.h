#pragma once
#include "tarvik/forms/UfTemplateEx.h"

#include <QPointer>
#include <QPushButton>

#include <functional>

class QLabel;
class QLineEdit;

namespace tarvik {

class TFastFindTarget;
class TfTouchKeyboard;
namespace UfrGrid {
class TfrGrid;
}

// A key of the on-screen keyboards. It stands for one key of the US English keyboard
// (KeyNum, its character code there) and shows what that key gives in the active layout;
// it never takes the focus, so the edit being typed into keeps its caret and selection.
class TUKeyButton : public QPushButton {
    Q_OBJECT
public:
    explicit TUKeyButton(QWidget* parent = nullptr);

    int KeyNum() const { return FKeyNum; }
    void setKeyNum(int keyNum);
    bool ShiftKey() const { return FShiftKey; }
    void setShiftKey(bool shift);
    // The character the key types now: its layout character, shifted when ShiftKey; a null
    // character for a key that types none (ESC, Shift, Enter ...).
    QChar KeyChar() const;
    // The caption of the key in the active layout.
    QString KeyCaption() const;
    // Types the key's character into the keyboard's target (between the two events).
    void KeyClick();

    std::function<void(TUKeyButton*)> OnBeforeClick;
    std::function<void(TUKeyButton*)> OnAfterClick;
    // Where the typed character goes; the keyboard sets it.
    std::function<void(QChar ch, int qtKey)> OnTypeChar;

private:
    int FKeyNum = 0;
    QChar FUsKey;
    bool FShiftKey = false;
};

// Delivers a typed character (or Backspace, Enter) to a control as a key press and release,
// to the inner edit of a lookup edit; the control needs no focus and keeps its selection.
void SendKeyToControl(QWidget* target, QChar ch, int qtKey);
// The edit inside a lookup edit, else the control itself.
QWidget* KeyboardTargetOf(QWidget* control);
// Selects the whole text of an edit, a lookup edit or an address memo (other memos keep
// their caret).
void SelectWholeText(QWidget* control);
// Puts a touch window (keyboard, number pad) above the window of the control it types
// into. A window of its own would be blocked while that window is a modal editor: the
// touches would reach nothing.
void AttachTouchWindow(QWidget* touchWindow, QWidget* target);

// The full on-screen keyboard of touch workstations: types into any edit in the active
// layout. One exists program-wide; touching anywhere else hides it.
class TfTouchKeyboard : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfTouchKeyboard(QWidget* owner = nullptr, const QString& name = QStringLiteral("fTouchKeyboard"));
    ~TfTouchKeyboard() override;

    // Creates the keyboard once, at the bottom of the screen, and shows it for Sender.
    static void ShowTouchKeyboard(QWidget* sender);
    // The program's keyboard, null until first shown.
    static TfTouchKeyboard* Instance();

    QPointer<QWidget> CalcControl;
    QLabel* pCurrLng = nullptr;
    TUKeyButton* sbCapsLock = nullptr;
    TUKeyButton* sbLeftShift = nullptr;
    TUKeyButton* sbEsc = nullptr;
    TUKeyButton* sbBackSpace = nullptr;
    TUKeyButton* sbEnter = nullptr;
    TUKeyButton* sbSpace = nullptr;
    TUKeyButton* sbLanguage = nullptr;
    QList<TUKeyButton*> keys;  // sbKey1 .. sbKey47

    void FormCreate() override;
    void LoadFormComponents() override {}
    void SaveFormComponents() override {}

    void UpdateButtons();
    void RefreshLngCaption();
    void ChangeLanguage();
    virtual void ResizeControls();
    TUKeyButton* keyButton(int keyNum) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // What a key does after it typed: Shift is one-shot.
    void releaseShift();
    // Sends a character to the target; the search keyboard sends it to its find line.
    virtual void typeChar(QChar ch, int qtKey);
    virtual void enterPressed();
    void placeAtBottom();

private:
    void buildKeys();
    QPoint m_dragStart;
};

// The search keyboard: the keyboard with its own find line, searching a list frame or the
// front's selection window while the user types.
class TfSearchKeyboard : public TfTouchKeyboard {
    Q_OBJECT
public:
    explicit TfSearchKeyboard(QWidget* owner = nullptr);

    static void ShowSearchKeyboard(const QString& caption, UfrGrid::TfrGrid* grid);
    // The front selection window passes itself as a search target (FType 1).
    static void ShowSearchKeyboard(const QString& caption, TFastFindTarget* form);
    static TfSearchKeyboard* SearchInstance();

    QLabel* lCaption = nullptr;
    QLineEdit* edText = nullptr;
    quint8 FType = 0;
    TFastFindTarget* Target() const { return m_target; }
    int Diff = 0;

    void ResizeControls() override;
    void MoveControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void typeChar(QChar ch, int qtKey) override;
    void enterPressed() override;

private:
    static void show(const QString& caption, TFastFindTarget* target, quint8 type);
    void edTextChange(const QString& text);
    void edTextKeyUp(QKeyEvent* e);
    TFastFindTarget* m_target = nullptr;
};

// Registers the keyboard in the form services (the base forms and interposers open it there).
void RegisterTouchKeyboard();

} // namespace tarvik

namespace tarvik {
// The keyboards, the number pad and the fast-find box, registered where the base forms,
// the list frames and the interposers open them.
void InstallTouchInput();
} // namespace tarvik
