#pragma once
#include <QChar>
#include <QFrame>
#include <QString>

#include <functional>

class QLineEdit;
class QToolButton;

namespace tarvik {

// A number in fixed notation with at most the given decimals, trailing zeros dropped, no
// grouping, written with the separator ("-0" is "0").
QString PlainNumberText(double v, int decimals, QChar separator);

// The pocket calculator that drops down under a numeric edit. It works with a pending
// operator: "5 + 3 *" adds when "*" comes and waits for the next number. Keys are
// characters: digits, the decimal separator, "+", "-", "*", "/", "=", "%", "Q" (square
// root), '\r' (Enter: take the result and close), '\b' (erase a digit), "C" (clear) and
// 22 (paste the clipboard's number). Esc closes without a result.
class TUCalcPopup : public QFrame {
    Q_OBJECT
public:
    static constexpr QChar Enter{u'\r'};
    static constexpr QChar Paste{char16_t(22)};

    explicit TUCalcPopup(QWidget* parent = nullptr);

    QString DisplayText() const;
    double DisplayValue() const;
    // Starts anew with this number on the display and no pending operator.
    void Reset(double value);
    // The operator waiting for its second number; a null character when there is none.
    QChar PendingOperator() const { return m_pending; }

    // One key as the user gives it: OnCalcKey sees it first and may clear it (the key is
    // then ignored).
    void PressKey(QChar key);
    // Drops down under the widget.
    void Popup(QWidget* under);

    std::function<void(QObject* sender, QChar& key)> OnCalcKey;
    // Enter: the display's number, before the window closes.
    std::function<void(double value)> OnResult;

    // Plain text of a number the way the display writes it (no grouping, the decimal
    // separator of the workstation, at most ten decimals).
    static QString NumberText(double v);
    // Reads a number as typed or pasted: blanks dropped, either separator; false when it
    // is no number.
    static bool ParseNumber(const QString& text, double& v);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void apply(QChar key);
    void setDisplay(const QString& text);
    double compute(double a, QChar op, double b) const;
    QToolButton* button(const QString& name, const QString& caption, QChar key);

    QLineEdit* m_display = nullptr;
    QChar m_pending;
    double m_acc = 0;
    bool m_startNew = true;
};

}  // namespace tarvik
