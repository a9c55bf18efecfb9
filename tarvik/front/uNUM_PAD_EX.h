#pragma once
// The small number pad that pops up beside an edit (the login dialog's password) so that
// digits can be typed by touch. At most one pad exists at a time.
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace tarvik {

class TfNUM_PAD_EX : public QWidget {
    Q_OBJECT
public:
    // The pad stands on the window of the edit, so a modal dialog does not block it.
    explicit TfNUM_PAD_EX(QWidget* owner);
    ~TfNUM_PAD_EX() override;

    QWidget* tkNumPad = nullptr;
    // The edit that receives the digits.
    QPointer<QLineEdit> Editor;
    // The button Enter presses; may be none.
    QPointer<QAbstractButton> ButtonOK;

    // Enter presses ButtonOK and closes the pad; "0" to "9" are appended to the editor,
    // Backspace removes its last character; other keys do nothing.
    void FormKeyPress(int key, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Closes the pad; it is freed once the event being handled has finished.
    void closeLater();
};

// The open pad; null when there is none (cleared whenever the pad is destroyed).
TfNUM_PAD_EX* CurrentNumPadEx();
// Opens the pad for an edit with its top-left corner at the given screen point, bound to
// the button that Enter presses (or none), and shows it without blocking. A pad already
// open is closed first.
TfNUM_PAD_EX* ShowNumPadEx(QLineEdit* editor, int left, int top, QAbstractButton* buttonOk);
// Closes an open pad (freed after the current event).
void CloseNumPadEx();

}  // namespace tarvik
