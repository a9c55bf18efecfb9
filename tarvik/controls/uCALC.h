#pragma once
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QLineEdit;
class QToolButton;

namespace tarvik {

// The drop-down calculator of numeric edits: the display edNum holds the expression;
// "=" (or Ctrl+Enter) evaluates it in four-decimal fixed point, Enter evaluates and
// closes with OK. A borderless window, dragged by pressing anywhere on it.
class TfCALC : public QDialog {
    Q_OBJECT
public:
    explicit TfCALC(QWidget* parent = nullptr);

    QLineEdit* edNum = nullptr;
    // Evaluates the display; on a malformed expression the display keeps it and the error
    // goes to the main dialogs (when there are any).
    bool calculate();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void typeChar(QChar c);
    QToolButton* button(const QString& name, const QString& caption, const std::function<void()>& action);
    QPoint m_dragOffset;
};

// Where the front's floating calculator goes: a negative left counts from the right
// screen edge, a negative top from the bottom one.
QPoint CalculatorWindowPosition(int left, int top, const QRect& screen, const QSize& window);

// The front's floating calculator window registers how it is made (uCalculator); a
// program without the front has none, and ShowCalculatorWindow does nothing.
void setCalculatorWindowFactory(std::function<QWidget*()> factory);
// Brings the front's calculator window up, creating and placing it when there is none.
void ShowCalculatorWindow(int left, int top);
// Makes the calculator window anew at its place with its state (BufCalc, OpCalc, DoCalc
// and the display edCalc), so it comes back above a window just shown; nothing when
// there is no calculator window.
void RecreateCalculatorWindow();
// Closes and frees the calculator window when there is one.
void FreeCalculatorWindow();

} // namespace tarvik
