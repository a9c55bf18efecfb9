#pragma once
#include <QDialog>
#include <QString>

class QAction;
class QKeyEvent;
class QLineEdit;

namespace tarvik {

// The fronts' floating calculator: a display, the running history of what was entered and
// a touch key panel. One exists at a time; it is made through ShowCalculatorWindow once
// the front windows are created, and freed when it closes.
class TfCalculator : public QDialog {
    Q_OBJECT
    // What the window carries over when it is made anew above another window.
    Q_PROPERTY(double BufCalc MEMBER BufCalc)
    Q_PROPERTY(QString OpCalc MEMBER OpCalc)
    Q_PROPERTY(bool DoCalc MEMBER DoCalc)
public:
    explicit TfCalculator(QWidget* parent = nullptr);
    ~TfCalculator() override;
    // The calculator that is open, or null.
    static TfCalculator* Instance();

    QLineEdit* edCalc = nullptr;
    QLineEdit* edHistory = nullptr;
    QWidget* tkCalc = nullptr;
    QAction* acClear = nullptr;

    double BufCalc = 0;   // the left operand
    QString OpCalc;       // the pending operator: empty, "*", "+", "-" or "/"
    bool DoCalc = false;  // the display shows a result: the next digit starts a new number
    bool NextOp = true;   // the next operator first applies the pending operation

    void acClearExecute();
    // The key handling of the window (keys reach it before the display); true when the
    // key was consumed, false when the display takes it.
    bool FormKeyDown(QKeyEvent* e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void edHistoryChange();
    void sendKey(int qtKey, const QString& text);
    // Applies the pending operation to the display's number; false for a division by 0.
    bool applyPending(bool keepOperand);
    void showNumber(double value);
};

// Makes ShowCalculatorWindow open TfCalculator (the front's start calls it).
void InstallFrontCalculator();

}  // namespace tarvik
